// The rules of German, Italian and French targets (subordinate clauses,
// question adverbs, determiners, articles and infinitives) and the order of
// adjectives that English, German, Italian and Russian targets share. Each
// step acts only for its own targets, so a Spanish translation never
// changes through them.
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "dictionaries/untGenXFunkcje.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untWordLists.h"
#include "settings/untTransUstawienia.h"

namespace {

// Given to a relative that follows its noun across a comma when it did not qualify for the verb
// mark. MoveGermanQuestionAdverb tests another feature, 120, for subordinate clauses.
constexpr int FGermanRelativeAfterNoun = 121; // a relative after "," and its noun
constexpr int FGermanModalBracket = 220;      // a German modal whose infinitive went to the clause end
constexpr int FNoArticle = 1;                 // the first word of an Italian group takes the article itself

const char* const KtoryLemmas = "<który><który0><który06><który1><który14><który2><który3><który4><który5>";

// Moves change indexes, so callers hold a reference to the word and look up its place again here.
int IndexOf(TWypowiedzeniePl& u, const TCustomWypSlowo& w) { return u.Words().IndexOfWord(&w); }

// A word that moved out of the group of its neighbour joins it again.
void RejoinGroup(TWypowiedzeniePl& u, const TCustomWypSlowo& moved, const TCustomWypSlowo& neighbour) {
    const int m = IndexOf(u, moved);
    const int n = IndexOf(u, neighbour);
    // Nothing happens when the moved word still belongs to a group or the neighbour has none to
    // join.
    if (u.InGroup(m) || !u.InGroup(n)) return;
    TCustomWypGrupa& g = u.GroupOf(n);
    // The group grows by one word at the edge where the moved word stands. With the word at 2 and
    // a group that begins at 3, First becomes 2. A word that is not adjacent is left outside.
    if (m == g.First - 1) g.SetFirst(m);
    if (m == g.Last + 1) g.SetLast(m);
}

// The index is checked first, so callers may ask about i - 1 at the start of the sentence.
bool TranslationIn(TWypowiedzeniePl& u, int i, const std::string& list) {
    return u.IsWordIndex(i) && IsWordInList(u.WordPl(i).BaseTranslation(), list, TCase::Exact, false);
}

} // namespace

// ---------------------------------------------------------------------------
// German

void TWypowiedzeniePl::MarkGermanSubordinateClauses() {
    // Marks the words that open a subordinate clause. Question words and relatives are judged by
    // the finite verbs around them, other words by their German translation.
    if (TargetLang != LangGerman) return;
    static const std::string questionWords =
        Lit("<kto><co><co za><gdzie><dokąd><skąd><dlaczego><czemu><ile><jak><kiedy>", LangPolish);
    static const std::string relatives = Lit(
        "<który0><który06><który1><który14><który2><który4><który5><jaki1><jaki2>", LangPolish);
    static const std::string notSubordinating = Lit("<który3><jaki0><jaki0S><jaki4>", LangPolish);
    static const std::string conjunctions = Lit(
        "<bevor><dass><daß><ehe><falls><indem><nachdem><ob><obgleich><obschon><obwohl><obzwar><seitdem><sobald>"
        "<sofern><solange><sooft><soviel><soweit><sowenig><sowie><weil><wenn><wenngleich><wennschon><wiewohl>"
        "<wohingegen><zumal da><was><wer><wessen><wem><wen><was für ein><was für><welcher><wo><woher><wohin><wobei>"
        "<wann><warum><weshalb><weswegen><wieso><wieviel><wie><wie lange><der><denen><dessen><deren><derer>",
        LangGerman);
    static const std::string conjunctionTranslations =
        Lit("<bis><da><damit><Ehe><je><seit><ungeachtet><während><zumal>", LangGerman);
    const int n = words_.WordCount();
    const bool question = EndsWithText("?");
    const auto finite = [&](int k) { return PosCodeIn(k, FiniteVerbCodes()); };
    // An empty range, such as 0 to -1 for the first word, gives false, so the tests below need no
    // bounds check of their own.
    const auto anyIn = [&](int from, int to, auto test) {
        for (int k = from; k <= to; ++k)
            if (test(k)) return true;
        return false;
    };
    for (int i = 0; i < n; ++i) {
        // A word qualifies if it starts a clause itself or follows a comma, "i" or "a" that is
        // marked as the start.
        if (!(HasFeature(i, pl::FClauseStart) || (WordInList(i - 1, "<,><i><a>") && HasFeature(i - 1, pl::FClauseStart))))
            continue;
        TWypSlowoPl& w = WordPl(i);
        if (WordInList(i, questionWords) || LemmaInList(i, relatives)) {
            // In a question, a question word with no finite verb before it opens the main clause,
            // and a main clause gets no mark.
            if (question && !anyIn(0, i - 1, finite)) continue;
            int later = -1;
            for (int k = i + 1; k < n && later < 0; ++k)
                if (finite(k)) later = k;
            // An indirect clause needs its own finite verb behind the word and another one outside
            // it. In "Wiem, gdzie mieszka" the verb "mieszka" comes later and "wiem" stands
            // before, so "gdzie" is marked. A lone "Gdzie mieszka" lacks the second verb.
            if (!question && later >= 0 && (anyIn(0, i - 1, finite) || anyIn(later + 1, n - 1, finite)) &&
                anyIn(0, i - 1, [&](int k) {
                    return InNominalGroup(k) || finite(k) || PosCodeIs(k, 51) || PosCodeIs(k, 52);
                })) {
                w.SetFeature(pl::FGermanVerbMark);
            } else if (LemmaInList(i, relatives)) {
                // Past prepositions back to a comma that follows a nominal group.
                const int k = SkipClassMask(i - 1, 1u << PosPreposition, TSearchDirection::Backward);
                // In "dom, w którym" the search steps back over "w" and reaches the noun. The
                // comma must come right after that noun.
                if (AfterComma(k + 1) && InNominalGroup(k)) w.SetFeature(FGermanRelativeAfterNoun);
            }
        } else if (!LemmaInList(i, notSubordinating)) {
            // The first list is enough by itself. The words of the second, such as "da", "seit"
            // and "während", are also adverbs or prepositions in German, so the Polish word must
            // be a conjunction. "Als" counts only for "kiedy" and "gdy".
            if (TranslationIn(*this, i, conjunctions) ||
                (ClassIs(i, PosConjunction) && TranslationIn(*this, i, conjunctionTranslations)) ||
                (ClassIs(i, PosConjunction) && WordInList(i, "<kiedy><gdy>") && TranslationIn(*this, i, "<als>")))
                w.SetFeature(pl::FGermanVerbMark);
        }
    }
}

