// The rules of an English target: subject and object order, existential
// "there", impersonal "można"/"trzeba" and "nie ma", modal objects, object
// pronouns before the verb, articles, the progressive and subject pronouns
// after the verb, and the modal mark of a clause. Every step acts only for
// an English target (the existential and impersonal rules also for German
// and French), so a Spanish translation never changes through them.
#include <string>
#include <string_view>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untWordLists.h"
#include "settings/untTransUstawienia.h"

namespace {

// Put on the verb whose object has taken the subject's place in front, or on the infinitive when a
// modal, "można" or "trzeba" governs it. The object's group gets type 33 at the same time, and a
// written subject's group gets type 32.
constexpr int FExistentialMove = 199; // a verb or infinitive whose object leads the English clause
constexpr int FEnglishModal = 86;     // a verb in a clause with an English modal
constexpr int FProgressive = 37;

const char* const Negations = "<nie><nie1><nie2>";

// A move shifts word indexes but leaves the word objects where they are in memory. Code that moves
// words therefore keeps a reference and asks for the index again through this function.
int IndexOf(TWypowiedzeniePl& u, const TCustomWypSlowo& w) { return u.Words().IndexOfWord(&w); }

// Where a group moved behind verb v lands: right behind v's group, or
// behind the infinitive that follows it.
int BehindVerb(TWypowiedzeniePl& u, int v) {
    // With the verb alone in its group at 2 and an infinitive at 3, after is 3 and the result is
    // 4. Without the infinitive the result is 3. This keeps the object from landing between a verb
    // and the infinitive it governs.
    const int after = u.WordAfterGroup(v);
    return u.IsInfinitive(after) ? u.WordAfterGroup(after) : after;
}

// A relative pronoun that is the object has to stay at the head of its clause, so the cases that
// move or turn a fronted object exclude it with this test.
bool IsRelativeKtory(TWypowiedzeniePl& u, int i) {
    static const std::string lemmas =
        Lit("<który><która><które><który0><który1><który14><który2><który3><który4><który5>", LangPolish);
    return u.LemmaInList(i, lemmas);
}

// The subject, object and object-like groups of one clause and the tests
// the word-order cases share.
struct TEnglishClause {
    TWypowiedzeniePl& U;
    // Start and End are inclusive word indexes of the clause, and V is the index of its predicate.
    int Start;
    int End;
    int V;
    // S, O and Un are word indexes, with -1 for a group that is not there. Run fills them once and
    // no case refreshes them, so after a move they no longer point at their groups. Tags and role
    // changes must come before the move.
    int S = -1;
    int O = -1;
    int Un = -1;

