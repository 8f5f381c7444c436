// The tables behind untQXRLangConsts, built once by its accessors.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/untQXRLangConsts.h"

struct TQualifierRow {
    std::string Abbrev; // Polish 8-bit text
    int Code;
};

std::array<TQXRLangConst, LangCount> BuildQXRLangConsts();
TMapKeysInfo BuildRussianAltKeyMap();
const std::vector<TQualifierRow>& QualifierRows();
