/*
 * Reads and writes little-endian integers, bytes and length-prefixed strings on standard streams,
 * searches folders, and picks free file names. The stream readers share one helper that checks the
 * byte count, and the string functions build on the integer ones, so the length prefix has the
 * same layout both ways. The folder search filters entries by mask and attributes, sorts them,
 * then calls itself for sub-folders and joins the partial lists with commas. Nothing is kept
 * between calls.
 */
#include "foundation/untStreams.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <istream>
#include <limits>
#include <ostream>
#include <system_error>
#include <utility>
#include <vector>

#include "foundation/untUtils.h"

namespace fs = std::filesystem;

// ---------------------------------------------------------------- streams

namespace {

// A short read makes read() set failbit itself, so callers only choose what to return. On a stream
// that has already failed gcount() is 0, so later reads in a series fail too.
bool ReadBytes(std::istream& stream, char* buffer, std::size_t count) {
    stream.read(buffer, static_cast<std::streamsize>(count));
    return static_cast<std::size_t>(stream.gcount()) == count;
}

} // namespace

std::int32_t StreamReadInt(std::istream& stream) {
    unsigned char b[4];
    if (!ReadBytes(stream, reinterpret_cast<char*>(b), 4)) return 0;
    // Each byte is widened to unsigned before its shift, so the result does not depend on the
    // host's byte order and the top byte cannot overflow a signed int. The bytes FE FF FF FF give
    // 0xFFFFFFFE, which is -2.
    const std::uint32_t u = static_cast<std::uint32_t>(b[0]) | static_cast<std::uint32_t>(b[1]) << 8 |
                            static_cast<std::uint32_t>(b[2]) << 16 | static_cast<std::uint32_t>(b[3]) << 24;
    return static_cast<std::int32_t>(u);
}

void StreamWriteInt(std::ostream& stream, std::int32_t value) {
    const auto u = static_cast<std::uint32_t>(value);
    const char b[4] = {static_cast<char>(u & 0xFF), static_cast<char>((u >> 8) & 0xFF),
                       static_cast<char>((u >> 16) & 0xFF), static_cast<char>((u >> 24) & 0xFF)};
    stream.write(b, 4);
}

std::uint8_t StreamReadByte(std::istream& stream) {
    char c = 0;
    if (!ReadBytes(stream, &c, 1)) return 0;
    return static_cast<std::uint8_t>(c);
}

void StreamWriteByte(std::ostream& stream, std::uint8_t value) {
    const char c = static_cast<char>(value);
    stream.write(&c, 1);
}

std::string StreamReadString(std::istream& stream) {
    std::string result;
    const std::int32_t length = StreamReadInt(stream);
    // A failed length read and a length of 0 or less both end here; only the stream state tells
    // them apart, as a negative length leaves the stream good.
    if (!stream || length <= 0) return result;
    // The length comes from the stream and is not trusted: the text grows by
    // what actually arrives, so a damaged length costs no more memory than the
    // stream holds.
    const std::size_t chunk = 64 * 1024;
    std::size_t left = static_cast<std::size_t>(length);
    while (left > 0) {
        // A length of 150000 is read as 65536, 65536 and 18928 bytes.
        const std::size_t n = std::min(left, chunk);
        const std::size_t old = result.size();
        result.resize(old + n);
        // A short chunk discards the chunks before it as well, so the caller never receives a
        // cut-off text.
        if (!ReadBytes(stream, result.data() + old, n)) {
            stream.setstate(std::ios::failbit);
            return std::string();
        }
        left -= n;
    }
    return result;
}

void StreamWriteString(std::ostream& stream, const std::string& text) {
    // Tested before the length is written, so a refused text leaves no half item in the stream.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        stream.setstate(std::ios::failbit);
        return;
    }
    StreamWriteInt(stream, static_cast<std::int32_t>(text.size()));
    if (!text.empty()) stream.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// ---------------------------------------------------------------- folders and files

