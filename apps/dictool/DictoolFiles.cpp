// dictool build, dump and check FILE: whole dictionary files in the formats
// that the program loads, made from readable UTF-8 sources and read back.
//
// Source format (UTF-8, one entry a line; empty lines and lines that begin
// with "#" are skipped): the key in the file's language, the key separator,
// the rest in the second language (bilingual files) or the file's language.
// Inside a line, {{xx}} (a two-letter language code) switches the language
// of the text that follows, and {{#N}} writes the byte N (decimal) as it is,
// for code bytes. dump writes the same format back, code bytes as {{#N}};
// it reads the whole rest in the rest language, so text written after a
// switch comes back in the letters of that language's code page.
//
// The type and the languages of a file come from its name as the program
// names dictionary files: codes, version and extension ("esppol2.sg" is a
// Spanish-Polish main dictionary, "esp2.so" the Spanish forms).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>

#include "DictoolCommands.h"
#include "DictoolCommon.h"
#include "dictionaries/untSlownikHasla.h"
#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untCodePages.h"
#include "foundation/untCollation.h"
#include "foundation/untInternalForm.h"
#include "foundation/untKod.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRConsts.h"

namespace {

struct TFileKind {
    TDictionaryType Type = 0;
    TLanguageId Lang1 = 0;
    TLanguageId Lang2 = 0;
    std::optional<char> SeparatorOption; // --key-separator
    bool Coded = false;
    // Filled from the file as the program sets it up (TProgramFile).
    char KeySeparator = '_';
    int KeyKind = 4;
    TLanguageId RestLang() const { return DictionaryTypes[Type].Bilingual ? Lang2 : Lang1; }
};

bool LangOfCode3(std::string_view code, TLanguageId& lang) {
    for (int i = 0; i < LangCount; ++i)
        if (PlLowerCase(code) == LangConsts[i].Code3) {
            lang = static_cast<TLanguageId>(i);
            return true;
        }
    return false;
}

// Reads the kind from the file name and the options that follow it
// (--plain: lines are not scrambled; --key-separator C).
bool ParseFileKind(const std::string& path, const TDictoolArgs& options, TFileKind& kind,
                   std::string& error) {
    const std::string name = std::filesystem::path(path).filename().string();
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos) {
        error = "the file name has no extension: " + name;
        return false;
    }
    const std::string ext = PlLowerCase(name.substr(dot + 1));
    bool typeFound = false;
    for (int t = 0; t < DictionaryTypeCount && !typeFound; ++t) {
        if (t == DictSearchResults || ext != DictionaryTypes[t].Extension) continue;
        kind.Type = static_cast<TDictionaryType>(t);
        typeFound = true;
    }
    if (!typeFound) {
        error = "no dictionary type has the extension " + ext;
        return false;
    }
    const std::string stem = name.substr(0, dot);
    const bool bilingual = DictionaryTypes[kind.Type].Bilingual;
    const std::size_t codesLength = bilingual ? 6 : 3;
    if (stem.size() < codesLength || !LangOfCode3(stem.substr(0, 3), kind.Lang1) ||
        (bilingual && !LangOfCode3(stem.substr(3, 3), kind.Lang2)) ||
        !std::all_of(stem.begin() + codesLength, stem.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        error = "the file name does not start with the language codes of its type: " + name;
        return false;
    }
    kind.Coded = AppConst().ScrambledDictionaries;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i] == "--plain") {
            kind.Coded = false;
        } else if (options[i] == "--key-separator" && i + 1 < options.size() && options[i + 1].size() == 1) {
            kind.SeparatorOption = options[++i][0];
        } else {
            error = "unknown option " + std::string(options[i]);
            return false;
        }
    }
    return true;
}

// The file object of the type in a dictionary set.
TSlownikHaslaLocal* SetFileOfType(TZestawSlownikow& set, TDictionaryType type) {
    switch (type) {
    case DictMain: return &set.MainFile;
    case DictForms: return &set.FormsFile;
    case DictUser: return &set.UserFile;
    case DictSecondMain: return &set.SecondMainFile;
    case DictCategories: return &set.CategoryFile1;
    case DictCollocations1: return &set.CollocFile1;
    case DictCollocations2: return &set.CollocFile2;
    case DictSentences: return &set.SentenceFile;
    case DictNames: return &set.NamesFile;
    case DictNotTranslated: return &set.NoTranslateFile;
    case DictData1:
    case DictData2: return &set.DataFile1;
    case DictRussianReplace: return &set.RussianFile;
    case DictNotes: return &set.NotesFile;
    case DictPronunciation: return &set.PronunciationFile;
    default: return nullptr;
    }
}

