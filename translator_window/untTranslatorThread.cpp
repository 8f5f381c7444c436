#include "translator_window/untTranslatorThread.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QLocale>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTextList>

#include <chrono>
#include <new>
#include <string_view>
#include <utility>

#include "dictionaries/untTransSlownikZdan.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/qt/untControlText.h"
#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untCodePages.h"
#include "foundation/untInternalForm.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untUtils.h"
#include "foundation/untWideText.h"
#include "foundation/untWordLists.h"
#include "platform/core/FileIO.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTextOutput.h"
#include "settings/untTransUstawienia.h"
#include "translator_window/untFormatTekstu.h"
#include "translator_window/untPaneBackup.h"

TTranslatorThread* ActiveTranslatorThread = nullptr;

namespace {

TTranslatorRunDialogs* runDialogs = nullptr;

double NowSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Words that are never marked as untranslated or unknown.
constexpr std::string_view UnmarkedWords = "<,><-><..>";

std::uint8_t StyleBits(const QTextCharFormat& f) {
    std::uint8_t style = 0;
    if (f.fontWeight() >= QFont::Bold) style |= FontStyleBold;
    if (f.fontItalic()) style |= FontStyleItalic;
    if (f.fontUnderline()) style |= FontStyleUnderline;
    if (f.fontStrikeOut()) style |= FontStyleStrikeOut;
    return style;
}

void SetStyleBits(QTextCharFormat& f, std::uint8_t style) {
    f.setFontWeight(style & FontStyleBold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(style & FontStyleItalic);
    f.setFontUnderline(style & FontStyleUnderline);
    f.setFontStrikeOut(style & FontStyleStrikeOut);
}

// The colour a format shows; the pane's text colour when it sets none.
std::int32_t ShownColour(const QTextCharFormat& f, const QTextEdit* pane) {
    if (f.hasProperty(QTextFormat::ForegroundBrush)) return ColourOf(f.foreground().color());
    return ColourOf(pane->palette().color(QPalette::Text));
}

bool ShowsUnknownMark(const QTextCharFormat& f, const QTextEdit* pane) {
    return Settings().IsUnknownMarkAttr(StyleBits(f), ShownColour(f, pane));
}

// The marking of a font onto insertion attributes: its colour, and its
// style when it has one.
void Mark(QTextCharFormat& f, const TSettingsFont& font) {
    if (font.Style != 0) SetStyleBits(f, font.Style);
    f.setForeground(QColorOf(font.Colour));
}

// The unknown-word marking taken off: the pane's default colour, and its
// default style when the marking has a style.
void Unmark(QTextCharFormat& f) {
    if (Settings().NieznaneCzcionka.Get().Style != 0) SetStyleBits(f, 0);
    f.clearForeground();
}

bool Unmarked(const TCustomWypSlowo& w) {
    return w.IsAddressToken() || IsWordInList(w.Text, UnmarkedWords, TCase::Exact, false);
}

QString PaneText(std::string text, TLanguageId lang) {
    if (lang == LangRussian) text = FromInternalForm(text, LangRussian);
    text = SimilarLettersText(text, lang, Settings().LiteryPodobne, false);
    return QString::fromStdU16String(AnsiToWideLang(text, lang));
}

// Word n of the depth-first numbering: its word list and its index there.
struct TWordPlace {
    TCustomWypSlowa* List = nullptr;
    int Index = -1;
};

template <typename TVisit>
void VisitWords(TCustomWypowiedzenie& u, TVisit& visit) {
    TCustomWypSlowa& list = u.WordList();
    for (int i = 0; i < list.WordCount(); ++i) {
        TCustomWypSlowo& w = list.GetWord(i);
        visit(list, i, w);
        if (!w.SubUtterances) continue;
        for (int k = 0; k < w.SubUtterances->Count(); ++k)
            if (TCustomWypowiedzenie* sub = w.SubUtterances->Get(k)) VisitWords(*sub, visit);
    }
}

void CollectWords(TCustomWypowiedzenie& u, std::vector<TCustomWypSlowo*>& words) {
    auto visit = [&](TCustomWypSlowa&, int, TCustomWypSlowo& w) { words.push_back(&w); };
    VisitWords(u, visit);
}

std::vector<TWordPlace> WordPlaces(TCustomWypowiedzenie& u) {
    std::vector<TWordPlace> places;
    auto visit = [&](TCustomWypSlowa& list, int i, TCustomWypSlowo&) { places.push_back({&list, i}); };
    VisitWords(u, visit);
    return places;
}

} // namespace

TTranslatorRunDialogs* TranslatorRunDialogs() { return runDialogs; }
void SetTranslatorRunDialogs(TTranslatorRunDialogs* dialogs) { runDialogs = dialogs; }

TTranslatorThread::TTranslatorThread() : formatRuns_(std::make_unique<TFormatTekstu>()) {}

TTranslatorThread::~TTranslatorThread() {
    // A worker waiting at the gate or for a dialog must be let go before it
    // can be joined.
    OpenGate();
    RequestStop();
    Stop();
    if (runDialogs) runDialogs->RunGone(*this);
}

std::vector<TCustomWypSlowo*> TTranslatorThread::WordsInOrder(TCustomWypowiedzenie& u) {
    std::vector<TCustomWypSlowo*> words;
    CollectWords(u, words);
    return words;
}

// ---- answers from the window thread

void TTranslatorThread::RequestContinue() {
    {
        const std::lock_guard lock(mutex_);
        ContinueRequested = true;
    }
    wake_.notify_all();
}

void TTranslatorThread::Dismiss() {
    {
        const std::lock_guard lock(mutex_);
        Dismissed = true;
    }
    wake_.notify_all();
}

void TTranslatorThread::ChooseCandidate(int index) {
    {
        const std::lock_guard lock(mutex_);
        ChosenCandidate = index;
    }
    wake_.notify_all();
}

void TTranslatorThread::ChooseVariant(int index) {
    {
        const std::lock_guard lock(mutex_);
        ChosenVariant = index;
    }
    wake_.notify_all();
}

void TTranslatorThread::RequestStop() {
    {
        const std::lock_guard lock(mutex_);
        Terminate();
    }
    wake_.notify_all();
}

void TTranslatorThread::StopWithoutMessage() {
    quietStop_ = true;
    Completed = true;
    RequestStop();
}

void TTranslatorThread::CloseGate() {
    gateClosed_ = true;
    // The question is asked over panes whose edits have ended.
    CatchUpPanes();
}

void TTranslatorThread::OpenGate() {
    {
        const std::lock_guard lock(mutex_);
        gateClosed_ = false;
    }
    wake_.notify_all();
}

void TTranslatorThread::WaitFor(const std::function<bool()>& done) {
    std::unique_lock lock(mutex_);
    // The answers and a stop notify; the timeout only covers a stop asked
    // through the base class, which does not.
    while (!done() && !Terminated()) wake_.wait_for(lock, std::chrono::milliseconds(50));
}

bool TTranslatorThread::OnWindow(const std::function<void()>& call) {
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            while (gateClosed_) wake_.wait_for(lock, std::chrono::milliseconds(50));
        }
        bool ran = false;
        // A call that reaches the window thread while the gate is closed
        // (the stop question's loop runs it) does nothing and goes again.
        if (!Synchronize([&] {
                if (gateClosed_) return;
                ran = true;
                std::vector<std::function<void()>> deferred;
                deferred.swap(deferred_);
                for (const std::function<void()>& step : deferred) step();
                if (!RunFinished) ThrottlePainting(false);
                call();
            }))
            return false;
        if (ran) return true;
    }
}