namespace {

// "*" matches any run of bytes, "?" any one byte, letter case of A..Z ignored;
// "*.*" matches every name.
bool MaskMatches(const std::string& mask, const std::string& name) {
    // Taken as an ordinary mask, "*.*" would require a dot and miss a name such as README.
    return mask == "*.*" || MatchWildcard(name, mask, TCase::Ignore, '*', '?');
}

int AttributesOf(const fs::directory_entry& entry, const std::string& name) {
    std::error_code ec;
    int attr = 0;
    if (!name.empty() && name[0] == '.') attr |= FileAttrHidden;
    // status() follows links, so a link to a folder gets the folder attribute; FindFiles records
    // separately that it is a link.
    const fs::file_status st = entry.status(ec);
    if (ec) return attr | FileAttrSystem; // e.g. a dangling link
    if (fs::is_directory(st)) {
        attr |= FileAttrDirectory;
    } else if (fs::is_regular_file(st)) {
        attr |= FileAttrArchive;
        // Only the owner's write bit counts, whoever runs the program. A file .cfg with mode 0444
        // gets 2 | 32 | 1 = 35.
        if ((st.permissions() & fs::perms::owner_write) == fs::perms::none) attr |= FileAttrReadOnly;
    } else {
        attr |= FileAttrSystem;
    }
    return attr;
}

bool NeedsQuotes(const std::string& item) {
    for (char c : item) {
        const auto u = static_cast<unsigned char>(c);
        // The unsigned value keeps bytes from 0x80 up from passing as control characters where
        // char is signed.
        if ((u >= 1 && u <= ' ') || c == '"' || c == ',') return true;
    }
    return false;
}

std::string CommaItem(const std::string& item) {
    if (!NeedsQuotes(item)) return item;
    std::string quoted = "\"";
    for (char c : item) {
        // The item a "b" becomes "a ""b""".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

} // namespace

std::string FindFiles(const std::string& folder, const std::string& mask, int attrMask, bool recurse) {
    int searchAttr = attrMask != 0 ? attrMask : FileAttrReadOnly | FileAttrArchive;
    if (recurse) searchAttr |= FileAttrDirectory;
    // Only hidden, system and folder bits can exclude an entry. With attrMask 0 the search value
    // is 33 and 22 is excluded; recursion makes it 49 and 6, which lets folders through.
    const int excluded = ~searchAttr & (FileAttrHidden | FileAttrSystem | FileAttrDirectory);

    std::string base = folder;
    // An empty folder becomes "/", the root.
    if (base.empty() || base.back() != '/') base += '/';

    struct TEntry {
        std::string name;
        int attr;
        bool link;
    };
    std::vector<TEntry> entries;
    std::error_code ec;
    fs::directory_iterator it(base, ec);
    if (ec) return std::string();
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        // An error in mid-scan ends the loop, and the entries gathered so far are still used.
        if (ec) break;
        std::string name = it->path().filename().string();
        if (!MaskMatches(mask, name)) continue;
        const int attr = AttributesOf(*it, name);
        if (attr & excluded) continue;
        std::error_code linkEc;
        entries.push_back({std::move(name), attr, it->is_symlink(linkEc)});
    }
    // The directory iterator promises no order; sorting by bytes makes the result repeatable, with
    // capitals before small letters.
    std::sort(entries.begin(), entries.end(),
              [](const TEntry& a, const TEntry& b) { return a.name < b.name; });

    std::string result;
    std::string list;
    for (const TEntry& e : entries) {
        const std::string path = base + e.name;
        // With attrMask 0 a folder is entered when recursing but not listed. With attrMask 2 and
        // recursion a hidden folder (2 | 16 = 18) is listed.
        const bool listed = (e.attr & FileAttrDirectory) ? (attrMask & e.attr) != 0
                                                         : attrMask == 0 || (attrMask & e.attr) != 0;
        if (listed) {
            if (!list.empty()) list += ',';
            list += CommaItem(path);
        }
        // Staying out of links keeps a link to a parent folder from causing endless recursion.
        if ((e.attr & FileAttrDirectory) && recurse && !e.link) {
            const std::string sub = FindFiles(path + "/", mask, attrMask, recurse);
            if (!sub.empty()) {
                if (!result.empty()) result += ',';
                result += sub;
            }
        }
    }
    if (list.empty()) return result;
    return result.empty() ? list : list + "," + result;
}

std::string UniqueFileName(const std::string& folder, const std::string& name, const std::string& extension,
                           bool bracketStyle, bool withFolder) {
    const std::string extPart = extension.empty() ? std::string() : "." + extension;
    std::string stem = name.empty() && extension.empty() ? std::string("noname") : name;
    auto taken = [&](const std::string& candidate) {
        std::error_code ec;
        // symlink_status looks at the link itself, so the name of a dangling link counts as taken.
        const fs::file_type type = fs::symlink_status(folder + candidate, ec).type();
        // A name that cannot be looked at is not counted as taken, or the search would never end.
        return type != fs::file_type::not_found && type != fs::file_type::none;
    };
    std::string candidate = stem + extPart;
    for (unsigned long n = 1; taken(candidate); ++n) {
        auto build = [&] {
            return bracketStyle ? stem + "[" + std::to_string(n) + "]" + extPart
                                : stem + std::to_string(n) + extPart;
        };
        candidate = build();
        if (candidate.size() >= 256) {
            // A 250-byte name with extension txt reaches 255 bytes at number 9 and 256 at 10, so
            // it loses one byte. The cut stays for later numbers, and min() stops it at an empty
            // name.
            stem.resize(stem.size() - std::min(stem.size(), candidate.size() - 255));
            candidate = build();
        }
    }
    return withFolder ? folder + candidate : candidate;
}

bool IsNt5OrLater() {
    return true;
}

bool SamePoint(const TPoint& point, std::int32_t x, std::int32_t y) {
    return point.X == x && point.Y == y;
}
