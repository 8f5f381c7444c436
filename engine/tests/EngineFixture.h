// Test support of the engine: a fake utterance class (word list, word and
// group of their own, no analysis of a language) registered for a source
// language while a guard lives, and small builders of texts, words,
// readings and candidates.
//
// Other parts of the engine add their helpers in blocks of their own below,
// each marked by a comment that names its topic.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untZestawSlownikow.h"
#include "engine/untTransWypTypy.h"
#include "foundation/untCodePages.h"

namespace engine_test {

// Where the build puts the sample dictionaries (tests/data/dictionaries).
inline std::string SampleDictionaryFolder() { return VERTANIX_BUILD_DIR "/sample-dictionaries/"; }

class TFakeWypGrupa : public TCustomWypGrupa {
  public:
    using TCustomWypGrupa::TCustomWypGrupa;
};

class TFakeWypSlowo : public TCustomWypSlowo {
  public:
    using TCustomWypSlowo::TCustomWypSlowo;
    void PrepareReadings() override {}
    void ResolveAgreement() override {}
};

class TFakeWypSlowa : public TCustomWypSlowa {
  public:
    using TCustomWypSlowa::TCustomWypSlowa;
    std::unique_ptr<TCustomWypSlowo> CreateWord() override { return std::make_unique<TFakeWypSlowo>(*this); }
    std::unique_ptr<TCustomWypGrupa> CreateGroup() override { return std::make_unique<TFakeWypGrupa>(*this); }
};

class TFakeWypowiedzenie;
// Runs inside every fake utterance's Analyse, before the common rules; the
// worker tests stop or throw from here. Set it only while no worker runs.
inline std::function<void(TFakeWypowiedzenie&)>& FakeAnalyseHook() {
    static std::function<void(TFakeWypowiedzenie&)> hook;
    return hook;
}

// An utterance that runs no rule step of its own: its Analyse runs the
// hook, the common rules and the frame's step.
class TFakeWypowiedzenie : public TCustomWypowiedzenie {
  public:
    explicit TFakeWypowiedzenie(TWypowiedzenia& owner) : TCustomWypowiedzenie(owner), words_(*this) {}
    TCustomWypSlowa& WordList() override { return words_; }
    bool IsPredicateWord(int, bool) override { return false; }
    bool IsInfinitive(int) override { return false; }
    int InfinitiveOf(int) override { return -1; }
    bool IsGroupVerb(int) override { return false; }
    bool IsAdjectivePhrase(int) override { return false; }
    int PredicateOf(int, bool) override { return -1; }
    bool Analyse(int value) override {
        if (FakeAnalyseHook()) FakeAnalyseHook()(*this);
        if (Owner->IsTerminated()) return true;
        CommonRules();
        return TCustomWypowiedzenie::Analyse(value);
    }

  private:
    TFakeWypSlowa words_;
};

// Registers the fake class for the source languages while it lives.
class TFakeUtteranceClass {
  public:
    explicit TFakeUtteranceClass(std::initializer_list<TLanguageId> langs = {LangSpanish, LangPolish}) : langs_(langs) {
        for (TLanguageId lang : langs_)
            RegisterUtteranceClass(lang, [](TWypowiedzenia& owner) -> std::unique_ptr<TCustomWypowiedzenie> {
                return std::make_unique<TFakeWypowiedzenie>(owner);
            });
    }
    ~TFakeUtteranceClass() {
        for (TLanguageId lang : langs_) RegisterUtteranceClass(lang, nullptr);
        FakeAnalyseHook() = nullptr;
    }

  private:
    std::vector<TLanguageId> langs_;
};

// Registers the utterance class T for a source language while it lives.
template <class T>
struct TUtteranceRegistration {
    explicit TUtteranceRegistration(TLanguageId lang) : Lang(lang) {
        RegisterUtteranceClass(lang, [](TWypowiedzenia& owner) -> std::unique_ptr<TCustomWypowiedzenie> {
            return std::make_unique<T>(owner);
        });
    }
    ~TUtteranceRegistration() { RegisterUtteranceClass(Lang, nullptr); }
    TUtteranceRegistration(const TUtteranceRegistration&) = delete;
    TUtteranceRegistration& operator=(const TUtteranceRegistration&) = delete;
    TLanguageId Lang;
};

// A text object of a pair with the fake class and one empty utterance.
struct TTestText {
    explicit TTestText(TLanguageId source = LangSpanish, TLanguageId target = LangPolish)
        : Fake({source}), Text(nullptr, source, target) {
        Text.AddUtterance();
    }
    TCustomWypowiedzenie& Utterance(int i = 0) { return *Text.Get(i); }
    TCustomWypSlowa& Words(int i = 0) { return Text.Get(i)->WordList(); }

