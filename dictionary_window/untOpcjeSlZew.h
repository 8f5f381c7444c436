#pragma once
// The options dialog of the dictionary mode: printout, notification area,
// start with the desktop session, click-through between the directions,
// notes, update check, history length, interface language, the six entry
// colours, the keyboard page, the global hot key and (in products with
// speech) the speech page.
//
// Every showing fills the controls from the settings; only Zatwierdź writes
// them back, so Anuluj discards every change (the layout lock of the keyboard
// page excepted). The interface language chosen is applied by the caller
// after the dialog closes (ChosenLanguage). Window thread only.

#include <QColor>
#include <QDialog>
#include <QPointer>

#include <array>
#include <functional>

#include "foundation/untLangTypes.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QWidget;
class TfraOpcjeGadanieTemplate;
class TfraOpcjeKlawiaturaTemplate;
class TfrmSlownikZew;
class THotKeyEdit;
class THotKeyGroup;
class TLanguageGroup;

class TfrmOpcjeSlZew : public QDialog {
    Q_OBJECT
  public:
    explicit TfrmOpcjeSlZew(QWidget* parent = nullptr);

    void ArrangeControls();
    void ApplyTexts();
    void LoadFromSettings();
    void StoreToSettings();
    void ShowHotKey();
    // The colour button of the tag (1 to 6) was pressed.
    void ColourButtonClicked(int tag);

    // The interface language chosen at the last confirmation (or the current
    // one since the last showing).
    TLanguageId ChosenLanguage = 0;
    // The window whose entry is shown again after a confirmation.
    QPointer<TfrmSlownikZew> DictionaryWindow;
    // Asks for a colour starting from the given one; false when cancelled.
    // Empty: the colour dialog.
    std::function<bool(QColor& colour)> ChooseColour;

    QTabWidget* pgcOpcje = nullptr;
    QWidget* tabOpcje = nullptr;
    QWidget* tabKolory = nullptr;
    QWidget* tabKlawiatura = nullptr;
    QWidget* tabHotKey = nullptr;
    QWidget* tabGadanie = nullptr;

    TLanguageGroup* rdgJezyk = nullptr;
    QGroupBox* gbxDrukowanie = nullptr;
    QCheckBox* chbDrukujHaslo = nullptr;
    QCheckBox* chbDrukujNotatki = nullptr;
    QGroupBox* gbxAplikacja = nullptr;
    QCheckBox* chbUruchamiajPrzyStarcie = nullptr;
    QCheckBox* chbMinimalizujDoTraya = nullptr;
    QCheckBox* chbPrzechodzeniePrzezKlik = nullptr;
    QCheckBox* chbNotatkiPodHaslem = nullptr;
    QCheckBox* chbSprawdzajAktualizacje = nullptr;
    QSpinBox* edtSprawdzajAktualizacje = nullptr;
    QLabel* lblDni = nullptr;
    QLabel* lblHistoria = nullptr;
    QSpinBox* edtHistoria = nullptr;

    QGroupBox* gbxKolory = nullptr;
    // lblKolorHaslo, lblKolorGramCzescMowy, lblKolorGramRodzaj,
    // lblKolorGramInne, lblKolorOdpowiednik, lblKolorTlo (tags 1 to 6).
    std::array<QLabel*, 6> ColourLabels{};
    std::array<QPushButton*, 6> ColourButtons{};

    TfraOpcjeKlawiaturaTemplate* fraKlawiatura = nullptr;
    TfraOpcjeGadanieTemplate* fraGadanie = nullptr;

    THotKeyGroup* gbxHotKey = nullptr;
    // The controls of gbxHotKey.
    QCheckBox* chbHotKeyWlacz = nullptr;
    QLabel* lblHotKey = nullptr;
    THotKeyEdit* edtHotKey = nullptr;
    QCheckBox* chbHotKeyAktywujOkno = nullptr;

    QPushButton* btnZatwierdz = nullptr;
    QPushButton* btnAnuluj = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The sample colours: text colours of the first five, background of all.
    std::array<QColor, 5> textColours_;
    QColor background_;
    void PaintSamples();
    bool busy_ = false;
};

// The process-wide dialog, made on first use on the window thread.
TfrmOpcjeSlZew& frmOpcjeSlZew();
