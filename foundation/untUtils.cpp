#include "foundation/untUtils.h"

#include "foundation/untLanguages.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <unordered_set>

namespace {

std::uint8_t ByteAt(std::string_view s, int pos) {
    return static_cast<std::uint8_t>(s[pos - 1]);
}

int Length(std::string_view s) {
    return static_cast<int>(s.size());
}

// Positions from..to (1-based, inclusive), clipped to the text.
std::string Slice(std::string_view s, int from, int to) {
    from = std::max(from, 1);
    to = std::min(to, Length(s));
    if (to < from) return {};
    return std::string(s.substr(from - 1, to - from + 1));
}

const TCharSet Digits = [] {
    TCharSet set;
    set.AddRange('0', '9');
    return set;
}();

} // namespace

// ---------------------------------------------------------------------------
// Scanning

bool FindCharInSet(std::string_view s, int& pos, const TCharSet& set, bool backward) {
    const int len = Length(s);
    if (!InRange64(pos, 1, len)) return false;
    const int step = backward ? -1 : 1;
    for (; pos >= 1 && pos <= len; pos += step)
        if (set.Has(ByteAt(s, pos))) return true;
    return false;
}

bool SkipCharsInSet(std::string_view s, int& pos, const TCharSet& set, bool backward) {
    const int len = Length(s);
    if (!InRange64(pos, 1, len)) return false;
    const int step = backward ? -1 : 1;
    for (; pos >= 1 && pos <= len; pos += step)
        if (!set.Has(ByteAt(s, pos))) return true;
    return false;
}

bool SkipPastNextRun(std::string_view s, int& pos, const TCharSet& set, bool backward) {
    if (!FindCharInSet(s, pos, set, backward)) return false;
    SkipCharsInSet(s, pos, set, backward);
    return true;
}

bool InRange64(std::int64_t x, std::int64_t min, std::int64_t max) {
    return min <= x && x <= max;
}

bool IsCharAtInSet(const TCharSet& set, std::string_view s, int pos) {
    return InRange64(pos, 1, Length(s)) && set.Has(ByteAt(s, pos));
}

bool IsNextCharInSet(const TCharSet& set, std::string_view s, int pos) {
    const std::int64_t next = std::int64_t{pos} + 1;
    return InRange64(next, 1, Length(s)) && set.Has(ByteAt(s, static_cast<int>(next)));
}

bool IsCharFromEndInSet(const TCharSet& set, std::string_view s, int offset) {
    const std::int64_t pos = std::int64_t{Length(s)} + offset;
    return InRange64(pos, 1, Length(s)) && set.Has(ByteAt(s, static_cast<int>(pos)));
}

TCharSet CharSetOfText(std::string_view s) {
    TCharSet set;
    for (char c : s)
        set.Add(static_cast<std::uint8_t>(c));
    return set;
}

int CountCharsInSet(std::string_view s, const TCharSet& set) {
    int n = 0;
    for (char c : s)
        n += set.Has(static_cast<std::uint8_t>(c)) ? 1 : 0;
    return n;
}

std::uint8_t LastChar(std::string_view s) {
    return s.empty() ? 0 : static_cast<std::uint8_t>(s.back());
}

// ---------------------------------------------------------------------------
// Tokens

std::string TrimBlanks(std::string_view s) {
    return TrimChars(s, ControlAndBlank);
}

int CountTokens(std::string_view s, const TCharSet& delims) {
    int n = 0;
    bool inToken = false;
    for (char c : s) {
        const bool isDelim = delims.Has(static_cast<std::uint8_t>(c));
        if (!isDelim && !inToken) ++n;
        inToken = !isDelim;
    }
    return n;
}

bool HasTokenCount(std::string_view s, int n, const TCharSet& delims) {
    return CountTokens(s, delims) == n;
}

std::string ExtractToken(std::string_view s, int& start, int& end, const TCharSet& delims, bool backward) {
    if (!backward) {
        SkipCharsInSet(s, start, delims, false);
        end = start;
        FindCharInSet(s, end, delims, false);
    } else {
        start = std::min(start, Length(s) + 1); // out of the text either way; keeps start + 1 defined
        SkipCharsInSet(s, start, delims, true);
        end = start + 1;
        FindCharInSet(s, start, delims, true);
        ++start;
    }
    if (start == end) return {};
    return TrimBlanks(Slice(s, start, end - 1));
}

