#pragma once
// The list of measure-unit conversions that a translation applies, per
// translation pair of the settings. Changes go straight into the settings'
// lists. Window thread only.

#include <QDialog>

#include <memory>
#include <vector>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
struct TLangugagePairUnitConversionItem;

class TfrmKonwersjaLista : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmKonwersjaLista(QWidget* parent = nullptr);

    // Fills the lists and shows the dialog modally.
    void ShowConversions();
    // The fillings that ShowConversions runs, in its order.
    void FillDirections();
    void FillConversionList();
    void FillSourceUnits();
    void FillTargetUnits();
    void AddClicked();
    void RemoveClicked();
    void ApplyTexts();

    QLabel* lblKierunek = nullptr;
    QComboBox* cmbKierunek = nullptr;
    QLabel* lblLista = nullptr;
    QListWidget* lsbLista = nullptr;
    QPushButton* btnUsun = nullptr;
    QLabel* lblJednostkiZ = nullptr;
    QComboBox* cmbJednostkiZ = nullptr;
    QLabel* lblJednostkiNa = nullptr;
    QComboBox* cmbJednostkiNa = nullptr;
    QPushButton* btnDodaj = nullptr;
    QPushButton* btnZamknij = nullptr;
    // The unit code of every item of the two unit lists.
    std::vector<int> SourceCodes;
    std::vector<int> TargetCodes;

  private:
    std::shared_ptr<TLangugagePairUnitConversionItem> SelectedPair() const;
};
