// A word of an utterance: codes, features, derivations, texts, unknown words.
#include <gtest/gtest.h>

#include <cmath>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untTransSlowniki.h"
#include "engine/tests/EngineFixture.h"

using namespace engine_test;

// The numbers sit on the edges of the two ranges: feature 231 is taken while 232 and -1 leave the
// set as it was, and derivation 39 is taken while 40 leaves the mask at 0. An out-of-range number
// is dropped without an exception.
TEST(Word, FeatureAndDerivationNumbersAreBounded) {
    TTestText t;
    TCustomWypSlowo& w = AddTestWord(t.Words(), "casa");
    // Comparing with a copy keeps the check valid whatever features a new word starts with.
    const TFeatureSet before = w.Features;
    w.SetFeature(232);
    w.SetFeature(-1);
    EXPECT_EQ(w.Features, before);
    EXPECT_FALSE(w.HasFeature(232));
    w.SetFeature(231);
    EXPECT_TRUE(w.HasFeature(231));
    w.ClearFeature(231);
    EXPECT_FALSE(w.HasFeature(231));

    w.AddDerivation(40);
    EXPECT_EQ(w.Derivations, 0u);
    EXPECT_FALSE(w.HasDerivation(40));
    w.AddDerivation(39);
    EXPECT_TRUE(w.HasDerivation(39));
    w.RemoveDerivation(39);
    EXPECT_EQ(w.Derivations, 0u);

    TFeatureSet pair;
    pair.Add(10);
    pair.Add(20);
    w.AddFeatures(pair);
    EXPECT_TRUE(w.HasAllFeatures(pair));
    // With 10 gone only 20 is left of the pair, so "all" fails while "any" still holds.
    // RemoveFeatures then has to cope with 10 being absent already.
    w.ClearFeature(10);
    EXPECT_FALSE(w.HasAllFeatures(pair));
    EXPECT_TRUE(w.HasAnyFeature(pair));
    w.RemoveFeatures(pair);
    EXPECT_FALSE(w.HasAnyFeature(pair));
}

TEST(Word, UnknownWordsKeepOnlyTheirMarks) {
    TTestText t;
    TCustomWypSlowo& w = AddTestWord(t.Words(), "casa");
    // Feature 82 is not among these, yet it is expected below, so SetUnknown must add it by
    // itself. 83, 84, 216 and 217 must still be there afterwards, while 10, 49 and 100 must go.
    for (int f : {10, 49, 83, 84, 100, 216, 217}) w.SetFeature(f);
    AddTestReading(w, "casa", 1);
    w.Cases = "14";
    // The fields get values other than their reset ones first, as otherwise the checks after
    // SetUnknown would pass without any reset.
    w.SourceNumber = 2;
    w.AddDerivation(3);
    w.FormPrefix = "re";
    w.RoleA = 4;
    w.SetUnknown("Kasa");
    for (int f : {82, 83, 84, 216, 217}) EXPECT_TRUE(w.HasFeature(f)) << f;
    for (int f : {10, 49, 100}) EXPECT_FALSE(w.HasFeature(f)) << f;
    EXPECT_EQ(w.Readings.Count(), 0);
    EXPECT_EQ(w.Text, "Kasa");
    EXPECT_EQ(w.WrittenText, "Kasa");
    EXPECT_EQ(w.Lemma, "Kasa");
    EXPECT_EQ(w.Cases, "");
    EXPECT_EQ(w.SourceNumber, -1);
    EXPECT_EQ(w.Derivations, 0u);
    EXPECT_EQ(w.FormPrefix, "");
    EXPECT_EQ(w.RoleA, 0);
    EXPECT_EQ(w.Unknown, 1);
    EXPECT_EQ(w.WordClass, PosNoun);
}