std::string TokenAt(std::string_view s, int pos, const TCharSet& delims, bool backward) {
    int end = 0;
    return ExtractToken(s, pos, end, delims, backward);
}

std::string FirstToken(std::string_view s, const TCharSet& delims) {
    return TokenAt(s, 1, delims, false);
}

std::string SecondToken(std::string_view s, const TCharSet& delims) {
    int pos = 1;
    SkipCharsInSet(s, pos, delims, false);
    if (!FindCharInSet(s, pos, delims, false)) return {};
    return TokenAt(s, pos, delims, false);
}

std::string CutAtFirstCharIn(std::string_view s, const TCharSet& set) {
    std::string t = TrimBlanks(s);
    int pos = 1;
    if (FindCharInSet(t, pos, set, false)) t.resize(pos - 1);
    return t;
}

std::string AfterLastCharIn(std::string_view s, const TCharSet& set) {
    std::string t = TrimBlanks(s);
    int pos = Length(t);
    if (FindCharInSet(t, pos, set, true)) t.erase(0, pos);
    return t;
}

std::string CopyUntilCharIn(std::string_view s, const TCharSet& set, int from, bool includeDelim) {
    from = std::max(from, 1);
    int pos = from;
    if (!FindCharInSet(s, pos, set, false)) return Slice(s, from, Length(s));
    return Slice(s, from, includeDelim ? pos : pos - 1);
}

std::string ExtractUntilCharIn(std::string_view s, const TCharSet& set, int& start, int& end, bool backward,
                               bool includeDelim) {
    end = start;
    if (!backward) {
        FindCharInSet(s, end, set, false);
        // end - 1 below the text is as empty as 0 and cannot overflow.
        return Slice(s, start, includeDelim ? end : std::max(end, 1) - 1);
    }
    start = std::min(start, Length(s) + 1); // out of the text either way; keeps start + 1 defined
    FindCharInSet(s, start, set, true);
    if (!includeDelim) ++start;
    return Slice(s, start, end);
}

void SplitAtPos(std::string_view s, int pos, std::string& left, std::string& right, bool charToLeft) {
    std::int64_t cut = charToLeft ? std::int64_t{pos} : std::int64_t{pos} - 1;
    cut = std::clamp<std::int64_t>(cut, 0, Length(s));
    left = std::string(s.substr(0, static_cast<std::size_t>(cut)));
    right = std::string(s.substr(static_cast<std::size_t>(cut)));
}

// ---------------------------------------------------------------------------
// Words and sentences

std::string WordAtPos(std::string_view s, TLanguageId lang, int pos, int& start, int& len) {
    if (!InRange64(pos, 1, Length(s))) {
        start = len = -1;
        return {};
    }
    const TCharSet noExtra;
    const TCharSet& extra = lang < LangCount ? LangConsts[lang].ExtraWordSet : noExtra;
    const auto inText = [&s](int p) { return p >= 1 && p <= Length(s); };
    const auto isWordChar = [&](int p) { return inText(p) && IsWordInnerChar(ByteAt(s, p), lang); };

    int s0 = pos;
    if (IsLangWordChar(ByteAt(s, pos), lang)) --s0;
    while (isWordChar(s0))
        --s0;
    ++s0;
    // A word does not begin with an apostrophe, hyphen or slash.
    while (isWordChar(s0) && !IsLangLetterOrDigit(ByteAt(s, s0), lang))
        ++s0;

    int e = pos == s0 ? pos + 1 : pos;
    while (isWordChar(e))
        ++e;
    if (inText(e) && extra.Has(ByteAt(s, e))) ++e; // the abbreviation point
    // A point followed by a letter is not the end of an abbreviation.
    while (e >= pos && isWordChar(e))
        --e;

    start = s0;
    len = e - s0;
    return len > 0 ? std::string(s.substr(s0 - 1, len)) : std::string();
}

namespace {

const TCharSet SentenceEnds{'\n', '\r', '!', '.', ':', ';', '?', '|', 0x97, 0xA6};
const TCharSet EndsAndBlanks = SentenceEnds | TCharSet{' '};

// The last run of ends and blanks measured: bytes From..End - 1 are all in
// EndsAndBlanks and the byte at End is not (End is length + 1 at the end of
// the text). Every point of a run asks for the same end, so a run of n
// points is scanned once instead of n times.
struct TRunAfterPoint {
    int From = 0;
    int End = -1;

