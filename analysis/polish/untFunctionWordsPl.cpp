// The short function words whose translation depends on the sentence around
// them: the negation "nie", "tak", "je", "niech", "były", "czy", "który",
// "jaki", "wolno", "bardzo", "aby", "jak", "raz", "dość", "im … tym",
// "temu" and a few Russian comparatives. Most become a numbered homonym,
// an entry of its own ("nie1" … "nie6"), and take their reading again.
#include <string>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "settings/untTransUstawienia.h"

namespace {

constexpr int FNegationToInsert = 73; // a "nie" is to stand before the word
constexpr int FTimePreposition = 219; // a preposition before a time noun
constexpr int FEnglishLetVerb = 197;  // the verb of an English "let" phrase
constexpr int FEnglishLetObject = 198; // its pronoun
constexpr int FFrenchNegated = 74;    // a French "ne" belongs to this word

// Words that make a following "nie" agree with them ("nikt nie przyszedł").
const std::string& NegativeWords() {
    // Each word is closed in angle brackets so that a search matches whole words. The inflected
    // forms are spelled out because these lists are tested against the text of the word, not its
    // lemma.
    static const std::string words = Lit(
        "<nigdy><nigdzie><nikt><nic><nikogo><nikomu><nikim><niczemu><niczego><niczym><nijak><żaden><żadnego>"
        "<żadnemu><żadnym><żadna><żadnej><żadną><żadne><żadni><żadnych><żadnymi>",
        LangPolish);
    return words;
}

// The settled impersonal predicatives with the plain "wolno" as well.
const std::string& ImpersonalPredicatives() {
    static const std::string words = "<wolno>" + pl::SettledPredicatives();
    return words;
}

// Words that may open an answer before "nie" or "tak" ("A nie", "Ale tak").
constexpr std::string_view SentenceOpeners = "<a><i><oraz><ale><ależ><albo><lecz><och><ach><o>";

// ResolveWolno meets the negation before "wolno" after ResolveNie has renamed it, hence the
// numbered keys. The test after "bardzo" looks ahead, where the word is still the plain "nie".
constexpr std::string_view Negations = "<nie><nie1><nie2>";

// The numbered homonyms stand beside the plain lemmas, so a relative is recognised before and
// after ResolveKtory has given it a new entry.
const std::string& RelativeLemmas() {
    static const std::string words =
        Lit("<który><który0><który06><który1><który14><który2><który3><który4><który5><która><które><którzy>",
            LangPolish);
    return words;
}

bool TextEndsInDigit(const std::string& text) { return !text.empty() && text.back() >= '0' && text.back() <= '9'; }

} // namespace

// One pass from left to right: a resolver sees the words before i already renamed and those after
// it still plain, and several tests depend on that. The word count is read again at each step
// because the pass itself inserts words.
void TWypowiedzeniePl::ResolveFunctionWords() {
    static const std::string ktory = Lit("<który><która><które>", LangPolish);
    static const std::string byly = Lit("<były><była><byli>", LangPolish);
    for (int i = 0; i < words_.WordCount(); ++i) {
        if (SourceLang == LangPolish && WordPl(i).HasFeature(FNegationToInsert)) {
            // The mark goes before the insertion, while i still names the marked word. That word
            // then moves on to i + 1 and is met again in the next step, where a mark left standing
            // would insert another "nie5".
            WordPl(i).ClearFeature(FNegationToInsert);
            words_.InsertWord(i, "nie5", false, false);
        }
        MarkTimePreposition(i);
        // The tests exclude one another, so a word gets at most one of these resolvers. "były" is
        // matched by its text, "który" and "jaki" by their lemma, which takes in their inflected
        // forms.
        if ((SourceLang == LangPolish && WordIs(i, "nie")) || (SourceLang == LangRussian && WordIs(i, "ne")))
            ResolveNie(i);
        else if (WordIs(i, "tak"))
            ResolveTak(i);
        else if (WordIs(i, "je"))
            ResolveJe(i);
        else if (WordInList(i, "<niech><niechaj>"))
            ResolveNiech(i);
        else if (WordInList(i, byly))
            ResolveByly(i);
        else if (WordIs(i, "czy"))
            ResolveCzy(i);
        else if (LemmaInList(i, ktory))
            ResolveKtory(i);
        else if (LemmaInList(i, "<jaki><jaka><jakie>"))
            ResolveJaki(i);
        else if (WordIs(i, "wolno"))
            ResolveWolno(i);
        // This runs for every word, also one that a resolver above has just handled: "niech" gets
        // its own output in ResolveNiech and the mood of its verb here.
        ResolveNeighbourWord(i);
        TWypSlowoPl& w = WordPl(i);
        // A final digit shows that a homonym was chosen, as when "nie" has become "nie1"; its
        // reading is then taken from the new entry. The step also ends here, so that
        // ResolvePairedWord does not settle the word a second time.
        if (TextEndsInDigit(w.Text) && w.Translatable) {
            ChooseReading(i);
            // Set after ChooseReading, so that these two stay prepositions whatever class the
            // chosen reading brought.
            if (WordInList(i, "<pod1><w1>")) w.WordClass = PosPreposition;
            continue;
        }
        ResolvePairedWord(i);
    }
}

void TWypowiedzeniePl::MarkTimePreposition(int i) {
    // The preposition is judged by the noun of the group right after it, not by the next word,
    // which may be an adjective or a numeral.
    if (!ClassIs(i, PosPreposition) || !InNominalGroup(i + 1)) return;
    const int noun = LastNounOfGroup(i + 1);
    if (HasFeature(noun, pl::FTimeWord)) WordPl(i).SetFeature(FTimePreposition);
}

