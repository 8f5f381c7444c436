// The splitter: utterance ends, tokens, brackets, quotes and offsets, and
// what it does with hostile text.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/ProcessMemory.h"
#include "SplitTest.h"
#include "engine/untTranslatorThreadCommon.h"
#include "settings/untTransUstawienia.h"

using namespace engine_test;

namespace {

class SplitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        archive_ = Settings().UzywajArchiwum.Get();
        level_ = Settings().ArchiwumProcent.Get();
        mode_ = AppMode();
        SetAppMode(AppModeTrans);
    }
    void TearDown() override {
        Settings().UzywajArchiwum = archive_;
        Settings().ArchiwumProcent = level_;
        SetAppMode(mode_);
    }
    TPodZestawSlownikow& Dicts() { return *text.Dictionaries; }
    std::vector<std::string> Split(const std::string& source, TSentenceStart start = TSentenceStart::Yes) {
        text.Clear();
        SplitText(text, source, start);
        return RenderUtterances(text);
    }

    TSampleDictionaries samples;
    TDictUtteranceClass utteranceClass;
    TWypowiedzenia text{nullptr, LangSpanish, LangPolish};
    bool archive_ = true;
    int level_ = 100;
    TAppMode mode_ = AppModeTrans;
};

using TRender = std::vector<std::string>;

TEST_F(SplitTest, UtteranceEndsAndTokens) {
    AddEntryTo(Dicts().UserView, "Sr.");
    struct TCase {
        const char* input;
        TRender expected;
    } cases[] = {
        // A known abbreviation keeps its dot and the sentence goes on; the
        // final stop ends it.
        {"Sr. Pérez vino. Luego", {"[Sr.] [Pérez] [vino]|.", " [Luego]|"}},
        // An unknown one loses its dot, which then ends the sentence.
        {"Dr. Pérez vino.", {"[Dr]|.", " [Pérez] [vino]|."}},
        {"Cuesta 12,50 a las 10:30 en http://example.org/a/b hoy.",
         {"[Cuesta] [12,50] [a] [las] [10:30] [en] [http://example.org/a/b] [hoy]|."}},
        {"Casa (con jardín) grande.", {"[Casa] {([con] [jardín]|)} [grande]|."}},
        {"(Hola) adiós", {"([Hola]|)", " [adiós]|"}},
        {"\"Sí,\" dijo él.", {"\"[Sí]|,\"", " [dijo] [él]|."}},
        {"1. Casa grande", {"1. [Casa] [grande]|"}},
        {"palabra.Casa", {"[palabra]|.", "[Casa]|"}},
        {"palabra.Gato", {"[palabra.Gato]|"}},
        {"uno , dos", {"[uno] [,] [dos]|"}},
        {"a&nbsp;b", {"[a][&][nbsp]|;", "[b]|"}},
        {"¿Qué? No.", {"¿[Qué]|?", " [No]|."}},
        // A dialogue dash: the first dash goes before the words, the second
        // stands as a word; a dash after words ends the utterance.
        {"-- Hola -- dijo.", {"-[-] [Hola]| ", "-[-] [dijo]|."}},
    };
    for (const TCase& c : cases) {
        TRender expected;
        for (const std::string& e : c.expected) expected.push_back(Es(e.c_str()));
        EXPECT_EQ(Split(Es(c.input)), expected) << c.input;
    }
}

// The archive is asked first at an utterance's start; when it has no
// sentence there, the first word still begins a dictionary phrase.
TEST_F(SplitTest, APhraseOpensTheUtteranceWhenTheArchiveHasNoSentence) {
    AddEntryTo(Dicts().MainView, "sin embargo");
    for (const bool archive : {true, false}) {
        Settings().UzywajArchiwum = archive;
        EXPECT_EQ(Split(Es("sin embargo vino. Vino sin embargo.")),
                  (TRender{"[sin embargo] [vino]|.", " [Vino] [sin embargo]|."}))
            << archive;
    }
}