    // The first position at or after q that is not in EndsAndBlanks.
    int EndOfRun(std::string_view s, int q) {
        if (q >= From && q <= End) return End;
        // Going back (a sentence searched backwards), a scan that reaches the
        // run already measured stops there.
        const bool joins = q < From;
        const int len = Length(s);
        int p = q;
        while (p <= len && !(joins && p == From) && EndsAndBlanks.Has(ByteAt(s, p)))
            ++p;
        if (!(joins && p == From)) End = p;
        From = q;
        return End;
    }
};

// Whether the byte at pos (a sentence end) closes a sentence: anything but a
// point does; a point does when an upper-case letter follows the run of ends
// and blanks after it and it does not end "mr." or "st.".
bool EndsSentence(std::string_view s, TLanguageId lang, int pos, TRunAfterPoint& run) {
    if (ByteAt(s, pos) != '.') return true;
    const int next = run.EndOfRun(s, pos + 1);
    if (next > Length(s)) return false;
    if (lang >= LangCount || !LangConsts[lang].UpperSet.Has(ByteAt(s, next))) return false;
    return pos < 3 || !HasListItemAt(s, "mr.,st.", pos - 2, TCase::Ignore, TCharSet{','});
}

} // namespace

std::string SentenceAt(std::string_view s, TLanguageId lang, int& pos, int& endPos, bool searchBack) {
    const int len = Length(s);
    endPos = std::clamp(pos, 0, len); // outside the text the sentence is empty either way
    TRunAfterPoint run;
    if (searchBack && pos > 1) {
        for (;;) {
            --pos;
            FindCharInSet(s, pos, SentenceEnds, true);
            if (!InRange64(pos, 1, len) || pos <= 1 || EndsSentence(s, lang, pos, run)) break;
        }
        ++pos;
    }
    if (pos < 1) pos = 1;
    for (;;) {
        ++endPos;
        FindCharInSet(s, endPos, SentenceEnds, false);
        if (!InRange64(endPos, 1, len) || EndsSentence(s, lang, endPos, run)) break;
    }
    if (endPos > len) endPos = len;
    std::string sentence = Slice(s, pos, endPos);
    ++endPos;
    return sentence;
}

// ---------------------------------------------------------------------------
// Other small operations

namespace {

// A whole number of decimal digits; -1 when the item is not one. Values
// above 255 are all reported as 256 so that no length of digits overflows.
int ReadByteValue(std::string_view item) {
    std::string t = TrimBlanks(item);
    if (t.empty()) return -1;
    int value = 0;
    for (char c : t) {
        if (c < '0' || c > '9') return -1;
        value = std::min(value * 10 + (c - '0'), 256);
    }
    return value;
}

} // namespace

TCharSet ParseByteSet(std::string_view s) {
    const TCharSet separators{',', '-', '.', ';'};
    const TCharSet rangeMarks{'-', '.'};
    TCharSet result;
    const int len = Length(s);
    int pos = 1;
    SkipCharsInSet(s, pos, separators, false);
    while (pos <= len) {
        int itemEnd = pos;
        FindCharInSet(s, itemEnd, separators, false);
        const int first = ReadByteValue(s.substr(pos - 1, itemEnd - pos));
        pos = itemEnd;
        const bool isRange =
            pos <= len && (s[pos - 1] == '-' || (s[pos - 1] == '.' && pos < len && s[pos] == '.'));
        if (isRange) {
            SkipCharsInSet(s, pos, rangeMarks, false);
            int lastEnd = pos;
            FindCharInSet(s, lastEnd, separators, false);
            const int last = pos <= len ? ReadByteValue(s.substr(pos - 1, lastEnd - pos)) : -1;
            pos = lastEnd;
            if (first >= 0 && first <= 255 && last >= first && last <= 255)
                result.AddRange(static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(last));
        } else if (first >= 0 && first <= 255) {
            result.Add(static_cast<std::uint8_t>(first));
        }
        SkipCharsInSet(s, pos, separators, false);
    }
    return result;
}

