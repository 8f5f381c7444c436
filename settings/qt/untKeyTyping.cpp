/*
 * Lets edits type the mapped letters of the settings. TEditKeyFilter turns a Qt key event into a
 * virtual-key code and shift bits, looks them up for the language tag of the edit and puts the
 * found letter in. The steps are tied together by Settings().KeyMapped: typing a letter sets it,
 * and EditKeyPress, called next for the same event, sees it, swallows the original key and clears
 * it. Caps Lock comes from a reader that was set, else from the key event on X11, else from the
 * desktop.
 */
#include "settings/qt/untKeyTyping.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QVariant>

#include <utility>

#include "foundation/qt/untControlText.h"
#include "foundation/untCodePages.h"
#include "foundation/untSystemHelpers.h"
#include "settings/qt/untHotKey.h"
#include "settings/qt/untPytanie.h"
#include "settings/untKeyShortcuts.h"
#include "settings/untTransUstawienia.h"

namespace {

constexpr char kTagProperty[] = "vertanixTag";

// Empty until SetCapsLockReader fills it; an empty function means that the event or the desktop is
// asked.
std::function<bool()>& CapsLockReader() {
    static std::function<bool()> reader;
    return reader;
}

bool IsEdit(const QObject* o) {
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QTextEdit*>(o) ||
           qobject_cast<const QPlainTextEdit*>(o);
}

bool ReadOnly(const QWidget* edit) {
    if (auto* line = qobject_cast<const QLineEdit*>(edit)) return line->isReadOnly();
    return IsEditReadOnly(edit);
}

void KeyDown(QWidget* sender, int key, int shiftState, bool richEdit) {
    // The limit also drops 0, which VirtualKeyOfQtKey gives for a key it does not know.
    if (!IsEdit(sender) || key <= 30) return;
    TypeMappedLetter(sender, richEdit, key, shiftState);
}

} // namespace

void SetEditTag(QWidget* edit, int tag) {
    if (edit) edit->setProperty(kTagProperty, tag);
}

// An edit without a tag gives 0, the same as no edit at all.
int EditTag(const QWidget* edit) {
    return edit ? edit->property(kTagProperty).toInt() : 0;
}

// Qt reports the character of a shifted key, while the mappings go by the key itself. So Shift
// with the semicolon key may arrive as Key_Colon and still gives VkOemSemicolon, and Key_Exclam
// gives '1'. Digits and upper-case letters have the same codes on both sides and pass unchanged.
int VirtualKeyOfQtKey(int qtKey) {
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)) return qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return VkF1 + (qtKey - Qt::Key_F1);
    static constexpr std::pair<int, int> kKeys[] = {
        {Qt::Key_Backspace, VkBack},     {Qt::Key_Tab, VkTab},           {Qt::Key_Return, VkReturn},
        {Qt::Key_Enter, VkReturn},       {Qt::Key_Escape, VkEscape},     {Qt::Key_Space, VkSpace},
        {Qt::Key_PageUp, VkPrior},       {Qt::Key_PageDown, VkNext},     {Qt::Key_End, VkEnd},
        {Qt::Key_Home, VkHome},          {Qt::Key_Left, VkLeft},         {Qt::Key_Up, VkUp},
        {Qt::Key_Right, VkRight},        {Qt::Key_Down, VkDown},         {Qt::Key_Insert, VkInsert},
        {Qt::Key_Delete, VkDelete},      {Qt::Key_Semicolon, VkOemSemicolon}, {Qt::Key_Colon, VkOemSemicolon},
        {Qt::Key_Equal, VkOemPlus},      {Qt::Key_Plus, VkOemPlus},      {Qt::Key_Comma, VkOemComma},
        {Qt::Key_Less, VkOemComma},      {Qt::Key_Minus, VkOemMinus},    {Qt::Key_Underscore, VkOemMinus},
        {Qt::Key_Period, VkOemPeriod},   {Qt::Key_Greater, VkOemPeriod}, {Qt::Key_Slash, VkOemSlash},
        {Qt::Key_Question, VkOemSlash},  {Qt::Key_QuoteLeft, VkOemTilde}, {Qt::Key_AsciiTilde, VkOemTilde},
        {Qt::Key_BracketLeft, VkOemOpen}, {Qt::Key_BraceLeft, VkOemOpen}, {Qt::Key_Backslash, VkOemBackslash},
        {Qt::Key_Bar, VkOemBackslash},   {Qt::Key_BracketRight, VkOemClose}, {Qt::Key_BraceRight, VkOemClose},
        {Qt::Key_Apostrophe, VkOemQuote}, {Qt::Key_QuoteDbl, VkOemQuote},
        // The shifted digits of a US keyboard are their digit keys.
        {Qt::Key_Exclam, '1'},           {Qt::Key_At, '2'},              {Qt::Key_NumberSign, '3'},
        {Qt::Key_Dollar, '4'},           {Qt::Key_Percent, '5'},         {Qt::Key_AsciiCircum, '6'},
        {Qt::Key_Ampersand, '7'},        {Qt::Key_Asterisk, '8'},        {Qt::Key_ParenLeft, '9'},
        {Qt::Key_ParenRight, '0'},
    };
    for (const auto& [qt, vk] : kKeys)
        if (qt == qtKey) return vk;
    return 0;
}

