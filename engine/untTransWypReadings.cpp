// Which reading a word takes, which sub-record of a reading serves it, how
// readings are ranked, and the choice of a translation candidate with what
// it tells the word's group.
#include <string>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untGenXJezyki.h"
#include "engine/untTransWypSets.h"
#include "engine/untTransWypTypy.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "settings/untProfileTekstu.h"
#include "settings/untTransUstawienia.h"

namespace {

// A code outside 0..255 gives an empty mask, so class tests on it find no bit set. Without the
// range check the cast to eight bits would turn 256 into 0 and -1 into 255, and the word would get
// the classes of an unrelated code.
std::uint32_t ClassesOfCode(int code, TLanguageId lang) {
    return code >= 0 && code <= 255 ? GrammarNumberFeatures(static_cast<std::uint8_t>(code), lang) : 0;
}

// The sub-record labels of aspect pairs and reflexive verbs; the last two
// are Polish bytes, so the list is made from letters.
const std::string& AspectLabels() {
    static const std::string list = Lit("<*C><*T>", LangPolish);
    return list;
}
const std::string& ReflexiveLabels() {
    static const std::string list = Lit("<*r><*ř>", LangPolish);
    return list;
}
const std::string& SpecialLabels() {
    static const std::string list = Lit("<*C><*T><*r><*ř><*‰>", LangPolish);
    return list;
}

// A sub-record without a marker belongs to none of the lists; the empty check settles that before
// the list search.
bool LabelIn(const TTransSlownikPodrekord& sub, const std::string& list) {
    return !sub.MarkerCode.empty() && IsWordInList(sub.MarkerCode, list, TCase::Exact, false);
}

// A sub-record's exclusion flag: it belongs to the reflexive use of a verb.
bool Excluded(const TTransSlownikPodrekord& sub) { return sub.Reflexive; }

} // namespace

// Does nothing once a reading has been selected, so an earlier choice stands. The flag is the
// reverse of keepCode: withCodes true lets reading 0 overwrite the word's grammar codes.
void TCustomWypSlowo::UseFirstReading(bool withCodes) {
    if (ReadingSelected) return;
    SelectReading(0, !withCodes);
}

// The selected reading is moved to the front, so afterwards reading 0 is the one in use and an
// index a caller took earlier may name a different reading. With keepCode the word takes just the
// lemma and keeps its own code, paradigm and class.
bool TCustomWypSlowo::SelectReading(int i, bool keepCode) {
    // Index 0 on a word without readings also ends here: the word is marked unknown under its own
    // text, and ReadingSelected is not set by this branch.
    if (i < 0 || i >= Readings.Count()) {
        SetUnknown(Text);
        return false;
    }
    if (i != 0) Readings.Move(i, 0);
    const TZnaczenie& r = Readings.Get(0);
    Unknown = 0;
    Lemma = r.Lemma;
    if (!keepCode) {
        PosCode = r.PosCode;
        Paradigm = r.Paradigm;
        WordClass = r.WordClass;
    }
    ReadingSelected = 1;
    return true;
}

bool TCustomWypSlowo::SelectReadingByClass(TWordClassId wordClass) {
    // The two placeholder classes name no single class to look for, and a class of 32 or more has
    // no bit in the 32-bit mask.
    if (wordClass == PosUnknown || wordClass == PosSeveral || wordClass >= 32) return false;
    for (int i = 0; i < Readings.Count(); ++i) {
        const TZnaczenie& r = Readings.Get(i);
        if (!ClassInMask(ClassesOfCode(r.PosCode, SourceLang), wordClass)) continue;
        Lemma = r.Lemma;
        const auto code = static_cast<std::uint8_t>(r.PosCode);
        // A code that stands for several classes is narrowed to the wanted one. The narrowed code
        // goes to the word, while the reading keeps its wider code.
        if (GrammarNumberToPos(code, SourceLang) == PosSeveral)
            SetPosCode(ConvertGrammarNumber(code, wordClass, 1));
        else
            SetPosCode(r.PosCode);
        SetParadigm(r.Paradigm);
        // The move comes after the last use of r, because r refers into the list and may denote
        // another reading once the order changes.
        if (i != 0) Readings.Move(i, 0);
        ReadingSelected = 1;
        return true;
    }
    return false;
}

// Takes the first reading whose lemma matches exactly. Without a match the word stays as it was,
// whereas SelectReading with a bad index would mark it unknown.
bool TCustomWypSlowo::SelectReadingByLemma(std::string_view lemma, bool keepCode) {
    for (int i = 0; i < Readings.Count(); ++i)
        if (Readings.Get(i).Lemma == lemma) return SelectReading(i, keepCode);
    return false;
}

