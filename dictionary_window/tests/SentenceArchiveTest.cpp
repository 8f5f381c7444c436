// The sentence archive window and its add dialog: paging a short and a long
// archive, selecting rows, searching, deleting with and without hits shown,
// the options, and storing pairs (also reversed into an archive not loaded).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>

#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/tests/ModalScript.h"
#include "dictionary_window/tests/TranslatorToolsTestTools.h"
#include "dictionary_window/untArchiwumZdan.h"
#include "dictionary_window/untArchiwumZdanDodaj.h"
#include "dictionary_window/untOpcjeWspolne.h"

namespace {

// Drives the real archive window and its add dialog against the Spanish-Polish set loaded in
// SetUp. Store fills the es->pl archive, Show then applies the settings and opens the window for a
// direction, and the helpers turn its lists, selection and status line into UTF-8 strings to
// compare. The window, the dialog and the tests meet in the process-wide DictionarySets() and
// Settings(), so a change made through one view can be checked through another. A dialog opened by
// a click is answered by a TModalScript that has to exist before the click.
class SentenceArchiveWindow : public TranslatorToolsTest {
  protected:
    void SetUp() override {
        TranslatorToolsTest::SetUp();
        Settings().LoadDictionarySet(LangSpanish, LangPolish, true, false);
    }
    static TTransSlownikZdan& Archive(TDirectionId direction) {
        return DictionarySets().SubSetOfDirection(direction, ClientKeyOtherWindows).SentenceView;
    }
    // Stores the pair given as UTF-8 text in the es->pl archive.
    static void Store(const QString& sentence, const QString& translation) {
        // The archive keeps each side in the bytes of its own language, hence the two conversions.
        // A failing ASSERT here leaves only this helper, and the test that called it goes on.
        ASSERT_TRUE(Archive(EsPl()).AddTranslation(Bytes(sentence, LangSpanish), Bytes(translation, LangPolish)));
    }
    static void Show(TfrmArchiwumZdan& window, TDirectionId direction = EsPl()) {
        window.ApplySettings();
        window.ShowForPair(direction);
        // The number of rows on a page depends on the real size of the list, so the window must be
        // exposed and its pending events run before a test reads PageRows() or the selection.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        Pump(20);
    }
    // The rows joined by " | ", as UTF-8.
    static std::string Items(const QListWidget* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i) items << list->item(i)->text();
        return items.join(QStringLiteral(" | ")).toStdString();
    }
    static std::string Selected(const QListWidget* list) {
        // Without a current row this gives an empty string, so a lost selection shows up as a
        // failed comparison and not as a null access.
        return list->currentItem() && list->currentRow() >= 0 ? list->currentItem()->text().toStdString()
                                                                 : std::string();
    }
    static std::string Status(const TfrmArchiwumZdan& window) {
        return window.stbZdania->currentMessage().toStdString();
    }
    static void Key(TfrmArchiwumZdan& window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(window.lsbZdania, static_cast<Qt::Key>(key), modifiers);
    }
    static std::string Count(int number, int n) {
        // The option texts carry a %d for the number: Count(1991, 3) is text 1991 with "3" put in
        // its place.
        return OptionText(number).replace(QStringLiteral("%d"), QString::number(n)).toStdString();
    }
};

