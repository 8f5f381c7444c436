// The rules of the engine's further target languages (English, French,
// German, Italian, Russian, Hungarian) that repair the generated text of an
// utterance: word order of questions and of the German verb, contractions,
// elisions, joined compounds and clitics, vowel forms of prepositions and
// articles. Like the rules of the Spanish and Polish targets they rewrite
// each word's cached OutputText and the texts around the words; a word
// index past the list reads as the default word, whose output is empty.
#include <initializer_list>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "dictionaries/untGenXJezyki.h"
#include "engine/untTransTargetRules.h"
#include "engine/untTransWypSets.h"
#include "engine/untTransWypTypy.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"

namespace {

TFeatureSet FeaturesOf(std::initializer_list<int> numbers) {
    TFeatureSet set;
    for (int n : numbers) set.Add(n);
    return set;
}

// Blank in this file means the space character alone; tabs and line ends count as part of a token.
bool IsBlank(char c) { return c == ' '; }

// The first token of a text: leading blanks skipped, up to the next blank.
std::string FirstToken(std::string_view s) {
    // A text that is empty or all blanks leaves from at the end of s and gives an empty token, so
    // callers need no check of their own before the list lookup.
    std::size_t from = 0;
    while (from < s.size() && IsBlank(s[from])) ++from;
    std::size_t to = from;
    while (to < s.size() && !IsBlank(s[to])) ++to;
    return std::string(s.substr(from, to - from));
}

// s without the first occurrence of its first token, trimmed.
std::string WithoutFirstToken(std::string_view s) {
    // The cut falls where FirstToken ends its token, so the two together split an output without
    // loss: "is sleeping" gives "is" and "sleeping". A one-token text leaves an empty string,
    // which the English rules answer by setting OutputOn to 0.
    std::size_t from = 0;
    while (from < s.size() && IsBlank(s[from])) ++from;
    while (from < s.size() && !IsBlank(s[from])) ++from;
    return TrimBlanks(s.substr(from));
}

// The texts joined by one blank each; empty ones leave a double blank that
// CollapseBlanks takes out again.
std::string Joined(std::initializer_list<std::string_view> parts) {
    std::string s;
    for (std::string_view p : parts) {
        // The blank is written only once s holds something, so empty leading parts add nothing,
        // while an empty part in the middle or at the end does leave a blank behind it.
        if (!s.empty()) s += ' ';
        s += p;
    }
    return s;
}

// The auxiliary before the word's output in the word's letter case; the
// capital of a word that begins the sentence moves to the auxiliary.
std::string WithAuxiliary(const TCustomWypSlowo& w, const std::string& auxiliary) {
    // The word loses its capital before the auxiliary goes in front, and InWordCase then gives the
    // whole text the word's case. With "He" at the start of a sentence and "is", the text passes
    // through "is he" and comes back as "Is he".
    const bool capital = w.SentenceStart || w.CapitalInitial;
    return InWordCase(w, auxiliary + ' ' + (capital ? LowerFirstChar(w.OutputText) : w.OutputText));
}

bool IsBlankOnly(std::string_view s) {
    for (char c : s)
        if (!IsBlank(c)) return false;
    return true;
}

// Writes word i's output and the word at next together when nothing but
// blanks stands between them, as an elided word ("j'", "l'") is written.
void JoinToNextWord(TCustomWypSlowa& words, int i, int next) {
    // The gaps are checked in one pass and cleared in a second, so a text found in a later gap
    // leaves the earlier ones untouched. next may be i + 2 when the word between writes nothing;
    // then both gaps must be blank. The index i itself is not checked, so the caller has to pass a
    // valid one.
    if (!words.IsWordIndex(next)) return;
    for (int k = i; k < next; ++k) {
        TPrzedPo& left = words.GetPrzedPo(k);
        TPrzedPo& right = words.GetPrzedPo(k + 1);
        if (!IsBlankOnly(left.After) || !IsBlankOnly(right.Before) || !words.GetWord(k).AfterText.empty() ||
            !words.GetWord(k + 1).BeforeText.empty())
            return;
    }
    for (int k = i; k < next; ++k) {
        words.GetPrzedPo(k).After.clear();
        words.GetPrzedPo(k + 1).Before.clear();
    }
}

// Noun codes of the source analyses that a compound part joins.
const TCodeSet& NounCodes() {
    static const TCodeSet codes = TCodeSet().AddRange(91, 99).AddRange(181, 250);
    return codes;
}

// Every word of the list once, in the order they stand before a rule that
// moves words runs: the rule visits each by its current index.
std::vector<const TCustomWypSlowo*> WordsInOrder(TCustomWypSlowa& words) {
    // The entries are addresses, so moving a word must not move its object in memory.
    // GermanInfinitives turns each address back into a current index with IndexOfWord before using
    // it.
    std::vector<const TCustomWypSlowo*> order;
    for (int i = 0; i < words.WordCount(); ++i) order.push_back(&words.GetWord(i));
    return order;
}

} // namespace

// ---------------------------------------------------------------------------
// German verb placement (Polish and Italian source)

