// The Polish-source word's readings: their preparation and order, the
// agreement values each reading gets from its part-of-speech code (or, for
// a closed set of pronouns and numerals, from the word itself), what the
// word takes over from its readings, and the choice of sub-record.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untGenXNazwy.h"
#include "engine/untTransWypSets.h"
#include "foundation/untCollation.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untRuTranslit.h"
#include "foundation/untWordLists.h"

namespace {

using pl::CodeIn;

TGenderSet Genders(std::initializer_list<int> genders) {
    TGenderSet set;
    for (int g : genders) set.Add(static_cast<unsigned char>(g));
    return set;
}

// The five slots 0 to 4 are the whole range the tables below use. Gender 0 is a real gender, so
// "not set" has to be written as -1 and not as 0.
const TGenderSet AllGenders = Genders({0, 1, 2, 3, 4});

// Case letters written into the slots of a gender set.
struct TSlotCases {
    // In Letters the digits stand for the singular cases and the capitals for the plural ones in
    // the same order: 1 and A are the nominative, 2 and B the genitive, up to 6 and F. The 7 has
    // no plural partner. Letters is a bare pointer, so it must be given a string that outlives the
    // table; the rows here use literals.
    TGenderSet Slots;
    const char* Letters;
};

// The values a reading gets from a table row.
struct TAgreement {
    // The defaults mean "no value": -1 for the gender, 0 for number, person and tense, an empty
    // set for the rest. ResolveReadingAgreement copies just the values that differ from them, so a
    // rule that has nothing to say about a value must leave it alone.
    int Gender = -1;
    int Number = 0;
    int Person = 0;
    int Tense = 0;
    TCodeSet Persons;
    TCodeSet Tenses;
    TGenderSet Genders;
    TRodzajCasus Cases;
    TFeatureSet Features;

