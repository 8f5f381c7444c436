// The translator window's side of a file run: the command that translates
// an HTML or XML file from disk and the file-run state, during which the
// window starts nothing else and does not close.
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>

#include "foundation/qt/untDesktop.h"
#include "foundation/qt/untUtilsEdytor.h"
#include "main_window/untMain.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTransUstawienia.h"
#include "translator_window/untTlumaczPlikHTML.h"

void TfrmMain::TranslateHtmlFile() {
    if (Busy) return;
    TfrmTlumaczPlikHTML& dialog = frmTlumaczPlikHTML();
    THtmlFileJob job;
    if (!dialog.Execute(job.EncodingChosen, job.Encoding)) return;
    job.InputName = dialog.edtPlikIn->text();
    job.OutputName = dialog.edtPlikOut->text();
    job.Direction = dialog.ChosenDirection();

    QAction* command = Action("actTlumaczPlikHTML");
    command->setEnabled(false);
    Busy = true;
    HtmlStopRequested = false;
    FileRunActive = true;
    Settings().LoadPairDictionaries(job.Direction, false, false);
    TfrmPytanie& box = frmPytanie();
    box.OnAbort = [this](TfrmPytanie*) { StopHtmlFileRun(); };
    box.CounterCaption = true;
    box.Ask(this, UiTextQ(2250).replace(QStringLiteral("%s"), job.InputName), TfrmPytanie::KindProgress,
            TfrmPytanie::AlignCentre, false, true);
    int systemError = 0;
    const THtmlFileRunEnd end = RunHtmlFile(
        job, [this] { return HtmlStopRequested; }, &systemError);
    box.OnAbort = nullptr;
    box.CounterCaption = false;
    box.hide();
    FileRunActive = false;
    Busy = false;
    HtmlStopRequested = false;
    command->setEnabled(true);

    QString message = UiTextQ(end == THtmlFileRunEnd::Failed ? 129 : 1385);
    // A file that could not be read or written is named, with the reason.
    const TEditFileError error{TEditFileFailure::System, systemError};
    if (end == THtmlFileRunEnd::InputUnreadable)
        message = EditFileErrorMessage(130, job.InputName, error, "", InterfaceLanguage());
    if (end == THtmlFileRunEnd::OutputUnwritten)
        message = EditFileErrorMessage(131, job.OutputName, error, "", InterfaceLanguage());
    frmPytanie().Ask(this, message, TfrmPytanie::KindMessage, TfrmPytanie::AlignCentre);
    if (end == THtmlFileRunEnd::Translated && dialog.chbOtworzPoTlumaczeniu->isChecked()) ShellOpen(job.OutputName);
}

void TfrmMain::StopHtmlFileRun() { HtmlStopRequested = true; }