// ---- the run (worker)

void TTranslatorThread::Execute() {
    try {
        Run();
    } catch (const std::bad_alloc&) {
        SetErrorCode(ErrorOutOfMemory);
    } catch (...) {
        SetErrorCode(ErrorOther);
    }
    // The text object holds its sub-set's lock: it goes on this thread.
    Engine.reset();
    CurrentUtterance = nullptr;
    AppendedUtterance = nullptr;
    CurrentWord = nullptr;
    try {
        if (ErrorCode() != ErrorNone) OnWindow([this] {
            CatchUpPanes();
            ReportError();
        });
        OnWindow([this] {
            CatchUpPanes();
            ThrottlePainting(true);
            if (TTranslatorRunDialogs* dialogs = TranslatorRunDialogs()) dialogs->HideAll();
        });
        if (quietStop_) Completed = true;
        // From here on the panes paint as ever.
        RunFinished = true;
        OnWindow([this] {
            if (OnTerminate) OnTerminate(*this);
        });
    } catch (...) {
        // The window failed while the run ended; nothing is left to tell.
    }
}

void TTranslatorThread::Run() {
    OnWindow([this] { RunInit(); });
    OnWindow([this] { Backup(true); });
    LastBackupTime = NowSeconds();
    CurrentFormatRun = -1;
    Engine = std::make_unique<TWypowiedzenia>(this, SourceLang, TargetLang);
    OnWindow([this] { RunStart(); });
    Completed = true;
    while (ParagraphEnd < RangeEnd && !Terminated()) {
        Completed = false;
        OnWindow([this] { FetchParagraph(); });
        if (!InPlace && Settings().KopiujTekstZrodlowy == 3 && !paraEmpty_)
            OnWindow([this] { CopyParagraphSource(); });
        TranslateParagraph();
        if (Terminated()) break;
        OnWindow([this] { FinishParagraph(); });
        if (Terminated()) break;
        Pause(2);
        if (Terminated()) break;
        Defer([this] {
            const double now = NowSeconds();
            if (now - LastBackupTime < 30) return;
            LastBackupTime = now;
            Backup(false);
        });
        Completed = true;
    }
    // The end of the run leaves the last backup as it is.
    LastBackupTime = NowSeconds();
    if (!InPlace) OnWindow([this] { EndOfRun(); });
    Engine.reset();
}