TEST(Word, PosCodes) {
    struct TCase {
        const char* Name;
        const char* Text;
        int Code;
        std::vector<int> Features;
        int Class;
        int PosCode;
        int Unknown;
        int OutputOn;
    };
    // The number expected for an unknown noun and the class of code 86 are looked up, so the rows
    // follow the grammar tables instead of repeating them.
    const int noun = DefaultGrammarNumber(PosNoun, LangSpanish, false);
    const int verbClass = GrammarNumberToPos(86, LangSpanish);
    // Code -1 depends on the text: a sign keeps its class and stores -1, while a word becomes an
    // unknown noun with the noun's own number. Features 62 and 63 override the class that code 86
    // would give, and 62 wins when both are set.
    const TCase cases[] = {
        {"code 0 silences the word", "casa", 0, {}, PosPreposition, 0, 0, 0},
        {"no code on a sign keeps the class", "\xA7", -1, {}, PosPreposition, -1, 0, 1},
        {"no code on a word makes an unknown noun", "casa", -1, {}, PosNoun, noun, 1, 1},
        {"a positive code gives its class", "hablo", 86, {}, verbClass, 86, 0, 1},
        {"feature 62: a pronoun", "hablo", 86, {62}, PosPronoun, 86, 0, 1},
        {"feature 63: a determiner", "hablo", 86, {63}, PosDeterminer, 86, 0, 1},
        {"features 62 and 63: a pronoun", "hablo", 86, {62, 63}, PosPronoun, 86, 0, 1},
    };
    for (const TCase& c : cases) {
        TTestText t;
        TCustomWypSlowo& w = AddTestWord(t.Words(), "x");
        w.SetRawText(c.Text);
        // The word starts as an unknown preposition, so a row can tell a kept class from a new
        // one, and an expected Unknown of 0 proves that SetPosCode cleared the mark.
        w.WordClass = PosPreposition;
        w.Unknown = 1;
        w.Features = TFeatureSet();
        for (int f : c.Features) w.SetFeature(f);
        w.SetPosCode(c.Code);
        EXPECT_EQ(w.WordClass, c.Class) << c.Name;
        EXPECT_EQ(w.PosCode, c.PosCode) << c.Name;
        EXPECT_EQ(w.Unknown, c.Unknown) << c.Name;
        EXPECT_EQ(w.OutputOn, c.OutputOn) << c.Name;
    }
}

TEST(Word, SetPosCodeAndSelectBringsTheReadingForward) {
    TTestText t;
    TCustomWypSlowo& w = AddTestWord(t.Words(), "vino");
    AddTestReading(w, "vino", 1);
    AddTestReading(w, "venir", 88);
    // The reading with code 88 was added second. The call moves it to index 0 and the word takes
    // over its lemma, "venir".
    w.SetPosCodeAndSelect(88, true);
    EXPECT_EQ(w.PosCode, 88);
    EXPECT_EQ(w.Readings.Get(0).Lemma, "venir");
    EXPECT_EQ(w.Lemma, "venir");
}

TEST(Word, TextsAndTheirTests) {
    TTestText t;
    TCustomWypSlowo& w = AddTestWord(t.Words(), "casa");
    AddTestReading(w, "casa", 1);
    w.SetText("casa"); // the same text: no new analysis
    EXPECT_EQ(w.Readings.Count(), 1);
    // An empty text is refused and the old one stays.
    w.SetText("");
    EXPECT_EQ(w.Text, "casa");
    // The soft hyphen (\xAD) is dropped, so six bytes become the five of "casas". As the text
    // really changes, the readings go and the lemma becomes the new text.
    w.SetText("ca\xADsas");
    EXPECT_EQ(w.Text, "casas");
    EXPECT_EQ(w.Readings.Count(), 0);
    EXPECT_EQ(w.Lemma, "casas");
    // A part of its own text, as the splitter gives a number its final dot back.
    w.SetText(std::string_view(w.Text).substr(0, 4));
    EXPECT_EQ(w.Text, "casa");
    // This view starts at offset 1 of the very string being replaced, so SetText must not
    // overwrite the text before it has read its argument.
    w.SetText(std::string_view(w.Text).substr(1));
    EXPECT_EQ(w.Text, "asa");
    w.SetText("casas");

    EXPECT_TRUE(w.TextIs("casas", false, false));
    // List entries stand in angle brackets, and the second argument makes the comparison ignore
    // case.
    EXPECT_TRUE(w.TextInList("<CASAS><x>", true, false));
    EXPECT_FALSE(w.TextInList("<CASAS><x>", false, false));
    w.SetRawText("casas2");
    // With the third argument set, the final 2 of "casas2" does not count.
    EXPECT_TRUE(w.TextIs("casas", false, true));
    EXPECT_TRUE(w.StartsWithLetter());
    EXPECT_FALSE(w.IsCapitalised());
    // The answer comes from this flag and not from the letters, as the text is still the
    // lower-case "casas2".
    w.CapitalInitial = 1;
    EXPECT_TRUE(w.IsCapitalised());
    w.SetRawText("1a");
    EXPECT_FALSE(w.IsCapitalised());

    // The outer blanks of a part are dropped and one blank is put after it, so " la " and "de"
    // join to "la de "; an empty part adds nothing.
    w.AddBeforeText(" la ");
    w.AddBeforeText("");
    w.AddBeforeText("de");
    w.AddAfterText(" ya");
    EXPECT_EQ(w.BeforeText, "la de ");
    EXPECT_EQ(w.AfterText, " ya");

    w.SetNumberValue(2.5);
    EXPECT_EQ(w.NumberRounded, 3);
    w.SetNumberValue(-1.4);
    EXPECT_EQ(w.NumberRounded, -1);
    // Converting NaN or 1e30 to an integer is undefined in C++, so such values must give 0 before
    // any conversion.
    w.SetNumberValue(NAN);
    EXPECT_EQ(w.NumberRounded, 0);
    w.SetNumberValue(1e30);
    EXPECT_EQ(w.NumberRounded, 0);
}

