// The dialogs and tool windows of the dictionary windows over the window
// that opens them: a modal box opened from a window that stays on top is a
// child window of that window while it is up (else the window manager keeps
// it beneath), the tool windows open centred on their opener, and Esc
// closes the windows whose close button is a Cancel button.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <functional>
#include <string>
#include <vector>

#include "dictionary_window/tests/ModalScript.h"
#include "dictionary_window/tests/TranslatorToolsTestTools.h"
#include "dictionary_window/tests/WindowTestTools.h"
#include "dictionary_window/untArchiwumZdan.h"
#include "dictionary_window/untNotatki.h"
#include "dictionary_window/untOdmieniacz.h"
#include "dictionary_window/untSU.h"
#include "dictionary_window/untSlowaNietlumaczone.h"
#include "dictionary_window/untSzukaj.h"

namespace {

// What a modal box was while it was up.
struct TSeen {
    QWidget* Modal = nullptr;
    QWidget* Parent = nullptr;
    bool OnTop = false;
    QWindow* Transient = nullptr;
    QString Title;
};

// Runs `open`, notes the first modal box it brings up, pictures it and
// closes it (Cancel, No or OK).
TSeen SeenWhile(const std::function<void()>& open, const QString& picture) {
    TSeen seen;
    TModalScript script({[&](QWidget* modal) {
        seen.Modal = modal;
        seen.Parent = modal->parentWidget();
        seen.OnTop = modal->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        seen.Transient = modal->windowHandle() ? modal->windowHandle()->transientParent() : nullptr;
        seen.Title = modal->windowTitle();
        WritePicture(*modal, picture);
        TModalScript::Close(modal);
    }});
    open();
    return seen;
}

struct TOverCase {
    const char* name;
    QWidget* opener;
    std::function<void()> open;
};

// Every box of the cases above its opener's window, and given back after.
void ExpectAbove(const std::vector<TOverCase>& cases) {
    for (const TOverCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(c.opener->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        c.opener->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(c.opener));
        const TSeen seen = SeenWhile(c.open, QStringLiteral("opened-over-") + QString::fromLatin1(c.name));
        ASSERT_NE(seen.Modal, nullptr) << "no modal box came up";
        EXPECT_EQ(seen.Parent, c.opener);
        EXPECT_TRUE(seen.OnTop);
        EXPECT_EQ(seen.Transient, c.opener->windowHandle());
        EXPECT_NE(seen.Modal->parentWidget(), c.opener) << "kept after it closed";
    }
}

class OpenedOver : public DictionaryWindowTest {
  protected:
    void SetUp() override {
        DictionaryWindowTest::SetUp();
        Settings().JezykInterfejsu = LangPolish;
        Settings().ApplyUILanguage();
        Settings().SULeft = 0;
    }
};

class OpenedOverInTranslator : public TranslatorToolsTest {
  protected:
    void SetUp() override {
        TranslatorToolsTest::SetUp();
        Settings().LoadDictionarySet(LangSpanish, LangPolish, true, false);
    }
};

TEST_F(OpenedOver, BoxesOfTheUserDictionaryAndNotesShowAboveTheirWindow) {
    TfrmSU words;
    words.ApplySettings();
    words.ShowForPair(EsPl());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&words));
    ASSERT_GT(words.lsbSlownik->count(), 0);
    words.lsbSlownik->setCurrentRow(0);
    TfrmNotatki notes;
    notes.ShowForPair(EsPl());
    notes.AddNoteFor("perro");
    ASSERT_TRUE(notes.btnUsunWszystkie->isEnabled());

    ExpectAbove({
        {"entry-editor", &words, [&] { words.btnDodaj->click(); }},
        {"rename-box", &words, [&] { words.btnZmien->click(); }},
        {"export-dialog", &words, [&] { words.btnEksport->click(); }},
        {"import-dialog", &words, [&] { words.btnImport->click(); }},
        {"quick-add-result", &words,
         [&] {
             words.btnDodawanieSzybkie->click();
             words.memDodajSzybko->setPlainText(QStringLiteral("perro-pies"));
             words.btnDodajSzybko->click();
         }},
        {"notes-delete-all", &notes, [&] { notes.btnUsunWszystkie->click(); }},
    });
    // Answering No kept the notes.
    EXPECT_GT(notes.lsbNotatki->count(), 0);
}

