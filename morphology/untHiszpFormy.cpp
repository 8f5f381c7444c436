/*
 * Builds inflected Spanish forms by trying whole-word exceptions first and ending rules after
 * them. GenerateSpanishForm cleans the grammar code, derives the part of speech from it and looks
 * in a per-thread memo before it hands the word to the matching routine. Nouns and adjectives are
 * cut into prefix, inflected word and suffix, written as a full set of forms into a per-thread
 * table, and the wanted cell is then read from that table. A noun entry whose neighbouring words
 * must agree calls the adjective code, so inflecting a noun can replace the adjective table too.
 * The rule strings are shared by all threads and are not changed once built.
 */
#include "morphology/untHiszpFormy.h"

#include "dictionaries/untGenXFunkcje.h"
#include "foundation/untLanguages.h"
#include "morphology/untFormMemo.h"
#include "morphology/untHiszpReguly.h"

namespace {

// The rule strings of nouns and adjectives in Windows-1252, built once.
struct TFormRules {
    // Y counts as a vowel here but not in PlainVowels, so it can belong to a run of vowels yet is
    // never given an accent.
    TCharSet Vowels = EsCharSet("AEIOUYaeiouyÁÉÍÓÚÜáéíóúü");
    TCharSet PlainVowels = EsCharSet("aeiou");
    TCharSet AcuteVowels = EsCharSet("áéíóú");
    std::string VowelEndings = EsLit("a,e,i,o,u,á,é,í,ó,ú");
    std::string NounInvariable = EsLit("<guardapiés><hazmerreír><matasiete><sabelotodo>");
    // These are looked up as whole words before any ending is tried. In gentilhombre both halves
    // change (gentileshombres), which no rule for the end of a word could produce.
    std::string NounIrregular = EsLit(
        "val=valles,frac=fraques,gentilhombre=gentileshombres,ricohombre=ricoshombres,ricahembra=ricashembras,"
        "mediacaña=mediascañas,hijodalgo=hijosdalgos,cualquiera=cualesquiera,quienquiera=quienesquiera");
    // Each of these would go wrong further down: maravedí would become maravedíes, fénix would
    // stay unchanged as an accented word in -x, and flamen would become flámenes.
    std::string NounAccented = EsLit("maravedí=maravedís,fénix=fénices,rondó=rondóes,flamen=flámines");
    std::string NounVowelPlusS = EsLit("<mamá><papá><sofá><esquí><chacó><dominó><chapó><menú><champú>");
    std::string NounVowelEndings = EsLit("á=aes,é=és,í=íes,ó=óes,ú=úes,a=as,e=es,i=is,o=os,u=us");
    std::string NounConsonantIrregular = EsLit("lord=lores,carácter=caracteres,régimen=regímenes");
    // Poney depends on this list: its y follows a vowel, so the later rules would give poneyes.
    std::string NounPlusS = EsLit("<bloc><club><complot><coñac><ticket><poney><déficit><superávit><ultimátum>"
                                  "<robot><hobbit><iceberg><parsec>");
    std::string Album = EsLit("álbum");
    std::string Albumes = EsLit("álbumes");
    // The accent goes because "-es" moves the stressed syllable to the last but one, where a word
    // in -s needs no mark: autobús, autobuses.
    std::string AccentedSEndings = EsLit("ás=ases,és=eses,ís=ises,ós=oses,ús=uses");
    std::string HiatusSEndings = EsLit("ís,ús");
    std::string NEndings = EsLit("án=anes,én=enes,ín=ines,ón=ones,ún=unes,=es");
    std::string ConsonantEndings = "z=ces,x=ces,=es";
    // These keep one form for both genders although their endings match AdjFeminineEndings;
    // without the list anterior would become anteriora and cortés would become cortesa.
    std::string AdjInvariableFeminine = EsLit(
        "<anterior><inferior><interior><mayor><mejor><menor><posterior><superior><exterior><peor><cortés>"
        "<montés><descortés><ruín><ulterior><citerior><marrón><multicolor><bicolor><tricolor><unicolor>");
    std::string AdjFeminineIrregular = EsLit("generador=generadora,motor=motora,andaluz=andaluza,español=española");
    std::string AdjDemonstratives = EsLit("<este><éste><ese><ése><aquel><aquél>");
    std::string AdjFeminineShort = EsLit("algún=alguna,ningún=ninguna,un=una,el=la");
    std::string AdjFeminineEndings = EsLit("o=a,án=ana,ón=ona,or=ora,ín=ina,és=esa,ete=eta,ote=ota");
    std::string AdjPluralOnly = "<unos><unas><los><las><cuantos><cuantas>";
    std::string AdjPluralIrregular = EsLit(
        "el=los,un=unos,algún=algunos,ningún=ningunos,este=estos,éste=éstos,ese=esos,ése=ésos,aquel=aquellos,"
        "aquél=aquéllos,cualquiera=cualesquiera");
    std::string AdjIAccent = EsLit("í");
    std::string AdjVowelEndings = EsLit("a,e,i,o,u,á,é,ó,ú");
    std::string AdjSNEndings = EsLit("ás=ases,és=eses,ís=ises,ós=oses,ús=uses,án=anes,én=enes,ín=ines,ón=ones,"
                                     "ún=unes,=es");
};

// The set is built on the first call, and the language makes that safe when several threads arrive
// together. Later calls only read it.
const TFormRules& Rules() {
    static const TFormRules rules;
    return rules;
}

// Each thread has its own tables, so no lock is needed, but every inflection on a thread
// overwrites the result of the one before.
thread_local TSpanishNounForms nounState;
thread_local TSpanishAdjectiveForms adjectiveState;

// The parameter is unsigned because accented letters lie above 0x7F and would be negative in a
// signed char; callers cast for the same reason.
bool IsVowel(unsigned char c) { return Rules().Vowels.Has(c); }

// á é í ó ú (Windows-1252) to a e i o u.
unsigned char FoldAcute(unsigned char c) {
    // Only lower-case acute vowels are folded. The ü passes through, since its dots mark a sound
    // and not the stress.
    switch (c) {
    case 0xE1: return 'a';
    case 0xE9: return 'e';
    case 0xED: return 'i';
    case 0xF3: return 'o';
    case 0xFA: return 'u';
    default: return c;
    }
}

// The written accent a word needs once "-es" makes it one syllable longer
// (joven > jóvenes, examen > exámenes): the vowel before the last run of
// vowels gets it when both are plain. "bien" and "ruin" have no such vowel.
// The stress stays on its syllable, so an accent further back goes
// (espécimen > especímenes).
std::string StressForPlural(std::string_view word) {
    const TFormRules& r = Rules();
    std::string result(word);
    // Positions count from 1, so the letter at pos is word[pos - 1]. For joven the search starts
    // at 5, stops at the e (4), skips back to the v (3) and finds the o (2), which gives jóven,
    // ready for "-es".
    int pos = static_cast<int>(word.size());
    if (!FindCharInSet(word, pos, r.Vowels, true)) return result;
    // An accented last vowel, as in canción, already shows the stress, so the word goes back
    // unchanged and the ending rule ón=ones removes the mark.
    if (!r.PlainVowels.Has(static_cast<unsigned char>(word[pos - 1]))) return result;
    if (!SkipCharsInSet(word, pos, r.Vowels, true)) return result;
    if (!FindCharInSet(word, pos, r.Vowels, true)) return result;
    const auto c = static_cast<unsigned char>(result[pos - 1]);
    if (!r.PlainVowels.Has(c)) return result;
    // The loop stops short of the vowel about to be accented. In espécimen pos is 6, so the é at
    // index 3 is folded and the i at index 5 then becomes í.
    for (int i = 0; i < pos - 1; ++i) {
        const auto before = static_cast<unsigned char>(result[static_cast<std::size_t>(i)]);
        if (r.AcuteVowels.Has(before)) result[static_cast<std::size_t>(i)] = static_cast<char>(FoldAcute(before));
    }
    result[pos - 1] = static_cast<char>(ComposeAccent(c, false, false, false));
    return result;
}

// The plural of a word in -ás, -és, -ís, -ós, -ús. An í or ú after a vowel
// stands in hiatus and keeps its accent (país > países, baúl's kin).
bool AccentedSPlural(std::string_view word, std::string_view list, std::string& out) {
    const TFormRules& r = Rules();
    // The length test must come before the look at the third letter from the end. In país that
    // letter is a, so "-es" is simply added; in anís it is n, so the list applies and gives
    // anises.
    if (EndsWithAnyOf(word, r.HiatusSEndings, TCase::Ignore) && word.size() >= 3 &&
        IsVowel(static_cast<unsigned char>(word[word.size() - 3]))) {
        out = std::string(word) + "es";
        return true;
    }
    return EsEndings(list, word, out);
}

std::string NounPlural(std::string_view code, std::string_view word) {
    const TFormRules& r = Rules();
    std::string p;
    // Code "0" and its kin mark a word that is already plural, so this test has to precede every
    // rule that would add another ending.
    if (StartsWithText(code, "0", TCase::Exact) || EsInList(code, "<10><100><20><200>") ||
        EsInList(word, r.NounInvariable))
        return std::string(word);
    if (EsValue(r.NounIrregular, word, p) || EsValue(r.NounAccented, word, p)) return p;
    if (EndsWithAnyOf(word, r.VowelEndings, TCase::Ignore)) {
        if (EsInList(word, r.NounVowelPlusS)) return std::string(word) + "s";
        // Each ending in VowelEndings has its pair in NounVowelEndings. A vowel added to the first
        // list alone would leave p empty here. Words such as mamá are taken out just above, or
        // á=aes would give mamaes.
        EsEndings(r.NounVowelEndings, word, p);
        return p;
    }
    if (EsValue(r.NounConsonantIrregular, word, p)) return p;
    if (EsInList(word, r.NounPlusS) || EsEndsIn(word, "film")) return std::string(word) + "s";
    if (word == r.Album) return r.Albumes;
    // Dios has two vowel letters, so the count used for words in -s below would leave it
    // unchanged.
    if (EsInList(word, "<Dios><dios>")) return std::string(word) + "es";
    // A word in a consonant that Spanish words do not end in (most of them
    // borrowed) takes "-s": bits, chips, widgets, clics, as clubs and robots.
    if (EndsWithAnyOf(word, "b,c,f,g,k,m,p,t,v,w", TCase::Ignore)) return std::string(word) + "s";
    if (AccentedSPlural(word, r.AccentedSEndings, p)) return p;
    if (EsEndsIn(word, "s")) {
        // Words stressed before the last syllable do not change (crisis, lunes).
        return CountCharsInSet(word, r.Vowels) < 2 ? std::string(word) + "es" : std::string(word);
    }
    if (EsEndsIn(word, "n")) {
        // The accent is placed before the ending is chosen: examen becomes exámen and then
        // exámenes, while canción passes through untouched and gives canciones.
        EsEndings(r.NEndings, StressForPlural(word), p);
        return p;
    }
    // Likewise a word in -x stressed before its last syllable (tórax, clímax).
    if (EsEndsIn(word, "x") && CountCharsInSet(word, r.AcuteVowels) > 0) return std::string(word);
    // A y after a consonant is said as a vowel and takes "-s", as the vowels
    // do (zlotys, whiskys); after a vowel it is a consonant (reyes, leyes).
    if (EsEndsIn(word, "y") && word.size() >= 2 && !IsVowel(static_cast<unsigned char>(word[word.size() - 2])))
        return std::string(word) + "s";
    // What remains takes a change of consonant or plain "-es": luz gives luces, reloj gives
    // relojes.
    EsEndings(r.ConsonantEndings, word, p);
    return p;
}

std::string AdjectivePlural(const std::string& singular) {
    const TFormRules& r = Rules();
    std::string p;
    if (singular.empty()) return p;
    if (EsValue(r.AdjPluralIrregular, singular, p)) return p;
    // Only í takes "-es" here (marroquí, marroquíes). The ú is in AdjVowelEndings and takes "-s",
    // unlike the ú of nouns.
    if (EsEndsIn(singular, r.AdjIAccent)) return singular + "es";
    if (EndsWithAnyOf(singular, r.AdjVowelEndings, TCase::Ignore)) return singular + "s";
    if (EsEndsIn(singular, "s") || EsEndsIn(singular, "n")) {
        // One call serves both kinds of word: joven is accented to jóven and gives jóvenes, while
        // inglés keeps its own accent until és=eses drops it.
        AccentedSPlural(StressForPlural(singular), r.AdjSNEndings, p);
        return p;
    }
    EsEndings(r.ConsonantEndings, singular, p);
    return p;
}

// A multi-word entry cut around the word to inflect, and its code cleaned.
struct TEntryParts {
    std::string Word;
    std::string Prefix;
    std::string Suffix;
    std::string Code;
};

// Cuts "fin de semana" with code "%1" into the word "fin", the suffix " de semana" and the code
// "1". The blank stays with the prefix or suffix, so the parts can be joined again without adding
// one.
TEntryParts SplitEntry(std::string_view word, std::string_view code, bool noun) {
    TEntryParts parts;
    parts.Word = TrimBlanks(word);
    std::string c = TrimBlanks(code);
    const bool firstWord = !c.empty() && (c[0] == '%' || (noun && c[0] == '>'));
    if (firstWord) {
        if (const auto blank = parts.Word.find(' '); blank != std::string::npos) {
            parts.Suffix = parts.Word.substr(blank);
            parts.Word.erase(blank);
        }
    } else if (const auto blank = parts.Word.rfind(' '); blank != std::string::npos) {
        parts.Prefix = parts.Word.substr(0, blank + 1);
        parts.Word.erase(0, blank + 1);
    }
    for (std::size_t at; (at = c.find("88")) != std::string::npos;) c.erase(at, 2);
    const std::string_view markers = noun ? "%<>" : "%";
    // A code made of markers alone gives npos, which min turns into the full length; the code ends
    // up empty and the caller answers sirEmptyCode.
    c.erase(0, std::min(c.find_first_not_of(markers), c.size()));
    parts.Code = c;
    if (!parts.Word.empty()) parts.Word = StripTrailingDigits(parts.Word);
    return parts;
}

}  // namespace

