// dictool: builds and checks the dictionary files of the project.
//
//   dictool sort  --alphabet N [--flags HEX] [--key-separator C] [--from-utf8 LANG] [--to-utf8 LANG]
//   dictool check --alphabet N [--flags HEX] [--key-separator C] [--from-utf8 LANG] [--to-utf8 LANG]
//   dictool scramble   --key-kind K [--variant N] [--long] [--from-utf8 LANG]
//   dictool unscramble --key-kind K [--variant N] [--long] [--to-utf8 LANG]
//   dictool check FILE [--plain] [--key-separator C]
//   dictool build SOURCE OUTPUT [--plain] [--key-separator C]
//   dictool dump FILE [--plain] [--key-separator C]
//   dictool inflect pl|es "LEMMA *CODE"
//   dictool freedict OUTPUT_DIR [--source DICTD_BASE] [--prose-pl DIR] [--prose-es DIR]
//   dictool inflect pl|es --form "LEMMA *CODE" [--case N] [--number N] ...
//   dictool translate es-pl|pl-es [TEXT] [--folder DIR] [--mode N] [--dump]
//
// Input comes from standard input, output goes to standard output.
#include <iostream>
#include <string_view>

#include "DictoolCommands.h"
#include "DictoolCommon.h"

namespace {

struct TCommand {
    std::string_view Name;
    int (*Run)(const TDictoolArgs&, std::istream&, std::ostream&, std::ostream&);
    std::string_view Summary;
};

constexpr TCommand Commands[] = {
    {"sort", RunSortCommand, "sort the lines of standard input by the comparison of the alphabet"},
    {"check", RunCheckAnyCommand,
     "report the first line out of order (exit code 1); with FILE, every bad line"},
    {"build", RunBuildCommand, "make a sorted, scrambled dictionary file from its UTF-8 source"},
    {"dump", RunDumpCommand, "write a dictionary file back as its UTF-8 source"},
    {"scramble", RunScrambleCommand, "scramble every line of standard input"},
    {"unscramble", RunUnscrambleCommand, "unscramble every line of standard input"},
    {"lookup", RunLookupCommand, "show how a word reaches its entries: forms, affix rule, entries (UTF-8)"},
    {"freedict", RunFreedictCommand,
     "build both directions' dictionaries, names and forms indexes from dict-freedict-pol-spa, with a report"},
    {"inflect", RunInflectCommand, "print every form of a lemma's paradigm, or with --form one form (UTF-8)"},
    {"translate", RunTranslateCommand, "translate a text or each line of standard input through the engine (UTF-8)"},
};

void Usage(std::ostream& err) {
    err << "usage: dictool COMMAND [options]\n\ncommands:\n";
    for (const TCommand& c : Commands)
        err << "  " << c.Name << "  " << c.Summary << '\n';
    err << "\noptions of sort and check:\n"
           "  --alphabet N        alphabet of the comparison, 0 to 16 (required)\n"
           "  --flags HEX         comparison options (default 0900)\n"
           "  --key-separator C   compare only the text before the first C of a line\n"
           "  --from-utf8 LANG    input is UTF-8 text of the language (two-letter code)\n"
           "  --to-utf8 LANG      write UTF-8 text of the language\n"
           "\nbuild, dump and check FILE take the type and languages from the file name\n"
           "(esppol2.sg, esp2.so); --plain: lines are not scrambled.\n"
           "\noptions of scramble and unscramble (and --from-utf8, --to-utf8):\n"
           "  --key-kind K        key kind, 1 to 6 (required)\n"
           "  --variant N         variant, 1 to 26 (default: the product number)\n"
           "  --long              the long form\n"
           "\ninflect pl|es \"LEMMA *CODE\" prints slot, slot name, variant, spelling and form, a\n"
           "line each; --form takes the categories of a single form (dictool inflect pl for the list).\n"
           "\ntranslate es-pl|pl-es [TEXT] [--folder DIR] [--mode N] [--dump] translates TEXT or each\n"
           "line of standard input with the pair's dictionaries of the data folder.\n";
}

} // namespace

int main(int argc, char** argv) {
    std::ios::sync_with_stdio(false);
    if (argc < 2) {
        Usage(std::cerr);
        return ExitUsage;
    }
    const std::string_view name = argv[1];
    for (const TCommand& c : Commands)
        if (c.Name == name) return c.Run(TDictoolArgs(argv + 2, argv + argc), std::cin, std::cout, std::cerr);
    std::cerr << "dictool: unknown command " << name << '\n';
    Usage(std::cerr);
    return ExitUsage;
}
