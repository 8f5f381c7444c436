/*
 * Converts Russian text between Cyrillic in Windows-1251, the internal form, a Latin
 * transliteration and a Polish phonetic spelling in Windows-1250. TransliterateRu is the
 * dispatcher: it first brings the source to Cyrillic and then takes that to the target, so each
 * form needs a way to or from Cyrillic alone. PolishSpellingToRuInternal stands apart and turns a
 * word in Polish spelling directly into the internal form. The work is driven by constant tables,
 * some of them pairs matched by position, and no state is kept between calls.
 */
#include "foundation/untRuTranslit.h"

#include <vector>

#include "foundation/untCodePages.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLanguages.h"
#include "foundation/untNumbers.h"
#include "foundation/untWideText.h"

namespace {

// The tables below are written in Unicode letters; Cyrillic text is read and
// written in Windows-1251, Latin text in Windows-1250.
char16_t CyrillicOf(std::uint8_t b) {
    return LangCharToWide(b, LangRussian);
}
char16_t LatinOf(std::uint8_t b) {
    return LangCharToWide(b, LangPolish);
}
std::uint8_t LatinByte(char16_t c) {
    return WideCharToLangByte(c, LangPolish);
}
std::uint8_t CyrillicByte(char16_t c) {
    return WideCharToLangByte(c, LangRussian);
}

// The range from А to я is unbroken in Unicode, but Ё and ё lie outside it and need their own
// test. What passes is exactly the 33 letters, in both cases, that the tables cover, so the
// lookups that follow do not check for a miss.
bool IsRussianLetter(char16_t u) {
    return (u >= u'А' && u <= u'я') || u == u'Ё' || u == u'ё';
}

// Zero stands for "no character", such as the one after the end of the text, and belongs to no
// set.
bool IsOneOf(char16_t c, std::u16string_view set) {
    return c != 0 && set.find(c) != std::u16string_view::npos;
}

// A text shorter than the prefix gives a shorter piece, which compares unequal, so no length test
// is needed.
bool StartsWith(std::u16string_view s, std::u16string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}

// The whole text in capitals. Judged on the internal form, where every
// Russian letter has its case pair in the engine's case mapping (Windows-1251
// has Ч, Я and Ё where that mapping has no pairs).
bool IsAllCapitals(std::string_view cyrillic) {
    return DetectCaseStyle(ToInternalForm(cyrillic, LangRussian)) == CaseStyleUpper;
}

// The Latin letters of a capital Cyrillic letter: all capitals in a text of
// capitals, else only the first.
std::u16string CapitalForm(std::u16string_view lower, bool allCapitals) {
    // For Щ, whose Latin form is "šč", this gives "ŠČ" in a text of capitals and "Šč" otherwise.
    if (allCapitals) return WideToUpper(lower);
    std::u16string r(lower);
    if (!r.empty()) r[0] = WideUpperChar(r[0]);
    return r;
}

// Covers the styles in which the first letter is a capital. That is enough where a group of
// letters becomes a single Russian one.
bool TakesUpperCase(TCaseStyle style) {
    return style == CaseStyleUpper || style == CaseStyleCapitalised || style == CaseStyleEachWord;
}

// Lower-case text in a letter-case style: upper case, first letter upper, or
// as it stands.
std::u16string InCaseStyle(std::u16string_view lower, TCaseStyle style) {
    if (style == CaseStyleUpper) return WideToUpper(lower);
    std::u16string r(lower);
    if (TakesUpperCase(style) && !r.empty()) r[0] = WideUpperChar(r[0]);
    return r;
}

// --- Latin transliteration. ---

constexpr std::u16string_view RussianLetters = u"абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
// Matched with RussianLetters by position: х is at index 22 and so is "ch". The assertion below
// compares the lengths alone, so two swapped entries would go unnoticed by the compiler.
constexpr std::u16string_view LatinLetters[] = {
    u"a", u"b", u"v", u"g", u"d", u"e",  u"ë", u"ž", u"z", u"i",  u"j",  u"k", u"l", u"m", u"n",  u"o", u"p",
    u"r", u"s", u"t", u"u", u"f", u"ch", u"c", u"č", u"š", u"šč", u"''", u"y", u"'", u"é", u"ju", u"ja"};
static_assert(std::size(LatinLetters) == RussianLetters.size());

// A group of Latin letters read as one Russian letter. Latin must be lower case, as it is compared
// with lowered text. In the table "szcz" has to come before "sz", or щ would be read as ш followed
// by ч.
struct TSequence {
    std::u16string_view Latin;
    char16_t Russian;
};
// Tried in this order at each position, before single letters.
constexpr TSequence LatinSequences[] = {{u"ch", u'х'}, {u"šč", u'щ'}, {u"szcz", u'щ'},
                                        {u"sz", u'ш'}, {u"cz", u'ч'}, {u"''", u'ъ'},
                                        {u"ju", u'ю'}, {u"ja", u'я'}, {u"je", u'е'}};
// Paired by position with the Russian letters on the next line. Several letters may share a
// result: v and w both give в, ž and ż both give ж. Letters not listed, such as h, q and x, are
// copied as they are.
constexpr std::u16string_view LatinSingles = u"abcdefgijklmnoprstuvwyzšžżčéëűâ'";
constexpr std::u16string_view RussianOfSingles = u"абцдефгийклмнопрстуввызшжжчэёюяь";
static_assert(LatinSingles.size() == RussianOfSingles.size());

// --- Polish phonetic spelling. ---

constexpr std::u16string_view PhoneticPlain = u"абвгджзйкмнопрстуфцыэхчшщ";
// Paired by position with PhoneticPlain. The eight letters missing there (е, ё, и, л, ь, ъ, ю, я)
// depend on their neighbours and have their own cases in CyrillicToPolishPhonetic; a letter must
// be in one place or the other.
constexpr std::u16string_view PhoneticOfPlain[] = {u"a", u"b", u"w", u"g",  u"d",  u"ż",  u"z",   u"j", u"k",
                                                   u"m", u"n", u"o", u"p",  u"r",  u"s",  u"t",   u"u", u"f",
                                                   u"c", u"y", u"e", u"ch", u"cz", u"sz", u"szcz"};
static_assert(std::size(PhoneticOfPlain) == PhoneticPlain.size());
constexpr std::u16string_view LatinVowelsUpper = u"AEIOUYÁÂÄÉĘËĚÍÓÚŰÜÝ";
constexpr std::u16string_view RussianVowels = u"аеёиоуыэюя";

// Hard and soft signs stay in the working text as markers, so that the next letter can see them,
// and are dropped when the result is put together.
enum class TPiece : std::uint8_t { Plain, HardSign, SoftSign };

// One character of the phonetic spelling while it is being built. Both readings are kept: Wide for
// the rules that look back, Byte for the final text.
struct TOutChar {
    std::uint8_t Byte; // Windows-1250 (or a Cyrillic sign still standing)
    char16_t Wide;     // the byte read in Windows-1250
    TPiece Kind;
};

bool IsLatinVowel(char16_t c) {
    return IsOneOf(WideUpperChar(c), LatinVowelsUpper);
}

// --- Polish spelling back to Russian. ---

struct TSpelling {
    // Lower case, since the text is lowered before the comparison; capitals are restored
    // afterwards from the letter-case style.
    std::u16string_view Polish;
    std::u16string_view Russian;
};
// Longest first, so the first match at a position is the longest.
constexpr TSpelling Spellings[] = {
    {u"szcz", u"щ"}, {u"ch", u"х"},  {u"cz", u"ч"},  {u"ie", u"е"},  {u"ia", u"я"},  {u"io", u"ё"},
    {u"iu", u"ю"},   {u"je", u"е"},  {u"ja", u"я"},  {u"jo", u"ё"},  {u"ju", u"ю"},  {u"la", u"ля"},
    {u"le", u"ле"},  {u"lo", u"лё"}, {u"lu", u"лю"}, {u"li", u"ли"}, {u"qu", u"кв"}, {u"rz", u"ж"},
    {u"sz", u"ш"},   {u"v", u"в"},   {u"w", u"в"},   {u"a", u"а"},   {u"c", u"ц"},   {u"e", u"э"},
    {u"i", u"и"},    {u"j", u"й"},   {u"l", u"ль"},  {u"o", u"о"},   {u"q", u"к"},   {u"r", u"р"},
    {u"s", u"с"},    {u"ś", u"сь"},  {u"u", u"у"},   {u"x", u"кс"},  {u"y", u"ы"},   {u"ź", u"зь"},
    {u"ł", u"л"},    {u"ż", u"ж"},   {u"ć", u"ць"},  {u"ń", u"нь"},  {u"b", u"б"},   {u"d", u"д"},
    {u"f", u"ф"},    {u"g", u"г"},   {u"h", u"х"},   {u"k", u"к"},   {u"m", u"м"},   {u"n", u"н"},
    {u"p", u"п"},    {u"t", u"т"},   {u"z", u"з"},
};

// The consonant that a nasal vowel becomes before the rest of the word.
char16_t NasalConsonant(std::u16string_view restLower) {
    // The order of tests matters: "dź", "dzi" and "ci" are the soft cases and must be caught
    // before the plain "d" and "c" below. Thus "będzie" gets ń, while "kąt" gets n.
    if (StartsWith(restLower, u"dź") || StartsWith(restLower, u"dzi") || StartsWith(restLower, u"ć") ||
        StartsWith(restLower, u"ci"))
        return u'ń';
    if (StartsWith(restLower, u"cz") || StartsWith(restLower, u"d") || StartsWith(restLower, u"t") ||
        (StartsWith(restLower, u"c") && !StartsWith(restLower, u"ch")))
        return u'n';
    if (StartsWith(restLower, u"b") || StartsWith(restLower, u"p")) return u'm';
    // Any other continuation, including the end of the word, gets a tilde: "ręka" becomes "re~ka".
    // No spelling rule matches the tilde, so it reaches the result as its own byte.
    return u'~';
}

} // namespace