bool TWypowiedzeniePl::IsStandaloneAnswer(int i) {
    // A comma counts as a word, so in "Nie, dziękuję" it stands at index 1. The answer may be the
    // whole sentence, follow one opener ("A nie"), come before the first comma with or without an
    // opener, or stand between two commas.
    const int count = words_.WordCount();
    const auto opener = [&](int k) { return WordInList(k, SentenceOpeners, true); };
    return count == 1 || (count == 2 && i == 1 && opener(0)) || (i == 0 && WordIs(1, ",")) ||
           (i == 1 && opener(0) && WordIs(2, ",")) || (WordIs(i - 1, ",") && WordIs(i + 1, ","));
}

// Looks back for a negative word, picks the key from that and from the neighbours, and then
// settles what the target language writes. The reading for the new key is taken later, in
// ResolveFunctionWords.
void TWypowiedzeniePl::ResolveNie(int i) {
    static const std::string sie1 = Lit("<się1>", LangPolish);
    static const std::string zaden = Lit("żaden", LangPolish);
    TWypSlowoPl& w = WordPl(i);
    const int p = i - 1;
    int k = i - 1;
    // Steps back over what may stand between a negative word and "nie". In "Nikt tego nie wie" k
    // starts at 1, passes "tego" and ends at 0, where the test after the loop finds "nikt". A
    // prepositional group is left in one jump: with its first word at 3 and the preposition at 2,
    // k becomes 1. The negative word is tested first, so that none is skipped as a pronoun.
    while (k > 0) {
        if (WordInList(k, NegativeWords())) break;
        if (InPrepositionalGroup(k))
            k = GroupOf(k).First - 2;
        else if (WordInList(k, pl::ObliquePronouns()) || ClassIs(k, PosAdverb) ||
                 WordInList(k, Lit("<to><to1><to2><tego>", LangPolish)))
            --k;
        else
            break;
    }
    std::string key;
    const int b = SkipListWords(i + 1, sie1, TSearchDirection::Forward);
    // With "żaden" the negative word opens a group and k rests on a later word of it: in "Żaden
    // uczeń nie przyszedł" k is at "uczeń", so the first word of the group is tested as well.
    const bool negativeBefore =
        WordInList(k, NegativeWords()) || (InNominalGroup(k) && LemmaMatches(GroupOf(k).First, zaden));
    if (negativeBefore) {
        key = "nie2";
    } else if ((ClassIs(b, PosVerb) || WordInList(i + 1, ImpersonalPredicatives())) && !ClassIs(p, PosPreposition)) {
        // A negative word may also follow the verb: in "Nie widzi nikogo" i is 0, b is 1 and the
        // search finds "nikogo" at 2, which turns "nie1" into "nie2". It goes no further than i +
        // 3 and stops at another verb.
        key = "nie1";
        for (int j = b + 1; j <= i + 3 && IsWordIndex(j) && !ClassIs(j, PosVerb); ++j)
            if (WordInList(j, NegativeWords())) key = "nie2";
    } else if (ClassIs(p, PosPreposition)) {
        // After a preposition "nie" is no negation but the pronoun, as in "czekam na nie".
        key = "nie3";
    } else {
        key = IsStandaloneAnswer(i) ? "nie6" : "nie4";
    }
    // "nie3" becomes a pronoun at once, ahead of its new reading, because the rules that follow go
    // by the class of a word.
    w.SetText(key);
    if (key == "nie3") w.WordClass = PosPronoun;

    switch (TargetLang) {
    case LangEnglish:
        // Beside a verb or a predicative the word itself is not written, since English does not
        // put a bare "not" before a finite verb. Elsewhere it stands as a word of its own: "not"
        // within a phrase, "no" as an answer.
        if (key == "nie1" || key == "nie2")
            w.OutputOn = 0;
        else if (key == "nie3")
            w.FixedText = "it";
        else if (key == "nie4" || key == "nie5")
            w.FixedText = "not";
        else if (key == "nie6")
            w.FixedText = "no";
        break;
    case LangGerman:
        if (key == "nie1" || key == "nie2") w.OutputOn = 0;
        break;
    case LangFrench: ResolveFrenchNie(i); break;
    case LangSpanish:
        // A negative word before the verb negates the clause by itself
        // ("Nadie sabe"); after the verb it takes "no" ("No sabe nadie").
        if (negativeBefore) w.OutputOn = 0;
        break;
    default: break;
    }
}

