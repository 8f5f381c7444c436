#pragma once
// The parameters of the developer working mode that translates only from a
// begin mark to an end mark, asked for before each run in that mode. Created
// at start in every build; the program reaches it only in developer builds.
// Its texts are fixed Polish texts. Window thread only.

#include <QDialog>
#include <QString>

class QCheckBox;
class QLineEdit;
class QPushButton;

class TfrmTester : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmTester(QWidget* parent = nullptr);

    // OK is enabled exactly when the trimmed begin mark is not empty, the
    // trimmed end mark is not empty or a line end ends the stretch, and the
    // two trimmed marks differ.
    void edtZnakOdChange();
    void FormShow();

    // What the run takes: the marks trimmed, the untranslated mark as typed.
    QString BeginMark() const;
    QString EndMark() const;

    QLineEdit* edtZnakOd = nullptr;
    QLineEdit* edtZnakDo = nullptr;
    QCheckBox* chbEnterZnakDo = nullptr;
    QCheckBox* chbInicjalizuj = nullptr;
    QLineEdit* edtZnakNieprzetlumaczone = nullptr;
    QPushButton* btnOK = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
};

// The program's one instance, made on first use.
TfrmTester& frmTester();