// The references show the live tables of the calling thread. Copy what must outlast the next
// inflection, including one made through SpanishNounForm or SpanishAdjectiveForm.
const TSpanishNounForms& SpanishNounForms() { return nounState; }
const TSpanishAdjectiveForms& SpanishAdjectiveForms() { return adjectiveState; }

std::string SpanishArticle(int definiteness, int number, int gender) {
    static const char* const articles[2][2][2] = {{{"el", "la"}, {"los", "las"}}, {{"un", "una"}, {"", ""}}};
    // Both values index the array after subtracting 1, so they are checked first. The number needs
    // no check, as anything but 2 counts as singular.
    if (definiteness < 1 || definiteness > 2 || gender < 1 || gender > 2) return {};
    return articles[definiteness - 1][number == 2 ? 1 : 0][gender - 1];
}

TSpanishInflectResult InflectSpanishNoun(std::string_view word, std::string_view code) {
    TSpanishNounForms& n = nounState;
    // The table is cleared before word is read, so word must not be a view into it. Clearing also
    // keeps forms of an earlier noun from surviving an early return.
    n = TSpanishNounForms();
    const std::string given = TrimBlanks(code);
    // The marker is taken from the raw code because SplitEntry strips it, and it is needed again
    // when the neighbouring words are made to agree.
    const char marker = !given.empty() && (given[0] == '<' || given[0] == '>') ? given[0] : 0;
    TEntryParts parts = SplitEntry(word, code, true);
    n.Lemma = parts.Word;
    n.Code = parts.Code;
    n.Prefix = parts.Prefix;
    n.Suffix = parts.Suffix;
    const std::string& c = parts.Code;
    if (parts.Word.empty()) return sirEmptyWord;
    if (c.empty()) return sirEmptyCode;
    if (c[0] < '0' || c[0] > '3') return sirOtherClass;

    // "12" and "21" have to be tested before the single first digit, or they would count as plain
    // masculine and plain feminine.
    if (StartsWithAnyOf(c, "12,21,3", TCase::Exact))
        n.GenderClass = 0;
    else if (c[0] == '1' || c == "01")
        n.GenderClass = 1;
    else if (c[0] == '2' || c == "02")
        n.GenderClass = 2;
    else
        n.GenderClass = 0;
    static const TSpanishNounCell singularOf[3] = {sncCommonSingular, sncMascSingular, sncFemSingular};
    const TSpanishNounCell singular = singularOf[n.GenderClass];
    // Relies on the enum placing each plural directly after its singular; the parity test on cell
    // below relies on the same order.
    const auto plural = static_cast<TSpanishNounCell>(singular + 1);
    // A word that is itself plural leaves its singular cell empty, and SpanishNounForm then
    // returns the entry as given.
    if (c[0] != '0') n.Forms[singular] = parts.Word;
    n.Forms[plural] = NounPlural(c, parts.Word);

    if (!n.Prefix.empty() || !n.Suffix.empty()) {
        // A noun of both genders takes masculine agreement.
        const int adjectiveGender = n.GenderClass == 2 ? 2 : 1;
        std::string pluralSuffix = n.Suffix;
        if (marker == '>' && c[0] != '0')
            pluralSuffix = " " + SpanishAdjectiveForm(TrimBlanks(n.Suffix), "4", 2, adjectiveGender);
        std::string pluralPrefix = n.Prefix;
        if (marker == '<') pluralPrefix = SpanishAdjectiveForm(TrimBlanks(n.Prefix), "4", 2, adjectiveGender) + " ";
        for (int cell = 0; cell < sncCellCount; ++cell) {
            std::string& form = n.Forms[cell];
            if (form.empty()) continue;
            const bool isPlural = cell % 2 == 1;
            form = (isPlural ? pluralPrefix : n.Prefix) + form + (isPlural ? pluralSuffix : n.Suffix);
        }
    }
    return sirDone;
}

