// The utterance frame: the pipeline steps, the common rules every analysis
// runs last and the small predicates the rule steps ask.
#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untGenXNazwy.h"
#include "dictionaries/untZestawSlownikow.h"
#include "engine/untTransWypTypy.h"
#include "foundation/untLiteral.h"
#include "foundation/untWordLists.h"

// The dictionaries and both languages are copied from the owner once. When TWypowiedzenia::Adopt
// moves an utterance to another list it changes only Owner, so these copies still come from the
// text object that made it.
TCustomWypowiedzenie::TCustomWypowiedzenie(TWypowiedzenia& owner)
    : Owner(&owner), Dictionaries(owner.Dictionaries), SourceLang(owner.SourceLang), TargetLang(owner.TargetLang) {}

TCustomWypowiedzenie::~TCustomWypowiedzenie() = default;

// An utterance without an owner has nobody to stop it and counts as running.
bool TCustomWypowiedzenie::Terminated() const { return Owner != nullptr && Owner->IsTerminated(); }

// Null for the first utterance of the list as well as for one without an owner.
TCustomWypowiedzenie* TCustomWypowiedzenie::PreviousUtterance() {
    return Owner != nullptr ? Owner->PreviousOf(this) : nullptr;
}

// Keeps feature 183, the head mark, on a single word of the group by clearing it from the group's
// words before setting it. A word outside any group is left unmarked.
void TCustomWypowiedzenie::SetGroupHead(int i) {
    if (!InGroup(i)) return;
    TCustomWypGrupa& group = GroupOf(i);
    TCustomWypSlowa& words = WordList();
    // The span from First to Last may hold words that belong to another group. Comparing the
    // group's address leaves their head marks alone.
    for (int k = group.First; k <= group.Last; ++k)
        if (words.IsWordIndex(k) && &words.GetWord(k).GetGroup() == &group) words.GetWord(k).ClearFeature(183);
    Word(i).SetFeature(183);
}

// The negation may be stored on the word or on its whole group; either one is enough.
bool TCustomWypowiedzenie::IsNegated(int i) {
    if (!IsWordIndex(i)) return false;
    return Word(i).Negation > 0 || GroupOf(i).Negation > 0;
}

bool TCustomWypowiedzenie::IsPassive(int i) { return IsWordIndex(i) && Word(i).Voice > 0; }

// Decided by the surroundings and not by the dictionary: true when the search finds a group of
// kind 0 and type 11 or 12 on either side of the word.
bool TCustomWypowiedzenie::IsTransitive(int i) {
    if (!IsWordIndex(i)) return false;
    return FindGroupEitherSide(i, TGroupKindSet::Of({0}), TGroupTypeSet::Of({11, 12}), TSearchDirection::Forward,
                               false) >= 0;
}

// The same search as IsTransitive with the opposite answer. It is not a plain negation of it,
// since an index outside the list gives false in both.
bool TCustomWypowiedzenie::IsIntransitive(int i) {
    if (!IsWordIndex(i)) return false;
    return FindGroupEitherSide(i, TGroupKindSet::Of({0}), TGroupTypeSet::Of({11, 12}), TSearchDirection::Forward,
                               false) < 0;
}

bool TCustomWypowiedzenie::IsReflexive(int i) { return IsWordIndex(i) && Word(i).HasFeature(55); }

bool TCustomWypowiedzenie::IsAdjectival(int i) {
    if (!IsWordIndex(i)) return false;
    TCustomWypSlowo& w = Word(i);
    if (w.WordClass == PosAdjective) return true;
    // The range is checked before the code is narrowed to 8 bits; otherwise 257 would pass as 1
    // and match the wrong family.
    if (w.PosCode < 0 || w.PosCode > 255) return false;
    const auto code = static_cast<std::uint8_t>(w.PosCode);
    return IsGrammarNumberOfFamily(code, 1, SourceLang) || IsGrammarNumberOfFamily(code, 2, SourceLang);
}

