// Whole Polish sentences through the plain worker and the Polish-source
// analysis on the translation fixture set, target Spanish, working mode 0.
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/polish/tests/PlTranslate.h"

using namespace pl_test;

// The verbs take the person and tense of their verbal groups.
TEST(PolishEndToEnd, SentencesInWorkingModeZero) {
    struct TCase {
        const char* Polish;
        const char* Spanish;
    };
    const std::vector<TCase> cases = {
        {"Jan czyta książkę.", "Juan lee el libro."},
        {"Nie wiem.", "No sé."},
        {"Może Jan czyta.", "Quizás Juan lee."},     // "może" the adverb beside a verb
        {"Jan nie może czytać.", "Juan no puede leer."}, // the verb after "nie"
        {"Jan bierze udział.", "Juan participa."},    // a verb's entry of two words
        {"Widzę ich dom.", "Veo su casa."},            // the possessive before its noun
        {"najładniejsza książka", "el libro más bonito"}, // a superlative no dictionary lists
        {"Jan czyta, by wiedzieć.", "Juan lee para saber."}, // "by" after a comma: "aby"
        {"Nie boi się.", "No teme."},                  // the reflexive reading; "się" silent
        {"Książka została przeczytana.", "El libro fue leído."}, // one passive group
        // Collocations: a verb by its object or by the absence of one, an
        // adjective by its noun.
        {"Jan pije kawę.", "Juan toma café."},
        {"Jan pije.", "Juan bebe."},
        {"Jan zrobił zdjęcie.", "Juan sacó una foto."},
        {"Mocna kawa.", "El café cargado."},
    };
    TModeGuard guard(Settings().TrybPracy, TTranslationModeId{0});
    for (const TCase& c : cases) EXPECT_EQ(Translate(c.Polish), c.Spanish) << c.Polish;
}

// A long adjective goes behind its noun when the option asks for it.
TEST(PolishEndToEnd, SpanishWordOrderOption) {
    TModeGuard mode(Settings().TrybPracy, TTranslationModeId{0});
    for (const bool on : {true, false}) {
        engine_test::TSettingGuard<TRelaxed<bool>, bool> option(Settings().PlZmieniajSzykPlEs, on);
        EXPECT_EQ(Translate("interesująca książka"), on ? "libro interesante" : "interesante libro");
    }
}

// Each preposition comes out as the Spanish one of its case ("z" from a
// place, "z" with a person, "w" where). The rows check the phrases after
// the verb, whose person and tense the verbal groups give.
TEST(PolishEndToEnd, PrepositionsByTheCaseOfTheirGroup) {
    struct TCase {
        const char* Polish;
        const char* Ending;
    };
    const std::vector<TCase> cases = {
        {"Jadę z Warszawy do Krakowa.", " de Varsovia a Cracovia."},
        {"Mieszkam w Krakowie.", " en Cracovia."},
        {"Jan czyta z kolegą.", " con el compañero."},
        {"W Krakowie jest dom.", "En Cracovia "},
    };
    TModeGuard guard(Settings().TrybPracy, TTranslationModeId{0});
    for (const TCase& c : cases) {
        const std::string out = Translate(c.Polish);
        EXPECT_NE(out.find(c.Ending), std::string::npos) << c.Polish << " -> " << out;
    }
}

// Spanish marks with articles, "a", "de" and clitics what Polish marks by
// case, and chooses "ser" or "estar" for "być".
TEST(PolishEndToEnd, CasesArticlesAndClitics) {
    struct TCase {
        const char* Polish;
        const char* Spanish;
    };
    const std::vector<TCase> cases = {
        {"Jan czyta książkę.", "Juan lee el libro."},
        {"Widzę Jana.", "Veo a Juan."},
        {"Jan jest chory.", "Juan está enfermo."}, // a state: "estar"
        {"Jan jest wysoki.", "Juan es alto."},     // a quality: "ser"
        {"Daję mu ją.", "Se la doy."},
        {"Daję mu książkę.", "Le doy el libro."},
        {"Mój dom.", "Mi casa."},
        {"Widzę ich dom.", "Veo su casa."},
    };
    TModeGuard guard(Settings().TrybPracy, TTranslationModeId{0});
    engine_test::TSettingGuard<TRelaxed<bool>, bool> order(Settings().PlZmieniajSzykPlEs, true);
    for (const TCase& c : cases) EXPECT_EQ(Translate(c.Polish), c.Spanish) << c.Polish;
}

