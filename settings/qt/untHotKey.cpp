/*
 * Takes key combinations on the X11 root window and turns their presses into Activated signals.
 * MakeHotKeyBackend picks the implementation at run time: with an xcb connection of the program
 * the grabbing one, otherwise the one that refuses. In the X11 backend, Grab, Release and the
 * native event filter share one map from id to key code and modifiers, kept without the lock bits,
 * so a press is matched by the same pair that was grabbed. The fake backend follows the same rules
 * for ids and duplicates in memory. The desktop's Caps Lock state is read over the same
 * connection.
 */
#include "settings/qt/untHotKey.h"

#include <QAbstractNativeEventFilter>
#include <QGuiApplication>

#include <array>
#include <cstdint>
#include <cstdlib>

#include "settings/untKeyShortcuts.h"

#ifdef VERTANIX_HAVE_X11
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>
#endif

QString HotKeyNotAvailableText() {
    return QStringLiteral("not available");
}

bool TFakeHotKeyBackend::Grab(int id, int modifiers, int key) {
    ++GrabCalls;
    // The old key goes before the new one is checked, so after a refused Grab the id holds
    // nothing.
    Release(id);
    const std::pair<int, int> combination(modifiers, key);
    if (Taken.count(combination)) return false;
    for (const auto& [otherId, grabbed] : Grabs)
        if (grabbed == combination) return false;
    Grabs[id] = combination;
    return true;
}

void TFakeHotKeyBackend::Release(int id) {
    Grabs.erase(id);
}

void TFakeHotKeyBackend::Press(int modifiers, int key) {
    for (const auto& [id, grabbed] : Grabs)
        if (grabbed == std::make_pair(modifiers, key)) {
            // No two ids hold the same combination, so the first match is the only one. Returning
            // at once also matters because a slot may change Grabs during the loop.
            emit Activated(id);
            return;
        }
}

#ifdef VERTANIX_HAVE_X11

namespace {

// Borrowed pointers: the connection belongs to Qt and is not closed here.
struct TX11 {
    Display* Dpy = nullptr;
    xcb_connection_t* Conn = nullptr;
};

// The program's own X11 connection, when it runs on the xcb platform.
TX11 ProgramX11() {
    TX11 x;
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return x;
    if (auto* app = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr) {
        x.Dpy = app->display();
        x.Conn = app->connection();
    }
    // Both or neither: callers test Dpy alone and may then use Conn too.
    if (!x.Dpy || !x.Conn) x = {};
    return x;
}

// Letters map to the lower-case key symbols: 'K' is 'A' + 10 and gives XK_a + 10, which is XK_k.
// Shift is not part of the symbol, it travels in the modifiers. NoSymbol means the key cannot be
// named, and Grab then refuses it.
KeySym KeySymOfVirtualKey(int key) {
    if (key >= 'A' && key <= 'Z') return XK_a + static_cast<KeySym>(key - 'A');
    if (key >= '0' && key <= '9') return XK_0 + static_cast<KeySym>(key - '0');
    if (key >= VkNumpad0 && key <= VkNumpad0 + 9) return XK_KP_0 + static_cast<KeySym>(key - VkNumpad0);
    if (key >= VkF1 && key <= VkF24) return XK_F1 + static_cast<KeySym>(key - VkF1);
    static constexpr std::pair<int, KeySym> kKeys[] = {
        {VkBack, XK_BackSpace},    {VkTab, XK_Tab},           {VkReturn, XK_Return},       {VkEscape, XK_Escape},
        {VkSpace, XK_space},       {VkPrior, XK_Prior},       {VkNext, XK_Next},           {VkEnd, XK_End},
        {VkHome, XK_Home},         {VkLeft, XK_Left},         {VkUp, XK_Up},               {VkRight, XK_Right},
        {VkDown, XK_Down},         {VkInsert, XK_Insert},     {VkDelete, XK_Delete},       {VkMultiply, XK_KP_Multiply},
        {VkAdd, XK_KP_Add},        {VkSubtract, XK_KP_Subtract}, {VkDecimal, XK_KP_Decimal}, {VkDivide, XK_KP_Divide},
        {VkOemSemicolon, XK_semicolon}, {VkOemPlus, XK_equal}, {VkOemComma, XK_comma},     {VkOemMinus, XK_minus},
        {VkOemPeriod, XK_period},  {VkOemSlash, XK_slash},    {VkOemTilde, XK_grave},      {VkOemOpen, XK_bracketleft},
        {VkOemBackslash, XK_backslash}, {VkOemClose, XK_bracketright}, {VkOemQuote, XK_apostrophe},
    };
    for (const auto& [vk, sym] : kKeys)
        if (vk == key) return sym;
    return NoSymbol;
}

// Hot-key flags to X11 mask bits: Ctrl+Alt is 2 + 1 = 3 and becomes 4 | 8 = 12.
std::uint16_t X11Modifiers(int modifiers) {
    std::uint16_t mask = 0;
    if (modifiers & 1) mask |= XCB_MOD_MASK_1; // Alt
    if (modifiers & 2) mask |= XCB_MOD_MASK_CONTROL;
    if (modifiers & 4) mask |= XCB_MOD_MASK_SHIFT;
    return mask;
}

// The modifier that Num Lock sets on this server: Mod2 on most keymaps, but
// the keymap decides.
std::uint16_t NumLockMask(Display* dpy) {
    const unsigned mask = XkbKeysymToModifiers(dpy, XK_Num_Lock);
    // Zero means that no modifier carries Num Lock. The core protocol has eight modifier bits, so
    // anything above 0xFF is not usable in a grab either.
    return mask != 0 && mask <= 0xFF ? static_cast<std::uint16_t>(mask) : std::uint16_t(XCB_MOD_MASK_2);
}

class TX11HotKeyBackend : public THotKeyBackend, public QAbstractNativeEventFilter {
  public:
    // Needs a living QGuiApplication and a connection that is not null; MakeHotKeyBackend checks
    // for the latter first.
    explicit TX11HotKeyBackend(const TX11& x) : x_(x) {
        root_ = static_cast<xcb_window_t>(DefaultRootWindow(x_.Dpy));
        // Caps Lock and Num Lock must not change what the hot key is, so
        // every combination of them is grabbed with the key.
        const std::uint16_t numLock = NumLockMask(x_.Dpy);
        // The server compares modifiers exactly, so one grab would miss the key while a lock is
        // on. With Num Lock on Mod2 the variants are 0, 2, 16 and 18.
        lockVariants_ = {0, XCB_MOD_MASK_LOCK, numLock, static_cast<std::uint16_t>(XCB_MOD_MASK_LOCK | numLock)};
        qGuiApp->installNativeEventFilter(this);
    }
    ~TX11HotKeyBackend() override {
        while (!grabs_.empty()) Release(grabs_.begin()->first);
        if (qGuiApp) qGuiApp->removeNativeEventFilter(this);
    }
    bool Available() const override { return true; }
    QString Unavailability() const override { return QString(); }

