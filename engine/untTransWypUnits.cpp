// Three operations over an analysed utterance: measures converted to the
// units the user chose for the pair, the readable analysis dump of
// developer builds, and the tags of words with several readings.
#include <charconv>
#include <cmath>
#include <string>

#include "dictionaries/untGenXNazwy.h"
#include "dictionaries/untGenXTypy.h"
#include "engine/untTransWypTypy.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untUnits.h"
#include "settings/untTransUstawienia.h"
#include "settings/untUnitConversions.h"

namespace {

// x with at most `decimals` decimals and at most 9 significant digits, in
// the target language's signs (never the process locale's).
std::string TargetNumberText(double x, int decimals, TLanguageId target) {
    // Comma and dot are the default, so a target not named below, German for one, writes 1.234,50.
    // English swaps them (1,234.50), and Polish, French and Russian change only the group sign (1
    // 234,50).
    char decimalSign = ',';
    char groupSign = '.';
    if (target == LangEnglish) {
        decimalSign = '.';
        groupSign = ',';
    } else if (target == LangPolish || target == LangFrench || target == LangRussian) {
        groupSign = ' ';
    }
    const double magnitude = std::fabs(x);
    // Digits before the decimal point: log10 of 1234567.891 is about 6.09, which gives 7. Values
    // below 1 count as one digit, which also keeps zero away from log10.
    const int integerDigits = magnitude < 1 ? 1 : static_cast<int>(std::floor(std::log10(magnitude))) + 1;
    // The integer part uses up the limit of 9 first: 7 integer digits leave room for 2 decimals
    // even if 4 were asked for. With 12 integer digits the difference is -3, and the outer max
    // turns that into no decimals.
    decimals = std::max(0, std::min(decimals, 9 - integerDigits));
    // The longest finite double has 309 integer digits. Numbers that long get no decimals, so sign
    // and digits fit.
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals).ptr;
    std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
    // A small negative value can round to nothing: -0.004 with 2 decimals is printed as -0.00.
    // Without a digit other than 0 the minus is dropped.
    if (text.front() == '-' && text.find_first_not_of("0.", 1) == std::string_view::npos) text.remove_prefix(1);
    const std::size_t sign = text.front() == '-' ? 1 : 0;
    std::size_t point = text.find('.');
    if (point == std::string_view::npos) point = text.size();
    std::string r(text.substr(0, sign));
    for (std::size_t i = sign; i < point; ++i) {
        // Counts the digits still to come before the decimal point. In 1234567 the group sign goes
        // in before the 2 (6 left) and the 5 (3 left); the test on i keeps one from standing
        // before the first digit.
        if (i > sign && (point - i) % 3 == 0) r.push_back(groupSign);
        r.push_back(text[i]);
    }
    if (point < text.size()) {
        r.push_back(decimalSign);
        r += text.substr(point + 1);
    }
    return r;
}

} // namespace

// Walks over neighbouring words and looks for a number followed directly by a unit. A matching
// pair is changed in place: the number gets a new value and fixed text, the unit only the target
// word of the chosen unit.
void TCustomWypowiedzenie::ConvertUnits() {
    const auto pair = Settings().UnitConversions().ItemOfPair(LanguagesToDirection(SourceLang, TargetLang));
    if (!pair) return;
    const std::vector<TUnitConversionItem> choices = pair->Conversions.Items();
    if (choices.empty()) return;
    TCustomWypSlowa& words = WordList();
    for (int j = 0; j + 1 < words.WordCount(); ++j) {
        TCustomWypSlowo& number = words.GetWord(j);
        TCustomWypSlowo& unit = words.GetWord(j + 1);
        // The number must still stand as it was read: once a rule has given it a fixed text that
        // differs from its source text, it is left alone. Zero is not converted either.
        if (!number.OutputOn || number.FixedText != number.Text || !number.HasFeature(25) || number.NumberValue == 0)
            continue;
        // A unit that already has a fixed text was settled elsewhere, so its number must not be
        // changed under it.
        if (!unit.OutputOn || !unit.Translatable || !unit.FixedText.empty() || unit.HasFeature(185)) continue;
        const TUnitCode code = UnitCodeOfText(unit.Text, SourceLang);
        if (code == 0) continue;
        for (const TUnitConversionItem& choice : choices) {
            if (choice.FromUnit != code) continue;
            // A unit the target has no word for is left as it is: the
            // number alone would name no unit at all.
            const std::string unitWord = MeasureUnitWord(choice.ToUnit, TargetLang);
            if (unitWord.empty()) continue;
            const double x = ConvertUnit(code, choice.ToUnit, number.NumberValue);
            // The word receives the unrounded value; Precision limits only the text written on the
            // next line.
            number.SetNumberValue(x);
            number.FixedText = TargetNumberText(x, choice.Precision, TargetLang);
            unit.RestrictTranslations(unitWord, false);
        }
    }
}

