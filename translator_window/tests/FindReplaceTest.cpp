// The find and replace dialogs driven by synthetic clicks on the frame's
// active pane.
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>

#include "FrameTestTools.h"

namespace {

QString Selected(QTextEdit* pane) {
    return GetEditSubTextW(pane, EditSelStart(pane), EditSelLength(pane));
}

} // namespace

// Puts text and caret into the source pane and works the dialogs through real mouse clicks. The
// frame has to be shown and the pane focused first, because the dialogs act on the active pane.
class FindReplaceTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        Show();
        frame->redTop->setFocus();
        Pump(5);
    }
    // The text in the source pane with the caret at a control's-text position.
    void Text(const QString& text, int caret) {
        // Positions count from 1 here: in "uno dos" the word "dos" starts at 5. The text is set
        // before the caret, since a caret can only be placed in text that is there.
        SetEditTextW(frame->redTop, text);
        frame->redTop->setFocus();
        Select(frame->redTop, caret);
    }
    static void ClickButton(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
};

TEST_F(FindReplaceTest, FindNextWrapsOnlyWithWholeText) {
    // Counting from 1, the second "gato" starts at 12 and the two "perro" at 6 and 17. The search
    // from 12 therefore finds 17 first and reaches 6 only by wrapping.
    Text(QStringLiteral("gato perro gato perro"), 12); // in the second "gato"
    frame->ShowFindDialog();
    TfrmZnajdz& find = frmZnajdz();
    ASSERT_TRUE(find.isVisible());
    EXPECT_TRUE(find.chbSzukajWCalymDokumencie->isChecked());
    find.edtZnajdz->setText(QStringLiteral("perro"));
    WritePicture(find, QStringLiteral("find-dialog"));

    TMessageCatcher messages;
    ClickButton(find.btnZnajdzNastepny);
    EXPECT_EQ(EditSelStart(frame->redTop), 17);
    ClickButton(find.btnZnajdzNastepny); // from the end: wraps to the first
    EXPECT_EQ(EditSelStart(frame->redTop), 6);
    EXPECT_EQ(Selected(frame->redTop), QStringLiteral("perro"));
    EXPECT_TRUE(messages.Texts.isEmpty());
    EXPECT_FALSE(find.Searching());

    find.chbSzukajWCalymDokumencie->setChecked(false);
    // At 18 the caret is already past the start of the last "perro" at 17. With whole text off
    // nothing is left to find, so a message has to come.
    Select(frame->redTop, 18);
    ClickButton(find.btnZnajdzNastepny);
    Pump(50);
    EXPECT_EQ(messages.Texts, QStringList{QStringLiteral("Nie znaleziono \"perro\"")});
    // A search that finds nothing has to leave the button usable again.
    EXPECT_TRUE(find.btnZnajdzNastepny->isEnabled());

    // Whole words and letter case.
    Text(QStringLiteral("Gatos gato GATO"), 1);
    find.edtZnajdz->setText(QStringLiteral("GATO"));
    find.chbTylkoCaleWyrazy->setChecked(true);
    find.chbUwzgledniajWielkoscLiter->setChecked(true);
    ClickButton(find.btnZnajdzNastepny);
    // "Gatos" fails as a whole word and in its case, "gato" at 7 fails in its case, so only "GATO"
    // at 12 is left.
    EXPECT_EQ(EditSelStart(frame->redTop), 12);
    // The boxes are cleared again so that the options do not carry over to a later use of the
    // dialog.
    find.chbTylkoCaleWyrazy->setChecked(false);
    find.chbUwzgledniajWielkoscLiter->setChecked(false);
}

