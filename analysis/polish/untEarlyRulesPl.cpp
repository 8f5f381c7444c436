// Early word rules of the Polish-source analysis: unknown capitalised
// words, "należy" and "je", multi-word entries that begin with an inflected
// word, pronoun-class nouns and number hints, "drogi" and "droga" as a form
// of address, adjective or noun, and the readings of the other class inside
// adjective-noun pairs.
#include <algorithm>
#include <string>
#include <vector>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untMultiWordStartsPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untTransSlownikOdwolan.h"
#include "dictionaries/untZestawSlownikow.h"
#include "engine/untTransWypLookUp.h"
#include "engine/untTransWypSets.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untQXRLangConsts.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "morphology/untFormyPolskie.h"
#include "settings/untFindOptions.h"
#include "settings/untTransUstawienia.h"

namespace {

bool IsNominalCode(int code) { return code == 160 || pl::CodeIn(code, 91, 99) || pl::CodeIn(code, 181, 250); }

bool LettersMeet(std::string_view a, std::string_view b) { return a.find_first_of(b) != std::string_view::npos; }

} // namespace

void TWypowiedzeniePl::RetryCapitalisedUnknowns() {
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (!w.Translatable || w.Readings.Count() > 0 || w.Text.empty()) continue;
        const auto first = static_cast<std::uint8_t>(w.Text[0]);
        if (!IsLangLetter(first, SourceLang) || !IsLangUpper(first, SourceLang)) continue;
        const std::string kept = w.Text;
        w.SetText(PlLowerCase(kept));
        for (int r = 0; r < w.Readings.Count(); ++r)
            if (pl::CodeIn(w.Readings.Get(r).PosCode, 1, 99)) {
                w.Readings.Clear();
                break;
            }
        if (w.Readings.Count() == 0) {
            w.SetText(kept);
            continue;
        }
        for (int f : {pl::FUnknownWord, pl::FKeptUntranslated, pl::FNoReadings}) w.SetFeature(f);
        w.SetRawText(kept);
    }
    KeepCapitalAbbreviations();
    KeepFolderLabels();
    KeepForeignQuotes();
}

// Quoted words of another language ("komunikat „file not found”") are kept
// as written: read word by word as Polish they would come out as nonsense.
// A quote is taken for foreign when its words are plain Latin letters, one
// at least is in no dictionary and each of the others is in no dictionary
// or a common English word; a quote with a Polish letter is never foreign.
void TWypowiedzeniePl::KeepForeignQuotes() {
    static const std::string opening = "\x84\xAB\"";
    static const std::string closing = "\x94\xBB\"";
    static const std::string english = "<the><a><an><of><to><in><on><at><for><with><by><from><and><or>"
                                       "<not><no><is><are><was><were><be><been><can><cannot><will><has>"
                                       "<have><do><does><you><your><it><its><this><that><as><all><file>"
                                       "<found><error>";
    const auto plain = [](const std::string& text) {
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '\'' || c == '-';
        });
    };
    const int n = words_.WordCount();
    for (int first = 0; first < n; ++first) {
        const std::string before = (first > 0 ? words_.GetPrzedPo(first - 1).After : std::string()) +
                                   words_.GetPrzedPo(first).Before;
        if (before.find_first_of(opening) == std::string::npos) continue;
        int last = first;
        bool closed = false, unknown = false, foreign = true;
        for (; last < n && foreign; ++last) {
            TWypSlowoPl& w = WordPl(last);
            const bool known = w.Readings.Count() > 0 && !w.Unknown && !w.HasFeature(pl::FUnknownWord);
            unknown = unknown || !known;
            foreign = plain(w.Text) && (!known || IsWordInList(w.Text, english, TCase::Ignore, false));
            const std::string after = words_.GetPrzedPo(last).After +
                                      (last + 1 < n ? words_.GetPrzedPo(last + 1).Before : std::string());
            if (after.find_first_of(closing) != std::string::npos) {
                closed = true;
                break;
            }
        }
        if (!closed || !foreign || !unknown || last == first) {
            first = std::max(first, last);
            continue;
        }
        for (int k = first; k <= last; ++k) {
            TWypSlowoPl& w = WordPl(k);
            // A word the rules know by its text ("to") keeps it fixed.
            if (w.Readings.Count() > 0) w.FixedText = w.Text;
            w.Readings.Clear();
            for (int f : {pl::FUnknownWord, pl::FKeptUntranslated, pl::FNoReadings}) w.SetFeature(f);
        }
        first = last;
    }
}

// A folder of the desktop named by its label, capitalised, after "folder" or
// "katalog", in quotes or on its own ("Otwórz folder Pobrane"), is that
// folder of the Spanish desktop, named by its label as written there.
void TWypowiedzeniePl::KeepFolderLabels() {
    if (TargetLang != LangSpanish) return;
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (!w.Translatable || w.Text.empty() ||
            !(w.CapitalInitial || w.SentenceStart || IsLangUpper(static_cast<std::uint8_t>(w.Text[0]), SourceLang)))
            continue;
        const char* spanish = OtherDesktopFolderLabel(w.Text, LangPolish);
        if (spanish == nullptr ||
            !StandsAsName(i, Lit("<folder><folderu><folderze><folderem><katalog><katalogu><katalogiem>", LangPolish)))
            continue;
        w.Readings.Clear();
        for (int f : {pl::FUnknownWord, pl::FKeptUntranslated, pl::FNoReadings}) w.SetFeature(f);
        w.FixedText = Lit(spanish, LangSpanish);
    }
}

