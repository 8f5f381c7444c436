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
#include <string>

// The largest file ReadWholeFile reads unless the caller gives a bound.
constexpr std::size_t DefaultMaxFileSize = std::size_t{1} << 30;

// Missing tells a file that does not exist apart from one that cannot be
// read: not a regular file, larger than maxSize, or an I/O error (content is
// then empty).
enum class TFileRead { Ok, Missing, Error };
TFileRead ReadWholeFile(const std::string& path, std::string& content,
                        std::size_t maxSize = DefaultMaxFileSize);

// Writes data to a temporary file beside the file that path names (through
// its links), flushes it to disk and renames it over that file. False on any
// failure, or when that name is something other than a regular file; the old
// file then stays.
bool WriteFileAtomically(const std::string& path, const std::string& data);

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
