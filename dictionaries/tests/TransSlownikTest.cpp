// Dictionary views over the sample dictionary folder and small in-memory files.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "dictionaries/untSlownikHasla.h"
#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untTransSlowniki.h"
#include "foundation/untInternalForm.h"
#include "foundation/untKod.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRConsts.h"

namespace {

const std::string SampleFolder = VERTANIX_BUILD_DIR "/sample-dictionaries/";

// Expected texts with accents go through Lit so that they are in the same internal Spanish form as
// the keys and rests the view returns.
std::string Es(const char* utf8) {
    return Lit(utf8, LangSpanish);
}

// A main-type view as the Spanish-Polish pair configures it.
std::unique_ptr<TTransSlownik> MainView(TLanguageId lang1 = LangSpanish, TLanguageId lang2 = LangPolish) {
    auto view = std::make_unique<TTransSlownik>(DictMain, 1, lang1, lang2, '_', '#', ',', '\xD7', '$', "``",
                                                TCharSet(), TCharSet(), TCharSet(), TCharSet{'('},
                                                TCharSet{'[', '{'});
    // The same constant decides the coding of the files, so lines written by EncodeLine and lines
    // loaded from disk are read alike.
    view->Coded = AppConst().ScrambledDictionaries;
    // Brackets are dropped from a headword when the view reads it: "[el] metro" is returned as "el
    // metro". This has to be set before Bind, because binding passes the view's headword settings
    // on to the file.
    view->HeadwordRemoveChars = TCharSet{'[', ']'};
    return view;
}

// A view bound to a file that holds these plain lines (scrambled by the view).
struct TMemoryDictionary {
    // Declared before View, so it is destroyed after it; the view is bound to this object by
    // pointer.
    TSlownikHaslaLocal File;
    std::unique_ptr<TTransSlownik> View;
    // The view is bound first and then encodes each line itself, so a test can pass plain
    // "headword_rest" strings and still exercise the stored form.
    explicit TMemoryDictionary(const std::vector<std::string>& lines, TLanguageId lang = LangSpanish)
        : View(MainView(lang)) {
        File.SetIdentity(AppProductNumber(), DictMain, lang, LangPolish);
        View->Bind(&File);
        for (const std::string& line : lines)
            File.Add(View->EncodeLine(line));
    }
};

class SampleDictionary : public ::testing::Test {
  protected:
    // The data folder must be set before the file name is asked for, because DictionaryFileName
    // builds its path under that folder. The fatal assertions stop a test from running on a
    // dictionary that is missing or has lines that could not be read.
    void SetUp() override {
        SetDictionaryDataFolder(SampleFolder);
        file_.SetIdentity(AppProductNumber(), DictMain, LangSpanish, LangPolish);
        view_ = MainView();
        view_->Bind(&file_);
        ASSERT_TRUE(file_.LoadFromFile(DictionaryFileName(DictMain, LangSpanish, LangPolish, ""), false));
        ASSERT_TRUE(file_.BadLines().empty());
    }
    // The folder is set through a free function and outlives the fixture object, so it is put back
    // here for the tests that follow.
    void TearDown() override { SetDictionaryDataFolder(""); }

    // Scans the keys one by one instead of calling FindWord, so expected positions don't depend on
    // the look-up under test. A missing headword gives -100, which equals neither a real index nor
    // the -1 used for "nothing found", so the comparison fails visibly.
    int IndexOf(const std::string& headword) {
        for (int i = 0; i < view_->Count(); ++i)
            if (view_->EntryKey(i) == headword) return i;
        return -100;
    }

    TSlownikHaslaLocal file_;
    std::unique_ptr<TTransSlownik> view_;
};

} // namespace