void TWypowiedzeniePl::MoveGermanQuestionAdverb() {
    // Swaps a question adverb of code 168 with the verb form right behind it, so that the verb
    // comes first. Adverbs inside a group and those in the kept list stay.
    if (TargetLang != LangGerman || !Settings().PlZmieniajSzykPlDe) return;
    static const std::string kept =
        Lit("<gdzie><dokąd><kiedy><jak><dlaczego><po co><gdzież><od kiedy><do kiedy>", LangPolish);
    for (int i = 0; i < words_.WordCount(); ++i) {
        if (!PosCodeIs(i, 168) || WordInList(i, kept) || InGroup(i) || !PosCodeIn(i + 1, VerbFormCodes())) continue;
        bool subordinate = false;
        // Feature 120 on a word between the clause start and the adverb marks a subordinate
        // clause, where the order is left as it is.
        for (int k = ClauseFirst(i); k >= 0 && k <= i && !subordinate; ++k) subordinate = HasFeature(k, 120);
        if (subordinate) continue;
        // At the start of a statement the adverb moves only if the verb has an implied subject.
        if (i == 0 && !EndsWithText("?") && WordPl(i + 1).ImpliedSubject.empty()) continue;
        WordPl(i).SetFeature(pl::FMoved);
        // With the adverb at 0 and the verb at 1, the target 2 is the place behind the verb, which
        // gives verb, adverb.
        words_.MoveWord(i, i + 2);
        // The adverb now stands at i + 1. Without this step the loop would meet it there and could
        // carry it past the next verb form too.
        ++i;
    }
}