    // The single flag strict feeds two parameters in opposite senses, so a caller chooses between
    // a strict and a loose check and cannot mix them.
    bool Others(int x, int y, bool strict) { return U.OnlyObliqueGroupsBetween(Start, End, x, !strict, strict, y); }
    // The clause stands alone or a subordinating conjunction follows it.
    bool Closed() { return U.ClauseEndsAfter(End, Start > 0); }
    bool Opener() { return U.GroupAfterConjunction(Start, V); }
    // Required wherever an object in front of the verb is moved or turned into the leading group.
    // The case with both groups behind the verb does not ask for it.
    bool Free(int y) { return !U.GroupHasFeature(y, 4) && !U.GroupHasFeature(y, 42); }
    bool Pronoun(int y) { return U.ClassIs(y, PosPronoun); }
    // The tags record which case applied: [PS], [PS2] and [PS_I] go on a group that is about to
    // move, [PSH] and [PSH_I] on one that stays where it is.
    void Tag(int x, std::string_view tag) { U.WordPl(x).AddDebugTag(tag); }
    void MoveObjectBehindVerb(int o) {
        // The tag is written first because o stops naming the object once the group has moved.
        Tag(o, "[PS]");
        U.MoveGroupOrWord(o, BehindVerb(U, V));
    }
    void Run();
    void Transitive();
    void TransitiveThirdPerson();
    void Intransitive();
};

// Collects the groups of the clause and then runs at most one of the three case methods, chosen by
// the verb's transitivity and person. A predicate outside a verbal group leaves the clause as it
// is, since its group supplies the person and form tested below.
void TEnglishClause::Run() {
    if (!U.InVerbalGroup(V)) return;
    for (int k = Start; k <= End; ++k) {
        // The first matching word wins for each of the three indexes, and later groups of the same
        // type are ignored.
        if (S < 0 && U.GroupTypeIs(k, 6)) S = k;
        if (O < 0 && U.GroupTypeIn(k, TGroupTypeSet::Of({11, 39, 47, 48, 49}))) O = k;
        // A group of type 31 stands in for the subject in one case of TransitiveThirdPerson, and
        // there only when S is missing.
        if (Un < 0 && U.GroupTypeIs(k, 31)) Un = k;
    }
    const TCustomWypGrupa& vg = U.GroupOf(V);
    // The verb forms listed here count as personal whatever the person number is. A verb with form
    // 5 and person 3 therefore goes to Transitive, because this test comes before the one for 3
    // and 6.
    const bool personal = vg.PersonNumber == 1 || vg.PersonNumber == 2 || vg.PersonNumber == 4 ||
                          vg.PersonNumber == 5 || vg.VerbForm == 5 || vg.VerbForm == 52 || vg.VerbForm == 54 ||
                          vg.VerbForm == 55;
    // A transitive verb that is neither personal nor of person 3 or 6 matches none of the
    // branches, since the last one demands a verb that is not transitive. Its clause keeps its
    // order.
    if (U.IsTransitive(V) && personal)
        Transitive();
    else if (U.IsTransitive(V) && (vg.PersonNumber == 3 || vg.PersonNumber == 6))
        TransitiveThirdPerson();
    else if (!U.IsTransitive(V) && (U.IsIntransitive(V) || U.IsReflexive(V)))
        Intransitive();
}

// Brings an object from in front of the verb to behind it. In "Książkę czytam" O is 0, V is 1 and
// S is -1. S < O holds, BehindVerb gives 2, and if the remaining tests pass the object ends up
// after the verb.
void TEnglishClause::Transitive() {
    // A personal verb needs no subject group ("Książkę czytam"): a missing
    // subject stands before everything.
    if (O >= 0 && S < O && U.GroupBeforeIs(V, O, true, false) && !IsRelativeKtory(U, O) &&
        Others(S, O, true) && (Closed() || Pronoun(O)) && Free(O)) {
        // S < O is true both for a subject written before the object and for a missing one with S
        // = -1, so one branch serves both.
        MoveObjectBehindVerb(O);
    } else if (O >= 0 && S < V && U.GroupBeforeIs(V, O, true, true) && !IsRelativeKtory(U, O) &&
               Others(S, O, false) && (Closed() || Pronoun(O)) && Free(O)) {
        // Reached after the strict tests have failed. The subject now only has to stand before the
        // verb or be missing, and the groups between are checked in the loose form.
        Tag(O, "[PS2]");
        // Once the object has left, the words that followed it slide into its old place. With
        // object, attribute and verb at 0, 1 and 2, the object goes to 2 and the attribute now
        // stands at 0, which is oldIndex. The second move then puts the attribute behind the
        // object.
        const int oldIndex = U.GroupStart(O, false);
        // Held as a reference because O is out of date after the next line, while the attribute's
        // target place is computed from where the object stands by then.
        const TCustomWypSlowo& object = U.Word(O);
        U.MoveGroupOrWord(O, BehindVerb(U, V));
        // A genitive attribute that followed the object goes with it and
        // stays behind it.
        if (oldIndex < IndexOf(U, object) && U.GroupSubtypeIs(oldIndex, 1) && !U.SameGroup(oldIndex, V))
            U.MoveGroupOrWord(oldIndex, U.WordAfterGroup(IndexOf(U, object)));
    } else if (S < 0 && O >= 0) {
        // An object without a subject that met neither set of tests is tagged and not moved.
        Tag(O, "[PSH]");
    }
}

// Handles person 3 and 6, where the order of subject and object around the verb decides the
// outcome. Subject before object gives subject, verb, object. Object before subject keeps the
// object in front, and the two groups trade roles through swapRoles.
void TEnglishClause::TransitiveThirdPerson() {
    // Subject and object change roles for English: "SVB" and "DVB".
    const auto swapRoles = [&] {
        // Type 33 also keeps a listed pronoun in front later on, as EnglishPronounObjectOrder
        // passes over such groups in its move of listed object pronouns. EnglishModalObjectOrder
        // looks for type 11 and so does not turn the same object again.
        U.WordPl(V).SetFeature(FExistentialMove);
        U.GroupOf(S).SetType(32);
        U.GroupOf(O).SetType(33);
    };
    // Both groups stand before the verb here. A subject at 0, object at 1 and verb at 2 become
    // subject, verb, object.
    if (S >= 0 && O >= 0 && U.TwoGroupsBefore(V, S, O) && !IsRelativeKtory(U, O) && Others(S, O, true) &&
        (Closed() || Pronoun(O)) && !U.FollowsInfinitiveOrParticiple(O) && Free(O)) {
        if (S < O) {
            MoveObjectBehindVerb(O);
        } else if (!U.TranslatesAsBeOrHave(V)) {
            // Object, subject, verb becomes object, verb, subject. A verb translated as "be" or
            // "have" does not get here and keeps its order, because English forms no passive of it
            // in this sense.
            Tag(S, "[PS]");
            // Roles change before the move, while S, O and V still point at the right words.
            swapRoles();
            U.MoveGroupOrWord(S, U.WordAfterGroup(V));
        }
    } else if (S >= 0 && O >= 0 && U.TwoGroupsAfter(V, S, O) && Others(S, O, true) &&
               (Closed() || Pronoun(O) || Opener()) && !U.FollowsInfinitiveOrParticiple(O)) {
        // Both groups stand behind the verb. With the verb at 0, subject at 1 and object at 2, the
        // subject goes to 0 and the order becomes subject, verb, object.
        if (S < O) {
            Tag(S, "[PS]");
            U.MoveGroupOrWord(S, U.GroupStart(V, false));
        } else if (!U.TranslatesAsBeOrHave(V)) {
            // Verb, object, subject: the object goes in front of the verb and the subject is
            // already behind it, so one move is enough.
            Tag(O, "[PS]");
            swapRoles();
            U.MoveGroupOrWord(O, U.GroupStart(V, false));
        }
    } else if (S < 0 && Un >= 0 && O >= 0 && U.TwoGroupsBefore(V, Un, O) && Others(Un, O, true) &&
               (Closed() || Pronoun(O)) && !U.FollowsInfinitiveOrParticiple(O) && Free(O) && Un < O) {
        // The group at Un acts as the subject and keeps its type. Only the object moves, and only
        // when Un comes before it.
        MoveObjectBehindVerb(O);
    } else if (S >= 0 && O >= 0) {
        Tag(O, "[PSH]");
    }
}

// Turns verb before subject into subject before verb when the subject follows directly, apart from
// "się" and adverbs. With the verb at 0, "się" at 1 and the subject at 2, d goes from 1 to 2,
// equals S, and the subject is moved to 0.
void TEnglishClause::Intransitive() {
    if (S < 0) return;
    static const std::string sie = Lit("<się>", LangPolish);
    // The index check ends the skip at the end of the sentence, where there is no word left to
    // test.
    int d = U.WordAfterGroup(V);
    while (U.IsWordIndex(d) && (U.WordInList(d, sie) || U.ClassIs(d, PosAdverb))) ++d;
    // Any other word between the verb and the subject rules out the inversion, and the order is
    // kept.
    if (d != S) return;
    // These entries are compared with the whole base translation, including its "to". Subjects of
    // these verbs stay behind them.
    static const std::string still = "<to hang><to stand><to sit>";
    if ((U.VerbalGroupAfter(Start, V) || Opener()) && U.IsLoneNounGroup(S) &&
        !IsWordInList(U.WordPl(V).BaseTranslation(), still, TCase::Exact, false)) {
        Tag(S, "[PS_I]");
        U.MoveGroupOrWord(S, U.GroupStart(V, false));
    } else if (U.GroupStart(S, false) == U.WordAfterGroup(V)) {
        // Tagged only when the subject's group touches the verb's group. With "się" or an adverb
        // between them no tag is written.
        Tag(S, "[PSH_I]");
    }
}

} // namespace

