/*
 * Conjugates Spanish verbs by rewriting endings: a whole table of simple forms is built from the
 * infinitive, then one form is picked and joined with pronouns or auxiliaries.
 * ConjugateSpanishVerb finds or builds the table for a word and code and makes it the current one
 * of the thread; SelectSpanishVerbForm and SpanishReflexivePronoun read that current table, so a
 * conjugation must come before them on the same thread. SpanishVerbForm does both steps, and
 * composes the passive from a form of "ser" and a participle.
 */
#include "morphology/untHiszpCzasownik.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

#include "foundation/untLanguages.h"
#include "morphology/untHiszpCzasownikTables.h"
#include "morphology/untHiszpReguly.h"

namespace {


// The rule strings of the conjugation in Windows-1252, built once.
struct TVerbRules {
    // The strings hold pairs "old=new". Those named Irregular are looked up by the whole word with
    // EsValue; the others of this shape mostly rewrite an ending with EsEndings. There a longer
    // ending stands before a shorter one it contains (eer before er), an order to keep when adding
    // a rule.
    std::string ListOUe = EsLit(EsVerbListOUe);
    std::string ListEIe = EsLit(EsVerbListEIe);
    std::string ListTenerVenir = EsLit(EsVerbListTenerVenir);
    std::string ListEIeI = EsLit(EsVerbListEIeI);
    std::string ListEI = EsLit(EsVerbListEI);
    // The i or u after another vowel of reunir, prohibir, rehusar, aislar
    // and their kin stands apart from it when stressed, and says so with an
    // accent in every present form built on this one (rehúso, aíslo, cohíbo).
    std::string Pr3Irregular = EsLit(
        "estar=está,haber=ha,ir=va,ser=es,antever=antevé,entrever=entrevé,prever=prevé,erguir=irgue,"
        "podrir=pudre,inmiscuir=inmiscuye,poder=puede,querer=quiere,mover=mueve,reunir=reúne,prohibir=prohíbe,"
        "rehusar=rehúsa,aislar=aísla,ahumar=ahúma,aullar=aúlla,maullar=maúlla,aunar=aúna,aupar=aúpa,"
        "cohibir=cohíbe,prohijar=prohíja,ahijar=ahíja,europeizar=europeíza");
    // These verbs stress the i (enviar, envía); other verbs in -iar fall to Pr3Special and keep it
    // plain (cambiar, cambia).
    std::string Pr3AccentedIar = "<aviar><ampliar><confiar><contrariar><criar><chirriar><desafiar><enfriar>"
                                 "<enviar><espiar><expiar><extraviar><fiar><fotografiar><guiar><liar><rociar>"
                                 "<vaciar><desconfiar><amnistiar><desvariar><caligrafiar><desviar><descarriar>"
                                 "<inventariar><ansiar>";
    std::string Pr3IarAccent = EsLit("iar=ía");
    // After c or g the u stays unstressed (evacuar, evacua; averiguar, averigua); any other -uar
    // takes the accent (actuar, actúa). The narrower endings therefore stand before uar.
    std::string Pr3Special = EsLit("iar=ia,cuar=cua,guar=gua,uar=úa,eñir=iñe,eír=íe,güir=guye,oír=oye");
    // Keys are infinitives without "se" (desasirse: me desasgo); the
    // reflexive pronoun comes with the person, and complacerse gets its
    // complazco and complació from the rules of -acer.
    std::string Pr1Irregular = EsLit(
        "dar=doy,estar=estoy,haber=he,ir=voy,saber=sé,ser=soy,asir=asgo,desasir=desasgo,caber=quepo,"
        "caer=caigo,decaer=decaigo,raer=raigo,recaer=recaigo,oír=oigo,desoír=desoigo,placer=plazco,"
        "salir=salgo,sobresalir=sobresalgo,valer=valgo,mecer=mezo,remecer=remezo,roer=roigo,yacer=yazco");
    std::string Pr5Irregular = EsLit("ser=sois,podrir=pudrís,haber=habéis,ir=vais,dar=dais,ver=veis,");
    std::string Pr5Endings = EsLit("ar=áis,er=éis,ir=ís,ír=ís");
    std::string I13Endings = EsLit("ar=aba,er=ía,ir=ía,ír=ía");
    std::string I13Family106 = EsLit("ver=veía");
    std::string I13Irregular = EsLit("ser=era,ir=iba,podrir=pudría");
    std::string I4Endings = EsLit("era=éramos,iba=íbamos,aba=ábamos,a=amos");
    std::string Ps1Irregular = EsLit("andar=anduve,caber=cupe,dar=di,estar=estuve,haber=hube,ir=fui,ser=fui,"
                                  "poder=pude,querer=quise,saber=supe,ver=vi,podrir=pudrí");
    // The consonant is respelled before é to keep its sound: cruzar gives crucé, buscar busqué,
    // pagar pagué, averiguar averigüé.
    std::string Ps1Others = EsLit("ducir=duje,er=í,ir=í,ír=í,zar=cé,guar=güé,car=qué,gar=gué,ar=é");
    // Starts from the first person and undoes its respelling: busqué gives buscaste. The plain i
    // and e serve the irregular preterites (vi, viste; tuve, tuviste).
    std::string Ps2Endings =
        EsLit("aí=aíste,eí=eíste,oí=oíste,í=iste,i=iste,e=iste,qué=caste,güé=guaste,gué=gaste,cé=zaste,é=aste");
    std::string Ps3Irregular = EsLit("erguir=irguió,pudrir=pudrió,podrir=pudrió,placer=plació");
    std::string Ps3Endings = EsLit("ar=ó,eer=eyó,aer=ayó,oer=oyó,ñer=ñó,er=ió,eñir=iñó,llir=lló,ñir=ñó,güir=guyó,"
                                "guir=guió,uir=uyó,ir=ió,oír=oyó,eír=ió");
    std::string OAcute = EsLit("ó");
    std::string Ps6First = EsLit("ó=aron");
    // Starts from the third person singular: dijo gives dijeron, hizo hicieron, tuvo tuvieron, fue
    // fueron and comió comieron.
    std::string Ps6Endings = EsLit("ó=eron,jo=jeron,zo=cieron,go=guieron,io=ieron,o=ieron,e=eron");
    std::string F1Irregular = EsLit("caber=cabré,podrir=pudriré,decir=diré,haber=habré,poder=podré,querer=querré,"
                                 "saber=sabré,salir=saldré,resalir=resaldré,sobresalir=sobresaldré,valer=valdré");
    std::string F1Decir = EsLit("decir=diré");
    std::string F1Family103 = EsLit("acer=aré");
    std::string F1Family104 = EsLit("poner=pondré");
    std::string F1Family101 = EsLit("tener=tendré,venir=vendré");
    // The empty ending fits every word, so the future is the infinitive with é added (hablar,
    // hablaré); oír first loses its accent (oiré).
    std::string F1Others = EsLit("ír=iré,=é");
    std::string F2 = EsLit("é=ás");
    std::string F3 = EsLit("é=á");
    std::string F4 = EsLit("é=emos");
    std::string F6 = EsLit("é=án");
    std::string C13 = EsLit("é=ía");
    std::string Spr13Irregular = EsLit("dar=dé,estar=esté,haber=haya,ir=vaya,saber=sepa,ser=sea");
    // Starts from the first person of the present: cruzo gives cruce, averiguo averigüe, busco
    // busque and pago pague.
    std::string Spr13Ar = EsLit("zo=ce,guo=güe,co=que,go=gue,o=e");
    std::string Spr2Irregular = EsLit("dé=des");
    // reunir, prohibir and their kin lose the accent of their present stem
    // (reúna, reunamos).
    std::string Spr4Irregular = "desosar=desosemos,jugar=juguemos,errar=erremos,oler=olamos,erguir=irgamos,"
                                "poder=podamos,querer=queramos,reunir=reunamos,prohibir=prohibamos,"
                                "rehusar=rehusemos,aislar=aislemos,ahumar=ahumemos,aullar=aullemos,"
                                "maullar=maullemos,aunar=aunemos,aupar=aupemos,cohibir=cohibamos,prohijar=prohijemos,"
                                "ahijar=ahijemos,europeizar=europeicemos";
    // The stress moves to the ending, so the accent of the singular disappears: envíe gives
    // enviemos and sitúe situemos.
    std::string Spr4Endings = EsLit("é=emos,íe=iemos,úe=uemos,ía=iamos,a=amos,e=emos");
    std::string Spr5Endings = EsLit("amos=áis,emos=éis");
    std::string Si4 = EsLit("era=éramos,ara=áramos");
    std::string Sib4 = EsLit("ese=ésemos,ase=ásemos");
    std::string Sf4 = EsLit("ere=éremos,are=áremos");
    // "ir" has an imperative of its own ("ve").
    std::string Iv2Irregular =
        EsLit("ser=sé,haber=he,decir=di,salir=sal,resalir=resal,sobresalir=sobresal,valer=val,yacer=yaz,ir=ve");
    // The compounds of tener, venir and poner end on a stressed syllable
    // ("mantén", "compón"); the simple verbs are one syllable without accent.
    std::string Iv2Family101 = "tener=ten,venir=ven";
    std::string Iv2Family101Compound = EsLit("tener=tén,venir=vén");
    std::string Iv2Family104 = "poner=pon";
    std::string Iv2Family104Compound = EsLit("poner=pón");
    std::string GerIrregular = "podrir=pudriendo,erguir=irguiendo,poder=pudiendo,ir=yendo";
    std::string GerEndings = EsLit("guar=guando,ar=ando,eer=eyendo,aer=ayendo,oer=oyendo,ñer=ñendo,er=iendo,"
                                "eñir=iñendo,llir=llendo,ñir=ñendo,güir=guyendo,guir=guiendo,uir=uyendo,ir=iendo,"
                                "oír=oyendo,eír=iendo");
    std::string PpIrregular = EsLit(
        "abrir=abierto,cubrir=cubierto,escribir=escrito,imprimir=impreso,morir=muerto,antever=antevisto,"
        "entrever=entrevisto,prever=previsto,ver=visto,freír=frito,prender=preso,romper=roto,describir=descrito,"
        "pudrir=podrido");
    // The compounds of cubrir, escribir and abrir share their participles.
    std::string PpCompounds = "cubrir=cubierto,scribir=scrito,abrir=abierto";
    std::string PpEndings = EsLit("ar=ado,olver=uelto,aer=aído,eer=eído,oer=oído,ir=ido,ír=ído,er=ido");
    // Serves two purposes: BuildConjugation accepts only words with these endings, and
    // ReplaceLastInStem leaves the ending out of its search.
    std::string InfinitiveEndings = EsLit("ar,er,ir,ír");
    // Finished third persons, not changed stems; the verbs are the same four that SpanishVerbClass
    // puts in class 7.
    std::string Class7Forms = "desosar=deshuesa,jugar=juega,errar=yerra,oler=huele";
    std::string DecirFamily =
        "<decir><condecir><contradecir><desdecir><entredecir><interdecir><predecir><redecir><bendecir><maldecir>";
    // bendecir and maldecir belong to DecirFamily but not here, since their future and participle
    // are regular (bendeciré, bendecido against prediré, predicho).
    std::string DecirCompounds = "<condecir><contradecir><desdecir><entredecir><interdecir><predecir><redecir>";
    // Members are initialised in the order of declaration, so DecirCompounds must stay above this
    // one.
    std::string DecirParticiple = "<decir>" + DecirCompounds;
    std::string HacerFamily = "<hacer><contrahacer><deshacer><licuefacer><rarefacer><rehacer><satisfacer>";
    std::string PonerFamily =
        "<poner><anteponer><componer><contraponer><decomponer><desimponer><disponer><exponer><imponer>"
        "<indisponer><interponer><posponer><preponer><presuponer><proponer><recomponer><reponer><sobreponer>"
        "<superponer><suponer><transponer><trasponer><oponer><deponer>";
    std::string TraerFamily =
        "<traer><atraer><desatraer><retraer><substraer><sustraer><contraer><extraer><abstraer><distraer><retrotraer>";
    std::string VerFamily = "<ver><antever><entrever><prever>";
    // Vowels of the enclitic stress rule: the end test takes every vowel;
    // the syllables are counted on the unaccented ones, of which a, e and o
    // each make a syllable of their own (cre-e, tra-e).
    TCharSet AllVowels = EsCharSet("AEIOUYaeiouyÁÉÍÓÚÜáéíóúü");
    TCharSet AccentedVowels = EsCharSet("ÁÉÍÓÚáéíóú");
    TCharSet SyllableVowels = EsCharSet("AEIOUÜaeiouü");
    TCharSet StrongVowels = EsCharSet("AEOaeo");
};

const TVerbRules& Rules() {
    static const TVerbRules rules;
    return rules;
}

// A text asks for the same few verbs in many forms, and each table is a
// function of the word and the code alone: each thread keeps the tables it
// built (up to a bound), and its current table is one of them.
struct TConjugation {
    // The verdict is kept with the table, so a refused word is not examined again while its entry
    // lasts.
    TSpanishConjugateResult Result = scrBuilt;
    TSpanishVerbForms Forms;
};

const TSpanishVerbForms& EmptyVerbForms() {
    static const TSpanishVerbForms empty;
    return empty;
}

// Starts at the shared empty table, so a reader that comes before the first conjugation finds
// empty forms and not a null pointer.
thread_local const TSpanishVerbForms* verbState = &EmptyVerbForms();

// A missing base form stays missing; otherwise a bare "s" or "mos" would pass for a form.
std::string Plus(const std::string& form, std::string_view tail) {
    return form.empty() ? std::string() : form + std::string(tail);
}

constexpr int ReflexivePersons = 6;
const char* const reflexivePronouns[ReflexivePersons] = {"me", "te", "se", "nos", "os", "se"};

// The person must be 1 to 6, as it is not checked here; SelectSpanishVerbForm has corrected it
// before the call. The same holds for the subjunctive auxiliary below.
const std::string& PerfectAuxiliary(int person) {
    static const std::string aux[6] = {"he", "has", "ha", "hemos", EsLit("habéis"), "han"};
    return aux[person - 1];
}

const std::string& PerfectSubjunctiveAuxiliary(int person) {
    static const std::string aux[6] = {"haya", "hayas", "haya", "hayamos", EsLit("hayáis"), "hayan"};
    return aux[person - 1];
}

// The row of a simple tense 1-9 for a person 1-6.
TSpanishVerbRow RowOfTense(int tense, int person) {
    // Persons 1 and 3 share a row wherever their forms are the same, as in hablaba or hablaría.
    // Tense and person index the table unchecked, so the caller must keep them within 1-9 and 1-6.
    static const TSpanishVerbRow rows[9][6] = {
        {svPr1, svPr2, svPr3, svPr4, svPr5, svPr6},
        {svI13, svI2, svI13, svI4, svI5, svI6},
        {svPs1, svPs2, svPs3, svPs4, svPs5, svPs6},
        {svF1, svF2, svF3, svF4, svF5, svF6},
        {svC13, svC2, svC13, svC4, svC5, svC6},
        {svSpr13, svSpr2, svSpr13, svSpr4, svSpr5, svSpr6},
        {svSi13, svSi2, svSi13, svSi4, svSi5, svSi6},
        {svSib13, svSib2, svSib13, svSib4, svSib5, svSib6},
        {svSf13, svSf2, svSf13, svSf4, svSf5, svSf6},
    };
    return rows[tense - 1][person - 1];
}

// The subjunctive of its person stands for the imperative of persons 1, 3,
// 4 and 6 and for every negated imperative.
std::string SubjunctiveImperative(const TSpanishVerbForms& v, int person, const TSpanishClitics& clitics,
                                  TVerbNegation negation) {
    const std::string& form = v[RowOfTense(EsTensePresentSubjunctive, person)];
    if (form.empty()) return {};
    // The pronoun goes in front and no accent changes: levantarse with person 2 gives "te
    // levantes". The word "no" is not added here.
    if (negation == TVerbNegation::Negated) return clitics.Proclitic + form;
    // "Let's go" is "vamos", not the subjunctive: ¡Vamos al parque!, vámonos.
    if (person == 4 && v.Infinitive == "ir") {
        // A negated request has already returned above, so "ir" still gives "vayamos" there.
        if (clitics.Enclitic.empty()) return "vamos";
        if (clitics.Enclitic == "nos") return EsLit("vámonos");
    }
    if (clitics.Enclitic.empty()) return form;
    if (person == 4 && clitics.Enclitic == "nos" && EsEndsIn(form, "s"))
        return AddStressForEnclitic(DropLastChars(form, 1)) + "nos";  // levantemos > levantémonos
    // For levantarse with person 3, levante becomes levánte and then levántese.
    return AddStressForEnclitic(form) + clitics.Enclitic;
}

std::string AffirmativeImperative(const TSpanishVerbForms& v, int person, const TSpanishClitics& clitics) {
    // Called for persons 2 and 5 only, so anything but 2 means the plural form.
    const std::string& form = v[person == 2 ? svIv2 : svIv5];
    if (form.empty() || clitics.Enclitic.empty()) return form;
    if (person == 5 && clitics.Enclitic == "os" && EsEndsIn(form, "d") && v.Infinitive != "ir") {
        // The d goes before "os" and the stress stays where it was: levantaos,
        // poneos; an -ir verb keeps its i stressed apart from the o: vestíos.
        // Only "idos" keeps its d.
        std::string stem = DropLastChars(form, 1);
        if (EsEndsIn(stem, "i")) stem.back() = static_cast<char>(ComposeAccent('i', false, false, false));
        return stem + "os";
    }
    // mantén, compón: the pronoun makes the last syllable the one before the
    // last, which needs no accent (mantente, componte).
    if (person == 2 && form.size() >= 2 && form.back() == 'n') {
        const char vowel = form[form.size() - 2];
        // The two bytes are é and ó in Windows-1252, the encoding of the rule strings.
        if (vowel == '\xE9' || vowel == '\xF3') {
            std::string plain = form;
            plain[plain.size() - 2] = vowel == '\xE9' ? 'e' : 'o';
            return plain + clitics.Enclitic;
        }
    }
    // levanta gives levántate, while the single syllable of pon gets no accent: ponte.
    return AddStressForEnclitic(form) + clitics.Enclitic;
}

// Rows are rewritten from rows already filled, so the order of the blocks is part of the method:
// the present third person serves the first, which serves the subjunctive, and the preterite leads
// to the past subjunctives. Within a block whole-word exceptions are generally tried before family
// rules, and these before regular endings. The work is done on the bare infinitive; the words
// around the verb come in the last loop.
void FillRows(TSpanishVerbForms& v) {
    const TVerbRules& r = Rules();
    auto& f = v.Rows;
    const std::string& I = v.Infinitive;
    const int F = v.Family;
    const int S = v.StemClass;

    // This row keeps a final "se" (levantarse), which SelectSpanishVerbForm later exchanges for
    // the pronoun of the person.
    f[svInf] = v.VerbWord;

    // Present, third person singular: the base of most present forms.
    if (!EsValue(r.Pr3Irregular, I, f[svPr3])) {
        if (EsInList(I, r.Pr3AccentedIar))
            EsEndings(r.Pr3IarAccent, I, f[svPr3]);
        else if (!EsEndings(r.Pr3Special, I, f[svPr3])) {
            // Class 7 returns the finished form (juega). The other classes return a changed
            // infinitive that still needs its ending: contar, in class 1, becomes cuentar and then
            // cuenta.
            if (S == 7)
                f[svPr3] = SpanishStemChange(I, S, TStemTense::Present);
            else
                EsEndings("guir=gue,uir=uye,ar=a,er=e,ir=e", SpanishStemChange(I, S, TStemTense::Present), f[svPr3]);
        }
    }

    if (!EsValue(r.Pr1Irregular, I, f[svPr1])) {
        // Stays true only for the families with a first person of their own; every other verb goes
        // on to the -zco endings and then to the third person.
        bool done = true;
        switch (F) {
        case 103: EsEndings("acer=ago", I, f[svPr1]); break;
        case 104: EsEndings("poner=pongo", I, f[svPr1]); break;
        case 105: EsEndings("traer=traigo", I, f[svPr1]); break;
        case 106: EsEndings("ver=veo", I, f[svPr1]); break;
        case 102: EsEndings("decir=digo", I, f[svPr1]); break;
        case 101: EsEndings("tener=tengo,venir=vengo", I, f[svPr1]); break;
        default: done = false;
        }
        // cocer and its kin change the stem instead (cuezo), so o>ue verbs
        // skip the -ozco of conocer.
        const std::string_view zco = S == 1 ? "ducir=duzco,ucir=uzco,acer=azco,ecer=ezco,icer=izco,ucer=uzco"
                                            : "ducir=duzco,ucir=uzco,acer=azco,ecer=ezco,icer=izco,ocer=ozco,ucer=uzco";
        // Deriving the form from the third person carries over its stem change and accent (cuenta,
        // cuento; envía, envío). Outside -ar the consonant is respelled as well: coge gives cojo,
        // vence venzo, distingue distingo.
        if (!done && !EsEndings(zco, I, f[svPr1])) {
            if (v.Conjugation == 1)
                EsEndings("a=o", f[svPr3], f[svPr1]);
            else
                EsEndings("ge=jo,ce=zo,gue=go,que=co,e=o", f[svPr3], f[svPr1]);
        }
    }

    if (!EsValue("ser=eres", I, f[svPr2])) f[svPr2] = Plus(f[svPr3], "s");
    // Taken from the infinitive, not from the third person, because the stem does not change here:
    // contar gives contamos beside cuenta.
    if (!EsValue("ser=somos,podrir=pudrimos,haber=hemos,ir=vamos", I, f[svPr4])) EsEndings("r=mos", I, f[svPr4]);
    if (!EsValue(r.Pr5Irregular, I, f[svPr5])) EsEndings(r.Pr5Endings, I, f[svPr5]);
    if (!EsValue("ser=son", I, f[svPr6])) f[svPr6] = Plus(f[svPr3], "n");

    if (!EsValue(r.I13Irregular, I, f[svI13])) {
        if (F == 106)
            EsEndings(r.I13Family106, I, f[svI13]);
        else
            EsEndings(r.I13Endings, I, f[svI13]);
    }
    f[svI2] = Plus(f[svI13], "s");
    // The accent keeps the stress on the same vowel once the word grows: hablaba gives hablábamos.
    // In comía it is there already, so only the ending changes.
    EsEndings(r.I4Endings, f[svI13], f[svI4]);
    f[svI5] = Plus(f[svI13], "is");
    f[svI6] = Plus(f[svI13], "n");

    if (!EsValue(r.Ps1Irregular, I, f[svPs1])) {
        switch (F) {
        case 102: EsEndings("decir=dije", I, f[svPs1]); break;
        case 103: EsEndings("acer=ice", I, f[svPs1]); break;
        case 104: EsEndings("poner=puse", I, f[svPs1]); break;
        case 101: EsEndings("tener=tuve,venir=vine", I, f[svPs1]); break;
        case 105: EsEndings("traer=traje", I, f[svPs1]); break;
        default: EsEndings(r.Ps1Others, I, f[svPs1]);
        }
    }
    // The second person is the base of both "nosotros" and "vosotros" below: hablaste gives
    // hablamos and hablasteis.
    EsEndings(r.Ps2Endings, f[svPs1], f[svPs2]);

    const std::string& ps1 = f[svPs1];
    // An unaccented final e marks an irregular preterite, whose third person comes from the first:
    // hice gives hizo, tuve tuvo. Regular forms end in é or í, which are different bytes, and are
    // built from the infinitive instead; the plain i belongs to di, fui and vi.
    if (EsEndsIn(ps1, "ce"))
        EsEndings("ce=zo", ps1, f[svPs3]);
    else if (EsEndsIn(ps1, "e"))
        EsEndings("e=o", ps1, f[svPs3]);
    else if (!(EsEndsIn(ps1, "i") && EsValue("dar=dio,ir=fue,ser=fue,ver=vio", I, f[svPs3])) &&
             !EsValue(r.Ps3Irregular, I, f[svPs3])) {
        // These classes narrow the vowel in the third persons of the preterite: dormir, class 2,
        // becomes durmir and then durmió. Classes 1 and 3 keep the vowel of the infinitive
        // (contó).
        const bool narrow = S == 2 || S == 4 || S == 5;
        EsEndings(r.Ps3Endings, narrow ? SpanishStemChange(I, S, TStemTense::Preterite) : I, f[svPs3]);
    }
    EsEndings("ste=mos", f[svPs2], f[svPs4]);
    f[svPs5] = Plus(f[svPs2], "is");
    // The test for ó separates regular -ar verbs (habló, hablaron) from irregular ones: andar has
    // anduvo and goes on to anduvieron, dar has dio and dieron.
    if (v.Conjugation == 1 && EsEndsIn(f[svPs3], r.OAcute))
        EsEndings(r.Ps6First, f[svPs3], f[svPs6]);
    else
        EsEndings(r.Ps6Endings, f[svPs3], f[svPs6]);

    if (!EsValue(r.F1Irregular, I, f[svF1])) {
        // predecir gives prediré by this rule; bendecir is not in the list and ends in the last
        // branch with bendeciré.
        if (EsInList(I, r.DecirCompounds))
            EsEndings(r.F1Decir, I, f[svF1]);
        else if (F == 103)
            EsEndings(r.F1Family103, I, f[svF1]);
        else if (F == 104)
            EsEndings(r.F1Family104, I, f[svF1]);
        else if (F == 101)
            EsEndings(r.F1Family101, I, f[svF1]);
        else
            EsEndings(r.F1Others, I, f[svF1]);
    }
    // The other future forms and the conditional replace or extend the final é, so an irregular
    // stem has to be given only once: tendré leads to tendrás and tendría.
    EsEndings(r.F2, f[svF1], f[svF2]);
    EsEndings(r.F3, f[svF1], f[svF3]);
    EsEndings(r.F4, f[svF1], f[svF4]);
    f[svF5] = Plus(f[svF1], "is");
    EsEndings(r.F6, f[svF1], f[svF6]);
    EsEndings(r.C13, f[svF1], f[svC13]);
    f[svC2] = Plus(f[svC13], "s");
    f[svC4] = Plus(f[svC13], "mos");
    f[svC5] = Plus(f[svC13], "is");
    f[svC6] = Plus(f[svC13], "n");

    // The first person of the present supplies the stem with its irregular consonants: tengo gives
    // tenga, conozco conozca.
    if (!EsValue(r.Spr13Irregular, I, f[svSpr13])) {
        if (EsEndsIn(I, "ar"))
            EsEndings(r.Spr13Ar, f[svPr1], f[svSpr13]);
        else
            EsEndings("o=a", f[svPr1], f[svSpr13]);
    }
    // The second person of dar drops the accent that dé carries.
    if (!EsValue(r.Spr2Irregular, f[svSpr13], f[svSpr2])) f[svSpr2] = Plus(f[svSpr13], "s");
    if (!EsValue(r.Spr4Irregular, I, f[svSpr4])) {
        if (I == "ir") {
            f[svSpr4] = "vayamos";
        } else if (!f[svSpr13].empty()) {
            // The first and second persons plural keep the stem of the infinitive.
            std::string stem = f[svSpr13];
            // Undoes or narrows the diphthong that the singular brought along: cuente gives conte
            // and contemos, duerma durma and durmamos, piense pense and pensemos, sienta sinta and
            // sintamos. Class 5 keeps its i (pida, pidamos) and needs no case.
            switch (S) {
            case 1: {
                // The ü is a different letter from u, so the "ue" rule would not find this
                // diphthong: avergüence has to go back to avergonce here.
                const std::string changed = ReplaceLastInStem(stem, EsLit("güe"), "go");
                stem = changed != stem ? changed : ReplaceLastInStem(stem, "ue", "o");
                break;
            }
            case 2: stem = ReplaceLastInStem(stem, "ue", "u"); break;
            case 3:
                if (F != 101) stem = ReplaceLastInStem(stem, "ie", "e");
                break;
            case 4:
            case 6: stem = ReplaceLastInStem(stem, "ie", "i"); break;
            default: break;
            }
            EsEndings(r.Spr4Endings, stem, f[svSpr4]);
        }
    }
    // The general rule would put an accent on the single syllable of deis, so dar is answered
    // first.
    if (!EsValue("demos=deis", f[svSpr4], f[svSpr5])) EsEndings(r.Spr5Endings, f[svSpr4], f[svSpr5]);
    // Taken from the second person and not from the shared first and third, so dar gives den
    // without an accent.
    EsEndings("s=n", f[svSpr2], f[svSpr6]);

    // The three subjunctives on the stem of the preterite plural.
    struct TSubjunctive {
        TSpanishVerbRow First;
        std::string_view Ending;
        const std::string& Plural;
    };
    // One base serves all three: hablaron gives hablara, hablase and hablare.
    const TSubjunctive subjunctives[] = {
        {svSi13, "ron=ra", r.Si4}, {svSib13, "ron=se", r.Sib4}, {svSf13, "ron=re", r.Sf4}};
    for (const TSubjunctive& s : subjunctives) {
        // The offsets rely on the enumerators of each tense standing together in the order first
        // and third, second, then the three plural persons. Reordering them would write forms into
        // the wrong rows.
        const int b = s.First;
        EsEndings(s.Ending, f[svPs6], f[b]);
        f[b + 1] = Plus(f[b], "s");
        EsEndings(s.Plural, f[b], f[b + 2]);
        f[b + 3] = Plus(f[b], "is");
        f[b + 4] = Plus(f[b], "n");
    }

    if (!EsValue(r.Iv2Irregular, I, f[svIv2])) {
        if (F == 103) {
            // satisfacer is answered before the family rule, which would turn it into satisfaz as
            // hacer turns into haz.
            if (!EsValue("satisfacer=satisface", I, f[svIv2])) EsEndings("acer=az", I, f[svIv2]);
        } else if (F == 104) {
            EsEndings(I == "poner" ? r.Iv2Family104 : r.Iv2Family104Compound, I, f[svIv2]);
        } else if (F == 101) {
            EsEndings(I == "tener" || I == "venir" ? r.Iv2Family101 : r.Iv2Family101Compound, I, f[svIv2]);
        } else {
            // The imperative of other verbs equals the present third person, stem change included:
            // cuenta.
            f[svIv2] = f[svPr3];
        }
    }
    EsEndings("r=d", I, f[svIv5]);

    // venir has stem class 3, which SpanishStemChange does not narrow to i, so viniendo is written
    // out here.
    if (F == 101) {
        EsEndings("tener=teniendo,venir=viniendo", I, f[svGer]);
    } else {
        const bool narrow = S == 2 || S == 4 || S == 5;
        // The gerund narrows the same vowel as the preterite: dormir gives durmir and durmiendo,
        // pedir in class 5 pidir and pidiendo.
        const std::string T = narrow ? SpanishStemChange(I, S, TStemTense::Preterite) : I;
        if (!EsValue(r.GerIrregular, T, f[svGer])) EsEndings(r.GerEndings, T, f[svGer]);
    }

    if (!EsValue(r.PpIrregular, I, f[svPp1])) {
        if (F == 103)
            EsEndings("acer=echo", I, f[svPp1]);
        else if (F == 104)
            EsEndings("poner=puesto", I, f[svPp1]);
        else if (EsInList(I, r.DecirParticiple))
            EsEndings("decir=dicho", I, f[svPp1]);
        else if (!EsEndings(r.PpCompounds, I, f[svPp1]))
            EsEndings(r.PpEndings, I, f[svPp1]);
    }
    // Both plurals follow from the two singulars, so an irregular participle is given once: hecho
    // leads to hecha, hechos and hechas.
    EsEndings("o=a", f[svPp1], f[svPp2]);
    f[svPp3] = Plus(f[svPp1], "s");
    f[svPp4] = Plus(f[svPp2], "s");

    // Must stay last, since the rules above work on the end of a form and a suffix would hide it.
    // Empty rows are left empty, so a missing form does not turn into the surrounding words alone.
    for (std::string& form : f)
        if (!form.empty()) form = v.VerbPrefix + form + v.VerbSuffix;
}

}  // namespace

