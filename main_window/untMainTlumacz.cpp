// The translator window's side of a translation run: the translate
// commands, the checks before a run, the busy state, the stop question and
// the end of a run.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QStatusBar>
#include <QLabel>
#include <QTabWidget>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include "engine/untTransWypTypy.h"
#include "foundation/qt/untControlText.h"
#include "platform/qt/QtSyncDispatcher.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTransDataModule.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untProfileTekstu.h"
#include "settings/untTransUstawienia.h"
#include "main_window/untMain.h"
#include "translator_window/untPisownia.h"
#include "translator_window/untTranslationWindow.h"
#include "translator_window/untTranslatorThread.h"
#include "translator_window/untZnajdz.h"

namespace {

// The main window as a run sees it.
class TMainRunWindow : public TTranslatorRunWindow {
  public:
    // Passes a run's progress and pause calls on to the window. It holds only a reference, so it
    // must not outlive the window, which owns it through runWindow_.
    explicit TMainRunWindow(TfrmMain& main) : main_(main) {}
    void SetProgressMin(std::int32_t value) override { main_.SetProgressMin(value); }
    void SetProgressMax(std::int32_t value) override { main_.SetProgressMax(value); }
    void SetProgressPosition(std::int32_t value) override { main_.SetProgressPosition(value); }
    void MarkProgressChanged() override { main_.ProgressChanged = true; }
    void SetPaused(bool value) override { main_.SetPaused(value); }

  private:
    TfrmMain& main_;
};

// The message that the source language of a direction has no analysis.
constexpr int NoAnalysisText = 2287;

// The caret, or the selection's bounds, of a pane as 0-based positions.
int CaretOf(const QTextEdit* edit) { return edit->textCursor().position(); }

} // namespace

// Connects the translate commands, so the actions and btnTlumacz must already exist; they are used
// without a check. The range commands end in StartTranslation, which takes -1 for a bound that is
// not given.
void TfrmMain::BuildRunCommands() {
    runWindow_ = std::make_unique<TMainRunWindow>(*this);
    QAction* translate = Action("actTlumacz");
    translate->setShortcut(Qt::Key_F12);
    connect(translate, &QAction::triggered, this, [this] {
        // Busy is also true during an HTML file run, which has no translator thread; a click then
        // does nothing.
        if (Busy) {
            // The stop command: no question, and the end tells that the run
            // was interrupted.
            if (ActiveTranslatorThread) ActiveTranslatorThread->RequestStop();
            return;
        }
        if (!CurrentFrame) return;
        StartTranslation(CurrentFrame->redTop, CurrentFrame->redBottom, -1, -1, 0, false,
                         Settings().ZachowujPrzeklad);
    });
    // The other commands start a run over a part of the source pane.
    const auto onSource = [this](const char* name, auto range) {
        connect(Action(name), &QAction::triggered, this, [this, range] {
            if (Busy || !CurrentFrame) return;
            // The range function changes only the values its command needs. With the caret at 120,
            // the command from the cursor gives 120 and -1, a run from 120 to the text's end; the
            // one up to the cursor gives -1 and 120, a run from 0 to 120.
            int start = -1;
            int end = -1;
            std::uint8_t pause = 0;
            range(*CurrentFrame->redTop, start, end, pause);
            StartTranslation(CurrentFrame->redTop, CurrentFrame->redBottom, start, end, pause, false,
                             Settings().ZachowujPrzeklad);
        });
    };
    onSource("actTlumaczOdKursora", [](QTextEdit& e, int& start, int&, std::uint8_t&) { start = CaretOf(&e); });
    onSource("actTlumaczDoKursora", [](QTextEdit& e, int&, int& end, std::uint8_t&) { end = CaretOf(&e); });
    onSource("actTlumaczZaznaczenie", [](QTextEdit& e, int& start, int& end, std::uint8_t&) {
        start = e.textCursor().selectionStart();
        end = e.textCursor().selectionEnd();
    });
    onSource("actTlumaczPoZdaniu", [](QTextEdit&, int&, int&, std::uint8_t& pause) { pause = 1; });
    onSource("actTlumaczPoAkapicie", [](QTextEdit&, int&, int&, std::uint8_t& pause) { pause = 2; });
    connect(Action("actTlumaczPlikHTML"), &QAction::triggered, this, [this] { TranslateHtmlFile(); });
    connect(Action("actTlumaczBiezaceZdanie"), &QAction::triggered, this, [this] {
        if (Busy || !CurrentFrame) return;
        CurrentFrame->SelectSentence();
        Action("actTlumaczZaznaczenie")->trigger();
    });
    connect(Action("actPonowniePrzetlumacz"), &QAction::triggered, this, [this] {
        if (Busy || !CurrentFrame || !CurrentFrame->CanRetranslate) return;
        const QTextCursor c = CurrentFrame->redTop->textCursor();
        StartTranslation(CurrentFrame->redTop, CurrentFrame->redBottom, c.selectionStart(), c.selectionEnd(), 0, true,
                         Settings().ZachowujPrzeklad);
    });

    pmnTlumacz = new QMenu(this);
    pmnTlumacz->setObjectName(QStringLiteral("pmnTlumacz"));
    for (const char* name : {"actTlumacz", "actTlumaczOdKursora", "actTlumaczDoKursora", "actTlumaczBiezaceZdanie",
                             "actTlumaczZaznaczenie", "actTlumaczPoZdaniu"})
        pmnTlumacz->addAction(Action(name));
    pmnTlumacz->setDefaultAction(translate);
    btnTlumacz->setMenu(pmnTlumacz);
    btnTlumacz->setPopupMode(QToolButton::MenuButtonPopup);

    // The clipboard's text, appended or in a new tab, from the tools menu.
    for (QMenu* menu : findChildren<QMenu*>(QStringLiteral("mniNarzedzia"))) {
        QMenu* clipboard = new QMenu(menu);
        clipboard->setObjectName(QStringLiteral("mniTlumaczSchowek"));
        QAction* before = Action("actPonowniePrzetlumacz");
        menu->insertMenu(before, clipboard);
        // The items are made without a caption; ApplyInterfaceTexts finds them by object name, so
        // the names here must match its table.
        QAction* append = clipboard->addAction(QString());
        append->setObjectName(QStringLiteral("mniTlumaczSchowekDolacz"));
        Actions[append->objectName()] = append;
        connect(append, &QAction::triggered, this, [this] { TlumaczSchowek(1); });
        QAction* newTab = clipboard->addAction(QString());
        newTab->setObjectName(QStringLiteral("mniTlumaczSchowekNowy"));
        Actions[newTab->objectName()] = newTab;
        connect(newTab, &QAction::triggered, this, [this] { TlumaczSchowek(2); });
        QAction* joinLines = new QAction(menu);
        joinLines->setObjectName(QStringLiteral("mniNarzedziaUsunZnaki"));
        Actions[joinLines->objectName()] = joinLines;
        menu->insertAction(before, joinLines);
        connect(joinLines, &QAction::triggered, this, [this] {
            if (Busy || !CurrentFrame) return;
            InCommand = true;
            if (frmPytanie().Ask(this, UiTextQ(109), TfrmPytanie::KindYesNo, TfrmPytanie::AlignCentre) ==
                TfrmPytanie::ResultYes)
                frmPisownia().RemoveLineBreaks(CurrentFrame->redTop, CurrentFrame->Direction);
            InCommand = false;
        });
    }
}

