// Whole Spanish sentences through the plain worker and the Spanish analysis
// on the translation fixture set.
#include <filesystem>
#include <string>
#include <vector>

#include "analysis/spanish/tests/EsFixture.h"
#include "engine/tests/TranslatePlain.h"
#include "engine/untTransThreadText.h"
#include "foundation/untCodePages.h"
#include "foundation/untLanguages.h"
#include "foundation/untQXRConsts.h"

using namespace es_test;

namespace {

std::string Translate(const std::string& utf8) {
    EnsureSpanishSetUp();
    return engine_test::TranslatePlain(LangSpanish, LangPolish, utf8);
}

// The first word of the sentence (letters only) the fixture set lacks, or
// an empty text; kept: words left out of the set on purpose.
std::string FirstMissingWord(const std::string& utf8, const std::vector<std::string>& kept) {
    std::string word;
    const std::string text = Es(utf8) + " ";
    for (char c : text) {
        if (IsLangLetter(static_cast<std::uint8_t>(c), LangSpanish)) {
            word += c;
            continue;
        }
        if (word.empty()) continue;
        bool skip = false;
        for (const std::string& k : kept) skip = skip || Es(k) == word;
        if (!skip) {
            TEsText t;
            t.Add({AnsiToUtf8Text(word, LangSpanish).c_str()});
            if (t.W(0).Readings.Count() == 0) return AnsiToUtf8Text(word, LangSpanish);
        }
        word.clear();
    }
    return {};
}

// The fixture's user dictionary renders "casa" as "chata", and a user's
// entry wins over the main dictionary; the rows with "casa" speak of the
// main dictionary, so they run with the user dictionary emptied.
class TWithoutUserDictionary {
  public:
    explicit TWithoutUserDictionary(bool active) : active_(active) {
        if (!active_) return;
        EnsureSpanishSetUp();
        Set().UserFile.Clear();
        Set().SubSet(TWypowiedzenia::ClientKey).RefreshUserView();
    }
    ~TWithoutUserDictionary() {
        if (!active_) return;
        Set().UserDictionaries.Loaded = false;
        engine_test::OpenTestDictionaries(LangSpanish, LangPolish);
        Set().SubSet(TWypowiedzenia::ClientKey).Refresh();
        Set().SubSet(TWypowiedzenia::ClientKey).RefreshUserView();
    }
    TWithoutUserDictionary(const TWithoutUserDictionary&) = delete;
    TWithoutUserDictionary& operator=(const TWithoutUserDictionary&) = delete;

  private:
    static TZestawSlownikow& Set() { return DictionarySets().SetOfPair(LangSpanish, LangPolish); }
    bool active_;
};

} // namespace

