/*
 * Lets the user settle the translation of single words while a translation run is going on. The
 * run hands over its current utterance and word through FillManualDialog, which writes the source
 * and translation panes, records where each word lies and lists the candidates of the current
 * word. Answers go back through run_: a chosen row, a dismissal, a request to continue or one to
 * stop. Outside browse mode the run asks about one word at a time, and an answer locks the
 * controls until the next fill. In browse mode the mouse picks the word, and the run is told to
 * refill the dialog for it. filling_ separates list changes made by the code from those made by
 * the user.
 */
#include "translator_window/untTlumaczReczne.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>

#include "dictionary_window/untSUDodaj.h"
#include "dictionary_window/untSUWspolne.h"
#include "engine/untTransWypTypy.h"
#include "foundation/qt/untControlText.h"
#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untCodePages.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"
#include "morphology/untOdmianaZnaczen.h"
#include "settings/qt/untKeyTyping.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTextOutput.h"
#include "settings/untTransUstawienia.h"
#include "translator_window/untTranslatorThread.h"

namespace {

// Weight is not in this mask, as the panes use bold themselves to mark the current word.
constexpr int FontNameSizeCharset = FontPropName | FontPropSize | FontPropCharset;

// The modes in which the dialog stays up between questions (the run
// refills it).
bool StaysAfterAnswer() {
    // Any other value, such as 5, makes ChooseSelected and Ignore hide the dialog after the
    // answer.
    const int mode = Settings().TrybPracy.Get();
    return mode == 2 || mode == 3 || mode == 4 || mode == 6 || mode == 7;
}

// A character offset in the document, the same unit SelectRange takes. Ranges are measured by
// reading it before and after a write, never from the byte length of the encoded text.
int Caret(const QTextEdit* pane) { return pane->textCursor().position(); }

// Acts on the selection if there is one, else on the text inserted next, so the callers switch it
// on before a write and off after it.
void SetBold(QTextEdit* pane, bool bold) { pane->setFontWeight(bold ? QFont::Bold : QFont::Normal); }

void Write(QTextEdit* pane, std::string_view text, TLanguageId lang) { InsertLangText(pane, text, lang, 0, 0); }

// The word's source text as the source pane shows it.
std::string ShownSourceText(TCustomWypSlowo& w, TLanguageId lang) {
    return ApplyCaseStyle(CleanOutputWord(w.Text, lang), static_cast<TCaseStyle>(w.CaseKind()), false);
}

// The document counts its closing paragraph mark as a character, so the last valid position is
// characterCount() - 1: an empty pane has a count of 1 and a length of 0. Qt refuses positions out
// of range, hence the clamping; a start of -1 becomes 0.
void SelectRange(QTextEdit* pane, int start, int end) {
    QTextCursor c(pane->document());
    const int length = pane->document()->characterCount() - 1;
    c.setPosition(std::clamp(start, 0, length));
    c.setPosition(std::clamp(end, 0, length), QTextCursor::KeepAnchor);
    pane->setTextCursor(c);
}

} // namespace

