// The notes window over the dictionary window's notes fixture ("casa" with
// a two-line note): adding, editing, deleting, the jump to the headword and
// a line break through a save and a reload.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <fstream>

#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/tests/ModalScript.h"
#include "dictionary_window/tests/WindowTestTools.h"
#include "dictionary_window/untNotatki.h"
#include "dictionary_window/untOpcjeWspolne.h"
#include "foundation/untLiteral.h"

namespace {

// Plays clicks and keys into a TfrmNotatki and compares three places: the window's list and memo,
// the notes view of the shared dictionary sets, and the notes file on disk. Notes reaches the same
// view the window works on, so a test can change a note without the window's doing. Typing reaches
// the view at once, while the file changes only with SaveUserData. The deleting tests read the
// effect from the row left selected and from the controls that ExpectEnabled checks together.
class NotesWindow : public DictionaryWindowTest {
  protected:
    void SetUp() override {
        DictionaryWindowTest::SetUp();
        Settings().JezykInterfejsu = LangPolish;
        Settings().ApplyUILanguage();
    }
    // Looked up at each call instead of being kept, so a check after ReloadUserDictionaries reads
    // the view that is current then.
    static TTransSlownikNotatek& Notes() {
        return DictionarySets().SubSetOfDirection(EsPl(), ClientKeyMainWindow).NotesView;
    }
    static QStringList Rows(const TfrmNotatki& window) {
        QStringList rows;
        for (int i = 0; i < window.lsbNotatki->count(); ++i) rows << window.lsbNotatki->item(i)->text();
        return rows;
    }
    static void ExpectEnabled(const TfrmNotatki& window, bool enabled) {
        // The casts give the braced list one element type; pointers to different widget classes
        // would not deduce.
        for (QWidget* control : {static_cast<QWidget*>(window.memNotatki), static_cast<QWidget*>(window.btnDoHasla),
                                 static_cast<QWidget*>(window.btnUsun), static_cast<QWidget*>(window.btnUsunWszystkie)})
            EXPECT_EQ(control->isEnabled(), enabled) << control->metaObject()->className();
    }
    std::string NotesFile() const { return (dir_ / "user" / "esppol2.not").string(); }
    // The notes file's lines as the notes view reads them.
    std::string NotesFileLines() const {
        std::ifstream in(NotesFile(), std::ios::binary);
        std::string out, line;
        while (std::getline(in, line)) {
            // The file is read in binary mode, so the carriage return of a CRLF line end is still
            // there and has to go before decoding.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            out += Notes().DecodeLine(line) + "|";
        }
        return out;
    }
};

TEST_F(NotesWindow, ANewNoteIsMadeAtOnceAndOnlyTheUsersTypingWritesNotes) {
    TfrmNotatki window;
    window.ApplySettings();
    window.ShowForPair(EsPl());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(Rows(window), QStringList{"casa"});
    EXPECT_EQ(window.memNotatki->toPlainText(), QStringLiteral("Pierwsza linia\ndruga linia"));
    ExpectEnabled(window, true);
    EXPECT_FALSE(Notes().Modified);

    window.AddNoteFor("perro");
    EXPECT_EQ(Rows(window), (QStringList{"casa", "perro"}));
    EXPECT_EQ(window.lsbNotatki->currentRow(), 1);
    int index = -1;
    // The note's text is still empty, so the entry itself is looked up to show that it exists.
    EXPECT_TRUE(Notes().FindWord("perro", index));
    EXPECT_EQ(Notes().NoteOf("perro"), "");
    EXPECT_TRUE(window.memNotatki->toPlainText().isEmpty());
    // A widget has the focus only in the active window, so the check is waived when the window
    // manager has not activated this one.
    EXPECT_TRUE(window.memNotatki->hasFocus() || !window.isActiveWindow());

    // Selecting and filling write nothing, so a note typed elsewhere in the
    // meantime would survive them.
    Notes().ReplaceNote("casa", "zmieniona");
    window.lsbNotatki->setCurrentRow(0);
    window.lsbNotatki->setCurrentRow(1);
    window.FillList();
    EXPECT_EQ(Notes().NoteOf("casa"), "zmieniona");
    EXPECT_EQ(Notes().NoteOf("perro"), "");

    // Selected again so that the keys go to perro whatever row FillList left current.
    window.lsbNotatki->setCurrentRow(1);
    QTest::keyClicks(window.memNotatki, QStringLiteral("pies"));
    QTest::keyClick(window.memNotatki, Qt::Key_Return);
    // Typed as one key event: the test's key clicks know only ASCII.
    QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QStringLiteral("łańcuch"));
    QApplication::sendEvent(window.memNotatki, &typed);
    // NoteOf gives the bytes in the dictionary's Polish encoding, hence Lit; NoteOfW gives the
    // same note as Unicode text.
    EXPECT_EQ(Notes().NoteOf("perro"), "pies\n" + Lit("łańcuch", LangPolish));
    EXPECT_EQ(window.NoteOfW(QStringLiteral("perro")), QStringLiteral("pies\nłańcuch"));
    WritePicture(window, QStringLiteral("notes-window"));

