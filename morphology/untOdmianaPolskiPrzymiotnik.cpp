/*
 * Declines Polish adjectives and the pronouns that follow the same pattern, and compares
 * adjectives and adverbs. AdjectiveForm first raises the word to the wanted degree, then generates
 * the paradigm of the result and reads one cell through AdjectiveTable. GenerateParadigm leads the
 * given word back to its masculine nominative, keeps the gender it recognised on the way in
 * LemmaGender, derives up to three stems and attaches the endings to them. Letter case and the
 * surrounding texts come last, because the word lists and ending rules work on the bare lower-case
 * word.
 */
#include "morphology/untOdmianaPolskiPrzymiotnik.h"

#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"

namespace {

// The rule texts of the module in the 8-bit Polish form, made once.
struct TAdjectiveRules {
    static std::string P(std::string_view utf8) { return Lit(utf8, LangPolish); }

    TCharSet Vowels;
    // Degrees of adjectives.
    std::string IrregularComparatives = P(
        "biały=bielszy,blady=bledszy,bliski=bliższy,brzydki=brzydszy,cienki=cieńszy,ciężki=cięższy,"
        "czerwony=czerwieńszy,częsty=częstszy,daleki=dalszy,dobry=lepszy,duży=większy,dziki=dzikszy,"
        "gęsty=gęstszy,gładki=gładszy,głęboki=głębszy,gorący=gorętszy,krótki=krótszy,lekki=lżejszy,"
        "mały=mniejszy,mądry=mądrzejszy,miękki=miększy,niski=niższy,płytki=płytszy,prędki=prędszy,"
        "prosty=prostszy,rosły=roślejszy,rzadki=rzadszy,słodki=słodszy,szalony=szaleńszy,szeroki=szerszy,"
        "szybki=szybszy,śmiały=śmielszy,świeży=świeższy,tłusty=tłustszy,twardy=twardszy,wąski=węższy,"
        "wesoły=weselszy,wielki=większy,wysoki=wyższy,zielony=zieleńszy,zły=gorszy,zwięzły=zwięźlejszy");
    // For a word listed here, Comparative returns an empty text unless the irregular list has
    // answered already, and AdjectiveDegree then puts "bardziej" or "najbardziej" in front.
    std::string AnalyticAdjectives = P(
        "<prawdopodobny><chory><żelazny><konny><pochyły><szary><mokry><ponury><prawy><lewy><górny><dolny>"
        "<Rh-dodatni><antylopi><antyzachodni><armatni><barani><bezleśny><bezpośredni><bezrogi><biskupi>"
        "<bratni><błogi><czteroarmatni><córczyny><dalekonośny><dalekowschodni><dodatni><dostatni><dożywotni>"
        "<drugi><dwuarmatni><elektrododatni><enty><grymaśny><ichni><jedyny><jeleni><krwionośny><kuni><leśny>"
        "<miedzionośny><miodonośny><nagi><nieodpowiedni><niepowszedni><nieprzechodni><nieznośny><niezły>"
        "<oblazły><obnośny><odpowiedni><ostatni><ostro-kwaśny><poobiedni><poprzedni><powszedni>"
        "<południowo-wschodni><południowo-zachodni><przaśny><przechodni><przedni><przedostatni><przenośny>"
        "<przewodni><przewoźny><przyrodni><północno-wschodni><północno-zachodni><roponośny><rzeźny><siny>"
        "<skośny><sobotni><spodni><syreni><szalony><sąsiedni><trupi><trójjedyny><ukośny><uprzedni><wierzchni>"
        "<wodonośny><wrogi><wschodni><zachodni><zakaźny><zbytni><zwierzchni><zwięzły><złotonośny><złowrogi>"
        "<śmiercionośny><średni><żoniny><półnagi><niebogi><chędogi><przedrogi><krótkorogi><jednorogi>"
        "<pustorogi><dwurogi><giętki><elegancki><przyziemny><niezależny><tradycyjny><stały><narodowy>"
        "<nieszczęsny><turystyczny><reprezentatywny><szowinistyczny><nadzwyczajny><komiczny><użyteczny>"
        "<wspólny><energiczny><energetyczny><intensywny><wdzięczny><historyczny><specyficzny><dostępny>"
        "<obraźliwy>");
    std::string AnalyticEndings = P("yły,szły,sty,any,ony,ki,ski,owy,rty,nogi,letni");
    std::string SoftEndings = P("by,dy,hy,py,gi,pi");
    std::string AfterVowelEndings = P("gi,pi,ły,ny,ry,ty,wy,ni,by,dy,hy,py");
    std::string AfterVowelComparative = P("gi=ższy,pi=pszy,ły=lszy,ny=ńszy,ni=ńszy,y=szy");
    // "czny", "szny" and "rzny" stand before "zny" because they end in it too: "śliczny" would
    // otherwise become "ślicźniejszy" instead of "śliczniejszy".
    std::string OtherComparative = P(
        "sły=ślejszy,zły=źlejszy,ły=lejszy,czny=czniejszy,szny=szniejszy,rzny=rzniejszy,sny=śniejszy,"
        "zny=źniejszy,ny=niejszy,ni=niejszy,ry=rzejszy,ty=ciejszy,wy=wiejszy");
    // Degrees of adverbs.
    std::string AnalyticAdverbs =
        P("<czerwono><dziko><słodko><licho><świeżo><miękko><podle><bezwstydnie><dobrowolnie><fragmentarycznie>");
    std::string IrregularAdverbs = P(
        "daleko=dalej,wysoko=wyżej,dobrze=lepiej,mało=mniej,źle=gorzej,lekko=lżej,biało=bielej,"
        "wesoło=weselej,szybko=szybciej,blisko=bliżej,głęboko=głębiej,szeroko=szerzej,wąsko=węziej,"
        "krótko=krócej,cienko=cieniej,ciężko=ciężej,bardzo=bardziej,gorąco=goręcej,dużo=więcej,"
        "wiele=więcej,brzydko=brzydziej,śmiało=śmielej,gładko=gładziej,nisko=niżej,płytko=płyciej,"
        "prędko=prędzej,rzadko=rzadziej,słodko=słodziej,świeżo=świeżej,wielce=więcej,zielono=zieleniej,"
        "skąpo=skąpiej,ostro=ostrzej,jasno=jaśniej,ciasno=ciaśniej,krasno=kraśniej,niejasno=niejaśniej,"
        "przyciasno=przyciaśniej");
    std::string ToAdverbs = P("<bogato><żółto>");
    std::string ChoGoAdverbs = P("<cicho><drogo>");
    std::string ChoGoComparative = P("cho=szej,go=żej");
    std::string IoAdverbs = P("<tanio><głupio>");
    std::string AnalyticAdverbEndings = P("yło,yle,szło,szle,anie,enie,ko,sko,owo,rto,rcie,nogo,letnio,ąco");
    std::string AdverbComparative = P("no=niej,bo=biej,po=piej,wo=wiej");
    // The declension.
    std::string UnstressedCode = P("588đ");
    std::string Particles = P("ś,ż,że,kolwiek");
    std::string ParticleOff = P("ś=,że=,ż=,kolwiek=");
    std::string Ze = P("że");
    std::string Z = P("ż");
    std::string AllPlural = P("<wszyscy><wszystkie>");
    std::string FeminineAccusatives = P("<tę><wszystką>");
    std::string FeminineAccusativeLemmas = P("tę=ten,wszystką=wszystek");
    std::string AOgonek = P("ą");
    std::string AccusativeEnding = P("ą=a");
    // Undoes the feminine and neuter endings. "ka" and "ga" come before the general "a=y", so that
    // "wielka" gives "wielki" and not "wielky".
    std::string FeminineOrNeuterLemma = P(
        "jedna=jeden,jedne=jeden,jedno=jeden,swoja=swój,swoje=swój,moje=mój,moja=mój,ka=ki,ga=gi,la=li,ia=i,"
        "a=y,le=li,ie=i,e=y");
    std::string Niektorzy = P("niektórzy");
    std::string PersonalPluralLemma = P(
        "wszyscy=wszystek,niektórzy=niektóry,którzy=który,jedni=jeden,swoi=swój,moje=mój,moi=mój,cy=ki,"
        "dzy=gi,ceni=ciony,dzeni=dziony,eni=ony,szni=szny,rzni=rzny,czni=czny,dzni=dzny,źni=zny,śni=sny,"
        "rzy=ry,si=szy,ści=sty,ci=ty,zi=ży,si=chy,si=hy,cy=cy,czy=czy,dzi=dy,śli=sły,szli=szły,czli=czły,"
        "rzli=rzły,źli=zły,li=ły,i=y");
    // These keys are whole words whose stem can't be cut off by an ending rule, mostly because a
    // vowel drops out: "jeden" has "jedn" here and "jedny" in the second set, for "jednego" and
    // "jednym".
    std::string ShortStems1 = P(
        "ów=ow,zdrów=zdrow,pewien=pewn,winien=winn,niejeden=niejedn,jeden=jedn,żaden=żadn,tamten=tamt,"
        "zdolen=zdoln,ten=t");
    std::string PredicativeStems1 = P(
        "godzien=godn,gotów=gotow,mocen=mocn,niegodzien=niegodn,nieświadom=nieświadom,niełaskaw=niełaskaw,"
        "wesół=wesoł,świadom=świadom,łaskaw=łaskaw,żyw=żyw,niegotów=niegotow");
    // Gives the stem for endings that begin with a vowel: "nowy" becomes "now", hence "nowego".
    // "wielki" fits no pair and stays whole, which is right for "wielkiego".
    std::string Stems1 = P("ój=oj,wszystek=wszystki,pełen=pełn,wesół=wesoł,y=,a=,li=l,yi=yj");
    std::string ShortStems2 = P(
        "ów=owy,zdrów=zdrowy,pewien=pewny,winien=winny,niejeden=niejedny,jeden=jedny,żaden=żadny,"
        "tamten=tamty,zdolen=zdolny,ten=ty");
    std::string PredicativeStems2 = P(
        "godzien=godny,gotów=gotowy,mocen=mocny,niegodzien=niegodny,nieświadom=nieświadomy,"
        "niełaskaw=niełaskawy,wesół=wesoły,świadom=świadomy,łaskaw=łaskawy,żyw=żywy,niegotów=niegotowy");
    // Gives the stem for -m, -ch and -mi, which keeps its final vowel: "nowy" stays as it is for
    // "nowym", and "mój" becomes "moi" for "moim".
    std::string Stems2 = P("ój=oi,wszystek=wszystki,j=i,pełen=pełny,wesół=wesoły,a=y,y=y,i=i");
    std::string Possessives = P("<mój><twój><swój>");
    std::string PossessiveEnding = P("ój");
    std::string PersonalPluralExact = P("wszystek=wszyscy,ten=ci,on=oni,ony=oni");
    // Used for participles, where "ony" turns into "eni" without exceptions for the consonant
    // before it: "zmęczony" gives "zmęczeni". Longer endings stand first, so that "sty" yields
    // "ści" before "ty=ci" can match.
    std::string PassivePersonalPlural = P(
        "ki=cy,gi=dzy,ciony=ceni,dziony=dzeni,ony=eni,szny=szni,rzny=rzni,czny=czni,dzny=dzni,zny=źni,"
        "sny=śni,ry=rzy,szy=si,sty=ści,ty=ci,ży=zi,chy=si,hy=si,cy=cy,czy=czy,dy=dzi,sły=śli,szły=szli,"
        "czły=czli,rzły=rzli,zły=źli,ły=li,y=i,i=i");
    // zielony keeps its o (zieloni), unlike the participles in -ony (zmęczeni).
    std::string PersonalPlural = P(
        "wesoły=weseli,zielony=zieloni,ciony=ceni,dziony=dzeni,szny=szni,rzny=rzni,czny=czni,dzny=dzni,łony=łoni,wony=woni,"
        "rony=roni,ki=cy,gi=dzy,ony=eni,zny=źni,sny=śni,ry=rzy,szy=si,sty=ści,ty=ci,duży=duzi,ży=ży,"
        "chy=si,hy=si,cy=cy,czy=czy,dzy=dzy,dy=dzi,sły=śli,szły=szli,czły=czli,mierzły=mierźli,rzły=rzli,"
        "zły=źli,ły=li,y=i,i=i");
    std::string FeminineNominativeExact = P("wszystek=wszystka");
    std::string FeminineNominative = P("ki=ka,gi=ga");
    std::string FeminineAccusativeExact = P("ten=tę,wszystek=wszystką");
    std::string FeminineAccusative = P("ki=ką,gi=gą");
    std::string FeminineInstrumentalExact = P("ten=tą");
    std::string NeuterNominativeExact =
        P("ów=owo,niejeden=niejedno,jeden=jedno,sam=samo,ten=to,tamten=tamto,wszystek=wszystko");
    // Matched as whole words. A hit here settles the adverb alone, and the two ending lists are
    // not consulted.
    std::string AdverbExact = P(
        "lewy=lewo,sądowy=sądownie,czysty=czysto,nieczysty=nieczysto,spiczasty=spiczasto,smukły=smukło,"
        "siny=sino,siwy=siwo,głośny=głośno,półgłośny=półgłośno,wytrzymały=wytrzymale,mocny=mocno,suty=suto,"
        "powolutki=powolutku,duszny=duszno,wilgotny=wilgotno,wolny=wolno,zimny=zimno,łakomy=łakomie,"
        "piaszczysty=piaszczysto,błękitny=błękitno,godzien=godnie,gotów=gotowo,mocen=mocno,"
        "niegodzien=niegodnie,wesół=wesoło,żyw=żywo,niegotów=niegotowo,syt=syto,rad=rad,nierad=nierad,"
        "niewart=niewart,kontent=kontent,wart=wart");
    // Most entries look like words but work as endings, so they cover prefixed words too:
    // "niedobry" meets "dobry=dobrze" and gives "niedobrze". Such entries have to stay ahead of
    // the short endings, since "ry=ro" would give "niedobro".
    std::string Adverb = P(
        "cały=cało,chytry=chytrze,ciepły=ciepło,czerwony=czerwono,częsty=często,gęsty=gęsto,dobry=dobrze,"
        "goły=goło,mądry=mądrze,mdły=mdło,miły=miło,okrągły=okrągło,prosty=prosto,szczery=szczerze,"
        "szczodry=szczodrze,śmiały=śmiało,wesoły=wesoło,zielony=zielono,zupełny=zupełnie,pełny=pełno,"
        "pełen=pełno,pusty=pusto,tłusty=tłusto,biały=biało,cały=cało,mały=mało,późniejszy=później,"
        "bliższy=bliżej,dalszy=dalej,lepszy=lepiej,gorszy=gorzej,milszy=milej,szybszy=szybciej,wyższy=wyżej,"
        "niższy=niżej,ważniejszy=ważniej,świadomy=świadomie,krzywy=krzywo,ciekawy=ciekawie,"
        "łaskawy=łaskawie,żółty=żółto,złoty=złoto,kwaśny=kwaśno,czarny=czarno,konny=konno,kościsty=kościsto,"
        "krwisty=krwisto,dawny=dawno,trudny=trudno,nędzny=nędznie,otyły=otyło,parny=parno,"
        "przepaścisty=przepaścisto,późny=późno,słony=słono,brudny=brudno,chłodny=chłodno,ciemny=ciemno,"
        "drobny=drobno,kolejny=kolejno,luźny=luźno,równy=równo,nieswój=nieswojo,nudny=nudno,osobny=osobno,"
        "próżny=próżno,smutny=smutno,sztywny=sztywno,widny=widno,brunatny=brunatno,lżywy=lżywie,żywy=żywo,"
        "czny=cznie,szny=sznie,rzny=rznie,asty=asto,awy=awo,twy=two,aty=ato,omy=omo,ony=enie,owy=owo,"
        "esny=eśnie,osny=ośnie,sny=sno,zny=źnie,sły=śle,sty=ście,szły=szle,zły=źle,ki=ko,li=lo,ły=le,my=mie,"
        "ny=nie,pi=pio,ry=ro,ty=cie,wy=wie,y=o,ni=nio,yi=yjo,gi=go,ki=ko,li=lo,i=io,go=go,m=mie,n=nie,"
        "w=wie");
    // Supplies a second spelling beside the one from the list above: "żwawy" has "żwawo" from
    // there and "żwawie" from here.
    std::string Adverb2 = P(
        "jaskrawy=jaskrawie,krwawy=krwawie,niemrawy=niemrawie,plugawy=plugawie,żwawy=żwawie,asty=aście,"
        "sty=sto,ący=ąc");
    std::string AbstractNoun = P("ki=kość,li=lość,gi=gość,i=ość,y=ość,=ość");
    std::string Te = P("też");
    std::string To = P("toż");
    std::string Tenze = P("tenże");
    std::string TenzeFeminine = P("taż");
    std::string TenzeAccusative = P("tąż");
    std::string TenzeAccusative3 = P("tęż");
    std::string TenzePlural = P("ciż");
    std::string Jakiz = P("jakiż=jakimże,któryż=którymże,takiż=takimże");

