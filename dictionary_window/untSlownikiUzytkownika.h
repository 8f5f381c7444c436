#pragma once
// The window that lists the user dictionaries of a direction: their files,
// descriptions, numbers of entries and which one is current; it creates a
// new dictionary, adds an existing file, changes a dictionary's file or
// description, removes one (deleting its file) and makes one current. The
// first row is the default dictionary, which can be made current but never
// changed or removed. The list and its files belong to the direction's
// dictionary set (TSlownikiUzytkownika); the switch of the current one to
// the settings. Modal; window thread only; rows are list indexes (0-based).

#include <QDialog>

#include "foundation/untQXRConsts.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class TSlownikiUzytkownika;
class TfrmSlownikiUzytkownikaDodaj;

class TfrmSlownikiUzytkownika : public QDialog {
    Q_OBJECT

  public:
    explicit TfrmSlownikiUzytkownika(QWidget* parent = nullptr);

    // The direction set and the window shown modally.
    int Execute(TDirectionId direction);
    void ApplySettings();
    void ApplyTexts();
    // Nothing when unchanged; else the pair's dictionaries are loaded and
    // the list filled with row 0 selected.
    void SetPair(TDirectionId direction);
    void FillList(int select);
    void UpdateButtons();
    // The dictionary dialog in a mode (TfrmSlownikiUzytkownikaDodaj), then
    // the list operation; a failure is shown in a message. True on success.
    bool EditDictionary(int mode);
    // After the confirmation: the current one handed to the default first,
    // the entry removed and its file deleted.
    void RemoveClicked();
    void SetCurrentClicked();

    TDirectionId Direction() const { return direction_; }
    TSlownikiUzytkownika* List() const;
    // The selected row; -1 with none.
    int SelectedRow() const;

    QLabel* lblDirection = nullptr;
    QComboBox* cmbDirection = nullptr;
    QTreeWidget* lsvSlowniki = nullptr;
    QPushButton* btnDodaj = nullptr;
    QPushButton* btnOtworz = nullptr;
    QPushButton* btnEdytuj = nullptr;
    QPushButton* btnUsun = nullptr;
    QPushButton* btnUstawBiezacy = nullptr;
    QPushButton* btnZamknij = nullptr;
    TfrmSlownikiUzytkownikaDodaj* frmDodaj = nullptr;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void ResizeColumns();

    TDirectionId direction_ = 0;
};

// The process-wide list window, made on first use on the window thread.
TfrmSlownikiUzytkownika& frmSlownikiUzytkownika();
