// The rules of the further target languages (English, French, German,
// Italian, Russian, Hungarian) on outputs, parts and groups set word by
// word: no generator makes these languages' forms.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/tests/EngineFixture.h"
#include "foundation/untLiteral.h"
#include "foundation/untUtils.h"

using namespace engine_test;

namespace {

// An utterance whose predicate words and infinitives are the words a test
// names (by the word, so that they stay what they are when words move).
class TRuleUtterance : public TFakeWypowiedzenie {
  public:
    using TFakeWypowiedzenie::TFakeWypowiedzenie;
    // The index check comes first, so an index outside the word list answers false before Word(i)
    // is evaluated. The lookup goes by the word's address, not its position, so the answer stays
    // with the word when a rule reorders the list. The second argument plays no part here.
    bool IsPredicateWord(int i, bool) override { return IsWordIndex(i) && Predicates.count(&Word(i)) > 0; }
    bool IsInfinitive(int i) override { return IsWordIndex(i) && Infinitives.count(&Word(i)) > 0; }
    // Neither set owns its words. A test fills them after WithFixedOutputs has built the word
    // list, since the addresses must be those of the words the rule will see. With an empty set no
    // word counts as a predicate word, or as an infinitive.
    std::set<const TCustomWypSlowo*> Predicates;
    std::set<const TCustomWypSlowo*> Infinitives;
};

// One utterance for one language pair. The constructor adds it while the registration member is
// alive, so the text is meant to hold a TRuleUtterance and the accessors below can reach its two
// sets.
struct TRuleText {
    TRuleText(TLanguageId source, TLanguageId target) : Registered(source), Text(nullptr, source, target) {
        Text.AddUtterance();
    }
    // The cast is unchecked. It holds only as long as AddUtterance creates the registered class,
    // so the registration in this struct must not be dropped or given another type.
    TRuleUtterance& U() { return static_cast<TRuleUtterance&>(*Text.Get(0)); }
    TCustomWypSlowa& Words() { return U().WordList(); }
    TCustomWypSlowo& W(int i) { return Words().GetWord(i); }
    // Words first..last become one group of the kind and type.
    TCustomWypGrupa& Group(int first, int last, int kind, int type = 0) {
        // AddGroup takes the first word and the kind and returns an index; SetLast then stretches
        // the group to its last word, which is included: Group(0, 1, 0) covers words 0 and 1. The
        // reference is handed back so that a test can set a further field in the same statement,
        // such as TargetNumber or Definiteness.
        TCustomWypGrupa& g = Words().GetGroup(Words().AddGroup(first, kind));
        g.SetLast(last);
        g.Type = static_cast<std::uint8_t>(type);
        return g;
    }

    // Must stay declared before Text: members are built in this order and destroyed in reverse, so
    // the registration is in force before the text exists and until it is gone.
    TUtteranceRegistration<TRuleUtterance> Registered;
    TWypowiedzenia Text;
};

// These five wrap literals with letters outside ASCII, in the inputs as well as in the expected
// values, so that both sides of a comparison go through the same Lit call. Plain ASCII words are
// written without them.
std::string Fr(const char* s) { return Lit(s, LangFrench); }
std::string De(const char* s) { return Lit(s, LangGerman); }
std::string Ru(const char* s) { return Lit(s, LangRussian); }
std::string Hu(const char* s) { return Lit(s, LangHungarian); }
std::string Pl(const char* s) { return Lit(s, LangPolish); }

// The utterance as written: each word's source text and what it writes.
std::string Written(TCustomWypSlowa& words) {
    // A snapshot for comparing before and after a rule. Beyond the output it records word order,
    // the output switch, feature 220 and the target tense, because a rule may change one of these
    // and leave the output alone. A word with Text "x", FullText "geht", feature 220 and tense 17
    // gives "x[geht]+22017 ".
    std::string s;
    for (int i = 0; i < words.WordCount(); ++i) {
        const TCustomWypSlowo& w = words.GetWord(i);
        s += w.Text + "[" + w.FullText() + "]";
        if (!w.OutputOn) s += "off";
        if (w.HasFeature(220)) s += "+220";
        s += std::to_string(w.TargetTense) + ' ';
    }
    return s;
}

// The words' outputs as written one after the other; a word whose output
// a rule emptied leaves its blank, which is not looked at here.
std::string Sentence(TCustomWypSlowa& words) {
    // Nothing is put between the words here, so a blank in the result comes from FullText itself.
    // That lets a test see whether two words are written together, as in "j'aime", which a
    // comparison of outputs word by word cannot show.
    std::string s;
    for (int i = 0; i < words.WordCount(); ++i) s += words.GetWord(i).FullText();
    return CollapseBlanks(s);
}

using TRule = void (TCustomWypowiedzenie::*)();

// No generator makes the forms of these languages: each word's candidate
// carries its output as a fixed text, so that a rule that writes a word
// again gets the same text.
TCustomWypSlowa& WithFixedOutputs(TCustomWypSlowa& words, const std::vector<std::string>& outputs) {
    // WithOutputs has to run first, because the loop needs the words and their first candidate to
    // exist. The loop indexes outputs by word without a check, so there must be at least one
    // output per word.
    WithOutputs(words, outputs);
    for (int i = 0; i < words.WordCount(); ++i) words.GetWord(i).Candidates.Get(0).FixedText = outputs[i];
    return words;
}

} // namespace

