// The Russian rules of the Polish-source analysis on utterances built by
// hand: Russian source text (held in the internal transliteration, written
// in the Polish code page) for a Polish target, and Polish source text for
// a Russian target. Neither direction touches a Spanish target.
#include <functional>
#include <string>
#include <vector>

#include "analysis/polish/targets/tests/PlTargetText.h"
#include "analysis/polish/untFeaturesPl.h"

using namespace pl_test;

// The second "idu" starts with no person of its own. With 1 before it, the rule must copy the 1,
// set feature 31 on the group and take the clause start off "i", so both verbs share one clause.
// With 3 before it, the group ends with 3, but feature 31 stays unset and the clause start stays.
// A Polish source leaves the person at 0 and the boundary in place.
TEST(PolishRussianRules, SettleRussianPersons) {
    // "ja idu , i idu": the second verb takes the person of the first.
    struct TCase {
        TLanguageId Source;
        int PreviousPerson;
        int Person;
    };
    const std::vector<TCase> cases = {
        {LangRussian, 1, 1},
        {LangRussian, 3, 3}, // no first or second person to take: third by the code
        {LangPolish, 1, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.PreviousPerson);
        TTargetText t(LangPolish, c.Source);
        const int first = t.Word("idu", 16, PosVerb);
        const int conj = t.Word("i", -1, PosConjunction);
        const int second = t.Word("idu", 16, PosVerb);
        // The person is set on the word here and on its group below; keep the two equal when
        // adding a row.
        t.W(first).SourcePerson = c.PreviousPerson;
        t.W(conj).SetFeature(pl::FClauseStart);
        t.Group(first, first, 1).PersonNumber = c.PreviousPerson;
        TCustomWypGrupa& g = t.Group(second, second, 1);
        t.U().SettleRussianPersons();
        EXPECT_EQ(g.PersonNumber, c.Person);
        EXPECT_EQ(g.HasFeature(31), c.Person == 1);
        EXPECT_EQ(t.W(conj).HasFeature(pl::FClauseStart), c.Person != 1);
    }
}

TEST(PolishRussianRules, RussianNadoConstruction) {
    // "mne nado1 čitat'": "muszę czytać".
    struct TCase {
        TLanguageId Source;
        const char* Dative;
        const char* Extra; // a word that blocks the rule, or none
        // Expected person of the verbal group that takes in "nado1"; 0 means the rule must leave
        // the utterance alone.
        int Person;
        // Cases the dative group may have. The "brat'âm" row narrows them to "C", and only that
        // row expects the group's Number to become 2; the rows with "3C" expect 0.
        const char* Cases = "3C";
    };
    const std::vector<TCase> cases = {
        {LangRussian, "mne", "", 1},
        {LangRussian, "vam", "", 5}, // "vy" read as the polite singular by default
        {LangRussian, "bratu", "", 3},
        {LangRussian, "brat'âm", "", 6, "C"}, // a plural dative: its group becomes plural
        {LangRussian, "mne", "bylo", 0},
        {LangPolish, "mne", "", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Dative) + c.Extra);
        TTargetText t(LangPolish, c.Source);
        const int me = t.Word(c.Dative, 201, PosPronoun);
        const int nado = t.Word("nado1", 168, PosAdverb);
        // The extra word goes between "nado1" and the infinitive, so the "bylo" row differs from
        // the first one only by this word.
        if (*c.Extra) t.Word(c.Extra, 168, PosAdverb);
        t.Word("čitat'", 1, PosVerb);
        t.Group(me, me, 0, 0, c.Cases);
        t.U().RussianNadoConstruction();
        const bool acts = c.Person > 0;
        EXPECT_EQ(t.U().GroupOf(me).Type, acts ? 9 : 0);
        EXPECT_EQ(t.U().InVerbalGroup(nado), acts);
        // Where the rule does not act, "nado1" belongs to no verbal group, so the checks on its
        // group below would have nothing to look at.
        if (!acts) continue;
        EXPECT_EQ(t.U().GroupOf(nado).TargetPersonNumber, c.Person);
        EXPECT_EQ(t.U().GroupOf(nado).TargetVerbForm, 1);
        // The dative person becomes the nominative subject of the Polish modal: "mne" turns into
        // the "ja" behind "muszę".
        EXPECT_EQ(t.U().GroupOf(me).Case, 1);
        EXPECT_EQ(t.U().GroupOf(me).Number, c.Person == 6 ? 2 : 0);
    }
}