TEST(SpanishEndToEnd, SentencesInWorkingModeZero) {
    struct TCase {
        const char* Spanish;
        const char* Polish;
        int Mode;
        int Usted;
    };
    const std::vector<TCase> cases = {
        {"El perro come la carne.", "Pies je mięso.", 0, 0},
        {"El perro come la carne.", "Pies je mięso.", 5, 0},
        // A noun takes its number from its nominal group.
        {"Tengo 3 perros en Madrid.", "Mam 3 psy w Madrid.", 0, 0},
        // Verb periphrases and negation.
        {"Tengo que comer.", "Muszę zjeść.", 0, 0},
        {"He de salir.", "Muszę wyjść.", 0, 0},
        {"Estoy para salir.", "Mam zamiar wyjść.", 0, 0},
        {"Está por hacer.", "Jest do zrobienia.", 0, 0},
        {"Voy a comer.", "Zjem.", 0, 0},
        {"Iba a comer.", "Miał zjeść.", 0, 0},
        {"Acabo de llegar.", "Właśnie przyjechałem.", 0, 0},
        {"Sigue durmiendo.", "Nadal śpi.", 0, 0},
        {"He comido.", "Zjadłem.", 0, 0},
        {"No como.", "Nie jem.", 0, 0},
        {"Nunca viene.", "Nigdy nie przychodzi.", 0, 0},
        {"Vuelvo a comer.", "Jem ponownie.", 0, 0},
        {"Los lunes como.", "Poniedziałki jem.", 0, 0},
        {"La alta mar.", "Pełne morze.", 0, 0},
        // A reflexive verb.
        {"Se lava.", "Myje się.", 0, 0},
        // The personal "a" and a preposition before an infinitive.
        {"Veo a Juan.", "Widzę Jana.", 0, 0},
        {"para comer", "by zjeść", 0, 0},
        // Government, the word choices and the homonyms of the prepositions.
        {"La casa fue construida.", "Dom został zbudowany.", 0, 0},
        {"la casa de mi padre", "dom mojego ojca", 0, 0},
        {"más de diez", "więcej niż dziesięć", 0, 0},
        {"de lunes a viernes", "od poniedziałku do piątku", 0, 0},
        {"pocos libros", "niewiele książek", 0, 0},
        {"el mismo libro", "ta sama książka", 0, 0},
        {"en el disco duro", "na dysku twardym", 0, 0},
        {"Ayudo a Juan.", "Pomagam Janowi.", 0, 0},
        {"Espero a Juan.", "Czekam na Jana.", 0, 0},
        {"Pienso en Juan.", "Myślę o Janie.", 0, 0},
        {"Duerme en la casa.", "Śpi w domu.", 0, 0},
        {"Llego a la casa.", "Przyjeżdżam do domu.", 0, 0},
        {"el interés en el libro", "zainteresowanie książką", 0, 0},
        // "que" after a verb of saying is the conjunction.
        {"Digo que el perro come.", "Mówię, że pies je.", 0, 0},
        // A relative "que" agrees with the antecedent its verb agrees with.
        {"Veo a ella que nunca viene.", "Widzę ją, która nigdy nie przychodzi.", 0, 0},
        {"Los perros de Juan que nunca comen.", "Psy Jana, które nigdy nie jedzą.", 0, 0},
        // "qué" before a noun asks "which".
        {"¿Qué perro?", "Jaki pies?", 0, 0},
        {"Usted habla.", "Pani mówi.", 0, 1},
        {"Usted habla.", "Pan mówi.", 0, 0},
        {"¿Qué?", "Co?", 0, 0},
        // The comma put before a relative clause follows the word before it.
        {"El perro que come la carne.", "Pies, który je mięso.", 0, 0},
        // A second relative after "y" is one too, "no" before its verb.
        {"El perro que come y que no viene.", "Pies, który je i który nie przychodzi.", 0, 0},
        // Enclitics of an imperative: "me" is no reflexive of "da".
        {"Dámelo.", "Daj mi go.", 0, 0},
        // Impersonal "se"; an object after a negated verb, or an infinitive
        // of one, is in the genitive.
        {"No se puede leer el libro.", "Nie można przeczytać książki.", 0, 0},
        {"El libro que se usa.", "Książka, której używa się.", 0, 0},
        // The auxiliary of a compound tense makes no subject of "se".
        {"Se ha comido la carne.", "Zjedzono mięso.", 0, 0},
        // The polite imperative, "su" of the one addressed, and its "se".
        {"Consulte el manual.", "Sprawdź podręcznik.", 0, 0},
        {"Introduzca su contraseña.", "Wprowadź hasło.", 0, 0},
        {"No se preocupe.", "Nie martw się.", 0, 0},
        // A noun group after "ser" is its predicative.
        {"Es una copia.", "Jest kopią.", 0, 0},
        // The infinitive of a periphrasis may read as a noun too.
        {"Tengo que ser.", "Muszę być.", 0, 0},
        // The personal "a" wants a person.
        {"Quiero conectar al servidor.", "Chcę podłączyć do serwera.", 0, 0},
        {"Veo a su madre.", "Widzę jego matkę.", 0, 0},
        // "si" after a verb that asks or tells is "czy".
        {"Veo si el perro come.", "Widzę, czy pies je.", 0, 0},
        // The perfective of a reflexive verb keeps its "się".
        {"Voy a lavarme.", "Umyję się.", 0, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Spanish);
        ASSERT_EQ(FirstMissingWord(c.Spanish, {"Madrid"}), "") << "the fixture set lacks this word";
        TModeGuard mode(Settings().TrybPracy, TTranslationModeId{static_cast<std::uint8_t>(c.Mode)});
        TSettingGuard usted(Settings().EsZaimekUsted, static_cast<std::uint8_t>(c.Usted));
        TWithoutUserDictionary mainOnly(std::string(c.Spanish).find("casa") != std::string::npos);
        EXPECT_EQ(Translate(c.Spanish), c.Polish) << "mode " << c.Mode << ", usted " << c.Usted;
    }
}