// The names stand in the order of the row enumerators, and a change there has to be repeated here.
// A row outside the range gives an empty name.
const char* SpanishVerbRowName(TSpanishVerbRow row) {
    static const char* const names[svRowCount] = {
        "inf",  "pr1",  "pr2",  "pr3",  "pr4",   "pr5",  "pr6",  "i13",  "i2",   "i4",   "i5",   "i6",
        "ps1",  "ps2",  "ps3",  "ps4",  "ps5",   "ps6",  "f1",   "f2",   "f3",   "f4",   "f5",   "f6",
        "c13",  "c2",   "c4",   "c5",   "c6",    "spr13", "spr2", "spr4", "spr5", "spr6", "si13", "si2",
        "si4",  "si5",  "si6",  "sib13", "sib2", "sib4", "sib5", "sib6", "sf13", "sf2",  "sf4",  "sf5",
        "sf6",  "iv2",  "iv5",  "ger",  "pp1",   "pp2",  "pp3",  "pp4"};
    return row >= 0 && row < svRowCount ? names[row] : "";
}

// The reference stays with the table that is current now and does not follow later conjugations.
// It ends when ConjugateSpanishVerb clears the tables it keeps.
const TSpanishVerbForms& SpanishVerbForms() { return *verbState; }

// The first list that holds the verb decides, so the order of the tests counts. The tener and
// decir families are looked for only inside the lists of classes 3 and 5: a new member must stand
// in both lists to get its family.
TSpanishVerbClass SpanishVerbClass(std::string_view infinitive) {
    const TVerbRules& r = Rules();
    // Verbs used only with "se" stand in the lists with it (arrepentirse,
    // abstenerse), while the infinitive comes here without it.
    const std::string reflexive = std::string(infinitive) + "se";
    const auto in = [&](std::string_view list) { return EsInList(infinitive, list) || EsInList(reflexive, list); };
    TSpanishVerbClass c;
    if (in(r.ListOUe)) {
        c.StemClass = in("<aforar><apostar><atorar><encocar><follar>") ? 12 : 1;
    } else if (in("<morir><dormir>")) {
        c.StemClass = 2;
    } else if (in(r.ListEIe)) {
        c.StemClass = 3;
        if (in(r.ListTenerVenir)) c.Family = 101;
    } else if (in(r.ListEIeI)) {
        c.StemClass = 4;
    } else if (in(r.ListEI)) {
        c.StemClass = 5;
        if (in(r.DecirFamily)) c.Family = 102;
    } else if (in("<adquirir><inquirir><perquirir>")) {
        c.StemClass = 6;
    } else if (in("<desosar><jugar><errar><oler>")) {
        c.StemClass = 7;
    } else if (in(r.HacerFamily)) {
        c.Family = 103;
    } else if (in(r.PonerFamily)) {
        c.Family = 104;
    } else if (in(r.TraerFamily)) {
        c.Family = 105;
    } else if (in(r.VerFamily)) {
        c.Family = 106;
    }
    return c;
}

