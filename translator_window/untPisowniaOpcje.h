#pragma once
// The spelling options: which words the check accepts without looking them
// up, and in which dictionaries it looks for proposals. Modal; the boxes are
// filled from the settings when shown and stored on OK. One instance
// (frmPisowniaOpcje()); window thread only.

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QPushButton;

class TfrmPisowniaOpcje : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmPisowniaOpcje(QWidget* parent = nullptr);
    void ApplyInterfaceTexts();

    QGroupBox* grbIgnoruj = nullptr;
    QCheckBox* chbIgnorujDuze = nullptr;
    QCheckBox* chbIgnorujZCyframi = nullptr;
    QCheckBox* chbIgnorujPowtorzone = nullptr;
    QGroupBox* grbPropozycje = nullptr;
    QCheckBox* chbProponujZSG = nullptr;
    QCheckBox* chbProponujZSO = nullptr;
    QCheckBox* chbProponujZSU = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnuluj = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void Store();
};

TfrmPisowniaOpcje& frmPisowniaOpcje();
