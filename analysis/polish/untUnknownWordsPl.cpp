// Words no dictionary lists, derived from words it does: adverbs from
// adjectives and participles, diminutives from their base nouns, noun
// plurals from their stems, and adjectives of a count and a measure
// ("dwudziestominutowy"). A derived word keeps its text as written.
#include <iterator>
#include <string>
#include <vector>

#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untRuleTablesPl.h"
#include "analysis/polish/untTransWypTypyPl.h"
#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untTransSlownikOdwolan.h"
#include "dictionaries/untZestawSlownikow.h"
#include "engine/untTransWypLookUp.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untWordLists.h"

namespace {

// Noun codes of the forms index a base noun may be found under.
const TCodeSet& C1() {
    // Built at the first call and shared afterwards, so callers may keep the reference. A pair
    // with equal ends, such as {91, 91}, adds a single code.
    static const TCodeSet codes = pl::CodeRanges({{91, 91}, {181, 185}, {187, 196}});
    return codes;
}
const TCodeSet& C2() {
    // Asked for genders 0, 1 and 2 when the ending of the diminutive has been replaced by "a",
    // "u", "ia" or "iu", so the text looked up is an inflected form and not the headword.
    static const TCodeSet codes = pl::CodeRanges(
        {{92, 92}, {182, 185}, {197, 199}, {201, 204}, {206, 209}, {211, 211}, {213, 214}, {239, 239}, {250, 250}});
    return codes;
}
const TCodeSet& C3() {
    // Asked only by TryEk, for genders 3 and 4, with the bare stem that is left once "ek" or "k"
    // is cut off.
    static const TCodeSet codes = pl::CodeRanges({{183, 183}, {191, 191}, {195, 196}, {203, 204}, {207, 208},
                                                  {227, 228}, {237, 238}, {241, 244}});
    return codes;
}

// A bit number: AddReadingsOfBaseNouns shifts 1 by it to build the derivation set. The two adverb
// numbers below go to AddDerivation as plain numbers.
constexpr int DiminutiveDerivation = 23;
constexpr int AdverbOfAdjective = 28;
constexpr int AdverbOfParticiple = 29;

// Pairs are written "old=new" and separated by commas. A text that no pair fits comes back
// unchanged, which FindDiminutiveBase relies on to see that a rewrite did nothing. The lists put
// longer endings before the shorter ones they contain ("śnie" before "nie" before "e"); keep that
// order when adding pairs.
std::string Rewritten(const std::string& text, const char* pairs) {
    std::string result = text;
    ReplaceEndingFromList(text, Lit(pairs, LangPolish), result, TCase::Exact);
    return result;
}

bool EndsWithIgnoringCase(const std::string& text, const char* endings) {
    return EndsWithAnyOf(text, Lit(endings, LangPolish), TCase::Ignore);
}

// An adjective of a count and a measure ("dwudziestominutowa przerwa",
// "trzydrzwiowy samochód", "12-stronicowy dokument"): the count's combining
// form, or digits and a hyphen, then the adjective of the measure's noun.
// Spanish says the count and the noun after "de" ("una pausa de veinte
// minutos").
struct TCountStem {
    // Must be in lower case, because ReadMeasureAdjective compares it with a word already put in
    // lower case.
    const char* Stem; // UTF-8
    int Value;        // -1 several
};
// The order of the rows is free, since the longest stem that fits wins: "dwudziesto" is taken over
// "dwu". The rows of value 1 to 9 serve twice, alone and as the unit after a ten.
constexpr TCountStem CountStems[] = {
    {"jedno", 1},           {"dwu", 2},              {"trzy", 3},
    {"cztero", 4},          {"pięcio", 5},           {"sześcio", 6},
    {"siedmio", 7},         {"ośmio", 8},            {"dziewięcio", 9},
    {"dziesięcio", 10},     {"jedenasto", 11},       {"dwunasto", 12},
    {"trzynasto", 13},      {"czternasto", 14},      {"piętnasto", 15},
    {"szesnasto", 16},      {"siedemnasto", 17},     {"osiemnasto", 18},
    {"dziewiętnasto", 19},  {"dwudziesto", 20},      {"trzydziesto", 30},
    {"czterdziesto", 40},   {"pięćdziesięcio", 50},  {"sześćdziesięcio", 60},
    {"siedemdziesięcio", 70}, {"osiemdziesięcio", 80}, {"dziewięćdziesięcio", 90},
    {"stu", 100},           {"kilku", -1},           {"wielo", -1}};

struct TMeasureStem {
    const char* Stem;     // UTF-8, the adjective without its ending
    const char* Singular; // UTF-8, Spanish
    const char* Plural;
    // Decides between "un" and "una", "veintiún" and "veintiuna", "varios" and "varias" when the
    // count is spelt as a word.
    bool Feminine;
};
// The first stem that begins the rest of the word settles the reading, even when the ending after
// it then fails. No stem here is the beginning of another; a new one that is must be placed with
// care. "letn" is also named in ReadMeasureAdjective, where it selects the soft endings.
constexpr TMeasureStem MeasureStems[] = {
    {"sekundow", "segundo", "segundos", false},   {"minutow", "minuto", "minutos", false},
    {"godzinn", "hora", "horas", true},           {"dniow", "día", "días", false},
    {"tygodniow", "semana", "semanas", true},     {"miesięczn", "mes", "meses", false},
    {"roczn", "año", "años", false},              {"letn", "año", "años", false},
    {"osobow", "persona", "personas", true},      {"pokojow", "habitación", "habitaciones", true},
    {"piętrow", "planta", "plantas", true},       {"drzwiow", "puerta", "puertas", true},
    {"stronicow", "página", "páginas", true},     {"metrow", "metro", "metros", false},
    {"kilometrow", "kilómetro", "kilómetros", false}, {"centymetrow", "centímetro", "centímetros", false},
    {"litrow", "litro", "litros", false},         {"kilogramow", "kilo", "kilos", false},
    {"gwiazdkow", "estrella", "estrellas", true}, {"bitow", "bit", "bits", false},
    {"kolorow", "color", "colores", false},       {"częściow", "parte", "partes", true},
    {"tomow", "volumen", "volúmenes", false},     {"calow", "pulgada", "pulgadas", true},
    {"znakow", "carácter", "caracteres", false},  {"literow", "letra", "letras", true},
    {"wierszow", "línea", "líneas", true},        {"kanałow", "canal", "canales", false},
    {"rdzeniow", "núcleo", "núcleos", false}};

// The stems of a table in the 8-bit form, converted once: every unknown
// word of a text is read against both tables.
template <class TRow, std::size_t N>
std::vector<std::string> StemTexts(const TRow (&rows)[N]) {
    // The texts keep the order of the rows, so index k here and row k of the table belong
    // together. ReadMeasureAdjective depends on that to get from a matched stem to its value or
    // its noun.
    std::vector<std::string> texts;
    texts.reserve(N);
    for (const TRow& row : rows) texts.push_back(Lit(row.Stem, LangPolish));
    return texts;
}

const std::vector<std::string>& CountStemTexts() {
    static const std::vector<std::string> texts = StemTexts(CountStems);
    return texts;
}

const std::vector<std::string>& MeasureStemTexts() {
    static const std::vector<std::string> texts = StemTexts(MeasureStems);
    return texts;
}

// The Spanish count before a noun of the gender; empty for a value the
// table does not write.
std::string SpanishCount(int value, bool feminine) {
    // The first entry only fills the place of 0, so that the value itself is the index.
    static const char* const units[] = {"", "un", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve",
                                        "diez", "once", "doce", "trece", "catorce", "quince", "dieciséis",
                                        "diecisiete", "dieciocho", "diecinueve"};
    static const char* const twenties[] = {"veinte", "veintiún", "veintidós", "veintitrés", "veinticuatro",
                                           "veinticinco", "veintiséis", "veintisiete", "veintiocho", "veintinueve"};
    // The first three places stay empty because values below 30 are answered from the two tables
    // above.
    static const char* const tens[] = {"", "", "", "treinta", "cuarenta", "cincuenta", "sesenta", "setenta",
                                       "ochenta", "noventa"};
    // Only 1 changes with the gender; the other units have one form.
    const auto unit = [feminine](int u) { return u == 1 && feminine ? std::string("una") : std::string(units[u]); };
    if (value < 0) return feminine ? "varias" : "varios";
    // The form that stands directly before a noun; nothing above 100 is written.
    if (value == 100) return "cien";
    if (value >= 1 && value < 20) return unit(value);
    if (value >= 20 && value < 30) return value == 21 && feminine ? "veintiuna" : twenties[value - 20];
    // 35 gives tens[3], "treinta", then " y " and "cinco"; 41 before a feminine noun gives
    // "cuarenta y una"; 40 has no remainder and stays "cuarenta".
    if (value >= 30 && value < 100) return std::string(tens[value / 10]) + (value % 10 ? " y " + unit(value % 10) : "");
    // Reached for 0 and for values above 100. ReadMeasureAdjective takes the empty text as a
    // failure.
    return {};
}

// Reads the count and the measure of a lower-case word; the adjective ending
// after the measure's stem goes into ending, and whether the stem is soft
// ("letni") into soft.
bool ReadMeasureAdjective(const std::string& word, std::string& count, const TMeasureStem*& measure,
                          std::string& ending, bool& soft) {
    // The position of the first byte not yet read. The caller must pass count empty, because a
    // count still empty after this part means that it has to be spelt from value. After a false
    // result count and soft may already have been changed.
    std::size_t at = 0;
    int value = 0;
    while (at < word.size() && word[at] >= '0' && word[at] <= '9') ++at;
    if (at > 0) {
        // One to six digits are accepted, and the hyphen must follow them at once: "12-stronicowy"
        // passes, "12stronicowy" and a bare "12" do not.
        if (at > 6 || at >= word.size() || word[at] != '-') return false;
        // The digits go into the translation as written, so value stays 0 and is not used on this
        // path.
        count = word.substr(0, at);
        ++at;
    } else {
        // At most two stems make a count. "trzydziestodwuletni" reads "trzydziesto" as 30, then
        // "dwu" as 2, which gives 32 and leaves "letni" for the measure.
        for (int round = 0; round < 2; ++round) {
            std::size_t best = 0;
            int bestValue = 0;
            for (std::size_t k = 0; k < std::size(CountStems); ++k) {
                const std::string& stem = CountStemTexts()[k];
                // Taking the longest stem keeps "trzydziesto" from being read as "trzy" with an
                // unreadable remainder.
                if (stem.size() > best && word.compare(at, stem.size(), stem) == 0) {
                    best = stem.size();
                    bestValue = CountStems[k].Value;
                }
            }
            // A ten takes a unit after it ("dwudziestopięcio"), nothing else
            // does.
            if (best == 0 || (round == 1 && (bestValue < 1 || bestValue > 9))) break;
            at += best;
            // The second round adds its unit to the ten, 30 + 2 = 32; the first round sets the
            // value, which may be -1 for "kilku" and "wielo".
            value = round == 0 ? bestValue : value + bestValue;
            // Only a round ten from 20 to 90 lets the loop look for a unit. A teen, 100 and the -1
            // of "several" end the count here.
            if (value < 20 || value % 10 != 0 || value > 90) break;
        }
        // Without any count stem the word is not an adjective of this kind, however well its end
        // would fit a measure.
        if (at == 0) return false;
    }
    const std::string rest = word.substr(at);
    for (std::size_t k = 0; k < std::size(MeasureStems); ++k) {
        const TMeasureStem& m = MeasureStems[k];
        const std::string& stem = MeasureStemTexts()[k];
        // At least one character must follow the stem, since the ending is needed to pick the form
        // of the adjective that lends its cases.
        if (rest.size() <= stem.size() || rest.compare(0, stem.size(), stem) != 0) continue;
        const std::string tail = rest.substr(stem.size());
        soft = std::string_view(m.Stem) == "letn";
        static const std::string softEndings = Lit("<i><ia><ie><iego><iej><iemu><ią><im><ich><imi>", LangPolish);
        static const std::string hardEndings = Lit("<y><a><e><ego><ej><emu><ą><ym><ych><ymi>", LangPolish);
        // The whole tail must be a listed ending. "dwuminutowo" leaves "o", which is in neither
        // list, and the word is refused without trying further measures.
        if (!IsWordInList(tail, soft ? softEndings : hardEndings, TCase::Exact, false)) return false;
        // Spelling waits until here because the gender comes from the measure: 21 is "veintiuna"
        // with "horas" but "veintiún" with "minutos". A count in digits is not empty and stays.
        if (count.empty()) count = SpanishCount(value, m.Feminine);
        if (count.empty()) return false;
        // Points into the constant table, so it stays valid after the return.
        measure = &m;
        ending = tail;
        return true;
    }
    return false;
}

} // namespace