// Every rule changes its fixture for its own target and nothing for any
// other target language.
TEST(FurtherTargetRules, EachRuleActsOnlyForItsTarget) {
    // Build sets up the smallest text on which the rule acts, and the rule is held as a member
    // pointer so that one loop can run them all. The source is Polish except in the Hungarian row,
    // whose article is found by the English lemma "the".
    struct TCase {
        const char* Name;
        TRule Rule;
        TLanguageId Target;
        TLanguageId Source;
        std::function<void(TRuleText&)> Build;
    };
    const TCase cases[] = {
        {"PlaceGermanVerb", &TCustomWypowiedzenie::PlaceGermanVerb, LangGerman, LangPolish,
         [](TRuleText& t) {
             WithFixedOutputs(t.Words(), {"geht", "schnell"});
             t.Group(0, 0, 1);
             t.W(1).WordClass = PosAdverb;
         }},
        {"EnglishQuestionAuxiliary", &TCustomWypowiedzenie::EnglishQuestionAuxiliary, LangEnglish, LangPolish,
         [](TRuleText& t) {
             // The subject is a group of kind 0 and type 1, and feature 80 marks the verb as
             // asking a question. The test of this rule further down shows the auxiliary then
             // leaving the verb's output for the subject group.
             WithFixedOutputs(t.Words(), {"he", "does go"});
             t.Group(0, 0, 0, 1);
             t.W(1).SetFeature(80);
         }},
        {"EnglishQuestionWordAuxiliary", &TCustomWypowiedzenie::EnglishQuestionWordAuxiliary, LangEnglish,
         LangPolish,
         [](TRuleText& t) {
             WithFixedOutputs(t.Words(), {"x", "where", "is he"});
             t.W(1).WordClass = PosAdverb;
             t.W(1).Lemma = "gdzie";
         }},
        {"EnglishHyphenCompounds", &TCustomWypowiedzenie::EnglishHyphenCompounds, LangEnglish, LangPolish,
         [](TRuleText& t) {
             WithFixedOutputs(t.Words(), {"ice-", "cream"});
             t.Group(0, 1, 0);
             t.W(0).SetFeature(150);
             t.W(1).PosCode = 181;
         }},
        {"EnglishDoubleTo", &TCustomWypowiedzenie::EnglishDoubleTo, LangEnglish, LangPolish,
         [](TRuleText& t) { WithFixedOutputs(t.Words(), {"want to", "to go"}); }},
        {"FrenchContractions", &TCustomWypowiedzenie::FrenchContractions, LangFrench, LangPolish,
         [](TRuleText& t) { WithFixedOutputs(t.Words(), {"de", "le livre"}); }},
        {"FrenchElision", &TCustomWypowiedzenie::FrenchElision, LangFrench, LangPolish,
         [](TRuleText& t) { WithFixedOutputs(t.Words(), {"je aime"}); }},
        {"FrenchAdjectivesBeforeVowel", &TCustomWypowiedzenie::FrenchAdjectivesBeforeVowel, LangFrench, LangPolish,
         [](TRuleText& t) {
             WithFixedOutputs(t.Words(), {"beau", "ami"});
             t.Group(0, 1, 0).TargetNumber = 1;
             t.W(0).WordClass = PosAdjective;
             t.W(1).WordClass = PosNoun;
         }},
        {"GermanInfinitives", &TCustomWypowiedzenie::GermanInfinitives, LangGerman, LangPolish,
         [](TRuleText& t) {
             // The FixedText set below belongs to the word and holds the governing verb's base
             // form. It is a different field from the candidate's FixedText, which
             // WithFixedOutputs fills with the inflected "muss".
             WithFixedOutputs(t.Words(), {"muss", "gehen", "heute"});
             t.U().Predicates.insert(&t.W(0));
             t.W(0).FixedText = De("müssen");
             t.U().Infinitives.insert(&t.W(1));
         }},
        {"GermanVerbBracket", &TCustomWypowiedzenie::GermanVerbBracket, LangGerman, LangPolish,
         [](TRuleText& t) {
             WithFixedOutputs(t.Words(), {"hat gesehen", "heute"});
             t.U().Predicates.insert(&t.W(0));
             // ChosenParts counts from 0 while the comments in this file count parts from 1: index
             // 1 is part 2, the auxiliary, and index 3 is part 4, here the participle. Without
             // part 4 the rule would leave the word as it is.
             t.W(0).ChosenParts[1] = "hat";
             t.W(0).ChosenParts[3] = "gesehen";
         }},
        {"GermanCompounds", &TCustomWypowiedzenie::GermanCompounds, LangGerman, LangPolish,
         [](TRuleText& t) {
             WithFixedOutputs(t.Words(), {"Haus-", De("Tür")});
             t.Group(0, 1, 0);
             t.W(0).SetFeature(150);
             t.W(1).PosCode = 181;
         }},
        {"GermanContractions", &TCustomWypowiedzenie::GermanContractions, LangGerman, LangPolish,
         [](TRuleText& t) {
             // The definite group has to be the one holding the article "dem". With the mark on
             // the group of "zu" instead, the contraction test below expects no change.
             WithFixedOutputs(t.Words(), {"zu", "dem"});
             t.Group(1, 1, 0).Definiteness = 1;
         }},
        {"ItalianArticlesAndElision", &TCustomWypowiedzenie::ItalianArticlesAndElision, LangItalian, LangPolish,
         [](TRuleText& t) { WithFixedOutputs(t.Words(), {"di il libro"}); }},
        {"ItalianEnclitics", &TCustomWypowiedzenie::ItalianEnclitics, LangItalian, LangPolish,
         [](TRuleText& t) {
             // The code 1 on the verb, the role 4 on the pronoun and the Polish source are needed
             // together; the enclitics test below changes them one at a time and expects no
             // joining.
             WithFixedOutputs(t.Words(), {"fa'", "mi"});
             t.W(0).PosCode = 1;
             t.W(1).PronounRole = 4;
         }},
        {"RussianVowelPrepositions", &TCustomWypowiedzenie::RussianVowelPrepositions, LangRussian, LangPolish,
         [](TRuleText& t) { WithFixedOutputs(t.Words(), {Ru("в"), Ru("вторник")}); }},
        {"HungarianArticle", &TCustomWypowiedzenie::HungarianArticle, LangHungarian, LangEnglish,
         [](TRuleText& t) {
             WithFixedOutputs(t.Words(), {"a", "alma"});
             t.W(0).Lemma = "the";
         }},
    };
    for (const TCase& c : cases) {
        // The loop runs over every language number, the source language included. Text and fixture
        // are built anew each time, so a change made for one target cannot show up under the next.
        for (TLanguageId target = 0; target < LangCount; ++target) {
            TRuleText t(c.Source, target);
            c.Build(t);
            // Taken after Build, since Build itself sets features and outputs that must not count
            // as the rule's work.
            const std::string before = Written(t.Words());
            (t.U().*c.Rule)();
            // The check for the rule's own target gives the other checks their meaning: a fixture
            // that triggers nothing would pass for all the other languages and prove nothing.
            if (target == c.Target)
                EXPECT_NE(Written(t.Words()), before) << c.Name << " did nothing for its own target";
            else
                EXPECT_EQ(Written(t.Words()), before) << c.Name << " acted for target " << int(target);
        }
    }
}

