// Implied subjects of the Polish-source analysis: the subject-pronoun keys
// ("ja0", "ona2", "ono4") that a verb without a written subject carries, the
// words those keys become at the place each target wants its subject, the
// subject memory of the text that gives a dropped third-person subject its
// gender, and the person of a predicate taken anew from its subject.
#include <string>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "foundation/untLiteral.h"
#include "foundation/untWordLists.h"

namespace {

// A text ends in "ść": the feminine abstract nouns ("miłość", "radość").
bool EndsInSc(const std::string& text) {
    static const std::string sc = Lit("ść", LangPolish);
    return text.ends_with(sc);
}

bool KeyIn(std::string_view key, std::string_view list) { return IsWordInList(key, list, TCase::Exact, false); }

// The number agrees with the plural argument of the gender search (below 2
// is singular).
bool NumberAgrees(int number, bool plural) { return plural ? number >= 2 : number < 2; }

} // namespace

// ---------------------------------------------------------------------------
// First and second person

bool TWypowiedzeniePl::HasExplicitPersonPronoun(int i, const TCustomWypGrupa& group) {
    int first = -1;
    int last = -1;
    // A window cut to the clause keeps a pronoun of a neighbouring clause from counting. With the
    // verb at 6 in a clause of 3 to 8, the scan runs from 3 to 8 although four words either way
    // would reach 2 and 10.
    ClauseBounds(i, first, last);
    const int pn = group.PersonNumber;
    for (int j = std::max(first, i - 4); j >= 0 && j <= std::min(last, i + 4); ++j) {
        if (j == i) continue;
        // Persons 1 and 2 are singular, 4 and 5 plural. A group of person 3 or 6 matches nothing
        // here, so the answer for it is false.
        if ((pn == 1 && WordIs(j, "ja")) || (pn == 2 && WordInList(j, "<ty><Ty>")) || (pn == 4 && WordIs(j, "my")) ||
            (pn == 5 && WordInList(j, "<wy><Wy>")))
            return true;
    }
    return false;
}

// Picks a key from the verb group's person and the target language, then stores it on the word
// unless the pronoun is already written nearby. InsertImpliedSubjects later turns the key into a
// word.
void TWypowiedzeniePl::SetPersonalSubjectKey(int i) {
    if (SourceLang != LangPolish || !IsWordIndex(i)) return;
    const TCustomWypGrupa& g = GroupOf(i);
    if (g.VerbForm == 5 || g.VerbForm == 52 || g.VerbForm == 54 || g.VerbForm == 55) return;
    TWypSlowoPl& w = WordPl(i);
    const bool feature197 = w.HasFeature(197);
    std::string key;
    const auto byPerson = [&](bool firstOnly) -> std::string {
        switch (g.PersonNumber) {
        case 1: return "ja0";
        case 2: return firstOnly ? "" : "ty0";
        case 4: return firstOnly ? "" : "my0";
        case 5: return firstOnly ? "" : "wy0";
        default: return "";
        }
    };
    switch (TargetLang) {
    case LangEnglish:
    case LangGerman:
        // Feature 197: only the first person gets a subject, an emphatic one.
        key = byPerson(feature197);
        // "ja1" differs from "ja0" at insertion: InsertImpliedSubject gives its group case "2"
        // instead of "1".
        if (key == "ja0" && feature197) key = "ja1";
        break;
    case LangFrench: key = byPerson(false); break;
    case LangRussian:
        // Only words before this verb's group are compared, so the first verb with a given key
        // keeps it and later ones lose theirs. This works while the keys are still on the words;
        // InsertImpliedSubjects clears them.
        key = byPerson(false);
        // Russian names a repeated subject once.
        for (int k = 0; !key.empty() && k < g.First && k < i; ++k)
            if (WordPl(k).ImpliedSubject == key) key.clear();
        break;
    default: return; // targets that name no implied personal subject
    }
    // The clause scan is the costly part: only for a key that would be set.
    if (key.empty() || HasExplicitPersonPronoun(i, g)) return;
    w.ImpliedSubject = key;
}

// ---------------------------------------------------------------------------
// Third person