TEST_F(SplitTest, SentenceStartAndCommaQuote) {
    Split(Es("\"Sí,\" dijo él. Bien"));
    ASSERT_EQ(text.Count(), 3);
    EXPECT_TRUE(text.Get(0)->EndsAtCommaQuote);
    EXPECT_TRUE(text.Get(1)->AfterCommaQuote);
    EXPECT_EQ(text.Get(0)->WordList().GetWord(0).SentenceStart, 1);
    EXPECT_EQ(text.Get(1)->WordList().GetWord(0).SentenceStart, 0);
    EXPECT_EQ(text.Get(2)->WordList().GetWord(0).SentenceStart, 1);
    // Utterances cover the text without a gap.
    EXPECT_EQ(text.Get(0)->StartOffset, 0);
    for (int i = 1; i < text.Count(); ++i) EXPECT_EQ(text.Get(i)->StartOffset, text.Get(i - 1)->EndOffset);
    EXPECT_EQ(text.Get(2)->EndOffset, 19);
}

TEST_F(SplitTest, CharacterReferencesStayWholeInTheAutomationMode) {
    SetAppMode(AppModeTrInt);
    EXPECT_EQ(Split("a&nbsp;b"), TRender{"[a]&nbsp;[b]|"});
}

// Developer builds translate only the text between the markers of the test
// mode and can write each sentence's source after its translation.
TEST_F(SplitTest, MarkersAndBilingualOutputOfTheTestMode) {
    const int mode = Settings().TrybPracy.Get();
    const bool diagnostics = EngineDiagnostics();
    SetEngineDiagnostics(true);
    Settings().TrybPracy = 14;
    text.Split("aaa [[ hola ]] bbb", u"aaa [[ hola ]] bbb", TSentenceStart::Yes, 0, "[[", "]]", TBilingual::Yes);
    EXPECT_EQ(RenderUtterances(text), (TRender{"aaa [[ [hola]|  {{hola}} ", "]] bbb| {{bbb}} "}));
    Settings().TrybPracy = mode;
    SetEngineDiagnostics(diagnostics);
    // Without the diagnostics the markers are text like any other.
    EXPECT_EQ(Split("aaa [[ hola"), (TRender{"[aaa] [[ [hola]|"}));
}

// Every word points at the characters it came from, also when quotes, dots
// and apostrophes moved out of it and when it was split off another word.
TEST_F(SplitTest, OffsetsPointAtTheSourceCharacters) {
    AddEntryTo(Dicts().UserView, "l'");
    const std::string source = Es("Dijo „Casa” y l'homme, y/o bien-estar (fin \"sí\") ok.");
    text.Split(source, AnsiToWideLang(source, LangSpanish), TSentenceStart::Yes, 7, "", "", TBilingual::No);
    std::vector<std::string> seen;
    std::function<void(TWypowiedzenia&)> visit = [&](TWypowiedzenia& t) {
        for (int i = 0; i < t.Count(); ++i) {
            TCustomWypSlowa& words = t.Get(i)->WordList();
            for (int j = 0; j < words.WordCount(); ++j) {
                TCustomWypSlowo& w = words.GetWord(j);
                seen.push_back(w.Text);
                EXPECT_EQ(source.substr(static_cast<size_t>(w.StartPos - 7), static_cast<size_t>(w.EndPos - w.StartPos)),
                          w.Text);
                if (w.SubUtterances) visit(*w.SubUtterances);
            }
        }
    };
    visit(text);
    EXPECT_EQ(seen, (std::vector<std::string>{"Dijo", "Casa", "y", "l'", "homme", ",", "y", "o", "bien", "-", "estar",
                                              "fin", Es("sí"), "ok"}));
}

TEST_F(SplitTest, CharactersOutsideTheCodePageStayOneToken) {
    const std::u16string wide = u"Hola \u041f\u0440\u0438\u0432\u0435\u0442 y \U0001F600 casa";
    text.Split(WideToAnsiLang(wide, LangSpanish), wide, TSentenceStart::Yes, 0, "", "", TBilingual::No);
    ASSERT_EQ(text.Count(), 1);
    TCustomWypSlowa& words = text.Get(0)->WordList();
    ASSERT_EQ(words.WordCount(), 5);
    for (int i : {1, 3}) {
        TCustomWypSlowo& w = words.GetWord(i);
        EXPECT_TRUE(w.HasFeature(217));
        EXPECT_EQ(w.WideText, wide.substr(static_cast<size_t>(w.StartPos), static_cast<size_t>(w.EndPos - w.StartPos)));
    }
    EXPECT_EQ(words.GetWord(3).WideText, u"\U0001F600");
}

