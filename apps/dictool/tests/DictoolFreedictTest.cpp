// The real dictionaries built from the free Polish-Spanish source: the codes
// chosen for a held list of common words checked by hand, the built set read
// back through the program's look-up, and the step's handling of a small
// source with faulty entries and of a missing one.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct TResult {
    int ExitCode = -1;
    std::string Out;
};

TResult RunDictool(const std::string& args) {
    const std::string command = std::string("\"") + DICTOOL_PATH + "\" " + args + " 2>&1";
    TResult r;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return r;
    char buf[4096];
    for (std::size_t n; (n = fread(buf, 1, sizeof buf, pipe)) > 0;) r.Out.append(buf, n);
    const int status = pclose(pipe);
    r.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

const fs::path Built = REAL_DICTIONARIES;

bool BuiltSetPresent() { return fs::exists(Built / "polesp2.sg") && fs::exists(Built / "polish-codes.tsv"); }

std::vector<std::vector<std::string>> ReadTsv(const fs::path& file) {
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> fields;
        std::stringstream parts(line);
        for (std::string f; std::getline(parts, f, '\t');) fields.push_back(f);
        rows.push_back(fields);
    }
    return rows;
}

TEST(FreedictBuild, ChoosesTheHandCheckedCodesOfCommonWords) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built (dict-freedict-pol-spa or hunspell missing)";
    std::map<std::string, std::string> chosen; // "word\tpos" -> code
    for (const auto& row : ReadTsv(Built / "polish-codes.tsv"))
        if (row.size() >= 3) chosen[row[0] + '\t' + row[1]] = row[2];
    const auto held = ReadTsv(fs::path(DICTOOL_TEST_DATA) / "held-polish-codes.tsv");
    ASSERT_EQ(held.size(), 400u);
    int same = 0;
    std::string differ;
    for (const auto& row : held) {
        ASSERT_EQ(row.size(), 3u);
        const auto it = chosen.find(row[0] + '\t' + row[1]);
        ASSERT_NE(it, chosen.end()) << row[0] << " is no headword of the built dictionary";
        if (it->second == row[2]) ++same;
        else differ += " " + row[0] + " (" + row[2] + ", built " + it->second + ")";
    }
    EXPECT_GE(same * 100, 90 * static_cast<int>(held.size())) << same << " of " << held.size() << "; differ:" << differ;
    std::cout << "held list: " << same << " of " << held.size() << " codes as checked by hand; differ:" << differ
              << '\n';
}

// A form of each language reaches its base and the base's entry in the other
// language, through the forms index and the main dictionary as the program
// opens them, with the grammar code the analyses read: for a Polish noun the
// cases it stands for (domu: genitive, locative, vocative), for a verb its
// person and tense (a perfective's present form is its future), for an
// adjective its cases and genders, for a Spanish adjective gender and number
// in the adjectives' own codes (not those of a noun).
TEST(FreedictBuild, FormsReachTheirEntriesThroughTheBuiltSet) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    const std::string folder = " --folder '" + Built.string() + "'";
    struct {
        const char* Args;
        const char* Base;
        const char* Meaning;
    } cases[] = {
        {"pl domu", "-> dom  code 211", "casa"},         {"pl psa", "-> pies  code 209", "perro"},
        {"pl robiłem", "-> robić  code 11", "hacer"},    {"pl dobrej", "-> dobry  code 122", "bueno"},
        {"pl napiszę", "-> napisać  code 26", "escribir"},
        // masculine nouns whose code the evidence once missed: a pattern that
        // leaves every cell as the lemma (rok as feminine), a gloss that
        // names a person only in passing (umysł, "aktywności człowieka"),
        // -um that is not Latin (rozum)
        {"pl roku", "-> rok  code 211", "año"},          {"pl umysłu", "-> umysł  code 197", "mente"},
        {"pl rozumu", "-> rozum  code 197", "razón"},
        // an adverb made from its adjective
        {"pl lokalnie", "-> lokalnie  code 168", "localmente"},
        {"es casas", "-> casa  code 7", "dom"},          {"es perros", "-> perro  code 3", "pies"},
        {"es hicimos", "-> hacer  code 124", "robić"},   {"es buenas", "-> bueno  code 57", "dobry"},
        {"es grandes", "-> grande  code 63", "duży"},
        // determiners written form by form stand for their gender and
        // number; a word's class that does not decline is listed as well
        {"es mis", "-> mi  code 43", "mój *52"},         {"es esta", "-> esta  code 35", "ten *52"},
        {"es mañana", "-> mañana  code 250", "jutro"},
    };
    for (const auto& c : cases) {
        const TResult r = RunDictool(std::string("lookup ") + c.Args + folder);
        EXPECT_EQ(r.ExitCode, 0) << c.Args << '\n' << r.Out;
        EXPECT_NE(r.Out.find(c.Base), std::string::npos) << c.Args << '\n' << r.Out;
        EXPECT_NE(r.Out.find(c.Meaning), std::string::npos) << c.Args << '\n' << r.Out;
    }
    // A verb of events has no first person (acontecer: no acontezco).
    const TResult event = RunDictool("lookup es acontezco" + folder);
    EXPECT_EQ(event.Out.find("-> acontecer"), std::string::npos) << event.Out;
    // The hand-written closed classes stand in place of what the source gives.
    const TResult w = RunDictool("lookup pl w" + folder);
    EXPECT_NE(w.Out.find("w _##75 ``46 en *91"), std::string::npos) << w.Out;
    // The homonyms of "z" by case: the instrumental "with", the genitive "from".
    for (const char* key : {"z1 _##75 ``5 con *91", "z2 _##75 ``2 de *91"}) {
        const std::string word(key, std::string_view(key).find(' '));
        const TResult z = RunDictool("lookup pl " + word + folder);
        EXPECT_NE(z.Out.find(key), std::string::npos) << z.Out;
    }
}

// Forms of the hand-written closed classes reach their base too (które from
// który, which the free source has only as a bare pronoun), aspect pairs and
// genders are written, and the categories the analysis reads are built.
TEST(FreedictBuild, HandWrittenWordsAndCategoriesAreInTheBuiltSet) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    const std::string folder = " --folder '" + Built.string() + "'";
    struct {
        const char* Args;
        const char* Base;
    } cases[] = {{"pl które", "-> który"}, {"pl żadnej", "-> żaden"}, {"pl wszystkie", "-> wszystek"},
                 {"pl mogą", "-> móc"},    {"pl zostanie", "-> zostać"}, {"pl pięciu", "-> pięć"},
                 {"es hay", "hay -> haber  code 83"},      {"es habían", "-> haber"}, {"es todas", "-> todo"},
                 // an aspect pair, and a Spanish gender the ending does not show
                 {"pl dawać", "dawać _{Tda"}, {"es madre", "madre _##2"},
                 // a verb with "się" and its reflexive sub-record, a homonym key
                 {"pl boi", "bać _{V} ##8 ##*r temer"}, {"pl sam4", "sam4 _##52"},
                 // the demonstratives before a noun and alone
                 {"pl ten1", "ten1 _##52 este *96"}, {"pl tamten2", "tamten2 _##52 aquel *90"},
                 // "państwo" as the couple or a title, and as the polite "you"
                 {"pl Panstwo1", "Panstwo1 _##03 señores *1"}, {"pl Panstwo2", "Panstwo2 _##03 señores *1"},
                 {"pl Panstwo4", "Panstwo4 _##03 señores *1"}, {"pl Panstwo3", "Panstwo3 _##03 ustedes *90"}};
    for (const auto& c : cases) {
        const TResult r = RunDictool(std::string("lookup ") + c.Args + folder);
        EXPECT_NE(r.Out.find(c.Base), std::string::npos) << c.Args << '\n' << r.Out;
    }
    const TResult categories = RunDictool("dump '" + (Built / "pol2.skt").string() + "'");
    ASSERT_EQ(categories.ExitCode, 0) << categories.Out;
    for (const char* line : {"czas$=sekunda,minuta,godzina", "monthname$=styczeń,luty,marzec", "currency$=złoty,grosz",
                             "zzzverbacasus2$=szukać", "zzzverbacasus3$=pomagać", "zzzverbacasus5$=kierować",
                             "sth$=coś,nic"})
        EXPECT_NE(categories.Out.find(line), std::string::npos) << line << '\n' << categories.Out;
}

// Each Polish sentence translated by dictool on the built set holds its
// Spanish part.
struct TPolishPart {
    const char* Polish;
    const char* Spanish;
};

void ExpectPolishTranslationsContain(const std::vector<TPolishPart>& cases) {
    const std::string folder = " --folder '" + Built.string() + "'";
    for (const auto& c : cases) {
        const TResult r = RunDictool(std::string("translate pl-es '") + c.Polish + "'" + folder);
        if (r.Out.find("no analysis of") != std::string::npos)
            GTEST_SKIP() << "the Polish analysis is not built into dictool yet";
        EXPECT_NE(r.Out.find(c.Spanish), std::string::npos) << c.Polish << " -> " << r.Out;
    }
}

// The hand-written collocations give their translations in sentences: the
// verb by its object or preposition, the adjective by its noun, "za" by a
// length of time.
TEST(FreedictBuild, PolishCollocationsInSentences) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Podjąłem decyzję.", "Tomé "},
                                     {"Jan pije kawę.", " toma "},
                                     {"Jan gra na gitarze.", " toca "},
                                     {"Pijemy mocną herbatę.", " cargado"},
                                     {"Przyjdę za godzinę.", " dentro de "}});
}

// The Polish side leads with the sense a general reader expects (wolny:
// libre, not lento), knows the numerals in words and the common expressions,
// and an adjective said with "de" stays invariable beside a plural noun.
TEST(FreedictBuild, PolishEverydayMeaningsNumeralsAndExpressions) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Na dysku jest dużo wolnego miejsca.", " libre"},
                                     {"Dziecko śpi.", "El niño "},
                                     {"Rząd podjął decyzję.", "El gobierno "},
                                     {"To jest ważny projekt.", "proyecto importante"},
                                     {"Rzucam kostką.", " dado"},
                                     {"Odwiedziłem babcię.", "Visité "},
                                     {"Usiadł na krześle.", "Se sentó "},
                                     {"Film trwa czterdzieści minut.", " cuarenta minutos"},
                                     {"Mam dwieście złotych.", " doscientos "},
                                     {"Mam piętnaście lat.", " quince "},
                                     {"Mój brat ma dwoje dzieci.", " dos niños"},
                                     {"Obszary robocze są przydatne.", " de trabajo son útiles."},
                                     {"Na początku kliknij przycisk.", "Al principio pulsa el botón"},
                                     {"W razie potrzeby zmień ustawienia.", "Si es necesario "},
                                     {"Zgodnie z planem wyjechaliśmy.", "De acuerdo con "},
                                     {"Jest za późno.", "demasiado tarde"},
                                     {"Masz rację.", "Tienes razón"},
                                     {"Zdaję sobie sprawę z problemu.", "Me doy cuenta "},
                                     {"Pomoc jest dostępna w menu.", "La ayuda "},
                                     {"Myję ręce przed obiadem.", " antes del almuerzo"},
                                     {"Mieszkam tu od roku.", " desde hace un año"},
                                     {"Pracowałem przez godzinę.", " durante una hora"},
                                     {"Mieszkam tu od poniedziałku.", " desde el lunes"},
                                     {"Kupiłem nowy samochód.", "Compré un "},
                                     {"W sobotę pojedziemy nad jezioro.", "El sábado "},
                                     {"W soboty pracuję.", "Los sábados "}});
}

// A form of a common verb is read as the verb before a rarer noun of its
// spelling (miał: coal dust, mam: of mama, kup: of kupa).
TEST(FreedictBuild, PolishVerbFormsBeforeRareNounsOfTheirSpelling) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Mam trzy siostry i jednego brata.", "Tengo tres hermanas"},
                                     {"Miał rację.", "Tenía razón"},
                                     {"Kup chleb.", "Compra "}});
}

// A third-person subject after its verb is left out, as Spanish does; one
// that ends the clause stays.
TEST(FreedictBuild, PolishSubjectPronounAfterItsVerb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zawiera ona obrazy z komputera.", "Contiene imágenes"},
                                     {"Jest on bardzo miły.", "Es muy amable"},
                                     {"To jest on.", " él."},
                                     {"On stoi przy oknie.", "Él está de pie"}});
}

// With no verb, "to" before what is said of it is the copula, not "esto".
TEST(FreedictBuild, PolishToWithoutAVerbIsTheCopula) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"To możliwe.", "Es posible"},
                                     {"To bardzo ważne.", "Es muy importante"},
                                     {"To mój dom.", "Es mi casa"},
                                     {"A to?", "esto"}});
}

// "nie ma" with a genitive and no subject is "no hay", with no article;
// with a subject it is still "no tener".
TEST(FreedictBuild, PolishNegatedExistentialIsNoHay) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"W lodówce nie ma mleka.", "no hay leche"},
                                     {"Nie ma plików do skopiowania.", "No hay ficheros"},
                                     {"Jan nie ma samochodu.", "Juan no tiene coche"}});
}

// "być" with an adjective of a passing state is "estar"; the key of a car or
// a flat is a "llave", a key of cryptography a "clave".
TEST(FreedictBuild, PolishStatesAndKeys) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Dziecko płacze, bo jest głodne.", "está hambriento"},
                                     {"Jestem zmęczony.", "Estoy cansado"},
                                     {"Zgubiłem klucz do samochodu.", "llave del coche"},
                                     {"Wygeneruj klucz publiczny.", "clave pública"}});
}

// The hand-written function words keep their tense in the built set: the
// past of "wolno" is the past in Spanish, negated or not.
TEST(FreedictBuild, PolishPastOfWolnoInSentences) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain(
        {{"Wolno było palić.", "Estaba permitido "}, {"Nie wolno było palić.", "No estaba permitido "}});
}

// ---- Polish expressions of several words and the collocations that choose
// a sense.

// A set phrase is one meaning: a verbal idiom whose verb inflects, an
// adverbial or help-text phrase, in whatever form its verb takes.
TEST(FreedictBuild, PolishExpressionsOfSeveralWords) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Daj mi znać.", "Avísame"},
                                     {"Dałem mu znać.", "Le avisé"},
                                     {"Zmieniłem zdanie.", "Cambié de opinión"},
                                     {"Zrobiłem to przez pomyłkę.", " por error"},
                                     {"Popełniłem błąd.", "Cometí un error"},
                                     {"Wróciłem do domu późnym wieczorem.", " tarde por la noche"},
                                     {"Na szczęście nic się nie stało.", "no pasa nada"},
                                     {"Podwójnie kliknij plik.", "Haz doble clic en el fichero"},
                                     {"Utwórz kopie zapasowe plików.", "copias de seguridad"},
                                     {"Tekst biegnie z góry do dołu.", "de arriba a abajo"},
                                     {"Jesteśmy w stanie pomóc.", "Podemos ayudar"},
                                     {"Kliknij przycisk w górnym prawym rogu okna.", "la esquina superior derecha de la ventana"},
                                     {"Kliknij przycisk na dole okna.", "en la parte inferior de la ventana"},
                                     {"Aby to zrobić, kliknij przycisk.", "Para hacerlo"},
                                     {"Zaznacz tekst, a następnie kliknij przycisk.", "y luego pulsa"},
                                     {"Skontaktuj się z nami przez listę pocztową.", "lista de correo"}});
}

// A word ambiguous alone takes the sense its company settles: the free
// space of a disk, a slow computer, a move of a game, the top of a window;
// without that company it keeps its first sense.
TEST(FreedictBuild, PolishCollocationsChooseASense) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Na dysku jest dużo wolnego miejsca.", "espacio libre"},
                                     {"Mam wolny komputer.", "equipo lento"},
                                     {"Mam wolny dzień.", "día libre"},
                                     {"Każdy ruch jest ważny.", "Cada movimiento"},
                                     {"Cofnij ostatni ruch.", "último movimiento"},
                                     {"Ruch na drodze jest duży.", "El tráfico"},
                                     {"Ruch myszy jest płynny.", "El movimiento del ratón"},
                                     {"Przesuń kursor na górę ekranu.", "parte superior de la pantalla"},
                                     {"Góra jest wysoka.", "La montaña"},
                                     {"Rozpocznij nową grę.", "nueva partida"},
                                     {"Gra się skończyła.", "El juego"},
                                     {"Usuń wiersz tabeli.", "fila de la tabla"},
                                     {"Przejdź do wiersza 10.", "línea 10"}});
}

// Everyday sentences translate through the built set with no word left as it
// was: no word of the source sentence comes out unchanged.
std::vector<std::string> LowerWords(const std::string& text) {
    std::vector<std::string> words;
    std::string w;
    for (const char ch : text + " ") {
        const auto c = static_cast<unsigned char>(ch);
        if (c >= 0x80 || std::isalpha(c)) w += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
        else if (!w.empty()) words.push_back(std::move(w)), w.clear();
    }
    return words;
}

void ExpectEveryWordTranslated(const char* direction, const std::vector<std::string>& sentences) {
    const std::string folder = " --folder '" + Built.string() + "'";
    for (const std::string& sentence : sentences) {
        const TResult r = RunDictool(std::string("translate ") + direction + " '" + sentence + "'" + folder);
        if (r.Out.find("no analysis of") != std::string::npos)
            GTEST_SKIP() << direction << ": the analysis of its source language is not built into dictool yet";
        ASSERT_EQ(r.ExitCode, 0) << sentence << '\n' << r.Out;
        std::cout << direction << ": " << sentence << " -> " << r.Out;
        const std::vector<std::string> out = LowerWords(r.Out);
        ASSERT_FALSE(out.empty()) << sentence;
        for (const std::string& w : LowerWords(sentence))
            EXPECT_EQ(std::find(out.begin(), out.end(), w), out.end())
                << '"' << w << "\" left untranslated in: " << sentence << " -> " << r.Out;
    }
}

TEST(FreedictBuild, EverydaySpanishSentencesTranslateWithNoWordLeft) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectEveryWordTranslated("es-pl", {"El perro come la carne.", "Mi hermano vive en una casa grande.",
                                        "Mi madre trabaja en un hospital.", "Tengo dos hermanas.",
                                        "Mañana vamos a la playa.", "Mi padre lee el periódico.",
                                        "La casa tiene un jardín.", "El gato duerme en la cama.",
                                        "Mi amigo escribe una carta.", "La ciudad es muy bonita."});
}

TEST(FreedictBuild, EverydayPolishSentencesTranslateWithNoWordLeft) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectEveryWordTranslated("pl-es", {"Pies je mięso.", "Mój brat mieszka w dużym domu.",
                                        "Moja matka pracuje w szpitalu.", "Mam dwie siostry.",
                                        "Jutro jedziemy nad morze.", "Mój ojciec czyta gazetę.",
                                        "Dom ma ogród.", "Kot śpi na łóżku.", "Mój przyjaciel pisze list.",
                                        "Miasto jest bardzo ładne."});
}

// What the hand-written Spanish words give the Polish generation: the case a
// preposition governs (en: locative), a noun's case with no Polish
// preposition (de between nouns: genitive), a possessive that takes the
// noun's gender, and the readings the forms index used to hide: mañana's
// adverb behind the noun, para and bajo behind the verb forms they spell.
TEST(FreedictBuild, SpanishPrepositionsGovernTheirCasesAndPossessivesAgree) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    const std::string folder = " --folder '" + Built.string() + "'";
    const struct {
        const char* Sentence;
        const char* Part;
    } cases[] = {
        {"El gato duerme en la cama.", "w łóżku"},          {"Mi madre trabaja en un hospital.", "Moja matka"},
        {"Mi madre trabaja en un hospital.", "w szpitalu"}, {"La casa de mi padre es grande.", "Dom mojego ojca"},
        {"Trabajo de lunes a viernes.", "od poniedziałku do piątku"},
        {"Mañana vamos a la playa.", "Jutro idziemy na plażę"},
        {"Tengo pocos libros.", "niewiele książek"},
        // prepositions spelt as a verb form (para: parar, bajo: bajar)
        {"Es para ti.", "dla ciebie"},                     {"El gato duerme bajo la mesa.", "pod stołem"},
    };
    for (const auto& c : cases) {
        const TResult r = RunDictool(std::string("translate es-pl '") + c.Sentence + "'" + folder);
        if (r.Out.find("no analysis of") != std::string::npos) GTEST_SKIP() << "no Spanish analysis in dictool";
        EXPECT_NE(r.Out.find(c.Part), std::string::npos) << c.Sentence << " -> " << r.Out;
    }
}

// Sentences of everyday and help text on the built set: the senses a reader
// expects, numbers in words, commands whose form reads otherwise too, and no
// alternatives in braces where the reading is settled.
TEST(FreedictBuild, SpanishEverydayAndHelpTextSentences) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    const struct {
        const char* Sentence;
        const char* Translation;
    } cases[] = {
        // everyday expressions and the senses a reader expects
        {"El equipo de voluntarios limpió la playa.", "Zespół ochotników wyczyścił plażę."},
        {"No me importa.", "Nie obchodzi mnie."},
        {"Hace mucho calor.", "Jest bardzo gorąco."},
        {"Me gustaría reservar una mesa.", "Chciałbym zarezerwować stolik."},
        {"El gobierno anunció nuevas medidas.", "Rząd ogłosił nowe środki."},
        // numbers in words
        {"Hay treinta y cinco personas.", "Jest trzydzieści pięć osób."},
        {"Tengo quince años.", "Mam piętnaście lat."},
        // a noun that is also an adjective's form, a verb that is also a noun
        {"Aparece una lista de archivos.", "Pojawia się lista plików."},
        {"El programa muestra la ventana.", "Program wyświetla okno."},
        // commands whose form also reads as a noun or another verb
        {"Abra la ventana.", "Otwórz okno."},
        {"Sea paciente.", "Bądź cierpliwy."},
        {"Cierre la ventana.", "Zamknij okno."},
        {"Elija la carpeta.", "Wybierz katalog."},
        // present "hay" is "there is", its quantities govern the genitive
        {"Hay un problema.", "Jest problem."},
        {"En la carpeta hay tres archivos.", "W katalogu są trzy pliki."},
        {"Hay menos errores.", "Jest mniej błędów."},
        {"Tengo muchos libros.", "Mam wiele książek."},
        {"Necesito más tiempo.", "Potrzebuję więcej czasu."},
        // commands in a row, a label after a command, the possessive of the subject
        {"Elija un nombre y pulse Imprimir.", "Wybierz nazwę i kliknij przycisk Wydrukuj."},
        {"Seleccione la pista, después pulse Editar.", "Zaznacz ścieżkę, potem kliknij przycisk Edytuj."},
        {"El usuario cambia su contraseña.", "Użytkownik zmienia swoje hasło."},
        // a token that begins with a sign keeps the blank before it
        {"Soporta las extensiones .iso, .toc y .cue.", "Obsługuje rozszerzenia .iso, .toc i .cue."},
        // nouns of the list that the free source declines wrongly
        {"Mueva el ratón.", "Przesuń mysz."},
        {"Pulse el botón del ratón.", "Kliknij przycisk myszy."},
        // names of systems stay names; "en" is "na" on a surface
        {"Debian usa paquetes de Debian.", "Debian używa pakietów Debiana."},
        {"Instale Debian en su equipo.", "Zainstaluj Debian na komputerze."},
        {"Aparece en la pantalla.", "Pojawia się na ekranie."},
        {"Estudia en la universidad.", "Uczy się na uniwersytecie."},
        // a key is pressed, what the screen shows is clicked
        {"Pulse Esc para salir.", "Naciśnij klawisz Esc, aby wyjść."},
        {"Pulse sobre la carpeta.", "Kliknij katalog."},
        // a length of time takes "przez"
        {"Deja el pastel en el horno durante veinte minutos.", "Zostawia ciasto w piekarniku przez dwadzieścia minut."},
        // what may be done, and the genitive that the Polish verb governs
        {"Puede usar los permisos de la carpeta.", "Można używać uprawnień katalogu."},
        {"Necesito un ordenador nuevo.", "Potrzebuję nowego komputera."},
        // a negative word keeps to its clause; "sé" is "I know"
        {"Si no encuentra nada, consulte el manual.", "Jeśli nie znajdziesz niczego, sprawdź podręcznik."},
        {"No sé si viene.", "Nie wiem, czy przychodzi."},
        // the reader told what to do is the one who wants and can
        {"Elija la carpeta que quiere analizar.", "Wybierz katalog do przeanalizowania."},
        {"Para abrir un archivo, pulse Abrir.", "Aby otworzyć plik, kliknij przycisk Otwórz."},
        // commands after an opening purpose and after a label; what may be done
        {"Para desactivar el sonido pulse el botón.", "Aby wyłączyć dźwięk kliknij przycisk."},
        {"Allí, marque Enviar y cierre el diálogo.", "Tam zaznacz Wyślij i zamknij okno."},
        {"También puede pulsar las teclas.", "Można także nacisnąć klawisze."},
        // familiar commands: joined by "y", or speaking to "tú"; a description stays one
        {"Calienta el aceite y fríe la cebolla.", "Podgrzej olej i usmaż cebulę."},
        {"Abre tu navegador.", "Otwórz przeglądarkę."},
        {"Muestra la ventana.", "Wyświetla okno."},
        // "puede ser" keeps its "być"
        {"La dirección puede ser dinámica.", "Adres może być dynamiczny."},
        // describing adjectives and participles before their noun
        {"Pulse el botón rojo.", "Kliknij czerwony przycisk."},
        // ... also before the purpose of the sentence
        {"Pulse el botón rojo para guardar los cambios.", "Kliknij czerwony przycisk, aby zapisać zmiany."},
        {"Hay más símbolos disponibles.", "Jest więcej dostępnych symboli."},
        {"El tipo del servicio seleccionado.", "Typ zaznaczonej usługi."},
    };
    std::string input;
    for (const auto& c : cases) input += std::string(c.Sentence) + '\n';
    const fs::path file = fs::temp_directory_path() / ("vertanix-freedict-everyday-" + std::to_string(::getpid()));
    std::ofstream(file, std::ios::binary) << input;
    const TResult r = RunDictool("translate es-pl --folder '" + Built.string() + "/' < '" + file.string() + "'");
    fs::remove(file);
    if (r.Out.find("no analysis of") != std::string::npos) GTEST_SKIP() << "no Spanish analysis in dictool";
    ASSERT_EQ(r.ExitCode, 0) << r.Out;
    std::stringstream lines(r.Out);
    for (const auto& c : cases) {
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line, c.Translation) << c.Sentence;
    }
}

// ---- Spanish expressions and collocations
// Each Spanish sentence, translated es-pl on the built set in one run, holds
// its Polish part.
struct TSpanishPart {
    const char* Spanish;
    const char* Polish;
};

void ExpectSpanishTranslationsContain(const std::vector<TSpanishPart>& cases) {
    std::string input;
    for (const auto& c : cases) input += std::string(c.Spanish) + '\n';
    const fs::path file = fs::temp_directory_path() / ("vertanix-freedict-phrases-" + std::to_string(::getpid()));
    std::ofstream(file, std::ios::binary) << input;
    const TResult r = RunDictool("translate es-pl --folder '" + Built.string() + "/' < '" + file.string() + "'");
    fs::remove(file);
    if (r.Out.find("no analysis of") != std::string::npos) GTEST_SKIP() << "no Spanish analysis in dictool";
    ASSERT_EQ(r.ExitCode, 0) << r.Out;
    std::stringstream lines(r.Out);
    for (const auto& c : cases) {
        std::string line;
        std::getline(lines, line);
        EXPECT_NE(line.find(c.Polish), std::string::npos) << c.Spanish << " -> " << line;
    }
}

// Multi-word expressions: fixed phrases as written, clock times and lengths
// of time, verbal idioms under any form of their verb, help-text compounds.
TEST(FreedictBuild, SpanishExpressionsInSentences) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({
        // a verb and its object written as one idiom still take the noun
        // after "de" as the object's genitive
        {"Se puede cambiar el tamaño de la ventana.", "zmienić rozmiar okna"},
        {"Para cambiar el nombre del archivo, pulse F2.", "zmienić nazwę pliku"},
        {"Guarde los cambios del documento.", "Zapisz zmiany dokumentu"},
        // prepositional, adverbial and impersonal phrases
        {"Al cabo de una hora volvió.", "Po godzinie wrócił."},
        {"A diferencia de su hermano, es muy tranquilo.", "W przeciwieństwie do brata"},
        {"Vivimos a las afueras de la ciudad.", "na obrzeżach miasta"},
        {"Lo hizo sin querer.", "niechcący"},
        {"Vale la pena.", "Warto."},
        {"Se trata de un error.", "Chodzi o błąd."},
        {"Puede que no funcione.", "Być może nie działa."},
        {"Hágalo de forma manual.", "Zrób to ręcznie."},
        {"De forma opcional, puede cambiar el color.", "Opcjonalnie"},
        {"Está en la parte superior de la ventana.", "Jest u góry okna."},
        // clock times and lengths of time
        {"La tienda abre a las nueve en punto.", "punktualnie o dziewiątej"},
        {"Son las tres.", "Jest trzecia."},
        {"Llegó hace dos semanas.", "dwa tygodnie temu"},
        {"Volveré dentro de tres días.", "Wrócę za trzy dni."},
        // verbal idioms in a past form
        {"Cambió de opinión.", "Zmienił zdanie."},
        {"Hizo una pregunta.", "Zadał pytanie."},
        // help text
        {"Arrastre y suelte el archivo.", "Przeciągnij i upuść plik."},
        {"Abra el menú contextual.", "Otwórz menu kontekstowe."},
        {"Pulse la flecha hacia abajo.", "Kliknij strzałkę w dół."},
        {"Los resultados de búsqueda aparecen en la barra lateral.", "Wyniki wyszukiwania pojawiają się na pasku bocznym."},
        {"Pulse el botón en la esquina superior derecha de la ventana.", "w prawym górnym rogu okna."},
        {"Gire la imagen en el sentido de las agujas del reloj.", "zgodnie z ruchem wskazówek zegara"},
        {"Pulse el botón de la rueda dentada en la parte inferior derecha.", "koła zębatego w prawym dolnym rogu."},
        // "para empezar" before an object is "para" with its infinitive
        {"Pulse CtrlN para empezar una partida nueva.", "aby zacz"},
        // conversation
        {"Gente de todo el mundo.", "z całego świata"},
        {"¿Qué hora es?", "Która jest godzina?"},
        {"Son las cinco y media.", "Jest wpół do szóstej."},
        {"No tengo ni idea.", "Nie mam pojęcia."},
    });
}

// Collocations choose a sense: a verb by its object, an adjective by its noun,
// a noun by the noun after its "de", by the word after it or by its verb.
TEST(FreedictBuild, SpanishCollocationsChooseASense) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({
        {"Escribí una carta.", "Napisałem list."},
        {"Bajé el programa.", "Pobrałem program."},
        {"Pasamos las vacaciones en Italia.", "Spędziliśmy wakacje"},
        {"Puse la música.", "Włączyłem muzykę."},
        {"Ganó mucho dinero.", "Zarobił dużo pieniędzy."},
        {"Un café fuerte.", "Mocna kawa."},
        {"Mi hermano pequeño.", "Mój młodszy brat."},
        {"Cambie la pila.", "Wymień baterię."},
        {"Guarde las pilas en un lugar seco.", "Przechowuj baterie"},
        {"La pila de la linterna está gastada.", "Bateria"},
        {"Una hoja de papel.", "Kartka"},
        {"Pedimos la cuenta.", "rachunek"},
        {"Tiene un papel importante.", "Ma ważną rolę."},
        {"El equipo de desarrolladores trabaja.", "Zespół programistów pracuje."},
        {"Vaya a la pestaña General.", "Przejdź do "},
        {"La letra de la canción.", "Tekst piosenki."},
        {"Compré dos entradas para el concierto.", "Kupiłem dwa bilety"},
        {"Me senté en un banco del parque.", "ławce"},
        {"Recibí un paquete.", "Otrzymałem paczkę."},
        {"Puede romper su sistema.", "uszkodzić"},
        {"Debe seguir un esquema.", "zastosować schemat"},
        {"Cerró el grifo.", "Zakręcił kran."},
        {"Lavé los platos.", "Umyłem talerze."},
        {"Corta el pan.", "Kroi chleb."},
        {"Baja el volumen.", "Zmniejsza głośność."},
        {"Saque la basura.", "Wynieś śmieci."},
        {"Marque el número.", "Wybierz numer."},
        {"Da clases de inglés.", "lekcj"},
        // the computing sense stays where no company chooses another
        {"La clase define un método.", "Klasa definiuje metodę."},
        {"Una persona mayor.", "starsza"},
        {"Un vino seco.", "Wino wytrawne."},
    });
}

// The dictd index numbers offsets and lengths in base 64.
std::string DictdNumber(std::size_t n) {
    static const char digits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string s;
    do {
        s.insert(s.begin(), digits[n % 64]);
        n /= 64;
    } while (n > 0);
    return s;
}

// A dictd dictionary of the entries (headword, text) at base.index and
// base.dict.dz; the reader takes plain text as well as gzip, as zlib does.
void WriteDictd(const fs::path& base, const std::vector<std::pair<std::string, std::string>>& entries,
                const std::string& moreIndex = {}) {
    std::string dict, index;
    for (const auto& [hw, text] : entries) {
        index += hw + '\t' + DictdNumber(dict.size()) + '\t' + DictdNumber(text.size()) + '\n';
        dict += text;
    }
    std::ofstream(base.string() + ".dict.dz", std::ios::binary) << dict;
    std::ofstream(base.string() + ".index", std::ios::binary) << index + moreIndex;
}

std::string ReadText(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

// A source of six entries, of which every odd kind the free dictionary holds
// is one: a definition in place of a translation, markup, an empty sense, a
// headword twice, a headword with digits, an index line past the end.
TEST(FreedictBuild, CleansAndCountsOddEntriesOfASmallSource) {
    if (!fs::exists("/usr/share/hunspell/pl_PL.dic") || !fs::exists("/usr/share/hunspell/es_ES.dic"))
        GTEST_SKIP() << "hunspell-pl or hunspell-es is not installed";
    const fs::path dir = fs::temp_directory_path() / ("vertanix-freedict-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::vector<std::pair<std::string, std::string>> entries = {
        {"kot", "kot /kɔt/ <n>\n1. gato, felino\n(zoologia) zwierzę domowe\n2. mota de polvo\nkłąb kurzu\n"},
        {"kot", "kot /kɔt/ <adj>\n[gatuno], un animal que vive en la casa de alguien y caza ratones\nopis\n"},
        {"pies", "pies /pʲjɛs/ <n>\n\nzwierzę\n2. perro\n(zoologia) zwierzę domowe\n"},
        {"robić", "robić /ˈrɔbʲiʨ̑/ <v>\nhacer, obrar 2.\nwykonywać coś\n"},
        {"k2", "k2 <n>\nmontaña\nszczyt\n"},
        {"dom", "dom /dɔm/ <n>\ncasa, hogar\nbudynek\n"},
        {"szybki", "szybki /ˈʃɨpkʲi/ <adj>\nrápido\n"},
    };
    // and an index line past the end of the text
    WriteDictd(dir / "src", entries, "zły\t" + DictdNumber(1000) + "\tBA\n");

    // Prose as the manual pages set it: what stands in bold, italics or a
    // code font, an address, an option, a word with digits and a copyright
    // line are no words of the language; ¿ and « » are signs, not letters.
    fs::create_directories(dir / "pl");
    fs::create_directories(dir / "es");
    std::ofstream(dir / "pl" / "page.1", std::ios::binary)
        << ".TH KOT 1\nKot \\fBls\\fR robi \\f(CWcat\\fP dom, zob. https://example.org/x \\-\\-help i x86 robione.\n"
           "Copyright 2020 Kot\n";
    // A second page ending in the same notice: one text, counted once.
    std::ofstream(dir / "pl" / "page.2", std::ios::binary)
        << "Kot \\fBls\\fR robi \\f(CWcat\\fP dom, zob. https://example.org/x \\-\\-help i x86 robione.\n";
    std::ofstream(dir / "es" / "page.1", std::ios::binary)
        << "\xC2\xBF" "Casa? \\fIperro\\fP \xC2\xAB" "hogar\xC2\xBB user@example.org\n";
    const TResult r = RunDictool("freedict '" + (dir / "out").string() + "' --source '" + (dir / "src").string() +
                                 "' --prose-pl '" + (dir / "pl").string() + "' --prose-es '" + (dir / "es").string() + "'");
    // robione is a declined passive participle, which the analysis reads
    // through robiony, the participle of robić in the forms index.
    EXPECT_NE(r.Out.find("pl, each line once): 66.7 % of 6 words (50.0 % through the headwords and the forms "
                         "index; 1 declined"),
              std::string::npos)
        << r.Out;
    EXPECT_NE(r.Out.find("counted each time: 66.7 % of 12 words (50.0 %"), std::string::npos) << r.Out;
    EXPECT_NE(r.Out.find("es, each line once): 100.0 % of 2 words"), std::string::npos) << r.Out;
    EXPECT_EQ(ReadText(dir / "out" / "coverage-misses-pl.tsv"), "1\ti\n1\tzob\n");
    ASSERT_EQ(r.ExitCode, 0) << r.Out;
    // The adjective's adverb, which the source lacks, is made with its
    // Spanish adverb in -mente.
    EXPECT_NE(ReadText(dir / "out" / "src" / "polesp2.sg.txt").find("\nszybko _##6 rápidamente *9\n"), std::string::npos);
    for (const char* expected : {"Polish-Spanish main: 6 headwords",
                                 "derived adverbs: Polish adverbs of adjectives, with the Spanish adverbs in -mente: 1",
                                 "source: unreadable index lines, skipped: 1",
                                 "translations: definitions rather than translations, skipped: 1",
                                 "translations: markup or symbols, skipped: 1",
                                 "translations: empty, skipped: 1",
                                 "entries: headword with markup or foreign letters, skipped: 1",
                                 "entries: no usable translation, skipped: 1"})
        EXPECT_NE(r.Out.find(expected), std::string::npos) << expected << "\n" << r.Out;

    const TResult dump = RunDictool("dump '" + (dir / "out" / "polesp2.sg").string() + "'");
    ASSERT_EQ(dump.ExitCode, 0) << dump.Out;
    // Both senses of kot, the first first; pies keeps its one usable sense.
    EXPECT_NE(dump.Out.find("kot _##10 gato *1, felino *1 ; mota *2 de polvo"), std::string::npos) << dump.Out;
    EXPECT_NE(dump.Out.find("pies _##10 perro *1"), std::string::npos) << dump.Out;
    const TResult inverse = RunDictool("dump '" + (dir / "out" / "esppol2.sg").string() + "'");
    EXPECT_NE(inverse.Out.find("casa _##2 dom *11"), std::string::npos) << inverse.Out;
    EXPECT_NE(inverse.Out.find("hacer _##6 robić *8"), std::string::npos) << inverse.Out;
    fs::remove_all(dir);
}

// A name whose gloss says it is a first name or a surname carries that as
// its person mark in the names dictionary; another name carries none.
TEST(FreedictBuild, NamesCarryTheirPersonMarks) {
    if (!fs::exists("/usr/share/hunspell/pl_PL.dic") || !fs::exists("/usr/share/hunspell/es_ES.dic"))
        GTEST_SKIP() << "hunspell-pl or hunspell-es is not installed";
    const fs::path dir = fs::temp_directory_path() / ("vertanix-freedict-names-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    WriteDictd(dir / "src", {{"Agata", "Agata /aˈɡata/ <pn>\nÁgueda, Ágata\nimię żeńskie;\n"},
                             {"Adolf", "Adolf /ˈadɔlf/ <pn>\nAdolfo\nimię męskie;\n"},
                             {"Kowalski", "Kowalski <pn>\nKowalski\npolskie nazwisko;\n"},
                             {"Kraków", "Kraków <pn>\nCracovia\nmiasto w Polsce;\n"},
                             {"dom", "dom /dɔm/ <n>\ncasa\nbudynek\n"}});
    const TResult r =
        RunDictool("freedict '" + (dir / "out").string() + "' --source '" + (dir / "src").string() + "'");
    ASSERT_EQ(r.ExitCode, 0) << r.Out;
    const TResult names = RunDictool("dump '" + (dir / "out" / "polesp2.snw").string() + "'");
    ASSERT_EQ(names.ExitCode, 0) << names.Out;
    // The dump reads the whole line as Spanish text: the Polish bytes of
    // "imię żeńskie" show as "imiê ¿eñskie".
    for (const char* mark : {"Agata _{imiê ¿eñskie}##2", "Adolf _{imiê mêskie}##0", "Kowalski _{nazwisko}##",
                             "Kraków _##"})
        EXPECT_NE(names.Out.find(mark), std::string::npos) << mark << "\n" << names.Out;
    fs::remove_all(dir);
}

// Third languages: of two Polish words for "gato" the one German and French
// both link to it comes first, the source sense they confirm goes before
// the colloquial one, and the confirmed part of speech before another; a word the source lacks is added when two languages
// agree on it, not on one language's word alone, nor across parts of speech.
TEST(FreedictBuild, ThirdLanguagesOrderMeaningsAndAddConfirmedWords) {
    if (!fs::exists("/usr/share/hunspell/pl_PL.dic") || !fs::exists("/usr/share/hunspell/es_ES.dic"))
        GTEST_SKIP() << "hunspell-pl or hunspell-es is not installed";
    const fs::path dir = fs::temp_directory_path() / ("vertanix-freedict-pivot-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "none");
    WriteDictd(dir / "freedict-pol-spa", {{"kot", "kot /kɔt/ <n>\n1. mota de polvo\nkłąb kurzu\n2. gato\nzwierzę\n"},
                                          {"lewar", "lewar <n>\ngato\ndźwignia\n"},
                                          {"dom", "dom <n>\ncasa\nbudynek\n"},
                                          {"jedzenie", "jedzenie <n>\ncomer\n"},
                                          {"jeść", "jeść <v>\ncomer\n"}});
    WriteDictd(dir / "freedict-pol-deu", {{"kot", "kot <n>\n1. Staubfluse\n2. Katze\nzwierzę\n"},
                                          {"szalony", "szalony <adj>\nverrückt\nniespełna rozumu\n"},
                                          {"zrobić", "zrobić <v>\nmachen\n"},
                                          {"biec", "biec <v>\nLauf\n"},
                                          {"jeść", "jeść <v>\nessen\n"}});
    WriteDictd(dir / "freedict-deu-spa", {{"katze", "Katze <n, fem>\ngato\n"},
                                          {"verrückt", "verrückt <adj>\nloco\n"},
                                          {"machen", "machen <v>\nhacer\n"},
                                          {"lauf", "Lauf <n, masc>\ncorrer\n"},
                                          {"essen", "essen <v>\ncomer\n"}});
    WriteDictd(dir / "freedict-deu-pol", {{"lauf", "Lauf <v>\nbiec\n"}});
    // French reaches szalony only backwards, from French to Polish.
    WriteDictd(dir / "freedict-pol-fra",
               {{"kot", "kot <n>\nchat\n"}, {"biec", "biec <v>\ncourir\n"}, {"jeść", "jeść <v>\nmanger\n"}});
    WriteDictd(dir / "freedict-fra-pol", {{"fou", "fou <adj, masc>\nszalony\n"}});
    WriteDictd(dir / "freedict-fra-spa", {{"chat", "chat <n, masc>\ngato\n"},
                                          {"fou", "fou <adj, masc>\nloco, chiflado\n"},
                                          {"courir", "courir <n>\ncorrer\n"},
                                          {"manger", "manger <v>\ncomer\n"}});
    const std::string none = " --prose-pl '" + (dir / "none").string() + "' --prose-es '" + (dir / "none").string() + "'";
    const TResult r = RunDictool("freedict '" + (dir / "out").string() + "' --source '" +
                                 (dir / "freedict-pol-spa").string() + "'" + none);
    ASSERT_EQ(r.ExitCode, 0) << r.Out;
    EXPECT_NE(r.Out.find("third languages: new Polish headwords: 1"), std::string::npos) << r.Out;
    // the five of the source, szalony and its adverb szalenie (locamente)
    EXPECT_NE(r.Out.find("Polish-Spanish main: 7 headwords"), std::string::npos) << r.Out;

    const std::string polesp = RunDictool("dump '" + (dir / "out" / "polesp2.sg").string() + "'").Out;
    EXPECT_NE(polesp.find("kot _##10 gato *1 ; mota *2 de polvo"), std::string::npos) << polesp;
    EXPECT_NE(polesp.find("szalony _##5 loco *4"), std::string::npos) << polesp;
    EXPECT_EQ(polesp.find("chiflado"), std::string::npos) << "one language alone is no evidence\n" << polesp;
    EXPECT_EQ(polesp.find("zrobić"), std::string::npos) << polesp;
    EXPECT_EQ(polesp.find("biec"), std::string::npos) << "a verb is no noun\n" << polesp;
    const std::string esppol = RunDictool("dump '" + (dir / "out" / "esppol2.sg").string() + "'").Out;
    EXPECT_NE(esppol.find("gato _##1 kot *10, lewar *"), std::string::npos) << esppol;
    // The confirmed verb before the noun the source also gives (the infinitive as a noun).
    EXPECT_NE(esppol.find("comer _##6 jeść *8 ##1 jedzenie *3"), std::string::npos) << esppol;
    EXPECT_EQ(ReadText(dir / "out" / "pivot-meanings.tsv"),
              "# Polish\tpart of speech\tSpanish\tthird languages that confirm it\tkind\n"
              "szalony\tadj\tloco\tdeu fra \tnew headword\n");
    EXPECT_NE(ReadText(dir / "out" / "freedict-pol-spa.LICENSE.txt").find("dict-freedict-pol-deu"), std::string::npos);
    fs::remove_all(dir);
}

// The hand-written word list: its pairs lead both directions in the order
// written, with the Spanish gender and verb class and the Polish codes and
// aspect pairs written there; a reflexive verb is a sub-record of its verb;
// a headword that hides a closed-class word is left out; a noun spelt as a
// verb form of another word is read as the noun first; a verbal noun is a
// noun of its own.
TEST(FreedictBuild, HandWrittenWordListLeadsBothDirections) {
    if (!fs::exists("/usr/share/hunspell/pl_PL.dic") || !fs::exists("/usr/share/hunspell/es_ES.dic"))
        GTEST_SKIP() << "hunspell-pl or hunspell-es is not installed";
    const fs::path dir = fs::temp_directory_path() / ("vertanix-freedict-list-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    WriteDictd(dir / "src", {{"archiwum", "archiwum <n>\narchivo\nzbiór dokumentów\n"},
                             {"klucz", "klucz <n>\nllave, clave\nprzyrząd do zamków\n"},
                             {"mu", "mu <n>\nmu\nlitera grecka\n"},
                             {"imię", "imię <n>\nnombre\n"},
                             {"mianować", "mianować <v>\nnombrar\n"},
                             {"sprawdzić", "sprawdzić <v>\ncomprobar\n"},
                             {"kontrola", "kontrola <n>\ncomprobación\n"},
                             {"Kraków", "Kraków <pn>\nCracovia\nmiasto w Polsce;\n"}});
    std::ofstream(dir / "data" / "words.txt", std::ios::binary)
        << "# a comment\n-pl | mu\narchivo | m | plik *11, archiwum\nclave | f | klucz *1, hasło\n"
           "lavarse | vr | myć/umyć się\nabrir | v | otwierać/otworzyć\nllegar | vi | przychodzić\n"
           "nombre | m | nazwa, imię\ndatos | mpl | dane *45\n"
           "no such class | q | nic\n";
    // The names: one the source lacks, one whose code the source would choose.
    std::ofstream(dir / "data" / "names.txt", std::ios::binary)
        << "# places\nLodz | pn | Łódź *2\nCracovia | pn | Kraków *1\nBad | pn\n";
    const std::string none = " --prose-pl '" + (dir / "data").string() + "' --prose-es '" + (dir / "data").string() + "'";
    const TResult r = RunDictool("freedict '" + (dir / "out").string() + "' --source '" + (dir / "src").string() +
                                 "' --data '" + (dir / "data").string() + "'" + none);
    ASSERT_EQ(r.ExitCode, 0) << r.Out;
    for (const char* expected : {"hand-written word list: pairs: 14", "hand-written word list: unreadable lines, skipped: 2",
                                 "entries: hiding a closed-class word, left out: 1"})
        EXPECT_NE(r.Out.find(expected), std::string::npos) << expected << '\n' << r.Out;
    const std::string esppol = ReadText(dir / "out" / "src" / "esppol2.sg.txt");
    for (const char* line : {"\narchivo _##1 plik *11, archiwum *3\n", "\nclave _##2 klucz *1, hasło *3\n",
                             "\nlavar _##71 myć *8 <umyć *9> się\n", "\nlavarse _##71 myć *8 <umyć *9> się\n",
                             "\nabrir _##6 otwierać *8 <otworzyć *9>\n", "\nllegar _##7 przychodzić *8\n"})
        EXPECT_NE(esppol.find(line), std::string::npos) << line << esppol;
    const std::string polesp = ReadText(dir / "out" / "src" / "polesp2.sg.txt");
    for (const char* line : {"\nplik _##11 archivo *1\n", "\narchiwum _##3 archivo *1\n",
                             "\notwierać _{{pl}}{Totworzyć}{{es}}##8 abrir *6\n", "\nklucz _##1 clave *2 ; llave *2",
                             // a noun used in the plural only keeps its number
                             "\ndane _##45 datos *01\n"})
        EXPECT_NE(polesp.find(line), std::string::npos) << line << polesp;
    EXPECT_EQ(polesp.find("\nmu _"), std::string::npos) << polesp;
    // The names lead both names dictionaries with the codes written.
    const std::string polNames = ReadText(dir / "out" / "src" / "polesp2.snw.txt");
    for (const char* line : {"\nŁódź _##2 Lodz *1\n", "\nKraków _##1 Cracovia *1\n"})
        EXPECT_NE(polNames.find(line), std::string::npos) << line << polNames;
    const std::string esNames = ReadText(dir / "out" / "src" / "esppol2.snw.txt");
    for (const char* line : {"\nLodz _##1 Łódź *2\n", "\nCracovia _##1 Kraków *1\n"})
        EXPECT_NE(esNames.find(line), std::string::npos) << line << esNames;
    // A verbal noun no entry has is a noun with the Spanish noun of its verb.
    EXPECT_NE(polesp.find("\nsprawdzenie _##3 comprobación *2\n"), std::string::npos) << polesp;
    // nombre, a noun of the list: the noun before the subjunctive of nombrar.
    const TResult nombre = RunDictool("lookup es nombre --folder '" + (dir / "out").string() + "'");
    const std::size_t noun = nombre.Out.find("nombre -> nombre"), verb = nombre.Out.find("nombre -> nombrar");
    ASSERT_NE(noun, std::string::npos) << nombre.Out;
    EXPECT_LT(noun, verb) << nombre.Out;
    fs::remove_all(dir);
}

// ---- Polish expressions of several words: the build step reads them after
// the word lists; they give Polish headwords and no Spanish ones, unless
// another list gives the same pair.
TEST(FreedictBuild, PolishExpressionsLeadOnlyPolishToSpanish) {
    if (!fs::exists("/usr/share/hunspell/pl_PL.dic") || !fs::exists("/usr/share/hunspell/es_ES.dic"))
        GTEST_SKIP() << "hunspell-pl or hunspell-es is not installed";
    const fs::path dir = fs::temp_directory_path() / ("vertanix-freedict-phrases-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    WriteDictd(dir / "src", {{"kopia", "kopia <n>\ncopia\n"},
                             {"plik", "plik <n>\narchivo\n"},
                             {"dwukropek", "dwukropek <n>\ndos puntos\n"}});
    std::ofstream(dir / "data" / "words.txt", std::ios::binary) << "archivo | m | plik *11\n";
    std::ofstream(dir / "data" / "phrases-pl.txt", std::ios::binary)
        << "# expressions\ncopia de seguridad | f | kopia *2 zapasowa *5 | <\n"
           "tener razón | vi | mieć rację | <\narchivo | m | plik *11 | <\ndos puntos | mpl | dwukropek *1 | <\n";
    const std::string none = " --prose-pl '" + (dir / "data").string() + "' --prose-es '" + (dir / "data").string() + "'";
    const TResult r = RunDictool("freedict '" + (dir / "out").string() + "' --source '" + (dir / "src").string() +
                                 "' --data '" + (dir / "data").string() + "'" + none);
    ASSERT_EQ(r.ExitCode, 0) << r.Out;
    const std::string polesp = ReadText(dir / "out" / "src" / "polesp2.sg.txt");
    for (const char* line : {"\nkopia zapasowa _##>2 copia *2 de seguridad\n", "\nmieć rację _", "\nplik _##11 archivo *1\n"})
        EXPECT_NE(polesp.find(line), std::string::npos) << line << polesp;
    const std::string esppol = ReadText(dir / "out" / "src" / "esppol2.sg.txt");
    EXPECT_EQ(esppol.find("\ncopia de seguridad _"), std::string::npos) << esppol;
    EXPECT_EQ(esppol.find("\ntener razón _"), std::string::npos) << esppol;
    // Nor does such a pair give a Spanish noun of the source its gender.
    EXPECT_NE(esppol.find("\ndos puntos _"), std::string::npos) << esppol;
    EXPECT_EQ(esppol.find("\ndos puntos _##01"), std::string::npos) << esppol;
    // A pair another list also writes keeps its Spanish headword.
    EXPECT_NE(esppol.find("\narchivo _##1 plik *11"), std::string::npos) << esppol;
    fs::remove_all(dir);
}

// The example sentences the analyses' tests translate on the small fixture
// set come out the same on the built dictionaries: the rules find there the
// codes, readings and meanings they read. (The sentences with first names
// and city names depend on the names look-up and are left to its tests.)
TEST(FreedictBuild, BuiltSetTranslatesTheAnalysesExampleSentences) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    struct TCase {
        const char* Direction;
        const char* Source;
        const char* Target;
    };
    const std::vector<TCase> cases = {
        {"es-pl", "El perro come la carne.", "Pies je mięso."},
        {"es-pl", "Tengo que comer.", "Muszę zjeść."},
        {"es-pl", "He de salir.", "Muszę wyjść."},
        {"es-pl", "Está por hacer.", "Jest do zrobienia."},
        {"es-pl", "Voy a comer.", "Zjem."},
        {"es-pl", "Iba a comer.", "Miał zjeść."},
        {"es-pl", "Acabo de llegar.", "Właśnie przyjechałem."},
        {"es-pl", "Sigue durmiendo.", "Nadal śpi."},
        {"es-pl", "He comido.", "Zjadłem."},
        {"es-pl", "Nunca viene.", "Nigdy nie przychodzi."},
        {"es-pl", "Vuelvo a comer.", "Jem ponownie."},
        {"es-pl", "La alta mar.", "Pełne morze."},
        {"es-pl", "Se lava.", "Myje się."},
        {"es-pl", "para comer", "by zjeść"},
        {"es-pl", "La casa fue construida.", "Dom został zbudowany."},
        {"es-pl", "la casa de mi padre", "dom mojego ojca"},
        {"es-pl", "más de diez", "więcej niż dziesięć"},
        {"es-pl", "de lunes a viernes", "od poniedziałku do piątku"},
        {"es-pl", "pocos libros", "niewiele książek"},
        {"es-pl", "el mismo libro", "ta sama książka"},
        {"es-pl", "en el disco duro", "na dysku twardym"},
        {"es-pl", "Duerme en la casa.", "Śpi w domu."},
        {"es-pl", "Llego a la casa.", "Przyjeżdżam do domu."},
        {"es-pl", "el interés en el libro", "zainteresowanie książką"},
        {"es-pl", "Digo que el perro come.", "Mówię, że pies je."},
        {"es-pl", "Veo a ella que nunca viene.", "Widzę ją, która nigdy nie przychodzi."},
        {"es-pl", "¿Qué perro?", "Jaki pies?"},
        {"es-pl", "Usted habla.", "Pan mówi."},
        {"es-pl", "¿Qué?", "Co?"},
        {"es-pl", "El perro que come la carne.", "Pies, który je mięso."},
        {"pl-es", "Jan czyta książkę.", "Juan lee el libro."},
        {"pl-es", "Nie wiem.", "No sé."},
        {"pl-es", "Może Jan czyta.", "Quizás Juan lee."},
        {"pl-es", "Jan nie może czytać.", "Juan no puede leer."},
        {"pl-es", "Jan bierze udział.", "Juan participa."},
        {"pl-es", "Widzę ich dom.", "Veo su casa."},
        {"pl-es", "najładniejsza książka", "el libro más bonito"},
        {"pl-es", "Jan czyta, by wiedzieć.", "Juan lee para saber."},
        {"pl-es", "Nie boi się.", "No teme."},
        {"pl-es", "Książka została przeczytana.", "El libro fue leído."},
        {"pl-es", "Jan pije kawę.", "Juan toma café."},
        {"pl-es", "Jan pije.", "Juan bebe."},
        {"pl-es", "Jan zrobił zdjęcie.", "Juan sacó una foto."},
        {"pl-es", "Mocna kawa.", "El café cargado."},
        {"pl-es", "Jan jest chory.", "Juan está enfermo."},
        {"pl-es", "Jan jest wysoki.", "Juan es alto."},
        {"pl-es", "Daję mu ją.", "Se la doy."},
        {"pl-es", "Daję mu książkę.", "Le doy el libro."},
        {"pl-es", "Mój dom.", "Mi casa."},
        {"pl-es", "Jan czyta z kolegą.", "Juan lee con el amigo."},
    };
    const fs::path dir = fs::temp_directory_path() / ("vertanix-freedict-examples-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    for (const char* direction : {"es-pl", "pl-es"}) {
        std::vector<const TCase*> rows;
        {
            std::ofstream in(dir / direction, std::ios::binary);
            for (const TCase& c : cases)
                if (std::string_view(c.Direction) == direction) in << c.Source << '\n', rows.push_back(&c);
        }
        const TResult r = RunDictool(std::string("translate ") + direction + " --folder '" + Built.string() + "/' < '" +
                                     (dir / direction).string() + "'");
        ASSERT_EQ(r.ExitCode, 0) << r.Out;
        std::stringstream lines(r.Out);
        for (const TCase* c : rows) {
            std::string line;
            std::getline(lines, line);
            EXPECT_EQ(line, c->Target) << c->Source;
        }
    }
    fs::remove_all(dir);
}

// ---------------------------------------------------------------------------
// Spanish constructions on the built set: the reader addressed without
// "usted", passive and pronominal "se", text kept as the source wrote it.

// Each sentence translated es-pl on the built set, one line each, against
// its expected translation.
void ExpectSpanishTranslations(const std::vector<std::pair<std::string, std::string>>& cases) {
    std::string input;
    for (const auto& c : cases) input += c.first + '\n';
    const fs::path file = fs::temp_directory_path() / ("vertanix-freedict-constructions-" + std::to_string(::getpid()));
    std::ofstream(file, std::ios::binary) << input;
    const TResult r = RunDictool("translate es-pl --folder '" + Built.string() + "/' < '" + file.string() + "'");
    fs::remove(file);
    if (r.Out.find("no analysis of") != std::string::npos) GTEST_SKIP() << "no Spanish analysis in dictool";
    ASSERT_EQ(r.ExitCode, 0) << r.Out;
    std::stringstream lines(r.Out);
    for (const auto& c : cases) {
        std::string line;
        std::getline(lines, line);
        EXPECT_EQ(line, c.second) << c.first;
    }
}

TEST(FreedictBuild, SpanishReaderAddressedWithoutUsted) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        // what the reader must do, said with no subject
        {"Tendrá que reiniciar el equipo.", "Trzeba będzie uruchomić ponownie komputer."},
        {"Tiene que guardar el archivo antes de salir.", "Trzeba zapisać plik przed wyjściem."},
        {"Juan tiene que trabajar.", "Jan musi pracować."},
        // a condition of a sentence that speaks to the reader, verbs joined to it too
        {"Si tiene dudas, consulte el manual.", "Jeśli masz wątpliwości, sprawdź podręcznik."},
        {"Si cambia o transforma la obra, consulte el manual.",
         "Jeśli zmienisz lub przekształcisz utwór, sprawdź podręcznik."},
        // after a person named, the condition is about them
        {"Juan trabaja mucho. Si tiene tiempo, vendrá mañana.", "Jan pracuje dużo. Jeśli ma czas, przyjdzie jutro."},
        // "le" of the reader is left unsaid; a person's stays
        {"Esta opción le permite elegir el color.", "Ta opcja pozwala wybrać kolor."},
        {"Esto le permitirá elegir el tipo.", "To pozwoli wybrać typ."},
        {"María le permite salir.", "Maria mu pozwala wyjść."},
        // "usted" written out follows the address setting
        {"Usted puede usar los permisos.", "Pan może używać uprawnień."},
        // "su" is the subject's own, or, where the speaker acts, the one addressed
        {"Usted puede guardar su documento.", "Pan może zapisać swój dokument."},
        {"El programa guarda su configuración.", "Program zapisuje swoje ustawienia."},
        {"Recibimos su carta ayer.", "Otrzymaliśmy jego list wczoraj."},
        {"Le devolvemos su dinero.", "Zwracamy panu pana pieniądze."},
    });
}

TEST(FreedictBuild, SpanishPassiveAndPronominalSe) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        // what was done to the things named after the verb: the Polish impersonal
        {"Se ha liberado la memoria.", "Zwolniono pamięć."},
        {"Se han guardado los cambios.", "Zapisano zmiany."},
        {"Se encontraron dos archivos.", "Znaleziono dwa pliki."},
        // a reflexive entry that is no Polish reflexive does not make it active
        {"Se venden casas.", "Sprzedaje się domy."},
        {"Las páginas se reducen.", "Strony się zmniejszają."},
        // what will be done to them: "zostać" with the participle
        {"Se mostrarán los resultados.", "Zostaną wyświetlone wyniki."},
        // the Polish reflexive where it is one; a pronominal verb keeps its own meaning
        {"El problema se manifestó ayer.", "Problem przejawił się wczoraj."},
        {"Juan se queda en casa.", "Jan zostaje w domu."},
        {"Si se ha conectado al servidor, elija la carpeta.", "Jeśli połączyłeś się z serwerem, wybierz katalog."},
        {"Si se preocupa, consulte el manual.", "Jeśli martwisz się, sprawdź podręcznik."},
    });
}

TEST(FreedictBuild, SpanishTextKeptAsWritten) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        // words joined by a slash translate each; letters and paths stay
        {"El perro/gato come.", "Pies/kot je."},
        {"Use el formato A/B.", "Użyj formatu A/B."},
        {"Copie el archivo a usr/local.", "Skopiuj plik do usr/local."},
        // a short word in capitals after a capitalised one belongs to a name
        {"Instale Mac OS en el equipo.", "Zainstaluj Mac OS na komputerze."},
        {"NO ABRA EL ARCHIVO.", "NIE OTWIERAJ PLIKU."},
        // a sign that opens a word keeps the word and the blank before it
        {"Pulse el botón ?123 para ver los números.", "Kliknij przycisk ?123, aby zobaczyć numery."},
        // blanks that align columns stay; those a silent word leaves do not
        {"Nombre    Tamaño    Tipo", "Nazwa    Rozmiar    Typ"},
        {"El perro come la carne.", "Pies je mięso."},
    });
}

TEST(FreedictBuild, AMissingSourceIsSaidAndBuildsNothing) {
    const fs::path dir = fs::temp_directory_path() / ("vertanix-freedict-none-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    const TResult r = RunDictool("freedict '" + dir.string() + "' --source '" + (dir / "absent").string() + "'");
    EXPECT_EQ(r.ExitCode, 0) << r.Out;
    EXPECT_NE(r.Out.find("is missing (package dict-freedict-pol-spa); no dictionaries built"), std::string::npos)
        << r.Out;
    EXPECT_FALSE(fs::exists(dir / "polesp2.sg"));
    EXPECT_TRUE(fs::exists(dir / "report.txt"));
    fs::remove_all(dir);
}

// ---------------------------------------------------------------------------
// Polish to Spanish: clauses, pronouns and participles

// "zostać" with a participle is the passive with "se" where a thing
// undergoes it, whether its subject stands before or after; a person
// undergoing it or an agent keeps "ser". Its form is never read as the rare
// verbal noun of the same spelling.
TEST(FreedictBuild, PolishZostacPassiveIsSe) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zostanie otwarte okno.", "Se abrirá una ventana."},
                                     {"Książka została przeczytana.", "El libro fue leído."},
                                     {"Okno zostanie zamknięte.", "La ventana se cerrará."},
                                     {"Zostaną usunięte wszystkie pliki.", "Se eliminarán todos los ficheros."},
                                     {"Plik nie zostanie usunięty.", "El fichero no se eliminará."},
                                     {"Plik może zostać usunięty.", "El fichero puede eliminarse."},
                                     {"Użytkownik zostanie zapytany o hasło.", "El usuario será preguntado"}});
}

// A clause of condition or time about the future takes the present, or
// the present subjunctive after "cuando"; a question about the future keeps
// its future.
TEST(FreedictBuild, PolishFutureAfterConditionAndTime) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Jeśli klikniesz przycisk, okno zostanie zamknięte.", "Si pulsas el botón"},
                                     {"Jeśli plik zostanie usunięty, program wyświetli błąd.", "Si el fichero se elimina,"},
                                     {"Kiedy skończysz, zamknij okno.", "Cuando termines,"},
                                     {"Kiedy wrócisz?", "¿Cuándo volverás?"}});
}

// A pronoun after "do" or "na" that Spanish says with "a" or with no
// preposition is a clitic of its verb; after a verb of several words ending
// in a preposition it is the stressed pronoun; an infinitive or gerund
// takes it at its end, and so does a second clitic after an imperative; a
// verb of motion keeps "a él".
TEST(FreedictBuild, PolishPronounObjectsAsClitics) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zadzwoń do mnie jutro.", "Llámame mañana."},
                                     {"Nie dzwoń do mnie.", "No me llames."},
                                     {"Czekam na ciebie.", "Te espero."},
                                     {"Kliknij go.", "Púlsalo."},
                                     {"Kliknij go dwukrotnie.", "Haz doble clic en él."},
                                     {"Pomóż mi go znaleźć.", "encontrarlo"},
                                     {"Kliknij przycisk, aby go zapisać.", "para guardarlo."},
                                     {"Można go usunąć.", "Se puede eliminar."},
                                     {"Zaznacz plik, klikając go.", "pulsándolo."},
                                     {"Idę do niego.", "Voy a él."}});
}

// Adjectives follow their noun in Spanish, every one of them and with the
// adverb that modifies each; a word that is no adjective stays in front;
// "también" goes before its verb.
TEST(FreedictBuild, PolishAdjectivesAdverbsAndAlsoInSpanishOrder) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Kliknij przycisk w górnym prawym rogu okna.", "en la esquina superior derecha"},
                                     {"To bardzo ciekawa książka.", "libro muy interesante"},
                                     {"Brak rekurencyjnych członków.", "No hay miembros recursivos."},
                                     {"Można także kliknąć przycisk.", "También se puede pulsar"}});
}

// Interrogative "który" after a verb is "qué"; "co" after "to" or
// "wszystko" is "lo que"; "których" before a noun is "cuyos" with no
// article; "stać się" tells its past in the preterite.
TEST(FreedictBuild, PolishRelativesInterrogativesAndStacSie) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Nie wiem, który plik wybrać.", "No sé qué fichero"},
                                     {"Zrób to, co chcesz.", "Haz lo que quieres."},
                                     {"Kupiłem wszystko, co chciałem.", "todo lo que quería"},
                                     {"To są pliki, których nazwy są długie.", "ficheros cuyos nombres son largos"},
                                     {"Stał się bogaty.", "Se volvió"}});
}

// No article before "algunos", "cualquier" or "ciertos"; a "?" that names a
// key after its name opens no question, while a question with a blank before
// its "?" still does.
TEST(FreedictBuild, PolishDeterminersWithoutArticleAndTheQuestionKey) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Niektóre pliki są duże.", "Algunos ficheros son grandes."},
                                     {"Wybierz dowolny katalog.", "Selecciona cualquier carpeta."},
                                     {"Pewne pliki są duże.", "Ciertos ficheros"},
                                     {"Naciśnij klawisz ?, aby otworzyć pomoc.", "Pulsa la tecla"},
                                     {"Gdzie jest plik ?", "¿Dónde está el fichero?"}});
    const std::string folder = " --folder '" + Built.string() + "'";
    const TResult r = RunDictool("translate pl-es 'Naciśnij klawisz ?, aby otworzyć pomoc.'" + folder);
    EXPECT_EQ(r.Out.find("¿"), std::string::npos) << r.Out;
}


// ---- Spanish general vocabulary: first senses, keys and foreign names ----

// Translates the Spanish lines in one run of dictool, a line of output each.
std::vector<std::string> TranslateSpanishLines(const std::vector<std::string>& sentences) {
    std::string input;
    for (const std::string& s : sentences) input += s + '\n';
    const fs::path file = fs::temp_directory_path() / ("vertanix-freedict-esvocab-" + std::to_string(::getpid()));
    std::ofstream(file, std::ios::binary) << input;
    const TResult r = RunDictool("translate es-pl --folder '" + Built.string() + "/' < '" + file.string() + "'");
    fs::remove(file);
    std::vector<std::string> lines;
    std::stringstream out(r.Out);
    for (std::string line; std::getline(out, line);) lines.push_back(line);
    return lines;
}

// Each Spanish sentence's translation holds its Polish part, with no
// alternatives in braces: the sense must be settled, not offered.
void ExpectSpanishTranslationsContainWithoutBraces(const std::vector<TSpanishPart>& cases) {
    std::vector<std::string> sentences;
    for (const auto& c : cases) sentences.push_back(c.Spanish);
    const std::vector<std::string> lines = TranslateSpanishLines(sentences);
    if (!lines.empty() && lines[0].find("no analysis of") != std::string::npos)
        GTEST_SKIP() << "no Spanish analysis in dictool";
    ASSERT_EQ(lines.size(), cases.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NE(lines[i].find(cases[i].Polish), std::string::npos) << cases[i].Spanish << " -> " << lines[i];
        EXPECT_EQ(lines[i].find('{'), std::string::npos) << cases[i].Spanish << " -> " << lines[i];
    }
}

// Each sentence's translation holds the words a general reader expects: the
// free source puts a rare sense first (realidad: jawa), a plural reads as a
// rarer headword (botones: a bellboy), a key keeps the name Polish keyboards
// print, and English or system names stay as written (can, Mac OS).
TEST(FreedictBuild, SpanishWordsTakeTheSenseAReaderExpects) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    const struct {
        const char* Sentence;
        const char* Part;
    } cases[] = {
        {"La realidad es compleja.", "Rzeczywistość"},
        {"Hay dos botones en la ventana.", "dwa przyciski"},
        {"Seleccione un número aleatorio.", "losowy"},
        {"Se produjo una interrupción.", "przerwanie"},
        {"Pulse Intro para continuar.", "Naciśnij klawisz Enter"},
        {"Pulse Supr para borrar el archivo.", "Naciśnij klawisz Delete"},
        {"Instale Mac OS en el equipo.", "Mac OS"},
        {"El comando can be used.", "can be used"},
        // help text: a dialog is a window, the space left on a disk, a font
        {"Abra el diálogo de preferencias.", "Otwórz okno preferencji."},
        {"Hay poco espacio en el disco.", "mało miejsca"},
        {"Elija una tipografía.", "Wybierz czcionkę."},
        {"Pulse la barra de espacio.", "Kliknij spację."},
        {"Puede añadir anotaciones.", "adnotacje"},
        // words of degree and a lone "solo", not the nouns and adjectives they spell
        {"Cuanto tiempo tarda.", "Ile czasu"},
        {"No trabajes tanto.", "tyle"},
        {"Está solo en casa.", "Jest sam w domu."},
        {"Puede desactivar esta característica.", "tę funkcję"},
        {"Los datos se introducen con el teclado.", "wprowadza"},
        // everyday text: people write code, technicians are people, a noun is no adjective
        {"Los programadores escriben código.", "Programiści piszą kod."},
        {"Los técnicos reparan la impresora.", "Technicy naprawiają drukarkę."},
        {"No hay adaptador.", "Brak zasilacza."},
        {"Hablé con los usuarios.", "Porozmawiałem z użytkownikami."},
        // masculine nouns with a genitive in -u
        {"La impresora no tiene papel.", "Drukarka nie ma papieru."},
        {"La anchura del panel.", "Szerokość panelu."},
        {"El tamaño del rectángulo.", "Rozmiar prostokąta."},
        {"Los visitantes llegan mañana.", "Goście"},
        {"El médico me recetó un jarabe.", "przepisał"},
        // the case the Polish verb governs: genitive, dative, instrumental
        {"Escuché la radio.", "Posłuchałem radia."},
        {"Odio el frío.", "Nienawidzę zimna."},
        {"Exige una contraseña.", "Wymaga hasła."},
        {"El programa administra las cuentas.", "Program zarządza kontami."},
        {"Cuido a mi abuela.", "Opiekuję się moją babcią."},
        {"Renombre el archivo.", "Zmień nazwę pliku."},
        // plural-only nouns with a genitive without ending, a phrase that declines whole
        {"Acceda a la configuración del sistema.", "do ustawień systemu"},
        {"No hay gente.", "Brak ludzi."},
        {"No tengo vacaciones.", "Nie mam wakacji."},
        {"Pulse el icono del engranaje.", "Kliknij ikonę koła zębatego."},
        // help text: scrolling, a lid, a problem that persists
        {"Desplácese hacia abajo para ver más opciones.", "Przewiń w dół"},
        {"El equipo se suspende cuando cierra la tapa.", "pokrywę"},
        {"Si el problema persiste, reinicie el equipo.", "Jeśli problem utrzymuje się"},
        {"Envíe un correo electrónico.", "Wyślij e-mail."},
        // the greeting that opens a help page
        {"Bienvenido a la ayuda de Fotos.", "Witamy w pomocy"},
        // a gerund of means
        {"Puede abrir el archivo usando el menú.", "za pomocą menu"},
        {"Usando el teclado, mueva el cursor.", "Za pomocą klawiatury"},
    };
    std::vector<std::string> sentences;
    for (const auto& c : cases) sentences.push_back(c.Sentence);
    const std::vector<std::string> lines = TranslateSpanishLines(sentences);
    if (!lines.empty() && lines[0].find("no analysis of") != std::string::npos)
        GTEST_SKIP() << "no Spanish analysis in dictool";
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_NE(lines[i].find(cases[i].Part), std::string::npos) << cases[i].Sentence << " -> " << lines[i];
}

} // namespace

// ---- Polish names and words written as names ----
// A declined place name is the place, with the case its form stands for,
// before a common word of its spelling or a capitalised noun of its own
// (Poznaniu: poznanie, Niemiec: a German); a label named by a common word
// keeps the word; a command name with a hyphen stays as written.
TEST(FreedictBuild, PolishNamesInSentences) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Mieszkam w Poznaniu.", " en Poznan."},
                                     {"Jadę do Niemiec.", " a Alemania."},
                                     {"Mieszkam w Niemczech.", " en Alemania."},
                                     {"Wracam z Włoch.", " de Italia."},
                                     {"Jestem z Warszawy.", " de Varsovia."},
                                     {"Wracam z Madrytu.", " de Madrid."},
                                     {"Byłem w Opolu.", " en Opole."},
                                     {"Mieszkam w Polsce.", " en Polonia."},
                                     {"Uruchom program Zegar.", " Reloj."},
                                     {"Użyj polecenia apt-cache.", " apt-cache."},
                                     {"Zainstaluj Debiana.", " Debian."}});
}

// ---- Polish everyday and help vocabulary ----
// Frequent words that had no sense or a rare one first.
TEST(FreedictBuild, PolishFrequentWordsOfHelpAndEverydayText) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Należy dodać nowy wiersz.", "añadir una nueva fila"},
                                     {"Firma przejęła konkurenta.", " competidor"},
                                     {"Kartka papieru leży na stole.", "papel"},
                                     {"Tego nie widać.", " se ve"},
                                     {"Od poniedziałku do piątku włącznie.", " inclusive"},
                                     {"Liczba zespolona ma dwie części.", " complejo"},
                                     {"Czekałem dłużej.", " durante más tiempo"},
                                     {"Otwórz osobne okno.", " separada"},
                                     {"Nie wiadomo, co robić.", "No se sabe"},
                                     {"Nie miałem parasola, więc zmokłem.", " me mojé"},
                                     {"Wybierz katalogi docelowe.", " carpetas de destino"},
                                     // rząd: a row in its forms with ę, the government with ą
                                     {"Siedzę w drugim rzędzie.", " segunda fila"},
                                     {"Usuń dwa rzędy.", " dos filas"},
                                     {"Członek rządu przyszedł.", " del gobierno"}});
}

// ---- Polish help text: clicking, relational adjectives, years and the
// weather, expressions a word-by-word reading breaks ----
TEST(FreedictBuild, PolishHelpTextWordsAndEverydayExpressions) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Kliknij przycisk Zapisz teraz.", "Pulsa el botón"},
                                     {"Kliknij prawym przyciskiem myszy.", "Pulsa con el botón derecho"},
                                     // an adjective of a noun said with "de", in any case
                                     {"Wpisz nazwę w polu tekstowym.", " cuadro de texto"},
                                     {"W oknie dialogowym wybierz plik.", "En el diálogo selecciona"},
                                     {"Przywróć pliki z kopii zapasowej.", " copia de seguridad"},
                                     {"Kup zapasową baterię.", " pila de repuesto"},
                                     {"To najsłynniejszy utwór Chopina.", " obra"},
                                     // lata counts years, not summers
                                     {"Mieszkam tu od dwóch lat.", " dos años"},
                                     {"Przez wiele lat pracował w banku.", " muchos años"},
                                     {"W latach dziewięćdziesiątych.", " años"},
                                     // the weather
                                     {"Wczoraj padał deszcz.", " llovía"},
                                     // expressions
                                     {"Jeśli chcesz pomóc, napisz do nas.", "Si quieres ayudar"},
                                     {"Program uległ awarii.", "La aplicación ha fallado."},
                                     {"Nie zdawał sobie sprawy z problemu.", " cuenta del problema"},
                                     {"Dzięki temu działa szybciej.", "Gracias a ello"},
                                     {"Trzymaj się z dala od ognia.", " alejado del fuego"},
                                     {"Zaloguj się na swoje konto.", "Inicia sesión"},
                                     {"Spotkajmy się o piątej.", "Veámonos a las cinco"},
                                     // the sense a reader expects first
                                     {"Film trwa dwie godziny.", "La película"},
                                     {"Zmień ustawienia środowiska.", " entorno"},
                                     {"Kompresja jest bezstratna.", " sin pérdidas"},
                                     {"Kadruj zdjęcie.", "Recorta la foto"},
                                     {"Bez potrzeby zapisywania.", " guardado"},
                                     {"Przycisk do wyświetlania i ukrywania panelu.", " ocultación del panel"},
                                     {"Kliknij przycisk z gwiazdką na pasku narzędziowym.", " barra de herramientas"},
                                     {"Wybierz położenie pliku.", " ubicación"},
                                     {"Mieszkam w ładnym miejscu.", " lugar"},
                                     {"Zastosuj ten filtr.", "Aplica este filtro"},
                                     // the nearest, and the next of a time
                                     {"Gdzie jest najbliższa apteka?", "farmacia más cercana"},
                                     {"Spotkamy się w najbliższy poniedziałek.", " próximo"},
                                     // an adjective before the noun of its spelling, a currency
                                     {"Woda jest zimna.", "El agua está fría"},
                                     {"To kosztuje dwa złote.", " dos zloty"},
                                     {"Naciśnij klawisz Alt.", " tecla Alt."}});
}

// ---- Spanish constructions: keys, periphrases, negation, commands, possessives ----

// A letter or a key name joined by "+" to a key is no word, in either
// direction; the full stop after the last key stays a full stop.
TEST(FreedictBuild, KeyCombinationsStayAsWritten) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Pulse Ctrl+O para abrir un archivo.", "Naciśnij klawisze Ctrl+O, aby otworzyć plik."},
        {"Use Alt+Y o Ctrl+Mayús+I.", "Użyj Alt+Y lub Ctrl+Shift+I."},
        {"Pulse Ctrl + O.", "Naciśnij klawisze Ctrl + O."},
    });
    ExpectPolishTranslationsContain({{"Naciśnij Ctrl+I.", "Ctrl+I."},
                                     {"Naciśnij Ctrl+A, a potem Alt+Y.", "Alt+Y."},
                                     {"Użyj Ctrl+Shift+T.", "Ctrl+Mayús+T."}});
}

// Verb periphrases say in Polish what they mean: again, stopping, a habit;
// "no tener" with a bare noun takes the genitive of the negated "mieć"; a
// reflexive idiom keeps no stray "się".
TEST(FreedictBuild, SpanishPeriphrasesAndNegatedTener) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Vuelva a escribir la contraseña.", "Wpisz ponownie hasło."},
        {"El programa dejó de funcionar.", "Program przestał działać."},
        {"Suelo leer por la noche.", "Zwykle czytam wieczorem."},
        {"El suelo está limpio.", "Podłoga jest czysta."},
        {"No tengo tiempo.", "Nie mam czasu."},
        {"Tengo tiempo.", "Mam czas."},
        // an idiom found under its verb takes its reflexive meaning for the clitic
        {"Me di cuenta del error.", "Zdałem sobie sprawę z błędu."},
        {"El informe da cuenta de los gastos.", "Raport zdaje sprawę z wydatków."},
    });
}

// A plain present opening a list step, or following familiar commands, is a
// command too; alone, asked, or with a subject it stays a statement.
TEST(FreedictBuild, SpanishFamiliarCommandsByContext) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Calienta el aceite y fríe la cebolla. Añade la sal.", "Podgrzej olej i usmaż cebulę. Dodaj sól."},
        {"1. Corta el pan.", "1. Pokrój chleb."},
        {"Muestra el nombre del usuario.", "Wyświetla nazwę użytkownika."},
        {"¿Guarda el archivo?", "Czy zapisuje plik?"},
    });
}

// The reader's or an unnamed doer's possessive and the reader's "le" are
// left unsaid in Polish; a named subject keeps "swój".
TEST(FreedictBuild, SpanishPossessivesAndLeOfTheReader) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Guarde sus cambios.", "Zapisz zmiany."},
        {"Puede cambiar su contraseña.", "Można zmienić hasło."},
        {"El programa guarda su configuración.", "Program zapisuje swoje ustawienia."},
        {"La opción que le muestra el menú.", "Opcja, która wyświetla menu."},
        // what the reader wants done to a thing is what the thing is for;
        // what someone else wants stays a relative clause
        {"Seleccione el disco que quiere copiar.", "Wybierz dysk do skopiowania."},
        {"El perro que quiere comer.", "Pies, który chce zjeść."},
        // "si" after a verb asks whether; what it asks about is not the reader's doing
        {"Verifique si funciona.", "Zweryfikuj, czy działa."},
        {"Pregunte si hay espacio.", "Zapytaj, czy jest miejsce."},
        {"Si tiene dudas, consulte el manual.", "Jeśli masz wątpliwości, sprawdź podręcznik."},
    });
}

// ---- Spanish words of help and everyday text: what Polish leaves
// undeclined, plural-only nouns before another noun's plural, typing into a
// field, a count against a number, what is shown on a screen, the OK button.
TEST(FreedictBuild, SpanishWordsOfHelpTextAndPluralOnlyNouns) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    const std::vector<TSpanishPart> cases = {
        {"Cree un disco de vídeo.", "płytę wideo"},
        {"Los traductores de GNOME.", "Tłumacze GNOME"},
        {"Cuesta diez euros.", "dziesięć euro"},
        {"Mis padres viven en Madrid.", "Moi rodzice "},
        {"Visito a mis padres.", "moich rodziców."},
        {"Mi padre y mi hijo son autores.", "są autorami"},
        {"Escriba su contraseña.", "Wpisz hasło."},
        {"Escriba el nombre del archivo.", "Wpisz nazwę pliku."},
        {"Escribió una carta a su madre.", "Napisał list"},
        {"El número de archivos es grande.", "Liczba plików"},
        {"Es un número entero.", "Jest liczbą całkowitą."},
        {"Es mi número de teléfono.", "numer telefonu"},
        {"Para ver la lista de archivos, pulse aquí.", "Aby wyświetlić listę plików"},
        {"Vimos una película.", "Obejrzeliśmy film."},
        {"Pulse Aceptar.", "Kliknij OK."},
        {"Compruebe lo siguiente.", "Sprawdź następujące."},
        // "algunos" is niektóre, declined with its noun, not the plural of jakiś
        {"Algunos tipos de discos no funcionan.", "Niektóre typy dysków"},
        {"Algunos usuarios prefieren el teclado.", "Niektórzy użytkownicy"},
        {"Con algunas excepciones.", "Z niektórymi wyjątkami."},
        {"Active el modo a pantalla completa.", "tryb pełnoekranowy."},
        {"Use un color sólido.", "jednolitego koloru."},
        // a phrase's head noun declines with its adjective; any is dowolny in an
        // instruction; a priority is higher, not upper
        {"Los jóvenes bailan.", "Młodzi ludzie tańczą."},
        {"Hablé con los jóvenes.", "z młodymi ludźmi."},
        {"Escriba en cualquier lugar del documento.", "w dowolnym miejscu"},
        {"Tiene una prioridad superior.", "priorytet wyższy"},
        {"Puede mostrar un pase de diapositivas.", "pokaz slajdów."},
        {"Introduzca las coordenadas del punto.", "współrzędne punktu."},
        {"Algunas cámaras son capaces de adjuntar información.", "są w stanie dołączyć"},
        // text one marks is zaznaczony, a file one picks wybrany; a disc is put in
        {"Seleccione el texto que quiere copiar.", "Zaznacz tekst"},
        {"Seleccione el archivo que quiere abrir.", "Wybierz plik"},
        {"Introduzca el disco en la unidad.", "Włóż płytę"},
        // a backup of something takes its genitive, with no preposition
        {"Haga una copia de seguridad de sus datos.", "Zrób kopię zapasową danych."},
        {"Haga copias de seguridad de sus archivos.", "kopie zapasowe plików."},
        // everyday words: a rope, a habit, being fed up
        {"Necesito una cuerda.", "Potrzebuję liny."},
        {"Suele llegar tarde.", "Zwykle spóźnia się"},
        {"Estoy harto.", "Mam dość."},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// ---- Polish to Spanish: noun phrases in every case, articles and small constructions ----

// A noun phrase of the dictionary is found in every case and number of its
// noun (an adjective after or before it agreeing, a genitive after it
// fixed), and a meaning of several words keeps the article of its noun.
TEST(FreedictBuild, PolishNounPhrasesInEveryCase) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Utwórz kopię zapasową.", "Crea una copia de seguridad."},
                                     {"Nie ma kopii zapasowej.", "No hay copia de seguridad."},
                                     {"Kopie zapasowe są ważne.", "Las copias de seguridad son importantes."},
                                     {"Plik jest na twardym dysku.", "en el disco duro"},
                                     {"Kliknij w polu wyboru.", "Pulsa en la casilla de verificación."}});
}

// "który" after a preposition is "el que" in the gender of the noun it
// stands for, in its number; where the verb takes its object without the
// preposition ("korzystać z": usar) the relative is a bare "que".
TEST(FreedictBuild, PolishRelativeAfterPrepositionTakesItsArticle) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Dom, w którym mieszkam, jest duży.", "en la que vivo"},
                                     {"Pliki, z których skopiowałem tekst.", "de los que"},
                                     {"Pliki, z których korzystasz, są duże.", "Los ficheros que usas"}});
}

// "Ile" alone asks an amount with the verb in its own number; with a
// genitive after the verb it counts that noun, which goes next to it.
// "Hacer clic en" without an object after it loses its "en"; an active
// participle before its noun says what the noun does; an ingredient after
// "con" has no article; a bracket after a noun keeps the adjective before it.
TEST(FreedictBuild, PolishQuantityQuestionsClicksParticiplesAndIngredients) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Ile kosztuje bilet?", "¿Cuánto cuesta el billete?"},
                                     {"Ile masz lat?", "¿Cuántos años tienes?"},
                                     {"Kliknij, aby otworzyć plik.", "Pulsa para abrir"},
                                     {"Kliknij tutaj.", "Pulsa aquí."},
                                     {"Pracujący ludzie są zmęczeni.", "que trabajan"},
                                     {"Lubię naleśniki z serem.", "con queso"},
                                     {"Nasz podręcznik zawiera przydatne wskazówki (w języku angielskim).", " (en inglés)"}});
}

// ---- Polish to Spanish: the labels of buttons and menu items ----

// A capitalised command right after a command or a button is the label of
// a button or a menu item, which Spanish writes as an infinitive; a command
// of the sentence itself stays one.
TEST(FreedictBuild, PolishLabelsAfterACommandAreSpanishInfinitives) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Kliknij przycisk Zapisz, aby zachować zmiany.", "el botón Guardar para"},
                                     {"Kliknij Otwórz.", " Abrir."},
                                     {"Wybierz Zapisz jako i podaj nazwę.", " Guardar como y "},
                                     {"Otwórz menu i wybierz Drukuj.", "Abre el menú"}});
}

// ---- Polish to Spanish: the words of help and message text ----

// The sense Spanish help and messages use, and a Spanish adjective of two
// words that agrees through its second word ("no válida", "demasiado
// pequeña").
TEST(FreedictBuild, PolishWordsOfHelpAndMessageText) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Uruchom program ponownie.", " la aplicación"},
                                     {"Zamknij wszystkie programy.", " las aplicaciones"},
                                     {"Działa tylko w trybie tekstowym.", " sólo "},
                                     {"Nieprawidłowa nazwa pliku.", " no válido"},
                                     {"Hasło jest nieprawidłowe.", " no válida"},
                                     {"Podano nieprawidłowe argumenty.", " argumentos no válidos"},
                                     {"Ten pokój jest za mały.", " demasiado pequeña"},
                                     // pobierać: files are downloaded, the rest obtained
                                     {"Pobieranie kluczy z serwera.", "Obtener las claves"},
                                     {"Pobrałem nową aplikację.", "Descargué"},
                                     {"Błąd: niewłaściwa ścieżka.", " incorrecta"},
                                     {"Pobierz plik z internetu.", " internet."},
                                     {"Dodaj zakładkę.", " marcador"},
                                     {"W tym okresie.", " periodo"},
                                     {"Klucz SSH pomaga nawiązać połączenie.", " establecer una conexión"},
                                     {"Przydziel zadanie.", "Asigna"},
                                     {"Stopa procentowa wzrosła.", "El tipo de interés"},
                                     {"Brak certyfikatu głównego.", " certificado raíz"},
                                     {"Główna postać filmu.", "El personaje principal"},
                                     {"Nie znaleziono sum kontrolnych pliku.", " sumas de comprobación"},
                                     {"Treść wiadomości.", "El contenido"},
                                     {"Źle sformułowana linia.", " mal formulada"},
                                     {"Lista programów uniksowych.", " de Unix"},
                                     {"Podgląd wydruku", "ista previa de impresión"},
                                     {"Wpisz dane kolumna po kolumnie, rząd po rzędzie.", "columna por columna, fila por fila"},
                                     {"Wynik poprzedniego obliczenia jest błędny.", " cálculo anterior"},
                                     {"Najedź kursorem na obraz.", "Pasa el cursor"},
                                     {"Wybierz inny mechanizm szachowy.", " motor de ajedrez"},
                                     {"Przycisk ułatwia wysyłanie obrazów.", " el envío de imágenes"},
                                     // words the lists lacked
                                     {"Roboty zginą.", " morirán"},
                                     {"Wyobraź sobie, że jesteś w domu.", "Imagina que"},
                                     {"Rozejrzyj się.", "Mira alrededor"},
                                     {"To jest plik spoza katalogu.", " de fuera de la carpeta"},
                                     {"Podajnik papieru jest pusty.", "La bandeja"},
                                     {"Wbudowane funkcje.", " integradas"},
                                     {"Należy zainstalować pakiet.", "Se debe instalar"},
                                     {"Wyczyść pamięć podręczną.", "Limpia la caché"}});
}

// A Spanish noun said with an adjective takes the number of the Polish
// noun in both words; a noun after a noun stays as it is.
TEST(FreedictBuild, PolishNounPhrasesOfTwoSpanishWordsInThePlural) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Usuń klucze publiczne.", " claves públicas"},
                                     {"Układ bez klawiszy akcentów.", " teclas muertas"},
                                     {"Wyjmij klucz publiczny.", " clave pública"},
                                     {"Otwórz katalogi nadrzędne.", " directorios padre"}});
}

// Everyday expressions: a phrase whose verb is perfective, "ile" with a
// mass noun, the greeting of a letter, and prepositions of time and place
// chosen by their noun; a work handed in, a dialog that asks for a choice.
TEST(FreedictBuild, PolishEverydayExpressionsAndPrepositionsByTheirNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Nakryj do stołu.", "Pon la mesa"},
                                     {"Ewa nakryła do stołu.", " puso la mesa"},
                                     {"Ile czasu to zajmie?", "¿Cuánto tiempo"},
                                     {"Ile pieniędzy masz?", "¿Cuánto dinero"},
                                     {"Szanowni Państwo, dziękujemy.", "Estimados"},
                                     {"Muszę oddać raport przed piątkiem.", "entregar el informe antes del viernes"},
                                     {"Oddaj mi książkę.", "Devuélveme"},
                                     {"Spacerowaliśmy po parku.", " por el parque"},
                                     {"Po obiedzie poszliśmy spać.", "Después del almuerzo"},
                                     {"Otwórz okno kalendarza.", " diálogo del calendario"},
                                     {"Zespół rockowy grał koncert.", " daba el concierto"},
                                     {"Rząd ogłosił nowe przepisy.", " normas"},
                                     {"To przepis na ciasto.", " receta"},
                                     {"Wrócę z powrotem za godzinę.", "Volveré dentro de una hora"}});
}

// ---- Polish to Spanish: articles by what the noun phrase does, prepositions of time and place ----

// A heading or label with no verb names its first thing bare; a sentence
// keeps the article of its subject, and a superlative keeps its own.
TEST(FreedictBuild, PolishHeadingsAndLabelsNameTheirThingBare) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Ustawienia drukarki", "Configuración de la impresora"},
                                     {"Lista otwartych dokumentów", "Lista de documentos"},
                                     {"Drukarka jest wyłączona.", "La impresora "},
                                     {"Najnowsza wersja", "La versión más "}});
    ExpectPolishTranslationsContain({{"Kliknij przycisk Wideo po lewej stronie.", "el botón Vídeo a la izquierda."},
                                     {"Wpisz tekst w polu Nazwa.", "en el campo Nombre."}});
}

// What is new to the reader takes "un": the subject after a verb of
// appearing, something new, the object of a verb that makes, seeks or
// needs it, also after "aby" or "można". What is typed in with a genitive after it is
// the one asked for; a noun after another that says its kind has none.
TEST(FreedictBuild, PolishNewThingsTakeTheIndefiniteArticle) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wystąpił błąd.", " un error."},
                                     {"Na stole leży książka.", " un libro."},
                                     {"Potrzebuję nowego hasła.", " una nueva contraseña."},
                                     {"Szukam apteki.", "Busco una farmacia."},
                                     {"Kliknij, aby utworzyć nowy katalog.", "crear una nueva carpeta."},
                                     {"Kupiłem wczoraj nowy rower.", "ayer una nueva bicicleta."},
                                     {"Dodaj sól do zupy.", "Añade sal "},
                                     {"Wpisz nazwę użytkownika.", "el nombre de usuario."},
                                     {"Otwórz plik pomocy.", " de ayuda."},
                                     {"Można utworzyć katalog.", "crear una carpeta."},
                                     {"Nie można utworzyć katalogu.", "crear la carpeta."},
                                     {"Kliknij przycisk Nagraj, aby rozpocząć.", "el botón Grabar"}});
}

// "przed" and "po" before a day are of time, "po" before a place it goes
// through "por"; a preposition of several words with nothing to govern
// loses its "de".
TEST(FreedictBuild, PolishPrepositionsOfTimeAndPlace) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Przed poniedziałkiem muszę skończyć raport.", "Antes del lunes "},
                                     {"Po niedzieli wracam do pracy.", "Después del domingo "},
                                     {"Spacerowaliśmy po mieście.", " por la ciudad."},
                                     {"Sklep jest po lewej stronie.", " a la izquierda."}});
}

// ---- Polish to Spanish: verbs and clauses ----

// The "to" that opens a main clause after a clause of condition or time
// says nothing in Spanish; a "to" that names a thing stays.
TEST(FreedictBuild, PolishEchoingToAfterAConditionGoes) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Jeśli chcesz pomóc, to napisz do nas.", "Si quieres ayudar, escríbenos."},
                                     {"Kiedy skończysz, to zamknij okno.", "Cuando termines, cierra la ventana."},
                                     {"Jeśli plik jest duży, to może to potrwać kilka minut.", "es grande, puede"},
                                     {"Zrób to, co chcesz.", "Haz lo que quieres."},
                                     {"Jeśli płyta zawiera dane, to zostanie wyświetlone pytanie.", "datos, se mostrará una pregunta."}});
}

// A finished deed of a thing, of the reader or of a life so far is the
// perfect; what a person or I did, and a sentence anchored in a past
// moment, keep the preterite.
TEST(FreedictBuild, PolishPastIsThePerfectWhereItStillCounts) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Program zakończył pracę.", "La aplicación ha terminado"},
                                     {"Jeśli usunąłeś plik, możesz go przywrócić.", "Si has eliminado el fichero"},
                                     {"Zostały usunięte wszystkie pliki.", "Se han eliminado todos los ficheros."},
                                     {"Nic nie zrobiono.", " se ha hecho."},
                                     {"Czy byłeś kiedyś w Hiszpanii?", "¿Has estado alguna vez en España?"},
                                     {"Nigdy nie widziałem morza.", "Nunca he visto el mar."},
                                     {"Wczoraj program zakończył pracę.", "Ayer la aplicación terminó"},
                                     {"Jan zrobił zdjęcie.", "Juan sacó una foto."},
                                     {"Kupiłem nowy samochód.", "Compré "}});
}

// "że" after a verb whose Spanish takes "de" is "de que"; "żeby" after a
// verb of wanting is "que"; no comma before "cuando" or an indirect
// question; "sprawić, że" is "hacer que" with the subjunctive.
TEST(FreedictBuild, PolishClausesAfterTheirVerbs) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Upewnij się, że drukarka jest włączona.", "Asegúrate de que la impresora"},
                                     {"Chcę, żebyś przyszedł na kolację.", "Quiero que vengas"},
                                     {"Kliknij, aby zapisać plik.", "Pulsa para guardar"},
                                     {"Nie wiem, co powiedzieć.", "No sé qué decir."},
                                     {"Gra kończy się, kiedy plansza jest pełna.", "El juego termina cuando "},
                                     {"To sprawi, że okno będzie większe.", "hará que la ventana sea "}});
}

// "mieć" before an infinitive is "deber"; "być" with a participle after a
// verb is the passive with "se", a state that should hold "estar", and an
// agent keeps "ser"; an infinitive's "se" follows the person of its verb.
TEST(FreedictBuild, PolishInfinitivesAfterModalVerbs) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Plik ma być zapisany na dysku.", "El fichero debe guardarse en el disco."},
                                     {"Co mam zrobić?", "¿Qué debo hacer?"},
                                     {"Plik może być zapisany.", "El fichero puede guardarse."},
                                     {"Przycisk powinien być zaznaczony.", "debería estar seleccionado."},
                                     {"Hasła mogą być ustawiane przez administratora.", "pueden ser establecidas por"},
                                     {"Możesz usiąść.", "Puedes sentarte."},
                                     {"Chcemy się umyć.", "Queremos lavarnos."},
                                     {"Budzik ma włączyć się tylko raz.", "debe activarse sólo una vez."}});
}

// "lubić" is "gustar" said of what is liked: the one who likes it is the
// clitic, or "a" with a noun, and the verb agrees with what is liked; the
// dative of "podobać się" before its verb is the clitic too.
TEST(FreedictBuild, PolishLubicIsGustar) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Lubię czytać.", "Me gusta leer."},
                                     {"Lubię koty.", "Me gustan los gatos."},
                                     {"Nie lubię zimy.", "No me gusta el invierno."},
                                     {"Lubisz muzykę?", "¿Te gusta la música?"},
                                     {"Mój brat lubi kawę.", "A mi hermano le gusta el café."},
                                     {"Ten film mi się nie podobał.", " no me gustaba."},
                                     {"Kupiłam sukienkę, która bardzo mi się podoba.", " que me gusta mucho."},
                                     {"Czy ta książka ci się podoba?", " te gusta?"}});
}

// ---- Polish to Spanish: prepositions of several words, duty, clicks and
// what will be done ----

// A preposition of several words governs the genitive after it ("cerca de
// la estación"); with only its verb, a conjunction or the end of the clause
// after it, it is the adverb, without "de".
TEST(FreedictBuild, PolishPrepositionsOfSeveralWordsAndTheirAdverbs) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"W pobliżu dworca jest mała kawiarnia.", "Cerca de la estación "},
                                     {"Mieszkam na końcu ulicy.", "al final de la calle."},
                                     {"Czekam na zewnątrz budynku.", "fuera del edificio."},
                                     {"Stoję z lewej strony domu.", "a la izquierda de la casa."},
                                     {"Mieszkam w centrum miasta.", "en el centro de la ciudad."},
                                     {"Na końcu kliknij przycisk OK.", "Al final pulsa "},
                                     {"Po lewej stronie jest menu.", "A la izquierda "},
                                     {"Sklep jest w pobliżu.", " cerca."},
                                     {"Dodaj tekst na początku i na końcu pliku.", "al principio y al final del "}});
}

// "oba" agrees as "ambos" or "ambas", never pluralised again.
TEST(FreedictBuild, PolishObaIsAmbos) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zaznacz obie opcje.", "ambas opciones."},
                                     {"Obsługuje oba rodzaje.", "Admite ambos tipos."},
                                     {"Można grać za pomocą klawiatury lub obu jednocześnie.", " o ambos a la vez."}});
}

// "powinien" says what should be: the conditional of "deber" in each person.
// "pod" before a key, an address or a number is "en" (or "a" with a number
// called); the click after "po" or "przed" is the verb's infinitive, and
// what is clicked "na" the verb's object.
TEST(FreedictBuild, PolishDutyKeysAndClicks) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Program powinien działać.", "debería funcionar."},
                                     {"Dzieci powinny spać.", "deberían dormir."},
                                     {"Powinieneś odpocząć.", "Deberías descansar."},
                                     {"W jaki sposób obraz powinien być obrócony?", "la imagen debería "},
                                     {"Ten komunikat nie powinien być wyświetlany.", "no debería mostrarse."},
                                     {"Euro pod klawiszem E.", "en la tecla E."},
                                     {"Zadzwoń pod numer 112.", "al número 112."},
                                     {"Kot śpi pod stołem.", "bajo la mesa."},
                                     {"Wybierz jedną z poniższych opcji.", " opciones siguientes."},
                                     {"Powyższy przykład pokazuje to.", "El ejemplo anterior "},
                                     {"Po kliknięciu przycisku okno zostanie zamknięte.", "Después de pulsar el botón"},
                                     {"Zapisz zmiany przed kliknięciem przycisku OK.", "antes de pulsar el botón"},
                                     {"Kliknij na ikonę programu.", "Pulsa el icono "},
                                     {"Kliknij na pasku narzędzi przycisk Zapisz.", "Pulsa en la barra de herramientas"}});
}

// What will be done is said with "se" and the future ("se mostrará"); the
// state a perfective participle leaves keeps "estar".
TEST(FreedictBuild, PolishFuturePassivesWithSe) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Od teraz ten kolor będzie używany w trybie pełnoekranowym.", "se usará"},
                                     {"Obrazy będą wyświetlane w kolejności alfabetycznej.", "se mostrarán"},
                                     {"Plik jest zapisywany na dysku.", "se guarda"}});
}

// ---- Spanish to Polish: senses chosen by their company, everyday
// expressions, hours, rates and what an operation that failed says ----
// A verb without an object takes its sense from its subject (prices rise),
// a noun from the verb after it (a team wins), a preposition from the
// noun before or after it (information about, from a menu, from a year);
// a set phrase is translated whole, with no alternatives left in braces.
TEST(FreedictBuild, SpanishSensesByCompanyAndEverydayExpressions) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    const std::vector<TSpanishPart> cases = {
        {"Los precios suben cada año.", "Ceny rosną"},
        {"El equipo ganó el partido.", "Drużyna wygrała"},
        {"Esta opción permite la edición del texto.", "umożliwia edycję"},
        {"Puede abrir las imágenes desde el menú.", "z menu"},
        {"Vive aquí desde 2010.", "od 2010"},
        {"Hay un artículo sobre la guerra.", "o wojnie"},
        {"Consulte la ayuda para ver información sobre cómo imprimir.", "o tym, jak"},
        {"Mi hija estudia medicina.", "studiuje medycynę"},
        // first senses of everyday words and a determiner that spells a verb form
        {"Mi abuela vive en un pueblo pequeño.", "mieszka"},
        {"El libro está encima de la mesa.", "na stole"},
        {"Puede grabar varias copias del disco.", "kilka"},
        // set phrases: thanks, directions, cooking, languages, a welcome
        {"Gracias por tu carta.", "za twój list"},
        {"Gire a la derecha en la esquina.", "Skręć w prawo"},
        {"Corte las patatas en trozos pequeños.", "na małe kawałki"},
        {"El programa está disponible en inglés.", "w języku angielskim"},
        {"Si quiere venir con nosotros, es bienvenido.", "zapraszamy"},
        {"No hay nada que hacer.", "do zrobienia"},
        {"La etiqueta ha de aparecer una vez.", "musi"},
        {"Alemán (sin teclas muertas)", "bez klawiszy akcentów"},
        // hours after a noun, opening hours, a rate, a while
        {"El tren de las ocho llega tarde.", "Pociąg o ósmej"},
        {"Abierto de las nueve a las cinco.", "od dziewiątej do piątej"},
        {"Cien golpes por minuto.", "na minutę"},
        {"La película empieza dentro de media hora.", "za pół godziny"},
        // an operation that failed
        {"Falló al crear el archivo.", "Nie udało się utworzyć"},
        // help text: the steps that follow, what is viewed, a box ticked,
        // a keyring, volunteers, a tool for a task, a field's name
        {"Soporta las siguientes extensiones.", "następujące rozszerzenia"},
        {"Puede ver estas opciones en la ventana.", "wyświetlić"},
        {"Marque la caja para activar la opción.", "Zaznacz pole"},
        {"Introduzca la contraseña del depósito de claves.", "bazy kluczy"},
        {"Una comunidad de voluntarios mantiene el programa.", "ochotników"},
        {"Es una herramienta para la edición de imágenes.", "do edycji"},
        {"El nombre de campo no es válido.", "Nazwa pola"},
        // settings, people in the plural, a fire put out, greetings, directions
        {"Cambie la configuración del programa.", "ustawienia programu"},
        {"Los bomberos apagaron el incendio.", "Strażacy ugasili pożar"},
        {"Los políticos hablan mucho.", "Politycy"},
        {"¿Qué tal estás?", "Jak się masz?"},
        {"Encantado de conocerte.", "Miło mi cię poznać"},
        {"Siga recto hasta la plaza.", "Idź prosto"},
        {"Habrá sol para el fin de semana.", "na weekend"},
        {"Perdone la molestia.", "kłopot"},
        // a progressive is the verb, an adjective written as a phrase stays whole
        {"Si está usando un disco regrabable, bórrelo.", "używasz płyty wielokrotnego zapisu"},
        {"Descargue la versión imprimible.", "wersję do wydruku"},
        // an adverb in -mente opening a sentence is read as itself
        {"Realmente no sé qué hacer.", "Naprawdę"},
        {"Ciertamente es difícil.", "Z pewnością"},
        {"Simplemente pulse el botón.", "Po prostu"},
        {"Afortunadamente, nadie resultó herido.", "Na szczęście"},
        {"Desafortunadamente, el archivo no existe.", "Niestety"},
        {"Usualmente llego tarde.", "Zazwyczaj"},
        // the words and phrases of manuals
        {"La redirección de la salida.", "Przekierowanie wyjścia"},
        {"Véase también la página del manual.", "Zobacz także stronę"},
        {"El valor de retorno es cero.", "Wartość zwracana"},
        {"Guarde los datos en una cinta magnética.", "taśmie magnetycznej"},
        {"La secuencia de escape.", "Sekwencja sterująca"},
        // what begins, ends or opens by itself is reflexive in Polish; a person
        // who finishes is not
        {"La tienda abre a las nueve.", "Sklep otwiera się"},
        {"El proceso terminó.", "Proces zakończył się"},
        {"La reunión empieza a las diez.", "Spotkanie zaczyna się"},
        {"El médico termina a las cinco.", "Lekarz kończy o"},
        // verbs of the news with their perfective, one that gets better by itself
        {"El alcalde inauguró un nuevo puente.", "Burmistrz otworzył"},
        {"La empresa despidió a cien trabajadores.", "zwolniła"},
        {"Se despidió de sus amigos.", "Pożegnał się"},
        {"El tiempo mejorará mañana.", "Pogoda poprawi się"},
        // what is clicked with the right button is the object of the click
        {"Pulse con el botón derecho sobre la imagen.", "Kliknij prawym przyciskiem myszy obraz."},
        {"Haga clic con el botón derecho en la imagen.", "Kliknij prawym przyciskiem myszy obraz."},
        {"Pulse con el botón secundario.", "prawym przyciskiem myszy"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// ---- Spanish constructions: the passive, object clitics and subjunctive clauses ----

// "se" of what will be done, or was done to a thing named first, is "zostać"
// with the participle agreeing with the thing; so is "ser" with a
// participle in the past. The reader asked is "zostaniesz zapytany", and
// what was done to things named after the verb stays impersonal.
TEST(FreedictBuild, SpanishPassiveWithZostac) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"El archivo se guardará en la carpeta.", "Plik zostanie zapisany w katalogu."},
        {"Se borrarán todos los archivos.", "Zostaną usunięte wszystkie pliki."},
        {"Los cambios se han guardado.", "Zmiany zostały zapisane."},
        {"La carta fue escrita por mi abuelo.", "List został napisany przez mojego dziadka."},
        {"Se le mostrará un mensaje de error.", "Zostanie wyświetlony komunikat o błędzie."},
        {"Se le preguntará si quiere borrarlo.", "Zostaniesz zapytany, czy chcesz go usunąć."},
        {"No se especificaron ficheros.", "Nie podano plików."},
        {"Se venden casas.", "Sprzedaje się domy."},
        // "se" of a thing named after its verb is no reader's doing
        {"Cuando se abre el menú, elija una opción.", "Kiedy otwiera się menu, wybierz opcję."},
    });
}

// An object clitic is "go" of a thing, "to" of what was done or said, "je"
// of things in the plural.
TEST(FreedictBuild, SpanishObjectClitics) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Selecciónelo y arrástrelo a la carpeta.", "Wybierz go i przeciągnij go do katalogu."},
        {"Para hacerlo, pulse aquí.", "Aby to zrobić, kliknij tutaj."},
        {"Abrí los archivos y los cerré.", "Otworzyłem pliki i je zamknąłem."},
        {"No lo sé.", "Tego nie wiem."},
    });
}

// A purpose or a wish with the subjunctive is "aby"/"żeby" with the past
// form and the person's ending on the conjunction; a time clause of what is
// still to come takes the perfective future; "si desea" before the command
// that does it is a purpose.
TEST(FreedictBuild, SpanishSubjunctiveClauses) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Pulse aquí para que el programa guarde los cambios.", "Kliknij tutaj, aby program zapisywał zmiany."},
        {"Para que funcione, hay que instalar el paquete.", "Aby działał, trzeba zainstalować pakiet."},
        {"Quiero que vengas a la fiesta.", "Chcę, żebyś przyszedł na imprezę."},
        {"Cuando termine la instalación, reinicie el equipo.", "Kiedy zakończysz instalację, uruchom ponownie komputer."},
        {"Si desea cambiar la contraseña, pulse el botón Aceptar.", "Aby zmienić hasło, kliknij przycisk OK."},
        {"Si quiere participar mañana, es bienvenido.", "Jeśli chcesz wziąć udział jutro, zapraszamy."},
    });
}

// "puede" with no subject before it tells the reader what may be done, also
// after an adverb or in a relative clause that acts on its antecedent; a
// subject keeps "może". What the reader is told to act on "que quiera" is
// what the reader wants.
TEST(FreedictBuild, SpanishPuedeAndQuiereOfTheReader) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"También puede usar los resultados.", "Można także używać wyników."},
        {"Son pistas que puede añadir a un proyecto.", "Są ścieżki, które można dodać do projektu."},
        {"El programa puede abrir archivos.", "Program może otworzyć pliki."},
        {"Añada los archivos que quiera al proyecto.", "Dodaj pliki, które chcesz do projektu."},
        {"El perro que quiere comer.", "Pies, który chce zjeść."},
    });
}

// ---- Spanish to Polish: everyday sentences: comparisons, the person a
// thing is told or given to, days, places and instruments ----

// "más … que" is the Polish comparative with "niż", "tan … como" is "tak …
// jak"; a clitic of the person told, written or given something is a
// dative said after the verb, and one that doubles a person named later
// is not said at all; "que" after it is "że".
TEST(FreedictBuild, SpanishEverydayComparisonsAndDativeClitics) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Mi hermana es más alta que yo.", "Moja siostra jest wyższa niż ja."},
        {"No te entiendo.", "Nie rozumiem cię."},
        {"Le he dado las llaves a tu hermano.", "Dałem klucze twojemu bratu."},
    });
    const std::vector<TSpanishPart> cases = {
        {"Ella es tan alta como su madre.", "tak wysoka jak"},
        {"Te escribo para decirte que estoy bien.", "Piszę ci"},
        {"Te escribo para decirte que estoy bien.", "aby ci powiedzieć, że czuję się dobrze."},
        {"Está bien, lo haré mañana.", "W porządku"},
        {"Si tienes hambre, hay pan en la cocina.", "Jeśli chcesz jeść, jest chleb w kuchni."},
        {"Nos gusta el cine.", "nam"},
        {"Espero que te guste el regalo.", "Mam nadzieję, że"},
        // one loves the person one wants, and likes a thing very much
        {"Te quiero mucho.", "Kocham cię bardzo."},
        {"Me gusta mucho la música.", "Bardzo podoba mi się"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// A day with its article is when something happens ("w czwartek"), and
// keeps its case after "hasta"; one goes "na" to a beach or a station and
// sleeps "na" a sofa; an instrument is played "na"; a verb with no object
// takes its intransitive sense.
TEST(FreedictBuild, SpanishEverydayDaysPlacesAndInstruments) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    const std::vector<TSpanishPart> cases = {
        {"Nos vemos el viernes.", "w piątek"},
        {"Llegaré el martes por la tarde.", "we wtorek po południu"},
        {"La reunión se ha aplazado hasta el martes.", "zostało przełożone do wtorku"},
        {"Vamos a la playa.", "na plażę"},
        {"El domingo pasado fuimos a la playa.", "W zeszłą niedzielę poszliśmy na plażę."},
        {"El niño se ha dormido en el sofá.", "na kanapie"},
        {"Ayer llovió mucho en el norte del país.", "na północy"},
        {"Mi hijo toca el piano todos los días.", "gra na pianinie"},
        {"Los precios han subido este año.", "wzrosły"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// After a condition and a comma, a command takes the object after it ("Si
// no lo encuentra, pulse el botón": kliknij przycisk); so does one after a
// later purpose ("y para reducir pulse"). What the reader wants, followed
// by what may be done, is a purpose ("Aby …, można …").
TEST(FreedictBuild, SpanishCommandsAfterAConditionOrAPurpose) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    const std::vector<TSpanishPart> cases = {
        {"Si no tiene un panel visible, pulse el botón Panel.", "kliknij przycisk Panel"},
        {"Para ampliar, pulse el icono Ampliar y para reducir pulse el icono Reducir.", "aby zmniejszyć kliknij"},
        {"Si quiere cambiar el tamaño del papel, puede cambiar el formato.", "Aby zmienić rozmiar papieru, można"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// == Messages: what failed, what is missing, what the reader is asked

// "Falló" reports an operation that did not succeed, its subject after it;
// "falta" puts what is missing in the genitive, its verb impersonal; a
// negated phrase ("falló al") puts the object of its infinitive in the
// genitive; "por favor" asks with "proszę" and the infinitive, for every
// command joined to the first.
TEST(FreedictBuild, SpanishMessagesOfFailureAndRequests) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({
        {"Falló la conexión con el servidor.", "Nie powiodło się połączenie z serwerem."},
        {"La descarga ha fallado.", "Pobieranie nie powiodło się."},
        {"Falta el nombre del usuario.", "Brakuje nazwy użytkownika."},
        {"Faltaban dos archivos.", "Brakowało dwóch plików."},
        {"Falló al iniciar el programa.", "Nie udało się uruchomić programu."},
        {"Por favor, introduzca su contraseña.", "Proszę wprowadzić hasło."},
        {"Por favor seleccione una carpeta.", "Proszę wybrać"},
        {"Por favor, guarde el archivo y cierre la ventana.", "Proszę zapisać plik i zamknąć okno."},
    });
}

// A label that names an action takes the noun Polish software uses for it
// ("Zmiana nazwy"), a lone infinitive is a button's command ("Anuluj",
// "OK"), and what is moved or switched goes "na" a screen or a workspace.
TEST(FreedictBuild, SpanishLabelsOfActionsAndButtons) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({
        {"Cambiar el nombre de la carpeta", "Zmiana nazwy katalogu"},
        {"Actualizar la lista de paquetes", "Aktualizacja listy pakietów"},
        {"Mostrar los archivos ocultos", "Wyświetlanie plików ukrytych"},
        {"Aceptar", "OK"},
        {"Cancelar", "Anuluj"},
        {"Mover el panel a la pantalla de la izquierda", "Przeniesienie panelu na ekran"},
        {"Cambiar al área de trabajo 2", "na obszar roboczy"},
        {"Mostrar la hora en la barra de estado", "na pasku stanu"},
        // a key pressed at a level of the keyboard sits "na" it
        {"Punto y coma en el cuarto nivel", "na czwartym poziomie"},
    });
}

// A form that is a noun or an adjective as well as a verb, opening a label
// or after a noun and right before "de", is the noun or the adjective; a
// verb that takes "de" stays a verb.
TEST(FreedictBuild, SpanishNounsAndAdjectivesBeforeDe) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({
        {"Manejo de los atributos del fichero", "Obsługa atrybutów pliku"},
        {"Anchura interna de relleno", "Szerokość wewnętrzna"},
        {"Error interno de la biblioteca", "Błąd wewnętrzny"},
        {"El programa trata de abrir el archivo.", "Program próbuje otworzyć plik."},
    });
}

// Information is "o" its subject, after "de" or "sobre"; a thing under
// "sobre" keeps "na"; data is written with "zapisać", an attempt taken with
// "spróbować" and the genitive, fetched with "pobrać"; "deber" is
// "powinien".
TEST(FreedictBuild, SpanishAboutWhatAndSensesOfMessages) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({
        {"Obteniendo la información del escáner…", "informacji o skanerze"},
        {"Mostrar información detallada sobre los componentes.", "o składnikach"},
        {"Puede leer más sobre el programa.", "więcej o programie"},
        {"El libro está sobre la mesa.", "na stole"},
        {"No se ha podido escribir la cabecera del fichero", "zapisać nagłówka"},
        {"Pruebe otra opción.", "Spróbuj innej opcji."},
        // data is fetched; authentication is a thing done once
        {"Obteniendo la información del escáner…", "Pobieranie informacji"},
        {"Se necesita autenticación para obtener los atributos.", "Wymagane jest uwierzytelnienie, aby pobrać atrybuty."},
        // what the keyboard puts in, an entry of a cache, a password field
        {"La lista de fuentes de entrada está vacía.", "Lista źródeł wprowadzania"},
        {"La entrada de caché se ha perdido.", "Wpis pamięci podręcznej"},
        {"Desactiva el menú en las entradas de contraseña.", "w polach hasła"},
        // what a value or a name must be is what it should be
        {"El nombre debe tener menos de diez caracteres.", "Nazwa powinna mieć mniej niż dziesięć znaków."},
    });
}

// ---- Polish to Spanish: articles of kinds, of new things and of what a thing is ----

// Things of a kind in the plural are bare after "con", "en" or "entre" and
// beside another plural; words that point at the very things, people one
// is with and "todos" keep the article. The second of two new things is new
// too, and what is selected is the one the reader sees.
TEST(FreedictBuild, PolishPluralKindsAndJoinedThingsTakeTheirArticle) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain(
        {{"Kupiłem jabłka i gruszki.", "manzanas y peras."},
         {"Odległość jest podana w pikselach.", " en píxeles."},
         {"Na półce stoją książki i zeszyty.", " libros y cuadernos."},
         {"W następujących przypadkach program się zamknie.", "En los casos siguientes"},
         {"Na drugich światłach skręć w prawo.", "En los segundos "},
         {"Rozmawiam z dziećmi.", "con los niños."},
         {"Mam brata i siostrę.", "un hermano y una hermana."},
         {"Wybierz skaner z listy.", " el escáner de la lista."}});
}

// The translations of the Polish sentences hold none of the Spanish parts.
void ExpectPolishTranslationsLack(const std::vector<TPolishPart>& cases) {
    const std::string folder = " --folder '" + Built.string() + "'";
    for (const auto& c : cases) {
        const TResult r = RunDictool(std::string("translate pl-es '") + c.Polish + "'" + folder);
        EXPECT_EQ(r.Out.find(c.Spanish), std::string::npos) << c.Polish << " -> " << r.Out;
    }
}

// What a thing is said to be classes it ("X to Y", "To jest Y", "jest" + a
// noun with more after it); a bare profession and plurals stay bare. A
// subject new to the reader after its verb, also after "jest" opened by a
// place, takes "un", and is bare in the plural; so does something new
// after "de". A genitive after "typ" or "rodzaj" is the kind itself.
TEST(FreedictBuild, PolishWhatAThingIsAndWhatAppearsIsIndefinite) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain(
        {{"To jest dobry pomysł.", " es una buena idea."},
         {"Brasero to aplikacja do nagrywania płyt.", "Brasero es una aplicación "},
         {"Mój brat jest lekarzem.", " es médico."},
         {"W kuchni jest stół.", " una mesa."},
         {"Tworzenie nowego pliku trwa chwilę.", " de un archivo nuevo "},
         {"Zmień rodzaj czcionki.", "tipo de fuente."},
         {"Zmień typ konta.", "tipo de cuenta."}});
    ExpectPolishTranslationsLack({{"To są jabłka.", "las manzanas"}, {"Wystąpiły błędy.", "los errores"}});
}

// "jeden z" takes the Spanish gender of the things it is one of, which are
// many and known, and a possessive among them stands alone.
TEST(FreedictBuild, PolishOneOfThemAgreesWithThem) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wybierz jedną z opcji.", " una de las opciones."},
                                     {"Jedna z kart jest pusta.", "Una de las "},
                                     {"Jeden z moich przyjaciół mieszka w Madrycie.", "Uno de mis amigos "}});
}

// ---- Spanish to Polish: help text: what the reader may do, and "le" of the
// reader ----

// "puede" after a place or a time that opens the sentence ("Aquí", "En la
// pestaña…") has no subject either: what may be done there. A subject, or
// "si" before it, keeps it a person's.
TEST(FreedictBuild, SpanishHelpPuedeAfterWhereOrWhen) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({
        {"Aquí puede elegir un color de fondo.", "Tutaj można wybrać"},
        {"Después de esta operación puede cerrar la ventana.", "operacji można zamknąć"},
        {"Desde allí puede abrir el vídeo.", "Stamtąd można otworzyć"},
        {"En este caso el programa puede fallar.", "program może"},
        {"Si no puede ver el botón, mueva el ratón.", "nie możesz"},
    });
}

// What a program or an option lets the reader do takes no "mu": the reader
// is meant, also after a gerund or an infinitive; a named person keeps it.
TEST(FreedictBuild, SpanishHelpLeOfTheReader) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"El Gestor de archivos le permite cifrar un archivo.", "Menedżer plików pozwala zaszyfrować plik."},
        {"El complemento puede mostrarle varias estadísticas.", "Wtyczka może wyświetlić różne statystyki."},
    });
    ExpectSpanishTranslationsContain({
        {"El programa incluye varios temas, permitiéndole cambiar la apariencia.", "pozwalając zmienić"},
        {"El programa le preguntará si quiere guardar el archivo.", "Program zapyta"},
        {"María le permite usar el coche.", "mu pozwala"},
    });
}

// A capitalised infinitive after the thing it labels ("el botón Buscar")
// or after clicking is the label, a command in Polish; the common menus
// take their Polish captions.
TEST(FreedictBuild, SpanishHelpLabelsAfterMenuWords) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({
        {"El botón Buscar abre un diálogo.", "Przycisk Poszukaj"},
        {"Marque la casilla Mostrar al inicio.", "pole Wyświetl"},
        {"Seleccione la opción Guardar automáticamente.", "opcję Zapisz"},
        {"Añada archivos pulsando Añadir en la barra de herramientas.", "klikając przycisk Dodaj"},
        {"Abra el menú Ver y elija Pantalla completa.", "menu Widok"},
        {"En el menú Editar, elija Preferencias.", "menu Edycja"},
    });
}

// What the present "se" says is done to a thing as a rule is the passive of
// "być" agreeing with it; where a thing is stays "się".
TEST(FreedictBuild, SpanishHelpPresentPassiveOfSe) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({
        {"Los cambios se guardan automáticamente.", "Zmiany są zapisywane automatycznie."},
        {"La lista se muestra en la parte izquierda de la ventana.", "Lista jest wyświetlana"},
        {"Las imágenes se guardan en formato PNG.", "Obrazy są zapisywane w formacie PNG."},
        {"El archivo se encuentra en la carpeta personal.", "znajduje się"},
        {"Los archivos se guardarán en la carpeta.", "Pliki zostaną zapisane"},
    });
}

// A key pressed by its name is called a key, a combination keys; a label
// clicked with no name of its kind is a button, a menu path is not.
TEST(FreedictBuild, SpanishHelpKeysAndButtonsNamed) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({
        {"Pulse Esc para salir.", "Naciśnij klawisz Esc"},
        {"Puede salir pulsando F11.", "naciskając klawisz F11"},
        {"Pulse Ctrl+P y elija la impresora.", "Naciśnij klawisze Ctrl+P"},
        {"Pulse CtrlO para abrir un archivo.", "Naciśnij klawisze CtrlO"},
        {"Pulse la tecla Intro.", "Naciśnij klawisz Enter."},
        {"Pulse Guardar para salir.", "Kliknij przycisk Zapisz"},
        {"Pulse Editar > Copiar.", "Kliknij Edytuj"},
        {"Seleccione el texto y pulse el botón derecho del ratón.", "kliknij prawym przyciskiem myszy."},
        {"Mantenga pulsada la tecla Ctrl y pulse las imágenes.", "Przytrzymaj klawisz Ctrl"},
    });
}

// "si quiere que" wishes a thing done ("żeby"), and in a sentence that
// speaks to the reader a thing of "su" is the reader's, left unsaid; a
// person of "su" keeps "jego".
TEST(FreedictBuild, SpanishHelpWishesAndTheReadersThings) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({
        {"Marque la casilla si quiere que las imágenes se muestren en orden.", "chcesz, żeby obrazy"},
        {"Si quiere que sus diapositivas se repitan, marque la casilla.", "chcesz, żeby slajdy"},
        {"Marque Secuencia en bucle si quiere que sus diapositivas se repitan.", "chcesz, żeby slajdy"},
        {"Pulse Guardar y su documento se guardará.", "i dokument zostanie zapisany"},
        {"Pulse Guardar y su hermano lo verá.", "jego brat"},
    });
}

// "solo" before what it limits is "tylko", alone after being; "cada" with a
// number counts an interval; "donde puede" is where one may do a thing.
TEST(FreedictBuild, SpanishHelpOnlyEveryAndWhere) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({
        {"Sólo se muestran los archivos de texto.", "Tylko są wyświetlane pliki tekstowe."},
        {"Es solo un ejemplo.", "tylko przykład"},
        {"Estoy solo en casa.", "Jestem sam"},
        {"El programa comprueba el correo cada 10 minutos.", "co 10 minut"},
        {"Los cambios se guardan cada cinco minutos.", "co pięć minut"},
        {"Cada usuario tiene su carpeta.", "Każdy użytkownik"},
        {"Se abre un diálogo donde puede escribir la palabra.", "gdzie można wpisać"},
    });
}

// ---- Polish to Spanish: messages: reports, labels and their articles ----

// A report ended by a full stop with no verb, opened by an error, a lack
// or an invalid thing, names it bare; a description of a thing keeps its
// article. "to" as a copula and "nie powiodło się" are verbs, so a text
// with them is a sentence, and "brak" before its noun stays "no hay".
TEST(FreedictBuild, PolishReportsWithoutVerbNameTheirThingBare) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Błąd przydzielenia pamięci dla obrazu.", "Error de asignación de memoria para"},
                                     {"Nieprawidłowy format daty.", "Formato de fecha no válido."},
                                     {"Brak pamięci.", "Memoria insuficiente."},
                                     {"Liczba stron w dokumencie.", "El número de páginas"},
                                     {"Prawidłowe wartości to:", "Los valores válidos son:"},
                                     {"Operacja nie powiodła się", "La operación "},
                                     {"Brak wolnego miejsca na dysku.", "No hay espacio libre"},
                                     {"Błąd odczytu pliku konfiguracyjnego.", "Error de lectura del "},
                                     {"Wystąpił błąd protokołu.", "un error de protocolo."}});
}

// The neuter "to" before its noun is a determiner that takes the noun's
// Spanish gender; standing alone as an object it is the clitic.
TEST(FreedictBuild, PolishNeuterToBeforeItsNounAgreesWithIt) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zamknij to okno.", "esta ventana."},
                                     {"To pole wyboru jest zaznaczone.", "Esta casilla"},
                                     {"Wykonaj to polecenie.", "este comando."},
                                     {"Zrób to.", "Hazlo."}});
}

// A noun after "brak" or after a perfective verb that governs the genitive
// is a genitive, most often singular, not the plural spelt alike.
TEST(FreedictBuild, PolishGenitiveAfterBrakAndUzycIsSingular) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Użyj myszy, aby przeciągnąć obraz.", " el ratón "},
                                     {"Brak połączenia z siecią.", "No hay conexión "},
                                     {"Brak nazwy pliku.", "No hay nombre "}});
    ExpectPolishTranslationsLack({{"Brak plików.", "No hay fichero."}});
}

// "żadnych" + a plural object is "ningún"/"ninguna" + the singular.
TEST(FreedictBuild, PolishNoneIsSingularInSpanish) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Nie znaleziono żadnych wyników.", "ningún resultado."},
                                     {"Program nie obsługuje żadnych formatów obrazu.", "ningún formato "},
                                     {"Nie mam żadnych pytań.", "ninguna pregunta."}});
}

// "procent" after a number is "por ciento", alone "porcentaje".
TEST(FreedictBuild, PolishPercentAfterANumber) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Pobrano 50 procent pliku.", " 50 por ciento "},
                                     {"Wybierz procent.", " porcentaje."}});
}

// A verbal noun said as an infinitive that makes or adds something makes
// its genitive a new thing; one that removes it keeps the known one.
TEST(FreedictBuild, PolishObjectOfAMakingActionIsNew) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Dodanie zakładki", "Añadir un marcador"},
                                     {"Tworzenie kopii zapasowej", "Crear una copia de seguridad"},
                                     {"Usunięcie zakładki", "Eliminar el marcador"}});
}

// A foreign program name with capitals inside it loses its Polish genitive
// ending and takes "de" after a noun; Polish words written together are
// the items of a menu path, translated each, not a name.
TEST(FreedictBuild, PolishForeignNamesLoseTheirPolishEndings) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wtyczka GStreamera nie działa.", " de GStreamer "},
                                     {"Zaktualizuj metadane AppStreamu.", " de AppStream."},
                                     {"Otwórz UstawieniaDrukarka.", "ConfiguraciónImpresora"}});
}

// The moving and the showing named by a verbal noun are said with the
// verb's infinitive, as the other actions of labels are.
TEST(FreedictBuild, PolishMovingAndShowingAreInfinitives) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Przeniesienie pliku do kosza", "Mover el "},
                                     {"Wyświetlanie ukrytych plików", "Mostrar los "}});
}

// "jest nieprawidłowy" is "no es válido": the "no" of the adjective goes
// before the copula, where it fits the adjective's agreement.
TEST(FreedictBuild, PolishNegatedAdjectiveAfterTheCopula) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Format pliku jest nieprawidłowy.", " no es válido."},
                                     {"Czas oczekiwania był nieprawidłowy.", " no era válido."}});
    ExpectPolishTranslationsLack({{"Wybrana operacja jest nieprawidłowa.", " no es válido."}});
}

// A mode named by what follows it is bare after "en"; one said by its
// adjective keeps the article.
TEST(FreedictBuild, PolishModeNamedByItsGenitiveIsBare) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Otwórz plik w trybie zapisu.", " en modo de "}});
}

// A question opened by "czy na pewno" asks to confirm; elsewhere "na
// pewno" stays an adverb.
TEST(FreedictBuild, PolishQuestionsThatAskToConfirm) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Czy na pewno chcesz usunąć ten plik?", "¿Seguro que quieres "}});
    ExpectPolishTranslationsLack({{"Na pewno przyjdę.", "eguro que"}});
}

// What a program asks to be given (a file, a value, a password) is
// specified; what is handed to someone is not.
TEST(FreedictBuild, PolishPodacOfWhatAProgramAsksFor) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Podaj hasło.", "Especifica una contraseña."},
                                     {"Należy podać plik wejściowy.", "especificar un "}});
    ExpectPolishTranslationsLack({{"Podaj mi sól.", "specific"}});
}

// What a program needs is "necesitar" before the formal "requerir".
TEST(FreedictBuild, PolishWymagacIsNecesitar) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Program wymaga uwierzytelnienia.", " necesita "}});
}

// ---- Polish to Spanish: everyday sentences: letters, people, the kitchen, feelings ----

// The closings of a letter are set phrases, not an embrace described;
// "ludzie" are "personas", without the plural of "człowiek" beside them;
// seeing each other and missing someone take their Spanish verbs.
TEST(FreedictBuild, PolishEverydayLettersPeopleAndFeelings) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Ściskam cię mocno i pozdrawiam serdecznie.", "Un fuerte abrazo y saludos cordiales."},
                                     {"Ludzie przyszli.", "Las personas vinieron."},
                                     {"Widziałem ludzi.", "a las personas."},
                                     {"Zobaczymy się jutro.", "Nos veremos mañana."},
                                     {"Tęsknię za domem.", "Echo de menos la casa."},
                                     {"Boję się psów.", "Temo a los perros."},
                                     {"Na razie wszystko jest w porządku.", "todo está bien."},
                                     {"Oddzwonię za godzinę.", "Devolveré la llamada dentro de una hora."},
                                     {"Lubię gotować, ale nie lubię zmywać naczyń.", "no me gusta fregar los platos."},
                                     {"Kupiłem bochenek chleba.", "una barra de pan."},
                                     {"Wybuchła wojna.", " estallado la guerra."},
                                     {"Dworzec jest niedaleko.", " está cerca."}});
    ExpectPolishTranslationsLack({{"Ludzie mówią, że to prawda.", "{"}, {"Zgubiłem kartę bankową.", "pestaña"}});
}

// A counted group before or after a verb in the neuter past is its subject:
// the Spanish verb is plural and the group takes no "a" of an object; a
// measure of what lasted stays singular. "Tysiące" without a number before
// it is "miles", and an instrumental of "kilka" goes with its noun.
TEST(FreedictBuild, PolishCountedSubjectsAndAmounts) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Tysiące ludzi przyszło na koncert.", "Miles de personas vinieron al concierto."},
                                     {"Dwa tysiące ludzi.", "Dos mil personas."},
                                     {"Na spotkanie przyszło kilka osób.", " vinieron varias personas."},
                                     {"Dwoje dzieci spało.", "Dos niños dormían."},
                                     {"Przyszło dwóch mężczyzn.", "Vinieron dos hombres."},
                                     {"Zginęło trzech żołnierzy.", "Murieron tres soldados."},
                                     {"Dziecko zjadło pięć jabłek.", "El niño comió cinco manzanas."},
                                     {"Rozmawiałem z kilkoma kolegami.", " con varios amigos."},
                                     {"Użyj myszy, aby przesunąć okno.", "Usa el ratón "},
                                     {"W tej instalacji brakuje wtyczki.", "falta el complemento."}});
    ExpectPolishTranslationsLack({{"Trwało to pięć minut.", "Duraban"}});
}

// What someone does something with is the very thing at hand and keeps its
// article; what a thing comes with names a kind and is bare. "cały" before
// its noun is "todo" before the article, whole words are complete ones, and
// a number of "procent" is "por ciento".
TEST(FreedictBuild, PolishThingsAtHandWholesAndHundredths) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Przyjechał z walizkami.", "Llegó con las maletas."},
                                     {"Pomóż mi z zakupami.", " con las compras."},
                                     {"Dom z oknami.", "La casa con ventanas."},
                                     {"Naleśniki z jabłkami są pyszne.", " con manzanas "},
                                     {"Turecki (międzynarodowy, z martwymi klawiszami)", "con teclas muertas"},
                                     {"Zjadł całą pizzę.", "Comió toda la pizza."},
                                     {"Cała rodzina była w domu.", "Toda la familia estaba en casa."},
                                     {"Cały mój dom.", "Toda mi casa."},
                                     {"Szukaj tylko całych słów.", " palabras completas."},
                                     {"Ceny wzrosły o dziesięć procent.", " diez por ciento."},
                                     {"Procent ukończenia.", "porcentaje"}});
}

// A pronoun after "za" is its group, not a degree, and the verb's clitic
// also before the verb; "bardzo" of a verb is
// "mucho" after it; the pronoun liked with "lubić" is left out.
TEST(FreedictBuild, PolishPronounsBeforeTheirVerbAndMucho) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Bardzo za tobą tęsknię.", "Te echo mucho de menos."},
                                     {"Tęsknię za tobą.", "Te echo de menos."},
                                     {"Bardzo cię kocham.", "Te amo mucho."},
                                     {"Bardzo się cieszę.", "Me alegro mucho."},
                                     {"Bardzo lubię kawę.", "Me gusta mucho el café."},
                                     {"Lubię go.", "Me gusta."},
                                     {"Bardzo ładny dom.", " muy bonita."}});
}

// What a measure holds is named bare, part of a set names the very things.
TEST(FreedictBuild, PolishMeasuresAndPartsOfASet) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Dodaj dwie łyżki cukru i szczyptę soli.", "dos cucharas de azúcar y una pizca de sal."},
                                     {"Kup kilogram mąki.", "un kilo de harina."},
                                     {"Połowa uczniów nie zrobiła zadania.", "La mitad de los alumnos "},
                                     {"Większość dokumentów nie używa tej funkcji.", "La mayoría de los documentos "},
                                     {"Smak kawy.", "El sabor del café."},
                                     {"Lista plików.", "La lista de archivos."}});
}

// Thanks to the one spoken to, tables for so many people, films seen and
// the hours of the late afternoon.
TEST(FreedictBuild, PolishThanksTablesFilmsAndHours) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Dziękuję ci za list.", "Gracias por la carta."},
                                     {"Bardzo wam dziękuję.", "Muchas gracias."},
                                     {"Chciałbym zarezerwować stolik na dwie osoby.", " mesa para dos personas."},
                                     {"Wieczorem oglądaliśmy film.", " veíamos la película."},
                                     {"Spotkajmy się o osiemnastej.", " a las 18."}});
}

// A day of a month is its number: "el 5 de mayo", "hasta el 3 de julio".
TEST(FreedictBuild, PolishDaysOfTheMonth) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Urodziłem się piątego maja.", "Nací el 5 de mayo."},
                                     {"Przyjadę pierwszego lipca.", " el 1 de julio."},
                                     {"Od dwudziestego pierwszego czerwca do trzeciego lipca.",
                                      "Desde el 21 de junio hasta el 3 de julio."},
                                     {"W maju.", "En mayo."}});
}

// ---- Polish to Spanish: help paragraphs: places in the window, owners and
// the clause's subject ----

// "w oknie", "na liście", "w menu" take the genitive after them as any noun
// does ("en la ventana del documento"), a label stays bare after them, and
// "liście" is the list of help text.
TEST(FreedictBuild, PolishPlacesInTheWindowKeepTheirGenitive) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"W oknie dokumentu kliknij przycisk.", "En la ventana del documento pulsa"},
                                     {"Zmień rozmiar czcionki w oknie ustawień.", "en la ventana de configuración."},
                                     {"Na liście plików wybierz plik.", "En la lista de "},
                                     {"W menu programu wybierz opcję.", "En el menú de la aplicación "},
                                     {"W menu Plik wybierz Zapisz.", "En el menú Archivo selecciona Guardar."},
                                     {"W oknie kliknij przycisk.", "En la ventana pulsa el botón."}});
}

// "jego", "jej", "ich" before a noun after a verb name its owner ("su"); a
// verb of giving or telling keeps "jej" its dative ("dale la llave").
TEST(FreedictBuild, PolishOwnersAfterAVerbAreSu) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wpisz jego nazwę w polu.", "Escribe su nombre en el campo."},
                                     {"Możesz usunąć jej zawartość.", "Puedes eliminar su contenido."},
                                     {"Kliknięcie pola przełącza jego stan.", " cambia su estado."},
                                     {"Zmień ich nazwy.", "Cambia sus nombres."},
                                     {"Daj jej klucz.", "Dale la "}});
}

// A "to" just after the verb that opens its clause is its subject, named
// first in Spanish; the object "to" of a command is its clitic.
TEST(FreedictBuild, PolishToAfterItsVerbIsTheSubject) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Może to potrwać kilka minut.", "Esto puede durar "},
                                     {"Oznacza to, że plik jest pusty.", "Esto significa que el fichero está vacío."},
                                     {"Jeśli plik jest duży, może to potrwać.", "es grande, esto puede "},
                                     {"Zrób to teraz.", "Hazlo ahora."},
                                     {"Umożliwi to wybór formatu.", "Esto permitirá la selección del formato."}});
}

// "to" between a noun and its own noun in a clause without a verb is the
// copula; before its noun it is the demonstrative of the noun's Spanish
// gender; as the object of an infinitive it is the clitic on it, and after
// "można" what can be done.
TEST(FreedictBuild, PolishToAsCopulaDemonstrativeAndObject) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Adres to położenie źródła danych.", "La dirección es la ubicación "},
                                     {"Kliknij to pole.", "Pulsa este campo."},
                                     {"Wybierz bazę, która zawiera to hasło.", " esta contraseña."},
                                     {"Aby to wyłączyć, kliknij przycisk.", "Para desactivarlo, pulsa el botón."},
                                     {"Możesz to zmienić w ustawieniach.", "Puedes cambiarlo "},
                                     {"Zwykle można to zrobić za pomocą skrótu.", "Normalmente esto se puede hacer "}});
}

// "do" with the noun of an action is the purpose, "para" and the verb,
// also where the noun's own meaning keeps only the verb's root
// ("przenoszenie": movimiento, mover); "liście" is the list.
TEST(FreedictBuild, PolishPurposeOfAnActionAndTheList) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Jest to przydatne do przenoszenia plików między komputerami.", "útil para mover "},
                                     {"Plik jest na liście.", "El fichero está en la lista."},
                                     {"Na liście Urządzenia wybierz dysk.", "En la lista Dispositivo"}});
}

// A relative clause that picks its noun out stands without commas: after a
// preposition, and before the main clause's verb; "zostanie" after
// "które" is the verb.
TEST(FreedictBuild, PolishRelativeClausesWithoutCommas) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wybierz katalog, w którym zapisać plik.", "Selecciona la carpeta en la que guardar"},
                                     {"Zdjęcie, które zostanie zapisane, pojawi się w galerii.", "La foto que se guardará aparecerá "},
                                     {"W oknie, które zostanie otwarte, wpisz adres.", "En la ventana que se abrirá, escribe"},
                                     {"Pliki, które wybrałeś, zostaną usunięte.", "Los ficheros que has seleccionado se eliminarán."}});
}

// An object clitic takes the Spanish gender of the noun it stands for: the
// subject or object before it, not a genitive or a place in between.
TEST(FreedictBuild, PolishCliticsAgreeWithTheirNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zaznacz katalog i usuń go.", "Selecciona la carpeta y elimínala."},
                                     {"Obróć obraz i zapisz go.", "Gira la imagen y guárdala."},
                                     {"Otwórz okno i zamknij je.", "Abre la ventana y ciérrala."},
                                     {"Wybierz pliki i przeciągnij je do okna.", "Selecciona los archivos y arrástralos "},
                                     {"Zaznacz plik w katalogu i usuń go.", " y elimínalo."},
                                     {"Jeśli plik klucza został pobrany, można go zaimportować.", " se puede importar."},
                                     {"Po włączeniu wtyczki należy ją skonfigurować.", " configurarlo."}});
}

// A participle after "jest" in a clause without its subject agrees with
// the noun it speaks of, in that noun's Spanish gender.
TEST(FreedictBuild, PolishParticiplesWithoutSubjectAgreeWithTheirNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Jeżeli drukarka nie działa, sprawdź, czy jest włączona.", "si está activada."},
                                     {"Jeśli ikona nie działa, sprawdź, czy jest zaznaczona.", "si está seleccionado."},
                                     {"Jeśli okno nie działa, sprawdź, czy jest otwarte.", "si está abierta."}});
}

// A plural object before "można" makes "se pueden" (a Polish plural that
// Spanish says in the singular keeps "se puede"); "co" before a number is
// "cada"; "tylko wtedy, gdy" is "sólo cuando".
TEST(FreedictBuild, PolishObjectsBeforeMoznaAndWordsOfTime) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Przypisy można wstawiać na każdej stronie dokumentu.", "Las anotaciones se pueden insertar "},
                                     {"Pliki można usunąć.", "Los archivos se pueden eliminar."},
                                     {"Plik można usunąć.", "El archivo se puede eliminar."},
                                     {"Wszystkie ustawienia można zmienić w oknie Preferencje.", " se puede cambiar "},
                                     {"Program tworzy kopię zapasową co dziesięć minut.", " cada diez minutos."},
                                     {"Ta opcja jest dostępna tylko wtedy, gdy komputer jest podłączony do sieci.",
                                      "disponible sólo cuando el equipo"}});
}

// ---- Spanish to Polish: everyday talk: likes and missing someone, how one
// feels, numbers of people, a recipe's commands ----

// The dative of the one something pleases stands inside "podoba się", and
// a person named first ("A Pedro le gusta") is said once, in the dative;
// one misses someone "za" them; cold and heat are felt in the dative.
TEST(FreedictBuild, SpanishEverydayLikesMissingAndFeelings) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"No me gusta la leche.", "Nie podoba mi się mleko."},
        {"Me encanta este libro.", "Bardzo podoba mi się ta książka."},
        {"A Pedro no le gusta el fútbol.", "Piotrowi nie podoba się piłka nożna."},
        {"A mí me gusta el café.", "Mnie podoba się kawa."},
        {"Te echo de menos.", "Tęsknię za tobą."},
        {"Te echo mucho de menos.", "Bardzo tęsknię za tobą."},
        {"Tengo frío.", "Jest mi zimno."},
    });
    const std::vector<TSpanishPart> cases = {
        {"Miles de personas salieron a la calle.", "Tysiące osób"},
        {"A mi hermana le gustan los gatos.", "Mojej siostrze podobają się koty"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// A familiar command whose form is also a statement ("Corta") is a
// command when the one joined to it is plainly one ("fríela").
TEST(FreedictBuild, SpanishRecipeCommandsJoinedToAnEnclitic) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Corta la cebolla y fríela.", "Pokrój cebulę i usmaż ją."},
        {"Pela las patatas y lávalas.", "Obierz ziemniaki i umyj je."},
    });
}

// A person is called on the telephone (dzwonić do), a story is told; one
// lives somewhere; going away says no "się"; one walks about a park; what
// one learns or stops doing is an activity (imperfective).
TEST(FreedictBuild, SpanishEverydayCallingTellingLivingAndGoing) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Llamé a mi madre ayer.", "Zadzwoniłem do mojej matki wczoraj."},
        {"Vivo en Madrid.", "Mieszkam w Madrycie."},
        {"Me voy a casa.", "Idę do domu."},
        {"Tengo que irme.", "Muszę pójść."},
        {"Quiero aprender a tocar la guitarra.", "Chcę nauczyć się grać na gitarze."},
        {"Mi habitación está en el segundo piso.", "Mój pokój jest na drugim piętrze."},
    });
    const std::vector<TSpanishPart> cases = {
        {"Te llamo mañana.", "do ciebie"},
        {"Mi abuelo me contó una historia.", "opowiedział"},
        {"El domingo quiero dar un paseo por el parque.", "spacerować po parku"},
        {"Hubo un accidente en la autopista.", "na autostradzie"},
        // a function is still called
        {"La aplicación debe llamar a la biblioteca de nuevo", "wywołać"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// How one is after "estar" is the adjective, and we or you in the
// masculine plural take the personal plural.
TEST(FreedictBuild, SpanishEverydayHowOneIs) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Estoy muy cansado.", "Jestem bardzo zmęczony."},
        {"Estamos cansados.", "Jesteśmy zmęczeni."},
        {"La tienda está abierta.", "Sklep jest otwarty."},
    });
}

// A letter greets its reader in the vocative; something of a kind is in
// the genitive after "coś"; one writes "z" a place; an adjective of size or
// looks, with its degree, stands before its noun even when a place follows.
TEST(FreedictBuild, SpanishEverydayLetterAndDescriptions) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Querida Ana, te escribo desde la playa.", "Droga Anno, piszę ci z plaży."},
        {"¿Tienes algo nuevo?", "Czy masz coś nowego?"},
        {"Tengo una casa muy grande.", "Mam bardzo duży dom."},
    });
    const std::vector<TSpanishPart> cases = {
        {"Querido Pedro:", "Drogi Piotrze"},
        {"¿Tiene usted algo más barato?", "coś tańszego"},
        {"Mis abuelos viven en un pueblo pequeño en el norte.", "w małej wsi na północy"},
        {"Me contó una historia muy bonita.", "bardzo ładną historię"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// Polite talk: a question to usted that names no one takes "pan"; one is
// excused, pays by card and gets in for free; sons and daughters together
// are children.
TEST(FreedictBuild, SpanishEverydayPoliteTalk) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"¿Cómo está usted?", "Jak się pan ma?"},
        {"Usted puede pagar con tarjeta.", "Pan może zapłacić kartą."},
        {"Esta tarjeta le permite entrar gratis.", "Ta karta pozwala wejść za darmo."},
        {"Mis hijos van al colegio.", "Moje dzieci idą do szkoły."},
    });
    const std::vector<TSpanishPart> cases = {
        {"¿Quiere un café?", "Czy chce pan"},
        {"¿Desea algo más?", "Czy chce pan coś więcej?"},
        {"Perdone, ¿sabe dónde está la estación?", "Przepraszam, czy"},
        // a thing asked about keeps its own person
        {"¿Funciona el ascensor?", "Czy działa winda?"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// Verbs of feeling and memory with the Polish preposition and case they
// govern; a name one is called by stays in the nominative; a train leaves
// (odjeżdża); food is fried "na" a pan.
TEST(FreedictBuild, SpanishEverydayVerbsWithTheirPrepositions) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Ella se preocupa por todo.", "Ona martwi się o wszystko."},
        {"¿Te acuerdas de mi hermano?", "Pamiętasz mojego brata?"},
        {"Todo depende del tiempo.", "Wszystko zależy od czasu."},
        {"Mi padre se enfadó con mi hermano.", "Mój ojciec rozzłościł się na mojego brata."},
        {"Mi hermano se llama Pablo.", "Mój brat nazywa się Paweł."},
        {"El tren sale a las ocho.", "Pociąg odjeżdża o ósmej."},
    });
    const std::vector<TSpanishPart> cases = {
        {"Mi padre se enfadó mucho.", "bardzo"},
        {"Fríe la cebolla en la sartén.", "na patelni"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// "no" and the second person of the present subjunctive opening a sentence
// forbid: the Polish negated imperative.
TEST(FreedictBuild, SpanishEverydayFamiliarProhibitions) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"No hagas eso.", "Nie rób tego."},
        {"No te rías de mí.", "Nie śmiej się ze mnie."},
        {"No abras la puerta.", "Nie otwieraj drzwi."},
    });
    const std::vector<TSpanishPart> cases = {
        // a wish after "que" is no prohibition
        {"No quiero que comas tanto.", "Nie chcę"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// How much one likes or hurts comes first: "bardzo podoba mi się"; a
// negated liking keeps its order (not much).
TEST(FreedictBuild, SpanishEverydayHowMuchOneLikes) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Me gusta mucho la música clásica.", "Bardzo podoba mi się muzyka klasyczna."},
        {"Me duele mucho la cabeza.", "Bardzo boli mnie głowa."},
        {"No me gusta mucho.", "Nie podoba mi się bardzo."},
    });
}

// ---- Polish to Spanish: key names ----

// "Win" on a key cap is the Windows key; "win" in lower case is still the
// genitive plural of wine.
TEST(FreedictBuild, PolishWinKeyIsNotWine) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Lewy Ctrl+lewy Win", "tecla Windows"},
                                     {"Menu pod Win", "tecla Windows"},
                                     {"Nie lubię win.", "vinos"}});
}

// ---- Spanish to Polish: help-text constructions ----

// "debería" is "powinien" in the present, agreeing with its subject's
// number and gender.
TEST(FreedictBuild, SpanishShouldAgreesWithItsSubject) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    const std::vector<TSpanishPart> cases = {
        {"Las fotos deberían aparecer en la lista.", "Zdjęcia powinny"},
        {"La copia debería terminar pronto.", "powinna"},
        {"El mensaje debería desaparecer.", "Komunikat powinien"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// A sentence that opens with "si" or "cuando" and leaves its subject unsaid
// speaks to the reader: its verb, the main verb after it and the verbs of
// the sentences after it are in the second person, "su" on a subject is
// left unsaid, and a command after the condition stays a command. A person
// named before, "hay" and a verb of things keep the third person.
TEST(FreedictBuild, SpanishConditionSpeaksToTheReader) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Si intenta abrir una imagen, obtendrá un error.", "Jeśli próbujesz otworzyć obraz, uzyskasz błąd."},
        {"Si tiene un documento largo, debería añadir páginas.", "Jeśli masz długi dokument, powinieneś dodać strony."},
        {"Si no funciona, debe reiniciar el equipo.", "Jeśli nie działa, należy uruchomić ponownie komputer."},
        {"Si no lo ha hecho, abra el menú.", "Jeśli go nie zrobiłeś, otwórz menu."},
        {"Cuando termine, cierre la ventana.", "Kiedy zakończysz, zamknij okno."},
        {"Si su teclado no tiene la tecla, puede usar otra.", "Jeśli klawiatura nie ma klawisza, można używać innej."},
        {"Juan llega tarde. Si tiene tiempo, come con nosotros.", "Jan spóźnia się. Jeśli ma czas, je z nami."},
        {"Si hay espacio libre, el archivo se guarda.", "Jeśli jest wolne miejsce, plik zapisuje się."},
    });
    const std::vector<TSpanishPart> cases = {
        {"Pulse Aceptar. Si cambia de idea, puede cancelar.", "Jeśli zmieniasz"},
        {"Cuando crea una clave, el programa la firma.", "Kiedy tworzysz klucz"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// A relative "que" before a verb that takes an object and has none after it
// is that object; the subject left unsaid is the reader where the sentence
// speaks to them. A relative before an intransitive verb or one with its
// own object stays the subject.
TEST(FreedictBuild, SpanishRelativeQueAsTheObject) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"El programa muestra la lista que tiene.", "Program wyświetla listę, którą ma."},
        {"Abra la foto que guardó ayer.", "Otwórz zdjęcie, które zapisałeś wczoraj."},
        {"Pulse la carpeta que está viendo.", "Kliknij katalog, który widzisz."},
        {"Elija la imagen que muestra el texto.", "Wybierz obraz, który wyświetla tekst."},
    });
}

// The object pronoun of an infinitive, and "esto" as its whole object, stand
// before it; an infinitive said as a verbal noun keeps its pronoun after it.
TEST(FreedictBuild, SpanishPronounBeforeItsInfinitive) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Para hacer esto, pulse el botón.", "Aby to zrobić, kliknij przycisk."},
        {"Pulse el botón para moverla.", "Kliknij przycisk, aby ją przenieść."},
        {"Puede cambiarlo en cualquier momento.", "Można go zmienić w każdej chwili."},
        {"Antes de guardarlo, revise el texto.", "Przed zapisaniem go, sprawdź tekst."},
    });
}

// What a tool is used for, and what a thing is useful, needed or ready for,
// is "do" and the verbal noun, the infinitives joined to it too; "para
// hacerlo" and a purpose that asks stay clauses with "aby".
TEST(FreedictBuild, SpanishUsedForWithVerbalNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Esta opción se utiliza para cambiar el color.", "Ta opcja jest używana do zmiany koloru."},
        {"Puede usar Brasero para crear un disco.", "Można używać Brasero do tworzenia dysku."},
        {"Los archivos son útiles para almacenar y leer información.",
         "Pliki są przydatne do przechowywania i czytania informacji."},
        {"Use esta opción para hacerlo.", "Użyj tej opcji, aby to zrobić."},
    });
}

// A verb right after "que" is no command, and a relative subjunctive with
// no subject of its own is the reader's choice.
TEST(FreedictBuild, SpanishSubjunctiveAfterRelativeQue) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Para ver los archivos que estén en la carpeta, seleccione Ver.",
         "Aby wyświetlić pliki, które są w katalogu, wybierz Zobacz."},
        {"El programa buscará la fuente que seleccione.", "Program poszuka źródła, które wybierzesz."},
        {"Quiero un coche que funcione.", "Chcę samochód, który działa."},
    });
}

// In a text that speaks to the reader, "le" before a verb that is no command
// is the reader's dative; a person named keeps "mu".
TEST(FreedictBuild, SpanishReadersDative) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    const std::vector<TSpanishPart> cases = {
        {"Si le gusta, puede cambiar el color.", "Jeśli ci "},
        {"Si no le queda mucho espacio libre, borre archivos.", "Jeśli ci nie zostaje"},
        {"María le permite salir.", "Maria mu pozwala"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// "Es útil" opening a sentence speaks of what was just said: "Jest to
// przydatne", neuter; after "esto" neuter too. An adjective with a gender
// of its own agrees with the noun before, and after "y" the subject goes on.
TEST(FreedictBuild, SpanishNeuterPredicateOfIt) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Es útil para transferir archivos.", "Jest to przydatne do przesyłania plików."},
        {"Es muy importante.", "Jest to bardzo ważne."},
        {"Esto es útil para los usuarios.", "To jest przydatne dla użytkowników."},
        {"La casa es grande. Es bonita.", "Dom jest duży. Jest ładna."},
    });
    const std::vector<TSpanishPart> cases = {
        {"El archivo es pequeño y es útil.", "i jest przydatny"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// An object said first and taken up by a clitic before each of two verbs
// joined by "y" stays the object, the clitics say nothing, and the group
// after the second verb is the subject.
TEST(FreedictBuild, SpanishFrontedObjectOfTwoVerbs) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"El libro lo escribe y lo publica mi hermano.", "Książkę pisze i publikuje mój brat."},
        {"Los juegos los desarrolla y los mantiene una comunidad.", "Gry rozwija i utrzymuje społeczność."},
    });
}

// "Una vez que" opens a time as "cuando" does, and a command after an
// opening "después de" stays a command.
TEST(FreedictBuild, SpanishCommandAfterAnOpeningTime) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Después de guardar el archivo, cierre la ventana.", "Po zapisaniu pliku, zamknij okno."},
        {"Una vez que tenga su cuenta, inicie sesión.", "Gdy już będziesz mieć konto, zaloguj się."},
    });
}

// ---- Polish to Spanish: help constructions ----

// A capitalised label that a command to choose or click takes, and a second
// label joined to it, are named bare, as Spanish help names them.
TEST(FreedictBuild, PolishLabelAfterChoosingIsBare) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wybierz Preferencje i kliknij Zapisz.", "Selecciona Preferencias y"},
                                     {"Wybierz Nowy dokument.", "Selecciona Nuevo documento"},
                                     {"Wybierz Widok lub Edycja.", "Selecciona Vista o Edición"},
                                     {"Aby wybrać Ustawienia, kliknij menu.", "seleccionar Configuración"}});
    // a label after no command, and a lower-case object, keep their article
    ExpectPolishTranslationsContain({{"Opróżnij Kosz.", "la Papelera"}, {"Wybierz plik.", "el archivo"}});
}

// A superlative takes the definite article, and "mejor", "peor", "mayor"
// compare by themselves, with no "más" before them.
TEST(FreedictBuild, PolishSuperlativesOfComparingAdjectives) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wybierz najlepszą opcję.", "la mejor opción"},
                                     {"To jest najgorszy pomysł.", "la peor idea"},
                                     {"Zaznacz kolumnę z największą liczbą punktów.", "el número mayor"},
                                     {"Jest najszybszym programem.", "la aplicación más rápida"}});
    ExpectPolishTranslationsLack({{"Wybierz najlepszą opcję.", "más mejor"}, {"To jest najgorszy pomysł.", "una"}});
}

// The impersonal "se" agrees with the plural object of its infinitive also
// across an adverb or a particle; a plural that Spanish says in the
// singular keeps "se puede".
TEST(FreedictBuild, PolishImpersonalSeAgreesAcrossAdverbs) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Można także dodawać pliki.", "se pueden añadir"},
                                     {"Można dodać tutaj nowe pliki.", "Se pueden añadir"},
                                     {"Można też nacisnąć klawisze strzałek.", "se pueden pulsar"},
                                     {"Można także zmienić ustawienia.", "se puede cambiar la configuración"},
                                     {"Można też użyć tego programu.", "se puede usar"}});
}

// A capitalised word after a command to click or choose, or after
// "przycisk", is a button label written as a command, said as the
// Spanish infinitive; in lower case the noun keeps its sense.
TEST(FreedictBuild, PolishCommandLabelIsReadAsAVerb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Kliknij Ustaw jako tapetę.", "Pulsa Establecer como"},
                                     {"Kliknij przycisk Ustaw jako domyślne.", "el botón Establecer"},
                                     {"Przeczytaj ustawy.", "leyes"}});
}

// An active participle after its noun and a comma says what the noun does:
// "que" and the present, with the "se" of a reflexive verb before it.
TEST(FreedictBuild, PolishParticipleAfterCommaIsARelativeClause) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Potrzebne jest konto, dające dostęp do usług.", ", que da acceso"},
                                     {"Pojawi się strzałka, wskazująca kierunek.", ", que indica"},
                                     {"Polari to klient IRC, integrujący się ze środowiskiem GNOME.", "que se integra"},
                                     {"Wybierz plik zawierający dane.", "archivo que contiene"}});
}

// "jak" after a verb asks how, "cómo" with no comma before it; "gdzie"
// after a noun is the relative "donde"; "jak" of a comparison stays
// "como".
TEST(FreedictBuild, PolishIndirectHowAndRelativeWhere) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Dowiedz się, jak zmienić tło.", "Averigua cómo cambiar"},
                                     {"Ten rozdział wyjaśnia, jak wyświetlić ukryte pliki.", "explica cómo mostrar"},
                                     {"Otwórz katalog, gdzie są pliki.", ", donde están"},
                                     {"Pokaż, gdzie jest plik.", "Muestra dónde"},
                                     {"Pliki, takie jak obrazy, są duże.", "tales como"}});
}

// A button label written as a command names its object bare: "Guardar
// partida".
TEST(FreedictBuild, PolishObjectInsideCommandLabelIsBare) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Kliknij przycisk menu i wybierz Zapisz grę.", "selecciona Guardar partida"},
                                     {"Kliknij Pokaż ukryte pliki.", "Pulsa Mostrar archivos ocultos"},
                                     {"Kliknij Zapisz, aby zapisać plik.", "guardar el archivo"}});
}

// A negation joined into a phrase ("jeśli nie", "jeszcze nie") still
// negates its verb: the object is the genitive singular and "nie ma" with
// no subject is "no hay".
TEST(FreedictBuild, PolishNegationInsideAPhraseGovernsTheGenitive) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Jeśli nie masz jeszcze konta, kliknij tutaj.", "cuenta,"},
                                     {"Jeśli nie widzisz okna, kliknij tutaj.", "no ves la ventana"},
                                     {"Jeśli nie ma pliku, kliknij tutaj.", "Si no hay archivo"},
                                     {"Jeszcze nie ma wyników.", "Todavía no hay resultados"}});
    ExpectPolishTranslationsLack({{"Jeśli nie masz jeszcze konta, kliknij tutaj.", "cuentas"}});
}

// "przed" before an action, even one said as a noun, is "antes de"; before
// a thing it stays a place.
TEST(FreedictBuild, PolishPrzedBeforeAnActionIsTime) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Przed zgłoszeniem błędu przeczytaj wytyczne.", "Antes del informe de error"},
                                     {"Przed otwarciem pliku zapisz dane.", "Antes de abrir el archivo"},
                                     {"Samochód stoi przed domem.", "delante de la casa"}});
}

// "za" before an adjective standing alone after "być" says too much of it,
// also in the plural and when a second one is joined to it; before a noun
// it keeps its own sense.
TEST(FreedictBuild, PolishZaBeforeAPredicativeAdjectiveIsDemasiado) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Jeśli pliki są za duże, usuń je.", "son demasiado grandes"},
                                     {"Obrazy są za ciemne lub za jasne.", "o demasiado"},
                                     {"Dziękuję za dobre rady.", "Gracias por"}});
}

// The copula "to" after a subject of either number takes the number of what
// the subject is said to be; a plural subject keeps "son".
TEST(FreedictBuild, PolishCopulaToTakesTheNumberOfItsComplement) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"GNOME Tetravex to prosta łamigłówka.", "Tetravex es un puzle"},
                                     {"Maszyna wirtualna to symulowany komputer.", "virtual es un"},
                                     {"Pliki to dane.", "Los ficheros son"}});
}

// "otwarcie" is the opening, not "openly", before a genitive it governs
// (then the action, "abrir") and after an adjective that agrees with it;
// after a verb and "to" it stays the adverb.
TEST(FreedictBuild, PolishNounThatIsAlsoAnAdverb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Otwarcie pliku jest proste.", "Abrir el fichero es sencillo"},
                                     {"Kliknij przycisk Szybkie otwarcie.", "Apertura rápida"},
                                     {"Powiedział to otwarcie.", "abiertamente"},
                                     {"Brak pliku.", "No hay"}});
    ExpectPolishTranslationsLack({{"Otwarcie obrazu trwa długo.", "biertamente"}});
}

// ---- Spanish to Polish: words of help text ----

// A determiner that agrees takes the gender of the Polish noun, not of the
// Spanish one (aplicación is feminine, program masculine); "cuyo" keeps the
// one form of the Polish relative.
TEST(FreedictBuild, SpanishDeterminersAgreeWithThePolishNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Abra otra aplicación.", "Otwórz inny program."},
        {"Use la misma contraseña.", "Użyj tego samego hasła."},
        {"Abra la misma aplicación.", "Otwórz ten sam program."},
        {"Escriba otra cosa.", "Napisz inną rzecz."},
    });
    const std::vector<TSpanishPart> cases = {
        {"Cierre cualquier otra aplicación.", "dowolny inny program"},
        {"Trabaje en otra ventana.", "innym oknie"},
        {"Use la ventana de alguna aplicación.", "jakiegoś programu"},
        {"Es un juego cuya finalidad es clara.", "której "},
        {"Es un programa cuyo nombre es largo.", "którego nazwa"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// "información" is said in the plural, informacje; a singular subject whose
// Polish noun has only a plural takes a plural verb, but a relative clause
// keeps the number of its own subject.
TEST(FreedictBuild, SpanishSingularSubjectOfAPolishPluralNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"La gente habla mucho.", "Ludzie mówią dużo."},
        {"Esta información no es correcta.", "Te informacje nie są poprawne."},
        {"La información se guarda en el disco.", "Informacje są zapisywane na dysku."},
    });
    const std::vector<TSpanishPart> cases = {
        {"El programa muestra la información del sistema.", "informacje o systemie"},
        {"La información que contiene el archivo es útil.", "które zawiera plik"},
        {"El archivo está abierto.", "Plik jest otwarty"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// "desde" a source on the computer is z; from a time it stays od.
TEST(FreedictBuild, SpanishDesdeASourceOnTheComputer) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    const std::vector<TSpanishPart> cases = {
        {"Escriba el texto desde el teclado.", "z klawiatury"},
        {"Pegue el texto desde el portapapeles.", "ze schowka"},
        {"Escanee el documento desde el escáner.", "ze skanera"},
        {"Desde ayer no funciona.", "Od wczoraj"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// Expressions of help text: each other, up and down, an example file, a
// password that protects; the aim of a game, the subtitles of a film.
TEST(FreedictBuild, SpanishHelpTextExpressions) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    const std::vector<TSpanishPart> cases = {
        {"Los números se tocan unos a otros.", "nawzajem"},
        {"Use las flechas arriba y abajo.", "w górę i w dół"},
        {"Abra el archivo de ejemplo.", "przykładowy"},
        {"Abra un documento protegido por contraseña.", "chroniony hasłem"},
        {"Los archivos protegidos por contraseña no se abren.", "chronione hasłem"},
        {"La finalidad del juego es mover las piezas.", "Cel gry"},
        {"Active los subtítulos.", "napisy"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// A short word in capitals inside ordinary text is an abbreviation: its
// Polish keeps its own letter case; yes and no, names and text written all
// in capitals keep their capitals.
TEST(FreedictBuild, SpanishAbbreviationsKeepTheTranslationsCase) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    const std::vector<TSpanishPart> cases = {
        {"Inserte el CD en la unidad.", "płytę CD"},
        {"El programa muestra el ID del usuario.", "identyfikator użytkownika"},
        {"Pulse SÍ o NO.", "TAK lub NIE"},
        {"ABRA EL CD AHORA.", "PŁYTĘ CD"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// A dialog box, a trust level, a Linux distribution (the layout of a
// keyboard stays układ).
TEST(FreedictBuild, SpanishDialogsTrustAndDistributions) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    const std::vector<TSpanishPart> cases = {
        {"Cierre la caja de diálogo.", "okno dialogowe"},
        {"El nivel de confianza es alto.", "Poziom zaufania"},
        {"Muchas distribuciones de Linux incluyen el programa.", "dystrybucji"},
        {"Cambie la distribución del teclado.", "układ klawiatury"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// A priority is raised or lowered like a volume; interest on money is a
// procent or a stopa procentowa; a side of a sheet is a strona, printing on
// both is dwustronnie.
TEST(FreedictBuild, SpanishPrioritiesInterestAndSides) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    const std::vector<TSpanishPart> cases = {
        {"Puede bajar la prioridad del proceso.", "zmniejszyć priorytet"},
        {"Suba la prioridad del proceso.", "Zwiększ priorytet"},
        {"La tasa de interés es alta.", "Stopa procentowa"},
        {"Calcule el interés compuesto.", "procent składany"},
        {"Imprima el documento a doble cara.", "dwustronnie"},
        {"Escriba en la otra cara de la hoja.", "stron"},
        {"Tiene una cara bonita.", "twarz"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// A thing "llamado" X is zwany X, agreeing with its noun, not wywołany.
TEST(FreedictBuild, SpanishAThingNamedSo) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    const std::vector<TSpanishPart> cases = {
        {"Instale un paquete llamado gedit.", "pakiet zwany gedit"},
        {"Cree una carpeta llamada Fotos.", "katalog zwany"},
        {"Haga una llamada al servidor.", "serwera"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// A capitalised word right after a noun names a tab, a button or a field:
// the noun, not a verb of the same spelling (Juego: gra, not gram).
TEST(FreedictBuild, SpanishCapitalisedLabelAfterANounIsANoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    const std::vector<TSpanishPart> cases = {
        {"Seleccione la pestaña Detalles.", "kartę Szczegóły"},
        {"En la pestaña Juego puede cambiar el tamaño.", "karcie Gra"},
        {"El niño juega en el parque.", "Dziecko bawi się w parku"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// Marta is a given name, declined as one, not a marten.
TEST(FreedictBuild, SpanishMartaIsAName) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    const std::vector<TSpanishPart> cases = {
        {"Marta abre la ventana.", "Marta otwiera"},
        {"Hablé con Marta ayer.", "z Martą"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// ---- Polish to Spanish: the words of help and everyday text ----

// Each Polish sentence holds its Spanish part and offers no alternative
// reading in braces.
void ExpectPolishPartsWithoutBraces(const std::vector<TPolishPart>& cases) {
    const std::string folder = " --folder '" + Built.string() + "'";
    for (const auto& c : cases) {
        const TResult r = RunDictool(std::string("translate pl-es '") + c.Polish + "'" + folder);
        EXPECT_NE(r.Out.find(c.Spanish), std::string::npos) << c.Polish << " -> " << r.Out;
        EXPECT_EQ(r.Out.find('{'), std::string::npos) << c.Polish << " -> " << r.Out;
    }
}

// An adverb or a common noun comes before the rare reading its spelling
// shares (czasami: a veces, not times; razem: together, not the sum).
TEST(FreedictBuild, PolishCommonReadingsBeforeRareOnesOfTheirSpelling) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishPartsWithoutBraces({{"Czasami drukarka nie drukuje.", "A veces"},
                                    {"Pracujemy razem.", "juntos"},
                                    {"Tym razem wszystko działa.", "Esta vez"},
                                    {"Zmierz temperaturę w danym miejscu.", " dado"},
                                    {"Muzyka była głośna.", "música"}});
}

// The senses of help and message text: zapis is the writing of data,
// przeglądać looking through what a window shows, przeszukiwać searching
// inside something, zauważyć noticing (not warning); a wildcard and a wiki
// are named.
TEST(FreedictBuild, PolishHelpTextSenses) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishPartsWithoutBraces({{"Zaznacz tryb zapisu.", "modo de escritura"},
                                    {"Można przeglądać wszystkie obrazy w katalogu.", " ver "},
                                    {"Program przeszukuje katalog domowy.", "busca en la carpeta"},
                                    {"Zauważ, że zmiany są trwałe.", "Nota que"},
                                    {"Gwiazdka jest wieloznacznikiem.", "comodín"},
                                    {"Strona wiki zawiera instrukcje.", "wiki"}});
}

// Hunger and thirst are had in Spanish; a photo is taken; pages beside each
// other and the show of pictures are said as Spanish says them.
TEST(FreedictBuild, PolishEverydayAndHelpExpressions) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishPartsWithoutBraces({{"Jestem głodny.", "Tengo hambre"},
                                    {"Czy jesteś głodna?", "hambre"},
                                    {"Jestem spragniony.", "Tengo sed"},
                                    {"Wykonaj zdjęcie aparatem.", "Toma la foto"},
                                    {"Wyświetl dwie strony obok siebie.", "lado a lado"},
                                    {"Uruchom pokaz slajdów.", "presentación de diapositivas"}});
}

// mejor, peor, mayor and menor take no "más" in the superlative.
TEST(FreedictBuild, PolishSuperlativesOfIrregularComparatives) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    for (const char* polish : {"Kto osiągnął najlepszy wynik?", "Lista najlepszych wyników.", "To najgorszy dzień."}) {
        const TResult r = RunDictool(std::string("translate pl-es '") + polish + "' --folder '" + Built.string() + "'");
        EXPECT_EQ(r.Out.find("más "), std::string::npos) << polish << " -> " << r.Out;
        EXPECT_TRUE(r.Out.find("mejor") != std::string::npos || r.Out.find("peor") != std::string::npos)
            << polish << " -> " << r.Out;
    }
}

// ustaw is the command of ustawić, przerwę the break; a date is set.
TEST(FreedictBuild, PolishCommandsAndNounsBeforeRareFormsOfTheirSpelling) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishPartsWithoutBraces({{"Kliknij Ustaw jako domyślny.", "Establecer"},
                                    {"Dodaj krótką przerwę po ścieżce.", "pausa"},
                                    {"Ustal datę spotkania.", "Establece la fecha"}});
}

// drogi before a person is dear; before a thing it stays expensive.
TEST(FreedictBuild, PolishDearBeforeAPerson) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Moja droga przyjaciółka mieszka w Krakowie.", "querida"},
                                     {"Drogi przyjacielu,", "querido"},
                                     {"To jest drogi hotel.", "caro"}});
}

// A film is seen, a problem solved, a move made; what is printed on the
// back of a sheet is "al dorso".
TEST(FreedictBuild, PolishEverydaySensesOfCommonVerbsAndNouns) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishPartsWithoutBraces({{"Wieczorem oglądamy film.", "vemos"},
                                    {"To jest dobre rozwiązanie problemu.", "solución"},
                                    {"Strona zostanie wydrukowana na odwrocie.", "al dorso"},
                                    {"Gracz wykonał już wszystkie ruchy.", "hizo"}});
}

// A tłumacz translates; software is developed, a list is expanded.
TEST(FreedictBuild, PolishTranslatorsAndDevelopedSoftware) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishPartsWithoutBraces({{"Skontaktuj się z tłumaczami.", "traductores"},
                                    {"Firma rozwija nowe oprogramowanie.", "desarrolla"},
                                    {"Rozwiń listę plików.", "Expande"}});
}

// The one played against is an opponent; the imaginary part of a number.
TEST(FreedictBuild, PolishOpponentsAndImaginaryParts) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishPartsWithoutBraces({{"Wybierz przeciwnika.", "oponente"},
                                    {"Funkcja zwraca część urojoną wyniku.", "imaginaria"}});
}

// posiadać is imperfective: its present is a present, not a future.
TEST(FreedictBuild, PolishPosiadacIsImperfective) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishPartsWithoutBraces({{"Każdy użytkownik posiada własny katalog.", " tiene "},
                                    {"Czy posiadasz samochód?", "Tienes"}});
}

// ---- Spanish to Polish: the noun phrase ----

// "varios" is kilka, which counts its noun in the genitive plural, with the
// adjectives that go with it; after hay the verb is then singular.
TEST(FreedictBuild, SpanishSeveralCountsItsNounInTheGenitive) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Tenemos varios problemas graves.", "Mamy kilka poważnych problemów."},
        {"Hay varios archivos nuevos.", "Jest kilka nowych plików."},
        {"Leí varias cartas.", "Przeczytałem kilka listów."},
    });
}

// An adjective in its comparative or superlative degree stands before its
// noun, whatever it describes; the whole it is picked from may follow, a
// comparison with "que" keeps it behind.
TEST(FreedictBuild, SpanishGradedAdjectiveLeadsItsNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Es el río más largo.", "Jest najdłuższa rzeka."},
        {"¿Dónde está la estación de tren más cercana?", "Gdzie jest najbliższy dworzec kolejowy?"},
        {"Es la ciudad más grande del país.", "Jest największe miasto kraju."},
        {"Elija la opción más adecuada.", "Wybierz najbardziej odpowiednią opcję."},
        {"Quiero un coche más rápido.", "Chcę szybszy samochód."},
    });
    const std::vector<TSpanishPart> cases = {
        {"Necesito un nombre más corto que este.", "nazwy krótszej niż"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// A number above one makes its noun plural even where the Spanish form could
// also be read as a singular, and the verb agrees: "Hay dos maneras", Są dwa
// sposoby.
TEST(FreedictBuild, SpanishNumberAboveOneCountsAPlural) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Hay dos maneras.", "Są dwa sposoby."},
        {"Hay cuatro maneras.", "Są cztery sposoby."},
        {"Hay tres crisis.", "Są trzy kryzysy."},
    });
}

// "orden" is masculine as a sequence: its adjective stays in its group and
// agrees with the Polish noun, whose gender is its own.
TEST(FreedictBuild, SpanishAdjectiveAgreesWithThePolishNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Orden inverso", "Kolejność odwrotna"},
        {"El orden inverso", "Kolejność odwrotna"},
    });
}

// Adjectives of age and standing (new, existing, current, default, detailed)
// lead their noun also when a preposition follows: it opens a group of its
// own, since these take no complement.
TEST(FreedictBuild, SpanishAdjectiveOfStandingLeadsBeforeAPreposition) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    const std::vector<TSpanishPart> cases = {
        {"Abra un archivador existente con el gestor.", "istniejące archiwum"},
        {"Copie el archivo nuevo en la carpeta.", "nowy plik"},
        {"Cambie el texto actual de la etiqueta.", "bieżący tekst etykiety"},
        {"Muestra un informe detallado del sistema.", "szczegółowy raport"},
        // a complement keeps its adjective behind
        {"El archivo es compatible con el formato antiguo.", "zgodny z"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// A group joined by "y" to one that gives it its case still counts with its
// own numeral: the collective numeral and numerals of five and more take the
// genitive of their noun.
TEST(FreedictBuild, SpanishJoinedGroupCountsWithItsOwnNumeral) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    const std::vector<TSpanishPart> cases = {
        {"Vivo con mi mujer y dos hijos.", "i dwojgiem dzieci."},
        {"Hay tres o siete objetos en la mesa.", "siedem obiektów"},
    };
    ExpectSpanishTranslationsContainWithoutBraces(cases);
}

// A second object joined by "y a" is personal too: no "do", and the case and
// preposition of the first object.
TEST(FreedictBuild, SpanishJoinedPersonalObjects) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Conozco a Pedro y a Ana.", "Znam Piotra i Annę."},
        {"Veo a mi hermano y a dos amigos.", "Widzę mojego brata i dwóch przyjaciół."},
        {"Llamé a mi madre y a mi hermana.", "Zadzwoniłem do mojej matki i mojej siostry."},
    });
}

// Children are people though "dziecko" is neuter: the personal "a" before
// them says nothing, and the verb gives its own case.
TEST(FreedictBuild, SpanishPersonalABeforeChildren) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Ayudo a los niños.", "Pomagam dzieciom."},
        {"Veo a los niños.", "Widzę dzieci."},
        {"Cuido a los niños.", "Opiekuję się dziećmi."},
    });
}

// The label a control shows is its name and stays in the nominative after
// the control's noun, whatever case the noun takes.
TEST(FreedictBuild, SpanishControlLabelInTheNominative) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({
        {"Pulse el botón Nueva partida.", "Kliknij przycisk Nowa gra."},
        {"Seleccione la pestaña Opciones avanzadas.", "Wybierz kartę Opcje zaawansowane."},
        {"Vaya a la sección Privacidad.", "Przejdź do sekcji Prywatność."},
    });
}

// ---- Polish to Spanish: the form of the output ----

// A capitalised name in the middle of a sentence keeps its capital on the
// noun; the "de"/"del" the translation puts before it is written small.
TEST(FreedictBuild, PolishCapitalStaysOnTheNameNotOnDel) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Główne okno Słownika jest duże.", "principal del Diccionario"},
                                     {"Otwórz Preferencje Wtyczki.", "Preferencias del Complemento"},
                                     {"Zamknięcie Edytora okładek.", "cierre del Editor"}});
}

// Once the analysis has settled a word's class, the senses of a reading of
// another class are not offered in braces: "czasami" the adverb, not the
// instrumental of "czas"; "danym" the adjective, not the noun "dane".
TEST(FreedictBuild, PolishNoBracesForAReadingOfAnotherClass) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Czasami czytam książki.", "A veces leo"}});
    ExpectPolishTranslationsLack({{"Czasami czytam książki.", "{"},
                                  {"Program działa w danym okresie.", "{"},
                                  {"Zwiększa to szanse na przegraną.", "{"}});
}

// A predicative adjective Polish puts before "być" follows the verb in
// Spanish, which takes "estar" for a state: "Dostępne są" is "Están
// disponibles". A place before the adjective stays in front, and a genitive
// phrase before "jest" is no predicative to move.
TEST(FreedictBuild, PolishFrontedPredicativeFollowsTheVerb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Dostępne są trzy tryby gry.", "Están disponibles tres "},
                                     {"Instrukcja obsługi dostępna jest w menu.", " está disponible en el menú"},
                                     {"W sieci dostępny jest nowy program.", " está disponible "},
                                     {"Gotowy jest obiad.", "Está listo "},
                                     {"Bardzo łatwy jest ten test.", "Es muy fácil "}});
    ExpectPolishTranslationsLack({{"Użycie kilku plików tego rodzaju jest błędne.", "son de este"}});
}

// A label after the noun of a part of the window is a name in the
// nominative: a form that could be a genitive singular but also a
// nominative plural keeps its plural, and the labels joined by "i" take no
// article. A program's name with a genitive of its own stays singular.
TEST(FreedictBuild, PolishPluralLabelsKeepTheirNumber) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Dodaj wpis do listy Zadania i wydarzenia.", "lista Tareas y sucesos"},
                                     {"Otwórz okno Hasła i klucze.", "Contraseñas y claves"},
                                     {"Otwórz kartę Wtyczki.", "pestaña Complementos"},
                                     {"Zamknij okno Przeglądarki obrazów.", "Visor de imágenes"}});
    ExpectPolishTranslationsLack({{"Zamknij okno Przeglądarki obrazów.", "Visores"}});
}

// A date is said the Spanish way: the day with its article, "de" before the
// month and the year, and no word for "roku"; a clock time after "o" takes
// "a las".
TEST(FreedictBuild, PolishDatesTheSpanishWay) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Urodził się 3 maja 1985 roku.", "el 3 de mayo de 1985."},
                                     {"Od 1 marca 2021 roku sklep jest otwarty.", "el 1 de marzo de 2021 la tienda"},
                                     {"Spotkanie odbędzie się 12 października.", "el 12 de octubre."},
                                     {"Pociąg odjeżdża o 8:15.", " a las 8:15."},
                                     {"Pociąg odjeżdża o 1:30.", " a la 1:30."}});
}

// "viejo" stands before its noun as the other adjectives of judgement do:
// "un viejo amigo" is a friend of long standing.
TEST(FreedictBuild, PolishOldStandsBeforeItsNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Spotkałem starego kolegę.", " viejo amigo"},
                                     {"Usuń stare pliki.", " viejos archivos"}});
}

// "clave" describes only after its noun ("palabra clave"); after an article,
// a possessive or a verb it is the key itself.
TEST(FreedictBuild, SpanishClaveIsTheKeyExceptAfterItsNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Las claves PGP terminan en pgp.", "Klucze PGP"},
                                      {"Exporte las claves GPG a un archivo.", "klucze GPG"},
                                      {"Sus claves SSH están en la carpeta.", "lucze SSH"},
                                      {"Esta es una palabra clave.", "słowo kluczowe"},
                                      {"Las palabras clave ayudan a buscar.", "Słowa kluczowe"}});
}

// A search or a task is carried out (wykonać) and a dream realised; a work is
// distributed (rozpowszechniać) while items are laid out (rozmieszczać).
TEST(FreedictBuild, SpanishRealizarAndDistribuirBySense) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Puede realizar una búsqueda en la lista.", "wykonać wyszukiwanie"},
                                      {"Por fin pudo realizar su sueño.", "zrealizować"},
                                      {"Puede distribuir la obra libremente.", "rozpowszechni"},
                                      {"Distribuya los iconos en la ventana.", "Rozmieść ikony"}});
}

// Collocations that pick a sense: the key of keys is główny, the mouse and a
// pointer are moved over the screen (przesunąć) while a file is moved
// elsewhere (przenieść), a game is begun rather than launched, a CD or a DVD
// is a disc (płyta).
TEST(FreedictBuild, SpanishCollocationsOfHelpText) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"La clave maestra protege las demás claves.", "Główny klucz"},
                                      {"Mueva el ratón hacia la izquierda.", "Przesuń mysz"},
                                      {"Mueva el archivo a otra carpeta.", "Przenieś plik"},
                                      {"Para iniciar una partida, pulse el botón.", "rozpocząć grę"},
                                      {"Para iniciar el programa, pulse el botón.", "uruchomić program"},
                                      {"Inserte un disco DVD en la unidad.", "płytę DVD"}});
}

// Expressions of help text: what follows is done as steps, one tries again,
// a work goes under a licence, a disc is named by what it holds.
TEST(FreedictBuild, SpanishHelpExpressionsOfSteps) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Haga lo siguiente:", "Wykonaj następujące czynności"},
                                      {"Pruebe a cerrar la ventana.", "Spróbuj zamknąć"},
                                      {"El servidor no responde. Inténtelo de nuevo.", "Spróbuj ponownie."},
                                      {"Si alguna vez pierde la llave, llame al portero.", "kiedyś"},
                                      {"Para saber más, visite la página web.", "Aby dowiedzieć się więcej"},
                                      {"El programa se publica bajo la licencia GPL.", "na licencji GPL"},
                                      {"Grabe un CD de música para el coche.", "płytę CD z muzyką"},
                                      {"Cree un disco de datos con las fotos.", "płytę z danymi"}});
}

// Words of help text with the sense a reader expects: confirming has its
// perfective, a program hangs, a slider is a suwak, changes are made
// (wprowadzić), what a program holds is shown (wyświetlić).
TEST(FreedictBuild, SpanishHelpVerbsBySense) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Pulse Aceptar para confirmar los cambios.", "aby potwierdzić zmiany"},
                                      {"A veces el programa se cuelga al abrir un archivo.", "program zawiesza się"},
                                      {"Cuelgue el abrigo en la percha.", "Powieś płaszcz"},
                                      {"Arrastre el deslizador hacia la derecha.", "suwak"},
                                      {"Guarde el archivo después de hacer los cambios.", "po wprowadzeniu zmian"},
                                      {"Puede ver las propiedades de la clave.", "wyświetlić właściwości"}});
}

// "Puede querer" in help text is advice (warto), "puede haber" is może być,
// and a wait is said with po: po kilku sekundach, po chwili.
TEST(FreedictBuild, SpanishAdviceAndWaits) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Puede querer guardar una copia del archivo.", "Warto zapisać"},
                                      {"También puede querer cerrar las demás ventanas.", "Warto także zamknąć"},
                                      {"Puede haber un error en la configuración.", "Może być"},
                                      {"Si no responde pasados unos segundos, ciérrelo.", "po kilku sekundach"},
                                      {"Estuvimos hablando durante mucho tiempo.", "przez długi czas"}});
}

// "lo que" is what (co): a thing chosen, done or meant, never a relative
// "który".
TEST(FreedictBuild, SpanishLoQueIsCo) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Elija lo que quiere imprimir.", "co chcesz wydrukować"},
                                      {"Se cerrará el programa, lo que puede tardar.", "program, co może"},
                                      {"Esto cambia el tamaño, lo cual es útil.", "co jest przydatne"},
                                      {"Haga lo que quiera.", " co ch"}});
}

// "vino" is wine, or the preterite of venir after its subject; never a verb
// of its own.
TEST(FreedictBuild, SpanishVinoIsWineOrCame) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Ayer vino mi hermano.", "przyszedł"},
                                      {"Mucha gente vino a la fiesta.", "przyszł"},
                                      {"Compré dos botellas de vino.", "butelki wina"}});
}

// Everyday verbs by their object: keys are lost (zgubić), a train missed, a
// match lost (przegrać), money changed, a birthday reached (kończy), a car
// taken to the garage; homework and a table booked for dinner.
TEST(FreedictBuild, SpanishEverydayVerbsByObject) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Ayer perdí las llaves.", "zgubiłem klucze"},
                                      {"Perdimos el autobús de las siete.", "Spóźniliśmy się na autobus"},
                                      {"Nuestro equipo perdió el partido.", "przegrał"},
                                      {"Perdí mucho tiempo con eso.", "Straciłem"},
                                      {"Tengo que cambiar dinero en el banco.", "wymienić pieniądze"},
                                      {"Mi tía cumple sesenta años.", "kończy sześćdziesiąt lat"},
                                      {"Mañana hay que llevar el coche al taller.", "zawieźć samochód"},
                                      {"Los niños hacen los deberes en la cocina.", "odrabiają lekcje"},
                                      {"Reservé una mesa junto a la ventana.", "stolik"},
                                      {"El partido de ayer terminó en empate.", "remisem"},
                                      {"¡Hola, Juan! Me alegro de verte.", "Miło cię widzieć"}});
}

// Some of a mass is trochę with the genitive; totals, chat rooms, units of
// measure, a slow computer and a low risk said the Polish way.
TEST(FreedictBuild, SpanishQuantitiesAndHelpNouns) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Libere un poco de espacio en el disco.", "trochę miejsca"},
                                      {"Puede liberar algo de memoria cerrando programas.", "trochę pamięci"},
                                      {"Añada un poco de sal a la sopa.", "trochę soli"},
                                      {"El número total de archivos aparece abajo.", "Łączna liczba plików"},
                                      {"Entró en la sala de chat.", "pokoju czatu"},
                                      {"Cambie las unidades de medida en las preferencias.", "jednostki miary"},
                                      {"Si el equipo sigue yendo lento, reinícielo.", "działa wolno"},
                                      {"Es una inversión de riesgo bajo.", "niskiego ryzyka"},
                                      {"Funciona independientemente de si hay red.", "niezależnie od tego, czy"}});
}

// Blank pages are puste strony, a double click on a thing clicks it twice,
// a setting is made to one's liking.
TEST(FreedictBuild, SpanishBlankPagesAndDoubleClicks) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Añada dos páginas en blanco al final.", "dwie puste strony"},
                                      {"Haga doble clic sobre el archivo.", "dwukrotnie plik"},
                                      {"Pulse dos veces sobre la imagen.", "dwukrotnie obraz"},
                                      {"Ajuste el brillo a su gusto.", "według uznania"}});
}

// Everyday talk and news: news are told (opowiedzieć), a letter closes with
// a warm hug, one takes care with a thing (uważać na), elections are held,
// a concert is a success.
TEST(FreedictBuild, SpanishEverydayTalkAndNews) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Te llamo para contarte las novedades.", "opowiedzieć nowości"},
                                      {"Un abrazo muy fuerte.", "Mocno ściskam"},
                                      {"Tenga cuidado con el horno.", "Uważaj na piekarnik"},
                                      {"Vuelvo enseguida.", "Zaraz wracam"},
                                      {"¿Qué tal el fin de semana?", "Jak minął weekend"},
                                      {"Las elecciones se celebrarán en otoño.", "odbędą się"},
                                      {"La obra de teatro fue un éxito.", "sukces"}});
}

// Written text gives its reasons with ponieważ; what is easier to do is
// łatwiej; a dialog for choosing a colour is okno wyboru; a work goes out
// na licencji.
TEST(FreedictBuild, SpanishReasonsChoicesAndLicences) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"No arranca porque falta un archivo.", "ponieważ brakuje"},
                                      {"Es más fácil usar el teclado.", "Łatwiej jest"},
                                      {"Abra el diálogo de selección de color.", "okno wyboru koloru"},
                                      {"El programa se publica bajo la licencia pública general.", "na licencji publicznej"},
                                      {"Puede compartir la obra bajo la misma licencia.", "na tej samej licencji"}});
}

// A blank disc is pusty, enemy robots are wrogie, a game gives things per
// turn (na turę).
TEST(FreedictBuild, SpanishBlankDiscsAndGameWords) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Inserte un CD virgen en la unidad.", "pustą"},
                                      {"Los barcos enemigos se acercan.", "wrogie"},
                                      {"Cada jugador mueve dos fichas por turno.", "na turę"}});
}

// Starting is a single act: after "para" or in a command "empezar" and
// "comenzar" are perfective, while the activity started stays imperfective.
TEST(FreedictBuild, SpanishStartingIsPerfective) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Pulse Intro para empezar una partida.", "aby zacząć"},
                                      {"Pulse Grabar para comenzar a grabar el disco.", "aby zacząć nagrywać"},
                                      {"Quiero empezar a leer.", "zacząć czytać"},
                                      {"El nombre no puede comenzar con un punto.", "zaczynać"},
                                      {"Si quiere dejar de jugar, pulse aquí.", "przestać grać"}});
}

// A polite command after an opening place or purpose with no comma still
// gives the instruction; after words of doubt or degree the subjunctive is
// a statement's.
TEST(FreedictBuild, SpanishCommandAfterOpeningPlace) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"En el cuadro de texto introduzca su correo.", "wprowadź"},
                                      {"En la barra lateral pulse el botón Fotos.", "kliknij przycisk"},
                                      {"Para más detalles consulte el manual.", "sprawdź"},
                                      {"Quizá quiera cambiar el color.", "chce"},
                                      {"Es posible que note un cambio.", "zauważysz"}});
}

// A clitic object takes the gender and number of the Polish word for the
// noun it stands for, in the case its verb governs; a relative clause's
// clitic is no pronoun of the noun the clause describes.
TEST(FreedictBuild, SpanishCliticTakesThePolishGender) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Elija una foto para abrirla.", "aby je otworzyć"},
                                      {"Busque la carpeta y ábrala.", "otwórz go"},
                                      {"Lea el mensaje y bórrelo.", "usuń go"},
                                      {"Tengo una casa y la vendo.", "go sprzedaję"},
                                      {"Cree una imagen para usarla después.", "aby go użyć"},
                                      {"Tengo una foto pero no la veo.", "go nie widzę"},
                                      {"Lea la información y envíela.", "wyślij je"},
                                      {"Saludo a mis amigos y los invito.", "ich zapraszam"},
                                      {"Elija la opción y márquela.", "zaznacz ją"}});
}

// What the reader may do, in the future or in a relative clause whose
// relative is the object, is said impersonally; a relative that is the
// subject keeps its verb.
TEST(FreedictBuild, SpanishReaderMayDoImpersonally) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Ahora podrá abrir sus documentos.", "Teraz będzie można otworzyć"},
                                      {"Después de instalarlo, podrá usar el programa.", "będzie można"},
                                      {"Este tema explica las opciones que puede cambiar en el menú.", "które można zmienić"},
                                      {"Es un programa que puede abrir archivos.", "który może otworzyć"}});
}

// "także" that opens a clause stands after its verb in Polish.
TEST(FreedictBuild, SpanishAlsoFollowsItsVerb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"También puede usar el teclado.", "Można także używać"},
                                      {"Pulse Intro. También contiene imágenes.", "Zawiera także obrazy"},
                                      {"Si quiere, también puede cambiarlo.", "można także"},
                                      {"El programa también puede abrir archivos.", "Program także może"}});
}

// The relative the reader wants is the object of the reader's verb, and an
// opening place set off by a comma leaves a command a command.
TEST(FreedictBuild, SpanishReaderWantsTheRelative) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Seleccione la canción que quiera.", "utwór, który chcesz"},
                                      {"Borre la lista que no quiera.", "której nie chcesz"},
                                      {"En el menú de la aplicación, escriba su nombre.", "wpisz"}});
}

// "Es fácil hacerlo" judges the doing: Polish says it with the adverb, which
// opens the clause unless "nie" does.
TEST(FreedictBuild, SpanishEaseOfDoingIsAnAdverb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Es fácil cambiar el color.", "Łatwo jest zmienić kolor"},
                                      {"Es más fácil usar el teclado.", "Łatwiej jest"},
                                      {"No es difícil encontrarlo.", "Nie jest trudno"},
                                      {"En general, es preferible guardar una copia.", "lepiej jest zapisać"},
                                      {"El programa es fácil.", "Program jest łatwy"}});
}

// "puede" before a list of what may be done, or after an opening purpose
// with no comma, is what the reader may do.
TEST(FreedictBuild, SpanishReaderMayBeforeAList) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Para hacerlo, puede:", "można:"},
                                      {"En esta ventana puede:", "można:"},
                                      {"Para abrir el archivo puede usar el menú.", "można używać menu"},
                                      {"El programa puede:", "Program może:"}});
}

// A word in capitals after a noun is its label, not a second group: the
// noun stays the verb's object and the condition speaks to the reader.
TEST(FreedictBuild, SpanishAcronymLabelStaysWithItsNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Si tiene un archivo XML, ábralo con el editor.", "Jeśli masz plik XML"},
                                      {"Si usa una clave SSH, pulse Aceptar.", "Jeśli używasz klucza SSH"}});
}

// A noun with "de" and an infinitive names the doing with the verbal noun
// in the genitive, its object in the genitive too; nouns of wanting and of
// time keep the infinitive, and a capitalised infinitive is a label.
TEST(FreedictBuild, SpanishNounOfDoingTakesTheVerbalNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Hay dos maneras de ver el documento.", "sposoby wyświetlenia dokumentu"},
                                      {"Tiene la posibilidad de cambiar el color.", "możliwość zmiany koloru"},
                                      {"Tengo ganas de comer.", "ochotę zjeść"},
                                      {"Marque la casilla de Mostrar iconos.", "Wyświetl"},
                                      // what a thing is ready or useful for
                                      {"El programa está listo para hacer una copia.", "gotowy do robienia kopii"},
                                      {"Es útil para hacerlo.", "aby to zrobić"}});
}

// "un", "una" that count say "jeden", and "sólo" of the thing done follows
// the verbs; an amount ("un número") and what something is ("es sólo un
// aviso") are no count.
TEST(FreedictBuild, SpanishCountedOneAndOnly) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Si sólo tiene una impresora, pulse Aceptar.", "masz tylko jedną drukarkę"},
                                      {"Seleccione más de un archivo.", "więcej niż jeden plik"},
                                      {"Marque al menos una casilla.", "co najmniej jedno pole"},
                                      {"Copie un solo archivo.", "jeden plik"},
                                      {"Sólo se puede abrir una ventana.", "Można otworzyć tylko jedno okno"},
                                      {"Es sólo un aviso.", "tylko ostrzeżenie"}});
}

// The object of a periphrasis with a gerund is no subject, so a condition
// with it speaks to the reader; an adverb may stand before a verb joined
// to it.
TEST(FreedictBuild, SpanishProgressiveConditionSpeaksToTheReader) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Si está imprimiendo una carta, pulse Cancelar.", "Jeśli drukujesz list"},
                                      {"Si abre un archivo y luego cambia el nombre, pulse Guardar.", "zmieniasz nazwę"},
                                      // a comma ends the condition
                                      {"Cuando haya elegido la carpeta, aparecerá una lista.", "pojawi się"}});
}

// "verá" with no one named is the reader seeing; a named subject keeps its
// own person.
TEST(FreedictBuild, SpanishReaderWillSee) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Verá una lista de canciones.", "Zobaczysz listę"},
                                      {"Cuando termine, verá un mensaje.", "zobaczysz komunikat"},
                                      {"El programa verá el archivo.", "Program wyświetli"}});
}

// What "si quiere" wants is its object, in the accusative.
TEST(FreedictBuild, SpanishWhatTheReaderWantsIsTheObject) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Si desea una copia, pulse Imprimir.", "Jeśli chcesz kopię"},
                                      {"Si quiere una respuesta rápida, escriba al soporte.", "szybką odpowiedź"}});
}

// An opening condition without its comma still ends before the command,
// once it has its verb; a purpose clause keeps its subjunctive.
TEST(FreedictBuild, SpanishCommandAfterConditionWithoutComma) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Si no funciona consulte el manual.", "sprawdź podręcznik"},
                                      {"Si quiere que las fotos ocupen menos espacio reduzca su tamaño.", "zmniejsz"},
                                      {"Si quiere que el programa reduzca el tamaño, pulse Aceptar.", "zmniejszył"}});
}

// "se puede" takes no infinitive with a "se" of its own: what one can do to
// oneself is said to the reader, in the "tú" of the commands; in a question
// or a denial the one "se" serves both. Without the reflexive and after a
// thing named first "se puede" stays.
TEST(FreedictBuild, PolishMoznaWithAReflexiveInfinitive) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Tutaj można poruszać się po mapie.", "puedes moverte"},
                                     {"Można się poruszać strzałkami.", "Puedes moverte"},
                                     {"Można zmienić kolor tła.", "Se puede cambiar el color"},
                                     {"Pliki można otworzyć w edytorze.", "se pueden abrir"},
                                     {"Nie można otworzyć pliku.", "No se puede abrir"},
                                     {"Czy można poruszać się po mapie?", "¿Se puede mover "},
                                     {"Nie można połączyć się z serwerem.", "No se puede conectar con"}});
    ExpectPolishTranslationsLack({{"Tutaj można poruszać się po mapie.", "moverse"},
                                  {"Nie można połączyć się z serwerem.", "conectarse"},
                                  {"Wtedy nie będzie można poruszać się po mapie.", "puedes"}});
}

// After "po", "przed" or "bez" a noun of action tells when or without what,
// and Spanish says the action with the infinitive even where its noun grows
// from another stem; a noun with a sense of its own stays a noun.
TEST(FreedictBuild, PolishActionAfterPoIsAnInfinitive) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Po otwarciu pliku zobaczysz jego zawartość.", "Después de abrir el fichero"},
                                     {"Przed otwarciem pliku zrób kopię.", "Antes de abrir el archivo"},
                                     {"Obejrzyj zdjęcia bez otwierania programu.", "sin abrir la aplicación"},
                                     {"Zamknij okno bez zapisywania zmian.", "sin guardar los cambios"},
                                     {"Po zamknięciu okna program zakończy pracę.", "Después de cerrar la ventana"},
                                     {"Po spotkaniu wrócił do domu.", "Después de la reunión"},
                                     {"Po poleceniu wpisz nazwę pliku.", "Después del comando"}});
}

// "niej", "niego", "nich" have no instrumental: after "z" they say where
// from or of what a part is, "de", never "con"; "nim" keeps "con".
TEST(FreedictBuild, PolishZWithAGenitivePronounIsDe) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Otwórz listę i wybierz z niej plik.", " de ella "},
                                     {"Dwa z nich są czerwone.", "Dos de ellos son"},
                                     {"Idę z nim do kina.", " con él "}});
}

// A participle after its noun agrees with that noun, not with the noun its
// group hangs on: "el número de jugadores controlados".
TEST(FreedictBuild, PolishParticipleAfterItsNounAgreesWithIt) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Ustaw liczbę graczy sterowanych przez komputer.", "jugadores controlados"},
                                     {"Pokaż liczbę wiadomości wysłanych wczoraj.", "mensajes enviados"},
                                     {"Plik zawiera znak zabroniony w nazwach.", "carácter prohibido"}});
}

// "potrafić" before an infinitive is "saber" of the one speaking or spoken
// to and "poder" of a thing, with no "hacer" before the infinitive.
TEST(FreedictBuild, PolishPotraficBeforeAnInfinitive) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Ten program potrafi odtwarzać muzykę.", "puede reproducir"},
                                     {"Niektóre napędy nie potrafią zapisywać płyt.", "no pueden guardar"},
                                     {"Potrafię pływać.", "Sé nadar"},
                                     {"Ona potrafi to zrobić.", "puede hacerlo"}});
    ExpectPolishTranslationsLack({{"Czy potrafisz gotować?", "hacer"}});
}

// An active participle right after its noun takes the noun after it as its
// object: a clause with "que" whose object follows its verb.
TEST(FreedictBuild, PolishActiveParticipleTakesTheNounAfterAsObject) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Dodaj komentarz opisujący klucz.", "comentario que describe "},
                                     {"Widzę człowieka czytającego gazetę.", "que lee el periódico"},
                                     {"Otwórz plik zawierający dane.", "que contiene los datos"}});
}

// "im" before a comparative opens "cuanto más", and the "tym" of the answer
// goes; "im" elsewhere is still the pronoun.
TEST(FreedictBuild, PolishImTymIsCuantoMas) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Im szybciej, tym lepiej.", "Cuanto más "},
                                     {"Im więcej czytasz, tym więcej wiesz.", "Cuanto más lees"},
                                     {"Daj im więcej czasu.", "Dales "}});
    ExpectPolishTranslationsLack({{"Im dłużej czekasz, tym trudniej.", "este"}});
}

// "więcej niż" and "mniej niż" before an amount compare with "de"; before
// anything else "que" stays.
TEST(FreedictBuild, PolishMoreThanAnAmountIsMasDe) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Plik ma więcej niż 10 stron.", "más de 10 "},
                                     {"Komputer ma więcej niż jeden dysk.", "más de un "},
                                     {"Zajmuje mniej niż minutę.", "menos de un minuto"},
                                     {"Mam więcej książek niż ty.", " que tú"}});
}

// The sense a reader of help and everyday text expects first: a move before
// the traffic (which its road or network still gives), slower for the
// comparative of wolny, the Next button, a digit, a download, a card put
// into a reader.
TEST(FreedictBuild, PolishUsualSensesOfHelpWords) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Ruch ręki był szybki.", "El movimiento de la mano"},
                                     {"Ruch sieciowy jest zablokowany.", "El tráfico de red"},
                                     {"Ruch na ulicy jest duży.", "El tráfico"},
                                     {"Przez ten serwer przechodzi ruch HTTPS.", "tráfico"},
                                     {"Ten laptop jest wolniejszy od starego.", "más lento"},
                                     {"To najwolniejszy serwer w sieci.", "más lento"},
                                     {"Mam wolny wieczór.", "libre"},
                                     {"Potem kliknij przycisk Dalej.", "el botón Siguiente"},
                                     {"Wpisz cyfrę od 1 do 9.", "dígito"},
                                     {"Możesz usunąć poszczególne pliki.", "individuales"},
                                     {"Błędy programowe trzeba naprawić.", "errores de software"},
                                     {"Pobieranie aktualizacji trwa długo.", "La descarga"},
                                     {"Włóż kartę do bankomatu.", "la tarjeta"}});
}

// Help that speaks to its reader (a command, "aby", "można", a paragraph of
// several sentences) calls a file "archivo", as the desktop does; a terse
// message keeps the "fichero" of command-line tools.
TEST(FreedictBuild, PolishFileIsArchivoInHelpAndFicheroInMessages) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wybierz plik z listy.", "el archivo"},
                                     {"Aby usunąć plik:", "el archivo"},
                                     {"Można też skopiować plik na dysk.", "el archivo"},
                                     {"Program jest gotowy. Plik zostanie zapisany w katalogu domowym.", "El archivo"},
                                     {"Nie można otworzyć pliku.", "el fichero"},
                                     {"Plik nie istnieje", "fichero"}});
}

// Verbs that join an infinitive with "a" (empezar, aprender, ayudar), past
// "się" and a pronoun before it; a command keeps its enclitic.
TEST(FreedictBuild, PolishInfinitiveAfterEmpezarTakesA) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zaczęło padać.", "Empezó a "},
                                     {"Jutro zaczynam pracować w biurze.", "empiezo a trabajar"},
                                     {"Moja córka nauczyła się czytać.", "aprendió a leer"},
                                     {"Pomogę ci posprzątać mieszkanie.", "Te ayudaré a limpiar"},
                                     {"Pomóż mi znaleźć klucze.", "Ayúdame"}});
    ExpectPolishTranslationsLack({{"Zacząłem nową pracę.", "Empecé a"}, {"Pomóż mi znaleźć klucze.", "a mí"}});
}

// Everyday and help words in the sense a reader expects: the Spanish name
// of Gdańsk, mamá in the feminine, travel and weather phrases, a shop that
// is open, a whole text, the songs of a player, a mark.
TEST(FreedictBuild, PolishEverydayWordsOfTravelShopsAndHome) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Mój wujek mieszka w Gdańsku.", "en Gdansk"},
                                     {"Mama czyta gazetę.", "Mamá lee"},
                                     {"W nocy było poniżej zera.", "bajo cero"},
                                     {"Kupiłem bilet w jedną stronę.", "billete de ida"},
                                     {"Mamy przesiadkę w Krakowie.", "transbordo"},
                                     {"Apteka jest czynna w niedzielę.", "abierta"},
                                     {"Przeczytaj pełny tekst umowy.", "texto completo"},
                                     {"Kubek jest pełny.", "llena"},
                                     {"Mój odtwarzacz zna ulubione utwory.", "canciones"},
                                     {"Wiadomości mogą być oznaczane jako przeczytane.", "marcarse como"}});
}

// Help words by their company: a colour as a manner, a short wait, the
// path of a file beside a track of a disc, a device switched on or off and
// a program closed, playing a game.
TEST(FreedictBuild, PolishHelpWordsByTheirCompany) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Błędy są zaznaczone na czerwono.", "en rojo"},
                                     {"Zdjęcie zostało wydrukowane na czarno-biało.", "en blanco y negro"},
                                     {"Proszę poczekać chwilę.", "espere un momento"},
                                     {"Ścieżka katalogu jest długa.", "La ruta de la carpeta"},
                                     {"Ustaw ścieżkę wyszukiwania.", "la ruta"},
                                     {"Wybierz ścieżkę na płycie.", "la pista"},
                                     {"Włącz drukarkę.", "Enciende la impresora"},
                                     {"Wyłącz telewizor.", "Apaga"},
                                     {"Wyłącz grę przed aktualizacją.", "Cierra"},
                                     {"Dzieci lubią granie w piłkę.", "el juego"}});
}

// Set phrases of help and everyday talk: the part of a window, a number
// about so much, a parting, the closing invitation of a help page.
TEST(FreedictBuild, PolishSetPhrasesOfHelpAndTalk) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Menu jest na górze ekranu.", "en la parte superior de la pantalla"},
                                     {"Przycisk znajduje się u dołu okna.", "en la parte inferior de la ventana"},
                                     {"Zamek zbudowano ok. 1300 roku.", "aprox. 1300"},
                                     {"Do zobaczenia jutro!", "Hasta mañana"},
                                     {"Zapraszamy do współpracy.", "Su colaboración es bienvenida"}});
}

// "napisy" beside a film or in help that speaks to its reader are
// subtitles, in a terse message strings; either way one sense, with no
// other offered in braces.
TEST(FreedictBuild, PolishNapisySubtitlesOrStrings) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishPartsWithoutBraces({{"Ten film ma polskie napisy.", "subtítulos"},
                                    {"Aby wczytać napisy, kliknij przycisk.", "subtítulos"},
                                    {"Wybierz plik napisów.", "subtítulos"},
                                    {"Wyciągnięcie napisów z plików wejściowych", "cadenas"}});
}

// The shortcuts of help and messages are "atajos", with no second sense in
// braces.
TEST(FreedictBuild, PolishShortcutsAreAtajos) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishPartsWithoutBraces({{"Określa, czy skróty są widoczne.", "los atajos"},
                                    {"Lista skrótów jest długa.", "atajos"}});
}

// What a plug-in provides, what nobody wants, a room for talk, and the
// work of a licence beside the songs of a player.
TEST(FreedictBuild, PolishProvidedUnwantedRoomsAndWorks) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wtyczki dostarczają dodatkowe narzędzia.", "proporcionan"},
                                     {"Usuń niechciane wiadomości.", "no deseados"},
                                     {"Wejdź do pokoju rozmów.", "sala"},
                                     {"Licencja pozwala rozpowszechniać utwór.", "la obra"},
                                     {"Odtwarzacz pokazuje wszystkie utwory albumu.", "canciones"}});
    ExpectPolishTranslationsLack({{"Mam dwie siostry.", "mamá"}});
}

// Liking to do something has the person as subject and the imperfective
// infinitive; the person a clitic doubles is that subject.
TEST(FreedictBuild, SpanishLikingToDoSomethingIsLubic) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Me gusta nadar en el lago.", "Lubię pływać"},
                                      {"No nos gusta esperar.", "Nie lubimy czekać"},
                                      {"¿Te gusta cantar?", "Lubisz śpiewać?"},
                                      {"A Pedro le gusta pintar.", "Piotr lubi malować"},
                                      {"A mis primos les encanta viajar.", "uwielbiają podróżować"},
                                      {"Me gusta el té verde.", "Podoba mi się"}});
}

// "mal" after a verb says how the thing is done; before a noun it judges it.
TEST(FreedictBuild, SpanishMalAfterAVerbIsZle) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Hoy me siento mal.", "czuję się źle"},
                                      {"Mi abuelo oye muy mal.", "bardzo źle"},
                                      {"Tuvimos un mal día.", "zły dzień"}});
}

// What someone or something is after "ser" stands in the instrumental; "to
// jest", a name, a day and a group with its article keep the nominative.
TEST(FreedictBuild, SpanishWhatOneIsInTheInstrumental) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Mi tío es ingeniero.", "jest inżynierem"},
                                      {"Mi vecina es enfermera.", "jest pielęgniarką"},
                                      {"Eres un buen amigo.", "Jesteś dobrym przyjacielem"},
                                      {"Esto es un error.", "To jest błąd"},
                                      {"Hoy es viernes.", "jest piątek"},
                                      {"Soy Marta.", "Jestem Marta"}});
}

// A month after "en" takes "we" before "w" and a consonant.
TEST(FreedictBuild, SpanishMonthsAfterEn) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Volvemos en septiembre.", "we wrześniu"}, {"Volvemos en mayo.", "w maju"}});
}

// Where a thing is takes "estar", also with a preposition of several words
// or a place phrase; when something happens keeps "ser".
TEST(FreedictBuild, PolishWhereAThingIsTakesEstar) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Kawiarnia jest obok kina.", "está al lado del cine"},
                                     {"Hotel jest naprzeciwko dworca.", "está frente a la estación"},
                                     {"Rower jest przed sklepem.", "está delante de la tienda"},
                                     {"Biblioteka jest w centrum.", "está en el centro"},
                                     {"Koncert jest w sobotę.", "es el sábado"}});
}

// "Dziękuję" and "przepraszam" on their own or before "za" are "gracias"
// and "perdón"; said to someone or about a clause they stay verbs.
TEST(FreedictBuild, PolishThanksAndApologiesOnTheirOwn) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Dziękuję, to wszystko.", "Gracias, "},
                                     {"Przepraszam za bałagan.", "Perdón por "},
                                     {"Przepraszam, która godzina?", "Perdón, "},
                                     {"Jeszcze raz dziękuję.", " gracias."}});
    ExpectPolishTranslationsLack({{"Dziękuję, to wszystko.", "Agradezco"}});
}

// Speaking a language, at a pace, with someone or about something is
// "hablar"; what is said stays "decir".
TEST(FreedictBuild, PolishSpeakingIsHablar) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Moja babcia mówi po francusku.", "habla francés"},
                                     {"Mów wolniej, proszę.", "más despacio"},
                                     {"Mówiłem z sąsiadem.", "Hablaba con"},
                                     {"Ona mówi, że jutro pada.", "dice que"}});
}

// Everyday commands and adverbs: a call asked for with an enclitic is on
// the telephone, "tarde" alone is late, "quisiera" with no one named is the
// speaker's wish, and a verb of the kitchen opening a sentence with its
// object gives a step of a recipe.
TEST(FreedictBuild, SpanishEverydayCommandsAndAdverbs) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Llámanos el domingo.", "Zadzwoń do nas"},
                                      {"Ya es muy tarde.", "późno"},
                                      {"Siempre cenamos tarde.", "późno"},
                                      {"Quisiera un billete de tren.", "Chciałbym "},
                                      {"Hierve la leche en un cazo.", "Zagotuj mleko"},
                                      {"Pica el ajo y el perejil.", "Posiekaj "},
                                      {"Corta la cebolla en trozos grandes.", "Pokrój cebulę"},
                                      {"El editor corta las líneas largas.", "Edytor "}});
}

// The kitchen, the closing of a letter and wishes are said as Polish says
// them.
TEST(FreedictBuild, SpanishKitchenLetterAndWishPhrases) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Cocina el arroz a fuego lento.", "na małym ogniu"},
                                      {"Beba agua antes de las comidas.", "przed posiłkami"},
                                      {"Mi hermano está de vacaciones.", "jest na urlopie"},
                                      {"¿A qué te dedicas ahora?", "Czym się zajmujesz"},
                                      {"Un fuerte abrazo de tu prima.", "Mocno ściskam"},
                                      {"¡Que aproveche!", "Smacznego"}});
}

// A day of the month said in words is an ordinal in the genitive before the
// month's genitive, in the nominative when it says what day it is.
TEST(FreedictBuild, SpanishDaysOfTheMonthInWords) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Volvieron el siete de julio.", "siódmego lipca"},
                                      {"La boda es el veintiocho de agosto.", "dwudziestego ósmego sierpnia"},
                                      {"La tienda abre el primero de octubre.", "pierwszego października"},
                                      {"Hoy es once de noviembre.", "jest jedenasty listopada"},
                                      {"Tengo cinco de ellos.", "pięć"}});
}

// Everyday Polish of the kitchen, the street and wishes: the words and
// phrases a general reader expects, and "rodzice" as parents with no
// alternative.
TEST(FreedictBuild, PolishKitchenStreetAndWishes) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Rozgrzej piekarnik.", "Calienta "},
                                     {"Smaż mięso na średnim ogniu.", "a fuego medio"},
                                     {"Posyp sernik cukrem.", "Espolvorea "},
                                     {"Tramwaj jedzie do centrum.", "El tranvía"},
                                     {"Utknęliśmy w korku.", "atasco"},
                                     {"Mieszkamy niedaleko morza.", "cerca del mar"},
                                     {"Wszystkiego najlepszego z okazji urodzin, mamo!", "Feliz cumpleaños"},
                                     {"Odwiedzę rodziców w sobotę.", "padres"}});
    ExpectPolishTranslationsLack({{"Moi rodzice są w pracy.", "{"}});
}

// A game is played "w" it, in the accusative, children with no game named
// play (bawić się); what one mislays is lost with "zgubić".
TEST(FreedictBuild, SpanishGamesPlayedAndThingsMislaid) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Los domingos jugamos al fútbol.", "w piłkę nożną"},
                                      {"Mi abuela juega a las cartas.", "gra w karty"},
                                      {"Los niños juegan en la calle.", "bawią się na ulicy"},
                                      {"Mi hermana perdió el móvil.", "zgubiła "}});
}

// What one feels like is "mieć ochotę", "na" a thing in the accusative or
// with the infinitive; a degree goes with liking.
TEST(FreedictBuild, SpanishFeelingLikeAndDegreesOfLiking) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"¿Te apetece una limonada?", "Masz ochotę na lemoniadę?"},
                                      {"Nos apetece dar un paseo.", "Mamy ochotę "},
                                      {"Hoy no me apetece cocinar.", "nie mam ochoty gotować"},
                                      {"Me gusta mucho pasear.", "Bardzo lubię spacerować"}});
}

// "Let's go" is "vamos"; a negated one keeps the subjunctive.
TEST(FreedictBuild, PolishLetsGoIsVamos) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Chodźmy do kina.", "Vamos al cine"},
                                     {"Nie idźmy jeszcze do domu.", "No vayamos"}});
}

// "rano" is the morning adverb, not a wound.
TEST(FreedictBuild, PolishRanoIsInTheMorning) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Codziennie rano biegam.", "por la mañana"},
                                     {"Wyjeżdżamy o piątej rano.", "a las cinco de la mañana"}});
    ExpectPolishTranslationsLack({{"Wyjeżdżamy o piątej rano.", "herida"}});
}

// Someone's "mujer" is a wife; a lawyer is no participle; nowhere, tonight
// and arranging to meet are said as Polish says them.
TEST(FreedictBuild, SpanishWivesLawyersAndArrangements) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Mi mujer trabaja en un banco.", "Moja żona"},
                                      {"Una mujer canta en la calle.", "Kobieta "},
                                      {"Mi hermana es abogada.", "prawniczką"},
                                      {"No veo el coche por ninguna parte.", "nigdzie"},
                                      {"Reservé una mesa para esta noche.", "na dzisiejszą noc"},
                                      {"Quedé con mi primo en el bar.", "Umówiłem się z"}});
}

// What things cost takes the number of the things.
TEST(FreedictBuild, SpanishWhatThingsCost) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"¿Cuánto cuestan las naranjas?", "Ile kosztują"},
                                      {"¿Cuánto vale esta camisa?", "Ile kosztuje"}});
}

// Cutting food into slices or cubes, both ways.
TEST(FreedictBuild, CuttingIntoSlicesBothWays) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Corta el queso en rebanadas.", "w kromki"},
                                      {"Corta los tomates en rodajas finas.", "w cienkie plasterki"}});
    ExpectPolishTranslationsContain({{"Pokrój marchewkę w plasterki.", "Corta "},
                                     {"Pokrój marchewkę w plasterki.", "en rodajas"}});
}

// After "si quiere/desea/necesita …" and a comma, a command whose form is
// also a noun ("abra", "cierre") is still the command.
TEST(FreedictBuild, SpanishCommandAfterAWishOfTheReader) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Si desea guardar el archivo, abra el menú Archivo.", "otwórz menu"},
                                      {"Si quiere salir, cierre la ventana.", "zamknij okno"},
                                      {"Si necesita ayuda, abra el manual.", "otwórz podręcznik"},
                                      {"Si quiere cambiar el color, abra la ventana y pulse Aceptar.", "i kliknij"}});
}

// An infinitive that opens its clause is its subject, a verbal noun whose
// object is in the genitive; what it is then agrees as a neuter.
TEST(FreedictBuild, SpanishInfinitiveAsSubject) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Guardar el archivo borra la copia.", "Zapisanie pliku"},
                                      {"Cambiar el tono añadirá color.", "Zmiana odcienia"},
                                      {"Cerrar la ventana es fácil.", "okna jest łatwe"},
                                      {"Si está cansado, cambiar la contraseña puede esperar.", "zmiana hasła"}});
}

// What a program or a thing lets or gives "le" is the reader's, which
// Polish leaves unsaid, also when the infinitive after it has an "a" of its
// own; a person as the subject keeps the dative.
TEST(FreedictBuild, SpanishReaderLetAndGivenByAThing) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Esta opción le permite copiar los datos a un disco.", "opcja pozwala skopiować"},
                                      {"Un monitor más grande le da más espacio.", "monitor daje więcej"},
                                      {"Juan le da un libro.", "mu daje"}});
}

// What is chosen, taken or copied "de" a list, a menu or a folder comes
// "z" it; a property of the folder stays in the genitive, and so does a
// compound name.
TEST(FreedictBuild, SpanishTakenOutOfAContainer) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Elija una opción del menú.", "opcję z menu"},
                                      {"Copie los archivos de la carpeta al escritorio.", "pliki z katalogu"},
                                      {"Quite el disco de la unidad.", "dysk z napędu"},
                                      {"Elija el nombre de la carpeta.", "nazwę katalogu"},
                                      {"Seleccione un Escalado de página en la lista.", "Skalowanie strony"}});
}

// "su" on what is not the subject is the subject's own ("swój") only when
// the subject is someone or it says "propio"; with a thing as the subject
// it is the reader's, which Polish leaves unsaid.
TEST(FreedictBuild, SpanishSuOfAThingSubject) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Las fotos se guardan en su carpeta personal.", "w katalogu domowym"},
                                      {"El programa guarda su configuración.", "zapisuje swoje ustawienia"},
                                      {"Cheese no tiene su propia carpeta.", "swojego własnego"},
                                      {"Mi hermana vende su coche.", "swój samochód"},
                                      {"Juan perdió sus llaves.", "swoje klucze"}});
}

// A relative pronoun takes its case from the verb it is the object of:
// the genitive of używać, potrzebować, szukać and of a negated verb,
// "ya no" included.
TEST(FreedictBuild, SpanishRelativeObjectCase) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Son combinaciones de teclas que puede usar en lugar de los menús.", "których można używać"},
                                      {"Puede eliminar los relojes que ya no necesite.", "których już nie"},
                                      {"Es el libro que busco.", "której szukam"},
                                      {"Tengo un perro que no come carne.", "który nie je mięsa"}});
}

// A thing the reader will choose or do something to, named by "que" and a
// subjunctive, is the reader's act to come, also before the main verb; a
// person named so is the subject.
TEST(FreedictBuild, SpanishRelativeSubjunctiveOfTheReader) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"La copia se guardará en la carpeta que elija.", "który wybierzesz"},
                                      {"El programa que abra mostrará una ventana.", "który otworzysz"},
                                      {"El siguiente término que busque mostrará el resultado.", "którego szukasz"},
                                      {"La persona que llame recibirá un regalo.", "Osoba, która"}});
}

// A relative clause inside its sentence is closed by a comma before the
// main verb, also after a passive "se" that is not written.
TEST(FreedictBuild, SpanishRelativeClauseClosedByComma) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"El libro que me diste es muy bueno.", "dałeś, jest"},
                                      {"El programa que abra en la ventana mostrará una lista.", "w oknie, wyświetli"},
                                      {"El archivo que contiene los datos se borrará mañana.", "dane, zostanie"}});
}

// What the subject is, said after a relative clause that describes it,
// agrees with the subject.
TEST(FreedictBuild, SpanishPredicateAfterARelativeClause) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"El libro que me diste es muy bueno.", "jest bardzo dobra"},
                                      {"Las ventanas que abrió están cerradas.", "są zamknięte"}});
}

// "ve" is what one sees; only a command to go says where to.
TEST(FreedictBuild, SpanishVeSeesUnlessGoing) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Si ve el mensaje de error, reinicie el equipo.", "Jeśli widzisz"},
                                      {"Compruebe si ve el mensaje de error.", "czy widzisz"},
                                      {"Mi padre no ve bien.", "nie widzi"},
                                      {"Ve a la tienda.", "Pójdź do sklepu"}});
}

// What the reader is told to make sure of is about the reader when its verb
// has no subject; the phrase keeps the comma before its "że" or "czy", a
// conjunction of two words ("mimo że") stays whole.
TEST(FreedictBuild, SpanishMakeSureYouAre) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Asegúrese de que está en la carpeta correcta.", "Upewnij się, że jesteś"},
                                      {"Compruebe que tiene permisos de escritura.", "Sprawdź, czy masz"},
                                      {"Asegúrese de que el archivo existe.", "że plik istnieje"},
                                      {"Hibernar el sistema a pesar de que un programa lo impide.", "systemu mimo że"}});
}

// Changing to a mode with no object is switching over to it, to a folder
// going there, and what "se" says is changed goes "na" its new state; one
// connects "z" a server.
TEST(FreedictBuild, SpanishSwitchingToAndConnectingWith) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Debe cambiar al modo Vídeo.", "przełączyć się na tryb Wideo"},
                                      {"No se pudo cambiar al directorio.", "przejść do katalogu"},
                                      {"La visibilidad se puede cambiar a Vista de árbol.", "można zmienić na"},
                                      {"No puede conectarse al servidor.", "połączyć się z serwerem"},
                                      {"Conecte la cámara al equipo.", "do komputera"}});
}

// A condition or a time with no subject speaks to the reader also after a
// short opener closed by a comma; a person named in it keeps the third.
TEST(FreedictBuild, SpanishConditionAfterAnOpener) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Ahora, cuando esté en la ventana principal, el menú será otro.", "kiedy będziesz"},
                                      {"En el futuro, cuando abra un archivo, este se abrirá en el visor.",
                                       "kiedy otworzysz plik"},
                                      {"Después, si tiene problemas, reinicie el equipo.", "jeśli masz problemy"},
                                      {"Hoy, cuando Juan abre la puerta, el perro ladra.", "kiedy Jan otwiera"}});
}

// A state to come after "cuando" puts estar in the future and keeps the
// participle or its adjective a state.
TEST(FreedictBuild, SpanishStateToComeAfterCuando) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Cuando la ventana esté cerrada, abra el menú.", "okno będzie zamknięte"},
                                      {"Llámame cuando estés preparado.", "kiedy będziesz gotowy"},
                                      {"Cuando haya elegido un color, pulse Aceptar.", "Kiedy wybierzesz kolor"}});
}

// "być" of something somewhere, said after the place, is "haber": "hay" in
// the present, the singular of any tense whatever the number of the things;
// denied before a genitive in the past or future too. A thing already known
// keeps "estar".
TEST(FreedictBuild, PolishExistentialBeIsHaber) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"W szafie jest kurtka.", "hay una chaqueta"},
                                     {"Na stole są trzy jabłka.", "hay tres manzanas"},
                                     {"W katalogu jest więcej niż dziesięć plików.", "hay más de diez"},
                                     {"W katalogu były pliki.", "había "},
                                     {"Nie było wolnych miejsc.", "No había "},
                                     {"Jutro nie będzie deszczu.", "no habrá "},
                                     {"Plik jest w katalogu.", "está en la carpeta"}});
    ExpectPolishTranslationsLack({{"W katalogu były pliki.", "habían"}, {"W katalogu były pliki.", "los "}});
}

// "po" with the locative is "por" of the ground something moves over, and
// stays "después de" of a time, a meal or an action.
TEST(FreedictBuild, PolishPoOfAGroundIsPor) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Poruszaj się po mapie strzałkami.", "por el mapa"},
                                     {"Przewiń po dokumencie w dół.", "por el documento"},
                                     {"Po zapisaniu pliku zamknij okno.", "Después de guardar"},
                                     {"Po obiedzie idziemy na spacer.", "Después del almuerzo"}});
}

// A participle agrees with the noun it describes: the last noun of a
// dictionary phrase before it (with no "de" of its own), or the things a
// plural passive joins with "i".
TEST(FreedictBuild, PolishParticiplesAgreeWithPhrasesAndCoordinations) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Otwórz listę plików zapisanych na dysku.", "archivos guardados en el disco"},
                                     {"Pokaż listę plików ukrytych.", "archivos ocultos"},
                                     {"Plik i folder zostały usunięte.", "eliminados"},
                                     {"Strona i karta zostały zamknięte.", "cerradas"}});
    ExpectPolishTranslationsLack({{"Otwórz listę plików zapisanych na dysku.", "de guardados"}});
}

// "z" before a noun that does not decline is where something comes from
// ("del menú", "del archivo"), and "con" after a verb of joining.
TEST(FreedictBuild, PolishZBeforeAnUndeclinedNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wybierz Kopiuj z menu.", "Copiar del menú"},
                                     {"Kliknij plik prawym przyciskiem myszy i z menu wybierz Otwórz.", "del menú"},
                                     {"Rozpakuj pliki z archiwum.", "del archivador"},
                                     {"Połącz telefon z radiem.", "con la radio"}});
}

// Dividing a thing "na" parts is "en" them, after the verb or its noun.
TEST(FreedictBuild, PolishDividingIntoParts) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Podziel ścieżkę na trzy sekcje.", "en tres secciones"},
                                     {"Pokrój chleb na kawałki.", "en trozos"},
                                     {"Umożliwia podzielenie ścieżki na wiele sekcji.", "en muchas secciones"},
                                     {"Zmień nazwę na nową.", " a "}});
}

// "do" with a noun of action after a thing or an adjective of fitness is
// the purpose, "para" with the infinitive; a noun of a thing or a place in
// "-nie" stays the thing.
TEST(FreedictBuild, PolishDoOfPurposeAfterAThing) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Kliknij katalog do otwarcia prawym przyciskiem myszy.", "carpeta para abrir"},
                                     {"Przycisk do zamknięcia okna.", "para cerrar la ventana"},
                                     {"Wybierz drukarkę do użycia.", "para usar"}});
    ExpectPolishTranslationsLack({{"Nie można uzyskać dostępu do położenia.", "poner"}});
}

// The bottom or top of a thing before its genitive is its lower or upper
// part, of any thing ("del gráfico", "del panel"), not "abajo el".
TEST(FreedictBuild, PolishTopAndBottomOfAThing) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Przyciski na dole wykresu.", "en la parte inferior del gráfico"},
                                     {"Kliknij ikonę u góry okna.", "en la parte superior de la ventana"}});
    ExpectPolishTranslationsLack({{"Przyciski na dole wykresu.", "abajo el"}});
}

// A predicative adjective after a relative clause agrees with the noun before
// that clause in its Spanish gender and number, not the Polish noun's.
TEST(FreedictBuild, PolishPredicateAfterRelativeClauseAgrees) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Okno, które widzisz, jest małe.", "que ves es pequeña"},
                                     {"Strony, które czytasz, są ciekawe.", "son interesantes"},
                                     {"Pliki, z których korzystasz, są duże.", "son grandes"},
                                     {"Okno, w którym pracujesz, jest zamknięte.", "está cerrada"}});
}


// A work a licence lets one copy and perform stays "obra"; the one a player
// plays is a song.
TEST(FreedictBuild, PolishUtworUnderALicenceIsAWork) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Można kopiować, rozpowszechniać i odtwarzać utwór.", "la obra"},
                                     {"Odtwarzacz zagra następny utwór.", "canción"}});
    ExpectPolishTranslationsLack({{"Można kopiować, rozpowszechniać i odtwarzać utwór.", "canción"}});
}

// A whole path or version is "completo" whichever lemma the form is read
// under (pełny, pełen); a glass is still full.
TEST(FreedictBuild, PolishPelnyOfATextIsComplete) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wpisz pełną ścieżkę.", "ruta completa"},
                                     {"To jest pełna wersja programu.", "versión completa"},
                                     {"Obraz w pełnym rozmiarze.", "tamaño completo"},
                                     {"Szklanka jest pełna.", "lleno"}});
}

// "da się" with an infinitive: something can or cannot be done.
TEST(FreedictBuild, PolishDaSieIsSePuede) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Tego błędu nie da się naprawić.", "no se puede arreglar"},
                                     {"Plik da się otworzyć w edytorze.", "se puede abrir"},
                                     {"Nie dało się otworzyć pliku.", "No se pudo abrir"}});
    ExpectPolishTranslationsLack({{"Plik da się otworzyć w edytorze.", "dará"}});
}

// The sun sets; a tyre or a battery is changed.
TEST(FreedictBuild, PolishSunsetAndChangingParts) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Słońce zachodzi o ósmej.", "El sol se pone"},
                                     {"Muszę wymienić oponę w samochodzie.", "cambiar el neumático"},
                                     {"Wymień baterię w pilocie.", "Cambia la pila"}});
}

// What a text holds "appears" in it; an error that happened still occurred.
TEST(FreedictBuild, PolishWystepowacIsToAppear) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Błąd występuje tylko w nowej wersji.", "El error aparece"},
                                     {"Wystąpił błąd.", "ocurrido un error"}});
}

// Opening a file with a program is "abrir con".
TEST(FreedictBuild, PolishOpenWithAProgram) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Otwórz za pomocą edytora tekstu.", "Abre con el"}});
}

// "taki sam": "el mismo" at the head of its group, "igual(es)" said of a
// thing or after a number, "que" after it.
TEST(FreedictBuild, PolishTakiSamIsTheSame) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Mam taki sam telefon.", "Tengo el mismo teléfono"},
                                     {"Wybierz taką samą nazwę.", "el mismo nombre"},
                                     {"Wyniki są takie same.", "son iguales"},
                                     {"Jest taki sam jak jego ojciec.", "igual que su padre"},
                                     {"Ułóż trzy takie same kulki.", "canicas iguales"},
                                     {"Mam ten sam telefon co ty.", "el mismo teléfono que tú"}});
}

// Making use of a thing is using it, with the thing as the object.
TEST(FreedictBuild, PolishKorzystacZIsToUse) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Korzystam z internetu codziennie.", "Uso internet"},
                                     {"Skorzystaj z tej opcji.", "Usa esta opción"},
                                     {"Korzystając z programu, zapisuj pliki.", "Usando la aplicación"}});
}

// A project's thanks and what it advises.
TEST(FreedictBuild, PolishThanksAndAdvice) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Dziękujemy za pomoc w tłumaczeniu.", "Gracias por la ayuda"},
                                     {"Dziękujemy!", "Gracias"},
                                     {"Wskazane jest zrobienie kopii zapasowej.", "Se recomienda hacer una copia"}});
}

// An action named by its noun that failed: what could not be done.
TEST(FreedictBuild, PolishFailedActionIsWhatCouldNotBeDone) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zapisanie pliku nie powiodło się.", "No se pudo guardar el fichero"},
                                     {"Wczytanie obrazu się nie powiodło", "No se pudo cargar la imagen"},
                                     {"Błąd: zapisanie pliku nie powiodło się.", "no se pudo guardar"},
                                     {"Nie powiodło się połączenie z serwerem.", "Falló la conexión"},
                                     {"Operacja nie powiodła się.", "La operación falló"}});
}

// The next step of an instruction: "y luego".
TEST(FreedictBuild, PolishAndThenIsYLuego) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zamknij okno, a następnie uruchom program ponownie.", "y luego"}});
}

// A light is "luz" with no traffic light beside it; the lights one stops at
// are one.
TEST(FreedictBuild, PolishLightAndTrafficLights) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Włącz światło.", "Enciende la luz."},
                                     {"Zatrzymaj się na czerwonych światłach.", "semáforo"}});
    ExpectPolishTranslationsLack({{"Wyłącz światło, kiedy wychodzisz.", "semáforo"}});
}

// Planes land on time; salt and bread are passed at the table.
TEST(FreedictBuild, PolishLandingOnTimeAndPassingBread) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Samolot wylądował o czasie.", "aterrizado a tiempo"},
                                     {"Podaj mi chleb.", "Pásame"},
                                     {"Podaj nazwę pliku.", "Indica el nombre"}});
}

// Keys one loses or leaves somewhere are "llaves"; those of a program stay
// "claves".
TEST(FreedictBuild, PolishKeysOneLoses) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zgubiłem klucze.", "Perdí las llaves"},
                                     {"Zostawiłem klucze w domu.", "las llaves"},
                                     {"Zaimportuj klucz z pliku.", "la clave"}});
}

// "jeśli tak się nie dzieje" is "si no es así".
TEST(FreedictBuild, PolishIfThatDoesNotHappen) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Jeśli tak się nie dzieje, uruchom ponownie komputer.", "Si no es así, reinicia"}});
}

// A ticket or a passport is valid; a document that counts is important.
TEST(FreedictBuild, PolishValidTicketsAndImportantDocuments) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Bilet jest ważny przez miesiąc.", "es válido"},
                                     {"Mój paszport jest jeszcze ważny.", "válido"},
                                     {"To jest ważny dokument.", "documento importante"}});
}

// An ankle is twisted; the cubes food is cut into stay cubes.
TEST(FreedictBuild, PolishTwistedAnkle) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Skręciłem kostkę.", "Me torcí el tobillo"},
                                     {"Pokrój ser w kostkę.", "en dados"},
                                     {"Skręć w lewo.", "Gira a la izquierda"}});
}

// Working on a thing is "trabajar en".
TEST(FreedictBuild, PolishWorkingOnAProject) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Pracuję nad nowym projektem.", "Trabajo en el nuevo proyecto"}});
}

// "stały" is the adjective, "fijo" for a width; roots are roots.
TEST(FreedictBuild, PolishFixedWidthsAndRoots) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Użyj czcionki o stałej szerokości.", "fija"},
                                     {"Serwer ma stały adres IP.", "dirección IP"},
                                     {"Pierwiastki kwadratowe można obliczyć.", "Las raíces cuadradas"}});
    ExpectPolishTranslationsLack({{"Serwer ma stały adres IP.", "de pie"}});
}

// What matches a file, a name or a value corresponds to it; one answers a
// question or a person.
TEST(FreedictBuild, PolishCorrespondingToAThing) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zaznacz wpis odpowiadający nazwie pliku.", "que corresponde al nombre"},
                                     {"Otwórz plik odpowiadający wybranemu obrazowi.", "corresponde a la imagen"},
                                     {"Odpowiedz na pytanie o plik.", "Responde a"},
                                     {"Program nie odpowiada, zamknij plik.", "no responde"}});
}

// In a clause with no finite verb the noun after an infinitive is still its
// object, so the verb takes the sense its object asks for.
TEST(FreedictBuild, PolishObjectOfAnInfinitiveWithoutFiniteVerb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Proszę podać sól.", "pase"},
                                     {"Aby zrobić zdjęcie, naciśnij spację.", "Para sacar una foto"},
                                     {"Proszę podać nazwę pliku.", "nombre"}});
}

// An action that failed is said as what could not be done also where its
// Spanish noun has another stem; a meeting that failed stays a meeting.
TEST(FreedictBuild, PolishFailedActionsOfAnotherStem) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Otwieranie dokumentu nie powiodło się.", "No se pudo abrir el documento"},
                                     {"Połączenie z serwerem nie powiodło się.", "No se pudo conectar"},
                                     {"Spotkanie nie powiodło się.", "reunión"}});
}

// Quotes of a Polish text are Spanish angle quotes, and a quoted label is a
// label: bare after the noun of a part of the window, a command as an
// infinitive. A second label joined by "lub" is one too.
TEST(FreedictBuild, PolishQuotedLabelsInSpanish) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Otwórz menu „Plik” i wybierz „Zapisz”.", "el menú «Archivo»"},
                                     {"Otwórz menu „Plik” i wybierz „Zapisz”.", "selecciona «Guardar»"},
                                     {"Kliknij przycisk „Zapisz plik”, aby kontynuować.", "el botón «Guardar archivo»"},
                                     {"Słowo „dom” jest krótkie.", "«casa»"},
                                     {"Otwórz „Plik”.", "Abre «Archivo»"},
                                     {"Kliknij przycisk Sprawdź, aby kontynuować, lub Zamknij, aby anulować.",
                                      "o Cerrar para cancelar"}});
}

// The items of a menu path are labels: no article, a command as an
// infinitive and its object bare.
TEST(FreedictBuild, PolishMenuPathItemsAreLabels) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wybierz Projekt ▸ Nowy projekt.", "Proyecto ▸ Nuevo proyecto"},
                                     {"Kliknij Edycja ▸ Dodaj pliki.", "Edición ▸ Añadir archivos"},
                                     {"Wybierz Widok ▸ Panel boczny.", "Vista ▸ Panel lateral"},
                                     {"Wybierz Plik → Zapisz jako.", "Archivo → Guardar como"}});
}

// Keys keep the capital of their Spanish names, and a key pressed is named
// bare.
TEST(FreedictBuild, PolishKeyNamesInSpanish) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wpisz hasło i naciśnij klawisz Enter.", "la tecla Intro"},
                                     {"Naciśnij Enter, aby kontynuować.", "Pulsa Intro para"},
                                     {"Zaznacz plik i naciśnij klawisz Delete.", "la tecla Supr"},
                                     {"Przytrzymaj klawisz Shift.", "la tecla Mayús"}});
}

// The things of a list whose first thing is bare are bare too; a list
// opened by a number keeps the article of each thing.
TEST(FreedictBuild, PolishBareThingsOfAList) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Kupiłam chleb, masło i ser.", "pan, mantequilla y queso"},
                                     {"Dodaj sól, pieprz i cebulę.", "sal, pimienta y cebolla"},
                                     {"Piję herbatę z cytryną i cukrem.", "con limón y azúcar"},
                                     {"Mam dwa psy i kota.", "dos perros y un gato"}});
}

// The items of a menu path written together ("EdycjaDodaj pliki") are
// translated each as a label and stay together; names with inner capitals
// and key combinations stay as written.
TEST(FreedictBuild, PolishMenuPathWrittenTogether) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Kliknij EdycjaDodaj pliki.", "Pulsa EdiciónAñadir archivos."},
                                     {"Wybierz PreferencjeWtyczki.", "PreferenciasComplementos"},
                                     {"Kliknij Opcje plikówZapisz jako.", "Opciones de archivosGuardar como"},
                                     {"Pliki można dodać klikając EdycjaDodaj pliki.", "pulsando EdiciónAñadir"},
                                     {"Naciśnij klawisze CtrlEnd.", "CtrlEnd"},
                                     {"Użyj programu LibreOffice Writer.", "LibreOffice Writer"}});
}

// A genitive noun that names a kind stays bare when an adjective says the
// kind more closely; an adjective that points at one thing brings the
// article back.
TEST(FreedictBuild, PolishKindNounWithAdjectiveIsBare) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"To jest gra wysokiego ryzyka.", "juego de riesgo alto"},
                                     {"Widzę okno krytycznego błędu.", "ventana de error crítico"},
                                     {"Wskaż ilość czerwonego światła.", "cantidad de luz roja"},
                                     {"Podaj nazwę nowego użytkownika.", "nombre del nuevo usuario"},
                                     {"Ten plik ma nazwę bieżącego użytkownika.", "del usuario actual"}});
}

// A menu item of an adjective and a noun written together with the item
// before it is a label too: no article, and the two items stay together.
TEST(FreedictBuild, PolishGluedMenuItemWithAdjective) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Kliknij PlikNowy katalog.", "Pulsa ArchivoNueva carpeta."},
                                     {"Wybierz PlikNowe okno.", "ArchivoVentana nueva"},
                                     {"Mam nowy katalog.", "una nueva carpeta"}});
}

// An opinion before "que" is creer's (myśleć), in any person, while a
// command of crear keeps its sense.
TEST(FreedictBuild, SpanishOpinionBeforeQue) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Creo que mañana va a llover.", "Myślę, że"},
                                      {"Mi madre cree que el pan está caro.", "myśli, że"},
                                      {"¿Crees que vendrán a la boda?", "Myślisz, że"},
                                      {"Cree una carpeta nueva.", "Utwórz"}});
}

// Everyday words by their company: an exam passed, a rise in prices, halves
// of a measure, the mountains, fans of a team, people hurt, a favour asked.
TEST(FreedictBuild, SpanishEverydayWordsByTheirCompany) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Mi sobrino aprobó el examen de historia.", "zdał egzamin"},
                                      {"La gente protesta contra la subida de los precios.", "podwyżce"},
                                      {"Esperamos media hora en la parada.", "pół godziny"},
                                      {"Compré medio kilo de queso.", "pół kilograma sera"},
                                      {"En verano vivimos en la montaña.", "w górach"},
                                      {"Los aficionados cantaban en el estadio.", "Kibice"},
                                      {"Nadie resultó herido en el accidente.", "nie został rann"},
                                      {"¿Puedo abrir la ventana, si no le importa?", "nie przeszkadza"}});
}

// Polish words of everyday talk: deciding, keeping a promise, what still
// goes on, reassurance, a time from which something holds.
TEST(FreedictBuild, PolishEverydayDecisionsAndReassurance) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Postanowiłam zostać w domu.", "Decid"},
                                     {"Zawsze dotrzymuje słowa.", "cumpl"},
                                     {"Moja siostra wciąż mieszka z rodzicami.", "todavía"},
                                     {"Spokojnie, wszystko będzie dobrze.", "todo irá bien"},
                                     {"Bilety będą droższe od przyszłego roku.", "a partir del año que viene"}});
}

// What is hoped, welcomed, feared or regretted takes the subjunctive, the
// imperfect one after a past; an unreal condition takes the imperfect
// subjunctive; an opinion keeps the indicative.
TEST(FreedictBuild, PolishSubjunctiveOfFeelingsAndUnrealConditions) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Mam nadzieję, że szybko wyzdrowiejesz.", "te recuperes"},
                                     {"Mamy nadzieję, że wszystko jest w porządku.", "todo esté bien"},
                                     {"Cieszę się, że przyjedziesz na wesele.", "de que llegues"},
                                     {"Szkoda, że nie możesz przyjść.", "que no puedas"},
                                     {"Bała się, że spóźni się na pociąg.", "que llegara tarde"},
                                     {"Gdybym miał samochód, pojechałbym nad morze.", "Si tuviera"},
                                     {"Myślę, że przyjdzie jutro.", "que vendrá"}});
}

// "padać" with nothing named that falls is the rain.
TEST(FreedictBuild, PolishRainWithoutASubject) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"W sobotę będzie padać.", "lloverá"},
                                     {"Padało przez całą noc.", "Llov"},
                                     {"Jabłka padają z drzewa.", "caen"}});
}

// "Hace X que" with a present is a state since a time (od + genitive); with
// a past it is an event long ago (temu), and "que" is never "że"; the
// word after "que" is the verb ("trabajo": pracuję).
TEST(FreedictBuild, SpanishTimeSinceWithHaceQue) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Hace cinco años que vivo en este barrio.", "Od pięciu lat mieszkam"},
                                      {"Hace dos meses que trabajo en una tienda.", "Od dwóch miesięcy pracuję"},
                                      {"Hace una semana que no llueve.", "Od tygodnia nie"},
                                      {"Hace mucho tiempo que no hablo con mi tío.", "Od dawna"},
                                      {"Hace tres días que llegó la carta.", "Trzy dni temu przy"}});
}

// A "jak" clause about the future beside a command or a future is its
// time (cuando + subjunctive); a "jak" of manner stays "cómo".
TEST(FreedictBuild, PolishJakOfTimeBesideACommand) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Jak skończysz lekcje, posprzątaj pokój.", "Cuando termines"},
                                     {"Daj mi znać, jak przyjedziesz.", "cuando llegues"},
                                     {"Jak wrócimy, zjemy kolację.", "Cuando volvamos"},
                                     {"Pokażę ci, jak to działa.", "cómo"}});
}

// "de que" after a verb or an adjective joins a clause: Polish has "że"
// alone, never "z że".
TEST(FreedictBuild, SpanishDeQueJoinsAClause) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Me alegro mucho de que vengas a la fiesta.", "bardzo, że"},
                                      {"Mi hermano se dio cuenta de que había perdido las llaves.", "sprawę, że"}});
}

// A clause of time or condition spoken to "tú" before the comma makes the
// verb after it a command.
TEST(FreedictBuild, SpanishCommandAfterAnOpeningClauseToYou) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Cuando salgas de la oficina, cierra bien la puerta.", "zamknij"},
                                      {"Si tienes un momento, lee mi carta.", "przeczytaj"}});
}

// A feeling about what has happened ("me alegro de que hayas…") states a
// fact in Polish: the past after "że", not the conditional; a wish keeps
// "żeby".
TEST(FreedictBuild, SpanishPastAfterAFeeling) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Me alegro de que hayas encontrado trabajo.", "że znalazłeś"},
                                      {"Me alegro mucho de que hayas vuelto.", "że wróciłeś"},
                                      {"Quiero que hayas terminado antes de la cena.", "żebyś"}});
}

// "llevar" + a length of time + a gerund is what one has been doing since
// then and still does: "od" with the genitive and the present.
TEST(FreedictBuild, SpanishTimeSpentDoingWithLlevar) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Llevo cuatro años viviendo en esta ciudad.", "Od czterech lat mieszkam"},
                                      {"Mi padre lleva una semana trabajando de noche.", "od tygodnia pracuje"}});
}

// A wish that opens with "que" stands on its own; after "espero" its "que"
// is the conjunction (mam nadzieję, że).
TEST(FreedictBuild, SpanishWishStandsAlone) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Espero que te mejores pronto.", "Mam nadzieję, że "},
                                      {"¡Que te mejores!", "Wracaj do zdrowia"},
                                      {"Que aproveche.", "Smacznego"}});
}

// "ve" after "si", "no" or a subject is "ver"; opening its clause it is the
// familiar command of "ir".
TEST(FreedictBuild, SpanishVeSeesUnlessItOpensTheClause) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Si no ve el botón, pulse Aceptar.", "nie widzisz"},
                                      {"Si ve un error, cierre la ventana.", "widzisz błąd"},
                                      {"Ella no lo ve.", "widzi"},
                                      {"Ve a la tienda.", "Pójdź do sklepu"}});
}

// Right after its noun, "clave" and "completo" describe it; they are no
// forms of clavar and completar.
TEST(FreedictBuild, SpanishAdjectiveAfterItsNounIsNoVerb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Es un momento clave.", "kluczow"},
                                      {"Analizar el sistema completo.", "pełnego systemu"},
                                      {"Copie el texto completo.", "pełny tekst"},
                                      {"Elija una contraseña larga.", "długie hasło"},
                                      {"Le envío una foto adjunta.", "zdjęcie załączone"},
                                      {"Adjunto el informe.", "Dołączam raport"}});
}

// What shows that something holds points it out (pokazuje, że); a window
// still displays its files.
TEST(FreedictBuild, SpanishShowingThat) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Esto muestra que el archivo existe.", "To pokazuje, że"},
                                      {"Eso muestra que tienes razón.", "pokazuje, że"},
                                      {"La ventana muestra los archivos.", "wyświetla pliki"}});
}

// Making a thing easier, images by their resolution, images looked through.
TEST(FreedictBuild, SpanishHelpImagesAndEasing) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Hace más fácil el trabajo.", "Ułatwia pracę"},
                                      {"Use una imagen de alta resolución para imprimir.", "w wysokiej rozdzielczości"},
                                      {"Imágenes de baja resolución.", "w niskiej rozdzielczości"},
                                      {"Ver la imagen a tamaño completo.", "w pełnym rozmiarze"},
                                      {"Puede examinar las imágenes.", "przejrzeć obrazy"},
                                      {"El médico examina al paciente.", "bada"}});
}

// Going to a place of the program moves there (przejdź do); going to a shop
// still walks.
TEST(FreedictBuild, SpanishGoingToAPlaceOfTheProgram) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Vaya a Preferencias.", "Przejdź do Preferencji"},
                                      {"Vaya a Sistema.", "Przejdź do"},
                                      {"Vaya al paso 3.", "Przejdź do kroku 3"},
                                      {"Vaya a la tienda.", "do sklepu"}});
}

// What the reader wants done, followed by what must be done for it, is a
// purpose (Aby …), also past a second infinitive joined after a comma.
TEST(FreedictBuild, SpanishWishOfTheReaderAsAPurpose) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Si desea guardar los cambios, debe pulsar Guardar.", "Aby zapisać zmiany, należy"},
                                      {"Si quiere borrar el archivo, tendrá que pulsar Borrar.", "Aby usunąć plik"},
                                      {"Si quiere avanzar, o volver al principio, use las flechas.", "Aby "}});
}

// "bajo" is also the adjective low, with its forms: before its group it is
// still "pod".
TEST(FreedictBuild, SpanishLowIsAnAdjectiveToo) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"El precio es muy bajo.", "bardzo niska"},
                                      {"La batería está baja.", "niska"},
                                      {"Los valores bajos son mejores.", "Niskie wartości"},
                                      {"Ordene las notas desde las más altas hasta las más bajas.", "najniższych"},
                                      {"El gato está bajo la mesa.", "pod stołem"}});
}

// What a program shows (scores, albums, a key's fingerprint) is displayed
// (wyświetlić); a brother or the sea are still seen.
TEST(FreedictBuild, SpanishSeeingWhatAProgramShows) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Pulse Puntuación para ver las puntuaciones más altas.", "wyświetlić"},
                                      {"Puede ver todos los álbumes.", "wyświetlić wszystkie albumy"},
                                      {"Puede ver la huella de la clave.", "wyświetlić"},
                                      {"Quiero ver el mar.", "zobaczyć morze"}});
}

// Items of a list or a view are marked (zaznaczyć); a file to open is still
// chosen; as many times as one likes.
TEST(FreedictBuild, SpanishSelectingItemsAndRepeating) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Seleccione las imágenes que quiere convertir.", "Zaznacz obrazy"},
                                      {"Seleccione un archivo y pulse Abrir.", "Wybierz plik"},
                                      {"Puede cambiar la contraseña tantas veces como quiera.", "dowolną liczbę razy"}});
}

// A woman's name that is also a common word names her (written as it
// stands); a rose and a tab's label keep their sense.
TEST(FreedictBuild, SpanishWomensNamesThatAreWords) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Ayer vi a Rosa en el mercado.", "Rosa"},
                                      {"Mañana vienen Pilar y Dolores.", "Pilar i Dolores"},
                                      {"Hablé con Blanca y con Luz.", "Blanca"},
                                      {"Paloma vive en Madrid.", "Paloma mieszka"},
                                      {"Mi amiga Rosa es médica.", "Rosa"},
                                      {"Compré una rosa roja.", "czerwoną różę"},
                                      {"Una camisa rosa.", "Różowa koszula"},
                                      {"Pulse la pestaña Luz.", "Światło"}});
}

// Steps are carried out, a tool is easy to use, things as such.
TEST(FreedictBuild, SpanishStepsEaseAndPreference) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Instale el programa siguiendo estos pasos:", "wykonując te kroki"},
                                      {"Es una herramienta fácil de usar.", "w użyciu"},
                                      {"Se añadirán los archivos, pero no las carpetas como tales.", "jako takie"}});
}

// The same as, pulling at a thing, a printer's feeder.
TEST(FreedictBuild, SpanishSameAsPullingAndFeeders) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Esto es lo mismo que pulsar Aceptar.", "to samo co"},
                                      {"Ajuste el tamaño tirando de los bordes.", "ciągnąc za krawędzie"},
                                      {"Tire de la palanca.", "Pociągnij za"},
                                      {"Cargue el papel en el alimentador de la impresora.", "podajniku"}});
}

// A team of a field of work is a zespół (a computer still is komputer),
// chess pieces are figures, a nickname registered on a network a pseudonym.
TEST(FreedictBuild, SpanishTeamsPiecesAndNicknames) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Puede contactar con el equipo de internacionalización.", "zespołem"},
                                      {"El equipo de desarrollo publicó una versión nueva.", "Zespół"},
                                      {"Mi equipo no arranca.", "komputer"},
                                      {"Mueva una pieza negra.", "czarną figurę"},
                                      {"Registre su apodo en la red.", "pseudonim"},
                                      {"Su apodo en el colegio era Pepe.", "przezwisko"}});
}

// What is better done after "que" or "así que" is still lepiej jest; a thing
// better than another stays lepszy.
TEST(FreedictBuild, SpanishBetterDoneAfterQue) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Hay un error, así que es mejor cerrar la ventana.", "lepiej jest zamknąć"},
                                      {"El disco está lleno, por lo que es mejor borrar algunos archivos.", "lepiej jest usunąć"},
                                      {"Este archivo es mejor que el otro.", "lepszy"}});
}

// "Creo que" is thinking, never creating; a thing is still created.
TEST(FreedictBuild, SpanishThinkingThat) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Creo que tienes razón.", "Myślę, że masz rację"},
                                      {"Mi hermano cree que el archivo está dañado.", "myśli, że"},
                                      {"No creo que funcione.", "Nie sądzę"},
                                      {"Creo una carpeta nueva.", "Tworzę nowy katalog"},
                                      {"Cree una carpeta nueva.", "Utwórz nowy katalog"}});
}

// What is typed goes in a field (w polu), not on it; a screen still holds
// things on it.
TEST(FreedictBuild, SpanishInAField) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Escriba su correo en el campo Usuario.", "w polu"},
                                      {"Rellene los datos en los campos vacíos.", "w pustych polach"},
                                      {"El mensaje aparece en la pantalla.", "na ekranie"}});
}

// Frequent words with the sense a reader expects: the base of a tower, the
// Escape key named as written, a goal, "ante" as a preposition, and the
// plurals of the people who write.
TEST(FreedictBuild, SpanishFrequentLemmasFirstBatch) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"La base de la torre es muy ancha.", "Podstawa"},
                                      {"Pulse la tecla Escape para salir.", "klawisz Escape"},
                                      {"Pulse F11 o Escape.", "lub Escape"},
                                      {"Pulse Escape para salir.", "Naciśnij klawisz Escape,"},
                                      {"Las secuencias de escape empiezan con una barra invertida.", "Sekwencje sterujące"},
                                      {"Su meta es aprender griego.", "cel"},
                                      {"El ministro habló ante el parlamento.", "przed parlamentem"},
                                      {"Los filósofos griegos escribieron mucho.", "Filozofowie"},
                                      {"Los poetas y los dramaturgos leyeron sus obras.", "Poeci i dramaturdzy"},
                                      {"Es un remedio muy efectivo.", "lekarstwem"}});
}

// More frequent words: the plural of people in -yk, practice as praktyka,
// an authority as a power, the wish before a meal, a predefined option.
TEST(FreedictBuild, SpanishFrequentLemmasSecondBatch) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Los historiadores no están de acuerdo.", "Historycy"},
                                      {"En la práctica, el método funciona bien.", "W praktyce"},
                                      {"La autoridad local cerró la calle.", "władza"},
                                      {"¡Buen provecho!", "Smacznego"},
                                      {"Esta opción es predefinida.", "predefiniowana"}});
}

// What a thing consists of and where it comes from take "z" and the
// genitive; shoemakers and lovers take the plurals of people; preventing
// takes the dative.
TEST(FreedictBuild, SpanishFrequentLemmasThirdBatch) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"El libro consta de diez capítulos.", "składa się z dziesięciu"},
                                      {"Los datos provienen de varias fuentes.", "pochodzą z"},
                                      {"Los zapateros trabajan mucho.", "Szewcy"},
                                      {"Los amantes se besan en el parque.", "Kochankowie"},
                                      {"El archivo está en un formato inconsistente.", "niespójnym"},
                                      {"Esta función previene errores.", "zapobiega błędom"}});
}

// Everyday expressions: a pity is szkoda, a heap of work is dużo with the
// genitive, Spanish-speaking countries are hiszpańskojęzyczne, a mere detail
// is zwykły, and mathematicians are matematycy.
TEST(FreedictBuild, SpanishFrequentLemmasEverydayExpressions) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Es una pena que no vengas.", "Szkoda, że"},
                                      {"Tengo un montón de trabajo.", "dużo pracy"},
                                      {"Los países de habla hispana.", "hiszpańskojęzyczne"},
                                      {"Es un mero detalle.", "zwykłym"},
                                      {"Los matemáticos resolvieron el problema.", "Matematycy"}});
}

// Going to a doctor takes "do" and the genitive; a trial is a proces; time
// to spare, a mood and speaking in general terms are fixed expressions.
TEST(FreedictBuild, SpanishFrequentLemmasGoingToAndMoods) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Acuda a su médico si tiene fiebre.", "do lekarza"},
                                      {"El juicio duró tres días.", "Proces"},
                                      {"Tenemos tiempo de sobra.", "pod dostatkiem"},
                                      {"Mi padre siempre está de mal humor.", "w złym humorze"},
                                      {"En términos generales, el plan es bueno.", "Ogólnie"}});
}

// Valuing is cenić, training kształcenie, and a registered trademark keeps
// its three words declined together.
TEST(FreedictBuild, SpanishFrequentLemmasValuesAndTrademarks) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Valoro tu opinión.", "Cenię"},
                                      {"La formación de los empleados es importante.", "Kształcenie"},
                                      {"Es una marca registrada.", "zastrzeżonym znakiem towarowym"}});
}

// The key name Escape stays as written from Polish too, without an article.
TEST(FreedictBuild, PolishEscapeKeyStaysAsWritten) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Naciśnij klawisz F11 lub Escape.", "F11 o Escape"},
                                     {"Naciśnij Escape, aby wyjść.", "Pulsa Escape"}});
}

// Running water is bieżąca woda, and being kept up to date is na bieżąco
// with the instrumental.
TEST(FreedictBuild, SpanishRunningWaterAndUpToDate) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"La casa no tiene agua corriente.", "bieżącej wody"},
                                      {"Te mantendremos al corriente de las novedades.", "na bieżąco z nowościami"}});
}

// Everyday and help expressions that a word-by-word reading gets wrong:
// manner, the kitchen, travel, moods, purpose and compatibility.
TEST(FreedictBuild, PolishEverydayAndHelpExpressionsOfSeveralWords) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"W jaki sposób to działa?", "De qué manera"},
                                     {"Zrobiłem to w podobny sposób.", "de manera similar"},
                                     {"Gotuj zupę na wolnym ogniu.", "a fuego lento"},
                                     {"Kupiłem bilet powrotny.", "billete de ida y vuelta"},
                                     {"Apteka jest za rogiem.", "a la vuelta de la esquina"},
                                     {"Mieszkamy nad morzem.", "junto al mar"},
                                     {"Co się stało?", "Qué ha pasado"},
                                     {"Szerokiej drogi!", "Buen viaje"},
                                     {"Szef jest dzisiaj w złym humorze.", "de mal humor"},
                                     {"Mamy do dyspozycji dwa komputery.", "Disponemos de dos"},
                                     {"Zacznij od zera.", "desde cero"},
                                     {"W innym wypadku program się zakończy.", "De lo contrario"},
                                     {"Ta opcja istnieje dla zgodności z innymi programami.", "por compatibilidad con"}});
}

// Frequent Polish words of help and everyday text that stayed Polish or
// took a sense no reader expects: time that passes, the parts of a text,
// "parę" before a plural, the comparative of długi.
TEST(FreedictBuild, PolishFrequentWordsOfHelpText) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Czas upłynął.", "ha pasado"},
                                     {"Podsumujmy wyniki.", "Resumamos"},
                                     {"Zobacz podrozdział trzeci.", "subsección"},
                                     {"Zgadnij, kto przyszedł.", "Adivina"},
                                     {"Porównaj kopię z oryginałem.", "con el original"},
                                     {"Poczekaj parę minut.", "unos minutos"},
                                     {"Serwer udzielił odpowiedzi.", "dado una respuesta"},
                                     {"Stał przede mną.", "delante de mí"},
                                     {"System nie dopuszcza takiej zmiany.", "no permite"},
                                     {"Ta lista jest dłuższa niż tamta.", "más larga que"},
                                     {"Ścieżka jest zapisana na sztywno.", "de forma fija"},
                                     {"Wyłącz pogrubienie tekstu.", "negrita"}});
}

// Amounts said with a quantifier before a genitive (sporo, mnóstwo,
// odrobinę), changes that were made, and the verbs of trying, converting and
// going beyond that stayed Polish.
TEST(FreedictBuild, PolishQuantifiersAndVerbsOfHelpText) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"To zajmie sporo czasu.", "bastante tiempo"},
                                     {"Mam mnóstwo pracy.", "un montón de trabajo"},
                                     {"Poczekaj odrobinę.", "un poco"},
                                     {"Dokonane zmiany zostaną zapisane.", "cambios realizados"},
                                     {"Co się tyczy wydajności, nic się nie zmieniło.", "En cuanto al rendimiento"},
                                     {"Zamieszczono nowe zdjęcia.", "publicado"},
                                     {"Ośrodek zdrowia jest zamknięty.", "centro"},
                                     {"To wykracza poza zakres tego dokumentu.", "va más allá del"},
                                     {"Wypróbuj nową wersję.", "Prueba la nueva"},
                                     {"Skonwertuj plik.", "Convierte"},
                                     {"Wszystko przebiegło dobrze.", "transcurrió"},
                                     {"Omówimy to jutro.", "trataremos"}});
}

// More frequent words that stayed Polish: a cause (wskutek), coming across
// something, both of two, and the verbs of correcting, sending and
// automating.
TEST(FreedictBuild, PolishCausesEncountersAndVerbsThatStayedPolish) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wskutek awarii serwer nie działa.", "Debido al fallo"},
                                     {"Natknąłem się na problem.", "Me encontré con"},
                                     {"Obydwa pliki są puste.", "Ambos ficheros"},
                                     {"Przysłał mi list.", "enviado"},
                                     {"Skoryguj błędy.", "Corrige"},
                                     {"Zautomatyzuj ten proces.", "Automatiza"},
                                     {"Włóż kartę do slotu.", "ranura"},
                                     {"Wpierw zapisz plik.", "Primero"},
                                     {"Jestem chory, toteż zostałem w domu.", "por eso"},
                                     {"Użyj znaków przestankowych.", "de puntuación"}});
}

// Everyday situations and help-text idioms said in several words: stopping
// doing something, delays, retirement, being careful.
TEST(FreedictBuild, PolishSituationsAndIdiomsOfSeveralWords) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Program przestał odpowiadać.", "dejado de responder"},
                                     {"Przestań krzyczeć.", "Deja de gritar"},
                                     {"Pociąg przyjechał z opóźnieniem.", "con retraso"},
                                     {"Mój ojciec jest na emeryturze.", "jubilado"},
                                     {"Przeszedł na emeryturę.", "Se jubiló"},
                                     {"Bilety są wyprzedane.", "agotados"},
                                     {"Należy zachować ostrożność.", "tener cuidado"},
                                     {"Zapisz się na listę dyskusyjną.", "Suscríbete a la lista"},
                                     {"Pracujemy pełną parą.", "a toda máquina"},
                                     {"To nie moja wina.", "No es culpa mía"},
                                     {"Kliknij przycisk w górnej części okna.", "en la parte superior de la ventana"},
                                     {"Bateria się rozładowała.", "se ha descargado"}});
}

// Mum and dad are named like names, other relatives with the definite
// article; a relative found somewhere is there ("está"), not one of many
// ("hay"); what is handed over is the very thing ("la sal").
TEST(FreedictBuild, PolishRelativesAndThingsHandedOver) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"W kuchni jest mama.", "está mamá"},
                                     {"Tata jest w ogrodzie.", "Papá está"},
                                     {"Napisałem list do mamy.", " a mamá"},
                                     {"W kuchni jest babcia.", "está la abuela"},
                                     {"W domu jest dziadek.", "está el abuelo"},
                                     {"Proszę podać sól.", "la sal"},
                                     {"Podaj mi chleb.", "el pan"},
                                     {"W kuchni jest okno.", "hay una ventana"},
                                     {"Poznałem mamę Ani.", "a la mamá de"}});
    ExpectPolishTranslationsLack({{"W kuchni jest mama.", "hay"}});
}

// Information, help and access had, asked for, given or shown are an
// amount of them and bare; which ones or whose keep the article.
TEST(FreedictBuild, PolishInformationHelpAndAccessBare) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Potrzebuję pomocy.", "Necesito ayuda."},
                                     {"Masz dostęp do internetu.", "Tienes acceso a"},
                                     {"Kliknij przycisk, aby uzyskać informacje.", "obtener información."},
                                     {"Utwórz okno z informacją.", "ventana con información."},
                                     {"Sprawdź poniższe informacje.", "la información siguiente"},
                                     {"Wyświetl informacje użytkownika.", "la información de"},
                                     {"Dziękuję za pomoc.", "por la ayuda"}});
}

// A participle of a verb whose Polish form does not tell its number
// ("-ne") agrees with its noun, before or after it; a Polish plural entry
// with a singular Spanish keeps the singular.
TEST(FreedictBuild, PolishParticiplesAgreeWithTheirNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wyświetl uzyskane wyniki.", "los resultados obtenidos"},
                                     {"Wyświetl wyniki uzyskane w grze.", "los resultados obtenidos en"},
                                     {"Skopiuj wyeksportowane pliki na dysk.", "archivos exportados"},
                                     {"Zmień użyte ustawienia.", "la configuración usada."},
                                     {"Otwórz utworzoną kopię.", "la copia creada"}});
}

// An adjective said of things joined by "i" is plural, masculine unless all
// of them are feminine; things joined inside a complement of one subject
// leave it alone.
TEST(FreedictBuild, PolishPredicateAfterJoinedSubjects) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Samochód i rower są nowe.", "son nuevos."},
                                     {"Kuchnia i łazienka są czyste.", "están limpios."},
                                     {"Dom i ogród były bardzo duże.", "muy grandes."},
                                     {"Myślę, że samochód i rower są nowe.", "son nuevos."},
                                     {"Klucze utworzone za pomocą algorytmów RSA i DSA są bezpieczne.", "son seguras."}});
}

// A past "być" with a perfective participle says the state things were
// found in ("estaba cerrada"); with an agent it stays what was done.
TEST(FreedictBuild, PolishPastStateWithEstar) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Drzwi były zamknięte.", "estaba cerrada."},
                                     {"Wszystkie pliki były zapisane.", "estaban guardados."},
                                     {"Plik był zmieniony przez administratora.", "fue cambiado por"}});
}

// Things eaten as a habit are bare, and so is a drink one drinks; a dish
// one is told to eat is the one at hand.
TEST(FreedictBuild, PolishFoodEatenAsAHabitBare) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Na śniadanie jem jajka.", "como huevos."},
                                     {"Codziennie jem pomidory.", "como tomates."},
                                     {"Jan pije kawę.", "toma café."},
                                     {"Zjedz jabłko.", "la manzana."}});
}

// A relative named with no possessive is the subject's own, and Spanish
// says whose; the subject, someone else's relative and a second new one
// keep their article.
TEST(FreedictBuild, PolishOwnRelativesTakeAPossessive) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Kupiłem prezent dla siostry.", "para mi hermana."},
                                     {"Zadzwoń do brata.", "a tu hermano."},
                                     {"Idziemy z rodzicami do kina.", "con nuestros padres"},
                                     {"Odwiedziłem babcię.", "a mi abuela."},
                                     {"Poznałem siostrę Ani.", "a la hermana de"},
                                     {"Mam brata i siostrę.", "un hermano y una hermana."}});
}

// Where one lives or works, told by what kind of place it is, is one of
// its kind; a place said plainly or pointed at is the known one.
TEST(FreedictBuild, PolishDescribedPlaceOfLivingIsIndefinite) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Mieszkam w małym mieście.", "en una ciudad pequeña."},
                                     {"Mieszkam w mieście.", "en la ciudad."},
                                     {"Mieszkam w tym mieście.", "en esta ciudad."},
                                     {"Mieszkam w centrum miasta.", "en el centro de la ciudad."}});
}

// Items of a list are marked (zaznaczyć), but one taken in order to act on it
// is chosen (wybrać); text stays marked either way.
TEST(FreedictBuild, SpanishSelectedForAPurpose) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Seleccione una imagen para editarla.", "Wybierz obraz, aby go edytować."},
                                      {"Seleccione un contacto de la lista para editarlo.", "Wybierz kontakt"},
                                      {"Seleccione la foto y pulse Borrar.", "Zaznacz zdjęcie"},
                                      {"Seleccione el texto para copiarlo.", "Zaznacz tekst"}});
}

// With no subject of its own, the verb after an opening purpose is the
// reader's, and the purpose's noun is the infinitive's object; what is
// clicked, closed or saved "si" or "cuando" is the reader's doing even after
// a main clause about a thing, while a thing's own verb stays its own.
TEST(FreedictBuild, SpanishReaderAfterPurposeAndCondition) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Para usar esta función, necesita una cuenta.", "Aby użyć tej funkcji, potrzebujesz konta."},
                                      {"Para abrir el archivo necesita permisos.", "potrzebujesz uprawnień"},
                                      {"Los cambios se pierden si no guarda el archivo.", "jeśli nie zapiszesz pliku"},
                                      {"La ventana se cierra si pulsa Escape.", "jeśli naciśniesz"},
                                      {"El documento se guarda cuando pulsa Guardar.", "kiedy klikasz"},
                                      {"El programa se cierra si detecta un error.", "jeśli wykrywa błąd"},
                                      {"Para guardar el archivo, el programa usa un formato nuevo.", "program używa"}});
}

// "debe" after a short adverb still tells the reader what to do (należy);
// a named subject keeps powinien.
TEST(FreedictBuild, SpanishMustAfterAdverb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"También debe crear una carpeta.", "Należy także utworzyć katalog."},
                                      {"Para buscar una clave, primero debe abrir el programa.", "najpierw należy otworzyć"},
                                      {"El archivo también debe tener un nombre.", "powinien mieć nazwę"}});
}

// What one wants, may or should be is in the instrumental as what one is;
// a demonstrative before its noun is no "to jest"; a name stays as it is.
TEST(FreedictBuild, SpanishWhatOneCanBe) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Quiero ser profesor.", "Chcę być nauczycielem."},
                                      {"El valor debe ser un número entero.", "być liczbą całkowitą"},
                                      {"Esta aplicación es un editor de imágenes.", "jest edytorem obrazów"},
                                      {"Esto es un problema.", "To jest problem."},
                                      {"Abra un gestor de archivos, como puede ser Archivos.", "być Pliki"}});
}

// A bare noun joined to the noun of a preposition or a quantifier takes its
// case; an object joined to an object stays in the accusative.
TEST(FreedictBuild, SpanishCoordinatedNounsShareCase) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"El tiempo se mide en segundos, minutos u horas.", "w sekundach, minutach lub godzinach"},
                                      {"Hay muchos archivos y carpetas.", "wiele plików i katalogów"},
                                      {"El programa abre archivos y carpetas.", "otwiera pliki i katalogi"}});
}

// "la misma" stays one group with its noun and takes the case of the
// preposition ("w tym samym katalogu"), as "el mismo" always did.
TEST(FreedictBuild, SpanishSameAfterPreposition) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"El archivo está en la misma carpeta.", "w tym samym katalogu"},
                                      {"Se abre en la misma ventana.", "w tym samym oknie"},
                                      {"Use los mismos colores.", "tych samych kolorów"}});
}

// An indirect question after the verb that asks it is set off by a comma;
// a direct question gets none.
TEST(FreedictBuild, SpanishIndirectQuestionComma) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Compruebe cómo funciona.", "Sprawdź, jak działa."},
                                      {"No sé qué hacer.", "Nie wiem, "},
                                      {"¿Qué quieres?", "Co chcesz?"}});
}

// Interrogatives before their noun: cuántos counts with the genitive (ile
// wierszy), qué agrees with the noun (jakie pliki).
TEST(FreedictBuild, SpanishInterrogativeBeforeNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Indica cuántas filas habrá.", "ile wierszy"},
                                      {"¿Cuántas personas vienen?", "Ile osób"},
                                      {"Elija qué archivos quiere abrir.", "jakie pliki"},
                                      {"¿Qué coche compraste?", "Jaki samochód"}});
}

// A describing adjective leads its noun also before the noun's genitive
// (dokładny czas trwania każdej sekcji); one that takes "de" itself keeps it
// (pełne książek); "cada" counts a noun of either gender; a capitalised
// adjective names a tab and stays behind its noun.
TEST(FreedictBuild, SpanishAdjectiveBeforeGenitive) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Elija la duración exacta de cada sección.", "dokładny czas trwania każdej sekcji"},
                                      {"Vea la ubicación más cercana en la lista.", "najbliższe położenie na liście"},
                                      {"La caja está llena de libros.", "pełne książek"},
                                      {"En la pestaña General escriba un número.", "karcie Ogóln"}});
}

// The mouse buttons are named whole in every case, not by their adjective.
TEST(FreedictBuild, SpanishMouseButtonWhole) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Use la tecla Esc o el botón derecho del ratón.", "lub prawego przycisku myszy"},
                                      {"El botón izquierdo del ratón selecciona el texto.", "Lewy przycisk myszy"}});
}

// What the reader does "si" is one act to come, the perfective future;
// having or using stays in the present.
TEST(FreedictBuild, SpanishConditionOfOneAct) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Si encuentra un error, puede rellenar un informe.", "Jeśli znajdziesz błąd"},
                                      {"Si hace clic en el botón, se abre un menú.", "Jeśli klikniesz przycisk"},
                                      {"Si cierra la ventana, perderá los cambios.", "Jeśli zamkniesz okno"},
                                      {"Si usa un portátil, conecte el cargador.", "Jeśli używasz laptopa"}});
}

// The tool an act is done with is a bare instrumental; what a thing comes
// with, or matches, keeps "z".
TEST(FreedictBuild, SpanishToolInInstrumental) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Proteja el archivo con una contraseña.", "plik hasłem"},
                                      {"Corte el pan con un cuchillo.", "chleb nożem"},
                                      {"Hable con su amigo.", "z przyjacielem"},
                                      {"La clave no coincide con la contraseña.", "z hasłem"}});
}

// A thing "a" and an infinitive is one still to be acted on: "do" and the
// verbal noun; a person helped or invited to do something keeps the verb.
TEST(FreedictBuild, SpanishThingStillToBeDone) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Seleccione el archivo a abrir.", "plik do otw"},
                                      {"El número de archivos a copiar.", "plików do skopiowania"},
                                      {"Invité a María a cenar.", "Marię"}});
}

// Everyday and help-text expressions are read whole, not word by word: a
// verbal idiom under any form of its verb, with the case its Polish verb
// governs.
TEST(FreedictBuild, SpanishEverydayExpressionsReadWhole) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Pon el teléfono boca abajo.", "twarzą w dół"},
                                      {"Hay diez personas a bordo del barco.", "na pokładzie statku"},
                                      {"Llegaremos a eso de las ocho.", "około ósmej"},
                                      {"El perro está al cuidado de mi hermano.", "pod opieką mojego brata"},
                                      {"En el peor de los casos, reinicie el equipo.", "W najgorszym razie"},
                                      {"La ley entra en vigor mañana.", "wchodzi w życie"},
                                      {"El programa hace uso de la memoria.", "korzysta z pamięci"},
                                      {"Eso no tiene nada que ver con el programa.", "nie ma nic wspólnego z programem"},
                                      {"No cabe duda de que tiene razón.", "Nie ma wątpliwości, że"},
                                      {"Cada uno de los archivos tiene un nombre.", "Każdy z plików"},
                                      {"Instale cada paquete por separado.", "oddzielnie"},
                                      {"Hay un montón de libros en la mesa.", "dużo książek"},
                                      {"Perdí el autobús.", "Spóźniłem się na autobus"},
                                      {"Compré un billete de ida y vuelta.", "w obie strony"}});
}

// Expressions of time, place, price and manner that help text and everyday
// talk use as one unit.
TEST(FreedictBuild, SpanishExpressionsOfTimePlaceAndManner) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Compramos el coche a crédito.", "na kredyt"},
                                      {"Los niños juegan a la sombra.", "w cieniu"},
                                      {"Recibirá una respuesta en el plazo de tres días.", "w ciągu trzech dni"},
                                      {"Puede ver el estado de un vistazo.", "na pierwszy rzut oka"},
                                      {"Instale el programa en un solo clic.", "jednym kliknięciem"},
                                      {"Esta palabra ha caído en desuso.", "wyszło z użycia"},
                                      {"No hace falta reiniciar el equipo.", "Nie trzeba"},
                                      {"El servicio puede cambiar sin previo aviso.", "bez uprzedzenia"},
                                      {"Repita el paso según sea necesario.", "w razie potrzeby"}});
}

// Frequent words with the sense a general reader expects first: a handle,
// the belly, the requirements of a system.
TEST(FreedictBuild, SpanishFrequentWordsUsualSenseBatch1) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Los requerimientos del sistema son bajos.", "Wymagania"},
                                      {"Me duele la tripa.", "brzuch"},
                                      {"El mango del cuchillo está roto.", "Uchwyt"},
                                      {"Rebobine la cinta.", "Przewiń"},
                                      {"Heredó la casa de su abuelo.", "Odziedziczył"}});
}

// Batch 2 of frequent words: fitting into a space, sanding, a card reader,
// an unwanted effect.
TEST(FreedictBuild, SpanishFrequentWordsUsualSenseBatch2) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Los archivos no caben en el disco.", "nie mieszczą się"},
                                      {"Lije la madera antes de pintar.", "Wyszlifuj"},
                                      {"Inserte la tarjeta en el lector de tarjetas.", "czytniku kart"},
                                      {"Es un efecto indeseado.", "niepożądanym"}});
}

// Batch 3 of frequent words: giving something up, thinking a thing over,
// having no other way out.
TEST(FreedictBuild, SpanishFrequentWordsUsualSenseBatch3) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Hay que renunciar a la idea.", "zrezygnować z pomysłu"},
                                      {"Reflexione sobre su respuesta.", "Zastanów się nad"},
                                      {"Tenemos que remediar el problema.", "zaradzić problemowi"},
                                      {"No hay más remedio que esperar.", "Nie ma innego wyjścia niż"},
                                      {"Envuelva el regalo.", "Owiń prezent"}});
}

// Batch 4 of frequent words: what a problem comes from, a derived work, a
// language named by its noun.
TEST(FreedictBuild, SpanishFrequentWordsUsualSenseBatch4) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"El problema deriva de un error de configuración.", "wynika z błędu"},
                                      {"Es una obra derivada.", "utworem zależnym"},
                                      {"Habla checo.", "Mówi czeski"}});
}

// Batch 5 of frequent words: dust on a table, processing data.
TEST(FreedictBuild, SpanishFrequentWordsUsualSenseBatch5) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Hay mucho polvo en la mesa.", "dużo kurzu"},
                                      {"El tratamiento de datos personales.", "Przetwarzanie danych"}});
}

// Batch 6 of frequent words: being used to a thing, a line speed in bauds,
// the nesting of folders.
TEST(FreedictBuild, SpanishFrequentWordsUsualSenseBatch6) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Estoy acostumbrado al ruido.", "przyzwyczajony do hałasu"},
                                      {"La velocidad se mide en baudios.", "w bodach"},
                                      {"Considere el anidamiento de las carpetas.", "zagnieżdżenie katalogów"}});
}

// Batch 7 of frequent words: a cloth for the screen, a picture projected on
// a wall, the numbering of pages.
TEST(FreedictBuild, SpanishFrequentWordsUsualSenseBatch7) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Pase un paño húmedo por la pantalla.", "ściereczkę"},
                                      {"Proyecte la imagen en la pared.", "Wyświetl obraz"},
                                      {"La numeración de las páginas empieza en uno.", "Numeracja stron"}});
}

// Batch 8 of frequent words: a molar that hurts, a remote control, the
// latency of a network.
TEST(FreedictBuild, SpanishFrequentWordsUsualSenseBatch8) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Me duele una muela.", "ząb trzonowy"},
                                      {"Pulse el botón del mando.", "pilota"},
                                      {"Hay mucha latencia en la red.", "opóźnienie"}});
}

// An indeclinable word that is an interjection is said as one, not taken for
// the vocative of a noun it shares its spelling with ("halo" and "hala").
TEST(FreedictBuild, PolishInterjectionsOverAVocative) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Halo?", "Hola"}, {"Halo, kto to?", "Hola,"}, {"Brawo!", "Bravo"}});
}

// What a program or an option lets one do before an infinitive is pozwalać
// (umożliwiać takes a noun: "umożliwia edycję"); a person allowing it too.
TEST(FreedictBuild, SpanishLettingDoBeforeAnInfinitive) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Este programa permite editar fotos.", "pozwala edytować"},
                                      {"El botón permite cerrar la ventana.", "pozwala zamknąć"},
                                      {"Esta opción permite la edición de fotos.", "umożliwia edycję"},
                                      {"Mi padre no me permite salir.", "nie pozwala wyjść"}});
}

// A folder of the desktop named by its label (after the word for folder, in
// quotes or on its own) is the other desktop's label, undeclined; the same
// word as an ordinary noun stays a noun.
TEST(FreedictBuild, DesktopFolderLabelsBothWays) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Abra la carpeta Descargas.", " Pobrane."},
                                      {"Las fotos están en la carpeta Imágenes.", " Obrazy."},
                                      {"Guarde la canción en \"Música\".", "\"Muzyka\""},
                                      {"Descargas", "Pobrane"},
                                      {"La música de la fiesta es buena.", "Muzyka"}});
    ExpectPolishTranslationsContain({{"Otwórz folder Pobrane.", "carpeta Descargas."},
                                     {"Plik jest w folderze Dokumenty.", "carpeta Documentos."},
                                     {"Pulpit", "Escritorio"},
                                     {"Obrazy wiszą na ścianie.", "Las imágenes"}});
}

// After a clause of the weather or of what there is, a consequence that
// opens with a bare present verb is advice to the one spoken to; with a
// subject of its own it says what someone does.
TEST(FreedictBuild, SpanishAdviceAfterAsiQue) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Hace frío, así que lleva un abrigo.", "więc noś"},
                                      {"Llueve, así que coge el paraguas.", "więc weź"},
                                      {"Hace calor, así que abre la ventana.", "więc otwórz"},
                                      {"Hace frío, así que mi madre lleva un abrigo.", "matka nosi"}});
}

// Asking the one spoken to do something for the speaker ("¿Podría
// decirme…?", "¿Puede ayudarnos?") addresses them as pan, with the clitic as
// the dative; the speaker's own reflexive stays unaddressed.
TEST(FreedictBuild, SpanishPoliteRequestsForTheSpeaker) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"¿Podría decirme dónde está el museo?", "Czy mógłby pan mi powiedzieć"},
                                      {"¿Podría ayudarme con la maleta?", "mógłby pan mi pomóc"},
                                      {"¿Puede decirme la hora?", "Czy może pan mi powiedzieć"},
                                      {"¿Puede usar otra impresora?", "Czy może pan"},
                                      {"Puede usar otra impresora.", "Można"}});
    const TResult own = RunDictool("translate es-pl '¿Podría sentarme aquí?' --folder '" + Built.string() + "'");
    EXPECT_EQ(own.Out.find(" pan"), std::string::npos) << own.Out;
}

// An infinitive standing as a heading or label is a verbal noun; inside a
// sentence (a purpose, after a modal, in a question of how) it stays the
// infinitive.
TEST(FreedictBuild, SpanishInfinitiveHeadingsAndSentences) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Crear una cuenta", "Utworzenie konta"},
                                      {"Para crear una cuenta, abra la configuración.", "Aby utworzyć konto"},
                                      {"Quiero crear una cuenta.", "Chcę utworzyć konto"},
                                      {"Cómo crear una cuenta", "Jak utworzyć konto"}});
}

// A recipe step adds or heats a bare ingredient as well as one with an
// article: the Polish imperative.
TEST(FreedictBuild, SpanishRecipeStepsWithBareIngredients) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Añade sal y pimienta al gusto.", "Dodaj sól"},
                                      {"Calienta aceite en una sartén.", "Podgrzej olej"},
                                      {"Añade el azúcar poco a poco.", "Dodaj cukier"}});
}

// "dawno" says a long time has passed, not olden times.
TEST(FreedictBuild, PolishALongTimeAgo) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Dawno nie byłem w górach.", "Hace mucho tiempo"},
                                     {"To było bardzo dawno.", " hace muchísimo tiempo."}});
}

// A verb governs its preposition only in the case it names: "czekać na"
// with the accusative is waiting for, "na" with the locative still says
// where.
TEST(FreedictBuild, PolishGovernedPrepositionOnlyInItsCase) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Czekam na ciebie na dworcu.", "en la estación"},
                                     {"Czekamy na autobus na przystanku.", "el autobús en la parada"},
                                     {"Czekam na pociąg.", "Espero el tren"}});
}

// A noun of time, way or chance before an infinitive joins it with a
// preposition in Spanish; time opening the sentence says it is due.
TEST(FreedictBuild, PolishNounBeforeAnInfinitive) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Nie mamy czasu czytać gazet.", "tiempo para leer"},
                                     {"Mam możliwość wybrać kolor.", "posibilidad de "},
                                     {"Czas wracać do domu.", "Es hora de volver"},
                                     {"Nie mam czasu.", "No tengo tiempo."}});
}

// A letter opens with the adjective of affection before the name: "Drogi
// Janie" is "Querido Juan", never the dear of a price.
TEST(FreedictBuild, PolishDearAtTheHeadOfALetter) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Drogi Janie, dziękuję za zaproszenie.", "Querido Juan,"},
                                     {"Droga Anno,", "Querida Ana,"},
                                     {"Mój drogi przyjacielu,", "Mi querido amigo,"}});
}

// Frequent Polish words of help text and everyday speech that had no
// Spanish meaning or a wrong one: an amount comes to a sum, "zaś" contrasts,
// a word of computing keeps its computing sense.
TEST(FreedictBuild, PolishFrequentLemmasFirstBatch) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Rachunek wynosi dwadzieścia złotych.", "asciende a"},
                                     {"Naprawa wyniesie sto euro.", "ascenderá a"},
                                     {"Wynieś śmieci, proszę.", "Saca la basura"},
                                     {"Klaster ma pięć węzłów.", "clúster"},
                                     {"Ja czytam, ona zaś gotuje.", "en cambio"},
                                     {"Złodziej usiłował uciec.", "intentaba"},
                                     {"Odczytanie danych się nie udało.", "lectura"},
                                     {"Najpierw zdekompresuj archiwum.", "descomprime"},
                                     {"Dalsze kroki opisano poniżej.", "adicional"},
                                     {"Ta decyzja podlega kontroli.", "sujet"},
                                     {"Lekarz nakazał mu odpoczynek.", "ordenó"},
                                     {"Ta woda nie jest zdatna do picia.", "apta"},
                                     {"Serwer monitoruje ruch w sieci.", "supervisa"},
                                     {"Każda funkcja jest udokumentowana.", "documentad"},
                                     {"Kierowca ominął dziurę w drodze.", "evitó"},
                                     {"To pojęcie jest trudne.", "concepto"},
                                     {"Inicjalizacja trwa kilka sekund.", "inicialización"},
                                     {"Jądro alokuje pamięć dla procesu.", "asigna"},
                                     {"Przecinek jest ogranicznikiem pól.", "delimitador"}});
}

// More frequent Polish words: "tył" is the back of a thing, not a form of
// tyć; a summary, a colour's component, gaining customers, the earlier
// settings.
TEST(FreedictBuild, PolishFrequentLemmasSecondBatch) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Tył szafy jest brudny.", "parte trasera"},
                                     {"Zestawienie kosztów leży na biurku.", "resumen"},
                                     {"Niebieska składowa obrazu jest słaba.", "componente"},
                                     {"Odnośnie do umowy, zadzwonię jutro.", "Con respecto a"},
                                     {"Wybrał jedną spośród wielu ofert.", "entre"},
                                     {"Sklep pozyskuje nowych klientów.", "obtiene"},
                                     {"Uprzednia wersja była lepsza.", "anterior"},
                                     {"Bit parzystości jest ustawiony.", "paridad"},
                                     {"Losowość hasła jest ważna.", "aleatoriedad"}});
}

// Comparatives whose stem changes have a Spanish meaning (dłuższy: más
// largo), a program's environment variable is not an environmental one,
// and the meanings written for the Polish side alone still reach it.
TEST(FreedictBuild, PolishComparativesAndSenses) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Ten kabel jest dłuższy.", "más largo"},
                                     {"Mój brat jest wyższy ode mnie.", "más alto"},
                                     {"Wybierz niższą cenę.", "más baj"},
                                     {"Program czyta zmienną środowiskową HOME.", "variable de entorno"},
                                     {"Kojarzę tę melodię z latem.", "Asocio"},
                                     {"Używam systemu linuksowego.", "de Linux"}});
}

// Signs and places of manual pages: a backslash in any case, a network
// socket rather than a nest, a pool of addresses, a printer's head, the
// shell's prompt.
TEST(FreedictBuild, PolishSignsAndSockets) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Poprzedź cudzysłów znakiem ukośnika wstecznego.", "barra invertida"},
                                     {"Nawias klamrowy otwiera blok kodu.", "llave"},
                                     {"Demon tworzy gniazdo sieciowe.", "socket"},
                                     {"Serwer przydziela adresy z puli.", "conjunto"},
                                     {"Głowica drukarki wymaga czyszczenia.", "cabezal"},
                                     {"Powłoka wyświetla znak zachęty.", "símbolo del sistema"}});
}

// Reading up on a thing is familiarising oneself with it, not meeting it;
// what has to do with a thing is related to it, not tied to it.
TEST(FreedictBuild, PolishReadingUpAndRelatedTo) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zapoznaj się z instrukcją obsługi.", "Familiarízate con"},
                                     {"Zapoznałem się z umową.", "familiaricé"},
                                     {"Mam pytanie związane z rachunkiem.", "relacionada con"}});
}

// What steers a connection or a terminal is a control one, not a verb
// left as a relative clause.
TEST(FreedictBuild, PolishControlAdjective) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Połączenie sterujące zostało przerwane.", "de control"},
                                     {"Opcje sterujące opisano niżej.", "de control"},
                                     {"Terminal wysłał znaki sterujące.", "caracteres de"}});
}

// A verb with "się" whose object stands in the bare instrumental takes it
// as Spanish governs it, never with "con"; "się" between them must not hide
// the verb.
TEST(FreedictBuild, PolishReflexiveVerbsGoverningTheInstrumental) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Sąsiadka opiekuje się moim kotem.", "cuida de"},
                                     {"Zajmę się rachunkami jutro.", "ocuparé de"},
                                     {"Mój brat interesuje się historią.", "interesa por"},
                                     {"Ten lekarz cieszy się zaufaniem.", "de la confianza"},
                                     {"Posłużyła się słownikiem.", "Utilizó el diccionario"}});
    ExpectPolishTranslationsLack({{"Sąsiadka opiekuje się moim kotem.", " con "},
                                  {"Posłużyła się słownikiem.", " con "}});
}

// A form that is both an adjective and a verb ("stara", "równa") is the
// adjective after "jest" and before a noun it agrees with, and stays the
// verb with "się" or with an object in another case.
TEST(FreedictBuild, PolishAdjectiveOrVerbFormByItsPlace) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Moja ciocia jest już stara.", "es ya vieja"},
                                     {"Podłoga w kuchni jest równa.", "es igual"},
                                     {"To była stara szafa.", "viejo armario"},
                                     {"Sąsiad zawsze stara się pomóc.", "procura ayudar"},
                                     {"Robotnik równa drogę.", "iguala"}});
}

// "tego", "temu" and "tym" standing alone are the neuter "to" (esto, or the
// clitic "lo" as a verb's object); before a noun they stay the
// demonstrative that agrees with it.
TEST(FreedictBuild, PolishStandaloneTegoTymIsNeuter) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Często myślę o tym.", "en esto"},
                                     {"Nie zapomnę tego.", "No lo olvidaré."},
                                     {"W tym tygodniu pracuję.", "Esta semana"},
                                     {"Nie znam tego pana.", "este señor"}});
}

// Worrying about someone is "preocuparse por".
TEST(FreedictBuild, PolishWorryingAboutSomeone) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Mama martwi się o syna.", "preocupa por"},
                                     {"Martwimy się o przyszłość.", "preocupamos por el futuro"}});
}

// "efectivo" is cash as a noun and effective as an adjective.
TEST(FreedictBuild, SpanishEfectivoCashOrEffective) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"¿Aceptan tarjetas o solo efectivo?", "gotówkę"},
                                      {"Pago en efectivo.", "gotówk"},
                                      {"Es un método muy efectivo.", "skuteczn"}});
}

// Spanish opens a question where it begins: a call, a greeting or an aside
// before the first comma stands outside it; Spanish sets no comma before a
// question a verb asks about, also when a preposition opens it.
TEST(FreedictBuild, PolishQuestionAfterACallAndIndirectQuestions) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Tato, gdzie jesteś?", "Papá, ¿dónde estás?"},
                                     {"Przepraszam, która godzina?", ", ¿qué hora es?"},
                                     {"Mamo, czy mogę wyjść?", "Mamá, ¿puedo salir?"},
                                     {"Słuchaj, czy masz czas?", ", ¿tienes tiempo?"},
                                     {"A ty, co robisz?", "Y tú, ¿qué haces?"},
                                     {"Wiesz, co mi powiedział?", "¿Sabes qué me dijo?"},
                                     {"Czy ten plik jest duży?", "¿Este"},
                                     {"Nie wiem, o której godzinie odjeżdża pociąg.", "No sé a qué hora"},
                                     {"Nie wiem, z kim rozmawiał.", "No sé con quién"},
                                     {"Powiedz mi, gdzie mieszkasz.", "Dime dónde vives"},
                                     {"Czy możesz mi powiedzieć, która jest godzina?", "decir qué hora"},
                                     {"Zaznacz, które pliki chcesz usunąć.", "Selecciona qué"}});
    ExpectPolishTranslationsLack({{"Kto, jeśli nie ty?", ", ¿"}, {"Zapisz plik w folderze, w którym są zdjęcia.", "¿"}});
}

// A label named inside a sentence keeps its capital on its first word when
// its adjective goes behind the noun.
TEST(FreedictBuild, PolishLabelCapitalStaysFirst) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Kliknij przycisk Szybkie otwieranie.", "Apertura rápida"},
                                     {"Wybierz Zdalne lokalizacje z menu.", "Ubicaciones remotas"},
                                     {"Zdalne lokalizacje są na liście.", "Las ubicaciones remotas"}});
}

// A form whose only verb readings are present subjunctives ("libre" of
// librar, "doble" of doblar) describes the noun before it; after "que" it
// stays the verb.
TEST(FreedictBuild, SpanishSubjunctiveFormAfterANounIsItsAdjective) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Debian es un sistema operativo libre.", "wolnym systemem"},
                                      {"Busco un coche libre.", "wolnego samochodu"},
                                      {"Quiero que el director firme el contrato.", "podpisał umowę"}});
}

// "como" after a pronoun split off the verb before it is "jako" ("guardarlo
// como", "imprimirlo como"); after a subject or a free clitic it eats.
TEST(FreedictBuild, SpanishComoAfterAnEncliticIsJako) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Puede guardarlo como un proyecto nuevo.", "jako nowy projekt"},
                                      {"Imprímalo como PDF.", "jako PDF"},
                                      {"Yo lo como todos los días.", "jem"},
                                      {"No lo como.", "Nie jem"}});
}

// An adverb the dictionary holds whole is read the same opening a sentence
// as inside one, not rebuilt from its adjective by the -mente rule.
TEST(FreedictBuild, SpanishWholeAdverbAtTheStartOfASentence) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    for (const char* adverb : {"efectivamente", "específicamente"}) {
        std::string capitalised = adverb;
        capitalised[0] = 'E';
        const std::string text = capitalised + ", es así.\nEs " + adverb + " así.\n";
        const fs::path file = fs::temp_directory_path() / ("vertanix-freedict-adverb-" + std::to_string(::getpid()));
        std::ofstream(file, std::ios::binary) << text;
        const TResult r = RunDictool("translate es-pl --folder '" + Built.string() + "/' < '" + file.string() + "'");
        fs::remove(file);
        ASSERT_EQ(r.ExitCode, 0) << r.Out;
        std::stringstream lines(r.Out);
        std::string opening, inside;
        std::getline(lines, opening);
        std::getline(lines, inside);
        // "Rzeczywiście, jest tak." against "Jest rzeczywiście tak.".
        std::string first = opening.substr(0, opening.find_first_of(", "));
        ASSERT_FALSE(first.empty()) << opening;
        first[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(first[0])));
        EXPECT_NE(inside.find(" " + first + " "), std::string::npos) << opening << " / " << inside;
    }
}

// A label chosen or clicked through the verbal adverb is named bare, as
// after the imperative.
TEST(FreedictBuild, PolishLabelAfterChoosingAdverb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Możesz zmienić motyw, wybierając Wygląd.", "seleccionando Aspecto"},
                                     {"Otwórz okno, klikając Narzędzia.", "pulsando Herramientas"}});
    ExpectPolishTranslationsLack({{"Zmień kolor, wybierając nowy kolor.", "seleccionando nuevo"}});
}

// A verb of the word list governs its Polish preposition and case toward
// Spanish as the pair writes it for the Spanish side: the Spanish
// preposition in place of the Polish one, or none where Spanish takes a
// direct object. A genitive after a noun keeps its "de" beside such a verb.
TEST(FreedictBuild, PolishVerbGovernmentFromTheWordList) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Mój kuzyn zakochał się w nauczycielce.", "enamoró de"},
                                     {"Pożegnaliśmy się z gośćmi.", "despedimos de"},
                                     {"Zrezygnowała z wyjazdu.", "Renunció a"},
                                     {"Ufam swojej siostrze.", "Confío en"},
                                     {"Ona zarządza naszym zespołem.", "gestiona nuestro"},
                                     {"Pamiętaj o zakupach.", "Recuerda las compras"},
                                     {"Spójrz na zegar.", "Mira el reloj"},
                                     {"Używam listy kontaktów.", "lista de contactos"}});
    ExpectPolishTranslationsLack({{"Ona zarządza naszym zespołem.", " con "},
                                  {"Spójrz na zegar.", " a "}});
}

// "duży" is "grande" after its noun; "wielki" leads as "gran", the short
// form before a singular noun of either gender.
TEST(FreedictBuild, PolishGrandeAfterItsNounGranBefore) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Kupili duży dom.", "casa grande"},
                                     {"To był wielki dzień.", "gran día"},
                                     {"Jej praca była wielką pomocą.", "gran ayuda"},
                                     {"Otrzymaliśmy dużą liczbę listów.", "gran número"}});
    ExpectPolishTranslationsLack({{"Kupili duży dom.", "grande casa"}, {"To był wielki dzień.", "grande"}});
}

// "kilka" is "varios", agreeing with its noun and in place of an article.
TEST(FreedictBuild, PolishKilkaIsVarios) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Przeczytałem kilka książek.", "varios libros"},
                                     {"Zrób kilka zdjęć.", "varias fotos"},
                                     {"Rozmawiałem z kilkoma sąsiadami.", "con varios vecinos"},
                                     {"Program obsługuje kilka formatów.", "admite varios formatos"}});
    ExpectPolishTranslationsLack({{"Program obsługuje kilka formatów.", "los varios"},
                                  {"Zrób kilka zdjęć.", "várias"}});
}

// The way a thing is done, "w ... sposób", is "de ... manera", bare unless a
// pointing word gives its own article.
TEST(FreedictBuild, PolishWayOfDoingIsDeManera) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Ułóż książki w inny sposób.", "de otra manera"},
                                     {"Napisz list we właściwy sposób.", "de manera correcta"},
                                     {"Ugotuj zupę w ten sam sposób.", "de la misma manera"},
                                     {"Zapisz notatki w bardziej uporządkowany sposób.", "de manera más ordenada"}});
    ExpectPolishTranslationsLack({{"Zapisz notatki w bardziej uporządkowany sposób.", "al modo"}});
}

// A person the verb takes as its direct object is "a" in Spanish, whether
// Polish says it in the dative or with a preposition the verb drops, and a
// relative keeps the subject's possessive; a thing stays bare, and a group
// joined by "lub" shares the preposition of the one before it.
TEST(FreedictBuild, PolishPersonObjectTakesA) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Pomagam córce.", "Ayudo a mi hija."},
                                     {"Pomagamy sąsiadom.", "Ayudamos a los vecinos."},
                                     {"Czekam na siostrę.", "Espero a mi hermana."},
                                     {"Czekam na pociąg.", "Espero el tren."},
                                     {"Zagraj z kolegą lub sąsiadem.", "o el vecino"}});
}

// The company of a word settles its sense: sure (not safe) after estar or
// before "de"; "hacer que" causes; partir with an object divides; esperar
// before an infinitive or "que" hopes; dejar before an infinitive lets;
// "muestra cómo" shows; "asegura que" ensures; someone is ktoś; money is
// transferred by przelew, files are sent; one switches between windows; a
// direction of movement is a kierunek; "dar lugar a" leads to.
TEST(FreedictBuild, SpanishSenseByItsCompany) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"No estoy seguro de que venga mañana.", "pewny"},
                                      {"Si no está seguro, pregunte a su médico.", "pewny"},
                                      {"El parque es un lugar seguro para los niños.", "bezpieczn"},
                                      {"El azúcar hace que el pastel sea más dulce.", "sprawia, że"},
                                      {"Puede partir el archivo en varias partes.", "podzielić plik"},
                                      {"El tren parte a las diez.", "wyjeżdża"},
                                      {"Espero verte pronto.", "nadzieję"},
                                      {"Espero que te guste el regalo.", "nadzieję, że"},
                                      {"El ruido no me deja dormir.", "pozwala spać"},
                                      {"Este capítulo le muestra cómo crear una cuenta.", "pokazuje, jak"},
                                      {"Esto asegura que nadie puede leer los datos.", "zapewnia, że"},
                                      {"Asegúrese de que el cable está conectado.", "Upewnij się"},
                                      {"Si alguien llama, avísame.", "ktoś"},
                                      {"Ayer transferí el dinero a tu cuenta.", "przelałem"},
                                      {"Puede transferir los archivos a otro equipo.", "przesłać pliki"},
                                      {"Para cambiar entre ventanas, pulse Alt Tab.", "przełączyć się między"},
                                      {"El coche venía en dirección contraria.", "kierunku"},
                                      {"Esto puede dar lugar a errores graves.", "doprowadzić do"}});
}

// A verb with no reflexive pronoun takes its own meaning, not the
// pronominal one its entry may list first; with the pronoun it keeps it.
TEST(FreedictBuild, SpanishVerbWithoutPronounNotPronominal) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Este programa produce archivos PDF.", "wytwarza"},
                                      {"Se produjo un error.", "Wystąpił"},
                                      {"El camarero levanta la silla.", "podnosi"},
                                      {"Me levanto a las siete.", "Wstaję"},
                                      {"Ella dirige la empresa.", "kieruje firmą"},
                                      {"La asociación reúne a los vecinos.", "zbiera"},
                                      {"Nos reunimos el lunes.", "się w poniedziałek"},
                                      {"Componer una canción es difícil.", "Komponowanie"},
                                      {"El archivo se compone de tres partes.", "składa się"}});
}

// Everyday company: what happens (qué pasa), reaching a conclusion, the
// example below, a penalty, draining pasta, the workload.
TEST(FreedictBuild, SpanishEverydaySensesByCompany) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"¿Qué ha pasado aquí?", "stało się"},
                                      {"Esto pasa a menudo cuando llueve.", "dzieje się"},
                                      {"Hemos llegado a la conclusión de que no funciona.", "Doszliśmy do wniosku"},
                                      {"Repita hasta llegar a un estado estable.", "dojścia do stanu"},
                                      {"El siguiente ejemplo muestra cómo crear una tabla.", "Poniższy przykład"},
                                      {"Hay una penalización por cada error.", "kara"},
                                      {"Hierve la pasta y escúrrela.", "odcedź"},
                                      {"La carga de trabajo es muy alta.", "Obciążenie pracą"}});
}

// pasar by its company: time goes by, the salt is passed, the pointer is
// moved; a team that wins is a drużyna, a computer stays one.
TEST(FreedictBuild, SpanishPasarAndEquipoByCompany) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"El tiempo pasa muy rápido.", "Czas mija"},
                                      {"Los años pasan y nada cambia.", "Lata mijają"},
                                      {"Este año pasamos las vacaciones en Italia.", "spędziliśmy"},
                                      {"¿Me puedes pasar la sal?", "podać sól"},
                                      {"Pase el ratón sobre el icono.", "Przesuń mysz"},
                                      {"El equipo local ganó el partido.", "drużyna wygrała"},
                                      {"El equipo local no responde.", "komputer"}});
}

// Everyday verbs by their subject or their company: the sun rises and
// sets, one gets nervous, goes out with someone, a letter arrives, dishes
// are washed up.
TEST(FreedictBuild, SpanishEverydayVerbsBySubject) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"El sol sale a las seis.", "Słońce wschodzi"},
                                      {"El sol se pone a las nueve.", "Słońce zachodzi"},
                                      {"Salgo de casa a las ocho.", "Wychodzę"},
                                      {"Se puso muy nervioso.", "Zrobił się"},
                                      {"Me pongo el abrigo.", "Zakładam"},
                                      {"Mi prima sale con un chico de Sevilla.", "spotyka się z"},
                                      {"La carta llegó ayer.", "przyszedł"},
                                      {"Mi padre llegó tarde.", "spóźnił"},
                                      {"Tengo que fregar los platos.", "zmy"}});
}

// "tema" is a subject of talk or a help page that explains something, and a
// theme one changes or picks in the settings; "nueva" after a noun is the
// adjective, not news; assistance is pomoc.
TEST(FreedictBuild, SpanishTemaNuevaAsistencia) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Quiero cambiar de tema.", "zmienić temat"},
                                      {"El tema de la reunión es el presupuesto.", "Temat spotkania"},
                                      {"Este tema explica cómo imprimir.", "Ten temat"},
                                      {"Hablamos sobre el tema durante horas.", "temacie"},
                                      {"Puede cambiar el tema del escritorio.", "motyw pulpitu"},
                                      {"Cree una clave nueva.", "nowy klucz"},
                                      {"Necesito asistencia técnica.", "pomoc"}});
}

// A bus is caught, a shop is robbed, a wallet is stolen.
TEST(FreedictBuild, SpanishCatchingABusRobbingAShop) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Tengo que coger el autobús de las siete.", "złapać autobus"},
                                      {"Dos hombres intentaron robar una tienda.", "okraść sklep"},
                                      {"Le robaron la cartera en el metro.", "Ukradli"}});
}

// A verbal idiom opened by a reflexive infinitive (ponerse enfermo, quedarse
// dormido, darse cuenta) is found under any form of its verb with the
// clitic, in every person; a verb with a lone preposition (ponerse a) is
// left to the rules, so "puesta a" keeps poner's own sense.
TEST(FreedictBuild, SpanishReflexiveIdiomsUnderTheirVerb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Mi hermana se puso enferma ayer.", "zachorowała"},
                                      {"Me quedé dormido en el sofá.", "Zasnąłem"},
                                      {"Mi hija se quedó dormida.", "zasnęła"},
                                      {"Nos pusimos de pie.", "Wstaliśmy"},
                                      {"Mi padre se dio cuenta del problema.", "zdał sobie sprawę z problemu"},
                                      {"Ella se hizo cargo de la tienda.", "zajęła się sklepem"},
                                      {"Los niños se echaron a reír.", "wybuchły śmiechem"},
                                      {"Me puse a trabajar.", "Zacząłem pracować"}});
}

// Everyday and help-text expressions read as one unit.
TEST(FreedictBuild, SpanishEverydayExpressionsBatchC) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Quiere ganar a cualquier precio.", "za wszelką cenę"},
                                      {"Está al frente de la empresa.", "na czele firmy"},
                                      {"Busco una farmacia de turno.", "apteki dyżurnej"},
                                      {"Los médicos están en huelga.", "strajk"},
                                      {"Marque las casillas según corresponda.", "odpowiednio"},
                                      {"Compré la nevera a plazos.", "na raty"},
                                      {"La calle está en obras.", "w remoncie"},
                                      {"El autobús está a punto de salir.", "ma właśnie odjechać"},
                                      {"Ella está a cargo de la oficina.", "odpowiada za biuro"},
                                      {"Estoy harto de la lluvia.", "Mam dość deszczu"},
                                      {"La música juega un papel importante.", "odgrywa ważną rolę"},
                                      {"Tomó parte en la reunión.", "udział w spotkaniu"},
                                      {"El error dio lugar a muchos problemas.", "doprowadził do wielu problemów"},
                                      {"Voy a echar un ojo al informe.", "okiem na raport"},
                                      {"Mi madre da clases de inglés.", "udziela lekcji angielskiego"},
                                      {"Ya es hora de dormir.", "Najwyższy czas"},
                                      {"Tengo sueño.", "Chcę spać"}});
}

// A pronoun split off its verb opens no phrase of its own ("intentarlo más
// tarde" is later, not "lo más tarde"); more everyday and help-text
// expressions read as one unit.
TEST(FreedictBuild, SpanishEverydayExpressionsBatchD) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Puede intentarlo más tarde.", "później"},
                                      {"Debido a que llueve, nos quedamos en casa.", "Ponieważ pada"},
                                      {"Es barato en términos de precio.", "pod względem ceny"},
                                      {"Gracias de antemano.", "Z góry dziękuję"},
                                      {"Menos mal que llegaste.", "Całe szczęście"},
                                      {"Inserte un salto de página.", "podział strony"},
                                      {"Tienes toda la razón.", "Masz całkowitą rację"},
                                      {"Este reloj cuesta un ojo de la cara.", "kosztuje majątek"},
                                      {"Lo tengo en la punta de la lengua.", "na końcu języka"},
                                      {"Esto no tiene sentido.", "nie ma sensu"},
                                      {"El tren lleva retraso.", "ma opóźnienie"},
                                      {"Todos los papeles están en regla.", "w porządku"},
                                      {"Es una tela de buena calidad.", "dobrej jakości"},
                                      {"Que lo pases bien.", "Baw się dobrze"}});
}

// Frequent Spanish lemmas with the sense a reader expects first.
TEST(FreedictBuild, SpanishFrequentLemmasBatchC1) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"La dueña del piso es muy amable.", "Właścicielka"},
                                      {"Compré una funda para la guitarra.", "pokrowiec"},
                                      {"Los bomberos rescataron al perro.", "uratowali"},
                                      {"Hable con el gerente del hotel.", "kierownikiem"},
                                      {"El humo ocasionó muchas quejas.", "spowodował"},
                                      {"Conecte los periféricos al equipo.", "urządzenia peryferyjne"},
                                      {"En caso de emergencia, salga por aquí.", "sytuacji awaryjnej"},
                                      {"Los dos equipos trabajan conjuntamente.", "wspólnie"},
                                      {"La lluvia estropeó el viaje.", "zepsuł"},
                                      {"La temperatura desciende por la noche.", "spada"},
                                      {"El medicamento surtió efecto.", "odniósł skutek"},
                                      {"El problema radica en la red.", "polega na"},
                                      {"Ese ruido me saca de quicio.", "wyprowadza z równowagi"}});
}

// Frequent Spanish lemmas with the sense a reader expects first, batch C2.
TEST(FreedictBuild, SpanishFrequentLemmasBatchC2) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Mantenga la calma.", "spokój"},
                                      {"El gobierno quiere impulsar la economía.", "pobudzić gospodarkę"},
                                      {"Fue un malentendido.", "nieporozumieniem"},
                                      {"Instale el último parche.", "łatkę"},
                                      {"Es mayormente una cuestión de dinero.", "głównie"},
                                      {"Los imanes atraen el hierro.", "przyciągają"},
                                      {"La canción tiene un ritmo lento.", "rytm"},
                                      {"Al final optamos por el autobús.", "zdecydowaliśmy się na autobus"}});
}

// Frequent Spanish lemmas with the sense a reader expects first, batch C3.
TEST(FreedictBuild, SpanishFrequentLemmasBatchC3) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Mi vecino es un hombre honesto.", "uczciw"},
                                      {"Escriba su nombre en un folio.", "kartce"},
                                      {"La copia se completó exitosamente.", "pomyślnie"},
                                      {"La ciudad tiene mucho encanto.", "uroku"},
                                      {"Derramé la leche.", "Rozlałem"},
                                      {"Ordene la lista de forma ascendente.", "rosnąco"},
                                      {"Tomamos una copa en el bar.", "kieliszek"},
                                      {"El juez concluyó la sesión.", "zakończył"},
                                      {"Se usa comúnmente en casa.", "zwykle"}});
}

// Frequent Spanish lemmas with the sense a reader expects first, batch C4.
TEST(FreedictBuild, SpanishFrequentLemmasBatchC4) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"El tren se detuvo abruptamente.", "nagle"},
                                      {"Pregunte al encargado de la tienda.", "kierownika"},
                                      {"Esta idea plantea un problema.", "stawia problem"},
                                      {"Me diste un susto.", "Przestraszyłeś mnie"},
                                      {"Ahora sencillamente no funciona.", "po prostu"},
                                      {"Los precios suben paulatinamente.", "stopniowo"},
                                      {"Puede obviar este paso.", "pominąć"},
                                      {"Es un círculo vicioso.", "błędnym kołem"},
                                      {"No podemos prescindir del coche.", "obyć się bez samochodu"}});
}

// "al" and a verb says when something happens, even where the form is also
// a noun ("pulsar"); a click or a choice is over first ("po" and the
// perfective), other acts go along ("przy"). A thing a verb does by itself
// after "se" is its subject, in the nominative.
TEST(FreedictBuild, SpanishAlWithInfinitiveAndThingAfterSe) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Al pulsar el botón verde, la lámpara se enciende.", "Po kliknięciu zielonego przycisku"},
                                      {"La ventana se cierra al pulsar Cancelar.", "po kliknięciu"},
                                      {"Al seleccionar una fila, se marca en azul.", "Po zaznaczeniu wiersza"},
                                      {"Al iniciar el juego, hay cinco cartas.", "Przy rozpoczynaniu gry"},
                                      {"Al ver una película, apague el teléfono.", "Przy oglądaniu filmu"},
                                      {"Después se abre la página principal.", "otwiera się strona"}});
}

// A clause of time opened by "vez que" or "hasta que" with no subject of its
// own speaks of the reader, as one opened by "si" or "cuando" does; a
// subjunctive there is an act to come. "hasta que" is "aż".
TEST(FreedictBuild, SpanishTimeClausesOfTheReader) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"La primera vez que abra el juego, verá las reglas.", "gdy otworzysz grę"},
                                      {"La próxima vez que inicie el equipo, la red funcionará.", "gdy uruchomisz"},
                                      {"Cada vez que mueve una ficha, el tablero cambia.", "gdy przesuwasz"},
                                      {"Repita los pasos hasta que encuentre la salida.", "aż znajdziesz wyjście"},
                                      {"Cada vez que Juan llega, trae pan.", "Jan przyjeżdża"}});
}

// "No puede" or "no podrá" and an infinitive with no subject tells the
// reader what may not be done: "nie można", "nie będzie można"; a subject
// keeps its own verb.
TEST(FreedictBuild, SpanishWhatMayNotBeDone) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"No puede deshacer este paso.", "Nie można cofnąć"},
                                      {"Confirme el pago; no podrá cancelarlo después.", "nie będzie można go anulować"},
                                      {"Después no podrá cambiar la fecha.", "nie będzie można zmienić daty"},
                                      {"Mi hermano no puede venir hoy.", "nie może przyjść"}});
}

// "si" after a verb of choosing asks whether only right after it: with the
// thing chosen between, it sets a condition; after "de" or "sobre" it asks,
// and the preposition goes. How the reader is ("si está cansado", "si no
// está seguro") is the reader's, in the second person, a thing's state is
// the thing's.
TEST(FreedictBuild, SpanishSiAsksOrSetsACondition) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Elija un color si no quiere el blanco.", "jeśli nie chcesz"},
                                      {"Elija si quiere guardar la copia.", "Wybierz, czy chcesz"},
                                      {"Tengo dudas sobre si quiero ir.", "wątpliwości, czy chcę"},
                                      {"Si no está seguro de si quiere salir, pulse No.", "nie jesteś pewny, czy chcesz"},
                                      {"Si está cansado, descanse un rato.", "Jeśli jesteś zmęczony"},
                                      {"Si está vacío, bórrelo.", "Jeśli jest pusty"},
                                      {"Compruebe la tapa si la caja no se abre.", "jeśli pudełko nie otwiera się"}});
}

// After a passive "se" with its subject named, "a" says where the thing goes
// ("do"), never the personal "a" of an object.
TEST(FreedictBuild, SpanishWhereAThingGoesAfterPassiveSe) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"La canción se añadirá a la lista.", "do listy"},
                                      {"La nota se añade a la carpeta.", "do katalogu"},
                                      {"La carta se envió a María.", "do Marii"}});
}

// "su" on the subject of a condition or a time that opens the sentence is
// the reader's, which Polish leaves unsaid; after a person named it stays
// theirs.
TEST(FreedictBuild, SpanishSuOnTheSubjectOfAnOpeningCondition) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Si su impresora no responde, la lista queda vacía.", "Jeśli drukarka nie"},
                                      {"Cuando su equipo se apaga, la red se pierde.", "Kiedy komputer"},
                                      {"Juan tiene un coche. Si su coche se rompe, va en autobús.", "Jeśli jego samochód"}});
}

// A form that is also a noun, joined by "y" or "o" to a finite verb before
// it, is a verb too; after a noun it stays the noun. What is clicked twice
// after "cuando" is the reader's doing.
TEST(FreedictBuild, SpanishVerbJoinedToAVerbAndClickingTwice) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Si resalta y copia texto, el formato cambia.", "kopiujesz tekst"},
                                      {"Tengo una casa y copia de las llaves.", "dom i kopię kluczy"},
                                      {"La foto se abre cuando pulsa dos veces en el icono.", "kiedy klikasz dwukrotnie"}});
}

// Polish expressions of several words read as one, not word by word: ways
// and places, help-text actions, everyday verbal expressions and what one
// says in a conversation.
TEST(FreedictBuild, PolishExpressionsReadWhole) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Kupię chleb po drodze.", "por el camino"},
                                     {"Zmokłem na deszczu.", "bajo la lluvia"},
                                     {"Zapłaciłem kartą.", "con tarjeta"},
                                     {"Pracuję na zmiany.", "por turnos"},
                                     {"W razie wątpliwości zapytaj administratora.", "En caso de duda"},
                                     {"Przewiń w górę.", "hacia arriba"},
                                     {"Przełącz się na drugie okno.", "Cambia a la segunda ventana"},
                                     {"Pamiętaj o kluczach.", "Recuerda las"},
                                     {"Szukam pracy.", "Busco trabajo"},
                                     {"Dziadek poszedł na emeryturę.", "se jubiló"},
                                     {"Kiwnął głową.", "Asintió con la cabeza"},
                                     {"To nie ma sensu.", "no tiene sentido"},
                                     {"Nie o to chodzi.", "No se trata de eso"}});
    ExpectPolishTranslationsLack({{"Kupię chleb po drodze.", "carretera"},
                                  {"Pamiętaj o kluczach.", "sobre"}});
}

// Frequent Polish words of everyday and help text with the sense a reader
// expects first; "czytnik" declines with its genitive in -a.
TEST(FreedictBuild, PolishFrequentLemmasWorklistC) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Złodziej oddał skradziony rower.", "bicicleta robada"},
                                     {"Zbudowali dom na krańcu wsi.", "en el extremo del pueblo"},
                                     {"Samochód miał usterkę.", "una avería"},
                                     {"To słuszna decyzja.", "decisión acertada"},
                                     {"Dysk jest wyjmowalny.", "extraíble"},
                                     {"Przyzwyczaiłem się do nowego systemu.", "Me acostumbré al nuevo sistema"},
                                     {"Wsuń kartę do czytnika.", "al lector"},
                                     {"Zajrzyj do katalogu domowego.", "Echa un vistazo a la carpeta"},
                                     {"Mostek łączy dwie sieci.", "El puente"},
                                     {"Kurier doręczył paczkę.", "entregó el paquete"},
                                     {"To bardzo czasochłonna praca.", "muy laborioso"},
                                     {"Opakuj prezent.", "Envuelve el regalo"},
                                     {"Znalazłem obejście problemu.", "solución alternativa"},
                                     {"Otwórz wieko skrzyni.", "la tapa"},
                                     {"Nazwa pliku zawiera podkreślnik.", "guion bajo"},
                                     {"Usuń całe poddrzewo katalogów.", "subárbol"},
                                     {"Opisz to z grubsza.", "a grandes rasgos"},
                                     {"Zmieniacz płyt nie działa.", "El cambiador de discos"}});
    ExpectSpanishTranslationsContain({{"Escribe un guion bajo antes de la letra.", "podkreślnik"}});
}

// Polish forms that two verbs share go to the common verb ("dzieli": dzielić,
// not the rare past of dziać); a set phrase that is a negated command keeps
// its verb's preposition ("nie martw się o mnie": por mí, not sobre mí).
TEST(FreedictBuild, PolishSharedFormsAndNegatedCommandsKeepTheirVerb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Mama dzieli ciasto na cztery części.", " divide "},
                                     {"Nie martw się o mnie.", "No te preocupes por mí."},
                                     {"Nie martw się o niego.", " por él."},
                                     {"Nie martw się.", "No te preocupes."}});
}

// A word that is an adjective and an adverb alike is the adverb right after
// a verb other than a copula ("Llegamos temprano": wcześnie), and stays the
// adjective before a noun or after "ser".
TEST(FreedictBuild, SpanishAdverbAfterAVerb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Mañana nos levantamos temprano.", " wcześnie"},
                                      {"Siempre llega muy temprano al trabajo.", "bardzo wcześnie"},
                                      {"Quería acostarme temprano.", " wcześnie"},
                                      {"Es un coche rápido.", "szybkim samochodem"},
                                      {"El tren es rápido.", "szybki"}});
}

// A verb whose form is the speaker's and a third person's alike, before a
// reflexive infinitive with "me", has the speaker for its subject; with
// "me" as the object of another verb it stays the polite request.
TEST(FreedictBuild, SpanishSpeakerOfAReflexiveInfinitive) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"¿Podría sentarme aquí?", "mógłbym usiąść"},
                                      {"Quería ducharme antes de cenar.", "Chciałem "},
                                      {"¿Podría ayudarme?", "mógłby pan mi pomóc"}});
}

// A pronoun right after a verb read together with its preposition is that
// preposition's object, in the case the Polish verb governs, not a subject.
TEST(FreedictBuild, SpanishPronounAfterAVerbWithItsPreposition) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"No confío en él.", "Nie ufam mu."},
                                      {"Mis padres confían en ella.", "ufają jej"},
                                      {"El niño tira de ella.", "za nią"}});
}

// A Polish meaning in double quotes holds its commas ("po tym, jak"): the
// list reader keeps it one meaning, and the built entry line escapes its
// commas, so that its readers do not split it either.
TEST(FreedictBuild, QuotedPolishMeaningsHoldCommas) {
    if (!fs::exists("/usr/share/hunspell/pl_PL.dic") || !fs::exists("/usr/share/hunspell/es_ES.dic"))
        GTEST_SKIP() << "hunspell-pl or hunspell-es is not installed";
    const fs::path dir = fs::temp_directory_path() / ("vertanix-freedict-commas-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    WriteDictd(dir / "src", {{"plik", "plik <n>\narchivo\n"}});
    std::ofstream(dir / "data" / "words.txt", std::ios::binary)
        << "archivo | m | plik *11\n"
           "después de que | conj | \"po tym, jak\", zanim\n"
           "con tal de que | conj | \"pod warunkiem, że\" | >\n"
           "# an unclosed quote keeps the rest of the line as one meaning\n"
           "sin que | conj | \"bez tego, żeby\n";
    const std::string none = " --prose-pl '" + (dir / "data").string() + "' --prose-es '" + (dir / "data").string() + "'";
    const TResult r = RunDictool("freedict '" + (dir / "out").string() + "' --source '" + (dir / "src").string() +
                                 "' --data '" + (dir / "data").string() + "'" + none);
    ASSERT_EQ(r.ExitCode, 0) << r.Out;
    EXPECT_NE(r.Out.find("hand-written word list: pairs: 5"), std::string::npos) << r.Out;
    const std::string esppol = ReadText(dir / "out" / "src" / "esppol2.sg.txt");
    for (const char* line : {"\ndespués de que _##92 po *76 tym\\, jak, zanim *76\n",
                             "\ncon tal de que _##92 pod *76 warunkiem\\, że\n", "\nsin que _##92 bez *76 tego\\, żeby\n"})
        EXPECT_NE(esppol.find(line), std::string::npos) << line << esppol;
    fs::remove_all(dir);
}

// Polish conjunctions of several words that are written with a comma keep
// it in the translation.
TEST(FreedictBuild, SpanishConjunctionsGivePolishWithTheirComma) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Lo que pasa es que el autobús no viene.", "Chodzi o to, że "},
                                      {"Come todo lo que quieras.", "wszystko, co "},
                                      {"Entró sin que lo oyéramos.", "bez tego, żeby "}});
}

// A pair written for one side leads that side only: on the other it comes
// after the meanings the word has already ("<": protección keeps ochrona,
// its meaning in the source, first; ">": ochrona keeps protección), and
// makes a headword only where nothing else gives the word.
TEST(FreedictBuild, OneSidedPairsFollowTheOtherSidesMeanings) {
    if (!fs::exists("/usr/share/hunspell/pl_PL.dic") || !fs::exists("/usr/share/hunspell/es_ES.dic"))
        GTEST_SKIP() << "hunspell-pl or hunspell-es is not installed";
    const fs::path dir = fs::temp_directory_path() / ("vertanix-freedict-onesided-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    WriteDictd(dir / "src", {{"ochrona", "ochrona <n>\nprotección\n"},
                             {"zabezpieczenie", "zabezpieczenie <n>\nseguridad\n"}});
    std::ofstream(dir / "data" / "words.txt", std::ios::binary) << "archivo | m | plik *11\n";
    std::ofstream(dir / "data" / "words-pl.txt", std::ios::binary)
        << "protección | f | zabezpieczenie | <\nblindaje | m | osłona | <\n";
    std::ofstream(dir / "data" / "words-es.txt", std::ios::binary) << "seguridad | f | ochrona | >\n";
    const std::string none = " --prose-pl '" + (dir / "data").string() + "' --prose-es '" + (dir / "data").string() + "'";
    const TResult r = RunDictool("freedict '" + (dir / "out").string() + "' --source '" + (dir / "src").string() +
                                 "' --data '" + (dir / "data").string() + "'" + none);
    ASSERT_EQ(r.ExitCode, 0) << r.Out;
    const std::string esppol = ReadText(dir / "out" / "src" / "esppol2.sg.txt");
    const std::string polesp = ReadText(dir / "out" / "src" / "polesp2.sg.txt");
    struct TCase {
        const std::string* File;
        const char* Start; // the entry's line up to its first meaning
    };
    for (const TCase& c : {TCase{&esppol, "\nprotección _##2 ochrona "}, TCase{&esppol, "\nseguridad _##2 ochrona "},
                           TCase{&esppol, "\nblindaje _##1 osłona "}, TCase{&polesp, "\nzabezpieczenie _##3 protección "},
                           TCase{&polesp, "\nochrona _##2 protección "}})
        EXPECT_NE(c.File->find(c.Start), std::string::npos) << c.Start << '\n' << *c.File;
    fs::remove_all(dir);
}

// Words whose pairs were written for the Polish side lead the Spanish side
// with their own Spanish-led lines.
TEST(FreedictBuild, SpanishLeadOfWordsWrittenForThePolishSide) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Es un sistema altamente seguro.", "wysoce"},
                                      {"La reproducción del vídeo se detiene.", "Odtwarzanie"},
                                      {"Mañana reanudamos el trabajo.", "wzn"},
                                      {"Quiero deshacerme de estos muebles.", "pozbyć się"}});
}

// A verb of the weather has no one's person, also in a condition that
// would otherwise speak to the reader.
TEST(FreedictBuild, SpanishWeatherVerbsHaveNoPerson) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Si llueve, no salgo de casa.", "Jeśli pada,"},
                                      {"Si nieva mucho, cierran la carretera.", "Jeśli pada śnieg"}});
}

// "hablamos", "quedamos" are the present of "we" unless the sentence tells
// of the past.
TEST(FreedictBuild, SpanishWeInThePresentUnlessThePastIsSaid) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Si hace frío, nos quedamos en casa.", "zostajemy w domu"},
                                      {"Los domingos cenamos con mis padres.", "jemy kolację"},
                                      {"Ayer cenamos con mis padres.", "liśmy"},
                                      {"La semana pasada compramos un coche.", "kupiliśmy"},
                                      {"Llegamos tarde y comimos en el tren.", "Spóźniliśmy się"}});
}

// Everyday expressions and collocations: how long something has lasted
// ("hace mucho que": od dawna), a bank or a shop robbed (obrabować), while
// a thing is still stolen (ukraść).
TEST(FreedictBuild, SpanishEverydayDurationsAndRobberies) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Hace mucho que no llama mi abuela.", "Od dawna "},
                                      {"Hace tiempo que estudio alemán.", "Od dawna "},
                                      {"Anoche robaron una joyería en el centro.", "okradli sklep jubilerski"},
                                      {"Me robaron el móvil en el autobús.", "Ukradli"}});
}

// Food brought to the table is served (podawać zupę: servir la sopa), a
// thing handed over is passed; "co u ciebie słychać" asks how one is.
TEST(FreedictBuild, PolishServingFoodAndAskingHowOneIs) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Podawaj obiad o drugiej.", "Sirve "},
                                     {"Na koniec podajemy deser.", "servimos"},
                                     {"Podaj mi chleb.", "Pása"},
                                     {"Cześć Ewa, co u ciebie słychać?", "qué tal?"}});
}

// A past that lasted a whole span and ended is the preterite; a past of
// habit or background stays the imperfect.
TEST(FreedictBuild, PolishPastOfAWholeSpanIsThePreterite) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wczoraj cały dzień sprzątałam mieszkanie.", "limpié"},
                                     {"Całą noc padał śnieg.", "nevó"},
                                     {"Czytałam, kiedy zadzwonił telefon.", "Leía"}});
}

// Help text about the command line: "la terminal" is the terminal of
// either gender, a program written in lower case is its name and not a
// verb ("sudo", not a form of sudar) while "yo" keeps the verb, and a form
// after a noun and its describing words is the verb (muestra: pokazuje).
TEST(FreedictBuild, SpanishCommandLineHelpText) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Abra el editor desde la terminal.", "z terminala"},
                                      {"Las terminales están abiertas.", "Terminale są otwarte"},
                                      {"El comando sudo pide su contraseña.", "Polecenie sudo prosi"},
                                      {"Puede usar sudo para instalar paquetes.", "używać sudo"},
                                      {"Yo sudo mucho en verano.", "pocę się"},
                                      {"El siguiente programa de ejemplo muestra cómo se hace.", "pokazuje, jak"},
                                      {"El archivo nuevo muestra cómo funciona.", "plik pokazuje"},
                                      {"Una nueva muestra de agua.", "próbka"}});
}

// Senses chosen by their company: different things in the plural are
// różne, one single thing is jeden, any one of several is którykolwiek z,
// speech recognised is rozpoznawanie, a counter reaches zero, the sun
// sets, what there is after "hay" is a noun and not a participle.
TEST(FreedictBuild, SpanishSensesByTheirCompany) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"La tienda vende camisetas de colores diferentes.", "różnych kolorów"},
                                      {"Elija un color diferente.", "inny kolor"},
                                      {"Guarde todo en un único archivo.", "w jednym pliku"},
                                      {"Es la única salida.", "jedyne"},
                                      {"Puede borrar cualquiera de ellos.", "którykolwiek z nich"},
                                      {"El reconocimiento de voz no funciona.", "Rozpoznawanie głosu"},
                                      {"El contador llega a cero y suena la alarma.", "dochodzi do zera"},
                                      {"En invierno el sol se pone pronto.", "słońce zachodzi"},
                                      {"No hay resultados para esta palabra.", "wyników"},
                                      {"Descanse durante un tiempo.", "przez jakiś czas"}});
}

// Everyday senses by their company: a book about something (o), a length
// of time (przez), prices that keep rising and getting into a car, asking
// for help (prosić o), attendance confirmed, a law passed.
TEST(FreedictBuild, SpanishEverydaySensesByTheirCompany) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Mi padre escribe un libro sobre el mar.", "książkę o morzu"},
                                      {"Hablamos durante una hora.", "przez godzinę"},
                                      {"Durante la cena sonó el teléfono.", "Podczas kolacji"},
                                      {"Los alquileres siguen subiendo.", "nadal rosną"},
                                      {"Mi abuela sube al autobús.", "wsiada do autobusu"},
                                      {"Pedimos ayuda a la policía.", "o pomoc"},
                                      {"Confirme su asistencia por correo.", "obecność"},
                                      {"El parlamento aprobó la ley ayer.", "uchwalił ustawę"}});
}

// A mine of a game or a war is a mina, one dug for coal a kopalnia;
// asking for a feature is prosić o, not demanding it; evitar que keeps
// something from happening (zapobiegać).
TEST(FreedictBuild, SpanishMinesRequestsAndPrevention) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"El soldado pisó una mina.", "minę"},
                                      {"Mi abuelo trabajaba en una mina de carbón.", "kopalni węgla"},
                                      {"Los usuarios solicitan una función nueva.", "proszą o nową funkcję"},
                                      {"El filtro evita que entre el polvo.", "zapobiega"}});
}

// "que" and "como" without the accent open no exclamation or question:
// "creo que va a llover" is no "¡qué va!" (skądże), "tal como está" no
// "¿cómo está?" (jak się pan ma); with the accent they still are.
TEST(FreedictBuild, SpanishUnaccentedQueOpensNoExclamation) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Creo que va a nevar esta noche.", "Myślę, że"},
                                      {"Mi hermano dice que va a venir.", "przyjdzie"},
                                      {"Guarde la carta tal como está.", "tak jak jest"},
                                      {"¡Qué va! Eso no es cierto.", "Skądże"},
                                      {"Buenos días, ¿cómo está usted?", "jak się pan ma"}});
}

// A letter and a household: closing with a cordial greeting, until further
// notice, phoning a plumber, a syrup for a cough (na kaszel), marks got at
// school after a word of degree (oceny, not a form of notar), the average mark.
TEST(FreedictBuild, SpanishLetterAndHouseholdSenses) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Gracias por todo. Un saludo cordial.", "Serdecznie pozdrawiam"},
                                      {"La piscina está cerrada hasta nuevo aviso.", "do odwołania"},
                                      {"Tuvimos que llamar a un fontanero.", "zadzwonić do hydraulika"},
                                      {"Compré un jarabe para la tos.", "na kaszel"},
                                      {"Mi sobrina sacó muy buenas notas.", "bardzo dobre oceny"},
                                      {"La nota final es un siete.", "Ocena końcowa"}});
}

// Games and puzzles: a colour something is marked in (na czerwono), getting
// stuck (utknąć), numbers that repeat are liczby, a popular game is
// popularny while a folk song and a people's republic stay ludowy.
TEST(FreedictBuild, SpanishColoursStuckNumbersAndPopular) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Los errores aparecen en rojo.", "na czerwono"},
                                      {"Si se queda atascado, pida ayuda.", "utykasz"},
                                      {"Borre los números repetidos de la fila.", "powtórzone liczby"},
                                      {"El ajedrez es un juego muy popular.", "popularną"},
                                      {"Cantaron una canción popular.", "ludową"},
                                      {"Viajó a la República Popular China.", "Ludow"}});
}

// A number of rules is szereg, turning against the clock, signing up users
// is rejestracja while a system log is a dziennik, the space key is Spacja.
TEST(FreedictBuild, SpanishSeriesDirectionsRegistrationAndKeys) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Hay una serie de pasos que seguir.", "szereg kroków"},
                                      {"Gire la tapa en sentido contrario.", "w kierunku przeciwnym"},
                                      {"El registro de usuarios nuevos está abierto.", "Rejestracja nowych użytkowników"},
                                      {"Revise el registro del sistema.", "dziennik systemu"},
                                      {"Para saltar, pulse la tecla Espacio.", "klawisz Spacja"}});
}

// The trays of a desktop and a printer: obszar powiadomień, zasobnik
// systemowy, podajnik papieru; a tray carried to the table stays taca.
TEST(FreedictBuild, SpanishTraysOfTheDesktopAndThePrinter) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"El aviso sale en la bandeja de notificaciones.", "obszarze powiadomień"},
                                      {"Busque el icono en la bandeja del sistema.", "zasobniku systemowym"},
                                      {"La bandeja de papel está vacía.", "Podajnik papieru"},
                                      {"El camarero trajo una bandeja con vasos.", "tacę"}});
}

// A negated verb takes its object in the genitive, the plural pronoun too
// ("ich" for things as for people); without negation it stays "je".
TEST(FreedictBuild, SpanishPluralObjectPronounOfANegatedVerb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"No puedo verlos.", "Nie mogę ich zobaczyć."},
                               {"No quiero comprarlas.", "Nie chcę ich kupić."},
                               {"Quiero comprarlas.", "Chcę je kupić."}});
}

// What "se puede" + infinitive acts on is the Polish object of "można":
// accusative, or the case its verb wants, genitive when negated.
TEST(FreedictBuild, SpanishSubjectOfSePuedeIsTheObjectOfMozna) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Los archivos no se pueden editar.", "Plików nie można edytować."},
                               {"La carpeta no se puede borrar.", "Katalogu nie można usunąć."},
                               {"La opción se puede cambiar.", "Opcję można zmienić."},
                               {"Esta herramienta se puede usar para editar textos.",
                                "Tego narzędzia można używać do edytowania tekstów."}});
}

// "jako" takes the case of what it compares: a person with a thing for the
// object is the doer (nominative), a thing is the object again.
TEST(FreedictBuild, SpanishComoOfAPersonIsTheDoer) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Ejecute el programa como administrador.", "Uruchom program jako administrator."},
                               {"Abra la terminal como usuario root.", "Otwórz terminal jako użytkownik root."},
                               {"Guarde el archivo como copia.", "Zapisz plik jako kopię."}});
}

// A question of how one is, with no one named, asks the reader, and the
// wish after it is the reader's; a named subject keeps the third person.
TEST(FreedictBuild, SpanishQuestionOfHowOneIsAsksTheReader) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"¿Está seguro?", "Czy jesteś pewny?"},
                               {"¿Está seguro de que desea salir?", "Czy jesteś pewny, że chcesz wyjść?"},
                               {"¿Está segura?", "Czy jesteś pewna?"},
                               {"¿Está Juan seguro?", "Czy jest Jan pewny?"}});
}

// A purpose that opens with "para poder" + infinitive: the object after the
// chain is the last infinitive's, and the main verb speaks to the reader.
TEST(FreedictBuild, SpanishPurposeOfAChainOfInfinitives) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Para poder añadir esta funcionalidad necesitará una cuenta.",
                                "Aby móc dodać tę funkcjonalność będziesz potrzebować konta."},
                               {"Para poder usar esta función, necesita una cuenta.",
                                "Aby móc używać tej funkcji, potrzebujesz konta."}});
}

// The place where something is wanted, in a text spoken to the reader, is
// the reader's wish; a named subject keeps its own.
TEST(FreedictBuild, SpanishPlaceWhereTheReaderWants) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Pulse en el lugar donde quiera añadir la nota.", "gdzie chcesz dodać"},
                                      {"Elija la carpeta donde quiera guardar el archivo.", "gdzie chcesz zapisać"},
                                      {"Es la ciudad donde quiere vivir mi hermano.", "gdzie chce mieszkać"}});
}

// "debería" with no subject in a text spoken to the reader is the reader's
// (powinieneś); a thing named before, or being and working, keep the third
// person.
TEST(FreedictBuild, SpanishShouldOfTheReader) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Ahora debería ver los botones nuevos.", "Teraz powinieneś zobaczyć nowe przyciski."},
                               {"Si no funciona, debería reiniciar el equipo.",
                                "Jeśli nie działa, powinieneś uruchomić ponownie komputer."},
                               {"El programa debería funcionar.", "Program powinien działać."},
                               {"La etiqueta está vacía, porque debería tener un nombre.",
                                "Etykieta jest pusta, ponieważ powinna mieć nazwę."}});
}

// An adjective inside a noun's group is no verb form of the same spelling:
// no alternative in braces.
TEST(FreedictBuild, SpanishAdjectiveInANounGroupIsNoVerb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Hay una ruta libre.", "wolna ścieżka"},
                                                   {"Tengo una mesa limpia.", "czysty stół"},
                                                   {"Quiero una habitación libre.", "wolny pokój"}});
}

// A pronoun after "pulsar sobre", "hacer clic en" is the thing named before
// it: the Polish form follows that thing's gender, in the accusative of
// kliknąć; a person keeps the pronoun of its own gender.
TEST(FreedictBuild, SpanishPronounOfAClickedThing) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Busque los archivos y pulse sobre ellos.", "Poszukaj plików i kliknij je."},
                               {"Seleccione la carpeta y haga clic en ella.", "Wybierz katalog i kliknij go."},
                               {"Seleccione el icono y pulse en él.", "Zaznacz ikonę i kliknij ją."},
                               {"Busque a su hermana y hable con ella.", "Poszukaj siostry i porozmawiaj z nią."}});
}

// The known thing a passive "se" names after its verb opens the Polish
// clause; a thing first told of, one with a complement of its own and one a
// colon goes on with stay after the verb.
TEST(FreedictBuild, SpanishPassiveSeWithAKnownThingOpensTheClause) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Se muestran los resultados en la ventana.", "Wyniki są wyświetlane w oknie."},
                               {"Se mostrarán los cambios después de reiniciar.",
                                "Zmiany zostaną wyświetlone po uruchomieniu ponownie."},
                               {"Se mostrará un mensaje en la pantalla.", "Zostanie wyświetlony komunikat na ekranie."},
                               {"Se mostrarán los cambios del archivo.", "Zostaną wyświetlone zmiany pliku."},
                               {"Se insertará el siguiente texto:", "Zostanie wstawiony następny tekst:"}});
}

// "tras" with an infinitive is after doing it: "po" and the verbal noun; a
// place behind a thing stays "za".
TEST(FreedictBuild, SpanishTrasWithAnInfinitive) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Tras activar el complemento, reinicie el programa.",
                                "Po włączeniu wtyczki, uruchom ponownie program."},
                               {"Tras guardarlo, cierre la ventana.", "Po zapisaniu go, zamknij okno."},
                               {"El gato está tras la puerta.", "Kot jest za drzwiami."}});
}

// "con veinte minutos de retraso": Polish names the delay first and gives
// its length in the genitive; a company of people after "con" keeps its
// order.
TEST(FreedictBuild, SpanishDelayOfALength) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"El tren llegó con veinte minutos de retraso.", "spóźnieniem dwudziestu minut."},
                                      {"El vuelo salió con dos horas de retraso.", "spóźnieniem dwóch godzin."},
                                      {"Reserve la mesa con tres días de antelación.", "z wyprzedzeniem trzech dni."},
                                      {"Fui al cine con dos amigos de Madrid.", "z dwoma przyjaciółmi"}});
}

// "unos" before a unit of time or length is a few of them (kilka + the
// genitive); before other nouns it stays unsaid.
TEST(FreedictBuild, SpanishUnosOfAUnitIsAFew) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"El proceso tardará unos minutos.", "Proces będzie trwać kilka minut."},
                               {"Camine unos metros.", "Chodź kilka metrów."},
                               {"Tengo unos libros nuevos.", "Mam nowe książki."}});
}

// How long one waits takes no preposition; whom or what one waits for
// takes "na".
TEST(FreedictBuild, SpanishWaitingALengthOfTime) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Espere unos segundos.", "Zaczekaj kilka sekund."},
                               {"Esperé dos horas.", "Zaczekałem dwie godziny."},
                               {"Espero el autobús.", "Czekam na autobus."}});
}

// After "que", "si" or "cuando", "la" and a word that ends the clause are an
// object pronoun and its verb, not an article and a noun of the same
// spelling; a noun with a verb after it stays a noun.
TEST(FreedictBuild, SpanishObjectPronounAndVerbEndingAClause) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Cuando la abra, verá el menú.", "Kiedy ją otworzysz, zobaczysz menu."},
                               {"Sé que la casa es grande.", "Wiem, że dom jest duży."}});
}

// A second "de" joined by "y" or "o" to a genitive one is a genitive too;
// two places one comes from keep "z".
TEST(FreedictBuild, SpanishSecondGenitiveDeAfterY) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Cambie el color de las fichas y de la pantalla.", "Zmień kolor pionków i ekranu."},
                               {"Vengo de Madrid y de Sevilla.", "Przychodzę z Madrytu i z Sewilli."}});
}

// A pair of adjective and noun read as one entry at the start of a line or
// a bracket leaves no blank in front of its translation.
TEST(FreedictBuild, PolishJoinedPairOpeningALineHasNoLeadingBlank) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    const std::string folder = " --folder '" + Built.string() + "'";
    for (const TPolishPart& c : std::vector<TPolishPart>{{"Wielkie litery", "Mayúsculas\n"},
                                                        {"Małe litery są ważne.", "Las minúsculas "},
                                                        {"(Twarde dyski)", "(Discos duros)"}}) {
        const TResult r = RunDictool(std::string("translate pl-es '") + c.Polish + "'" + folder);
        EXPECT_TRUE(r.Out.starts_with(c.Spanish)) << c.Polish << " -> [" << r.Out << "]";
    }
}

// Each item of a menu path written with blanks only is a label, bare like
// the first; so is a label after "komunikat".
TEST(FreedictBuild, PolishMenuPathItemsAndMessageLabelsAreBare) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wybierz Edycja Preferencje Ogólne.", "Selecciona Edición Preferencias"},
                                     {"Wybierz Plik Podgląd wydruku.", "Archivo Vista previa"},
                                     {"Zobaczysz komunikat Błąd połączenia.", "el mensaje Error de conexión"}});
    ExpectPolishTranslationsLack({{"Wybierz Edycja Preferencje Ogólne.", "las Preferencias"}});
}

// ", w tym" with no noun of its own says what the things before include;
// "w tym" before its noun stays a place or a time.
TEST(FreedictBuild, PolishWTymAfterACommaIsIncluding) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Skopiuj pliki, w tym zdjęcia.", ", incluso las fotos."},
                                     {"Program usuwa wszystkie dane, w tym hasła.", ", incluso las contraseñas."},
                                     {"Zaprosiłem wielu gości, w tym moich sąsiadów.", ", incluso mis vecinos."},
                                     {"W tym roku pracuję w domu.", "Este año"}});
    ExpectPolishTranslationsLack({{"Skopiuj pliki, w tym zdjęcia.", "en esto"}});
}

// Thanks for something is "gracias por"; "w pokoju" is a room unless one
// lives or rests in peace; "liczyć na" is "contar con", and "con" joins
// the speaker's and the hearer's pronoun (contigo).
TEST(FreedictBuild, PolishThanksRoomsAndCountingOnSomeone) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Dzięki za pomoc.", "Gracias por la ayuda."},
                                     {"Dzięki temu program działa szybciej.", "Gracias a"},
                                     {"Mój brat siedzi w pokoju.", "en la habitación."},
                                     {"Chcemy żyć w pokoju.", "vivir en paz."},
                                     {"Liczę na ciebie.", "Cuento contigo."},
                                     {"Liczymy na twoją pomoc.", "Contamos con tu ayuda."},
                                     {"Rozmawiam z tobą.", "Hablo contigo."},
                                     {"Idź ze mną.", "conmigo."}});
    ExpectPolishTranslationsLack({{"Dzięki za pomoc.", "a por"}});
}

// "za" after "być" before a form that may be an adjective says too much
// of the quality (demasiado), not a preposition with a noun.
TEST(FreedictBuild, PolishZaBeforeAnAdjectiveIsDemasiado) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Herbata jest za gorąca.", "demasiado caliente."},
                                     {"Zupa była za zimna.", "demasiado fría."},
                                     {"Ten pokój jest za mały.", "demasiado pequeña."},
                                     {"Mówisz za szybko.", "demasiado rápido."}});
}

// A condition after the clause it bears on takes no comma before "si";
// before that clause, or after an aside or a label with no verb, the
// comma stays.
TEST(FreedictBuild, PolishNoCommaBeforeAConditionAfterItsClause) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zapisz plik, jeśli chcesz.", "el archivo si "},
                                     {"Program nie działa, jeśli nie ma połączenia.", "funciona si no "},
                                     {"Jest to przydatne, jeżeli masz dużo plików.", "útil si "},
                                     {"Jeśli chcesz, zapisz plik.", "Si quieres, "},
                                     {"Na przykład, jeśli masz kota, to go nakarm.", "Por ejemplo, si "},
                                     {"Pasek narzędzi, jeśli jest widoczny", ", si "}});
}

// A third-person subject pronoun after a modal or an auxiliary with its
// participle is left out, as after any verb; before its verb it stays.
TEST(FreedictBuild, PolishSubjectPronounAfterModalOrAuxiliaryIsLeftOut) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Nie będzie on wyświetlany po rozłączeniu.", "No se mostrará después"},
                                     {"Po uruchomieniu powinien on działać.", "debería funcionar."},
                                     {"Wiem, że on przyjdzie.", "que él vendrá."}});
}

// "se" left from "się" follows the negation of its verb: "no se activará".
TEST(FreedictBuild, PolishSeAfterTheNegationOfItsVerb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Budzik się nie włączy.", "no se activará."},
                                     {"Dzieci się nie nudzą.", "no se aburren."},
                                     {"Plik się nie zapisał.", "no se ha guardado."}});
    ExpectPolishTranslationsLack({{"Budzik się nie włączy.", "se no"}});
}

// What a thing is said to be, a bare noun with a genitive singular of its
// own, is the one thing that belongs to it and takes "el"; with a purpose
// or a plural of things after it, it still classes the subject.
TEST(FreedictBuild, PolishClassingNounWithItsOwnerIsDefinite) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Warszawa to stolica Polski.", "es la capital de Polonia."},
                                     {"Adres to położenie serwera.", "es la ubicación del servidor."},
                                     {"Biblioteka to zbiór książek.", "es un conjunto de libros."},
                                     {"Brasero to aplikacja do nagrywania płyt.", "es una aplicación "}});
}

// A capitalised label after a heading, a caption, the side panel, a text
// box or a game is its name, bare.
TEST(FreedictBuild, PolishLabelsAfterHeadingsCaptionsAndGamesAreBare) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wybierz dysk z listy pod nagłówkiem Dysk do nagrania.", "la cabecera Disco "},
                                     {"Panel boczny Podobne słowa wyświetli wyniki.", "lateral Palabras similares "},
                                     {"Po napisie Wyszukiwanie wpisz termin.", "la etiqueta Búsqueda "}});
}

// Something new is one of its kind also when adjective and noun are read
// as one entry ("nowa gra"); a place opening the clause is the one just
// shown, and a capitalised label is a name.
TEST(FreedictBuild, PolishSomethingNewReadAsOneEntryIsIndefinite) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Aby rozpocząć nową grę, kliknij przycisk.", "comenzar una nueva partida"},
                                     {"Plik otworzy się w nowym oknie.", "en una ventana nueva."},
                                     {"W nowej karcie wpisz adres.", "En la nueva pestaña "}});
    ExpectPolishTranslationsLack({{"Kliknij Nowa gra.", "una Nueva"}});
}

// What is needed, said before it, is not named yet: "se necesita una
// cuenta"; in the plural it is bare, and whose it is keeps it known.
TEST(FreedictBuild, PolishWhatIsNeededIsIndefinite) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Do wzięcia udziału potrzebne jest konto.", " una cuenta."},
                                     {"Wymagane jest hasło.", " una contraseña."},
                                     {"Potrzebny jest klucz.", " una clave."},
                                     {"Potrzebne są uprawnienia administratora.", "necesarios privilegios "}});
    ExpectPolishTranslationsLack({{"Konto jest potrzebne.", "Una cuenta"}});
}

// An instrumental that opens the clause before "być" is the Spanish
// subject and takes "el": "El objetivo del juego es…"; after the verb it
// stays a bare profession.
TEST(FreedictBuild, PolishFrontedInstrumentalIsTheDefiniteSubject) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Celem gry jest wyczyszczenie planszy.", "El objetivo del juego es "},
                                     {"Celem jest odnalezienie wszystkich min.", "El objetivo es "},
                                     {"Mój brat jest lekarzem.", "es médico."}});
}

// Something additional is one more of its kind, like something new.
TEST(FreedictBuild, PolishSomethingAdditionalIsIndefinite) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Premia daje dodatkowe życie.", "da una vida adicional."},
                                     {"Dodatkowe opcje są dostępne w menu.", "Las opciones adicionales "}});
}

// "o" with an hour is "a": "a la hora establecida", "a las 8"; a verb of
// change takes it with an amount, which is no hour.
TEST(FreedictBuild, PolishOWithAnHourIsA) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Budzik zadzwoni o ustawionej godzinie.", " a la hora establecida."},
                                     {"Zadzwonię o 8.", " a las 8."},
                                     {"Obiad jest o 14.", " a las 14."}});
    ExpectPolishTranslationsLack({{"Zwiększ rozmiar o 2.", "a las"}});
}

// A link of several words written for the Spanish side alone ("ya sea":
// czy to) makes no Polish expression: "czy" asks and "to" is the copula or
// the subject. The Spanish side keeps it; a link that is a Polish
// expression too (po czym) still reads as one.
TEST(FreedictBuild, SpanishLedLinksTakeOverNoPolishWords) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Czy to twój pies?", "¿Es tu perro?"},
                                     {"Nie wiem, czy to dobry pomysł.", "No sé si "},
                                     {"Zjadł obiad, po czym wyszedł.", "tras lo cual"}});
    ExpectPolishTranslationsLack({{"Zapytaj, czy to jest wolne.", "ya sea"}, {"Czy to możliwe?", "¿O "}});
    ExpectSpanishTranslationsContain({{"Puedes trabajar ya sea en casa o en la oficina.", "czy to w domu"}});
}

// "być" with an adjective of a quality is "ser" even where its Spanish word
// looks like a participle (nudny: aburrido); a participle names the state
// a thing is in, "estar".
TEST(FreedictBuild, PolishQualityAdjectivesTakeSer) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Była nudna.", "Era aburrida."},
                                     {"Film był nudny.", "era aburrida"},
                                     {"Sklep jest zamknięty.", "está cerrada"},
                                     {"Byli zaskoczeni.", "Estaban sorprendidos"}});
}

// Everyday expressions read whole: asking what something means, the bills
// of a home.
TEST(FreedictBuild, PolishWhatItMeansAndHomeBills) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Co to znaczy?", "¿Qué significa?"},
                                     {"Nie wiem, co to oznacza.", "qué significa"},
                                     {"Rachunki za prąd są coraz wyższe.", "Las facturas de la luz"},
                                     {"Zapłaciłem rachunek za gaz.", "la factura del gas"}});
}

// "zastanawiać się" is thinking alone, reflecting with "nad" and asking
// oneself before a question of its own.
TEST(FreedictBuild, PolishWonderingByWhatFollows) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zastanawialiśmy się, czy przyjdzie.", "Nos preguntábamos si"},
                                     {"Zastanawiam się, co zrobić.", "Me pregunto qué"},
                                     {"Zastanów się nad swoim zachowaniem.", "Reflexiona sobre"},
                                     {"Muszę się zastanowić.", "pensar"}});
}

// Everyday senses by their company: keys put down are a door's, an
// accident or a quarrel "doszło do" happened, food is fried with oil.
TEST(FreedictBuild, PolishEverydaySensesByCompany) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Gdzie położyłeś klucze?", "las llaves"},
                                     {"Wczoraj na moście doszło do wypadku.", "se produjo un accidente"},
                                     {"Na weselu doszło do kłótni.", "se produjo una pelea"},
                                     {"Usmaż jajka na maśle.", "con mantequilla"}});
    ExpectPolishTranslationsLack({{"Znajdź klucz w rejestrze.", "llave"}});
}

// An active participle that is an adjective of its own ("sterujący": de
// control) names a kind of its noun on either side of it; one that is not
// says what the noun does, never with the gerund.
TEST(FreedictBuild, PolishActiveParticiplesBesideTheirNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Kanał sterujący jest zajęty.", "El canal de control"},
                                     {"Uruchom sterujący program.", "de control"},
                                     {"Widziałem latający talerz.", "volador"},
                                     {"Każdy gracz dostanie numer identyfikujący, a potem kartę.", "que identifica"}});
    ExpectPolishTranslationsLack({{"Wpisz imię w polu Osoba podpisująca.", "firmando"}});
}

// A term typed, searched for or defined is "término", a deadline stays
// "plazo"; a field of a board game is a "casilla", a minefield and a
// field of a form stay "campo".
TEST(FreedictBuild, PolishTermsAndFieldsByTheirCompany) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wyszukaj termin w słowniku.", "el término"},
                                     {"Wpisz wyszukiwany termin.", "término"},
                                     {"Termin płatności minął wczoraj.", "El plazo"},
                                     {"Przesuń pionek o trzy pola.", "casillas"},
                                     {"Żołnierze przeszli przez pole minowe.", "el campo minado"},
                                     {"Wpisz nazwę w polu Użytkownik.", "en el campo"}});
}

// A thing marked as something or marked out is "marcado"; what a sign or a
// fact means stays "significar".
TEST(FreedictBuild, PolishMarkingIsNotMeaning) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Można oznaczać ulubione zdjęcia jako ulubione.", "marcar las fotos"},
                                     {"Każdy klawisz oznacza komórkę innym kolorem.", "marca la celda"},
                                     {"To oznacza, że wygraliśmy.", "significa que"}});
}

// Senses by their company: a clone of a game, an accidental click, a limit
// reached, sunrise named whole.
TEST(FreedictBuild, PolishClonesAccidentsLimitsAndSunrise) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Ta gra to klon znanej gry.", "clon"},
                                     {"Liście klonu są czerwone.", "arce"},
                                     {"Flaga zapobiega przypadkowemu kliknięciu.", "accidental"},
                                     {"Program osiągnął limit pamięci.", "alcanzado el límite"},
                                     {"Wschód słońca był piękny.", "La salida del sol"}});
}

// A row beside cells or on a board is a "fila"; a line of a file stays
// "línea".
TEST(FreedictBuild, PolishRowsOfCellsAreFilas) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"W każdym wierszu planszy jest dziewięć komórek.", "fila"},
                                     {"Dodaj dwa wiersze na końcu pliku.", "líneas"}});
}

// Everyday senses, second batch: the key to a room or a padlock, a door
// locked with a key, an appointment booked, arriving by car.
TEST(FreedictBuild, PolishKeysAppointmentsAndArrivals) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Czy masz klucz do piwnicy?", "llave"},
                                     {"Zamknij drzwi na klucz.", "con llave"},
                                     {"Umówiłam termin u dentysty.", "cita"},
                                     {"Zadzwoń, kiedy dojedziesz na miejsce.", "llegues"}});
}

// "Gotowe!" says a thing is ready ("¡Listo!"), never "hacer"; the time a
// clock shows is the hour, free time stays "tiempo".
TEST(FreedictBuild, PolishReadyAndTheHourOfAClock) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wszystko gotowe!", "¡Todo listo!"},
                                     {"Kliknij przycisk Gotowe.", "Listo"},
                                     {"Pokaż aktualny czas.", "la hora actual"},
                                     {"Nie mam czasu.", "tiempo"}});
}

// A long sentence explains, as help does, and names a file "archivo"; a
// short message keeps "fichero".
TEST(FreedictBuild, PolishLongSentencesSpeakToTheReader) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain(
        {{"Czas wyszukiwania zależy również od wielkości dysku, szybkości procesora i liczby zapisanych na nim plików.",
          "archivos"},
         {"Nie można otworzyć pliku.", "fichero"}});
}

// Verbs in -se keep the preposition the Polish verb asks for (skarżyć się
// na, zajmować się czymś, dowiedzieć się o), and a few verbs with a
// preposition of their own mean something else together (dar con:
// znaleźć).
TEST(FreedictBuild, SpanishVerbsWithTheirPreposition) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Los vecinos se quejan del perro.", "skarżą się na"},
                                      {"Yo me encargo de las bebidas.", "zajmuję się napojami"},
                                      {"Nos enteramos del accidente por la radio.", "o wypadku"},
                                      {"Fíjate en el color del cielo.", "uwagę na"},
                                      {"Al final dimos con la casa.", "znaleźliśmy"},
                                      {"El coche chocó con un árbol.", "zderzył się z"}});
}

// Everyday phrases that say more than their words: greetings, wishes,
// exclamations and "gracias" on its own.
TEST(FreedictBuild, SpanishEverydayPhrasesAndExclamations) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"¿Cómo te va, Pedro?", "Co u ciebie"},
                                      {"Perdona la molestia.", "Przepraszam za kłopot"},
                                      {"Mucha suerte mañana.", "Powodzenia"},
                                      {"¡Qué casualidad!", "zbieg okoliczności"},
                                      {"Vale, gracias.", "dziękuję"},
                                      {"Me cuesta trabajo levantarme.", "Trudno mi"},
                                      {"Escribe la dirección con otro nombre.", "pod inną nazwą"},
                                      {"Revisa el coche a fondo.", "gruntownie"}});
}

// Frequent words of manual pages and fortunes in their usual sense, and
// fixed phrases of shops, travel and opinions.
TEST(FreedictBuild, SpanishFrequentWordsInTheirUsualSense) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"No desconfíes de tus amigos.", "ufaj"},
                                      {"Terminamos el trabajo a duras penas.", "z trudem"},
                                      {"Todo estriba en la paciencia.", "polega na"},
                                      {"El agua entra por una gotera.", "przeciek"},
                                      {"Ese hombre iba un poco bebido.", "pijany"},
                                      {"Los novatos preguntan mucho.", "Nowicjusze"},
                                      {"Un programa multiplataforma.", "wieloplatformowy"},
                                      {"Esta tienda abre las veinticuatro horas.", "całą dobę"},
                                      {"Que yo sepa, el museo cierra los lunes.", "O ile wiem"},
                                      {"Subimos al autobús en la plaza.", "Wsiedliśmy do autobusu"},
                                      {"No hay manera de cerrar la puerta.", "Nie da się"}});
}

// Phrases of help text: what is shown below, how long a step takes, what
// is enough, and what to do when something goes wrong.
TEST(FreedictBuild, SpanishHelpTextPhrases) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Elija una de las opciones que aparecen a continuación.", "poniżej"},
                                      {"La copia puede tardar un rato.", "potrwać chwilę"},
                                      {"Basta con cerrar la ventana.", "Wystarczy"},
                                      {"Tras unos segundos, la luz se apaga.", "Po kilku sekundach"},
                                      {"Si algo sale mal, vuelva a empezar.", "coś pójdzie nie tak"},
                                      {"Preste atención a las advertencias.", "uwagę na"},
                                      {"La portada de la revista es roja.", "Okładka"}});
}

// Everyday phrases of plans, moods and phone calls.
TEST(FreedictBuild, SpanishEverydayPlansAndMoods) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Entre semana como en la oficina.", "W tygodniu"},
                                      {"Hoy no me da tiempo a cocinar.", "nie zdążę"},
                                      {"Me da pereza estudiar.", "Nie chce mi się"},
                                      {"Vale, no es para tanto.", "bez przesady"},
                                      {"Tengo tres llamadas perdidas.", "nieodebrane"},
                                      {"Estoy muerto de cansancio.", "Padam ze zmęczenia"}});
}

// Expressions of manner, place and time, and of being taken by surprise.
TEST(FreedictBuild, SpanishMannerPlaceAndTimeExpressions) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Mi abuelo lo arregla todo a su manera.", "po swojemu"},
                                      {"La farmacia está al otro lado de la plaza.", "po drugiej stronie"},
                                      {"De la noche a la mañana todo cambió.", "Z dnia na dzień"},
                                      {"Los sábados cenamos fuera.", "na mieście"},
                                      {"Cuando lo vi, me quedé de piedra.", "osłupiałem"},
                                      {"La tormenta nos pilló por sorpresa.", "zaskoczy"}});
}

// Polish words of help and everyday text with their usual sense: a mirror
// reflects, a hall is a vestibule, a department or section of a firm, a
// smooth animation, a perfective "przestudiować" is a finished study.
TEST(FreedictBuild, PolishFrequentLemmasWithTheirUsualSense) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Lustro odbija światło.", "refleja"},
                                     {"Czekam w holu.", "vestíbulo"},
                                     {"Pracuję w dziale sprzedaży.", "sección"},
                                     {"Animacja jest płynna.", "fluida"},
                                     {"Przestudiowałem ten dokument.", "Estudié"},
                                     {"Natrafiłem na błąd w programie.", "Encontré el error"},
                                     {"Wydobyłem plik z archiwum.", "Extraje"},
                                     {"Chleb jest stęchły.", "rancio"}});
}

// Everyday verbs keep their tense and aspect through both members of the
// pair (dojechać, odjechać, wsiąść, zbudzić, pozmywać), and the company of
// a verb chooses its sense: a hand raised, clothes put on, a thing one
// finishes doing, the power a process takes.
TEST(FreedictBuild, PolishEverydayVerbPairsAndTheirCompany) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wczoraj dojechał do domu.", "llegó"},
                                     {"Pociąg odjechał o piątej.", "salido"},
                                     {"Wsiadł do autobusu.", "Subió al autobús"},
                                     {"Wysiądź na następnym przystanku.", "Bájate"},
                                     {"Wieczorem pozmywał naczynia.", "fregó"},
                                     {"Uspokój się, proszę.", "Cálmate"},
                                     {"Zabrał dzieci do parku.", "Llevó"},
                                     {"Poczekaj na mnie.", "Espérame"},
                                     {"Podnieś rękę.", "Levanta la mano"},
                                     {"Włożyła sukienkę i wyszła.", "Se puso"},
                                     {"Skończyłam czytać książkę.", "Terminé de leer"},
                                     {"Gra zabiera całą pamięć.", "consume"}});
}

// Perfective verbs of running, biting, charging and swimming tell a finished
// act, and money moved to an account is transferred.
TEST(FreedictBuild, PolishPerfectivePastOfEverydayActs) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wybiegła z pokoju.", "Salió corriendo"},
                                     {"Naładowałem baterię.", "Cargué"},
                                     {"Popływaliśmy w jeziorze.", "Nadamos"},
                                     {"Posmarowałem chleb masłem.", "Unté"},
                                     {"Przelałem pieniądze na konto.", "Transferí"},
                                     {"Spróbowałem ciasta.", "Probé"},
                                     {"Zmarzłem na przystanku.", "Pasé frío"}});
}

// Polish expressions of help and everyday text taken whole: the manner of
// a thing done ("w sposób bezpieczny", de forma segura, agreeing with
// "forma"), ways of doing it, reasons, bills, and verbs known by the
// preposition of their object (pochodzić z, nadawać się do, narzekać na).
TEST(FreedictBuild, PolishExpressionsOfHelpAndEverydayText) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Plik jest zapisywany w sposób bezpieczny.", "de forma segura"},
                                     {"Dane są wysyłane w sposób asynchroniczny.", "de forma asíncrona"},
                                     {"Ten plik można otworzyć na dwa sposoby.", "de dos maneras"},
                                     {"Ze względów bezpieczeństwa hasło jest ukryte.", "Por razones de seguridad"},
                                     {"Wpisz nazwę, po której następuje dwukropek.", "seguido de"},
                                     {"Musisz zapłacić rachunki za prąd i gaz.", "facturas de la luz"},
                                     {"Zamknęła drzwi na klucz.", "con llave"},
                                     {"Rzuciłem palenie rok temu.", "Dejé de fumar"},
                                     {"Ta opcja pozwala na zmianę koloru.", "permite cambiar"},
                                     {"Pochodzę z Polski.", "Procedo de"},
                                     {"Ten program nadaje się do edycji zdjęć.", "sirve para"},
                                     {"Narzeka na hałas.", "Se queja del ruido"},
                                     {"Przygotowuję się do egzaminu.", "Me preparo para"}});
}

// What one says in everyday talk: managing to do a thing (udało mi się),
// years ago, missing someone, what matters to one, homework done.
TEST(FreedictBuild, PolishEverydayTalk) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Udało mi się zdać egzamin.", "Conseguí aprobar"},
                                     {"Nie udało mi się otworzyć pliku.", "No conseguí abrir"},
                                     {"Lata temu mieszkałem w Madrycie.", "Hace años"},
                                     {"Brakuje mi ciebie.", "Te echo de menos"},
                                     {"Nie zależy mi na pieniądzach.", "No me importa"},
                                     {"Nie ma znaczenia, co myślisz.", "No importa"},
                                     {"Odrobiłem pracę domową.", "Hice los deberes"},
                                     {"Przyjdę po ciebie o ósmej.", "vendré a buscar"},
                                     {"Dzięki za wszystko.", "Gracias por todo"},
                                     {"Do kiedy jesteś w pracy?", "Hasta cuándo"}});
}

// Turns of everyday life said whole: having an idea, getting one's way,
// being on one's way or on a diet, what one has left or has run out of.
TEST(FreedictBuild, PolishTurnsOfEverydayLife) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wpadłem na pomysł.", "Tuve una idea"},
                                     {"Ona zawsze stawia na swoim.", "se sale con la suya"},
                                     {"Jestem w drodze.", "Estoy de camino"},
                                     {"Jestem na diecie.", "Estoy a dieta"},
                                     {"Jestem przeziębiony.", "Estoy resfriado"},
                                     {"Skończył mi się chleb.", "Se me acabó"},
                                     {"Będę na miejscu za godzinę.", "Estaré allí"},
                                     {"Zabrałem się do sprzątania.", "Me puse a limpiar"},
                                     {"Muszę załatwić kilka spraw.", "arreglar"},
                                     {"Włącz lepkie klawisze.", "teclas persistentes"}});
}

// A perfective of a while (poczytać, popracować, pobiegać) or of being
// flown or driven somewhere keeps its future; "prosić o" asks for a thing
// itself.
TEST(FreedictBuild, PolishFutureOfPerfectivesOfAWhile) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Jutro poczytam książkę.", "leeré"},
                                     {"Jutro popracuję w ogrodzie.", "trabajaré"},
                                     {"Jutro pobiegam w parku.", "correré"},
                                     {"Jutro przylecę.", "llegaré"},
                                     {"Jutro podwiozę cię do pracy.", "te llevaré"},
                                     {"Jutro poproszę o urlop.", "pediré las vacaciones"},
                                     {"Wypożyczyłam książkę z biblioteki.", "Saqué el libro"}});
}

// Verbs of stories with their pairs, and the -ył- past of patrzeć that the
// paradigm alone lacks.
TEST(FreedictBuild, PolishVerbsOfStories) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Popatrzył na mnie.", "miró"},
                                     {"Patrzyła przez okno.", "Miraba"},
                                     {"Zamilkła nagle.", "Se calló"},
                                     {"Nie wtrącaj się.", "No te entrometas"},
                                     {"Wpłaciłem pieniądze na konto.", "Ingresé"},
                                     {"Uprzedź mnie wcześniej.", "Avísame"},
                                     {"Zrób to porządnie.", "como es debido"}});
}

// Taking a thing down, out or in by what it is: a picture taken off a wall,
// a phone out of a bag, money into a wallet; a disc keeps the words of
// help text.
TEST(FreedictBuild, PolishTakingThingsOffOutAndIn) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zdjęłam obraz ze ściany.", "Quité"},
                                     {"Zdjął płaszcz.", "quitado el abrigo"},
                                     {"Wyjęła telefon z torebki.", "sacado el teléfono"},
                                     {"Wyjmij płytę z napędu.", "Retira el disco"},
                                     {"Włożyłem pieniądze do portfela.", "Metí el dinero"},
                                     {"Włóż płytę do napędu.", "Inserta el disco"}});
}

// Fixed noun phrases of everyday life: a long weekend is a "puente", a
// remote control is no pilot, a higher school is a university.
TEST(FreedictBuild, PolishNounPhrasesOfEverydayLife) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Mamy długi weekend.", "puente"},
                                     {"Gdzie jest pilot do telewizora?", "mando a distancia"},
                                     {"Idę do przychodni zdrowia.", "centro de salud"},
                                     {"Studiuje w szkole wyższej.", "universidad"},
                                     {"Jest na urlopie macierzyńskim.", "Está de baja por maternidad"},
                                     {"Godziny szczytu są trudne.", "Las horas punta son"},
                                     {"Usuń pliki cookie.", "las cookies"},
                                     {"Utknąłem w korku.", "Me quedé atascado"}});
}

// Feelings with "się" keep the perfective's single past act, and a
// participle of a state after "być" keeps its copula.
TEST(FreedictBuild, PolishFeelingsWithSieAndTheirPairs) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Roześmiał się.", "Se echó a reír"},
                                     {"Jestem zmęczony.", "Estoy cansado"},
                                     {"Nie przejmuj się.", "No te preocupes"},
                                     {"Wczoraj bawiliśmy się dobrze.", "nos divertíamos"},
                                     {"Firma przejęła fabrykę.", "asumido"}});
}

// Moving house and going somewhere with someone: przenieść się, wprowadzić
// się, zamieszkać, odprowadzić; a file moved stays "mover".
TEST(FreedictBuild, PolishMovingHouseAndSeeingSomeoneHome) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Przeniosłem się do Warszawy.", "Me mudé"},
                                     {"Przenieś plik do folderu.", "Mueve el archivo"},
                                     {"Wprowadziliśmy się w maju.", "Nos mudamos"},
                                     {"Zamieszkał u przyjaciela.", "Se fue a vivir"},
                                     {"Odprowadziłem ją do domu.", "La acompañé"},
                                     {"Oprowadził nas po mieście.", "Nos guió"},
                                     {"Osiedlił się na wsi.", "Se estableció"}});
}

// Acts of the body with their pairs; a bone of one's own is broken on
// oneself, a pencil is just broken.
TEST(FreedictBuild, PolishActsOfTheBody) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zemdlała.", "Se desmayó"},
                                     {"Kichnąłem.", "Estornudé"},
                                     {"Oparzyłem się.", "Me quemé"},
                                     {"Pogłaskał psa.", "Acarició"},
                                     {"Okłamał mnie.", "Me mintió"},
                                     {"Złamałem nogę.", "Me rompí la pierna"},
                                     {"Złamałem ołówek.", "Rompí el lápiz"}});
}

// "zostać" that stays somewhere or is left over is "quedar(se)"; with an
// instrumental it becomes; with a participle it stays the passive.
TEST(FreedictBuild, PolishStayingBecomingAndThePassive) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zostań tu i poczekaj na mnie.", "Quédate aquí"},
                                     {"Zostałem sam w domu.", "Me quedé solo"},
                                     {"Ona zostaje w pracy do piątej.", "Ella se queda"},
                                     {"Zostało nam mało czasu.", "Nos ha quedado poco tiempo"},
                                     {"On został lekarzem.", "se convirtió en médico"},
                                     {"Raport zostanie zapisany w nowym folderze.", "se guardará"},
                                     {"Wszystkie kulki zostały usunięte.", "se han eliminado"}});
}

// Senses settled by their company: the side of a sheet, a defect of the
// body, swapping, a gap, a choice between things, a pleasant evening, hot
// soup, good news, a job got, the change given back, a belt, a TV
// programme; the computing sense stays where the company says so.
TEST(FreedictBuild, PolishSensesByTheirCompany) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Można drukować na obu stronach kartki.", "ambas caras de la hoja"},
                                     {"Otwórz stronę internetową.", "página"},
                                     {"Ma wadę wzroku i nosi okulary.", "defecto de la vista"},
                                     {"Każdy plan ma wady i zalety.", "desventajas"},
                                     {"Zamień sól z cukrem.", "Intercambia"},
                                     {"Wypełnij luki w tekście.", "huecos"},
                                     {"Mamy wybór między dwoma hotelami.", "elección entre"},
                                     {"To był bardzo miły wieczór.", "tarde muy agradable"},
                                     {"Ona jest bardzo miła.", "amable"},
                                     {"Zupa jest za ciepła.", "caliente"},
                                     {"Mam dla ciebie dobrą wiadomość.", "buena noticia"},
                                     {"Wyślij wiadomość do kolegi.", "mensaje"},
                                     {"Dostałem pracę w banku.", "Conseguí"},
                                     {"Sprzedawczyni wydała mi resztę.", "me ha dado el cambio"},
                                     {"Reszta dnia była spokojna.", "resto del día"},
                                     {"Oglądamy program telewizyjny.", "programa de televisión"},
                                     {"Zainstaluj program na komputerze.", "aplicación"},
                                     {"Pasek zadań jest na dole ekranu.", "barra de tareas"}});
}

// A superlative that opens a sentence or a label is the same superlative.
TEST(FreedictBuild, PolishCapitalisedSuperlatives) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Najlepsze wyniki.", "mejores resultados"},
                                     {"Najlepszy wynik.", "mejor resultado"}});
}

// Terms of chat and video named whole, news seen, joining a team, a file
// attached to a message but merely included elsewhere, a space left to fill.
TEST(FreedictBuild, PolishChatVideoAndJoiningSenses) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Pokój rozmów jest pusty.", "sala de chat"},
                                     {"Film ma 25 klatek na sekundę.", "25 fotogramas por segundo"},
                                     {"Sprawdź gęstość bitową nagrania.", "tasa de bits"},
                                     {"Obejrzeliśmy wiadomości w telewizji.", "Vimos las noticias"},
                                     {"Dołączyłem do zespołu w maju.", "Me uní al equipo"},
                                     {"Dołącz plik do wiadomości.", "Adjunta el archivo"},
                                     {"Zdjęcie jest zawsze dołączane do klucza.", "se incluye"},
                                     {"Kulki spadają, aby wypełnić puste miejsce.", "espacio vacío"}});
}

// Everyday senses: a slow bus, an abbreviation of a name, the bill handed,
// how often a week, and the hour a shop stays open till ("hasta las"; the
// end of a span "od ... do" keeps "a las").
TEST(FreedictBuild, PolishEverydaySlowShortHandedAndTill) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Ten autobus jest bardzo wolny.", "muy lento"},
                                     {"Mam wolny czas.", "libre"},
                                     {"Skrót tej nazwy jest trudny.", "La abreviatura"},
                                     {"Kelner podał nam rachunek.", "nos dio"},
                                     {"Raz w tygodniu gram w tenisa.", "Una vez a la semana"},
                                     {"W tygodniu pracuję, a w weekend odpoczywam.", "Entre semana"},
                                     {"Ten sklep jest otwarty do dziesiątej.", "hasta las 10"},
                                     {"Czekaj do pierwszej.", "hasta la 1"},
                                     {"Sklep jest otwarty od ósmej do dziesiątej.", "de las ocho a las diez"}});
}

// A day after a preposition takes the case the preposition governs; alone it
// is the "when" of the sentence.
TEST(FreedictBuild, SpanishDayAfterPreposition) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Te llamo antes del viernes.", "przed piątkiem."},
                                      {"Volvemos después del domingo.", "po niedzieli."},
                                      {"No salimos durante el fin de semana.", "podczas weekendu"},
                                      {"Está abierto entre el lunes y el jueves.", "między poniedziałkiem i czwartkiem"},
                                      {"El sábado vamos al cine.", "W sobotę"}});
}

// A verb of how a thing stands to someone is told, not commanded, though
// its form is also the familiar command; a verb one can be told to do still
// commands.
TEST(FreedictBuild, SpanishStatesToldNotCommanded) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Depende de ti.", "Zależy od ciebie"},
                                      {"Ahora depende de tu hermano.", "zależy od twojego brata"},
                                      {"Pertenece a tu familia.", "Należy do"},
                                      {"Corta el pan y sirve la sopa.", "Pokrój chleb i podaj"}});
}

// The person someone pleases is a dative clitic: "mi", "ci", not "mnie".
TEST(FreedictBuild, SpanishPleasingPersonIsDativeClitic) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Me cae bien tu primo.", "Podoba mi się"},
                                      {"Te cae bien mi hermana.", "Podoba ci się"},
                                      {"No me cae bien.", "Nie podoba mi się"}});
}

// What one hopes will happen is one act to come, a state hoped for holds
// now; a negated command forbids an activity, but a warning against what
// happens unwanted is one act.
TEST(FreedictBuild, SpanishHopesAndWarningsTakeTheirAspect) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Espero que vengas el domingo.", "że przyjdziesz"},
                                      {"Esperamos que nos llames pronto.", "Mamy nadzieję, że"},
                                      {"Esperamos que nos llames pronto.", "zadzwonisz"},
                                      {"Espero que tengas razón.", "że masz rację"},
                                      {"No olvides comprar pan.", "Nie zapomnij"},
                                      {"No pierdas el billete.", "Nie zgub"},
                                      {"No abras la ventana.", "Nie otwieraj"}});
}

// A person's noun with one form for both sexes names a woman after a
// feminine determiner: the Polish feminine form, and what agrees with it.
TEST(FreedictBuild, SpanishCommonGenderNounWithFeminineDeterminer) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"La estudiante está cansada.", "Studentka jest zmęczona"},
                                      {"Hablo con una periodista nueva.", "z nową dziennikarką"},
                                      {"La cliente está contenta.", "Klientka jest zadowolona"},
                                      {"El estudiante está cansado.", "Student jest zmęczony"}});
}

// The imperfect's one form for "I" and "he": with no subject, a story the
// speaker tells, or what one says one was, is the speaker's, and the verbs
// of one sentence agree; a named subject keeps the third person.
TEST(FreedictBuild, SpanishSpeakerOfSubjectlessImperfect) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Cuando era niño, vivía en el campo.", "Kiedy byłem dzieckiem, mieszkałem"},
                                      {"Cuando era estudiante, mi hermana me ayudaba.", "Kiedy byłem studentem"},
                                      {"Mi abuelo era pescador.", "Mój dziadek był"},
                                      {"Pedro era médico y trabajaba en un hospital.", "pracował"}});
}

// Whom something hurts is the Polish accusative, clitic or named.
TEST(FreedictBuild, SpanishWhomSomethingHurtsIsAccusative) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Te duele la cabeza.", "Boli cię głowa"},
                                      {"Le duelen los pies.", "Bolą go stopy"},
                                      {"A Pedro le duele la cabeza.", "Piotra boli głowa"},
                                      {"A Pedro le gusta el cine.", "Piotrowi podoba się"}});
}

// A place named after "desde" is where one is or comes from (z); after a
// journey, "para" and a place is where it goes (do); a person after "para"
// keeps "dla", a number after "desde" keeps "od".
TEST(FreedictBuild, SpanishPlaceNamesAfterDesdeAndPara) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Te escribo desde Sevilla.", "z Sewilli"},
                                      {"Compré un billete para Madrid.", "bilet do Madrytu"},
                                      {"Tengo un regalo para María.", "dla Marii"},
                                      {"El valor va desde 0 hasta 10.", "od 0"}});
}

// "la gente" is a Spanish feminine singular whose Polish is a plural of
// persons: what it is takes the personal plural.
TEST(FreedictBuild, SpanishPeopleTakePersonalPlural) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"En este pueblo la gente es muy amable.", "ludzie są bardzo mili"},
                                      {"La gente está cansada.", "Ludzie są zmęczeni"},
                                      {"La casa es bonita.", "Dom jest ładny"}});
}

// Waiting for something to happen is "aż" and the event to come, with or
// without a subject between; waiting for a person keeps "na".
TEST(FreedictBuild, SpanishWaitingUntilSomethingHappens) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Esperamos a que llegue el autobús.", "Czekamy, aż przyjedzie autobus"},
                                      {"Tenemos que esperar a que los niños terminen la cena.", "zaczekać, aż dzieci"},
                                      {"Esperamos a María.", "na Marię"}});
}

// A future in a clause of condition or time: "si" with the present, the
// other conjunctions with the present subjunctive, joined ones too.
TEST(FreedictBuild, PolishFutureAfterJoinedConjunctions) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Jeśli nie przyjdziesz, zadzwonię.", "Si no vienes"},
                                     {"Jeśli nie będzie padać, pójdę.", "Si no llueve"},
                                     {"Jak tylko skończę, zadzwonię.", "En cuanto termine"},
                                     {"Zadzwonię, jak tylko wyjdę z pracy.", "en cuanto salga"},
                                     {"Zrobię to, chyba że zapomnę.", "a menos que olvide"}});
}

// The "se" of a verb stands before the other clitic: "se me ha roto".
TEST(FreedictBuild, PolishSeBeforeOtherClitic) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zepsuł mi się telefon.", "Se me ha roto"},
                                     {"Zepsuł ci się telefon?", "Se te ha roto"},
                                     {"Wczoraj zepsuł mi się samochód.", "se me rompió"}});
}

// "za" of too much before an adjective of a passing state leaves the verb
// "estar" as the adjective alone would.
TEST(FreedictBuild, PolishTooMuchOfAStateIsEstar) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Herbata jest za gorąca.", "está demasiado caliente"},
                                     {"Ta zupa jest za zimna.", "está demasiado fría"}});
}

// A predicative adjective takes the Spanish gender of its subject, said
// before or after it, not the Polish one; things joined by "i" stay masculine.
TEST(FreedictBuild, PolishPredicativeAgreesWithSpanishGenderOfSubject) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Potrzebny jest klucz.", "necesaria una clave"},
                                     {"Jego zawartość musi być niejawna.", "contenido debe ser implícito"},
                                     {"Potrzebne są nowe klucze.", "necesarias"},
                                     {"Ustawienia są zapisane.", "configuración está guardada"},
                                     {"Tylko litery, cyfry i kropki są dozwolone.", "permitidos"}});
}

// "chociaż" of a fact is "aunque" with the indicative, and the clause
// after it keeps its own mood.
TEST(FreedictBuild, PolishAlthoughKeepsTheIndicative) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Chociaż jest zimno, idę na spacer.", "Aunque hace frío, doy un paseo"},
                                     {"Chociaż program jest szybki, nie działa dobrze.", "Aunque la aplicación es"}});
}

// A participle after a quoted name agrees with the noun the quote names,
// not with the quoted words; with no noun before the quote, masculine.
TEST(FreedictBuild, PolishParticipleAfterAQuoteAgreesWithItsNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Opcja „Pokaż ukryte pliki” jest włączona.", "» está activada"},
                                     {"Funkcja „Lupa” jest włączona.", "» está activada"},
                                     {"Przycisk „Zapisz” jest wyłączony.", "» está desactivado"},
                                     {"„Automatyczne zapisywanie” jest włączone.", "» está activado"}});
}

// After a modal the infinitive governs the group of its preposition
// ("contar con"), and stands before what it governs.
TEST(FreedictBuild, PolishInfinitiveAfterAModalGovernsAndLeads) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zawsze możesz liczyć na mnie.", "puedes contar conmigo"},
                                     {"Nie mogę na niego liczyć.", "No puedo contar con él"},
                                     {"Chcę ci coś powiedzieć.", "Te quiero decir algo"},
                                     {"Trzeba coś zrobić.", "Hay que hacer algo"},
                                     {"Wybierz plik, do którego zapisać dane.", "en el que guardar los datos"}});
}

// A woman telling of herself ("byłam", "zostałam") was a girl, a friend, a
// head: the noun of a person takes its feminine; a man's and a thing's stay.
TEST(FreedictBuild, PolishSpeakerWomanTakesTheFeminineNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Kiedy byłam dzieckiem, mieszkałam na wsi.", "Cuando era niña"},
                                     {"Kiedy byłem dzieckiem, mieszkałem na wsi.", "Cuando era niño"},
                                     {"Byłam dyrektorem szkoły.", "directora"},
                                     {"Byłam jego przyjacielem.", "amiga"},
                                     {"Byłam powodem kłótni.", "razón"}});
}

// "być" of some things of no known kind is "haber" with no place said
// first, and "haber" of what there is stays singular.
TEST(FreedictBuild, PolishThereIsSomethingIsHaber) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Czy są jakieś pytania?", "¿Hay algunas preguntas?"},
                                     {"Jeśli są jakieś problemy, zadzwoń.", "Si hay algunos problemas"},
                                     {"Są różne sposoby, aby to zrobić.", "Hay "},
                                     {"W mieście było wiele sklepów.", "había muchas tiendas"},
                                     {"Jakieś pliki są uszkodzone.", "están"}});
}

// What was said or known in the past is told from then: the present in
// the imperfect, the future in the conditional; after a present, or a
// perfect that still counts, it stays.
TEST(FreedictBuild, PolishReportedSpeechAfterAPast) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Powiedziała mi, że jest chora.", "que estaba enferma"},
                                     {"Obiecałem, że zadzwonię.", "que llamaría"},
                                     {"Zauważyłem, że drzwi są otwarte.", "que la puerta estaba abierta"},
                                     {"Myślę, że on ma rację.", "que él tiene razón"},
                                     {"Program wykrył, że plik jest uszkodzony.", "que el fichero está"}});
}

// The one who is not there ("nie było mnie", "nie ma go") is the subject
// of "estar"; someone named who has it keeps "tener".
TEST(FreedictBuild, PolishSomeoneAbsentIsTheSubjectOfEstar) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Nie było mnie w domu, kiedy zadzwoniłeś.", "No estaba en casa"},
                                     {"Nie ma go w domu.", "No está en casa"},
                                     {"Jutro nie będzie mnie w pracy.", "no estaré en el trabajo"},
                                     {"Nie było nas tam.", "No estábamos"},
                                     {"Jan nie ma go w domu.", "no lo tiene"}});
}

// The impersonal "-no"/"-to" is "se" with the verb in the number of the
// things done; one thing, or a Polish plural that is a Spanish singular,
// keeps the singular.
TEST(FreedictBuild, PolishImpersonalSeAgreesWithPlural) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Usunięto wszystkie pliki.", "Se han eliminado todos"},
                                     {"Znaleziono dwa błędy.", "Se han encontrado dos errores"},
                                     {"Usunięto plik.", "Se ha eliminado"},
                                     {"Zmieniono ustawienia.", "Se ha cambiado la configuración"}});
}

// A word of quantity counts its noun as a determiner agreeing with it, with
// no article and in its place before the noun: "más espacio", "un poco de
// queso", "muchas personas".
TEST(FreedictBuild, PolishQuantityWordsCountTheirNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Filmy zajmują więcej miejsca niż zdjęcia.", "ocupan más espacio"},
                                     {"Potrzebujemy mniej spotkań.", "Necesitamos menos reuniones"},
                                     {"Daj mi więcej herbaty.", "más té"},
                                     {"Kup trochę sera.", "un poco de queso"},
                                     {"Mam trochę czasu.", "un poco de tiempo"},
                                     {"Dużo osób przyszło.", "Muchas personas"},
                                     {"Wypiłem dużo wody.", "mucha agua"},
                                     {"Zostało bardzo mało robotów.", "muy pocos robots"},
                                     {"Które pliki zajmują najwięcej miejsca?", "ocupan más espacio"}});
}

// "todos" takes the article of its plural wherever the group stands, also
// after "de" and before a personal "a", and "wszyscy" is a plural.
TEST(FreedictBuild, PolishAllTakesTheArticle) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zobacz listę wszystkich plików.", "de todos los"},
                                     {"Zaproś wszystkich sąsiadów.", "a todos los vecinos"},
                                     {"Rozmawiałem ze wszystkimi uczniami.", "con todos los alumnos"},
                                     {"Wszyscy studenci zdali egzamin.", "Todos los estudiantes"},
                                     {"Wszyscy przyszli.", "Todos vinieron"},
                                     {"Wszystkie moje książki są tutaj.", "Todos mis libros"}});
}

// "tal" takes no article of its own: "con tal número", "encontrar tal
// error".
TEST(FreedictBuild, PolishSuchTakesNoArticle) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Trudno znaleźć taki błąd.", "encontrar tal error"},
                                     {"Karta z taką liczbą jest dobra.", "con tal número"}});
    ExpectPolishTranslationsLack({{"Trudno znaleźć taki błąd.", "un tal"}, {"Karta z taką liczbą jest dobra.", "el tal"}});
}

// "przez" with a length of time is how long something lasts, "durante",
// also with half of a unit; through a place or by someone stays as it was.
TEST(FreedictBuild, PolishPrzezWithALengthOfTime) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Czekałem przez pół godziny.", "durante media hora"},
                                     {"Byłem w Hiszpanii przez pół roku.", "durante medio año"},
                                     {"Czekałem przez kilka minut.", "durante varios minutos"},
                                     {"Gotuj przez 10 minut.", "durante 10 minutos"},
                                     {"Książka została napisana przez Jana.", "por Juan"}});
}

// Some of a food or drink given, taken or consumed is a genitive singular
// named bare, not the very thing nor a plural: "Dame agua", "Compra pan y
// leche"; a negated verb and an accusative keep their own readings.
TEST(FreedictBuild, PolishPartitiveGenitiveIsBare) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Daj mi wody.", "Dame agua."},
                                     {"Nalej mi herbaty.", "té."},
                                     {"Dodaj soli do zupy.", "Añade sal a la sopa"},
                                     {"Kup chleba i mleka.", "Compra pan y leche"},
                                     {"Wypij tę herbatę.", "este té"}});
    ExpectPolishTranslationsLack({{"Daj mi wody.", "aguas"}, {"Nalej mi herbaty.", "los tés"}});
}

// A capitalised word right after a label chosen is the next item of a path
// written with blanks, bare and with no "de"; a name written with every
// word capitalised takes no article inside a sentence and keeps only its
// first capital; a proper name after an ordinary noun is untouched.
TEST(FreedictBuild, PolishLabelsAndNamesKeepTheirOwnWords) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Kliknij przycisk menu i wybierz Preferencje Wtyczki.", "Preferencias Complementos"},
                                     {"Wybierz Edycja ▸ Preferencje Wtyczki.", "Preferencias Complementos"},
                                     {"Uruchom Menedżer Plików.", "Ejecuta Gestor de archivos"},
                                     {"Menedżer Plików jest otwarty.", "El Gestor de archivos"},
                                     {"Odwiedziłem stolicę Hiszpanii.", "la capital de España"}});
    ExpectPolishTranslationsLack({{"Wybierz Edycja ▸ Preferencje Wtyczki.", "del Complemento"},
                                  {"Uruchom Menedżer Plików.", "De Archivos"}});
}

// Going "do" a relative or a friend is going to their home; a doctor gone
// to, a person called and a letter sent keep "a".
TEST(FreedictBuild, PolishGoingToSomeonesHome) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Jadę do babci.", "Voy a casa de mi abuela"},
                                     {"W sobotę jedziemy do dziadków.", "a casa de nuestros abuelos"},
                                     {"Idę do kolegi.", "a casa de un amigo"},
                                     {"Idziemy do sąsiadów.", "a casa de los vecinos"},
                                     {"Idę do lekarza.", "Voy al médico"},
                                     {"Zadzwoń do brata.", "Llama a tu hermano"}});
    ExpectPolishTranslationsLack({{"Wysłałem list do mamy.", "casa"}});
}

// "na" with a meal: what one eats names it bare, what one cooks is for it,
// and a meal one goes to is the eating of it.
TEST(FreedictBuild, PolishNaWithAMeal) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Co jemy na obiad?", "comemos de almuerzo"},
                                     {"Przygotuję zupę na obiad.", "para el almuerzo"},
                                     {"W sobotę jedziemy do dziadków na obiad.", "a comer"},
                                     {"Spóźniłem się na obiad.", "a comer"}});
    ExpectPolishTranslationsLack({{"Co jemy na obiad?", "al almuerzo"}});
}

// "po" after going somewhere names what one goes to fetch: food is bought
// and bare, anything else fetched; shopping is "de compras"; "po" of a
// place one moves over stays "por".
TEST(FreedictBuild, PolishGoingToFetchWithPo) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Muszę iść do sklepu po chleb i masło.", "a comprar pan y mantequilla"},
                                     {"Poszedł do apteki po lekarstwo.", "a buscar"},
                                     {"Pojechała do miasta po zakupy.", "de compras"},
                                     {"Chodzę po parku.", "por el parque"}});
}

// Everyday expressions of several words whose words alone read wrong:
// feeling cold in the past, managing, failing an exam, logging in, getting
// hurt, seeing a doctor, a result of an operation.
TEST(FreedictBuild, PolishEverydayExpressionsKeepTheirTenseAndSense) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Było mi zimno w pociągu.", "Tenía frío"},
                                     {"Wczoraj było nam zimno.", "teníamos frío"},
                                     {"Ona ma zamiar kupić dom.", "la intención de comprar"},
                                     {"Oblała egzamin z matematyki.", "Suspendió"},
                                     {"Zaloguj się na konto administratora.", "Inicia sesión en"},
                                     {"Nikt nie został ranny w wypadku.", "resultó herido"},
                                     {"Nie dam rady przyjść.", "No podré"},
                                     {"Dasz sobie radę z tym zadaniem.", "Te arreglarás"},
                                     {"Chcę zrobić coś innego.", "otra cosa"},
                                     {"Ćwiczę trzy razy w tygodniu.", "tres veces por semana"},
                                     {"Kopiowanie zakończyło się niepowodzeniem.", "ha fallado"},
                                     {"Zapisałam się do lekarza na czwartek.", "cita con el médico"},
                                     {"Przyjdźcie do nas w niedzielę.", "a nuestra casa"},
                                     {"Nie ma go w biurze.", "No está en"},
                                     {"Przesyłam ci zdjęcia z wakacji.", "Te envío"}});
}

// Feelings in the dative, the weather, shopping and money: the expression
// reads as a whole, not word by word.
TEST(FreedictBuild, PolishExpressionsOfFeelingsWeatherAndMoney) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wczoraj było mi smutno.", "estaba triste"},
                                     {"Dziś jest mi lepiej.", "Hoy me encuentro mejor"},
                                     {"Nie bój się, nie ma się czego bać.", "no hay nada que temer"},
                                     {"Odzyskała przytomność w szpitalu.", "Recuperó el conocimiento"},
                                     {"Zanosi się na deszcz, weź parasol.", "Parece que va a llover"},
                                     {"Jaka jest pogoda w Madrycie?", "Qué tiempo hace"},
                                     {"Jestem przeciw tej zmianie.", "Estoy en contra de"},
                                     {"Ta kurtka jest w promocji.", "está en oferta"},
                                     {"Czy mogę przymierzyć te spodnie?", "probarme"},
                                     {"Co miesiąc spłacam kredyt.", "pago el crédito"},
                                     {"Ona rzuciła pracę w banku.", "dejó el trabajo"},
                                     {"Dałem się nabrać na tę reklamę.", "Me dejé engañar"}});
}

// Frequent Polish lemmas of help and everyday text that stayed Polish or
// took a rarer sense: a verb and its perfective, a noun with its gender.
TEST(FreedictBuild, PolishFrequentLemmasOfHelpAndEverydayText) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Przywróć ustawienia fabryczne.", "de fábrica"},
                                     {"Cena podwoiła się w ciągu roku.", "duplicado"},
                                     {"Odczekaj kilka sekund.", "Espera"},
                                     {"Zaokrąglij wynik do dwóch miejsc.", "Redondea"},
                                     {"Wdrożyliśmy nowy system.", "Implementamos"},
                                     {"Dołożyłem trochę cukru.", "Añadí"},
                                     {"Odejmij pięć od dziesięciu.", "Resta"},
                                     {"W pierwszym kwartale zyski wzrosły.", "trimestre"},
                                     {"Zareagował na krytykę spokojnie.", "Reaccionó a la crítica"},
                                     {"Wyremontowaliśmy kuchnię.", "Reformamos"},
                                     {"Zawiąż buty.", "Ata"},
                                     {"To kiepski pomysł.", "mala idea"},
                                     {"Pobór mocy jest niski.", "consumo de energía"}});
}

// More frequent Polish lemmas: verbs with the case or preposition the
// Spanish verb wants, and personal nouns with their plural.
TEST(FreedictBuild, PolishFrequentLemmasWithTheirGovernment) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zaparkowałem przed domem.", "Aparqué"},
                                     {"Zasługujesz na nagrodę.", "Mereces el premio"},
                                     {"Ten zwyczaj wywodzi się z dawnych czasów.", "procede de"},
                                     {"Wysyłka trwa dwa dni.", "El envío"},
                                     {"Uzgodniliśmy termin spotkania.", "Acordamos"},
                                     {"Uczestnicy kursu dostali certyfikat.", "Los participantes"},
                                     {"Zadzwonił do mnie sąsiad.", "vecino"},
                                     {"Troszczy się o dzieci.", "Se preocupa por"},
                                     {"Zarzucił mi kłamstwo.", "reprochado"}});
}

// The road, the kitchen and greetings: expressions whose words alone give
// a road for a way, a fall for a traffic jam or a verb left in Polish.
TEST(FreedictBuild, PolishExpressionsOfTheRoadTheKitchenAndGreetings) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Rano wpadłem w korek.", "me quedé atascado"},
                                     {"Zgubiliśmy drogę w lesie.", "Nos perdimos"},
                                     {"Czy możesz mi pokazać drogę?", "indicar el camino"},
                                     {"Po obiedzie sprzątnij ze stołu.", "quita la mesa"},
                                     {"Dopraw sos do smaku.", "Sazona"},
                                     {"Odezwij się, kiedy wrócisz.", "Ponte en contacto"},
                                     {"Kopę lat, Marku!", "Cuánto tiempo"}});
}

// Frequent Polish lemmas of the house and of news: a reflexive verb with
// its preposition, a complaint in a shop, guests who arrive.
TEST(FreedictBuild, PolishFrequentLemmasOfTheHouseAndNews) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Skup się na pracy.", "Concéntrate en"},
                                     {"Sytuacja się ustabilizowała.", "estabilizado"},
                                     {"Rozbudowaliśmy dom.", "Ampliamos"},
                                     {"Złożyłem reklamację w sklepie.", "reclamación"},
                                     {"Goście przybyli wieczorem.", "llegaron"},
                                     {"To przesadna reakcja.", "exagerada"},
                                     {"Spuść wodę w toalecie.", "Tira de la cadena"}});
}

// The fixed phrases of having a good time, shopping, health, letters and
// recipes.
TEST(FreedictBuild, SpanishEverydayExpressionsOfConversationAndLetters) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Lo pasamos muy bien en la boda.", "się bawiliśmy"},
                                      {"Hoy tengo mucho calor.", "jest mi bardzo gorąco"},
                                      {"Mi hermana está embarazada de cinco meses.", "w piątym miesiącu ciąży"},
                                      {"Queremos una habitación con vistas al mar.", "z widokiem na morze"},
                                      {"¿Hay una talla más pequeña?", "mniejszy rozmiar"},
                                      {"La biblioteca está cerrada por obras.", "z powodu remontu"},
                                      {"Hablé con una compañera de trabajo.", "z koleżanką z pracy"},
                                      {"Quedo a su disposición.", "Pozostaję do dyspozycji"},
                                      {"Adjunto le envío la factura.", "W załączeniu przesyłam"},
                                      {"Deje enfriar la tarta.", "Ostudź"}});
}

// Frequent Spanish verbs, nouns and adjectives with the sense a reader
// expects first, the case the Polish verb governs, and a few everyday
// phrases of mishaps and outings.
TEST(FreedictBuild, SpanishFrequentLemmasWithTheirUsualSense) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"No me percaté del error.", "Nie zauważyłem"},
                                      {"Tranquilízate, no pasa nada.", "Uspokój się"},
                                      {"El ladrón amenazó al cajero.", "zagroził kasjerowi"},
                                      {"Tengo un nuevo socio.", "wspólnika"},
                                      {"Su explicación fue convincente.", "przekonujące"},
                                      {"Congelé el pan.", "Zamroziłem"},
                                      {"Me he dado un golpe en la rodilla.", "Uderzyłem się"},
                                      {"Vimos un espectáculo de magia.", "pokaz magii"},
                                      {"Perdimos el vuelo por la niebla.", "na samolot"},
                                      {"El barco zarpó al amanecer.", "wypłynął"},
                                      {"Separa las yemas.", "żółtka"},
                                      {"Los niños fueron al zoológico.", "do ogrodu zoologicznego"},
                                      {"Necesito el informe urgentemente.", "pilnie"},
                                      {"Anoche cayó una lluvia torrencial.", "ulewny"},
                                      {"Hay que vacunar a los niños.", "zaszczepić"},
                                      {"El juez dictó sentencia.", "wydał wyrok"},
                                      {"Se torció el tobillo en la escalera.", "Skręcił kostkę"},
                                      {"El banco abrió una nueva sucursal.", "oddział"},
                                      {"Pásame una servilleta.", "serwetkę"},
                                      {"El barco cambió de rumbo.", "zmienił kurs"},
                                      // a noun that is an adjective in Polish keeps its object case
                                      {"Contratamos a un contable.", "księgowego"},
                                      {"La policía detuvo al sospechoso.", "podejrzanego"}});
}

// Everyday senses settled by their company: thanks said on their own, prices
// that rise with a word of degree after the verb, a team in a sentence about
// sport, a game lost with no object, a goal scored, a view onto a place.
TEST(FreedictBuild, SpanishThanksRisingPricesAndTeams) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Vale, gracias.", "W porządku, dziękuję."},
         {"Gracias, Marta, hasta el lunes.", "Dziękuję, Marta"},
         {"Te doy las gracias por la cena.", "Dziękuję ci za kolację"},
         {"Tengo que dar las gracias a mi vecino.", "podziękować"},
         {"Los precios del pescado subieron mucho.", "wzrosły"},
         {"La fiebre ha bajado bastante.", "spadła"},
         {"El usuario sube las fotos.", "przesyła zdjęcia"},
         {"El entrenador del equipo está contento.", "Trener drużyny"},
         {"Reinicie el equipo local.", "komputer"},
         {"Nuestro equipo perdió ayer.", "przegrała"},
         {"He perdido las gafas.", "Zgubiłem"},
         {"El delantero marcó un gol.", "strzelił"},
         {"Alquilamos un piso con vistas al mar.", "z widokiem na morze"},
         {"Trabajamos con vistas a una nueva versión.", "z myślą o"}});
}

// "todos" before a possessive or a demonstrative counts the things of the
// group after it: wszystkie, agreeing with the noun in gender and case,
// also after a preposition.
TEST(FreedictBuild, SpanishAllBeforeAPossessiveOrADemonstrative) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Puede borrar todas sus fotos.", "wszystkie zdjęcia"},
                                                   {"Todos mis primos viven en Sevilla.", "Wszyscy moi kuzyni"},
                                                   {"Copie todos estos ficheros.", "wszystkie te pliki"},
                                                   {"Cenamos con todos nuestros vecinos.", "wszystkimi naszymi sąsiadami"},
                                                   {"Pienso en todas mis tías.", "o wszystkich moich ciociach"}});
}

// Senses settled by a verb of the object also after a modal ("tienes que
// enviar un mensaje"), by the subject of the sentence (a nickname on a chat
// network, the strength of a password) and by the noun described.
TEST(FreedictBuild, SpanishSensesOfMessagesNicknamesAndDetails) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Tienes que enviar un mensaje a Pedro.", "wiadomość"},
         {"El servidor envía un mensaje de error.", "komunikat"},
         {"Para entrar en el canal necesita un apodo.", "pseudonim"},
         {"Mi abuelo tenía un apodo muy gracioso.", "przezwisko"},
         {"Compruebe la fortaleza de su contraseña.", "siłę"},
         {"Guardamos los juguetes en un baúl.", "kufrze"},
         {"Es una manera conveniente de pagar.", "wygodny"},
         {"Proporcione sus datos de contacto.", "Podaj"},
         {"Le avisaremos sobre el estado de su pedido.", "o stanie"},
         {"Tomó una imagen con el móvil.", "Zrobił"},
         {"Se muestran vistas previas de las páginas.", "podglądy"}});
}

// Telling a person something (contar with a pronoun after it) is mówić;
// counting days keeps liczyć.
TEST(FreedictBuild, SpanishTellingSomeoneAgainstCounting) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Te llamo para contarte que aprobé el examen.", "powiedzieć"},
                                                   {"Les cuento que el viaje fue estupendo.", "Mówię"},
                                                   {"Contamos las monedas dos veces.", "liczy"}});
}

// Everyday lemmas of the frequency list: the usual sense, and persons and
// things that decline as Polish persons and things.
TEST(FreedictBuild, SpanishEverydayLemmasBatchM1) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Los dictadores no escuchan a nadie.", "Dyktatorzy"},
                                                   {"Los espías trabajaban de noche.", "Szpiedzy"},
                                                   {"Los escaladores llegaron tarde.", "Wspinacze"},
                                                   {"Esquivó el golpe.", "Uniknął uderzenia"},
                                                   {"Prefiero la leche desnatada.", "odtłuszczone"},
                                                   {"Hay mucho desmadre en la oficina.", "bałaganu"},
                                                   {"Compré un kilo de duraznos.", "brzoskwinii"}});
}

TEST(FreedictBuild, SpanishEverydayLemmasBatchM2) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Los demagogos prometen de todo.", "Demagodzy"},
                                                   {"El cuchillo está desafilado.", "tępy"},
                                                   {"No quiero desanimarte.", "zniechęcić"},
                                                   {"La policía detuvo a los delincuentes.", "przestępców"}});
}

TEST(FreedictBuild, SpanishEverydayLemmasBatchM3) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Los criadores de caballos vinieron.", "Hodowcy koni przyszli"},
                                                   {"Su contrincante era muy fuerte.", "przeciwnik"},
                                                   {"Es un momento crucial para la empresa.", "kluczow"}});
}

TEST(FreedictBuild, SpanishEverydayLemmasBatchM4) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Los comerciantes abrieron sus tiendas.", "Kupcy"},
                                                   {"Los cirujanos operaron al paciente.", "Chirurdzy"},
                                                   {"Los chóferes esperaban fuera.", "Kierowcy czekali"}});
}

TEST(FreedictBuild, SpanishEverydayLemmasBatchM5) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Después de la caminata estábamos cansados.", "wędrówce"},
                                                   {"Mi abuelo tiene el pelo canoso.", "siwe"},
                                                   {"Los cardenales llegaron ayer.", "Kardynałowie"},
                                                   {"Mi hermano vive en Londres.", "w Londynie"}});
}

TEST(FreedictBuild, SpanishEverydayLemmasBatchM6) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Ponte la bufanda, hace frío.", "szalik"},
                                                   {"La foto está borrosa.", "rozmazane"},
                                                   {"La barandilla del balcón está rota.", "Poręcz balkonu jest"}});
}

TEST(FreedictBuild, SpanishEverydayLemmasBatchM7) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Añoro mi país.", "Tęsknię za moim krajem"}});
}

TEST(FreedictBuild, SpanishEverydayLemmasBatchM8) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Los analistas esperan una subida de precios.", "Analitycy"},
                                                   {"El público dio un fuerte aplauso.", "oklaski"},
                                                   {"Soy alérgico a los gatos.", "uczulony"}});
}

TEST(FreedictBuild, SpanishEverydayLemmasBatchM9) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Los fotógrafos esperaban a la actriz.", "Fotografowie"},
                                                   {"Puede marcar el álbum como favorito.", "jako ulubiony"}});
}

// "estaba", "era" are also first persons; with a noun for subject the
// predicative adjective agrees with the Polish noun, as after "está".
TEST(FreedictBuild, SpanishPredicateAfterAnImperfectAgreesWithThePolishNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"La comida estaba fría.", "Jedzenie było zimne"},
                                                   {"El mar estaba tranquilo.", "Morze było spokojne"},
                                                   {"La leche era fresca.", "Mleko było świeże"},
                                                   {"Mi hermana estaba enferma.", "była chora"}});
}

// A form that is a noun and a verb alike is the verb after an object
// pronoun the noun would not take as its article, and opening a sentence
// bare before a preposition; a bare adverb after a verb leaves it without
// an object, so a beginning or an end takes "się".
TEST(FreedictBuild, SpanishVerbFormsThatAreAlsoNounsOrAdverbs) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"No las encuentro.", "Nie znajduję ich."},
                               {"Trabajo hasta el viernes.", "Pracuję do piątku."},
                               {"Estudio en la universidad.", "Uczę się na uniwersytecie."},
                               {"La película empezó tarde.", "Film zaczął się późno."},
                               {"Los encuentros son largos.", "Spotkania są długie."}});
}

// Help text that speaks to the reader without "usted": what the reader is
// advised to do, and the reader's own things, which Polish leaves without
// a possessive; a person's "su" and one of a thing named before stay.
TEST(FreedictBuild, SpanishImpliedUstedAdvisedAndOwnThings) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Su pantalla se apagará.", "Ekran zostanie wyłączony."},
                               {"Le recomendamos que haga una copia de seguridad.", "Zalecamy, żebyś zrobił kopię zapasową."},
                               {"Le pedimos que espere un momento.", "Prosimy, żebyś zaczekał chwilę."},
                               {"Su hermano vive en Madrid.", "Jego brat mieszka w Madrycie."}});
    ExpectSpanishTranslationsContainWithoutBraces({{"El programa es libre, pero su nombre es largo.", "jego nazwa"}});
}

// A subjectless past says the subject's sex by what is said of her: a
// speaker who was a girl or was tired is a woman in every verb of hers,
// and going ("fui a", "me fui") is no being.
TEST(FreedictBuild, SpanishSpeakerWomanAndGoingAway) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Cuando era niña, vivía en el campo.", "Kiedy byłam dziewczynką, mieszkałam w polu."},
                               {"Estaba cansada, pero fui a trabajar.", "Byłam zmęczona, ale poszłam pracować."},
                               {"Yo estaba contenta.", "Ja byłam zadowolona."},
                               {"Cuando era pequeña, mi abuela me contaba cuentos.", "Kiedy byłam mała, moja babcia mi opowiadała bajki."},
                               {"Ayer estaba muy cansada.", "Wczoraj była bardzo zmęczona."},
                               {"Me fui a casa.", "Poszedłem do domu."},
                               {"Me levantaba temprano.", "Wstawałem wcześnie."},
                               {"Mi abuela me contaba cuentos.", "Moja babcia mi opowiadała bajki."}});
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Juan estaba cansado pero María estaba contenta.", "Jan był zmęczony"},
         {"Juan estaba cansado pero María estaba contenta.", "Maria była zadowolona"}});
}

// A day with its adjective after "hasta", "desde" or "para" takes the case
// of the preposition, with no "w" of its own.
TEST(FreedictBuild, SpanishNextOrLastDayAfterAPreposition) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Trabajo hasta el próximo lunes.", "do przyszłego poniedziałku"},
                                                   {"Estaré aquí desde el próximo sábado.", "od przyszłej soboty"},
                                                   {"Lo necesito para el próximo viernes.", "na przyszły piątek"},
                                                   {"No he dormido desde el domingo pasado.", "od zeszłej niedzieli"}});
}

// A price or a level rises or falls by itself: also with a de-group after
// its head, with the subject after the verb and with a word of degree
// between; someone who raises taxes raises them (podnieść), and a command
// spoken to "tú" keeps the raising.
TEST(FreedictBuild, SpanishLevelsThatRiseWhateverTheOrder) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Los precios de los pisos han subido.", "Ceny mieszkań wzrosły"},
                                                   {"Ha subido el precio del aceite.", "Wzrosła cena oleju"},
                                                   {"Ha bajado mucho la temperatura.", "Spadła"},
                                                   {"Bajaron los precios de la fruta.", "Spadły ceny"},
                                                   {"El ayuntamiento ha subido los impuestos.", "podniósł podatki"},
                                                   {"Sube el volumen de la radio.", "głośność"},
                                                   {"Los estudiantes han subido las fotos.", "przesłali zdjęcia"}});
}

// Senses settled by the company of a word in help text and at home: the
// order things come in (el orden) against a command (la orden), a number
// that is a value against one that names something, text printed to a
// terminal, quotes put around a word, a seat that is booked, a train that
// leaves, someone thrown out of work, whose turn it is, an afternoon, people
// who arrange to meet somewhere against things that remain.
TEST(FreedictBuild, SpanishSensesOfOrderNumbersSeatsAndTurns) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Puede cambiar el orden de las pestañas.", "kolejność"},
         {"Las fotos aparecen en el orden correcto.", "w poprawnej kolejności"},
         {"Escriba la orden en la terminal.", "polecenie"},
         {"Introduzca un número entre 5 y 50.", "liczbę między"},
         {"Introduzca dos números y pulse Intro.", "dwie liczby"},
         {"Introduzca el número del paquete que desea borrar.", "numer pakietu"},
         {"Escriba su número de teléfono.", "numer telefonu"},
         {"El comando imprime la lista en la terminal.", "wypisuje"},
         {"Ponga comillas alrededor de la ruta.", "Wstaw cudzysłów"},
         {"He reservado tres asientos para el teatro.", "trzy miejsca"},
         {"Quiero un asiento de pasillo.", "miejsce przy przejściu"},
         {"El autobús sale de la estación norte.", "Autobus odjeżdża"},
         {"La echaron del bar a medianoche.", "Wyrzucili"},
         {"Ahora te toca a ti.", "twoja kolej"},
         {"Pasamos la tarde en el parque.", "popołudnie"},
         {"Hemos quedado en la puerta del cine.", "Umówiliśmy się"},
         {"Quedan tres sillas.", "Zostają"}});
}

// Everyday adjectives whose first sense is another: a charged phone, a
// clever child (a ready dinner stays gotowy), cool weather.
TEST(FreedictBuild, SpanishChargedCleverAndCool) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Mi teléfono está cargado.", "naładowany"},
                                                   {"Tu hermana es una niña muy lista.", "bystr"},
                                                   {"La comida está lista.", "gotowe"},
                                                   {"Por la noche hace fresco.", "chłodno"}});
}

// The polite Pan, Pani or Państwa before a noun owns it ("su"), and the
// preposition before it belongs to that noun; a relative after it is owned
// too, a title or a thing handed to a lady is not. A pronoun after "na" that
// a verb governs is its accusative ("contar con nosotros"), and the
// courtesy capitals of a letter are lower case in Spanish, also inside a
// phrase that opens the sentence.
TEST(FreedictBuild, PolishPoliteOwnersGovernedPronounsAndCourtesyCapitals) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Czekam na Pana odpowiedź.", "Espero su respuesta."},
                                     {"Dziękuję za Pani pomoc.", "Gracias por su ayuda."},
                                     {"Czekamy na Państwa decyzję.", "Esperamos su decisión."},
                                     {"Pana samochód stoi przed domem.", "Su coche"},
                                     {"Znam Pani syna.", "Conozco a su hijo."},
                                     {"Czekam na pana.", "Espero al señor."},
                                     {"Daj pani książkę.", "la señora"},
                                     {"Możesz na nas liczyć.", "Puedes contar con nosotros."},
                                     {"Zawsze mogę na was liczyć.", "contar con vosotros."},
                                     {"Możesz na nią liczyć.", "contar con ella."},
                                     {"Czekam na Twoją odpowiedź.", "a la espera de tu respuesta."},
                                     {"Dziękuję za Twój list.", "Gracias por tu carta."},
                                     {"Pozdrawiam Cię serdecznie.", "a ti cordialmente"}});
}

// A label writes only its first word with a capital: the genitive after it
// is part of the name and bare, and a capitalised label joined to it by a
// comma or "lub" is a label too. "konkretny" picks one of a kind (un, una)
// and several bare.
TEST(FreedictBuild, PolishArticlesInsideLabelsAndOfParticularThings) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain(
        {{"Wybierz Skalowanie obrazu w menu.", "Escalado de imagen en el menú"},
         {"Wybierz Menu tytułu, aby wybrać język.", "Menú de título para"},
         {"Kliknij pole i wybierz Rozróżnianie wielkości liter lub Tylko całe wyrazy.",
          "o Sólo palabras completas"},
         {"Przyciski Miniatury, Konspekt i Przypisy są na dole.", "Miniaturas, Compendio y Notas"},
         {"Można otworzyć konkretny plik.", "abrir un archivo concreto"},
         {"Kliknij miejsce konkretnego przypisu.", "de una nota al pie concreta"},
         {"Utwórz listę z konkretnych utworów.", "de obras concretas"}});
}

// A part of the day after a clock time is said with "de" (de la mañana, de
// la tarde, de la noche by the hour), alone it keeps "por". What one eats
// or drinks for a meal named in the clause is bare.
TEST(FreedictBuild, PolishDayPartsAfterAnHourAndFoodForAMeal) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Pociąg odjeżdża o 7 rano.", "a las 7 de la mañana"},
                                     {"Wracam o dziesiątej wieczorem.", "a las diez de la noche"},
                                     {"Wracam o siódmej wieczorem.", "a las siete de la tarde"},
                                     {"Spotkanie jest o trzeciej po południu.", "a las tres de la tarde"},
                                     {"Obudziłem się o drugiej w nocy.", "a las dos de la madrugada"},
                                     {"Rano piję kawę.", "Por la mañana"},
                                     {"Na kolację jemy kanapki.", "comemos bocadillos."},
                                     {"Na śniadanie piję kawę z mlekiem.", "bebo café con leche."},
                                     {"Jan pije kawę.", "toma café"}});
}

// Where one calls, writes, sends or watches from is "desde"; coming back
// from a place, work with people and a letter with mistakes keep their own
// prepositions.
TEST(FreedictBuild, PolishDesdeForWhereOneCallsOrWritesFrom) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Piszę do Ciebie z Krakowa.", "Te escribo desde Cracovia."},
                                     {"Dzwonię z pracy.", "Llamo desde el trabajo."},
                                     {"Zadzwoń do mnie z dworca.", "desde la estación"},
                                     {"Oglądam mecz z okna.", "desde la ventana"},
                                     {"Wracam z pracy o piątej.", "Vuelvo del trabajo"},
                                     {"Pracuję z kolegami.", "Trabajo con "},
                                     {"Piszę list z błędami.", "con errores"}});
}

// "proszę" with "o" and what is asked for is the verb of asking (pido, le
// pido, te pido), help or patience asked for bare; alone or before a comma
// it stays "por favor".
TEST(FreedictBuild, PolishAskingForSomethingWithO) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Proszę o pomoc.", "Pido ayuda."},
                                     {"Proszę Pana o pomoc.", "Le pido ayuda."},
                                     {"Proszę cię o cierpliwość.", "Te pido paciencia."},
                                     {"Bardzo proszę o odpowiedź.", "Pido la respuesta."},
                                     {"Proszę o rachunek.", "Pido la cuenta."},
                                     {"Proszę, usiądź.", "Por favor, siéntate."}});
}

// Someone who is not somewhere, told with "nie ma", "nie było" or "nie
// będzie" and a pronoun of any person or number, is not there: estar in
// that person.
TEST(FreedictBuild, PolishAbsentPersonIsNotThere) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Nie ma ich tutaj.", "No están aquí."},
                                     {"Nie było ich w domu.", "No estaban en casa."},
                                     {"Nie będzie nas jutro.", "No estaremos mañana."},
                                     {"Nie ma go w biurze.", "No está en la oficina."}});
}

// With the impersonal "se" the thing done is the subject: an object pronoun
// of the infinitive is not said again, and the verb takes its number; a
// pronoun that says for whom keeps its clitic.
TEST(FreedictBuild, PolishImpersonalSeTakesTheObjectPronoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Można je otworzyć.", "Se pueden abrir."},
                                     {"Można go usunąć.", "Se puede eliminar."},
                                     {"Nie można jej zmienić.", "No se puede cambiar."},
                                     {"Nie można ich znaleźć.", "No se pueden encontrar."},
                                     {"Okno można je zamknąć.", "se puede cerrar."},
                                     {"Można mu to dać.", "Se le puede dar"}});
}

// "przyszedł", "przyszła", "przyszło" are the verb in a sentence with no
// other word that can be its verb; beside another verb, or in a heading,
// "przyszły" before its noun is the adjective.
TEST(FreedictBuild, PolishPastOfPrzyjscAgainstTheAdjective) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Potem przyszła zimna noc.", "vino la noche fría"},
                                     {"Kiedy przyszła zimna noc, zasnęliśmy.", "Cuando vino la noche"},
                                     {"Przyszli goście i usiedli przy stole.", "Vinieron los invitados"},
                                     {"Przyszła żona Jana jest miła.", "futura de Juan es"},
                                     {"Przyszłe wersje programu będą szybsze.", "versiones futuras"}});
}

// Things joined by "i" are a plural subject as a whole: the verb and the
// participle or adjective after it stay plural, masculine where the genders
// mix, also when one of them is a Polish plural that Spanish says in the
// singular.
TEST(FreedictBuild, PolishJoinedSubjectsTakeAPluralVerb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Okno i drzwi są zamknięte.", "La ventana y la puerta están cerradas."},
                                     {"Drzwi i okno były otwarte.", "estaban abiertas."},
                                     {"Moje spodnie i kurtka są mokre.", "están mojados."},
                                     {"Samochód i rower są nowe.", "son nuevos."}});
}

// A pair led from the Spanish side (">") gives a Polish expression of several
// words no Polish headword, even when nothing else has it; a single word no
// other entry has keeps its own. A comma before a Polish conjunction or
// relative stays inside its expression.
TEST(FreedictBuild, SpanishLedPhrasesAndCommasInsidePolishExpressions) {
    if (!fs::exists("/usr/share/hunspell/pl_PL.dic") || !fs::exists("/usr/share/hunspell/es_ES.dic"))
        GTEST_SKIP() << "hunspell-pl or hunspell-es is not installed";
    const fs::path dir = fs::temp_directory_path() / ("vertanix-freedict-led-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "data");
    WriteDictd(dir / "src", {{"plik", "plik <n>\narchivo\n"}});
    std::ofstream(dir / "data" / "words.txt", std::ios::binary)
        << "me cae bien | adv | podoba mi się | >\nignorar | v | zignorować | >\n"
           "está claro que | adv | jasne jest, że | >\nhacer todo lo posible | vi | zrobić wszystko, co możliwe | >\n"
           "cuando | conj | kiedy, gdy\ncómo | adv | w jaki sposób, jak\n";
    std::ofstream(dir / "data" / "phrases-pl.txt", std::ios::binary) << "gracias de antemano | intj | z góry dziękuję | <\n"
                                                                         "gracias de antemano | intj | dziękuję z góry | >\n";
    const std::string none = " --prose-pl '" + (dir / "data").string() + "' --prose-es '" + (dir / "data").string() + "'";
    const TResult r = RunDictool("freedict '" + (dir / "out").string() + "' --source '" + (dir / "src").string() +
                                 "' --data '" + (dir / "data").string() + "'" + none);
    ASSERT_EQ(r.ExitCode, 0) << r.Out;
    const std::string polesp = ReadText(dir / "out" / "src" / "polesp2.sg.txt");
    for (const char* absent : {"\npodoba mi się _", "\njasne jest", "\nże _", "\nco możliwe _", "\ndziękuję z góry _"})
        EXPECT_EQ(polesp.find(absent), std::string::npos) << absent << polesp;
    for (const char* present : {"\nzignorować _", "\nz góry dziękuję _", "\nkiedy _", "\ngdy _", "\njak _"})
        EXPECT_NE(polesp.find(present), std::string::npos) << present << polesp;
    const std::string esppol = ReadText(dir / "out" / "src" / "esppol2.sg.txt");
    for (const char* line : {"\nme cae bien _##9 podoba", "jest\\, że", "wszystko\\, co możliwe",
                             "jaki sposób, jak *"})
        EXPECT_NE(esppol.find(line), std::string::npos) << line << esppol;
    fs::remove_all(dir);
}

// Senses by their company in Polish-Spanish: what one need not do (no tener
// que, not the forbidding no deber), giving way (ceder), keys one looks for,
// a business one runs, a box ticked, a console opened and a function
// invoked, a map enlarged, matching to one's taste, going north, a
// language of programming, a small black arrow, a character of a game,
// strategies combined, the centre of a cell, the ingredients of a dish.
TEST(FreedictBuild, PolishSensesByCompanyNegatedMusiecAndHelpVerbs) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Nie musisz tego robić.", "No tienes que"},
                                     {"Nie musiałem czekać.", "No tenía que"},
                                     {"Musisz to zrobić.", "Debes"},
                                     {"Nie ustąpię mu ani kroku.", "cederé"},
                                     {"Mój brat prowadzi małą firmę.", "dirige"},
                                     {"Prowadzę samochód od dziesięciu lat.", "Conduzco"},
                                     {"Zaznacz pole obok nazwy pliku.", "Marca"},
                                     {"Zaznacz tekst, który chcesz skopiować.", "Selecciona"},
                                     {"Naciśnij F12, aby wywołać konsolę.", "abrir la consola"},
                                     {"Program wywołuje tę funkcję przy starcie.", "invoca"},
                                     {"Ten lek może wywołać alergię.", "provocar"},
                                     {"Przybliż mapę, aby zobaczyć ulice.", "Amplía"},
                                     {"Można dopasować kolory do własnych upodobań.", "ajustar"},
                                     {"Idź na północ.", "al norte"},
                                     {"Wróciłem o północy.", "medianoche"},
                                     {"Python to popularny język programowania.", "lenguaje"},
                                     {"Można ruszać się na skos.", "en diagonal"},
                                     {"Mała czarna strzałka wskazuje kierunek.", "flecha"},
                                     {"Trzymaj się ciepło i napisz wkrótce.", "Cuídate"},
                                     {"Postać porusza się po planszy.", "El personaje"},
                                     {"Te metody można stosować wymiennie.", "indistintamente"},
                                     {"Można łączyć różne strategie.", "combinar"},
                                     {"Kliknij środek komórki.", "el centro"},
                                     {"Wymieszaj wszystkie składniki.", "ingredientes"},
                                     {"Składniki systemu zostały zaktualizowane.", "componentes"}});
}

// Everyday expressions read whole: taking a thing in a shop, dying of hunger,
// fear of something (genitive), feeling better, asking for the bill, the
// times of a day, a closing line of a letter.
TEST(FreedictBuild, SpanishEverydayExpressionsOfShopsHealthAndPlans) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Esta chaqueta es bonita, me la llevo.", "wezmę ją"},
         {"Los niños están muertos de hambre.", "umierają z głodu"},
         {"Mi gato tiene miedo a la lavadora.", "boi się pralki"},
         {"Hoy me siento mucho mejor.", "lepiej"},
         {"Pedimos la cuenta al camarero.", "o rachunek"},
         {"Cada noche escucho la radio.", "Każdej nocy"},
         {"Se me ha hecho tarde, me voy.", "Zrobiło się późno"},
         {"Mi abuela tiene la tensión alta.", "wysokie ciśnienie"},
         {"Haga el favor de esperar aquí.", "Proszę"},
         {"Mis hijos van en bici al colegio.", "jeżdżą na rowerze"},
         {"Le saluda atentamente, Marta López.", "Z poważaniem"}});
}

// Frequent words of the lists read in their usual sense: a school break, a
// message left for someone.
TEST(FreedictBuild, SpanishFrequentLemmasBatchesE6AndE7) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Los alumnos juegan al fútbol en el recreo.", "przerw"},
                                                   {"Mi vecina me dejó un recado.", "wiadomość"}});
}

// Frequent words of the lists: children quarrelling, the far end of a
// corridor, a windscreen, a flat tyre.
TEST(FreedictBuild, SpanishFrequentLemmasBatchE8) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Mis sobrinos se pelean por la pelota.", "kłócą się"},
                                                   {"La cocina está al final del pasillo.", "korytarza"},
                                                   {"Limpia el parabrisas del coche.", "przednią szybę"},
                                                   {"Ayer pinchamos una rueda en la carretera.", "złapaliśmy gumę"}});
}

// Everyday Polish idioms are said as a whole: words taken one by one give
// nonsense (a nose, a tub, a game) where the idiom means indifference, heavy
// rain or an option ruled out; the verb of an idiom keeps its tense.
TEST(FreedictBuild, PolishEverydayIdiomsAsAWhole) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Mam to w nosie.", "Me importa un pepino"},
                                     {"Wczoraj padało jak z cebra.", "a cántaros"},
                                     {"Taki wyjazd nie wchodzi w grę.", "no entra en consideración"},
                                     {"Zawsze chodzę spać przed północą.", "me acuesto"},
                                     {"Ta praca dała mi w kość.", "hecho sufrir"},
                                     {"Szef wziął na siebie całą winę.", "asumió"},
                                     {"Ręce mi opadły, kiedy to zobaczyłem.", "sin palabras"},
                                     {"Rano zanosi się na burzę.", "se avecina una tormenta"},
                                     {"Minister podał się do dymisji.", "dimitió"},
                                     {"Ceny benzyny poszły w górę.", "subieron"},
                                     {"Złożyłem kondolencje wdowie.", "Di el pésame"},
                                     {"Czuj się jak u siebie w domu.", "como en casa"},
                                     {"Nie mogę się doczekać weekendu.", "Estoy deseando"},
                                     {"Kolor ubrania nie ma znaczenia.", "no importa"},
                                     {"Jego zdanie mnie nie obchodzi.", "no me importa"}});
}

// Frequent Polish words of letters, news and manuals lead with the sense a
// reader expects: a slip of the pen is an erratum, an emergency exit is not
// an untrustworthy one, a suspicion and a nightmare are what they are, and
// the perfective verbs keep their tense.
TEST(FreedictBuild, PolishFrequentLemmasOfLettersNewsAndManuals) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Znalazłem literówkę w tytule.", "errata"},
                                     {"Użyj wyjścia awaryjnego.", "de emergencia"},
                                     {"Mam podejrzenie, że on kłamie.", "sospecha"},
                                     {"Dziecko miało koszmar.", "pesadilla"},
                                     {"Przeziębiłam się w pracy.", "Me resfrié"},
                                     {"Policja wszczęła śledztwo w tej sprawie.", "investigación"},
                                     {"Dostała podwyżkę w marcu.", "aumento de sueldo"},
                                     {"Zmarnowaliśmy cały wieczór.", "Desperdiciamos"},
                                     {"Nasza niania jest bardzo miła.", "niñera"},
                                     {"Przyklej plaster na kolano.", "tirita"},
                                     {"To było tylko przeoczenie.", "descuido"},
                                     {"Wyślę ci zaproszenie na ślub.", "invitación"},
                                     {"Zamroź mięso na później.", "Congela"},
                                     {"Zjednoczyli się przeciwko wrogowi.", "unieron"}});
}

TEST(FreedictBuild, SpanishEverydayLemmasBatchM10) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Los funcionarios trabajan hasta las tres.", "Urzędnicy"},
                                                   {"Mis gemelos tienen cinco años.", "Moi bliźniacy"},
                                                   {"Los fugitivos cruzaron la frontera.", "Uciekinierzy"}});
}

// Everyday and help-text words in the company that settles their sense: a
// slow clock, a cash machine, a parcel that arrives, a tasty cake, an
// insurance company and policy, a strong wind, something done by itself, a
// GNU/Linux distribution, clues about a fault, a key that was given, going
// to a row, colour gradients, the severity of warnings.
TEST(FreedictBuild, EsSense5EverydayAndHelpSensesByCompany) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"El reloj de la cocina está atrasado.", "spóźniony"},
         {"Saqué dinero del cajero antes del viaje.", "bankomat"},
         {"El paquete llegó ayer por la tarde.", "Paczka"},
         {"Mi abuela hace un bizcocho muy rico.", "biszkopt bardzo smaczny"},
         {"Ella trabaja en una empresa de seguros.", "firmie ubezpieczeniowej"},
         {"Compré un seguro de viaje.", "ubezpieczenie podróżne"},
         {"Hoy hace mucho viento.", "mocno wieje"},
         {"La máquina resuelve el problema por sí sola.", "samodzielnie"},
         {"Busque el programa entre los paquetes de la distribución GNU/Linux.", "dystrybucji GNU/Linux"},
         {"El registro de errores le dará pistas sobre la causa del fallo.", "wskazówki"},
         {"No se ha proporcionado ninguna contraseña.", "Nie podano"},
         {"Vaya a la fila siguiente.", "Przejdź do"},
         {"Los degradados se dibujan de arriba abajo.", "Gradienty"},
         {"Cambie la severidad de los avisos.", "ważność"}});
}

// A participle form that is an adjective of its own reads as the adjective
// after "estar", after "ser" with a word of degree and after a "ser" that
// makes no passive, with no verbal reading beside it in braces; an agent
// keeps the participle, and a noun of the same spelling is no alternative.
TEST(FreedictBuild, EsSense5ParticipleOrAdjectiveAfterSerAndEstar) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Este juego es muy divertido.", "bardzo zabawna"},
         {"Los datos de la cuenta deben ser privados.", "być prywatne"},
         {"Pulse Siguiente cuando esté preparado.", "będziesz gotowy"},
         {"Si la partición no está cifrada, cualquiera puede leerla.", "nie jest zaszyfrowana"},
         {"El resultado es aproximado.", "przybliżony"},
         {"Esta opción puede ser modificada por el administrador.", "modyfikowana przez administratora"},
         {"El nombre del archivo puede ser seleccionado.", "zaznaczona"}});
}

// An easy, quick or the best "forma" of doing something is a sposób, while
// one's shape stays forma; a whole thing is cały, a whole number stays
// całkowity.
TEST(FreedictBuild, EsSense5WaysAndWholeThings) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Esta es una forma fácil de copiar archivos.", "sposób"},
                                                   {"La mejor forma de aprender es practicar.", "sposób"},
                                                   {"Estoy en buena forma.", "w dobrej formie"},
                                                   {"Se comió la pizza entera.", "całą pizzę"},
                                                   {"Introduzca un número entero.", "liczbę całkowitą"}});
}

// Everyday scenes: the menu a waiter brings, changing one's job or flat,
// children playing with no game named (a game named is still played), a dog
// taken out.
TEST(FreedictBuild, EsSense5EverydayScenes) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"El camarero nos trajo la carta.", "przyniósł kartę"},
                                                   {"Mi abuela escribió una carta a su hermana.", "list"},
                                                   {"Quiero cambiar de trabajo.", "zmienić pracę"},
                                                   {"Nos cambiamos de casa el mes pasado.", "Przeprowadziliśmy się"},
                                                   {"Los niños juegan en el patio.", "bawią się"},
                                                   {"Los niños juegan al fútbol en el parque.", "grają w piłkę"},
                                                   {"Voy a sacar al perro.", "Wyprowadzę psa"}});
}

// More than once, many at once, the sign language, a program launched, a
// file chosen and a conversation held read in the sense of their company.
TEST(FreedictBuild, EsSense5OnceAtOnceAndLaunching) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"He leído este libro más de una vez.", "więcej niż raz"},
                                                   {"Puede seleccionar varios archivos de una vez.", "za jednym razem"},
                                                   {"Mi prima aprendió la lengua de signos.", "języka migowego"},
                                                   {"El lanzamiento del programa tarda mucho.", "Uruchomienie programu"},
                                                   {"Selección del fichero de destino", "Wybór pliku"},
                                                   {"Mantuvimos una conversación muy larga.", "Prowadziliśmy"}});
}

// An adjective of a count and a measure, written as one word or after digits
// and a hyphen, is said with "de", the count and the noun in the plural
// (the singular after one); its noun keeps its own reading.
TEST(FreedictBuild, PlSense4MeasureAdjectivesOfACount) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Mamy dwudziestominutową przerwę na kawę.", "pausa de veinte minutos"},
                                     {"Dodaj trzysekundową przerwę po utworze.", "pausa de tres segundos"},
                                     {"To był pięciogodzinny lot do Rzymu.", "vuelo de cinco horas"},
                                     {"Kupiłem trzydrzwiowy samochód.", "coche de tres puertas"},
                                     {"Mieszkamy w dwupiętrowym domu.", "casa de dos plantas"},
                                     {"Mój dziesięcioletni syn lubi piłkę.", "hijo de diez años"},
                                     {"Szukamy pokoju jednoosobowego.", "habitación individual"},
                                     {"Czekał na nas po jednodniowej wycieczce.", "de un día"},
                                     {"Wydrukuj 20-stronicową broszurę.", "folleto de 20 páginas"},
                                     {"To był dwudziestopięciominutowy spacer.", "paseo de veinticinco minutos"},
                                     {"Napisz wielostronicowy raport.", "informe de varias páginas"},
                                     {"Po półgodzinnej rozmowie wyszedł.", "de media hora"}});
}

// A small key is a key, years a person completes are "cumplidos", a full
// wipe is complete, and the words of a phrase still make it when a no-break
// space binds a one-letter word to the next ("z\u00a0góry do dołu").
TEST(FreedictBuild, PlSense4EverydaySensesAndBoundPhrases) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zgubiłem kluczyk do samochodu.", "la llave del coche"},
                                     {"Gdzie jest mój kluczyk?", "llave"},
                                     {"W maju moja córka skończy dziesięć lat.", "cumplirá diez años"},
                                     {"Dziadek skończył wczoraj osiemdziesiąt lat.", "cumplió"},
                                     {"Wykonaj pełne formatowanie dysku.", "completo"},
                                     {"Ustaw tekst z\u00a0góry do dołu.", "de arriba a abajo"},
                                     {"Obrazy są ułożone od lewej do prawej, z\u00a0dołu do góry.", "de abajo a arriba"},
                                     {"Zapłać za pokój z\u00a0góry.", "de antemano"}});
}

// A noun takes its sense from the infinitive whose object it is, not from a
// finite verb before that ("Muszę zwolnić miejsce": liberar espacio), and
// from a word of quantity right before it; a talk is kept up, a full width
// is complete, an action is carried out, a language named Python is a
// programming one, water boils and a woman gives birth.
TEST(FreedictBuild, PlSense4CollocationsOfObjectsAndQuantities) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Muszę zwolnić miejsce na dysku twardym.", "espacio"},
                                     {"Usuń stare pliki, aby zwolnić miejsce.", "liberar el espacio"},
                                     {"Ta gra potrzebuje trochę miejsca.", "un poco de espacio"},
                                     {"Nowa wersja zajmuje więcej miejsca.", "más espacio"},
                                     {"Potrzebujemy więcej miejsc przy stole.", "más lugares"},
                                     {"Lubimy prowadzić długie rozmowy.", "mantener"},
                                     {"Ustaw pełną szerokość kolumny.", "anchura completa"},
                                     {"Mleko w garnku się gotuje.", "hierve"},
                                     {"Moja żona urodziła córkę w szpitalu.", "dio a luz"},
                                     {"Otwórz plik z napisami.", "archivo de subtítulos"},
                                     {"Wykonaj pełne usuwanie danych.", "Realiza la eliminación completa"},
                                     {"Przed wyjazdem wykonaj przelew.", "realiza"},
                                     {"Otwórz konsolę języka Python.", "consola del lenguaje Python"}});
}

// A familiar command in the form of the third person: said with "por
// favor", cried out, calling the listener by name, or done to a thing of a
// home; a program's doings stay described and a shop still opens.
TEST(FreedictBuild, EsGram8FamiliarCommandsByTheirCues) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Cierra la puerta, por favor.", "Zamknij drzwi, proszę."},
                               {"¡Abre la puerta!", "Otwórz drzwi!"},
                               {"Mamá, cierra la ventana.", "Mamo, zamknij okno."},
                               {"Cierra la ventana, Juan.", "Zamknij okno, Janie."},
                               {"Apaga la luz antes de salir.", "Wyłącz światło przed wyjściem."},
                               {"Sirve la sopa caliente.", "Podaj gorącą zupę."},
                               {"Cierra la ventana actual.", "Zamyka bieżące okno."},
                               {"Juan abre la puerta.", "Jan otwiera drzwi."},
                               {"La tienda abre a las nueve.", "Sklep otwiera się o dziewiątej."}});
}

// What interests, fascinates, worries or hurts someone takes the person in
// the accusative and is the subject after the verb; what bothers or pleases
// takes the dative.
TEST(FreedictBuild, EsGram8CaseOfThePersonAVerbPleasesOrInterests) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Me fascinan los coches antiguos.", "Fascynują mnie stare samochody."},
                               {"¿Te interesa la historia?", "Interesuje cię historia?"},
                               {"A Pedro le interesa la política.", "Piotra interesuje polityka."},
                               {"Nos preocupa el examen.", "Martwi nas egzamin."},
                               {"Me importa tu opinión.", "Obchodzi mnie twoja opinia."},
                               {"Le duele la cabeza.", "Boli go głowa."},
                               {"Me gusta la música.", "Podoba mi się muzyka."},
                               {"Te falta un botón.", "Brakuje ci przycisku."}});
    ExpectSpanishTranslationsContainWithoutBraces({{"Le molesta el ruido de la calle.", "Przeszkadza mu hałas"}});
}

// Comparisons: "más" before an adverb is the adverb's own comparative, the
// weather is compared after "być", a feeling grows "bardziej", and what is
// compared after "más"/"menos" and a noun, an adverb or nothing follows
// "niż".
TEST(FreedictBuild, EsGram8ComparisonsOfAdverbsWeatherAndAmounts) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Él corre más rápido que yo.", "On biegnie szybciej niż ja."},
                               {"Este ordenador funciona más rápido.", "Ten komputer działa szybciej."},
                               {"Hoy hace más frío que ayer.", "Dziś jest zimniej niż wczoraj."},
                               {"Ayer hacía más calor.", "Wczoraj było cieplej."},
                               {"Hace menos frío que ayer.", "Jest mniej zimno niż wczoraj."},
                               {"Me gusta más que antes.", "Podoba mi się bardziej niż wcześniej."},
                               {"Tengo menos tiempo que tú.", "Mam mniej czasu niż ty."},
                               {"Ella habla más despacio que su hermana.", "Ona mówi wolniej niż siostra."},
                               {"Este ordenador es más rápido.", "Ten komputer jest szybszy."}});
}

// A time one has been somewhere or doing something up to now is the
// present with "od", also for "we", whose form is the preterite's too.
TEST(FreedictBuild, EsGram8TimeSpentUpToNow) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Llevo un año aquí.", "Jestem tutaj od roku."},
                               {"Llevamos dos días en Madrid.", "Jesteśmy w Madrycie od dwóch dni."},
                               {"Llevamos tres años viviendo en Madrid.", "Od trzech lat mieszkamy w Madrycie."},
                               {"Vivimos aquí desde hace diez años.", "Mieszkamy tutaj od dziesięciu lat."},
                               {"Llevo el libro en la mochila.", "Noszę książkę w plecaku."}});
}

// How someone is stays in the nominative after a finite "ser" and after
// "sentirse"; what a named person is goes into the instrumental.
TEST(FreedictBuild, EsGram8HowSomeoneIsOrFeels) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Pedro es inteligente.", "Piotr jest inteligentny."},
                               {"Pedro es tan inteligente como su padre.", "Piotr jest tak inteligentny jak ojciec."},
                               {"Me siento cansada.", "Czuję się zmęczona."},
                               {"Me siento muy cansado.", "Czuję się bardzo zmęczony."},
                               {"Mi hermana es profesora.", "Moja siostra jest nauczycielką."}});
}

// Adjectives govern their Polish preposition and case (uczulony na, dumny z,
// przyzwyczajony do, zainteresowany + instrumental) and still agree with
// their noun.
TEST(FreedictBuild, EsGram8PrepositionsGovernedByAdjectives) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Soy alérgica a los gatos.", "Jestem uczulona na koty."},
                               {"Estoy orgulloso de mi hija.", "Jestem dumny z mojej córki."},
                               {"Estoy acostumbrada al frío.", "Jestem przyzwyczajona do zimna."},
                               {"Estoy interesado en el puesto.", "Jestem zainteresowany stanowiskiem."}});
    ExpectSpanishTranslationsContainWithoutBraces({{"Es una mujer orgullosa.", "dumną"}});
}

// An idiom said in Polish with "nie" conjugates its verb.
TEST(FreedictBuild, EsGram8IdiomsSaidWithNie) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Me cae mal tu amigo.", "Nie podoba mi się twój przyjaciel."},
                               {"Me llevo mal con mi hermano.", "Nie dogaduję się z moim bratem."},
                               {"Me cae bien tu amigo.", "Podoba mi się twój przyjaciel."}});
}

// Everyday verbs and nouns of manual pages and sayings lead with the sense a
// reader expects and govern the Polish case: lacking something is "nie mieć"
// with the genitive, trusting takes the dative, one trips over something,
// and a ball rolls and bounces by itself.
TEST(FreedictBuild, EsVocab16EverydayLemmasFirstBatch) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"La casa carece de calefacción.", "nie ma ogrzewania"},
                                                   {"El perro se escapó del jardín.", "uciekł"},
                                                   {"No me fío de mi hermano.", "Nie ufam mojemu bratu"},
                                                   {"Tropecé con una piedra en la calle.", "Potknąłem się o kamień"},
                                                   {"La pelota rodó hasta la puerta.", "potoczyła się"},
                                                   {"La pelota rebota en la pared.", "odbija się"},
                                                   {"El camarero nos atendió muy bien.", "obsłużył"},
                                                   {"Mis abuelos criaron a cinco hijos.", "wychowali"},
                                                   {"Hicieron caso omiso de las advertencias.", "Zignorowali ostrzeżenia"},
                                                   {"El programa intercepta los mensajes de la red.", "przechwytuje"},
                                                   {"La versión extendida del programa cuesta más.", "Rozszerzona"},
                                                   {"El documento tiene varios borrones.", "kleksów"}});
}

// A second batch: feeling seasick, needless to say, a mistake one incurs, a
// quarrel that turns into a fight, encrypted files, a walking stick, the
// gravity of a problem, a debt written off, living at someone's expense.
TEST(FreedictBuild, EsVocab16EverydayLemmasSecondBatch) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Me mareo siempre en el barco.", "Dostaję mdłości"},
                                                   {"Huelga decir que no vino nadie.", "Nie trzeba dodawać"},
                                                   {"Incurrió en un error grave.", "Popełnił poważny błąd"},
                                                   {"La discusión degeneró en una pelea.", "przerodziła się w"},
                                                   {"Los archivos están encriptados.", "zaszyfrowane"},
                                                   {"Mi abuelo camina con bastón.", "z laską"},
                                                   {"No entiendo la gravedad del problema.", "powagi problemu"},
                                                   {"El banco condonó la deuda.", "umorzył dług"},
                                                   {"Vive a expensas de sus padres.", "kosztem rodziców"},
                                                   {"Los integrantes del grupo llegaron tarde.", "Członkowie grupy"},
                                                   {"Me hizo una seña con la mano.", "znak"}});
}

// A third batch: attending a meeting, work that overwhelms, coping with
// problems, boasting, stiff muscles, waiting for the rain to stop, a short
// cut, a text full of mistakes, a wound that heals, a bunch of keys.
TEST(FreedictBuild, EsVocab16EverydayLemmasThirdBatch) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Mañana asistiré a la reunión.", "uczestniczyć w spotkaniu"},
                                                   {"El trabajo me agobia.", "przytłacza"},
                                                   {"Los vándalos incendiaron el coche.", "podpal"},
                                                   {"El ejército invadió el país.", "najechała"},
                                                   {"Tengo que lidiar con muchos problemas.", "borykać się z"},
                                                   {"Siempre alardea de su dinero.", "chwali się"},
                                                   {"Después de correr tengo agujetas.", "zakwasy"},
                                                   {"Esperamos a que escampe.", "przestanie padać"},
                                                   {"Atajamos por el parque.", "na skróty"},
                                                   {"El texto está plagado de errores.", "pełen błędów"},
                                                   {"Hay que memorizar la contraseña.", "zapamiętać"},
                                                   {"La herida cicatriza bien.", "goi się"},
                                                   {"Se cayó de bruces en la calle.", "na twarz"},
                                                   {"Tenía un manojo de llaves en la mano.", "pęk kluczy"}});
}

// Everyday Spanish idioms are said as a whole, never word by word: a
// sleepless night, a head in the clouds, an easy exam, giving up, a room
// turned upside down, a hangover, skipping school, doing something grudgingly.
TEST(FreedictBuild, EsVocab16EverydayIdiomsAsAWhole) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"No pegué ojo en toda la noche.", "Nie zmrużyłem oka"},
                                                   {"Mi hijo siempre está en las nubes.", "buja w obłokach"},
                                                   {"El examen fue pan comido.", "bułką z masłem"},
                                                   {"No tires la toalla ahora.", "Nie poddawaj się"},
                                                   {"Tu habitación está patas arriba.", "do góry nogami"},
                                                   {"Hoy tengo resaca.", "mam kaca"},
                                                   {"Ayer hicimos novillos.", "wagarowaliśmy"},
                                                   {"Perdí el tren de las ocho.", "Spóźniłem się na pociąg"},
                                                   {"Por fin se puso las pilas.", "wziął się do roboty"},
                                                   {"Siempre le hace la pelota al jefe.", "podlizuje się szefowi"},
                                                   {"No cabe duda de que tiene razón.", "Nie ma wątpliwości"},
                                                   {"Lo hizo de mala gana.", "niechętnie"}});
}

// States said with estar are adjectives, never passive participles: icy
// water, a girl excited about a trip, a spoilt child, a retired grandfather.
TEST(FreedictBuild, EsVocab16StatesSaidWithEstar) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"El agua está helada.", "lodowata"},
                                                   {"Está emocionada con el viaje.", "podekscytowana"},
                                                   {"Estoy muy ilusionado.", "podekscytowany"},
                                                   {"El niño está mimado.", "rozpieszczone"},
                                                   {"Mi abuelo está jubilado.", "emerytowany"}});
}

// "to" standing alone as the object of a finite verb is the clitic "lo",
// before the verb and after its "no", joined to an imperative, beside the
// dative clitic; a negative word before the verb still takes no "no".
TEST(FreedictBuild, PlGram3ToAsObjectClitic) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Już to zrobiłem.", "Ya lo hice."},
                                     {"Jeszcze tego nie wiem.", "Todavía no lo sé."},
                                     {"Nigdy tego nie widziałem.", "Nunca lo he visto."},
                                     {"Jutro ci to dam.", "Mañana te lo daré."},
                                     {"Zrób to teraz.", "Hazlo ahora."},
                                     {"Nie rób tego.", "No lo hagas."},
                                     {"Mama to zrobiła.", "Mamá lo hizo."},
                                     {"Wiele dzieci tego nie lubi.", "no lo"}});
    ExpectPolishTranslationsLack({{"To działa.", "Lo "}, {"Jeśli to nie pomoże, zadzwoń.", " lo "},
                                  {"Chcę to zrobić.", "lo quiero"}});
}

// An adverb of manner stands after its verb, its clitic before the verb,
// after a participle of "być" and after an infinitive with its clitic; a
// word of degree goes along; an adverb of place after another adverb
// follows the verb too. Adverbs that weigh the clause and capitalised
// labels stay where they are.
TEST(FreedictBuild, PlGram3MannerAdverbsAfterTheirVerb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Dobrze go znam.", "Lo conozco bien."},
                                     {"Często tu przychodzę.", "A menudo vengo aquí."},
                                     {"Program automatycznie zapisuje plik.", "guarda automáticamente el"},
                                     {"Gra jest automatycznie zapisywana.", "se guarda automáticamente"},
                                     {"Aby go szybko znaleźć, kliknij tutaj.", "Para encontrarlo rápidamente"},
                                     {"Jeśli dość szybko skończysz grę, wygrasz.", "terminas bastante rápidamente"},
                                     {"Proszę ponownie wpisać hasło.", "escriba de nuevo"}});
    ExpectPolishTranslationsLack({{"Wybierz Szybko otwórz.", "abre Rápidamente"},
                                  {"Komputer zwykle sam wybiera ustawienia.", "selecciona normalmente"}});
}

// The dative "sobie" of a verb is the reflexive clitic of the verb's person,
// also for an infinitive after a modal; a verb joined with its words keeps
// its own preposition; "mucho" of a verb said with its noun stands right
// after the verb.
TEST(FreedictBuild, PlGram3SobieAndMuchBesideTheVerb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zrobiłem sobie kawę.", "Me hice "},
                                     {"Kupiła sobie nową sukienkę.", "Se compró "},
                                     {"Kup sobie coś.", "Cómprate algo."},
                                     {"Kupiliśmy sobie dom.", "Nos compramos "},
                                     {"Chcę sobie kupić nowy telefon.", "Me quiero comprar "},
                                     {"Nie zdaję sobie sprawy z tego.", "No me doy cuenta de esto."},
                                     {"Bardzo mnie boli głowa.", "Me duele mucho la cabeza."}});
    ExpectPolishTranslationsLack({{"Zrobiłem sobie kawę.", "sí mismo"}, {"Weź sobie ciastko.", "sí mismo"}});
}

// An imperfective past with no moment of its own asks about or tells what
// one has seen, heard or read so far: the perfect; so does any imperfective
// past of a question to "you". Seeing at a moment named is the preterite; a
// habit keeps the imperfect.
TEST(FreedictBuild, PlGram3ImperfectivePastOfExperience) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Widziałeś mój telefon?", "¿Has visto mi teléfono?"},
                                     {"Czytałem tę książkę.", "He leído "},
                                     {"Co robiłeś?", "¿Qué has hecho?"},
                                     {"Widziałem go wczoraj.", "Lo vi ayer."},
                                     {"Często oglądałem filmy.", "veía"},
                                     {"Kiedy byłem mały, czytałem dużo książek.", "leía"},
                                     {"Film, który oglądaliśmy wczoraj wieczorem, był nudny.", "mirábamos ayer"}});
}

// "pan" or "pani" alone as the subject of a question, or right after its
// verb of the present, is the one spoken to: usted; "pani" right after a
// verb of the third person is that subject, not a possessor. A gentleman
// with a pointing word or a name stays señor. An adverb of place after the
// subject follows the verb.
TEST(FreedictBuild, PlGram3CourtesyPanPaniAsUsted) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Czy ma pani bilet?", "¿Tiene usted "},
                                     {"Czy pani mieszka tutaj?", "¿Usted vive aquí?"},
                                     {"Czy pan może mi pomóc?", "¿Usted me puede ayudar?"},
                                     {"Znalazłem pani klucze.", "sus claves"},
                                     {"Czy ten pan tu mieszka?", "¿Este señor vive aquí?"},
                                     {"Pan Kowalski przyszedł.", "El señor Kowalski"}});
}

// Some of a substance one drinks, wants or needs is named bare, also when a
// dictionary phrase names it; the perfective takes the very portion, and a
// measure of it taken or asked for is one of its kind.
TEST(FreedictBuild, PlArt8SubstancesAndMeasuresOfThem) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Ona pije mleko codziennie.", "bebe leche"},
                                     {"Chcę wodę.", "Quiero agua."},
                                     {"Pijemy herbatę z cytryną.", "té con limón"},
                                     {"Zawsze piję zieloną herbatę.", "bebo té verde"},
                                     {"Wypij szklankę wody.", "un vaso de agua"},
                                     {"Poproszę filiżankę kawy.", "una taza de café"},
                                     {"Zjadłem kawałek ciasta.", "un trozo de pastel"}});
    ExpectPolishTranslationsLack({{"Wypiłem kawę.", "Tomé café"},
                                  {"Zjadłem ostatni kawałek pizzy.", "un último"}});
}

// A table or a room reserved is a new one; a superlative and what a place
// is of a named country are the very ones.
TEST(FreedictBuild, PlArt8ReservedNewSuperlativeAndCapitalKnown) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zarezerwowaliśmy pokój w hotelu.", "Reservamos una habitación"},
                                     {"Zarezerwowałem stolik na dwie osoby.", "Reservé una mesa"},
                                     {"Wisła jest najdłuższą rzeką Polski.", "el río más largo"},
                                     {"Madryt jest stolicą Hiszpanii.", "la capital de España"},
                                     {"Berlin jest stolicą Niemiec.", "la capital de Alemania"}});
}

// "o" with a pronoun that has no locative form is the accusative: asking
// for someone is "preguntar por", caring for them a clitic.
TEST(FreedictBuild, PlArt8AboutAPronounInTheAccusative) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Pytała o ciebie.", "por ti"},
                                     {"Zapytał o niego wczoraj.", "por él"},
                                     {"Dbam o ciebie.", "Te cuido"},
                                     {"Często myślę o tobie.", "pienso en ti"}});
}

// What one catches sight or sound of is new to the story, unless it is a
// person, someone's or denied; "na" with a length of time is how long
// ("por una semana"), bare after so many times; "o" that a verb makes "en"
// is about the very things.
TEST(FreedictBuild, PlArt8ThingsNoticedSpansAndThingsThoughtOf) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zobaczyłem kota. Kot był czarny.", "Vi un gato. El gato"},
                                     {"Usłyszałem dziwny hałas.", "un ruido extraño"},
                                     {"Wczoraj obejrzeliśmy ciekawy film.", "una película interesante"},
                                     {"Zobaczyłem twój samochód.", "tu coche"},
                                     {"Nie zobaczyłem błędu.", "el error"},
                                     {"Pojechaliśmy nad morze na tydzień.", "por una semana"},
                                     {"Wyjeżdżam na dwa dni.", "por dos días"},
                                     {"Biorę lek trzy razy na dzień.", "veces por día"},
                                     {"Ciągle myślę o egzaminach.", "en los exámenes"}});
}

// People in an amount are "gente", one feminine word with its verb in the
// singular.
TEST(FreedictBuild, PlArt8PeopleInAnAmount) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Na ulicy było dużo ludzi.", "había mucha gente"},
                                     {"Mało ludzi o tym wie.", "Poca gente"},
                                     {"Znam dużo ludzi.", "a mucha gente"}});
    ExpectPolishTranslationsLack({{"Mało ludzi o tym wie.", "saben"}});
}

// A city or country named inside a sentence is that place, declined by its
// preposition, not the common word its spelling also is (roma: blunt,
// granada: a pomegranate, china: a Chinese woman); a capitalised function
// word of a label stays a word.
TEST(FreedictBuild, MineSpanishPlaceNamesInsideASentence) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Vivo en Roma desde hace un año.", "Mieszkam w Rzymie od roku."},
                               {"Mañana vamos a París.", "Jutro idziemy do Paryża."},
                               {"Estuvimos en Granada y en Sevilla.", "Byliśmy w Grenadzie i w Sewilli."},
                               {"Mi hermano trabaja en China.", "Mój brat pracuje w Chinach."},
                               {"Haga clic en Guardar Como para elegir otro nombre.",
                                "Kliknij Zapisz jako, aby wybrać inną nazwę."},
                               {"Sevilla es una ciudad bonita.", "Sewilla jest ładnym miastem."}});
}

// A numeral of several words keeps one case, and the noun follows its last
// word: "doscientos treinta" is not "dwieście trzydziestu", after "ciento
// dos" the noun is in the nominative plural; a thousand is still counted.
// Knowing how to do something is umieć with an activity.
TEST(FreedictBuild, MineSpanishCompoundNumeralsAndSkills) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Compré doscientos treinta libros.", "Kupiłem dwieście trzydzieści książek."},
                               {"El libro cuesta doscientos treinta euros.", "Książka kosztuje dwieście trzydzieści euro."},
                               {"Compré ciento dos libros.", "Kupiłem sto dwie książki."},
                               {"Tengo ciento veinte discos.", "Mam sto dwadzieścia dysków."},
                               {"Ganó cinco mil euros.", "Zarobił pięć tysięcy euro."},
                               {"No sabe conducir.", "Nie umie prowadzić."},
                               {"Mi hija ya sabe leer y escribir.", "Moja córka już umie czytać i pisać."},
                               {"No sé si viene.", "Nie wiem, czy przychodzi."}});
}

// An adjective said of a named subject stays in the nominative, a noun goes
// to the instrumental; "dość" says how much of an adjective and governs
// only a noun, and it has no case forms of its own.
TEST(FreedictBuild, MineSpanishPredicatesAndEnough) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Juan es alto.", "Jan jest wysoki."},
                               {"Debian es libre.", "Debian jest wolny."},
                               {"Linux es un sistema operativo.", "Linux jest systemem operacyjnym."},
                               {"El gato es bastante grande.", "Kot jest dość duży."},
                               {"No tengo bastante dinero.", "Nie mam dość pieniędzy."},
                               {"Tengo bastante tiempo.", "Mam dość czasu."}});
}

// Everyday verbs of the home and the kitchen are understood in both aspects:
// the perfective half of the pair had no entry, so a past or an order of it
// stayed untranslated; "rozmrozić" thaws, it does not freeze.
TEST(FreedictBuild, PlVocab16PerfectivesOfTheHome) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Złowiłem dużą rybę.", "Pesqué"},
                                     {"Mama uszyła mi kurtkę.", "cosió"},
                                     {"Lód stopniał na słońcu.", "derretido"},
                                     {"Wylała kawę na klawiaturę.", "Derramó"},
                                     {"Wyspałem się wreszcie.", "Dormí bien"},
                                     {"Chwyć linę obiema rękami.", "Agarra"},
                                     {"Odsuń krzesło od stołu.", "Aparta"},
                                     {"Rozmroź mięso przed obiadem.", "Descongela"},
                                     {"Rozwieś pranie na balkonie.", "Tiende"},
                                     {"Rozepnij kurtkę.", "Desabrocha"},
                                     {"Spłucz talerze wodą.", "Enjuaga"},
                                     {"Umaluj się szybko.", "Maquíllate"}});
}

// Words whose first sense in the free source is far off: children pick
// flowers, they do not rape them; a blunt knife; a fellow is a "tío"; an
// order is given, not spent; a driving licence is one thing; a book is put
// down, not deferred; a nun is not a mother; a summer dress; the volume is
// turned down and up.
TEST(FreedictBuild, PlVocab16EverydayWordsAndExpressions) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Dzieci rwą kwiaty na łące.", "arrancan"},
                                     {"Ten nóż jest tępy.", "desafilado"},
                                     {"Mamy godzinną przerwę.", "de una hora"},
                                     {"Przyszedł jakiś koleś.", "tío"},
                                     {"Porucznik wydał rozkaz żołnierzom.", "dado una orden"},
                                     {"Zgubiłem prawo jazdy.", "carné de conducir"},
                                     {"Zapnij pasy.", "cinturón"},
                                     {"Odłóż książkę na półkę.", "Deja el libro"},
                                     {"Zakonnica modli się w kaplicy.", "monja"},
                                     {"Kupiłam letnią sukienkę.", "de verano"},
                                     {"Ścisz głośność.", "Baja el volumen"},
                                     {"Podgłośnij muzykę.", "Sube"},
                                     {"Trzymam kciuki.", "Cruzo los dedos"}});
}

// The weather, the road and the flat: a river freezes over (it does not feel
// cold), lightning strikes, a pill is swallowed, a furnished studio, crooked
// walls, a dripping tap, milk boiling over and stale bread.
TEST(FreedictBuild, PlVocab16WeatherRoadAndFlat) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Rzeka zamarzła zimą.", "helado"},
                                     {"Piorun uderzył w drzewo.", "rayo"},
                                     {"Wyprzedził mnie na zakręcie.", "adelantó"},
                                     {"Łyknij tabletkę i popij wodą.", "Traga"},
                                     {"Wynająłem kawalerkę w centrum.", "estudio"},
                                     {"Mam umeblowany pokój.", "amueblada"},
                                     {"Ściany są krzywe.", "torcidas"},
                                     {"Kafelki w łazience są popękane.", "agrietados"},
                                     {"Kran cieknie.", "gotea"},
                                     {"Przypaliłem obiad.", "Quemé"},
                                     {"Mleko wykipiało.", "se ha salido"},
                                     {"Chleb jest czerstwy.", "duro"}});
}

// School, sport and the open air: a word crossed out and a photo uploaded,
// fans cheering, a penalty whistled, a tent pitched (not broken) and a
// campfire lit (not smoked); a creased shirt and a bright boy.
TEST(FreedictBuild, PlVocab16SchoolSportAndOpenAir) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Skreśl niepotrzebne słowa.", "Tacha"},
                                     {"Wgraj zdjęcie na serwer.", "Sube la foto"},
                                     {"Kibice wiwatowali po golu.", "vitoreaban"},
                                     {"Sędzia odgwizdał rzut karny.", "pitó"},
                                     {"Rozbiliśmy namiot nad jeziorem.", "Montamos la tienda"},
                                     {"Rozpaliliśmy ognisko.", "Encendimos la hoguera"},
                                     {"Koszula jest pognieciona.", "arrugada"},
                                     {"Ten chłopiec jest bardzo bystry.", "listo"}});
}

// The kitchen and the body's small mishaps: dough rises and is rolled out
// (not ruminated), flour is sifted (not sown), fruit is put up; a
// wasp stings, a nose is blown, a bookshop goes bankrupt.
TEST(FreedictBuild, PlVocab16KitchenAndMishaps) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Rozwałkuj ciasto.", "Estira"},
                                     {"Przesiej mąkę przez sito.", "Tamiza la harina"},
                                     {"Zupa musi ostygnąć.", "enfriarse"},
                                     {"Babcia robi przetwory na zimę.", "conservas"},
                                     {"Osa mnie użądliła.", "picado"},
                                     {"Wysmarkaj nos.", "Suénate"},
                                     {"Księgarnia zbankrutowała.", "quebrado"}});
}

// Devices at home: an extension lead, a phone topped up, a printer that
// jams and photos copied off a camera (not "gangs of photos").
TEST(FreedictBuild, PlVocab16DevicesAtHome) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Przedłużacz jest za krótki.", "alargador"},
                                     {"Podładuj telefon.", "Carga el teléfono"},
                                     {"Drukarka się zacięła.", "atascado"},
                                     {"Zgraj zdjęcia z aparatu.", "Copia las fotos"}});
}

// Travelling: a lift to the station, breakfast included in the price, the
// left-luggage office, zloty coins and a border crossed, not "a limit
// exceeded".
TEST(FreedictBuild, PlVocab16Travelling) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Podrzucę cię na dworzec.", "Te llevaré"},
                                     {"Śniadanie jest wliczone w cenę.", "incluido"},
                                     {"Zostawiłem bagaż w przechowalni.", "consigna"},
                                     {"Przekroczyliśmy granicę w nocy.", "Cruzamos la frontera"}});
}

// A count said after its verb is still the verb's subject: five and more
// make the verb neuter singular (przyszło trzydzieści osób), a noun gives
// it its gender (przyszły siostry), in a compound tense too; time that
// passes goes by (minęło); a numeral before "mil" counts the thousands,
// not the group's noun (dwa tysiące osób, not dwie).
TEST(FreedictBuild, EsGram9NumeralSubjects) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Vinieron treinta personas a la fiesta.", "Przyszło trzydzieści osób na imprezę."},
                               {"Llegaron cinco trenes por la mañana.", "Przyjechało pięć pociągów rano."},
                               {"Ayer vinieron muchas personas.", "Wczoraj przyszło wiele osób."},
                               {"Vinieron mis hermanas.", "Przyszły moje siostry."},
                               {"Dos mil personas viven en este pueblo.", "Dwa tysiące osób mieszka w tej wsi."},
                               {"Compré dos mil botellas.", "Kupiłem dwa tysiące butelek."},
                               {"Han venido cinco personas.", "Przyszło pięć osób."},
                               {"Han llegado mis hermanas.", "Przyjechały moje siostry."},
                               {"Pasaron diez años.", "Minęło dziesięć lat."},
                               {"Pasé tres días en Roma.", "Spędziłem trzy dni w Rzymie."}});
}

// A clitic before a verb of being able or wanting belongs to the infinitive
// after it, whose Polish verb gives its case or preposition (możesz mi
// pomóc, chcę do ciebie zadzwonić); a group's own clitic before "ir a"
// takes the preposition of the verb at the group's end. A group with an
// article is no clitic and governs nothing of the infinitive. "me llamó" is
// a call, never the phrase of one's name its letters without the accent
// spell.
TEST(FreedictBuild, EsGram9CliticOfTheInfinitive) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"¿Me puedes ayudar?", "Możesz mi pomóc?"},
                               {"¿Nos puedes escribir una carta?", "Możesz nam napisać list?"},
                               {"Te quiero llamar.", "Chcę do ciebie zadzwonić."},
                               {"Te voy a llamar mañana.", "Zadzwonię do ciebie jutro."},
                               {"¿Me quieres ver?", "Chcesz mnie zobaczyć?"},
                               {"Los niños pueden ayudar en casa.", "Dzieci mogą pomóc w domu."},
                               {"Mi jefa me llamó.", "Moja szefowa do mnie zadzwoniła."},
                               {"Me llamo Pedro.", "Nazywam się Piotr."},
                               {"Te quiero pedir un favor.", "Chcę cię poprosić o przysługę."}});
}

// A clitic of the speaker's own person before a verb of being able or
// wanting is the reflexive of the infinitive after it: one "się", or none
// where the Polish verb has no reflexive (chcę wziąć prysznic, chcę pójść).
TEST(FreedictBuild, EsGram9ReflexiveOfTheInfinitive) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"No me puedo quejar.", "Nie mogę poskarżyć się."},
                               {"Me quiero duchar.", "Chcę wziąć prysznic."},
                               {"Me quiero ir a casa.", "Chcę pójść do domu."},
                               {"No se puede abrir la carpeta.", "Nie można otworzyć katalogu."}});
}

// A preposition said again after "y" keeps the Polish of the first one when
// a phrase governed it ("gracias por", "soñar con"); a command said as a
// phrase, and a verb joined with its preposition, govern the group after it
// as the verb does (nie martw się o mnie, ufam mojemu bratu). A woman
// marries "za" a man; what one saw asleep is dreamt (śnić), not longed for.
// One thanks someone in the dative and for "to" (dziękuję ci za to).
TEST(FreedictBuild, EsGram9GovernedPrepositions) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Gracias por la cena y por el vino.", "Dziękuję za kolację i za wino."},
                               {"Sueño con el mar y con las montañas.", "Marzę o morzu i o górach."},
                               {"No te preocupes por mí.", "Nie martw się o mnie."},
                               {"Pienso en mi madre y en mi padre.", "Myślę o mojej matce i o moim ojcu."},
                               {"Confío en mi hermano.", "Ufam mojemu bratu."},
                               {"Ella se casó con un médico.", "Ona wyszła za mąż za lekarza."},
                               {"Juan se casó con María.", "Jan ożenił się z Marią."},
                               {"Anoche soñé con mi abuela.", "Wczoraj wieczorem śniłem o mojej babci."},
                               {"Te doy las gracias.", "Dziękuję ci."},
                               {"Te lo agradezco.", "Dziękuję ci za to."}});
}

// What "we" or "you" are, said with an adjective of either gender or after
// a word of degree, is in the personal plural (jesteśmy szczęśliwi, byliśmy
// bardzo zadowoleni) unless the Spanish says women; what "esto" is stays
// neuter after "bastante" too.
TEST(FreedictBuild, EsGram9PredicatesOfWeAndThis) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Somos felices.", "Jesteśmy szczęśliwi."},
                               {"Ayer estuvimos muy contentos.", "Wczoraj byliśmy bardzo zadowoleni."},
                               {"Estamos muy cansadas.", "Jesteśmy bardzo zmęczone."},
                               {"Mis hijas son felices.", "Moje córki są szczęśliwe."},
                               {"Esto es bastante difícil.", "To jest dość trudne."},
                               {"El gato es bastante grande.", "Kot jest dość duży."}});
}

// A letter's greeting calls its reader in the vocative and ends in a comma
// in Polish where Spanish writes a colon, a formal one as Pan or Pani with
// no surname; a colon after a label stays.
TEST(FreedictBuild, EsGram9LetterGreeting) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Querida Ana:", "Droga Anno,"},
                               {"Queridos amigos:", "Drodzy przyjaciele,"},
                               {"Querida Ana, gracias por tu carta.", "Droga Anno, dziękuję za twój list."},
                               {"Estimado señor García:", "Szanowny Panie,"},
                               {"Estimada señora López:", "Szanowna Pani,"},
                               {"Opciones:", "Opcje:"}});
}

// One talks with someone and about something (rozmawiać z, o), and speaks a
// language in the instrumental, which carries through its numeral (mówi
// trzema językami).
TEST(FreedictBuild, EsGram9TalkingAndLanguages) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Mi hermana habla tres idiomas.", "Moja siostra mówi trzema językami."},
                               {"Ella habla tu idioma.", "Ona mówi twoim językiem."},
                               {"La gente habla de ti.", "Ludzie rozmawiają o tobie."},
                               {"Él habla muy rápido.", "On mówi bardzo szybko."}});
}

// A verb of the speaker's with no subject is not made a woman's by a woman
// named earlier in the sentence (musiałem); one who says she is a woman
// stays one (spałam), and a woman called by name is the listener (kupiłaś).
TEST(FreedictBuild, EsGram9GenderOfTheImpliedSpeaker) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations(
        {{"Mi madre estaba enferma, así que tuve que ir a la farmacia.",
          "Moja matka była chora, więc musiałem pójść do apteki."},
         {"Cuando llegó mi hermana, tuve que salir.", "Kiedy przyjechała moja siostra, musiałem wyjść."},
         {"María llegó tarde y tuve que esperarla.", "Maria spóźniła się i musiałem zaczekać na nią."},
         {"Estoy cansada porque dormí poco.", "Jestem zmęczona, ponieważ spałam mało."},
         {"Ana, ¿compraste el pan?", "Anna, czy kupiłaś chleb?"}});
}

// "na" right after a noun that takes it says what the thing is for, and a
// noun of action there is the action itself ("tiempo para leer"); a noun of
// another noun leaves "na" to the verb.
TEST(FreedictBuild, PlArt9NaOfPurposeAfterANoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Nie mam czasu na czytanie.", "tiempo para leer"},
                                     {"Zostało mało miejsca na przechowywanie plików.", "espacio para guardar"},
                                     {"Potrzebuję pieniędzy na jedzenie.", "para comer"},
                                     {"Kupiłem bilety na przedstawienie.", "para la representación"},
                                     {"Masz jakiś pomysł na prezent?", "idea para"},
                                     {"Masz czas na gotowanie?", "tiempo para cocinar"}});
    ExpectPolishTranslationsLack({{"Nie można zmienić znacznika czasu na format tekstowy.", "para el formato"}});
}

// A verb whose Spanish ends in its own preposition takes the group after
// it with that one alone ("hacer doble clic en el archivo", not "en al").
TEST(FreedictBuild, PlArt9PrepositionSaidByTheVerb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Kliknij dwukrotnie na plik.", "doble clic en el archivo"},
                                     {"Kliknij dwukrotnie na ikonę programu.", "doble clic en el icono"},
                                     {"Mam ochotę na spacer.", "ganas del paseo"}});
    ExpectPolishTranslationsLack({{"Kliknij dwukrotnie na plik.", "en al"},
                                  {"Mam ochotę na spacer.", "de al"}});
}

// What is saved, typed, pasted or inserted goes "en" its place, also after
// the noun of the action; a purpose after "do" stays "para", and what is
// added or copied goes "a".
TEST(FreedictBuild, PlArt9WhatIsPutIntoAPlace) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zapisz dokument do pliku.", "en el archivo"},
                                     {"Wklej tekst do dokumentu.", "en el documento"},
                                     {"Wstaw obraz do dokumentu.", "en el documento"},
                                     {"Wpisz adres do pola.", "en el campo"},
                                     {"Zaloguj się do systemu.", "en el sistema"},
                                     {"Zapisz zmiany do pliku.", "en el archivo"},
                                     {"Błąd podczas zapisywania do pliku.", "guardar en el"},
                                     {"Wprowadź hasło do odblokowania klucza.", "para desbloquear"},
                                     {"Dodaj zdjęcie do albumu.", "al álbum"},
                                     {"Skopiuj tekst do schowka.", "al portapapeles"}});
}

// A night booked is one of them ("por una noche"), the night opening the
// sentence is when; a capitalised label after a chart is its name, and the
// OK button is "Aceptar" with its capital; a corner of the window is "de"
// the window.
TEST(FreedictBuild, PlArt9NightsLabelsAndCorners) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zarezerwowałem pokój na trzy noce.", "por tres noches"},
                                     {"Zostań u nas na noc.", "por una noche"},
                                     {"Na noc zamykam okno.", "Por la noche"},
                                     {"Spójrz na wykres Pamięć.", "el gráfico Memoria"},
                                     {"Naciśnij przycisk OK, aby zamknąć okno.", "el botón Aceptar"},
                                     {"Kliknij ikonę w prawym górnym rogu ekranu.", "derecha de la pantalla"},
                                     {"Kliknij ikonę w prawym górnym rogu.", "derecha."},
                                     {"Na końcu wszystko się udało.", "Al final todo"},
                                     {"Na początku wszystko było trudne.", "Al principio todo"},
                                     {"Na końcu filmu wszyscy płakali.", "Al final de la película"}});
}

// "własny" without a possessive is whose its clause says: the speaker's, the
// reader's of a command, anyone's with "można"; before its verb it is no
// one's in particular.
TEST(FreedictBuild, PlArt9OwnThingsAreTheSubjects) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Opublikuj własne klucze.", "tus propias claves"},
                                     {"Mam własny samochód.", "mi propio coche"},
                                     {"Mamy własny ogród.", "nuestro propio jardín"},
                                     {"Można tworzyć własne motywy.", "sus propios temas"}});
    ExpectPolishTranslationsLack({{"Własny dom to marzenie.", "Su propia"}});
}

// "przy" beside a thing one sits or stands by is "junto a", at a table
// "a", by a place one lives near "cerca de"; an entrance is a place, while
// other nouns of action after "przy" stay "al" + infinitive. A measure of
// fruit asked for is one of its kind.
TEST(FreedictBuild, PlArt9ByAPlaceAndAMeasureAskedFor) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Usiądź przy oknie.", "junto a la ventana"},
                                     {"Czekałem przy wejściu.", "junto a la entrada"},
                                     {"Siedzieliśmy przy stole.", "a la mesa"},
                                     {"Mieszkam przy dworcu.", "cerca de la estación"},
                                     {"Przy uruchamianiu komputera naciśnij klawisz F2.", "Al ejecutar"},
                                     {"Poproszę kilogram jabłek.", "un kilo de manzanas"}});
}

// Money is one amount in Spanish, "dinero" in the singular with its
// adjectives, bare when had or needed, "todo el dinero" when all of it; what
// it is spent on is "en".
TEST(FreedictBuild, PlArt9MoneyIsOneAmount) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Potrzebuję pieniędzy.", "Necesito dinero."},
                                     {"Mam pieniądze.", "Tengo dinero."},
                                     {"Mam dużo pieniędzy.", "mucho dinero"},
                                     {"Wydałem wszystkie pieniądze.", "todo el dinero"},
                                     {"Wydałam dużo pieniędzy na książki.", "dinero en libros"},
                                     {"To strata dobrych pieniędzy.", "buen dinero"}});
}

// Verbs with a prefix that the free source lacks, whose look-up fell back on
// the bare verb (przyprowadzić: conducir, przeszkodzić: perjudicar,
// zaginąć: morir) or found nothing; "kolejny raz" is once more.
TEST(FreedictBuild, PlVocab17PrefixedVerbs) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Przyprowadź dzieci do szkoły.", "Trae a los niños"},
                                     {"Przepraszam, że przeszkodziłem.", "haya molestado"},
                                     {"Urządziliśmy nowe mieszkanie.", "Amueblamos"},
                                     {"Wywieźli śmieci.", "Se llevaron la basura"},
                                     {"Wypadł mi telefon z ręki.", "caído el teléfono"},
                                     {"Autobus przejechał obok nas.", "pasado"},
                                     {"W górach zaginął turysta.", "desapareció"},
                                     {"Kolejny raz zapomniałem klucza.", "Otra vez"}});
}

// The kitchen and the house: meat browned, dough kneaded, cheese grated,
// butter melted, a sink unblocked; prices going up and down.
TEST(FreedictBuild, PlVocab17KitchenAndPrices) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Obsmaż mięso z każdej strony.", "Dora la carne"},
                                     {"Zagnieć ciasto.", "Amasa"},
                                     {"Zetrzyj ser na tarce.", "Ralla el queso"},
                                     {"Roztop masło w garnku.", "Derrite la mantequilla"},
                                     {"Hydraulik odetkał zlew.", "desatascado"},
                                     {"Chleb znowu podrożał.", "encarecido"},
                                     {"Benzyna potaniała.", "abaratado"}});
}

// The news: a house burns down, a law is passed and vetoed, a report is
// denied, the accused is charged "de" a theft and someone breaks into a
// flat; members of parliament before the afterword of a book.
TEST(FreedictBuild, PlVocab17News) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Dom spłonął doszczętnie.", "se ha quemado"},
                                     {"Sejm uchwalił nową ustawę.", "aprobado la nueva ley"},
                                     {"Prezydent zawetował ustawę.", "vetó"},
                                     {"Rzecznik zdementował te informacje.", "desmintió"},
                                     {"Prokurator oskarżył go o kradzież.", "acusado del robo"},
                                     {"Ktoś włamał się do naszego mieszkania.", "entró a robar en"},
                                     {"Posłowie głosowali nad ustawą.", "Los diputados"},
                                     {"Szef pochwalił mnie za dobrą pracę.", "alabó por"}});
}

// Nouns of the flat, money and the body that the free source lacks or reads
// as another word: a break-in (not the verb), a tenement house, a square, a
// traineeship, an interest rate, constipation, an itch, a CV, sick leave.
TEST(FreedictBuild, PlVocab17HouseMoneyAndBody) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Ktoś wybił szybę podczas włamania.", "rompió el vidrio durante el robo"},
                                     {"Mieszkamy w starej kamienicy.", "edificio"},
                                     {"Na skwerze rosną drzewa.", "plazoleta"},
                                     {"Po studiach odbyłem staż w banku.", "realicé las prácticas"},
                                     {"Oprocentowanie lokaty jest niskie.", "tipo de interés"},
                                     {"Mam zaparcie od trzech dni.", "estreñimiento"},
                                     {"Czuję swędzenie na ręce.", "picor"},
                                     {"Noga mi spuchła.", "hinchado"},
                                     {"Wyślij życiorys do firmy.", "currículum"},
                                     {"Mam zawroty głowy.", "mareo"},
                                     {"Jestem na zwolnieniu chorobowym.", "Estoy de baja"}});
}

// A passive participle in the plural of men (proszeni, zachęcani, umyci) is
// read as the participle, with "-ony" turned "-eni", not left untranslated.
TEST(FreedictBuild, PlVocab17PassiveParticiplePluralOfMen) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Goście są proszeni o ciszę.", "piden"},
                                     {"Pracownicy są zachęcani do nauki.", "animan"},
                                     {"Studenci są informowani o zmianach.", "informan"},
                                     {"Chłopcy są umyci.", "lavados"},
                                     {"Wszyscy byli zaskoczeni.", "sorprendidos"}});
}

// The desktop and the phone in everyday words (an item unpinned, the system
// tray, a word crossed out, an e-mail, a text message, a video call), school
// and care, and how people and things are: a person broken down, not a
// thing broken.
TEST(FreedictBuild, PlVocab17DesktopSchoolAndPeople) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Ikona jest w zasobniku systemowym.", "bandeja del sistema"},
                                     {"Przekreśl błędne słowo.", "Tacha"},
                                     {"Dostałem mejl od szefa.", "correo"},
                                     {"Zadzwonię do ciebie przez wideorozmowę.", "videollamada"},
                                     {"Mój syn chodzi do podstawówki.", "escuela primaria"},
                                     {"Opiekunka odbiera dzieci z przedszkola.", "La cuidadora"},
                                     {"Jestem zakatarzony.", "acatarrado"},
                                     {"Po rozstaniu był całkiem załamany.", "hundido"},
                                     {"Rozstała się z chłopakiem.", "Se separó del"},
                                     {"Mięso jest nieświeże.", "pasada"},
                                     {"Na ekranie jest rysa.", "arañazo"}});
}

// Verbs of everyday talk that fell back on the bare verb or found nothing:
// catching up, getting used "a" a thing, growing up, slipping away, getting
// angry "con" someone, calming down.
TEST(FreedictBuild, PlVocab17EverydayTalkVerbs) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Dogonię cię za chwilę.", "alcanzaré"},
                                     {"Przywykłem do zimna.", "acostumbré al frío"},
                                     {"Kiedy dorosnę, zostanę lekarzem.", "crezca"},
                                     {"Wymknął się z domu w nocy.", "escapó"},
                                     {"Wkurzyłam się na niego.", "cabreé con él"},
                                     {"Wyluzuj, wszystko będzie dobrze.", "Relájate"},
                                     {"Wypytywała mnie o wszystko.", "preguntaba"},
                                     {"Uczeń prześcignął mistrza.", "superó"}});
}

// "lata" counts years, the plural of "rok", before summers; the singular
// "lato" and the genitive "lat" keep what they gave.
TEST(FreedictBuild, PlVocab17YearsNotSummers) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Sąd skazał go na dwa lata więzienia.", "dos años de cárcel"},
                                     {"Dwa lata minęły szybko.", "Dos años"},
                                     {"Te lata były trudne.", "Estos años"},
                                     {"Mieszkam tu od dwóch lat.", "desde hace dos años"},
                                     {"Czekam do lata.", "verano"},
                                     {"To było piękne lato.", "verano"}});
}

// The house and the kitchen: soup warmed up, a slice cut, a tree cut down, a
// stamp stuck on, windows sealed, a way out blocked, a patient well again.
TEST(FreedictBuild, PlVocab17HouseChores) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Odgrzej zupę w mikrofalówce.", "Recalienta la sopa"},
                                     {"Ukrój mi kawałek chleba.", "Córtame un trozo"},
                                     {"Sąsiad ściął stare drzewo.", "cortó"},
                                     {"Naklej znaczek na kopertę.", "Pega el sello"},
                                     {"Trzeba uszczelnić okna.", "sellar las ventanas"},
                                     {"Ktoś zastawił mi wyjazd.", "bloqueó la salida"},
                                     {"Pacjent szybko ozdrowiał.", "se curó"}});
}

// Verbs with a prefix that fell back on the bare verb: a tap turned off (not
// turned round) while the head that spins is a dizzy spell, a shelf screwed
// on, a table wiped, data written down, time made up, the sun rising.
TEST(FreedictBuild, PlVocab17TapsShelvesAndSunrise) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zakręć kran, bo woda leci.", "Cierra el grifo"},
                                     {"Zakręciło mi się w głowie.", "Me mareé"},
                                     {"Przykręć półkę do ściany.", "Atornilla"},
                                     {"Przetrzyj stół wilgotną ściereczką.", "Limpia la mesa"},
                                     {"Policjant spisał moje dane.", "anotó mis datos"},
                                     {"Muszę nadrobić zaległości w pracy.", "ponerme al día"},
                                     {"Dolej wody do zupy.", "Echa más agua"},
                                     {"Śnieg zasypał drogę.", "cubierto"},
                                     {"Słońce wzeszło o szóstej.", "El sol ha salido"}});
}

// Office and money: a tip counted in, tax included, a name struck off, a
// team hurried, a pupil reprimanded.
TEST(FreedictBuild, PlVocab17OfficeAndMoney) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Kelner doliczył napiwek do rachunku.", "añadió la propina"},
                                     {"Czy wliczyłeś podatek?", "incluido el impuesto"},
                                     {"Wykreśl moje nazwisko z listy.", "Tacha mi apellido"},
                                     {"Szef ponaglił nas z raportem.", "metió prisa"},
                                     {"Nauczyciel upomniał ucznia.", "amonestó"}});
}

// The small words of everyday talk: a little coffee before a jackdaw, a
// kitten that sleeps alone (not the genitive plural of "kotka"), an
// umbrella.
TEST(FreedictBuild, PlVocab17SmallWordsOfTalk) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Napijesz się kawki?", "caf"},
                                     {"Kotek śpi na kanapie.", "El gatito duerme"},
                                     {"Weź parasolkę.", "paraguas"}});
}

// A verb of going or coming takes the infinitive of its purpose with "a",
// also past the place it goes to; coming back for something is "para",
// since "volver a" says doing again.
TEST(FreedictBuild, PlGram4PurposeAfterGoing) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Idziemy kupić chleb.", "Vamos a comprar pan."},
                                     {"Jutro pójdę odwiedzić babcię.", "iré a visitar"},
                                     {"Przyjdź zjeść obiad.", "Ven a "},
                                     {"Poszedł do sklepu kupić chleb.", "a la tienda a comprar pan"},
                                     {"Chcę pójść popływać.", "Quiero ir a nadar."},
                                     {"Wrócił zabrać klucze.", "Volvió para "},
                                     {"Pomóż mi posprzątać kuchnię.", "Ayúdame a limpiar"},
                                     {"Pomagam mamie gotować.", "a mamá a cocinar"},
                                     {"Zmusił mnie wyjść.", "Me obligó a salir."}});
    ExpectPolishTranslationsLack({{"Zaczynam pracować o ósmej.", "a a "}, {"Idę do pracy.", " a a"},
                                  {"Pomogła mi posprzątać kuchnię.", "a a "}});
}

// The object of an infinitive after an imperative is joined to the
// infinitive when the imperative is said with its preposition or has its
// own clitic: "Deja de enfadarme", "Déjame hacerlo".
TEST(FreedictBuild, PlGram4CliticOfTheInfinitiveAfterAnImperative) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Przestań mnie denerwować.", "Deja de enfadarme."},
                                     {"Przestańcie nas okłamywać.", "Dejad de mentirnos."},
                                     {"Pozwól mi to zrobić.", "Déjame hacerlo."},
                                     {"Pomóż mi to zrobić.", "Ayúdame a hacerlo."},
                                     {"Pomóż mi go znaleźć.", "Ayúdame a encontrarlo."},
                                     {"Mam nadzieję cię zobaczyć.", "Espero verte."},
                                     {"Wrócił je zabrać.", "Volvió para llevarlas."},
                                     {"Chcę to zrobić.", "Quiero hacerlo."}});
}

// What one waits for is "a que" with no comma before it; a staying until
// keeps "hasta que".
TEST(FreedictBuild, PlGram4WaitingUntil) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Poczekam, aż wrócisz.", "Esperaré a que vuelvas."},
                                     {"Czekam, aż przyjdziesz.", "Espero a que vengas."},
                                     {"Zostanę, aż skończysz.", "hasta que termines"}});
}

// "zostać" with the instrumental: what one will be or wants to be is
// "ser" with the bare noun, a change already made "convertirse en"; with
// no instrumental it is staying.
TEST(FreedictBuild, PlGram4BecomingWithZostac) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Chcę zostać lekarzem.", "Quiero ser médico."},
                                     {"Zostanę strażakiem.", "Seré bombero."},
                                     {"Ona chce zostać piosenkarką.", "quiere ser cantante"},
                                     {"Mój brat został nauczycielem.", "se convirtió en profesor"},
                                     {"Zostanę w domu.", "Me quedaré en casa."}});
    ExpectPolishTranslationsLack({{"Chcę zostać lekarzem.", "con"}, {"Zostanę strażakiem.", "{"}});
}

// The person asked is the Polish accusative but the Spanish indirect
// object: "le", "les"; a verb of seeing keeps the direct "lo".
TEST(FreedictBuild, PlGram4PersonAskedIsDative) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Poprosiłem go o pomoc.", "Le pedí ayuda."},
                                     {"Zapytaj ją.", "Pregúntale."},
                                     {"Zapytam ich jutro.", "Les preguntaré"},
                                     {"Widzę go.", "Lo veo."},
                                     {"Zaprosiłem ją na kolację.", "La invité"}});
}

// A counted subject of a neuter singular Polish verb: the Spanish verb
// agrees with the Spanish noun, singular for "gente".
TEST(FreedictBuild, PlGram4CountedSubjectAgrees) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Przyszło dużo ludzi.", "Vino mucha gente."},
                                     {"Przyszło pięć osób.", "Vinieron cinco personas."},
                                     {"Przyjechało kilku gości.", "Llegaron"}});
}

// The reflexive after a preposition is the subject's person; "ze sobą" of
// one who takes something along is "conmigo", "contigo", "consigo", of
// many who do something together it stays "unos con otros".
TEST(FreedictBuild, PlGram4ReflexiveAfterPreposition) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Kupiłem to dla siebie.", "para mí."},
                                     {"Zrób coś dla siebie.", "para ti."},
                                     {"Ona zawsze mówi o sobie.", "sí misma"},
                                     {"Jest dumna z siebie.", "de sí misma"},
                                     {"Weź parasol ze sobą.", "contigo"},
                                     {"Zabrała dzieci ze sobą.", "consigo"},
                                     {"Mamy ze sobą mapę.", "con nosotros"},
                                     {"Oni rozmawiają ze sobą.", "unos con otros"}});
    ExpectPolishTranslationsLack({{"Myślę tylko o sobie.", "sí mismo"}});
}

// "nie zdążę" with no infinitive after it is being late: "no llegaré a
// tiempo"; with an infinitive it keeps "no me da tiempo a", its object
// "to" the infinitive's clitic. Thanks from many to you are "gracias".
TEST(FreedictBuild, PlGram4NotInTimeAndThanks) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Nie zdążę.", "No llegaré a tiempo."},
                                     {"Nie zdążyłem na pociąg.", "No llegué a tiempo al tren."},
                                     {"Myślę, że nie zdążę.", "que no llegaré a tiempo."},
                                     {"Nie zdążę tego zrobić.", "No me da tiempo a hacerlo."},
                                     {"Dziękujemy wam za pomoc.", "Gracias por la ayuda."}});
}

// Quoted words of another language are kept as written; quoted Polish
// words are translated.
TEST(FreedictBuild, PlGram4ForeignQuotesKept) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Program wyświetla komunikat „file not found”.", "«file not found»"},
                                     {"Kliknij „Save as” i wybierz folder.", "«Save as»"},
                                     {"Kliknij „Welcome to the jungle”.", "«Welcome to the jungle»"},
                                     {"Wpisz „to the end”.", "«to the end»"},
                                     {"Kliknij przycisk „Zapisz jako”.", "«Guardar como»"}});
}

// A verb said as "estar" with a participle agrees the participle with its
// subject: a woman, the Spanish noun of a counted subject, "ellas".
TEST(FreedictBuild, PlGram4StateParticipleAgrees) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Ona siedzi w kuchni.", "está sentada"},
                                     {"W sali siedziało dziesięć dzieci.", "estaban sentados diez niños"},
                                     {"Na ławce siedziały dwie kobiety.", "estaban sentadas"},
                                     {"One siedzą przy stole.", "están sentadas"},
                                     {"Siedzę w pracy.", "Estoy sentado"}});
}

// A capitalised word opening the sentence that the dictionary knows first
// as a capitalised entry said in lower case in Spanish is the common word;
// one Spanish writes with a capital, and a name, stay.
TEST(FreedictBuild, PlGram4CommonNounOpeningTheSentence) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Ryba jest świeża.", "pescado"},
                                     {"Bóg jest miłością.", "Dios es"},
                                     {"Niemiec mieszka obok.", "alemán"},
                                     {"Warszawa jest duża.", "Varsovia"}});
    ExpectPolishTranslationsLack({{"Ryba jest świeża.", "piscis"}});
}

// Right after a relative "que" a second-person form that is also a plural
// noun (buscas, marcas, causas) is the clause's verb: a noun there would
// want its article. A comparative "que" keeps the noun.
TEST(FreedictBuild, Mine17RelativeClauseVerbOverNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"El archivo que buscas no existe.", "którego szukasz"},
                                      {"El número que marcas no existe.", "zaznaczasz"},
                                      {"El problema que causas es grave.", "powodujesz"},
                                      {"Lo que buscas está en la mesa.", "szukasz"},
                                      {"Es más caro que pasas.", "rodzynki"}});
}

// "tak" before a describing word says how much (tan), not in what way; a
// span booked or planned is "na" and the accusative in Polish.
TEST(FreedictBuild, Mine17HowMuchAndSpansBooked) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Film był tak nudny, że zasnąłem.", "tan aburrida que"},
                                     {"To jest tak proste.", "tan sencillo"},
                                     {"Zrób to tak jak ja.", "tal como"}});
    ExpectSpanishTranslationsContain({{"Reservé una habitación para tres noches.", "na trzy noce"},
                                      {"Necesito el coche para una semana.", "na tydzień"},
                                      {"Compré flores para mi madre.", "dla mojej matki"}});
}

// A Spanish singular whose Polish noun has only a plural takes a plural
// verb also when it follows the verb, as the thing felt or liked does.
TEST(FreedictBuild, Mine17PluralOnlyNounAfterItsVerb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Me duele la espalda.", "Bolą mnie plecy"},
                                      {"Me interesa la información.", "Interesują mnie informacje"},
                                      {"Me duele la cabeza.", "Boli mnie głowa"}});
}

// Under a verb of liking the one who likes does what the infinitive says:
// its clitic is the infinitive's own reflexive, not an object.
TEST(FreedictBuild, Mine17ReflexiveInfinitiveUnderLiking) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Me gusta levantarme temprano.", "Lubię wstawać"},
                                      {"Nos gusta quedarnos en casa.", "Lubimy zostawać"},
                                      {"Te gusta verme.", "mnie widzieć"}});
}

// A condition of one's own plans, or of a day named, is itself to come and
// takes the Polish future; a condition in help text keeps its present.
TEST(FreedictBuild, Mine17ConditionOfAPlan) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Si llueve el sábado, nos quedaremos en casa.", "Jeśli będzie padać w sobotę"},
                                      {"Nos quedaremos en casa si llueve.", "jeśli będzie padać"},
                                      {"Si el archivo existe, se sobrescribirá.", "Jeśli plik istnieje"}});
}

// A subjectless first-or-third form in a clause of time or condition beside
// the speaker's own clause is the speaker's; beside an instruction it stays
// the reader's, and waiting "until" is about someone else.
TEST(FreedictBuild, Mine17SpeakerOfOwnTimeClause) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Te llamaré en cuanto llegue al aeropuerto.", "gdy tylko przyjadę"},
                                      {"Cuando llegue a casa, te llamaré.", "Kiedy przyjadę"},
                                      {"Cuando termine, pulse Aceptar.", "Kiedy zakończysz"},
                                      {"Esperaré hasta que vuelva.", "aż wróci"},
                                      // Speaking to "tú" with no one else named.
                                      {"Tenía ganas de verte.", "Miałem ochotę"},
                                      {"Juan te quería mucho.", "Jan cię kochał"},
                                      {"Quería comprar pan.", "Chciał kupić"}});
}

// Polish senses, round 5: a policeman is "el policía" (the force stays "la
// policía"), and a noun's order is "el orden" while the command is "la
// orden"; a part is exchanged for a new one (por) and names or reasons are
// mentioned; what a name is made from is "a partir de", not what a dish is
// made of; a text in a colour is "en color"; a sentence that opens with a
// fish or a letter is no zodiac sign and no Scripture; collections keep
// their accent where it belongs.
TEST(FreedictBuild, PlSense5SensesOfTheirCompany) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Policjant zatrzymał samochód.", "El policía"},
                                     {"Wezwij policję.", "la policía"},
                                     {"Zmień kolejność kolumn.", "el orden"},
                                     {"Wymieniłem stary telefon na nowy.", "Cambié el viejo teléfono por"},
                                     {"W artykule wymieniono kilka powodów.", "mencionado"},
                                     {"Nazwa jest ustalana na podstawie daty.", "a partir de la fecha"},
                                     {"Tekst jest wyświetlany w kolorze czerwonym.", "en color rojo"},
                                     {"Ryba jest świeża.", "pescado"},
                                     {"Ułatwia to przeglądanie zdjęć.", "exploración"}});
    ExpectPolishTranslationsLack({{"Ryba jest świeża.", "piscis"},
                                  {"Pismo przyszło wczoraj.", "Sagrada"},
                                  {"W artykule wymieniono kilka powodów.", "nombrado"},
                                  {"Przeglądam kolekcje zdjęć.", "colécc"}});
}

// A plural form shared by a countable noun and a noun used only in the
// plural is the latter: money is "dinero" (not "dineros"), chess "ajedrez"
// (not checks), and its company of equal weight shows no alternative in
// braces; a Spanish plural of such a noun keeps "se pueden".
TEST(FreedictBuild, PlSense5PluralOnlyNouns) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Potrzebuję pieniędzy.", "Necesito dinero."},
                                     {"Lubię grać w szachy, ale nie znam historii szachów.", "historia de ajedrez"},
                                     {"Można też stosować skróty klawiszowe.", "se pueden"},
                                     {"Pomóż mi z zakupami.", "compras"}});
    ExpectPolishTranslationsLack({{"Mam dużo pieniędzy.", "dineros"},
                                  {"Zgadzam się na tych warunkach.", "{"},
                                  {"Pomóż mi z zakupami.", "{"}});
}

// Right after an infinitive, a form that is both a noun and a first person
// verb is the infinitive's object: "nazwę" is the name, not "I will call";
// alone it stays the verb.
TEST(FreedictBuild, PlSense5ObjectAfterInfinitive) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Można także wybrać nazwę koloru z listy.", "el nombre del color"},
                                     {"Nazwę go Piotr.", "llamaré"}});
    ExpectPolishTranslationsLack({{"Chcę zapisać nazwę projektu.", "llamaré"}});
}

// "przed" before an attempt or a synchronisation is a time (antes de), not
// a place; a verb opening its clause with "to" and an action after it says
// what "to" does ("Esto permite cambiar"), not "this changing"; "to" before
// a thing stays "this".
TEST(FreedictBuild, PlSense5BeforeActionsAndThisDoes) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Przed ponowną próbą odczekaj minutę.", "Antes del"},
                                     {"Przed synchronizacją zapisz pliki.", "Antes de la sincronización"},
                                     {"Umożliwia to szybkie przełączanie między oknami.", "Esto permite"},
                                     {"Spowoduje to usunięcie wszystkich zmian.", "Esto causará la eliminación"},
                                     {"Widzę to zdjęcie.", "esta foto"},
                                     {"Zmień to ustawienie.", "esta configuración"}});
}

// What becomes so-and-so turns so ("se vuelve visible"); what becomes a
// kind of thing turns into it ("se convirtió en médico").
TEST(FreedictBuild, PlSense5BecomingSoOrAThing) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Przycisk staje się aktywny po wpisaniu hasła.", "se vuelve activo"},
                                     {"Niebo stało się ciemne.", "se volvió oscuro"},
                                     {"Mój brat stał się lekarzem.", "se convirtió en médico"},
                                     {"Woda staje się lodem.", "se convierte en"}});
}

// The desktop's file manager is the "Gestor de archivos" wherever it is
// named, and the files of its sentence are "archivos"; files and documents
// joined into one are combined, a computer joined to a network connected.
TEST(FreedictBuild, PlSense5FileManagerAndCombining) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Otwórz ten dokument w Menedżerze plików.", "documento en el Gestor de archivos"},
                                     {"Połącz dwa pliki PDF w jeden dokument.", "Combina dos archivos"},
                                     {"Połącz komputer z siecią.", "Conecta el equipo"}});
}

// A connection or a download broken off is interrupted, an operation
// cancelled; an old disk exchanged for a new one is "cambiar ... por".
TEST(FreedictBuild, PlSense5InterruptedAndExchanged) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Połączenie z siecią zostało przerwane.", "interrumpida"},
                                     {"Przerwij pobieranie pliku.", "Interrumpe la descarga"},
                                     {"Przerwij operację.", "Cancela"},
                                     {"Możesz wymienić stary dysk na nowy.", "cambiar el viejo disco por"}});
}

// Everyday senses settled by their neighbours: "sal" opening a clause is the
// command to go out while salt keeps its article or its list; a doctor is
// one unless a noun before makes the word describe it; whom one lies to is
// lied to (okłamywać), lying with no one named stays kłamać; a glass or a
// chair is knocked over, a liquid spilled and memory dumped.
TEST(FreedictBuild, EsSense6EverydaySensesByTheirNeighbours) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Cierra la ventana y sal.", "i wyjdź"},
         {"Sal de aquí ahora mismo.", "Wyjdź"},
         {"Pásame la sal, por favor.", "sól"},
         {"Sal y pimienta al gusto.", "Sól i pieprz"},
         {"Una médica joven me atendió.", "Młoda lekarka"},
         {"Mi tía es médica.", "jest lekarką"},
         {"Trabaja en un centro médico.", "medycznym"},
         {"No quiero mentir a mis padres.", "moich rodziców"},
         {"Le mintió a su jefe.", "Okłamał szefa"},
         {"Ese niño nunca miente.", "nigdy nie kłamie"},
         {"El perro volcó la silla.", "przewrócił krzesło"},
         {"Volqué el café sobre el mantel.", "Wylałem kawę"},
         {"El programa vuelca la memoria en un archivo.", "zrzuca pamięć"}});
}

// Words of help text in their help sense: a number of things counted with
// an adjective between is a liczba; a folder is a katalog in its phrases
// too; what an option specifies it determines,
// while the reader is told to give a value; what points at a thing points
// "na" it, a way to go is a kierunek, a box named by its label is a field
// and one that drops down a list; a name or a format is kept (zachować), a
// level adjusted (dostosować), a mouse button let go (zwolnić), an item of
// a list is a wpis and a game board's grid a siatka. A box of biscuits and
// an address one writes stay what they are.
TEST(FreedictBuild, EsSense6HelpTextSensesByCompany) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Divida el texto en un número fijo de partes.", "na stałą liczbę części"},
         {"Cuente el número exacto de fichas.", "liczbę"},
         {"Esta opción especifica el ancho de la columna.", "określa szerokość"},
         {"Especifique la ruta del archivo.", "Podaj ścieżkę"},
         {"El acceso directo apunta a un programa que ya no existe.", "wskazuje na program"},
         {"Copia los archivos a los que apuntan los enlaces.", "na które wskazują"},
         {"Las fichas se mueven en la dirección de la flecha.", "w kierunku strzałki"},
         {"Escriba la dirección del servidor.", "adres serwera"},
         {"Escriba el texto en la caja Buscar.", "w polu"},
         {"Elija un idioma de la caja desplegable.", "listy rozwijanej"},
         {"Compré una caja de galletas.", "pudełko ciastek"},
         {"Puede mantener el formato original del documento.", "zachować oryginalny format"},
         {"Intente ajustar el contraste de la imagen.", "dostosować kontrast"},
         {"Suelte el botón cuando termine.", "Zwolnij przycisk"},
         {"Seleccione una entrada de la lista y pulse Borrar.", "Zaznacz wpis"},
         {"Cada entrada del calendario tiene una hora de inicio.", "wpis kalendarza"},
         {"Las capturas quedan en la carpeta actual.", "bieżącym katalogu"},
         {"Elija otra carpeta de destino para las copias.", "katalog docelowy"},
         {"Los números aparecen en una rejilla de nueve casillas.", "siatce"}});
}

// Words of help text read by their place: "juntas" and "varias" after their
// noun are together and various, not forms of juntar and variar; "bajo"
// before a label of the screen is "pod"; the reader told to write a number,
// a command or at a colon types it in (a letter is still written); "a
// continuación" after what it describes points down the page; the numbers
// of pages name them while a number of pages counts them; "el desplegable"
// is a drop-down list and capturing the screen takes a screenshot; the
// buttons Siguiente and Anterior are Dalej and Wstecz, the next page stays
// następna.
TEST(FreedictBuild, EsSense6HelpWordsByTheirPlace) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Guarde todas las notas juntas.", "razem"},
         {"El menú ofrece herramientas varias.", "różne"},
         {"La opción aparece bajo Preferencias.", "pod Preferencjami"},
         {"Escriba: 2", "Wpisz:"},
         {"Escriba ls en la terminal.", "Wpisz ls"},
         {"Escribe una carta a tu abuela.", "Napisz list"},
         {"Rellene la tabla dada a continuación.", "poniżej"},
         {"A continuación, pulse Aceptar.", "Następnie"},
         {"Escriba los números de las filas que quiere borrar.", "numery wierszy"},
         {"Cuente el número de páginas.", "liczbę stron"},
         {"Elija una opción en el desplegable.", "rozwijanej"},
         {"Pulse Capturar pantalla.", "zrzut ekranu"},
         {"Pulse Siguiente y Anterior para cambiar de foto.", "Dalej i Wstecz"},
         {"Haga clic en el botón Siguiente.", "przycisk Dalej"},
         {"Lea la página siguiente.", "następną stronę"}});
}

// Help and message words that were left in Spanish or came out wrong: a
// pixel keeps its e in every case (piksela, pikseli, not piksla), a log file
// is a plik dziennika, a tax is deducted, a form filled in beforehand, and a
// sentence opening with a verb before "cuánto" asks how much (not a sample).
TEST(FreedictBuild, EsSense6HelpWordsLeftInSpanishOrMisread) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"La imagen tiene 300 píxeles de alto.", "300 pikseli"},
         {"Cambie el tamaño de un píxel.", "rozmiar piksela"},
         {"Borre el fichero de registro.", "plik dziennika"},
         {"El sistema descuenta el impuesto.", "odlicza podatek"},
         {"El formulario aparece prerrellenado.", "wstępnie wypełniony"},
         {"Muestra cuánto tiempo queda.", "Wyświetla, ile"}});
}

// Phrases of help text said as a Polish reader says them: left as it is
// (bez zmian), chosen at random (losowo), a checked pattern (wzór
// szachownicy, w kratkę), a file that goes on being where it was stays
// there (pozostanie), while instructions followed are still followed; keys
// held down in the plural, a black screen, the spelling check, and moving in
// a count of directions (kierunki) beside addresses written to; the
// conditions that follow are następujące.
TEST(FreedictBuild, EsSense6PhrasesOfHelpText) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Deje la extensión tal cual.", "bez zmian"},
         {"El juego elige un color al azar.", "losowo"},
         {"El fondo se muestra como un patrón de cuadros.", "wzór szachownicy"},
         {"Mi abuelo lleva una camisa de cuadros.", "w kratkę"},
         {"La carpeta original seguirá donde estaba.", "pozostanie"},
         {"Siga las instrucciones de la pantalla.", "zgodnie z instrukcjami"},
         {"Mantenga pulsadas las teclas Ctrl y Alt.", "Przytrzymaj klawisze"},
         {"La tecla B muestra una pantalla en negro.", "czarny ekran"},
         {"Active la corrección ortográfica del editor.", "sprawdzanie pisowni"},
         {"La ficha puede moverse en cuatro direcciones.", "w czterech kierunkach"},
         {"Envíe el aviso a todas las direcciones de la lista.", "adresów"},
         {"Acepte las siguientes condiciones.", "następujące warunki"}});
}

// Everyday words of the home, the kitchen, health, travel and work that
// had no entry or a far-off first sense: a washing machine breaks down, one
// slips on ice, a child deserves a prize (zasługiwać na), one does not know
// a reason (nie znać with the genitive), a soft drink and a fillet, an X-ray,
// strikers with banners, a monkey wrench, elections called and unions
// that call a strike.
TEST(FreedictBuild, EsVocab17HomeHealthAndWork) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Se ha averiado la lavadora.", "Zepsuła się pralka"},
         {"El niño se resbaló en el hielo.", "poślizgnęło się"},
         {"El hielo se derrite al sol.", "Lód topnieje"},
         {"Mi padre se jubiló el año pasado.", "przeszedł na emeryturę"},
         {"Mereces un premio.", "Zasługujesz na nagrodę"},
         {"Desconozco el motivo de su decisión.", "Nie znam powodu"},
         {"Pedí un refresco y un filete con patatas.", "napój i filet"},
         {"Me hicieron una radiografía de la rodilla.", "prześwietlenie kolana"},
         {"Los huelguistas llevaban pancartas.", "Strajkujący nosili transparenty"},
         {"Tienes que apretar el tornillo con la llave inglesa.", "kluczem francuskim"},
         {"El presidente convocó elecciones para marzo.", "rozpisał wybory"},
         {"Los sindicatos convocaron una huelga.", "Związki zawodowe ogłosiły strajk"}});
}

// Frequent verbs whose Polish had no perfective half: a finished deed in the
// past takes the perfective (schudłem, zahamował, potrącił), and the verb
// governs its Polish case or preposition (oskarżyć o, skazać na, cierpieć
// na, szkodzić with the dative, nienawidzić and odmówić with the genitive).
TEST(FreedictBuild, EsVocab17VerbsTakeTheirPerfective) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"He adelgazado cinco kilos.", "Schudłem"},
                                                   {"La acusaron de robo.", "Oskarżyli ją o kradzież"},
                                                   {"El juez lo condenó a tres años de cárcel.", "skazał na trzy lata"},
                                                   {"Detesto el frío.", "Nienawidzę zimna"},
                                                   {"Fingió que no me había visto.", "Udał, że"},
                                                   {"El conductor frenó de golpe.", "zahamował"},
                                                   {"Mi abuelo padece de asma.", "cierpi na astmę"},
                                                   {"Fumar perjudica la salud.", "szkodzi zdrowiu"},
                                                   {"Rehusó la invitación.", "Odmówił zaproszenia"},
                                                   {"Un coche atropelló a un perro.", "potrącił psa"},
                                                   {"Mi primo emigró a Alemania.", "wyemigrował"}});
}

// A finished event of everyday talk takes the perfective of its verb, and
// the verb its Polish preposition or case: a plane lands, robbers raid a
// bank (napaść na), a river flows into the sea (ujść do), one gives up a
// plan (zrezygnować z), winks with an eye and is poisoned by mushrooms (the
// instrumental), a bicycle rusts, and one opposes a decision (the dative).
TEST(FreedictBuild, EsVocab17PerfectivesOfEverydayEvents) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"El avión aterrizó a las seis.", "wylądował"},
                                                   {"Dos hombres atracaron un banco.", "napadli na bank"},
                                                   {"El río desemboca en el mar.", "uchodzi do morza"},
                                                   {"Desistió de su plan.", "Zrezygnował z planu"},
                                                   {"Me guiñó un ojo.", "Mrugnął mi okiem"},
                                                   {"Se intoxicó con setas.", "Zatruł się grzybami"},
                                                   {"La bicicleta se oxidó.", "Rower zardzewiał"},
                                                   {"Me opongo a esta decisión.", "Sprzeciwiam się tej decyzji"},
                                                   {"Se desmayó por el calor.", "Zemdlał"},
                                                   {"Ya me he acostumbrado al frío.", "przyzwyczaiłem się do zimna"},
                                                   {"Los almendros florecieron en marzo.", "zakwitły"}});
}

// Verbs of the news, the body and the house: what neighbours, police and
// aircraft did is told with the perfective (ostrzegli, otoczyła,
// zbombardowały, ugasili), glasses steam up, a dog growls at the postman
// (warknąć na), one is deprived of freedom (the genitive), bursts into a
// house (wedrzeć się do) and evades taxes as a whole expression.
TEST(FreedictBuild, EsVocab17NewsBodyAndHouse) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Los vecinos alertaron a la policía.", "ostrzegli policję"},
                                                   {"La policía cercó el edificio.", "otoczyła budynek"},
                                                   {"Los aviones bombardearon la ciudad.", "zbombardowały miasto"},
                                                   {"Sofocaron el incendio en dos horas.", "Ugasili pożar"},
                                                   {"Se empañaron las gafas.", "Zaparowały okulary"},
                                                   {"El perro gruñó al cartero.", "warknął na listonosza"},
                                                   {"Lo privaron de libertad.", "Pozbawili go wolności"},
                                                   {"Irrumpieron en la casa de noche.", "Wdarli się do domu"},
                                                   {"Evadió impuestos durante años.", "od płacenia podatków"},
                                                   {"La crema hidrata la piel.", "nawilża skórę"},
                                                   {"El abogado alegó que su cliente era inocente.", "twierdził"}});
}

// Words and expressions of work, health and travel: a demanding boss, a busy
// street, a loose screw, trainers and short sleeves, the security check (not
// a warning light), the family doctor declined as one noun, bed rest, a
// permanent contract, a mess at work, shift work, rain that does not stop
// and a heated pool.
TEST(FreedictBuild, EsVocab17WorkHealthAndTravelExpressions) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Mi jefe es muy exigente.", "wymagający"},
         {"La calle está muy concurrida.", "ruchliwa"},
         {"El tornillo está flojo.", "luźna"},
         {"Me compré unas zapatillas de deporte.", "buty sportowe"},
         {"Llevaba una camisa de manga corta.", "koszulę z krótkim rękawem"},
         {"Hay que pasar el control de seguridad.", "kontrolę bezpieczeństwa"},
         {"Tengo cita con el médico de cabecera.", "z lekarzem rodzinnym"},
         {"Tengo que guardar reposo tres días.", "leżeć w łóżku"},
         {"Firmé un contrato indefinido.", "umowę na czas nieokreślony"},
         {"Tengo mucho lío en el trabajo.", "bałaganu"},
         {"Trabajo por turnos.", "Pracuję na zmiany"},
         {"No ha parado de llover en toda la semana.", "Nie przestało padać"},
         {"El hotel tiene piscina climatizada.", "podgrzewany basen"}});
}

// The news of the day: hail falls (granizar is no bare "padać"), a street is
// closed for works (not cut), and injured women are said in the feminine.
TEST(FreedictBuild, EsVocab17NewsOfTheDay) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Ha granizado toda la tarde.", "Padał grad"},
         {"El ayuntamiento cortó la calle por obras.", "zamknął ulicę"},
         {"Una mujer resultó herida en el accidente.", "została ranną"}});
}

// The home and the kitchen: a dog barks at strangers (szczekać na), washing
// hangs on a clothes horse, a report is made at the police station, one cuts
// oneself with a knife and greases a tin with butter (the instrumental),
// sugar is sprinkled, garlic fried lightly and the oven preheated
// (precalentar changes its stem as calentar does).
TEST(FreedictBuild, EsVocab17HomeAndKitchen) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Mi perro ladra a los desconocidos.", "szczeka na"},
         {"Colgué la ropa en el tendedero.", "suszarce na pranie"},
         {"Pusimos una denuncia en comisaría.", "Złożyliśmy zawiadomienie w komisariacie"},
         {"Me corté con un cuchillo.", "Skaleczyłem się nożem"},
         {"Engrasa el molde con mantequilla.", "formę masłem"},
         {"Espolvorea azúcar por encima.", "cukrem"},
         {"Sofríe el ajo en una sartén.", "Podsmaż czosnek"},
         {"Precalienta el horno a doscientos grados.", "Nagrze"}});
}

// Signing up and getting off: one signs up for a course, enrols at a
// university or a gym (zapisać się na), gets off a train (wysiąść z) and
// dials the wrong number.
TEST(FreedictBuild, EsVocab17SigningUpAndGettingOff) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Me apunté a un curso de inglés.", "Zapisałem się na kurs"},
         {"Se matriculó en la universidad.", "Zapisał się na uniwersytet"},
         {"Me inscribí en el gimnasio.", "Zapisałem się na siłownię"},
         {"Nos bajamos del tren en Toledo.", "Wysiedliśmy z pociągu"},
         {"Me equivoqué de número.", "Pomyliłem numer"}});
}

// The kitchen and the workshop: a lid unscrewed, presents unwrapped (not
// explained), fish coated in batter, a letter crumpled and areas stacked.
TEST(FreedictBuild, EsVocab17KitchenAndWorkshop) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Desatornillé la tapa con un destornillador.", "Odkręciłem pokrywę"},
         {"Los niños desenvolvieron los regalos.", "rozpakowały prezenty"},
         {"Reboza el pescado y fríelo.", "Opanieruj rybę"},
         {"Arrugó la carta y la tiró.", "Zgniótł list"},
         {"Los gráficos muestran áreas apiladas.", "ułożone w stos"}});
}

// Everyday reflexive verbs: pricking oneself on a needle (the instrumental),
// a date made with someone (not a quotation), a flat furnished, skiing,
// spoilt grandchildren, mocking someone (naśmiewać się z), kneeling and
// bumping into a door (uderzyć się o).
TEST(FreedictBuild, EsVocab17EverydayReflexiveVerbs) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Me pinché con una aguja.", "Ukłułem się igłą"},
         {"Me cité con ella en el café.", "Umówiłem się z nią"},
         {"Amueblamos el piso en una semana.", "Umeblowaliśmy mieszkanie"},
         {"En invierno esquiamos en los Pirineos.", "na nartach"},
         {"Sus abuelos lo malcriaron.", "rozpieścili"},
         {"Se burlaban de él en el colegio.", "Naśmiewali się z niego"},
         {"Se arrodilló delante del altar.", "Ukląkł"},
         {"Me golpeé con la puerta.", "Uderzyłem się o drzwi"}});
}

// What the look-up keeps from sentence to sentence (the answers of the
// views, the entries parsed) must never change a translation: each sentence
// translated after the others, and again after them all, reads as it does
// alone in a fresh process. The sentences share words, names in several
// cases and entries read through references.
TEST(FreedictBuild, Speed6SentencesReadAsAloneAfterOthers) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    const std::vector<std::pair<const char*, std::vector<std::string>>> texts = {
        {"pl-es",
         {"Kraków leży nad Wisłą, a do Krakowa jedzie się pociągiem.",
          "Otwórz plik i zapisz zmiany w pliku przed zamknięciem programu.",
          "Gdybym miał więcej czasu, przeczytałbym tę książkę jeszcze raz.",
          "Należy sprawdzić, czy na dysku jest dwudziestominutowe nagranie.",
          "Proszę pana, czy ten sam program działa w Niemczech?",
          "Kilku studentów czekało przed salą, a potem też nie weszli."}},
        {"es-pl",
         {"Abre el archivo y guarda los cambios del archivo antes de salir.",
          "Mi hermano vive en Madrid y trabaja con sus amigos.",
          "Los niños jugaban en el jardín mientras sus padres tomaban café."}}};
    const std::string folder = " --folder '" + Built.string() + "/'";
    for (const auto& [direction, sentences] : texts) {
        std::string input;
        for (int round = 0; round < 2; ++round)
            for (const std::string& s : sentences) input += s + '\n';
        const fs::path file = fs::temp_directory_path() / ("vertanix-freedict-speed6-" + std::to_string(::getpid()));
        std::ofstream(file, std::ios::binary) << input;
        const TResult together = RunDictool(std::string("translate ") + direction + folder + " < '" + file.string() + "'");
        fs::remove(file);
        if (together.Out.find("no analysis of") != std::string::npos) continue;
        std::vector<std::string> lines;
        std::stringstream out(together.Out);
        for (std::string line; std::getline(out, line);) lines.push_back(line);
        ASSERT_EQ(lines.size(), 2 * sentences.size()) << together.Out;
        for (std::size_t i = 0; i < sentences.size(); ++i) {
            const TResult alone =
                RunDictool(std::string("translate ") + direction + " '" + sentences[i] + "'" + folder);
            std::string aloneLine = alone.Out;
            while (!aloneLine.empty() && aloneLine.back() == '\n') aloneLine.pop_back();
            EXPECT_EQ(lines[i], aloneLine) << sentences[i];
            EXPECT_EQ(lines[sentences.size() + i], aloneLine) << sentences[i];
        }
    }
}

// "es necesario", "es posible", "es importante" are one impersonal word
// (należy, można) only with no subject of their own: after a noun group or a
// pronoun that is one, they are the copula with its adjective (zmiana jest
// potrzebna); after a preposition's group, an adverb or at the start of the
// sentence they stay impersonal.
TEST(FreedictBuild, EsGram10ImpersonalPhrasesAfterASubject) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"El cambio es necesario.", "Zmiana jest potrzebna."},
                               {"El cambio no es necesario.", "Zmiana nie jest potrzebna."},
                               {"Mi opinión es importante.", "Moja opinia jest ważna."},
                               {"Eso es posible.", "To jest możliwe."},
                               {"La reunión es posible el lunes.", "Spotkanie jest możliwe w poniedziałek."},
                               {"Es necesario cerrar la puerta.", "Należy zamknąć drzwi."},
                               {"Ahora es posible guardar el archivo.", "Teraz można zapisać plik."},
                               {"En este caso es necesario esperar.", "W tym przypadku należy zaczekać."}});
}

// A pronoun joined to an infinitive does not break the idiom that goes on
// after it with its noun: "darte las gracias" is podziękować ci, "darte
// prisa" the reflexive pospieszyć się in the pronoun's person. A "le"
// joined to its verb doubles the person named after the object or the
// idiom, which Polish says once, in the dative (podziękować twojej matce),
// but one writes "do" someone. An idiom that goes on with a preposition's group keeps
// the pronoun right after the verb (kliknij go prawym przyciskiem).
TEST(FreedictBuild, EsGram10IdiomsAcrossAJoinedPronoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Quería darte las gracias.", "Chciałem ci podziękować."},
                               {"Quiero darles las gracias.", "Chcę im podziękować."},
                               {"Tienes que darte prisa.", "Musisz pospieszyć się."},
                               {"Vamos a darnos prisa.", "Pospieszymy się."},
                               {"Tienes que darte cuenta.", "Musisz zdać sobie sprawę."},
                               {"Quiero darle un libro a mi hermano.", "Chcę dać książkę mojemu bratu."},
                               {"Quiero darle las gracias a tu madre.", "Chcę podziękować twojej matce."},
                               {"Voy a escribirle a mi abuela.", "Napiszę do mojej babci."},
                               {"Quiero darte un regalo.", "Chcę ci dać prezent."},
                               {"Luego púlselo dos veces con el botón derecho.", "Potem kliknij go dwa razy prawym przyciskiem myszy."}});
}

// A verb that is reflexive only with its pronoun takes no object without
// it: the group after it is its subject, whose Polish gender it takes
// (wzeszło słońce); a season with its article comes (przyszła zima), while
// after a verb of the weather it says when. Rain with no subject is neuter
// in the past (padało); negated, what is not left stays in the genitive.
TEST(FreedictBuild, EsGram10SubjectAfterTheVerbAndTheWeather) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Salió el sol.", "Wzeszło słońce."},
                               {"Llegó el invierno muy pronto.", "Przyszła zima bardzo wkrótce."},
                               {"Llegó la primavera.", "Przyszła wiosna."},
                               {"Ha llovido toda la noche.", "Padało całą noc."},
                               {"Ayer llovió.", "Wczoraj padało."},
                               {"Nevó la semana pasada.", "Padał śnieg w zeszłym tygodniu."},
                               {"No queda leche.", "Nie zostaje mleka."}});
}

// A Polish adjective said as a prepositional phrase has no word that
// agrees: "w ciąży" stays as written after a woman or in the plural, and
// after a word of degree the adjective agrees (cena jest za droga).
TEST(FreedictBuild, EsGram10AdjectivesSaidAsAPrepositionalPhrase) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Su mujer estaba embarazada.", "Jego żona była w ciąży."},
                               {"Ellas están embarazadas.", "One są w ciąży."},
                               {"Este precio es demasiado caro.", "Ta cena jest za droga."},
                               {"La carpeta es de solo lectura.", "Katalog jest tylko do odczytu."}});
}

// One asks a person for a thing, and Polish asks the person in the
// accusative: proszę cię o przysługę, przepraszam cię, pytam cię; a person
// named with "a" after a phrase of asking is no subject either (mojego
// sąsiada).
TEST(FreedictBuild, EsGram10PersonAskedInTheAccusative) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Te pido un favor.", "Proszę cię o przysługę."},
                               {"Te pido perdón.", "Przepraszam cię."},
                               {"Les pedí perdón.", "Przeprosiłem ich."},
                               {"Te pregunto.", "Pytam cię."},
                               {"Le pedí ayuda a mi vecino.", "Poprosiłem o pomoc mojego sąsiada."}});
}

// "nada" between a negated verb of liking and what is liked says "not at
// all" (nie lubię wcale gotować), and negates no infinitive after it; after
// another verb it is what is not done (nie rozumiem niczego), and "nunca"
// still negates its verb.
TEST(FreedictBuild, EsGram10NadaOfDegree) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"No me gusta nada cocinar.", "Nie lubię wcale gotować."},
                               {"No le gusta nada leer.", "Nie lubi wcale czytać."},
                               {"No entiendo nada.", "Nie rozumiem niczego."},
                               {"Mi coche nunca funciona.", "Mój samochód nigdy nie działa."}});
}

// "todos" alone stands for everyone (dla wszystkich, wszyscy przyszli) and
// "todas" for all the things named (chcę je przeczytać wszystkie); "całe" is
// for one whole thing.
TEST(FreedictBuild, EsGram10AllStandingAlone) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Este paso es importante para todos.", "Ten krok jest ważny dla wszystkich."},
                               {"Todos vinieron a la fiesta.", "Wszyscy przyszli na imprezę."},
                               {"Gracias a todos.", "Dzięki wszystkim."},
                               {"Tengo tres cartas y quiero leerlas todas.", "Mam trzy listy i chcę je przeczytać wszystkie."}});
}

// A bare familiar command that gives its reason after it, the weather or
// the hour, is a command (otwórz okno, jest gorąco); without one, or with a
// subject, it stays a statement.
TEST(FreedictBuild, EsGram10CommandWithItsReason) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Abre la ventana, hace calor.", "Otwórz okno, jest gorąco."},
                               {"Cierra la ventana porque hace frío.", "Zamknij okno, ponieważ jest zimno."},
                               {"Abre la ventana.", "Otwiera okno."},
                               {"El programa abre la ventana, hace calor.", "Program otwiera okno, jest gorąco."}});
}

// With no one before it who begins or ends something, the thing after a
// verb of beginning or ending is what begins or ends, with "się" (zaczął
// się film, kiedy zacznie się gra); a thing before it with nothing after
// the verb ends by itself (pobieranie zakończyło się); a person before it
// begins or ends the thing.
TEST(FreedictBuild, EsGram10ThingThatBeginsOrEnds) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Empezó la película a las ocho.", "Zaczął się film o ósmej."},
                               {"Ayer terminó el curso.", "Wczoraj zakończył się kurs."},
                               {"Empiezan las vacaciones.", "Zaczynają się wakacje."},
                               {"Vamos a comer cuando empiece el partido.", "Zjemy, kiedy zacznie się mecz."},
                               {"Mi hermano empezó el libro.", "Mój brat zaczął książkę."},
                               {"El partido acabó muy tarde.", "Mecz skończył się bardzo późno."},
                               {"La descarga ha terminado.", "Pobieranie zakończyło się."},
                               {"Mi hermano ha terminado.", "Mój brat zakończył."}});
    // What a thing ends doing is no ending of itself.
    const std::vector<std::string> lines = TranslateSpanishLines({"El programa terminó de copiar los archivos."});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].find("się"), std::string::npos) << lines[0];
}

// Everyday words of the home, travel, paperwork and health that had no entry
// or a far-off first sense: a mountain hostel (not a hotel), a farm (not a
// dairy), a mixer, fabric softener, the operating theatre, a nudge, a simple
// formality, a sky without clouds, a gas leak, the ticket window; reflexive
// verbs take their perfective and their case (zarazić się grypą, przemoknąć,
// wznieść toast za).
TEST(FreedictBuild, EsVocab18HomeTravelAndPaperwork) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Dormimos en un albergue de montaña.", "w schronisku"},
         {"Mis abuelos tenían una granja con vacas.", "gospodarstwo"},
         {"Bate los huevos con la batidora.", "mikser"},
         {"Pon suavizante en la lavadora.", "płyn do płukania"},
         {"El paciente ya está en el quirófano.", "w sali operacyjnej"},
         {"Me dio un codazo en el autobús.", "kuksaniec"},
         {"Es un trámite sencillo.", "formalnością"},
         {"Hay una fuga de gas en la cocina.", "wyciek gazu"},
         {"Compra las entradas en la ventanilla.", "w okienku"},
         {"Me contagié de gripe en el trabajo.", "Zaraziłem się grypą"},
         {"Nos empapamos bajo la lluvia.", "Przemokliśmy"},
         {"Brindamos por los novios.", "toast za"}});
}

// Verbs whose Polish had no perfective or no entry: a finished deed takes the
// perfective (zniósł, pokonała, pogorszył, wyznał), and the verb its case or
// preposition (zaopatrywać w, rywalizować z).
TEST(FreedictBuild, EsVocab18VerbsOfNewsAndEverydayDeeds) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"El gobierno abolió la pena de muerte.", "zniósł karę"},
         {"Nuestro equipo derrotó al campeón.", "pokonała mistrza"},
         {"La lluvia agravó la situación.", "pogorszył sytuację"},
         {"Confesó el crimen.", "Wyznał zbrodnię"},
         {"La empresa abastece de agua a toda la región.", "zaopatruje w wodę"},
         {"Compiten con empresas extranjeras.", "Rywalizują z firmami"},
         {"Lo acosaban en el colegio.", "Nękali go"},
         {"Se descalzó en la puerta.", "Zdjął buty"},
         {"Los pasajeros desembarcaron en el puerto.", "wysiedli"},
         {"Abre la ventana para ventilar la habitación.", "przewietrzyć pokój"}});
}

// Everyday deeds and things whose first Polish sense was far off or had no
// perfective: a firm goes bankrupt (not "breaks"), one is treated to a
// coffee, leaves, a bird lands, two methods complement each other, cows
// graze; "enfrente" alone is the adverb, not the subjunctive of enfrentar;
// a hoodie, a shopping trolley, a receipt; "me cae muy bien" keeps its
// dative person like "me cae bien".
TEST(FreedictBuild, EsVocab18DeedsPlacesAndShopping) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"La empresa quebró el año pasado.", "zbankrutowała"},
         {"Nos convidaron a un café.", "Zaprosili nas na kawę"},
         {"Se marcharon sin decir nada.", "Odeszli"},
         {"Un pájaro se posó en la ventana.", "Ptak usiadł"},
         {"Los dos métodos se complementan.", "się uzupełniają"},
         {"Las vacas pastan en el prado.", "pasą się"},
         {"La farmacia está enfrente.", "Apteka jest naprzeciwko"},
         {"Llevaba una sudadera gris.", "szarą bluzę"},
         {"Empuja el carrito, por favor.", "wózek, proszę"},
         {"Guarde el ticket de compra.", "paragon"},
         {"Tu amigo me cae muy bien.", "mi podoba się"}});
}

// Reflexive verbs of the body and of things that jam, spill, fall or
// crash: the Polish keeps "się" where it has one (zacina się, przeciągnął
// się, pochylił się, jąka się), drops it where it has none (wyszczotkuj
// zęby, wylała), takes the perfective of a finished event (zawalił się,
// zanurkował, wykiełkowały) and its preposition (rozbić się o); a frown is
// wrinkled brows, and an earthquake declines as a neuter noun.
TEST(FreedictBuild, EsVocab18ReflexiveVerbsOfBodyAndThings) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"La impresora se atasca cada dos por tres.", "zacina się"},
         {"Cepíllate los dientes antes de dormir.", "Umyj zęby"},
         {"El río se desbordó tras las lluvias.", "Rzeka wylała"},
         {"El edificio se desplomó durante el terremoto.", "zawalił się podczas trzęsienia ziemi"},
         {"Se estiró en el sofá.", "Przeciągnął się"},
         {"El avión se estrelló contra la montaña.", "rozbił się o górę"},
         {"Frunció el ceño.", "Zmarszczył brwi"},
         {"Se inclinó para recoger la moneda.", "Pochylił się"},
         {"Cuando está nervioso tartamudea.", "jąka się"},
         {"Se zambulló en la piscina.", "Zanurkował"},
         {"Las semillas brotaron en una semana.", "wykiełkowały"}});
}

// Adjectives of taste and manner and expressions of school, the phone and
// the bus: a tempting cake, a tacky shirt, bland soup, a bossy boss, the
// driving test passed or failed as a whole, a good mark got (not a note
// taken out), rubbish taken down, a stop missed, "don't hang up"; a
// calculator is a thing (dwa kalkulatory, not a person's plural).
TEST(FreedictBuild, EsVocab18TasteSchoolAndTheBus) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"El pastel tiene un aspecto muy apetecible.", "apetyczny"},
         {"Esa camisa es muy hortera.", "kiczowata"},
         {"La sopa está sosa.", "mdła"},
         {"Mi jefe es muy mandón.", "apodyktyczny"},
         {"Mi hijo ha aprobado el examen de conducir.", "zdał egzamin na prawo jazdy"},
         {"Suspendí el examen de conducir.", "Oblałem egzamin na prawo jazdy"},
         {"Saqué buena nota en el examen.", "Dostałem dobrą ocenę"},
         {"Baja la basura, por favor.", "Wynieś śmieci"},
         {"Me pasé de parada.", "Przegapiłem przystanek"},
         {"No cuelgues, ahora te paso con él.", "Nie rozłączaj się"},
         {"Tengo dos calculadoras.", "dwa kalkulatory"}});
}

// A Polish meaning of several words declines by the code of its noun: a
// neuter verbal noun (pojawienie się, bicie serca) and a plural (owoce
// morza, linie lotnicze) keep their own endings and agreement, never the
// endings of a masculine noun ("pojawienie'em", "bicie'u").
TEST(FreedictBuild, EsVocab18SeveralWordNounsDeclineByTheirNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Tras la aparición del virus cambió todo.", "pojawieniem się wirusa"},
         {"El médico escuchó el latido del bebé.", "bicia serca"},
         {"Me encanta el marisco.", "podobają mi się owoce morza"},
         {"La aerolínea canceló el vuelo.", "Linie lotnicze anulowały"},
         {"Tiene gastroenteritis.", "grypę żołądkową"}});
}

// Verbs of shopping, introductions and the doctor's: a pizza ordered (not
// commissioned), introducing oneself with "się", haggling (not dribbling),
// a night stayed up, a nose blown, a wound infected, a patient listened to
// with a stethoscope; a painkiller, sleeping pills and an injection that
// declines as a thing (zastrzyk, not zastrzyka).
TEST(FreedictBuild, EsVocab18ShoppingIntroductionsAndTheDoctor) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Encargamos una pizza para cenar.", "Zamówiliśmy pizzę"},
         {"Me presento: soy la nueva directora.", "Przedstawiam się"},
         {"En el mercado siempre regatea.", "targuje się"},
         {"Anoche trasnoché para terminar el informe.", "zarwałem noc"},
         {"Me soné la nariz.", "Wydmuchałem nos"},
         {"La herida se infectó.", "Rana zakaziła się"},
         {"El médico me auscultó.", "osłuchał"},
         {"Tómate un calmante si te duele.", "środek przeciwbólowy"},
         {"No puedo dormir sin somníferos.", "bez tabletek nasennych"},
         {"Me pusieron una inyección.", "zastrzyk."}});
}

// Polish senses, round 6: the hue of a picture (not a voice's timbre),
// choosing (not sorting), a size against another, a task finished, a rule
// infringed, a sound made (not spent), the computer's bus, a game's penalty,
// north (not midnight) after "z" and of a country, the date of an
// appointment, the check mark of a button, a hook on the wall, and the label
// beside a field of a window; a time joined to a date is the clock's hour;
// "do chwili" and "do momentu" say until when.
TEST(FreedictBuild, PlSense6SensesOfTheirCompany) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Ta barwa obrazu jest za ciemna.", "tono de la imagen"},
                                     {"Umożliwia wybieranie tylko katalogów.", "selección"},
                                     {"Kąt jest proporcjonalny względem rozmiaru.", "con respecto al tamaño"},
                                     {"Naciśnij Zapisz, aby ukończyć instalację.", "para terminar"},
                                     {"Komórki łamiące tę regułę są wyróżnione.", "infringen"},
                                     {"Upuszczenie kulki wydaje dźwięk.", "emite"},
                                     {"Urządzenia są podłączone do magistrali USB.", "bus USB"},
                                     {"Każda pomyłka to dziesięć sekund kary.", "penalización"},
                                     {"Wiatr wieje z północy.", "del norte"},
                                     {"Mieszkamy na północy kraju.", "norte del país"},
                                     {"Termin wizyty można zmienić w kalendarzu.", "La fecha de la cita"},
                                     {"Naciśnij przycisk z haczykiem w rogu okna.", "marca de verificación"},
                                     {"Powieś płaszcz na haczyku.", "gancho"},
                                     {"Zaznacz pole obok napisu Kolor tekstu.", "etiqueta Color de"},
                                     {"Wstaw datę i czas.", "hora"},
                                     {"Porównaj datę i czas obu plików.", "hora"},
                                     {"Pliki są zablokowane do chwili odblokowania konta.", "hasta desbloquear"},
                                     {"Poczekaj do momentu zakończenia instalacji.", "hasta el fin"},
                                     {"Do chwili obecnej nie otrzymaliśmy odpowiedzi.", "Hasta ahora"}});
    ExpectPolishTranslationsLack({{"Wróciliśmy do domu po północy.", "norte"},
                                  {"Dziecko dostało karę za kłamstwo.", "penalización"},
                                  {"błędny napis", "etiqueta"},
                                  {"W zależności od czasu można ustawić datę.", "hora"},
                                  {"Naciśnij przycisk z haczykiem w rogu okna.", "anzuelo"}});
}

// A program whose name a Polish form reads as a common word keeps its name
// inside a sentence: "Zenity" is no plural of "zenit".
TEST(FreedictBuild, PlSense6ProgramNamesThatReadAsWords) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Program Zenity wyświetla okna dialogowe.", "Zenity muestra"},
                                     {"Opcje programu Zenity są opisane poniżej.", "aplicación Zenity"}});
    ExpectPolishTranslationsLack({{"Program Zenity wyświetla okna dialogowe.", "cenit"}});
}

// "kazać" has no perfective: its past is one order given, the preterite,
// unless the clause tells of a habit.
TEST(FreedictBuild, PlSense6AnOrderGivenInThePast) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Kierownik kazał mi poczekać na korytarzu.", "me mandó esperar"},
                                     {"Kazali nam wyjść.", "Nos mandaron salir"},
                                     {"Zawsze kazał mi czekać.", "Siempre me mandaba"}});
}

// A whole sentence of some length that another sentence of its paragraph
// follows is help, which names a file "archivo" as the desktop does; a
// message's few words keep the "fichero" of command-line tools.
TEST(FreedictBuild, PlSense6HelpParagraphsNameFilesAsTheDesktopDoes) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain(
        {{"Kopie plików są przechowywane w katalogu domowym przez tydzień. Potem znikają.", "archivos"},
         {"Po zapisaniu pliku na dysku w oknie pojawi się ikona. Ikona jest zielona.", "archivo"},
         {"Brak pliku. Koniec pracy.", "fichero"},
         {"Nie można otworzyć pliku.", "fichero"}});
}

// An hour after any preposition is said with its article: from and till
// ("de las 8 a las 16"), since ("desde las 8"), before and after, and the
// accusative of "na" with the preposition its verb gives. A year after "od"
// is a date, not a length of time counted back; half a year is one ("desde
// hace medio año"). "na drugą" is the other side, not two o'clock.
TEST(FreedictBuild, PlArt10HoursAndYearsAfterPrepositions) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Apteka jest czynna od dziewiątej do siedemnastej.", "de las 9 a las 17"},
                                     {"Czekam na nią od siódmej.", "desde las 7"},
                                     {"Przyjdź do nas na szóstą.", "a las 6"},
                                     {"Umówiliśmy się na piątą.", "para las 5"},
                                     {"Musimy wrócić przed dziesiątą.", "antes de las 10"},
                                     {"Pada od 2015 roku.", "desde 2015"},
                                     {"Mieszkamy tu od pół roku.", "desde hace medio año"}});
    const std::string folder = " --folder '" + Built.string() + "'";
    const TResult r = RunDictool("translate pl-es 'Przenieś kartę z jednej kupki na drugą.'" + folder);
    EXPECT_EQ(r.Out.find("las 2"), std::string::npos) << r.Out;
}

// What is put or poured into a container goes "en" it, whichever sense the
// verb takes by its object: "mete la leche en la nevera".
TEST(FreedictBuild, PlArt10PutIntoAContainer) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Włóż mleko do lodówki.", "en la nevera"},
                                     {"Wkładam książki do plecaka.", "en la mochila"},
                                     {"Wlej wodę do garnka.", "en la olla"},
                                     {"Wsyp mąkę do miski.", "en el cuenco"},
                                     {"Schowaj klucze do szuflady.", "en el cajón"}});
}

// A thing whose name ends like an action's keeps its article after another
// noun ("el precio del piso", "la fecha de la foto"); what a thing is likened
// to is one of its kind ("como un candado"); points or messages one receives
// are some of them ("recibe puntos").
TEST(FreedictBuild, PlArt10ThingsLikeningsAndWhatOneReceives) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Cena mieszkania jest wysoka.", "precio del piso"},
                                     {"Kliknij datę zdjęcia.", "la fecha de la foto"},
                                     {"Przeczytaj treść zadania.", "de la tarea"},
                                     {"Ten pies jest jak wilk.", "como un lobo"},
                                     {"Za każdą linię gracz dostaje punkty.", "recibe puntos"}});
}

// Who governs an object decides its article: an adverbial participle makes
// a new thing as an infinitive does ("creando una lista"); the object of a
// participle after a noun is the participle's, not the clause verb's ("un
// comentario que describe la clave"); a floor counted by an ordinal is the
// known one, and changes saved are the very ones.
TEST(FreedictBuild, PlArt10ArticleByTheWordThatGovernsIt) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Możesz słuchać muzyki, tworząc listę utworów.", "creando una lista"},
                                     {"Dodaj notatkę opisującą klucz.", "describe la clave"},
                                     {"Otwórz okno pokazujące wynik.", "muestra el resultado"},
                                     {"Mieszkamy na szóstym piętrze.", "en la planta"},
                                     {"Zamknij okno i zapisz zmiany.", "guarda los cambios"}});
}

// Things of a kind one reads, watches or sells as a habit are named bare
// ("Leo libros"); what one closes is the very things at hand, and liking
// takes the kind as a whole.
TEST(FreedictBuild, PlArt10HabitsTakeThingsOfAKindBare) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Czytam książki wieczorem.", "Leo libros"},
                                     {"W weekendy oglądamy filmy.", "vemos películas"},
                                     {"Sprzedaję książki na targu.", "Vendo libros"},
                                     {"Zamykam okna.", "las ventanas"},
                                     {"Lubię psy.", "los perros"}});
}

// What is joined to a bare object of a kind is bare too when it is some of
// a substance or several things; one countable thing stays the known one.
TEST(FreedictBuild, PlArt10JoinedToABareObject) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Potrzebuję jajek i mąki.", "huevos y harina"},
                                     {"Czytamy książki i gazety.", "libros y periódicos"},
                                     {"Czytam książki i gazetę.", "y el periódico"}});
}

// A thing said by its kind that one read, watched or ate is told of for the
// first time ("Leí un libro interesante"); said plainly or pointed at it
// keeps its article.
TEST(FreedictBuild, PlArt10DescribedThingOneReadOrAte) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wczoraj przeczytałam ciekawą książkę.", "un libro interesante"},
                                     {"Zjedliśmy pyszną kolację.", "una cena deliciosa"},
                                     {"Zamówiłam dużą pizzę.", "una pizza grande"},
                                     {"Przeczytałem ostatnią książkę.", "el último libro"}});
}

// The imperfect's form of "I" and "he" in a story about someone named by
// the speaker's "mi" is that person's; a story with no one else named stays
// the speaker's.
TEST(FreedictBuild, Mine18StoryOfSomeoneNamedWithMi) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Mi padre vivía en Madrid cuando era joven.", "kiedy był młody"},
                                      {"Mi hija aprendió a leer cuando tenía cinco años.", "kiedy miała pięć lat"},
                                      {"Mi abuela cantaba cuando era niña.", "kiedy była dziewczynką"},
                                      {"Cuando era niño, vivía en un pueblo.", "Kiedy byłem dzieckiem"}});
}

// Rain and the hour have no subject: their Polish past is neuter, also in a
// clause under someone's verb. A lone amount after a verb of doing says how
// much, with no subject to agree with.
TEST(FreedictBuild, Mine18WeatherHourAndAmountsHaveNoSubject) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Llovió toda la noche.", "Padało całą noc."},
                               {"Ana dijo que llovía.", "Anna powiedziała, że padało."},
                               {"Ha dejado de llover.", "Przestało padać."},
                               {"Ya era tarde cuando llegamos.", "Już było późno, kiedy przyjechaliśmy."},
                               {"Era temprano.", "Było wcześnie."},
                               {"Juan no sabía que era tarde.", "Jan nie wiedział, że było późno."},
                               {"Trabajaba mucho.", "Pracował dużo."}});
    ExpectSpanishTranslationsContain({{"Es demasiado tarde para cambiarlo.", "Jest za późno"},
                                      {"Nevaba cuando salimos.", "Padał śnieg"},
                                      {"Mi hermana estaba cansada porque trabajaba mucho.", "pracowała dużo"},
                                      {"Vinieron treinta personas.", "Przyszło trzydzieści osób"}});
}

// "unos" before a number is about that many: "około" with the genitive.
TEST(FreedictBuild, Mine18AboutANumber) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Esperamos unos diez minutos.", "około dziesięciu minut"},
                                      {"La reunión durará aproximadamente dos horas.", "około dwóch godzin"},
                                      {"Esperamos alrededor de veinte minutos.", "około dwudziestu minut"},
                                      {"El viaje dura unas dos horas.", "około dwóch godzin"},
                                      {"Unos cien usuarios usan el programa.", "Około stu użytkowników"},
                                      {"Compré unos libros.", "Kupiłem książki"}});
}

// We and you of a plural verb with no subject are people: men or mixed
// unless said to be women, never of a thing's gender from another clause.
// A question word that asks how much, where or when is no subject either.
TEST(FreedictBuild, Mine18PersonsOfPluralVerbsAndQuestions) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"La tienda estaba cerrada, así que volvimos a casa.", "wróciliśmy do domu"},
                                      {"La casa era bonita y vivimos allí diez años.", "mieszkaliśmy tam"},
                                      {"Estábamos cansadas.", "Byłyśmy zmęczone"},
                                      {"¿Dónde estuvisteis ayer?", "Gdzie byliście"},
                                      {"¿Cuántos hermanos tienes?", "Ilu braci masz"},
                                      {"¿Cuántas hermanas tenéis?", "Ile sióstr macie"},
                                      {"¿Cuántas personas vienen?", "Ile osób przychodzi"}});
}

// An article and an adjective with no noun stand for a noun said before and
// take its Polish gender; one or none "of them" is "z nich", and "ninguno"
// before its verb negates it.
TEST(FreedictBuild, Mine18OneOfThoseNamedBefore) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Este libro es más interesante que el anterior.", "niż poprzednia"},
                                      {"Compré dos libros y leí el primero.", "przeczytałem pierwszą"},
                                      {"Tengo muchos archivos; abra el primero de ellos.", "otwórz pierwszy z nich"},
                                      {"No se pueden abrir sin descifrarlos primero.", "najpierw"},
                                      {"Algunos de los archivos están dañados.", "Niektóre z plików"},
                                      {"Ninguno de ellos sabe nadar.", "Żaden z nich nie umie"},
                                      {"¿Dónde está la parada del autobús?", "przystanek"},
                                      {"Si ninguna opción funciona, reinicie el equipo.", "żadna opcja nie działa"},
                                      {"No tengo ninguna.", "Nie mam żadnej"}});
}

// A person who moves, marries or gets up does it herself: the reflexive,
// not the passive a thing's "se" takes.
TEST(FreedictBuild, Mine18PersonsDoTheirOwnReflexives) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Mi hermana se ha mudado a Madrid.", "siostra przeprowadziła się"},
                                      {"Juan se mudó a Sevilla.", "Jan przeprowadził się"},
                                      {"Los cambios se guardaron en el disco.", "Zmiany zostały zapisane"}});
}

// What one asked or told someone to do is "żeby" with the one asked as its
// subject; what was said to be still to come is the Polish future; a
// condition that does not hold is "gdyby", the speaker's when no one else
// is named; what one has not done for a time is the negated present.
TEST(FreedictBuild, Mine18WishesReportsAndUnrealConditions) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Mi jefe me pidió que terminara el informe.", "żebym zakończył raport"},
                                      {"Le dije que esperara.", "żeby zaczekał"},
                                      {"Ana dijo que vendría mañana.", "że przyjdzie jutro"},
                                      {"Dijo que no podría venir.", "że nie będzie mógł przyjść"},
                                      {"Si tuviera dinero, compraría una casa.", "Gdybym miał pieniądze, kupiłbym dom"},
                                      {"Si Juan tuviera dinero, compraría una casa.", "Gdyby Jan miał pieniądze, kupiłby"},
                                      {"Si tuviéramos coche, iríamos a la playa.", "Gdybyśmy mieli samochód"},
                                      {"Llevo tres días sin dormir.", "Od trzech dni nie śpię"},
                                      {"Llevamos dos semanas sin hablar con él.", "nie rozmawiamy z nim"},
                                      {"Ayer hizo mucho calor.", "Wczoraj było bardzo gorąco"}});
}

// What we need, look for or hope is said now unless something says the
// past; something and nothing are neuter subjects.
TEST(FreedictBuild, Mine18PresentOfWeAndNeuterPronouns) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Necesitamos ayuda.", "Potrzebujemy pomocy"},
                                      {"Buscamos una casa.", "Szukamy domu"},
                                      {"Ayer trabajamos en casa.", "Wczoraj pracowaliśmy"},
                                      {"Cuando éramos niños, vivimos en Sevilla.", "mieszkaliśmy w Sewilli"},
                                      {"Lo sentimos, algo ha fallado.", "Przepraszamy, coś nie powiodło się"},
                                      {"Algo pasó ayer.", "Coś stało się"}});
}

// "se" with the clitic of the one a thing happened to: the thing is the
// subject, the person a dative after the verb, the verb its own reflexive.
TEST(FreedictBuild, Mine18WhatHappenedToSomeone) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Se le rompió el coche.", "Zepsuł mu się samochód"},
                                      {"Se me perdieron las llaves.", "Zgubiły mi się klucze"},
                                      {"Se me ha roto el ordenador.", "Zepsuł mi się komputer"},
                                      {"Se me olvidó llamar a mi madre.", "Zapomniałem zadzwonić"}});
}

// What one thanks or apologises for doing is its verbal noun after "za";
// the speaker helped or invited goes unsaid. The staff is a noun after its
// article.
TEST(FreedictBuild, Mine18ThanksForDoing) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Gracias por venir.", "Dziękuję za przyjście"},
                                      {"Gracias por invitarme a la cena.", "Dziękuję za zaproszenie"},
                                      {"Perdón por llegar tarde.", "Przepraszam za spóźnienie"},
                                      {"El personal del hotel era muy amable.", "Personel hotelu"}});
}

// An adverb that opens the sentence takes no comma in Polish, and the
// command after a step's order is the listener's; "por ejemplo", a word
// said on its own and a phrase before another phrase keep theirs.
TEST(FreedictBuild, Mine18NoCommaAfterAnOpeningAdverb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslations({{"Primero, corta las patatas en trozos pequeños.", "Najpierw pokrój ziemniaki na małe kawałki."},
                               {"Normalmente, el programa guarda el archivo.", "Zwykle program zapisuje plik."},
                               {"A continuación, pulse Aceptar.", "Następnie kliknij OK."},
                               {"Por ejemplo, pulse Aceptar.", "Na przykład, kliknij OK."}});
    ExpectSpanishTranslationsContain({{"De lunes a viernes, de nueve a cinco", "Od poniedziałku do piątku,"}});
}

// Spanish sets the comma after an adverb that opens the sentence before
// its clause, which Polish leaves out.
TEST(FreedictBuild, Mine18SpanishCommaAfterAnOpeningAdverb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Następnie wybierz plik.", "A continuación, selecciona"},
                                     {"Najpierw pokrój cebulę.", "Primero, corta"}});
    ExpectPolishTranslationsLack({{"Domyślnie.", ","}});
}

// Help text that speaks to the reader: what the reader "may need" to do is
// what may be needed (być może trzeba), a subject of its own keeps
// "może potrzebować"; a gerund that opens the sentence before its verb says
// how it is done (klikając), its object is no subject and the modal after it
// is "można"; a gerund heading with no verb stays a verbal noun.
TEST(FreedictBuild, EsPerson1ReaderNeedsAndOpeningGerunds) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Si la imagen es demasiado grande, puede necesitar reducirla antes de enviarla.", "być może trzeba go zmniejszyć"},
         {"Si su equipo no arranca, puede necesitar reinstalar el sistema.", "być może trzeba ponownie zainstalować"},
         {"El programa puede necesitar más memoria.", "Program może potrzebować"},
         {"Pulsando en Opciones puede cambiar el color del fondo.", "Klikając Opcje można zmienić"},
         {"Pulsando F5 se actualiza la lista.", "Naciskając klawisz F5"},
         {"Haciendo clic en el botón puede abrir la lista.", "Klikając przycisk można otworzyć"},
         {"Cambiando el color del fondo.", "Zmiana koloru"},
         {"Instalar un complemento implica descargarlo y activarlo.", "Zainstalowanie wtyczki"}});
}

// Two describing adjectives joined after their noun both stand before it
// (lokalną lub zdalną drukarkę); one classifying adjective alone keeps its
// place after the noun.
TEST(FreedictBuild, EsPerson1CoordinatedAdjectivesLeadTheirNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Puede usar un disco local o remoto.", "lokalnego lub zdalnego dysku"},
         {"Seleccione una carpeta local o remota.", "lokalny lub zdalny katalog"},
         {"Use un disco nuevo y vacío.", "nowego i pustego dysku"},
         {"El sistema operativo se actualiza cada semana.", "System operacyjny"}});
}

// The reader's person in clauses that hang on something else: a thing of
// su after "Compruebe que" is the reader's and goes unsaid; what "may be"
// somewhere is the thing's (być może jest), what one "may have to" do is
// what is needed (być może trzeba) unless a person is named; a thing of
// cuyo the reader wants to change is theirs to change (chcesz); "por lo
// que no podrá" is what may not be done; an adjective after a name agrees
// with the noun before the name.
TEST(FreedictBuild, EsPerson1ReaderInDependentClauses) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Compruebe que su cuenta de correo funciona antes de salir.", "Sprawdź, czy konto"},
         {"Si no ve el archivo, puede que esté en la papelera.", "być może jest w koszu"},
         {"Puede que tenga que reiniciar el equipo.", "Być może trzeba uruchomić"},
         {"Juan dice que puede que tenga que trabajar.", "musi pracować"},
         {"Elija la ventana cuyos colores quiere modificar.", "chcesz zmodyfikować"},
         {"Algunos archivos están cifrados, por lo que no podrá ver su contenido.", "nie będzie można"},
         {"Guarde la clave SSH privada en otro disco.", "klucz SSH prywatny"}});
}

// What the reader needs to do they must do (musisz), in a clause of time, a
// relative, after an opening "Antes de" or opening a sentence that names no
// one; a person named keeps the third person, and "puede necesitar" with a
// subject of its own keeps potrzebować.
TEST(FreedictBuild, EsPerson1WhatTheReaderNeedsToDo) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Antes de instalar el programa, necesita conocer la versión del sistema.", "musisz poznać wersję"},
         {"Esta opción es útil cuando necesita ejecutar muchas tareas a la vez.", "kiedy musisz uruchomić"},
         {"La carpeta guarda las fotos que necesita ordenar.", "które musisz"},
         {"Necesitará usar una contraseña larga.", "musiał użyć"},
         {"Juan necesita dormir más.", "Jan musi spać"},
         {"Lo abrió otra aplicación que necesitaba saber si había espacio.", "który musiał wiedzieć"},
         {"El programa puede necesitar más memoria.", "może potrzebować"}});
}

// "usted" said in help text is the reader the text addresses as "ty": the
// subject of a time or a condition beside a command goes unsaid (Kiedy
// wpiszesz); a question, a statement about usted or what usted may do
// keeps the address form (pan).
TEST(FreedictBuild, EsPerson1UstedOfHelpText) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Cuando usted copie archivos, asegúrese de tener espacio libre en el disco.", "Kiedy skopiujesz pliki"},
         {"Si usted quiere, pulse Aceptar.", "Jeśli chcesz, kliknij"},
         {"Usted puede pagar con tarjeta.", "Pan może zapłacić"},
         {"¿Usted vive aquí?", "Pan mieszka"},
         {"Usted es muy amable.", "Pan jest"}});
}

// A thing before a relative "que" is the object of the verb before it
// (Jeśli używasz płyty, która…), and things in the plural that a singular
// verb acted on through "que" are what the reader did (które dodałeś); a
// person named keeps the doing.
TEST(FreedictBuild, EsPerson1ThingsTheReaderActedOn) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Si está usando una tarjeta de memoria que ya contenga fotos, vacíela.", "Jeśli używasz karty"},
         {"Imágenes que ha guardado como favoritas", "które zapisałeś"},
         {"Los archivos que ha borrado están en la papelera.", "które usunąłeś"},
         {"Las fotos que Juan ha hecho son bonitas.", "które Jan zrobił"},
         {"El editor tiene un formato de archivo que usa el texto plano.", "który używa"},
         {"Lo cerró otro programa que necesitaba saberlo.", "go inny program"}});
}

// The prepositions of help text: a program, a device or a command a task is
// done with is "za pomocą" (also when it opens the sentence as one
// headword), while what works with, is compatible with or gives trouble
// with one keeps "z"; things taken out of a folder, a menu or a panel come "z"
// it, a time "od" stays.
TEST(FreedictBuild, EsSense7ToolsAndSourcesTakeTheirPrepositions) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Abre la imagen con el editor de imágenes.", "za pomocą edytora obrazów"},
         {"Puedes editar el texto con cualquier programa.", "za pomocą dowolnego programu"},
         {"Con el gestor de archivos puedes copiar carpetas.", "Za pomocą menedżera plików"},
         {"El documento es compatible con el programa.", "zgodny z programem"},
         {"El programa funciona bien con cualquier editor.", "z dowolnym edytorem"},
         {"Si tienes problemas con el visor de vídeos, avisa al administrador.", "problemy z przeglądarką"},
         {"Puedes abrir archivos desde una carpeta compartida.", "pliki z katalogu"},
         {"Abre las fotos desde el panel de la izquierda.", "z panelu"},
         {"Elige un tamaño desde el menú desplegable.", "z menu rozwijanego"},
         {"Vivimos aquí desde el lunes.", "od poniedziałku"}});
}

// Words of help text in their help sense: the rates of video, screens and
// sound, a name that ends in an extension, files unpacked from an archive,
// the back cover of a disc, access gained before and while doing
// something (the noun inside the verb's phrase takes the verbal noun's
// genitive) and a gap left in between.
TEST(FreedictBuild, EsSense7HelpSensesOfRatesArchivesAndAccess) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"La tasa de bits del vídeo es alta.", "Szybkość transmisji"},
         {"La tasa de fotogramas del vídeo es baja.", "Liczba klatek na sekundę"},
         {"La tasa de refresco de la pantalla es de 60 Hz.", "Częstotliwość odświeżania ekranu"},
         {"El nombre del archivo termina en txt.", "kończy się na txt"},
         {"Extrae los archivos del archivador.", "Rozpakowuje pliki"},
         {"La carátula posterior contiene la lista de pistas.", "tylna"},
         {"Antes de acceder al servidor, comprueba la conexión.", "Przed uzyskaniem dostępu do serwera"},
         {"Al acceder al servidor, se muestra un aviso.", "uzyskiwaniu dostępu do serwera"},
         {"Deja un espacio entre medias.", "pomiędzy"}});
}

// Discs, pages and documents of help text: a disc put into a drive or
// ejected is a płyta, an empty one pusta (not a form of vaciar) and
// erasing it usuwanie; printing on both sides is dwustronnie and a side
// scanned a strona (a face stays twarz); operating systems agree in every
// case; moving as far
// as a place of a document is going there, even before a relative clause;
// a thing inserted goes into the document; roots of mathematics are
// pierwiastki. Browsing the web stays przeglądać.
TEST(FreedictBuild, EsSense7DiscsPagesAndDocuments) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Inserta un disco vacío en la unidad.", "płytę pustą"},
         {"Crea un documento PDF vacío.", "pusty"},
         {"Expulsa el disco cuando termine el borrado.", "Wysuwa płytę"},
         {"Puedes desactivar el borrado rápido.", "szybkie usuwanie"},
         {"Elige Doble cara en la lista.", "Dwustronnie"},
         {"Para escanear una cara, pulsa el botón.", "zeskanować stronę"},
         {"Tiene una cara bonita.", "twarz"},
         {"Conozco muchos sistemas operativos distintos.", "systemów operacyjnych"},
         {"Navega hasta la carpeta que contiene el archivo.", "do katalogu"},
         {"Navegue hasta el panel de descargas.", "Przejdź do panelu"},
         {"Me gusta navegar por internet.", "przeglądać"},
         {"Inserta una imagen en el documento.", "do dokumentu"},
         {"Puedes calcular raíces enésimas.", "pierwiastki"},
         {"La calculadora muestra la raíz cuadrada del número.", "pierwiastek kwadratowy"}});
}

// Sharing, sliding and sides: what is made available to people goes to
// them in the dative (udostępnić komuś), a slider is a suwak, and a thing
// named or found on one side is po lewej / po prawej, while a thing moved
// or aligned goes w lewo / w prawo.
TEST(FreedictBuild, EsSense7SharingSlidersAndSides) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Comparte la carpeta con otros usuarios de la red.", "katalog innym użytkownikom"},
         {"Puedes compartir tus fotos con tus amigos.", "przyjaciołom"},
         {"Mueve el control deslizante hacia la derecha.", "suwak"},
         {"La foto a la izquierda es de mi casa.", "po lewej"},
         {"El botón está a la derecha.", "jest po prawej"},
         {"Mueve la ventana a la izquierda.", "okno w lewo"}});
}

// Moving between the pages of a document or to one of its results is going
// there (przechodzić/przejść), while a thing in a room still moves (porusza
// się) and a person told not to move does not ruszać się.
TEST(FreedictBuild, EsSense7MovingThroughADocument) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Puede moverse entre las páginas del libro.", "przejść między stronami"},
         {"Para moverse entre las diapositivas, usa las flechas.", "przejść między slajdami"},
         {"El gato se mueve entre los muebles.", "porusza się"}});
}

// A key named by its capital letter or digit is pressed, as a key
// (naciśnij klawisz B), while a button on the screen is still clicked.
TEST(FreedictBuild, EsSense7KeysNamedByALetter) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Pulse B para mostrar la diapositiva.", "Naciśnij klawisz B"},
         {"Pulse 5 para elegir el nivel.", "Naciśnij klawisz 5"},
         {"Pulse el botón Aceptar.", "Kliknij przycisk OK"}});
}

// Things sorted, grouped or filtered by a property go "według" it, with or
// without an article and after a participle too, while a thing done for
// money stays "przez"; changing one thing for another of its kind names it
// with no preposition (zmienić tryb); a coloured counter of a game is a
// pionek.
TEST(FreedictBuild, EsSense7SortingChangingAndCounters) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Filtra los mensajes por remitente.", "według nadawcy"},
         {"Ordena la lista por la fecha de creación.", "według daty utworzenia"},
         {"Las impresiones saldrán agrupadas por número de página.", "według numeru strony"},
         {"Lo hizo por dinero.", "przez pieniądze"},
         {"Puedes cambiar de modo en la barra superior.", "zmienić tryb"},
         {"Cambia de idioma en la configuración.", "Zmienia język"},
         {"La ficha roja se mueve dos casillas.", "Czerwony pionek"}});
}

// Managing to do something is zdołać with the infinitive (getting a thing
// stays uzyskać); "mal" before a participle says how badly it was done
// (źle), before a noun it stays zły; a key shared with someone goes to
// them in the dative.
TEST(FreedictBuild, EsSense7ManagingBadlyAndSharingWithSomeone) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Si alguien logra abrir el archivo, no podrá leerlo.", "zdoła otworzyć"},
         {"No consiguió abrir la puerta.", "Nie zdołał otworzyć"},
         {"Conseguí un trabajo nuevo.", "nową pracę"},
         {"Las palabras mal escritas aparecen en rojo.", "źle napisane"},
         {"Tengo un mal día.", "zły dzień"},
         {"Comparte tu clave pública con alguien.", "klucz publiczny komuś"}});
}

// A value that goes in a cell or a field is found there (znajduje się), a
// journey by car or train still goes; a box one ticks is a pole, a
// painting bought stays an obraz.
TEST(FreedictBuild, EsSense7ValuesInCellsAndBoxesTicked) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"El valor que va en la celda debe ser un número.", "znajduje się w komórce"},
         {"Esa letra no puede ir en el cuadrado.", "znaleźć się w kwadracie"},
         {"Vamos en coche.", "Jedziemy samochodem"},
         {"Marca el cuadro Mostrar archivos ocultos.", "pole"},
         {"Compré un cuadro de Picasso.", "obraz"}});
}

// Taking part with nothing named is wziąć udział; taking part in a thing,
// or refusing to, stays uczestniczyć.
TEST(FreedictBuild, EsSense7TakingPart) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Si quiere participar, escríbanos.", "wziąć udział"},
         {"Para participar hay que registrarse.", "Aby wziąć udział"},
         {"Participé en el concurso.", "Uczestniczyłem w"},
         {"No quiero participar.", "Nie chcę uczestniczyć"}});
}

// The songs a music player plays or lists are utwory (a song sung stays a
// piosenka); a keyring one unlocks is a baza kluczy (a petrol tank stays a
// bak).
TEST(FreedictBuild, EsSense7PlayerSongsAndKeyrings) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Reproduce todas las canciones del álbum.", "wszystkie utwory"},
         {"Cantamos una canción.", "piosenkę"},
         {"Desbloquea el depósito con tu contraseña.", "bazę kluczy"},
         {"El depósito de gasolina está lleno.", "Bak"}});
}

// A participle or adjective agrees with the Spanish noun, whose gender and
// number may differ from the Polish one: before its noun in the genitive,
// after a plural entry said in the singular (ustawienia: la configuración),
// and after a noun labelled by a name, which is no subject of its own.
TEST(FreedictBuild, PlGram5AgreementWithTheSpanishNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Klucz służy do odszyfrowywania odebranych wiadomości.", "mensajes recibidos"},
                                     {"Ustawienia użyte do wykonania zdjęcia są widoczne.", "configuración usada para"},
                                     {"Program Zegar jest zamknięty.", "Reloj está cerrada"},
                                     {"Gdy program Zegar jest otwarty, nie wyłączaj komputera.", "Reloj está abierta"},
                                     {"Aplikacja Notatki została zamknięta.", "fue cerrada"},
                                     {"Okno Preferencje zostało zamknięte.", "Preferencias fue cerrada"}});
}

// A clause joined by "i" or "ale" that names no subject shares the one
// before it: a Polish plural said as a Spanish singular keeps its verb
// singular there too; a Spanish plural stays plural.
TEST(FreedictBuild, PlGram5JoinedClauseSharesTheSubject) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Informacje są nowe, ale nie mogą być skopiowane.", "no puede copiarse"},
                                     {"Informacje są stare i nie powinny być pokazywane.", "no debería"},
                                     {"Dzieci są w domu i bawią się.", "juegan"},
                                     {"Pliki są duże i zajmują dużo miejsca.", "ocupan"}});
}

// Everyday clauses: what one apologises for or is sorry about is in the
// subjunctive after "perdona que" or "siento que", a wish after a past in
// the imperfect subjunctive; "kazać" gives one order unless a habit is
// told; after "być" a form that is a nominative only as an adjective is
// the adjective (mili: amables), the noun stays elsewhere.
TEST(FreedictBuild, PlGram5EverydayClauses) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Przepraszam, że się spóźniłem.", "Perdona que haya llegado tarde"},
                                     {"Przepraszam, że tak długo nie pisałem.", "no haya escrito"},
                                     {"Przykro mi, że nie przyszedłem wczoraj.", "Siento que no haya venido"},
                                     {"Przepraszam, gdzie jest dworzec?", "Perdón, ¿dónde"},
                                     {"Kazał mi czekać.", "Me mandó esperar"},
                                     {"Mama kazała mi posprzątać pokój.", "me mandó limpiar"},
                                     {"Zawsze kazał nam czekać.", "nos mandaba"},
                                     {"Chciał, żebym przyszedł.", "Quería que viniera"},
                                     {"Poprosiła mnie, żebym zadzwonił.", "Me pidió que llamara"},
                                     {"Chcę, żebyś przyszedł.", "Quiero que vengas"},
                                     {"Ludzie są mili.", "son amables"},
                                     {"Twoi rodzice byli bardzo mili.", "eran muy amables"},
                                     {"Szli dwie mile.", "dos millas"},
                                     {"Nie mam ochoty na spacer.", "No tengo ganas de"}});
}

// A lone "tysiąc" counts as a number does (mil personas, no "de"); a zero
// in a score is a count without an article (uno a cero); an ordinal after
// "na" with no noun is an hour set for (para las 8, a las 9).
TEST(FreedictBuild, PlGram5CountsScoresAndHours) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Na koncert przyszło tysiąc osób.", "vinieron mil personas"},
                                     {"Kosztuje tysiąc złotych.", "Cuesta mil zlotys"},
                                     {"Tysiące osób czekały na pociąg.", "Miles de personas"},
                                     {"Wygraliśmy jeden do zera.", "uno a cero"},
                                     {"Mecz skończył się trzy do zera.", "tres a cero"},
                                     {"Umówmy się na ósmą.", "para las 8"},
                                     {"Przyjdę na dziewiątą.", "a las 9"},
                                     {"Nastaw budzik na szóstą.", "a las 6"}});
    ExpectPolishTranslationsLack({{"Wejdź na ósmą stronę.", "las 8"},
                                  {"Przesuń pionek z jednej strony stołu na drugą.", "las 2"}});
}

// Adjectives joined by "i" or "lub" (and commas) before one noun all
// follow it in Spanish, in their order, and agree with the Spanish noun.
TEST(FreedictBuild, PlGram5JoinedAdjectivesFollowTheirNoun) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain(
        {{"Obsługuje lokalne i zdalne drukarki.", "impresoras locales y remotas"},
         {"Można skanować wiele lokalnych lub zdalnych urządzeń.", "dispositivos locales o remotos"},
         {"Wybierz nowy lub istniejący plik.", "archivo nuevo o existente"},
         {"To jest stary i brzydki dom.", "casa vieja y fea"},
         {"Mam czerwone, żółte i zielone jabłka.", "manzanas rojas, amarillas y verdes"},
         {"Narysuj poziomą, pionową lub ukośną linię.", "línea horizontal, vertical o diagonal"}});
}

// Verbs with a prefix whose look-up fell back on the bare verb or on a noun:
// a car runs a cat over, a sink gets blocked, snow covers a garden (not the
// noun of cover), a glass is broken, a marriage falls apart, one cannot get
// through to the boss (contactar con), one cannot keep up with someone, a
// hug is sent (not a squeeze), pepper goes on the meat.
TEST(FreedictBuild, PlVocab18VerbsWithAPrefix) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Samochód rozjechał kota.", "atropellado"},
                                     {"Zlew się zapchał.", "atascado"},
                                     {"Śnieg pokrył cały ogród.", "cubierto"},
                                     {"Zbiłem szklankę.", "Rompí el vaso"},
                                     {"Ich małżeństwo się rozpadło.", "deshecho"},
                                     {"Nie mogę się dodzwonić do szefa.", "contactar con el jefe"},
                                     {"Nie nadążam za tobą.", "No te sigo"},
                                     {"Uściskaj mamę ode mnie.", "Abraza a mamá"},
                                     {"Popieprz mięso i odstaw na godzinę.", "pimienta a la carne"},
                                     {"Nikt nie dostrzegł błędu.", "notó el error"}});
}

// Everyday nouns the free source lacks or reads as another word, now with
// their gender and so their article: the home's diminutives (a handle is no
// little hand, a woodcock no little sun), a scourer, tiles, a cooker hood,
// a cupboard, a test in class, board in a hotel, a control greyed out.
TEST(FreedictBuild, PlVocab18HomeNounsAndDiminutives) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Mamy mały domek na wsi.", "una casita"},
                                     {"Dziecko śpi w łóżeczku.", "en la cuna"},
                                     {"Synek bawi się samochodzikiem.", "cochecito"},
                                     {"Dziecko podało mi rączkę.", "manita"},
                                     {"Słonko świeci.", "El sol"},
                                     {"Umyj garnek zmywakiem.", "estropajo"},
                                     {"W łazience odpadają kafelki.", "los azulejos"},
                                     {"Włącz okap podczas gotowania.", "la campana extractora"},
                                     {"Talerze są w szafce.", "en el armario"},
                                     {"Jutro piszemy klasówkę z matematyki.", "examen"},
                                     {"Cena obejmuje nocleg i wyżywienie.", "la pensión"},
                                     {"Przycisk jest wyszarzony.", "atenuado"}});
}

// Set phrases of talk: a present given "de regalo", saving up "para" a
// thing, feeling sick.
TEST(FreedictBuild, PlVocab18PhrasesOfTalk) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Dałem mu w prezencie książkę.", "de regalo"},
                                     {"Oszczędzam na nowy samochód.", "Ahorro para"},
                                     {"Robi mi się niedobrze.", "Me siento mal"}});
}

// Work, health, travel and the table in words the free source lacks or reads
// as another word: "any" option at all, a post free, a trainee, an
// order from a client (not "the one charged"), a wheelchair, the labour
// ward, excess baggage, a speed camera, a mirror before driving (not the
// cavalry), meatballs, cabbage rolls (not pigeons), a breaded pork chop.
TEST(FreedictBuild, PlVocab18WorkHealthTravelAndTable) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Możesz wybrać jakąkolwiek opcję.", "cualquier opción"},
                                     {"Mamy wolny etat.", "un puesto libre"},
                                     {"Jest stażystą w banku.", "becario"},
                                     {"Przyjąłem zlecenie od klienta.", "el encargo"},
                                     {"Nie chciałem cię urazić.", "ofender"},
                                     {"Porusza się na wózku inwalidzkim.", "silla de ruedas"},
                                     {"Żona jest na porodówce.", "sala de partos"},
                                     {"Zapłaciłem za nadbagaż.", "exceso de equipaje"},
                                     {"Fotoradar zrobił mi zdjęcie.", "radar"},
                                     {"Jazda samochodem trwa godzinę.", "conducción"},
                                     {"Na obiad są pulpety w sosie.", "albóndigas"},
                                     {"Babcia zrobiła gołąbki.", "rollitos de col"},
                                     {"Zamówiłem kotlet schabowy z ziemniakami.", "chuleta empanada"},
                                     {"Zaziębiłem się na spacerze.", "resfrié"}});
}

// University, public life and the weather in words the free source lacks or
// reads as another word: a pass in a course (not "to count"), a midterm,
// private lessons, a councillor, a grant, a pedestrian street (no traffic
// island), sultry air, arrears of work.
TEST(FreedictBuild, PlVocab18StudiesTownAndWeather) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Mam zaliczenie z fizyki.", "un aprobado"},
                                     {"Jutro mamy kolokwium.", "examen parcial"},
                                     {"Mój promotor przeczytał pracę.", "director de tesis"},
                                     {"Daję korepetycje z matematyki.", "clases particulares"},
                                     {"Radny zgłosił wniosek.", "El concejal"},
                                     {"Firma dostała dotację.", "una subvención"},
                                     {"Spacerowaliśmy deptakiem.", "calle peatonal"},
                                     {"W pokoju jest duchota.", "bochorno"},
                                     {"Firma płaci terminowo.", "puntualmente"},
                                     {"Mam zaległości w pracy.", "atrasos"}});
}

// The phone, the house, football and how people treat each other: a phone
// topped up and run down (not disarmed), a sofa bed, a penalty and a world
// champion, gossip behind a back, mocking (the free source has no entry),
// kneeling, the air cooling.
TEST(FreedictBuild, PlVocab18PhoneHouseSportAndPeople) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Muszę doładować telefon.", "recargar el teléfono"},
                                     {"Telefon jest rozładowany.", "descargado"},
                                     {"Śpię na wersalce.", "sofá cama"},
                                     {"Sędzia podyktował rzut karny.", "penalti"},
                                     {"Został mistrzem świata.", "campeón del mundo"},
                                     {"Koledzy obgadują ją za plecami.", "critican"},
                                     {"Dzieci wyśmiewały go w szkole.", "ridiculizaban"},
                                     {"Wyznał jej miłość.", "confesado"},
                                     {"Klęknij na podłodze.", "Arrodíllate"},
                                     {"Deszcz ochłodził powietrze.", "refrescado el aire"}});
}

// Adverbs of talk the free source lacks or misreads: nearly, all of a
// sudden, the slow and soft diminutives, mutually (not "likewise"); "byle"
// is any old way or thing, never olden times.
TEST(FreedictBuild, PlVocab18AdverbsOfTalk) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Omal nie spadłem ze schodów.", "Por poco"},
                                     {"Wtem ktoś zapukał.", "De repente"},
                                     {"Idź powolutku.", "despacito"},
                                     {"Pomału, nie spiesz się.", "Despacio"},
                                     {"Wzajemnie się szanujemy.", "Mutuamente"},
                                     {"Zrobił to byle jak.", "de cualquier manera"},
                                     {"Nie jedz byle czego.", "cualquier cosa"}});
}

// Moods and the body in verbs the free source lacks or reads through the
// bare verb: cured at last, stuffed with food, cheered up, made to laugh,
// gone bald, grown up; a hangover is had ("tengo resaca"); a bathroom
// tiled and a voice message listened to.
TEST(FreedictBuild, PlVocab18MoodsAndTheBody) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"W końcu się wykurowałem.", "me curé"},
                                     {"Objadłem się na święta.", "atiborré"},
                                     {"Rozchmurz się!", "Anímate"},
                                     {"Ten film mnie rozśmieszył.", "hecho reír"},
                                     {"Ojciec wyłysiał wcześnie.", "quedó calvo"},
                                     {"Wydoroślał przez ostatni rok.", "Maduró"},
                                     {"Jestem skacowany.", "Tengo resaca"},
                                     {"Łazienka jest wykafelkowana.", "alicatado"},
                                     {"Odsłuchaj wiadomość na poczcie głosowej.", "Escucha el mensaje"}});
}

// Breakfast and the bakery: toast (not a crouton), a little cheese, pickled
// cucumbers, blueberries, peanuts and oat flakes in the plural, a sweet
// bun, wholemeal bread.
TEST(FreedictBuild, PlVocab18BreakfastAndBakery) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Na śniadanie zjadłem grzankę z serkiem.", "la tostada con el quesito"},
                                     {"Kupiłem ogórki kiszone.", "encurtidos"},
                                     {"Zbieraliśmy jagody w lesie.", "arándanos"},
                                     {"Lubię orzeszki ziemne.", "cacahuetes"},
                                     {"Na śniadanie jem płatki owsiane z mlekiem.", "copos de avena"},
                                     {"Kupiłem drożdżówkę i precla.", "un bollo y un pretzel"},
                                     {"Wolę razowiec od białego chleba.", "pan integral"}});
}

// Public life and the post: a speech made "to" a nation, a team that
// qualifies, a parcel locker, a post-office box, the address one lives at.
TEST(FreedictBuild, PlVocab18PublicLifeAndThePost) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Prezydent przemawiał do narodu.", "hablaba al pueblo"},
                                     {"Nasza drużyna zakwalifikowała się do finału.", "se ha clasificado"},
                                     {"Odbierz paczkę z paczkomatu.", "taquilla de paquetes"},
                                     {"Mam skrytkę pocztową.", "apartado de correos"},
                                     {"Podaj adres zamieszkania.", "domicilio"}});
}

// The press, games, camping and the web in talk: a monthly, a column,
// draughts (not a lady), a jigsaw, a sleeping mat, a lawnmower, an app (the
// Spanish word is feminine), wifi.
TEST(FreedictBuild, PlVocab18PressGamesAndGarden) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Czytam ten miesięcznik.", "revista mensual"},
                                     {"Napisał felieton do gazety.", "la columna"},
                                     {"Gramy w warcaby.", "a las damas"},
                                     {"Ułożyłem puzzle.", "el puzle"},
                                     {"Weź karimatę i śpiwór.", "esterilla"},
                                     {"Kosiarka się zepsuła.", "El cortacésped"},
                                     {"Zainstaluj tę apkę.", "esta aplicación"},
                                     {"Włącz wifi.", "el wifi"}});
}

// A clause read as one phrase keeps the comma that ends it.
TEST(FreedictBuild, Mine18CommaAfterAClausePhraseStays) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Hace calor, así que abre la ventana.", "Jest gorąco, więc otwórz okno"}});
}

// "zeszły" before its noun is the last one; after a subject it is still
// the past of zejść.
TEST(FreedictBuild, Mine18LastMonthIsNoComingDown) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wysyłam rachunek za zeszły miesiąc.", "el mes pasado"},
                                     {"Zeszła noc była zimna.", "La noche pasada"},
                                     {"Dzieci zeszły na dół.", "bajaron"},
                                     {"Anna zeszła do kuchni.", "bajó"}});
}

// Feeling like doing a thing is feeling like doing it once (perfective);
// not feeling like it, and liking it, speak of the doing itself.
TEST(FreedictBuild, Mine19WishesTakeTheOnceAspect) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"¿Te apetece ver una película?", "ochotę obejrzeć film"},
                                      {"Me apetece comer algo.", "ochotę zjeść"},
                                      {"No me apetece salir esta noche.", "ochoty wychodzić"},
                                      {"Me gusta leer libros.", "Lubię czytać"}});
}

// Until and for a coming day, week or year: the preposition takes the case
// of "przyszły" and its noun; alone the phrase stays a time adverb.
TEST(FreedictBuild, Mine19UntilTheComingWeek) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"La cena se ha aplazado hasta el viernes que viene.", "do przyszłego piątku"},
                                      {"Guárdalo para la semana que viene.", "na przyszły tydzień"},
                                      {"Tengo que acabarlo para el próximo lunes.", "na przyszły poniedziałek"},
                                      {"El jueves que viene tengo una cita.", "W przyszły czwartek"}});
}

// "Pasar" with an object is spending time, done by the one the story is
// about; alone it is what happened, which no one does.
TEST(FreedictBuild, Mine19SpendingTheSummersIsTheSpeakers) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Cuando era niño, pasaba los veranos en la costa.", "spędzałem lata"},
                                      {"Cuando era niña, pasaba las tardes con mi tía.", "spędzałam popołudnia"},
                                      {"¿Qué pasaba en la calle?", "działo się"}});
}

// A key named by its Spanish label after "tecla" or the verb that presses it
// is named by the label of a Polish keyboard; the same words elsewhere keep
// their meanings.
TEST(FreedictBuild, Mine19KeysByTheirKeyboardLabels) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Marque la fila y pulse la tecla Suprimir.", "klawisz Delete"},
                                      {"Pulse Suprimir.", "Naciśnij klawisz Delete."},
                                      {"Con las teclas Re Pág y Av Pág se pasa de página.", "Page Up i Page Down"},
                                      {"Pulse la tecla Fin o Inicio.", "End lub Home"},
                                      {"Quiero suprimir esta línea.", "usunąć"},
                                      {"Leí el libro hasta el fin.", "koń"}});
}

// Late by half an hour or an hour: the span describes the delay.
TEST(FreedictBuild, Mine19LateByASpan) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"El autobús vino con media hora de retraso.", "z półgodzinnym opóźnieniem"},
                                      {"Salimos con una hora de retraso.", "z godzinnym opóźnieniem"}});
}

// What one prefers doing is a habit when its object is a bare plural or it
// has none; a single choice keeps its perfective.
TEST(FreedictBuild, Mine19PreferredDoingIsAHabit) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Mi tío prefiere escribir cartas.", "woli pisać listy"},
                                      {"Prefiero ir en bicicleta.", "Wolę jechać"},
                                      {"Prefiero quedarme aquí.", "Wolę zostać"}});
}

// Before, until, from, after and about an hour: the ordinal in the case of
// the Polish preposition; a number of things after "sobre" stays a number.
TEST(FreedictBuild, Mine19AroundAnHour) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Vuelve antes de las once.", "przed jedenastą"},
                                      {"La biblioteca abre hasta las siete.", "do siódmej"},
                                      {"Te espero desde las dos.", "od drugiej"},
                                      {"Pasaré después de la una.", "po pierwszej"},
                                      {"Llegaron hacia las cuatro.", "około czwartej"},
                                      {"Hablemos sobre las tres ideas.", "o trzech"}});
}

// Everyday words: "solo" before a number limits it whatever the verb; what
// one forgets is in the genitive; to "avisar" someone is to let them know;
// the light going off is the current missing.
TEST(FreedictBuild, Mine19EverydayWordsOfHome) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Nos quedan solo tres huevos.", "tylko trzy"},
                                      {"Me quedé solo en la oficina.", "sam"},
                                      {"He olvidado la dirección.", "Zapomniałem adresu"},
                                      {"Cuando llegues, avísame.", "powiadom mnie"},
                                      {"Ayer se fue la luz.", "zabrakło prądu"},
                                      {"El domingo iremos de excursión al lago.", "na wycieczkę"},
                                      {"Voy a dar un paseo por el puerto.", "na spacer"}});
}

// Everyday Polish: "zaraz" is right away, not the plague's genitive; the
// driving test; the way to work.
TEST(FreedictBuild, Mine19RightAwayAndTheDrivingTest) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zaraz do ciebie oddzwonię.", "Enseguida"},
                                     {"Moja siostra zdała egzamin na prawo jazdy.", "examen de conducir"},
                                     {"Dojazd do szkoły trwa godzinę.", "trayecto"}});
}

// Everyday nouns of the home, the kitchen and errands that the free source
// lacked or read far off: a crumpled shirt (not curly), a coffee maker (not
// a box), diesel (not crude oil), a roundabout (not a bower), a saucepan
// (not a ladle), the washing, a butcher's shop (not a slaughterhouse), a
// power cut (not a royal court), a town plan (not "flat"), a passport that
// declines as a thing (paszportu), half board (not a half pension), a
// flat to let, a power bill, plain text.
TEST(FreedictBuild, EsVocab19HomeKitchenAndErrands) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"La camisa estaba arrugada después del viaje.", "pognieciona"},
         {"Pon la cafetera en el fuego.", "ekspres do kawy"},
         {"Mi coche funciona con gasóleo.", "olejem napędowym"},
         {"Gira a la derecha en la glorieta.", "rondzie"},
         {"Calienta la leche en un cazo.", "w rondlu"},
         {"Tengo que hacer la colada antes del viernes.", "zrobić pranie"},
         {"Compramos la carne en la carnicería del barrio.", "w sklepie mięsnym"},
         {"Hubo un corte de luz en todo el edificio.", "przerwa w dostawie prądu"},
         {"Compré un plano del metro en la estación.", "plan metra"},
         {"Traiga una fotocopia del pasaporte.", "paszportu"},
         {"Reservamos media pensión en el hotel.", "niepełne wyżywienie"},
         {"Buscamos un piso de alquiler.", "na wynajem"},
         {"La factura de la luz llega cada dos meses.", "Rachunek za prąd"},
         {"Las contraseñas se guardan en texto plano.", "w zwykłym tekście"}});
}

// Verbs the free source lacked or gave without a perfective: a concert
// held (not celebrated), a phone that rang once, a tank filled up, a
// change of trains, a cold caught, a mind that wanders, butter melted, a
// plea of guilty, flooded streets, a screen dimmed; "crema" is the noun,
// never a form of a rare verb.
TEST(FreedictBuild, EsVocab19VerbsWithTheirPerfective) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"El concierto se celebrará en el estadio.", "odbędzie się"},
         {"Sonó el teléfono a medianoche.", "Zadzwonił telefon"},
         {"Paramos a repostar en la autopista.", "zatankować"},
         {"Hay que transbordar en la segunda estación.", "przesiąść się"},
         {"Me he acatarrado por salir sin abrigo.", "Przeziębiłem się"},
         {"Me despisté y me pasé la salida.", "Rozproszyłem się"},
         {"Hay que fundir la mantequilla a fuego lento.", "stopić masło"},
         {"El acusado se declaró culpable.", "przyznał się do winy"},
         {"La lluvia anegó las calles del centro.", "zalał ulice"},
         {"La pantalla se atenúa cuando no usas el equipo.", "przyciemnia"},
         {"Olvidé ponerme crema y me quemé la espalda.", "krem i"}});
}

// Everyday talk: a stubborn grandfather, sleeping awfully (not
// "critically"), an umbrella taken along (not carted off), "menos mal que"
// with its "że", a warning about pickpockets (who decline as people), a
// dress with spots, going out for a drink (not "out of glasses"), an
// agreement reached in the perfective, a bargain, a fix one is got out of,
// a lot of work.
TEST(FreedictBuild, EsVocab19EverydayTalk) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Mi abuelo es muy cabezota.", "uparty"},
         {"Últimamente duermo fatal.", "śpię okropnie"},
         {"Llévate el paraguas.", "Zabierz parasol"},
         {"Menos mal que llegaste a tiempo.", "Całe szczęście, że"},
         {"Ojo con los carteristas en el metro.", "Uwaga na kieszonkowców"},
         {"Llevaba un vestido de lunares.", "w kropki"},
         {"Los viernes salimos de copas.", "na drinka"},
         {"Al final estuvimos de acuerdo.", "zgodziliśmy się"},
         {"Encontré un chollo en las rebajas.", "okazję"},
         {"Me has sacado de un aprieto.", "z kłopotu"},
         {"Mañana tengo mucho curro.", "dużo pracy"}});
}

// The news, the doctor's and the computer: a card taken out of a reader
// (not withdrawn), sound that breaks up, an upset stomach, rescuers (not
// left in Spanish), a police cell (not a dungeon), the World Cup, a
// celebration (not "taking place"), a blister (not an ampoule), a
// surcharge, the size of a font, a computer that goes to sleep.
TEST(FreedictBuild, EsVocab19NewsDoctorAndComputer) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Retire la tarjeta del lector.", "Wyjmij kartę"},
         {"Si el sonido se oye entrecortado, reinicie el equipo.", "przerywany"},
         {"Tengo el estómago revuelto.", "rozstrój żołądka"},
         {"Los rescatistas llegaron en helicóptero.", "Ratownicy"},
         {"El detenido pasó la noche en el calabozo.", "w areszcie"},
         {"España ganó el mundial.", "mistrzostwa świata"},
         {"La celebración duró hasta la madrugada.", "Uroczystość trwała"},
         {"Tengo una ampolla en el pie.", "pęcherz"},
         {"Hay un recargo por pagar con tarjeta.", "dopłata"},
         {"Puede cambiar el tamaño de la letra.", "rozmiar czcionki"},
         {"El equipo entra en suspensión tras diez minutos.", "w stan wstrzymania"}});
}

// Words of talk and the home the free source lacked or gave a crude or far
// sense: a plan spoilt (no vulgar verb), a sister teased (dative), a beach
// bar, a grumpy grandfather (zrzęda), someone who shirks and someone who
// took offence, an early start, a bedside table, a peephole (a thing, not a
// person), an account hacked, social media, remote work, unpaid leave,
// pork loin (not the back of a pig); it gets dark at five.
TEST(FreedictBuild, EsVocab19TalkHomeAndWork) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"La lluvia nos chafó el plan.", "nam zniweczył plan"},
         {"Deja de chinchar a tu hermana.", "dokuczać siostrze"},
         {"Comimos sardinas en un chiringuito.", "w barze na plaży"},
         {"Mi abuelo es un cascarrabias.", "zrzędą"},
         {"Siempre se escaquea cuando hay que fregar.", "wymiguje się"},
         {"Se mosqueó porque no le invitamos.", "Obraził się"},
         {"Hoy me he dado un buen madrugón.", "wczesne wstawanie"},
         {"Deja el libro en la mesilla.", "w szafce nocnej"},
         {"Mira por la mirilla antes de abrir.", "przez wizjer"},
         {"Me han hackeado la cuenta.", "Zhakowali mi konto"},
         {"Subí las fotos a las redes sociales.", "mediów społecznościowych"},
         {"Desde la pandemia hago teletrabajo dos días a la semana.", "pracę zdalną"},
         {"Pidió una excedencia para cuidar a su hijo.", "urlop bezpłatny"},
         {"Compré lomo de cerdo para la cena.", "schab"},
         {"En invierno anochece a las cinco.", "ściemnia się"}});
}

// The street, the post, school and feasts: a blackout, a traffic lane (not
// a rail), working days, registered post, gift wrapping, a shrug, a fail
// mark (not a mediocre person), a desk lamp, a missing man (not one who
// "vanished"), Christmas (not a bare birth), a play (not a work of the
// theatre), subtitles, a tent pitched (not a shop), a pressure cooker.
TEST(FreedictBuild, EsVocab19StreetPostSchoolAndFeasts) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Anoche hubo un apagón en todo el barrio.", "awaria prądu"},
         {"Circula por el carril de la derecha.", "pas ruchu"},
         {"El envío tarda tres días laborables.", "dni robocze"},
         {"Envié el paquete por correo certificado.", "listem poleconym"},
         {"¿Me lo puede envolver para regalo?", "zapakować na prezent"},
         {"Se encogió de hombros.", "Wzruszył ramionami"},
         {"Saqué un suspenso en matemáticas.", "ocenę niedostateczną"},
         {"Enciende el flexo para leer.", "lampkę biurkową"},
         {"La policía busca a un hombre desaparecido.", "zaginionego"},
         {"Nos reunimos toda la familia en Navidad.", "Bożym Narodzeniu"},
         {"Fuimos a ver una obra de teatro.", "sztukę teatralną"},
         {"La película está subtitulada.", "z napisami"},
         {"Montamos la tienda junto al río.", "Rozbiliśmy namiot"},
         {"Cocinamos las lentejas en la olla exprés.", "w szybkowarze"}});
}

// Everyday lemmas the free source lacks or gives a rarer sense first: a
// syrup (not a fruit syrup), braking, a reduced fare, a work laptop, a
// pensioner, the sky clearing, paying the rent, warming one's hands,
// thawing fish, a woman boss, prompting, an injury (not a grudge), a season
// ticket, a deputy.
TEST(FreedictBuild, PlVocab19EverydayLemmas) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Lekarz przepisał mi syrop.", "el jarabe"},
                                     {"Kierowca zahamował na światłach.", "frenó"},
                                     {"Kupiłem bilet ulgowy.", "billete reducido"},
                                     {"Dostałem służbowy laptop.", "portátil de trabajo"},
                                     {"Moja ciocia jest emerytką.", "jubilada"},
                                     {"Po burzy się rozpogodziło.", "se despejó"},
                                     {"Opłaciłem czynsz za ten miesiąc.", "Pagué el alquiler"},
                                     {"Ogrzej ręce nad ogniskiem.", "Calienta las manos"},
                                     {"Wyjmij rybę z zamrażarki i ją odmroź.", "descongélalo"},
                                     {"Nasza kierowniczka wróciła z urlopu.", "Nuestra jefa"},
                                     {"Podpowiedz mi odpowiedź.", "Sugiéreme"},
                                     {"Uraz barku wymaga leczenia.", "La lesión del hombro"},
                                     {"Kupiłem karnet na basen.", "un abono"},
                                     {"Zastępca kierownika prowadzi zebranie.", "El adjunto"}});
}

// The news, the kitchen, the road and talk: being famous for a thing, those
// who suffered, the turnout (not a frequency), brewing tea, dusting with
// flour, a single room, a turn (not a joint), a lane, a filling, a stroke,
// hacking, promising, pros and cons, a crowd (not a piston), gross and net
// prices, still sleepy.
TEST(FreedictBuild, PlVocab19NewsKitchenRoadAndTalk) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Ten kraj słynie z dobrego wina.", "es famoso por el buen vino"},
                                     {"W wypadku ucierpiało kilka osób.", "sufrieron"},
                                     {"Frekwencja w wyborach była niska.", "La participación"},
                                     {"Zaparz herbatę i poczekaj chwilę.", "Prepara el té"},
                                     {"Oprósz rybę mąką i usmaż ją.", "Espolvorea el pescado"},
                                     {"Zarezerwowałem pokój jednoosobowy.", "habitación individual"},
                                     {"Włącz kierunkowskaz przed skrętem.", "del giro"},
                                     {"Zmień pas ruchu na lewy.", "el carril"},
                                     {"Dentysta założył mi plombę.", "un empaste"},
                                     {"Mój dziadek miał udar.", "un ictus"},
                                     {"Ktoś zhakował moje konto.", "hackeó"},
                                     {"Przyrzekł, że wróci przed północą.", "Prometió"},
                                     {"Każde rozwiązanie ma swoje plusy i minusy.", "pros y contras"},
                                     {"W metrze był ogromny tłok.", "aglomeración"},
                                     {"Podaj cenę netto i cenę brutto.", "el precio neto y el precio bruto"},
                                     {"Jestem jeszcze zaspany.", "adormilado"}});
}

// Adjectives of a number in one word (how long, how many rooms, how many
// characters), a shade of a colour, a one-way street, the small words of
// home with their Spanish diminutives, and the web in talk.
TEST(FreedictBuild, PlVocab19NumberCompoundsAndSmallWords) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Pojechaliśmy na trzydniową wycieczkę nad morze.", "de tres días"},
                                     {"Podpisała pięcioletnią umowę najmu.", "de cinco años"},
                                     {"Zrób dziesięciominutową przerwę.", "una pausa de diez minutos"},
                                     {"Szukamy trzypokojowego mieszkania.", "piso de tres habitaciones"},
                                     {"Ta ulica jest jednokierunkowa.", "de sentido único"},
                                     {"Sklep całodobowy jest za rogiem.", "de 24 horas"},
                                     {"Kupiła jasnoniebieską bluzkę.", "azul claro"},
                                     {"Hasło musi być ośmioznakowe.", "de ocho caracteres"},
                                     {"Wydrukuj dwustronicowy raport.", "de dos páginas"},
                                     {"Wypijmy piwko po pracy.", "la cervecita"},
                                     {"Mały braciszek już śpi.", "El hermanito"},
                                     {"Ten bloger nagrał nowy vlog.", "Este bloguero"},
                                     {"Utyłem trzy kilo przez święta.", "Engordé"},
                                     {"Dostałem sto lajków.", "likes"}});
}

// "zaraz" before "po" or "przed" is right after or right before: its form
// of a plague's plural must not win; and the new words of home and money.
TEST(FreedictBuild, PlVocab19RightAfterAndHomeAndMoney) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Przyjdę zaraz po pracy.", "justo después del trabajo"},
                                     {"Zadzwonił zaraz przed północą.", "justo antes de la medianoche"},
                                     {"Zatkał się syfon pod zlewem.", "el sifón"},
                                     {"Spłuczka cieknie.", "La cisterna"},
                                     {"Mam debet na koncie.", "un descubierto"},
                                     {"Dostałem ponaglenie z banku.", "recordatorio de pago"},
                                     {"Mój sąsiad to złota rączka.", "manitas"}});
}

// Polish senses, round 7: help names a compressed archive "archivador" (a
// terse message keeps "archivo"); a note a PDF viewer adds is an annotation,
// one at the foot of a page a footnote; a message or a file is received, a
// child picked up; what a program remembers is its "historial"; law studied
// is "Derecho"; the battery of a phone is a "batería", the ones a remote
// takes "pilas"; a pointer changes its shape; a glossary; "jeśli potrzeba"
// is "si es necesario"; the tiles of a game's board are pieces, and a game
// stopped is a "partida".
TEST(FreedictBuild, PlSense7SensesOfTheirCompany) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain(
        {{"Utwórz nowe archiwum w katalogu domowym. Archiwum będzie zaszyfrowane hasłem.", "nuevo archivador"},
         {"Nie można otworzyć archiwum.", "archivo"},
         {"Usuń przypis dodany przez kolegę w pliku PDF.", "anotación"},
         {"Przypis na dole strony wyjaśnia to słowo.", "nota al pie"},
         {"Odebrałem wiadomość od szefa.", "Recibí el mensaje"},
         {"Odebrałem dziecko ze szkoły.", "Recogí"},
         {"Przeglądarka zapisuje historię odwiedzanych stron.", "el historial"},
         {"Historia Polski jest długa.", "La historia de Polonia"},
         {"Moja siostra studiuje prawo na uniwersytecie.", "estudia Derecho"},
         {"Prawo zabrania palenia w pociągach.", "La ley"},
         {"Bateria w telefonie szybko się rozładowuje.", "La batería"},
         {"Kup baterie do pilota.", "pilas"},
         {"Wskaźnik myszy zmienia kształt nad odnośnikiem.", "la forma"},
         {"Ten termin jest wyjaśniony w słowniczku.", "glosario"},
         {"Jeśli potrzeba, zmień hasło.", "Si es necesario"},
         {"Przesuń kafelek na planszy w lewo.", "la pieza"},
         {"Aby zatrzymać grę, naciśnij P.", "la partida"}});
    ExpectPolishTranslationsLack({{"Nie można otworzyć archiwum.", "archivador"},
                                  {"Kafelki w łazience są białe.", "piezas"}});
}

// A program's name that never declines keeps its name at the start of a
// sentence as well as inside one; a capitalised common word opening a
// sentence stays the word.
TEST(FreedictBuild, PlSense7ProgramNameOpeningASentence) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zenity działa także w terminalu.", "Zenity también funciona"},
                                     {"Zenity ma wiele opcji.", "Zenity tiene"},
                                     {"Wilk zjadł owcę.", "El lobo"}});
    ExpectPolishTranslationsLack({{"Zenity ma wiele opcji.", "cenit"}});
}

// An infinitive governs the genitive of its object as its finite verb does:
// the mouse and the keyboard one uses are one each, not a plural accusative.
TEST(FreedictBuild, PlSense7GenitiveObjectOfAnInfinitive) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Można używać klawiatury zamiast myszy.", "usar el teclado"},
                                     {"Wolę używać myszy.", "usar el ratón"},
                                     {"Zamiast tego używać klawiatury.", "usar el teclado"},
                                     {"Możesz szukać plików w katalogu.", "buscar"}});
    ExpectPolishTranslationsLack({{"Można używać klawiatury zamiast myszy.", "teclados"},
                                  {"Wolę używać myszy.", "ratones"}});
}

// A thing named before "nie ma" and missing from a place is a known thing
// that is not there: "estar", agreeing with the thing; after "nie ma" the
// thing is new to the reader: "no hay"; a pronoun that has something keeps
// "tener".
TEST(FreedictBuild, PlSense7MissingFromItsPlace) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Drukarki nie ma na liście.", "La impresora no está"},
                                     {"Skanera nie ma na liście podłączonych urządzeń.", "no está en la lista"},
                                     {"W katalogu nie ma plików tekstowych.", "no hay archivos"},
                                     {"Plików nie ma tutaj.", "no están aquí"},
                                     {"Jana nie ma w domu.", "no está en casa"},
                                     {"Szukam pliku, którego nie ma w katalogu.", "que no está en la carpeta"},
                                     {"Tej opcji nie ma w menu.", "no está en el menú"},
                                     {"Na tej liście nie ma żadnej drukarki.", "no hay"},
                                     {"Nie mam czasu.", "No tengo tiempo"}});
    ExpectPolishTranslationsLack({{"Drukarki nie ma na liście.", "tiene"}});
}

// A menu, a tab, a window or a button named after a noun used only in the
// plural is that noun, said as Spanish names it ("Configuración"); the
// genitive of a noun after another stays the attribute. What happens "w
// danej chwili" happens at a given moment.
TEST(FreedictBuild, PlSense7LabelsAndGivenMoments) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Otwórz menu Ustawienia i wybierz motyw.", "el menú Configuración"},
                                     {"W oknie Ustawienia zaznacz pole wyboru.", "la ventana Configuración"},
                                     {"Kliknij przycisk Ustawienia.", "el botón Configuración"},
                                     {"Zmień ustawienia menu.", "la configuración del menú"},
                                     {"W danej chwili działa tylko jeden proces.", "En un momento dado"}});
    ExpectPolishTranslationsLack({{"Otwórz menu Ustawienia i wybierz motyw.", "Configuraciones"},
                                  {"W danej chwili działa tylko jeden proces.", "dado momento"}});
}

// "przez" after a participle that the dictionary lists as an adjective
// ("wymagany": necesario) names the agent, "por", as after any participle;
// through a window or across a bridge it stays a way through.
TEST(FreedictBuild, PlSense7AgentAfterAnAdjectivalParticiple) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Te biblioteki są wymagane przez instalator.", "por el instalador"},
                                     {"Książka napisana przez Jana leży na stole.", "escrito por Juan"},
                                     {"Patrzę przez okno.", "a través de la ventana"}});
    ExpectPolishTranslationsLack({{"Te biblioteki są wymagane przez instalator.", "a través"}});
}

// A possessive between "po", "przed", "bez" or "do" and the noun of an
// action names what the action is done to: the infinitive's clitic
// ("después de guardarlo"), of the Spanish gender of the noun it stands for;
// a going has no object, and keeps its noun.
TEST(FreedictBuild, PlSense7PossessiveBeforeAnActionIsItsObject) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Edytuj dokument i po jego zapisaniu zamknij okno.", "después de guardarlo"},
                                     {"Zrób kopię bazy przed jej usunięciem.", "antes de eliminarla"},
                                     {"Możesz zaznaczyć plik bez jego otwierania.", "sin abrirlo"},
                                     {"Wybierz klucz i przed jego usunięciem zrób kopię.", "antes de eliminarla"},
                                     {"Wybierz komórki i po ich wypełnieniu zapisz arkusz.", "después de rellenarlas"},
                                     {"Po jego wyjściu zrobiło się cicho.", "su salida"}});
    ExpectPolishTranslationsLack({{"Zrób kopię bazy przed jej usunięciem.", "su "}});
}

// Two sizes joined by "na" are one by the other ("por"), on a screen, a
// board or a room; a score is no size.
TEST(FreedictBuild, PlSense7SizesOneByTheOther) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Ekran ma rozdzielczość 1920 na 1080.", "1920 por 1080"},
                                     {"Plansza ma 9 na 9 pól.", "9 por 9"},
                                     {"Pokój ma 3 na 4 metry.", "3 por 4 metros"}});
    ExpectPolishTranslationsLack({{"Wygrali 3 na 2.", "por"}});
}

// A command given in the polite subjunctive after an opening adverb set off
// by a comma, after "o" that opens a bracketed afterthought, after a place
// named with its label and "y", or after an opening "Por ejemplo" and a
// condition, is a command (przytrzymaj, naciśnij, zaznacz, wpisz).
TEST(FreedictBuild, EsPerson2CommandsAfterOpeners) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Como alternativa, mantenga pulsada la tecla Mayús y mueva el ratón.", "przytrzymaj klawisz Shift i przesuń"},
         {"De todos modos, cierre la ventana antes de salir.", "zamknij okno"},
         {"Guarde el documento (o pulse Ctrl+S).", "(lub naciśnij klawisze"},
         {"Vaya a la pestaña General y en la sección Fuentes marque la casilla Negrita.", "zaznacz pole"},
         {"Por ejemplo, si elige el idioma inglés, escriba la palabra y pulse la tecla Tab.", "wpisz słowo i naciśnij"}});
}

// The reader's person where help text leaves it unsaid: a wish with no
// subject is the reader's (chcesz), also after "pero" and in "quiere que";
// a condition with no comma before its main clause acts on what it names,
// and the modal of the main clause is the reader's, with the Polish comma;
// "ellas" after "de" is a thing, no person; "a menos que" of a deed to come
// is the reader's future (chyba że wybierzesz), of a state the present.
TEST(FreedictBuild, EsPerson2ReaderInConditionsAndWishes) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Si la nota ha caducado, pero quiere seguir usándola, puede cambiar la fecha.", "ale chcesz"},
         {"Al cerrar la sesión, debe indicar que quiere que se guarden las notas.", "że chcesz"},
         {"Si tiene un proyecto grande con muchos archivos puede dividirlo.", "Jeśli masz duży projekt z wieloma plikami, możesz"},
         {"Si instala una impresora nueva deberá apagar el equipo.", "Jeśli zainstalujesz nową drukarkę, należy"},
         {"Cuando tiene varias cuentas, una de ellas es la principal.", "Kiedy masz kilka kont"},
         {"El programa usará la cuenta principal, a menos que elija otra.", "chyba że wybierzesz"},
         {"La lámpara no se enciende, a menos que tenga pilas.", "chyba że ma baterie"},
         {"Juan dice que quiere comer.", "chce"}});
}

// The reader's verb in a relative clause: one already done is past (które
// zapisałeś), one going on is present (który analizujesz), one to come
// stays the future (który wybierzesz).
TEST(FreedictBuild, EsPerson2TenseOfTheReadersRelative) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Los documentos que haya guardado aparecerán en la lista.", "które zapisałeś"},
         {"La velocidad depende del disco que esté analizando.", "który analizujesz"},
         {"Abra la carpeta que elija.", "który wybierzesz"}});
}

// Clumsy joins of help text: a phrase that ends in "że" or "aby" takes the
// comma before it (możliwe, że; o tym, jak), and one of what matters or is
// advised joins the reader's ending and the past (ważne, abyś zapisał); an
// indirect question after a preposition is pointed at by "tego" or "tym"
// (zależy od tego, jak); "lo que" after its verb is "to, co", and the one
// who wants it is the reader; a need after an opening adverb and "no" is
// the reader's.
TEST(FreedictBuild, EsPerson2ClumsyJoinsOfHelpText) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Es posible que el equipo se apague solo.", "Możliwe, że"},
         {"Puede leer consejos sobre cómo ordenar las fotos.", "o tym, jak"},
         {"Es importante que guarde los cambios.", "Ważne, abyś zapisał zmiany"},
         {"Es importante que el archivo tenga un nombre.", "Ważne, aby plik miał nazwę"},
         {"Es esencial que cada usuario tenga su propia contraseña.", "Istotne jest, aby każdy użytkownik miał"},
         {"El tamaño depende de cómo se guarde el archivo.", "zależy od tego, jak"},
         {"Dependiendo de cuánto tiempo tenga, puede elegir otra opción.", "W zależności od tego, ile czasu ma"},
         {"Puede hacer lo que quiera con las notas.", "zrobić to, co chcesz"},
         {"Juan hace lo que quiere.", "Jan robi to, co chce"},
         {"Normalmente no necesita cambiar esta opción.", "nie musisz"}});
}

// What the reader did to one thing that cannot act, through a relative, is
// the reader's (Katalog, który wybrałeś); a thing that changes may do so by
// itself. What one may find, see or need with no one named is the
// reader's (możliwe, że znajdziesz; potrzebujesz), a person named keeps it.
TEST(FreedictBuild, EsPerson2ReaderInRelativesAndPossibilities) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"La carpeta que ha seleccionado está vacía.", "który wybrałeś"},
         {"La foto que ha borrado está en la papelera.", "które usunąłeś"},
         {"El archivo que ha cambiado es grande.", "który zmienił"},
         {"Es posible que encuentre errores en la traducción.", "Możliwe, że znajdziesz"},
         {"Puede que vea un mensaje de error.", "Być może zobaczysz"},
         {"Es posible que necesite una conexión a internet.", "potrzebujesz"},
         {"Juan está enfermo. Es posible que necesite ayuda.", "potrzebuje pomocy"}});
}

// Polish sets no comma before "i" that joins two commands or two clauses
// (wybierz Ustawienia i otwórz; zostało przycięte i teraz można), but
// keeps the one that closes a clause opened since the last comma (pola,
// których potrzebujesz, i kliknij).
TEST(FreedictBuild, EsPerson2NoCommaBeforeI) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Pulse el botón Inicio, elija Ajustes, y abra la sección Red.", "wybierz Ustawienia i otwórz"},
         {"La foto se ha recortado, y ahora puede enviarla por correo.", "przycięte i teraz"},
         {"Marque las casillas que necesite, y pulse Aceptar.", "których potrzebujesz, i kliknij"}});
}

// A process named after a verb of beginning or ending in a clause of time
// is what ends (kiedy zakończy się pobieranie; zanim zacznie się, with the
// comma before zanim), a thing the reader works on is the reader's to end
// (kiedy zakończysz dokument); being new somewhere says how the reader is
// (jeśli jesteś nowy), a thing that is new keeps it.
TEST(FreedictBuild, EsPerson2ProcessesThatEndAndNewReaders) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Se mostrará un mensaje cuando termine la descarga.", "kiedy zakończy się pobieranie"},
         {"Lea las notas antes de que empiece la grabación.", "uwagi, zanim zacznie się nagrywanie"},
         {"Cuando termine el documento, guárdelo.", "Kiedy zakończysz dokument"},
         {"Si es nuevo en el programa, estos temas le ayudarán.", "Jeśli jesteś nowy"},
         {"Si el archivo es nuevo, se creará una copia.", "Jeśli plik jest nowy"}});
}

// "być" with a passive participle tells what is done to a thing, not that
// there is one, also after a place or a time opening the clause: "se usa
// el perfil predeterminado". A thing made so is new ("se crea una carpeta").
TEST(FreedictBuild, PlArt11PassiveOfBeingIsNoExistential) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Przy pierwszym uruchomieniu używany jest domyślny profil.",
                                      "se usa el perfil predeterminado"},
                                     {"Po zalogowaniu używany jest zapisany język.", "se usa el idioma guardado"},
                                     {"Podczas instalacji tworzony jest katalog domowy.", "se crea una carpeta personal"}});
}

// A word that points at the very things keeps them known when they are
// added, made or typed in ("Añade las direcciones anteriores", "en las
// columnas correctas"), and so do numbers or names typed with a plural
// genitive; a second copy made and one thing of a kind stay new.
TEST(FreedictBuild, PlArt11PointedThingsAddedOrTyped) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Dodaj powyższe adresy do listy.", "Añade las direcciones anteriores"},
                                     {"Utwórz odpowiedni katalog.", "Crea la carpeta adecuada"},
                                     {"Umieść karty we właściwych kolumnach.", "en las columnas correctas"},
                                     {"Wpisz nazwy plików w polu.", "Escribe los nombres de archivos"},
                                     {"Podaj katalog obrazów.", "una carpeta de imágenes"},
                                     {"Utwórz drugą kopię obrazu.", "una segunda copia"}});
}

// Examples after "taki jak" in the plural are bare ("tales como documentos,
// hojas o presentaciones"); the network is named bare ("de internet"); a
// slider's label is its name ("el control deslizante Volumen"), and labels
// after a plural name the very things ("en las columnas Nombre y Tamaño").
TEST(FreedictBuild, PlArt11ExamplesTheNetworkAndSliders) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain(
        {{"Program obsługuje formaty graficzne, takie jak obrazy wektorowe i zdjęcia.",
          "tales como imágenes vectoriales y fotos"},
         {"Można dodawać pliki, takie jak dokumenty, arkusze czy prezentacje.",
          "tales como documentos, hojas o presentaciones"},
         {"Pobierz aktualizacje z Internetu.", "de internet"},
         {"Komputer nie jest połączony z internetem.", "con internet"},
         {"Przesuń suwak Głośność w prawo.", "el control deslizante Volumen"},
         {"Skróty są widoczne w kolumnach Nazwa i Rozmiar.", "en las columnas Nombre y Tamaño"}});
}

// Keeping safe or warning from something is "de", not the "delante de" of
// a place, which stays for a place.
TEST(FreedictBuild, PlArt11PrzedOfProtectingAndWarning) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zabezpiecz komputer przed wirusami.", "Protege el equipo de los virus"},
                                     {"Program ostrzega przed niebezpiecznymi stronami.", "avisa de las páginas"},
                                     {"Chronię dzieci przed zimnem.", "del frío"},
                                     {"Stała przed domem.", "delante de la casa"}});
}

// A file one prints or exports to is a new one, one pointed at is known;
// units a value is turned into are bare; an object before a comma is none
// of the next clause's verb ("Para abrir el editor…, escribe…").
TEST(FreedictBuild, PlArt11FilesWrittenToUnitsAndClauses) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Wydrukuj obraz do pliku.", "a un archivo"},
                                     {"Wyeksportuj kontakty do pliku CSV.", "a un archivo CSV"},
                                     {"Wydruk do pliku", "a un fichero"},
                                     {"Zapisz zmiany do tego pliku.", "en este archivo"},
                                     {"Przekonwertuj wartość na cale.", "a pulgadas"},
                                     {"Przelicz 6 metrów na stopy.", "a pies"},
                                     {"Aby otworzyć edytor ustawień, wpisz polecenie w terminalu.",
                                      "Para abrir el editor de configuración"}});
}

// What a thing requires is not named yet: an action or a quality bare
// ("necesita autenticación"), things in the plural bare, one thing "una";
// what is not required is bare; an action of a named thing is that very
// one ("el reinicio del equipo").
TEST(FreedictBuild, PlArt11WhatIsRequired) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Ta operacja wymaga uwierzytelnienia.", "necesita autenticación"},
                                     {"Instalacja wymaga uprawnień administratora.", "necesita privilegios"},
                                     {"Połączenie wymaga hasła.", "necesita una contraseña"},
                                     {"Ta opcja nie wymaga hasła.", "no necesita contraseña"},
                                     {"Gra wymaga wiedzy o szachach.", "necesita conocimiento"},
                                     {"Ta opcja wymaga ponownego uruchomienia komputera.", "el reinicio del equipo"}});
}

// Things in the plural that a tool or a use is for are of a kind, bare
// after the infinitive of its action ("para imprimir documentos"); which
// ones they are keeps the determiner.
TEST(FreedictBuild, PlArt11WhatAToolIsFor) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Mam aplikację do słuchania piosenek.", "para escuchar canciones"},
                                     {"Ten przycisk służy do drukowania dokumentów.", "para imprimir documentos"},
                                     {"Kliknij przycisk do usuwania tych plików.", "para eliminar estos archivos"}});
}

// The agent of a passive said by what kind it is is told of for the first
// time ("por un artista conocido"); one said plainly or owned is known.
TEST(FreedictBuild, PlArt11AgentOfAPassiveByItsKind) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Ten obraz został namalowany przez znanego artystę.", "por un artista conocido"},
                                     {"Błąd został zgłoszony przez doświadczonego użytkownika.", "por un usuario"},
                                     {"Plik został usunięty przez administratora.", "por el administrador"},
                                     {"Dokument został podpisany przez dyrektora firmy.", "por el director de la"}});
}

// Words of help text in their help sense: the case of letters, a file
// browser, a token of a login (a witness in court stays świadek), a device
// plugged in, a step skipped, a moment of a procedure, a way out in a fire.
TEST(FreedictBuild, EsSense8HelpSensesOfTextDevicesAndKeys) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"La búsqueda no distingue la capitalización de las palabras.", "wielkości liter"},
         {"Abre el examinador de archivos desde el menú.", "przeglądarkę plików"},
         {"El servidor genera un testigo de acceso para cada cliente.", "token dostępu"},
         {"El testigo habló con el juez.", "Świadek"},
         {"Conecta la impresora al ordenador con un cable.", "Podłącza drukarkę"},
         {"Puedes saltarte este paso si quieres.", "pominąć ten krok"},
         {"En este punto ya puedes guardar el archivo.", "W tym momencie"},
         {"En caso de incendio, usa la salida de emergencia.", "wyjścia awaryjnego"}});
}

// Games: the pieces a player starts with or moves, where they are placed, a
// level finished, the die; "dado" after "ha" stays the participle of dar.
TEST(FreedictBuild, EsSense8PiecesLevelsAndDice) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Cada jugador empieza con diez fichas.", "pionk"},
                                                   {"La colocación de las piezas cambia en cada nivel.", "Umieszczenie"},
                                                   {"Completa el nivel para desbloquear el siguiente.", "ończy poziom"},
                                                   {"El dado tiene seis caras.", "Kostka do gry"},
                                                   {"Me ha dado un libro precioso.", "Dał mi"},
                                                   {"Arrastre las piezas al tablero.", "elementy na planszę"}});
}

// "tratar" alone treats a thing as another or cures the sick; only "tratar
// de" tries.
TEST(FreedictBuild, EsSense8TreatingIsNoTrying) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"El editor trata cada línea como un párrafo.", "traktuje każdy wiersz jako akapit"},
         {"Si abres una copia, el programa la tratará como un documento nuevo.", "potraktuje"},
         {"Los médicos tratan a los enfermos.", "leczą"},
         {"Trato de abrir la puerta.", "Próbuję otworzyć"}});
}

// "hace mucho" is long ago only without a noun after it; before one,
// hacer makes much of the thing.
TEST(FreedictBuild, EsSense8MuchNoiseIsNoLongAgo) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Mi vecino hace mucho ruido.", "robi dużo hałasu"},
                                                   {"Esta máquina hace poco ruido.", "robi mało hałasu"},
                                                   {"Lo vi hace mucho.", "dawno"},
                                                   {"Hace mucho que no te veo.", "Od dawna"},
                                                   {"Esta semana hace mucho calor.", "bardzo gorąco"}});
}

// A list named by its capitalised label is the list, not "ready"; a
// language one studies is learnt (uczyć się + genitive), a university
// subject studied; thanks for help are for "pomoc".
TEST(FreedictBuild, EsSense8ListsLanguagesAndThanks) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Elige la impresora en la lista Dispositivos.", "na liście Urządzenia"},
                                                   {"La antigua Roma tenía muchos templos.", "Stara"},
                                                   {"Quiero estudiar inglés.", "uczyć się angielskiego"},
                                                   {"Mi hermana estudia medicina.", "studiuje medycynę"},
                                                   {"Gracias por ayudarme con la mudanza.", "Dziękuję za pomoc"}});
}

// The ways of doing a thing are sposoby (a shape or one's fitness stays
// forma), a clock that counts down odlicza, and "el segundo" of a list is
// the second one while a second of time stays sekunda.
TEST(FreedictBuild, EsSense8WaysCountdownsAndTheSecondOne) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Hay varias formas de instalar el programa.", "kilka sposobów"},
                                                   {"Existen dos formas para cerrar la ventana.", "dwa sposoby"},
                                                   {"Puedes pintar la pared de distintas maneras.", "na różne sposoby"},
                                                   {"La forma de la mesa es redonda.", "Forma stołu"},
                                                   {"El horno cuenta hacia atrás antes de apagarse.", "odlicza"},
                                                   {"Es el segundo de la lista.", "drugi"},
                                                   {"Espera un segundo, por favor.", "sekundę"}});
}

// Keyrings named by their state are bazy kluczy, playing cards dragged are
// karty (a letter written stays list), tips that follow in the text are
// następujące, and rights kept are zachowane.
TEST(FreedictBuild, EsSense8KeyringsCardsTipsAndRights) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Pulse sobre el depósito seleccionado.", "bazę kluczy"},
                                                   {"El depósito de contraseñas está bloqueado.", "Baza haseł jest"},
                                                   {"Arrastra la carta al montón.", "kartę"},
                                                   {"Escribe una carta a tu abuela.", "list"},
                                                   {"Lea los siguientes consejos.", "następujące rady"},
                                                   {"El programa retendrá los privilegios.", "zachowa"}});
}

// A label or a noun with its adjective before a bare noun or a question
// word, with no other verb, is followed by its verb: "muestra" there shows
// (a free sample stays próbka); both sides of a sheet are strony, and what
// is printed or marked is on them.
TEST(FreedictBuild, EsSense8ShowingAndSidesOfASheet) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces(
        {{"Vista previa muestra miniaturas de las fotos.", "Podgląd wyświetla miniatury"},
         {"Espacio libre muestra cuántos archivos caben en el disco.", "wyświetla, ile"},
         {"Nos dieron una muestra gratuita del perfume.", "darmową próbkę"},
         {"Imprime el folleto en ambas caras del papel.", "na obu stronach papieru"},
         {"Tiene una mancha en la cara.", "na twarzy"}});
}

// A program's log is a dziennik (signing users up stays rejestracja), a
// work copied under a licence a utwór (a play a sztuka), and a piece moves
// on the slant po przekątnej.
TEST(FreedictBuild, EsSense8LogsWorksAndDiagonals) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Compruebe el registro de errores del servidor.", "dziennik błędów"},
                                                   {"El registro de usuarios está abierto.", "Rejestracja"},
                                                   {"Puede copiar y distribuir la obra.", "utwór"},
                                                   {"Puede distribuir la obra derivada.", "utwór zależny"},
                                                   {"Fuimos a ver una obra de teatro.", "sztukę teatralną"},
                                                   {"El alfil se mueve en diagonal.", "po przekątnej"}});
}

// After the definite article a comparative picks one out (najlepszy,
// największy, najgorszy); of brothers and sisters mayor and menor are the
// eldest and the youngest; "la mayor parte" and a plain comparative stay.
TEST(FreedictBuild, EsSense8TheBestAndTheEldest) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Busca la mejor opción para tu equipo.", "najlepszej opcji"},
                                                   {"Este es el mayor problema del proyecto.", "największy problem"},
                                                   {"Hoy es el peor día del mes.", "najgorszy dzień"},
                                                   {"La mayor de mis hermanas vive en Cracovia.", "Najstarsza"},
                                                   {"El menor de mis hijos va al colegio.", "Najmłodszy"},
                                                   {"Mi hermano mayor vive aquí.", "starszy brat"},
                                                   {"Paso la mayor parte del día en casa.", "większą część"}});
}

// A folder or a computer looked through is scanned (results are still
// analysed), the medium a drive ejects is a nośnik (the middle of a street
// stays środek), and a party one is invited to is an impreza while a
// national feast stays święto.
TEST(FreedictBuild, EsSense8ScansMediaAndParties) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"El programa analiza cada carpeta del disco.", "skanuje każdy katalog"},
                                                   {"Analizamos los resultados del estudio.", "Przeanalizowaliśmy wyniki"},
                                                   {"Expulse el medio antes de apagar.", "Wysuń nośnik"},
                                                   {"El perro duerme en medio de la calle.", "środku"},
                                                   {"Invité a mis amigos a una fiesta.", "na imprezę"},
                                                   {"Mañana es fiesta nacional.", "święto narodowe"}});
}

// A fact named by a noun is known (znać), a clause known stays wiedzieć and
// a skill umieć; steps are carried out (wykonać), a form filled in.
TEST(FreedictBuild, EsSense8KnowingFactsAndDoingSteps) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"No sé la respuesta.", "Nie znam odpowiedzi"},
                                                   {"Sé que vienes mañana.", "Wiem, że"},
                                                   {"Sabe nadar muy bien.", "Umie pływać"},
                                                   {"Complete los siguientes pasos para instalar el programa.", "Wykonaj"},
                                                   {"Complete el formulario.", "Uzupełnij formularz"}});
}

// "una" standing for one of several is written (jedna, in the gender of
// the Polish noun); before its own noun it stays unwritten.
TEST(FreedictBuild, EsSense8OneOfSeveral) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Elija una de las opciones.", "Wybierz jedną z opcji"},
                                                   {"Una de las ventanas está abierta.", "Jedno z okien"},
                                                   {"Es una de mis canciones favoritas.", "jedną z moich"},
                                                   {"Quiero una manzana.", "Chcę jabłko"}});
}

// The typesetting system keeps its name (rubber stays lateks); the cores of
// a processor are rdzenie while the kernel of a system stays jądro.
TEST(FreedictBuild, EsSense8TypesettingAndCores) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContainWithoutBraces({{"Instale LaTeX para compilar el documento.", "LaTeX"},
                                                   {"El guante es de látex.", "lateksu"},
                                                   {"El procesador tiene cuatro núcleos.", "cztery rdzenie"},
                                                   {"El núcleo de Linux es libre.", "Jądro"}});
}

// "potrzeba" before an infinitive, or alone after a condition, is the
// impersonal "trzeba" (hay que, es necesario), not the noun of a need.
TEST(FreedictBuild, PlGram6PotrzebaBeforeAnInfinitive) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Jeśli potrzeba dodać nowe konto, otwórz Ustawienia.", "Si hay que añadir"},
                                     {"Jeśli potrzeba użyć innego klucza, wybierz go z listy.", "Si hay que usar"},
                                     {"Jeśli potrzeba, można też dodać nowy folder.", "Si es necesario,"},
                                     {"Potrzeba szybko naprawić ten błąd.", "Hay que arreglar"},
                                     {"Ta potrzeba jest ważna.", "Esta necesidad"}});
}

// A passive said with "se": an adverb between "zostać" and its participle
// follows the verb (se actualizará automáticamente), a participle joined
// by "i" is said with "se" in the same tense, and an adverb of when between
// a modal and its infinitive follows the infinitive.
TEST(FreedictBuild, PlGram6PassivesWithSe) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zdjęcia zostaną automatycznie zmniejszone.", "se reducirán automáticamente"},
                                     {"Lista zostanie natychmiast zaktualizowana.", "se actualizará inmediatamente"},
                                     {"Pliki zostaną skopiowane i skompresowane.", "se copiarán y se comprimirán"},
                                     {"Obrazy zostaną przycięte i zapisane w katalogu.", "y se guardarán"},
                                     {"Klucz zostanie zainstalowany na komputerze i skonfigurowany.",
                                      "y se configurará"},
                                     {"Wiadomości są szyfrowane i podpisywane.", "se cifran y se firman"},
                                     {"Można tymczasowo wyłączyć powiadomienia.", "desactivar temporalmente las"}});
    ExpectPolishTranslationsLack({{"Strona była bardzo dobrze napisana.", "se "}});
}

// The genitive object "jej" is the direct object of the Spanish verb (úsalo,
// la busco), agreeing with the Spanish noun it stands for; a name after a
// genitive is no subject, so the plural subject keeps its plural.
TEST(FreedictBuild, PlGram6ObjectsAndNamesAgree) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain(
        {{"Po pobraniu wtyczki użyj jej w edytorze.", "úsalo"},
         {"Szukam jej od rana.", "La busco"},
         {"W oknie programu Nautilus foldery są automatycznie sortowane.", "las carpetas se ordenan"}});
}

// A clitic with no noun before it in its sentence stands for the subject
// (else the first object) of the sentence before, in that noun's Spanish
// gender: wtyczka is el complemento, program Zegar la aplicación. A
// subject pronoun after a passive's participle is left out.
TEST(FreedictBuild, PlGram6PronounsOfTheSentenceBefore) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain(
        {{"Wtyczka jest przydatna dla programistów. Aby ją włączyć, wybierz Preferencje.", "Para activarlo"},
         {"Tę wtyczkę można pobrać ze strony projektu. Zainstaluj ją w katalogu domowym.", "Instálalo"},
         {"Program Zegar ma kilka opcji. Skonfiguruj go według potrzeb.", "Configúrala"},
         {"Jeśli plik został zmieniony, to nie zostanie on zapisany.", "no se guardará."}});
    ExpectPolishTranslationsLack({{"Karta sieciowa nie działa. Sprawdź, czy jest ona podłączona.", "ella"}});
}

// What one has no wish to do takes "de" as the wish does (no tengo ganas
// de ir), its pronouns joined to the infinitive.
TEST(FreedictBuild, PlGram6NoWishToDo) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Nie mam ochoty iść dziś do teatru.", "No tengo ganas de ir"},
                                     {"Nie mam ochoty się uczyć.", "No tengo ganas de aprender"},
                                     {"Nie mam ochoty go widzieć.", "No tengo ganas de verlo"},
                                     {"Nie mam ochoty.", "No tengo ganas."}});
}

// A capitalised word opening a sentence that Polish could read only as a
// plural noun, before a singular verb with no other subject, is a name
// (Zenity, not los cenits); a plural object before an impersonal "się" or
// before a named subject stays a common noun.
TEST(FreedictBuild, PlGram6NameOpeningASentence) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain({{"Zenity wyświetla komunikat i czeka na odpowiedź.", "Zenity muestra"},
                                     {"Zenity zwraca wpisany tekst.", "Zenity devuelve"},
                                     {"Książki czyta mama.", "libros"}});
    ExpectPolishTranslationsLack({{"Okna zamyka się automatycznie.", "Okna"}});
}

// A thing that opens or closes of itself takes the Spanish "se" (se abrirá
// una ventana); an adjective joined by "ale" or "i" to a predicative agrees
// with the same subject (viejos, pero interesantes); the object before
// "trzeba" follows the infinitive (hay que arreglar este coche).
TEST(FreedictBuild, PlGram6ReflexivesPredicatesAndTrzeba) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain(
        {{"Otworzy się okno z ustawieniami.", "Se abrirá una ventana"},
         {"Okno się otworzy.", "se abrirá"},
         {"Po chwili drzwi się zamkną.", "se cerrará"},
         {"Te książki są stare, ale ciekawe.", "viejos, pero interesantes"},
         {"Te pliki są duże, ale przydatne.", "pero útiles"},
         {"Ten samochód trzeba naprawić przed wyjazdem.", "Hay que arreglar este coche"},
         {"Jeśli ten plik trzeba usunąć, kliknij Usuń.", "Si hay que eliminar este archivo"},
         {"Nowe hasło trzeba wpisać dwa razy.", "Hay que escribir la nueva contraseña"}});
}

// A future in a clause said before the verb it belongs to, "to, co" or a
// relative, is the present subjunctive when that verb speaks of the future
// (lo que selecciones se copiará), with no comma before the verb; a past or
// a present main verb leaves it as it is.
TEST(FreedictBuild, PlGram6FutureBeforeItsVerb) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain(
        {{"To, co zaznaczysz, zostanie skopiowane do schowka.", "Lo que selecciones se copiará"},
         {"Pliki, które wybierzesz, zostaną usunięte.", "que selecciones se eliminarán"},
         {"To, co powiedziałeś, jest prawdą.", "Lo que has dicho es"},
         {"Książka, którą przeczytam jutro, jest gruba.", "que leeré mañana"}});
}

// What someone does to a thing now, named with "przez", keeps "ser" and
// its agent (es desarrollada por el grupo); "przez" of the way a thing goes
// leaves the passive with "se" (se envían por la red).
TEST(FreedictBuild, PlGram6PresentPassiveWithItsAgent) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectPolishTranslationsContain(
        {{"Aplikacja jest rozwijana przez grupę programistów.", "es desarrollada por"},
         {"Program jest tłumaczony przez społeczność ochotników.", "es traducida por la comunidad"},
         {"Dane są przesyłane przez sieć.", "se envían"}});
}

// What an infinitive after a preposition acts on is its object in the
// genitive of the verbal noun, even when the verb after it has no subject.
TEST(FreedictBuild, EsCase1ObjectOfAnInfinitiveAfterAPreposition) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Sin guardar el documento no podrá recuperarlo.", "Bez zapisania dokumentu"},
                                      {"El tiempo necesario para descargar una película depende de la conexión.",
                                       "do pobierania filmu"},
                                      {"La creación de copias de seguridad tarda unos minutos.",
                                       "Tworzenie kopii zapasowych"},
                                      // a question after the infinitive keeps its own subject
                                      {"Para saber qué fotos ha borrado tu hermano, abre la papelera.",
                                       "jakie zdjęcia usunął twój brat"}});
}

// The Polish preposition chosen by the word that governs the group: things
// put into a place go "do", split or converted "na", replaced with a bare
// instrumental; access is "do", different "od", a look "na"; a label verb
// and a relative after its preposition govern nothing.
TEST(FreedictBuild, EsCase1PrepositionByTheGoverningWord) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Copie las fotos en la carpeta Imágenes.", "Skopiuj zdjęcia do katalogu"},
                                      {"Pegue el texto en el documento nuevo.", "do nowego dokumentu"},
                                      {"Divida la tabla en tres partes.", "na trzy części"},
                                      {"Convierta la imagen a PNG antes de enviarla.", "obraz na PNG"},
                                      {"Cambie el idioma a español.", "język na hiszpański"},
                                      {"Reemplace la palabra antigua con la nueva.", "słowo nowym"},
                                      {"Sustituya los espacios por guiones.", "myślnikami"},
                                      {"Solo los administradores tienen acceso a él.", "mają dostęp do niego"},
                                      {"Mire las primeras letras del nombre.", "na pierwsze litery"},
                                      {"El nombre puede ser diferente del título.", "inna od tytułu"},
                                      {"Las subclaves se asocian a la clave principal.", "z głównym kluczem"},
                                      {"Elija el color asociado a cada categoría.", "powiązany z każdą kategorią"},
                                      {"Las canciones se añaden a la lista en la que está.", "w której jest"},
                                      {"Use el botón Añadir en el panel lateral para incluir canciones.",
                                       "Dodaj w panelu bocznym"}});
}

// Places of the screen: "w" or "na" by the noun, also when the noun and its
// adjective are one headword; a corner named by its side is "w"; on the
// right before a verb of showing is a place, after a verb of moving a way.
TEST(FreedictBuild, EsCase1PlacesOfTheScreen) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Puede ver el estado de la batería en la barra superior.", "na górnym pasku"},
                                      {"La lista de contactos se muestra en el panel izquierdo.", "w lewym panelu"},
                                      {"Tengo el reloj en la esquina inferior izquierda.", "w lewym dolnym rogu"},
                                      {"Arriba hay un menú; a la derecha está la lista de canciones.",
                                       "po prawej jest lista"},
                                      {"Mueva la ventana a la derecha.", "w prawo"}});
}

// A list that goes on after "X de Y" joins X when its members have their
// article and Y has none, or when they are capitalised names like X; bare
// members join Y in the genitive; three and more after a preposition are
// all in its case.
TEST(FreedictBuild, EsCase1ListMembersTakeTheCaseOfWhatTheyJoin) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain(
        {{"Aquí se guardan las opciones para el tamaño de letra, el color y la alineación.",
          "dla rozmiaru czcionki, koloru i wyrównania"},
         {"Abra la Lista de tareas o Notas de reunión desde el menú.", "Listę zadań lub Uwagi spotkania"},
         {"La tabla muestra valores de temperatura, presión y humedad.", "temperatury, ciśnienia i wilgotności"},
         {"Compré una botella de vino y un pastel.", "butelkę wina i ciasto"},
         // a comma that ends a clause lists nothing
         {"Si el archivo tiene un formato de texto, el programa lo abre.", "program go otwiera"}});
}

// Doing named by its verbal noun with the case its verb governs: managing
// takes the instrumental, finishing and serving for take the doing; a key
// or a click an act is done with is a bare instrumental, also past a place
// the act goes to; a program things are opened from is "z".
TEST(FreedictBuild, EsCase1CasesOfDoingAndItsMeans) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain(
        {{"El programa permite la gestión de usuarios y grupos.", "zarządzanie użytkownikami i grupami"},
         {"Pulse Siguiente para terminar de instalar el programa.", "zakończyć instalowanie programu"},
         {"Esta herramienta sirve para recortar imágenes.", "służy do przycinania obrazów"},
         {"Seleccione la foto con un clic y bórrela.", "zdjęcie jednym kliknięciem"},
         {"Cambie al modo de pantalla completa con la tecla F11.", "pełnoekranowy klawiszem F11"},
         {"Pase al campo siguiente con la tecla de tabulación.", "następne klawiszem tabulacji"},
         {"Puede abrir la carpeta desde el gestor de descargas.", "z menedżera pobierania"}});
}

// A value something is set to and the disc something is burnt on are "na"
// with the accusative.
TEST(FreedictBuild, EsCase1SetToAndBurntOn) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Establezca el volumen a cero.", "głośność na zero"},
                                      {"Grabe las canciones en un CD nuevo.", "na nową płytę CD"}});
}

// What is used is in the genitive, also when a label follows its noun;
// what it is used as keeps the case of "jako".
TEST(FreedictBuild, EsCase1WhatIsUsedAndWhatAs) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Use la opción Guardar.", "Użyj opcji Zapisz"},
                                      {"Use la imagen como fondo del escritorio.", "jako tło pulpitu"}});
}

// The subject of "se puede" with an infinitive is that infinitive's object
// after "można" also when groups of "de" follow it before the phrase.
TEST(FreedictBuild, EsCase1ObjectOfMoznaPastItsGenitives) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Las fotos de mi viaje no se pueden borrar.", "Zdjęć mojej podróży nie można"},
                                      {"La fecha de la reunión se puede cambiar.", "Datę spotkania można"}});
}

// What one begins with is "od" and the genitive, and a verb read with its
// preposition governs only what follows it; a bare noun sharing the first
// one's determiner after a preposition shares its case.
TEST(FreedictBuild, EsCase1BeginningWithAndSharedDeterminers) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Cada contraseña tiene que comenzar con una letra.", "od litery"},
                                      {"Lea los capítulos empezando por el último.",
                                       "Przeczytaj rozdziały zaczynając od ostatniego"},
                                      {"Guarde el texto para su revisión y corrección.", "przeglądu i poprawki"}});
}

// As many as and few count their noun in the genitive: "tyle …, ile",
// "niewiele".
TEST(FreedictBuild, EsCase1AsManyAsAndFew) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"Puede deshacer tantos cambios como necesite.", "tyle zmian, ile"},
                                      {"Tengo pocos amigos aquí.", "niewielu przyjaciół"}});
}

// What is opened is "otwarty" in running text, though the verb's table keeps
// the older "otworzony" first.
TEST(FreedictBuild, Mine19OpenedIsOtwarty) {
    if (!BuiltSetPresent()) GTEST_SKIP() << "the real dictionaries were not built";
    ExpectSpanishTranslationsContain({{"El informe será abierto por el jefe.", "zostanie otwarty"},
                                      {"La caja fue abierta por mi hermana.", "otwarte"}});
}
