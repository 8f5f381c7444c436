#pragma once
// Pieces shared by the two options dialogs (the dictionary mode's and the
// translator's): interface texts as widgets take them, and the hot-key box.
//
// Keys are virtual-key codes and shift states the program's bits (Shift 1,
// Alt 2, Ctrl 4; untKeyShortcuts.h). Window thread only.

#include <QGroupBox>
#include <QLineEdit>
#include <QString>

#include <functional>
#include <initializer_list>
#include <vector>

#include "foundation/untLangTypes.h"

class QBoxLayout;
class QCheckBox;
class QComboBox;
class QDialog;
class QGridLayout;
class QKeyEvent;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class THotKeyGroup;

// The interface text of the number in the current interface language.
QString OptionText(int number);
// The same without its accelerator marks ("&Anuluj" -> "Anuluj").
QString OptionTextPlain(int number);

// Drop-down lists of options, by item index: a value outside the list
// leaves it without a selection, and a list without one stores nothing.
void SelectIndex(QComboBox* list, int value);
bool SelectedIndex(const QComboBox* list, int& value);
template <typename T>
class TRelaxed;
// A setting from a list by index, and a flag that is set exactly when item 0
// is selected (loading selects item 0 or 1).
template <typename T>
void StoreIndex(const QComboBox* list, TRelaxed<T>& setting) {
    int value = 0;
    if (SelectedIndex(list, value)) setting = static_cast<T>(value);
}
inline void SelectFlag(QComboBox* list, bool set) { SelectIndex(list, set ? 0 : 1); }
void StoreFlag(const QComboBox* list, TRelaxed<bool>& setting);
// Fills a list with the interface texts of the numbers, keeping the index
// selected.
void FillOptionList(QComboBox* list, std::initializer_list<int> numbers);

// A page added to the dialog's tabs under the object name; the texts
// handler gives the tab its caption.
QWidget* AddOptionsPage(QTabWidget* tabs, const char* name);
// A page that holds a single options frame, edge to edge.
void EmbedInPage(QWidget* page, QWidget* frame);
// The hot-key page: the hot-key group at the top of the page.
THotKeyGroup* AddHotKeyPage(QWidget* page);

// The update check as a row of a grid: the box, the days between checks (1
// to 1000) and their unit. The settings keep both in one value, so they are
// read and stored together.
void AddUpdateCheckRow(QGridLayout* grid, int row, QCheckBox*& box, QSpinBox*& days, QLabel*& unit);
void LoadUpdateCheck(QCheckBox* box, QSpinBox* days);
void StoreUpdateCheck(const QCheckBox* box, const QSpinBox* days);

// The OK and Cancel buttons at the foot of an options dialog, OK the default:
// OK runs store, then accepts; Cancel rejects.
void AddOkCancel(QDialog* dialog, QBoxLayout* layout, QPushButton*& ok, QPushButton*& cancel,
                 std::function<void()> store);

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

// The hot-key group of both dialogs: the enable box, the key and the box
// that activates the program's window. Grid rows from 3 on are the caller's;
// the controls in Dependent follow the enable box too.
class THotKeyGroup : public QGroupBox {
    Q_OBJECT
  public:
    explicit THotKeyGroup(QWidget* parent = nullptr);
    void ApplyTexts();
    // The controls from the settings, and back (the key as pressed; an
    // occupied key leaves the stored one; then the hot key is registered or
    // unregistered as the enable box says).
    void LoadFromSettings();
    void StoreToSettings();
    // The box shows the stored hot key.
    void ShowStoredHotKey();
    void EnablingChanged();

    QGridLayout* Grid = nullptr;
    QCheckBox* chbHotKeyWlacz = nullptr;
    QLabel* lblHotKey = nullptr;
    THotKeyEdit* edtHotKey = nullptr;
    QCheckBox* chbHotKeyAktywujOkno = nullptr;
    std::vector<QWidget*> Dependent;
};

// The interface-language group of both dialogs: one radio button a column
// for each offered interface language, named in its own language.
class TLanguageGroup : public QGroupBox {
    Q_OBJECT
  public:
    explicit TLanguageGroup(QWidget* parent = nullptr);
    // Rebuilds the buttons (the texts handler) with the language checked.
    void Rebuild(TLanguageId chosen);
    void Select(TLanguageId language);
    // The checked button's language; the fallback when none is checked.
    TLanguageId Chosen(TLanguageId fallback) const;

    std::vector<QRadioButton*> Buttons;
};
