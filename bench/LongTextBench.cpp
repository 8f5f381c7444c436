// What a pasted text without line breaks costs: one paragraph of ordinary
// sentences through each of the three ways a user translates a text, each a
// fresh process, at 1, 2 and 4 times a base size, against the reference of
// the same sentences one to a line (each line a paragraph of its own):
//   dictool  `dictool translate` over the text file;
//   window   the translator window's translation run (the source pane
//            holding the text, the run writing into the translation pane
//            with its tracking, the panes never shown);
//   fast     the same run with the option of fast translation, which keeps
//            no word tracking;
//   html     the HTML file run of the window over a page holding the text as
//            one <p> paragraph, the reference one <p> per sentence.
// Prints per path, direction and size the seconds (user + system) and the
// peak memory of each, and their ratios; time per byte and memory should
// stay flat as the size grows. The answers are checked: every output about
// as long as its input, and the paragraph's translation holding the
// reference's translation of a sample sentence.
//
// The window's panes hold the source and its translation themselves, and
// its tracking a few bytes for every word of both; the row "panes" is a
// process that only fills the panes with the source and with the window
// run's translation of it (the source twice when the window path was not
// run): what the two documents cost before any run, tracking or engine.
// With both rows, "beyond panes" closes the output: per direction and size
// what the window's run keeps beyond its documents, in MB. The row "shown"
// is a process that only shows the source pane holding the text (offscreen,
// painted once): what the toolkit needs to lay out and show the paragraph,
// which a window that shows its panes pays on top of the documents.
//
// Usage: LongTextBench [BASE_KB] [DICTIONARY_FOLDER] [PATHS]
//   BASE_KB: the size of the 1x paragraph (default 2560, so 4x is 10 MB);
//   DICTIONARY_FOLDER: the pair's dictionaries (default the build's real
//   dictionaries); PATHS: a comma list of dictool, window, fast, html,
//   panes, shown (default all).
// The child modes (run by the bench itself):
//   LongTextBench --window|--fast|--html|--panes|--shown es-pl|pl-es FOLDER INPUT OUTPUT [TRANSLATION]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QString>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "analysis/polish/untTranslatorPl.h"
#include "analysis/spanish/untTranslatorEs.h"
#include "bench/BenchPaneRun.h"
#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/qt/untControlText.h"
#include "foundation/untCodePages.h"
#include "foundation/untQXRConsts.h"
#include "platform/core/FileIO.h"
#include "platform/core/ProcessMemory.h"
#include "platform/qt/QtSyncDispatcher.h"
#include "settings/untTransUstawienia.h"
#include "translator_window/untTlumaczPlikHTML.h"
#include "translator_window/untTranslatorThread.h"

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

