// Words that are a noun or a preposition or adverb ("koło", "prawie",
// "około"), a form of address or a plural noun ("panie"), the possessives
// "jego", "jej", "ich", and two-word phrases that act as one compound
// preposition ("w celu").
#include <string>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "settings/untFindOptions.h"
#include "settings/untTransUstawienia.h"

namespace {

// Every reading but the first gets the normal priority.
void NormaliseOtherReadings(TWypSlowoPl& w) {
    for (int r = 1; r < w.Readings.Count(); ++r) w.Readings.Get(r).Priority = '2';
}

// The first reading whose code passes test is selected; false when none.
template <class TTest> bool SelectFirstReading(TWypSlowoPl& w, TTest test) {
    // When several readings pass the test, the lowest index wins, so the order of the readings
    // settles the choice.
    for (int r = 0; r < w.Readings.Count(); ++r)
        if (test(w.Readings.Get(r).PosCode)) return w.SelectReading(r, false);
    return false;
}

} // namespace

void TWypowiedzeniePl::SpecialWords() {
    if (SourceLang == LangPolish)
        SpecialWordsPl();
    else if (SourceLang == LangRussian)
        SpecialWordsRu();
}

// Each word takes the first branch that fits it. ResolvePolitePossessor does its work inside the
// condition, so its empty body means the word is already dealt with and the later tests are
// skipped.
void TWypowiedzeniePl::SpecialWordsPl() {
    // Converted once: the loop asks them of every word.
    static const std::string nearby = Lit("<niedaleko><blisko><wewnątrz>", LangPolish);
    static const std::string kolo = Lit("koło", LangPolish);
    static const std::string okolo = Lit("<ok.><około>", LangPolish);
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        if (WordInList(i, "<jego><jej><ich>")) {
            ResolvePossessivePronoun(i);
        } else if (ResolvePolitePossessor(i)) {
        } else if (WordIs(i, "prawie")) {
            ResolvePrawie(i);
        } else if (WordIs(i, "panie")) {
            ResolvePanie(i);
        } else if (WordInList(i, nearby) && InNominalGroup(i + 1) &&
                   GroupCaseMeets(i + 1, "2B", false)) {
            // The word becomes a preposition only when the next group can stand in a case of "2B";
            // otherwise its reading is left as it was.
            WordPl(i).SelectReadingByClass(PosPreposition);
            GroupOf(i + 1).SetType(4);
        } else if (WordIs(i, kolo)) {
            ResolveKolo(i);
        } else if (WordInList(i, okolo)) {
            ResolveOkolo(i);
        } else if (LemmaInList(i, "<plac><pl.><ulica><ul.>") && IsNominalGroupSingle(i + 1) &&
                   WordPl(i + 1).IsCapitalised()) {
            GroupOf(i + 1).SetType(19);
        }
    }
    // Both passes need the loop finished: the first may rename "ich" to "ich2", which the loop's
    // test for "ich" would no longer find, and the second deletes words, which would upset the
    // fixed count n.
    ResolveQuantifiedPronouns();
    ResolveFixedPrepositionalPhrases();
}

void TWypowiedzeniePl::ResolvePrawie(int i) {
    TWypSlowoPl& w = WordPl(i);
    // A group of its own is built only when a preposition stands right before the word and no
    // group holds it yet. A word inside a longer prepositional group takes a code from 181 to 250
    // and keeps that group.
    if (!ClassIs(i - 1, PosPreposition) || InGroup(i)) {
        if (!InPrepositionalGroup(i) || GroupOf(i).WordSpan() == 1)
            SelectFirstReading(w, [](int code) { return code == 168; });
        else
            SelectFirstReading(w, [](int code) { return pl::CodeIn(code, 181, 250); });
        NormaliseOtherReadings(w);
        return;
    }
    SelectFirstReading(w, [](int code) { return pl::CodeIn(code, 181, 250); });
    NormaliseOtherReadings(w);
    // The returned scan index is dropped because the caller's loop visits every word anyway.
    BuildNominalGroup(i);
}

