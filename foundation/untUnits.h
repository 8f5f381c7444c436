// Measure units: codes, the words that name them in Polish and English,
// numbers with units, and conversion within a group.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/untLangTypes.h"

// 0 none; 1..9 length, 10..13 area, 14..19 volume, 20..26 mass,
// 27..29 temperature (Celsius, Fahrenheit, Kelvin).
using TUnitCode = std::uint8_t;
constexpr TUnitCode UnitCount = 29;

// The code of the first unit whose words (Polish or English only) hold the
// text as a whole word, letter case ignored; 0 when none.
TUnitCode UnitCodeOfText(std::string_view text, TLanguageId lang);

// Reads "1,234.5" (English) or "1.234,5" (other languages) whatever the
// process locale. True when the unit is known and the number parses; the
// outputs are left untouched otherwise.
bool ParseNumberWithUnit(std::string_view number, std::string_view unit, TLanguageId lang, double& value,
                         TUnitCode& unitCode);

// The value in the target unit; unchanged for code 0, equal codes, codes of
// different groups and codes above 29.
double ConvertUnit(TUnitCode source, TUnitCode target, double value);

// Bit n set for every code n of the unit's group; 0 for 0 and codes above 29.
std::uint32_t UnitGroupMask(TUnitCode unit);

double TempFahrenheitToCelsius(double value);
double TempCelsiusToFahrenheit(double value);
double TempKelvinToCelsius(double value);
double TempCelsiusToKelvin(double value);