TfrmTlumaczReczne::TfrmTlumaczReczne(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmTlumaczReczne"));
    setFixedSize(560, 392);
    const auto pane = [this](const char* name, int y) {
        auto* edit = new QTextEdit(this);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setGeometry(8, y, 544, 84);
        edit->setReadOnly(true);
        // Without tracking Qt reports moves only while a button is held, and pointing at a word in
        // browse mode would do nothing.
        edit->setMouseTracking(true);
        edit->viewport()->setMouseTracking(true);
        // Mouse events of a scroll area arrive at its viewport, so the filter sits there and
        // eventFilter compares against viewport().
        edit->viewport()->installEventFilter(this);
        // The selection of a frozen word stays visible while the list has
        // the focus.
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Inactive, QPalette::Highlight, palette.color(QPalette::Active, QPalette::Highlight));
        palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                         palette.color(QPalette::Active, QPalette::HighlightedText));
        edit->setPalette(palette);
        return edit;
    };
    redZrodlo = pane("redZrodlo", 8);
    redTlumaczenie = pane("redTlumaczenie", 98);
    lblWyraz = new QLabel(this);
    lblWyraz->setObjectName(QStringLiteral("lblWyraz"));
    lblWyraz->move(8, 192);
    lblWyrazTlum = new QLabel(this);
    lblWyrazTlum->setObjectName(QStringLiteral("lblWyrazTlum"));
    lblWyrazTlum->setGeometry(80, 192, 300, 17);
    edtTlum = new QLineEdit(this);
    edtTlum->setObjectName(QStringLiteral("edtTlum"));
    edtTlum->setGeometry(8, 214, 416, 23);
    lsbOdpowiedniki = new QListWidget(this);
    lsbOdpowiedniki->setObjectName(QStringLiteral("lsbOdpowiedniki"));
    lsbOdpowiedniki->setGeometry(8, 242, 416, 142);
    lsbOdpowiedniki->installEventFilter(this);
    const auto button = [this](const char* name, int y) {
        QPushButton* b = PlainButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(432, y, 120, 25);
        return b;
    };
    btnWybrane = button("btnWybrane", 214);
    btnIgnoruj = button("btnIgnoruj", 242);
    btnDodaj = button("btnDodaj", 270);
    btnNieTlumacz = button("btnNieTlumacz", 298);
    btnKontynuuj = button("btnKontynuuj", 331);
    btnKoniec = button("btnKoniec", 359);

    // Emitted also when the code clears, fills or selects rows; filling_ keeps those changes from
    // being taken for a user's click.
    connect(lsbOdpowiedniki, &QListWidget::currentRowChanged, this, [this] {
        if (!filling_) ListClicked();
    });
    connect(lsbOdpowiedniki, &QListWidget::itemDoubleClicked, this, [this] { ChooseSelected(); });
    connect(btnWybrane, &QPushButton::clicked, this, [this] { ChooseSelected(); });
    connect(btnIgnoruj, &QPushButton::clicked, this, [this] { Ignore(); });
    connect(btnNieTlumacz, &QPushButton::clicked, this, [this] { DoNotTranslate(); });
    connect(btnDodaj, &QPushButton::clicked, this, [this] { AddToUserDictionary(); });
    connect(edtTlum, &QLineEdit::returnPressed, this, [this] { TypedTranslation(); });
    // The word on show is dropped before the run is told to go on, so nothing more can be chosen
    // for it from here.
    connect(btnKontynuuj, &QPushButton::clicked, this, [this] {
        if (!run_) return;
        ResetBrowse();
        Answered();
        run_->RequestContinue();
    });
    // Stays usable between questions: EnableChoice leaves this button alone and Answered keeps
    // run_.
    connect(btnKoniec, &QPushButton::clicked, this, [this] {
        if (run_) run_->RequestStop();
    });
    // Nothing can be answered until FillManualDialog has supplied a word.
    EnableChoice(false);
    ApplyTexts();
    if (TranslatorMode()) AddWindowHandlers(this, [this] { ApplySettings(); }, [this] { ApplyTexts(); });
}

TfrmTlumaczReczne::~TfrmTlumaczReczne() = default;

// The languages must be known before the texts and settings are applied: the word label names the
// source language, and the fonts and the keyboard of the edit field depend on the language too. An
// unchanged direction costs nothing.
void TfrmTlumaczReczne::SetDirection(TDirectionId direction) {
    if (direction == Direction) return;
    Direction = direction;
    DirectionLanguages(direction, SourceLanguage, TargetLanguage);
    ApplyTexts();
    ApplySettings();
}

// Releases a frozen word and forgets the one last pointed at, so that MouseOver takes a word with
// a nonzero index as a new one.
void TfrmTlumaczReczne::ResetBrowse() {
    Frozen = 0;
    ShownWordIndex = 0;
}

// The dialog does not own the run, and the button handlers call through run_, so a run has to be
// forgotten before it goes away. A call for a run that is no longer attached changes nothing,
// which leaves a newer run in place.
void TfrmTlumaczReczne::Forget(const TTranslatorThread& run) {
    if (run_ != &run) return;
    run_ = nullptr;
    CurrentWord = nullptr;
    EnableChoice(false);
}

