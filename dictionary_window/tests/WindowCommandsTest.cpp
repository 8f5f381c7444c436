// The commands of the dictionary window: what each role offers, the letters
// command, the entry view that keeps no selection, printing to a PDF file,
// the encyclopedia items, the display options and the fonts.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFontDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTabWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include "dictionary_window/tests/ModalScript.h"
#include "dictionary_window/tests/WindowTestTools.h"
#include "dictionary_window/untInfo.h"
#include "dictionary_window/untNotatki.h"
#include "dictionary_window/untOdmieniacz.h"
#include "dictionary_window/untOpcjeSlZew.h"
#include "dictionary_window/untSU.h"
#include "dictionary_window/untSlownikZew.h"
#include "foundation/qt/tests/UrlCatcher.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransDataModule.h"
#include "settings/untTransUstawienia.h"

namespace {

// Triggers the dictionary window's commands, mostly by action name, and checks what they leave
// behind: captions, clipboard, a PDF file, opened addresses, settings, fonts and other windows. A
// test makes its window for a mode and a direction and looks up a sample word where the command
// needs one. Modal dialogs are handled by a TModalScript created before the command, because the
// command returns only after its dialog has closed. Settings, printer and several of the opened
// windows are shared objects, so tests set the options they rely on and hide the windows they
// opened.
class WindowCommandsTest : public DictionaryWindowTest {
  protected:
    void SetUp() override {
        DictionaryWindowTest::SetUp();
        Settings().JezykInterfejsu = LangPolish;
    }
    void TearDown() override {
        // The printing test puts its own function here. Clearing it in TearDown also covers a test
        // that stopped early at a failed assertion.
        dmTrans().PrinterNames = nullptr;
        DictionaryWindowTest::TearDown();
    }
    static QString Text(const TfrmSlownikZew& window, const char* action) { return window.Action(action)->text(); }
    // An action counts as offered when it is both visible and enabled, so a negative check passes
    // if either is missing.
    static bool Offered(const TfrmSlownikZew& window, const char* action) {
        const QAction* a = window.Action(action);
        return a->isVisible() && a->isEnabled();
    }
    // Pictures of the window and of each of its menus, opened below it, in
    // each interface language; Polish again afterwards.
    static void WritePictures(TfrmSlownikZew& window, const QString& name) {
        for (const TLanguageId language : {LangPolish, LangSpanish}) {
            Settings().JezykInterfejsu = language;
            Settings().ApplyUILanguage();
            const QString suffix = QLatin1String(language == LangSpanish ? "-es" : "-pl");
            WritePicture(window, name + suffix);
            for (QAction* item : window.menuBar()->actions()) {
                QMenu* menu = item->menu();
                // Skips plain items and menus hidden for the present direction or role, which a
                // user could not open.
                if (!menu || !item->isVisible()) continue;
                // popup returns at once, unlike exec, so the loop can go on; the short wait after
                // it gives the menu time to paint.
                menu->popup(window.mapToGlobal(QPoint(0, window.menuBar()->height())));
                QTest::qWait(30);
                WritePicture(*menu, name + QLatin1Char('-') + menu->objectName() + suffix);
                menu->hide();
            }
        }
        Settings().JezykInterfejsu = LangPolish;
        Settings().ApplyUILanguage();
    }
};

TEST_F(WindowCommandsTest, EachRoleOffersItsCommands) {
    // Offered in the AppModeExtDict window and missing in the AppModeTrans one; the names in the
    // second array must be there in both.
    const char* mainOnly[] = {"actSzukaj",          "actDodajNotatke", "actNotatki",   "actDrukuj",
                              "actUstawieniaDrukarki", "actKoniec",    "actKonfiguracja", "actPomocSpis",
                              "actOSlowniku",       "actZawszeNaWierzchu", "actPomocOdmieniacz"};
    const char* always[] = {"actDodajSlowo", "actSzybkieSzukanie", "actLitery", "actCzcionkaSlownika",
                            "actPokazListeHasel", "actWyswietlajZwroty"};
    {
        auto window = MakeWindow(AppModeExtDict, EsPl());
        for (const char* name : mainOnly) EXPECT_TRUE(Offered(*window, name)) << name;
        for (const char* name : always) EXPECT_TRUE(Offered(*window, name)) << name;
        EXPECT_FALSE(Offered(*window, "actPokazujBiezaceSlowo"));
        EXPECT_FALSE(Offered(*window, "actZamknijWew"));
        // The shortcut has to go as well as the menu item, or the key would still belong to a
        // command this role does not offer.
        EXPECT_TRUE(window->Action("actZamknijWew")->shortcut().isEmpty());
        // Neither Russian nor English commands for a Spanish source.
        EXPECT_FALSE(Offered(*window, "actWyswietlajPodHaslem"));
        EXPECT_FALSE(Offered(*window, "actGadaj"));
        EXPECT_FALSE(window->mniEdycja->menuAction()->isVisible());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Słownik hiszpańsko-polski"));
        EXPECT_EQ(window->property("helpContext").toInt(), 2000);
        window->Lookup("casa", false);
        WritePictures(*window, QStringLiteral("dictionary-main"));
        // Turns the direction on the same window, so the title must follow without a new window
        // being made.
        window->SetPair(PlEs());
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Słownik polsko-hiszpański"));
    }

    // The second role: a plain title without languages, another help context, and the command for
    // the current word that the first role lacked.
    auto window = MakeWindow(AppModeTrans, EsPl());
    for (const char* name : mainOnly) EXPECT_FALSE(Offered(*window, name)) << name;
    for (const char* name : always) EXPECT_TRUE(Offered(*window, name)) << name;
    EXPECT_TRUE(Offered(*window, "actPokazujBiezaceSlowo"));
    EXPECT_EQ(Text(*window, "actPokazujBiezaceSlowo"), QStringLiteral("Wyświetlaj &bieżące słowo"));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Słownik"));
    EXPECT_EQ(window->property("helpContext").toInt(), 1070);
    window->Lookup("gato", false);
    WritePictures(*window, QStringLiteral("dictionary-secondary"));

    // Esc hides the window; showing it again keeps its page.
    window->resize(400, 260);
    Pump(50);
    QTest::keyClick(window->lsbSlownik, Qt::Key_End, Qt::ControlModifier);
    const int top = window->TopPosition;
    // With a top position of 0 the comparison after reopening would pass even if the page had been
    // lost.
    ASSERT_GT(top, 0);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->TopPosition, top);
    // The scroll bar and TopPosition hold the same place separately, so both are checked.
    EXPECT_EQ(window->scbSlownik->value(), top);
}

