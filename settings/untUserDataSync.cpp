#include "settings/untUserDataSync.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <filesystem>
#include <unordered_map>

#include "dictionaries/untZestawSlownikow.h"
#include "platform/core/FileIO.h"

TUserDataLock::TUserDataLock(const std::string& folder) {
    if (folder.empty()) return;
    const std::string name = (std::filesystem::path(folder) / ".userdata.lock").string();
    fd_ = ::open(name.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    while (::flock(fd_, LOCK_EX) != 0) {
        if (errno == EINTR) continue;
        ::close(fd_);
        fd_ = -1;
        return;
    }
}

TUserDataLock::~TUserDataLock() {
    if (fd_ >= 0) ::close(fd_); // closing lets the lock go
}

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

namespace {

// The files of a set that hold the user's own data.
std::array<TSlownikHaslaLocal*, 4> UserDataFiles(TZestawSlownikow& set) {
    return {&set.UserFile, &set.SentenceFile, &set.NoTranslateFile, &set.NotesFile};
}

std::array<const TSlownikHaslaLocal*, 4> UserDataFiles(const TZestawSlownikow& set) {
    return {&set.UserFile, &set.SentenceFile, &set.NoTranslateFile, &set.NotesFile};
}

} // namespace

void TUserDataSync::Remember(const TZestawSlownikow& set) {
    for (const TSlownikHaslaLocal* file : UserDataFiles(set)) {
        const std::string name = file->FileName();
        if (name.empty())
            bases_.erase(file);
        else
            bases_[file] = TBase{name, StoredLines(*file)};
    }
}

bool TUserDataSync::MergeFromDisk(TZestawSlownikow& set) {
    bool changed = false;
    for (TSlownikHaslaLocal* file : UserDataFiles(set))
        changed = MergeFile(set, *file) || changed;
    return changed;
}

bool TUserDataSync::MergeFile(TZestawSlownikow& set, TSlownikHaslaLocal& file) {
    auto it = bases_.find(&file);
    const std::string name = file.FileName();
    if (it == bases_.end() || name.empty() || it->second.FileName != name) return false;
    std::vector<std::string> disk;
    if (!ReadStoredLines(name, disk)) return false;
    std::vector<std::string> sortedDisk = disk, sortedBase = it->second.Lines;
    std::sort(sortedDisk.begin(), sortedDisk.end());
    std::sort(sortedBase.begin(), sortedBase.end());
    if (sortedDisk == sortedBase) return false; // nobody else wrote it
    const std::vector<std::string> merged = MergeLines(it->second.Lines, StoredLines(file), disk);
    std::string data;
    for (const std::string& line : merged) {
        data += line;
        data += "\r\n";
    }
    // Through the file, so the lines come back sorted; the save that follows
    // writes them in order.
    if (!WriteFileAtomically(name, data)) return false;
    if (&file == &set.UserFile)
        set.LoadUserDictionary(); // also refreshes the user views
    else
        file.LoadFromFile(name, false);
    return true;
}
