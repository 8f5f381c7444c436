// The Polish-source utterance: its word, word-list and group classes and the
// utterance class whose rule steps analyse Polish text (language 0) and
// Russian text held in the internal Latin transliteration (language 6).
//
// Word and group indexes count from 0, as everywhere in the engine. Every
// rule step reads neighbours through the word list, which answers the
// list's default word (in the default group) for an index outside the list;
// the driver gives the list a fresh default word and puts the default
// group's values back after every step, so that a rule that wrote to them
// cannot leak into the next step's reads.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/untTransWypTypy.h"

class TWypowiedzeniePl;
namespace pl {
struct TBedeRec;
}

class TWypGrupaPl : public TCustomWypGrupa {
  public:
    using TCustomWypGrupa::TCustomWypGrupa;

    // The word just before the group's first word is a preposition; the
    // group's type plays no part. A group at word 0 never is.
    bool IsPrepositional() const override;
    // Types 6, 9, 10, 15, 31, 32, 34, 35 and 36; not 7 and 8.
    bool IsSubjectLike() const override;
};

class TWypSlowoPl : public TCustomWypSlowo {
  public:
    explicit TWypSlowoPl(TCustomWypSlowa& words);

    // Token analysis and look-up (the word's own unit).
    void AnalyseWord() override;
    bool LookUp(std::string_view form, bool relaxed, bool noPreparation) override;
    void SetUnknown(std::string_view text) override;
    // Readings of Polish participles and verbal nouns reached through the
    // ending table (Polish source only).
    void AddParticipleReadings();

    // Readings, agreement and the choice of sub-record.
    void PrepareReadings() override;
    void ResolveAgreement() override;
    int ChooseSubRecord(int readingIndex, int flags, bool anyOfClass, int extra) override;
    // Sets the agreement values of reading index from code, or from the
    // reading's own code when code is below 1.
    void ResolveReadingAgreement(int index, int code);
    // Reading 0 anew from code (the steps call it after they changed a
    // word's code); nothing without readings.
    void ResolveAgreementWithCode(int code);
    // The word takes gender, number, gender-case record, cases and features
    // from its readings.
    void TakeReadingAgreement();
    // The word takes tense, person and their sets from its readings.
    void TakeReadingTense();

    // The group the word belongs to (the list's default group while it is in
    // no real group).
    TWypGrupaPl& Group();

    // A subject-pronoun key ("ty0", "ono4") that a step attaches to a verb
    // whose subject is not written; cleared when the word becomes unknown.
    std::string ImpliedSubject;
    // How the verb takes an object, from its entries: 0 unknown, 1 no mark,
    // 2 intransitive, 4 and 5 transitive.
    int TransitivityKind = 0;

  protected:
    TMeaningSelectionRules MeaningSelectionRules() const override;

  private:
    TPrzedPo& Around();
    // Appends a word after the whole list (the analysis runs while the
    // splitter appends this word, so it comes right after it).
    void AppendWord(std::string_view text, std::string_view before, std::string_view after, int start, int end);
    bool IsLatinScriptRussian();
    void AnalyseHyphenPl();
    bool SplitGluedMenuItems(const std::string& text);
    void AnalyseToken(const std::string& original);
};

class TWypSlowaPl : public TCustomWypSlowa {
  public:
    explicit TWypSlowaPl(TWypowiedzeniePl& utterance);

    // Word list entries are added, moved and removed only through the
    // frame's operations: these change nothing.
    void SetWord(int i, std::unique_ptr<TCustomWypSlowo> word) override;
    void SetGroup(int i, std::unique_ptr<TCustomWypGrupa> group) override;
    std::unique_ptr<TCustomWypSlowo> CreateWord() override;
    std::unique_ptr<TCustomWypGrupa> CreateGroup() override;

    // Word i, or the default word out of range.
    TWypSlowoPl& WordPl(int i) { return static_cast<TWypSlowoPl&>(GetWord(i)); }
    // Group i, or the default group out of range (index -1 included).
    TWypGrupaPl& GroupPl(int i);
};

// The utterance class of Polish and Russian source text. Its analysis runs
// the rule steps in one fixed order.
class TWypowiedzeniePl : public TCustomWypowiedzenie {
  public:
    explicit TWypowiedzeniePl(TWypowiedzenia& owner);
    ~TWypowiedzeniePl() override;

    // Final, so that the frame's inline helpers called on a Polish
    // utterance reach the list without a virtual call.
    TCustomWypSlowa& WordList() final { return words_; }
    TWypSlowaPl& Words() { return words_; }
    TWypSlowoPl& WordPl(int i) { return words_.WordPl(i); }
    TWypGrupaPl& GroupPl(int i) { return words_.GroupPl(i); }