TEST_F(WindowCommandsTest, TheLettersCommandNamesWhatItWillDo) {
    // Set before the window is made, so that it starts with the letters hidden. The caption names
    // the next action, not the present state: hidden letters offer to show them.
    Settings().PasekLitery = false;
    auto window = MakeWindow(AppModeExtDict, EsPl());
    EXPECT_EQ(Text(*window, "actLitery"), QStringLiteral("&Pokaż litery"));
    window->Action("actLitery")->trigger();
    EXPECT_TRUE(window->tbrLitery->isVisible());
    EXPECT_EQ(Text(*window, "actLitery"), QStringLiteral("Uk&ryj litery"));
    window->Action("actLitery")->trigger();
    EXPECT_FALSE(window->tbrLitery->isVisible());
    EXPECT_EQ(Text(*window, "actLitery"), QStringLiteral("&Pokaż litery"));
}

TEST_F(WindowCommandsTest, TheEntryViewKeepsNoSelection) {
    auto window = MakeWindow(AppModeExtDict, EsPl());
    window->Lookup("coche", false);
    QWidget* view = window->redSlownik->viewport();
    // The rectangle of a cursor at the start of the document gives the point where the first
    // character stands, so the drag starts on text.
    const QRect first = window->redSlownik->cursorRect(QTextCursor(window->redSlownik->document()));
    QTest::mousePress(view, Qt::LeftButton, {}, first.center());
    // A drag to the far right and halfway down would select entry text in an ordinary text view.
    QTest::mouseMove(view, QPoint(view->width() - 5, view->height() / 2));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(view->width() - 5, view->height() / 2));
    EXPECT_FALSE(window->redSlownik->textCursor().hasSelection());
    QTextCursor all(window->redSlownik->document());
    all.select(QTextCursor::Document);
    // The same rule for a selection made by code: setting a cursor that spans the whole document
    // must leave none behind.
    window->redSlownik->setTextCursor(all);
    EXPECT_FALSE(window->redSlownik->textCursor().hasSelection());
    // Nor does the copy command put entry text on the clipboard.
    QApplication::clipboard()->setText(QStringLiteral("before"));
    // Gives the copy commands the entry view as their target; otherwise an unchanged clipboard
    // could merely mean that the focus was elsewhere.
    window->redSlownik->setFocus();
    window->actEditCopyExecute();
    window->actKopiujHasloExecute();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("before"));
}

