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
// changed ends up in both forms, which loses nothing. The sentence archive
// holds one line a sentence, so its lines are merged by their sentence: two
// copies that stored the same sentence leave one line with the translations
// of both.
//
// What this copy remembers as written is only what reached the disk: a file
// whose save failed keeps the lines it was last known to hold, so the next
// merge takes the unsaved lines for this copy's additions, not for lines
// another copy removed.
//
// A restore from a user-data archive is such a save too: it takes the lock,
// and each restored file gets the archive's lines in place of those it held
// when the archive was read, keeping what other copies wrote since.
//
// The user-interface thread uses it; the lock is a file lock, so it also
// orders the copies' saves against each other.

#include <chrono>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/untLangTypes.h"

class TSlownikHaslaLocal;
class TZainstalowaneSlowniki;
class TZainstalowanySlownik;
class TZestawSlownikow;
struct TSaveProblem;

// Holds the lock on the user-data folder while it lives: the file
// ".userdata.lock" in the folder, opened without following links and taken
// only when it is a regular file. When it cannot be held (a folder or a link
// of that name, no folder to make it in, or another copy holding it for
// longer than the wait) Held() is false and Error() says why; the caller then
// saves nothing. A copy that holds the lock and stops must not block the
// others for ever, hence the bounded wait. Without a folder at all there is
// nothing shared to lock: Held() is false and Error() empty.
class TUserDataLock {
  public:
    static constexpr std::chrono::milliseconds DefaultWait{10000};
    explicit TUserDataLock(const std::string& folder, std::chrono::milliseconds wait = DefaultWait);
    ~TUserDataLock();
    TUserDataLock(const TUserDataLock&) = delete;
    TUserDataLock& operator=(const TUserDataLock&) = delete;
    bool Held() const { return fd_ >= 0; }
    const std::string& Error() const { return error_; }
    // The same as an errno value or a FileError value of FileIO; 0 with no
    // error.
    int ErrorCode() const { return errorCode_; }
    // The lock file's path; empty without a folder.
    const std::string& FileName() const { return fileName_; }

  private:
    int fd_ = -1;
    std::string fileName_;
    std::string error_;
    int errorCode_ = 0;
};

class TUserDataSync {
  public:
    // After the set's user data was read or written: the lines of each of
    // its user-data files that was loaded are what its file holds. Files
    // named in unsaved did not reach the disk and keep what was remembered
    // of them before.
    // (Two declarations rather than a default argument: an empty vector of
    // the incomplete TSaveProblem cannot be made here.)
    void Remember(const TZestawSlownikow& set);
    void Remember(const TZestawSlownikow& set, const std::vector<TSaveProblem>& unsaved);
    // Brings into the set's user-data files what other copies wrote to them
    // since Remember (the caller holds the TUserDataLock). True when lines
    // changed; a changed user dictionary refreshes the set's user views.
    // Nothing happens for a file never remembered, one whose name changed, or
    // one that cannot be read (the save that follows refuses to write it).
    // A merged file that could not be written is added to problems.
    bool MergeFromDisk(TZestawSlownikow& set, std::vector<TSaveProblem>* problems = nullptr);

    // The merge itself, on stored lines: the lines of `disk`, without those
    // that `base` has more often than `mine`, with those that `mine` has more
    // often than `base`.
    static std::vector<std::string> MergeLines(const std::vector<std::string>& base,
                                               const std::vector<std::string>& mine,
                                               const std::vector<std::string>& disk);
    // The same for files of one line a key: per key, the line of the side
    // that changed it since `base` (removed lines included); when both sides
    // changed it to different lines, combine(mine, disk), and when one side
    // removed it and the other changed it, the changed line. Lines of one
    // side with the same key are combined first. Disk's order, then the keys
    // new here in this copy's order.
    using TKeyOfLine = std::function<std::string(const std::string& line)>;
    using TCombineLines = std::function<std::string(const std::string& mine, const std::string& disk)>;
    static std::vector<std::string> MergeLinesByKey(const std::vector<std::string>& base,
                                                    const std::vector<std::string>& mine,
                                                    const std::vector<std::string>& disk, const TKeyOfLine& keyOf,
                                                    const TCombineLines& combine);

  private:
    struct TBase {
        std::string FileName;
        std::vector<std::string> Lines;
    };
    bool MergeFile(TZestawSlownikow& set, TSlownikHaslaLocal& file, std::vector<TSaveProblem>* problems);
    std::map<const TSlownikHaslaLocal*, TBase> bases_;
};

// Writes one restored entry of a user-data archive; the caller holds the
// TUserDataLock of its folder. The file gets the entry's lines in place of
// those it held when the archive was read (Replaced), and keeps what other
// running copies wrote to it since (MergeLines; the sentence archive merged
// by sentence). A file that nobody wrote since gets the entry's bytes as
// they are. False when the file cannot be read or written.
bool WriteRestoredUserData(const TZainstalowanySlownik& entry);
// Restores the archive's selected entries (RestoreSelected) with that write,
// under the lock of the archive's data folder, then tells the other running
// copies, which reload their user data as after a change of a user
// dictionary. False with archive.LastError when the lock could not be taken
// (nothing is restored) or an entry was not restored.
bool RestoreUserDataArchive(TZainstalowaneSlowniki& archive, TLanguageId uiLanguage,
                            std::chrono::milliseconds wait = TUserDataLock::DefaultWait);

// The lines of a file as stored (line ends LF or CR LF; a last line may lack
// its end); false when the file cannot be read. A missing file has no lines.
bool ReadStoredLines(const std::string& fileName, std::vector<std::string>& lines);
// The lines the file object holds now, as stored.
std::vector<std::string> StoredLines(const TSlownikHaslaLocal& file);
