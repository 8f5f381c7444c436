// dictool scramble and dictool unscramble: fixture dictionaries are kept plain
// in the repository and scrambled line by line as the program reads them.
#include <iostream>
#include <string>

#include "DictoolCommands.h"
#include "DictoolCommon.h"
#include "foundation/untKod.h"

namespace {

// KeyKind starts at 0, a value the option parsing refuses, so a kind must be given on the command
// line, while Variant keeps the product number unless --variant replaces it.
struct TScrambleOptions {
    int Variant = ThisProductNumber;
    int KeyKind = 0;
    bool LongForm = false;
};

// Takes plain decimal digits only, so a sign, a space or an empty text fails. At most three
// characters are read, which keeps v at 999 or below and free of overflow. "26" goes 2, then 2 *
// 10 + 6 = 26. On failure value keeps what it had.
bool ParseInt(std::string_view text, int low, int high, int& value) {
    if (text.empty() || text.size() > 3) return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < low || v > high) return false;
    value = v;
    return true;
}

// Takes the scrambler's own options out of the arguments; the rest go to the
// options every command shares.
bool Prepare(const TDictoolArgs& args, std::istream& in, std::ostream& err, TScrambleOptions& kod,
             TDictoolOptions& options, std::vector<TLine>& lines) {
    TDictoolArgs rest;
    bool haveKind = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view name = args[i];
        if (name == "--long") {
            kod.LongForm = true;
        } else if (name == "--variant" || name == "--key-kind") {
            const bool isVariant = name == "--variant";
            // The bounds test must come first, since it keeps args[i + 1] from being read when the
            // option is the last argument.
            if (i + 1 >= args.size() ||
                !ParseInt(args[i + 1], 1, isVariant ? KodVariantCount : KodKeyKindCount,
                          isVariant ? kod.Variant : kod.KeyKind)) {
                err << "dictool: " << name << " takes a number from 1 to "
                    << (isVariant ? KodVariantCount : KodKeyKindCount) << '\n';
                return false;
            }
            // Only --key-kind sets this; --variant leaves it as it was.
            haveKind = haveKind || !isVariant;
            ++i;
        } else {
            rest.push_back(name);
        }
    }
    // Checked before any input is read, so a missing kind fails without waiting for standard
    // input.
    if (!haveKind) {
        err << "dictool: --key-kind is required\n";
        return false;
    }
    std::string error;
    // The shared parser sees only the arguments left in rest, and lines are read only once it
    // succeeds; error holds the message of whichever step failed.
    if (!ParseDictoolOptions(rest, options, error) || !ReadDictoolLines(in, options, lines, error)) {
        err << "dictool: " << error << '\n';
        return false;
    }
    return true;
}

// Both directions share this path, so they take the same options and differ only in the Kod call.
// Nothing is written until all the input has been read.
int Run(const TDictoolArgs& args, std::istream& in, std::ostream& out, std::ostream& err, bool scramble) {
    TScrambleOptions kod;
    TDictoolOptions options;
    std::vector<TLine> lines;
    if (!Prepare(args, in, err, kod, options, lines)) return ExitUsage;
    for (const TLine& line : lines) {
        const std::string text =
            scramble ? Kod().ScrambleText(line.Text, kod.Variant, kod.LongForm, kod.KeyKind)
                     : Kod().UnscrambleText(line.Text, kod.Variant, kod.LongForm, kod.KeyKind);
        WriteDictoolLine(out, text, options);
    }
    return out.good() ? ExitOk : ExitUsage;
}

} // namespace

int RunScrambleCommand(const TDictoolArgs& args, std::istream& in, std::ostream& out, std::ostream& err) {
    return Run(args, in, out, err, true);
}

int RunUnscrambleCommand(const TDictoolArgs& args, std::istream& in, std::ostream& out, std::ostream& err) {
    return Run(args, in, out, err, false);
}