// Ordinary sentences that came out wrong: a determiner with its article
// ("el mismo") before the noun, a cardinal that only the plain numeral code
// marks, the bare instrumental of a time, an indeclinable genitive
// attribute, a negative word before "nie", the year after "w", the object
// of "mieć" under negation or naming a substance, "gdzie" with "być".
TEST(PolishEndToEnd, SentencesUsersMet) {
    struct TCase {
        const char* Polish;
        const char* Spanish;
    };
    const std::vector<TCase> cases = {
        {"Ten sam dom.", "La misma casa."},
        {"Widzę ten sam dom.", "Veo la misma casa."},
        {"Sześć osób czyta.", "Seis personas leen."}, // "sześć" coded 165
        {"Czytam wieczorem.", "Leo por la tarde."},
        {"Widzę nazwę archiwum.", "Veo el nombre del archivo."},
        {"Nikt nie wie.", "Nadie sabe."},
        {"Nie wie nikt.", "No sabe nadie."},
        {"Jan czyta w 2005 roku.", "Juan lee en 2005."},
        {"Nie mamy mleka.", "No tenemos leche."},
        {"Mamy mleko.", "Tenemos leche."},
        {"Nie mam kota.", "No tengo gato."},
        {"Mam kota.", "Tengo un gato."},
        {"Gdzie jest dom?", "¿Dónde está la casa?"},
    };
    TModeGuard guard(Settings().TrybPracy, TTranslationModeId{0});
    TBoolGuard order(Settings().PlZmieniajSzykPlEs, true);
    for (const TCase& c : cases) EXPECT_EQ(Translate(c.Polish), c.Spanish) << c.Polish;
}