// French places its negation around the verb: "ne" before it, "pas" left to
// the generator, "non" before what is not a verb.
void TWypowiedzeniePl::ResolveFrenchNie(int i) {
    static const std::string sie1 = Lit("<się1>", LangPolish);
    TWypSlowoPl& w = WordPl(i);
    static const TCodeSet nonFinite = pl::Codes({51, 52});
    // The impersonal forms, codes 50 and 90, are taken out of the finite verbs so that they do not
    // get the "ne" and the mark of an ordinary verb.
    const TCodeSet verbs = FiniteVerbCodes() - pl::Codes({50, 90});
    static const std::string bylo = Lit("<było><będzie>", LangPolish);
    // The key has just been set by ResolveNie, and the cases are tried from the most particular
    // down. A predicative comes before the verbs because there "nie" is silenced and the negation
    // passes to the predicative as a mark.
    if (WordIs(i, "nie1")) {
        const int b = SkipListWords(i + 1, sie1, TSearchDirection::Forward);
        if (!IsWordIndex(b)) {
            w.FixedText = "ne";
        } else if (WordInList(b, pl::SettledPredicatives())) {
            w.OutputOn = 0;
            WordPl(b).SetFeature(FFrenchNegated);
        } else if (WordPl(b).OutputOn == 0 && WordInList(b, bylo) && WordInList(b + 1, pl::SettledPredicatives())) {
            // In "nie było wolno" the form "było" may be hidden, with its output off. The marks
            // then go to the predicative behind it, at b + 1, since a mark on the hidden word
            // would not belong to anything written.
            w.OutputOn = 0;
            WordPl(b + 1).SetFeature(pl::FNegatedVerb);
            WordPl(b + 1).SetFeature(FFrenchNegated);
        } else if (PosCodeIn(b, verbs) || TenseIs(b, 6)) {
            // The mark on the verb tells that a "ne" belongs to it; the word before it gets this
            // half of the negation and no more.
            w.FixedText = "ne";
            WordPl(b).SetFeature(FFrenchNegated);
        } else if (PosCodeIn(b, nonFinite) || PosCodeIn(b, ParticipleCodes)) {
            w.FixedText = "non";
        } else if (PosCodeIs(b, 1)) {
            // Before an infinitive both halves stand together in French ("ne pas fumer"), so they
            // are written here as one text and the verb gets no mark.
            w.FixedText = "ne pas";
        }
    } else if (WordIs(i, "nie2")) {
        // With "nie2" a negative word elsewhere in the clause does the work of "pas" ("personne ne
        // sait"). So a verb gets a plain "ne" without FFrenchNegated, and an infinitive gets "ne"
        // where "nie1" would give "ne pas".
        const int b = i + 1;
        if (!IsWordIndex(b))
            w.FixedText = "non";
        else if (WordInList(b, pl::SettledPredicatives()))
            w.OutputOn = 0;
        else if (WordPl(b).OutputOn == 0 && WordInList(b, bylo) && WordInList(b + 1, pl::SettledPredicatives())) {
            w.OutputOn = 0;
            WordPl(b + 1).SetFeature(pl::FNegatedVerb);
        } else if (PosCodeIn(b, verbs | pl::Codes({51})))
            w.FixedText = "ne";
        else if (PosCodeIn(b, nonFinite) || PosCodeIn(b, ParticipleCodes))
            w.FixedText = "non";
        else if (PosCodeIs(b, 1))
            w.FixedText = "ne";
        else if (PosCodeIn(b, NumeralCodes | NounLikeCodes() | AdjectiveCodes))
            w.FixedText = "non";
        else
            w.FixedText = "ne";
    }
}

void TWypowiedzeniePl::ResolveTak(int i) {
    TWypSlowoPl& w = WordPl(i);
    // "Tak, wiem" is an answer and gives "tak1"; "tak ciekawa" gives "tak2", and toward Spanish
    // also the fixed text "tan" if nothing has set one before.
    w.SetText(IsStandaloneAnswer(i) ? "tak1" : "tak2");
    // Before a describing word "tak" says how much, not in what way ("tak
    // ciekawa, że…": tan interesante que…); words of amount and time have
    // their own Spanish form (tanto, tanto tiempo) and keep the general one.
    static const std::string amounts =
        Lit("<dużo><wiele><bardzo><mało><długo><często><samo><jak><zwany><zwana><zwane><więc>", LangPolish);
    if (TargetLang == LangSpanish && w.FixedText.empty() && (ClassIs(i + 1, PosAdjective) || ClassIs(i + 1, PosAdverb)) &&
        !WordInList(i + 1, amounts, true))
        w.FixedText = "tan";
}

void TWypowiedzeniePl::ResolveJe(int i) {
    static const std::string pronouns =
        Lit("<mi><mnie><mię><ci><Ci><tobie><ciebie><Ciebie><Tobie><cię><go><mu><jemu><ją><je><nas><nam><was><wam>"
            "<Was><Wam><im>",
            LangPolish);
    // "je" is the pronoun "them" or the verb "eats". A verb on either side, or another object
    // pronoun before it ("daj mu je"), makes it the object: "Widzę je" gives "je1". In "On je
    // chleb" none of these holds, as "on" is not in the list, and it becomes "je2".
    const bool object =
        (i > 0 && (ClassIs(i - 1, PosVerb) || WordInList(i - 1, pronouns))) || ClassIs(i + 1, PosVerb);
    WordPl(i).SetText(object ? "je1" : "je2");
}

// Settles the word itself. Its verb gets the mood afterwards in ResolveNeighbourWord, which also
// drops the word toward German.
void TWypowiedzeniePl::ResolveNiech(int i) {
    TWypSlowoPl& w = WordPl(i);
    switch (TargetLang) {
    case LangFrench: w.FixedText = "que"; break;
    case LangItalian:
    case LangSpanish: w.OutputOn = 0; break;
    case LangEnglish: {
        int first = -1;
        int last = -1;
        ClauseBounds(i, first, last);
        static const TCodeSet let = pl::Codes({2, 4, 7, 26, 28, 31});
        int verb = -1;
        for (int k = i; k <= last && verb < 0; ++k)
            if (PosCodeIn(k, let)) verb = k;
        // Without a verb in the clause there is no "let" phrase to build, so the word keeps its
        // ordinary translation.
        if (verb < 0) break;
        WordPl(verb).SetFeature(FEnglishLetVerb);
        struct TObject {
            const char* Word;
            const char* Text;
        };
        // The Polish subject becomes an English object: "Niech on idzie" is "let him go". The
        // forms are therefore fixed here and do not depend on the case found in the Polish.
        static const TObject objects[] = {{"ja", "me"},  {"on", "him"},   {"ono", "it"},
                                          {"ona", "her"}, {"oni", "them"}, {"one", "them"}};
        // The search stays between "niech" and the verb and ends at the first pronoun found, so
        // one object is marked at most.
        for (int k = i; k <= verb; ++k)
            for (const TObject& o : objects)
                if (WordIs(k, o.Word)) {
                    WordPl(k).SetFeature(FEnglishLetObject);
                    WordPl(k).FixedText = o.Text;
                    return;
                }
        break;
    }
    default: break;
    }
}