bool TWypowiedzeniePl::CapitalsInsideText(int i) {
    if (!IsWordIndex(i) || !WordPl(i).AllUpper) return false;
    const int n = words_.WordCount();
    for (int k = 0; k < n; ++k) {
        const std::string& text = WordPl(k).WrittenText.empty() ? WordPl(k).Text : WordPl(k).WrittenText;
        if (k != i && !WordPl(k).AllUpper && PlLowerCase(text) == text && !IsAllUpper(text) &&
            IsLangLetter(static_cast<std::uint8_t>(text.empty() ? ' ' : text[0]), SourceLang))
            return true;
    }
    return false;
}

// A short word written in capitals that the dictionaries know only in small
// letters ("ELF", "PO", "GNU") is an abbreviation or a placeholder when the
// text around it is in small letters: it stays as written.
void TWypowiedzeniePl::KeepCapitalAbbreviations() {
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (!w.Translatable || w.Readings.Count() == 0 || w.WrittenText.size() > 3 || !CapitalsInsideText(i))
            continue;
        const std::string written = w.WrittenText;
        w.Readings.Clear();
        w.AllUpper = 0;
        for (int f : {pl::FUnknownWord, pl::FKeptUntranslated, pl::FNoReadings}) w.SetFeature(f);
        w.SetRawText(written);
    }
}

void TWypowiedzeniePl::PreselectNalezyJe() {
    static const std::string nalezy = Lit("należy", LangPolish);
    static const std::string nalezec = Lit("należeć", LangPolish);
    static const std::string potrzeba = Lit("potrzeba", LangPolish);
    static const std::string conditions = Lit("<jeśli><jeżeli><gdy><kiedy>", LangPolish);
    static const TCodeSet predicative = pl::Codes({163});
    static const TCodeSet infinitives = pl::Codes({1});
    const auto onlyAdverb = [&](int k) {
        const TZnaczenia& readings = WordPl(k).Readings;
        if (readings.Count() == 0) return false;
        for (int r = 0; r < readings.Count(); ++r)
            if (readings.Get(r).WordClass != PosAdverb) return false;
        return true;
    };
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        if (WordIs(i, nalezy)) {
            WordPl(i).SelectReadingByLemma(nalezec, false);
        } else if (WordIs(i, "je")) {
            WordPl(i).SelectReadingByLemma("je", false);
        } else if (WordIs(i, potrzeba, true)) {
            // "Jeśli potrzeba zmienić hasło": before an infinitive (a verbal
            // noun's genitive plural that is also one, "użyć", is the
            // infinitive there), or alone after a condition ("jeśli
            // potrzeba,"), it is the impersonal "trzeba", not a need.
            const int next = IsWordIndex(i + 1) && onlyAdverb(i + 1) ? i + 2 : i + 1;
            const bool infinitive = IsWordIndex(next) && WordPl(next).Readings.HasPosCodeIn(infinitives);
            const bool alone = WordInList(i - 1, conditions, true) && (!IsWordIndex(i + 1) || WordIs(i + 1, ","));
            if (infinitive || alone) WordPl(i).SelectReadingByPosSet(predicative, false);
        }
    }
}

void TWypowiedzeniePl::SetPronounCodesAndNumbers() {
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        TWypSlowoPl& w = WordPl(i);
        w.TakeReadingAgreement();
        if (SourceLang == LangPolish && w.WordClass == PosNoun && w.Readings.SubRecordCodeForClass(PosNoun).empty() &&
            !w.Readings.SubRecordCodeForClass(PosPronoun).empty()) {
            for (int r = 0; r < w.Readings.Count(); ++r) {
                w.Readings.Get(r).PosCode = 160;
                w.Readings.Get(r).WordClass = PosPronoun;
            }
            w.SetPosCode(160);
        }
        if (w.Readings.Count() > 0 && w.Readings.Get(0).AgreementFeatures.Has(pl::FPluralOnly)) {
            w.SetFeature(pl::FPluralOnly);
            w.SourceNumber = 2;
        }
        if (!w.Cases.empty()) {
            const bool singular = LettersMeet(w.Cases, "1234567");
            const bool plural = LettersMeet(w.Cases, "ABCDEF");
            w.SourceNumber = singular && plural ? 0 : singular ? 1 : 2;
        }
    }
}

