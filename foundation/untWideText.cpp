/*
 * Maps the letter case of UTF-16 text from fixed tables and formats messages whose arguments carry
 * their own type. The case functions all rest on WideUpperChar and WideLowerChar, which replace
 * one char16_t by one, so lengths and positions survive a case change. WideFormatVar cuts a format
 * into plain text and directives; ParseSpec reads each directive's flags and numbers, FormatOne
 * renders the argument as 8-bit text, and Padded widens it to the field before AnsiToWideLang
 * brings it back to UTF-16. The argument index is shared between WideFormatVar and ParseSpec,
 * since a "*" uses up arguments too.
 */
#include "foundation/untWideText.h"

#include <algorithm>
#include <cstdio>

#include "foundation/untCodePages.h"

namespace {

// The case pairs outside the contiguous ranges, upper case above, lower below.
constexpr std::u16string_view ExtraUpper = u"ĂĄĆČĎĐĘĚĹŁŃŇŐŔŘŚŞŠŢŮŰŹŻŽЀЁЇЊЏŸ";
// Letters pair up by position with ExtraUpper, so a new pair must go in at the same index in both
// strings; the assertion below compares only the lengths.
constexpr std::u16string_view ExtraLower = u"ăąćčďđęěĺłńňőŕřśşšţůűźżžѐёїњџÿ";
static_assert(ExtraUpper.size() == ExtraLower.size());

bool IsWordSeparator(char16_t c) {
    return c == u' ' || c == u'-' || c == u'\u00AD';
}

// True also for characters without a case pair, such as digits, hyphens and ß, because they map to
// themselves.
bool IsLowerWide(char16_t c) {
    return WideLowerChar(c) == c;
}

// --- The 8-bit formatter of one directive. ---

constexpr int MaxWidth = 1024;

struct TFormatDirective {
    bool LeftAlign = false;
    int Width = 0;
    // Kept apart from 0, which is a real precision: it cuts "s" to nothing and prints "f" without
    // decimals.
    int Precision = -1; // none
    char Conversion = 0;
};

// WideFormatVar ends a directive at the first of these letters. A letter added here also needs a
// case in FormatOne, or it yields a placeholder for every argument.
constexpr std::string_view Conversions = "defgmnpsux";

// The numbers follow the order of the alternatives in TFormatArg; reordering the variant would
// misname the kinds.
const char* KindName(const TFormatArg& arg) {
    switch (arg.index()) {
    case 0:
        return "integer";
    case 1:
        return "number";
    case 2:
        return "text";
    default:
        return "wide text";
    }
}

std::u16string Placeholder(char conversion, std::string_view what) {
    std::u16string r = u"%!";
    r.push_back(static_cast<char16_t>(conversion));
    r.push_back(u'(');
    for (char c : what)
        r.push_back(static_cast<char16_t>(c));
    r.push_back(u')');
    return r;
}

// The width counts bytes of the 8-bit text, and a body that is already longer is never cut.
std::string Padded(std::string body, const TFormatDirective& directive) {
    if (static_cast<int>(body.size()) < directive.Width) {
        const std::string pad(static_cast<std::size_t>(directive.Width) - body.size(), ' ');
        body = directive.LeftAlign ? body + pad : pad + body;
    }
    return body;
}

// Digits come out lowest first, so the filling zeros are appended before the reversal: 255 in base
// 16 with minDigits 4 goes "FF", "FF00", "00FF". The do loop gives "0" for zero, and a minDigits
// of -1 adds nothing.
std::string DigitsOf(std::uint64_t v, unsigned base, int minDigits) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string r;
    do {
        r.push_back(Digits[v % base]);
        v /= base;
    } while (v != 0);
    while (static_cast<int>(r.size()) < minDigits)
        r.push_back('0');
    std::reverse(r.begin(), r.end());
    return r;
}

// The first snprintf call only measures; the second writes into a buffer with one extra byte for
// the terminator, which is then cut off. The format must take exactly an int precision and a
// double.
std::string PrintfDouble(const char* format, int precision, double v) {
    const int n = std::snprintf(nullptr, 0, format, precision, v);
    if (n <= 0) return std::string();
    std::string r(static_cast<std::size_t>(n) + 1, '\0');
    std::snprintf(r.data(), r.size(), format, precision, v);
    r.resize(static_cast<std::size_t>(n));
    return r;
}

