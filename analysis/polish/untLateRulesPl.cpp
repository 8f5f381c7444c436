// The late rules of the Polish-source analysis: word order and marks that
// the grouping steps leave, the branches of the target languages, and the
// rules of Russian source text (the polite "vy", possessives and the
// controllers of its verbs).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "dictionaries/untGenXKonwersje.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "settings/untTransUstawienia.h"

void TWypowiedzeniePl::ApplyLateRules() {
    // "zaś" and "bowiem" stand second in their clause in Polish; the
    // targets want them before the group they follow.
    static const std::string movedSecond = Lit("<zaś><bowiem>", LangPolish);
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        if (!WordInList(i, movedSecond) || !InNominalGroup(i - 1)) continue;
        const int first = GroupOf(i - 1).First;
        if (IsClauseStart(first, 0) || ClassIs(first - 1, PosConjunction)) words_.MoveWord(i, first);
    }

    static const std::string selfWords =
        Lit("<mój><twój><wasz><nasz><żaden><swój><się><sam><sobie><żaden>", LangPolish);
    static const std::string quantities =
        Lit("<parę><paru><kilku><kilka><trochę><bardzo dużo><dużo><mało><za mało><bardzo mało><wiele><niewiele>"
            "<mniej><więcej><najmniej><najwięcej><tyle><zbyt wiele><zbyt dużo><ilu><ile><za dużo><dość><dosyć>"
            "<trochę więcej><jeszcze kilka>",
            LangPolish);
    static const std::string rooms = Lit("<pokoje><pokoi><pokojów><pokojom><pokojami><pokojach>", LangPolish);
    static const std::string silentInSpanish = "<czy1><ja0><my0><to4><ty0><wy0>";
    static const std::string coast = Lit("wybrzeże", LangPolish);
    static const std::string haveName = Lit("mieć na imię", LangPolish);
    static const std::string own = Lit("swój", LangPolish);
    static const std::string want = Lit("<chcieć><chcieć2>", LangPolish);
    static const std::string stand = Lit("stać", LangPolish);
    const TCodeSet modifiers = AdjectiveCodes | ParticipleCodes;
    const TCodeSet nouns = pl::CodeRanges({{91, 99}, {160, 160}, {181, 250}});
    for (int i = 0; i < count; ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (LemmaInList(i, selfWords) && (!InNominalGroup(i) || IsGroupLast(i)) &&
            WordPl(i + 1).PosCode != w.PosCode && !WordPl(i + 1).Unknown)
            w.SetFeature(76);
        if (TargetLang == LangRussian && InNominalGroup(i) && !IsGroupFirst(i) &&
            WordInList(GroupOf(i).First, quantities))
            w.TargetCase = 2;
        // Modifiers after their noun: walking back from the group's end,
        // the noun ends the walk.
        if (IsNominalGroupLast(i))
            for (int k = i; k >= GroupOf(i).First; --k) {
                if (PosCodeIn(k, modifiers)) WordPl(k).SetFeature(149);
                if (PosCodeIn(k, nouns)) break;
            }
        if (PosCodeIs(i, 51) || PosCodeIs(i, 52)) w.SetFeature(149);
        if (TargetLang == LangEnglish) {
            if (WordInList(i, rooms))
                w.RestrictTranslations("room", false);
            else if (WordIs(i, "na2") && WordIs(i + 1, coast))
                w.RestrictTranslations("to", false);
            if (LemmaMatches(i, haveName)) {
                const int e = FindRoleGroupInClause(i, true, true, true, true, true);
                if (e >= 0 && WordInList(e, pl::NominativePronouns())) {
                    WordPl(e).OutputOn = 0;
                    w.RestrictTranslations("one's name is", false);
                    GroupOf(i).TargetGender = GroupOf(e).TargetGender;
                    GroupOf(i).Gender = GroupOf(e).Gender;
                } else {
                    w.RestrictTranslations("be called", false);
                }
            }
            if (LemmaMatches(i, own)) w.SetFeature(125);
        }
        if (IsVerbalGroupFirst(i)) {
            const int g = FindRoleGroupInClause(i, true, true, false, true, true);
            if (g >= 0 && !WordPl(GroupHeadIndex(g)).Unknown && !IsAdjectivePhrase(g) &&
                (g < i || GroupOf(g).Type == 6))
                GroupOf(i).AddFeature(37);
        }
        if (IsClauseStart(i, 0)) {
            const int v = FindPredicate(i);
            const int g = FindRoleGroupInClause(i, true, true, false, true, true);
            if (v >= 0 && g >= 0 && (GroupOf(g).Type == 6 || GroupOf(g).Type == 15)) {
                GroupOf(v).AddFeature(35);
                GroupOf(v).AddFeature(36);
                if (v < g) GroupOf(v).AddFeature(40);
            }
        }
        if (TargetLang == LangSpanish) {
            // Spanish drops its subject pronouns and has no question particle.
            // The homonym is the word's text where a step rewrote the text,
            // its lemma where a step looked the word up again under the key.
            if (WordInList(i, silentInSpanish) || LemmaInList(i, silentInSpanish))
                w.OutputOn = 0;
            else if (LemmaInList(i, want) && GroupOf(i).VerbForm == 4)
                GroupOf(i).TargetVerbForm = 7;
        }
        if (LemmaMatches(i, stand) && w.Readings.Count() > 1 && !w.HasFeature(185) &&
            w.Readings.Get(0).Lemma == stand && w.Readings.Get(1).Lemma == stand)
            w.Readings.Delete(w.HasFeature(pl::FReflexiveUse) ? 1 : 0);
    }

    if (SourceLang == LangRussian) ApplyRussianLateRules();
    if (TargetLang == LangEnglish) ApplyEnglishLateRules();
    if (TargetLang == LangFrench) ApplyFrenchLateRules();
    if (TargetLang == LangSpanish && SourceLang == LangPolish) ApplySpanishLateRules();
}

// ---------------------------------------------------------------------------
// Russian source