// "były" is either the adjective "former" or a past form of "być". Another finite verb before the
// next comma, dash or conjunction speaks for the adjective, as the clause then has its predicate:
// "Były prezydent przyszedł".
void TWypowiedzeniePl::ResolveByly(int i) {
    static const std::string bylyLemma = Lit("były", LangPolish);
    static const std::string byc = Lit("być", LangPolish);
    if (SourceLang != LangPolish) return;
    const auto stops = [&](int k) { return ClassIs(k, PosConjunction) || WordInList(k, "<,><->"); };
    int verb = -1;
    for (int k = i + 1; IsWordIndex(k) && !stops(k) && verb < 0; ++k)
        if (PosCodeIn(k, FiniteVerbCodes())) verb = k;
    // The words before are searched when none of those after gave a verb.
    for (int k = i - 1; verb < 0 && IsWordIndex(k) && !stops(k); --k)
        if (PosCodeIn(k, FiniteVerbCodes())) verb = k;
    TWypSlowoPl& w = WordPl(i);
    const int n = i + 1;
    const int gender = GroupOf(n).Gender < 0 ? 255 : GroupOf(n).Gender;
    // The adjective also needs a noun-like group right after it, not opened by a pronoun, that
    // shares a case with it. If one condition fails, the word is read as "być".
    const bool adjective = verb >= 0 && GroupHasNounLike(n) && !ClassIs(n, PosPronoun) &&
                           HasCommonChars(CasesForGender(i, gender), GroupOf(n).Cases);
    if (adjective) {
        w.SelectReadingByLemma(bylyLemma, false);
        // A former group of its own would cut the adjective off from its noun. It is deleted
        // first, then the group of the noun is stretched back to i, and the noun gives up its mark
        // of a clause start because it no longer stands first.
        if (IsGroupSingle(i)) {
            words_.DeleteGroup(GroupOf(i).IndexInList());
            GroupOf(n).SetFirst(i);
            WordPl(n).ClearFeature(pl::FClauseStart);
        }
    } else {
        w.SelectReadingByLemma(byc, false);
    }
    // The reading chosen goes first; the verb is raised only when it is the
    // one chosen, or the two would tie as equals.
    w.SetPriorityByPosSet(AdjectiveCodes, adjective ? 'd' : '2', false);
    if (!adjective) w.SetPriorityByPosSet(FiniteVerbCodes() - pl::Codes({50, 90}), 'd', false);
}

// "Mamo, czy…?", "Słuchaj, czy…?", "Dzień dobry, czy…?": a call, a
// greeting or an aside of a few words before the first comma of a question;
// the question opens after the comma ("Mamá, ¿puedo salir?").
bool TWypowiedzeniePl::CallBeforeQuestion(int comma) {
    // The list matters for words that are read as verb forms, such as "słuchaj"; a greeting
    // without a verb passes the test below without it.
    static const std::string asides =
        Lit("<przepraszam><proszę><słuchaj><posłuchaj><słuchajcie><halo><cześć><dobrze>", LangPolish);
    static const std::string askers =
        Lit("<kto><co><gdzie><jak><czy><dlaczego><kiedy><ile><jaki><jaka><jakie><który><która><które><czemu><dokąd><skąd>",
            LangPolish);
    // "Pociąg, którym jechałeś, był pełny?": a relative describes the noun,
    // the question is whole.
    static const std::string relatives = Lit("<który><która><które><którzy><którego><której><którym><którą>", LangPolish);
    // The comma at 1 to 3 leaves one to three words before it, and the sentence must end as a
    // question.
    if (comma < 1 || comma > 3 || !WordIs(comma, ",") || !EndsWithText("?") || WordInList(comma + 1, relatives, true))
        return false;
    for (int k = 0; k < comma; ++k) {
        // A question word before the comma means that the question has already begun. The word
        // must also start with a letter; an empty one is tested as a blank and fails.
        if (WordInList(k, askers, true) || !IsLangWordChar(static_cast<std::uint8_t>(WordPl(k).Text.empty() ? ' ' : WordPl(k).Text[0]), LangPolish))
            return false;
        // "Wiesz, czy przyjdzie?" has a real verb before the comma, so the question is whole;
        // "Słuchaj, czy przyjdzie?" is a call.
        if (PosCodeIn(k, VerbFormCodes()) && !WordInList(k, asides, true)) return false;
    }
    return true;
}