void TWypowiedzeniePl::ResolveDearAddress() {
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        const bool drogi = WordIs(i, "drogi");
        if (!drogi && !WordIs(i, "droga")) continue;
        TWypSlowoPl& w = WordPl(i);
        const std::string& nextCases = WordPl(i + 1).Cases;
        const bool vocativeNext = IsWordIndex(i + 1) && (nextCases == "7" || nextCases == "57");
        bool address = w.SentenceStart && IsWordIndex(i + 1) && !WordPl(i + 1).Text.empty() &&
                       IsFirstLangUpper(WordPl(i + 1).Text, SourceLang);
        if (drogi)
            address = address || WordInList(i - 1, Lit("<mój><nasz>", LangPolish)) ||
                      WordInList(i + 1, Lit("<mój><nasz><Panie><panie>", LangPolish)) || vocativeNext;
        else
            address = address || WordInList(i - 1, "<moja><nasza>") ||
                      WordInList(i + 1, "<moja><nasza><Pani><pani>") || vocativeNext;
        if (address) {
            w.SelectReadingByClass(PosAdjective);
            for (int r = 1; r < w.Readings.Count(); ++r)
                if (w.Readings.Get(r).Priority > '2') w.Readings.Get(r).Priority = '2';
            if (w.Readings.Count() > 0) {
                TTransSlownikPodrekordy& subs = w.Readings.Get(0).Entry.SubRecords;
                for (int s = 0; s < subs.Count(); ++s)
                    for (int m = 0; m < subs.Get(s)->Meanings.Count(); ++m) {
                        TTransSlownikZnaczenie& meaning = *subs.Get(s)->Meanings.Get(m);
                        if (meaning.Text() != "dear") meaning.Preferred = false;
                    }
            }
            // Spanish opens a letter with "Querido Juan", "Querida Ana":
            // the adjective of affection, before the name.
            if (TargetLang == LangSpanish && !WordInList(i + 1, Lit("<Panie><panie><Pani><pani>", LangPolish))) {
                const bool capital = w.SentenceStart || w.CapitalInitial;
                w.FixedText = drogi ? (capital ? "Querido" : "querido") : (capital ? "Querida" : "querida");
            }
        } else {
            w.SelectReadingByClass(PosNoun);
        }
        w.TakeReadingAgreement();
    }
}

std::string TWypowiedzeniePl::CasesForGender(int i, int gender) {
    if (!IsWordIndex(i)) return {};
    const TZnaczenia& readings = WordPl(i).Readings;
    const TCodeSet codes = NumeralCodes | AdjectiveCodes | ParticipleCodes;
    for (int r = 0; r < readings.Count(); ++r)
        if (CodeInSet(codes, readings.Get(r).PosCode))
            return readings.Get(r).GenderCase.GetCases(static_cast<std::uint8_t>(gender < 0 ? 255 : gender));
    return {};
}

void TWypowiedzeniePl::ChooseAdjectiveOrNoun() {
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        TWypSlowoPl& w = WordPl(i);
        TZnaczenia& readings = w.Readings;
        // The first reading of each kind, or a later preferred one of it.
        const auto firstOf = [&](auto kind) {
            int found = -1;
            for (int r = 0; r < readings.Count(); ++r) {
                if (!kind(readings.Get(r).PosCode)) continue;
                if (found < 0) found = r;
                if (!readings.Get(found).IsPreferred() && readings.Get(r).IsPreferred()) return r;
            }
            return found;
        };
        const int noun = firstOf([](int c) { return pl::CodeIn(c, 181, 250); });
        const int adjective = firstOf([&](int c) { return CodeInSet(AdjectiveCodes, c) && !pl::CodeIn(c, 181, 250); });
        if (noun < 0 || adjective < 0 || (noun != 0 && adjective != 0)) continue;
        const TZnaczenie& nr = readings.Get(noun);
        const TZnaczenie& ar = readings.Get(adjective);
        if (nr.IsPreferred() != ar.IsPreferred() && (nr.IsDisfavoured() || ar.IsDisfavoured())) continue;
        const TWypSlowoPl& next = WordPl(i + 1);
        if (IsWordIndex(i + 1) && IsNominalCode(next.PosCode) &&
            LettersMeet(CasesForGender(i, next.SourceGender), next.Cases)) {
            w.SelectReading(adjective, false);
            w.TakeReadingAgreement();
            continue;
        }
        // "Ludzie są mili": after "być" a form that is a nominative only as
        // an adjective says what the subject is (amables), not a noun in
        // another case (the genitive of "mila").
        static const std::string beForms = Lit("<jest><są><był><była><było><byli><były><będzie><będą><będę><"
                                               "będziemy><jesteś><jesteście><jesteśmy>"
                                               "<jestem>",
                                               LangPolish);
        const int be = SkipClassMask(i - 1, 1u << PosAdverb, TSearchDirection::Backward);
        if (IsWordIndex(be) && WordInList(be, beForms, true) && !LettersMeet(nr.CaseLetters, "1A") &&
            LettersMeet(ar.CaseLetters, "1A") && !(IsWordIndex(i + 1) && IsNominalCode(next.PosCode))) {
            w.SelectReading(adjective, false);
            w.TakeReadingAgreement();
            continue;
        }
        if (!ClassIs(i - 1, PosPreposition)) continue;
        // "Herbata jest za gorąca": "za" after "być" is no preposition but
        // too much of the quality the adjective says, "demasiado caliente".
        if (WordIs(i - 1, "za", true) && LemmaMatches(i - 2, Lit("być", LangPolish)) && ClassIs(i - 2, PosVerb) &&
            !(IsWordIndex(i + 1) && IsNominalCode(next.PosCode))) {
            w.SelectReading(adjective, false);
            w.TakeReadingAgreement();
            continue;
        }
        const std::string governed = WordPl(i - 1).FirstMarkedWord();
        const bool nounFits = LettersMeet(nr.CaseLetters, governed);
        const bool adjectiveFits = LettersMeet(ar.CaseLetters, governed);
        if (nounFits == adjectiveFits) continue;
        const int chosen = nounFits ? noun : adjective;
        const int other = nounFits ? adjective : noun;
        TZnaczenie& c = readings.Get(chosen);
        TZnaczenie& d = readings.Get(other);
        if (d.Priority > '2') {
            if (c.Priority < d.Priority)
                c.Priority = 'd';
            else
                d.Priority = '2';
        }
        w.SelectReading(chosen, false);
        w.TakeReadingAgreement();
    }
    ChooseSpanishVerbalNouns();
}

