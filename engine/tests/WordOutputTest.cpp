// The output of words and the generation of their target forms, on
// utterances built word by word.
#include <gtest/gtest.h>

#include <string>

#include "engine/tests/EngineFixture.h"
#include "foundation/untLiteral.h"
#include "settings/untTransUstawienia.h"

using namespace engine_test;

namespace {

// Es and Pl pass a UTF-8 literal through Lit for their language. A text with accented letters has
// to take the same way on both sides of a comparison, as "mío" does below when it goes in and when
// it is expected.
std::string Es(const char* utf8) { return Lit(utf8, LangSpanish); }
std::string Pl(const char* utf8) { return Lit(utf8, LangPolish); }

using TModeGuard = TSettingGuard<TRelaxed<TTranslationModeId>, TTranslationModeId>;

} // namespace

TEST(WordOutput, AlternativesInBracesOutsideTheInteractiveModes) {
    TTestText t(LangPolish, LangSpanish);
    // The third reading repeats the first, so the braces list "hogar" alone. Capitals apply to the
    // alternatives in the braces as well as to the chosen reading.
    TCustomWypSlowo& w = AddOutputWord(t.Words(), "dom", {{"casa"}, {"hogar"}, {"casa"}});
    {
        TModeGuard mode(Settings().TrybPracy, 0);
        EXPECT_EQ(w.ChosenOutput(), "casa {hogar}");
        w.AllUpper = 1;
        EXPECT_EQ(w.ChosenOutput(), "CASA {HOGAR}");
        w.AllUpper = 0;
    }
    // In mode 3 the chosen reading stands alone, and the other one is reached only by asking for
    // it by index.
    TModeGuard mode(Settings().TrybPracy, 3);
    EXPECT_EQ(w.CandidateOutput(1), "hogar");
    EXPECT_EQ(w.ChosenOutput(), "casa");
}

// A reading that is only the last word of one already written adds nothing;
// a different word, or the same letters inside another word, stays offered.
TEST(WordOutput, AnAlternativeThatRepeatsTheLastWordIsLeftOut) {
    TTestText t(LangPolish, LangSpanish);
    TModeGuard mode(Settings().TrybPracy, 0);
    // Of the four later readings only "correo" goes, being the whole last word of "por correo".
    // "eo" merely ends in the same letters, and "por" repeats the first word, not the last.
    TCustomWypSlowo& w = AddOutputWord(t.Words(), "poczta",
                                       {{"por correo"}, {"correo"}, {"buzón"}, {"eo"}, {"por"}});
    EXPECT_EQ(w.ChosenOutput(), "por correo {buzón, eo, por}");
}

TEST(WordOutput, GeneratingAnAlternativeKeepsOrderAndChoice) {
    TTestText t(LangPolish, LangSpanish);
    TCustomWypSlowo& w = AddOutputWord(t.Words(), "dom", {{"casa"}, {"hogar"}, {"vivienda"}});
    // The address is kept to show that generating candidate 2 leaves the first object in its
    // place. A caller may ask for an alternative without changing which reading is chosen.
    const TTlumaczenie* first = &w.Candidates.Get(0);
    EXPECT_EQ(t.Words().GenerateForm(0, 2, -1), "vivienda");
    EXPECT_EQ(&w.Candidates.Get(0), first);
    EXPECT_EQ(w.Candidates.Get(1).TargetText(), "hogar");
    EXPECT_EQ(w.Candidates.Get(2).TargetText(), "vivienda");
    EXPECT_EQ(w.ChosenIndex, 0);
    // Out of range the word's own text; without output nothing at all.
    EXPECT_EQ(t.Words().GenerateForm(0, 7, -1), "dom");
    w.OutputOn = 0;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t.Words().GenerateForm(0, i, -1), "") << i;
}