void TWypowiedzeniePl::ResolveCzy(int i) {
    const int p = i - 1;
    // A verb before the comma does not count when it belongs to a call: in "Słuchaj, czy
    // przyjdziesz?" the word "czy" must be treated as if it opened the question.
    const bool verbBefore = IsWordIndex(FindPosCode(i, VerbFormCodes(), TSearchDirection::Backward, false)) &&
                            !CallBeforeQuestion(p);
    const bool verbAfter = IsWordIndex(FindPosCode(i + 1, VerbFormCodes(), TSearchDirection::Forward, false));
    TWypSlowoPl& w = WordPl(i);
    // "Nie wiem, czy przyjdzie" has verbs on both sides and a comma, and gives "czy2". What
    // matches neither this nor the "or" below becomes "czy4", except in a question with no verb
    // before: there the plain "czy" stays.
    if (verbBefore && verbAfter && (WordIs(p, ",") || ClassIs(p, PosConjunction)))
        w.SetText("czy2");
    // "kawa czy herbata": "or" between two words alike; at the start of a
    // question or after its comma it only asks ("Czy to miejsce jest wolne?").
    else if ((IsWordIndex(p) && !WordIs(p, ",") && GroupHasNounLike(p) && GroupHasNounLike(i + 1)) ||
             ((ClassIs(p, PosAdjective) || ClassIs(p, PosAdverb) || ClassIs(p, PosNumeral)) &&
              IsWordIndex(i + 1) && WordPl(p).PosCode == WordPl(i + 1).PosCode))
        w.SetText("czy3");
    else if (!(EndsWithText("?") && !verbBefore))
        w.SetText("czy4");
}

// The first case that fits wins, so the order matters: the question word, the possessive, the
// French object, the relative of a person, the relative of a thing, and "który4" for the rest.
void TWypowiedzeniePl::ResolveKtory(int i) {
    static const std::string obliqueForms = Lit("<którego><której><których>", LangPolish);
    const TCodeSet verbsAndNouns = VerbFormCodes() | NounLikeCodes();
    const auto become = [&](std::string_view key) { ReLookUpWord(i, Lit(key, LangPolish), 0); };
    // With no verb or noun before it in a question, the word asks and has nothing to refer back
    // to: "Który pociąg jedzie?"
    if (!IsWordIndex(FindPosCode(i, verbsAndNouns, TSearchDirection::Backward, false)) && EndsWithText("?")) {
        become("który3");
        return;
    }
    // A genitive form followed by a noun group is "whose": "człowiek, którego brat wyjechał".
    if (WordInList(i, obliqueForms) && WordInList(i - 1, "<i><oraz><lub><albo><,>") &&
        InNominalGroup(i + 1)) {
        become("który2");
        return;
    }
    if (TargetLang == LangFrench && GroupTypeIn(i, pl::ObjectGroupTypes())) {
        become("który14");
        return;
    }
    // q steps over a preposition between the comma and the relative. In "człowiek, z którym" the
    // relative is at 3, so q is 1, the comma is looked for at 1 and the noun described at c = 0.
    const int q = ClassIs(i - 1, PosPreposition) ? 1 : 0;
    const int c = i - 2 - q;
    const bool afterComma = WordIs(i - 1 - q, ",") && InNominalGroup(c);
    if (afterComma && HasFeature(GroupHeadIndex(c), pl::FPerson)) {
        become(q == 1 ? "który06" : "który0");
        return;
    }
    if (afterComma && (TargetLang == LangFrench || TargetLang == LangGerman || TargetLang == LangSpanish)) {
        const int head = GroupHeadIndex(c);
        // The persons have returned above; this asks further for a known noun, a relative inside a
        // prepositional group, and an overlap of their case slots.
        const bool french5 = TargetLang == LangFrench && InPrepositionalGroup(i) && !HasFeature(head, pl::FUnknownWord) &&
                             !HasFeature(head, pl::FPerson) && CaseSlotsOverlap(head, i);
        become(french5 ? "który5" : "który1");
        return;
    }
    become("który4");
}

void TWypowiedzeniePl::ResolveJaki(int i) {
    const TCodeSet verbsAndNouns = VerbFormCodes() | NounLikeCodes();
    const auto become = [&](std::string_view key) { ReLookUpWord(i, key, 0); };
    // At the opening the key depends on whether a noun goes with the word: "Jaki film lubisz?"
    // gives "jaki0", and the word without a noun gives "jaki0S".
    if (!IsWordIndex(FindPosCode(i, verbsAndNouns, TSearchDirection::Backward, false))) {
        become(GroupHasNounLike(i) ? "jaki0" : "jaki0S");
        return;
    }
    // The preposition is stepped over as in ResolveKtory. After the comma a noun group before it
    // makes the word relative ("jaki2"); in "Wiem, jaki film lubisz" a verb stands there, which
    // gives "jaki1".
    const int q = ClassIs(i - 1, PosPreposition) ? 1 : 0;
    if (WordIs(i - 1 - q, ","))
        become(InNominalGroup(i - 2 - q) ? "jaki2" : "jaki1");
    else
        become(IsNominalGroupSingle(i) ? "jaki4S" : "jaki4");
}