TEST_F(WindowCommandsTest, PrintingToPdfFollowsTheOptions) {
    const QString pdf = QString::fromStdString((dir_ / "print.pdf").string());
    QPrinter& printer = dmTrans().Printer();
    // The shared printer writes to a file in the test's own folder, so the test needs no printer
    // and can look at the output.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    // Reports one printer name, so that the commands get past their check for installed printers
    // on any machine.
    dmTrans().PrinterNames = [] { return QStringList{QStringLiteral("PDF")}; };
    auto window = MakeWindow(AppModeExtDict, EsPl());
    // Runs the print command once and returns the text prepared in redPrint. The old PDF and the
    // old text are removed first, so what is found afterwards comes from this call; the argument
    // is the number of dialogs expected.
    const auto print = [&](int dialogs) {
        QFile::remove(pdf);
        window->redPrint->clear();
        int shown = 0;
        TModalScript script({[&shown, &pdf](QWidget* modal) {
            ++shown;
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            // Any other modal window is closed, so that an unexpected one shows up in the count
            // and does not hang the test.
            if (!dialog) return TModalScript::Close(modal);
            // The dialog's own file field decides where a PDF goes.
            if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) file->setText(pdf);
            WritePicture(*dialog, QStringLiteral("print-dialog"));
            dialog->accept();
        }});
        window->actDrukujExecute();
        EXPECT_EQ(shown, dialogs);
        return window->redPrint->toPlainText();
    };

    Settings().DrukujHaslo = false;
    Settings().DrukujNotatki = true;
    // A headword without a note: nothing to print, no dialog.
    window->Lookup("coche", false);
    EXPECT_TRUE(print(0).isEmpty());
    EXPECT_FALSE(QFile::exists(pdf));
    // With a note, the note alone.
    window->Lookup("casa", false);
    // Casa has a note of two lines in the sample data. With the entry option off, nothing of the
    // entry itself may appear.
    EXPECT_EQ(print(1), QStringLiteral("Pierwsza linia\ndruga linia"));
    EXPECT_GT(QFile(pdf).size(), 0);

    // The entry without its hidden text.
    Settings().DrukujHaslo = true;
    Settings().DrukujNotatki = false;
    window->Lookup("coche", false);
    EXPECT_EQ(print(1), QStringLiteral("coche\nrzecz. m \n\n1. samochód (m), auto (pl)\n\n"));
    EXPECT_GT(QFile(pdf).size(), 0);

    // No printers: the message of text 106 and nothing more.
    dmTrans().PrinterNames = [] { return QStringList(); };
    // Printing and printer setup must both stop at the same message, so the loop calls each
    // through a member pointer.
    for (void (TfrmSlownikZew::*command)() : {&TfrmSlownikZew::actDrukujExecute,
                                               &TfrmSlownikZew::actUstawieniaDrukarkiExecute}) {
        QStringList texts;
        TModalScript script({TModalScript::Answer(texts, true)});
        // Removes the PDF of the earlier run; without this the check below would find that file
        // and fail.
        QFile::remove(pdf);
        (window.get()->*command)();
        EXPECT_EQ(texts, QStringList{QStringLiteral("Nie znaleziono zainstalowanych drukarek w systemie.")});
        EXPECT_FALSE(QFile::exists(pdf));
    }
    Settings().DrukujNotatki = true;
}

