#pragma once
// What the user-dictionary windows share: interface texts as widgets take
// them and the direction box of the translation pairs. Window thread only.

#include <QString>

#include "foundation/untQXRConsts.h"

class QComboBox;

// The interface text of the number in the current interface language.
QString InterfaceText(int number);
// A caption with "&" accelerator marks as rich text for a label that has no
// buddy to take the mark: the marked letter underlined, "&&" one "&".
QString MnemonicRichText(const QString& caption);
// One item "Source -> Target" per translation pair of the settings, the
// current direction's selected (none for 0), without signals.
void FillPairBox(QComboBox* box, TDirectionId current);
// The items in the current interface language, when the box holds one per
// pair; the current direction selected again.
void RenamePairBox(QComboBox* box, TDirectionId current);
