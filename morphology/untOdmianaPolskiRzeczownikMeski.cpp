// Masculine nouns: personal, inanimate and animate, with the consonant
// stems (pies, stół, ojciec), the a- and o-stems that decline like feminine
// nouns (kolega, poeta, mafiozo) and the adjectival nouns (uczony, Kowalski).
// The genitive singular is built first; most other cases follow from it.
#include "foundation/untLanguages.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "morphology/untOdmianaPolskiRzeczownik.h"
#include "morphology/untOdmianaPolskiRzeczownikTables.h"

namespace {
// The numbering must match CaseSlot: singular cases run 1 to 7 and plural cases 8 to 14, so PNOM
// is CaseSlot(1, 2) = 7 + 1. Ranges such as SpellXAsKs(NOM, VOC) also rely on the values being
// consecutive.
enum : int { NOM = 1, GEN, DAT, ACC, INS, LOC, VOC, PNOM, PGEN, PDAT, PACC, PINS, PLOC, PVOC };
// The weight given to a second spelling that is kept but marked as uncommon: the vocative in -cze
// of nouns in -iec or -lec, and the short nominative plural beside -owie under code "33".
constexpr int RareWeight = 20;

// Titles in -ia and sędzia: adjectival in the singular (hrabiego), with
// second spellings of the noun type (hrabi).
const char* const HrabiaList = "<hrabia><burgrabia><margrabia><wicehrabia><sędzia>";
} // namespace

// A form with "x" gets a second spelling with "ks" (Maxa, Maksa), where it
// has no second spelling of its own.
void TOdmianaPolskiRzeczownik::SpellXAsKs(int from, int to) {
    // Tests the lemma rather than the form, so an x inside a word that does not end in x is left
    // alone.
    if (!EndsWithText(Lemma, "x", TCase::Exact)) return;
    for (int slot = from; slot <= to; ++slot) {
        const std::string first = Cell(slot);
        // A form that itself ends in x, such as the nominative Max, is skipped, as is a cell whose
        // second spelling is already filled by a table or rule.
        if (first.empty() || !Cell(slot, 2).empty() || EndsWithText(first, "x", TCase::Exact)) continue;
        // The last x is the one at the end of the stem. For Maxa it is found at index 2, giving
        // "Ma" + "ks" + "a" = Maksa; an earlier x in the word stays as it is.
        const std::size_t x = first.rfind('x');
        if (x == std::string::npos) continue;
        Put(slot, first.substr(0, x) + "ks" + first.substr(x + 1), 2);
    }
}