// A rule that reads the word after a word leaves the last word alone.
TEST(FurtherTargetRules, LastWordHasNoFollowingWord) {
    // Each row ends in a word that its rule would look at together with a following one, such as
    // "je", "zu" or "want to". The outputs must come back unchanged, so the end of the list has to
    // count as "nothing follows".
    struct TCase {
        TRule Rule;
        TLanguageId Target;
        std::vector<std::string> Outputs;
    };
    const TCase cases[] = {
        {&TCustomWypowiedzenie::FrenchElision, LangFrench, {"livre", "je"}},
        {&TCustomWypowiedzenie::FrenchContractions, LangFrench, {"livre", "de"}},
        {&TCustomWypowiedzenie::GermanContractions, LangGerman, {"Haus", "zu"}},
        {&TCustomWypowiedzenie::ItalianArticlesAndElision, LangItalian, {"libro", "lo"}},
        {&TCustomWypowiedzenie::EnglishDoubleTo, LangEnglish, {"go", "want to"}},
        {&TCustomWypowiedzenie::RussianVowelPrepositions, LangRussian, {Ru("дом"), Ru("в")}},
        {&TCustomWypowiedzenie::HungarianArticle, LangHungarian, {"alma", "az"}},
    };
    for (const TCase& c : cases) {
        TRuleText t(LangEnglish, c.Target);
        WithFixedOutputs(t.Words(), c.Outputs);
        // Needed for the Hungarian row: with a lemma the rule does not accept, "az" would stay for
        // that reason and the missing next word would go untested. The other rows get the lemma
        // too.
        t.W(1).Lemma = "the";
        (t.U().*c.Rule)();
        EXPECT_EQ(Outputs(t.Words()), c.Outputs) << c.Outputs.back();
    }
}

// Word order is the whole result here: the outputs keep their texts and only their places change.
// Groups of kind 1 are the verbal ones.
TEST(FurtherTargetRules, PlaceGermanVerb) {
    // The leading verbal group goes behind a single adverb in no group.
    {
        TRuleText t(LangPolish, LangGerman);
        WithFixedOutputs(t.Words(), {"und", "geht", "schnell", "nach", "Hause"});
        t.W(0).WordClass = PosConjunction;
        t.Group(1, 1, 1);
        t.W(2).WordClass = PosAdverb;
        // The group "nach Hause" shows how far the verb goes: it stops right behind the adverb and
        // does not run on to the end of the sentence.
        t.Group(3, 4, 0, 4);
        t.U().PlaceGermanVerb();
        EXPECT_EQ(Outputs(t.Words()), (std::vector<std::string>{"und", "schnell", "geht", "nach", "Hause"}));
    }
    // Nothing in a question.
    {
        TRuleText t(LangPolish, LangGerman);
        WithFixedOutputs(t.Words(), {"geht", "schnell"});
        // Apart from this question mark the text is the one from the first test, on which the rule
        // does act, so the mark alone must hold it back.
        t.Words().TrailingText = "?";
        t.Group(0, 0, 1);
        t.W(1).WordClass = PosAdverb;
        t.U().PlaceGermanVerb();
        EXPECT_EQ(Outputs(t.Words()), (std::vector<std::string>{"geht", "schnell"}));
    }
    // Behind a subject-like group that a word in no group follows; from an
    // Italian source too.
    {
        TRuleText t(LangItalian, LangGerman);
        WithFixedOutputs(t.Words(), {"kommt", "der", "Mann", "heute"});
        t.Group(0, 0, 1);
        // The verb passes the whole group, both "der" and "Mann", and not just its first word.
        // "heute" is left out of any group because the rule looks for such a word behind the
        // subject.
        t.Group(1, 2, 0, 6);
        t.U().PlaceGermanVerb();
        EXPECT_EQ(Outputs(t.Words()), (std::vector<std::string>{"der", "Mann", "kommt", "heute"}));
    }
}

TEST(FurtherTargetRules, EnglishQuestionAuxiliary) {
    // The auxiliary goes into the subject group's before-texts and the
    // group's first word is written again with it.
    TRuleText t(LangPolish, LangEnglish);
    // The verb's output is split at its first token: "does" goes to the subject and "go" stays.
    // The subject has two words here to show that the auxiliary lands before "the", the first word
    // of the group, and not before "man".
    WithFixedOutputs(t.Words(), {"the", "man", "does go", "home"});
    t.Group(0, 1, 0, 1);
    t.W(2).SetFeature(80);
    t.U().EnglishQuestionAuxiliary();
    EXPECT_EQ(Outputs(t.Words()), (std::vector<std::string>{"does the", "man", "go", "home"}));
    EXPECT_EQ(t.Words().GetGroup(0).BeforeTexts, (std::vector<std::string>{"does"}));

    // Not after a question word, nor when the subject group has feature 10,
    // nor for a first token that is no auxiliary; an output of the
    // auxiliary alone is switched off.
    struct TCase {
        // Each row keeps the subject "he" and the verb feature 80 and varies one condition. "kto"
        // is the question word, 10 the group feature that blocks the rule, and "goes" a first
        // token that is no auxiliary. "Did" shows that the auxiliary is recognised with a capital
        // too; nothing remains after it, so the output becomes empty and is switched off.
        const char* Lemma;
        int GroupFeature;
        const char* Output;
        const char* Expected;
        bool On;
    };
    const TCase cases[] = {
        {"kto", -1, "does go", "does go", true},
        {"pan", 10, "does go", "does go", true},
        {"pan", -1, "goes", "goes", true},
        {"pan", -1, "Did", "", false},
    };
    for (const TCase& c : cases) {
        TRuleText u(LangPolish, LangEnglish);
        WithFixedOutputs(u.Words(), {"he", c.Output});
        // -1 means no feature for the row, yet it is passed on as it stands, so those rows rely on
        // AddFeature(-1) not setting feature 10.
        u.Group(0, 0, 0, 1).AddFeature(c.GroupFeature);
        u.W(0).Lemma = Pl(c.Lemma);
        u.W(1).SetFeature(80);
        u.U().EnglishQuestionAuxiliary();
        EXPECT_EQ(u.W(1).OutputText, c.Expected) << c.Lemma << c.Output;
        EXPECT_EQ(bool(u.W(1).OutputOn), c.On) << c.Output;
    }
}

