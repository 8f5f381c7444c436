// What the analysis steps ask of a word's senses before candidates exist:
// government, first translation, first target code, target gender and
// number, and the restriction of its translations to a list.
//
// They read the usable senses: for each reading not from the user
// dictionary, the senses collected from the sub-record that ChooseSubRecord
// gives (flags 1, any of the class), without the second-meaning and
// all-senses options.
#include <string>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untZestawSlownikow.h"
#include "engine/untTransWypSets.h"
#include "engine/untTransWypTypy.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"

namespace {

// The first usable sense of reading r, or nullptr when it yields none.
const TTransSlownikZnaczenie* FirstSense(TCustomWypSlowo& w, int r, bool withUser) {
    if (!withUser && w.Readings.Get(r).IsFromUserDictionary()) return nullptr;
    const int sub = w.ChooseSubRecord(r, 1, true, 0);
    if (sub < 0 || !w.CollectSenses(r, sub, false, false)) return nullptr;
    return w.Senses.front();
}

} // namespace

bool TCustomWypSlowo::GovernmentFor(std::string& element, int& caseNo) {
    for (int r = 0; r < Readings.Count(); ++r) {
        const TTransSlownikZnaczenie* sense = FirstSense(*this, r, false);
        if (sense == nullptr) continue;
        // Only the first reading that yields senses counts.
        TTransSlownikRekcje& items = const_cast<TTransSlownikZnaczenie*>(sense)->Government;
        for (int k = 0; k < items.Count(); ++k) {
            const TTransSlownikRekcja& item = *items.Get(k);
            if (item.SourcePreposition == element && item.TargetCase() >= 1) {
                element = item.TargetPreposition;
                caseNo = item.TargetCase();
                return true;
            }
        }
        caseNo = -1;
        return false;
    }
    return false;
}

bool TCustomWypSlowo::GovernmentForLetters(std::string& element, int& caseNo, std::string_view letters) {
    std::string mapped(letters);
    for (char& c : mapped)
        if (c >= 'A' && c <= 'F') c = static_cast<char>('1' + (c - 'A'));
    for (int r = 0; r < Readings.Count(); ++r) {
        const TTransSlownikZnaczenie* sense = FirstSense(*this, r, false);
        if (sense == nullptr) continue;
        TTransSlownikRekcje& items = const_cast<TTransSlownikZnaczenie*>(sense)->Government;
        caseNo = -1;
        std::string text;
        const auto search = [&](bool byLetter) {
            bool matched = false;
            for (int k = 0; k < items.Count(); ++k) {
                const TTransSlownikRekcja& item = *items.Get(k);
                if (item.SourcePreposition != element) continue;
                // A Polish group's endings settle its cases: "na" with the
                // locative is no "na" + accusative the verb governs.
                const bool caseKnown =
                    SourceLang == LangPolish && item.SourceCaseText.size() == 1 && !mapped.empty();
                if ((byLetter || caseKnown) && !(item.SourceCaseText.size() == 1 &&
                                                 mapped.find(item.SourceCaseText[0]) != std::string::npos))
                    continue;
                matched = true;
                // A target side of a bare "0" says the target takes the
                // group without any preposition: the text "0".
                text = item.TargetPreposition.empty() && item.TargetCaseText == "0" ? "0" : item.TargetPreposition;
                caseNo = item.TargetCase();
                if (!text.empty() || caseNo > 0) break;
            }
            return matched;
        };
        if (!search(true) && !element.empty()) search(false);
        if (!text.empty() || caseNo > 0) {
            element = text;
            return true;
        }
    }
    element.clear();
    return false;
}

int TCustomWypSlowo::FirstGovernmentCase() {
    int last = 0;
    for (int r = 0; r < Readings.Count(); ++r) {
        const TTransSlownikZnaczenie* sense = FirstSense(*this, r, false);
        if (sense == nullptr || sense->Government.Count() == 0) continue;
        last = const_cast<TTransSlownikZnaczenie*>(sense)->Government.Get(0)->TargetCase();
        if (last > 0) return last;
    }
    return last;
}

std::string TCustomWypSlowo::FirstMarkedWord() {
    for (int r = 0; r < Readings.Count(); ++r) {
        const std::string& marker = Readings.Get(r).Entry.LinkWord;
        if (!marker.empty()) return NormaliseCaseCodes(marker, SourceLang);
    }
    return {};
}

void TCustomWypSlowo::RestrictTranslations(std::string_view list, bool force) {
    std::vector<std::string> texts;
    SplitToList(list, "/", texts, TSeparator::Drop);
    for (int r = 0; r < Readings.Count(); ++r) {
        TZnaczenie& reading = Readings.Get(r);
        if (reading.IsFromUserDictionary()) continue;
        int sub = ChooseSubRecord(r, 1, true, 0);
        if (sub < 0 && SourceLang == LangEnglish) sub = ChooseSubRecord(r, 1, true, 1);
        if (sub < 0 && force && reading.Entry.SubRecords.Count() > 0) sub = 0;
        if (sub < 0) continue;
        SetFeature(185);
        TTransSlownikZnaczenia& senses = reading.Entry.SubRecords.Get(sub)->Meanings;
        const int oldCount = senses.Count();
        for (const std::string& text : texts) {
            const int first = senses.Count();
            senses.AddParsed(text, false, false, false, Dictionaries->MainView.LineGrammar());
            for (int k = first; k < senses.Count(); ++k) {
                TTransSlownikZnaczenie& sense = *senses.Get(k);
                if (!sense.AngleVariant && !sense.AngleVariantB1) sense.Chosen = true;
                if (sense.WordCount() == 0) OutputOn = 0;
            }
        }
        // The new senses go in front, in their order; the old ones stay
        // behind them (candidate building then takes only the restricted).
        const int added = senses.Count() - oldCount;
        for (int k = 0; k < added; ++k) senses.Move(oldCount + k, k);
    }
}