// Fixed notation with the language's decimal sign and grouped thousands.
std::string GroupedNumber(double v, int precision, TLanguageId lang) {
    const char decimalSign = lang == LangPolish ? ',' : '.';
    const char groupSign = lang == LangPolish ? '.' : ',';
    const std::string fixed = PrintfDouble("%.*f", precision, v);
    const std::size_t digitsStart = !fixed.empty() && fixed[0] == '-' ? 1 : 0;
    std::size_t point = fixed.find('.');
    // Precision 0 prints no point, so the end of the text marks the end of the whole part.
    if (point == std::string::npos) point = fixed.size();
    // Not a finite number ("inf", "nan"): nothing to group.
    if (point == digitsStart || fixed[digitsStart] < '0' || fixed[digitsStart] > '9') return fixed;
    std::string r = fixed.substr(0, digitsStart);
    for (std::size_t i = digitsStart; i < point; ++i) {
        // A group sign goes where a multiple of three digits remains before the point, but not
        // before the first digit. For "-1234567.50" digitsStart is 1 and point is 8, so signs fall
        // at i = 2 and i = 5, giving "-1.234.567,50" for Polish.
        if (i > digitsStart && (point - i) % 3 == 0) r.push_back(groupSign);
        r.push_back(fixed[i]);
    }
    if (point < fixed.size()) {
        r.push_back(decimalSign);
        r += fixed.substr(point + 1);
    }
    return r;
}

// Formats one argument; false when its kind does not fit the conversion.
bool FormatOne(const TFormatDirective& directive, const TFormatArg& arg, TLanguageId lang, std::string& out) {
    const auto* integer = std::get_if<std::int64_t>(&arg);
    const auto* floating = std::get_if<double>(&arg);
    switch (directive.Conversion) {
    case 'd': {
        if (!integer) return false;
        const std::int64_t v = *integer;
        // Negated as unsigned, because the lowest int64 value has no positive counterpart and
        // negating it as signed would overflow.
        const std::uint64_t magnitude =
            v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        // The precision counts digits without the sign: -5 with precision 3 gives "-005".
        out = (v < 0 ? "-" : "") + DigitsOf(magnitude, 10, directive.Precision);
        return true;
    }
    case 'u':
        if (!integer) return false;
        // A negative value wraps to its 64-bit unsigned form, so -1 prints as
        // 18446744073709551615.
        out = DigitsOf(static_cast<std::uint64_t>(*integer), 10, directive.Precision);
        return true;
    case 'x':
        if (!integer) return false;
        out = DigitsOf(static_cast<std::uint64_t>(*integer), 16, directive.Precision);
        return true;
    case 'p':
        if (!integer) return false;
        out = DigitsOf(static_cast<std::uint64_t>(*integer), 16, std::max(8, directive.Precision));
        return true;
    case 'e':
    case 'f':
    case 'g':
    case 'n':
    case 'm': {
        if (!integer && !floating) return false;
        const double v = floating ? *floating : static_cast<double>(*integer);
        if (directive.Conversion == 'n' || directive.Conversion == 'm') {
            out = GroupedNumber(v, directive.Precision < 0 ? 2 : directive.Precision, lang);
            return true;
        }
        const int precision = directive.Precision < 0 ? 6 : directive.Precision;
        out = PrintfDouble(directive.Conversion == 'e'   ? "%.*E"
                           : directive.Conversion == 'f' ? "%.*f"
                                                    : "%.*G",
                           precision, v);
        return true;
    }
    case 's': {
        if (const auto* text = std::get_if<std::string>(&arg))
            out = *text;
        else if (const auto* wide = std::get_if<std::u16string>(&arg))
            out = WideToAnsiLang(*wide, lang);
        else
            return false;
        // The cut counts bytes after Unicode text has been taken into the code page.
        if (directive.Precision >= 0 && static_cast<int>(out.size()) > directive.Precision)
            out.resize(static_cast<std::size_t>(directive.Precision));
        return true;
    }
    default:
        return false;
    }
}

// Reads the part between "%" and the conversion; "*" takes the next argument.
// False when the part is malformed or a "*" argument is not an integer.
enum class TSpecResult { Ok, Malformed, BadStar };

