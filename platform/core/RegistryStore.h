#pragma once
// Our stand-in for the desktop registry: two hives, each a plain text file.
//
// - The user's hive is read and written; the machine's hive is only read (a write
//   to it answers AccessDenied, as it would for a user without administrator
//   rights).
// - Hive files: when VERTANIX_REGISTRY_DIR is set, both live in that folder
//   ("user-registry.txt", "machine-registry.txt"), which lets tests move them.
//   Otherwise the user's hive is $XDG_CONFIG_HOME/Talvik/Vertanix/user-registry.txt
//   (~/.config when XDG_CONFIG_HOME is unset) and the machine's hive is the first
//   "machine-registry.txt" found beside the program or under
//   $XDG_CONFIG_DIRS/Talvik/Vertanix/ (/etc/xdg when unset).
// - Key paths are backslash-separated ("SOFTWARE\Talvik\Vertanix\Options");
//   empty components are ignored, so "" is the hive's root key. Key names and
//   value names are matched without regard to case of the ASCII letters A-Z only
//   (bytes 128-255 are compared exactly); they keep the case they were created with.
// - Values are 32-bit signed integers or byte strings (any bytes); value names may
//   be any bytes too.
// - Every write takes a lock (flock on "<hive>.lock"), re-reads the hive, changes
//   it and writes it to a temporary file in the same folder that is flushed,
//   synced and renamed over the hive, so several processes can share one hive
//   and a failed write leaves the old file.
// - Key paths are at most 512 keys deep and 32767 bytes long as written in the
//   file; a write of a longer path answers NoKey, and a hive file holding one is
//   damaged.
// - Hive files are read through FileIO: only regular files (or links to them),
//   at most 64 MiB; anything else answers IoError. A write that would make the
//   hive larger answers TooLarge and changes nothing. A hive that is a link is
//   written through it.
// - A hive file that cannot be parsed is never overwritten: the user's is renamed
//   to "<hive>.damaged-<date>-<time>" (beside the file its links lead to) and the
//   hive starts empty; the machine's is ignored. Either way a report is queued
//   (TakeRegistryDamageReports) and a line goes to stderr. A user's hive that
//   cannot be moved (a folder that cannot be written) is reported once and its
//   reads answer IoError.
// Nothing here throws, except std::bad_alloc.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

enum class TRegRoot : std::uint8_t { CurrentUser, LocalMachine };

enum class TRegStatus : std::uint8_t {
    Ok,
    NoKey,        // the key does not exist
    NoValue,      // the key exists, the value does not
    WrongType,    // the value exists with another type than the one asked for
    AccessDenied, // a write to the machine's hive, or deleting a root key
    IoError,      // the hive file could not be read, locked or written
    TooLarge,     // the write would make the hive larger than reads take (64 MiB); nothing changed
};

enum class TRegValueType : std::uint8_t { Integer, String };

struct TRegDamageReport {
    std::string hiveFile;
    std::string movedTo; // empty when the file was left in place (machine hive) or could not be moved
    std::string reason;
};

// Reports of damaged hive files since the last call, oldest first.
std::vector<TRegDamageReport> TakeRegistryDamageReports();

class TRegistryStore {
  public:
    // A store over two given files; an empty machine file means no machine hive.
    TRegistryStore(std::string userHiveFile, std::string machineHiveFile);
    // The store of this process, its files chosen from the environment now.
    static TRegistryStore FromEnvironment();

    const std::string& HiveFile(TRegRoot root) const;

    bool KeyExists(TRegRoot root, const std::string& key) const;
    // Creates the key and every missing key above it; Ok when it exists already.
    TRegStatus CreateKey(TRegRoot root, const std::string& key);
    // Deletes the key with all its subkeys and values; the root key cannot be deleted.
    TRegStatus DeleteKey(TRegRoot root, const std::string& key);

