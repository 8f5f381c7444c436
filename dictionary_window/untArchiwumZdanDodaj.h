#pragma once
// The modal dialog that stores a pair of sentences in the sentence archive
// of a direction: a new sentence with its translation (mode 0), one more
// translation of a sentence (mode 1), or a changed translation (mode 2);
// in modes 0 and 1 also reversed into the archive of the opposite direction
// when the user asks for it. Texts reach the archive as 8-bit text of their
// own languages; what is stored is saved at once (SaveChangedUserData).
// Window thread only.

#include <QDialog>
#include <QString>

#include "foundation/untQXRConsts.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TPodZestawSlownikow;

class TfrmArchiwumZdanDodaj : public QDialog {
    Q_OBJECT

  public:
    static constexpr int ModeAdd = 0;
    static constexpr int ModeAddTranslation = 1;
    static constexpr int ModeChange = 2;
    static constexpr int MinimumWidth = 390;

    explicit TfrmArchiwumZdanDodaj(QWidget* parent = nullptr);

    // Runs the dialog on the direction with the sentence and, in mode 2, the
    // translation to change; Accepted when the archive took the texts.
    int Execute(TDirectionId direction, const QString& sentence, int mode, const QString& translation);
    void SetPair(TDirectionId direction);
    void ApplySettings();
    void ApplyTexts();
    int Mode() const { return mode_; }

    QLabel* lblZdanie = nullptr;
    QLineEdit* edtZdanie = nullptr;
    QLabel* lblTlumaczenie = nullptr;
    QLineEdit* edtTlumaczenie = nullptr;
    QCheckBox* chbDodajDoOdwrotnego = nullptr;
    QPushButton* btnDodaj = nullptr;
    QPushButton* btnAnuluj = nullptr;

  private:
    void EditChanged();
    // Stores the texts; false when the archive refused them.
    bool Store();

    int mode_ = ModeAdd;
    TDirectionId direction_ = 0;
    TLanguageId source_ = 0;
    TLanguageId target_ = 0;
    TPodZestawSlownikow* subSet_ = nullptr;
    QString oldTranslation_;
};

// The shared dialog, made on first use.
TfrmArchiwumZdanDodaj& frmArchiwumZdanDodaj();