void TWypowiedzeniePl::ApplyRussianLateRules() {
    AddRussianPluralYou();
    ApplyRussianPronouns();
    SetRussianControllerValues();
    MarkRussianAdverbs();
    AddCzyForLi();
    MarkPredlagatInfinitives();
}

void TWypowiedzeniePl::AddRussianPluralYou() {
    if (Settings().RuPlZaimekVy < 2) return;
    for (int i = 0; i < words_.WordCount(); ++i) {
        if (!IsVerbalGroupFirst(i) || GroupOf(i).PersonNumber != 5) continue;
        const int tense = WordPl(i).SourceTense;
        if (tense == 5 || tense == 52 || tense == 54 || tense == 55) continue;
        if (ClauseHasRoleGroup(i, true, true, true, true, true)) continue;
        // A polite "vy" left out before its verb comes back as the subject,
        // so that the address form has a word to stand on.
        words_.InsertWord(i, "vy0", false, false);
        TCustomWypGrupa& g = words_.GetGroup(words_.AddGroup(i, 0));
        g.SetType(6);
        g.Cases = "A";
        g.Number = 2;
        if (HasFeature(i + 1, pl::FClauseStart)) {
            WordPl(i + 1).ClearFeature(pl::FClauseStart);
            WordPl(i).SetFeature(pl::FClauseStart);
        }
        i = ClauseLast(i + 1);
    }
}

void TWypowiedzeniePl::ApplyRussianPronouns() {
    struct TAddress {
        const char* Restriction;
        int PersonNumber;
        int Gender;
        int Number;
        const char* Possessive;
    };
    static const TAddress addresses[] = {
        {"Pan *1", 3, 0, 1, "Pana"},
        {"Pani *2", 3, 3, 1, "Pani"},
        {"Panowie *40", 6, 0, 2, "Panów"},
        {"Panie *41", 6, 3, 2, "Pań"},
        {"Państwo *40", 6, 0, 2, "Państwa"},
    };
    static const std::string firstPerson = Lit("<â><â0>", LangPolish);
    static const std::string your = Lit("vaš", LangPolish);
    static const std::string dropped = Lit("<â><ty><my>", LangPolish);
    static const std::string emphasis = Lit("<tol'ko><ěto>", LangPolish);
    static const std::string reflexive = Lit("się *51", LangPolish);
    static const std::string sobie = "sobie";
    static const std::string soba = Lit("sobą", LangPolish);
    const int vy = Settings().RuPlZaimekVy;
    const TAddress* address = vy >= 2 && vy <= 6 ? &addresses[vy - 2] : nullptr;
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        TWypSlowoPl& w = WordPl(i);
        TCustomWypGrupa& g = GroupOf(i);
        if (WordInList(i, firstPerson)) {
        } else if (LemmaMatches(i, "my")) {
            const int my = Settings().RuGramZaimekMyRuPl;
            if (my <= 1) g.TargetGender = my;
        } else if (LemmaMatches(i, "oni")) {
            const int oni = Settings().RuGramZaimekOniRuPl;
            if (oni == 0) {
                g.TargetGender = 0;
            } else if (oni == 1) {
                g.TargetGender = 1;
                w.RestrictTranslations("one *51", false);
            }
        } else if (LemmaInList(i, "<vy><vy0>")) {
            if (vy <= 1) {
                g.TargetGender = vy == 0 ? 0 : 3;
            } else {
                if (address) {
                    w.RestrictTranslations(Lit(address->Restriction, LangPolish), false);
                    g.TargetPersonNumber = address->PersonNumber;
                    g.TargetGender = address->Gender;
                    g.TargetNumber = address->Number;
                }
                w.TargetNumber = g.TargetNumber;
            }
        } else if (LemmaMatches(i, your)) {
            if (address) w.RestrictTranslations(Lit(address->Possessive, LangPolish), false);
        } else if (WordInList(i, "<sebe><soboj>")) {
            if (ClassIs(i - 1, PosPreposition) && g.TargetCase >= 2)
                w.RestrictTranslations(reflexive, false);
            else
                w.FixedText = WordIs(i, "sebe") ? sobie : soba;
        }

        // A subject pronoun right beside its verb is left out in Polish.
        if (TargetLang != LangPolish || !Settings().PlPomijajZaimkiOsoboweXxPl || g.Type != 6) continue;
        if (!WordInList(i, dropped) && !(WordIs(i, "vy") && vy < 2)) continue;
        if (WordInList(i - 1, emphasis)) continue;
        const int v = FindPredicate(i);
        if (v < 0) continue;
        const TCustomWypGrupa& verbal = GroupOf(v);
        if (verbal.First == SkipNegationAndAdverbs(i + 1, false) || verbal.Last == i - 1) w.OutputOn = 0;
    }
}

void TWypowiedzeniePl::SetRussianControllerValues() {
    const TCodeSet pastCodes = pl::CodeRanges({{16, 18}, {38, 40}, {77, 77}});
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        TWypSlowoPl& w = WordPl(i);
        TCustomWypGrupa& own = GroupOf(i);
        if (own.PersonNumber == 5 && (InVerbalGroup(i) || IsAdjectivePhrase(i))) {
            const int g = FindRoleGroupInClause(i, true, true, true, true, true);
            if (g >= 0) {
                const TCustomWypGrupa& subject = GroupOf(g);
                own.AddFeature(35);
                own.TargetPersonNumber = subject.TargetPersonNumber;
                w.ControllerGender = subject.TargetGender;
                w.ControllerNumber = subject.TargetNumber;
            } else if (Settings().RuPlZaimekVy <= 1) {
                w.ControllerGender = Settings().RuPlZaimekVy == 0 ? 0 : 3;
            }
        } else if (PosCodeIn(i, pastCodes) &&
                   (own.PersonNumber == 1 || own.PersonNumber == 2 || own.PersonNumber == 4 || own.PersonNumber == 5)) {
            w.ControllerGender = ConvertGenderCode(SourceLang, TargetLang, w.SourceGender);
        }
    }
}

