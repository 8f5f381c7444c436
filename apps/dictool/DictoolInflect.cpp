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
#include "morphology/untHiszpFormy.h"
#include "morphology/untHiszpTabela.h"
#include "morphology/untOdmianaPolski.h"

namespace {

// Pairs an option name with a pointer to the member it sets, so one loop in TakeFormOption serves
// every numeric Polish option. An option added here also needs a mention in the text that
// UsageError prints, which is written out by hand.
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

// Kept apart from the numeric table because these options take no value: naming one sets its bool
// to true, and no option sets it back to false.
constexpr struct {
    std::string_view Name;
    bool TPolishForm::*Field;
} FlagOptions[] = {
    {"--after-preposition", &TPolishForm::AfterPreposition},
    {"--as-adverb", &TPolishForm::AsAdverb},
    {"--normalise-pronoun", &TPolishForm::NormalisePronoun},
    {"--compound", &TPolishForm::CompoundForm},
};

// Several names, such as --gender and --person, also stand in the Polish table but point into
// another struct, so the language has to be known before a name is looked up.
constexpr struct {
    std::string_view Name;
    int TSpanishForm::*Field;
} SpanishNumberOptions[] = {
    {"--gender", &TSpanishForm::Gender},         {"--number", &TSpanishForm::Number},
    {"--person", &TSpanishForm::Person},         {"--tense", &TSpanishForm::Tense},
    {"--voice", &TSpanishForm::Voice},           {"--verb-gender", &TSpanishForm::VerbGender},
    {"--verb-number", &TSpanishForm::VerbNumber},
};

// The options of a single form, per language: named numbers and flags.
struct TFormArgs {
    // Only the half that belongs to the chosen language is filled and read; the other keeps its
    // defaults.
    TPolishForm Polish;
    TSpanishForm Spanish;
};

// Sets the option at args[i] (taking its value) when it is one; "" when it is
// not an option of the language, else an error text or "ok".
std::string TakeFormOption(TLanguageId lang, const TDictoolArgs& args, std::size_t& i, TFormArgs& form) {
    const std::string_view a = args[i];
    // Reads the argument after the option as its value. Advancing i moves the caller's loop too,
    // so the value is not taken for an entry or an option afterwards: in "--case -1" the "-1" is
    // consumed here.
    const auto number = [&](int& field) -> std::string {
        if (i + 1 >= args.size()) return std::string(a) + " needs a number";
        const std::string_view v = args[++i];
        int n = 0;
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        // Both tests are needed. An empty, non-numeric or out-of-range value sets ec, while "3x"
        // parses as 3 without an error and is caught only because end stops before the x. The
        // field is written after this check, so a bad value leaves it unchanged.
        if (ec != std::errc() || end != v.data() + v.size())
            return std::string(a) + " needs a number, not \"" + std::string(v) + "\"";
        field = n;
        return "ok";
    };
    // Each path in this branch returns, so a Polish-only option such as --case gives "" for
    // Spanish and ends up reported as unknown.
    if (lang == LangSpanish) {
        for (const auto& o : SpanishNumberOptions)
            if (a == o.Name) return number(form.Spanish.*o.Field);
        if (a == "--negated") form.Spanish.Negation = TVerbNegation::Negated;
        else if (a == "--pronoun") form.Spanish.PronounFlag = true;
        else return "";
        return "ok";
    }
    for (const auto& o : NumberOptions)
        if (a == o.Name) return number(form.Polish.*o.Field);
    for (const auto& o : FlagOptions)
        if (a == o.Name) {
            form.Polish.*o.Field = true;
            return "ok";
        }
    return "";
}

// Undoes the two conversions made on the entry in reverse order: first internal form to the
// language's 8-bit text, then that text to UTF-8.
std::string ToUtf8(std::string_view s, TLanguageId lang) {
    return AnsiToUtf8Text(FromInternalForm(s, lang), lang);
}

// Returns the exit code as well as printing, so that a caller can report and leave in one
// statement.
int UsageError(std::ostream& err, std::string_view message) {
    err << "dictool inflect: " << message
        << "\nusage: dictool inflect pl|es \"LEMMA *CODE\"\n"
           "       dictool inflect pl --form \"LEMMA *CODE\" [--case N] [--number N] [--gender N]\n"
           "              [--verb-gender N] [--number2 N] [--tense-mood N] [--person N] [--degree N]\n"
           "              [--voice N] [--after-preposition] [--as-adverb] [--normalise-pronoun] [--compound]\n"
           "       dictool inflect es --form \"WORD *CODE\" [--gender N] [--number N] [--person N]\n"
           "              [--tense N] [--voice N] [--verb-gender N] [--verb-number N] [--negated] [--pronoun]\n"
           "A paradigm line is slot, name, variant, spelling and form; a sixth column marks a cell that\n"
           "is no form of the lemma: \"derived word\" or \"not a form\".\n";
    return ExitUsage;
}

// A cell that is no form of the lemma carries a sixth column saying what it is.
void PrintCell(std::ostream& out, int slot, std::string_view name, int variant, int spelling,
               std::string_view form, std::string_view note = {}) {
    out << slot << '\t' << name << '\t' << variant << '\t' << spelling << '\t' << form;
    if (!note.empty()) out << '\t' << note;
    out << '\n';
}

// What is wrong with the first character of the UTF-8 entry that the
// language's 8-bit text cannot hold; empty when there is none.
std::string FirstForeignCharacter(std::string_view utf8, TLanguageId lang) {
    // The step is missing from the loop header because i advances by the length of the character
    // just checked, 1 to 4 bytes.
    for (std::size_t i = 0; i < utf8.size();) {
        // Plain char may be signed, in which case bytes from 0x80 up would be negative and fail
        // the range comparisons below.
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The ranges are tested from the top down, since 0xF0 also satisfies the lower bounds. A
        // stray continuation byte, 0x80 to 0xBF, gets length 1 and is rejected by the next check.
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        // 0xC0 and 0xC1 could only start overlong encodings, and leads above 0xF4 lie beyond the
        // Unicode range. The length test also keeps the continuation loop inside the view when the
        // entry ends in mid-character.
        bool wellFormed = lead < 0x80 || (lead >= 0xC2 && lead <= 0xF4 && i + length <= utf8.size());
        for (std::size_t k = 1; wellFormed && k < length; ++k)
            wellFormed = (static_cast<unsigned char>(utf8[i + k]) & 0xC0) == 0x80;
        if (!wellFormed) {
            static const char hex[] = "0123456789ABCDEF";
            return std::string("byte 0x") + hex[lead >> 4] + hex[lead & 15] + " is not UTF-8";
        }
        const std::string_view character = utf8.substr(i, length);
        // The round trip is the test: a character that the 8-bit text replaces with another, or
        // drops, does not come back equal to itself.
        if (AnsiToUtf8Text(Utf8ToAnsi(character, lang), lang) != character)
            return "\"" + std::string(character) + "\" cannot be written in " +
                   (lang == LangSpanish ? "Spanish" : "Polish") + " text";
        i += length;
    }
    return {};
}

int PrintSpanishForm(std::string_view word, std::string_view code, const TSpanishForm& form, std::ostream& out) {
    out << ToUtf8(GenerateSpanishForm(word, code, form), LangSpanish) << '\n';
    return ExitOk;
}

// Spanish has no slot table: a verb lists its conjugation table row by row
// (slot = row, name = tense, row label and column), a noun or an adjective its
// gender-and-number cells; any other word its one form.
int PrintSpanishParadigm(std::string_view entry, std::string_view word, std::string_view code, std::ostream& out,
                         std::ostream& err) {
    TOdmianaTabArray rows;
    if (SpanishVerbTable(word, code, rows)) {
        std::string tense;
        // The index doubles as the printed slot, so slot numbers have gaps wherever a heading row
        // is skipped.
        for (std::size_t r = 1; r < rows.size(); ++r) { // row 0 is the column header
            const TOdmianaTab& row = rows[r];
            // A row without forms is a heading whose label names the tense for the rows after it.
            // With a heading at row 4, rows 5 and 6 print under its label as slots 5 and 6.
            if (row.Singular.empty() && row.Plural.empty()) {
                tense = row.Label;
                continue;
            }
            const std::string name = tense + (row.Label.empty() ? "" : " " + row.Label);
            if (!row.Singular.empty())
                PrintCell(out, static_cast<int>(r), ToUtf8(name + " singular", LangSpanish), 0, 1,
                          ToUtf8(row.Singular, LangSpanish));
            if (!row.Plural.empty())
                PrintCell(out, static_cast<int>(r), ToUtf8(name + " plural", LangSpanish), 0, 1,
                          ToUtf8(row.Plural, LangSpanish));
        }
        // The word was accepted as a verb but got no table. The message quotes entry, the UTF-8
        // text as typed, because word is already in internal form.
        if (rows.empty()) {
            err << "dictool inflect: no paradigm for \"" << entry << "\"\n";
            return ExitFound;
        }
        return ExitOk;
    }
    // Indexed by cell number, so the order must follow the cells of SpanishNounForms and there
    // must be a name for each of the sncCellCount cells.
    static const char* const nounNames[] = {"masculine singular", "masculine plural", "feminine singular",
                                            "feminine plural",    "common singular",  "common plural"};
    static const char* const adjectiveNames[] = {"masculine singular", "masculine plural", "feminine singular",
                                                 "feminine plural"};
    // The call returns only a status; the forms are fetched afterwards through SpanishNounForms,
    // so the two must stay in this order. Slots are printed from 1, one above the cell index.
    if (InflectSpanishNoun(word, code) == sirDone) {
        const TSpanishNounForms& forms = SpanishNounForms();
        for (int c = 0; c < sncCellCount; ++c)
            if (!forms.Forms[c].empty()) PrintCell(out, c + 1, nounNames[c], 0, 1, ToUtf8(forms.Forms[c], LangSpanish));
        return ExitOk;
    }
    if (InflectSpanishAdjective(word, code) == sirDone) {
        const TSpanishAdjectiveForms& forms = SpanishAdjectiveForms();
        for (int c = 0; c < sacCellCount; ++c)
            if (!forms.Forms[c].empty())
                PrintCell(out, c + 1, adjectiveNames[c], 0, 1, ToUtf8(forms.Forms[c], LangSpanish));
        return ExitOk;
    }
    PrintCell(out, 1, "form", 0, 1, ToUtf8(GenerateSpanishForm(word, code, TSpanishForm{}), LangSpanish));
    return ExitOk;
}

} // namespace