void TWypowiedzeniePl::ResolvePanie(int i) {
    enum class TReading { Address, Plural, PluralAddress };
    TReading reading;
    const bool commaBefore = WordIs(i - 1, ",");
    const bool commaAfter = WordIs(i + 1, ",");
    const int predicate = FindPredicate(i);
    static const TCodeSet pluralVerbs{7, 25, 31, 46, 78};
    // The tests run from the surest sign to the weakest and the first hit decides, so an address
    // set off by commas wins even beside a plural verb.
    if ((commaBefore && commaAfter) || (commaBefore && IsLastWord(i))) {
        reading = TReading::Address;
    } else if (GroupCaseMeets(i - 1, "7", false) || GroupCaseMeets(i + 1, "7", false) || WordIs(i - 1, "o", true, true) ||
               PosCodeIs(i - 1, 109) || PosCodeIs(i + 1, 109) ||
               (pl::IsNounCode(WordPl(i + 1).PosCode) && IsWordIndex(i + 1) && GroupOf(i + 1).Gender == 0)) {
        reading = TReading::Address;
    } else if (PosCodeIs(i - 1, 130) || PosCodeIs(i + 1, 130) || ClassIs(i - 1, PosNumeral) ||
               LemmaInList(i - 1, "<dwa><trzy><cztery>") ||
               (PosCodeIn(predicate, pluralVerbs) && !commaBefore && !commaAfter &&
                FindRoleGroupInClause(i, true, true, true, true, true) == i)) {
        reading = TReading::Plural;
    } else {
        // Nothing has decided so far: beside a verbal group the plural and the address both stay
        // open, elsewhere the address is taken.
        reading = InVerbalGroup(i - 1) || InVerbalGroup(i + 1) ? TReading::PluralAddress : TReading::Address;
    }
    TWypSlowoPl& w = WordPl(i);
    // For a word in no group this is the list's default group, whose values the driver puts back
    // after the step.
    TCustomWypGrupa& g = GroupOf(i);
    if (reading == TReading::Address) {
        w.SelectReadingByLemma("pan", false);
        // Case and gender are written to the group, and the gender to the word as well, so that
        // the two agree with the lemma just selected.
        g.Cases = "7";
        g.Gender = 0;
        w.SourceGender = 0;
        return;
    }
    w.SelectReadingByLemma("pani", false);
    g.Cases = reading == TReading::Plural ? "AD" : "AD7";
    g.Gender = 3;
    w.SourceGender = 3;
    if (reading == TReading::PluralAddress)
        for (int r = 0; r < w.Readings.Count(); ++r) w.Readings.Get(r).Priority = 'd';
}

int TWypowiedzeniePl::SkipModifyingAdverbs(int i) {
    // The result may lie one past the last word; callers ask InNominalGroup of it before they use
    // the group.
    while (IsWordIndex(i) && ClassIs(i, PosAdverb) && !InNominalGroup(i) && !WordInList(i, pl::NonModifyingAdverbs()))
        ++i;
    return i;
}

void TWypowiedzeniePl::ResolveKolo(int i) {
    if (!InNominalGroup(i)) return;
    // 0: alone, with no fitting group after it; 1: last in a longer group, with a fitting group
    // after it; 2: preposition of the group after it; 3: part of a longer group. Verdicts 1 and 3
    // select a code from 181 to 250, 0 and 2 select code 161.
    int verdict;
    TCustomWypGrupa& own = GroupOf(i);
    if (own.WordSpan() == 1) {
        // The reference own must not be used after this call; the following group is fetched anew
        // below.
        words_.DeleteGroup(own.IndexInList());
        const int j = SkipModifyingAdverbs(i + 1);
        verdict = 0;
        if (InNominalGroup(j) && GroupCaseMeets(j, "2B", false)) {
            TCustomWypGrupa& g = GroupOf(j);
            // The group is stretched back over the skipped adverbs. With "koło" at 3, an adverb at
            // 4 and the noun at 5, j is 5 and First becomes 4, so the word before First, which
            // IsPrepositional reads, is "koło" and not the adverb.
            g.SetFirst(i + 1);
            g.Cases = CommonChars(g.Cases, "2B");
            g.SetType(4);
            verdict = 2;
        }
    } else if (own.Last == i) {
        const int j = SkipModifyingAdverbs(i + 1);
        verdict = InNominalGroup(j) && GroupCaseMeets(j, "2B", false) ? 1 : 3;
    } else {
        verdict = 3;
    }
    TWypSlowoPl& w = WordPl(i);
    if (verdict == 1 || verdict == 3)
        SelectFirstReading(w, [](int code) { return pl::CodeIn(code, 181, 250); });
    else
        SelectFirstReading(w, [](int code) { return code == 161; });
    // Verdicts 0 and 1 are the less certain ones, so the other readings keep their priorities
    // there.
    if (verdict >= 2) NormaliseOtherReadings(w);
}