void TWypowiedzeniePl::ChooseGermanDeterminers() {
    // Sets two values for a nominal group: DeclensionKind, which follows the determiner, and
    // Definiteness, the article to add. A determiner that is already there fixes the first and
    // sets the second to 0. Without one both get the same value.
    if (TargetLang != LangGerman) return;
    static const std::string notCounted =
        Lit("<pan2><pani2><Panstwo1><Panstwo2><Panstwo3><Panstwo4><dolar><euro><Euro><marka>", LangPolish);
    static const std::string secondDefinite = Lit("<jaki0><jaki0S><jaki4S><Państwa>", LangPolish);
    static const std::string relatives = Lit(std::string(KtoryLemmas) + "<jaki1><jaki2><jaki4>", LangPolish);
    static const std::string definite = Lit(
        "<der><derjenige><derselbe><dieser><jener><jeder><mancher><aller><welcher><irgendwelcher>", LangGerman);
    static const std::string indefinite = Lit(
        "<ein><kein><irgendein><mein><dein><sein><ihr><unser><euer><Ihr><was für ein><ein solcher>", LangGerman);
    static const std::string none = Lit("<einige><etliche><mehrere><viele><dessen><deren><wessen>", LangGerman);
    for (int gi = 0; gi < words_.GroupCount(); ++gi) {
        TCustomWypGrupa& g = words_.GetGroup(gi);
        // Groups of another kind, with feature 4 or without a first word keep their values.
        if (g.Kind != 0 || g.HasFeature(4) || g.First < 0) continue;
        const int i = g.First;
        // The search runs from the end of the group and takes the last noun-like word that also
        // has a noun code in its readings.
        int noun = -1;
        for (int k = g.Last; k >= i && noun < 0; --k)
            if (PosCodeIn(k, NounLikeCodes()) && !WordPl(k).Readings.SubRecordCodeForClass(PosNoun).empty()) noun = k;
        // A number right before the noun and the listed titles and currencies leave the group as
        // it is.
        if (noun < 0 || HasFeature(noun - 1, pl::FNumber) || LemmaInList(noun, notCounted)) continue;
        TWypSlowoPl& head = WordPl(noun);
        // The value -1 means that no determiner has been found yet, which is different from 0, a
        // determiner that belongs to neither the definite nor the indefinite kind.
        int second = -1;
        int article = -1;
        // A relative before the group acts as its determiner although it stands outside it, so
        // this is tested before the words of the group.
        if (LemmaInList(i - 1, relatives)) {
            second = 1;
            article = 0;
        } else if (LemmaInList(i - 1, secondDefinite)) {
            second = 2;
            article = 0;
        } else {
            // The first determiner in the group decides. With "mein" as the first translation
            // second becomes 2 and article stays 0, so no article is added beside it.
            for (int k = i; k <= g.Last && second < 0; ++k) {
                if (TranslationIn(*this, k, definite))
                    second = 1;
                else if (TranslationIn(*this, k, indefinite))
                    second = 2;
                else if (TranslationIn(*this, k, none))
                    second = 0;
            }
            if (second >= 0) article = 0;
        }
        if (second < 0) {
            int value = 1;
            // For a lone noun or a group that begins with one, number and case come first: a
            // plural in case 1 or 4 takes none, in case 2 or 3 the definite article. Then a "$" in
            // the target code keeps the article, while a capitalised word, a predicative noun or
            // one after "als" loses it.
            if (g.WordSpan() == 1 || PosCodeIn(i, NounLikeCodes())) {
                if (g.TargetNumber == 2 && (g.Case == 1 || g.Case == 4))
                    value = 0;
                else if (g.TargetNumber == 2 && (g.Case == 2 || g.Case == 3))
                    value = 1;
                else if (head.FirstTargetCode(false, ~0u, false).find('$') != std::string::npos)
                    value = 1;
                else if (head.IsCapitalised() || head.HasFeature(pl::FPredicative) ||
                         TranslationIn(*this, noun - 1, "<als>"))
                    value = 0;
            } else {
                bool superlative = false;
                for (int k = i; k <= g.Last; ++k) {
                    const std::string t = WordPl(k).BaseTranslation();
                    const unsigned char last = t.empty() ? 0 : static_cast<unsigned char>(t.back());
                    // An empty translation gives 0 here, which matches none of the end marks.
                    // Besides degree 2, certain last characters of the translation are enough to
                    // count the word as a superlative.
                    if (WordPl(k).Degree == 2 || last == 0xF7 || last == ',' || last == '-') superlative = true;
                }
                // The order of the tests decides: a superlative keeps the definite article even in
                // the plural. Otherwise a plural gets none, a predicative noun the indefinite and
                // the rest the definite article.
                value = superlative ? 1 : g.TargetNumber == 2 ? 0 : head.HasFeature(pl::FPredicative) ? 2 : 1;
            }
            second = value;
            article = value;
        }
        // Only the article is dropped for a group whose sole case is 7, the vocative, or one with
        // feature 15. DeclensionKind keeps the value found above, since adjectives in the group
        // still need an ending.
        if (g.Cases == "7" || g.HasFeature(15)) article = 0;
        g.DeclensionKind = second;
        g.Definiteness = article;
    }
}

