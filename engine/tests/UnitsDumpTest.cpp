// Measures converted in text, the analysis dump and the tags of ambiguous
// words.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/tests/EngineFixture.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untUnits.h"
#include "settings/untTransUstawienia.h"
#include "settings/untUnitConversions.h"

using namespace engine_test;

namespace {

// Miles to kilometres for the pair while it lives; the pairs set up before
// come back afterwards.
class TMilesToKilometres {
  public:
    TMilesToKilometres(TLanguageId source, TLanguageId target) {
        TLangugagePairUnitConversionCollection& all = Settings().UnitConversions();
        // The old pairs must be copied before SetPairs replaces them, or the destructor would have
        // nothing to restore.
        for (int i = 0; i < all.Count(); ++i) old_.push_back(all.GetItem(i)->Pair);
        const TDirectionId pair = LanguagesToDirection(source, target);
        // The pair has to be in the collection before ItemOfPair is asked for its item.
        all.SetPairs({pair});
        all.ItemOfPair(pair)->Conversions.SetItems({{UnitCodeOfText("mile", LangEnglish),
                                                     UnitCodeOfText("km", LangPolish), 2}});
    }
    ~TMilesToKilometres() { Settings().UnitConversions().SetPairs(old_); }

  private:
    std::vector<TDirectionId> old_;
};

// number, unit: the number written in digits as the token analysis leaves it.
TCustomWypSlowo& AddMeasure(TCustomWypSlowa& words, const char* number, double value, const char* unit) {
    // Adds two words, the number and then its unit, and returns the number. Callers keep that
    // reference while they add more words, so the list must not move its words as it grows.
    TCustomWypSlowo& n = AddOutputWord(words, number, {});
    n.FixedText = number;
    // Feature 25 is one the token analysis gives to a number made of digits alone, such as "250".
    n.SetFeature(25);
    n.SetNumberValue(value);
    AddOutputWord(words, unit, {});
    return n;
}

} // namespace

TEST(ConvertUnits, MilesBecomeKilometresInTheTargetsSigns) {
    TMilesToKilometres conversion(LangEnglish, LangPolish);
    TTestText t(LangEnglish, LangPolish);
    TCustomWypSlowa& words = t.Words();
    // Three measures make six words: the numbers stand at 0, 2 and 4 and the units at 1, 3 and 5.
    TCustomWypSlowo& far = AddMeasure(words, "1000", 1000, "miles");
    TCustomWypSlowo& none = AddMeasure(words, "0", 0, "miles");
    TCustomWypSlowo& ordinal = AddMeasure(words, "5", 5, "miles");
    // The dot turns the number into an ordinal, which must not be converted: its value stays 5 and
    // its unit unmarked.
    ordinal.FixedText = "5.";
    for (int i : {1, 3, 5}) AddParsedReading(words.GetWord(i), "mile _##1 mila *2", 0, 1);
    t.Utterance().ConvertUnits();

    // The expected value comes from the conversion function itself, while the text is checked
    // literally: 1000 becomes 1852, written the Polish way with a blank between thousands and a
    // decimal comma.
    const double km = ConvertUnit(UnitCodeOfText("mile", LangEnglish), UnitCodeOfText("km", LangPolish), 1000);
    EXPECT_DOUBLE_EQ(far.NumberValue, km);
    EXPECT_EQ(far.FixedText, "1 852,00");
    EXPECT_TRUE(words.GetWord(1).HasFeature(185));
    // The converted unit reaches the output only through new candidates, so meanings and
    // translations are built after ConvertUnits; they then give "kilometr" and not the "mila" of
    // the reading.
    words.GetWord(1).SelectMeanings();
    words.GetWord(1).BuildTranslations();
    EXPECT_EQ(words.GetWord(1).Candidates.Get(0).TargetText(), "kilometr");
    // Zero is left as written, without the decimals a converted number gets.
    EXPECT_EQ(none.FixedText, "0");
    EXPECT_EQ(none.NumberValue, 0);
    EXPECT_EQ(ordinal.NumberValue, 5);
    EXPECT_FALSE(words.GetWord(5).HasFeature(185));
}

