/*
 * Walks the text of an edit word by word on a worker thread and has the words tested, asked about
 * and replaced on the window thread. Execute takes one paragraph at a time: FetchParagraph copies
 * its text, CheckParagraph splits it into tokens, and TestAt sends each to TestWord, which may
 * open a question through AskUser. The two threads share plain members without a lock; that works
 * because the worker touches them between its Sync calls and the window thread's steps run inside
 * them. Positions in the edit count from 0, those inside a paragraph from 1.
 */
#include "translator_window/untPisowniaThread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTextEdit>
#include <QTimer>

#include <algorithm>
#include <cstring>
#include <mutex>

#include "dictionaries/untZestawSlownikow.h"
#include "foundation/qt/untControlText.h"
#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untCodePages.h"
#include "foundation/untLanguages.h"
#include "foundation/untRuTranslit.h"
#include "lookup/untPisowniaFunkcje.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untFindOptions.h"
#include "settings/untTransUstawienia.h"
#include "translator_window/untPisownia2.h"

TSprawdzPisownieThread* ActiveSpellingThread = nullptr;

namespace {

// A static inside a function is built on first use, so it is ready however early the test is set.
TKnownWordTest& KnownWordTest() {
    static TKnownWordTest test;
    return test;
}

bool KnowsWord(std::string_view word, TDirectionId direction, bool sentenceStart) {
    const TKnownWordTest& test = KnownWordTest();
    return test ? test(word, direction, sentenceStart) : IsKnownWord(word, direction, sentenceStart);
}

TRuTextForm InputForm() { return static_cast<TRuTextForm>(Settings().GetInputFormat()); }

// Skipped characters after which the next word starts a sentence.
constexpr std::string_view SentenceMarks = "!().:<>?[]";

} // namespace

void SetKnownWordTest(TKnownWordTest test) { KnownWordTest() = std::move(test); }

TSprawdzPisownieThread::TSprawdzPisownieThread(TfrmPisownia2* ownerForm, QTextEdit* edit, TDirectionId direction)
    : Edit(edit), Direction(direction), Language(DirectionSource(direction)), OwnerForm(ownerForm) {}

// Stopped here because Execute uses members of this class, which are destroyed before the base
// class is.
TSprawdzPisownieThread::~TSprawdzPisownieThread() { Stop(); }

bool TSprawdzPisownieThread::Sync(const std::function<void()>& call) {
    if (Synchronize(call)) return true;
    // A failed call also sets the stop flag, so callers that ignore the result still leave their
    // loops at the next Terminated() test.
    Terminate();
    return false;
}

bool TSprawdzPisownieThread::IsWordChar(std::uint8_t c) const {
    return IsLangLetterOrDigit(c, Language) || c == '\'' || c == '-';
}

// ---- the walk (worker thread)

void TSprawdzPisownieThread::Execute() {
    if (!Sync([this] { StartCheck(); })) return;
    do {
        // ParagraphEnd is both the end of the paragraph just done and the place where the next
        // fetch starts.
        while (ParagraphEnd < RangeEnd && !Terminated()) {
            if (!Sync([this] { FetchParagraph(); })) return;
            CheckParagraph();
            // CheckParagraph returns nothing, so this empty call finds out whether the window
            // thread can still be reached.
            if (!Sync([] {})) return;
        }
        if (Terminated()) break;
        // May set a new range; the outer loop then runs again, and otherwise ends because
        // ParagraphEnd is still at RangeEnd.
        if (!Sync([this] { RestQuestion(); })) return;
    } while (ParagraphEnd < RangeEnd && !Terminated());
    Sync([this] { EndCheck(); });
}

