// Feminine nouns: -a (with the adjectival księgowa type), soft and hardened
// consonants (noc, kość, myśl) and -i (pani).
#include "foundation/untLanguages.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "morphology/untOdmianaPolskiRzeczownik.h"
#include "morphology/untOdmianaPolskiRzeczownikTables.h"

namespace {
enum : int { NOM = 1, GEN, DAT, ACC, INS, LOC, VOC, PNOM, PGEN, PDAT, PACC, PINS, PLOC, PVOC };
// The derivation of the diminutive reads this slot under the same number.
constexpr int ArchaicGenitivePlural = 18;
} // namespace

// Hands over all spellings of a slot, the empty ones included, so alternatives such as statui and
// statuy reach the target with their ranks.
void TOdmianaPolskiRzeczownik::CopySpellings(int from, int to) {
    for (int s = 1; s <= OdmSpellingCount; ++s) Put(to, Cell(from, s), s);
}

// The slots are filled in order of dependence. The genitive singular comes first; the dative, the
// instrumental, much of the plural and the vocative may be built from it. The locative copies the
// dative, the accusative plural copies the nominative plural, and the last plural cases are made
// from the dative plural. Moving a step ahead of its source would copy an unfilled slot.
void TOdmianaPolskiRzeczownik::DeclineFeminine() {
    const TCase ic = TCase::Ignore;
    Put(NOM, Lemma);
    // Done after the nominative is stored, so that slot keeps the foreign spelling while all later
    // forms build on the k: Metallica, Metalliki. The lemma itself stays changed after the call.
    if (LemmaIn("<Metallica><Casablanca><Francesca><Blanca>")) ReplaceEnding(Lemma, "ca", "ka", ic);
    if (NounSubtype == 9 || (!EndsWithAnyOf(Lemma, PL_TEXT("a,i,ć,ń,ś,ź,l,w,j,z,ż,c,p,b,m"), ic) &&
                             Lemma != "głasnost")) {
        // A lemma with no feminine ending is filled in undeclined. For a few codes the table
        // supplies an ending pair for the genitive: code 3942 yields ę=i, so a lemma in -ę gets a
        // genitive in -i.
        FillIndeclinable();
        std::string value;
        if (ListValueOfKey(Code, PL_TEXT("3941=ę=y,3942=ę=i,3943=ę=,3944=ję=i,3945=ą=ej,3946=ą=iej,3949=panią=pani"),
                           value))
            ApplyPairs(Lemma, value, GEN);
        return;
    }
    const bool adjectival = HasDigit(5);
    const bool endsInA = EndsWithText(Lemma, "a", ic);

    // Genitive singular.
    if (endsInA) {
        // The calls in these conditions write the slot themselves, and an empty body only ends the
        // chain. The two spellings Mania and mania are separate entries because their genitives
        // differ.
        if (ApplyTable("Mania=Mani,mania=manii,Unia=Unii", GEN)) {
        } else if (LemmaIn(PL_TEXT(NounIaNameList), true)) {
            ApplyPairs(Lemma, "ia=ii", GEN);
        } else if (LemmaIn(PL_TEXT(NounIaGenitiveIList), true)) {
            ApplyPairs(Lemma, "ia=i", GEN);
        } else if (NounSubtype == 5) {
            ApplyPairs(Lemma, "ka=kiej,ga=giej,a=ej", GEN);
        } else if (ApplyPairs(Lemma, "la=li,ea=ei,oa=oi,ua=ui,sja=sji,cja=cji,zja=zji,jja=jji,ja=i,ka=ki,ga=gi,cia=ci,"
                                     "zia=zi,sia=si",
                              GEN)) {
            // Only words in -ua have a second genitive: statua gives statui and statuy.
            ApplyPairs(Lemma, "ua=uy", GEN, 2);
        } else {
            // The longer endings have to precede nia, ia and a. Kopalnia stops at lnia and gives
            // kopalni, Hiszpania stops at ania and gives Hiszpanii, and szkoła falls through to
            // a=y.
            ApplyPairs(Lemma,
                       "rnia=rni,lnia=lni,jnia=jni,wnia=wni,emnia=emni,mnia=mnii,ania=anii,enia=enii,onia=onii,"
                       "inia=inii,unia=unii,ynia=ynii,nia=ni,ia=ii,a=y",
                       GEN);
        }
    } else if (ApplyTable(PL_TEXT("cześć=czci,wesz=wszy,wieś=wsi,półwieś=półwsi,Wielowieś=Wielowsi,płeć=płci,"
                                  "gałąź=gałęzi,głąb=głębi,żołądź=żołędzi,obróż=obroży,uprząż=uprzęży,"
                                  "głasnost=głasnosti"),
                          GEN)) {
    } else if (LemmaIn(PL_TEXT("<młódź><powódź><łódź><Łódź>"), true)) {
        ApplyPairs(Lemma, PL_TEXT("ódź=odzi"), GEN);
    } else if (LemmaIn(PL_TEXT("<Sól><sól><pseudosól><wodorosól><hydroksosól><hydroksysól><indygosól><siarkosól>"
                               "<tiosól>"))) {
        ApplyPairs(Lemma, PL_TEXT("ól=oli"), GEN);
    } else if (LemmaIn(PL_TEXT("<gródź><zaródź><zamróź>"))) {
        ApplyPairs(Lemma, PL_TEXT("ódź=odzi,óź=ozi"), GEN);
    } else {
        // The pairs with ew drop the fleeting e: krew gives krwi. Kiew and giew must come first,
        // because they lose the i as well: cerkiew gives cerkwi.
        ApplyPairs(Lemma,
                   PL_TEXT("i=i,j=i,ć=ci,ń=ni,ś=si,ź=zi,l=li,p=pi,b=bi,m=mi,kiew=kwi,giew=gwi,ew=wi,c=cy,cz=czy,"
                           "rz=rzy,dz=dzy,z=zy,ż=ży"),
                   GEN);
    }
    // Kept in a variable because several later steps replace its ending, and the genitive plural
    // takes it as an argument.
    const std::string gen = Cell(GEN);

    // Dative singular.
    if (adjectival) {
        CopySpellings(GEN, DAT);
    } else if (ApplyTable(PL_TEXT("wataha=wataże,braha=braże"), DAT)) {
        ApplyTable("wataha=watadze,braha=bradze", DAT, 2);
        ApplyTable("wataha=watasze", DAT, 3);
    } else {
        // The change of a to e is made on a copy, so the other cases keep their a. In gwiazda the
        // last a is at index 6 and the one before it at 3; that one becomes e, and the zda pair
        // then yields gwieździe. The checks guard against a word with fewer than two a.
        std::string s = Lemma;
        if (LemmaIn("<gwiazda><jazda><miara><niewiara><wiara><niewiasta><ofiara><rozgwiazda><wiara>", true)) {
            const std::size_t last = s.rfind('a');
            const std::size_t before = last == std::string::npos || last == 0 ? std::string::npos : s.rfind('a', last - 1);
            if (before != std::string::npos) s[before] = 'e';
        }
        // Clusters come before the single consonants they end in, or the change would stop
        // halfway: lista gives liście through sta, not through ta.
        if (!ApplyPairs(s,
                        PL_TEXT("ka=ce,ga=dze,cha=sze,czna=cznie,szna=sznie,sta=ście,ta=cie,zda=ździe,da=dzie,ra=rze,"
                                "ha=że,ła=le,zna=źnie,sna=śnie,ua=ui,sza=szy,cza=czy,rza=rzy,ża=ży,ca=cy,dza=dzy"),
                        DAT)) {
            // Reached by hard consonants without a change of their own, as in mapa, mapie or koza,
            // kozie. What is left repeats the genitive: noc, nocy.
            if (EndsWithAnyOf(s, "ba,fa,ma,na,pa,sa,wa,va,xa,za", ic)) ApplyPairs(s, "a=ie", DAT);
            else CopySpellings(GEN, DAT);
        }
    }

    // Accusative and instrumental singular.
    if (!ApplyTable(PL_TEXT("pani=panią,Pani=Panią"), ACC) && !ApplyPairs(Lemma, PL_TEXT("i=ię"), ACC) &&
        !ApplyPairs(Lemma, adjectival ? PL_TEXT("a=ą") : PL_TEXT("a=ę"), ACC))
        Put(ACC, Lemma);
    // Lemmas in a consonant other than j take the ending from the genitive. The li pair comes
    // first because l drops the i: myśli gives myślą, but kości gives kością and nocy gives nocą.
    if (!ApplyPairs(Lemma, PL_TEXT("a=ą,i=ią,j=ją"), INS)) ApplyPairs(gen, PL_TEXT("li=lą,i=ią,y=ą"), INS);

    // Locative and vocative singular.
    if (ApplyTable(PL_TEXT("ręka=ręce"), LOC)) ApplyTable(PL_TEXT("ręka=ręku"), LOC, 2);
    else CopySpellings(DAT, LOC);
    // The wives and in-laws in -owa decline like adjectives but call with -o.
    if (adjectival && LemmaIn(PL_TEXT("<królowa><cesarzowa><teściowa><synowa><bratowa>"), true))
        ApplyPairs(Lemma, "a=o", VOC);
    else if (adjectival) Put(VOC, Lemma);
    else if (LemmaIn(PL_TEXT(NounEndearingList), true)) ApplyPairs(Lemma, "a=u", VOC);
    else if (!ApplyPairs(Lemma, "a=o,i=i", VOC)) CopySpellings(GEN, VOC);

    // Nominative plural.
    if (ApplyTable(PL_TEXT("szansa=szanse,ansa=anse,ręka=ręce,czeluść=czeluści,pizza=pizze"), PNOM)) {
    } else if (adjectival) {
        // The adjectival type takes -e, with an i after k and g: księgowa, księgowe.
        ApplyPairs(Lemma, "ka=kie,ga=gie,a=e", PNOM);
    } else if (ApplyPairs(Lemma,
                          PL_TEXT("ua=uy,ea=ee,ja=je,ia=ie,la=le,sza=sze,cza=cze,rza=rze,ża=że,ca=ce,dza=dze,ka=ki,"
                                  "ga=gi,a=y,i=ie,j=je"),
                          PNOM)) {
    } else if (LemmaIn(PL_TEXT("<myśl>"), true)) {
        // A pair with two equal sides changes no letter; it writes the genitive into the plural
        // slot provided the ending fits. So myśl keeps myśli, where the general rule at the end
        // would make -le.
        ApplyPairs(gen, "li=li", PNOM);
    } else if (LemmaIn(PL_TEXT("<Białoruś><gęś><nurogęś><pierś>"), true)) {
        ApplyPairs(gen, "si=si", PNOM);
    } else if (LemmaIn(PL_TEXT("<gawiedź><miedź><odpowiedź><piędź><podpowiedź><spowiedź><szadź><więź><wypowiedź>"
                               "<zapowiedź><śniedź>"),
                       true)) {
        ApplyPairs(gen, "zi=zi", PNOM);
    } else if (LemmaIn(PL_TEXT("<bojaźń><bezdeń><bruń><cieśń><pieśń>"), true)) {
        ApplyPairs(gen, "ni=ni", PNOM);
    } else if (LemmaIn("<brew><krew>", true)) {
        ApplyPairs(gen, "wi=wi", PNOM);
    } else if (LemmaIn(PL_TEXT("<Prypeć><barć><garść><kiść><knieć><kopyść><nać><ortęć><paproć><pieczęć><płoć><rzyć>"
                               "<troć><waszeć><waszmość><śnieć><płeć><kibić>"),
                       true)) {
        // These words take -e in place of the bare genitive that the general rule gives to -ci:
        // płeć, płci, płcie.
        ApplyPairs(gen, "ci=cie", PNOM);
    } else if (LemmaIn("<mysz><wesz><rzecz>", true)) {
        ApplyPairs(gen, "y=y", PNOM);
    } else if (LemmaIn(PL_TEXT("<połać><postać><przepaść>"), true)) {
        // Both plurals are in use, and the rank follows the order: postacie first, postaci second.
        // The next group has them the other way round, zamieci before zamiecie.
        Put(PNOM, gen + "e");
        Put(PNOM, gen, 2);
    } else if (LemmaIn(PL_TEXT("<chuć><perć><powięź><zamieć>"), true)) {
        Put(PNOM, gen);
        Put(PNOM, gen + "e", 2);
    } else {
        // The general rule for consonant stems: kości stays, soli gives sole, cerkwi gives cerkwie
        // and nocy gives noce.
        ApplyPairs(gen, "ci=ci,li=le,i=ie,y=e", PNOM);
    }

    // Genitive plural.
    if (endsInA) FeminineGenitivePlural(gen);
    else if (!ApplyPairs(Lemma, PL_TEXT("ni=ń"), PGEN)) CopySpellings(GEN, PGEN);

    const std::string pgen = Cell(PGEN);
    // The archaic form exists only beside a genitive plural in -ji or -ii. Capitalised lemmas in
    // -ia are left out, those in -ja are not.
    if ((EndsWithText(Lemma, "ja", ic) && EndsWithText(pgen, "ji", ic)) ||
        (EndsWithText(Lemma, "ia", ic) && EndsWithText(pgen, "ii", ic) && !Lemma.empty() &&
         !IsLangUpper(static_cast<unsigned char>(Lemma[0]), LangPolish))) {
        // The pairs for t, d and r need y before the j and must precede the plain ia: partia gives
        // partyj, filozofia gives filozofij, stacja gives stacyj. This form gets a weight of its
        // own.
        if (ApplyPairs(Lemma, "ja=yj,tia=tyj,dia=dyj,ria=ryj,ia=ij", ArchaicGenitivePlural))
            SetFormWeight(ArchaicGenitivePlural, 0, 1, 20);
    }

    // Dative plural and the rest.
    if (adjectival) ApplyPairs(Lemma, "ka=kim,ga=gim,la=lim,ia=im,a=ym", PDAT);
    else if (!ApplyPairs(Lemma, "a=om,i=iom,j=jom", PDAT)) ApplyPairs(gen, "li=lom,i=iom,y=om", PDAT);
    // The instrumental and the locative plural only exchange the ending of this form: kobietom,
    // kobietami, kobietach.
    const std::string pdat = Cell(PDAT);
    // The two cases agree for every noun declined here, second spellings included, so the
    // nominative plural must be complete by now.
    CopySpellings(PNOM, PACC);
    if (ApplyTable(PL_TEXT("kość=kośćmi,skroń=skrońmi,dłoń=dłońmi,nić=nićmi,gałąź=gałęziami,ręka=rękami"), PINS)) {
        // The second list covers only part of the first, so kość and nić have a single form, while
        // dłoń has dłońmi and dłoniami.
        ApplyTable(PL_TEXT("gałąź=gałęźmi,ręka=rękoma,dłoń=dłoniami,skroń=skroniami"), PINS, 2);
        if (ApplyTable(PL_TEXT("ręka=ręcami"), PINS, 3)) SetFormWeight(PINS, 0, 3, 0);
    } else {
        ApplyPairs(pdat, "ym=ymi,im=imi,om=ami", PINS);
    }
    // Also applies to the nouns with an irregular instrumental, because it reads the dative: rękom
    // gives rękach.
    ApplyPairs(pdat, "ym=ych,im=ich,om=ach", PLOC);
    // Unlike CopySpellings this passes on only spellings that exist.
    for (int s = 1; s <= OdmSpellingCount; ++s)
        if (!Cell(PNOM, s).empty()) Put(PVOC, Cell(PNOM, s), s);

    // The added forms in -a become second spellings, beside żołędzi in the genitive and żołądź in
    // the accusative. The comparison is exact, so a capitalised lemma does not get them.
    if (Lemma == PL_TEXT("żołądź")) {
        Put(GEN, PL_TEXT("żołędzia"), 2);
        Put(ACC, PL_TEXT("żołędzia"), 2);
    }
}

