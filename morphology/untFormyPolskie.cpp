/*
 * Turns a Polish lemma with its grammar code into one inflected form, and answers small lookups
 * around such forms. A request first meets a memo of the calling thread; on a miss the text is
 * split into lemma and code, the categories are brought into range, and the code, sometimes with
 * the lemma, picks the noun, verb, adjective, pronoun or numeral module. An empty answer is
 * replaced by the lemma. Two constant tables, separate from the modules, translate paradigm slots
 * into numeric codes and back.
 */
#include "morphology/untFormyPolskie.h"

#include <array>
#include <iterator>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untGenXNazwy.h"
#include "foundation/untLiteral.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "morphology/untFormMemo.h"
#include "morphology/untOdmianaPolski.h"

namespace {

bool InList(std::string_view word, const std::string& list) {
    return IsWordInList(word, list, TCase::Exact, false);
}

// Oblique has to hold the same words as the eight rows of Nominatives together: a word found in
// Oblique but in no row would reach the pronoun module still in its oblique form.
struct TPronounLists {
    std::string Ta = Lit("<ta>", LangPolish);
    std::string AsDeterminer = Lit("<który><wszystek><ten><tamten><jeden>", LangPolish);
    std::string Oblique = Lit("<mnie><mi><mną><ciebie><tobie><cię><tobą><jego><jemu><nim><jej><ją><nią><niej>"
                              "<tego><temu><tym><nas><nam><nami><was><wam><wami><ich><im><nimi><nich>",
                              LangPolish);
    // Oblique forms and their nominative, tried in this order.
    std::array<std::pair<std::string, std::string>, 8> Nominatives{{
        {Lit("<mnie><mi><mną>", LangPolish), "ja"},
        {Lit("<ciebie><tobie><cię><tobą>", LangPolish), "ty"},
        {Lit("<jego><jemu><nim>", LangPolish), "on"},
        {Lit("<jej><ją><nią><niej>", LangPolish), "ona"},
        {Lit("<tego><temu><tym>", LangPolish), "to"},
        {Lit("<nas><nam><nami>", LangPolish), "my"},
        {Lit("<was><wam><wami>", LangPolish), "wy"},
        {Lit("<ich><im><nimi><nich>", LangPolish), "oni"},
    }};
};

const TPronounLists& PronounLists() {
    static const TPronounLists lists;
    return lists;
}

// Forms starts at the nominative, so case c stands at index c - 1.
struct TAddressRow {
    std::string Word;
    std::array<std::string, 7> Forms;
};

const std::array<TAddressRow, 7>& AddressTable() {
    static const std::array<TAddressRow, 7> table = [] {
        // Column 0 is the word looked up and columns 1 to 7 are its cases: "Panu", case 3 of
        // "Pan", stands in column 3 and is stored in Forms[2].
        const char* const rows[7][8] = {
            {"ty", "ty", "ciebie", "tobie", "ciebie", "tobą", "tobie", "ty"},
            {"wy", "wy", "was", "wam", "was", "wami", "was", "wy"},
            {"Pan", "Pan", "Pana", "Panu", "Pana", "Panem", "Panu", "Panie"},
            {"Pani", "Pani", "Pani", "Pani", "Panią", "Panią", "Pani", "Pani"},
            {"Panowie", "Panowie", "Panów", "Panom", "Panów", "Panami", "Panach", "Panowie"},
            {"Panie", "Panie", "Pań", "Paniom", "Panie", "Paniami", "Paniach", "Panie"},
            {"Państwo", "Państwo", "Państwa", "Państwu", "Państwa", "Państwem", "Państwu", "Państwo"},
        };
        std::array<TAddressRow, 7> t;
        for (int r = 0; r < 7; ++r) {
            t[r].Word = Lit(rows[r][0], LangPolish);
            for (int c = 0; c < 7; ++c) t[r].Forms[c] = Lit(rows[r][c + 1], LangPolish);
        }
        return t;
    }();
    return table;
}

// Only a value that arrives as 9 or 10 is kept; larger ones shrink to their first digit, so 45
// gives 4, while 78 gives 7 and then 3. Zero and negative values skip the loop and become 3.
int NormalisePerson(int person) {
    if (person == 9 || person == 10) return person;
    while (person >= 10) person /= 10;
    return person >= 1 && person <= 6 ? person : 3;
}

} // namespace