void TWypowiedzeniePl::MarkRussianAdverbs() {
    static const std::string workers = Lit("rabotaűşie", LangPolish);
    static const std::string beVerbs = Lit("<byt'><âvlât'sâ>", LangPolish);
    static const std::string skiTag = Lit("[SKI_PRZYSŁ?]", LangPolish);
    static const std::string neuterTag = Lit("[NEUT_PRZYSŁ?]", LangPolish);
    const TCodeSet neuterShort = pl::Codes({56, 73, 104, 124, 137});
    const TCodeSet pluralShort = pl::Codes({63, 80, 111, 131, 144});
    const TCodeSet skiCodes = pl::Codes({69, 86, 117, 150});
    const TCodeSet neuterCodes = pl::Codes({0, 68, 85, 116, 149});
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        TWypSlowoPl& w = WordPl(i);
        TCustomWypGrupa& g = GroupOf(i);
        const auto endsWith = [&](std::string_view ending) { return ::EndsWithText(w.Text, ending, TCase::Exact); };
        if ((PosCodeIn(i, neuterShort) && IsAdjectivePhrase(i) && endsWith("go")) ||
            (PosCodeIs(i, 155) && IsNominalGroupSingle(i) && endsWith("h")) ||
            (WordIs(i, workers) && IsAdjectivePhrase(i)))
            g.TargetGender = 0;
        else if (PosCodeIn(i, pluralShort) && ((IsAdjectivePhrase(i) && endsWith("ie")) || g.Type == 11 || g.Type == 12))
            g.TargetGender = 1;

        // A short adjective after "byt'" stays an adjective; elsewhere it
        // reads as an adverb.
        const auto beforeBe = [&] {
            const int v = FindPredicate(i);
            return v >= 0 && LemmaInList(v, beVerbs);
        };
        if (PosCodeIn(i, skiCodes) && endsWith("ski")) {
            if (!beforeBe()) {
                w.AddDerivation(28);
                w.AddDebugTag(skiTag);
            }
        } else if (PosCodeIn(i, neuterCodes)) {
            if (!beforeBe() && !w.Readings.HasPosCodeIn(pl::Codes({236}))) {
                w.AddDerivation(28);
                w.AddDebugTag(neuterTag);
            }
        } else if (PosCodeIs(i, 119)) {
            w.Degree = 1;
            w.AddDerivation(28);
        }
    }
}

void TWypowiedzeniePl::AddCzyForLi() {
    if (ClassIs(0, PosConjunction)) return;
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i)
        if (IsVerbalGroupLast(i) && WordIs(i + 1, "li")) {
            WordPl(0).OuterPrefix = "czy " + WordPl(0).OuterPrefix;
            return;
        }
}

void TWypowiedzeniePl::MarkPredlagatInfinitives() {
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        if (!LemmaMatches(i, "predlagat'")) continue;
        const int last = ClauseLast(i);
        for (int k = i + 1; k <= last; ++k)
            if (PosCodeIs(k, 1)) WordPl(k).TargetTense = 9;
    }
}

// ---------------------------------------------------------------------------
// Spanish target

void TWypowiedzeniePl::ApplySpanishLateRules() {
    SpanishPoliteRequests();
    SpanishLabelInfinitives();
    SpanishSeBeforeFiniteVerb();
    SpanishPresentPassives();
    SpanishPerfectOfPresentRelevance();
    SpanishZostacPassives();
    SpanishFutureInConditions();
    SpanishCanAddressesReader();
    SpanishAlsoBeforeVerb();
    SpanishWhatAfterThat();
    SpanishPastOfStacSie();
    SpanishPastOfABoundedSpan();
    SpanishActiveParticiplesAsClauses();
    SpanishHowMuch();
    SpanishRelativeAfterPreposition();
    SpanishDropEchoingTo();
    SpanishDeQueAfterItsVerb();
    SpanishQueAfterWanting();
    SpanishWaitingUntil();
    SpanishMiecBeforeInfinitive();
    SpanishPotraficBeforeInfinitive();
    SpanishPurposeAfterGoing();
    SpanishDeAfterWanting();
    SpanishThingsActingOnThemselves();
    SpanishNotInTime();
    SpanishTheMoreTheMore();
    SpanishMoreThanAnAmount();
    SpanishTopAndBottomOfAThing();
    SpanishGustarOfLubic();
    SpanishNoCommaBeforeIndirectQuestion();
    SpanishCommaAfterOpeningAdverb();
    SpanishInfinitiveReflexivePerson();
    SpanishCausedClauses();
    SpanishSubjunctiveAfterFeelings();
    SpanishUnrealConditions();
    SpanishScores();
    SpanishRainOfPadac();
    SpanishJakAsWhen();
    SpanishNounBeforeInfinitive();
    SpanishSeJoinedToInfinitive();
    SpanishGustarCliticBeforeVerb();
    SpanishCountedSubjects();
    SpanishWholeOfCaly();
    SpanishMuchAfterVerb();
    SpanishDayOfMonth();
    SpanishSubjectToBeforeVerb();
    SpanishDemonstrativeTo();
    SpanishToBeforeInfinitive();
    SpanishNoCommasAroundRelatives();
    SpanishCliticsAgreeWithTheirNoun();
    SpanishPredicateAfterRelativeAgrees();
    SpanishPredicateAgreesWithSubject();
    SpanishJoinedPredicateAgrees();
    SpanishStateParticipleAgrees();
    SpanishSpeakerGenderOfPredicativeNoun();
    SpanishExistentialHaberIsSingular();
    SpanishParticiplesAgreeWithTheirNoun();
    SpanishParticiplesAfterTheirNounAgree();
    SpanishPredicateAgreesWithJoinedSubjects();
    SpanishVerbAgreesWithJoinedSubjects();
    SpanishVerbAgreesWithSharedSubject();
    SpanishSeAgreesWithObjectBefore();
    SpanishSeTakesObjectClitic();
    SpanishCoAndWtedyGdy();
    SpanishReportedSpeechAfterAPast();
    SpanishSomeoneAbsent();
    SpanishImpersonalSeAgreesWithPlural();
}

