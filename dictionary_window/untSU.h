#pragma once
// The user dictionary window: the headwords of the current user dictionary
// of a direction, the meanings of the selected one with their part of
// speech and text profiles, and the commands that add, rename and delete
// headwords, add, edit and delete meanings (through the entry editor), add
// many entries at once from typed text, and export or import the
// dictionary. It works on the user view of the pair's sub-set of client key
// 3 and never saves by itself: every change of the view reaches the
// settings, which save the user data, tell the other running copies and
// fire the dictionaries-changed event, whose handler in the dictionary
// window refreshes this window (RefreshUserDictionaryWindows).
// Non-modal and always on top; closing only hides it. Window thread only;
// list indexes are entry indexes of the view (0-based).

#include <QWidget>

#include <utility>
#include <vector>

#include "foundation/untQXRConsts.h"

class QComboBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QSplitter;
class QTreeWidget;
class TPodZestawSlownikow;
class TTransSlownikGlowny;

class TfrmSU : public QWidget {
    Q_OBJECT

  public:
    static constexpr int MinimumWidth = 685;
    static constexpr int MinimumHeight = 350;

    explicit TfrmSU(QWidget* parent = nullptr);
    ~TfrmSU() override;

    // The standard panel in front, the direction set, the lists refreshed,
    // the window shown.
    void ShowForPair(TDirectionId direction);
    // Rebuilds both lists, keeping the selected headword's index when it is
    // still in range (else the first). Nothing while no direction is set.
    void RefreshLists();

    void ApplySettings();
    void StoreWindowState();
    void ApplyTexts();
    void UserDictionarySwitched();
    void SetPair(TDirectionId direction);

    // The headwords, and the meanings of the selected one.
    void WyswietlSlowa();
    void WyswietlZnaczenia();
    void MeaningClicked();

    // The commands of the buttons.
    void AddEntryClicked();
    void DeleteEntryClicked();
    void RenameEntryClicked();
    void AddMeaningClicked();
    void EditMeaningClicked();
    void DeleteMeaningClicked();
    void QuickAddClicked();
    void ShowQuickAdd(bool quick);

    TDirectionId Direction() const { return direction_; }
    TTransSlownikGlowny* UserView() const;
    bool QuickAddShown() const;

    QLabel* lblDirection = nullptr;
    QComboBox* cmbDirection = nullptr;
    QWidget* pnlStandard = nullptr;
    QSplitter* splSlownik = nullptr;
    QListWidget* lsbSlownik = nullptr;
    QTreeWidget* lsvZnaczenia = nullptr;
    QLabel* lblTlumaczWProfilach = nullptr;
    QPlainTextEdit* memProfile = nullptr;
    QPushButton* btnDodaj = nullptr;
    QPushButton* btnUsun = nullptr;
    QPushButton* btnZmien = nullptr;
    QPushButton* btnEksport = nullptr;
    QPushButton* btnImport = nullptr;
    QPushButton* btnDodawanieSzybkie = nullptr;
    QPushButton* btnZamknij = nullptr;
    QPushButton* btnDodajZnaczenie = nullptr;
    QPushButton* btnUsunZnaczenie = nullptr;
    QPushButton* btnEdytujZnaczenie = nullptr;
    QWidget* pnlSzybkie = nullptr;
    QLabel* lblSzybkoTekst = nullptr;
    QPlainTextEdit* memDodajSzybko = nullptr;
    QLabel* lblSzybkoCzesciMowy = nullptr;
    QPushButton* btnDodajSzybko = nullptr;
    QPushButton* btnDodawanieStandardowe = nullptr;
    QPushButton* btnZamknijSzybko = nullptr;

    // Per row of the meanings: (sub-record, meaning) of the selected entry,
    // and the names of the profiles the meaning is used in.
    std::vector<std::pair<int, int>> MeaningRows;
    QStringList ProfileTexts;

    // Narrower than this the headword list shows no word whole: a stored
    // width below it is not taken.
    static constexpr int MinListWidth = 120;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void SelectRow(int row);
    // The window was on the screen: only then does its list's width mean
    // anything to store.
    bool shown_ = false;

    TDirectionId direction_ = 0;
    TLanguageId source_ = 0;
    TLanguageId target_ = 0;
    TPodZestawSlownikow* subSet_ = nullptr;
};

// The shared window, made on first use.
TfrmSU& frmSU();
// Refreshes the lists of every user dictionary window there is (none is
// made for it).
void RefreshUserDictionaryWindows();