    TFakeUtteranceClass Fake;
    TWypowiedzenia Text;
};

// Appends a token as the splitter does; the Unicode text is the token's own.
inline TCustomWypSlowo& AddTestWord(TCustomWypSlowa& words, const std::string& token,
                                    const std::string& before = "", const std::string& after = " ",
                                    TFeatureSet features = TFeatureSet()) {
    const int count = words.WordCount();
    words.AddWord(token, before, after, AnsiToWideLang(token, words.SourceLang),
                  count == 0 ? TSentenceStart::Yes : TSentenceStart::No, 0, 0, features);
    return words.GetWord(words.WordCount() - 1);
}

// Appends every token with a blank after it.
inline void AddTestWords(TCustomWypSlowa& words, std::initializer_list<const char*> tokens) {
    for (const char* t : tokens) AddTestWord(words, t);
}

// Gives a word one candidate per text (target words without codes).
inline void SetTestCandidates(TCustomWypSlowo& word, std::initializer_list<const char*> texts) {
    word.Candidates.Clear();
    for (const char* t : texts) word.Candidates.Get(word.Candidates.Add()).TargetWords.push_back(t);
}

// Adds a reading with the lemma, code and priority character.
inline TZnaczenie& AddTestReading(TCustomWypSlowo& word, const std::string& lemma, int posCode,
                                  int priority = '2') {
    TZnaczenie& r = word.Readings.Get(word.Readings.Add());
    r.Lemma = lemma;
    r.PosCode = posCode;
    r.Priority = priority;
    return r;
}

// The word list's text as the words stand: leading text, each word's
// before-text, text and after-text, trailing text.
inline std::string SpelledOut(TCustomWypSlowa& words) {
    std::string s = words.LeadingText;
    for (int i = 0; i < words.WordCount(); ++i) {
        s += words.GetPrzedPo(i).Before;
        s += words.GetWord(i).Text;
        s += words.GetPrzedPo(i).After;
    }
    return s + words.TrailingText;
}

// ---------------------------------------------------------------------------
// Look-up and readings

// The translation fixture set (tests/data/translation): the sample set with
// user, second main and names dictionaries and the entries the engine tests
// need.
inline std::string TranslationDictionaryFolder() { return VERTANIX_BUILD_DIR "/translation-dictionaries/"; }

// Opens the pair's set of the process-wide collection from a folder, its
// user dictionary included; text objects of the pair then look words up in it.
inline void OpenTestDictionaries(TLanguageId source, TLanguageId target,
                                 const std::string& folder = TranslationDictionaryFolder()) {
    SetDictionaryDataFolder(folder);
    DictionarySets().SetOfPair(source, target).Open(true, false, std::string(), folder, false);
    SetDictionaryDataFolder("");
}

// Opens the pair's set from the fixture folder while it lives and empties it
// again after, so that later tests in the same process find no word.
class TTestDictionaries {
  public:
    explicit TTestDictionaries(TLanguageId source = LangSpanish, TLanguageId target = LangPolish,
                               const std::string& folder = TranslationDictionaryFolder())
        : source_(source), target_(target) {
        // The list of user dictionaries is read once per set: a set opened
        // earlier on another folder would lend this one its user dictionary.
        DictionarySets().SetOfPair(source, target).UserDictionaries.Loaded = false;
        OpenTestDictionaries(source, target, folder);
    }
    ~TTestDictionaries() {
        TZestawSlownikow& set = DictionarySets().SetOfPair(source_, target_);
        for (TSlownikHaslaLocal* file : {&set.MainFile, &set.FormsFile, &set.SecondMainFile, &set.UserFile,
                                         &set.NamesFile, &set.CategoryFile1, &set.CategoryFile2, &set.CollocFile1,
                                         &set.CollocFile2})
            file->Clear();
        // The list of user dictionaries is read once per set: forgotten, the
        // next opening takes the user dictionary of its own folder.
        set.UserDictionaries.Loaded = false;
        TPodZestawSlownikow& views = set.SubSet(TWypowiedzenia::ClientKey);
        views.Refresh();
        views.RefreshUserView();
    }
    TTestDictionaries(const TTestDictionaries&) = delete;
    TTestDictionaries& operator=(const TTestDictionaries&) = delete;