bool TWypowiedzeniePl::FindSubjectGender(int before, const TGenderSet& genders, bool plural, bool& feminineAbstract,
                                         int& gender) {
    // Both results are reset first, so a failed search leaves gender at -1 and feminineAbstract
    // false.
    gender = -1;
    feminineAbstract = false;
    // The walk goes backwards, so the nearest fitting subject wins over any farther one. With
    // before at 0 it has no word to visit and the memory is asked at once.
    for (int k = std::min(before - 1, words_.WordCount() - 1); k >= 0; --k) {
        if (IsRoleGroupWord(k, true, true, true, true, true)) {
            const TCustomWypGrupa& g = GroupOf(k);
            // The sign is tested before the cast, because -1 as an unsigned byte would become 255
            // and be looked up as a real code.
            if (g.Gender >= 0 && genders.Has(static_cast<std::uint8_t>(g.Gender)) && NumberAgrees(g.Number, plural)) {
                gender = g.Gender;
                if (gender == 3) {
                    const int noun = LastNounOfGroup(k);
                    feminineAbstract = noun >= 0 && EndsInSc(WordPl(noun).Lemma);
                }
                return true;
            }
        }
        // A dropped subject counts as an antecedent too: the key of an earlier verb gives its
        // gender where no written subject group at that word fits.
        const std::string& key = WordPl(k).ImpliedSubject;
        if (key.empty()) continue;
        const int keyGender = GenderOfSubjectKey(key, k);
        if (keyGender >= 0 && keyGender < 255 && genders.Has(static_cast<std::uint8_t>(keyGender)) &&
            NumberAgrees(NumberOfSubjectKey(key), plural)) {
            gender = keyGender;
            return true;
        }
    }
    if (Owner == nullptr) return false;
    TPodmiotyZdan& memory = Owner->Subjects;
    // The text's memory comes last and is read from its end, so subjects within the sentence take
    // precedence over remembered ones.
    for (int m = memory.Count() - 1; m >= 0; --m) {
        const TPodmiotZdania* entry = memory.Get(m);
        if (entry == nullptr || entry->Gender < 0 || !genders.Has(static_cast<std::uint8_t>(entry->Gender)) ||
            !NumberAgrees(entry->Number, plural))
            continue;
        gender = entry->Gender;
        // The flag is the one RememberSubjects stores: 1 for a feminine group whose last noun ends
        // in "ść", otherwise 0.
        feminineAbstract = entry->Flag != 0;
        return true;
    }
    return false;
}

namespace {

// The words that open a subordinate clause: such a clause may always name
// its subject anew.
const std::string& SubordinatingLemmas() {
    static const std::string lemmas =
        Lit("<że><jak><jak3><kiedy><zanim><nim><aby><żeby><by><który><który0><który1><który14><która><które>"
            "<który0><który1><który2><który3><który4><który5><jeśli><jeżeli><gdzie>",
            LangPolish);
    return lemmas;
}

// A previous clause with one of these is relative: a coordinate clause after
// it keeps its subject.
const std::string& RelativeLemmas() {
    static const std::string lemmas =
        Lit("<który0><który1><który14><który2><który3><który4><który5><który><która><które><który0><który1>"
            "<jaki><co><kto>",
            LangPolish);
    return lemmas;
}

bool CodeIsOneOf(int code, std::initializer_list<int> codes) {
    for (int c : codes)
        if (c == code) return true;
    return false;
}

} // namespace