// AddReadingsOfBaseNouns later reads the references that stand in the forms view and makes no
// lookup there itself. A successful call must therefore be the last one before it, which is why
// the searches below stop at their first hit.
bool TWypowiedzeniePl::FindBaseNoun(int i, const std::string& base, const TCodeSet& codes, const TGenderSet& genders,
                                    TGenderSet& found) {
    return NounFormsOfGenders(i, base, found, genders, codes);
}

void TWypowiedzeniePl::AddReadingsOfBaseNouns(int i, int code, bool diminutive) {
    // Without dictionaries the word simply stays without readings.
    if (Dictionaries == nullptr) return;
    TPodZestawSlownikow& d = *Dictionaries;
    // Headwords and weights are copied out first, so the guard on the forms view is released
    // before the main view is locked and searched.
    std::vector<std::pair<std::string, int>> bases;
    {
        TTransSlownik::TReadGuard guard(d.FormsView);
        for (int r = 0; r < d.FormsView.References.Count(); ++r) {
            const TOdwolanie& ref = *d.FormsView.References.Get(r);
            bases.emplace_back(BaseFormHeadword(ref.BaseForm), ref.Weight);
        }
    }
    TWypSlowoPl& w = WordPl(i);
    for (const auto& [base, weight] : bases) {
        TTransSlownik::TReadGuard guard(d.MainView);
        int index = -1;
        // The count is tested before the search. A base that the main dictionary lacks, or whose
        // entry has no subrecords, adds no reading, so fewer readings than bases may result.
        if (d.MainView.Count() == 0 || !d.MainView.FindWord(base, index) ||
            d.MainView.EntryAt(index).SubRecords.Count() == 0)
            continue;
        TZnaczenie& r = w.Readings.Get(w.Readings.Add());
        r.DictionaryType = static_cast<std::uint8_t>(d.MainView.DictType);
        r.Lemma = base;
        r.EntryIndex = index;
        // The reading gets the code of the derived form and not that of the base; the word class
        // is worked out from this code in the next step.
        r.PosCode = code;
        r.WordClass = GrammarNumberToPos(static_cast<std::uint8_t>(code), SourceLang);
        // The weight from the forms index becomes the priority, so bases keep the ranking they had
        // there.
        r.Priority = weight;
        r.Entry.Assign(d.MainView.EntryAt(index));
    }
    // Done once, after the loop, when the readings the derivation applies to are in place. Plurals
    // pass false and get no derivation.
    if (diminutive) w.ApplyDerivations(TDerivationSet{1} << DiminutiveDerivation);
    w.SetPosCode(code);
    w.PrepareReadings();
    w.ResolveAgreement();
}