TEST_F(SentenceArchiveWindow, AShortArchiveFitsOnePageAndRowsOutsideItSelectTheLast) {
    Store(QStringLiteral("Buenos días."), QStringLiteral("Dzień dobry."));
    Store(QStringLiteral("El niño juega."), QStringLiteral("Dziecko się bawi."));
    // The same sentence with a second translation joins the existing row: four pairs stored here
    // make three rows, and the status line counts 3.
    Store(QStringLiteral("El niño juega."), QStringLiteral("Chłopiec się bawi."));
    Store(QStringLiteral("Gracias."), QStringLiteral("Dziękuję."));
    TfrmArchiwumZdan window;
    Show(window);
    EXPECT_GT(window.PageRows(), 4);
    EXPECT_EQ(window.scbZdania->maximum(), 0);
    EXPECT_EQ(Items(window.lsbZdania), "Buenos días. | El niño juega. | Gracias.");
    EXPECT_EQ(Status(window), Count(1991, 3));
    // Sizing the page on showing selects the first row.
    EXPECT_EQ(Selected(window.lsbZdania), "Buenos días.");
    EXPECT_EQ(Items(window.lsbTlum), "Dzień dobry.");

    window.lsbZdania->setFocus();
    // All rows fit, so the scroll bar has no range (maximum 0) and Page Down can only move the
    // selection to the last row.
    Key(window, Qt::Key_PageDown);
    EXPECT_EQ(Selected(window.lsbZdania), "Gracias.");
    EXPECT_EQ(Items(window.lsbTlum), "Dziękuję.");
    EXPECT_TRUE(window.btnUsun->isEnabled());
    // Selecting a sentence lists its translations but selects none of them, so the sentence can be
    // deleted while the button for a translation stays off.
    EXPECT_FALSE(window.btnUsunTlum->isEnabled());

    // visualItemRect gives viewport coordinates, so the click has to go to the viewport and not to
    // the list widget itself.
    QTest::mouseClick(window.lsbZdania->viewport(), Qt::LeftButton, {},
                      window.lsbZdania->visualItemRect(window.lsbZdania->item(1)).center());
    EXPECT_EQ(Items(window.lsbTlum), "Dziecko się bawi. | Chłopiec się bawi.");
    window.SelectTranslation(-2);
    EXPECT_EQ(Selected(window.lsbTlum), "Chłopiec się bawi.");
    EXPECT_TRUE(window.btnEdytujTlum->isEnabled());
    WritePicture(window, QStringLiteral("sentence-archive-window"));

    for (int row : {-2, 3, 100}) {
        // Going back to row 0 first makes each pass move the selection. Otherwise "Gracias." left
        // from the pass before would hide a call that did nothing.
        window.SelectSentence(0);
        window.SelectSentence(row);
        EXPECT_EQ(Selected(window.lsbZdania), "Gracias.") << row;
    }
    // A sentence a translation run stores through its own view shows at once.
    ASSERT_TRUE(DictionarySets().SubSetOfDirection(EsPl(), ClientKeyTranslation).SentenceView.AddTranslation(
        "Adios.", "Do widzenia."));
    // The rows are sorted, not kept in the order of storing: "Adios." came last and stands first.
    // Nothing asks the window to refresh between the storing and this check.
    EXPECT_EQ(Items(window.lsbZdania), "Adios. | Buenos días. | El niño juega. | Gracias.");
    EXPECT_EQ(Status(window), Count(1991, 4));
    window.ShowForPair(PlEs());
    EXPECT_EQ(window.lsbZdania->count(), 0);
    // With no rows there is no last one to fall back on, so the same -2 that chose "Gracias."
    // above leaves the current row at -1.
    window.SelectSentence(-2);
    EXPECT_EQ(window.lsbZdania->currentRow(), -1);
    EXPECT_FALSE(window.btnUsun->isEnabled());
}

