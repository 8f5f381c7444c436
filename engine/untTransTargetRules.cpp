// The rules of the target language that repair the generated text of an
// utterance: Polish vowel prepositions, Spanish contractions and clitics
// joined to the verb, the Spanish opening marks and commas before
// subordinate clauses. They rewrite each word's cached OutputText, which is
// what the utterance writes out.
#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/untTransTargetRules.h"
#include "engine/untTransWypTypy.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "dictionaries/untGenXJezyki.h"

std::string InWordCase(const TCustomWypSlowo& w, std::string_view text) {
    return ApplyCaseStyle(text, static_cast<TCaseStyle>(w.CaseKind()), true);
}

namespace {

// The part-of-speech codes of Polish source verbs that take clitics.
bool IsPolishCliticVerbCode(int code) {
    static const TCodeSet codes = [] {
        TCodeSet set;
        for (auto [from, to] : {std::pair{1, 7}, {11, 12}, {14, 18}, {20, 33}, {35, 36}, {38, 51}, {77, 78}, {88, 90}})
            for (int c = from; c <= to; ++c) set.Add(c);
        return set;
    }();
    return code >= 0 && code < 256 && codes.Has(code);
}

// Spanish vowels in Windows-1252, lower and upper case.
constexpr std::string_view PlainVowels = "aeiouAEIOU";
constexpr std::string_view AccentedVowels = "\xE1\xE9\xED\xF3\xFA\xC1\xC9\xCD\xD3\xDA";
constexpr std::string_view WeakVowels = "iuIU\xFC\xDC";

bool IsSpanishVowel(char c) {
    return PlainVowels.find(c) != std::string_view::npos || AccentedVowels.find(c) != std::string_view::npos ||
           c == '\xFC' || c == '\xDC';
}
bool IsWeak(char c) { return WeakVowels.find(c) != std::string_view::npos; }

// The syllable nuclei of a Spanish word: each the position of the vowel that
// carries the stress within it (a strong vowel of a diphthong, else the
// second of two weak vowels). Two strong vowels belong to two syllables.
std::vector<std::size_t> SpanishNuclei(std::string_view word) {
    std::vector<std::size_t> nuclei;
    std::size_t i = 0;
    while (i < word.size()) {
        if (!IsSpanishVowel(word[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        std::size_t stressed = i;
        // A run of vowels joined as one syllable: no two strong vowels.
        bool strongSeen = !IsWeak(word[i]);
        while (j + 1 < word.size() && IsSpanishVowel(word[j + 1])) {
            const bool nextStrong = !IsWeak(word[j + 1]);
            if (nextStrong && strongSeen) break;
            ++j;
            if (nextStrong) {
                strongSeen = true;
                stressed = j;
            } else if (!strongSeen) {
                stressed = j;
            }
        }
        nuclei.push_back(stressed);
        i = j + 1;
    }
    return nuclei;
}

// A masculine singular that loses its last vowel before its noun ("buen
// día", "ningún archivo", "primer paso"); "cualquiera" and "grande"
// shorten before either gender ("una gran ayuda").
void ShortenBeforeNoun(TCustomWypSlowa& words) {
    static const TContractionPairs shortForms = {
        {"bueno", "buen"},   {"malo", "mal"},     {"primero", "primer"},     {"tercero", "tercer"},
        {"alguno", Lit("algún", LangSpanish)},    {"ninguno", Lit("ningún", LangSpanish)},
        {"uno", "un"},       {"cualquiera", "cualquier"}, {"grande", "gran"}};
    for (int i = 0; i + 1 < words.WordCount(); ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        int n = i + 1;
        while (n < words.WordCount() && (!words.GetWord(n).OutputOn || words.GetWord(n).OutputText.empty())) ++n;
        if (n >= words.WordCount() || words.GetWord(n).WordClass != PosNoun) continue;
        const TCustomWypGrupa& g = w.GetGroup();
        if (g.IsDefault() || &g != &words.GetWord(n).GetGroup()) continue;
        const std::string& text = w.OutputText;
        const std::size_t start = text.rfind(' ') == std::string::npos ? 0 : text.rfind(' ') + 1;
        const std::string last = PlLowerCase(std::string_view(text).substr(start));
        for (const TContractionPair& pair : shortForms) {
            if (last != pair.From) continue;
            w.OutputText = text.substr(0, start) +
                           ApplyCaseStyle(pair.To, DetectCaseStyle(std::string_view(text).substr(start)), true);
            break;
        }
    }
}

// A "?" standing apart after the name of a key or sign ("naciśnij klawisz
// ?") is that key; it asks nothing.
bool EndsWithStandaloneQuestionMark(std::string_view source) {
    const std::size_t end = source.find_last_not_of(" \t\r\n");
    if (end == std::string_view::npos || end == 0 || source[end] != '?' || source[end - 1] != ' ') return false;
    const std::size_t wordEnd = source.find_last_not_of(' ', end - 1);
    if (wordEnd == std::string_view::npos) return false;
    const std::size_t blank = source.find_last_of(' ', wordEnd);
    const std::size_t start = blank == std::string_view::npos ? 0 : blank + 1;
    const std::string word = PlLowerCase(source.substr(start, wordEnd + 1 - start));
    return StartsWithAnyOf(word, "klawisz,znak,symbol,przycisk", TCase::Exact);
}

// "Mamo, gdzie są klucze?", "Przepraszam, która godzina?": the source
// analysis marks a comma after a call, a greeting or an aside that stands
// outside the question (feature 188); the question opens after it ("Mamá,
// ¿dónde están las llaves?"). Answers the first word of the question, or -1
// where the question opens the sentence.
int SpanishQuestionStartAfterOpeningWords(TCustomWypSlowa& words) {
    int comma = -1;
    for (int i = 0; i < words.WordCount() && comma < 0; ++i)
        if (words.GetWord(i).HasFeature(188) && words.GetWord(i).OutputOn) comma = i;
    if (comma < 0) return -1;
    for (int k = comma + 1; k < words.WordCount(); ++k) {
        const TCustomWypSlowo& w = words.GetWord(k);
        if (w.OutputOn && !TrimBlanks(w.OutputText).empty()) return k;
    }
    return -1;
}

} // namespace

std::string SpanishWithCliticAccent(std::string_view verb, std::string_view joined) {
    std::string result(joined);
    if (verb.empty() || verb.back() == 'd' || verb.back() == 'D') return result;
    if (joined.find_first_of(AccentedVowels) != std::string_view::npos) return result;
    const std::vector<std::size_t> verbNuclei = SpanishNuclei(verb);
    const std::vector<std::size_t> joinedNuclei = SpanishNuclei(joined);
    if (verbNuclei.empty() || joinedNuclei.size() < 2) return result;
    // The verb's own stress: on the last syllable unless it ends in a vowel,
    // "n" or "s", which puts it on the one before.
    const char last = static_cast<char>(PlLowerChar(static_cast<std::uint8_t>(verb.back())));
    std::size_t stressIndex = verbNuclei.size() - 1;
    if (verbNuclei.size() > 1 && (IsSpanishVowel(last) || last == 'n' || last == 's')) --stressIndex;
    // Spanish writes the accent when the stress falls on the third syllable
    // from the end or earlier.
    if (joinedNuclei.size() - stressIndex < 3) return result;
    const std::size_t at = verbNuclei[stressIndex];
    const std::size_t k = PlainVowels.find(result[at]);
    if (k != std::string_view::npos) result[at] = AccentedVowels[k];
    return result;
}

namespace {

// A capitalised name in the middle of a sentence ("okno Słownika") keeps its
// capital on the noun, not on the preposition or article put before it:
// "la ventana principal del Diccionario", not "Del Diccionario".
void SpanishCapitalOnContentWord(TCustomWypSlowa& words) {
    static const std::string functionWords = "<de><del><el><la><los><las><lo><al><a><en><con><por><para><un><una><unos><unas>";
    bool anyBefore = false;
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        std::string& o = w.OutputText;
        const bool first = !anyBefore;
        if (!TrimBlanks(o).empty()) anyBefore = true;
        if (first || w.SentenceStart || w.AllUpper || w.EachWordCapital || w.WordClass != PosNoun || o.empty() ||
            !IsFirstUpper(o))
            continue;
        std::size_t start = 0;
        std::size_t lead = 0;
        while (start < o.size()) {
            const std::size_t blank = o.find(' ', start);
            if (blank == std::string::npos) break;
            if (!IsWordInList(o.substr(start, blank - start), functionWords, TCase::Ignore, false)) break;
            ++lead;
            start = blank + 1;
        }
        if (lead == 0 || start >= o.size()) continue;
        const auto c = static_cast<std::uint8_t>(o[start]);
        if (!IsLowerChar(c) && !IsUpperChar(c)) continue;
        o = PlLowerCase(o.substr(0, start)) + CapitaliseWord(o.substr(start), false);
    }
}

// A verb whose Spanish translation ends in the preposition of its object
// ("hacer clic en") and that has no object after it: "Kliknij, aby
// kontynuować" is "Haz clic para continuar", the preposition goes.
void SpanishPrepositionWithoutObject(TCustomWypSlowa& words) {
    static const TCharSet clauseEnd{',', '.', ';', ':', '!', '?', ')'};
    static const std::string places = Lit("<aquí><allí><ahí><allá><acá>", LangSpanish);
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        if (w.WordClass != PosVerb || !w.OutputOn) continue;
        const std::string& t = w.OutputText;
        const std::size_t lastBlank = t.rfind(' ');
        if (lastBlank == std::string::npos || !IsWordInList(t.substr(lastBlank + 1), "<en><sobre>", TCase::Exact, false))
            continue;
        int n = i + 1;
        while (n < words.WordCount() && (!words.GetWord(n).OutputOn || words.GetWord(n).OutputText.empty())) ++n;
        const auto hasClauseEnd = [](std::string_view text) {
            return std::any_of(text.begin(), text.end(), [](char c) { return clauseEnd.Has(static_cast<unsigned char>(c)); });
        };
        const std::string next = n < words.WordCount() ? PlLowerCase(TrimBlanks(words.GetWord(n).OutputText)) : "";
        // The preposition of the text after it ("kliknij w pole", "haz clic
        // en la casilla") stands once.
        const std::string preposition = t.substr(lastBlank + 1);
        const bool repeated = next == preposition || next.starts_with(preposition + ' ');
        // A sign of its own after the verb ends its clause; so does an
        // adverb of place ("kliknij tutaj", "haz clic aquí").
        const std::string& source = i + 1 < words.WordCount() ? words.GetWord(i + 1).Text : std::string();
        const bool signNext = !source.empty() && hasClauseEnd(source.substr(0, 1));
        const bool adverbNext = n < words.WordCount() && words.GetWord(n).WordClass == PosAdverb &&
                                IsWordInList(next, places, TCase::Exact, false);
        if (n >= words.WordCount() || hasClauseEnd(words.GetPrzedPo(i).After) || signNext || adverbNext || repeated)
            w.OutputText.erase(lastBlank);
    }
}

// A Polish dative pronoun stands between a verb and its "się" ("podoba mi
// się", "wydaje mi się"), not after both: a Spanish clitic said after a
// verb whose meaning ends in "się" moves into it.
void PolishPronounBeforeSie(TCustomWypSlowa& words) {
    static const std::string sie = Lit(" się", LangPolish);
    static const std::string datives = "<mi><ci><mu><jej><nam><wam><im>";
    static const std::string clitics = "<me><te><le><nos><os><les>";
    for (int i = 0; i + 1 < words.WordCount(); ++i) {
        TCustomWypSlowo& verb = words.GetWord(i);
        if (verb.WordClass != PosVerb || !verb.OutputOn || !verb.OutputText.ends_with(sie)) continue;
        int n = i + 1;
        while (n < words.WordCount() && (!words.GetWord(n).OutputOn || words.GetWord(n).OutputText.empty())) ++n;
        if (n >= words.WordCount()) continue;
        TCustomWypSlowo& pronoun = words.GetWord(n);
        if (!IsWordInList(pronoun.Text, clitics, TCase::Ignore, false) ||
            !IsWordInList(TrimBlanks(pronoun.OutputText), datives, TCase::Ignore, false) ||
            !TrimBlanks(words.GetPrzedPo(i).After).empty() || !TrimBlanks(words.GetPrzedPo(n).Before).empty())
            continue;
        verb.OutputText.erase(verb.OutputText.size() - sie.size());
        pronoun.OutputText += sie;
    }
}

// The Polish low-high quotes are the angle quotes of Spanish text: „Plik”
// is «Archivo». In the 8-bit form both languages keep their Windows bytes.
void SpanishQuotes(TCustomWypSlowa& words) {
    const auto convert = [](std::string& s) {
        for (char& c : s) {
            if (c == '\x84') c = '\xAB';
            else if (c == '\x94') c = '\xBB';
        }
    };
    convert(words.LeadingText);
    convert(words.TrailingText);
    for (int i = 0; i < words.WordCount(); ++i) {
        convert(words.GetPrzedPo(i).Before);
        convert(words.GetPrzedPo(i).After);
        convert(words.GetWord(i).OutputText);
    }
}

// Items of a menu path written together in the source ("EdycjaDodaj
// pliki", split into words of their own by the analysis) stay together:
// "EdiciónAñadir archivos". Spacing put a blank between them.
void SpanishGluedMenuItems(TCustomWypSlowa& words) {
    for (int i = 1; i < words.WordCount(); ++i) {
        const TCustomWypSlowo& previous = words.GetWord(i - 1);
        const TCustomWypSlowo& w = words.GetWord(i);
        // A word made of several ("Nowy katalog") starts where its text starts.
        const int start = w.Text.find(' ') != std::string::npos && w.EndPos >= static_cast<int>(w.Text.size())
                              ? w.EndPos - static_cast<int>(w.Text.size())
                              : w.StartPos;
        if (!w.CapitalInitial || w.SentenceStart || previous.EndPos <= 0 ||
            (previous.EndPos != w.StartPos && previous.EndPos != start) ||
            previous.Text.empty() || !IsLangLetter(static_cast<std::uint8_t>(previous.Text.back()), w.SourceLang) ||
            previous.OutputText.empty() || w.OutputText.empty())
            continue;
        std::string& after = words.GetPrzedPo(i - 1).After;
        std::string& before = words.GetPrzedPo(i).Before;
        if (!TrimBlanks(after).empty() || !TrimBlanks(before).empty()) continue;
        after.clear();
        before.clear();
    }
}

} // namespace

void TCustomWypowiedzenie::ApplyTargetRules() {
    switch (TargetLang) {
    case LangPolish:
        PolishVowelPrepositions();
        if (SourceLang == LangSpanish) PolishPronounBeforeSie(WordList());
        break;
    case LangEnglish:
        EnglishQuestionAuxiliary();
        EnglishQuestionWordAuxiliary();
        EnglishHyphenCompounds();
        EnglishDoubleTo();
        break;
    case LangFrench:
        FrenchContractions();
        FrenchElision();
        FrenchAdjectivesBeforeVowel();
        break;
    case LangGerman:
        GermanInfinitives();
        GermanVerbBracket();
        GermanCompounds();
        GermanContractions();
        break;
    case LangItalian:
        ItalianArticlesAndElision();
        ItalianEnclitics();
        break;
    case LangSpanish:
        SpanishContractions();
        SpanishEnclitics();
        if (SourceLang == LangPolish) {
            SpanishCapitalOnContentWord(WordList());
            SpanishQuotes(WordList());
            SpanishGluedMenuItems(WordList());
        }
        SpanishPrepositionWithoutObject(WordList());
        break;
    case LangRussian: RussianVowelPrepositions(); break;
    case LangHungarian: HungarianArticle(); break;
    default: break;
    }
    CommonTargetRules();
}

void TCustomWypowiedzenie::PolishVowelPrepositions() {
    if (TargetLang != LangPolish) return;
    TCustomWypSlowa& words = WordList();
    for (int i = 0; i + 1 < words.WordCount(); ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        const std::string t = PlLowerCase(w.OutputText);
        int n = i + 1;
        while (n < words.WordCount() && (!words.GetWord(n).OutputOn || words.GetWord(n).OutputText.empty())) ++n;
        if (n >= words.WordCount()) continue;
        if (PlPrepositionVowel(t, PlLowerCase(words.GetWord(n).OutputText))) w.OutputText = InWordCase(w, t + "e");
    }
}

bool ContractWithinOutput(TCustomWypSlowo& w, std::string_view text, const TContractionPairs& pairs) {
    // Lowering keeps every byte in its place: the text's first words are
    // read in the lowered text.
    const std::string lower = PlLowerCase(text);
    for (const TContractionPair& pair : pairs) {
        const std::size_t n = pair.From.size();
        if (lower == pair.From) {
            w.OutputText = InWordCase(w, pair.To);
        } else if (lower.size() > n && lower[n] == ' ' && lower.compare(0, n, pair.From) == 0) {
            w.OutputText = InWordCase(w, pair.To) + std::string(text.substr(pair.From.size()));
        } else {
            continue;
        }
        return true;
    }
    return false;
}

bool ContractAcrossWords(TCustomWypSlowo& w, std::string_view text, TCustomWypSlowo& next,
                         const TContractionPairs& pairs, std::string_view relative, std::string_view relativeTo) {
    const std::size_t lastBlank = text.rfind(' ');
    const std::string tail =
        lastBlank == std::string::npos ? TrimBlanks(text) : std::string(text.substr(lastBlank + 1));
    const std::size_t firstBlank = next.OutputText.find(' ');
    const std::string head = firstBlank != std::string::npos
                                 ? TrimBlanks(next.OutputText.substr(0, firstBlank))
                                 : TrimBlanks(next.OutputText);
    const std::string joined = PlLowerCase(TrimBlanks(tail + ' ' + head));
    if (lastBlank == std::string::npos && !relative.empty() && IsWordInList(joined, relative, TCase::Exact, false)) {
        w.OutputText = InWordCase(w, relativeTo);
        next.OutputText.clear();
        return true;
    }
    for (const TContractionPair& pair : pairs) {
        if (joined != pair.From) continue;
        // Inside a longer output the contraction keeps the case of the word
        // it replaces; the word's own style is that of its first word.
        w.OutputText = lastBlank == std::string::npos
                           ? InWordCase(w, pair.To)
                           : std::string(text.substr(0, lastBlank + 1)) +
                                 ApplyCaseStyle(pair.To, DetectCaseStyle(tail), true);
        if (firstBlank != std::string::npos) next.OutputText.erase(0, firstBlank + 1);
        else next.OutputText.clear();
        return true;
    }
    return false;
}

void TCustomWypowiedzenie::SpanishContractions() {
    if (TargetLang != LangSpanish) return;
    // "con" joins the stressed pronouns of the speaker, the hearer and the
    // reflexive into one word: "cuento contigo", not "con ti".
    static const TContractionPairs pairs = {{"de el", "del"},
                                            {"a el", "al"},
                                            {Lit("con mí", LangSpanish), "conmigo"},
                                            {"con ti", "contigo"},
                                            {Lit("con sí", LangSpanish), "consigo"},
                                            // "se" of the verb comes before every other clitic: "se me ha
                                            // roto", never "me se".
                                            {"me se", "se me"},
                                            {"te se", "se te"},
                                            {"le se", "se le"},
                                            {"nos se", "se nos"},
                                            {"os se", "se os"},
                                            {"les se", "se les"}};
    // "todos" stands before the article of its group: "todos los archivos".
    static const TContractionPairs all = {{"los todos", "todos los"}, {"las todas", "todas las"}};
    TCustomWypSlowa& words = WordList();
    ShortenBeforeNoun(words);
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        if (ContractWithinOutput(w, w.OutputText, all)) continue;
        // Also after a preposition the group carries: "a todos los
        // intérpretes", "de todas las imágenes".
        for (const char* from : {" los todos", " las todas"}) {
            const std::size_t at = w.OutputText.find(from);
            const std::size_t end = at + std::string_view(from).size();
            if (at == std::string::npos || (end < w.OutputText.size() && w.OutputText[end] != ' ')) continue;
            const std::string article = w.OutputText.substr(at + 1, 3);
            const std::string todo = w.OutputText.substr(at + 5, end - at - 5);
            w.OutputText = w.OutputText.substr(0, at + 1) + todo + ' ' + article + w.OutputText.substr(end);
            break;
        }
    }
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        // A word that says nothing between them ("hacer doble clic en" and a
        // source preposition left out) leaves "de el" to contract.
        int j = i + 1;
        while (j + 1 < words.WordCount() && words.GetWord(j).OutputText.empty() && !w.OutputText.empty()) ++j;
        const bool hasNext = j < words.WordCount();
        TCustomWypSlowo& next = words.GetWord(j);
        for (bool changed = true; changed;) {
            const std::string t = w.OutputText;
            if (t == "," && hasNext && PlLowerCase(next.OutputText) == "que") w.OutputText = " ";
            changed = ContractWithinOutput(w, t, pairs) || (hasNext && ContractAcrossWords(w, t, next, pairs));
        }
    }
}