void TWypowiedzeniePl::AnalyseMeasureAdjectives() {
    // The meanings are built from Spanish nouns and counts, so no other pair of languages can use
    // them.
    if (SourceLang != LangPolish || TargetLang != LangSpanish) return;
    for (int i = 0; IsWordIndex(i); ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (w.Readings.Count() > 0 || w.HasFeature(pl::FKeptUntranslated) || w.Text.empty()) continue;
        // Kept because the text of the word is replaced for the lookup below and has to be put
        // back on both ways out.
        const std::string written = w.Text;
        const std::string lower = PlLowerCase(written);
        std::string count, ending;
        const TMeasureStem* measure = nullptr;
        bool soft = false;
        if (!ReadMeasureAdjective(lower, count, measure, ending, soft)) continue;
        // An adjective of the same declension lends its forms and their
        // cases; its meanings give way to the count and the measure.
        w.SetText(Lit(soft ? "ostatn" : "now", LangPolish) + ending);
        // If the borrowed form gives no adjective, the word goes back to being unknown under its
        // written text, so that "nowa" does not stay in its place.
        if (!w.SelectReadingByClass(PosAdjective)) {
            w.SetUnknown(written);
            continue;
        }
        // Readings of other classes would belong to the borrowed word and not to the one written.
        w.Readings.KeepClasses(1u << PosAdjective);
        // Only a count spelt "un" or "una" takes the singular: "jednopokojowy" gives "una
        // habitación", while "veintiún" goes with the plural.
        const bool one = count == "un" || count == "una";
        const std::string noun = Lit(one ? measure->Singular : measure->Plural, LangSpanish);
        const std::string spanishCount = Lit(count, LangSpanish);
        // Every meaning of every subrecord in every reading is overwritten, so whichever one is
        // chosen later, nothing of the borrowed adjective's own sense can appear.
        for (int r = 0; r < w.Readings.Count(); ++r) {
            TZnaczenie& reading = w.Readings.Get(r);
            reading.Lemma = lower;
            TTransSlownikSlowo& entry = reading.Entry;
            for (int s = 0; s < entry.SubRecords.Count(); ++s) {
                TTransSlownikPodrekord* sub = entry.SubRecords.Get(s);
                for (int k = 0; k < sub->Meanings.Count(); ++k) {
                    TTransSlownikZnaczenie& m = *sub->Meanings.Get(k);
                    while (m.WordCount() > 0) m.DeleteWord(0);
                    // The old words are gone, so the positions start at 0: "de", "veinte",
                    // "minutos".
                    m.InsertWord(0, "de", "");
                    m.InsertWord(1, spanishCount, "");
                    m.InsertWord(2, noun, "");
                }
            }
        }
        w.Lemma = lower;
        // Comes last, when the borrowed text has done its work; the lemma already holds the
        // lower-case form of the whole word.
        w.SetRawText(written);
    }
}