// Goes clause by clause and decides in three steps: whether the clause already has a key, whether
// its subject may have changed since the clause before, and whether it names a subject itself.
// Only then does the predicate's person and code choose the key.
void TWypowiedzeniePl::SetThirdPersonSubjectKeys() {
    if (TargetLang == LangPolish || TargetLang == LangRussian || TargetLang == LangSpanish) return;
    int previousFirst = -1;
    for (int start = 0; IsWordIndex(start);) {
        int first = -1;
        int last = -1;
        ClauseBounds(start, first, last);
        start = last + 1;
        // The previous start is saved before it is overwritten, so that the early exits below
        // still leave the next clause with the right neighbour to compare.
        const int clausePrevious = previousFirst;
        previousFirst = first;

        // A clause that already has a key keeps it only without a subject.
        int keyed = -1;
        for (int k = first; k <= last && keyed < 0; ++k)
            if (!WordPl(k).ImpliedSubject.empty()) keyed = k;
        if (keyed >= 0) {
            // Whether the old key is cleared or kept, the clause is finished here: no third-person
            // key replaces it.
            if (ClauseHasRoleGroup(first, true, true, true, true, true)) WordPl(keyed).ImpliedSubject.clear();
            continue;
        }

        if (clausePrevious >= 0 && !LemmaInList(SkipCommas(first, false), SubordinatingLemmas())) {
            // A coordinate clause repeats no subject unless it changes.
            bool relative = false;
            for (int k = clausePrevious; k < first && !relative; ++k) relative = LemmaInList(k, RelativeLemmas());
            const int p = FindPredicate(first);
            const int q = FindPredicate(clausePrevious);
            // Without a predicate on both sides there is nothing to compare, so the clause is
            // taken to keep its subject and gets no key.
            if (relative || p < 0 || q < 0 || GroupOf(p).HasFeature(2) || GroupOf(q).HasFeature(2)) continue;
            const int pp = GroupOf(p).PersonNumber;
            const int qp = GroupOf(q).PersonNumber;
            const int pc = WordPl(p).PosCode;
            const int qc = WordPl(q).PosCode;
            // A change is a move into person 3 or 6 from another person, or a move between the
            // three code sets. Codes 16 and then 38 share a set and count as the same subject; 17
            // followed by 16 is a change even when both verbs are in person 3.
            const bool changes =
                (pp == 3 && qp != 3) || (pp == 6 && qp != 6) ||
                (CodeIsOneOf(pc, {16, 38}) && CodeIsOneOf(qc, {17, 18, 39, 40, 77})) ||
                (CodeIsOneOf(pc, {17, 39, 77}) && CodeIsOneOf(qc, {16, 18, 38, 40})) ||
                (CodeIsOneOf(pc, {18, 40}) && CodeIsOneOf(qc, {16, 17, 38, 39, 77}));
            if (!changes) continue;
        }

        if (ClauseHasRoleGroup(first, true, true, true, true, true) || ClauseHasApposition(first)) continue;
        const int d = FindPredicate(first);
        if (d < 0 || !InGroup(d) || GroupOf(d).HasFeature(2) || HasFeature(d, pl::FImpersonalPast)) continue;
        const int pn = GroupOf(d).PersonNumber;
        const int code = WordPl(d).PosCode;
        bool abstractNoun = false;
        int gender = -1;
        // The subject is looked for before the clause, past the word that
        // ends the clause before (the clause mark sits on the comma or
        // conjunction, so that word is the one just before it).
        const auto search = [&](std::initializer_list<int> codes) {
            // FindSubjectGender starts one word before the index it is given. For a clause
            // starting at 6 it gets 5 and looks first at word 4.
            return FindSubjectGender(first - 1, pl::Codes(codes), false, abstractNoun, gender);
        };
        std::string key;
        // Person 6 is tested first, so a plural predicate takes "oni0" whatever its code and needs
        // no gender search, which here asks for singular subjects only.
        if (pn == 6) {
            key = "oni0";
        } else if (pn == 3 && CodeIsOneOf(code, {18, 40})) {
            key = "ono0";
        } else if (CodeIsOneOf(code, {16, 38})) {
            // The search stops at the nearest subject of gender 0, 1 or 2. If that one has gender
            // 0, the key is "on0" even when a subject of gender 1 stands farther back.
            key = search({0, 1, 2}) && (gender == 1 || gender == 2) ? "on2" : "on0";
        } else if (CodeIsOneOf(code, {17, 39, 77})) {
            // After "miłość" the key is "ona2"; after a feminine noun without that ending, or with
            // none found, it is "ona0".
            key = search({3}) && abstractNoun ? "ona2" : "ona0";
        } else if (CodeIsOneOf(code, {4, 28})) {
            if (search({0, 1, 2, 3, 4})) {
                key = gender == 0                   ? "on30"
                      : gender == 1 || gender == 2 ? "on31"
                      : gender == 3                 ? (abstractNoun ? "ona31" : "ona30")
                      : gender == 4                 ? "ono3"
                                                    : "ono32";
            } else {
                key = WordInList(d, "<wystarczy><wystarcza>") ? "ono3" : "ono32";
            }
        }
        if (!key.empty()) WordPl(d).ImpliedSubject = key;
    }
}