void TTranslatorThread::TranslateParagraph() {
    Engine->Clear();
    Engine->Dictionaries->CatchUp();
    if (paragraph_.Text.empty()) return;
    static const std::string none;
    // The engine takes the paragraph over and lets each sentence's text go
    // once it has moved past it.
    if (!Engine->StartSplit(std::exchange(paragraph_, TSplitText()), TSentenceStart::Yes, Position, none, none,
                            TBilingual::No))
        return;
    // One utterance at a time, each freed once the next one is written: a
    // paragraph of any length costs the memory of a sentence or two.
    while (TCustomWypowiedzenie* u = Engine->SplitNext()) {
        if (Terminated()) return;
        CurrentUtterance = u;
        AppendedUtterance = u;
        SegmentSourceStart = u->StartOffset;
        SegmentSourceEnd = u->EndOffset;
        u->Analyse(0);
        UtteranceOutput.clear();
        if (Terminated()) return;
        InteractiveStep(*u);
        if (Terminated()) return;
        u->TransferAndGenerate();
        const std::vector<TCustomWypSlowo*> words = WordsInOrder(*u);
        // The utterance's words are written in one hand-off: the worker
        // waits for it as it would word by word, with far fewer round trips.
        OnWindow([&] {
            MarkSourceWords(words);
            try {
                WriteUtterance(*u, 1);
            } catch (...) {
                // The panes' edits end even when the writing failed.
                CatchUpPanes();
                throw;
            }
        });
        u->Finish();
        Defer([this, archived = u->Archived != 0, count = u->WordList().WordCount(), text = u->SourceText,
               output = UtteranceOutput, end = u->EndOffset] {
            Archive(archived, count, text, output);
            if (RunWindow) {
                RunWindow->SetProgressPosition(end);
                RunWindow->MarkProgressChanged();
            }
        });
        if (Terminated()) return;
        Pause(1);
        Engine->FreeUtterancesBefore(u);
        // A long paragraph's look-ups map the dictionaries' pages a chunk
        // at a time; now and then they are let go, as at the load.
        if (++sentencesSinceRelease_ >= 500) {
            sentencesSinceRelease_ = 0;
            ReleaseMappedFilePages();
        }
    }
}

void TTranslatorThread::InteractiveStep(TCustomWypowiedzenie& u) {
    if (TranslatorRunDialogs() == nullptr) return;
    const int mode = Settings().TrybPracy.Get();
    if (mode == 2)
        BrowseAndCorrect(u);
    else if (InModeSet(ManualChoiceModes, mode))
        ChooseWords(u);
    else if (mode == 1)
        ShowWordTable(u);
    else if (InModeSet(SentenceVariantModes, mode))
        ChooseSentenceVariant(u);
}

void TTranslatorThread::BrowseAndCorrect(TCustomWypowiedzenie& u) {
    Dismissed = false;
    ContinueRequested = false;
    if (u.WordList().WordCount() == 0) return;
    CurrentWord = &u.WordList().GetWord(0);
    CurrentWordIndex = 0;
    OnWindow([this] {
        CatchUpPanes();
        TranslatorRunDialogs()->ShowManualChoice(*this, true);
    });
    WaitFor([this] { return ContinueRequested.load(); });
}

void TTranslatorThread::ChooseWords(TCustomWypowiedzenie& u) {
    const std::vector<TCustomWypSlowo*> words = WordsInOrder(u);
    for (std::size_t n = 0; n < words.size(); ++n) {
        TCustomWypSlowo& w = *words[n];
        if (!w.HasAlternatives()) continue;
        CurrentWord = &w;
        CurrentWordIndex = static_cast<int>(n);
        Dismissed = false;
        ChosenCandidate = -1;
        OnWindow([this] {
            CatchUpPanes();
            TranslatorRunDialogs()->ShowManualChoice(*this, false);
        });
        WaitFor([this] { return Dismissed.load() || ChosenCandidate.load() >= 0; });
        if (Terminated()) return;
        if (ChosenCandidate >= 0) w.ChooseTranslation(ChosenCandidate);
    }
}

void TTranslatorThread::ShowWordTable(TCustomWypowiedzenie& u) {
    if (!u.AnyAlternatives()) return;
    Dismissed = false;
    ContinueRequested = false;
    OnWindow([this] {
        CatchUpPanes();
        TranslatorRunDialogs()->ShowWordTable(*this);
    });
    WaitFor([this] { return Dismissed.load() || ContinueRequested.load(); });
    if (Dismissed) RequestStop();
}

void TTranslatorThread::ChooseSentenceVariant(TCustomWypowiedzenie& u) {
    TCustomWypSlowa& words = u.WordList();
    VariantCount = words.CountVariants();
    ChosenVariant = -1;
    Dismissed = false;
    OnWindow([this] {
        CatchUpPanes();
        bool show = true;
        if (VariantCount > TCustomWypSlowa::MaxVariants) {
            // The first "%s" is the number of variants, the second the number shown.
            const QLocale locale;
            QString message = UiTextQ(120);
            const qsizetype first = message.indexOf(QStringLiteral("%s"));
            if (first >= 0) message.replace(first, 2, locale.toString(qlonglong{VariantCount}));
            const qsizetype second = message.indexOf(QStringLiteral("%s"));
            if (second >= 0) message.replace(second, 2, locale.toString(TCustomWypSlowa::MaxVariants));
            show = frmPytanie().Ask(OwnerForm, message, TfrmPytanie::KindYesNo, TfrmPytanie::AlignCentre) ==
                   TfrmPytanie::ResultYes;
        }
        if (VariantCount > 1 && show)
            TranslatorRunDialogs()->ShowVariants(*this);
        else
            ChooseVariant(0);
    });
    WaitFor([this] { return Dismissed.load() || ChosenVariant.load() >= 0; });
    if (Dismissed) RequestStop();
    words.ApplyVariant(ChosenVariant);
}