void TWypowiedzeniePl::AnalyseUnknownAdverbs() {
    for (int i = 0; IsWordIndex(i); ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (w.Readings.Count() > 0 || w.HasFeature(pl::FKeptUntranslated)) continue;
        const std::string written = w.Text;
        // A cheap filter before the lookup; a word with another ending could not be rewritten into
        // an adjective by the list below.
        if (!EndsWithIgnoringCase(written, "ie,le,o")) continue;
        // "szybko" becomes "szybki" by "ko=ki", and "ładnie" becomes "ładny" by "nie=ny". The
        // short pairs "e=y" and "o=y" stand behind the longer endings they would otherwise cut
        // into.
        w.SetText(Rewritten(written, "śnie=sny,sznie=szny,cznie=czny,źnie=zny,nie=ny,le=ły,wie=wy,e=y,wo=wy,go=gi,"
                                     "ko=ki,io=i,o=y"));
        if (w.SelectReadingByClass(PosAdjective)) {
            // The same code is set for adverbs from participles below, so later steps see one kind
            // of adverb whatever it came from.
            w.SetPosCode(168);
            w.SelectionClass = PosAdjective;
            w.AddDerivation(AdverbOfAdjective);
            w.SetRawText(written);
            // Other readings are dropped only when an adjective stands first; otherwise they are
            // left as they are.
            if (w.Readings.Get(0).WordClass == PosAdjective) w.Readings.KeepClasses(1u << PosAdjective);
        } else {
            w.SetUnknown(written);
        }
        // The participle is a second attempt, made only when the adjective lookup left no
        // readings. "błyszcząco" is first tried as "błyszczący" and then as "błyszcząc".
        if (w.Readings.Count() > 0 || !written.ends_with(Lit("ąco", LangPolish))) continue;
        w.SetText(Rewritten(written, "ąco=ąc"));
        // The code is read after the verb reading has been selected; a verb form with any code but
        // 51 does not count as a base.
        if (w.SelectReadingByClass(PosVerb) && w.PosCode == 51) {
            w.AddDerivation(AdverbOfParticiple);
            w.SetRawText(written);
            w.SetPosCode(168);
        } else {
            w.SetUnknown(written);
        }
    }
}