int KeyEventShiftState(const QKeyEvent& event, bool capsLock) {
    const Qt::KeyboardModifiers m = event.modifiers();
    int state = 0;
    if (m & Qt::ControlModifier) state |= ShiftBitCtrl;
    if (m & Qt::AltModifier) state |= ShiftBitAlt;
    // Caps Lock inverts Shift: either one alone sets the bit, both together cancel out. With the
    // lock on, Ctrl+Alt+A looks up the shifted letter and Ctrl+Alt+Shift+A the plain one.
    if (((m & Qt::ShiftModifier) != 0) != capsLock) state |= ShiftBitShift;
    return state;
}

void SetCapsLockReader(std::function<bool()> reader) {
    CapsLockReader() = std::move(reader);
}

bool CapsLockOn() {
    const std::function<bool()>& reader = CapsLockReader();
    return reader ? reader() : DesktopCapsLockOn();
}

namespace {

// Caps Lock as it was when the key was pressed. On X11 a key event carries
// the lock in its state; asking the server instead gives the state of now,
// which for keys typed ahead of the program (Caps Lock pressed and released
// again before the letter is handled) is the wrong one. Synthetic events
// carry no state and fall back to the server.
bool CapsLockOnFor(const QKeyEvent& event) {
    constexpr quint32 kX11LockMask = 0x2;
    // A reader that was set wins over the state in the event. The mask is applied on xcb alone,
    // because the meaning of nativeModifiers depends on the platform.
    if (!CapsLockReader() && event.nativeScanCode() != 0 &&
        QGuiApplication::platformName() == QLatin1String("xcb"))
        return (event.nativeModifiers() & kX11LockMask) != 0;
    return CapsLockOn();
}

} // namespace

// True only when a letter went in. A null or read-only edit and a combination without a mapping
// change nothing, KeyMapped included.
bool TypeMappedLetter(QWidget* edit, bool richEdit, int key, int shiftState) {
    if (!edit || ReadOnly(edit)) return false;
    TTransUstawienia& settings = Settings();
    TMappedLetter letter;
    if (!settings.FindMappedLetter(EditTag(edit), key, shiftState, letter)) return false;
    // Every control holds Unicode, so the letter goes in as its character
    // whatever the similar-letters option or the system's code page says.
    const QString text(QChar(LangCharToWide(letter.Letter, letter.Language)));
    // The order of the flags differs by kind of edit. While a rich edit changes its text,
    // KeyMapped is false and TypingLetter true; for a plain edit KeyMapped is already true by
    // then. Both ways leave KeyMapped true at the end, which EditKeyPress relies on to swallow the
    // key.
    if (richEdit) {
        settings.KeyMapped = false;
        settings.TypingLetter = true;
        SetEditSelTextW(edit, text);
        settings.TypingLetter = false;
        settings.KeyMapped = true;
    } else {
        settings.KeyMapped = true;
        SetEditSelTextW(edit, text);
    }
    return true;
}

