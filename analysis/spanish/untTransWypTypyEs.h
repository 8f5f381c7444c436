// The Spanish source utterance: its word, word-list and group classes and
// the utterance class whose analysis passes prepare Spanish text for the
// Polish generation.
//
// Word and group indexes count from 0, as everywhere in the engine. Every
// pass reads neighbours through the word list, which answers a default word
// (in the default group) for an index outside the list; the list hands out a
// fresh default word and puts the default group back after every pass, so
// that a rule that wrote to it cannot leak into the next pass's reads.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/untTransWypTypy.h"

class TWypowiedzenieEs;

class TWypGrupaEs : public TCustomWypGrupa {
  public:
    using TCustomWypGrupa::TCustomWypGrupa;
};

class TWypSlowoEs : public TCustomWypSlowo {
  public:
    using TCustomWypSlowo::TCustomWypSlowo;

    void AnalyseWord() override;
    void PrepareReadings() override;
    void ResolveAgreement() override {}

    // Splits enclitic pronouns off a verb form; false (nothing changed) when
    // no split fits.
    bool SplitEnclitics();
    // Whether stem, before the pronoun, is a verb form; on success stem is
    // the form to look up (accents folded or a letter restored).
    bool MatchPronounHost(std::string& stem, std::string_view pronoun);

  private:
    TPrzedPo& Around();
    // Appends a new word after the whole list (the analysis runs while the
    // tokeniser appends this word, so it comes right after it).
    TCustomWypSlowo& AppendWord(std::string_view text, std::string_view after, int start, int end,
                                std::initializer_list<int> features);
    bool MatchStemOnce(const std::string& stem, std::string_view pronoun, std::string& matched);
    // An impersonal phrase of "ser" read after its own subject goes back to
    // its words; false when the word is no such phrase or has no subject.
    bool SplitCopulaAfterSubject();
};

namespace es {
// The phrases of "ser" with an adjective that the dictionary reads as one
// impersonal word ("es necesario": należy, "es posible": można): after a
// subject of their own ("El cambio es necesario") they are the copula and
// its adjective (zmiana jest konieczna).
bool IsImpersonalCopulaPhrase(std::string_view text);
// A subject group ends at word `last` of the list: a noun group opened by an
// article, a determiner or a possessive, with its adjectives and "de"
// groups, or a pronoun that can be a subject; a "no" at the end is skipped.
// A group after a preposition or a verb is none.
bool SubjectEndsAt(TCustomWypSlowa& words, int last);
} // namespace es

class TWypSlowaEs : public TCustomWypSlowa {
  public:
    explicit TWypSlowaEs(TWypowiedzenieEs& utterance);

    // The Spanish analysis never replaces list entries: these leave them.
    void SetWord(int i, std::unique_ptr<TCustomWypSlowo> word) override;
    void SetGroup(int i, std::unique_ptr<TCustomWypGrupa> group) override;
    std::unique_ptr<TCustomWypSlowo> CreateWord() override;
    std::unique_ptr<TCustomWypGrupa> CreateGroup() override;

    // A new default word and the default group's first values.
    void RestoreDefaults();

  protected:
    // Out of range: the list's default word, fresh after every pass; a word
    // in range is read in place by GetWord without coming here.
    TCustomWypSlowo& WordOrDefault(int i) override;

  private:
    std::unique_ptr<TCustomWypSlowo> default_;
};

class TWypowiedzenieEs : public TCustomWypowiedzenie {
  public:
    explicit TWypowiedzenieEs(TWypowiedzenia& owner);
    ~TWypowiedzenieEs() override;

    TCustomWypSlowa& WordList() override { return words_; }
    TWypSlowaEs& Words() { return words_; }

