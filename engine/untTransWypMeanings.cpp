// Meaning selection and translation candidates: which readings and
// sub-records of a word stay, which senses of a sub-record are used, and
// how those senses become the candidates the user sees.
#include <algorithm>
#include <string>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untGenXJezyki.h"
#include "dictionaries/untGenXNazwy.h"
#include "engine/untTransWypSets.h"
#include "engine/untTransWypTypy.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untQXRLangConsts.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "morphology/untFormyPolskie.h"
#include "settings/untProfileTekstu.h"
#include "settings/untTransUstawienia.h"

namespace {

// The joined text is the key by which BuildTranslations finds empty and repeated candidates. The
// word codes stay in it, so "dom *3" and "dom" count as different, and a list of nothing but empty
// strings gives an empty key.
std::string JoinedWords(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& w : words) text += w + " ";
    return TrimBlanks(text);
}

// An item is a word that may carry its grammar code after a star mark: from "radziecki *5" this
// takes "radziecki" and CodeOf takes "5".
std::string WordOf(const std::string& item) {
    std::string word, code;
    SplitAtStarMark(item, word, code, true);
    return word;
}

std::string CodeOf(const std::string& item) {
    std::string word, code;
    SplitAtStarMark(item, word, code, true);
    return code;
}

} // namespace

// ---------------------------------------------------------------------------
// Senses of one sub-record

bool TCustomWypSlowo::CollectSenses(int readingIndex, int subRecordIndex, bool secondMeaning, bool allSenses) {
    // Senses holds bare pointers into the entry of the reading, so they end with that reading or
    // sub-record. Clearing first also means that a bad index or a missing sub-record leaves an
    // empty set and not the one of the previous call.
    Senses.clear();
    if (readingIndex < 0 || readingIndex >= Readings.Count()) return false;
    const TZnaczenie& reading = Readings.Get(readingIndex);
    const TTransSlownikPodrekord* sub = reading.Entry.SubRecords.Get(subRecordIndex);
    if (sub == nullptr) return false;
    const TTransSlownikZnaczenia& senses = sub->Meanings;

    // Subject code 0 counts for user entries alone: with no subject selected it is added for them,
    // so that pass 2 can match senses qualified with 0. For readings of other dictionaries it is
    // taken out, and feature 219 adds 131.
    TSubjectCodes profile = Settings().Profiles().SelectedCodes();
    if (reading.IsFromUserDictionary()) {
        if (profile.Empty()) profile.Add(0);
    } else {
        profile.Remove(0);
        if (HasFeature(219)) profile.Add(131);
    }

    // Passes run from the strongest reason to the weakest, and the first one that collects
    // anything ends the search. Where no sense is marked Chosen, is a preferred target or meets
    // the profile, and the second of three is marked Preferred, pass 3 yields that second one;
    // with no mark at all, pass 4 takes the first.
    for (int pass = 0; pass <= 4 && Senses.empty(); ++pass) {
        for (int k = 0; k < senses.Count(); ++k) {
            const TTransSlownikZnaczenie& sense = *senses.Get(k);
            bool qualifies = false;
            switch (pass) {
            case 0: qualifies = sense.Chosen; break;
            case 1:
                qualifies = !PreferredTargets.empty() &&
                            IsWordInList(sense.Text(), PreferredTargets, TCase::Exact, false);
                break;
            case 2: qualifies = !profile.Empty() && CodeSetsMeet(profile, sense.Qualifiers); break;
            case 3: qualifies = sense.Preferred; break;
            default: qualifies = true; break;
            }
            // This overrides the result of whichever pass is running, so a German sub-record with
            // nothing but empty senses collects none here. With allSenses they are still added
            // below.
            if (SourceLang == LangGerman && sense.Text().empty()) qualifies = false;
            if (!qualifies) continue;
            // A perfective or imperfective word takes the aspect variant that
            // the entry parser put right after the sense.
            const TTransSlownikZnaczenie* next = senses.Get(k + 1);
            // Whether the pair is taken is judged on the base sense; the features then decide
            // which of the two is pushed. Feature 20 asks for AngleVariant and feature 21 for
            // AngleVariantB1. The extra step of k passes over the variant even when the base sense
            // was pushed, so it is not collected as a second sense.
            if ((HasFeature(20) || HasFeature(21)) && next && (next->AngleVariant || next->AngleVariantB1)) {
                const bool takeNext =
                    (HasFeature(20) && next->AngleVariant) || (HasFeature(21) && next->AngleVariantB1);
                Senses.push_back(takeNext ? next : &sense);
                ++k;
            } else {
                Senses.push_back(&sense);
            }
            // With secondMeaning, passes 0 to 3 go on and collect all senses that qualify, not
            // just two. Pass 4 accepts anything, so it stops after one in either case.
            if (pass == 4 || !secondMeaning) break;
        }
    }
    // The rest are appended behind the senses that qualified, in the order of the entry, so the
    // best one stays in front. Senses are compared by address: two with the same text are both
    // kept here, and BuildTranslations merges them later.
    if (allSenses)
        for (int k = 0; k < senses.Count(); ++k)
            if (std::find(Senses.begin(), Senses.end(), senses.Get(k)) == Senses.end()) Senses.push_back(senses.Get(k));
    return !Senses.empty();
}