int StepIndex(int i, bool enabled, bool backward) {
    if (!enabled) return i;
    return backward ? i - 1 : i + 1;
}

std::uint32_t MaskBitRange(std::uint32_t value, int fromBit, int toBit) {
    fromBit = std::max(fromBit, 0);
    toBit = std::min(toBit, 31);
    if (toBit < fromBit) return 0;
    const std::uint64_t upTo = (std::uint64_t{1} << (toBit + 1)) - 1;
    const std::uint64_t below = (std::uint64_t{1} << fromBit) - 1;
    return static_cast<std::uint32_t>(value & (upTo & ~below));
}

int RemoveDuplicateLines(std::vector<std::string>& list) {
    if (list.size() < 2) return 0;
    std::unordered_set<std::string_view> seen;
    std::vector<std::string> kept;
    kept.reserve(list.size());
    // The views point into list, which is only read until the swap below.
    for (const std::string& line : list)
        if (seen.insert(line).second) kept.push_back(line);
    const int removed = static_cast<int>(list.size() - kept.size());
    list.swap(kept);
    return removed;
}

// ---------------------------------------------------------------------------
// Trimming, removing and replacing by set

std::string TrimCharsLeft(std::string_view s, const TCharSet& set) {
    std::size_t i = 0;
    while (i < s.size() && set.Has(static_cast<std::uint8_t>(s[i])))
        ++i;
    return std::string(s.substr(i));
}

std::string TrimCharsRight(std::string_view s, const TCharSet& set) {
    std::size_t n = s.size();
    while (n > 0 && set.Has(static_cast<std::uint8_t>(s[n - 1])))
        --n;
    return std::string(s.substr(0, n));
}

std::string TrimChars(std::string_view s, const TCharSet& set) {
    std::size_t i = 0, n = s.size();
    while (i < n && set.Has(static_cast<std::uint8_t>(s[i])))
        ++i;
    while (n > i && set.Has(static_cast<std::uint8_t>(s[n - 1])))
        --n;
    return std::string(s.substr(i, n - i));
}

std::string RemoveCharsInSet(std::string_view s, const TCharSet& set) {
    std::string r;
    r.reserve(s.size());
    for (char c : s)
        if (!set.Has(static_cast<std::uint8_t>(c))) r.push_back(c);
    return r;
}

void RemoveCharsInSetVar(std::string& s, const TCharSet& set) {
    std::erase_if(s, [&set](char c) { return set.Has(static_cast<std::uint8_t>(c)); });
}

std::string ReplaceCharsInSet(std::string_view s, const TCharSet& set, std::string_view text) {
    std::string r;
    r.reserve(s.size());
    for (char c : s) {
        if (set.Has(static_cast<std::uint8_t>(c)))
            r.append(text);
        else
            r.push_back(c);
    }
    return r;
}

void ReplaceCharsInSetByChar(std::string& s, const TCharSet& set, char c) {
    for (char& x : s)
        if (set.Has(static_cast<std::uint8_t>(x))) x = c;
}

std::string_view TrailingDigitsStripped(std::string_view s) {
    std::size_t n = s.size();
    while (n > 1 && Digits.Has(static_cast<std::uint8_t>(s[n - 1])))
        --n;
    return s.substr(0, n);
}

std::string StripTrailingDigits(std::string_view s) {
    return std::string(TrailingDigitsStripped(s));
}

std::string CollapseBlanks(std::string_view s) {
    return TrimBlanks(ReplaceAllText(s, "  ", " "));
}

// ---------------------------------------------------------------------------
// Replacing texts