TEST(FurtherTargetRules, EnglishQuestionWordAuxiliary) {
    // Word 1 is the question word and word 2 the verb, whose first token may move. In "are going"
    // the token "are" moves and "going" stays; the rows with "you" differ only in Feature80, which
    // decides whether it goes before the pronoun or before "where".
    struct TCase {
        std::vector<std::string> Outputs;
        bool Feature80;
        std::vector<std::string> Expected;
    };
    const TCase cases[] = {
        // Before the question word, in its letter case.
        {{"x", "Where", "is he"}, false, {"x", "Is where", "he"}},
        {{"x", "where", "is he"}, false, {"x", "is where", "he"}},
        // Before the subject pronoun when the verb asks a question.
        {{"you", "where", "are going"}, true, {"are you", "where", "going"}},
        {{"you", "where", "are going"}, false, {"you", "are where", "going"}},
        // "will" is no auxiliary of the short list.
        {{"x", "where", "will go"}, false, {"x", "where", "will go"}},
    };
    for (const TCase& c : cases) {
        TRuleText t(LangPolish, LangEnglish);
        WithFixedOutputs(t.Words(), c.Outputs);
        t.W(1).WordClass = PosAdverb;
        t.W(1).Lemma = "gdzie";
        // The flag is derived from the row's own text, so that "Where" counts as capitalised and
        // "where" does not. In the first row the capital passes to the auxiliary: "Where" with "is
        // he" becomes "Is where" and "he".
        t.W(1).CapitalInitial = c.Outputs[1][0] == 'W';
        if (c.Feature80) t.W(2).SetFeature(80);
        t.U().EnglishQuestionWordAuxiliary();
        EXPECT_EQ(Outputs(t.Words()), c.Expected) << c.Outputs[1] << ' ' << c.Outputs[2];
    }
}

TEST(FurtherTargetRules, EnglishCompoundsAndDoubleTo) {
    TRuleText t(LangPolish, LangEnglish);
    // Both rules run on one text but touch different words. For the compound only the blank goes
    // and the hyphen stays. "TO" is written in capitals to show that letter case is ignored, and
    // the lower-case "to" in the result shows that the second of the two is the one dropped.
    WithFixedOutputs(t.Words(), {"ice-", "cream", "want to", "TO go"});
    t.Group(0, 1, 0);
    t.W(0).SetFeature(150);
    t.W(1).PosCode = 181;
    t.U().EnglishHyphenCompounds();
    t.U().EnglishDoubleTo();
    EXPECT_EQ(Sentence(t.Words()), "ice-cream want to go");
}

TEST(FurtherTargetRules, FrenchContractions) {
    // A pair to contract may lie inside one output or across two words. Across words the first
    // takes the contracted form and the second loses its article: "de" and "le livre" become "du"
    // and "livre". If the article was all the second word had, its output ends up empty but the
    // word stays in the list, so both vectors keep the same length.
    struct TCase {
        std::vector<std::string> Outputs;
        std::vector<std::string> Expected;
    };
    const TCase cases[] = {
        {{"de", "le livre"}, {"du", "livre"}},
        {{"de", "le"}, {"du", ""}},
        {{"De le livre"}, {"Du livre"}},
        {{Fr("à les"), "enfants"}, {"aux", "enfants"}},
        {{"vient de", "les"}, {"vient des", ""}},
        // The contraction keeps the case of the word it replaces.
        {{"Vient de", "le"}, {"Vient du", ""}},
        {{"de", "des"}, {"de", ""}},
        {{"parle", ",", "que"}, {"parle", " ", "que"}},
        {{"de lesquelles"}, {"desquelles"}},
    };
    for (const TCase& c : cases) {
        TRuleText t(LangPolish, LangFrench);
        WithFixedOutputs(t.Words(), c.Outputs);
        t.U().FrenchContractions();
        EXPECT_EQ(Outputs(t.Words()), c.Expected) << c.Outputs[0];
    }
    // The relative "de lequel" after a comma becomes "dont".
    TRuleText t(LangPolish, LangFrench);
    WithFixedOutputs(t.Words(), {"livre", ",", "de", "lequel"});
    // The comma is set as source text as well as output, which the comma row of the table above
    // does not do. Here the comma has to survive, while the table expects the one before "que" to
    // become a blank.
    t.W(1).Text = ",";
    t.U().FrenchContractions();
    EXPECT_EQ(Outputs(t.Words()), (std::vector<std::string>{"livre", ",", "dont", ""}));
}

TEST(FurtherTargetRules, FrenchElision) {
    // Elision is not just cutting a vowel. "ma" turns into "mon", "ce" into "cet", and "du" before
    // a vowel is opened up again into "de l'". A capital is kept, as in "Le homme" to "L'homme".
    struct TCase {
        std::vector<std::string> Outputs;
        std::vector<std::string> Expected;
    };
    const TCase cases[] = {
        {{"je aime"}, {"j'aime"}},
        {{"ma amie"}, {"mon amie"}},
        {{"Le homme"}, {"L'homme"}},
        {{"il dit que il vient"}, {"il dit qu'il vient"}},
        // "je" inside a longer word, "le" before a consonant and an
        // aspirated h.
        {{"jeune aime"}, {"jeune aime"}},
        {{"le livre"}, {"le livre"}},
        {{Fr("le héros")}, {Fr("le héros")}},
        // Across words; a word without output in between is passed over.
        {{"je", "aime"}, {"j'", "aime"}},
        {{"ma", "amie"}, {"mon", "amie"}},
        {{"ce", "", "ami"}, {"cet", "", "ami"}},
        {{"du", "or"}, {Fr("de l'"), "or"}},
    };
    for (const TCase& c : cases) {
        TRuleText t(LangPolish, LangFrench);
        WithFixedOutputs(t.Words(), c.Outputs);
        t.U().FrenchElision();
        EXPECT_EQ(Outputs(t.Words()), c.Expected) << c.Outputs[0];
    }
    // An elided word is written together with the next word.
    TRuleText t(LangPolish, LangFrench);
    WithFixedOutputs(t.Words(), {"je", "aime", "ma", "amie"});
    t.U().FrenchElision();
    // The two pairs behave differently: the blank goes after "j'" but stays after "mon", which has
    // changed its form without being elided.
    EXPECT_EQ(Sentence(t.Words()), "j'aime mon amie");
}

