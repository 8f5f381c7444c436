// dictool inflect: the paradigm of a lemma, or one form of it, for a person
// to read.
#include <charconv>
#include <ostream>
#include <string>
#include <string_view>

#include "DictoolCommands.h"
#include "DictoolCommon.h"
#include "foundation/untCodePages.h"
#include "foundation/untInternalForm.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "morphology/untFormyPolskie.h"
#include "morphology/untOdmianaPolski.h"

namespace {

constexpr struct {
    std::string_view Name;
    int TPolishForm::*Field;
} NumberOptions[] = {
    {"--case", &TPolishForm::Case},         {"--number", &TPolishForm::Number},
    {"--gender", &TPolishForm::Gender},     {"--verb-gender", &TPolishForm::VerbGender},
    {"--number2", &TPolishForm::Number2},   {"--tense-mood", &TPolishForm::TenseMood},
    {"--person", &TPolishForm::Person},     {"--degree", &TPolishForm::Degree},
    {"--voice", &TPolishForm::Voice},
};

constexpr struct {
    std::string_view Name;
    bool TPolishForm::*Field;
} FlagOptions[] = {
    {"--after-preposition", &TPolishForm::AfterPreposition},
    {"--as-adverb", &TPolishForm::AsAdverb},
    {"--normalise-pronoun", &TPolishForm::NormalisePronoun},
    {"--compound", &TPolishForm::CompoundForm},
};

std::string ToUtf8(std::string_view s, TLanguageId lang) {
    return AnsiToUtf8Text(FromInternalForm(s, lang), lang);
}

int UsageError(std::ostream& err, std::string_view message) {
    err << "dictool inflect: " << message
        << "\nusage: dictool inflect pl|es \"LEMMA *CODE\"\n"
           "       dictool inflect pl|es --form \"LEMMA *CODE\" [--case N] [--number N] [--gender N]\n"
           "              [--verb-gender N] [--number2 N] [--tense-mood N] [--person N] [--degree N]\n"
           "              [--voice N] [--after-preposition] [--as-adverb] [--normalise-pronoun] [--compound]\n";
    return ExitUsage;
}

} // namespace

int RunInflectCommand(const TDictoolArgs& args, std::istream& /*in*/, std::ostream& out, std::ostream& err) {
    if (args.empty()) return UsageError(err, "no language given");
    TLanguageId lang;
    if (args[0] == "pl") lang = LangPolish;
    else if (args[0] == "es") {
        err << "dictool inflect: Spanish inflection is not built yet\n";
        return ExitUsage;
    } else
        return UsageError(err, "the language is pl or es");

    bool single = false;
    bool anyFormOption = false;
    std::string_view entry;
    bool haveEntry = false;
    TPolishForm form;
    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a == "--form") {
            single = true;
            continue;
        }
        bool known = false;
        for (const auto& o : FlagOptions)
            if (a == o.Name) {
                form.*o.Field = true;
                known = anyFormOption = true;
            }
        for (const auto& o : NumberOptions) {
            if (a != o.Name) continue;
            if (i + 1 >= args.size()) return UsageError(err, std::string(a) + " needs a number");
            const std::string_view v = args[++i];
            int n = 0;
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec != std::errc() || end != v.data() + v.size())
                return UsageError(err, std::string(a) + " needs a number, not \"" + std::string(v) + "\"");
            form.*o.Field = n;
            known = anyFormOption = true;
        }
        if (known) continue;
        if (a.rfind("--", 0) == 0) return UsageError(err, "unknown option " + std::string(a));
        if (haveEntry) return UsageError(err, "one entry only; quote \"LEMMA *CODE\"");
        entry = a;
        haveEntry = true;
    }
    if (!haveEntry) return UsageError(err, "no entry given");
    if (anyFormOption && !single) return UsageError(err, "the form options go with --form");

    const std::string text = ToInternalForm(Utf8ToAnsi(entry, lang), lang);
    if (single) {
        out << ToUtf8(GeneratePolishForm(text, form), lang) << '\n';
        return ExitOk;
    }
    std::string lemma, code;
    SplitAtStarMark(text, lemma, code, true);
    lemma = TrimBlanks(lemma);
    code = TrimBlanks(code);
    TBaseModulOdmiany& module = PolishInflection().ModuleForCode(code);
    const bool understood = module.Generate(lemma, code, lemma, {}, {});
    for (int p = 1; p <= module.SlotCount; ++p) {
        const int slot = module.SlotAt(p);
        for (int v = module.FirstVariant; v <= module.LastVariant; ++v)
            for (int s = 1; s <= OdmSpellingCount; ++s) {
                const std::string& cell = module.Form(slot, v, s);
                if (cell.empty()) continue;
                out << slot << '\t' << module.SlotNameAt(p) << '\t' << v << '\t' << s << '\t' << ToUtf8(cell, lang)
                    << '\n';
            }
    }
    if (!understood) {
        err << "dictool inflect: no paradigm for \"" << entry << "\"\n";
        return ExitFound;
    }
    return ExitOk;
}