// ---------------------------------------------------------------------------
// Readings and sub-records that fit the word

void TCustomWypSlowo::SelectMeanings() {
    // Readings and sub-records may go: senses collected before would point
    // into them.
    Senses.clear();
    // Without readings, BuildTranslations can make no candidate from senses for this word.
    if (HasFeature(84)) {
        Readings.Clear();
        return;
    }
    const int mode = CurrentTranslationMode();
    const bool probable = InModeSet(ProbableVariantModes, mode);
    const TMeaningSelectionRules rules = MeaningSelectionRules();

    // A spare copy of reading 0 as it came, with its first sub-record, in
    // case nothing fits. Only that sub-record is copied (most entries hold
    // several), and only when the reading or that sub-record is about to go:
    // most words keep their first reading, and the spare is seldom needed.
    // Of the reading's own values only the chosen sub-record changes here.
    TZnaczenie spare;
    const TZnaczenie* first = Readings.Count() > 0 ? &Readings.Get(0) : nullptr;
    const int firstChosen = first ? first->ChosenSubRecord : -1;
    // Has to be called before a reading, or the sub-record 0 of a reading, is deleted. It reacts
    // to the reading that was at index 0 on entry, recognised by address, and clears first
    // afterwards, so the spare is taken once and later calls do nothing.
    const auto keepSpareBefore = [&](const TZnaczenie& going) {
        if (&going != first) return;
        spare.Assign(going, 1);
        spare.ChosenSubRecord = firstChosen;
        first = nullptr;
    };
    // SelectionClass, when set, overrides the word's own class. The class becomes one bit of a
    // 32-bit mask, class 3 giving 8; a class of 32 or more has no bit there, and shifting by it
    // would be undefined, so it gives an empty mask.
    const TWordClassId selection = SelectionClass != PosUnknown ? SelectionClass : WordClass;
    SelectionClassSet = selection < 32 ? 1u << selection : 0;
    const std::uint32_t classMask = ClassMaskWithDerivations();

    // Duplicates: the same entry reached twice keeps its better priority.
    bool profileUser = false;
    // With s fixed, j looks for weaker twins of reading s. Twins of equal priority both stay. A
    // user entry found directly has priority 'd' (100), so the same entry reached through a
    // reference of weight 50 goes, if code and paradigm agree too.
    for (int s = 0; s < Readings.Count(); ++s) {
        // The flag is used twice below: it blocks the fallback to the first sub-record, and it
        // makes the filter of the automatic modes keep a single user reading.
        if (Readings.Get(s).IsFromUserDictionary() && ReadingFitsProfile(s)) profileUser = true;
        int j = 0;
        while (j < Readings.Count()) {
            const TZnaczenie& a = Readings.Get(s);
            const TZnaczenie& b = Readings.Get(j);
            if (j != s && b.DictionaryType == a.DictionaryType && b.EntryIndex == a.EntryIndex &&
                b.PosCode == a.PosCode && b.Paradigm == a.Paradigm && b.Priority < a.Priority) {
                keepSpareBefore(b);
                Readings.Delete(j);
                // Deleting before s moves reading s down by one: with s = 2 and j = 0 it now
                // stands at 1. Index j stays, as the next reading has slid into its place.
                if (j < s) --s;
            } else {
                ++j;
            }
        }
    }

    // Sub-records of the word's class.
    if (probable) {
        // Both loops run backwards, so sub-record 0 of reading 0 is examined last. By then fitting
        // tells whether anything matched in the whole word; if nothing did, this one sub-record is
        // left standing and the word does not lose all its meanings.
        bool fitting = false;
        for (int r = Readings.Count() - 1; r >= 0; --r) {
            TZnaczenie& reading = Readings.Get(r);
            TTransSlownikPodrekordy& subs = reading.Entry.SubRecords;
            for (int s = subs.Count() - 1; s >= 0; --s) {
                if (ClassInMask(SelectionClassSet, GrammarCodeToPos(subs.Get(s)->Code, SourceLang, false))) {
                    fitting = true;
                } else if (!(r == 0 && s == 0 && !fitting)) {
                    // The spare holds sub-record 0 alone, so deleting the others does not affect
                    // it, but it must be taken before this one goes.
                    if (s == 0) keepSpareBefore(reading);
                    subs.Delete(s);
                }
            }
        }
    } else {
        for (int r = 0; r < Readings.Count(); ++r) {
            TZnaczenie& reading = Readings.Get(r);
            // These are the classes the reading's own grammar number may stand for, as a bit mask.
            // A number outside 0 to 255 does not fit the argument and counts as no class.
            const std::uint32_t own =
                reading.PosCode >= 0 && reading.PosCode <= 255
                    ? GrammarNumberFeatures(static_cast<std::uint8_t>(reading.PosCode), SourceLang)
                    : 0;
            TTransSlownikPodrekordy& subs = reading.Entry.SubRecords;
            // Under this rule a first reading from the user dictionary keeps its single sub-record
            // whatever class that has.
            if (rules.KeepSingleUserSubRecord && r == 0 && reading.IsFromUserDictionary() && subs.Count() == 1)
                continue;
            for (int s = subs.Count() - 1; s >= 0; --s) {
                const TWordClassId pos = GrammarCodeToPos(subs.Get(s)->Code, SourceLang, false);
                // Under OwnCodeClassesOnly neither the word's class nor its derivations save a
                // sub-record; it then has to fit the reading's own grammar number or one of the
                // exceptions in the test below.
                const bool ofWord = !rules.OwnCodeClassesOnly && (ClassInMask(classMask, pos) || pos == WordClass);
                // An indeclinable word read as a set phrase ("halo", "brawo")
                // is said as an interjection.
                const bool said = pos == PosInterjection && selection == PosPhrase;
                // Phrases and class 27 stay whatever the class of the word.
                if (!(ofWord || said || ClassInMask(own, pos) || pos == PosPhrase || pos == 27)) {
                    if (s == 0) keepSpareBefore(reading);
                    subs.Delete(s);
                }
            }
        }
    }
    for (int r = Readings.Count() - 1; r >= 0; --r)
        if (const TZnaczenie& reading = Readings.Get(r); reading.Entry.SubRecords.Count() == 0) {
            // If sub-record 0 was deleted above, the spare exists already and this call does
            // nothing. A first reading that came without sub-records gives an empty spare, which
            // the last step of the method refuses to restore.
            keepSpareBefore(reading);
            Readings.Delete(r);
        }

    // Chosen sub-records.
    const auto anyChosen = [&] {
        for (int r = 0; r < Readings.Count(); ++r)
            if (Readings.Get(r).ChosenSubRecord >= 0) return true;
        return false;
    };
    // A choice made before this method ran is respected; a negative index means that none has been
    // made yet.
    for (int r = 0; r < Readings.Count(); ++r)
        if (Readings.Get(r).ChosenSubRecord < 0) Readings.Get(r).ChosenSubRecord = ChooseSubRecord(r, 0, false, 0);
    // A verb gets two more rounds, the second with anyOfClass set. The inner loop stops at the
    // first reading that obtains a sub-record, so the later readings stay without one.
    if (!anyChosen() && (WordClass == PosVerb || SelectionClass == PosVerb)) {
        for (bool anyOfClass : {false, true}) {
            for (int r = 0; r < Readings.Count() && !anyChosen(); ++r)
                Readings.Get(r).ChosenSubRecord = ChooseSubRecord(r, 1, anyOfClass, 0);
            if (anyChosen()) break;
        }
    }
    // Last resort: the first sub-record of the first reading. With a user reading that fits the
    // profile this is skipped, and BuildTranslations turns a choice still missing into sub-record
    // 0.
    if (!anyChosen() && !profileUser && Readings.Count() > 0) Readings.Get(0).ChosenSubRecord = 0;

    // Reading filter of the automatic modes.
    if (!InModeSet(InteractiveModes, mode) || (probable && rules.FilterByFeature208 && HasFeature(208))) {
        // Just the first user reading survives. If the class filter above has removed the user
        // readings, this loop empties the list and the spare is restored at the end.
        if (profileUser) {
            bool keptUser = false;
            for (int r = 0; r < Readings.Count();) {
                if (Readings.Get(r).IsFromUserDictionary() && !keptUser) {
                    keptUser = true;
                    ++r;
                } else {
                    keepSpareBefore(Readings.Get(r));
                    Readings.Delete(r);
                }
            }
        } else {
            // Preferred readings all stay. Of the others, one with a chosen sub-record stays if
            // nothing was accepted before it. With A and B not preferred and C preferred, all
            // three with a choice, A is accepted, B goes and C stays.
            bool accepted = false;
            for (int r = 0; r < Readings.Count();) {
                const TZnaczenie& reading = Readings.Get(r);
                if (reading.IsPreferred()) {
                    if (!reading.IsFromUserDictionary() && reading.ChosenSubRecord >= 0) {
                        // The reading moves ahead of the neighbours before it that come from other
                        // than the user dictionary and have no chosen sub-record. It does not pass
                        // a user reading or one with a choice, so their order holds.
                        int to = r;
                        while (to > 0 && !Readings.Get(to - 1).IsFromUserDictionary() &&
                               Readings.Get(to - 1).ChosenSubRecord < 0)
                            --to;
                        Readings.Move(r, to);
                        accepted = true;
                    }
                    ++r;
                } else if (reading.ChosenSubRecord < 0 || accepted) {
                    keepSpareBefore(reading);
                    Readings.Delete(r);
                } else {
                    accepted = true;
                    ++r;
                }
            }
        }
    }

    if (probable && rules.DropSameLemma && Readings.Count() > 0) {
        // Lemmas are compared with that of reading 0 alone: two later readings that share some
        // other lemma both stay.
        const std::string firstLemma = Readings.Get(0).Lemma;
        for (int r = Readings.Count() - 1; r >= 1; --r)
            if (const TZnaczenie& reading = Readings.Get(r); reading.Lemma == firstLemma) {
                keepSpareBefore(reading);
                Readings.Delete(r);
            }
    }

    if (Readings.Count() == 0 && spare.Entry.SubRecords.Count() > 0) Readings.Get(Readings.Add()).Assign(spare);
}

