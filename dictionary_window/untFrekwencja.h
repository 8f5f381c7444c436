#pragma once
// The frequency-analysis window of developer builds: it reads the source
// text of a translation window line by line and lists how often each word
// found in the pair's dictionaries (or its base form, or its grammar codes)
// and each word not found occurs, sorted by count. The counting itself is
// TFrequencyAnalysis (lookup/); the two phrase helpers that the translator
// window uses in every build are LookupParticipleForm and LongestPhraseAt
// there, reached here over the window's own views.
//
// The program offers the window only in developer builds (DeveloperBuild());
// the class is built and tested in every build. Window thread only: the scan
// processes pending events after each line, so the stop button works.

#include <QDialog>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/untLangTypes.h"
#include "foundation/untQXRConsts.h"

class QButtonGroup;
class QCheckBox;
class QFileDialog;
class QLabel;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QPlainTextEdit;
class QTextEdit;
class QTimer;
class TFrequencyAnalysis;
class TTransSlownik;
class TTransSlownikOdwolan;
class TPodZestawSlownikow;

class TfrmFrekwencja : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmFrekwencja(QWidget* parent = nullptr);
    ~TfrmFrekwencja() override;

    // Whether the program offers the window (developer builds only).
    static bool Offered();

    // The pair's dictionaries loaded, its sub-set of client key 3 taken, the
    // editor remembered; Analyse then shows the window modally.
    void Prepare(TDirectionId direction, QTextEdit* editor);
    void Analyse(TDirectionId direction, QTextEdit* editor);

    // The phrase helpers of lookup/untFrequencyAnalysis.h; the phrase is read
    // in the language of the last analysis (Polish before the first).
    static bool LookupParticipleForm(TTransSlownikOdwolan& forms, std::string_view word);
    int LongestPhraseAt(TTransSlownik& forms, TTransSlownik& main, TTransSlownik& user, std::string_view text,
                        bool sentenceStart) const;

    // Start, or ask a running analysis to stop.
    void btnAnalizujClick();
    // Writes the lines of a result page (0 found, 1 phrases, 2 not found) as
    // UTF-16LE text with a byte-order mark through the atomic save; a
    // failure is ignored, as the window reports none.
    bool SavePage(int page, const std::string& path) const;
    void TimerTimer();

    TLanguageId AnalysisLanguage = 0;
    TPodZestawSlownikow* SubSet = nullptr;
    QTextEdit* Editor = nullptr;
    int Kind = 0;
    bool Running = false;
    bool StopRequested = false;
    std::int64_t ElapsedSeconds = 0;
    std::int64_t RemainingSeconds = 0;
    // The message at the end of an analysis; the shared question dialog
    // unless replaced (tests).
    std::function<void(const QString&)> ShowMessage;
    // Called after each line of the scan (tests stop an analysis from here).
    std::function<void(int line)> OnLine;

    QButtonGroup* rgpAnaliza = nullptr;
    QCheckBox* chbLacz = nullptr;
    QCheckBox* chbZwroty = nullptr;
    QCheckBox* chbZwrotyOsobno = nullptr;
    QCheckBox* chbApostrof = nullptr;
    QLabel* lblCzasElapsed = nullptr;
    QLabel* lblCzasLeft = nullptr;
    QTabWidget* PageControl1 = nullptr;
    QPlainTextEdit* redZnal = nullptr;
    QPlainTextEdit* redZwroty = nullptr;
    QPlainTextEdit* redNieZnal = nullptr;
    QPushButton* btnZnalPlik = nullptr;
    QPushButton* btnZwrotyPlik = nullptr;
    QPushButton* btnNieZnalPlik = nullptr;
    QProgressBar* prbPostep = nullptr;
    QLabel* lblPostep = nullptr;
    QPushButton* btnAnalizuj = nullptr;
    QPushButton* btnZamknij = nullptr;
    QFileDialog* dlgPlik = nullptr;
    QTimer* Timer = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void rgpAnalizaClick();
    void Scan(TFrequencyAnalysis& analysis);
    void ShowResults(const TFrequencyAnalysis& analysis);
    void SaveWithDialog(int page);
    void ClearResults();

    QPlainTextEdit* Page(int page) const;
};
