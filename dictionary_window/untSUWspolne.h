#pragma once
// What the user-dictionary and tool windows share: captions with accelerator
// marks, the direction box of the translation pairs, rows of buttons and the
// one instance of a window. Window thread only.

#include <QCoreApplication>
#include <QString>

#include <functional>
#include <initializer_list>

#include "foundation/untQXRConsts.h"

class QComboBox;
class QHBoxLayout;
class QLabel;
class QObject;
class QPushButton;
class QWidget;

// A caption with "&" accelerator marks as rich text for a label that has no
// buddy to take the mark: the marked letter underlined, "&&" one "&".
QString MnemonicRichText(const QString& caption);
// One item "Source -> Target" per translation pair of the settings, the
// current direction's selected (none for 0), without signals.
void FillPairBox(QComboBox* box, TDirectionId current);
// The items in the current interface language, when the box holds one per
// pair; the current direction selected again.
void RenamePairBox(QComboBox* box, TDirectionId current);
// The top row of a window with a direction box: the label, the box sized to
// its items, the rest of the row empty.
QHBoxLayout* DirectionRow(QWidget* parent, QLabel*& label, QComboBox*& box);
// A push button that Enter does not press.
QPushButton* PlainButton(QWidget* parent);
// A row of buttons: the first ones from the left, the last ones at the
// right end.
QHBoxLayout* ButtonRow(std::initializer_list<QPushButton*> left, std::initializer_list<QPushButton*> right = {});
// Whether the program runs in one of the translator modes (1, 3 or 7).
bool TranslatorMode();
// Registers a window's after-load and interface-language handlers with the
// settings; they do nothing once the window is gone.
void AddWindowHandlers(QObject* window, std::function<void()> afterLoad, std::function<void()> texts);

// The one window of its kind, made on first use without a parent and freed
// when the application object goes.
template <class TWindow>
TWindow& SharedWindow() {
    static TWindow* window = nullptr;
    if (!window) {
        window = new TWindow();
        qAddPostRoutine([] {
            delete window;
            window = nullptr;
        });
    }
    return *window;
}