void TSprawdzPisownieThread::CheckParagraph() {
    // The walk runs on this copy, which replacements in the edit do not change, so i stays valid;
    // ReplaceWord moves ParagraphStart instead.
    const std::string text = ParagraphText;
    const int n = static_cast<int>(text.size());
    const auto at = [&](int i) { return static_cast<std::uint8_t>(text[i - 1]); };
    SentenceStart = true;
    // A word that ends one paragraph and starts the next is not taken for a repeated one.
    PreviousWord.clear();
    // A token whose full stop was tested with it is read again without it.
    bool joinFullStop = true;
    int i = 1;
    while (i <= n) {
        while (i <= n && !IsWordChar(at(i))) {
            // In English a quotation after a comma starts a sentence. In: He said, "yes the comma
            // is at 8; j passes the blank at 9 and stops at the quote at 10, where the walk goes
            // on.
            if (Language == LangEnglish && at(i) == ',') {
                int j = i + 1;
                while (j <= n && at(j) == ' ') ++j;
                if (j <= n && (at(j) == '"' || at(j) == '\'')) {
                    SentenceStart = true;
                    i = j;
                    continue;
                }
            }
            if (SentenceMarks.find(static_cast<char>(at(i))) != std::string_view::npos) SentenceStart = true;
            ++i;
        }
        if (Terminated()) return;
        if (i > n) break;

        const int start = i;
        int end = i; // just after the token
        int split = 0;
        bool letter = false;
        for (; end <= n && IsWordChar(at(end)); ++end) {
            // The first apostrophe or hyphen; 0 can stand for none because positions start at 1.
            if (split == 0 && (at(end) == '\'' || at(end) == '-')) split = end;
            letter = letter || IsLangLetter(at(end), Language);
        }
        bool fullStop = false;
        if (end <= n && at(end) == '.') {
            if (!letter)
                SentenceStart = true;
            else if (joinFullStop)
                fullStop = true;
        }
        joinFullStop = true;
        // A token without a letter, such as "12", is not looked up.
        if (!letter) {
            i = end;
            continue;
        }
        if (fullStop) {
            // An abbreviation is known with its full stop; any other word is
            // asked about without it, so a correction keeps the full stop.
            if (TestAt(start, end + 1 - start, true)) {
                // The full stop belongs to the abbreviation and is stepped over, so it does not
                // start a sentence.
                i = end + 1;
                SentenceStart = false;
                PreviousWord = CurrentWord;
                continue;
            }
            if (Terminated()) return;
            // i has not moved, so the next round reads the same token again. With "cat." the first
            // round tests four characters quietly; if they are not known, the second tests "cat"
            // and may ask.
            joinFullStop = false;
            continue;
        }
        if (TestAt(start, end - start, false) || split == 0) {
            i = end;
        } else if (split == start) {
            i = start + 1; // the rest is a token of its own
        } else if (TestAt(start, split + 1 - start, false)) {
            i = split + 1;
        } else {
            TestAt(start, split - start, false);
            i = split;
        }
        if (split != start) SentenceStart = false;
        // This is the word as it was read, not its correction, and the next token's repeat test
        // compares with it.
        PreviousWord = CurrentWord;
    }
}

bool TSprawdzPisownieThread::TestAt(int i, int length, bool quiet) {
    CurrentWord = ParagraphText.substr(i - 1, length);
    WordStart = ParagraphStart + i - 1;
    WordLength = length;
    // Cleared first, so that a call that fails counts as not accepted.
    Accepted = false;
    Sync([this, quiet] { TestWord(quiet); });
    return Accepted;
}

// ---- the steps on the window thread

void TSprawdzPisownieThread::StartCheck() {
    AskedRest = false;
    restQuestionAsked_ = false;
    // The edit's selection start counts from 1; the members here count from 0.
    const int start = EditSelStart(Edit) - 1;
    const int length = EditSelLength(Edit);
    // RangeStart changes when the rest of the text is checked; InitialStart keeps the place where
    // the check began.
    RangeStart = InitialStart = ParagraphStart = ParagraphEnd = start;
    RangeEnd = length > 0 ? start + length : EditTextLength(Edit);
    SetEditSelStart(Edit, start + 1);
    Answered = true;
    StopSuggesting = false;
    Proposals.clear();
    IgnoreAllWords.clear();
    ChangeAllWords.clear();
    QCoreApplication::processEvents();
}