void TWypowiedzeniePl::PlaceGermanInfinitives() {
    // Gives grouped infinitives their target form and moves some of them: to the end of the clause
    // after a verb of the bracketing list, or to the end of the sentence in a purpose clause.
    if (TargetLang != LangGerman) return;
    static const std::string auxiliaries = Lit(
        "<sein><werden><wollen><wollen1><sollen><dürfen><können><müssen><mögen><bleiben><lassen><fühlen><hören>"
        "<sehen><spüren><machen><finden><gehen><fahren><kommen><lernen><lehren><helfen>",
        LangGerman);
    static const std::string bracketing = Lit("<dürfen><können><mögen><müssen><sollen><wollen><lassen><versuchen>"
                                              "<brauchen><aufhören><anfangen><beginnen><im Begriff sein><gehen><laufen>",
                                              LangGerman);
    static const std::string purpose = Lit("<aby1><żeby1><by11>", LangPolish);
    // The words are collected before anything moves. Walking by index would skip or repeat
    // infinitives once one of them has been carried further right.
    std::vector<const TCustomWypSlowo*> infinitives;
    for (int k = 0; k < words_.WordCount(); ++k)
        if (PosCodeIs(k, 1)) infinitives.push_back(&Word(k));
    const auto governs = [&](int k) {
        return PosCodeIn(k, StrictPredicateCodes()) || WordInList(k, pl::SettledPredicatives());
    };
    for (const TCustomWypSlowo* infinitive : infinitives) {
        // The index is looked up for each infinitive in turn, because an earlier move may have
        // shifted it.
        const int j = IndexOf(*this, *infinitive);
        const int first = ClauseFirst(j);
        const int last = ClauseLast(j);
        // The governing word is the nearest one up to seven words back. Only if there is none are
        // up to three words ahead tried, and both searches stay inside the clause.
        int g = -1;
        for (int k = j - 1; k >= first && k >= j - 7 && g < 0; --k)
            if (governs(k)) g = k;
        for (int k = j + 1; k <= last && k <= j + 3 && g < 0; ++k)
            if (governs(k)) g = k;
        // Form 19 is the default and 17 replaces it after a settled predicative or a verb from the
        // auxiliaries list. The form also steers the rest of the loop, as only form 19 reaches the
        // purpose rule.
        int form = 19;
        if (g >= 0 && (WordInList(g, pl::SettledPredicatives()) || TranslationIn(*this, g, auxiliaries))) form = 17;
        if (InGroup(j)) GroupOf(j).TargetVerbForm = form;
        if (g >= 0 && g < j && TranslationIn(*this, g, bracketing)) {
            WordPl(g).SetFeature(FGermanModalBracket);
            // The infinitive closes the bracket. With the governing verb at 1, the infinitive at 2
            // and its object at 3, last is 3 and the infinitive goes to 4, behind the object. A
            // governing verb that comes after the infinitive opens no bracket.
            MoveGroupOrWord(j, last + 1);
            continue;
        }
        if (form != 19) continue;
        // Looks back for the nearest verb form or purpose conjunction. If a verb form is nearer,
        // "aby" belongs to that verb and the infinitive stays.
        int before = -1;
        for (int k = j - 1; k >= first && before < 0; --k)
            if (PosCodeIn(k, VerbFormCodes()) || WordInList(k, purpose)) before = k;
        if (!WordInList(before, purpose)) continue;
        bool blocked = false;
        // A verb form, clause start, conjunction or comma behind the infinitive means that more
        // than its own clause follows, and moving it to the end of the sentence would carry it out
        // of that clause.
        for (int k = WordAfterGroup(j); k < words_.WordCount() && !blocked; ++k)
            blocked = PosCodeIn(k, VerbFormCodes()) || HasFeature(k, pl::FClauseStart) || ClassIs(k, PosConjunction) ||
                      AfterComma(k);
        if (blocked) continue;
        MoveGroupOrWord(j, words_.WordCount());
        // The place at the end of the sentence is given out at most once per call.
        return;
    }
}

