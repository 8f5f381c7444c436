#pragma once
// The modal progress dialog of the single-line-break removal: a progress bar
// and a stop button while the worker (untUsunZnakiThread) finds the changes;
// the changes are then applied to the rich edit and the dialog closes.
// Window thread only.

#include <QDialog>
#include <QPointer>

#include <functional>
#include <memory>

#include "foundation/untQXRConsts.h"

class QProgressBar;
class QPushButton;
class QTextEdit;
class TUsunZnakiThread;

class TfrmPisownia : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmPisownia(QWidget* parent = nullptr);
    ~TfrmPisownia() override;

    // Removes the single line breaks of the whole text of the edit, under
    // the dialog; returns when it has closed.
    void RemoveLineBreaks(QTextEdit* edit, TDirectionId direction);
    // The same; the range (0-based positions of the control's text, a
    // negative end meaning the end of the text) comes back moved by the
    // changes, so that it still covers the same characters.
    void RemoveLineBreaksRange(QTextEdit* edit, TDirectionId direction, int& rangeStart, int& rangeEnd);

    void ApplyInterfaceTexts();

    QProgressBar* prbPisownia = nullptr;
    QPushButton* btnPrzerwij = nullptr;
    // Fired once the worker runs (tests press the stop button from it).
    std::function<void(TfrmPisownia&)> OnWorkerStarted;

  protected:
    void showEvent(QShowEvent* event) override;
    void reject() override;

  private:
    void WorkerDone();

    QTextEdit* edit_ = nullptr;
    TDirectionId direction_ = 0;
    int rangeStart_ = 0;
    int rangeEnd_ = 0;
    int kind_ = 0; // 1 the line-break removal
    std::unique_ptr<TUsunZnakiThread> worker_;
};

// The process-wide dialog, made on first use.
TfrmPisownia& frmPisownia();
