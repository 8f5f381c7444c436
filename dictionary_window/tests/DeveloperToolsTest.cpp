// The developer tools: the headword-list tool over the dictionary window's
// renderer, the parameters of the begin-and-end-mark mode, the developer
// options with the Russian pronunciation tools, the frequency lists, and the
// test menus that only developer builds make.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/tests/ModalScript.h"
#include "dictionary_window/tests/WindowTestTools.h"
#include "dictionary_window/untSlownikListaHasel.h"
#include "dictionary_window/untTester.h"
#include "dictionary_window/untTesty.h"
#include "dictionary_window/untTestyFrekwencja.h"
#include "foundation/qt/RtfReader.h"
#include "foundation/untCodePages.h"
#include "foundation/untFrequency.h"
#include "foundation/untLiteral.h"
#include "foundation/untSystemInfo.h"
#include "platform/core/FileIO.h"

namespace fs = std::filesystem;

namespace {

// A dictionary set of its own for a test: the lines (UTF-8, read as 8-bit
// text) written as a file in the order its view searches and loaded back,
// as a shipped file is loaded.
struct TOwnSet {
    // The folder must exist before Load saves into it. create_directories also makes missing
    // parents and accepts a folder that is already there.
    TOwnSet(TLanguageId lang1, TLanguageId lang2, const fs::path& folder) : Set(lang1, lang2), Folder(folder) {
        fs::create_directories(folder);
    }
    // Tests pass the address of this subset to Prepare or return it from PairSubSet, so the
    // TOwnSet has to outlive the commands that work on it.
    TPodZestawSlownikow& Sub() { return Set.SubSet(ClientKeyOtherWindows); }
    // Asks the view where a line belongs, inserts it there in the file, then sends the file
    // through the disk. The view must be the one that reads this file, because the index it gives
    // is used on the file: MainFile goes with MainView, FormsFile with FormsView. An ASSERT that
    // fails here leaves this function but not the test that called it.
    void Load(TSlownikHaslaLocal& file, TTransSlownik& view, const std::string& name,
              const std::vector<std::string>& lines) {
        for (const std::string& utf8 : lines) {
            // The conversion uses LangPolish whatever languages the set has, so headwords of the
            // Russian set are written in plain Latin letters.
            const std::string line = Lit(utf8, LangPolish);
            int index = 0;
            // The headword ends at the first space, underscore or backslash: "casa _##1 dom *1"
            // gives "casa", and a forms line gives the form before its backslash. The result of
            // FindWord is not needed; index is the place to insert at, so the lines may come in
            // any order.
            view.FindWord(line.substr(0, line.find_first_of(" _\\")), index);
            file.Insert(index, view.EncodeLine(line));
        }
        const std::string path = (Folder / name).string();
        ASSERT_TRUE(file.SaveToFile(path, false));
        // Emptied before loading, so that the entries counted below can have come from the saved
        // file alone.
        file.Clear();
        ASSERT_TRUE(file.LoadFromFile(path, false));
        ASSERT_EQ(file.Count(), static_cast<int>(lines.size()));
        // Comes after the load, so that the subset takes up the content read from disk and not the
        // lines inserted above.
        Sub().Refresh();
    }
    void LoadMain(const std::vector<std::string>& lines) { Load(Set.MainFile, Sub().MainView, "main.sg", lines); }

    TZestawSlownikow Set;
    fs::path Folder;
};

// Uses EXPECT and not ASSERT because the function returns a value: a failed read marks the test as
// failed, and the caller goes on with whatever content holds.
std::string ReadFile(const fs::path& path) {
    std::string content;
    EXPECT_EQ(ReadWholeFile(path.string(), content), TFileRead::Ok) << path;
    return content;
}

// Splits at CR LF. An end of line at the very end adds no empty item, while an empty line in the
// middle is kept: "a\r\nb\r\n" gives two items and "a\r\n\r\nb" gives three. Empty text gives
// none. Tests use the size as the number of lines written.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        // For a last line without CR LF, end is the size of the text, so start passes it and the
        // loop stops.
        start = end + 2;
    }
    return lines;
}

