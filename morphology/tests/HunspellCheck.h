// Running hunspell on generated forms, for the spelling tests of the
// morphology: with an argument list, no shell.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

inline std::string FindProgram(const std::string& name) {
    // The first executable match in PATH order wins; an empty result means not found, also when
    // PATH is unset.
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::filesystem::path candidate = std::filesystem::path(dir) / name;
        // An empty PATH element is passed over instead of standing for the current directory.
        if (!dir.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

// The dictionary (such as "es_ES") is installed where hunspell looks.
inline bool HaveHunspellDictionary(const std::string& dictionary) {
    for (const char* dir : {"/usr/share/hunspell", "/usr/share/myspell", "/usr/share/myspell/dicts"})
        if (std::filesystem::exists(std::filesystem::path(dir) / (dictionary + ".dic"))) return true;
    return false;
}

// The words (UTF-8) that hunspell with the dictionary rejects.
inline std::set<std::string> HunspellRejects(const std::string& program, const std::string& dictionary,
                                             const std::set<std::string>& words) {
    // The process number keeps test programs running side by side from overwriting each other's
    // list.
    const std::filesystem::path input = std::filesystem::temp_directory_path() /
                                        ("vertanix-" + dictionary + "-forms-" + std::to_string(::getpid()) + ".txt");
    {
        // The inner block closes the stream, so the words are on disk before hunspell opens the
        // file.
        std::ofstream out(input);
        for (const std::string& w : words) out << w << "\n";
    }
    int pipeFds[2];
    // A failure comes back as a made-up word, so a test expecting no rejects fails with a readable
    // reason.
    if (::pipe(pipeFds) != 0) return {"<pipe failed>"};
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(pipeFds[1], STDOUT_FILENO);
        ::close(pipeFds[0]);
        ::close(pipeFds[1]);
        const std::string file = input.string();
        // With -l hunspell prints only the words it rejects; execv needs the closing null.
        const char* argv[] = {program.c_str(), "-i", "utf-8", "-d", dictionary.c_str(), "-l", file.c_str(), nullptr};
        ::execv(program.c_str(), const_cast<char* const*>(argv));
        ::_exit(127);
    }
    ::close(pipeFds[1]);
    // The pipe is read to its end before the wait: a child blocked on a full pipe would never
    // exit.
    std::string output;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeFds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, n);
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    std::filesystem::remove(input);
    // Also catches a program that could not be started, as the child then exits with 127.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return {"<hunspell failed>"};
    std::set<std::string> rejects;
    std::stringstream lines(output);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) rejects.insert(line);
    return rejects;
}