// Changes the last occurrence before the ending, ignoring case: conmover gives conmuever, with the
// first o untouched, and perder gives pierder, not its final e. If nothing is found the text comes
// back as it was.
std::string ReplaceLastInStem(std::string_view text, std::string_view oldText, std::string_view newText) {
    std::string result(text);
    if (oldText.empty()) return result;
    std::size_t start = text.size();  // one past the last position the search may begin at
    if (EndsWithAnyOf(text, Rules().InfinitiveEndings, TCase::Ignore))
        start = text.size() >= 2 ? text.size() - 2 : 0;
    else if (EsEndsIn(text, oldText))
        start = text.size() - oldText.size();
    const std::string oldLower = PlLowerCase(oldText);
    const std::string lower = PlLowerCase(text);
    // The index is lowered before its first use, so the search begins at start - 1 and ends
    // properly at 0 although the type is unsigned.
    for (std::size_t i = start; i-- > 0;) {
        if (lower.compare(i, oldLower.size(), oldLower) == 0) {
            result.replace(i, oldText.size(), newText);
            break;
        }
    }
    return result;
}

// Except for class 7 the result is still shaped like an infinitive (cuentar), so the ending rules
// can follow. Only classes 2 and 4 depend on the tense: sentir in class 4 gives sientir for the
// present and sintir for the preterite.
std::string SpanishStemChange(std::string_view infinitive, int stemClass, TStemTense tense) {
    const bool preterite = tense == TStemTense::Preterite;
    switch (stemClass) {
    case 1:
    case 12: {
        // Tried first because the u must be written ü after g to be heard: avergonzar gives
        // avergüenzar.
        std::string changed = ReplaceLastInStem(infinitive, "go", EsLit("güe"));
        if (changed != infinitive) return changed;
        return ReplaceLastInStem(infinitive, "o", "ue");
    }
    case 2: return ReplaceLastInStem(infinitive, "o", preterite ? "u" : "ue");
    case 3: return ReplaceLastInStem(infinitive, "e", "ie");
    case 4: return ReplaceLastInStem(infinitive, "e", preterite ? "i" : "ie");
    case 5: return ReplaceLastInStem(infinitive, "e", "i");
    case 6: return ReplaceLastInStem(infinitive, "i", "ie");
    case 7: {
        std::string form(infinitive);
        EsValue(Rules().Class7Forms, infinitive, form);
        return form;
    }
    default: return std::string(infinitive);
    }
}