bool TWypowiedzeniePl::TryIrregularDiminutive(int i, const std::string& stem, TGenderSet& found) {
    // The table is compared with the stem alone and with "k", "ek", "ka" or "ko" added, so one row
    // serves all inflected forms of the diminutive. The first row that fits gives the answer, and
    // later rows are not tried.
    for (const auto& [diminutive, base] : pl::IrregularDiminutives())
        for (const char* ending : {"", "k", "ek", "ka", "ko"})
            if (diminutive == stem + ending) return FindBaseNoun(i, base, C1(), TGenderSet{0, 1, 2, 3, 4}, found);
    return false;
}

bool TWypowiedzeniePl::TryIk(int i, const std::string& t, bool restricted, TGenderSet& found) {
    // "konik" is tried as "kona", "konu" and then "konia". The two soft pairs must stay at the end
    // of the list, because restricted stops the loop at the first of them. FindDiminutiveBase sets
    // it for stems whose consonant it has changed.
    for (const char* pair : {"ik=a", "ik=u", "ik=ia", "ik=iu"}) {
        if (restricted && (std::string(pair) == "ik=ia" || std::string(pair) == "ik=iu")) break;
        if (FindBaseNoun(i, Rewritten(t, pair), C2(), TGenderSet{0, 1, 2}, found)) return true;
    }
    return false;
}

