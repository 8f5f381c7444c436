/*
 * Drives the modal input box with simulated keys and clicks and checks its answer, the text it
 * hands back, its layout and its ties to the settings. SetUp brings the shared Settings() to a
 * known language and keyboard map before each test; it does not reset the interface font. Run then
 * opens the box through Execute inside WhileModal, whose first callback types and closes the box
 * while it is up. Execute takes the text by reference, so a test sees the answer and the edited
 * text separately.
 */
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "tests/qt/DialogTestTools.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untQXRLangConsts.h"
#include "settings/qt/untKeyTyping.h"
#include "settings/qt/untQXRInputBox.h"
#include "settings/untTransUstawienia.h"

namespace {

// Spanish is the source side: a box run with this direction tags its edit LangSpanish.
const TDirectionId kSpanishPolish = LanguagesToDirection(LangSpanish, LangPolish);

// The box is a member, so each test gets a new one, constructed before SetUp fills the settings;
// that is why SetUp calls HookKeyboard on it afterwards.
class InputBoxTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TTransUstawienia& s = Settings();
        s.JezykInterfejsu = LangPolish;
        for (TLanguageId lang : {LangPolish, LangSpanish}) {
            const TMapKeysInfo& map = QXRLangConsts(lang).Keys;
            // The shortcuts are rebuilt from the language's defaults. The list is cleared first
            // because push_back would otherwise append to what an earlier test left.
            s.KeyMapEnabled[lang] = true;
            s.KeyMapTexts[lang].clear();
            for (int k = 0; k < map.KeyCount; ++k) s.KeyMapTexts[lang].push_back(map.Keys[k].ShortCut);
        }
        s.FormatTekstuIn = 0;
        // Caps Lock turns letter case around, so the tests must not depend on the keyboard of the
        // machine they run on.
        SetCapsLockReader([] { return false; });
        box_.HookKeyboard();
    }
    void TearDown() override { SetCapsLockReader(nullptr); }

    // Runs Execute while `act` drives the dialog; the answer and the text.
    std::pair<bool, QString> Run(const QString& start, const std::function<void()>& act) {
        QString text = start;
        bool ok = false;
        // The lambda returns 0 once Execute has come back, and that value is expected from
        // WhileModal; the real results leave through ok and text.
        const int acted = WhileModal(box_, act, [&] {
            ok = box_.Execute(kSpanishPolish, text);
            return 0;
        });
        EXPECT_EQ(acted, 0) << "the dialog was not shown";
        return {ok, text};
    }

    TfrmQXRInputBox box_;
};