void TWypowiedzeniePl::ResolveOkolo(int i) {
    if (InNominalGroup(i) || !InNominalGroup(i + 1) || !ClassIs(i + 1, PosNumeral)) return;
    if (ClassIs(i - 1, PosPreposition)) {
        WordPl(i).SetPosCode(168);
        // Taking the word into the group keeps the preposition directly before it: with the
        // preposition at 2 and the numeral at 4, First moves from 4 to 3.
        GroupOf(i + 1).SetFirst(i);
    } else if (GroupCaseMeets(i + 1, "2B", true) && TargetLang == LangGerman) {
        GroupOf(i + 1).TargetCase = 4;
    } else if (PosCodeIs(i + 1, 152)) {
        WordPl(i).SetPosCode(168);
    }
}

void TWypowiedzeniePl::ResolveQuantifiedPronouns() {
    for (int i = 0; IsWordIndex(i); ++i) {
        if (!IsNominalGroupFirst(i) || GroupOf(i).Last != i + 1 || !WordInList(i, "<nas><was><ich>") ||
            !WordIs(i + 1, "wielu"))
            continue;
        // The renaming must come first, since the next line tells "ich2" ("ABD") from "nas" and
        // "was" ("ABDF"); after a negated existential all three get "B".
        if (WordIs(i, "ich")) WordPl(i).SetText("ich2");
        GroupOf(i).Cases = FollowsNegatedExistential(i) ? "B" : WordIs(i, "ich2") ? "ABD" : "ABDF";
    }
}

void TWypowiedzeniePl::ResolveFixedPrepositionalPhrases() {
    static const std::string phrases = Lit(
        "<z przodu><z tyłu><na środku><w środku><w czasie><na początku><pod koniec><w kolejności><w budowie>",
        LangPolish);
    static const std::string pairs = Lit(
        "<w wyniku><w celu><z tytułu><w wypadku><w interesie><na sposób><na znak><na usprawiedliwienie><na widok>"
        "<na czele><w stanie><na mocy>",
        LangPolish);
    // The index is tested anew each round because joining a pair shortens the list.
    for (int i = 0; IsWordIndex(i); ++i) {
        TWypSlowoPl& w = WordPl(i);
        // These phrases are matched as a single word whose text holds a blank; the pairs further
        // down are still two words.
        if (WordInList(i, phrases)) {
            const std::string governed = w.FirstMarkedWord();
            if (IsNominalGroupFirst(i + 1) && GroupCaseMeets(i + 1, governed, false) &&
                w.HasReadingOfClass(PosPreposition)) {
                w.SelectReadingByClass(PosPreposition);
                TCustomWypGrupa& g = GroupOf(i + 1);
                g.SetType(4);
                g.Cases = CommonChars(g.Cases, governed);
            } else {
                w.SelectReadingByClass(pl::PhraseClass);
            }
            continue;
        }
        if (!IsWordIndex(i + 1) || !PhraseInList(i, 2, pairs) || !IsNominalGroupFirst(i + 2) ||
            !GroupCaseMeets(i + 2, "2B", false) || Dictionaries == nullptr)
            continue;
        const std::string joined = w.Text + " " + WordPl(i + 1).Text;
        bool known = false;
        {
            // The guard's block ends before the word list is changed, so the dictionary is held
            // only for the look-up.
            TTransSlownik::TReadGuard guard(Dictionaries->MainView);
            TZnajdzOpcje options;
            FindOptionsFromSettings(Settings().FindOptionSettings(), SourceLang, joined, w.SentenceStart != 0, options);
            known = Dictionaries->MainView.Count() > 0 && Dictionaries->MainView.Find(options);
        }
        if (!known) continue;
        w.SetText(joined);
        // The second word's sub-utterances have to be taken over before that word is deleted.
        w.TakeSubUtterances(WordPl(i + 1));
        words_.DeleteWord(i + 1);
        // The deletion moved the governed group down by one: with "w" at 4 and "celu" at 5, the
        // group that began at 6 now begins at 5.
        TCustomWypGrupa& g = GroupOf(i + 1);
        g.SetType(4);
        g.Cases = CommonChars(g.Cases, w.FirstMarkedWord());
        // The joined word is looked at once more at the same index; every join removes a word, so
        // this comes to an end.
        --i;
    }
}