void TWypowiedzeniePl::ReorderForEnglish() {
    // The word-order setting for Polish to English also switches off EnglishPronounObjectOrder and
    // EnglishSubjectPronounOrder, as well as the "have" case of EnglishModalObjectOrder.
    if (TargetLang != LangEnglish || !Settings().PlZmieniajSzykPlEn) return;
    ForEachClause([&](int first, int last) {
        const int v = FindPredicate(first);
        // A verb after a dash opens an apposition, not a clause of its own.
        const std::string between = v > 0 ? words_.GetPrzedPo(v - 1).After : std::string();
        if (v >= 0 && between.find('-') == std::string::npos) {
            TEnglishClause clause{*this, first, last, v};
            clause.Run();
        }
    });
}

// Handles a sentence of one clause that opens with its finite verb, with or without a negation
// before it. The verb gets "there" or "es" as a prefix, or the group behind it is brought to the
// front and takes that place instead.
void TWypowiedzeniePl::MarkExistentialSubject() {
    if (TargetLang != LangEnglish && TargetLang != LangGerman) return;
    const int n = words_.WordCount();
    // The test for zero words comes first so that the clause bounds are asked only when word 0
    // exists. A sentence of several clauses is left alone.
    if (n == 0 || ClauseFirst(0) != 0 || ClauseLast(0) != n - 1) return;
    const int v = WordInList(0, Negations) ? 1 : 0;
    if (!PosCodeIn(v, FiniteVerbCodes()) || IsLastWord(v)) return;
    // A role group has to be present, since without it the dummy subject would have nothing to
    // announce. Questions and clauses with a relative role are excluded.
    if (!ClauseHasRoleGroup(v, true, true, true, true, true) || EndsWithText("?") || ClauseHasRelativeRole(v)) return;
    // The trailing blank belongs to the prefix. EnglishSubjectPronounOrder relies on it when it
    // strips the six characters of "there " again.
    const std::string there = TargetLang == LangEnglish ? "there " : "es ";
    TWypSlowoPl& verb = WordPl(v);
    // With the word-order option off no group may be moved, so the prefix is the sole remedy. "To
    // exist" and "to come" get it even when the option is on.
    if (!WordOrderOptionOn() || IsWordInList(verb.BaseTranslation(), "<to exist><to come>", TCase::Exact, false)) {
        verb.Prefix = there + WordPl(0).Prefix;
        return;
    }
    const int next = WordAfterGroup(v + 1);
    // Fronting needs a nominal group right behind the verb, with no further nominal group after it
    // except one of type 11, and no genitive there. Verbs translated as "be" or "have" fall
    // through to the prefix.
    if (InNominalGroup(v + 1) && !GroupTypeIs(v + 1, 15) && (!InNominalGroup(next) || GroupTypeIs(next, 11)) &&
        !GroupCaseMeets(next, "2B", false) && !TranslatesAsBeOrHave(v)) {
        // The word after the verb's group opens the clause.
        const int x = WordAfterGroup(v);
        // A preposition outside a group moves as a single word, so its nominal group has to be
        // fetched separately. This is worked out before the first move changes what stands at x.
        const bool preposition = !InGroup(x) && ClassIs(x, PosPreposition) && InNominalGroup(x + 1);
        const TCustomWypSlowo& moved = Word(x);
        // Taking x to the front shifts the words before x and none behind it, so the preposition's
        // group still begins at x + 1 and can be placed at 1.
        MoveGroupOrWord(x, 0);
        // Its group stayed where it stood, right after the old place.
        if (preposition && IndexOf(*this, moved) == 0) MoveGroupOrWord(x + 1, 1);
        return;
    }
    // A group of type 15 behind a transitive verb gets neither a move nor a dummy subject.
    if (GroupTypeIs(v + 1, 15) && IsTransitive(v)) return;
    verb.Prefix = there + verb.Prefix;
}

// ---------------------------------------------------------------------------
// Impersonal and existential forms

namespace {

// The verb at i reads as an impersonal form without a written subject.
void MarkImpersonal(TWypowiedzeniePl& u, int i) {
    u.WordPl(i).SetFeature(pl::FImpersonalPast);
    // The remaining settings are for German, which gets an implied subject and verb form 1. The
    // English and French targets use the feature alone.
    if (u.TargetLang != LangGerman) return;
    u.WordPl(i).ImpliedSubject = "ono4";
    u.GroupOf(i).VerbForm = 1;
}

} // namespace

