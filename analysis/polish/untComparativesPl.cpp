// Unknown words that carry something written onto them: a person ending
// that belongs to the past-tense verb after them ("gdzieśmy byli"), and
// comparatives and superlatives that no dictionary lists ("najładniejszy",
// "szybciej").
#include <string>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"

// Each word without a reading is cut at a person ending. If the rest is a known word, the ending
// moves onto the verb that follows ("gdzieśmy byli": "gdzie byliśmy"), or else a form of "być" is
// inserted. When neither happens, the written text normally comes back.
void TWypowiedzeniePl::SplitPersonEndings() {
    if (SourceLang != LangPolish) return;
    static const std::string capitalised = Lit(
        "<żem><abym><żebym><bym><gdybym><żeś><abyś><żebyś><byś><gdybyś><żeśmy><abyśmy><żebyśmy><byśmy><gdybyśmy>"
        "<żeście><abyście><żebyście><byście><gdybyście>",
        LangPolish);
    static const std::string keptShort = Lit("<jakby><aby><żeby><by><gdyby>", LangPolish);
    static const std::string subjects = "<ja><ty><Ty><my><wy>";
    for (int i = 0; IsWordIndex(i); ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (w.Readings.Count() > 0 || w.HasFeature(pl::FKeptUntranslated) || w.Text.empty()) continue;
        // A capital inside a sentence may belong to a name, so such a word is cut only when it is
        // one of the listed conjunctions.
        if (IsLangUpper(static_cast<std::uint8_t>(w.Text[0]), SourceLang) && !w.SentenceStart &&
            !WordInList(i, capitalised, true))
            continue;
        const pl::TPersonEnding* ending = nullptr;
        // The first matching row wins, so the table's order counts; the size test keeps the stem
        // from being empty.
        for (const pl::TPersonEnding& row : pl::PersonEndings())
            if (row.Ending.size() < w.Text.size() && w.Text.ends_with(row.Ending)) {
                ending = &row;
                break;
            }
        if (ending == nullptr) continue;
        const std::string written = w.Text;
        std::string stem = written.substr(0, written.size() - ending->Ending.size());
        if (stem.size() > 1 && stem.back() == '-') stem.pop_back();
        w.SetText(stem);
        ChooseReading(i);
        // A linking "e" is dropped only when the stem is unknown with it: "jakem" less "m" gives
        // "jake", then "jak".
        if (w.Readings.Count() == 0 && w.Text.size() > 1 && w.Text.back() == 'e') {
            w.SetText(w.Text.substr(0, w.Text.size() - 1));
            ChooseReading(i);
        }
        bool verbChanged = false;
        bool inserted = false;
        if (w.Readings.Count() > 0) {
            for (int j = i + 1;;) {
                const int v = FindClassMask(j, 1u << PosVerb, TSearchDirection::Forward);
                if (!IsWordIndex(v)) break;
                TWypSlowoPl& verb = WordPl(v);
                const std::size_t blank = verb.Text.find(' ');
                std::string head = verb.Text.substr(0, blank);
                const std::string rest = blank == std::string::npos ? std::string() : verb.Text.substr(blank);
                // The search does not pass over a verb that fails to fit: the ending is then left
                // without a verb, or stays with the verbs already changed.
                if (!EndsWithAnyOf(head, ending->VerbEndings, TCase::Exact)) break;
                for (const auto& [from, to] : ending->CodeChanges) {
                    verb.ReplacePosCode(TCodeSet{static_cast<unsigned char>(from)}, to, false);
                    if (verb.PosCode == from) verb.SetPosCode(to);
                }
                verb.ResolveAgreement();
                const bool singular = ending->Ending == "m" || ending->Ending == Lit("ś", LangPolish);
                // After "ł" a singular ending needs a linking "e": "był" and "ś" give "byłeś", but
                // "była" gives "byłaś" and "byli" with "śmy" gives "byliśmy". A head of another
                // shape keeps its text, though its codes have changed.
                if (singular && head.ends_with(Lit("ł", LangPolish)))
                    head += "e" + ending->Ending;
                else if ((singular && head.ends_with(Lit("ła", LangPolish))) ||
                         (!singular && (head.ends_with("li") || head.ends_with(Lit("ły", LangPolish)))))
                    head += ending->Ending;
                verb.SetRawText(head + rest);
                if (TargetLang == LangRussian && FindListWordInClause(v, subjects) < 0)
                    verb.ImpliedSubject = ending->Subject;
                verbChanged = true;
                // Verbs joined by "i" share the ending, so the one after it is tried too.
                if (!WordIs(v + 1, "i")) break;
                j = v + 1;
            }
            // Without a fitting verb the ending stands for the present of "być": "głodniśmy"
            // becomes "głodni jesteśmy". An "m" gets no inserted verb and falls through to the
            // restoring step.
            if (!verbChanged && ending->Ending != "m") {
                static const std::string second = Lit("jesteś", LangPolish);
                static const std::string firstPlural = Lit("jesteśmy", LangPolish);
                static const std::string secondPlural = Lit("jesteście", LangPolish);
                const std::string& be = ending->Subject == "ty0" ? second : ending->Subject == "my0" ? firstPlural
                                                                                                      : secondPlural;
                words_.InsertWord(i + 1, be, false, false);
                inserted = true;
            }
        }
        // "żebym" with no verb to take its ending stays "żeby"; a word outside the short list gets
        // its written spelling back and is looked up again.
        if (!verbChanged && !inserted && w.Text != written && !WordInList(i, keptShort)) {
            w.SetText(written);
            ChooseReading(i);
            w.ResolveAgreement();
        }
        if (inserted) ++i;
    }
}