    // Code in StrictPredicateCodes when strict, else in FiniteVerbCodes.
    bool IsPredicateWord(int i, bool strict) override;
    bool IsInfinitive(int i) override;
    bool IsTransitive(int i) override;
    bool IsIntransitive(int i) override;
    bool IsReflexive(int i) override;
    bool MatchPatternElement(int i, std::string_view element) override;
    void ContextRange(int i, int kind, int& from, int& to) override;
    // Always -1.
    int InfinitiveOf(int i) override;
    bool IsGroupVerb(int i) override;
    bool IsAdjectivePhrase(int i) override;
    int PredicateOf(int i, bool flag) override;
    // Answers true when a stop request cut the analysis short.
    bool Analyse(int value) override;
    void Finish() override;

    // The named code sets of the rules.
    static const TCodeSet& FiniteVerbCodes();
    static const TCodeSet& VerbFormCodes();
    static const TCodeSet& StrictPredicateCodes();
    static const TCodeSet& NounLikeCodes();

    // Clause and group tests. Word i's group type is in {6, 9, 10, 31}
    // (subjects), {15, 34} (sd), 35 (sh), 36 (sg) or 32 (svb), each set
    // asked only with its flag on.
    bool IsRoleGroupWord(int i, bool subjects, bool sd, bool sh, bool sg, bool svb);
    // The first word of i's clause that passes IsRoleGroupWord, or -1.
    int FindRoleGroupInClause(int i, bool subjects, bool sd, bool sh, bool sg, bool svb);
    // The first finite verb of i's clause that is output or a hidden
    // copula, or -1.
    int FindPredicate(int i);
    // Either gender 255, or both in one of the bands {0, 1}, {2, 3}, {4}.
    static bool GendersAgree(int a, int b);
    // 1 to 6 for a personal pronoun (only the nominative forms when asked), else 0.
    int PersonOfPronoun(int i, bool nominativeOnly);
    // Points the first reading not from the user dictionary at the entry of
    // key (main, else second main dictionary; kept when neither has it),
    // drops every later such reading and makes key the lemma. True when a
    // reading not from the user dictionary existed.
    bool ReplaceReadingEntry(int i, const std::string& key);

    // Walks from i (towards lower indexes when backward) while the word is a
    // negation or an adverb (and "się", and a word of a prepositional group);
    // the index reached.
    int SkipNegationAndAdverbs(int i, bool backward);
    int SkipNegationAdverbsAndSie(int i, bool backward);
    int SkipNegationAdverbsAndPrepGroups(int i, bool backward);
    int SkipCommas(int i, bool backward);
    int SkipToNominalGroup(int i, bool backward);
    // The first word of the plain (not prepositional) nominal group reached
    // walking from i, or the index reached.
    int PlainNominalGroupStart(int i, bool backward);
    // The nearest word with a code in codes, one side first, within the
    // clause or the utterance; -1 when none.
    int NearestCodeInSet(int i, const TCodeSet& codes, bool forwardFirst, bool inClause);
    bool ClauseHasRoleGroup(int i, bool subjects, bool sd, bool sh, bool sg, bool svb);
    bool ClauseHasRelativeRole(int i);
    bool ClauseHasObjectGroup(int i);
    bool IsAppositionGroup(int i);
    bool ClauseHasApposition(int i);
    // In a nominal group (not of type 27) that holds a noun-like code.
    bool GroupHasNounLike(int i);
    // The last noun of i's nominal group, or -1.
    int LastNounOfGroup(int i);
    // Word k opens its clause: first in the text or the sentence, or after a
    // comma or a conjunction.
    bool OpensClause(int k);
    // The number a group is said in: the one the target rules chose, else
    // its own.
    static int NumberSaid(const TCustomWypGrupa& g) { return g.TargetNumber > 0 ? g.TargetNumber : g.Number; }
    bool IsNextToFiniteVerb(int i);
    bool HasCodeNineVerbReading(int i);
    void SetWordText(int i, std::string_view text);
    // The Polish word-order option of the target (not Spanish, whose rules
    // read their own).
    bool WordOrderOptionOn() const;
    // Gender (255 none) and number of an implied-subject key.
    int GenderOfSubjectKey(std::string_view key, int i);
    static int NumberOfSubjectKey(std::string_view key);
    // A verb form or active participle whose lemma is in the category of
    // verbs governing case 2, 3 or 5.
    bool VerbGovernsCase(int i, int caseNo);
    // Word k is "nie" (or its homonym), or a joined phrase that ends in it
    // and so negates the verb after it ("jeśli nie", "jeszcze nie").
    bool IsNegation(int k);
    // Words i-2 and i-1 are "nie ma", "nie było" or "nie byłoby".
    bool FollowsNegatedExistential(int i);
    // The slots in which the group cases of word i and of word j stand meet.
    bool CaseSlotsOverlap(int i, int j);