// The enabled state is also the guard the answering methods test, so a late double click or Return
// after an answer is dropped. btnKoniec is left out so that the run can still be stopped.
void TfrmTlumaczReczne::EnableChoice(bool on) {
    for (QWidget* w : std::initializer_list<QWidget*>{edtTlum, lsbOdpowiedniki, btnWybrane, btnIgnoruj, btnDodaj,
                                                       btnNieTlumacz, btnKontynuuj})
        w->setEnabled(on);
}

// Locks the dialog but keeps run_. CurrentWord is cleared because the word belongs to the run,
// which moves on after the answer; whatever must still be done to the word has to come before this
// call.
void TfrmTlumaczReczne::Answered() {
    EnableChoice(false);
    CurrentWord = nullptr;
}

// Called by the run for a new question, or in browse mode for the word pointed at. The run and the
// mode are stored even when there is no utterance or word; the contents then stay as they were.
void TfrmTlumaczReczne::FillManualDialog(TTranslatorThread& run, bool browse) {
    run_ = &run;
    BrowseMode = browse ? 1 : 0;
    if (!run.CurrentUtterance || !run.CurrentWord) return;
    const TSettingsFont interfaceFont = Settings().CzcionkaInterfejsu.Get();
    for (QTextEdit* pane : {redZrodlo, redTlumaczenie}) {
        pane->clear();
        QTextCharFormat format;
        format.setFontFamilies({QString::fromStdString(interfaceFont.Name)});
        format.setFontPointSize(12);
        format.setFontWeight(QFont::Normal);
        pane->setCurrentCharFormat(format);
    }
    // The old ranges refer to the text just cleared, so they go before the panes are written
    // again.
    SourceTrackingOwn.Clear();
    TargetTrackingOwn.Clear();
    TSledzSlowa sourceWords;
    TSledzSlowa targetWords;
    // Has to be set before the panes are written: WriteDialogPanes finds the word to print in bold
    // by comparing addresses with it.
    CurrentWord = run.CurrentWord;
    WriteDialogPanes(*run.CurrentUtterance, sourceWords, targetWords);
    // Each pane is one segment from 0 to the caret, which stands at the end of the text after
    // writing.
    SourceTrackingOwn.AddSegment(0, Caret(redZrodlo), sourceWords.Release());
    TargetTrackingOwn.AddSegment(0, Caret(redTlumaczenie), targetWords.Release());
    SourceTrackingOwn.TextLength = Caret(redZrodlo);
    TargetTrackingOwn.TextLength = Caret(redTlumaczenie);
    // Looked up only now, when the tracking holds the new ranges; SetWordBold and MousePressed
    // work on these two records.
    CurrentSourceWord = SourceTrackingOwn.WordByIndex(run.CurrentWordIndex);
    CurrentTargetWord = TargetTrackingOwn.WordByIndex(run.CurrentWordIndex);
    // Keeps a pointer that stays on this word from asking the run for the same word again.
    if (browse) ShownWordIndex = run.CurrentWordIndex;
    SetWordCaption(CleanOutputWord(run.CurrentWord->Text, SourceLanguage));
    EnableChoice(true);
    ShowWord(*run.CurrentWord);
    // The mode is already set at this point, as showEvent reads it to choose the cursor and the
    // visibility of btnKontynuuj.
    if (!isVisible()) show();
    raise();
    activateWindow();
}

