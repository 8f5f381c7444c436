/*
 * Converts text to its HTML and URL forms, decodes HTML entities, and finds, reads and replaces
 * the character-set declaration of HTML and XML documents. FindHtmlCharset and FindXmlEncoding
 * locate a tag and then the span of an attribute in it; DocCharsetId reads that span and
 * SetDocCharset overwrites it, so both agree on what counts as the declaration. Positions passed
 * between these functions are 1-based and range ends are exclusive, while the scanning inside uses
 * 0-based indexes, hence the +1 and -1 where the two meet. No state is kept between calls.
 */
#include "foundation/untHTMLProcess.h"

#include <algorithm>

#include "foundation/untHTMLProcessTables.h"
#include "foundation/untUtils.h"

namespace {

constexpr char32_t MaxCodePoint = 0x10FFFF;

bool IsAsciiDigit(char16_t c) {
    return c >= u'0' && c <= u'9';
}
bool IsAsciiLetterOrDigit(char16_t c) {
    return IsAsciiDigit(c) || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

// Digits to a code point; false for no digits, another character, or a value
// beyond the last code point (so no run of digits can overflow).
bool ReadCodePoint(std::u16string_view digits, char32_t& cp) {
    if (digits.empty()) return false;
    char32_t value = 0;
    for (char16_t c : digits) {
        if (!IsAsciiDigit(c)) return false;
        // The value was at most 1114111 before this step, so the result is at most 11141119 and
        // fits easily in 32 bits before the next check.
        value = value * 10 + (c - u'0');
        if (value > MaxCodePoint) return false;
    }
    if (value >= 0xD800 && value <= 0xDFFF) return false; // a lone surrogate is no character
    cp = value;
    return true;
}

// Code points from 0x10000 up become a surrogate pair, the upper ten bits first. For 0x1F600 the
// remainder is 0xF600, which gives 0xD83D and 0xDE00. The caller must have ruled out values beyond
// the last code point.
void AppendCodePoint(std::u16string& out, char32_t cp) {
    if (cp < 0x10000) {
        out.push_back(static_cast<char16_t>(cp));
        return;
    }
    cp -= 0x10000;
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
}

bool IsTrimmedRefChar(char16_t c) {
    return c == u'&' || c == u'#' || c == u';';
}

// --- 8-bit scanning for the charset declarations; indexes are 0-based here. ---

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A name of the document at a 0-based index, letter case ignored.
bool NameAt(std::string_view text, std::size_t at, std::string_view name) {
    return TextAtPos(name, text, static_cast<int>(at) + 1, TCase::Ignore);
}

// Strips any run of either quote character from each end, whether or not the two ends match.
std::string TrimQuotes(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == '"' || s[b] == '\''))
        ++b;
    while (e > b && (s[e - 1] == '"' || s[e - 1] == '\''))
        --e;
    return std::string(s.substr(b, e - b));
}

// Index of the next '>' at or after from, or the text length.
std::size_t TagEnd(std::string_view text, std::size_t from) {
    const std::size_t p = text.find('>', from);
    return p == std::string_view::npos ? text.size() : p;
}

// Ids that name no concrete character set must not be written into a document; SetDocCharset
// leaves the text alone for them.
bool IsRealCharsetId(TEncodingId id) {
    return id != EncodingWindows && id != EncodingInternal && id < EncodingUnknown;
}

// The span (1-based position and length, quotes included) of the
// attribute name=value among the attributes of the tag whose "<" stands at
// tag (1-based), read as a browser reads them: a quoted value is one piece
// whatever it holds.
bool OwnAttributeSpan(std::string_view text, int tag, int tagEnd, std::string_view name, int& pos, int& length) {
    // tagEnd is the 1-based position of the closing bracket, so limit is its 0-based index and the
    // scan stops just before it. In a tag with the 4-letter name meta at the start of the text,
    // one blank and charset=utf-8, tag is 1, tagEnd 20 and limit 19; the result is pos 7 and
    // length 13.
    const std::size_t limit = std::min(text.size(), static_cast<std::size_t>(std::max(tagEnd - 1, 0)));
    std::size_t p = static_cast<std::size_t>(tag); // just after "<"
    while (p < limit && !IsBlank(text[p])) ++p;     // the tag name
    while (p < limit) {
        while (p < limit && (IsBlank(text[p]) || text[p] == '/')) ++p;
        const std::size_t nameStart = p;
        while (p < limit && !IsBlank(text[p]) && text[p] != '=' && text[p] != '/') ++p;
        const std::size_t nameEnd = p;
        // An empty name means the end of the tag or a stray equals sign. Stopping here also keeps
        // the loop from standing still on that sign.
        if (nameEnd == nameStart) break;
        std::size_t valueEnd = nameEnd;
        if (p < limit && text[p] == '=') {
            ++p;
            const char open = p < limit ? text[p] : '\0';
            if (open == '"' || open == '\'') {
                const std::size_t close = text.find(open, p + 1);
                // A quote that is not closed inside the tag makes the value run to the end of the
                // tag.
                p = close == std::string_view::npos || close >= limit ? limit : close + 1;
            } else {
                while (p < limit && !IsBlank(text[p])) ++p;
            }
            valueEnd = p;
        }
        // Comparing the lengths makes this a match of the whole name, not of its beginning. An
        // attribute without an equals sign has valueEnd equal to nameEnd and is passed over, while
        // an empty value still counts.
        if (nameEnd - nameStart == name.size() && NameAt(text, nameStart, name) && valueEnd > nameEnd) {
            pos = static_cast<int>(nameStart) + 1;
            length = static_cast<int>(valueEnd - nameStart);
            return true;
        }
    }
    return false;
}

} // namespace