TEST(WordOutput, AffixesGroupTextsArticleAndReference) {
    TTestText t(LangPolish, LangSpanish);
    TModeGuard mode(Settings().TrybPracy, 0);
    TCustomWypSlowa& words = t.Words();
    TCustomWypSlowo& a = AddOutputWord(words, "x", {{"casa *2"}});
    TCustomWypSlowo& b = AddOutputWord(words, "y", {{"agua *2"}});
    TCustomWypSlowo& hidden = AddOutputWord(words, "z", {{"nada"}});
    // A prefix ending in a hyphen is joined directly to the word, while "muy" and the suffix are
    // set off by a blank. The code " *2" of the reading must not appear in the output.
    a.Prefix = "anti-";
    a.Suffix = "grande";
    EXPECT_EQ(a.ChosenOutput(), "anti-casa grande");
    a.Prefix = "muy";
    EXPECT_EQ(a.ChosenOutput(), "muy casa grande");

    // A definite group of one word gives its article, fitted to the word.
    const int g = words.AddGroup(1, 0);
    words.GetGroup(g).Definiteness = 1;
    // Gender 2 with number 1 would give "la", but "agua" begins with a stressed a and takes "el".
    // The lead text comes before the article, and RefWord 0 adds the whole output of the first
    // word in brackets, with the prefix it has by now.
    words.GetGroup(g).ArticleGender = 2;
    words.GetGroup(g).ArticleNumber = 1;
    b.LeadText = "todo";
    b.RefWord = 0;
    EXPECT_EQ(b.ChosenOutput(), Es("todo el agua (muy casa grande)"));

    // A word without output hands its group's texts to its own texts, once.
    const int h = words.AddGroup(2, 0);
    // Each text keeps a blank towards the word: "[" and "(" become "[ ( " in front, and ")"
    // becomes " )" behind. The word itself still returns an empty output.
    words.GetGroup(h).BeforeTexts = {"[", "("};
    words.GetGroup(h).AfterTexts = {")"};
    hidden.OutputOn = 0;
    EXPECT_EQ(hidden.ChosenOutput(), "");
    EXPECT_EQ(hidden.BeforeText, "[ ( ");
    EXPECT_EQ(hidden.AfterText, " )");
}

TEST(WordOutput, PolishLettersMarkPolishTextByTarget) {
    struct TCase {
        const char* Fixed;
        TLanguageId Target;
        bool Polish;
    };
    // The same word can be decided differently for another target: "żona" counts as Polish for
    // English and French but not for Spanish, where only the row with "ł" does.
    const TCase cases[] = {
        {"łania", LangSpanish, true},
        {"żona", LangSpanish, false},
        {"koń", LangSpanish, false},
        {"żona", LangEnglish, true},
        {"żona", LangFrench, true},
        {"koń", LangFrench, false},
    };
    for (const TCase& c : cases) {
        TTestText t(LangPolish, c.Target);
        TCustomWypSlowo& w = AddOutputWord(t.Words(), "x", {});
        w.Candidates.Get(w.Candidates.Add()).FixedText = Pl(c.Fixed);
        w.ChosenIndex = 0;
        // CacheOutput fills both OutputText and OutputLang, so neither may be read before it has
        // run.
        w.CacheOutput();
        EXPECT_EQ(w.OutputText, Pl(c.Fixed));
        EXPECT_EQ(w.OutputLang, c.Polish ? LangPolish : c.Target) << c.Fixed << " " << int(c.Target);
    }
}

TEST(WordOutput, FullTextTakesTheCachedOutput) {
    // What the target rules write is what the worker writes out; the
    // candidate's text is still generated anew.
    TTestText t(LangPolish, LangSpanish);
    TCustomWypSlowo& w = AddOutputWord(t.Words(), "x", {{"de"}}, ", ");
    w.BeforeText = "<";
    w.CacheOutput();
    // The change has to come after CacheOutput, which would overwrite it. FullText then gives
    // "del", while CandidateFullText generates "de" again; both add the same texts before and
    // after.
    w.OutputText = "del";
    EXPECT_EQ(w.FullText(), "<del, ");
    EXPECT_EQ(w.CandidateFullText(0), "<de, ");
}