// The cases are built in dependency order. The genitive gives the dative, accusative and
// instrumental; the locative may copy the dative or instrumental, and the vocative falls back on
// the locative. Moving a block above the one it reads from would make it copy an empty cell. The
// plural comes last because it needs both genitiveStem and aStem.
void TOdmianaPolskiRzeczownik::DeclineMasculine() {
    const TCase ic = TCase::Ignore;
    Put(NOM, Lemma);
    // These lemmas leave before any stem is made. A noun in -e goes on to the rules below when it
    // has a nonzero subtype other than 9 or stands in NounDeclinableEList.
    if (NounSubtype == 9 || EndsWithAnyOf(Lemma, PL_TEXT("ą,u"), ic) ||
        (EndsWithText(Lemma, "e", ic) && NounSubtype == 0 && !LemmaIn(PL_TEXT(NounDeclinableEList)))) {
        FillIndeclinable();
        return;
    }
    // Must run before MasculineGenitive, which reads the ObliqueStem set here.
    MasculineObliqueStem();
    bool aStem = false;
    const bool hrabia = LemmaIn(PL_TEXT(HrabiaList), true);

    MasculineGenitive(aStem);
    // Only the first genitive spelling feeds the later cases. Cutting one byte is enough because a
    // and u are single bytes in these 8-bit texts: ojca gives ojc. For genitives in -ego, -i or -y
    // the stem stays empty, and later code uses that emptiness to tell consonant-type nouns from
    // adjectival and a-stem ones.
    const std::string gen = Cell(GEN);
    std::string genitiveStem;
    if (EndsWithAnyOf(gen, "a,u", ic)) genitiveStem = gen.substr(0, gen.size() - 1);

    // Dative singular.
    if (ApplyTable(PL_TEXT("deszcz=deszczowi,pedel=pedlowi,apsel=apslowi,protokół=protokołowi,kiper=kiperowi"), DAT)) {
        ApplyTable(PL_TEXT("deszcz=dżdżowi,pedel=pedelowi,apsel=apselowi,protokół=protokółowi,kiper=kiprowi"), DAT, 2);
    } else if (hrabia) {
        ApplyPairs(Lemma, "ia=iemu", DAT);
        ApplyPairs(Lemma, "ia=i", DAT, 2);
    } else if (ApplyPairs(gen, "ego=emu", DAT)) {
    } else if (LemmaIn(PL_TEXT("<książę><arcyksiążę><ojciec><Ojciec><praojciec><prapraojciec><pan><Pan><waćpan><bóg>"
                               "<Bóg><świat><kot><kat><diabeł><pies><kunopies><kozioł><osioł><lew><chłopiec><ksiądz>"
                               "<brat>"),
                       true)) {
        // This group takes -u instead of the usual -owi, built from the genitive so that stem
        // changes carry over: ojca gives ojcu. Nouns not listed reach the general rule further
        // down, where a final a or u becomes owi.
        ApplyPairs(gen, "a=u", DAT);
        std::string second;
        // The match is exact because the pairs come in both cases: Ojca must give Ojcowi and ojca
        // ojcowi. ApplyPairs ignores case and would stop at the capitalised pair for both.
        if (ReplaceEndingFromList(gen, PL_TEXT("kozła=kozłowi,Ojca=Ojcowi,ojca=ojcowi,Boga=Bogowi,boga=bogowi"), second,
                                  TCase::Exact))
            Put(DAT, second, 2);
    } else if (LemmaIn(PL_TEXT("<człek><kiep><dziad><chłop>"), true)) {
        ApplyPairs(gen, "a=u", DAT);
        ApplyPairs(gen, "a=owi", DAT, 2);
    } else if (LemmaIn("<sen><bez>", true)) {
        // The pair u=u changes nothing in the text; it copies a genitive in -u to the dative, so
        // snu stays snu and snowi becomes the second spelling.
        ApplyPairs(gen, "u=u", DAT);
        ApplyPairs(gen, "u=owi", DAT, 2);
    } else if (ApplyPairs(gen, "a=owi,u=owi", DAT)) {
    } else if (aStem && ApplyPairs(gen, "ki=ce,gi=dze,i=i", DAT)) {
    } else if (EndsWithText(gen, "y", ic)) {
        // Genitives in -y belong to a-stems with a hard consonant, which softens before -e. Longer
        // endings stand before shorter ones because the first match wins: turysty gives turyst,
        // and st=ście must be met before t=cie to yield turyście. A stem with no pair takes plain
        // -ie, so mafiozy gives mafiozie.
        const std::string s = gen.substr(0, gen.size() - 1);
        if (!ApplyPairs(s,
                        PL_TEXT("ch=sze,czn=cznie,szn=sznie,st=ście,zd=ździe,zn=źnie,sn=śnie,cz=czy,sz=szy,rz=rzy,"
                                "dz=dzy,c=cy,t=cie,d=dzie,r=rze,h=że,ł=le"),
                        DAT))
            Put(DAT, s + "ie");
    }

    // Accusative singular.
    if (hrabia) {
        ApplyPairs(Lemma, "ia=iego", ACC);
        ApplyPairs(Lemma, PL_TEXT("ia=ię"), ACC, 2);
    } else if (ApplyPairs(Lemma, PL_TEXT("a=ę"), ACC)) {
    } else if (aStem && ApplyPairs(Lemma, PL_TEXT("o=ę"), ACC)) {
    } else if (NounClass == 1) {
        // An inanimate noun has the accusative of its nominative. The a-stem rules come before
        // this test, so a noun in -a takes -ę whatever its class.
        Put(ACC, Lemma);
    } else {
        // Personal and animate nouns use the genitive as accusative, so the genitive cell must be
        // final by now: kot has the accusative kota.
        CopySpellings(GEN, ACC);
    }

    // Instrumental singular.
    if (ApplyTable(PL_TEXT("deszcz=deszczem,pedel=pedlem,apsel=apslem,protokół=protokołem,kiper=kiperem"), INS)) {
        ApplyTable(PL_TEXT("deszcz=dżdżem,pedel=pedelem,apsel=apselem,protokół=protokółem,kiper=kiprem"), INS, 2);
    } else if (ApplyTable("remake=remakiem,ragtime=ragtimem", INS)) {
    } else if (hrabia) {
        ApplyPairs(Lemma, PL_TEXT("ia=ią"), INS);
        ApplyPairs(Lemma, "ia=im", INS, 2);
    } else if (aStem && ApplyPairs(Lemma, PL_TEXT("a=ą,o=ą"), INS)) {
    } else if (ApplyPairs(gen, "iego=im,lego=lim,y'ego=ym", INS)) {
    } else if (EndsWithText(gen, "ego", ic)) {
        // Soft stems were taken by the pairs just above, as in Kowalskiego to Kowalskim. What
        // remains is hard: uczonego gives uczonym, while a lemma in -e keeps its vowel and takes
        // -em.
        ApplyPairs(gen, EndsWithText(Lemma, "e", ic) ? "ego=em" : "ego=ym", INS);
    } else if (!genitiveStem.empty()) {
        // Stems in k and g need an i before -em (wilk, wilkiem). The last pair has an empty old
        // side, so it matches any other stem: kot gives kotem, and an already softened koni gives
        // koniem.
        ApplyPairs(genitiveStem, "k=kiem,g=giem,=em", INS);
    }

    // Locative singular.
    if (ApplyTable(PL_TEXT("deszcz=deszczu,pedel=pedlu,apsel=apslu,protokół=protokole,kiper=kiperze,"
                           "złotogłów=złotogłowiu"),
                   LOC)) {
        ApplyTable(PL_TEXT("deszcz=dżdżu,pedel=pedelu,apsel=apselu,protokół=protokóle,kiper=kiprze,"
                           "złotogłów=złotogłowie"),
                   LOC, 2);
    } else if (hrabia) {
        ApplyPairs(Lemma, "ia=i", LOC);
        ApplyPairs(Lemma, "ia=im", LOC, 2);
    } else if (EndsWithText(gen, "ego", ic)) {
        // Adjectival nouns share one form for these two cases, so uczonym serves both. The
        // instrumental must therefore be written first.
        CopySpellings(INS, LOC);
    } else if (aStem) {
        // The a-stems have the same form in dative and locative: poecie for both.
        CopySpellings(DAT, LOC);
    } else if (ApplyTable(PL_TEXT("powiat=powiecie,oddział=oddziale"), LOC)) {
        ApplyTable(PL_TEXT("powiat=powiacie,oddział=oddziele"), LOC, 2);
    } else if (LemmaIn(PL_TEXT("<pan><Pan><waćpan><syn><dom><sukinsyn><skurwysyn>"), true)) {
        // These nouns take -u although their final consonants would otherwise soften before -e in
        // the rules below: pan gives panu and dom domu.
        Put(LOC, Lemma + "u");
    } else if (ApplyPairs(Lemma, "re=rze,ce=sie,se=sie", LOC)) {
    } else if (!genitiveStem.empty()) {
        std::string s = genitiveStem;
        // The vowel of the stem turns e before the soft ending (las, lesie; anioł, aniele).
        if (LemmaIn(PL_TEXT("<anioł><archanioł><sąsiad><dojazd><kwiat><las><najazd><obiad><objazd><odjazd><podjazd>"
                                   "<pojazd><przejazd><przyjazd><rozjazd><wiatr><wjazd><wyjazd><zajazd><zjazd><kościół>"
                                   "<popiół><świat><wszechświat><oddział>"),
                           true)) {
            // Only the last a or o changes, and it does so before the consonant is softened. For
            // kościół the genitive stem kościoł becomes kościeł, then ł=le makes kościele; sąsiad
            // becomes sąsied and then sąsiedzie, its first vowel untouched.
            const std::size_t v = s.find_last_of("ao");
            if (v != std::string::npos) s[v] = 'e';
        }
        // Hard consonants that change before -e are handled first, clusters ahead of their last
        // letter: most gives moście through st=ście, whereas t=cie alone would leave the s hard.
        if (!ApplyPairs(s, PL_TEXT("sn=śnie,zn=źnie,sł=śle,zł=źle,ł=le,st=ście,t=cie,zd=ździe,d=dzie,r=rze"), LOC)) {
            // Soft, hardened and velar stems take -u: koni gives koniu, wilk wilku. This test must
            // precede the next one, because cz, rz, sz and dz end in z and would otherwise get
            // -ie. A stem ending in anything else, such as an apostrophe, also falls to -u.
            if (EndsWithAnyOf(s, PL_TEXT("i,l,j,y,cz,rz,sz,ż,k,g,h,c,dz"), ic)) Put(LOC, s + "u");
            else if (EndsWithAnyOf(s, "b,f,m,n,p,s,v,w,x,z", ic)) Put(LOC, s + "ie");
            else Put(LOC, s + "u");
        }
    }

    // Vocative singular.
    if (ApplyTable(PL_TEXT("deszcz=deszczu,pedel=pedlu,apsel=apslu,protokół=protokole,kiper=kiperze"), VOC)) {
        ApplyTable(PL_TEXT("deszcz=dżdżu,pedel=pedelu,apsel=apselu,protokół=protokóle,kiper=kiprze"), VOC, 2);
    } else if (LemmaIn(PL_TEXT("<książę><arcyksiążę>"), true)) {
        Put(VOC, Lemma);
    } else if (ApplyTable(PL_TEXT("lud=ludu,dziad=dziadu,Kozak=Kozacze,pan=panie,waćpan=waćpanie,Pan=Panie,ksiądz=księże,"
                                 "człek=człeku,człowiek=człowieku,bóg=boże,Bóg=Boże,Jezus=Jezu,Chrystus=Chryste"),
                         VOC)) {
        // Runs only after the first table matched, so a word needs an entry there too before its
        // second spelling here can apply.
        ApplyTable(PL_TEXT("człek=człecze,człowiek=człowiecze"), VOC, 2);
    } else if (LemmaIn(PL_TEXT("<ojciec><Ojciec><praojciec><prapraojciec><chłopiec><chciwiec><głupiec><malec><strzelec>"
                               "<tubylec><zagorzalec><zarozumialec><zuchwalec><zwyrodnialec><cudzoziemiec><gorliwiec>"
                               "<krajowiec><kupiec><niegodziwiec><obcokrajowiec><obrzydliwiec><poczciwiec><szubrawiec>"
                               "<wędrowiec><krawiec><światowiec><wielkoświatowiec><skąpiec>"),
                       true)) {
        // Uses the genitive stem, where the fleeting e is already gone: chłopca leaves chłopc, and
        // c=cze gives chłopcze. Working from the lemma would keep the -ie- of chłopiec.
        ApplyPairs(genitiveStem, "c=cze,k=cze", VOC);
    } else if (aStem && ApplyPairs(Lemma, "o=o", VOC)) {
    } else if (ApplyPairs(Lemma, "i=i,y=y,a=o,o=u", VOC)) {
    } else if (HasDigit(5)) {
        // Digit 5 in the code keeps the nominative as vocative. It is tested after the word lists
        // and the vowel endings, so those take precedence.
        Put(VOC, Lemma);
    } else {
        // By default the vocative equals the locative, as in kocie. Nouns in -iec or -lec outside
        // the list above also get the -cze form as a second spelling with a low weight.
        CopySpellings(LOC, VOC);
        if (EndsWithAnyOf(Lemma, "iec,lec", ic) && ApplyPairs(genitiveStem, "c=cze", VOC, 2))
            SetFormWeight(VOC, 0, 2, RareWeight);
    }
    // Placed after the singular cells are filled, since it respects second spellings already
    // present, and before the early return, so that a request for the singular alone still gets
    // the ks spellings.
    SpellXAsKs(NOM, VOC);

    // The singular cases are read as singular whatever the plural does
    // (a masculine noun is never plural-only).
    if (!WithPlural) return;
    // This check sits behind the WithPlural exit, so ModuleFlags[0] is not set here when only the
    // singular was asked for.
    if (LemmaIn(PL_TEXT(NounNoPluralNameList))) {
        ModuleFlags[0] = 1;
        return;
    }
    // When the answer is false, MasculinePlural has not yet written a plural cell, so the singular
    // stands alone and the flag records that there is no plural.
    if (!MasculinePlural(genitiveStem, aStem)) {
        ModuleFlags[0] = 1;
        return;
    }
    SpellXAsKs(PNOM, PVOC);
}

