#pragma once
// The Polish letter clusters of the spelling suggestions, generated from the
// Polish spelling dictionary's word forms by tools/gen_spelling_clusters.py:
// angle-bracket word lists ("<ie><ia>..."), UTF-8, lower case, the most
// frequent first.

#include <string_view>

extern const std::string_view PolishClustersAnywhere;
extern const std::string_view PolishClustersStart;
extern const std::string_view PolishClustersEnd;