void TWypowiedzeniePl::SettleGermanGroupGender(int i) {
    // Fills in TargetGender where it is still unset, from the German noun's code first, then from
    // known pronouns, then from the Polish gender. A value that is already there is kept, so
    // repeated calls do no harm.
    if (TargetLang != LangGerman || !InNominalGroup(i) || GroupOf(i).TargetGender >= 0) return;
    TCustomWypGrupa& g = GroupOf(i);
    // Unlike the determiner search, this one runs forward and takes the first noun of the group.
    int noun = g.First;
    while (noun <= g.Last && !ClassIs(noun, PosNoun)) ++noun;
    if (noun > g.Last) noun = -1;
    const std::string code = noun >= 0 ? WordPl(noun).FirstTargetCode(false, 1u << PosNoun, true) : std::string();
    const std::uint8_t gender = code.empty() ? GenderNone : GrammarCodeGender(code, LangGerman);
    if (gender != GenderNone) {
        g.TargetGender = gender;
        // The second and third digits of some codes mark a noun used in the
        // singular only.
        if (code.size() >= 3 && IsDigitChar(static_cast<std::uint8_t>(code[1])) &&
            IsDigitChar(static_cast<std::uint8_t>(code[2]))) {
            // The digits 3 and 5 give 35, which lies between 10 and 90, so the number becomes
            // singular. With 0 and 5 the value is 5 and the number stays as it was.
            const int digits = (code[1] - '0') * 10 + (code[2] - '0');
            if (digits >= 10 && digits <= 90) g.TargetNumber = 1;
        }
        return;
    }
    // Without a usable code, words like "wer" count as masculine and words like "was" as neuter.
    // Otherwise Polish genders 0 to 2 become 1, gender 3 becomes 2 and gender 4 becomes 3. A
    // gender outside that range gives 0.
    const std::string t = noun >= 0 ? WordPl(noun).BaseTranslation() : std::string();
    if (IsWordInList(t, "<wer><jemand><niemand><irgendjemand>", TCase::Exact, false))
        g.TargetGender = 1;
    else if (IsWordInList(t, "<was><etwas><irgendwas><irgendetwas><nichts>", TCase::Exact, false))
        g.TargetGender = 3;
    else
        g.TargetGender = g.Gender >= 0 && g.Gender <= 2 ? 1 : g.Gender == 3 ? 2 : g.Gender == 4 ? 3 : 0;
}

// ---------------------------------------------------------------------------
// French

std::string TWypowiedzeniePl::FrenchCasePreposition(int i, char letter, bool instrumentalFits) {
    // Returns the preposition that stands for a Polish case in French, or an empty string when
    // none is to be added. A digit and its paired letter share a branch, so both labels of a case
    // are treated alike.
    if (TargetLang != LangFrench || !InNominalGroup(i)) return {};
    static const std::string a = Lit("à", LangFrench);
    const TCustomWypGrupa& g = GroupOf(i);
    TWypSlowoPl& w = WordPl(i);
    switch (letter) {
    case '2':
    case 'B': {
        // After a nominal group the common rules decide.
        if (InNominalGroup(i - 1) || IsFrenchGenitiveAdjective(i)) return {};
        // Groups of type 20 or 21 take "de" unless the word is "niczego". This is decided before
        // the look at the preceding group.
        if ((g.Type == 20 || g.Type == 21) && !WordIs(i, "niczego")) return "de";
        // In a series the preposition is repeated: if the group two words back, across one joining
        // word, already received "de", this one gets it too.
        const std::vector<std::string>& before = GroupOf(i - 2).BeforeTexts;
        if ((g.Type == 0 || g.Type == 12) && InNominalGroup(i - 2) &&
            std::find(before.begin(), before.end(), "de") != before.end())
            return "de";
        return {};
    }
    case '3':
    case 'C':
        // No "à" is added to a group that opens with a word in a pronoun role, to a fixed text
        // that already begins with it, to certain adjective phrases and type 5 groups, or to
        // "sobie" after "sam".
        if (WordPl(g.First).PronounRole != 0 || w.FixedText.starts_with(a + " ") ||
            (IsAdjectivePhrase(i) && (w.PosCode == 113 || w.PosCode == 118)) || g.Type == 5 || WordIs(i, "sobie1") ||
            (WordIs(i, Lit("sobie", LangPolish)) && LemmaMatches(i - 1, "sam")))
            return {};
        return a;
    case '5':
    // The instrumental gets "à" only when the caller says that it fits.
    case 'E': return instrumentalFits && g.Type != 5 ? a : std::string();
    default: return {};
    }
}

// Adjective phrases of these codes take no "de" for a French genitive.
bool TWypowiedzeniePl::IsFrenchGenitiveAdjective(int i) {
    const int code = WordPl(i).PosCode;
    return (code == 111 || code == 122 || code == 139) && IsAdjectivePhrase(i);
}

// ---------------------------------------------------------------------------
// Italian

