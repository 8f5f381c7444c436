#include <string>
#include <vector>

#include "analysis/polish/tests/PlFixture.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

TEST(PolishLexicalRules, ContractedPrepositions) {
    struct TCase {
        std::string Token;
        TLanguageId Source;
        std::string Texts;
        std::string Spelled;
        std::string Written;
    };
    // A preposition found in lower case takes the entry's spelling; the text
    // as written keeps its capital.
    const std::vector<TCase> cases = {
        {"Weń", LangPolish, "w|niego", "w niego. ", "W"},
        {"WEŃ", LangPolish, "w|NIEGO", "w NIEGO. ", "W"},
        {"nań", LangPolish, "na|niego", "na niego. ", "nań"},
        // The whole text must be a contracted form.
        {"weńka", LangPolish, "weńka", "weńka. ", "weńka"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Token);
        TPlText t(nullptr, c.Source);
        engine_test::AddTestWord(t.Words(), Pl(c.Token), "", ". ");
        t.U().SplitContractedPrepositions();
        EXPECT_EQ(t.Texts(), Pl(c.Texts));
        EXPECT_EQ(engine_test::SpelledOut(t.Words()), Pl(c.Spelled));
        EXPECT_EQ(t.W(0).WrittenText, Pl(c.Written));
    }
    // Never for Russian source text.
    TPlText russian(nullptr, LangRussian);
    engine_test::AddTestWord(russian.Words(), Pl("weń"));
    const std::string before = russian.Texts();
    russian.U().SplitContractedPrepositions();
    EXPECT_EQ(russian.Texts(), before);
}

TEST(PolishLexicalRules, WordRules) {
    struct TCase {
        std::vector<const char*> Tokens;
        TLanguageId Source;
        std::string Texts;
    };
    const std::vector<TCase> cases = {
        {{"Ale", "czyta"}, LangPolish, "ale|czyta"},
        {{"Jan", "Ale"}, LangPolish, "Jan|Ale"},
        // "nim" before a finite verb is the conjunction, at the end the pronoun.
        {{"nim", "czyta"}, LangPolish, "nim2|czyta"},
        {{"czyta", "nim"}, LangPolish, "czyta|nim"},
        {{"5", "-", "latek"}, LangPolish, "latek"},
        // The Polish rules never run on Russian text.
        {{"Ale", "nim", "czyta"}, LangRussian, "Ale|nim|czyta"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Texts);
        TPlText t(nullptr, c.Source);
        for (const char* token : c.Tokens) t.Add({token});
        t.U().ApplyLexicalRules();
        EXPECT_EQ(t.Texts(), Pl(c.Texts));
    }
    TPlText first;
    first.Add({"Ale", "czyta"});
    first.U().ApplyLexicalRules();
    EXPECT_EQ(first.W(0).SentenceStart, 1);

    TPlText age;
    age.Add({"5", "-", "latek"});
    age.U().ApplyLexicalRules();
    EXPECT_EQ(age.W(0).OuterPrefix, "5-");

    TPlText numerals;
    numerals.Add({"kilka", "dwaj", "wielu", "dwoma"});
    numerals.U().ApplyLexicalRules();
    std::vector<int> codes;
    for (int i = 0; i < 4; ++i) codes.push_back(numerals.W(i).PosCode);
    EXPECT_EQ(codes, (std::vector<int>{151, 157, 152, 153}));
}

TEST(PolishWordStep, HeadsFirstAndTheModes) {
    for (int mode : {0, 13, 15, 16}) {
        SCOPED_TRACE(mode);
        TModeGuard guard(Settings().TrybPracy, TTranslationModeId{static_cast<std::uint8_t>(mode)});
        TPlText t;
        t.Add({"Jan", "czyta", "książkę"});
        t.W(2).SetFeature(pl::FGroupHead);
        std::vector<int> built;
        for (int i = 0; i < 3; ++i)
            t.W(i).OnChosen = [&built](TCustomWypSlowo& w, int) { built.push_back(w.IndexInList()); };
        t.U().SelectAndTranslateWords();
        EXPECT_EQ(built, (mode == 0 ? std::vector<int>{2, 0, 1} : std::vector<int>()));
        EXPECT_EQ(t.W(1).Candidates.Count() > 0, mode == 0);
    }
}