    // The text is in the user dictionary, the index of inflected forms or
    // the main dictionary of the utterance's sub-set.
    bool IsKnownWord(std::string_view text, bool sentenceStart);
    // English and French targets: the base translation of a verb ends in a
    // preposition of the target.
    bool VerbTranslationEndsInPreposition(int i);
    // Looks form up in the index of inflected forms (codes of codeFilter)
    // and keeps the references whose base form is a main-dictionary noun of
    // a wanted gender, whose genders go into genders; false for an empty
    // wanted set or when none remains. The references stay in the forms
    // view for the caller.
    bool NounFormsOfGenders(int i, std::string_view form, TGenderSet& genders, const TGenderSet& wanted,
                            const TCodeSet& codeFilter);
    // The target verb form of a subordinate clause's verbal group.
    void SetSubordinateTargetVerbForm(int i, bool subjunctive);

    // The case letters of gender slot gender (255: slots 0 to 4) of the
    // first reading of word i with a numeral, adjective or participle code;
    // empty when none.
    std::string CasesForGender(int i, int gender);

    // Fills the six code sets from the source language.
    void InitCodeSets();

    // Told the name of every step the analysis and the finishing step run,
    // right after it ran (before the stop test that follows it).
    std::function<void(std::string_view step)> StepObserver;

    // Part-of-speech code sets, filled by InitCodeSets.
    TCodeSet AdjectiveCodes;
    TCodeSet ParticipleCodes;     // the union of the next two
    TCodeSet ParticipleCodesHigh; // upper part of each participle range
    TCodeSet ParticipleCodesLow;  // lower part of each participle range
    TCodeSet NumeralCodes;
    TCodeSet NumeralCodesNarrow;  // without the extra code 165

    // Parts of the late rules: the Russian-source rules in the order they
    // run, and the branches of an English and a French target.
    void ApplyRussianLateRules();
    void AddRussianPluralYou();
    void ApplyRussianPronouns();
    void SetRussianControllerValues();
    void MarkRussianAdverbs();
    void AddCzyForLi();
    void MarkPredlagatInfinitives();
    void ApplyEnglishLateRules();
    void ApplyFrenchLateRules();
    void ApplySpanishLateRules();
    void SpanishPoliteRequests();
    void SpanishLabelInfinitives();
    void SpanishSeBeforeFiniteVerb();
    void SpanishPresentPassives();
    void SpanishActiveParticiplesAsClauses();
    void SpanishHowMuch();
    void SpanishRelativeAfterPreposition();
    void SpanishZostacPassives();
    void SpanishFutureInConditions();
    bool EndsWithQuestionMark() const;
    bool CallBeforeQuestion(int comma);
    void SpanishCanAddressesReader();
    void SpanishAlsoBeforeVerb();
    void SpanishInterrogativeDeterminers();
    void SpanishWhatAfterThat();
    void SpanishPastOfStacSie();
    void SpanishPastOfABoundedSpan();
    void SpanishDropEchoingTo();
    void SpanishPerfectOfPresentRelevance();
    // Whether the clause of verb k tells of a habit ("często", "zawsze").
    bool HabitInClause(int k);
    // Whether the clause of verb k names a part of the day ("wieczorem").
    bool MomentInClause(int k);
    bool ClauseHoldsWordOf(int k, const std::string& list);
    bool GovernedAcrossComma(int i, const std::string& lemmas, bool finiteOnly);
    int InfinitiveAfter(int i, const std::string& between, bool objects);
    void SpanishDeQueAfterItsVerb();
    void SpanishQueAfterWanting();
    void SpanishMiecBeforeInfinitive();
    void SpanishGustarOfLubic();
    void SpanishNoCommaBeforeIndirectQuestion();
    void SpanishCommaAfterOpeningAdverb();
    void SpanishInfinitiveReflexivePerson();
    void SpanishCausedClauses();
    // Everyday constructions toward Spanish: the subjunctive after hope,
    // joy, fear and regret, and in an unreal condition.
    void SpanishSubjunctiveClauseAfter(int i, bool pastOnly, bool afterPast);
    void SpanishSubjunctiveAfterFeelings();
    void SpanishUnrealConditions();
    void SpanishRainOfPadac();
    void SpanishJakAsWhen();
    void SpanishNounBeforeInfinitive();
    void SpanishSeJoinedToInfinitive();
    void SpanishGustarCliticBeforeVerb();
    void SpanishCountedSubjects();
    void SpanishWholeOfCaly();
    void SpanishMuchAfterVerb();
    void SpanishDayOfMonth();
    void SpanishSubjectToBeforeVerb();
    void SpanishDemonstrativeTo();
    void SpanishToBeforeInfinitive();
    void SpanishNoCommasAroundRelatives();
    void SpanishCliticsAgreeWithTheirNoun();
    void SpanishPredicateAfterRelativeAgrees();
    void SpanishPredicateAgreesWithSubject();
    void SpanishApologyClause(int i);
    void SpanishVerbAgreesWithSharedSubject();
    void SpanishScores();
    int SpanishNumberOfNoun(int head);
    void AgreePredicateWith(int i, int gender, int number);
    void SpanishSpeakerGenderOfPredicativeNoun();
    void SpanishExistentialHaberIsSingular();
    void SpanishReportedSpeechAfterAPast();
    void SpanishSomeoneAbsent();
    void SpanishImpersonalSeAgreesWithPlural();
    void SpanishParticiplesAgreeWithTheirNoun();
    bool ParticipleAfterAQuoteAgrees(int p);
    int NounLabelledByName(int k, int first);
    bool ParticipleAfterALabelledNounAgrees(int p, int first, int last);
    void SpanishPotraficBeforeInfinitive();
    void SpanishPurposeAfterGoing();
    void SpanishDeAfterWanting();
    void SpanishThingsActingOnThemselves();
    void SpanishJoinedPredicateAgrees();
    void FutureInClauseBeforeItsVerb(int from, bool dropComma);
    void SpanishNotInTime();
    void SpanishWaitingUntil();
    void SpanishStateParticipleAgrees();
    void SpanishTheMoreTheMore();
    void SpanishMoreThanAnAmount();
    bool SpanishExistentialBe(int i);
    // "Drukarki nie ma na liście": a thing named before "nie ma" and missing
    // from a place is a known one that is not there, "La impresora no está
    // en la lista"; the verb of the clause first..last is word i.
    void SpanishMissingFromItsPlace(int i, int first, int last);
    void SpanishTopAndBottomOfAThing();
    void SpanishParticiplesAfterTheirNounAgree();
    void ParticipleAfterAPhraseAgrees(int p);
    bool PluralVerbAgreesWithCoordination(int p, int first);
    void JoinedParticipleSaidWithSe(int p, int copula);
    int SpanishGenderOfSubject(char kind);
    int GenderOfJoinedSubjects(int k, int first, int* opening = nullptr);
    void SpanishVerbAgreesWithJoinedSubjects();
    void SpanishPredicateAgreesWithJoinedSubjects();
    void SpanishSeAgreesWithObjectBefore();
    void SpanishSeTakesObjectClitic();
    void SpanishCoAndWtedyGdy();

