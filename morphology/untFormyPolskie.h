// Polish single forms: one form of a dictionary lemma with its grammar code,
// as the engine and the windows ask for it, and the small operations around
// it (abstract nouns of adjectives, form codes of the index of inflected
// forms, address words, apostrophe names, personal pronouns).
//
// The requests go through the calling thread's Polish inflection object
// (PolishInflection), so any thread may call them. No call fails: whatever
// cannot be inflected comes back as the lemma.
#pragma once

#include <array>

#include <string>
#include <string_view>

#include "morphology/untOdmiana.h"

// The categories as the modules receive them:
//   Case      1..7, anything else 1
//   Number    2, anything else 1 (Number2 likewise)
//   Gender    0..4, anything else 1 (VerbGender likewise)
//   Person    1..6; 9 and 10 stay; any other value of 10 or more is divided
//             by 10 until it is below 10 (100 -> 10 -> 1); then anything
//             outside 1..6 becomes 3
//   Degree    0..2, anything else 0
// TenseMood, Voice and the flags pass unchanged.
TPolishForm NormalisePolishForm(const TPolishForm& form);

// One form of "LEMMA *CODE". The lemma and the code are trimmed of blanks and
// control bytes, the code is cut before its first byte 0x86 or 0x87. Without
// " *", or with an empty code, the result is the trimmed lemma. The module is
// chosen by the code's part of speech, with a few pronouns and determiners
// sent to another module than their code names; an empty form gives the lemma.
std::string GeneratePolishForm(std::string_view lemmaAndCode, const TPolishForm& form);
// GeneratePolishForm with Gender also as VerbGender, Number also as Number2
// and the four flags clear.
std::string GeneratePolishFormSimple(std::string_view lemmaAndCode, int caseNo, int number, int gender,
                                     int tenseMood, int person, int degree, int voice);

// The singular cases 1..7 (index 0 unused) of "LEMMA *CODE", each as
// GeneratePolishFormSimple(lemmaAndCode, case, 1, 1, 0, 3, 0, 0) gives it; a
// noun's paradigm is generated once for all of them.
std::array<std::string, 8> PolishSingularCases(std::string_view lemmaAndCode);

// The abstract noun of an adjective ("-ość"), or the lemma when there is none.
std::string AdjectiveNounForm(std::string_view lemma, std::string_view code);

// What a numeric form code of the index of inflected forms says.
struct TFormCodeInfo {
    int Person = 0;
    int TenseMood = 0;
    int Spare = -1;
    int PatternDigit = -1; // case of the first case of the code's pattern
    int PatternGroup = 0;  // 1 singular, 2 plural
    TSlotSet Slots;
};
// True for the codes 1..99 and 181..250; the codes 91..99 and 181..250 also
// give the first case of their pattern. Every other code gives false and the
// starting values of info. Verb form codes (101..149) are not decoded.
bool DecodeFormCode(int code, TFormCodeInfo& info);

// The forms index codes of Polish verb and adjective forms, by the paradigm
// slot the dictionary build gives each form; the analysis and the dictionary
// window read the same codes. A code may stand for several slots (an
// adjective ending serves several cases); its first row says what the code
// shows.
struct TPolishSlotForm {
    std::string_view Slot; // "inf", "p1", "mnom", "pzgen" ...
    int Code;
    int Tense;  // Polish tense code; 0 for an adjective form or a verbal noun
    int Person; // 1..6 (4..6 the plural persons)
    int Case;   // adjective forms: the case the ending stands for first
    int Number; // 1 singular, 2 plural; 0 unknown
    int Gender; // adjective forms: 1 masculine, 2 feminine, 3 neuter; 0 none
};
// The code of a verb slot or of an adjective slot; 0 for a slot that is not
// one word or not listed (compound forms, the derived adjective in -alny;
// the declined participles, which the analysis derives from codes 51 and 64).
int PolishVerbSlotCode(std::string_view slot);
int PolishAdjectiveSlotCode(std::string_view slot);
// The verb or adjective form a code stands for; nullptr for any other code
// (the verbal noun's included).
const TPolishSlotForm* FindPolishSlotForm(int code);

// The case form (1..7, anything else 1) of an address word: "ty", "wy",
// "Pan", "Pani", "Panowie", "Panie", "Państwo" exactly as written; any other
// word comes back unchanged.
std::string PolishAddressForm(std::string_view word, int caseNo);
// The singular case form of a foreign name written with apostrophe endings
// (kind 3 feminine, any other value masculine); the word when there is none.
std::string PolishApostropheForm(std::string_view word, int kind, int caseNo);
// The nominative of an oblique personal-pronoun form ("mnie" -> "ja"); any
// other word unchanged.
std::string NormalisePersonalPronoun(std::string_view word);