// A file object set up as the program sets up the file of its type: the
// dictionary set of the pair binds its views, and they give the file its key
// separator ("=" for categories, byte 0x14 for the archive, ...), key kind
// and headword rule. Build, dump and check so order and read every type as
// the look-ups will. Types that no set loads keep "_" and key kind 4. The
// options of the command (--plain, --key-separator) then apply on top, and
// the kind learns the separator and key kind in force.
class TProgramFile {
  public:
    explicit TProgramFile(TFileKind& kind) {
        // A file of one language reads the same in every pair that holds it.
        const TLanguageId second =
            DictionaryTypes[kind.Type].Bilingual ? kind.Lang2 : (kind.Lang1 == LangPolish ? LangSpanish : LangPolish);
        set_ = std::make_unique<TZestawSlownikow>(kind.Lang1, second);
        set_->SubSet(ClientKeyTranslation);
        file_ = SetFileOfType(*set_, kind.Type);
        if (file_ == nullptr) {
            file_ = &own_;
            own_.SetIdentity(AppProductNumber(), kind.Type, kind.Lang1, kind.Lang2);
            own_.SetCoding(AppProductNumber(), kind.Coded, "_", 4);
            own_.SetCharSets(LangToAlphabet(kind.Lang1), TCharSet(), TCharSet(), false);
        }
        const std::string separator =
            kind.SeparatorOption ? std::string(1, *kind.SeparatorOption) : file_->KeySeparator();
        file_->SetCoding(AppProductNumber(), kind.Coded, separator, file_->KeyKind());
        kind.KeySeparator = separator.empty() ? '\0' : separator[0];
        kind.KeyKind = file_->KeyKind();
    }
    TProgramFile(const TProgramFile&) = delete;
    TProgramFile& operator=(const TProgramFile&) = delete;

    TSlownikHaslaLocal& File() { return *file_; }

  private:
    std::unique_ptr<TZestawSlownikow> set_;
    TSlownikHaslaLocal own_;
    TSlownikHaslaLocal* file_ = nullptr;
};

// One source line to the 8-bit line; false with the reason.
bool SourceLineToBytes(std::string_view source, const TFileKind& kind, std::string& line,
                       std::string& error) {
    TLanguageId lang = kind.Lang1;
    bool inKey = true;
    std::string pending; // UTF-8 text not yet converted
    line.clear();
    const auto flush = [&] {
        line += Lit(pending, lang); // 8-bit as the engine holds it
        pending.clear();
    };
    try {
        for (std::size_t i = 0; i < source.size();) {
            if (source.compare(i, 2, "{{") == 0) {
                const std::size_t close = source.find("}}", i + 2);
                if (close == std::string_view::npos) {
                    error = "{{ without }}";
                    return false;
                }
                const std::string_view token = source.substr(i + 2, close - i - 2);
                flush();
                if (!token.empty() && token[0] == '#') {
                    int value = 0;
                    for (char c : token.substr(1)) {
                        if (c < '0' || c > '9' || (value = value * 10 + (c - '0')) > 255) {
                            error = "{{" + std::string(token) + "}} is not a byte";
                            return false;
                        }
                    }
                    if (token.size() == 1) {
                        error = "{{#}} without a number";
                        return false;
                    }
                    line.push_back(static_cast<char>(value));
                    // A separator that cannot be typed (the archive's 0x14) is written as a code.
                    if (inKey && static_cast<char>(value) == kind.KeySeparator) {
                        lang = kind.RestLang();
                        inKey = false;
                    }
                } else {
                    const TLanguageId switched = LangIdOfCode(token);
                    if (token.size() != 2 || LangCode(switched) != PlLowerCase(token)) {
                        error = "unknown language {{" + std::string(token) + "}}";
                        return false;
                    }
                    lang = switched;
                }
                i = close + 2;
                continue;
            }
            if (inKey && source[i] == kind.KeySeparator) {
                flush();
                line.push_back(kind.KeySeparator);
                lang = kind.RestLang();
                inKey = false;
                ++i;
                continue;
            }
            pending.push_back(source[i++]);
        }
        flush();
    } catch (const std::invalid_argument&) {
        error = "a character has no 8-bit byte in language " + LangCode(lang);
        return false;
    }
    return true;
}

