// What a pasted text without line breaks costs: one paragraph of ordinary
// sentences through `dictool translate` as a fresh process, at 1, 2 and 4
// times a base size, against the reference of the same sentences one to a
// line (each line a text of its own, as paragraphs are). Prints per size and
// direction the seconds (user + system) and the peak memory of each, and
// their ratios; time per byte and memory should stay flat as the size grows.
//
// Usage: LongTextBench [BASE_KB] [DICTIONARY_FOLDER]
//   BASE_KB: the size of the 1x paragraph (default 1024); DICTIONARY_FOLDER:
//   the pair's dictionaries (default the build's real dictionaries).
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Ordinary sentences of our own, as a text a user pastes holds them.
const std::vector<std::string> SpanishSentences = {
    "El perro de mi vecino duerme en el jardín todas las tardes.",
    "Mañana vamos a comprar pan y leche en la tienda de la esquina.",
    "Los niños juegan en el parque mientras sus padres leen el periódico.",
    "¿Dónde está la estación de tren más cercana?",
    "Mi hermana trabaja en un hospital grande en el centro de la ciudad.",
    "Ayer llovió mucho y las calles estaban llenas de agua.",
    "El profesor explicó la lección con mucha paciencia.",
    "Cuando llegué a casa, mi madre ya había preparado la cena.",
    "Este libro tiene muchas páginas, pero es muy interesante.",
    "Necesito un médico porque me duele la cabeza.",
    "El tren sale a las ocho y media de la mañana.",
    "Compramos un coche nuevo el año pasado.",
};
const std::vector<std::string> PolishSentences = {
    "Pies mojego sąsiada śpi w ogrodzie każdego popołudnia.",
    "Jutro pójdziemy kupić chleb i mleko w sklepie na rogu.",
    "Dzieci bawią się w parku, a ich rodzice czytają gazetę.",
    "Gdzie jest najbliższa stacja kolejowa?",
    "Moja siostra pracuje w dużym szpitalu w centrum miasta.",
    "Wczoraj bardzo padało i ulice były pełne wody.",
    "Nauczyciel wyjaśnił lekcję z wielką cierpliwością.",
    "Kiedy wróciłem do domu, matka już przygotowała kolację.",
    "Ta książka ma wiele stron, ale jest bardzo ciekawa.",
    "Potrzebuję lekarza, bo boli mnie głowa.",
    "Pociąg odjeżdża o wpół do dziewiątej rano.",
    "W zeszłym roku kupiliśmy nowy samochód.",
};

struct TCost {
    double Seconds = 0;
    long PeakKb = 0;
    int Status = -1;
};

// Runs dictool translate with the file as its input, its output into a file.
TCost Run(const std::string& pair, const std::string& folder, const fs::path& in, const fs::path& out) {
    TCost cost;
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int i = ::open(in.c_str(), O_RDONLY);
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (i < 0 || o < 0) ::_exit(127);
        ::dup2(i, 0);
        ::dup2(o, 1);
        ::execl(DICTOOL_PATH, DICTOOL_PATH, "translate", pair.c_str(), "--folder", folder.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    if (pid < 0) return cost;
    int status = 0;
    rusage usage{};
    if (::wait4(pid, &status, 0, &usage) != pid) return cost;
    cost.Status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    cost.Seconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    cost.PeakKb = usage.ru_maxrss;
    return cost;
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::size_t CountOf(const std::string& text, char c) {
    std::size_t n = 0;
    for (char k : text) n += k == c ? 1 : 0;
    return n;
}

} // namespace

int main(int argc, char** argv) {
    const long baseKb = argc > 1 ? std::max(1L, std::atol(argv[1])) : 1024;
    const std::string folder = argc > 2 ? argv[2] : VERTANIX_BUILD_DIR "/dictionaries/";
    const fs::path dir = fs::temp_directory_path() / ("longtext-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    bool ok = true;
    std::printf("%-6s %6s %10s %10s %10s %10s %8s %8s\n", "pair", "size", "para s", "para MB", "lines s",
                "lines MB", "s ratio", "MB ratio");
    for (const auto& [pair, sentences] :
         {std::pair{std::string("es-pl"), SpanishSentences}, std::pair{std::string("pl-es"), PolishSentences}}) {
        for (const int times : {1, 2, 4}) {
            const std::size_t bytes = static_cast<std::size_t>(baseKb) * 1024 * static_cast<std::size_t>(times);
            std::string paragraph;
            std::string lines;
            std::size_t count = 0;
            for (std::size_t k = 0; paragraph.size() < bytes; ++k, ++count) {
                const std::string& s = sentences[(k * 7 + k / sentences.size()) % sentences.size()];
                if (!paragraph.empty()) paragraph += ' ';
                paragraph += s;
                lines += s + '\n';
            }
            paragraph += '\n';
            const fs::path para = dir / "paragraph.txt", each = dir / "lines.txt";
            std::ofstream(para, std::ios::binary) << paragraph;
            std::ofstream(each, std::ios::binary) << lines;
            const TCost p = Run(pair, folder, para, dir / "paragraph.out");
            const TCost l = Run(pair, folder, each, dir / "lines.out");
            // The answers: one translated line for the paragraph, one per
            // sentence for the lines, each about as long as its source.
            const std::string po = ReadAll(dir / "paragraph.out"), lo = ReadAll(dir / "lines.out");
            const bool good = p.Status == 0 && l.Status == 0 && CountOf(po, '\n') == 1 &&
                              CountOf(lo, '\n') == count && po.size() > paragraph.size() / 2 &&
                              lo.size() > lines.size() / 2;
            if (!good) {
                std::printf("%s %ldx: a wrong answer (status %d/%d, %zu and %zu bytes)\n", pair.c_str(),
                            static_cast<long>(times), p.Status, l.Status, po.size(), lo.size());
                ok = false;
                continue;
            }
            std::printf("%-6s %5ldK %10.2f %10.1f %10.2f %10.1f %8.2f %8.2f\n", pair.c_str(),
                        baseKb * times, p.Seconds, p.PeakKb / 1024.0, l.Seconds, l.PeakKb / 1024.0,
                        p.Seconds / l.Seconds, static_cast<double>(p.PeakKb) / static_cast<double>(l.PeakKb));
        }
    }
    fs::remove_all(dir);
    return ok ? 0 : 1;
}
