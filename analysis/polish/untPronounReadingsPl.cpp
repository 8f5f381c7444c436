// Russian possession ("u menâ kniga": "mam książkę") and agents after a
// passive participle, the readings of "go", "niego" and "nim" that their
// group's cases leave, and the Russian "vse" standing alone.
#include <string>

#include "analysis/polish/untTransWypTypyPl.h"
#include "foundation/untLiteral.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "settings/untTransUstawienia.h"

namespace {

bool HasLetter(std::string_view letters, char c) { return letters.find(c) != std::string_view::npos; }

// The present form of "mieć" for a person 1 to 6 ("ma" for any other).
std::string HaveForm(int person) {
    switch (person) {
    case 1: return "mam";
    case 2: return "masz";
    case 4: return "mamy";
    case 5: return "macie";
    case 6: return Lit("mają", LangPolish);
    default: return "ma";
    }
}

} // namespace

// The whole sentence must fit one shape: leading conjunctions, "u", the possessor's group, an
// optional "ne" or "net", an optional "byt'", then the possessed group as the last thing. For "u
// menâ net knigi" a=0, b=1, e=2, f=-1 and g=3, and k ends at 4, the word count.
void TWypowiedzeniePl::ResolveRussianPossession() {
    if (SourceLang != LangRussian) return;
    const int count = words_.WordCount();
    int a = 0;
    while (a < count && ClassIs(a, PosConjunction)) ++a;
    const int b = a + 1;
    if (!WordIs(a, "u") || !InPrepositionalGroup(b)) return;

    int k = GroupOf(b).Last + 1;
    // k advances only when the optional word is found, so -1 means absent and the next test looks
    // at the same word.
    const int e = WordInList(k, "<ne><net>", true) ? k++ : -1;
    const int f = LemmaMatches(k, "byt'") ? k++ : -1;
    const int g = IsNominalGroupFirst(k) && InPlainNominalGroup(k) ? k : -1;
    if (g >= 0) k = GroupOf(g).Last + 1;
    // Anything after the possessed group leaves the sentence as it is.
    if (k != count || g < 0) return;

    const bool net = e >= 0 && WordIs(e, "net", true);
    const bool ne = e >= 0 && !net;
    const TCustomWypGrupa& possessed = GroupOf(g);
    int h = 0;
    // Only the first case letter counts here, so a group that has the nominative later in its list
    // does not match.
    if (f < 0 && e < 0 && !possessed.Cases.empty() && HasLetter("1A", possessed.Cases[0])) {
        h = 1;
    } else if (f < 0 && net && GroupCaseMeets(g, "2B", false)) {
        h = 3;
    } else if (f >= 0 && GroupOf(f).VerbForm >= 2 && GroupOf(f).VerbForm <= 4) {
        if (e < 0 && (possessed.Type == 6 || possessed.Type == 15))
            h = 2;
        else if (ne && GroupCaseMeets(g, "2B", false))
            h = 2;
    }
    if (h == 0) return;

    // Changes start only here, after every test has passed, so a sentence that fails one keeps its
    // words and groups untouched.
    WordPl(a).OutputOn = 0;
    TCustomWypGrupa& possessor = GroupOf(b);
    possessor.TargetCase = 1;
    possessor.SetType(10);
    TCustomWypGrupa& thing = GroupOf(g);
    // The possessed thing becomes the object of "mieć": genitive under a negation, otherwise
    // accusative.
    thing.TargetCase = e >= 0 ? 2 : 4;
    if (thing.Type == 6 || thing.Type == 15) thing.SetType(11);

    static const std::string me = Lit("menâ", LangPolish);
    static const std::string you = Lit("tebâ", LangPolish);
    int person = 3;
    if (WordIs(b, me)) {
        person = 1;
    } else if (WordIs(b, you)) {
        person = 2;
    } else if (WordIs(b, "nas")) {
        person = 4;
    } else if (WordIs(b, "vas")) {
        const int vy = Settings().RuPlZaimekVy;
        // Settings up to 1 give "macie", 2 and 3 give "ma", and higher ones "mają".
        person = vy <= 1 ? 5 : vy <= 3 ? 3 : 6;
    } else if (WordIs(b, "nih") || possessor.Number == 2) {
        person = 6;
    }

    // The verb goes where the sentence has room for it: "byt'" itself is turned into "mieć" in the
    // right person; without it the form follows "net", or else the possessor group.
    if (f >= 0) {
        WordPl(f).RestrictTranslations(Lit("mieć *8", LangPolish), false);
        GroupOf(f).TargetPersonNumber = person;
    } else if (e >= 0) {
        WordPl(e).SuffixList.push_back(HaveForm(person));
    } else {
        possessor.AfterTexts.push_back(HaveForm(person));
    }
}

