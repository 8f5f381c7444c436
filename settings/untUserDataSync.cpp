#include "settings/untUserDataSync.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>
#include <thread>
#include <unordered_map>

#include "dictionaries/untTransSlownikZdan.h"
#include "dictionaries/untZainstalowaneSlowniki.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRConsts.h"
#include "platform/core/FileIO.h"
#include "settings/untTransUstawieniaZdarzenia.h"

namespace {

std::string ErrnoText(int error) { return std::error_code(error, std::generic_category()).message(); }

// Opens a lock file of the folder: never through a link (it could lead out
// of the folder, or to nothing), never anything but a regular file, since a
// lock that is not one would let every copy save at once. The descriptor,
// or -1 with the reason set.
int OpenLockFile(const std::string& path, int& errorCode, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd < 0) {
        errorCode = errno == ELOOP ? FileErrorLink : errno == EISDIR ? FileErrorNotRegular : errno;
        error = errno == ELOOP    ? std::string("it is a symbolic link")
                : errno == EISDIR ? std::string("it is not a regular file")
                                  : ErrnoText(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error = "it is not a regular file";
        errorCode = FileErrorNotRegular;
        ::close(fd);
        return -1;
    }
    return fd;
}

extern "C" void WakeLockWait(int) {}

// The signal that ends a wait for a lock when its time is up: a real-time
// signal of this program's own, caught by a handler that does nothing and
// set up without restarting calls, so the waiting flock returns EINTR.
int LockWaitSignal() {
    static const int signal = [] {
        const int sig = SIGRTMIN + 5;
        struct sigaction action {};
        action.sa_handler = &WakeLockWait;
        sigemptyset(&action.sa_mask);
        action.sa_flags = 0;
        ::sigaction(sig, &action, nullptr);
        return sig;
    }();
    return signal;
}

// Takes the exclusive lock of fd, waiting in the kernel until `until`, so
// the waiter is woken the moment the holder lets go instead of finding it
// taken again at its next look. 0, or the errno (EWOULDBLOCK when the time
// ran out). flock has no time limit of its own: a timer of this thread
// sends it the wake-up signal when the time is up, and again every 50 ms
// after (one that came just before the wait began is then not lost).
int LockBefore(int fd, std::chrono::steady_clock::time_point until) {
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return errno;
        break;
    }
    const auto left = until - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) return EWOULDBLOCK;
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = LockWaitSignal();
    event._sigev_un._tid = static_cast<pid_t>(::gettid()); // this thread
    timer_t timer{};
    if (::timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) return errno;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
    itimerspec when{};
    when.it_value.tv_sec = static_cast<time_t>(ns / 1000000000);
    when.it_value.tv_nsec = static_cast<long>(ns % 1000000000);
    when.it_interval.tv_nsec = 50000000;
    sigset_t wake;
    sigemptyset(&wake);
    sigaddset(&wake, event.sigev_signo);
    sigset_t before;
    ::pthread_sigmask(SIG_UNBLOCK, &wake, &before);
    int result = ::timer_settime(timer, 0, &when, nullptr) == 0 ? -1 : errno;
    while (result < 0) {
        if (::flock(fd, LOCK_EX) == 0)
            result = 0;
        else if (errno != EINTR)
            result = errno;
        else if (std::chrono::steady_clock::now() >= until)
            result = EWOULDBLOCK;
    }
    ::timer_delete(timer);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return result;
}

} // namespace

TUserDataLock::TUserDataLock(const std::string& folder, std::chrono::milliseconds wait) {
    if (folder.empty()) return;
    fileName_ = (std::filesystem::path(folder) / ".userdata.lock").string();
    fd_ = OpenLockFile(fileName_, errorCode_, error_);
    if (fd_ < 0) return;
    const auto until = std::chrono::steady_clock::now() + wait;
    // Waiters take turns: whoever waits for the lock holds the turn until it
    // has the lock, so a copy that saves back to back cannot take the lock
    // again before a copy that was already waiting. The turn is held only
    // while waiting, never with the lock, so no two copies wait on each other
    // in a circle. A turn file that cannot be used (not a regular file)
    // leaves a plain wait for the lock.
    int turnError = 0;
    std::string turnWhy;
    const int turn = OpenLockFile((std::filesystem::path(folder) / ".userdata.turn").string(), turnError, turnWhy);
    int error = turn >= 0 ? LockBefore(turn, until) : 0;
    if (error == 0) error = LockBefore(fd_, until);
    if (turn >= 0) ::close(turn); // lets the next waiter have its turn
    if (error == 0) return;
    errorCode_ = error == EWOULDBLOCK ? FileErrorLockHeld : error;
    error_ = error == EWOULDBLOCK
                 ? "another running copy has held it for more than " + std::to_string(wait.count() / 1000) + " s"
                 : ErrnoText(error);
    ::close(fd_);
    fd_ = -1;
}

TUserDataLock::~TUserDataLock() {
    if (fd_ >= 0) ::close(fd_); // closing lets the lock go
}

