#pragma once
// Export and import of a user dictionary as plain text: one headword a
// line, the headword separator, then the translations of all its meanings
// joined by the meaning separator. Headwords are 8-bit text of the source
// language, translations of the target language; lines end with CR LF when
// written, and CR LF, LF or CR end a line when read. The modal dialog lets
// the user choose both separators and see the first 21 lines first.
// Window thread only.

#include <QDialog>
#include <QString>

#include <string>
#include <vector>

#include "dictionaries/untTransSlownikGlowny.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTreeWidget;

class TfrmSUEksportImport : public QDialog {
    Q_OBJECT

  public:
    enum class TMode { Import, Export };
    // The preview shows entries or lines 0 to this one.
    static constexpr int PreviewLast = 20;

    explicit TfrmSUEksportImport(QWidget* parent = nullptr);

    // Keep the view and show the dialog modally in that mode.
    void ShowExport(TTransSlownikGlowny& view);
    void ShowImport(TTransSlownikGlowny& view);
    void SetMode(TMode mode);
    TMode Mode() const { return mode_; }
    // The view the dialog works on (nullptr before the first showing).
    TTransSlownikGlowny* View() const { return view_; }

    void ApplySettings();
    void ApplyTexts();
    // The separators as the controls set them, in the source language's
    // 8-bit text.
    TSlownikExportSettings ReadSeparators() const;
    // The preview fills the memo (export) or the list (import); otherwise a
    // file is chosen and written or read. A file that cannot be read or
    // written is reported and changes nothing.
    void RunExport(bool preview);
    void RunImport(bool preview);

    QLabel* lblPodzialHasel = nullptr;
    QRadioButton* rdbHaslaTabulator = nullptr;
    QRadioButton* rdbHaslaZnak = nullptr;
    QLineEdit* edtHaslaZnak = nullptr;
    QLabel* lblPodzialZnaczen = nullptr;
    QRadioButton* rdbZnaczeniaPrzecinek = nullptr;
    QRadioButton* rdbZnaczeniaSrednik = nullptr;
    QRadioButton* rdbZnaczeniaTabulator = nullptr;
    QRadioButton* rdbZnaczeniaZnak = nullptr;
    QLineEdit* edtZnaczeniaZnak = nullptr;
    QLabel* lblPodglad = nullptr;
    QStackedWidget* stkPodglad = nullptr;
    QPlainTextEdit* memPodglad = nullptr;
    QTreeWidget* lsvPodglad = nullptr;
    QPushButton* btnPodglad = nullptr;
    QPushButton* btnEksportImport = nullptr;
    QPushButton* btnZamknij = nullptr;

  private:
    // The file chosen in the shared dialog; empty when cancelled.
    QString ChooseFile(bool save);
    void Report(int text, const QString& fileName);

    TMode mode_ = TMode::Export;
    TTransSlownikGlowny* view_ = nullptr;
};

// The shared instance, made on first use.
TfrmSUEksportImport& frmSUEksportImport();