TEST(TargetForm, PolishNumeralGovernsCaseAndNumber) {
    // cinco perros ... W: the numeral class of the subject's numeral governs
    // a word with feature 128; without it the numeral of its case source.
    struct TCase {
        int NumeralClass;
        int OwnCase;
        int Case;
        int Number;
    };
    // Class 1 turns cases 1 and 4 into 2 but leaves 3 as it is; class 2 changes 3 as well. Class 3
    // also brings the number down from 2 to 1, and class 0 changes nothing.
    const TCase cases[] = {
        {1, 1, 2, 2}, {1, 4, 2, 2}, {1, 3, 3, 2}, {2, 3, 2, 2}, {3, 1, 2, 1}, {0, 3, 3, 2},
    };
    for (const TCase& c : cases) {
        TTestText t(LangSpanish, LangPolish);
        TCustomWypSlowa& words = t.Words();
        TCustomWypSlowo& numeral = AddOutputWord(words, "cinco", {{Pl("pięć *100")}});
        AddOutputWord(words, "perros", {{"pies *1"}});
        TCustomWypSlowo& w = AddOutputWord(words, "gatos", {{"kot *1"}});
        numeral.NumeralClass = c.NumeralClass;
        // The subject group covers words 0 and 1 only. Word 2 stands outside it, so feature 128 is
        // what ties it to the numeral.
        const int subject = words.AddGroup(0, 0);
        words.GetGroup(subject).SetLast(1);
        words.GetGroup(subject).Type = 6;
        w.SetFeature(128);
        w.TargetCase = c.OwnCase;
        w.TargetNumber = 2;
        words.GenerateForm(2, 0, -1);
        EXPECT_EQ(w.Generated.Case, c.Case) << c.NumeralClass << " " << c.OwnCase;
        EXPECT_EQ(w.Generated.Number, c.Number) << c.NumeralClass << " " << c.OwnCase;
    }

    // Without feature 128 the numeral of the case source's group counts.
    TTestText t(LangSpanish, LangPolish);
    TCustomWypSlowa& words = t.Words();
    TCustomWypSlowo& numeral = AddOutputWord(words, "cinco", {{Pl("pięć *100")}});
    TCustomWypSlowo& w = AddOutputWord(words, "gatos", {{"kot *1"}});
    numeral.NumeralClass = 2;
    // Here the word shares the numeral's group. Its own case 4 gives way to case 2, seen both in
    // the form "kotów" and in Generated.
    const int group = words.AddGroup(0, 0);
    words.GetGroup(group).SetLast(1);
    w.TargetCase = 4;
    w.TargetNumber = 2;
    EXPECT_EQ(words.GenerateForm(1, 0, -1), Pl("kotów"));
    EXPECT_EQ(w.Generated.Case, 2);
}

TEST(TargetForm, PolishPoliteImperativeAndStressedDative) {
    TSettingGuard polite(Settings().PlImperativProszeXxPl, true);
    TTestText t(LangSpanish, LangPolish);
    TCustomWypSlowa& words = t.Words();
    TCustomWypSlowo& me = AddOutputWord(words, "me", {{"ja *51"}});
    TCustomWypSlowo& come = AddOutputWord(words, "vengan", {{Pl("przyjść *8")}});
    TCustomWypSlowo& me2 = AddOutputWord(words, "me", {{"ja *51"}});
    // Both pronouns have the same reading and the same case, so the form depends on the place:
    // "mnie" at the start of the sentence, "mi" after other words.
    me.TargetCase = 3;
    me2.TargetCase = 3;
    EXPECT_EQ(words.GenerateForm(0, 0, -1), "mnie");
    EXPECT_EQ(words.GenerateForm(2, 0, -1), "mi");

    // Tense 55, or tense 5 with person 5, gives "proszę" and the infinitive while the setting is
    // on. Feature 209 drops only "proszę" and leaves the infinitive; with the setting off the true
    // imperative appears.
    come.TargetTense = 55;
    EXPECT_EQ(words.GenerateForm(1, 0, -1), Pl("proszę przyjść"));
    come.TargetTense = 5;
    come.TargetPerson = 5;
    EXPECT_EQ(words.GenerateForm(1, 0, -1), Pl("proszę przyjść"));
    come.SetFeature(209);
    EXPECT_EQ(words.GenerateForm(1, 0, -1), Pl("przyjść"));
    // Guards are undone in reverse order, so this one first brings back true and the outer one
    // then the value from before the test.
    TSettingGuard plain(Settings().PlImperativProszeXxPl, false);
    come.ClearFeature(209);
    EXPECT_EQ(words.GenerateForm(1, 0, -1), Pl("przyjdźcie"));
}