void TWypowiedzeniePl::ChooseItalianArticles() {
    // Decides the article in a first pass, from the group head. A second pass then marks
    // quantifiers that open a group, and it has to come later because it reads the Definiteness
    // set by the first.
    if (TargetLang != LangItalian) return;
    static const std::string determiners = Lit(
        "<questo><codesto><cotesto><quel><quello><che><quale><quanto><alquanto><molto><parecchio><poco><tanto>"
        "<troppo><alcuno><altrettale><altro><certo><diverso><taluno><ciascuno><veruno><nessuno><ogni><qualunque>"
        "<qualsiasi><qualsivoglia><qualche><qualcuno>",
        LangItalian);
    static const std::string countries = Lit("<Pologna><Italia>", LangItalian);
    static const std::string family =
        Lit("<padre><madre><fratello><sorella><figlio><figlia><zio><zia><cugino>", LangItalian);
    static const std::string possessives = Lit("<mio><tuo><suo><nostro><vostro>", LangItalian);
    static const std::string quantifiers = Lit("<tutto><qualcuno><alcuno><alcuni>", LangItalian);
    static const std::string have = Lit("mieć", LangPolish);
    // Applied both to the word before the noun and to the first word of its group, as the number
    // may stand outside or inside the group.
    const auto numeralLike = [&](int k) { return ClassIs(k, PosNumeral) || HasFeature(k, pl::FNumber); };
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        TWypSlowoPl& w = WordPl(i);
        // A superlative settles the definite article at once and skips the noun rules for this
        // word.
        if (w.Degree == 2) {
            GroupOf(i).Definiteness = 1;
            continue;
        }
        // One word per group may decide, namely the head, and it must also have a noun-like code.
        if (!w.HasFeature(pl::FGroupHead) || !PosCodeIn(i, NounLikeCodes())) continue;
        TCustomWypGrupa& g = GroupOf(i);
        // A word outside groups counts as its own first word, which lets the tests on f run
        // without a special case.
        const int f = InGroup(i) ? g.First : i;
        const std::string t = w.BaseTranslation();
        const bool single = !InGroup(i) || g.WordSpan() == 1;
        const bool capital = !t.empty() && IsLangUpper(static_cast<std::uint8_t>(t[0]), TargetLang);
        const bool country = IsWordInList(t, countries, TCase::Exact, false);
        const int p = FindPredicate(i);
        // The definite article is the default and the first matching test wins, so the reasons for
        // no article come before those for the indefinite one. A capitalised lone noun loses it,
        // while "Pologna" and "Italia" keep it except after "in" or "di" and in the later
        // exceptions.
        int article = 1;
        if (numeralLike(i - 1) || numeralLike(f))
            article = 0;
        else if (TranslationIn(*this, i - 1, determiners) || TranslationIn(*this, f, determiners) ||
                 w.HasFeature(pl::FUnknownWord))
            article = 0;
        else if (capital && single && !country)
            article = 0;
        else if ((country && TranslationIn(*this, i - 1, "<in><di>")) || WordInList(i - 1, "<jako><bez>") ||
                 (w.HasFeature(pl::FPredicative) && single) ||
                 (IsWordInList(t, family, TCase::Exact, false) && TranslationIn(*this, i - 1, possessives)) ||
                 g.Cases == "7")
            article = 0;
        else if (w.HasFeature(pl::FPredicative) && !IsNominalGroupFirst(i))
            article = 2;
        else if ((GroupTypeIn(i, TGroupTypeSet::Of({11, 39})) && LemmaMatches(p, have)) ||
                 (GroupTypeIs(i, 15) && p >= 0 && p < i))
            article = 2;
        g.Definiteness = article;
    }
    for (int i = 0; i < n; ++i) {
        // Groups without an article and groups of one word need no mark, since there is no second
        // word beside the quantifier.
        if (!InGroup(i) || GroupOf(i).Definiteness <= 0 || GroupOf(i).WordSpan() <= 1) continue;
        const int f = GroupOf(i).First;
        if (TranslationIn(*this, f, quantifiers)) WordPl(f).SetFeature(FNoArticle);
    }
}

// ---------------------------------------------------------------------------
// Adjective order

namespace {

bool HasAnyOf(TWypowiedzeniePl& u, int i, std::initializer_list<int> features) {
    for (int f : features)
        if (u.HasFeature(i, f)) return true;
    return false;
}

// Runs of blanks yield no empty parts, so the number of parts is the number of words. "Made of
// wood" gives three.
std::vector<std::string> BlankSeparated(const std::string& t) {
    std::vector<std::string> parts;
    for (std::size_t p = 0; p < t.size();) {
        const std::size_t blank = t.find(' ', p);
        const std::size_t end = blank == std::string::npos ? t.size() : blank;
        if (end > p) parts.push_back(t.substr(p, end - p));
        p = end + 1;
    }
    return parts;
}

} // namespace