// Writes an utterance into both panes in step and appends one record per word to each list, so a
// word has the same place in both. Sub-utterances follow their word through recursion and append
// to the same lists, so the numbering runs on across the levels.
void TfrmTlumaczReczne::WriteDialogPanes(TCustomWypowiedzenie& u, TSledzSlowa& sourceWords,
                                         TSledzSlowa& targetWords) {
    TCustomWypSlowa& words = u.WordList();
    Write(redZrodlo, words.LeadingText, SourceLanguage);
    Write(redTlumaczenie, words.LeadingText, TargetLanguage);
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        const TPrzedPo& around = words.GetPrzedPo(i);
        TSledzSlowo record;
        // The start is taken before the leading text, so pointing at what stands before a word
        // also finds that word; the text after it lies outside the range.
        record.Start = Caret(redZrodlo);
        TSledzSlowo& source = sourceWords.Append(record);
        record.Start = Caret(redTlumaczenie);
        TSledzSlowo& target = targetWords.Append(record);
        Write(redZrodlo, around.Before + w.BeforeText2, SourceLanguage);
        Write(redTlumaczenie, around.Before + w.BeforeText + w.BeforeText2, TargetLanguage);
        const bool current = &w == CurrentWord;
        if (current) {
            SetBold(redZrodlo, true);
            SetBold(redTlumaczenie, true);
            // Taken after the leading text, unlike the tracked start: only the translation itself
            // is replaced when ListClicked shows another candidate.
            ChosenTextStart = Caret(redTlumaczenie);
        }
        Write(redZrodlo, ShownSourceText(w, SourceLanguage), SourceLanguage);
        const int before = Caret(redTlumaczenie);
        Write(redTlumaczenie, w.ChosenOutput(), TargetLanguage);
        if (current) {
            SetBold(redZrodlo, false);
            SetBold(redTlumaczenie, false);
            ChosenTextLength = Caret(redTlumaczenie) - before;
        }
        source.End = Caret(redZrodlo);
        target.End = Caret(redTlumaczenie);
        Write(redZrodlo, w.AfterText2 + around.After, SourceLanguage);
        Write(redTlumaczenie, w.AfterText2 + w.AfterText + around.After, TargetLanguage);
        // The ranges of this word are closed by now, so its sub-utterances do not widen them.
        if (!w.SubUtterances) continue;
        for (int k = 0; k < w.SubUtterances->Count(); ++k)
            if (TCustomWypowiedzenie* sub = w.SubUtterances->Get(k)) WriteDialogPanes(*sub, sourceWords, targetWords);
    }
    Write(redZrodlo, words.TrailingText, SourceLanguage);
    Write(redTlumaczenie, words.TrailingText, TargetLanguage);
}

// Selects the first candidate without running ListClicked, since the panes already show the word's
// output. filling_ is raised again here because WyswietlTlumaczenia lowers it on return.
void TfrmTlumaczReczne::ShowWord(TCustomWypSlowo& word) {
    CurrentWord = &word;
    WyswietlTlumaczenia();
    if (lsbOdpowiedniki->count() > 0) {
        filling_ = true;
        lsbOdpowiedniki->setCurrentRow(0);
        filling_ = false;
    }
}

// Row i of the list stands for candidate i of the word; ListClicked and ChooseSelected pass the
// row number on as the candidate number. With no current word the list and the edit field end up
// empty.
void TfrmTlumaczReczne::WyswietlTlumaczenia() {
    filling_ = true;
    lsbOdpowiedniki->setUpdatesEnabled(false);
    lsbOdpowiedniki->clear();
    edtTlum->clear();
    if (CurrentWord) {
        for (int i = 0; i < CurrentWord->CandidateCount(); ++i) {
            const std::string output = CurrentWord->CandidateOutput(i);
            if (i == 0) edtTlum->setText(QString::fromStdU16String(LangTextToWide(output, TargetLanguage)));
            const std::string gloss = CurrentWord->CandidateGloss(i);
            // The gloss is decoded as Polish whatever the target language is, and follows the
            // candidate after a space.
            const QString suffix =
                gloss.empty() ? QString() : QLatin1Char(' ') + QString::fromStdU16String(LangTextToWide(gloss, LangPolish));
            AddListItem(lsbOdpowiedniki, output, TargetLanguage, 0, 0, suffix);
        }
    }
    lsbOdpowiedniki->setUpdatesEnabled(true);
    filling_ = false;
}