int RunInflectCommand(const TDictoolArgs& args, std::istream& /*in*/, std::ostream& out, std::ostream& err) {
    if (args.empty()) return UsageError(err, "no language given");
    TLanguageId lang;
    if (args[0] == "pl") lang = LangPolish;
    else if (args[0] == "es") lang = LangSpanish;
    else return UsageError(err, "the language is pl or es");

    bool single = false;
    bool anyFormOption = false;
    std::string_view entry;
    bool haveEntry = false;
    TFormArgs form;
    for (std::size_t i = 1; i < args.size(); ++i) {
        // Taken before TakeFormOption can move i, so the messages below still name the option and
        // not its value.
        const std::string_view a = args[i];
        if (a == "--form") {
            single = true;
            continue;
        }
        const std::string taken = TakeFormOption(lang, args, i, form);
        if (taken == "ok") {
            anyFormOption = true;
            continue;
        }
        if (!taken.empty()) return UsageError(err, taken);
        // Reached only for text that no option table knows. Without this test a mistyped option
        // would be taken as the entry.
        if (a.rfind("--", 0) == 0) return UsageError(err, "unknown option " + std::string(a));
        if (haveEntry) return UsageError(err, "one entry only; quote \"LEMMA *CODE\"");
        entry = a;
        haveEntry = true;
    }
    if (!haveEntry) return UsageError(err, "no entry given");
    // Checked after the loop because --form may come after the options that depend on it.
    if (anyFormOption && !single) return UsageError(err, "the form options go with --form");
    // A letter the language's text cannot hold would be swapped for another
    // one and inflected as if it had been typed.
    if (const std::string foreign = FirstForeignCharacter(entry, lang); !foreign.empty()) {
        err << "dictool inflect: " << foreign << " (in \"" << entry << "\")\n";
        return ExitUsage;
    }

    // Keeps lemma and code together: the single Polish form is generated from this whole text, the
    // other paths from the separated parts.
    const std::string text = ToInternalForm(Utf8ToAnsi(entry, lang), lang);
    std::string lemma, code;
    SplitAtStarMark(text, lemma, code, true);
    lemma = TrimBlanks(lemma);
    code = TrimBlanks(code);
    // Without a grammar code no language has a paradigm to show; a single
    // form still comes back as the lemma, as everywhere in the program.
    if (code.empty() && !single) {
        err << "dictool inflect: \"" << entry << "\" has no grammar code; write \"LEMMA *CODE\"\n";
        return ExitFound;
    }
    if (lang == LangSpanish) return single ? PrintSpanishForm(lemma, code, form.Spanish, out)
                                           : PrintSpanishParadigm(entry, lemma, code, out, err);
    if (single) {
        out << ToUtf8(GeneratePolishForm(text, form.Polish), lang) << '\n';
        return ExitOk;
    }
    TBaseModulOdmiany& module = PolishInflection().ModuleForCode(code);
    // The result is looked at only after the cells are printed, so whatever the module did fill is
    // shown even when the code was not understood.
    const bool understood = module.Generate(lemma, code, lemma, {}, {});
    for (int p = 1; p <= module.SlotCount; ++p) {
        // Position and slot are different numbers: SlotNameAt takes the position p, while Form and
        // the slot sets take the slot.
        const int slot = module.SlotAt(p);
        for (int v = module.FirstVariant; v <= module.LastVariant; ++v) {
            // The generators fill some cells the lemma has no use for (the
            // present participle of a perfective verb), and some with words
            // of their own.
            const std::string_view note = module.DerivedSlots.Has(static_cast<unsigned char>(slot)) ? "derived word"
                                          : !module.PresentSlots[static_cast<std::size_t>(v)].Has(
                                                static_cast<unsigned char>(slot))
                                              ? "not a form"
                                              : "";
            // Spellings count from 1, and an empty cell prints nothing. The note was settled per
            // slot and variant, so all spellings of a cell share it; "derived word" wins when both
            // notes would apply.
            for (int s = 1; s <= OdmSpellingCount; ++s) {
                const std::string& cell = module.Form(slot, v, s);
                if (!cell.empty()) PrintCell(out, slot, module.SlotNameAt(p), v, s, ToUtf8(cell, lang), note);
            }
        }
    }
    if (!understood) {
        err << "dictool inflect: no paradigm for \"" << entry << "\"\n";
        return ExitFound;
    }
    return ExitOk;
}