// Works letter by letter without looking at neighbours. Bytes that are not Russian letters, such
// as spaces and digits, are copied unchanged. With internalInput the text is first turned back
// into Windows-1251.
std::string CyrillicToLatin(std::string_view text, bool internalInput) {
    const std::string cyrillic = internalInput ? FromInternalForm(text, LangRussian) : std::string(text);
    const bool allCapitals = IsAllCapitals(cyrillic);
    std::string out;
    out.reserve(cyrillic.size() + 4);
    for (char ch : cyrillic) {
        const char16_t u = CyrillicOf(static_cast<std::uint8_t>(ch));
        if (!IsRussianLetter(u)) {
            out.push_back(ch);
            continue;
        }
        const char16_t lower = WideLowerChar(u);
        const std::u16string_view latin = LatinLetters[RussianLetters.find(lower)];
        // Differing from its own lower case marks a capital. The case of the whole text, found
        // once before the loop, then decides how far the capital reaches in a form of two letters.
        const std::u16string letters = u != lower ? CapitalForm(latin, allCapitals) : std::u16string(latin);
        for (char16_t c : letters)
            out.push_back(static_cast<char>(LatinByte(c)));
    }
    return out;
}

std::string PolishTranscriptionToCyrillic(std::string_view text) {
    // The wide text is used for matching and the bytes for copying and case detection, under the
    // same index. This relies on each Windows-1250 byte giving one wide character.
    const std::u16string wide = AnsiToWideLang(text, LangPolish);
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < wide.size()) {
        bool matched = false;
        for (const TSequence& seq : LatinSequences) {
            if (i + seq.Latin.size() > wide.size() ||
                WideToLower(wide.substr(i, seq.Latin.size())) != seq.Latin)
                continue;
            // Case is judged on the whole matched group, so "Ch" and "CH" both give a capital Х.
            const TCaseStyle style = DetectCaseStyle(text.substr(i, seq.Latin.size()));
            out.push_back(static_cast<char>(
                CyrillicByte(TakesUpperCase(style) ? WideUpperChar(seq.Russian) : seq.Russian)));
            i += seq.Latin.size();
            matched = true;
            break;
        }
        if (matched) continue;
        const char16_t lower = WideLowerChar(wide[i]);
        const std::size_t k = LatinSingles.find(lower);
        if (k == std::u16string_view::npos) {
            out.push_back(text[i]);
        } else {
            const char16_t russian = RussianOfSingles[k];
            // A single letter is a capital if lowering changes it. The apostrophe has no case and
            // therefore always gives a small ь.
            out.push_back(
                static_cast<char>(CyrillicByte(wide[i] != lower ? WideUpperChar(russian) : russian)));
        }
        ++i;
    }
    return out;
}