// Walks the words once and tries the rules in order. A rule that applies ends with continue, so
// the rules further down see just the words the earlier ones left. Several rules also change group
// types and readings that later steps test.
void TWypowiedzeniePl::ImpersonalAndExistentialRules() {
    const bool target = TargetLang == LangEnglish || TargetLang == LangFrench || TargetLang == LangGerman;
    // Spanish says the present "nie ma" with no subject as "no hay" too.
    const bool spanish = TargetLang == LangSpanish && SourceLang == LangPolish;
    // A Russian source gets past this line for other targets as well, because of the "net" rule.
    // The rules below therefore repeat their own language conditions.
    if (!target && !spanish && SourceLang != LangRussian) return;
    static const std::string impersonals = Lit("<można><trzeba>", LangPolish);
    static const std::string existentials = Lit("<ma><byłoby><było>", LangPolish);
    static const std::string pronouns = Lit("<mnie><ciebie><jej><nas><was><ich2>", LangPolish);
    static const std::string sie = Lit("się", LangPolish);
    const TGroupTypeSet subjectTypes = TGroupTypeSet::Of({6, 9, 10, 31});
    for (int i = 0; i < words_.WordCount(); ++i) {
        // Covers an object, negations if there are some, "można" or "trzeba", and an infinitive.
        // In "Książkę można kupić" the object is at 0, i is 1 and the infinitive is at 2. The
        // object becomes type 33 and the infinitive carries the mark that its object leads.
        if (target && SourceLang == LangPolish && WordInList(i, impersonals) &&
            GroupTypeIn(SkipListWords(i - 1, Negations, TSearchDirection::Backward), TGroupTypeSet::Of({11, 39})) &&
            IsInfinitive(i + 1)) {
            GroupOf(SkipListWords(i - 1, Negations, TSearchDirection::Backward)).SetType(33);
            ReLookUpWord(i, WordIs(i, "trzeba") ? "trzeba1" : Lit("można1", LangPolish), 0);
            WordPl(i + 1).SetFeature(FExistentialMove);
            continue;
        }
        if (spanish && SpanishExistentialBe(i)) continue;
        if (spanish && IsNegation(i) && WordIs(i + 1, "ma")) {
            // A role group in the clause means that "nie ma" has a subject and says that somebody
            // does not have something. That reading is left as it is.
            if (ClauseHasRoleGroup(i, true, true, true, true, true)) continue;
            // The bounds start at -1 and the loop tests k >= 0, so a clause whose bounds stay
            // unset is not scanned.
            int first = -1;
            int last = -1;
            ClauseBounds(i, first, last);
            bool existential = false;
            // A genitive that is the attribute of the noun before it ("na
            // liście dostępnych urządzeń") is no thing that is missing.
            for (int k = first; k >= 0 && k <= last; ++k)
                if (k > i + 1 && InNominalGroup(k) && GroupCaseMeets(k, "2B", false) &&
                    !(GroupOf(k).First - 1 > i + 1 && InNominalGroup(GroupOf(k).First - 1) &&
                      pl::IsNounCode(WordPl(GroupOf(k).First - 1).PosCode))) {
                    // The genitive has to stand behind "ma", as k > i + 1 demands. The first one
                    // found settles the reading and ends the search.
                    ReplaceReadingEntry(i + 1, "ma2");
                    GroupOf(k).SetType(36);
                    if (InVerbalGroup(i + 1)) GroupOf(i + 1).PersonNumber = 3;
                    existential = true;
                    break;
                }
            if (!existential) SpanishMissingFromItsPlace(i + 1, first, last);
            // The word "ma" has been dealt with together with the negation, so the loop passes
            // over it.
            ++i;
            continue;
        }
        if (target && SourceLang == LangPolish && WordInList(i, "<nie1><nie2>") && WordInList(i + 1, existentials)) {
            if (ClauseHasRoleGroup(i, true, true, true, true, true)) continue;
            // The negation and the verb are kept as references because the pronoun case below
            // moves a group in front of them and shifts their indexes.
            TCustomWypSlowo& neg = Word(i);
            TCustomWypSlowo& verb = Word(i + 1);
            // The entry changes even when no missing thing is found below. The further adjustments
            // depend on f.
            ReplaceReadingEntry(i + 1, "ma2");
            int first = -1;
            int last = -1;
            ClauseBounds(i, first, last);
            // The scan starts at the beginning of the clause, so a genitive before the verb is
            // preferred to one behind it. "Go" and "tego" count without the case test.
            int f = -1;
            for (int k = first; k >= 0 && k <= last && f < 0; ++k)
                if (InNominalGroup(k) && (GroupCaseMeets(k, "2B", false) || WordInList(k, "<go><tego>"))) f = k;
            if (f >= 0) {
                TCustomWypSlowo& found = Word(f);
                GroupOf(f).SetType(36);
                GroupOf(f).AddFeature(5);
                const bool after = f > i + 1;
                if (!after) {
                    // The missing thing already stands in front, so the dummy word is appended to
                    // the verb and not placed before it.
                    verb.Suffix += TargetLang == LangGerman ? " es" : " there";
                } else if (TargetLang == LangGerman) {
                    verb.Prefix = "es " + verb.Prefix;
                } else if (TargetLang == LangEnglish && WordInList(f, pronouns) && IsNominalGroupSingle(f)) {
                    // A lone pronoun becomes the subject. In "nie ma mnie" i is 0 and f is 2: the
                    // pronoun goes to 0 with case 1, and the verb takes its person. The entry
                    // "ma3" also stops EnglishPronounObjectOrder from moving a listed pronoun back
                    // behind the verb.
                    ReplaceReadingEntry(i + 1, "ma3");
                    GroupOf(i + 1).TargetPersonNumber = WordIs(f, "ich2") ? 6 : PersonOfPronoun(f, false);
                    MoveGroupOrWord(f, i);
                    // The group is reached through the reference, as f names another word after
                    // the move.
                    GroupOf(IndexOf(*this, found)).Case = 1;
                } else if (TargetLang == LangEnglish) {
                    verb.Prefix = "there " + verb.Prefix;
                }
                // Both indexes are looked up again because the pronoun case may have moved a
                // group.
                const int v = IndexOf(*this, verb);
                const int fi = IndexOf(*this, found);
                // The verb follows the number of the missing thing and not the Polish form, which
                // is singular throughout.
                if (InVerbalGroup(v)) GroupOf(v).PersonNumber = GroupCaseMeets(fi, "B", false) ? 6 : 3;
                // English negates the noun here and not the verb, giving "there is no ..." with
                // "no" on the thing. This is left out when the thing stands before the verb and
                // for the negation "nie2".
                if (TargetLang == LangEnglish && after && !neg.TextIs("nie2", false, false)) {
                    const int noun = LastNounOfGroup(fi);
                    const std::string t = noun >= 0 ? WordPl(noun).BaseTranslation() : std::string();
                    // A translation with a capital letter, such as a name, takes no "no". An empty
                    // translation is let through.
                    if (noun >= 0 && !(!t.empty() && IsLangUpper(static_cast<std::uint8_t>(t[0]), TargetLang))) {
                        // Without feature 3 ChooseEnglishArticles passes over the group, so no
                        // article is chosen beside "no". The verb loses its negation mark for the
                        // same reason: one negation is enough.
                        GroupOf(noun).RemoveFeature(3);
                        verb.ClearFeature(pl::FNegatedVerb);
                        found.Prefix = "no " + found.Prefix;
                    }
                }
            }
            // The French entry replaces "ma2" only if that entry is really in place, and it
            // carries the negation itself, so the Polish negation word is silenced.
            const int v = IndexOf(*this, verb);
            if (TargetLang == LangFrench && LemmaMatches(v, "ma2")) {
                GroupOf(v).AddFeature(2);
                neg.OutputOn = 0;
                ReplaceReadingEntry(v, "ma21");
            }
            // Continues behind the verb at its present index. After "nie ma mnie" has become
            // pronoun, negation, verb, that index is 2 and not 1.
            i = v;
            continue;
        }
        // Russian "net" counts as existential only in a clause with no predicate and no role
        // group, and with a genitive directly beside it.
        if (SourceLang == LangRussian && WordIs(i, "net") && !AfterComma(i) && FindPredicate(i) < 0 &&
            !ClauseHasRoleGroup(i, true, true, true, true, true) &&
            (GroupCaseMeets(i + 1, "2B", false) || GroupCaseMeets(i - 1, "2B", false))) {
            // The following genitive is preferred when both neighbours qualify.
            const int g = GroupCaseMeets(i + 1, "2B", false) ? i + 1 : i - 1;
            WordPl(i).SetText("net2");
            GroupOf(g).SetType(36);
            continue;
        }
        if (!target || SourceLang != LangPolish || !PosCodeIs(i, 4) || WordPl(i).Readings.FindFlaggedSubRecord() >= 0)
            continue;
        // A "się" before the verb is taken before one behind it, and only a direct neighbour
        // counts.
        const int s = WordIs(i - 1, sie) ? i - 1 : WordIs(i + 1, sie) ? i + 1 : -1;
        if (s < 0) continue;
        TWypSlowoPl& w = WordPl(i);
        // Finds the first verb reading. When there is none, r equals the number of readings, so r
        // has to be compared with Count before it is used as an index.
        int r = 0;
        while (r < w.Readings.Count() && w.Readings.Get(r).WordClass != PosVerb) ++r;
        if (r < w.Readings.Count()) {
            // "Się" is muted and loses its part-of-speech code, because the verb form chosen below
            // expresses it.
            WordPl(s).OutputOn = 0;
            WordPl(s).SetPosCode(0);
        }
        // Without both reflexive marks the verb is taken as impersonal. The debug tag records that
        // this was decided for lack of information.
        if (!w.HasFeature(pl::FReflexive) || !w.HasFeature(pl::FReflexiveUse)) {
            w.AddDebugTag("[FORMA103NIEPEWNA]");
            MarkImpersonal(*this, i);
        } else if (r >= w.Readings.Count()) {
            continue;
        } else if (AnyInClause(i, [&](int k) { return GroupTypeIn(k, subjectTypes); })) {
            // A group of a subject type in the clause settles the matter for the ordinary verb
            // use, so no impersonal mark is set.
            w.Readings.Get(r).ChosenSubRecord = w.ChooseSubRecord(r, 0, false, 0);
        } else if (ClauseHasObjectGroup(i) && !ClauseHasRoleGroup(i, true, false, true, false, false)) {
            // An object without a fitting subject group points to the impersonal sense, where
            // nobody is named as the doer.
            MarkImpersonal(*this, i);
        } else {
            // Both readings stay open: without the reflexive use as the
            // alternative, with it as the main choice.
            w.ClearFeature(pl::FReflexive);
            w.ClearFeature(pl::FReflexiveUse);
            // The alternative is chosen while the two marks are cleared and the main choice after
            // they are set again. Swapping the two calls would swap the readings.
            w.Readings.Get(r).SecondSubRecord = w.ChooseSubRecord(r, 0, false, 0);
            // This branch is entered with both marks set, so setting them here returns the word to
            // the state it came in with.
            w.SetFeature(pl::FReflexive);
            w.SetFeature(pl::FReflexiveUse);
            w.Readings.Get(r).ChosenSubRecord = w.ChooseSubRecord(r, 0, false, 0);
        }
    }
}