void TCustomWypowiedzenie::PlaceGermanVerb() {
    // Moves a verbal group that opens the sentence behind its subject, an adverb or a fronted
    // object. The index c walks over what follows the verb, and to is the index the group is to
    // stand before; it stays at i when no pattern fits, and then nothing moves.
    if ((SourceLang != LangPolish && SourceLang != LangItalian) || TargetLang != LangGerman) return;
    const std::uint32_t conjunctions = (1u << PosConjunction) | (1u << PosInterjection);
    // Leading conjunctions and interjections are stepped over, so the verb may stand behind them.
    // One with feature 120 stops the walk, and as the word found is then not in a verbal group,
    // the rule normally ends there.
    int i = 0;
    while (IsWordIndex(i) && ClassInMask(i, conjunctions) && !HasFeature(i, 120)) ++i;
    // A question keeps its verb in first place, so a text ending in "?" is left alone.
    if (!InVerbalGroup(i) || EndsWithText("?")) return;
    int c = GroupEnd(i, true);
    int to = i;
    const auto subjectLike = [this](int k) { return InGroup(k) && GroupOf(k).IsSubjectLike(); };
    if (!InGroup(c) && ClassIs(c, PosAdverb)) {
        // A lone adverb right after the verb takes the first place and the verb follows it.
        to = c + 1;
    } else if (subjectLike(c)) {
        const int after = GroupEnd(c, true);
        // The subject comes before the verb only when what follows the subject is outside any
        // group or is a group of type 11; otherwise to stays at i and the order is kept.
        if (!InGroup(after) || GroupOf(after).Type == 11) to = after;
    } else {
        // Here something other than the subject follows the verb. c steps over a prepositional or
        // plain nominal group, and then over a group of type 20 behind a nominal one. If the
        // subject starts there, the verb goes between the two: with the verb at 0, an object at 1
        // to 2 and the subject at 3, c becomes 3 and the order is object, verb, subject.
        if (InPrepositionalGroup(c + 1)) c = GroupEnd(c + 1, true);
        else if (InPlainNominalGroup(c) && !subjectLike(c)) c = GroupEnd(c, true);
        if (InNominalGroup(c - 1) && GroupTypeIs(c, 20)) c = GroupEnd(c, true);
        if (subjectLike(c)) to = c;
    }
    // The group moves only when at least one word lies between its end and the target place. This
    // also covers the case where to was never changed.
    if (GroupEnd(i, false) + 1 < to) WordList().MoveGroup(i, to);
}

// ---------------------------------------------------------------------------
// English

namespace {
const std::string EnglishAuxiliaries = "<am><are><is><was><were><have><has><had><can><cannot><could><may><might>"
                                       "<must><do><does><did><will><would>";
// The list for the auxiliary behind a question adverb. Unlike the longer one it has no forms of
// "do" and no "will" or "would", so those stay with their verb there.
const std::string EnglishShortAuxiliaries = "<am><are><is><was><have><has><had><can><cannot><could><may><might><must>";
const std::string EnglishSubjectPronouns = "<i><you><he><she><it><we><they>";

const std::string& PolishQuestionWords() {
    static const std::string list = Lit(
        "<czy><czyżby><co><kto><któż><cóż><jaki><jaki0><jaki0S><który><która><które><który0><który06><który1>"
        "<który2><który3><który4><czyj><ile><ilu><gdzie><dokąd><kiedy><jak><dlaczego><po co><gdzież>"
        "<od kiedy><do kiedy>",
        LangPolish);
    return list;
}
} // namespace

// Turns a statement order into a question: for a word with feature 80 whose output starts with an
// auxiliary, that auxiliary is taken off and put before the nominal group in front of it. "my
// brother" and "is sleeping" give "is my brother" and "sleeping". A group whose word is itself a
// question word keeps the order, as does one with group feature 10.
void TCustomWypowiedzenie::EnglishQuestionAuxiliary() {
    if (TargetLang != LangEnglish) return;
    TGroupFeatureSet groupFeature10;
    groupFeature10.Add(10);
    for (int i = 0; i < WordList().WordCount(); ++i) {
        if (!HasFeature(i, 80)) continue;
        TCustomWypSlowo& w = Word(i);
        const std::string token = FirstToken(w.OutputText);
        if (!IsWordInList(token, EnglishAuxiliaries, TCase::Ignore, false) || !InPlainNominalGroup(i - 1) ||
            LemmaInList(i - 1, PolishQuestionWords()) || GroupHasAnyFeature(i - 1, groupFeature10))
            continue;
        w.OutputText = WithoutFirstToken(w.OutputText);
        // When the auxiliary was the whole output, as with a plain "is", nothing is left to write
        // and the word is switched off.
        if (w.OutputText.empty()) w.OutputOn = 0;
        TCustomWypGrupa& subject = GroupOf(i - 1);
        // The token goes to the front of the group's texts, ahead of those already there, so that
        // it precedes the whole subject. The first word carries these texts, which is why its
        // output has to be cached anew afterwards.
        subject.BeforeTexts.insert(subject.BeforeTexts.begin(), token);
        Word(subject.First).CacheOutput();
    }
}

