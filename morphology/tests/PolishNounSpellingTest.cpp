// The case forms of common Polish nouns checked against an independent
// spelling dictionary (hunspell with pl_PL, installed by scripts/setup.sh).
// The test skips, saying so, when either is missing.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"
#include "morphology/tests/HunspellCheck.h"
#include "morphology/untOdmianaPolski.h"
#include "morphology/untOdmianaPolskiRzeczownik.h"
#include "morphology/untOdmianaPolskiRzeczownikTables.h"

namespace {

// Word is UTF-8 and goes through Lit into 8-bit Polish text before the declension sees it, while
// Code is handed to Generate unchanged. A row whose code Generate refuses stops the whole test, so
// a new word needs a code that the noun rules accept.
struct TLemma {
    const char* Word;
    // The code picks the rules as much as the ending does. Masculine things stand under "1" or
    // "11", which are the genitive in -a and the genitive in -u, so the wrong one of the two gives
    // wrong forms without any error from Generate.
    const char* Code;
};

// Common nouns with their dictionary codes, of every declension built.
constexpr TLemma commonNouns[] = {
    // masculine personal (with the a-stems and the adjectival nouns)
    {"student", "02"}, {"Polak", "0"}, {"chłopiec", "02"}, {"Niemiec", "02"}, {"mieszkaniec", "02"},
    {"kierowca", "02"}, {"kolega", "02"}, {"poeta", "02"}, {"turysta", "02"}, {"artysta", "02"}, {"dentysta", "02"},
    {"sportowiec", "02"}, {"aktor", "02"}, {"dyrektor", "02"}, {"autor", "02"}, {"profesor", "03"}, {"pilot", "02"},
    {"żołnierz", "0"}, {"kelner", "02"}, {"rolnik", "02"}, {"urzędnik", "02"}, {"pracownik", "02"},
    {"robotnik", "02"}, {"uczeń", "03"}, {"przyjaciel", "0"}, {"nauczyciel", "0"}, {"lekarz", "0"}, {"malarz", "0"},
    {"kucharz", "0"}, {"listonosz", "0"}, {"chłop", "02"}, {"mąż", "03"}, {"ojciec", "03"}, {"syn", "03"},
    {"pan", "03"}, {"brat", "0"}, {"dziadek", "03"}, {"wujek", "03"}, {"kuzyn", "02"}, {"sąsiad", "02"},
    {"Francuz", "02"}, {"Rosjanin", "0"}, {"Amerykanin", "0"}, {"mieszczanin", "0"}, {"chirurg", "02"},
    {"biolog", "0"}, {"psycholog", "0"}, {"policjant", "02"}, {"pasażer", "03"}, {"klient", "02"},
    {"inżynier", "03"}, {"mężczyzna", "0"}, {"tata", "0"}, {"sędzia", "0"}, {"hrabia", "0"}, {"uczony", "05"},
    {"znajomy", "05"}, {"chory", "05"}, {"dorosły", "05"}, {"człowiek", "0"}, {"ksiądz", "0"}, {"książę", "0"},
    {"gość", "0"},
    // masculine inanimate
    {"stół", "11"}, {"dom", "11"}, {"samochód", "11"}, {"dąb", "11"}, {"kraj", "11"}, {"pokój", "11"},
    {"komputer", "1"}, {"telefon", "11"}, {"ołówek", "1"}, {"nóż", "1"}, {"klucz", "1"}, {"chleb", "1"},
    {"ser", "1"}, {"sklep", "11"}, {"kościół", "1"}, {"las", "11"}, {"ogród", "11"}, {"świat", "1"}, {"rok", "11"},
    {"tydzień", "1"}, {"dzień", "1"}, {"miesiąc", "1"}, {"czas", "11"}, {"język", "1"}, {"zeszyt", "11"},
    {"list", "11"}, {"obraz", "11"}, {"pociąg", "11"}, {"autobus", "11"}, {"tramwaj", "11"}, {"most", "11"},
    {"plac", "11"}, {"hotel", "11"}, {"szpital", "1"}, {"kamień", "1"}, {"ogień", "1"}, {"ząb", "1"},
    {"brzeg", "11"}, {"śnieg", "11"}, {"deszcz", "11"}, {"wiatr", "11"}, {"kwiat", "11"}, {"sen", "11"},
    {"ból", "11"}, {"koniec", "1"}, {"palec", "1"}, {"telewizor", "1"}, {"talerz", "1"}, {"kosz", "1"},
    {"garnek", "1"}, {"budynek", "11"}, {"sweter", "1"}, {"cukier", "11"}, {"papier", "11"}, {"rower", "11"},
    {"problem", "11"}, {"temat", "11"}, {"pomysł", "11"}, {"zamek", "11"}, {"głos", "11"}, {"dach", "11"},
    {"zegar", "1"}, {"obiad", "11"}, {"wieczór", "11"}, {"wtorek", "11"}, {"poniedziałek", "11"}, {"piątek", "11"},
    {"czwartek", "11"}, {"styczeń", "1"}, {"marzec", "1"}, {"maj", "1"}, {"czerwiec", "1"}, {"lipiec", "1"},
    {"sierpień", "1"}, {"wrzesień", "1"}, {"październik", "1"}, {"listopad", "1"}, {"grudzień", "1"},
    {"dworzec", "1"}, {"port", "11"}, {"ołtarz", "1"}, {"bank", "11"}, {"uniwersytet", "11"}, {"rynek", "11"},
    {"przedmiot", "11"}, {"wynik", "11"}, {"sukces", "11"}, {"błąd", "11"}, {"urząd", "11"}, {"nos", "1"},
    {"brzuch", "11"}, {"łokieć", "1"}, {"mózg", "11"}, {"policzek", "1"},
    // masculine animate
    {"pies", "10"}, {"kot", "10"}, {"koń", "10"}, {"wół", "10"}, {"ptak", "10"}, {"lew", "10"}, {"wilk", "10"},
    {"niedźwiedź", "10"}, {"słoń", "10"}, {"zając", "10"}, {"lis", "10"}, {"wąż", "10"}, {"gołąb", "10"},
    {"orzeł", "10"}, {"osioł", "10"}, {"kozioł", "10"}, {"byk", "10"}, {"baran", "10"}, {"królik", "10"},
    {"żółw", "10"}, {"karp", "10"}, {"komar", "10"}, {"motyl", "10"}, {"robak", "10"}, {"pająk", "10"},
    {"wróbel", "10"}, {"bocian", "10"}, {"łabędź", "10"}, {"indyk", "10"}, {"kogut", "10"}, {"grzyb", "10"},
    {"pomidor", "10"}, {"ziemniak", "10"},
    {"szczur", "10"}, {"jeż", "10"}, {"dzik", "10"}, {"jeleń", "10"}, {"sokół", "10"}, {"bażant", "10"},
    {"struś", "10"}, {"kruk", "10"}, {"kos", "10"}, {"dzięcioł", "10"}, {"szpak", "10"}, {"łoś", "10"},
    {"borsuk", "10"}, {"chomik", "10"}, {"kret", "10"}, {"szczupak", "10"}, {"pstrąg", "10"}, {"węgorz", "10"},
    {"śledź", "10"}, {"rak", "10"}, {"homar", "10"}, {"delfin", "10"}, {"wieloryb", "10"}, {"rekin", "10"},
    {"tygrys", "10"}, {"wielbłąd", "10"}, {"muł", "10"}, {"pingwin", "10"}, {"kanarek", "10"}, {"skowronek", "10"},
    {"słowik", "10"}, {"bóbr", "10"}, {"banan", "10"}, {"ogórek", "10"}, {"pączek", "10"}, {"grosz", "10"},
    {"dolar", "10"}, {"papieros", "10"},
    // feminine
    {"matka", "2"}, {"kobieta", "2"}, {"droga", "2"}, {"ręka", "2"}, {"noga", "2"}, {"głowa", "2"},
    {"woda", "2"}, {"szkoła", "2"}, {"praca", "2"}, {"ulica", "2"}, {"rzeka", "2"}, {"książka", "2"},
    {"córka", "2"}, {"siostra", "2"}, {"żona", "2"}, {"godzina", "2"}, {"rodzina", "2"}, {"sprawa", "2"},
    {"wojna", "2"}, {"ziemia", "2"}, {"kuchnia", "2"}, {"historia", "2"}, {"lekcja", "2"}, {"aleja", "2"},
    {"szyja", "2"}, {"babcia", "2"}, {"ciocia", "2"}, {"noc", "2"}, {"rzecz", "2"}, {"kość", "2"},
    {"myśl", "2"}, {"pieśń", "2"}, {"wieś", "2"}, {"twarz", "2"}, {"krew", "2"}, {"pani", "2"},
    {"osoba", "2"}, {"gwiazda", "2"}, {"wiara", "2"}, {"księgowa", "25"}, {"cegła", "2"}, {"kropla", "2"},
    {"mama", "2"}, {"dziewczyna", "2"}, {"lampa", "2"}, {"mapa", "2"}, {"ryba", "2"},
    {"zima", "2"}, {"wiosna", "2"}, {"jesień", "2"}, {"rada", "2"}, {"nauka", "2"}, {"muzyka", "2"},
    {"gazeta", "2"}, {"kawa", "2"}, {"herbata", "2"}, {"zupa", "2"}, {"ściana", "2"}, {"podłoga", "2"},
    {"chwila", "2"}, {"sala", "2"}, {"szafa", "2"}, {"torba", "2"}, {"walka", "2"}, {"firma", "2"},
    {"cena", "2"}, {"pomoc", "2"}, {"moc", "2"}, {"sól", "2"}, {"łódź", "2"}, {"mysz", "2"},
    {"odpowiedź", "2"}, {"miłość", "2"}, {"wiadomość", "2"}, {"przyszłość", "2"}, {"gałąź", "2"},
    {"dłoń", "2"}, {"brew", "2"}, {"telewizja", "2"}, {"stacja", "2"}, {"kolej", "2"},
    {"kolacja", "2"}, {"szansa", "2"}, {"opinia", "2"}, {"energia", "2"}, {"pogoda", "2"},
    {"kawiarnia", "2"}, {"kontrola", "2"}, {"fasola", "2"}, {"sobota", "2"}, {"pszczoła", "2"},
    {"łyżka", "2"}, {"butelka", "2"}, {"śmierć", "2"}, {"sieć", "2"}, {"podróż", "2"}, {"postać", "2"},
    {"wieża", "2"}, {"róża", "2"}, {"burza", "2"}, {"plaża", "2"}, {"uczelnia", "2"}, {"księgarnia", "2"},
    {"choroba", "2"}, {"chmura", "2"}, {"koszula", "2"}, {"gospodyni", "2"}, {"suknia", "2"},
    // plural only
    {"drzwi", "44"}, {"nożyczki", "412"}, {"okulary", "4"}, {"spodnie", "43"}, {"sanki", "412"},
    {"urodziny", "43"}, {"wakacje", "42"}, {"pieniądze", "4"}, {"Niemcy", "40"}, {"starsi", "45"},
    {"bliscy", "45"}, {"skrzypce", "413"}, {"sanie", "41"}, {"nosze", "46"}, {"usta", "43"},
    {"plecy", "4"}, {"wczasy", "4"}, {"imieniny", "43"}, {"kajdanki", "412"}, {"grabie", "43"},
    {"wrota", "418"}, {"Tatry", "43"}, {"Węgry", "413"}, {"Włochy", "43"}, {"perfumy", "43"},
    {"majtki", "412"}, {"szachy", "4"}, {"drożdże", "46"}, {"dzieje", "4"}, {"finanse", "4"},
    // neuter in -o
    {"miasto", "3"}, {"okno", "3"}, {"słowo", "3"}, {"oko", "3"}, {"ucho", "3"}, {"dziecko", "3"},
    {"jabłko", "3"}, {"koło", "3"}, {"krzesło", "3"}, {"pióro", "3"}, {"biuro", "3"}, {"auto", "3"},
    {"lato", "3"}, {"ciało", "3"}, {"światło", "3"}, {"gniazdo", "3"}, {"mięso", "3"}, {"wojsko", "3"},
    {"piwo", "3"}, {"wino", "3"}, {"drzewo", "3"}, {"prawo", "3"}, {"niebo", "3"}, {"dno", "3"},
    {"lustro", "3"}, {"jezioro", "3"}, {"żelazo", "3"}, {"złoto", "3"}, {"srebro", "3"}, {"szkło", "3"},
    {"piętro", "3"}, {"wiadro", "3"}, {"łóżko", "3"}, {"nazwisko", "3"}, {"lotnisko", "3"}, {"jajko", "3"},
    {"mleko", "3"}, {"radio", "3"}, {"studio", "3"}, {"święto", "3"}, {"czoło", "3"}, {"zło", "3"},
    {"dobro", "3"}, {"ciasto", "3"}, {"państwo", "3"}, {"towarzystwo", "3"}, {"zwycięstwo", "3"},
    {"kino", "3"}, {"metro", "3"}, {"hasło", "3"}, {"wiosło", "3"}, {"masło", "3"}, {"żebro", "3"},
    // neuter in -e
    {"morze", "3"}, {"pole", "3"}, {"serce", "3"}, {"słońce", "3"}, {"zdanie", "3"}, {"pytanie", "3"},
    {"mieszkanie", "3"}, {"zadanie", "3"}, {"życie", "3"}, {"zdjęcie", "3"}, {"zdrowie", "3"},
    {"wesele", "3"}, {"przedszkole", "3"}, {"zboże", "3"}, {"łoże", "3"}, {"miejsce", "3"},
    {"narzędzie", "3"}, {"wybrzeże", "3"}, {"podwórze", "3"}, {"mnóstwo", "3"}, {"jajo", "3"},
    // neuter in -ę and -um
    {"imię", "3"}, {"ramię", "3"}, {"plemię", "3"}, {"zwierzę", "3"}, {"dziewczę", "3"}, {"cielę", "3"},
    {"kurczę", "3"}, {"muzeum", "3"}, {"liceum", "3"}, {"gimnazjum", "3"}, {"centrum", "3"},
    {"akwarium", "3"}, {"stypendium", "3"},
    // adjectival neuters and feminines, and nouns that do not decline
    {"wpisowe", "35"}, {"czesne", "35"}, {"krawcowa", "25"}, {"bratowa", "25"}, {"kakao", "300"},
    {"jury", "39"}, {"guru", "0"}, {"alibi", "39"},
};

// Forms hunspell rejects that are right all the same, with the reason.
const std::map<std::string, std::string> knownGoodRejects = [] {
    // The keys are UTF-8 and hold one word each, because they are compared with words that
    // AddWords has already converted and split. The texts beside them are for the reader: the test
    // looks only at whether the key is there.
    std::map<std::string, std::string> known = {
        {"ręcami", "a dialect instrumental plural of ręka, kept as the third spelling with weight 0"},
        {"kontrol", "the second genitive plural beside kontroli that every -la noun of its list gets; rare"},
        {"fasol", "the second genitive plural beside fasoli that every -la noun of its list gets; rare"},
        {"uczelń", "the second genitive plural beside uczelni that every -nia noun of its list gets; rare"},
        {"chłopowi", "the rarer dative of chłop, second spelling beside chłopu"},
        {"kozłu", "the older dative of kozioł, first spelling beside kozłowi as for osioł and pies"},
    };
    // Masculine soft and hushing stems get a colloquial or older genitive
    // plural in -ów (or -cy after c) as their second spelling.
    for (const char* w : {"żołnierzów", "nauczycielów", "lekarzów", "malarzów", "kluczów", "tygodniów", "dniów",
                          "szpitalów", "kamieniów", "talerzów", "koniów", "niedźwiedziów", "słoniów", "gołębiów",
                          "żółwiów", "karpiów", "wróblów", "łabędziów", "łosiów", "śledziów", "groszów", "łokciów", "placy",
                          "końcy", "palcy", "marcy", "czerwcy", "lipcy", "dworcy"})
        known[w] = "second genitive plural spelling of a masculine soft stem";
    // Nouns in -iec and -lec of any class get the vocative in -cze as a rare
    // second spelling (weight 20).
    for (const char* w : {"kończe", "palcze", "czerwcze", "lipcze"}) known[w] = "rare second vocative spelling in -cze";
    // The lambda is called on the spot, so the map is filled once, with its loops, and is constant
    // from then on.
    return known;
}();

// Puts the single words of a form into the set as UTF-8. The form is split at white space, so a
// form such as "nie miasta" adds "nie" and "miasta". An empty form adds nothing, which lets the
// caller pass every spelling number without looking first, and a form shared by several cases is
// kept once.
void AddWords(const std::string& form8bit, std::set<std::string>& words) {
    std::stringstream parts(AnsiToUtf8Text(form8bit, LangPolish));
    for (std::string w; parts >> w;) words.insert(w);
}

// Collects every spelling of every case form of the whole table first and asks the dictionary
// afterwards, in one call. A word that hunspell rejects fails the test unless knownGoodRejects
// names it.
TEST(PolishNounSpelling, CommonNounsAreSpeltRight) {
    const std::string program = FindProgram("hunspell");
    // Both the program and the dictionary are needed. Without this check a machine that lacks
    // either would report on its own setup and not on the declension.
    if (program.empty() || !HaveHunspellDictionary("pl_PL"))
        GTEST_SKIP() << "hunspell or its pl_PL dictionary is not installed (scripts/setup.sh installs them)";
    // One engine serves all the lemmas. Each Generate replaces the forms of the word before, so
    // the forms are copied into the set inside the loop, before the next lemma is declined.
    TOdmianaPolski polish;
    std::set<std::string> words;
    for (const TLemma& lemma : commonNouns) {
        const std::string word = Lit(lemma.Word, LangPolish);
        // A refused lemma ends the test here, before hunspell is run on a partial set. The message
        // prints the UTF-8 literal, since the converted word is 8-bit text.
        ASSERT_TRUE(polish.Noun->Generate(word, lemma.Code, word, {}, {})) << lemma.Word;
        // The fourteen cases and the archaic genitive plural.
        for (int slot = 1; slot <= 18; ++slot)
            if (slot <= 14 || slot == 18)
                for (int s = 1; s <= OdmSpellingCount; ++s) AddWords(polish.Noun->Form(slot, 0, s), words);
    }
    // The set no longer tells which lemma a form came from, so a reject is reported by its own
    // spelling only.
    const std::set<std::string> rejects = HunspellRejects(program, "pl_PL", words);
    // The check runs one way: a reject must be a known one, but a known one need not be rejected.
    // An entry can therefore stay when a dictionary accepts the word.
    for (const std::string& w : rejects)
        EXPECT_TRUE(knownGoodRejects.count(w)) << "hunspell rejects \"" << w << "\"";
}

// The words of an angle-bracket list (UTF-8).
std::vector<std::string> ListWords(const char* list) {
    std::vector<std::string> words;
    std::string text = list;
    // Each search starts one character after the last "<", so text between the brackets is passed
    // over and a list may hold anything outside them.
    for (std::size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
        const std::size_t close = text.find('>', open);
        // An opening bracket that is never closed ends the scan, and the words found up to there
        // are returned.
        if (close == std::string::npos) break;
        // Cuts out what stands strictly between the brackets. In "<ab><c>" open is 0 and close is
        // 3, so the length is 3 - 0 - 1 = 2 and the word is "ab".
        words.push_back(text.substr(open + 1, close - open - 1));
    }
    return words;
}

// Every word of the exception lists gets the form its list stands for:
// hunspell accepts the masculine genitive the stem lists imply (swetra, leku,
// gołębia), the genitive plural in -ów and the plural of things, and the
// feminine genitive in -i, vocative in -u and genitive plurals (dróg,
// kawiarni, kontroli). Words that hunspell does not know at all are left
// out: it cannot tell.
TEST(PolishNounSpelling, ExceptionListsImplyAcceptedForms) {
    const std::string program = FindProgram("hunspell");
    if (program.empty() || !HaveHunspellDictionary("pl_PL"))
        GTEST_SKIP() << "hunspell or its pl_PL dictionary is not installed (scripts/setup.sh installs them)";
    // Slot is the case in which membership of the list shows: 2 is the genitive, 7 the vocative, 8
    // the nominative plural and 9 the genitive plural. A list added with another slot would be
    // checked on a form it does not influence.
    struct {
        const char* List;
        int Slot; // the form the list decides
        // Chooses the codes that are tried: "2" alone when true, the three masculine codes when
        // false. The lists hold bare words without codes.
        bool Feminine;
    } lists[] = {
        {NounErFleetingList, 2, false},       {NounEcKeepList, 2, false},       {NounEcAccentKeepList, 2, false},
        {NounEkKeepList, 2, false},           {NounKielKeepList, 2, false},     {NounBelKeepList, 2, false},
        {NounDelKeepList, 2, false},          {NounFelKeepList, 2, false},      {NounChelKeepList, 2, false},
        {NounHelFleetingList, 2, false},      {NounMelFleetingList, 2, false},  {NounSelKeepList, 2, false},
        {NounTelFleetingList, 2, false},      {NounVelFleetingList, 2, false},  {NounWazKeepList, 2, false},
        {NounFleetingWordList, 2, false},     {NounSoftLabialList, 2, false},   {NounOSurnameList, 2, false},
        {NounGenitivePluralOwList, 9, false}, {NounAStemThingPluralList, 8, false},
        {NounIaNameList, 2, true},            {NounIaGenitiveIList, 2, true},   {NounEndearingList, 7, true},
        {NounOAlternationList, 9, true},      {NounNiaLiFirstList, 9, true},    {NounLaGenitiveLiList, 9, true},
        {NounNiaNiiList, 9, true},
    };
    TOdmianaPolski polish;
    // One word of a list with the forms it got, kept apart until hunspell has answered for all of
    // them.
    struct TCheck {
        std::string Word;
        std::vector<std::string> Forms; // one of them must be accepted
    };
    std::vector<TCheck> checks;
    std::set<std::string> words;
    for (const auto& l : lists)
        for (const std::string& w : ListWords(l.List)) {
            // The word stays in UTF-8 here, because it is looked up later among the rejects, which
            // are UTF-8 too.
            TCheck check{w, {}};
            // Masculine: personal, then inanimate with the genitive in -a and in -u.
            const std::vector<const char*> codes =
                l.Feminine ? std::vector<const char*>{"2"} : std::vector<const char*>{"0", "1", "11"};
            // A list does not say whether its word is a person or a thing, nor which genitive it
            // takes, so all the codes are tried. The -a of swetra and the -u of leku come from
            // different codes, and one accepted form is enough.
            for (const char* code : codes) {
                const std::string word = Lit(w, LangPolish);
                ASSERT_TRUE(polish.Noun->Generate(word, code, word, {}, {})) << w;
                // Only the first spelling counts here, while the other test takes them all. It
                // must be read before the next code is declined, since the engine keeps the forms
                // of one word at a time.
                check.Forms.push_back(AnsiToUtf8Text(polish.Noun->Form(l.Slot, 0, 1), LangPolish));
            }
            // The base word is sent along with its forms so that a word the dictionary lacks can
            // be told from a word that is declined wrongly.
            words.insert(check.Word);
            words.insert(check.Forms.begin(), check.Forms.end());
            checks.push_back(check);
        }
    const std::set<std::string> rejects = HunspellRejects(program, "pl_PL", words);
    int checked = 0;
    for (const TCheck& c : checks) {
        // When the base word itself is rejected, a rejected form proves nothing, so the word is
        // neither judged nor counted.
        if (rejects.count(c.Word)) continue;
        ++checked;
        bool accepted = false;
        std::string forms;
        for (const std::string& f : c.Forms) {
            // An empty form never counts as accepted. It would not have to turn up among the
            // rejects, and a slot without any form would then pass as right.
            accepted = accepted || (!f.empty() && !rejects.count(f));
            forms += (forms.empty() ? "" : ", ") + f;
        }
        // The message shows all the forms tried, so a masculine word comes with three, one for
        // each code, which may be alike.
        EXPECT_TRUE(accepted) << c.Word << ": hunspell rejects " << forms;
    }
    // Guards against passing with nothing tested, as would happen if the lists came out empty or
    // the dictionary knew hardly any of the words. The count is of list entries, so a word that
    // stands in two lists counts twice.
    EXPECT_GT(checked, 600);
}

} // namespace