bool TCustomWypSlowo::SelectReadingByPosSet(const TCodeSet& codes, bool keepCode) {
    const int i = Readings.FindPosCodeFrom(codes, 0);
    // The test for a negative index must come first: passing -1 on would make SelectReading mark
    // the word unknown instead of just reporting no match.
    return i >= 0 && SelectReading(i, keepCode);
}

// Gives a reading its code and class from the first reading before it that has a positive code
// and, when one of the target's sub-records carries a code, the same class as that code. A target
// without any sub-record code accepts the first earlier positive code of whatever class.
void TCustomWypSlowo::CopyPosFromEarlierReading(int index) {
    if (index < 0 || index >= Readings.Count()) return;
    TZnaczenie& target = Readings.Get(index);
    std::string code;
    for (int s = 0; s < target.Entry.SubRecords.Count() && code.empty(); ++s) code = target.Entry.SubRecords.Get(s)->Code;
    const bool hasCode = !code.empty();
    const TWordClassId codeClass = GrammarCodeToPos(code, SourceLang, false);
    for (int j = 0; j < index; ++j) {
        const TZnaczenie& earlier = Readings.Get(j);
        if (earlier.PosCode <= 0 || (hasCode && earlier.WordClass != codeClass)) continue;
        target.PosCode = earlier.PosCode;
        target.WordClass = earlier.WordClass;
        return;
    }
    // No earlier reading served, so number and class are worked out from the code of sub-record 0,
    // or from empty text when the reading has no sub-records.
    const TTransSlownikPodrekord* first = target.Entry.SubRecords.Get(0);
    const std::string firstCode = first ? first->Code : std::string();
    target.PosCode = GrammarCodeToNumber(firstCode, SourceLang, false);
    target.WordClass = GrammarCodeToPos(firstCode, SourceLang, false);
}

// Readings outside the set keep their priority. Leaving sort false lets a caller set several
// priorities before one sort.
void TCustomWypSlowo::SetPriorityByPosSet(const TCodeSet& codes, int priority, bool sort) {
    for (int i = 0; i < Readings.Count(); ++i)
        if (CodeInSet(codes, Readings.Get(i).PosCode)) Readings.Get(i).Priority = priority;
    if (sort) SortReadingsByPriority();
}

// A reading whose code covers several classes matches when it shares at least one bit with the
// mask.
void TCustomWypSlowo::SetPriorityByClassMask(std::uint32_t classMask, int priority, bool sort) {
    for (int i = 0; i < Readings.Count(); ++i)
        if (ClassesOfCode(Readings.Get(i).PosCode, SourceLang) & classMask) Readings.Get(i).Priority = priority;
    if (sort) SortReadingsByPriority();
}

// Bubble sort, highest priority first. It moves readings without updating the word's lemma or
// codes, so a selected reading may leave position 0.
void TCustomWypSlowo::SortReadingsByPriority() {
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (int k = Readings.Count() - 1; k > 0; --k) {
            // The strict comparison keeps equal priorities in their order and lets the loop end;
            // swapping equals would go on forever. Priorities 1, 3, 3 become 3, 1, 3 in the first
            // pass and 3, 3, 1 in the second, and the third pass finds nothing to swap.
            if (Readings.Get(k - 1).Priority < Readings.Get(k).Priority) {
                Readings.Move(k, k - 1);
                swapped = true;
            }
        }
    }
}

bool TCustomWypSlowo::ReplacePosCode(const TCodeSet& codes, int newCode, bool alsoWord) {
    // Taken before the loop, which may overwrite this code; the comparison with the word's code
    // below needs the old value.
    const int oldFirst = Readings.Count() > 0 ? Readings.Get(0).PosCode : -1;
    bool changed = false;
    bool firstChanged = false;
    for (int i = 0; i < Readings.Count(); ++i) {
        TZnaczenie& r = Readings.Get(i);
        if (!CodeInSet(codes, r.PosCode)) continue;
        r.PosCode = newCode;
        changed = true;
        firstChanged = firstChanged || i == 0;
    }
    // The word follows only when its code was reading 0's, which changed.
    if (alsoWord && firstChanged && oldFirst == PosCode) SetPosCode(newCode);
    return changed;
}

bool TCustomWypSlowo::HasReadingOfClass(TWordClassId wordClass) const {
    for (int i = 0; i < Readings.Count(); ++i)
        if (ClassInMask(ClassesOfCode(Readings.Get(i).PosCode, SourceLang), wordClass)) return true;
    return false;
}