// ---------------------------------------------------------------------------
// The subject words

void TWypowiedzeniePl::InsertImpliedSubjects() {
    for (int i = 0; IsWordIndex(i); ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (w.ImpliedSubject.empty()) continue;
        // The key is copied and then cleared on the verb before the insertion, since the verb
        // moves one place to the right and would otherwise be met with its key again.
        const std::string key = w.ImpliedSubject;
        w.ImpliedSubject.clear();
        InsertImpliedSubject(i, key);
        // The new word stands before the verb (or right after its group):
        // the visit goes on past both.
        ++i;
    }
}

namespace {

const std::string& EnglishCliticsBeforeSubject() {
    static const std::string words =
        Lit("<mi><mnie><mię><ciebie><Ciebie><ci><Ci><tobie><Tobie><cię><go><mu><jemu><ją><je><je1><nas><nam><was>"
            "<wam><Was><Wam><im><nikogo><niczego><nic><bardzo2>",
            LangPolish);
    return words;
}

} // namespace

// Returns the index at which the new word is to be inserted. It starts from the first word of the
// verb's group, and the steps back stop at the clause's first word.
int TWypowiedzeniePl::ImpliedSubjectPlace(int i) {
    TCustomWypGrupa& group = GroupOf(i);
    int b = group.First;
    const int clauseFirst = ClauseFirst(b);
    const auto afterGroup = [&] { return group.Last + 1; };
    switch (TargetLang) {
    case LangEnglish:
        if (b > clauseFirst && WordInList(b - 1, "<nie1><nie2>")) --b;
        // A word inside a group of several words ends the walk, so the subject is not put into the
        // middle of that group.
        while (b > clauseFirst && !(InGroup(b - 1) && GroupOf(b - 1).WordSpan() > 1) &&
               (WordInList(b - 1, EnglishCliticsBeforeSubject()) ||
                IsWordInList(WordPl(b - 1).BaseTranslation(), "<never><always><ever><already><all>", TCase::Exact,
                             false)))
            --b;
        return b;
    case LangFrench:
    case LangRussian:
        while (b > clauseFirst && (WordInList(b - 1, "<nie><nie1><nie2>") || WordPl(b - 1).PronounRole == 4 ||
                                   WordInList(b - 1, Lit("<się1><sobie1>", LangPolish))))
            --b;
        return b;
    case LangGerman: {
        if (b > clauseFirst && WordInList(b - 1, "<nie1><nie2>")) --b;
        // A marked word counts only within this clause; the subject then goes right after it,
        // ahead of the other German rules.
        const int marked = FindFeatureBack(b, pl::Features({pl::FGermanVerbMark}));
        if (marked >= 0 && marked >= clauseFirst) return marked + 1;
        static const std::string coordinators = Lit("<i><a><oraz><ale><,>", LangPolish);
        const auto coordinates = [&](int k) {
            return WordInList(k, coordinators) ||
                   IsWordInList(WordPl(k).BaseTranslation(), "<denn><und><oder><sowie><aber>", TCase::Exact, false);
        };
        // German keeps the finite verb second. In ", ale czyta" the comma and conjunction fill no
        // place, so the subject goes before the verb; after an opening adverb, or in a question,
        // it goes behind the verb group.
        const bool stays = b == clauseFirst || (b == clauseFirst + 1 && coordinates(clauseFirst)) ||
                           (b == clauseFirst + 2 && WordIs(clauseFirst, ",") && coordinates(clauseFirst + 1));
        if (!stays || EndsWithText("?")) return afterGroup();
        return b;
    }
    default: return b;
    }
}

