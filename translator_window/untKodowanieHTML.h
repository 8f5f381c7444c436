#pragma once
// The choice of an output encoding that the file dialogs share: a drop-down
// list offering no conversion and four encodings, and the small encoding
// dialog TfrmKodowanie, which follows the interface language (no command of
// this program opens it). Window thread only.

#include <QDialog>

#include "foundation/untCodePages.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;

// Items: "(nie zmieniaj)", then Windows-1250, Windows-1252, ISO-8859-2 and
// UTF-8; the first selected.
void FillEncodingCombo(QComboBox* box);
// An item other than the first is selected.
bool EncodingChosen(const QComboBox* box);
// The encoding of the selected item; 0 for the first (no conversion).
TEncodingId ChosenEncoding(const QComboBox* box);

class TfrmKodowanie : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmKodowanie(QWidget* parent = nullptr);
    void ApplyTexts();

    QGroupBox* gbxKodowanie = nullptr;
    QComboBox* cmbKodowanie = nullptr;
    QCheckBox* chbZastosujDoWszystkich = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnuluj = nullptr;
};

TfrmKodowanie& frmKodowanie();