TEST(Word, RussianTextsCompareWithoutStress) {
    TTestText t(LangRussian, LangPolish);
    // The internal form holds the stressed a of "mama" as á.
    TCustomWypSlowo& w = AddTestWord(t.Words(), "m\xE1ma");
    EXPECT_TRUE(w.TextIs("mama", false, false));
    EXPECT_TRUE(w.TextInList("<papa><m\xE1ma>", false, false));
}

TEST(Word, DebugTagsOnlyWithDiagnostics) {
    TTestText t;
    TCustomWypSlowo& w = AddTestWord(t.Words(), "casa");
    w.AddDebugTag("[A]");
    EXPECT_EQ(w.DebugText, "");
    SetEngineDiagnostics(true);
    w.AddDebugTag("[A]");
    w.AddDebugTag("[A]");
    w.AddDebugTag(" [B] ");
    EXPECT_EQ(w.DebugText, " [A] [B] ");
    // From here only tags named in the filter are added: [C] passes and [E] does not.
    SetEngineDebugTagFilter("[C][D]");
    w.AddDebugTag("[C]");
    w.AddDebugTag("[E]");
    EXPECT_EQ(w.DebugText, " [A] [B] [C] ");
    // Both settings belong to the engine and not to the word, so they would outlast this test if
    // they were not put back.
    SetEngineDebugTagFilter("");
    SetEngineDiagnostics(false);
}

TEST(Word, SearchOptionsOfADerivedForm) {
    TTestText t;
    TCustomWypSlowo& w = AddTestWord(t.Words(), "casita");
    AddTestReading(w, "casa", 1);
    // Default options carry no rule and must leave the word as it is.
    TZnajdzOpcje none;
    w.ApplySearchOptions(none);
    EXPECT_EQ(w.DerivedKind, 0);
    EXPECT_EQ(w.Text, "casita");

    TZnajdzOpcje o;
    o.RuleKinds = 2;
    o.SearchedWord = "casita";
    o.RuleInputWord = "casit";
    o.RuleBaseWord = "casa";
    o.RuleReadingValue = 3;
    o.RuleWordValue = 2;
    o.RuleAttributes.Add(30);
    o.RuleWordText1 = "pre";
    o.RuleWordText2 = "suf";
    w.ApplySearchOptions(o);
    EXPECT_EQ(w.DerivedKind, 2);
    EXPECT_EQ(w.DerivedText1, "casit");
    EXPECT_EQ(w.DerivedText2, "casa");
    // The reading value goes to the first reading, which is why the test adds one beforehand.
    EXPECT_EQ(w.Readings.Get(0).Gender, 3);
    EXPECT_EQ(w.Degree, 2);
    EXPECT_TRUE(w.HasFeature(30));
    EXPECT_EQ(w.FormPrefix, "pre");
    EXPECT_EQ(w.FormSuffix, "suf");
    EXPECT_EQ(w.ClassMaskWithDerivations(), 1u << PosNoun);
    // A set holds derivation n as bit n, so this is derivation 1, which adds the verb bit to the
    // class mask.
    w.ApplyDerivations(TDerivationSet{1} << 1);
    EXPECT_TRUE(w.HasDerivation(1));
    EXPECT_EQ(w.ClassMaskWithDerivations(), (1u << PosNoun) | (1u << PosVerb));
}

TEST(Word, AlternativesAndSubUtterances) {
    TTestText t;
    TCustomWypSlowa& words = t.Words();
    TCustomWypSlowo& a = AddTestWord(words, "a");
    TCustomWypSlowo& b = AddTestWord(words, "b");
    SetTestCandidates(a, {"x", "y"});
    EXPECT_TRUE(a.HasAlternatives());
    // Two candidates are not enough: a word that is not translatable offers no alternatives.
    a.Translatable = 0;
    EXPECT_FALSE(a.HasAlternatives());
    EXPECT_FALSE(t.Utterance().AnyAlternatives());

    TWypowiedzenia& subs = a.EnsureSubUtterances();
    EXPECT_EQ(&a.EnsureSubUtterances(), &subs);
    subs.AddUtterance();
    subs.AddUtterance();
    // The candidates sit one level down, in the second sub-utterance of a, so AnyAlternatives must
    // search nested utterances too, even below a word that is itself not translatable.
    SetTestCandidates(AddTestWord(subs.Get(1)->WordList(), "s"), {"1", "2"});
    EXPECT_TRUE(t.Utterance().AnyAlternatives());
    // The sub-utterances move: a keeps an empty list, and each moved utterance must name b's list
    // as its Owner, or it would still point into a's.
    b.TakeSubUtterances(a);
    EXPECT_EQ(a.SubUtterances->Count(), 0);
    ASSERT_EQ(b.SubUtterances->Count(), 2);
    EXPECT_EQ(b.SubUtterances->Get(1)->Owner, b.SubUtterances.get());
    EXPECT_TRUE(t.Utterance().AnyAlternatives());
}