std::string BytesToUtf8(std::string_view bytes, TLanguageId lang) {
    std::string out;
    std::string run;
    const auto flush = [&] {
        out += AnsiToUtf8Text(FromInternalForm(run, lang), lang);
        run.clear();
    };
    for (char c : bytes) {
        if (static_cast<unsigned char>(c) < 32) {
            flush();
            out += "{{#" + std::to_string(static_cast<unsigned char>(c)) + "}}";
        } else {
            run.push_back(c);
        }
    }
    flush();
    return out;
}

// One plain line back to the source format.
std::string LineToSource(std::string_view line, const TFileKind& kind) {
    const std::size_t sep = line.find(kind.KeySeparator);
    if (sep == std::string_view::npos) return BytesToUtf8(line, kind.Lang1);
    std::string out = BytesToUtf8(line.substr(0, sep), kind.Lang1);
    out += BytesToUtf8(line.substr(sep, 1), kind.Lang1); // a control separator (the archive's) as a code
    std::string_view rest = line.substr(sep + 1);
    if (kind.Type == DictForms) {
        const std::size_t codes = kind.Lang1 == LangHungarian ? 2 : 1;
        for (std::size_t k = 0; k < codes && !rest.empty(); ++k) {
            out += "{{#" + std::to_string(static_cast<unsigned char>(rest[0])) + "}}";
            rest.remove_prefix(1);
        }
    }
    return out + BytesToUtf8(rest, kind.RestLang());
}

// Reads the kind from the name and loads the file as the program sets it
// up; nullptr (the message written) when the name or the file is unusable.
std::unique_ptr<TProgramFile> Load(const std::string& path, const TDictoolArgs& options, TFileKind& kind,
                                   std::ostream& err) {
    std::string error;
    if (!ParseFileKind(path, options, kind, error)) {
        err << "dictool: " << error << '\n';
        return nullptr;
    }
    auto program = std::make_unique<TProgramFile>(kind);
    // A file of which no line reads (scrambled with another key, say) still
    // lists its lines as damaged: the commands report them.
    TSlownikHaslaLocal& file = program->File();
    if (!file.LoadFromFile(path, false) && file.BadLines().empty()) {
        err << "dictool: cannot read " << path << '\n';
        return nullptr;
    }
    return program;
}

// Reports the damaged lines and the lines out of order, numbered as they
// stand in the file; true when there was none.
bool CheckLoadedFile(const TSlownikHaslaLocal& file, const TFileKind& kind, std::ostream& out) {
    const std::vector<TBadLine> bad = file.BadLines();
    for (const TBadLine& line : bad)
        out << "line " << line.LineNumber << ": " << line.Reason << '\n';
    // Files that people write are sorted as they load, and say what was not.
    const std::vector<int> outOfOrder = file.LinesOutOfOrder();
    for (const int number : outOfOrder)
        out << "line " << number << " is out of order\n";
    bool faults = !bad.empty() || !outOfOrder.empty();
    // The other files keep the order of the file; the lines left out are
    // counted back in to give each line its number.
    const TAlphabetId alphabet = file.CompareAlphabet();
    std::size_t nextBad = 0;
    int number = 0;
    const auto nextNumber = [&] {
        ++number;
        while (nextBad < bad.size() && bad[nextBad].LineNumber == number) {
            ++nextBad;
            ++number;
        }
        return number;
    };
    std::string previous;
    for (int i = 0; i < file.Count(); ++i) {
        std::string current = file.HeadwordAt(i);
        const int line = nextNumber();
        if (i > 0 && CompareLangWords(previous, current, alphabet, StandardCompareFlags) > 0) {
            out << "line " << line << " is out of order: " << BytesToUtf8(current, kind.Lang1) << " sorts before "
                << BytesToUtf8(previous, kind.Lang1) << '\n';
            faults = true;
        }
        previous = std::move(current);
    }
    return !faults;
}

} // namespace

