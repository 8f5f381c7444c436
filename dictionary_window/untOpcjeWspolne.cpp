#include "dictionary_window/untOpcjeWspolne.h"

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