class DeveloperToolsTest : public DictionaryWindowTest {
  protected:
    void SetUp() override {
        DictionaryWindowTest::SetUp();
        tool = std::make_unique<TfrmSlownikListaHasel>();
        // Messages are collected instead of shown, so no box waits for an answer, and tests can
        // compare both their text and their number.
        tool->ShowMessage = [this](const QString& text) { messages << text; };
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the tool goes before the base fixture cleans up what it set up
        // first.
        tool.reset();
        DictionaryWindowTest::TearDown();
    }
    // Runs a command that asks for a file first.
    void WithFile(const fs::path& file, const std::function<void()>& command) {
        // The script answers the file dialog that the command opens and has to exist before the
        // command runs. An answer left over afterwards means that the command never asked for a
        // file.
        TModalScript script({TModalScript::ChooseFile(file.string())});
        command();
        EXPECT_EQ(script.Left(), 0);
    }

    std::unique_ptr<TfrmSlownikListaHasel> tool;
    QStringList messages;
};

QTextCharFormat FormatAt(QTextDocument* doc, const QString& text) {
    const QTextCursor found = doc->find(text);
    QTextCursor at(doc);
    // QTextCursor::charFormat gives the format of the character before the cursor, so the cursor
    // is put one place after the start of the match to read its first character. The match is the
    // first one in the document, and case is ignored.
    at.setPosition(found.selectionStart() + 1);
    return at.charFormat();
}

// ---- headword-list tool

TEST_F(DeveloperToolsTest, StartRendersTheListedEntriesAndMarksAMissingOne) {
    auto window = MakeWindow(AppModeExtDict, EsPl());
    tool->Prepare(window.get(), EsPl(), window->SubSet);
    // Put there before the run, so that the check below can tell whether rendering left the
    // clipboard as it was.
    QApplication::clipboard()->setText(QStringLiteral("the user's own"));
    // Turned on so that the run has something to turn off and to put back: the output must lack
    // "casa blanca" although the setting is true before and after.
    Settings().WyswietlajZwroty = true;
    // The unknown word stands between two known ones, so the run has to go on after it. The final
    // line end must not count as a fourth, empty headword, which would bring a second "Uwaga".
    tool->memLista->setPlainText(QStringLiteral("casa\nnieznane\ncoche\n"));
    tool->show();
    tool->btnStartClick();

    const QString result = tool->redLista->toPlainText();
    EXPECT_TRUE(result.contains(QStringLiteral("mieszkanie")));
    EXPECT_TRUE(result.contains(QStringLiteral("samochód")));
    EXPECT_LT(result.indexOf(QStringLiteral("mieszkanie")), result.indexOf(QStringLiteral("samochód")));
    EXPECT_TRUE(result.contains(QStringLiteral("\n\nUwaga: nie znaleziono \"nieznane\"\n\n"))) << result.toStdString();
    EXPECT_FALSE(result.contains(QStringLiteral("casa blanca"))) << "phrases are off for the run";
    EXPECT_EQ(result.count(QStringLiteral("Uwaga")), 1) << "the last line end adds no line";
    EXPECT_TRUE(Settings().WyswietlajZwroty);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("the user's own"));
    EXPECT_EQ(messages, QStringList{QStringLiteral("Koniec !")});

    // The entries keep the window's formatting.
    ASSERT_TRUE(window->ShowExactHeadword("coche"));
    EXPECT_EQ(FormatAt(tool->redLista->document(), QStringLiteral("samochód")),
              FormatAt(window->redSlownik->document(), QStringLiteral("samochód")));
    // Shows that the equality above means something: if all text had one format, it would hold
    // even with the formatting lost.
    EXPECT_NE(FormatAt(tool->redLista->document(), QStringLiteral("coche")),
              FormatAt(tool->redLista->document(), QStringLiteral("samochód")));
    WritePicture(*tool, QStringLiteral("headword-list"));
}

