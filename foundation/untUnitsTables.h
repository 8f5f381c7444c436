// Constant tables of untUnits.
#pragma once

#include "foundation/untUnits.h"

struct TUnitWords {
    TLanguageId Lang;
    TUnitCode Code;
    const char* Words; // UTF-8 word list of the row's language
};
constexpr int UnitWordRowCount = 63;
extern const TUnitWords TJednostkaMiaryTekst[UnitWordRowCount];

extern const double UnitFactors[UnitCount + 1];
