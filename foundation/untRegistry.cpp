/*
 * Reads and writes registry settings in two ways. The first group works on a key object that the
 * caller opens with OpenRegKey and ends with CloseRegKey, and it tolerates a null pointer. The
 * second group names root, path and value in one call: its readers ask the store directly without
 * opening a key, while its writers open, write and close a key of their own. Booleans share the
 * integer path throughout.
 */
#include "foundation/untRegistry.h"

#include <utility>

bool OpenRegKey(std::unique_ptr<TRegistryKey>& reg, TRegRoot root, const std::string& keyPath,
                bool readOnly) {
    // An object already held by reg is destroyed here, so reopening through the same pointer does
    // not leak the earlier one.
    reg = std::make_unique<TRegistryKey>(TRegistryStore::FromEnvironment(), root, readOnly);
    return reg->OpenKey(keyPath, !readOnly);
}

bool CloseRegKey(std::unique_ptr<TRegistryKey>& reg) {
    // An empty pointer is accepted, so closing twice, or closing after no open at all, does no
    // harm.
    if (reg) reg->CloseKey();
    reg.reset();
    return true;
}

bool RegReadBoolDef(const TRegistryKey* reg, const std::string& name, bool def) {
    std::int32_t v = 0;
    // The value is read into a local, so whatever a failed read leaves there cannot reach the
    // caller; the default is returned instead.
    if (!reg || reg->ReadInt(name, v) != TRegStatus::Ok) return def;
    return v != 0;
}

std::int32_t RegReadIntDef(const TRegistryKey* reg, const std::string& name, std::int32_t def) {
    std::int32_t v = 0;
    if (!reg || reg->ReadInt(name, v) != TRegStatus::Ok) return def;
    return v;
}

std::string RegReadStrDef(const TRegistryKey* reg, const std::string& name, const std::string& def) {
    std::string v;
    if (!reg || reg->ReadStr(name, v) != TRegStatus::Ok) return def;
    return v;
}

void RegWriteBoolSafe(TRegistryKey* reg, const std::string& name, bool value) {
    if (reg) reg->WriteInt(name, value ? 1 : 0);
}

void RegWriteIntSafe(TRegistryKey* reg, const std::string& name, std::int32_t value) {
    if (reg) reg->WriteInt(name, value);
}

void RegWriteStrSafe(TRegistryKey* reg, const std::string& name, const std::string& value) {
    if (reg) reg->WriteStr(name, value);
}

namespace {

// "Found" for the single-value readers: the value exists, whatever its type.
bool Found(TRegStatus s) {
    return s == TRegStatus::Ok || s == TRegStatus::WrongType;
}

} // namespace

bool ReadRegBool(TRegRoot root, const std::string& keyPath, const std::string& name, bool& value) {
    std::int32_t v = 0;
    const TRegStatus s = TRegistryStore::FromEnvironment().ReadInt(root, keyPath, name, v);
    // The caller's variable is assigned on Ok alone, which keeps its old content when Found
    // answers true for a value of the wrong type.
    if (s == TRegStatus::Ok) value = v != 0;
    return Found(s);
}

bool ReadRegStr(TRegRoot root, const std::string& keyPath, const std::string& name, std::string& value) {
    std::string v;
    const TRegStatus s = TRegistryStore::FromEnvironment().ReadStr(root, keyPath, name, v);
    // The text is moved and not copied, since the local is not used again.
    if (s == TRegStatus::Ok) value = std::move(v);
    return Found(s);
}

bool ReadRegInt(TRegRoot root, const std::string& keyPath, const std::string& name, std::int32_t& value) {
    std::int32_t v = 0;
    const TRegStatus s = TRegistryStore::FromEnvironment().ReadInt(root, keyPath, name, v);
    if (s == TRegStatus::Ok) value = v;
    return Found(s);
}

bool ReadRegBoolAnyRoot(const std::string& keyPath, const std::string& name, bool& value) {
    return ReadRegBool(TRegRoot::CurrentUser, keyPath, name, value) ||
           ReadRegBool(TRegRoot::LocalMachine, keyPath, name, value);
}

bool ReadRegStrAnyRoot(const std::string& keyPath, const std::string& name, std::string& value) {
    return ReadRegStr(TRegRoot::CurrentUser, keyPath, name, value) ||
           ReadRegStr(TRegRoot::LocalMachine, keyPath, name, value);
}

bool ReadRegIntAnyRoot(const std::string& keyPath, const std::string& name, std::int32_t& value) {
    return ReadRegInt(TRegRoot::CurrentUser, keyPath, name, value) ||
           ReadRegInt(TRegRoot::LocalMachine, keyPath, name, value);
}

bool WriteRegInt(TRegRoot root, const std::string& keyPath, const std::string& name, std::int32_t value) {
    std::unique_ptr<TRegistryKey> reg;
    // The write is attempted only if the key opened, because && stops at the first false.
    // OpenRegKey leaves an object in reg even on failure, so the close below runs in both cases,
    // after the result has been saved.
    const bool ok = OpenRegKey(reg, root, keyPath, false) && reg->WriteInt(name, value) == TRegStatus::Ok;
    CloseRegKey(reg);
    return ok;
}

bool WriteRegBool(TRegRoot root, const std::string& keyPath, const std::string& name, bool value) {
    return WriteRegInt(root, keyPath, name, value ? 1 : 0);
}

bool WriteRegBoolBothRoots(const std::string& keyPath, const std::string& name, bool value) {
    return WriteRegBool(TRegRoot::CurrentUser, keyPath, name, value) &&
           WriteRegBool(TRegRoot::LocalMachine, keyPath, name, value);
}

bool WriteRegIntBothRoots(const std::string& keyPath, const std::string& name, std::int32_t value) {
    return WriteRegInt(TRegRoot::CurrentUser, keyPath, name, value) &&
           WriteRegInt(TRegRoot::LocalMachine, keyPath, name, value);
}