bool TWypowiedzeniePl::TryYk(int i, const std::string& t, TGenderSet& found) {
    // "talerzyk" is found through "talerza". Unlike with "ik", there are no soft pairs to try.
    for (const char* pair : {"yk=a", "yk=u"})
        if (FindBaseNoun(i, Rewritten(t, pair), C2(), TGenderSet{0, 1, 2}, found)) return true;
    return false;
}

bool TWypowiedzeniePl::TryEk(int i, const std::string& t, const TGenderSet& genders, TGenderSet& found) {
    // Cuts each group of genders down to those the written ending still allows, so a lookup cannot
    // bring back a gender the caller has ruled out.
    const auto with = [&](std::initializer_list<std::uint8_t> wanted) {
        TGenderSet set;
        for (std::uint8_t g : wanted)
            if (genders.Has(g)) set.Add(g);
        return set;
    };
    // Serves both shapes of t: "kotek" and "kotk" give the same bare "kot", and "kota" below. "ek"
    // stands first, or "kotek" would lose only its "k".
    const std::string bare = Rewritten(t, "ek=,k=");
    const std::string a = Rewritten(t, "ek=a,k=a");
    // The order is a ranking, as the first hit ends the search: the bare stem comes before the
    // forms in "a", and these before "u" and "o". Each text is paired with the genders and codes
    // in which a base can have that shape.
    return FindBaseNoun(i, bare, C3(), with({3, 4}), found) || FindBaseNoun(i, bare, C1(), with({0, 1, 2}), found) ||
           FindBaseNoun(i, a, C2(), with({0, 1, 2}), found) || FindBaseNoun(i, a, C1(), with({3}), found) ||
           FindBaseNoun(i, Rewritten(t, "ek=u,k=u"), C2(), with({0, 1, 2}), found) ||
           FindBaseNoun(i, Rewritten(t, "ek=o,k=o"), C1(), with({4}), found);
}

