// The gender and inflection tables of the entry editor.
#include <array>

#include "dictionary_window/untSUDodaj.h"

namespace {

// Part-of-speech ids as the rows store them, not positions in the boxes. The two differ in
// TfrmSUDodaj::PartsOfSpeech, where position 8 holds id 10, so compare a row with the id taken
// from that array.
constexpr std::uint8_t Noun = 0, Verb = 1, Adjective = 2, Pronoun = 4, Numeral = 9;
constexpr TLanguageId Pl = LangPolish, Ru = LangRussian, De = LangGerman, Fr = LangFrench, It = LangItalian,
                      Es = LangSpanish;

// Codes are text, not numbers: a French noun has both "1" and "01", two different rows. The same
// code also changes meaning with the language and part of speech, as "5" is an adjective in Polish
// but a verb aspect in Russian, so a lookup needs all three fields. The size is written out: with
// 57 left in place after a row is removed, the last element would hold null pointers.
constexpr std::array<TSlowoRodzajInfo, 57> Genders = {{
    {Pl, Noun, "1", "męski"},
    {Pl, Noun, "2", "żeński"},
    {Pl, Noun, "3", "nijaki"},
    {Pl, Noun, "40", "męskoosobowy (liczba mnoga)"},
    {Pl, Noun, "4", "niemęskoosobowy (liczba mnoga)"},
    {Pl, Verb, "8", "niedokonany"},
    {Pl, Verb, "9", "dokonany"},
    {Pl, Adjective, "5", "(nd)"},
    {Pl, Pronoun, "51", "(nd)"},
    {Pl, Numeral, "53", "(nd)"},

    {Ru, Noun, "1", "męski"},
    {Ru, Noun, "2", "żeński"},
    {Ru, Noun, "3", "nijaki"},
    {Ru, Noun, "0", "liczba mnoga"},
    {Ru, Verb, "5", "niedokonany"},
    {Ru, Verb, "6", "dokonany"},

    {De, Noun, "1", "męski"},
    {De, Noun, "2", "żeński"},
    {De, Noun, "3", "nijaki"},
    {De, Noun, "0", "liczba mnoga"},
    {De, Verb, "41", "regularny"},
    {De, Verb, "51", "nieregularny"},
    {De, Verb, "81", "regularny rozdzielny"},
    {De, Verb, "91", "nieregularny rozdzielny"},
    {De, Adjective, "7", "(nd)"},
    {De, Pronoun, "60", "(nd)"},
    {De, Numeral, "65", "(nd)"},

    {Fr, Noun, "1", "męski"},
    {Fr, Noun, "2", "żeński"},
    {Fr, Noun, "3", "obu rodzajów"},
    {Fr, Noun, "01", "liczba mnoga rodzaju męskiego"},
    {Fr, Noun, "02", "liczba mnoga rodzaju żeńskiego"},
    {Fr, Noun, "03", "liczba mnoga obu rodzajów"},
    {Fr, Verb, "7", "(nd)"},
    {Fr, Adjective, "4", "(nd)"},
    {Fr, Pronoun, "90", "(nd)"},
    {Fr, Numeral, "95", "(nd)"},

    {It, Noun, "1", "męski"},
    {It, Noun, "2", "żeński"},
    {It, Noun, "3", "obu rodzajów"},
    {It, Noun, "01", "liczba mnoga rodzaju męskiego"},
    {It, Noun, "02", "liczba mnoga rodzaju żeńskiego"},
    {It, Noun, "03", "liczba mnoga obu rodzajów"},
    {It, Verb, "8", "(nd)"},
    {It, Adjective, "4", "(nd)"},
    {It, Pronoun, "90", "(nd)"},
    {It, Numeral, "95", "(nd)"},

    {Es, Noun, "1", "męski"},
    {Es, Noun, "2", "żeński"},
    {Es, Noun, "3", "obu rodzajów"},
    {Es, Noun, "01", "liczba mnoga rodzaju męskiego"},
    {Es, Noun, "02", "liczba mnoga rodzaju żeńskiego"},
    {Es, Noun, "03", "liczba mnoga obu rodzajów"},
    {Es, Verb, "8", "(nd)"},
    {Es, Adjective, "4", "(nd)"},
    {Es, Pronoun, "90", "(nd)"},
    {Es, Numeral, "95", "(nd)"},
}};

// GenderCode refers to a code in Genders with the same language and part of speech; a pattern
// whose code has no row there could not be reached through a gender. Polish noun "1" has six
// patterns, while "4" has two, "41" before "4", so the first pattern need not repeat the gender
// code. Noun rows are named by sample words.
constexpr std::array<TSlowoOdmianaInfo, 17> Inflections = {{
    {Pl, Noun, "1", "0", "aptekarz"},
    {Pl, Noun, "1", "02", "adresat, alergolog"},
    {Pl, Noun, "1", "03", "generał"},
    {Pl, Noun, "1", "10", "albatros"},
    {Pl, Noun, "1", "1", "ogon"},
    {Pl, Noun, "1", "11", "list"},
    {Pl, Noun, "2", "2", "afera"},
    {Pl, Noun, "3", "3", "dzieło"},
    {Pl, Noun, "40", "40", "mieszkańcy"},
    {Pl, Noun, "4", "41", "fale"},
    {Pl, Noun, "4", "4", "faworki"},
    {Pl, Verb, "8", "8", "(jak czasownik)"},
    {Pl, Verb, "9", "9", "(jak czasownik)"},
    {Pl, Adjective, "5", "5", "(jak przymiotnik)"},
    {Pl, Pronoun, "51", "51", "(jak zaimek)"},
    {Pl, Numeral, "53", "53", "(jak liczebnik główny)"},
    {Pl, Numeral, "53", "52", "(jak liczebnik porządkowy)"},
}};

} // namespace

// The span views a constant array with static storage, so it and the strings in it stay valid for
// the whole run.
std::span<const TSlowoRodzajInfo> GenderRows() { return Genders; }
std::span<const TSlowoOdmianaInfo> InflectionRows() { return Inflections; }