    TAdjectiveRules() {
        // The loop adds one byte per letter, which works because the text is in the 8-bit form.
        // The cast keeps accented letters, whose codes lie above 127, from turning negative where
        // char is signed.
        for (char c : P("aeiouyąęóAEIOUYĄĘÓ")) Vowels.Add(static_cast<unsigned char>(c));
    }
};

const TAdjectiveRules& Rules() {
    static const TAdjectiveRules rules;
    return rules;
}

bool Ends(std::string_view s, std::string_view list) {
    return EndsWithAnyOf(s, list, TCase::Ignore);
}

// out := s with the first matching ending of the pair list replaced.
bool Endings(std::string_view s, std::string_view list, std::string& out) {
    return ReplaceEndingFromList(s, list, out, TCase::Ignore);
}

// Letter case counts here, unlike in the ending helpers, so the word has to be in the case of the
// list before the call.
bool InList(std::string_view word, std::string_view list) {
    return IsWordInList(word, list, TCase::Exact, false);
}

// Returns the one-word comparative, or an empty text when there is none; that is a normal result
// which AdjectiveDegree handles. Code "5" takes the adjective rules and "6" the adverb rules, and
// any other code gives the empty text.
std::string Comparative(std::string_view lemma, std::string_view code) {
    const TAdjectiveRules& r = Rules();
    std::string result;
    if (code == "5") {
        // The irregular list is asked before the exclusions: "szalony" stands in both and gets
        // "szaleńszy".
        if (ListValueOfKey(lemma, r.IrregularComparatives, result)) return result;
        if (InList(lemma, r.AnalyticAdjectives) || Ends(lemma, r.AnalyticEndings)) return {};
        // The letter before the two-letter ending picks the rule. "miły" has a vowel there and
        // gives "milszy"; "ładny" has a consonant and gives "ładniejszy".
        const bool vowelBefore = IsCharFromEndInSet(r.Vowels, lemma, -2);
        // After a consonant these endings have no one-word comparative.
        if (Ends(lemma, r.SoftEndings) && !vowelBefore) return {};
        if (Ends(lemma, r.AfterVowelEndings) && vowelBefore)
            Endings(lemma, r.AfterVowelComparative, result);
        else
            Endings(lemma, r.OtherComparative, result);
    } else if (code == "6") {
        if (InList(lemma, r.AnalyticAdverbs)) return {};
        if (ListValueOfKey(lemma, r.IrregularAdverbs, result)) return result;
        // Three small groups have a consonant change of their own: "bogato" gives "bogaciej",
        // "cicho" gives "ciszej" and "tanio" gives "taniej".
        if (InList(lemma, r.ToAdverbs)) {
            Endings(lemma, "to=ciej", result);
        } else if (InList(lemma, r.ChoGoAdverbs)) {
            Endings(lemma, r.ChoGoComparative, result);
        } else if (InList(lemma, r.IoAdverbs)) {
            Endings(lemma, "io=iej", result);
        } else if (!Ends(lemma, r.AnalyticAdverbEndings)) {
            // "grubo" finds its pair and gives "grubiej". An adverb such as "ładnie" finds none
            // and adds "j", while those in -cie and -to stay without a one-word comparative.
            if (!Endings(lemma, r.AdverbComparative, result) && !Ends(lemma, "cie,to"))
                Endings(lemma, "e=ej", result);
        }
    }
    return result;
}

} // namespace

