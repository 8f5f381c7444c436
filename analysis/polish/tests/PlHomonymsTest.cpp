// Homonyms, meanings and government of the Polish-source analysis: "pan",
// "pani", "państwo" and "przez" turned into their numbered homonyms, "być"
// as "ser" or "estar", the meanings of the other targets, and the
// government of nouns, adjectives and verbs over the groups after them.
#include <string>
#include <vector>

#include "analysis/polish/tests/PlStepRun.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

namespace {

// The index of the first word whose text is text (UTF-8), or -1.
int IndexOf(TPlRun& r, const char* text) {
    for (int i = 0; i < r.U().Words().WordCount(); ++i)
        if (r.W(i).Text == Pl(text)) return i;
    return -1;
}

} // namespace

// "pan" and "pani" alone are the polite "you" when written with a capital
// in the sentence or when the option says so, else the plain noun; before a
// name they are the title.
TEST(PolishHomonyms, PanAndPani) {
    struct TCase {
        std::vector<const char*> Tokens;
        bool Polite; // PlPanPaniGrzecznosciowe
        const char* Lemma;
        bool Capital; // the capital flag afterwards
    };
    const std::vector<TCase> cases = {
        {{"czy", "Pani", "czyta"}, false, "pani3", true}, // Spanish keeps the capital of "Usted"
        {{"czy", "pani", "czyta"}, false, "pani4", false},
        {{"czy", "pani", "czyta"}, true, "pani3", false},
        {{"czy", "Pani", "czyta"}, true, "pani3", true},
        {{"czy", "pan", "czyta"}, false, "pan4", false},
        {{"czy", "Pan", "czyta"}, false, "pan3", true},
        // At the sentence start the capital flag is off, and the written
        // capital alone makes the polite "you", a small letter the noun.
        {{"Pani", "czyta"}, false, "pani3", false},
        {{"Pan", "czyta"}, false, "pan3", false},
        {{"pani", "czyta"}, false, "pani4", false},
        {{"pan", "Kowalski", "czyta"}, false, "pan1", false}, // a longer group: a name it does not know
    };
    for (const TCase& c : cases) {
        TBoolGuard option(Settings().PlPanPaniGrzecznosciowe, c.Polite);
        TPlRun r;
        r.Through(c.Tokens, "ChoosePanPaniHomonyms");
        const int i = c.Tokens.front() == std::string("czy") ? 1 : 0;
        EXPECT_EQ(r.W(i).Lemma, c.Lemma) << c.Tokens[i] << " polite " << c.Polite;
        EXPECT_EQ(r.W(i).CapitalInitial != 0, c.Capital) << c.Tokens[i];
    }
    // Before a name: the title, whether the name is a capitalised word the
    // dictionaries lack after a one-word group or a first name or surname
    // of the group.
    struct TName {
        const char* Title;
        const char* Name;
        bool Joined; // the name is the last word of the title's group
        const char* Lemma;
    };
    const std::vector<TName> names = {
        {"pani", "Kowalski", false, "pani2"},
        {"pani", "Anna", true, "pani2"},
        {"pan", "Nowak", true, "pan2"},
        {"pan", "dom", true, "pan1"},
    };
    for (const TName& n : names) {
        TPlRun r;
        r.Through({n.Title, n.Name, "czyta"}, "ResolveRussianAgents");
        TWypSlowaPl& words = r.U().Words();
        if (r.G(1).First == 1) words.DeleteGroup(r.G(1).IndexInList());
        r.G(0).SetLast(n.Joined ? 1 : 0);
        if (!n.Joined) words.AddGroup(1, 0);
        r.U().ChoosePanPaniHomonyms();
        EXPECT_EQ(r.W(0).Lemma, n.Lemma) << n.Name;
        EXPECT_EQ(r.W(0).Text, n.Title) << n.Name;
    }
}

