// dictool freedict: builds the dictionary set of both directions of the
// Polish-Spanish pair from the free Polish-Spanish dictionary that Debian
// ships in the dictd format (dict-freedict-pol-spa).
//
// The source gives headwords, parts of speech, Spanish translations and Polish
// definitions, but no grammar codes. Codes are chosen by evidence: the forms a
// candidate code generates are checked against the Polish spelling dictionary
// (hunspell with pl_PL), and the code whose forms it accepts best is kept;
// ties go to the most common pattern of the ending. The Spanish-Polish
// dictionary is the inversion of the Polish-Spanish one. Every step is counted
// in a report, and a missing source or spelling dictionary is said and
// skipped, never an error, so that a build without the packages still works.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "DictoolCommands.h"
#include "DictoolCommon.h"
#include "DictoolTranslate.h"
#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untSlowniki.h"
#include "dictionaries/untSlownikHasla.h"
#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untTransSlowniki.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untCodePages.h"
#include "foundation/untInternalForm.h"
#include "morphology/untFormyPolskie.h"
#include "morphology/untHiszpCzasownik.h"
#include "morphology/untHiszpFormy.h"
#include "morphology/untHiszpTabela.h"
#include "morphology/untOdmianaPolski.h"
#include "morphology/untPolishWordTables.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

// ---------------------------------------------------------------- reading

bool ReadGzip(const std::string& path, std::string& text) {
    gzFile f = gzopen(path.c_str(), "rb");
    if (!f) return false;
    char buffer[1 << 16];
    for (int n; (n = gzread(f, buffer, sizeof buffer)) > 0;) text.append(buffer, static_cast<std::size_t>(n));
    const bool ok = gzeof(f) != 0;
    gzclose(f);
    return ok;
}

// The dictd index writes offsets and lengths in its own base-64 digits.
bool DecodeDictdNumber(std::string_view s, std::uint64_t& value) {
    static constexpr std::string_view digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    value = 0;
    if (s.empty()) return false;
    for (char c : s) {
        const std::size_t d = digits.find(c);
        if (d == std::string_view::npos) return false;
        value = value * 64 + d;
    }
    return true;
}

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

std::string Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t' || s[b] == '\r')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t' || s[e - 1] == '\r')) --e;
    return std::string(s.substr(b, e - b));
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// "12. " at the start of a line: the number of a sense.
std::size_t SenseNumberLength(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && IsDigit(line[i])) ++i;
    if (i == 0 || i + 1 >= line.size() || line[i] != '.' || line[i + 1] != ' ') return 0;
    return i + 2;
}

// A trailing " 3." announces the next numbered definition; it is no part of
// the text before it.
std::string_view StripTrailingNumber(std::string_view s) {
    std::size_t e = s.size();
    while (e > 0 && s[e - 1] == ' ') --e;
    if (e == 0 || s[e - 1] != '.') return s.substr(0, e);
    std::size_t d = e - 1;
    while (d > 0 && IsDigit(s[d - 1])) --d;
    if (d == e - 1 || (d > 0 && s[d - 1] != ' ')) return s.substr(0, e);
    return s.substr(0, d);
}

struct TStats {
    std::map<std::string, int> Counts;
    void Add(const std::string& what, int n = 1) { Counts[what] += n; }
};

struct TSourceEntry {
    std::string Headword;                         // UTF-8
    std::string Pos;                              // as the source tags it
    std::vector<std::vector<std::string>> Senses; // Spanish translations, UTF-8
    std::string Gloss;                            // the Polish definitions, joined
    // Meanings found only through the third languages, not in the source:
    // they stand after the source's own.
    bool Pivot = false;
    // A verb with "się" (podobać się) stands under its verb (podobać) as a
    // reflexive sub-record; this keeps the headword as written.
    std::string Reflexive;
    // The meanings of a hand-written entry that lead only from the Polish
    // side and make no Spanish headword (the Polish expressions of several
    // words): the Spanish-Polish inversion leaves them out.
    std::set<std::string> PolishOnly;
    // The meanings of a hand-written entry written for the Polish side
    // alone ("<"): on the Spanish side they follow the meanings the Spanish
    // word has already.
    std::set<std::string> PolishLed;
    // A Polish expression of several words that only pairs led from the
    // Spanish side (">") give: it leads their Spanish word toward Polish but
    // is no Polish headword, or it would take over words the Polish
    // analysis reads one by one ("czy to" of "ya sea" in "Czy to prawda?").
    bool SpanishLedOnly = false;
};

bool Representable(std::string_view utf8, TLanguageId lang) {
    return AnsiToUtf8Text(Utf8ToAnsi(utf8, lang), lang) == utf8;
}

// Characters that would end or split a field of a dictionary line.
bool HasLineSyntax(std::string_view s) {
    return s.find_first_of("_#,;|*+$=/\\`{}[]<>()\"") != std::string_view::npos ||
           s.find("\xC3\x97") != std::string_view::npos;
}

int WordCount(std::string_view s) {
    int n = 0;
    bool in = false;
    for (char c : s) {
        if (c == ' ') in = false;
        else if (!in) {
            in = true;
            ++n;
        }
    }
    return n;
}

// One translation as the source writes it, cleaned; empty when it is not a
// translation (counted in the stats). Translations into a third language
// (the pivot dictionaries) are not held to the Spanish letters.
std::string CleanTranslation(std::string_view raw, TStats& stats, bool spanish) {
    std::string s;
    int depth = 0;
    for (char c : raw) {
        if (c == '(') ++depth;
        else if (c == ')') depth = std::max(0, depth - 1);
        else if (depth == 0) s += c;
    }
    if (s.size() != raw.size()) stats.Add("translations: bracketed remarks removed");
    s = Trim(s);
    // Collapse inner runs of blanks.
    std::string t;
    for (char c : s)
        if (!(c == ' ' && !t.empty() && t.back() == ' ')) t += c;
    s = t;
    if (s.empty()) {
        stats.Add("translations: empty, skipped");
        return {};
    }
    if (HasLineSyntax(s) || s.find("\xE2\x80\xA6") != std::string::npos) {
        stats.Add("translations: markup or symbols, skipped");
        return {};
    }
    for (char c : s)
        if (IsDigit(c)) {
            stats.Add("translations: digits, skipped");
            return {};
        }
    if (WordCount(s) > 4) {
        stats.Add("translations: definitions rather than translations, skipped");
        return {};
    }
    if (spanish && !Representable(s, LangSpanish)) {
        stats.Add("translations: letters Spanish text cannot hold, skipped");
        return {};
    }
    return s;
}

// The entry text of one index item: a header line "headword /IPA/ <pos>",
// then for every sense a line of translations (numbered "2. " from the second
// sense on) and lines of Polish definitions.
bool ParseEntry(std::string_view headword, std::string_view text, TSourceEntry& entry, TStats& stats,
                bool spanish = true) {
    const std::vector<std::string_view> lines = SplitLines(text);
    if (lines.empty()) return false;
    const std::string_view header = lines[0];
    entry.Headword = Trim(headword);
    const std::size_t open = header.rfind('<');
    const std::size_t close = header.rfind('>');
    if (open != std::string_view::npos && close != std::string_view::npos && close > open)
        entry.Pos = std::string(header.substr(open + 1, close - open - 1));
    bool expectTranslation = true;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        std::string_view line = lines[i];
        const std::size_t number = SenseNumberLength(line);
        if (number > 0 && !expectTranslation) {
            expectTranslation = true;
            line.remove_prefix(number);
        } else if (number > 0 && expectTranslation) {
            line.remove_prefix(number);
        }
        if (expectTranslation) {
            expectTranslation = false;
            std::vector<std::string> sense;
            std::string_view rest = StripTrailingNumber(line);
            std::size_t start = 0;
            while (start <= rest.size()) {
                std::size_t end = rest.find_first_of(",;", start);
                if (end == std::string_view::npos) end = rest.size();
                const std::string t = CleanTranslation(rest.substr(start, end - start), stats, spanish);
                if (!t.empty() && std::find(sense.begin(), sense.end(), t) == sense.end()) sense.push_back(t);
                start = end + 1;
            }
            if (!sense.empty()) entry.Senses.push_back(std::move(sense));
            else stats.Add("senses: no usable translation, skipped");
        } else {
            entry.Gloss += ' ';
            entry.Gloss += StripTrailingNumber(line);
        }
    }
    return true;
}

// The entries of a dictd dictionary (BASE.index and BASE.dict.dz) in the
// order of its index; false when a file is missing. spanish: the
// translations are Spanish and held to its letters.
bool ReadDictd(const std::string& base, TStats& stats, bool spanish, std::vector<TSourceEntry>& entries) {
    std::string indexText, dictText;
    {
        std::ifstream index(base + ".index", std::ios::binary);
        if (!index || !ReadGzip(base + ".dict.dz", dictText)) return false;
        indexText.assign(std::istreambuf_iterator<char>(index), std::istreambuf_iterator<char>());
    }
    for (std::string_view line : SplitLines(indexText)) {
        const std::size_t t1 = line.find('\t');
        const std::size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
        if (t2 == std::string_view::npos) {
            stats.Add("source: unreadable index lines, skipped");
            continue;
        }
        const std::string_view hw = line.substr(0, t1);
        if (hw.rfind("00database", 0) == 0 || hw.rfind("00-database", 0) == 0) continue;
        std::uint64_t offset = 0, length = 0;
        if (!DecodeDictdNumber(line.substr(t1 + 1, t2 - t1 - 1), offset) ||
            !DecodeDictdNumber(Trim(line.substr(t2 + 1)), length) || offset + length > dictText.size()) {
            stats.Add("source: unreadable index lines, skipped");
            continue;
        }
        stats.Add("source: entries read");
        TSourceEntry entry;
        // The index lower-cases headwords; the entry's own header keeps the case.
        const std::string_view text = std::string_view(dictText).substr(offset, length);
        const std::string_view header = text.substr(0, text.find('\n'));
        std::size_t cut = header.find(" /");
        if (cut == std::string_view::npos) cut = header.find(" <");
        ParseEntry(cut == std::string_view::npos ? header : header.substr(0, cut), text, entry, stats, spanish);
        entries.push_back(std::move(entry));
    }
    return true;
}

// A Polish headword the dictionary files can hold.
bool FitHeadword(const std::string& word) {
    return !word.empty() && !HasLineSyntax(word) && Representable(word, LangPolish) &&
           std::none_of(word.begin(), word.end(), IsDigit);
}

// ------------------------------------------------------------- hunspell