void TSprawdzPisownieThread::FetchParagraph() {
    const QString text = EditTextW(Edit);
    // Goes on from the last end and runs to the next '\r' or the end of the range. With "ab\r\rcd"
    // and a last end of 2, the breaks at 2 and 3 are stepped over as empty and the paragraph is 4
    // to 6, "cd".
    ParagraphStart = ParagraphEnd;
    for (;;) {
        const qsizetype brk = text.indexOf(u'\r', ParagraphStart);
        if (brk < 0 || brk >= RangeEnd) {
            ParagraphEnd = RangeEnd;
            break;
        }
        if (brk == ParagraphStart) { // an empty paragraph
            ++ParagraphStart;
            continue;
        }
        ParagraphEnd = static_cast<int>(brk);
        break;
    }
    ParagraphText.clear();
    if (ParagraphEnd <= ParagraphStart) return;
    ParagraphText = GetEditSubText(Edit, ParagraphStart + 1, ParagraphEnd - ParagraphStart, Language, InputForm(),
                                   InputForm());
    // One byte replaces one byte, and just in the copy, so positions still match the edit.
    for (char& c : ParagraphText)
        if (c == '\x91' || c == '\x92' || c == '`') c = '\'';
    // "a-t-il" is read as "a" and "il"; three blanks for three characters leave "il" at its
    // position.
    if (Language == LangFrench)
        for (std::size_t p = 0; (p = ParagraphText.find("-t-", p)) != std::string::npos; p += 3)
            ParagraphText.replace(p, 3, "   ");
}

bool TSprawdzPisownieThread::IgnoredByOptions(const std::string& word) const {
    const TTransUstawienia& s = Settings();
    if (s.IgnorujWielkimi && word == PlUpperCase(word)) return true;
    if (s.IgnorujZCyframi && std::any_of(word.begin(), word.end(), [](char c) { return IsDigitChar(c); }))
        return true;
    // The comparison is exact, so "The the" is not a repeat.
    return s.IgnorujPowtorzone && word == PreviousWord;
}

void TSprawdzPisownieThread::TestWord(bool quiet) {
    if (Terminated()) return;
    Accepted = false;
    // The order matters: ignored words and earlier change-all answers are settled before the
    // dictionaries are asked, and the user comes last.
    if (IgnoredByOptions(CurrentWord) || IgnoreAllWords.contains(CurrentWord)) {
        Accepted = true;
        return;
    }
    if (const auto change = ChangeAllWords.find(CurrentWord); change != ChangeAllWords.end()) {
        Replacement = change->second;
        ReplaceWord();
        Accepted = true;
        return;
    }
    if (KnowsWord(CurrentWord, Direction, SentenceStart)) {
        Accepted = true;
        return;
    }
    // A quiet test opens no question; CheckParagraph uses it to try a word with its full stop.
    if (quiet) return;
    SetEditSelStart(Edit, WordStart + 1);
    SetEditSelLength(Edit, WordLength);
    AskUser();
}

void TSprawdzPisownieThread::AskUser() {
    // A single character gets no question; Accepted stays false and the walk moves on.
    if (CurrentWord.size() <= 1) return;
    Answered = false;
    QEventLoop loop;
    // Set before events are processed below, since an answer can arrive while the proposals are
    // still being collected.
    questionLoop_ = &loop;
    OwnerForm->ShowWord(CurrentWord, Language);
    QCoreApplication::processEvents();
    const TTransUstawienia& s = Settings();
    if ((s.ProponujZSG || s.ProponujZSO || s.ProponujZSU) && !IgnoredByOptions(CurrentWord)) CollectProposals();
    // Quitting a loop that has not started has no effect, so an answer given during the search
    // must be noticed here or the wait would not end.
    if (!Answered && !Terminated()) {
        // A stop asked from elsewhere ends the wait too.
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, &loop, [this, &loop] {
            if (Terminated()) loop.quit();
        });
        watch.start(20);
        loop.exec();
    }
    // The loop is local to this call, so the pointer must not stay behind.
    questionLoop_ = nullptr;
}

void TSprawdzPisownieThread::CollectProposals() {
    SpellingCandidates(CurrentWord, Language, Proposals);
    StopSuggesting = false;
    TPodZestawSlownikow& subSet = DictionarySets().SubSetOfDirection(Direction, ClientKeyTranslation);
    // Shared with translation runs: a run that holds it is left alone.
    std::unique_lock lock(subSet.TranslationLock, std::try_to_lock);
    const TTransUstawienia& s = Settings();
    const TFindOptionSettings findSettings = s.FindOptionSettings();
    const TProposalSources sources{s.ProponujZSU, s.ProponujZSG, s.ProponujZSO};
    // Different candidates can lead to the same headword, which is listed once.
    std::set<std::string> shown;
    for (const std::string& candidate : Proposals) {
        // If a translation run holds the lock, the search ends before the first candidate, so the
        // window thread does not wait for it.
        if (!lock || StopSuggesting || Terminated()) break;
        const std::string headword = ProposalFor(subSet, Language, findSettings, candidate, SentenceStart, sources);
        if (!headword.empty() && shown.insert(headword).second) OwnerForm->AddProposal(headword, Language);
        // Lets the user answer during the search; the answer sets StopSuggesting, which ends the
        // loop.
        QCoreApplication::processEvents();
    }
    if (shown.empty() && !Terminated()) OwnerForm->lsbZmien->addItem(UiTextQ(137));
}

