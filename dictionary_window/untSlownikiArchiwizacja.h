#pragma once
// The dialog that saves the user's own data of the product (user
// dictionaries, notes, sentence archives, words never translated, both
// directions) into one archive file "*.asu", and restores them from one:
// it lists what was found or what the archive holds, all checked, and
// writes the archive or the files the user leaves checked.
//
// A backup lists the files of the running program's data folder; a restore
// writes only into the product's data folder (the archive reader refuses
// stored names with a folder part), replaces an existing file only after
// the user said Yes, and reports every file it could not write, as the
// backup reports an archive it could not write. The restore is one save of
// the user data (RestoreUserDataArchive): under the lock of the running
// copies, merged with what they wrote meanwhile, and heard by them.
// Window thread only.

#include <QDialog>

class QFileDialog;
class QLabel;
class QListWidget;
class QPushButton;
class TZainstalowaneSlowniki;

class TfrmSlownikiArchiwizacja : public QDialog {
    Q_OBJECT

  public:
    static constexpr int ModeRestore = 0;
    static constexpr int ModeBackup = 1;

    explicit TfrmSlownikiArchiwizacja(QWidget* parent = nullptr);
    ~TfrmSlownikiArchiwizacja() override;

    // True when the user confirmed the list with OK (also when the backup's
    // save dialog was then cancelled); false for Cancel, a cancelled open
    // dialog and an archive of another product or one that cannot be read.
    bool Execute(int mode);
    void ApplyTexts();
    int Mode() const { return mode_; }

    QLabel* lblMain = nullptr;
    QListWidget* clbSlowniki = nullptr;
    QPushButton* btnOk = nullptr;
    QPushButton* btnCancel = nullptr;
    QFileDialog* opdOtworz = nullptr;
    QFileDialog* svdZapisz = nullptr;

  private:
    void ApplyModeTexts();
    // The files of the list; false after the message of 2160.
    bool ReadList(TZainstalowaneSlowniki& list);
    void RestoreChecked(TZainstalowaneSlowniki& list);
    void WriteArchive(TZainstalowaneSlowniki& list);
    void ShowMessage(const QString& text);

    int mode_ = ModeBackup;
    QString archivePath_;
};

// The shared dialog, made on first use.
TfrmSlownikiArchiwizacja& frmSlownikiArchiwizacja();