    // Within one entry of the tables here the rows name separate slots, so the order of its rows
    // does not matter. Keep it so when adding a row: two rows for one slot would make the result
    // depend on how SetCasesForGenders treats a slot that already has letters.
    void Write(const std::vector<TSlotCases>& rows) {
        for (const TSlotCases& row : rows) Cases.SetCasesForGenders(row.Slots, row.Letters);
    }
};

// A word whose agreement values the word itself gives, whatever its code.
struct TSpecialWord {
    std::string Words; // angle-bracket list, exact letter case
    // A gender of -1, a number of 0 and an empty GenderSet leave the reading's own values as
    // ResetAgreement set them. The cases are independent of these: "ona" has an empty GenderSet
    // but still writes its "1" into slot 3.
    int Gender;
    int Number;
    TGenderSet GenderSet;
    std::vector<TSlotCases> Cases;
};

// The rows are searched in order and the first match wins, so a word added to two rows takes the
// values of the upper one. The index in PolishSpecialWordOf keeps pointers to these rows and views
// into their Words, so the table must not change once it has been returned.
const std::vector<TSpecialWord>& PolishSpecialWords() {
    static const std::vector<TSpecialWord> table = [] {
        const TGenderSet none;
        const TGenderSet all = AllGenders;
        const TGenderSet notPersonal = Genders({1, 2, 3, 4});
        std::vector<TSpecialWord> rows = {
            {"<ręku>", 1, 1, Genders({1}), {{Genders({1}), "6"}}},
            {"<ja><ty><Ty>", -1, 1, none, {{all, "1"}}},
            {"<on><on0><on30><kto><ktoś><ktokolwiek><nikt><ono4>", 0, 1, none, {{Genders({0}), "1"}}},
            {"<on2><on31>", 1, 1, Genders({1, 2}), {{Genders({1, 2}), "1"}}},
            {"<ona><ona0><ona2><ona30><ona31>", 3, 1, none, {{Genders({3}), "1"}}},
            {"<jej>", 3, 1, none, {{Genders({3}), "236"}}},
            {"<ją><tę>", 3, 1, none, {{Genders({3}), "4"}}},
            {"<ono><ono0><ono3><ono32>", 4, 1, none, {{Genders({4}), "1"}}},
            {"<my><wy><Wy>", -1, 2, none, {{all, "A"}}},
            {"<nas><was><Was>", -1, 2, none, {{all, "BDF"}}},
            {"<oni>", 0, 2, none, {{Genders({0}), "A"}}},
            {"<one>", 1, 2, notPersonal, {{notPersonal, "A"}}},
            {"<co><coś><cokolwiek><wszystko><nic><to><tamto><jedno><owo><samo>", 4, 1, Genders({4}),
             {{Genders({4}), "14"}}},
            {"<te><tamte><jedne><wszystkie><owe><same>", 1, 2, notPersonal, {{notPersonal, "AD"}}},
            {"<ci>", 0, 1, none, {{Genders({0}), "3A"}}},
            {"<Ci>", 0, 1, none, {{Genders({0}), "3"}}},
            {"<który>", 0, 1, Genders({0, 1, 2}), {{Genders({0, 2}), "17"}, {Genders({1}), "147"}}},
            {"<która>", 3, 1, none, {{Genders({3}), "17"}}},
            {"<które>", 4, 1, notPersonal, {{Genders({4}), "147AD"}, {Genders({1, 2, 3}), "AD"}}},
            {"<którego>", 0, 1, Genders({0, 1, 2, 4}), {{Genders({0, 2}), "24"}, {Genders({1, 4}), "2"}}},
            {"<której>", 3, 1, none, {{Genders({3}), "236"}}},
            {"<któremu>", 0, 1, Genders({0, 1, 2, 4}), {{Genders({0, 1, 2, 4}), "3"}}},
            {"<którą>", 3, 1, none, {{Genders({3}), "45"}}},
            {"<którym>", 0, 1, all, {{Genders({0, 1, 2, 4}), "56C"}, {Genders({3}), "C"}}},
            {"<których>", 0, 1, all, {{Genders({0}), "BDF"}, {notPersonal, "BF"}}},
            {"<którymi>", 0, 1, all, {{all, "E"}}},
            {"<którzy>", 0, 2, Genders({0}), {{Genders({0}), "A"}}},
            {"<dwaj><trzej><czterej><obaj><obydwaj>", -1, 0, none, {{Genders({0}), "A"}}},
            {"<dwa><oba><obydwa>", -1, 0, none, {{Genders({1, 2, 4}), "AD"}}},
            {"<trzy><cztery><pięć><sto>", -1, 0, none, {{notPersonal, "AD"}}},
            {"<dwie><obie><obiedwie><obydwie>", -1, 0, none, {{Genders({3}), "AD"}}},
            {"<dwóch><trzech><czterech>", -1, 0, none, {{Genders({0}), "ABDF"}, {notPersonal, "BF"}}},
            {"<dwu><obu><obydwu><pięciu><stu>", -1, 0, none, {{Genders({0}), "ABCDF"}, {notPersonal, "BCF"}}},
            {"<dwom><dwóm><trzem><czterem>", -1, 0, none, {{all, "C"}}},
            {"<dwoma><trzema><czterema><oboma><obydwoma><pięcioma><sześcioma><siedmioma><ośmioma><dziewięcioma>"
             "<dziesięcioma><kilkoma><wieloma><kilkunastoma><kilkudziesięcioma>",
             -1, 0, none, {{all, "E"}}},
            {"<dwiema><obiema>", -1, 0, none, {{Genders({3}), "E"}}},
            {"<sta>", -1, 0, none, {{all, "B"}}},
        };
        // The lists are matched by exact bytes against the word's text, so they go through Lit
        // like the other Polish literals. It has to happen here, before the table is handed out,
        // because replacing Words later would leave the views of the index dangling.
        for (TSpecialWord& row : rows) row.Words = Lit(row.Words, LangPolish);
        return rows;
    }();
    return table;
}

// The first row whose list holds the word, as a search of the rows in order
// with IsWordInList finds it: the items of the rows are indexed once.
const TSpecialWord* PolishSpecialWordOf(std::string_view text) {
    // The keys of the index contain no angle bracket, so a text with one could not be found there.
    // Such a text goes to IsWordInList row by row, which keeps the answer the same as that of a
    // plain search.
    if (HasAngleBracket(text)) {
        for (const TSpecialWord& row : PolishSpecialWords())
            if (IsWordInList(text, row.Words, TCase::Exact, false)) return &row;
        return nullptr;
    }
    // Built on the first call and kept. The keys are views into the Words of the static table and
    // the values point at its rows, so nothing is copied and the pointer returned stays owned by
    // the table; callers must not delete it.
    static const std::unordered_map<std::string_view, const TSpecialWord*> byWord = [] {
        std::unordered_map<std::string_view, const TSpecialWord*> index;
        for (const TSpecialWord& row : PolishSpecialWords()) {
            // An item runs from a "<" to the first ">" after it, with no "<" between.
            const std::string_view list = row.Words;
            // For "<on><on0>" the first round has open 0, close 3 and next 4, so "on" is stored
            // and the search goes on from 4. At the last item next is npos, which is greater than
            // close, so that item is stored too and the loop then ends.
            for (std::size_t open = list.find('<'); open != std::string_view::npos;) {
                const std::size_t close = list.find('>', open + 1);
                if (close == std::string_view::npos) break;
                const std::size_t next = list.find('<', open + 1);
                // When a second "<" comes before the ">", the piece is skipped and the search
                // restarts at the inner bracket. try_emplace leaves an existing key untouched,
                // which is what makes the first row win for a word listed twice; an assignment
                // would let the last one win.
                if (next > close) index.try_emplace(list.substr(open + 1, close - open - 1), &row);
                open = next;
            }
        }
        return index;
    }();
    const auto found = byWord.find(text);
    return found == byWord.end() ? nullptr : found->second;
}

// The Russian words are held in the internal transliteration; their bytes
// are those of the Polish code page.
struct TRussianSpecialWord {
    std::string Words;
    std::vector<TSlotCases> Cases;
};

// The order of the rows carries meaning, because some words stand in two of them. "oboim" is in
// the first row with "C" for slots 0, 1 and 4, and again further down with "C" for all slots; the
// search stops at the first, so the narrower values apply. Moving the long rows up would change
// the result for "oboim", "obeim", "oboimi", "obeimi", "oboih" and "obeih".
const std::vector<TRussianSpecialWord>& RussianSpecialWords() {
    static const std::vector<TRussianSpecialWord> table = [] {
        const TGenderSet all = AllGenders;
        std::vector<TRussianSpecialWord> rows = {
            {"<oboim>", {{Genders({0, 1, 4}), "C"}}},
            {"<obeim>", {{Genders({2, 3}), "C"}}},
            {"<oboimi>", {{Genders({0, 1, 4}), "E"}}},
            {"<obeimi>", {{Genders({2, 3}), "E"}}},
            {"<oboih>", {{Genders({0, 4}), "BDF"}, {Genders({1}), "BF"}}},
            {"<obeih>", {{Genders({2}), "BDF"}, {Genders({3}), "BF"}}},
            {"<sot>", {{Genders({0, 1}), "B"}}},
            {"<vosem'ű><vosem'űdesât'ű><vosem'űstami>", {{Genders({0, 1}), "E"}}},
            {"<dva><oba>", {{Genders({0}), "A"}, {Genders({1, 4}), "AD"}}},
            {"<dve><obe>", {{Genders({2}), "A"}, {Genders({3}), "AD"}}},
            {"<tri><četyre><dvoe><troe><četvero>", {{Genders({0, 2}), "A"}, {Genders({1, 3, 4}), "AD"}}},
            {"<dwuh><trëh><četyrëh><oboih><obeih><dvoih><troih><četveryh><skol'kih><mnogih><nemnogih><stol'kih><"
             "neskol'kih>",
             {{Genders({0, 2}), "BDF"}, {Genders({1, 3, 4}), "BF"}}},
            {"<dvum><trëm><četyrëm><oboim><obeim><dvoim><troim><četverym><skol'kim><mnogim><nemnogim><stol'kim><"
             "neskol'kim>",
             {{all, "C"}}},
            {"<dvumâ><tremâ><četyr'mâ><oboimi><obeimi><dvoimi><troimi><četverymi><skol'kimi><mnogimi><nemnogimi><"
             "stol'kimi><neskol'kimi>",
             {{all, "E"}}},
            {"<pât'><dvesti><sorok><sto>", {{all, "AD"}}},
            {"<pâti>", {{all, "BCF"}}},
            {"<pât'u><dvumâstami>", {{all, "E"}}},
            {"<dvuhsot>", {{all, "B"}}},
            {"<dvumstam>", {{all, "C"}}},
            {"<dvuhstah>", {{all, "F"}}},
            {"<soroka><sta><devânosta>", {{all, "BCEF"}}},
        };
        for (TRussianSpecialWord& row : rows) row.Words = Lit(row.Words, LangPolish);
        return rows;
    }();
    return table;
}

// The verb forms: V.
bool IsVerbCode(int g) {
    // ResolveReadingAgreement asks this after the noun ranges and before the adjectival ones, so a
    // code accepted here never reaches the adjective tables. A code added here also needs an entry
    // in VerbPerson and VerbTense, or its reading gets neither value.
    return CodeIn(g, 1, 7) || g == 11 || g == 12 || CodeIn(g, 14, 18) || CodeIn(g, 20, 33) || g == 35 || g == 36 ||
           CodeIn(g, 38, 52) || g == 77 || g == 78 || CodeIn(g, 88, 90);
}

bool CodeInList(int g, const std::vector<int>& codes) {
    for (int c : codes)
        if (c == g) return true;
    return false;
}

// Persons 1 to 3 are the singular and 4 to 6 the plural, so code 24 gives 6, the third person
// plural. Of the codes IsVerbCode accepts, 1, 51 and 52 are in no list; they give 0, which the
// caller takes as "no person".
int VerbPerson(int g) {
    if (CodeInList(g, {2, 11, 12, 26, 32, 33})) return 1;
    if (CodeInList(g, {3, 14, 15, 27, 35, 36, 47})) return 2;
    if (CodeInList(g, {4, 16, 17, 18, 28, 38, 39, 40, 50, 77, 90})) return 3;
    if (CodeInList(g, {5, 20, 21, 29, 41, 42, 48})) return 4;
    if (CodeInList(g, {6, 22, 23, 30, 43, 44, 49, 88, 89})) return 5;
    if (CodeInList(g, {7, 24, 25, 31, 45, 46, 78})) return 6;
    return 0;
}

// Each code that IsVerbCode accepts gets a tense here, so the 0 is reached only by other codes.
// For 50 and 90 it also adds a feature to the caller's set, the one way the impersonal forms are
// told apart later from other third person forms, since VerbPerson gives 3 for both.
int VerbTense(int g, TFeatureSet& features) {
    if (g == 1) return 27;
    if (CodeIn(g, 2, 7) || g == 88) return 1;
    if (g == 11 || g == 12 || CodeIn(g, 14, 18) || CodeIn(g, 20, 25) || g == 77 || g == 78) return 2;
    if (CodeIn(g, 26, 31) || g == 89) return 3;
    if (g == 32 || g == 33 || g == 35 || g == 36 || CodeIn(g, 38, 46)) return 4;
    switch (g) {
    case 47: return 52;
    case 48: return 54;
    case 49: return 55;
    case 50: features.Add(pl::FImpersonalPast); return 22;
    case 51: return 6;
    case 52: return 8;
    case 90: features.Add(pl::FImpersonalForm); return 21;
    default: return 0;
    }
}

// The forms of "powinien" listed here are decided by the word before the code is looked at. By
// code, a gender is set for just those verb codes to which VerbTense gives tense 2 or 4; the
// others keep -1 and an empty set, because their form shows no gender. Code 16 shows the
// difference between the two values: the set holds 0, 1 and 2, while the single gender is 0.
void PolishVerbGender(int g, std::string_view word, TAgreement& a) {
    const auto set = [&a](TGenderSet genders, int gender) {
        a.Genders = genders;
        a.Gender = gender;
    };
    if (IsWordInList(word, Lit("<powinnam><powinnaś><powinna>", LangPolish), TCase::Exact, false))
        set(Genders({3}), 3);
    else if (word == "powinno")
        set(Genders({4}), 4);
    else if (CodeInList(g, {11, 14, 20, 22, 24, 32, 35, 41, 43, 45}))
        set(Genders({0}), 0);
    else if (CodeInList(g, {12, 15, 17, 21, 23, 33, 36, 39, 42, 44, 77}))
        set(Genders({3}), 3);
    else if (g == 16 || g == 38)
        set(Genders({0, 1, 2}), 0);
    else if (g == 18 || g == 40)
        set(Genders({4}), 4);
    else if (CodeInList(g, {25, 46, 78}))
        set(Genders({1, 2, 3, 4}), 1);
}

// Runs after VerbPerson and corrects it, as the Russian past tense does not show the person. Code
// 17 arrives with person 3 and leaves with the set {1, 2, 3} and person 0, so the caller writes
// the set and no single person. Code 20 likewise changes from 4 to {4, 5, 6}.
void RussianVerbValues(int g, TAgreement& a) {
    if (CodeIn(g, 16, 18) || CodeIn(g, 38, 40)) {
        a.Persons = TCodeSet{1, 2, 3};
        a.Person = 0;
    } else if (g == 20 || g == 41) {
        a.Persons = TCodeSet{4, 5, 6};
        a.Person = 0;
    }
    if (g == 16 || g == 38) {
        a.Genders = Genders({0, 1});
        a.Gender = 0;
    } else if (g == 17 || g == 39) {
        a.Genders = Genders({2, 3});
        a.Gender = 2;
    } else if (g == 18 || g == 40) {
        a.Genders = Genders({4});
        a.Gender = 4;
    } else if (g == 20 || g == 41) {
        a.Genders = AllGenders;
        a.Gender = 0;
    }
    // These two forms can be read in two tenses. The single tense from VerbTense, 1 or 3, stays as
    // it is, and the set adds 55 as the other possibility; TakeReadingTense hands that set to the
    // word in FeatureSetB.
    if (g == 88) a.Tenses = TCodeSet{1, 55};
    if (g == 89) a.Tenses = TCodeSet{3, 55};
}

void CollectiveCases(int g, bool russian, TAgreement& a) {
    const TGenderSet all = AllGenders;
    const TGenderSet notPersonal = Genders({1, 2, 3, 4});
    static const std::vector<std::vector<TSlotCases>> polish = {
        {{notPersonal, "AD"}},
        {{Genders({0}), "ABCDF"}, {notPersonal, "BCF"}},
        {{all, "E"}},
        {{all, "B"}},
        {{all, "C"}},
        {{all, "CF"}},
        {{Genders({0}), "A"}},
        {{Genders({0}), "BDF"}, {notPersonal, "BF"}},
        {{Genders({0}), "ABDF"}, {notPersonal, "BF"}},
    };
    static const std::vector<std::vector<TSlotCases>> rus = {
        {{Genders({0, 2}), "A"}, {Genders({1, 3, 4}), "AD"}},
        {{all, "AD"}},
        {{all, "B"}},
        {{all, "BCF"}},
        {{Genders({0, 2}), "BDF"}, {Genders({1, 3, 4}), "BF"}},
        {{all, "C"}},
        {{all, "E"}},
        {{all, "F"}},
        {{all, "BCEF"}},
    };
    // The code picks the row by position: 151 is row 0 and 159 is row 8, so both tables need
    // exactly nine rows in code order. Code 155 gives row 4, which is "C" for all slots in Polish
    // and "BDF" or "BF" in Russian. Nothing checks the range here; the caller must pass 151 to
    // 159.
    a.Write((russian ? rus : polish)[static_cast<std::size_t>(g - 151)]);
}

// One slot: a selector 0..4 of TRodzajCasus.
TGenderSet Slot(int slot) { return Genders({slot}); }

// The participles in 53 to 62 and 64 to 74 inflect like the adjectives and so share rows with
// them. Code 57 is found in the row {57, 69, 122} and writes "236" into slot 3. A code that is in
// no row leaves the cases empty, so the reading agrees with nothing by case.
void PolishAdjectiveCases(int g, TAgreement& a) {
    struct TRow {
        std::vector<int> Codes;
        std::vector<TSlotCases> Cases;
    };
    const TGenderSet all = AllGenders;
    static const std::vector<TRow> rows = {
        {{53, 110}, {{Genders({0, 2}), "17A"}, {Genders({1}), "147"}}},
        {{54, 66, 121}, {{Slot(3), "17"}}},
        {{55, 67, 130}, {{Slot(4), "147AD"}, {Genders({1, 2, 3}), "AD"}}},
        {{56, 68, 111}, {{Genders({0, 2}), "24"}, {Genders({1, 4}), "2"}}},
        {{57, 69, 122}, {{Genders({3}), "236"}}},
        {{58, 70, 112}, {{Genders({0, 1, 2, 4}), "3"}}},
        {{59, 71, 118}, {{Genders({3}), "45"}}},
        {{60, 72, 113}, {{Genders({0, 1, 2, 4}), "56C"}, {Genders({3}), "C"}}},
        {{61, 73, 139}, {{Genders({0}), "BDF"}, {Genders({1, 2, 3, 4}), "BF"}}},
        {{62, 74, 140}, {{all, "E"}}},
        {{64, 109}, {{Slot(0), "17"}, {Slot(1), "147"}, {Slot(2), "17"}}},
        {{65, 141}, {{Genders({0}), "A"}}},
        {{100}, {{all, "1234567ABCDEF"}}},
        {{117}, {{Slot(3), "4"}}},
        {{131}, {{Slot(4), "147"}}},
        {{149}, {{Genders({1, 2, 3, 4}), "AD"}}},
    };
    for (const TRow& row : rows)
        if (CodeInList(g, row.Codes)) {
            a.Write(row.Cases);
            return;
        }
}

void RussianAdjectiveCases(int g, TAgreement& a) {
    struct TRow {
        std::vector<int> Codes;
        std::vector<TSlotCases> Cases;
        int Number;
        int Gender;
    };
    const TGenderSet all = AllGenders;
    static const std::vector<TRow> rows = {
        {{53, 70, 101, 121, 134}, {{Slot(0), "1"}, {Slot(1), "14"}}, 0, 255},
        {{54, 71, 102, 122, 135}, {{Genders({2, 3}), "1"}}, 0, 255},
        {{55, 72, 103, 123, 136}, {{Slot(4), "14"}}, 0, 255},
        {{56, 73, 104, 124, 137}, {{Slot(0), "24"}, {Genders({1, 4}), "2"}}, 0, 255},
        {{57, 74, 105, 125, 138}, {{Genders({2, 3}), "2356"}}, 0, 255},
        {{58, 75, 106, 126, 139}, {{Genders({0, 1, 4}), "3"}}, 0, 255},
        {{59, 76, 107, 127, 140}, {{Genders({2, 3}), "4"}}, 0, 255},
        {{60, 77, 108, 128, 141}, {{Genders({0, 1, 4}), "5C"}, {Genders({2, 3}), "C"}}, 0, 255},
        {{61, 78, 109, 129, 142}, {{Genders({2, 3}), "5"}}, 0, 255},
        {{62, 79, 110, 130, 143}, {{Genders({0, 1, 4}), "6"}}, 0, 255},
        {{63, 80, 111, 131, 144}, {{Genders({0, 2}), "A"}, {Genders({1, 3, 4}), "AD"}}, 0, 255},
        {{64, 81, 112, 132, 145}, {{Genders({0, 2}), "BDF"}, {Genders({1, 3, 4}), "BF"}}, 0, 255},
        {{65, 82, 113, 133, 146}, {{all, "E"}}, 0, 255},
        {{66, 83, 114, 147}, {{Genders({0, 1}), "1"}}, 1, 0},
        {{67, 84, 115, 148}, {{Genders({2, 3}), "1"}}, 1, 2},
        {{68, 85, 116, 149}, {{Genders({4}), "1"}}, 1, 4},
        {{69, 86, 117, 150}, {{all, "A"}}, 2, 1},
        {{100}, {{all, "123456ABCDEF"}}, 0, 255},
        {{118}, {{Slot(0), "1"}, {Slot(1), "14"}, {Genders({2, 3}), "2356"}}, 0, 255},
        {{120}, {{Genders({0, 1, 4}), "56C"}, {Genders({2, 3}), "C"}}, 0, 255},
    };
    // Set before the search, so a code that is in no row still gets 255, a value the caller
    // writes, and not -1, which it would skip. Rows with number 0 leave the number open; the four
    // with a number fix it, with the gender, so code 68 gives number 1, gender 4 and "1" in slot
    // 4.
    a.Gender = 255;
    for (const TRow& row : rows)
        if (CodeInList(g, row.Codes)) {
            a.Write(row.Cases);
            a.Number = row.Number;
            a.Gender = row.Gender;
            return;
        }
}

// The values come from two sources: gender and number from the grammar code of the entry's first
// sub-record, the cases from the inflection code g. The order matters, since the pronoun rules
// replace the dictionary's gender before the cases are written into the slot of that gender.
// Unlike the other rules it may also change the reading itself, through WordClass.
void NounValues(TZnaczenie& r, int g, const TCustomWypSlowo& w, TAgreement& a) {
    const TTransSlownikPodrekord* sub = r.Entry.SubRecords.Get(0);
    // An entry without sub-records gives an empty code. The functions below are then asked with
    // that empty code, and the pronoun test at the end is skipped.
    const std::string code = sub ? sub->Code : std::string();
    const bool russian = w.SourceLang == LangRussian;
    const std::string cases = InflectionPatternText(static_cast<std::uint8_t>(g), w.SourceLang, 255);
    a.Gender = GrammarCodeGender(code, w.SourceLang);
    a.Number = GrammarCodeNumber(code, w.SourceLang);
    if (a.Number == 2) a.Features.Add(pl::FPluralOnly);
    if (a.Gender == GenderNone) a.Gender = -1;
    if (russian) {
        const std::string base = FoldDiacritics(r.Lemma, LangRussian, false, false, false);
        // The lemma decides for the personal pronouns, whatever gender their entry gives. For
        // "my", "vy" and "oni" the set holds all genders while the single gender is 255, the value
        // used here when there is no one gender to name.
        if (base == "on") {
            a.Genders = Genders({0, 1});
            a.Gender = 0;
        } else if (base == "ona") {
            a.Genders = Genders({2, 3});
            a.Gender = 2;
        } else if (base == "ono") {
            a.Gender = 4;
        } else if (IsWordInList(base, "<my><vy><vy0><oni>", TCase::Exact, false)) {
            a.Genders = AllGenders;
            a.Gender = 255;
        } else if (a.Gender == 2 || a.Gender == 3) {
            a.Genders = Genders({2, 3});
        }
    } else if (w.Text == "niej" || w.Text == Lit("nią", LangPolish)) {
        a.Gender = 3;
    }
    // From here on the gender is never negative, so the caller writes it for every noun reading.
    // An unknown gender reaches the reading as 255 and does not leave it unset.
    if (a.Gender < 0) a.Gender = 255;
    a.Cases.SetCases(static_cast<std::uint8_t>(a.Gender), cases);
    // A nominative plural of gender 0 with such an ending, like "chłopaki", also takes its case in
    // slot 2 and becomes gender 2. It can then agree with forms such as "te", whose "A" covers
    // slots 1 to 4 but not 0. The second test is needed because a form in "rzy" or "czy" also ends
    // in "zy", which the first list holds.
    if (!russian && a.Gender == 0 && cases == "A" && EndsWithAnyOf(w.Text, Lit("ki,gi,by,py,fy,wy,my,ty,dy,sy,zy,ny,ły,ry,hy", LangPolish), TCase::Exact) &&
        !EndsWithAnyOf(w.Text, "czy,dzy,szy,rzy", TCase::Exact)) {
        a.Cases.SetCases(2, cases);
        a.Gender = 2;
    }
    if (russian && a.Gender == 2 && a.Genders != Genders({2, 3})) a.Cases.SetCases(3, cases);
    // A noun code may belong to an entry whose grammar code says pronoun. The class is changed on
    // the reading directly, so it outlasts this calculation, and the feature carries the same news
    // to the word when it takes over the reading's agreement.
    if (sub && GrammarCodeToPos(code, w.SourceLang, false) == PosPronoun) {
        r.WordClass = PosPronoun;
        a.Features.Add(pl::FPronounReading);
    }
}

// The values of a word that gives them itself; true when it is one of them.
bool SpecialWordAgreement(const TWypSlowoPl& w, TAgreement& a) {
    const std::string& text = w.Text;
    bool found = false;
    if (w.SourceLang == LangRussian) {
        const std::string word = FoldDiacritics(text, LangRussian, false, false, false);
        if (word == "ej" || word == "nej") {
            // Their values stand, and the rules by code still run.
            a.Gender = 3;
            a.Number = 1;
            a.Genders = Genders({2, 3});
            a.Cases.SetCases(3, word == "ej" ? "CE" : "CEF");
            // With false the rules by code run next on the same values. For a noun code NounValues
            // then assigns gender and number anew, so the 3 and 1 set above last only where the
            // later rule does not write them.
            return false;
        }
        for (const TRussianSpecialWord& row : RussianSpecialWords())
            if (IsWordInList(word, row.Words, TCase::Exact, false)) {
                a.Write(row.Cases);
                found = true;
                break;
            }
    } else {
        const bool capitalised = w.SentenceStart || w.CapitalInitial;
        // The polite "Państwo" is a plural of gender 0, while "państwo" is a neuter singular noun.
        // Text with the capital is taken as the polite form alone. Text in small letters, in a
        // word marked as capitalised or as the start of a sentence, could be either, so it gets
        // the cases of both.
        static const std::string panstwo = Lit("<Państwo><Państwa><Państwu><Państwem>", LangPolish);
        static const std::string panstwoLower = PlLowerCase(panstwo);
        const bool upper = IsWordInList(text, panstwo, TCase::Exact, false);
        const bool lower = capitalised && IsWordInList(text, panstwoLower, TCase::Exact, false);
        if (upper || lower) {
            // What follows the stem picks the case. "Państwa" leaves "a", giving "BD" in slot 0
            // and, when both meanings are open, "2" in slot 4; "państwo" leaves "o" and takes the
            // last choice, "A" and "147". The lists above guarantee the stem, so substr cannot
            // start beyond the end of the text.
            const std::string ending = PlLowerCase(text).substr(Lit("państw", LangPolish).size());
            a.Gender = 0;
            a.Number = 2;
            a.Cases.SetCases(0, ending == "a" ? "BD" : ending == "u" ? "CF" : ending == "em" ? "E" : "A");
            if (lower) a.Cases.SetCases(4, ending == "a" ? "2" : ending == "u" ? "3" : ending == "em" ? "5" : "147");
            found = true;
        } else {
            if (const TSpecialWord* row = PolishSpecialWordOf(text)) {
                a.Gender = row->Gender;
                a.Number = row->Number;
                a.Genders = row->GenderSet;
                a.Write(row->Cases);
                found = true;
            }
        }
    }
    return found;
}


} // namespace

