#pragma once
// The editor of a user text profile: its name and the profiles it contains.
// Adding and changing go straight into the settings' profile list.
//
// Results are modal results: 1 OK, 2 Cancel. Window thread only.

#include <QDialog>

#include "foundation/untLangTypes.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The first code of a user's own profile and the last a contained set can
// hold.
constexpr int FirstUserProfileCode = 131;
constexpr int LastProfileCode = 255;

class TfrmDodajProfil : public QDialog {
    Q_OBJECT
  public:
    static constexpr int ResultOK = 1;
    static constexpr int ResultCancel = 2;

    explicit TfrmDodajProfil(QWidget* parent = nullptr);

    // Asks for a new profile and appends it with the code after the last
    // user profile's (131 for the first). When that code would pass 255 the
    // profile could be contained in no set: the user is told and nothing is
    // added (Cancel).
    int ExecuteAdd();
    // Edits the profile at the index (0-based); Cancel at once outside the list.
    int ExecuteModify(int index);
    void ApplyTexts();

    QLabel* lblProfilNazwa = nullptr;
    QLineEdit* edtProfilNazwa = nullptr;
    QLabel* lblProfilObejmuje = nullptr;
    QListWidget* lsbProfile = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnAnuluj = nullptr;

  private:
    // The list gets every profile's name, ticked where its code is in the set.
    void FillList(const TCharSet& ticked);
    // The codes (0 to 255) of the ticked profiles added to the set.
    void AddTickedCodes(TCharSet& codes) const;
    int ShowModal();
};