    // Rule tables: the first row whose prepositions hold preposition and
    // whose forms hold form gives its lemma list and case letters; both
    // outputs are cleared first, and the answer says whether a row matched.
    static bool LookUpCombinability(std::string_view preposition, std::string_view form, std::string& lemmas,
                                    std::string& cases);

    // The rule steps, in the order of the analysis.
    void SplitContractedPrepositions();
    void RetryCapitalisedUnknowns();
    void KeepForeignQuotes();
    void KeepCapitalAbbreviations();
    void KeepFolderLabels();
    void PreselectNalezyJe();
    // ChooseReading for every translatable word, in word order.
    void ChooseReadings();
    // Word i takes one of its readings (a number is left alone; one without
    // readings becomes unknown).
    void ChooseReading(int i);
    // The choice among two or more readings from the words around i.
    void DisambiguateReadings(int i);
    // "Dziękuję" and "przepraszam" said on their own or before "za" are the
    // interjections (gracias, perdón), not the verbs of thanking and
    // apologising.
    bool ChooseThanksOrApology(int i);
    // text is a future form of "być" (of "byt'" for Russian source) that
    // builds the compound future with a verb form of code.
    bool IsBeFutureWith(std::string_view text, int code);
    // The words around i up to the subordinating conjunctions on either
    // side (the one after it included); PhraseSpan also stops at a
    // coordinator or comma.
    void ClauseSpan(int i, int& p, int& q);
    void PhraseSpan(int i, int& p, int& q);
    void ApplyLexicalRules();
    void ApplyPolishLexicalRules();
    void ApplyRussianLexicalRules();
    void JoinMultiWordEntries();
    // Joins the multi-word entry that begins at word a (past a short pronoun
    // after a verb with skipPronoun; under the nominative plural of a noun
    // with pluralFirst); true when words were joined.
    bool JoinEntryAt(int a, bool skipPronoun, bool pluralFirst);
    // The source text of words first..last without word skip, the first word
    // written as firstText, else as its lemma when lemmaFirst, each in its
    // own letter case.
    std::string BuildPhraseText(int first, int last, int skip, const std::string& firstText, bool lemmaFirst);
    void AnalyseComparatives();
    void AnalyseMeasureAdjectives();
    void AnalyseUnknownAdverbs();
    void AnalyseDiminutives();
    void AnalyseUnknownPlurals();
    // Looks base up as a noun form of codes whose base noun is of a gender
    // of genders (the genders found go into found); the references stay in
    // the forms view.
    bool FindBaseNoun(int i, const std::string& base, const TCodeSet& codes, const TGenderSet& genders,
                      TGenderSet& found);
    // The base noun of a diminutive from the irregular list, or by "-ik",
    // "-yk", "-ek" rewritten to the base's ending.
    bool TryIrregularDiminutive(int i, const std::string& stem, TGenderSet& found);
    bool TryIk(int i, const std::string& t, bool restricted, TGenderSet& found);
    bool TryYk(int i, const std::string& t, TGenderSet& found);
    bool TryEk(int i, const std::string& t, const TGenderSet& genders, TGenderSet& found);
    void SetPronounCodesAndNumbers();
    void ResolveDearAddress();
    void ChooseAdjectiveOrNoun();
    // Spanish names an action in a label or after "przy", "przed", "po" by
    // the infinitive: the verbal-noun reading goes before a noun entry.
    void ChooseSpanishVerbalNouns();
    void ResolveConditionalBy();
    // The conditional person of particle ("by", "bym" ...) on word v's code;
    // true when the word's code changed.
    bool ApplyConditionalPerson(int v, std::string_view particle);
    void SplitPersonEndings();
    // Word i read as the adjective base with the code of comparative ending
    // index, its text written kept; false when base is no adjective.
    bool TryComparativeBase(int i, int index, const std::string& base, const std::string& written);
    void MarkSemanticCategories();
    void MarkImpersonalPredicatives();
    void ResolveSiePremiera();
    void BuildNominalGroups();
    // The nominal group that starts at word s; the index after which the
    // scan goes on.
    int BuildNominalGroup(int s);
    // The verbal group of verb v, with a future form of "być" beside it;
    // its last word.
    int BuildVerbalGroup(int v);
    // Word be is a future form of "być" that builds the future with word
    // verb: the verb takes the future's code, be goes silent.
    bool JoinFutureBe(int verb, int be);
    // The gender-and-case record of word i's noun and pronoun readings and
    // all its case letters.
    TRodzajCasus NounCases(int i, std::string& letters);
    // The case letters word i's noun readings share with record, and the
    // first reading that shares any (-1 none).
    std::string NounCommonCases(int i, const TRodzajCasus& record, int& reading);
    bool NounAgreesWith(int i, int j);
    // "jego", "jej", "ich": the possessive or the personal pronoun.
    void ResolvePossessivePronoun(int i);
    // "Pana", "Pani", "Państwa" before a noun: the polite owner, "su".
    bool ResolvePolitePossessor(int i);
    // The transitivity marks of word i from its entries (features 52, 53).
    void SetTransitivityKind(int i, bool reset);
    void SpecialWords();
    void SpecialWordsPl();
    void SpecialWordsRu();
    // One ambiguous word at i each.
    void ResolvePrawie(int i);
    void ResolvePanie(int i);
    void ResolveKolo(int i);
    void ResolveOkolo(int i);
    // "nas", "was", "ich" with "wielu"; phrases that act as one preposition.
    void ResolveQuantifiedPronouns();
    void ResolveFixedPrepositionalPhrases();
    void ResolvePrepositionalGroups();
    // The prepositional-group step's parts. Word i is the first word of a
    // nominal group; the preposition before it takes the numbered homonym of
    // the group's case ("z1", "w2"), or its first homonym with the cases of
    // all of them in its Cases when the group's letters choose none.
    void ResolvePrepositionPl(int i);
    void ResolvePrepositionRu(int i);
    // "celem", "kosztem", "wzorem", "tytułem" before a genitive group read as
    // prepositions; true when word i became one.
    bool ResolveNounPreposition(int i);
    // Word i is output as text, untranslated (Russian source: spelt as the
    // setting says; Polish source: its Polish letters folded, or kept whole
    // for a Russian target).
    void SetNameFixedText(int i, std::string text, bool capitalise);
    // A capitalised word after a first name at i joins its group and stays
    // untranslated.
    void JoinNameAfterName(int i);
    // The case of the group that starts at word i and follows no preposition.
    void ResolveGroupCase(int i);
    void ResolveGroupCasePl(int i);
    void ResolveGroupCaseRu(int i);
    void ResolveNumeralGroups();
    void ResolveNumeralGroupsRu();
    // Group n joins the group of numeral i: the phrase is plural,
    // nominative or accusative ("AD"), of the counted noun's gender.
    void JoinCountedGroup(int i, int n);
    void ResolveMeasureGroups();
    void MarkAgoPhrases();
    void JoinAdjectiveNounCompounds();
    // The main dictionary holds phrase as an adjective-noun compound (its
    // first sub-record's code begins with "<" or ">").
    bool IsCompoundEntry(const std::string& phrase);
    void DemoteOtherClassReadings();
    void MarkClauseStarts();
    void SetGroupTypesByPosition();
    void MarkNominalChains();
    void ApplyPrepositionGovernment();
    void MarkPronounRoles();
    void JoinCoordinatedGroups();
    void ResolveReflexiveSie();
    void ResolveDolzhen();
    void FillVerbalGroupValues();
    void AssignGroupRoles();
    void SettleRussianPersons();
    void ResolveRussianConditional();
    void ResolveNalezy();
    void MarkTransitivity();
    void JoinCopulaAndParticiple();
    void RepairSubjectObject();
    void ResolveFunctionWords();
    // Parts of the function-word, negated-verb and "to" steps, one word at
    // i each.
    void MarkTimePreposition(int i);
    // "nie" or "tak" answers on its own: alone, after an opener ("A nie"),
    // before or between commas.
    bool IsStandaloneAnswer(int i);
    void ResolveNie(int i);
    void ResolveFrenchNie(int i);
    void ResolveTak(int i);
    void ResolveJe(int i);
    void ResolveNiech(int i);
    void ResolveByly(int i);
    void ResolveCzy(int i);
    void ResolveKtory(int i);
    void ResolveJaki(int i);
    void ResolveWolno(int i);
    void ResolveNeighbourWord(int i);
    void ResolveAby(int i);
    void ResolveJak(int i);
    void ResolvePairedWord(int i);
    void ResolveRussianComparative(int i);
    void ResolveTo(int i);
    void ResolveCapitalCi(int i);
    void ResolveCi(int i);
    void LookUpCiAs(int i, std::string_view key, int code);
    bool CiBeforePluralPhrase(int i);
    void SetDativeCi(int i);
    void ResolveNiczymAniAndDirections(int i);
    void MarkNegatedVerbs();
    void ResolveToAndPronouns();
    void ResolveRussianPossession();
    void ResolveRussianAgents();
    void ChoosePanPaniHomonyms();
    void RunClauseGroupAgreement();
    void RetypeSubjectGroups();
    void MarkPredicatives();
    void ForceNominativeSubject();
    void ChooseReadingsByCase();
    void MarkAppositions();
    void SetNominalGroupSubtypes();
    void MarkQuestions();
    void RussianNadoConstruction();
    void ReorderForEnglish();
    void MarkExistentialSubject();
    void ImpersonalAndExistentialRules();
    void MarkGermanSubordinateClauses();
    void SetThirdPersonSubjectKeys();
    void MoveGermanQuestionAdverb();
    void InsertImpliedSubjects();
    void ApplyCollocationsPl();
    void ChooseTargetSpecificMeanings();
    void EnglishModalObjectOrder();
    void ChoosePrzezHomonym();
    void ApplyGovernment();
    void FilterPronounReadings();
    void ResolveRussianVse();
    void ResolveClockTimes();
    void ApplyEnglishPhrases();
    void EnglishPronounObjectOrder();
    void ReorderAdjectives();
    void SettleGroupCasesAndPrepositions();
    // The group of word i is some of a food or drink given, taken or
    // consumed, said in the genitive ("Napij się wody", "Kup chleba").
    bool IsPartitiveGenitive(int i);
    void AgreeRelativeKtory();
    void ChooseEnglishArticles();
    void ChooseGermanDeterminers();
    void ChooseItalianArticles();
    void ChooseSpanishArticles();
    // Word i is written all in capitals among words in small letters: a
    // placeholder, an option or a name, not a word of the running text.
    bool CapitalsInsideText(int i);
    void MarkEnglishProgressive();
    void SetPredicatePersonFromDvb();
    void PropagateAgreement();
    void PlaceGermanInfinitives();
    void SpanishPersonalPronouns();
    void SpanishPossessivesAndDemonstratives();
    void SpanishCliticOrder();
    void SpanishSeBeforeClitic();
    void EnglishSubjectPronounOrder();
    void ApplyLateRules();
    void TagDiagnostics();