namespace {

// The first four letters of a Spanish word without its accents.
std::string SpanishStem(std::string_view word) {
    std::string folded = PlLowerCase(FoldDiacritics(word, LangSpanish, false, false, false));
    return folded.size() < 4 ? std::string() : folded.substr(0, 4);
}

// Whether a noun entry names the action of the verb entry: some meaning of
// each begins alike ("visualización", "visualizar"), unlike a noun of its
// own sense ("położenie": "posición", not "poner").
bool NamesActionOf(const TZnaczenie& noun, const TZnaczenie& verb) {
    const auto stems = [](const TZnaczenie& r) {
        std::vector<std::string> out;
        for (int s = 0; s < r.Entry.SubRecords.Count(); ++s) {
            const TTransSlownikPodrekord& sub = *r.Entry.SubRecords.Get(s);
            for (int k = 0; k < sub.Meanings.Count(); ++k) {
                const std::string stem = SpanishStem(sub.Meanings.Get(k)->Text());
                if (!stem.empty()) out.push_back(stem);
            }
        }
        return out;
    };
    const std::vector<std::string> verbStems = stems(verb);
    for (const std::string& stem : stems(noun))
        if (std::find(verbStems.begin(), verbStems.end(), stem) != verbStems.end()) return true;
    // A short verb stem that its noun of action keeps whole ("mover",
    // "movimiento"; "tener", "tenencia").
    const auto texts = [](const TZnaczenie& r) {
        std::vector<std::string> out;
        for (int s = 0; s < r.Entry.SubRecords.Count(); ++s) {
            const TTransSlownikPodrekord& sub = *r.Entry.SubRecords.Get(s);
            for (int k = 0; k < sub.Meanings.Count(); ++k)
                out.push_back(PlLowerCase(FoldDiacritics(sub.Meanings.Get(k)->Text(), LangSpanish, false, false, false)));
        }
        return out;
    };
    const std::vector<std::string> nouns = texts(noun);
    for (const std::string& infinitive : texts(verb)) {
        if (infinitive.size() < 5 || infinitive.find(' ') != std::string::npos || infinitive.back() != 'r') continue;
        const std::string root = infinitive.substr(0, infinitive.size() - 2);
        for (const std::string& n : nouns)
            if (n.size() > root.size() + 3 && n.starts_with(root)) return true;
    }
    return false;
}

bool EndsAtColon(const std::string& text) {
    const std::size_t end = text.find_last_not_of(" \t");
    return end != std::string::npos && text[end] == ':';
}

} // namespace

// "katalog do otwarcia", "gotowy do użycia": "do" after a thing or an
// adjective of fitness gives the purpose ("la carpeta para abrir", "listo
// para usar"); after a verb it is where to ("przejdź do ustawienia").
bool TWypowiedzeniePl::PurposeOfAThing(int k) {
    static const std::string fit =
        Lit("<przydatny><użyteczny><potrzebny><niezbędny><gotowy><konieczny><przeznaczony><służący><dostępny>",
            LangPolish);
    if (!IsWordIndex(k) || WordPl(k).Readings.Count() == 0) return false;
    const TZnaczenie& reading = WordPl(k).Readings.Get(0);
    if (pl::IsNounCode(reading.PosCode)) return !pl::CodeIn(reading.PosCode, 91, 99);
    return IsWordInList(reading.Lemma, fit, TCase::Exact, false);
}

// Nouns in "-nie"/"-cie" that after "do" are mostly a thing or a place
// ("dostęp do położenia", "el acceso a la ubicación").
bool TWypowiedzeniePl::ThingAfterDo(TWypSlowoPl& w) {
    static const std::string things =
        Lit("<położenie><ustawienie><urządzenie><rozszerzenie><zdjęcie><nagranie><uprawnienie><połączenie><wyjście>"
            "<wejście><rozwiązanie><powiadomienie><zastosowanie><zadanie><pomieszczenie><mieszkanie><zakończenie>",
            LangPolish);
    for (int r = 0; r < w.Readings.Count(); ++r)
        if (IsWordInList(w.Readings.Get(r).Lemma, things, TCase::Exact, false)) return true;
    return false;
}