    // Two bytes 2 in the file, one line break after the reload.
    ASSERT_TRUE(Settings().SaveUserData(nullptr, false, true));
    EXPECT_NE(NotesFileLines().find("perro_pies\x02\x02" + Lit("łańcuch", LangPolish) + "|"), std::string::npos)
        << NotesFileLines();
    // Deleted in memory first, so that the note found after the reload can only have come from the
    // file.
    Notes().DeleteNote("perro");
    Settings().ReloadUserDictionaries();
    EXPECT_EQ(Notes().NoteOf("perro"), "pies\n" + Lit("łańcuch", LangPolish));
}

TEST_F(NotesWindow, DeletingSelectsTheNewLastRowAndDisablesTheWindowWhenNoneIsLeft) {
    TfrmNotatki window;
    window.ShowForPair(EsPl());
    window.AddNoteFor("perro");
    window.AddNoteFor("gato");
    EXPECT_EQ(Rows(window), (QStringList{"casa", "gato", "perro"}));
    // The note added last is the current one, so this removes gato from row 1. Perro moves up into
    // that row and goes with the next click, after which the selection falls back to row 0.
    window.btnUsun->click();
    EXPECT_EQ(Rows(window), (QStringList{"casa", "perro"}));
    EXPECT_EQ(window.lsbNotatki->currentRow(), 1);
    window.btnUsun->click();
    EXPECT_EQ(Rows(window), QStringList{"casa"});
    EXPECT_EQ(window.lsbNotatki->currentRow(), 0);
    EXPECT_EQ(window.memNotatki->toPlainText(), QStringLiteral("Pierwsza linia\ndruga linia"));
    ExpectEnabled(window, true);
    window.btnUsun->click();
    EXPECT_EQ(Notes().Count(), 0);
    EXPECT_TRUE(window.memNotatki->toPlainText().isEmpty());
    ExpectEnabled(window, false);
    // Called directly because a disabled button ignores click(); with no note left it must change
    // nothing.
    window.DeleteClicked();
    EXPECT_EQ(Notes().Count(), 0);
}

TEST_F(NotesWindow, DeletingAllAsksFirst) {
    TfrmNotatki window;
    window.ShowForPair(EsPl());
    window.AddNoteFor("perro");
    QStringList questions;
    {
        // The script has to exist before the click, which does not return until the question is
        // answered: its timer runs inside the dialog's event loop. The block ends the script
        // before the next one starts.
        TModalScript script({TModalScript::Answer(questions, false)});
        window.btnUsunWszystkie->click();
    }
    EXPECT_EQ(questions, QStringList{OptionText(121)});
    EXPECT_EQ(Notes().Count(), 2);
    {
        TModalScript script({TModalScript::Answer(questions, true)});
        window.btnUsunWszystkie->click();
    }
    EXPECT_EQ(Notes().Count(), 0);
    EXPECT_EQ(window.lsbNotatki->count(), 0);
    ExpectEnabled(window, false);
}

TEST_F(NotesWindow, GoToHeadwordShowsItInTheDictionaryWindow) {
    auto dictionary = MakeWindow(AppModeExtDict, EsPl());
    ASSERT_TRUE(dictionary->MainRole());
    // The shared window and not a local one as in the other tests, because its DictionaryWindow
    // points to the dictionary window just made.
    TfrmNotatki& window = frmNotatki();
    EXPECT_EQ(window.DictionaryWindow, dictionary.get());
    window.ShowForPair(EsPl());
    window.AddNoteFor("perro");
    window.btnDoHasla->click();
    // Polled for up to 3000 ms, so the jump may also finish after click() has returned.
    EXPECT_TRUE(WaitUntil([&] { return dictionary->CurrentHeadword == "perro"; }, 3000));
    // The shared window is not destroyed with the test, so it is hidden here.
    window.hide();
}

} // namespace