// Works in three steps: each Cyrillic letter is written out by what stands around it, then
// apostrophes are merged into the consonants before them, and finally the leftover signs are
// removed. For день this gives "dien'" and then "dień".
std::string CyrillicToPolishPhonetic(std::string_view text, bool internalInput) {
    const std::string cyrillic = internalInput ? FromInternalForm(text, LangRussian) : std::string(text);
    const bool allCapitals = IsAllCapitals(cyrillic);
    std::vector<TOutChar> out;
    out.reserve(cyrillic.size() + 8);

    auto emit = [&](std::u16string_view lower, bool upper) {
        for (char16_t c : upper ? CapitalForm(lower, allCapitals) : std::u16string(lower))
            out.push_back({LatinByte(c), c, TPiece::Plain});
    };
    // The k-th character back, lower case; 0 for none and for a sign.
    auto back = [&](std::size_t k) -> char16_t {
        // Looking back stops at a sign as well as at the start of the text; callers tell the two
        // apart with afterSign.
        if (out.size() < k || out[out.size() - k].Kind != TPiece::Plain) return 0;
        return WideLowerChar(out[out.size() - k].Wide);
    };
    auto afterSign = [&] { return !out.empty() && out.back().Kind != TPiece::Plain; };
    // Recognises the output of ш, ч and щ, which all end in "sz" or "cz".
    auto afterSzCz = [&] { return back(1) == u'z' && (back(2) == u's' || back(2) == u'c'); };

    for (std::size_t i = 0; i < cyrillic.size(); ++i) {
        const auto b = static_cast<std::uint8_t>(cyrillic[i]);
        const char16_t u = CyrillicOf(b);
        if (!IsRussianLetter(u)) {
            out.push_back({b, LatinOf(b), TPiece::Plain});
            continue;
        }
        const char16_t lower = WideLowerChar(u);
        const bool upper = u != lower;
        // The letter ahead is taken from the Cyrillic source, while the one behind is taken from
        // the Polish output, because the spelling rules depend on what has already been written.
        const char16_t next = i + 1 < cyrillic.size()
                                  ? WideLowerChar(CyrillicOf(static_cast<std::uint8_t>(cyrillic[i + 1])))
                                  : 0;
        const char16_t prev = back(1);
        switch (lower) {
        case u'е':
        case u'ё': {
            const bool yo = lower == u'ё';
            // At the start, after a space, a vowel or a sign the letter keeps its j: ель gives
            // "jel" and объект gives "objekt". After c, l, ż, sz or cz the plain vowel is enough,
            // so лес gives "les"; after other consonants an i softens, so нет gives "niet".
            if (i == 0 || prev == u' ' || prev == u'\'' || IsLatinVowel(prev) || afterSign())
                emit(yo ? u"jo" : u"je", upper);
            else if (prev == u'c' || prev == u'l' || prev == u'ż' || afterSzCz())
                emit(yo ? u"o" : u"e", upper);
            else
                emit(yo ? u"io" : u"ie", upper);
            break;
        }
        case u'ю':
        case u'я': {
            const bool ya = lower == u'я';
            // Same scheme as for е, but only l takes the bare vowel: яблоко gives "jabłoko", земля
            // gives "ziemla" and дядя gives "diadia".
            if (i == 0 || prev == u' ' || IsLatinVowel(prev) || afterSign())
                emit(ya ? u"ja" : u"ju", upper);
            else if (prev == u'l')
                emit(ya ? u"a" : u"u", upper);
            else
                emit(ya ? u"ia" : u"iu", upper);
            break;
        }
        case u'и':
            if (!out.empty() && out.back().Kind == TPiece::SoftSign) {
                // The marker has done its work, as the j now shows the separation: чьи gives
                // "czji".
                out.pop_back();
                emit(u"ji", upper);
            } else if (prev == u'c' || prev == u'ż' || (prev == u'z' && back(2) == u's')) {
                // After ц, ж and ш the vowel is written y, so жить begins with "ży". The output of
                // ч and щ ends in "cz" and keeps i.
                emit(u"y", upper);
            } else {
                emit(u"i", upper);
            }
            break;
        case u'л':
            // The hard and soft sounds are two letters in Polish: лампа gives "łampa", but лес
            // starts with a plain l.
            emit(IsOneOf(next, u"еёиьюя") ? u"l" : u"ł", upper);
            break;
        case u'ь':
            // Before a vowel the sign is left for that vowel to interpret: семья gives "siemja".
            // After l, ż, sz or cz it adds nothing and later disappears: ночь gives "nocz".
            // Elsewhere it is written as an apostrophe, which the next step may merge.
            if (IsOneOf(next, RussianVowels) || prev == u'l' || prev == u'ż' || afterSzCz())
                out.push_back({b, u, TPiece::SoftSign}); // decided by what follows
            else
                emit(u"'", false);
            break;
        case u'ъ':
            out.push_back({b, u, TPiece::HardSign});
            break;
        default:
            emit(PhoneticOfPlain[PhoneticPlain.find(lower)], upper);
        }
    }

    // An apostrophe softens the n, s or z before it into one letter.
    for (std::size_t k = 1; k < out.size(); ++k) {
        // Starting from the second character guarantees one before it. Signs are passed over on
        // both sides, since they are not part of the final spelling.
        if (out[k].Kind != TPiece::Plain || out[k].Wide != u'\'' || out[k - 1].Kind != TPiece::Plain)
            continue;
        const char16_t before = out[k - 1].Wide;
        const char16_t lower = WideLowerChar(before);
        char16_t merged = 0;
        if (lower == u'n')
            merged = u'ń';
        else if (lower == u's')
            merged = u'ś';
        else if (lower == u'z' && !(k >= 2 && out[k - 2].Kind == TPiece::Plain &&
                                    IsOneOf(WideLowerChar(out[k - 2].Wide), u"cs")))
            merged = u'ź';
        // Other consonants have no merged letter here and keep the apostrophe, as in "żyt'" for
        // жить.
        if (!merged) continue;
        if (before != lower) merged = WideUpperChar(merged);
        out[k - 1] = {LatinByte(merged), merged, TPiece::Plain};
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(k));
        // Erasing moved the next character into this position, so the index steps back and the
        // loop's increment lands on it.
        --k;
    }

    std::string r;
    r.reserve(out.size());
    for (const TOutChar& c : out)
        if (c.Kind == TPiece::Plain) r.push_back(static_cast<char>(c.Byte));
    return r;
}