// Deals with an auxiliary that starts the output right behind a question adverb. It works on
// neighbouring words only, and skips adverbs that are switched off or have feature 49.
void TCustomWypowiedzenie::EnglishQuestionWordAuxiliary() {
    if (TargetLang != LangEnglish || WordList().WordCount() < 2) return;
    for (int i = 0; i + 1 < WordList().WordCount(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (!ClassIs(i, PosAdverb) || !LemmaInList(i, PolishQuestionWords()) || !w.OutputOn || w.HasFeature(49)) continue;
        TCustomWypSlowo& next = Word(i + 1);
        const std::string auxiliary = FirstToken(next.OutputText);
        if (!IsWordInList(auxiliary, EnglishShortAuxiliaries, TCase::Ignore, false)) continue;
        next.OutputText = WithoutFirstToken(next.OutputText);
        if (next.OutputText.empty()) next.OutputOn = 0;
        // With feature 80 on the verb and a subject pronoun just before the adverb, the auxiliary
        // goes to the pronoun instead of the adverb: "you" becomes "are you".
        if (next.HasFeature(80) && IsWordIndex(i - 1) &&
            IsWordInList(Word(i - 1).OutputText, EnglishSubjectPronouns, TCase::Ignore, false)) {
            TCustomWypSlowo& pronoun = Word(i - 1);
            pronoun.OutputText = WithAuxiliary(pronoun, auxiliary);
        } else {
            w.OutputText = WithAuxiliary(w, auxiliary);
        }
    }
}

// Closes the gap after a compound part whose output ends in a hyphen, so that the hyphen touches
// the noun. The part must have a following word in the same group, and that word must have a noun
// code. Only blanks at the ends of the texts around the words go; other characters there stay.
void TCustomWypowiedzenie::EnglishHyphenCompounds() {
    if (TargetLang != LangEnglish) return;
    TCustomWypSlowa& words = WordList();
    for (int i = 0; i + 1 < words.WordCount(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (!w.HasFeature(150) || !w.OutputText.ends_with('-') || !InNominalGroup(i) || GroupOf(i).Last == i ||
            !PosCodeIn(i + 1, NounCodes()))
            continue;
        words.GetPrzedPo(i).After = TrimBlanks(words.GetPrzedPo(i).After);
        words.GetPrzedPo(i + 1).Before = TrimBlanks(words.GetPrzedPo(i + 1).Before);
    }
}

// Removes a "to" that two neighbouring outputs both supply: "want to" before "to sleep" leaves
// "sleep". The first output needs a blank before its "to", so a word that writes "to" alone does
// not trigger this, and a next output of just "to" is kept as well.
void TCustomWypowiedzenie::EnglishDoubleTo() {
    if (TargetLang != LangEnglish) return;
    for (int i = 0; i + 1 < WordList().WordCount(); ++i) {
        std::string& next = Word(i + 1).OutputText;
        if (::EndsWithText(Word(i).OutputText, " to", TCase::Ignore) && StartsWithText(next, "to ", TCase::Ignore))
            next.erase(0, 3);
    }
}

// ---------------------------------------------------------------------------
// French

void TCustomWypowiedzenie::FrenchContractions() {
    if (TargetLang != LangFrench) return;
    // The list is built once, on the first call for French. Lit brings the words into the form the
    // outputs have, which matters here for "à".
    static const TContractionPairs pairs = [] {
        TContractionPairs list;
        for (auto [from, to] : {std::pair{"de des", "de"}, {"de les", "des"}, {"de le", "du"}, {"à les", "aux"},
                                {"à le", "au"}, {"de lequel", "duquel"}, {"de lesquels", "desquels"},
                                {"de lesquelles", "desquelles"}, {"à lequel", "auquel"}, {"à lesquels", "auxquels"},
                                {"à lesquelles", "auxquelles"}})
            list.push_back({Lit(from, LangFrench), Lit(to, LangFrench)});
        return list;
    }();
    // These rows apply only behind a comma. Elsewhere "de lequel" becomes "duquel" through the
    // pairs, and "de laquelle" and "de qui", which have no pair, stay as two words.
    static const std::string relative = "<de lequel><de laquelle><de lesquels><de lesquelles><de qui>";
    TCustomWypSlowa& words = WordList();
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = Word(i);
        const bool hasNext = IsWordIndex(i + 1);
        // At the last word this is the default word for an index past the list, so each use of
        // next below is guarded by hasNext.
        TCustomWypSlowo& next = Word(i + 1);
        const std::string_view relativeHere =
            IsWordIndex(i - 1) && Word(i - 1).Text == "," ? std::string_view(relative) : std::string_view();
        // One contraction is made per pass and the output is read again, because a result can
        // start another pair: "de des" becomes "de", which may then meet "les" in the next word
        // and become "des". The loop ends with the first pass that changes nothing.
        for (bool changed = true; changed;) {
            const std::string t = w.OutputText;
            // A comma directly before "que" is replaced by a blank. The output is thus not empty,
            // and the rest of this pass still works with t, the comma.
            if (t == "," && hasNext && IsWordInList(next.OutputText, "<que><qu'>", TCase::Ignore, false))
                w.OutputText = " ";
            changed = ContractWithinOutput(w, t, pairs) ||
                      (hasNext && ContractAcrossWords(w, t, next, pairs, relativeHere, "dont"));
        }
    }
}

// Shortens words before a vowel, both inside one output and across to the next word. What decides
// is the token behind the candidate: the one in the same output if there is one, otherwise the
// first token of the next word that writes something.
void TCustomWypowiedzenie::FrenchElision() {
    if (TargetLang != LangFrench) return;
    // The entries "au" and "du" take back a contraction that no longer holds before a vowel: "au
    // ami" becomes "à l'ami". The possessives and "ce" change to another full form instead of
    // taking an apostrophe, so their replacements end in a blank.
    static const std::vector<std::pair<std::string, std::string>> pairs = [] {
        std::vector<std::pair<std::string, std::string>> list;
        for (auto [from, to] : {std::pair{"je", "j'"}, {"me", "m'"}, {"te", "t'"}, {"que", "qu'"}, {"le", "l'"},
                                {"la", "l'"}, {"de", "d'"}, {"se", "s'"}, {"ne", "n'"}, {"au", "à l'"},
                                {"du", "de l'"}, {"ma", "mon "}, {"ta", "ton "}, {"sa", "son "}, {"ce", "cet "}})
            list.emplace_back(Lit(from, LangFrench), Lit(to, LangFrench));
        return list;
    }();
    TCustomWypSlowa& words = WordList();
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = Word(i);
        int nextIndex = i + 1;
        // One word without output is stepped over, so that it does not hide the vowel behind it.
        // JoinToNextWord later gets the same index and closes the gaps on both sides of the silent
        // word.
        if (Word(nextIndex).OutputText.empty()) ++nextIndex;
        const std::string next = Word(nextIndex).OutputText;
        std::string o = w.OutputText;
        bool elidedBeforeNextWord = false;
        for (const auto& [from, to] : pairs) {
            // The position is found in the lower-case copy but used in o itself, so lowering must
            // not change the number of bytes.
            const std::size_t p = PlLowerCase(o).find(from);
            if (p == std::string::npos) continue;
            const std::size_t end = p + from.size();
            // The match has to be a whole word: the "je" in "jeune" is refused. Braces count as
            // word borders as well as blanks.
            if (p > 0 && o[p - 1] != ' ' && o[p - 1] != '{') continue;
            if (end < o.size() && o[end] != ' ' && o[end] != '}') continue;
            std::size_t q = end;
            while (q < o.size() && IsBlank(o[q])) ++q;
            const bool byNextWord = q >= o.size();
            std::string decider;
            if (!byNextWord) decider = FirstToken(std::string_view(o).substr(q));
            else if (IsWordIndex(i + 1) && !next.empty()) decider = FirstToken(next);
            if (decider.empty() || !FrElidesBefore(decider)) continue;
            // The capital is given only to a match at the very start of the output, so "Je"
            // opening a sentence becomes "J'", while a word further in stays small.
            const std::string inserted = ApplyCaseStyle(
                to, CaseStyleOf(p == 0 && (w.SentenceStart || w.CapitalInitial), w.AllUpper, w.EachWordCapital),
                true);
            std::size_t after = end;
            while (after < o.size() && IsBlank(o[after])) ++after;
            // The blanks behind the match are dropped and the replacement brings its own if it
            // needs one: "le ami" becomes "l'ami", "ma amie" becomes "mon amie". The later pairs
            // then search this new text, so one output can be shortened in several places.
            o = o.substr(0, p) + inserted + o.substr(after);
            if (byNextWord) {
                elidedBeforeNextWord = true;
                // "mon " before the next word: the blank between the words
                // is enough.
                if (o.ends_with(' ')) o.pop_back();
            }
        }
        w.OutputText = o;
        // "j'" and "l'" are written together with the word they stand before.
        if (elidedBeforeNextWord && o.ends_with('\'')) JoinToNextWord(words, i, nextIndex);
    }
}