// The genitive singular; sets aStem for the nouns that decline like
// feminine -a nouns.
void TOdmianaPolskiRzeczownik::MasculineGenitive(bool& aStem) {
    const TCase ic = TCase::Ignore;
    // Words whose genitive no rule below would give. Having matched here, a word skips the stem
    // rules entirely; złotogłów carries three spellings, and the first, złotogłowiu, is the one
    // the other cases are built from.
    if (ApplyTable(PL_TEXT("ojciec=ojca,Ojciec=Ojca,praojciec=praojca,prapraojciec=prapraojca,kozioł=kozła,osioł=osła,"
                           "kocioł=kotła,chrzest=chrztu,dech=tchu,przeddzień=przedednia,deszcz=deszczu,"
                           "tydzień=tygodnia,garniec=garnca,kwiecień=kwietnia,kościół=kościoła,świat=świata,"
                           "Świat=Świata,sąsiad=sąsiada,ksiądz=księdza,pedel=pedla,apsel=apsla,protokół=protokołu,"
                           "kiper=kipera,złotogłów=złotogłowiu,ogłów=ogłowia"),
                   GEN)) {
        ApplyTable(PL_TEXT("deszcz=dżdżu,pedel=pedela,apsel=apsela,protokół=protokółu,kiper=kipra,"
                           "złotogłów=złotogłowu"),
                   GEN, 2);
        ApplyTable(PL_TEXT("złotogłów=złotogłowia"), GEN, 3);
        return;
    }
    if (LemmaIn(PL_TEXT("<Czarnogórzec><czerwonoskórzec><marzec><Marzec><dworzec><kobierzec><korzec><kwarzec>"
                        "<proporzec><wzorzec><mędrzec><starzec><gróboskórzec><nurzec>"),
                true)) {
        // The fleeting e drops and rz returns to r before c: marzec loses rzec and gains rca,
        // giving marca.
        ApplyPairs(Lemma, "rzec=rca", GEN);
        return;
    }
    if (LemmaIn(PL_TEXT("<karzeł><orzeł><Orzeł>"), true)) {
        ApplyPairs(Lemma, PL_TEXT("rzeł=rła"), GEN);
        return;
    }
    if (LemmaIn(PL_TEXT("<przechodzień><przychodzień><dzień><stopniodzień><grudzień><pracodzień>"), true)) {
        // The pair removes the z together with the softened ending, leaving only the d: dzień is d
        // + zień, which becomes d + nia = dnia.
        ApplyPairs(Lemma, PL_TEXT("zień=nia"), GEN);
        return;
    }
    std::string stem = ObliqueStem;
    // The cast matters because the Polish letters of an 8-bit text lie above 127 and would be
    // negative where char is signed.
    if (!stem.empty() && NounVowels().Has(static_cast<unsigned char>(stem.back()))) {
        if (EndsWithAnyOf(stem, PL_TEXT("ą,ó,u"), ic)) {
            Put(GEN, stem);
        } else if (EndsWithText(stem, "e", ic)) {
            // The subtype selects the ending for a stem kept in -e: 5 is adjectival (-ego), 1
            // takes 'u and the rest 'a. With subtype 1 a stem remake gives remake'u, whose cut
            // stem keeps the apostrophe; that is why remake has table entries in later cases.
            Put(GEN, stem + (NounSubtype == 5 ? "go" : NounSubtype == 1 ? "'u" : "'a"));
        } else if (EndsWithText(stem, PL_TEXT("ę"), ic)) {
            // Only these three lemmas get a genitive here. Another noun with a stem in -ę leaves
            // the cell empty, and the cases built from it find nothing to work on.
            ApplyTable(PL_TEXT("Książę=Książęcia,książę=księcia,arcyksiążę=arcyksięcia"), GEN);
        } else if (EndsWithText(stem, "i", ic)) {
            // After l the adjectival i disappears (li=lego), after other consonants it stays:
            // Kowalski gives Kowalskiego. The li pair must come first because i=iego would match
            // it as well.
            ApplyPairs(stem, LemmaIn("<hyundai>", true) ? "i=ia" : "li=lego,i=iego", GEN);
        } else if (EndsWithText(stem, "y", ic) && NounSubtype == 1) {
            ApplyPairs(stem, "y=yu", GEN);
        } else if (ApplyPairs(stem, "ay=aya,ey=eya,oy=oya", GEN)) {
        } else if (EndsWithText(stem, "y", ic)) {
            // The apostrophe form matters later: 'ego is what makes MasculinePlural report that
            // there is no plural. Other stems in -y are adjectival, uczony giving uczonego.
            if (LemmaIn("<Harry><Tony>") || HasDigit(6)) Put(GEN, stem + "'ego");
            else ApplyPairs(stem, "y=ego", GEN);
        } else if (EndsWithText(stem, "o", ic)) {
            if (LemmaIn(PL_TEXT(NounOSurnameList)) ||
                LemmaIn(PL_TEXT("<mafiozo><rębajło><strachajło><wykidajło><chamojło><tato>"), true) ||
                EndsWithText(Lemma, PL_TEXT("jło"), ic)) {
                // A surname in -ko keeps the k before -i as feminine nouns do (Kościuszki).
                ApplyPairs(Lemma, "ko=ki,go=gi,o=y", GEN);
                // From here on the noun follows the a-stem branches: dative and locative from a
                // softened stem, accusative in -ę and instrumental in -ą.
                aStem = true;
            } else {
                ApplyPairs(stem, "o=a", GEN);
            }
        } else if (EndsWithText(stem, "a", ic)) {
            if (LemmaIn(PL_TEXT(HrabiaList), true)) {
                ApplyPairs(Lemma, "ia=iego", GEN);
                ApplyPairs(Lemma, "ia=i", GEN, 2);
            } else {
                // Specific endings precede the bare a=y. Were that pair first, kolega would give
                // kolegy instead of kolegi, and every -ja noun would lose its own treatment.
                ApplyPairs(stem, "ia=i,la=li,ga=gi,ka=ki,aja=ai,oja=oi,eja=ei,uja=ui,yja=yi,ja=ji,a=y", GEN);
                aStem = true;
            }
        }
        return;
    }

    // A consonant stem; a soft one shows its softness before the ending
    // (koń, konia; gołąb, gołębia).
    std::string softened;
    if (ReplaceEndingFromList(stem, "Golub=Golubi", softened, ic) ||
        ReplaceEndingFromList(stem, PL_TEXT("ń=ni,ś=si,ź=zi,ć=ci"), softened, ic)) {
        stem = softened;
    } else if (EndsWithAnyOf(stem, "b,f,m,p,w", TCase::Exact) &&
               (HasDigit(6) || LemmaIn(PL_TEXT(NounSoftLabialList)) ||
                (NounClass == 1 && Lemma == PL_TEXT("Jarosław")))) {
        // The added i carries the softness into each later ending. Jarosław as an inanimate noun
        // becomes Jarosławi and so Jarosławia, while the personal name does not match this
        // condition.
        stem += 'i';
    }
    if (NounClass != 0 && LemmaIn(PL_TEXT("<antrykot><bufor><cekin><for><grot><kilof><klaps><konar><konidiofor><konus>"
                                          "<kotlet><lambrekin><liczman><mat><piorun><płat><rentgen><tost><wywijas>"
                                          "<zadzior><śmigus><śrubokręt><bilard><motor><mostek><token><blog><tłok>"),
                                  true)) {
        // Both endings are accepted and the order decides which is the first spelling. It does not
        // affect the stem, because DeclineMasculine cuts either a or u and is left with the same
        // text.
        Put(GEN, stem + "a");
        Put(GEN, stem + "u", 2);
    } else if (NounClass != 0 &&
               LemmaIn(PL_TEXT("<Dublin><bakłażan><bar><blezer><cirrus><cumulus><folder><jodofor><jonnofor><karpofor>"
                               "<kilogramometr><kilwater><kostur><kłus><lumen><luminafor><luminofor><migdał>"
                               "<osmofor><por><porofor><puf><sandał><skotofor><zefir><toner><adapter>"),
                       true)) {
        Put(GEN, stem + "u");
        Put(GEN, stem + "a", 2);
    } else if (NounClass == 1) {
        // For inanimate nouns the choice between -u and -a cannot be read from the stem, so the
        // subtype of the code decides: 1 gives domu, the others -a.
        Put(GEN, stem + (NounSubtype == 1 ? "u" : "a"));
    } else if (ApplyTable(PL_TEXT("wół=wołu,bawół=bawoła"), GEN)) {
        ApplyTable(PL_TEXT("bawół=bawołu"), GEN, 2);
    } else {
        Put(GEN, stem + "a");
    }
}