TEST_F(DeveloperToolsTest, CountGivesSubRecordsMeaningsWithoutObsoleteOnesAndPhrases) {
    TOwnSet own(LangSpanish, LangPolish, dir_ / "count");
    own.LoadMain({"alto _##4 wysoki *5 ##9 wysoko *6",
                  "casa _##1 dom *1, mieszkanie *3 ×casa blanca_1 biały dom ×en casa_1 w domu, u siebie, w chacie",
                  "coche _##1 samochód *1, auto *4, wóz \u2030 *1"});
    auto window = MakeWindow(AppModeExtDict, EsPl());
    tool->Prepare(window.get(), EsPl(), &own.Sub());
    tool->btnLiczClick();
    EXPECT_EQ(tool->redLista->toPlainText(), QStringLiteral("Słownik główny:\n\nLiczba haseł: 3\nLiczba podrekordów: 4\n"
                                                            "Liczba znaczeń: 6\nLiczba zwrotów pod hasłami: 2\n"
                                                            "Liczba znaczeń zwrotów pod hasłami: 4\n"));
    EXPECT_EQ(tool->btnLicz->text(), QStringLiteral("Licz"));
    EXPECT_FALSE(tool->Running);
    // The view's own entry keeps its obsolete meaning for its other readers.
    EXPECT_EQ(own.Sub().MainView.EntryAt(2).SubRecords.Get(0)->Meanings.Count(), 3);

    // Stopped after the first entry: the headwords are still all counted.
    tool->OnEntry = [this](int index) {
        if (index == 0) tool->btnLiczClick();
    };
    tool->btnLiczClick();
    EXPECT_TRUE(tool->redLista->toPlainText().contains(QStringLiteral("Liczba haseł: 3\nLiczba podrekordów: 2\n")));
}

TEST_F(DeveloperToolsTest, AllEntriesAsTextExpandTheirReferences) {
    TOwnSet own(LangSpanish, LangPolish, dir_ / "text");
    // The entry auto holds nothing but a reference to coche, so the word samochód can reach its
    // line only if the reference is followed.
    own.LoadMain({"auto _##1 ==coche", "coche _##1 samochód *1", "perro _##1 pies *1"});
    auto window = MakeWindow(AppModeExtDict, EsPl());
    tool->Prepare(window.get(), EsPl(), &own.Sub());
    const fs::path file = dir_ / "entries.txt";
    WithFile(file, [this] { tool->btnWszystkie2Click(); });
    const std::vector<std::string> lines = Lines(ReadFile(file));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].rfind("auto", 0), 0u);
    // The file holds 8-bit text, so the word looked for is converted with Lit; its UTF-8 bytes
    // would not match.
    EXPECT_NE(lines[0].find(Lit("samochód", LangPolish)), std::string::npos);
    EXPECT_EQ(lines[0].find("=="), std::string::npos);
    EXPECT_EQ(lines[2].rfind("perro", 0), 0u);

    // A file that cannot be written is reported.
    messages.clear();
    // The folder does not exist, so the file cannot be created. One message in all means that the
    // error is not followed by the closing "Koniec !".
    WithFile(dir_ / "no-such-folder" / "entries.txt", [this] { tool->btnWszystkie2Click(); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Nie można zapisać"))) << messages[0].toStdString();
}

// Plain text of every numbered part file read back with the project's
// reader, until a number has no file.
std::vector<QString> ReadParts(const fs::path& base) {
    std::vector<QString> parts;
    for (int n = 1;; ++n) {
        // The base has no extension and no number: for a chosen "all.rtf" the caller passes "all",
        // and the files looked for are all1.rtf, all2.rtf and so on. A gap in the numbers would
        // end the search, and the parts behind it would be missed.
        const fs::path file = base.string() + std::to_string(n) + ".rtf";
        if (!fs::exists(file)) break;
        QTextDocument doc;
        EXPECT_TRUE(ReadRtf(QByteArray::fromStdString(ReadFile(file)), doc).Ok()) << file;
        parts.push_back(doc.toPlainText());
    }
    return parts;
}

// The headwords that follow the "---" separators of a part, in order.
std::vector<QString> SeparatedHeadwords(const QString& text) {
    // Takes the text after the three dashes up to the first space. An error line counts as well:
    // "---Błąd w haśle: casa" gives "Błąd", which the test of the damaged entry relies on.
    std::vector<QString> words;
    for (const QString& line : text.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("---"))) words.push_back(line.mid(3).section(QLatin1Char(' '), 0, 0));
    return words;
}