// ---------------------------------------------------------------------------
// Agreement values of a reading

void TWypSlowoPl::ResolveReadingAgreement(int index, int code) {
    if (index < 0 || index >= Readings.Count()) return;
    TZnaczenie& r = Readings.Get(index);
    // Cleared first, so a repeated call, perhaps with another code, does not keep values from the
    // last one. The new values are gathered in a TAgreement and copied at the end where they are
    // set.
    r.ResetAgreement();
    // A code of 1 or more stands in for the reading's own code during this calculation only;
    // r.PosCode is not changed. With 0 the reading's own code is used.
    const int g = code >= 1 ? code : r.PosCode;
    const bool russian = SourceLang == LangRussian;
    TAgreement a;
    if (SpecialWordAgreement(*this, a)) {
        // The word's own values; no rule by code.
    } else if (CodeIn(g, 181, 250)) {
        NounValues(r, g, *this, a);
    } else if (CodeIn(g, 91, 99)) {
        a.Cases.SetCases(4, InflectionPatternText(static_cast<std::uint8_t>(g), SourceLang, 255));
        a.Tense = 9;
        a.Gender = 4;
    } else if (IsVerbCode(g)) {
        a.Person = VerbPerson(g);
        a.Tense = VerbTense(g, a.Features);
        if (russian)
            RussianVerbValues(g, a);
        else
            PolishVerbGender(g, Text, a);
    } else if (CodeIn(g, 151, 159)) {
        CollectiveCases(g, russian, a);
    } else if (!russian && (CodeIn(g, 53, 62) || CodeIn(g, 64, 74) || CodeIn(g, 100, 150))) {
        PolishAdjectiveCases(g, a);
        if (CodeIn(g, 53, 62)) a.Tense = 61;
        if (CodeIn(g, 64, 74)) a.Tense = 7;
    } else if (russian && (CodeIn(g, 53, 86) || CodeIn(g, 100, 150))) {
        RussianAdjectiveCases(g, a);
        // Each participle group has its own tense number: code 60 gives 61, 75 gives 7, 125 gives
        // 69 and 140 gives 79. Codes 100 to 120 give 0, so these readings keep the tense they have
        // after the reset. That matters in TakeReadingTense, which passes on a gender only
        // together with a tense.
        a.Tense = CodeIn(g, 53, 69) ? 61 : CodeIn(g, 70, 86) ? 7 : CodeIn(g, 121, 133) ? 69 : CodeIn(g, 134, 150) ? 79 : 0;
    }
    if (a.Gender >= 0) r.Gender = a.Gender;
    if (a.Number > 0) r.Number = a.Number;
    if (a.Tense > 0) r.Tense = a.Tense;
    if (a.Person > 0) r.Person = a.Person;
    if (!a.Persons.Empty()) r.Persons = a.Persons;
    if (!a.Tenses.Empty()) r.Tenses = a.Tenses;
    if (!a.Genders.Empty()) r.Genders = a.Genders;
    r.AgreementFeatures.AddAll(a.Features);
    // The cases are assigned even when they are empty, so a code no rule knows leaves a reading
    // without cases. CaseLetters is the same information without the slots and has to be renewed
    // whenever GenderCase is.
    r.GenderCase = a.Cases;
    r.CaseLetters = a.Cases.GetCases(CasusAllSlots);
}

