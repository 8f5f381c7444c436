#pragma once
// The one dialog through which both programs ask Yes/No questions, show
// messages, show a "please wait" box and show the progress of long work with
// a stop button.
//
// Kinds of Ask and what they return:
//   0 message with one OK button      modal   6 (also on Esc)
//   1 Yes, No                         modal   6 Yes, 7 No; Esc is No
//   2 Yes, No, Cancel                 modal   6, 7 or 2; Esc is Cancel
//   3 wait box, no button             on top  0 at once
//   4 progress with a stop button     on top  0 at once; the button and Esc
//                                             fire OnAbort
// A wait or stop box stays up until its caller hides it; meanwhile the caller
// processes events and, for kind 4, watches OnAbort.
//
// Everything here runs on the window thread. SetProgressRange and SetProgress
// called from another thread are queued to the window thread (workers should
// hand them over with Synchronize anyway).

#include <QDialog>
#include <QString>

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRect;
class QWidget;

class TfrmPytanie : public QDialog {
    Q_OBJECT

  public:
    // Results of the modal kinds.
    static constexpr int ResultYes = 6; // also OK
    static constexpr int ResultNo = 7;
    static constexpr int ResultCancel = 2;

    static constexpr int KindMessage = 0;
    static constexpr int KindYesNo = 1;
    static constexpr int KindYesNoCancel = 2;
    static constexpr int KindWait = 3;
    static constexpr int KindProgress = 4;

    // Label alignments.
    static constexpr int AlignLeft = 0;
    static constexpr int AlignRight = 1;
    static constexpr int AlignCentre = 2;

    static constexpr int LabelLeft = 16;
    static constexpr int LabelTop = 16;
    static constexpr int LabelMaxWidth = 400;
    static constexpr int LabelMinWidth = 300;
    static constexpr int ButtonWidth = 97;
    static constexpr int ButtonHeight = 23;
    static constexpr int ButtonGap = 8;
    static constexpr int ProgressHeight = 17;

    explicit TfrmPytanie(QWidget* parent = nullptr);
    ~TfrmPytanie() override;

    // Shows the message (see the kinds above) centred on the owner's bounds,
    // or on the screen without an owner. A question is a child window of the
    // owner's window (of the active window without an owner) while it is
    // up, so that it shows above that window. The check box ("do not show again")
    // starts unchecked; check box and progress bar are shown when asked.
    // When this instance is already showing a box, a modal question (or any
    // question while a modal one is up) is asked on a second instance, so the
    // box on screen is never taken over.
    int Ask(QWidget* owner, const QString& message, int kind, int alignment = AlignCentre,
            bool checkBox = false, bool progress = false);
    // The same, centred on a rectangle in screen coordinates.
    int AskInRect(const QRect& rect, const QString& message, int kind, int alignment = AlignCentre,
                  bool checkBox = false, bool progress = false);

    // Whether the check box was checked when the last modal question closed.
    bool DontShowAgain() const { return dontShowAgain_; }

    // Fired, with the dialog, by the stop button (and Esc) of kind 4.
    std::function<void(TfrmPytanie*)> OnAbort;
    // When set, SetProgress also writes "position/a-b" into the caption.
    bool CounterCaption = false;

    // The shape of the worker threads' progress events; the sender is not
    // looked at. Range: minimum and position to min, maximum to max.
    void SetProgressRange(const void* sender, int min, int max, int unused);
    // Position to the last value.
    void SetProgress(const void* sender, int a, int b, int position);

    // Captions and font in the current interface language.
    void ApplyTexts();

    // The controls, for the windows that read them and for tests.
    QLabel* lblPytanie = nullptr;
    QPushButton* btnTak = nullptr;
    QPushButton* btnNie = nullptr;
    QPushButton* btnAnuluj = nullptr;
    QCheckBox* chbNiePokazuj = nullptr;
    QProgressBar* prbPostep = nullptr;

    // The kind shown last (or now).
    int Kind() const { return kind_; }

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  public:
    // Closing from the window frame: the cancel answer of a question; a wait
    // or stop box is hidden.
    void reject() override;
    void done(int result) override;
    void setVisible(bool visible) override;

  private:
    int AskOver(QWidget* owner, const QRect& rect, const QString& message, int kind, int alignment, bool checkBox,
                bool progress);
    bool Busy() const;
    TfrmPytanie& Spare();
    // The instance that shows the caller's wait or stop box.
    TfrmPytanie* BoxHolder();
    // Arranges the controls; answers the caption btnTak had before.
    QString Layout(const QString& message, int kind, int alignment, bool checkBox, bool progress);
    QPushButton* CancelButton() const;
    void TakClicked();

    int kind_ = KindMessage;
    bool inModalLoop_ = false;
    bool endingModal_ = false;
    bool dontShowAgain_ = false;
    std::unique_ptr<TfrmPytanie> spare_;
};

// The process-wide instance, made on first use on the window thread.
TfrmPytanie& frmPytanie();