void TWypowiedzeniePl::ChooseSpanishVerbalNouns() {
    if (SourceLang != LangPolish || TargetLang != LangSpanish) return;
    // "przy wypisywaniu" is "al listar", "przed wyjściem" "antes de salir",
    // "bez otwierania pliku" "sin abrir el archivo", and the purpose "do
    // szyfrowania" "para cifrar".
    static const std::vector<std::pair<std::string, std::string>> timePrepositions = {
        {"przy", "al"},
        {"do", "para"},
        {"podczas", "al"},
        {"przed", "antes de"},
        {"po", Lit("después de", LangSpanish)},
        {"bez", "sin"},
    };
    const int n = words_.WordCount();
    bool finiteVerb = false;
    // A phrase of the dictionary such as "nie powiodło się" is a predicate too.
    for (int i = 0; i < n && !finiteVerb; ++i)
        finiteVerb = PosCodeIn(i, FiniteVerbCodes()) || (i > 0 && WordPl(i).Text.find(' ') != std::string::npos);
    // "Zapisanie pliku nie powiodło się": an action named by its noun failed,
    // the only predicate a phrase of failing at the end. Spanish says what
    // could not be done: "No se pudo guardar el archivo".
    int failed = -1;
    {
        static const std::string failing = Lit("<nie powiodło się><się nie powiodło><nie powiódł się><się nie powiódł>"
                                               "<nie powiodła się><się nie powiodła><nie powiodły się><się nie powiodły>",
                                               LangPolish);
        bool otherVerb = false;
        for (int k = 0; k < n; ++k) {
            if (k > 0 && failed < 0 && IsWordInList(WordPl(k).Text, failing, TCase::Ignore, false))
                failed = k;
            else if (PosCodeIn(k, FiniteVerbCodes()))
                otherVerb = true;
        }
        int end = failed + 1;
        while (IsWordIndex(end) && WordInList(end, "<.><!>")) ++end;
        if (otherVerb || end < n) failed = -1;
    }
    static const std::string prosze = Lit("<proszę><Proszę>", LangPolish);
    static const std::string againWords =
        Lit("<ponowne><Ponowne><ponownego><Ponownego><ponownym><Ponownym><ponownemu><Ponownemu><PONOWNE>", LangPolish);
    for (int i = 0; i < n; ++i) {
        // "Proszę użyć innej nazwy": after "proszę" the infinitive, not a
        // genitive plural of the verbal noun that shares its spelling.
        if (WordInList(i - 1, prosze) && !PosCodeIs(i, 1)) {
            TWypSlowoPl& w = WordPl(i);
            for (int r = 0; r < w.Readings.Count(); ++r)
                if (w.Readings.Get(r).PosCode == 1) {
                    w.SelectReading(r, false);
                    for (int k = w.Readings.Count() - 1; k > 0; --k)
                        if (w.Readings.Get(k).PosCode != 1) w.Readings.Delete(k);
                    w.TakeReadingAgreement();
                    break;
                }
        }
        // "ponowne wczytanie" is doing it again: "volver a cargar".
        const bool again = WordInList(i - 1, againWords);
        // "po jego zapisaniu": the possessive before the action names what
        // it is done to, the infinitive's clitic ("después de guardarlo").
        // A coming or going has no object ("po jego wyjściu": after he
        // left), nor has a reflexive action ("po jej zalogowaniu się").
        static const std::string possessives = Lit("<jego><jej><ich>", LangPolish);
        static const std::string goings =
            Lit("<wyjść><wychodzić><wejść><wchodzić><przyjść><przychodzić><odejść><odchodzić><zejść><przejść>"
                "<zniknąć><pojawić><przybyć><zasnąć><obudzić><urodzić><wyjechać><przyjechać><zalogować>"
                "<wylogować><wyjście><wejście><przyjście><odejście><zniknięcie><pojawienie><przybycie>",
                LangPolish);
        bool possessive = !again && WordInList(i - 1, possessives) && IsWordIndex(i - 2) &&
                          ClassIs(i - 2, PosPreposition) && !WordIs(i + 1, Lit("się", LangPolish));
        for (int r = 0; possessive && r < WordPl(i).Readings.Count(); ++r)
            possessive = !IsWordInList(WordPl(i).Readings.Get(r).Lemma, goings, TCase::Exact, false);
        const int first = again || possessive ? i - 1 : i;
        const auto preposition = std::find_if(timePrepositions.begin(), timePrepositions.end(),
                                              [&](const auto& row) { return WordIs(first - 1, row.first); });
        // A heading before a colon ("Ostrzeżenie: ...") names a thing, not
        // an action.
        const bool failedAction = i == 0 && failed > 1;
        const bool label = (first == 0 && !finiteVerb && !WordInList(i + 1, "<:>") && !(n == 1 && EndsAtColon(SourceText))) ||
                           failedAction;
        // "czas na czytanie", "bilety na oglądanie meczu": what a thing is
        // meant for, named by a noun of action in the accusative, is "para
        // leer", "para ver el partido"; "ochota na pływanie" is "ganas de
        // nadar".
        std::string forWhat;
        if (!again && WordInList(first - 1, "<na><na2>") && IsWordIndex(first - 2) && !ClassIs(first - 3, PosNoun) &&
            EndsWithAnyOf(WordPl(i).Text, "nie,cie", TCase::Exact) && !ThingAfterDo(WordPl(i))) {
            // A verb joined with its noun ("mieć czas") ends in that noun.
            const TZnaczenia& owner = WordPl(first - 2).Readings;
            for (int r = 0; r < owner.Count() && forWhat.empty(); ++r) {
                const std::string& lemma = owner.Get(r).Lemma;
                const std::size_t blank = lemma.rfind(' ');
                if (ClassIs(first - 2, PosNoun))
                    forWhat = pl::SpanishNaAfterNoun(lemma);
                else if (ClassIs(first - 2, PosVerb) && blank != std::string::npos)
                    forWhat = pl::SpanishNaAfterNoun(lemma.substr(blank + 1));
            }
        }
        if (!label && preposition == timePrepositions.end() && forWhat.empty()) continue;
        TWypSlowoPl& w = WordPl(i);
        if (w.Readings.Count() == 0 || w.Readings.Get(0).IsFromUserDictionary()) continue;
        // After "po", "przed" or "bez" a noun of action tells when or
        // without what, and is the action even where its Spanish noun grows
        // from another stem ("po otwarciu pliku", "después de abrir el
        // archivo", not "de la apertura"; "bez otwierania", "sin abrir"). Nouns of a sense of their own stay nouns after any
        // preposition ("po spotkaniu", "después de la reunión"; "po
        // poleceniu", "después del comando").
        static const std::string ownSense =
            Lit("<polecenie><zdanie><pytanie><zadanie><wydanie><znaczenie><mieszkanie><życie>"
                "<zebranie><spotkanie><przyjęcie><zajęcie><urodzenie><przedstawienie>",
                LangPolish);
        bool ownNoun = false;
        for (int r = 0; r < w.Readings.Count() && !ownNoun; ++r)
            ownNoun = IsWordInList(w.Readings.Get(r).Lemma, ownSense, TCase::Exact, false);
        // By an entrance or an exit one stands, not enters: "przy wejściu",
        // "junto a la entrada".
        static const std::string places = Lit("<wejście><wyjście><skrzyżowanie><pomieszczenie><mieszkanie>", LangPolish);
        if (preposition != timePrepositions.end() && preposition->first == "przy")
            for (int r = 0; r < w.Readings.Count() && !ownNoun; ++r)
                ownNoun = IsWordInList(w.Readings.Get(r).Lemma, places, TCase::Exact, false);
        if (ownNoun && (!label || failedAction)) continue;
        const std::string by = preposition != timePrepositions.end() ? preposition->first : std::string();
        const bool afterAction = !forWhat.empty() || (!again && ((by == "po" && EndsWithAnyOf(w.Text, "niu,ciu", TCase::Exact)) ||
                                            (by == "przed" && EndsWithAnyOf(w.Text, "niem,ciem", TCase::Exact)) ||
                                            (by == "bez" && EndsWithAnyOf(w.Text, "nia,cia", TCase::Exact)) ||
                                            (by == "do" && EndsWithAnyOf(w.Text, "nia,cia", TCase::Exact) &&
                                             PurposeOfAThing(first - 2) && !ThingAfterDo(w))));
        for (int r = 0; r < w.Readings.Count() && !pl::CodeIn(w.PosCode, 91, 99); ++r) {
            const TZnaczenie& reading = w.Readings.Get(r);
            // A label names its action in the nominative singular; "Ustawienia"
            // of a label are settings, not a genitive of the action.
            const bool fits = label ? reading.PosCode == 91 : pl::CodeIn(reading.PosCode, 91, 99);
            // An action that failed is the action even where its Spanish
            // noun grows from another stem ("Otwieranie pliku nie powiodło
            // się": no se pudo abrir, not "la apertura").
            if (!fits || reading.IsFromUserDictionary() ||
                (!afterAction && !failedAction && !NamesActionOf(w.Readings.Get(0), reading)))
                continue;
            w.SelectReading(r, false);
            // The noun entry would otherwise stand beside it as a second
            // translation.
            for (int k = w.Readings.Count() - 1; k > 0; --k)
                if (!w.Readings.Get(k).IsFromUserDictionary() && !pl::CodeIn(w.Readings.Get(k).PosCode, 91, 99))
                    w.Readings.Delete(k);
            w.TakeReadingAgreement();
        }
        if (!pl::CodeIn(w.PosCode, 91, 99)) {
            // An action kept as a noun still comes before in time: "przed
            // zgłoszeniem błędu" is "antes del informe de error", not in
            // front of it.
            if (preposition != timePrepositions.end() && preposition->first == "przed" &&
                ClassIs(i, PosNoun) && EndsWithAnyOf(w.Lemma.substr(0, w.Lemma.find(' ')), "nie,cie", TCase::Exact))
                WordPl(first - 1).FixedText = preposition->second;
            continue;
        }
        if (preposition != timePrepositions.end()) WordPl(first - 1).FixedText = preposition->second;
        if (!forWhat.empty()) WordPl(first - 1).FixedText = forWhat;
        if (possessive && preposition != timePrepositions.end()) {
            TWypSlowoPl& owner = WordPl(i - 1);
            // The clitic takes the Spanish gender of the thing the
            // possessive stands for: the nearest noun before it in the
            // sentence ("klucz … przed jego usunięciem", "antes de eliminarla").
            const bool plural = WordIs(i - 1, "ich");
            bool feminine = WordIs(i - 1, "jej");
            // That noun agrees with the possessive: "jej" stands for a
            // feminine one, "jego" for another, "ich" for a plural.
            for (int k = i - 3; k >= 0; --k) {
                TWypSlowoPl& noun = WordPl(k);
                if (!ClassIs(k, PosNoun) || pl::CodeIn(noun.PosCode, 91, 99) ||
                    EndsWithAnyOf(noun.Text, "nie,cie,niu,ciu,nia,cia", TCase::Exact))
                    continue;
                if (plural ? noun.SourceNumber == 1
                           : noun.SourceNumber == 2 || noun.SourceGender < 0 ||
                                 (noun.SourceGender == 3) != WordIs(i - 1, "jej"))
                    continue;
                feminine = noun.TargetGenderOfSenses() == 2;
                break;
            }
            const std::string clitic = std::string(feminine ? "la" : "lo") + (plural ? "s" : "");
            owner.OutputOn = 0;
            w.FormSuffix = clitic + w.FormSuffix;
        }
        if (again) WordPl(first).FixedText = "volver a";
        if (failedAction) {
            // The failing goes in front and opens the sentence.
            TWypSlowoPl& fail = WordPl(failed);
            fail.FixedText = w.CapitalInitial || w.SentenceStart ? "No se pudo" : "no se pudo";
            fail.CapitalInitial = w.CapitalInitial;
            fail.SentenceStart = w.SentenceStart;
            w.CapitalInitial = false;
            w.SentenceStart = false;
            words_.MoveWord(failed, 0);
            break;
        }
    }
}