void TWypSlowoPl::ResolveAgreement() {
    for (int i = 0; i < Readings.Count(); ++i) ResolveReadingAgreement(i, 0);
}

void TWypSlowoPl::ResolveAgreementWithCode(int code) {
    // Just the first reading is worked out again, since the code describes the form in which the
    // word is now read; the alternatives keep their values.
    if (Readings.Count() > 0) ResolveReadingAgreement(0, code);
}

// ---------------------------------------------------------------------------
// What the word takes over

void TWypSlowoPl::TakeReadingAgreement() {
    // A word without readings, such as a number or an unknown name, gets its cases from its shape.
    // Numerals take every singular case when they are "1" or an ordinal, and every plural case
    // otherwise.
    if (Readings.Count() == 0) {
        const bool numeral = CodeIn(PosCode, 151, 159) || (SourceLang == LangPolish && PosCode == 165);
        if (HasFeature(pl::FNumber) && numeral) {
            GenderCase.SetCasesForGenders(AllGenders,
                                          Text == "1" || HasFeature(pl::FOrdinalNumber) ? "1234567" : "ABCDEF");
        } else if (SourceLang == LangPolish) {
            if (HasFeature(pl::FYearNumber)) {
                SourceGender = 1;
                SourceNumber = 1;
                GenderCase.SetCases(1, "123456");
            } else {
                // An unknown word ending in a vowel may be singular or plural, so "Oslo" gets the
                // cases of both numbers; one ending in a consonant gets the singular only. The
                // emptiness test must come first, because back() on an empty string is undefined.
                // The cases go into slot 5, outside the five genders of AllGenders.
                static const std::string vowels = Lit("AEIOUYaeiouyĄąĘęÓó", LangPolish);
                const bool vowel = !Text.empty() && vowels.find(Text.back()) != std::string::npos;
                GenderCase.SetCases(5, vowel ? "123456ABCDEF" : "123456");
            }
        }
        Cases = GenderCase.GetCases(CasusAllSlots);
        return;
    }
    const TZnaczenie& first = Readings.Get(0);
    if (first.Gender >= 0) SourceGender = first.Gender;
    if (first.Number > 0) SourceNumber = first.Number;
    // Assigned, not merged, so the method can be called again after another reading has been
    // selected, as DisambiguateReadings does, without keeping the old cases. Features behave
    // differently: they are only added, so those of an earlier first reading remain.
    GenderCase = first.GenderCase;
    Cases = GenderCase.GetCases(CasusAllSlots);
    Features.AddAll(first.AgreementFeatures);
    const auto nounCode = [](int c) { return CodeIn(c, 91, 99) || CodeIn(c, 181, 250); };
    // Two readings are of one kind when both are noun forms or both are adjectival, the numerals
    // 151 to 159 counting as adjectival. Merging across kinds would lend a noun the cases of an
    // adjective that merely looks the same.
    const auto sameKind = [&](int a, int b) {
        if (nounCode(a) && nounCode(b)) return true;
        const auto adjectival = [&](int c) {
            if (SourceLang == LangRussian) return CodeIn(c, 53, 86) || CodeIn(c, 100, 159);
            return CodeIn(c, 53, 62) || CodeIn(c, 64, 74) || CodeIn(c, 100, 159);
        };
        return adjectival(a) && adjectival(b);
    };
    for (int i = 1; i < Readings.Count(); ++i) {
        const TZnaczenie& r = Readings.Get(i);
        // When the first reading has a positive priority, the others need one too; when it has
        // none, all of them count. Only the cases are widened this way, while gender and number
        // stay those of the first reading.
        const bool considered = first.Priority > 0 ? r.Priority >= 1 : true;
        if (!considered || !sameKind(first.PosCode, r.PosCode)) continue;
        GenderCase.UnionWith(r.GenderCase);
        Cases = MergeChars(Cases, r.CaseLetters, false);
    }
}

