#pragma once
// The find dialog and the replace dialog: small modeless windows that search
// the active pane of the current translation tab. Neither knows the editor:
// each calls its current owner through OnAction with an action code, and the
// tab that is current binds both to itself. Window thread only.

#include <QDialog>
#include <QPointer>
#include <QRect>

#include <functional>
#include <utility>
#include <vector>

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

// What both dialogs have: the find box, the two options, find next and
// cancel, and the busy state in which cancel asks the owner to stop.
class TSearchDialog : public QDialog {
    Q_OBJECT

  public:
    QLabel* lblZnajdz = nullptr;
    QLineEdit* edtZnajdz = nullptr;
    QCheckBox* chbTylkoCaleWyrazy = nullptr;
    QCheckBox* chbUwzgledniajWielkoscLiter = nullptr;
    QPushButton* btnZnajdzNastepny = nullptr;
    QPushButton* btnAnuluj = nullptr;

    // Esc and the window's close: as the cancel button.
    void reject() override;

  protected:
    TSearchDialog(const QString& name, int width, int height, int editWidth, int buttonLeft);
    // The commands are enabled exactly when the find box holds text and the
    // dialog is not busy.
    virtual void UpdateButtons();
    void SetBusy(bool on);
    bool Busy() const { return busy_; }
    virtual void Fire(int action) = 0;
    QCheckBox* AddCheckBox(int y);
    QPushButton* AddButton(int y);
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // After the texts change: the options take the width their texts need,
    // the boxes and buttons to their right and the dialog widen with them.
    void FitTexts();

  private:
    int buttonLeft_;
    bool busy_ = false;
    // The controls' places as made, before any widening.
    std::vector<std::pair<QPointer<QWidget>, QRect>> baseGeometry_;
    QSize baseSize_;
};

class TfrmZnajdz : public TSearchDialog {
    Q_OBJECT

  public:
    explicit TfrmZnajdz(QWidget* parent = nullptr);

    // The find box takes the interface font for the language and types the
    // language's special letters.
    void SetLanguage(TLanguageId language);
    void ApplyInterfaceTexts();
    void SetSearching(bool on) { SetBusy(on); }
    bool Searching() const { return Busy(); }

    std::function<void(TfrmZnajdz& dialog, int action)> OnAction;

    QCheckBox* chbSzukajWCalymDokumencie = nullptr;

  protected:
    void Fire(int action) override;
};

class TfrmZamien : public TSearchDialog {
    Q_OBJECT

  public:
    explicit TfrmZamien(QWidget* parent = nullptr);

    // Both boxes take the interface font for the language.
    void SetLanguage(TLanguageId language);
    void ApplyInterfaceTexts();
    // Off also puts the progress bar back to its minimum.
    void SetReplacing(bool on);
    bool Replacing() const { return Busy(); }
    void SetProgress(int position);
    void SetProgressMin(int minimum);
    void SetProgressMax(int maximum);
    int ProgressMax() const;

    std::function<void(TfrmZamien& dialog, int action)> OnAction;

    QLabel* lblZamien = nullptr;
    QLineEdit* edtZamien = nullptr;
    QCheckBox* chbWCalymDokumencie = nullptr;
    QPushButton* btnZamien = nullptr;
    QPushButton* btnZamienWszystko = nullptr;
    QProgressBar* prbPostep = nullptr;

  protected:
    void UpdateButtons() override;
    void Fire(int action) override;
    void hideEvent(QHideEvent* event) override;
};