TEST_F(InputBoxTest, AnswersAndTheTextHandedBack) {
    // The text comes in all selected, so typing replaces it.
    auto [ok, text] = Run(QStringLiteral("casa"), [&] {
        EXPECT_EQ(box_.focusWidget(), box_.edtText);
        EXPECT_EQ(box_.edtText->selectedText(), QStringLiteral("casa"));
        QTest::keyClicks(box_.edtText, QStringLiteral("perro"));
        QTest::mouseClick(box_.btnCancel, Qt::LeftButton);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(text, QStringLiteral("perro")) << "Cancel still hands back the edited text";

    std::tie(ok, text) = Run(QStringLiteral("casa"), [&] {
        // End drops the selection and puts the cursor behind "casa"; without it the "s" would
        // replace the whole word.
        QTest::keyClick(box_.edtText, Qt::Key_End);
        QTest::keyClicks(box_.edtText, QStringLiteral("s"));
        QTest::keyClick(box_.edtText, Qt::Key_Return);
    });
    EXPECT_TRUE(ok) << "Enter is OK";
    EXPECT_EQ(text, QStringLiteral("casas"));

    std::tie(ok, text) = Run(QStringLiteral("casa"), [&] { QTest::keyClick(box_.edtText, Qt::Key_Escape); });
    EXPECT_FALSE(ok) << "Esc cancels";
    EXPECT_EQ(text, QStringLiteral("casa"));

    std::tie(ok, text) = Run(QString(), [&] { QTest::mouseClick(box_.btnOK, Qt::LeftButton); });
    EXPECT_TRUE(ok);
    EXPECT_TRUE(text.isEmpty());

    // A pair the product does not know, and a long text with a character
    // beyond the basic plane, come back as they went in.
    QString odd = QString(40000, QChar(u'\u0105')) + QString::fromUcs4(U"\U0001F600\u00F1");
    bool oddOk = false;
    // Called without Run, which fixes the direction to Spanish and Polish. For the unknown pair
    // 255 the edit ends up tagged as Polish.
    WhileModal(box_, [&] { QTest::keyClick(box_.edtText, Qt::Key_Return); }, [&] {
        oddOk = box_.Execute(255, odd);
        return 0;
    });
    EXPECT_TRUE(oddOk);
    // The character beyond the basic plane takes two UTF-16 units and the ñ one, hence 3 more.
    // 40000 also exceeds QLineEdit's default limit of 32767 characters, so the box has to raise
    // it.
    EXPECT_EQ(odd.size(), 40000 + 3) << "a long text is not cut";
    EXPECT_EQ(EditTag(box_.edtText), LangPolish);
}

TEST_F(InputBoxTest, TheEditTypesTheSpecialLettersOfTheSourceLanguage) {
    auto [ok, text] = Run(QStringLiteral("x"), [&] {
        QTest::keyClicks(box_.edtText, QStringLiteral("a"));
        // The "a" has already replaced the selected "x"; this shortcut adds ñ, and "o" completes
        // "año".
        QTest::keyClick(box_.edtText, Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyClicks(box_.edtText, QStringLiteral("o"));
        QTest::keyClick(box_.edtText, Qt::Key_Return);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(text, QStringLiteral("año"));
    EXPECT_EQ(EditTag(box_.edtText), LangSpanish);
}

TEST_F(InputBoxTest, FormTextsFontAndPicture) {
    EXPECT_EQ(box_.width(), TfrmQXRInputBox::FormWidth);
    EXPECT_EQ(box_.height(), TfrmQXRInputBox::FormHeight);
    EXPECT_EQ(box_.windowTitle(), QStringLiteral("Edytuj"));
    EXPECT_EQ(box_.btnCancel->text(), QStringLiteral("&Anuluj"));
    EXPECT_TRUE(box_.btnOK->isDefault());

    TSettingsFont font = Settings().CzcionkaInterfejsu.Get();
    font.Name = "DejaVu Sans";
    font.Size = 11;
    Settings().CzcionkaInterfejsu.Set(font);
    // The box is not run through Execute here, so the language is set directly; the new interface
    // font is expected on the edit after this call.
    box_.SetLanguage(kSpanishPolish);
    EXPECT_EQ(box_.edtText->font().family(), QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(box_.edtText->font().pointSize(), 11);

    // Layout rules: the edit spans the form, the buttons sit at the bottom
    // right in the order OK, Cancel; they follow a resize.
    box_.edtText->setText(QStringLiteral("año"));
    box_.show();
    for (int width : {TfrmQXRInputBox::FormWidth, 500}) {
        // The second width and the 40 extra pixels of height show that the edit stretches and the
        // buttons move. At width 500 the edit must start left of 20 and end beyond 480.
        box_.resize(width, TfrmQXRInputBox::FormHeight + 40);
        // The layout reacts to the resize through events, so the positions are read after these
        // have run.
        QApplication::processEvents();
        const QRect edit = box_.edtText->geometry(), ok = box_.btnOK->geometry(),
                    cancel = box_.btnCancel->geometry();
        EXPECT_LT(edit.left(), 20) << width;
        EXPECT_GT(edit.right(), width - 20) << width;
        EXPECT_LT(edit.bottom(), ok.top()) << width;
        EXPECT_LT(ok.right(), cancel.left()) << width;
        EXPECT_GT(cancel.right(), width - 20) << width;
        EXPECT_GT(cancel.bottom(), box_.height() - 20) << width;
    }
    box_.resize(TfrmQXRInputBox::FormWidth, TfrmQXRInputBox::FormHeight);
    QApplication::processEvents();
    EXPECT_TRUE(WritePicture(box_, QStringLiteral("input-box")));
    box_.hide();
}

// A stored interface font of an absurd size shows without harm.
TEST_F(InputBoxTest, AnAbsurdFontSizeShowsWithoutHarm) {
    const TSettingsFont before = Settings().CzcionkaInterfejsu.Get();
    // The largest 32-bit number, a merely huge size and a negative one. The check in the loop does
    // not end the test on failure, so the line that puts the font back is still reached.
    for (int size : {0x7FFFFFFF, 100000, -5}) {
        TSettingsFont font = Settings().CzcionkaInterfejsu.Get();
        font.Size = size;
        Settings().CzcionkaInterfejsu.Set(font);
        box_.SetLanguage(kSpanishPolish);
        box_.edtText->setText(QStringLiteral("año"));
        box_.show();
        QApplication::processEvents();
        // grab() renders the form, so the odd font is really used for drawing.
        EXPECT_FALSE(box_.grab().isNull()) << size;
        box_.hide();
    }
    Settings().CzcionkaInterfejsu.Set(before);
}

TEST_F(InputBoxTest, TheSharedInstance) {
    // SetUp hooks the keyboard of box_ alone; this instance has to arrive with its keys already
    // hooked.
    TfrmQXRInputBox& shared = frmQXRInputBox();
    EXPECT_EQ(&shared, &frmQXRInputBox());
    // Made after the settings were loaded, with no load to come: it types
    // the special letters all the same.
    QString text = QStringLiteral("ni");
    bool ok = false;
    WhileModal(shared, [&] {
        // The text comes in selected, so without End the ñ would replace "ni" instead of following
        // it.
        QTest::keyClick(shared.edtText, Qt::Key_End);
        QTest::keyClick(shared.edtText, Qt::Key_N, Qt::ControlModifier | Qt::AltModifier);
        QTest::keyClick(shared.edtText, Qt::Key_Return);
    }, [&] {
        ok = shared.Execute(kSpanishPolish, text);
        return 0;
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(text, QStringLiteral("niñ"));
}

TEST_F(InputBoxTest, AFormThatEndedIsNotCalledByTheSettings) {
    {
        // Constructed and destroyed at once, so the settings must no longer hold anything that
        // refers to it when they announce the language.
        TfrmQXRInputBox gone;
    }
    Settings().ApplyUILanguage(); // would reach the ended form's texts
    // The form that is still alive keeps its Polish title.
    EXPECT_EQ(box_.windowTitle(), QStringLiteral("Edytuj"));
}

} // namespace
