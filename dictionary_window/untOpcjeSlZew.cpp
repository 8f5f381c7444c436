/*
 * Puts the dictionary window's options on tabs in a modal dialog and moves them between the
 * controls and the settings. Each time the program shows the dialog, showEvent calls
 * LoadFromSettings; confirming calls StoreToSettings and then redraws the dictionary window, if
 * there is one. The keyboard, speech and hot-key tabs are separate components to which loading,
 * storing and texts are passed on. Colours are edited in textColours_ and background_, and
 * PaintSamples shows them on the labels, so the settings keep their colours until the dialog is
 * confirmed.
 */
#include "dictionary_window/untOpcjeSlZew.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dictionary_window/untOpcjeGadanie.h"
#include "dictionary_window/untOpcjeKlawiatura.h"
#include "dictionary_window/untOpcjeWspolne.h"
#include "dictionary_window/untSUWspolne.h"
#include "dictionary_window/untSlownikZew.h"
#include "foundation/qt/untHelp.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untSystemHelpers.h"
#include "foundation/untTransTeksty.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untSettingsLists.h"
#include "settings/untTransUstawienia.h"

namespace {

// The number HasProductFeature is asked about before the speech tab is shown.
constexpr int SpeechFeature = 2;

// The order is that of the first five colour labels and of textColours_, as loading, storing and
// the buttons match them by index. The background is not in the list because it is handled on its
// own. The pointers lead straight to the settings, so writing through them changes the options.
std::array<TRelaxed<std::int32_t>*, 5> TextColourSettings() {
    TTransUstawienia& s = Settings();
    return {&s.KolorHaslo, &s.KolorGramCzescMowy, &s.KolorGramRodzaj, &s.KolorGramInne, &s.KolorOdpowiednik};
}

// Stores the help number as a dynamic property, so plain Qt widgets can carry one without a class
// of their own.
void SetHelpContext(QWidget* widget, int context) {
    widget->setProperty(HelpContextProperty, context);
}

} // namespace

