// Numeral groups of the Polish-source analysis: a numeral joins the group
// it counts and imposes its number and case ("pięć domów", nominative or
// accusative with the noun in the genitive plural), a substance after a
// measure word is marked for a German target, and a numeral group before
// "temu" is read as a date ("dwa lata temu").
#include <string>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untWordLists.h"

void TWypowiedzeniePl::JoinCountedGroup(int i, int n) {
    if (!InGroup(i) || !InNominalGroup(n)) return;
    TCustomWypGrupa& g = GroupOf(i);
    const TCustomWypGrupa& counted = GroupOf(n);
    const int last = counted.Last;
    g.Gender = counted.Gender;
    g.Number = 2;
    g.Cases = "AD";
    words_.DeleteGroup(GroupOf(last).IndexInList());
    g.SetLast(last);
    g.AddFeature(8);
}

void TWypowiedzeniePl::ResolveNumeralGroups() {
    if (SourceLang == LangRussian) {
        ResolveNumeralGroupsRu();
        return;
    }
    // A dictionary that does not code each form of a cardinal gives all of
    // them the plain numeral code 165: such a word counts as its nominative
    // (151), the form that governs the genitive plural ("pięć domów").
    // Numbers in digits keep their own rules.
    const auto cardinal = [&](int k) {
        return PosCodeIs(k, 151) || PosCodeIs(k, 152) || (PosCodeIs(k, 165) && !HasFeature(k, pl::FNumber));
    };
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        if (!IsNominalGroupLast(i)) continue;
        const int c = i - 1;
        TCustomWypGrupa& g = GroupOf(i);
        const bool cInGroup = SameGroup(c, i);
        const bool numeral = cardinal(i);
        const bool cNumeral = cInGroup && cardinal(c);
        const bool cDigits = cInGroup && (PosCodeIs(c, 151) || PosCodeIs(c, 165)) && HasFeature(c, pl::FDigitsOnly);
        const bool bigWord = LemmaInList(i, pl::ThousandsWords());
        // "tysiąc osób" counts as a number does ("mil personas"); "milion"
        // stays a noun of its own ("un millón de personas").
        static const std::string thousand = Lit("tysiąc", LangPolish);
        const bool loneThousand = LemmaMatches(i, thousand) && g.First == i &&
                                  WordPl(i).SourceNumber == 1 &&
                                  g.Cases.find_first_of("14") != std::string::npos;
        if ((numeral || loneThousand || ((cNumeral || cDigits) && bigWord)) && InNominalGroup(i + 1) &&
            GroupOf(i + 1).Cases.find('B') != std::string::npos) {
            JoinCountedGroup(i, i + 1);
            SetGroupHead(g.Last);
            continue;
        }
        const bool genitivePlural = g.Cases.find('B') != std::string::npos;
        if (cNumeral && bigWord && genitivePlural) {
            g.Number = 2;
            g.Cases = "AD";
            g.AddFeature(8);
        } else if (cDigits && genitivePlural) {
            g.Number = 2;
            g.Cases = "ABD";
            g.AddFeature(8);
        } else if (numeral) {
            g.Number = 2;
            if (PosCodeIs(i, 152)) g.Gender = 0;
            g.AddFeature(8);
        }
    }
}

void TWypowiedzeniePl::ResolveNumeralGroupsRu() {
    static const TCodeSet between{63, 64, 80, 81, 111, 112, 131, 132, 144, 145};
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        if (!IsNominalGroupLast(i)) continue;
        const TWypSlowoPl& w = WordPl(i);
        const bool digits = HasFeature(i, pl::FNumber);
        const bool paucal = WordInList(i, Lit("<dva><oba><dve><obe><tri><četyre>", LangPolish)) ||
                            EndsWithAnyOf(w.Text, Lit(" dva, dve, tri, četyre", LangPolish), TCase::Exact) ||
                            (digits && EndsWithAnyOf(w.Text, "2,3,4", TCase::Exact) &&
                             !EndsWithAnyOf(w.Text, "12,13,14", TCase::Exact));
        if (!paucal) {
            const bool counts = PosCodeIs(i, 151) || PosCodeIs(i, 152) ||
                                (digits && EndsWithAnyOf(w.Text, "0,12,13,14,5,6,7,8,9,%", TCase::Exact) &&
                                 w.Text != "0" && w.Text != "1");
            if (counts && InNominalGroup(i + 1) && GroupOf(i + 1).Cases.find('B') != std::string::npos)
                JoinCountedGroup(i, i + 1);
            continue;
        }
        int noun = i + 1;
        int remembered = -1;
        if (IsNominalGroupSingle(i + 1) && PosCodeIn(i + 1, between)) {
            noun = i + 2;
            remembered = i + 1;
        }
        if (!IsNominalGroupSingle(noun) || !pl::IsNounCode(WordPl(noun).PosCode) ||
            !HasCommonChars(GroupOf(noun).Cases, "2"))
            continue;
        if (remembered >= 0) words_.DeleteGroup(GroupOf(remembered).IndexInList());
        TCustomWypGrupa& g = GroupOf(i);
        g.Gender = GroupOf(noun).Gender;
        g.Number = 2;
        if (digits) g.Cases = "AD";
        words_.DeleteGroup(GroupOf(noun).IndexInList());
        g.SetLast(noun);
        g.AddFeature(8);
        if (remembered < 0 && IsNominalGroupSingle(noun + 1) && PosCodeIn(noun + 1, between)) {
            words_.DeleteGroup(GroupOf(noun + 1).IndexInList());
            g.SetLast(noun + 1);
        }
    }
}

void TWypowiedzeniePl::ResolveMeasureGroups() {
    if (TargetLang != LangGerman) return;
    static const std::string weights = "<gram><kilogram><dekagram><funt><metr>";
    static const std::string volumes = "<butelka><litr>";
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i) {
        if (!InNominalGroup(i)) continue;
        const int n = GroupOf(i).Last + 1;
        if (!InGroup(n)) continue;
        TCustomWypGrupa& measured = GroupOf(n);
        if (!((LemmaInList(i, weights) && HasCommonChars(measured.Cases, "2B")) ||
              (LemmaInList(i, volumes) && HasCommonChars(measured.Cases, "2"))))
            continue;
        measured.Cases = CommonChars(measured.Cases, "2B");
        measured.SetType(20);
        measured.AddFeature(15);
        measured.Cases = "1";
        measured.TargetCase = 1;
    }
}

void TWypowiedzeniePl::MarkAgoPhrases() {
    const int count = words_.WordCount();
    for (int i = 0; i < count; ++i)
        if (IsNominalGroupFirst(i) && GroupOf(i).Type == 0 && ClassIs(i, PosNumeral) &&
            WordInList(GroupOf(i).Last + 1, "<temu><nazad><tomu nazad>"))
            GroupOf(i).SetType(50);
}
