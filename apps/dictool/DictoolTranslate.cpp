// dictool translate: a text through the engine as a translation run takes
// it, with the pair's dictionaries from a data folder, the plain text
// worker and the analysis registered for the source language.
#include <charconv>
#include <filesystem>
#include <istream>
#include <new>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "DictoolAnalyses.h"
#include "DictoolCommands.h"
#include "DictoolCommon.h"
#include "DictoolTranslate.h"
#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untZestawSlownikow.h"
#include "engine/untTransThreadText.h"
#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRConsts.h"
#include "settings/untTransUstawienia.h"

namespace {

constexpr std::string_view TranslateUsage =
    "usage: dictool translate es-pl|pl-es [TEXT] [--folder DIR] [--mode N] [--dump]\n"
    "  translates TEXT, or each UTF-8 line of standard input, and prints UTF-8;\n"
    "  --mode: the working mode 0 to 16 (default 0); --dump: the analysis after each translation\n";

const char* LanguageName(TLanguageId lang) { return lang == LangSpanish ? "Spanish" : "Polish"; }

// Translates the lines of a stream one after the other on one worker, each
// through a text object of its own as a lone text is, and writes each
// translation as soon as it is made. A line that fails is reported and the
// next one goes on.
class TLineWorker : public TTransThreadText {
  public:
    // With text, that text alone as one line; else the lines of in.
    TLineWorker(std::istream& in, const std::string* text, std::ostream& out, std::ostream& err)
        : in_(in), text_(text), out_(out), err_(err) {
        // A long line's translation is kept as UTF-8 only, an utterance at
        // a time, until the line is written.
        OutputByUtterance = true;
    }
    ~TLineWorker() override { Stop(); }
    bool AllTranslated = true;

