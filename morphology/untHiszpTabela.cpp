/*
 * Builds the rows of a Spanish verb's conjugation table, and separately turns a form code byte
 * into person, tense, gender and number. SpanishVerbTable conjugates the verb first, then walks a
 * fixed list of sections, drops those the verb does not have and asks for the cells of the rest
 * one form at a time. DecodeSpanishFormCode works from constant tables alone and needs no
 * conjugation before it.
 */
#include "morphology/untHiszpTabela.h"

#include "dictionaries/untGenXKonwersje.h"
#include "foundation/untLangTypes.h"
#include "morphology/untHiszpCzasownik.h"

#include <string>

namespace {

// The kind fixes the rows under a section's title: three for Persons, two for Participle, one for
// the others.
enum class TSectionKind { Persons, Imperative, Single, Participle };

struct TSection {
    int Tense;
    TSectionKind Kind;
};

// The order here is the order of the sections in the finished table.
constexpr TSection sections[] = {
    {EsTenseInfinitive, TSectionKind::Single},
    {EsTensePresent, TSectionKind::Persons},
    {EsTenseImperfect, TSectionKind::Persons},
    {EsTensePreterite, TSectionKind::Persons},
    {EsTenseFuture, TSectionKind::Persons},
    {EsTenseConditional, TSectionKind::Persons},
    {EsTensePresentSubjunctive, TSectionKind::Persons},
    {EsTenseImperfectSubjunctiveRa, TSectionKind::Persons},
    {EsTenseImperfectSubjunctiveSe, TSectionKind::Persons},
    {EsTenseFutureSubjunctive, TSectionKind::Persons},
    {EsTenseImperative, TSectionKind::Imperative},
    {EsTensePerfect, TSectionKind::Persons},
    {EsTensePerfectSubjunctive, TSectionKind::Persons},
    {EsTenseGerund, TSectionKind::Single},
    {EsTenseCompoundGerund, TSectionKind::Single},
    {EsTenseParticiple, TSectionKind::Participle},
};

// The cut for soler goes by tense number, so a section whose code lies in 3..32 is dropped
// wherever it stands in the list.
bool SectionShown(int tense, std::string_view infinitive, std::string_view code) {
    // soler is used only in the present and the imperfect.
    if (infinitive == "soler" && tense >= 3 && tense <= 32) return false;
    // The code arrives as the caller gave it, so it is tested both with and without its "%".
    if (code == "71" || code == "%71")
        return tense != EsTenseImperative && tense != EsTenseGerund && tense != EsTenseCompoundGerund &&
               tense != EsTenseParticiple;
    return true;
}

}  // namespace

bool SpanishVerbTable(std::string_view word, std::string_view code, TOdmianaTabArray& rows) {
    rows.clear();
    // The "%" is removed only for this test: "%71" is judged by its "7", while the conjugation
    // below still gets the full code. A lone "%" becomes empty and is refused.
    std::string_view verbCode = code;
    if (!verbCode.empty() && verbCode[0] == '%') verbCode.remove_prefix(1);
    if (verbCode.empty() || (verbCode[0] != '6' && verbCode[0] != '7' && verbCode[0] != '8')) return false;
    // The conjugation has to come before any form is selected. When nothing was built the answer
    // is still true, because the code itself was a verb code.
    if (ConjugateSpanishVerb(word, code) != scrBuilt) return true;
    const std::string infinitive = SpanishVerbForms().Infinitive;
    const auto form = [&](int tense, int person, int number, int gender) {
        return SelectSpanishVerbForm(word, tense, person, number, gender, TVerbNegation::Affirmative);
    };
    rows.push_back({"", "singular", "plural"});
    for (const TSection& s : sections) {
        if (!SectionShown(s.Tense, infinitive, code)) continue;
        rows.push_back({TenseName(LangSpanish, s.Tense), "", ""});
        switch (s.Kind) {
        case TSectionKind::Persons:
            // The plural is asked for through the person, n + 3, with the number argument left at
            // 1: row "2" holds persons 2 and 5.
            for (int n = 1; n <= 3; ++n)
                rows.push_back({std::to_string(n), form(s.Tense, n, 1, 1), form(s.Tense, n + 3, 1, 1)});
            break;
        case TSectionKind::Imperative: rows.push_back({"2", form(s.Tense, 2, 1, 1), form(s.Tense, 5, 1, 1)}); break;
        case TSectionKind::Single: rows.push_back({"", form(s.Tense, 3, 1, 1), ""}); break;
        case TSectionKind::Participle:
            // Here the number and gender arguments choose the cell and the person stays 3, the
            // reverse of the person rows.
            rows.push_back({"masculino", form(s.Tense, 3, 1, 1), form(s.Tense, 3, 2, 1)});
            rows.push_back({"femenino", form(s.Tense, 3, 1, 2), form(s.Tense, 3, 2, 2)});
            break;
        }
    }
    return true;
}