// Works on a copy, and a form already in range comes back unchanged, so normalising twice does no
// harm. Gender 0 is a valid value and is not replaced by 1.
TPolishForm NormalisePolishForm(const TPolishForm& in) {
    TPolishForm f = in;
    if (f.Case < 1 || f.Case > 7) f.Case = 1;
    f.Number = f.Number == 2 ? 2 : 1;
    f.Number2 = f.Number2 == 2 ? 2 : 1;
    if (f.Gender < 0 || f.Gender > 4) f.Gender = 1;
    if (f.VerbGender < 0 || f.VerbGender > 4) f.VerbGender = 1;
    f.Person = NormalisePerson(f.Person);
    if (f.Degree < 0 || f.Degree > 2) f.Degree = 0;
    return f;
}

namespace {

// The first " *" divides the text: "dom *11" gives "dom" and "11". Both outputs are overwritten on
// either path, so nothing of an earlier split remains.
void SplitLemmaAndCode(std::string_view lemmaAndCode, std::string& lemma, std::string& code) {
    const std::size_t star = lemmaAndCode.find(" *");
    if (star == std::string_view::npos) {
        lemma = TrimBlanks(lemmaAndCode);
        code.clear();
    } else {
        lemma = TrimBlanks(lemmaAndCode.substr(0, star));
        std::string_view rest = lemmaAndCode.substr(star + 2);
        // When neither byte occurs, find_first_of returns npos and substr keeps the whole rest.
        rest = rest.substr(0, rest.find_first_of("\x86\x87"));
        code = TrimBlanks(rest);
    }
}

// The branches run from the particular to the general, and their order matters: codes 51 and 53
// have catch-all branches further down that would otherwise take the listed words. The conditions
// look at the values as given, the modules receive the normalised ones.
std::string GeneratePolishFormOnce(std::string_view lemmaAndCode, const TPolishForm& given) {
    std::string lemma;
    std::string code;
    SplitLemmaAndCode(lemmaAndCode, lemma, code);
    if (code.empty()) return lemma;

    const TPolishForm form = NormalisePolishForm(given);
    TPolishForm plain = form; // for the determiners declined as adjectives
    plain.CompoundForm = false;
    const TPronounLists& lists = PronounLists();
    TOdmianaPolski& pl = PolishInflection();
    std::string result;
    if (code == "52" && InList(lemma, lists.Ta)) {
        // "ta" is declined from the lemma "ten", so the gender of the result comes from the form
        // asked and not from the word.
        pl.Adjective->AdjectiveForm("ten", "52", plain, false, result);
    } else if ((code == "51" || code == "53") && InList(lemma, lists.AsDeterminer)) {
        // "który" or "jeden" would go to the pronoun or numeral module under its own code, so it
        // is passed on here as a determiner with code 52.
        pl.Adjective->AdjectiveForm(lemma, "52", plain, false, result);
    } else if (code == "51" && lemma == "jej" && given.Case > 1) {
        // Outside the nominative "jej" is declined as "ona" even when NormalisePronoun is clear,
        // which is why this test precedes the one on the flag.
        pl.Pronoun->PronounForm("ona", "51", form, result);
    } else if (given.NormalisePronoun && given.Case > 1 && code == "51" && InList(lemma, lists.Oblique)) {
        // With the flag set "mnie" is declined as "ja"; without it the oblique word itself goes to
        // the pronoun module.
        pl.Pronoun->PronounForm(NormalisePersonalPronoun(lemma), "51", form, result);
    } else if (code == "51") {
        pl.Pronoun->PronounForm(lemma, code, form, result);
    } else if (code == "53") {
        pl.Numeral->NumeralForm(lemma, code, form, result);
    } else if (code == "6" && given.Degree > 0) {
        pl.Adjective->AdjectiveForm(lemma, "6", plain, false, result);
    } else {
        switch (GrammarCodeToPos(code, LangPolish, true)) {
        case PosNoun: pl.Noun->NounForm(lemma, code, form, result); break;
        case PosVerb: pl.Verb->VerbForm(lemma, code, form, false, result); break;
        case PosAdjective:
        case PosDeterminer: pl.Adjective->AdjectiveForm(lemma, code, form, false, result); break;
        default: break;
        }
    }
    // Trimming comes before the test, so a result of blanks alone also gives the lemma.
    result = TrimBlanks(result);
    return result.empty() ? lemma : result;
}

} // namespace