// Appends to DumpText and never clears it, so a second call on the same utterance would add the
// whole dump again.
void TCustomWypowiedzenie::AnalysisDump(const TAnalysisDumpOptions& options) {
    TCustomWypSlowa& words = WordList();
    std::string& d = DumpText;
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        if (i == 0) d += "  ||  ";
        else if (w.HasFeature(49)) d += "  |  ";
        TCustomWypGrupa& g = w.GetGroup();
        const bool grouped = !g.IsDefault();
        // The opening bracket is written at the group's first word and the closing one at its
        // last, so a group of one word gets both around it. Kind 0 uses braces and kind 1 angle
        // brackets; groups of other kinds show no bracket.
        if (grouped && g.First == i && g.Kind == 0) {
            d += "{ " + SyntacticRoleLabel(g.Type, g.Subtype) + " (";
            if (options.Cases) {
                d += "cas:" + g.Cases;
                // Target cases appear only where they differ: source 1 and target 4 give cas:1[4].
                if (g.TargetCases != g.Cases) d += "[" + g.TargetCases + "]";
            }
            if (options.Gender) d += " rdz:" + std::to_string(g.Gender);
            if (options.Number) d += " lba:" + std::to_string(g.Number);
            if (options.TargetGender) d += " rdzdoc:" + std::to_string(g.TargetGender);
            if (options.TargetNumber) d += " lbadoc:" + std::to_string(g.TargetNumber);
            d += ") ";
        } else if (grouped && g.First == i && g.Kind == 1) {
            d += "< " + SyntacticRoleLabel(g.Type, g.Subtype) + " (";
            if (options.Person) d += " pn:" + std::to_string(g.PersonNumber);
            if (options.VerbForm) d += " vc:" + std::to_string(g.VerbForm);
            if (options.TargetPerson) d += " pndoc:" + std::to_string(g.TargetPersonNumber);
            if (options.TargetVerbForm) d += " vcdoc:" + std::to_string(g.TargetVerbForm);
            d += ") ";
        }
        d += w.Text + ' ';
        if (options.PosCode) d += "[" + std::to_string(w.PosCode) + "] ";
        const std::string attributes = WordAttributesText(w.Features, w.RoleA, w.RoleB);
        if (!attributes.empty()) d += "(" + attributes + ") ";
        if (grouped && g.Last == i && g.Kind == 0) d += "} ";
        if (grouped && g.Last == i && g.Kind == 1) d += "> ";
        if (w.SubUtterances) {
            for (int k = 0; k < w.SubUtterances->Count(); ++k) {
                TCustomWypowiedzenie* sub = w.SubUtterances->Get(k);
                if (!sub) continue;
                // A sub-utterance dumped earlier is reused as it is, because dumping it again
                // would double its text. Its dump follows the word that holds it, after any
                // closing bracket.
                if (sub->DumpText.empty()) sub->AnalysisDump(options);
                d += sub->DumpText;
            }
        }
    }
}

// Tags each word that has two or more readings outside the user dictionary, listing their codes in
// reading order: codes 3 and 7 give [SYNK:3+7]. Equal codes are not merged, so two readings with
// code 3 give 3+3.
void TCustomWypowiedzenie::MarkAmbiguousWords() {
    TCustomWypSlowa& words = WordList();
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        std::string codes;
        int count = 0;
        for (int r = 0; r < w.Readings.Count(); ++r) {
            const TZnaczenie& reading = w.Readings.Get(r);
            if (reading.IsFromUserDictionary()) continue;
            // Only accepted readings are counted, so a skipped user entry at the front leaves no
            // leading plus.
            if (count++ > 0) codes += '+';
            codes += std::to_string(reading.PosCode);
        }
        if (count >= 2) w.AddDebugTag("[SYNK:" + codes + "]");
    }
}

