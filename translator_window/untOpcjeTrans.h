#pragma once
// The options dialog of the translator modes: working mode, text profiles,
// translation options and marking, preferences, keyboard shortcuts, grammar
// choices per language, the global hot key and speech. Which pages show
// depends on the application mode and the product's languages and features.
//
// Every showing fills the controls from the settings; only Zatwierdź writes
// them back (the keyboard page's layout lock and the profile editor's
// changes excepted, which act at once). The interface language chosen is
// applied by the caller after the dialog closes (ChosenLanguage). Both
// programs carry the dialog; Vertlink shows it without a translator window.
// Window thread only.

#include <QDialog>

#include <array>
#include <functional>
#include <vector>

#include "foundation/untLangTypes.h"
#include "settings/untSettingsFont.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QVBoxLayout;
class TfraOpcjeGadanieTemplate;
class TfraOpcjeGramatykaEsTemplate;
class TfraOpcjeGramatykaPlTemplate;
class TfraOpcjeGramatykaRuTemplate;
class TfraOpcjeKlawiaturaTemplate;
class TfrmDodajProfil;
class THotKeyEdit;
class THotKeyGroup;
class TLanguageGroup;

class TfrmOpcjeTrans : public QDialog {
    Q_OBJECT
  public:
    // The pages ShowOnPage opens.
    static constexpr int PageRodzajTekstu = 2;
    static constexpr int PageTlumaczenie = 3;
    static constexpr int PageTlumaczInt = 4;
    static constexpr int PagePreferencje = 5;
    static constexpr int PageKlawiatura = 6;
    static constexpr int PageGramatykaPL = 7;
    static constexpr int PageGramatykaAng = 8;
    static constexpr int PageGadanie = 9;
    static constexpr int PageHotKey = 10;
    static constexpr int PageGramatykaDeu = 11;
    static constexpr int PageGramatykaFr = 12;
    static constexpr int PageGramatykaIt = 13;
    static constexpr int PageGramatykaEs = 14;
    static constexpr int PageGramatykaRu = 15;

    explicit TfrmOpcjeTrans(QWidget* parent = nullptr);

    // Shows the dialog modally at the page (any other number: the working
    // mode); the dialog's result.
    int ShowOnPage(int page);
    // The page of a ShowOnPage number.
    QWidget* PageOf(int page) const;
    void ShowHotKey();
    void ArrangeForMode();
    void ApplyTexts();
    void LoadFromSettings();
    void StoreToSettings();
    void FillProfileList();

    // The interface language chosen at the last confirmation (the current
    // one since the last showing).
    TLanguageId ChosenLanguage = 0;
    // Asks for the look of a marking (colour and style) starting from the
    // font; false when cancelled. Empty: a small dialog of its own.
    std::function<bool(TSettingsFont& font)> ChooseMarking;

    QTabWidget* pgcOpcje = nullptr;
    QWidget* tabTryb = nullptr;
    QWidget* tabTlumaczInt = nullptr;
    QWidget* tabRodzajTekstu = nullptr;
    QWidget* tabTlumaczenie = nullptr;
    QWidget* tabPreferencje = nullptr;
    QWidget* tabKlawiatura = nullptr;
    QWidget* tabGramatykaAng = nullptr;
    QWidget* tabGramatykaDeu = nullptr;
    QWidget* tabGramatykaFr = nullptr;
    QWidget* tabGramatykaIt = nullptr;
    QWidget* tabGramatykaEs = nullptr;
    QWidget* tabGramatykaRu = nullptr;
    QWidget* tabGramatykaPL = nullptr;
    QWidget* tabHotKey = nullptr;
    QWidget* tabGadanie = nullptr;