void TSprawdzPisownieThread::ReplaceWord() {
    SetEditSelStart(Edit, WordStart + 1);
    SetEditSelLength(Edit, WordLength);
    // Moves the paragraph so that later words are still found. With ParagraphStart 10 and a
    // 3-letter word replaced by 5 letters, the start becomes 12, and a word at i = 9 is looked for
    // at 20 instead of 18.
    const int change = static_cast<int>(Replacement.size()) - WordLength;
    ParagraphStart += change;
    ParagraphEnd += change;
    RangeEnd += change;
    InsertLangText(Edit, Replacement, Language, InputForm(), InputForm());
}

void TSprawdzPisownieThread::RestQuestion() {
    const int length = EditTextLength(Edit);
    // Asked once in a check, and just when some text lies outside the range.
    if (!restQuestionAsked_ && (RangeStart > 0 || RangeEnd < length)) {
        restQuestionAsked_ = true;
        AskedRest = frmPytanie().Ask(OwnerForm, UiTextQ(1078), TfrmPytanie::KindYesNo, TfrmPytanie::AlignCentre) ==
                    TfrmPytanie::ResultYes;
    }
    if (!AskedRest) return;
    // First the part after the range, then the part before the starting point. In 100 characters
    // with 40 to 60 selected and no lengths changed, the passes are 40 to 60, 60 to 100 and 0 to
    // 40; after that neither case fits and the check ends.
    if (InitialStart < RangeEnd && RangeEnd < length) {
        RangeStart = RangeEnd;
        RangeEnd = length;
    } else if (RangeStart > 0) {
        RangeStart = 0;
        RangeEnd = InitialStart;
    } else {
        return;
    }
    ParagraphStart = ParagraphEnd = RangeStart;
}

void TSprawdzPisownieThread::EndCheck() {
    Proposals.clear();
    IgnoreAllWords.clear();
    ChangeAllWords.clear();
    // The dialog is still up as the owner of this message, since it is hidden after the worker has
    // ended.
    frmPytanie().Ask(OwnerForm, UiTextQ(1079), TfrmPytanie::KindMessage, TfrmPytanie::AlignCentre);
}

// ---- answers (window thread)

void TSprawdzPisownieThread::Answer(int kind, const std::string& correction) {
    // Closing is accepted without an open question too, for instance between two words.
    if (kind == SpellAnswerClose) {
        RequestStop();
        return;
    }
    // A second click before the next question is dropped, so a word is not replaced twice.
    if (!QuestionOpen() || Answered) return;
    if ((kind == SpellAnswerChange || kind == SpellAnswerChangeAll) && correction.empty()) return;
    StopSuggesting = true;
    if (kind == SpellAnswerIgnoreAll) IgnoreAllWords.insert(CurrentWord);
    if (kind == SpellAnswerChange || kind == SpellAnswerChangeAll) {
        Replacement = correction;
        ReplaceWord();
        // Later occurrences of the word are then replaced by TestWord without a question.
        if (kind == SpellAnswerChangeAll) ChangeAllWords.emplace(CurrentWord, correction);
    }
    Accepted = true;
    Answered = true;
    questionLoop_->quit();
}

void TSprawdzPisownieThread::AnswerW(int kind, const QString& correction) {
    Answer(kind, WideToLangText(correction.toStdU16String(), Language));
}

void TSprawdzPisownieThread::RequestStop() {
    Terminate();
    StopSuggesting = true;
    // Ends a waiting question at once; Accepted stays false, and the walk stops at its next test
    // of the flag.
    if (questionLoop_) questionLoop_->quit();
}