// What a user gets on the dictionaries the build makes from the free data:
// the parts of the sentences the rules decide, whatever word the data
// chooses for the rest.
// A describing adjective stands before its noun in Polish, also for a
// worker that records each word's place (a word processor's text, a web
// page); only a worker that asks for the source order keeps it.
TEST(SpanishEndToEnd, DescribingAdjectivesLeadInEveryOutput) {
    EnsureSpanishSetUp();
    EXPECT_EQ(Translate("El perro pequeño come la carne."), "Mały pies je mięso.");
    for (const bool keepOrder : {false, true}) {
        TTransThreadText worker;
        worker.CallWordHook = true;
        worker.KeepWordOrder = keepOrder;
        worker.SynchronizeHooks = false;
        worker.SetDirection(LanguagesToDirection(LangSpanish, LangPolish));
        worker.InputWideText = Utf8ToUtf16("El perro pequeño come la carne.");
        worker.InputText = WideToAnsiLang(worker.InputWideText, LangSpanish);
        worker.Start();
        worker.WaitFor([] { std::this_thread::sleep_for(std::chrono::microseconds(100)); });
        EXPECT_EQ(Utf16ToUtf8(worker.OutputWideText), keepOrder ? "Pies mały je mięso." : "Mały pies je mięso.");
    }
}