void TWypowiedzeniePl::DemoteOtherClassReadings() {
    const TCodeSet adjectival = AdjectiveCodes | ParticipleCodes;
    const int n = words_.WordCount();
    for (int i = 0; i < n; ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (w.Readings.Count() == 0 || !w.Readings.Get(0).IsPreferred()) continue;
        const auto neighbourIn = [&](auto fits) {
            for (int j : {i + 1, i - 1})
                if (IsWordIndex(j) && SameGroup(i, j) && fits(WordPl(j).PosCode)) return true;
            return false;
        };
        const auto demote = [&](auto kind) {
            for (int r = 0; r < w.Readings.Count(); ++r)
                if (w.Readings.Get(r).IsPreferred() && kind(w.Readings.Get(r).PosCode)) w.Readings.Get(r).Priority = '2';
        };
        if (CodeInSet(AdjectiveCodes, w.PosCode) && neighbourIn(IsNominalCode))
            demote([](int c) { return pl::CodeIn(c, 91, 99) || pl::CodeIn(c, 181, 250); });
        else if (pl::CodeIn(w.PosCode, 181, 250) && neighbourIn([&](int c) { return CodeInSet(adjectival, c); }))
            demote([&](int c) { return CodeInSet(adjectival, c); });
    }
}

// ---------------------------------------------------------------------------
// Multi-word entries that begin with an inflected word

