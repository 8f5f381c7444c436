#include "morphology/untOdmianaPolskiRzeczownikTables.h"

// Bands known by one plural foreign word: Polish leaves the name undeclined
// (koncert Beatles).
const char* const NounBandNameList = "<Beatles><Doors><Eagles><Ramones><Kinks><Monkees><Pixies><Smiths>";

// Feminine names in -ia whose genitive is -ii although the -ia follows a
// consonant that usually gives -i.
const char* const NounIaNameList = "<Zofia><Julia>";

// Feminine nouns in -ia whose genitive is -i (ziemia, ziemi): the i only
// softens the consonant before it. Common nouns, given names, place names.
const char* const NounIaGenitiveIList =
    "<ziemia><głębia><Gdynia><skrzynia><świnia><Bośnia><Hania><kuchnia><studnia><suknia><wiśnia><stajnia><pralnia>"
    "<łania><dynia><jaskinia><pustynia><Ania><Zosia><Kasia><Basia><ciocia><babcia>"
    "<mamusia><niania><Marysia><Gosia><Krysia><Asia><Tosia><Józia><Kania><kania>";

// Endearing names and kinship words whose vocative is -u (babciu, Kasiu).
const char* const NounEndearingList =
    "<babcia><ciocia><mamusia><niania><Kasia><Basia><Zosia><Marysia><Gosia><Krysia><Asia><Tosia><Hania><Ania>"
    "<córcia><mamunia><babunia><Józia><Jasia><Stasia><Frania><Misia>";

// Feminine nouns in -a whose o or ę becomes ó or ą in the genitive plural
// (droga, dróg; ręka, rąk; księga, ksiąg).
const char* const NounOAlternationList =
    "<doba><osoba><woda><droga><księga><męka><sowa><głowa><krowa><rola><szkoda><zgoda><pogoda><nagroda>"
    "<przygoda><swoboda><uroda><przeszkoda><wygoda><ozdoba><choroba><próba><sobota><robota><stopa>"
    "<koza><poza><przysięga>"
    "<kłoda><jagoda><broda><mowa><podkowa><budowa><rozmowa><siostra>";

// Nouns in -nia and -la whose genitive plural is -ni / -li first.
const char* const NounNiaLiFirstList =
    "<poczekalnia><uczelnia><czytelnia><morela><idylla><pralnia><kawiarnia><piekarnia><księgarnia><drukarnia>"
    "<palarnia><sypialnia><rozlewnia><wytwórnia><kotłownia><świątynia>";

// Nouns in -ela, -ila, -ola, -ula, -yla whose genitive plural is -li.
const char* const NounLaGenitiveLiList =
    "<flanela><bagatela><gondola><kontrola><fasola><szynszyla><motela><Kamila><jola><etola><aureola>"
    "<Sybilla>";

// Names in -nia that, like kalumnia, take -nii in the genitive plural.
const char* const NounNiaNiiList = "<kalumnia><Kalifornia><Pensylwania><Tasmania>";

const TCharSet& NounLowerVowels() {
    static const TCharSet vowels = [] {
        TCharSet set;
        for (char c : Lit("aeiouyąęó", LangPolish)) set.Add(static_cast<unsigned char>(c));
        return set;
    }();
    return vowels;
}