// Moves argIndex past each "*" it accepts, so "%*.*f" with 8, 2 and 3.14159 leaves it on the third
// argument. A rejected "*" argument is not passed here; the caller's own increment steps over it.
TSpecResult ParseSpec(std::u16string_view body, const std::vector<TFormatArg>& args, std::size_t& argIndex,
                      TFormatDirective& directive) {
    std::size_t i = 0;
    auto readNumber = [&](int& value) -> TSpecResult {
        if (i < body.size() && body[i] == u'*') {
            ++i;
            if (argIndex >= args.size() || !std::holds_alternative<std::int64_t>(args[argIndex]))
                return TSpecResult::BadStar;
            const std::int64_t v = std::get<std::int64_t>(args[argIndex++]);
            // Limited before the narrowing to int, which could otherwise change the value; the
            // lower limit also keeps the later negation of Width in range.
            value = static_cast<int>(std::clamp<std::int64_t>(v, -MaxWidth, MaxWidth));
            return TSpecResult::Ok;
        }
        if (i >= body.size() || body[i] < u'0' || body[i] > u'9') return TSpecResult::Malformed;
        value = 0;
        while (i < body.size() && body[i] >= u'0' && body[i] <= u'9') {
            // Capping after each digit keeps value at 1024 or less, so the multiplication cannot
            // overflow however long the number is.
            value = std::min(MaxWidth, value * 10 + (body[i] - u'0'));
            ++i;
        }
        return TSpecResult::Ok;
    };
    if (i < body.size() && body[i] == u'-') {
        directive.LeftAlign = true;
        ++i;
    }
    if (i < body.size() && body[i] != u'.') {
        const TSpecResult r = readNumber(directive.Width);
        if (r != TSpecResult::Ok) return r;
        // Only a "*" can give a negative width; as in printf it means left alignment with the
        // absolute value.
        if (directive.Width < 0) {
            directive.LeftAlign = true;
            directive.Width = -directive.Width;
        }
    }
    if (i < body.size() && body[i] == u'.') {
        ++i;
        // A point needs a number or "*" after it, so "%.f" is malformed here, although printf
        // reads it as precision 0.
        const TSpecResult r = readNumber(directive.Precision);
        if (r != TSpecResult::Ok) return r;
        if (directive.Precision < 0) directive.Precision = -1;
    }
    // Characters left over, such as the blank in "%5 d", make the whole directive malformed.
    return i == body.size() ? TSpecResult::Ok : TSpecResult::Malformed;
}

} // namespace

char16_t WideUpperChar(char16_t c) {
    // The Latin-1 range is split to leave out ÷, which the subtraction would turn into ×.
    if ((c >= u'a' && c <= u'z') || (c >= u'à' && c <= u'ö') || (c >= u'ø' && c <= u'þ')) return c - 0x20;
    if (c >= u'а' && c <= u'я') return c - 0x20;
    const std::size_t i = ExtraLower.find(c);
    return i == std::u16string_view::npos ? c : ExtraUpper[i];
}

char16_t WideLowerChar(char16_t c) {
    if ((c >= u'A' && c <= u'Z') || (c >= u'À' && c <= u'Ö') || (c >= u'Ø' && c <= u'Þ')) return c + 0x20;
    if (c >= u'А' && c <= u'Я') return c + 0x20;
    const std::size_t i = ExtraUpper.find(c);
    return i == std::u16string_view::npos ? c : ExtraLower[i];
}

std::u16string WideToUpper(std::u16string_view s) {
    std::u16string r(s);
    for (char16_t& c : r)
        c = WideUpperChar(c);
    return r;
}

std::u16string WideToLower(std::u16string_view s) {
    std::u16string r(s);
    for (char16_t& c : r)
        c = WideLowerChar(c);
    return r;
}

std::u16string WideCapitalise(std::u16string_view s, bool lowerRest) {
    if (s.size() < 2) return WideToUpper(s);
    std::u16string r(1, WideUpperChar(s[0]));
    // A digit counts as lower case here, so without lowerRest "x2Y" becomes "X2Y", while "ABC"
    // becomes "Abc".
    if (!lowerRest && IsLowerWide(s[1]))
        r.append(s.substr(1));
    else
        r += WideToLower(s.substr(1));
    return r;
}

std::u16string WideCapitaliseWords(std::u16string_view s, bool lowerRest) {
    // The second character of the whole text decides for all words: without lowerRest "deLuxe BAR"
    // gives "DeLuxe BAR".
    const bool keep = !lowerRest && s.size() >= 2 && IsLowerWide(s[1]);
    std::u16string r = keep ? std::u16string(s) : WideToLower(s);
    if (r.empty()) return r;
    r[0] = WideUpperChar(r[0]);
    std::size_t i = 0;
    // Each round skips the rest of a word and the run of separators after it, then raises the
    // character it lands on. The first character was raised above, as no separator need precede
    // it.
    while (i < r.size()) {
        while (i < r.size() && !IsWordSeparator(r[i]))
            ++i;
        while (i < r.size() && IsWordSeparator(r[i]))
            ++i;
        if (i < r.size()) r[i] = WideUpperChar(r[i]);
    }
    return r;
}