namespace {

// The phrases that the analysis rules read word by word and that are never
// joined into one entry.
bool IsExcludedPhrase(std::string_view phrase) {
    return IsWordInList(phrase, QXRLangConsts(LangPolish).Lists[LangListAnalysis], TCase::Exact, false);
}

// The short pronouns a verb may have between it and the rest of its entry.
const std::string& SkippedPronouns(TLanguageId source) {
    static const std::string polish =
        Lit("<mi><ci><Ci><nam><wam><nas><was><Was><Wam><mnie><mię><cię><mu><go><jej><ich><im>", LangPolish);
    static const std::string russian =
        Lit("<mne><tebe><nam><vam><nas><vas><menâ><tebâ><emu><ego><ej><ee><eë><im><ih>", LangPolish);
    return source == LangRussian ? russian : polish;
}

} // namespace

void TWypowiedzeniePl::JoinMultiWordEntries() {
    constexpr std::uint32_t nounVerbAdjective = (1u << PosNoun) | (1u << PosVerb) | (1u << PosAdjective);
    for (int i = 0; i < words_.WordCount() - 1; ++i) {
        if (!ClassInMask(i, nounVerbAdjective)) continue;
        if (!JoinEntryAt(i, false, false) && i < words_.WordCount() - 2) JoinEntryAt(i, true, false);
    }
}

std::string TWypowiedzeniePl::BuildPhraseText(int first, int last, int skip, const std::string& firstText,
                                              bool lemmaFirst) {
    std::string text;
    for (int i = first; i <= last; ++i) {
        if (i == skip) continue;
        TWypSlowoPl& w = WordPl(i);
        const std::string& own = i != first ? w.Text : !firstText.empty() ? firstText : lemmaFirst ? w.Lemma : w.Text;
        const TPrzedPo& around = words_.GetPrzedPo(i);
        if (i != first) text += around.Before;
        text += ApplyCaseStyle(own, CaseStyleOf(w.CapitalInitial, w.AllUpper, w.EachWordCapital), false);
        if (i != last) text += around.After;
    }
    if (SourceLang != LangRussian) text = ReplaceAllText(text, "' ", "'");
    while (text.find("  ") != std::string::npos) text = ReplaceAllText(text, "  ", " ");
    return text;
}