void EditKeyDown(QWidget* sender, int key, int shiftState) {
    KeyDown(sender, key, shiftState, false);
}

void SearchKeyDown(QWidget* sender, int key, int shiftState) {
    KeyDown(sender, key, shiftState, false);
}

void RichEditKeyDown(QWidget* sender, int key, int shiftState) {
    KeyDown(sender, key, shiftState, true);
}

// Must follow the key-down step of the same key. It uses up the KeyMapped mark, so one mapped
// letter swallows one key press, and a key without a mapping passes through untouched.
bool EditKeyPress(QWidget*, char16_t& key) {
    TTransUstawienia& settings = Settings();
    if (!settings.KeyMapped) return false;
    key = 0;
    settings.KeyMapped = false;
    return true;
}

// Clears a mark that no key press used up, so that it cannot swallow the next key.
void EditKeyUp(QWidget*, int, int) {
    Settings().KeyMapped = false;
}

void AskRussianLayout(QWidget* mainWindow) {
    Settings().AskRussianLayout([mainWindow](const std::u16string& question) {
        // Any answer other than Yes counts as no.
        return frmPytanie().Ask(mainWindow, QString::fromStdU16String(question), TfrmPytanie::KindYesNo) ==
               TfrmPytanie::ResultYes;
    });
}

TEditKeyFilter::TEditKeyFilter(TEditKeyKind kind, QObject* parent) : QObject(parent), kind_(kind) {}

bool TEditKeyFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QWidget*>(watched);
    if (!edit) return false;
    switch (event->type()) {
    // Qt sends this before the KeyPress, and accepting it makes the key arrive as an ordinary
    // press. The letter is only looked up here; typing it now would put it in twice.
    case QEvent::ShortcutOverride: {
        // A key that types a letter here goes to the edit, not to a menu
        // shortcut of the window.
        auto* e = static_cast<QKeyEvent*>(event);
        TMappedLetter letter;
        const int key = VirtualKeyOfQtKey(e->key());
        if (key > 30 && !ReadOnly(edit) &&
            Settings().FindMappedLetter(EditTag(edit), key, KeyEventShiftState(*e, CapsLockOnFor(*e)), letter)) {
            e->accept();
            return true;
        }
        return false;
    }
    case QEvent::KeyPress: {
        auto* e = static_cast<QKeyEvent*>(event);
        const int key = VirtualKeyOfQtKey(e->key());
        const int state = KeyEventShiftState(*e, CapsLockOnFor(*e));
        // The key-down step has to come before EditKeyPress below, since it decides whether
        // KeyMapped is set.
        switch (kind_) {
        case TEditKeyKind::Plain: EditKeyDown(edit, key, state); break;
        case TEditKeyKind::Search: SearchKeyDown(edit, key, state); break;
        case TEditKeyKind::Rich: RichEditKeyDown(edit, key, state); break;
        }
        char16_t ch = e->text().isEmpty() ? 0 : e->text().at(0).unicode();
        // The zeroed ch is a local copy; what stops the edit from handling the key itself is the
        // true returned here. An event without text goes the same way with ch 0, so a mapped
        // Ctrl+Alt combination is swallowed too.
        return EditKeyPress(edit, ch);
    }
    case QEvent::KeyRelease: {
        auto* e = static_cast<QKeyEvent*>(event);
        // A held key may send releases between its repeats; only the real release clears the mark.
        if (!e->isAutoRepeat()) EditKeyUp(edit, VirtualKeyOfQtKey(e->key()), KeyEventShiftState(*e, CapsLockOnFor(*e)));
        return false;
    }
    default: return false;
    }
}

// The filter is a child of the edit, so it goes with it and also shows that the edit is hooked. A
// second call adds no other filter, which would type each letter twice, and the kind of the first
// call stays.
void HookEditKeys(QWidget* edit, TEditKeyKind kind) {
    if (!edit || edit->findChild<TEditKeyFilter*>(QString(), Qt::FindDirectChildrenOnly)) return;
    edit->installEventFilter(new TEditKeyFilter(kind, edit));
}