void TWypSlowoPl::TakeReadingTense() {
    if (Readings.Count() == 0) return;
    const TZnaczenie& first = Readings.Get(0);
    if (first.Tense > 0) SourceTense = first.Tense;
    if (!first.Tenses.Empty()) FeatureSetB = first.Tenses;
    if (first.Person > 0) SourcePerson = first.Person;
    if (!first.Persons.Empty()) FeatureSetA = first.Persons;
    // The gender is taken only along with a tense, that is for verb forms, participles and verbal
    // nouns. For a plain noun or adjective it is left to TakeReadingAgreement.
    if (first.Tense > 0 && first.Gender >= 0) SourceGender = first.Gender;
    Features.AddAll(first.AgreementFeatures);
    for (int i = 1; i < Readings.Count(); ++i) {
        const TZnaczenie& r = Readings.Get(i);
        if (first.Priority > 0 && r.Priority <= 0) continue;
        if (SourceTense < 1 && FeatureSetB.Empty() && r.Tense > 0) SourceTense = r.Tense;
        // Later readings only fill gaps, and a person must come from a reading of the tense
        // already chosen. If the first reading is code 1, with tense 27 and no person, a later
        // code 4 with tense 1 and person 3 adds nothing, so the word does not end up as an
        // infinitive with a person.
        if (SourcePerson < 1 && FeatureSetA.Empty() && r.Person > 0 && r.Tense == SourceTense)
            SourcePerson = r.Person;
    }
}

