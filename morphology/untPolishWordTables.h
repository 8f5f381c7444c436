// Polish word tables that both the dictionary look-up and the Polish-source
// analysis read: the case endings of diminutives with the form code each
// stands for by gender, the irregular diminutives with their bases, and the
// participle and adjective endings that lead an inflected participle back
// to the forms index. Texts are UTF-8; each reader turns them into Polish
// 8-bit text once.
#pragma once

#include <cstdint>

struct TZdrobnienieKoncowkaInfo {
    const char* Ending;
    std::uint8_t Codes[5]; // one per gender 0..4; 0 means none
};
extern const TZdrobnienieKoncowkaInfo DiminutiveEndings[14];

struct TIrregularDiminutive {
    const char* Diminutive;
    const char* Base;
};
extern const TIrregularDiminutive IrregularDiminutives[30];

struct TParticipleRule {
    const char* Ending;
    const char* Replacement;
    std::uint8_t CodeIn;
    std::uint8_t CodeOut;
};
extern const TParticipleRule ParticipleRules[34];