// The expected order follows the traditional Spanish alphabet: "ch" and "ll" count as letters of
// their own, so "chico" comes after "cuadrado" and "llave" after "luz". Letter case doesn't
// matter, which puts "Madrid" between "llave" and "metro".
TEST_F(SampleDictionary, LoadsSortedAndScrambled) {
    EXPECT_EQ(file_.FileName(), SampleFolder + "esppol2.sg");
    const std::vector<std::string> order = {
        "alto",  Es("año"), "carne",  "casa",  "casona",   "castillo",   "comer",    "cuadrado", "chico",
        "en",    Es("fácil"), "hablar", "hogar", "ida",      "luz",        "llave",    "Madrid",   "metro",
        "milla", "perro",     "pie",    Es("rápido"), "tomar", "tonelada", "venir", "vino", "vivir", "vuelta"};
    ASSERT_EQ(view_->Count(), static_cast<int>(order.size()));
    for (int i = 0; i < view_->Count(); ++i) {
        EXPECT_EQ(view_->EntryKey(i), order[static_cast<std::size_t>(i)]);
        // Starts at an impossible value so that a hit that forgets to write the index is noticed.
        int index = -1;
        EXPECT_TRUE(view_->FindWord(order[static_cast<std::size_t>(i)], index));
        EXPECT_EQ(index, i);
    }
    const int metro = IndexOf("metro");
    EXPECT_EQ(view_->EntryRest(metro), Lit("##1 metr *1, metro *4", LangPolish));
    EXPECT_EQ(view_->EntryRest(IndexOf("luz")), Lit("##2 światło *3", LangPolish));
    // Only a scrambled file hides the headword; in a plain one the raw line would contain "metro".
    if (view_->Coded) {
        EXPECT_EQ(file_.RawLine(metro).find("metro"), std::string::npos);
    }
    // Indexes just past either end give an empty text instead of failing.
    EXPECT_EQ(view_->EntryKey(view_->Count()), "");
    EXPECT_EQ(view_->EntryRest(-1), "");
}

TEST_F(SampleDictionary, ScrambledRoundTripThroughTheView) {
    const std::string line = Es("ñandú _##1 ") + Lit("struś *1", LangPolish);
    int at = 0;
    // A failed Find still sets the index, to the place where the word belongs. Inserting exactly
    // there keeps the file sorted, which the FindWord call below relies on.
    EXPECT_FALSE(file_.Find(Es("ñandú"), at));
    file_.Insert(at, view_->EncodeLine(line));
    EXPECT_EQ(view_->DecodeLine(file_.RawLine(at)), line);
    int index = -1;
    ASSERT_TRUE(view_->FindWord(Es("ñandú"), index));
    EXPECT_EQ(index, at);
    EXPECT_EQ(view_->EntryRest(index), Lit("##1 struś *1", LangPolish));
    EXPECT_EQ(view_->EntryKey(index - 1), "milla"); // ñ sorts after n... and m
}