std::u16string WideSwapCase(std::u16string_view s) {
    std::u16string r(s);
    for (char16_t& c : r)
        c = IsLowerWide(c) ? WideUpperChar(c) : WideLowerChar(c);
    return r;
}

// The order of the tests decides words that fit several styles: "123" and an empty word are lower
// case, a single "A" is capitalised rather than upper case, and "Jan" is capitalised before the
// each-word test is reached.
TCaseStyle WideDetectCaseStyle(std::u16string_view word) {
    if (WideToLower(word) == word) return CaseStyleLower;
    if (WideToUpper(word) == word) return word.size() == 1 ? CaseStyleCapitalised : CaseStyleUpper;
    if (WideCapitalise(word, true) == word) return CaseStyleCapitalised;
    if (WideCapitaliseWords(word, true) == word) return CaseStyleEachWord;
    return CaseStyleMixed;
}

std::u16string WideApplyCaseStyle(std::u16string_view word, TCaseStyle style, bool lowerRest) {
    switch (style) {
    case CaseStyleUpper:
        return WideToUpper(word);
    case CaseStyleCapitalised:
        return WideCapitalise(word, lowerRest);
    case CaseStyleLower:
        return lowerRest ? WideToLower(word) : std::u16string(word);
    case CaseStyleEachWord:
        return WideCapitaliseWords(word, lowerRest);
    case WideCaseStyleSwap:
        return WideSwapCase(word);
    default:
        return std::u16string(word);
    }
}

std::u16string WideFormatVar(std::u16string_view format, const std::vector<TFormatArg>& args,
                             TLanguageId lang, bool codePageFlag) {
    std::u16string out;
    std::size_t argIndex = 0;
    std::size_t pos = 0;
    while (pos < format.size()) {
        const std::size_t percent = format.find(u'%', pos);
        if (percent == std::u16string_view::npos) break;
        // Copies the text up to and including the first "%" and skips the second; no argument is
        // used.
        if (percent + 1 < format.size() && format[percent + 1] == u'%') {
            out.append(format.substr(pos, percent + 1 - pos));
            pos = percent + 2;
            continue;
        }
        out.append(format.substr(pos, percent - pos));
        std::size_t conv = percent + 1;
        // Runs over anything up to a conversion letter, so in "100% sure" the directive is "% s":
        // malformed, copied as it stands, yet it takes an argument. The 0x7F test comes before the
        // narrowing, which would turn U+0164 into "d".
        while (conv < format.size() && (format[conv] > 0x7F || Conversions.find(static_cast<char>(
                                                                   format[conv])) == std::string_view::npos))
            ++conv;
        if (conv >= format.size()) { // no conversion: the rest is plain text
            // Steps back to the "%" so that the append after the loop copies it with the rest.
            pos = percent;
            break;
        }
        const std::u16string_view directiveText = format.substr(percent, conv + 1 - percent);
        pos = conv + 1;
        TFormatDirective directive;
        directive.Conversion = static_cast<char>(format[conv]);
        const TSpecResult parsed =
            ParseSpec(format.substr(percent + 1, conv - percent - 1), args, argIndex, directive);
        if (parsed == TSpecResult::Malformed) {
            out.append(directiveText);
        } else if (parsed == TSpecResult::BadStar) {
            // Also the answer for a bad "*" in the precision.
            out += Placeholder(directive.Conversion, "width");
        } else if (argIndex >= args.size()) {
            out += Placeholder(directive.Conversion, "missing");
        } else if (directiveText == u"%s" && std::holds_alternative<std::u16string>(args[argIndex])) {
            out += std::get<std::u16string>(args[argIndex]);
        } else {
            std::string formatted;
            if (FormatOne(directive, args[argIndex], lang, formatted))
                out += AnsiToWideLang(Padded(std::move(formatted), directive), lang, codePageFlag);
            else
                out += Placeholder(directive.Conversion, KindName(args[argIndex]));
        }
        // Runs after every outcome, so a failed directive does not shift the arguments of later
        // ones. The index can pass the end of args, hence the >= tests.
        ++argIndex;
    }
    if (pos < format.size()) out.append(format.substr(pos));
    return out;
}

std::u16string WideTrimBlanks(std::u16string_view s) {
    const std::size_t b = s.find_first_not_of(u' ');
    if (b == std::u16string_view::npos) return std::u16string();
    const std::size_t e = s.find_last_not_of(u' ');
    return std::u16string(s.substr(b, e - b + 1));
}
