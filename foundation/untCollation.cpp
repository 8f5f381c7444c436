#include "foundation/untCollation.h"

#include <algorithm>

#include "foundation/untCollationTables.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLanguages.h"

namespace {

constexpr std::uint8_t SoftHyphenByte = 0xAD;
constexpr std::uint8_t SharpS = 0xDF;  // ß
constexpr std::uint8_t OeUpper = 0x8C;  // Œ
constexpr std::uint8_t OeLower = 0x9C;  // œ

inline std::uint8_t Byte(char c) { return static_cast<std::uint8_t>(c); }

// A word under comparison: the caller's text until a step has to change it,
// then a per-thread buffer that keeps its capacity from call to call, so the
// common path never allocates.
class TWorkWord {
  public:
    TWorkWord(std::string_view original, std::string& buffer) : view_(original), buffer_(buffer) {}

    std::string_view View() const { return owned_ ? std::string_view(buffer_) : view_; }
    std::size_t Size() const { return View().size(); }
    std::uint8_t At(std::size_t i) const { return Byte(View()[i]); }

    // The buffer holding the word, for a step that edits it in place.
    std::string& Edit() {
        if (!owned_) {
            buffer_.assign(view_);
            owned_ = true;
        }
        return buffer_;
    }
    // s never points into the buffer.
    void Set(std::string_view s) {
        buffer_.assign(s);
        owned_ = true;
    }

