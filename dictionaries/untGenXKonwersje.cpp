/*
 * Turns grammatical codes of one language's numbering into those of another and finds the names of
 * tense codes. ConvertTenseCode sends an English source to EnglishSourceTense, which reads a table
 * keyed by tense and variant, handles Polish and Russian directly, and looks other pairs up in
 * TensePairs. TenseName and TenseNameGenitive share FindTenseName and differ in the text they take
 * from the row. The gender, verb and case conversions are plain case distinctions without tables.
 * No function keeps state between calls.
 */
#include "dictionaries/untGenXKonwersje.h"

#include "dictionaries/untGenXKonwersjeTables.h"
#include "foundation/untLiteral.h"

namespace {

// Finds the row of tense x, takes the value in the target's column, and for Hungarian shifts it by
// the form flags. English 1 with variant 0 gives Hungarian 1; flag 2 makes it 2, flag 4 makes it
// 18, flag 8 makes it 19. A tense without a row leaves 0.
int EnglishSourceTense(TLanguageId target, int x, int variant, int formFlags) {
    int column;
    switch (target) {
    case LangPolish: column = 0; break;
    case LangGerman: column = 1; break;
    case LangHungarian: column = 2; break;
    default: return 0;
    }
    int a = 0;
    for (int i = 0; i < EnglishTenseRowCount; ++i) {
        const TEnglishTenseRow& row = EnglishTenseRows[i];
        if (row.Tense != x) continue;
        if (x >= 1 && x <= 4) {
            // Only the four basic tenses distinguish the variants (simple,
            // continuous ... perfect); an unknown variant has no counterpart.
            if (variant >= 0 && variant <= 2) a = row.Low[column];
            else if (variant >= 3 && variant <= 4) a = row.High[column];
        } else {
            a = row.Low[column];
        }
        break;
    }
    if (target != LangHungarian || a == 0) return a;
    // Hungarian keeps separate codes for the definite and for the plural forms.
    if (formFlags == 4 || formFlags == 8) {
        static const int odd[][2] = {{1, 18}, {3, 20}, {5, 22}, {7, 24}, {9, 26}, {11, 28}};
        for (const auto& p : odd)
            if (a == p[0]) {
                a = p[1];
                break;
            }
    }
    // Runs after the step above because flag 8 needs both: 1 becomes 18 there and 19 here. Values
    // outside the list, such as 13 or 32, stay as they are.
    if (formFlags == 2 || formFlags == 8) {
        static const int next[] = {1, 3, 5, 7, 9, 11, 18, 20, 22, 24, 26, 28};
        for (int v : next)
            if (a == v) {
                a = v + 1;
                break;
            }
    }
    return a;
}

const TTenseName* FindTenseName(TLanguageId lang, int tense) {
    // Keeps the index inside the eight tables; an id with bit 7 set also ends here, since it is
    // not masked off.
    if (lang > LangHungarian) return nullptr;
    const TTenseNameTable& table = TenseNameTables[lang];
    for (int i = 0; i < table.Count; ++i)
        if (table.Rows[i].Code == tense) return &table.Rows[i];
    return nullptr;
}

// Russian tenses carry the Polish names.
TLanguageId NameLanguage(TLanguageId lang) { return lang == LangRussian ? LangPolish : lang; }

}  // namespace

int ConvertTenseCode(TLanguageId source, TLanguageId target, int tense, int secondTense, int variant,
                     int formFlags, bool perfective) {
    // Only the source loses its top bit; the target is compared as passed in.
    source &= 0x7F;
    if (source == LangEnglish) return EnglishSourceTense(target, secondTense, variant, formFlags);
    const int x = tense > 0 ? tense : secondTense;
    // Polish and Russian share one numbering of tenses.
    if (source == LangPolish && target == LangRussian) return x;
    if (source == LangRussian && target == LangPolish) return x == 79 ? 7 : x;
    for (int p = 0; p < TensePairCount; ++p) {
        const TTensePair& pair = TensePairs[p];
        if (pair.Source != source || pair.Target != target) continue;
        // A Polish past 2 with French as target gives 2, or 11 when perfective is set. A code
        // without a row gets the pair's Default, so Polish 27 to English gives 99.
        for (int i = 0; i < pair.Count; ++i)
            if (pair.Rows[i].From == x)
                return perfective && source == LangPolish ? pair.Rows[i].ToPerfective : pair.Rows[i].To;
        return pair.Default;
    }
    return 0;
}

