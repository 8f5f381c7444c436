#pragma once
// The one-line input dialog for text in a language of a translation pair:
// the edit shows the text in the language's font and types the language's
// special letters through the settings' keyboard maps (untKeyTyping.h).
// One instance is made with the other windows at start-up. Window thread
// only.

#include <QDialog>
#include <QString>

#include "foundation/untQXRConsts.h"

class QLineEdit;
class QPushButton;

class TfrmQXRInputBox : public QDialog {
    Q_OBJECT

  public:
    static constexpr int FormWidth = 342;
    static constexpr int FormHeight = 102;

    // Hooks the keyboard, registers ApplyTexts with the settings'
    // interface-text handlers and HookKeyboard with the after-load handlers;
    // both stop with the form.
    explicit TfrmQXRInputBox(QWidget* parent = nullptr);

    // Prepares the edit for the pair's source language, puts the text into
    // it all selected and shows the dialog modally; text then always gets
    // the edit's text. True when the dialog closed with OK.
    bool Execute(TDirectionId pair, QString& text);
    // The edit takes the face and size of the settings' interface font, and
    // as its tag the keyboard language of the pair's source language.
    void SetLanguage(TDirectionId pair);
    // Caption and Cancel button in the interface language.
    void ApplyTexts();
    // Attaches the settings' key handlers to the edit.
    void HookKeyboard();

    QLineEdit* edtText = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;
};

// The shared instance, made on first use; the program makes it with its
// other windows at start-up, before the settings are loaded.
TfrmQXRInputBox& frmQXRInputBox();