void TWypowiedzeniePl::ResolveRussianAgents() {
    if (SourceLang != LangRussian) return;
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        if (IsNominalGroupLast(i) && PosCodeIn(i, ParticipleCodesHigh)) {
            // b moves past adverbs and one prepositional group, since these may stand between the
            // participle and its agent.
            int b = i + 1;
            while (ClassIs(b, PosAdverb)) ++b;
            if (IsPrepositionBeforeGroup(b)) b = GroupOf(b + 1).Last + 1;
            // "im" is skipped only when an instrumental group follows it; otherwise "im" itself is
            // tested as the agent.
            if (WordIs(b, "im") && IsNominalGroupSingle(b) && GroupCaseMeets(b + 1, "5E", false)) ++b;
            if (GroupCaseMeets(b, "5E", false)) {
                TCustomWypGrupa& agent = GroupOf(b);
                agent.TargetCase = 4;
                agent.BeforeTexts.push_back("przez");
                WordPl(b).SetFeature(211);
            }
        } else if (WordInList(i, "<odin><odna><odno>") && WordIs(i + 1, "iz") && InNominalGroup(i + 2)) {
            const int gender = GroupOf(i + 2).Gender;
            // The sign test must come first, because a negative gender would turn into a large
            // number in the unsigned cast.
            if (gender >= 0 && !WordPl(i).GenderCase.GetCases(static_cast<std::uint8_t>(gender)).empty())
                GroupOf(i).AddFeature(21);
        }
    }
}

void TWypowiedzeniePl::FilterPronounReadings() {
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        TWypSlowoPl& w = WordPl(i);
        const std::string& cases = GroupOf(i).Cases;
        const auto dropLemmas = [&](std::string_view lemmas, bool keep) {
            // Readings are deleted from the last to the first, so the indices still to visit do
            // not shift. With keep true only the listed lemmas stay; with keep false only they go.
            for (int r = w.Readings.Count() - 1; r >= 0; --r)
                if (IsWordInList(w.Readings.Get(r).Lemma, lemmas, TCase::Exact, false) != keep) w.Readings.Delete(r);
        };
        if (WordInList(i, "<go><niego>")) {
            if (!HasLetter(cases, '2')) dropLemmas("<on>", true);
        } else if (WordIs(i, "nim")) {
            // The two tests are independent: with cases "5" the lemmas "oni" and "one" go, with
            // "C" alone "on" and "ono" go.
            if (!HasLetter(cases, '5') && !HasLetter(cases, '6')) dropLemmas("<on><ono>", false);
            if (!HasLetter(cases, 'C')) dropLemmas("<oni><one>", false);
        }
    }
}

void TWypowiedzeniePl::ResolveRussianVse() {
    if (SourceLang != LangRussian) return;
    static const std::string all = Lit("<vse><vsë>", LangPolish);
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        if (WordInList(i, all)) {
            // A group that already has a target case, such as one set by ResolveRussianPossession,
            // is left alone.
            const TCustomWypGrupa& g = GroupOf(i);
            if (IsNominalGroupSingle(i) && !g.IsPrepositional() && g.TargetCase == 0 && g.Number < 2)
                WordPl(i).RestrictTranslations("wszystko", false);
        } else if (WordIs(i, "godu")) {
            // The case is set on the word itself here, not on its group.
            WordPl(i).TargetCase = 6;
        }
    }
}
