#pragma once
// What the user-dictionary windows share: captions with accelerator marks
// and the direction box of the translation pairs. Window thread only.

#include <QString>

#include <functional>

#include "foundation/untQXRConsts.h"

class QComboBox;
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
// A push button that Enter does not press.
QPushButton* PlainButton(QWidget* parent);
// Whether the program runs in one of the translator modes (1, 3 or 7).
bool TranslatorMode();
// Registers a window's after-load and interface-language handlers with the
// settings; they do nothing once the window is gone.
void AddWindowHandlers(QObject* window, std::function<void()> afterLoad, std::function<void()> texts);