// An active participle after its noun with words of its own after it
// ("przyciski aktywujące tę czynność") is a relative clause in Spanish:
// "que" and the present, "botones que activan esta acción"; the gerund
// would read as what the sentence's subject does.
void TWypowiedzeniePl::SpanishActiveParticiplesAsClauses() {
    const int count = words_.WordCount();
    // A participle that is an adjective of its own ("sterujący": de
    // control) and governs nothing names a kind of its noun, beside it
    // either side: "kanał sterujący", "canal de control".
    for (int p = 0; p < count; ++p) {
        TWypSlowoPl& w = WordPl(p);
        if (!PosCodeIn(p, ParticipleCodesLow) || !w.OutputOn || w.HasFeature(pl::FJoinedParticiple)) continue;
        const int adjective = w.Readings.FindPosCodeFrom(AdjectiveCodes, 0);
        if (adjective < 0) continue;
        const auto noun = [&](int k) { return PosCodeIn(k, pl::CodeRanges({{91, 99}, {181, 250}})) && SameGroup(p, k); };
        const bool before = noun(p + 1);
        const auto governsNothing = [&](int k) {
            return !IsWordIndex(k) || WordPl(k).Text.empty() ||
                   !IsLangLetterOrDigit(static_cast<std::uint8_t>(WordPl(k).Text[0]), LangPolish) ||
                   ClassIs(k, PosConjunction) || PosCodeIn(k, FiniteVerbCodes());
        };
        const bool after = noun(p - 1) && governsNothing(p + 1);
        if (before || after) w.SelectReading(adjective, false);
    }
    for (int p = 1; p < count; ++p) {
        TWypSlowoPl& w = WordPl(p);
        if (!PosCodeIn(p, ParticipleCodesLow) || !w.OutputOn || w.HasFeature(pl::FJoinedParticiple)) continue;
        // Also after a comma that closes its noun: "konto, dające dostęp",
        // "una cuenta, que da acceso".
        int noun = p - 1;
        const bool afterComma = WordIs(noun, ",") && p >= 2;
        if (afterComma) noun = p - 2;
        const auto isNoun = [&](int k) {
            return PosCodeIn(k, pl::CodeRanges({{91, 99}, {181, 250}})) || WordPl(k).Unknown;
        };
        if (!isNoun(noun)) continue;
        if (afterComma && (!InNominalGroup(noun) || GroupOf(noun).Last != noun || !IsGroupFirst(p))) continue;
        // Right after its noun it says what the noun does even with nothing
        // after it: "numer identyfikujący,", "un número que identifica", not
        // the gerund.
        const bool bare = !IsWordIndex(p + 1) || WordPl(p + 1).Text.empty() ||
                          !IsLangLetterOrDigit(static_cast<std::uint8_t>(WordPl(p + 1).Text[0]), LangPolish) ||
                          ClassIs(p + 1, PosConjunction);
        if (bare && (afterComma || !SameGroup(noun, p))) continue;
        // "-ące" is singular and plural alike: the noun tells.
        int number = InNominalGroup(noun) ? GroupOf(noun).Number : 0;
        if (number <= 0) number = WordPl(noun).SourceNumber > 0 ? WordPl(noun).SourceNumber : w.SourceNumber;
        // After a comma the participle must agree with the noun before it,
        // or it says something of another word ("ukośniki, wyglądający…").
        static const std::string either = Lit("ące,ącym", LangPolish);
        if (afterComma && w.SourceNumber > 0 && number > 0 && w.SourceNumber != number &&
            !EndsWithAnyOf(w.Text, either, TCase::Exact))
            continue;
        // A reflexive participle takes its "se" before the verb: "que se
        // integra".
        static const std::string sie = Lit("się", LangPolish);
        const bool reflexive = WordIs(p + 1, sie) && WordPl(p + 1).OutputOn;
        if (reflexive) WordPl(p + 1).OutputOn = 0;
        w.OuterPrefix = (reflexive ? "que se " : "que ") + w.OuterPrefix;
        w.TargetTense = 1;
        w.TargetPerson = number == 2 ? 6 : 3;
    }
    // Before its noun ("pracujący ludzie") it says what the noun does too:
    // "las personas que trabajan", which the word order puts behind the noun.
    for (int p = 0; p + 1 < count; ++p) {
        TWypSlowoPl& w = WordPl(p);
        if (!PosCodeIn(p, ParticipleCodesLow) || !w.OutputOn || w.HasFeature(pl::FJoinedParticiple)) continue;
        if (!PosCodeIn(p + 1, pl::CodeRanges({{91, 99}, {181, 250}})) || !SameGroup(p, p + 1)) continue;
        if (!TrimBlanks(words_.GetPrzedPo(p).After).empty() || !w.OuterPrefix.empty()) continue;
        w.OuterPrefix = "que ";
        w.TargetTense = 1;
        const int number = GroupOf(p + 1).Number > 0 ? GroupOf(p + 1).Number : WordPl(p + 1).SourceNumber;
        w.TargetPerson = number == 2 ? 6 : 3;
    }
}