std::string ReplaceAllText(std::string_view s, std::string_view oldText, std::string_view newText) {
    if (oldText.empty() || oldText == newText) return std::string(s);
    std::string out;
    out.reserve(s.size());
    std::size_t i = 0; // next unread byte of s
    if (newText.find(oldText) != std::string_view::npos) {
        for (std::size_t j; (j = s.find(oldText, i)) != std::string_view::npos; i = j + oldText.size()) {
            out.append(s.substr(i, j - i));
            out.append(newText);
        }
        out.append(s.substr(i));
        return out;
    }
    // The search goes on at the start of the last replacement. newText cannot
    // hold oldText, so a match that starts inside it runs on into the unread
    // rest of s: only those starts need checking before searching s itself.
    // Each replacement is checked in O(|new| * |old|), so a run of any length
    // collapses in linear time.
    std::size_t tail = std::string::npos; // where the last replacement starts in out
    const auto matchesAcross = [&](std::size_t q) {
        const std::size_t fromOut = out.size() - q;
        if (fromOut >= oldText.size() || s.size() - i < oldText.size() - fromOut) return false;
        return std::string_view(out).substr(q) == oldText.substr(0, fromOut) &&
               s.substr(i, oldText.size() - fromOut) == oldText.substr(fromOut);
    };
    for (;;) {
        bool replaced = false;
        if (tail != std::string::npos) {
            for (std::size_t q = tail; q < out.size(); ++q) {
                if (!matchesAcross(q)) continue;
                i += oldText.size() - (out.size() - q);
                out.resize(q);
                out.append(newText);
                tail = q;
                replaced = true;
                break;
            }
        }
        if (replaced) continue;
        const std::size_t j = s.find(oldText, i);
        if (j == std::string_view::npos) break;
        out.append(s.substr(i, j - i));
        tail = out.size();
        out.append(newText);
        i = j + oldText.size();
    }
    out.append(s.substr(i));
    return out;
}

std::string RemoveSubstrings(std::string_view s, const std::vector<std::string>& values) {
    std::string r(s);
    for (const std::string& v : values)
        r = ReplaceAllText(r, v, "");
    return r;
}

void InsertAtPos(std::string& s, std::string_view text, int pos) {
    const std::size_t at =
        static_cast<std::size_t>(std::clamp<std::int64_t>(std::int64_t{pos} - 1, 0, Length(s)));
    s.insert(at, text);
}

void ReplaceAtPos(std::string& s, std::string_view text, int pos, int count) {
    const std::size_t at =
        static_cast<std::size_t>(std::clamp<std::int64_t>(std::int64_t{pos} - 1, 0, Length(s)));
    s.insert(at, text);
    if (count > 0) s.erase(at + text.size(), static_cast<std::size_t>(count));
}

void ReplaceAtPosWide(std::u16string& s, std::u16string_view text, int pos, int count) {
    const std::int64_t len = static_cast<std::int64_t>(s.size());
    const std::size_t at = static_cast<std::size_t>(std::clamp<std::int64_t>(std::int64_t{pos} - 1, 0, len));
    s.insert(at, text);
    if (count > 0) s.erase(at + text.size(), static_cast<std::size_t>(count));
}

// ---------------------------------------------------------------------------
// Cutting

namespace {

// Removes each match that find() reports together with the rest of its word
// up to the next blank; find(r, from) gives the next match at or after from.
template <typename Find> std::string CutWordsAt(std::string_view s, std::size_t matchLength, Find find) {
    std::string r(s);
    std::size_t from = 0;
    for (std::size_t at; (at = find(r, from)) != std::string::npos; from = at) {
        std::size_t blank = r.find(' ', at + matchLength);
        if (blank == std::string::npos) blank = r.size();
        r.erase(at, blank - at);
    }
    return r;
}

} // namespace

std::string CutAtText(std::string_view s, std::string_view text, bool wholeWord) {
    if (text.empty()) return std::string(s);
    if (!wholeWord) return std::string(s.substr(0, s.find(text)));
    return CutWordsAt(s, text.size(),
                      [text](const std::string& r, std::size_t from) { return r.find(text, from); });
}

std::string CutAtCharInSet(std::string_view s, const TCharSet& set, bool wholeWord) {
    const auto find = [&set](std::string_view r, std::size_t from) -> std::size_t {
        for (std::size_t k = from; k < r.size(); ++k)
            if (set.Has(static_cast<std::uint8_t>(r[k]))) return k;
        return std::string::npos;
    };
    if (!wholeWord) return std::string(s.substr(0, find(s, 0)));
    return CutWordsAt(s, 1, find);
}

// ---------------------------------------------------------------------------
// Brackets

char BracketPartner(char c) {
    switch (c) {
    case '(':
        return ')';
    case '<':
        return '>';
    case '[':
        return ']';
    case '{':
        return '}';
    default:
        return ' ';
    }
}

