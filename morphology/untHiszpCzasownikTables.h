// Word lists of the Spanish conjugation (UTF-8 angle-bracket lists).
#pragma once

#include <string_view>

// Verbs that change their stem vowel: o>ue, e>ie (with the tener and venir
// family), e>ie in the present and i in the preterite, e>i.
extern const std::string_view EsVerbListOUe;
extern const std::string_view EsVerbListEIe;
extern const std::string_view EsVerbListTenerVenir;
extern const std::string_view EsVerbListEIeI;
extern const std::string_view EsVerbListEI;