  private:
    std::string_view view_;
    std::string& buffer_;
    bool owned_ = false;
};

struct TThreadBuffers {
    std::string U, V, Scratch;
    std::string RelaxedA, RelaxedB;  // the words as the relaxed shortcut reads them
};

TThreadBuffers& Buffers() {
    thread_local TThreadBuffers buffers;
    return buffers;
}

bool Contains(std::string_view s, std::uint8_t b) { return s.find(static_cast<char>(b)) != std::string_view::npos; }

// --- Byte classes used by the early steps. ---

struct TByteClasses {
    // Step 4: the quote-like bytes and what they become (0: unchanged).
    std::uint8_t Quote[256] = {};
    // Russian: stressed vowels and ё, the bytes the stress folding may change.
    bool StressByte[256] = {};
    bool YoByte[256] = {};
    TByteClasses() {
        for (std::uint8_t b : {0x60, 0x91, 0x92, 0xB4}) Quote[b] = '\'';  // ` ‘ ’ ´
        for (std::uint8_t b : {0x84, 0x93, 0x94}) Quote[b] = '"';          // „ “ ”
        for (const TRuStressPair& p : RuStressPairs) StressByte[p.Stressed] = true;
        YoByte[RuYoUpper] = YoByte[RuYoLower] = true;
    }
};

const TByteClasses& Classes() {
    static const TByteClasses classes;
    return classes;
}

bool NeedsStressFold(std::string_view s, bool foldYo) {
    const TByteClasses& c = Classes();
    for (char ch : s)
        if (c.StressByte[Byte(ch)] || (foldYo && c.YoByte[Byte(ch)])) return true;
    return false;
}

void FoldStress(TWorkWord& w, bool foldYo) {
    if (NeedsStressFold(w.View(), foldYo)) w.Set(FoldDiacritics(w.View(), LangRussian, foldYo, false, false));
}

// Steps 2 and 4: soft hyphens out, quote-like signs to ' and ".
void NormaliseSigns(TWorkWord& w, bool dropSoftHyphens) {
    const TByteClasses& c = Classes();
    std::string_view s = w.View();
    bool change = false;
    for (char ch : s)
        if (c.Quote[Byte(ch)] || (dropSoftHyphens && Byte(ch) == SoftHyphenByte)) {
            change = true;
            break;
        }
    if (!change) return;
    std::string& e = w.Edit();
    if (dropSoftHyphens) e.erase(std::remove(e.begin(), e.end(), static_cast<char>(SoftHyphenByte)), e.end());
    for (char& ch : e)
        if (c.Quote[Byte(ch)]) ch = static_cast<char>(c.Quote[Byte(ch)]);
}

// Turkish: í and Í stand for ı and İ; "G^" and "g^" spell Ğ and ğ.
void TurkishForm(TWorkWord& w) {
    std::string_view s = w.View();
    if (!Contains(s, 0xED) && !Contains(s, 0xCD) && !Contains(s, '^')) return;
    std::string& e = w.Edit();
    for (char& ch : e) {
        if (Byte(ch) == 0xED) ch = static_cast<char>(0xFD);
        else if (Byte(ch) == 0xCD) ch = static_cast<char>(0xDD);
    }
    std::size_t out = 0;
    for (std::size_t i = 0; i < e.size(); ++i) {
        if ((e[i] == 'G' || e[i] == 'g') && i + 1 < e.size() && e[i + 1] == '^') {
            e[out++] = static_cast<char>(e[i] == 'G' ? TurkishInternalGUpper : TurkishInternalGLower);
            ++i;
        } else {
            e[out++] = e[i];
        }
    }
    e.resize(out);
}

// French: a leading apostrophe before h does not count, and œ is written out.
void FrenchForm(TWorkWord& w, std::string& scratch) {
    std::string_view s = w.View();
    if (s.size() >= 2 && s[0] == '\'' && PlUpperChar(Byte(s[1])) == 'H') w.Edit().erase(0, 1);
    s = w.View();
    if (!Contains(s, OeUpper) && !Contains(s, OeLower)) return;
    scratch.clear();
    for (char ch : s) {
        if (Byte(ch) == OeUpper) scratch += "Oe";
        else if (Byte(ch) == OeLower) scratch += "oe";
        else scratch += ch;
    }
    w.Set(scratch);
}

// Replaces every "find" by "repl" (never longer than find), left to right.
void ReplaceAllInPlace(std::string& s, std::string_view find, std::string_view repl) {
    std::size_t pos = s.find(find);
    while (pos != std::string::npos) {
        s.replace(pos, find.size(), repl);
        pos = s.find(find, pos + repl.size());
    }
}

// Spanish "ch" and "ll", Czech "ch": one byte standing for the letter.
void DigraphPlaceholders(TWorkWord& w, TAlphabetId alphabet) {
    std::string_view s = w.View();
    const bool spanish = alphabet == AlphabetSpanish;
    bool found = false;
    for (std::size_t i = 0; i + 1 < s.size() && !found; ++i) {
        std::uint8_t c0 = PlLowerChar(Byte(s[i]));
        found = (c0 == 'c' && (s[i + 1] == 'h' || s[i + 1] == 'H')) ||
                (spanish && c0 == 'l' && (s[i + 1] == 'l' || s[i + 1] == 'L'));
    }
    if (!found) return;
    std::string& e = w.Edit();
    const char chLower = static_cast<char>(spanish ? SpanishChLower : CzechChLower);
    const char chUpper = static_cast<char>(spanish ? SpanishChUpper : CzechChUpper);
    ReplaceAllInPlace(e, "ch", std::string_view(&chLower, 1));
    ReplaceAllInPlace(e, "Ch", std::string_view(&chUpper, 1));
    ReplaceAllInPlace(e, "CH", std::string_view(&chUpper, 1));
    if (spanish) {
        const char llLower = static_cast<char>(SpanishLlLower), llUpper = static_cast<char>(SpanishLlUpper);
        ReplaceAllInPlace(e, "ll", std::string_view(&llLower, 1));
        ReplaceAllInPlace(e, "Ll", std::string_view(&llUpper, 1));
        ReplaceAllInPlace(e, "LL", std::string_view(&llUpper, 1));
    }
}

void FoldWith(TWorkWord& w, const TAccentMap& map) {
    std::string_view s = w.View();
    bool change = false;
    for (char ch : s)
        if (map.Base[Byte(ch)] != Byte(ch)) {
            change = true;
            break;
        }
    if (!change) return;
    for (char& ch : w.Edit()) ch = static_cast<char>(map.Base[Byte(ch)]);
}

// English and French look-ups: where the first word has a capital or a
// non-letter, an accent of the second word does not count.
void DropAccentsUnderCapitals(std::string_view u, TWorkWord& v) {
    const TAccentMap& fold = AccentFoldTable(AlphabetFrench);
    std::string_view s = v.View();
    for (std::size_t p = 0; p < s.size() && p < u.size(); ++p) {
        std::uint8_t c = Byte(v.View()[p]);
        if (fold.Base[c] != c && IsUpperChar(Byte(u[p]))) v.Edit()[p] = static_cast<char>(fold.Base[c]);
    }
}

bool IsUmlaut(std::uint8_t c) {
    return c == 0xC4 || c == 0xD6 || c == 0xDC || c == 0xE4 || c == 0xF6 || c == 0xFC;  // Ä Ö Ü ä ö ü
}

char UmlautBase(std::uint8_t c) {
    switch (c) {
    case 0xC4: return 'A';
    case 0xD6: return 'O';
    case 0xDC: return 'U';
    case 0xE4: return 'a';
    case 0xF6: return 'o';
    default: return 'u';
    }
}

// German spelling without ß (and, with umlauts, without Ä Ö Ü): capitals
// around the letter give "SS" and "AE", otherwise "ss" and "Ae"/"ae".
void GermanSpelling(TWorkWord& w, bool umlauts, std::string& scratch) {
    std::string_view s = w.View();
    bool change = false;
    for (char ch : s)
        if (Byte(ch) == SharpS || (umlauts && IsUmlaut(Byte(ch)))) {
            change = true;
            break;
        }
    if (!change) return;
    const TCharSet& upper = LangConsts[LangGerman].UpperSet;
    scratch.clear();
    for (std::size_t i = 0; i < s.size(); ++i) {
        const std::uint8_t c = Byte(s[i]);
        const bool capitalsAround = (i + 1 < s.size() && upper.Has(Byte(s[i + 1]))) ||
                                    (i >= 2 && upper.Has(Byte(s[i - 1])) && s[i - 2] != ' ');
        if (c == SharpS) {
            scratch += capitalsAround ? "SS" : "ss";
        } else if (umlauts && IsUmlaut(c)) {
            scratch += UmlautBase(c);
            scratch += IsUpperChar(c) && capitalsAround ? 'E' : 'e';
        } else {
            scratch += s[i];
        }
    }
    w.Set(scratch);
}

bool HasUpperLetter(std::string_view s) {
    for (char ch : s)
        if (PlLowerChar(Byte(ch)) != Byte(ch)) return true;
    return false;
}

bool EqualsLowered(std::string_view lowered, std::string_view other) {
    if (lowered.size() != other.size()) return false;
    for (std::size_t i = 0; i < other.size(); ++i)
        if (Byte(lowered[i]) != PlLowerChar(Byte(other[i]))) return false;
    return true;
}

// Russian look-up: the first word against the second without its stress and with ё as е.
bool EqualsUnstressed(std::string_view u, std::string_view v) {
    if (!NeedsStressFold(v, true)) return u == v;
    return u == FoldDiacritics(v, LangRussian, true, false, false);
}

// German: each ß of one word facing no ß in the other becomes "ss"; answers the
// 1-based position of the first such ß (0: none).
std::size_t SharpSAgainst(std::string_view word, std::string_view other, std::string& out) {
    out.clear();
    std::size_t first = 0;
    for (std::size_t k = 0; k < word.size(); ++k) {
        if (Byte(word[k]) == SharpS && !(k < other.size() && Byte(other[k]) == SharpS)) {
            if (first == 0) first = k + 1;
            out += "ss";
        } else {
            out += word[k];
        }
    }
    return first;
}

inline int Sign(bool before) { return before ? -1 : 1; }

// The shortcut of the common case. Two words that first differ in two plain
// letters of different rank are decided there: the early steps rewrite the
// common part of both words alike and leave the two letters alone, and the main
// pass reaches them with nothing skipped. A plain letter takes part in the
// comparison, has a rank and no accent of the tie tables, and is no byte that
// the early steps change or that starts a rewritten spelling. Likewise a word
// that is the other word followed by a plain letter sorts first: the main pass
// runs out of the shorter word with nothing skipped and counts letters.
//
// Spanish ("ch", "ll") and Czech ("ch") compare the letter that begins where
// the words part, read as the rewrite reads it: a digraph when its two bytes
// stand there, else the single letter; when the words part inside a digraph
// the letter begins one byte earlier. The cases where the rewrite's order of
// replacements could read a run of l differently (three in a row), and soft
// hyphens that the early steps drop (they can join two bytes into a digraph),
// take the full path. The rewrites of the other alphabets that look at a
// neighbour are kept off the shortcut: a word may not begin with an apostrophe
// (French, "'h"), and the German spelling options take the full path.
constexpr CompareFlags ShortcutBlockingFlags =
    CmpFirstLetterCase | CmpIgnoreCase | CmpCapitalsWithoutAccents | CmpIgnoreAccents | CmpFoldStressAlways;

enum TDigraphKind : std::uint8_t { NoDigraphs, DigraphCh, DigraphChLl };

// The letters of the digraphs and the bytes that stand for them.
bool IsDigraphByte(std::uint8_t c) {
    switch (c) {
    case 'c': case 'C': case 'h': case 'H': case 'l': case 'L':
    case SpanishChLower: case SpanishChUpper: case SpanishLlLower: case SpanishLlUpper:
    case CzechChLower: case CzechChUpper:
        return true;
    default:
        return false;
    }
}

struct TShortcut {
    bool Allowed[AlphabetCount] = {};
    TDigraphKind Digraphs[AlphabetCount] = {};
    std::uint8_t Rank[AlphabetCount][256] = {};  // 0: not a plain letter
    std::uint8_t ChRank[AlphabetCount] = {};     // rank of the "ch" letter; 0: take the full path
    std::uint8_t LlRank[AlphabetCount] = {};     // rank of the "ll" letter; 0: take the full path
    // The options that only rewrite letters before the main pass (accents
    // folded, the first letter lowered) may be applied to the words up front.
    bool Relaxable[AlphabetCount] = {};
    TShortcut() {
        for (TAlphabetId a : {AlphabetEnglish, AlphabetFrench, AlphabetGerman, AlphabetPolish, AlphabetSwedish,
                              AlphabetSpanish, AlphabetItalian, AlphabetItalian2, AlphabetEnglish2, AlphabetPolish2,
                              AlphabetPortuguese, AlphabetCzech, AlphabetDanish}) {
            Allowed[a] = true;
            TCharSet notPlain{SoftHyphenByte, '-'};
            if (a == AlphabetFrench) notPlain.Add(OeUpper).Add(OeLower);
            if (a == AlphabetGerman) notPlain.Add(SharpS);
            const TCollationAlphabet& table = CollationAlphabet(a);
            const TAccentMap& tie = AccentTieTable(a);
            const auto plain = [&](std::uint8_t c) {
                return table.LetterSet.Has(PlUpperChar(c)) && tie.Index[c] == 0 && Classes().Quote[c] == 0 &&
                       !notPlain.Has(c);
            };
            // An accented letter (of the tie table) that differs from the other
            // word's letter by more than its accent is ranked by its base letter;
            // by its accent alone it is a difference the tie-breaks settle.
            const auto accented = [&](std::uint8_t c) {
                return tie.Present && tie.Index[c] != 0 && table.LetterSet.Has(PlUpperChar(c)) &&
                       Classes().Quote[c] == 0 && !notPlain.Has(c) && plain(tie.Base[c]);
            };
            for (int c = 0; c < 256; ++c) {
                const auto b = static_cast<std::uint8_t>(c);
                Rank[a][c] = plain(b) ? table.Rank[PlUpperChar(b)] : accented(b) ? table.Rank[PlUpperChar(tie.Base[b])] : 0;
            }
            // The rank of a placeholder byte pair as the main pass reads it.
            const auto placeholderRank = [&](std::uint8_t lower, std::uint8_t upper) -> std::uint8_t {
                return plain(lower) && plain(upper) && PlUpperChar(lower) == upper ? table.Rank[upper] : 0;
            };
            if (a == AlphabetSpanish) {
                Digraphs[a] = DigraphChLl;
                ChRank[a] = placeholderRank(SpanishChLower, SpanishChUpper);
                LlRank[a] = placeholderRank(SpanishLlLower, SpanishLlUpper);
            } else if (a == AlphabetCzech) {
                Digraphs[a] = DigraphCh;
                ChRank[a] = placeholderRank(CzechChLower, CzechChUpper);
            }
            // Folding first must not make or break a digraph, a sign or a
            // placeholder byte that the steps before the fold read.
            const TAccentMap& fold = AccentFoldTable(a);
            bool foldSafe = true;
            for (int c = 0; c < 256 && fold.Present; ++c) {
                const auto from = static_cast<std::uint8_t>(c), to = fold.Base[c];
                if (from == to) continue;
                const bool touched = Classes().Quote[from] || Classes().Quote[to] || from == SoftHyphenByte ||
                                     to == SoftHyphenByte || from == OeUpper || from == OeLower || to == OeUpper ||
                                     to == OeLower;
                const bool digraphByte = IsDigraphByte(from) || IsDigraphByte(to);
                if (touched || (Digraphs[a] != NoDigraphs && digraphByte)) foldSafe = false;
            }
            Relaxable[a] = a != AlphabetFrench && a != AlphabetGerman && foldSafe;
        }
    }
};

bool IsApostropheLike(std::uint8_t c) { return c == '\'' || Classes().Quote[c] == '\''; }

const TShortcut& Shortcut() {
    static const TShortcut shortcut;
    return shortcut;
}

inline bool IsC(std::uint8_t c) { return c == 'c' || c == 'C'; }
inline bool IsL(std::uint8_t c) { return c == 'l' || c == 'L'; }

// Whether the two bytes are one of the digraphs the rewrite replaces: "ch",
// "Ch", "CH", and with ll also "ll", "Ll", "LL" (never "cH" or "lL").
inline bool IsChPair(std::uint8_t c, std::uint8_t d) { return (c == 'c' && d == 'h') || (c == 'C' && (d == 'h' || d == 'H')); }
inline bool IsLlPair(std::uint8_t c, std::uint8_t d) { return (c == 'l' && d == 'l') || (c == 'L' && (d == 'l' || d == 'L')); }

// The rank of the letter that begins at s[i] (i < size), a digraph read as one
// letter; 0 when the shortcut cannot tell.
std::uint8_t LetterRankAt(const TShortcut& shortcut, TAlphabetId alphabet, std::string_view s, std::size_t i) {
    const std::uint8_t c = Byte(s[i]);
    if (i + 1 < s.size()) {
        const std::uint8_t d = Byte(s[i + 1]);
        if (IsChPair(c, d)) return shortcut.ChRank[alphabet];
        if (shortcut.Digraphs[alphabet] == DigraphChLl && IsLlPair(c, d))
            return i + 2 < s.size() && IsL(Byte(s[i + 2])) ? 0 : shortcut.LlRank[alphabet];
    }
    return shortcut.Rank[alphabet][c];
}

// The place of the first soft hyphen of s, npos when it has none.
inline std::size_t FirstSoftHyphen(std::string_view s) {
    return s.find(static_cast<char>(SoftHyphenByte));
}

// What the shortcut makes of the place where two words first differ.
enum TShortcutStep { Undecided, Decided, CaseOnly };

// Two words that first differ at p in an alphabet with digraphs (soft
// hyphens that the comparison drops are ruled out by the caller up to p + 2).
TShortcutStep DigraphStep(const TShortcut& shortcut, std::string_view a, std::string_view b, std::size_t p,
                          TAlphabetId alphabet, int& result) {
    const bool withLl = shortcut.Digraphs[alphabet] == DigraphChLl;
    const std::size_t common = std::min(a.size(), b.size());
    if (p > 0) {
        // a[p - 1] is the same letter in both words: a case difference in
        // front of p never involves a digraph letter.
        const std::uint8_t q = Byte(a[p - 1]);
        if (withLl && IsL(q) && p > 1 && IsL(Byte(a[p - 2]))) return Undecided;  // a run of l
        if (IsC(q) || (withLl && IsL(q))) {
            // The words may part inside a digraph that begins at p - 1.
            const bool pairA = p < a.size() && (IsChPair(q, Byte(a[p])) || (withLl && IsLlPair(q, Byte(a[p]))));
            const bool pairB = p < b.size() && (IsChPair(q, Byte(b[p])) || (withLl && IsLlPair(q, Byte(b[p]))));
            if (pairA || pairB) {
                if (p == common) return Undecided;
                const std::uint8_t ru = LetterRankAt(shortcut, alphabet, a, p - 1);
                const std::uint8_t rv = LetterRankAt(shortcut, alphabet, b, p - 1);
                if (!(ru && rv && ru != rv)) return Undecided;
                result = Sign(ru < rv);
                return Decided;
            }
        }
    }
    if (p == common) {
        // One word is the other followed by more: the shorter sorts first when
        // a letter follows.
        const std::string_view longer = a.size() > b.size() ? a : b;
        if (LetterRankAt(shortcut, alphabet, longer, p) == 0) return Undecided;
        result = Sign(a.size() < b.size());
        return Decided;
    }
    const std::uint8_t x = Byte(a[p]), y = Byte(b[p]);
    const std::uint8_t ru = LetterRankAt(shortcut, alphabet, a, p), rv = LetterRankAt(shortcut, alphabet, b, p);
    if (!ru || !rv) return Undecided;
    if (ru != rv) {
        result = Sign(ru < rv);
        return Decided;
    }
    // The same letter in another case; a letter of a digraph could change how
    // the words are read on.
    const auto digraphLetter = [withLl](std::uint8_t c) {
        return IsC(c) || c == 'h' || c == 'H' || (withLl && IsL(c));
    };
    return digraphLetter(x) || digraphLetter(y) ? Undecided : CaseOnly;
}

inline TShortcutStep PlainStep(const TShortcut& shortcut, std::string_view a, std::string_view b, std::size_t p,
                               TAlphabetId alphabet, CompareFlags flags, int& result) {
    if (p == std::min(a.size(), b.size())) {
        const std::string_view longer = a.size() > b.size() ? a : b;
        if (shortcut.Rank[alphabet][Byte(longer[p])] == 0) return Undecided;
        // A shorter word of soft hyphens only would become empty.
        if ((flags & CmpIgnoreSoftHyphens) && Byte(longer[p - 1]) == SoftHyphenByte) return Undecided;
        result = Sign(a.size() < b.size());
        return Decided;
    }
    const std::uint8_t ru = shortcut.Rank[alphabet][Byte(a[p])], rv = shortcut.Rank[alphabet][Byte(b[p])];
    if (!ru || !rv) return Undecided;
    if (ru == rv) return CaseOnly;
    result = Sign(ru < rv);
    return Decided;
}

// Decides the comparison when it can: true with the result in result. Where
// the words first differ only in the case of a plain letter, the main pass
// notes the case and goes on in step, so the shortcut goes on too; the case
// counts only in the tie-breaks, which the shortcut never reaches.
bool ShortcutCompare(std::string_view a, std::string_view b, TAlphabetId alphabet, CompareFlags flags, int& result) {
    const std::size_t common = std::min(a.size(), b.size());
    std::size_t p = 0;
    while (p < common && a[p] == b[p]) ++p;
    if (p == common && a.size() == b.size()) {
        result = 0;  // the same bytes: every step treats both alike
        return true;
    }
    // An empty word sorts last, and a word may become empty by losing its soft hyphens.
    if (common == 0) return false;
    if (flags & ShortcutBlockingFlags) return false;
    const TShortcut& shortcut = Shortcut();
    if (!shortcut.Allowed[alphabet]) return false;
    if (alphabet == AlphabetGerman && (flags & (CmpSharpS | CmpUmlauts))) return false;
    if (alphabet == AlphabetFrench && (IsApostropheLike(Byte(a[0])) || IsApostropheLike(Byte(b[0])))) return false;
    const bool digraphs = shortcut.Digraphs[alphabet] != NoDigraphs;
    // A soft hyphen that the comparison drops joins its neighbours, which
    // may make a digraph; the letters up to two bytes after p must not have one.
    // Where the first soft hyphen of each word stands is found once: the
    // places checked only grow.
    const bool watchSoftHyphens = digraphs && (flags & CmpIgnoreSoftHyphens);
    const std::size_t softA = watchSoftHyphens ? FirstSoftHyphen(a) : std::string_view::npos;
    const std::size_t softB = watchSoftHyphens ? FirstSoftHyphen(b) : std::string_view::npos;
    for (;;) {
        if (softA < p + 3 || softB < p + 3) return false;
        const TShortcutStep step =
            digraphs ? DigraphStep(shortcut, a, b, p, alphabet, result)
                     : PlainStep(shortcut, a, b, p, alphabet, flags, result);
        if (step != CaseOnly) return step == Decided;
        ++p;
        while (p < common && a[p] == b[p]) ++p;
        if (p == common && a.size() == b.size()) return false;  // only the case differs: the tie-breaks decide
    }
}

// The words with the letters folded as CmpIgnoreAccents and the first letter
// lowered as CmpFirstLetterCase would have them in the main pass, and the
// shortcut asked about those without the options. Doing it up front gives the
// same words: the fold never touches a byte the earlier steps read (see
// Relaxable), and the first letter is lowered only where no digraph begins
// and no sign that goes away comes first.
bool RelaxedShortcut(std::string_view a, std::string_view b, TAlphabetId alphabet, CompareFlags flags, int& result) {
    const TShortcut& shortcut = Shortcut();
    if (!shortcut.Allowed[alphabet] || !shortcut.Relaxable[alphabet] || a.empty() || b.empty()) return false;
    // Capitals without accents and the German spellings act in other alphabets only.
    if (alphabet != AlphabetEnglish) flags &= static_cast<CompareFlags>(~CmpCapitalsWithoutAccents);
    flags &= static_cast<CompareFlags>(~(CmpSharpS | CmpUmlauts));
    if (flags & (CmpCapitalsWithoutAccents | CmpFoldStressAlways)) return false;
    TThreadBuffers& buffers = Buffers();
    std::string_view x = a, y = b;
    if (flags & CmpIgnoreAccents) {
        const TAccentMap& fold = AccentFoldTable(alphabet);
        const auto folded = [&fold](std::string_view& w, std::string& buffer) {
            std::size_t i = 0;
            while (i < w.size() && fold.Base[Byte(w[i])] == Byte(w[i])) ++i;
            if (i == w.size()) return;
            buffer.assign(w);
            for (; i < buffer.size(); ++i) buffer[i] = static_cast<char>(fold.Base[Byte(buffer[i])]);
            w = buffer;
        };
        if (fold.Present) {
            folded(x, buffers.RelaxedA);
            folded(y, buffers.RelaxedB);
        }
        flags &= static_cast<CompareFlags>(~CmpIgnoreAccents);
    }
    const auto own = [&](std::string_view& w) -> std::string& {
        if (w.data() != buffers.RelaxedA.data()) {
            buffers.RelaxedA.assign(w);
            w = buffers.RelaxedA;
        }
        return buffers.RelaxedA;
    };
    if ((flags & CmpIgnoreCase) && HasUpperLetter(x)) {
        // Lowered before the digraphs are read, a capital H or L could join a
        // digraph that was not one ("cH").
        if (shortcut.Digraphs[alphabet] != NoDigraphs &&
            (Contains(x, 'H') || (shortcut.Digraphs[alphabet] == DigraphChLl && Contains(x, 'L'))))
            return false;
        // Words that differ only in case are equal here; the full path says so.
        bool sameLowered = x.size() == y.size();
        for (std::size_t i = 0; sameLowered && i < x.size(); ++i)
            sameLowered = PlLowerChar(Byte(x[i])) == PlLowerChar(Byte(y[i]));
        if (sameLowered) return false;
        for (char& ch : own(x)) ch = static_cast<char>(PlLowerChar(Byte(ch)));
    }
    flags &= static_cast<CompareFlags>(~CmpIgnoreCase);
    if (flags & CmpFirstLetterCase) {
        const std::uint8_t first = Byte(x[0]), lower = PlLowerChar(first);
        if (first == SoftHyphenByte) return false;  // the letter lowered is a later one
        if (first != lower) {
            const std::uint8_t second = x.size() > 1 ? Byte(x[1]) : 0;
            const bool digraphStart = shortcut.Digraphs[alphabet] != NoDigraphs &&
                                      (IsC(first) || (shortcut.Digraphs[alphabet] == DigraphChLl && IsL(first))) &&
                                      (second == 'h' || second == 'H' || IsL(second));
            if (digraphStart) return false;
            own(x)[0] = static_cast<char>(lower);
        }
        flags &= static_cast<CompareFlags>(~CmpFirstLetterCase);
    }
    return ShortcutCompare(x, y, alphabet, flags, result);
}

int CompareLangWordsFull(std::string_view a, std::string_view b, TAlphabetId alphabet, CompareFlags flags);

}  // namespace

