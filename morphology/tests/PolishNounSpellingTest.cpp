// The case forms of common Polish nouns checked against an independent
// spelling dictionary (hunspell with pl_PL, installed by scripts/setup.sh).
// The test skips, saying so, when either is missing.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>

#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"
#include "morphology/tests/HunspellCheck.h"
#include "morphology/untOdmianaPolski.h"
#include "morphology/untOdmianaPolskiRzeczownik.h"

namespace {

struct TLemma {
    const char* Word;
    const char* Code;
};

// Common nouns with their dictionary codes, of every declension built.
constexpr TLemma commonNouns[] = {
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
};

// Forms hunspell rejects that are right all the same, with the reason.
const std::map<std::string, std::string> knownGoodRejects = {
    {"ręcami", "a dialect instrumental plural of ręka, kept as the third spelling with weight 0"},
    {"kontrol", "the second genitive plural beside kontroli that every -la noun of its list gets; rare"},
    {"fasol", "the second genitive plural beside fasoli that every -la noun of its list gets; rare"},
    {"uczelń", "the second genitive plural beside uczelni that every -nia noun of its list gets; rare"},
};

void AddWords(const std::string& form8bit, std::set<std::string>& words) {
    std::stringstream parts(AnsiToUtf8Text(form8bit, LangPolish));
    for (std::string w; parts >> w;) words.insert(w);
}

TEST(PolishNounSpelling, CommonNounsAreSpeltRight) {
    const std::string program = FindProgram("hunspell");
    if (program.empty() || !HaveHunspellDictionary("pl_PL"))
        GTEST_SKIP() << "hunspell or its pl_PL dictionary is not installed (scripts/setup.sh installs them)";
    TOdmianaPolski polish;
    std::set<std::string> words;
    for (const TLemma& lemma : commonNouns) {
        const std::string word = Lit(lemma.Word, LangPolish);
        ASSERT_TRUE(polish.Noun->Generate(word, lemma.Code, word, {}, {})) << lemma.Word;
        for (int slot = 1; slot <= 14; ++slot)
            for (int s = 1; s <= OdmSpellingCount; ++s) AddWords(polish.Noun->Form(slot, 0, s), words);
    }
    const std::set<std::string> rejects = HunspellRejects(program, "pl_PL", words);
    for (const std::string& w : rejects)
        EXPECT_TRUE(knownGoodRejects.count(w)) << "hunspell rejects \"" << w << "\"";
}

} // namespace
