// Token analysis: quotes and dots out of the word, numbers, addresses and
// Roman numerals, and words split at hyphens, slashes and apostrophes.
#include <gtest/gtest.h>

#include <set>

#include "SplitTest.h"

using namespace engine_test;

namespace {

// Gives each test one empty Spanish utterance, number 0, to which Add appends tokens. A test that
// tries several tokens clears the word list in between, since the checks look at words by index
// from 0.
class TokenTest : public ::testing::Test {
  protected:
    TokenTest() { text.AddUtterance(); }
    TCustomWypSlowa& Words() { return text.Get(0)->WordList(); }
    TPodZestawSlownikow& Dicts() { return *text.Dictionaries; }
    // The token as the splitter hands it over, with its offsets from 10.
    void Add(const std::string& token) {
        Words().AddWord(token, "", "", AnsiToWideLang(token, LangSpanish), TSentenceStart::No, 10,
                        10 + static_cast<int>(token.size()), TFeatureSet());
    }
    // Each word as before-text, "[text]" and after-text.
    std::string Rendered() { return RenderUtterances(text).front(); }
    // Keeps only the listed features, so others the analysis sets on the word do not disturb the
    // comparison.
    std::set<int> FeaturesOf(const TCustomWypSlowo& w, std::initializer_list<int> among) {
        std::set<int> out;
        for (int f : among)
            if (w.HasFeature(f)) out.insert(f);
        return out;
    }

