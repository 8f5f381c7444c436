#include "platform/core/FileIO.h"

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <random>
#include <system_error>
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

// --- Files mapped under a read lease ---
//
// Every mapped file has a slot in a fixed table that the signal handler can
// read without locks. A slot goes Free -> SetUp -> Live; a lease break turns
// Live into Copying and then Copied (the pages are this process's own and the
// lease is given up); the owner turns Live or Copied into Closing and frees it.
enum : int { SlotFree, SlotSetUp, SlotLive, SlotCopying, SlotCopied, SlotClosing };

struct TLeaseSlot {
    std::atomic<int> State{SlotFree};
    std::atomic<int> Fd{-1};
    std::atomic<char*> Data{nullptr};
    std::atomic<std::size_t> Size{0};
};

constexpr int LeaseSlotCount = 128;
TLeaseSlot leaseSlots[LeaseSlotCount];
std::size_t pageSize = 4096;

// Puts a copy of the mapped bytes in this process's own memory at the same
// address; false when no memory is to be had. A private mapping alone would
// not do: cutting a file takes even the copied pages of its private
// mappings away. The move takes the address over whole, so a reader on
// another thread sees the file's bytes or the copy, never a hole.
bool CopyMappedPages(const TLeaseSlot& slot) {
    char* data = slot.Data.load();
    const std::size_t size = (slot.Size.load() + pageSize - 1) / pageSize * pageSize;
    void* copy = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (copy == MAP_FAILED) return false;
    std::memcpy(copy, data, slot.Size.load());
    if (::mprotect(copy, size, PROT_READ) != 0 ||
        ::mremap(copy, size, size, MREMAP_MAYMOVE | MREMAP_FIXED, data) == MAP_FAILED) {
        ::munmap(copy, size);
        return false;
    }
    return true;
}

// Without a copy the lease is kept: the writer then waits for the system's
// lease-break time, which is all that can be done.
void GiveUpLease(TLeaseSlot& slot) {
    if (!CopyMappedPages(slot)) {
        slot.State.store(SlotLive);
        return;
    }
    ::fcntl(slot.Fd.load(), F_SETLEASE, F_UNLCK);
    slot.State.store(SlotCopied);
}

// Whether the lease on the file is being broken: the system then reports the
// lease it waits for, none, while this process still holds its read lease.
bool LeaseBreakPending(const TLeaseSlot& slot) {
    return ::fcntl(slot.Fd.load(), F_GETLEASE) == F_UNLCK;
}

// Another process opens a leased file for writing or cuts it: it waits until
// the lease is given up, so the pages are copied first. Every live file is
// asked, rather than trusting the descriptor the signal names, which a
// deferred delivery may not carry.
void OnLeaseBreak(int, siginfo_t*, void*) {
    const int savedErrno = errno;
    for (TLeaseSlot& slot : leaseSlots) {
        if (slot.State.load() != SlotLive || !LeaseBreakPending(slot)) continue;
        int live = SlotLive;
        if (slot.State.compare_exchange_strong(live, SlotCopying)) GiveUpLease(slot);
    }
    errno = savedErrno;
}

// Installs the handler once; false when the signal already has another one.
bool LeaseHandlerInstalled() {
    static const bool installed = [] {
        const long page = ::sysconf(_SC_PAGESIZE);
        if (page > 0) pageSize = static_cast<std::size_t>(page);
        struct sigaction old {};
        if (::sigaction(LeaseBreakSignal(), nullptr, &old) != 0) return false;
        if ((old.sa_flags & SA_SIGINFO) ? old.sa_sigaction != nullptr : old.sa_handler != SIG_DFL) return false;
        struct sigaction action {};
        action.sa_sigaction = OnLeaseBreak;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&action.sa_mask);
        return ::sigaction(LeaseBreakSignal(), &action, nullptr) == 0;
    }();
    return installed;
}

void FreeSlot(TLeaseSlot& slot) {
    slot.Fd.store(-1);
    slot.Data.store(nullptr);
    slot.Size.store(0);
    slot.State.store(SlotFree);
}

