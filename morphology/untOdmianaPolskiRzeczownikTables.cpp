#include "morphology/untOdmianaPolskiRzeczownikTables.h"

// Masculine nouns in -er whose e drops in the oblique cases (sweter, swetra;
// Aleksander, Aleksandra): older loan words and classical names. Nouns in -er
// not listed keep the e unless their code marks it fleeting.
const char* const NounErFleetingList =
    "<sweter><wicher><kufer><kuper><koper><puder><kaper><szyper><fiakier><szwagier><magister><kanister><cylinder>"
    "<kalander><meander><oleander><tender><Aleksander><Kacper><Kasper><Luter><Leander><Menander><Lizander>"
    "<Skamander><Tyber><Niger>";

// Nouns in -ec that keep their e (Quebec, Quebecu): foreign names whose -ec
// is not the Polish suffix.
const char* const NounEcKeepList = "<Quebec><Québec>";

// Nouns in -eć that keep their e (śmieć, śmiecia).
const char* const NounEcAccentKeepList = "<śmieć>";

// Nouns in -ek that keep their e (lek, leku; Uzbek, Uzbeka): short loan
// words, ethnic names and the nouns in -ciek and -wiek.
const char* const NounEkKeepList =
    "<bek><czek><lek><stek><trek><skrzek><wiek><ciek><ściek><wyciek><przeciek><odciek><Uzbek><Grek><Aztek>"
    "<Olmek><Toltek>";

// Nouns in -kiel that keep their e: none common; the code marks such an entry.
const char* const NounKielKeepList = "";

// Nouns in -bel that keep their e (decybel, decybela), unlike rubel, rubla.
const char* const NounBelKeepList = "<bel><decybel>";

// Nouns in -del that keep their e (burdel, burdelu), unlike szpadel, szpadla.
const char* const NounDelKeepList = "<burdel>";

// Nouns in -fel that keep their e: none is common enough to list; the code
// of such an entry keeps it.
const char* const NounFelKeepList = "";

// Nouns in -chel that keep their e.
const char* const NounChelKeepList = "<Michel>";

// Nouns in -hel whose e drops: none common; the code marks such an entry.
const char* const NounHelFleetingList = "";

// Nouns in -mel whose e drops: none common; the code marks such an entry.
const char* const NounMelFleetingList = "";

// Nouns in -sel that keep their e: none common; the code marks such an entry.
const char* const NounSelKeepList = "";

// Nouns in -tel whose e drops: none common; the code marks such an entry.
const char* const NounTelFleetingList = "";

// Nouns in -vel whose e drops: none common; the code marks such an entry.
const char* const NounVelFleetingList = "";

// Nouns in -wąż that keep the ą: none common; the code marks such an entry.
const char* const NounWazKeepList = "";

// Nouns whose e drops in a position the ending rows do not test (pies, psa;
// sen, snu; łeb, łba; chrzest, chrztu).
const char* const NounFleetingWordList =
    "<pies><sen><bez><owies><mech><łeb><lew><len><szew><dech><chrzest><giez><kiep><Lew>";

const TCharSet& NounLowerVowels() {
    static const TCharSet vowels = [] {
        TCharSet set;
        for (char c : Lit("aeiouyąęó", LangPolish)) set.Add(static_cast<unsigned char>(c));
        return set;
    }();
    return vowels;
}