TEST(FurtherTargetRules, FrenchAdjectivesBeforeVowel) {
    // Only the last token of the adjective's output is replaced, so "un nouveau" keeps its "un",
    // and it must match as a whole word, so "beaucoup" is left. Gender 2 leads to the feminine
    // "vieille" where 1 leads to forms such as "bel". The new form is expected in lower case, even
    // for "Beau".
    struct TCase {
        const char* Adjective;
        const char* Noun;
        int Gender;
        const char* Expected;
    };
    const TCase cases[] = {
        {"Beau", "ami", 1, "bel"},
        {"beau", "homme", 1, "bel"},
        {"un nouveau", "ami", 1, "un nouvel"},
        {"vieux", "amie", 2, "vieille"},
        {"beau", "livre", 1, "beau"},
        {"beaucoup", "ami", 1, "beaucoup"},
    };
    for (const TCase& c : cases) {
        TRuleText t(LangPolish, LangFrench);
        WithFixedOutputs(t.Words(), {c.Adjective, c.Noun});
        TCustomWypGrupa& g = t.Group(0, 1, 0);
        // Number 1 is the singular, in which the special forms are used; the check after the loop
        // sets 2 for the plural.
        g.TargetNumber = 1;
        g.TargetGender = c.Gender;
        t.W(0).WordClass = PosAdjective;
        t.W(1).WordClass = PosNoun;
        t.U().FrenchAdjectivesBeforeVowel();
        EXPECT_EQ(t.W(0).OutputText, c.Expected) << c.Adjective << ' ' << c.Noun;
    }
    // Not in the plural.
    TRuleText t(LangPolish, LangFrench);
    WithFixedOutputs(t.Words(), {"beau", "amis"});
    t.Group(0, 1, 0).TargetNumber = 2;
    t.W(0).WordClass = PosAdjective;
    t.U().FrenchAdjectivesBeforeVowel();
    EXPECT_EQ(t.W(0).OutputText, "beau");
}

TEST(FurtherTargetRules, GermanInfinitives) {
    // Tense is the value expected on the infinitive: 17 for the bare form, 19 for the one with
    // "zu". No "zu" appears in the expected sentences, because nothing here generates that form.
    // Marked says whether the governing word receives feature 220, which GermanVerbBracket reads
    // later on to let its own clause end reach past a comma.
    struct TCase {
        const char* Name;
        std::vector<std::string> Outputs;
        int Governing; // -1: none
        const char* Base;
        int Infinitive;
        int ClauseEndMark; // a word with feature 138, -1: none
        const char* Expected;
        int Tense;
        bool Marked;
    };
    // In the first row "gehen" moves from place 2 behind "Hause", gets 17, and "muss" is marked.
    // With "sehen" it is bare as well but stays in place and nothing is marked. With "versuchen"
    // it moves but gets 19. A governing word that comes after the infinitive gives 17 without any
    // move.
    const TCase cases[] = {
        {"modal", {"ich", "muss", "gehen", "nach", "Hause"}, 1, "müssen", 2, -1, "ich muss nach Hause gehen", 17,
         true},
        {"bare, not to the end", {"ich", "sehe", "ihn", "kommen", "heute"}, 1, "sehen", 3, -1,
         "ich sehe ihn kommen heute", 17, false},
        {"zu-infinitive to the end", {"ich", "versuche", "gehen", "heute"}, 1, "versuchen", 2, -1,
         "ich versuche heute gehen", 19, true},
        {"governing word after", {"gehen", "muss", "ich"}, 1, "müssen", 0, -1, "gehen muss ich", 17, false},
        {"clause cut at 138", {"muss", "gehen", "heute", "und", "x"}, 0, "müssen", 1, 3, "muss heute gehen und x",
         17, true},
        {"nothing governs", {"gehen", "heute"}, -1, "", 0, -1, "gehen heute", 19, false},
    };
    for (const TCase& c : cases) {
        TRuleText t(LangPolish, LangGerman);
        WithFixedOutputs(t.Words(), c.Outputs);
        // The reference is taken before the rule runs. Afterwards t.W(c.Infinitive) may be another
        // word, since the infinitive can have moved, and the tense must be read from the same
        // word. The governing word is kept by pointer for the same reason.
        TCustomWypSlowo& infinitive = t.W(c.Infinitive);
        t.U().Infinitives.insert(&infinitive);
        if (c.Governing >= 0) {
            t.U().Predicates.insert(&t.W(c.Governing));
            t.W(c.Governing).FixedText = De(c.Base);
        }
        // The marked word itself lies outside the clause: with feature 138 on "und" the infinitive
        // stops behind "heute", before "und".
        if (c.ClauseEndMark >= 0) t.W(c.ClauseEndMark).SetFeature(138);
        TCustomWypSlowo* governing = c.Governing >= 0 ? &t.W(c.Governing) : nullptr;
        t.U().GermanInfinitives();
        EXPECT_EQ(Sentence(t.Words()), De(c.Expected)) << c.Name;
        EXPECT_EQ(infinitive.TargetTense, c.Tense) << c.Name;
        if (governing) {
            EXPECT_EQ(governing->HasFeature(220), c.Marked) << c.Name;
        }
    }
    // Two infinitives in a row: the second is still visited after the
    // first has moved, and the moved one is not visited again.
    {
        TRuleText t(LangPolish, LangGerman);
        WithFixedOutputs(t.Words(), {"muss", "gehen", "schwimmen", "heute"});
        t.U().Predicates.insert(&t.W(0));
        t.W(0).FixedText = De("müssen");
        TCustomWypSlowo& second = t.W(2);
        // "gehen" moves first and gives "muss schwimmen heute gehen"; then "schwimmen" moves and
        // gives "muss heute gehen schwimmen". A loop that simply stepped on to the next place
        // after the first move would miss "schwimmen", which has slipped into the place of
        // "gehen".
        t.U().Infinitives = {&t.W(1), &second};
        t.U().GermanInfinitives();
        EXPECT_EQ(Sentence(t.Words()), "muss heute gehen schwimmen");
        EXPECT_EQ(second.TargetTense, 17);
    }
    // After a Polish purpose conjunction the infinitive goes to the end of
    // the sentence.
    TRuleText t(LangPolish, LangGerman);
    WithFixedOutputs(t.Words(), {"um", "kaufen", "Brot", "heute"});
    // The source text of the first word is what makes the difference: no governing word is set,
    // and the last table row shows that an infinitive without one otherwise stays where it is.
    t.W(0).Text = Pl("żeby1");
    t.U().Infinitives.insert(&t.W(1));
    t.U().GermanInfinitives();
    EXPECT_EQ(Sentence(t.Words()), "um Brot heute kaufen");
}

