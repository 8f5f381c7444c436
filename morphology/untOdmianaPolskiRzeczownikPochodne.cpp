// The words derived from a noun once its case forms exist: the relational
// adjective (stół, stołowy), the adjective in -ski (Kraków, Krakowski), the
// inhabitant noun (Kraków, Krakowianin), the diminutive (pies, piesek) and
// the feminine counterpart (nauczyciel, nauczycielka). The adjectives are
// kept in their nominative singular masculine.
#include "foundation/untLanguages.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "morphology/untOdmianaPolskiRzeczownik.h"
#include "morphology/untOdmianaPolskiRzeczownikTables.h"

namespace {
// Slot 18 is an input here: the feminine declension fills it with the archaic genitive plural, and
// the diminutive reads it. The other slots from 15 up receive the derived words.
enum : int { GEN = 2, PGEN = 9, OWY = 15, ZDROB = 16, FEMIN = 17, PGEN_ARCH = 18, SKI = 19, ANIN = 20 };
constexpr TCase ic = TCase::Ignore;

// The letters q and v are not in the set, so a word ending in one of them does not count as ending
// in a consonant.
const TCharSet& NounConsonants() {
    static const TCharSet consonants = [] {
        TCharSet set;
        for (char c : Lit("BCDFGHJKLMNPRSTWXZŚŹŁŻĆŃbcdfghjklmnprstwxzśźłżćń", LangPolish))
            set.Add(static_cast<unsigned char>(c));
        return set;
    }();
    return consonants;
}

bool EndsInCharOf(const std::string& word, const TCharSet& set) {
    return !word.empty() && set.Has(static_cast<unsigned char>(word.back()));
}

// The word with the first matching ending of the pairs replaced; the word
// itself when none matches.
std::string Replaced(const std::string& word, const std::string& pairs) {
    std::string out;
    return ReplaceEndingFromList(word, pairs, out, ic) ? out : word;
}

// The base the place-name derivations work on: the lemma without its vowel
// ending (Warszawa, Warszaw; Zakopane, Zakopan).
std::string PlaceStem(const std::string& lemma) {
    // The first fitting pair wins, so ie and ia must come before the single e and a, or the i
    // would stay on the stem. Names in -ki and -gi lose only the i: Helsinki gives Helsink.
    return Replaced(lemma, "ie=,e=,o=,ia=,a=,y=,ki=k,gi=g");
}
} // namespace

// The case slots and the stem marker must be filled before this call. None of the five steps reads
// a slot that another one writes, so their order among themselves is free.
void TOdmianaPolskiRzeczownik::DeriveWords() {
    DeriveOwyAdjective();
    DeriveSkiAdjective();
    DeriveAninNoun();
    DeriveDiminutive();
    DeriveFeminine();
}