std::string SpanishNounForm(std::string_view word, std::string_view code, int number) {
    if (InflectSpanishNoun(word, code) != sirDone) return std::string(word);
    const TSpanishNounForms& n = nounState;
    static const TSpanishNounCell singularOf[3] = {sncCommonSingular, sncMascSingular, sncFemSingular};
    const TSpanishNounCell singular = singularOf[n.GenderClass > 2 ? 1 : n.GenderClass];
    const std::string& form = n.Forms[number == 2 ? singular + 1 : singular];
    return form.empty() ? std::string(word) : form;
}

TSpanishInflectResult InflectSpanishAdjective(std::string_view word, std::string_view code) {
    const TFormRules& r = Rules();
    TSpanishAdjectiveForms& a = adjectiveState;
    a = TSpanishAdjectiveForms();
    TEntryParts parts = SplitEntry(word, code, false);
    a.Lemma = parts.Word;
    a.Code = parts.Code;
    a.Prefix = parts.Prefix;
    a.Suffix = parts.Suffix;
    const std::string& w = parts.Word;
    const std::string& c = parts.Code;
    if (w.empty()) return sirEmptyWord;
    if (c.empty()) return sirEmptyCode;
    // After the cleaning, "4" need only be the first character, while "96" must be the whole code.
    if (c[0] != '4' && c != "96") return sirOtherClass;

    auto& f = a.Forms;
    if (c == "48") {
        f.fill(w);
    } else if (EsInList(w, r.AdjPluralOnly)) {
        if (EsEndsIn(w, "os")) {
            f[sacMascPlural] = w;
            // Unos also fills the feminine cell with unas, but a word in -as fills only its own.
            // The singular cells stay empty, so asking for them returns the given word.
            EsEndings("os=as", w, f[sacFemPlural]);
        } else if (EsEndsIn(w, "as")) {
            f[sacFemPlural] = w;
        }
    } else {
        f[sacMascSingular] = w;
        std::string& fem = f[sacFemSingular];
        // The first match wins. The pairs e=a and l=lla apply to demonstratives alone, since they
        // would otherwise turn grande into granda. A word that matches nothing, such as azul,
        // keeps its form in the feminine.
        const bool found = !EsInList(w, r.AdjInvariableFeminine) &&
                           (EsValue(r.AdjFeminineIrregular, w, fem) ||
                            (EsInList(w, r.AdjDemonstratives) && EsEndings("e=a,l=lla", w, fem)) ||
                            EsValue(r.AdjFeminineShort, w, fem) || EsEndings(r.AdjFeminineEndings, w, fem));
        if (!found) fem = w;
        // Both plurals are built from the finished singulars, so the feminine must be settled
        // first: aquel gives aquella, and that gives aquellas.
        f[sacMascPlural] = AdjectivePlural(f[sacMascSingular]);
        f[sacFemPlural] = AdjectivePlural(f[sacFemSingular]);
    }
    for (std::string& form : f)
        if (!form.empty()) form = a.Prefix + form + a.Suffix;
    return sirDone;
}

