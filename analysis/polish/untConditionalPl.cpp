// The conditional particle "by" of Polish source text: the purpose
// conjunction after a comma ("aby"), otherwise the person of the
// conditional moved onto the verb after it; and unknown words with the
// particle written onto them.
#include <string>
#include <vector>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untWordLists.h"

namespace {

// One particle, in lower case, with the verb codes it accepts and the conditional code that
// replaces them.
struct TConditionalRow {
    std::string Particle;
    // Tried in order; the first that finds a reading is the last tried.
    std::vector<std::pair<TCodeSet, int>> Steps;
};

const std::vector<TConditionalRow>& ConditionalRows() {
    static const std::vector<TConditionalRow> rows = {
        {"bym", {{TCodeSet{16, 18}, 32}, {TCodeSet{17, 77}, 33}}},
        {Lit("byś", LangPolish), {{TCodeSet{16, 18}, 35}, {TCodeSet{17, 77}, 36}}},
        {"by", {{TCodeSet{16}, 38}, {TCodeSet{17, 77}, 39}, {TCodeSet{18}, 40}, {TCodeSet{24}, 45}, {TCodeSet{25, 78}, 46}}},
        {Lit("byśmy", LangPolish), {{TCodeSet{24}, 41}, {TCodeSet{25, 78}, 42}}},
        {Lit("byście", LangPolish), {{TCodeSet{24}, 43}, {TCodeSet{25, 78}, 44}}},
    };
    return rows;
}

} // namespace

// Gives the verb at v the conditional code for the particle, which must be spelled as in the
// table. The result is judged by the verb's own PosCode: if that has not changed, the answer is
// false and the agreement is not resolved again.
bool TWypowiedzeniePl::ApplyConditionalPerson(int v, std::string_view particle) {
    if (!IsWordIndex(v)) return false;
    TWypSlowoPl& w = WordPl(v);
    const int before = w.PosCode;
    for (const TConditionalRow& row : ConditionalRows()) {
        if (row.Particle != particle) continue;
        for (const auto& [codes, code] : row.Steps)
            if (w.ReplacePosCode(codes, code, true)) break;
        break;
    }
    if (w.PosCode == before) return false;
    w.ResolveAgreement();
    return true;
}

// A separate particle becomes "aby" and its like where it opens a purpose; otherwise its person
// goes to the next verb. An unknown word with the particle attached is cut and takes the person
// itself.
void TWypowiedzeniePl::ResolveConditionalBy() {
    if (SourceLang != LangPolish) return;
    static const std::string particles = Lit("<by><bym><byś><byśmy><byście>", LangPolish);
    static const std::string endings[] = {Lit("bym", LangPolish), Lit("byś", LangPolish), Lit("by", LangPolish),
                                          Lit("byśmy", LangPolish), Lit("byście", LangPolish)};
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        TWypSlowoPl& w = WordPl(i);
        const std::string lower = PlLowerCase(w.Text);
        if (IsWordInList(lower, particles, TCase::Exact, false)) {
            const bool purpose = WordIs(i - 1, ",") ||
                                 (WordIs(i - 2, ",") && WordInList(i - 1, "<tak><i><a><ale><albo>")) ||
                                 (WordIs(i - 3, ",") && WordIs(i - 2, "po") && WordIs(i - 1, "to"));
            if (purpose) {
                // The added letter follows the case of the particle: "BY" gives "ABY", "By" gives
                // "Aby", "byś" gives "abyś".
                if (IsAllUpper(w.Text))
                    w.SetText("A" + w.Text);
                else if (w.Text == CapitaliseWord(lower, false))
                    w.SetText("A" + lower);
                else
                    w.SetText("a" + w.Text);
                ChooseReading(i);
                continue;
            }
            const std::string before = i > 0 ? PlLowerCase(WordPl(i - 1).Text) : std::string();
            // After a word in "no" or "to", as in the impersonal "zrobiono by", the particle is
            // left as it stands and no later verb is changed.
            if (i == 0 || (!before.ends_with("no") && !before.ends_with("to"))) {
                const int v = FindClassMask(i + 1, 1u << PosVerb, TSearchDirection::Forward);
                // The particle is silenced only once a verb has taken its person; otherwise it
                // would vanish without trace.
                if (IsWordIndex(v) && ApplyConditionalPerson(v, lower)) w.OutputOn = 0;
            }
            continue;
        }
        if (w.Readings.Count() > 0 || w.HasFeature(pl::FKeptUntranslated) || TargetLang == LangRussian) continue;
        for (const std::string& e : endings) {
            if (lower.size() <= e.size() || !lower.ends_with(e)) continue;
            const std::string stem = w.Text.substr(0, w.Text.size() - e.size());
            // For "zrobiłbym" the stem is "zrobił". It is cut only if "zrobił" is known and
            // "zrobiłby" is not, so a word whose "by" form the dictionary has stays whole.
            if (!IsKnownWord(stem + "by", w.SentenceStart != 0) && IsKnownWord(stem, w.SentenceStart != 0)) {
                w.SetText(stem);
                ChooseReading(i);
                ApplyConditionalPerson(i, e);
            }
            // No ending in the list is the tail of another, so no later one could match.
            break;
        }
    }
}