void TOdmianaPolskiRzeczownik::DeriveOwyAdjective() {
    // Personal nouns and names first take the adjective of a person or place.
    if (NounClass == 0 || IsLangUpperAt(Lemma, 1, LangPolish)) {
        // Personal nouns and names work on the word without its vowel ending, while the general
        // rules further down work on the full lemma.
        const std::string s = Replaced(Lemma, "ie=,e=,o=,ia=,a=,y=");
        if (!ApplyTable(PL_TEXT("Norweg=Norweski,macho=machowy,tata=tatowy,tato=tatowy,prezes=prezesowy"),
                        OWY) &&
            !ApplyPairs(s, PL_TEXT("ów=owski"), OWY) &&
            !ApplyPairs(s, PL_TEXT("ch=ski,z=ski,s=ski,sz=ski,ż=ski,szcz=ski,śl=ski"), OWY) &&
            !ApplyPairs(s, PL_TEXT("d=dzki,dz=dzki,dź=dzki,dż=dzki,dt=dzki"), OWY)) {
            // A word in -k gets two adjectives, -cki first and -czny second. The other endings in
            // this list have no second one.
            if (ApplyPairs(s, PL_TEXT("t=cki,c=cki,ć=cki,cz=cki,k=cki"), OWY))
                ApplyPairs(s, "k=czny", OWY, 2);
            else
                ApplyPairs(s, PL_TEXT("rz=rski,sz=ski,cz=cki,n=ński,ł=lski,rz=rski,r=rski"), OWY);
        }
        // An empty slot means that no ending fitted, and the word goes on to the general rules.
        // Praga, for example, becomes Prag, and g has no pair above.
        if (!Cell(OWY).empty()) return;
    }
    if (ApplyTable(PL_TEXT("Norweg=Norweski,miesiąc=miesięczny,rok=letni,tysiąc=tysięczny,godzina=godzinny,"
                           "krotka=krotny"),
                   OWY))
        return;

    // Each rule writes OWY and, where it has one, the second adjective.
    const auto rule = [this](const std::string& pairs, const std::string& second = {}) {
        // The second list is tried only after the first has matched, so a second spelling never
        // stands without a first. For dziennik the rule on nik writes dziennikowy and then
        // dzienniczy.
        if (!ApplyPairs(Lemma, pairs, OWY)) return false;
        if (!second.empty()) ApplyPairs(Lemma, second, OWY, 2);
        return true;
    };
    if (NounClass >= 0 && NounClass <= 2 &&
        rule(PL_TEXT("niec=ńcowy,ta=cki,ca=czy"), PL_TEXT("niec=ńczy,ta=towy,ca=cowy")))
        return;
    if (rule("ciel=cielski,nik=nikowy,tor=torski,arz=arzowy,nt=ntowy",
             "nik=niczy,tor=torowy,arz=arski,nt=ncki"))
        return;
    if (rule("terapia=terapeutyczny,cja=cyjny,sja=syjny,zja=zyjny")) return;
    // Has to run before the rule on nia and the one on plain ia, which would also fit. Kopalnia
    // thus gives kopalniany and not a form in -niczny.
    if (rule(PL_TEXT("tia=tyjny,dia=dyjny,lnia=lniany,rnia=rniany,źnia=źniczy"))) return;
    if (rule("gia=giczny,ria=ryczny,nia=niczny", "gia=gijny,ria=ryjny,nia=nijny")) return;
    if (EndsWithAnyOf(Lemma, "fia,bia,pia", ic)) {
        rule("ia=iczny", "ia=ijny");
        return;
    }
    if (EndsWithAnyOf(Lemma, "hia,mia", ic)) {
        // The same two endings as in the block above with their ranks exchanged: chemia gives
        // chemijny first, filozofia gives filozoficzny first.
        rule("ia=ijny", "ia=iczny");
        return;
    }
    if (rule("ia=yjny", "ia=yczny")) return;
    if (rule("ika=iczny,yka=yczny,zm=styczny")) return;
    if (rule("ywa=ywowy", "ywa=ywny")) return;
    if (rule("stwo=ski,ctwo=czy", "ctwo=czy")) return;
    if (EndsWithAfterCharIn(Lemma, NounVowels(), "ja")) {
        rule("ja=jowy");
        return;
    }
    // The fallback builds on the genitive because the vowel changes of the stem are already made
    // there: stół, stołu, stołowy; noc, nocy, nocowy. Without a genitive no adjective is written.
    const std::string gen = Cell(GEN);
    if (!gen.empty())
        ApplyPairs(gen, "a=owy,u=owy,y=owy,ni=niowy,si=siowy,zi=ziowy,ci=ciowy,ki=kowy,gi=gowy,i=owy", OWY);
}

void TOdmianaPolskiRzeczownik::DeriveSkiAdjective() {
    // Both parts of these compounds change, which ending pairs cannot do: the k=cki pair would
    // turn Białystok into Białystocki.
    if (ApplyTable(PL_TEXT("Białystok=Białostocki,Krasnystaw=Krasnostawski"), SKI)) return;
    // Warszawa becomes Warszaw, fits no list and takes plain -ski at the end. Bydgoszcz loses the
    // whole szcz and gives Bydgoski; this works because szcz stands before cz and z in the last
    // list.
    const std::string s = PlaceStem(Lemma);
    if (ApplyPairs(s, PL_TEXT("ów=owski"), SKI) ||
        ApplyPairs(s, PL_TEXT("g=ski,ch=ski,s=ski,ż=ski,śl=ski"), SKI) ||
        ApplyPairs(s, PL_TEXT("d=dzki,dź=dzki,dż=dzki,dt=dzki"), SKI) ||
        ApplyPairs(s, PL_TEXT("t=cki,c=cki,ć=cki,ck=cki,k=cki,n=ński,ł=lski"), SKI) ||
        ApplyPairs(s, "szcz=ski,cz=cki,dz=dzki,rz=rski,sz=ski,z=ski", SKI))
        return;
    Put(SKI, s + "ski");
}

