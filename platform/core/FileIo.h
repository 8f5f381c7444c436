#pragma once
// Whole-file reads and safe whole-file writes. Nothing here throws, except
// std::bad_alloc.

#include <string>

enum class TFileRead { Ok, Missing, Error };

// The whole content of a file; Missing when it does not exist.
TFileRead ReadWholeFile(const std::string& path, std::string& content);

// Writes `data` to a temporary file in the same folder, flushes it to disk and
// renames it over `path`, so that a reader sees the old file or the new one,
// never a part. A file that existed keeps its permission bits; a new one is
// readable and writable by its owner only. False when anything failed; the old
// file is then left as it was and no temporary file stays behind.
bool WriteFileAtomically(const std::string& path, const std::string& data);
