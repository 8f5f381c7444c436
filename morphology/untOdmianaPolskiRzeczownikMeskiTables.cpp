// Word lists of the masculine declension and of the masculine oblique stem.
// Each list is an angle-bracket list ("<word><word>"), common words first.
#include "morphology/untOdmianaPolskiRzeczownikTables.h"

// Masculine nouns in -er whose e drops in the oblique cases (sweter, swetra;
// Aleksander, Aleksandra): older loan words, tools and ranks, classical and
// Germanic names, rivers. Nouns in -er not listed keep the e (rower, rowera)
// unless their code marks it fleeting.
const char* const NounErFleetingList =
    "<sweter><wicher><kufer><koper><kuper><puder><cylinder><półcylinder><plaster><kanister><magister>"
    "<tornister><skafander><świder><belfer><bimber><arbiter><superarbiter><kaliber><koliber><meander>"
    "<oleander><palisander><koriander><szyfer><cynober><cząber><chaber><kaper><szyper><fiakier><szwagier>"
    "<bunkier><jaskier><lukier><Węgier><kalander><tender><kuter><superkuter><szuter><raster><kataster>"
    "<kadaster><alabaster><pilaster><oleaster><register><ester><poliester><aster><filister><frater>"
    "<konfrater><bonifrater><kumoter><szaber><szacher><laufer><majcher><frajter><gefrajter><klajster>"
    "<knaster><olster><comber><ceber><ceper><bamber><fąfer><pauper><rober><rajsfeder><sztyber><szyber>"
    "<szponder><tryper><wihajster><kliwer><bomkliwer><balonkliwer><kapodaster><onager><gater><dunder>"
    "<holender><olender><olęder><Holender><Hollender><prezbiter><archiprezbiter><blister><klaster><junkier>"
    "<kamerjunkier><łagier><lagier><świekier><wągier><ablegier><aplegier><bagier><kwakier><lugier><szankier>"
    "<ankier><turboświder><Aleksander><Alexander><Sylwester><sylwester><Kacper><Kasper><Luter><luter>"
    "<Leander><Menander><Lizander><Skamander><Anaksymander><Terpander><Ewander><Antypater><Zoroaster><Tyber>"
    "<Niger><Wawer><Świder><Dniester><Ister><Kośmider><jegier><feldjegier><feldjeger><klister><bunker>"
    "<harmider><kamember><kamamber><Meleager><Odoaker><pater><diopter><lager><farwater><geter><luger><esker>"
    "<anker><skraber><cluster><Ulster><ulster><kliper><tekster>";

// Nouns in -ec that keep their e (Quebec, Quebecu; Perec, Pereca): foreign
// names and words whose -ec is not the Polish suffix, such as the colloquial
// Polish word for an expert.
const char* const NounEcKeepList = "<Quebec><Québec><spec><Perec><Lec><Lautrec><Alec>";

// Nouns in -eć that keep their e (śmieć, śmiecia; kmieć, kmiecia).
const char* const NounEcAccentKeepList = "<śmieć><kmieć><cieć><rupieć><berbeć><waszeć>";

// Nouns in -ek that keep their e (lek, leku; Uzbek, Uzbeka): one-syllable
// words (wiek, ciek and their compounds), loan words, units, ethnic names,
// the fossil men in -pitek and biblical names in -melek.
const char* const NounEkKeepList =
    "<lek><wiek><człek><Grek><Uzbek><Aztek><Olmek><Toltek><Zapotek><czek><stek><bek><trek><skrzek><ściek>"
    "<wyciek><przeciek><odciek><zaciek><ciek><naciek><rozciek><wodociek><wypiek><spiek><przypiek><półwiek>"
    "<esbek><chadek><endek><esdek><gensek><zek><kodek><Shrek><geek><igrek><ygrek><Igrek><Ygrek><Kazbek>"
    "<Biszkek><Osijek><Windhoek><Baalbek><Newsweek><Leeuwenhoek><Melchizedek><melchizedek><megaparsek>"
    "<orbitrek><achterdek><spardek><dek><tenrek><smrek><ćwiek><Ćwiek><Kwiek><Szembek><Hayek><flek><brek>"
    "<rebek><australopitek><afropitek><ardipitek><driopitek><gigantopitek><limnopitek><mezopitek><oreopitek>"
    "<parapitek><pliopitek><propliopitek><ramapitek><Abimelek><Achimelek><Adramelek><Ebedmelek><Dubczek>"
    "<euroczek><paralek><wszechlek><ekolek><wodościek><żabiściek><przesiek><zasiek><przysiek><Rek><rek><Lek>"
    "<parsek><kiloparsek><gigaparsek><italogrek><grek><Mixtek><kek><Mistek><ubek>";

// Nouns in -kiel that keep their e (Jankiel, Jankiela), unlike cyrkiel, cyrkla.
const char* const NounKielKeepList = "<Jankiel><Bukiel>";

// Nouns in -bel that keep their e (decybel, decybela), unlike rubel, rubla.
const char* const NounBelKeepList = "<decybel><bel><Pachelbel>";

// Nouns and names in -del that keep their e (burdel, burdelu; Fidel, Fidela),
// unlike szpadel, szpadla.
const char* const NounDelKeepList =
    "<burdel><autoburdel><asfodel><Fidel><Claudel><Fernandel><Vondel><Gardel><aludel><Surdel><Pindel><Mandel>";

