// Early word rules of the Polish-source analysis: unknown capitalised
// words, "należy" and "je", pronoun-class nouns and number hints, "drogi"
// and "droga" as a form of address, adjective or noun, and the readings of
// the other class inside adjective-noun pairs.
#include <string>

#include "analysis/untFeaturesPl.h"
#include "analysis/untTransWypTypyPl.h"
#include "engine/untTransWypSets.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"

namespace {

// Code 160 is included because SetPronounCodesAndNumbers gives it to pronoun-class nouns, which
// still count as nominal neighbours.
bool IsNominalCode(int code) { return code == 160 || pl::CodeIn(code, 91, 99) || pl::CodeIn(code, 181, 250); }

// An empty string on either side gives false, so a word without case letters agrees with nothing.
// Letter case matters: "2" and "B" do not meet.
bool LettersMeet(std::string_view a, std::string_view b) { return a.find_first_of(b) != std::string_view::npos; }

} // namespace

// Tries a capitalised word without readings again in lower case. What the second look-up finds is
// accepted only if no reading has a code from 1 to 99; the word then gets its capitalised spelling
// back and three marks that tell later steps it was unknown.
void TWypowiedzeniePl::RetryCapitalisedUnknowns() {
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (!w.Translatable || w.Readings.Count() > 0 || w.Text.empty()) continue;
        // The cast keeps letters above 127 from turning negative where char is signed.
        const auto first = static_cast<std::uint8_t>(w.Text[0]);
        if (!IsLangLetter(first, SourceLang) || !IsLangUpper(first, SourceLang)) continue;
        const std::string kept = w.Text;
        w.SetText(PlLowerCase(kept));
        for (int r = 0; r < w.Readings.Count(); ++r)
            if (pl::CodeIn(w.Readings.Get(r).PosCode, 1, 99)) {
                // One such reading rejects the whole look-up: the emptied list leads into the
                // restoring branch below, just as if nothing had been found.
                w.Readings.Clear();
                break;
            }
        if (w.Readings.Count() == 0) {
            w.SetText(kept);
            continue;
        }
        for (int f : {pl::FUnknownWord, pl::FKeptUntranslated, pl::FNoReadings}) w.SetFeature(f);
        w.SetRawText(kept);
    }
}

// Both forms are ambiguous, and the choice goes by lemma: "je" takes the reading filed under "je"
// itself, not one filed under the verb "jeść".
void TWypowiedzeniePl::PreselectNalezyJe() {
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        if (WordIs(i, Lit("należy", LangPolish)))
            WordPl(i).SelectReadingByLemma(Lit("należeć", LangPolish), false);
        else if (WordIs(i, "je"))
            WordPl(i).SelectReadingByLemma("je", false);
    }
}

void TWypowiedzeniePl::SetPronounCodesAndNumbers() {
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        TWypSlowoPl& w = WordPl(i);
        w.TakeReadingAgreement();
        // A noun whose entries hold pronoun sub-records but no noun ones is recoded as a pronoun.
        // The readings change together with the word, so that a reading selected later does not
        // bring the noun code back.
        if (SourceLang == LangPolish && w.WordClass == PosNoun && w.Readings.SubRecordCodeForClass(PosNoun).empty() &&
            !w.Readings.SubRecordCodeForClass(PosPronoun).empty()) {
            for (int r = 0; r < w.Readings.Count(); ++r) {
                w.Readings.Get(r).PosCode = 160;
                w.Readings.Get(r).WordClass = PosPronoun;
            }
            w.SetPosCode(160);
        }
        if (w.Readings.Count() > 0 && w.Readings.Get(0).AgreementFeatures.Has(pl::FPluralOnly)) {
            w.SetFeature(pl::FPluralOnly);
            w.SourceNumber = 2;
        }
        // Case letters decide last and overwrite the 2 set for a plural-only word. Digits stand
        // for singular cases and A to F for plural ones: "24" gives 1, "BD" gives 2, and "2A"
        // gives 0, number open.
        if (!w.Cases.empty()) {
            const bool singular = LettersMeet(w.Cases, "1234567");
            const bool plural = LettersMeet(w.Cases, "ABCDEF");
            w.SourceNumber = singular && plural ? 0 : singular ? 1 : 2;
        }
    }
}