// ---------------------------------------------------------------------------
// Modal verbs and objects, object pronouns

void TWypowiedzeniePl::EnglishModalObjectOrder() {
    // Turns clauses with object, verb, subject by marking them, leaving the words in place, so
    // that the object leads as the English subject. The one real move is in the "have" case.
    if (TargetLang != LangEnglish) return;
    static const std::string modals = Lit("<może1><móc><mieć><powinien><musieć>", LangPolish);
    ForEachClause([&](int first, int) {
        const int v = FindPredicate(first);
        if (v < 0 || ClauseHasRelativeRole(first)) return;
        // Negations between the object and the verb are skipped, so c is the object's word even in
        // a negated clause. In "Książkę może kupić Jan" v is 1, c is 0, d is 2 and e is 3.
        const int c = SkipListWords(WordBeforeGroup(v), Negations, TSearchDirection::Backward);
        const int d = SkipListWords(WordAfterGroup(v), Negations, TSearchDirection::Forward);
        const int e = d + 1;
        const TGroupTypeSet subjects = TGroupTypeSet::Of({6, 31});
        if (LemmaInList(v, modals) && GroupTypeIs(c, 11) && IsInfinitive(d) && !TranslatesAsBeOrHave(d) &&
            GroupTypeIn(e, subjects)) {
            // The mark goes on the infinitive and not on the modal, since the infinitive is the
            // verb the object belongs to.
            WordPl(d).SetFeature(FExistentialMove);
            GroupOf(c).SetType(33);
            GroupOf(e).SetType(32);
        } else if (GroupTypeIs(c, 11) && GroupTypeIn(d, subjects)) {
            if (!TranslatesAsBeOrHave(v)) {
                // The same exchange without a modal: the group behind the verb is itself the
                // subject.
                WordPl(v).SetFeature(FExistentialMove);
                GroupOf(c).SetType(33);
                GroupOf(d).SetType(32);
            } else if (TranslatesAsHave(v) && Settings().PlZmieniajSzykPlEn) {
                // "Have" keeps its object in front, set off by a comma, and the subject goes
                // before the verb. Object, verb, subject at 0, 1, 2 become object, comma, subject,
                // verb. The comma is attached before the move, as afterwards the subject is the
                // word before the verb.
                TWypSlowoPl& before = WordPl(WordBeforeGroup(v));
                before.AfterText = "," + before.AfterText;
                MoveGroupOrWord(WordAfterGroup(v), GroupStart(v, false));
            }
        } else if (PosCodeIs(v, 50) && GroupTypeIs(c, 11)) {
            // A verb with code 50 has no written subject. Once its object leads the clause it is
            // no longer impersonal, so the mark for that is removed.
            WordPl(v).SetFeature(FExistentialMove);
            WordPl(v).ClearFeature(pl::FImpersonalPast);
            GroupOf(c).SetType(33);
        }
    });
}

