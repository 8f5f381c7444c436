#pragma once
// The Russian grammar page of the translator options (shown only in products
// with Russian): how Russian words without a translation are written, how
// unknown and untranslated words are written in Russian output, and the
// pronoun, tense and mood choices of Russian to Polish. Lists only, each
// list's item index its setting's value ("radziecki" item 0 sets its flag).
// Window thread only.

#include <QWidget>

#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;

class TfraOpcjeGramatykaRuTemplate : public QWidget {
    Q_OBJECT
  public:
    explicit TfraOpcjeGramatykaRuTemplate(QWidget* parent = nullptr);

    void LoadFromSettings();
    void StoreToSettings();
    void ApplyTexts();
    void ArrangeControls();

    QGroupBox* gbxRuTekstWyjsciowyZRosyjskiego = nullptr;
    QComboBox* cmbRuXxNieznane = nullptr;
    QComboBox* cmbRuXxNietlumaczone = nullptr;
    QGroupBox* gbxRuTekstWyjsciowyNaRosyjski = nullptr;
    QComboBox* cmbxxRuNieznane = nullptr;
    QComboBox* cmbxxRuNietlumaczone = nullptr;
    QGroupBox* gbxOpcjeTlumRuPl = nullptr;
    QComboBox* cmbZaimekVyRuPl = nullptr;
    QComboBox* cmbZaimekMyRuPl = nullptr;
    QComboBox* cmbZaimekOniRuPl = nullptr;
    QComboBox* cmbRusGramCzasPrzyszly = nullptr;
    QComboBox* cmbRusGramTrybRozkazujacy = nullptr;
    QComboBox* cmbTlumaczSovetskij = nullptr;

  private:
    struct TRow {
        QLabel* Label;
        QComboBox* List;
        int Caption;
        std::vector<int> Items;
    };
    std::vector<TRow> rows_;
};
