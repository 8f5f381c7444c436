/*
 * Lends a dialog to the window it opens over by making it a child of that window, and undoes this
 * through GiveBack, reached from the destructor or from the owner's destroyed signal, whichever
 * comes first. ExecOver holds such a loan for one modal run. ShowOver does not change the parent:
 * it only places the window at its first showing and brings it to the front. The marks for
 * "already shown" and "cancel button" are dynamic properties on the widgets themselves.
 */
#include "settings/qt/untDialogOwner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

QWidget* OpenerWindow(QWidget* opener) {
    if (opener) return opener->window();
    return QApplication::activeWindow();
}

TOpenedOver::TOpenedOver(QWidget& dialog, QWidget* opener) : dialog_(&dialog) {
    QWidget* over = OpenerWindow(opener);
    // Never beneath itself or one of its own windows.
    for (QWidget* w = over; w; w = w->parentWidget())
        if (w == &dialog) return;
    // On these early returns lent_ stays false, so GiveBack later leaves the dialog as it is.
    if (!over) return;
    oldParent_ = dialog.parentWidget();
    oldFlags_ = dialog.windowFlags();
    Qt::WindowFlags flags = oldFlags_;
    if (over->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) flags |= Qt::WindowStaysOnTopHint;
    if (oldParent_ == over && flags == oldFlags_) return;
    // Changing the parent makes a window anew, which keeps its place.
    const QPoint place = dialog.pos();
    // Only a dialog that was placed gets its position back: move() sets WA_Moved, and with it
    // QDialog would no longer centre itself on its parent.
    const bool moved = dialog.testAttribute(Qt::WA_Moved);
    dialog.setParent(over, flags);
    if (moved) dialog.move(place);
    lent_ = true;
    // A child goes with its parent: the dialog is given back before then.
    guard_ = QObject::connect(over, &QObject::destroyed, &dialog, [this] { GiveBack(); });
}

TOpenedOver::~TOpenedOver() {
    GiveBack();
}

// May run twice, from the signal and then from the destructor; lent_ turns the second run into
// nothing.
void TOpenedOver::GiveBack() {
    QObject::disconnect(guard_);
    if (!lent_ || !dialog_) return;
    lent_ = false;
    const QPoint place = dialog_->pos();
    const bool moved = dialog_->testAttribute(Qt::WA_Moved);
    dialog_->setParent(oldParent_, oldFlags_);
    if (moved) dialog_->move(place);
}

int ExecOver(QDialog& dialog, QWidget* opener) {
    const TOpenedOver over(dialog, opener);
    return dialog.exec();
}

void ShowOver(QWidget& window, QWidget* opener) {
    static const char* const shownProperty = "vertanixShown";
    if (!window.isVisible() && !window.property(shownProperty).toBool() &&
        !window.testAttribute(Qt::WA_Moved)) {
        if (QWidget* over = OpenerWindow(opener); over && over != &window) {
            if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();
            const QRect around = over->frameGeometry();
            QRect place(QPoint(0, 0), window.frameGeometry().size());
            place.moveCenter(around.center());
            // Whole on the opener's screen where it fits.
            if (const QScreen* screen = over->screen()) {
                const QRect room = screen->availableGeometry();
                // right() is left + width - 1, hence the + 1. With a room from 0 to 1919 and a
                // window 600 wide centred at left 1500, the limit is 1320 and the window moves
                // there. A window wider than the room starts at room.left().
                place.moveLeft(
                    std::max(room.left(), std::min(place.left(), room.right() + 1 - place.width())));
                place.moveTop(
                    std::max(room.top(), std::min(place.top(), room.bottom() + 1 - place.height())));
            }
            window.move(place.topLeft());
        }
    }
    window.setProperty(shownProperty, true);
    window.show();
    window.raise();
    window.activateWindow();
}

void SetCancelButton(QAbstractButton& button) {
    static const char* const cancelProperty = "vertanixCancel";
    button.setProperty(cancelProperty, true);
    // The button must already sit in its window, since window() of a button without a parent is
    // the button itself.
    QWidget* window = button.window();
    static const QString shortcutName = QStringLiteral("vertanixEscape");
    if (window->findChild<QShortcut*>(shortcutName, Qt::FindDirectChildrenOnly)) return;
    // One shortcut for the window: a window may have a close button on each
    // of its panels, of which the visible one answers.
    auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    shortcut->setObjectName(shortcutName);
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, window, [window] {
        for (QAbstractButton* candidate : window->findChildren<QAbstractButton*>()) {
            if (candidate->property(cancelProperty).toBool() && candidate->isVisible() &&
                candidate->isEnabled()) {
                // Leaves the loop right after the click, which may close the window or delete
                // buttons still in the list.
                candidate->click();
                return;
            }
        }
    });
}
