// The verb lists of the Spanish conjugation, in UTF-8; the conjugation turns
// them into Windows-1252 once.
#include "morphology/untHiszpCzasownikTables.h"

// Brackets close each verb on both sides, so a bracketed search for solar cannot hit the end of
// consolar or sobresolar; a verb added without them would merge with its neighbours. Adjacent
// literals join into one string, so the line breaks add no characters. The text of a literal lasts
// as long as the program, so the view never dangles. The ñ of soñar takes two bytes in UTF-8 and
// one in Windows-1252, so a Windows-1252 verb can be matched only against the converted list. A
// repeated entry such as aforar changes nothing in a membership test.
extern const std::string_view EsVerbListOUe =
    "<abuñolar><aclocar><acollar><acordar><acornar><acostar><afollar><aforar><agorar><almorzar>"
    "<alongar><amoblar><amolar><apercollar><apostar><aprobar><asolar><asoldar><asonar><atorar>"
    "<atronar><avergonzar><azolar><circunvolar><clocar><colar><colgar><comprobar><concordar>"
    "<consolar><consonar><contar><costar><degollar><demostrar><denostar><desacollar><desacordar>"
    "<desaforar><desaprobar><descolgar><descollar><desconsolar><descontar><descordar><descornar>"
    "<descostarse><desencordar><desencovar><desengrosar><desflocar><desforzarse><desmajolar>"
    "<desolar><desoldar><desollar><destrocar><disonar><dolar><emporcar><enclocar><encontrar>"
    "<encorar><encordar><encovar><engorar><engrosar><enrocar><enrodar><ensonar><entortar><escolar>"
    "<esforzar><follar><forzar><holgar><hollar><improbar><malsonar><mancornar><moblar><mostrar>"
    "<probar><recolar><recontar><recordar><recostar><reforzar><regoldar><rehollar><remolar><renovar>"
    "<repoblar><reprobar><rescontrar><resollar><resonar><retostar><retronar><revolar><revolcar>"
    "<rodar><rogar><sobresolar><solar><soldar><soltar><soñar><sonrodarse><sonar><tostar><trascolar>"
    "<trasoñar><trastocar><trastrocar><trasvolar><trocar><tronar><volar><volcar><absolver><cocer>"
    "<condolerse><conmover><contorcerse><demoler><descocer><desenvolver><desmoler><destorcer>"
    "<devolver><disolver><doler><ensolver><envolver><escocer><llover><moler><morder><recocer>"
    "<remoler><remorder><remover><mover><promover><resolver><retorcer><revolver><soler><torcer><volver><aforar>"
    "<apostar><atorar><encocar><follar>"
    // compounds the list lacked
    "<poblar><despoblar>";