void TTranslatorThread::Pause(std::uint8_t mode) {
    if (PauseMode != mode || Engine->Count() == 0 || CurrentUtterance == nullptr ||
        CurrentUtterance->WordList().WordCount() == 0 || ParagraphEnd >= RangeEnd)
        return;
    TTranslatorRunDialogs* dialogs = TranslatorRunDialogs();
    if (dialogs == nullptr) return;
    ContinueRequested = false;
    OnWindow([this, dialogs] {
        CatchUpPanes();
        ThrottlePainting(true);
        dialogs->ShowPause(*this);
        SourceEdit->setReadOnly(false);
        TargetEdit->setReadOnly(false);
        if (RunWindow) RunWindow->SetPaused(true);
    });
    WaitFor([this] { return ContinueRequested.load(); });
    OnWindow([this] {
        SourceEdit->setReadOnly(true);
        TargetEdit->setReadOnly(true);
        if (RunWindow) RunWindow->SetPaused(false);
    });
}

// ---- the manual-choice dialog's operations (window thread)

void TTranslatorThread::ChooseCandidateAndRefresh(int index) {
    if (CurrentWord && index >= 0 && index < CurrentWord->CandidateCount()) CurrentWord->ChooseTranslation(index);
    if (TTranslatorRunDialogs* dialogs = TranslatorRunDialogs()) dialogs->ShowManualChoice(*this, true);
}

void TTranslatorThread::ShowWordInDialog(int n) {
    if (!CurrentUtterance) return;
    const std::vector<TCustomWypSlowo*> words = WordsInOrder(*CurrentUtterance);
    if (n < 0 || n >= static_cast<int>(words.size())) return;
    CurrentWord = words[static_cast<std::size_t>(n)];
    CurrentWordIndex = n;
    if (TTranslatorRunDialogs* dialogs = TranslatorRunDialogs()) dialogs->ShowManualChoice(*this, true);
}

void TTranslatorThread::ChooseWordCandidate(int n, int index) {
    if (!CurrentUtterance) return;
    const std::vector<TCustomWypSlowo*> words = WordsInOrder(*CurrentUtterance);
    if (n < 0 || n >= static_cast<int>(words.size())) return;
    TCustomWypSlowo& w = *words[static_cast<std::size_t>(n)];
    if (index >= 0 && index < w.CandidateCount()) w.ChooseTranslation(index);
}

void TTranslatorThread::SetTypedTranslation(int n, const std::string& text) {
    if (!CurrentUtterance) return;
    const std::vector<TCustomWypSlowo*> words = WordsInOrder(*CurrentUtterance);
    if (n < 0 || n >= static_cast<int>(words.size())) return;
    TCustomWypSlowo& w = *words[static_cast<std::size_t>(n)];
    w.Candidates.InsertFixed(0, text);
    w.ChooseTranslation(0);
}

void TTranslatorThread::MoveColumn(int a, int b) {
    if (!CurrentUtterance || a == b) return;
    const std::vector<TWordPlace> places = WordPlaces(*CurrentUtterance);
    const int count = static_cast<int>(places.size());
    if (a < 0 || a >= count) return;
    const TWordPlace& from = places[static_cast<std::size_t>(a)];
    if (b >= 0 && b < count) {
        const TWordPlace& to = places[static_cast<std::size_t>(b)];
        if (to.List != from.List) return;
        // MoveWord puts the word before the word standing at its target.
        from.List->MoveWord(from.Index, a > b ? to.Index : to.Index + 1);
    } else if (b >= count && a < b) {
        from.List->MoveWord(from.Index, from.List->WordCount());
    }
}

void TTranslatorThread::RefreshTable(bool autoWidth) {
    TableAutoWidth = autoWidth;
    if (TTranslatorRunDialogs* dialogs = TranslatorRunDialogs()) dialogs->RefreshWordTable(*this);
}

int TTranslatorThread::TotalWordCount(TCustomWypowiedzenie& u) { return static_cast<int>(WordsInOrder(u).size()); }

// ---- window-thread steps

void TTranslatorThread::RunInit() {
    InputText.clear();
    InputWideText.clear();
    CopyStart = CopyEnd = Position;
    TargetStartLength = TargetEndPosition = EditTextLength(TargetEdit);
    if (TTranslatorRunDialogs* dialogs = TranslatorRunDialogs()) dialogs->SetDirection(DirectionId);
    // What is typed at the end of the pane: the caret's attributes when it
    // stands there.
    QTextCursor end(TargetEdit->document());
    end.movePosition(QTextCursor::End);
    insertFormat_ = TargetEdit->textCursor().position() == end.position() ? TargetEdit->currentCharFormat()
                                                                          : end.charFormat();
}

void TTranslatorThread::RunStart() {
    if (RunWindow) {
        RunWindow->SetProgressMin(0);
        RunWindow->SetProgressMax(RangeEnd);
        RunWindow->SetProgressMin(Position);
        RunWindow->SetProgressPosition(Position);
    }
    ParagraphEnd = Position;
    FinishParagraph();
}