TEST(ConvertUnits, AUnitTheTargetHasNoWordForStays) {
    // No Spanish unit words: the number would otherwise lose its unit.
    TMilesToKilometres conversion(LangPolish, LangSpanish);
    TTestText t(LangPolish, LangSpanish);
    TCustomWypSlowa& words = t.Words();
    TCustomWypSlowo& n = AddMeasure(words, "5", 5, "mil");
    t.Utterance().ConvertUnits();
    // Number and unit must change together or not at all: the number stays 5, and the unit is
    // still written out and carries no feature 185.
    EXPECT_EQ(n.FixedText, "5");
    EXPECT_TRUE(words.GetWord(1).OutputOn);
    EXPECT_FALSE(words.GetWord(1).HasFeature(185));
}

TEST(AnalysisDump, GroupsWordsAndClauses) {
    TTestText t(LangSpanish, LangPolish);
    TCustomWypSlowa& words = t.Words();
    for (const char* token : {"El", "perro", "come", "y", "duerme"}) {
        TCustomWypSlowo& w = AddTestWord(words, token);
        // The features are emptied so that feature 49, set below on "y", is the only one that can
        // shape the dump. It opens a new clause, which shows as the bar before "y".
        w.Features = TFeatureSet();
        w.PosCode = 1;
    }
    words.GetWord(3).SetFeature(49);
    // Without codes a word is printed bare; the second dump below, with the default options,
    // writes "[1]" after each.
    t.Utterance().AnalysisDump(TAnalysisDumpOptions{.PosCode = false});
    EXPECT_EQ(t.Utterance().DumpText, "  ||  El perro come   |  y duerme ");

    // The group starts at word 0 and SetLast(1) takes in "perro". Type 6 prints as "(S)" in braces
    // and type 37 as "(VB)" in angle brackets, while "y" and "duerme", in no group, stand outside
    // both.
    TCustomWypGrupa& subject = words.GetGroup(words.AddGroup(0, 0));
    subject.SetLast(1);
    subject.Type = 6;
    subject.Cases = "1";
    subject.TargetCases = "14";
    subject.Gender = 1;
    subject.Number = 1;
    TCustomWypGrupa& verb = words.GetGroup(words.AddGroup(2, 1));
    verb.Type = 37;
    verb.PersonNumber = 3;
    verb.VerbForm = 1;
    // Emptied so that the second comparison sees the second dump alone.
    t.Utterance().DumpText.clear();
    t.Utterance().AnalysisDump();
    EXPECT_EQ(t.Utterance().DumpText,
              "  ||  { (S)  (cas:1[14] rdz:1 lba:1 rdzdoc:-1 lbadoc:0) El [1] perro [1] } "
              "< (VB)  ( pn:3 vc:1 pndoc:0 vcdoc:0) come [1] >   |  y [1] duerme [1] ");
}

TEST(MarkAmbiguousWords, TagsWordsWithSeveralCodes) {
    // The switch is shared by the whole program, so its old state is kept and put back before the
    // checks, which then cannot leave it changed.
    const bool diagnostics = EngineDiagnostics();
    SetEngineDiagnostics(true);
    TTestText t(LangPolish, LangSpanish);
    TCustomWypSlowa& words = t.Words();
    TCustomWypSlowo& two = AddTestWord(words, "a");
    TCustomWypSlowo& one = AddTestWord(words, "b");
    TCustomWypSlowo& user = AddTestWord(words, "c");
    // Two different codes, 91 and 210, are joined by a plus in the tag. A single code gives no
    // tag, and neither do 91 and 5 when the second reading has dictionary type 2.
    AddTestReading(two, "a", 91);
    AddTestReading(two, "a", 210);
    AddTestReading(one, "b", 91);
    AddTestReading(user, "c", 91);
    AddTestReading(user, "c", 5).DictionaryType = 2;
    t.Utterance().MarkAmbiguousWords();
    SetEngineDiagnostics(diagnostics);
    EXPECT_EQ(two.DebugText, " [SYNK:91+210] ");
    EXPECT_EQ(one.DebugText, "");
    EXPECT_EQ(user.DebugText, "");
}