void TfrmTlumaczReczne::SetWordCaption(std::string_view text) {
    lblWyrazTlum->setText(QString::fromStdU16String(LangTextToWide(text, SourceLanguage)));
}

// Copies the selected candidate to the edit field and, outside browse mode, puts it into the
// translation pane. In browse mode the pane is left alone here, as the run refreshes it after the
// choice.
void TfrmTlumaczReczne::ListClicked() {
    const int row = lsbOdpowiedniki->currentRow();
    if (row < 0 || !CurrentWord || row >= CurrentWord->CandidateCount()) return;
    const std::string output = CurrentWord->CandidateOutput(row);
    edtTlum->setText(QString::fromStdU16String(LangTextToWide(output, TargetLanguage)));
    if (BrowseMode) return;
    // The translation pane shows the choice in the word's place.
    SelectRange(redTlumaczenie, ChosenTextStart, ChosenTextStart + ChosenTextLength);
    SetBold(redTlumaczenie, true);
    Write(redTlumaczenie, output, TargetLanguage);
    // Measured anew because the next choice must cover exactly this text: with a start of 10 and
    // an output of 6 characters the caret ends at 16 and the length becomes 6, whatever it was
    // before.
    ChosenTextLength = Caret(redTlumaczenie) - ChosenTextStart;
    SetBold(redTlumaczenie, false);
}

// Sends the selected row to the run as the answer. It does nothing without a selected row or a
// run, or when the list is disabled because the question has been answered.
void TfrmTlumaczReczne::ChooseSelected() {
    const int row = lsbOdpowiedniki->currentRow();
    if (row < 0 || !run_ || !lsbOdpowiedniki->isEnabled()) return;
    if (BrowseMode) {
        run_->ChooseCandidateAndRefresh(row);
        Frozen = 0;
    } else {
        TTranslatorThread* run = run_;
        // The dialog is locked before the run hears the answer; done afterwards, it could lock a
        // question the run had already filled in.
        Answered();
        run->ChooseCandidate(row);
    }
    if (!StaysAfterAnswer()) hide();
}

// Puts the text at the front of both the word's candidates and the list, which keeps row and
// candidate numbers equal. The selection moves to row 0 silently, so a caller that wants the edit
// field and the pane updated calls ListClicked itself.
void TfrmTlumaczReczne::InsertCandidate(const std::string& text) {
    if (!CurrentWord) return;
    CurrentWord->Candidates.InsertFixed(0, text);
    filling_ = true;
    lsbOdpowiedniki->insertItem(0, QString::fromStdU16String(LangTextToWide(text, TargetLanguage)));
    lsbOdpowiedniki->setCurrentRow(0);
    filling_ = false;
}

// Outside browse mode the question is dismissed without a choice; in browse mode the word gets a
// new first candidate, which is chosen at once.
void TfrmTlumaczReczne::Ignore() {
    if (!run_ || !btnIgnoruj->isEnabled()) return;
    if (BrowseMode) {
        // The word's own source form becomes its translation.
        InsertCandidate(WideToLangText(lblWyrazTlum->text().toStdU16String(), SourceLanguage));
        ListClicked();
        ChooseSelected();
        return;
    }
    TTranslatorThread* run = run_;
    Answered();
    run->Dismiss();
    if (!StaysAfterAnswer()) hide();
}

void TfrmTlumaczReczne::DoNotTranslate() {
    if (!run_ || !CurrentWord || !btnNieTlumacz->isEnabled()) return;
    // Set while CurrentWord is still valid, as Answered clears it.
    CurrentWord->Translatable = 0;
    if (BrowseMode) {
        ChooseSelected();
        ClearSelections();
        Frozen = 0;
        return;
    }
    TTranslatorThread* run = run_;
    Answered();
    run->Dismiss();
}

// A negative result from the editor means no entry to use, and the word stays as it is. Otherwise
// the new translation becomes the selected first candidate, but the question remains open until
// the user confirms it.
void TfrmTlumaczReczne::AddToUserDictionary() {
    if (!run_ || !CurrentWord) return;
    TfrmSUDodaj& editor = frmSUDodaj();
    if (editor.AddEntry(Direction, lblWyrazTlum->text()) < 0) return;
    InsertCandidate(WideToLangText(editor.edtTlumaczenie->text().toStdU16String(), TargetLanguage));
    ListClicked();
}