void RemoveBracketed(std::string& s, const TCharSet& openSet) {
    std::string r;
    r.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const char open = s[i];
        const char close = BracketPartner(open);
        if (!openSet.Has(static_cast<std::uint8_t>(open)) || close == ' ') {
            r.push_back(s[i++]);
            continue;
        }
        int depth = 1;
        for (++i; i < s.size() && depth > 0; ++i) {
            if (s[i] == open)
                ++depth;
            else if (s[i] == close)
                --depth;
        }
    }
    s.swap(r);
}

std::string RemoveBracketPairs(std::string_view s, const TCharSet& kinds, const TCharSet& stops,
                               bool cutAtStop) {
    std::string r(s);
    for (char open : {'(', '[', '{', '<'}) {
        if (!kinds.Has(static_cast<std::uint8_t>(open))) continue;
        r = RemoveBracketPart(r, TCharSet{static_cast<std::uint8_t>(open)},
                              TCharSet{static_cast<std::uint8_t>(BracketPartner(open))}, stops, cutAtStop);
    }
    return r;
}

std::string RemoveBracketPart(std::string_view s, const TCharSet& open, const TCharSet& close,
                              const TCharSet& stops, bool cutAtStop) {
    std::string r(s);
    const TCharSet ends = close | stops;
    int p = 1;
    while (FindCharInSet(r, p, open, false)) {
        int q = p + 1;
        // With no closing or stop byte after this opening byte there is none
        // after any later one either: every remaining opening byte stays.
        if (!FindCharInSet(r, q, ends, false)) break;
        if (close.Has(ByteAt(r, q))) {
            r.erase(p - 1, q - p + 1);
        } else if (cutAtStop) {
            r.erase(p - 1, q - p);
        } else {
            p = q;
        }
    }
    return r;
}

// ---------------------------------------------------------------------------
// Searching

namespace {

bool SameByte(char a, char b, TCase textCase) {
    return a == b || (textCase == TCase::Ignore &&
                      PlLowerChar(static_cast<std::uint8_t>(a)) == PlLowerChar(static_cast<std::uint8_t>(b)));
}

} // namespace

bool TextAtPos(std::string_view sub, std::string_view s, int pos, TCase textCase) {
    if (sub.empty()) return true;
    const std::size_t from = static_cast<std::size_t>(std::max(pos, 1) - 1);
    if (from > s.size() || s.size() - from < sub.size()) return false;
    for (std::size_t k = 0; k < sub.size(); ++k)
        if (!SameByte(sub[k], s[from + k], textCase)) return false;
    return true;
}

bool ContainsSubText(std::string_view sub, std::string_view s, TCase textCase) {
    if (sub.empty()) return false;
    if (textCase == TCase::Exact) return s.find(sub) != std::string_view::npos;
    return ContainsSubText(PlLowerCase(sub), PlLowerCase(s), TCase::Exact);
}

bool ContainsAnyOf(std::string_view s, const std::vector<std::string>& values, TCase textCase) {
    const bool exact = textCase == TCase::Exact;
    const std::string lowered = exact ? std::string() : PlLowerCase(s);
    for (const std::string& v : values) {
        if (exact ? ContainsSubText(v, s, TCase::Exact)
                  : ContainsSubText(PlLowerCase(v), lowered, TCase::Exact))
            return true;
    }
    return false;
}

int ListItemLengthAt(std::string_view s, std::string_view list, int pos, TCase textCase,
                     const TCharSet& delims) {
    int from = 1;
    while (SkipCharsInSet(list, from, delims, false)) {
        int to = from;
        FindCharInSet(list, to, delims, false);
        const std::string_view item = list.substr(from - 1, to - from);
        if (TextAtPos(item, s, pos, textCase)) return static_cast<int>(item.size());
        from = to;
    }
    return 0;
}

bool HasListItemAt(std::string_view s, std::string_view list, int pos, TCase textCase,
                   const TCharSet& delims) {
    return ListItemLengthAt(s, list, pos, textCase, delims) > 0;
}

bool ContainsCharInSet(std::string_view s, const TCharSet& set) {
    for (char c : s)
        if (set.Has(static_cast<std::uint8_t>(c))) return true;
    return false;
}

// ---------------------------------------------------------------------------
// Wildcards