bool DecodeSpanishFormCode(std::uint8_t code, TSpanishFormCode& values) {
    // Reset before the range check, so a struct used again carries nothing over from an earlier
    // code, even when the result is false.
    values = TSpanishFormCode();
    const int c = code;
    const bool valid = (c >= 1 && c <= 19) || (c >= 31 && c <= 49) || (c >= 51 && c <= 69) || (c >= 80 && c <= 198);
    if (!valid) return false;

    // Nouns and adjectives: gender and number, in three blocks of codes.
    static const struct {
        // A 0 pads the rows that list only three codes; the search skips it.
        int Codes[4];
        int Gender;
        int Number;
    } genderNumber[] = {
        {{1, 31, 51, 0}, 1, 1},   {{2, 32, 52, 0}, 1, 0},   {{3, 33, 53, 0}, 1, 2},
        {{5, 35, 55, 0}, 2, 1},   {{6, 36, 56, 0}, 2, 0},   {{7, 8, 37, 57}, 2, 2},
        {{11, 15, 41, 61}, 0, 1}, {{12, 16, 42, 62}, 0, 0}, {{13, 17, 43, 63}, 0, 2},
    };
    for (const auto& row : genderNumber)
        for (int listed : row.Codes)
            if (listed != 0 && listed == c) {
                values.Gender = row.Gender;
                values.Number = row.Number;
                return true;
            }

    if (c >= 81 && c <= 89) {
        // Several codes share a person: 83 and 84 both give 3, 85 to 87 give 4, and 88 (index 7)
        // gives 5.
        static const int persons[] = {1, 2, 3, 3, 4, 4, 4, 5, 6};
        values.Person = persons[c - 81];
        values.Tense = EsTensePresent;
        return true;
    }
    if (c == 92 || c == 95) {
        values.Person = c - 90;
        values.Tense = EsTenseImperative;
        return true;
    }
    // Finite forms in blocks of ten: the last digit is the person; blocks
    // whose first and third persons share one form list only 1 (for both).
    static const struct {
        int Block;
        int Tense;
        bool Shared13;
    } blocks[] = {
        {100, EsTensePresentSubjunctive, true},      {110, EsTenseImperfect, true},
        {120, EsTensePreterite, false},              {130, EsTenseImperfectSubjunctiveRa, true},
        {140, EsTenseImperfectSubjunctiveSe, true},  {150, EsTenseFuture, false},
        {160, EsTenseConditional, true},             {170, EsTenseFutureSubjunctive, true},
    };
    for (const auto& b : blocks) {
        // Code 124 leaves 24 for block 100 and 14 for block 110, both refused, then 4 for block
        // 120: preterite, person 4. No code fits two blocks, so their order does not matter.
        const int digit = c - b.Block;
        if (digit < 1 || digit > 6 || (b.Shared13 && digit == 3)) continue;
        values.Tense = b.Tense;
        // Code 111 gives Person 3 and PersonSet {1, 3}; code 113 matches no block and ends below
        // without values.
        values.Person = b.Shared13 && digit == 1 ? 3 : digit;
        if (b.Shared13 && digit == 1) {
            values.PersonSet.set(1);
            values.PersonSet.set(3);
        }
        return true;
    }
    if (c == 180) {
        values.Tense = EsTenseGerund;
        return true;
    }
    if (c == 181 || c == 182) {
        values.Gender = 0;
        values.Number = c - 180;
        values.Tense = 32;
        return true;
    }
    if (c >= 191 && c <= 198) {
        static const int genders[] = {1, 2, 1, 2};
        static const int numbers[] = {1, 1, 2, 2};
        // Two runs of four codes share the same gender and number order: 197 gives k = 2, so
        // masculine plural, with tense 29 because it lies past 194.
        const int k = (c - 191) % 4;
        values.Gender = genders[k];
        values.Number = numbers[k];
        values.Tense = c <= 194 ? EsTenseParticiple : 29;
        return true;
    }
    // Codes inside the valid ranges that no branch knows, such as 4, 80 or 90, end here: true,
    // with the initial values.
    return true;
}
