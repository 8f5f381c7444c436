#pragma once
// The word-frequency lists that translation runs collect while the developer
// option to follow frequencies is on: one list per number, shown word by word
// with counts, cleaned of the words the dictionaries now know, reported as
// text and kept in the data folder in "freq_<product>_<mode>.dat".
//
// Created at start in every build; the lists are loaded after the settings
// and saved before them, from and to the file only in developer builds, and
// the program reaches the window only in developer builds. Its texts are
// fixed Polish texts. Window thread only.

#include <QDialog>
#include <QString>

#include <functional>
#include <string>

class QCheckBox;
class QComboBox;
class QFileDialog;
class QPushButton;
class QTableWidget;
class TFrekwencja;
class TPodZestawSlownikow;

// The process-wide frequency lists.
TFrekwencja& Frequencies();

class TfrmTestyFrekwencja : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmTestyFrekwencja(QWidget* parent = nullptr);

    void TntFormShow();
    void cmbFreqChange();
    void btnCzyscClick();
    void btnEksportClick();
    // Deletes from every list each word that the forms index or the main
    // dictionary of the pair holds exactly; unknown words keep their order.
    void btnSprawdzClick();
    void btnOKClick();

    // The settings' option into the check box and, in developer builds, the
    // lists from the file (a missing file gives empty lists).
    void LoadFrequencies();
    // The check box into the option and, in developer builds, the lists to
    // the file.
    void SaveFrequencies();
    // The file in the data folder, and its reading and writing in any build.
    static std::string FrequencyFileName();
    static bool LoadFrequencyFile();
    static bool SaveFrequencyFile();

    // The sub-set whose forms index and main dictionary the check reads: the
    // translator pair's, client key 1, unless replaced (tests).
    std::function<TPodZestawSlownikow*()> PairSubSet;
    // The Yes/No question of the clear command; the shared question dialog
    // unless replaced.
    std::function<bool(const QString&)> AskYesNo;

    QComboBox* cmbFreq = nullptr;
    QPushButton* btnSprawdz = nullptr;
    QPushButton* btnCzysc = nullptr;
    QTableWidget* sgrFreq = nullptr;
    QPushButton* btnEksport = nullptr;
    QCheckBox* chbFreqSledz = nullptr;
    QPushButton* btnOK = nullptr;
    QFileDialog* svdZapisz = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
};

// The program's one instance, made on first use; it registers its load and
// save handlers with the settings in the translator modes.
TfrmTestyFrekwencja& frmTestyFrekwencja();
