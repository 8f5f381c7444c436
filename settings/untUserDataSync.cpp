#include "settings/untUserDataSync.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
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

TUserDataLock::TUserDataLock(const std::string& folder, std::chrono::milliseconds wait) {
    if (folder.empty()) return;
    fileName_ = (std::filesystem::path(folder) / ".userdata.lock").string();
    const auto reason = [](int error) { return std::error_code(error, std::generic_category()).message(); };
    // Never through a link (it could lead out of the folder, or to nothing),
    // never anything but a regular file: a lock that is not one would let
    // every copy save at once.
    fd_ = ::open(fileName_.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        errorCode_ = errno == ELOOP ? FileErrorLink : errno == EISDIR ? FileErrorNotRegular : errno;
        error_ = errno == ELOOP    ? std::string("it is a symbolic link")
                 : errno == EISDIR ? std::string("it is not a regular file")
                                   : reason(errno);
        return;
    }
    struct stat st {};
    if (::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) {
        error_ = "it is not a regular file";
        errorCode_ = FileErrorNotRegular;
        ::close(fd_);
        fd_ = -1;
        return;
    }
    const auto until = std::chrono::steady_clock::now() + wait;
    while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR) continue;
        if (error == EWOULDBLOCK && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            continue;
        }
        errorCode_ = error == EWOULDBLOCK ? FileErrorLockHeld : error;
        error_ = error == EWOULDBLOCK ? "another running copy has held it for more than " +
                                            std::to_string(wait.count() / 1000) + " s"
                                      : reason(error);
        ::close(fd_);
        fd_ = -1;
        return;
    }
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