    // Collocation matching. ApplyCollocationsPl tries the records of each
    // word in order; the engine's matcher (ApplyCollocationPl) asks the
    // slots below, which answer by the Polish rules. A context kind is 0 to
    // 18, -1 when the record has none for the word.
    bool CollocationTagsHold(int i, const TKolokacja& record);
    // May delete the "X" element of record (the caller's copy).
    int CollocationContextKindPl(int i, int wordClass, TKolokacja& record);
    // Word b may stand as the first element of a record of word a.
    bool CollocationContextHolds(int a, int b, int kind, std::string_view e0);
    bool ApplyCollocationPl(int a, const TKolokacja& record, int kind);
    bool CollocationConditionsHold(int i, const TKolokacja& record) override;
    int CollocationContextKind(int i, int kind, TKolokacja& record) override;
    bool ContextConditionHolds(int i, int j, int contextKind, std::string_view element) override;

    // Parts of the verb-phrase steps.
    // The verb form and implied subject of an impersonal form ("-no", "-to",
    // "trzeba"-like code 90) in i's verbal group.
    void SetImpersonalVerbForm(int i);
    // The implied first- or second-person subject key of verb i for the
    // targets that write subject pronouns.
    void SetPersonalSubjectKey(int i);
    // Group feature 14 on a past verbal group after "gdyby" and its kin.
    void MarkConditionalClause(int i);
    // Feature 196 when the verb has a sub-record of code "9…" (reset clears
    // it first).
    void MarkCodeNineVerb(int i, bool reset);
    // The word's code, or a later reading of the first one's priority, is a
    // participle code of codes (the word itself adjectival for the latter).
    bool IsParticipleReading(int i, const TCodeSet& codes);
    void SelectParticipleReading(int i, const TCodeSet& codes);
    // The subject of verb's clause, by the source language's rules (the
    // group found gets type 6, or 34 or 35 where it only stands in for one).
    void FindSubject(int verb);
    void FindSubjectPl(int verb);
    void FindSubjectRu(int verb);
    // The nominal groups of i's clause that end in an adjective or
    // participle form take back every case and gender of that form.
    void RestoreAdjectiveGroupCases(int i);
    // The group of word i is an object in case caseNo (2, 3, 5) of a verb
    // that governs it: the verb just before the group, or the clause's verb
    // just after it.
    bool IsGovernedObject(int i, int caseNo);
    // Some group of i's clause is subject-like (types 6, 9, 10, 15, 31,
    // 32, 34, 35, 36).
    bool ClauseHasSubjectLike(int i);
    // The Russian-target modals and copula (Polish source) and the Polish
    // copula of a Russian source, run by MarkPredicatives.
    void RussianTargetModalsAndCopula();
    void InsertPolishCopula();