// The caller passes t as the stem with "k" put back, so t always ends in "k" and is never empty.
// Irregular diminutives come first, then "ik", "yk", "ek" and a bare "k". In each branch the plain
// stem is tried before stems with a changed consonant. stem and t are copies, so rewriting stem
// does not reach the caller.
bool TWypowiedzeniePl::FindDiminutiveBase(int i, const std::string& written, std::string stem, std::string t,
                                          TGenderSet& found) {
    static const TGenderSet all{0, 1, 2, 3, 4};
    // stem with its ending rewritten by pairs, and suffix; empty when the
    // rewrite changed nothing.
    const auto variant = [](const std::string& s, const char* pairs, const char* suffix) {
        const std::string r = Rewritten(s, pairs);
        return r == s ? std::string() : r + suffix;
    };
    if (TryIrregularDiminutive(i, stem, found)) return true;
    if (t.ends_with("ik")) {
        stem = t.substr(0, t.size() - 2);
        if (TryIk(i, t, false, found)) return true;
        // Undoes the softening before "ik": "liścik" leaves "liśc", becomes "listik" and is found
        // through "listu"; "stolik" becomes "stołik" and is found through "stołu".
        for (const char* pairs : {"śc=st,c=t,źdz=zd,dz=d,l=ł", "śc=śt,źdz=źd"})
            if (const std::string v = variant(stem, pairs, "ik"); !v.empty() && TryIk(i, v, true, found)) return true;
        return false;
    }
    if (t.ends_with("yk")) {
        stem = t.substr(0, t.size() - 2);
        if (TryYk(i, t, found)) return true;
        const std::string v = variant(stem, "rz=r,cz=c", "yk");
        return !v.empty() && TryYk(i, v, found);
    }
    if (t.ends_with("ek")) {
        stem = t.substr(0, t.size() - 2);
        if (TryEk(i, t, all, found)) return true;
        // "proszek" becomes "prochek" by "sz=ch" and gives "proch". The last rewrite removes a
        // doubled diminutive: "domeczek" becomes "domek", from which TryEk takes "dom".
        for (const char* pairs : {"tew=tw,cz=k,ż=g,sz=ch", "cz=c,ż=h", "ecz="})
            if (const std::string v = variant(stem, pairs, "ek"); !v.empty() && TryEk(i, v, all, found)) return true;
        return false;
    }
    // From here on t ends in "k" without a vowel before it that makes "ek", "ik" or "yk", so the
    // written ending is used to narrow the genders. An ending outside these tests leaves all five
    // open.
    TGenderSet genders = all;
    if (EndsWithIgnoringCase(written, "kowi"))
        genders = TGenderSet{0, 1, 2};
    else if (EndsWithIgnoringCase(written, "ki"))
        genders = TGenderSet{0, 1, 2, 3};
    else if (EndsWithIgnoringCase(written, "ku,kiem"))
        genders = TGenderSet{0, 1, 2, 4};
    else if (EndsWithIgnoringCase(written, "kę,ką,ce"))
        genders = TGenderSet{3};
    else if (EndsWithIgnoringCase(written, "ko"))
        genders = TGenderSet{3, 4};
    stem = t.substr(0, t.size() - 1);
    if (TryEk(i, t, genders, found)) return true;
    for (const char* pairs : {"tew=tw,cz=k,ż=g,sz=ch", "cz=c,ż=h"})
        if (const std::string v = variant(stem, pairs, "k"); !v.empty() && TryEk(i, v, genders, found)) return true;
    // A doubled diminutive such as "domeczk" loses "ecz" and gets "ek", which makes it "domek" and
    // leads to "dom".
    const std::string v = variant(stem, "ecz=", "ek");
    return !v.empty() && TryEk(i, v, all, found);
}