std::string FindOnPath(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    for (std::string dir; std::getline(dirs, dir, ':');) {
        const fs::path candidate = fs::path(dir) / name;
        if (!dir.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate.string();
    }
    return {};
}

bool HaveSpellingDictionary(const std::string& name) {
    for (const char* dir : {"/usr/share/hunspell", "/usr/share/myspell", "/usr/share/myspell/dicts"})
        if (fs::exists(fs::path(dir) / (name + ".dic"))) return true;
    return false;
}

// Runs hunspell with the dictionary and the option over all the words and
// gives back what it prints; false when it could not be run. One process for
// all the words: the list goes through a file, the answer comes back on a
// pipe; no shell.
bool RunSpelling(const std::string& program, const std::string& dictionary, const char* option,
                 const std::unordered_set<std::string>& words, const fs::path& scratch, std::string& output) {
    const fs::path input = scratch / ("words-" + dictionary + ".txt");
    {
        std::ofstream out(input, std::ios::binary);
        for (const std::string& w : words) out << w << '\n';
        if (!out) return false;
    }
    int fds[2];
    if (::pipe(fds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    const std::string file = input.string();
    const char* argv[] = {program.c_str(), "-i", "utf-8", "-d", dictionary.c_str(), option, file.c_str(), nullptr};
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, const_cast<char* const*>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(fds[1]);
    if (spawned != 0) {
        ::close(fds[0]);
        return false;
    }
    char buffer[1 << 15];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) output.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    fs::remove(input);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The words (UTF-8) that hunspell with the dictionary rejects.
bool SpellingRejects(const std::string& program, const std::string& dictionary,
                     const std::unordered_set<std::string>& words, const fs::path& scratch,
                     std::unordered_set<std::string>& rejects) {
    std::string output;
    if (!RunSpelling(program, dictionary, "-l", words, scratch, output)) return false;
    for (std::string_view line : SplitLines(output))
        if (!line.empty()) rejects.insert(std::string(line));
    return true;
}

// The stems hunspell gives for the words it accepts ("word stem" lines; a
// rejected word comes back alone, not always in the bytes it was given).
using TStems = std::unordered_map<std::string, std::vector<std::string>>;
bool SpellingStems(const std::string& program, const std::string& dictionary,
                   const std::unordered_set<std::string>& words, const fs::path& scratch, TStems& stems) {
    std::string output;
    if (!RunSpelling(program, dictionary, "-s", words, scratch, output)) return false;
    for (std::string_view line : SplitLines(output)) {
        const std::size_t blank = line.find(' ');
        if (blank != std::string_view::npos)
            stems[std::string(line.substr(0, blank))].emplace_back(line.substr(blank + 1));
    }
    return true;
}

// ------------------------------------------------------------ Polish codes

std::string ToUtf8(std::string_view internal, TLanguageId lang) {
    return AnsiToUtf8Text(FromInternalForm(internal, lang), lang);
}
std::string ToInternal(std::string_view utf8, TLanguageId lang) {
    return ToInternalForm(Utf8ToAnsi(utf8, lang), lang);
}

// A Polish form with its paradigm slot.
struct TForm {
    std::string Text; // UTF-8
    int Slot;
    std::string SlotName; // "gen", "pnom", "pp" ...
};

// The one-word forms of the lemma under the code: the cells of the slots the
// lemma really has, without derived words.
std::vector<TForm> PolishForms(const std::string& lemmaUtf8, const std::string& code) {
    std::vector<TForm> forms;
    const std::string lemma = ToInternal(lemmaUtf8, LangPolish);
    TBaseModulOdmiany& module = PolishInflection().ModuleForCode(code);
    if (!module.Generate(lemma, code, lemma, {}, {})) return forms;
    std::set<std::pair<std::string, int>> seen;
    for (int p = 1; p <= module.SlotCount; ++p) {
        const int slot = module.SlotAt(p);
        const auto s8 = static_cast<unsigned char>(slot);
        if (module.DerivedSlots.Has(s8)) continue;
        for (int v = module.FirstVariant; v <= module.LastVariant; ++v) {
            if (!module.PresentSlots[static_cast<std::size_t>(v)].Has(s8)) continue;
            for (int s = 1; s <= OdmSpellingCount; ++s) {
                const std::string& cell = module.Form(slot, v, s);
                if (cell.empty() || cell.find(' ') != std::string::npos) continue;
                std::string text = ToUtf8(cell, LangPolish);
                if (seen.insert({text, slot}).second) forms.push_back({std::move(text), slot, module.SlotName(slot)});
            }
        }
    }
    return forms;
}

bool EndsWith(std::string_view s, std::string_view end) {
    return s.size() >= end.size() && s.substr(s.size() - end.size()) == end;
}

// The forms index lines of a lemma under its code: a line for each form and
// numeric grammar code the analysis reads. Verbs and adjectives by the slot
// tables of the morphology; the other classes as the morphology exports them, whose
// code for a noun is that of the cases and numbers the form stands for (the
// weight of a rarer spelling as its marker). Only the forms of kept (the
// paradigm less the parts the word lacks) are written, no derived words.
std::vector<std::string> PolishFormLines(const std::string& lemmaUtf8, const std::string& code,
                                         const std::vector<TForm>& kept) {
    TOdmianaPolski& polish = PolishInflection();
    TBaseModulOdmiany& module = polish.ModuleForCode(code);
    std::vector<std::string> lines;
    std::set<std::pair<std::string, int>> seen;
    auto add = [&](const std::string& form, int formCode, std::string_view marker) {
        if (formCode > 0 && seen.insert({form, formCode}).second)
            lines.push_back(form + "\\{{#" + std::to_string(formCode) + "}}" + lemmaUtf8 + std::string(marker));
    };
    const bool verb = &module == polish.Verb.get();
    if (verb || &module == polish.Adjective.get()) {
        // A perfective verb's present forms are its future: they are written
        // as future only.
        std::unordered_set<std::string> future;
        for (const TForm& f : kept)
            if (verb && f.SlotName.size() == 2 && f.SlotName[0] == 'f') future.insert(f.Text);
        for (const TForm& f : kept) {
            if (verb && f.SlotName.size() == 2 && f.SlotName[0] == 'p' && future.count(f.Text)) continue;
            add(f.Text, verb ? PolishVerbSlotCode(f.SlotName) : PolishAdjectiveSlotCode(f.SlotName), {});
            // The verbal noun's genitive, from which the analysis derives its other cases.
            if (f.SlotName == "rzeczodsl" && EndsWith(f.Text, "ie"))
                add(f.Text.substr(0, f.Text.size() - 2) + "ia", 92, {});
        }
        return lines;
    }
    std::unordered_set<std::string> allowed;
    for (const TForm& f : kept) allowed.insert(f.Text);
    std::vector<std::string> exported, errors;
    polish.ExportTarget = &exported;
    polish.ErrorTarget = &errors;
    const std::string lemma = ToInternal(lemmaUtf8, LangPolish);
    polish.InflectEntry(lemma, code, lemma, 0);
    polish.ExportTarget = nullptr;
    polish.ErrorTarget = nullptr;
    for (const std::string& line : exported) {
        const std::string form = ToUtf8(RecordTextBefore(line, "\\"), LangPolish);
        if (!allowed.count(form)) continue;
        const int weight = RecordMarkerWeight(line);
        add(form, RecordCodeValue(line, LangPolish, "\\"),
            weight == 0 ? "#" : weight == 20 ? "@" : weight == 80 ? "*" : weight == 100 ? "+" : "");
    }
    return lines;
}

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// Whether the gloss holds the words as a whole: "człowiek" names a person,
// "człowieka" in "siedlisko aktywności człowieka" (umysł) does not.
bool ContainsWord(std::string_view text, std::string_view words) {
    auto letter = [](char c) { return static_cast<unsigned char>(c) >= 0x80 || std::isalpha(static_cast<unsigned char>(c)); };
    for (std::size_t at = text.find(words); at != std::string_view::npos; at = text.find(words, at + 1)) {
        const std::size_t end = at + words.size();
        if ((at == 0 || !letter(text[at - 1])) && (end == text.size() || !letter(text[end]))) return true;
    }
    return false;
}

// What the Polish definitions say about the headword: a person, an animal.
bool GlossSaysPerson(std::string_view gloss) {
    for (std::string_view w : {"osoba", "człowiek", "mężczyzna", "ktoś, kto", "ten, kto", "mieszkaniec",
                               "imię męskie", "członek", "zwolennik", "specjalista", "pracownik", "żołnierz",
                               "płci męskiej", "obywatel", "twórca", "władca", "wykonawca", "ojciec", "syn"})
        if (ContainsWord(gloss, w)) return true;
    return false;
}
bool GlossSaysAnimal(std::string_view gloss) {
    for (std::string_view w : {"(zoologia", "(ornitologia", "(ichtiologia", "(entomologia", "(mykologia",
                               "zwierzę", "ssak", "ptak", "ryba ", "owad", "(kynologia", "(hipologia"})
        if (Contains(gloss, w)) return true;
    return false;
}

bool EndsInVowel(std::string_view w) {
    for (std::string_view v : {"a", "e", "i", "o", "u", "y", "ę", "ą", "ó"})
        if (EndsWith(w, v)) return true;
    return false;
}

// Soft and hushing stems: masculine nouns of these endings mostly take the
// genitive in -a and, for persons, the plural in -e.
bool SoftStem(std::string_view w) {
    for (std::string_view e : {"ń", "ć", "ś", "ź", "l", "j", "c", "cz", "rz", "sz", "ż"})
        if (EndsWith(w, e)) return true;
    return false;
}

enum class TWordKind { Noun, Verb, Adjective, Adverb, Other };

// The codes worth trying for a word, in order of preference on a tie.
std::vector<std::string> CandidateCodes(TWordKind kind, std::string_view word, std::string_view gloss) {
    switch (kind) {
    case TWordKind::Verb: return {"8", "9"};
    case TWordKind::Adjective: return {"5"};
    case TWordKind::Noun: break;
    default: return {};
    }
    const bool animal = GlossSaysAnimal(gloss);
    const bool person = !animal && GlossSaysPerson(gloss);
    if (EndsWith(word, "ość")) return {"2"};
    if (EndsWith(word, "a")) return person ? std::vector<std::string>{"02", "0", "2"}
                                           : std::vector<std::string>{"2", "02"};
    if (EndsWith(word, "o") || EndsWith(word, "e") || EndsWith(word, "ę")) return {"3"};
    // Latin neuters (muzeum, centrum) do not decline in the singular; rozum
    // and tłum are masculine: the spelling dictionary tells them apart.
    if (EndsWith(word, "um")) return {"3", "11"};
    if (EndsWith(word, "y") || EndsWith(word, "i"))
        return person ? std::vector<std::string>{"05", "4"} : std::vector<std::string>{"4", "05", "2"};
    if (EndsInVowel(word)) return {"1"};
    if (animal) return {"10", "11"};
    // Persons: -k, -g, -ch and soft stems mostly as Polak, lekarz; the rest
    // (and -nik) as student.
    if (person)
        return (SoftStem(word) && !EndsWith(word, "c")) || (EndsWith(word, "k") && !EndsWith(word, "nik")) || EndsWith(word, "g") ||
                       EndsWith(word, "ch")
                   ? std::vector<std::string>{"0", "02", "03"}
                   : std::vector<std::string>{"02", "0", "03"};
    return SoftStem(word) ? std::vector<std::string>{"1", "11", "2", "02"}
                          : std::vector<std::string>{"11", "1", "2", "02"};
}

struct TChoice {
    std::string Code;
    std::string Method;
};

// The perfective partner of an imperfective verb made from it by -ywać,
// -iwać or -awać (przepisywać from przepisać, dawać from dać), when the
// source has both; empty when there is none.
std::string AspectPartner(std::string_view verb, const std::unordered_set<std::string>& verbs) {
    for (std::string_view suffix : {"ywać", "iwać", "awać"})
        if (verb.size() > suffix.size() && EndsWith(verb, suffix)) {
            const std::string perfective = std::string(verb.substr(0, verb.size() - suffix.size())) + "ać";
            if (perfective != verb && verbs.count(perfective)) return perfective;
        }
    return {};
}

// The verb forms a perfective and an imperfective reading share make a tie;
// then an aspect partner, the ending or a known prefix decides.
bool LooksPerfective(std::string_view verb, const std::unordered_set<std::string>& verbs) {
    if (EndsWith(verb, "ywać") || EndsWith(verb, "iwać") || EndsWith(verb, "awać")) return false;
    if (EndsWith(verb, "ać")) {
        const std::string stem(verb.substr(0, verb.size() - std::string_view("ać").size()));
        for (std::string_view suffix : {"ywać", "iwać", "awać"})
            if (verbs.count(stem + std::string(suffix))) return true;
    }
    for (std::string_view prefix : {"przy", "prze", "roz", "wy", "za", "na", "po", "do", "od", "ode", "u", "z", "s",
                                    "w", "o", "ob", "pod", "nad", "wz", "ws"})
        if (verb.size() > prefix.size() + 3 && verb.substr(0, prefix.size()) == prefix &&
            verbs.count(std::string(verb.substr(prefix.size()))))
            return true;
    return false;
}

// Whether hunspell takes the form for one of the lemma: "kraja" it knows,
// but as a form of krajać, which says nothing for kraj.
bool FormOfLemma(const std::string& form, const std::string& lemma, const TStems& stems) {
    const auto it = stems.find(form);
    return it != stems.end() && std::find(it->second.begin(), it->second.end(), lemma) != it->second.end();
}

// The perfective partner of a simple imperfective verb made by a prefix
// (robić - zrobić, pisać - napisać): of the prefixed verbs of code 9 the
// source has, the one that shares the most Spanish translations with it; a
// prefixed verb that shares none has a meaning of its own (zapisać).
std::string PrefixPartner(const std::string& verb, const std::map<std::string, std::set<std::string>>& translations,
                          const std::map<std::pair<std::string, std::string>, TChoice>& chosen) {
    const auto own = translations.find(verb);
    if (own == translations.end()) return {};
    std::string best;
    std::size_t bestShared = 0;
    for (std::string_view prefix : {"z", "s", "ze", "po", "na", "u", "za", "wy", "prze", "roz"}) {
        const std::string candidate = std::string(prefix) + verb;
        const auto c = chosen.find({candidate, "v"});
        const auto t = translations.find(candidate);
        if (c == chosen.end() || c->second.Code != "9" || t == translations.end()) continue;
        std::size_t shared = 0;
        for (const std::string& es : t->second) shared += own->second.count(es);
        if (shared > bestShared) bestShared = shared, best = candidate;
    }
    return best;
}

// The share (of 10000) of the forms that `own` generates and `other` does
// not which the spelling dictionary knows as forms of the lemma; -1, no
// evidence either way, when there are none. Only these forms tell two
// patterns apart: the forms both make (a genitive -u that is also the
// locative) say nothing.
long DistinctShare(const std::string& lemma, const std::vector<TForm>& own, const std::vector<TForm>& other,
                   const TStems& stems) {
    std::unordered_set<std::string> theirs;
    for (const TForm& f : other) theirs.insert(f.Text);
    std::unordered_set<std::string> mine;
    long accepted = 0;
    for (const TForm& f : own)
        if (!theirs.count(f.Text) && mine.insert(f.Text).second && FormOfLemma(f.Text, lemma, stems)) ++accepted;
    return mine.empty() ? -1 : accepted * 10000 / static_cast<long>(mine.size());
}

// The share (of 10000) of the cells of a paradigm that hunspell accepts in at
// least one spelling: of two genitives plural (wierszy, wierszów) one is
// enough.
long AcceptedShare(const std::vector<TForm>& forms, const std::unordered_set<std::string>& rejects) {
    std::map<int, bool> cells;
    for (const TForm& f : forms) cells[f.Slot] = cells[f.Slot] || !rejects.count(f.Text);
    long accepted = 0;
    for (const auto& [slot, ok] : cells) accepted += ok;
    return accepted * 10000 / static_cast<long>(cells.size());
}

// The candidates meet in their order of preference, each against the best so
// far: first on the share of all their forms that the spelling dictionary
// accepts, and when that is even, on the forms that tell the two apart. A
// later one must win clearly: a form or two that hunspell happens to know
// under another pattern (kraja, a form of krajać) is no evidence. A tie keeps
// the earlier, more common pattern.
TChoice ChooseByEvidence(TWordKind kind, const std::string& word, const std::vector<std::string>& candidates,
                         const std::map<std::string, std::vector<TForm>>& formsByCode,
                         const std::unordered_set<std::string>& rejects, const TStems& stems,
                         const std::unordered_set<std::string>& verbs) {
    const std::vector<TForm>* bestForms = nullptr;
    std::string best;
    bool tied = false;
    const long clearMargin = kind == TWordKind::Verb ? 0 : 300; // 3 points of 100 for the declensions
    for (const std::string& code : candidates) {
        const auto it = formsByCode.find(code);
        if (it == formsByCode.end() || it->second.empty()) continue;
        if (!bestForms) {
            bestForms = &it->second;
            best = code;
            continue;
        }
        long challenger = AcceptedShare(it->second, rejects);
        long holder = AcceptedShare(*bestForms, rejects);
        // The two aspects of a verb share nearly all their forms; the few
        // that differ (participles) hunspell lists too unevenly to count.
        if (kind != TWordKind::Verb && challenger <= holder + clearMargin && challenger >= holder - clearMargin) {
            challenger = DistinctShare(word, it->second, *bestForms, stems);
            holder = DistinctShare(word, *bestForms, it->second, stems);
            // A challenger with no forms of its own (every cell the lemma,
            // as the feminine pattern makes of rok) shows nothing and cannot
            // win; a holder with none is met halfway.
            if (challenger < 0) challenger = holder = 0;
            else if (holder < 0) holder = 5000;
        }
        if (challenger > holder + clearMargin) {
            bestForms = &it->second;
            best = code;
            tied = false;
        } else if (challenger >= holder - clearMargin) {
            tied = true;
        }
    }
    if (best.empty()) return {candidates.empty() ? "" : candidates.front(), "default (no forms generated)"};
    if (kind == TWordKind::Verb && tied)
        return {LooksPerfective(word, verbs) ? "9" : "8", "verb aspect by prefix rule (forms tie)"};
    if (candidates.size() == 1) return {best, "only pattern of the ending, forms checked"};
    return {best, tied ? "spelling evidence, tie broken by the ending's common pattern" : "spelling evidence"};
}

// The forms of a lemma that hunspell knows, less the parts of the paradigm
// the word does not have: a whole group of cells that hunspell rejects while
// it knows the lemma (the plural of Belgia or Mazowsze, the passive
// participle of an intransitive verb, the endings of an indeclinable
// adjective), and of two spellings of one cell the one it rejects (wierszów
// beside wierszy). The dropped forms are counted by reason.
std::vector<TForm> PruneForms(TWordKind kind, const std::string& lemma, const std::vector<TForm>& forms,
                              const std::unordered_set<std::string>& rejects, TStats& stats) {
    if (rejects.count(lemma)) return forms;
    auto inGroup = [&](const TForm& f) {
        switch (kind) {
        case TWordKind::Noun: return !f.SlotName.empty() && f.SlotName[0] == 'p';
        case TWordKind::Verb: return f.SlotName == "pp";
        case TWordKind::Adjective: return f.Text != lemma;
        default: return false;
        }
    };
    // A group form that is also a form outside the group (Belgii, genitive
    // of both numbers) says nothing about the group.
    std::unordered_set<std::string> outside;
    for (const TForm& f : forms)
        if (!inGroup(f)) outside.insert(f.Text);
    bool groupSeen = false, groupAccepted = false;
    std::map<int, int> acceptedBySlot;
    for (const TForm& f : forms) {
        const bool ok = !rejects.count(f.Text);
        if (inGroup(f) && !outside.count(f.Text)) {
            groupSeen = true;
            groupAccepted = groupAccepted || ok;
        }
        if (ok) ++acceptedBySlot[f.Slot];
    }
    const bool dropGroup = groupSeen && !groupAccepted;
    std::vector<TForm> kept;
    for (const TForm& f : forms) {
        if (dropGroup && inGroup(f)) {
            stats.Add("forms left out: a part of the paradigm hunspell rejects whole");
            continue;
        }
        if (rejects.count(f.Text) && acceptedBySlot[f.Slot] > 0) {
            stats.Add("forms left out: a second spelling of a cell that hunspell rejects");
            continue;
        }
        kept.push_back(f);
    }
    return kept;
}

// ------------------------------------------------------------ Spanish codes

// The gender of a Spanish noun: the source does not give it, so the ending
// decides (-a, -ión, -dad, -tud, -umbre ... feminine), with the common nouns
// whose gender the ending does not show. hunspell-es knows no genders; it
// checks the plurals only.
std::string SpanishNounCode(std::string_view word) {
    // The head of a multi-word meaning decides.
    const std::string head(word.substr(0, word.find(' ')));
    static const std::unordered_set<std::string> masculine = {
        "problema", "sistema", "tema",   "clima",    "idioma",   "programa", "día",    "mapa",     "planeta",
        "drama",    "poema",   "esquema", "dilema",  "teorema",  "cometa",   "mediodía", "sofá",   "pijama",
        "telegrama", "diagrama", "crucigrama", "panorama", "fantasma", "enigma", "dogma", "síntoma", "aroma",
        "avión",    "camión",  "gorrión", "sarampión", "aluvión", "pez",     "ajedrez", "jerez",   "análisis"};
    static const std::unordered_set<std::string> feminine = {
        "calle",  "noche",   "leche",  "carne",  "parte",   "muerte",  "suerte",   "clase",  "fuente", "frase",
        "llave",  "nieve",   "nave",   "sangre", "torre",   "tarde",   "fe",       "serie",  "especie",
        "superficie", "base", "gente", "mente",  "corriente", "madre", "nube",     "sede",   "fiebre", "ave",
        "catástrofe", "hambre", "higiene", "pirámide", "sal", "piel",  "miel",     "col",    "cárcel", "señal",
        "flor",   "labor",   "ley",    "red",    "pared",   "sed",     "vez",      "voz",    "luz",    "paz",
        "cruz",   "nariz",   "raíz",   "imagen", "razón",   "sartén",  "mujer",    "nuez",   "tos",    "mano",
        "foto",   "moto",    "libido", "tribu",   "virgen"};
    if (masculine.count(head)) return "1";
    if (feminine.count(head)) return "2";
    for (std::string_view fem : {"a", "ión", "dad", "tad", "tud", "umbre", "ez", "sis", "itis", "triz"})
        if (EndsWith(head, fem)) return "2";
    return "1";
}

// The Spanish code of a meaning by the Polish part of speech; a noun's
// gender known from the hand-written list (genders) wins over the ending.
// A verb is transitive (6) unless the list says otherwise.
std::string SpanishCode(TWordKind kind, std::string_view pos, std::string_view word,
                        const std::map<std::string, std::string>* genders = nullptr) {
    switch (kind) {
    case TWordKind::Noun: {
        if (genders) {
            const std::string head(word.substr(0, word.find(' ')));
            for (const std::string& w : {std::string(word), head})
                if (const auto it = genders->find(w); it != genders->end()) return it->second;
        }
        return SpanishNounCode(word);
    }
    case TWordKind::Verb: return "6";
    case TWordKind::Adjective: return "4";
    case TWordKind::Adverb: return "9";
    default: break;
    }
    if (pos == "preposition") return "91";
    if (pos == "conjunction") return "92";
    if (pos == "particle" || pos == "modal") return "93";
    if (pos == "interjection") return "94";
    if (pos == "numeral" || pos == "collective" || pos == "cardinalNumeral" || pos == "indefiniteCardinalNumeral" ||
        pos == "numeralFraction")
        return "95";
    if (pos == "pronoun" || pos == "personalPronoun" || pos == "indefinitePronoun" || pos == "interrogativePronoun")
        return "90";
    if (pos == "determiner" || pos == "possessiveAdjective") return "96";
    // A word of no known class is no noun: the Spanish class of a phrase.
    return "99";
}

bool ThirdPersonOnlyVerb(std::string_view verb) {
    for (std::string_view v : {"acontecer", "acaecer", "atañer", "concernir"})
        if (verb == v) return true;
    return false;
}

bool SpanishArticle(std::string_view word) {
    for (std::string_view a : {"el", "la", "los", "las", "un", "una", "unos", "unas"})
        if (word == a) return true;
    return false;
}

// The determiner code (31-43) of a Spanish determiner not in -o by the
// gender and number its ending shows: esta 35, estas 37, aquellos 33, sus
// 43; mi, tal, gran and cualquier serve both genders (41); the rest are
// masculine singular (este, aquel, algún, primer).
int SpanishDeterminerFormCode(std::string_view word) {
    if (EndsWith(word, "os")) return 33;
    if (EndsWith(word, "as")) return 37;
    if (EndsWith(word, "a")) return 35;
    if (EndsWith(word, "s")) return 43;
    if (EndsWith(word, "i") || EndsWith(word, "u") || word == "tal" || word == "gran" || word == "cualquier")
        return 41;
    return 31;
}

std::string PolishOtherCode(std::string_view pos) {
    if (pos == "preposition") return "75";
    if (pos == "conjunction") return "76";
    if (pos == "interjection") return "77";
    if (pos == "particle" || pos == "modal") return "78";
    if (pos == "numeral" || pos == "collective" || pos == "cardinalNumeral" || pos == "indefiniteCardinalNumeral")
        return "53";
    if (pos == "pronoun" || pos == "personalPronoun" || pos == "indefinitePronoun" || pos == "interrogativePronoun")
        return "51";
    if (pos == "determiner" || pos == "possessiveAdjective") return "52";
    return "";
}

TWordKind KindOfPos(std::string_view pos) {
    if (pos == "n" || pos == "pn") return TWordKind::Noun;
    if (pos == "v" || pos == "modal") return TWordKind::Verb; // móc, musieć, chcieć conjugate
    if (pos == "adj" || pos == "participleAdjective") return TWordKind::Adjective;
    if (pos == "adv") return TWordKind::Adverb;
    return TWordKind::Other;
}

// ------------------------------------------------------- third languages

// The free dictionaries of the same origin and licence link Polish and
// Spanish with German, French, Italian, Portuguese, Dutch, Swedish and Greek
// too. A Polish word and
// a Spanish one that two of these languages link independently (Polish to
// the third language, or the third language to Polish read backwards; the
// third language to Spanish; the parts of speech agreeing) are taken as a
// translation the Polish-Spanish source lacks. How many languages link a
// pair also tells a common meaning from a rare one: kot and lewar are both
// "gato" in the source, but only kot is Katze, chat, gatto and gato.
constexpr std::string_view PivotLanguages[] = {"deu", "fra", "ita", "por", "nld", "swe", "ell"};
constexpr int PivotConfirmations = 2; // languages that must agree on a new meaning

std::string BarePos(std::string_view pos) { return Trim(pos.substr(0, pos.find(','))); }

struct TPivotWord {
    std::string Gloss;                // the Polish definitions of the first Polish-third entry
    std::vector<std::string> Spanish; // in the order first met
};

struct TPivots {
    std::vector<std::string> Languages; // those whose dictionaries were found
    // "polish\tpos\tspanish" -> a bit for each language linking them
    std::unordered_map<std::string, unsigned> Links;
    std::map<std::pair<std::string, std::string>, TPivotWord> Words; // (Polish, pos)

    unsigned Bits(const std::string& pl, const std::string& pos, const std::string& es) const {
        const auto it = Links.find(pl + '\t' + BarePos(pos) + '\t' + es);
        return it == Links.end() ? 0 : it->second;
    }
    int Count(const std::string& pl, const std::string& pos, const std::string& es) const {
        return std::popcount(Bits(pl, pos, es));
    }
};

TPivots ReadPivots(const fs::path& folder, TStats& stats) {
    TPivots pivots;
    for (std::size_t n = 0; n < std::size(PivotLanguages); ++n) {
        const std::string lang(PivotLanguages[n]);
        std::vector<TSourceEntry> toThird, fromThird, toSpanish;
        TStats quiet;
        if (!ReadDictd((folder / ("freedict-pol-" + lang)).string(), quiet, false, toThird) ||
            !ReadDictd((folder / ("freedict-" + lang + "-spa")).string(), quiet, true, toSpanish))
            continue;
        ReadDictd((folder / ("freedict-" + lang + "-pol")).string(), quiet, false, fromThird); // may be missing
        pivots.Languages.push_back(lang);
        stats.Add("third languages: entries read, " + lang,
                  static_cast<int>(toThird.size() + fromThird.size() + toSpanish.size()));
        std::unordered_map<std::string, std::vector<std::string>> spanish; // "third\tpos" -> Spanish
        for (const TSourceEntry& e : toSpanish) {
            std::vector<std::string>& v = spanish[e.Headword + '\t' + BarePos(e.Pos)];
            for (const auto& sense : e.Senses) v.insert(v.end(), sense.begin(), sense.end());
        }
        std::map<std::pair<std::string, std::string>, std::set<std::string>> thirds; // (Polish, pos) -> third words
        for (const TSourceEntry& e : toThird) {
            const std::pair<std::string, std::string> key{e.Headword, BarePos(e.Pos)};
            for (const auto& sense : e.Senses) thirds[key].insert(sense.begin(), sense.end());
            TPivotWord& w = pivots.Words[key];
            if (w.Gloss.empty()) w.Gloss = e.Gloss;
        }
        for (const TSourceEntry& e : fromThird)
            for (const auto& sense : e.Senses)
                for (const std::string& pl : sense) thirds[{pl, BarePos(e.Pos)}].insert(e.Headword);
        for (const auto& [key, words] : thirds)
            for (const std::string& third : words) {
                const auto it = spanish.find(third + '\t' + key.second);
                if (it == spanish.end()) continue;
                for (const std::string& es : it->second) {
                    unsigned& bits = pivots.Links[key.first + '\t' + key.second + '\t' + es];
                    if (bits == 0) pivots.Words[key].Spanish.push_back(es);
                    bits |= 1u << n;
                }
            }
    }
    return pivots;
}

// The meanings the third languages confirm: the source's own senses and
// meanings are put in order by how many languages confirm them (kot: "gato"
// before "mota de polvo"), the order of the source kept among equals; then a
// Polish word the source lacks becomes a headword, and a headword of the
// source gets the confirmed Spanish meanings it lacks as a last sense. These
// come as entries marked Pivot, after the source's own, and are listed in
// the file with the languages that confirm them.
TPivots AddPivotMeanings(const fs::path& folder, std::vector<TSourceEntry>& entries, const fs::path& listing,
                         TStats& stats) {
    TPivots pivots = ReadPivots(folder, stats);
    if (pivots.Languages.empty()) return pivots;
    std::set<std::string> headwords, pairs;
    for (TSourceEntry& e : entries) {
        auto count = [&](const std::string& es) { return pivots.Count(e.Headword, e.Pos, es); };
        auto best = [&](const std::vector<std::string>& sense) {
            int m = 0;
            for (const std::string& es : sense) m = std::max(m, count(es));
            return m;
        };
        for (auto& sense : e.Senses)
            std::stable_sort(sense.begin(), sense.end(), [&](const auto& a, const auto& b) { return count(a) > count(b); });
        std::stable_sort(e.Senses.begin(), e.Senses.end(), [&](const auto& a, const auto& b) { return best(a) > best(b); });
        headwords.insert(e.Headword);
        for (const auto& sense : e.Senses)
            for (const std::string& es : sense) pairs.insert(e.Headword + '\t' + BarePos(e.Pos) + '\t' + es);
    }
    std::set<std::pair<std::string, std::string>> sourceKeys;
    for (const TSourceEntry& e : entries) sourceKeys.insert({e.Headword, BarePos(e.Pos)});
    std::ofstream list(listing, std::ios::binary);
    list << "# Polish\tpart of speech\tSpanish\tthird languages that confirm it\tkind\n";
    for (const auto& [key, word] : pivots.Words) {
        const auto& [pl, pos] = key;
        const TWordKind kind = KindOfPos(pos);
        if (kind == TWordKind::Other || pos == "modal") continue;
        std::vector<std::string> meanings;
        for (const std::string& es : word.Spanish)
            if (pivots.Count(pl, pos, es) >= PivotConfirmations && !pairs.count(pl + '\t' + pos + '\t' + es))
                meanings.push_back(es);
        if (meanings.empty()) continue;
        const bool known = headwords.count(pl) != 0;
        if (known && !sourceKeys.count(key)) {
            stats.Add("third languages: meanings of a part of speech the source does not give the word, skipped",
                      static_cast<int>(meanings.size()));
            continue;
        }
        if (!known && !FitHeadword(pl)) {
            stats.Add("third languages: headwords with markup or foreign letters, skipped");
            continue;
        }
        std::stable_sort(meanings.begin(), meanings.end(), [&](const auto& a, const auto& b) {
            return pivots.Count(pl, pos, a) > pivots.Count(pl, pos, b);
        });
        const char* what = known ? "meaning added to a source headword" : "new headword";
        for (const std::string& es : meanings) {
            list << pl << '\t' << pos << '\t' << es << '\t';
            const unsigned bits = pivots.Bits(pl, pos, es);
            for (std::size_t n = 0; n < std::size(PivotLanguages); ++n)
                if (bits & (1u << n)) list << PivotLanguages[n] << ' ';
            list << '\t' << what << '\n';
        }
        stats.Add(known ? "third languages: meanings added to source headwords"
                        : "third languages: new Polish headwords",
                  known ? static_cast<int>(meanings.size()) : 1);
        TSourceEntry added;
        added.Headword = pl;
        added.Pos = pos;
        added.Gloss = word.Gloss;
        added.Senses.push_back(std::move(meanings));
        added.Pivot = true;
        entries.push_back(std::move(added));
    }
    return pivots;
}

// ------------------------------------------------------- derived adverbs

// The adverbs the morphology makes of a Polish adjective (lokalny:
// lokalnie), UTF-8.
std::vector<std::string> PolishAdverbsOf(const std::string& adjectiveUtf8) {
    std::vector<std::string> adverbs;
    const std::string lemma = ToInternal(adjectiveUtf8, LangPolish);
    TBaseModulOdmiany& module = PolishInflection().ModuleForCode("5");
    if (!module.Generate(lemma, "5", lemma, {}, {})) return adverbs;
    for (int p = 1; p <= module.SlotCount; ++p) {
        const int slot = module.SlotAt(p);
        if (module.SlotName(slot) != "adv") continue;
        for (int v = module.FirstVariant; v <= module.LastVariant; ++v)
            for (int s = 1; s <= OdmSpellingCount; ++s) {
                const std::string& cell = module.Form(slot, v, s);
                if (cell.empty() || cell.find(' ') != std::string::npos) continue;
                std::string text = ToUtf8(cell, LangPolish);
                if (text != adjectiveUtf8 && std::find(adverbs.begin(), adverbs.end(), text) == adverbs.end())
                    adverbs.push_back(std::move(text));
            }
    }
    return adverbs;
}

// An adjective's adverb that no entry has (lokalnie, normalnie) becomes a
// headword: its Spanish meanings are the adverbs in -mente of the Spanish
// adjectives of the adjective's first sense (local: localmente), each kept
// only when the spelling dictionary knows it, as the Polish adverb must be
// known to hunspell-pl. Words that make their adverb otherwise (dobry:
// dobrze, bien) are headwords of their own in the source and are left alone.
bool AddDerivedAdverbs(const std::string& hunspell, const fs::path& scratch, std::vector<TSourceEntry>& entries,
                       TStats& stats) {
    std::unordered_set<std::string> headwords;
    for (const TSourceEntry& e : entries) headwords.insert(e.Headword);
    struct TCandidate {
        std::string Adverb;
        std::vector<std::string> Spanish;
        std::string Gloss;
    };
    std::vector<TCandidate> candidates;
    std::unordered_set<std::string> polish, spanish;
    std::unordered_set<std::string> taken;
    for (const TSourceEntry& e : entries) {
        if (e.Pos != "adj" || e.Senses.empty() || e.Headword.find(' ') != std::string::npos) continue;
        for (const std::string& adverb : PolishAdverbsOf(e.Headword)) {
            // An adverb ends in -o or -e; what the participles give (zaskakując)
            // and compounds with a hyphen are left out.
            if ((!EndsWith(adverb, "o") && !EndsWith(adverb, "e")) || adverb.find('-') != std::string::npos ||
                headwords.count(adverb) || !taken.insert(adverb).second)
                continue;
            TCandidate c{adverb, {}, "przysłówek od: " + e.Headword};
            for (const std::string& es : e.Senses.front()) {
                if (es.find(' ') != std::string::npos || es.find('-') != std::string::npos) continue;
                const std::string feminine =
                    ToUtf8(SpanishAdjectiveForm(ToInternal(es, LangSpanish), "4", 1, 2), LangSpanish);
                if (feminine.empty()) continue;
                c.Spanish.push_back(feminine + "mente");
                spanish.insert(c.Spanish.back());
            }
            if (c.Spanish.empty()) continue;
            polish.insert(adverb);
            candidates.push_back(std::move(c));
        }
    }
    std::unordered_set<std::string> plRejects, esRejects;
    if (!SpellingRejects(hunspell, "pl_PL", polish, scratch, plRejects) ||
        !SpellingRejects(hunspell, "es_ES", spanish, scratch, esRejects))
        return false;
    for (TCandidate& c : candidates) {
        if (plRejects.count(c.Adverb)) continue;
        std::vector<std::string> meanings;
        for (const std::string& es : c.Spanish)
            if (!esRejects.count(es) && std::find(meanings.begin(), meanings.end(), es) == meanings.end())
                meanings.push_back(es);
        if (meanings.empty()) continue;
        TSourceEntry added;
        added.Headword = c.Adverb;
        added.Pos = "adv";
        added.Gloss = c.Gloss;
        added.Senses.push_back(std::move(meanings));
        added.Pivot = true; // after the source's own meanings, as the third languages' are
        entries.push_back(std::move(added));
        stats.Add("derived adverbs: Polish adverbs of adjectives, with the Spanish adverbs in -mente");
    }
    return true;
}


// ------------------------------------------------------- the hand-written word list

// The everyday and computing words, written by hand for both directions: the
// free source gives the common meaning of a word late or not at all (archivo:
// archiwum before plik, no historial). A line "Spanish | class | Polish,
// Polish | direction" pairs a Spanish word with Polish ones; the pairs of a
// word come first in its entry, in the order written, in both directions.
// The class gives the Spanish code (m and f the noun's gender, v a
// transitive verb, vi an intransitive one, vr a reflexive one in -se) and
// the Polish part of speech, whose code is then chosen by the spelling
// evidence unless written after the word ("typ *11"). A Polish meaning of
// several words keeps the codes written after its words ("dysk *11 twardy
// *5"). The direction ">" leaves the Polish words' own meanings first (the
// pair only leads from the Spanish side); "<" the Spanish word's.
struct TCorePair {
    std::string Spanish;     // UTF-8, may hold blanks
    std::string Pos;         // the Polish part of speech as the source tags it
    std::string SpanishCode; // the code of the Spanish word
    std::string Polish;      // UTF-8, without codes
    std::string PolishCoded; // as written, with the codes after its words
    std::string PolishCode;  // the code written after its first word, if any
    char Direction = '=';
    bool Perfective = false; // the perfective partner of the pair before it
    bool PolishOnly = false;  // read from a list for the Polish side alone
};

struct TCoreList {
    std::vector<TCorePair> Pairs;
    // Spanish word -> Polish word and part of speech -> the rank of the pair
    // (the order of the pairs) and its Polish text with codes.
    struct TRanked {
        int Rank = 0;
        std::string Coded;
    };
    std::map<std::string, std::map<std::pair<std::string, std::string>, TRanked>> Rank;
    // The rank and coded text of a pair, or nullptr.
    const TRanked* Find(const std::string& es, const std::string& pl, const std::string& pos) const {
        const auto r = Rank.find(es);
        if (r == Rank.end()) return nullptr;
        const auto q = r->second.find({pl, pos});
        return q == r->second.end() ? nullptr : &q->second;
    }
    // (Spanish word, Polish part of speech) -> the Spanish code written.
    std::map<std::pair<std::string, std::string>, std::string> SpanishCodes;
    // The same for the pairs written for the Polish side only ("<"): they give
    // the code of their meaning and leave the Spanish side's readings alone.
    std::map<std::pair<std::string, std::string>, std::string> PolishLedCodes;
    // The same for a list for the Polish side alone: the code of the meaning
    // only, never that of a Spanish headword.
    std::map<std::pair<std::string, std::string>, std::string> PolishOnlyCodes;
    // (Polish word, part of speech, Spanish word) -> what the Spanish word
    // makes of the Polish word's preposition and case, written as the
    // Polish side reads it ("$o4:por", "$5:0"), turned from the Spanish
    // side's "$por:o4" and "$D:5".
    std::map<std::tuple<std::string, std::string, std::string>, std::string> PolishGovernment;
    // Spanish noun -> gender code, for every entry the noun is a meaning of.
    std::map<std::string, std::string> Genders;
    // (Polish word, part of speech) -> the code written after it.
    std::map<std::pair<std::string, std::string>, std::string> PolishCodes;
    // (Polish word, Spanish noun) -> the gender code written with that pair:
    // a Spanish noun of two genders (la policía, el policía) is the meaning
    // of each Polish word in the gender written beside it.
    std::map<std::pair<std::string, std::string>, std::string> PairNounCodes;
    // An imperfective verb -> its perfective partner ("otwierać/otworzyć"),
    // and back.
    std::map<std::string, std::string> Aspects, Imperfectives;
    // Headwords of the free source that hide a common closed-class word
    // (mu, the Greek letter, hides the pronoun) and are left out.
    std::set<std::string> DroppedPolish, DroppedSpanish;
};

std::vector<std::string> SplitTrimmed(std::string_view s, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= s.size()) {
        std::size_t end = s.find(separator, start);
        if (end == std::string_view::npos) end = s.size();
        parts.push_back(Trim(s.substr(start, end - start)));
        start = end + 1;
    }
    return parts;
}

// A verb's government as the Polish side reads it, from the one the pair
// writes for the Spanish side: "$por:o4" (por where Polish says o with the
// accusative) is "$o4:por", "$D:5" (a direct object where Polish has a bare
// instrumental) "$5:0", the group taken with no preposition. A case code of
// a preposition ("$2") has no Spanish side and gives nothing.
std::string PolishSideGovernment(const std::vector<std::string>& tokens) {
    std::string out;
    for (const std::string& t : tokens) {
        const std::size_t colon = t.find(':');
        if (t[0] != '$' || colon == std::string::npos || colon == 1 || colon + 1 == t.size()) continue;
        const std::string spanish = t.substr(1, colon - 1), polish = t.substr(colon + 1);
        // A bare genitive is what a noun before it takes as well ("lista
        // plików"): the verb, governing every group of its clause, would
        // take it from that noun.
        if (polish == "2") continue;
        if (!out.empty()) out += ' ';
        out += '$' + polish + ':' + (spanish == "D" ? std::string("0") : spanish);
    }
    return out;
}

// The Polish meanings of a list line, split at the commas outside double
// quotes; a quoted meaning keeps its commas ("po tym, jak") and loses the
// quotes. Each part says whether it was quoted. "phrase" says the Spanish
// side is an expression of several words.
std::vector<std::pair<std::string, bool>> SplitMeanings(std::string_view s, bool phrase) {
    std::vector<std::pair<std::string, bool>> parts;
    std::string part;
    bool quoted = false, inQuotes = false;
    const auto close = [&] {
        parts.emplace_back(Trim(part), quoted);
        part.clear();
        quoted = false;
    };
    for (char c : s) {
        if (c == '"') {
            inQuotes = !inQuotes;
            quoted = true;
        } else if (c == ',' && !inQuotes) {
            close();
        } else {
            part += c;
        }
    }
    close();
    // A Polish clause takes a comma before its conjunction or relative, so a
    // comma there joins the words of one expression, not two meanings: a
    // lone conjunction after an expression, where the Spanish is one too
    // ("está claro que: jasne jest, że", but "cómo: w jaki sposób, jak"), or
    // a relative after the word that announces it ("wszystko, co możliwe").
    static const std::set<std::string_view> conjunctions = {
        "że", "żeby", "aby", "by", "jak", "jeśli", "jeżeli", "gdy", "kiedy", "co", "czy", "bo",
        "ponieważ", "który", "która", "które", "gdzie", "niż", "dopóki", "zanim", "choć", "chociaż"};
    static const std::set<std::string_view> announcing = {"to", "tego", "tym", "wszystko", "tak", "taki",
                                                           "taka", "takie", "tyle"};
    const auto first = [](std::string_view t) { return t.substr(0, t.find(' ')); };
    const auto last = [](std::string_view t) { return t.substr(t.rfind(' ') + 1); };
    for (std::size_t i = 1; i < parts.size();) {
        const auto& [before, beforeQuoted] = parts[i - 1];
        const auto& [after, afterQuoted] = parts[i];
        const bool joins = !beforeQuoted && !afterQuoted && !after.empty() &&
                           ((after.find(' ') == std::string::npos && conjunctions.count(after) &&
                             before.find(' ') != std::string::npos && phrase) ||
                            (announcing.count(last(before)) && conjunctions.count(first(after))));
        if (!joins) {
            ++i;
            continue;
        }
        parts[i - 1] = {before + ", " + after, true};
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return parts;
}

// A meaning's commas escaped for the built entry line, whose readers split
// meanings at a comma.
std::string EscapeCommas(std::string_view s) {
    std::string r;
    for (char c : s) {
        if (c == ',') r += '\\';
        r += c;
    }
    return r;
}

// The code of a noun phrase's headword from the codes written after its
// words, with the marker that tells the inflection and the analysis which
// words decline with the noun: "kopia *2 zapasowa *5" is ">2" (an adjective
// after the noun), "twardy *5 dysk *11" "<11", "pełna *5 kopia *2 zapasowa *5"
// "<>2", "pasek *1 narzędzi" "%1" (only the noun declines, the genitive after
// it stays). Empty where the words fit none of these shapes.
std::string NounPhraseCode(const std::vector<std::string>& tokens) {
    std::vector<std::string> codes; // one per word, empty when none is written
    for (const std::string& t : tokens) {
        if (t[0] == '*') {
            if (!codes.empty() && codes.back().empty()) codes.back() = t.substr(1);
        } else if (t[0] != '$') {
            codes.emplace_back();
        }
    }
    if (codes.size() < 2) return {};
    const auto isNoun = [](const std::string& c) { return !c.empty() && c[0] >= '0' && c[0] <= '4'; };
    const auto isAdjective = [](const std::string& c) { return c == "5" || c == "05"; };
    const auto restFixed = [&](std::size_t from) {
        for (std::size_t k = from; k < codes.size(); ++k)
            if (!codes[k].empty()) return false;
        return true;
    };
    if (isNoun(codes[0])) {
        if (isAdjective(codes[1]) && restFixed(2)) return ">" + codes[0];
        if (restFixed(1)) return "%" + codes[0];
        return {};
    }
    if (isAdjective(codes[0]) && isNoun(codes[1])) {
        if (codes.size() == 3 && isAdjective(codes[2])) return "<>" + codes[1];
        if (restFixed(2)) return "<" + codes[1];
    }
    return {};
}

// Reads the list; a line it cannot read is counted and skipped.
TCoreList ReadCoreList(const fs::path& file, TStats& stats, bool polishOnly = false) {
    struct TClass {
        std::string_view Name, Pos, SpanishCode;
    };
    static constexpr TClass classes[] = {
        {"m", "n", "1"},           {"f", "n", "2"},
        {"mpl", "n", "01"},        {"fpl", "n", "02"},
        {"v", "v", "6"},           {"vi", "v", "7"},
        {"vr", "v", "71"},         {"adj", "adj", "4"},
        {"adv", "adv", "9"},       {"prep", "preposition", "91"},
        {"conj", "conjunction", "92"}, {"pron", "pronoun", "90"},
        {"det", "determiner", "96"}, {"num", "numeral", "95"},
        {"intj", "interjection", "94"}, {"part", "particle", "93"},
        {"pn", "pn", "1"}};
    TCoreList list;
    std::ifstream in(file, std::ios::binary);
    int rank = 0;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (Trim(line).empty() || line[0] == '#') continue;
        const std::vector<std::string> fields = SplitTrimmed(line, '|');
        if (fields.size() == 2 && (fields[0] == "-pl" || fields[0] == "-es")) {
            (fields[0] == "-pl" ? list.DroppedPolish : list.DroppedSpanish).insert(fields[1]);
            continue;
        }
        const TClass* cls = nullptr;
        if (fields.size() >= 3)
            for (const TClass& c : classes)
                if (c.Name == fields[1]) cls = &c;
        const char direction = fields.size() >= 4 && !fields[3].empty() ? fields[3][0] : '=';
        if (!cls || fields[0].empty() || fields.size() > 4 || HasLineSyntax(fields[0]) ||
            (direction != '=' && direction != '>' && direction != '<')) {
            stats.Add("hand-written word list: unreadable lines, skipped");
            continue;
        }
        for (const auto& [written, quoted] : SplitMeanings(fields[2], fields[0].find(' ') != std::string::npos)) {
            // The Polish words, the codes ("*11") and the cases a preposition
            // governs ("$2") written after them; an aspect pair in the first
            // word ("otwierać/otworzyć się").
            std::vector<std::string> tokens;
            std::stringstream words(written);
            for (std::string w; words >> w;) tokens.push_back(w);
            std::string imperfective = tokens.empty() ? std::string() : tokens.front(), perfective;
            if (const std::size_t slash = imperfective.find('/'); slash != std::string::npos && cls->Pos == "v") {
                perfective = imperfective.substr(slash + 1);
                imperfective.resize(slash);
            }
            auto make = [&](const std::string& head, const char* code) {
                std::string plain = head, coded = head + (code ? std::string(" *") + code : std::string());
                std::string firstCode = code ? code : "";
                for (std::size_t k = 1; k < tokens.size(); ++k) {
                    const std::string& w = tokens[k];
                    coded += ' ' + w;
                    if (w[0] == '*' || w[0] == '$') {
                        if (k == 1 && w[0] == '*' && firstCode.empty()) firstCode = w.substr(1);
                        continue;
                    }
                    plain += ' ' + w;
                }
                if (cls->Pos == "n" && !code)
                    if (std::string phraseCode = NounPhraseCode(tokens); !phraseCode.empty()) firstCode = phraseCode;
                return TCorePair{fields[0], std::string(cls->Pos), std::string(cls->SpanishCode), plain, coded,
                                 firstCode, direction};
            };
            std::vector<TCorePair> made;
            if (perfective.empty()) made.push_back(make(imperfective, nullptr));
            else {
                made.push_back(make(imperfective, "8"));
                made.push_back(make(perfective, "9"));
                made.back().Perfective = true;
                // The Spanish side gives the perfective as the variant the
                // rules choose for a perfective verb: "otwierać *8 <otworzyć *9>".
                // The comment stands in for the one word before it, so it
                // follows the verb, not the words after it: "otwierać *8
                // <otworzyć *9> się", whose variant is "otworzyć *9 się".
                made.front().PolishCoded.insert(imperfective.size() + 3, " <" + perfective + " *9>");
                if (made.front().Polish.find(' ') == std::string::npos)
                    list.Aspects.try_emplace(made.front().Polish, made.back().Polish);
                list.Imperfectives.try_emplace(made.back().Polish, made.front().Polish);
            }
            for (TCorePair& pair : made) {
                pair.PolishOnly = polishOnly;
                // A quoted meaning may hold commas; nothing else of the line syntax.
                std::string checked = pair.Polish;
                if (quoted) std::erase(checked, ',');
                if (pair.Polish.empty() || HasLineSyntax(checked) || !Representable(pair.Polish, LangPolish) ||
                    !Representable(pair.Spanish, LangSpanish)) {
                    stats.Add("hand-written word list: unreadable pairs, skipped");
                    continue;
                }
                if (pair.Direction != '<' && !pair.Perfective)
                    list.Rank[pair.Spanish].try_emplace({pair.Polish, pair.Pos},
                                                        TCoreList::TRanked{rank++, pair.PolishCoded});
                (pair.Direction != '<' ? list.SpanishCodes : polishOnly ? list.PolishOnlyCodes : list.PolishLedCodes)
                    .try_emplace({pair.Spanish, pair.Pos}, pair.SpanishCode);
                // A list for the Polish side alone gives its meanings their
                // codes and leaves the genders of Spanish nouns alone.
                if (pair.Pos == "n" && !polishOnly) list.Genders.try_emplace(pair.Spanish, pair.SpanishCode);
                if (pair.Pos == "n") list.PairNounCodes.try_emplace({pair.Polish, pair.Spanish}, pair.SpanishCode);
                if (!pair.PolishCode.empty()) list.PolishCodes.try_emplace({pair.Polish, pair.Pos}, pair.PolishCode);
                if (std::string government = PolishSideGovernment(tokens); !government.empty())
                    list.PolishGovernment.try_emplace({pair.Polish, pair.Pos, pair.Spanish}, std::move(government));
                list.Pairs.push_back(std::move(pair));
                stats.Add("hand-written word list: pairs");
            }
        }
    }
    return list;
}

// Adds the pairs of a second list after those of the first; its ranks
// follow the first list's.
void MergeCoreList(TCoreList& list, TCoreList more) {
    const int base = static_cast<int>(list.Pairs.size());
    for (auto& [es, ranked] : more.Rank)
        for (auto& [key, r] : ranked) list.Rank[es].try_emplace(key, TCoreList::TRanked{base + r.Rank, r.Coded});
    list.SpanishCodes.merge(more.SpanishCodes);
    list.PolishLedCodes.merge(more.PolishLedCodes);
    list.PolishOnlyCodes.merge(more.PolishOnlyCodes);
    list.Genders.merge(more.Genders);
    list.PolishCodes.merge(more.PolishCodes);
    list.PairNounCodes.merge(more.PairNounCodes);
    list.PolishGovernment.merge(more.PolishGovernment);
    list.Aspects.merge(more.Aspects);
    list.Imperfectives.merge(more.Imperfectives);
    list.DroppedPolish.merge(more.DroppedPolish);
    list.DroppedSpanish.merge(more.DroppedSpanish);
    list.Pairs.insert(list.Pairs.end(), std::make_move_iterator(more.Pairs.begin()),
                      std::make_move_iterator(more.Pairs.end()));
}

// The Polish entries of the list, put before the source's own so that their
// meanings lead; a pair marked ">" comes after them. Each takes the Polish
// definitions of the source's entry of the word, which tell a person from a
// thing.
void AddCoreEntries(const TCoreList& list, std::vector<TSourceEntry>& entries) {
    std::map<std::pair<std::string, std::string>, std::string> glosses;
    for (const TSourceEntry& e : entries) glosses.try_emplace({e.Headword, e.Pos}, e.Gloss);
    std::vector<TSourceEntry> leading, trailing;
    std::map<std::pair<std::string, std::string>, std::size_t> leadingAt, trailingAt;
    // The lines are sorted for the Spanish side; a pair marked "<" is written
    // for the Polish side, so its meaning comes before the word's others
    // (wolny: libre before lento).
    // A meaning some other list also gives keeps its Spanish headword.
    std::set<std::tuple<std::string, std::string, std::string>> shared;
    for (const TCorePair& p : list.Pairs)
        if (!p.PolishOnly) shared.insert({p.Polish, p.Pos, p.Spanish});
    std::vector<const TCorePair*> ordered;
    ordered.reserve(list.Pairs.size());
    for (const TCorePair& p : list.Pairs)
        if (p.Direction == '<') ordered.push_back(&p);
    for (const TCorePair& p : list.Pairs)
        if (p.Direction != '<') ordered.push_back(&p);
    for (const TCorePair* pp : ordered) {
        const TCorePair& p = *pp;
        const bool late = p.Direction == '>';
        auto& v = late ? trailing : leading;
        auto& at = late ? trailingAt : leadingAt;
        const std::pair<std::string, std::string> key{p.Polish, p.Pos};
        auto [it, fresh] = at.try_emplace(key, v.size());
        if (fresh) {
            TSourceEntry e;
            e.Headword = p.Polish;
            e.Pos = p.Pos;
            e.Pivot = late;
            if (const auto g = glosses.find(key); g != glosses.end()) e.Gloss = g->second;
            e.Senses.emplace_back();
            v.push_back(std::move(e));
        }
        std::vector<std::string>& sense = v[it->second].Senses.front();
        if (std::find(sense.begin(), sense.end(), p.Spanish) == sense.end()) sense.push_back(p.Spanish);
        if (p.PolishOnly && !shared.count({p.Polish, p.Pos, p.Spanish})) v[it->second].PolishOnly.insert(p.Spanish);
        if (p.Direction == '<' && !list.Find(p.Spanish, p.Polish, p.Pos)) v[it->second].PolishLed.insert(p.Spanish);
    }
    // The Polish headwords of several words that something other than a
    // Spanish-led pair makes: the source, a third language, a pair of both
    // sides or of the Polish side.
    std::set<std::string> polishPhrases;
    for (const TSourceEntry& e : entries)
        if (e.Headword.find(' ') != std::string::npos) polishPhrases.insert(e.Headword);
    for (const TCorePair& p : list.Pairs)
        if (p.Direction != '>' && p.Polish.find(' ') != std::string::npos) polishPhrases.insert(p.Polish);
    // An expression of several words that only such pairs give leads from
    // the Spanish side alone ("me cae bien": "podoba mi się" would otherwise
    // read its Polish words as one). A single word no other entry has keeps
    // its Polish headword: without it the word had no meaning at all.
    for (TSourceEntry& e : trailing)
        e.SpanishLedOnly = e.Headword.find(' ') != std::string::npos && !polishPhrases.count(e.Headword);
    entries.insert(entries.begin(), std::make_move_iterator(leading.begin()), std::make_move_iterator(leading.end()));
    entries.insert(entries.end(), std::make_move_iterator(trailing.begin()), std::make_move_iterator(trailing.end()));
}

// A Spanish reflexive infinitive (lavarse, reírse) stands under its verb
// (lavar) as a sub-record of code 71, and so does a verbal idiom it opens
// (ponerse enfermo under poner enfermo), since the analysis finds an idiom
// under the lemma of its verb's form ("se puso enfermo"); empty for any
// other word.
std::string ReflexiveBase(std::string_view word) {
    const size_t space = word.find(' ');
    const std::string_view verb = word.substr(0, space);
    // A short verb (darse, irse) leads an idiom only: the single word would
    // take the forms of dar and ver (se da, se ve) as reflexive.
    if (verb.size() < (space == std::string_view::npos ? 6u : 4u) || !EndsWith(verb, "se")) return {};
    // A verb with only a preposition or "que" (ponerse a, alegrarse de
    // que) is a construction of the rules, and as poner a it would catch
    // "puesta a cero".
    if (space != std::string_view::npos) {
        std::stringstream rest{std::string(word.substr(space + 1))};
        bool construction = true;
        for (std::string w; construction && rest >> w;)
            construction = w == "a" || w == "de" || w == "en" || w == "con" || w == "por" || w == "para" || w == "que";
        if (construction) return {};
    }
    const std::string_view base = verb.substr(0, verb.size() - 2);
    for (std::string_view e : {"ar", "er", "ir", "ír"})
        if (EndsWith(base, e))
            return std::string(base) + (space == std::string_view::npos ? "" : std::string(word.substr(space)));
    return {};
}

// ------------------------------------------------------------ the result

struct TMeaning {
    std::string Word; // UTF-8
    std::string Code;
    std::string Government; // written after the meaning ("$o4:por"), if any
};

struct TSubRecord {
    std::string Code;
    std::vector<std::vector<TMeaning>> Senses;
};

struct TOutEntry {
    std::vector<TSubRecord> SubRecords;
    // A name's person mark, the category its gloss names ("imię żeńskie",
    // "nazwisko"); the analysis reads a first name or surname by it.
    std::string Category;
};

// The person mark of a name from its Polish gloss; empty for any other name.
std::string NameCategory(const std::string& gloss) {
    for (const char* category : {"imię żeńskie", "imię męskie", "nazwisko"})
        if (gloss.find(category) != std::string::npos) return category;
    return {};
}

// The meaning with its code after its first word, the head of the phrase.
// An adjective that Spanish says with a prepositional phrase ("de trabajo")
// has no word that agrees: it is written invariable (code 48), or the
// preposition would take the noun's number ("des trabajo").
// A Spanish noun said with an adjective after it ("clave pública") inflects
// the adjective too, in the number and gender of the noun ("claves
// públicas"): the adjective, given in either gender, carries its own code.
std::string MeaningText(const TMeaning& m, bool spanish, const std::set<std::string>* adjectives = nullptr);

std::string MeaningWithGovernment(const TMeaning& m, bool spanish, const std::set<std::string>* adjectives) {
    const std::string text = MeaningText(m, spanish, adjectives);
    return m.Government.empty() ? text : text + ' ' + m.Government;
}

std::string MeaningText(const TMeaning& m, bool spanish, const std::set<std::string>* adjectives) {
    if (m.Code.empty()) return m.Word;
    const std::size_t blank = m.Word.find(' ');
    if (blank == std::string::npos) return m.Word + " *" + m.Code;
    if (spanish && adjectives && (m.Code == "1" || m.Code == "2")) {
        std::size_t end = m.Word.find(' ', blank + 1);
        if (end == std::string::npos) end = m.Word.size();
        const std::string second = m.Word.substr(blank + 1, end - blank - 1);
        const bool adjective = adjectives->count(second) != 0 ||
                               (EndsWith(second, "a") && adjectives->count(second.substr(0, second.size() - 1) + "o"));
        if (adjective)
            return m.Word.substr(0, blank) + " *" + m.Code + m.Word.substr(blank, end - blank) + " *4" +
                   m.Word.substr(end);
    }
    static const std::set<std::string_view> prepositions = {"a",   "al",  "con",  "de",    "del",
                                                            "en",  "por", "para", "sin",   "sobre"};
    const std::string_view head = std::string_view(m.Word).substr(0, blank);
    // An adjective after an adverb of degree ("más cercano") or after "no"
    // ("no válido") is the word that agrees: the adverb stays invariable, or
    // it would take the noun's gender.
    static const std::set<std::string_view> degrees = {"demasiado", "más", "menos", "muy", "no", "tan"};
    if (spanish && m.Code == "4" && degrees.count(head)) {
        std::size_t end = m.Word.find(' ', blank + 1);
        if (end == std::string::npos) end = m.Word.size();
        return m.Word.substr(0, blank) + " *48" + m.Word.substr(blank, end - blank) + " *4" + m.Word.substr(end);
    }
    const std::string code = m.Code == "4" && prepositions.count(head) ? std::string("48") : m.Code;
    if (!spanish && m.Code == "5") {
        // A Polish adjective said as a prepositional phrase ("w ciąży", "do
        // przyjęcia") has no word that agrees: it is written as an adverb,
        // or the preposition would be declined ("wa ciąży"). After a word of
        // degree ("za wysoki") the adjective is the word that agrees.
        static const std::set<std::string_view> polishPrepositions = {
            "bez", "dla", "do", "na", "nad", "o", "od", "po", "pod", "poza", "przed", "przez", "przy", "u", "w",
            "we", "z", "za", "ze", "zbyt", "tylko", "bardzo"};
        static const std::set<std::string_view> polishDegrees = {"bardzo", "za", "zbyt"};
        if (polishPrepositions.count(head)) {
            std::size_t end = m.Word.find(' ', blank + 1);
            if (end == std::string::npos) end = m.Word.size();
            const std::string_view second = std::string_view(m.Word).substr(blank + 1, end - blank - 1);
            if (polishDegrees.count(head) && end == m.Word.size() && (EndsWith(second, "y") || EndsWith(second, "i")))
                return m.Word.substr(0, blank) + " *6" + m.Word.substr(blank) + " *5";
            return m.Word.substr(0, blank) + " *6" + m.Word.substr(blank);
        }
    }
    return m.Word.substr(0, blank) + " *" + code + m.Word.substr(blank);
}

std::string EntryLine(const std::string& key, const TOutEntry& entry, const std::string& aspect = {},
                      bool spanishMeanings = false, const std::set<std::string>* adjectives = nullptr) {
    // The perfective partner of an imperfective verb, as an aspect block, in
    // Polish letters amid the Spanish rest of the line.
    std::string line = key + " _" + (aspect.empty() ? std::string() : "{{pl}}{T" + aspect + "}{{es}}");
    if (!entry.Category.empty()) line += "{{pl}}{" + entry.Category + "}{{es}}";
    for (const TSubRecord& sub : entry.SubRecords) {
        line += "##" + (sub.Code.empty() ? std::string("0") : sub.Code);
        bool firstSense = true;
        for (const auto& sense : sub.Senses) {
            if (!firstSense) line += " ;";
            firstSense = false;
            bool first = true;
            for (const TMeaning& m : sense) {
                line += first ? " " : ", ";
                first = false;
                line += EscapeCommas(MeaningWithGovernment(m, spanishMeanings, adjectives));
            }
        }
        line += ' ';
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

bool WriteSource(const fs::path& path, const std::string& comment, const std::vector<std::string>& lines) {
    std::ofstream out(path, std::ios::binary);
    out << "# " << comment << '\n';
    for (const std::string& l : lines) out << l << '\n';
    return static_cast<bool>(out);
}

bool BuildFile(const fs::path& source, const fs::path& target, std::ostream& err) {
    std::stringstream none;
    const std::string s = source.string(), t = target.string();
    return RunBuildCommand({s, t}, none, none, err) == ExitOk;
}

// Lower case of the Polish and Spanish letters and ASCII, in UTF-8.
std::string LowerUtf8(std::string_view s) {
    static const std::pair<std::string_view, std::string_view> pairs[] = {
        {"Ą", "ą"}, {"Ć", "ć"}, {"Ę", "ę"}, {"Ł", "ł"}, {"Ń", "ń"}, {"Ó", "ó"}, {"Ś", "ś"}, {"Ź", "ź"},
        {"Ż", "ż"}, {"Á", "á"}, {"É", "é"}, {"Í", "í"}, {"Ú", "ú"}, {"Ñ", "ñ"}, {"Ü", "ü"}};
    std::string r;
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            r += static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
            ++i;
            continue;
        }
        bool done = false;
        for (const auto& [up, low] : pairs)
            if (s.substr(i, up.size()) == up) {
                r += low;
                i += up.size();
                done = true;
                break;
            }
        if (!done) r += s[i++];
    }
    return r;
}

// Translated manual pages keep some paragraphs in English (untranslated
// parts, examples); those are no prose of the language measured.
bool LooksEnglish(std::string_view line) {
    int english = 0;
    std::string word;
    auto check = [&] {
        for (std::string_view w : {"the", "of", "and", "is", "to", "if", "are", "with", "that", "this", "be", "for",
                                   "or", "you", "it", "not", "from", "as", "at", "an", "any", "can", "will"})
            if (word == w) ++english;
        word.clear();
    };
    for (char c : line) {
        if (std::isalpha(static_cast<unsigned char>(c))) word += c;
        else check();
    }
    check();
    return english >= 2;
}

// Whether a blank-separated piece of a manual page is no prose but a name
// of the machine: an address (https://..., user@host), a path, an option
// (--help, -v) or an assignment (VAR=value).
bool MachineName(std::string_view piece) {
    const std::size_t letters = piece.find_first_not_of("\"'(<[");
    if (letters != std::string_view::npos && piece[letters] == '-') return true;
    return piece.find("://") != std::string_view::npos || piece.find('@') != std::string_view::npos ||
           piece.find("www.") != std::string_view::npos || piece.find('/') != std::string_view::npos ||
           piece.find('=') != std::string_view::npos || piece.find('_') != std::string_view::npos;
}

// Text that was encoded to UTF-8 twice ("mÃ¡s") is no word of the language.
bool EncodedTwice(std::string_view word) {
    return word.find("\xC3\x83") != std::string_view::npos || word.find("\xC3\x85") != std::string_view::npos ||
           word.find("\xC3\x84") != std::string_view::npos || word.find("\xC3\x82") != std::string_view::npos;
}

// The words of a manual page's text: roff requests and escapes removed, and
// what the page sets in bold or italics (commands, options, file names,
// placeholders), addresses, paths and options left out: they are names of
// the machine, not prose of the language. A line met before (in seen) is
// left out too: the notices every translated page ends with (translators,
// licence, where to report errors) are one text, not hundreds.
void ManPageWords(std::string_view text, std::vector<std::string>& words, std::size_t limit,
                  std::unordered_set<std::string>* seen) {
    for (std::string_view line : SplitLines(text)) {
        if (words.size() >= limit) return;
        if (line.empty() || line[0] == '.' || line[0] == '\'') continue;
        if (seen && !seen->insert(Trim(line)).second) continue;
        // English paragraphs and the copyright notices are no prose of the page's language.
        if (LooksEnglish(line) || Contains(line, "Copyright") || Contains(line, "\xC2\xA9")) continue;
        // First the font runs and the escapes go, leaving plain text.
        std::string plain;
        bool marked = false;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const char c = line[i];
            if (c != '\\') {
                plain += marked ? ' ' : c;
                continue;
            }
            if (i + 1 >= line.size()) break;
            const char n = line[i + 1];
            if (n == 'f' && i + 2 < line.size()) {
                // \fB, \fI, \f(CW, \f[BI] start a marked run (commands,
                // placeholders, code); \fR, \fP, \f1, \f[] end it.
                std::string_view font = line.substr(i + 2, 1);
                if (font == "(") font = line.substr(i + 3, 2);
                else if (font == "[") font = line.substr(i + 3, line.find(']', i + 3) - (i + 3));
                const std::size_t length = line[i + 2] == '(' ? 3 : line[i + 2] == '[' ? font.size() + 2 : 1;
                marked = !(font.empty() || font == "R" || font == "P" || font == "1");
                i += 1 + length;
            } else if (n == '*') {
                i += 2;
            } else if (n == '(') {
                i += 3;
                plain += ' ';
            } else if (n == '[') {
                const std::size_t e = line.find(']', i);
                i = e == std::string_view::npos ? line.size() : e;
                plain += ' ';
            } else if (n == '-') {
                ++i;
                plain += '-';
            } else {
                ++i;
                plain += ' ';
            }
        }
        std::stringstream pieces(plain);
        for (std::string piece; pieces >> piece;) {
            if (MachineName(piece)) continue;
            std::string word;
            auto flush = [&] {
                // One letter alone is an option or a variable of the page, but
                // for the one-letter words of both languages.
                if (!EncodedTwice(word) &&
                    (word.size() > 1 || (word.size() == 1 && std::string_view("aeiouwzyAEIOUWZY").find(word[0]) !=
                                                                 std::string_view::npos)))
                    words.push_back(word);
                word.clear();
            };
            bool digits = false;
            for (std::size_t k = 0; k < piece.size(); ++k) {
                const char ch = piece[k];
                const auto c = static_cast<unsigned char>(ch);
                const auto next = k + 1 < piece.size() ? static_cast<unsigned char>(piece[k + 1]) : 0;
                // Signs are no letters: ¿ ¡ « » and the other Latin-1 signs
                // (C2 xx), dashes and quotes (E2 80 xx).
                if ((c == 0xC2 && next >= 0xA0) || (c == 0xE2 && next == 0x80)) {
                    k += c == 0xC2 ? 1 : 2;
                    flush();
                    continue;
                }
                if (c >= 0x80 || std::isalpha(c)) word += ch;
                else {
                    digits = digits || std::isdigit(c);
                    if (digits) word.clear(); // bz2, x86_64: names, not words
                    flush();
                }
            }
            if (!digits) flush();
        }
    }
}

// A line of a forms index cut into its form, code and lemma; a lemma ending
// in one of #@*+ is marked and loses the mark.
void ParseFormLine(const std::string& line, std::string& form, int& code, std::string& lemma, bool& marked) {
    const std::size_t cut = line.find('\\');
    form = line.substr(0, cut);
    code = std::atoi(line.c_str() + cut + 4);
    lemma = line.substr(line.find("}}", cut) + 2);
    marked = !lemma.empty() && std::string_view("#@*+").find(lemma.back()) != std::string_view::npos;
    if (marked) lemma.pop_back();
}

// The words of the prose in a folder: manual pages (gzip, roff) and plain
// text files such as the fortune cookies (not their .dat indexes nor the
// .u8 links to the same text). Each file gives an even share of the words, at
// least a few hundred, so that no one long text stands for the language.
std::vector<std::string> ProseWords(const fs::path& folder, std::size_t limit, bool repeatedLinesOnce = true) {
    std::vector<std::string> words;
    if (!fs::is_directory(folder)) return words;
    std::vector<fs::path> files;
    // The offensive fortunes ("off") are stored in rot13.
    for (auto it = fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied);
         it != fs::recursive_directory_iterator(); ++it) {
        if (it->is_directory() && it->path().filename() == "off") it.disable_recursion_pending();
        else if (it->is_regular_file() && !it->is_symlink() && it->path().extension() != ".dat" &&
                 it->path().extension() != ".u8")
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end());
    const std::size_t share = files.empty() ? limit : std::max<std::size_t>(400, limit / files.size());
    std::unordered_set<std::string> seen;
    for (const fs::path& f : files) {
        if (words.size() >= limit) break;
        std::string text;
        if (f.extension() == ".gz") {
            if (!ReadGzip(f.string(), text)) continue;
        } else {
            std::ifstream in(f, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        ManPageWords(text, words, std::min(limit, words.size() + share), repeatedLinesOnce ? &seen : nullptr);
    }
    return words;
}

struct TCoverage {
    std::size_t Tokens = 0, Found = 0;
    std::map<std::string, int> Misses;
};

TCoverage Coverage(const std::vector<std::string>& words, const std::unordered_set<std::string>& known) {
    TCoverage c;
    for (const std::string& w : words) {
        ++c.Tokens;
        if (known.count(w) || known.count(LowerUtf8(w))) ++c.Found;
        else ++c.Misses[LowerUtf8(w)];
    }
    return c;
}

// Spanish words the forms index lacks but a translation finds: above all an
// infinitive, gerund or imperative with enclitic pronouns (cambiarlo,
// dárselo), which the Spanish analysis splits before it looks the verb up.
// Measured through the translation itself on the built set, so that only
// what the program really finds counts: a word it finds comes out changed.
// Only words that end as an enclitic pronoun are tried.
// The tables of the lines whose headwords may hold signs, beside the files
// of both directions as a translation opens them, so that an opening reads
// them rather than unscrambling every line; the number of files given one.
int StoreSignLinesOfPairs(const fs::path& folder) {
    std::string dir = folder.string();
    if (!dir.empty() && dir.back() != '/') dir += '/';
    std::set<const TCustomSlownikHasla*> done;
    int stored = 0;
    for (const auto& [source, target] : {std::pair{LangPolish, LangSpanish}, std::pair{LangSpanish, LangPolish}}) {
        std::string why;
        if (!OpenPairForTranslation(source, target, dir, why)) continue;
        TPodZestawSlownikow& views = DictionarySets().SetOfPair(source, target).SubSet(ClientKeyTranslation);
        for (const TTransSlownik* view : std::initializer_list<const TTransSlownik*>{
                 &views.MainView, &views.SecondMainView, &views.NamesView, &views.FormsView})
            if (view->File && done.insert(view->File).second && view->File->StoreSignLines()) ++stored;
    }
    return stored;
}

std::unordered_set<std::string> FoundByTranslation(const fs::path& folder, const std::set<std::string>& misses,
                                                   std::string& why) {
    std::unordered_set<std::string> found;
    std::string dir = folder.string();
    if (!dir.empty() && dir.back() != '/') dir += '/';
    if (!OpenPairForTranslation(LangSpanish, LangPolish, dir, why)) return found;
    for (const std::string& word : misses) {
        bool enclitic = false;
        for (std::string_view pronoun : {"me", "te", "se", "nos", "os", "lo", "la", "los", "las", "le", "les"})
            enclitic = enclitic || (word.size() > pronoun.size() + 2 && EndsWith(word, pronoun));
        std::string result;
        if (enclitic && TranslateUtf8(LangSpanish, LangPolish, word, result, nullptr, why) &&
            LowerUtf8(Trim(result)) != word)
            found.insert(word);
    }
    return found;
}

// The Polish words the analysis reads as a declined participle or a case of
// the verbal noun: by the same ending rules it applies, the form the rule
// leads to is in the forms index under the rule's code (napisane: napisany,
// the passive participle of napisać).
std::unordered_set<std::string> PolishParticiplesFound(const std::set<std::string>& misses,
                                                       const std::vector<std::string>& formLines) {
    std::unordered_map<std::string, std::set<int>> codes;
    for (const std::string& line : formLines) {
        const std::size_t cut = line.find("\\{{#");
        if (cut != std::string::npos) codes[line.substr(0, cut)].insert(std::atoi(line.c_str() + cut + 4));
    }
    std::unordered_set<std::string> found;
    // As in the analysis, the first rule whose ending fits decides.
    for (const std::string& word : misses)
        for (const TParticipleRule& rule : ParticipleRules)
            if (EndsWith(word, rule.Ending)) {
                const auto it =
                    codes.find(word.substr(0, word.size() - std::string_view(rule.Ending).size()) + rule.Replacement);
                if (it != codes.end() && it->second.count(rule.CodeIn)) found.insert(word);
                break;
            }
    return found;
}

std::string Percent(std::size_t part, std::size_t whole) {
    if (whole == 0) return "n/a";
    std::ostringstream o;
    o.setf(std::ios::fixed);
    o.precision(1);
    o << 100.0 * static_cast<double>(part) / static_cast<double>(whole) << " %";
    return o.str();
}

// The most frequent misses in the report; all of them, by frequency, into
// the file, where the causes can be looked for.
void PrintTopMisses(std::ostream& out, const std::map<std::string, int>& misses, std::size_t n,
                    const fs::path& file) {
    std::vector<std::pair<int, std::string>> v;
    for (const auto& [w, k] : misses) v.push_back({-k, w});
    std::sort(v.begin(), v.end());
    out << "    most frequent misses:";
    for (std::size_t i = 0; i < v.size() && i < n; ++i) out << ' ' << v[i].second << " (" << -v[i].first << ')';
    out << '\n';
    std::ofstream all(file, std::ios::binary);
    for (const auto& [k, w] : v) all << -k << '\t' << w << '\n';
}

// How many forms of the index the spelling dictionary accepts, and the
// rejected ones by kind; a form whose lemma it does not know at all is a word
// missing from the spelling dictionary rather than a fault of the paradigm.
void AcceptanceReport(std::ostream& report, std::string_view language, std::string_view dictionary,
                      std::size_t total, const std::unordered_set<std::string>& rejected,
                      const std::unordered_map<std::string, std::pair<std::string, std::string>>& origin) {
    std::map<std::string, int> byKind;
    std::map<std::string, std::vector<std::string>> examples;
    std::size_t unknownLemma = 0;
    std::vector<std::string> sorted(rejected.begin(), rejected.end());
    std::sort(sorted.begin(), sorted.end());
    for (const std::string& f : sorted) {
        const auto it = origin.find(f);
        if (it == origin.end()) continue;
        const bool unknown = rejected.count(it->second.second) != 0;
        if (unknown) ++unknownLemma;
        const std::string kind = it->second.first + (unknown ? ", lemma unknown to hunspell" : "");
        ++byKind[kind];
        if (examples[kind].size() < 12) examples[kind].push_back(f + " (" + it->second.second + ")");
    }
    report << "  " << language << " forms accepted by hunspell " << dictionary << ": "
           << Percent(total - rejected.size(), total) << " (" << rejected.size() << " of " << total
           << " rejected); of the forms whose lemma hunspell knows: "
           << Percent(total - rejected.size(), total - unknownLemma) << '\n';
    for (const auto& [kind, n] : byKind) {
        report << "    rejected, " << kind << ": " << n << ", e.g.";
        for (const std::string& e : examples[kind]) report << ' ' << e;
        report << '\n';
    }
}

// Says why nothing was built, on the output and in the report file, so that a
// build without the packages goes on.
int Skipped(const fs::path& outDir, const std::string& why, std::ostream& out) {
    const std::string text = "dictool freedict: " + why + "; no dictionaries built\n";
    out << text;
    std::error_code ec;
    fs::create_directories(outDir, ec);
    std::ofstream(outDir / "report.txt", std::ios::binary) << text;
    return ExitOk;
}

// The hand-written main-type lines of a file, by key (the text before " _"
// with a homonym number kept); a later line of the same key is an error of the
// file, counted and skipped.
void ReadHandLines(const fs::path& file, std::map<std::string, std::string>& lines, TStats& stats,
                   const std::string& direction) {
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        const std::size_t sep = line.find('_');
        const std::string key = sep == std::string::npos ? std::string() : Trim(line.substr(0, sep));
        if (key.empty() || !lines.emplace(key, line).second)
            stats.Add("hand-written " + direction + " lines: without key or repeated, skipped");
        else stats.Add("hand-written " + direction + " entries");
    }
}

int Usage(std::ostream& err, std::string_view why) {
    err << "dictool freedict: " << why
        << "\nusage: dictool freedict OUTPUT_DIR [--source DICTD_BASE] [--pivots DIR] [--data DIR] [--prose-pl DIR]... "
           "[--prose-es DIR]...\n"
           "  DICTD_BASE defaults to /usr/share/dictd/freedict-pol-spa (.index and .dict.dz);\n"
           "  DIR of --pivots (default: the source's folder) holds freedict-pol-XXX, freedict-XXX-spa and\n"
           "  freedict-XXX-pol of the third languages deu, fra, ita, por, nld, swe and ell\n";
    return ExitUsage;
}

} // namespace