void TWypowiedzeniePl::SpecialWordsRu() {
    // Consonants of the internal form as well as the Latin ones.
    static const TCharSet consonants = [] {
        TCharSet set;
        for (char c : std::string("BCDFGHJKLMNPRSTVZbcdfghjklmnprstvz")) set.Add(static_cast<unsigned char>(c));
        for (int b : {138, 140, 142, 154, 156, 158, 170, 186, 200, 232}) set.Add(static_cast<unsigned char>(b));
        return set;
    }();
    const auto shareCase = [&](int a, int b) {
        // The index tests come first because an index outside the list would answer with the
        // default word's cases.
        return IsWordIndex(a) && IsWordIndex(b) &&
               !WordPl(a).GenderCase.CommonCasesWith(WordPl(b).GenderCase).empty();
    };
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        if (WordInList(i, Lit("<ego><eë><ih>", LangPolish))) {
            ResolvePossessivePronoun(i);
        } else if (WordIs(i, "nado")) {
            const std::string& next = WordPl(i + 1).Text;
            // The casts matter where char is signed: byte 138 would otherwise arrive as -118 and
            // miss the set. For "mnoj" both first letters are consonants, so "nado2" is chosen if
            // the case fits too; "raboty" gives "nado1".
            const bool consonantCluster = IsWordIndex(i + 1) && next.size() >= 2 &&
                                          consonants.Has(static_cast<unsigned char>(next[0])) &&
                                          consonants.Has(static_cast<unsigned char>(next[1]));
            WordPl(i).SetText(consonantCluster && GroupCaseMeets(i + 1, "5E", false) ? "nado2" : "nado1");
        } else if (PosCodeIn(i, pl::RussianPronounCodes()) && IsAdjectivePhrase(i)) {
            // p is the word just before the pronoun's whole group, or -1 at the start of the text,
            // which reads the default word.
            const int p = InGroup(i) ? GroupOf(i).First - 1 : i - 1;
            TCustomWypGrupa& g = GroupOf(i);
            // Looks past a type 20 group to the one before it: with the pronoun at 6 and that
            // group on 4 to 5, the case is compared with word 3. If this fails, the direct
            // neighbour is still tried below.
            if (InNominalGroup(p) && GroupTypeIs(p, 20) && InNominalGroup(GroupOf(p).First - 1) &&
                shareCase(GroupOf(p).First - 1, i)) {
                g.AddFeature(26);
            } else if ((InNominalGroup(p) && shareCase(p, i)) ||
                       (WordIs(p, "i") && PosCodeIn(p - 1, pl::RussianPronounCodes()) &&
                        IsAdjectivePhrase(p - 1) && shareCase(p - 1, i))) {
                g.SetType(27);
                g.AddFeature(18);
            }
        }
    }
}
