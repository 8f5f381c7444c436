// Government of the Polish-source analysis: a noun, adjective or participle
// (else the clause's verb or infinitive) names the target preposition and
// case of the nominal group after it, or drops the Polish preposition.
#include <string>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"

namespace {

// The preposition's text without its homonym digit ("w1" is "w").
std::string PrepositionText(const std::string& text) {
    std::string s = text;
    if (!s.empty() && s.back() >= '0' && s.back() <= '9') s.pop_back();
    return s;
}

} // namespace

void TWypowiedzeniePl::ApplyGovernmentToGroups(int first, int last, int fallbackGovernor, bool& usedFallback) {
    static const std::string sie = Lit("się", LangPolish);
    for (int a = std::max(first, 0); a <= last && IsWordIndex(a); ++a) {
        if (!IsNominalGroupFirst(a)) continue;
        TCustomWypGrupa& g = GroupOf(a);
        if (g.HasFeature(22) || g.HasFeature(18)) continue;
        const int P = ClassIs(a - 1, PosPreposition) ? a - 1 : -1;
        // An action named after "do" or "na" as a purpose is already said
        // with its own Spanish ("hasło do odblokowania", "para
        // desbloquear"); no verb takes it as its place.
        if (P >= 0 && !WordPl(P).FixedText.empty() && pl::CodeIn(WordPl(a).PosCode, 91, 99)) continue;
        const std::string preposition = P >= 0 ? PrepositionText(WordPl(P).Text) : std::string();
        int c = (P >= 0 ? P : a) - 1;
        if (WordIs(c, sie) && !WordPl(c).OutputOn && IsNominalGroupLast(c)) --c;

        std::string text;
        int caseNo = 0;
        const auto lookUp = [&](int governor) {
            text = preposition;
            caseNo = 0;
            WordPl(governor).GovernmentForLetters(text, caseNo, g.Cases);
            return !text.empty() || caseNo > 0;
        };
        bool found = false;
        // A noun of action read from its verb governs as the verb does:
        // "zapisywanie do pliku", "guardar en el archivo".
        if (ClassIs(c, PosNoun) || PosCodeIn(c, AdjectiveCodes) || PosCodeIn(c, ParticipleCodes) ||
            (IsWordIndex(c) && pl::CodeIn(WordPl(c).PosCode, 91, 99)))
            found = lookUp(c);
        if (!found && IsWordIndex(fallbackGovernor) && (!usedFallback || a >= fallbackGovernor)) {
            found = lookUp(fallbackGovernor);
            if (!found && P >= 0 && !g.TargetCases.empty() && g.TargetCases != g.Cases) {
                // "na nas", "na was" read as a locative by default are the
                // accusative the verb asks for: "Możesz na nas liczyć",
                // "puedes contar con nosotros"; "Czekam na was".
                const std::string narrowed = g.Cases;
                for (const char letter : std::string(g.TargetCases)) {
                    if (narrowed.find(letter) != std::string::npos) continue;
                    g.Cases = std::string(1, letter);
                    found = lookUp(fallbackGovernor);
                    if (found) break;
                }
                if (!found) g.Cases = narrowed;
            }
            if (found) usedFallback = true;
        }
        if (!found) {
            text.clear();
            caseNo = 0;
        }

        if (text == "0") {
            // The governor takes the group without a preposition.
            g.AddFeature(13);
            if (P >= 0) WordPl(P).SetPosCode(0);
        } else if (!text.empty()) {
            if (P >= 0) {
                WordPl(P).FixedText = text;
            } else {
                g.BeforeTexts.push_back(text);
                g.AddFeature(pl::GGovernedByVerb);
            }
            if (caseNo > 0 && g.Case <= 0) g.Case = caseNo;
        } else if (caseNo <= 0) {
            // Only the preposition itself governs.
            if (P >= 0 && (TargetLang == LangPolish || TargetLang == LangGerman || TargetLang == LangRussian) &&
                HasCommonChars(g.Cases, WordPl(P).FirstMarkedWord())) {
                const int governed = WordPl(P).FirstGovernmentCase();
                if (governed > 0 && g.Case <= 0) {
                    g.Case = governed;
                    g.AddFeature(13);
                }
            }
        } else {
            if (g.Case <= 0) g.Case = caseNo;
            g.AddFeature(13);
            if (P >= 0) WordPl(P).OutputOn = 0;
        }
    }
}

void TWypowiedzeniePl::ApplyGovernment() {
    for (int s = 0; IsWordIndex(s);) {
        const int e = ClauseLast(s);
        int v = -1;
        for (int k = s; k <= e && v < 0; ++k)
            if (PosCodeIn(k, VerbFormCodes())) v = k;
        bool used = false;
        if (WordInList(v, pl::SettledPredicatives())) {
            // "można czytać książkę": each infinitive governs the groups up
            // to the next one.
            for (int j = v; j <= e; ++j) {
                if (!IsInfinitive(j)) continue;
                int k = j + 1;
                while (k <= e && !IsInfinitive(k)) ++k;
                used = false;
                ApplyGovernmentToGroups(j + 1, std::min(k, e), j, used);
            }
        }
        used = false;
        // "Możesz na mnie liczyć": after a modal the infinitive governs
        // ("puedes contar conmigo").
        static const std::string modals =
            Lit("<móc><musieć><chcieć><umieć><potrafić><woleć><zamierzać><próbować><spróbować>", LangPolish);
        if (v >= 0 && LemmaInList(v, modals) && !IsInfinitive(v)) {
            int j = v + 1;
            while (j <= e && !IsInfinitive(j)) ++j;
            if (j <= e) {
                ApplyGovernmentToGroups(v, e, j, used);
                ApplyGovernmentToGroups(s, v - 1, j, used);
                s = e + 1;
                continue;
            }
        }
        if (v >= 0) {
            ApplyGovernmentToGroups(v, e, v, used);
            ApplyGovernmentToGroups(s, v - 1, v, used);
        } else {
            ApplyGovernmentToGroups(s, e, -1, used);
        }
        s = e + 1;
    }
}
