/*
 * Turns unit words and written numbers into codes and values, and converts values between units of
 * one group. A word is looked up in the rows of its language, whose lists are brought once into
 * that language's 8-bit form. Conversion goes through the group's base unit by a factor table,
 * except for temperatures, which go through Celsius by formula. The code ranges in GroupOf decide
 * which units may be converted into each other.
 */
#include "foundation/untUnits.h"

#include <charconv>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/untLiteral.h"
#include "foundation/untUnitsTables.h"
#include "foundation/untWordLists.h"

namespace {

// The word lists in the 8-bit form of their language, made once.
const std::vector<std::string>& UnitWordLists() {
    static const std::vector<std::string> lists = [] {
        std::vector<std::string> v;
        v.reserve(UnitWordRowCount);
        for (const TUnitWords& row : TJednostkaMiaryTekst)
            v.push_back(Lit(row.Words, row.Lang));
        return v;
    }();
    return lists;
}

enum TUnitGroup { GroupNone, GroupLength, GroupArea, GroupVolume, GroupMass, GroupTemperature };

TUnitGroup GroupOf(TUnitCode unit) {
    if (unit >= 1 && unit <= 9) return GroupLength;
    if (unit >= 10 && unit <= 13) return GroupArea;
    if (unit >= 14 && unit <= 19) return GroupVolume;
    if (unit >= 20 && unit <= 26) return GroupMass;
    if (unit >= 27 && unit <= 29) return GroupTemperature;
    return GroupNone;
}

// A decimal number with '.' as its separator, blanks around it allowed.
bool ParseDecimal(std::string_view s, double& value) {
    while (!s.empty() && s.front() == ' ')
        s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ')
        s.remove_suffix(1);
    // from_chars accepts a leading minus but no plus, so one plus is dropped first.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty()) return false;
    // from_chars would also take "inf" and "nan", which are no numbers here.
    for (char c : s)
        if ((c < '0' || c > '9') && c != '.' && c != 'e' && c != 'E' && c != '-' && c != '+') return false;
    double v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // Parsing must use up the whole text: "1.2.3" stops after "1.2" and is refused, as is a number
    // outside the range of double.
    if (ec != std::errc() || end != s.data() + s.size()) return false;
    value = v;
    return true;
}

} // namespace

TUnitCode UnitCodeOfText(std::string_view text, TLanguageId lang) {
    // A bracket in the text would let it match across two words of a list.
    if (text.find_first_of("<>") != std::string_view::npos) return 0;
    const std::vector<std::string>& lists = UnitWordLists();
    for (int i = 0; i < UnitWordRowCount; ++i)
        if (TJednostkaMiaryTekst[i].Lang == lang && IsWordInList(text, lists[i], TCase::Ignore, false))
            return TJednostkaMiaryTekst[i].Code;
    return 0;
}

bool ParseNumberWithUnit(std::string_view number, std::string_view unit, TLanguageId lang, double& value,
                         TUnitCode& unitCode) {
    const char thousands = lang == LangEnglish ? ',' : '.';
    const char decimal = lang == LangEnglish ? '.' : ',';
    std::string text;
    text.reserve(number.size());
    // Thousands separators are dropped wherever they stand, and the decimal one becomes the point
    // that ParseDecimal reads: "1.234,5" in Polish gives "1234.5".
    for (char c : number) {
        if (c == thousands) continue;
        text.push_back(c == decimal ? '.' : c);
    }
    const TUnitCode code = UnitCodeOfText(unit, lang);
    if (code == 0) return false;
    double v = 0;
    if (!ParseDecimal(text, v)) return false;
    value = v;
    unitCode = code;
    return true;
}

double TempFahrenheitToCelsius(double value) {
    return (value - 32) * 5 / 9;
}
double TempCelsiusToFahrenheit(double value) {
    return value * 1.8 + 32;
}
double TempKelvinToCelsius(double value) {
    return value - 273.15;
}
double TempCelsiusToKelvin(double value) {
    return value + 273.15;
}

double ConvertUnit(TUnitCode source, TUnitCode target, double value) {
    if (source == 0 || target == 0 || source == target) return value;
    const TUnitGroup group = GroupOf(source);
    // Codes above 29 have no group and leave here, so UnitFactors is not indexed past its end.
    if (group == GroupNone || group != GroupOf(target)) return value;
    // Up to the base unit, then down: 2 feet to centimetres is 2 * 0.3048 / 0.01 = 60.96.
    if (group != GroupTemperature) return value * UnitFactors[source] / UnitFactors[target];
    // 212 °F (code 28) becomes 100 °C, then 373.15 for Kelvin (29); a Celsius source or target
    // (27) needs no step of its own.
    double celsius = value;
    if (source == 28) celsius = TempFahrenheitToCelsius(value);
    if (source == 29) celsius = TempKelvinToCelsius(value);
    if (target == 28) return TempCelsiusToFahrenheit(celsius);
    if (target == 29) return TempCelsiusToKelvin(celsius);
    return celsius;
}

std::uint32_t UnitGroupMask(TUnitCode unit) {
    std::uint32_t mask = 0;
    const TUnitGroup group = GroupOf(unit);
    if (group == GroupNone) return 0;
    // Area codes 10 to 13, for example, set bits 10 to 13, which is 0x3C00.
    for (int code = 1; code <= UnitCount; ++code)
        if (GroupOf(static_cast<TUnitCode>(code)) == group) mask |= std::uint32_t{1} << code;
    return mask;
}