void TTranslatorThread::FetchParagraph() {
    const int caretAt = std::clamp(Position, 0, EditTextLength(SourceEdit));
    // A cursor made at a block stands at its start without laying it out;
    // it moves with the text until it is placed.
    const QTextBlock block = SourceEdit->document()->findBlock(caretAt);
    QTextCursor caret(block);
    if (block.position() != caretAt) caret.setPosition(caretAt);
    sourceCaret_ = caret;
    if (SourceEdit->isVisible()) PlaceSourceCaret();
    paraFormat_ = caret.blockFormat();
    paraListStyle_ = caret.currentList() ? caret.currentList()->format().style() : 0;
    paraRecorded_ = true;

    CurrentFormatRun = -1;
    paragraph_ = TSplitText();
    // Straight from the pane, a piece at a time up to the paragraph's break:
    // its 8-bit form with the few characters that form cannot hold, and no
    // copy of the pane's whole text beside it. Nothing past the block's
    // break is read: a text of short paragraphs would read a whole piece
    // for each of them.
    constexpr int Piece = 1 << 16;
    const QTextDocument& document = *SourceEdit->document();
    const int end = std::min(RangeEnd, EditTextLength(SourceEdit));
    ParagraphEnd = RangeEnd;
    int limit = end;
    if (Position < end) {
        const QTextBlock block = document.findBlock(Position);
        if (block.isValid()) {
            const int blockEnd = std::max(block.position() + block.length() - 1, Position);
            limit = std::min(end, blockEnd + 1);
            // The paragraph's 8-bit text is held at its own size, not at
            // the next doubling.
            paragraph_.Text.reserve(static_cast<std::size_t>(std::min(blockEnd, end) - Position));
        }
    }
    for (int at = Position; at < limit;) {
        QString piece = DocumentSubText(document, at, std::min(Piece, limit - at));
        if (piece.isEmpty()) break;
        const qsizetype breakAt = piece.indexOf(u'\r');
        // A piece cut inside a surrogate pair leaves the pair to the next.
        if (breakAt < 0 && at + piece.size() < limit && piece.size() > 1 && piece.back().isHighSurrogate())
            piece.chop(1);
        paragraph_.Append(std::u16string_view(reinterpret_cast<const char16_t*>(piece.constData()),
                                              static_cast<std::size_t>(breakAt >= 0 ? breakAt : piece.size())),
                          EditTextLang(SourceLang, 0), SourceLang);
        if (breakAt >= 0) {
            ParagraphEnd = at + static_cast<int>(breakAt);
            break;
        }
        at += static_cast<int>(piece.size());
    }
    if (Position < ParagraphEnd) formatRuns_->Capture(SourceEdit, Position, ParagraphEnd - Position);
    paraEmpty_ = paragraph_.Text.empty();
    ParagraphCopyStart = Position;
    ParagraphCopyEnd = CopyEnd = ParagraphEnd;
}

void TTranslatorThread::CopyParagraphSource() {
    QTextCursor end(TargetEdit->document());
    end.movePosition(QTextCursor::End);
    const int at = end.position();
    CopySourceRange(ParagraphCopyStart, ParagraphCopyEnd);
    end.setPosition(at);
    end.movePosition(QTextCursor::End);
    end.insertBlock();
}

void TTranslatorThread::CopySourceRange(int start, int end) {
    QTextCursor from(SourceEdit->document());
    const int length = EditTextLength(SourceEdit);
    from.setPosition(std::clamp(start, 0, length));
    from.setPosition(std::clamp(end, 0, length), QTextCursor::KeepAnchor);
    QTextCursor to = TargetEdit->textCursor();
    to.insertFragment(from.selection());
    TargetEdit->setTextCursor(to);
}

// A new block takes the list of the block it was split from: the paragraph
// that follows a list item in the translation would be an item too, in the
// pane, the saved file and every export. One that is no item in the source
// leaves the list (and the indent the list leaves it).
void TTranslatorThread::LeaveListUnlessItem(QTextCursor& end) {
    if (paraListStyle_ == 0) LeaveList(end, paraFormat_.indent());
}

void TTranslatorThread::LeaveList(QTextCursor& end, int indent) {
    QTextList* list = end.currentList();
    if (!list) return;
    list->remove(end.block());
    QTextBlockFormat format = end.blockFormat();
    format.setIndent(indent);
    end.setBlockFormat(format);
}

void TTranslatorThread::FinishParagraph() {
    CatchUpPanes(true, SourceEdit->isVisible());
    QTextCursor end(TargetEdit->document());
    // Within an edit, so that going to the end lays nothing out: outside
    // one a cursor that moves lays out its whole paragraph.
    end.beginEditBlock();
    struct TEnds {
        QTextCursor& Edit;
        ~TEnds() { Edit.endEditBlock(); }
    } ends{end};
    end.movePosition(QTextCursor::End);
    if (!Settings().OdrebnyFormat && paraRecorded_) {
        QTextBlockFormat block = end.blockFormat();
        if (!paraEmpty_) {
            block.setTextIndent(paraFormat_.textIndent());
            block.setLeftMargin(paraFormat_.leftMargin());
            block.setRightMargin(paraFormat_.rightMargin());
        }
        block.setAlignment(paraFormat_.alignment());
        end.setBlockFormat(block);
        if (paraListStyle_ != 0 && !end.currentList()) end.createList(static_cast<QTextListFormat::Style>(paraListStyle_));
        LeaveListUnlessItem(end);
    }
    Position = ParagraphEnd;
    if (Position >= RangeEnd) return;
    const QString two = Position >= 0 ? DocumentSubText(*SourceEdit->document(), Position, 2) : QString();
    int step = 0;
    bool emptyLine = false;
    if (two == QStringLiteral("\r\n")) {
        emptyLine = true;
        step = 2;
    } else if (!two.isEmpty() && two[0] == u'\r') {
        emptyLine = true;
        step = 1;
    } else if (two.isEmpty()) {
        step = 2;
    } else if (two[0] == QChar(0)) {
        step = 1;
    }
    if (emptyLine) {
        end.movePosition(QTextCursor::End);
        end.insertBlock();
        // An empty line after a list item is no item unless the source's is.
        const QTextBlock empty = SourceEdit->document()->findBlock(Position + 1);
        if (!empty.textList()) LeaveList(end, empty.blockFormat().indent());
    }
    Position += step;
    ParagraphEnd += step;
}