TEST_F(SampleDictionary, LookUpWithRelaxations) {
    const int metro = IndexOf("metro");
    const int madrid = IndexOf("Madrid");
    // The three flags after Word are the relaxations asked for; the two at the end are what Find
    // leaves in the options. A hit through LowerFirst or IgnoreCase keeps only the flag of the
    // step that succeeded, while a hit through SentenceStart sets neither. Text after \xF7 is
    // split off into Rest, so "metro\xF7s de" finds "metro" with the rest "s de". On a miss, Index
    // is where the word would stand: "zumo" sorts after "vuelta" and gets Count().
    const struct {
        std::string Word;
        bool SentenceStart, LowerFirst, IgnoreCase;
        bool Hit;
        std::string OutWord, Rest;
        int Index;
        bool OutLowerFirst, OutIgnoreCase;
    } cases[] = {
        {"metro", false, false, false, true, "metro", "", metro, false, false},
        {"metro\xF7s de", false, false, false, true, "metro", "s de", metro, false, false}, // ÷
        {"Metro", true, false, false, true, "metro", "", metro, false, false},
        {"Metro", false, true, false, true, "metro", "", metro, true, false},
        {"Metro", false, false, false, false, "Metro", "", metro, false, false},
        // With only IgnoreCase, the first-letter step still comes first.
        {"Metro", false, false, true, true, "metro", "", metro, true, false},
        {"METRO", false, false, true, true, "metro", "", metro, false, true},
        {"MADRID", false, false, true, true, "Madrid", "", madrid, false, true},
        // A relaxed hit that the validation rejects: the caller's text stays.
        {"mADRID\xF7x", false, false, true, false, "mADRID\xF7x", "", madrid, false, false},
        {"", false, false, true, false, "", "", 0, false, true}, // flags as given
        {"zumo", false, false, false, false, "zumo", "", view_->Count(), false, false},
        {Es("Año"), true, false, false, true, Es("año"), "", 1, false, false},
    };
    for (const auto& c : cases) {
        TZnajdzOpcje o;
        // InitFindOptions must leave Index alone; the 77 checked below proves it, and Find then
        // overwrites it.
        o.Index = 77;
        InitFindOptions(c.Word, c.SentenceStart, c.LowerFirst, c.IgnoreCase, 0, false, false, o);
        EXPECT_EQ(o.Index, 77);
        EXPECT_EQ(view_->Find(o), c.Hit) << c.Word;
        EXPECT_EQ(o.Word, c.OutWord) << c.Word;
        EXPECT_EQ(o.Rest, c.Rest) << c.Word;
        EXPECT_EQ(o.Index, c.Index) << c.Word;
        EXPECT_EQ(o.LowerFirst, c.OutLowerFirst) << c.Word;
        EXPECT_EQ(o.IgnoreCase, c.OutIgnoreCase) << c.Word;
    }
}

// FindOrNearest returns true only for a real hit. Otherwise the position is that of the first
// headword beginning with the word, or -1 when there is none. "met" leads to "metro", but "mez",
// which would sort between "metro" and "milla", gives -1. A leading quote or a trailing full stop
// is ignored.
TEST_F(SampleDictionary, NearestEntryAndIndexOfWord) {
    const struct {
        std::string Word;
        int Position;
    } cases[] = {
        {"met", IndexOf("metro")},    {"al", 0},    {"aa", -1},  {"met.", IndexOf("metro")},
        {"\"hab", IndexOf("hablar")}, {"zumo", -1}, {"mez", -1},
    };
    for (const auto& c : cases) {
        TZnajdzOpcje o;
        InitFindOptionsAt(c.Word, false, o);
        // No valid answer is -5, so an unwritten position can't pass for the -1 of "none".
        int position = -5;
        EXPECT_FALSE(view_->FindOrNearest(o, position)) << c.Word;
        EXPECT_EQ(position, c.Position) << c.Word;
    }
    TZnajdzOpcje o;
    InitFindOptionsAt("pie", false, o);
    int position = -5;
    EXPECT_TRUE(view_->FindOrNearest(o, position));
    EXPECT_EQ(position, IndexOf("pie"));

    // IndexOfWord also accepts the beginning of a word, in either letter case, and gives the first
    // entry that fits: "m" stops at "Madrid", ahead of "metro" and "milla".
    EXPECT_EQ(view_->IndexOfWord("a"), 0);
    EXPECT_EQ(view_->IndexOfWord("A"), 0);
    EXPECT_EQ(view_->IndexOfWord("luz"), IndexOf("luz"));
    EXPECT_EQ(view_->IndexOfWord("m"), IndexOf("Madrid"));
    TMemoryDictionary empty({});
    EXPECT_EQ(empty.View->IndexOfWord("a"), -1);
    // The options still ask for "pie". With an empty file the position must be overwritten with
    // -1, not left at 3.
    int nearest = 3;
    EXPECT_FALSE(empty.View->FindOrNearest(o, nearest));
    EXPECT_EQ(nearest, -1);
}

