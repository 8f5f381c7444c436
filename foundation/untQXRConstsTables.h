// Constant data read by untQXRConsts: the direction table, the product
// records and the scrambler keys of the product family.
#pragma once

#include "foundation/untQXRConsts.h"

struct TDirectionPair {
    TLanguageId Source;
    TLanguageId Target;
};
// DirectionPairs[id - 1] for ids 1..30.
extern const TDirectionPair DirectionPairs[DirectionCount];

// The scrambler keys shared by every product of the family.
extern const TKodKeys FamilyKodKeys;

// The record of a product number, or false when the number has none.
bool FindProductRecord(int productNumber, TQXRAppConst& dest);