    bool Grab(int id, int modifiers, int key) override {
        // Besides giving up the old key, this lets an id take its own combination again, which the
        // duplicate check below would refuse.
        Release(id);
        const KeySym sym = KeySymOfVirtualKey(key);
        if (sym == NoSymbol) return false;
        const xcb_keycode_t code = static_cast<xcb_keycode_t>(XKeysymToKeycode(x_.Dpy, sym));
        // Zero means that no key of the current keymap produces the symbol.
        if (code == 0) return false;
        const std::uint16_t mods = X11Modifiers(modifiers);
        // The server lets a client grab its own key again, and the release of
        // either id would then take the key from the other.
        for (const auto& [otherId, grab] : grabs_)
            if (grab.first == code && grab.second == mods) return false;
        // Counts the variants already taken, so that a failure gives back just those. If another
        // client holds only the Num Lock variant, the third in the list, done is 2 and the first
        // two are ungrabbed.
        int done = 0;
        for (std::uint16_t lock : lockVariants_) {
            // A checked request: a key another program holds answers at once.
            xcb_void_cookie_t cookie = xcb_grab_key_checked(x_.Conn, 1, root_, mods | lock, code,
                                                            XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
            if (xcb_generic_error_t* error = xcb_request_check(x_.Conn, cookie)) {
                std::free(error);
                for (int i = 0; i < done; ++i) xcb_ungrab_key(x_.Conn, code, root_, mods | lockVariants_[i]);
                xcb_flush(x_.Conn);
                return false;
            }
            ++done;
        }
        // Entered only after every variant was granted, so Release and the filter never meet a
        // half-taken key.
        grabs_[id] = {code, mods};
        return true;
    }

    void Release(int id) override {
        auto it = grabs_.find(id);
        if (it == grabs_.end()) return;
        for (std::uint16_t lock : lockVariants_) xcb_ungrab_key(x_.Conn, it->second.first, root_, it->second.second | lock);
        // xcb only queues the ungrab requests; without the flush the key could stay taken until
        // something else is sent.
        xcb_flush(x_.Conn);
        grabs_.erase(it);
    }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
        if (eventType != "xcb_generic_event_t") return false;
        auto* event = static_cast<xcb_generic_event_t*>(message);
        // The top bit marks events sent by another client with SendEvent and is masked off to get
        // the type.
        if ((event->response_type & 0x7F) != XCB_KEY_PRESS) return false;
        auto* press = reinterpret_cast<xcb_key_press_event_t*>(event);
        // Drops the lock bits and mouse buttons from the state: Ctrl+Alt with Caps Lock on arrives
        // as 14 and becomes 12, the value kept in grabs_.
        const std::uint16_t mods =
            press->state & (XCB_MOD_MASK_1 | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT);
        for (const auto& [id, grab] : grabs_)
            if (grab.first == press->detail && grab.second == mods) {
                emit Activated(id);
                // True ends the event here, so a focused window of the program does not get the
                // key as well. Returning also avoids going on through grabs_ after a slot may have
                // changed it.
                return true;
            }
        return false;
    }

  private:
    TX11 x_;
    xcb_window_t root_ = 0;
    std::array<std::uint16_t, 4> lockVariants_{};
    // Id to key code and modifier mask without lock bits; a pair occurs at most once.
    std::map<int, std::pair<xcb_keycode_t, std::uint16_t>> grabs_;
};

} // namespace

std::unique_ptr<THotKeyBackend> MakeHotKeyBackend() {
    const TX11 x = ProgramX11();
    if (x.Dpy) return std::make_unique<TX11HotKeyBackend>(x);
    return std::make_unique<TUnavailableHotKeyBackend>();
}

bool DesktopCapsLockOn() {
    const TX11 x = ProgramX11();
    // The locked Lock modifier, not an indicator: which indicator shows
    // Caps Lock is the keymap's choice.
    XkbStateRec state{};
    // Without a connection, or when the server gives no state, the answer is false.
    return x.Dpy && XkbGetState(x.Dpy, XkbUseCoreKbd, &state) == Success && (state.locked_mods & LockMask) != 0;
}

#else

std::unique_ptr<THotKeyBackend> MakeHotKeyBackend() {
    return std::make_unique<TUnavailableHotKeyBackend>();
}

bool DesktopCapsLockOn() {
    return false;
}

#endif