// ---------------------------------------------------------------------------
// Candidates

void TCustomWypSlowo::CopyReadingAgreement(const TZnaczenie& reading, TTlumaczenie& candidate) const {
    // These values belong to the reading, so all ordinary candidates made from it start with the
    // same ones. The extra German candidates do not pass through here.
    candidate.Person = reading.TargetPerson;
    candidate.Tense = reading.TargetTense;
    candidate.Number = reading.TargetNumber;
    candidate.Case = reading.TargetCase;
    candidate.Gender = reading.TargetGender;
}

// The features are replaced, not merged, so this has to run before any step that adds features to
// the candidate.
void TCustomWypSlowo::CopySenseFeatures(const TTransSlownikZnaczenie& sense, TTlumaczenie& candidate) const {
    candidate.Features = sense.Attributes;
}

namespace {

// Words are appended in the order of the sense, without the empty ones. The parts "chata" and "*3"
// become the single item "chata *3". A marker stays a word of its own when it comes first, is a
// lone star, or follows a word that already carries a code.
void SetTargetWords(TTlumaczenie& candidate, const TTransSlownikZnaczenie& sense) {
    for (int k = 0; k < sense.WordCount(); ++k) {
        const std::string word = sense.Word(k);
        if (word.empty()) continue;
        // A user entry's meaning is read without code markers: its grammar
        // code ("chata *3") stands as a word of its own and belongs to the
        // word before it, which is then generated like any other.
        if (word.size() > 1 && word[0] == '*' && sense.WordCode(k).empty() && !candidate.TargetWords.empty() &&
            candidate.TargetWords.back().find(" *") == std::string::npos) {
            candidate.TargetWords.back() += " " + word;
            continue;
        }
        candidate.TargetWords.push_back(sense.WordWithCode(k));
    }
}

bool IsGermanExtraCode(int code) { return code == 109 || code == 113 || code == 115 || code == 125 || code == 135; }

} // namespace