TEST_F(DeveloperToolsTest, AllEntriesAsRtfSplitIntoNumberedFilesHoldingEveryEntryOnce) {
    // Large enough to cross two part limits, at 10000 and 20000, so that a first, a full middle
    // and a last part all occur.
    constexpr int Entries = 25000;
    std::vector<std::string> lines;
    for (int i = 0; i < Entries; ++i) lines.push_back(WordOf(i) + " _##1 dom *1");
    TOwnSet own(LangSpanish, LangPolish, dir_ / "big");
    own.LoadMain(lines);
    auto window = MakeWindow(AppModeExtDict, EsPl());
    tool->Prepare(window.get(), EsPl(), &own.Sub());
    // Known values for both settings before the run, compared again after it: a run may change
    // them while it renders but has to put them back.
    Settings().WyswietlajZwroty = false;
    Settings().WyswietlajWymowe = 1;
    WithFile(dir_ / "all.rtf", [this] { tool->btnWszystkieClick(); });

    const std::vector<QString> parts = ReadParts(dir_ / "all");
    // An ASSERT, because the loop below reads sizes[p] for each part and the table has three
    // items.
    ASSERT_EQ(parts.size(), 3u);
    // A part ends before every entry whose index plus 1 is a multiple of
    // 10000: 9999, 10000 and the remaining 5001 entries.
    std::vector<QString> all;
    // The first part holds the indexes 0 to 9998, the second 9999 to 19998 and the third 19999 to
    // 24999. Together they make 25000, so no entry is lost or doubled at a limit.
    const std::size_t sizes[] = {9999, 10000, 5001};
    for (std::size_t p = 0; p < parts.size(); ++p) {
        const std::vector<QString> words = SeparatedHeadwords(parts[p]);
        EXPECT_EQ(words.size(), sizes[p]) << "part " << p + 1;
        all.insert(all.end(), words.begin(), words.end());
    }
    ASSERT_EQ(all.size(), static_cast<std::size_t>(Entries));
    TTransSlownikGlowny& main = own.Sub().MainView;
    // Compared with the order of the view and not with lines, since Load sorted the entries in.
    // The text of the part is UTF-8 and the key is 8-bit, so the comparison suits ASCII words.
    for (int i = 0; i < Entries; ++i) ASSERT_EQ(all[i].toStdString(), main.EntryKey(i)) << i;
    EXPECT_FALSE(Settings().WyswietlajZwroty);
    EXPECT_EQ(Settings().WyswietlajWymowe, 1);
    // One closing message for the whole run, not one for each part.
    EXPECT_EQ(messages, QStringList{QStringLiteral("Koniec !")});
    EXPECT_FALSE(tool->Running);
}

TEST_F(DeveloperToolsTest, AllEntriesAsRtfGoOnAfterADamagedEntryAndStopOnAFailedSave) {
    TOwnSet own(LangSpanish, LangPolish, dir_ / "small");
    own.LoadMain({"agua _##2 woda *2", "casa _##1 dom *1", "gato _##1 kot *1"});
    auto window = MakeWindow(AppModeExtDict, EsPl());
    tool->Prepare(window.get(), EsPl(), &own.Sub());
    // The exception starts inside the run, at casa, so the run has to catch it, write the error
    // line in place of the entry and go on to gato.
    tool->OnEntry = [](int index) {
        if (index == 1) throw std::runtime_error("damaged");
    };
    WithFile(dir_ / "few.rtf", [this] { tool->btnWszystkieClick(); });
    const std::vector<QString> parts = ReadParts(dir_ / "few");
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_TRUE(parts[0].contains(QStringLiteral("\n---Błąd w haśle: casa\n"))) << parts[0].toStdString();
    // "Błąd" stands where casa would: the failing entry keeps its separator and its place between
    // its neighbours.
    EXPECT_EQ(SeparatedHeadwords(parts[0]),
              (std::vector<QString>{QStringLiteral("agua"), QStringLiteral("Błąd"), QStringLiteral("gato")}));

    // A save that fails is reported, and the settings are put back.
    messages.clear();
    // Without the hook no entry fails, which leaves the missing folder as the one cause of an
    // error.
    tool->OnEntry = nullptr;
    Settings().WyswietlajZwroty = false;
    WithFile(dir_ / "missing" / "few.rtf", [this] { tool->btnWszystkieClick(); });
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(QStringLiteral("Nie można zapisać"))) << messages[0].toStdString();
    EXPECT_FALSE(Settings().WyswietlajZwroty);
    EXPECT_FALSE(tool->Running);
    // The caption returns after a failure too, so the button is ready to start a new run.
    EXPECT_EQ(tool->btnWszystkie->text(), QStringLiteral("Wszystkie"));
}

