#pragma once
// Pieces shared by the two options dialogs (the dictionary mode's and the
// translator's): interface texts as widgets take them, and the hot-key box.
//
// Keys are virtual-key codes and shift states the program's bits (Shift 1,
// Alt 2, Ctrl 4; untKeyShortcuts.h). Window thread only.

#include <QLineEdit>
#include <QString>

#include <functional>

class QKeyEvent;

// The interface text of the number in the current interface language.
QString OptionText(int number);
// The same without its accelerator marks ("&Anuluj" -> "Anuluj").
QString OptionTextPlain(int number);

// The read-only box in which the user presses the global hot key. It keeps
// the key and shift state it shows, so that the caller stores exactly what
// was pressed. Keys at or below 30 (Backspace, Tab, Enter, the modifiers
// alone, Esc) and 33 to 40 (page and cursor keys) are ignored; any other key
// that names a new shortcut is tried with the settings' HotKeyFree and shown
// when free, else the message of text 133 says that another program has it.
// Every key press is swallowed (Tab still moves the focus).
class THotKeyEdit : public QLineEdit {
    Q_OBJECT
  public:
    explicit THotKeyEdit(QWidget* parent = nullptr);

    // Shows the key with the shift state.
    void ShowShortcut(int key, int shiftState);
    // The shortcut of a key-down, as the box's key handler takes it.
    void KeyDown(int key, int shiftState);

    int Key() const { return key_; }
    int ShiftState() const { return shiftState_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    int key_ = 0;
    int shiftState_ = 0;
};