TEST_F(OpenedOver, TheMessageOfSearchHitsShowsAboveTheSearchDialog) {
    auto window = MakeWindow(AppModeExtDict, EsPl());
    window->actSzukajExecute();
    TfrmSzukaj& search = frmSzukaj();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&search));
    search.edtSzukaj->setText(QStringLiteral("ca*"));
    ExpectAbove({{"search-hits", &search, [&] { QTest::mouseClick(search.btnSzukaj, Qt::LeftButton); }}});
    search.hide();
}

TEST_F(OpenedOverInTranslator, TheAddDialogOfTheSentenceArchiveShowsAboveIt) {
    TfrmArchiwumZdan archive;
    archive.ApplySettings();
    archive.ShowForPair(EsPl());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&archive));
    ExpectAbove({{"archive-add", &archive, [&] { archive.btnDodaj->click(); }}});
}

// The tool windows of the translator, each with how it is opened.
struct TToolWindows {
    TfrmSU words;
    TfrmArchiwumZdan archive;
    TfrmSlowaNietlumaczone never;
    TfrmNotatki notes;
    TfrmOdmieniacz inflection;
    using TOpen = std::pair<const char*, std::function<QWidget*()>>;
    std::vector<TOpen> Openings() {
        return {
            {"user dictionary", [this] { return Opened(words, [this] { words.ShowForPair(EsPl()); }); }},
            {"sentence archive", [this] { return Opened(archive, [this] { archive.ShowForPair(EsPl()); }); }},
            {"words never translated",
             [this] { return Opened(never, [this] { never.ShowForPair(EsPl()); }); }},
            {"notes", [this] { return Opened(notes, [this] { notes.ShowForPair(EsPl()); }); }},
            {"inflection",
             [this] { return Opened(inflection, [this] { inflection.ShowForLanguage(EsPl()); }); }},
        };
    }
    static QWidget* Opened(QWidget& window, const std::function<void()>& open) {
        open();
        return &window;
    }
};

// The tool windows open centred on the window they are opened from, and at
// a later opening where the user left them.
TEST_F(OpenedOverInTranslator, ToolWindowsOpenCentredOnTheirOpener) {
    QWidget opener;
    opener.setGeometry(60, 40, 680, 520);
    opener.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));
    TToolWindows tools;
    const std::vector<TToolWindows::TOpen> windows = tools.Openings();
    for (const auto& [name, show] : windows) {
        SCOPED_TRACE(name);
        opener.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));
        QWidget* window = show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        const QPoint centre = window->frameGeometry().center();
        EXPECT_LE(std::abs(centre.x() - opener.frameGeometry().center().x()), 2)
            << window->frameGeometry().x();
        EXPECT_LE(std::abs(centre.y() - opener.frameGeometry().center().y()), 2)
            << window->frameGeometry().y();
        window->move(5, 5);
        window->hide();
        opener.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&opener));
        show();
        EXPECT_EQ(window->pos(), QPoint(5, 5));
        window->hide();
    }
}

// Esc closes the windows whose close button is a Cancel button, on either
// panel of the user dictionary window.
TEST_F(OpenedOverInTranslator, EscClosesTheToolWindows) {
    TToolWindows tools;
    TfrmSU& words = tools.words;
    std::vector<TToolWindows::TOpen> windows = tools.Openings();
    windows.push_back({"user dictionary, quick add", [&] {
                           words.ShowForPair(EsPl());
                           words.btnDodawanieSzybkie->click();
                           return static_cast<QWidget*>(&words);
                       }});
    for (const auto& [name, show] : windows) {
        SCOPED_TRACE(name);
        QWidget* window = show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        QWidget* focused = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(focused, Qt::Key_Escape);
        EXPECT_FALSE(window->isVisible());
    }
    // Not while its close button is disabled or hidden: the quick-add panel
    // hides the standard one.
    words.ShowForPair(EsPl());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&words));
    words.btnZamknij->setEnabled(false);
    QTest::keyClick(&words, Qt::Key_Escape);
    EXPECT_TRUE(words.isVisible());
    words.btnZamknij->setEnabled(true);
    words.hide();
}

} // namespace