namespace {

void SplitStoredLines(const std::string& text, std::vector<std::string>& lines) {
    lines.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        const std::size_t next = end == std::string::npos ? text.size() : end + 1;
        if (end == std::string::npos) end = text.size();
        std::size_t size = end - start;
        if (size > 0 && text[start + size - 1] == '\r') --size;
        lines.emplace_back(text, start, size);
        start = next;
    }
}

std::string JoinStoredLines(const std::vector<std::string>& lines) {
    std::string data;
    for (const std::string& line : lines) {
        data += line;
        data += "\r\n";
    }
    return data;
}

} // namespace

bool ReadStoredLines(const std::string& fileName, std::vector<std::string>& lines) {
    lines.clear();
    std::string text;
    switch (ReadWholeFile(fileName, text)) {
    case TFileRead::Missing:
        return true;
    case TFileRead::Error:
        return false;
    case TFileRead::Ok:
        break;
    }
    SplitStoredLines(text, lines);
    return true;
}

std::vector<std::string> StoredLines(const TSlownikHaslaLocal& file) {
    std::vector<std::string> lines;
    const int count = file.Count();
    lines.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        lines.push_back(file.RawLine(i));
    return lines;
}

std::vector<std::string> TUserDataSync::MergeLines(const std::vector<std::string>& base,
                                                   const std::vector<std::string>& mine,
                                                   const std::vector<std::string>& disk) {
    // Per line: how many more times this copy holds it than it read it
    // (negative: removed here).
    std::unordered_map<std::string, long> change;
    for (const std::string& line : mine)
        ++change[line];
    for (const std::string& line : base)
        --change[line];
    std::vector<std::string> merged;
    merged.reserve(disk.size() + mine.size());
    for (const std::string& line : disk) {
        auto it = change.find(line);
        if (it != change.end() && it->second < 0) {
            ++it->second; // one removal used up
            continue;
        }
        merged.push_back(line);
    }
    // Added here: in the order this copy holds them.
    for (const std::string& line : mine) {
        auto it = change.find(line);
        if (it != change.end() && it->second > 0) {
            --it->second;
            merged.push_back(line);
        }
    }
    return merged;
}