TEST_F(SentenceArchiveWindow, PageKeysMoveTheFirstRowOverALongArchive) {
    // Sixty sentences numbered 10 to 69. Two digits throughout make the sorted order equal the
    // numeric one, so the sentence at index i is "Frase 10+i".
    for (int i = 10; i < 70; ++i)
        Store(QStringLiteral("Frase %1.").arg(i), QStringLiteral("Zdanie %1.").arg(i));
    TfrmArchiwumZdan window;
    Show(window);
    const int rows = window.PageRows();
    ASSERT_GT(rows, 3);
    // The scroll value is the index of the first row shown. The last full page of 60 sentences
    // therefore starts at 60 - rows.
    EXPECT_EQ(window.scbZdania->maximum(), 60 - rows);
    // Page Down moves the page and keeps the row within it. With 15 rows, row 1 is "Frase 11."
    // before; afterwards the page starts at 15 and row 1 is index 16, "Frase 26.", which is 11 +
    // 15. This needs a page of at most 30 rows, or the scroll maximum would stop the move short.
    window.SelectSentence(1);
    Key(window, Qt::Key_PageDown);
    EXPECT_EQ(window.Position(), rows);
    EXPECT_EQ(Selected(window.lsbZdania), QStringLiteral("Frase %1.").arg(11 + rows).toStdString());
    Key(window, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(window.Position(), 60 - rows);
    EXPECT_EQ(Selected(window.lsbZdania), "Frase 69.");
    EXPECT_EQ(Items(window.lsbTlum), "Zdanie 69.");
    Key(window, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(window.Position(), 0);
    Key(window, Qt::Key_Up);
    EXPECT_EQ(window.Position(), 0);
    EXPECT_EQ(Selected(window.lsbZdania), "Frase 10.");
    // From the bottom row, Down scrolls by a single sentence: the page starts at 1 and the
    // selection reaches index rows, "Frase 10+rows".
    window.SelectSentence(rows - 1);
    Key(window, Qt::Key_Down);
    EXPECT_EQ(window.Position(), 1);
    EXPECT_EQ(Selected(window.lsbZdania), QStringLiteral("Frase %1.").arg(10 + rows).toStdString());
}

TEST_F(SentenceArchiveWindow, DeletingTheOnlyTranslationAsksAndLettersOfBothLanguagesAreFoundEditedAndDeleted) {
    Store(QStringLiteral("El niño juega."), QStringLiteral("Dziecko łapie piłkę."));
    Store(QStringLiteral("Gracias."), QStringLiteral("Dziękuję."));
    TfrmArchiwumZdan window;
    Show(window);
    window.edtSzukaj->setText(QStringLiteral("niño"));
    QTest::keyClick(window.edtSzukaj, Qt::Key_Return);
    // Text 1993 reports the number of hits, where 1991 reports the size of the whole archive, so
    // the status line also tells which of the two lists is shown.
    EXPECT_EQ(Status(window), Count(1993, 1));
    ASSERT_EQ(Items(window.lsbZdania), "El niño juega.");
    window.SelectSentence(0, 0);

    QStringList questions;
    {
        // The click does not return until the question is closed, so the script must be in place
        // beforehand. It refuses the deletion and notes the question's text for the check below.
        TModalScript script({TModalScript::Answer(questions, false)});
        window.btnUsunTlum->click();
    }
    EXPECT_EQ(questions, QStringList{OptionText(1996)});
    // Two sentences are stored, yet the count is 1: while hits are shown, the view the window
    // shares counts the hits. The refused deletion left the hit in place.
    EXPECT_EQ(Archive(EsPl()).Count(), 1);
    WritePicture(window, QStringLiteral("sentence-archive-hits"));

    {
        TModalScript script({[](QWidget* modal) {
            auto* dialog = qobject_cast<TfrmArchiwumZdanDodaj*>(modal);
            // Any other modal is closed at once so that the run cannot hang in it. The checks on
            // the translation after the click then fail.
            if (!dialog) return TModalScript::Close(modal);
            // Editing changes the translation alone: the sentence is locked and the box for the
            // reversed pair is off.
            EXPECT_TRUE(dialog->edtZdanie->isReadOnly());
            EXPECT_FALSE(dialog->chbDodajDoOdwrotnego->isEnabled());
            EXPECT_EQ(dialog->btnDodaj->text(), "OK");
            dialog->edtTlumaczenie->setText(QStringLiteral("Chłopiec łowi ryby."));
            WritePicture(*dialog, QStringLiteral("sentence-archive-edit"));
            dialog->btnDodaj->click();
        }});
        window.btnEdytujTlum->click();
    }
    // The new text takes the place of the old one, so the list still has one row, and it stays
    // selected for the deletion that follows.
    EXPECT_EQ(Items(window.lsbTlum), "Chłopiec łowi ryby.");
    EXPECT_EQ(Selected(window.lsbTlum), "Chłopiec łowi ryby.");

    {
        TModalScript script({TModalScript::Answer(questions, true)});
        window.btnUsunTlum->click();
    }
    // The count is 1 again but for another reason: the sentence went with its only translation,
    // and the view, back on the whole archive, counts "Gracias.".
    EXPECT_EQ(Archive(EsPl()).Count(), 1);
    // The hits are searched again: none is left.
    EXPECT_EQ(window.lsbZdania->count(), 1);
    EXPECT_EQ(Items(window.lsbZdania), "Gracias.");
    EXPECT_EQ(Status(window), OptionText(1994).toStdString());
}

TEST_F(SentenceArchiveWindow, HitsAreRefreshedAfterADeletionAndShowAllReturnsToTheArchive) {
    Store(QStringLiteral("La casa es grande."), QStringLiteral("Dom jest duży."));
    Store(QStringLiteral("Mi casa."), QStringLiteral("Mój dom."));
    Store(QStringLiteral("El perro."), QStringLiteral("Pies."));
    TfrmArchiwumZdan window;
    Show(window);
    // The search button is off while the search field is empty, and the button that shows
    // everything is off while nothing is filtered.
    EXPECT_FALSE(window.btnSzukaj->isEnabled());
    EXPECT_FALSE(window.btnPokazWszystkie->isEnabled());
    window.edtSzukaj->setText(QStringLiteral("casa"));
    window.btnSzukaj->click();
    EXPECT_EQ(Items(window.lsbZdania), "La casa es grande. | Mi casa.");
    EXPECT_EQ(Status(window), Count(1993, 2));
    EXPECT_TRUE(window.btnPokazWszystkie->isEnabled());

    window.SelectSentence(0);
    // No script waits here, so deleting the whole sentence must go through without a question.
    window.btnUsun->click();
    EXPECT_EQ(Items(window.lsbZdania), "Mi casa.");
    EXPECT_EQ(Status(window), Count(1993, 1));
    window.SelectSentence(0);
    EXPECT_EQ(Items(window.lsbTlum), "Mój dom.");

    window.btnPokazWszystkie->click();
    EXPECT_EQ(Items(window.lsbZdania), "El perro. | Mi casa.");
    EXPECT_EQ(Status(window), Count(1991, 2));
    EXPECT_FALSE(window.btnPokazWszystkie->isEnabled());

    window.edtSzukaj->setText(QStringLiteral("gato"));
    // A search without hits leaves the whole archive listed and only changes the status line, so
    // both rows remain.
    window.btnSzukaj->click();
    EXPECT_EQ(Status(window), OptionText(1994).toStdString());
    EXPECT_EQ(window.lsbZdania->count(), 2);
}

TEST_F(SentenceArchiveWindow, TheOptionsAreStoredAtOnceAndTheLevelMovesInStepsOfTen) {
    // These values must be set before Show, whose ApplySettings call brings them into the
    // controls. The two options start out opposite, so the clicks below test switching one off and
    // the other on.
    Settings().ArchiwumProcent = 60;
    Settings().UzywajArchiwum = true;
    Settings().TlumaczenieDoArchiwum = false;
    TfrmArchiwumZdan window;
    Show(window);
    EXPECT_EQ(window.updProcent->value(), 60);
    window.updProcent->stepDown();
    EXPECT_EQ(Settings().ArchiwumProcent, 50);
    // 50 is the lowest level: the first step went from 60 to 50, and this one changes nothing.
    window.updProcent->stepDown();
    EXPECT_EQ(Settings().ArchiwumProcent, 50);
    // Five steps lead from 50 to 100, and the other two must be held at that upper limit.
    for (int i = 0; i < 7; ++i) window.updProcent->stepUp();
    EXPECT_EQ(Settings().ArchiwumProcent, 100);
    ASSERT_NE(window.edtProcent, nullptr);
    EXPECT_TRUE(window.edtProcent->isReadOnly());
    window.chbUzywajArchiwum->click();
    window.chbTlumaczenieDoArchiwum->click();
    EXPECT_FALSE(Settings().UzywajArchiwum);
    EXPECT_TRUE(Settings().TlumaczenieDoArchiwum);
}

TEST_F(SentenceArchiveWindow, TheAddDialogNeedsBothTextsAddsAndChangesAndStoresTheReversedPair) {
    // The reversed pair is to go into an archive that is not loaded, which is only tested if the
    // Polish-Spanish set is still closed at this point.
    ASSERT_FALSE(DictionarySets().SetOfPair(LangPolish, LangSpanish).Opened);
    TfrmArchiwumZdan window;
    Show(window);
    TfrmArchiwumZdanDodaj& dialog = frmArchiwumZdanDodaj();
    // The window's buttons open this same dialog object, as the scripts check, so the box ticked
    // here is still ticked when the dialog appears.
    dialog.chbDodajDoOdwrotnego->setChecked(true);
    {
        TModalScript script({[&](QWidget* modal) {
            if (modal != &dialog) return TModalScript::Close(modal);
            EXPECT_EQ(dialog.windowTitle(), OptionText(1981));
            EXPECT_FALSE(dialog.btnDodaj->isEnabled());
            dialog.edtZdanie->setText(QStringLiteral("¿Dónde está la niña?"));
            // One text alone is not enough: the button comes on only when the second field is
            // filled too.
            EXPECT_FALSE(dialog.btnDodaj->isEnabled());
            dialog.edtTlumaczenie->setText(QStringLiteral("Gdzie jest dziewczynka?"));
            EXPECT_TRUE(dialog.btnDodaj->isEnabled());
            WritePicture(dialog, QStringLiteral("sentence-archive-add"));
            dialog.btnDodaj->click();
        }});
        window.btnDodaj->click();
    }
    // The window heard the change.
    EXPECT_EQ(Items(window.lsbZdania), "¿Dónde está la niña?");
    EXPECT_EQ(Status(window), Count(1991, 1));

    window.SelectSentence(0);
    {
        TModalScript script({[&](QWidget* modal) {
            if (modal != &dialog) return TModalScript::Close(modal);
            EXPECT_EQ(dialog.windowTitle(), OptionText(1982));
            EXPECT_TRUE(dialog.edtZdanie->isReadOnly());
            // Unticked for this translation only, so that the saved reversed archive can be
            // checked for the first pair and for the absence of this one.
            dialog.chbDodajDoOdwrotnego->setChecked(false);
            dialog.edtTlumaczenie->setText(QStringLiteral("Gdzie ta dziewczynka?"));
            dialog.btnDodaj->click();
        }});
        window.btnDodajTlum->click();
    }
    EXPECT_EQ(Items(window.lsbTlum), "Gdzie jest dziewczynka? | Gdzie ta dziewczynka?");
    EXPECT_EQ(Selected(window.lsbTlum), "Gdzie ta dziewczynka?");
    // Cancel stores nothing.
    {
        TModalScript script({[&](QWidget* modal) {
            if (modal != &dialog) return TModalScript::Close(modal);
            dialog.edtTlumaczenie->setText(QStringLiteral("Nie to."));
            dialog.btnAnuluj->click();
        }});
        window.btnDodajTlum->click();
    }
    EXPECT_EQ(window.lsbTlum->count(), 2);

    // The reversed file is read from disk, so the user data has to be saved first.
    ASSERT_TRUE(Settings().SaveUserData(nullptr, true, false));
    // DecodedLines returns the bytes of the two languages, so the texts with accented letters are
    // searched for after the same conversion. "ta dziewczynka" is plain ASCII and needs none; it
    // occurs only in the second translation.
    const std::string reversed = DecodedLines(UserFile(DictSentences, PlEs()), PlEs());
    EXPECT_NE(reversed.find(Bytes(QStringLiteral("Gdzie jest dziewczynka?"), LangPolish)), std::string::npos)
        << reversed;
    EXPECT_NE(reversed.find(Bytes(QStringLiteral("¿Dónde está la niña?"), LangSpanish)), std::string::npos);
    EXPECT_EQ(reversed.find("ta dziewczynka"), std::string::npos);
}

} // namespace
