// The hot key and the Caps Lock reader on a real X server. This program runs
// on the xcb platform against the private X server that HotKeyX11Test starts
// (DISPLAY and QT_QPA_PLATFORM are set by it); keys are pressed with xdotool,
// which goes through XTest, so the passive grabs fire as they do for a user.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

#include <X11/Xlib.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <memory>

#include "foundation/untQXRLangConsts.h"
#include "foundation/untSystemHelpers.h"
#include "platform/core/tests/TempRegistry.h"
#include "settings/qt/untHotKey.h"
#include "settings/qt/untKeyTyping.h"
#include "settings/qt/untSettingsPlatformQt.h"
#include "settings/untTransUstawienia.h"

namespace {

// Plays keys the way a user would (an argument list, no shell).
void Press(const QString& keys) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), keys}), 0) << keys.toStdString();
}

// Number of Activated signals for the id within a short while.
int HeardFor(QSignalSpy& spy, int id, int waitMs = 5000) {
    QTest::qWait(0);
    for (int waited = 0; waited < waitMs && spy.isEmpty(); waited += 50) QTest::qWait(50);
    QTest::qWait(100); // a second, wrong signal would come right after
    int count = 0;
    for (const QList<QVariant>& args : spy) count += args.at(0).toInt() == id ? 1 : 0;
    spy.clear();
    return count;
}

// Another X client: a connection of its own that grabs keys on the root
// window. Its errors are counted, not fatal.
class TOtherClient {
  public:
    TOtherClient() : dpy_(XOpenDisplay(nullptr)) {}
    ~TOtherClient() {
        if (dpy_) XCloseDisplay(dpy_);
    }
    bool Open() const { return dpy_ != nullptr; }
    // True when the server let this client have the key with exactly these
    // modifiers.
    bool Grab(KeySym sym, unsigned mods) {
        XSync(dpy_, False);
        errors_ = 0;
        XErrorHandler old = XSetErrorHandler(&TOtherClient::CountError);
        XGrabKey(dpy_, XKeysymToKeycode(dpy_, sym), mods, DefaultRootWindow(dpy_), True, GrabModeAsync, GrabModeAsync);
        XSync(dpy_, False);
        XSetErrorHandler(old);
        return errors_ == 0;
    }
    void Ungrab(KeySym sym, unsigned mods) {
        XUngrabKey(dpy_, XKeysymToKeycode(dpy_, sym), mods, DefaultRootWindow(dpy_));
        XSync(dpy_, False);
    }

  private:
    static int CountError(Display*, XErrorEvent*) {
        ++errors_;
        return 0;
    }
    static inline int errors_ = 0;
    Display* dpy_;
};

class HotKeyX11 : public TTempRegistryTest {
  protected:
    void SetUp() override {
        TTempRegistryTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        backend_ = MakeHotKeyBackend();
        ASSERT_TRUE(backend_->Available());
        EXPECT_TRUE(backend_->Unavailability().isEmpty());
    }
    void TearDown() override {
        backend_.reset();
        TTempRegistryTest::TearDown();
    }
    std::unique_ptr<THotKeyBackend> backend_;
};

TEST_F(HotKeyX11, TheGrabbedKeyIsHeardWithAndWithoutTheLocks) {
    QSignalSpy spy(backend_.get(), &THotKeyBackend::Activated);
    ASSERT_TRUE(backend_->Grab(7, HotKeyModCtrl | HotKeyModAlt, 'K'));
    Press(QStringLiteral("ctrl+alt+k"));
    EXPECT_EQ(HeardFor(spy, 7), 1);

    // Other modifiers make another key.
    Press(QStringLiteral("ctrl+k"));
    Press(QStringLiteral("ctrl+alt+shift+k"));
    EXPECT_EQ(HeardFor(spy, 7, 400), 0);

    const struct {
        const char* lock;
    } kLocks[] = {{"Num_Lock"}, {"Caps_Lock"}};
    for (const auto& c : kLocks) {
        SCOPED_TRACE(c.lock);
        Press(QString::fromLatin1(c.lock));
        Press(QStringLiteral("ctrl+alt+k"));
        EXPECT_EQ(HeardFor(spy, 7), 1);
        Press(QString::fromLatin1(c.lock));
    }
    Press(QStringLiteral("Num_Lock"));
    Press(QStringLiteral("Caps_Lock"));
    Press(QStringLiteral("ctrl+alt+k"));
    EXPECT_EQ(HeardFor(spy, 7), 1) << "both locks on";
    Press(QStringLiteral("Num_Lock"));
    Press(QStringLiteral("Caps_Lock"));

    // With a window of the program in the focus the key still calls the
    // program and does not reach the edit.
    QLineEdit edit;
    edit.show();
    edit.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    Press(QStringLiteral("ctrl+alt+k"));
    EXPECT_EQ(HeardFor(spy, 7), 1);
    Press(QStringLiteral("x"));
    (void)QTest::qWaitFor([&] { return !edit.text().isEmpty(); }, 5000);
    EXPECT_EQ(edit.text(), QStringLiteral("x")) << "other keys reach the edit";

    // A key the backend cannot name is refused, and the first grab stays.
    EXPECT_FALSE(backend_->Grab(8, HotKeyModCtrl, 0xE8));
    Press(QStringLiteral("ctrl+alt+k"));
    EXPECT_EQ(HeardFor(spy, 7), 1);
}

