// Plural-only nouns (nożyczki, drzwi, Niemcy, Państwo) and the nouns
// declined like plural adjectives (starsi, bliscy, nowe).
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "morphology/untOdmianaPolskiRzeczownik.h"
#include "morphology/untOdmianaPolskiRzeczownikTables.h"

namespace {
// Fills the plural cells, slots 8 to 14, of nouns treated as plural only, reading Lemma, Code,
// PluralPattern and NounClass, which must be set before the call. DeclineAdjectivalPlural tries
// the adjective endings and hands a lemma that fits none of them to DeclinePluralOnly. Both
// methods join case endings to a stem cut from the nominative plural, with whole-word tables for
// forms the stem cannot give. The genitive has to be written before the accusative, because
// personal nouns copy it from that cell.
enum : int { PNOM = 8, PGEN, PDAT, PACC, PINS, PLOC, PVOC };
} // namespace

void TOdmianaPolskiRzeczownik::DeclinePluralOnly() {
    ModuleFlags[1] = 1;
    if (Code.find('9') != std::string::npos) {
        FillIndeclinable();
        return;
    }
    // Państw- takes singular endings in the plural slots (Państwa, Państwu, Państwem), so it must
    // leave before the stem rules, which would add -om and -ami.
    if (Lemma == PL_TEXT("Państwo") || Lemma == PL_TEXT("państwo")) {
        const std::string s = DropLastChars(Lemma, 1);
        Put(PNOM, Lemma);
        Put(PGEN, s + "a");
        Put(PDAT, s + "u");
        Put(PACC, s + "a");
        Put(PINS, s + "em");
        Put(PLOC, s + "u");
        Put(PVOC, Lemma);
        return;
    }
    if (StartsWithText(Code, "59", TCase::Exact) || LemmaIn(NounBandNameList)) {
        for (int slot = PNOM; slot <= PVOC; ++slot) Put(slot, Lemma);
        return;
    }

    // The stem. A noun whose nominative matches no pair keeps it whole.
    std::string s;
    const auto stemBy = [&](const std::string& pairs) {
        if (!ReplaceEndingFromList(Lemma, pairs, s, TCase::Ignore)) s = Lemma;
    };
    std::string value;
    // Pattern 8 wins over the word list, and the list over patterns 7 and 4. Pattern 7 undoes the
    // softening of personal plurals: Polacy gives Polak, hence Polakom. Longer endings stand
    // before the shorter ones they contain (ści, ci, i).
    if (PluralPattern == "8") s = Lemma;
    else if (ListValueOfKey(Lemma,
                            PL_TEXT("przyjaciele=przyjacioł,mężczyźni=mężczyzn,Włosi=Włoch,Czesi=Czech,Turcy=Turk,"
                                    "mnisi=mnich,sąsiedzi=sąsiad,muzułmanie=muzułman,maci=mat,dworzanie=dworzan,"
                                    "żelaznobocy=żelaznobok"),
                            value))
        s = value;
    else if (PluralPattern == "7")
        stemBy(PL_TEXT("owie=,dzy=g,dzi=d,acy=ak,ecy=ek,icy=ik,ocy=ok,ycy=yk,nie=n,rzy=r,ści=st,ci=t,e=,i=,y=,a="));
    else if (PluralPattern == "4") stemBy("anie=an");
    else stemBy(PL_TEXT("owie=,ręce=ręk,e=,i=,y=,a="));

    Put(PNOM, Lemma);
    // Niemcy names both a people and a country. A Code starting with 6 selects the people's
    // Niemców, and this test must precede the table, which holds the country's Niemiec.
    const bool personal = !Code.empty() && Code[0] == '6';
    if (personal && Lemma == "Niemcy") {
        Put(PGEN, PL_TEXT("Niemców"));
    } else if (!ApplyTable(PL_TEXT("ręce=rąk,pokoje=pokoi,przyjaciele=przyjaciół,ziemie=ziem,oczy=oczu,uszy=uszu,"
                                   "złoża=złóż,pieniądze=pieniędzy,Niemcy=Niemiec,Wszechniemcy=Wszechniemiec,"
                                   "mężczyźni=mężczyzn,Włosi=Włochów,mnisi=mnichów,sąsiedzi=sąsiadów,Rzymianie=Rzymian,"
                                   "rzymianie=rzymian,Rosjanie=Rosjan,Egipcjanie=Egipcjan,Fenicjanie=Fenicjan,"
                                   "poganie=pogan,mieszczanie=mieszczan,ziemianie=ziemian,chrześcijanie=chrześcijan,"
                                   "muzułmanie=muzułmanów,Indianie=Indian,Kambodżanie=Kambodżan,Mahometanie=Mahometan,"
                                   "mahometanie=mahometan,tysiące=tysięcy,dworzanie=dworzan,knieje=kniei,koleje=kolei,"
                                   "machloje=machloi,szpeje=szpei,podwoje=podwoi"),
                           PGEN)) {
        std::string gen;
        if (!PluralPattern.empty() && PluralPattern[0] == '1') {
            // Cut from the lemma, not from s, because the stem keeps an i that the bare genitive
            // must not show: sanie has the stem sani (saniom) but the genitive sań.
            if (!ReplaceEndingFromList(Lemma, PL_TEXT("cie=ć,nie=ń,zie=ź,cia=ć,nia=ń,zia=ź"), gen, TCase::Ignore))
                gen = s;
            if (StartsWithText(PluralPattern, "12", TCase::Exact) || StartsWithText(PluralPattern, "13", TCase::Exact)) {
                // Splits a final consonant cluster: under pattern 12, nożyczk becomes nożyczek.
                // The check on pos keeps the vowel from landing in front of the word.
                const int pos = LastConsonantPos(gen);
                if (pos > 0) InsertAtPos(gen, PluralPattern[1] == '2' ? "e" : "ie", pos);
            } else if (StartsWithText(PluralPattern, "18", TCase::Exact)) {
                ReplaceLastFromList(PL_TEXT("o=ó,ę=ą"), 1, gen);
            }
        } else if (PluralPattern == "8" || PluralPattern == "5" || PluralPattern == "3" || PluralPattern == "4") {
            // These patterns have no genitive ending. Under 4, Słowianie gives Słowian; under 8
            // the stem is the lemma itself, so the genitive equals the nominative.
            gen = s;
        } else if (PluralPattern == "2") {
            gen = s + "i";
        } else if (PluralPattern == "6") {
            gen = s + "y";
        } else {
            // Also the default for an empty or unlisted pattern, and the way pattern 7 ends:
            // Turcy, stem Turk, gives Turków.
            gen = s + PL_TEXT("ów");
        }
        Put(PGEN, gen);
    }
    Put(PDAT, s + "om");
    Put(PACC, NounClass == 6 ? Cell(PGEN) : Lemma);
    // Nouns with the short ending -mi; the general rule would make ludzie end in -ami.
    if (!ApplyTable(PL_TEXT("przyjaciele=przyjaciółmi,dzieci=dziećmi,pieniądze=pieniędzmi,nadludzie=nadludźmi,"
                            "podludzie=podludźmi,praludzie=praludźmi,ludzie=ludźmi"),
                    PINS))
        Put(PINS, s + "ami");
    if (Lemma == "Prusy") {
        // Both forms are kept, the second as spelling 2 of the same cell.
        Put(PLOC, "Prusach");
        Put(PLOC, "Prusiech", 2);
    } else if (personal && Lemma == "Niemcy") {
        Put(PLOC, "Niemcach");
    } else if (!ApplyTable(PL_TEXT("przyjaciele=przyjacielach,Włochy=Włoszech,Węgry=Węgrzech,Niemcy=Niemczech,"
                                   "Wszechniemcy=Wszechniemczech"),
                           PLOC)) {
        Put(PLOC, s + "ach");
    }
    for (int sp = 1; sp <= OdmSpellingCount; ++sp)
        if (!Cell(PNOM, sp).empty()) Put(PVOC, Cell(PNOM, sp), sp);
}