    // The further targets: questions about the words around a verb or
    // participle, asked by the English word-order, existential and modal
    // steps. They change nothing; word indexes count from 0.
    // English target, and word i's base translation (without "to ") is
    // "be" or "have" or starts with one of them and a blank.
    bool TranslatesAsBeOrHave(int i);
    bool TranslatesAsHave(int i);
    // visit(first, last) for every clause, in order; a visit may move words
    // within its clause.
    void ForEachClause(const std::function<void(int first, int last)>& visit);
    // Word x's group (x alone when in no group) comes to stand before word to.
    void MoveGroupOrWord(int x, int to);
    // The word just before (after) word a's group, or next to word a when it
    // is in no group.
    int WordBeforeGroup(int a);
    int WordAfterGroup(int a);
    // The first word before word a's group that is not an adverb.
    int FirstNonAdverbBefore(int a);
    // The nominal group just before word a's group is word b's; a one-word
    // dative pronoun group (skipDative) or a genitive attribute group
    // (skipAttribute) standing there is passed over.
    bool GroupBeforeIs(int a, int b, bool skipDative, bool skipAttribute);
    // The two nominal groups just before (after) word a's group are those of
    // words b and c, in either order.
    bool TwoGroupsBefore(int a, int b, int c);
    bool TwoGroupsAfter(int a, int b, int c);
    // Word a ends the utterance (not counted with ignoreEnd) or a conjunction
    // other than "i" and "a" follows it.
    bool ClauseEndsAfter(int a, bool ignoreEnd);
    // Every plain nominal group with cases of words from..to other than c's
    // and b's (b may be -1) is dative or instrumental; with allowAttribute a
    // genitive attribute right after c's group is allowed too; requireSingle
    // asks c's and b's groups to have one word each. False for c < 0.
    bool OnlyObliqueGroupsBetween(int from, int to, int b, bool allowAttribute, bool requireSingle, int c);
    // The word before word a's group is an infinitive or active participle.
    bool FollowsInfinitiveOrParticiple(int a);
    // Word b is in a verbal group and only adverbs and prepositional groups
    // stand between word a and that group.
    bool VerbalGroupAfter(int a, int b);
    // From word a past "i", "oraz", "lub", "albo" and commas comes "że",
    // "kiedy" or a conjunction, and word b's group begins right after it.
    bool GroupAfterConjunction(int a, int b);
    // Word a's plain nominal group stands alone: one word, or ending in its
    // head after an adjective or participle, with no attribute after it.
    bool IsLoneNounGroup(int a);
    // Word i is a form of "który" whose gender-and-case record shares a case
    // with the group of word i + 1.
    bool RelativeAgreesWithNext(int i);
    // English target: the verbs of word i's clause get feature 86 when word
    // i's chosen output is a modal, else lose it.
    void MarkEnglishModalClause(int i);
    // The Polish present of "być" that goes with a Russian subject pronoun.
    std::string PolishCopulaForPronoun(int i);
    // The meaning rules of a Russian source word for a Polish target.
    void ChooseRussianSourceMeaning(int i);
    // German target: the target gender (and the number some codes fix) of
    // the nominal group of word i, when no rule set its gender.
    void SettleGermanGroupGender(int i);
    // French target: the preposition ("de", "à") of the bare case letter of
    // the nominal group that begins at word i, or empty; instrumentalFits
    // says the instrumental is one of means (no predicative, no copula).
    std::string FrenchCasePreposition(int i, char letter, bool instrumentalFits);
    // French target: word i is an adjective phrase of a code whose genitive
    // takes no "de".
    bool IsFrenchGenitiveAdjective(int i);
    // A noun or adjective phrase in the role of a predicative after a copula.
    bool IsPredicativeNominal(int i);
    // The noun reading of word i that fits its group's cases comes first.
    void ChooseReadingByCase(int i);