std::string TCustomWypSlowo::BaseTranslation(bool stopEarly) {
    if (!OutputOn) return {};
    if (!Translatable) return Text;
    // A fixed text may carry a grammar code after " *": the rules compare
    // the translation itself with their word lists.
    if (!FixedText.empty()) return FixedText.substr(0, FixedText.find(" *"));
    for (int r = 0; r < Readings.Count(); ++r) {
        if (Readings.Get(r).IsFromUserDictionary()) continue;
        const TTransSlownikZnaczenie* sense = FirstSense(*this, r, false);
        const std::string text = sense ? sense->Text() : std::string();
        if (!text.empty()) return text;
        if (stopEarly) return {};
    }
    if (stopEarly) return {};
    for (int r = 0; r < Readings.Count(); ++r) {
        const TZnaczenie& reading = Readings.Get(r);
        if (reading.IsFromUserDictionary()) continue;
        const TTransSlownikPodrekord* sub = reading.Entry.SubRecords.Get(0);
        const TTransSlownikZnaczenie* sense = sub ? sub->Meanings.Get(0) : nullptr;
        if (sense == nullptr) continue;
        if (!sense->Text().empty()) return sense->Text();
        break;
    }
    return Text;
}

std::string TCustomWypSlowo::FirstTargetCode(bool keepStar, std::uint32_t classMask, bool clean) {
    std::string found;
    for (int r = 0; r < Readings.Count() && found.empty(); ++r) {
        const TTransSlownikZnaczenie* sense = FirstSense(*this, r, false);
        if (sense == nullptr) continue;
        for (int k = 0; k < sense->WordCount(); ++k) {
            const std::string code = sense->WordCode(k);
            if (code.empty()) continue;
            const std::string bare = code[0] == '*' ? code.substr(1) : code;
            if (!ClassInMask(classMask, 14) && !ClassInMask(classMask, GrammarCodeToPos(bare, TargetLang, true))) continue;
            found = keepStar ? code : bare;
            break;
        }
        if (found.empty() && TargetLang == LangEnglish) return {};
    }
    if (clean && !found.empty()) found = CutAtCharInSet(found, TCharSet{134, 135}, false);
    return found;
}

void TCustomWypSlowo::TargetGenderNumber(int& number, int& gender) {
    number = 0;
    gender = -1;
    const auto read = [&](std::string_view code) {
        const TGenderNumber gn = GrammarCodeGenderNumber(code, TargetLang, true);
        number = gn.Number;
        gender = gn.Gender == GenderNone ? -1 : gn.Gender;
    };
    for (int r = 0; r < Readings.Count() && gender < 0; ++r) {
        const TTransSlownikZnaczenie* sense = FirstSense(*this, r, true);
        if (sense == nullptr) continue;
        if (Readings.Get(r).IsFromUserDictionary()) {
            read(sense->Info.InflectionQualifier);
            // A code written after the word ("chata *3"), read as a word of
            // its own.
            for (int k = 1; k < sense->WordCount() && gender < 0 && sense->Info.InflectionQualifier.empty(); ++k)
                if (sense->Word(k).size() > 1 && sense->Word(k)[0] == '*') read(sense->Word(k));
        } else {
            // From the last word back: the head of "dom z ogrodem" is the
            // word before a prepositional phrase.
            int k = sense->WordCount() - 1;
            int stoppedAt = -1;
            for (; k >= 0 && gender < 0; --k) {
                const std::string before = k > 0 ? sense->WordCode(k - 1) : std::string();
                if (k > 0 && before.size() > 1 && GrammarCodeToPos(before.substr(1), TargetLang, true) == PosPreposition) {
                    stoppedAt = k;
                    break;
                }
                read(sense->WordCode(k));
            }
            if (stoppedAt > 0 && gender < 0) read(sense->WordCode(0));
        }
        if (TargetLang == LangPolish && gender < 0 && sense->WordCount() > 0 &&
            EndsWithAnyOf(sense->Word(0), "anie,enie", TCase::Exact))
            gender = 4;
    }
}

int TCustomWypSlowo::TargetGenderOfSenses() {
    if (TargetGender >= 0) return TargetGender;
    int number, gender;
    TargetGenderNumber(number, gender);
    return gender;
}

int TCustomWypSlowo::TargetNumberOfSenses() {
    if (TargetNumber >= 1) return TargetNumber;
    int number, gender;
    TargetGenderNumber(number, gender);
    return number;
}
