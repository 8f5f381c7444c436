/*
 * Finds single line breaks on a worker thread behind a modal progress bar and then takes them out
 * of the edit on the window thread. RemoveLineBreaksRange puts the job into members and enters
 * exec(); showEvent sees the job there and starts the worker on a copy of the text. When the
 * worker reports its end, WorkerDone applies the changes, moves the range and closes the dialog,
 * so that exec() returns and the range can be handed back.
 */
#include "translator_window/untPisownia.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "foundation/qt/untControlText.h"
#include "platform/qt/QtSyncDispatcher.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTransUstawienia.h"
#include "translator_window/untUsunZnakiThread.h"

TfrmPisownia::TfrmPisownia(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPisownia"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    prbPisownia = new QProgressBar(this);
    prbPisownia->setObjectName(QStringLiteral("prbPisownia"));
    prbPisownia->setTextVisible(false);
    prbPisownia->setMinimumWidth(320);
    layout->addWidget(prbPisownia);
    auto* buttons = new QHBoxLayout;
    btnPrzerwij = new QPushButton(this);
    btnPrzerwij->setObjectName(QStringLiteral("btnPrzerwij"));
    buttons->addStretch();
    buttons->addWidget(btnPrzerwij);
    buttons->addStretch();
    layout->addLayout(buttons);
    connect(btnPrzerwij, &QPushButton::clicked, this, [this] {
        if (worker_) worker_->Terminate();
    });
    // The settings may call the handler when the dialog is gone; the QPointer is null by then and
    // the call does nothing.
    QPointer<TfrmPisownia> self(this);
    Settings().AddLanguageHandler([self] {
        if (self) self->ApplyInterfaceTexts();
    });
    ApplyInterfaceTexts();
}

TfrmPisownia::~TfrmPisownia() = default;

void TfrmPisownia::ApplyInterfaceTexts() {
    setFont(InterfaceWidgetFont());
    btnPrzerwij->setText(UiTextQ(32));
}

void TfrmPisownia::RemoveLineBreaks(QTextEdit* edit, TDirectionId direction) {
    int start = 0;
    int end = -1;
    RemoveLineBreaksRange(edit, direction, start, end);
}

void TfrmPisownia::RemoveLineBreaksRange(QTextEdit* edit, TDirectionId direction, int& rangeStart, int& rangeEnd) {
    if (!edit) return;
    // The job has to be complete before exec(), since showEvent reads these members to decide
    // whether to start a worker.
    kind_ = 1;
    edit_ = edit;
    direction_ = direction;
    rangeStart_ = rangeStart;
    rangeEnd_ = rangeEnd;
    exec();
    if (worker_) {
        // The worker's last call closed the dialog; it ends right after.
        WaitForWorker(*worker_);
        worker_.reset();
    }
    rangeStart = rangeStart_;
    rangeEnd = rangeEnd_;
    edit_ = nullptr;
}

void TfrmPisownia::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (kind_ != 1 || worker_ || !edit_) return;
    setWindowTitle(UiTextQ(1062));
    // The maximum is kept at 1 or more: a QProgressBar with the range 0 to 0 shows a busy
    // animation.
    prbPisownia->setRange(0, std::max(1, EditTextLength(edit_)));
    prbPisownia->setValue(0);
    worker_ = std::make_unique<TUsunZnakiThread>();
    worker_->Text = EditTextW(edit_).toStdU16String();
    worker_->Direction = direction_;
    worker_->OnProgress = [this](int position, int max) {
        prbPisownia->setRange(0, std::max(1, max));
        prbPisownia->setValue(position);
    };
    worker_->OnDone = [this] { WorkerDone(); };
    worker_->Start();
    if (OnWorkerStarted) OnWorkerStarted(*this);
}

void TfrmPisownia::WorkerDone() {
    // The edit changes here, on the window thread, with the changes the
    // worker found on its copy (those found before a stop included).
    const std::vector<TLineBreakChange>& changes = worker_->Changes;
    if (edit_ && !changes.empty()) {
        EditBeginUpdate(edit_, true);
        QTextCursor cursor(edit_->document());
        // One edit block makes the whole removal a single undo step.
        cursor.beginEditBlock();
        for (const TLineBreakChange& c : changes) {
            // The position is used as it stands, with no offset for the replacements made before
            // it, so the worker's list must already allow for them in its order and numbers.
            cursor.setPosition(c.Position);
            cursor.setPosition(c.Position + c.Removed, QTextCursor::KeepAnchor);
            cursor.insertText(QString::fromStdU16String(c.Blank));
        }
        cursor.endEditBlock();
        EditBeginUpdate(edit_, false);
    }
    if (edit_) SetEditSelStart(edit_, 1);
    rangeStart_ = MoveByLineBreakChanges(rangeStart_, changes);
    rangeEnd_ = MoveByLineBreakChanges(rangeEnd_, changes);
    // With no job set, showing the dialog again starts no worker.
    kind_ = 0;
    accept();
}

void TfrmPisownia::reject() {
    // Esc and the window's close button stop the worker like the button;
    // the dialog closes when the worker has ended.
    if (worker_) worker_->Terminate();
}

TfrmPisownia& frmPisownia() {
    static QPointer<TfrmPisownia> dialog;
    if (!dialog) dialog = new TfrmPisownia;
    return *dialog;
}
