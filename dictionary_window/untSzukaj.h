#pragma once
// The pattern search of the dictionary window: the user types a headword
// pattern ("?" any one character, "*" any run), chooses letter case and whole
// words, and every press of the search button hands the request to the
// handler the dictionary window set. Non-modal and on top; it stays open
// after each search and keeps its pattern. The two check boxes are stored in
// the settings as soon as they are clicked. Window thread only.

#include <QDialog>
#include <QString>

#include <functional>

#include "foundation/untQXRConsts.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmSzukaj : public QDialog {
    Q_OBJECT

  public:
    // sender, pattern, match case, whole word
    using TSearchHandler = std::function<void(TfrmSzukaj*, const QString&, bool, bool)>;

    explicit TfrmSzukaj(QWidget* parent = nullptr);

    // SetPair, the check boxes from the settings, then shown.
    void ShowForPair(TDirectionId direction);
    // Nothing when unchanged; otherwise the pattern box takes the interface
    // font in the source language's character set and its typing language.
    void SetPair(TDirectionId direction);

    void ApplySettings();
    void ApplyTexts();

    TDirectionId Direction() const { return direction_; }
    TSearchHandler SearchHandler;

    QLabel* lblSzukaj = nullptr;
    QLineEdit* edtSzukaj = nullptr;
    QLabel* lblInfo = nullptr;
    QCheckBox* chbMatchCase = nullptr;
    QCheckBox* chbWholeWord = nullptr;
    QPushButton* btnSzukaj = nullptr;
    QPushButton* btnZamknij = nullptr;

  private:
    void PatternChanged();
    void CheckBoxClicked();
    void SearchClicked();

    TDirectionId direction_ = 0;
};

// The shared dialog, made on first use.
TfrmSzukaj& frmSzukaj();
