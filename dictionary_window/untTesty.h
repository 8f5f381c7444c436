#pragma once
// The developer options of the settings object (what the engine's analysis
// output shows, marks for unknown words and symbols, the comment filter, the
// phrase display) and two tools for Russian pronunciation data: the export
// of every headword of the translator pair's main dictionary with its Polish
// phonetic spelling, and the check of such a file, whose spellings written
// as heard are turned back into Russian and looked up.
//
// Created at start in every build; the program reaches it only in developer
// builds. Its texts are fixed Polish texts. Window thread only: the tools
// process pending events after each entry or line, so Stop works.

#include <QDialog>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class TPodZestawSlownikow;

// The sub-set that the developer tools read: the translator pair's, client
// key 1, its dictionaries loaded when needed; nullptr without a pair.
TPodZestawSlownikow* DeveloperToolsSubSet();

class TfrmTesty : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmTesty(QWidget* parent = nullptr);

    // The options into the controls, and back (the comment filter trimmed).
    void FormShow();
    void btnOKClick();
    // The two tools; neither starts while one runs. Each clears the stop
    // request when it starts, so a Stop pressed while none ran does not
    // keep the next run from working.
    void btnWymowaRuClick();
    void btnWymowaSprawdzClick();
    void btnStopClick();

    // The export line of a headword: its phonetic spelling without stress
    // marks and accents, " _ ", the headword, a blank and the phonetic
    // spelling in braces.
    static std::string PronunciationLine(const std::string& headword, const std::string& phonetic);

    bool Running = false;
    bool StopRequested = false;

    // The sub-set whose main dictionary the tools read: the translator
    // pair's, client key 1, unless replaced (tests).
    std::function<TPodZestawSlownikow*()> PairSubSet;
    // The messages of the tools; the shared question dialog unless replaced.
    std::function<void(const QString&)> ShowMessage;
    // Called after each entry or line the tools passed (tests press Stop
    // from here).
    std::function<void(int index)> OnStep;

    QListWidget* clbPokazWKodzie = nullptr;
    QCheckBox* chbTlumaczSpec = nullptr;
    QLineEdit* edtNieznane = nullptr;
    QLineEdit* edtZaznaczSymPref = nullptr;
    QLineEdit* edtZaznaczSymInne = nullptr;
    QLineEdit* edtTylkoKomentarze = nullptr;
    QCheckBox* chbTestyPokazZwroty = nullptr;
    QPushButton* btnWymowaRu = nullptr;
    QPushButton* btnWymowaSprawdz = nullptr;
    QPushButton* btnStop = nullptr;
    QLabel* lblWymowaRu = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnuluj = nullptr;
    QFileDialog* OpenDialog1 = nullptr;
    QFileDialog* SaveDialog1 = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QString AskFile(QFileDialog* dialog);
    // Shows the text being worked on and lets events run; true when a stop
    // was requested.
    bool Progress(const std::string& text, int index);
};

// The program's one instance, made on first use.
TfrmTesty& frmTesty();
