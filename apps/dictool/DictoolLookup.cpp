// dictool lookup: the way of one word to its dictionary entries, for a person
// to see why a word was or was not found: the readings of the forms
// dictionary, the affix rule that derived a base when one did, and the
// entries of the main-type dictionaries that the bases lead to. The word is
// looked up with the options the program makes for its language from the
// default settings, and a capitalised word as at the start of a sentence, so
// that what dictool finds is what a translation finds.
#include <charconv>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "DictoolCommands.h"
#include "DictoolCommon.h"
#include "dictionaries/untSlowniki.h"
#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untCodePages.h"
#include "foundation/untNumbers.h"
#include "foundation/untQXRConsts.h"
#include "settings/untFindOptions.h"

namespace {

std::string Utf8(std::string_view text, TLanguageId lang) {
    return AnsiToUtf8Text(text, lang);
}

} // namespace

int RunLookupCommand(const TDictoolArgs& args, std::istream&, std::ostream& out, std::ostream& err) {
    if (args.size() < 2 || (args[0] != "es" && args[0] != "pl")) {
        err << "usage: dictool lookup es|pl WORD [--folder DIR] [--lang-options N] [--sentence-start] "
               "[--ignore-case]\n";
        return ExitUsage;
    }
    const TLanguageId lang = args[0] == "es" ? LangSpanish : LangPolish;
    const TLanguageId lang2 = lang == LangSpanish ? LangPolish : LangSpanish;
    std::string folder;
    std::uint16_t langOptions = LangFindOptions(TFindOptionSettings(), lang);
    bool sentenceStart = false;
    bool ignoreCase = false;
    for (std::size_t i = 2; i < args.size(); ++i) {
        if (args[i] == "--folder" && i + 1 < args.size()) {
            folder = std::string(args[++i]);
            if (!folder.empty() && folder.back() != '/') folder += '/';
        } else if (args[i] == "--lang-options" && i + 1 < args.size()) {
            const std::string_view v = args[++i];
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), langOptions);
            if (ec != std::errc() || end != v.data() + v.size()) {
                err << "--lang-options needs a number, not \"" << v << "\"\n";
                return ExitUsage;
            }
        } else if (args[i] == "--sentence-start") {
            sentenceStart = true;
        } else if (args[i] == "--ignore-case") {
            ignoreCase = true;
        } else {
            err << "unknown option " << args[i] << '\n';
            return ExitUsage;
        }
    }
    if (!folder.empty() && !std::filesystem::is_directory(folder)) {
        err << "no such folder: " << folder << '\n';
        return ExitUsage;
    }
    const std::string word = Utf8ToAnsi(args[1], lang);
    // A translation meets a capitalised word at the start of a sentence.
    if (IsFirstUpper(word)) sentenceStart = true;
    if (!folder.empty()) SetDictionaryDataFolder(folder);

    // The pair's dictionary set as a translation opens it, from the folder
    // given or else from the folders the program searches; the user
    // dictionary is the default one found there.
    TZestawSlownikow set(lang, lang2);
    TPodZestawSlownikow& views = set.SubSet(ClientKeyTranslation);
    set.Open(true, false, std::string(), folder, false);
    if (!folder.empty()) SetDictionaryDataFolder("");
    TTransSlownikOdwolan& forms = views.FormsView;
    const std::string formsName = set.FormsFile.FileName();
    const bool haveForms = set.FormsFile.Count() > 0;

    // The main-type dictionaries in the order a translation consults them.
    std::vector<TTransSlownikGlowny*> mains;
    for (TTransSlownikGlowny* view : {&views.UserView, &views.SecondMainView, &views.MainView, &views.NamesView})
        if (view->Count() > 0) mains.push_back(view);
    if (!haveForms && mains.empty()) {
        err << "no dictionary of the pair found in";
        const std::vector<std::string> searched =
            folder.empty() ? DictionaryDataFolders() : std::vector<std::string>{folder};
        for (std::size_t i = 0; i < searched.size(); ++i)
            err << (i == 0 ? " " : ", ") << searched[i];
        err << '\n';
        return ExitUsage;
    }

    const auto printEntry = [&](TTransSlownikGlowny* view, std::string_view headword) {
        int index = -1;
        if (!view->FindWord(headword, index)) return false;
        // The headword is in the first language, the rest in the second.
        const std::string line = view->EntryTextAt(index);
        const std::size_t separator = line.find(view->KeySeparator);
        out << "  " << std::filesystem::path(view->File->FileName()).filename().string() << " #" << index << ": "
            << Utf8(line.substr(0, separator), lang)
            << (separator == std::string::npos ? std::string() : Utf8(line.substr(separator), lang2)) << '\n';
        return true;
    };

    out << "word: " << Utf8(word, lang) << (sentenceStart ? " (as at the start of a sentence)" : "")
        << ", language options " << langOptions << '\n';
    bool any = false;
    out << "entries under the word itself:\n";
    for (const auto& m : mains)
        any = printEntry(m, word) || any;

    out << "forms (" << (haveForms ? std::filesystem::path(formsName).filename().string() : "none") << "):\n";
    TZnajdzOpcje o;
    InitFindOptions(word, sentenceStart, false, ignoreCase, langOptions, true, true, o);
    for (const auto& m : mains)
        forms.LinkedViews.push_back(m);
    const bool found = haveForms && forms.FindForms(o);
    forms.LinkedViews.clear();
    if (!found) out << "  no reading\n";
    if (found && o.RuleKinds != 0) {
        out << "affix rule: kinds " << int(o.RuleKinds) << ", input " << Utf8(o.RuleInputWord, lang)
            << ", base form " << Utf8(o.RuleBaseWord, lang) << ", reading value " << o.RuleReadingValue
            << ", word value " << o.RuleWordValue << ", rule flags 0x" << std::hex << o.RuleFlags << std::dec
            << '\n';
        const std::pair<const char*, const std::string*> texts[] = {{"word text 1", &o.RuleWordText1},
                                                                    {"word text 2", &o.RuleWordText2},
                                                                    {"meaning text 1", &o.RuleMeaningText1},
                                                                    {"meaning text 2", &o.RuleMeaningText2}};
        for (const auto& [name, text] : texts)
            if (!text->empty()) out << "  " << name << ": \"" << Utf8(*text, lang2) << "\"\n";
    }
    for (int i = 0; found && i < forms.References.Count(); ++i) {
        const TOdwolanie& r = *forms.References.Get(i);
        const std::string base = r.BaseForm.substr(0, r.BaseForm.find(static_cast<char>(GroupMarkChar)));
        out << "  " << Utf8(r.Form, lang) << " -> " << Utf8(base, lang) << "  code " << int(r.Code)
            << "  weight " << r.Weight << '\n';
        for (const auto& m : mains)
            any = printEntry(m, base) || any;
    }
    if (!any) out << "no entry found\n";
    return any ? ExitOk : ExitFound;
}
