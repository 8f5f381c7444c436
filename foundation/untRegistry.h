#pragma once
// Registry helpers: every setting of the programs is read and written through
// these, over the registry store of platform/core (whose files follow the
// environment, see RegistryStore.h). None of them throws (out of memory
// aside) and none shows a message: a failure is a false result or a kept
// default.
//
// Booleans and integers are integer values (a boolean is written as 1 or 0 and
// any non-zero value reads as true); strings are string values. A value of
// the other type counts as a failed read.
//
// The machine's hive is read-only for the programs, so every write to
// TRegRoot::LocalMachine fails (as it does for a user without administrator
// rights), and the *BothRoots writers answer false after writing the user's
// value.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/RegistryStore.h"

// ---- an opened key

// Makes a registry object for `root` (read-only or full access) and opens
// `keyPath` in it, creating the key when not read-only. True when the key is
// open. The object is handed back even when the key did not open; close it
// with CloseRegKey. Full access to the machine's hive is never granted.
bool OpenRegKey(std::unique_ptr<TRegistryKey>& reg, TRegRoot root, const std::string& keyPath, bool readOnly);
// Closes the key and frees the object; `reg` becomes empty. Always true.
bool CloseRegKey(std::unique_ptr<TRegistryKey>& reg);

// The value of `name` in the open key, or `def` when there is no open key, the
// value is missing or has the other type.
bool RegReadBoolDef(const TRegistryKey* reg, const std::string& name, bool def);
std::int32_t RegReadIntDef(const TRegistryKey* reg, const std::string& name, std::int32_t def);
std::string RegReadStrDef(const TRegistryKey* reg, const std::string& name, const std::string& def);

// Write to the open key; a failure is ignored.
void RegWriteBoolSafe(TRegistryKey* reg, const std::string& name, bool value);
void RegWriteIntSafe(TRegistryKey* reg, const std::string& name, std::int32_t value);
void RegWriteStrSafe(TRegistryKey* reg, const std::string& name, const std::string& value);

// ---- one value by path

// True when the key and the value exist; `value` then gets the value, unless
// it has the other type, in which case the answer is still true and `value`
// keeps what it held. False (value unchanged) for a missing key or value.
bool ReadRegBool(TRegRoot root, const std::string& keyPath, const std::string& name, bool& value);
bool ReadRegStr(TRegRoot root, const std::string& keyPath, const std::string& name, std::string& value);
bool ReadRegInt(TRegRoot root, const std::string& keyPath, const std::string& name, std::int32_t& value);

// The readers above on the user's hive, and only when that answers false on
// the machine's; the answer is that of the last reader called. A value of the
// wrong type in the user's hive therefore does not fall back.
bool ReadRegBoolAnyRoot(const std::string& keyPath, const std::string& name, bool& value);
bool ReadRegStrAnyRoot(const std::string& keyPath, const std::string& name, std::string& value);
bool ReadRegIntAnyRoot(const std::string& keyPath, const std::string& name, std::int32_t& value);

// Open the key with full access (creating it) and write; true when written.
bool WriteRegBool(TRegRoot root, const std::string& keyPath, const std::string& name, bool value);
bool WriteRegInt(TRegRoot root, const std::string& keyPath, const std::string& name, std::int32_t value);

// Write to the user's hive and, only when that succeeded, to the machine's;
// true only when both succeeded (the user's value stays written either way).
bool WriteRegBoolBothRoots(const std::string& keyPath, const std::string& name, bool value);
bool WriteRegIntBothRoots(const std::string& keyPath, const std::string& name, std::int32_t value);
