#pragma once
// The pause window of a translation run that stops after each sentence or
// paragraph: continue goes on, stop ends the run. A small tool window on top
// of the translator window; the run shows it and hides it at its end.
// Window thread only.

#include <QDialog>

class QPushButton;
class TTranslatorThread;

class TfrmPoZdaniu : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmPoZdaniu(QWidget* parent = nullptr);

    // Shows the window for the run, its continue button enabled.
    void ShowFor(TTranslatorThread& run);
    // The run is gone: the buttons reach nothing any more.
    void Forget(const TTranslatorThread& run);
    void ApplyTexts();

    QPushButton* btnKontynuuj = nullptr;
    QPushButton* btnPrzerwij = nullptr;

  protected:
    // Closing from the window frame answers nothing: the run would wait on.
    void reject() override {}

  private:
    TTranslatorThread* run_ = nullptr;
};