std::vector<std::string> TUserDataSync::MergeLinesByKey(const std::vector<std::string>& base,
                                                        const std::vector<std::string>& mine,
                                                        const std::vector<std::string>& disk,
                                                        const TKeyOfLine& keyOf, const TCombineLines& combine) {
    using TByKey = std::unordered_map<std::string, std::string>;
    const auto byKey = [&](const std::vector<std::string>& lines, std::vector<std::string>* order) {
        TByKey map;
        for (const std::string& line : lines) {
            const std::string key = keyOf(line);
            auto [it, fresh] = map.try_emplace(key, line);
            if (fresh) {
                if (order) order->push_back(key);
            } else {
                it->second = combine(it->second, line);
            }
        }
        return map;
    };
    std::vector<std::string> order;
    const TByKey b = byKey(base, nullptr), d = byKey(disk, &order), m = byKey(mine, &order);
    const auto find = [](const TByKey& map, const std::string& key) -> std::optional<std::string> {
        auto it = map.find(key);
        return it == map.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
    std::vector<std::string> merged;
    merged.reserve(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::string& key = order[i];
        // Keys new here come after disk's keys: skip their second listing.
        if (i >= d.size() && d.count(key)) continue;
        const auto lb = find(b, key), lm = find(m, key), ld = find(d, key);
        std::optional<std::string> line;
        if (lm == lb)
            line = ld;
        else if (ld == lb || !ld)
            line = lm;
        else if (!lm || *lm == *ld)
            line = ld;
        else
            line = combine(*lm, *ld);
        if (line) merged.push_back(std::move(*line));
    }
    return merged;
}

namespace {

// The files of a set that hold the user's own data.
std::array<TSlownikHaslaLocal*, 4> UserDataFiles(TZestawSlownikow& set) {
    return {&set.UserFile, &set.SentenceFile, &set.NoTranslateFile, &set.NotesFile};
}

std::array<const TSlownikHaslaLocal*, 4> UserDataFiles(const TZestawSlownikow& set) {
    return {&set.UserFile, &set.SentenceFile, &set.NoTranslateFile, &set.NotesFile};
}

// Archive lines by their sentence, read as the archive of the pair reads it.
std::vector<std::string> MergeArchiveLines(TLanguageId lang1, TLanguageId lang2, bool coded,
                                           const std::vector<std::string>& base,
                                           const std::vector<std::string>& mine,
                                           const std::vector<std::string>& disk) {
    TTransSlownikZdan view(lang1, lang2);
    view.Coded = coded;
    const auto parse = [&view](const std::string& stored) {
        TTransSlownikZdanZdanie sentence;
        sentence.ParseEntry(view.DecodeLine(stored), view);
        return sentence;
    };
    return TUserDataSync::MergeLinesByKey(
        base, mine, disk, [&](const std::string& line) { return parse(line).PlainText(); },
        [&](const std::string& first, const std::string& second) {
            TTransSlownikZdanZdanie both = parse(first);
            const TTransSlownikZdanZdanie other = parse(second);
            for (int i = 0; i < other.Translations.Count(); ++i)
                both.AddTranslation(other.Translations.Get(i)->RawText);
            return view.EncodeLine(both.ToLine(view));
        });
}

} // namespace

void TUserDataSync::Remember(const TZestawSlownikow& set) { Remember(set, {}); }

void TUserDataSync::Remember(const TZestawSlownikow& set, const std::vector<TSaveProblem>& unsaved) {
    for (const TSlownikHaslaLocal* file : UserDataFiles(set)) {
        const std::string name = file->FileName();
        if (name.empty()) {
            bases_.erase(file);
            continue;
        }
        const bool failed = std::any_of(unsaved.begin(), unsaved.end(),
                                        [&name](const TSaveProblem& p) { return p.FileName == name; });
        // A file that could not be read when loaded has no lines to remember.
        if (!failed && file->ReadError().empty()) bases_[file] = TBase{name, StoredLines(*file)};
    }
}

bool TUserDataSync::MergeFromDisk(TZestawSlownikow& set, std::vector<TSaveProblem>* problems) {
    bool changed = false;
    for (TSlownikHaslaLocal* file : UserDataFiles(set))
        changed = MergeFile(set, *file, problems) || changed;
    return changed;
}

bool TUserDataSync::MergeFile(TZestawSlownikow& set, TSlownikHaslaLocal& file, std::vector<TSaveProblem>* problems) {
    auto it = bases_.find(&file);
    const std::string name = file.FileName();
    if (it == bases_.end() || name.empty() || it->second.FileName != name) return false;
    std::vector<std::string> disk;
    if (!ReadStoredLines(name, disk)) return false;
    std::vector<std::string> sortedDisk = disk, sortedBase = it->second.Lines;
    std::sort(sortedDisk.begin(), sortedDisk.end());
    std::sort(sortedBase.begin(), sortedBase.end());
    if (sortedDisk == sortedBase) return false; // nobody else wrote it
    const std::vector<std::string> mine = StoredLines(file);
    const std::vector<std::string> merged =
        &file == &set.SentenceFile
            ? MergeArchiveLines(set.Lang1, set.Lang2, file.Coded(), it->second.Lines, mine, disk)
            : MergeLines(it->second.Lines, mine, disk);
    if (merged != disk) {
        // Through the file, so the lines come back sorted; the save that
        // follows writes them in order.
        if (!WriteFileAtomically(name, JoinStoredLines(merged))) {
            if (problems) problems->push_back({name, TSaveProblemKind::WriteFailed, errno});
            return false;
        }
        // These lines are on disk now, whatever becomes of the save.
        it->second.Lines = merged;
    }
    if (&file == &set.UserFile)
        set.LoadUserDictionary(); // also refreshes the user views
    else
        file.LoadFromFile(name, false);
    return true;
}

bool WriteRestoredUserData(const TZainstalowanySlownik& entry) {
    if (!entry.Content) return false;
    std::string now;
    const TFileRead read = ReadWholeFile(entry.Path, now);
    if (read == TFileRead::Error) return false;
    const std::optional<std::string> disk =
        read == TFileRead::Ok ? std::optional<std::string>(std::move(now)) : std::nullopt;
    if (disk == entry.Replaced) return WriteFileAtomically(entry.Path, *entry.Content);
    // Another copy wrote the file since the archive was read: its lines stay.
    std::vector<std::string> base, mine, lines;
    if (entry.Replaced) SplitStoredLines(*entry.Replaced, base);
    SplitStoredLines(*entry.Content, mine);
    if (disk) SplitStoredLines(*disk, lines);
    const std::vector<std::string> merged =
        entry.Kind == UserDataKindSentences
            ? MergeArchiveLines(entry.Lang1, entry.Lang2, AppConst().ScrambledDictionaries, base, mine, lines)
            : TUserDataSync::MergeLines(base, mine, lines);
    return WriteFileAtomically(entry.Path, JoinStoredLines(merged));
}

bool RestoreUserDataArchive(TZainstalowaneSlowniki& archive, TLanguageId uiLanguage,
                            std::chrono::milliseconds wait) {
    bool ok = false;
    {
        TUserDataLock lock(archive.DataFolder, wait);
        if (!lock.Held() && !lock.Error().empty()) {
            const TSaveProblem problem{lock.FileName(), TSaveProblemKind::LockNotTaken, lock.ErrorCode()};
            archive.LastError = Utf16ToUtf8(SaveProblemText(problem, uiLanguage)) + "\n";
            return false;
        }
        ok = archive.RestoreSelected(uiLanguage, WriteRestoredUserData);
    }
    if (TUserDictMessenger* messenger = UserDictMessenger())
        messenger->Post({AppProductNumber(), AppMode(), messenger->Identity()});
    return ok;
}