// ---- developer windows

TEST(DeveloperWindowsTest, TheMarksEnableOkOnlyWhenTheyMakeAStretch) {
    // What the table shows: the begin mark must not be empty once trimmed; an end mark that is
    // empty once trimmed will do only with the Enter box ticked; and two equal marks are refused
    // even then. " # " with "#" is refused because both trim to "#", and "  " with "$" because
    // nothing is left of the begin mark.
    TfrmTester tester;
    struct TCase {
        const char* Begin;
        const char* End;
        bool Enter;
        bool Ok;
    } cases[] = {
        {"", "", true, false},       {"#", "#", true, false}, {" # ", "#", false, false},
        {"#", "", true, true},       {"#", "", false, false}, {"#", "$", false, true},
        {"#", " ", false, false},    {"  ", "$", true, false},
    };
    // One dialog serves all rows, so the button has to follow the changes of the fields in both
    // directions, on and off.
    for (const TCase& c : cases) {
        tester.edtZnakOd->setText(QString::fromUtf8(c.Begin));
        tester.edtZnakDo->setText(QString::fromUtf8(c.End));
        tester.chbEnterZnakDo->setChecked(c.Enter);
        EXPECT_EQ(tester.btnOK->isEnabled(), c.Ok) << '"' << c.Begin << "\" \"" << c.End << "\" " << c.Enter;
    }
    tester.edtZnakOd->setText(QStringLiteral(" << "));
    tester.edtZnakDo->setText(QStringLiteral(">>"));
    // The mark comes back without the spaces typed around it.
    EXPECT_EQ(tester.BeginMark(), QStringLiteral("<<"));
    tester.show();
    WritePicture(tester, QStringLiteral("developer-tester"));
}

TEST(DeveloperWindowsTest, TheCodeSwitchesRoundTripEachOnItsOwnSetting) {
    using T = TTransUstawienia;
    // fields, captions and the rows of clbPokazWKodzie go together by index, and the loops count
    // to 9. A new switch has to be added at the same place in both tables, and the bounds raised.
    // Index 7 is VtDoc in each.
    TRelaxed<bool> T::*fields[] = {&T::TestoweOpcjeKoduPokazKod,    &T::TestoweOpcjeKoduPokazRdz,
                                   &T::TestoweOpcjeKoduPokazLba,    &T::TestoweOpcjeKoduPokazRdzDoc,
                                   &T::TestoweOpcjeKoduPokazLbaDoc, &T::TestoweOpcjeKoduPokazPn,
                                   &T::TestoweOpcjeKoduPokazVt,     &T::TestoweOpcjeKoduPokazVtDoc,
                                   &T::TestoweOpcjeKoduPokazPnDoc};
    const char* captions[] = {"Kod", "Rdz", "Lba", "RdzDoc", "LbaDoc", "Pn", "Vt", "VtDoc", "PnDoc"};
    TTransUstawienia& s = Settings();
    TfrmTesty testy;
    // One switch on at a time: only its own item shows it.
    for (int on = 0; on < 9; ++on) {
        for (int i = 0; i < 9; ++i) s.*fields[i] = i == on;
        // Called directly to copy the settings into the controls, since the window itself is shown
        // only at the end.
        testy.FormShow();
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(testy.clbPokazWKodzie->item(i)->text(), QLatin1String(captions[i]));
            EXPECT_EQ(testy.clbPokazWKodzie->item(i)->checkState() == Qt::Checked, i == on) << captions[i];
        }
    }
    // And back: ticking "VtDoc" alone sets TestoweOpcjeKoduPokazVtDoc alone.
    for (int i = 0; i < 9; ++i) testy.clbPokazWKodzie->item(i)->setCheckState(i == 7 ? Qt::Checked : Qt::Unchecked);
    // The spaces at both ends must be gone from the stored setting, while the bar between the two
    // words stays.
    testy.edtTylkoKomentarze->setText(QStringLiteral("  ARG|ZDANIE  "));
    testy.chbTestyPokazZwroty->setChecked(true);
    testy.btnOKClick();
    for (int i = 0; i < 9; ++i) EXPECT_EQ(bool(s.*fields[i]), i == 7) << captions[i];
    EXPECT_EQ(s.TestoweKomentarze, "ARG|ZDANIE");
    EXPECT_TRUE(s.TestowePokazZwroty);
    testy.show();
    WritePicture(testy, QStringLiteral("developer-options"));
    // These tests have no fixture that puts the settings back, and Settings() is shared by the
    // whole process. What this test left on is therefore reset by hand; of the nine switches that
    // is VtDoc alone.
    s.TestowePokazZwroty = false;
    s.TestoweKomentarze.clear();
    s.TestoweOpcjeKoduPokazVtDoc = false;
}