TEST(FurtherTargetRules, GermanVerbBracket) {
    // Clause: verb, a group of type 6 (words 1-2), an adverb; the texts M
    // and E land after the group and at the clause end.
    struct TCase {
        const char* Name;
        // Each row must list all seven parts, empty ones included, because the loop below reads
        // seven entries without asking for the size.
        std::vector<const char*> Parts; // parts 1 to 7
        bool Subordinate;              // feature 120 on the word before
        bool Feature121;
        const char* Expected;
    };
    // In the second row "hat" stays in the verb's place, "nicht" goes behind "den Mann" and
    // "gesehen" behind "heute". In a subordinate clause the verb's place is emptied and the finite
    // form comes last: "gesehen hat". A separable prefix is then written together with its verb,
    // "an" and "kommt" giving "ankommt". Feature 121 keeps all the texts at the verb.
    const TCase cases[] = {
        {"no auxiliary", {"", "", "", "kam", "nicht", "", "an"}, false, false, "x kam den Mann nicht heute an"},
        {"auxiliary", {"", "hat", "", "gesehen", "nicht", "", ""}, false, false, "x hat den Mann nicht heute gesehen"},
        {"all with the verb", {"", "hat", "", "gesehen", "nicht", "", ""}, false, true,
         "x nicht gesehen hat den Mann heute"},
        {"subordinate, auxiliary", {"", "hat", "", "gesehen", "nicht", "", ""}, true, false,
         "x den Mann nicht heute gesehen hat"},
        {"subordinate, separable", {"", "", "", "kommt", "", "", "an"}, true, false, "x den Mann heute ankommt"},
    };
    for (const TCase& c : cases) {
        TRuleText t(LangPolish, LangGerman);
        WithFixedOutputs(t.Words(), {"x", "kam", "den", "Mann", "heute"});
        if (c.Subordinate) t.W(0).SetFeature(120);
        if (c.Feature121) t.W(1).SetFeature(121);
        t.U().Predicates.insert(&t.W(1));
        for (int p = 0; p < 7; ++p) t.W(1).ChosenParts[p] = c.Parts[p];
        // Type 6 makes "den Mann" the group behind which the middle text is placed. "heute" stays
        // outside it, so that the place after the group and the end of the clause can be told
        // apart.
        t.Group(2, 3, 0, 6);
        t.U().GermanVerbBracket();
        EXPECT_EQ(Sentence(t.Words()), c.Expected) << c.Name;
    }
}

TEST(FurtherTargetRules, GermanVerbBracketClauseEnd) {
    struct TCase {
        // These rows vary where the clause ends and what is written there. Verb forms 7 and 8 on
        // the last word's group turn "geworden" into "worden"; without such a group it stays. In
        // the row with "nicht", part 3 goes to the end together with the participle. In the last
        // row the clause is the verb alone, and "Hat" keeps its capital although the part is
        // "hat".
        const char* Name;
        std::vector<std::string> Outputs;
        std::vector<const char*> Parts;
        int Feature;   // on the verb (word 0), -1: none
        int EndVerbForm; // of the last word's group, 0: none
        const char* Expected;
    };
    const TCase cases[] = {
        {"stops before a comma and a conjunction", {"hat", "heute", ",", "weil", "x"}, {"", "hat", "", "gesehen"}, -1,
         0, "hat heute gesehen, weil x"},
        {"feature 220 passes the comma", {"hat", "heute", ",", "weil", "x"}, {"", "hat", "", "gesehen"}, 220, 0,
         "hat heute, weil x gesehen"},
        {"geworden after a passive", {"ist", "heute"}, {"", "ist", "", "geworden"}, -1, 7, "ist heute worden"},
        {"nicht geworden", {"ist", "heute"}, {"", "ist", "nicht", "geworden"}, -1, 8, "ist heute nicht worden"},
        {"geworden stays", {"ist", "heute"}, {"", "ist", "", "geworden"}, -1, 0, "ist heute geworden"},
        {"verb alone", {"Hat"}, {"", "hat", "", "gesehen"}, -1, 0, "Hat gesehen"},
    };
    for (const TCase& c : cases) {
        TRuleText t(LangPolish, LangGerman);
        WithFixedOutputs(t.Words(), c.Outputs);
        for (int i = 0; i < t.Words().WordCount(); ++i) {
            if (t.W(i).OutputText == ",") {
                t.W(i).Text = ",";
                // Clears the text between the previous word and the comma, so that the sentence
                // reads "heute," without a blank. It uses i - 1, so a row must not begin with a
                // comma.
                t.Words().GetPrzedPo(i - 1).After.clear();
            }
            // The class has to be set because the clause ends at a comma followed by a
            // conjunction; the output "weil" alone does not make the word one.
            if (t.W(i).OutputText == "weil") t.W(i).WordClass = PosConjunction;
        }
        if (c.Feature >= 0) t.W(0).SetFeature(c.Feature);
        t.U().Predicates.insert(&t.W(0));
        // These rows may be shorter than seven parts; the parts they do not name are left as the
        // word had them.
        for (std::size_t p = 0; p < c.Parts.size(); ++p) t.W(0).ChosenParts[p] = c.Parts[p];
        const int last = t.Words().WordCount() - 1;
        if (c.EndVerbForm) t.Group(last, last, 1).VerbForm = c.EndVerbForm;
        t.U().GermanVerbBracket();
        EXPECT_EQ(Sentence(t.Words()), c.Expected) << c.Name;
    }
    // A verb written in capitals keeps them in all three texts.
    {
        TRuleText t(LangPolish, LangGerman);
        WithFixedOutputs(t.Words(), {"x", "HAT", "heute"});
        // The parts below are given in lower case, so the capitals in the expected "HAT" and
        // "GESEHEN" can come only from this flag, also for the text written away from the verb.
        t.W(1).AllUpper = 1;
        t.U().Predicates.insert(&t.W(1));
        t.W(1).ChosenParts[1] = "hat";
        t.W(1).ChosenParts[3] = "gesehen";
        t.U().GermanVerbBracket();
        EXPECT_EQ(Sentence(t.Words()), "x HAT heute GESEHEN");
    }
    // A word without part 4 is left.
    TRuleText t(LangPolish, LangGerman);
    WithFixedOutputs(t.Words(), {"hat gesehen", "heute"});
    t.U().Predicates.insert(&t.W(0));
    t.W(0).ChosenParts[1] = "hat";
    t.U().GermanVerbBracket();
    EXPECT_EQ(Sentence(t.Words()), "hat gesehen heute");
}