// "drogi" and "droga" are an adjective in an address ("Drogi Janie") and otherwise a noun. A
// possessive on either side, a following form of "pan" or "pani", a following vocative, or a
// capitalised word after a sentence start makes it an address.
void TWypowiedzeniePl::ResolveDearAddress() {
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        const bool drogi = WordIs(i, "drogi");
        if (!drogi && !WordIs(i, "droga")) continue;
        TWypSlowoPl& w = WordPl(i);
        const std::string& nextCases = WordPl(i + 1).Cases;
        const bool vocativeNext = IsWordIndex(i + 1) && (nextCases == "7" || nextCases == "57");
        bool address = w.SentenceStart && IsWordIndex(i + 1) && !WordPl(i + 1).Text.empty() &&
                       IsFirstLangUpper(WordPl(i + 1).Text, SourceLang);
        if (drogi)
            address = address || WordInList(i - 1, Lit("<mój><nasz>", LangPolish)) ||
                      WordInList(i + 1, Lit("<mój><nasz><Panie><panie>", LangPolish)) || vocativeNext;
        else
            address = address || WordInList(i - 1, "<moja><nasza>") ||
                      WordInList(i + 1, "<moja><nasza><Pani><pani>") || vocativeNext;
        if (address) {
            w.SelectReadingByClass(PosAdjective);
            // Starts at 1 because the first reading is taken as the selected one; the others are
            // capped at '2', and lower priorities stay as they are.
            for (int r = 1; r < w.Readings.Count(); ++r)
                if (w.Readings.Get(r).Priority > '2') w.Readings.Get(r).Priority = '2';
            if (w.Readings.Count() > 0) {
                TTransSlownikPodrekordy& subs = w.Readings.Get(0).Entry.SubRecords;
                for (int s = 0; s < subs.Count(); ++s)
                    for (int m = 0; m < subs.Get(s)->Meanings.Count(); ++m) {
                        TTransSlownikZnaczenie& meaning = *subs.Get(s)->Meanings.Get(m);
                        // "dear" keeps whatever flag it had; it wins by the others losing theirs,
                        // not by being marked itself.
                        if (meaning.Text() != "dear") meaning.Preferred = false;
                    }
            }
        } else {
            w.SelectReadingByClass(PosNoun);
        }
        // Either branch may have changed the reading, so the agreement values taken from the
        // earlier one must be refreshed.
        w.TakeReadingAgreement();
    }
}

// The first numeral, adjective or participle reading decides alone, even if it has no letters for
// this gender. A bad index or no such reading gives an empty string, which LettersMeet treats as
// no agreement. A negative gender is passed on as 255.
std::string TWypowiedzeniePl::CasesForGender(int i, int gender) {
    if (!IsWordIndex(i)) return {};
    const TZnaczenia& readings = WordPl(i).Readings;
    const TCodeSet codes = NumeralCodes | AdjectiveCodes | ParticipleCodes;
    for (int r = 0; r < readings.Count(); ++r)
        if (CodeInSet(codes, readings.Get(r).PosCode))
            return readings.Get(r).GenderCase.GetCases(static_cast<std::uint8_t>(gender < 0 ? 255 : gender));
    return {};
}