// Rebuilds the candidates from scratch. The sources exclude each other in this order: output
// switched off, fixed text, untranslatable text, the German forms of address, and last the senses
// of the readings. The list is then pruned, the words that remain are adjusted for the target
// language, and the first candidate is chosen.
void TCustomWypSlowo::BuildTranslations() {
    const int mode = CurrentTranslationMode();
    const bool grammarVariants = InModeSet(GrammarVariantModes, mode);
    // Candidates copy the words together with their codes, so codes must be dropped from the
    // senses before any candidate is made.
    AdjustSenseCodes();
    Candidates.Clear();
    const bool allSenses = InModeSet(InteractiveModes, mode);
    // A second meaning is asked for when the word has at most one reading; with several, the other
    // readings supply the alternatives.
    const bool secondMeaning = Readings.Count() <= 1 && Settings().DrugieZnaczenie;
    // The old value comes back for a fixed text, which does not tell whether the word was found.
    // On the other ways the mark starts at 0 and is set again if no candidate is left.
    const std::uint8_t oldUnknown = Unknown;
    Unknown = 0;
    ChosenIndex = -1;
    FixedDone = 0;
    // The order matters: a word with PosCode 0 is switched off first, and features 42 and 43 of a
    // German word can then switch it on again.
    if (PosCode == 0) OutputOn = 0;
    if (SourceLang == LangGerman && grammarVariants && (HasFeature(42) || HasFeature(43))) OutputOn = 1;
    if (!OutputOn) {
        // This single empty candidate would be removed by the pruning below, so the method returns
        // here, with ChosenIndex still -1.
        Candidates.Add();
        return;
    }

    TTlumaczenie address;
    if (!FixedText.empty()) {
        TTlumaczenie& c = Candidates.Get(Candidates.Add());
        // A fixed text with a grammar code goes in as a target word, so that AdjustTargetWords
        // treats it like one from a dictionary. Without a code it is stored as fixed text, which
        // that step does not touch.
        if (FixedText.find(" *") == std::string::npos)
            c.FixedText = FixedText;
        else
            c.TargetWords.push_back(FixedText);
        Unknown = oldUnknown;
    } else if (!Translatable) {
        Candidates.Get(Candidates.Add()).FixedText = Text;
    } else if (GermanAddressCandidate(address)) {
        TTlumaczenie& c = Candidates.Get(Candidates.Add());
        c.TargetWords = address.TargetWords;
        c.FixedText = address.FixedText;
    } else {
        const auto addSense = [&](int r, const TTransSlownikZnaczenie& sense) {
            TTlumaczenie& c = Candidates.Get(Candidates.Add());
            CopyReadingAgreement(Readings.Get(r), c);
            CopySenseFeatures(sense, c);
            SetTargetWords(c, sense);
            c.Gloss = sense.DisplayText();
            c.SenseFlag = sense.AngleVariant ? 1 : 0;
            // The index of the reading is what later ties a candidate to a word class when Polish
            // candidates are filtered.
            c.ReadingIndex = r;
        };
        const auto addExtra = [&](int r, int readingIndex, const TTransSlownikZnaczenie& sense) {
            if (SourceLang != LangGerman || !grammarVariants || ExtraCount <= 0 ||
                !IsGermanExtraCode(Readings.Get(r).PosCode))
                return;
            TTlumaczenie& c = Candidates.Get(Candidates.Add());
            SetTargetWords(c, sense);
            c.Gloss = sense.DisplayText();
            c.ReadingIndex = readingIndex;
            c.ExtraCandidate = 1;
        };
        for (int r = 0; r < Readings.Count(); ++r) {
            TZnaczenie& reading = Readings.Get(r);
            // The default is stored in the reading, not just used, because the loop for the
            // interactive modes skips the chosen sub-record by this field and would otherwise add
            // its senses twice.
            if (reading.ChosenSubRecord < 0) reading.ChosenSubRecord = 0;
            CollectSenses(r, reading.ChosenSubRecord, secondMeaning, allSenses);
            for (const TTransSlownikZnaczenie* sense : std::vector<const TTransSlownikZnaczenie*>(Senses)) {
                addSense(r, *sense);
                addExtra(r, r, *sense);
            }
            if (reading.SecondSubRecord >= 0) {
                CollectSenses(r, reading.SecondSubRecord, secondMeaning, allSenses);
                for (const TTransSlownikZnaczenie* sense : std::vector<const TTransSlownikZnaczenie*>(Senses))
                    addSense(r, *sense);
            }
        }
        // The other sub-records follow after the chosen ones of all readings. Two readings with
        // sub-records 0 and 1, both with 0 chosen and no second one, give r0/s0, r1/s0, r0/s1,
        // r1/s1.
        if (allSenses) {
            for (int r = 0; r < Readings.Count(); ++r) {
                const TZnaczenie& reading = Readings.Get(r);
                for (int s = 0; s < reading.Entry.SubRecords.Count(); ++s) {
                    if (s == reading.ChosenSubRecord || s == reading.SecondSubRecord) continue;
                    const TTransSlownikZnaczenia& senses = reading.Entry.SubRecords.Get(s)->Meanings;
                    for (int k = 0; k < senses.Count(); ++k) {
                        addSense(r, *senses.Get(k));
                        addExtra(r, 0, *senses.Get(k));
                    }
                }
            }
        }
    }

    // Empty candidates go, and in the simplified modes a most frequent word
    // keeps its first.
    for (int k = Candidates.Count() - 1; k >= 0; --k) {
        const TTlumaczenie& c = Candidates.Get(k);
        // A candidate that has nothing but a gloss is kept.
        if (JoinedWords(c.TargetWords).empty() && c.FixedText.empty() && c.Gloss.empty()) Candidates.Delete(k);
    }
    if (InModeSet(SimplifiedModes, mode)) {
        // The list is searched for an exact match, so a Russian lemma is first stripped of its
        // diacritics.
        const std::string lemma =
            SourceLang == LangRussian ? FoldDiacritics(Lemma, LangRussian, false, false, false) : Lemma;
        if (IsWordInList(lemma, QXRLangConsts(SourceLang).Lists[LangListFrequent], TCase::Exact, false))
            while (Candidates.Count() > 1) Candidates.Delete(Candidates.Count() - 1);
    }
    for (int j = 0; j < Candidates.Count(); ++j) {
        // The earlier of two equal candidates stays, which keeps the better ranked one. Walking k
        // downwards leaves the indexes still to be visited unchanged by a deletion. Empty texts do
        // not count as equal, and an extra candidate is compared with other extra ones only.
        for (int k = Candidates.Count() - 1; k > j; --k) {
            const TTlumaczenie& a = Candidates.Get(j);
            const TTlumaczenie& b = Candidates.Get(k);
            if (a.ExtraCandidate != b.ExtraCandidate) continue;
            const std::string words = JoinedWords(b.TargetWords);
            if ((!b.FixedText.empty() && b.FixedText == a.FixedText) ||
                (!words.empty() && words == JoinedWords(a.TargetWords)))
                Candidates.Delete(k);
        }
    }

    // Outside the interactive modes the analysis has settled the Polish
    // word's class: the senses of a reading of another class ("czasami" as
    // the instrumental of "czas") are no alternative worth offering.
    if (SourceLang == LangPolish && !allSenses && Candidates.Count() > 1) {
        const auto classOf = [&](int k) {
            const int r = Candidates.Get(k).ReadingIndex;
            return r >= 0 && r < Readings.Count() ? static_cast<int>(Readings.Get(r).WordClass) : -1;
        };
        // The word's own class wins if some candidate has it; otherwise the class of the first
        // candidate does. With candidate classes 1, 3, 1 a word of class 3 keeps the middle one,
        // and a word of class 5 keeps the two of class 1. If the first has no reading (-1),
        // nothing is removed.
        int keep = -1;
        for (int k = 0; k < Candidates.Count() && keep < 0; ++k)
            if (classOf(k) == WordClass) keep = WordClass;
        if (keep < 0) keep = classOf(0);
        if (keep >= 0)
            for (int k = Candidates.Count() - 1; k >= 0; --k)
                if (classOf(k) != keep) Candidates.Delete(k);
    }

    if (Candidates.Count() == 0) {
        Unknown = 1;
    } else {
        for (int k = 0; k < Candidates.Count(); ++k) {
            TTlumaczenie& c = Candidates.Get(k);
            AdjustTargetWords(c.TargetWords);
            if (!c.TargetWords.empty()) {
                // The test looks at the last target word without its code, and at its first token
                // if it holds several. It comes after AdjustTargetWords because that step may
                // change which word is last.
                std::string token = WordOf(c.TargetWords.back());
                token = token.substr(0, token.find(' '));
                if (IsWordInList(token, PrepositionList(TargetLang), TCase::Exact, false)) c.Flags |= 1;
            }
        }
        FixedDone = 1;
        ChooseTranslation(0);
    }
    // The empty candidate goes in front after the pruning, which would have deleted it, and also
    // when the word has just been marked unknown.
    if (TargetLang == LangGerman && grammarVariants && (HasFeature(42) || HasFeature(43))) Candidates.Insert(0);
}

