#pragma once
// The inflection window: the user types a verb and sees its whole
// conjugation in a three-column grid, updated at every keystroke. The window
// works in one language, taken from the direction it is shown for: the
// source language, or the target language when only that one has an
// inflection table (so Spanish verbs are conjugated whichever way the
// Spanish-Polish pair is used). The verb's grammar code comes from the main
// dictionary of the direction's pair. Non-modal, on top and resizable; it
// changes no data. Window thread only.

#include <QWidget>

#include <string>
#include <string_view>

#include "foundation/untQXRConsts.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TfrmOdmieniacz : public QWidget {
    Q_OBJECT

  public:
    explicit TfrmOdmieniacz(QWidget* parent = nullptr);

    // SetDirection, then shown.
    void ShowForLanguage(TDirectionId direction);
    // Nothing when unchanged; otherwise the direction (reversed when only
    // its target language has a table) and its fonts and texts.
    void SetDirection(TDirectionId direction);
    // The table of an 8-bit word of the window's language into the grid;
    // without a table the grid keeps what it showed.
    void ShowTable(const std::string& word);
    // The grammar code to conjugate the word with; empty for a word on the
    // language's stop list, one not in the main dictionary, or (Spanish,
    // Italian, French) a word without a verb code "7".
    std::string VerbCode(std::string_view word);

    void ApplySettings();
    void ApplyTexts();

    TDirectionId Direction() const { return direction_; }
    TLanguageId Language() const { return language_; }

    QLabel* lblSlowo = nullptr;
    QLineEdit* edtSlowo = nullptr;
    QTableWidget* sgrOdmiana = nullptr;
    QPushButton* btnZamknij = nullptr;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void WordChanged();
    void FitColumns();

    TDirectionId direction_ = 0;
    TLanguageId language_ = LangFrench;
    QWidget* pnlTop_ = nullptr;
};

// The shared window, made on first use.
TfrmOdmieniacz& frmOdmieniacz();
