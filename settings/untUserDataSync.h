#pragma once
// Several running copies share the user data of a set (the user dictionary,
// the sentence archive, the words never translated, the notes) and each
// writes every file whole when it saves. Without care, a copy that saves
// after another one's change, but before it reloaded that change, writes
// the other change away. TUserDataSync keeps the lines of each user-data
// file as this copy last read or wrote them; before a save, under a lock
// that every copy takes, it brings the lines that other copies added or
// removed since then into this copy's lines, so the save writes everybody's
// changes.
//
// The merge works on whole stored lines: a line this copy added since it
// last read the file is added, one it removed is removed, and everything
// else is taken from the file as it is now. An entry that two copies both
// changed ends up in both forms, which loses nothing.
//
// The user-interface thread uses it; the lock is a file lock, so it also
// orders the copies' saves against each other.

#include <map>
#include <string>
#include <vector>

class TSlownikHaslaLocal;
class TZestawSlownikow;

// Holds the lock on the user-data folder while it lives (a lock file in the
// folder). Without a folder, or when the lock file cannot be made, it holds
// nothing and the save goes on unlocked.
class TUserDataLock {
  public:
    explicit TUserDataLock(const std::string& folder);
    ~TUserDataLock();
    TUserDataLock(const TUserDataLock&) = delete;
    TUserDataLock& operator=(const TUserDataLock&) = delete;
    bool Held() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

class TUserDataSync {
  public:
    // After the set's user data was read or written: the lines of each of
    // its user-data files that was loaded are what its file holds.
    void Remember(const TZestawSlownikow& set);
    // Brings into the set's user-data files what other copies wrote to them
    // since Remember (the caller holds the TUserDataLock). True when lines
    // changed; a changed user dictionary refreshes the set's user views.
    // Nothing happens for a file never remembered, or one whose name changed.
    bool MergeFromDisk(TZestawSlownikow& set);

    // The merge itself, on stored lines: the lines of `disk`, without those
    // that `base` has more often than `mine`, with those that `mine` has more
    // often than `base`.
    static std::vector<std::string> MergeLines(const std::vector<std::string>& base,
                                               const std::vector<std::string>& mine,
                                               const std::vector<std::string>& disk);

  private:
    struct TBase {
        std::string FileName;
        std::vector<std::string> Lines;
    };
    bool MergeFile(TZestawSlownikow& set, TSlownikHaslaLocal& file);
    std::map<const TSlownikHaslaLocal*, TBase> bases_;
};

// The lines of a file as stored (line ends LF or CR LF; a last line may lack
// its end); false when the file cannot be read. A missing file has no lines.
bool ReadStoredLines(const std::string& fileName, std::vector<std::string>& lines);
// The lines the file object holds now, as stored.
std::vector<std::string> StoredLines(const TSlownikHaslaLocal& file);