TEST_F(FindReplaceTest, AnEmptyFindBoxDisablesTheCommandsAndTheTextMovesBetweenDialogs) {
    Text(QStringLiteral("uno dos"), 1);
    frame->ShowReplaceDialog();
    TfrmZamien& replace = frmZamien();
    replace.edtZnajdz->clear();
    for (QPushButton* b : {replace.btnZnajdzNastepny, replace.btnZamien, replace.btnZamienWszystko})
        EXPECT_FALSE(b->isEnabled());
    // Cancel stays available even when there is nothing to search for.
    EXPECT_TRUE(replace.btnAnuluj->isEnabled());
    replace.hide();

    Select(frame->redTop, 5, 3); // "dos"
    frame->ShowFindDialog();
    TfrmZnajdz& find = frmZnajdz();
    // The selected text goes into the find box by itself when the dialog is shown.
    EXPECT_EQ(find.edtZnajdz->text(), QStringLiteral("dos"));
    EXPECT_TRUE(find.btnZnajdzNastepny->isEnabled());
    find.edtZnajdz->clear();
    EXPECT_FALSE(find.btnZnajdzNastepny->isEnabled());
    find.edtZnajdz->setText(QStringLiteral("uno"));

    frame->ShowReplaceDialog();
    // The two dialogs take turns: showing one hides the other and hands over the text to find.
    EXPECT_FALSE(find.isVisible());
    EXPECT_TRUE(replace.isVisible());
    EXPECT_EQ(replace.edtZnajdz->text(), QStringLiteral("uno"));
    EXPECT_FALSE(replace.chbWCalymDokumencie->isChecked());
    replace.edtZamien->setText(QStringLiteral("un"));
    WritePicture(replace, QStringLiteral("replace-dialog"));
    // And back.
    frame->ShowFindDialog();
    EXPECT_FALSE(replace.isVisible());
    EXPECT_EQ(find.edtZnajdz->text(), QStringLiteral("uno"));
    // Cancel closes a dialog that is not busy.
    ClickButton(find.btnAnuluj);
    EXPECT_FALSE(find.isVisible());
}

TEST_F(FindReplaceTest, ReplaceAllGoesRoundTheTextOnceAndCountsWhatItReplaced) {
    struct TCase {
        const char* name;
        QString text;
        int caret;
        QString find, replacement;
        QString result;
        int count;
    };
    // Each case puts the caret in the middle, so the run has to wrap and stop where it began,
    // although replacements before that point move it. In the first case the start is 10, at "CD",
    // and three replacements of two extra characters push it to 16. Stopping at the old 10 would
    // miss the third "ab", which by then stands at 11.
    const TCase cases[] = {
        {"longer replacements before the start", QStringLiteral("ab ab ab CD ab"), 10, QStringLiteral("ab"),
         QStringLiteral("xyzw"), QStringLiteral("xyzw xyzw xyzw CD xyzw"), 4},
        {"shorter replacements before the start", QStringLiteral("abcd abcd abcd X abcd"), 16, QStringLiteral("abcd"),
         QStringLiteral("z"), QStringLiteral("z z z X z"), 4},
        {"a replacement holding the text found", QStringLiteral("a b a c"), 4, QStringLiteral("a"),
         QStringLiteral("aa"), QStringLiteral("aa b aa c"), 2},
    };
    TfrmZamien& replace = frmZamien();
    frame->ShowReplaceDialog();
    replace.chbWCalymDokumencie->setChecked(true);
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        Text(c.text, c.caret);
        replace.edtZnajdz->setText(c.find);
        replace.edtZamien->setText(c.replacement);
        TMessageCatcher messages;
        ClickButton(replace.btnZamienWszystko);
        Pump(30);
        EXPECT_EQ(EditTextW(frame->redTop), c.result);
        EXPECT_EQ(messages.Texts, QStringList{QStringLiteral("Ilość wykonanych zamian: %1").arg(c.count)});
        EXPECT_FALSE(replace.Replacing());
        // The progress bar returns to its start once the run is over.
        EXPECT_EQ(replace.prbPostep->value(), replace.prbPostep->minimum());
    }
    // Without whole text only what follows the caret is replaced.
    replace.chbWCalymDokumencie->setChecked(false);
    // The caret stands exactly at the second "ab", which begins at 4. A match starting at the
    // caret is still replaced, and the one before it is left alone.
    Text(QStringLiteral("ab ab ab"), 4);
    replace.edtZnajdz->setText(QStringLiteral("ab"));
    replace.edtZamien->setText(QStringLiteral("X"));
    TMessageCatcher messages;
    ClickButton(replace.btnZamienWszystko);
    Pump(30);
    EXPECT_EQ(EditTextW(frame->redTop), QStringLiteral("ab X X"));
}