// "jest/są" + a passive participle in the present: of an imperfective verb
// it is what is done, the passive with "se" ("są rysowane", "se dibujan");
// of a perfective one the state it left, "estar" ("jest włączone", "está
// activado").
void TWypowiedzeniePl::SpanishPresentPassives() {
    static const std::string present = Lit("<jest><są>", LangPolish);
    static const std::string be = Lit("być", LangPolish);
    for (int p = 1; p < words_.WordCount(); ++p) {
        TWypSlowoPl& participle = WordPl(p);
        const int mark = pl::CopulaMark(participle);
        const int c = p - 1;
        if (!participle.HasFeature(pl::FJoinedParticiple) || (mark != 2 && mark != 3) ||
            !LemmaMatches(c, be) || pl::CopulaMark(WordPl(c)) != 1)
            continue;
        // "może być używany", "powinien być zaznaczony": the infinitive after
        // a verb says the same, "puede usarse", "debe estar seleccionado".
        const bool infinitive = IsInfinitive(c);
        // "będzie wyświetlany" is what will be done: "se mostrará". The
        // state a perfective one leaves keeps its future ("będzie włączone").
        static const std::string future = Lit("<będzie><będą>", LangPolish);
        // "Drzwi były zamknięte" says how they were found: "estaban
        // cerradas"; with an agent it is what was done ("fue cerrada por…").
        static const std::string past = Lit("<był><była><było><byli><były>", LangPolish);
        const bool pastState = mark == 3 && WordInList(c, past);
        if (!infinitive && !pastState && !WordInList(c, present) && !(mark == 2 && WordInList(c, future))) continue;
        // An agent with "przez" keeps "ser": "pueden ser establecidas por…";
        // so does what is being done by someone now ("jest tworzona przez
        // społeczność", "es creada por la comunidad"), which "se" cannot
        // say with its agent.
        const bool presentAgent = mark == 2 && WordInList(c, present);
        if (infinitive || pastState || presentAgent) {
            int first = -1;
            int last = -1;
            ClauseBounds(p, first, last);
            // Now only someone who does it: "przez sieć" is the way ("se
            // envían por la red").
            static const std::string doers = Lit(
                "<społeczność><zespół><grupa><firma><organizacja><fundacja><projekt><system><program><aplikacja>",
                LangPolish);
            const auto doer = [&](int k) {
                if (!InNominalGroup(k + 1)) return false;
                const TCustomWypGrupa& g = GroupOf(k + 1);
                for (int n = g.First; n <= g.Last; ++n) {
                    // A phrase counts by its first word ("społeczność ochotników").
                    const std::string& lemma = WordPl(n).Lemma;
                    if (HasFeature(n, pl::FPerson) ||
                        IsWordInList(lemma.substr(0, lemma.find(' ')), doers, TCase::Exact, false))
                        return true;
                }
                return false;
            };
            bool agent = false;
            for (int k = p + 1; k >= 0 && k <= last && !agent; ++k)
                agent = presentAgent && !infinitive && !pastState ? WordIs(k, "przez1") && doer(k)
                                                                  : WordIs(k, "przez", true, true);
            if (agent) continue;
        }
        participle.Voice = 0;
        // What may or must be done is said with "se" ("puede guardarse"); a
        // state that should hold with "estar" ("debe estar seleccionado").
        static const std::string should = Lit("<powinien><powinna><powinno><powinni><powinny>", LangPolish);
        if (mark == 2 || (infinitive && !LemmaInList(c - 1, should) && !WordInList(c - 1, should))) {
            if (infinitive) {
                participle.FormSuffix = "se" + participle.FormSuffix;
                continue;
            }
            if (participle.HasFeature(pl::FNegatedVerb)) continue;
            participle.OuterPrefix = "se " + participle.OuterPrefix;
            JoinedParticipleSaidWithSe(p, c);
        } else {
            participle.TargetTense = 28;
            WordPl(c).OutputOn = 1;
            WordPl(c).RestrictTranslations("estar *8", false);
        }
    }
}

// "Proszę wprowadzić hasło" asks the reader to act: Spanish says it with
// the polite imperative, "Introduzca la contraseña"; the infinitives joined
// to the first ("i zmienić", "lub usunąć") take it too.
void TWypowiedzeniePl::SpanishPoliteRequests() {
    static const std::string prosze = Lit("<proszę><Proszę>", LangPolish);
    static const std::string joiners = Lit("<i><lub><albo><oraz><a>", LangPolish);
    const int count = words_.WordCount();
    for (int i = 0; i + 1 < count; ++i) {
        if (!WordInList(i, prosze) || (i > 0 && !IsClauseStart(i, 0) && !ClassIs(i - 1, PosConjunction))) continue;
        int v = SkipClassMask(i + 1, 1u << PosAdverb, TSearchDirection::Forward);
        if (WordIs(v, Lit("się", LangPolish))) ++v; // "proszę się upewnić"
        if (!PosCodeIs(v, 1)) continue;
        WordPl(i).FixedText = "por favor,";
        const int last = ClauseLast(v);
        for (int k = v; k <= last && IsWordIndex(k); ++k) {
            if (k != v && !(PosCodeIs(k, 1) && WordInList(SkipClassMask(k - 1, 1u << PosAdverb, TSearchDirection::Backward), joiners)))
                continue;
            WordPl(k).TargetTense = 10;
            WordPl(k).TargetPerson = 3;
        }
    }
}

// A capitalised command inside the sentence, right after a command or a
// button, is the label of a button or a menu item ("Kliknij Zapisz",
// "przycisk Dodaj"), which Spanish writes as an infinitive ("Pulsa
// Guardar", "el botón Añadir").
void TWypowiedzeniePl::SpanishLabelInfinitives() {
    static const std::string buttons =
        Lit("<przycisk><przycisku><przyciskiem><przyciski><przycisków><polecenie><poleceniem><opcję><opcji><opcja>",
            LangPolish);
    const auto imperative = [&](int k) {
        return PosCodeIn(k, FiniteVerbCodes()) && pl::IsCommandForm(GroupOf(k).VerbForm);
    };
    static const std::string joiners = Lit("<lub><albo><i><oraz><,><po prostu>", LangPolish);
    int labels = 0;
    for (int i = 1; i < words_.WordCount(); ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (!w.CapitalInitial || w.SentenceStart || !w.OutputOn || !imperative(i) || !IsGroupSingle(i)) continue;
        // Nothing but a blank or a quote between the label and what names it.
        if (!pl::BlankOrOpeningQuote(words_.GetPrzedPo(i - 1).After + words_.GetPrzedPo(i).Before)) continue;
        // A second label joined to one before it: "Kliknij Sprawdź, aby
        // kontynuować, lub Zamknij, aby anulować".
        const bool another = labels > 0 && WordInList(i - 1, joiners);
        if (!imperative(i - 1) && !WordInList(i - 1, buttons) && !another && !pl::StartsMenuItem(WordPl(i - 1), w))
            continue;
        w.TargetTense = 30;
        ++labels;
        // The label's own object is named bare: "Zapisz grę" is "Guardar
        // partida".
        if (TargetLang == LangSpanish && InNominalGroup(i + 1) && GroupOf(i + 1).First == i + 1 &&
            TrimBlanks(words_.GetPrzedPo(i).After).empty() && TrimBlanks(words_.GetPrzedPo(i + 1).Before).empty() &&
            GroupOf(i + 1).Definiteness == 1)
            GroupOf(i + 1).Definiteness = 0;
    }
}