    bool IsPredicateWord(int i, bool flag) override;
    bool IsInfinitive(int i) override;
    int InfinitiveOf(int i) override;
    bool IsGroupVerb(int i) override;
    bool IsAdjectivePhrase(int i) override;
    int PredicateOf(int i, bool flag) override;
    // The tag {purpose}: the verb's object is followed by "para" and an
    // infinitive, a thing chosen in order to act on it.
    bool CollocationConditionsHold(int i, const TKolokacja& record) override;
    bool ObjectTakenForPurpose(int v);
    // The participle of a compound tense ("han subido") finds its subject
    // as the finite verb does, not an agent after "por".
    int CollocationContextKind(int i, int kind, TKolokacja& record) override;
    bool Analyse(int value) override;
    void Finish() override;

    // The pipeline's last steps
    void TranslateWords();
    void PlacePolishAdjectives();
    void PlacePolishClitics();
    void PlacePolishObjectPronouns();
    void AppendAnalysisDump();

    // Everyday constructions toward Polish: liking to do something, "mal"
    // after a verb, what one is after "ser".
    void ApplyEverydayRules();
    bool MarkLikingToDo(int i);
    void MarkHowBadly(int i);
    void MarkLateness(int i);
    void MarkPoliteWish(int i);
    void MarkSpeakerOfReflexive(int i);
    void MarkDayOfMonth(int i);
    void MarkGamePlayed(int i);
    void MarkSpouse(int i);
    void MarkWomanOfCommonNoun(int i);
    int VerbAfterSubject(int k);
    int VerbOfClitic(int v);
    int CliticBefore(int i);
    void MarkSpeakerOfNarrative();
    void MarkGenderOfWhatOneWas();
    int OwnCliticOfGoing(int i);
    std::string WomanFormOf(int i);
    // "creo que", "cree que": the opinion of creer, never crear.
    // A state going on since a time: od trzech lat.
    void MarkTimeSince(int i);
    void MarkDeBeforeQue(int i);
    void MarkPastAfterFeeling(int i);
    void MarkTimeSpentDoing(int i);
    void MarkFolderLabel(int i);
    void MarkKeyLabel(int i);
    void MarkPreferredHabit(int i);
    void ReadVerbAfterTimeSince(int i);
    // A sentence opened by a verb of the kitchen with its object gives a
    // step of a recipe, a familiar command.
    bool OpensRecipeStep(int v);
    // The verb's object is a thing of a home, one a person is asked to
    // open, shut, switch or tidy.
    bool ActsOnHomeThing(int v);
    // "hace más frío": jest zimniej.
    void MarkThingThatBegins(int i);
    void MarkWeatherDegree(int i);
    // "Me siento cansada": czuję się zmęczona.
    void MarkHowOneFeels(int i);
    // "Me cae mal": nie podoba mi się.
    void MarkNegatedIdiom(int i);
    // The group of a person called at the sentence's start or end, made
    // the vocative it is, or -1.
    int CalledPerson();
    void MarkWhatOneIs(int a);

    // Ambiguous readings
    void ResolveReadings();
    void ResolveFixedWords(int i);
    void SplitMuchOfNoun(int i);
    void ResolveNounVerb(int i);
    void ResolveLoLaLosLas(int i);
    void ResolveNounAdjective(int i);
    void ResolveNadaOfDegree(int i);
    void ResolveAdverbAfterVerb(int i);
    void ResolvePresentOfWe(int i);

    // Multi-word joins
    void JoinLemmaPhrases();
    void JoinTextPhrases();
    void JoinReflexivePhrases();
    void JoinNounAdjective();

    // Groups and verb periphrases. The builders answer the last word they
    // took (i itself when no group starts there).
    void BuildGroups();
    int BuildVerbalGroup(int i);
    int BuildNominalGroup(int i);
    // state: 0 stop, 1 after a determiner or adjective, 2 after a noun;
    // rank: 0 no group, 1 modifier, 2 head.
    void ClassifyNominalWord(int i, int& state, int& rank);
    // Word i's number and gender fit the running ones of a group being
    // built; an open running value takes the word's.
    bool AgreesWithGroup(int i, int& number, int& gender);