TEST_F(HotKeyX11, AKeyOfAnotherClientIsRefusedAndTheProgramGoesOn) {
    TOtherClient other;
    ASSERT_TRUE(other.Open());
    ASSERT_TRUE(other.Grab(XK_j, ControlMask | Mod1Mask));
    EXPECT_FALSE(backend_->Grab(3, HotKeyModCtrl | HotKeyModAlt, 'J'));

    // The other client holds only the Num Lock variant: the grab fails on
    // the way and the variants already taken are given back.
    other.Ungrab(XK_j, ControlMask | Mod1Mask);
    ASSERT_TRUE(other.Grab(XK_j, ControlMask | Mod1Mask | Mod2Mask));
    EXPECT_FALSE(backend_->Grab(3, HotKeyModCtrl | HotKeyModAlt, 'J'));
    other.Ungrab(XK_j, ControlMask | Mod1Mask | Mod2Mask);
    TOtherClient third;
    ASSERT_TRUE(third.Open());
    EXPECT_TRUE(third.Grab(XK_j, ControlMask | Mod1Mask)) << "a failed grab keeps nothing";
    EXPECT_TRUE(third.Grab(XK_j, ControlMask | Mod1Mask | LockMask));
    third.Ungrab(XK_j, ControlMask | Mod1Mask);
    third.Ungrab(XK_j, ControlMask | Mod1Mask | LockMask);

    // Still connected: the next free key is taken and heard.
    QSignalSpy spy(backend_.get(), &THotKeyBackend::Activated);
    ASSERT_TRUE(backend_->Grab(3, HotKeyModCtrl | HotKeyModAlt, 'J'));
    Press(QStringLiteral("ctrl+alt+j"));
    EXPECT_EQ(HeardFor(spy, 3), 1);
}

TEST_F(HotKeyX11, ReleaseGivesTheKeyBack) {
    QSignalSpy spy(backend_.get(), &THotKeyBackend::Activated);
    ASSERT_TRUE(backend_->Grab(4, HotKeyModCtrl, 'M'));
    backend_->Release(4);
    Press(QStringLiteral("ctrl+m"));
    EXPECT_EQ(HeardFor(spy, 4, 400), 0);
    TOtherClient other;
    ASSERT_TRUE(other.Open());
    for (unsigned lock : {0u, unsigned(LockMask), unsigned(Mod2Mask), unsigned(LockMask | Mod2Mask)})
        EXPECT_TRUE(other.Grab(XK_m, ControlMask | lock)) << "lock variant " << lock;

    // A key held under one id is not free for another: giving that one
    // back would take the key from the first.
    ASSERT_TRUE(backend_->Grab(5, HotKeyModCtrl, 'N'));
    EXPECT_FALSE(backend_->Grab(6, HotKeyModCtrl, 'N'));
    backend_->Release(6);
    Press(QStringLiteral("ctrl+n"));
    EXPECT_EQ(HeardFor(spy, 5), 1);

    // Grabbing again under the same id gives up the old key first.
    ASSERT_TRUE(backend_->Grab(5, HotKeyModCtrl, 'P'));
    EXPECT_TRUE(other.Grab(XK_n, ControlMask));
    Press(QStringLiteral("ctrl+p"));
    EXPECT_EQ(HeardFor(spy, 5), 1);

    // A backend that ends gives back what it holds.
    backend_.reset();
    EXPECT_TRUE(other.Grab(XK_p, ControlMask));
}