// Subscripts are gender 0..6, number less one and case less one. Genders 5 and 6 stand for words
// that are plural already, so both of their number rows are the same and the requested number
// makes no difference. Among the masculine rows, gender 1 differs from 2 in the singular
// accusative alone, and gender 0 has the personal plural.
const int AdjectiveTable[7][2][7] = {
    {{AdjMNom, AdjMGen, AdjMDat, AdjMZAcc, AdjMIns, AdjMLoc, AdjMVoc},
     {AdjPZNom, AdjPZGen, AdjPZDat, AdjPZAcc, AdjPZIns, AdjPZLoc, AdjPZNom}},
    {{AdjMNom, AdjMGen, AdjMDat, AdjMNZAcc, AdjMIns, AdjMLoc, AdjMVoc},
     {AdjPNZNom, AdjPNZGen, AdjPNZDat, AdjPNZAcc, AdjPNZIns, AdjPNZLoc, AdjPNZNom}},
    {{AdjMNom, AdjMGen, AdjMDat, AdjMZAcc, AdjMIns, AdjMLoc, AdjMVoc},
     {AdjPNZNom, AdjPNZGen, AdjPNZDat, AdjPNZAcc, AdjPNZIns, AdjPNZLoc, AdjPNZNom}},
    {{AdjFNom, AdjFGen, AdjFDat, AdjFAcc, AdjFIns, AdjFLoc, AdjFVoc},
     {AdjPNZNom, AdjPNZGen, AdjPNZDat, AdjPNZAcc, AdjPNZIns, AdjPNZLoc, AdjPNZNom}},
    {{AdjNNom, AdjNGen, AdjNDat, AdjNAcc, AdjNIns, AdjNLoc, AdjNVoc},
     {AdjPNZNom, AdjPNZGen, AdjPNZDat, AdjPNZAcc, AdjPNZIns, AdjPNZLoc, AdjPNZNom}},
    {{AdjPNZNom, AdjPNZGen, AdjPNZDat, AdjPNZAcc, AdjPNZIns, AdjPNZLoc, AdjPNZNom},
     {AdjPNZNom, AdjPNZGen, AdjPNZDat, AdjPNZAcc, AdjPNZIns, AdjPNZLoc, AdjPNZNom}},
    {{AdjPZNom, AdjPZGen, AdjPZDat, AdjPZAcc, AdjPZIns, AdjPZLoc, AdjPZNom},
     {AdjPZNom, AdjPZGen, AdjPZDat, AdjPZAcc, AdjPZIns, AdjPZLoc, AdjPZNom}},
};