// Goes through the word twice. The first pass rewrites ó, the nasal vowels and j after c, s or z;
// the second matches the result against Spellings. For example "ząb" becomes "zomb" and then зомб,
// stored in the internal form.
std::string PolishSpellingToRuInternal(std::string_view word) {
    const std::u16string wide = AnsiToWideLang(word, LangPolish);
    // First pass: the spelling made regular, with its Windows-1250 bytes alongside
    // so that characters no rule knows keep their byte.
    std::u16string spelled;
    // Must stay the same length as spelled, because the second pass uses one index for both; put
    // is the single place that adds to them.
    std::string spelledBytes;
    auto put = [&](char16_t c, std::uint8_t b) {
        spelled.push_back(c);
        spelledBytes.push_back(static_cast<char>(b));
    };
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const char16_t c = wide[i];
        const char16_t lower = WideLowerChar(c);
        const bool upper = c != lower;
        // An apostrophe is set before the j, so "stacja" becomes "stac'ja". No spelling covers it,
        // and it passes into the result unchanged.
        if (lower == u'j' && i > 0 && IsOneOf(WideLowerChar(wide[i - 1]), u"csz")) {
            put(u'\'', '\'');
            put(c, static_cast<std::uint8_t>(word[i]));
        } else if (lower == u'ó') {
            put(upper ? u'U' : u'u', upper ? 'U' : 'u');
        } else if (lower == u'ą' || lower == u'ę') {
            const char16_t vowel = lower == u'ą' ? (upper ? u'O' : u'o') : (upper ? u'E' : u'e');
            put(vowel, LatinByte(vowel));
            char16_t consonant = NasalConsonant(WideToLower(std::u16string_view(wide).substr(i + 1)));
            // The added consonant takes its case from the letter after it: "ZĄB" becomes "ZOMB"
            // and "Ząb" becomes "Zomb". At the end of the word it is a tilde, which has no case.
            if (i + 1 < wide.size() && WideLowerChar(wide[i + 1]) != wide[i + 1])
                consonant = WideUpperChar(consonant);
            put(consonant, LatinByte(consonant));
        } else {
            put(c, static_cast<std::uint8_t>(word[i]));
        }
    }

    // Second pass: each spelling to its Russian letters.
    std::string out;
    out.reserve(spelled.size() + 4);
    char16_t lastRussian = 0;
    std::size_t i = 0;
    while (i < spelled.size()) {
        const TSpelling* found = nullptr;
        for (const TSpelling& s : Spellings) {
            if (i + s.Polish.size() <= spelled.size() &&
                WideToLower(spelled.substr(i, s.Polish.size())) == s.Polish) {
                found = &s;
                break;
            }
        }
        if (!found) {
            out.push_back(spelledBytes[i]);
            // A character without a rule breaks the link to the previous letter, so a y after it
            // stays ы.
            lastRussian = 0;
            ++i;
            continue;
        }
        std::u16string_view russian = found->Russian;
        // After ш, ж and щ Russian spelling wants и and not ы: "szyja" gives шия. The test uses
        // the lower-case table letter, so it works for capitals too.
        if (found->Polish == u"y" && IsOneOf(lastRussian, u"шжщ")) russian = u"и";
        // Two characters are examined even when the spelling found has one letter, because a
        // single capital may become two Russian letters: the next character tells "Ль" from "ЛЬ".
        const TCaseStyle style = WideDetectCaseStyle(std::u16string_view(spelled).substr(i, 2));
        for (char16_t c : InCaseStyle(russian, style))
            out.push_back(static_cast<char>(CharToInternalForm(CyrillicByte(c), true, AlphabetRussian)));
        lastRussian = russian.back();
        i += found->Polish.size();
    }
    return out;
}