  private:
    TLanguageId source_;
    TLanguageId target_;
};

// --- Splitter and token analysis: the sample dictionaries of a pair ---

// The test dictionaries opened on the sample folder, with its sentence
// archive, while it lives; the archive is emptied after, as the other files.
class TSampleDictionaries : public TTestDictionaries {
  public:
    explicit TSampleDictionaries(TLanguageId source = LangSpanish, TLanguageId target = LangPolish)
        : TTestDictionaries(source, target, SampleDictionaryFolder()),
          set_(DictionarySets().SetOfPair(source, target)) {}
    ~TSampleDictionaries() {
        set_.SentenceFile.Clear();
        set_.SubSet(TWypowiedzenia::ClientKey).Refresh();
    }
    TZestawSlownikow& Set() { return set_; }

  private:
    TZestawSlownikow& set_;
};

// A reading whose entry is a main-dictionary line of the word's pair
// ("dom _##1 casa *2, + hogar *1"), parsed as the main view parses it (the
// user view's settings for dictionary type 2).
inline TZnaczenie& AddParsedReading(TCustomWypSlowo& word, const std::string& line, std::uint8_t dictType = 0,
                                    int posCode = -1) {
    TZnaczenie& r = word.Readings.Get(word.Readings.Add());
    TTransSlownikGlowny& view = dictType == 2 ? word.Dictionaries->UserView : word.Dictionaries->MainView;
    r.Entry.Parse(line, false, view.LineGrammar());
    r.DictionaryType = dictType;
    r.Lemma = r.Entry.Headword;
    r.PosCode = posCode;
    return r;
}

} // namespace engine_test

// ---------------------------------------------------------------------------
// Word output and target forms

#include <utility>

namespace engine_test {

// Sets a settings value for the life of the guard and puts the old one back.
template <class TField, class TValue>
class TSettingGuard {
  public:
    TSettingGuard(TField& field, TValue value) : field_(field), old_(field.Get()) { field_ = value; }
    ~TSettingGuard() { field_ = old_; }
    TSettingGuard(const TSettingGuard&) = delete;
    TSettingGuard& operator=(const TSettingGuard&) = delete;

  private:
    TField& field_;
    decltype(std::declval<TField&>().Get()) old_;
};

// Gives a word one candidate per entry, each a list of target words with
// their codes ("pies *1"), and chooses the first.
inline void SetCodedCandidates(TCustomWypSlowo& word, std::initializer_list<std::vector<std::string>> candidates) {
    word.Candidates.Clear();
    for (const auto& targetWords : candidates) word.Candidates.Get(word.Candidates.Add()).TargetWords = targetWords;
    word.ChosenIndex = word.Candidates.Count() > 0 ? 0 : -1;
}

// Appends a word that starts no sentence and has the given candidates; the
// text is the token as written.
inline TCustomWypSlowo& AddOutputWord(TCustomWypSlowa& words, const std::string& token,
                                      std::initializer_list<std::vector<std::string>> candidates,
                                      const std::string& after = " ") {
    TCustomWypSlowo& w = AddTestWord(words, token, "", after);
    w.SentenceStart = 0;
    SetCodedCandidates(w, candidates);
    return w;
}

} // namespace engine_test

// ---------------------------------------------------------------------------
// Sub-records of test readings

namespace engine_test {

// Gives a reading the sub-records of a main-dictionary line rest
// ("##1 dom *1 ##5 duży *5"): each "##" opens one, with its code.
inline void SetTestSubRecords(TZnaczenie& reading, const std::string& rest, TLanguageId lang1 = LangSpanish,
                              TLanguageId lang2 = LangPolish) {
    TMainLineGrammar view;
    view.Lang1 = lang1;
    view.Lang2 = lang2;
    view.CodeMarkers = TCharSet{'*'};
    view.MeaningSeparators = TCharSet{','};
    reading.Entry.Parse("x _" + rest, false, view);
}

} // namespace engine_test

// ---------------------------------------------------------------------------
// Target-language rules

namespace engine_test {

// Gives the utterance words whose cached outputs are the texts (and one
// candidate of the same text each); the first word starts the sentence
// only when its output begins with a capital.
inline TCustomWypSlowa& WithOutputs(TCustomWypSlowa& words, const std::vector<std::string>& outputs) {
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        TCustomWypSlowo& w = AddOutputWord(words, "w" + std::to_string(i), {{outputs[i]}});
        w.OutputText = outputs[i];
        w.SentenceStart = i == 0 && !outputs[i].empty() && outputs[i][0] >= 'A' && outputs[i][0] <= 'Z';
    }
    return words;
}
inline TCustomWypSlowa& WithOutputs(TTestText& t, const std::vector<std::string>& outputs) {
    return WithOutputs(t.Words(), outputs);
}

inline std::vector<std::string> Outputs(TCustomWypSlowa& words) {
    std::vector<std::string> r;
    for (int i = 0; i < words.WordCount(); ++i) r.push_back(words.GetWord(i).OutputText);
    return r;
}

} // namespace engine_test