// Each thread keeps the answers of its look-ups: a word asked again must get
// the first answer in every field, a miss must leave the caller's rest alone,
// and an edit of the file must be seen at once.
TEST_F(SampleDictionary, LookUpsAskedAgainAnswerAlikeAndSeeEdits) {
    // Holds everything a look-up can change, so the defaulted comparison catches a repeated answer
    // that differs in just one field.
    struct TAnswer {
        bool Hit;
        std::string Word, Rest;
        int Index;
        bool LowerFirst, IgnoreCase;
        int Position;
        bool operator==(const TAnswer&) const = default;
    };
    // Builds fresh options for every question because the look-up writes its results into them.
    // Rest is preset to "caller" to show whether a miss touches it, and the position stays at -5
    // when plain Find is used.
    const auto ask = [&](const std::string& word, bool sentenceStart, bool ignoreCase, bool nearest) {
        TZnajdzOpcje o;
        InitFindOptions(word, sentenceStart, false, ignoreCase, FindOptIgnoreAccents, false, false, o);
        o.Rest = "caller";
        int position = -5;
        const bool hit = nearest ? view_->FindOrNearest(o, position) : view_->Find(o);
        return TAnswer{hit, o.Word, o.Rest, o.Index, o.LowerFirst, o.IgnoreCase, position};
    };
    const std::vector<std::string> words = {"metro", "Metro", "METRO", "mADRID\xF7x", "metro\xF7s de",
                                            "casi", "zumo", Es("rapido"), "casita"};
    // Runs 9 words in both modes, with and without sentence start: 36 combinations of four
    // questions each. Every question is put twice in a row, so the second can be served from the
    // kept answers.
    for (const bool nearest : {false, true})
        for (const std::string& word : words)
            for (const bool start : {false, true}) {
                const TAnswer first = ask(word, start, true, nearest);
                EXPECT_EQ(ask(word, start, true, nearest), first) << word;
                if (!first.Hit) {
                    EXPECT_EQ(first.Rest, "caller") << word;
                }
                // Other options are another question.
                const TAnswer exact = ask(word, start, false, nearest);
                // Asked right after the same word with IgnoreCase on; an answer kept without
                // regard to the options would show up here.
                EXPECT_EQ(ask(word, start, false, nearest), exact) << word;
            }
    EXPECT_FALSE(ask("casita", false, false, false).Hit);
    const TAnswer before = ask("casi", false, false, true);
    EXPECT_EQ(before.Position, -1); // no headword begins with it

    int at = 0;
    // The miss gives the insertion point: "casita" belongs between "casa" (3) and "casona" (4), so
    // it goes in at 4 and the later entries move up by one.
    ASSERT_FALSE(file_.Find("casita", at));
    file_.Insert(at, view_->EncodeLine("casita _##1 " + Lit("domek *1", LangPolish)));
    const TAnswer inserted = ask("casita", false, false, false);
    EXPECT_TRUE(inserted.Hit);
    EXPECT_EQ(inserted.Index, at);
    EXPECT_EQ(ask("casi", false, false, true).Position, at);
    // The insertion point of a miss is part of the answer too. It was 28 before the insertion and
    // must now be 29.
    EXPECT_EQ(ask("zumo", false, false, false).Index, view_->Count());

    // With the line gone the file is as it was, so the answer must equal the earlier one in all
    // fields, including the -1.
    file_.Delete(at);
    EXPECT_FALSE(ask("casita", false, false, false).Hit);
    EXPECT_EQ(ask("casi", false, false, true), before);
}

// With FindOptUmlauts, "ue" in the word asked for also matches "ü", and Word is replaced by the
// headword as the dictionary spells it. Without the option the same word misses and the caller's
// spelling stays.
TEST(DictionaryView, GermanDigraphsFindTheUmlautHeadword) {
    TMemoryDictionary german({Lit("Brücke_bridge", LangGerman), Lit("Tür_door", LangGerman), "Zug_train"},
                             LangGerman);
    TZnajdzOpcje o;
    InitFindOptions("Tuer", false, false, false, FindOptUmlauts, false, false, o);
    EXPECT_TRUE(german.View->Find(o));
    EXPECT_EQ(o.Word, Lit("Tür", LangGerman));
    EXPECT_EQ(o.Index, 1);
    InitFindOptions("Bruecke\xF7n", false, false, false, FindOptUmlauts, false, false, o);
    EXPECT_TRUE(german.View->Find(o));
    EXPECT_EQ(o.Word, Lit("Brücke", LangGerman));
    EXPECT_EQ(o.Rest, "n");
    InitFindOptions("Tuer", false, false, false, 0, false, false, o);
    EXPECT_FALSE(german.View->Find(o));
    EXPECT_EQ(o.Word, "Tuer");
}

