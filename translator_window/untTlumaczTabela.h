#pragma once
// The table of alternatives of a translation run in working mode 1: one
// column per word of the utterance (each word followed by the words of its
// bracketed parts), the source word in row 0 and the word's candidates
// below, so row 1 always shows the chosen translations. A double click
// chooses a candidate, a typed text becomes a new candidate (or chooses the
// candidate it equals), and a column dragged to another place moves the
// word in the translation. The run waits while the table shows its
// utterance; the table stays visible until the run refills it for the next
// one or hides it at its end, its controls disabled once the run goes on.
// Window thread only.

#include <QDialog>
#include <QString>

#include <cstdint>

#include "foundation/untLangTypes.h"
#include "foundation/untQXRConsts.h"

class QPushButton;
class QTableWidget;
class TCustomWypowiedzenie;
class TTranslatorThread;

class TfrmTlumaczTabela : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmTlumaczTabela(QWidget* parent = nullptr);

    void SetDirection(TDirectionId direction);
    // The run's current utterance into an emptied table; shows the window.
    void FillTable(TTranslatorThread& run);
    // The columns of the run's current utterance (the refill); the widths
    // follow the texts when the run's TableAutoWidth is set.
    void FillTableColumns(TTranslatorThread& run);
    void Forget(const TTranslatorThread& run);
    void ApplyTexts();
    void AfterLoad();
    void BeforeSave();

    TDirectionId Direction = 0;
    TLanguageId SourceLanguage = 0;
    TLanguageId TargetLanguage = 0;
    std::uint8_t EditPending = 0;
    std::int32_t EditCol = -1;
    std::int32_t EditRow = -1;
    QString EditOldText;

    QTableWidget* sgrZnaczenia = nullptr;
    QPushButton* btnZnaczeniaDodaj = nullptr;
    QPushButton* btnZnaczeniaKontynuuj = nullptr;
    QPushButton* btnZnaczeniaKoniec = nullptr;

  protected:
    void reject() override {}
    void resizeEvent(QResizeEvent* event) override;

  private:
    friend class TTableEditDelegate;
    int FillWords(TTranslatorThread& run, TCustomWypowiedzenie& u, int column);
    void StartEdit(int row, int column);
    void CommitEdit();
    void CellDoubleClicked(int row, int column);
    void ColumnMoved(int from, int to);
    void AddEntry();
    void EnableChoice(bool on);
    bool Waiting() const;
    void ApplyFonts();

    TTranslatorThread* run_ = nullptr;
    bool filling_ = false;
};
