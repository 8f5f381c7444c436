#pragma once
// The key handlers that type the special letters of a language into edits
// through the settings object's keyboard maps (Ctrl+Alt+A gives "ą" in a
// Polish edit), and the event filter that attaches them to an edit.
//
// An edit's tag (SetEditTag) holds the language whose map it uses
// (TTransUstawienia::KeyboardLanguage). Keys are virtual-key codes and
// modifier states the program's bits (Shift 1, Alt 2, Ctrl 4), Shift being
// inverted by Caps Lock as the desktop reports it (on X11, as the
// key event carries it: the state when the key was pressed). QLineEdit and
// QPlainTextEdit are plain edits, QTextEdit is a rich edit. Window thread
// only.

#include <QObject>

#include <functional>

class QKeyEvent;
class QWidget;

// The tag of a widget (0 when never set).
void SetEditTag(QWidget* edit, int tag);
int EditTag(const QWidget* edit);

// The virtual-key code of a Qt key: letters and digits as their capitals'
// codes, the punctuation of a US keyboard (shifted or not) as its key's
// code, function, cursor and editing keys as theirs; 0 for any other key.
int VirtualKeyOfQtKey(int qtKey);
// The modifier state of a key event, Shift inverted when Caps Lock is on.
int KeyEventShiftState(const QKeyEvent& event, bool capsLock);

// Where Caps Lock is read; an empty reader gives the desktop's answer (X11)
// or off where the platform cannot tell. Tests install a fake.
void SetCapsLockReader(std::function<bool()> reader);
bool CapsLockOn();

// The handlers. The key-down ones act only on edits and keys above 30 and
// type the key's letter when the map has one (plain insertion for the first
// two, rich-edit insertion for the third).
void EditKeyDown(QWidget* sender, int key, int shiftState);
void SearchKeyDown(QWidget* sender, int key, int shiftState);
void RichEditKeyDown(QWidget* sender, int key, int shiftState);
// After a typed letter the key press is swallowed: key becomes 0 and the
// answer is true.
bool EditKeyPress(QWidget* sender, char16_t& key);
void EditKeyUp(QWidget* sender, int key, int shiftState);
// Inserts the letter of the key into the edit at its selection; true when
// the key was turned into a letter. A read-only edit is left alone.
bool TypeMappedLetter(QWidget* edit, bool richEdit, int key, int shiftState);

// Asks over the main window (Yes/No question) which keyboard layout Cyrillic
// letters are typed with, when the settings' loads asked for it; see
// TTransUstawienia::AskRussianLayout.
void AskRussianLayout(QWidget* mainWindow);

// Which key-down handler an edit gets.
enum class TEditKeyKind { Plain, Search, Rich };

// Feeds the key events of the edits it is installed on to the handlers and
// drops the key events that typed a letter.
class TEditKeyFilter : public QObject {
    Q_OBJECT
  public:
    explicit TEditKeyFilter(TEditKeyKind kind, QObject* parent = nullptr);
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    TEditKeyKind kind_;
};

// Attaches the handlers to the edit (once; a second call changes nothing):
// the filter is owned by the edit.
void HookEditKeys(QWidget* edit, TEditKeyKind kind = TEditKeyKind::Plain);