// Gives an adjective its special form before a singular noun that starts with a vowel sound:
// "nouveau" before "ami" becomes "nouvel". Only a noun directly behind the adjective counts, and
// both must have output.
void TCustomWypowiedzenie::FrenchAdjectivesBeforeVowel() {
    if (TargetLang != LangFrench) return;
    struct TAdjective {
        std::string Masculine, BeforeVowel, Feminine;
    };
    static const std::vector<TAdjective> adjectives = [] {
        std::vector<TAdjective> list;
        for (auto [m, v, f] : {std::tuple{"beau", "bel", "belle"}, {"fou", "fol", "folle"},
                               {"jumeau", "jumel", "jumelle"}, {"mou", "mol", "molle"},
                               {"nouveau", "nouvel", "nouvelle"}, {"vieux", "vieil", "vieille"}})
            list.push_back({Lit(m, LangFrench), Lit(v, LangFrench), Lit(f, LangFrench)});
        return list;
    }();
    for (int i = 0; i + 1 < WordList().WordCount(); ++i) {
        TCustomWypSlowo& w = Word(i);
        TCustomWypSlowo& next = Word(i + 1);
        if (!InGroup(i) || GroupOf(i).TargetNumber != 1 || w.WordClass != PosAdjective || next.WordClass != PosNoun ||
            w.OutputText.empty() || next.OutputText.empty() || !FrElidesBefore(FirstToken(next.OutputText)))
            continue;
        std::string o = w.OutputText;
        const std::string lower = PlLowerCase(o);
        for (const TAdjective& a : adjectives) {
            // The masculine form must be the whole output or its last word after a blank, so "très
            // beau" matches as well as "beau". Only that tail is replaced and what precedes it is
            // kept.
            if (lower != a.Masculine && !(o.size() > a.Masculine.size() && lower.ends_with(' ' + a.Masculine)))
                continue;
            o = o.substr(0, o.size() - a.Masculine.size()) +
                (GroupOf(i).TargetGender == 2 ? a.Feminine : a.BeforeVowel);
            break;
        }
        w.OutputText = o;
    }
}

// ---------------------------------------------------------------------------
// German

namespace {
const std::string& GermanImpersonals() {
    static const std::string list = Lit(
        "<wolno11><wolno12><wolno21><wolno22><można><trzeba><widać><słychać><należy1><należało1><można było>"
        "<trzeba było><widać było><słychać było>",
        LangPolish);
    return list;
}

// An infinitive governed by one of these takes target tense 17 in GermanInfinitives. The entries
// are compared exactly with the governor's base translation, so they have to be base forms in
// their usual case.
const std::string& GermanBareInfinitiveVerbs() {
    static const std::string list =
        Lit("<sein><werden><wollen><wollen1><sollen><dürfen><können><müssen><mögen><bleiben><lassen><fühlen>"
            "<hören><sehen><spüren><machen><finden><gehen><fahren><kommen><lernen><lehren><helfen>",
            LangGerman);
    return list;
}

// A governor from this list sends its infinitive to the end of the clause, independently of the
// list above. "können" is in both, so its infinitive changes tense and moves; "versuchen" is only
// here, so its infinitive moves with tense 19; "bleiben" is only above, so the tense changes and
// the place does not.
const std::string& GermanEndOfClauseVerbs() {
    static const std::string list =
        Lit("<dürfen><können><mögen><müssen><sollen><wollen><lassen><versuchen><brauchen><aufhören><anfangen>"
            "<beginnen><im Begriff sein><gehen><laufen><kommen><lernen><lehren><helfen><fahren><dabei sein>",
            LangGerman);
    return list;
}

// The conjunctions of purpose of the source language, after which the
// infinitive goes to the end of the sentence.
std::string GermanPurposeConjunctions(TLanguageId source) {
    if (source == LangPolish) return Lit("<aby1><żeby1><by11>", LangPolish);
    if (source == LangFrench) return "<pour><sans>";
    return {};
}
} // namespace