namespace {

// Word p (a preposition before the pronoun at i) comes along when the
// pronoun moves: it stands directly before it again.
void BringPrepositionAlong(TWypowiedzeniePl& u, TCustomWypSlowo* preposition, const TCustomWypSlowo& pronoun) {
    if (preposition == nullptr) return;
    u.Words().MoveWord(IndexOf(u, *preposition), IndexOf(u, pronoun));
}

} // namespace

// Brings object pronouns from before the verb to behind it, trying three rules for each word: a
// pronoun between two verbs, a listed pronoun right before a verb, and an oblique pronoun further
// off. A preposition goes along with its pronoun.
void TWypowiedzeniePl::EnglishPronounObjectOrder() {
    if (TargetLang != LangEnglish || !Settings().PlZmieniajSzykPlEn) return;
    static const std::string objectPronouns =
        Lit("<mi><mnie><mię><ciebie><Ciebie><ci><Ci><tobie><Tobie><cię><go><mu><jemu><ją><je><je1><nas><nam><was>"
            "<wam><Was><Wam><im><nikogo><niczego><nic><bardzo2>",
            LangPolish);
    static const std::string quantifiers = Lit("<ktoś><żaden><nikt><większość>", LangPolish);
    static const std::string many = Lit("<wiele><wielu><niewiele><niewielu><żaden><nikt>", LangPolish);
    static const std::string sieSobie = Lit("<się><sobie>", LangPolish);
    for (int i = 0; i < words_.WordCount(); ++i) {
        const int b = i - 1;
        // The pronoun and its preposition are held by reference and pointer, because i and b name
        // other words after the first move.
        TCustomWypSlowo& pronoun = Word(i);
        TCustomWypSlowo* preposition = ClassIs(b, PosPreposition) ? &Word(b) : nullptr;
        if (WordPl(i).PronounRole == 3 && ClassIs(i + 1, PosVerb) &&
            (ClassIs(i - 2, PosVerb) || WordInList(i - 2, sieSobie))) {
            // The next word to visit now stands at i: it is passed over.
            const bool together = SameGroup(b, i);
            MoveGroupOrWord(i, WordAfterGroup(i + 1));
            if (!together) BringPrepositionAlong(*this, preposition, pronoun);
            continue;
        }
        // Excluded are pronouns already turned into the leading group, type 4 groups behind a
        // quantifier such as "ktoś", and clauses with the entry "ma3", whose pronoun is the
        // subject.
        if (WordInList(i, objectPronouns) && !GroupTypeIs(i, 33) &&
            !(GroupTypeIs(i, 4) && LemmaInList(i - 2, quantifiers)) && !LemmaInList(FindPredicate(i), "<ma3>")) {
            // With the pronoun at 0 and the verb at 1 the target is 2. With a negation or a
            // one-word adverb between them the verb is at 2 and the target is 3. An adverb whose
            // text contains a blank blocks the move.
            int to = -1;
            if (ClassIs(i + 1, PosVerb))
                to = i + 2;
            else if ((WordInList(i + 1, Negations) ||
                      (ClassIs(i + 1, PosAdverb) && WordPl(i + 1).Text.find(' ') == std::string::npos)) &&
                     ClassIs(i + 2, PosVerb))
                to = i + 3;
            if (to >= 0) {
                // A pronoun that is a group by itself takes its group along, and one inside a
                // larger group or outside groups moves as a word.
                if (IsNominalGroupSingle(i))
                    words_.MoveGroup(i, to);
                else
                    words_.MoveWord(i, to);
                BringPrepositionAlong(*this, preposition, pronoun);
                continue;
            }
        }
        if (!IsGroupFirst(i) || !WordInList(i, pl::ObliquePronouns()) || IsRoleGroupWord(i, true, true, true, true, true) ||
            GroupHasFeature(i, 47))
            continue;
        const int d = FindRoleGroupInClause(i, true, true, true, true, true);
        const int p = FindPredicate(i);
        // The pronoun must stand before the predicate and behind the subject. A missing subject
        // gives d = -1 and passes, and the four listed subject pronouns may also come later than
        // the object.
        if (p < 0 || !(d < p && i < p && (i > d || WordInList(d, "<ja0><ty0><my0><wy0>")))) continue;
        // Keeps phrases like "wielu z nas" together: with d at 0 and "z6" at 1, the pronoun at 2
        // belongs to the quantifier.
        if (i == d + 2 && LemmaInList(d, many) && WordIs(i - 1, "z6")) continue;
        // The loop meets the group again at its new place further right. This feature keeps it
        // from being moved a second time.
        GroupOf(i).AddFeature(47);
        if (preposition != nullptr && InPrepositionalGroup(i)) {
            // The preposition goes first and the pronoun is then placed right behind it. Both
            // indexes are read again, since the first move shifts them.
            words_.MoveWord(b, WordAfterGroup(p));
            MoveGroupOrWord(IndexOf(*this, pronoun), IndexOf(*this, *preposition) + 1);
        } else {
            MoveGroupOrWord(i, WordAfterGroup(p));
        }
    }
}