// Numeric references are decimal only: "&#65;" is trimmed to "65" and gives "A". Named ones are
// compared whole, letter case included, with the table. Whatever cannot be resolved comes back
// unchanged, so the caller can append the result without a check.
std::u16string HtmlEntityToWide(std::u16string_view entity) {
    if (entity.size() >= 2 && entity[0] == u'&' && entity[1] == u'#') {
        std::size_t b = 0, e = entity.size();
        while (b < e && IsTrimmedRefChar(entity[b]))
            ++b;
        while (e > b && IsTrimmedRefChar(entity[e - 1]))
            --e;
        char32_t cp = 0;
        if (!ReadCodePoint(entity.substr(b, e - b), cp)) return std::u16string(entity);
        std::u16string r;
        AppendCodePoint(r, cp);
        return r;
    }
    for (const THtmlEntityRow& row : HtmlEntityRows)
        if (row.Entity == entity) return std::u16string(1, row.Char);
    return std::u16string(entity);
}

// One pass from left to right; the replacement text is not scanned again, so an ampersand that
// comes out of an entity cannot start another one.
std::u16string DecodeHtmlEntities(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size());
    std::size_t copied = 0; // text before this index is in out already
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t amp = text.find(u'&', pos);
        if (amp == std::u16string_view::npos) break;
        std::size_t p = amp + 1;
        if (p < text.size() && text[p] == u'#') {
            ++p;
            while (p < text.size() && IsAsciiDigit(text[p]))
                ++p;
        } else {
            while (p < text.size() && IsAsciiLetterOrDigit(text[p]))
                ++p;
        }
        if (p < text.size() && text[p] == u';') {
            out.append(text.substr(copied, amp - copied));
            out += HtmlEntityToWide(text.substr(amp, p + 1 - amp));
            // Moving copied past the semicolon is what drops the entity's source text from the
            // output.
            copied = pos = p + 1;
        } else {
            // Only pos moves, so the skipped text is still copied later. The character that ended
            // the run may itself be an ampersand, and the next round then starts with it.
            pos = p;
        }
    }
    out.append(text.substr(copied));
    return out;
}

std::u16string HtmlEscape(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (text[i]) {
        case u'&':
            out += u"&amp;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        case u'\r':
            // CR LF is taken as one line end, so it gives one break and not two.
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
            out += u"<br>";
            break;
        case u'\n':
            out += u"<br>";
            break;
        default:
            out.push_back(text[i]);
        }
    }
    return out;
}

std::string UrlEscapeUtf8(std::string_view text, TLanguageId lang) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    static constexpr std::string_view Escaped = " #%*+<>[]";
    std::string out;
    // The text is converted first, so a character outside ASCII becomes several escapes, one per
    // UTF-8 byte. The percent sign is escaped as well, which means that text already escaped would
    // be escaped a second time.
    for (char ch : AnsiToUtf8Text(text, lang)) {
        // Made unsigned because char may be signed: 0xC5 would otherwise be negative, fail the
        // range test and index outside Hex. Here it gives "%C5".
        const auto b = static_cast<std::uint8_t>(ch);
        if (b < 0x20 || b >= 0x80 || Escaped.find(ch) != std::string_view::npos) {
            out.push_back('%');
            out.push_back(Hex[b >> 4]);
            out.push_back(Hex[b & 15]);
        } else {
            out.push_back(ch);
        }
    }
    return out;
}