// Maps the open file of the given size under a read lease; the slot's index,
// or -1 when no lease can be had (the descriptor then stays the caller's).
int MapUnderLease(int fd, std::size_t size, char*& data) {
    if (size == 0 || !LeaseHandlerInstalled()) return -1;
    int index = -1;
    for (int i = 0; i < LeaseSlotCount && index < 0; ++i) {
        int free = SlotFree;
        if (leaseSlots[i].State.compare_exchange_strong(free, SlotSetUp)) index = i;
    }
    if (index < 0) return -1;
    TLeaseSlot& slot = leaseSlots[index];
    slot.Fd.store(fd);
    struct stat st {};
    void* at = MAP_FAILED;
    // The size is read again under the lease: a writer may have come between.
    if (::fcntl(fd, F_SETSIG, LeaseBreakSignal()) == 0 && ::fcntl(fd, F_SETLEASE, F_RDLCK) == 0) {
        if (::fstat(fd, &st) == 0 && static_cast<std::size_t>(st.st_size) == size)
            at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (at == MAP_FAILED) ::fcntl(fd, F_SETLEASE, F_UNLCK);
    }
    if (at == MAP_FAILED) {
        FreeSlot(slot);
        return -1;
    }
    data = static_cast<char*>(at);
    slot.Data.store(data);
    slot.Size.store(size);
    slot.State.store(SlotLive);
    // A break that came while the slot was set up found nothing to copy yet.
    int live = SlotLive;
    if (LeaseBreakPending(slot) && slot.State.compare_exchange_strong(live, SlotCopying)) GiveUpLease(slot);
    return index;
}

// Reads the rest of the open file into memory that is not zeroed first;
// false on an error or beyond maxSize.
bool ReadInto(int fd, std::size_t size, std::size_t maxSize, std::unique_ptr<char[]>& buffer, std::size_t& done) {
    // One byte more than the file, so the read that finds the end needs no growth.
    std::size_t capacity = size > 0 ? size + 1 : std::min<std::size_t>(65536, maxSize + 1);
    buffer = std::make_unique_for_overwrite<char[]>(capacity);
    done = 0;
    for (;;) {
        if (done == capacity) {
            if (done > maxSize) return false;
            const std::size_t larger = std::min(capacity * 2, maxSize + 1);
            auto grown = std::make_unique_for_overwrite<char[]>(larger);
            std::memcpy(grown.get(), buffer.get(), done);
            buffer = std::move(grown);
            capacity = larger;
        }
        const ssize_t n = ::read(fd, buffer.get() + done, capacity - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return done <= maxSize;
        done += static_cast<std::size_t>(n);
    }
}

} // namespace

int LeaseBreakSignal() {
    return SIGRTMIN + 5;
}

TFileBytes::TFileBytes() = default;

TFileBytes::~TFileBytes() {
    Reset();
}

TFileBytes::TFileBytes(TFileBytes&& other) noexcept
    : data_(other.data_), size_(other.size_), read_(std::move(other.read_)), slot_(other.slot_) {
    other.data_ = nullptr;
    other.size_ = 0;
    other.slot_ = -1;
}

TFileBytes& TFileBytes::operator=(TFileBytes&& other) noexcept {
    if (this != &other) {
        Reset();
        data_ = other.data_;
        size_ = other.size_;
        read_ = std::move(other.read_);
        slot_ = other.slot_;
        other.data_ = nullptr;
        other.size_ = 0;
        other.slot_ = -1;
    }
    return *this;
}

bool TFileBytes::Mapped() const {
    return slot_ >= 0 && leaseSlots[slot_].State.load() != SlotCopied;
}

namespace {

void ReleaseSlotPages(TLeaseSlot& slot) {
    // Held as if a break were served, so that no copy takes the address over
    // meanwhile: on memory of the process's own the advice would empty it.
    // The lease is still held, so the file is as it was read.
    int live = SlotLive;
    if (!slot.State.compare_exchange_strong(live, SlotCopying)) return;
    ::madvise(slot.Data.load(), slot.Size.load(), MADV_DONTNEED);
    slot.State.store(SlotLive);
    // A break that came meanwhile found the slot busy and was left to us.
    live = SlotLive;
    if (LeaseBreakPending(slot) && slot.State.compare_exchange_strong(live, SlotCopying)) GiveUpLease(slot);
}

} // namespace

void TFileBytes::ReleaseResidentPages() const {
    if (slot_ >= 0) ReleaseSlotPages(leaseSlots[slot_]);
}

void ReleaseMappedFilePages() {
    for (TLeaseSlot& slot : leaseSlots) ReleaseSlotPages(slot);
}

void TFileBytes::Reset() {
    if (slot_ >= 0) {
        TLeaseSlot& slot = leaseSlots[slot_];
        for (;;) {
            int state = slot.State.load();
            if (state == SlotCopying) { // a break being served on another thread
                sched_yield();
                continue;
            }
            if (slot.State.compare_exchange_strong(state, SlotClosing)) break;
        }
        ::munmap(const_cast<char*>(data_), size_);
        ::close(slot.Fd.load()); // gives up the lease, if it is still held
        FreeSlot(slot);
    }
    read_.reset();
    data_ = nullptr;
    size_ = 0;
    slot_ = -1;
}