// The fixed text already holds the person in the dative, so a pronoun subject must be switched off
// or it would be output twice: "ja muszę" gives "mne nado", not "ja mne nado". Without a subject
// word the person comes from the modal itself, as "musimy" gives "nam nado".
TEST(PolishRussianRules, RussianTargetModals) {
    struct TCase {
        TLanguageId Target;
        const char* Subject; // before the modal, or none
        const char* Modal;
        const char* Fixed;
        bool SubjectOutput;
    };
    const std::vector<TCase> cases = {
        {LangRussian, "ja", "muszę", "mne nado", false},
        {LangRussian, "", "musimy", "nam nado", true},
        {LangRussian, "on", "musi", "emu nado", false},
        {LangRussian, "Jan", "musi", "", true}, // a noun subject keeps "dolžen"
        {LangSpanish, "ja", "muszę", "", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Modal);
        TTargetText t(c.Target);
        int subject = -1;
        if (*c.Subject) {
            // Pronouns and "Jan" are all built as nouns with code 181 in a nominative group. The
            // rows "on musi" and "Jan musi" therefore differ only in the subject's text and the
            // lemma equal to it, and that alone must decide between "emu nado" and no change.
            subject = t.Word(c.Subject, 181, PosNoun);
            t.Group(subject, subject, 0, 6, "1");
        }
        const int v = t.Word(c.Modal, 4, PosVerb);
        t.W(v).ImpliedSubject = "ja0";
        t.U().RussianTargetModalsAndCopula();
        EXPECT_EQ(t.W(v).FixedText, c.Fixed);
        if (subject >= 0) {
            EXPECT_EQ(t.W(subject).OutputOn != 0, c.SubjectOutput);
        }
        // The implied subject is emptied for "muszę" and "musimy" with a Russian target. It stays
        // for "musi", even in the "on" row where the modal is rewritten, and for a Spanish target.
        EXPECT_EQ(t.W(v).ImpliedSubject.empty(), c.Target == LangRussian && std::string(c.Modal) != "musi");
    }
}

TEST(PolishRussianRules, RussianTargetCopula) {
    // "Jan jest" gives "est'"; "Jan jest nauczycielem" drops the copula.
    for (const bool complement : {false, true}) {
        TTargetText t(LangRussian);
        const int jan = t.Word("Jan", 181, PosNoun);
        const int is = t.Word("jest", 4, PosVerb);
        t.Group(jan, jan, 0, 6, "1");
        t.Group(is, is, 1).VerbForm = 1;
        int teacher = -1;
        if (complement) {
            teacher = t.Word("nauczycielem", 185, PosNoun);
            t.Group(teacher, teacher, 0, 0, "5");
            t.W(teacher).SetFeature(pl::FPredicative);
        }
        t.U().RussianTargetModalsAndCopula();
        EXPECT_EQ(t.W(is).FixedText, complement ? "" : "est'");
        // The copula is dropped by turning its output off, not by a fixed text: with a complement
        // the text stays empty and OutputOn becomes 0.
        EXPECT_EQ(t.W(is).OutputOn != 0, !complement);
        if (complement) {
            // The instrumental of "nauczycielem" depends on "jest"; once the copula is gone the
            // complement must be nominative.
            EXPECT_EQ(t.U().GroupOf(teacher).Case, 1);
        }
    }
    // Another verb is marked by whether it stands alone in its clause.
    TTargetText t(LangRussian);
    const int v = t.Word("czyta", 4, PosVerb);
    t.Group(v, v, 1).VerbForm = 1;
    t.U().RussianTargetModalsAndCopula();
    EXPECT_TRUE(t.W(v).HasFeature(214));
}

