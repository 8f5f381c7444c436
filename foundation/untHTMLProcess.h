// Text helpers for HTML and XML files and for the web: character references
// decoded into Unicode, Unicode escaped for HTML, a word escaped for a URL,
// and the charset declaration of an HTML or XML document found, read and
// rewritten.
//
// Positions are 1-based (position 1 is the first byte; 0 means "none").
// Nothing here throws or reports an error: malformed references stay in the
// text, a missing declaration gives false, id 0 or an unchanged document.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/untCodePages.h"
#include "foundation/untLangTypes.h"

// --- Character references. ---

// One reference: "&name;" from the table of HTML 4.01 Latin-1 and special
// entities ("&nbsp;" gives an ordinary blank), or "&#" decimal digits ";".
// A code point above U+FFFF comes back as its surrogate pair. A name not in
// the table, a number beyond U+10FFFF, a surrogate code point or digits that
// are not a number give the text itself.
std::u16string HtmlEntityToWide(std::u16string_view entity);
// Every complete reference replaced, in one pass from the left: a
// replacement is never read again, so "&amp;lt;" gives "&lt;". Hexadecimal
// references ("&#x...;") and references without ";" stay as they are.
std::u16string DecodeHtmlEntities(std::u16string_view text);
// "&", "<", ">" escaped; CR LF, a lone CR and a lone LF each become "<br>".
// Quotation marks stay.
std::u16string HtmlEscape(std::u16string_view text);
// The 8-bit text of a language as UTF-8, with control bytes, bytes from 0x80
// up and the characters blank # % * + < > [ ] written as "%" and two
// upper-case hexadecimal digits.
std::string UrlEscapeUtf8(std::string_view text, TLanguageId lang);

// --- Charset declarations. ---

// Document kinds.
constexpr std::uint8_t DocKindHtml = 0;
constexpr std::uint8_t DocKindXml = 1;

// Looks for `name=value` (name in any letter case, no blanks around "=") at
// the attribute starts from position start on; attributes are separated by
// blanks (blank, tab, CR, LF). end is the position just after the last byte
// that may belong to it. A value in double quotes or apostrophes runs through
// its closing quote, any other value to the next blank; either is cut at end.
// True with the value (without its quotes), the position where the name
// starts and the length of the whole name=value span; false otherwise, and
// value is then empty.
bool TagAttrValueAt(std::string_view text, std::string_view name, int start, int end, std::string& value,
                    int& attrPos, int& spanLength);
// The value of the attribute anywhere in the text, or the empty text.
std::string TagAttrValue(std::string_view tag, std::string_view name);
// Position of the "<" of the next tag named tagName (any letter case) at or
// after from, the name followed by a blank or ">"; text length + 1 when there
// is none. The name may carry its own first character, as in "?xml".
int FindTagStart(std::string_view text, std::string_view tagName, int from);
// The charset declaration of the first meta tag that has one: the
// "charset=value" span inside the content attribute of a meta tag whose
// http-equiv is content-type (any letter case; the closing quote of the
// content attribute is not part of it), or the charset attribute of the
// short form <meta charset="utf-8">, its quotes included.
bool FindHtmlCharset(std::string_view text, int& pos, int& length);
// The `encoding="value"` span of the "<?xml" declaration, quotes included.
bool FindXmlEncoding(std::string_view text, int& pos, int& length);
// The encoding id that the declaration names. A missing declaration and an
// unknown name give EncodingWindows; a kind other than HTML or XML gives
// EncodingUnknown.
TEncodingId DocCharsetId(std::uint8_t kind, std::string_view text);
bool HasDocCharset(std::uint8_t kind, std::string_view text);
// Rewrites the declaration to name the encoding: HTML gets "charset=" and the
// name, XML `encoding="name"`. A document without a declaration is left as
// it is (none is added), and so is every document when the id names no real
// charset (EncodingWindows, EncodingInternal, EncodingUnknown or an id above
// them): a page would otherwise declare a charset no reader knows.
void SetDocCharset(std::uint8_t kind, std::string& text, TEncodingId id);
// How much of the start and of the end of a text a rewrite of its
// declaration left as they were: the callers put back only what changed, so
// that characters the 8-bit form cannot hold stay in the rest of the markup.
struct TUnchangedEnds {
    std::size_t Prefix = 0;
    std::size_t Suffix = 0;
};
TUnchangedEnds UnchangedEnds(std::string_view before, std::string_view after);