TOdmianaPolskiPrzymiotnik::TOdmianaPolskiPrzymiotnik(TBaseOdmiana* owner, std::uint8_t subKind)
    : TBaseModulOdmiany(owner, PosAdjective, subKind) {}

void TOdmianaPolskiPrzymiotnik::InitSlots() {
    // GenerateParadigm runs over the slots from AdjMNom to AdjOsc with a plain counter, so their
    // numbers must stay without gaps.
    SetSlots({{1, "mnom"},    {2, "mgen"},    {3, "mdat"},    {4, "mzacc"},   {5, "mnzacc"},  {6, "mins"},
              {7, "mloc"},    {8, "mvoc"},    {9, "fnom"},    {10, "fgen"},   {11, "fdat"},   {12, "facc"},
              {13, "fins"},   {14, "floc"},   {15, "fvoc"},   {16, "nnom"},   {17, "ngen"},   {18, "ndat"},
              {19, "nacc"},   {20, "nins"},   {21, "nloc"},   {22, "nvoc"},   {23, "pznom"},  {24, "pzgen"},
              {25, "pzdat"},  {26, "pzacc"},  {27, "pzins"},  {28, "pzloc"},  {29, "pzvoc"},  {30, "pnznom"},
              {31, "pnzgen"}, {32, "pnzdat"}, {33, "pnzacc"}, {34, "pnzins"}, {35, "pnzloc"}, {36, "pnzvoc"},
              {37, "adv"},    {38, "osc"}});
    for (int s : {AdjFNom, AdjNNom, AdjPZNom, AdjPNZNom, AdjAdv, AdjOsc}) GroupStartSlots.Add(s);
}