void TOdmianaPolskiRzeczownik::DeriveAninNoun() {
    const std::string s = PlaceStem(Lemma);
    if (ApplyPairs(s, PL_TEXT("ów=owianin"), ANIN)) return;
    // The first spelling drops the fleeting e and the second keeps it: Sosnowiec gives
    // Sosnowczanin and Sosnowiecczanin.
    if (ApplyPairs(s, PL_TEXT("iec=czanin,ec=czanin,iek=czanin,ek=czanin,niec=ńczanin"), ANIN)) {
        ApplyPairs(s, "iec=iecczanin,ec=ecczanin,iek=iekczanin,ek=ekczanin,niec=niecczanin", ANIN, 2);
        return;
    }
    // The pair for sk precedes the one for k, so Gdańsk gives Gdańszczanin. Praga, cut to Prag,
    // gives Prażanin.
    if (ApplyPairs(s, PL_TEXT("g=żanin,ch=szanin,sk=szczanin,k=czanin"), ANIN)) return;
    // These consonants take -anin without a softening i: Paryż, Paryżanin. Returning here also
    // means that the z, c and d pairs below meet only letters that are not part of sz, cz, rz or
    // dz.
    if (EndsWithAnyOf(s, PL_TEXT("sz,ż,cz,l,rz,dz"), TCase::Exact)) {
        Put(ANIN, s + "anin");
        return;
    }
    if (ApplyPairs(s,
                   PL_TEXT("sn=śnianin,zn=źnianin,z=zianin,s=sianin,c=czanin,d=dzianin,st=ścianin,t=cianin"),
                   ANIN) ||
        ApplyPairs(s, PL_TEXT("ć=cianin,ź=zianin,ś=sianin,ń=nianin"), ANIN))
        return;
    // Any other stem takes the softening i: Warszaw, Warszawianin.
    Put(ANIN, s + "ianin");
}

void TOdmianaPolskiRzeczownik::DeriveDiminutive() {
    // The same flag also holds back the feminine counterpart.
    if (ModuleFlags[1]) return;
    const std::string pgen = Cell(PGEN);
    if (NounClass == 3) {
        if (ApplyPairs(Lemma, "ni=nka,rnia=renka,lnia=lenka,pla=pelka,bla=belka,sja=syjka", ZDROB)) return;
        if (EndsWithText(Lemma, "a", ic)) {
            if (!Cell(PGEN_ARCH).empty()) {
                // The archaic genitive plural gives the joining syllable ready made: partia,
                // partyj, partyjka.
                Put(ZDROB, Cell(PGEN_ARCH) + "ka");
            } else {
                // The genitive plural already has the inserted e or the ó that the diminutive
                // needs: książek gives książeczka, nóg gives nóżka, szkół gives szkółka.
                ApplyPairs(pgen, PL_TEXT("k=czka,g=żka,c=czka,ch=szka,h=żka,=ka"), ZDROB);
                ApplyPairs(Lemma, "ia=ijka,ja=yjka", ZDROB, 2);
                ApplyPairs(Lemma, "ia=yjka", ZDROB, 3);
            }
        } else if (EndsWithAnyOf(pgen, "i,y", ic) && Cell(PGEN, 2).empty()) {
            ApplyPairs(Lemma, PL_TEXT("nia=ńka,cia=ćka,zia=źka,sia=śka,a=ka"), ZDROB);
        } else if (!ApplyPairs(Lemma, PL_TEXT("ć=tka,w=wka"), ZDROB) &&
                   EndsInCharOf(Lemma, NounConsonants())) {
            Put(ZDROB, Lemma + "ka");
        }
    } else if (NounClass == 4) {
        if (ApplyPairs(Lemma, "two=tewko,dio=dyjko,enie=onko,sko=seczko,smo=semko", ZDROB)) return;
        if (EndsInCharOf(pgen, NounConsonants())) {
            // Built on the genitive plural for the same reason: jabłek gives jabłeczko. The empty
            // pair at the end adds -ko to any other consonant.
            ApplyPairs(pgen, PL_TEXT("k=czko,g=żko,ch=szko,ń=ńko,=ko"), ZDROB);
            ApplyPairs(pgen, PL_TEXT("ń=nko"), ZDROB, 2);
        } else if (EndsWithAnyOf(pgen, "i,y", ic)) {
            ApplyPairs(Lemma, "o=ko", ZDROB);
        }
    } else if (NounClass >= 0 && NounClass <= 2) {
        // Removing the genitive ending yields the stem with its alternations made: stołu gives
        // stoł, from which the pass makes stołek and stolik.
        const std::string s = Replaced(Cell(GEN), "a=,u=");
        std::string value;
        if (ListValueOfKey(s, PL_TEXT("piec=piecyk,koc=kocyk,kieł=kiełek"), value)) {
            Put(ZDROB, value);
        } else if (EndsWithAfterCharIn(Lemma, NounConsonants(), "ek") &&
                   CountSyllables(Lemma, LangPolish) > 1) {
            // Works on the lemma because the genitive has lost the e: zamek gives zameczek here,
            // whereas the stem zamk would give zamczek.
            ApplyPairs(Lemma, "ek=eczek", ZDROB);
        } else {
            DiminutivePass(s, 1);
            // Marker 7 stands for a dropped e, so the full lemma gets a pass of its own into
            // spellings 3 and 4. For pies the stem ps gives psek and psik, then the lemma gives
            // piesek and piesik.
            if (StemMarker == 7) DiminutivePass(Lemma, 3);
        }
    }
}