// Settles words that can be adjective or noun by two tests in turn: agreement with a nominal word
// after them, then the case a preposition before them governs. If neither decides, the reading
// stays as it was.
void TWypowiedzeniePl::ChooseAdjectiveOrNoun() {
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        TWypSlowoPl& w = WordPl(i);
        TZnaczenia& readings = w.Readings;
        // The first reading of each kind, or a later preferred one of it.
        const auto firstOf = [&](auto kind) {
            int found = -1;
            for (int r = 0; r < readings.Count(); ++r) {
                if (!kind(readings.Get(r).PosCode)) continue;
                if (found < 0) found = r;
                if (!readings.Get(found).IsPreferred() && readings.Get(r).IsPreferred()) return r;
            }
            return found;
        };
        const int noun = firstOf([](int c) { return pl::CodeIn(c, 181, 250); });
        // Codes 181 to 250 are left out so that one reading cannot stand for both kinds.
        const int adjective = firstOf([&](int c) { return CodeInSet(AdjectiveCodes, c) && !pl::CodeIn(c, 181, 250); });
        // One of the two must be the leading reading; a word led by another class, such as a verb,
        // is left alone.
        if (noun < 0 || adjective < 0 || (noun != 0 && adjective != 0)) continue;
        const TZnaczenie& nr = readings.Get(noun);
        const TZnaczenie& ar = readings.Get(adjective);
        // With one reading preferred and the other disfavoured, the priorities have already
        // decided, and context must not overturn them.
        if (nr.IsPreferred() != ar.IsPreferred() && (nr.IsDisfavoured() || ar.IsDisfavoured())) continue;
        const TWypSlowoPl& next = WordPl(i + 1);
        if (IsWordIndex(i + 1) && IsNominalCode(next.PosCode) &&
            LettersMeet(CasesForGender(i, next.SourceGender), next.Cases)) {
            w.SelectReading(adjective, false);
            w.TakeReadingAgreement();
            continue;
        }
        if (!ClassIs(i - 1, PosPreposition)) continue;
        // If the preposition governs "5", a noun reading "14" and an adjective reading "5" choose
        // the adjective. When both fit or neither does, the preposition tells nothing and the word
        // is skipped.
        const std::string governed = WordPl(i - 1).FirstMarkedWord();
        const bool nounFits = LettersMeet(nr.CaseLetters, governed);
        const bool adjectiveFits = LettersMeet(ar.CaseLetters, governed);
        if (nounFits == adjectiveFits) continue;
        const int chosen = nounFits ? noun : adjective;
        const int other = nounFits ? adjective : noun;
        TZnaczenie& c = readings.Get(chosen);
        TZnaczenie& d = readings.Get(other);
        // The chosen reading must not rank below the other. With '3' against '5' it is raised to
        // 'd', which sorts above the digits; with '5' against '5' the other drops to '2'. A rival
        // already at '2' or lower needs no change.
        if (d.Priority > '2') {
            if (c.Priority < d.Priority)
                c.Priority = 'd';
            else
                d.Priority = '2';
        }
        // Selection comes after the priority changes, since c and d refer into the list that it
        // may rearrange.
        w.SelectReading(chosen, false);
        w.TakeReadingAgreement();
    }
}

// Inside a group, an adjective beside a nominal word loses its preferred noun readings, and a noun
// beside an adjective or participle loses its preferred adjectival ones. It compares group
// membership, so the groups must be built before it runs.
void TWypowiedzeniePl::DemoteOtherClassReadings() {
    const TCodeSet adjectival = AdjectiveCodes | ParticipleCodes;
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (w.Readings.Count() == 0 || !w.Readings.Get(0).IsPreferred()) continue;
        const auto neighbourIn = [&](auto fits) {
            for (int j : {i + 1, i - 1})
                if (IsWordIndex(j) && SameGroup(i, j) && fits(WordPl(j).PosCode)) return true;
            return false;
        };
        const auto demote = [&](auto kind) {
            for (int r = 0; r < w.Readings.Count(); ++r)
                if (w.Readings.Get(r).IsPreferred() && kind(w.Readings.Get(r).PosCode)) w.Readings.Get(r).Priority = '2';
        };
        // Code 160 counts as a neighbour here but is not itself demoted.
        if (CodeInSet(AdjectiveCodes, w.PosCode) && neighbourIn(IsNominalCode))
            demote([](int c) { return pl::CodeIn(c, 91, 99) || pl::CodeIn(c, 181, 250); });
        else if (pl::CodeIn(w.PosCode, 181, 250) && neighbourIn([&](int c) { return CodeInSet(adjectival, c); }))
            demote([&](int c) { return CodeInSet(adjectival, c); });
    }
}
