#pragma once
// The words never translated of a direction: the list of source words that
// a translation copies unchanged, with the two flags of each (ignore letter
// case, include inflected forms). The window adds and removes words in the
// not-translate view of the pair's sub-set of client key 3 and saves the
// set's user data after each change (SaveChangedUserData).
// Non-modal; closing only hides it. Row i of the list is entry i of the
// view (0-based). Window thread only.

#include <QString>
#include <QWidget>

#include <cstdint>

#include "foundation/untQXRConsts.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TPodZestawSlownikow;
class TTransSlownikNieTlum;

class TfrmSlowaNietlumaczone : public QWidget {
    Q_OBJECT

  public:
    explicit TfrmSlowaNietlumaczone(QWidget* parent = nullptr);

    // The direction set, the list refilled, the window shown with the word
    // edit emptied and focused.
    void ShowForPair(TDirectionId direction);
    // Nothing when unchanged; otherwise the pair's set is loaded and the
    // list filled from its view.
    void SetPair(TDirectionId direction);
    void FillList();
    // The word of the edit, trimmed (and lower-cased when ignore case is
    // checked), stored with the flags of the check boxes; the new or the
    // already listed row is selected.
    void AddClicked();
    // Removes the selected word; nothing without a selection.
    void RemoveClicked();

    void ApplySettings();
    void ApplyTexts();

    TDirectionId Direction() const { return direction_; }
    TTransSlownikNieTlum* View() const;
    // The row text of entry i: the word, then " [ignoruj]" for W and
    // " [formy]" for F in the interface language.
    QString RowText(int index) const;

    QLabel* lblDirection = nullptr;
    QComboBox* cmbDirection = nullptr;
    QLineEdit* edtSlowo = nullptr;
    QPushButton* btnDodaj = nullptr;
    QCheckBox* chbIngorujWielkosc = nullptr;
    QCheckBox* chbUwzgledniajFormy = nullptr;
    QListWidget* lsbNieTlum = nullptr;
    QPushButton* btnUsun = nullptr;
    QPushButton* btnZamknij = nullptr;

  private:
    // After a change: the set's user data saved, the list filled again.
    void SaveAndFill();
    void WordChanged();
    void UpdateRemoveButton();

    TDirectionId direction_ = 0;
    TLanguageId source_ = 0;
    TLanguageId target_ = 0;
    TPodZestawSlownikow* subSet_ = nullptr;
};

// The shared window, made on first use.
TfrmSlowaNietlumaczone& frmSlowaNietlumaczone();