// Clears grammar codes of target words in the readings' own entries, so the change outlasts this
// call. Codes are just removed, hence a second run over the same readings changes nothing more.
void TCustomWypSlowo::AdjustSenseCodes() {
    const bool germanTarget = TargetLang == LangGerman;
    const bool germanToPolish = SourceLang == LangGerman && TargetLang == LangPolish;
    if (!germanTarget && !germanToPolish) return;
    for (int r = 0; r < Readings.Count(); ++r) {
        TTransSlownikPodrekordy& subs = Readings.Get(r).Entry.SubRecords;
        for (int s = 0; s < subs.Count(); ++s) {
            TTransSlownikPodrekord& sub = *subs.Get(s);
            for (int k = 0; k < sub.Meanings.Count(); ++k) {
                TTransSlownikZnaczenie& sense = *sub.Meanings.Get(k);
                const std::string first = sense.Word(0);
                for (int w = 0; w < sense.WordCount(); ++w) {
                    const std::string code = sense.WordCodeBare(w);
                    const std::string word = sense.Word(w);
                    bool drop = false;
                    if (germanTarget) {
                        const TWordClassId pos = GrammarCodeToPos(sub.Code, SourceLang, true);
                        if (pos == PosNoun || pos == PosAdjective || pos == PosNumeral) {
                            // Code 8 stays on an ending that fits the sense as it stands: "kleine"
                            // and "kleiner" keep it, "kleinen" keeps it after "die" and loses it
                            // alone or after "der". After "den", "dem" or "des" at the start, it
                            // goes from whatever word follows.
                            drop = code == "8" &&
                                   (!EndsWithAnyOf(word, "er,e,es,en", TCase::Exact) ||
                                    (w > 0 && (first == "den" || first == "dem" || first == "des")) ||
                                    (EndsWithText(word, "en", TCase::Exact) && first != "die"));
                        } else {
                            // For the other classes code 8 goes, and so does any code that begins
                            // with 7, such as "76".
                            drop = code == "8" || (!code.empty() && code[0] == '7');
                        }
                    } else {
                        const TWordClassId pos = GrammarCodeToPos(sub.Code, SourceLang, false);
                        // From German into Polish, the particle loses its code in verb
                        // sub-records, and in adverb sub-records all words lose theirs.
                        drop = (pos == PosVerb && word == Lit("się", LangPolish)) || pos == PosAdverb;
                    }
                    if (drop) sense.SetWordCode(w, "");
                }
            }
        }
    }
}