// The genitive plural of a feminine noun in -a, first matching rule.
void TOdmianaPolskiRzeczownik::FeminineGenitivePlural(const std::string& gen) {
    // Word lists and special endings are asked before the general endings, and the first branch
    // that fits ends the search. A new word therefore belongs in a branch above every ending rule
    // that would also catch it. Spelling 2 is written only where two forms are in use.
    const TCase ic = TCase::Ignore;
    const TCase ex = TCase::Exact;
    // An e (ie after g, k) inserted before the last consonant: cegła, cegieł; wojna, wojen.
    const auto insertE = [&] {
        // For cegła the stem is cegł; the letter before its last one is g, so ie goes in front of
        // the ł. Wojna gives wojn and then wojen, and gra gives gier. The test for an empty stem
        // keeps the insert position from wrapping.
        std::string stem = DropLastChars(Lemma, 1);
        const char before = stem.size() >= 2 ? stem[stem.size() - 2] : '\0';
        if (!stem.empty()) stem.insert(stem.size() - 1, before == 'g' || before == 'k' ? "ie" : "e");
        Put(PGEN, stem);
    };
    if (ApplyTable(PL_TEXT("ręka=rąk,gęba=gąb,doza=doz"), PGEN)) {
        ApplyTable(PL_TEXT("gęba=gęb,doza=dóz"), PGEN, 2);
    } else if (LemmaIn(PL_TEXT("<Rumia><chełbia><głębia><skrobia><nitroskrobia><panwia><rękojmia><stułbia><szałwia>"
                               "<dżalabijja><dahabijja>"))) {
        ApplyPairs(Lemma, "ia=i,jja=jji", PGEN);
    } else if (HasDigit(5)) {
        ApplyPairs(Lemma, "ka=kich,ga=gich,la=lich,ia=ich,a=ych", PGEN);
    } else if (LemmaIn(PL_TEXT("<bejca><msza><obroża><rdza><rozprza><szarańcza><wieczerza><wodza><dżdża><wsza>"), true)) {
        ApplyPairs(Lemma, "a=y", PGEN);
    } else if (LemmaIn(PL_TEXT("<Jamajka><Polska><Małopolska><Wielkopolska><małopolska><wielkopolska><alka><arka>"
                               "<beztroska><blanka><Blanka><klęska><łaska><niełaska><soldateska><walka>"))) {
        // Listed to keep the cluster whole: the last rule, ka=ek, would otherwise put an e into
        // Polsk or walk.
        ApplyPairs(Lemma, "a=", PGEN);
    } else if (!LemmaIn(PL_TEXT("<sykomora><Grabowa><Sadowa><redowa><Mołdowa><Kordowa><łogowa><Wschowa><Iłowa>"
                                "<Włoszczowa>")) &&
               (EndsWithAnyOf(Lemma, PL_TEXT("jagoda,noga,szkoła,łoga,goda,szkoda,groda,komora"), ex) ||
                LemmaIn(PL_TEXT(NounOAlternationList)) || EndsWithText(gen, "owy", ic))) {
        // The vowel is changed in a copy before the a is cut off: noga, nóga, nóg. Words with a
        // genitive in -owy come here too, as głowa, głów, except the names and nouns excluded in
        // the condition.
        std::string stem = Lemma;
        ReplaceLastFromList(PL_TEXT("o=ó,ę=ą"), 1, stem);
        ApplyPairs(stem, "a=", PGEN);
    } else if (ApplyTable(PL_TEXT("zbroja=zbroi,szuja=szuj,studnia=studzien,suknia=sukien,wiśnia=wiśni,stajnia=stajni,"
                                  "kuchnia=kuchni,msza=mszy,loża=lóż,zorza=zórz,owca=owiec,rogoża=rogóż,wstęga=wstąg,"
                                  "panna=panien,wanna=wanien,rynna=rynien,królewna=królewien,ćma=ciem,trumna=trumien,"
                                  "grzywna=grzywien,ciżma=ciżem,sarna=saren,troska=trosk,carewna=carewien,"
                                  "baronówna=baronówien,carówna=carewien,rózga=rózg,ziemia=ziem,Ziemia=Ziem,"
                                  "topola=topoli"),
                          PGEN)) {
        // A second form for part of the words in the table above: studnia has studzien and then
        // studni, while kuchnia has kuchni and then kuchen.
        ApplyTable(PL_TEXT("zbroja=zbrój,szuja=szujów,studnia=studni,suknia=sukni,wiśnia=wisien,stajnia=stajen,"
                           "kuchnia=kuchen,rogoża=rogoży,wstęga=wstęg,ciżma=ciżm,sarna=sarn,rózga=rózeg,topola=topól"),
                   PGEN, 2);
    } else if (LemmaIn("<klamra><mutra><wydra><zadra>", true)) {
        // The form with the inserted e ranks first: wydra gives wyder and wydr. The next group
        // does the same for -wa, and the one after it reverses the rank, so bitwa gives bitw and
        // bitew.
        ApplyPairs(Lemma, "ra=er", PGEN);
        ApplyPairs(Lemma, "ra=r", PGEN, 2);
    } else if (LemmaIn(PL_TEXT("<pardwa><brzytwa><tratwa><łyżwa>"), true)) {
        ApplyPairs(Lemma, "wa=ew", PGEN);
        ApplyPairs(Lemma, "wa=w", PGEN, 2);
    } else if (LemmaIn("<bitwa><dratwa><poszwa><przyszwa>", true)) {
        ApplyPairs(Lemma, "wa=w", PGEN);
        ApplyPairs(Lemma, "wa=ew", PGEN, 2);
    } else if (LemmaIn(PL_TEXT("<opończa><pomarańcza><prycza><łosza>"), true)) {
        ApplyPairs(Lemma, "a=y", PGEN);
        ApplyPairs(Lemma, "a=", PGEN, 2);
    } else if (LemmaIn(PL_TEXT("<ankra><cegła><centra><cyberwojna><druhna><flądra><gra><igła><iskra><jodła><karczma>"
                               "<kolendra><kołdra><kra><kukła><kurwa><listwa><mgła><miotła><moszna><pchła><perła>"
                               "<pluskwa><pochwa><podeszwa><salamandra><skra><sosna><torba><wełna><wiosna><wojna>"
                               "<łza><ćwikła><rwa><krzta><dna><jagła><chna><gza>"),
                       true)) {
        insertE();
    } else if (LemmaIn(PL_TEXT("<chochla><grobla><przerębla><szpachla><szufla><tafla><czapla><kropla><muszla><raszpla>"
                               "<szabla>"),
                       true)) {
        // The full ending ranks before the form with the inserted e: kropla gives kropli and
        // kropel.
        ApplyPairs(Lemma, "la=li", PGEN);
        ApplyPairs(Lemma, "la=el", PGEN, 2);
    } else if (HasDigit(1)) {
        // Each noun with this digit loses its ending, and a soft consonant before ia keeps its
        // softness as an accent. The pair for ia precedes the one for a so that no i is left
        // behind.
        ApplyPairs(Lemma, PL_TEXT("la=l,nia=ń,sia=ś,zia=ź,cia=ć,ia=,a="), PGEN);
    } else if (LemmaIn(PL_TEXT(NounNiaLiFirstList)) ||
               EndsWithAnyOf(Lemma, PL_TEXT("ólnia,olnia,ernia,ornia,órnia,fibryla,lela,tubula"), ex)) {
        // The regular ending comes first and the bare stem second, so -ernia gives -erni and -erń.
        // The branch below writes the same two forms in reverse rank: kopalnia gives kopalń and
        // kopalni.
        ApplyPairs(Lemma, "nia=ni,a=i", PGEN);
        ApplyPairs(Lemma, PL_TEXT("nia=ń,a="), PGEN, 2);
    } else if (LemmaIn("<bania><babunia><mortadela><cytadela><garnela><wiolonczela><karuzela><parabola><pianola>"
                       "<banderola><fibula><grula><gastrula><parcela><kapela>") ||
               EndsWithAnyOf(Lemma, "alnia,elnia,ajnia,arnia,strala", ex)) {
        ApplyPairs(Lemma, PL_TEXT("nia=ń,a="), PGEN);
        ApplyPairs(Lemma, "nia=ni,a=i", PGEN, 2);
    } else if (LemmaIn(PL_TEXT("<ciemnia><plemnia><bidusia><córusia><bazia><Bozia><pełnia><turnia><czereśnia>"
                               "<trześnia><Miśnia><Bośnia><przenośnia><szla><myjnia><automyjnia><spójnia><pochylnia>"
                               "<bydłobójnia><silnia><strzygonia><Tonia><luśnia>")) ||
               EndsWithAnyOf(Lemma, PL_TEXT("caccia,chcia,głośnia,cla,mla,dzla,wla"), ex)) {
        ApplyPairs(Lemma, "ia=i,a=i", PGEN);
    } else if (EndsWithText(gen, "nii", ic) && EndsWithAnyOf(Lemma, "ania,enia,inia,onia,unia,ynia", ex)) {
        // Needs a genitive in -nii, which sets Hiszpania, Hiszpanii apart from soft nouns whose
        // genitive ends in a single i.
        ApplyPairs(Lemma, "a=i", PGEN);
    } else if (EndsWithAnyOf(Lemma,
                             PL_TEXT("bnia,cnia,dnia,gnia,chnia,tnia,pnia,fnia,wnia,pnia,cznia,rznia,sznia,znia,źnia,"
                                     "żnia,bla,cla,fla,gla,hla,kla,pla,rla,sla,tla,lla,zla"),
                             ex)) {
        ApplyPairs(Lemma, "nia=ni,a=i", PGEN);
        // Words in -tnia and -wnia have only the form in -ni. Others get the bare stem as well:
        // przychodnia gives przychodni and przychodń.
        if (!EndsWithAnyOf(Lemma, "tnia,wnia", ex)) ApplyPairs(Lemma, PL_TEXT("nia=ń,a="), PGEN, 2);
    } else if (EndsWithAnyOf(Lemma, "ela,ila,ola,ula,yla", ex) && LemmaIn(PL_TEXT(NounLaGenitiveLiList))) {
        ApplyPairs(Lemma, "a=i", PGEN);
        if (!LemmaIn("<motela><Kamila><jola><etola>")) ApplyPairs(Lemma, "a=", PGEN, 2);
    } else if (LemmaIn(PL_TEXT(NounNiaNiiList))) {
        ApplyPairs(Lemma, "nia=nii", PGEN);
    } else if (HasDigit(4) && EndsWithAnyOf(Lemma, "la,ja,ia", ic)) {
        CopySpellings(GEN, PGEN);
    } else if (EndsWithAnyOfAfterCharIn(Lemma, NounVowels(), "ja", ic)) {
        // A noun with a vowel before ja belongs to one of three groups: both forms as in alei and
        // alej, only the bare stem as in szyj, or, when not listed, only -i as in nadziei.
        if (LemmaIn(PL_TEXT("<aleja><knieja><onomatopeja><reja><ukleja><budleja><szleja><tuja><szczeżuja>"))) {
            ApplyPairs(Lemma, "ja=i", PGEN);
            ApplyPairs(Lemma, "ja=j", PGEN, 2);
        } else if (LemmaIn(PL_TEXT("<fleja><fokreja><bezanreja><bramreja><grotreja><szweja><żmija><chryja><Kołomyja>"
                                   "<kołomyja><szyja><faja><mazaja><staja><zgraja><dwója><trója><szuja><Maja><maja>"
                                   "<szmaja>"))) {
            ApplyPairs(Lemma, "ja=j", PGEN);
        } else {
            ApplyPairs(Lemma, "ja=i", PGEN);
        }
    } else if (ApplyPairs(Lemma, PL_TEXT("la=l,nia=ń,sia=ś,zia=ź,cia=ć,cja=cji,sja=sji,zja=zji,ja=j,ia=ii"), PGEN)) {
        ApplyTable("trusia=trusi", PGEN, 2);
    } else if (EndsWithAnyOfAfterCharIn(Lemma, NounLowerVowels(), "ka", ex)) {
        // After a vowel no e is needed: apteka gives aptek. This has to come before the general
        // ka=ek.
        ApplyPairs(Lemma, "ka=k", PGEN);
    } else if (!ApplyPairs(Lemma, PL_TEXT("śka=siek,ćka=ciek,ńka=niek,źka=ziek,kka=kk"), PGEN)) {
        // The last resort: matka gives matek, kobieta gives kobiet. Soft consonants before ka were
        // handled just above, where the accent turns into an i before the inserted e.
        ApplyPairs(Lemma, "ka=ek,ga=g,ea=ei,ua=ui,oa=oi,a=", PGEN);
    }
}