TEST(FurtherTargetRules, GermanCompoundsAndContractions) {
    // Feature 150: one word; derivation 31: only the blank goes.
    for (bool part : {true, false}) {
        TRuleText t(LangPolish, LangGerman);
        WithFixedOutputs(t.Words(), {"Haus-", De("Tür"), "zu"});
        t.Group(0, 1, 0);
        // The two marks give different spellings of the same pair. With feature 150 the hyphen
        // goes and the second noun loses its capital: "Haustür". With derivation 31 both stay:
        // "Haus-Tür". The third word "zu" shows that the blank after the compound is kept in
        // either case.
        if (part) t.W(0).SetFeature(150);
        else t.W(0).AddDerivation(31);
        t.W(1).PosCode = 181;
        t.U().GermanCompounds();
        EXPECT_EQ(Sentence(t.Words()), De(part ? "Haustür zu" : "Haus-Tür zu"));
    }
    struct TCase {
        std::vector<std::string> Outputs;
        int Definite; // the word whose group is definite, -1: none
        std::vector<std::string> Expected;
    };
    // The article has to belong to a definite group. When "in dem Haus" is a single word, the mark
    // is on that word; when the article is in the next word, it must be on that one. In the last
    // row only the group of "zu" is definite, so "zu" and "dem" stay apart.
    const TCase cases[] = {
        {{"zu", "dem"}, 1, {"zum", ""}},
        {{"in dem Haus"}, 0, {"im Haus"}},
        {{"In dem Haus"}, 0, {"Im Haus"}},
        {{"geht in", "das Haus"}, 1, {"geht ins", "Haus"}},
        {{"in dem Haus"}, -1, {"in dem Haus"}},
        {{"zu", "dem"}, 0, {"zu", "dem"}},
    };
    for (const TCase& c : cases) {
        TRuleText t(LangPolish, LangGerman);
        WithFixedOutputs(t.Words(), c.Outputs);
        if (c.Definite >= 0) t.Group(c.Definite, c.Definite, 0).Definiteness = 1;
        t.U().GermanContractions();
        EXPECT_EQ(Outputs(t.Words()), c.Expected) << c.Outputs[0];
    }
    // The article after a word of its group that writes nothing.
    TRuleText t(LangPolish, LangGerman);
    // The empty word 1 opens the definite group, so "dem" is neither next to "bei" nor first in
    // its group. The rule must pass over the empty word and still give "beim".
    WithFixedOutputs(t.Words(), {"bei", "", "dem", "Arzt"});
    t.Group(1, 3, 0).Definiteness = 1;
    t.U().GermanContractions();
    EXPECT_EQ(Outputs(t.Words()), (std::vector<std::string>{"beim", "", "", "Arzt"}));
}

// The contraction rules repeat their pass while it changes something: on
// any short outputs made of the tables' words they end, and every pass
// makes the written text shorter.
TEST(FurtherTargetRules, ContractionPassesEnd) {
    const std::vector<std::string> french = {"de", "des", "les", "le", Fr("à"), "lequel", "lesquels", "lesquelles",
                                             "laquelle", "qui", ",", "que", "qu'", "du", "au", "livre", "De", "LE"};
    const std::vector<std::string> german = {"zu", "dem", "der", "in", "an", "auf", "das", "bei", "Haus", "Zu", "DEM"};
    // A fixed seed gives the same rounds on every run, so a failing round number can be run again.
    // Plain remainders are used because the standard fixes the numbers mt19937 delivers but not
    // those of its distributions.
    std::mt19937 random(20261214);
    for (int round = 0; round < 3000; ++round) {
        const bool isFrench = round % 2 == 0;
        const std::vector<std::string>& vocabulary = isFrench ? french : german;
        // Two to five words of zero to three tokens each. Empty outputs are therefore frequent,
        // and pairs to contract turn up both inside a word and across words, in orders no real
        // sentence would have.
        std::vector<std::string> outputs(2 + random() % 4);
        for (std::string& o : outputs) {
            const int tokens = static_cast<int>(random() % 4);
            for (int k = 0; k < tokens; ++k) o += (k ? " " : "") + vocabulary[random() % vocabulary.size()];
        }
        TRuleText t(LangPolish, isFrench ? LangFrench : LangGerman);
        WithFixedOutputs(t.Words(), outputs);
        std::size_t length = 0;
        for (int i = 0; i < t.Words().WordCount(); ++i) {
            length += t.W(i).OutputText.size();
            if (t.W(i).OutputText == ",") t.W(i).Text = ",";
            if (random() % 2) t.Group(i, i, 0).Definiteness = 1;
        }
        if (isFrench) t.U().FrenchContractions();
        else t.U().GermanContractions();
        std::size_t after = 0;
        for (const std::string& o : Outputs(t.Words())) after += o.size();
        // Lengths are byte sums over all words, compared once after the whole rule has run. Equal
        // is allowed, since many random texts contain nothing to contract. A pass that never ended
        // would show as a hanging test, not as a failure here.
        ASSERT_LE(after, length) << round;
    }
}