  protected:
    void DoTranslate() override {
        if (text_) {
            TranslateLine(*text_);
            return;
        }
        std::string line;
        bool first = true;
        while (!Terminated() && std::getline(in_, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (!first) {
                FreeEngine();
                CreateEngine(SourceLang, TargetLang);
            }
            first = false;
            TranslateLine(std::exchange(line, std::string()));
        }
    }

    void OutputTaken() override { lineOut_ += Utf16ToUtf8(OutputWideText); }

  private:
    // A long line is held once at a time: the UTF-8 text is let go once
    // converted, the inputs once translated.
    void TranslateLine(std::string utf8) {
        SetErrorCode(ErrorNone);
        DumpText.clear();
        std::string().swap(lineOut_);
        try {
            InputWideText = Utf8ToUtf16(utf8);
            std::string().swap(utf8);
            InputText = WideToAnsiLang(InputWideText, SourceLang);
            TranslateText();
            if (WithDump && ErrorCode() == ErrorNone) CollectDump();
            std::string().swap(InputText);
            std::u16string().swap(InputWideText);
            std::string().swap(OutputText);
        } catch (const std::bad_alloc&) {
            SetErrorCode(ErrorOutOfMemory);
        } catch (...) {
            SetErrorCode(ErrorOther);
        }
        if (ErrorCode() != ErrorNone) {
            err_ << "dictool translate: the translation failed (error " << ErrorCode() << ")\n";
            SetErrorCode(ErrorNone);
            AllTranslated = false;
            // The text object may be left half way; the next line gets a new one.
            return;
        }
        out_ << lineOut_ << '\n';
        std::string().swap(lineOut_);
        if (WithDump) out_ << "analysis:" << AnsiToUtf8Text(DumpText, SourceLang) << '\n';
        DumpText.clear();
    }

    std::istream& in_;
    const std::string* text_;
    std::ostream& out_;
    std::ostream& err_;
    std::string lineOut_;
};

} // namespace

bool OpenPairForTranslation(TLanguageId source, TLanguageId target, const std::string& folder, std::string& why) {
    RegisterSourceAnalyses();
    if (!HasUtteranceClass(source)) {
        why = std::string("no analysis of ") + LanguageName(source) + " source text is built into this program";
        return false;
    }
    if (!folder.empty()) SetDictionaryDataFolder(folder);
    TZestawSlownikow& set = DictionarySets().SetOfPair(source, target);
    set.Open(true, false, std::string(), folder, false);
    if (!folder.empty()) SetDictionaryDataFolder("");
    if (set.SubSet(ClientKeyTranslation).MainView.Count() == 0) {
        std::string searched = folder;
        if (searched.empty())
            for (const std::string& f : DictionaryDataFolders()) searched += (searched.empty() ? "" : ", ") + f;
        why = "no main dictionary of the pair found in " + searched;
        return false;
    }
    return true;
}

bool TranslateUtf8(TLanguageId source, TLanguageId target, std::string_view utf8, std::string& result,
                   std::string* dump, std::string& why) {
    TTransThreadText worker;
    worker.SetDirection(LanguagesToDirection(source, target));
    worker.InputWideText = Utf8ToUtf16(utf8);
    worker.InputText = WideToAnsiLang(worker.InputWideText, source);
    worker.WithDump = dump != nullptr;
    worker.Start();
    worker.WaitFor();
    if (worker.ErrorCode() != TBaseThread::ErrorNone) {
        why = "the translation failed (error " + std::to_string(worker.ErrorCode()) + ")";
        return false;
    }
    result = Utf16ToUtf8(worker.OutputWideText);
    if (dump) *dump = AnsiToUtf8Text(worker.DumpText, source);
    return true;
}

int RunTranslateCommand(const TDictoolArgs& args, std::istream& in, std::ostream& out, std::ostream& err) {
    if (args.empty() || (args[0] != "es-pl" && args[0] != "pl-es")) {
        err << TranslateUsage;
        return ExitUsage;
    }
    const TLanguageId source = args[0] == "es-pl" ? LangSpanish : LangPolish;
    const TLanguageId target = source == LangSpanish ? LangPolish : LangSpanish;
    std::string folder;
    std::string text;
    bool haveText = false;
    bool dump = false;
    int mode = 0;
    for (std::size_t i = 1; i < args.size(); ++i) {
        if (args[i] == "--folder" && i + 1 < args.size()) {
            folder = std::string(args[++i]);
            if (!folder.empty() && folder.back() != '/') folder += '/';
        } else if (args[i] == "--mode" && i + 1 < args.size()) {
            const std::string_view v = args[++i];
            const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), mode);
            if (ec != std::errc() || end != v.data() + v.size() || mode < 0 || mode > 16) {
                err << "dictool translate: --mode needs a working mode from 0 to 16, not \"" << v << "\"\n";
                return ExitUsage;
            }
        } else if (args[i] == "--dump") {
            dump = true;
        } else if (!haveText && !args[i].starts_with("--")) {
            text = std::string(args[i]);
            haveText = true;
        } else {
            err << "dictool translate: unknown option " << args[i] << '\n' << TranslateUsage;
            return ExitUsage;
        }
    }
    if (!folder.empty() && !std::filesystem::is_directory(folder)) {
        err << "dictool translate: no such folder: " << folder << '\n';
        return ExitUsage;
    }

    if (!Settings().IsModeOffered(mode)) {
        err << "dictool translate: working mode " << mode << " is not offered by this product\n";
        return ExitUsage;
    }
    Settings().SetTranslationMode(mode);
    std::string why;
    if (!OpenPairForTranslation(source, target, folder, why)) {
        err << "dictool translate: " << why << '\n';
        return ExitUsage;
    }

    TLineWorker worker(in, haveText ? &text : nullptr, out, err);
    worker.SetDirection(LanguagesToDirection(source, target));
    worker.WithDump = dump;
    worker.Start();
    worker.WaitFor();
    if (worker.ErrorCode() != TBaseThread::ErrorNone) {
        err << "dictool translate: the translation failed (error " << worker.ErrorCode() << ")\n";
        return ExitFound;
    }
    return worker.AllTranslated ? ExitOk : ExitFound;
}