// Runs the program with the arguments, the input file as its standard
// input and its standard output into a file. The child is a new image: its
// peak memory is its own (the bench keeps no large text while it forks).
TCost Run(const std::vector<std::string>& args, const fs::path& in, const fs::path& out) {
    TCost cost;
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int i = ::open(in.c_str(), O_RDONLY);
        const int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (i < 0 || o < 0) ::_exit(127);
        ::dup2(i, 0);
        ::dup2(o, 1);
        ::execv(argv[0], argv.data());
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

// The lines of a file (without their breaks).
std::vector<std::string> Lines(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream in(path, std::ios::binary);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The sentences of a text of about the size: the k-th sentence of the text.
const std::string& SentenceAt(const std::vector<std::string>& sentences, std::size_t k) {
    return sentences[(k * 7 + k / sentences.size()) % sentences.size()];
}

// The inputs of one size, written sentence by sentence so that the bench
// itself never holds a long text: the paragraph and the lines as text and
// as a page. Answers the number of sentences.
std::size_t WriteInputs(const std::vector<std::string>& sentences, std::size_t bytes, const fs::path& dir) {
    std::ofstream para(dir / "paragraph.txt", std::ios::binary), lines(dir / "lines.txt", std::ios::binary);
    std::ofstream paraPage(dir / "paragraph.html", std::ios::binary),
        linesPage(dir / "lines.html", std::ios::binary);
    const char* head =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Texto</title></head><body>\n";
    paraPage << head << "<p>";
    linesPage << head;
    std::size_t written = 0, count = 0;
    for (; written < bytes; ++count) {
        const std::string& s = SentenceAt(sentences, count);
        if (count > 0) {
            para << ' ';
            paraPage << ' ';
        }
        para << s;
        paraPage << s;
        lines << s << '\n';
        linesPage << "<p>" << s << "</p>\n";
        written += s.size() + 1;
    }
    para << '\n';
    paraPage << "</p>\n</body></html>\n";
    linesPage << "</body></html>\n";
    return count;
}

// The answers of a paragraph run and its reference: each about as long as
// its input, the reference with a line for each sentence, and the
// paragraph's translation holding what the reference made of a sample
// sentence (one that ends no question and starts no text).
bool GoodAnswers(const std::string& path, const fs::path& dir, std::size_t count, std::string& why) {
    const bool html = path == "html";
    const fs::path paraIn = dir / (html ? "paragraph.html" : "paragraph.txt");
    const fs::path linesIn = dir / (html ? "lines.html" : "lines.txt");
    const auto paraSize = fs::file_size(paraIn), linesSize = fs::file_size(linesIn);
    const auto paraOut = fs::file_size(dir / "paragraph.out"), linesOut = fs::file_size(dir / "lines.out");
    if (paraOut < paraSize / 2 || linesOut < linesSize / 2) {
        why = "an output much shorter than its input (" + std::to_string(paraOut) + " and " +
              std::to_string(linesOut) + " bytes)";
        return false;
    }
    if (path == "panes" || path == "shown") return true;
    const std::vector<std::string> reference = Lines(dir / "lines.out");
    // The page's lines are its head, one per sentence, and its end.
    const std::size_t first = html ? 2 : 0;
    if (reference.size() < first + count) {
        why = "the reference has " + std::to_string(reference.size()) + " lines for " +
              std::to_string(count) + " sentences";
        return false;
    }
    std::string sample = reference[first + 1];
    if (html) {
        if (!sample.starts_with("<p>") || !sample.ends_with("</p>")) {
            why = "the reference's page changed its markup: " + sample;
            return false;
        }
        sample = sample.substr(3, sample.size() - 7);
    }
    const std::string translated = ReadAll(dir / "paragraph.out");
    if (sample.empty() || translated.find(sample) == std::string::npos) {
        why = "the paragraph's translation lacks the reference's \"" + sample + "\"";
        return false;
    }
    return true;
}

// ---- the child modes

bool OpenPair(TLanguageId source, TLanguageId target, const std::string& folder) {
    RegisterSpanishAnalysis();
    RegisterPolishAnalysis();
    SetDictionaryDataFolder(folder);
    TZestawSlownikow& set = DictionarySets().SetOfPair(source, target);
    set.Open(true, false, std::string(), folder, false);
    SetDictionaryDataFolder("");
    return set.SubSet(ClientKeyTranslation).MainView.Count() > 0;
}

// The pane's plain text into the file in UTF-8, a piece at a time: the
// child's peak is the window's, not that of a copy of its text made to be
// written out.
bool WritePaneUtf8(const std::string& path, QTextEdit& pane) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    const QTextDocument& document = *pane.document();
    const int end = document.characterCount() - 1;
    constexpr int Piece = 1 << 16;
    // Inside an edit the reading cursor lays nothing out: outside one it
    // would lay the long paragraph out, a cost of this writing, not of the
    // window. Nothing here listens to the document's change signals.
    QTextCursor edit(pane.document());
    edit.beginEditBlock();
    for (int at = 0; at < end;) {
        int to = std::min(end, at + Piece);
        QString piece = DocumentSubText(document, at, to - at);
        // A piece never ends inside a surrogate pair.
        if (to < end && !piece.isEmpty() && piece.back().isHighSurrogate()) {
            piece.chop(1);
            --to;
        }
        // As QTextDocument::toPlainText writes them.
        for (QChar& c : piece) {
            switch (c.unicode()) {
            case u'\r':
            case u'\v': c = u'\n'; break;
            case QChar::Nbsp: c = u' '; break;
            default: break;
            }
        }
        const QByteArray bytes = piece.toUtf8();
        out.write(bytes.constData(), bytes.size());
        at = to;
    }
    edit.endEditBlock();
    out.flush();
    return static_cast<bool>(out);
}

// A text file as a user pastes it: without its last line break.
bool ReadPastedText(const std::string& path, QString& text) {
    std::string bytes;
    if (ReadWholeFile(path, bytes, std::size_t{1} << 30) != TFileRead::Ok) return false;
    if (!bytes.empty() && bytes.back() == '\n') bytes.pop_back();
    text = QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return true;
}

// The translator window's run over a pane holding the input text; the
// translation pane's text is the output. With panesOnly nothing is
// translated: the translation pane gets the translation file's text, or the
// input text when there is none.
int WindowChild(TLanguageId source, TLanguageId target, const std::string& in, const std::string& out,
                bool panesOnly, const std::string& translation) {
    QTextEdit sourcePane;
    QTextEdit targetPane;
    sourcePane.resize(800, 600);
    targetPane.resize(800, 600);
    // Filled as the window fills a pane, with its caret at the start.
    {
        QString text;
        if (!ReadPastedText(in, text)) return 2;
        SetEditTextW(&sourcePane, text);
        if (panesOnly && translation.empty()) SetEditTextW(&targetPane, text);
    }
    if (panesOnly && !translation.empty()) {
        QString text;
        if (!ReadPastedText(translation, text)) return 2;
        SetEditTextW(&targetPane, text);
    }
    if (!panesOnly) {
        TBenchPaneRun pane(sourcePane, targetPane, source, target);
        TTranslatorThread& run = pane.Run;
        run.Start();
        WaitForWorker(run);
        if (run.ErrorCode() != 0 || !run.Completed) return 3;
    }
    return WritePaneUtf8(out, targetPane) ? 0 : 4;
}

// The source pane holding the input text, shown and painted; its text is
// the output.
int ShownChild(const std::string& in, const std::string& out) {
    QTextEdit pane;
    pane.resize(800, 600);
    {
        QString text;
        if (!ReadPastedText(in, text)) return 2;
        pane.setPlainText(text);
    }
    pane.show();
    QApplication::processEvents();
    pane.grab();
    return WritePaneUtf8(out, pane) ? 0 : 4;
}

int HtmlChild(TLanguageId source, TLanguageId target, const std::string& in, const std::string& out) {
    THtmlFileJob job;
    job.InputName = QString::fromStdString(in);
    job.OutputName = QString::fromStdString(out);
    job.Direction = LanguagesToDirection(source, target);
    return RunHtmlFile(job, [] { return false; }) == THtmlFileRunEnd::Translated ? 0 : 3;
}

int Child(int argc, char** argv) {
    if (argc < 6) return 2;
    const std::string mode = argv[1], pair = argv[2], folder = argv[3], in = argv[4], out = argv[5];
    const TLanguageId source = pair == "es-pl" ? LangSpanish : LangPolish;
    const TLanguageId target = source == LangSpanish ? LangPolish : LangSpanish;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // As the programs that hold the panes set up their memory.
    ReturnLargeBlocksToSystem();
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    InstallQtSyncDispatcher();
    Settings().ZapisujPlikiTymczasowe = false;
    Settings().TlumaczenieDoArchiwum = false;
    if (mode != "--panes" && mode != "--shown" && !OpenPair(source, target, folder)) return 2;
    int result = 2;
    if (mode == "--fast") Settings().SzybkieTlumaczenie = true;
    if (mode == "--window" || mode == "--fast" || mode == "--panes")
        result = WindowChild(source, target, in, out, mode == "--panes", argc > 6 ? argv[6] : "");
    else if (mode == "--html")
        result = HtmlChild(source, target, in, out);
    else if (mode == "--shown")
        result = ShownChild(in, out);
    RemoveQtSyncDispatcher();
    return result;
}

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strncmp(argv[1], "--", 2) == 0) return Child(argc, argv);
    const long baseKb = argc > 1 ? std::max(1L, std::atol(argv[1])) : 2560;
    std::string folder = argc > 2 ? argv[2] : VERTANIX_BUILD_DIR "/dictionaries/";
    if (!folder.empty() && folder.back() != '/') folder += '/';
    const std::string only = argc > 3 ? argv[3] : "dictool,window,fast,html,panes,shown";
    const std::string self = fs::canonical("/proc/self/exe").string();
    const fs::path dir = fs::temp_directory_path() / ("longtext-bench-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    bool ok = true;
    // The paragraph's peak of the window and of its panes alone, per
    // direction and size.
    std::map<std::pair<std::string, int>, std::pair<long, long>> peaks;
    std::printf("%-8s %-6s %6s %9s %9s %9s %9s %8s %8s\n", "path", "pair", "size", "para s", "para MB",
                "lines s", "lines MB", "s ratio", "MB ratio");
    for (const std::string path : {"dictool", "window", "fast", "html", "panes", "shown"}) {
        if (only.find(path) == std::string::npos) continue;
        for (const auto& [pair, sentences] : {std::pair{std::string("es-pl"), SpanishSentences},
                                              std::pair{std::string("pl-es"), PolishSentences}}) {
            for (const int times : {1, 2, 4}) {
                const std::size_t bytes =
                    static_cast<std::size_t>(baseKb) * 1024 * static_cast<std::size_t>(times);
                const std::size_t count = WriteInputs(sentences, bytes, dir);
                // The window run's translations, kept for the panes' row.
                const fs::path translated = dir / ("window-" + pair + "-" + std::to_string(times));
                const auto command = [&](const fs::path& input) -> std::vector<std::string> {
                    if (path == "dictool") return {DICTOOL_PATH, "translate", pair, "--folder", folder};
                    std::vector<std::string> args{self, "--" + path, pair, folder, input.string(),
                                                  (dir / "child.out").string()};
                    const fs::path translation =
                        translated.string() + (input.filename() == "paragraph.txt" ? ".para" : ".lines");
                    if (path == "panes" && fs::exists(translation)) args.push_back(translation.string());
                    return args;
                };
                const bool html = path == "html";
                const fs::path paraIn = dir / (html ? "paragraph.html" : "paragraph.txt");
                const fs::path linesIn = dir / (html ? "lines.html" : "lines.txt");
                const auto output = [&](const char* name) {
                    // The child modes write their output file themselves.
                    if (path != "dictool") fs::rename(dir / "child.out", dir / name);
                };
                const TCost p = Run(command(paraIn), paraIn, dir / "paragraph.out");
                if (p.Status == 0) output("paragraph.out");
                const TCost l = Run(command(linesIn), linesIn, dir / "lines.out");
                if (l.Status == 0) output("lines.out");
                std::string why;
                if (p.Status != 0 || l.Status != 0) {
                    why = "status " + std::to_string(p.Status) + "/" + std::to_string(l.Status);
                } else {
                    GoodAnswers(path, dir, count, why);
                }
                if (!why.empty()) {
                    std::printf("%-8s %-6s %5ldK a wrong answer: %s\n", path.c_str(), pair.c_str(),
                                baseKb * times, why.c_str());
                    ok = false;
                    continue;
                }
                if (path == "window") {
                    fs::copy_file(dir / "paragraph.out", translated.string() + ".para",
                                  fs::copy_options::overwrite_existing);
                    fs::copy_file(dir / "lines.out", translated.string() + ".lines",
                                  fs::copy_options::overwrite_existing);
                    peaks[{pair, times}].first = p.PeakKb;
                }
                if (path == "panes") peaks[{pair, times}].second = p.PeakKb;
                std::printf("%-8s %-6s %5ldK %9.2f %9.1f %9.2f %9.1f %8.2f %8.2f\n", path.c_str(),
                            pair.c_str(), baseKb * times, p.Seconds, p.PeakKb / 1024.0, l.Seconds,
                            l.PeakKb / 1024.0, p.Seconds / l.Seconds,
                            static_cast<double>(p.PeakKb) / static_cast<double>(l.PeakKb));
                std::fflush(stdout);
            }
        }
    }
    bool header = false;
    for (const auto& [key, peak] : peaks) {
        if (peak.first == 0 || peak.second == 0) continue;
        if (!header) std::printf("\n%-8s %-6s %6s %9s %9s %9s\n", "beyond", "pair", "size", "window MB",
                                 "panes MB", "beyond MB");
        header = true;
        std::printf("%-8s %-6s %5ldK %9.1f %9.1f %9.1f\n", "window", key.first.c_str(), baseKb * key.second,
                    peak.first / 1024.0, peak.second / 1024.0, (peak.first - peak.second) / 1024.0);
    }
    fs::remove_all(dir);
    return ok ? 0 : 1;
}
