#include "foundation/untLiteral.h"

#include <stdexcept>
#include <unordered_map>

#include "foundation/untCodePages.h"
#include "foundation/untInternalForm.h"

std::u16string Utf8ToUtf16(std::string_view s) {
    std::u16string r;
    r.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char b = static_cast<unsigned char>(s[i]);
        int extra = b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
        char32_t cp = extra == 3 ? b & 0x07 : extra == 2 ? b & 0x0F : extra == 1 ? b & 0x1F : b;
        bool ok = extra > 0;
        for (int k = 1; ok && k <= extra; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        if (!ok) {
            r.push_back(static_cast<char16_t>(b));
            ++i;
            continue;
        }
        if (cp > 0xFFFF) {
            cp -= 0x10000;
            r.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            r.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            r.push_back(static_cast<char16_t>(cp));
        }
        i += extra + 1;
    }
    return r;
}

std::string Utf16ToUtf8(std::u16string_view s) {
    std::string r;
    r.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        if (cp < 0x80) {
            r.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            r.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            r.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            r.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            r.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            r.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            r.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            r.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return r;
}

namespace {

std::string LitOnce(std::string_view utf8, TLanguageId lang) {
    std::u16string wide = Utf8ToUtf16(utf8);
    std::string bytes;
    bytes.reserve(wide.size());
    for (char16_t c : wide) {
        // Language 1 as for every text taken in from Unicode: no Russian look-alike or Turkish rule.
        std::uint8_t b = WideCharToLangByte(c, LangEnglish);
        if (b == UnmappableByte && c != u'?')
            throw std::invalid_argument("Lit: a character of \"" + std::string(utf8) + "\" has no 8-bit byte");
        bytes.push_back(static_cast<char>(b));
    }
    return ToInternalForm(bytes, lang);
}

} // namespace

std::string Lit(std::string_view utf8, TLanguageId lang) {
    // Most literals are plain ASCII, which every code page holds as it is:
    // outside the languages with an internal form of their own they are
    // their own 8-bit text, and a scan is cheaper than the table below.
    if (!HasOwnInternalForm(lang)) {
        unsigned char high = 0;
        for (const char c : utf8) high |= static_cast<unsigned char>(c);
        if (high < 0x80) return std::string(utf8);
    }
    // The rules ask for the same literals for every word: each thread keeps
    // the ones it converted (up to a bound); a literal that cannot be
    // converted throws every time.
    constexpr std::size_t MostKept = 4096;
    thread_local std::unordered_map<std::string, std::string> kept;
    thread_local std::string key;
    key.assign(utf8);
    key += '\0';
    key += static_cast<char>(lang);
    if (const auto found = kept.find(key); found != kept.end()) return found->second;
    std::string bytes = LitOnce(utf8, lang);
    if (kept.size() >= MostKept) kept.clear();
    kept.emplace(key, bytes);
    return bytes;
}
