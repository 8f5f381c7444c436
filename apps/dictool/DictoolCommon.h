// What every dictool command shares: its options, reading lines from standard
// input and writing them, with the UTF-8 conversion at the edges.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/untCollation.h"
#include "foundation/untLangTypes.h"

// Exit codes of every command.
constexpr int ExitOk = 0;
constexpr int ExitFound = 1;  // the command ran and found a fault in the input
constexpr int ExitUsage = 2;  // bad options or unreadable input

struct TDictoolOptions {
    std::optional<TAlphabetId> Alphabet;
    CompareFlags Flags = StandardCompareFlags;
    std::optional<char> KeySeparator;
    std::optional<TLanguageId> FromUtf8;  // input is UTF-8 of this language
    std::optional<TLanguageId> ToUtf8;    // output is UTF-8 of this language
};

// One input line: its 8-bit text and its 1-based line number.
struct TLine {
    std::string Text;
    std::size_t Number;
};

// Parses the options after the command name; on failure error says why.
bool ParseDictoolOptions(const std::vector<std::string_view>& args, TDictoolOptions& options, std::string& error);
// Reads standard input as lines (LF or CR LF), turning UTF-8 into the 8-bit
// form of the language when FromUtf8 is set.
bool ReadDictoolLines(std::istream& in, const TDictoolOptions& options, std::vector<TLine>& lines,
                      std::string& error);
// Writes one line, as UTF-8 when ToUtf8 is set.
void WriteDictoolLine(std::ostream& out, std::string_view line, const TDictoolOptions& options);
// The part of a line that is compared: all of it, or the text before the key separator.
std::string_view DictoolKey(std::string_view line, const TDictoolOptions& options);