// Letters the 8-bit form cannot hold keep their word whole ("Łódź" in
// Spanish text, "Muñoz" in Polish text), with its Unicode text.
TEST_F(SplitTest, WordsWithLettersOutsideTheCodePageStayWhole) {
    const std::u16string wide = u"Vivo en \u0141\u00f3d\u017a con Wa\u0142\u0119sa.";
    text.Split(WideToAnsiLang(wide, LangSpanish), wide, TSentenceStart::Yes, 0, "", "", TBilingual::No);
    ASSERT_EQ(text.Count(), 1);
    TCustomWypSlowa& words = text.Get(0)->WordList();
    ASSERT_EQ(words.WordCount(), 5);
    EXPECT_EQ(words.GetWord(2).WideText, u"\u0141\u00f3d\u017a");
    EXPECT_EQ(words.GetWord(4).WideText, u"Wa\u0142\u0119sa");
    for (int i : {2, 4}) EXPECT_TRUE(words.GetWord(i).HasFeature(217)) << i;
    EXPECT_FALSE(words.GetWord(3).HasFeature(217));
}

// A word joined into the one before it, or dropped, hands its bracketed
// text on: it is written after the word before.
TEST_F(SplitTest, ADeletedWordLeavesItsBracketedTextToTheWordBefore) {
    Split(Es("uno dos (tres) cuatro"));
    TCustomWypSlowa& words = text.Get(0)->WordList();
    ASSERT_TRUE(words.GetWord(1).HasSubUtterances());
    words.DeleteWord(1);
    EXPECT_EQ(RenderUtterances(text), (TRender{"[uno]{([tres]|)}  [cuatro]|"}));
    words.DeleteWord(0);
    EXPECT_EQ(RenderUtterances(text), (TRender{"  [cuatro]{([tres]|)}|"}));
}

// Text from outside the program may hold anything: each of these must
// split in linear time and without deep recursion.
TEST_F(SplitTest, HostileTextSplitsInBoundedTimeAndDepth) {
    std::string nested;
    for (int i = 0; i < 20000; ++i) nested += "a (";
    nested += "a" + std::string(20000, ')');
    std::string hyphens;
    for (int i = 0; i < 500000; ++i) hyphens += "a-";
    std::string controls;
    for (int i = 0; i < 3000; ++i) controls += std::string("a\0b\x01\x1f c\r\n", 10);
    const std::vector<std::string> inputs = {
        "palabra" + std::string(100000, '.') + " fin",
        nested,
        std::string(1 << 20, 'a'),
        hyphens,
        std::string(100000, '\''),
        std::string(50000, '"') + "a" + std::string(50000, '"'),
        std::string(100000, '&'),
        controls,
        std::string(100000, '('),
        std::string(30000, '-') + std::string(30000, ':'),
    };
    for (const std::string& input : inputs) {
        const auto start = std::chrono::steady_clock::now();
        Split(input);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LT(seconds, 20.0) << input.substr(0, 20);
        EXPECT_GT(text.Count(), 0);
    }
    // The nested brackets become sub-utterances only so deep.
    Split(nested);
    int depth = 0;
    TWypowiedzenia* t = &text;
    while (t->Count() > 0 && t->Get(0)->WordList().WordCount() > 0 &&
           t->Get(0)->WordList().GetWord(0).HasSubUtterances()) {
        t = t->Get(0)->WordList().GetWord(0).SubUtterances.get();
        ++depth;
    }
    EXPECT_EQ(depth, 16);
    // A word followed by a run of dots keeps its text; the dots follow it.
    Split("palabra" + std::string(100000, '.') + " fin");
    ASSERT_GT(text.Count(), 0);
    EXPECT_EQ(text.Get(0)->WordList().GetWord(0).Text, "palabra");
}