// ---------------------------------------------------------------------------
// Articles, the progressive, subject pronouns and modal clauses

namespace {

// A target word of the category of the pair's target, in either case.
bool InTargetCategory(TPodZestawSlownikow* d, const std::string& t, std::string_view category) {
    // The word is tried as written and then in lower case. Without a dictionary set the answer is
    // false.
    return d != nullptr && (d->CategoryView2.IsMember(t, category) || d->CategoryView2.IsMember(PlLowerCase(t), category));
}

} // namespace

bool TWypowiedzeniePl::RelativeAgreesWithNext(int i) {
    static const std::string lemmas =
        Lit("<który><który0><który06><który1><który14><który2><który3><który4><który5>", LangPolish);
    // The relative acts as a determiner of the next group, as in "which book", when the two share
    // a case for that group's gender. ChooseEnglishArticles then leaves the article out.
    if (!LemmaInList(i, lemmas) || !IsWordIndex(i + 1)) return false;
    const TCustomWypGrupa& g = GroupOf(i + 1);
    // The range check comes before the cast to one byte, which would otherwise fold an unset
    // gender of -1 into a valid slot number.
    if (g.Gender < 0 || g.Gender > 255) return false;
    return !WordPl(i).GenderCase.CommonCasesOfSlot(static_cast<std::uint8_t>(g.Gender), g.Cases).empty();
}

// Sets Definiteness for nominal groups: 1 for the definite article, 2 for the indefinite, 0 for
// none. A group that fails the settable test keeps the value it had.
void TWypowiedzeniePl::ChooseEnglishArticles() {
    if (TargetLang != LangEnglish || !Settings().EnWstawiajPrzedimki) return;
    static const std::string czasWords = Lit("czas$", LangPolish);
    static const std::string havingVerbs = Lit("<mieć><znajdować><znaleźć>", LangPolish);
    for (int gi = 0; gi < words_.GroupCount(); ++gi) {
        TCustomWypGrupa& g = words_.GetGroup(gi);
        // Feature 3 is what admits a group here. ImpersonalAndExistentialRules removes it from a
        // noun that has received "no".
        if (g.Kind != 0 || !g.HasFeature(3) || g.First < 0) continue;
        const int f = g.First;
        if (RelativeAgreesWithNext(f - 1) || WordInList(GroupHeadIndex(f), "<r.><mln><mld>")) continue;
        // Searches from the end of the group, so the last word with a noun code is the one that
        // decides.
        int n = -1;
        for (int k = g.Last; k >= f && n < 0; --k)
            if (pl::CodeIn(WordPl(k).PosCode, 181, 250)) n = k;
        if (n >= 0 && WordPl(f).Readings.Count() > 0) {
            TWypSlowoPl& noun = WordPl(n);
            TWypSlowoPl& firstWord = WordPl(f);
            const std::string code = noun.Readings.SubRecordCodeForClass(PosNoun);
            // With no noun code both values are -1, and settable then fails on the gender test.
            const int gender = code.empty() ? -1 : GrammarCodeGender(code, SourceLang);
            const int number = code.empty() ? -1 : GrammarCodeNumber(code, SourceLang);
            const std::string t = noun.BaseTranslation();
            const auto lower = [](const std::string& s, TLanguageId lang) {
                return !s.empty() && IsLangLower(static_cast<std::uint8_t>(s[0]), lang);
            };
            // The group has to begin with its noun or with an adjective or adverb, and be neither
            // plural in the target nor a plural-only noun. Pronouns, determiners, uncountable
            // nouns and words with a capital letter in either language get no choice here.
            const bool settable =
                gender >= 0 && gender <= 4 && number != NumberPluralOnly &&
                (n == f || firstWord.HasReadingOfClass(PosAdjective) || firstWord.HasReadingOfClass(PosAdverb)) &&
                g.TargetNumber != 2 && !ClassInMask(n, (1u << PosPronoun) | (1u << PosDeterminer)) &&
                !ClassInMask(f, (1u << PosPronoun) | (1u << PosDeterminer)) && !noun.HasFeature(72) &&
                lower(noun.Text, SourceLang) && lower(t, TargetLang) && !InTargetCategory(Dictionaries, t, "uncountable$") &&
                !IsWordInList(t, "<euro><percent><thousand><million><billion><hi><everybody else>", TCase::Ignore,
                              false) &&
                !WordIs(f, "jak");
            if (settable) {
                const int p = FindPredicate(f);
                // Indefinite are predicative nouns, a time word before "temu2", and the object of
                // "mieć", "znajdować" or "znaleźć" when that verb comes first.
                if (noun.HasFeature(pl::FPredicative) || (LemmaInCategory(n, czasWords) && WordIs(n + 1, "temu2")) ||
                    (g.Type == 11 && p >= 0 && p < f && LemmaInList(p, havingVerbs)))
                    g.Definiteness = 2;
                else
                    g.Definiteness = 1;
            }
        }
        // Stands after the choice so that it overrides it: a group whose sole case is 7, the
        // vocative, takes no article. A group that allows other cases as well keeps its value.
        if (g.Cases == "7") g.Definiteness = 0;
    }
}