    // Negation and the readings of "que"
    void ResolveNegationAndQue();
    void RegroupAmbiguous(int i);
    void MarkNo(int i);
    void MarkNegativeWord(int i);
    void ResolveQue(int i);
    void ResolveQueInterrogative(int i);
    void ResolveNounByGroup(int i);

    // Group persons and syntactic roles (the group type is the role)
    void SetGroupPersons();
    void SetGroupPerson(int i);
    void AssignRoles();
    void SetPronounGroupType(int i);
    void AssignSubjectObject(int i);
    // x's group becomes a predicative complement when v's group ends in
    // "ser" or "estar".
    void MarkPredicative(int x, int v);
    // The polite imperative: a present subjunctive of the third person that
    // opens its clause with no subject ("Consulte el manual"), or that an
    // enclitic follows, becomes the imperative the Polish reader is given;
    // "su" in its clause is the reader's own. afterImperative: the verbal
    // group before it was one, so that one after "y" opens a clause too.
    bool MarkPoliteImperative(int a, bool afterImperative);
    void MarkLabelInfinitive(int a);
    // "Por favor" before a command: Polish asks with "proszę" and the
    // infinitive ("Por favor, elija una opción": Proszę wybrać opcję).
    void PleaseWithInfinitive();
    void NeuterPredicateOfIt();
    int EaseBeforeInfinitive(int v);
    void EaseAsAdverb();
    bool IsAcronymLabel(int k);
    bool CountsOne(int i);
    void AddressTheReader();
    // Usted left unsaid: in a sentence that speaks to the reader the verb of
    // a condition or a time clause with no subject is the reader's, as in
    // the command ("Si tiene dudas, consulte": Jeśli masz wątpliwości), and
    // "le" of a verb that lets, helps or advises is the reader, whom Polish
    // leaves unsaid ("Esta opción le permite elegir": pozwala wybrać).
    // A subjectless first-or-third form in a clause of time or condition
    // beside the speaker's own clause is the speaker's.
    void SpeakerOfOwnTimes();
    void AddressImpliedUsted(bool commands);
    void AskUstedPolitely();
    bool PressesKey(int k);
    bool MovesOnto(int a);
    int AboutWhat(int a);
    bool LoneWord(int a);
    bool VerbTakesDe(TCustomWypSlowo& w);
    bool MarkFamiliarImperatives();
    void ResolveHaber();
    void ExtendCoordination();
    void CopyCoordinatedType(int i);

    // Reflexive clitics
    void MarkReflexives();
    void MarkReflexive(int i);
    bool MarkHappenedTo(int a);
    bool PassiveSubjectsAfter(int a, bool check);
    // Whether "se" before the verbal group at a, whose verb has a reflexive
    // sub-record in reading r, is rather the passive one: the reflexive
    // meaning is no Polish reflexive ("venderse": sprzedawać), or what
    // was done is told in the perfect or the preterite ("se han guardado
    // los cambios": zapisano zmiany). A verb whose reflexive sub-record
    // stands first is pronominal and keeps it.
    bool PassiveRatherThanReflexive(int a, int r);
    // Whether the one subject of the clause stands before the verb and
    // names a thing ("La tortilla se sirve"): Polish says it with "się".
    bool PassiveSubjectBefore(int a);
    // Whether "se" before the verbal group at a makes the passive of a
    // transitive verb whose subject is a thing, told of what will be or was
    // done: Polish says it with "zostać" and the participle ("El archivo se
    // guardará": Plik zostanie zapisany). A reflexive sub-record in reading
    // r that is a Polish verb of its own keeps the verb reflexive.
    bool PassiveWithParticiple(int a, int r);
    // Whether a subject stands in the clause of word a before it.
    bool SubjectBefore(int a);
    bool OpensWithCircumstance(int a);
    // The thing named right after the verbal group at a, in a clause with no
    // subject, that the verb agrees with ("se borrarán los archivos"); -1
    // when there is none.
    int PassiveThingAfter(int a);
    // Group k (when >= 0) becomes the subject after the verb at a.
    void MakePassiveSubject(int a, int k);
    // "se le" before a transitive verb of what will be or was done to the
    // reader: a thing shown is the passive's subject ("Se le mostrará un
    // mensaje": Zostanie wyświetlony komunikat), and with none the reader
    // is the one asked ("Se le preguntará si...": Zostaniesz zapytany, czy...).
    bool MarkPassiveOfTheReader(int a);
    // Whether the enclitic b after the verbal group at a is in the verb's
    // person (that of the verb it depends on, for an infinitive or gerund).
    bool EncliticOfOwnPerson(int b, int a);