// Matches the capitalised forms exactly, so "sie" is not taken. On success it fills either the
// fixed text or the target words; on failure the candidate stays untouched and the caller goes on
// to the senses.
bool TCustomWypSlowo::GermanAddressCandidate(TTlumaczenie& candidate) {
    if (SourceLang != LangGerman || TargetLang != LangPolish) return false;
    // The setting is the index into the lists below, so each must hold five forms in the same
    // order. A value of 7 is cut to 4 and gives "Państwo".
    const int choice = std::clamp<int>(Settings().DeuZaimekSie, 0, 4);
    const auto pick = [&](std::initializer_list<const char*> words) {
        return Lit(*(words.begin() + choice), LangPolish);
    };
    if (Text == "Sie" || Text == "Sie7" || Text == "Sie8") {
        const std::string word = pick({"Pan", "Pani", "Panowie", "Panie", "Państwo"});
        // This form is declined here for the case of the word's group, so it can be stored as
        // finished text.
        candidate.FixedText = PolishAddressForm(word, GetGroup().TargetCase);
        return true;
    }
    if (Text == "Ihr" || Text == "Ihr9" || Text == "Ihr11" || Lemma == "Ihr99") {
        candidate.TargetWords = {pick({"Pański *7", "Pani", "Panów", "Pań", "Państwa"})};
        return true;
    }
    if (Text == "Ihnen") {
        candidate.TargetWords = {pick({"Panu", "Pani", "Panom", "Paniom", "Państwu"})};
        return true;
    }
    return false;
}