// The key holds the values as given, not normalised, because the branches of
// GeneratePolishFormOnce read them that way. A form field that influences the result must be added
// to the key, or two different requests would share one answer.
std::string GeneratePolishForm(std::string_view lemmaAndCode, const TPolishForm& given) {
    thread_local TFormMemo memo;
    TFormKey key;
    // The flags are packed into one number, a bit for each: AsAdverb and CompoundForm together
    // give 2 + 8 = 10.
    key.Add(lemmaAndCode)
        .Add(given.Case)
        .Add(given.Number)
        .Add(given.Gender)
        .Add(given.VerbGender)
        .Add(given.Number2)
        .Add(given.TenseMood)
        .Add(given.Person)
        .Add(given.Degree)
        .Add(given.Voice)
        .Add(given.AfterPreposition | given.AsAdverb << 1 | given.NormalisePronoun << 2 | given.CompoundForm << 3);
    if (const std::string* kept = memo.Find(key)) return *kept;
    std::string form = GeneratePolishFormOnce(lemmaAndCode, given);
    memo.Keep(std::move(key), form);
    return form;
}

std::string GeneratePolishFormSimple(std::string_view lemmaAndCode, int caseNo, int number, int gender,
                                     int tenseMood, int person, int degree, int voice) {
    TPolishForm f;
    f.Case = caseNo;
    f.Number = f.Number2 = number;
    f.Gender = f.VerbGender = gender;
    f.TenseMood = tenseMood;
    f.Person = person;
    f.Degree = degree;
    f.Voice = voice;
    return GeneratePolishForm(lemmaAndCode, f);
}

// A noun goes straight to the noun module, past the memo, and gets all its cases from one call.
std::array<std::string, 8> PolishSingularCases(std::string_view lemmaAndCode) {
    std::array<std::string, 8> forms;
    std::string lemma;
    std::string code;
    SplitLemmaAndCode(lemmaAndCode, lemma, code);
    // The codes that GeneratePolishForm sends elsewhere than by their part of
    // speech, and every other part of speech, go form by form.
    const bool special = code == "51" || code == "52" || code == "53" || code == "6";
    // An empty code skips this branch and the module call below it, so the cells stay empty and
    // each case becomes the lemma.
    if (!code.empty() && (special || GrammarCodeToPos(code, LangPolish, true) != PosNoun)) {
        for (int caseNo = 1; caseNo <= 7; ++caseNo)
            forms[static_cast<std::size_t>(caseNo)] = GeneratePolishFormSimple(lemmaAndCode, caseNo, 1, 1, 0, 3, 0, 0);
        return forms;
    }
    std::array<std::string, 8> cells;
    if (!code.empty()) PolishInflection().Noun->SingularCases(lemma, code, cells);
    for (int caseNo = 1; caseNo <= 7; ++caseNo) {
        std::string& form = forms[static_cast<std::size_t>(caseNo)];
        // The same trimming and fallback as in GeneratePolishFormOnce keep both routes to the same
        // answers.
        form = TrimBlanks(cells[static_cast<std::size_t>(caseNo)]);
        if (form.empty()) form = lemma;
    }
    return forms;
}

// The argument true asks the adjective module for the noun instead of a case form; the calls in
// GeneratePolishFormOnce pass false. The code comes separately here and is not split or cut.
std::string AdjectiveNounForm(std::string_view lemma, std::string_view code) {
    TPolishForm f;
    f.Case = 1;
    f.Number = 1;
    f.Gender = 0;
    std::string result;
    PolishInflection().Adjective->AdjectiveForm(lemma, code, NormalisePolishForm(f), true, result);
    return result.empty() ? std::string(lemma) : result;
}

bool DecodeFormCode(int code, TFormCodeInfo& info) {
    // Reset before the range test, so a rejected code leaves nothing of an earlier call in info.
    info = TFormCodeInfo{};
    if (!InRange64(code, 1, 99) && !InRange64(code, 181, 250)) return false;
    // Codes 1 to 90 are accepted with info at its starting values: 45 gives true and PatternDigit
    // -1, while 150 gives false.
    if (code >= 91) {
        // Neither a gender nor the union of all: only the patterns that every
        // gender shares.
        constexpr std::uint8_t anyGenderAlike = 5;
        InflectionPatternGroup(static_cast<std::uint8_t>(code), LangPolish, anyGenderAlike, info.PatternGroup,
                               info.PatternDigit);
    }
    return true;
}