class FrequencyWindowTest : public DictionaryWindowTest {
  protected:
    void SetUp() override {
        DictionaryWindowTest::SetUp();
        // The window and the tests reach the same lists through Frequencies(), so words left by
        // one test would show up in the next. They are cleared on both sides of each test.
        Frequencies().Clear();
    }
    void TearDown() override {
        Frequencies().Clear();
        DictionaryWindowTest::TearDown();
    }
};

TEST_F(FrequencyWindowTest, TheCheckRemovesEveryKnownWordAndKeepsTheUnknownInOrder) {
    TOwnSet own(LangSpanish, LangPolish, dir_ / "freq");
    own.LoadMain({"casa _##1 dom *1", "gato _##1 kot *1", "perro _##1 pies *1"});
    // The forms lines lead from a form to its headword, so casas and gatos count as known without
    // being headwords. The literal is split after \x01 because a hex escape takes in all hex
    // digits that follow: with "casa" joined on, the c and the a would become part of it.
    own.Load(own.Set.FormsFile, own.Sub().FormsView, "forms.so", {"casas\\\x01" "casa", "gatos\\\x01" "gato"});
    // Known words first, last, side by side and alone; every list after
    // SortByCount, as the window leaves them.
    const std::vector<std::vector<std::pair<std::string, int>>> counted = {
        {{"casa", 9}, {"gatos", 8}, {"xoxo", 7}, {"perro", 6}, {"casas", 5}, {"zzz", 4}, {"gato", 3}},
        {{"perro", 2}},
        {{"nada", 3}, {"yyy", 2}},
    };
    for (const auto& words : counted) {
        TFrekwencjaListaNowa* list = Frequencies().Add();
        // Adding a word count times gives it that count. The counts within a list all differ, so
        // SortByCount leaves one definite order to compare with.
        for (const auto& [word, count] : words)
            for (int i = 0; i < count; ++i) list->AddWord(word);
        list->SortByCount();
    }
    TfrmTestyFrekwencja window;
    // The lambda refers to own, which is declared before the window and so is destroyed after it.
    window.PairSubSet = [&own] { return &own.Sub(); };
    window.show();
    window.TntFormShow();
    ASSERT_EQ(window.cmbFreq->count(), 3);
    // Captions count from 1 and the rows of the box from 0.
    EXPECT_EQ(window.cmbFreq->itemText(2), QStringLiteral("Frekwencja 3"));
    window.cmbFreq->setCurrentIndex(0);
    EXPECT_EQ(window.sgrFreq->rowCount(), 7);
    // List 1 is the one selected, but the check has to go through all three.
    window.btnSprawdzClick();

    // In list 1, casa and perro are headwords and casas and gatos are known through the forms.
    // perro and casas are neighbours: a loop that steps on after a removal would skip the second.
    // List 2 loses its only word but stays as an empty list.
    const std::vector<std::vector<std::string>> expected = {{"xoxo", "zzz"}, {}, {"nada", "yyy"}};
    for (int l = 0; l < 3; ++l) {
        std::vector<std::string> left;
        for (int i = 0; i < Frequencies().Lists(l)->Count(); ++i) left.push_back(Frequencies().Lists(l)->Words(i));
        EXPECT_EQ(left, expected[static_cast<std::size_t>(l)]) << "list " << l + 1;
    }
    // The grid has to follow the lists, from 7 rows down to 2, with the count of xoxo still at 7.
    ASSERT_EQ(window.sgrFreq->rowCount(), 2);
    EXPECT_EQ(window.sgrFreq->item(0, 0)->text(), QStringLiteral("xoxo"));
    EXPECT_EQ(window.sgrFreq->item(0, 1)->text(), QStringLiteral("7"));
    WritePicture(window, QStringLiteral("developer-frequencies"));

    // Clearing asks first.
    window.AskYesNo = [](const QString&) { return false; };
    window.btnCzyscClick();
    EXPECT_EQ(Frequencies().Count(), 3);
    // Agrees to this exact question alone, so a changed text would leave the lists in place and
    // fail the checks below.
    window.AskYesNo = [](const QString& text) { return text == QStringLiteral("Na pewno?"); };
    window.btnCzyscClick();
    EXPECT_EQ(Frequencies().Count(), 0);
    EXPECT_EQ(window.cmbFreq->count(), 0);
}