int CompareLangWords(std::string_view a, std::string_view b, TAlphabetId alphabet, CompareFlags flags) {
    if (alphabet >= AlphabetCount) alphabet = AlphabetAscii;
    int decided = 0;
    if (flags & ShortcutBlockingFlags) {
        if (a == b) return 0;  // every step treats both alike
        if (RelaxedShortcut(a, b, alphabet, flags, decided)) return decided;
    } else if (ShortcutCompare(a, b, alphabet, flags, decided)) {
        return decided;
    }
    return CompareLangWordsFull(a, b, alphabet, flags);
}

int CompareLangWordsWithoutShortcuts(std::string_view a, std::string_view b, TAlphabetId alphabet,
                                     CompareFlags flags) {
    if (alphabet >= AlphabetCount) alphabet = AlphabetAscii;
    return CompareLangWordsFull(a, b, alphabet, flags);
}

namespace {

int CompareLangWordsFull(std::string_view a, std::string_view b, TAlphabetId alphabet, CompareFlags flags) {
    TThreadBuffers& buffers = Buffers();
    TWorkWord U(a, buffers.U), V(b, buffers.V);

    // 1. Stress marks.
    if ((alphabet == AlphabetRussian && !(flags & CmpKeepRussianStress)) || (flags & CmpFoldStressAlways)) {
        const bool foldYo = flags & CmpYoAsYe;
        FoldStress(U, foldYo);
        FoldStress(V, foldYo);
    }
    // 2 and 4. Soft hyphens, quotes and apostrophes.
    const bool dropSoftHyphens = flags & CmpIgnoreSoftHyphens;
    NormaliseSigns(U, dropSoftHyphens);
    NormaliseSigns(V, dropSoftHyphens);
    // 3. Turkish spellings.
    if (alphabet == AlphabetTurkish) {
        TurkishForm(U);
        TurkishForm(V);
    }

    // 5. Equal words, empty words.
    if (U.View() == V.View()) return 0;
    if (U.Size() == 0) return 1;
    if (V.Size() == 0) return -1;

    // 6. Plain bytes.
    if (alphabet == AlphabetAscii) return Sign(U.View() < V.View());

    // 7. Spellings of each alphabet.
    switch (alphabet) {
    case AlphabetFrench:
        FrenchForm(U, buffers.Scratch);
        FrenchForm(V, buffers.Scratch);
        if (U.View() == V.View()) return 0;
        break;
    case AlphabetSpanish:
    case AlphabetCzech:
        DigraphPlaceholders(U, alphabet);
        DigraphPlaceholders(V, alphabet);
        break;
    case AlphabetHungarian:
        if (flags & CmpHungarianLongDigraphs) {
            HunSortReplaceAlt(U.Edit());
            HunSortReplaceAlt(V.Edit());
        }
        HunDigraphsToSortForm(U.Edit());
        HunDigraphsToSortForm(V.Edit());
        break;
    default:
        break;
    }

    // 8. Accents and German spelling variants.
    const TAccentMap& fold = AccentFoldTable(alphabet);
    if ((flags & CmpIgnoreAccents) && fold.Present) {
        FoldWith(U, fold);
        FoldWith(V, fold);
        if (U.View() == V.View()) return 0;
    } else if ((flags & CmpCapitalsWithoutAccents) && (alphabet == AlphabetEnglish || alphabet == AlphabetFrench)) {
        DropAccentsUnderCapitals(U.View(), V);
        if (U.View() == V.View()) return 0;
    } else if (alphabet == AlphabetGerman && (flags & (CmpSharpS | CmpUmlauts))) {
        GermanSpelling(U, flags & CmpUmlauts, buffers.Scratch);
        GermanSpelling(V, flags & CmpUmlauts, buffers.Scratch);
        if (U.View() == V.View()) return 0;
    }

    // 9. Letter case of the first word.
    if ((flags & CmpIgnoreCase) && HasUpperLetter(U.View())) {
        for (char& ch : U.Edit()) ch = static_cast<char>(PlLowerChar(Byte(ch)));
        if (EqualsLowered(U.View(), V.View())) return 0;
    } else if (flags & CmpFirstLetterCase) {
        const std::uint8_t first = U.At(0);
        if (PlLowerChar(first) != first) U.Edit()[0] = static_cast<char>(PlLowerChar(first));
    }
    if (U.View() == V.View()) return 0;

    // 10. Russian ё and the unstressed match of a look-up.
    if (alphabet == AlphabetRussian) {
        if (flags & CmpYoAsYe) {
            for (TWorkWord* w : {&U, &V})
                if (Contains(w->View(), RuYoUpper) || Contains(w->View(), RuYoLower))
                    for (char& ch : w->Edit()) {
                        if (Byte(ch) == RuYoUpper) ch = 'E';
                        else if (Byte(ch) == RuYoLower) ch = 'e';
                    }
            if (U.View() == V.View()) return 0;
        } else if ((flags & CmpRussianUnstressedMatch) && EqualsUnstressed(U.View(), V.View())) {
            return 0;
        }
    }

    // 11. German ß against ss, whatever the flags: Maße sorts next to and before Masse.
    if (alphabet == AlphabetGerman && (Contains(U.View(), SharpS) || Contains(V.View(), SharpS))) {
        std::string newU, newV;
        const std::size_t pU = SharpSAgainst(U.View(), V.View(), newU);
        const std::size_t pV = SharpSAgainst(V.View(), U.View(), newV);
        if (newU == newV) {
            if (pU == pV) return 0;
            return Sign(pU != 0 && (pV == 0 || pU < pV));
        }
        U.Set(newU);
        V.Set(newV);
    }

    // 12. The main pass.
    const TCollationAlphabet& table = CollationAlphabet(alphabet);
    const TAccentMap& tie = AccentTieTable(alphabet);
    const std::string_view u = U.View(), v = V.View();
    const std::size_t n = u.size(), m = v.size();
    std::size_t i = 0, j = 0;
    std::size_t skippedU = 0, skippedV = 0;  // counts
    std::size_t sU = 0, sV = 0;              // first skipped, 1-based
    int upperFirstIn = 0;                    // 1: U had the capital at the first case difference, 2: V
    std::size_t aU = 0, aV = 0;              // first replaced accent, 1-based
    int kU = 0, kV = 0;                      // its accent index
    auto skippable = [&table](std::string_view w, std::size_t p) {
        const std::uint8_t c = Byte(w[p]);
        return !table.LetterSet.Has(PlUpperChar(c)) || (p == 0 && (c == '-' || c == SoftHyphenByte));
    };
    while (i < n && j < m) {
        if (u[i] == v[j]) {
            ++i;
            ++j;
            continue;
        }
        bool skipped = false;
        while (i < n && skippable(u, i)) {
            if (sU == 0) sU = i + 1;
            ++skippedU;
            ++i;
            skipped = true;
        }
        while (j < m && skippable(v, j)) {
            if (sV == 0) sV = j + 1;
            ++skippedV;
            ++j;
            skipped = true;
        }
        if (skipped) continue;
        std::uint8_t cu = Byte(u[i]), cv = Byte(v[j]);
        if (PlUpperChar(cu) == PlUpperChar(cv)) {
            if (upperFirstIn == 0) upperFirstIn = IsUpperChar(cu) ? 1 : 2;
            ++i;
            ++j;
            continue;
        }
        if (tie.Present) {
            if (tie.Index[cu]) {
                if (aU == 0) {
                    aU = i + 1;
                    kU = tie.Index[cu];
                }
                cu = tie.Base[cu];
            }
            if (tie.Index[cv]) {
                if (aV == 0) {
                    aV = j + 1;
                    kV = tie.Index[cv];
                }
                cv = tie.Base[cv];
            }
            if (PlUpperChar(cu) == PlUpperChar(cv)) {
                ++i;
                ++j;
                continue;
            }
        }
        return Sign(table.Rank[PlUpperChar(cu)] < table.Rank[PlUpperChar(cv)]);
    }

    // 13. Signs that follow the last compared letter count as skipped too.
    for (; i < n && !table.LetterSet.Has(PlUpperChar(Byte(u[i]))); ++i) {
        if (sU == 0) sU = i + 1;
        ++skippedU;
    }
    for (; j < m && !table.LetterSet.Has(PlUpperChar(Byte(v[j]))); ++j) {
        if (sV == 0) sV = j + 1;
        ++skippedV;
    }
    if (n - skippedU != m - skippedV) return Sign(n - skippedU < m - skippedV);

    // 14. Tie-breaks.
    if ((alphabet == AlphabetEnglish || alphabet == AlphabetFrench) && aU && aV) {
        // A word ending in É (or in the byte CC, the internal-form È) sorts after
        // the other. When both end in one of them the rule would put each word
        // after the other, so the later tie-breaks decide.
        const std::uint8_t lastA = PlUpperChar(Byte(a.back())), lastB = PlUpperChar(Byte(b.back()));
        auto marked = [](std::uint8_t c) { return c == 0xC9 || c == 0xCC; };
        if (lastA != lastB && marked(lastA) != marked(lastB)) return marked(lastA) ? 1 : -1;
    }
    if (upperFirstIn) {
        const bool lowerFirst = alphabet == AlphabetEnglish2 || alphabet == AlphabetPolish2;
        return Sign((upperFirstIn == 1) != lowerFirst);
    }
    if (alphabet == AlphabetRussian) {
        // A stressed vowel (not ё alone) sorts before the word without accents.
        if (aU == 0 && aV && kV > 2) return 1;
        if (aV == 0 && aU && kU > 2) return -1;
    }
    if (aU != aV || kU != kV) {
        if (aU == 0) return -1;
        if (aV == 0) return 1;
        if (aU != aV) return Sign(aU > aV);
        return Sign(kU < kV);
    }
    if (sU != sV) {
        if (sU == 0) return -1;
        if (sV == 0) return 1;
        return Sign(sV < sU);
    }
    if (n != m) return Sign(n < m);
    // Both first skipped signs lie at the same position (or the words are the same).
    if (sU == 0) return 0;
    return static_cast<int>(Byte(u[sU - 1])) - static_cast<int>(Byte(v[sV - 1]));
}

}  // namespace