void TTranslatorThread::Archive(bool archived, int wordCount, const std::string& sourceText,
                                const std::string& utteranceOutput) {
    if (!Settings().TlumaczenieDoArchiwum) return;
    // An utterance that came whole from the archive is there already.
    if (archived) return;
    const std::string output = TrimBlanks(utteranceOutput);
    if (wordCount <= 1 && !(output.ends_with(':'))) return;
    // Through a sub-set that no run reads through at the moment: the run's
    // own views belong to its thread.
    TPodZestawSlownikow& set = DictionarySets().SetOfPair(SourceLang, TargetLang).TranslationSubSet();
    const std::unique_lock<std::recursive_mutex> held(set.TranslationLock, std::adopt_lock);
    set.SentenceView.AddTranslation(TrimBlanks(sourceText), output);
}

void TTranslatorThread::ThrottlePainting(bool force) {
    const double now = NowSeconds();
    const bool paint = force || now - lastPaint_ >= 0.1;
    if (paint) lastPaint_ = now;
    if (paint == painting_) return;
    painting_ = paint;
    for (QTextEdit* pane : {SourceEdit, TargetEdit})
        if (pane) pane->viewport()->setUpdatesEnabled(paint);
}

bool TTranslatorThread::PanesDue() {
    // Short paragraphs: after every sentence. A long one's edit goes on
    // until it has grown by half since it last ended, so that the layouts
    // add up to a few times the paragraph's length.
    const int inBlock = out_.positionInBlock();
    if (inBlock >= LongParagraph && inBlock >= panesShownAt_ &&
        inBlock - panesShownAt_ < std::max(panesShownAt_ / 2, LongParagraph))
        return false;
    panesShownAt_ = inBlock;
    return true;
}

