#pragma once
// The Spanish grammar page of the translator options: the Spanish output
// variant and how "Usted", "Ustedes", the speaker and the addressee are
// rendered in Polish. Lists only; each list's item index is its setting's
// value (the speaker and addressee lists: item 0 "mężczyzną" sets the flag).
// Window thread only.

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;

class TfraOpcjeGramatykaEsTemplate : public QWidget {
    Q_OBJECT
  public:
    explicit TfraOpcjeGramatykaEsTemplate(QWidget* parent = nullptr);

    void LoadFromSettings();
    void StoreToSettings();
    void ApplyTexts();
    void ArrangeControls();

    QGroupBox* gbxTlumaczenieNaHiszpanski = nullptr;
    QLabel* lblEsTekstWyjsciowy = nullptr;
    QComboBox* cmbEsTekstWyjsciowy = nullptr;
    QGroupBox* gbxEsTlumaczEsPl = nullptr;
    QLabel* lblEsZaimekUstedEsPl = nullptr;
    QComboBox* cmbEsZaimekUstedEsPl = nullptr;
    QLabel* lblEsZaimekUstedesEsPl = nullptr;
    QComboBox* cmbEsZaimekUstedesEsPl = nullptr;
    QLabel* lblEsPodmiotEsPl = nullptr;
    QComboBox* cmbEsPodmiotEsPl = nullptr;
    QLabel* lblEsRodzajZaimkaTuEsPl = nullptr;
    QComboBox* cmbEsRodzajZaimkaTuEsPl = nullptr;
};
