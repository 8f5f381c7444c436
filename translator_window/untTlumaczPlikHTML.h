#pragma once
// Translation of a whole HTML or XML file from disk into a new file: the
// dialog TfrmTlumaczPlikHTML that asks for the input and output file, the
// direction and the output encoding, and the run itself (RunHtmlFile) over
// the translation core's HTML worker, which translates the text between the
// tags and passes the markup through as it was. Window thread only.

#include <QDialog>
#include <QString>

#include <functional>

#include "foundation/untCodePages.h"
#include "foundation/untQXRConsts.h"

class QCheckBox;
class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmTlumaczPlikHTML : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmTlumaczPlikHTML(QWidget* parent = nullptr);

    // Shows the dialog modally; true after OK with an encoding item
    // selected. encodingChosen: an item other than "(nie zmieniaj)";
    // encoding: its encoding then.
    bool Execute(bool& encodingChosen, TEncodingId& encoding);
    // The direction of the selected item; 0 with none.
    TDirectionId ChosenDirection() const;
    // The output name offered for an input file: the suffix of the settings
    // before the extension of the file name, or after a name without one.
    static QString SuggestedOutputName(const QString& inputName);
    void btnPlikInClick();
    void btnPlikOutClick();
    void ApplyTexts();

    QLabel* lblPlikIn = nullptr;
    QLineEdit* edtPlikIn = nullptr;
    QPushButton* btnPlikIn = nullptr;
    QLabel* lblPlikOut = nullptr;
    QLineEdit* edtPlikOut = nullptr;
    QPushButton* btnPlikOut = nullptr;
    QLabel* lblDirection = nullptr;
    QComboBox* cmbDirection = nullptr;
    QLabel* lblKodowanie = nullptr;
    QComboBox* cmbKodowanie = nullptr;
    QCheckBox* chbOtworzPoTlumaczeniu = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnuluj = nullptr;
    QFileDialog* dlgIn = nullptr;
    QFileDialog* dlgOut = nullptr;
};

TfrmTlumaczPlikHTML& frmTlumaczPlikHTML();

// One file run.
struct THtmlFileJob {
    QString InputName;
    QString OutputName;
    TDirectionId Direction = 0;
    bool EncodingChosen = false;
    TEncodingId Encoding = 0;
};

// How a file run ended.
enum class THtmlFileRunEnd {
    Translated,      // the output was written (also after a stop: what was translated, the rest as it was)
    InputUnreadable, // nothing was written
    OutputUnwritten, // the output file could not be written; an earlier one stays
    Failed,          // the worker failed; nothing was written
};

// Reads the input file, runs the HTML worker over it (the XML rules for a
// name ending in ".xml", any letter case), processing events until the
// worker has ended and asking it to stop once stopRequested answers true,
// and writes the output through the atomic save. The page is read as the
// text it is: UTF-16 or UTF-8 by its byte-order mark, else in the charset
// it declares (either HTML form, or the XML one), else in the code page of
// the source language. Without a chosen encoding the translation is written
// in the page's own; a chosen one is written and declared instead. A
// character an 8-bit encoding cannot hold becomes a character reference.
// The progress of the shared question dialog follows the lines. When the
// input cannot be read or the output written, systemError (when given)
// tells why: an errno value or a FileError value of platform/core/FileIO.h.
THtmlFileRunEnd RunHtmlFile(const THtmlFileJob& job, const std::function<bool()>& stopRequested,
                            int* systemError = nullptr);