// Starts at i itself and returns the first word that is neither an adverb nor a negation particle.
// When the words run out the result lies outside the list, so callers must check it before using
// it as an index.
int TCustomWypowiedzenie::SkipAdverbsAndNegation(int i, TSearchDirection direction) {
    const int step = direction == TSearchDirection::Backward ? -1 : 1;
    const std::string& negations = NegationParticleList(SourceLang);
    while (IsWordIndex(i)) {
        TCustomWypSlowo& w = Word(i);
        if (w.WordClass != PosAdverb && !w.TextInList(negations, false, false)) break;
        i += step;
    }
    return i;
}

// Answers no for every word, whatever the index.
bool TCustomWypowiedzenie::IsOrdinal(int) { return false; }

// ---------------------------------------------------------------------------
// Pipeline

bool TCustomWypowiedzenie::Analyse(int value) {
    // This base step analyses only the sub-utterances hanging on the words, depth first. True
    // means the run was stopped and the caller should give up.
    TCustomWypSlowa& words = WordList();
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        if (!w.SubUtterances) continue;
        for (int k = 0; k < w.SubUtterances->Count(); ++k) {
            // Asked before each sub-utterance, so a stop request does not have to wait for the
            // rest of them.
            if (Terminated()) return true;
            if (TCustomWypowiedzenie* sub = w.SubUtterances->Get(k))
                if (sub->Analyse(value)) return true;
        }
    }
    return Terminated();
}

// The order matters: each word's output is cached before spacing is repaired, and blanks are
// tidied only after the target rules have run. Modes in RawSpacingModes skip both spacing steps
// and keep the blanks as they are.
void TCustomWypowiedzenie::TransferAndGenerate() {
    TCustomWypSlowa& words = WordList();
    for (int i = 0; i < words.WordCount(); ++i) words.GetWord(i).CacheOutput();
    if (!InModeSet(RawSpacingModes, CurrentTranslationMode())) words.FixSpacing();
    if (Terminated()) return;
    ApplyTargetRules();
    if (!InModeSet(RawSpacingModes, CurrentTranslationMode())) words.TidyBlanks();
    // Sub-utterances come last, and each runs this whole sequence on its own words.
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        if (!w.SubUtterances) continue;
        for (int k = 0; k < w.SubUtterances->Count(); ++k)
            if (TCustomWypowiedzenie* sub = w.SubUtterances->Get(k)) sub->TransferAndGenerate();
    }
}

// Does nothing to the utterance's own words; it only passes the call down. The plain text worker
// calls it after the output has been appended.
void TCustomWypowiedzenie::Finish() {
    TCustomWypSlowa& words = WordList();
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        if (!w.SubUtterances) continue;
        for (int k = 0; k < w.SubUtterances->Count(); ++k)
            if (TCustomWypowiedzenie* sub = w.SubUtterances->Get(k)) sub->Finish();
    }
}

// Finds the mark set by SetGroupHead. In a group of words 3 to 6 with the mark on 4 the result is
// 4; without a mark the last word, 6, stands in. A word outside a nominal group is its own head.
int TCustomWypowiedzenie::GroupHeadIndex(int i) {
    if (!InNominalGroup(i)) return i;
    TCustomWypGrupa& group = GroupOf(i);
    // Last is left out of the loop because it is the fallback result anyway.
    for (int k = group.First; k < group.Last; ++k)
        if (Word(k).HasFeature(183)) return k;
    return group.Last;
}

// Looks back from i, itself included, and stops at the first word that has one of the features or
// carries feature 49. That word must have all of the features, or the result is -1: a partial
// match ends the search even if a full match stands further back.
int TCustomWypowiedzenie::FindFeatureBack(int i, const TFeatureSet& features) {
    if (!IsWordIndex(i)) return -1;
    for (int k = i; k >= 0; --k) {
        TCustomWypSlowo& w = Word(k);
        if (w.HasAnyFeature(features) || w.HasFeature(49)) return w.HasAllFeatures(features) ? k : -1;
    }
    return -1;
}