// A "się" that no reflexive reading took stays as "se", and Spanish puts
// it before a finite verb ("se asume", "no se terminó"), never after it,
// and after the negation of that verb ("Budzik się nie włączy": "no se
// activará").
void TWypowiedzeniePl::SpanishSeBeforeFiniteVerb() {
    static const std::string sie = Lit("się", LangPolish);
    for (int i = 0; i + 2 < words_.WordCount(); ++i) {
        if (!WordIs(i, sie) || !WordPl(i).OutputOn || !WordInList(i + 1, "<nie><nie1><nie2>") ||
            !WordPl(i + 1).OutputOn || !PosCodeIn(i + 2, FiniteVerbCodes()))
            continue;
        WordPl(i).SetFeature(pl::FMoved);
        words_.MoveWord(i, i + 2);
        ++i;
    }
    for (int i = 1; i < words_.WordCount(); ++i) {
        if (!WordIs(i, sie) || !WordPl(i).OutputOn || WordPl(i).HasFeature(pl::FMoved)) continue;
        const int v = i - 1;
        if (!PosCodeIn(v, FiniteVerbCodes())) continue;
        WordPl(i).SetFeature(pl::FMoved);
        words_.MoveWord(i, v);
    }
}

// ---------------------------------------------------------------------------
// English and French targets

void TWypowiedzeniePl::ApplyEnglishLateRules() {
    static const std::string timeNouns =
        Lit("<rok><lata><miesiąc><dzień><tydzień><dziesięcoliecie><godzina><minuta>", LangPolish);
    static const std::string modals = "<will><would><shall><should><can><cannot><could><may><might><used><dare>"
                                      "<must><must2><ought><need>";
    const TCodeSet verbOrParticiple = StrictPredicateCodes() | pl::Codes({50, 51, 52, 90});
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        if (WordIs(i, "od")) {
            int b = i + 1;
            while (HasFeature(b, pl::FNumber) || ClassIs(b, PosNumeral)) ++b;
            const int noun = LastNounOfGroup(b);
            if (noun < 0 || !LemmaInList(noun, timeNouns)) continue;
            WordPl(i).FixedText = GroupOf(noun).Number == 2 ? "for" : "since";
            // "have lived since ...": the verb before it takes the perfect.
            int k = i - 1;
            while (k >= 0 && !HasFeature(k, pl::FClauseStart) && !PosCodeIn(k, verbOrParticiple)) --k;
            if (PosCodeIn(k, StrictPredicateCodes()) && GroupOf(k).VerbForm == 1 &&
                !IsWordInList(WordPl(k).BaseTranslation(), modals, TCase::Exact, false))
                WordPl(k).SetFeature(36);
        } else if (WordIs(i, ",") && WordIs(i + 1, Lit("że", LangPolish))) {
            // Reported speech after a past verb shifts its tense back.
            const int b = FindPredicate(i - 1);
            const int c = FindPredicate(i + 2);
            if (b < 0 || c < 0 || b >= c) continue;
            const int before = GroupOf(b).VerbForm;
            if (before != 2 && before != 22) continue;
            TCustomWypGrupa& reported = GroupOf(c);
            switch (reported.VerbForm) {
            case 2:
            case 22: reported.TargetVerbForm = 10; break;
            case 1:
            case 21: reported.TargetVerbForm = 2; break;
            case 3:
            case 23: reported.TargetVerbForm = 4; break;
            default: break;
            }
        }
    }
}

void TWypowiedzeniePl::ApplyFrenchLateRules() {
    static const std::string beforeVerb = Lit("<nie><nie1><nie2><się1><sobie1>", LangPolish);
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (InVerbalGroup(i) && GroupOf(i).VerbForm == 6) {
            // Once for the group, at its first word: "en" before the
            // gerund and the words that stand before it.
            if (!IsGroupFirst(i)) continue;
            int k = i;
            while (IsWordIndex(k - 1) && (WordInList(k - 1, beforeVerb) || WordPl(k - 1).PronounRole == 4)) --k;
            WordPl(k).OuterPrefix = "en " + WordPl(k).OuterPrefix;
            GroupOf(i).TargetVerbForm = 9;
        } else if (InNominalGroup(i) && GroupOf(i).HasFeature(8) && LemmaInList(i - 1, pl::ThousandsWords()) &&
                   w.OuterPrefix.empty()) {
            w.OuterPrefix = "de ";
        }
    }
}

