// Adjective and noun pairs that the main dictionary holds as one entry
// ("czerwona kartka", "Morze Czerwone"), in whatever case and number the
// text shows them: the pair's dictionary form is built from the adjective
// in the nominative of the noun's gender and number and the noun's lemma,
// and when the dictionary has it the two words become one word read as
// that entry.
#include <string>
#include <vector>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untGenXNazwy.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"
#include "morphology/untFormyPolskie.h"

namespace {

// The phrase of adjective form and noun form in the order of the text.
std::string PairText(const std::string& adjective, const std::string& noun, bool nounFirst) {
    return nounFirst ? noun + " " + adjective : adjective + " " + noun;
}

// The masculine nominative singular of an adjective read from its form's
// ending, for an adjective whose reading names another lemma (an adjective
// made from a noun: "zapasową" read under "zapas").
std::string AdjectiveLemmaFromForm(const std::string& form) {
    static const std::vector<std::string> soft = {"iego", "iemu", "imi", "ich", "iej", "im", "ią", "ie", "ia", "i"};
    static const std::vector<std::string> hard = {"ego", "emu", "ymi", "ych", "ej", "ym", "ą", "a", "e", "y"};
    for (const std::string& ending : soft) {
        const std::string e = Lit(ending, LangPolish);
        if (form.size() > e.size() + 1 && form.ends_with(e)) return form.substr(0, form.size() - e.size()) + "i";
    }
    for (const std::string& ending : hard) {
        const std::string e = Lit(ending, LangPolish);
        if (form.size() > e.size() + 1 && form.ends_with(e)) return form.substr(0, form.size() - e.size()) + "y";
    }
    return {};
}

// The adjective in the nominative of the noun's number and gender.
std::string NominativeOfAdjective(const TWypSlowoPl& adjective, int number, int gender) {
    std::string lemma = adjective.Lemma;
    if (lemma.empty() || (lemma.back() != 'y' && lemma.back() != 'i')) {
        lemma = AdjectiveLemmaFromForm(PlLowerCase(adjective.Text));
        if (lemma.empty()) return {};
    }
    return GeneratePolishFormSimple(lemma + " *5", 1, number, gender, 0, 0, adjective.Degree, 0);
}

} // namespace

bool TWypowiedzeniePl::IsCompoundEntry(const std::string& phrase) {
    if (Dictionaries == nullptr || phrase.empty()) return false;
    auto& view = Dictionaries->MainView;
    TTransSlownik::TReadGuard guard(view);
    int index = -1;
    if (view.Count() == 0 || !view.FindWord(phrase, index)) return false;
    const TTransSlownikSlowo& entry = view.EntryAt(index);
    const TTransSlownikPodrekord* first = entry.SubRecords.Get(0);
    return first != nullptr && !entry.NoPriority && first->Meanings.Count() > 0 &&
           (first->Code.starts_with("<") || first->Code.starts_with(">"));
}