namespace {

// The caret of a pane not shown that stands in a long paragraph, placed
// when the pane is shown: placing it at once would lay the paragraph out
// for nobody to see (a layout keeps a copy of its text and itemizing takes
// several times that), while a pane that is shown lays it out anyway. Once
// the pane's own caret has moved meanwhile, or a later run leaves one of
// its own, this one is dropped.
class TCaretOnShow : public QObject {
  public:
    static constexpr const char* Name = "vertanix-caret-on-show";
    TCaretOnShow(QTextEdit* edit, const QTextCursor& caret)
        : QObject(edit), edit_(edit), caret_(caret), left_(edit->textCursor()) {
        setObjectName(QLatin1String(Name));
        edit->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == edit_ && event->type() == QEvent::Show) {
            const QTextCursor now = edit_->textCursor();
            if (now.position() == left_.position() && now.anchor() == left_.anchor() &&
                caret_.document() == edit_->document())
                edit_->setTextCursor(caret_);
            edit_->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

  private:
    QTextEdit* edit_;
    QTextCursor caret_;
    QTextCursor left_;
};

void DropCaretOnShow(QTextEdit* edit) {
    for (QObject* pending : edit->findChildren<QObject*>(QLatin1String(TCaretOnShow::Name),
                                                           Qt::FindDirectChildrenOnly)) {
        edit->removeEventFilter(pending);
        delete pending;
    }
}

} // namespace

void TTranslatorThread::PlaceSourceCaret() {
    if (sourceCaret_.isNull()) return;
    DropCaretOnShow(SourceEdit);
    // Placing the caret asks for its line, which in a pane not shown
    // itemizes its paragraph. A caret that stands there already in such a
    // pane is left as it is; one in a long paragraph is placed when the
    // pane is shown.
    const QTextCursor caret = SourceEdit->textCursor();
    if (sourceCaret_.document() == SourceEdit->document() &&
        (SourceEdit->isVisible() || caret.hasSelection() || caret.position() != sourceCaret_.position())) {
        if (!SourceEdit->isVisible() && sourceCaret_.block().length() > LongParagraph)
            new TCaretOnShow(SourceEdit, sourceCaret_);
        else
            SourceEdit->setTextCursor(sourceCaret_);
    }
    sourceCaret_ = QTextCursor();
}

void TTranslatorThread::CatchUpPanes(bool sourceToo, bool sourceCaret) {
    if (sourceToo && !sourceEdit_.isNull()) {
        sourceEdit_.endEditBlock();
        sourceEdit_ = QTextCursor();
    }
    if (sourceCaret) PlaceSourceCaret();
    if (!targetEditOpen_) return;
    targetEditOpen_ = false;
    if (out_.isNull() || out_.document() != TargetEdit->document()) return;
    out_.endEditBlock();
    panesShownAt_ = out_.positionInBlock();
    // Placing the caret lays its paragraph out to show it: a pane nobody
    // sees (a tab in the background) would pay a long paragraph's layout at
    // every catch-up. Its caret at the end of the output moves on with the
    // text written there, so it is placed only when it stands elsewhere.
    const QTextCursor caret = TargetEdit->textCursor();
    if (TargetEdit->isVisible() || caret.hasSelection() || caret.position() != out_.position())
        TargetEdit->setTextCursor(out_);
}

void TTranslatorThread::Backup(bool sourcePane) {
    const TTransUstawienia& s = Settings();
    if (!s.ZapisujPlikiTymczasowe) return;
    BackUpPane(sourcePane ? SourceEdit : TargetEdit, s.DataFolder, SourceLang, TargetLang, sourcePane);
}

void TTranslatorThread::EndOfRun() {
    CatchUpPanes();
    const int option = Settings().KopiujTekstZrodlowy;
    if (option == 1 || option == 2) {
        QTextCursor at(TargetEdit->document());
        at.setPosition(std::clamp(option == 1 ? TargetStartLength : TargetEndPosition, 0,
                                  EditTextLength(TargetEdit)));
        TargetEdit->setTextCursor(at);
        if (TargetTracking) TargetTracking->TextLength = EditTextLength(TargetEdit);
        if (option == 2) {
            QTextCursor c = TargetEdit->textCursor();
            c.insertBlock();
            TargetEdit->setTextCursor(c);
        }
        // From pane to pane: the user's clipboard stays as it was.
        CopySourceRange(CopyStart, CopyEnd);
        if (option == 1) {
            QTextCursor c = TargetEdit->textCursor();
            c.insertBlock();
            TargetEdit->setTextCursor(c);
            // The run's segments move behind the copy and the earlier ones
            // stay; an edit at a segment's start would count as typed into
            // the segment before it, which would swallow the copy.
            if (TargetTracking)
                TargetTracking->ShiftSegments(TargetStartLength,
                                              EditTextLength(TargetEdit) - TargetTracking->TextLength);
        }
    }
    if (SourceTracking) SourceTracking->TextLength = EditTextLength(SourceEdit);
    if (TargetTracking) TargetTracking->TextLength = EditTextLength(TargetEdit);
}

void TTranslatorThread::ReportError() {
    frmPytanie().Ask(OwnerForm, UiTextQ(ErrorCode() == ErrorOutOfMemory ? 128 : 129), TfrmPytanie::KindMessage,
                     TfrmPytanie::AlignCentre);
}

// ---- writing into the panes (window thread)

bool TTranslatorThread::Tracking() const {
    const TTransUstawienia& s = Settings();
    return s.UzywajAutokorekty && !s.SzybkieTlumaczenie;
}

void TTranslatorThread::ResetInsertFormat() { Unmark(insertFormat_); }

void TTranslatorThread::ApplyRunFormat() {
    if (Settings().OdrebnyFormat) {
        if (ShowsUnknownMark(insertFormat_, TargetEdit)) ResetInsertFormat();
        return;
    }
    const QTextCharFormat* font = formatRuns_->RunFont(CurrentFormatRun);
    if (font == nullptr) return;
    if (!ShowsUnknownMark(*font, SourceEdit)) {
        insertFormat_ = *font;
        return;
    }
    ResetInsertFormat();
}

int TTranslatorThread::InsertAtCursor(const QString& text) {
    // One character per paragraph break, whatever form the break has, so
    // that the lengths counted are the pane's.
    QString in = text;
    in.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    in.replace(u'\r', u'\n');
    in.replace(u'\v', QChar(QChar::LineSeparator));
    if (in.isEmpty()) return 0;
    out_.insertText(in, insertFormat_);
    return static_cast<int>(in.size());
}

int TTranslatorThread::WriteText(const std::string& text, TLanguageId lang) {
    ApplyRunFormat();
    if (text.empty()) return 0;
    return InsertAtCursor(PaneText(text, lang));
}

void TTranslatorThread::MarkSourceWords(const std::vector<TCustomWypSlowo*>& words) {
    const TTransUstawienia& s = Settings();
    if (!s.ZaznaczNieznane) return;
    const TSettingsFont mark = s.NieznaneCzcionka.Get();
    // The markings are an edit of the pane that lasts as long as the
    // translation pane's (WriteUtterance): a cursor placed outside an edit,
    // and the end of every edit, lay out the whole paragraph, which for a
    // long paragraph would cost its length for every word or sentence.
    for (TCustomWypSlowo* w : words) {
        if (w->StartPos < 0 || w->StartPos >= w->EndPos) continue;
        const bool unknown = w->Unknown && !Unmarked(*w);
        // Else a word an earlier run marked as unknown and translated now.
        const QTextCharFormat* font =
            unknown ? nullptr : formatRuns_->RunFont(formatRuns_->RunIndexAt(w->StartPos));
        if (!unknown && (font == nullptr || !ShowsUnknownMark(*font, SourceEdit))) continue;
        QTextCharFormat f;
        if (unknown) {
            Mark(f, mark);
        } else {
            f = *font;
            Unmark(f);
            // A marking in the pane's own colour takes nothing off: setting
            // the same attributes would only split the text and add an undo
            // step.
            if (f == *font) continue;
        }
        if (sourceEdit_.isNull()) {
            sourceEdit_ = QTextCursor(SourceEdit->document());
            sourceEdit_.beginEditBlock();
        }
        QTextCursor c(SourceEdit->document());
        const int length = EditTextLength(SourceEdit);
        c.setPosition(std::min(w->StartPos, length));
        c.setPosition(std::min<int>(w->EndPos, length), QTextCursor::KeepAnchor);
        if (unknown)
            c.mergeCharFormat(f);
        else
            c.setCharFormat(f);
    }
}

void TTranslatorThread::WriteUtterance(TCustomWypowiedzenie& u, int depth) {
    AppendedUtterance = &u;
    if (depth == 1) {
        if (InPlace) {
            out_ = QTextCursor(TargetEdit->document());
            const int length = EditTextLength(TargetEdit);
            out_.setPosition(std::clamp(InPlaceStart, 0, length));
            out_.setPosition(std::clamp(InPlaceEnd, 0, length), QTextCursor::KeepAnchor);
            out_.removeSelectedText();
            // The pane lays its text out once per sentence, not once per piece.
            out_.beginEditBlock();
            targetEditOpen_ = true;
        } else {
            // Inside the edit, so that going to the end lays nothing out; a
            // long paragraph's edit goes on over several sentences.
            if (!targetEditOpen_) {
                out_ = QTextCursor(TargetEdit->document());
                out_.beginEditBlock();
                targetEditOpen_ = true;
            }
            out_.movePosition(QTextCursor::End);
        }
        SegmentTargetStart = out_.position();
        sourceWords_.Clear();
        targetWords_.Clear();
        WrittenLength = 0;
    }
    TCustomWypSlowa& words = u.WordList();
    if (!words.LeadingText.empty()) {
        WrittenLength += WriteText(words.LeadingText, TargetLang);
        UtteranceOutput += words.LeadingText;
    }
    if (u.Archived) {
        WriteText(u.ArchivedTranslation, TargetLang);
    } else {
        for (int i = 0; i < words.WordCount(); ++i) {
            TCustomWypSlowo& w = words.GetWord(i);
            CurrentWord = &w;
            CurrentWordIndex = i;
            WriteWord(w, words.GetPrzedPo(i));
            if (!w.SubUtterances) continue;
            for (int k = 0; k < w.SubUtterances->Count(); ++k)
                if (TCustomWypowiedzenie* sub = w.SubUtterances->Get(k)) WriteUtterance(*sub, depth + 1);
            AppendedUtterance = &u;
        }
    }
    if (!InPlace) out_.movePosition(QTextCursor::End);
    if (!words.TrailingText.empty()) {
        WrittenLength += WriteText(words.TrailingText, TargetLang);
        UtteranceOutput += words.TrailingText;
    }
    if (depth != 1) return;
    SegmentTargetEnd = TargetEndPosition = out_.position();
    if (InPlace || PanesDue())
        CatchUpPanes(ParagraphEnd - ParagraphCopyStart < LongParagraph, SourceEdit->isVisible());
    if (InPlace) {
        if (TargetTracking)
            TargetTracking->ReplaceSegmentWords(TargetSegmentOrdinal, EditTextLength(TargetEdit),
                                                targetWords_.Release());
        targetWords_.Clear();
        sourceWords_.Clear();
        return;
    }
    if (SourceTracking) SourceTracking->AddSegment(SegmentSourceStart, SegmentSourceEnd, sourceWords_.Release());
    if (TargetTracking) TargetTracking->AddSegment(SegmentTargetStart, SegmentTargetEnd, targetWords_.Release());
}

void TTranslatorThread::WriteWord(TCustomWypSlowo& w, const TPrzedPo& separators) {
    const TTransUstawienia& s = Settings();
    if (!s.OdrebnyFormat && (w.StartPos == 0 || (w.StartPos >= 0 && w.StartPos < w.EndPos))) {
        const int run = formatRuns_->RunIndexAt(w.StartPos);
        if (run >= 0 && run != CurrentFormatRun) {
            CurrentFormatRun = run;
            ApplyRunFormat();
        }
    }
    const std::string leading = separators.Before + w.BeforeText + w.BeforeText2;
    WrittenLength += WriteText(leading, TargetLang);
    UtteranceOutput += leading;

    TSledzSlowo* tracked = nullptr;
    if (Tracking()) {
        TSledzSlowo source;
        source.Start = w.StartPos - SegmentSourceStart;
        source.End = w.EndPos - SegmentSourceStart;
        sourceWords_.Append(source);
        TSledzSlowo target;
        target.Start = WrittenLength;
        target.Text = w.WrittenText.empty() ? w.Text : w.WrittenText;
        target.Headword = w.Lemma;
        target.FormBlock = w.Generated;
        tracked = &targetWords_.Append(target);
    }

    unmarkedFormat_ = insertFormat_;
    const bool untranslated = w.Translatable && w.CandidateCount() == 0 && !Unmarked(w);
    if (untranslated) {
        if (s.ZaznaczNieprzetlumaczone) Mark(insertFormat_, s.NieprzetlumaczoneCzcionka.Get());
    } else if (w.OutputText.find('{') != std::string::npos && s.ZaznaczWieloznaczne) {
        Mark(insertFormat_, s.WieloznaczneCzcionka.Get());
    }
    WrittenLength += w.HasFeature(217) ? InsertAtCursor(QString::fromStdU16String(w.WideText))
                                       : InsertAtCursor(PaneText(w.OutputText, w.OutputLang));
    UtteranceOutput += w.OutputText;
    if (tracked) tracked->End = WrittenLength;
    // With the pane's own formatting the marking would last until the next
    // one; it ends with its word.
    if (s.OdrebnyFormat) insertFormat_ = unmarkedFormat_;

    const std::string trailing = w.AfterText2 + w.AfterText + separators.After;
    WrittenLength += WriteText(trailing, TargetLang);
    UtteranceOutput += trailing;
}