void TCustomWypSlowo::AdjustTargetWords(std::vector<std::string>& words) {
    const bool polish = TargetLang == LangPolish;
    if (polish && HasFeature(203)) {
        // A word without a collective form is left as it is, with its old code.
        for (int k = static_cast<int>(words.size()) - 1; k >= 0; --k) {
            const std::string collective = PlCollectiveNumeral(WordOf(words[k]));
            if (!collective.empty()) words[k] = collective + " *53";
        }
    }
    if (polish && HasFeature(202)) {
        // Goes from the last word back and stops at the first that is no number or has no pair.
        // Given pairs for both, "dwadzieścia pięć" changes 5, then 20, and then stops as 20 is at
        // least 10. In "sto pięć" the 5 changes, but 100 before a changed word stays.
        double previous = -1;
        for (int k = static_cast<int>(words.size()) - 1; k >= 0; --k) {
            const std::string word = WordOf(words[k]);
            const double value = TextToNumber(word, TargetLang);
            const std::string paired = NumeralPairLookup(word);
            if (value <= 0 || paired.empty() || previous >= 10 || (previous > 0 && value >= 100)) break;
            words[k] = paired + " *5";
            previous = value;
        }
    }
    if ((polish || TargetLang == LangRussian) && HasDerivation(32) && !words.empty()) {
        // The sense may be reflexive already, so all words are looked through before anything is
        // added; a second particle would be wrong. The first word with a verb's code is remembered
        // as the place for it.
        bool reflexive = false;
        int verb = -1;
        for (int k = 0; k < static_cast<int>(words.size()); ++k) {
            const std::string word = WordOf(words[k]);
            reflexive = reflexive || (polish ? word == Lit("się", LangPolish)
                                             : EndsWithText(word, "s\xE2", TCase::Exact) ||
                                                   EndsWithText(word, "s'", TCase::Exact));
            if (verb < 0 && GrammarCodeToPos(CodeOf(words[k]), TargetLang, true) == PosVerb) verb = k;
        }
        if (!reflexive) {
            // In Polish the particle is a word after the verb, or the last word if there is no
            // verb. In Russian it is joined to the verb before the star mark, so that the code
            // stays at the end of the item.
            if (polish)
                words.insert(verb < 0 ? words.end() : words.begin() + verb + 1, Lit("się", LangPolish));
            else if (verb < 0)
                words.push_back("seb\xE2");
            else
                words[static_cast<size_t>(verb)] = WordOf(words[verb]) + "s\xE2" +
                                                   (CodeOf(words[verb]).empty() ? "" : " *" + CodeOf(words[verb]));
        }
    }
    if (SourceLang == LangRussian && polish && !Settings().RuSovetskijRadziecki) {
        for (std::string& item : words) {
            const std::string word = WordOf(item);
            // The case style carries over, so "Radziecki *5" becomes "Sowiecki *5". For "ZSRR" the
            // text after the four letters is kept, which preserves a code if there is one.
            if (PlLowerCase(word) == "radziecki" && CodeOf(item) == "5")
                item = ApplyCaseStyle("sowiecki", DetectCaseStyle(word), false) + " *5";
            else if (word == "ZSRR")
                item = "ZSRS" + item.substr(4);
        }
    }
    // At least two words are required, so removing the verb cannot leave the candidate without
    // words.
    if (TargetLang == LangRussian && (HasFeature(213) || HasFeature(214)) && words.size() >= 2 &&
        words[0] == "byt' *5") {
        if (HasFeature(213))
            words.erase(words.begin());
        else
            words[0] = "est'";
    }
    if (polish && HasFeature(187) && words.size() == 1 &&
        (EndsWithText(words[0], "ski *5", TCase::Exact) || EndsWithText(words[0], "cki *5", TCase::Exact))) {
        // Cuts the final "i" with the three characters of the code: "polski *5" becomes "polsk",
        // then "polsku", and with the preposition the words are "po", "polsku".
        words[0] = words[0].substr(0, words[0].size() - 4) + "u";
        words.insert(words.begin(), "po");
    }
    // These words are added last, so that the tests above on the number and order of words see
    // just those of the sense.
    if (SourceLang == LangGerman && HasFeature(153)) {
        if (polish)
            for (const char* w : {"(", "kobiety *41", "i *76", "mężczyźni *40", ")"}) words.push_back(Lit(w, LangPolish));
        else if (TargetLang == LangEnglish)
            for (const char* w : {"(", "men *0", "and *52", "women *0", ")"}) words.push_back(w);
    }
}
