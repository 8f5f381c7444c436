// The affix-rule tables, built once from their UTF-8 source rows.
#pragma once

#include <vector>

#include "dictionaries/untSymulowaneDane.h"

// The rows of one table; empty for a table that does not exist.
const std::vector<TSymulowaneDane>& AffixRuleTable(TLanguageId lang, TLanguageId lang2, int kind);
