#include <string>
#include <vector>

#include "analysis/polish/tests/PlFixture.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

namespace {

// Words with one candidate each (target words with codes); the words of
// group form one nominal group.
void AddWords(TPlText& t, std::initializer_list<std::pair<const char*, const char*>> words) {
    for (const auto& [token, candidate] : words) {
        TCustomWypSlowo& w = engine_test::AddTestWord(t.Words(), Pl(token));
        // Target words as the dictionaries hold them: 8-bit, no conversion.
        engine_test::SetCodedCandidates(w, {{candidate}});
    }
}

} // namespace

TEST(PolishWordOrder, ItalianModifiers) {
    struct TCase {
        std::pair<const char*, const char*> First, Second;
        std::string Texts;
    };
    const std::vector<TCase> cases = {
        // Three syllables before two: behind the noun; two syllables stay.
        {{"ciekawy", "interessante *4"}, {"dom", "casa *1"}, "dom|ciekawy"},
        {{"duży", "grande *4"}, {"dom", "casa *1"}, "duży|dom"},
        // A form of several words moves, even before a long noun, unless it
        // begins "più ", which takes the syllable test.
        {{"ciekawy", "molto bello *4"}, {"dom", "casetta *1"}, "dom|ciekawy"},
        {{"ciekawy", "pi\xFA bello *4"}, {"dom", "casetta *1"}, "ciekawy|dom"}, // "più", internal form
        // "questo" after the noun comes in front of it.
        {{"dom", "casa *1"}, {"ten", "questo *4"}, "ten|dom"},
    };
    TSettingGuard<TRelaxed<bool>, bool> option(Settings().PlZmieniajSzykPlIt, true);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Texts);
        TPlText t(nullptr, LangPolish, LangItalian);
        AddWords(t, {c.First, c.Second});
        t.Words().GetGroup(t.Words().AddGroup(0, 0)).SetLast(1);
        const int head = Pl(c.First.first) == Pl("dom") ? 0 : 1;
        t.W(head).SetFeature(pl::FGroupHead);
        t.W(head).PosCode = 181;
        t.U().ReorderForItalian();
        EXPECT_EQ(t.Texts(), Pl(c.Texts));
        // Moved once, never again.
        t.U().ReorderForItalian();
        EXPECT_EQ(t.Texts(), Pl(c.Texts));
    }
}

TEST(PolishWordOrder, GermanObjectPronouns) {
    struct TCase {
        std::vector<std::pair<const char*, const char*>> Words;
        std::string After; // after the last word
        bool VerbFirst;    // feature 89 on the verb
        std::string Texts;
    };
    const std::vector<TCase> cases = {
        {{{"Jan", "Jan *1"}, {"go", "ihn *60"}, {"czyta", "lesen *81"}}, ".", false, "Jan|czyta|go"},
        // The first word of a statement moves only when the verb has feature 89.
        {{{"go", "ihn *60"}, {"czyta", "lesen *81"}}, ".", false, "go|czyta"},
        {{{"go", "ihn *60"}, {"czyta", "lesen *81"}}, ".", true, "czyta|go"},
        {{{"go", "ihn *60"}, {"czyta", "lesen *81"}}, "?", false, "czyta|go"},
    };
    TSettingGuard<TRelaxed<bool>, bool> option(Settings().PlZmieniajSzykPlDe, true);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Texts + c.After);
        TPlText t(nullptr, LangPolish, LangGerman);
        for (const auto& word : c.Words) AddWords(t, {word});
        t.Words().GetPrzedPo(t.Words().WordCount() - 1).After = c.After;
        const int verb = t.Words().WordCount() - 1;
        t.W(verb).PosCode = 4;
        if (c.VerbFirst) t.W(verb).SetFeature(pl::FVerbFirst);
        t.U().ReorderForGerman();
        EXPECT_EQ(t.Texts(), Pl(c.Texts));
    }
    // The option off changes nothing.
    TSettingGuard<TRelaxed<bool>, bool> off(Settings().PlZmieniajSzykPlDe, false);
    TPlText t(nullptr, LangPolish, LangGerman);
    AddWords(t, {{"Jan", "Jan *1"}, {"go", "ihn *60"}, {"czyta", "lesen *81"}});
    t.W(2).PosCode = 4;
    t.U().ReorderForGerman();
    EXPECT_EQ(t.Texts(), "Jan|go|czyta");
}