// One pass of the masculine diminutive on a word: the first rule that fits
// writes the spelling `first` and, where it has one, the spelling after it.
void TOdmianaPolskiRzeczownik::DiminutivePass(const std::string& w, int first) {
    const auto rule = [&](const std::string& pairs, const std::string& second = {}) {
        if (!ApplyPairs(w, pairs, ZDROB, first)) return false;
        if (!second.empty()) ApplyPairs(w, second, ZDROB, first + 1);
        return true;
    };
    if (rule("iec=czyk,ec=czyk,c=czek,ek=eczek", "ec=czek,c=cek")) return;
    if (rule(PL_TEXT("k=czek,ku=czek,ga=żek,gu=żek,ch=szek"))) return;
    if (rule(PL_TEXT("ć=ciek,ź=ziek,ś=siek,ń=niek"), PL_TEXT("ć=cik,ź=zik,ś=sik,ń=nik"))) return;
    // The clusters st and zd must come before t and d: list gives listek and liścik, kot gives
    // kotek and kocik.
    if (rule(PL_TEXT("st=stek,zd=zdek,t=tek,d=dek,ł=łek,r=rek,j=jek"),
             PL_TEXT("st=ścik,zd=ździk,t=cik,d=dzik,ł=lik,r=rzyk")))
        return;
    // The digraphs are tested first because the second list contains a plain z, which would also
    // fit cz, rz and sz. So kosz gives koszek and koszyk, but dom gives domek and domik. A word in
    // any other letter gets nothing from this pass.
    std::string b;
    if (EndsWithAnyOf(w, PL_TEXT("cz,rz,sz,ż"), ic))
        b = "yk";
    else if (EndsWithAnyOf(w, "b,f,p,l,m,n,s,z,w,x", ic))
        b = "ik";
    else
        return;
    Put(ZDROB, w + "ek", first);
    Put(ZDROB, w + b, first + 1);
}

void TOdmianaPolskiRzeczownik::DeriveFeminine() {
    if ((NounClass != 0 && NounClass != 2) || ModuleFlags[1]) return;
    // The first fitting pair decides, so mistrz has to precede rz, and the empty pair that adds
    // -ka comes last. Words in g or a that fit no earlier pair are written unchanged.
    ApplyPairs(
        Lemma,
        PL_TEXT("mistrz=mistrzyni,pan=pani,anin=anka,ńczyk=nka,ch=szka,niec=nka,rz=rka,ta=tka,ca=czyni,"
                "k=czka,y=a,g=g,a=a,=ka"),
        FEMIN);
    ApplyPairs(Lemma, "pan=panka", FEMIN, 2);
}
