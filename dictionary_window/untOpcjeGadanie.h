#pragma once
// The speech page of both options dialogs. The program speaks nothing: the
// page shows its controls and reads, stores and tests nothing. Window
// thread only.

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;

class TfraOpcjeGadanieTemplate : public QWidget {
    Q_OBJECT
  public:
    explicit TfraOpcjeGadanieTemplate(QWidget* parent = nullptr);

    void LoadFromSettings();
    void StoreToSettings();
    void ApplyTexts();
    void ArrangeControls();

    QGroupBox* gbxGadanie = nullptr;
    QLabel* lblGlos = nullptr;
    QComboBox* cmbGlos = nullptr;
    QLabel* lblGlosnosc = nullptr;
    QSlider* trbGlosnosc = nullptr;
    QLabel* lblSzybkosc = nullptr;
    QSlider* trbSzybkosc = nullptr;
    QLabel* lblFormat = nullptr;
    QComboBox* cmbFormat = nullptr;
    QPushButton* btnTest = nullptr;
    QLineEdit* edtTest = nullptr;

  private:
    bool loading_ = false;
};