void TCustomWypowiedzenie::SpanishEnclitics() {
    if (TargetLang != LangSpanish) return;
    static const std::string clitics = "<me><te><se><lo><le><la><nos><os><los><les><las>";
    TCustomWypSlowa& words = WordList();
    for (int i = 0; i + 1 < words.WordCount(); ++i) {
        TCustomWypSlowo& verb = words.GetWord(i);
        TCustomWypSlowo& pronoun = words.GetWord(i + 1);
        const std::string& p = pronoun.OutputText;
        if (!IsPolishCliticVerbCode(verb.PosCode) || pronoun.PronounRole != 4 || verb.OutputText.empty() ||
            !IsWordInList(p, clitics, TCase::Ignore, false))
            continue;
        // The preposition an infinitive of purpose is said with stays before
        // it: "ayúdame a encontrarlo", "vino para llevarlo".
        std::string lead;
        for (const char* before : {"a ", "para "})
            if (verb.OutputText.starts_with(before) && verb.OutputText.size() > std::string_view(before).size()) {
                lead = before;
                break;
            }
        const std::string v = verb.OutputText.substr(lead.size());
        TCustomWypGrupa& g = verb.GetGroup();
        const int form = g.IsDefault() ? 0 : g.VerbForm;
        const int personNumber = g.IsDefault() ? 0 : g.PersonNumber;
        std::string joined;
        const std::size_t blank = v.find(' ');
        if (blank != std::string::npos) {
            // A verb of several words: after its closing preposition the
            // pronoun takes its stressed form ("haz clic en él"); otherwise
            // it joins the verb's first word ("ponlo en marcha").
            static const std::vector<std::pair<std::string, std::string>> stressed = {
                {"me", "mí"}, {"te", "ti"},       {"lo", "él"},        {"le", "él"},
                {"la", "ella"}, {"nos", "nosotros"}, {"os", "vosotros"}, {"los", "ellos"},
                {"les", "ellos"}, {"las", "ellas"}};
            const std::size_t lastBlank = v.rfind(' ');
            const std::string lastWord = PlLowerCase(v.substr(lastBlank + 1));
            if (IsWordInList(lastWord, "<en><a><de><con><sobre><por><para>", TCase::Exact, false)) {
                const std::string lower = PlLowerCase(p);
                const auto row = std::find_if(stressed.begin(), stressed.end(),
                                              [&](const auto& r) { return r.first == lower; });
                if (row == stressed.end()) continue;
                pronoun.OutputText = Lit(row->second, LangSpanish);
                continue;
            }
            const std::string first = v.substr(0, blank);
            verb.OutputText = lead + SpanishWithCliticAccent(first, first + p) + v.substr(blank);
            pronoun.OutputText.clear();
            continue;
        }
        if ((form == 55 || (form == 5 && personNumber == 5)) && p == "os" && v.size() >= 2 &&
            (v.ends_with("ad") || v.ends_with("id") || v.ends_with("ed"))) {
            // The plural imperative drops its "d" before "os".
            joined = v;
            ReplaceEndingFromList(v, Lit("ad=aos,id=íos,ed=eos", LangSpanish), joined, TCase::Exact);
        } else if ((form == 54 || (form == 5 && personNumber == 4)) && p == "nos" &&
                   PlLowerCase(v).ends_with("mos")) {
            joined = SpanishWithCliticAccent(v, v.substr(0, v.size() - 1) + p);
        } else {
            joined = SpanishWithCliticAccent(v, v + p);
        }
        verb.OutputText = lead + joined;
        pronoun.OutputText.clear();
    }
}