int CompareLangWordsByLang(std::string_view a, std::string_view b, TLanguageId lang, CompareFlags flags) {
    if (lang >= LangCount) return 0;
    return CompareLangWords(a, b, LangToAlphabet(lang), flags);
}

CompareFlags MakeCompareFlags(bool f0, bool f1, bool f2, bool f3, bool f4, bool f5) {
    return static_cast<CompareFlags>((f0 ? 0x01 : 0) | (f1 ? 0x02 : 0) | (f2 ? 0x04 : 0) | (f3 ? 0x08 : 0) |
                                     (f4 ? 0x10 : 0) | (f5 ? 0x20 : 0));
}

void HunDigraphsToSortForm(std::string& s) {
    static const char* const digraphs[] = {"cs", "dzs", "dz", "gy", "ly", "ny", "sz", "ty", "zs"};
    for (const char* d : digraphs) {
        const std::string lower = d;
        const bool dzs = lower == "dzs";
        std::string capitalised = lower, capitals = lower;
        capitalised[0] = static_cast<char>(PlUpperChar(Byte(lower[0])));
        for (char& ch : capitals) ch = static_cast<char>(PlUpperChar(Byte(ch)));
        const char lowMarker = static_cast<char>(dzs ? HunDzsMarkerLower : HunMarkerLower);
        const char capMarker = static_cast<char>(dzs ? HunDzsMarkerUpper : HunMarkerUpper);
        ReplaceAllInPlace(s, lower, std::string{lower[0], lowMarker});
        ReplaceAllInPlace(s, capitalised, std::string{capitalised[0], lowMarker});
        ReplaceAllInPlace(s, capitals, std::string{capitals[0], capMarker});
    }
}

void HunSortReplaceAlt(std::string& s) {
    std::size_t p = 0;
    while (p < s.size()) {
        const THunSortZamienAlt* match = nullptr;
        for (const THunSortZamienAlt& row : HunSortZamienAltRows) {
            if (row.WordStartOnly && p != 0) continue;
            const std::string_view find = row.Find;
            if (p + find.size() > s.size()) continue;
            bool same = true;
            for (std::size_t k = 0; k < find.size() && same; ++k) same = PlLowerChar(Byte(s[p + k])) == Byte(find[k]);
            if (same) {
                match = &row;
                break;
            }
        }
        if (!match) {
            ++p;
            continue;
        }
        p += match->InsertOffset - 1;
        s.erase(p, std::min<std::size_t>(match->DeleteCount, s.size() - p));
        std::string insert = match->Insert;
        if (p < s.size() && PlLowerChar(Byte(s[p])) != Byte(s[p])) insert = PlUpperCase(insert);
        s.insert(p, insert);
        p += match->Advance;
    }
}