// Returns the index of the sub-record to use, or -1. The tests run from the strictest to the
// loosest, and each later one is tried only while nothing has been found.
int TCustomWypSlowo::ChooseSubRecord(int readingIndex, int flags, bool anyOfClass, int extra) {
    (void)extra;
    if (readingIndex < 0 || readingIndex >= Readings.Count()) return -1;
    // A class set for selection takes precedence over the word's own class.
    const TWordClassId wordClass = SelectionClass != PosUnknown ? SelectionClass : WordClass;
    // Shifting a 32-bit value by 32 or more is undefined, so such a class gets an empty set.
    std::uint32_t classSet = wordClass < 32 ? 1u << wordClass : 0;
    // An adjective may also be served by a numeral or determiner sub-record.
    if (wordClass == PosAdjective) classSet |= (1u << PosNumeral) | (1u << PosDeterminer);
    const TTransSlownikPodrekordy& subs = Readings.Get(readingIndex).Entry.SubRecords;
    const auto first = [&](auto fits) {
        for (int s = 0; s < subs.Count(); ++s) {
            const TTransSlownikPodrekord& sub = *subs.Get(s);
            // Sub-records without meanings are passed over in every search, since they could not
            // supply a translation.
            if (sub.Meanings.Count() > 0 && fits(sub)) return s;
        }
        return -1;
    };
    int found = -1;
    if (wordClass == PosVerb) {
        // Feature 69 is tested first, so it wins when 55 or 68 is set as well.
        if (HasFeature(69))
            found = first([](const TTransSlownikPodrekord& sub) { return !Excluded(sub) && LabelIn(sub, AspectLabels()); });
        else if (HasFeature(55) || HasFeature(68))
            found = first([](const TTransSlownikPodrekord& sub) {
                return Excluded(sub) || sub.Code == "71" || LabelIn(sub, ReflexiveLabels());
            });
        else {
            // A Spanish verb with no reflexive pronoun takes its own meaning
            // before the pronominal one the entry may list first ("produce
            // archivos": wytwarza, not występuje); a verb that is only
            // pronominal falls back to it below.
            const bool spanish = SourceLang == LangSpanish;
            found = first([spanish](const TTransSlownikPodrekord& sub) {
                return !Excluded(sub) && !LabelIn(sub, SpecialLabels()) && !(spanish && sub.Code == "71");
            });
        }
    }
    // Flag 1 lets a verb fall back to a plain sub-record. A word with feature 69 whose reading has
    // no aspect label gets -1 above and its unlabelled entry here; for Spanish this also readmits
    // code 71.
    if (found < 0 && (flags & 1) && wordClass == PosVerb)
        found = first([](const TTransSlownikPodrekord& sub) { return !Excluded(sub) && !LabelIn(sub, SpecialLabels()); });
    // The last resort compares class alone, ignoring labels and the reflexive flag, so a verb can
    // still end with a reflexive sub-record. Verbs come here only with anyOfClass.
    if (found < 0 && (anyOfClass || wordClass != PosVerb))
        found = first([&](const TTransSlownikPodrekord& sub) {
            return ClassInMask(classSet, GrammarCodeToPos(sub.Code, SourceLang, false));
        });
    return found;
}

// One sense sharing a subject code with the selected profiles is enough for the whole reading.
bool TCustomWypSlowo::ReadingFitsProfile(int readingIndex) const {
    if (readingIndex < 0 || readingIndex >= Readings.Count()) return false;
    const TSubjectCodes profile = Settings().Profiles().SelectedCodes();
    const TTransSlownikPodrekordy& subs = Readings.Get(readingIndex).Entry.SubRecords;
    for (int s = 0; s < subs.Count(); ++s) {
        const TTransSlownikZnaczenia& senses = subs.Get(s)->Meanings;
        for (int k = 0; k < senses.Count(); ++k)
            if (CodeSetsMeet(senses.Get(k)->Qualifiers, profile)) return true;
    }
    return false;
}

namespace {

// Gender and number of a target grammar code; a code without a gender gives -1.
void GenderNumberOf(std::string_view code, TLanguageId lang, int& number, int& gender) {
    const TGenderNumber gn = GrammarCodeGenderNumber(code, lang);
    number = gn.Number;
    gender = gn.Gender == GenderNone ? -1 : gn.Gender;
}

} // namespace