// --- Titles and the sentence archive. ---

TEST_F(SplitTest, CapitalisedWordsJoinedByPrepositionsAreATitle) {
    AddEntryTo(Dicts().UserView, "de", PosPreposition);
    for (const auto& [input, title] : std::vector<std::pair<std::string, bool>>{
             {"Casa de Campo, Madrid", true}, {"Casa de campo", false}, {"EL PAIS", true}}) {
        Split(input);
        ASSERT_EQ(text.Count(), 1) << input;
        EXPECT_EQ(text.Get(0)->IsTitle != 0, title) << input;
    }
}

TEST_F(SplitTest, ArchiveLevelsAndPlaceholders) {
    Settings().UzywajArchiwum = false;
    ASSERT_TRUE(Dicts().SentenceView.AddTranslation("mis 3 perros.", "moje 3 psy."));
    Settings().ArchiwumProcent = 100;
    Split("mis 7 perros.", TSentenceStart::No);
    EXPECT_FALSE(text.Get(0)->Archived);
    Settings().ArchiwumProcent = 90;
    Split("mis 7 perros.", TSentenceStart::No);
    ASSERT_EQ(text.Count(), 1);
    EXPECT_TRUE(text.Get(0)->Archived);
    EXPECT_EQ(text.Get(0)->ArchivedTranslation, "moje 7 psy.");
    EXPECT_EQ(text.Get(0)->WordList().WordCount(), 0);
    Split("mis 7 gatos.", TSentenceStart::No);
    EXPECT_FALSE(text.Get(0)->Archived);
}

TEST_F(SplitTest, AnArchivedSentenceIsTakenWholeAtTheStart) {
    EXPECT_EQ(Split("Tengo 3 perros en Madrid. Bien"), (TRender{"|", " [Bien]|"}));
    EXPECT_TRUE(text.Get(0)->Archived);
    EXPECT_EQ(text.Get(0)->ArchivedSource, "Tengo 3 perros en Madrid.");
    EXPECT_EQ(text.Get(0)->ArchivedTranslation, "Mam 3 psy w Madrid.");
    Settings().UzywajArchiwum = false;
    Split("Tengo 3 perros en Madrid.");
    EXPECT_FALSE(text.Get(0)->Archived);
}

class TPlainWorker : public TCustomTransThreadPlain {
  public:
    ~TPlainWorker() override { Stop(); }

  protected:
    void DoTranslate() override { TranslateText(); }
};

// The worker's text object takes the pair's dictionaries for itself, so this
// test holds none of its own.
TEST(SplitWorker, ThePlainWorkerWritesTheArchivedTranslation) {
    TSampleDictionaries samples;
    TDictUtteranceClass utteranceClass;
    TPlainWorker worker;
    worker.SetDirection(LanguagesToDirection(LangSpanish, LangPolish));
    worker.SynchronizeHooks = false;
    worker.CallWordHook = false;
    worker.InputText = "Tengo 3 perros en Madrid.";
    worker.InputWideText = u"Tengo 3 perros en Madrid.";
    worker.Start();
    worker.WaitFor([] {});
    EXPECT_EQ(worker.ErrorCode(), 0);
    EXPECT_EQ(worker.OutputWideText, u"Mam 3 psy w Madrid.");
}

} // namespace

// --- Longest-phrase match. ---

namespace {

class PhraseTest : public ::testing::Test {
  protected:
    int Match(const std::string& rest, TSentenceStart start = TSentenceStart::No) {
        return text.MatchLongestPhrase(Es(rest.c_str()), start);
    }
    TPodZestawSlownikow& Dicts() { return *text.Dictionaries; }

