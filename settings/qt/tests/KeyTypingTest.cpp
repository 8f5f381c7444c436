/*
 * Checks how key presses become special letters in Qt edits, how the answer about the Russian
 * layout is stored and how the hot key is registered. The typing tests tag an edit with a language
 * and hook its keys; the handlers then consult the shared Settings() as each key arrives, so a
 * test can change a map after hooking. The hot key tests install a settings platform of their own,
 * work with a local settings object and put a null platform back at the end.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <memory>

#include "foundation/untQXRLangConsts.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untSystemHelpers.h"
#include "platform/core/tests/TempRegistry.h"
#include "tests/qt/DialogTestTools.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untHotKey.h"
#include "settings/qt/untKeyTyping.h"
#include "settings/qt/untSettingsPlatformQt.h"
#include "settings/untKeyShortcuts.h"
#include "settings/untTransUstawienia.h"

namespace {

const Qt::KeyboardModifiers kCtrlAlt = Qt::ControlModifier | Qt::AltModifier;

// The keyboard maps at their defaults, Caps Lock off, on the settings object
// that the handlers read.
class KeyTypingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        TTransUstawienia& s = Settings();
        for (int lang = 0; lang < LanguageCount; ++lang) {
            const TMapKeysInfo& map = QXRLangConsts(static_cast<TLanguageId>(lang)).Keys;
            // A language without a built-in map stays switched off.
            s.KeyMapEnabled[lang] = map.KeyMap != 0;
            s.KeyMapLayout[lang] = 1;
            s.KeyMapTexts[lang].clear();
            for (int k = 0; k < map.KeyCount; ++k) s.KeyMapTexts[lang].push_back(map.Keys[k].ShortCut);
        }
        s.FormatTekstuIn = 0;
        s.KeyMapped = false;
        // The lambda reads capsLock_ at each call, so a test can flip it between two keys. It
        // holds a pointer to the fixture, so TearDown must take it away before the fixture is
        // destroyed.
        SetCapsLockReader([this] { return capsLock_; });
    }
    void TearDown() override { SetCapsLockReader(nullptr); }

    // A hooked edit of the language.
    template <typename TEdit>
    std::unique_ptr<TEdit> Edit(TLanguageId language, TEditKeyKind kind = TEditKeyKind::Plain) {
        auto edit = std::make_unique<TEdit>();
        SetEditTag(edit.get(), TTransUstawienia::KeyboardLanguage(language));
        HookEditKeys(edit.get(), kind);
        // Hooked twice on purpose: if both hooks acted, a letter could come out double and the
        // exact texts expected below would not match.
        HookEditKeys(edit.get(), kind); // once is enough
        return edit;
    }

    bool capsLock_ = false;
};

TEST_F(KeyTypingTest, SpecialLettersOfAPolishEdit) {
    auto edit = Edit<QLineEdit>(LangPolish);
    QTest::keyClick(edit.get(), Qt::Key_A, kCtrlAlt);
    QTest::keyClick(edit.get(), Qt::Key_A, kCtrlAlt | Qt::ShiftModifier);
    // Caps Lock and Shift cancel each other. The four presses give ą, then Ą with Shift, Ą with
    // Caps Lock, and ą with both.
    capsLock_ = true;
    QTest::keyClick(edit.get(), Qt::Key_A, kCtrlAlt);
    QTest::keyClick(edit.get(), Qt::Key_A, kCtrlAlt | Qt::ShiftModifier);
    capsLock_ = false;
    // The key presses that typed the letters went no further.
    EXPECT_EQ(edit->text(), QStringLiteral("ąĄĄą"));
    EXPECT_FALSE(Settings().KeyMapped);

    // An ordinary key is typed as it is, and the selection is replaced.
    QTest::keyClick(edit.get(), Qt::Key_B);
    // The text is now "ąĄĄąb". The ż replaces the first two letters, which leaves "żĄąb".
    edit->setSelection(0, 2);
    QTest::keyClick(edit.get(), Qt::Key_Z, kCtrlAlt);
    EXPECT_EQ(edit->text(), QStringLiteral("żĄąb"));
}

TEST_F(KeyTypingTest, TheKeyDownLeavesTheFollowingKeyPressToBeSwallowed) {
    // This edit is not hooked, so the handlers run only when called here and the state between key
    // down and key press can be looked at.
    auto edit = std::make_unique<QLineEdit>();
    SetEditTag(edit.get(), LangPolish);
    EditKeyDown(edit.get(), 'E', ShiftBitCtrl | ShiftBitAlt);
    EXPECT_EQ(edit->text(), QStringLiteral("ę"));
    char16_t key = u'e';
    // A true answer means the press is swallowed, and the character is set to zero as well.
    // Otherwise an "e" would follow the ę.
    EXPECT_TRUE(EditKeyPress(edit.get(), key));
    EXPECT_EQ(key, 0);
    key = u'e';
    EXPECT_FALSE(EditKeyPress(edit.get(), key)) << "only the one press";
    EXPECT_EQ(key, u'e');
    EditKeyDown(edit.get(), 'E', ShiftBitCtrl | ShiftBitAlt);
    // The release comes before any press, so nothing may stay marked: the next "e" is passed on.
    EditKeyUp(edit.get(), 'E', 0);
    EXPECT_FALSE(EditKeyPress(edit.get(), key)) << "a key release ends it too";
    // A null edit must simply be ignored; getting past this line is the check.
    EditKeyDown(nullptr, 'E', ShiftBitCtrl | ShiftBitAlt);
}

TEST_F(KeyTypingTest, UserShortcutsMapsSwitchedOffAndTheInputForm) {
    // Entry 0 of the Polish map is the letter ą, so Ctrl+Alt+Q now types it in place of the
    // default key.
    Settings().KeyMapTexts[LangPolish][0] = "Ctrl+Alt+Q";
    auto polish = Edit<QLineEdit>(LangPolish);
    QTest::keyClick(polish.get(), Qt::Key_Q, kCtrlAlt);
    EXPECT_EQ(polish->text(), QStringLiteral("ą"));
    QTest::keyClick(polish.get(), Qt::Key_A, kCtrlAlt);
    // What the freed key types is left open; it just may not produce a second ą.
    EXPECT_FALSE(polish->text().contains(QStringLiteral("ą") + QStringLiteral("ą")));
    EXPECT_FALSE(Settings().KeyMapped);

    auto spanish = Edit<QLineEdit>(LangSpanish);
    QTest::keyClick(spanish.get(), Qt::Key_N, kCtrlAlt);
    EXPECT_EQ(spanish->text(), QStringLiteral("ñ"));
    spanish->clear();
    // The edit was hooked before this, so the switch has to be looked up when the key is pressed.
    Settings().KeyMapEnabled[LangSpanish] = false;
    QTest::keyClick(spanish.get(), Qt::Key_N, kCtrlAlt);
    EXPECT_FALSE(spanish->text().contains(QChar(u'ñ'))) << "passed on as typed";
    // With input form 1 and the Spanish map still off, the same keys in the Spanish edit give the
    // Polish ń, not ñ.
    Settings().FormatTekstuIn = 1;
    spanish->clear();
    QTest::keyClick(spanish.get(), Qt::Key_N, kCtrlAlt);
    EXPECT_EQ(spanish->text(), QStringLiteral("ń"));
}

TEST_F(KeyTypingTest, RichReadOnlyAndRussianEdits) {
    auto rich = Edit<QTextEdit>(LangPolish, TEditKeyKind::Rich);
    QTest::keyClick(rich.get(), Qt::Key_L, kCtrlAlt | Qt::ShiftModifier);
    EXPECT_EQ(rich->toPlainText(), QStringLiteral("Ł"));
    // The flag must be down again once the letter is in the edit.
    EXPECT_FALSE(Settings().TypingLetter);

    auto locked = Edit<QLineEdit>(LangPolish);
    locked->setReadOnly(true);
    // Called directly because a read-only edit has to be refused here too, with false telling the
    // caller that nothing was typed.
    EXPECT_FALSE(TypeMappedLetter(locked.get(), false, 'A', ShiftBitCtrl | ShiftBitAlt));
    EXPECT_TRUE(locked->text().isEmpty());

    // Russian replaces the plain keys; Shift+3 is the 3 key, shifted.
    auto russian = Edit<QLineEdit>(LangRussian);
    // SetUp chose layout 1, in which the Latin keys give Russian letters by sound: D is д and A is
    // а.
    QTest::keyClick(russian.get(), Qt::Key_D);
    QTest::keyClick(russian.get(), Qt::Key_A);
    // Qt names this key by its shifted character, the number sign, so the handler must trace it
    // back to the 3 key to find №.
    QTest::keyClick(russian.get(), Qt::Key_NumberSign, Qt::ShiftModifier);
    EXPECT_EQ(russian->text(), QStringLiteral("да№"));
}

// Qt offers a key to the focused widget before it triggers a matching shortcut. The hooked edit
// has to claim the keys that type a letter and leave the others, or the window's actions would
// either steal letters or stop working.
TEST_F(KeyTypingTest, ALetterKeyGoesToTheEditBeforeAWindowShortcut) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* edit = new QLineEdit(&window);
    layout->addWidget(edit);
    SetEditTag(edit, LangPolish);
    HookEditKeys(edit);
    QAction action(&window);
    action.setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_A));
    window.addAction(&action);
    QAction other(&window);
    other.setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_B));
    window.addAction(&other);
    int triggered = 0, otherTriggered = 0;
    QObject::connect(&action, &QAction::triggered, [&] { ++triggered; });
    QObject::connect(&other, &QAction::triggered, [&] { ++otherTriggered; });
    window.show();
    window.activateWindow();
    // Window shortcuts need an active window; without one the counts below would say nothing.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, kCtrlAlt);
    EXPECT_EQ(edit->text(), QStringLiteral("ą"));
    EXPECT_EQ(triggered, 0);
    QTest::keyClick(edit, Qt::Key_B, kCtrlAlt);
    EXPECT_EQ(otherTriggered, 1) << "a key without a letter keeps its shortcut";
}

// Gives the test an empty registry folder of its own, so that anything the answer stores stays out
// of the user's.
class RussianLayoutQuestionTest : public TTempRegistryTest {};

TEST_F(RussianLayoutQuestionTest, TheAnswerChoosesTheLayout) {
    TTransUstawienia& s = Settings();
    SetAppMode(AppModeTrans);
    for (const auto& [button, layout] : {std::pair{"btnTak", 2}, std::pair{"btnNie", 1}}) {
        s.AskRussianLayoutFlag = true;
        // Neither answer gives 0, so a pass shows that the layout was really written: 2 for
        // btnTak, 1 for btnNie.
        s.KeyMapLayout[LangRussian] = 0;
        // The binding is copied into a named capture because structured bindings could not be
        // captured directly before C++20.
        WhileModal(frmPytanie(), [name = button] {
            QTest::mouseClick(frmPytanie().findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
        }, [] {
            AskRussianLayout(nullptr);
            return 0;
        });
        EXPECT_EQ(s.KeyMapLayout[LangRussian], layout) << button;
        EXPECT_FALSE(s.AskRussianLayoutFlag);
    }
}

// ---------------------------------------------------------------- hot key

TEST(HotKey, TheFakeDesktopRegistersTriesAndDelivers) {
    auto backend = std::make_unique<TFakeHotKeyBackend>();
    // Taken before the pointer is moved. The move hands over ownership but not the object's
    // address, so the reference holds as long as the platform lives.
    TFakeHotKeyBackend& fake = *backend;
    fake.Taken.insert({HotKeyModAlt, 'K'});
    auto platform = std::make_shared<TQtSettingsPlatform>(std::move(backend));
    SetSettingsPlatform(platform);
    QSignalSpy spy(&platform->HotKeys(), &THotKeyBackend::Activated);
    {
        // A block of its own, so that the settings object ends before the check that its key was
        // given back.
        TTransUstawienia s;
        s.HotKey = 'T';
        s.HotKeyModifier = HotKeyModCtrl;
        s.SetHotKeyEnabled(true);
        EXPECT_EQ(fake.Grabs.at(TTransUstawienia::HotKeyId), std::make_pair(HotKeyModCtrl, int('T')));
        // Asking about the key that is already registered must be answered without another grab,
        // so the count may not move.
        const int calls = fake.GrabCalls;
        EXPECT_TRUE(s.HotKeyFree('T', ShiftBitCtrl));
        EXPECT_EQ(fake.GrabCalls, calls) << "no trial for the registered key";
        // Only Alt+K was marked as taken; the same letter with Ctrl is free, so the modifier
        // counts.
        EXPECT_FALSE(s.HotKeyFree('K', ShiftBitAlt));
        EXPECT_TRUE(s.HotKeyFree('K', ShiftBitCtrl));
        // The trial uses a separate id, so testing a key does not disturb the registered one.
        EXPECT_EQ(fake.Grabs.count(TTransUstawienia::HotKeyTrialId), 0u) << "the trial is given back";
        EXPECT_EQ(s.ShortcutText('T', ShiftBitCtrl), "Ctrl+T");

        fake.Press(HotKeyModCtrl, 'T');
        ASSERT_EQ(spy.count(), 1);
        EXPECT_EQ(spy.at(0).at(0).toInt(), TTransUstawienia::HotKeyId);
    }
    EXPECT_TRUE(fake.Grabs.empty()) << "a settings object that ends gives the key back";
    SetSettingsPlatform(nullptr);
}

TEST(HotKey, WithoutX11TheHotKeyIsNotAvailable) {
    // The tests run on the offscreen platform.
    std::unique_ptr<THotKeyBackend> backend = MakeHotKeyBackend();
    EXPECT_FALSE(backend->Available());
    EXPECT_EQ(backend->Unavailability(), QStringLiteral("not available"));
    // Without a server the grab is refused with false, and the caller can carry on.
    EXPECT_FALSE(backend->Grab(1, HotKeyModCtrl, 'T'));
    EXPECT_FALSE(DesktopCapsLockOn());

    SetSettingsPlatform(std::make_shared<TQtSettingsPlatform>());
    TTransUstawienia s;
    s.SetHotKeyEnabled(true);
    EXPECT_TRUE(s.HotKeyWlaczony) << "the option keeps the user's choice";
    // A key that cannot be tried is reported as not free, and so SetHotKey refuses it.
    EXPECT_FALSE(s.HotKeyFree('Y', ShiftBitCtrl));
    EXPECT_FALSE(s.SetHotKey('Y', ShiftBitCtrl));
    SetSettingsPlatform(nullptr);
}

} // namespace