// The chosen candidate is moved to the front, so ChosenIndex becomes 0, or -1 for a bad index. The
// callback runs in both cases.
bool TCustomWypSlowo::ChooseTranslation(int i) {
    ChosenFlags = 0;
    const bool valid = i >= 0 && i < Candidates.Count();
    if (!valid) {
        ChosenIndex = -1;
    } else {
        if (i != 0) Candidates.Move(i, 0);
        const TTlumaczenie& c = Candidates.Get(0);
        ChosenIndex = 0;
        ChosenFlags = c.Flags;
        ChosenParts = c.Parts;
        TCustomWypGrupa& group = GetGroup();
        const auto setGroupNumberGender = [&](int number, int gender) {
            // Only plural passes through as given. Any other number, including unknown, becomes 1
            // with feature 85 and 0 without it.
            group.TargetNumber = number == 2 ? 2 : HasFeature(85) ? 1 : 0;
            group.TargetGender = gender < 0 ? -1 : gender;
        };
        if (TargetLang == LangPolish) {
            if (HasFeature(183)) {
                int number = -1;
                int gender = -1;
                for (const std::string& item : c.TargetWords) {
                    // The first word that yields a number or a gender decides; later words are not
                    // read.
                    if (number > 0 || gender >= 0) break;
                    std::string word, code;
                    SplitAtStarMark(item, word, code, true);
                    // Code 51 is treated like a missing code, so such a word is looked up in the
                    // pronoun list instead.
                    if (!code.empty() && code != "51") {
                        // A verb ends the search, because words after it do not describe the
                        // group. It contributes gender 4 when the word already has that target
                        // gender, and no number.
                        if (GrammarCodeToPos(code, LangPolish, true) == PosVerb) {
                            if (TargetGender == 4) gender = 4;
                            break;
                        }
                        GenderNumberOf(code, LangPolish, number, gender);
                    } else if (IsWordInList(word, "<wszystko><nic><to><tamto><co>", TCase::Exact, false)) {
                        number = 1;
                        gender = 4;
                    }
                }
                // When no word told anything, the group keeps the values it had.
                if (number > 0 || gender >= 0) setGroupNumberGender(number, gender);
            }
            bool numeral = WordClass == PosAdverb || WordClass == PosNumeral || HasFeature(204);
            // Any one of these features rules out numeral treatment.
            for (int f : {23, 24, 30, 34, 205}) numeral = numeral && !HasFeature(f);
            if (numeral && group.Kind == 0) {
                std::string text;
                // A known positive number is used as it is, and text then stays empty. Otherwise
                // the translation is converted and stored first, because the agreement class below
                // reads NumberValue.
                if (NumberValue <= 0) {
                    text = TrimBlanks(c.TargetText());
                    SetNumberValue(TextToNumber(text, TargetLang));
                }
                NumeralClass = PlNumeralAgreementClass(text, NumberValue);
            }
        } else if (HasFeature(183)) {
            int number = 0;
            int gender = -1;
            for (const std::string& item : c.TargetWords) {
                if (number > 0 || gender >= 0) break;
                std::string word, code;
                SplitAtStarMark(item, word, code, true);
                if (TargetLang == LangGerman &&
                    (word == "wir" || ((word == "sie" || word == "Sie") && code == "60b") ||
                     ((word == "ihr" || word == "Ihr") && code == "60a"))) {
                    // These pronouns are plural whatever their code says. The continue keeps
                    // GenderNumberOf from overwriting the 2, and the next pass then leaves the
                    // loop with gender still -1.
                    number = 2;
                    continue;
                }
                GenderNumberOf(code, TargetLang, number, gender);
            }
            if (number > 0 || gender >= 0) setGroupNumberGender(number, gender);
            // A meaning of several words takes the article of its first
            // word when that is its noun: "la copia de seguridad", "el
            // disco duro".
            const auto nounFirst = [&] {
                std::string word, code;
                SplitAtStarMark(c.TargetWords.front(), word, code, true);
                return !code.empty() && word.find(' ') == std::string::npos &&
                       GrammarCodeToPos(code, TargetLang, true) == PosNoun;
            };
            // The emptiness test must precede nounFirst, which reads the front element.
            if (c.TargetWords.size() == 1 || (TargetLang == LangSpanish && !c.TargetWords.empty() && nounFirst())) {
                group.ArticleNumber = number;
                group.ArticleGender = gender;
            } else {
                // For other meanings of several words the article gets no gender or number, though
                // the group's own values set above remain.
                group.ArticleGender = -1;
                group.ArticleNumber = 0;
            }
        }
    }
    // The callback may choose again; it is not entered a second time.
    if (OnChosen && !InOnChosen) {
        InOnChosen = 1;
        OnChosen(*this, IndexInList());
        InOnChosen = 0;
    }
    // Reports whether the requested index was valid, even if the callback has since chosen another
    // candidate.
    return valid;
}