std::string SpanishAdjectiveForm(std::string_view word, std::string_view code, int number, int gender) {
    if (InflectSpanishAdjective(word, code) != sirDone) return std::string(word);
    const bool plural = number == 2;
    const bool feminine = gender == 2;
    const std::string& form =
        adjectiveState.Forms[feminine ? (plural ? sacFemPlural : sacFemSingular) : (plural ? sacMascPlural : sacMascSingular)];
    return form.empty() ? std::string(word) : form;
}

std::string SpanishPronounForm(std::string_view word, bool pronounFlag) {
    if (pronounFlag && word == "che") return "cui";
    return std::string(word);
}

std::string SpanishNumeralForm(std::string_view word, int gender) {
    std::string result(word);
    if (gender == 2 && EsInList(word, "<ambos><entrambos>")) EsEndings("os=as", word, result);
    return result;
}

namespace {

// The code that decides the part of speech, without its markers.
std::string_view PlainSpanishCode(std::string_view code) {
    std::string_view c = code;
    // When the byte is absent find gives npos and the whole text is kept. The result is a view
    // into the caller's code and lives no longer than it.
    c = c.substr(0, c.find('\x86'));
    c = c.substr(0, c.find('\x87'));
    if (!c.empty() && c[0] == '*') c.remove_prefix(1);
    return c;
}

TWordClassId SpanishCodeClass(std::string_view plainCode) {
    return plainCode.empty() ? PosUnknown : GrammarCodeToPos(plainCode, LangSpanish, true);
}

std::string GenerateSpanishFormOnce(std::string_view word, std::string_view c, TWordClassId pos,
                                    const TSpanishForm& form) {
    std::string result;
    switch (pos) {
    case PosNoun: result = SpanishNounForm(word, c, form.Number); break;
    case PosVerb:
        result = SpanishVerbForm(word, c, form.Tense, form.Person, form.Voice, form.VerbNumber, form.VerbGender,
                                 form.Negation);
        break;
    case PosAdjective:
    case PosDeterminer: result = SpanishAdjectiveForm(word, c, form.Number, form.Gender); break;
    case PosPronoun: result = SpanishPronounForm(word, form.PronounFlag); break;
    case PosNumeral: result = SpanishNumeralForm(word, form.Gender); break;
    default: break;
    }
    // An unhandled part of speech leaves result empty, and the word itself is returned instead.
    return result.empty() ? std::string(word) : result;
}

} // namespace