// ---------------------------------------------------------------------------
// Preparation and order of the readings

void TWypSlowoPl::PrepareReadings() {
    // The entries are trimmed before their first sub-record is looked at, because trimming can
    // change which one is first. A first code beginning with "77", or an empty code on a text with
    // a space in it, makes the reading a phrase with the default number of that class.
    for (int i = 0; i < Readings.Count(); ++i) {
        TZnaczenie& r = Readings.Get(i);
        r.Entry.DropMarkedMeanings();
        r.Entry.DropDerivedForms(SourceLang);
        r.Entry.DropTripleSlashMeanings();
        r.Entry.RuMeaningInflectionCodes(SourceLang, false);
        const TTransSlownikPodrekord* first = r.Entry.SubRecords.Get(0);
        if (first && (first->Code.starts_with("77") || (first->Code.empty() && Text.find(' ') != std::string::npos))) {
            r.WordClass = PosPhrase;
            r.PosCode = DefaultGrammarNumber(PosPhrase, SourceLang, false);
        }
    }

    const bool russian = SourceLang == LangRussian;
    const auto sameText = [&](const std::string& lemma) {
        return SameWordText(lemma, Text, SourceLang, true, StandardCompareFlags);
    };
    const std::string folded = russian ? FoldDiacritics(Text, LangRussian, false, false, false) : std::string();
    const auto pluralOnly = [&](const TZnaczenie& r) {
        const TTransSlownikPodrekord* sub = r.Entry.SubRecords.Get(0);
        return r.WordClass == PosNoun && sub != nullptr &&
               GrammarCodeNumber(sub->Code, SourceLang) == NumberPluralOnly;
    };
    // Whether the reading at b moves before the reading at a (a = b - 1).
    const auto before = [&](const TZnaczenie& a, const TZnaczenie& b) {
        // A user dictionary reading goes before any other, and two of them keep the order they
        // came in, because the next test ends the comparison before priority or code is looked at.
        const bool userA = a.IsFromUserDictionary();
        const bool userB = b.IsFromUserDictionary();
        if (userB && !userA) return true;
        if (userA || userB) return false;
        if (b.Priority > a.Priority) return true;
        if (b.Priority != a.Priority) return false;
        // Ranked by the base form first, so that the rules by code below
        // cannot undo what this one did.
        if (sameText(a.Lemma) != sameText(b.Lemma)) return sameText(b.Lemma);
        const int ca = a.PosCode;
        const int cb = b.PosCode;
        // A plural form of a noun that is also a form of a noun used only in
        // the plural is that noun: "pieniędzy" is of pieniądze (dinero), not
        // coins of pieniądz; "okularów" of okulary (gafas).
        if (!russian && ca == cb && pluralOnly(b) && !pluralOnly(a)) return true;
        // For Polish, a verbal noun gives way to a noun, a participle to an adjective, and 168 to
        // 161, 224 or 247. With codes 95 and 240 side by side, 240 moves to the front. Each pair
        // is ordered in one direction only, so two readings cannot keep swapping places by this
        // rule.
        if (!russian)
            return (CodeIn(ca, 91, 99) && CodeIn(cb, 181, 250)) ||
                   ((CodeIn(ca, 53, 62) || CodeIn(ca, 64, 74)) && CodeIn(cb, 100, 150)) ||
                   (ca == 168 && (cb == 224 || cb == 247 || cb == 161));
        // A participle before an adjective; codes of both ranges stay as
        // they are, or two of them would trade places for ever.
        if ((CodeIn(ca, 53, 86) || CodeIn(ca, 121, 150)) && CodeIn(cb, 100, 120)) return true;
        // Left for Russian is a form that two nouns share: "fiziki" belongs to "fizik" and to
        // "fizika". The one whose base form ends in "ika" or "yka" goes first.
        const std::string baseA = FoldDiacritics(a.Lemma, LangRussian, false, false, false);
        const std::string baseB = FoldDiacritics(b.Lemma, LangRussian, false, false, false);
        return EndsWithAnyOf(folded, "iki,yki,ike,yke,iku,yku", TCase::Exact) && EndsWithAnyOf(baseA, "ik,yk", TCase::Exact) &&
               EndsWithAnyOf(baseB, "ika,yka", TCase::Exact);
    };
    // Passes until nothing moves; no order needs more passes than there are
    // readings, so a set of rules that contradict each other still ends.
    for (int pass = 0, passes = Readings.Count(); pass < passes; ++pass) {
        // Only neighbours are compared, and readings that are equal stay in place. A reading rises
        // one place in a pass: with C ahead of both A and B, the order A B C becomes A C B and
        // then C A B.
        bool changed = false;
        for (int i = 0; i + 1 < Readings.Count(); ++i)
            if (before(Readings.Get(i), Readings.Get(i + 1))) {
                Readings.Move(i + 1, i);
                changed = true;
            }
        if (!changed) break;
    }
    // The countable noun it shares the form with says the same in the
    // plural ("warunki", "zakupy"): kept, it would stand beside it as an
    // alternative of equal weight.
    if (!russian && Readings.Count() > 1 && !Readings.Get(0).IsFromUserDictionary() && pluralOnly(Readings.Get(0)))
        for (int k = Readings.Count() - 1; k > 0; --k) {
            // The loop runs from the end so that a deletion does not shift the indexes still to be
            // visited, and it stops above 0, so the plural-only noun itself is kept. User readings
            // and those of another code or priority also stay.
            const TZnaczenie& r = Readings.Get(k);
            if (!r.IsFromUserDictionary() && r.PosCode == Readings.Get(0).PosCode &&
                r.Priority == Readings.Get(0).Priority && !pluralOnly(r))
                Readings.Delete(k);
        }

    // A user reading that does not fit the text profile goes to the end,
    // each at most once.
    for (int moves = Readings.Count(); moves > 0 && Readings.Count() > 1; --moves) {
        // With two user readings that do not fit and one other reading, U1 U2 D becomes U2 D U1
        // and then D U1 U2, where the loop stops because D is not a user reading. If no reading
        // qualifies to stay in front, the limit on moves ends the loop with the original order
        // restored.
        if (!Readings.Get(0).IsFromUserDictionary() || ReadingFitsProfile(0)) break;
        Readings.Move(0, Readings.Count());
    }

    // Among verbal nouns and plural nouns only, the reading whose first
    // sub-record says so comes first among its equals.
    const TCodeSet codes = Readings.PosCodeSetsByPriority(false, false);
    const TCodeSet nounForms = pl::CodeRanges({{95, 99}, {238, 248}});
    // The difference is empty only when every code of the readings lies in 95 to 99 or 238 to 248;
    // one verb or adjective among them turns the whole step off. It must follow the sort, whose
    // rule by code would put a verbal noun back behind the plural noun.
    if (!codes.Empty() && (codes - nounForms).Empty()) {
        for (int i = 0; i < Readings.Count(); ++i) {
            const TZnaczenie& r = Readings.Get(i);
            const TTransSlownikPodrekord* first = r.Entry.SubRecords.Get(0);
            if (r.IsFromUserDictionary() || first == nullptr ||
                !IsWordInList(first->Code, "<47><48><49><%47><%48><%49>", TCase::Exact, false) ||
                !CodeInSet(nounForms, r.PosCode))
                continue;
            // The reading climbs past neighbours of its own priority and stops at a user reading
            // or at another priority, so the main ranking holds. Only the first reading that
            // qualifies is moved.
            int to = i;
            while (to > 0 && !Readings.Get(to - 1).IsFromUserDictionary() &&
                   Readings.Get(to - 1).Priority == r.Priority)
                --to;
            if (to != i) Readings.Move(i, to);
            break;
        }
    }

    for (int i = 0; i < Readings.Count(); ++i) {
        // This comes last because the first reading adds its attributes whatever its priority, and
        // the steps above decide which one is first. The others add theirs only with a positive
        // priority.
        const TZnaczenie& r = Readings.Get(i);
        if (i == 0 || r.Priority > 0) Features.AddAll(r.Entry.Attributes);
    }
}