namespace {

char FoldAsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// 0x01 in each byte of x that is zero, 0x00 in the others (no carries cross
// bytes).
std::uint64_t ZeroBytes(std::uint64_t x) {
    constexpr std::uint64_t low7 = 0x7F7F7F7F7F7F7F7FULL;
    const std::uint64_t y = ~(((x & low7) + low7) | x | low7);
    return y >> 7;
}

// One row of the match table for a mask byte that takes exactly one text
// byte: cur[i] = next[i + 1] where text[i] is one of the two accepted bytes.
// Eight bytes at a time: the rows are 0/1 bytes.
void StepOneByte(std::uint8_t* cur, const std::uint8_t* next, std::string_view text, char accept,
                 char acceptAlso) {
    constexpr std::uint64_t ones = 0x0101010101010101ULL;
    const std::uint64_t a = ones * static_cast<std::uint8_t>(accept);
    const std::uint64_t b = ones * static_cast<std::uint8_t>(acceptAlso);
    const std::size_t n = text.size();
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t t, nx;
        std::memcpy(&t, text.data() + i, 8);
        std::memcpy(&nx, next + i + 1, 8);
        const std::uint64_t r = nx & (ZeroBytes(t ^ a) | ZeroBytes(t ^ b));
        std::memcpy(cur + i, &r, 8);
    }
    for (; i < n; ++i)
        cur[i] = next[i + 1] & static_cast<std::uint8_t>((text[i] == accept) | (text[i] == acceptAlso));
}

// One past the last non-zero byte of row[0..count), 0 when all are zero.
std::size_t EndOfLastOne(const std::uint8_t* row, std::size_t count) {
    while (count >= 8) {
        std::uint64_t w;
        std::memcpy(&w, row + count - 8, 8);
        if (w) break;
        count -= 8;
    }
    while (count > 0 && !row[count - 1])
        --count;
    return count;
}

} // namespace

// Dynamic programming over the mask from its end: row[i] tells whether the
// rest of the mask from the current mask byte matches the text from byte i
// (0-based; i == n is the empty rest). With the text empty the matcher's loop
// never runs, so an empty rest of text matches only an empty rest of mask or
// a rest that is exactly one anyRun; with text left, anyRun may stop before
// any rest of the text, the empty one included. So the rows only differ from
// those of an ordinary glob at i == n, and a run of anyRun bytes gives the
// same row as a single one everywhere else. Time O(text * mask), memory
// O(text), no recursion.
bool MatchWildcard(std::string_view text, std::string_view mask, TCase textCase, char anyRun, char anyOne) {
    const std::size_t n = text.size();
    const std::size_t k = mask.size();
    const bool exact = textCase == TCase::Exact;
    const auto maskAt = [&](std::size_t j) { return exact ? mask[j] : FoldAsciiUpper(mask[j]); };

    constexpr std::size_t SmallText = 255;
    std::array<std::uint8_t, 2 * (SmallText + 1)> small{};
    std::vector<std::uint8_t> big;
    std::uint8_t* next = small.data();
    if (n > SmallText) {
        big.assign(2 * (n + 1), 0);
        next = big.data();
    }
    std::uint8_t* cur = next + n + 1;
    // Rest of the mask empty: only the empty rest of text.
    std::fill(next, next + n, std::uint8_t{0});
    next[n] = 1;
    for (std::size_t j = k; j-- > 0;) {
        const char m = maskAt(j);
        const std::uint8_t atEnd = j + 1 == k && m == anyRun;
        if (m == anyOne) {
            std::copy(next + 1, next + n + 1, cur);
            cur[n] = atEnd;
            std::swap(cur, next);
        } else if (m == anyRun) {
            if (j + 1 < k && maskAt(j + 1) == anyRun) {
                next[n] = 0; // the rows agree below n
                continue;
            }
            // Suffix OR: every start at or before the last match matches.
            const std::size_t last = EndOfLastOne(next, n + 1);
            if (last == 0) return false;
            std::fill(next, next + last, std::uint8_t{1});
            next[n] = atEnd;
        } else {
            const char alt = !exact && m >= 'A' && m <= 'Z' ? static_cast<char>(m - 'A' + 'a') : m;
            StepOneByte(cur, next, text, m, alt);
            cur[n] = 0;
            std::swap(cur, next);
        }
    }
    return next[0] != 0;
}
