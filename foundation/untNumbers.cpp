/*
 * Classifies tokens by their look, turns digits or number words into values, and detects and
 * applies letter-case styles, all on 8-bit text taken byte by byte. The token tests rest on byte
 * sets and small counting helpers. TextToNumber strips separators, signs and ordinal endings, then
 * hands digits to ReadDecimal or looks words up in the tables of untNumbersTables.cpp.
 * DetectCaseStyle compares a text with re-cased copies of itself, and IsCaseStyleIn and
 * AppendInCase build on its answer. Calls need no particular order, as only constant data outlives
 * them.
 */
#include "foundation/untNumbers.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"

namespace {

// char may be signed, and then the byte 0xA3 would read as -93 and equal none of the constants
// below; sets and comparisons therefore get the unsigned byte.
std::uint8_t ByteOf(char c) {
    return static_cast<std::uint8_t>(c);
}

constexpr std::uint8_t EuroSign = 0x80;
constexpr std::uint8_t PoundSign = 0xA3;
constexpr std::uint8_t InvertedExclamation = 0xA1; // ¡
constexpr std::uint8_t InvertedQuestion = 0xBF;    // ¿

bool IsCurrencySign(std::uint8_t c) {
    return c == '$' || c == EuroSign || c == PoundSign;
}

bool OnlyCharsIn(std::string_view s, const TCharSet& set) {
    for (char c : s)
        if (!set.Has(ByteOf(c))) return false;
    return true;
}

int CountOf(std::string_view s, char c) {
    int n = 0;
    for (char x : s)
        n += x == c;
    return n;
}

int CountDigits(std::string_view s) {
    int n = 0;
    for (char x : s)
        n += IsDigitChar(ByteOf(x));
    return n;
}

constexpr TCharSet Digits = TCharSet().AddRange('0', '9');
constexpr TCharSet NumberChars = Digits | TCharSet{' ', '%', ',', '-', '.', SoftHyphen};
constexpr TCharSet RomanChars{'C', 'D', 'I', 'L', 'M', 'V', 'X', 'c', 'd', 'i', 'l', 'm', 'v', 'x'};
constexpr TCharSet MoneyChars = Digits | TCharSet{'$', EuroSign, PoundSign, ',', '-', '.'};
constexpr TCharSet WordBreaks{' ', '-', SoftHyphen};

// Digits, optionally followed by the decimal sign and more digits.
bool ReadDecimal(std::string_view s, char decimalSign, double& value) {
    std::size_t i = 0;
    while (i < s.size() && IsDigitChar(ByteOf(s[i])))
        ++i;
    std::string text(s.substr(0, i));
    if (i < s.size() && s[i] == decimalSign) {
        const std::size_t fractionStart = ++i;
        while (i < s.size() && IsDigitChar(ByteOf(s[i])))
            ++i;
        // "12." stops here: a decimal sign needs at least one digit after it.
        if (i == fractionStart) return false;
        // from_chars takes only "." as the decimal sign, whatever the language, so the Polish
        // "3,5" is rebuilt as "3.5".
        text += '.';
        text += s.substr(fractionStart, i - fractionStart);
    }
    if (i != s.size() || text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Calls f on every token of s between bytes of delims.
template <class F> void ForEachToken(std::string_view s, const TCharSet& delims, F f) {
    int start = 1, end = 0;
    for (;;) {
        const std::string token = ExtractToken(s, start, end, delims, false);
        if (start >= end) return;
        if (!f(token)) return;
        start = end;
    }
}

} // namespace

bool IsNumberText(std::string_view s, bool digitsOnly) {
    if (digitsOnly) return OnlyCharsIn(s, Digits);
    return CountDigits(s) > 0 && OnlyCharsIn(s, NumberChars);
}

bool IsRomanText(std::string_view s) {
    return OnlyCharsIn(s, RomanChars);
}

bool IsTimeText(std::string_view s) {
    if (s.size() != 4 && s.size() != 5) return false;
    const char sep = s[s.size() - 3];
    return sep == '.' || sep == ':';
}

bool IsDateText(std::string_view s) {
    // "1.2." has two digits and fails, while "1.2.3" has three and goes on.
    if (CountDigits(s) <= 2) return false;
    // One separator at a time, so that a text mixing both, such as "1.2/2020", is no date.
    for (char sep : {'.', '/'})
        if (CountOf(s, sep) == 2 && OnlyCharsIn(s, Digits | TCharSet{static_cast<unsigned char>(sep)}))
            return true;
    return false;
}

bool IsMoneyText(std::string_view s) {
    bool hasSign = false;
    for (char c : s)
        hasSign = hasSign || IsCurrencySign(ByteOf(c));
    return hasSign && OnlyCharsIn(s, MoneyChars);
}

bool IsYearText(std::string_view s, int minYear, int maxYear) {
    if (s.size() != 4 || !OnlyCharsIn(s, Digits)) return false;
    const int year = std::atoi(std::string(s).c_str());
    return year >= minYear && year <= maxYear;
}

bool IsListMarker(std::string_view s) {
    // Two bytes at least, so that run is never empty: OnlyCharsIn accepts an empty run as digits,
    // and a lone ")" would become a marker.
    if (s.size() < 2 || (s.back() != ')' && s.back() != '.')) return false;
    const std::string_view run = s.substr(0, s.size() - 1);
    if (OnlyCharsIn(run, Digits)) return true;
    constexpr TCharSet letters = TCharSet().AddRange('A', 'Z').AddRange('a', 'z');
    if (!OnlyCharsIn(run, letters)) return false;
    if (run.size() == 1) return true;
    // "XIV." passes; "xiv." fails because upper-casing changes it, and so does a short word such
    // as "mi.".
    return IsRomanText(run) && PlUpperCase(run) == run;
}

double TextToNumber(std::string_view s, TLanguageId lang) {
    // Polish swaps the two signs: "1.250,5" loses the dot and reads as 1250.5, while elsewhere
    // "1,250.5" loses the comma.
    const char decimalSign = lang == LangPolish ? ',' : '.';
    const char thousands = lang == LangPolish ? '.' : ',';
    std::string t;
    for (char c : s)
        if (c != thousands && c != '%') t.push_back(c);
    t = TrimBlanks(t);

    // Ordinal endings: 21st, 3ème.
    if (lang == LangEnglish) {
        // "thousand" itself ends in "nd" and would be cut to "thousa", which no row of the table
        // holds.
        if (!EndsWithText(t, "thousand", TCase::Ignore))
            ReplaceEndingFromList(t, "st=,nd=,rd=,th=", t, TCase::Ignore);
    } else if (lang == LangFrench) {
        // Lit is needed because t holds 8-bit letters while the source spells è in UTF-8; static
        // keeps the conversion to one.
        static const std::string frenchEndings = Lit("er=,ère=,ème=", LangFrench);
        ReplaceEndingFromList(t, frenchEndings, t, TCase::Ignore);
    }
    if (t.size() >= 2 && IsCurrencySign(ByteOf(t[0])) && IsDigitChar(ByteOf(t[1]))) t.erase(0, 1);

    if (!t.empty() && IsDigitChar(ByteOf(t[0]))) {
        double value = 0;
        return ReadDecimal(t, decimalSign, value) ? value : 0;
    }

    const std::vector<TLiczbaWartosc>& words = LiczbaWartosci();
    // -1 means that no word has matched yet; not being above 0, it also lets the first match set
    // the result.
    double result = -1;
    ForEachToken(t, WordBreaks, [&](const std::string& word) {
        for (const TLiczbaWartosc& row : words) {
            // Spelling and case must match exactly; a word found in no row is passed over, so
            // "hundred and five" gives 105.
            if (row.Lang != lang || row.Text != word) continue;
            const auto v = static_cast<double>(row.Value);
            // From left to right, values under 100 are added and others multiply: "two hundred
            // five" goes 2, 200, 205. A result of 0 is replaced, since a product with it would
            // stay 0.
            if (result > 0)
                result = row.Value < 100 ? result + v : result * v;
            else
                result = v;
            break;
        }
        return true;
    });
    return result;
}

std::int64_t NumeralWordsValue(std::string_view s, TLanguageId lang) {
    const std::vector<TLiczebnikTekst>& numerals = LiczebnikiTekst();
    std::int64_t sum = 0;
    ForEachToken(s, TCharSet{' '}, [&](const std::string& word) {
        // Only the ordinal column is compared: "setny drugi" gives 100 + 2 = 102.
        for (const TLiczebnikTekst& row : numerals)
            if (row.Lang == lang && row.Ordinal == word) {
                sum += row.Value;
                return true;
            }
        sum = -1;
        return false;
    });
    return sum;
}

std::string CommonChars(std::string_view s, std::string_view t) {
    const TCharSet inT = CharSetOfText(t);
    TCharSet taken;
    std::string r;
    for (char c : s)
        if (inT.Has(ByteOf(c)) && !taken.Has(ByteOf(c))) {
            taken.Add(ByteOf(c));
            r.push_back(c);
        }
    return r;
}

bool HasCommonChars(std::string_view s, std::string_view t) {
    return !CommonChars(s, t).empty();
}

std::string MergeChars(std::string_view s, std::string_view chars, bool sorted) {
    std::string r(s);
    for (char c : chars) {
        if (r.find(c) != std::string::npos) continue;
        // The end is the default place, kept when every byte of r is lower: "AC" with "BD" becomes
        // "ABC", then "ABCD".
        std::size_t at = r.size();
        if (sorted)
            for (std::size_t i = 0; i < r.size(); ++i)
                if (ByteOf(r[i]) >= ByteOf(c)) {
                    at = i;
                    break;
                }
        r.insert(at, 1, c);
    }
    return r;
}

bool IsCharInSetByVal(std::uint8_t c, const TCharSet& set) {
    return set.Has(c);
}

std::string NormaliseCaseCodes(std::string_view codes, TLanguageId lang) {
    if (lang == LangPolish || lang == LangRussian) return CaseDigitsToLetters(codes);
    if (lang == LangGerman) return JoinGermanCasePairs(codes);
    return std::string(codes);
}

std::string CaseDigitsToLetters(std::string_view codes) {
    static constexpr char letters[] = "ABCDEFA"; // cases 1..7; the seventh shares the first's letter
    std::string r(codes);
    // Digits stay and letters are added in digit order: "31" becomes "31AC". For "17" only one A
    // is added, since MergeChars finds it there the second time.
    for (int d = 1; d <= 7; ++d)
        if (codes.find(static_cast<char>('0' + d)) != std::string_view::npos)
            r = MergeChars(r, std::string_view(&letters[d - 1], 1), false);
    return r;
}

std::string JoinGermanCasePairs(std::string_view codes) {
    std::string r(codes);
    // The pairs share no digit, so what one pair adds cannot set off another: "14" becomes "1458".
    for (std::string_view pair : {"15", "26", "37", "48"}) {
        const bool first = r.find(pair[0]) != std::string::npos,
                   second = r.find(pair[1]) != std::string::npos;
        if (first && !second)
            r.push_back(pair[1]);
        else if (second && !first)
            r.push_back(pair[0]);
    }
    return r;
}

bool IsFirstLower(std::string_view s) {
    return !s.empty() && IsLowerChar(ByteOf(s[0]));
}

bool IsFirstUpper(std::string_view s) {
    return !s.empty() && IsUpperChar(ByteOf(s[0]));
}

bool IsFirstLangUpper(std::string_view s, TLanguageId lang) {
    return !s.empty() && IsLangUpper(ByteOf(s[0]), lang);
}

bool IsAllUpper(std::string_view s) {
    return !s.empty() && PlUpperCase(s) == s;
}

std::string LowerFirstChar(std::string_view s) {
    std::string r(s);
    if (!r.empty()) r[0] = static_cast<char>(PlLowerChar(ByteOf(r[0])));
    return r;
}

std::string CapitaliseWord(std::string_view s, bool lowerRest) {
    if (s.size() < 2) return PlUpperCase(s);
    std::string r(s);
    // The second byte decides for the whole word: "hELLO" is lowered and ends as "Hello", while
    // "deLuxe" keeps its inner capital.
    if (lowerRest && !IsLowerChar(ByteOf(s[1]))) r = PlLowerCase(s);
    r[0] = static_cast<char>(PlUpperChar(ByteOf(s[0])));
    return r;
}

std::string CapitaliseEachWord(std::string_view s, bool lowerRest) {
    const bool keep = (s.size() > 1 && IsLowerChar(ByteOf(s[1]))) || !lowerRest;
    std::string r = keep ? std::string(s) : PlLowerCase(s);
    bool wordStart = true;
    for (char& c : r) {
        if (WordBreaks.Has(ByteOf(c))) {
            wordStart = true;
            continue;
        }
        if (wordStart) c = static_cast<char>(PlUpperChar(ByteOf(c)));
        wordStart = false;
    }
    return r;
}

TCaseStyle DetectCaseStyle(std::string_view s) {
    // The order of the tests matters: a text that neither mapping changes, such as an empty one,
    // counts as lower.
    if (PlLowerCase(s) == s) return CaseStyleLower;
    // A single capital fits both styles and is taken as capitalised, so AppendInCase leaves a
    // suffix after "X" in its own case.
    if (PlUpperCase(s) == s) return s.size() == 1 ? CaseStyleCapitalised : CaseStyleUpper;
    if (CapitaliseWord(s, true) == s) return CaseStyleCapitalised;
    if (CapitaliseEachWord(s, true) == s) return CaseStyleEachWord;
    return CaseStyleMixed;
}

std::string ApplyCaseStyle(std::string_view s, TCaseStyle style, bool flag) {
    // flag means lowerRest for the capitalised style and whether to lower at all for the lower
    // style; the other styles ignore it.
    switch (style) {
    case CaseStyleUpper:
        return PlUpperCase(s);
    case CaseStyleCapitalised:
        return CapitaliseWord(s, flag);
    case CaseStyleLower:
        return flag ? PlLowerCase(s) : std::string(s);
    case CaseStyleEachWord:
        return CapitaliseEachWord(s, true);
    default:
        return std::string(s);
    }
}

TCaseStyle CaseStyleOf(bool firstUpper, bool allUpper, bool eachWord) {
    if (allUpper) return CaseStyleUpper;
    if (eachWord) return CaseStyleEachWord;
    return firstUpper ? CaseStyleCapitalised : CaseStyleLower;
}

bool IsCaseStyleIn(std::string_view s, std::uint8_t styles) {
    // With styles 3 (bits 0 and 1), "Abc" has style 1 and 3 >> 1 = 1 passes; "abc" has style 2 and
    // 3 >> 2 = 0 fails.
    return (styles >> DetectCaseStyle(s)) & 1u;
}

std::string AppendInCase(std::string_view s, std::string_view suffix) {
    return std::string(s) +
           (DetectCaseStyle(s) == CaseStyleUpper ? PlUpperCase(suffix) : std::string(suffix));
}

std::string AddSpanishOpeningMark(std::string_view s, std::string_view endMark, TLanguageId lang) {
    if (lang != LangSpanish) return std::string(s);
    std::uint8_t mark = 0;
    if (endMark == "!")
        mark = InvertedExclamation;
    else if (endMark == "?")
        mark = InvertedQuestion;
    // Blanks before the text (those that part a sentence from the one
    // before) stay before the mark: " ¿Tienes…?", not "¿ Tienes…?".
    const std::size_t at = std::min(s.find_first_not_of(" \t\r\n"), s.size());
    // at equals the length when s is empty or all blank; testing it before s[at] keeps the read
    // inside the text, and the mark then goes after the blanks.
    if (mark == 0 || (at < s.size() && ByteOf(s[at]) == mark)) return std::string(s);
    return std::string(s.substr(0, at)) + static_cast<char>(mark) + std::string(s.substr(at));
}
