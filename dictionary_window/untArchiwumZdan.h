#pragma once
// The sentence archive window: pages through the archive of one direction
// (or through the hits of a search in it), shows the translations of the
// selected sentence, deletes sentences and translations, opens the add and
// edit dialog and edits the three archive options of the settings, which
// take effect at once. What it deletes is saved at once, as what the add
// and edit dialog stores is.
//
// It reads the sentence view of the pair's sub-set of client key 3 and
// hears the changes of the pair's set through the set's sentence callback,
// which it installs. The sentence list holds only the page that starts at
// the scroll bar's position P: list row r is sentence P + r (0-based).
// Non-modal and always on top; closing hides it and leaves the search hits.
// Window thread only.

#include <QString>
#include <QWidget>

#include "foundation/untQXRConsts.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class QSpinBox;
class QStatusBar;
class TPagedList;
class TPodZestawSlownikow;
class TTransSlownikZdan;

class TfrmArchiwumZdan : public QWidget {
    Q_OBJECT

  public:
    explicit TfrmArchiwumZdan(QWidget* parent = nullptr);

    // The direction set, the options read from the settings, the search
    // hits left, the window shown on the first page.
    void ShowForPair(TDirectionId direction);
    void SetPair(TDirectionId direction);
    void ApplySettings();
    void ApplyTexts();

    // N, R, the scroll bar's range and, outside the hits, the count line.
    void UpdateCounts();
    // The page from sentence `first`, then row `row` selected (see
    // SelectSentence); nothing while the window is hidden.
    void FillPage(int first, int row);
    // Row -2, or a row at or after the end, is the last row; a valid row is
    // selected and its translations shown, the translation row `translation`
    // selected as SelectTranslation does.
    void SelectSentence(int row, int translation = -1);
    void SelectTranslation(int row);
    // A change of the archive reported by the sentence view: kind 0 added or
    // changed, 1 deleted, at the entry index.
    void SentencesChanged(int kind, int index);

    // The commands.
    void SearchClicked();
    void ShowAllClicked();
    void DeleteSentenceClicked();
    void DeleteTranslationClicked();
    void AddClicked();
    void AddTranslationClicked();
    void EditTranslationClicked();

    TDirectionId Direction() const { return direction_; }
    TTransSlownikZdan* View() const;
    bool ShowingHits() const;
    int Total() const { return total_; }
    int PageRows() const { return rows_; }
    int Position() const;

    QLabel* lblDirection = nullptr;
    QComboBox* cmbDirection = nullptr;
    QWidget* pnlSzukaj = nullptr;
    QLabel* lblSzukaj = nullptr;
    QLineEdit* edtSzukaj = nullptr;
    QCheckBox* chbCaleSlowa = nullptr;
    QCheckBox* chbMatchCase = nullptr;
    QPushButton* btnSzukaj = nullptr;
    QPushButton* btnPokazWszystkie = nullptr;
    QLabel* lblZdania = nullptr;
    TPagedList* pnlZdania = nullptr;
    QListWidget* lsbZdania = nullptr;
    QScrollBar* scbZdania = nullptr;
    QPushButton* btnDodaj = nullptr;
    QPushButton* btnUsun = nullptr;
    QLabel* lblTlum = nullptr;
    QListWidget* lsbTlum = nullptr;
    QPushButton* btnDodajTlum = nullptr;
    QPushButton* btnUsunTlum = nullptr;
    QPushButton* btnEdytujTlum = nullptr;
    QCheckBox* chbUzywajArchiwum = nullptr;
    QCheckBox* chbTlumaczenieDoArchiwum = nullptr;
    QLabel* lblProcent = nullptr;
    QSpinBox* updProcent = nullptr;
    QLineEdit* edtProcent = nullptr;
    QLabel* lblProcent2 = nullptr;
    QStatusBar* stbZdania = nullptr;
    QPushButton* btnZamknij = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void LeaveHits();
    // Runs the last search again after a change the view does not report
    // while its hits are shown; the page and the sentence row stay.
    void RefreshHits(int sentenceRow);
    void ListResized();
    void UpdateButtons();
    QString SentenceText() const;
    QString TranslationText() const;
    void Status(const QString& text);

    TDirectionId direction_ = 0;
    TLanguageId source_ = 0;
    TLanguageId target_ = 0;
    TPodZestawSlownikow* subSet_ = nullptr;
    int total_ = 0;
    int rows_ = 0;
    // The search whose hits are shown.
    QString searchText_;
    bool searchWhole_ = false;
    bool searchCase_ = false;
};

// The shared window, made on first use.
TfrmArchiwumZdan& frmArchiwumZdan();