// "państwo" at the sentence start: the polite plural before a plural verb
// (the verb of the third person plural), the state before a singular one;
// its case, gender and number follow, and so does the predicate's person.
TEST(PolishHomonyms, Panstwo) {
    struct TCase {
        std::vector<const char*> Tokens;
        const char* Lemma;
        const char* Cases;
        int Gender;
        int Number;
        int Person; // of the predicate
    };
    const std::vector<TCase> cases = {
        {{"Państwo", "czytają"}, "Panstwo3", "AD", 0, 2, 6},
        {{"państwo", "czyta"}, "panstwo00", "147", 4, 1, 3},
        {{"Państwo", "czyta"}, "panstwo00", "147", 4, 1, 3}, // the sentence's capital is no courtesy
        {{"państwo"}, "panstwo01", "147", 4, 1, 0},
    };
    for (const TCase& c : cases) {
        TPlRun r;
        r.Through(c.Tokens, "ChoosePanPaniHomonyms");
        SCOPED_TRACE(c.Lemma);
        EXPECT_EQ(r.W(0).Lemma, c.Lemma);
        EXPECT_EQ(r.W(0).Cases, c.Cases);
        EXPECT_EQ(r.G(0).Cases, c.Cases);
        EXPECT_EQ(r.G(0).Gender, c.Gender);
        EXPECT_EQ(r.G(0).Number, c.Number);
        if (c.Tokens.size() > 1) {
            EXPECT_EQ(r.G(1).PersonNumber, c.Person);
        }
    }
    // Before a plural verb the polite plural takes the second person plural
    // and marks the verb, which stays in the third person plural.
    for (const char* panstwo : {"Państwo", "państwo"}) {
        TPlRun r;
        r.Through({panstwo, "czytają"}, "ChoosePanPaniHomonyms");
        SCOPED_TRACE(panstwo);
        EXPECT_EQ(r.W(0).Lemma, "Panstwo3");
        EXPECT_EQ(r.G(0).PersonNumber, 5);
        EXPECT_EQ(r.G(0).Number, 2);
        EXPECT_EQ(r.G(0).Cases, "AD");
        EXPECT_TRUE(r.W(1).HasFeature(81));
        EXPECT_EQ(r.G(1).PersonNumber, 6);
    }
    // The predicate takes its person from the subject anew.
    TPlRun r;
    r.Through({"Państwo", "czytają"}, "ChoosePanPaniHomonyms");
    r.G(1).PersonNumber = 3;
    r.U().AgreePredicateWithSubject(1);
    EXPECT_EQ(r.G(1).PersonNumber, 6);
}

// Spanish "ser" or "estar" for "być": a predicative adjective of a passing
// state or a place take "estar", any other predicative adjective "ser"; a
// place after a predicative changes nothing.
TEST(PolishHomonyms, SerOrEstar) {
    struct TCase {
        std::vector<const char*> Tokens;
        int Predicative; // a word marked as a predicative by hand (-1 none)
        const char* Restricted; // the translation "być" is restricted to ("" none)
    };
    const std::vector<TCase> cases = {
        {{"Jan", "jest", "chory"}, -1, "estar"},
        {{"Jan", "jest", "wysoki"}, -1, "ser"},
        {{"Jan", "jest", "w", "domu"}, -1, "estar"},
        {{"Jan", "jest", "dom", "w", "domu"}, 2, ""},
        {{"Jan", "jest"}, -1, ""},
    };
    for (const TCase& c : cases) {
        TPlRun r;
        r.Through(c.Tokens, "ApplyCollocationsPl");
        if (c.Predicative >= 0) r.W(c.Predicative).SetFeature(pl::FPredicative);
        r.U().ChooseTargetSpecificMeanings();
        const bool restricted = *c.Restricted != '\0';
        EXPECT_EQ(r.W(1).HasFeature(185), restricted) << r.Text.Texts();
        if (restricted) {
            EXPECT_EQ(r.W(1).BaseTranslation(), c.Restricted) << r.Text.Texts();
        }
    }
    // Not output, not restricted.
    TPlRun r;
    r.Through({"Jan", "jest", "chory"}, "ApplyCollocationsPl");
    r.W(1).OutputOn = 0;
    r.U().ChooseTargetSpecificMeanings();
    EXPECT_FALSE(r.W(1).HasFeature(185));
}

// The meanings of the other targets; a Spanish translation stays as it is.
TEST(PolishHomonyms, MeaningsOfOtherTargets) {
    struct TCase {
        TLanguageId Target;
        std::vector<const char*> Tokens;
        const char* Word;
        const char* Translation;
    };
    const std::vector<TCase> cases = {
        {LangGerman, {"mam", "czytać"}, "mam", "sollen"},
        {LangSpanish, {"mam", "czytać"}, "mam", "tener"},
        {LangEnglish, {"książka", "została"}, "została", "remain"},
        {LangEnglish, {"Jan", "został", "chory"}, "został", "become"},
    };
    for (const TCase& c : cases) {
        TPlRun r;
        r.U().TargetLang = c.Target;
        r.Through(c.Tokens, "ChooseTargetSpecificMeanings");
        const int i = IndexOf(r, c.Word);
        ASSERT_GE(i, 0) << c.Word;
        EXPECT_EQ(r.W(i).BaseTranslation(), c.Translation) << r.Text.Texts();
    }
}