TEST(FurtherTargetRules, ItalianArticlesAndElision) {
    struct TCase {
        std::vector<std::string> Outputs;
        std::vector<std::string> Expected;
    };
    // Preposition and article are joined first of all by meaning of the pair, "di" and "il" giving
    // "del", and the article alone is elided before a vowel, "lo amico" giving "l'amico" but "lo
    // zio" staying. The long row holds two pairs in one output, and both must be contracted.
    const TCase cases[] = {
        {{"di il libro"}, {"del libro"}},
        {{"Di il libro"}, {"Del libro"}},
        {{"di", "gli amici"}, {"degli", "amici"}},
        {{"su", "le"}, {"sulle", ""}},
        {{"con l'amico"}, {"coll'amico"}},
        {{"lo amico"}, {"l'amico"}},
        {{"vado in la casa di lo zio"}, {"vado nella casa dello zio"}},
        {{"lo zio"}, {"lo zio"}},
        {{"lo", "amico"}, {"l'", "amico"}},
    };
    for (const TCase& c : cases) {
        TRuleText t(LangPolish, LangItalian);
        WithFixedOutputs(t.Words(), c.Outputs);
        t.U().ItalianArticlesAndElision();
        EXPECT_EQ(Outputs(t.Words()), c.Expected) << c.Outputs[0];
    }
    TRuleText t(LangPolish, LangItalian);
    WithFixedOutputs(t.Words(), {"vedo", "lo", "amico"});
    t.U().ItalianArticlesAndElision();
    EXPECT_EQ(Sentence(t.Words()), "vedo l'amico");
}

TEST(FurtherTargetRules, ItalianEnclitics) {
    struct TCase {
        const char* Verb;
        const char* Pronoun;
        bool Infinitive;
        const char* Joined; // nullptr: not joined
    };
    // The joining is more than putting the words together. After "fa'" and "di'" the pronoun's
    // consonant is doubled, "fammi" and "dillo", but not for "gli": "fagli". Infinitives lose
    // their ending: "porre" gives "porlo" and "fare" gives "farlo". A verb output of two tokens or
    // an empty one is not joined.
    const TCase cases[] = {
        {"fa'", "mi", false, "fammi"}, {"fa'", "gli", false, "fagli"}, {"di'", "lo", false, "dillo"},
        {"porre", "lo", true, "porlo"}, {"fare", "lo", true, "farlo"},  {"guarda", "la", false, "guardala"},
        {"ha visto", "la", false, nullptr}, {"", "la", false, nullptr},
    };
    for (const TCase& c : cases) {
        TRuleText t(LangPolish, LangItalian);
        WithFixedOutputs(t.Words(), {c.Verb, c.Pronoun});
        t.W(0).PosCode = 1;
        t.W(1).PronounRole = 4;
        if (c.Infinitive) t.U().Infinitives.insert(&t.W(0));
        t.U().ItalianEnclitics();
        // The joined form is written into the verb's word and the pronoun's output is emptied; the
        // word itself stays in the list, so two entries are expected either way.
        const std::vector<std::string> expected =
            c.Joined ? std::vector<std::string>{c.Joined, ""} : std::vector<std::string>{c.Verb, c.Pronoun};
        EXPECT_EQ(Outputs(t.Words()), expected) << c.Verb;
    }
    // Only after the verb codes, only pronouns of role 4, only from Polish.
    for (auto [source, code, role] : {std::tuple{LangPolish, 60, 4}, {LangPolish, 1, 3}, {LangEnglish, 1, 4}}) {
        // Each triple departs in one value from the table row that joins "guarda" and "la" into
        // "guardala", so it is that one value which must stop the rule.
        TRuleText t(source, LangItalian);
        WithFixedOutputs(t.Words(), {"guarda", "la"});
        t.W(0).PosCode = code;
        t.W(1).PronounRole = static_cast<std::uint8_t>(role);
        t.U().ItalianEnclitics();
        EXPECT_EQ(Outputs(t.Words()), (std::vector<std::string>{"guarda", "la"})) << code << role;
    }
}

TEST(FurtherTargetRules, RussianAndHungarian) {
    {
        TRuleText t(LangPolish, LangRussian);
        WithFixedOutputs(t.Words(), {Ru("В"), "", Ru("вторник"), Ru("к"), Ru("мне"), Ru("в"), Ru("доме")});
        t.W(0).SentenceStart = 1;
        // This switched-off empty word stands between the preposition and "вторник". It must be
        // passed over, or the first preposition would find no cluster of consonants to react to.
        // The last pair, before "доме", shows a preposition that keeps its short form.
        t.W(1).OutputOn = 0;
        t.U().RussianVowelPrepositions();
        EXPECT_EQ(Outputs(t.Words()), (std::vector<std::string>{Ru("Во"), "", Ru("вторник"), Ru("ко"),
                                                                Ru("мне"), Ru("в"), Ru("доме")}));
    }
    struct TCase {
        const char* Lemma;
        std::string Article;
        std::string Next;
        std::string Expected;
    };
    // The rule works in both directions: "a" becomes "az" before a vowel, and "az" goes back to
    // "a" before "ház". The vowel may be accented or capital, as in "Élet", or stand behind a
    // blank, as in " őz". The lemma "my" is accepted like "the", while "this" leaves the word
    // alone even before "alma".
    const TCase cases[] = {
        {"the", "a", "alma", "az"},       {"the", "az", Hu("ház"), "a"},        {"my", "a", Hu(" őz"), "az"},
        {"the", "A", Hu("Élet"), "Az"},   {"the", "a", Hu("ház"), "a"},     {"this", "a", "alma", "a"},
    };
    for (const TCase& c : cases) {
        TRuleText t(LangEnglish, LangHungarian);
        WithFixedOutputs(t.Words(), {c.Article, c.Next});
        t.W(0).Lemma = c.Lemma;
        t.U().HungarianArticle();
        EXPECT_EQ(t.W(0).OutputText, c.Expected) << c.Lemma << ' ' << c.Next;
    }
}
