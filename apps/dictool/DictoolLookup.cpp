// dictool lookup: the way of one word to its dictionary entries, for a person
// to see why a word was or was not found: the readings of the forms
// dictionary, the affix rule that derived a base when one did, and the
// entries of the main-type dictionaries that the bases lead to.
#include <charconv>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "DictoolCommands.h"
#include "DictoolCommon.h"
#include "dictionaries/untSlownikHasla.h"
#include "dictionaries/untSlowniki.h"
#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untTransSlownikOdwolan.h"
#include "foundation/untCodePages.h"
#include "foundation/untQXRConsts.h"

namespace {

// One loaded dictionary file with its view.
struct TLoadedMain {
    std::string Name;
    TSlownikHaslaLocal File;
    std::unique_ptr<TTransSlownikGlowny> View;
};

std::unique_ptr<TTransSlownikGlowny> NewMainView(TDictionaryType type, TLanguageId lang, TLanguageId lang2) {
    const bool polish = lang == LangPolish;
    auto view = std::make_unique<TTransSlownikGlowny>(
        type, type == DictUser ? 3 : 1, lang, lang2, '_', '#', ',', static_cast<char>(PhraseSeparatorChar),
        '$', DefaultLinkMarker, TCharSet(), TCharSet(), TCharSet(),
        polish ? TCharSet{'(', '{'} : TCharSet{'('}, polish ? TCharSet{'['} : TCharSet{'[', '{'});
    view->Coded = AppConst().ScrambledDictionaries;
    if (type != DictUser) {
        view->HeadwordRemoveChars = polish ? TCharSet{'<', '>', '{', '}'} : TCharSet{'[', ']'};
        view->CategoryOpeners = TCharSet{'{'};
        view->MeaningSeparators = BaseMeaningSeparators;
        view->CodeMarkers = DefaultCodeMarkers;
        view->QualifierMarkers = DefaultQualifierMarkers;
    }
    return view;
}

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
    std::uint16_t langOptions = 0;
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
    if (!folder.empty()) SetDictionaryDataFolder(folder);

    TSlownikHaslaLocal formsFile;
    TTransSlownikOdwolan forms(lang, lang2);
    forms.Coded = AppConst().ScrambledDictionaries;
    formsFile.SetIdentity(AppProductNumber(), DictForms, lang, lang2);
    forms.Bind(&formsFile);
    const std::string formsName = DictionaryFileNameOf(formsFile, "");
    const bool haveForms = formsFile.LoadFromFile(formsName, false);

    // The main-type dictionaries in the order a translation consults them.
    std::vector<std::unique_ptr<TLoadedMain>> mains;
    for (TDictionaryType type : {DictUser, DictSecondMain, DictMain, DictNames}) {
        auto loaded = std::make_unique<TLoadedMain>();
        loaded->View = NewMainView(type, lang, lang2);
        loaded->File.SetIdentity(AppProductNumber(), type, lang, lang2);
        loaded->View->Bind(&loaded->File);
        loaded->Name = DictionaryFileNameOf(loaded->File, "");
        if (loaded->File.LoadFromFile(loaded->Name, false)) mains.push_back(std::move(loaded));
    }
    if (!folder.empty()) SetDictionaryDataFolder("");
    if (!haveForms && mains.empty()) {
        err << "no dictionary of the pair found in " << (folder.empty() ? DictionaryDataFolder() : folder)
            << '\n';
        return ExitUsage;
    }

    const auto printEntry = [&](const TLoadedMain& m, std::string_view headword) {
        int index = -1;
        if (!m.View->FindWord(headword, index)) return false;
        // The headword is in the first language, the rest in the second.
        const std::string line = m.View->EntryTextAt(index);
        const std::size_t separator = line.find(m.View->KeySeparator);
        out << "  " << std::filesystem::path(m.Name).filename().string() << " #" << index << ": "
            << Utf8(line.substr(0, separator), lang)
            << (separator == std::string::npos ? std::string() : Utf8(line.substr(separator), lang2)) << '\n';
        return true;
    };

    out << "word: " << Utf8(word, lang) << '\n';
    bool any = false;
    out << "entries under the word itself:\n";
    for (const auto& m : mains)
        any = printEntry(*m, word) || any;

    out << "forms (" << (haveForms ? std::filesystem::path(formsName).filename().string() : "none") << "):\n";
    TZnajdzOpcje o;
    InitFindOptions(word, sentenceStart, false, ignoreCase, langOptions, true, true, o);
    for (const auto& m : mains)
        forms.LinkedViews.push_back(m->View.get());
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
            any = printEntry(*m, base) || any;
    }
    if (!any) out << "no entry found\n";
    return any ? ExitOk : ExitFound;
}