TEST(PolishRussianRules, InsertPolishCopula) {
    struct TCase {
        const char* Subject;
        const char* Complement;
        bool Predicate; // the clause has a verb
        // Text expected before the complement; empty means the rule must not act, and then Case
        // must stay 0 as well.
        const char* Before;
        int Case;
        int Code = 181; // of the complement; 181 a noun, else an adjective
        int SubjectGender = -1;
        // The genders decide the adjective rows: 1 and 1 agree and give "jest", 1 and 4 do not and
        // give nothing. The noun rows leave both at -1.
        int ComplementGender = -1;
    };
    const std::vector<TCase> cases = {
        {"on", "student", false, "to", 0},           // "on to student"
        {"â", "student", false, "jestem", 5},        // "jestem studentem"
        {"ty", "student", true, "", 0},             // a clause with a verb
        {"on", "vysokij", false, "jest", 0, 114, 1, 1}, // "on jest wysoki"
        {"on", "vysokaâ", false, "", 0, 114, 1, 4},     // the genders differ
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Subject);
        for (const TLanguageId target : {LangPolish, LangSpanish}) {
            TTargetText t(target, LangRussian);
            const int subject = t.Word(c.Subject, 201, PosPronoun);
            const int noun = t.Word(c.Complement, c.Code, c.Code == 181 ? PosNoun : PosAdjective);
            // The complement's gender is set on the word, the subject's on its group in the next
            // line; a new row needs both to reach the agreement check.
            t.W(noun).SourceGender = c.ComplementGender;
            t.Group(subject, subject, 0, 6, "1").Gender = c.SubjectGender;
            t.Group(noun, noun, 0, 0, "1");
            // The verb gets no group, so the rule has to notice it as a word of the clause.
            if (c.Predicate) t.Word("est'", 4, PosVerb);
            t.U().InsertPolishCopula();
            const std::vector<std::string>& before = t.U().GroupOf(noun).BeforeTexts;
            const bool acts = target == LangPolish && *c.Before;
            // Only "jestem" also changes the case, to 5 for "studentem"; "to" and "jest" leave it
            // at 0.
            EXPECT_EQ(before.empty() ? "" : before[0], acts ? Pl(c.Before) : "");
            EXPECT_EQ(t.U().GroupOf(noun).Case, acts ? c.Case : 0);
        }
    }
}

TEST(PolishRussianRules, PolishCopulaForPronoun) {
    struct TCase {
        const char* Pronoun;
        int Vy;
        const char* Copula;
    };
    const std::vector<TCase> cases = {
        {"â", 0, "jestem"}, {"my", 0, "jesteśmy"}, {"oni", 0, "są"},
        {"vy", 0, "jesteście"}, {"vy", 2, "jest"}, {"vy", 5, "są"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Pronoun);
        // The guard is declared before the text, so the setting is in force while the utterance is
        // built and during the call. Only "vy" is tried with several values: 0 gives "jesteście",
        // 2 gives "jest" and 5 gives "są".
        engine_test::TSettingGuard<TRelaxed<std::uint8_t>, std::uint8_t> vy(Settings().RuPlZaimekVy,
                                                                           static_cast<std::uint8_t>(c.Vy));
        TTargetText t(LangPolish, LangRussian);
        const int i = t.Word(c.Pronoun, 201, PosPronoun);
        EXPECT_EQ(t.U().PolishCopulaForPronoun(i), Pl(c.Copula));
    }
}

TEST(PolishRussianRules, RussianSourceMeanings) {
    struct TCase {
        std::vector<const char*> Words; // the last one is looked at
        const char* Translation;
    };
    const std::vector<TCase> cases = {
        {{"goda", "nazad"}, "temu"},
        {{"dom", "nazad"}, "z powrotem"}, // not after a time word
        {{"bystro", "i", "kačestvenno"}, "z wysoką jakością"},
        {{"kačestvenno"}, "jakościowo"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Words.back());
        for (const TLanguageId target : {LangPolish, LangSpanish}) {
            TTargetText t(target, LangRussian);
            int i = -1;
            // Every word is built as an adverb with code 168, so "goda" can count as a time word
            // only by its text or lemma. After the loop i is the last word, the one that gets the
            // reading.
            for (const char* w : c.Words) i = t.Word(w, 168, PosAdverb);
            TZnaczenie& r = t.W(i).Readings.Get(t.W(i).Readings.Add());
            engine_test::SetTestSubRecords(r, "##8 z powrotem *8", LangRussian, LangPolish);
            t.U().ChooseTargetSpecificMeanings();
            // With a Spanish target the reading must come through unchanged, which shows that the
            // rules depend on the target and not on the Russian source alone.
            const std::string expected = target == LangPolish ? Pl(c.Translation) : Pl("z powrotem");
            EXPECT_EQ(t.W(i).BaseTranslation(), expected);
        }
    }
}