// Finds the word that governs each infinitive, chooses the infinitive's tense from it and moves
// the infinitive where needed. It has to run before GermanVerbBracket, which places texts by the
// final word order and reads feature 220 set here.
void TCustomWypowiedzenie::GermanInfinitives() {
    if (TargetLang != LangGerman) return;
    TCustomWypSlowa& words = WordList();
    const std::string purpose = GermanPurposeConjunctions(SourceLang);
    const auto governs = [this](int k) {
        return IsPredicateWord(k, true) || WordInList(k, GermanImpersonals()) || HasFeature(k, 36) ||
               HasFeature(k, 206);
    };
    for (const TCustomWypSlowo* word : WordsInOrder(words)) {
        const int i = words.IndexOfWord(word);
        if (!IsInfinitive(i)) continue;
        TCustomWypSlowo& w = Word(i);
        // Tense 19 is the starting choice; it stays unless a governor asks for tense 17 below. Its
        // presence later also tells that the purpose rule may still apply.
        w.TargetTense = 19;
        int first = -1, last = -1;
        ClauseBounds(i, first, last);
        // The clause is cut short before the first word with feature 138 behind the infinitive, so
        // neither the search for a governor nor the move goes past it.
        for (int k = i + 1; k <= last; ++k)
            if (HasFeature(k, 138)) {
                last = k - 1;
                break;
            }
        int a = -1;
        for (int k = i - 1; k >= first && a < 0; --k)
            if (governs(k)) a = k;
        // The nearest governor before the infinitive wins if it is at most 7 words away. Failing
        // that, the nearest one behind is taken, at most 3 words away. When none is found a stays
        // -1, which also passes the distance test unchanged.
        if (a < 0 || i - a > 7) {
            a = -1;
            for (int k = i + 1; k <= last && a < 0; ++k)
                if (governs(k)) a = k;
            if (a - i > 3) a = -1;
        }
        std::string base;
        if (a >= 0) {
            base = Word(a).BaseTranslation();
            if (WordInList(a, GermanImpersonals()) ||
                IsWordInList(base, GermanBareInfinitiveVerbs(), TCase::Exact, false)) {
                w.TargetTense = 17;
                w.CacheOutput();
            }
        }
        if (a >= 0 && a < i && IsWordInList(base, GermanEndOfClauseVerbs(), TCase::Exact, false)) {
            // The infinitive goes behind the last word of its clause. The governor stands before
            // it, so its index a still holds after the move.
            words.MoveWord(i, last + 1);
            // The mark lets GermanVerbBracket carry the governor's own end part past a comma that
            // comes before a conjunction.
            Word(a).SetFeature(220);
        } else if (w.TargetTense == 19) {
            // Looks back for the nearest purpose conjunction, predicate or infinitive. The
            // infinitive belongs to the purpose clause only if the conjunction is met first; a
            // verb between them claims it.
            int e = first;
            for (int k = i - 1; k >= first; --k)
                if (WordInList(k, purpose) || IsPredicateWord(k, true) || IsInfinitive(k)) {
                    e = k;
                    break;
                }
            if (purpose.empty() || !WordInList(e, purpose)) continue;
            // The infinitive may go to the end of the sentence only if nothing behind it opens a
            // new clause. A predicate, another infinitive, feature 49, a conjunction or a comma
            // stops the scan and leaves the word in place.
            int k = i + 1;
            while (IsWordIndex(k) && !IsPredicateWord(k, true) && !IsInfinitive(k) && !HasFeature(k, 49) &&
                   !ClassIs(k, PosConjunction) && Word(k).Text != ",")
                ++k;
            if (k >= words.WordCount()) {
                // Leaving the whole method skips no work, since the scan has just shown that no
                // further infinitive follows this one.
                words.MoveWord(i, words.WordCount());
                return;
            }
        }
    }
}