void TWypowiedzeniePl::JoinAdjectiveNounCompounds() {
    for (int i = 0; i < words_.WordCount(); ++i) {
        const bool nounFirst = ClassIs(i, PosNoun) && ClassIs(i + 1, PosAdjective);
        if (!nounFirst && !(ClassIs(i, PosAdjective) && ClassIs(i + 1, PosNoun))) continue;
        if (!InNominalGroup(i) || !SameGroup(i, i + 1)) continue;
        const int n = nounFirst ? i : i + 1;
        const int a = nounFirst ? i + 1 : i;
        TWypSlowoPl& noun = WordPl(n);
        const TWypSlowoPl& adjective = WordPl(a);
        std::string found;
        bool capitalisedLookUp = false;
        int reading = -1;
        for (int j = 0; j < noun.Readings.Count() && found.empty(); ++j) {
            const TZnaczenie& r = noun.Readings.Get(j);
            if (j > 0 && r.Priority < 'd') break;
            if (!pl::IsNounCode(r.PosCode)) break;
            std::string lemma = j == 0 ? noun.Lemma : r.Lemma;
            int gender = j == 0 ? noun.SourceGender : r.Gender;
            int number = j == 0 ? noun.SourceNumber : r.Number;
            const std::string code = noun.Readings.SubRecordCodeOfReading(j, PosNoun);
            if (!code.empty()) {
                const TGenderNumber gn = GrammarCodeGenderNumber(code, SourceLang);
                gender = gn.Gender;
                number = gn.Number;
            }
            const std::string form = NominativeOfAdjective(adjective, number, gender);
            std::string phrase = PairText(form, lemma, nounFirst);
            // The plural pair of a singular noun read in a plural case; built
            // only when the singular spellings are not in the dictionary.
            const auto plural = [&] {
                if (number > 1 || !HasCommonChars(CommonChars(adjective.Cases, r.CaseLetters), "ABCDEF"))
                    return std::string();
                const std::string adjectivePlural =
                    GeneratePolishFormSimple(adjective.Lemma + " *5", 1, 2, gender, 0, 0, adjective.Degree, 0);
                const std::string nounPlural = GeneratePolishFormSimple(lemma + " *" + code, 1, 2, gender, 0, 0, 0, 0);
                return PairText(adjectivePlural, nounPlural, nounFirst);
            };
            const TWypSlowoPl& first = WordPl(i);
            if (IsCompoundEntry(phrase)) {
                found = phrase;
            } else if ((first.CapitalInitial || first.SentenceStart) && !IsFirstLangUpper(phrase, SourceLang) &&
                       IsCompoundEntry(CapitaliseWord(phrase, false))) {
                found = CapitaliseWord(phrase, false);
                capitalisedLookUp = true;
            } else if (first.IsCapitalised() && WordPl(i + 1).IsCapitalised() &&
                       IsCaseStyleIn(phrase, 1u << CaseStyleLower) &&
                       IsCompoundEntry(CapitaliseEachWord(phrase, false))) {
                found = CapitaliseEachWord(phrase, false);
                capitalisedLookUp = true;
            } else if (const std::string p = plural(); !p.empty() && IsCompoundEntry(p)) {
                found = p;
            }
            if (!found.empty()) reading = j;
        }
        if (found.empty()) continue;
        const int patternCode = InflectionPatternToNumber(GroupOf(n).Cases);
        const int code = patternCode > 0 ? patternCode : noun.Readings.Get(reading).PosCode;
        const bool bothCapitalised =
            (WordPl(i).CapitalInitial || WordPl(i).SentenceStart) && (WordPl(i + 1).CapitalInitial ||
                                                                       WordPl(i + 1).SentenceStart);
        const bool adjectiveCapital = adjective.CapitalInitial != 0;
        // The words as written: a capitalised word's text may hold its
        // dictionary spelling.
        const auto written = [&](int k) -> const std::string& {
            const TWypSlowoPl& w = WordPl(k);
            return w.WrittenText.empty() ? w.Text : w.WrittenText;
        };
        const std::string text = written(i) + " " + written(i + 1);
        ReLookUpWord(n, found, code, text);
        noun.ResolveAgreement();
        noun.TakeReadingAgreement();
        if (bothCapitalised)
            noun.EachWordCapital = 1;
        else if (capitalisedLookUp || adjectiveCapital)
            noun.CapitalInitial = 1;
        noun.TakeSubUtterances(WordPl(a));
        // The blank between the two words goes with the adjective when
        // nothing but the start of the text or a bracket stands before it:
        // the joined word opens the text as the adjective did.
        if (a < n) {
            const TPrzedPo& around = words_.GetPrzedPo(a);
            const bool blankBefore = (!around.Before.empty() && around.Before.back() == ' ') ||
                                     (a > 0 && words_.GetPrzedPo(a - 1).After.ends_with(' '));
            std::string& between = words_.GetPrzedPo(n).Before;
            if (!blankBefore && around.After.empty() && between.starts_with(' ')) between.erase(0, 1);
        }
        words_.DeleteWord(a);
    }
}