    // Tryb pracy
    QGroupBox* rdgTrybPracy = nullptr;
    std::vector<QRadioButton*> ModeButtons; // in the order of the offered modes
    QGroupBox* rdgTrybTlum = nullptr;
    QRadioButton* rdbTlumaczenieDokladne = nullptr;
    QRadioButton* rdbTlumaczenieSzybkie = nullptr;
    QCheckBox* chbUzywajAutokorekty = nullptr;
    // Rodzaj tekstu
    QGroupBox* gbxRodzajTekstu = nullptr;
    QListWidget* lsbRodzajTekstu = nullptr;
    QCheckBox* chbRodzajTekstuAuto = nullptr;
    QPushButton* btnProfilDodaj = nullptr;
    QPushButton* btnProfilModyfikuj = nullptr;
    QPushButton* btnProfilUsun = nullptr;
    // Tłumaczenie
    QGroupBox* grbInne = nullptr;
    QCheckBox* chbAutoTlumacz = nullptr;
    QCheckBox* chbDrugieZnaczenie = nullptr;
    QCheckBox* chbTlumaczWielkimi = nullptr;
    QCheckBox* chbTlumaczZWielkiej = nullptr;
    QCheckBox* chbKursorWDolnym = nullptr;
    QCheckBox* chbZachowujPrzeklad = nullptr;
    QGroupBox* grbTlumaczenieZaznacz = nullptr;
    // Unknown, untranslated and ambiguous words (buttons' tags 1 to 3).
    std::array<QCheckBox*, 3> MarkBoxes{};
    std::array<QLabel*, 3> MarkLabels{};
    std::array<QPushButton*, 3> MarkButtons{};
    std::array<TSettingsFont, 3> MarkFonts;
    QGroupBox* rdgKopiujTekst = nullptr;
    std::array<QRadioButton*, 4> CopyButtons{};
    // Preferencje
    TLanguageGroup* rdgJezyk = nullptr;
    QGroupBox* gbxPrzyZamknieciu = nullptr;
    QCheckBox* chbAutozapisPreferencji = nullptr;
    QCheckBox* chbZapamietujPolozenieOkna = nullptr;
    QCheckBox* chbPytajCzyZapisac = nullptr;
    QGroupBox* gbxNazwaPliku = nullptr;
    QLabel* lblDomyslneRozszerzenieNazwy = nullptr;
    QLineEdit* edtDomyslneRozszerzenieNazwy = nullptr;
    QGroupBox* gbxPrefUstawienia = nullptr;
    QCheckBox* chbWszystkieSlowniki = nullptr;
    QCheckBox* chbSprawdzajKierunekTekstu = nullptr;
    QCheckBox* chbZapisujPlikiTymczasowe = nullptr;
    QCheckBox* chbSprawdzajAktualizacje = nullptr;
    QSpinBox* edtSprawdzajAktualizacje = nullptr;
    QLabel* lblDni = nullptr;
    QGroupBox* gbxAutozapis = nullptr;
    QCheckBox* chbAutozapis = nullptr;
    QSpinBox* edtAutozapis = nullptr;
    QLabel* lblMinut = nullptr;
    QCheckBox* chbAutozapisTylkoWynik = nullptr;
    // Pages of other programs
    TfraOpcjeKlawiaturaTemplate* fraKlawiatura = nullptr;
    TfraOpcjeGramatykaEsTemplate* fraGramatykaEs = nullptr;
    TfraOpcjeGramatykaPlTemplate* fraGramatykaPl = nullptr;
    TfraOpcjeGramatykaRuTemplate* fraGramatykaRu = nullptr;
    TfraOpcjeGadanieTemplate* fraGadanie = nullptr;
    // Gorący klawisz
    THotKeyGroup* gbxHotKey = nullptr;
    // The controls of gbxHotKey.
    QCheckBox* chbHotKeyWlacz = nullptr;
    QLabel* lblHotKey = nullptr;
    THotKeyEdit* edtHotKey = nullptr;
    QCheckBox* chbHotKeyAktywujOkno = nullptr;
    QLabel* lblPrzyNacisnieciu = nullptr;
    QRadioButton* rdbHotKeySlownik = nullptr;
    QRadioButton* rdbHotKeyTlumacz = nullptr;
    QCheckBox* chbHotKeyTlumaczUsun = nullptr;
    QCheckBox* chbHotKeyTlumaczOdRazu = nullptr;

    QPushButton* btnZatwierdz = nullptr;
    QPushButton* btnAnuluj = nullptr;
    // The editor of user profiles that the profile buttons open.
    TfrmDodajProfil* ProfileEditor = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ProfileSelectionChanged();
    void AutoProfileClicked(bool byUser);
    void MarkButtonClicked(int tag);
    void ShowMarkFonts();
    void RebuildModeButtons();
    bool loading_ = false;
    QVBoxLayout* tlumaczIntLayout_ = nullptr;
    QVBoxLayout* tlumaczenieLayout_ = nullptr;
    QVBoxLayout* preferencjeLayout_ = nullptr;
};