// Splits a verb's output into up to three pieces and spreads them over the clause. The pieces come
// from ChosenParts: h replaces the verb's own output, while m and e are added as texts behind
// other words. A verb without part 3, or with two or more candidates, is left whole.
void TCustomWypowiedzenie::GermanVerbBracket() {
    if (TargetLang != LangGerman) return;
    TCustomWypSlowa& words = WordList();
    static const TCodeSet finiteTenses = TCodeSet().AddRange(1, 16).Add(61).Add(62).Add(71).Add(72);
    static const TCodeSet commandForms = TCodeSet().Add(5).Add(52).Add(54).Add(55);
    static const TGroupTypeSet followingGroups = TGroupTypeSet::Of({6, 9, 10, 15, 31, 32, 34, 35, 36});
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = Word(i);
        const auto& part = w.ChosenParts;
        const bool verbal = IsPredicateWord(i, true) || CodeInSet(finiteTenses, w.TargetTense) || w.HasFeature(206) ||
                            (InVerbalGroup(i) && IsPredicateWord(GroupOf(i).First, true));
        if (!w.OutputOn || !verbal || part[3].empty() || w.CandidateCount() >= 2) continue;

        // H stays with the verb, M goes after the next group, E to the end
        // of the clause.
        std::string h, m, e;
        const TCustomWypGrupa& group = GroupOf(i);
        // The verb keeps its place with a Polish source when it is a command form or when no
        // feature 120 is found looking back.
        if (SourceLang == LangPolish && (CodeInSet(commandForms, group.VerbForm) || group.TargetVerbForm == 13 ||
                                         FindFeatureBack(i, FeaturesOf({120})) == -1)) {
            // Without part 1, part 3 is the piece that stays and part 6 closes the clause: with
            // "kommt" and "an", the verb writes "kommt" and "an" goes to the end.
            if (part[1].empty()) {
                h = part[3];
                m = Joined({part[4], part[2], part[5]});
                e = part[6];
            } else if (FindFeatureBack(i, FeaturesOf({121})) == -1) {
                // Part 1 stays and part 3 closes the clause: with "hat" and "gesehen", "hat"
                // stands in the verb's place and "gesehen" goes to the end.
                h = part[1];
                m = part[4];
                e = Joined({part[2], part[5], part[3]});
            } else {
                h = Joined({part[4], part[2], part[5], part[3], part[1]});
            }
        } else {
            m = part[4];
            // h stays empty here and the verb goes to the end of the clause, with part 1 last if
            // there is one. Part 3 is added without a blank, so part 6 "an" and part 3 "kommt"
            // give "ankommt". If part 6 is empty, Joined has already left a blank behind any
            // earlier part.
            e = part[1].empty() ? Joined({part[2], part[5], part[6]}) + part[3]
                                : Joined({part[2], part[5], part[3], part[1]});
        }

        int first = -1, last = -1;
        ClauseBounds(i, first, last);
        int anchor = i;
        // m goes behind the group that follows the verb if the group has one of the listed types;
        // otherwise anchor is the verb itself.
        if (last >= i + 1 && GroupTypeIn(i + 1, followingGroups)) anchor = GroupEnd(i + 1, false);
        int end = anchor;
        // end moves right until the clause ends, the next word has feature 138 or 143, or a comma
        // introduces a conjunction other than "i". With the verb at 1, a comma at 4 and a
        // conjunction at 5, the walk stops at 4, and the step back below makes it 3, so that the
        // text is written before the comma.
        while (end < last) {
            if (HasFeature(end + 1, 138) || HasFeature(end + 1, 143)) break;
            ++end;
            if (!w.HasFeature(220) && Word(end).Text == "," &&
                (ClassIs(end + 1, PosConjunction) || HasFeature(end + 1, 138)) && Word(end + 1).Text != "i")
                break;
        }
        if (Word(end).Text == ",") --end;
        if (i < end && Word(end).OutputOn && SourceLang == LangPolish &&
            (GroupOf(end).VerbForm == 7 || GroupOf(end).VerbForm == 8)) {
            std::string replaced;
            // Joined may have left double blanks, and the replacement matches only from the first
            // character. "nicht" and "geworden" around an empty part give two blanks, which must
            // become one before "nicht geworden" can turn into "nicht worden".
            e = CollapseBlanks(e);
            if (ReplacePrefixFromList(e, "nicht geworden=nicht worden,geworden=worden", replaced, TCase::Exact))
                e = replaced;
        }
        const TCaseStyle style = CaseStyleOf(false, w.AllUpper, w.EachWordCapital);
        const auto styled = [style](const std::string& s) {
            return ApplyCaseStyle(CollapseBlanks(s), style, true);
        };
        // Only the first letter of the sentence changes again: lowering the
        // rest would undo a text written in capitals.
        w.OutputText = ApplyCaseStyle(styled(h), CaseStyleOf(w.SentenceStart, false, false), false);
        // When anchor and end are the same word, the order of these two calls sets the order of
        // the texts, so m has to be added before e.
        Word(anchor).AddAfterText(styled(m));
        Word(end).AddAfterText(styled(e));
    }
}

// Joins a compound's first part to its noun. With feature 150 the hyphen goes and the noun loses
// its capital: "Haus-" and "Tür" are written as "Haustür". With derivation 31 alone only the
// blanks go and the hyphen and capital stay. The noun has to start with a capital in either case.
void TCustomWypowiedzenie::GermanCompounds() {
    if (TargetLang != LangGerman) return;
    TCustomWypSlowa& words = WordList();
    for (int i = 0; i + 1 < words.WordCount(); ++i) {
        TCustomWypSlowo& w = Word(i);
        TCustomWypSlowo& next = Word(i + 1);
        const bool compoundPart = w.HasFeature(150);
        if ((!compoundPart && !w.HasDerivation(31)) || !InNominalGroup(i) || GroupOf(i).Last == i ||
            !PosCodeIn(i + 1, NounCodes()) || !w.OutputText.ends_with('-') || !IsFirstUpper(next.OutputText))
            continue;
        words.GetPrzedPo(i).After = TrimBlanks(words.GetPrzedPo(i).After);
        words.GetPrzedPo(i + 1).Before = TrimBlanks(words.GetPrzedPo(i + 1).Before);
        if (!compoundPart) continue;
        w.OutputText.pop_back();
        next.OutputText = LowerFirstChar(next.OutputText);
    }
}

