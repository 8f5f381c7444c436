/*
 * Checks the conjugation of Polish verbs on three levels: chosen cells of a generated paradigm,
 * single forms asked for through the general form entry, and the lines of the printed listing. Pl
 * carries the tables' UTF-8 into the engine's Polish encoding, and Utf8 brings results back before
 * they are compared. The verb module holds one paradigm at a time, so Form and PresentSlots must
 * be read after the Generate they belong to and before the next one. The code given with a lemma
 * settles its aspect, 8 imperfective or 9 perfective, and can also choose between conjugations.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"
#include "morphology/untFormyPolskie.h"
#include "morphology/untOdmianaPolski.h"
#include "morphology/untOdmianaPolskiCzasownik.h"

namespace {

std::string Pl(const std::string& utf8) {
    return Lit(utf8, LangPolish);
}

// The way back from Pl. Comparing in UTF-8 keeps the Polish letters readable in the messages of a
// failed check.
std::string Utf8(const std::string& text) {
    return AnsiToUtf8Text(text, LangPolish);
}

// The defaults ask for the third person singular, masculine, active, in the present. Table rows
// name only the fields that differ, with designated initialisers, and C++ wants these in the order
// of declaration, so moving a field here can stop the rows from compiling.
struct TRequest {
    // The rows show the main values: 1 is the present ("czytam"), 2 the past ("czytała"), 3 the
    // future ("będzie czytać"), 4 the conditional ("czytałabym").
    int TenseMood = 1;
    // 1 to 3 are the singular persons and 4 to 6 the plural ones, so the number of a finite verb
    // is already settled here: person 6 in the past gives "czytali" although Number keeps its
    // default of 1.
    int Person = 3;
    // Gender of the finite verb: 0 masculine personal, 1 masculine, 3 feminine, 4 neuter. In the
    // past, person 3 with gender 3 gives "czytała".
    int VerbGender = 1;
    // Matters for the declined words, that is participles, the verbal noun and the relative
    // pronoun: mood 7 with Number 2 and Gender 0 gives "czytani".
    int Number = 1;
    // Gender of the declined words, kept apart from VerbGender. A feminine passive such as "była
    // czytana" sets both to 3, one for "była" and one for "czytana".
    int Gender = 1;
    int Case = 1;
    // 0 is the active voice, and so is an unknown value such as -3. 1 joins "być" with the
    // participle ("jest czytany"), 4 gives the form of "zostawać" alone ("zostaje"), and 5 joins
    // "zostać" with the participle ("zostanie zapisany").
    int Voice = 0;
};

// The entry holds the lemma and its code in one string, as in "czytać *8". Unlike Cells below,
// which returns all the spellings of a slot, this gives the one text chosen for the request.
std::string Form(const std::string& entry, const TRequest& r) {
    TPolishForm f;
    f.TenseMood = r.TenseMood;
    f.Person = r.Person;
    f.VerbGender = r.VerbGender;
    // Both number fields get the same value, so a row need not say which of them the form it asks
    // for reads.
    f.Number = f.Number2 = r.Number;
    f.Gender = r.Gender;
    f.Case = r.Case;
    f.Voice = r.Voice;
    return Utf8(GeneratePolishForm(Pl(entry), f));
}

// The spellings of one slot, in order.
std::vector<std::string> Cells(TOdmianaPolski& polish, int slot) {
    std::vector<std::string> cells;
    for (int s = 1; s <= OdmSpellingCount; ++s) {
        const std::string& cell = polish.Verb->Form(slot, 0, s);
        // Empty spellings are left out, so a slot without a form gives an empty list, written {}
        // in the tables. Because of this a gap between two spellings would not show in the result.
        if (!cell.empty()) cells.push_back(Utf8(cell));
    }
    return cells;
}

using TCells = std::vector<std::string>;

// One slot of one verb. Expected must hold all the spellings in their order: for the past of
// "otworzyć", "otworzył" comes before "otwarł", and a missing, extra or swapped spelling fails the
// row.
struct TCellCase {
    const char* Lemma;
    const char* Code;
    int Slot;
    TCells Expected;
};

// Generates the paradigm anew for each row, even when the lemma is the same as in the row before.
// Rows therefore do not depend on each other and can be added or moved freely, at the price of
// repeated work.
void CheckCells(const std::vector<TCellCase>& cases) {
    TOdmianaPolski polish;
    for (const TCellCase& c : cases) {
        // A failed ASSERT returns from this helper only. The rows after it are skipped, but the
        // test that called the helper goes on.
        ASSERT_TRUE(polish.Verb->Generate(Pl(c.Lemma), c.Code, Pl(c.Lemma), {}, {})) << c.Lemma;
        EXPECT_EQ(Cells(polish, c.Slot), c.Expected) << c.Lemma << " *" << c.Code << " slot "
                                                     << polish.Verb->SlotName(c.Slot);
    }
}

// Each row looks at one slot, so a failure names the verb and the ending that went wrong. Several
// slots of one verb are there to catch changes of the stem: "móc" has "mógł" in VbI3m but "mogłem"
// in VbI1m, so the second cannot be made by adding an ending to the first.
TEST(PolishVerbTest, ConjugatesTheClassesOfInfinitive) {
    CheckCells({
        // -ować outside the exceptions: "uje", "uję", "ują", "uj", "ował", "owany".
        {"kupować", "8", VbP3, {"kupuje"}},
        {"kupować", "8", VbP1, {"kupuję"}},
        {"kupować", "8", VbP6, {"kupują"}},
        {"kupować", "8", VbIv2, {"kupuj"}},
        {"kupować", "8", VbI3m, {"kupował"}},
        {"kupować", "8", VbI6f, {"kupowały"}},
        {"kupować", "8", VbPp, {"kupowany"}},
        {"chować", "8", VbP3, {"chowa"}},
        {"czytać", "8", VbP2, {"czytasz"}},
        {"czytać", "8", VbI1m, {"czytałem"}},
        {"czytać", "8", VbI2f, {"czytałaś"}},
        {"czytać", "8", VbI4m, {"czytaliśmy"}},
        {"czytać", "8", VbCn5f, {"czytałybyście"}},
        {"czytać", "8", VbPt2m, {"abyś czytał"}},
        {"czytać", "8", VbF3m, {"będzie czytał"}},
        {"czytać", "8", VbF1, {"będę czytać"}},
        {"czytać", "8", VbPpd, {"czytając"}},
        {"czytać", "8", VbPpa, {"czytający"}},
        {"czytać", "8", VbRzeczodsl, {"czytanie"}},
        {"czytać", "8", VbNoto, {"czytano"}},
        {"czytać", "8", VbAlny, {"czytalny"}},
        {"pisać", "8", VbP1, {"piszę"}},
        {"dawać", "8", VbIv2, {"dawaj"}},
        {"płakać", "8", VbP1, {"płaczę"}},
        {"robić", "8", VbIv2, {"rób"}},
        {"robić", "8", VbPp, {"robiony"}},
        {"mówić", "8", VbP1, {"mówię"}},
        {"chodzić", "8", VbP1, {"chodzę"}},
        {"chodzić", "8", VbIv2, {"chodź"}},
        {"pić", "8", VbP3, {"pije"}},
        {"pić", "8", VbPp, {"pity"}},
        {"widzieć", "8", VbP1, {"widzę"}},
        {"widzieć", "8", VbI6m, {"widzieli"}},
        {"widzieć", "8", VbIv2, {"zobacz"}},
        {"widzieć", "8", VbRzeczodsl, {"widzenie"}},
        {"leżeć", "8", VbP3, {"leży"}},
        {"leżeć", "8", VbIv2, {"leż"}},
        {"mieć", "8", VbP6, {"mają"}},
        {"mieć", "8", VbIv2, {"miej"}},
        {"wiedzieć", "8", VbP1, {"wiem"}},
        {"wiedzieć", "8", VbP6, {"wiedzą"}},
        {"uczyć", "8", VbP1, {"uczę"}},
        {"czuć", "8", VbP3, {"czuje"}},
        {"iść", "8", VbI3m, {"szedł"}},
        {"iść", "8", VbI6m, {"szli"}},
        {"iść", "8", VbIv2, {"idź"}},
        {"jeść", "8", VbP1, {"jem"}},
        {"jeść", "8", VbP6, {"jedzą"}},
        {"jeść", "8", VbI3f, {"jadła"}},
        {"nieść", "8", VbI6m, {"nieśli"}},
        {"móc", "8", VbP1, {"mogę"}},
        {"móc", "8", VbI3m, {"mógł"}},
        {"móc", "8", VbI1m, {"mogłem"}},
        {"piec", "8", VbI3m, {"piekł"}},
        {"wziąć", "9", VbP3, {"weźmie"}},
        {"wziąć", "9", VbI3f, {"wzięła"}},
        {"wziąć", "9", VbIv2, {"weź"}},
        {"zacząć", "9", VbI3m, {"zaczął"}},
        {"zacząć", "9", VbIv2, {"zacznij"}},
        {"zacząć", "9", VbPp, {"zaczęty"}},
        {"zacząć", "9", VbNoto, {"zaczęto"}},
        {"minąć", "9", VbIv2, {"miń"}},
        {"przyjść", "9", VbI3f, {"przyszła"}},
        {"znaleźć", "9", VbP3, {"znajdzie"}},
        {"przeczytać", "9", VbPpds, {"przeczytawszy"}},
        // Exceptions with more than one spelling, and the spellings built on them.
        {"otworzyć", "9", VbI3m, {"otworzył", "otwarł"}},
        {"otworzyć", "9", VbI3f, {"otworzyła", "otwarła"}},
        {"otworzyć", "9", VbPp, {"otworzony", "otwarty"}},
        {"woleć", "8", VbIv2, {"wól", "wol"}},
        {"rozumieć", "8", VbIv2, {"rozumiej", "rozum"}},
        {"czernić", "8", VbIv2, {"czernij", "czerń"}},
        {"wodzić", "8", VbIv2, {"wódź", "wodź"}},
        {"wlec", "8", VbP1, {"wlokę", "wlekę"}},
        {"lubić", "8", VbPp, {"lubiany", "lubiony"}},
        {"rosnąć", "8", VbPp, {"rosły", "rośnięty"}},
        {"spaść", "9", VbPp, {"spadły", "spasiony", "spadnięty"}},
        {"oblec", "9", VbI3m, {"obległ", "oblekł", "oblókł"}},
        {"oblec", "92", VbI3m, {"oblekł", "oblókł"}},
        // ssać: "ssie", "ssę" by "ssie=ssę", "ssij" from the list of exceptions.
        {"ssać", "8", VbP3, {"ssie"}},
        {"ssać", "8", VbP1, {"ssę"}},
        {"ssać", "8", VbIv2, {"ssij"}},
        // Exceptions that propagate from the present to the first person
        // and the imperative.
        {"bać", "8", VbP1, {"boję"}},
        {"bać", "8", VbIv2, {"bój"}},
        {"spać", "8", VbP1, {"śpię"}},
        {"spać", "8", VbIv2, {"śpij"}},
        {"stać", "8", VbIv2, {"stój"}},
        {"jechać", "8", VbP1, {"jadę"}},
        {"wziąć", "9", VbP1, {"wezmę"}},
        {"chcieć", "8", VbP1, {"chcę"}},
        {"chcieć", "8", VbIv2, {"chciej"}},
        {"rwać", "8", VbP1, {"rwę"}},
        {"rwać", "8", VbIv2, {"rwij"}},
        {"nieść", "8", VbP1, {"niosę"}},
        {"móc", "8", VbIv2, {"móż"}},
        {"wiedzieć", "8", VbIv2, {"wiedz"}},
        {"umieć", "8", VbP1, {"umiem"}},
        {"umieć", "8", VbIv2, {"umiej"}},
        {"gnić", "8", VbP3, {"gnije"}},
        {"myć", "8", VbIv2, {"myj"}},
        {"myć", "8", VbPp, {"myty"}},
        {"myć", "8", VbNoto, {"myto"}},
        {"kłaść", "8", VbP1, {"kładę"}},
        {"kłaść", "8", VbI3m, {"kładł"}},
        {"mleć", "8", VbP3, {"miele", "mieli"}},
        {"mleć", "8", VbI3m, {"mełł", "mielił"}},
        {"iść", "8", VbPp, {"chodzony"}},
        {"pić", "8", VbNoto, {"pito"}},
        {"robić", "8", VbAlny, {}},
        // Past forms of -nąć verbs: the short form, the long one, or both.
        {"rosnąć", "8", VbI3m, {"rósł"}},
        {"rosnąć", "8", VbI3f, {"rosła"}},
        {"rosnąć", "8", VbI6m, {"rośli"}},
        {"schnąć", "8", VbI3m, {"sechł", "schnął"}},
        {"pęknąć", "9", VbI3m, {"pękł", "pęknął"}},
        {"zniknąć", "9", VbI3m, {"zniknął", "znikł"}},
        {"gasnąć", "8", VbI3m, {"gasł", "gasnął"}},
        {"zdechnąć", "9", VbI3m, {"zdechł"}},
        {"moknąć", "8", VbI3m, {"mókł", "moknął"}},
        {"moknąć", "8", VbI3f, {"mokła", "moknęła"}},
        // The other persons of the present.
        {"dać", "9", VbP6, {"dadzą"}},
        {"sprzedać", "9", VbP6, {"sprzedadzą"}},
        {"powiedzieć", "9", VbP6, {"powiedzą"}},
        {"być", "8", VbP4, {"jesteśmy"}},
        {"czytać", "8", VbP5, {"czytacie"}},
        {"umieć", "8", VbP6, {"umieją"}},
        // Capitalised lemmas conjugate like lower-case ones.
        {"Czytać", "8", VbP3, {"Czyta"}},
        {"Kupować", "8", VbI3m, {"Kupował"}},
        // ... the exceptions too, with the capital kept on the verb's own word.
        {"Być", "8", VbP3, {"Jest"}},
        {"Być", "8", VbIv1, {"niech Będę"}},
        {"Mieć", "8", VbP3, {"Ma"}},
        {"Spać", "8", VbP3, {"Śpi"}},
        {"Czytać", "8", VbF1, {"będę Czytać"}},
        {"Czytać", "8", VbNoto, {"Czytano"}},
        {"CZYTAĆ", "8", VbPt1m, {"abym CZYTAŁ"}},
        // A lemma of no class has only the forms built on the infinitive.
        {"xyz", "8", VbP3, {}},
        {"xyz", "8", VbInf, {"xyz"}},
    });
}

// One verb of each rule family, twelve cells side by side: p1 p3 p6 i3m i3f
// i6m iv2 ppd pp rzeczodsl noto ppds; "/" joins spellings, "-" marks an
// empty cell. The present's exceptions must reach the imperative and the
// participles built on them.
TEST(PolishVerbTest, RuleFamiliesThroughTheirDerivedForms) {
    struct {
        const char* Lemma;
        const char* Code;
        // The expected cells as one line, in the order of the slots array below. A form may itself
        // contain a space, as "przyszło się" does, so the line is compared whole and cannot be
        // split back into twelve cells at the spaces.
        const char* Cells;
    } cases[] = {
        {"łamać", "8", "łamię łamie łamią łamał łamała łamali łam łamiąc łamany łamanie łamano łamawszy"},
        {"szeptać", "8", "szepczę/szepcę szepcze/szepce szepczą/szepcą szeptał szeptała szeptali szepcz/szepc szepcząc/szepcąc szeptany szeptanie szeptano szeptawszy"},
        {"kołatać", "8", "kołaczę/kołacę/kołatam kołacze/kołace/kołata kołaczą/kołacą/kołatają kołatał kołatała kołatali kołacz/kołac/kołataj kołacząc/kołacąc/kołatając kołatany kołatanie kołatano kołatawszy"},
        {"gwizdać", "8", "gwiżdżę gwiżdże gwiżdżą gwizdał gwizdała gwizdali gwiżdż gwiżdżąc gwizdany gwizdanie gwizdano gwizdawszy"},
        {"kazać", "8", "każę każe każą kazał kazała kazali każ każąc kazany kazanie kazano kazawszy"},
        {"brać", "8", "biorę bierze biorą brał brała brali bierz biorąc brany branie brano brawszy"},
        {"lać", "8", "leję leje leją lał lała lali/leli lej lejąc lany lanie lano lawszy"},
        {"kaszlać", "8", "kaszlę kaszle kaszlą kaszlał kaszlała kaszlali/kaszleli kaszl/kaszlaj kaszląc kaszlany kaszlanie kaszlano kaszlawszy"},
        {"krajać", "8", "kraję/krajam kraje/kraja krają/krajają krajał krajała krajali kraj/krajaj krając/krajając krajany krajanie krajano krajawszy"},
        {"głaskać", "8", "głaszczę/głaskam głaszcze/głaska głaszczą/głaskają głaskał głaskała głaskali głaszcz/głaskaj głaszcząc/głaskając głaskany głaskanie głaskano głaskawszy"},
        {"łgać", "8", "łżę łże łżą łgał łgała łgali łżyj łżąc łgany łganie łgano łgawszy"},
        {"śmiać", "8", "śmieję śmieje śmieją śmiał śmiała śmiali/śmieli śmiej śmiejąc śmiany śmianie śmiano śmiawszy"},
        {"ciąć", "8", "tnę tnie tną ciął cięła cięli tnij tnąc cięty cięcie cięto ciąwszy"},
        {"marznąć", "8", "marznę marznie marzną marzł/marznął marzła/marznęła marzli/marznęli marznij marznąc marznięty marznięcie marznięto marzłszy/marznąwszy"},
        {"lecieć", "8", "lecę leci lecą leciał leciała lecieli leć lecąc leciany lecenie leciano leciawszy"},
        {"musieć", "8", "muszę musi muszą musiał musiała musieli muś musząc musiany muszenie musiano musiawszy"},
        {"trzeć", "8", "trę trze trą tarł tarła tarli trzyj trąc tarty tarcie tarto tarłszy"},
        {"krzyczeć", "8", "krzyczę krzyczy krzyczą krzyczał krzyczała krzyczeli krzycz krzycząc krzyczany krzyczenie krzyczano krzyczawszy"},
        {"bić", "8", "biję bije biją bił biła bili bij bijąc bity bicie bito biwszy"},
        {"nosić", "8", "noszę nosi noszą nosił nosiła nosili noś nosząc noszony noszenie noszono nosiwszy"},
        {"wozić", "8", "wożę wozi wożą woził woziła wozili wóź/woź wożąc wożony wożenie wożono woziwszy"},
        {"żyć", "8", "żyję żyje żyją żył żyła żyli żyj żyjąc żyty życie żyto żywszy"},
        {"paść", "8", "pasę pasie pasą pasł pasła paśli paś pasąc pasiony pasienie pasiono pasłszy"},
        {"trząść", "8", "trzęsę trzęsie trzęsą trząsł trzęsła trzęśli trzęś trzęsąc trzęsiony trzęsienie trzęsiono trząsłszy"},
        {"prząść", "8", "przędę przędzie przędą prządł przędła przędli przędź przędąc przędziony przędzenie przędziono prządłszy"},
        {"kraść", "8", "kradnę kradnie kradną kradł kradła kradli kradnij kradnąc kradziony kradzenie kradziono kradłszy"},
        {"gnieść", "8", "gniotę gniecie gniotą gniótł gniotła gnietli gnieć gniotąc gnieciony gniecenie gnieciono gniótłszy"},
        {"wieźć", "8", "wiozę wiezie wiozą wiózł wiozła wieźli wieź wioząc wieziony wiezienie wieziono wiózłszy"},
        {"strzec", "8", "strzegę strzeże strzegą strzegł strzegła strzegli strzeż strzegąc strzeżony strzeżenie strzeżono strzegłszy"},
        {"biec", "8", "biegnę biegnie biegną biegł biegła biegli biegnij biegnąc biegnięty biegnięcie biegnięto biegłszy"},
        {"piec", "8", "piekę piecze pieką piekł piekła piekli piecz piekąc pieczony pieczenie pieczono piekłszy"},
        {"przyjść", "9", "przyjdę przyjdzie przyjdą przyszedł przyszła przyszli przyjdź przyjdąc przyszły przyjście przyszło się przyszedłszy"},
        {"zjeść", "9", "zjem zje zjedzą zjadł zjadła zjedli zjedz zjedząc zjedzony zjedzenie zjedzono zjadłszy"},
        {"dać", "9", "dam da dadzą dał dała dali daj dadząc dany danie dano dawszy"},
        {"oddawać", "8", "oddaję oddaje oddają oddawał oddawała oddawali oddawaj oddając oddawany oddawanie oddawano oddawawszy"},
        {"pokazywać", "8", "pokazuję pokazuje pokazują pokazywał pokazywała pokazywali pokazuj pokazując pokazywany pokazywanie pokazywano pokazywawszy"},
        {"tworzyć", "8", "tworzę tworzy tworzą tworzył tworzyła tworzyli twórz tworząc tworzony tworzenie tworzono tworzywszy"},
        {"położyć", "9", "położę położy położą położył położyła położyli połóż położąc położony położenie położono położywszy"},
        {"spojrzeć", "9", "spojrzę spojrzy spojrzą spojrzał spojrzała spojrzeli spójrz/spojrzyj spojrząc spojrzany spojrzenie spojrzano spojrzawszy"},
        {"usiąść", "9", "usiądę usiądzie usiądą usiadł usiadła usiedli usiądź usiądąc usiadły usiądnięcie usiadło się usiadłszy"},
        {"znaleźć", "9", "znajdę znajdzie znajdą znalazł znalazła znaleźli znajdź znajdąc znaleziony znalezienie znaleziono znalazłszy"},
    };
    // The order is part of the test data: changing it, or adding a slot, means rewriting each
    // Cells string above.
    const int slots[] = {VbP1, VbP3, VbP6, VbI3m, VbI3f, VbI6m, VbIv2, VbPpd, VbPp, VbRzeczodsl, VbNoto, VbPpds};
    TOdmianaPolski polish;
    for (const auto& c : cases) {
        ASSERT_TRUE(polish.Verb->Generate(Pl(c.Lemma), c.Code, Pl(c.Lemma), {}, {})) << c.Lemma;
        std::string line;
        for (int slot : slots) {
            const TCells cells = Cells(polish, slot);
            // A space goes in front of each cell but the first. Testing for an empty line is
            // enough, because each cell already handled has left at least "-" behind.
            if (!line.empty()) line += ' ';
            if (cells.empty()) line += '-';
            // A slash goes in front of each spelling but the first, so the two spellings of VbP1
            // for "szeptać" become "szepczę/szepcę".
            for (std::size_t i = 0; i < cells.size(); ++i) line += (i ? "/" : "") + cells[i];
        }
        // Comparing the whole line shows all twelve cells in one message, which tells whether a
        // wrong present form has also reached the imperative and the participles. EXPECT lets the
        // other verbs run after a failure.
        EXPECT_EQ(line, c.Cells) << c.Lemma << " *" << c.Code;
    }
}

// The digit after the aspect narrows a verb with two conjugations to one of them: "boleć" gives
// "boli" with 82 and "boleje" with 81, while plain 8 keeps both, "boli" first. The aspect digit
// can choose as well: "stać" gives "stoi" with 8 and "stanie" with 9.
TEST(PolishVerbTest, DigitsOfTheCodeChooseTheConjugation) {
    CheckCells({
        {"boleć", "82", VbP3, {"boli"}},
        {"boleć", "81", VbP3, {"boleje"}},
        {"boleć", "8", VbP3, {"boli", "boleje"}},
        {"boleć", "8", VbP1, {"bolę", "boleję"}},
        {"słać", "81", VbP3, {"śle"}},
        {"słać", "82", VbP3, {"ściele"}},
        {"stać", "8", VbP3, {"stoi"}},
        {"stać", "9", VbP3, {"stanie"}},
    });
}

// The future of "być" is a simple form, "będę", held in VbF1. The gendered cells VbF1m and VbF3n,
// which in other verbs hold compounds such as "będzie czytał", must therefore stay empty.
TEST(PolishVerbTest, BeHasItsOwnForms) {
    CheckCells({
        {"być", "8", VbP3, {"jest"}},
        {"być", "8", VbP1, {"jestem"}},
        {"być", "8", VbP2, {"jesteś"}},
        {"być", "8", VbP6, {"są"}},
        {"być", "8", VbF1, {"będę"}},
        {"być", "8", VbF3, {"będzie"}},
        {"być", "8", VbF6, {"będą"}},
        {"być", "8", VbF1m, {}},
        {"być", "8", VbF3n, {}},
        {"być", "8", VbIv2, {"bądź"}},
        {"być", "8", VbIv1, {"niech będę"}},
        {"być", "8", VbPpd, {"będąc"}},
        {"być", "8", VbPp, {"były"}},
        {"być", "8", VbNoto, {"było się", "byto"}},
    });
    TOdmianaPolski polish;
    polish.Verb->Generate(Pl("być"), "8", Pl("być"), {}, {});
    // An empty cell and an unlisted one are separate matters, so both are checked. The paradigm of
    // "przeczytać" in the next test has present cells that are filled and still not listed.
    EXPECT_FALSE(polish.Verb->PresentSlots[0].Has(VbF1m));
    EXPECT_TRUE(polish.Verb->PresentSlots[0].Has(VbF1));
}

// A perfective verb has its present cells filled, but they serve as its future: "przeczytam"
// stands in VbP1 and again in VbF1, and only the future slot counts as a form of the verb.
TEST(PolishVerbTest, PerfectiveFutureIsThePresent) {
    TOdmianaPolski polish;
    ASSERT_TRUE(polish.Verb->Generate(Pl("przeczytać"), "9", Pl("przeczytać"), {}, {}));
    EXPECT_TRUE(polish.Verb->Perfective());
    const int present[] = {VbP1, VbP2, VbP3, VbP4, VbP5, VbP6};
    // Must run parallel to the array above, since the loop pairs the two by index, person by
    // person.
    const int future[] = {VbF1, VbF2, VbF3, VbF4, VbF5, VbF6};
    for (int p = 0; p < 6; ++p) {
        // Without this check two empty cells would compare equal below, and the test would pass on
        // a verb that has no forms at all.
        EXPECT_FALSE(polish.Verb->Form(present[p], 0, 1).empty());
        EXPECT_EQ(polish.Verb->Form(future[p], 0, 1), polish.Verb->Form(present[p], 0, 1));
    }
    // A reference to the module's own set, not a copy. It changes with the next Generate, so the
    // checks on "przeczytać" have to come before "czytać" is generated.
    const TSlotSet& slots = polish.Verb->PresentSlots[0];
    // The unlisted slots include the present persons, the participles made from the present (VbPpd
    // and VbPpa, "czytając" and "czytający" in an imperfective verb) and the compound future.
    for (int s : {VbP1, VbP3, VbP6f, VbPpd, VbPpa, VbF1m, VbF6f}) EXPECT_FALSE(slots.Has(s)) << s;
    // What remains listed is the simple future, the perfect adverbial participle
    // ("przeczytawszy"), the passive participle and the imperative.
    for (int s : {VbF1, VbPpds, VbPp, VbIv2}) EXPECT_TRUE(slots.Has(s)) << s;

    // An imperfective verb has no perfect adverbial participle.
    polish.Verb->Generate(Pl("czytać"), "8", Pl("czytać"), {}, {});
    EXPECT_TRUE(polish.Verb->PresentSlots[0].Has(VbPpd));
    // Only the listing leaves the slot out. The cell may still be filled, as "łamawszy" for the
    // imperfective "łamać" shows in the table of rule families.
    EXPECT_FALSE(polish.Verb->PresentSlots[0].Has(VbPpds));
}

// Where "nie" goes depends on the form. It stands apart before a finite verb ("nie czyta") and
// before the auxiliary of the future ("nie będę czytać"), but after "abym" and "niech" ("abym nie
// czytał", "niech nie czytam"). Participles and the verbal noun are written as one word with it,
// as in "nieczytający" and "nieczytanie".
TEST(PolishVerbTest, NegatedAndMultiwordEntries) {
    CheckCells({
        {"nie czytać", "%8", VbInf, {"nie czytać"}},
        {"nie czytać", "%8", VbP3, {"nie czyta"}},
        {"nie czytać", "%8", VbCn1m, {"nie czytałbym"}},
        {"nie czytać", "%8", VbPpa, {"nieczytający"}},
        {"nie czytać", "%8", VbPp, {"nieczytany"}},
        {"nie czytać", "%8", VbRzeczodsl, {"nieczytanie"}},
        {"nie czytać", "%8", VbPt1m, {"abym nie czytał"}},
        {"nie czytać", "%8", VbPt6f, {"aby nie czytały"}},
        {"nie czytać", "%8", VbIv1, {"niech nie czytam"}},
        {"nie czytać", "%8", VbIv3, {"niech nie czyta"}},
        {"nie czytać", "%8", VbIv6, {"niech nie czytają"}},
        {"nie czytać", "%8", VbIv2, {"nie czytaj"}},
        {"nie czytać", "%8", VbF1, {"nie będę czytać"}},
        // "%": the first word conjugates, the rest stays.
        {"dać radę", "%9", VbP3, {"da radę"}},
        {"dać radę", "%9", VbI3f, {"dała radę"}},
        // A code beginning with a digit: the last word conjugates.
        {"dobrze wyglądać", "8", VbP3, {"dobrze wygląda"}},
    });
}

// Asks for one form at a time, so it covers the choice between cells and the phrases built around
// them. Values out of range still give text: TenseMood 0 and 99 return the infinitive, and in the
// past person 0 with gender 4 gives "czytało", while person 7 with gender -1 gives "czytał".
TEST(PolishVerbTest, SingleFormsByTenseAndMood) {
    struct {
        const char* Entry;
        // Moods 3 and 70 are both futures. With 3, "czytać" takes the infinitive ("będzie czytać")
        // and with 70 the past form ("będziemy czytali"). Modal verbs use the past form under 3
        // already ("będzie mógł"), and a perfective verb has its simple future under both
        // ("przeczytam", "przeczytają").
        TRequest Request;
        // Moods 21 to 24 are the impersonal present, past, future and conditional: "czyta się",
        // "czytano", "będzie się czytać", "czytałoby się". Some verbs replace the pattern with a
        // word of their own, as "móc" does with "można" and "widzieć" with "widać było".
        const char* Expected;
    } cases[] = {
        {"czytać *8", {.TenseMood = 0}, "czytać"},
        {"czytać *8", {.TenseMood = 99}, "czytać"},
        {"czytać *8", {.TenseMood = 27, .Person = 1}, "czytać"},
        {"czytać *8", {.TenseMood = 1, .Person = 1}, "czytam"},
        {"czytać *8", {.TenseMood = 2, .Person = 3, .VerbGender = 3}, "czytała"},
        {"czytać *8", {.TenseMood = 2, .Person = 9}, "czytało"},
        {"czytać *8", {.TenseMood = 2, .Person = 6, .VerbGender = 0}, "czytali"},
        {"czytać *8", {.TenseMood = 2, .Person = 6, .VerbGender = 3}, "czytały"},
        {"czytać *8", {.TenseMood = 4, .Person = 1, .VerbGender = 3}, "czytałabym"},
        {"czytać *8", {.TenseMood = 10, .Person = 5, .VerbGender = 0}, "abyście czytali"},
        {"czytać *8", {.TenseMood = 11, .Person = 1}, "czytał"},
        {"czytać *8", {.TenseMood = 52}, "czytaj"},
        {"czytać *8", {.TenseMood = 55}, "czytajcie"},
        {"czytać *8", {.TenseMood = 54}, "czytajmy"},
        // The gender class of the persons: the plural is personal only for
        // VerbGender 0; person 9 is neuter, 10 the personal plural.
        {"czytać *8", {.TenseMood = 2, .Person = 4, .VerbGender = 1}, "czytałyśmy"},
        {"czytać *8", {.TenseMood = 2, .Person = 10, .VerbGender = 3}, "czytali"},
        {"czytać *8", {.TenseMood = 4, .Person = 9}, "czytałoby"},
        {"czytać *8", {.TenseMood = 2, .Person = 0, .VerbGender = 4}, "czytało"},
        {"czytać *8", {.TenseMood = 2, .Person = 7, .VerbGender = -1}, "czytał"},
        {"czytać *8", {.TenseMood = 6}, "czytając"},
        {"czytać *8", {.TenseMood = 73}, "czytająco"},
        {"czytać *8", {.TenseMood = 8}, "czytawszy"},
        // The declined participles and verbal noun.
        {"czytać *8", {.TenseMood = 61, .Gender = 3, .Case = 2}, "czytającej"},
        {"czytać *8", {.TenseMood = 7, .Number = 2, .Gender = 0}, "czytani"},
        {"czytać *8", {.TenseMood = 9, .Case = 2}, "czytania"},
        {"czytać *8", {.TenseMood = 9, .Number = 2, .Case = 5}, "czytaniami"},
        // The future: perfective = present, modal verbs with the past form,
        // other verbs with the infinitive.
        {"przeczytać *9", {.TenseMood = 3, .Person = 1}, "przeczytam"},
        {"przeczytać *9", {.TenseMood = 70, .Person = 6}, "przeczytają"},
        {"móc *8", {.TenseMood = 3, .Person = 3}, "będzie mógł"},
        {"musieć *8", {.TenseMood = 3, .Person = 3, .VerbGender = 3}, "będzie musiała"},
        {"chcieć *8", {.TenseMood = 3, .Person = 9}, "będzie chciało"},
        {"czytać *8", {.TenseMood = 3, .Person = 3}, "będzie czytać"},
        {"czytać *8", {.TenseMood = 70, .Person = 4, .VerbGender = 0}, "będziemy czytali"},
        {"być *8", {.TenseMood = 70, .Person = 2}, "będziesz"},
        // The polite imperative.
        {"czytać *8", {.TenseMood = 71, .Person = 3}, "niech Pan czyta"},
        {"czytać *8", {.TenseMood = 71, .Person = 3, .VerbGender = 3}, "niech Pani czyta"},
        {"czytać *8", {.TenseMood = 71, .Person = 10}, "niech Państwo czytają"},
        {"czytać *8", {.TenseMood = 71, .Person = 6, .VerbGender = 0}, "niech Panowie czytają"},
        {"czytać *8", {.TenseMood = 71, .Person = 6, .VerbGender = 3}, "niech Panie czytają"},
        {"czytać *8", {.TenseMood = 71, .Person = 2}, "czytaj"},
        // The relative clause agrees with Gender and Number, whatever VerbGender is.
        {"czytać *8", {.TenseMood = 69, .VerbGender = 3, .Number = 2, .Gender = 0}, "którzy czytali"},
        {"czytać *8", {.TenseMood = 69, .VerbGender = 3, .Gender = 2}, "który czytał"},
        {"czytać *8", {.TenseMood = 69, .VerbGender = 0, .Number = 2, .Gender = 3}, "które czytały"},
        {"czytać *8", {.TenseMood = 69, .Gender = 4}, "które czytało"},
        {"czytać *8", {.TenseMood = 69, .Number = 2, .Gender = 1}, "które czytały"},
        {"czytać *8", {.TenseMood = 69, .Number = 2, .Gender = 4}, "które czytały"},
        // "to" for "być"; "powinien" by gender.
        {"być *8", {.TenseMood = 72}, "to"},
        {"czytać *8", {.TenseMood = 72}, "czytać"},
        {"powinien *8", {.TenseMood = 1, .Person = 3, .VerbGender = 3}, "powinna"},
        {"powinien *8", {.TenseMood = 1, .Person = 9}, "powinno"},
        {"powinien *8", {.TenseMood = 2, .Person = 1}, "powinienem był"},
        {"winien *8", {.TenseMood = 1, .Person = 6, .VerbGender = 3}, "winny"},
        // Impersonal forms.
        {"móc *8", {.TenseMood = 21}, "można"},
        {"musieć *8", {.TenseMood = 24}, "trzeba byłoby"},
        {"powinien *8", {.TenseMood = 22}, "powinno było się"},
        {"czytać *8", {.TenseMood = 21}, "czyta się"},
        {"czytać *8", {.TenseMood = 22}, "czytano"},
        {"czytać *8", {.TenseMood = 23}, "będzie się czytać"},
        {"przeczytać *9", {.TenseMood = 23}, "przeczyta się"},
        {"czytać *8", {.TenseMood = 24}, "czytałoby się"},
        {"widzieć *8", {.TenseMood = 22}, "widać było"},
        {"potrzebować *8", {.TenseMood = 24}, "potrzeba byłoby"},
        {"słyszeć *8", {.TenseMood = 23}, "słychać będzie"},
        // "móc" coded "89" is "wolno".
        {"móc *89", {.TenseMood = 1, .Person = 1}, "wolno"},
        {"móc *89", {.TenseMood = 2}, "wolno było"},
        {"móc *89", {.TenseMood = 4}, "wolno byłoby"},
        {"móc *8", {.TenseMood = 1, .Person = 1}, "mogę"},
        // The passive voice.
        {"czytać *8", {.TenseMood = 1, .Person = 3, .Voice = 1}, "jest czytany"},
        {"czytać *8", {.TenseMood = 2, .Person = 3, .VerbGender = 3, .Gender = 3, .Voice = 1}, "była czytana"},
        {"czytać *8", {.TenseMood = 1, .Person = 3, .Voice = 4}, "zostaje"},
        {"czytać *8", {.TenseMood = 1, .Person = 1, .Voice = 2}, "jestem czytany"},
        {"przeczytać *9", {.TenseMood = 3, .Person = 3, .Voice = 1}, "będzie przeczytany"},
        {"czytać *8", {.TenseMood = 3, .Person = 3, .Voice = 4}, "będzie zostawać"},
        {"czytać *8", {.TenseMood = 1, .Person = 3, .Voice = -3}, "czyta"},
        {"czytać *8", {.TenseMood = 2, .Person = 6, .VerbGender = 0, .Voice = 4}, "zostawali"},
        // "zostać" and the participle in the nominative, agreeing with the verb's subject
        {"zapisać *9", {.TenseMood = 3, .Person = 3, .Case = 4, .Voice = 5}, "zostanie zapisany"},
        {"zapytać *9", {.TenseMood = 3, .Person = 2, .Voice = 5}, "zostaniesz zapytany"},
        {"usunąć *9", {.TenseMood = 2, .Person = 6, .VerbGender = 3, .Number = 2, .Gender = 3, .Voice = 5},
         "zostały usunięte"},
        {"zamknąć *9", {.TenseMood = 2, .Person = 3, .VerbGender = 4, .Gender = 1, .Voice = 5}, "zostało zamknięte"},
        // Without a present the present-based forms give the lemma.
        {"xyz *8", {.TenseMood = 1}, "xyz"},
        {"xyz *8", {.TenseMood = 71}, "xyz"},
    };
    // The message gives entry, mood, person and voice, but not the genders, the number or the
    // case. Rows that differ only in those have to be told apart by the expected text that
    // EXPECT_EQ prints.
    for (const auto& c : cases)
        EXPECT_EQ(Form(c.Entry, c.Request), c.Expected)
            << c.Entry << " mood " << c.Request.TenseMood << " person " << c.Request.Person << " voice "
            << c.Request.Voice;
}

// Goes through InflectEntry, which generates the paradigm and writes it out in one call. The
// listing has more than the module's own cells: it also declines the participles and the verbal
// noun, and those lines are what this test is after.
TEST(PolishVerbTest, ListingDeclinesTheParticiplesAndTheVerbalNoun) {
    TOdmianaPolski polish;
    std::vector<std::string> lines;
    // The engine is given a pointer to the vector and not a copy, so the vector has to outlive the
    // InflectEntry call, and the target must be set before that call for the lines to arrive here.
    polish.ListingTarget = &lines;
    ASSERT_TRUE(polish.InflectEntry(Pl("czytać"), "8", Pl("czytać"), 0));
    // Looks for a line that matches exactly: the slot name, a tab and the form, after conversion
    // to UTF-8. Where the line stands in the listing is not checked, nor whether it occurs twice.
    auto has = [&](const std::string& line) {
        for (const std::string& l : lines)
            if (Utf8(l) == line) return true;
        return false;
    };
    // A cell of the verb itself, the third person singular of the present, as a base for the
    // declined lines that follow.
    EXPECT_TRUE(has("p3\tczyta"));
    // The feminine genitive of the participle "czytający", the same form that the single request
    // with mood 61, gender 3 and case 2 gives above.
    EXPECT_TRUE(has("fgen\tczytającej"));
    // The genitive plural of the passive participle "czytany", so the listing declines both
    // participles and not just the active one.
    EXPECT_TRUE(has("pzgen\tczytanych"));
    // The undeclined participle keeps its own line under its slot name, next to the declined forms
    // made from it.
    EXPECT_TRUE(has("ppa\tczytający"));
}

} // namespace
