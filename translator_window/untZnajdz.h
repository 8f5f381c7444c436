#pragma once
// The find dialog and the replace dialog: small modeless windows that search
// the active pane of the current translation tab. Neither knows the editor:
// each calls its current owner through OnAction with an action code, and the
// tab that is current binds both to itself. Window thread only.

#include <QDialog>

#include <functional>

#include "foundation/untLangTypes.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// Action codes of OnAction.
inline constexpr int FindActionNext = 0;
inline constexpr int FindActionReplace = 1;
inline constexpr int FindActionReplaceAll = 2;
inline constexpr int FindActionStop = 3;

class TfrmZnajdz : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmZnajdz(QWidget* parent = nullptr);

    // The find box takes the interface font for the language and types the
    // language's special letters.
    void SetLanguage(TLanguageId language);
    void ApplyInterfaceTexts();
    void SetSearching(bool on);
    bool Searching() const { return searching_; }

    std::function<void(TfrmZnajdz& dialog, int action)> OnAction;

    QLabel* lblZnajdz = nullptr;
    QLineEdit* edtZnajdz = nullptr;
    QCheckBox* chbTylkoCaleWyrazy = nullptr;
    QCheckBox* chbUwzgledniajWielkoscLiter = nullptr;
    QCheckBox* chbSzukajWCalymDokumencie = nullptr;
    QPushButton* btnZnajdzNastepny = nullptr;
    QPushButton* btnAnuluj = nullptr;

    // Esc and the window's close: as the cancel button.
    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void UpdateButtons();
    void btnZnajdzNastepnyClick();
    void btnAnulujClick();

    bool searching_ = false;
};

class TfrmZamien : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmZamien(QWidget* parent = nullptr);

    // Both boxes take the interface font for the language.
    void SetLanguage(TLanguageId language);
    void ApplyInterfaceTexts();
    // Off also puts the progress bar back to its minimum.
    void SetReplacing(bool on);
    bool Replacing() const { return replacing_; }
    void SetProgress(int position);
    void SetProgressMin(int minimum);
    void SetProgressMax(int maximum);
    int ProgressMax() const;

    std::function<void(TfrmZamien& dialog, int action)> OnAction;

    QLabel* lblZnajdz = nullptr;
    QLineEdit* edtZnajdz = nullptr;
    QLabel* lblZamien = nullptr;
    QLineEdit* edtZamien = nullptr;
    QCheckBox* chbTylkoCaleWyrazy = nullptr;
    QCheckBox* chbUwzgledniajWielkoscLiter = nullptr;
    QCheckBox* chbWCalymDokumencie = nullptr;
    QPushButton* btnZnajdzNastepny = nullptr;
    QPushButton* btnZamien = nullptr;
    QPushButton* btnZamienWszystko = nullptr;
    QPushButton* btnAnuluj = nullptr;
    QProgressBar* prbPostep = nullptr;

    void reject() override;

  protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void UpdateButtons();
    void Fire(int action);
    void btnAnulujClick();

    bool replacing_ = false;
};