// Writes the accent a form needs once a pronoun lengthens it: levanta becomes levánta, ready for
// "te". The pronoun itself is added by the caller.
std::string AddStressForEnclitic(std::string_view form) {
    const TVerbRules& r = Rules();
    std::string result(form);
    if (form.empty()) return result;
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(form[i]); };
    const auto last = at(form.size() - 1);
    // With any other final consonant the last syllable is stressed, and one added pronoun leaves
    // that regular: decid, decidme.
    if (!(r.AllVowels.Has(last) || last == 'n' || last == 's')) return result;
    // A form that already shows its stress keeps it.
    for (char c : form)
        if (r.AccentedVowels.Has(static_cast<unsigned char>(c))) return result;
    // A y before a vowel is a consonant (oye, leyendo).
    const auto isVowel = [&](std::size_t i) {
        if (at(i) == 'y' || at(i) == 'Y') return i + 1 == form.size() || !r.SyllableVowels.Has(at(i + 1));
        return r.SyllableVowels.Has(at(i));
    };
    const auto isStrong = [&](std::size_t i) { return r.StrongVowels.Has(at(i)); };
    // The syllables from the end: the stress of the form is on the one before
    // the last, on its a, e or o when it has one (diciendo, caiga), else on
    // its last vowel (cuida, quita).
    int syllables = 0;
    // Two neighbouring strong vowels are kept apart, other vowel groups count as one syllable. In
    // diciendo the o is the first group from the end and "ie" the second, where the strong e takes
    // the accent: diciéndo.
    for (std::size_t end = form.size(); end-- > 0;) {
        if (!isVowel(end)) continue;
        std::size_t start = end;
        while (start > 0 && isVowel(start - 1) && !(isStrong(start - 1) && isStrong(start))) --start;
        if (++syllables == 2) {
            std::size_t stressed = end;
            for (std::size_t i = start; i <= end; ++i)
                if (isStrong(i)) stressed = i;
            result[stressed] = static_cast<char>(ComposeAccent(at(stressed), false, false, false));
            return result;
        }
        // Continues before the whole group, so its vowels are not counted again.
        end = start;
    }
    return result;
}