// The verbs "iść" and "jechać" get the progressive mark wherever TenseIs(k, 1) holds. Other verbs
// need "teraz" or "właśnie" in the same clause.
void TWypowiedzeniePl::MarkEnglishProgressive() {
    if (TargetLang != LangEnglish) return;
    static const std::string motion = Lit("<iść><jechać>", LangPolish);
    static const std::string now = Lit("<teraz><właśnie>", LangPolish);
    ForEachClause([&](int first, int last) {
        const bool nowInClause = FindListWordIn(first, last, now) >= 0;
        for (int k = first; k <= last; ++k) {
            if (!TenseIs(k, 1)) continue;
            if (LemmaInList(k, motion)) {
                WordPl(k).SetFeature(FProgressive);
            } else if (nowInClause) {
                std::string t = PlLowerCase(WordPl(k).BaseTranslation());
                if (t.starts_with("to ")) t.erase(0, 3);
                // For "to have lunch" the text becomes "have lunch" and firstWord is "have", which
                // is in the list, so no mark is set. Comparing just the first word covers phrases
                // built on these verbs.
                const std::string firstWord = t.substr(0, t.find(' '));
                if (!IsWordInList(firstWord, "<be><have><think><can><could><must>", TCase::Exact, false))
                    WordPl(k).SetFeature(FProgressive);
            }
        }
    });
}

// A subject pronoun right after its verb, or after a muted "się", is moved in front of the verb
// and of a negation before it.
void TWypowiedzeniePl::EnglishSubjectPronounOrder() {
    if (TargetLang != LangEnglish || !Settings().PlZmieniajSzykPlEn) return;
    static const std::string subjects =
        Lit("<ja><ja0><ty><ty0><Ty><on><on0><on2><on30><on31><ona><ona0><ona2><ona30><ona31><ono><ono0><ono3><ono32>"
            "<one><oni><my><my0><wy><wy0><Wy><pan><pani><Panstwo><to2>",
            LangPolish);
    static const std::string sieSobie = Lit("<się><sobie>", LangPolish);
    for (int i = 0; i < words_.WordCount(); ++i) {
        if (!WordInList(i, subjects) || !IsNominalGroupSingle(i)) continue;
        int verb = -1;
        bool afterNegation = true;
        if (InVerbalGroup(i - 1) &&
            (PosCodeIn(i - 1, FiniteVerbCodes()) || (pl::CopulaMark(WordPl(i - 1)) >= 2 &&
                                                      pl::CopulaMark(WordPl(i - 1)) <= 4)) &&
            (!WordIs(i, "to2") || FindRoleGroupInClause(i, true, true, true, true, true) == i)) {
            // "To2" gets this far only when it is the role group of its own clause, since it may
            // also be an object.
            verb = i - 1;
        } else if (WordInList(i - 1, sieSobie) && !WordPl(i - 1).OutputOn && PosCodeIn(i - 2, FiniteVerbCodes()) &&
                   InVerbalGroup(i - 2) && HasFeature(i - 2, pl::FReflexive)) {
            // Here a muted reflexive word stands between the verb and the pronoun. In this case
            // the step over a negation further down is switched off.
            verb = i - 2;
            afterNegation = false;
        }
        if (verb < 0) continue;
        TWypSlowoPl& v = WordPl(verb);
        // The pronoun is about to become the written subject, so a dummy "there " set before would
        // give the clause two.
        if (v.Prefix.starts_with("there ")) v.Prefix.erase(0, 6);
        if (InNominalGroup(i + 1)) GroupOf(i + 1).RemoveFeature(18);
        int to = GroupStart(verb, false);
        // With the negation at 0, the verb at 1 and the pronoun at 2, to drops from 1 to 0, which
        // gives pronoun, negation, verb.
        if (afterNegation && WordIs(to - 1, "nie1")) --to;
        MoveGroupOrWord(i, to);
    }
}

// Sets or clears the modal mark on the verbs of a clause according to the English output chosen
// for its finite verb at i. Other words return at once, so the method can be called for whichever
// word was chosen.
void TWypowiedzeniePl::MarkEnglishModalClause(int i) {
    if (TargetLang != LangEnglish || !PosCodeIn(i, FiniteVerbCodes())) return;
    const std::string output = PlLowerCase(WordPl(i).ChosenOutput());
    // "Will", "would" and "shall" count only as the whole output, while the words tested in the
    // loop count anywhere in it.
    bool modal = IsWordInList(output, "<will><would><shall>", TCase::Exact, false);
    for (std::size_t p = 0; p < output.size() && !modal;) {
        const std::size_t blank = output.find(' ', p);
        // For "need not" the first blank is at 4 and the token is "need". It counts as modal
        // because "not" occurs in the output, and a plain "need" does not.
        const std::string token = output.substr(p, blank == std::string::npos ? std::string::npos : blank - p);
        modal = IsWordInList(token, "<can><cannot><may><must><could><might><should><let>", TCase::Exact, false) ||
                (token == "need" && output.find("not") != std::string::npos);
        if (blank == std::string::npos) break;
        p = blank + 1;
    }
    int first = -1;
    int last = -1;
    ClauseBounds(i, first, last);
    // The mark is cleared as well as set, so that a different choice for the finite verb does not
    // leave an old mark on the clause.
    for (int k = first; k >= 0 && k <= last; ++k) {
        if (!ClassIs(k, PosVerb)) continue;
        if (modal)
            WordPl(k).SetFeature(FEnglishModal);
        else
            WordPl(k).ClearFeature(FEnglishModal);
    }
}

// Repeats the check after a word has been chosen, because another translation can turn a modal
// clause into a plain one or the reverse.
void TWypowiedzeniePl::OnWordChosen(TCustomWypSlowo&, int index) { MarkEnglishModalClause(index); }
