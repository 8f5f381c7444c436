#pragma once
// Binary stream items, folder search, free file names and two small tests.
//
// Stream items are little-endian with no alignment and no terminator: an
// integer is 4 bytes (signed), a byte is 1 byte, a string is its signed
// 32-bit length followed by that many bytes (0 for the empty text; a length of
// 0 or less reads as the empty text).
//
// A read past the end of a stream gives 0 (or the empty text) and leaves the
// stream failed (failbit), so a caller checks the stream once after a series
// of reads. A string whose length runs past the end of the stream is such a
// failed read; it never makes the reader allocate more than the stream holds.
//
// The folder and file helpers never throw (out of memory aside).

#include <cstdint>
#include <iosfwd>
#include <string>

std::int32_t StreamReadInt(std::istream& stream);
void StreamWriteInt(std::ostream& stream, std::int32_t value);
std::uint8_t StreamReadByte(std::istream& stream);
void StreamWriteByte(std::ostream& stream, std::uint8_t value);
std::string StreamReadString(std::istream& stream);
// A text longer than a 32-bit length can give fails the stream and writes nothing.
void StreamWriteString(std::ostream& stream, const std::string& text);

// File attributes as the folder search knows them. On this system an entry
// whose name begins with "." is hidden, a regular file is an archive (and
// read-only when its owner may not write it), and an entry that is neither a
// regular file nor a folder is a system entry.
constexpr int FileAttrReadOnly = 1;
constexpr int FileAttrHidden = 2;
constexpr int FileAttrSystem = 4;
constexpr int FileAttrDirectory = 16;
constexpr int FileAttrArchive = 32;

// The full paths of the entries of `folder` whose names match `mask` ("*" and
// "?", letters A-Z matched without regard to case), as a comma list in which
// an entry holding a blank, a comma, a double quote or a control character is
// enclosed in double quotes (inner quotes doubled).
// - The search looks for read-only and archive entries (or `attrMask` when not
//   0), plus folders when recursing; hidden, system and folder entries are
//   found only when their attribute is searched for.
// - A found file is listed when `attrMask` is 0 or shares a bit with its
//   attributes; a found folder only when `attrMask` shares a bit with them.
// - With `recurse`, every found folder whose name matches the mask is searched
//   the same way (folders reached through a symbolic link are not entered);
//   the hits of a folder come before those of its sub-folders.
// Entries are taken in name order. A missing folder gives "".
std::string FindFiles(const std::string& folder, const std::string& mask, int attrMask, bool recurse);

// A file name not yet taken in `folder`: name.extension, else name1.extension,
// name2.extension ... (with `bracketStyle` name[1].extension ...); no dot when
// the extension is empty; "noname" when both name and extension are empty. A
// numbered candidate of 256 bytes or more has its name shortened so that it
// has 255. Any existing entry of that name (a folder too) counts as taken.
// `folder` must end with "/": it is joined to the name as it stands, and put in
// front of the result when `withFolder`.
std::string UniqueFileName(const std::string& folder, const std::string& name, const std::string& extension,
                           bool bracketStyle, bool withFolder);

// The test of a system old enough to lack what its callers need; every system
// this program runs on is newer, so it is always true.
bool IsNt5OrLater();

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
};

bool SamePoint(const TPoint& point, std::int32_t x, std::int32_t y);