TEST_F(HotKeyX11, TheSettingsObjectRegistersTriesAndHearsItsKey) {
    auto platform = std::make_shared<TQtSettingsPlatform>(std::move(backend_));
    SetSettingsPlatform(platform);
    QSignalSpy spy(&platform->HotKeys(), &THotKeyBackend::Activated);
    TOtherClient other;
    ASSERT_TRUE(other.Open());
    ASSERT_TRUE(other.Grab(XK_y, ControlMask));
    {
        TTransUstawienia s;
        s.HotKey = 'T';
        s.HotKeyModifier = HotKeyModCtrl;
        s.SetHotKeyEnabled(true);
        EXPECT_TRUE(s.HotKeyFree('T', ShiftBitCtrl));
        EXPECT_FALSE(s.HotKeyFree('Y', ShiftBitCtrl)) << "another client holds it";
        EXPECT_TRUE(s.HotKeyFree('Y', ShiftBitCtrl | ShiftBitAlt));
        EXPECT_FALSE(s.SetHotKey('Y', ShiftBitCtrl));
        Press(QStringLiteral("ctrl+t"));
        EXPECT_EQ(HeardFor(spy, TTransUstawienia::HotKeyId), 1);

        ASSERT_TRUE(s.SetHotKey('U', ShiftBitCtrl | ShiftBitShift));
        Press(QStringLiteral("ctrl+t"));
        EXPECT_EQ(HeardFor(spy, TTransUstawienia::HotKeyId, 400), 0) << "the old key is given up";
        Press(QStringLiteral("ctrl+shift+u"));
        EXPECT_EQ(HeardFor(spy, TTransUstawienia::HotKeyId), 1);
    }
    EXPECT_TRUE(other.Grab(XK_u, ControlMask | ShiftMask)) << "a settings object that ends gives the key back";
    SetSettingsPlatform(nullptr);
}

TEST(CapsLockX11, TheReaderFollowsTheDesktop) {
    SetCapsLockReader(nullptr);
    EXPECT_FALSE(DesktopCapsLockOn());
    EXPECT_FALSE(CapsLockOn());
    Press(QStringLiteral("Caps_Lock"));
    EXPECT_TRUE(QTest::qWaitFor([] { return DesktopCapsLockOn(); }, 5000));
    EXPECT_TRUE(CapsLockOn());
    Press(QStringLiteral("Num_Lock"));
    Press(QStringLiteral("Caps_Lock"));
    EXPECT_TRUE(QTest::qWaitFor([] { return !DesktopCapsLockOn(); }, 5000)) << "Num Lock is not Caps Lock";
    Press(QStringLiteral("Num_Lock"));
}

// The special letters of a Polish edit follow the real Caps Lock as it was
// when each key was pressed: every key here is typed before the program
// handles the first one, Caps Lock off again by then.
TEST(CapsLockX11, TypedLettersFollowTheDesktopCapsLock) {
    SetCapsLockReader(nullptr);
    TTransUstawienia& s = Settings();
    const TMapKeysInfo& map = QXRLangConsts(LangPolish).Keys;
    s.KeyMapEnabled[LangPolish] = true;
    s.KeyMapLayout[LangPolish] = 1;
    s.KeyMapTexts[LangPolish].clear();
    for (int k = 0; k < map.KeyCount; ++k) s.KeyMapTexts[LangPolish].push_back(map.Keys[k].ShortCut);
    s.FormatTekstuIn = 0;

    QLineEdit edit;
    SetEditTag(&edit, TTransUstawienia::KeyboardLanguage(LangPolish));
    HookEditKeys(&edit);
    edit.show();
    edit.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    Press(QStringLiteral("ctrl+alt+a"));
    Press(QStringLiteral("Caps_Lock"));
    Press(QStringLiteral("ctrl+alt+a"));
    Press(QStringLiteral("ctrl+alt+shift+a"));
    Press(QStringLiteral("Caps_Lock"));
    (void)QTest::qWaitFor([&] { return edit.text().size() >= 3; }, 5000);
    EXPECT_EQ(edit.text(), QString::fromUtf8("ąĄą"));
}

} // namespace