// "Ile" before its verb asks how much of what the clause names: with a
// genitive after the verb the question counts it, and the noun goes next to
// "cuánto" ("Ile masz lat?": "¿Cuántos años tienes?"); without one it asks
// a price or an amount, "cuánto", and the verb keeps its own number ("Ile
// kosztuje bilet?": "¿Cuánto cuesta el billete?").
void TWypowiedzeniePl::SpanishHowMuch() {
    for (int i = 0; i + 1 < words_.WordCount(); ++i) {
        if (!WordInList(i, "<ile>", true)) continue;
        TWypSlowoPl& ile = WordPl(i);
        if (InGroup(i) && GroupOf(i).Last > i) {
            // "Ile czasu": how much of one thing, "cuánto tiempo".
            const int head = LastNounOfGroup(i);
            if (GroupOf(i).Number == 1 && head > i && WordPl(head).SourceNumber != 2)
                ile.FixedText = Lit(WordPl(head).TargetGenderOfSenses() == 2 ? "cuánta" : "cuánto", LangSpanish);
            continue;
        }
        const int v = i + 1;
        if (!PosCodeIn(v, FiniteVerbCodes())) continue;
        int first = -1, last = -1;
        ClauseBounds(i, first, last);
        int counted = -1;
        for (int k = v + 1; k <= last && counted < 0; ++k) {
            if (PosCodeIn(k, FiniteVerbCodes())) break;
            if (InNominalGroup(k) && !GroupOf(k).HasFeature(pl::GCasePreposition) && GroupOf(k).First == k &&
                GroupCaseMeets(k, "2B", false) && !GroupCaseMeets(k, "14A", false))
                counted = k;
        }
        if (counted >= 0) {
            words_.MoveGroup(counted, v);
            TCustomWypGrupa& g = GroupOf(v);
            g.Definiteness = 0;
            const bool plural = g.Number == 2;
            const int head = LastNounOfGroup(v);
            const bool feminine = head >= 0 && WordPl(head).TargetGenderOfSenses() == 2;
            ile.FixedText = Lit(plural ? (feminine ? "cuántas" : "cuántos") : (feminine ? "cuánta" : "cuánto"), LangSpanish);
            continue;
        }
        ile.FixedText = Lit("cuánto", LangSpanish);
    }
}

// A counted group is the subject of a verb in the third person singular,
// which Polish puts in the neuter past ("Przyszło pięć osób", "Dwoje
// dzieci spało"): Spanish says the verb in the plural and the group as its
// subject, without the "a" of an object ("Vinieron cinco personas"). A
// plural "tysiące" with no number before it counts indefinitely: "miles
// de personas".
void TWypowiedzeniePl::SpanishCountedSubjects() {
    static const std::string tysiac = Lit("tysiąc", LangPolish);
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        if (!LemmaMatches(i, tysiac) || WordPl(i).SourceNumber != 2 || !WordPl(i).FixedText.empty()) continue;
        if (ClassIs(i - 1, PosNumeral) || HasFeature(i - 1, pl::FNumber)) continue;
        WordPl(i).FixedText = "miles";
    }
    constexpr int NeuterPast = 18;
    // What lasted, cost or weighed so much has the amount as its measure,
    // not as its subject ("Trwało pięć minut": duró cinco minutos); "było"
    // says what there was.
    static const std::string measuring =
        Lit("<trwać><potrwać><kosztować><ważyć><wynosić><wynieść><zająć><zajmować><być>", LangPolish);
    for (int v = 0; v < count; ++v) {
        if (!PosCodeIs(v, NeuterPast) || !InVerbalGroup(v) || !WordPl(v).OutputOn || WordPl(v).TargetPerson > 0 ||
            LemmaInList(v, measuring))
            continue;
        int first = -1, last = -1;
        ClauseBounds(v, first, last);
        int counted = -1;
        bool subject = false;
        for (int k = first; k >= 0 && k <= last; ++k) {
            if (!InNominalGroup(k) || GroupOf(k).First != k || GroupOf(k).IsPrepositional()) continue;
            const TCustomWypGrupa& g = GroupOf(k);
            const bool numbered = g.HasFeature(8) || ClassIs(k, PosNumeral) || LemmaInList(k, pl::ThousandsWords());
            if (numbered && g.Number == 2 && g.Cases.find_first_of("AD") != std::string::npos && counted < 0)
                counted = k;
            else if (GroupTypeIs(k, 6))
                subject = true;
        }
        if (counted < 0 || subject) continue;
        TCustomWypGrupa& g = GroupOf(counted);
        g.SetType(6);
        const auto a = std::find(g.BeforeTexts.begin(), g.BeforeTexts.end(), "a");
        if (a != g.BeforeTexts.end()) g.BeforeTexts.erase(a);
        // A Spanish noun of one number for many ("dużo ludzi": mucha gente)
        // keeps its verb in the singular: "Vino mucha gente".
        const int person = g.TargetNumber == 1 ? 3 : 6;
        WordPl(v).ControllerPerson = person;
        WordPl(v).TargetPerson = person;
    }
}

// "cały" before its noun is "todo" before the article: "cały dzień" is
// "todo el día", "całą pizzę" "toda la pizza", "cały mój dom" "toda mi
// casa"; the group's own article goes.
void TWypowiedzeniePl::SpanishWholeOfCaly() {
    static const std::string caly = Lit("cały", LangPolish);
    static const std::string todo = Lit("todo", LangSpanish);
    for (int i = 0; i < words_.WordCount(); ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (!LemmaMatches(i, caly) || !InNominalGroup(i) || !w.OutputOn || !w.FixedText.empty() ||
            w.BaseTranslation() != todo)
            continue;
        TCustomWypGrupa& g = GroupOf(i);
        const int head = GroupHeadIndex(i);
        if (head <= i || g.First != i) continue;
        const int gender = WordPl(head).TargetGenderOfSenses();
        const bool plural = NumberSaid(g) == 2;
        static const char* const forms[2][2] = {{"todo", "toda"}, {"todos", "todas"}};
        static const char* const articles[2][2] = {{"el", "la"}, {"los", "las"}};
        const int p = plural ? 1 : 0;
        const int f = gender == 2 ? 1 : 0;
        w.FixedText = forms[p][f];
        if (g.Definiteness == 1) w.FixedText += std::string(" ") + articles[p][f];
        g.Definiteness = 0;
    }
}