// Both members stay empty for a verb without "se" and for a person outside 1 to 6. Proclitic
// carries its own blank, so callers can put it before a form without testing it.
TSpanishClitics SpanishReflexivePronoun(int person) {
    TSpanishClitics c;
    if (verbState->Reflexive != "se" || person < 1 || person > ReflexivePersons) return c;
    c.Enclitic = reflexivePronouns[person - 1];
    c.Proclitic = c.Enclitic + " ";
    return c;
}

namespace {

TSpanishConjugateResult BuildConjugation(std::string_view word, std::string_view code, TSpanishVerbForms& v) {
    std::string verb = TrimBlanks(word);
    std::string c = TrimBlanks(code);
    // A leading % says that the verb is the first word of the phrase; without it the verb is the
    // last. "echar de menos" with % leaves the verb "echar" and the suffix " de menos". Each part
    // keeps its blank, so FillRows can join them directly.
    if (!c.empty() && c[0] == '%') {
        if (const auto blank = verb.find(' '); blank != std::string::npos) {
            v.VerbSuffix = verb.substr(blank);
            verb.erase(blank);
        }
    } else if (const auto blank = verb.rfind(' '); blank != std::string::npos) {
        v.VerbPrefix = verb.substr(0, blank + 1);
        verb.erase(0, blank + 1);
    }
    // A code of % signs alone becomes empty here and is refused below with scrEmptyCode.
    c.erase(0, std::min(c.find_first_not_of('%'), c.size()));
    verb = StripTrailingDigits(verb);

    std::string infinitive = verb;
    if (EsEndsIn(verb, "se")) {
        v.Reflexive = "se";
        EsEndings("rse=r", verb, infinitive);
    }
    TSpanishConjugateResult result = scrBuilt;
    if (verb.empty())
        result = scrEmptyWord;
    else if (!EndsWithAnyOf(infinitive, Rules().InfinitiveEndings, TCase::Ignore))
        result = scrNotInfinitive;
    else if (c.empty())
        result = scrEmptyCode;
    if (result != scrBuilt) {
        // Prefix, suffix and reflexive mark may already be set, so the whole table is reset and a
        // refused word leaves no partial data.
        v = TSpanishVerbForms();
        return result;
    }
    v.VerbWord = verb;
    v.Infinitive = infinitive;
    v.Code = c;
    // The remaining 3 covers both -ir and -ír, since other endings were refused above.
    v.Conjugation = EsEndsIn(infinitive, "ar") ? 1 : EsEndsIn(infinitive, "er") ? 2 : 3;
    const TSpanishVerbClass cls = SpanishVerbClass(infinitive);
    v.Family = cls.Family;
    v.StemClass = cls.StemClass;
    FillRows(v);
    return scrBuilt;
}

} // namespace