    // The word step and the target word order.
    void SelectAndTranslateWords();
    void ReorderForGerman();
    void ReorderForItalian();
    void ReorderForSpanish();

    // The finishing step stores the utterance's subjects.
    void RememberSubjects();
    // Every word of the list reports its chosen candidate here.
    void OnWordChosen(TCustomWypSlowo& word, int index);

    // Implied subjects, homonyms and government.
    // Some word of i's clause, one to four words from it, is the personal
    // pronoun of group's person-number ("ja" for 1, "ty" for 2 ...).
    bool HasExplicitPersonPronoun(int i, const TCustomWypGrupa& group);
    // The gender of a dropped third-person subject: the nearest subject
    // group or implied-subject key before word before - 1 (walking back to
    // word 0) whose gender is of genders and whose number agrees, else the
    // newest such entry of the text's subject memory. feminineAbstract
    // tells whether a feminine subject's last noun ends in "ść". False
    // (gender -1) when none decides.
    bool FindSubjectGender(int before, const TGenderSet& genders, bool plural, bool& feminineAbstract, int& gender);
    // Where the target puts the subject of verb i: the index the new word
    // is inserted at.
    int ImpliedSubjectPlace(int i);
    // Inserts the subject word key ("ono4") for the verb i; nothing for an
    // empty key or a word outside a verbal group.
    void InsertImpliedSubject(int i, const std::string& key);
    // The person-number of the predicate's verbal group from the subject of
    // its clause (a personal pronoun's person, else 3 or 6 by the group's
    // number); unchanged when the clause has no subject.
    void AgreePredicateWithSubject(int predicate);
    // "państwo" at i as the couple, the polite plural or the state; p is the
    // clause predicate or -1.
    void ChoosePanstwoHomonym(int i, int p);
    // The meanings one target needs of word i.
    void ChooseSpanishBeMeaning(int i);
    void ChooseSpanishPoMeaning(int i);
    void ChooseSpanishRemainMeaning(int i);
    void ChooseSpanishFetchingPo(int i);
    void ChooseSpanishNaMeaning(int i);
    bool PurposeOfAThing(int k);
    static bool ThingAfterDo(TWypSlowoPl& w);
    void ChooseGermanMeaning(int i);
    void ChooseEnglishMeaning(int i);
    void ChooseRussianTargetMeaning(int i);
    // The government of words first..last, each nominal group by the word
    // before it (or its preposition), else by fallbackGovernor (-1: none),
    // which usedFallback records; a group after it may use it again.
    void ApplyGovernmentToGroups(int first, int last, int fallbackGovernor, bool& usedFallback);