// The plural cases; false when the noun has no plural after all (Harry'ego,
// a capitalised surname in -o).
bool TOdmianaPolskiRzeczownik::MasculinePlural(const std::string& genitiveStem, bool aStem) {
    const TCase ic = TCase::Ignore;
    const std::string gen = Cell(GEN);
    const bool personal = NounClass == 0;
    // The ending -go marks adjectival nouns. Such a genitive never ends in a or u, so this cannot
    // hold together with a nonempty genitiveStem.
    const bool adjectival = EndsWithText(gen, "go", ic);

    // Nominative plural.
    if (ApplyTable(PL_TEXT("człowiek=ludzie,praczłowiek=praludzie,podczłowiek=podludzie,nadczłowiek=nadludzie,"
                           "rok=lata,megawatorok=megawatolata,Czech=Czesi,Włoch=Włosi,mnich=mnisi,ksiądz=księża,"
                           "dzień=dni,stopniodzień=stopniodni,śmieć=śmieci,anioł=aniołowie,archanioł=archaniołowie,"
                           "brat=bracia,sąsiad=sąsiedzi,książę=książęta,Książę=Książęta,arcyksiążę=arcyksiążęta,"
                           "zakrystian=zakrystiani,diabeł=diabły,Polak=Polacy,mafiozo=mafiozi,uczony=uczeni,"
                           "deszcz=deszcze,tata=tatowie,tato=tatowie,pedel=pedle,apsel=apsle,protokół=protokoły,"
                           "kiper=kiperzy,remake=remaki,złotogłów=złotogłowie,koszt=koszty"),
                   PNOM)) {
        ApplyTable(PL_TEXT("dzień=dnie,śmieć=śmiecie,anioł=anieli,archanioł=archanieli,zakrystian=zakrystianie,"
                           "diabeł=diabli,deszcz=dżdże,pedel=pedele,apsel=apsele,protokół=protokóły,kiper=kiprowie,"
                           "remake=remake'y,złotogłów=złotogłowy,koszt=koszta"),
                   PNOM, 2);
    } else if (LemmaIn("<cygan><Cygan><krajan><Hiszpan>", true)) {
        Put(PNOM, Lemma + "ie");
    } else if (LemmaIn(PL_TEXT(HrabiaList), true)) {
        ApplyPairs(Lemma, "a=owie", PNOM);
    } else if (!genitiveStem.empty()) {
        const std::string& gs = genitiveStem;
        // The code text is searched because CodeDigits holds one flag per digit and cannot tell
        // "33" from a single 3. The test comes first so that the plain digit 3 rule does not take
        // these nouns.
        if (Code.find("33") != std::string::npos) {
            Put(PNOM, gs + "owie");
            Put(PNOM, gs + (EndsWithText(gs, "usz", ic) ? "e" : "y"), 2);
            SetFormWeight(PNOM, 0, 2, RareWeight);
        } else if (HasDigit(2) && HasDigit(3)) {
            // Both digits mean both endings, the softened one first. This must be tested before
            // either digit alone, or one of the spellings would be lost.
            ApplyPairs(gs, PL_TEXT("k=cy,g=dzy,c=cy,r=rzy,st=ści,d=dzi,t=ci,=i"), PNOM);
            Put(PNOM, gs + "owie", 2);
        } else if (HasDigit(3)) {
            Put(PNOM, gs + "owie");
            if (LemmaIn(PL_TEXT("<Aleksander><kiper><majster><minister><poseł><szwagier>"))) Put(PNOM, gs + "y", 2);
        } else if (HasDigit(2)) {
            // The softening plural of personal nouns: rybak gives rybacy, student studenci. The
            // final pair with an empty old side adds -i to stems without a listed ending.
            ApplyPairs(gs, PL_TEXT("k=cy,g=dzy,c=cy,r=rzy,st=ści,d=dzi,t=ci,h=hy,=i"), PNOM);
            ApplyTable(PL_TEXT("parobek=parobkowie,pułkownik=pułkownikowie,kantor=kantorowie"), PNOM, 2);
        } else if (personal && EndsWithAnyOf(Lemma, "olog,alog", TCase::Exact)) {
            // The g softens before -y but not before -owie: biolog gives biolodzy and then
            // biologowie.
            ApplyPairs(gs, "log=lodzy", PNOM);
            ApplyPairs(gs, "log=logowie", PNOM, 2);
        } else if (NounClass == 1 && EndsWithAnyOf(Lemma, "ans,ons", ic) &&
                   !LemmaIn("<sekans><cosecans><kosekans><renesans><Renesans>", true)) {
            Put(PNOM, gs + "e");
            Put(PNOM, gs + "y", 2);
        } else if (personal && EndsWithText(Lemma, "anin", ic)) {
            // The singular suffix -in is dropped, so the plural is made from the lemma, not from
            // the genitive stem: Rosjanin gives Rosjanie.
            ApplyPairs(Lemma, "anin=anie", PNOM);
        } else if (EndsWithAnyOf(gs, PL_TEXT("j,i,y,l,cz,rz,sz,ż,c,dz"), ic)) {
            // Soft and hardened stems take -e (koni, konie), k and g take -i (ptak, ptaki), and
            // the remaining ones take -y (kot, koty).
            Put(PNOM, gs + "e");
        } else if (EndsWithAnyOf(gs, "k,g", ic)) {
            Put(PNOM, gs + "i");
        } else {
            Put(PNOM, gs + "y");
        }
    } else if (adjectival) {
        if (EndsWithText(gen, "'ego", ic)) return false;
        if (ApplyTable("narzeczony=narzeczeni,karny=karne", PNOM)) {
        } else if (HasDigit(3)) {
            ApplyPairs(Lemma, "y=owie", PNOM);
        } else if (personal) {
            // With subtype 5 the o of the participle ending also changes, so oskarżony gives
            // oskarżeni. Other subtypes, or a subtype 5 noun without such an ending, use the
            // general list, where ony=oni keeps the o.
            if (NounSubtype != 5 || !ApplyPairs(Lemma, "ciony=ceni,dziony=dzeni,ony=eni", PNOM))
                ApplyPairs(Lemma,
                           PL_TEXT("ki=cy,gi=dzy,chy=si,hy=si,cy=cy,czy=czy,dy=dzi,sły=śli,zły=źli,ły=li,ony=oni,"
                                   "czny=czni,zny=źni,sny=śni,ry=rzy,szy=si,sty=ści,ty=ci,ży=zi,y=i,i=i"),
                           PNOM);
        } else {
            ApplyPairs(Lemma, "y=e,li=le,i=ie", PNOM);
        }
    } else if (aStem) {
        // Stops before a plural cell is written. The lower-case mafiozo and tato were already
        // served by the table at the top.
        if (EndsWithText(Lemma, "o", ic) && IsLangUpperAt(Lemma, 1, LangPolish)) return false;
        if (LemmaIn(PL_TEXT("<antypoda><kauzyperda><dławiduda>"), true)) {
            ApplyPairs(Lemma, "da=dy", PNOM);
            ApplyPairs(Lemma, "da=dzi", PNOM, 2);
        } else if (LemmaIn(PL_TEXT("<woźnica><Woźnica><pijanica>"), true)) {
            ApplyPairs(Lemma, "a=e", PNOM);
        } else if (LemmaIn(PL_TEXT("<mężczyzna>"), true)) {
            ApplyPairs(Lemma, PL_TEXT("zna=źni"), PNOM);
        } else if (LemmaIn("<dziadyga><kamedula><satrapa>", true)) {
            ApplyPairs(Lemma, "a=i", PNOM);
        } else if (LemmaIn("<dziadzia>", true)) {
            ApplyPairs(Lemma, "a=owie", PNOM);
        } else if (personal && LemmaIn("<satelita>")) {
            ApplyPairs(Lemma, "ta=ci", PNOM);
        } else if (LemmaIn(PL_TEXT(NounAStemThingPluralList), true)) {
            ApplyPairs(Lemma, "a=y,o=y", PNOM);
        } else if (HasDigit(3)) {
            ApplyPairs(Lemma, "a=owie", PNOM);
        } else if (HasDigit(2)) {
            ApplyPairs(Lemma, PL_TEXT("ka=cy,ga=dzy,sta=ści,ta=ci,zda=ździ,da=dzi,ra=rzy,za=zi,a=y,o=y"), PNOM);
        } else {
            // Used when the code has neither digit 2 nor 3. Longer endings come first: turysta
            // must meet sta=ści before ta=ci to give turyści, and rza=rze must stand before za=zi.
            ApplyPairs(Lemma,
                       PL_TEXT("ca=cy,dza=dze,sza=sze,cza=cze,rza=rze,ża=że,ka=cy,ga=dzy,sta=ści,ta=ci,zda=ździ,"
                               "da=dzi,ra=rzy,za=zi,la=le,ja=je,a=y,o=y"),
                       PNOM);
        }
    }

    // Genitive plural.
    if (ApplyTable(PL_TEXT("miesiąc=miesięcy,pieniądz=pieniędzy,zając=zajęcy,człowiek=ludzi,praczłowiek=praludzi,"
                           "podczłowiek=podludzi,nadczłowiek=nadludzi,rok=lat,megawatorok=megawatolat,"
                           "przyjaciel=przyjaciół,nieprzyjaciel=nieprzyjaciół,ksiądz=księży,brat=braci,"
                           "książę=książąt,Książę=Książąt,arcyksiążę=arcyksiążąt,tysiąc=tysięcy,król=królów,gej=gejów,"
                           "glina=glin,ogień=ogni,deszcz=deszczów,kij=kijów,wij=wijów,nów=nowiów,stróż=stróżów,"
                           "pedel=pedli,apsel=apsli,protokół=protokołów,kiper=kiperów,złotogłów=złotogłowi"),
                   PGEN)) {
        ApplyTable(PL_TEXT("król=króli,zając=zająców,gej=gei,deszcz=dżdżów,stróż=stróży,pedel=pedlów,apsel=apslów,"
                           "protokół=protokółów,kiper=kiprów,złotogłów=złotogłowów"),
                   PGEN, 2);
        ApplyTable(PL_TEXT("deszcz=deszczy,pedel=pedeli,apsel=apseli"), PGEN, 3);
        ApplyTable(PL_TEXT("deszcz=dżdży,pedel=pedelów"), PGEN, 4);
    } else if (LemmaIn(PL_TEXT(HrabiaList), true)) {
        ApplyPairs(Lemma, PL_TEXT("a=ów"), PGEN);
    } else if (personal && EndsWithText(Lemma, "anin", ic)) {
        // dworzanin is keyed by its singular like every other word of the table.
        if (!ApplyTable(PL_TEXT("Rosjanin=Rosjan,Rzymianin=Rzymian,rzymianin=rzymian,Egipcjanin=Egipcjan,"
                                "Fenicjanin=Fenicjan,poganin=pogan,mieszczanin=mieszczan,ziemianin=ziemian,"
                                "Indianin=Indian,Kambodżanin=Kambodżan,Mahometanin=Mahometan,mahometanin=mahometan,"
                                "dworzanin=dworzan,paryżanin=paryżan"),
                        PGEN)) {
            // Both genitives are produced either way; this only settles their order. A listed
            // chrześcijanin gives chrześcijan, then chrześcijanów, while an unlisted Amerykanin
            // gives Amerykanów first and Amerykan second.
            const bool plainFirst =
                EndsWithText(Lemma, "wegetarianin", ic) ||
                LemmaIn(PL_TEXT("<chrześcijanin><wegetarianin><weganin><prezbiterianin><wolterianin><termidorianin>"
                                "<oratorianin><paulicjanin><salezjanin><Alaskanin><Korsykanin><luteranin>"
                                "<rokoszanin><Łęczycanin><Koryntianin><jałtanin><managuanin><piotrowiczanin>"
                                "<augsburżanin><grubianin><parafianin>"));
            ApplyPairs(Lemma, plainFirst ? "in=" : PL_TEXT("nin=nów"), PGEN);
            ApplyPairs(Lemma, plainFirst ? PL_TEXT("nin=nów") : "in=", PGEN, 2);
        }
    } else if (!genitiveStem.empty()) {
        const std::string& gs = genitiveStem;
        if (LemmaIn(PL_TEXT(NounGenitivePluralOwList)) ||
            LemmaIn(PL_TEXT("<gal><gaj><haj><skaj><przełaj><raj><kraj><skraj><szalej><klej><rej><wydój><pój>"
                            "<krzywoszyj>")) ||
            EndsWithAnyOf(Lemma, "gwaj,yczaj,glej,slej", TCase::Exact) || HasDigit(3) || HasDigit(4)) {
            Put(PGEN, gs + PL_TEXT("ów"));
        } else if (EndsWithText(gs, "c", ic) && EndsWithText(Cell(PNOM), "cy", ic)) {
            // Reads the nominative plural written above, so that block must stay first. A stem in
            // c with a nominative in -cy gets only -ców: chłopcy goes with chłopców, without a
            // second form identical to the nominative.
            ApplyPairs(gs, PL_TEXT("c=ców"), PGEN);
        } else if (LemmaIn(PL_TEXT("<miś>"))) {
            ApplyPairs(gs, PL_TEXT("i=iów"), PGEN);
            ApplyPairs(gs, "i=i", PGEN, 2);
        } else if (LemmaIn(PL_TEXT("<konwój><napój><opój>")) ||
                   LemmaIn(PL_TEXT("<tokaj><sprzężaj><turniej><szalej><przywilej><szpej><esej><kozodój>")) ||
                   EndsWithText(Lemma, "rodzaj", ic) ||
                   (IsLangUpperAt(Lemma, 1, LangPolish) && EndsWithAfterCharIn(Lemma, NounVowels(), "j"))) {
            ApplyPairs(gs, PL_TEXT("j=jów"), PGEN);
            ApplyPairs(gs, "j=i", PGEN, 2);
        } else if (ApplyPairs(gs, PL_TEXT("l=li,j=i,i=i,y=yów,c=ców,dz=dzów"), PGEN)) {
            // Supplies the other ending for the stems matched above: złodziej has złodziei first
            // and złodziejów second. A stem in y has no pair here and keeps one spelling.
            ApplyPairs(gs, PL_TEXT("l=lów,j=jów,i=iów,c=cy,dz=dzy"), PGEN, 2);
        } else if (LemmaIn(PL_TEXT("<klucz><chrząszcz><chrabąszcz><dreszcz><frencz><gąszcz><jaszcz><kecz><kleszcz>"
                                   "<kocz><leszcz><miecz><mlecz><pryszcz><płaszcz><roztocz><skecz><warkocz>"
                                   "<świerszcz>"),
                           true)) {
            ApplyPairs(gs, "cz=czy", PGEN);
            ApplyPairs(gs, PL_TEXT("cz=czów"), PGEN, 2);
        } else if (HasDigit(1)) {
            // Under digit 1 the ending -ów normally leads, but a stem in ż of more than one
            // syllable reverses that: papież gives papieży first, whereas a one-syllable męż gives
            // mężów first.
            if (EndsWithText(gs, PL_TEXT("ż"), ic) && CountSyllables(gs, LangPolish) > 1) {
                ApplyPairs(gs, PL_TEXT("ż=ży"), PGEN);
                ApplyPairs(gs, PL_TEXT("ż=żów"), PGEN, 2);
            } else {
                ApplyPairs(gs, PL_TEXT("rz=rzów,ż=żów,sz=szów,cz=czów,=ów"), PGEN);
                ApplyPairs(gs, PL_TEXT("rz=rzy,ż=ży,sz=szy,cz=czy"), PGEN, 2);
            }
        } else {
            ApplyPairs(gs, PL_TEXT("rz=rzy,ż=ży,sz=szy,acz=aczy,cz=czów,=ów"), PGEN);
            // This list has no pair with an empty old side, so a stem such as kot keeps the single
            // spelling kotów. For lekarz the two lists give lekarzy and then lekarzów.
            ApplyPairs(gs, PL_TEXT("rz=rzów,ż=żów,sz=szów,acz=aczów,cz=czy"), PGEN, 2);
        }
    } else if (adjectival) {
        Put(PGEN, Lemma + "ch");
    } else if (aStem) {
        if (ApplyTable(PL_TEXT("mężczyzna=mężczyzn,kaleka=kalek,zawalidroga=zawalidrogów,cieśla=cieślów,"
                               "mądrala=mądrali"),
                       PGEN)) {
            ApplyTable(PL_TEXT("kaleka=kaleków,zawalidroga=zawalidróg,cieśla=cieśli,mądrala=mądralów"), PGEN, 2);
        } else if (HasDigit(3)) {
            ApplyPairs(Lemma, PL_TEXT("a=ów,o=ów"), PGEN);
        } else if (LemmaIn("<magnificencja><koala>", true)) {
            ApplyPairs(Lemma, "a=i", PGEN);
        } else if (LemmaIn(PL_TEXT("<ciemięga><włóczęga><kuternoga><powsinoga><nieboga><rozbijaka><sługa><wyga>"
                                   "<zabijaka><zawadiaka><niedołęga><wywłoka><łamaga><ciura><klecha><przechrzta>"
                                   "<safanduła><sknera><wychrzta><zadziora>"),
                           true)) {
            ApplyPairs(Lemma, PL_TEXT("a=ów"), PGEN);
            // The empty new side leaves the bare stem as second spelling: sługa gives sługów and
            // then sług.
            ApplyPairs(Lemma, "a=", PGEN, 2);
        } else {
            ApplyPairs(Lemma, PL_TEXT("a=ów,o=ów"), PGEN);
        }
    }

    // Dative plural.
    if (ApplyTable(PL_TEXT("człowiek=ludziom,praczłowiek=praludziom,podczłowiek=podludziom,nadczłowiek=nadludziom,"
                           "rok=latom,megawatorok=megawatolatom,przyjaciel=przyjaciołom,nieprzyjaciel=nieprzyjaciołom,"
                           "ksiądz=księżom,brat=braciom,książę=książętom,Książę=Książętom,arcyksiążę=arcyksiążętom,"
                           "deszcz=deszczom,pedel=pedlom,apsel=apslom,protokół=protokołom,kiper=kiperom"),
                   PDAT)) {
        ApplyTable(PL_TEXT("deszcz=dżdżom,pedel=pedelom,apsel=apselom,protokół=protokółom,kiper=kiprom"), PDAT, 2);
    } else if (personal && EndsWithText(Lemma, "anin", ic)) {
        // Tested before the general stem rule, which would keep the singular suffix: Rosjanin must
        // give Rosjanom.
        ApplyPairs(Lemma, "anin=anom", PDAT);
    } else if (ApplyPairs(Lemma, "a=om,o=om", PDAT)) {
    } else if (adjectival) {
        ApplyPairs(Lemma, "y=ym,i=im", PDAT);
    } else if (!genitiveStem.empty()) {
        Put(PDAT, genitiveStem + "om");
    }

    // Personal nouns take the genitive plural as accusative (poetów), the others the nominative
    // plural (koty). Both source cells must be complete at this point.
    CopySpellings(personal ? PGEN : PNOM, PACC);

    // Instrumental and locative plural.
    if (ApplyTable(PL_TEXT("człowiek=ludźmi,praczłowiek=praludźmi,podczłowiek=podludźmi,nadczłowiek=nadludźmi,"
                           "rok=latami,przyjaciel=przyjaciółmi,nieprzyjaciel=nieprzyjaciółmi,ksiądz=księżmi,"
                           "brat=braćmi,gość=gośćmi,liść=liśćmi,pieniądz=pieniędzmi,koń=końmi,gwóźdź=gwoździami,"
                           "deszcz=deszczami"),
                   PINS)) {
        ApplyTable(PL_TEXT("rok=laty,gwóźdź=gwoźdźmi,deszcz=dżdżami"), PINS, 2);
    } else {
        // Each dative spelling is converted in its own position, so alternatives stay paired
        // across the cases. An empty spelling ends in none of the old sides and leaves its cell
        // empty. The table above need not repeat regular words: megawatolatom gives megawatolatami
        // here.
        for (int s = 1; s <= OdmSpellingCount; ++s) ApplyPairs(Cell(PDAT, s), "ym=ymi,im=imi,om=ami", PINS, s);
    }
    if (ApplyTable(PL_TEXT("przyjaciel=przyjaciołach,nieprzyjaciel=nieprzyjaciołach,ksiądz=księżach,brat=braciach,"
                           "deszcz=deszczach"),
                   PLOC)) {
        ApplyTable(PL_TEXT("deszcz=dżdżach"), PLOC, 2);
    } else {
        // Works from the dative as well, so irregular stems come along without their own entries:
        // ludziom gives ludziach and latom gives latach.
        for (int s = 1; s <= OdmSpellingCount; ++s) ApplyPairs(Cell(PDAT, s), "ym=ych,im=ich,om=ach", PLOC, s);
    }
    CopySpellings(PNOM, PVOC);
    return true;
}
