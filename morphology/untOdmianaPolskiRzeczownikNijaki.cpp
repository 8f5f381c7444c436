// Neuter nouns: -o, -e, -ę, -um and the adjectival nouns in -e.
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "morphology/untOdmianaPolskiRzeczownik.h"
#include "morphology/untOdmianaPolskiRzeczownikTables.h"

namespace {
// Fills the singular and plural cells, slots 1 to 14, of a neuter noun as a chain in which later
// cases are derived from earlier cells. The singular genitive feeds the dative, instrumental and
// often the locative; the nominative plural feeds the dative plural, which in turn feeds the
// instrumental and locative plural. The blocks therefore cannot be reordered freely, and a wrong
// early form spreads to those after it. In each block, word lists and narrow endings come before
// the general pairs that would also match them.
enum : int { NOM = 1, GEN, DAT, ACC, INS, LOC, VOC, PNOM, PGEN, PDAT, PACC, PINS, PLOC, PVOC };
} // namespace

void TOdmianaPolskiRzeczownik::DeclineNeuter() {
    const TCase ic = TCase::Ignore;
    Put(NOM, Lemma);
    // Past this guard the lemma ends in e, o, ę or um, and the later final branches count on that.
    if (NounSubtype == 9 || LemmaIn(PL_TEXT("<banjo>"), true) ||
        (!EndsWithAnyOf(Lemma, PL_TEXT("e,o,ę"), ic) && !EndsWithText(Lemma, "um", ic))) {
        FillIndeclinable();
        return;
    }
    // Switches a noun in -e to adjective endings: Zakopane, Zakopanego, Zakopanemu instead of the
    // -a and -u of pole, pola, polu.
    const bool adjectival = HasDigit(5);
    const bool facsimile = LemmaIn("<faksymile><facsimile>", true);

    // Genitive singular.
    if (facsimile) {
        Put(GEN, Lemma);
    } else if (!ApplyPairs(Lemma, adjectival ? PL_TEXT("e=ego") : PL_TEXT("e=a,o=a,um=um"), GEN)) {
        // Reached by nouns in -ę, which no pair above matches. The listed ones grow by -eni-
        // (imię, imienia), the others by -ęci- (cielę, cielęcia).
        ApplyPairs(Lemma,
                   LemmaIn(PL_TEXT("<brzemię><ciemię><imię><nasienie><plemię><przedramię><ramię><podramię><siemię>"
                                   "<strzemię><szlemię><wymię><znamię><ślemię>"),
                           true)
                       ? PL_TEXT("ę=enia")
                       : PL_TEXT("ę=ęcia"),
                   GEN);
    }
    // Base for the cases below: okno gives okna, then oknu and oknem. After k and g the
    // instrumental needs an i, so oka gives okiem. An -um noun has its lemma here and so stays
    // unchanged through the singular.
    const std::string gen = Cell(GEN);

    // Dative singular.
    if (ApplyTable(PL_TEXT("południe=południowi"), DAT)) ApplyTable(PL_TEXT("południe=południu"), DAT, 2);
    else if (!ApplyPairs(gen, "ego=emu,a=u", DAT)) Put(DAT, gen);

    Put(ACC, Lemma);

    // Instrumental singular.
    if (LemmaIn(PL_TEXT("<Zakopane><Łąkie>")) || Code.find("55") != std::string::npos) Put(INS, Lemma + "m");
    else if (!ApplyPairs(gen, "kiego=kim,giego=gim,lego=lim,iego=im,ego=ym,ka=kiem,ga=giem,a=em", INS)) Put(INS, gen);

    // Locative singular.
    if (!ApplyTable(PL_TEXT("dobro=dobru,zło=złu,ciasto=cieście,ciało=ciele,gniazdo=gnieździe,miasto=mieście,"
                            "trójmiasto=trójmieście,światło=świetle,lato=lecie"),
                    LOC)) {
        // The last consonant softens before -e (złoto, złocie; jezioro, jeziorze), while -ko, -go
        // and -ho take -u (oko, oku). The pair for sto must stand before the one for to. The table
        // above catches words these pairs would get wrong, such as miasto, which would give
        // miaście instead of mieście.
        if (EndsWithText(Lemma, "o", ic))
            ApplyPairs(Lemma,
                       PL_TEXT("sto=ście,to=cie,zdo=ździe,do=dzie,zło=źle,sło=śle,ło=le,ro=rze,smo=śmie,ko=ku,go=gu,"
                               "ho=hu,io=iu,jo=ju,o=ie"),
                       LOC);
        else if (adjectival) Put(LOC, Cell(INS));
        else if (EndsWithAnyOf(Lemma, PL_TEXT("ę,e"), ic)) ApplyPairs(gen, "a=u,e=e", LOC);
        else Put(LOC, Lemma);
    }
    Put(VOC, Lemma);

    // This noun has no plural, so the method stops with only the singular written.
    if (LemmaIn(PL_TEXT("<mnóstwo>"))) {
        ModuleFlags[0] = 1;
        return;
    }

    // Nominative plural.
    if (ApplyTable(PL_TEXT("nasienie=nasiona,oko=oczy,ucho=uszy,dziecko=dzieci,ziele=zioła,niebo=niebiosa"), PNOM)) {
        // Second spellings appear in the nominative, accusative and vocative; the dative plural
        // below is built from the first one alone, so oko has oczom.
        ApplyTable("oko=oka,ucho=ucha,niebo=nieba", PNOM, 2);
    } else if (facsimile) {
        ApplyPairs(Lemma, "e=ia", PNOM);
    } else if (EndsWithText(Lemma, "e", ic)) {
        ApplyPairs(Lemma, adjectival ? "e=e" : "e=a", PNOM);
    } else if (EndsWithText(Lemma, PL_TEXT("ę"), ic)) {
        // Starts from the genitive because the longer stem is already there: imienia gives imiona,
        // cielęcia gives cielęta.
        ApplyPairs(gen, PL_TEXT("enia=ona,ęcia=ęta"), PNOM);
    } else {
        ApplyPairs(Lemma, "um=a,o=a", PNOM);
    }
    const std::string pnom = Cell(PNOM);

    // Genitive plural, first matching rule.
    const std::string lastLetterDropped = DropLastChars(Lemma, 1);
    if (ApplyTable(PL_TEXT("radio=radiów,studio=studiów,przysłowie=przysłów,oko=oczu,ucho=uszu,nasienie=nasion,"
                           "dzieci=dzieci,niebo=niebios,złoże=złóż,drewno=drewien,gówno=gówien,gumno=gumien,"
                           "płótno=płócien,półpłótno=półpłócien,ziarno=ziarn,jarzmo=jarzm,pasmo=pasm,ziele=ziół,"
                           "dziecko=dzieci,łajno=łajen,złoże=złóż,lecie=leć"),
                   PGEN)) {
        // Consulted only when the first table matched, so a word with a second genitive must stand
        // in both: ziarno has ziarn and ziaren.
        ApplyTable(PL_TEXT("oko=ok,ucho=uch,niebo=nieb,złoże=złoży,ziarno=ziaren,jarzmo=jarzem,pasmo=pasem,łajno=łajn,"
                           "złoże=złoży"),
                   PGEN, 2);
        ApplyTable(PL_TEXT("oko=oczów"), PGEN, 3);
    } else if (facsimile) {
        ApplyPairs(Lemma, PL_TEXT("e=iów"), PGEN);
    } else if (LemmaIn(PL_TEXT("<morze><pole><Morze><zboże><łoże>"), true)) {
        // Changes every o of the stem, as in morze, mórz. A new entry with two of them would have
        // both changed.
        Put(PGEN, ReplaceAllText(lastLetterDropped, "o", PL_TEXT("ó")));
    } else if (adjectival) {
        ApplyPairs(Lemma, "ie=ich,le=lich,e=ych", PGEN);
    } else if (EndsWithText(Lemma, "e", ic)) {
        if (ApplyPairs(Lemma, PL_TEXT("mieście=mieść,wnętrze=wnętrz"), PGEN)) {
            // Matches only the first of the two pairs' words, so wnętrze keeps a single genitive.
            ApplyPairs(Lemma, PL_TEXT("mieście=mieści"), PGEN, 2);
        } else if (LemmaIn(PL_TEXT("<bożyszcze><zgliszcze><tomiszcze>"))) {
            ApplyPairs(Lemma, "e=", PGEN);
            ApplyPairs(Lemma, "e=y", PGEN, 2);
        } else if (EndsWithAnyOf(Lemma, PL_TEXT("lecie,okręcie,ocie,porcie,burcie,koście,moście,poście"),
                                 TCase::Exact)) {
            ApplyPairs(Lemma, "cie=ci", PGEN);
        } else if (EndsWithAnyOf(Lemma, PL_TEXT("bie,mie,dnie,śnie,pie,sie,dzie,zie,wie"), TCase::Exact)) {
            // These endings must be caught before the last pairs of this block, where zie=ź would
            // turn narzędzie into narzędź instead of narzędzi.
            ApplyPairs(Lemma, "ie=i", PGEN);
        } else if (EndsWithAnyOf(Lemma, PL_TEXT("dle,śle,chle,kle,źle"), TCase::Exact)) {
            ApplyPairs(Lemma, "e=i", PGEN);
        } else if (LemmaIn(PL_TEXT("<Podkarpacie><prącie><beztalencie><podsienie><błonie><postronie><ustronie><skrzele>"
                                   "<oskrzele><Podole><zakole><półkole><przedszkole><przedpole><opole><wole>"))) {
            ApplyPairs(Lemma, "le=li,e=", PGEN);
        } else if (LemmaIn(PL_TEXT("<lepiszcze><horonyszcze><nadmorze><Pomorze><pomorze><międzymorze><przestworze>"
                                   "<podgórze><średniogórze><Czarnogórze><pogórze><nadwzgórze><przedwzgórze>"
                                   "<podwzgórze><płaskowzgórze><świętopietrze><Mazowsze><podłoże><naroże><bezdroże>"
                                   "<rozdroże><poroże>")) ||
                   EndsWithAnyOf(Lemma,
                                 PL_TEXT("ącze,wiecze,plecze,rzecze,ręcze,macicze,oblicze,granicze,zamcze,bocze,"
                                         "blocze,oocze,rocze,socze,rcze,języcze,żebrze,drze,erze,borze,torze,wórze,"
                                         "ętrze,strze,urze,asze,esze,isze,usze,żdże,eże,iże,proże,óże"),
                                 TCase::Exact)) {
            // Stems ending in a hushing sound or rz take -y: wybrzeże, wybrzeży.
            ApplyPairs(Lemma, "e=y", PGEN);
        } else {
            // What is left has no ending, and the soft consonant gets its accent back once the i
            // is gone: zadanie, zadań; zdjęcie, zdjęć.
            ApplyPairs(Lemma, PL_TEXT("cie=ć,nie=ń,zie=ź,sie=ś,e="), PGEN);
        }
    } else if (LemmaIn(PL_TEXT("<czoło><dobro><dwusłowo><półsłowo><sioło><supersłowo><słowo><zioło><koło><półświęto>"
                               "<święto>"),
                       true) ||
               EndsWithText(Lemma, PL_TEXT("słowo"), ic)) {
        // Only the last o or ę changes: słowo, słów; święto, świąt.
        std::string stem = lastLetterDropped;
        ReplaceLastFromList(PL_TEXT("o=ó,ę=ą"), 1, stem);
        Put(PGEN, stem);
    } else if (LemmaIn(PL_TEXT("<mięsko><błocko><manko>"), true)) {
        // Must precede the sko=sk rule, which would give mięsk instead of mięsek. That rule's
        // empty branch is enough because ApplyPairs in its condition has already written the cell.
        ApplyPairs(Lemma, "ko=ek", PGEN);
    } else if (ApplyPairs(Lemma, "sko=sk", PGEN)) {
    } else if (EndsWithAnyOfAfterCharIn(Lemma, NounVowels(), "ko", ic)) {
        // With a vowel before -ko no e is needed (wieko, wiek); after a consonant the next rule
        // inserts one (łóżko, łóżek).
        ApplyPairs(Lemma, "ko=k", PGEN);
    } else if (ApplyPairs(Lemma, "ko=ek", PGEN)) {
    } else if (LemmaIn(PL_TEXT("<karło><rzemiosło><truchło>"), true)) {
        // Keeps rzemiosło away from the later sło=seł pair, so that it gives rzemiosł.
        ApplyPairs(Lemma, "o=", PGEN);
    } else if (EndsWithAnyOf(Lemma, PL_TEXT("okno,włókno,jądro,piętro"), TCase::Exact) ||
               LemmaIn(PL_TEXT("<obło><grępło><dno><bezdno><krosno><jadro><berło><biodro><chuchro><czółno><cło><dno>"
                               "<futro><jądro><kojądro><kowłókno><lustro><okno><olstro><piekło><piętro><podziarno>"
                               "<puzdro><półsukno><srebro><sukno><szkło><tarło><tło><wiadro><włókno><zgrzebło><zło>"
                               "<źdźbło><łajno><żebro><Brno><ciepło><pło>"))) {
        // okno -> okien, jądro -> jąder: an e (ie after g, k) before the last consonant.
        std::string stem = lastLetterDropped;
        // Positions here count bytes, so the insertion relies on the final consonant taking one
        // byte. The shortest stems still have a letter to test: dno leaves dn, d is neither g nor
        // k, and the result is den.
        const char before = stem.size() >= 2 ? stem[stem.size() - 2] : '\0';
        stem.insert(stem.size() - 1, before == 'g' || before == 'k' ? "ie" : "e");
        Put(PGEN, stem);
    } else if (ApplyPairs(Lemma, PL_TEXT("dło=deł,tło=teł,sło=seł,zło=zeł,gno=gien,gło=gieł,io=iów,o="), PGEN)) {
    } else if (EndsWithText(Lemma, PL_TEXT("ę"), ic)) {
        // Uses the nominative plural, which already has the right stem: cielęta gives cieląt,
        // imiona gives imion.
        ApplyPairs(pnom, PL_TEXT("ęta=ąt,ona=on"), PGEN);
    } else {
        // Only nouns in -um are left, as o= above takes whatever ends in -o: muzeum, muzeów.
        ApplyPairs(Lemma, PL_TEXT("um=ów"), PGEN);
    }

    // Dative plural.
    if (adjectival) ApplyPairs(Cell(PGEN), "ch=m", PDAT);
    else ApplyPairs(pnom, "a=om,i=iom,y=om", PDAT);
    // Base for the last two derived cases: pola gives polom, then polami and polach. Adjectival
    // nouns reach it from the genitive plural instead: Zakopanych, Zakopanym, Zakopanymi.
    const std::string pdat = Cell(PDAT);

    for (int s = 1; s <= OdmSpellingCount; ++s) Put(PACC, Cell(PNOM, s), s);

    // Asked before the pairs, which would turn dzieciom into dzieciami. The second spelling is
    // tried only for a word found here.
    if (ApplyTable(PL_TEXT("dziecko=dziećmi,oko=oczyma,ucho=uszami,słowo=słowami"), PINS))
        ApplyTable(PL_TEXT("oko=oczami,ucho=uszyma,słowo=słowy"), PINS, 2);
    else ApplyPairs(pdat, "ym=ymi,im=imi,om=ami", PINS);

    ApplyPairs(pdat, "ym=ych,im=ich,om=ach", PLOC);

    // Runs after both nominative spellings are in place, and skips empty ones so that nothing
    // blank is written.
    for (int s = 1; s <= OdmSpellingCount; ++s)
        if (!Cell(PNOM, s).empty()) Put(PVOC, Cell(PNOM, s), s);
}