// Looks for name= at the start of each blank-separated word in the range from start up to, but not
// including, end. Quotes do not shield their contents, so a word inside a quoted value is found
// too; FindHtmlCharset depends on this to find charset inside content. On failure value is empty
// and the two positions are left untouched.
bool TagAttrValueAt(std::string_view text, std::string_view name, int start, int end, std::string& value,
                    int& attrPos, int& spanLength) {
    value.clear();
    if (name.empty()) return false;
    const std::size_t limit = end < 1 ? 0 : std::min(text.size(), static_cast<std::size_t>(end - 1));
    std::size_t p = start < 1 ? 0 : static_cast<std::size_t>(start - 1);
    while (p < limit) {
        while (p < limit && IsBlank(text[p]))
            ++p;
        if (p >= limit) break;
        if (NameAt(text, p, name) && p + name.size() < text.size() &&
            text[p + name.size()] == '=') {
            const std::size_t valueStart = p + name.size() + 1;
            std::size_t valueEnd; // just after the value
            const char open = valueStart < text.size() ? text[valueStart] : '\0';
            if (open == '"' || open == '\'') {
                const std::size_t close = text.find(open, valueStart + 1);
                valueEnd = close == std::string_view::npos ? text.size() : close + 1;
            } else {
                valueEnd = valueStart;
                while (valueEnd < text.size() && !IsBlank(text[valueEnd]))
                    ++valueEnd;
            }
            // The value is cut at the end of the range. The lower bound keeps its length from
            // going negative when the equals sign is at or beyond that end.
            valueEnd = std::max(std::min(valueEnd, limit), valueStart);
            value = TrimQuotes(text.substr(valueStart, valueEnd - valueStart));
            attrPos = static_cast<int>(p) + 1;
            spanLength = static_cast<int>(valueEnd - p);
            return true;
        }
        // Skips the rest of the word, so a name in the middle of one, such as charset in
        // xcharset=, does not match.
        ++p;
        while (p < limit && !IsBlank(text[p]))
            ++p;
    }
    return false;
}

// The end is one past the last character, so the whole string is searched. An absent attribute and
// an empty one both give an empty string.
std::string TagAttrValue(std::string_view tag, std::string_view name) {
    std::string value;
    int pos = 0, length = 0;
    TagAttrValueAt(tag, name, 1, static_cast<int>(tag.size()) + 1, value, pos, length);
    return value;
}

// Gives the 1-based position of the opening bracket, or the text length plus 1 when there is none,
// so callers compare the result with the length. The name must be followed by a blank or the
// closing bracket, which keeps metadata from passing for meta.
int FindTagStart(std::string_view text, std::string_view tagName, int from) {
    std::size_t p = from < 1 ? 0 : static_cast<std::size_t>(from - 1);
    while (p < text.size()) {
        p = text.find('<', p);
        if (p == std::string_view::npos) break;
        const std::size_t after = p + 1 + tagName.size();
        if (NameAt(text, p + 1, tagName) && after < text.size() &&
            (IsBlank(text[after]) || text[after] == '>'))
            return static_cast<int>(p) + 1;
        ++p;
    }
    return static_cast<int>(text.size()) + 1;
}

// Accepts two forms: a charset word inside the content of a content-type meta tag, or a charset
// attribute of the tag itself. The second goes through OwnAttributeSpan, so a charset= that merely
// occurs in the quoted text of another attribute is not taken for a declaration.
bool FindHtmlCharset(std::string_view text, int& pos, int& length) {
    const int textEnd = static_cast<int>(text.size()) + 1;
    std::string value;
    int contentPos = 0, contentLength = 0;
    bool found = false;
    for (int tag = FindTagStart(text, "meta", 1); tag < textEnd && !found;
         tag = FindTagStart(text, "meta", tag + 1)) {
        // A 1-based position used as a 0-based index points one character further on, so the
        // search begins just after the opening bracket.
        const int tagEnd = static_cast<int>(TagEnd(text, static_cast<std::size_t>(tag))) + 1;
        int p = 0, l = 0;
        // NameAt compares only as many characters as the name has; the size test, 12 for
        // content-type, makes it an exact match.
        if (TagAttrValueAt(text, "http-equiv", tag, tagEnd, value, p, l) &&
            value.size() == 12 && NameAt(value, 0, "content-type")) {
            found = TagAttrValueAt(text, "content", tag, tagEnd, value, contentPos, contentLength);
        } else if (OwnAttributeSpan(text, tag, tagEnd, "charset", p, l)) {
            // The short form of HTML5, <meta charset="utf-8">: the attribute
            // itself is the declaration.
            pos = p;
            length = l;
            return true;
        }
    }
    if (!found) return false;
    // Index of the last character of the content span. Its closing quote is left out because an
    // unquoted charset value runs to the next blank or the end of the range: the quote would
    // become part of the span, and SetDocCharset would overwrite it.
    const std::size_t last = static_cast<std::size_t>(contentPos + contentLength - 2);
    if (contentLength > 0 && (text[last] == '"' || text[last] == '\'')) --contentLength;
    return TagAttrValueAt(text, "charset", contentPos, contentPos + contentLength, value, pos, length);
}