// The same faults on the dictionaries the build makes from the free data:
// each sentence's translation holds the part the rules write.
TEST(PolishEndToEnd, SentencesUsersMetOnTheBuiltDictionaries) {
    const std::string folder = std::string(VERTANIX_BUILD_DIR) + "/dictionaries/";
    if (!std::filesystem::exists(folder + "polesp2.sg")) GTEST_SKIP() << "the real dictionaries were not built";
    struct TCase {
        const char* Polish;
        const char* Part; // found in the translation
        const char* Not;  // not found in it ("" for none)
    };
    const std::vector<TCase> cases = {
        {"Ten sam dom.", "La misma casa.", ""},
        {"Pięć kotów śpi.", "Cinco gatos duermen.", ""}, // cardinals coded 165 there
        {"Przyszedł wieczorem.", " por la ", " con "},
        {"Nie znam nazwy archiwum.", " del archivo", ""},
        {"Nikt nie wie.", "Nadie sabe.", ""},
        {"Urodził się w 1930 roku.", " en 1930.", ""},
        {"Nie mamy mleka.", "No tenemos leche.", ""},
        {"Mamy mleko.", "Tenemos leche.", "mam"}, // "mamy", "mam" are also forms of "mama"
        {"Mam dom.", "Tengo ", "mam"},
        {"Mam 3.", "Tengo 3.", "mam"},
        {"Gdzie jest dworzec?", "¿Dónde está ", ""},
        // Messages: a phrase at the start, a verbal noun as the action of a
        // label or after "podczas" and "przed", "to" as the copula, a state
        // after "jest", no comma before "si".
        {"Nie udało się otworzyć okna.", "No se pudo abrir ", "logr"},
        {"Zapisanie listy nie powiodło się.", "No se pudo guardar la lista.", "éxito"},
        {"Wyświetlenie listy", "Mostrar la lista", ""},
        {"Położenie okna", "bicación de la ventana", "Poner"},
        {"Błąd podczas zamykania okna", " al cerrar la ventana", "durante"},
        {"Przed wyjściem z programu", "Antes de salir de la aplicación", "elante"},
        {"Możliwe kolory to:", "son:", "esto"},
        {"Jan jest zmęczony.", "Juan está cansado.", ""},
        {"Sprawdza, czy okno istnieje.", " si la ventana existe", ","},
        {"Brak danych.", "No hay datos.", ""},
        // An adjective made from a noun is "de" and the noun; the agent of
        // a participle the dictionary lists as an adjective is "por".
        {"Nie mogę otworzyć pliku wyjściowego.", " de salida", ""},
        {"Nazwa motywu używanego przez bibliotekę.", " por la biblioteca", "través"},
        // "musieć" is "deber", which conjugates; "na dole" is "abajo", a
        // place, so "być" is "estar".
        {"Musimy iść.", "Debemos ir.", ""},
        {"Przycisk jest na dole.", " está abajo.", "hoyo"},
        // The request for authentication that opens many messages.
        {"Wymagane jest uwierzytelnienie, aby zmienić hasło.", "Necesita autenticarse para ", "Se necesita"},
        // A short word in capitals among small letters stays as written; a
        // longer one is translated, without an article; the bare
        // instrumental of a means names one thing of its kind.
        {"Nie można otworzyć pliku ELF.", " ELF.", "elf"},
        {"Otwórz PLIK teraz.", "Abre ", " el "},
        {"Zakończ tekst spacją.", " con un ", ""},
        {"Wprowadź hasło.", " una ", " la "},
        {"Plik o tej nazwie już istnieje.", " con este nombre", "sobre"},
        {"Nie znam typu danych.", " de datos", "del datos"},
        {"Ma ok. 30 lat.", " aprox. 30 ", "ojos"},
        // A polite request, a purpose and a repeated action of a verbal
        // noun, "se" before its verb and the common computing senses.
        {"Proszę wybrać plik i zapisać listę.", "Por favor, seleccione el fichero y guarde ", "seleccionar"},
        {"Proszę użyć innego klucza.", "Por favor, use ", "usos"},
        {"Hasło do szyfrowania pliku", " para cifrar el fichero", " al "},
        {"Ponowne wczytanie listy", "Volver a cargar la lista", ""},
        {"Operacja zakończyła się błędem.", " se ha terminado ", "terminado se"},
        {"Zmienna odwołuje się do okna.", " se refiere ", "destitu"},
        {"Odczyt pliku", "ectura", "onferencia"},
        {"Plik został wysłany.", " enviado.", "subid"},
        {"Formy mnogie", " plurales", "numeros"},
        {"Uwaga: plik jest pusty.", "tención:", "nota"},
        {"Nie można zdekodować pliku.", " decodificar ", "zdekod"},
        {"Katalog roboczy", " de trabajo", "robocz"},
        {"Proszę się zalogować.", "Por favor, inicie sesión", "abrir"},
        {"Usługa działa.", " funciona.", "sucedía"},
        // "jest"/"są" + a participle: the state a perfective verb left is
        // "estar", what an imperfective one names is done, "se".
        {"Opcja jest włączona.", " está activada.", " es "},
        {"Kolory są rysowane.", " se dibujan.", " son "},
        {"Plik nie jest używany.", " no se usa.", " es "},
        {"Widzę przyciski zawierające tekst.", " los botones que contienen el texto.", "conteniendo"},
        // A genitive after a noun: a plural or an action names a kind and
        // takes no article; a thing keeps it.
        {"Lista plików", "ista de ", "de los"},
        {"Data wygaśnięcia klucza", "echa de ", "echa de la"},
        {"Data wygaśnięcia klucza", " de la ", ""},
        // "datos" is a plural: its article and adjectives agree.
        {"Zapisuje dane.", " los datos.", "el datos"},
        // "żaden" takes the place of the article, before its noun, a
        // masculine singular before its noun is short, and an object in
        // the plural becomes singular.
        {"Nie ma żadnego pliku.", " ningún ", " el "},
        {"Nie obsługuje żadnych argumentów.", " ningún argumento", "las "},
        {"Pierwszy dzień.", "El primer día.", ""},
        {"Zamyka wszystkie okna.", " todas las ventanas.", "las todas"},
        // "jeden" before its noun is the indefinite article.
        {"Wybierz jeden kolor.", " un color.", "uno"},
        {"Wymagany jest dokładnie jeden parametr.", "exactamente un ", "uno"},
        // Information as a whole is singular in Spanish.
        {"Wyświetla dodatkowe informacje.", "Muestra información adicional.", "informaciones"},
        {"Traktuje ostrzeżenia jako błędy.", " como errores.", " como los"},
        // "jest" with a quality is "ser", though the adjective ends like a
        // participle; availability is a state.
        {"Nazwa pliku jest nieprawidłowa.", " es ", "está"},
        {"Ta usługa nie jest dostępna.", " no está disponible", ""},
        {"To połączenie nie jest bezpieczne.", " no es segur", "está"},
        // A heading before the colon that opens a message is a noun without
        // its article, in capitals where it was so written.
        {"OSTRZEŻENIE: plik nie istnieje.", "AVISO: ", ""},
        {"BŁĄD: plik nie istnieje.", "ERROR: ", "EL "},
        {"Uwaga: plik nie istnieje.", "Atención: ", "La "},
        // The impersonal "se" agrees with the plural object of its
        // infinitive, and only with it.
        {"Nie można otworzyć plików.", "No se pueden abrir los ", ""},
        {"Nie można utworzyć katalogów.", "No se pueden crear ", ""},
        {"Nie udało się otworzyć okna.", "No se pudo abrir ", ""},
        {"Nie można otworzyć pliku.", "No se puede abrir el ", ""},
        {"Nie można połączyć się z serwerami.", "No se puede conectar ", ""},
    };
    EnsurePolishSetUp();
    std::vector<std::string> out;
    {
        engine_test::TTestDictionaries built(LangPolish, LangSpanish, folder);
        TModeGuard guard(Settings().TrybPracy, TTranslationModeId{0});
        TBoolGuard order(Settings().PlZmieniajSzykPlEs, true);
        for (const TCase& c : cases) out.push_back(engine_test::TranslatePlain(LangPolish, LangSpanish, c.Polish));
    }
    // The fixture set again for the tests after this one.
    engine_test::OpenTestDictionaries(LangPolish, LangSpanish);
    for (std::size_t k = 0; k < cases.size(); ++k) {
        EXPECT_NE(out[k].find(cases[k].Part), std::string::npos) << cases[k].Polish << " -> " << out[k];
        if (*cases[k].Not) {
            EXPECT_EQ(out[k].find(cases[k].Not), std::string::npos) << cases[k].Polish << " -> " << out[k];
        }
    }
}

// A worker whose document cannot follow moved words asks for the source
// order: the adjective then stays before its noun.
TEST(PolishEndToEnd, SpanishWordOrderKeptWhenTheWorkerAsks) {
    EnsurePolishSetUp();
    TModeGuard mode(Settings().TrybPracy, TTranslationModeId{0});
    engine_test::TSettingGuard<TRelaxed<bool>, bool> option(Settings().PlZmieniajSzykPlEs, true);
    for (const bool keepOrder : {false, true}) {
        TTransThreadText worker;
        worker.KeepWordOrder = keepOrder;
        worker.SetDirection(LanguagesToDirection(LangPolish, LangSpanish));
        worker.InputWideText = Utf8ToUtf16("interesująca książka");
        worker.InputText = WideToAnsiLang(worker.InputWideText, LangPolish);
        worker.Start();
        worker.WaitFor([] { std::this_thread::sleep_for(std::chrono::microseconds(100)); });
        EXPECT_EQ(Utf16ToUtf8(worker.OutputWideText), keepOrder ? "interesante libro" : "libro interesante");
    }
}
