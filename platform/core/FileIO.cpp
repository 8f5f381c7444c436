#include "platform/core/FileIO.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <random>
#include <thread>

namespace {

const char kTempMark[] = ".tmp~";
constexpr std::size_t kTempRandomLength = 6;

bool WriteAll(int fd, const std::string& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string RandomSuffix() {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    thread_local std::mt19937_64 random = [] {
        std::uint64_t seed = static_cast<std::uint64_t>(
            std::chrono::steady_clock::now().time_since_epoch().count());
        seed ^= static_cast<std::uint64_t>(::getpid()) << 32;
        seed ^= std::hash<std::thread::id>()(std::this_thread::get_id());
        try {
            seed ^= std::random_device()();
        } catch (...) {
            // The clock, process and thread make the seed then.
        }
        return std::mt19937_64(seed);
    }();
    std::string out(kTempRandomLength, 'x');
    for (char& c : out)
        c = letters[random() % (sizeof letters - 1)];
    return out;
}

// Removes the name when it is a temporary file of ours that no write holds.
void RemoveIfStale(const std::string& name) {
    const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat held {}, named {};
    // A write holds its lock from the creation of the file to its rename; a
    // killed one holds nothing. The name must still be the file locked.
    if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        ::lstat(name.c_str(), &named) == 0 && SameFile(held, named))
        ::unlink(name.c_str());
    ::close(fd);
}

void RemoveStaleTemporaryFilesOf(const std::string& target) {
    const std::string folder = FolderOf(target);
    const std::size_t slash = target.rfind('/');
    const std::string prefix = (slash == std::string::npos ? target : target.substr(slash + 1)) + kTempMark;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name.size() == prefix.size() + kTempRandomLength && name.compare(0, prefix.size(), prefix) == 0)
            RemoveIfStale(folder + "/" + name);
    }
    ::closedir(dir);
}

// A new temporary file beside target, created with the permission bits of
// the umask and locked; -1 on failure.
int CreateTemporaryFile(const std::string& target, std::string& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = target + kTempMark + RandomSuffix();
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return -1;
        }
        // Another process cleaning up may have taken the new file for a stale
        // one between its creation and the lock: then start again.
        struct stat held {}, named {};
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &held) == 0 &&
            ::lstat(name.c_str(), &named) == 0 && SameFile(held, named))
            return fd;
        ::close(fd);
    }
    return -1;
}

} // namespace

TFileRead ReadWholeFile(const std::string& path, std::string& content, std::size_t maxSize) {
    content.clear();
    // Without blocking: opening a named pipe would otherwise wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? TFileRead::Missing : TFileRead::Error;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uintmax_t>(st.st_size) > maxSize) {
        ::close(fd);
        return TFileRead::Error;
    }
    // Read straight into a buffer one byte larger than the file, so the read
    // that finds the end needs no growth; a file that grows meanwhile is still
    // read to its end, or to the bound.
    const std::size_t size = static_cast<std::size_t>(st.st_size);
    content.resize(size > 0 ? size + 1 : std::min<std::size_t>(65536, maxSize + 1));
    std::size_t done = 0;
    for (;;) {
        if (done == content.size()) {
            if (done > maxSize) break;
            content.resize(std::min(content.size() * 2, maxSize + 1));
        }
        const ssize_t n = ::read(fd, content.data() + done, content.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            done = maxSize + 1; // an error: the same answer as too large
            break;
        }
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (done > maxSize) {
        content.clear();
        return TFileRead::Error;
    }
    content.resize(done);
    return TFileRead::Ok;
}

bool FollowFileLinks(const std::string& path, std::string& target) {
    std::string current = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        if (::lstat(current.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) {
            target = current;
            return true;
        }
        std::string link(static_cast<std::size_t>(st.st_size > 0 ? st.st_size : 255) + 1, '\0');
        const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
        if (n <= 0 || static_cast<std::size_t>(n) >= link.size()) return false; // changed meanwhile
        link.resize(static_cast<std::size_t>(n));
        current = link[0] == '/' ? link : FolderOf(current) + "/" + link;
    }
    return false;
}

bool WriteFileAtomically(const std::string& path, const std::string& data) {
    std::string target;
    if (!FollowFileLinks(path, target)) return false;
    struct stat old {};
    const bool hadOld = ::lstat(target.c_str(), &old) == 0;
    if (hadOld && !S_ISREG(old.st_mode)) return false;
    RemoveStaleTemporaryFilesOf(target);
    std::string tmp;
    const int fd = CreateTemporaryFile(target, tmp);
    if (fd < 0) return false;
    // The lock stays until the rename is done, so no clean-up takes the file.
    bool ok = (!hadOld || ::fchmod(fd, old.st_mode & 0777) == 0) && WriteAll(fd, data) && ::fsync(fd) == 0 &&
              ::rename(tmp.c_str(), target.c_str()) == 0;
    if (!ok) ::unlink(tmp.c_str());
    ::close(fd);
    return ok;
}

bool DeleteRegularFile(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return false;
    if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0) return false;
    return S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0;
}

void RemoveStaleTemporaryFiles(const std::string& path) {
    std::string target;
    if (FollowFileLinks(path, target)) RemoveStaleTemporaryFilesOf(target);
}