void TOdmianaPolskiPrzymiotnik::BuildSyncretism() {
    DefaultSyncCode = 'm';
}

bool TOdmianaPolskiPrzymiotnik::AfterParadigm() {
    return true;
}

// Degree 0 or less returns the word unchanged, 1 gives the comparative and 2 the superlative:
// "Dobry" is looked up as "dobry" and comes back as "Lepszy" or "Najlepszy".
std::string TOdmianaPolskiPrzymiotnik::AdjectiveDegree(std::string_view lemma, std::string_view code, int degree) {
    if (degree <= 0) return std::string(lemma);
    // A capitalised or upper-case word compares as its lower-case form, so
    // that the word lists find it, unless a list holds it as it is.
    const TCaseStyle style = DetectCaseStyle(lemma);
    // The exception is for entries such as "Rh-dodatni", which contain a capital and would be
    // missed once lower-cased.
    const bool folded = (style == CaseStyleUpper || style == CaseStyleCapitalised) &&
                        !InList(lemma, Rules().AnalyticAdjectives);
    std::string result = Comparative(folded ? PlLowerCase(lemma) : std::string(lemma), code);
    if (result.empty()) return (degree == 1 ? "bardziej " : "najbardziej ") + std::string(lemma);
    // "naj" is added before the letter case is restored, so that the capital falls on the prefix
    // and not inside the word.
    if (degree == 2) result = "naj" + result;
    return folded ? ApplyCaseStyle(result, style, false) : result;
}

