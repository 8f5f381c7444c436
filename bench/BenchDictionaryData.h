// What the benchmarks over dictionary files share: the words of the
// installed spelling dictionaries and dictool build.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "foundation/untCodePages.h"

namespace bench {

inline const char PolishWordList[] = "/usr/share/hunspell/pl_PL.dic";
inline const char SpanishWordList[] = "/usr/share/hunspell/es_ES.dic";

// The words of a spelling dictionary in UTF-8 (latin2: the file is
// ISO-8859-2, else UTF-8): its first line is a count, every other line a
// word and, after "/", its affix flags. Words with letters the language's
// code page lacks are left out.
inline std::vector<std::string> SpellingWords(const char* name, bool latin2) {
    std::ifstream in(name, std::ios::binary);
    if (!in) {
        std::cerr << "missing " << name << " (install hunspell-pl and hunspell-es)\n";
        std::exit(2);
    }
    std::vector<std::string> words;
    std::string line;
    std::getline(in, line);
    const TLanguageId lang = latin2 ? LangPolish : LangSpanish;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        line = line.substr(0, line.find('/'));
        line = line.substr(0, line.find('\t'));
        if (line.empty() || line.find('_') != std::string::npos || line.find('\\') != std::string::npos) continue;
        const std::string utf8 = latin2 ? AnsiToUtf8Text(Iso88592ToCp1250(line), lang) : line;
        if (AnsiToUtf8Text(Utf8ToAnsi(utf8, lang), lang) == utf8) words.push_back(utf8);
    }
    return words;
}

// dictool build FROM TO; ends the program when it fails.
inline void BuildDictionary(const std::string& from, const std::string& to) {
    const pid_t pid = fork();
    if (pid == 0) {
        execl(DICTOOL_PATH, DICTOOL_PATH, "build", from.c_str(), to.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::cerr << "dictool build " << to << " failed\n";
        std::exit(2);
    }
}

// The folder a benchmark makes its data in: the one the environment
// variable keepVariable names (kept), else a fresh temporary folder
// (prefix and the process id) removed at exit. Call once per program.
inline std::filesystem::path DataFolder(const char* keepVariable, const std::string& prefix) {
    namespace fs = std::filesystem;
    const char* keep = std::getenv(keepVariable);
    const fs::path folder = keep ? fs::path(keep) : fs::temp_directory_path() / (prefix + std::to_string(getpid()));
    fs::create_directories(folder);
    if (!keep) {
        static fs::path removeAtExit;
        removeAtExit = folder;
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(removeAtExit, ec);
        });
    }
    return folder;
}

} // namespace bench