// Verbs in -ar, -er and -ir stand together here (pienso, pierdo, discierne), and so does the whole
// tener and venir family, which EsVerbListTenerVenir repeats. A new compound of tener or venir
// therefore belongs in both lists, as entretener does. A reflexive verb needs an entry of its own,
// because the closing bracket keeps sentar from matching sentarse.
extern const std::string_view EsVerbListEIe =
    "<abnegar><acertar><acrecentar><adestrar><aferrar><alebrarse><alentar><aliquebrar><aneblar>"
    "<apacentar><apernar><apretar><arrendar><asestar><asentar><aserrar><asosegar><atentar>"
    "<atentarse><aterrar><atestar><atravesar><aventar><beldar><calentar><cegar><cerrar><cimentar>"
    "<comenzar><concertar><confesar><decentar><denegar><dentar><derrenegar><derrengar><desacertar>"
    "<desaferrar><desalentar><desapretar><desarrendar><desasentar><desasosegar><desatentar>"
    "<desatravesar><desaventar><descimentar><desconcertar><desdentar><desempedrar><desencerrar>"
    "<desenterrar><desferrar><desgobernar><deshelar><desherbar><desherrar><desinvernar><deslendrar>"
    "<desmelar><desmembrar><desnegar><desnevar><despedrar><despernar><despertar><despezar>"
    "<desplegar><destentar><desterrar><desventar><dispertar><emparentar><empedrar><empezar>"
    "<encentar><encerrar><encomendar><encubertar><endentar><enhestar><enlenzar><enmelar><enmendar>"
    "<ensangrentar><ensarmentar><enterrar><entesar><entrepernar><escarmentar><estregar><fregar>"
    "<gobernar><hacendar><helar><herbar><herrar><herventar><incensar><infernar><inhestar><invernar>"
    "<jimenzar><manifestar><melar><mentar><merendar><negar><nevar><patiquebrar><pensar>"
    "<perniquebrar><plegar><quebrar><reapretar><reaventar><recalentar><recentar><recomendar>"
    "<refregar><regar><regimentar><reherrar><remendar><renegar><repensar><replegar><requebrar>"
    "<resegar><resembrar><resquebrar><restregar><retemblar><retentar><reventar><salpimentar>"
    "<sarmentar><segar><sembrar><sentar><sentarse><serrar><sobresembrar><sorregar><sosegar>"
    "<soterrar><subarrendar><temblar><tentar><transfregar><trasegar><travesar><tropezar><ventar>"
    "<ascender><atender><cerner><coextenderse><condescender><contender><defender><descender>"
    "<desentenderse><distender><encender><entender><extender><heder><hender><perder><reverter>"
    "<sobrentender><subtender><tender><transcender><trascender><verter><discernir><concernir>"
    "<atentar><atentarse><aterrar><tener><abstenerse><atenerse><contener><detener><mantener>"
    "<obtener><retener><sostener><venir><aprevenir><avenir><contravenir><convenir><desavenir>"
    "<desconvenir><intervenir><prevenir><provenir><reconvenir><revenir><sobrevenir><subvenir>"
    "<supervenir>"
    // compounds the list lacked
    "<entretener><desatender><entrecerrar>";

// Each entry is also in EsVerbListEIe, so that list alone cannot tell tener from perder; this one
// can. The family shares the ie of tienes and vienes but departs from the other verbs in the first
// person (tengo, vengo against pierdo) and in the preterite (tuve, vine).
extern const std::string_view EsVerbListTenerVenir =
    "<tener><abstenerse><atenerse><contener><detener><mantener><obtener><retener><sostener><venir>"
    "<aprevenir><avenir><contravenir><convenir><desavenir><desconvenir><intervenir><prevenir>"
    "<provenir><reconvenir><revenir><sobrevenir><subvenir><supervenir><entretener>";

// The entries are -ir verbs, reflexives included: sentir gives siento and sintió, where pensar
// gives pienso and pensó. None of them is in EsVerbListEIe or EsVerbListEI, and the three have to
// stay apart for a verb to have a single pattern.
extern const std::string_view EsVerbListEIeI =
    "<sentir><adherir><advertir><arrepentirse><asentir><circunferir><conferir><consentir>"
    "<controvertir><convertir><deferir><desconsentir><desmentir><diferir><digerir><divertir><herir>"
    "<hervir><inferir><ingerir><injerir><inserir><invertir><malherir><mentir><presentir><preferir>"
    "<proferir><referir><requerir><resentirse><subvertir><transferir><trasferir><zaherir><sugerir>";

// The i stands in the present as well as in the preterite: pedir gives pido and pidió, where
// sentir has siento. Membership tells only of the vowel; the consonant changes in digo or corrijo
// are not expressed here.
extern const std::string_view EsVerbListEI =
    "<pedir><colegir><comedir><competir><concebir><conseguir><corregir><derretir><descomedirse>"
    "<desmedirse><despedir><desvestir><elegir><embestir><envestir><gemir><henchir><impedir>"
    "<investir><medir><perseguir><proseguir><recolegir><reelegir><repetir><reseguir><revestir>"
    "<seguir><servir><sobrevestir><subseguir><expedir><vestir><regir><decir>"
    "<condecir><contradecir><desdecir><entredecir><interdecir><predecir><redecir><bendecir>"
    "<maldecir><rendir>";

