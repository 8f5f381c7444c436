/*
 * Defines constant data with no logic of its own: rows of string literals and small codes that
 * live for the whole run, so readers may keep the pointers. The Polish letters are typed straight
 * into narrow literals, so the text is UTF-8 only while the source is saved and compiled as UTF-8.
 */
#include "morphology/untPolishWordTables.h"

// The place in Codes is the gender, so one ending can yield different codes: "ka" gives 209 for
// gender 0, 197 for gender 1 and 213 for gender 4, while "ku" has 0 for gender 3. The size is
// declared in the header too; a row removed without changing it would leave a last entry with a
// null Ending.
const TZdrobnienieKoncowkaInfo DiminutiveEndings[14] = {
    {"k", {181, 187, 181, 241, 241}},    {"ka", {209, 197, 209, 181, 213}},
    {"ku", {231, 211, 231, 0, 218}},     {"kowi", {215, 215, 215, 0, 0}},
    {"kiem", {224, 224, 224, 0, 0}},     {"ki", {240, 239, 239, 213, 0}},
    {"ków", {242, 241, 241, 0, 0}},      {"kom", {245, 245, 245, 245, 245}},
    {"kami", {247, 247, 247, 247, 247}}, {"kach", {248, 248, 248, 248, 248}},
    {"ce", {181, 181, 181, 218, 0}},     {"kę", {181, 181, 181, 222, 0}},
    {"ką", {181, 181, 181, 224, 0}},     {"ko", {181, 181, 181, 235, 189}},
};

// The rows map one way, from diminutive to base. Bases repeat: "słonko" and "słoneczko" both lead
// to "słońce", so a base does not identify one row.
const TIrregularDiminutive IrregularDiminutives[30] = {
    {"kamyk", "kamień"},         {"promyk", "promień"},     {"strumyk", "strumień"},
    {"rzemyk", "rzemień"},       {"piosenka", "pieśń"},     {"piosnka", "pieśń"},
    {"teścik", "test"},          {"słonko", "słońce"},      {"słoneczko", "słońce"},
    {"paznokietek", "paznokieć"}, {"piąstka", "pięść"},     {"listek", "liść"},
    {"gąska", "gęś"},            {"wioska", "wieś"},        {"grzebyk", "grzebień"},
    {"miasteczko", "miasto"},    {"jabłonka", "jabłoń"},    {"kieszonka", "kieszeń"},
    {"pieniążek", "pieniądz"},   {"pieniążki", "pieniądze"}, {"ździebełko", "źdźbło"},
    {"koniuszek", "koniec"},     {"serduszko", "serce"},    {"jabłuszko", "jabłko"},
    {"łabądek", "łabędź"},       {"różyczka", "róża"},      {"siostrzyczka", "siostra"},
    {"ojczulek", "ojciec"},      {"wardzeczka", "warga"},   {"duszyczka", "dusza"},
};

// The passive participles keep the consonant before their ending: "ny"
// after an n, "ty" after a t.
const TParticipleRule ParticipleRules[34] = {
    {"ący", "ąc", 51, 53},   {"ąca", "ąc", 51, 54},   {"ące", "ąc", 51, 55},   {"ącego", "ąc", 51, 56},
    {"ącej", "ąc", 51, 57},  {"ącemu", "ąc", 51, 58}, {"ącą", "ąc", 51, 59},   {"ącym", "ąc", 51, 60},
    {"ących", "ąc", 51, 61}, {"ącymi", "ąc", 51, 62}, {"na", "ny", 64, 66},    {"ta", "ty", 64, 66},
    {"ne", "ny", 64, 67},    {"te", "ty", 64, 67},    {"nego", "ny", 64, 68},  {"tego", "ty", 64, 68},
    {"nej", "ny", 64, 69},   {"tej", "ty", 64, 69},   {"nemu", "ny", 64, 70},  {"temu", "ty", 64, 70},
    {"ną", "ny", 64, 71},    {"tą", "ty", 64, 71},    {"nym", "ny", 64, 72},   {"tym", "ty", 64, 72},
    {"nych", "ny", 64, 73},  {"tych", "ty", 64, 73},  {"nymi", "ny", 64, 74},  {"tymi", "ty", 64, 74},
    {"ie", "ia", 92, 91},    {"iu", "ia", 92, 93},    {"iem", "ia", 92, 94},   {"iom", "ia", 92, 96},
    {"iami", "ia", 92, 97},  {"iach", "ia", 92, 98},
};