TEST_F(FrequencyWindowTest, TheListsSaveToAndLoadFromTheFileOfProductAndMode) {
    SetAppMode(AppModeTrans);
    const std::string name = TfrmTestyFrekwencja::FrequencyFileName();
    EXPECT_EQ(name, Settings().DataFolder + "freq_24_1.dat");
    // A missing file loads as empty lists.
    Frequencies().Add()->AddWord("stale");
    EXPECT_TRUE(TfrmTestyFrekwencja::LoadFrequencyFile());
    EXPECT_EQ(Frequencies().Count(), 0);

    Frequencies().Add()->AddWord("uno");
    // The same word again raises its count to 2 instead of adding a second word; the count has to
    // survive the file.
    Frequencies().Lists(0)->AddWord("uno");
    Frequencies().Add()->AddWord("dos");
    ASSERT_TRUE(TfrmTestyFrekwencja::SaveFrequencyFile());
    ASSERT_TRUE(fs::exists(name));
    // What is found after the load can then come from the file alone.
    Frequencies().Clear();
    ASSERT_TRUE(TfrmTestyFrekwencja::LoadFrequencyFile());
    ASSERT_EQ(Frequencies().Count(), 2);
    EXPECT_EQ(Frequencies().Lists(0)->Words(0), "uno");
    EXPECT_EQ(Frequencies().Lists(0)->Counts(0), 2);
    EXPECT_EQ(Frequencies().Lists(1)->Words(0), "dos");

    // The option follows the check box; the file only in developer builds.
    TfrmTestyFrekwencja window;
    Settings().TestoweSledzFrekwencje = true;
    window.LoadFrequencies();
    EXPECT_TRUE(window.chbFreqSledz->isChecked());
    window.chbFreqSledz->setChecked(false);
    // Removed first, so that the file exists at the end only if SaveFrequencies wrote it.
    fs::remove(name);
    window.SaveFrequencies();
    EXPECT_FALSE(Settings().TestoweSledzFrekwencje);
    EXPECT_EQ(fs::exists(name), DeveloperBuild());
}

// ---- Russian pronunciation tools

class PronunciationToolsTest : public DictionaryWindowTest {
  protected:
    void SetUp() override {
        DictionaryWindowTest::SetUp();
        own = std::make_unique<TOwnSet>(LangRussian, LangPolish, dir_ / "ru");
        own->LoadMain({"dom _##1 dom *1", "hleb _##1 chleb *1", "kot _##1 kot *1", "les _##1 las *1"});
        // Both hooks capture the fixture: the tool works on the four entries above, and its
        // messages end up in the list the tests compare.
        testy.PairSubSet = [this] { return &own->Sub(); };
        testy.ShowMessage = [this](const QString& text) { messages << text; };
    }
    void Export(const fs::path& file) {
        TModalScript script({TModalScript::ChooseFile(file.string())});
        testy.btnWymowaRuClick();
    }
    void Check(const fs::path& in, const fs::path& out) {
        // The answers are used in the order the command asks: first the file to check, then the
        // file for the result.
        TModalScript script({TModalScript::ChooseFile(in.string()), TModalScript::ChooseFile(out.string())});
        testy.btnWymowaSprawdzClick();
    }

