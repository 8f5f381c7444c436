/*
 * Turns option words into a settings struct, splits an input stream into numbered lines, and cuts
 * or prints single lines according to those settings. The settings must be parsed first, since the
 * reader, the writer and the key cutter take them as a const argument and keep no state of their
 * own. Failures come back as false with a message in the caller's string, and whatever was stored
 * before the failure stays in the output arguments.
 */
#include "DictoolCommon.h"

#include <charconv>
#include <iostream>
#include <iterator>
#include <stdexcept>

#include "foundation/untCodePages.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"

namespace {

// Looks the code up and turns the id back into a code; only a match with the lower-cased input
// counts, so "ES" passes if "es" does. On failure lang is left untouched.
bool ParseLanguage(std::string_view code, TLanguageId& lang) {
    if (code.size() != 2) return false;
    const TLanguageId id = LangIdOfCode(code);
    if (LangCode(id) != PlLowerCase(code)) return false;  // unknown codes would silently give Polish
    lang = id;
    return true;
}

bool ParseNumber(std::string_view text, int base, unsigned long& value) {
    // from_chars does not accept a 0x prefix, so it is cut here. A bare "0x" keeps its prefix and
    // fails below, because parsing stops at the x.
    if (base == 16 && text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2);
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole text must be used up: "12a" stops at the a and is refused, as is a number too
    // large for the type.
    return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

bool ParseDictoolOptions(const std::vector<std::string_view>& args, TDictoolOptions& options, std::string& error) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view name = args[i];
        if (i + 1 >= args.size()) {
            error = "option " + std::string(name) + " needs a value";
            return false;
        }
        // Takes the next word as the value even if it begins with "--", and moves i past it. A
        // repeated option overwrites the earlier value.
        const std::string_view value = args[++i];
        unsigned long number = 0;
        if (name == "--alphabet") {
            if (!ParseNumber(value, 10, number) || number >= AlphabetCount) {
                error = "--alphabet takes a number from 0 to 16";
                return false;
            }
            options.Alphabet = static_cast<TAlphabetId>(number);
        } else if (name == "--flags") {
            if (!ParseNumber(value, 16, number) || number > 0xFFFF) {
                error = "--flags takes a hexadecimal number up to FFFF";
                return false;
            }
            options.Flags = static_cast<CompareFlags>(number);
        } else if (name == "--key-separator") {
            if (value.size() != 1) {
                error = "--key-separator takes one character";
                return false;
            }
            options.KeySeparator = value[0];
        } else if (name == "--from-utf8" || name == "--to-utf8") {
            TLanguageId lang = 0;
            if (!ParseLanguage(value, lang)) {
                error = "unknown language code " + std::string(value);
                return false;
            }
            (name == "--from-utf8" ? options.FromUtf8 : options.ToUtf8) = lang;
        } else {
            error = "unknown option " + std::string(name);
            return false;
        }
    }
    return true;
}

bool ReadDictoolLines(std::istream& in, const TDictoolOptions& options, std::vector<TLine>& lines,
                      std::string& error) {
    const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) {
        error = "cannot read the input";
        return false;
    }
    std::size_t start = 0, number = 0;
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        std::string_view text(all.data() + start, end - start);
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        ++number;
        TLine line{std::string(text), number};
        if (options.FromUtf8) {
            try {
                line.Text = Lit(text, *options.FromUtf8);
            } catch (const std::invalid_argument&) {
                error = "line " + std::to_string(number) + ": a character has no 8-bit byte in language " +
                        LangCode(*options.FromUtf8);
                return false;
            }
        }
        lines.push_back(std::move(line));
        start = end + 1;
    }
    return true;
}

void WriteDictoolLine(std::ostream& out, std::string_view line, const TDictoolOptions& options) {
    if (options.ToUtf8) {
        const TLanguageId lang = *options.ToUtf8;
        out << AnsiToUtf8Text(FromInternalForm(line, lang), lang) << '\n';
    } else {
        out << line << '\n';
    }
}

std::string_view DictoolKey(std::string_view line, const TDictoolOptions& options) {
    if (!options.KeySeparator) return line;
    // Without a separator find gives npos and the whole line is the key; a leading separator gives
    // an empty key. The result points into the caller's text, which must outlive it.
    return line.substr(0, line.find(*options.KeySeparator));
}
