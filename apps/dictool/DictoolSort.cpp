// dictool sort and dictool check.
#include <algorithm>
#include <iostream>

#include "DictoolCommands.h"
#include "DictoolCommon.h"

namespace {

// Options and input of both commands; false (with the message written) when unusable.
bool Prepare(const TDictoolArgs& args, std::istream& in, std::ostream& err, TDictoolOptions& options,
             std::vector<TLine>& lines) {
    std::string error;
    if (!ParseDictoolOptions(args, options, error)) {
        err << "dictool: " << error << '\n';
        return false;
    }
    // Compare dereferences Alphabet, so both commands must stop here when none was given.
    if (!options.Alphabet) {
        err << "dictool: --alphabet is required\n";
        return false;
    }
    if (!ReadDictoolLines(in, options, lines, error)) {
        err << "dictool: " << error << '\n';
        return false;
    }
    return true;
}

// Only the keys are compared, so lines that differ outside their keys can count as equal. A
// negative result puts a before b.
int Compare(const TLine& a, const TLine& b, const TDictoolOptions& options) {
    return CompareLangWords(DictoolKey(a.Text, options), DictoolKey(b.Text, options), *options.Alphabet,
                            options.Flags);
}

}  // namespace

// The keys decide the order, but whole lines are written back.
int RunSortCommand(const TDictoolArgs& args, std::istream& in, std::ostream& out, std::ostream& err) {
    TDictoolOptions options;
    std::vector<TLine> lines;
    if (!Prepare(args, in, err, options, lines)) return ExitUsage;
    // Stable: lines whose keys count as equal keep their order.
    std::stable_sort(lines.begin(), lines.end(),
                     [&](const TLine& a, const TLine& b) { return Compare(a, b, options) < 0; });
    for (const TLine& line : lines) WriteDictoolLine(out, line.Text, options);
    return out.good() ? ExitOk : ExitUsage;
}

// Compares each line with the one before it and stops at the first bad pair, so later faults show
// only in another run. Equal neighbours pass.
int RunCheckCommand(const TDictoolArgs& args, std::istream& in, std::ostream& out, std::ostream& err) {
    TDictoolOptions options;
    std::vector<TLine> lines;
    if (!Prepare(args, in, err, options, lines)) return ExitUsage;
    // Starting at 1 gives every line a predecessor; with no lines or a single one the loop is
    // skipped and the check succeeds.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        // If the third line sorts before the second, i is 2: the message names the third as out of
        // order, then both lines follow in input order.
        if (Compare(lines[i - 1], lines[i], options) > 0) {
            out << "line " << lines[i].Number << " is out of order: it sorts before line " << lines[i - 1].Number
                << '\n';
            WriteDictoolLine(out, lines[i - 1].Text, options);
            WriteDictoolLine(out, lines[i].Text, options);
            return ExitFound;
        }
    }
    return ExitOk;
}