// The span runs from the attribute name to its closing quote. Since FindTagStart wants a blank or
// a closing bracket after the name, a processing instruction such as xml-stylesheet is not
// mistaken for the declaration.
bool FindXmlEncoding(std::string_view text, int& pos, int& length) {
    const int decl = FindTagStart(text, "?xml", 1);
    if (decl > static_cast<int>(text.size())) return false;
    const int declEnd = static_cast<int>(TagEnd(text, static_cast<std::size_t>(decl))) + 1;
    std::string value;
    return TagAttrValueAt(text, "encoding", decl, declEnd, value, pos, length);
}

// A document of either kind without a declaration counts as EncodingWindows, while any other kind
// gives EncodingUnknown. The span that was found is parsed once more to get the bare name:
// charset="utf-8" yields utf-8.
TEncodingId DocCharsetId(std::uint8_t kind, std::string_view text) {
    int pos = 0, length = 0;
    std::string value;
    int p = 0, l = 0;
    if (kind == DocKindHtml) {
        if (!FindHtmlCharset(text, pos, length)) return EncodingWindows;
        TagAttrValueAt(text, "charset", pos, pos + length, value, p, l);
    } else if (kind == DocKindXml) {
        if (!FindXmlEncoding(text, pos, length)) return EncodingWindows;
        TagAttrValueAt(text, "encoding", pos, pos + length, value, p, l);
    } else {
        return EncodingUnknown;
    }
    return EncodingIdOfName(value);
}

bool HasDocCharset(std::uint8_t kind, std::string_view text) {
    int pos = 0, length = 0;
    if (kind == DocKindHtml) return FindHtmlCharset(text, pos, length);
    if (kind == DocKindXml) return FindXmlEncoding(text, pos, length);
    return false;
}

TUnchangedEnds UnchangedEnds(std::string_view before, std::string_view after) {
    TUnchangedEnds ends;
    while (ends.Prefix < before.size() && ends.Prefix < after.size() && before[ends.Prefix] == after[ends.Prefix])
        ++ends.Prefix;
    // The suffix may use only what the prefix has left in both texts, so the two never overlap.
    // For "aa" changed to "aaa" the prefix is 2 and the suffix 0, which leaves one inserted
    // character.
    while (ends.Suffix < before.size() - ends.Prefix && ends.Suffix < after.size() - ends.Prefix &&
           before[before.size() - 1 - ends.Suffix] == after[after.size() - 1 - ends.Suffix])
        ++ends.Suffix;
    return ends;
}

// Replaces an existing declaration and never inserts one: without a declaration, or for another
// kind of document, the text stays as it is.
void SetDocCharset(std::uint8_t kind, std::string& text, TEncodingId id) {
    if (!IsRealCharsetId(id)) return;
    int pos = 0, length = 0;
    std::string declaration;
    if (kind == DocKindHtml && FindHtmlCharset(text, pos, length)) {
        // A quoted value (the short form) stays quoted.
        const std::size_t valueAt = static_cast<std::size_t>(pos - 1) + 8;
        // The 8 is the length of "charset=", so this is the first character of the value. In the
        // content form it is normally a letter of the name, and the new value is then written
        // without quotes, since the quotes there belong to content.
        const char quote = valueAt < text.size() ? text[valueAt] : '\0';
        declaration = quote == '"' || quote == '\''
                          ? "charset=" + std::string(1, quote) + EncodingName(id) + std::string(1, quote)
                          : "charset=" + EncodingName(id);
    }
    else if (kind == DocKindXml && FindXmlEncoding(text, pos, length))
        declaration = "encoding=\"" + EncodingName(id) + "\"";
    else
        return;
    // Only the span changes, but the new name may be longer or shorter, so positions after it that
    // were taken earlier no longer hold.
    text.replace(static_cast<std::size_t>(pos - 1), static_cast<std::size_t>(length), declaration);
}