// Builds all tabs once, whatever the product or mode; ArrangeControls then hides those that do not
// apply. The other methods can therefore use every control without testing for null.
TfrmOpcjeSlZew::TfrmOpcjeSlZew(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmOpcjeSlZew"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    pgcOpcje = new QTabWidget(this);
    layout->addWidget(pgcOpcje, 1);

    // Options page.
    tabOpcje = AddOptionsPage(pgcOpcje, "tabOpcje");
    auto* options = new QVBoxLayout(tabOpcje);
    options->setSpacing(8);
    rdgJezyk = new TLanguageGroup(tabOpcje);
    gbxDrukowanie = new QGroupBox(tabOpcje);
    auto* print = new QVBoxLayout(gbxDrukowanie);
    chbDrukujHaslo = new QCheckBox(gbxDrukowanie);
    chbDrukujNotatki = new QCheckBox(gbxDrukowanie);
    print->addWidget(chbDrukujHaslo);
    print->addWidget(chbDrukujNotatki);
    gbxAplikacja = new QGroupBox(tabOpcje);
    auto* application = new QGridLayout(gbxAplikacja);
    chbUruchamiajPrzyStarcie = new QCheckBox(gbxAplikacja);
    chbMinimalizujDoTraya = new QCheckBox(gbxAplikacja);
    chbPrzechodzeniePrzezKlik = new QCheckBox(gbxAplikacja);
    chbNotatkiPodHaslem = new QCheckBox(gbxAplikacja);
    int row = 0;
    // The loop uses grid rows 0 to 3 and leaves row at 4. The update row takes 4 and the history
    // row 5, so a box added to this list moves the later rows down by itself.
    for (QCheckBox* box : {chbUruchamiajPrzyStarcie, chbMinimalizujDoTraya, chbPrzechodzeniePrzezKlik,
                           chbNotatkiPodHaslem})
        application->addWidget(box, row++, 0, 1, 3);
    AddUpdateCheckRow(application, row++, chbSprawdzajAktualizacje, edtSprawdzajAktualizacje, lblDni);
    lblHistoria = new QLabel(gbxAplikacja);
    edtHistoria = new QSpinBox(gbxAplikacja);
    // The spin box keeps the history length between 1 and 1000, so StoreToSettings needs no check
    // of its own. A stored value outside the range is shown as the nearest limit.
    edtHistoria->setRange(1, 1000);
    edtHistoria->setValue(20);
    application->addWidget(lblHistoria, row, 0);
    application->addWidget(edtHistoria, row, 1);
    application->setColumnStretch(0, 1);
    options->addWidget(rdgJezyk);
    options->addWidget(gbxDrukowanie);
    options->addWidget(gbxAplikacja);
    options->addStretch(1);

    // Colours page.
    tabKolory = AddOptionsPage(pgcOpcje, "tabKolory");
    auto* colourPage = new QVBoxLayout(tabKolory);
    gbxKolory = new QGroupBox(tabKolory);
    auto* colours = new QGridLayout(gbxKolory);
    // Entry i names the label of colour i; the sixth is the background. The order must stay that
    // of TextColourSettings and of the texts from 1663 on.
    static const char* const LabelNames[] = {"lblKolorHaslo",    "lblKolorGramCzescMowy", "lblKolorGramRodzaj",
                                             "lblKolorGramInne", "lblKolorOdpowiednik",   "lblKolorTlo"};
    for (int i = 0; i < 6; ++i) {
        auto* label = new QLabel(gbxKolory);
        label->setObjectName(QString::fromLatin1(LabelNames[i]));
        // Without this the label would not paint the background colour that PaintSamples puts in
        // its palette.
        label->setAutoFillBackground(true);
        label->setFrameShape(QFrame::Box);
        label->setMinimumHeight(22);
        auto* button = new QPushButton(QStringLiteral("..."), gbxKolory);
        button->setFixedWidth(28);
        // Tags count from 1, so the buttons send 1 to 5 for the text colours and 6 for the
        // background. The tag is captured by value because the loop variable is gone when the
        // click comes.
        const int tag = i + 1;
        connect(button, &QPushButton::clicked, this, [this, tag] { ColourButtonClicked(tag); });
        colours->addWidget(label, i, 0);
        colours->addWidget(button, i, 1);
        ColourLabels[static_cast<std::size_t>(i)] = label;
        ColourButtons[static_cast<std::size_t>(i)] = button;
    }
    colours->setColumnStretch(0, 1);
    colourPage->addWidget(gbxKolory);
    colourPage->addStretch(1);

    tabKlawiatura = AddOptionsPage(pgcOpcje, "tabKlawiatura");
    fraKlawiatura = new TfraOpcjeKlawiaturaTemplate(tabKlawiatura);
    EmbedInPage(tabKlawiatura, fraKlawiatura);

    tabHotKey = AddOptionsPage(pgcOpcje, "tabHotKey");
    gbxHotKey = AddHotKeyPage(tabHotKey);
    // These members are second names for controls that belong to the hot-key group; they are not
    // separate widgets.
    chbHotKeyWlacz = gbxHotKey->chbHotKeyWlacz;
    lblHotKey = gbxHotKey->lblHotKey;
    edtHotKey = gbxHotKey->edtHotKey;
    chbHotKeyAktywujOkno = gbxHotKey->chbHotKeyAktywujOkno;

    tabGadanie = AddOptionsPage(pgcOpcje, "tabGadanie");
    fraGadanie = new TfraOpcjeGadanieTemplate(tabGadanie);
    EmbedInPage(tabGadanie, fraGadanie);

    // The settings are stored first, because the dictionary window has to be redrawn with the new
    // values. The window may not exist, hence the test.
    AddOkCancel(this, layout, btnZatwierdz, btnAnuluj, [this] {
        StoreToSettings();
        if (DictionaryWindow) DictionaryWindow->Redisplay();
    });

    // In the other modes no handlers are registered, and the two direct calls below are what sets
    // up the texts and the visible tabs.
    if (AppMode() == AppModeExtDict) AddWindowHandlers(this, [this] { ArrangeControls(); }, [this] { ApplyTexts(); });
    ApplyTexts();
    ArrangeControls();
    resize(460, 470);
}