    TRegStatus ReadInt(TRegRoot root, const std::string& key, const std::string& name,
                       std::int32_t& value) const;
    TRegStatus ReadStr(TRegRoot root, const std::string& key, const std::string& name,
                       std::string& value) const;
    TRegStatus ValueType(TRegRoot root, const std::string& key, const std::string& name,
                         TRegValueType& type) const;
    // Read from the user's hive; from the machine's only when the user's has no
    // such key or value (a value of the wrong type there does not fall back).
    TRegStatus ReadIntAnyRoot(const std::string& key, const std::string& name, std::int32_t& value) const;
    TRegStatus ReadStrAnyRoot(const std::string& key, const std::string& name, std::string& value) const;

    // Create the key when needed; a value of the other type under that name is replaced.
    TRegStatus WriteInt(TRegRoot root, const std::string& key, const std::string& name, std::int32_t value);
    TRegStatus WriteStr(TRegRoot root, const std::string& key, const std::string& name,
                        const std::string& value);
    TRegStatus DeleteValue(TRegRoot root, const std::string& key, const std::string& name);

    // Subkey names sorted without regard to case; value names in the order of creation.
    TRegStatus GetKeyNames(TRegRoot root, const std::string& key, std::vector<std::string>& names) const;
    TRegStatus GetValueNames(TRegRoot root, const std::string& key, std::vector<std::string>& names) const;

  private:
    std::string userFile_;
    std::string machineFile_;
};

// An opened key of one hive: the registry object that settings code opens,
// reads and writes through, and closes. Each call goes to the hive file, so a
// change made by another process is seen at the next read.
class TRegistryKey {
  public:
    TRegistryKey(TRegistryStore store, TRegRoot root, bool readOnly);

    // Opens the key (creating it when canCreate and the key is writable); false
    // when it does not exist or cannot be created. A read-only key never creates.
    bool OpenKey(const std::string& path, bool canCreate);
    void CloseKey();
    bool IsOpen() const { return open_; }
    const std::string& CurrentPath() const { return path_; }
    TRegRoot Root() const { return root_; }

    // All answer NoKey while no key is open; writes answer AccessDenied on a read-only key.
    TRegStatus ReadInt(const std::string& name, std::int32_t& value) const;
    TRegStatus ReadStr(const std::string& name, std::string& value) const;
    bool ValueExists(const std::string& name) const;
    TRegStatus WriteInt(const std::string& name, std::int32_t value);
    TRegStatus WriteStr(const std::string& name, const std::string& value);
    TRegStatus DeleteValue(const std::string& name);
    TRegStatus GetKeyNames(std::vector<std::string>& names) const;
    TRegStatus GetValueNames(std::vector<std::string>& names) const;

  private:
    TRegistryStore store_;
    TRegRoot root_;
    bool readOnly_;
    bool open_ = false;
    std::string path_;
};

// Many writes to the user's hive in one change of its file. While a batch
// lives, the writes that this thread makes to that hive (through any store
// or key over the same file) go to a copy of the hive taken when the batch
// began, and this thread's reads of the hive answer from that copy. Commit
// takes the hive's lock once, re-reads the file, replays the writes that
// changed something on it and writes the file once; so what another process
// wrote meanwhile stays, except where this batch wrote the same value. A
// batch ended without Commit drops its writes. A batch begun on a thread
// that has one open joins it: its Commit does nothing. When the hive cannot
// be read the batch does nothing and writes go straight to the file.
//
// An exclusive batch is for a read, change and write that must see no other
// writer in between (a list that copies of the program save whole, merged
// with what the others saved): it takes the hive's lock when it begins and
// keeps it until it ends, so its reads answer what the file holds and other
// processes' writes wait. It never joins: a batch open on this thread is set
// aside meanwhile, and after the commit reads what was written without
// writing it again. Keep it short; take no other lock while it lives.
enum class TRegBatchMode : std::uint8_t { Join, Exclusive };

class TRegistryBatch {
  public:
    explicit TRegistryBatch(const TRegistryStore& store, TRegBatchMode mode = TRegBatchMode::Join);
    ~TRegistryBatch();
    TRegistryBatch(const TRegistryBatch&) = delete;
    TRegistryBatch& operator=(const TRegistryBatch&) = delete;
    // Ok when nothing needed writing or the hive was written.
    TRegStatus Commit();

  private:
    struct TState;
    std::unique_ptr<TState> state_;
};
