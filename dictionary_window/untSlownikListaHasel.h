#pragma once
// The headword-list tool of the dictionary's editors: renders the entries of
// a typed list of headwords into one formatted text, renders every entry of
// the main dictionary into numbered RTF files, writes every entry as a plain
// text line and counts headwords, sub-records, meanings and phrases. It uses
// the dictionary window's look-up and renderer; only the main view of the
// sub-set it is given is read.
//
// The program offers the tool only in developer builds (DeveloperBuild());
// the class is built and tested in every build. Its texts are fixed Polish
// texts. Window thread only: the long commands process pending events after
// each entry, so the stop button works.

#include <QDialog>
#include <QString>

#include <functional>

#include "foundation/untQXRConsts.h"

class QFileDialog;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QTextEdit;
class TfrmSlownikZew;
class TPodZestawSlownikow;

class TfrmSlownikListaHasel : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmSlownikListaHasel(QWidget* parent = nullptr);
    ~TfrmSlownikListaHasel() override;

    // Stores the window, its direction and sub-set; Execute then shows the
    // tool modally.
    void Prepare(TfrmSlownikZew* window, TDirectionId direction, TPodZestawSlownikow* subSet);
    void Execute(TfrmSlownikZew* window, TDirectionId direction, TPodZestawSlownikow* subSet);

    // Entries of the listed headwords into the result; the phrases setting
    // is switched off for the run and restored after it.
    void btnStartClick();
    // All entries as numbered RTF files "<name>1.rtf", "<name>2.rtf" ...,
    // a new file before every entry whose index plus 1 is a multiple of
    // PartSize; a click while it runs requests a stop.
    void btnWszystkieClick();
    // All entries as text lines, references expanded.
    void btnWszystkie2Click();
    // Counts the main dictionary; a click while it runs requests a stop.
    void btnLiczClick();
    void btnZapiszClick();
    void btnKopiujClick();

    static constexpr int PartSize = 10000;

    TfrmSlownikZew* Window = nullptr;
    TDirectionId Direction = 0;
    TPodZestawSlownikow* SubSet = nullptr;
    bool Running = false;
    bool StopRequested = false;

    // The messages of the tool; the shared question dialog unless replaced
    // (tests).
    std::function<void(const QString&)> ShowMessage;
    // Called before each entry of the RTF and count runs (tests stop a run
    // from here, or make an entry fail).
    std::function<void(int index)> OnEntry;

    QLabel* Label1 = nullptr;
    QPlainTextEdit* memLista = nullptr;
    QLabel* Label2 = nullptr;
    QTextEdit* redLista = nullptr;
    QPushButton* btnKopiuj = nullptr;
    QPushButton* btnStart = nullptr;
    QPushButton* btnZapisz = nullptr;
    QPushButton* btnWszystkie2 = nullptr;
    QPushButton* btnWszystkie = nullptr;
    QPushButton* btnLicz = nullptr;
    QProgressBar* prbPostep = nullptr;
    QPushButton* btnZamknij = nullptr;
    QFileDialog* dlgZapisz = nullptr;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // The save dialog's file; empty when cancelled.
    QString AskFileName();
    void AppendLine(QTextEdit* edit, const QString& line);
    void Step(int position);
    void EndRun(QPushButton* button, const QString& caption);
};

// The program's one instance, made on first use.
TfrmSlownikListaHasel& frmSlownikListaHasel();

// The dictionary window's test menu "Testy", made only in developer builds:
// the headword-list tool and, in the main role, the fixed screen size and
// the forced reload of the dictionaries.
void BuildDictionaryTestMenu(TfrmSlownikZew& window);