    // Prepositions, object pronouns and quantifiers
    void ResolvePrepositions();
    void MakeInfinitiveLabel();
    bool OpensQuestion(int i);
    int DelayOfALength(int c);
    void ResolvePreposition(int i);
    bool TakenFromContainer(int a);
    bool ThingSubject(int head);
    bool SubjectBeforeRelative(int v);
    void CloseRelativeClauses();
    void ResolveObjectPronoun(int i);
    void CliticByPolishAntecedent(int i);
    bool RelativeIsObjectOf(int infinitive);
    bool AfterOpeningPurpose(int v);
    bool AfterOpeningGerund(int v);
    void ResolveQuantifier(int i);
    void ApplyFirstPerson();
    void SetFirstPerson(int i);

    // Relative "que", Polish word choices and government
    void ResolveRelativeQue();
    void SetRelativeQue(int a);
    void ApplyPolishLexicalRules();
    void MarkLevelAfterVerb(int v);
    void ApplyGovernment();

    // Rule predicates (they only read the model)
    int SkipAdverbs(int i, TSearchDirection direction);
    int SkipAdverbsAndNo(int i, TSearchDirection direction);
    int SkipAdverbsAndPrepositions(int i, TSearchDirection direction);
    int SkipClitics(int i, TSearchDirection direction);
    TCodeSet PersonSetOf(int i, bool useSets);
    bool PersonsMatch(int a, int b, bool byGroup, bool useSetsOfA, bool useSetsOfB);
    bool GendersAgree(int a, int b, bool byGroup);
    bool NumbersAgree(int a, int b, bool byGroup);
    bool GenderNumberAgree(int a, int b, bool byGroup);
    bool NextIsStressedA(int i);
    // article and next are 8-bit Spanish texts; codes the codes of next's readings.
    bool ArticleFitsNext(std::string_view article, std::string_view next, const TCodeSet& codes, int i);
    bool IsDoubledPronoun(int c, int j);
    bool IsPersonalA(int i, bool strict);
    bool TargetMarksPerson(int i);
    // A word naming a person: a first name, a man, or a woman's noun.
    bool NamesPerson(int i);
    bool GroupHasNounOrPronoun(int i);
    // The words of the clause around the verbal group at a: from after the
    // nearest boundary before it (",", ";", ":", a conjunction, a "que") to
    // before the nearest one after it, where the next finite verb is one too.
    void ClauseStretch(int a, int& from, int& to);
    // A subject-like group in that stretch.
    bool HasSubjectAround(int a);

    // Articles and agreement values
    void MarkArticles();
    void SetWordValues();
    void SetGenderNumber(int i, bool useReadings);
    void SetPersonTense(int i);
    void MarkNames(int i);