// The steps depend on their order: the particle comes off, the letter case is folded, the lemma is
// led back to the masculine, stems are derived and cells filled. Only then are the letter case,
// the particle and the surrounding texts put on again.
bool TOdmianaPolskiPrzymiotnik::GenerateParadigm() {
    const TAdjectiveRules& r = Rules();
    SplitMultiword();
    // "nie X": the negation goes in front of every form and X declines.
    if (Word == "nie" && !FixedSuffix.empty()) {
        // For "nie nowy" the suffix " nowy" starts at 1, so FixedPrefix gains "nie ", Word becomes
        // "nowy" and the suffix ends up empty. Further words stay in the suffix with their leading
        // blank. A suffix of blanks alone changes nothing.
        const std::size_t start = FixedSuffix.find_first_not_of(' ');
        if (start != std::string::npos) {
            FixedPrefix += "nie" + FixedSuffix.substr(0, start);
            const std::size_t end = FixedSuffix.find(' ', start);
            Word = FixedSuffix.substr(start, end == std::string::npos ? std::string::npos : end - start);
            FixedSuffix = end == std::string::npos ? std::string() : FixedSuffix.substr(end);
        }
    }
    // Keeps the word with its particle and letter case; the special forms at the end of the method
    // are chosen by it, when Lemma has long been changed.
    SplitWord = Word;
    Lemma = StripTrailingDigits(Word);
    LemmaGender = DefaultGender;
    std::string particle;

    if (Code == r.UnstressedCode) SetFormWeights(0);
    // The particle is taken off so that the endings go in front of it: "któryś" declines as
    // "który" and gives "któregoś". It is stored as written and appended to the cells later.
    if (Code == "52" && Ends(Lemma, r.Particles)) {
        if (Ends(Lemma, "kolwiek"))
            particle = RightChars(Lemma, 7);
        else if (Ends(Lemma, r.Ze))
            particle = RightChars(Lemma, static_cast<int>(r.Ze.size()));
        else
            particle = RightChars(Lemma, 1);
        Endings(Lemma, r.ParticleOff, Lemma);
    }
    // A capitalised or upper-case lemma declines as its lower-case form, so
    // that the word lists find it; every form gets its letter case back.
    TCaseStyle style = DetectCaseStyle(Lemma);
    // A word in any other style, mixed letters included, keeps its spelling, and setting the style
    // to lower switches off the restoring loop further down.
    if (style == CaseStyleUpper || style == CaseStyleCapitalised)
        Lemma = PlLowerCase(Lemma);
    else
        style = CaseStyleLower;
    // These plural words decline through their singular. AdjectiveForm knows the same words and
    // forces the plural for them.
    if (InList(Lemma, r.AllPlural))
        Lemma = "wszystek";
    else if (Lemma == "ci")
        Lemma = "ten";

    // s1 takes the endings that begin with a vowel and s2 those in -m, -ch and -mi. s3 is the
    // short stem of the possessives and stays empty for other words.
    std::string s1 = Lemma, s2 = Lemma, s3;
    if (Code != "59" && Code != "599" && Code != "7") {
        // An accusative is led back in two steps: "nową" becomes "nowa" here, and the branch for
        // final "a" below makes it "nowy" with gender 3. The two listed words go straight to the
        // masculine, so their gender is set on the spot.
        if (Code == "54" && InList(Lemma, r.FeminineAccusatives)) {
            ListValueOfKey(Lemma, r.FeminineAccusativeLemmas, Lemma);
            LemmaGender = 3;
        } else if (Code == "54" && Ends(Lemma, r.AOgonek)) {
            Endings(Lemma, r.AccusativeEnding, Lemma);
        } else if (Code == "55" && Ends(Lemma, "m")) {
            Endings(Lemma, "m=", Lemma);
        }

        // These two end in "o" and would be missed by the test for "a" and "e" that follows.
        if (Lemma == "jedno" || Lemma == "samo") {
            Lemma = Lemma == "jedno" ? "jeden" : "sam";
            LemmaGender = 4;
        } else if (Ends(Lemma, "a,e")) {
            if (Ends(Lemma, "a"))
                LemmaGender = 3;
            else if (Code == "548")
                LemmaGender = 5;
            else if (LemmaGender != 4 && LemmaGender != 5)
                LemmaGender = 4;
            Endings(Lemma, r.FeminineOrNeuterLemma, Lemma);
        } else if ((Code == "548" && Ends(Lemma, "i,y")) || Lemma == r.Niektorzy) {
            Endings(Lemma, r.PersonalPluralLemma, Lemma);
            LemmaGender = 6;
        }

        // Whole words are tried before endings, and a lemma without a match is its own stem: "sam"
        // gives "samego".
        if (!ListValueOfKey(Lemma, r.ShortStems1, s1)) {
            if (ListValueOfKey(Lemma, r.PredicativeStems1, s1))
                SetFormWeights(0); // short predicative forms are not offered
            else if (!Endings(Lemma, r.Stems1, s1))
                s1 = Lemma;
        }
        // Here a lemma without a match gets a "y", since the endings to come begin with a
        // consonant: "sam" becomes "samy", hence "samym".
        if (!ListValueOfKey(Lemma, r.ShortStems2, s2) && !ListValueOfKey(Lemma, r.PredicativeStems2, s2) &&
            !Endings(Lemma, r.Stems2, s2))
            s2 = Lemma + "y";
        // Leaves "m", "tw" or "sw", for the short forms such as "mego", "twego" and "swym".
        if (InList(Lemma, r.Possessives)) s3 = DropLastChars(Lemma, static_cast<int>(r.PossessiveEnding.size()));
    }

    if (Code == "59" || Code == "599") {
        // An indeclinable word has the same text in all cells.
        for (int slot = AdjMNom; slot <= AdjOsc; ++slot) Set(slot, Lemma);
    } else if (Code == "6") {
        Set(AdjAdv, Lemma);
    } else {
        // Sets spelling 1 and, for the possessives with a short stem, spelling 2.
        auto both = [&](int slot, const std::string& stem, const char* ending, const char* shortEnding) {
            Set(slot, stem + ending);
            if (!s3.empty()) Set(slot, s3 + shortEnding, 2);
        };
        // Takes over every spelling, so the short possessive forms travel along. The source cell
        // must be filled before the call, which fixes the order of the lines below.
        auto copy = [&](int to, int from) {
            for (int sp = 1; sp <= OdmSpellingCount; ++sp) Set(to, Get(from, sp), sp);
        };
        // Masculine and plural.
        Set(AdjMNom, Lemma);
        // For "mój" this gives "mojego" and, as the second spelling, "mego".
        both(AdjMGen, s1, "ego", "ego");
        both(AdjMDat, s1, "emu", "emu");
        // The animate accusative equals the genitive, and the inanimate one in the next line the
        // nominative.
        copy(AdjMZAcc, AdjMGen);
        Set(AdjMNZAcc, Lemma);
        both(AdjMIns, s2, "m", "ym");
        copy(AdjMLoc, AdjMIns);
        Set(AdjMVoc, Lemma);
        std::string pz;
        // The ending rules start from s2 and not from the lemma, so that "jeden" passes through
        // "jedny" to "jedni". If no rule fits, s2 itself remains.
        if (!ListValueOfKey(Lemma, r.PersonalPluralExact, pz)) {
            pz = s2;
            // Participles turn "ony" into "eni", whereas the other list lets some adjectives keep
            // the "o", such as "czerwony" with "czerwoni".
            const bool passive = SubKind == 4 || Code == "588" || Code == r.UnstressedCode;
            Endings(s2, passive ? r.PassivePersonalPlural : r.PersonalPlural, pz);
        }
        Set(AdjPZNom, pz);
        both(AdjPZGen, s2, "ch", "ych");
        both(AdjPZDat, s2, "m", "ym");
        copy(AdjPZAcc, AdjPZGen);
        both(AdjPZIns, s2, "mi", "ymi");
        both(AdjPZLoc, s2, "ch", "ych");
        copy(AdjPZVoc, AdjPZNom);
        both(AdjPNZNom, s1, "e", "e");
        copy(AdjPNZGen, AdjPZGen);
        copy(AdjPNZDat, AdjPZDat);
        copy(AdjPNZIns, AdjPZIns);
        copy(AdjPNZLoc, AdjPZLoc);
        copy(AdjPNZAcc, AdjPNZNom);
        copy(AdjPNZVoc, AdjPNZNom);

        // Feminine.
        std::string f;
        // "ki" and "gi" lose their "i" before "a": "wielki" gives "wielka", where the stem s1
        // would give "wielkia".
        if (!ListValueOfKey(Lemma, r.FeminineNominativeExact, f) && !Endings(Lemma, r.FeminineNominative, f))
            f = s1 + "a";
        Set(AdjFNom, f);
        // "twój" and "swój" get the short "twa" and "swa"; "mój" is left without such a second
        // form.
        if (!s3.empty() && s3 != "m") Set(AdjFNom, s3 + "a", 2);
        both(AdjFGen, s1, "ej", "ej");
        copy(AdjFDat, AdjFGen);
        copy(AdjFLoc, AdjFGen);
        if (!ListValueOfKey(Lemma, r.FeminineAccusativeExact, f) && !Endings(Lemma, r.FeminineAccusative, f))
            f = s1 + r.AOgonek;
        Set(AdjFAcc, f);
        if (!s3.empty()) Set(AdjFAcc, s3 + r.AOgonek, 2);
        // The instrumental equals the accusative except for "ten", which has "tą" beside "tę".
        if (ListValueOfKey(Lemma, r.FeminineInstrumentalExact, f))
            Set(AdjFIns, f);
        else
            copy(AdjFIns, AdjFAcc);
        copy(AdjFVoc, AdjFNom);

        // Neuter.
        std::string n;
        // The listed pronouns end in "o", as "ten" with "to"; the rest add "e" to s1, as in "nowe"
        // and "wielkie".
        if (!ListValueOfKey(Lemma, r.NeuterNominativeExact, n)) n = s1 + "e";
        Set(AdjNNom, n);
        if (!s3.empty()) Set(AdjNNom, s3 + "e", 2);
        both(AdjNGen, s1, "ego", "ego");
        both(AdjNDat, s1, "emu", "emu");
        copy(AdjNAcc, AdjNNom);
        copy(AdjNVoc, AdjNNom);
        both(AdjNIns, s2, "m", "ym");
        copy(AdjNLoc, AdjNIns);

        // Adverb.
        std::string adv;
        if (ListValueOfKey(Lemma, r.AdverbExact, adv)) {
            Set(AdjAdv, adv);
        } else {
            if (Endings(Lemma, r.Adverb, adv)) Set(AdjAdv, adv);
            if (Endings(Lemma, r.Adverb2, adv)) Set(AdjAdv, adv, 2);
        }

        // Abstract noun.
        std::string osc;
        // The test for "y" or "i" is needed because the list ends in a pair with an empty ending,
        // which would fit any word. "nowy" gives "nowość".
        if (Code == "5" && Ends(Lemma, "y,i") && Endings(Lemma, r.AbstractNoun, osc)) Set(AdjOsc, osc);
    }

    // The forms that exist.
    TSlotSet& present = PresentSlots[0];
    // The cells hold the full paradigm by now. This set narrows it to what the given word can
    // stand for.
    present = TSlotSet{};
    // The adverb is a word of its own, unless it is the lemma.
    DerivedSlots = TSlotSet{AdjOsc};
    if (Code != "6") DerivedSlots.Add(AdjAdv);
    if (Code == "6") {
        present.Add(AdjAdv);
    } else {
        // A word given as feminine, such as "nowa", keeps the feminine singular and the
        // non-personal plural. Genders 5 and 6 keep a plural alone, and without a recognised
        // gender all 36 case slots remain.
        switch (LemmaGender) {
        case 0: present.AddRange(AdjMNom, AdjMVoc).AddRange(AdjPZNom, AdjPZVoc); break;
        case 1:
        case 2: present.AddRange(AdjMNom, AdjMVoc).AddRange(AdjPNZNom, AdjPNZVoc); break;
        case 3: present.AddRange(AdjFNom, AdjFVoc).AddRange(AdjPNZNom, AdjPNZVoc); break;
        case 4: present.AddRange(AdjNNom, AdjNVoc).AddRange(AdjPNZNom, AdjPNZVoc); break;
        case 5: present.AddRange(AdjPNZNom, AdjPNZVoc); break;
        case 6: present.AddRange(AdjPZNom, AdjPZVoc); break;
        default: present.AddRange(AdjMNom, AdjPNZVoc); break;
        }
        if (Code != "52") present.Add(AdjAdv);
    }
    RequiredSlots[0] = present;
    if (RequireAdverb) RequiredSlots[0].Add(AdjAdv);

    // Runs before the affixes are added, so that the style of the declined word does not spread to
    // the particle or the surrounding texts.
    if (style != CaseStyleLower)
        for (int slot = AdjMNom; slot <= AdjOsc; ++slot)
            for (int sp = 1; sp <= OdmSpellingCount; ++sp)
                if (!Get(slot, sp).empty()) Set(slot, ApplyCaseStyle(Get(slot, sp), style, false), sp);

    // The texts around every form, with the particle and the hyphenated part.
    if (HasAffixes() || !particle.empty() || !SecondWord.empty()) {
        for (int slot = AdjMNom; slot <= AdjOsc; ++slot)
            for (int sp = 1; sp <= OdmSpellingCount; ++sp) {
                std::string cell = Get(slot, sp);
                // An empty cell stays empty; otherwise the affixes alone would look like a form.
                if (cell.empty()) continue;
                // With "że", a vowel at the tested position shortens the particle to "ż". The
                // other particles are appended as they were cut off.
                if (particle == r.Ze && IsCharAtInSet(r.Vowels, cell, 4))
                    cell += r.Z;
                else
                    cell += particle;
                // The part after the hyphen is not declined and follows the particle.
                if (!SecondWord.empty()) cell += "-" + SecondWord;
                cell = OuterPrefix + FixedPrefix + cell + FixedSuffix + OuterSuffix;
                Set(slot, cell, sp);
                // These two results keep their cells but get a weight of 0.
                if (cell == r.Te || cell == r.To) SetFormWeight(slot, 0, sp, 0);
            }
    }

    // The forms with "że" that the rules above do not give.
    if (SplitWord == r.Tenze) {
        // Set after the affix loop because these texts already contain the particle, which would
        // otherwise be appended to them again.
        Set(AdjFNom, r.TenzeFeminine, 2);
        Set(AdjFAcc, r.TenzeAccusative, 2);
        Set(AdjFAcc, r.TenzeAccusative3, 3);
        Set(AdjFIns, r.TenzeAccusative, 2);
        Set(AdjFVoc, r.TenzeFeminine, 2);
        for (int slot : {AdjNNom, AdjNAcc, AdjNVoc}) Set(slot, r.To, 2);
        for (int slot : {AdjPZNom, AdjPZVoc}) Set(slot, r.TenzePlural, 2);
    } else {
        std::string m;
        // Adds the longer form as a second spelling, for example "jakimże" for "jakiż", in the
        // cells whose ending is "m".
        if (ListValueOfKey(SplitWord, r.Jakiz, m))
            for (int slot : {AdjMIns, AdjMLoc, AdjNIns, AdjNLoc, AdjPZDat, AdjPNZDat}) Set(slot, m, 2);
    }
    return true;
}

