// Exception lists of the feminine and plural-only declensions, each an
// angle-bracket list ("<word><word>") in UTF-8. What makes a word belong is
// said at each definition; common words come first.
#include "morphology/untOdmianaPolskiRzeczownikTables.h"

// Bands known by one plural foreign word: Polish leaves the name undeclined
// (koncert Beatles).
const char* const NounBandNameList = "<Beatles><Doors><Eagles><Ramones><Kinks><Monkees><Pixies><Smiths>";

// Given names in -cia whose i is a vowel of its own, so the genitive is -ii
// (Lucia, Lucii) where a Polish -cia gives -ci (Kasia, Kasi).
const char* const NounIaNameList = "<Lucia><Felicia>";

// Feminine nouns in -ia whose genitive is -i (ziemia, ziemi; Gdynia, Gdyni):
// the i only softens the consonant before it, where the rules would give -ii
// after m, b, w and a vowel + n. Common nouns, given names, place names.
const char* const NounIaGenitiveIList =
    "<ziemia><głębia><Gdynia><skrzynia><świnia><Bośnia><Hania><kuchnia><studnia><suknia><wiśnia><łania><dynia>"
    "<jaskinia><pustynia><świątynia><gospodynia><bania><Ania><Tania><Bronia><Frania><Genia><Sonia><Zosia><Kasia>"
    "<Basia><ciocia><babcia><mamusia><niania><Marysia><Gosia><Krysia><babunia><mamunia><kania><rękojmia><Rumia>"
    "<skrobia><stułbia><chełbia><panwia><Kazia>";

// Endearing names and kinship words whose vocative is -u (babciu, Kasiu, Olu).
const char* const NounEndearingList =
    "<babcia><ciocia><mamusia><niania><Kasia><Basia><Zosia><Marysia><Gosia><Krysia><Asia><Tosia><Hania><Ania>"
    "<córcia><mamunia><babunia><Józia><Jasia><Stasia><Frania><Misia><Ola>";

// Feminine nouns in -a whose o or ę becomes ó or ą in the genitive plural
// (droga, dróg; siostra, sióstr; księga, ksiąg), besides those the endings
// -goda, -noga, -szkoła, -łoga, -groda, -komora already mark.
const char* const NounOAlternationList =
    "<doba><osoba><woda><droga><księga><męka><sowa><głowa><krowa><rola><szkoda><zgoda><pogoda><nagroda>"
    "<przygoda><swoboda><uroda><przeszkoda><wygoda><ozdoba><choroba><sobota><robota><stopa><koza><poza>"
    "<przysięga><kłoda><jagoda><broda><mowa><podkowa><budowa><rozmowa><siostra><moda><ugoda><zagroda><trwoga>"
    "<ostroga><podłoga><załoga><zmora><pora><obora><zapora><podpora><smoła><pszczoła><stodoła><wola><niewola>"
    "<dola><brzoza><płoza><żałoba><wątroba><umowa><połowa><odmowa><niezgoda><osnowa><cnota><gospoda><zapomoga><osłoda>";

// Nouns in -nia and -la whose genitive plural is -ni / -li first and -ń / -l
// second (kawiarni, kawiarń), where their ending alone would put -ń first.
const char* const NounNiaLiFirstList =
    "<poczekalnia><uczelnia><czytelnia><morela><idylla><pralnia><kawiarnia><piekarnia><księgarnia><drukarnia>"
    "<palarnia><sypialnia><kopalnia><jadalnia><pływalnia><stolarnia><kwiaciarnia><spiżarnia><mleczarnia>"
    "<suszarnia><wypożyczalnia><przechowalnia><cieplarnia><przymierzalnia><kręgielnia><gorzelnia>";

// Nouns in -ela, -ila, -ola, -ula, -yla whose genitive plural is -li (with -l
// beside it), mostly loan words (kontroli, fasoli, gondoli); other nouns in
// -la have -l alone (sal, cel).
const char* const NounLaGenitiveLiList =
    "<flanela><bagatela><gondola><kontrola><fasola><szynszyla><motela><Kamila><jola><etola><aureola><konsola>"
    "<pergola><akwarela><makrela><gazela><barkarola><busola><fumarola><karawela><kamizela><karambola><klientela>"
    "<kuratela><parantela><lamela><radiola><tarantela><tombola><wakuola><diastola><hiperbola><gladiola><sardela>"
    "<mirabela><muszkatela><favela><rukola><kapriola><triola><karmaniola><tutela><autokontrola><samokontrola>"
    "<fiola><drozofila><kamaryla><mantyla><espadryla><pastyla><sabadyla><seradela><cytronela>";

// Nouns in -nia that, like kalumnia, take -nii in the genitive plural: the
// ending after m or nn is not the Polish soft -nia.
const char* const NounNiaNiiList = "<kalumnia><Alemannia><Polihymnia><insomnia>";