// Checks and prepares a run, then starts its thread and returns; the end comes through
// TlumaczTerminate. With inPlace the target's text is left as it is and its selection is handed to
// the run; with keepTarget the text stays and the caret moves to its end; with neither, the target
// is emptied. Without a frame or a pane, or while Busy, the call does nothing and gives no
// message.
void TfrmMain::StartTranslation(QTextEdit* source, QTextEdit* target, std::int32_t start, std::int32_t end,
                                std::uint8_t pauseMode, bool inPlace, bool keepTarget) {
    if (!CurrentFrame || !source || !target || Busy) return;
    TTransUstawienia& s = Settings();
    frmZnajdz().hide();
    frmZamien().hide();
    CurrentFrame->SetSentenceView(false);

    // Pane 0 is the source. If its text turns out to be in the target language, Yes swaps the
    // pair, so A to B becomes B to A, No goes on unchanged and Cancel starts nothing. Cancel
    // returns before the box's tick is read, so the setting then stays as it was.
    if (s.SprawdzajKierunekTekstu && CurrentFrame->DetectPaneLanguage(0) == CurrentFrame->TargetLanguage) {
        const int answer =
            frmPytanie().Ask(this, UiTextQ(145), TfrmPytanie::KindYesNoCancel, TfrmPytanie::AlignCentre, true);
        if (answer == TfrmPytanie::ResultCancel) return;
        if (frmPytanie().DontShowAgain()) s.SprawdzajKierunekTekstu = false;
        if (answer == TfrmPytanie::ResultYes) {
            SetDirection(LanguagesToDirection(CurrentFrame->TargetLanguage, CurrentFrame->SourceLanguage));
            UpdatePairControls();
        }
    }
    // Without an analysis of the source language the run would end with
    // nothing translated and not a word said.
    if (!HasUtteranceClass(CurrentFrame->SourceLanguage)) {
        // Tested after a possible swap, so the new source language counts, and before anything in
        // the panes is cleared.
        frmPytanie().Ask(this, UiTextQ(NoAnalysisText), TfrmPytanie::KindMessage, TfrmPytanie::AlignCentre);
        return;
    }
    TfraTranslationWindow& frame = *CurrentFrame;
    if (!keepTarget && !inPlace)
        for (TDaneOkna& pane : frame.Panes)
            if (pane.Tracking) pane.Tracking->Clear();

    // The previous run may have ended and still await its deferred FreeRun. RunFrame has to be set
    // before SetBusy, which reports the state to that frame.
    FreeRun();
    RunFrame = &frame;
    RunTabSheet = pgcTrans->currentWidget();
    SetBusy(true);

    // Busy is already set, so no second run can start while the question is open. The removal
    // comes before RangeEnd is worked out, so a run to the end of the text uses the length left
    // after it.
    if (!inPlace && frame.ShouldOfferLineBreakRemoval() &&
        frmPytanie().Ask(this, UiTextQ(110), TfrmPytanie::KindYesNo, TfrmPytanie::AlignCentre) ==
            TfrmPytanie::ResultYes)
        frmPisownia().RemoveLineBreaksRange(source, frame.Direction, start, end);

    if (!inPlace) {
        if (keepTarget) {
            QTextCursor c = target->textCursor();
            c.movePosition(QTextCursor::End);
            target->setTextCursor(c);
        } else {
            target->clear();
            SetEditPlainText(target, false);
        }
    }

    run_ = std::make_unique<TTranslatorThread>();
    TTranslatorThread& run = *run_;
    ActiveTranslatorThread = &run;
    run.OnTerminate = [this](TTranslatorThread& ended) { TlumaczTerminate(ended); };
    run.SourceEdit = source;
    run.TargetEdit = target;
    run.OwnerForm = this;
    run.RunWindow = runWindow_.get();
    run.SetDirection(frame.Direction);
    // The run gets bare pointers to the frame's tracking and panes, so the frame must stay until
    // FreeRun has waited for the thread.
    run.SourceTracking = frame.Panes[0].Tracking.get();
    run.TargetTracking = frame.Panes[1].Tracking.get();
    source->raise();
    run.Position = std::max(start, 0);
    // Only a negative end stands for the text's length. An end of 0 is kept, so the command up to
    // the cursor with the caret at 0 gives the empty range 0 to 0.
    run.RangeEnd = end >= 0 ? end : EditTextLength(source);
    if (inPlace) {
        run.InPlaceStart = target->textCursor().selectionStart();
        run.InPlaceEnd = target->textCursor().selectionEnd();
    }
    run.PauseMode = pauseMode;
    run.InPlace = inPlace;
    run.TargetSegmentOrdinal = frame.Panes[1].CurrentSegment;

    if (s.RodzajTekstuAuto) {
        const int profile = frame.DetectPaneProfile(0);
        // A subject code is held in one unsigned char, hence the upper limit of 255; a result
        // outside 0 to 255 leaves the chosen profiles as they are.
        if (profile >= 0 && profile < 256) s.Profiles().SelectByCodes(TSubjectCodes{static_cast<unsigned char>(profile)});
    }
    // Comes last, because the thread may read the fields set above as soon as it runs.
    run.Start();
}