// The gender that the word itself shows outranks the requested one, so "nowa" gives feminine forms
// even when gender 0 is asked for. If no form is found, result holds the lemma and the return
// value is false.
bool TOdmianaPolskiPrzymiotnik::AdjectiveForm(std::string_view lemma, std::string_view code,
                                              const TPolishForm& form, bool abstractNoun, std::string& result) {
    result.clear();
    // For an adverb the degree has to wait: "dobry" is generated as it stands, yields "dobrze",
    // and that is compared to "lepiej" further down.
    const std::string word = form.AsAdverb ? std::string(lemma) : AdjectiveDegree(lemma, code, form.Degree);
    // Generate is given a copy, so its argument does not refer to the member of the module it
    // works on.
    const std::string messageWord = MessageWord;
    if (Generate(word, code, messageWord, {}, {})) {
        int g = LemmaGender >= 0 ? LemmaGender : form.Gender;
        // Keeps the subscript within the seven gender rows of AdjectiveTable.
        if (g < 0 || g > 6) g = 1;
        int number = form.Number == 2 ? 2 : 1;
        const int caseNo = form.Case >= 1 && form.Case <= 7 ? form.Case : 1;
        const std::string lower = PlLowerCase(lemma);
        // GenerateParadigm has turned these words into "wszystek" or "ten", so a request in the
        // singular would answer "ci" with "ten".
        if (InList(lower, Rules().AllPlural) || lower == "ci") number = 2;
        if (abstractNoun) {
            result = Get(AdjOsc);
        } else if (form.CompoundForm) {
            // The first part of a compound word comes from the feminine nominative: "biała" gives
            // "biało".
            result = Get(AdjFNom);
            Endings(result, "a=o", result);
        } else if (form.AsAdverb) {
            if (!Get(AdjAdv).empty()) result = AdjectiveDegree(Get(AdjAdv), "6", form.Degree);
        } else {
            result = Get(AdjectiveTable[g][number - 1][caseNo - 1]);
        }
    }
    if (!result.empty()) return true;
    result.assign(lemma);
    return false;
}