// Takes the typed text as a new first candidate and answers with it. Blank text is ignored, and
// text equal to the first row is neither inserted again nor sent as an answer.
void TfrmTlumaczReczne::TypedTranslation() {
    if (!run_ || !CurrentWord || !edtTlum->isEnabled()) return;
    const QString text = edtTlum->text();
    if (text.trimmed().isEmpty()) return;
    if (lsbOdpowiedniki->count() > 0 && lsbOdpowiedniki->item(0)->text() == text) return;
    InsertCandidate(WideToLangText(text.toStdU16String(), TargetLanguage));
    ListClicked();
    ChooseSelected();
}

// Changes the weight in place through a separate cursor, so the caret and the selection of the
// panes do not move. A record with a negative start or an empty range is skipped.
void TfrmTlumaczReczne::SetWordBold(bool bold) {
    const auto apply = [bold](QTextEdit* pane, const TSledzSlowo& word) {
        if (word.Start < 0 || word.End <= word.Start) return;
        QTextCursor c(pane->document());
        c.setPosition(word.Start);
        c.setPosition(word.End, QTextCursor::KeepAnchor);
        QTextCharFormat f;
        f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
        c.mergeCharFormat(f);
    };
    apply(redZrodlo, CurrentSourceWord);
    apply(redTlumaczenie, CurrentTargetWord);
}

void TfrmTlumaczReczne::ClearSelections() {
    for (QTextEdit* pane : {redZrodlo, redTlumaczenie}) {
        QTextCursor c = pane->textCursor();
        c.clearSelection();
        pane->setTextCursor(c);
    }
}

// Turns a mouse position into a word and, if it differs from the one shown, moves the bold mark
// and asks the run to refill the dialog for it. Repeated events at one point end at once.
void TfrmTlumaczReczne::MouseOver(QTextEdit* pane, QPoint point) {
    if (point == LastMousePoint) return;
    LastMousePoint = point;
    const TSledzOkno& tracking = pane == redZrodlo ? SourceTrackingOwn : TargetTrackingOwn;
    const int at = EditCharAtPoint(pane, point);
    // The lookup takes the character before the position found: position 5 asks for the word at 4.
    // At 0 or below there is none, and the default word is used.
    const int n = TSledzOkno::WordIndex(at > 0 ? tracking.WordAt(at - 1) : tracking.DefaultWord);
    if (n == ShownWordIndex) return;
    // Must come before the two records are replaced, as they still tell where the old bold text
    // lies.
    SetWordBold(false);
    ShownWordIndex = n;
    CurrentSourceWord = SourceTrackingOwn.WordByIndex(n);
    CurrentTargetWord = TargetTrackingOwn.WordByIndex(n);
    SetWordBold(true);
    ClearSelections();
    // The run refills the dialog with that word as its current one.
    if (run_) run_->ShowWordInDialog(n);
    // Return then reaches the list, where eventFilter turns it into a choice.
    lsbOdpowiedniki->setFocus();
}

// A click switches between frozen and free. Frozen, the word stays selected while the pointer
// travels across other words to the list; the next click frees it and takes up the word under the
// pointer.
void TfrmTlumaczReczne::MousePressed(QTextEdit* pane, QPoint point) {
    if (Frozen) {
        ClearSelections();
        Frozen = 0;
        // Resetting the point keeps MouseOver from dismissing the click's position as a repeated
        // one.
        LastMousePoint = QPoint(-1, -1);
        MouseOver(pane, point);
        return;
    }
    Frozen = 1;
    SelectRange(redZrodlo, CurrentSourceWord.Start, CurrentSourceWord.End);
    SelectRange(redTlumaczenie, CurrentTargetWord.Start, CurrentTargetWord.End);
    lsbOdpowiedniki->setFocus();
}