// Switches the window between idle and running. RunFrame is told of the state too, so it has to be
// set before a run's start and cleared only after its end. An HTML file run does not come through
// here but sets Busy itself.
void TfrmMain::SetBusy(bool busy) {
    Busy = busy;
    if (RunFrame) RunFrame->SetRunning(busy);
    HtmlStopRequested = false;
    // While busy the translate command is the stop command, and looks it.
    const QList<QIcon>& icons = dmTrans().imlIkony;
    const int icon = busy ? IkonaZatrzymaj : IkonaTlumacz;
    if (icon < icons.size()) Action("actTlumacz")->setIcon(icons[icon]);
    if (busy) {
        SetBusyImages();
        btnTlumacz->setToolTip(UiTextQ(111));
        SetProgressPosition(ProgressMin);
        ElapsedSeconds = 0;
        RemainingSeconds = 0;
        tmrTlumaczenie->start();
        stbElapsed->setText(QStringLiteral("00:00"));
        ProgressChanged = false;
    } else {
        UpdatePairControls();
        tmrTlumaczenie->stop();
        stbRemaining->clear();
    }
    // actTlumacz is not in the list, since it has to stay enabled to stop the run.
    // actPonowniePrzetlumacz is not either; its handler checks Busy.
    for (const char* name :
         {"mniNarzedziaSprawdzPisownie", "actTlumaczOdKursora", "actTlumaczDoKursora", "actTlumaczZaznaczenie",
          "actTlumaczPoZdaniu", "actTlumaczPoAkapicie", "actTlumaczBiezaceZdanie", "actNowy", "actOtworz", "actZapisz",
          "actZapiszJako", "actDolaczPlik", "actImport", "actEksport", "actTlumaczPlikHTML", "actDrukuj", "actSzukaj",
          "actZamien", "mniEdycjaUsunPrzeklad", "actCzcionka", "actWordEksport", "mniNarzedziaUsunZnaki", "actZdania"})
        if (QAction* action = Action(name)) action->setEnabled(!busy);
    if (QMenu* clipboard = findChild<QMenu*>(QStringLiteral("mniTlumaczSchowek")))
        clipboard->menuAction()->setEnabled(!busy);
    for (QAction* item : mniPlikN)
        if (item) item->setEnabled(!busy && item->isVisible());
    SetPaused(false);
    UpdateCaption();
}