namespace {

// Nouns and modifiers of one group built by hand, with the candidates given.
struct TGroupText : TPlText {
    explicit TGroupText(std::initializer_list<std::pair<const char*, const char*>> words) {
        for (const auto& [token, candidate] : words) {
            TCustomWypSlowo& w = engine_test::AddTestWord(Words(), Pl(token));
            engine_test::SetCodedCandidates(w, {{candidate}});
        }
        TCustomWypGrupa& g = Words().GetGroup(Words().AddGroup(0, 0));
        g.SetLast(Words().WordCount() - 1);
    }
};

} // namespace

TEST(PolishWordOrder, SpanishModifiers) {
    struct TCase {
        std::vector<std::pair<const char*, const char*>> Words; // token, candidate
        int Head;
        int HeadCode;
        bool Option;
        std::string Texts;
    };
    const std::vector<TCase> cases = {
        // An adjective goes behind the noun, short or long; the few that
        // lead in Spanish stay in front, and "wielki", great, as "gran".
        {{{"ciekawy", "interesante *4"}, {"dom", "casa *2"}}, 1, 181, true, "dom|ciekawy"},
        {{{"czerwony", "rojo *4"}, {"dom", "casa *2"}}, 1, 181, true, "dom|czerwony"},
        {{{"duży", "grande *4"}, {"dom", "casa *2"}}, 1, 181, true, "dom|duży"},
        {{{"wielki", "grande *4"}, {"dom", "casa *2"}}, 1, 181, true, "wielki|dom"},
        {{{"nowy", "nuevo *4"}, {"dom", "casa *2"}}, 1, 181, true, "nowy|dom"},
        // The option off, and a head that is no noun, move nothing.
        {{{"ciekawy", "interesante *4"}, {"dom", "casa *2"}}, 1, 181, false, "ciekawy|dom"},
        {{{"ciekawy", "interesante *4"}, {"dom", "casa *2"}}, 1, 160, true, "ciekawy|dom"},
        // "este" after the noun goes in front of it.
        {{{"dom", "casa *2"}, {"ten", "este *4"}}, 0, 181, true, "ten|dom"},
        // A form of several words goes behind; one that opens with an
        // article is a determiner and stays in front.
        {{{"ciekawy", "muy bonito *4"}, {"dom", "casa *2"}}, 1, 181, true, "dom|ciekawy"},
        {{{"drugi", "el otro *96"}, {"dom", "casa *2"}}, 1, 181, true, "drugi|dom"},
        {{{"sam", "la misma *96"}, {"dom", "casa *2"}}, 1, 181, true, "sam|dom"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Texts);
        TSettingGuard<TRelaxed<bool>, bool> option(Settings().PlZmieniajSzykPlEs, c.Option);
        TGroupText t({c.Words[0], c.Words[1]});
        t.W(c.Head).SetFeature(pl::FGroupHead);
        t.W(c.Head).PosCode = c.HeadCode;
        t.U().ReorderForSpanish();
        EXPECT_EQ(t.Texts(), Pl(c.Texts));
    }
    // A one-word group moves nothing.
    TSettingGuard<TRelaxed<bool>, bool> option(Settings().PlZmieniajSzykPlEs, true);
    TPlText single;
    single.Add({"ciekawy", "dom"});
    engine_test::SetCodedCandidates(single.W(0), {{"interesante *4"}});
    engine_test::SetCodedCandidates(single.W(1), {{"casa *2"}});
    single.Words().AddGroup(1, 0);
    single.W(1).SetFeature(pl::FGroupHead);
    single.W(1).PosCode = 181;
    single.U().ReorderForSpanish();
    EXPECT_EQ(single.Texts(), "ciekawy|dom");
}
