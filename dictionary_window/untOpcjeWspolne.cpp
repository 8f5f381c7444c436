#include "dictionary_window/untOpcjeWspolne.h"

#include <QComboBox>
#include <QKeyEvent>

#include "foundation/untTransTeksty.h"
#include "settings/qt/untKeyTyping.h"
#include "settings/qt/untPytanie.h"
#include "settings/untKeyShortcuts.h"
#include "settings/untTransUstawienia.h"

QString OptionText(int number) {
    return QString::fromStdU16String(UiTextW(Settings().JezykInterfejsu, number, false));
}

QString OptionTextPlain(int number) {
    QString text = OptionText(number);
    text.remove(QLatin1Char('&'));
    return text;
}

void SelectIndex(QComboBox* list, int value) {
    list->setCurrentIndex(value >= 0 && value < list->count() ? value : -1);
}

bool SelectedIndex(const QComboBox* list, int& value) {
    if (list->currentIndex() < 0) return false;
    value = list->currentIndex();
    return true;
}

void StoreFlag(const QComboBox* list, TRelaxed<bool>& setting) {
    int value = 0;
    if (SelectedIndex(list, value)) setting = value == 0;
}

void FillOptionList(QComboBox* list, std::initializer_list<int> numbers) {
    const int index = list->currentIndex();
    list->clear();
    for (int number : numbers) list->addItem(OptionText(number));
    list->setCurrentIndex(index < list->count() ? index : -1);
}

THotKeyEdit::THotKeyEdit(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
}

void THotKeyEdit::ShowShortcut(int key, int shiftState) {
    key_ = key;
    shiftState_ = shiftState;
    setText(QString::fromStdString(ShortcutText(key, shiftState)));
}

void THotKeyEdit::KeyDown(int key, int shiftState) {
    if (key <= 30 || (key >= VkPrior && key <= VkDown)) return;
    const QString text = QString::fromStdString(ShortcutText(key, shiftState));
    if (text.isEmpty() || text == this->text()) return;
    if (Settings().HotKeyFree(key, shiftState))
        ShowShortcut(key, shiftState);
    else
        frmPytanie().Ask(window(), OptionText(133), TfrmPytanie::KindMessage, TfrmPytanie::AlignCentre);
}

void THotKeyEdit::keyPressEvent(QKeyEvent* event) {
    // The modifiers count as pressed, whatever Caps Lock says.
    KeyDown(VirtualKeyOfQtKey(event->key()), KeyEventShiftState(*event, false));
    event->accept();
}