std::string TenseName(TLanguageId lang, int tense) {
    const TTenseName* row = FindTenseName(lang, tense);
    return row ? Lit(row->Name, NameLanguage(lang)) : std::string();
}

std::string TenseNameGenitive(TLanguageId lang, int tense) {
    const TTenseName* row = FindTenseName(lang, tense);
    if (!row) return {};
    if (row->Genitive) return Lit(row->Genitive, LangPolish);
    // French 4 gives "czasu indicatif futur". The prefix is plain ASCII, so it can be joined to a
    // name in another 8-bit form.
    return Lit("czasu ", LangPolish) + Lit(row->Name, NameLanguage(lang));
}

// The result depends on the pair: Polish 3 gives German 3 but English 2, and French 2 gives Polish
// 3. Russian and Hungarian targets get 0, as does an English source.
int MapFormValue(TLanguageId source, TLanguageId target, int value) {
    switch (source) {
    case LangPolish:
        if (target == LangGerman) return value == 2 || value == 4 ? 2 : value == 3 ? 3 : 0;
        if (target == LangEnglish || target == LangFrench || target == LangItalian || target == LangSpanish)
            return value >= 2 && value <= 4 ? 2 : 0;
        return 0;
    case LangFrench:
    case LangItalian:
        if (value != 2) return 0;
        if (target == LangPolish) return 3;
        return target == LangEnglish || target == LangGerman ? 2 : 0;
    case LangGerman:
        if (target == LangEnglish || target == LangFrench || target == LangItalian)
            return value == 2 || value == 3 ? 2 : 0;
        return 0;
    case LangSpanish:
        // The Spanish analysis names the Polish passive itself: 3 "być",
        // 5 "zostać" with the participle.
        return target == LangPolish && (value == 3 || value == 5) ? value : 0;
    default: return 0;
    }
}

int ConvertGenderCode(TLanguageId source, TLanguageId target, int gender) {
    source &= 0x7F;
    const bool romanceTarget = target == LangFrench || target == LangItalian || target == LangSpanish;
    const bool romanceSource = source == LangFrench || source == LangItalian || source == LangSpanish;
    if (source == LangPolish && romanceTarget) {
        if (gender == 3) return 2;
        return gender >= 0 && gender <= 6 ? 1 : -1;
    }
    if (source == LangPolish && target == LangRussian) {
        // The two directions differ at 2: Polish 2 becomes Russian 1, while Russian 2 becomes
        // Polish 3 below.
        switch (gender) {
        case 0:
        case 6: return 0;
        case 1:
        case 2:
        case 5: return 1;
        case 3: return 3;
        case 4: return 4;
        default: return -1;
        }
    }
    // Any other value, even one out of range, becomes 1 here, so these pairs never yield -1.
    if (source == LangGerman && (target == LangPolish || target == LangEnglish))
        return gender == 2 ? 3 : gender == 3 ? 4 : 1;
    if (source == LangRussian && target == LangPolish) {
        switch (gender) {
        case 0:
        case 6: return 0;
        case 1:
        case 5: return 1;
        case 2:
        case 3: return 3;
        case 4: return 4;
        default: return -1;
        }
    }
    if (romanceSource && target == LangPolish) return gender == 0 || gender == 1 ? 1 : gender == 2 ? 3 : -1;
    // Remaining pairs, such as Polish to German, pass the code through without a range check.
    return gender;
}

int ConvertCategoryEnHu(TLanguageId source, TLanguageId target, int value) {
    if (source != LangEnglish || target != LangHungarian) return value;
    // 4 becomes 2 and 3 stays; anything else, 2 included, becomes 1.
    return value == 3 ? 3 : value == 4 ? 2 : 1;
}