// Always changes the current table, also when the pair is already kept. The tables are held
// through pointers, so growth of the map does not move them and verbState stays valid.
TSpanishConjugateResult ConjugateSpanishVerb(std::string_view word, std::string_view code) {
    constexpr std::size_t MostKept = 2048;
    thread_local std::unordered_map<std::string, std::unique_ptr<const TConjugation>> kept;
    thread_local std::string key;
    key.assign(word);
    // The zero byte keeps word and code apart, so different pairs do not run together into one
    // key.
    key += '\0';
    key += code;
    auto found = kept.find(key);
    if (found == kept.end()) {
        auto made = std::make_unique<TConjugation>();
        made->Result = BuildConjugation(word, code, made->Forms);
        // The current table is dropped with the others only here, where a new one takes its place.
        if (kept.size() >= MostKept) kept.clear();
        found = kept.emplace(key, std::move(made)).first;
    }
    // Set after a refusal too: the table is then empty, and SelectSpanishVerbForm gives back the
    // word it was handed.
    verbState = &found->second->Forms;
    return found->second->Result;
}

// Reads the current table and does not conjugate; the word serves only as the answer when the form
// is missing or the tense is unknown.
std::string SelectSpanishVerbForm(std::string_view word, int tense, int person, int number, int gender,
                                  TVerbNegation negation) {
    const TSpanishVerbForms& v = *verbState;
    // These corrections also protect the lookups below, which index by person, number and gender
    // without a test.
    if (number != 2) number = 1;
    if (gender != 2) gender = 1;
    if (person < 1 || person > 6) person = 3;
    const TSpanishClitics clitics = SpanishReflexivePronoun(person);
    const std::string& pp1 = v[svPp1];
    std::string result;
    if (tense >= EsTensePresent && tense <= EsTenseFutureSubjunctive) {
        const std::string& form = v[RowOfTense(tense, person)];
        if (!form.empty()) result = clitics.Proclitic + form;
    } else if (tense == EsTenseImperative) {
        // Only the affirmative second persons have imperative forms of their own; the rest borrow
        // the subjunctive.
        if ((person == 2 || person == 5) && negation == TVerbNegation::Affirmative)
            result = AffirmativeImperative(v, person, clitics);
        else
            result = SubjunctiveImperative(v, person, clitics, negation);
    } else if (tense == EsTensePerfect) {
        // The pronoun stands before the auxiliary: "me he levantado".
        if (!pp1.empty()) result = clitics.Proclitic + PerfectAuxiliary(person) + " " + pp1;
    } else if (tense == EsTensePerfectSubjunctive) {
        if (!pp1.empty()) result = clitics.Proclitic + PerfectSubjunctiveAuxiliary(person) + " " + pp1;
    } else if (tense == EsTenseGerund) {
        const std::string& ger = v[svGer];
        // levantando becomes levantándo before the pronoun is attached: levantándose.
        if (!ger.empty()) result = clitics.Enclitic.empty() ? ger : AddStressForEnclitic(ger) + clitics.Enclitic;
    } else if (tense == EsTenseCompoundGerund) {
        if (!pp1.empty())
            result = (clitics.Enclitic.empty() ? std::string("habiendo") : AddStressForEnclitic("habiendo")) +
                     clitics.Enclitic + " " + pp1;
    } else if (tense == EsTenseParticiple) {
        // A pronoun is never attached to a participle: "ha sido levantado".
        static const TSpanishVerbRow participles[2][2] = {{svPp1, svPp2}, {svPp3, svPp4}};
        result = v[participles[number - 1][gender - 1]];
    } else if (tense == EsTenseInfinitive) {
        const std::string& inf = v[svInf];
        if (!inf.empty()) {
            result = inf;
            if (!clitics.Enclitic.empty()) {
                // The "se" of the dictionary word gives way to the pronoun of the person:
                // levantarse with person 1 gives levantarme.
                EsEndings("rse=r", inf, result);
                result += clitics.Enclitic;
            }
        }
    }
    return result.empty() ? std::string(word) : result;
}

// The inner calls pass voice 0, so the passive recurses only once. Tense, person and negation go
// to "ser", while number and gender shape the participle: preterite, person 3, singular feminine
// of levantar gives "fue levantada".
std::string SpanishVerbForm(std::string_view word, std::string_view code, int tense, int person, int voice,
                            int number, int gender, TVerbNegation negation) {
    if (voice == EsVoicePassive) {
        // Completed before the participle is asked for, because each call replaces the current
        // table; afterwards the current one belongs to the word and not to "ser".
        const std::string auxiliary =
            SpanishVerbForm("ser", "7", tense, person, 0, number, gender, negation);
        return auxiliary + " " +
               SpanishVerbForm(word, code, EsTenseParticiple, 0, 0, number, gender, TVerbNegation::Affirmative);
    }
    if (ConjugateSpanishVerb(word, code) != scrBuilt) return std::string(word);
    return SelectSpanishVerbForm(word, tense, person, number, gender, negation);
}