    // Declared before testy, so it is destroyed after it, and the hook in testy does not outlast
    // the set it returns.
    std::unique_ptr<TOwnSet> own;
    TfrmTesty testy;
    QStringList messages;
};

TEST_F(PronunciationToolsTest, TheExportWritesEveryHeadwordWithItsSpellingAndTheCheckFindsThemBack) {
    // A stop pressed while no tool runs keeps neither from running.
    testy.btnStopClick();
    const fs::path exported = dir_ / "wymowa.txt";
    Export(exported);
    const std::vector<std::string> lines = Lines(ReadFile(exported));
    ASSERT_EQ(lines.size(), 4u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Line i has to belong to entry i, so the headword is taken from the view by index.
        const std::string headword = own->Sub().MainView.EntryKey(static_cast<int>(i));
        EXPECT_NE(lines[i].find(" _ " + headword + " {"), std::string::npos) << lines[i];
        EXPECT_EQ(lines[i].back(), '}') << lines[i];
        // The part before " _ " is the spelling; the byte B4 must not be left in it.
        EXPECT_EQ(lines[i].substr(0, lines[i].find(" _ ")).find('\xB4'), std::string::npos) << lines[i];
    }
    EXPECT_EQ(messages, QStringList{QStringLiteral("Koniec !")});

    // The check: the exported file plus a line whose heard text leads to
    // another headword and one that leads to none.
    testy.btnStopClick();
    std::string input = ReadFile(exported);
    // In the first line the spelling and the braces say kot but the headword is dom, so the check
    // finds a different one. In the second nothing can be found. The results are "różne" and
    // "brak", both with the text concerned.
    input += "kot _ dom {kot}\r\nqqqq _ qqqq {qqqq}\r\n";
    ASSERT_TRUE(WriteFileAtomically((dir_ / "check-in.txt").string(), input));
    const fs::path checked = dir_ / "check-out.txt";
    Check(dir_ / "check-in.txt", checked);
    const std::vector<std::string> out = Lines(ReadFile(checked));
    ASSERT_EQ(out.size(), 6u);
    // A checked line keeps its text and gets its result added at the end. The mark goes through
    // Lit because the file is 8-bit.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(out[i], lines[i] + Lit(" §OK", LangPolish)) << i;
    EXPECT_EQ(out[4], "kot _ dom {kot}" + Lit(" §różne: kot", LangPolish));
    EXPECT_EQ(out[5], "qqqq _ qqqq {qqqq}" + Lit(" §brak: qqqq", LangPolish));
    testy.show();
    WritePicture(testy, QStringLiteral("developer-pronunciation"));
}

TEST_F(PronunciationToolsTest, StopEndsARunningExport) {
    // Stop is pressed from inside the export when it reaches entry 1. Entry 0 is written by then,
    // so the file is still saved and holds one line.
    testy.OnStep = [this](int index) {
        if (index == 1) testy.btnStopClick();
    };
    const fs::path exported = dir_ / "stopped.txt";
    Export(exported);
    EXPECT_EQ(Lines(ReadFile(exported)).size(), 1u);
    // The request is used up by the run it ended; left set, it could stop the next one.
    EXPECT_FALSE(testy.StopRequested);
    EXPECT_FALSE(testy.Running);
}

// ---- test menus

TEST_F(DeveloperToolsTest, OnlyADeveloperBuildMakesTheTestMenu) {
    for (TAppMode mode : {AppModeExtDict, AppModeTrans}) {
        auto window = MakeWindow(mode, EsPl());
        QMenu* menu = window->findChild<QMenu*>(QStringLiteral("mniTesty"));
        // Without a developer build the menu must not exist at all, and the checks on its items
        // are skipped.
        EXPECT_EQ(menu != nullptr, DeveloperBuild()) << mode;
        if (menu) {
            QStringList items;
            for (QAction* item : menu->actions())
                if (!item->isSeparator()) items << item->text();
            // Separators are not counted. The main window has three items and the translator's
            // window one, and the word list comes first in both.
            EXPECT_EQ(items.size(), mode == AppModeExtDict ? 3 : 1) << items.join(u',').toStdString();
            EXPECT_EQ(items.front(), QStringLiteral("Lista słów (test)"));
        }
    }
}

} // namespace
