// The generated Spanish forms of common words checked against an independent
// spelling dictionary (hunspell with es_ES, installed by scripts/setup.sh).
// The test skips, saying so, when either is missing.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"
#include "morphology/tests/HunspellCheck.h"
#include "morphology/untHiszpCzasownik.h"
#include "morphology/untHiszpFormy.h"
#include "morphology/untHiszpTabela.h"

namespace {

// The 200 most common Spanish verbs.
const char* const commonVerbs[] = {
    "ser",        "estar",      "haber",      "tener",       "hacer",      "poder",      "decir",
    "ir",         "ver",        "dar",        "saber",       "querer",     "llegar",     "pasar",
    "deber",      "poner",      "parecer",    "quedar",      "creer",      "hablar",     "llevar",
    "dejar",      "seguir",     "encontrar",  "llamar",      "venir",      "pensar",     "salir",
    "volver",     "tomar",      "conocer",    "vivir",       "sentir",     "tratar",     "mirar",
    "contar",     "empezar",    "esperar",    "buscar",      "existir",    "entrar",     "trabajar",
    "escribir",   "perder",     "producir",   "ocurrir",     "entender",   "pedir",      "recibir",
    "recordar",   "terminar",   "permitir",   "aparecer",    "conseguir",  "comenzar",   "servir",
    "sacar",      "necesitar",  "mantener",   "resultar",    "leer",       "caer",       "cambiar",
    "presentar",  "crear",      "abrir",      "considerar",  "oír",        "acabar",     "convertir",
    "ganar",      "formar",     "traer",      "partir",      "morir",      "aceptar",    "realizar",
    "suponer",    "comprender", "lograr",     "explicar",    "preguntar",  "tocar",      "reconocer",
    "estudiar",   "alcanzar",   "nacer",      "dirigir",     "correr",     "utilizar",   "pagar",
    "ayudar",     "gustar",     "jugar",      "escuchar",    "cumplir",    "ofrecer",    "descubrir",
    "levantar",   "intentar",   "usar",       "decidir",     "repetir",    "olvidar",    "valer",
    "comer",      "mostrar",    "ocupar",     "mover",       "continuar",  "suceder",    "fijar",
    "referir",    "acercar",    "dedicar",    "aprender",    "comprar",    "subir",      "evitar",
    "interesar",  "cerrar",     "echar",      "responder",   "sufrir",     "importar",   "obtener",
    "observar",   "indicar",    "imaginar",   "soler",       "detener",    "desarrollar", "señalar",
    "elegir",     "preparar",   "proponer",   "demostrar",   "significar", "reunir",     "faltar",
    "acompañar",  "desear",     "enseñar",    "construir",   "vender",     "representar", "recoger",
    "lanzar",     "establecer", "andar",      "matar",       "determinar", "tardar",     "sentar",
    "dormir",     "asegurar",   "despertar",  "beber",       "mandar",     "romper",     "conducir",
    "cortar",     "viajar",     "pertenecer", "llenar",      "volar",      "nadar",      "limpiar",
    "cocinar",    "bailar",     "cantar",     "invitar",     "visitar",    "abandonar",  "aumentar",
    "celebrar",   "compartir",  "defender",   "depender",    "describir",  "destruir",   "dibujar",
    "disfrutar",  "distinguir", "doler",      "enviar",      "huir",       "incluir",    "insistir",
    "lavar",      "medir",      "mentir",     "merecer",     "negar",      "obedecer",   "oler",
    "preferir",   "probar",     "prohibir",   "proteger",    "reír",       "rogar",      "sonar",
    "sonreír",    "soñar",      "traducir",   "vestir",      "averiguar",  "actuar",
    // and verbs with an i or u in hiatus
    "rehusar",    "aislar",     "ahumar",     "aullar",      "cohibir",
};

// Reflexive verbs, whose whole inflection table is checked with its pronouns.
const char* const reflexiveVerbs[] = {
    "levantarse", "sentarse", "vestirse", "irse",     "ponerse",   "quedarse",  "llamarse", "acostarse",
    "despertarse", "divertirse", "sentirse", "moverse", "reírse", "dormirse", "quejarse", "hacerse",
    "arrepentirse", "abstenerse", "detenerse",
};

// Common nouns with their gender codes (1 masculine, 2 feminine, 3 both).
const struct {
    // Held in UTF-8 and converted with Lit before it is inflected; the code is plain ASCII and is
    // passed on as it stands.
    const char* Word;
    const char* Code;
} commonNouns[] = {
    {"año", "1"}, {"tiempo", "1"}, {"día", "1"}, {"hombre", "1"}, {"mundo", "1"}, {"país", "1"},
    {"caso", "1"}, {"gobierno", "1"}, {"momento", "1"}, {"lugar", "1"}, {"trabajo", "1"},
    {"problema", "1"}, {"punto", "1"}, {"grupo", "1"}, {"hecho", "1"}, {"estado", "1"},
    {"nombre", "1"}, {"agua", "2"}, {"ejemplo", "1"}, {"sistema", "1"}, {"proceso", "1"},
    {"cuerpo", "1"}, {"padre", "1"}, {"hijo", "1"}, {"niño", "1"}, {"libro", "1"},
    {"amigo", "1"}, {"señor", "1"}, {"paso", "1"}, {"orden", "1"}, {"camino", "1"},
    {"centro", "1"}, {"lado", "1"}, {"hermano", "1"}, {"interés", "1"}, {"pueblo", "1"},
    {"programa", "1"}, {"poder", "1"}, {"juego", "1"}, {"modo", "1"}, {"tipo", "1"},
    {"resultado", "1"}, {"valor", "1"}, {"sentido", "1"}, {"proyecto", "1"}, {"desarrollo", "1"},
    {"servicio", "1"}, {"cambio", "1"}, {"medio", "1"}, {"papel", "1"}, {"precio", "1"},
    {"número", "1"}, {"mes", "1"}, {"fin", "1"}, {"presidente", "1"}, {"partido", "1"},
    {"trabajador", "1"}, {"tema", "1"}, {"movimiento", "1"}, {"espacio", "1"}, {"mercado", "1"},
    {"dinero", "1"}, {"coche", "1"}, {"árbol", "1"}, {"color", "1"}, {"corazón", "1"},
    {"ojo", "1"}, {"pie", "1"}, {"perro", "1"}, {"gato", "1"}, {"mar", "1"}, {"sol", "1"},
    {"viaje", "1"}, {"hotel", "1"}, {"restaurante", "1"}, {"animal", "1"}, {"autobús", "1"},
    {"tren", "1"}, {"avión", "1"}, {"reloj", "1"}, {"lápiz", "1"}, {"examen", "1"},
    {"joven", "3"}, {"jardín", "1"}, {"sofá", "1"}, {"café", "1"}, {"menú", "1"}, {"rey", "1"},
    {"virus", "1"}, {"análisis", "1"}, {"origen", "1"}, {"volumen", "1"}, {"carácter", "1"},
    {"régimen", "1"}, {"ciudadano", "1"}, {"profesor", "1"}, {"doctor", "1"}, {"director", "1"},
    {"ordenador", "1"}, {"teléfono", "1"}, {"periódico", "1"}, {"barrio", "1"}, {"pan", "1"},
    {"pez", "1"}, {"vida", "2"}, {"vez", "2"}, {"casa", "2"}, {"parte", "2"}, {"forma", "2"},
    {"manera", "2"}, {"mujer", "2"}, {"historia", "2"}, {"ciudad", "2"}, {"guerra", "2"},
    {"noche", "2"}, {"persona", "2"}, {"cosa", "2"}, {"empresa", "2"}, {"madre", "2"},
    {"familia", "2"}, {"palabra", "2"}, {"muerte", "2"}, {"idea", "2"}, {"cuenta", "2"},
    {"hora", "2"}, {"razón", "2"}, {"política", "2"}, {"mano", "2"}, {"calle", "2"},
    {"sociedad", "2"}, {"situación", "2"}, {"verdad", "2"}, {"economía", "2"}, {"fuerza", "2"},
    {"luz", "2"}, {"voz", "2"}, {"tierra", "2"}, {"puerta", "2"}, {"mesa", "2"},
    {"ventana", "2"}, {"escuela", "2"}, {"universidad", "2"}, {"clase", "2"}, {"semana", "2"},
    {"música", "2"}, {"película", "2"}, {"canción", "2"}, {"imagen", "2"}, {"relación", "2"},
    {"información", "2"}, {"actividad", "2"}, {"posibilidad", "2"}, {"necesidad", "2"},
    {"realidad", "2"}, {"condición", "2"}, {"opinión", "2"}, {"acción", "2"}, {"educación", "2"},
    {"lengua", "2"}, {"pregunta", "2"}, {"respuesta", "2"}, {"cabeza", "2"}, {"cara", "2"},
    {"boca", "2"}, {"flor", "2"}, {"hoja", "2"}, {"fruta", "2"}, {"leche", "2"}, {"carne", "2"},
    {"comida", "2"}, {"bebida", "2"}, {"playa", "2"}, {"montaña", "2"}, {"isla", "2"},
    {"nube", "2"}, {"lluvia", "2"}, {"nieve", "2"}, {"estrella", "2"}, {"ley", "2"},
    {"red", "2"}, {"raíz", "2"}, {"nariz", "2"}, {"crisis", "2"}, {"tesis", "2"}, {"foto", "2"},
    {"moto", "2"}, {"espécimen", "1"}, {"tórax", "1"},
};

// Common adjectives.
const char* const commonAdjectives[] = {
    "grande", "bueno", "nuevo", "primero", "mismo", "último", "largo", "mayor", "general", "social",
    "político", "importante", "solo", "alto", "propio", "cierto", "público", "nacional", "mejor", "pequeño",
    "posible", "blanco", "negro", "rojo", "verde", "azul", "amarillo", "gris", "feliz", "triste", "fácil",
    "difícil", "joven", "viejo", "bonito", "feo", "rico", "pobre", "fuerte", "débil", "caliente", "frío",
    "limpio", "sucio", "rápido", "lento", "antiguo", "corto", "ancho", "estrecho", "alegre", "serio",
    "simple", "común", "útil", "interesante", "inteligente", "tonto", "amable", "cortés", "español",
    "inglés", "francés", "alemán", "andaluz", "japonés", "marroquí", "hindú", "especial", "real",
    "principal", "central", "natural", "final", "local", "humano", "económico", "internacional", "siguiente",
    "anterior", "superior", "interior", "exterior", "menor", "peor", "único", "libre", "claro", "oscuro",
    "seguro", "enfermo", "sano", "lleno", "vacío", "barato", "caro", "dulce", "amargo", "suave", "duro",
    "ligero", "pesado", "trabajador", "hablador", "encantador", "marrón", "ulterior", "multicolor",
};

// Forms the spelling dictionary rejects, with the reason they stay.
const std::map<std::string, std::string> knownGoodRejects = {
    {"andéis", "present subjunctive of andar"},
    {"olamos", "present subjunctive of oler"},
    {"oláis", "present subjunctive of oler"},
    {"oíd", "imperative of oír"},
    {"reíd", "imperative of reír"},
    {"sonreíd", "imperative of sonreír"},
    {"habed", "old imperative of haber, the only one the verb has"},
    {"convirtiereis", "future subjunctive, missing from the dictionary for stem-changing verbs"},
    {"durmiereis", "future subjunctive"},
    {"divirtiereis", "future subjunctive"},
    {"mintiereis", "future subjunctive"},
    {"muriereis", "future subjunctive"},
    {"prefiriereis", "future subjunctive"},
    {"refiriereis", "future subjunctive"},
    {"sintiereis", "future subjunctive"},
    {"sirviereis", "future subjunctive"},
    {"arrepintiereis", "future subjunctive"},
    {"podida", "the participle of poder only stands in compound tenses, but every verb gets all four"},
    {"podidas", "the same"},
    {"podidos", "the same"},
    {"hindús", "plural of hindú; Spanish writes hindús beside hindúes"},
};

// soler has only the tenses that its inflection table shows.
bool RowShownFor(std::string_view verb, int row) {
    // The test is a range over row numbers, so it relies on the present rows and the imperfect
    // rows standing next to each other in the enumeration. A row inserted between svPr1 and svI6
    // would be let through for "soler" as well. Other verbs pass with each of their rows.
    return verb != "soler" || (row >= svPr1 && row <= svI6);
}

// Breaks a form into single words, since a spelling dictionary knows words and not phrases: "he
// hablado" adds "he" and "hablado", and "me levanto" adds "me" and "levanto". An empty form adds
// nothing, so callers may pass empty table slots without a check.
void AddWords(std::string_view form8bit, std::set<std::string>& words) {
    // The conversion comes first because the collected words are later compared with the UTF-8
    // keys of knownGoodRejects, and an accented word left in the code page would never match its
    // key.
    std::stringstream parts(AnsiToUtf8Text(form8bit, LangSpanish));
    for (std::string w; parts >> w;) words.insert(w);
}

// Gathers the forms of the four word lists into one set, has hunspell check the set in a single
// call, and accepts a rejected word only if knownGoodRejects lists it. The forms come from the
// same tables that the selecting calls read, so a spelling mistake in a rarely requested person or
// tense is found too.
TEST(SpanishSpelling, CommonWordsAreSpeltRight) {
    // The lookup comes before the forms are built, so a machine without the program or the
    // dictionary skips at once. GTEST_SKIP leaves the test body, and nothing below it runs.
    const std::string program = FindProgram("hunspell");
    if (program.empty() || !HaveHunspellDictionary("es_ES"))
        GTEST_SKIP() << "hunspell or its es_ES dictionary is not installed (scripts/setup.sh installs them)";
    // A set, because many forms repeat: auxiliaries such as "he" come back with verb after verb,
    // and "hablaba" serves two persons. Each spelling is thus checked and reported once.
    std::set<std::string> words;
    for (const char* verb : commonVerbs) {
        // ConjugateSpanishVerb fills the table that the loop below reads through SpanishVerbForms,
        // so the two must stay together. An ASSERT is used because, after a refusal, the rows
        // would not hold this verb's forms and the words collected from them would prove nothing.
        ASSERT_EQ(ConjugateSpanishVerb(Lit(verb, LangSpanish), "61"), scrBuilt) << verb;
        // Goes through the rows by number, without naming tenses, so a row added to the
        // enumeration is checked without a change here. RowShownFor drops the rows of "soler" that
        // its displayed table does not show.
        for (int row = 0; row < svRowCount; ++row)
            if (RowShownFor(verb, row)) AddWords(SpanishVerbForms().Rows[row], words);
    }
    // Reflexive verbs are read from the displayed table instead of the raw rows. That way the
    // pronouns are checked where they are joined to the verb, as in "levántate" and "levantaos",
    // where accents and letters change.
    for (const char* verb : reflexiveVerbs) {
        TOdmianaTabArray rows;
        ASSERT_TRUE(SpanishVerbTable(Lit(verb, LangSpanish), "61", rows)) << verb;
        // The return value alone does not prove that there are rows: SpanishVerbTable also returns
        // true with an empty table when the word is no infinitive. The lower bound catches that
        // case and a table cut short; the full table of "hablar" has 56 rows.
        ASSERT_GT(rows.size(), 50u) << verb;
        // Row 0 holds the column headings "singular" and "plural", which are not forms of the
        // verb. Section titles have an empty singular and are passed over by the condition below,
        // and the labels are not collected at all.
        for (std::size_t i = 1; i < rows.size(); ++i)
            if (!rows[i].Singular.empty()) {
                AddWords(rows[i].Singular, words);
                // The plural may be empty, as it is for the infinitive and the gerunds, and then
                // adds nothing.
                AddWords(rows[i].Plural, words);
            }
    }
    for (const auto& noun : commonNouns) {
        // Kept in a variable because the inflection takes the code page form, while the failure
        // message prints the UTF-8 original from the list.
        const std::string word = Lit(noun.Word, LangSpanish);
        ASSERT_EQ(InflectSpanishNoun(word, noun.Code), sirDone) << noun.Word;
        // Takes the slots of the table without asking which are filled. A noun with code "1" or
        // "2" and one with code "3" use different slots, and the unused ones are empty strings
        // that AddWords ignores.
        for (const std::string& form : SpanishNounForms().Forms) AddWords(form, words);
    }
    for (const char* adjective : commonAdjectives) {
        // The whole list goes under the plain adjective code "4", including words with a single
        // form for both genders such as "verde" and "marrón". The feminine slots are checked as
        // well, so a wrongly added "a" on such a word would reach the dictionary.
        ASSERT_EQ(InflectSpanishAdjective(Lit(adjective, LangSpanish), "4"), sirDone) << adjective;
        for (const std::string& form : SpanishAdjectiveForms().Forms) AddWords(form, words);
    }
    // The whole set goes over in one call, after the loops are done, instead of one call for each
    // word.
    const std::set<std::string> rejects = HunspellRejects(program, "es_ES", words);
    // EXPECT lets the loop go on, so one run lists each unknown reject. The check works in one
    // direction only: "andéis" passes because it is a key of the map, but an entry that hunspell
    // no longer rejects stays unnoticed. The reasons in the map are for the reader and are not
    // compared.
    for (const std::string& w : rejects)
        EXPECT_TRUE(knownGoodRejects.count(w)) << "hunspell rejects \"" << w << "\"";
}

}  // namespace