// ---------------------------------------------------------------------------
// Sub-record and meanings

int TWypSlowoPl::ChooseSubRecord(int readingIndex, int flags, bool anyOfClass, int extra) {
    (void)extra;
    // The result is an index into the reading's sub-records, and -1 means none fits, which a
    // caller must be ready for even when the reading exists.
    if (readingIndex < 0 || readingIndex >= Readings.Count()) return -1;
    const TWordClassId wordClass = SelectionClass != PosUnknown ? SelectionClass : WordClass;
    // Shifting a 32-bit value by 32 or more is undefined, so a larger class gives an empty set. An
    // adjective also accepts numeral and determiner sub-records.
    std::uint32_t classSet = wordClass < 32 ? 1u << wordClass : 0;
    if (wordClass == PosAdjective) classSet |= (1u << PosNumeral) | (1u << PosDeterminer);
    const bool verb = ClassInMask(classSet, PosVerb);
    static const std::string reflexive = Lit("<*R><*r><*‰><*ř>", LangPolish);
    static const std::string special = Lit("<*R><*r><*‰><*ř><*C><*T>", LangPolish);
    const auto labelIn = [](const TTransSlownikPodrekord& sub, const std::string& list) {
        return !sub.MarkerCode.empty() && IsWordInList(sub.MarkerCode, list, TCase::Exact, false);
    };
    const TTransSlownikPodrekordy& subs = Readings.Get(readingIndex).Entry.SubRecords;
    const auto first = [&](auto fits) {
        for (int s = 0; s < subs.Count(); ++s)
            if (fits(*subs.Get(s))) return s;
        return -1;
    };
    const auto plain = [&](const TTransSlownikPodrekord& sub) { return !sub.Reflexive && !labelIn(sub, special); };
    int found = -1;
    // The first feature that applies decides alone: aspect pair, then reflexive, then transitive
    // or intransitive. A verb marked both transitive and intransitive says nothing about which, so
    // it takes the first plain sub-record, as one marked neither way does.
    if (verb) {
        if (HasFeature(pl::FAspectPair))
            found = first([&](const TTransSlownikPodrekord& sub) { return !sub.Reflexive && labelIn(sub, "<*C><*T>"); });
        else if (HasFeature(pl::FReflexive) || HasFeature(pl::FReflexiveUse))
            found = first([&](const TTransSlownikPodrekord& sub) { return sub.Reflexive || labelIn(sub, reflexive); });
        else if (HasFeature(pl::FTransitive) && !HasFeature(pl::FIntransitive))
            found = first([&](const TTransSlownikPodrekord& sub) { return sub.MarkerCode == "*t"; });
        else if (HasFeature(pl::FIntransitive) && !HasFeature(pl::FTransitive))
            found = first([&](const TTransSlownikPodrekord& sub) { return sub.MarkerCode == "*i"; });
        else
            found = first(plain);
    }
    // Without these two fallbacks a verb can end with -1: a transitive verb whose entry has no
    // "*t" label finds nothing above. Bit 1 of flags then allows a plain sub-record, and
    // anyOfClass allows the first of the right class, even a reflexive one. Words that are not
    // verbs always take the class search.
    if (found < 0 && (flags & 1) && verb) found = first(plain);
    if (found < 0 && (anyOfClass || !verb))
        found = first([&](const TTransSlownikPodrekord& sub) {
            return ClassInMask(classSet, GrammarCodeToPos(sub.Code, SourceLang, false));
        });
    return found;
}

TMeaningSelectionRules TWypSlowoPl::MeaningSelectionRules() const {
    TMeaningSelectionRules rules;
    rules.OwnCodeClassesOnly = true;
    rules.KeepSingleUserSubRecord = true;
    rules.FilterByFeature208 = false;
    rules.DropSameLemma = false;
    return rules;
}