void TWypowiedzeniePl::ResolveWolno(int i) {
    static const std::string bylo = Lit("było", LangPolish);
    int first = -1;
    int last = -1;
    ClauseBounds(i, first, last);
    static const TCodeSet infinitive = pl::Codes({1});
    int b = -1;
    bool finite = false;
    bool infinitiveIn = false;
    // b is the first verb form from the start of the clause on. If the clause has none, the search
    // runs past its end until one is found, but finite and infinitiveIn take account of the clause
    // alone.
    for (int k = first; k >= 0 && IsWordIndex(k); ++k) {
        if (b < 0 && PosCodeIn(k, VerbFormCodes())) b = k;
        if (k > last) {
            if (b >= 0) break;
            continue;
        }
        finite = finite || PosCodeIn(k, FiniteVerbCodes());
        infinitiveIn = infinitiveIn || PosCodeIn(k, infinitive);
    }
    TWypSlowoPl& w = WordPl(i);
    const bool bInClause = b >= first && b <= last;
    // An infinitive without a finite verb makes "wolno" the predicate, "it is allowed": "Wolno
    // palić" gives "wolno11" and "Nie wolno palić" gives "wolno12".
    if (!finite && infinitiveIn) {
        w.SetText(WordInList(i - 1, Negations) ? "wolno12" : "wolno11");
    } else if (bInClause && WordIs(b, bylo)) {
        // In "Nie było wolno palić" the past moves from "było" to "wolno": the code of "było" is
        // cleared, so that it no longer counts as a verb, and the word and its group both take 22.
        // The negation may stand before either of the two.
        WordPl(b).SetPosCode(0);
        w.SetText(WordInList(i - 1, Negations) || WordInList(b - 1, Negations) ? "wolno22" : "wolno21");
        w.SourceTense = 22;
        GroupOf(i).VerbForm = 22;
    } else {
        // "Jedzie wolno", with a finite verb and no infinitive, gives "wolno3".
        w.SetText(!finite || infinitiveIn ? "wolno4" : "wolno3");
    }
    // These two keys already stand for the negated phrase, so the separate "nie" is silenced,
    // whether it stands before "wolno" or before "było".
    if (TargetLang == LangItalian && WordInList(i, "<wolno12><wolno22>")) {
        if (WordInList(i - 1, Negations))
            WordPl(i - 1).OutputOn = 0;
        else if (WordInList(b - 1, Negations))
            WordPl(b - 1).OutputOn = 0;
    }
}

// The words settled by their neighbours: degree, subjunctive openers,
// commas before relatives, "jak", "raz" and "chcieć".
void TWypowiedzeniePl::ResolveNeighbourWord(int i) {
    static const std::string niech = Lit("<niech><niechaj><chociaż>", LangPolish);
    static const std::string aby = Lit("<aby><żeby><by1>", LangPolish);
    static const std::string relativesOrZe = RelativeLemmas() + Lit("<że>", LangPolish);
    static const std::string chciec = Lit("chcieć", LangPolish);
    static const std::string chciec2 = Lit("chcieć2", LangPolish);
    TWypSlowoPl& w = WordPl(i);
    const int p = i - 1;
    const int n = i + 1;
    const auto degree = [&](int k) { return ClassIs(k, PosAdjective) || ClassIs(k, PosAdverb); };
    if (WordIs(i, "bardzo")) {
        // Clitic pronouns and "za" with its pronoun may stand between
        // "bardzo" and its verb: "bardzo cię kocham", "bardzo za tobą tęsknię".
        static const std::string clitics =
            Lit("<cię><mi><ci><go><ją><je><ich><mu><im><się><nas><was><mnie><ciebie><jej>", LangPolish);
        static const std::string instrumental = Lit("<mną><tobą><nim><nią><nami><wami><nimi>", LangPolish);
        int q = n;
        static const std::string za = Lit("<za><za1><za5>", LangPolish);
        // In "bardzo za tobą tęsknię" q jumps two words, over "za" and its pronoun, and lands on
        // the verb; a clitic moves it by one. "za" without such a pronoun ends the walk.
        while (WordInList(q, clitics) || (WordInList(q, za) && WordInList(q + 1, instrumental)))
            q += WordInList(q, clitics) ? 1 : 2;
        if (q > n && ClassIs(q, PosVerb))
            w.SetText("bardzo2");
        else if (degree(n) || degree(p))
            w.SetText("bardzo1");
        else if (ClassIs(p, PosVerb) || ClassIs(n, PosVerb) || (WordInList(n, Negations) && ClassIs(i + 2, PosVerb)))
            w.SetText("bardzo2");
    } else if (WordInList(i, niech)) {
        // "Chociaż jest zimno": Spanish "aunque" of a fact takes the
        // indicative ("aunque hace frío").
        if (TargetLang == LangSpanish && WordIs(i, Lit("chociaż", LangPolish), true)) return;
        const int v = FindPosCode(i, FiniteVerbCodes(), TSearchDirection::Forward, false);
        // A finite verb of a later clause must not take the mood, so both words have to share the
        // same clause start.
        if (!IsWordIndex(v) || ClauseFirst(v) != ClauseFirst(i)) return;
        TCustomWypGrupa& g = GroupOf(v);
        g.AddFeature(6);
        g.AddFeature(7);
        SetSubordinateTargetVerbForm(v, false);
        if (TargetLang == LangGerman) {
            w.OutputOn = 0;
            // Set last, so that this form stands for German whatever SetSubordinateTargetVerbForm
            // chose.
            g.TargetVerbForm = 3;
        }
    } else if (WordInList(i, aby)) {
        ResolveAby(i);
    } else if (WordIs(i, ",")) {
        if (TargetLang == LangItalian) {
            if (LemmaInList(n, relativesOrZe) && WordPl(n).BaseTranslation() == "che")
                w.OutputOn = 0;
        } else if (TargetLang == LangEnglish) {
            // English writes no comma before "that" or a defining relative; the relative may have
            // its preposition between, as in ", z którym", and is then looked for at i + 2.
            if (LemmaInList(n, relativesOrZe) ||
                (ClassIs(n, PosPreposition) && LemmaInList(i + 2, RelativeLemmas())))
                w.OutputOn = 0;
        } else if (TargetLang == LangSpanish) {
            // Polish sets off every subordinate clause by a comma; Spanish
            // writes none before "que", "si", "para" and "cuando" that open
            // one.
            static const std::string openers = Lit("<że><czy><czy4><aby><żeby><kiedy><gdy>", LangPolish);
            // The comma after a call must stay, since the Spanish "¿" goes after it; the result is
            // therefore kept to block the removal below.
            const bool call = CallBeforeQuestion(i);
            if (call) w.SetFeature(pl::FQuestionOpensAfter);
            // Nor before "si" of a condition after the clause it bears on:
            // "Elige una carpeta si no quieres…"; before the clause, or
            // after an aside ("Por ejemplo, si…"), the comma stays.
            // A phrase may open with it: "jeśli chcesz", "jeśli nie ma".
            static const std::string jesli = Lit("jeśli", LangPolish);
            static const std::string jezeli = Lit("jeżeli", LangPolish);
            const auto opensWith = [&](const std::string& word) {
                const std::string t = IsWordIndex(n) ? PlLowerCase(WordPl(n).Text) : std::string();
                // The word must end where the text ends or at a blank: "jeśli nie ma" counts, a
                // longer word that merely begins alike does not. With no word after the comma t is
                // empty and nothing matches.
                return t.starts_with(word) && (t.size() == word.size() || t[word.size()] == ' ');
            };
            const int verbBefore = FindPosCode(i - 1, FiniteVerbCodes(), TSearchDirection::Backward, true);
            const bool conditionAfter = (opensWith(jesli) || opensWith(jezeli)) && IsWordIndex(verbBefore) &&
                                        PosCodeIn(verbBefore, FiniteVerbCodes());
            // A relative loses its comma when its translation is "que"; with another translation
            // the comma stays.
            if ((WordInList(n, openers) || LemmaInList(n, openers) || conditionAfter ||
                 (LemmaInList(n, RelativeLemmas()) && WordPl(n).BaseTranslation() == "que")) &&
                !call)
                w.OutputOn = 0;
        }
    } else if (WordIs(i, "jak")) {
        ResolveJak(i);
    } else if (LemmaMatches(i, "raz")) {
        // The bare form "raz" alone in its nominal group gives "raz1"; inflected forms and a "raz"
        // with other words in the group give "raz2".
        w.SetText(WordIs(i, "raz") && IsNominalGroupSingle(i) ? "raz1" : "raz2");
    } else if (LemmaMatches(i, chciec) && w.SourceTense == 4) {
        // The form's code stays: the verb keeps its person and number.
        ReLookUpWord(i, chciec2, w.PosCode);
    }
}

