#pragma once
// The Polish grammar page of the translator options: courtesy forms of
// Polish source text, the options of translating into Polish, and per target
// language of the product the word-order options of translating from Polish
// (their groups share one place under the "into Polish" group). Window
// thread only.

#include <QWidget>

#include <array>

#include "foundation/untLangTypes.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

class TfraOpcjeGramatykaPlTemplate : public QWidget {
    Q_OBJECT
  public:
    explicit TfraOpcjeGramatykaPlTemplate(QWidget* parent = nullptr);

    void LoadFromSettings();
    void StoreToSettings();
    void ApplyTexts();
    void ArrangeControls();

    QGroupBox* gbxTlumaczenieZPolskiego = nullptr;
    QCheckBox* chbPlPanPaniGrzecznosciowe = nullptr;
    QGroupBox* gbxTlumaczenieNaPolski = nullptr;
    QCheckBox* chbPlPomijajZaimkiXxPl = nullptr;
    QCheckBox* chbPlTyWyZwielkiejXxPl = nullptr;
    QCheckBox* chbPlImperativProszeXxPl = nullptr;
    QGroupBox* gbxPlTlumaczPlEs = nullptr;
    QCheckBox* chbPlZmieniajSzykPlEs = nullptr;
    QGroupBox* gbxPlTlumaczPlEn = nullptr;
    QCheckBox* chbPlZmieniajSzykPlEn = nullptr;
    QGroupBox* gbxPlTlumaczPlDe = nullptr;
    QCheckBox* chbPlZmieniajSzykPlDe = nullptr;
    QGroupBox* gbxPlTlumaczPlFr = nullptr;
    QCheckBox* chbPlZmieniajSzykPlFr = nullptr;
    QGroupBox* gbxPlTlumaczPlIt = nullptr;
    QCheckBox* chbPlZmieniajSzykPlIt = nullptr;
    QGroupBox* gbxPlTlumaczPlRu = nullptr;
    QLabel* lblPlTrybRozkazujacyPlRu = nullptr;
    QComboBox* cmbPlTrybRozkazujacyPlRu = nullptr;
    QCheckBox* chbPlZmieniajSzykPrzydawkiPrzymPlRu = nullptr;

  private:
    struct TTargetGroup {
        QGroupBox* Group;
        TLanguageId Language;
        int Caption;
    };
    std::array<TTargetGroup, 6> TargetGroups() const;
};