    TSampleDictionaries samples;
    TDictUtteranceClass utteranceClass;
    TWypowiedzenia text{nullptr, LangSpanish, LangPolish};
};

TEST_F(PhraseTest, TheLongestAcceptedHeadwordOfTheMostTrustedDictionary) {
    AddEntryTo(Dicts().MainView, "casa de campo");
    AddEntryTo(Dicts().MainView, "tener que");
    AddEntryTo(Dicts().MainView, "echar de menos", PosVerb);
    AddEntryTo(Dicts().MainView, "fin de semana");
    AddEntryTo(Dicts().UserView, "fin de");
    struct TCase {
        const char* rest;
        int length;
    } cases[] = {
        {"casa", 0},
        {"casa.", 0},
        {"casa de campo bonita", 13},
        {"casa  de campo", 14},
        {"casa de", 0},
        {"tener que comer", 0},       // never one phrase
        {"echar de menos a Ana", 0},  // a verb is left to the analysis
        {"fin de semana largo", 6},   // the user's phrase wins over a longer one
    };
    for (const TCase& c : cases) EXPECT_EQ(Match(c.rest), c.length) << c.rest;
    // The splitter takes the phrase as one word, its blanks reduced.
    text.Clear();
    SplitText(text, Es("Una casa  de campo."));
    EXPECT_EQ(RenderUtterances(text), TRender{"[Una] [casa de campo]|."});
}

TEST_F(PhraseTest, RelaxedHitsThatOnlyCapitaliseTheTextAreRefused) {
    struct TCase {
        const char* candidate;
        const char* found;
        bool accepted;
    } cases[] = {
        {"nueva york", "nueva york", true},
        {"nueva york", "Nueva York", false},
        {"nueva york", "Nueva york", false},
        {"Casa de campo", "casa de campo", true},
    };
    for (const TCase& c : cases) {
        TZnajdzOpcje options;
        text.PhraseLookUpOptions(c.candidate, TSentenceStart::Yes, options);
        options.Word = c.found;
        EXPECT_EQ(text.AcceptPhraseMatch(c.candidate, options, Dicts().MainView), c.accepted)
            << c.candidate << " / " << c.found;
    }
}

// The phrases are found in other letter case, without their accents, next
// to signs, and as soon as they are added to a dictionary already searched.
TEST_F(PhraseTest, PhrasesInOtherSpellingsAndAfterEdits) {
    AddEntryTo(Dicts().MainView, Es("año nuevo"));
    AddEntryTo(Dicts().MainView, "ida y vuelta");
    AddEntryTo(Dicts().NamesView, "Costa Rica");
    struct TCase {
        const char* rest;
        int length;
    } cases[] = {
        {"año nuevo feliz", 9},
        {"AÑO NUEVO", 9},
        {"Año Nuevo.", 9},
        {"ano nuevo", 9},  // accents relaxed
        {"ida y vuelta, por favor", 12},
        {"ida y vuelta-ida", 0},  // one word: vuelta-ida
        {"ida y vuel", 0},
        {"ida  y vuelta", 13},
        {"costa rica", 0},  // a lower-case phrase is no name
        {"Costa Rica es", 10},
        {"año  nuevo", 10},
    };
    for (const TCase& c : cases) EXPECT_EQ(Match(c.rest), c.length) << c.rest;
    EXPECT_EQ(Match("fin de mes"), 0);
    AddEntryTo(Dicts().MainView, "fin de mes");
    EXPECT_EQ(Match("fin de mes"), 10);
    EXPECT_EQ(Match("fin de"), 0);
    AddEntryTo(Dicts().NamesView, "Fin de Mes Grande");
    EXPECT_EQ(Match("Fin de Mes Grande y"), 17);
}

TEST(PhrasePolish, ASentenceOnlyPhraseMatchesOnlyBeforeTheFinalPunctuation) {
    TSampleDictionaries samples(LangPolish, LangSpanish);
    TWypowiedzenia text(nullptr, LangPolish, LangSpanish);
    AddEntryTo(text.Dictionaries->MainView, "kto to");
    EXPECT_EQ(text.MatchLongestPhrase("kto to?", TSentenceStart::No), 6);
    EXPECT_EQ(text.MatchLongestPhrase("kto to", TSentenceStart::No), 6);
    EXPECT_EQ(text.MatchLongestPhrase("kto to jest?", TSentenceStart::No), 0);
}

} // namespace