// Nouns and names in -fel that keep their e (portfel, portfela), unlike
// kartofel, kartofla.
const char* const NounFelKeepList = "<portfel><falafel><Mefistofel><Achitofel><Effel><Zefel>";

// Nouns in -chel that keep their e (Michel, Michela), unlike kachel, kachla.
const char* const NounChelKeepList = "<Michel>";

// Nouns in -hel whose e drops (Breughel, Breughla); others keep it (mohel).
const char* const NounHelFleetingList = "<Breughel>";

// Nouns in -mel whose e drops (Homel, Homla); others keep it (karmel).
const char* const NounMelFleetingList = "<Homel><Rommel><szymel><rumel>";

// Nouns and names in -sel that keep their e (pesel, pesela), unlike diesel,
// diesla.
const char* const NounSelKeepList = "<pesel><piksel><megapiksel><subpiksel><Kessel><Russel><Wessel><Wiesel><Lessel>";

// Nouns in -tel whose e drops (kitel, kitla); others keep it (hotel, fotel).
const char* const NounTelFleetingList =
    "<kitel><pytel><hantel><achtel><wiertel><fyrtel><bajtel><harbajtel><rostbratel><rozbratel><cetel><mitel>"
    "<rytel><tytel><Goetel><Bartel>";

// Nouns in -vel whose e drops (Havel, Havla); others keep it (Ravel).
const char* const NounVelFleetingList = "<Havel>";

// Nouns in -wąż that keep the ą (Odrowąż, Odrowąża), unlike wąż, węża.
const char* const NounWazKeepList = "<Odrowąż>";

// Nouns whose e drops where no ending rule looks (pies, psa; sen, snu;
// łeb, łba; ocet, octu; bęben, bębna; najem, najmu).
const char* const NounFleetingWordList =
    "<pies><sen><bez><owies><mech><łeb><lew><len><szew><dech><chrzest><giez><kiep><Lew><kunopies><półsen>"
    "<ocet><oset><bęben><pozew><bochen><półbochen><błazen><rożen><najem><wynajem><podnajem><zajem><poczet><półwysep>"
    "<Łobez><mrówkolew><Mniszech><Pies><wełnolen><elanolen>";

// Masculine nouns and names in -e that decline with an apostrophe (remake'a,
// Shakespeare'a); any other masculine noun in -e without a subtype of its
// own stays undeclined (attaché).
const char* const NounDeclinableEList =
    "<remake><ragtime><penthouse><college><image><Shakespeare><George><Mike><Steve><Joyce><Bruce>";

// Masculine nouns and place names whose final labial is soft, so that an i
// comes before the ending (gołąb, gołębia; Wrocław, Wrocławia).
const char* const NounSoftLabialList =
    "<gołąb><jastrząb><paw><żółw><karp><żuraw><czerw><drób><ołów><jedwab><półjedwab><kiełb><drop><cietrzew>"
    "<modrzew><karw><korab><tułów><przedtułów><głowotułów><wab><badziew><tetraetyloołów><czteroetyloołów>"
    "<superjastrząb><Żuraw><Jastrząb><Kurp><kurp><Wrocław><Inowrocław><Radom><Oświęcim><Bytom><Chocim>"
    "<Okocim><Prokocim><Pcim><Pasym><Stradom><Strzegom><Wolbrom><Torzym><Zagrzeb><Gocław><Pęcław><Siepraw>"
    "<Unisław><Perejasław><Drzycim><Walim><Zadzim><Borzytuchom><Wielisław><Przecław><Kiełb><Karp><Paw><Czerw>"
    "<Cietrzew><Korab><Karw><żomp>";

// The masculine surname in -o that declines like a feminine noun in -a
// (Kościuszko, Kościuszki).
const char* const NounOSurnameList = "<Kościuszko>";

// Masculine nouns whose genitive plural is -ów where their soft or hushing
// ending would otherwise give -i or -y (cel, celów; strój, strojów; kicz,
// kiczów).
const char* const NounGenitivePluralOwList =
    "<cel><handel><cowboy><bój><spokój><strój><rozwój><gaj><kraj><klej><zwój><nastrój><podbój><przebój>"
    "<rozbój><odbój><zdrój><konsul><wicekonsul><wuj><stryj><ryj><bej><pigmej><plebej><woj><mikołaj><buhaj>"
    "<nahaj><mintaj><bugaj><burżuj><azyl><edyl><jarl><kreol><kicz><lincz><pucz><poncz><płacz><proboszcz>"
    "<carewicz><królewicz><samograj><drobnoustrój><niedorozwój><wodopój><zawój>";

// Masculine nouns in -a and -o, mostly names for a clumsy or pitiable
// person, whose plural is that of things (te sieroty, te niedojdy).
const char* const NounAStemThingPluralList =
    "<mąciwoda><przybłęda><niedojda><sierota><chamojło><niezdara><gapa><oferma><ciamajda><fajtłapa><łajza>"
    "<pierdoła><niemota><ciapa><fujara><beksa><niezguła><gaduła><maruda><zrzęda><łachudra><szelma><jąkała>"
    "<niedorajda><ofiara><ślamazara><mizerota><flądra><łachmyta><menda><szmata><zakała><moczygęba><gnida>"
    "<ciura><safanduła><sknera><zadziora><przechrzta><wychrzta><klecha><cholera><kreatura>";

// Names of one person that have no plural (Jezus, Mahomet).
const char* const NounNoPluralNameList =
    "<Jezus><Chrystus><Mahomet><Budda><Konfucjusz><Zaratustra><Mojżesz><Lucyfer>";
