// The case of a nominal group that follows no preposition: an adjective
// phrase after a comma agrees with the noun before it, a group right after
// another is its genitive attribute ("dom ojca"), a group after a quantity
// word or "nie ma" is in the genitive, and otherwise a fixed table picks the
// likely reading of the letters the look-up left.
#include <string>

#include "analysis/untFeaturesPl.h"
#include "analysis/untRuleTablesPl.h"
#include "analysis/untTransWypTypyPl.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untWordLists.h"

namespace {

// The whole string has to equal an entry, so the order of letters counts; this is why "2AD" and
// "AD2" are both listed.
bool In(std::string_view c, std::string_view list) { return IsWordInList(c, list, TCase::Exact, false); }

// The first letter alone decides: "ADX" is plural, "2AD" is not.
bool StartsPlural(std::string_view c) { return !c.empty() && c[0] >= 'A' && c[0] <= 'F'; }

} // namespace

// The agreement across a comma comes first, so the language step starts from the letters both
// groups share. If they share none, both groups stay as they were.
void TWypowiedzeniePl::ResolveGroupCase(int i) {
    if (!IsWordIndex(i)) return;
    if (IsAdjectivePhrase(i) && WordIs(i - 1, ",") && pl::IsNounCode(WordPl(i - 2).PosCode) &&
        InGroup(i - 2)) {
        TCustomWypGrupa& g = GroupOf(i);
        TCustomWypGrupa& noun = GroupOf(i - 2);
        const std::string common = noun.GenderCase.CommonCasesWith(g.GenderCase);
        if (!common.empty()) {
            g.Cases = common;
            noun.Cases = common;
            g.Gender = noun.Gender;
            g.Number = noun.Number;
            g.AddFeature(18);
        }
    }
    if (SourceLang == LangRussian)
        ResolveGroupCaseRu(i);
    else
        ResolveGroupCasePl(i);
}

// The first matching branch wins: after "dzięki", then after another nominal group, then the table
// for a free-standing group. Prepositional groups are left out.
void TWypowiedzeniePl::ResolveGroupCasePl(int i) {
    if (!InNominalGroup(i) || GroupOf(i).IsPrepositional()) return;
    TCustomWypGrupa& g = GroupOf(i);
    std::string& c = g.Cases;
    const int p = i - 1;
    const int s = InGroup(p) ? GroupOf(p).First : p;
    static const std::string relatives =
        Lit("<który><która><które><którego><któremu><którym><której><którą><którzy><których><którymi>", LangPolish);
    const bool afterQuantity = WordInList(p, pl::PolishQuantityWords());
    const bool afterNieMa = FollowsNegatedExistential(i);
    // Tested before the attribute rule, which would otherwise turn the group into a genitive.
    // Dative letters are kept: "236A" becomes "3".
    if (WordIs(p, Lit("dzięki", LangPolish)) && HasCommonChars(c, "3C")) {
        c = CommonChars(c, "3C");
    } else if (InNominalGroup(s) && !LemmaInList(s, pl::PolishGroupPronouns()) &&
               !WordInList(s, Lit("<się><sobie>", LangPolish)) &&
               (!IsNominalGroupFirst(i) || !LemmaInList(p, relatives))) {
        // A genitive attribute of the group before.
        if (In(c, "<236A><2367ABD><2A><2AD><AD2>")) {
            c = "2";
        } else if (In(c, "<BD><ABD><BDF>")) {
            c = "B";
        } else if (c == "24") {
            c = "2";
        } else if (HasCommonChars(c, "2B")) {
            // Other letter strings are narrowed only when a noun stands before the group and its
            // head is a noun with several readings, one of them with a listed pattern. So "124"
            // with a reading "24" becomes "2".
            const int h = GroupHeadIndex(i);
            if (pl::IsNounCode(WordPl(g.First - 1).PosCode) && pl::IsNounCode(WordPl(h).PosCode) &&
                WordPl(h).Readings.Count() > 1) {
                const TZnaczenia& readings = WordPl(h).Readings;
                for (int r = 0; r < readings.Count(); ++r)
                    if (In(readings.Get(r).CaseLetters, "<2><24><B><BD><236A><2367ABD><2A><2AD><AD2><ABD>")) {
                        c = CommonChars(c, "2B");
                        break;
                    }
            }
        }
        // Set for every group in this branch, even if its letters did not change.
        g.Subtype = 1;
    } else if (In(c, "<2AD><AD2>")) {
        // Dropping the singular genitive leaves a plural string, so the last line of the method
        // sets the number to 2.
        c = "ADX";
    } else if (c == "2367ABD") {
        c = afterQuantity ? "B" : "ADX";
    } else if (In(c, "<236A><2A>")) {
        c = "A";
    } else if (c == "BD") {
        c = afterQuantity || afterNieMa ? "B" : "D";
    } else if (c == "BDF") {
        if (afterNieMa) c = "B";
    } else if (c == "24") {
        // Without a quantity word or "nie ma" both cases survive, but the accusative moves to the
        // front.
        c = afterQuantity || afterNieMa ? "2" : "42";
    }
    // Works one way: a singular result leaves the number as it was.
    if (StartsPlural(c)) g.Number = 2;
}

// Follows the Polish scheme with its own pronouns, quantity words and table. Here "24" outside an
// attribute becomes plain "4", not "42".
void TWypowiedzeniePl::ResolveGroupCaseRu(int i) {
    if (!InNominalGroup(i) || GroupOf(i).IsPrepositional()) return;
    TCustomWypGrupa& g = GroupOf(i);
    std::string& c = g.Cases;
    const std::string before = c;
    const int p = i - 1;
    const int s = InGroup(p) ? GroupOf(p).First : p;
    static const std::string pronouns = Lit(
        "<â><ty><on><ona><ono><my><vy><oni><kto><kto-to><kto-nibud'><kto-libo><koe-kto><nekto><nikto><čto>"
        "<čto-to><čto-nibud'><čto-libo><koe-čto><nečto><ničto><ětot><ěto><tot><to><sebâ><nekogo><nečego>",
        LangPolish);
    static const std::string quantities = "<mnogo><skol'ko><neskol'ko><stol'ko><nemnogo>";
    const bool afterQuantity = WordInList(p, quantities);
    // The ending matters for "236" alone: with it the group becomes "2" as an attribute or after a
    // quantity word and "3" elsewhere; without it the letters stay.
    const bool dativeLike = EndsWithAnyOf(WordPl(i).Text, "u,\xFA,\xFC,\xFB", TCase::Exact);
    if (InNominalGroup(s) && !LemmaInList(p, pronouns) && !PosCodeIn(s, pl::RussianPronounCodes())) {
        if (In(c, "<236AD><2AD><AD2><236A><2A>") || c == "24" || c == "23" || (c == "236" && dativeLike))
            c = "2";
        else if (c == "BD")
            c = "B";
    } else if (In(c, "<2AD><AD2>")) {
        c = "ADX";
    } else if (c == "236AD") {
        c = afterQuantity ? "B" : "ADX";
    } else if (In(c, "<236A><2A>")) {
        c = "A";
    } else if (c == "BD") {
        c = afterQuantity ? "B" : "D";
    } else if (c == "24") {
        c = afterQuantity ? "2" : "4";
    } else if (c == "23" || (c == "236" && dativeLike)) {
        c = afterQuantity ? "2" : "3";
    }
    // Marks groups whose letters this method really changed: "24" turned into "4" gets the
    // feature, an untouched "1" does not.
    if (c != before) g.AddFeature(44);
    if (StartsPlural(c)) g.Number = 2;
}