void TWypowiedzeniePl::InsertImpliedSubject(int i, const std::string& key) {
    if (key.empty() || !InVerbalGroup(i)) return;
    // The place, the verb's mark and the clause-start flag are all settled before the insertion,
    // because it shifts the indices from b onwards.
    const int b = ImpliedSubjectPlace(i);
    WordPl(i).SetFeature(pl::FVerbFirst);
    const bool clauseStart = HasFeature(b, pl::FClauseStart);
    if (!words_.InsertWord(b, key, false, false)) return;
    TWypSlowoPl& s = WordPl(b);
    s.SetFeature(pl::FMovesFirst);
    if (!InGroup(b)) words_.AddGroup(b, 0);
    TCustomWypGrupa& g = GroupOf(b);
    g.SetType(6);
    SetGroupHead(b);
    // The clause-start mark passes from the old first word, now at b + 1, to the new one, so the
    // subject belongs to the verb's clause.
    if (clauseStart) {
        WordPl(b + 1).ClearFeature(pl::FClauseStart);
        s.SetFeature(pl::FClauseStart);
    }
    const bool plural = KeyIn(key, "<my0><wy0><oni0>");
    g.Cases = key == "ja1" ? "2" : plural ? "A" : "1";
    if (plural) g.Number = 2;

    // After "niech" English needs the object form. Keys absent from the table, such as "ty0" or
    // "on2", get no fixed text here.
    if (SourceLang == LangPolish && TargetLang == LangEnglish && WordInList(b - 1, Lit("<niech><niechaj>", LangPolish))) {
        // "niech on czyta": "let him read".
        struct TObject {
            const char* Keys;
            const char* Text;
        };
        static const TObject objects[] = {{"<ja0>", "me"},        {"<on0><on30>", "him"}, {"<ona0><ona30>", "her"},
                                          {"<my0>", "us"},        {"<oni0>", "them"}};
        for (const TObject& row : objects)
            if (KeyIn(key, row.Keys)) s.FixedText = row.Text;
    }
    // The predicate is looked up anew, since its index may have moved with the insertion.
    g.Gender = GenderOfSubjectKey(key, FindPredicate(b));
    if (LemmaInCategory(b, "sb$"))
        s.SetFeature(pl::FPerson);
    else if (LemmaInCategory(b, "sth$"))
        s.SetFeature(pl::FThing);
    if (TargetLang == LangItalian && s.BaseTranslation().empty()) s.OutputOn = 0;
}

// ---------------------------------------------------------------------------
// The subject memory

void TWypowiedzeniePl::RememberSubjects() {
    // Stores the gender, number and "ść" flag of the sentence's subject groups for
    // FindSubjectGender to use when a later search finds nothing nearer.
    if (Owner == nullptr) return;
    static const std::string persons = "<ja><ty><Ty><my><wy><Wy>";
    for (int n = 0; n < words_.GroupCount(); ++n) {
        const TCustomWypGrupa& g = words_.GetGroup(n);
        if (g.Type != 6 && g.Type != 32 && g.Type != 35 && g.Type != 36) continue;
        // First and second person pronouns are left out, as they cannot stand for a dropped
        // third-person subject.
        if (WordInList(g.First, persons)) continue;
        // The case letter decides the number where it can: 'A' gives 2 and '1' gives 1. Other
        // letters fall back on the target number.
        const int number = g.CaseLetter == 'A' ? 2 : g.CaseLetter == '1' ? 1 : g.TargetNumber;
        bool abstractNoun = false;
        if (g.Gender == 3) {
            int k = g.Last;
            while (k >= g.First && !ClassIs(k, PosNoun)) --k;
            abstractNoun = k >= g.First && EndsInSc(WordPl(k).Lemma);
        }
        Owner->Subjects.Add(g.Gender, number, abstractNoun ? 1 : 0);
    }
}

// ---------------------------------------------------------------------------
// The predicate's person from its subject

void TWypowiedzeniePl::AgreePredicateWithSubject(int predicate) {
    if (!IsWordIndex(predicate)) return;
    FindSubject(predicate);
    int first = -1;
    int last = -1;
    ClauseBounds(predicate, first, last);
    for (int k = first; k <= last; ++k) {
        if (!IsRoleGroupWord(k, true, true, true, false, false)) continue;
        const int pronoun = PersonOfPronoun(k, true);
        // A pronoun brings its own person; another subject gives 3 when its number is below 2 and
        // 6 otherwise. The first fitting group of the clause decides, and without one the person
        // stays as it was.
        GroupOf(predicate).PersonNumber = pronoun > 0 ? pronoun : GroupOf(k).Number < 2 ? 3 : 6;
        return;
    }
}