void TCustomWypowiedzenie::CommonTargetRules() {
    TCustomWypSlowa& words = WordList();
    // The Spanish opening marks: added for a Spanish target, taken out of
    // every other target's text.
    if (TargetLang == LangSpanish) {
        const std::string_view trailing = words.TrailingText;
        if (trailing.find('!') != std::string_view::npos)
            words.LeadingText = AddSpanishOpeningMark(words.LeadingText, "!", LangSpanish);
        else if (trailing.find('?') != std::string_view::npos && !EndsWithStandaloneQuestionMark(SourceText)) {
            const int start = SourceLang == LangPolish ? SpanishQuestionStartAfterOpeningWords(words) : -1;
            std::string& before = start >= 0 ? words.GetPrzedPo(start).Before : words.LeadingText;
            before = AddSpanishOpeningMark(before, "?", LangSpanish);
        }
    } else if (SourceLang == LangSpanish) {
        const auto drop = [](std::string& s) { std::erase_if(s, [](char c) { return c == '\xA1' || c == '\xBF'; }); };
        drop(words.LeadingText);
        for (int i = 0; i < words.WordCount(); ++i) {
            drop(words.GetPrzedPo(i).Before);
            drop(words.GetPrzedPo(i).After);
        }
    }

    // Commas before subordinate clauses.
    static const std::string introducers = Lit("<który><że><gdzie><aby><czy><jeśli><jeżeli><ponieważ><żeby><żebym><żebyś><żebyśmy><żebyście>"
                                                   "<abym><abyś><abyśmy><abyście><kiedy><gdy><zanim><czy chcesz><jeśli chcesz>",
                                                   LangPolish);
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        const bool qualifies =
            w.HasFeature(182) ||
            (TargetLang == LangPolish && IsWordInList(w.BaseTranslation(), introducers, TCase::Exact, false));
        if (!qualifies || w.HasFeature(180) || !w.OutputOn) continue;
        TCustomWypSlowo& previous = words.GetWord(i - 1);
        if (previous.Text == "," || previous.WordClass == PosConjunction) continue;
        int a = InPrepositionalGroup(i) ? GroupStart(i, false) : i;
        if (words.GetWord(a - 1).WordClass == PosPreposition) --a;
        int k = a - 1;
        while (k >= 0 && !words.GetWord(k).OutputOn) --k;
        if (k < 0 || a < 1 || words.GetWord(k).Text == ",") continue;
        words.GetWord(a).AddBeforeText(",");
        // Spacing was fixed before these rules ran: the comma joins the
        // word before it here.
        words.AttachCommaToPrevious(a);
    }
}