namespace {

// Every utterance and word of a text object: offsets, texts and the
// Unicode text a word keeps.
std::vector<std::string> Dump(TWypowiedzenia& text) {
    std::vector<std::string> out;
    std::function<void(TWypowiedzenia&, const std::string&)> visit = [&](TWypowiedzenia& t, const std::string& in) {
        for (int i = 0; i < t.Count(); ++i) {
            TCustomWypowiedzenie& u = *t.Get(i);
            TCustomWypSlowa& words = u.WordList();
            out.push_back(in + std::to_string(u.StartOffset) + "-" + std::to_string(u.EndOffset) + " " +
                          u.SourceText + "|" + words.LeadingText + "|" + words.TrailingText);
            for (int j = 0; j < words.WordCount(); ++j) {
                TCustomWypSlowo& w = words.GetWord(j);
                std::string wide;
                for (char16_t c : w.WideText) wide += std::to_string(c) + ",";
                out.push_back(in + "  " + std::to_string(w.StartPos) + "-" + std::to_string(w.EndPos) + " " +
                              words.GetPrzedPo(j).Before + "[" + w.Text + "]" + words.GetPrzedPo(j).After + " " +
                              wide + (w.HasFeature(217) ? " foreign" : ""));
                if (w.SubUtterances) visit(*w.SubUtterances, in + "    ");
            }
        }
    };
    visit(text, "");
    return out;
}

} // namespace

// A paragraph handed over to the splitter (its 8-bit text and the few
// characters that text cannot hold) splits exactly as the same paragraph
// read where its caller keeps both forms: offsets, words, the Unicode text
// of foreign words and typographic apostrophes, brackets, also when the
// splitter has let the first part of a long paragraph go.
TEST_F(SplitTest, AParagraphHandedOverSplitsAsOneReadInPlace) {
    Settings().UzywajArchiwum = false;
    const std::u16string pieces[] = {
        u"Vivo en \u0141\u00f3d\u017a con Wa\u0142\u0119sa. ",
        u"Dijo \u2018hola\u2019 y `adi\u00f3s` (con \u201ejard\u00edn\u201d grande) hoy. ",
        u"Hola \u041f\u0440\u0438\u0432\u0435\u0442 y \U0001F600 casa, se\u00f1or Mu\u00f1oz. ",
        u"Casa (con jard\u00edn) grande. ",
    };
    std::u16string longText;
    for (int i = 0; longText.size() < 48 * 1024; ++i) {
        longText += pieces[i % 4];
        // A bracket closed far on, past the part let go.
        if (i == 250) longText += u"Abre [uno. ";
        if (i == 800) longText += u"cierra] fin. ";
    }
    const std::u16string texts[] = {pieces[0], pieces[1], pieces[2], pieces[3], longText};
    for (const std::u16string& wide : texts) {
        // The translator window's forms: Polish code page bytes under a Spanish analysis.
        const std::string bytes = WideToAnsiLang(wide, LangPolish);
        text.Clear();
        ASSERT_TRUE(text.StartSplit(bytes, wide, TSentenceStart::Yes, 7, "", "", TBilingual::No));
        while (text.SplitNext() != nullptr) {
        }
        const std::vector<std::string> read = Dump(text);
        TWypowiedzenia handed(nullptr, LangSpanish, LangPolish);
        ASSERT_TRUE(handed.StartSplit(TSplitText::FromWide(wide, LangPolish, LangSpanish), TSentenceStart::Yes, 7, "",
                                      "", TBilingual::No));
        while (handed.SplitNext() != nullptr) {
        }
        const std::vector<std::string> split = Dump(handed);
        ASSERT_EQ(split.size(), read.size()) << wide.size();
        for (std::size_t i = 0; i < read.size(); ++i) ASSERT_EQ(split[i], read[i]) << i;
    }
}