// The listed-word rules of a Russian source: each row builds the words the
// rule reads and names the word it restricts.
TEST(PolishRussianRules, RussianSourceListedWords) {
    struct TCase {
        const char* Name;
        std::function<int(TTargetText&)> Build; // answers the word looked at
        const char* Translation;                // its first word afterwards
    };
    // Word() makes the lemma equal to the text, so inflected forms such as "sredah" need their
    // lemma set here. The group carries the case and number that tell "sredah" from "srede".
    const auto noun = [](TTargetText& t, const char* text, const char* lemma, const char* cases, int number) {
        const int k = t.Word(text, 181, PosNoun);
        t.W(k).Lemma = Pl(lemma);
        TCustomWypGrupa& g = t.Group(k, k, 0, 0, cases);
        g.Number = number;
        return k;
    };
    // The builders hold the helper above by reference and run later in the loop, so it must stay
    // declared before this table and live as long as it does.
    const std::vector<TCase> cases = {
        {"sreda plural", [&](TTargetText& t) { return noun(t, "sredah", "sreda", "F", 2); }, "środowisko"},
        {"sreda singular", [&](TTargetText& t) { return noun(t, "srede", "sreda", "6", 1); }, "z"},
        {"vsű den'",
         [&](TTargetText& t) {
             const int i = t.Word("vsű", 139, PosPronoun);
             noun(t, "den'", "den'", "4", 1);
             return i;
         },
         "cały"},
        {"každyj vtoroj",
         [&](TTargetText& t) {
             const int i = t.Word("každyj", 110, PosPronoun);
             const int second = t.Word("vtoroj", 110, PosAdjective);
             const int day = t.Word("den'", 181, PosNoun);
             t.W(i).Lemma = Pl("každyj");
             t.W(second).Lemma = Pl("vtoroj");
             // One group spans all three words, so "každyj", "vtoroj" and the noun are seen as a
             // single phrase.
             t.Group(i, day, 0, 0, "1");
             return i;
         },
         "co"},
        {"v Moskvu",
         [&](TTargetText& t) {
             const int i = t.Word("v", -1, PosPreposition);
             noun(t, "Moskvu", "Moskva", "4", 1);
             return i;
         },
         "do"},
        {"v Moskve",
         [&](TTargetText& t) {
             const int i = t.Word("v", -1, PosPreposition);
             noun(t, "Moskve", "Moskva", "6", 1);
             return i;
         },
         "z"},
        {"u televizora",
         [&](TTargetText& t) {
             const int i = t.Word("u", -1, PosPreposition);
             noun(t, "televizora", "televizor", "2", 1);
             return i;
         },
         "przy"},
        {"byt' obsuždat'sâ",
         [&](TTargetText& t) {
             const int be = t.Word("budet", 4, PosVerb);
             t.W(be).Lemma = Pl("byt'");
             return t.Word("obsuždat'sâ", 1, PosVerb);
         },
         "być"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        for (const TLanguageId target : {LangPolish, LangSpanish}) {
            TTargetText t(target, LangRussian);
            const int i = c.Build(t);
            // The test reading's sub-record is an adverb's: choose it by that class.
            t.W(i).SelectionClass = PosAdverb;
            // The reading is added after Build because Word() clears the readings of the word it
            // appends.
            TZnaczenie& r = t.W(i).Readings.Get(t.W(i).Readings.Add());
            engine_test::SetTestSubRecords(r, "##8 z powrotem *8", LangRussian, LangPolish);
            t.U().ChooseTargetSpecificMeanings();
            const std::string translation = t.W(i).BaseTranslation();
            // "z" is the first word of the built reading "z powrotem". The singular "srede" and "v
            // Moskve" rows expect it for a Polish target too, so there the reading must stay as it
            // is.
            const std::string expected = target == LangPolish ? Pl(c.Translation) : "z";
            // For a one-word translation find() returns npos and substr() keeps the whole string,
            // so "przy" and "z powrotem" can be compared the same way.
            EXPECT_EQ(translation.substr(0, translation.find(' ')), expected);
        }
    }
}