// Contracts a preposition with its article, within one output or across words. The group that
// holds the article must have Definiteness 1: the word's own group for the first, the next word's
// group for the second.
void TCustomWypowiedzenie::GermanContractions() {
    if (TargetLang != LangGerman) return;
    static const TContractionPairs pairs = {{"zu dem", "zum"}, {"in dem", "im"},   {"an dem", "am"},
                                            {"zu der", "zur"}, {"auf das", "aufs"}, {"an das", "ans"},
                                            {"in das", "ins"}, {"bei dem", "beim"}};
    TCustomWypSlowa& words = WordList();
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = Word(i);
        for (bool changed = true; changed;) {
            const std::string t = w.OutputText;
            changed = GroupOf(i).Definiteness == 1 && ContractWithinOutput(w, t, pairs);
            // The continue leads to the loop's test, so after a contraction the word gets another
            // pass, and otherwise work on it ends.
            if (changed || !IsWordIndex(i + 1) || GroupOf(i + 1).Definiteness != 1) continue;
            // The article may follow words of its group that write nothing.
            int k = i + 1;
            while ((!Word(k).OutputOn || Word(k).OutputText.empty()) && IsWordIndex(k + 1) && SameGroup(k, k + 1)) ++k;
            // The words stepped over share a group with k and write nothing, so the article at k
            // is what the reader sees right after the preposition.
            changed = ContractAcrossWords(w, t, Word(k), pairs);
        }
    }
}

// ---------------------------------------------------------------------------
// Italian

namespace {
// A token of Italian output: blanks and apostrophes separate tokens, an
// apostrophe that ends one stays on it ("l'", "dell'"). from is where the
// search starts; begin and end give the token's place, both npos when none.
struct TItToken {
    std::size_t Begin = std::string::npos;
    std::size_t End = std::string::npos;
};
TItToken NextItalianToken(std::string_view s, std::size_t from) {
    while (from < s.size() && IsBlank(s[from])) ++from;
    if (from >= s.size()) return {};
    std::size_t to = from;
    while (to < s.size() && !IsBlank(s[to]) && s[to] != '\'') ++to;
    // The apostrophe is taken into the token, and the next search starts right behind it:
    // "dell'amico" gives "dell'" at 0 to 5 and then "amico" at 5 to 10. End is one past the last
    // character.
    if (to < s.size() && s[to] == '\'') ++to;
    return {from, to};
}
std::string FirstItalianToken(std::string_view s) {
    const TItToken t = NextItalianToken(s, 0);
    return t.Begin == std::string::npos ? std::string() : std::string(s.substr(t.Begin, t.End - t.Begin));
}

// The preposition joined to the article ("di" "il": "del"), empty when the
// two are not a row and column of the table (both in lower case).
std::string ItalianArticulatedPreposition(const std::string& preposition, const std::string& article) {
    // The position in this list is also the column in each row below, so both must keep the same
    // order and length. "di" with "lo" finds column 1 of its row, "dello". A new article needs a
    // form at the same place in each row.
    static const std::vector<std::string> articles = {"il", "lo", "la", "l'", "i", "gli", "gl'", "le"};
    static const std::vector<std::pair<std::string, std::vector<std::string>>> rows = [] {
        std::vector<std::pair<std::string, std::vector<std::string>>> table;
        for (auto [preposition, forms] :
             {std::pair{"di", "del dello della dell' dei degli degl' delle"},
              {"a", "al allo alla all' ai agli agl' alle"},
              {"con", "col collo colla coll' coi cogli cogl' colle"},
              {"da", "dal dallo dalla dall' dai dagli dagl' dalle"},
              {"in", "nel nello nella nell' nei negli negl' nelle"},
              {"su", "sul sullo sulla sull' sui sugli sugl' sulle"}}) {
            std::vector<std::string> cells;
            SplitToList(Lit(forms, LangItalian), " ", cells, TSeparator::Drop);
            table.emplace_back(Lit(preposition, LangItalian), std::move(cells));
        }
        return table;
    }();
    for (const auto& [row, cells] : rows) {
        if (row != preposition) continue;
        for (std::size_t c = 0; c < articles.size(); ++c)
            if (articles[c] == article) return cells[c];
    }
    return {};
}
} // namespace

// Walks through the tokens of each output and tests each against the token behind it, taken from
// the next word when the output ends. Contraction with an article is tried first; elision follows
// only if there is none.
void TCustomWypowiedzenie::ItalianArticlesAndElision() {
    if (TargetLang != LangItalian) return;
    static const std::string considered = "<vi><lo><la><di><si><ci><a><con><da><in><su>";
    static const std::string elidable = "<vi><lo><la><di><si><ci>";
    TCustomWypSlowa& words = WordList();
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = Word(i);
        const bool hasNext = IsWordIndex(i + 1);
        TCustomWypSlowo& next = Word(i + 1);
        std::string o = w.OutputText;
        for (TItToken t = NextItalianToken(o, 0); t.Begin != std::string::npos; t = NextItalianToken(o, t.End)) {
            const std::string token = o.substr(t.Begin, t.End - t.Begin);
            if (!IsWordInList(token, considered, TCase::Ignore, false)) continue;
            const TItToken n = NextItalianToken(o, t.End);
            const bool fromNext = n.Begin == std::string::npos;
            const std::string following = !fromNext ? o.substr(n.Begin, n.End - n.Begin)
                                          : hasNext ? FirstItalianToken(next.OutputText)
                                                    : std::string();
            if (following.empty()) continue;
            const std::string contracted = ItalianArticulatedPreposition(PlLowerCase(token), PlLowerCase(following));
            if (!contracted.empty()) {
                // The case is read from the two words together, since their contraction replaces
                // both.
                const std::string inCase =
                    ApplyCaseStyle(contracted, DetectCaseStyle(token + ' ' + following), true);
                if (fromNext) {
                    o = o.substr(0, t.Begin) + inCase;
                    // The article goes from the next output with one blank.
                    const std::size_t at = next.OutputText.find(following);
                    std::size_t to = at + following.size();
                    if (to < next.OutputText.size() && IsBlank(next.OutputText[to])) ++to;
                    next.OutputText.erase(0, to);
                } else {
                    o = o.substr(0, t.Begin) + inCase + o.substr(n.End);
                }
                // The walk goes on behind the contraction. The old end belonged to the text before
                // the change and could point into the middle of a word.
                t.End = t.Begin + inCase.size();
            } else if (IsWordInList(token, elidable, TCase::Exact, false) &&
                       ItElisionBeforeWord(token, following, TargetLang)) {
                // The entries of elidable all end in one vowel, which the apostrophe overwrites
                // without moving anything. "lo amico" becomes "l' amico", and taking out the blank
                // at t.End gives "l'amico".
                o[t.End - 1] = '\'';
                if (t.End < o.size() && IsBlank(o[t.End])) o.erase(t.End, 1);
                // "l'" is written together with the word it stands before.
                else if (fromNext) JoinToNextWord(words, i, i + 1);
            }
        }
        w.OutputText = o;
    }
}