// A paragraph read a piece at a time is handed over as the whole one read
// at once: the 8-bit text, the listed characters by position and, for a text
// mostly of characters the code page lacks, the whole Unicode text.
TEST_F(SplitTest, AParagraphAppendedInPiecesIsTheWholeOne) {
    std::u16string some, most;
    for (int i = 0; i < 40; ++i) {
        some += u"Vivo en \u0141\u00f3d\u017a con \U0001F600 en casa. ";
        // Latin at first, so that the listed characters turn into the whole
        // text only after some pieces.
        most += i < 10 ? u"casa grande y bonita. " : u"\u041f\u0440\u0438\u0432\u0435\u0442 \u043c\u0438\u0440. ";
    }
    const struct {
        std::u16string Text;
        bool Whole; // kept as the whole Unicode text
    } cases[] = {{some, false}, {most, true}, {u"\u0416", true}, {u"", false}};
    for (const auto& [wide, kept] : cases) {
        const TSplitText whole = TSplitText::FromWide(wide, LangPolish, LangSpanish);
        ASSERT_EQ(!whole.WideText.empty(), kept);
        for (const std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{64}, wide.size() + 1}) {
            TSplitText read;
            for (std::size_t at = 0; at < wide.size(); at += piece)
                read.Append(std::u16string_view(wide).substr(at, piece), LangPolish, LangSpanish);
            EXPECT_EQ(read.Text, whole.Text) << piece;
            // Which of the two forms holds the characters may differ; what
            // they give back may not.
            const auto characters = [](const TSplitText& t) {
                if (!t.WideText.empty()) return t.WideText;
                std::u16string back = AnsiToWideLang(t.Text, LangSpanish);
                for (const TSplitText::TChar& c : t.Wide) back[c.Position] = c.Char;
                return back;
            };
            EXPECT_EQ(characters(read), wide) << piece;
            // Tiny pieces may turn to the whole text early; pieces as long
            // as a reader takes keep the listed form where the whole does.
            if (piece >= 64) {
                EXPECT_EQ(read.WideText.empty(), whole.WideText.empty()) << piece;
            }
        }
    }
}

// The splitter lets the text of the utterances it has made go: past the
// middle of a long paragraph handed over, the heap holds about the rest.
TEST_F(SplitTest, AParagraphHandedOverLetsItsFinishedTextGo) {
    Settings().UzywajArchiwum = false;
    const auto heap = HeapBytesInUse;
    std::u16string wide;
    while (wide.size() < 512 * 1024) wide += u"Xqz zzw. ";
    TSplitText paragraph = TSplitText::FromWide(wide, LangPolish, LangSpanish);
    std::u16string().swap(wide);
    const auto size = static_cast<long long>(paragraph.Text.size());
    const long long before = heap();
    ASSERT_TRUE(text.StartSplit(std::move(paragraph), TSentenceStart::Yes, 0, "", "", TBilingual::No));
    long long late = 0;
    while (TCustomWypowiedzenie* u = text.SplitNext()) {
        if (late == 0 && u->StartOffset > size * 7 / 8) late = heap();
        text.FreeUtterancesBefore(u);
    }
    ASSERT_GT(late, 0);
    if (before <= 0) GTEST_SKIP() << "no heap figures from this allocator";
    EXPECT_LT(late - before, -size / 2) << (late - before) / 1024 << " KB beside a paragraph of " << size / 1024
                                        << " KB";
}

// Whether more of the paragraph follows an utterance, asked while it is
// the last one made (one at a time) and after the whole paragraph was
// split: blanks after the last sentence are no text.
TEST_F(SplitTest, TextFollowsAllButTheLastUtterance) {
    Settings().UzywajArchiwum = false;
    const std::string source = "Uno dos. Tres cuatro. Cinco.  ";
    const std::u16string wide(source.begin(), source.end());
    std::vector<bool> follows;
    ASSERT_TRUE(text.StartSplit(source, wide, TSentenceStart::Yes, 0, "", "", TBilingual::No));
    while (TCustomWypowiedzenie* u = text.SplitNext())
        if (u->WordList().WordCount() > 0) follows.push_back(text.TextFollows(u));
    EXPECT_EQ(follows, (std::vector<bool>{true, true, false}));
    Split(source);
    follows.clear();
    for (int i = 0; i < text.Count(); ++i)
        if (text.Get(i)->WordList().WordCount() > 0) follows.push_back(text.TextFollows(text.Get(i)));
    EXPECT_EQ(follows, (std::vector<bool>{true, true, false}));
    EXPECT_FALSE(text.TextFollows(nullptr));
}