// True tells the caller that it may go on, with a run that was under way now ended and freed;
// false, that it must leave things as they are. textNumber picks the question to ask.
bool TfrmMain::AskToStopRun(int textNumber) {
    // A file run ends only by its own end or its stop button; it loops in
    // a call below this one, which must find the window as it left it.
    if (FileRunActive) return false;
    if (!Busy || !run_ || run_->RunFinished) {
        // A run that has ended only waits for its last call.
        if (run_) FreeRun();
        return true;
    }
    TTranslatorThread& run = *run_;
    // Nothing of the run is written while the question is open.
    run.CloseGate();
    // Whatever the answer, the gate must be opened again, or the run would stay held. A stop is
    // requested before that, so the run cannot write on between the answer and the stop.
    const bool stop = frmPytanie().Ask(this, UiTextQ(textNumber), TfrmPytanie::KindYesNo, TfrmPytanie::AlignCentre) ==
                      TfrmPytanie::ResultYes;
    if (stop) run.StopWithoutMessage();
    run.OpenGate();
    if (!stop) return false;
    // The run's end steps still use its tab: the caller frees the tab or
    // the window only after them.
    FreeRun();
    return true;
}

bool TfrmMain::ConfirmStopRun() { return AskToStopRun(112); }

bool TfrmMain::ConfirmStopForPairChange() { return AskToStopRun(127); }

// Waits for the thread to end and then deletes the run. A call made from within the wait returns
// at once with the run still there and leaves the deletion to the outer call. The pointer used by
// the stop command is cleared before the deletion, so it never points to a deleted run.
void TfrmMain::FreeRun() {
    // The wait runs events, among them perhaps another call of this.
    if (!run_ || freeingRun_) return;
    freeingRun_ = true;
    WaitForWorker(*run_);
    freeingRun_ = false;
    if (ActiveTranslatorThread == run_.get()) ActiveTranslatorThread = nullptr;
    run_.reset();
}

// Brings the window back to idle when a run ends. The thread pointer is cleared first, so a click
// on the stop command no longer reaches the ended run. RunFrame is cleared only after SetBusy,
// which still has to tell it. The tab is shown only if the tab widget still holds it.
void TfrmMain::TlumaczTerminate(TTranslatorThread& run) {
    if (ActiveTranslatorThread == &run) ActiveTranslatorThread = nullptr;
    if (RunTabSheet && pgcTrans->indexOf(RunTabSheet) >= 0) pgcTrans->setCurrentWidget(RunTabSheet);
    SetBusy(false);
    SetProgressPosition(ProgressMax);
    RunFrame = nullptr;
    TTransUstawienia& s = Settings();
    if (run.ErrorCode() == 0 && !run.Completed && s.KomunikatKoniecTlumaczenia) {
        frmPytanie().Ask(this, UiTextQ(113), TfrmPytanie::KindMessage, TfrmPytanie::AlignCentre, true);
        if (frmPytanie().DontShowAgain()) s.KomunikatKoniecTlumaczenia = false;
    }
    // The run ends its thread once this call has returned; it is freed then
    // (asked only now: a wait for it from within the message above would
    // wait for this very call).
    QTimer::singleShot(0, this, [this] { FreeRun(); });
}

// Mode 1 adds the clipboard's text to the current tab; mode 2 opens a new tab for it. An empty
// clipboard is turned away first, so a running translation is not stopped for nothing.
void TfrmMain::TlumaczSchowek(int mode) {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (!data || !data->hasText() || data->text().isEmpty()) {
        frmPytanie().Ask(this, UiTextQ(136), TfrmPytanie::KindMessage);
        return;
    }
    // Has to come before the paste and StartTranslation, which would do nothing while Busy.
    if (!ConfirmStopRun()) return;
    if (mode == 2) AddTab();
    if (!CurrentFrame) return;
    int start = 0;
    int length = 0;
    // Gives back where the text was put: a start of 200 and a length of 50 make the range 200 to
    // 250. The run keeps the target, so earlier translations in the tab stay.
    CurrentFrame->PasteForTranslation(true, start, length);
    StartTranslation(CurrentFrame->redTop, CurrentFrame->redBottom, start, start + length, 0, false, true);
}