namespace {

// Opens a regular file of at most maxSize bytes for reading, without
// blocking: opening a named pipe would otherwise wait for a writer.
TFileRead OpenRegularFile(const std::string& path, std::size_t maxSize, int& fd, std::size_t& size) {
    fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? TFileRead::Missing : TFileRead::Error;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::uintmax_t>(st.st_size) > maxSize) {
        ::close(fd);
        fd = -1;
        return TFileRead::Error;
    }
    size = static_cast<std::size_t>(st.st_size);
    return TFileRead::Ok;
}

} // namespace

TFileRead ReadFileBytes(const std::string& path, TFileBytes& bytes, std::size_t maxSize) {
    bytes.Reset();
    int fd = -1;
    std::size_t size = 0;
    if (const TFileRead opened = OpenRegularFile(path, maxSize, fd, size); opened != TFileRead::Ok) return opened;
    char* mapped = nullptr;
    const int slot = MapUnderLease(fd, size, mapped);
    if (slot >= 0) {
        bytes.data_ = mapped;
        bytes.size_ = size;
        bytes.slot_ = slot;
        return TFileRead::Ok; // the descriptor stays open with the lease
    }
    std::size_t done = 0;
    const bool ok = ReadInto(fd, size, maxSize, bytes.read_, done);
    ::close(fd);
    if (!ok) {
        bytes.read_.reset();
        return TFileRead::Error;
    }
    bytes.data_ = bytes.read_.get();
    bytes.size_ = done;
    return TFileRead::Ok;
}

TFileRead ReadWholeFile(const std::string& path, std::string& content, std::size_t maxSize) {
    content.clear();
    int fd = -1;
    std::size_t size = 0;
    if (const TFileRead opened = OpenRegularFile(path, maxSize, fd, size); opened != TFileRead::Ok) return opened;
    // Read straight into a buffer one byte larger than the file, so the read
    // that finds the end needs no growth; a file that grows meanwhile is still
    // read to its end, or to the bound.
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
    if (hadOld && !S_ISREG(old.st_mode)) {
        errno = S_ISDIR(old.st_mode) ? EISDIR : EINVAL;
        return false;
    }
    RemoveStaleTemporaryFilesOf(target);
    std::string tmp;
    const int fd = CreateTemporaryFile(target, tmp);
    if (fd < 0) return false;
    // The lock stays until the rename is done, so no clean-up takes the file.
    bool ok = (!hadOld || ::fchmod(fd, old.st_mode & 0777) == 0) && WriteAll(fd, data) && ::fsync(fd) == 0 &&
              ::rename(tmp.c_str(), target.c_str()) == 0;
    const int why = errno; // the clean-up must not hide the reason
    if (!ok) ::unlink(tmp.c_str());
    ::close(fd);
    errno = why;
    return ok;
}

int FileReadErrorCode(const std::string& path, std::size_t maxSize) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? 0 : errno;
    struct stat st {};
    int why = 0;
    if (::fstat(fd, &st) != 0)
        why = errno;
    else if (!S_ISREG(st.st_mode))
        why = FileErrorNotRegular;
    else if (static_cast<std::uintmax_t>(st.st_size) > maxSize)
        why = FileErrorTooLarge;
    ::close(fd);
    return why;
}

std::string FileReadProblem(const std::string& path, std::size_t maxSize) {
    const int why = FileReadErrorCode(path, maxSize);
    if (why == 0) return {};
    if (why == FileErrorNotRegular) return "not a regular file";
    if (why == FileErrorTooLarge) return "larger than the read limit of " + std::to_string(maxSize) + " bytes";
    return std::error_code(why, std::generic_category()).message();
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

TFileHold::~TFileHold() {
    Release();
}

TFileHold::TFileHold(TFileHold&& other) noexcept : fd_(other.fd_) {
    other.fd_ = -1;
}

TFileHold& TFileHold::operator=(TFileHold&& other) noexcept {
    if (this != &other) {
        Release();
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

void TFileHold::Release() {
    if (fd_ >= 0) ::close(fd_); // closing lets the lock go
    fd_ = -1;
}

TFileHoldResult TFileHold::Take(const std::string& path) {
    Release();
    const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return TFileHoldResult::Failed;
    struct stat held {};
    if (::fstat(fd, &held) != 0 || !S_ISREG(held.st_mode)) {
        ::close(fd);
        return TFileHoldResult::Failed;
    }
    // The lock belongs to this open file: another open of the same file, in
    // this process too, cannot take it while this one lives.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const bool elsewhere = errno == EWOULDBLOCK;
        ::close(fd);
        return elsewhere ? TFileHoldResult::HeldElsewhere : TFileHoldResult::Failed;
    }
    fd_ = fd;
    return TFileHoldResult::Taken;
}
