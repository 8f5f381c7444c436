// "jego", "jej" and "ich" (Russian "ego", "eë", "ih"): the possessive or the
// personal pronoun, settled by rewriting the word to its numbered homonym
// (2 genitive, 3 possessive, 4 accusative), the possessive joining the
// group of its noun.
#include <string>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "foundation/untLiteral.h"
#include "foundation/untWordLists.h"

void TWypowiedzeniePl::ResolvePossessivePronoun(int i) {
    if (!IsWordIndex(i)) return;
    TWypSlowoPl& w = WordPl(i);
    static const TCodeSet verbalNouns = pl::CodeRanges({{91, 99}});
    static const TCodeSet nouns = pl::CodeRanges({{91, 99}, {181, 250}});
    const std::string text = w.Text;
    const bool plural = WordInList(i, "<ich><ih>");
    const auto become = [&](char homonym) {
        std::string key = text;
        key.push_back(homonym);
        w.SetText(key);
    };
    // Word i leaves its own group and opens the group of word n.
    const auto joinGroupOf = [&](int n) {
        if (InGroup(i)) words_.DeleteGroup(GroupOf(i).IndexInList());
        GroupOf(n).SetFirst(i);
        w.TargetCase = 2;
    };
    const int p = i - 1;
    const int n = i + 1;
    static const std::string giving =
        Lit("<dać><dawać><pokazać><pokazywać><powiedzieć><mówić><wysłać><wysyłać><przynieść><przynosić><kupić>"
            "<kupować><oddać><oddawać><dostarczyć><podać><podawać><zadać><przekazać><przekazywać><wyjaśnić>"
            "<opowiedzieć><pożyczyć><zrobić><przygotować><zaproponować><dziękować><podziękować>",
            LangPolish);
    if (plural && (PosCodeIn(p, verbalNouns) || WordPl(p).Readings.HasPosCodeIn(verbalNouns)) &&
        !IsPredicateWord(n, false)) {
        become('4');
        GroupOf(i).Cases.assign(1, 'D');
    } else if (InNominalGroup(p) && PosCodeIn(p, nouns) && !InNominalGroup(n)) {
        GroupOf(p).SetLast(i);
        become('3');
    } else if (ClassIs(p, PosPronoun) && !InVerbalGroup(SkipNegationAdverbsAndSie(n, false))) {
        become('3');
        if (InNominalGroup(n)) {
            if (InGroup(i) && GroupOf(i).WordSpan() == 1) words_.DeleteGroup(GroupOf(i).IndexInList());
            if (!InGroup(i)) {
                GroupOf(n).SetFirst(i);
                w.TargetCase = 2;
            }
        }
    } else if (InNominalGroup(n)) {
        if (i == 0 || !ClassIs(p, PosVerb)) {
            become('3');
        } else if (plural) {
            SetTransitivityKind(p, true);
            if (WordIs(n, "wielu") && IsNominalGroupLast(n))
                become('2');
            else if (!IsTransitive(p) || GroupCaseMeets(n, "24BD", false))
                become('3');
            else
                become('2');
        } else if (WordIs(i, "jej") && LemmaInList(p, giving)) {
            // "Daj jej klucz": the dative of whom a thing is given or told,
            // left to the pronoun's own reading ("dale la llave").
            return;
        } else {
            // "Wpisz jego nazwę", "usuń jej zawartość": before its noun the
            // word names the owner.
            become('3');
        }
        if (!WordInList(i, "<ich2><ich4><ih2><ih4>") && !SameGroup(i, n)) joinGroupOf(n);
    } else if (plural) {
        constexpr std::uint32_t nounVerbAdjective = (1u << PosNoun) | (1u << PosVerb) | (1u << PosAdjective);
        if (PosCodeIn(p, FiniteVerbCodes()) || WordInList(p, pl::PolishGroupPronouns()) ||
            WordInList(p, pl::RussianGroupPronouns()) ||
            (PosCodeIn(n, FiniteVerbCodes()) && !ClassInMask(p, nounVerbAdjective)))
            become('2');
    }
    if (WordIs(i, "ich3") && !IsNominalGroupLast(i) && TargetLang == LangSpanish) w.SetFeature(pl::FPossessiveBefore);
}

// "Czekam na Pana odpowiedź", "Dziękuję za Pani list": the polite "Pan",
// "Pani" or "Państwa" in the genitive right before a noun owns it, said as
// the possessive of the one addressed, "Espero su respuesta". A title or a
// name after it ("pani doktor", "Pana Kowalskiego"), though not a relative,
// and what is handed to a lady ("Daj pani książkę") keep the person.
bool TWypowiedzeniePl::ResolvePolitePossessor(int i) {
    static const std::string forms = Lit("<pana><pani><państwa>", LangPolish);
    if (SourceLang != LangPolish || !IsWordIndex(i + 1)) return false;
    TWypSlowoPl& w = WordPl(i);
    // A relaxed look-up may have left the name "Pan" in Text.
    const std::string& written = w.WrittenText.empty() ? w.Text : w.WrittenText;
    if (!IsWordInList(written, forms, TCase::Ignore, false)) return false;
    const int n = i + 1;
    if (!InNominalGroup(n) || GroupOf(n).First != n || (InGroup(i) && SameGroup(i, n))) return false;
    if (!ClassIs(n, PosNoun) && !ClassIs(n, PosAdjective)) return false;
    const TWypSlowoPl& next = WordPl(n);
    if (next.CapitalInitial || HasFeature(n, pl::FUnknownWord) ||
        (HasFeature(n, pl::FPerson) && !LemmaInCategory(n, "family$")))
        return false;
    // "Państwa" is also the plural of a state: only the capitalised one
    // inside a sentence addresses people.
    static const std::string panstwa = Lit("<państwa>", LangPolish);
    if (IsWordInList(written, panstwa, TCase::Ignore, false) && (!w.CapitalInitial || w.SentenceStart)) return false;
    // "pani domu": a lady of the house, the genitive after her.
    const std::string& cases = GroupOf(n).Cases;
    if (!cases.empty() && cases.find_first_not_of("2B") == std::string::npos && !w.CapitalInitial) return false;
    static const std::string giving =
        Lit("<dać><dawać><pokazać><pokazywać><powiedzieć><mówić><wysłać><wysyłać><przynieść><przynosić><oddać>"
            "<oddawać><podać><podawać><przekazać><przekazywać><pożyczyć>",
            LangPolish);
    if (IsWordInList(written, "<pani>", TCase::Ignore, false) && LemmaInList(i - 1, giving)) return false;
    // "Czy ma pani bilet?": right after a verb of the third person the lady
    // addressed is its subject.
    if (written == "pani" && (PosCodeIn(i - 1, pl::CodeRanges({{4, 4}, {16, 17}, {28, 28}})))) return false;
    const bool sentenceStart = w.SentenceStart;
    w.SetText("jej3");
    w.CapitalInitial = sentenceStart ? 1 : 0;
    if (InGroup(i)) words_.DeleteGroup(GroupOf(i).IndexInList());
    GroupOf(n).SetFirst(i);
    w.TargetCase = 2;
    return true;
}