bool TCustomWypowiedzenie::AnyAlternatives() {
    TCustomWypSlowa& words = WordList();
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        if (w.HasAlternatives()) return true;
        if (!w.SubUtterances) continue;
        for (int k = 0; k < w.SubUtterances->Count(); ++k)
            if (TCustomWypowiedzenie* sub = w.SubUtterances->Get(k))
                if (sub->AnyAlternatives()) return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// Common rules

void TCustomWypowiedzenie::CommonRules() {
    // ConvertUnits comes last so that the rules before it see numbers and units as they were
    // before conversion. EnglishManyOf needs no language test, as it acts only on English words
    // among the translations.
    if (TargetLang == LangPolish) {
        PolishThousands();
        PluralNounHeads();
    }
    if (TargetLang == LangGerman) GermanDeclension();
    EnglishManyOf();
    ConvertUnits();
}

namespace {
bool IsNumeralLike(const TCustomWypSlowo& w) { return w.WordClass == PosNumeral || w.HasFeature(204); }
} // namespace

void TCustomWypowiedzenie::PolishThousands() {
    TCustomWypSlowa& words = WordList();
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        // A numeral must stand in a nominal group, while a word with feature 204 qualifies
        // anywhere.
        if (!((w.WordClass == PosNumeral && InNominalGroup(i)) || w.HasFeature(204))) continue;
        // Larger values are cut by thousands until they fit: 2500000 becomes 2500, and 5000000000
        // becomes 5000 after two steps. Every value from 1000 up therefore passes the next test,
        // and smaller or negative ones fail it.
        std::int64_t v = w.NumberRounded;
        while (v > 999999) v /= 1000;
        if (v < 1000 || v > 999999) continue;
        // Thousands and millions take the gender of "tysiąc", and so do the
        // numerals that count them.
        w.TargetGender = 1;
        // Goes back over the counting numerals from 1 to 999 in the same group, such as the 2
        // before a thousand, and ends at the first word of another sort.
        for (int k = i - 1; k >= 0 && SameGroup(k, i); --k) {
            TCustomWypSlowo& before = words.GetWord(k);
            if (!IsNumeralLike(before) || before.NumberRounded < 1 || before.NumberRounded > 999) break;
            before.TargetGender = 1;
        }
    }
}

void TCustomWypowiedzenie::PluralNounHeads() {
    TCustomWypSlowa& words = WordList();
    for (int i = 0; i < words.WordCount(); ++i) {
        // Handles each group once, when the loop reaches its first word.
        if (!InNominalGroup(i) || GroupOf(i).First != i) continue;
        const int h = GroupHeadIndex(i);
        // With the head in first place there is no word before it to mark.
        if (h <= i) continue;
        if (!IsWordInList(words.GetWord(h).BaseTranslation(), "<dziecko><dzieci><drzwi><okulary>", TCase::Exact,
                          false))
            continue;
        // Marks the words in front of the head but not the head itself: in a group of words 2 to 4
        // with head 4, words 2 and 3 get feature 203.
        for (int k = i; k < h; ++k) words.GetWord(k).SetFeature(203);
    }
}

// Turns "many" followed by "these" into "many of these" by giving the second word a prefix. Both
// must belong to the same group.
void TCustomWypowiedzenie::EnglishManyOf() {
    TCustomWypSlowa& words = WordList();
    for (int i = 1; i < words.WordCount(); ++i) {
        if (!SameGroup(i - 1, i)) continue;
        if (words.GetWord(i - 1).BaseTranslation() != "many") continue;
        TCustomWypSlowo& w = words.GetWord(i);
        if (!IsWordInList(w.BaseTranslation(), "<this><that><these><those>", TCase::Exact, false)) continue;
        // The prefix is looked for first, so running the rule again does not write "of" twice.
        bool present = false;
        for (const std::string& p : w.PrefixList) present = present || p == "of ";
        if (!present) w.PrefixList.push_back("of ");
    }
}

namespace {
// The grammar code of the first target word a word would write.
std::string FirstTargetWordCode(const TCustomWypSlowo& w) {
    // The first target word of the first candidate decides. The fixed text is asked only when
    // there is no candidate or the first one has no target words.
    std::string item;
    if (w.Candidates.Count() > 0 && !w.Candidates.Get(0).TargetWords.empty())
        item = w.Candidates.Get(0).TargetWords.front();
    else
        item = w.FixedText;
    std::string word, code;
    SplitAtStarMark(item, word, code, true);
    return code;
}

// Neither language has articles, so for these sources GermanDeclension must choose one itself
// instead of following the source text.
bool IsPolishOrRussian(TLanguageId lang) { return lang == LangPolish || lang == LangRussian; }
} // namespace