int RunFreedictCommand(const TDictoolArgs& args, std::istream&, std::ostream& out, std::ostream& err) {
    const auto started = std::chrono::steady_clock::now();
    if (args.empty()) return Usage(err, "no output folder given");
    const fs::path outDir(args[0]);
    std::string sourceBase = "/usr/share/dictd/freedict-pol-spa";
    // Technical prose (the manual pages) and everyday prose (the fortune cookies).
    std::vector<fs::path> prosePl, proseEs;
    const std::vector<fs::path> defaultPl = {"/usr/share/man/pl", "/usr/share/games/fortunes/pl"};
    const std::vector<fs::path> defaultEs = {"/usr/share/man/es", "/usr/share/games/fortunes/es"};
    fs::path handData, pivotFolder;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (i + 1 >= args.size()) return Usage(err, "option " + std::string(args[i]) + " needs a value");
        if (args[i] == "--source") sourceBase = args[++i];
        else if (args[i] == "--prose-pl") prosePl.emplace_back(args[++i]);
        else if (args[i] == "--prose-es") proseEs.emplace_back(args[++i]);
        else if (args[i] == "--data") handData = args[++i];
        else if (args[i] == "--pivots") pivotFolder = args[++i];
        else return Usage(err, "unknown option " + std::string(args[i]));
    }
    if (prosePl.empty()) prosePl = defaultPl;
    if (proseEs.empty()) proseEs = defaultEs;

    // Missing packages make no error: the program then has only what it ships.
    std::vector<TSourceEntry> raw;
    TStats stats;
    if (!ReadDictd(sourceBase, stats, true, raw))
        return Skipped(outDir, sourceBase + ".index or .dict.dz is missing (package dict-freedict-pol-spa)", out);
    const std::string hunspell = FindOnPath("hunspell");
    if (hunspell.empty() || !HaveSpellingDictionary("pl_PL") || !HaveSpellingDictionary("es_ES"))
        return Skipped(outDir, "hunspell with pl_PL and es_ES is missing (packages hunspell, hunspell-pl, hunspell-es)",
                       out);
    std::error_code ec;
    fs::create_directories(outDir / "src", ec);
    if (ec) {
        err << "dictool freedict: cannot make " << outDir.string() << '\n';
        return ExitUsage;
    }

    // ---- clean the source
    std::vector<TSourceEntry> entries;
    for (TSourceEntry& entry : raw) {
        if (entry.Headword.empty() || entry.Pos.empty()) {
            stats.Add("entries: no headword or part of speech, skipped");
            continue;
        }
        if (entry.Pos == "suffix" || entry.Pos == "prefix" || entry.Pos == "acronym" || entry.Pos == "abbreviation" ||
            entry.Pos == "symbol") {
            stats.Add("entries: affixes, acronyms and symbols, skipped");
            continue;
        }
        if (entry.Pos == "idiom" || entry.Pos == "proverb") {
            stats.Add("entries: idioms and proverbs, skipped");
            continue;
        }
        if (!FitHeadword(entry.Headword)) {
            stats.Add("entries: headword with markup or foreign letters, skipped");
            continue;
        }
        if (entry.Senses.empty()) {
            stats.Add("entries: no usable translation, skipped");
            continue;
        }
        entries.push_back(std::move(entry));
    }
    raw.clear();
    const TPivots pivots = AddPivotMeanings(fs::path(pivotFolder.empty() ? fs::path(sourceBase).parent_path() : pivotFolder), entries,
                     outDir / "pivot-meanings.tsv", stats);
    if (!AddDerivedAdverbs(hunspell, outDir / "src", entries, stats)) {
        err << "dictool freedict: hunspell could not be run\n";
        return ExitUsage;
    }
    TCoreList core = handData.empty() ? TCoreList{} : ReadCoreList(handData / "words.txt", stats);
    // The hand-written names (the main places, whose Polish and Spanish names
    // differ or which the source lacks) join the list as names: they lead
    // the names dictionary both ways, with the codes written there.
    // The general vocabulary of each side follows the everyday and computing
    // words: a pair already written above keeps its place. The Polish
    // expressions of several words follow, and the senses that lead from the
    // Polish side alone; both serve Polish-Spanish only.
    if (!handData.empty())
        for (const char* more : {"words-es.txt", "words-pl.txt", "phrases-es.txt", "phrases-pl.txt", "senses-pl.txt"})
            MergeCoreList(core, ReadCoreList(handData / more, stats,
                                             std::string_view(more) == "phrases-pl.txt" ||
                                                 std::string_view(more) == "senses-pl.txt"));
    if (!handData.empty()) MergeCoreList(core, ReadCoreList(handData / "names.txt", stats));
    if (!core.DroppedPolish.empty())
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [&](const TSourceEntry& e) {
                                         const bool drop = core.DroppedPolish.count(e.Headword) != 0;
                                         if (drop) stats.Add("entries: hiding a closed-class word, left out");
                                         return drop;
                                     }),
                      entries.end());
    AddCoreEntries(core, entries);
    // A verb with "się" is a reflexive sub-record of its verb, whose forms the
    // analysis finds (udało of udać się, podoba of podobać się).
    for (TSourceEntry& e : entries)
        if (e.Pos == "v" && EndsWith(e.Headword, " się") && WordCount(e.Headword) == 2) {
            e.Reflexive = e.Headword;
            e.Headword.resize(e.Headword.size() - std::string_view(" się").size());
            e.SpanishLedOnly = false; // a sub-record of its verb takes over no words
            stats.Add("Polish verbs with się: reflexive sub-records of their verbs");
        }

    // ---- candidate forms, checked in one run of the spelling dictionary
    std::unordered_set<std::string> verbs;
    for (const TSourceEntry& e : entries)
        if (e.Pos == "v" && e.Headword.find(' ') == std::string::npos) verbs.insert(e.Headword);
    struct TWork {
        std::vector<std::string> Candidates;
        std::map<std::string, std::vector<TForm>> Forms;
    };
    std::map<std::pair<std::string, std::string>, TWork> work; // (headword, pos) of one-word headwords
    std::unordered_set<std::string> allForms;
    for (const TSourceEntry& e : entries) {
        if (e.Headword.find(' ') != std::string::npos) continue;
        const TWordKind kind = KindOfPos(e.Pos);
        auto [it, fresh] = work.try_emplace({e.Headword, e.Pos});
        if (!fresh) continue;
        const bool name = e.Pos == "pn";
        it->second.Candidates = CandidateCodes(kind, name ? LowerUtf8(e.Headword) : e.Headword, e.Gloss);
        auto forced = core.PolishCodes.find({e.Headword, e.Pos});
        if (forced == core.PolishCodes.end() && !e.Reflexive.empty()) forced = core.PolishCodes.find({e.Reflexive, e.Pos});
        if (forced != core.PolishCodes.end())
            it->second.Candidates = {forced->second};
        else if (name && Contains(e.Gloss, "imię żeńskie")) it->second.Candidates = {"2"};
        else if (name && Contains(e.Gloss, "imię męskie") && !EndsWith(e.Headword, "a"))
            it->second.Candidates = {"02", "0"};
        for (const std::string& code : it->second.Candidates) {
            std::vector<TForm> forms = PolishForms(e.Headword, code);
            for (const TForm& f : forms) allForms.insert(f.Text);
            it->second.Forms[code] = std::move(forms);
        }
    }
    std::unordered_set<std::string> rejects;
    TStems stems;
    if (!SpellingRejects(hunspell, "pl_PL", allForms, outDir / "src", rejects) ||
        !SpellingStems(hunspell, "pl_PL", allForms, outDir / "src", stems)) {
        err << "dictool freedict: hunspell could not be run\n";
        return ExitUsage;
    }

    // ---- choose the codes
    std::map<std::pair<std::string, std::string>, TChoice> chosen;
    for (auto& [key, w] : work) {
        const TWordKind kind = KindOfPos(key.second);
        TChoice c;
        if (w.Candidates.empty()) {
            if (kind == TWordKind::Adverb) c = {"6", "adverb, the class's code"};
            else if (const std::string other = PolishOtherCode(key.second); !other.empty())
                c = {other, "closed class, the class's code"};
            else c = {"", "no code"};
        } else {
            c = ChooseByEvidence(kind, key.first, w.Candidates, w.Forms, rejects, stems, verbs);
        }
        if (core.PolishCodes.count(key)) c.Method = "written in the hand-written word list";
        chosen[key] = c;
        stats.Add("Polish codes: " + (c.Code.empty() ? std::string("none") : c.Method));
    }
    // The nominative singular forms of the adjectives, in each gender, so
    // that a noun phrase of the free source tells its adjective from a
    // genitive after the noun.
    std::unordered_set<std::string> adjectiveNominatives;
    for (const auto& [key, c] : chosen) {
        if (KindOfPos(key.second) != TWordKind::Adjective || key.first.size() < 3) continue;
        const std::string& lemma = key.first;
        const std::string stem = lemma.substr(0, lemma.size() - 1);
        adjectiveNominatives.insert(lemma);
        if (lemma.back() == 'y') {
            adjectiveNominatives.insert(stem + "a");
            adjectiveNominatives.insert(stem + "e");
        } else if (lemma.back() == 'i') {
            const bool velar = stem.back() == 'k' || stem.back() == 'g';
            adjectiveNominatives.insert(stem + (velar ? "a" : "ia"));
            adjectiveNominatives.insert(stem + "ie");
        }
    }
    // A noun phrase's code with the marker of the words that decline with
    // its noun: an adjective after it (">"), before it ("<"), or a fixed
    // rest after a declining noun ("%"); the noun's own code alone for other
    // shapes.
    auto nounPhraseCode = [&](const std::string& headword, const std::string& pos) -> std::string {
        std::vector<std::string> words;
        std::stringstream in(headword);
        for (std::string w; in >> w;) words.push_back(w);
        if (words.size() < 2) return {};
        const auto nounCode = [&](const std::string& w) {
            const auto it = chosen.find({w, pos});
            return it != chosen.end() ? it->second.Code : std::string();
        };
        const auto adjective = [&](const std::string& w) { return adjectiveNominatives.count(w) > 0; };
        if (const std::string first = nounCode(words[0]); !first.empty() && !adjective(words[0]))
            return (adjective(words[1]) ? ">" : "%") + first;
        if (adjective(words[0]) && words.size() == 2)
            if (const std::string second = nounCode(words[1]); !second.empty()) return "<" + second;
        return {};
    };
    // Multi-word headwords take the code of their first word when that word
    // is a headword of the same class, else the class's default.
    auto codeOf = [&](const TSourceEntry& e, std::string& method) -> std::string {
        if (const auto it = chosen.find({e.Headword, e.Pos}); it != chosen.end()) {
            method = it->second.Method;
            return it->second.Code;
        }
        if (const auto it = core.PolishCodes.find({e.Headword, e.Pos}); it != core.PolishCodes.end()) {
            method = "written in the hand-written word list";
            return it->second;
        }
        if (KindOfPos(e.Pos) == TWordKind::Noun)
            if (std::string phrase = nounPhraseCode(e.Headword, e.Pos); !phrase.empty()) {
                method = "multi-word: its noun's code, marked for the words that decline with it";
                return phrase;
            }
        const std::string first = e.Headword.substr(0, e.Headword.find(' '));
        if (const auto it = chosen.find({first, e.Pos}); it != chosen.end() && !it->second.Code.empty()) {
            method = "multi-word: its first word's code";
            return it->second.Code;
        }
        method = "multi-word: class default";
        switch (KindOfPos(e.Pos)) {
        case TWordKind::Noun: return "11";
        case TWordKind::Verb: return "8";
        case TWordKind::Adjective: return "5";
        case TWordKind::Adverb: return "6";
        default: return PolishOtherCode(e.Pos);
        }
    };

    // ---- the Polish-Spanish entries, merged by headword
    std::map<std::string, TOutEntry> polEsp, polEspNames;
    std::map<std::string, std::string> codeList; // "word\tpos" -> code, method
    // Spanish headword -> code -> Polish word -> (count, best position, first order)
    struct TInverse {
        bool Direct = false; // from the source itself, not only through the third languages
        int Languages = 0;   // third languages that confirm the pair
        int Count = 0;
        int Position = 1 << 20;
        int Order = 0;
        int Core = 1 << 30; // the rank of the pair in the hand-written word list
        bool PolishLed = true; // only from pairs written for the Polish side ("<")
        std::string Coded;  // its Polish text there, with the codes written
        std::string Code;
    };
    std::map<std::string, std::map<std::string, std::map<std::string, TInverse>>> inverse, inverseNames;
    int order = 0;
    std::set<std::pair<std::string, std::string>> seenHeadwordPos;
    for (const TSourceEntry& e : entries) {
        std::string method;
        const std::string code = codeOf(e, method);
        if (e.Headword.find(' ') != std::string::npos) stats.Add("Polish codes: " + method);
        if (!seenHeadwordPos.insert({e.Headword, e.Pos}).second && !e.Pivot)
            stats.Add("entries: duplicate headwords, merged");
        codeList[e.Headword + '\t' + e.Pos] = code + '\t' + method;
        const bool name = e.Pos == "pn";
        const TWordKind kind = KindOfPos(e.Pos);
        // A Spanish-led expression makes its Spanish side's meaning only.
        TOutEntry spanishLedOnly;
        if (e.SpanishLedOnly) stats.Add("entries: Polish expressions of Spanish-led pairs only, no Polish headword");
        TOutEntry& out8 = e.SpanishLedOnly ? spanishLedOnly : (name ? polEspNames : polEsp)[e.Headword];
        if (name && out8.Category.empty()) out8.Category = NameCategory(e.Gloss);
        // The reflexive sub-record takes its verb's aspect code from a bare
        // code before it, as the hand-written lines do ("bać _##8 ##*r temer").
        const std::string subCode = e.Reflexive.empty() ? code : "*r";
        if (!e.Reflexive.empty() &&
            std::none_of(out8.SubRecords.begin(), out8.SubRecords.end(), [&](const TSubRecord& s) { return s.Code == code; }))
            out8.SubRecords.push_back({code, {}});
        TSubRecord* sub = nullptr;
        for (TSubRecord& s : out8.SubRecords)
            if (s.Code == subCode) sub = &s;
        if (!sub) {
            out8.SubRecords.push_back({subCode, {}});
            sub = &out8.SubRecords.back();
        }
        const std::string& polish = e.Reflexive.empty() ? e.Headword : e.Reflexive;
        int position = 0;
        std::set<std::string> present; // the meanings the sub-record has already
        for (const auto& earlier : sub->Senses)
            for (const TMeaning& m : earlier) present.insert(m.Word);
        for (const auto& sense : e.Senses) {
            std::vector<TMeaning> meanings;
            for (const std::string& t : sense) {
                std::string esCode = name ? "1" : SpanishCode(kind, e.Pos, t, &core.Genders);
                if (const auto it = core.SpanishCodes.find({t, e.Pos}); !name && it != core.SpanishCodes.end())
                    esCode = it->second;
                else if (const auto led = core.PolishLedCodes.find({t, e.Pos});
                         !name && led != core.PolishLedCodes.end())
                    esCode = led->second;
                std::string meaningCode = esCode;
                if (const auto only = core.PolishOnlyCodes.find({t, e.Pos});
                    !name && only != core.PolishOnlyCodes.end() && !core.SpanishCodes.count({t, e.Pos}) &&
                    !core.PolishLedCodes.count({t, e.Pos}))
                    meaningCode = only->second;
                if (const auto pairCode = core.PairNounCodes.find({polish, t});
                    !name && kind == TWordKind::Noun && pairCode != core.PairNounCodes.end() &&
                    pairCode->second != meaningCode)
                    meaningCode = pairCode->second;
                if (present.insert(t).second) {
                    const auto government = core.PolishGovernment.find({polish, e.Pos, t});
                    meanings.push_back({t, meaningCode == "71" ? std::string("6") : meaningCode,
                                        government == core.PolishGovernment.end() ? std::string() : government->second});
                }
                if (core.DroppedSpanish.count(t) || e.PolishOnly.count(t)) continue;
                // A reflexive verb (lavarse) is a sub-record of its verb (lavar).
                std::string esKey = t;
                if (kind == TWordKind::Verb && !name)
                    if (std::string base = ReflexiveBase(t); !base.empty()) esKey = std::move(base), esCode = "71";
                if (esKey != t) {
                    // The reflexive infinitive stays a headword of its own too.
                    TInverse& own = inverse[t][esCode][polish];
                    if (own.Count == 0) own.Order = ++order;
                    own.PolishLed = own.PolishLed && e.PolishLed.count(t);
                    ++own.Count;
                    own.Direct = own.Direct || !e.Pivot;
                    own.Code = code;
                    if (const TCoreList::TRanked* ranked = core.Find(t, polish, e.Pos); ranked && ranked->Rank < own.Core)
                        own.Core = ranked->Rank, own.Coded = ranked->Coded;
                }
                TInverse& inv = (name ? inverseNames : inverse)[esKey][esCode][polish];
                if (const TCoreList::TRanked* ranked = core.Find(t, polish, e.Pos);
                    ranked && ranked->Rank < inv.Core)
                    inv.Core = ranked->Rank, inv.Coded = ranked->Coded;
                if (inv.Count == 0) inv.Order = ++order;
                inv.PolishLed = inv.PolishLed && e.PolishLed.count(t);
                ++inv.Count;
                inv.Direct = inv.Direct || !e.Pivot;
                inv.Languages = std::max(inv.Languages, pivots.Count(polish, e.Pos, t));
                inv.Position = std::min(inv.Position, position++);
                inv.Code = code;
            }
            if (!meanings.empty()) sub->Senses.push_back(std::move(meanings));
        }
    }

    // ---- verbal nouns as nouns: a Polish verbal noun no entry has
    // (sprawdzenie, of sprawdzić) becomes a neuter noun whose meanings are
    // the Spanish nouns of its verb's meanings (comprobar: comprobación),
    // where the source has them as nouns; the analysis would otherwise read
    // it as its verb and translate an infinitive.
    std::vector<std::string> verbalNouns;
    {
        auto spanishNoun = [&](const std::string& verb) -> std::string {
            static constexpr std::pair<std::string_view, std::string_view> rules[] = {
                {"ar", "ación"}, {"ar", "amiento"}, {"ar", "ado"}, {"er", "imiento"}, {"ir", "imiento"},
                {"ir", "ición"}, {"ir", "isión"}, {"er", "ición"}};
            for (const auto& [ending, noun] : rules)
                if (EndsWith(verb, ending)) {
                    const std::string candidate = verb.substr(0, verb.size() - ending.size()) + std::string(noun);
                    if (const auto it = inverse.find(candidate);
                        it != inverse.end() && (it->second.count("1") || it->second.count("2")))
                        return candidate;
                }
            return {};
        };
        for (const auto& [key, c] : chosen) {
            if (key.second != "v" || (c.Code != "8" && c.Code != "9")) continue;
            const auto forms = work.at(key).Forms.find(c.Code);
            if (forms == work.at(key).Forms.end()) continue;
            std::string noun;
            for (const TForm& f : forms->second)
                if (f.SlotName == "rzeczodsl" && (EndsWith(f.Text, "nie") || EndsWith(f.Text, "cie"))) noun = f.Text;
            if (noun.empty() || polEsp.count(noun) || rejects.count(noun)) continue;
            const auto own = polEsp.find(key.first);
            if (own == polEsp.end()) continue;
            std::vector<TMeaning> meanings;
            for (const TSubRecord& sub : own->second.SubRecords)
                for (const auto& sense : sub.Senses)
                    for (const TMeaning& m : sense)
                        if (const std::string es = spanishNoun(m.Word); !es.empty() &&
                            std::none_of(meanings.begin(), meanings.end(), [&](const TMeaning& x) { return x.Word == es; }))
                            meanings.push_back({es, SpanishCode(TWordKind::Noun, "n", es, &core.Genders), {}});
            if (meanings.empty()) continue;
            polEsp[noun].SubRecords.push_back({"3", {std::move(meanings)}});
            verbalNouns.push_back(noun);
            stats.Add("Polish verbal nouns made nouns, with the Spanish nouns of their verbs");
        }
    }

    // ---- the Spanish-Polish entries: the source's own meanings before those
    // found only through the third languages; then by how many third
    // languages confirm them, how often and how early they stand
    // The sub-records (one a part of speech) by their best confirmed meaning,
    // code order among equals: comer the verb jeść before the noun jedzenie.
    auto invert = [&core](const auto& table, std::map<std::string, TOutEntry>& result) {
        for (const auto& [es, byCode] : table) {
            TOutEntry& entry = result[es];
            std::vector<std::pair<int, TSubRecord>> subs;
            for (const auto& [code, words] : byCode) {
                std::vector<std::pair<std::string, TInverse>> v(words.begin(), words.end());
                std::stable_sort(v.begin(), v.end(), [](const auto& a, const auto& b) {
                    if (a.second.Core != b.second.Core) return a.second.Core < b.second.Core;
                    if (a.second.PolishLed != b.second.PolishLed) return b.second.PolishLed;
                    if (a.second.Direct != b.second.Direct) return a.second.Direct;
                    if (a.second.Languages != b.second.Languages) return a.second.Languages > b.second.Languages;
                    if (a.second.Count != b.second.Count) return a.second.Count > b.second.Count;
                    if (a.second.Position != b.second.Position) return a.second.Position < b.second.Position;
                    return a.second.Order < b.second.Order;
                });
                TSubRecord sub{code, {{}}};
                std::set<std::string> listed;
                for (const auto& [pl, inv] : v)
                    if (inv.Core < (1 << 30)) listed.insert(pl);
                for (const auto& [pl, inv] : v) {
                    // A perfective the list gives as the variant of its
                    // imperfective stands in that meaning only.
                    if (const auto i = core.Imperfectives.find(pl); i != core.Imperfectives.end() && listed.count(i->second))
                        continue;
                    // A Polish phrase of the list keeps the codes written after its words.
                    if (inv.Core < (1 << 30) && inv.Coded != pl) sub.Senses[0].push_back({inv.Coded, {}, {}});
                    else sub.Senses[0].push_back({pl, inv.Code, {}});
                }
                // A part of speech only the Polish-led pairs give comes last.
                const int rank = v.front().second.Core < (1 << 30) ? (1 << 30) - v.front().second.Core
                                 : v.front().second.PolishLed ? -2
                                 : v.front().second.Direct    ? v.front().second.Languages
                                                              : -1;
                subs.push_back({rank, std::move(sub)});
            }
            std::stable_sort(subs.begin(), subs.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            // An idiom found without its clitic (el informe da cuenta de)
            // takes the meaning of its plain verb first.
            if (es.find(' ') != std::string::npos)
                std::stable_partition(subs.begin(), subs.end(), [](const auto& s) { return s.second.Code != "71"; });
            for (auto& [best, sub] : subs) entry.SubRecords.push_back(std::move(sub));
        }
    };
    std::map<std::string, TOutEntry> espPol, espPolNames;
    invert(inverse, espPol);
    // An adjective of the word list keeps no rarer noun reading the list
    // does not give it (activo: aktywa, inválido: inwalida, rápido: bystrze):
    // the analysis could not choose between them and would offer both.
    for (auto& [es, entry] : espPol) {
        if (!core.SpanishCodes.count({es, "adj"}) || core.SpanishCodes.count({es, "n"})) continue;
        const auto before = entry.SubRecords.size();
        std::erase_if(entry.SubRecords, [](const TSubRecord& sub) { return sub.Code == "1" || sub.Code == "2"; });
        if (entry.SubRecords.size() != before) stats.Add("Spanish adjectives of the word list: noun readings left out");
    }
    invert(inverseNames, espPolNames);

    // ---- hand-written entries (closed classes, homonym keys) replace the
    // built entry of their key, and its forms
    std::map<std::string, std::string> handPolEsp, handEspPol;
    if (!handData.empty()) {
        ReadHandLines(handData / "polesp.txt", handPolEsp, stats, "Polish-Spanish");
        ReadHandLines(handData / "esppol.txt", handEspPol, stats, "Spanish-Polish");
    }

    // ---- the forms indexes
    std::vector<std::string> polFormLines, espFormLines;
    std::unordered_set<std::string> polFormSet, espFormSet;
    std::map<std::string, int> polFormsByKind;
    std::unordered_map<std::string, std::pair<std::string, std::string>> polFormOrigin; // form -> kind, lemma
    for (const auto& [key, c] : chosen) {
        if (c.Code.empty() || key.second == "pn" || handPolEsp.count(key.first)) continue;
        const auto& w = work.at(key);
        const auto it = w.Forms.find(c.Code);
        const std::vector<TForm> forms = it != w.Forms.end()
                                             ? PruneForms(KindOfPos(key.second), key.first, it->second, rejects, stats)
                                             : PolishForms(key.first, c.Code);
        for (std::string& line : PolishFormLines(key.first, c.Code, forms)) {
            const std::string form = line.substr(0, line.find('\\'));
            if (polFormSet.insert(form).second)
                polFormOrigin[form] = {key.second + (key.second == "n" ? " code " + c.Code : ""), key.first};
            polFormLines.push_back(std::move(line));
            ++polFormsByKind[key.second];
        }
    }
    for (const std::string& noun : verbalNouns)
        for (std::string& line : PolishFormLines(noun, "3", PolishForms(noun, "3"))) {
            const std::string form = line.substr(0, line.find('\\'));
            if (polFormSet.insert(form).second) polFormOrigin[form] = {"n code 3 (verbal noun)", noun};
            polFormLines.push_back(std::move(line));
        }
    // Spanish: nouns and adjectives by gender and number, verbs by every
    // finite and non-finite form the form codes name.
    std::vector<std::pair<int, TSpanishFormCode>> verbCodes;
    for (int code = 80; code <= 198; ++code) {
        TSpanishFormCode v;
        if (DecodeSpanishFormCode(static_cast<std::uint8_t>(code), v) && v.Tense > 0 &&
            (v.Tense <= EsTenseImperative || v.Tense == EsTenseGerund || v.Tense == EsTenseParticiple))
            verbCodes.push_back({code, v});
    }
    std::map<std::string, int> espFormsByKind;
    std::unordered_map<std::string, std::pair<std::string, std::string>> espFormOrigin; // form -> kind, lemma
    auto addSpanishForms = [&](const std::string& es, const std::vector<std::string>& codes, bool handWritten) {
        const std::string word = ToInternal(es, LangSpanish);
        std::set<std::pair<std::string, int>> forms;
        for (const std::string& code : codes) {
            if (GrammarCodeToPos(code, LangSpanish, true) == PosVerb) {
                forms.insert({es, 80});
                for (const auto& [formCode, v] : verbCodes) {
                    TSpanishForm f;
                    f.Person = v.Person > 0 ? v.Person : 3;
                    f.Tense = v.Tense;
                    f.VerbGender = v.Gender > 0 ? v.Gender : 1;
                    f.VerbNumber = v.Number > 0 ? v.Number : 1;
                    // Verbs of events (acontecer, atañer) have only the third
                    // persons: no "acontezco", no imperative.
                    if (ThirdPersonOnlyVerb(es) &&
                        (v.Tense == EsTenseImperative || v.Person == 2 || v.Person == 4 || v.Person == 5 ||
                         (v.Person == 1 && !v.PersonSet.test(3))))
                        continue;
                    forms.insert({ToUtf8(GenerateSpanishForm(word, code, f), LangSpanish), formCode});
                }
                espFormsByKind["verb"] += 1;
            } else if (code == "1" || code == "2") {
                const int base = code == "1" ? 1 : 5;
                forms.insert({ToUtf8(SpanishNounForm(word, code, 1), LangSpanish), base});
                // Names and acronyms have no plural of their own.
                if (LowerUtf8(es) == es) forms.insert({ToUtf8(SpanishNounForm(word, code, 2), LangSpanish), base + 2});
                espFormsByKind["noun"] += 1;
            } else if (code == "4" || (code == "96" && EndsWith(es, "o"))) {
                // Adjectives (codes 51-63), and the determiners in -o that
                // agree as they do (31-43: nuestro, mismo, otro; este and ese
                // are written form by form): masculine and feminine singular
                // and plural, or one code for both genders when their forms
                // are one (grande, fácil).
                const int base = code == "4" ? 50 : 30;
                const std::string ms = ToUtf8(SpanishAdjectiveForm(word, code, 1, 1), LangSpanish);
                const std::string mp = ToUtf8(SpanishAdjectiveForm(word, code, 2, 1), LangSpanish);
                const std::string fs = ToUtf8(SpanishAdjectiveForm(word, code, 1, 2), LangSpanish);
                const std::string fp = ToUtf8(SpanishAdjectiveForm(word, code, 2, 2), LangSpanish);
                if (ms == fs) forms.insert({ms, base + 11});
                else forms.insert({ms, base + 1}), forms.insert({fs, base + 5});
                if (mp == fp) forms.insert({mp, base + 13});
                else forms.insert({mp, base + 3}), forms.insert({fp, base + 7});
                espFormsByKind["adjective"] += 1;
            } else if (code == "96" && !SpanishArticle(es)) {
                // The other determiners are written form by form (esta,
                // aquellos, algún): each stands for the gender and number its
                // ending shows, so that the noun's agreement reaches the
                // Polish word; mi, tu and su serve both genders, with a plural
                // in -s. The articles, which the analysis drops, are left
                // as they are.
                const int own = SpanishDeterminerFormCode(es);
                forms.insert({es, own});
                if (own == 41 && (EndsWith(es, "i") || EndsWith(es, "u"))) forms.insert({es + "s", 43});
            }
        }
        // A word the index holds is read only as the forms it lists: its
        // classes that do not decline (mañana the adverb beside the noun,
        // poco the adverb beside the determiner) stand there as the word
        // itself with the class's code, or the analysis never sees them.
        // The closed classes written by hand (se, me, de) are listed as
        // themselves too, or a look-up that misses folds them into a form of
        // another word (se into sé, of saber).
        if (!forms.empty() || SpanishArticle(es) || handWritten)
            for (const std::string& code : codes) {
                // An article stands under the article's own code, which tells
                // the analysis its gender and number by its text; the
                // determiners' code would make "una" a masculine singular
                // that no feminine noun after it agrees with.
                const int n = code == "96" && SpanishArticle(es) ? 216 : GrammarCodeToNumber(code, LangSpanish, false);
                const bool declines = GrammarCodeToPos(code, LangSpanish, true) == PosVerb || code == "1" ||
                                      code == "2" || code == "4" ||
                                      (code == "96" && !SpanishArticle(es));
                if (!declines && n > 0) forms.insert({es, n});
            }
        for (const auto& [form, code] : forms) {
            if (form.empty() || form.find(' ') != std::string::npos) continue;
            // A closed-class word written by hand (para, sobre) is far more
            // common than the verb form of its spelling (of parar, sobrar).
            espFormLines.push_back(form + "\\{{#" + std::to_string(code) + "}}" + es +
                                   (handWritten && code >= 200 ? "*" : ""));
            if (espFormSet.insert(form).second)
                espFormOrigin[form] = {code >= 80 ? std::string("verb") : std::string("noun or adjective"), es};
        }
    };
    for (const auto& [es, entry] : espPol) {
        if (es.find(' ') != std::string::npos || handEspPol.count(es)) continue;
        // A reflexive infinitive (lavarse) is reached through its verb's
        // forms and the enclitic pronoun; it lists only itself.
        if (!ReflexiveBase(es).empty()) {
            espFormLines.push_back(es + "\\{{#80}}" + es);
            if (espFormSet.insert(es).second) espFormOrigin[es] = {"verb", es};
            continue;
        }
        std::vector<std::string> codes;
        for (const TSubRecord& sub : entry.SubRecords) codes.push_back(sub.Code);
        addSpanishForms(es, codes, false);
    }
    // The forms written by hand (hay, the impersonal form of haber).
    if (!handData.empty()) {
        std::ifstream in(handData / "esp-forms.txt", std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == '#' || line.find("\\{{#") == std::string::npos) continue;
            const std::string form = line.substr(0, line.find('\\'));
            espFormLines.push_back(line);
            if (espFormSet.insert(form).second) espFormOrigin[form] = {"hand-written form", form};
            stats.Add("hand-written Spanish forms");
        }
    }


    // The forms of the hand-written words (pronouns, determiners, numerals,
    // auxiliaries) go into the index too, under the code of each sub-record,
    // also where the free source has the word under a class code that
    // declines nothing (który as a bare pronoun).
    auto codesOf = [](const std::string& line) {
        std::vector<std::string> codes;
        for (std::size_t hash = line.find("##"); hash != std::string::npos; hash = line.find("##", hash + 2))
            codes.push_back(line.substr(hash + 2, line.find(' ', hash) - hash - 2));
        return codes;
    };
    for (const auto& [key, line] : handPolEsp) {
        // Homonym keys have no forms of their own ("tensam" is the key of ten sam).
        if (key.find_first_of(" 0123456789") != std::string::npos || key == "tensam") continue;
        for (const std::string& code : codesOf(line)) {
            const TWordKind kind = code == "8" || code == "9" ? TWordKind::Verb : TWordKind::Other;
            for (std::string& form : PolishFormLines(key, code, PruneForms(kind, key, PolishForms(key, code), rejects, stats))) {
                // A cardinal (dwa, pięć) is read by the rules under the
                // cardinals' code, not the numerals' default.
                if (code == "53" && Contains(form, "{{#165}}")) form.replace(form.find("{{#165}}"), 8, "{{#151}}");
                const std::string text = form.substr(0, form.find('\\'));
                if (polFormSet.insert(text).second) polFormOrigin[text] = {"hand-written code " + code, key};
                polFormLines.push_back(std::move(form));
            }
        }
    }
    for (const auto& [key, line] : handEspPol)
        if (key.find_first_of(" 0123456789") == std::string::npos) addSpanishForms(key, codesOf(line), true);
    // A word that does not decline but is spelt as a form of another (para
    // and parar, como and comer, sobre and sobrar) would be read only as that
    // form, since the look-up takes the index's readings alone: it is listed
    // as itself under its own classes' codes. The closed classes written by
    // hand (para, sobre, como, nada) are far more common than the verb form
    // they share a spelling with: their line weighs more, so that the index
    // lists them first.
    {
        std::unordered_set<std::string> self;
        for (const std::string& line : espFormLines) {
            const std::size_t cut = line.find('\\');
            if (line.compare(line.find("}}", cut) + 2, std::string::npos, line, 0, cut) == 0)
                self.insert(line.substr(0, cut));
        }
        auto listSelf = [&](const std::string& es, const std::vector<std::string>& codes, bool closedClass) {
            if (!espFormSet.count(es) || self.count(es) || SpanishArticle(es)) return;
            for (const std::string& code : codes)
                if (const int n = GrammarCodeToNumber(code, LangSpanish, false); n > 0)
                    espFormLines.push_back(es + "\\{{#" + std::to_string(n) + "}}" + es + (closedClass ? "*" : ""));
            stats.Add("Spanish forms index: words listed as themselves beside another word's form of their spelling");
        };
        for (const auto& [es, entry] : espPol) {
            if (es.find(' ') != std::string::npos || handEspPol.count(es)) continue;
            std::vector<std::string> codes;
            for (const TSubRecord& sub : entry.SubRecords) codes.push_back(sub.Code);
            listSelf(es, codes, false);
        }
        for (const auto& [key, line] : handEspPol)
            if (key.find_first_of(" 0123456789") == std::string::npos) listSelf(key, codesOf(line), true);
    }
    // A Spanish plural hunspell rejects while it knows the singular is no
    // plural the word has (abatires of a verb the source tags as a noun,
    // anticarras of an invariable word).
    std::unordered_set<std::string> espRejects;
    if (!SpellingRejects(hunspell, "es_ES", espFormSet, outDir / "src", espRejects)) {
        err << "dictool freedict: hunspell could not be run\n";
        return ExitUsage;
    }
    {
        std::vector<std::string> kept;
        for (const std::string& line : espFormLines) {
            const std::size_t cut = line.find('\\');
            const std::string form = line.substr(0, cut);
            const std::size_t close = line.find("}}", cut);
            const int code = std::atoi(line.c_str() + cut + 4);
            const std::string lemma = line.substr(close + 2);
            const bool plural = code < 80 && (code % 10 == 3 || code % 10 == 7);
            if (plural && espRejects.count(form) && !espRejects.count(lemma)) {
                stats.Add("forms left out: a Spanish plural hunspell rejects while it knows the word");
                continue;
            }
            kept.push_back(line);
        }
        espFormLines.swap(kept);
        std::unordered_set<std::string> still;
        for (const std::string& line : espFormLines) still.insert(line.substr(0, line.find('\\')));
        for (auto it = espFormSet.begin(); it != espFormSet.end();)
            it = still.count(*it) ? std::next(it) : espFormSet.erase(it);
        for (auto it = espRejects.begin(); it != espRejects.end();)
            it = still.count(*it) ? std::next(it) : espRejects.erase(it);
    }

    // The readings of a Spanish form in the order the analysis meets them: an
    // infinitive first (comer the verb, then the noun; hacer, not the
    // preposition of "hace años"); the forms of a common noun or adjective
    // of the hand-written list (nombre, claves, activo) before a verb form of
    // another word of that spelling (nombre of nombrar, claves of clavar); a
    // headword of the source that is the plural of another noun (botones,
    // órdenes) behind that plural, and a rarer noun spelt as a form of a
    // common verb (pienso, habla) behind the verb form; of two verbs that
    // share a form (crea: crear, creer; fue: ser, ir) the one whose forms are
    // more frequent in the Spanish prose first.
    {
        std::unordered_map<std::string, int> proseFrequency;
        for (const fs::path& folder : proseEs)
            for (const std::string& w : ProseWords(folder, 30000)) ++proseFrequency[LowerUtf8(w)];
        std::unordered_set<std::string> plurals, infinitives, commonVerbForms;
        std::unordered_map<std::string, long> verbFrequency;            // lemma -> frequency of its forms
        std::unordered_map<std::string, std::set<std::string>> verbsOf; // finite form -> its verbs
        // The nouns and adjectives of the list (mañana the adverb is not one).
        auto listedNoun = [&](const std::string& w) {
            return core.SpanishCodes.count({w, "n"}) != 0 || core.SpanishCodes.count({w, "adj"}) != 0;
        };
        // A noun the list gives as plural only (padres: rodzice) is what its
        // spelling means first, before the plural of padre.
        auto pluralOnlyNoun = [&](const std::string& w) {
            const auto it = core.SpanishCodes.find({w, "n"});
            return it != core.SpanishCodes.end() && (it->second == "01" || it->second == "02");
        };
        std::string form, lemma;
        int code = 0;
        bool marked = false;
        for (const std::string& line : espFormLines) {
            ParseFormLine(line, form, code, lemma, marked);
            if (form != lemma && code < 20 && (code % 10 == 3 || code % 10 == 7)) plurals.insert(form);
            if (code == 80) infinitives.insert(form);
            if (code > 80 && code < 180 && core.Rank.count(lemma)) commonVerbForms.insert(form);
            if (code >= 80 && code <= 198) {
                if (verbsOf[form].insert(lemma).second)
                    if (const auto f = proseFrequency.find(form); f != proseFrequency.end()) verbFrequency[lemma] += f->second;
            }
        }
        auto moreFrequentVerb = [&](const std::string& f) {
            std::string best;
            long most = -1;
            for (const std::string& v : verbsOf[f])
                if (const long n = verbFrequency[v]; n > most) most = n, best = v;
            return best;
        };
        for (std::string& line : espFormLines) {
            ParseFormLine(line, form, code, lemma, marked);
            if (marked) continue;
            std::string_view why;
            if (code == 80) {
                line += "+";
            } else if (code < 80 && form == lemma && pluralOnlyNoun(form)) {
                line += "+";
                why = "Spanish forms index: the word list's plural-only nouns before the plural of another noun";
            } else if (code < 80 && form != lemma && pluralOnlyNoun(form)) {
                line += "@";
                why = "Spanish forms index: the word list's plural-only nouns before the plural of another noun";
            } else if (code < 80 && form == lemma && plurals.count(form) && !listedNoun(form)) {
                line += "@";
                why = "Spanish forms index: headwords behind the plural of another noun";
            } else if (code < 80 && listedNoun(lemma) && !infinitives.count(form)) {
                line += "*";
                why = "Spanish forms index: forms of the word list's nouns and adjectives before other readings";
            } else if (code < 80 && form == lemma && commonVerbForms.count(form)) {
                line += "@";
                why = "Spanish forms index: rarer words behind a form of a common verb";
            } else if (code > 80 && code <= 198 && verbsOf[form].size() > 1 && moreFrequentVerb(form) != lemma) {
                line += "@";
                why = "Spanish forms index: the rarer of two verbs sharing a form behind the other";
            }
            if (!why.empty()) stats.Add(std::string(why));
        }
    }
    // The readings of a Polish form: a closed-class word written by hand
    // (nie, lub) before the forms of other words it is spelt as (nie of one,
    // lub of lubić), unless one is a verb form (może, which the rules
    // choose); a verb form of the hand-written word list before an
    // adjective's form of that spelling (musi: musieć before muszy); a noun
    // of the list before other words' forms of its spelling (danych: dane
    // before dany); a noun (położenie, ustawienie) before the verbal noun of
    // that spelling.
    {
        std::unordered_set<std::string> verbForms, listedVerbForms, listedVerbs, nounForms, listedNouns;
        for (const TCorePair& p : core.Pairs) {
            if (p.Pos == "v") listedVerbs.insert(p.Polish.substr(0, p.Polish.find(' ')));
            if (p.Pos == "n" && p.Polish.find(' ') == std::string::npos) listedNouns.insert(p.Polish);
        }
        std::string form, lemma;
        int code = 0;
        bool marked = false;
        for (const std::string& line : polFormLines) {
            ParseFormLine(line, form, code, lemma, marked);
            if (code >= 1 && code <= 99) {
                verbForms.insert(form);
                if (listedVerbs.count(lemma)) listedVerbForms.insert(form);
            }
            if (code >= 181) nounForms.insert(form);
        }
        for (std::string& line : polFormLines) {
            ParseFormLine(line, form, code, lemma, marked);
            if (marked) continue;
            if (form == lemma && code >= 160 && code <= 164 && handPolEsp.count(lemma) && !verbForms.count(form)) {
                line += '*';
                stats.Add("Polish forms index: closed-class words written by hand before other readings");
            } else if (listedVerbForms.count(form) && code >= 100 && code <= 150 && !handPolEsp.count(lemma)) {
                line += '@';
                stats.Add("Polish forms index: adjectives behind a form of a verb of the word list");
            } else if (code >= 181 && listedVerbForms.count(form) && !listedNouns.count(lemma) &&
                       !handPolEsp.count(form)) {
                // A finite form of a verb of the word list before a rarer
                // noun of its spelling (miał: mieć before miał, coal dust).
                line += '@';
                stats.Add("Polish forms index: nouns behind a form of a verb of the word list");
            } else if (code >= 181 && listedNouns.count(lemma) && !handPolEsp.count(form) &&
                       !listedVerbForms.count(form)) {
                // A noun of the word list before an adjective or another
                // word of that spelling (danych: dane before dany).
                line += '*';
                stats.Add("Polish forms index: forms of the word list's nouns before other readings");
            } else if ((code == 91 || code == 92) && nounForms.count(form)) {
                line += '@';
                stats.Add("Polish forms index: verbal nouns behind a noun of their spelling");
            }
        }
    }
    // The Polish forms written by hand stand in place of what the morphology
    // gives the same form of the same lemma (the case codes of mu and ją).
    if (!handData.empty()) {
        std::ifstream in(handData / "pol-forms.txt", std::ios::binary);
        std::vector<std::string> written;
        std::set<std::pair<std::string, std::string>> replaced; // (form, lemma)
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            const std::size_t cut = line.find("\\{{#");
            if (line.empty() || line[0] == '#' || cut == std::string::npos || line.find("}}", cut) == std::string::npos)
                continue;
            // A weight marker after the lemma ("rok*", "lato@") orders the
            // readings; the line still replaces the lemma's own.
            std::string lemma = line.substr(line.find("}}", cut) + 2);
            if (!lemma.empty() && std::string_view("#@*+").find(lemma.back()) != std::string_view::npos) lemma.pop_back();
            replaced.insert({line.substr(0, cut), lemma});
            written.push_back(line);
            stats.Add("hand-written Polish forms");
        }
        std::erase_if(polFormLines, [&](const std::string& line) {
            const std::size_t cut = line.find('\\');
            std::string lemma = line.substr(line.find("}}", cut) + 2);
            if (!lemma.empty() && std::string_view("#@*+").find(lemma.back()) != std::string_view::npos) lemma.pop_back();
            return replaced.count({line.substr(0, cut), lemma}) != 0;
        });
        for (const std::string& line : written) {
            polFormLines.push_back(line);
            polFormSet.insert(line.substr(0, line.find('\\')));
        }
    }
    // A word of both the source and the hand-written data gives some lines twice.
    for (std::vector<std::string>* lines : {&polFormLines, &espFormLines}) {
        std::sort(lines->begin(), lines->end());
        lines->erase(std::unique(lines->begin(), lines->end()), lines->end());
    }

    // ---- write the sources and build the files
    // Aspect pairs: an imperfective verb of code 8 whose perfective partner
    // the source has under code 9.
    std::map<std::string, std::string> aspectPartners;
    std::map<std::string, std::set<std::string>> verbTranslations;
    for (const TSourceEntry& e : entries)
        if (e.Pos == "v" || e.Pos == "modal")
            for (const auto& sense : e.Senses) verbTranslations[e.Headword].insert(sense.begin(), sense.end());
    for (const auto& [key, c] : chosen) {
        if (key.second != "v" || c.Code != "8") continue;
        std::string partner = AspectPartner(key.first, verbs);
        if (partner.empty()) partner = PrefixPartner(key.first, verbTranslations, chosen);
        if (const auto it = chosen.find({partner, "v"}); !partner.empty() && it != chosen.end() && it->second.Code == "9") {
            aspectPartners[key.first] = partner;
            stats.Add("Polish verbs: aspect pairs, by -ywać/-iwać/-awać or by a prefix and a shared translation");
        }
    }
    for (const auto& [imperfective, perfective] : core.Aspects)
        if (polEsp.count(imperfective) && polEsp.count(perfective) && aspectPartners.try_emplace(imperfective, perfective).second)
            stats.Add("Polish verbs: aspect pairs of the hand-written word list");
    // The Spanish adjectives: the one-word meanings of Polish adjectives.
    std::set<std::string> spanishAdjectives;
    for (const TSourceEntry& e : entries)
        if (KindOfPos(e.Pos) == TWordKind::Adjective)
            for (const auto& sense : e.Senses)
                for (const std::string& t : sense)
                    if (t.find(' ') == std::string::npos) spanishAdjectives.insert(t);
    // The source gives some adjectives as a preposition with its noun, and
    // some nouns that follow a noun unchanged (directorios raíz, media hora).
    for (const char* word : {"a", "al", "con", "de", "del", "en", "por", "para", "sin", "sobre", "clave", "gran",
                             "hora", "padre", "par", "raíz", "todo"})
        spanishAdjectives.erase(word);
    auto entryLines = [&](const std::map<std::string, TOutEntry>& table,
                          const std::map<std::string, std::string>& hand) {
        std::vector<std::string> lines;
        for (const auto& [key, entry] : table) {
            if (hand.count(key)) continue;
            const auto partner = &table == &polEsp ? aspectPartners.find(key) : aspectPartners.end();
            lines.push_back(EntryLine(key, entry, partner == aspectPartners.end() ? std::string() : partner->second,
                                      &table == &polEsp, &spanishAdjectives));
        }
        for (const auto& [key, line] : hand) lines.push_back(line);
        return lines;
    };
    const std::map<std::string, std::string> noHand;
    // The categories and the collocations the analysis rules read are
    // hand-written whole.
    const auto wholeFile = [&](const char* name, const char* what) {
        std::vector<std::string> lines;
        if (handData.empty()) return lines;
        std::ifstream in(handData / name, std::ios::binary);
        for (std::string line; std::getline(in, line);) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!line.empty() && line[0] != '#') lines.push_back(line);
        }
        stats.Add(what, static_cast<int>(lines.size()));
        return lines;
    };
    const std::vector<std::string> categoryLines = wholeFile("pol-categories.txt", "hand-written Polish categories");
    const std::vector<std::string> collocationLines =
        wholeFile("polesp-colloc.txt", "hand-written Polish-Spanish collocations");
    const std::vector<std::string> spanishCollocationLines =
        wholeFile("esppol-colloc.txt", "hand-written Spanish-Polish collocations");
    const fs::path src = outDir / "src";
    const std::string origin = "Built by dictool freedict from dict-freedict-pol-spa with the FreeDict/WikDict "
                               "dictionaries of German, French, Italian, Portuguese, Dutch, Swedish and Greek (CC BY-SA "
                               "3.0); do not edit.";
    struct TTarget {
        std::string Name;
        std::vector<std::string> Lines;
    } targets[] = {{"polesp2.sg", entryLines(polEsp, handPolEsp)},
                   {"esppol2.sg", entryLines(espPol, handEspPol)},
                   {"polesp2.snw", entryLines(polEspNames, noHand)},
                   {"esppol2.snw", entryLines(espPolNames, noHand)},
                   {"pol2.so", polFormLines},                   {"esp2.so", espFormLines},
                   {"pol2.skt", categoryLines},                 {"polesp2.skl", collocationLines},
                   {"esppol2.skl", spanishCollocationLines}};
    for (const TTarget& t : targets) {
        if (t.Lines.empty() && (t.Name == "pol2.skt" || t.Name == "polesp2.skl" || t.Name == "esppol2.skl")) continue;
        const fs::path source = src / (t.Name + ".txt");
        if (!WriteSource(source, origin, t.Lines) || !BuildFile(source, outDir / t.Name, err)) {
            err << "dictool freedict: building " << t.Name << " failed\n";
            return ExitUsage;
        }
    }
    {
        std::ofstream codes(outDir / "polish-codes.tsv", std::ios::binary);
        codes << "# headword\tpart of speech\tcode\thow the code was chosen\n";
        for (const auto& [k, v] : codeList) codes << k << '\t' << v << '\n';
        std::ofstream licence(outDir / "freedict-pol-spa.LICENSE.txt", std::ios::binary);
        licence << "The dictionaries in this folder are built from the FreeDict Polish-Spanish dictionary\n"
                   "(FreeDict+WikDict, data from Wiktionary via DBnary, maintainer Karl Bartel),\n"
                   "Debian package dict-freedict-pol-spa. Licence: Creative Commons Attribution-ShareAlike 3.0\n"
                   "Unported (https://creativecommons.org/licenses/by-sa/3.0/). The built files carry the same licence.\n";
        if (!pivots.Languages.empty()) {
            licence << "\nMeanings confirmed through third languages (listed in pivot-meanings.tsv) come from the\n"
                       "FreeDict+WikDict dictionaries of the same origin, maintainer and licence (CC BY-SA 3.0):";
            for (const std::string& lang : pivots.Languages)
                licence << " dict-freedict-pol-" << lang << ", dict-freedict-" << lang << "-pol, dict-freedict-" << lang
                        << "-spa;";
            licence << '\n';
        }
    }

    // ---- acceptance of the forms indexes
    std::unordered_set<std::string> polIndexRejects;
    {
        // Forms checked while choosing codes have their answer; the rest
        // (forms of multi-word or default codes) are checked now.
        std::unordered_set<std::string> recheck;
        for (const std::string& f : polFormSet)
            if (!allForms.count(f)) recheck.insert(f);
        std::unordered_set<std::string> more;
        if (!recheck.empty() && !SpellingRejects(hunspell, "pl_PL", recheck, src, more)) {
            err << "dictool freedict: hunspell could not be run\n";
            return ExitUsage;
        }
        for (const std::string& f : polFormSet)
            if (rejects.count(f) || more.count(f)) polIndexRejects.insert(f);
    }
    // ---- coverage of real prose
    std::unordered_set<std::string> knownPl(polFormSet), knownEs(espFormSet);
    for (const auto& [k, e] : polEsp) knownPl.insert(LowerUtf8(k)), knownPl.insert(k);
    for (const auto& [k, e] : polEspNames) knownPl.insert(k);
    for (const auto& [k, e] : espPol) knownEs.insert(LowerUtf8(k)), knownEs.insert(k);
    for (const auto& [k, e] : espPolNames) knownEs.insert(k);
    for (const auto& [k, l] : handPolEsp) knownPl.insert(k);
    for (const auto& [k, l] : handEspPol) knownEs.insert(k);


    // ---- the report
    std::ostringstream report;
    report << "dictool freedict: dictionaries of the Polish-Spanish pair in " << outDir.string() << "\n";
    for (const auto& [k, l] : handPolEsp) polEsp.try_emplace(k);
    for (const auto& [k, l] : handEspPol) espPol.try_emplace(k);
    report << "  Polish-Spanish main: " << polEsp.size() << " headwords; names: " << polEspNames.size() << '\n';
    report << "  Spanish-Polish main: " << espPol.size() << " headwords; names: " << espPolNames.size() << '\n';
    report << "  Polish forms index: " << polFormLines.size() << " lines, " << polFormSet.size()
           << " distinct forms; Spanish forms index: " << espFormLines.size() << " lines, " << espFormSet.size()
           << " distinct forms\n";
    report << "  cleaning and codes:\n";
    for (const auto& [what, n] : stats.Counts) report << "    " << what << ": " << n << '\n';
    AcceptanceReport(report, "Polish", "pl_PL", polFormSet.size(), polIndexRejects, polFormOrigin);
    AcceptanceReport(report, "Spanish", "es_ES", espFormSet.size(), espRejects, espFormOrigin);
    // A second opinion (the regional dictionaries of hunspell-es are links to
    // es_ES): the word list of another free Spanish dictionary, wspanish.
    if (std::ifstream list("/usr/share/dict/spanish", std::ios::binary); list) {
        std::unordered_set<std::string> words;
        for (std::string w; std::getline(list, w);) words.insert(w);
        std::size_t listed = 0;
        for (const std::string& f : espRejects) listed += words.count(f);
        report << "    accepted by hunspell es_ES or listed in /usr/share/dict/spanish (wspanish): "
               << Percent(espFormSet.size() - espRejects.size() + listed, espFormSet.size()) << '\n';
    }
    auto coverage = [&](const char* language, const char* code, const std::vector<fs::path>& folders,
                        const std::unordered_set<std::string>& known) {
        // Measured with each line once, and, to compare with earlier
        // reports, with every line as often as it stands in the files.
        std::vector<TCoverage> measures, asMet;
        std::set<std::string> missed;
        for (const fs::path& folder : folders) {
            measures.push_back(Coverage(ProseWords(folder, 30000), known));
            asMet.push_back(Coverage(ProseWords(folder, 30000, false), known));
            for (const TCoverage* c : {&measures.back(), &asMet.back()})
                for (const auto& [w, n] : c->Misses) missed.insert(w);
        }
        // The words the analysis reaches by its own rules from what the
        // index holds: Spanish words with enclitic pronouns, Polish declined
        // participles and cases of the verbal noun.
        std::unordered_set<std::string> translated;
        std::string why, road;
        if (std::string_view(code) == "es" && !missed.empty()) {
            road = "words with enclitic pronouns found by the translation";
            translated = FoundByTranslation(outDir, missed, why);
            if (!why.empty() && translated.empty())
                report << "  Spanish words with enclitic pronouns not measured through the translation: " << why << '\n';
        } else if (std::string_view(code) == "pl") {
            road = "declined participles and verbal nouns the analysis derives from the index";
            translated = PolishParticiplesFound(missed, polFormLines);
        }
        auto reached = [&](TCoverage& c) {
            std::size_t byTranslation = 0;
            for (auto it = c.Misses.begin(); it != c.Misses.end();) {
                if (!translated.count(it->first)) {
                    ++it;
                    continue;
                }
                byTranslation += static_cast<std::size_t>(it->second);
                it = c.Misses.erase(it);
            }
            return byTranslation;
        };
        for (std::size_t i = 0; i < folders.size(); ++i) {
            TCoverage& c = measures[i];
            const std::size_t byTranslation = reached(c);
            report << "  coverage of " << language << " prose (" << folders[i].string() << ", each line once): "
                   << Percent(c.Found + byTranslation, c.Tokens) << " of " << c.Tokens << " words";
            if (byTranslation > 0)
                report << " (" << Percent(c.Found, c.Tokens) << " through the headwords and the forms index; "
                       << byTranslation << ' ' << road << ")";
            report << '\n';
            const std::size_t asMetReached = reached(asMet[i]);
            report << "    with repeated lines counted each time: "
                   << Percent(asMet[i].Found + asMetReached, asMet[i].Tokens) << " of " << asMet[i].Tokens << " words ("
                   << Percent(asMet[i].Found, asMet[i].Tokens) << " through the headwords and the forms index)\n";
            const std::string suffix = i == 0 ? "" : "-" + std::to_string(i + 1);
            PrintTopMisses(report, c.Misses, 25, outDir / ("coverage-misses-" + std::string(code) + suffix + ".tsv"));
        }
    };
    coverage("Polish", "pl", prosePl, knownPl);
    coverage("Spanish", "es", proseEs, knownEs);
    report << "  tables of sign lines: " << StoreSignLinesOfPairs(outDir) << " files\n";
    report.setf(std::ios::fixed);
    report.precision(1);
    report << "  time: " << std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()
           << " s\n";
    out << report.str();
    std::ofstream(outDir / "report.txt", std::ios::binary) << report.str();
    return ExitOk;
}
