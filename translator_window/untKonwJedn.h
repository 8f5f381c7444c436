#pragma once
// The unit converter: a small always-on-top tool window that converts a
// number between the measure units of one group (length, area, volume, mass,
// temperature) through ConvertUnit.
//
// The number is read with "," and "." alike as the decimal point, whatever
// the locale; the result is shown in the locale's number format with the
// chosen count of decimals and at most 9 significant digits. Window thread
// only.

#include <QWidget>

#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

class TfrmKonwJedn : public QWidget {
    Q_OBJECT
  public:
    explicit TfrmKonwJedn(QWidget* parent = nullptr);

    void ApplyInterfaceTexts();
    // Refills both unit lists with the units of the selected group.
    void FillUnitLists();
    // The selected group changed.
    void GroupClicked();
    // Converts the number into the result box.
    void Calculate();
    // The selected group, 0 to 4.
    int Group() const;
    void SetGroup(int group);

    QGroupBox* rgJedn = nullptr;
    std::vector<QRadioButton*> GroupButtons;
    QLineEdit* edtLiczba = nullptr;
    QComboBox* cmbJednostki1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* edtWynik = nullptr;
    QComboBox* cmbJednostki2 = nullptr;
    QLabel* lblCyfry = nullptr;
    QSpinBox* edtCyfry = nullptr;
    QPushButton* btnZamknij = nullptr;
    // The unit code of every item of both unit lists.
    std::vector<int> UnitCodes;

  protected:
    void showEvent(QShowEvent* event) override;
};