  private:
    using TStep = void (TWypowiedzeniePl::*)();
    // Some word of i's clause passes the test.
    bool AnyInClause(int i, const std::function<bool(int)>& test);
    // A "," stands between word i - 1 and word i.
    bool AfterComma(int i);
    bool AnyCommaBefore(int i);
    bool SplitTymSamym(int i);
    // The target form of word i's first candidate.
    std::string TargetFormOf(int i);
    // Parts of the reading choice; each answers whether it chose.
    bool ChooseMozeReading(int i);
    bool ChooseByOtherVerb(int i, TZnaczenie& v, TZnaczenie& d);
    // "się" beside word i belongs to it, not to a verb after it.
    bool ChooseBySie(int i);
    void ChooseVerbOrNominal(int i, TZnaczenie& v, TZnaczenie& d, const TZnaczenie* noun, TZnaczenie* p);
    // Word i - 1 is an adjective or participle whose first reading shares
    // cases with d.
    bool SharesCasesWithAdjectiveBefore(int i, const TZnaczenie& d);
    // The row of the future forms of "być" (of "byt'" for Russian source)
    // whose form is text, or nullptr.
    const pl::TBedeRec* FutureBeRow(std::string_view text);
    // The base noun of the diminutive written, tried in the order of its ending.
    bool FindDiminutiveBase(int i, const std::string& written, std::string stem, std::string t, TGenderSet& found);
    // Word i gets a reading of code for every base noun the forms view's
    // references lead to (a diminutive also its derivation).
    void AddReadingsOfBaseNouns(int i, int code, bool diminutive);
    // From i past the adverbs that may modify what follows them.
    int SkipModifyingAdverbs(int i);
    // A pronoun that forms a nominal group of its own.
    bool IsGroupPronoun(int i);
    // "procent" or "proc." after a numeral or a thousands word.
    bool PercentAfterNumeral(int i);
    // Modifiers of a noun into the Italian or Spanish word order.
    void ReorderModifiers(bool spanish);
    // The predicative adjective group that stands right before "być" and
    // leads to it, or -1 ("Dostępne są", "dostępny jest").
    int PredicativeBeforeBe(int be);
    // The verb "być" before the predicative adjective Polish fronts.
    void PredicativesAfterBe();
    void InfinitiveBeforeItsObjects();
    void ObjectBeforeTrzebaFollowsTheInfinitive();
    // Adverbs of manner, and of place after another adverb, behind their verb.
    void MannerAdverbsAfterTheirVerb();
    // The "mucho" of a verb phrase right after its verb.
    void MuchInsideAVerbPhrase();
    void JoinedAdjectivesAfterTheirNoun();
    // Runs one step, puts the list's defaults back and tells the observer.
    void RunStep(std::string_view name, TStep step);

    TWypSlowaPl words_;
};