    // The order of these members matters: the text is made last because it takes its dictionaries
    // and its utterance class from what the two before it set up, and it is destroyed first.
    TSampleDictionaries samples;
    TDictUtteranceClass utteranceClass{{LangSpanish, LangEnglish}};
    TWypowiedzenia text{nullptr, LangSpanish, LangPolish};
};

TEST_F(TokenTest, QuotesMoveOutOfTheWord) {
    Add(Es("„Casa”"));
    EXPECT_EQ(Rendered(), Es("„[Casa]”|"));
    // With its quotes the token covers 10 to 16; one character leaves at each end, so the word
    // covers 11 to 15. The end offset is one past the last character.
    EXPECT_EQ(Words().GetWord(0).StartPos, 11);
    EXPECT_EQ(Words().GetWord(0).EndPos, 15);
}

TEST_F(TokenTest, NumbersGetTheirFeaturesCodesAndFixedTexts) {
    // The expected codes come from the same default lookup for the language, so the table names a
    // word class and not a fixed number.
    const int noun = DefaultGrammarNumber(PosNoun, LangSpanish, false);
    const int numeral = DefaultGrammarNumber(PosNumeral, LangSpanish, false);
    const std::initializer_list<int> numberFeatures = {22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 34, 122};
    struct TCase {
        const char* token;
        std::set<int> features;
        int code;
        double value; // -1: as the number reading of the language gives it
    } cases[] = {
        {"1999", {22, 25, 30, 34, 122}, noun, 1999},
        {"250", {22, 25}, numeral, 250},
        {"12.", {22, 23, 24}, numeral, -1},
        {"3.14", {22, 31, 122}, noun, 3.14},
        {"12,50", {22}, numeral, -1},
        {"$30", {22, 27, 122}, noun, 30},
        {"10-", {22, 26}, noun, -1},
        {"5km", {22, 28}, numeral, -1},
        {"20%", {22, 29}, numeral, 20},
    };
    for (const TCase& c : cases) {
        text.Get(0)->WordList().Clear();
        Add(c.token);
        // A fatal check, because everything below reads word 0.
        ASSERT_EQ(Words().WordCount(), 1) << c.token;
        TCustomWypSlowo& w = Words().GetWord(0);
        EXPECT_EQ(FeaturesOf(w, numberFeatures), c.features) << c.token;
        EXPECT_EQ(w.PosCode, c.code) << c.token;
        // The fixed text keeps the token with its signs while the value drops them: "$30" stays
        // "$30" and reads as 30.
        EXPECT_EQ(w.FixedText, c.token);
        EXPECT_EQ(w.FixedDone, 1);
        if (c.value >= 0) {
            EXPECT_DOUBLE_EQ(w.NumberValue, c.value) << c.token;
        }
    }
}

TEST_F(TokenTest, AddressesRomanNumeralsAndUnknownWords) {
    for (const auto& [token, address] : std::vector<std::pair<std::string, bool>>{
             {"a@b.es", true}, {"@casa", false}, {"www.casa", true}, {"INFO.PDF", true}}) {
        Words().Clear();
        Add(token);
        EXPECT_EQ(Words().GetWord(0).HasFeature(83), address) << token;
        EXPECT_EQ(Words().GetWord(0).HasFeature(82), !address) << token;
    }
    Words().Clear();
    Add("XIV");
    TCustomWypSlowo& w = Words().GetWord(0);
    EXPECT_TRUE(w.HasFeature(22) && w.HasFeature(23));
    EXPECT_EQ(w.FixedText, "XIV");
    // The text is changed in place to call the Roman reading again. With true it refuses small
    // letters, with false it takes them, and "xiz" fails because z is no Roman digit.
    w.Text = "xiv";
    EXPECT_FALSE(w.AnalyseRoman(true));
    EXPECT_TRUE(w.AnalyseRoman(false));
    w.Text = "xiz";
    EXPECT_FALSE(w.AnalyseRoman(false));

    // The fixture reads Spanish, so English needs a text of its own. "DID" consists of Roman
    // digits only and must still stay a word.
    TWypowiedzenia english(nullptr, LangEnglish, LangPolish);
    english.AddUtterance();
    TCustomWypSlowa& words = english.Get(0)->WordList();
    words.AddWord("DID", "", "", u"DID", TSentenceStart::No, 0, 3, TFeatureSet());
    EXPECT_FALSE(words.GetWord(0).HasFeature(22));
    EXPECT_TRUE(words.GetWord(0).HasFeature(82));
}

TEST_F(TokenTest, HyphensSplitUnlessTheDictionariesKnowTheWord) {
    // A hyphen is first tried as nothing, then as a blank: "bien-estar" is found as "bienestar"
    // and "fin-de semana" as "fin de semana". "mal-estar" is found neither way and becomes three
    // words, the hyphen being one of them.
    AddEntryTo(Dicts().UserView, "bienestar");
    AddEntryTo(Dicts().UserView, "fin de semana");
    struct TCase {
        const char* token;
        const char* rendered;
    } cases[] = {
        {"bien-estar", "[bienestar]|"},
        {"fin-de semana", "[fin de semana]|"},
        {"mal-estar", "[mal][-][estar]|"},
        {"-casa", "[-][casa]|"},
        {"casa-", "[casa][-]|"},
        {"a-b-c", "[a][-][b][-][c]|"},
    };
    for (const TCase& c : cases) {
        Words().Clear();
        Add(c.token);
        EXPECT_EQ(Rendered(), c.rendered) << c.token;
    }
    // Every part of a split word is marked, the first and the last as such.
    Words().Clear();
    Add("a-b-c");
    std::vector<std::set<int>> marks;
    // "a-b-c" gives five words. All carry 144, hyphens included; 145 is on the first and 146 on
    // the last only.
    for (int i = 0; i < Words().WordCount(); ++i) marks.push_back(FeaturesOf(Words().GetWord(i), {144, 145, 146}));
    EXPECT_EQ(marks, (std::vector<std::set<int>>{{144, 145}, {144}, {144}, {144}, {144, 146}}));
}

TEST_F(TokenTest, SlashesAndApostrophes) {
    AddEntryTo(Dicts().UserView, "l'");
    // Unlike a hyphen, a slash or apostrophe does not become a word: it goes to the text around
    // the words, or stays in the word when the entry includes it, as "l'" does.
    struct TCase {
        const char* token;
        const char* rendered;
    } cases[] = {
        {"y/o", "[y]/[o]|"},
        {"/casa", "/[casa]|"},
        {"y/", "[y]/|"},
        // The elided word, found, gets a blank after it; the rest one before.
        {"l'homme", "[l']  [homme]|"},
        {"'casa", "'[casa]|"},
        {"casa'", "[casa]'|"},
    };
    for (const TCase& c : cases) {
        Words().Clear();
        Add(c.token);
        EXPECT_EQ(Rendered(), c.rendered) << c.token;
    }
    Words().Clear();
    Add("y/o");
    EXPECT_TRUE(Words().GetWord(0).HasFeature(144));
    EXPECT_TRUE(Words().GetWord(1).HasFeature(144));
}

// Dots at the end of a word go to the text after it, one at a time so that a
// word spelled with dots is still found, and a long run at once.
TEST_F(TokenTest, TrailingDotsLeaveTheWord) {
    // The entry includes its dot, so of the three dots in "etc..." two leave one by one until
    // "etc." is found, and the third stays in the word.
    AddEntryTo(Dicts().UserView, "etc.");
    Add("etc...");
    EXPECT_EQ(Rendered(), "[etc.]..|");
    Words().Clear();
    Add("casa" + std::string(40, '.'));
    EXPECT_EQ(Rendered(), "[casa]" + std::string(40, '.') + "|");
    // The end moves back over all forty dots: 10 plus the four letters of "casa".
    EXPECT_EQ(Words().GetWord(0).EndPos, 14);
}

// Splitting at every hyphen would give 2000 words. Beyond the bound the rest must stay unsplit but
// not be lost, so the words spelled out again have to equal the input.
TEST_F(TokenTest, AHugeTokenSplitsIntoABoundedNumberOfWords) {
    std::string hyphens;
    for (int i = 0; i < 1000; ++i) hyphens += "ab-";
    Add(hyphens);
    EXPECT_LE(Words().WordCount(), 130);
    EXPECT_EQ(SpelledOut(Words()), hyphens);
}

} // namespace
