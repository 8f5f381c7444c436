#pragma once
// Whole-file reading and writing for the files the program keeps for the
// user (registry hives, dictionaries, word lists).
//
// - Only regular files are read, written over or deleted; a name may be a
//   symbolic link to one, and then the file it leads to is meant.
// - A read opens without blocking (a named pipe gives an error, not a hang)
//   and stops at a size bound.
// - A write goes to a temporary file beside the file it replaces, flushed to
//   disk and renamed over it; a failed write leaves the old file. The new file
//   keeps the old one's permission bits; a new file follows the umask.
// - Temporary files are named "<file>.tmp~XXXXXX" and locked while in use,
//   so a write (or RemoveStaleTemporaryFiles) of the same file removes those
//   that a killed process left behind.
// Nothing here throws, except std::bad_alloc.

#include <cstddef>
#include <memory>
#include <string>

// The largest file ReadWholeFile reads unless the caller gives a bound.
constexpr std::size_t DefaultMaxFileSize = std::size_t{1} << 30;

// Missing tells a file that does not exist apart from one that cannot be
// read: not a regular file, larger than maxSize, or an I/O error (content is
// then empty).
enum class TFileRead { Ok, Missing, Error };
TFileRead ReadWholeFile(const std::string& path, std::string& content,
                        std::size_t maxSize = DefaultMaxFileSize);

// The bytes of a whole file, held read-only for as long as the program needs
// them (a dictionary while it is loaded). Move-only.
//
// Where the system lets this process hold a read lease on the file, the
// bytes are the file's pages mapped privately: nothing is copied or zeroed
// up front. Another program that then opens the file for writing, or cuts
// it, waits while the pages are copied into this process's own memory, so
// what was read never changes under the program. Without a lease (another
// owner, a file system that has none, a file already open for writing) the
// file is read into memory that is not zero-filled first.
//
// The lease break arrives as the real-time signal LeaseBreakSignal, handled
// by whichever thread does not block it; a program that blocks it in every
// thread, or runs under a tool that holds signals back until the thread it
// stopped goes on (the thread sanitizer), gives up the guarantee: the writer
// waits for the system's lease-break time, and the system then breaks the
// lease itself.
class TFileBytes {
  public:
    TFileBytes();
    ~TFileBytes();
    TFileBytes(TFileBytes&& other) noexcept;
    TFileBytes& operator=(TFileBytes&& other) noexcept;
    TFileBytes(const TFileBytes&) = delete;
    TFileBytes& operator=(const TFileBytes&) = delete;

    const char* Data() const { return data_; }
    std::size_t Size() const { return size_; }
    // The pages are still those of the file (no write has come since).
    bool Mapped() const;
    // While the bytes are the file's pages, lets this process's hold on
    // those touched so far go: they stay in the system's file cache, count
    // no longer towards the process's memory, and come back as they were
    // when read again. Nothing happens to bytes read into memory or copied.
    // The bytes read stay the same, so a reader may ask it at any time.
    void ReleaseResidentPages() const;
    void Reset();

  private:
    friend TFileRead ReadFileBytes(const std::string&, TFileBytes&, std::size_t);
    const char* data_ = nullptr;
    std::size_t size_ = 0;
    std::unique_ptr<char[]> read_; // the bytes when they were read
    int slot_ = -1;                // of the mapped file in the table of leases
};

// Lets go of the pages, touched so far, of every file whose bytes are held
// mapped (TFileBytes::ReleaseResidentPages for each): a long run that reads
// a few lines here and there keeps bringing back whole chunks of a large
// file, which would otherwise stay with the process.
void ReleaseMappedFilePages();

// The signal number of lease breaks (a real-time signal).
int LeaseBreakSignal();

// Reads the file whole into bytes (see TFileBytes), with the answers of
// ReadWholeFile; on failure bytes are empty.
TFileRead ReadFileBytes(const std::string& path, TFileBytes& bytes, std::size_t maxSize = DefaultMaxFileSize);

// Writes data to a temporary file beside the file that path names (through
// its links), flushes it to disk and renames it over that file. False on any
// failure, or when that name is something other than a regular file; the old
// file then stays, and errno tells why.
bool WriteFileAtomically(const std::string& path, const std::string& data);

// Reasons of a refused file beside the system's error numbers (errno values,
// all positive), for the texts that tell the user why.
constexpr int FileErrorNotRegular = -1; // a folder, a pipe, a device
constexpr int FileErrorTooLarge = -2;   // beyond the read limit
constexpr int FileErrorLink = -3;       // a symbolic link where none may be
constexpr int FileErrorLockHeld = -4;   // another running copy holds its lock

// Why ReadWholeFile cannot read the file at path whole: FileErrorNotRegular,
// FileErrorTooLarge, or the errno value of the system's refusal to open it;
// 0 when there is no file or nothing stands in the way.
int FileReadErrorCode(const std::string& path, std::size_t maxSize = DefaultMaxFileSize);
// The same in English words ("not a regular file"), empty for 0.
std::string FileReadProblem(const std::string& path, std::size_t maxSize = DefaultMaxFileSize);

// Removes the file at path when it is a regular file or a link to one (the
// link itself is removed). False when there is none, it is anything else (a
// folder, a pipe), or it cannot be removed.
bool DeleteRegularFile(const std::string& path);

// The name that path leads to through its symbolic links (path itself when it
// is none); the last name need not exist. False for a chain that does not end
// (a loop).
bool FollowFileLinks(const std::string& path, std::string& target);

// Removes the temporary files that writes of this file left behind when they
// were killed; those of a write still going on stay.
void RemoveStaleTemporaryFiles(const std::string& path);

// An exclusive hold on a regular file for as long as the object keeps it: a
// second hold of the same file, by this process or any other, is refused
// until then, and a process that ends, killed or not, lets its holds go.
// What running copies of a program use to tell a file one of them has taken
// from one that a killed copy left. Move-only.
enum class TFileHoldResult { Taken, HeldElsewhere, Failed };
class TFileHold {
  public:
    TFileHold() = default;
    ~TFileHold();
    TFileHold(TFileHold&& other) noexcept;
    TFileHold& operator=(TFileHold&& other) noexcept;
    TFileHold(const TFileHold&) = delete;
    TFileHold& operator=(const TFileHold&) = delete;

    // Takes the regular file at path (never through a symbolic link); a hold
    // kept before is let go first. Failed: no such file, not a regular file,
    // or it cannot be opened.
    TFileHoldResult Take(const std::string& path);
    bool Held() const { return fd_ >= 0; }
    void Release();

  private:
    int fd_ = -1;
};