// Appends a pronoun with role 4 to the verb before it and empties the pronoun's own output. The
// word itself stays in the list, so indexes do not change.
void TCustomWypowiedzenie::ItalianEnclitics() {
    if (TargetLang != LangItalian || SourceLang != LangPolish) return;
    static const TCodeSet verbCodes = TCodeSet()
                                          .AddRange(1, 7)
                                          .AddRange(11, 12)
                                          .AddRange(14, 18)
                                          .AddRange(20, 33)
                                          .AddRange(35, 36)
                                          .AddRange(38, 52)
                                          .AddRange(77, 78)
                                          .AddRange(88, 90);
    static const std::string truncatedImperatives = "<fa'><di'><da'><to'><va'><sta'>";
    static const std::string weakPronouns = "<mi><ti><si><ci><vi><ne><lo><le><la><li><gli>";
    for (int i = 0; i + 1 < WordList().WordCount(); ++i) {
        TCustomWypSlowo& verb = Word(i);
        TCustomWypSlowo& pronoun = Word(i + 1);
        if (!PosCodeIn(i, verbCodes) || pronoun.PronounRole != 4) continue;
        std::string v = verb.OutputText;
        std::string p = pronoun.OutputText;
        if (IsWordInList(v, truncatedImperatives, TCase::Ignore, false) &&
            IsWordInList(p, weakPronouns, TCase::Ignore, false)) {
            // "fa'" + "mi": "fammi"; "gli" keeps its single letter.
            v.pop_back();
            // The apostrophe is gone and the pronoun's first letter is doubled: "di'" and "lo"
            // give "dillo", while "gli" gives "digli". The list test before this ensures that p
            // has a first letter.
            if (PlLowerCase(p) != "gli") p.insert(0, 1, p[0]);
        } else if (IsInfinitive(i) && ::EndsWithText(v, "re", TCase::Ignore)) {
            // An infinitive loses its final "e", or "re" when it ends in "rre": "parlare" and "lo"
            // give "parlarlo", "condurre" and "lo" give "condurlo".
            v.erase(v.size() - (::EndsWithText(v, "rre", TCase::Ignore) ? 2 : 1));
        } else if (v.empty() || v.find(' ') != std::string::npos) {
            // An empty output or one of several words is left alone, as the pronoun would be
            // attached to the wrong word. Other single-word forms take it without a change.
            continue;
        }
        verb.OutputText = v + p;
        pronoun.OutputText.clear();
    }
}

// ---------------------------------------------------------------------------
// Russian and Hungarian

void TCustomWypowiedzenie::RussianVowelPrepositions() {
    if (TargetLang != LangRussian || WordList().WordCount() < 2) return;
    for (int i = 0; i + 1 < WordList().WordCount(); ++i) {
        // Words that are switched off are skipped, so the preposition is matched to the word
        // written after it. If none follows, n is past the list and the comparison uses empty
        // texts.
        int n = i + 1;
        while (IsWordIndex(n) && !Word(n).OutputOn) ++n;
        TCustomWypSlowo& w = Word(i);
        const std::string preposition = PlLowerCase(w.OutputText);
        const std::string vowel =
            RuPrepositionVowel(preposition, PlLowerCase(Word(n).OutputText), PlLowerCase(Word(n).Lemma));
        // The output is written only when there is a vowel to add: "в" with "о" becomes "во". As
        // the text was put in lower case for the lookup, InWordCase has to restore the letter
        // case.
        if (!vowel.empty()) w.OutputText = InWordCase(w, preposition + vowel);
    }
}

// Chooses between "a" and "az" by the first character of the next word's output. Only an output
// that is already one of the two is changed, and only where the lemma is a listed English
// determiner. If the next word writes nothing the result is "a"; the last word of the list is not
// visited.
void TCustomWypowiedzenie::HungarianArticle() {
    if (TargetLang != LangHungarian || WordList().WordCount() < 2) return;
    static const std::string determiners = "<the><my><your><thy><his><her><her1><its><our><their>";
    static const std::string vowels = Lit("AEIOUaeiouÁÉÍÓŐÖÚŰÜáéíóőöúűü", LangHungarian);
    for (int i = 0; i + 1 < WordList().WordCount(); ++i) {
        TCustomWypSlowo& w = Word(i);
        if (!LemmaInList(i, determiners) || !w.OutputOn || !IsWordInList(w.OutputText, "<a><az>", TCase::Ignore, false))
            continue;
        const std::string next = TrimBlanks(Word(i + 1).OutputText);
        const bool beforeVowel = !next.empty() && vowels.find(next[0]) != std::string::npos;
        w.OutputText = ApplyCaseStyle(beforeVowel ? "az" : "a",
                                      CaseStyleOf(w.SentenceStart || w.CapitalInitial, w.AllUpper, false), true);
    }
}
