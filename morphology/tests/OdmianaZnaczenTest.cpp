/*
 * Checks how the meanings of a dictionary entry are rewritten to suit the form that was looked up,
 * and how homonym numbers are removed for display. The tests build an entry with AddMeaning,
 * describe the derivation with Derived, let the adapting function edit the entry in place, and
 * compare the text Show makes of it. Because of the editing in place, the table tests build a new
 * entry for each case.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/untLiteral.h"
#include "morphology/untOdmianaZnaczen.h"

namespace {

using TWords = std::vector<std::pair<std::string, std::string>>; // word, code

// Returns a reference into the entry. Tests keep it while they add further meanings, so the
// container must not move its elements when it grows. The first call creates the one subrecord
// that later calls share.
TTransSlownikZnaczenie& AddMeaning(TTransSlownikSlowo& entry, const TWords& words) {
    if (entry.SubRecords.Count() == 0) entry.SubRecords.Add("", "1", TMainLineGrammar{});
    TTransSlownikPodrekord* sub = entry.SubRecords.Get(0);
    TTransSlownikZnaczenie blank(nullptr);
    TTransSlownikZnaczenie& m = *sub->Meanings.Get(sub->Meanings.AddCopy(blank));
    for (const auto& [word, code] : words) m.InsertWord(m.WordCount(), word, code);
    return m;
}

// "word *code word ..." with the codes that are set.
std::string Show(const TTransSlownikZnaczenie& m) {
    std::string s;
    for (int i = 0; i < m.WordCount(); ++i) {
        if (i) s += ' ';
        // An empty word is shown as "_", so that its position and its code stay visible.
        s += m.Word(i).empty() ? "_" : m.Word(i);
        if (!m.WordCode(i).empty()) s += " " + m.WordCode(i);
    }
    return s;
}

TZnajdzOpcje Derived(std::initializer_list<int> derivations, std::string prefix = {}, std::string suffix = {}) {
    TZnajdzOpcje o;
    // Derivation numbers are bit positions: {6, 8} gives 64 + 256 = 320. The 1 has the flag type
    // so that the shift is done in that type and not in int.
    for (int d : derivations) o.RuleFlags |= TRuleFlags{1} << d;
    o.RuleMeaningText1 = std::move(prefix);
    o.RuleMeaningText2 = std::move(suffix);
    return o;
}

TEST(CleanOutputWordTest, HomonymNumbersGoForShowing) {
    // Whether a number goes depends on the word and the language together: "que3" loses it in
    // Spanish and keeps it in Polish, while "que31" keeps it even in Spanish. A bare "1" and a
    // word in the unknown language 200 stay as they are.
    struct {
        const char* Text;
        TLanguageId Lang;
        const char* Expected;
    } cases[] = {
        {"o1G", LangSpanish, "o"},          {"jaki4S", LangItalian, "jaki"},   {"jaki0S", LangPolish, "jaki"},
        {"tensam", LangEnglish, "ten sam"}, {"que3", LangSpanish, "que"},      {"que3", LangPolish, "que3"},
        {"que31", LangSpanish, "que31"},    {"wind1 down", LangEnglish, "wind down"},
        {"do1 away with", LangEnglish, "do away with"},                        {"nie1", LangItalian, "nie1"},
        {"nie1", LangPolish, "nie"},        {"by11", LangPolish, "by"},        {"w1", LangPolish, "w"},
        {"z", LangPolish, "z"},             {"", LangPolish, ""},              {"a1", LangHungarian, "a1"},
        {"a1", 200, "a1"},                  {"sie501", LangGerman, "sie"},     {"RELAT", LangEnglish, "RELAT"},
        {"1", LangPolish, "1"},
    };
    for (const auto& c : cases) EXPECT_EQ(CleanOutputWord(c.Text, c.Lang), c.Expected) << c.Text;
    EXPECT_EQ(CleanOutputWord(Lit("być2", LangPolish), LangPolish), Lit("być", LangPolish));
    EXPECT_EQ(CleanOutputWord(Lit("qué2", LangSpanish), LangSpanish), Lit("qué", LangSpanish));
    EXPECT_EQ(CleanOutputWord(Lit("à11", LangFrench), LangFrench), Lit("à", LangFrench));
    EXPECT_EQ(CleanOutputWord(Lit("über2", LangGerman), LangGerman), Lit("über", LangGerman));
    EXPECT_EQ(CleanOutputWord(Lit("byt' možet2", LangPolish), LangRussian), Lit("byt' možet", LangPolish));
}

TEST(AdaptMeaningsTest, NothingToAdaptLeavesTheEntry) {
    TTransSlownikSlowo entry;
    TTransSlownikZnaczenie& m = AddMeaning(entry, {{"to", ""}, {"read", "*8"}});
    AdaptMeaningsToForm(LangPolish, LangEnglish, entry, Derived({}));
    EXPECT_EQ(Show(m), "to read *8");
    // Derivations that touch no meaning of the language change nothing either.
    AdaptMeaningsToForm(LangPolish, LangEnglish, entry, Derived({1, 2, 18}));
    EXPECT_EQ(Show(m), "to read *8");
}

TEST(AdaptMeaningsTest, EnglishVerbDerivations) {
    // Derivation 6 puts words in front and keeps the verb with its code, whereas 8 drops "to" and
    // gives the verb the code *1. With 24 and 6 together nothing is put in front, so 24 takes
    // precedence.
    struct {
        std::initializer_list<int> Derivations;
        const char* Expected;
    } cases[] = {
        {{6}, "able *4 to *51 read *8"},
        {{8}, "read *1"},
        {{24, 6}, "read *1"},
        {{23}, "little to read *8"},
        {{7}, "read *8"},
    };
    for (const auto& c : cases) {
        TTransSlownikSlowo entry;
        TTransSlownikZnaczenie& m = AddMeaning(entry, {{"to", ""}, {"read", "*8"}});
        AdaptMeaningsToForm(LangPolish, LangEnglish, entry, Derived(c.Derivations));
        EXPECT_EQ(Show(m), c.Expected);
    }
}

TEST(AdaptMeaningsTest, PolishVerbDerivationsInsertTheirWords) {
    // Inserted words bring their codes along, while the verb after them loses its own, since it
    // already stands in its final form. Given 8 and 6 together, 8 wins and no words are inserted.
    struct {
        std::initializer_list<int> Derivations;
        const char* Expected;
    } cases[] = {
        // Until the verb module lands a verb form falls back to its lemma.
        {{6}, "możliwy *5 do *75 czytać"},
        {{8}, "czytać *3"},
        {{8, 6}, "czytać *3"},
        {{24}, "czytać *05"},
        {{19}, "mający *588 cechę czytać"},
        {{10}, "o *75 charakterze czytać"},
    };
    for (const auto& c : cases) {
        TTransSlownikSlowo entry;
        TTransSlownikZnaczenie& m = AddMeaning(entry, {{Lit("czytać", LangPolish), "*8"}});
        AdaptMeaningsToForm(LangSpanish, LangPolish, entry, Derived(c.Derivations));
        EXPECT_EQ(Show(m), Lit(c.Expected, LangPolish));
    }
    TTransSlownikSlowo entry;
    TTransSlownikZnaczenie& m = AddMeaning(entry, {{"gern", "*69"}, {"lesen", "*4"}});
    AdaptMeaningsToForm(LangPolish, LangGerman, entry, Derived({8}));
    EXPECT_EQ(Show(m), "gern *69 lesen *3");
}

TEST(AdaptMeaningsTest, QualityNoun) {
    // Both the code and the word decide: "nowy" changes under *5 but not under *1, and "kot"
    // yields no quality noun even under *5. An adjective with an adverb before it becomes "bycie"
    // plus the instrumental "dobrym". A leading empty word is passed over.
    struct {
        TWords Words;
        const char* Expected;
    } cases[] = {
        {{{"nowy", "*5"}}, "nowość *2"},
        {{{"nowy", "*1"}}, "nowy *1"},
        {{{"kot", "*5"}}, "kot *5"},
        {{{"bardzo", "*6"}, {"dobry", "*5"}}, "bycie *3 bardzo dobrym"},
        {{{"", ""}, {Lit("miły", LangPolish), "*5"}}, "_ miłość *2"},
    };
    for (const auto& c : cases) {
        TTransSlownikSlowo entry;
        TTransSlownikZnaczenie& m = AddMeaning(entry, c.Words);
        AdaptMeaningsToForm(LangSpanish, LangPolish, entry, Derived({18}));
        EXPECT_EQ(Show(m), Lit(c.Expected, LangPolish));
    }
}

TEST(AdaptMeaningsTest, AffixTextsGoAroundTheWordsWithText) {
    // A blank at the joint decides between a new word and a longer one: "nie " gives "nie dom",
    // "pod" gives "poddom". "$2 " adds no text but puts the words that decline into case 2, so
    // "dom stary i" becomes "domu starego i"; "$x " has no effect.
    struct {
        const char* Prefix;
        const char* Suffix;
        TWords Words;
        const char* Expected;
    } cases[] = {
        {"nie ", "", {{"dom", "*1"}}, "nie dom *1"},
        {"pod", "", {{"", ""}, {"dom", "*1"}}, "_ poddom *1"},
        {"bardzo *6 ", "", {{"dom", "*1"}}, "bardzo *6 dom *1"},
        {"$2 ", "", {{"dom", "*11"}, {"stary", "*5"}, {"i", "*76"}}, "domu starego i *76"},
        {"$x ", "", {{"dom", "*1"}}, "dom *1"},
        {"", "ek", {{"dom", "*1"}, {"", ""}}, "domek *1 _"},
        {"", " bardzo *6", {{"dom", "*1"}, {"", ""}}, "dom *1 bardzo *6 _"},
        {"a  b ", "  c", {{"dom", "*1"}}, "a b dom *1 c"},
    };
    for (const auto& c : cases) {
        TTransSlownikSlowo entry;
        TTransSlownikZnaczenie& m = AddMeaning(entry, c.Words);
        TTransSlownikZnaczenie& empty = AddMeaning(entry, {{"", "*1"}});
        AdaptMeaningsToForm(LangSpanish, LangPolish, entry, Derived({}, c.Prefix, c.Suffix));
        EXPECT_EQ(Show(m), c.Expected) << c.Prefix << "|" << c.Suffix;
        EXPECT_EQ(Show(empty), "_ *1");
    }
}

TEST(InsertSpanishDeTest, MarkedMeaningsGetDe) {
    TTransSlownikSlowo entry;
    TTransSlownikZnaczenie& marked = AddMeaning(entry, {{"", "*1"}, {"madera", "*2"}});
    marked.Attributes.Add(223);
    TTransSlownikZnaczenie& plain = AddMeaning(entry, {{"casa", "*2"}});
    TTransSlownikZnaczenie& markedEmpty = AddMeaning(entry, {{"", "*2"}});
    markedEmpty.Attributes.Add(223);
    // The direction counts: with Polish as the target the entry has to stay untouched, so this
    // call must precede the swapped one. There "de" goes before the first word with text and the
    // codes of the marked meaning are cleared, even where no word has text.
    InsertSpanishDe(LangSpanish, LangPolish, entry);
    EXPECT_EQ(Show(marked), "_ *1 madera *2");
    InsertSpanishDe(LangPolish, LangSpanish, entry);
    EXPECT_EQ(Show(marked), "_ de madera");
    EXPECT_EQ(Show(plain), "casa *2");
    EXPECT_EQ(Show(markedEmpty), "_");
}

} // namespace