bool TWypowiedzeniePl::JoinEntryAt(int a, bool skipPronoun, bool pluralFirst) {
    if (!IsWordIndex(a) || Dictionaries == nullptr) return false;
    TPodZestawSlownikow& dict = *Dictionaries;
    TWypSlowoPl& w = WordPl(a);
    int skip = -1;
    if (skipPronoun) {
        const bool anyWord = SourceLang != LangPolish && SourceLang != LangRussian;
        if (!ClassIs(a, PosVerb) || !(anyWord || WordInList(a + 1, SkippedPronouns(SourceLang)))) return false;
        skip = a + 1;
    }
    std::string first;
    if (pluralFirst) {
        if (!ClassIs(a, PosNoun) || w.Readings.Count() == 0 ||
            !LettersMeet(w.Readings.Get(0).CaseLetters, "ABCDEF"))
            return false;
        const TZnaczenie& r = w.Readings.Get(0);
        const TTransSlownikPodrekord* sub = r.Entry.SubRecords.Get(0);
        first = GeneratePolishFormSimple(r.Lemma + " *" + (sub ? sub->Code : std::string()), 1, 2, -1, 0, 0, 0, 0);
        if (first.empty() || first == r.Lemma) return false;
    }
    const int code = w.PosCode;
    const int shortest = skipPronoun ? a + 2 : a + 1;
    if (!IsWordIndex(shortest)) return false;
    const bool sentenceStart = w.SentenceStart != 0;

    // The longest run of words from a whose text (the first word as its
    // lemma) begins an entry of the view; the number of words, or 0.
    const std::string shortestKey = BuildPhraseText(a, shortest, skip, first, true);
    const auto growingMatch = [&](TTransSlownik& view) {
        TTransSlownik::TReadGuard guard(view);
        if (view.Count() == 0 || !MayBeginMultiWordHeadword(view, shortestKey)) return 0;
        int end = shortest;
        TZnajdzOpcje options;
        std::string key = shortestKey;
        FindOptionsFromSettings(Settings().FindOptionSettings(), SourceLang, key, sentenceStart, options);
        int position = -1;
        int n = view.FindOrNearest(options, position) ? (skipPronoun ? 3 : 2) : 0;
        for (; position >= 0 && IsWordIndex(end); ++end) {
            if (!IsWordIndex(end + 1)) continue;
            key = BuildPhraseText(a, end + 1, skip, first, true);
            FindOptionsFromSettings(Settings().FindOptionSettings(), SourceLang, key, sentenceStart, options);
            if (view.FindPrefixFrom(options, position)) n = end + 1 - a + 1;
        }
        return n;
    };
    const auto usableMainEntry = [&](const std::string& headword, int& index) {
        TTransSlownik::TReadGuard guard(dict.MainView);
        return dict.MainView.Count() > 0 && dict.MainView.FindWord(headword, index) &&
               !dict.MainView.EntryAt(index).NoPriority;
    };

    std::string key;
    int n = growingMatch(dict.FormsView);
    if (n > 0) {
        const std::string phrase = BuildPhraseText(a, a + n - 1, skip, first, true);
        bool found = false;
        if (!IsExcludedPhrase(phrase)) {
            std::vector<std::string> bases;
            {
                TTransSlownik::TReadGuard guard(dict.FormsView);
                TZnajdzOpcje options;
                FindOptionsFromSettings(Settings().FindOptionSettings(), SourceLang, phrase, sentenceStart, options);
                if (dict.FormsView.FindForms(options))
                    for (int r = 0; r < dict.FormsView.References.Count(); ++r)
                        bases.push_back(BaseFormHeadword(dict.FormsView.References.Get(r)->BaseForm));
            }
            for (const std::string& base : bases) {
                int index = -1;
                if (!usableMainEntry(base, index)) continue;
                key = base;
                found = true;
                break;
            }
        }
        if (!found) n = 0;
    }
    if (n == 0) n = growingMatch(dict.MainView);

    int h = 0;
    const int g = a + n - 1;
    if (n > 0) {
        if (key.empty()) key = BuildPhraseText(a, g, skip, first, true);
        const std::string own = BuildPhraseText(a, g, skip, first, false);
        bool accepted = false;
        {
            TTransSlownik::TReadGuard guard(dict.MainView);
            TZnajdzOpcje options;
            InitFindOptionsAt(key, false, options);
            if (dict.MainView.Count() > 0 && dict.MainView.Find(options)) {
                const TTransSlownikSlowo& entry = dict.MainView.EntryAt(options.Index);
                const TTransSlownikPodrekord* sub = entry.SubRecords.Get(0);
                accepted = !entry.NoPriority && sub != nullptr && sub->Meanings.Count() > 0 &&
                           (ClassIs(a, PosVerb) || sub->Code.starts_with("%"));
                key = options.Word;
            }
        }
        if (IsExcludedPhrase(key) || (skipPronoun && n == 3 && ClassIs(g, PosPreposition))) accepted = false;
        if (accepted) {
            h = n;
            if (skipPronoun) {
                for (int k = a + 2; k <= g; ++k) {
                    WordPl(a + 1).TakeSubUtterances(WordPl(a + 2));
                    words_.DeleteWord(a + 2);
                }
            } else {
                for (int k = a + 1; k <= g; ++k) {
                    w.TakeSubUtterances(WordPl(a + 1));
                    words_.DeleteWord(a + 1);
                }
            }
            w.SetRawText(own);
            ReLookUpWord(a, key, 0, own);
            w.SetPosCode(code);
            w.ReplacePosCode(pl::CodeRanges({{0, 255}}), code, false);
            w.ResolveAgreement();
            w.SetFeature(pl::FJoinedEntry);
            return true;
        }
    }
    if (h == 0 && ClassIs(a, PosNoun) && !pluralFirst) return JoinEntryAt(a, skipPronoun, true);
    return false;
}