TEST(SpanishEndToEnd, SentencesOnTheBuiltDictionaries) {
    const std::string folder = std::string(VERTANIX_BUILD_DIR) + "/dictionaries/";
    if (!std::filesystem::exists(folder + "esppol2.sg")) GTEST_SKIP() << "the real dictionaries were not built";
    EnsureSpanishSetUp();
    struct TCase {
        const char* Spanish;
        const char* Has;    // a part the translation has
        const char* HasNot; // and one it has not ("" none)
    };
    const std::vector<TCase> cases = {
        {"El perro que come y que no viene.", "i który nie przychodzi", ""},
        {"Dámelo.", "mi", "się"},
        {"Voy a decírtelo.", "to.", "się"},
        {"He comido.", "łem.", ""},
        {"No se puede leer el libro.", "Nie można ", "książkę"},
        {"El libro que se usa.", "używa się", "która"},
        {"Introduzca su contraseña.", "Wprowadź hasło.", "swoje"},
        {"Es una copia.", "Jest kopią.", ""},
        {"Quiero conectar al servidor.", "serwera", "serwer."},
        // "Nie udało się" or "Nie można było", with the genitive after it.
        {"No se ha podido escribir el fichero.", "pliku.", "Się "},
        {"La casa fue construida.", "został zbudowany", ""},
        {"Tengo que comer.", "Muszę ", ""},
        {"Estoy para salir.", "Mam zamiar wyjść.", ""},
        // "como" closing a clause without a verb is the verb; after an
        // infinitive, in a label, it is "jako".
        {"Los lunes como.", "poniedziałki jem.", ""},
        {"Guardar como", " jako", "jem"},
        // Labels, purposes and the time of an action as verbal nouns.
        {"Mover la ventana al borde de la pantalla.", "Przeniesienie okna ", ""},
        {"Abrir y cerrar el fichero", "Otworzenie i zamknięcie pliku", ""},
        {"Error al abrir el fichero.", "podczas otwierania pliku", ""},
        {"Reparar las claves al importar.", "przy importowaniu", ""},
        {"Teclas para activar el menú", "do włączania menu", ""},
        {"Leo el libro para aprender.", ", aby ", ""},
        {"Necesita autenticarse para cambiar la fecha.", "Wymagane jest uwierzytelnienie", "Potrzebuje"},
        // "no" with an adjective, a count, a negated impersonal phrase and
        // the government of the Polish verb.
        {"Nombre no válido", "nieprawidłow", "nie prawid"},
        {"El número de filas", "Liczba wierszy", ""},
        {"No se encontró el directorio.", "Nie znaleziono katalogu.", ""},
        {"Lista de fuentes", "Lista", "Gotowa"},
        {"Administrar variables de entorno", "zmiennymi", ""},
        {"Use otro nombre para cada fichero.", "dla każdego pliku", ""},
        // An adjective after "N de N" agrees with the first noun; an
        // adjective phrase with the noun it follows.
        {"Nombre de equipo no válido: use otro.", "Nazwa komputera nieprawidłowa", ""},
        {"Lista de fuentes de entrada vacía", "źródeł wprowadzania", ""},
        {"Muestra todas las páginas.", "wszystkie strony", ""},
        // The things a passive "se" names after its verb are what the
        // Polish impersonal acts on.
        {"No se especificaron ficheros.", "Nie podano plików.", ""},
        // "deber": what the reader is to do, what is advised against.
        {"Debe especificar un archivo.", "Należy podać plik", ""},
        {"Los nombres no deben terminar con un espacio.", "nie powinny", "nie muszą"},
        {"El mensaje debería definir la forma.", "powinien", "musiałby"},
        // "como" before a noun gives the role; the software senses of
        // frequent words; showing as a lasting state.
        {"El certificado está marcado como raíz.", "jako", " jak "},
        {"El programa tal como la usa el gestor.", " jak ", "jako"},
        {"No se ha podido escribir el fichero.", "zapisać pliku", ""},
        {"La aplicación se ha cerrado.", "Program", "Aplikacja"},
        {"Mostrar imágenes del menú principal", "Wyświetlanie obrazów", ""},
        // "como" the verb after a pronoun or "no", the conjunction elsewhere.
        {"No como.", "Nie jem.", ""},
        {"Yo no como carne.", "nie jem ", ""},
        {"No como el tuyo.", " jak ", "jem"},
        {"Guardar como", " jako", ""},
        {"Consulte el manual.", "Sprawdź ", ""},
    };
    std::vector<std::string> got;
    {
        engine_test::TTestDictionaries built(LangSpanish, LangPolish, folder);
        for (const TCase& c : cases) got.push_back(Translate(c.Spanish));
    }
    // The fixture set back for the tests after this one.
    engine_test::OpenTestDictionaries(LangSpanish, LangPolish);
    TPodZestawSlownikow& views = DictionarySets().SetOfPair(LangSpanish, LangPolish).SubSet(TWypowiedzenia::ClientKey);
    views.Refresh();
    views.RefreshUserView();
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE(cases[k].Spanish);
        EXPECT_NE(got[k].find(cases[k].Has), std::string::npos) << got[k];
        if (*cases[k].HasNot) {
            EXPECT_EQ(got[k].find(cases[k].HasNot), std::string::npos) << got[k];
        }
    }
}

// Constructions of software messages on the fixture set: a passive "se"
// before the things it names, an infinitive label.
TEST(SpanishEndToEnd, MessageConstructionsOnTheFixture) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"Se come la carne.", "Je się mięso."},
        {"No se come el libro.", "Nie je się książki."},
        {"Se usa el libro.", "Używa się książki."},
        {"Leer el libro.", "Przeczytanie książki."},
        // "más" + adjective: the comparative, the superlative in a group of
        // the definite article, which leads its noun.
        {"el perro más alto", "najwyższy pies"},
        {"El perro es más alto.", "Pies jest wyższy."},
        // A question opening with its verb asks yes or no.
        {"¿Come el perro?", "Czy je pies?"},
        {"¿No viene?", "Czy nie przychodzi?"},
    };
    for (const auto& [spanish, polish] : cases) EXPECT_EQ(Translate(spanish), polish) << spanish;
    // Decomposed accents (n + combining tilde, a + combining acute) read as
    // the composed letters.
    EXPECT_EQ(Translate("El perro pequen\u0303o es ra\u0301pido."), Translate("El perro pequeño es rápido."));
    EXPECT_EQ(Translate("El perro pequen\u0303o es ra\u0301pido.").find("pequ"), std::string::npos);
}