// "przez": after a passive participle the agent, with a time noun
// (feature 219) "during", after a verb or before a thing "through".
TEST(PolishHomonyms, Przez) {
    struct TCase {
        std::vector<const char*> Tokens;
        bool TimeNoun; // feature 219 set by hand
        const char* Text;
        const char* Translation;
    };
    const std::vector<TCase> cases = {
        {{"książka", "została", "przeczytana", "przez", "dom"}, false, "przez1", "por"},
        {{"książka", "została", "przeczytana", "przez", "dom"}, true, "przez3", "durante"},
        {{"czytam", "przez", "dom"}, false, "przez2", "a través de"},
        {{"czytam", "przez", "dom"}, true, "przez3", "durante"},
    };
    for (const TCase& c : cases) {
        TPlRun r;
        r.Through(c.Tokens, "EnglishModalObjectOrder");
        const int i = IndexOf(r, "przez");
        ASSERT_GE(i, 0);
        if (c.TimeNoun) r.W(i).SetFeature(219);
        r.U().ChoosePrzezHomonym();
        EXPECT_EQ(r.W(i).Text, c.Text) << r.Text.Texts();
        EXPECT_EQ(r.W(i).BaseTranslation(), Lit(c.Translation, LangSpanish)) << r.Text.Texts();
    }
    // A person after a preposition that follows neither a participle nor a
    // verb is the agent.
    TPlRun r;
    r.Through({"dom", "przez", "dom"}, "EnglishModalObjectOrder");
    r.W(2).SetFeature(pl::FPerson);
    r.U().ChoosePrzezHomonym();
    EXPECT_EQ(r.W(1).Text, "przez1");
}

// Government: a verb's "0" drops its preposition, a noun or adjective names
// the target preposition, and a bare case gets the one its governor names;
// without a governor nothing changes.
TEST(PolishHomonyms, Government) {
    struct TCase {
        std::vector<const char*> Tokens;
        int Group;               // the first word of the governed group
        bool PrepositionOutput;  // the preposition before it is still output
        const char* Fixed;       // its fixed translation
        const char* BeforeText;  // the group's added text
        bool Governed;           // group feature 13
    };
    const std::vector<TCase> cases = {
        {{"czekam", "na", "książkę"}, 2, false, "", "", true},
        {{"wpływ", "na", "dom"}, 2, true, "en", "", false},
        {{"dumny", "z", "domu"}, 2, true, "de", "", false},
        {{"świadomy", "wody"}, 1, true, "", "de", false},
        {{"czytam", "w", "domu"}, 2, true, "", "", false},
        // After an impersonal verb the infinitive governs the groups after it.
        {{"należy", "czekać", "na", "książkę"}, 3, false, "", "", true},
    };
    for (const TCase& c : cases) {
        TPlRun r;
        r.Through(c.Tokens, "ApplyGovernment");
        SCOPED_TRACE(r.Text.Texts());
        const TCustomWypGrupa& g = r.G(c.Group);
        ASSERT_EQ(g.First, c.Group);
        const TWypSlowoPl& p = r.W(c.Group - 1);
        if (r.U().ClassIs(c.Group - 1, PosPreposition)) {
            EXPECT_EQ(p.OutputOn != 0, c.PrepositionOutput);
            EXPECT_EQ(p.FixedText, c.Fixed);
        }
        EXPECT_EQ(g.BeforeTexts.empty() ? std::string() : g.BeforeTexts.front(), c.BeforeText);
        EXPECT_EQ(g.HasFeature(38), *c.BeforeText != '\0');
        EXPECT_EQ(g.HasFeature(13), c.Governed);
    }
}

// Every key and government item the rules above write is in the fixture
// set, so that none of them comes out as the Polish key.
TEST(PolishHomonyms, KeysTheRulesWriteAreInTheFixture) {
    for (const char* key : {"ono4", "pan1", "pan2", "pan3", "pan4", "pani1", "pani2", "pani3", "pani4", "Panstwo1",
                            "Panstwo2", "Panstwo3", "Panstwo4", "panstwo00", "panstwo01", "przez1", "przez2",
                            "przez3"}) {
        TPlText t;
        t.Add({"słowo"});
        EXPECT_TRUE(t.U().ReLookUpWord(0, key, 0)) << key;
        EXPECT_EQ(t.W(0).Lemma, key);
        EXPECT_NE(t.W(0).BaseTranslation(), key);
    }
    struct TItem {
        const char* Word;
        const char* Preposition;
        const char* Cases;
        const char* Text;
    };
    for (const TItem& item : {TItem{"czekać", "na", "4", "0"}, TItem{"wpływ", "na", "4", "en"},
                              TItem{"dumny", "z", "2", "de"}, TItem{"pełny", "", "2", "de"}}) {
        TPlText t;
        t.Add({item.Word});
        std::string text = item.Preposition;
        int caseNo = 0;
        EXPECT_TRUE(t.W(0).GovernmentForLetters(text, caseNo, item.Cases)) << item.Word;
        EXPECT_EQ(text, item.Text) << item.Word;
    }
}
