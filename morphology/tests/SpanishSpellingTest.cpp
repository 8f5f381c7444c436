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
#include "morphology/untHiszpCzasownik.h"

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
};

// Forms the spelling dictionary does not know although Spanish writes them.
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
    {"mintiereis", "future subjunctive"},
    {"muriereis", "future subjunctive"},
    {"prefiriereis", "future subjunctive"},
    {"refiriereis", "future subjunctive"},
    {"sintiereis", "future subjunctive"},
    {"sirviereis", "future subjunctive"},
    {"podida", "the participle of poder only stands in compound tenses, but every verb gets all four"},
    {"podidas", "the same"},
    {"podidos", "the same"},
};

// soler has only the tenses that its inflection table shows.
bool RowShownFor(std::string_view verb, int row) {
    return verb != "soler" || (row >= svPr1 && row <= svI6);
}

std::string FindProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::filesystem::path candidate = std::filesystem::path(dir) / name;
        if (!dir.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

bool HaveSpanishDictionary() {
    for (const char* dir : {"/usr/share/hunspell", "/usr/share/myspell", "/usr/share/myspell/dicts"})
        if (std::filesystem::exists(std::filesystem::path(dir) / "es_ES.dic")) return true;
    return false;
}

// The words (UTF-8) that hunspell rejects; run with an argument list, no shell.
std::set<std::string> HunspellRejects(const std::string& program, const std::set<std::string>& words) {
    const std::filesystem::path input =
        std::filesystem::temp_directory_path() / ("vertanix-es-forms-" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream out(input);
        for (const std::string& w : words) out << w << "\n";
    }
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return {"<pipe failed>"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        const std::string file = input.string();
        const char* argv[] = {program.c_str(), "-i", "utf-8", "-d", "es_ES", "-l", file.c_str(), nullptr};
        ::execv(program.c_str(), const_cast<char* const*>(argv));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::filesystem::remove(input);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {"<hunspell failed>"};
    std::set<std::string> rejects;
    std::stringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) rejects.insert(line);
    return rejects;
}

void AddWords(std::string_view form8bit, std::set<std::string>& words) {
    std::stringstream parts(AnsiToUtf8Text(form8bit, LangSpanish));
    for (std::string w; parts >> w;) words.insert(w);
}

TEST(SpanishSpelling, CommonWordsAreSpeltRight) {
    const std::string program = FindProgram("hunspell");
    if (program.empty() || !HaveSpanishDictionary())
        GTEST_SKIP() << "hunspell or its es_ES dictionary is not installed (scripts/setup.sh installs them)";
    std::set<std::string> words;
    for (const char* verb : commonVerbs) {
        ASSERT_EQ(ConjugateSpanishVerb(Lit(verb, LangSpanish), "61"), scrBuilt) << verb;
        for (int row = 0; row < svRowCount; ++row)
            if (RowShownFor(verb, row)) AddWords(SpanishVerbForms().Rows[row], words);
    }
    const std::set<std::string> rejects = HunspellRejects(program, words);
    for (const std::string& w : rejects)
        EXPECT_TRUE(knownGoodRejects.count(w)) << "hunspell rejects \"" << w << "\"";
}

}  // namespace