// For each nominal group with a noun, chooses the adjective endings (0 strong, 1 weak, 2 mixed)
// and the article (0 none, 1 definite, 2 indefinite). A determiner already present settles the
// endings first; otherwise number, case and the head noun decide. Groups skipped on the way keep
// the values they had.
void TCustomWypowiedzenie::GermanDeclension() {
    TCustomWypSlowa& words = WordList();
    const int count = words.WordCount();
    for (int w = 0; w < count; ++w) {
        if (!InNominalGroup(w) || GroupOf(w).First != w) continue;
        TCustomWypGrupa& group = GroupOf(w);
        if (group.HasFeature(4)) continue;

        // The range: the group, and the group it continues.
        std::vector<int> range;
        // A group with feature 17 takes in the nearest earlier group with feature 16. If that one
        // covers words 0 and 1 and this one 3 and 4, the range is 0, 1, 3, 4; the word between
        // them is not part of it.
        if (group.HasFeature(17))
            for (int k = group.First - 1; k >= 0; --k)
                if (InGroup(k) && GroupOf(k).HasFeature(16)) {
                    for (int j = GroupOf(k).First; j <= GroupOf(k).Last; ++j) range.push_back(j);
                    break;
                }
        for (int j = group.First; j <= group.Last; ++j) range.push_back(j);

        int head = -1;
        // Searches from the end, so the last noun of the range wins. The head mark is not used
        // here: a word qualifies by its class and by a noun code in its readings.
        for (auto it = range.rbegin(); it != range.rend(); ++it) {
            TCustomWypSlowo& candidate = words.GetWord(*it);
            if (candidate.WordClass != PosNoun) continue;
            const std::string code = candidate.Readings.SubRecordCodeOfReading(0, PosNoun);
            if (!code.empty() && GrammarCodeToPos(code, SourceLang, true) == PosNoun) {
                head = *it;
                break;
            }
        }
        if (head < 0) continue;
        TCustomWypSlowo& headWord = words.GetWord(head);
        if (words.IsWordIndex(head - 1) && words.GetWord(head - 1).HasFeature(22)) continue;
        if (SourceLang == LangPolish &&
            IsWordInList(headWord.Lemma, "<pan2><pani2><Panstwo1><Panstwo2><Panstwo3><Panstwo4><dolar><euro><Euro><marka>",
                         TCase::Exact, false))
            continue;

        // 255 means undecided. The determiner tests below run only while it stands.
        int declension = 255;
        bool countryName = false;
        // Looks at the word just before the range, outside it. A relative "który" there calls for
        // weak endings, the listed forms of "jaki" for mixed ones.
        if (SourceLang == LangPolish && words.IsWordIndex(range.front() - 1)) {
            const TCustomWypSlowo& before = words.GetWord(range.front() - 1);
            static const std::string weak =
                Lit("<który><który0><który06><który1><który2><który3><który4><jaki1><jaki2><jaki4>", LangPolish);
            static const std::string mixed = Lit("<jaki0><jaki0S><jaki4S><Państwa>", LangPolish);
            if (IsWordInList(before.Lemma, weak, TCase::Exact, false))
                declension = 1;
            else if (IsWordInList(before.Lemma, mixed, TCase::Exact, false))
                declension = 2;
        }
        if (declension == 255) {
            // The first word that matches a list decides and ends the loop, so word order matters.
            for (int k : range) {
                TCustomWypSlowo& rw = words.GetWord(k);
                // A word that is not written cannot govern the endings of the others.
                if (!rw.OutputOn) continue;
                const std::string t = rw.BaseTranslation();
                if (IsWordInList(t, "<der><derjenige><derselbe><dieser><jener><jeder><mancher><aller><welcher><irgendwelcher>",
                                 TCase::Exact, false)) {
                    declension = 1;
                    break;
                }
                static const std::string mixedWords =
                    Lit("<ein><kein><irgendein><mein><dein><sein><ihr><unser><euer><Ihr><was für ein><ein solcher>",
                        LangGerman);
                if (IsWordInList(t, mixedWords, TCase::Exact, false)) {
                    declension = 2;
                    break;
                }
                if (IsWordInList(t, "<einige><etliche><mehrere><viele><dessen><deren><wessen>", TCase::Exact, false)) {
                    // No weak or mixed endings follow these words, as in "viele neue Häuser" or
                    // "dessen neues Haus".
                    declension = 0;
                    break;
                }
                // With an adjective in front, a country name does need an article, as in "das neue
                // Frankreich", so the rule for bare names must not apply.
                const bool afterAdjective = words.IsWordIndex(k - 1) && words.GetWord(k - 1).WordClass == PosAdjective &&
                                            InNominalGroup(k - 1);
                if (rw.HasFeature(183) && !afterAdjective && Dictionaries != nullptr &&
                    (Dictionaries->CategoryView2.IsMember(t, "country$") ||
                     Dictionaries->CategoryView2.IsMember(t, "continent$"))) {
                    // A country or continent takes no article.
                    countryName = true;
                    declension = 0;
                    break;
                }
            }
        }

        // Settled endings mean that a determiner is there or a country name stands bare, so no
        // article is added. Otherwise -1 marks the article as still open.
        int article = declension == 255 ? -1 : 0;
        if (article == -1) {
            // This branch is for groups with something in front of the noun, such as an adjective.
            // Single words and groups that begin with a noun go to the branches below.
            if (group.WordSpan() > 1 && words.GetWord(w).WordClass != PosNoun) {
                bool superlative = false;
                for (int k : range) {
                    TCustomWypSlowo& rw = words.GetWord(k);
                    const std::string t = rw.BaseTranslation();
                    // "÷" ends a first translation that is a word part.
                    if (rw.Degree == 2 || (!t.empty() && (t.back() == '-' || static_cast<unsigned char>(t.back()) == 0xF7)))
                        superlative = true;
                }
                // Tested before the plural, because a superlative keeps its article there too:
                // "die besten Freunde".
                if (superlative) {
                    declension = 1;
                    article = 1;
                } else if (group.TargetNumber == 2) {
                    declension = 0;
                    article = 0;
                } else if (headWord.HasFeature(75)) {
                    declension = 2;
                    article = 2;
                } else if (IsPolishOrRussian(SourceLang)) {
                    declension = 1;
                    article = 1;
                }
            } else if (group.TargetNumber == 2 && (group.TargetCase == 1 || group.TargetCase == 4)) {
                // Bare plurals go without an article in cases 1 and 4, but take the definite one
                // in cases 2 and 3.
                declension = 0;
                article = 0;
            } else if (group.TargetNumber == 2 && (group.TargetCase == 2 || group.TargetCase == 3)) {
                declension = 1;
                article = 1;
            } else if (FirstTargetWordCode(headWord).find('$') == std::string::npos) {
                // After "als" a noun stands bare, as in "als Arzt". The word before the head is
                // asked even if it lies outside the range.
                const bool als = words.IsWordIndex(head - 1) && words.GetWord(head - 1).BaseTranslation() == "als";
                if (headWord.IsCapitalised() || headWord.HasFeature(75) || als) {
                    declension = 0;
                    article = 0;
                } else if (IsPolishOrRussian(SourceLang)) {
                    // For sources other than Polish and Russian the article stays open at -1 here,
                    // which leaves the group's own value in force.
                    declension = 1;
                    article = 1;
                }
            } else {
                declension = 1;
                article = 1;
            }
        }

        // Cancels only the article; the endings chosen above stay. Cases is compared as a whole,
        // so a group that may be in case 7 or in another one is not affected.
        if (group.Cases == "7" || group.HasFeature(15)) article = 0;
        // For Polish and Russian the branches above always reach a decision, so both values are
        // stored. For other sources the group's own article has weight: a result of 0 or -1 that
        // differs from it changes nothing, while 1 or 2 replaces it.
        if (IsPolishOrRussian(SourceLang)) {
            group.Definiteness = article;
            group.DeclensionKind = declension;
        } else if (article == group.Definiteness) {
            group.DeclensionKind = declension;
        } else if (article > 0) {
            group.Definiteness = article;
            group.DeclensionKind = declension;
        }
        // Needed for sources with articles: if the group came in with Definiteness 1, the 0 chosen
        // for a country name would not have been stored above.
        if (countryName) group.Definiteness = 0;
    }
}
