// Semantic categories of Polish-source words (times, persons, things,
// months), the impersonal predicatives with their verbal groups, and "się"
// and "premier"/"premiera".
#include <string>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "foundation/untLiteral.h"

// Walks the sentence word by word and writes what it finds onto the words: features, position
// codes, fixed texts and output flags. MarkSemanticCategories gives a word at most one new
// category, its tests running from time over person and thing to month. MarkImpersonalPredicatives
// also creates and stretches verbal groups, so it needs the existing groups and the clause bounds.
// ResolveSiePremiera reads the person mark on the following word, so it profits from the
// categories only when they are marked first.
void TWypowiedzeniePl::MarkSemanticCategories() {
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (LemmaInCategory(i, "czas$")) {
            w.SetFeature(pl::FTimeWord);
            continue;
        }
        if (w.HasFeature(pl::FPerson) || w.HasFeature(pl::FThing)) continue;
        const std::string nounCode = w.Readings.SubRecordCodeForClass(PosNoun);
        // The order decides: gender 0 alone makes a person, and genders 3 and 4 make a thing
        // before the month list is asked, so a month mark reaches only words of other genders.
        if (LemmaInCategory(i, "humanperson$") || LemmaInCategory(i, "kin$") || LemmaInCategory(i, "sb$") ||
            w.SourceGender == 0 ||
            nounCode.find_first_of("io") != std::string::npos || w.HasFeature(pl::FFirstName) ||
            w.HasFeature(pl::FAfterFirstName))
            w.SetFeature(pl::FPerson);
        else if (LemmaInCategory(i, "sth$") || w.SourceGender == 4 || w.SourceGender == 3)
            w.SetFeature(pl::FThing);
        else if (LemmaInCategory(i, "monthname$"))
            w.SetFeature(pl::FMonthName);
    }
}

void TWypowiedzeniePl::MarkImpersonalPredicatives() {
    static const std::string single = Lit("<można><trzeba><widać><słychać>", LangPolish);
    static const std::string withBylo =
        Lit("<można było><trzeba było><widać było><słychać było><należało1>", LangPolish);
    static const std::string auxiliaries = Lit("<było><będzie>", LangPolish);
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        TWypSlowoPl& w = WordPl(i);
        // "potrzeba" before an infinitive was given its "trzeba" reading.
        static const std::string potrzeba = Lit("potrzeba", LangPolish);
        const bool potrzebaPredicative = WordIs(i, potrzeba, true) && PosCodeIs(i, 163);
        // Tested before the general branch, so that "potrzeba" before a comma or at the end keeps
        // its code and class and gets no verbal group.
        if (potrzebaPredicative && (WordIs(i + 1, ",") || !IsWordIndex(i + 1))) {
            // Alone after a condition it says what is needed: "si es
            // necesario".
            if (TargetLang == LangSpanish) w.FixedText = "es necesario";
        } else if (WordInList(i, pl::SettledPredicatives()) || potrzebaPredicative) {
            // Its entry's "haber que" would be made impersonal with "se":
            // it says what "trzeba" says.
            if (potrzebaPredicative && TargetLang == LangSpanish) w.FixedText = "hay que";
            w.SetPosCode(90);
            w.SourceTense = 21;
            w.WordClass = PosVerb;
            w.SetFeature(pl::FImpersonalForm);
            // Adverbs are stepped over: with an adverb at i + 1 and "było" at i + 2, next is i + 2
            // and the new group gets form 22.
            const int next = SkipClassMask(i + 1, 1u << PosAdverb, TSearchDirection::Forward);
            if (!InGroup(i)) {
                TCustomWypGrupa& g = words_.GetGroup(words_.AddGroup(i, 1));
                g.VerbForm = WordIs(next, Lit("było", LangPolish)) ? 22 : WordIs(next, Lit("będzie", LangPolish)) ? 23 : 21;
            }
            // An auxiliary outside any group is silenced and drawn into the predicative's group,
            // together with adverbs in between. The one after the predicative is tried first, the
            // one directly before it only if that fails.
            if (WordInList(i, single)) {
                if (WordInList(next, auxiliaries) && !InGroup(next)) {
                    WordPl(next).OutputOn = 0;
                    GroupOf(i).SetLast(next);
                } else if (WordInList(i - 1, auxiliaries) && !InGroup(i - 1)) {
                    WordPl(i - 1).OutputOn = 0;
                    GroupOf(i).SetFirst(i - 1);
                }
            }
            // Here "było" is part of the word itself, so the look at next could not see it; this
            // also corrects a group that existed before.
            if (WordInList(i, withBylo)) GroupOf(i).VerbForm = 22;
        } else if (WordIs(i, "chodzi")) {
            int first = -1;
            int last = -1;
            ClauseBounds(i, first, last);
            for (int j = first; j >= 0 && j <= last; ++j)
                if (WordIs(j, "o2") && InPrepositionalGroup(j + 1) && GroupCaseMeets(j + 1, "4D", false) &&
                    FindRoleGroupInClause(i, true, true, true, true, true) < 0) {
                    w.SetFeature(pl::FImpersonalPast);
                    w.ImpliedSubject.clear();
                }
        }
    }
}

void TWypowiedzeniePl::ResolveSiePremiera() {
    static const TCodeSet participlesAndVerbalNouns = pl::CodeRanges({{53, 62}, {91, 99}});
    static const std::string sie = Lit("się", LangPolish);
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (WordIs(i, sie) && PosCodeIn(i - 1, participlesAndVerbalNouns)) {
            w.SetFeature(pl::FSieAfterNoun);
        } else if (WordInList(i, "<premier><premiera>") &&
                   (HasFeature(i + 1, pl::FPerson) || HasFeature(i + 1, pl::FFirstName) ||
                    HasFeature(i + 1, pl::FAfterFirstName))) {
            // A name or person after it makes this the title, so "premiera" goes as a lemma. The
            // word's agreement may still stem from the deleted reading and is taken again from
            // what remains.
            w.Readings.DeleteLemmas("<premiera>");
            w.TakeReadingAgreement();
        }
    }
}