TEST(DictionaryView, WildcardSearchIntoTheResultList) {
    TMemoryDictionary d({"ab_5", "abc_1", "abcd_2", "abd e_6", "Abe_7", "x abc_4", "xabc_3"});
    // A pattern without "*" may match anywhere in the headword, and "?" stands for exactly one
    // character: "ab?" finds "xabc" and "abcd" but not "ab". A "*" ties the pattern to the whole
    // headword, so "A*" wants the beginning and "*c" the end. With whole words, plain "abc" also
    // finds the second word of "x abc".
    const struct {
        std::string Pattern;
        bool WholeWords, MatchCase;
        std::vector<std::string> Keys;
    } cases[] = {
        {"ab?", false, false, {"abc", "abcd", "abd e", "Abe", "x abc", "xabc"}},
        {"ab?", true, false, {"abc", "abd e", "Abe"}}, // only a first word matches
        {"abc", false, false, {"abc", "abcd", "x abc", "xabc"}},
        {"abc", true, false, {"abc", "x abc"}},
        {"A*", false, false, {"ab", "abc", "abcd", "abd e", "Abe"}},
        {"A*", false, true, {"Abe"}},
        {"*c", false, false, {"abc", "x abc", "xabc"}},
        {"q", false, false, {}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(d.View->Search(c.Pattern, c.WholeWords, c.MatchCase), static_cast<int>(c.Keys.size()))
            << c.Pattern << " whole " << c.WholeWords;
        // Count and EntryKey follow the mode: the hits while it is on, the seven lines of the file
        // once it is off again.
        d.View->SetResultMode(true);
        ASSERT_EQ(d.View->Count(), static_cast<int>(c.Keys.size()));
        for (int i = 0; i < d.View->Count(); ++i)
            EXPECT_EQ(d.View->EntryKey(i), c.Keys[static_cast<std::size_t>(i)]);
        d.View->SetResultMode(false);
        EXPECT_EQ(d.View->Count(), 7);
    }

    // The results keep their stored lines and are read through the view.
    EXPECT_EQ(d.View->SearchW(u"ab?", false, false), 6);
    d.View->SetResultMode(true);
    d.View->SetResultMode(true); // twice: the real file is still behind it
    EXPECT_EQ(d.View->EntryRest(0), "1");
    EXPECT_EQ(d.View->ResultList->RawLine(0), d.File.RawLine(1));
    TZnajdzOpcje o;
    InitFindOptionsAt("abc", false, o);
    EXPECT_FALSE(d.View->Find(o)); // the result list has no headwords of its own
    // The argument is how many hits to drop, not how many to keep: 6 minus 2 leaves 4. A negative
    // number changes nothing, and one larger than the list empties it. The bound file keeps its
    // seven lines throughout.
    d.View->TrimResults(2);
    EXPECT_EQ(d.View->Count(), 4);
    d.View->TrimResults(-1);
    EXPECT_EQ(d.View->Count(), 4);
    d.View->TrimResults(9);
    EXPECT_EQ(d.View->Count(), 0);
    d.View->SetResultMode(false);
    EXPECT_EQ(d.View->Count(), 7);
}

TEST(DictionaryView, LockIsReentrant) {
    TMemoryDictionary d({"abc_1"});
    // Holds the view's lock while calling methods that may take it again on the same thread. With
    // a non-recursive mutex that could hang.
    std::lock_guard<std::recursive_mutex> outer(d.View->Lock);
    EXPECT_EQ(d.View->EntryKey(0), "abc");
    EXPECT_EQ(d.View->EntryRest(0), "1");
}

TEST(DictionaryView, LookUpSeesOneStateOfTheFileWhileAnotherThreadEdits) {
    std::vector<std::string> lines;
    // Numbers from 1000 to 1299 all have four digits, so text order equals number order. The rest
    // repeats the number, which lets a hit be checked against the word asked for.
    for (int i = 0; i < 300; ++i)
        lines.push_back("m" + std::to_string(1000 + i) + "_" + std::to_string(i));
    TMemoryDictionary d(lines);
    auto editor = MainView();
    editor->Bind(&d.File);
    // Encoded beforehand through a second view, so the writer thread touches only the file and
    // this string. "a" sorts before every "m" word, so index 0 is its right place.
    const std::string early = editor->EncodeLine("a_0");
    std::atomic<bool> stop{false};
    // Lines come and go in front of the words looked up, moving their indexes.
    std::thread writer([&] {
        for (int i = 0; i < 20000; ++i) {
            d.File.Insert(0, early);
            d.File.Delete(0);
        }
        stop = true;
    });
    int misses = 0, wrongRests = 0, lookUps = 0;
    // Runs until the writer has finished and at least 2000 look-ups were made, so a fast writer
    // can't cut the test short.
    for (int i = 0; !stop || lookUps < 2000; ++i, ++lookUps) {
        // Stays between 10 and 289, inside the 300 words of the file, so a miss can only come from
        // the concurrent edits.
        const int n = 10 + i % 280;
        TZnajdzOpcje o;
        InitFindOptions("m" + std::to_string(1000 + n), false, false, false, 0, false, false, o);
        // Even rounds call Find alone, which must see one consistent state without help from the
        // caller.
        if (i % 2 == 0) {
            misses += d.View->Find(o) ? 0 : 1;
            continue;
        }
        // Without the guard an edit could fall between Find and EntryRest. While "a" is in front,
        // m1015 stands at 16; after the delete, index 16 holds m1016 and the rest would be "16"
        // instead of "15".
        const TTransSlownik::TReadGuard guard(*d.View); // the hit is read in the same state
        if (!d.View->Find(o))
            ++misses;
        else if (d.View->EntryRest(o.Index) != std::to_string(n))
            ++wrongRests;
    }
    // Joined before the results are checked, because destroying a thread that is still joinable
    // ends the program.
    writer.join();
    EXPECT_EQ(misses, 0) << "of " << lookUps;
    EXPECT_EQ(wrongRests, 0) << "of " << lookUps;
}

TEST(DictionaryView, ReadGuardsNestAndLetOtherFilesBe) {
    TMemoryDictionary a({"abc_1", "abd_2"});
    TMemoryDictionary b({"xyz_3"});
    {
        // Two guards on one view and one on another file are held by the same thread. The block
        // ends them before the edits below, which need the files free again.
        const TTransSlownik::TReadGuard outer(*a.View);
        const TTransSlownik::TReadGuard inner(*a.View);
        const TCustomSlownikHasla::TReadGuard other(b.File);
        int index = -1;
        EXPECT_TRUE(a.View->FindWord("abd", index));
        EXPECT_EQ(index, 1);
        EXPECT_EQ(a.View->EntryRest(index), "2");
        // A guard on the file offers Find and RawLine itself, and its RawLine also gives an empty
        // text past the end.
        EXPECT_TRUE(other.Find("xyz", index));
        EXPECT_EQ(other.RawLine(0), b.File.RawLine(0));
        EXPECT_EQ(other.RawLine(1), "");
    }
    // Every guard let go: the files can be changed again.
    a.File.Add(a.View->EncodeLine("abe_3"));
    b.File.Delete(0);
    EXPECT_EQ(a.View->Count(), 3);
    EXPECT_EQ(b.View->Count(), 0);
}

TEST(DictionaryView, ViewsSharingAFileReadTheirOwnKeys) {
    TMemoryDictionary d({"[el] metro_1"});
    auto other = MainView();
    other->HeadwordRemoveChars = TCharSet();
    other->Bind(&d.File); // the last view bound decides the file's own headwords
    EXPECT_EQ(other->EntryKey(0), "[el] metro");
    EXPECT_EQ(d.View->EntryKey(0), "el metro");
    int index = -1;
    // EntryKey applies the view's own settings to the line, but FindWord searches the headwords
    // kept by the file. These follow the last view bound and now read "[el] metro", so the word is
    // missed.
    EXPECT_FALSE(d.View->FindWord("el metro", index));
    // The relaxed steps compare the view's own keys too, not the file's.
    TZnajdzOpcje o;
    InitFindOptions("El metro", true, false, false, 0, false, false, o);
    EXPECT_TRUE(d.View->Find(o));
    EXPECT_EQ(o.Word, "el metro");
    // Puts this view's settings back on the shared file, after which FindWord succeeds. The other
    // view's keys don't change, as they are derived from the line on each view's own terms.
    d.View->ApplySettings();
    EXPECT_TRUE(d.View->FindWord("el metro", index));
    EXPECT_EQ(other->EntryKey(0), "[el] metro");
}

TEST(SampleForms, EveryReadingOfAFormIsALine) {
    SetDictionaryDataFolder(SampleFolder);
    TSlownikHaslaLocal forms;
    forms.SetIdentity(AppProductNumber(), DictForms, LangSpanish, LangPolish);
    // There is no view here to pass settings on, so coding and alphabet are set on the file
    // directly, before loading. The product number and the 2 must match those given to
    // UnscrambleText below.
    forms.SetCoding(AppProductNumber(), AppConst().ScrambledDictionaries, "\\", 2);
    forms.SetCharSets(LangToAlphabet(LangSpanish), TCharSet(), TCharSet(), false);
    EXPECT_EQ(DictionaryFileNameOf(forms, ""), SampleFolder + "esp2.so");
    ASSERT_TRUE(forms.LoadFromFile(DictionaryFileNameOf(forms, ""), false));
    EXPECT_TRUE(forms.BadLines().empty());
    int index = -1;
    ASSERT_TRUE(forms.Find("vino", index));
    // Find stops at the first of several equal headwords. "vino" has exactly two readings on
    // neighbouring lines, so the third line must be a different form.
    EXPECT_EQ(forms.HeadwordAt(index + 1), "vino");
    EXPECT_NE(forms.HeadwordAt(index + 2), "vino");
    ASSERT_TRUE(forms.Find("millas", index));
    const std::string line = Kod().UnscrambleText(forms.RawLine(index), AppProductNumber(), false, 2);
    // A line holds the form, a backslash, the character \x02 and then the base word: "millas"
    // leads to "milla".
    EXPECT_EQ(line, std::string("millas\\\x02milla"));
    SetDictionaryDataFolder("");
}

TEST(DictionaryView, RussianPrefersTheEntryWithTheSameStress) {
    std::string stressed = "m";
    stressed.push_back(static_cast<char>(RuStressedVowel('a')));
    stressed += "ma";
    // The two headwords differ only in the stress mark. Storing them in either order shows that
    // FindWord picks the exact spelling and not simply the first of the near-equal entries.
    for (const bool stressedFirst : {false, true}) {
        TMemoryDictionary d(stressedFirst ? std::vector<std::string>{stressed + "_2", "mama_1"}
                                          : std::vector<std::string>{"mama_1", stressed + "_2"},
                            LangRussian);
        int index = -1;
        ASSERT_TRUE(d.View->FindWord(stressed, index));
        EXPECT_EQ(d.View->EntryKey(index), stressed);
        ASSERT_TRUE(d.View->FindWord("mama", index));
        EXPECT_EQ(d.View->EntryKey(index), "mama");
    }
}