bool TfrmTlumaczReczne::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lsbOdpowiedniki && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            ChooseSelected();
            // Consumed here, so the dialog does not also handle Return by pressing a default
            // button.
            return true;
        }
    }
    for (QTextEdit* pane : {redZrodlo, redTlumaczenie}) {
        if (watched != pane->viewport()) continue;
        // Outside browse mode, without a run or after an answer the panes get their ordinary mouse
        // handling.
        if (!BrowseMode || !run_ || !lsbOdpowiedniki->isEnabled()) break;
        if (event->type() == QEvent::MouseMove && !Frozen) {
            MouseOver(pane, static_cast<QMouseEvent*>(event)->position().toPoint());
        } else if (event->type() == QEvent::MouseButtonPress) {
            MousePressed(pane, static_cast<QMouseEvent*>(event)->position().toPoint());
            // Consumed, so the pane does not start a text selection of its own over the one
            // MousePressed makes.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmTlumaczReczne::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    btnKontynuuj->setVisible(BrowseMode);
    btnKontynuuj->setEnabled(BrowseMode && run_);
    const Qt::CursorShape shape = BrowseMode ? Qt::PointingHandCursor : Qt::IBeamCursor;
    redZrodlo->viewport()->setCursor(shape);
    redTlumaczenie->viewport()->setCursor(shape);
    // The first mouse move after showing is then looked at even if the pointer has not moved since
    // the last time.
    LastMousePoint = QPoint(-1, -1);
    lsbOdpowiedniki->setFocus();
}

void TfrmTlumaczReczne::ApplyTexts() {
    setFont(InterfaceWidgetFont());
    setWindowTitle(UiTextQ(1011));
    lblWyraz->setText(UiTextQ(1012).replace(QStringLiteral("%s"),
                                             QString::fromStdU16String(LanguageNameW(SourceLanguage))));
    // The label's width depends on the text and the language name, so the word is placed after it
    // is measured: at x 8 and a width of 60 the word starts at 72.
    lblWyraz->adjustSize();
    lblWyrazTlum->move(lblWyraz->x() + lblWyraz->width() + 4, lblWyraz->y());
    btnWybrane->setText(UiTextQ(1014));
    btnIgnoruj->setText(UiTextQ(1015));
    btnDodaj->setText(UiTextQ(26));
    btnNieTlumacz->setText(UiTextQ(1017));
    btnKontynuuj->setText(UiTextQ(29));
    btnKoniec->setText(UiTextQ(1016));
    // Runs with the texts because the fonts also depend on the two languages, which SetDirection
    // may just have changed.
    ApplyFonts();
}

// Each widget gets its font for the language of the text it shows: the source for the word and the
// upper pane, the target for the edit field, the list and the lower pane.
void TfrmTlumaczReczne::ApplyFonts() {
    const TTransUstawienia& s = Settings();
    const auto widgetFont = [](QWidget* w, const TSettingsFont& font, TLanguageId lang) {
        QFont f = w->font();
        CopyFontProps(f, font, lang, FontNameSizeCharset);
        w->setFont(f);
    };
    widgetFont(lblWyrazTlum, s.CzcionkaInterfejsu.Get(), SourceLanguage);
    widgetFont(edtTlum, s.CzcionkaInterfejsu.Get(), TargetLanguage);
    widgetFont(lsbOdpowiedniki, s.CzcionkaInterfejsu.Get(), TargetLanguage);
    ApplyFontToRichEdit(redZrodlo, s.CzcionkaSlownika.Get(), SourceLanguage, FontNameSizeCharset);
    ApplyFontToRichEdit(redTlumaczenie, s.CzcionkaSlownika.Get(), TargetLanguage, FontNameSizeCharset);
}

void TfrmTlumaczReczne::ApplySettings() {
    HookEditKeys(edtTlum, TEditKeyKind::Plain);
    // The field takes translations, so its keyboard language follows the target; SetDirection
    // calls this again when the direction changes.
    SetEditTag(edtTlum, TTransUstawienia::KeyboardLanguage(TargetLanguage));
}