void TWypowiedzeniePl::AnalyseDiminutives() {
    if (SourceLang != LangPolish) return;
    for (int i = 0; IsWordIndex(i); ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (w.Readings.Count() > 0 || w.HasFeature(pl::FKeptUntranslated) || w.Text.empty()) continue;
        const std::string written = w.Text;
        const bool upper = IsLangUpper(static_cast<std::uint8_t>(written[0]), SourceLang);
        // A capital inside a sentence is taken as the mark of a name, and names are not split; at
        // the start of a sentence it says nothing.
        if (upper && !w.SentenceStart) continue;
        const pl::TZdrobnienieKoncowkaInfo* row = nullptr;
        // The first row that fits is used, so the order of the table decides between endings
        // contained in one another.
        for (const pl::TZdrobnienieKoncowkaInfo& r : pl::DiminutiveEndings())
            if (written.ends_with(r.Ending)) {
                row = &r;
                break;
            }
        if (row == nullptr) continue;
        std::string stem = written.substr(0, written.size() - row->Ending.size());
        // Taken before the final "e" is dropped from stem, so that "ek" is still visible to
        // FindDiminutiveBase, while the table of irregular words is compared with the stem without
        // it.
        const std::string t = stem + "k";
        if (stem.ends_with('e')) stem.pop_back();
        TGenderSet found;
        if (!FindDiminutiveBase(i, written, stem, t, found)) continue;
        int code = 0;
        // The lowest gender found picks the code from the row of the ending. If several genders
        // were found, the higher ones have no say.
        for (int g = 0; g < 5; ++g)
            if (found.Has(static_cast<std::uint8_t>(g))) {
                code = row->Codes[static_cast<std::size_t>(g)];
                break;
            }
        // 183 stands in when the row has no code for the gender, or when no gender was reported.
        // It belongs to all three code sets the bases were searched under.
        AddReadingsOfBaseNouns(i, code == 0 ? 183 : code, true);
    }
}

void TWypowiedzeniePl::AnalyseUnknownPlurals() {
    static const TGenderSet personal{0, 2};
    // Narrower than the sets used for diminutives; together with the two genders above it limits
    // which base forms may support a plural.
    static const TCodeSet bases{181, 197, 209};
    for (int i = 0; IsWordIndex(i); ++i) {
        TWypSlowoPl& w = WordPl(i);
        if (w.Readings.Count() > 0 || w.HasFeature(pl::FKeptUntranslated) || w.Text.empty()) continue;
        const std::string written = w.Text;
        if (IsLangUpper(static_cast<std::uint8_t>(written[0]), SourceLang) && !w.SentenceStart) continue;
        TGenderSet found;
        const auto tryForm = [&](const std::string& form) { return FindBaseNoun(i, form, bases, personal, found); };
        bool ok = false;
        if (EndsWithIgnoringCase(written, "owie")) {
            // "panowie" is looked up as "pana". All rewrites here lead to a form in "a" or "u",
            // never to the headword itself.
            ok = tryForm(Rewritten(written, "owie=a"));
        } else if (EndsWithIgnoringCase(written, "ki,gi")) {
            // A form of a noun of its own with one more "i": no plural.
            if (FindBaseNoun(i, written + "i", pl::CodeRanges({{181, 250}}), TGenderSet{1, 3}, found)) continue;
            // "chłopaki" gives "chłopaka" and, if that is not found, "chłopaku"; the second form
            // is made from the first.
            const std::string a = Rewritten(written, "i=a");
            ok = tryForm(a) || tryForm(Rewritten(a, "a=u"));
        } else if (EndsWithIgnoringCase(written, "y")) {
            ok = tryForm(Rewritten(written, "y=a")) || tryForm(Rewritten(written, "y=u"));
        } else if (EndsWithIgnoringCase(written, "ce,cze,dze,że,rze,le")) {
            // "lekarze" gives "lekarza", and "kowale" gives "kowala".
            ok = tryForm(Rewritten(written, "e=a")) || tryForm(Rewritten(written, "e=u"));
        }
        // Tried also after one of the branches above has failed, since endings such as "cy" and
        // "rzy" pass the test for "y" as well. Here the consonant is restored too: "studenci"
        // gives "studenta", "aktorzy" gives "aktora".
        if (!ok && EndsWithIgnoringCase(written, "dzy,cy,rzy,dzi,ci,bi,fi,mi,pi,wi"))
            ok = tryForm(Rewritten(written, "dzy=ga,cy=ka,rzy=ra,dzi=da,ci=ta,bi=ba,fi=fa,mi=ma,pi=pa,wi=wa"));
        if (ok) AddReadingsOfBaseNouns(i, 240, false);
    }
}