// Goes by the first verb form after the word. An infinitive gives a homonym; the past, or form 4
// with a person of 1 to 3, gives a subordinate clause; any other verb leaves the word as it is.
void TWypowiedzeniePl::ResolveAby(int i) {
    TWypSlowoPl& w = WordPl(i);
    const int v = FindPosCode(i + 1, VerbFormCodes(), TSearchDirection::Forward, false);
    if (!IsWordIndex(v)) return;
    const TWypSlowoPl& verb = WordPl(v);
    if (verb.PosCode == 1) {
        // The digit is added to the word's own text, so "aby" becomes "aby1" and "żeby" becomes
        // "żeby1". English drops the word, as the infinitive alone says the purpose.
        w.SetText(w.Text + "1");
        if (TargetLang == LangEnglish) w.OutputOn = 0;
        return;
    }
    if (!(verb.SourceTense == 2 || (verb.SourceTense == 4 && verb.SourcePerson >= 1 && verb.SourcePerson <= 3)))
        return;
    TCustomWypGrupa& g = GroupOf(v);
    if (TargetLang == LangEnglish) {
        w.FixedText = "so that";
    } else if (TargetLang == LangGerman) {
        w.FixedText = "damit";
        g.TargetVerbForm = 1;
    }
    g.AddFeature(6);
    SetSubordinateTargetVerbForm(v, true);
}

void TWypowiedzeniePl::ResolveJak(int i) {
    static const std::string wiedziec = Lit("wiedzieć", LangPolish);
    static const std::string mowic = Lit("<mówić><powiedzieć>", LangPolish);
    TWypSlowoPl& w = WordPl(i);
    const int v = FindPredicate(i);
    // Tells whether a second finite verb follows the predicate, which means that the "jak" clause
    // has a main clause after it. It is called where v is known not to lie before i.
    const auto verbAfter = [&] {
        return IsWordIndex(FindPosCode(v + 1, FiniteVerbCodes(), TSearchDirection::Forward, false));
    };
    std::string key;
    // With no predicate after it, "jak" either hangs on a verb of knowing ("nie wiem jak") or
    // compares.
    if (v < 0 || v < i) {
        key = LemmaMatches(v, wiedziec) ? "jak0" : "jak1";
    } else if (EndsWithText("?")) {
        key = "jak2";
    } else if (LemmaInList(v, mowic)) {
        key = "jak30";
    } else if (IsWordIndex(FindPosCode(i - 1, FiniteVerbCodes(), TSearchDirection::Backward, false))) {
        key = "jak3";
    } else if (!WordIs(i - 1, ",") && InNominalGroup(i + 1)) {
        // A comma between the noun and the predicate closes a comparison: "Jak każdy, lubię lato"
        // gives "jak1".
        const bool comma = FindListWordIn(i + 2, v - 1, "<,>") >= 0;
        key = comma ? "jak1" : verbAfter() ? "jak4" : "jak0";
    } else {
        key = verbAfter() ? "jak4" : "jak0";
    }
    w.SetText(key);
}