    // Aspect, cases and final rules
    void MarkAspect();
    // A Polish clause of purpose or wish has "aby"/"żeby" with the past
    // form, the person's ending joined to the conjunction ("para que
    // funcione": aby działał; "quiero que vengas": chcę, żebyś przyszedł); a
    // clause of time about what is still to come has the perfective future
    // ("cuando termine": gdy skończy).
    void MarkSubjunctiveClauses();
    void MarkFutureOfThePast(int i);
    void MarkUnrealCondition(int i, int si);
    // "ser" with a participle tells of what was or will be done with
    // "zostać" and the perfective participle ("fue escrita": została
    // napisana); the present keeps "być" ("es usado": jest używany).
    void MarkSerPassive();
    // A present after "si" whose main clause is in the future is put in the
    // Polish future.
    void MarkConditionsOfFuture();
    void SetGroupCases();
    void SetNominalCase(int a);
    void AgreeWithFirstNoun(int j);
    void CaseOfListAfterGenitive(int a);
    int EndOfGenitiveChain(int last);
    void AgreeAllWithItsNoun(int j);
    void SetVerbalNegation(int a);
    void AdjectiveOfElidedNoun(int a);
    void DropCommaAfterOpeningAdverb();
    void ApplyFinalRules();
    static std::string UstedTranslation(bool capital);
    static std::string UstedesTranslation(bool capital);

  private:
    // The verb of the nominal group at a, or -1.
    int VerbOfGroup(int a);
    // Whether the verb at v is negated, or is an infinitive after a negated
    // verb (the Polish object then takes the genitive).
    bool NegatedVerb(int v);
    // SetGenderNumber (with readings) and SetPersonTense again after a
    // word's reading changed.
    void Revalue(int i);
    // The phrase search of the joins from start word i: the head is the
    // lemma (byLemma) or the text; code above 0 is given to the joined word,
    // LastWordPrepositionCode the last joined word's code when it is a
    // preposition's. The index of the last word joined, or -1 when nothing
    // was joined.
    static constexpr int LastWordPrepositionCode = -1;
    int JoinPhraseAt(int i, bool byLemma, int code);
    // The longest phrase of the main dictionary that is head with words
    // from..k after it, k no further than until (the first of them written
    // onto head when attached); answers k, or -1, with the words after head
    // in tail.
    // Whether the verb at verb of the verbal group at u may take an object
    // where it stands: a transitive sense, or a reflexive one with its
    // pronoun before the group.
    bool TakesObjectHere(int u, int verb);
    int LongestPhraseFrom(int i, const std::string& head, int from, bool attached, std::string& tail,
                          int until = 1 << 30);
    // A verb with pronouns split off it whose phrase goes on after them
    // ("darte las gracias", "darte prisa": darse prisa) takes the phrase's
    // words; the pronouns stay after it. The last word joined, or -1.
    int JoinPhraseAcrossClitics(int i);
    bool DayAfterPreposition(int i);
    static const std::string& DayPrepositions();
    // Word i takes words i+1..last into its text and readings (looked up
    // under key) and keeps the after-text of the last.
    void JoinWords(int i, int last, const std::string& key, int code, const std::string& text);
    // Runs one pass and puts the list's defaults back; true when a stop
    // request came.
    template <class TPass>
    bool RunPass(TPass pass);

    TWypSlowaEs words_;
    // The utterance gave the reader familiar commands: the next one that
    // opens with a plain present goes on with them ("Calienta el aceite y
    // fríe la cebolla. Añade la sal.").
    bool familiarCommands_ = false;
    // The utterance spoke to the reader (a command, a modal or a condition
    // with usted left unsaid): the next one that leaves its subject unsaid
    // speaks to them too.
    bool readerAddressed_ = false;
    // The utterance names a person (a first name, a word for a person, a
    // third-person pronoun) whom a verb after it may be about.
    bool namesPerson_ = false;
    // The utterance is told by the speaker ("yo", "mi", a verb of the first
    // person): a subjectless imperfect in the next one is theirs too.
    bool speakerNarrates_ = false;
    // The speaker said she is a woman, here or in a sentence before.
    bool speakerFeminine_ = false;
};    bool TakenFromContainer(int a);
    bool ThingSubject(int head);
    bool SubjectBeforeRelative(int v);
    void CloseRelativeClauses();