std::string GenerateSpanishForm(std::string_view word, std::string_view code, const TSpanishForm& form) {
    thread_local TFormMemo memo;
    const std::string_view c = PlainSpanishCode(code);
    const TWordClassId pos = SpanishCodeClass(c);
    // Only the fields the word's part of speech reads tell the forms apart.
    TFormKey key;
    // The key uses the cleaned code, so codes that differ only after the cut share an entry.
    key.Add(word).Add(c).Add(static_cast<int>(pos));
    // This switch must name every field that GenerateSpanishFormOnce reads for the same part of
    // speech. A field used there but left out here would make two different requests share one
    // stored form.
    switch (pos) {
    case PosNoun: key.Add(form.Number); break;
    case PosVerb:
        key.Add(form.Tense)
            .Add(form.Person)
            .Add(form.Voice)
            .Add(form.VerbNumber)
            .Add(form.VerbGender)
            .Add(static_cast<int>(form.Negation));
        break;
    case PosAdjective:
    case PosDeterminer: key.Add(form.Number).Add(form.Gender); break;
    case PosPronoun: key.Add(form.PronounFlag ? 1 : 0); break;
    case PosNumeral: key.Add(form.Gender); break;
    default: break;
    }
    // A hit skips the inflection, so the noun and adjective tables may still describe an earlier
    // word. Call the Inflect functions directly when the tables are wanted.
    if (const std::string* kept = memo.Find(key)) return *kept;
    std::string result = GenerateSpanishFormOnce(word, c, pos, form);
    memo.Keep(std::move(key), result);
    return result;
}