// The words settled only when no homonym was chosen: "dość", "ten sam",
// "im … tym", "temu" and a few others.
void TWypowiedzeniePl::ResolvePairedWord(int i) {
    static const std::string dosc = Lit("dość", LangPolish);
    static const std::string dosc2 = Lit("dość2", LangPolish);
    static const std::string timeUnits = Lit("<miesiąc><rok><lata><tydzień><dzień><godzina><minuta>", LangPolish);
    TWypSlowoPl& w = WordPl(i);
    const int n = i + 1;
    const auto comparative = [&](int k) {
        static const std::string words =
            Lit("<bardziej><większy><lepszy><więcej><lepiej><szybciej><dalej>", LangPolish);
        // Comparatives are known by their degree; the list catches common ones whose reading may
        // not carry it.
        return ((ClassIs(k, PosAdjective) || ClassIs(k, PosAdverb)) && WordPl(k).Degree == 1) || WordInList(k, words);
    };
    const auto dropSingleGroup = [&](int k) {
        if (IsGroupSingle(k)) words_.DeleteGroup(GroupOf(k).IndexInList());
    };
    if (WordIs(i, dosc) && (ClassIs(n, PosAdjective) || ClassIs(n, PosAdverb)) &&
        !InNominalGroup(i + 2)) {
        if (TargetLang == LangEnglish && Settings().PlZmieniajSzykPlEn && !w.HasFeature(pl::FMoved)) {
            // Marked, so that the loop meeting it again does not move it on.
            w.SetFeature(pl::FMoved);
            // "dość duży" becomes "duży dość", in the order of "big enough". This applies when no
            // nominal group stands right after the describing word.
            words_.MoveWord(i, i + 2);
        }
        else if (TargetLang == LangGerman)
            ReLookUpWord(i, dosc2, 0);
    } else if (LemmaMatches(i, "ten") && LemmaMatches(n, "sam")) {
        // The pair is read as one phrase held by the second word; the first gives up its code so
        // that it does not act as a word of its own.
        w.SetPosCode(0);
        ReLookUpWord(n, "tensam", 0);
    } else if (LemmaMatches(i, "taki") && LemmaMatches(n, "sam")) {
        // "taka sama", "takie same": the forms of "taki sam" the look-up
        // does not join, read as the phrase ("el mismo", "igual").
        w.SetPosCode(0);
        // The form's own code keeps its number and gender for agreement.
        ReLookUpWord(n, Lit("taki sam", LangPolish), WordPl(n).PosCode);
        dropSingleGroup(i);
    } else if (WordIs(i, "im") && comparative(n)) {
        const int tym = FindListWord(n, "<tym>", TSearchDirection::Forward);
        // Both halves must be found before either is changed, as in "im więcej, tym lepiej"; an
        // "im" without its partner keeps its reading.
        if (!IsWordIndex(tym) || !comparative(tym + 1)) return;
        dropSingleGroup(i);
        dropSingleGroup(tym);
        w.SetText("im2");
        // This word lies ahead of i. When the main loop reaches it, the digit in "tym2" makes it
        // take its reading.
        WordPl(tym).SetText("tym2");
    } else if (WordIs(i, "temu") &&
               LemmaInList(i - 1, timeUnits) &&
               GroupCaseMeets(i - 1, "4ABD", false)) {
        // "dwa lata temu": the word follows a noun of time and leaves any group of its own before
        // it gets the key.
        dropSingleGroup(i);
        w.SetText("temu2");
    } else if (SourceLang == LangPolish && TargetLang == LangRussian && WordInList(i, "<dwa><trzy><cztery>")) {
        const int noun = LastNounOfGroup(i);
        // Russian puts the noun after two, three and four in the genitive singular, so a group
        // that is plural in Polish gets number 1 and case 2 on its noun.
        if (noun >= 0 && GroupOf(i).Number == 2) {
            WordPl(noun).TargetNumber = 1;
            WordPl(noun).TargetCase = 2;
        }
    } else if (SourceLang == LangRussian) {
        ResolveRussianComparative(i);
    }
}

void TWypowiedzeniePl::ResolveRussianComparative(int i) {
    static const std::string bolshe = Lit("bol'še", LangPolish);
    static const std::string wiecejOd = Lit("więcej od $2", LangPolish);
    static const std::string zaczac = Lit("zacząć *9", LangPolish);
    TWypSlowoPl& w = WordPl(i);
    const int n = i + 1;
    const TCodeSet modifiers = AdjectiveCodes | ParticipleCodes;
    if (LemmaMatches(i, "samyj")) {
        // "samyj" before an adjective that shares a gender and case with it forms the superlative:
        // the word falls silent and the adjective carries degree 2.
        if (PosCodeIn(n, AdjectiveCodes) && !w.GenderCase.CommonCasesWith(WordPl(n).GenderCase).empty()) {
            w.OutputOn = 0;
            WordPl(n).Degree = 2;
        }
    } else if (WordIs(i, bolshe)) {
        // With a noun group in a fitting case this is "more than": the translation brings its own
        // "od", and the group is put in the genitive that "od" requires.
        if (InNominalGroup(n) && GroupCaseMeets(n, "2B", false)) {
            w.RestrictTranslations(wiecejOd, false);
            GroupOf(n).TargetCase = 2;
        }
    } else if (LemmaMatches(i, "stat'")) {
        // Beside an infinitive the verb means "to begin"; without one it keeps its other
        // translations.
        if (NearestCodeInSet(i, pl::Codes({1}), true, true) >= 0)
            w.RestrictTranslations(zaczac, false);
    } else if (WordIs(i, "bolee")) {
        // Before an adjective or participle the word forms a comparative, "bardziej"; before any
        // other nominal group it is an amount, "więcej od".
        if (InNominalGroup(n))
            w.RestrictTranslations(PosCodeIn(n, modifiers) ? "bardziej *6" : wiecejOd, false);
    } else if (WordIs(i, "naibolee")) {
        if (InNominalGroup(n) && PosCodeIn(n, modifiers)) w.RestrictTranslations("najbardziej *6", false);
    }
}