std::string PolishAddressForm(std::string_view word, int caseNo) {
    // The correction must precede the subtraction below, which would otherwise index outside
    // Forms. "Pani" with case 4 reads Forms[3], "Panią".
    if (caseNo < 1 || caseNo > 7) caseNo = 1;
    for (const TAddressRow& row : AddressTable())
        if (row.Word == word) return row.Forms[caseNo - 1];
    return std::string(word);
}

std::string PolishApostropheForm(std::string_view word, int kind, int caseNo) {
    std::string result;
    PolishInflection().Noun->ApostropheForm(word, kind, caseNo, result);
    return result.empty() ? std::string(word) : result;
}

// The lists share no word, so their order does not affect the answer. The comparison is exact in
// case: "Mnie" comes back unchanged.
std::string NormalisePersonalPronoun(std::string_view word) {
    for (const auto& [list, nominative] : PronounLists().Nominatives)
        if (InList(word, list)) return nominative;
    return std::string(word);
}

namespace {

// Each code once as the first row of its slots: what the code shows.
constexpr TPolishSlotForm PolishVerbSlots[] = {
    {"inf", 1, 27, 0, 0, 0, 0}, {"p1", 2, 1, 1, 0, 1, 0}, {"p2", 3, 1, 2, 0, 1, 0},
    {"p3", 4, 1, 3, 0, 1, 0}, {"p4", 5, 1, 4, 0, 2, 0}, {"p5", 6, 1, 5, 0, 2, 0},
    {"p6", 7, 1, 6, 0, 2, 0}, {"i1m", 11, 2, 1, 0, 1, 1}, {"i1f", 12, 2, 1, 0, 1, 2},
    {"i2m", 14, 2, 2, 0, 1, 1}, {"i2f", 15, 2, 2, 0, 1, 2}, {"i3m", 16, 2, 3, 0, 1, 1},
    {"i3f", 17, 2, 3, 0, 1, 2}, {"i3n", 18, 2, 3, 0, 1, 3}, {"i4m", 20, 2, 4, 0, 2, 1},
    {"i4f", 21, 2, 4, 0, 2, 2}, {"i5m", 22, 2, 5, 0, 2, 1}, {"i5f", 23, 2, 5, 0, 2, 2},
    {"i6m", 24, 2, 6, 0, 2, 1}, {"i6f", 25, 2, 6, 0, 2, 2}, {"f1", 26, 3, 1, 0, 1, 0},
    {"f2", 27, 3, 2, 0, 1, 0}, {"f3", 28, 3, 3, 0, 1, 0}, {"f4", 29, 3, 4, 0, 2, 0},
    {"f5", 30, 3, 5, 0, 2, 0}, {"f6", 31, 3, 6, 0, 2, 0}, {"cn1m", 32, 4, 1, 0, 1, 1},
    {"cn1f", 33, 4, 1, 0, 1, 2}, {"cn2m", 35, 4, 2, 0, 1, 1}, {"cn2f", 36, 4, 2, 0, 1, 2},
    {"cn3m", 38, 4, 3, 0, 1, 1}, {"cn3f", 39, 4, 3, 0, 1, 2}, {"cn3n", 40, 4, 3, 0, 1, 3},
    {"cn4m", 41, 4, 4, 0, 2, 1}, {"cn4f", 42, 4, 4, 0, 2, 2}, {"cn5m", 43, 4, 5, 0, 2, 1},
    {"cn5f", 44, 4, 5, 0, 2, 2}, {"cn6m", 45, 4, 6, 0, 2, 1}, {"cn6f", 46, 4, 6, 0, 2, 2},
    {"iv2", 47, 5, 2, 0, 1, 0}, {"iv4", 48, 5, 4, 0, 2, 0}, {"iv5", 49, 5, 5, 0, 2, 0},
    {"noto", 50, 22, 0, 0, 0, 0}, {"ppd", 51, 6, 0, 0, 0, 0}, {"ppds", 52, 8, 0, 0, 0, 0},
    {"ppa", 53, 61, 0, 0, 0, 0}, {"pp", 64, 7, 0, 0, 0, 0}, {"rzeczodsl", 91, 0, 0, 0, 0, 0},
};
// Slots with the same ending share a code: "mgen", "mzacc" and "ngen" all have 111. A search by
// code stops at the first, "mgen", so a new slot for an existing code belongs after the row that
// is to represent it.
constexpr TPolishSlotForm PolishAdjectiveSlots[] = {
    {"mnom", 109, 0, 0, 1, 1, 1}, {"mgen", 111, 0, 0, 2, 1, 1}, {"mdat", 112, 0, 0, 3, 1, 1},
    {"mzacc", 111, 0, 0, 2, 1, 1}, {"mnzacc", 109, 0, 0, 1, 1, 1}, {"mins", 113, 0, 0, 5, 1, 1},
    {"mloc", 113, 0, 0, 5, 1, 1}, {"mvoc", 109, 0, 0, 1, 1, 1}, {"fnom", 121, 0, 0, 1, 1, 2},
    {"fgen", 122, 0, 0, 2, 1, 2}, {"fdat", 122, 0, 0, 2, 1, 2}, {"facc", 118, 0, 0, 4, 1, 2},
    {"fins", 118, 0, 0, 4, 1, 2}, {"floc", 122, 0, 0, 2, 1, 2}, {"fvoc", 121, 0, 0, 1, 1, 2},
    {"nnom", 130, 0, 0, 1, 1, 3}, {"ngen", 111, 0, 0, 2, 1, 1}, {"ndat", 112, 0, 0, 3, 1, 1},
    {"nacc", 130, 0, 0, 1, 1, 3}, {"nins", 113, 0, 0, 5, 1, 1}, {"nloc", 113, 0, 0, 5, 1, 1},
    {"nvoc", 130, 0, 0, 1, 1, 3}, {"pznom", 141, 0, 0, 1, 2, 1}, {"pzgen", 139, 0, 0, 2, 2, 0},
    {"pzdat", 113, 0, 0, 5, 1, 1}, {"pzacc", 139, 0, 0, 2, 2, 0}, {"pzins", 140, 0, 0, 5, 2, 0},
    {"pzloc", 139, 0, 0, 2, 2, 0}, {"pzvoc", 141, 0, 0, 1, 2, 1}, {"pnznom", 130, 0, 0, 1, 1, 3},
    {"pnzgen", 139, 0, 0, 2, 2, 0}, {"pnzdat", 113, 0, 0, 5, 1, 1}, {"pnzacc", 130, 0, 0, 1, 1, 3},
    {"pnzins", 140, 0, 0, 5, 2, 0}, {"pnzloc", 139, 0, 0, 2, 2, 0}, {"pnzvoc", 130, 0, 0, 1, 1, 3},
};

// Each matcher ignores one of the two search values, so the callers pass 0 or an empty slot for
// the one not used.
const TPolishSlotForm* FindSlot(const TPolishSlotForm* begin, const TPolishSlotForm* end,
                               bool (*match)(const TPolishSlotForm&, std::string_view, int), std::string_view slot,
                               int code) {
    for (const TPolishSlotForm* row = begin; row != end; ++row)
        if (match(*row, slot, code)) return row;
    return nullptr;
}
bool BySlot(const TPolishSlotForm& row, std::string_view slot, int) { return row.Slot == slot; }
bool ByCode(const TPolishSlotForm& row, std::string_view, int code) { return row.Code == code; }

} // namespace

// No row has code 0, so 0 can only mean that the slot was not found; "f3" gives 28.
int PolishVerbSlotCode(std::string_view slot) {
    const TPolishSlotForm* row = FindSlot(std::begin(PolishVerbSlots), std::end(PolishVerbSlots), BySlot, slot, 0);
    return row ? row->Code : 0;
}

int PolishAdjectiveSlotCode(std::string_view slot) {
    const TPolishSlotForm* row =
        FindSlot(std::begin(PolishAdjectiveSlots), std::end(PolishAdjectiveSlots), BySlot, slot, 0);
    return row ? row->Code : 0;
}

const TPolishSlotForm* FindPolishSlotForm(int code) {
    const TPolishSlotForm* row = FindSlot(std::begin(PolishVerbSlots), std::end(PolishVerbSlots), ByCode, {}, code);
    if (!row) row = FindSlot(std::begin(PolishAdjectiveSlots), std::end(PolishAdjectiveSlots), ByCode, {}, code);
    // The verbal noun has a code of its own but is neither form.
    return row && (row->Tense != 0 || row->Case != 0) ? row : nullptr;
}