// Looks the word up as the positive "base" and, on success, gives it the code of row "index" of
// SzyEndings, which must exist, and its written spelling again. After a failed look-up the word
// still holds "base", so the caller has to try another or restore it.
bool TWypowiedzeniePl::TryComparativeBase(int i, int index, const std::string& base, const std::string& written) {
    if (base.empty() || !IsWordIndex(i)) return false;
    TWypSlowoPl& w = WordPl(i);
    w.SetText(base);
    ChooseReading(i);
    if (w.Readings.Count() == 0 || w.WordClass != PosAdjective) return false;
    // The 2 that the caller sets for a word in "naj" must survive here; any other degree becomes a
    // comparative.
    if (w.Degree != 2) w.Degree = 1;
    const int code = pl::SzyEndings()[static_cast<std::size_t>(index)].Code;
    const int old = w.PosCode;
    w.ReplacePosCode(TCodeSet{static_cast<unsigned char>(old)}, code, false);
    w.SetPosCode(code);
    w.ResolveAgreement();
    w.SetRawText(written);
    if (w.Readings.Get(0).WordClass == PosAdjective) w.Readings.KeepClasses(1u << PosAdjective);
    return true;
}

// A word without a reading is tried less its "naj", then as an adverb in "ej", then as an
// adjective in one of the "szy" endings. A failed trial puts back the text and a Degree of 0, so
// that the next one starts from the word as written.
void TWypowiedzeniePl::AnalyseComparatives() {
    for (int i = 0; IsWordIndex(i); ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (w.Readings.Count() > 0 || w.HasFeature(pl::FKeptUntranslated)) continue;
        const std::string written = w.Text;
        const auto restore = [&] {
            w.SetText(written);
            ChooseReading(i);
            w.Degree = 0;
        };
        const bool naj = PlLowerCase(written.substr(0, 3)) == "naj";
        // A capital "Naj" opens a sentence or a label: same superlative.
        if (naj) {
            w.SetText(written.substr(3));
            ChooseReading(i);
            if (w.Readings.Count() > 0) {
                // The text stays without "naj", so Degree alone now tells the superlative from the
                // comparative.
                w.Degree = 2;
                continue;
            }
            restore();
        }
        // "szej" ends an adjective's case form ("ładniejszej") and is left to the loop below,
        // which other words in "ej" do not reach.
        if (written.size() > 2 && written.ends_with("ej") && !written.ends_with("szej")) {
            if (naj && written.size() > 5) {
                w.SetText(written.substr(3));
                w.Degree = 2;
            }
            std::string adverb;
            ReplaceEndingFromList(w.Text, pl::AdverbComparatives(), adverb, TCase::Exact);
            w.SetText(adverb);
            // Some adverbs end in "o" where the comparative suggests "ie": should the list turn
            // "łatwiej" into "łatwie", the second pair makes it "łatwo".
            for (const auto& [from, to] : {std::pair<const char*, const char*>{"nie", "no"}, {"wie", "wo"}}) {
                if (w.HasReadingOfClass(PosAdverb)) break;
                const std::string t = w.Text;
                if (t.ends_with(from)) w.SetText(t.substr(0, t.size() - 3) + to);
            }
            if (w.SelectReadingByClass(PosAdverb)) {
                if (w.Degree != 2) w.Degree = 1;
                if (w.Readings.Get(0).WordClass == PosAdverb) w.Readings.KeepClasses(1u << PosAdverb);
            } else {
                restore();
            }
            continue;
        }
        const auto& endings = pl::SzyEndings();
        for (std::size_t e = 0; e < endings.size(); ++e) {
            const std::string& ending = endings[e].Ending;
            if (written.size() <= ending.size() || !written.ends_with(ending)) continue;
            if (naj && written.size() > 4) {
                w.SetText(written.substr(3));
                w.Degree = 2;
            }
            // Case forms are brought to the nominative, the one form the tables are asked for:
            // "najładniejszego" less "naj" and an ending "szego" leaves "ładniej", hence
            // "ładniejszy".
            const std::string b = w.Text.substr(0, w.Text.size() - ending.size()) + "szy";
            bool found = false;
            // A listed irregular comparative is final: if its positive has no adjective reading,
            // the regular endings are not tried.
            if (std::string positive; ListValueOfKey(PlLowerCase(b), pl::IrregularComparatives(), positive)) {
                found = TryComparativeBase(i, static_cast<int>(e), positive, written);
            } else {
                for (const auto& [old, replacement] : pl::ComparativeEndings()) {
                    if (b.size() <= old.size() || !b.ends_with(old)) continue;
                    if ((found = TryComparativeBase(i, static_cast<int>(e), b.substr(0, b.size() - old.size()) + replacement,
                                                    written)))
                        break;
                }
            }
            // Only the first ending that matches gets a trial, whether or not it succeeds.
            if (!found) restore();
            break;
        }
    }
}
