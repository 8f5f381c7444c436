#pragma once
// The small modal dialog that asks for the file and the description of a
// user dictionary: to create a new one (mode 0), to add an existing file
// (mode 1) or to change one (mode 2). The path is chosen only through the
// file dialog ("..."); the caller fills both edits before Execute and reads
// them after. Window thread only.

#include <QDialog>

class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;

class TfrmSlownikiUzytkownikaDodaj : public QDialog {
    Q_OBJECT

  public:
    static constexpr int ModeNew = 0;
    static constexpr int ModeOpen = 1;
    static constexpr int ModeEdit = 2;

    explicit TfrmSlownikiUzytkownikaDodaj(QWidget* parent = nullptr);

    // The texts of the mode, the path edit focused, shown modally; the
    // dialog's result.
    int Execute(int mode);
    void ApplyTexts();
    int Mode() const { return mode_; }
    // The file dialog of the mode: open in mode 1, save otherwise.
    QFileDialog* FileDialog() const;

    QLabel* lblPlik = nullptr;
    QLineEdit* edtPlik = nullptr;
    QPushButton* btnPlik = nullptr;
    QLabel* lblOpis = nullptr;
    QLineEdit* edtOpis = nullptr;
    QPushButton* btnDodaj = nullptr;
    QPushButton* btnAnuluj = nullptr;
    QFileDialog* dlgOtworz = nullptr;
    QFileDialog* dlgZapisz = nullptr;

  private:
    void ChooseFile();
    void EditChanged();

    int mode_ = ModeNew;
};