TEST(TargetForm, SpanishArticleOfPossessiveAndAmericanUsage) {
    TTestText t(LangPolish, LangSpanish);
    TCustomWypSlowa& words = t.Words();
    TCustomWypSlowo& mine = AddOutputWord(words, "moje", {{"el", Es("mío *4")}});
    // The reading has an article in front, and both parts have to agree: gender 2 and number 2
    // give "las mías", gender 1 and number 1 "el mío".
    mine.TargetGender = 2;
    mine.TargetNumber = 2;
    EXPECT_EQ(words.GenerateForm(0, 0, -1), Es("las mías"));
    mine.TargetGender = 1;
    mine.TargetNumber = 1;
    EXPECT_EQ(words.GenerateForm(0, 0, -1), Es("el mío"));

    TCustomWypSlowo& you = AddOutputWord(words, "wy", {{"vosotros"}});
    TCustomWypSlowo& speak = AddOutputWord(words, "mówicie", {{"hablar *6"}});
    speak.TargetPerson = 5;
    speak.TargetTense = 1;
    {
        // With this setting "vosotros" is replaced by "ustedes", and a verb of person 5 takes the
        // matching form, "hablan" or, in tense 10, "hablen".
        TSettingGuard american(Settings().EsTekstWyjsciowy, 1);
        you.Lemma = "wy";
        EXPECT_EQ(words.GenerateForm(1, 0, -1), "ustedes");
        EXPECT_EQ(words.GenerateForm(2, 0, -1), "hablan");
        speak.TargetTense = 10;
        EXPECT_EQ(words.GenerateForm(2, 0, -1), "hablen");
    }
    // The block left tense 10 behind, so it is set back. TargetPerson is still 5, and "habláis"
    // shows that the replacement was not written into the word.
    speak.TargetTense = 1;
    EXPECT_EQ(words.GenerateForm(2, 0, -1), Es("habláis"));
}

TEST(TargetForm, FollowGroupChainStopsOnACircle) {
    // The group of word 2 links back (18) to the group of word 0, whose chain
    // (16 -> 17) continues at word 4; that group links back two groups (26)
    // to word 2 again, whose link 18 would start the round anew.
    TTestText t(LangSpanish, LangPolish);
    TCustomWypSlowa& words = t.Words();
    for (const char* token : {"a", "b", "c", "d", "e"}) AddOutputWord(words, token, {{"x *1"}});
    words.GetGroup(words.AddGroup(0, 0)).AddFeature(16);
    words.GetGroup(words.AddGroup(2, 0)).AddFeature(18);
    // This group has no links, but it is needed for the count: the group of word 4 has index 3,
    // and two groups back from there is index 1, the group of word 2.
    words.AddGroup(3, 0);
    TCustomWypGrupa& last = words.GetGroup(words.AddGroup(4, 0));
    last.AddFeature(17);
    last.AddFeature(26);
    // The way is 2, 0, 4 and back to 2, where it has to end. A search that followed link 18 once
    // more would not return, so it already matters that these calls come back at all.
    EXPECT_EQ(words.FollowGroupChain(2, 0, 18, 1, true), 2);
    EXPECT_EQ(words.FindAgreementSources(2, 1).Gender, 2);
    EXPECT_EQ(words.GenerateForm(2, 0, -1), "x");
}
