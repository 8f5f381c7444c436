#pragma once
// The global hot key: a key combination that reaches the program whichever
// window has the focus. Where the desktop runs on X11 the key is grabbed on
// the root window; elsewhere (Wayland, the offscreen platform) there is no
// way to do that, and the backend says the hot key is not available. Tests
// use the fake backend.
//
// Keys are virtual-key codes (untKeyShortcuts.h) and modifiers the hot-key
// flags (Alt 1, Ctrl 2, Shift 4). Window thread only.

#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <set>
#include <utility>

class THotKeyBackend : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;
    // Whether this desktop lets the program have a global hot key.
    virtual bool Available() const = 0;
    // "" when available, else why not ("not available").
    virtual QString Unavailability() const = 0;
    // Takes the key for the id; false when another program has it, the key
    // cannot be named here, or hot keys are not available. An id that holds
    // a key already gives that key up first.
    virtual bool Grab(int id, int modifiers, int key) = 0;
    virtual void Release(int id) = 0;

  signals:
    // The key of the id was pressed.
    void Activated(int id);
};

// The answer of a desktop without global hot keys.
QString HotKeyNotAvailableText();

class TUnavailableHotKeyBackend : public THotKeyBackend {
    Q_OBJECT
  public:
    using THotKeyBackend::THotKeyBackend;
    bool Available() const override { return false; }
    QString Unavailability() const override { return HotKeyNotAvailableText(); }
    bool Grab(int, int, int) override { return false; }
    void Release(int) override {}
};

// A desktop of the test's own: keys in Taken belong to other programs;
// Press plays a key.
class TFakeHotKeyBackend : public THotKeyBackend {
    Q_OBJECT
  public:
    using THotKeyBackend::THotKeyBackend;
    bool Available() const override { return true; }
    QString Unavailability() const override { return QString(); }
    bool Grab(int id, int modifiers, int key) override;
    void Release(int id) override;
    // Fires Activated for the id that holds the key, if any.
    void Press(int modifiers, int key);

    std::set<std::pair<int, int>> Taken; // (modifiers, key)
    std::map<int, std::pair<int, int>> Grabs; // id -> (modifiers, key)
    int GrabCalls = 0;
};

// The backend of this desktop: X11 where the program runs on it, else the
// one that answers "not available".
std::unique_ptr<THotKeyBackend> MakeHotKeyBackend();

// Whether Caps Lock is on, as the X11 desktop says; false elsewhere.
bool DesktopCapsLockOn();
