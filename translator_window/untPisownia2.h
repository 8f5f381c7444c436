#pragma once
// The spelling dialog: checks the text of a rich edit in the source
// language of a direction, shows each word the dictionaries do not know with
// the proposed corrections, and hands the user's answer to the check's
// worker (untPisowniaThread). One instance (frmPisownia2()) is reused;
// window thread only.

#include <QDialog>

#include <memory>
#include <string>

#include "foundation/untLangTypes.h"
#include "foundation/untQXRConsts.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;
class TSprawdzPisownieThread;

class TfrmPisownia2 : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmPisownia2(QWidget* parent = nullptr);
    ~TfrmPisownia2() override;

    // Checks the edit modally from its caret (or over its selection); returns
    // once the check and its worker have ended. A failure of the check ends
    // it with a message.
    void Execute(QTextEdit* edit, TDirectionId direction);
    void ApplyInterfaceTexts();

    // The worker's question: the word in the label and the correction box,
    // the proposals emptied.
    void ShowWord(const std::string& word, TLanguageId language);
    void AddProposal(const std::string& headword, TLanguageId language);

    QLabel* lblSlowo = nullptr;
    QLineEdit* edtZmien = nullptr;
    QListWidget* lsbZmien = nullptr;
    QPushButton* btnIgnoruj = nullptr;
    QPushButton* btnIgnorujAll = nullptr;
    QPushButton* btnZmien = nullptr;
    QPushButton* btnZmienAll = nullptr;
    QPushButton* btnDodaj = nullptr;
    QPushButton* btnOpcje = nullptr;
    QPushButton* btnZamknij = nullptr;

    // Esc and the window's close end the check.
    void reject() override;

  private:
    void SetLanguage(TDirectionId direction);
    void Answer(int kind);
    void AddWord();
    void UpdateButtons();

    TDirectionId direction_ = 0;
    TLanguageId language_ = 0;
    std::unique_ptr<TSprawdzPisownieThread> worker_;
};

TfrmPisownia2& frmPisownia2();