// Forms 2, 3 and 4 share the Latin transliteration, and 1, 5 and 6 the phonetic spelling. Going
// from one Latin form to another still passes through Cyrillic, which makes the spelling uniform:
// "szkola" comes back as "škola".
std::string TransliterateRu(std::string_view text, TLanguageId lang, TRuTextForm source, TRuTextForm target) {
    // Nothing is converted when the forms are equal, the language is not Russian or a form is out
    // of range; the caller gets a copy of its text.
    if (source == target || lang != LangRussian || source > RuFormInternal || target > RuFormInternal)
        return std::string(text);
    std::string cyrillic;
    switch (source) {
    case RuFormCyrillic:
        cyrillic = text;
        break;
    case 2:
    case 3:
    case 4:
        cyrillic = PolishTranscriptionToCyrillic(text);
        break;
    case RuFormInternal:
        // Undone here once, which is why the conversions below are called with internalInput
        // false.
        cyrillic = FromInternalForm(text, LangRussian);
        break;
    default:
        return std::string(text); // a phonetic spelling cannot be read back
    }
    switch (target) {
    case 1:
    case 5:
    case 6:
        return CyrillicToPolishPhonetic(cyrillic, false);
    case 2:
    case 3:
    case 4:
        return CyrillicToLatin(cyrillic, false);
    case RuFormInternal:
        return ToInternalForm(cyrillic, LangRussian);
    default:
        return cyrillic;
    }
}

bool SameWordText(std::string_view a, std::string_view b, TLanguageId lang, bool foldStress,
                  CompareFlags flags) {
    // Folding applies to Russian alone and only on request. On the other path the bytes must match
    // exactly, and flags, including CmpYoAsYe, have no effect.
    if (lang == LangRussian && foldStress) {
        const bool foldYo = (flags & CmpYoAsYe) != 0;
        return FoldDiacritics(a, LangRussian, foldYo, false, false) ==
               FoldDiacritics(b, LangRussian, foldYo, false, false);
    }
    return a == b;
}
