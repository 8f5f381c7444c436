#pragma once
// What the user-dictionary windows share: captions with accelerator marks
// and the direction box of the translation pairs. Window thread only.

#include <QString>

#include "foundation/untQXRConsts.h"

class QComboBox;

// A caption with "&" accelerator marks as rich text for a label that has no
// buddy to take the mark: the marked letter underlined, "&&" one "&".
QString MnemonicRichText(const QString& caption);
// One item "Source -> Target" per translation pair of the settings, the
// current direction's selected (none for 0), without signals.
void FillPairBox(QComboBox* box, TDirectionId current);
// The items in the current interface language, when the box holds one per
// pair; the current direction selected again.
void RenamePairBox(QComboBox* box, TDirectionId current);