TEST_F(WindowCommandsTest, TheEncyclopediaOffersTheProductsLanguagesAndEncodesTheWord) {
    auto window = MakeWindow(AppModeExtDict, EsPl());
    QStringList captions;
    for (QAction* item : window->pmnWiki->actions()) captions << item->text();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Otwórz w Wikipedii (domyślna)"),
                                     QStringLiteral("Otwórz w Wikipedii (polski)"),
                                     QStringLiteral("Otwórz w Wikipedii (hiszpański)")}));
    // The submenu of the menu bar must offer as many items as the button's popup menu checked
    // above.
    EXPECT_EQ(window->mniWikipedia->actions().size(), 3);
    EXPECT_EQ(window->btnWiki->toolTip(), captions.value(0));

    // Receives the https addresses the commands open and keeps them in urls, in the order they
    // were opened.
    TUrlCatcher catcher({QStringLiteral("https")});
    window->edtSzukajZew->setText(QStringLiteral("niño"));
    // Clicks near the left edge of the button, 4 pixels in. This opens the default encyclopedia,
    // which for this direction is that of the source language, Spanish.
    QTest::mouseClick(window->btnWiki, Qt::LeftButton, {}, QPoint(4, window->btnWiki->height() / 2));
    window->pmnWiki->actions().value(1)->trigger();
    ASSERT_EQ(catcher.urls.size(), 2);
    // The ñ is encoded as its two UTF-8 bytes, C3 and B1, so niño becomes ni%C3%B1o in either
    // address.
    EXPECT_EQ(catcher.urls[0].toString(QUrl::FullyEncoded), QStringLiteral("https://es.wikipedia.org/wiki/ni%C3%B1o"));
    EXPECT_EQ(catcher.urls[1].toString(QUrl::FullyEncoded), QStringLiteral("https://pl.wikipedia.org/wiki/ni%C3%B1o"));
}

TEST_F(WindowCommandsTest, DisplayOptionsAndFontsTakeEffect) {
    // Both options get a known value before the window is made, so the first trigger of each
    // command below switches it off.
    Settings().SzybkieSzukanie = true;
    Settings().SlListaSlowVisible = true;
    auto window = MakeWindow(AppModeExtDict, EsPl());
    EXPECT_TRUE(window->Action("actSzybkieSzukanie")->isChecked());
    window->Action("actSzybkieSzukanie")->trigger();
    EXPECT_FALSE(Settings().SzybkieSzukanie);
    // With quick search off the search button has to be usable, as it is then the way to start a
    // search.
    EXPECT_TRUE(window->btnSzukajZew->isEnabled());
    window->Action("actSzybkieSzukanie")->trigger();
    EXPECT_TRUE(Settings().SzybkieSzukanie);
    window->Action("actPokazListeHasel")->trigger();
    EXPECT_FALSE(window->pnlListaSlow->isVisible());
    window->Action("actPokazListeHasel")->trigger();
    EXPECT_TRUE(window->pnlListaSlow->isVisible());

    // The dictionary font with effects: style, size and colour reach the
    // entry shown again.
    window->Lookup("casa", false);
    // Builds a script step for a font dialog. Font and colour are captured by value, since the
    // step runs later, when the arguments are gone. An invalid colour stands for the dialog
    // without effects, whose colour button must be hidden.
    const auto chooseFont = [](const QFont& font, const QColor& colour) {
        return [font, colour](QWidget* modal) {
            auto* dialog = qobject_cast<QFontDialog*>(modal);
            if (!dialog) return TModalScript::Close(modal);
            dialog->setCurrentFont(font);
            if (auto* button = dialog->findChild<QPushButton*>(QStringLiteral("btnCzcionkaKolor"))) {
                // Sets the button's property directly, which spares the test a second dialog for
                // choosing the colour.
                if (colour.isValid()) button->setProperty("Colour", colour);
                EXPECT_EQ(button->isVisible(), colour.isValid());
            }
            WritePicture(*dialog, colour.isValid() ? QStringLiteral("font-dialog-effects")
                                                   : QStringLiteral("font-dialog"));
            dialog->accept();
        };
    };
    QFont chosen(QStringLiteral("DejaVu Sans"), 15);
    chosen.setItalic(true);
    {
        TModalScript script({chooseFont(chosen, QColor(0, 0, 255))});
        window->ChooseDictionaryFont();
        // No step left over means that the dialog did come up; otherwise the font checks below
        // would be the first sign.
        EXPECT_EQ(script.Left(), 0);
    }
    const TSettingsFont font = Settings().CzcionkaSlownika.Get();
    EXPECT_EQ(font.Size, 15);
    EXPECT_EQ(font.Style, FontStyleItalic);
    // The chosen colour, red 0, green 0, blue 255, must reach the settings as ColourBlue.
    EXPECT_EQ(font.Colour, ColourBlue);
    // No new lookup was made, so the window itself has to show casa again in the new font, and the
    // text must still be there.
    EXPECT_EQ(window->redSlownik->document()->defaultFont().pointSize(), 15);
    EXPECT_FALSE(window->redSlownik->toPlainText().isEmpty());

    // The word list's font without effects keeps no colour choice.
    {
        TModalScript script({chooseFont(QFont(QStringLiteral("DejaVu Sans"), 13), QColor())});
        window->ChooseListFont();
        EXPECT_EQ(script.Left(), 0);
    }
    EXPECT_EQ(Settings().CzcionkaListySlow.Get().Size, 13);
    EXPECT_EQ(window->lsbSlownik->font().pointSize(), 13);
}