TEST_F(FindReplaceTest, ReplaceSkipsASelectionThatHoldsTheReplacementAlready) {
    Text(QStringLiteral("uno dos UNO tres"), 1);
    frame->ShowReplaceDialog();
    TfrmZamien& replace = frmZamien();
    replace.chbUwzgledniajWielkoscLiter->setChecked(false);
    replace.edtZnajdz->setText(QStringLiteral("UNO"));
    replace.edtZamien->setText(QStringLiteral("uno"));
    // The selected "uno" matches "UNO" without regard to case but already equals the replacement.
    // Replacing it would change nothing, so the command goes on to the "UNO" at 9.
    Select(frame->redTop, 1, 3);
    TMessageCatcher messages;
    ClickButton(replace.btnZamien);
    EXPECT_EQ(EditTextW(frame->redTop), QStringLiteral("uno dos uno tres"));
    // The replacement covers 9 to 11, so the caret stands at 12, ready for the next search.
    EXPECT_EQ(EditSelStart(frame->redTop), 12); // after the replaced one
    // Find next selects, replace then replaces the selection.
    replace.edtZnajdz->setText(QStringLiteral("dos"));
    replace.edtZamien->setText(QStringLiteral("DOS"));
    Select(frame->redTop, 1);
    ClickButton(replace.btnZnajdzNastepny);
    EXPECT_EQ(Selected(frame->redTop), QStringLiteral("dos"));
    ClickButton(replace.btnZamien);
    EXPECT_EQ(EditTextW(frame->redTop), QStringLiteral("uno DOS uno tres"));
    EXPECT_TRUE(messages.Texts.isEmpty());
}

TEST_F(FindReplaceTest, CancelDuringReplaceAllStopsAfterTheCurrentReplacement) {
    Text(QStringLiteral("a a a a a a"), 1);
    frame->ShowReplaceDialog();
    TfrmZamien& replace = frmZamien();
    replace.edtZnajdz->setText(QStringLiteral("a"));
    replace.edtZamien->setText(QStringLiteral("b"));
    TMessageCatcher messages;
    // The click lands while the replacing processes events.
    QTimer::singleShot(0, [&] { ClickButton(replace.btnAnuluj); });
    ClickButton(replace.btnZamienWszystko);
    Pump(30);
    // One replacement was finished before the stop was noticed. It stays in the text and is
    // counted in the message.
    EXPECT_EQ(EditTextW(frame->redTop), QStringLiteral("b a a a a a"));
    EXPECT_EQ(messages.Texts, QStringList{QStringLiteral("Ilość wykonanych zamian: 1")});
    EXPECT_TRUE(replace.isVisible());
    // The stop flag has to be cleared once the run ends, or the next replace-all would stop at
    // once.
    EXPECT_FALSE(frame->ReplaceStop);
    // The next replace-all runs whole.
    ClickButton(replace.btnZamienWszystko);
    Pump(30);
    EXPECT_EQ(EditTextW(frame->redTop), QStringLiteral("b b b b b b"));
}

// Every caption of both dialogs shows whole in each interface language.
TEST_F(FindReplaceTest, EveryTextShowsWholeInBothInterfaceLanguages) {
    // A larger interface font, as a user may choose.
    const TSettingsFont font = Settings().CzcionkaInterfejsu.Get();
    TSettingsFont larger = font;
    larger.Size = 12;
    Settings().CzcionkaInterfejsu.Set(larger);
    for (const TLanguageId language : {LangPolish, LangSpanish}) {
        // Straight to the language: this fixture offers no list of
        // interface languages to choose from.
        Settings().JezykInterfejsu = language;
        Settings().ApplyUILanguage();
        for (TSearchDialog* dialog : std::initializer_list<TSearchDialog*>{&frmZnajdz(), &frmZamien()}) {
            // The dialog is shown and events are handled before measuring, so that the sizes come
            // from a finished layout.
            dialog->show();
            Pump(10);
            const QString name = dialog->objectName() + (language == LangSpanish ? QStringLiteral("-es")
                                                                                  : QStringLiteral("-pl"));
            WritePicture(*dialog, QStringLiteral("find-texts-") + name);
            for (QWidget* control : dialog->findChildren<QWidget*>()) {
                // Only controls with a caption of their own are measured. Others, such as the edit
                // boxes, may be narrower than their preferred width without cutting a text.
                if (!qobject_cast<QCheckBox*>(control) && !qobject_cast<QPushButton*>(control) &&
                    !qobject_cast<QLabel*>(control))
                    continue;
                // A control narrower than its size hint cannot show its whole caption in the
                // current font.
                EXPECT_GE(control->width(), control->sizeHint().width()) << name.toStdString() << ": cut text " << control->metaObject()->className() << " " << control->property("text").toString().toStdString();
                EXPECT_LE(control->geometry().right(), dialog->width()) << name.toStdString();
            }
            // Nothing overlaps the buttons.
            for (QCheckBox* box : dialog->findChildren<QCheckBox*>())
                EXPECT_LT(box->geometry().right(), dialog->btnAnuluj->x()) << name.toStdString();
            dialog->hide();
        }
    }
    Settings().CzcionkaInterfejsu.Set(font);
    Settings().JezykInterfejsu = LangPolish;
    Settings().ApplyUILanguage();
}
