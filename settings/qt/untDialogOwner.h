#pragma once
// Dialogs and tool windows opened over the window that opens them.
//
// A dialog without a parent is a window of its own, and the window manager
// keeps a window that stays on top above it: a modal box opened from such a
// window would open beneath it and the program would seem frozen. A dialog
// made a child window of the opener's window (its transient window) is kept
// above that window, and it shares the opener's stay-on-top flag so that it
// stays above it also where the window manager does not lift transients.
//
// The shared dialogs are made once and opened from many windows, so they
// are lent to the opener's window only while they are open.

#include <QMetaObject>
#include <QPointer>
#include <Qt>

class QAbstractButton;
class QDialog;
class QWidget;

// The window over which a dialog of `opener` opens: the opener's top-level
// window, or without an opener the active window; nullptr when there is none.
QWidget* OpenerWindow(QWidget* opener);

// While it lives, `dialog` (a top-level window) is a child window of the
// opener's window and has that window's stay-on-top flag; its former parent
// and flags come back when it goes, and when the opener's window is
// destroyed first.
class TOpenedOver {
  public:
    TOpenedOver(QWidget& dialog, QWidget* opener);
    ~TOpenedOver();
    TOpenedOver(const TOpenedOver&) = delete;
    TOpenedOver& operator=(const TOpenedOver&) = delete;

  private:
    void GiveBack();

    QPointer<QWidget> dialog_;
    QPointer<QWidget> oldParent_;
    Qt::WindowFlags oldFlags_;
    QMetaObject::Connection guard_;
    bool lent_ = false;
};

// Runs the dialog modally over the opener's window (centred on it unless the
// dialog placed itself) and gives its result.
int ExecOver(QDialog& dialog, QWidget* opener = nullptr);

// Shows a tool window: at its first showing, unless something placed it
// before, centred on the opener's window within that window's screen; then
// raised and activated.
void ShowOver(QWidget& window, QWidget* opener = nullptr);

// Makes Esc, pressed anywhere in the button's window, click the button while
// it is visible and enabled: the close button of a window that is no dialog.
void SetCancelButton(QAbstractButton& button);
