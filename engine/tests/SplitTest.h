// Test support of the splitter and token tests: an utterance class whose
// words find themselves in the user and main dictionaries of the sample set
// (an exact look-up, then one with the settings' relaxations), and a
// rendering of the split text.
#pragma once

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untTransSlowniki.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRConsts.h"

namespace engine_test {

class TDictWord : public TFakeWypSlowo {
  public:
    using TFakeWypSlowo::TFakeWypSlowo;
    bool LookUp(std::string_view form, bool relaxed, bool) override {
        for (TTransSlownikGlowny* view : {&Dictionaries->UserView, &Dictionaries->MainView}) {
            if (view->Count() == 0) continue;
            TZnajdzOpcje o;
            InitFindOptions(form, SentenceStart != 0, relaxed, relaxed, 0, false, false, o);
            if (!view->Find(o)) continue;
            TZnaczenie& r = Readings.Get(Readings.Add());
            r.Lemma = o.Word;
            const TTransSlownikSlowo& entry = view->EntryAt(o.Index);
            r.PosCode = entry.SubRecords.Count() > 0
                            ? GrammarCodeToNumber(entry.SubRecords.Get(0)->Code, SourceLang, false)
                            : -1;
            if (r.PosCode > 0) r.WordClass = GrammarNumberToPos(static_cast<std::uint8_t>(r.PosCode), SourceLang);
            return true;
        }
        return false;
    }
};

class TDictWordList : public TCustomWypSlowa {
  public:
    using TCustomWypSlowa::TCustomWypSlowa;
    std::unique_ptr<TCustomWypSlowo> CreateWord() override { return std::make_unique<TDictWord>(*this); }
    std::unique_ptr<TCustomWypGrupa> CreateGroup() override { return std::make_unique<TFakeWypGrupa>(*this); }
};

// The fake utterance with the word list above in place of its own.
class TDictUtterance : public TFakeWypowiedzenie {
  public:
    explicit TDictUtterance(TWypowiedzenia& owner) : TFakeWypowiedzenie(owner), words_(*this) {}
    TCustomWypSlowa& WordList() override { return words_; }

  private:
    TDictWordList words_;
};

// Registers the class for the languages while it lives.
class TDictUtteranceClass {
  public:
    explicit TDictUtteranceClass(std::initializer_list<TLanguageId> langs = {LangSpanish}) : langs_(langs) {
        for (TLanguageId lang : langs_)
            RegisterUtteranceClass(lang, [](TWypowiedzenia& owner) -> std::unique_ptr<TCustomWypowiedzenie> {
                return std::make_unique<TDictUtterance>(owner);
            });
    }
    ~TDictUtteranceClass() {
        for (TLanguageId lang : langs_) RegisterUtteranceClass(lang, nullptr);
    }

  private:
    std::vector<TLanguageId> langs_;
};

inline std::string Es(const char* utf8) { return Lit(utf8, LangSpanish); }

inline void AddEntryTo(TTransSlownikGlowny& view, const std::string& headword, TWordClassId pos = PosNoun) {
    view.AddEntry(headword, "x", pos, TCharSet(), false, true, "", false, "", "");
}

// Each utterance as leading text, then every word as before-text, "[text]",
// after-text and its bracketed sub-utterances in braces, then "|" and the
// trailing text.
inline std::vector<std::string> RenderUtterances(TWypowiedzenia& text) {
    std::vector<std::string> out;
    for (int i = 0; i < text.Count(); ++i) {
        TCustomWypSlowa& words = text.Get(i)->WordList();
        std::string s = words.LeadingText;
        for (int j = 0; j < words.WordCount(); ++j) {
            TCustomWypSlowo& w = words.GetWord(j);
            s += words.GetPrzedPo(j).Before + "[" + w.Text + "]" + words.GetPrzedPo(j).After;
            if (w.HasSubUtterances()) {
                std::string sub;
                for (const std::string& part : RenderUtterances(*w.SubUtterances)) sub += part;
                s += "{" + sub + "}";
            }
        }
        out.push_back(s + "|" + words.TrailingText);
    }
    return out;
}

// Splits 8-bit text as the plain worker does (its own Unicode text).
inline void SplitText(TWypowiedzenia& text, const std::string& source, TSentenceStart start = TSentenceStart::Yes) {
    text.Split(source, AnsiToWideLang(source, text.SourceLang), start, 0, "", "", TBilingual::No);
}

} // namespace engine_test