int RunBuildCommand(const TDictoolArgs& args, std::istream&, std::ostream&, std::ostream& err) {
    if (args.size() < 2) {
        err << "dictool: build needs a source and an output file\n";
        return ExitUsage;
    }
    const std::string sourcePath(args[0]);
    const std::string outputPath(args[1]);
    TFileKind kind;
    std::string error;
    if (!ParseFileKind(outputPath, TDictoolArgs(args.begin() + 2, args.end()), kind, error)) {
        err << "dictool: " << error << '\n';
        return ExitUsage;
    }
    TProgramFile program(kind);
    TSlownikHaslaLocal& file = program.File();
    std::ifstream in(sourcePath, std::ios::binary);
    if (!in) {
        err << "dictool: cannot read " << sourcePath << '\n';
        return ExitUsage;
    }
    const std::string all{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};

    std::vector<std::string> lines;
    std::size_t start = 0;
    int number = 0;
    while (start < all.size()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string::npos) end = all.size();
        std::string_view text(all.data() + start, end - start);
        start = end + 1;
        ++number;
        if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
        if (text.empty() || text[0] == '#') continue;
        std::string line;
        if (!SourceLineToBytes(text, kind, line, error)) {
            err << "dictool: " << sourcePath << " line " << number << ": " << error << '\n';
            return ExitUsage;
        }
        lines.push_back(std::move(line));
    }

    const TAlphabetId alphabet = file.CompareAlphabet();
    std::stable_sort(lines.begin(), lines.end(), [&](const std::string& a, const std::string& b) {
        return CompareLangWords(file.HeadwordOfLine(a), file.HeadwordOfLine(b), alphabet,
                                StandardCompareFlags) < 0;
    });
    for (const std::string& line : lines)
        file.Add(kind.Coded ? Kod().ScrambleText(line, AppProductNumber(), false, kind.KeyKind) : line);

    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(outputPath).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    if (!file.SaveToFile(outputPath, false)) {
        err << "dictool: cannot write " << outputPath << '\n';
        return ExitUsage;
    }
    // The program trusts the order of shipped files: read the file back as
    // it loads them and check it.
    TFileKind writtenKind = kind;
    TProgramFile writtenProgram(writtenKind);
    TSlownikHaslaLocal& written = writtenProgram.File();
    if (!written.LoadFromFile(outputPath, false) || written.Count() != static_cast<int>(lines.size()) ||
        !CheckLoadedFile(written, kind, err)) {
        err << "dictool: " << outputPath << " does not read back as built\n";
        return ExitFound;
    }
    return ExitOk;
}

int RunDumpCommand(const TDictoolArgs& args, std::istream&, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        err << "dictool: dump needs a file\n";
        return ExitUsage;
    }
    TFileKind kind;
    const auto program = Load(std::string(args[0]), TDictoolArgs(args.begin() + 1, args.end()), kind, err);
    if (!program) return ExitUsage;
    const TSlownikHaslaLocal& file = program->File();
    for (int i = 0; i < file.Count(); ++i) {
        const std::string stored = file.RawLine(i);
        const std::string plain =
            kind.Coded ? Kod().UnscrambleText(stored, AppProductNumber(), false, kind.KeyKind) : stored;
        out << LineToSource(plain, kind) << '\n';
    }
    if (!out.good()) return ExitUsage;
    // The source written lacks these lines: say so, and fail.
    const std::vector<TBadLine> bad = file.BadLines();
    for (const TBadLine& line : bad)
        err << "dictool: line " << line.LineNumber << " cannot be read (" << line.Reason << "), left out\n";
    return bad.empty() ? ExitOk : ExitFound;
}

int RunCheckFileCommand(const TDictoolArgs& args, std::istream&, std::ostream& out, std::ostream& err) {
    TFileKind kind;
    const auto program = Load(std::string(args[0]), TDictoolArgs(args.begin() + 1, args.end()), kind, err);
    if (!program) return ExitUsage;
    return CheckLoadedFile(program->File(), kind, out) ? ExitOk : ExitFound;
}

int RunCheckAnyCommand(const TDictoolArgs& args, std::istream& in, std::ostream& out, std::ostream& err) {
    if (!args.empty() && args[0].substr(0, 2) != "--") return RunCheckFileCommand(args, in, out, err);
    return RunCheckCommand(args, in, out, err);
}