TEST_F(WindowCommandsTest, CommandsOpenTheirWindowsOnTheWindowsDirection) {
    auto window = MakeWindow(AppModeExtDict, EsPl());
    window->Lookup("gato", false);
    ASSERT_EQ(window->CurrentHeadword, "gato");
    // A new note for the headword shown.
    window->Action("actDodajNotatke")->trigger();
    TfrmNotatki& notes = frmNotatki();
    EXPECT_TRUE(notes.isVisible());
    // Gato has no note yet, so the text is empty, while the headword is already listed and
    // selected, ready for typing.
    EXPECT_EQ(notes.NoteOfW(QStringLiteral("gato")), QString());
    EXPECT_TRUE(notes.lsbNotatki->currentItem() &&
                notes.lsbNotatki->currentItem()->text() == QStringLiteral("gato"));
    notes.hide();
    window->Action("actPomocOdmieniacz")->trigger();
    EXPECT_TRUE(frmOdmieniacz().isVisible());
    // The window opens on the source language of the direction, Spanish for this pair.
    EXPECT_EQ(frmOdmieniacz().Language(), LangSpanish);
    frmOdmieniacz().hide();
    window->Action("actDodajSlowo")->trigger();
    EXPECT_TRUE(frmSU().isVisible());
    frmSU().hide();
    // The options dialog opens modally on its first page.
    int pages = -1;
    // Reads the page while the dialog is open and then closes it. The starting value of -1 would
    // remain if the dialog did not appear.
    TModalScript script({[&pages](QWidget* modal) {
        auto* dialog = qobject_cast<TfrmOpcjeSlZew*>(modal);
        if (dialog) pages = dialog->pgcOpcje->currentIndex();
        TModalScript::Close(modal);
    }});
    // Puts the shared dialog on another page first, so that the 0 seen by the script proves that
    // opening it returns to the first page.
    frmOpcjeSlZew().pgcOpcje->setCurrentIndex(1);
    window->Action("actKonfiguracja")->trigger();
    EXPECT_EQ(pages, 0);
    // The about box, modally; it outlives the window.
    bool about = false;
    TModalScript box({[&about](QWidget* modal) {
        about = qobject_cast<TfrmInfo*>(modal) != nullptr;
        TModalScript::Close(modal);
    }});
    window->Action("actOSlowniku")->trigger();
    EXPECT_TRUE(about);
    // The box is asked for after the window that opened it is gone, so it must not have been
    // destroyed along with that window.
    window.reset();
    EXPECT_FALSE(frmInfo().isVisible());
}

} // namespace