void TfrmOpcjeSlZew::ArrangeControls() {
    // With a single interface language there is nothing to choose, so the group is hidden.
    const bool languages = Settings().UILanguages().Count() > 1;
    rdgJezyk->setVisible(languages);
    rdgJezyk->setEnabled(languages);
    gbxAplikacja->setVisible(true);
    gbxAplikacja->setEnabled(true);
    // The vertical layout stacks the printout group under the language group
    // (at its top when that is hidden) and the application group under it.
    pgcOpcje->setTabVisible(pgcOpcje->indexOf(tabHotKey), true);
    // The speech tab needs both the product feature and the AppModeExtDict mode. The page itself
    // exists in either case, and loading and storing still call it.
    const bool speech = HasProductFeature(SpeechFeature) && AppMode() == AppModeExtDict;
    pgcOpcje->setTabVisible(pgcOpcje->indexOf(tabGadanie), speech);
    tabGadanie->setEnabled(speech);
}

void TfrmOpcjeSlZew::ApplyTexts() {
    SetHelpContext(this, 2050);
    SetHelpContext(tabOpcje, 2051);
    SetHelpContext(tabKolory, 2052);
    SetHelpContext(tabKlawiatura, 2053);
    SetHelpContext(tabHotKey, 2054);
    setFont(InterfaceWidgetFont());
    setWindowTitle(OptionText(1561));
    pgcOpcje->setTabText(pgcOpcje->indexOf(tabOpcje), OptionText(167));
    pgcOpcje->setTabText(pgcOpcje->indexOf(tabKolory), OptionText(1563));
    pgcOpcje->setTabText(pgcOpcje->indexOf(tabKlawiatura), OptionText(716));
    pgcOpcje->setTabText(pgcOpcje->indexOf(tabHotKey), OptionText(468));
    pgcOpcje->setTabText(pgcOpcje->indexOf(tabGadanie), OptionText(469));
    rdgJezyk->setTitle(OptionText(741));
    // The group is built again with the language remembered in ChosenLanguage.
    rdgJezyk->Rebuild(ChosenLanguage);
    gbxDrukowanie->setTitle(OptionText(1641));
    chbDrukujHaslo->setText(OptionText(1642));
    chbDrukujNotatki->setText(OptionText(1643));
    gbxAplikacja->setTitle(OptionText(1644));
    chbUruchamiajPrzyStarcie->setText(OptionText(1652));
    chbMinimalizujDoTraya->setText(OptionText(1651));
    chbPrzechodzeniePrzezKlik->setText(OptionText(1645));
    chbNotatkiPodHaslem->setText(OptionText(1646));
    chbSprawdzajAktualizacje->setText(OptionText(981));
    lblDni->setText(OptionText(982));
    lblHistoria->setText(OptionText(1653));
    gbxKolory->setTitle(OptionText(1662));
    // Label 0 gets text 1663 and label 5, the background, gets 1668.
    for (int i = 0; i < 6; ++i) ColourLabels[static_cast<std::size_t>(i)]->setText(OptionText(1663 + i));
    // The hot-key group is updated from here, while the keyboard and speech pages registered
    // language handlers of their own.
    gbxHotKey->ApplyTexts();
    btnZatwierdz->setText(OptionTextPlain(24));
    btnAnuluj->setText(OptionTextPlain(23));
}

// Overwrites every control and both colour copies with the stored values, so edits left from a
// cancelled showing disappear.
void TfrmOpcjeSlZew::LoadFromSettings() {
    TTransUstawienia& s = Settings();
    busy_ = true;
    chbDrukujHaslo->setChecked(s.DrukujHaslo);
    chbDrukujNotatki->setChecked(s.DrukujNotatki);
    chbMinimalizujDoTraya->setChecked(s.MinimalizujDoTraya);
    chbUruchamiajPrzyStarcie->setChecked(s.UruchomPrzyStarcie);
    chbPrzechodzeniePrzezKlik->setChecked(s.SlownikPrzechodzenie);
    chbNotatkiPodHaslem->setChecked(s.NotatkiPodHaslem);
    LoadUpdateCheck(chbSprawdzajAktualizacje, edtSprawdzajAktualizacje);
    edtHistoria->setValue(s.SlHistoriaMax);
    ChosenLanguage = s.JezykInterfejsu;
    rdgJezyk->Select(ChosenLanguage);

    const auto settings = TextColourSettings();
    // The colours are copied. The colour buttons change only these copies, which is what makes
    // cancelling possible.
    for (std::size_t i = 0; i < settings.size(); ++i) textColours_[i] = QColorOf(*settings[i]);
    background_ = QColorOf(s.KolorTlo);
    PaintSamples();

    fraKlawiatura->LoadFromSettings();
    fraGadanie->LoadFromSettings();

    gbxHotKey->LoadFromSettings();
    busy_ = false;
}

