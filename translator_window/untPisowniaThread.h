#pragma once
// The walk of the interactive spelling check: a worker that goes through a
// rich edit paragraph by paragraph and word by word and hands every step
// that touches the edit, the dialog or the dictionaries (the known-word
// test, the question with its proposals, a correction, the question about
// the rest of the text) to the window thread with Synchronize.
//
// Positions are 0-based offsets into the edit's text as untControlText
// counts it: one character per paragraph break, so an empty paragraph is
// one character. Positions inside ParagraphText are 1-based.

#include <QString>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/untLangTypes.h"
#include "foundation/untQXRConsts.h"
#include "platform/core/BaseThread.h"

class QEventLoop;
class QTextEdit;
class TfrmPisownia2;

// The answers of the spelling dialog.
inline constexpr int SpellAnswerIgnore = 0;
inline constexpr int SpellAnswerIgnoreAll = 1;
inline constexpr int SpellAnswerChange = 2;
inline constexpr int SpellAnswerChangeAll = 3;
inline constexpr int SpellAnswerClose = 4;

// The known-word test the check asks (IsKnownWord of the dictionaries);
// tests put another in place, an empty one puts the dictionaries back.
using TKnownWordTest = std::function<bool(std::string_view word, TDirectionId direction, bool sentenceStart)>;
void SetKnownWordTest(TKnownWordTest test);

class TSprawdzPisownieThread : public TBaseThread {
  public:
    TSprawdzPisownieThread(TfrmPisownia2* ownerForm, QTextEdit* edit, TDirectionId direction);
    ~TSprawdzPisownieThread() override;

    // ---- window thread
    // An answer to the open question (kinds 0 to 3; nothing when no question
    // is open), or the end of the check (kind 4, at any time).
    void Answer(int kind, const std::string& correction);
    void AnswerW(int kind, const QString& correction);
    // Ends the check: an open question returns and the walk stops.
    void RequestStop();
    bool QuestionOpen() const { return questionLoop_ != nullptr; }

    QTextEdit* const Edit;
    const TDirectionId Direction;
    const TLanguageId Language;
    TfrmPisownia2* const OwnerForm;
    const bool Interactive = true;

    // The caret when the check began, the part being checked and the
    // current paragraph; ParagraphStart also takes the length changes of the
    // corrections made in its paragraph.
    int InitialStart = 0;
    int RangeStart = 0;
    int RangeEnd = 0;
    int ParagraphStart = 0;
    int ParagraphEnd = 0;
    std::string ParagraphText; // typographic apostrophes made plain
    bool SentenceStart = false;
    std::string PreviousWord;
    std::string CurrentWord;
    std::string Replacement;
    int WordStart = 0;
    int WordLength = 0;
    bool Accepted = false;
    bool Answered = false;
    bool StopSuggesting = false;
    bool AskedRest = false;
    std::vector<std::string> Proposals;
    std::set<std::string> IgnoreAllWords;
    std::map<std::string, std::string> ChangeAllWords;

  protected:
    void Execute() override;

  private:
    bool Sync(const std::function<void()>& call);
    bool IsWordChar(std::uint8_t c) const;
    // Worker thread.
    void CheckParagraph();
    // Tests the text at 1-based position i of the paragraph over length
    // characters; quiet: never asks.
    bool TestAt(int i, int length, bool quiet);
    // Window thread.
    void StartCheck();
    void FetchParagraph();
    void TestWord(bool quiet);
    bool IgnoredByOptions(const std::string& word) const;
    void AskUser();
    void CollectProposals();
    void ReplaceWord();
    void RestQuestion();
    void EndCheck();

    bool restQuestionAsked_ = false;
    QEventLoop* questionLoop_ = nullptr;
};

// The check in progress; window thread only.
extern TSprawdzPisownieThread* ActiveSpellingThread;