// "bardzo" of a verb is "mucho" after it ("Bardzo cię kocham": te amo
// mucho; "Bardzo za tobą tęsknię": te echo mucho de menos). A personal
// pronoun liked with "lubić" is the subject of "gustar", which Spanish
// leaves out ("Lubię go": me gusta).
void TWypowiedzeniePl::SpanishMuchAfterVerb() {
    static const std::string much = Lit("<bardzo2>", LangPolish);
    static const std::string lubic = Lit("<lubić><polubić>", LangPolish);
    static const std::string plurals = Lit("<ich><je>", LangPolish);
    static const std::string accusatives = Lit("<go><ją><je><ich><jej><cię><ciebie><mnie><nas><was><jego><niego>", LangPolish);
    const int count = words_.WordCount();
    for (int i = 0; i + 1 < count; ++i) {
        if (!WordInList(i, much) || !WordPl(i).OutputOn) continue;
        int v = i + 1;
        while (v < count && (!WordPl(v).OutputOn || WordPl(v).PronounRole == 4)) ++v;
        if (v >= count || !PosCodeIn(v, FiniteVerbCodes()) || WordPl(v).OuterSuffix.find("mucho") != std::string::npos)
            continue;
        WordPl(i).OutputOn = 0;
        WordPl(v).OuterSuffix += " mucho";
    }
    for (int v = 0; v < count; ++v) {
        if (!LemmaInList(v, lubic) || !PosCodeIn(v, FiniteVerbCodes()) || WordPl(v).BaseTranslation() != "gustar")
            continue;
        for (int k : {v - 1, v + 1}) {
            if (!IsWordIndex(k) || WordPl(k).PronounRole == 0 || !WordPl(k).OutputOn) continue;
            if (!WordInList(k, accusatives)) continue;
            WordPl(k).OutputOn = 0;
            if (WordInList(k, plurals)) {
                WordPl(v).ControllerPerson = 6;
                WordPl(v).TargetPerson = 6;
            }
        }
    }
}

// A day of a month is said with its ordinal in Polish ("piątego maja",
// "dwudziestego pierwszego czerwca") and with its number in Spanish: "el 5
// de mayo", "el 21 de junio".
void TWypowiedzeniePl::SpanishDayOfMonth() {
    static const std::vector<std::pair<std::string, int>> ordinals = [] {
        std::vector<std::pair<std::string, int>> list;
        const char* const words[] = {"pierwszy",    "drugi",        "trzeci",       "czwarty",   "piąty",
                                     "szósty",      "siódmy",       "ósmy",         "dziewiąty", "dziesiąty",
                                     "jedenasty",   "dwunasty",     "trzynasty",    "czternasty", "piętnasty",
                                     "szesnasty",   "siedemnasty",  "osiemnasty",   "dziewiętnasty"};
        for (int n = 0; n < 19; ++n) list.emplace_back(Lit(words[n], LangPolish), n + 1);
        list.emplace_back(Lit("dwudziesty", LangPolish), 20);
        list.emplace_back(Lit("trzydziesty", LangPolish), 30);
        return list;
    }();
    const int count = words_.WordCount();
    for (int m = 0; m < count; ++m) {
        if (!InNominalGroup(m) || !LemmaInCategory(m, "monthname$") || WordPl(m).SourceNumber == 2) continue;
        TCustomWypGrupa& g = GroupOf(m);
        if (g.Cases.find('2') == std::string::npos) continue;
        int day = 0;
        std::vector<int> parts;
        bool other = false;
        for (int k = g.First; k <= g.Last; ++k) {
            if (k == m) continue;
            const auto it = std::find_if(ordinals.begin(), ordinals.end(),
                                         [&](const auto& o) { return LemmaMatches(k, o.first); });
            if (it == ordinals.end()) {
                other = true;
                break;
            }
            day += it->second;
            parts.push_back(k);
        }
        if (other || parts.empty() || day < 1 || day > 31) continue;
        for (int k : parts) WordPl(k).OutputOn = 0;
        // "do" before a date is "hasta"; "a el" and "de el" contract ("del
        // 21 de junio").
        std::string article = "el ";
        const int p = g.First - 1;
        if (ClassIs(p, PosPreposition) && WordPl(p).OutputOn) {
            const std::string t = WordPl(p).FixedText.empty() ? WordPl(p).BaseTranslation() : WordPl(p).FixedText;
            if (WordIs(p, "do")) {
                WordPl(p).FixedText = "hasta";
            } else if (t == "a" || t == "de") {
                WordPl(p).FixedText = t + "l";
                article.clear();
            }
        }
        WordPl(m).OuterPrefix = article + std::to_string(day) + " de " + WordPl(m).OuterPrefix;
        g.Definiteness = 0;
    }
}

// "który" after a preposition is "el que" in the gender of the noun it
// stands for and its own number: "Dom, w którym mieszkam" is "La casa en la
// que vivo", "do którego" "al que". A person keeps "quien".
void TWypowiedzeniePl::SpanishRelativeAfterPreposition() {
    for (int i = 2; i < words_.WordCount(); ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (!pl::IsKtoryForm(w.Text) || !ClassIs(i - 1, PosPreposition) || !w.OutputOn || !w.FixedText.empty()) continue;
        if (InGroup(i) && GroupOf(i).Last > i) continue; // "w którym pliku": a determiner
        if (w.BaseTranslation() != "que") continue;
        // A verb that takes its object without the preposition ("korzystać z"
        // is "usar") leaves a bare "que": "los archivos que usas".
        if (!WordPl(i - 1).OutputOn) continue;
        int k = i - 2;
        while (IsWordIndex(k) && !IsLangLetterOrDigit(static_cast<std::uint8_t>(WordPl(k).Text.empty() ? ' ' : WordPl(k).Text[0]), LangPolish))
            --k;
        if (!IsWordIndex(k) || !PosCodeIn(k, NounLikeCodes())) continue;
        const int gender = WordPl(k).TargetGenderOfSenses();
        if (gender != 1 && gender != 2) continue;
        const bool plural = GroupOf(k).Number == 2 || WordPl(k).SourceNumber == 2;
        static const char* const articles[2][2] = {{"el", "la"}, {"los", "las"}};
        w.FixedText = std::string(articles[plural ? 1 : 0][gender - 1]) + " que";
    }
}