// The reverse of LoadFromSettings, run when the dialog is confirmed. The embedded pages write
// their own parts.
void TfrmOpcjeSlZew::StoreToSettings() {
    TTransUstawienia& s = Settings();
    busy_ = true;
    s.SlHistoriaMax = edtHistoria->value();
    fraKlawiatura->StoreToSettings();
    fraGadanie->StoreToSettings();
    const auto settings = TextColourSettings();
    for (std::size_t i = 0; i < settings.size(); ++i) *settings[i] = ColourOf(textColours_[i]);
    s.KolorTlo = ColourOf(background_);
    s.DrukujHaslo = chbDrukujHaslo->isChecked();
    s.DrukujNotatki = chbDrukujNotatki->isChecked();
    s.MinimalizujDoTraya = chbMinimalizujDoTraya->isChecked();
    // This option goes through a setter, unlike the plain assignments around it; keep the call
    // when changing this list.
    s.SetRunAtStartup(chbUruchamiajPrzyStarcie->isChecked());
    s.SlownikPrzechodzenie = chbPrzechodzeniePrzezKlik->isChecked();
    s.NotatkiPodHaslem = chbNotatkiPodHaslem->isChecked();
    StoreUpdateCheck(chbSprawdzajAktualizacje, edtSprawdzajAktualizacje);
    // The remembered language is passed in and replaced by what the group returns, so a later
    // Rebuild starts from the confirmed choice.
    ChosenLanguage = rdgJezyk->Chosen(ChosenLanguage);
    gbxHotKey->StoreToSettings();
    busy_ = false;
}

void TfrmOpcjeSlZew::ShowHotKey() {
    gbxHotKey->ShowStoredHotKey();
}

// All six labels get the common background, so each text colour is seen as it will look on it. The
// sixth has no entry in textColours_ and keeps its normal text colour.
void TfrmOpcjeSlZew::PaintSamples() {
    for (std::size_t i = 0; i < ColourLabels.size(); ++i) {
        QPalette palette = ColourLabels[i]->palette();
        palette.setColor(QPalette::Window, background_);
        if (i < textColours_.size()) palette.setColor(QPalette::WindowText, textColours_[i]);
        ColourLabels[i]->setPalette(palette);
    }
}

void TfrmOpcjeSlZew::ColourButtonClicked(int tag) {
    // The tag becomes an array index below, so anything outside 1 to 6 is dropped first.
    if (tag < 1 || tag > 6) return;
    // Tag 3, for example, edits textColours_[2]. The colour is a copy that also serves as the
    // starting choice.
    QColor colour = tag == 6 ? background_ : textColours_[static_cast<std::size_t>(tag - 1)];
    // If ChooseColour is set, it decides in place of the standard colour dialog; it returns
    // whether a colour was chosen. The lambda is called on the spot and treats an invalid colour,
    // which is what QColorDialog gives on cancel, as no choice.
    const bool chosen = ChooseColour ? ChooseColour(colour) : [&] {
        const QColor picked = QColorDialog::getColor(colour, this);
        if (picked.isValid()) colour = picked;
        return picked.isValid();
    }();
    if (!chosen) return;
    if (tag == 6)
        background_ = colour;
    else
        textColours_[static_cast<std::size_t>(tag - 1)] = colour;
    // All samples are repainted, since a new background changes every one of them.
    PaintSamples();
}

void TfrmOpcjeSlZew::showEvent(QShowEvent* event) {
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored. Loading then would throw away what the user has changed so far.
    if (!event->spontaneous()) LoadFromSettings();
    QDialog::showEvent(event);
    // The keyboard page fits its columns once more here, after the settings have filled its grid.
    fraKlawiatura->ArrangeControls();
    fraGadanie->ArrangeControls();
}

// Every caller gets the same dialog, so its state lasts between showings until showEvent loads the
// settings again.
TfrmOpcjeSlZew& frmOpcjeSlZew() { return SharedWindow<TfrmOpcjeSlZew>(); }