// Tries up to five rules on each word, for the word order of adjectives and a few related words.
// Most rules end with continue once they apply, and the word objects are held by reference across
// their moves.
void TWypowiedzeniePl::ReorderAdjectives() {
    // Russian depends on a setting of its own, the other three targets on the general word-order
    // option.
    const bool wordOrder = (TargetLang == LangEnglish || TargetLang == LangGerman || TargetLang == LangItalian) &&
                           WordOrderOptionOn();
    const bool russian = TargetLang == LangRussian && Settings().PlZmieniajSzykPrzydawkiPrzymPlRu;
    if (!wordOrder && !russian) return;
    static const std::string restrictedCodes = Lit("<588><588đ>", LangPolish);
    static const std::string ownTranslations = "<one's own>";
    // English prepositions that open a translation of one word or more.
    static const std::string prepositions =
        "<aboard><about><above><across><after><against><agin><along><alongside><amid><amidst><amongst><ana><anent>"
        "<around><at><athwart><barring><bating><before><behind><below><beneath><beside><besides><between><betwixt>"
        "<beyond><by><circa><concerning><considering><cum><despite><down><durante><during><ere><except><excepting>"
        "<for><from><gainst><in><inside><into><lest><maugre><mongst><natheless><nathless><neath><notwithstanding>"
        "<o'><of><off><on><onto><opposite><out><outside><over><past><pending><per><regarding><respecting><round>"
        "<sans><since><through><throughout><'til><till><to><toward><towards><under><underneath><unlike><until>"
        "<unto><up><upon><versus><via><vs><with><within><without>";
    static const std::string relatives =
        Lit("<który><która><które><którego><któremu><którym><której><którą><którzy><których><którymi><który0><który06>"
            "<który1><który2><który3><który4>",
            LangPolish);
    static const std::string copulas = Lit("<być><zostać>", LangPolish);
    static const std::string sie = Lit("się", LangPolish);
    // Looks at the first reading only. This attribute keeps an adjective in place for German,
    // while for the other targets it lets a translation of several words move.
    const auto entryFeature = [&](int i) {
        return WordPl(i).Readings.Count() > 0 && WordPl(i).Readings.Get(0).Entry.Attributes.Has(223);
    };
    for (int i = 0; i < words_.WordCount(); ++i) {
        const int n = i - 1;
        TWypSlowoPl& w = WordPl(i);
        // 1. An adjective or determiner after its noun.
        if (ClassInMask(i, (1u << PosAdjective) | (1u << PosDeterminer)) && ClassIs(n, PosNoun) && SameGroup(i, n) &&
            !IsCompoundPart(i) && !WordIs(n, "proc.") && !HasAnyOf(*this, i, {61, 82, 84}) &&
            !HasAnyOf(*this, n, {82, 84})) {
            // Another adjective after a comma or "i", "albo", "lub" keeps the series in place.
            const int other = AfterComma(i + 1) ? i + 1 : WordInList(i + 1, "<i><albo><lub>") ? i + 2 : -1;
            // The second adjective has to agree with the series in two ways: it shares the group
            // or its group has feature 12, and its code is that of an adjective or participle.
            const bool series = other > i && (SameGroup(other, i) || GroupHasFeature(other, 12)) &&
                                (PosCodeIn(other, AdjectiveCodes) || PosCodeIn(other, ParticipleCodes));
            if (!series) {
                bool may = true;
                // Adjectives with a restricted code and participles move only if noun and
                // adjective are the whole group, at the end of the sentence or before a comma with
                // a noun after it. In other places they may have complements that would be torn
                // off.
                const bool restricted = IsWordInList(w.Readings.SubRecordCodeForClass(PosAdjective), restrictedCodes,
                                                     TCase::Exact, false) ||
                                        w.Readings.HasPosCodeIn(ParticipleCodes);
                if (restricted)
                    may = IsGroupFirst(n) && IsGroupLast(i) &&
                          (IsLastWord(i) || (AfterComma(i + 1) && ClassIs(i + 1, PosNoun)));
                if (TargetLang == LangGerman && entryFeature(i)) may = false;
                if (may) {
                    // A determiner gets an empty text and therefore passes the one-word test
                    // below.
                    const std::string t = ClassIs(i, PosDeterminer) ? std::string() : w.BaseTranslation();
                    const unsigned char last = t.empty() ? 0 : static_cast<unsigned char>(t.back());
                    // A translation of one word goes before the noun, and one with a blank stays
                    // behind it. Exceptions are translations ending in a joining mark, those that
                    // begin with "of% ", "one's own", and entries with the attribute outside
                    // German.
                    if (t.find(' ') == std::string::npos || last == '-' || last == 0xF7 || t.starts_with("of% ") ||
                        IsWordInList(t, ownTranslations, TCase::Exact, false) ||
                        (TargetLang != LangGerman && entryFeature(i))) {
                        const TCustomWypSlowo& noun = Word(n);
                        // With the noun at 2 and the adjective at 3, the adjective takes place 2
                        // and the noun becomes 3. Leaving the edge of the group can drop the
                        // adjective from it, which RejoinGroup repairs.
                        words_.MoveWord(i, n);
                        RejoinGroup(*this, w, noun);
                    }
                }
                // Reached whether or not the adjective moved, so the later rules do not touch a
                // word in this position. A series does not get here and goes on to them.
                continue;
            }
        }
        // 2. An adjective of a long translation goes behind its noun.
        if (ClassIs(i, PosAdjective) && ClassIs(i + 1, PosNoun) && SameGroup(i, i + 1) &&
            !HasAnyOf(*this, i, {82, 84}) && !HasAnyOf(*this, i + 1, {82, 84}) && !w.HasFeature(pl::FMoved)) {
            const std::string t = w.BaseTranslation();
            const std::vector<std::string> parts = BlankSeparated(t);
            // Three words or more are always long enough, as in "made of wood". Two words count
            // only if the first is a listed preposition, as in "without end". "Sam" qualifies when
            // it means "oneself" and no "ten" precedes it.
            if ((WordIs(i, "sam") && !WordIs(n, "ten") && t == "oneself") ||
                (parts.size() >= 2 && IsWordInList(parts[0], prepositions, TCase::Exact, false)) || parts.size() >= 3) {
                const TCustomWypSlowo& noun = Word(i + 1);
                words_.MoveWord(i, i + 2);
                // The loop meets the adjective again at i + 1. The mark keeps this rule from
                // carrying it past another noun that follows there.
                w.SetFeature(pl::FMoved);
                RejoinGroup(*this, w, noun);
                continue;
            }
        }
        // 3. A predicative adjective before "być" goes behind it.
        if (TargetLang != LangRussian && i > 0 && ClassIs(i, PosAdjective) && IsNominalGroupSingle(i) &&
            !LemmaInList(i, relatives) && !HasAnyOf(*this, i, {120, 121}) && InGroup(i + 1) &&
            LemmaInList(i + 1, copulas) && !(GroupTypeIs(i + 1, 2) && IsGroupFirst(i + 1)) &&
            !(LemmaMatches(i, "taki") && IsRoleGroupWord(i + 2, true, true, true, true, true)) &&
            FindRoleGroupInClause(i, true, true, true, true, true) != i + 2) {
            // The preposition is remembered before the adjective leaves and is then set in front
            // of it again. With the adjective at 1 and "być" alone in its group at 2, the
            // adjective goes to 3. The rule does not apply when the subject stands right behind
            // the copula.
            TCustomWypSlowo* preposition = ClassIs(n, PosPreposition) ? &Word(n) : nullptr;
            MoveGroupOrWord(i, WordAfterGroup(i + 1));
            if (preposition != nullptr) words_.MoveWord(IndexOf(*this, *preposition), IndexOf(*this, w));
            continue;
        }
        // 4. German: "się" after a participle or verbal noun comes before it.
        if (TargetLang == LangGerman && WordIs(i, sie) && w.HasFeature(pl::FSieAfterNoun) && w.OutputOn) {
            // Read before the move, so that "się" joins its neighbour's group only if it was
            // outside groups to begin with.
            const bool grouped = InGroup(i);
            const TCustomWypSlowo& before = Word(n);
            words_.MoveWord(i, n);
            if (!grouped) RejoinGroup(*this, w, before);
            continue;
        }
        // 5. English: "ich wielu" becomes "many of them".
        if (TargetLang == LangEnglish && WordIs(i, "ich2") && WordIs(i + 1, "wielu") && IsNominalGroupLast(i + 1)) {
            // With "ich2" at 0 and "wielu" at 1, the target 2 puts "ich2" behind it, and the "of"
            // is then added to the group in which the moved word stands.
            words_.MoveWord(i, i + 2);
            const int k = IndexOf(*this, w);
            if (InGroup(k)) {
                GroupOf(k).BeforeTexts.push_back("of");
                // Records on the group that its case is already expressed by a preposition, which
                // is the "of" just added.
                GroupOf(k).AddFeature(pl::GCasePreposition);
            }
        }
    }
}