// Picks a stem and four endings, in the order genitive, dative, instrumental, locative, from the
// way the lemma ends. The personal forms also set accIsGen, so that their accusative repeats the
// genitive (starszych), while nowe keeps the nominative.
void TOdmianaPolskiRzeczownik::DeclineAdjectivalPlural() {
    const TCase ic = TCase::Ignore;
    std::string s;
    const char* endings[5] = {};
    bool accIsGen = false;
    if (EndsWithText(Lemma, "e", ic) && !EndsWithAnyOf(Lemma, "ie,le", ic)) {
        ReplaceEndingFromList(Lemma, "e=", s, ic);
        endings[0] = "ych", endings[1] = "ym", endings[2] = "ymi", endings[3] = "ych";
    } else if (EndsWithText(Lemma, "ie", ic)) {
        // Only the e goes and the i stays in the stem, so the endings have no vowel of their own:
        // drogie, drogi, drogich.
        ReplaceEndingFromList(Lemma, "e=", s, ic);
        endings[0] = "ch", endings[1] = "m", endings[2] = "mi", endings[3] = "ch";
    } else if (EndsWithAnyOf(Lemma, PL_TEXT("i,rzy,śni,ący"), ic) && Lemma != "swoi") {
        // Whole words come first because the pairs change only the ending: weseli would give
        // weseł, but wesołych needs wesoł. Regular cases go through the pairs, as dobrzy, dobr,
        // dobrych.
        if (!ListValueOfKey(Lemma, PL_TEXT("starsi=starsz,święci=święt,źli=zł,weseli=wesoł"), s))
            ReplaceEndingFromList(Lemma, PL_TEXT("rzy=r,eni=on,li=ł,śni=sn,żsi=ższ,i=,ący=ąc"), s, ic);
        endings[0] = "ych", endings[1] = "ym", endings[2] = "ymi", endings[3] = "ych";
        accIsGen = true;
    } else if (EndsWithAnyOf(Lemma, "scy,ocy", ic) || Lemma == "swoi") {
        // After k the ending is spelled with i: bliscy, blisk, bliskich. The word swoi is kept out
        // of the branch above, where it would become swoych.
        ReplaceEndingFromList(Lemma, "swoi=swo,scy=sk,ocy=ok", s, ic);
        endings[0] = "ich", endings[1] = "im", endings[2] = "imi", endings[3] = "ich";
        accIsGen = true;
    } else {
        // The fallback fills the cells itself, so the return keeps the empty endings below from
        // being used.
        DeclinePluralOnly();
        return;
    }
    ModuleFlags[1] = 1;
    Put(PNOM, Lemma);
    Put(PGEN, s + endings[0]);
    Put(PDAT, s + endings[1]);
    Put(PACC, accIsGen ? Cell(PGEN) : Lemma);
    Put(PINS, s + endings[2]);
    Put(PLOC, s + endings[3]);
    Put(PVOC, Lemma);
}
