/*
 * Runs the modal options dialog of the translator, a tab widget whose pages are all created once
 * and then shown or hidden by working mode and by the product's languages. Showing the dialog
 * loads the controls from the settings, and StoreToSettings, handed to the OK and Cancel helper,
 * writes them back. Marking fonts and the interface language wait in MarkFonts and ChosenLanguage,
 * while changes to the profile list go to the settings at once. ApplyTexts can run again at a
 * language change, and loading_ marks the time when controls are set by code.
 */
#include "translator_window/untOpcjeTrans.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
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
#include "foundation/qt/untHelp.h"
#include "foundation/untCodePages.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untSystemHelpers.h"
#include "foundation/untTransTeksty.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untProfileTekstu.h"
#include "settings/untSettingsLists.h"
#include "settings/untTextOutput.h"
#include "settings/untTransUstawienia.h"
#include "translator_window/untDodajProfil.h"
#include "translator_window/untOpcjeGramatykaEs.h"
#include "translator_window/untOpcjeGramatykaPl.h"
#include "translator_window/untOpcjeGramatykaRu.h"

namespace {

// Product feature that the speech page needs in addition to the translator mode.
constexpr int SpeechFeature = 2;
// Text number of the caption shared by the seven grammar pages; the language name is added in
// parentheses.
constexpr int GrammarText = 457;
// Text number of the message shown when the user turns on the automatic choice of the text type.
constexpr int AutoProfileText = 119;

// The marking fonts of the settings: unknown, untranslated, ambiguous words.
std::array<TLockedValue<TSettingsFont>*, 3> MarkSettings() {
    // The order fixes the meaning of indexes 0, 1 and 2 in MarkBoxes, MarkLabels, MarkButtons and
    // MarkFonts, so it must not change on its own. The pointers lead into the settings object
    // itself, and Set through them changes the stored fonts.
    TTransUstawienia& s = Settings();
    return {&s.NieznaneCzcionka, &s.NieprzetlumaczoneCzcionka, &s.WieloznaczneCzcionka};
}

QCheckBox* AddBox(QWidget* parent, QLayout* layout) {
    auto* box = new QCheckBox(parent);
    layout->addWidget(box);
    return box;
}

// Moves a widget to the end of another layout (before its stretch).
void MoveInto(QWidget* widget, QVBoxLayout* target, int position) {
    // Taken out of the old layout first, so no layout keeps an entry for a widget that has moved
    // elsewhere. It also makes a repeated move into the same layout harmless: the entry is removed
    // and put back at position.
    if (widget->parentWidget() && widget->parentWidget()->layout())
        widget->parentWidget()->layout()->removeWidget(widget);
    widget->setParent(target->parentWidget());
    target->insertWidget(position, widget);
    // Qt hides a widget when its parent changes, so it has to be shown again. A caller that wants
    // it hidden must say so after this call.
    widget->show();
}

// The frames on pages of their own, which load and store their settings
// themselves.
template <class Action>
void ForEachFrame(TfrmOpcjeTrans& dialog, Action action) {
    // The frames have different classes, and the action is a generic lambda compiled for each of
    // them. It calls LoadFromSettings or StoreToSettings by name, so a new frame needs both
    // methods and a line here. The frame pointers must be set before the first use.
    action(dialog.fraKlawiatura);
    action(dialog.fraGramatykaRu);
    action(dialog.fraGramatykaEs);
    action(dialog.fraGramatykaPl);
    action(dialog.fraGadanie);
}

// The marking dialog: a colour and the four style flags of the font.
bool AskMarkingLook(QWidget* parent, TSettingsFont& font) {
    QDialog dialog(parent);
    dialog.setWindowTitle(OptionText(795).trimmed());
    auto* layout = new QVBoxLayout(&dialog);
    static const std::pair<std::uint8_t, const char*> Styles[] = {
        {FontStyleBold, "B"}, {FontStyleItalic, "I"}, {FontStyleUnderline, "U"}, {FontStyleStrikeOut, "S"}};
    std::vector<std::pair<std::uint8_t, QCheckBox*>> boxes;
    auto* row = new QHBoxLayout();
    for (const auto& [bit, letter] : Styles) {
        auto* box = new QCheckBox(QString::fromLatin1(letter), &dialog);
        // Style is a set of bits, so each box tests its own bit independently of the others.
        box->setChecked((font.Style & bit) != 0);
        QFont look = box->font();
        look.setBold(bit == FontStyleBold);
        look.setItalic(bit == FontStyleItalic);
        look.setUnderline(bit == FontStyleUnderline);
        look.setStrikeOut(bit == FontStyleStrikeOut);
        box->setFont(look);
        row->addWidget(box);
        boxes.emplace_back(bit, box);
    }
    layout->addLayout(row);
    QColor colour = QColorOf(font.Colour);
    auto* colourButton = new QPushButton(QStringLiteral("..."), &dialog);
    // Captures colour and the button by reference, which holds because exec() below ends before
    // these locals go out of scope. It is called once now and again after a pick, to repaint the
    // button with the current colour.
    auto paint = [&] { colourButton->setStyleSheet(QStringLiteral("background-color: %1").arg(colour.name())); };
    paint();
    QObject::connect(colourButton, &QPushButton::clicked, &dialog, [&] {
        const QColor picked = QColorDialog::getColor(colour, &dialog);
        // A cancelled colour dialog returns an invalid colour; the previous one then stays.
        if (picked.isValid()) colour = picked;
        paint();
    });
    layout->addWidget(colourButton);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    // Up to this point font has only been read, so Cancel leaves the caller's value as it was.
    if (dialog.exec() != QDialog::Accepted) return false;
    // Rebuilt from zero so that an unticked box really removes its bit. With B and U ticked the
    // result is FontStyleBold | FontStyleUnderline, whatever the style was before.
    font.Style = 0;
    for (const auto& [bit, box] : boxes)
        if (box->isChecked()) font.Style |= bit;
    font.Colour = ColourOf(colour);
    return true;
}

} // namespace

// Creates the controls page by page without texts or values. ApplyTexts and ArrangeForMode at the
// end need the controls to exist, so new ones must be created before those calls; the values
// follow when the dialog is shown.
TfrmOpcjeTrans::TfrmOpcjeTrans(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmOpcjeTrans"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setModal(true);
    setProperty(HelpContextProperty, 1047);
    auto* layout = new QVBoxLayout(this);
    pgcOpcje = new QTabWidget(this);
    layout->addWidget(pgcOpcje, 1);

    tabTryb = AddOptionsPage(pgcOpcje, "tabTryb");
    tabTlumaczInt = AddOptionsPage(pgcOpcje, "tabTlumaczInt");
    tabRodzajTekstu = AddOptionsPage(pgcOpcje, "tabRodzajTekstu");
    tabTlumaczenie = AddOptionsPage(pgcOpcje, "tabTlumaczenie");
    tabPreferencje = AddOptionsPage(pgcOpcje, "tabPreferencje");
    tabKlawiatura = AddOptionsPage(pgcOpcje, "tabKlawiatura");
    tabGramatykaAng = AddOptionsPage(pgcOpcje, "tabGramatykaAng");
    tabGramatykaDeu = AddOptionsPage(pgcOpcje, "tabGramatykaDeu");
    tabGramatykaFr = AddOptionsPage(pgcOpcje, "tabGramatykaFr");
    tabGramatykaIt = AddOptionsPage(pgcOpcje, "tabGramatykaIt");
    tabGramatykaEs = AddOptionsPage(pgcOpcje, "tabGramatykaEs");
    tabGramatykaRu = AddOptionsPage(pgcOpcje, "tabGramatykaRu");
    tabGramatykaPL = AddOptionsPage(pgcOpcje, "tabGramatykaPL");
    tabHotKey = AddOptionsPage(pgcOpcje, "tabHotKey");
    tabGadanie = AddOptionsPage(pgcOpcje, "tabGadanie");

    // Tryb pracy
    auto* tryb = new QVBoxLayout(tabTryb);
    rdgTrybPracy = new QGroupBox(tabTryb);
    // The layout is left empty and not kept in a variable; RebuildModeButtons finds it again
    // through rdgTrybPracy->layout().
    new QVBoxLayout(rdgTrybPracy);
    rdgTrybTlum = new QGroupBox(tabTryb);
    auto* speed = new QVBoxLayout(rdgTrybTlum);
    rdbTlumaczenieDokladne = new QRadioButton(rdgTrybTlum);
    rdbTlumaczenieSzybkie = new QRadioButton(rdgTrybTlum);
    speed->addWidget(rdbTlumaczenieDokladne);
    speed->addWidget(rdbTlumaczenieSzybkie);
    chbUzywajAutokorekty = new QCheckBox(tabTryb);
    tryb->addWidget(rdgTrybPracy);
    tryb->addWidget(rdgTrybTlum);
    tryb->addWidget(chbUzywajAutokorekty);
    tryb->addStretch(1);
    // Autocorrection can be chosen only with the accurate translation. The signal comes both from
    // the user's clicks and from setChecked, but not when the state stays the same, so
    // LoadFromSettings sets the enabled state itself too.
    connect(rdbTlumaczenieDokladne, &QRadioButton::toggled, this,
            [this](bool on) { chbUzywajAutokorekty->setEnabled(on); });

    // Tłumaczenie (interface language options of modes 3 and 7 come here)
    tlumaczIntLayout_ = new QVBoxLayout(tabTlumaczInt);
    // The page starts with nothing but the stretch; ArrangeForMode inserts the groups above it
    // when the mode calls for them.
    tlumaczIntLayout_->addStretch(1);

    // Rodzaj tekstu
    auto* rodzaj = new QVBoxLayout(tabRodzajTekstu);
    gbxRodzajTekstu = new QGroupBox(tabRodzajTekstu);
    auto* profiles = new QGridLayout(gbxRodzajTekstu);
    lsbRodzajTekstu = new QListWidget(gbxRodzajTekstu);
    // Three columns of names.
    lsbRodzajTekstu->setFlow(QListView::LeftToRight);
    lsbRodzajTekstu->setWrapping(true);
    lsbRodzajTekstu->setResizeMode(QListView::Adjust);
    // Fixed cells of 240 pixels give the columns: in the starting width of 820, three cells take
    // 720 and a fourth does not fit. With Adjust, the names flow again when the dialog is resized.
    lsbRodzajTekstu->setGridSize(QSize(240, 20));
    chbRodzajTekstuAuto = new QCheckBox(gbxRodzajTekstu);
    btnProfilDodaj = new QPushButton(gbxRodzajTekstu);
    btnProfilModyfikuj = new QPushButton(gbxRodzajTekstu);
    btnProfilUsun = new QPushButton(gbxRodzajTekstu);
    profiles->addWidget(lsbRodzajTekstu, 0, 0, 1, 4);
    profiles->addWidget(chbRodzajTekstuAuto, 1, 0);
    profiles->addWidget(btnProfilDodaj, 1, 1);
    profiles->addWidget(btnProfilModyfikuj, 1, 2);
    profiles->addWidget(btnProfilUsun, 1, 3);
    profiles->setColumnStretch(0, 1);
    rodzaj->addWidget(gbxRodzajTekstu);
    connect(lsbRodzajTekstu, &QListWidget::currentRowChanged, this, [this] { ProfileSelectionChanged(); });
    // Connected to clicked, which setChecked does not emit, so ticking the box from code brings up
    // no message.
    connect(chbRodzajTekstuAuto, &QCheckBox::clicked, this, [this] { AutoProfileClicked(true); });
    // The editor works on its own and reports the outcome; the list is filled again only after
    // ResultOK, so a cancelled edit leaves the list and its selection alone.
    connect(btnProfilDodaj, &QPushButton::clicked, this, [this] {
        if (ProfileEditor->ExecuteAdd() == TfrmDodajProfil::ResultOK) FillProfileList();
    });
    connect(btnProfilModyfikuj, &QPushButton::clicked, this, [this] {
        if (ProfileEditor->ExecuteModify(lsbRodzajTekstu->currentRow()) == TfrmDodajProfil::ResultOK)
            FillProfileList();
    });
    // Deletes from the settings directly, without waiting for OK. The list row serves as the
    // profile index, which holds because FillProfileList adds the items in the order of the
    // profiles.
    connect(btnProfilUsun, &QPushButton::clicked, this, [this] {
        if (Settings().Profiles().DeleteProfile(lsbRodzajTekstu->currentRow())) FillProfileList();
    });
    ProfileEditor = new TfrmDodajProfil(this);

    // Tłumaczenie
    tlumaczenieLayout_ = new QVBoxLayout(tabTlumaczenie);
    grbInne = new QGroupBox(tabTlumaczenie);
    auto* inne = new QVBoxLayout(grbInne);
    inne->setSpacing(2);
    chbAutoTlumacz = AddBox(grbInne, inne);
    chbDrugieZnaczenie = AddBox(grbInne, inne);
    chbTlumaczWielkimi = AddBox(grbInne, inne);
    chbTlumaczZWielkiej = AddBox(grbInne, inne);
    chbKursorWDolnym = AddBox(grbInne, inne);
    chbZachowujPrzeklad = AddBox(grbInne, inne);
    grbTlumaczenieZaznacz = new QGroupBox(tabTlumaczenie);
    auto* marks = new QGridLayout(grbTlumaczenieZaznacz);
    for (int i = 0; i < 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        MarkBoxes[at] = new QCheckBox(grbTlumaczenieZaznacz);
        MarkLabels[at] = new QLabel(grbTlumaczenieZaznacz);
        MarkButtons[at] = new QPushButton(QStringLiteral("..."), grbTlumaczenieZaznacz);
        MarkButtons[at]->setFixedWidth(28);
        marks->addWidget(MarkBoxes[at], i, 0);
        marks->addWidget(MarkLabels[at], i, 1);
        marks->addWidget(MarkButtons[at], i, 2);
        // The handler gets a tag from 1 to 3 instead of the index, so the button of row 0 calls
        // MarkButtonClicked(1).
        connect(MarkButtons[at], &QPushButton::clicked, this, [this, i] { MarkButtonClicked(i + 1); });
    }
    marks->setColumnStretch(0, 1);
    rdgKopiujTekst = new QGroupBox(tabTlumaczenie);
    auto* copy = new QVBoxLayout(rdgKopiujTekst);
    // The loop variable is a reference to the array element, so the assignment fills CopyButtons.
    // The position of a button is the value stored in KopiujTekstZrodlowy.
    for (QRadioButton*& button : CopyButtons) {
        button = new QRadioButton(rdgKopiujTekst);
        copy->addWidget(button);
    }
    tlumaczenieLayout_->addWidget(grbInne);
    tlumaczenieLayout_->addWidget(grbTlumaczenieZaznacz);
    tlumaczenieLayout_->addWidget(rdgKopiujTekst);
    tlumaczenieLayout_->addStretch(1);

    // Preferencje
    preferencjeLayout_ = new QVBoxLayout(tabPreferencje);
    rdgJezyk = new TLanguageGroup(tabPreferencje);
    gbxPrzyZamknieciu = new QGroupBox(tabPreferencje);
    auto* closing = new QVBoxLayout(gbxPrzyZamknieciu);
    chbAutozapisPreferencji = AddBox(gbxPrzyZamknieciu, closing);
    chbZapamietujPolozenieOkna = AddBox(gbxPrzyZamknieciu, closing);
    chbPytajCzyZapisac = AddBox(gbxPrzyZamknieciu, closing);
    gbxNazwaPliku = new QGroupBox(tabPreferencje);
    auto* fileName = new QHBoxLayout(gbxNazwaPliku);
    lblDomyslneRozszerzenieNazwy = new QLabel(gbxNazwaPliku);
    edtDomyslneRozszerzenieNazwy = new QLineEdit(gbxNazwaPliku);
    lblDomyslneRozszerzenieNazwy->setBuddy(edtDomyslneRozszerzenieNazwy);
    fileName->addWidget(lblDomyslneRozszerzenieNazwy);
    fileName->addWidget(edtDomyslneRozszerzenieNazwy);
    gbxPrefUstawienia = new QGroupBox(tabPreferencje);
    auto* other = new QGridLayout(gbxPrefUstawienia);
    chbWszystkieSlowniki = new QCheckBox(gbxPrefUstawienia);
    chbSprawdzajKierunekTekstu = new QCheckBox(gbxPrefUstawienia);
    chbZapisujPlikiTymczasowe = new QCheckBox(gbxPrefUstawienia);
    other->addWidget(chbWszystkieSlowniki, 0, 0, 1, 3);
    other->addWidget(chbSprawdzajKierunekTekstu, 1, 0, 1, 3);
    other->addWidget(chbZapisujPlikiTymczasowe, 2, 0, 1, 3);
    // Row 3 follows the three check boxes placed in rows 0 to 2.
    AddUpdateCheckRow(other, 3, chbSprawdzajAktualizacje, edtSprawdzajAktualizacje, lblDni);
    other->setColumnStretch(0, 1);
    gbxAutozapis = new QGroupBox(tabPreferencje);
    auto* autosave = new QGridLayout(gbxAutozapis);
    chbAutozapis = new QCheckBox(gbxAutozapis);
    edtAutozapis = new QSpinBox(gbxAutozapis);
    // The spin box clamps to this range, so a stored interval of 0 would show as 1 minute, and OK
    // would then store 1.
    edtAutozapis->setRange(1, 1000);
    lblMinut = new QLabel(gbxAutozapis);
    chbAutozapisTylkoWynik = new QCheckBox(gbxAutozapis);
    autosave->addWidget(chbAutozapis, 0, 0);
    autosave->addWidget(edtAutozapis, 0, 1);
    autosave->addWidget(lblMinut, 0, 2);
    autosave->addWidget(chbAutozapisTylkoWynik, 1, 0, 1, 3);
    autosave->setColumnStretch(0, 1);
    for (QGroupBox* group : std::initializer_list<QGroupBox*>{rdgJezyk, gbxPrzyZamknieciu, gbxNazwaPliku, gbxPrefUstawienia, gbxAutozapis})
        preferencjeLayout_->addWidget(group);
    preferencjeLayout_->addStretch(1);

    // Pages of their own frames
    fraKlawiatura = new TfraOpcjeKlawiaturaTemplate(tabKlawiatura);
    EmbedInPage(tabKlawiatura, fraKlawiatura);
    fraGramatykaRu = new TfraOpcjeGramatykaRuTemplate(tabGramatykaRu);
    EmbedInPage(tabGramatykaRu, fraGramatykaRu);
    fraGramatykaEs = new TfraOpcjeGramatykaEsTemplate(tabGramatykaEs);
    EmbedInPage(tabGramatykaEs, fraGramatykaEs);
    fraGramatykaPl = new TfraOpcjeGramatykaPlTemplate(tabGramatykaPL);
    EmbedInPage(tabGramatykaPL, fraGramatykaPl);
    fraGadanie = new TfraOpcjeGadanieTemplate(tabGadanie);
    EmbedInPage(tabGadanie, fraGadanie);

    // Gorący klawisz
    gbxHotKey = AddHotKeyPage(tabHotKey);
    // These four fields are shortcuts to the controls of gbxHotKey, not controls of their own.
    chbHotKeyWlacz = gbxHotKey->chbHotKeyWlacz;
    lblHotKey = gbxHotKey->lblHotKey;
    edtHotKey = gbxHotKey->edtHotKey;
    chbHotKeyAktywujOkno = gbxHotKey->chbHotKeyAktywujOkno;
    lblPrzyNacisnieciu = new QLabel(gbxHotKey);
    rdbHotKeySlownik = new QRadioButton(gbxHotKey);
    rdbHotKeyTlumacz = new QRadioButton(gbxHotKey);
    chbHotKeyTlumaczUsun = new QCheckBox(gbxHotKey);
    chbHotKeyTlumaczOdRazu = new QCheckBox(gbxHotKey);
    // The translator's extra controls go into the group's own grid, in rows 3 to 7.
    QGridLayout* hotKey = gbxHotKey->Grid;
    hotKey->addWidget(lblPrzyNacisnieciu, 3, 0, 1, 2);
    hotKey->addWidget(rdbHotKeySlownik, 4, 0, 1, 2);
    hotKey->addWidget(rdbHotKeyTlumacz, 5, 0, 1, 2);
    hotKey->addWidget(chbHotKeyTlumaczUsun, 6, 0, 1, 2, Qt::AlignLeft);
    hotKey->addWidget(chbHotKeyTlumaczOdRazu, 7, 0, 1, 2, Qt::AlignLeft);
    hotKey->setContentsMargins(8, 8, 8, 8);
    for (QWidget* control : std::initializer_list<QWidget*>{lblPrzyNacisnieciu, rdbHotKeySlownik, rdbHotKeyTlumacz,
                                                             chbHotKeyTlumaczUsun, chbHotKeyTlumaczOdRazu})
        gbxHotKey->Dependent.push_back(control);

    AddOkCancel(this, layout, btnZatwierdz, btnAnuluj, [this] { StoreToSettings(); });

    // Outside the translator mode no handlers are added, and the layout and texts set by the two
    // calls below stay as they are.
    if (TranslatorMode()) AddWindowHandlers(this, [this] { ArrangeForMode(); }, [this] { ApplyTexts(); });
    // Also creates the mode buttons, which must exist before LoadFromSettings can tick one of
    // them.
    ApplyTexts();
    ArrangeForMode();
    pgcOpcje->setCurrentWidget(tabTryb);
    resize(820, 560);
}

// Maps the page constants used by callers to the tab pages. An unknown number falls back to the
// working mode page instead of returning null.
QWidget* TfrmOpcjeTrans::PageOf(int page) const {
    switch (page) {
    case PageRodzajTekstu: return tabRodzajTekstu;
    case PageTlumaczenie: return tabTlumaczenie;
    case PageTlumaczInt: return tabTlumaczInt;
    case PagePreferencje: return tabPreferencje;
    case PageKlawiatura: return tabKlawiatura;
    case PageGramatykaPL: return tabGramatykaPL;
    case PageGramatykaAng: return tabGramatykaAng;
    case PageGadanie: return tabGadanie;
    case PageHotKey: return tabHotKey;
    case PageGramatykaDeu: return tabGramatykaDeu;
    case PageGramatykaFr: return tabGramatykaFr;
    case PageGramatykaIt: return tabGramatykaIt;
    case PageGramatykaEs: return tabGramatykaEs;
    case PageGramatykaRu: return tabGramatykaRu;
    default: return tabTryb;
    }
}

// Selects the page first and then runs the dialog; exec() shows it, and showEvent loads the
// settings. The return value is the result code of the dialog.
int TfrmOpcjeTrans::ShowOnPage(int page) {
    pgcOpcje->setCurrentWidget(PageOf(page));
    return exec();
}

// Replaces the buttons, since both the offered modes and their names come from the settings.
// Deleting a button also removes it from the group and its layout, and the vector is cleared so
// that no dead pointers remain. The new buttons start unticked until LoadFromSettings marks the
// current mode.
void TfrmOpcjeTrans::RebuildModeButtons() {
    auto* layout = rdgTrybPracy->layout();
    for (QRadioButton* button : ModeButtons) delete button;
    ModeButtons.clear();
    for (const TTrybRecord& mode : Settings().TranslationModes()) {
        auto* button = new QRadioButton(QString::fromStdU16String(mode.NameW), rdgTrybPracy);
        // The mode's id travels with its button, because the position in the group depends on
        // which modes are offered. It is stored as an int so that toInt() can read it back.
        button->setProperty("mode", int{mode.Id});
        layout->addWidget(button);
        ModeButtons.push_back(button);
    }
}

// Can be repeated after a change of mode, because each page and each moved group is set explicitly
// in both directions. Grammar pages depend on the product's languages alone, and the text type
// page shows in every mode.
void TfrmOpcjeTrans::ArrangeForMode() {
    const TAppMode mode = AppMode();
    const bool trans = mode == AppModeTrans;
    const bool interactive = mode == AppModeTrInt || mode == AppModeTrFile;
    const TJezyki& languages = Settings().Languages();
    // Hides the tab instead of removing it, so the pages keep their indexes and captions. The page
    // is disabled as well.
    const auto show = [this](QWidget* page, bool shown) {
        pgcOpcje->setTabVisible(pgcOpcje->indexOf(page), shown);
        page->setEnabled(shown);
    };
    show(tabTryb, trans);
    show(tabTlumaczInt, interactive);
    show(tabRodzajTekstu, true);
    show(tabTlumaczenie, trans);
    show(tabPreferencje, trans);
    show(tabKlawiatura, trans);
    show(tabGramatykaAng, languages.HasLanguage(LangEnglish));
    show(tabGramatykaDeu, languages.HasLanguage(LangGerman));
    show(tabGramatykaFr, languages.HasLanguage(LangFrench));
    show(tabGramatykaIt, languages.HasLanguage(LangItalian));
    show(tabGramatykaEs, languages.HasLanguage(LangSpanish));
    show(tabGramatykaRu, languages.HasLanguage(LangRussian));
    show(tabGramatykaPL, languages.HasLanguage(LangPolish));
    show(tabHotKey, trans);
    show(tabGadanie, trans && HasProductFeature(SpeechFeature));
    // Outside the translator mode the box is disabled, and AutoProfileClicked counts a disabled
    // box as off. The profile list therefore stays usable there even when the automatic setting is
    // on.
    chbRodzajTekstuAuto->setEnabled(trans);

    // With a single interface language there is nothing to choose, so the group is hidden.
    const bool several = Settings().UILanguages().Count() > 1;
    rdgJezyk->setVisible(several);
    // Modes 3 and 7 have no preferences or translation pages: the language
    // and the translation options go onto a page of their own.
    if (interactive) {
        MoveInto(rdgJezyk, tlumaczIntLayout_, 0);
        MoveInto(grbInne, tlumaczIntLayout_, 1);
    } else {
        // Puts both groups back at the top of their home pages, the places they have after
        // construction, in case an earlier mode had moved them.
        MoveInto(rdgJezyk, preferencjeLayout_, 0);
        MoveInto(grbInne, tlumaczenieLayout_, 0);
    }
    // Set once more, because MoveInto ends with show() and would otherwise reveal the group in a
    // product with one language.
    rdgJezyk->setVisible(several);
}

void TfrmOpcjeTrans::ApplyTexts() {
    // The old value is saved and put back at the end, so a call made while a load or store is
    // running does not clear the flag too early.
    const bool wasLoading = loading_;
    loading_ = true;
    setFont(InterfaceWidgetFont());
    setWindowTitle(OptionText(167));
    const auto caption = [this](QWidget* page, const QString& text) {
        pgcOpcje->setTabText(pgcOpcje->indexOf(page), text);
    };
    caption(tabTryb, OptionText(164));
    caption(tabTlumaczInt, OptionText(715));
    caption(tabRodzajTekstu, OptionText(713));
    caption(tabTlumaczenie, OptionText(714));
    caption(tabPreferencje, OptionText(715));
    caption(tabKlawiatura, OptionText(716));
    // The caption joins the common text and the language name, as in "Grammar (German)" for an
    // English wording. Hidden pages get their captions too, so they are ready if a change of mode
    // shows them.
    const std::pair<QWidget*, TLanguageId> grammar[] = {
        {tabGramatykaAng, LangEnglish}, {tabGramatykaDeu, LangGerman},  {tabGramatykaFr, LangFrench},
        {tabGramatykaIt, LangItalian},  {tabGramatykaEs, LangSpanish},  {tabGramatykaRu, LangRussian},
        {tabGramatykaPL, LangPolish}};
    for (const auto& [page, lang] : grammar)
        caption(page, QStringLiteral("%1 (%2)").arg(OptionText(GrammarText),
                                                    QString::fromStdU16String(LanguageNameW(lang))));
    caption(tabHotKey, OptionText(468));
    caption(tabGadanie, OptionText(469));

    rdgTrybPracy->setTitle(OptionText(721));
    // The button texts are mode names from the settings, so a new language means new buttons.
    RebuildModeButtons();
    rdgTrybTlum->setTitle(OptionText(851));
    rdbTlumaczenieDokladne->setText(OptionText(852));
    rdbTlumaczenieSzybkie->setText(OptionText(853));
    chbUzywajAutokorekty->setText(OptionText(722));

    gbxRodzajTekstu->setTitle(OptionText(751));
    chbRodzajTekstuAuto->setText(OptionText(752));
    btnProfilDodaj->setText(OptionText(26));
    btnProfilModyfikuj->setText(OptionText(28));
    btnProfilUsun->setText(OptionText(27));

    grbInne->setTitle(OptionText(761));
    chbAutoTlumacz->setText(OptionText(763));
    chbDrugieZnaczenie->setText(OptionText(764));
    chbTlumaczWielkimi->setText(OptionText(765));
    chbTlumaczZWielkiej->setText(OptionText(766));
    chbKursorWDolnym->setText(OptionText(769));
    chbZachowujPrzeklad->setText(OptionText(770));
    // Only mode 1 has these options; the others stack without them.
    const bool trans = AppMode() == AppModeTrans;
    for (QCheckBox* box : {chbAutoTlumacz, chbKursorWDolnym, chbZachowujPrzeklad}) box->setVisible(trans);
    grbTlumaczenieZaznacz->setTitle(OptionText(791));
    // The captions are consecutive text numbers: rows 0, 1 and 2 take 792, 793 and 794. Text 795
    // is the same sample in all three rows, and ShowMarkFonts gives each its own look.
    for (int i = 0; i < 3; ++i) {
        MarkBoxes[static_cast<std::size_t>(i)]->setText(OptionText(792 + i));
        MarkLabels[static_cast<std::size_t>(i)]->setText(OptionText(795));
    }
    rdgKopiujTekst->setTitle(OptionText(891));
    // Buttons 0 to 3 take texts 892 to 895.
    for (int i = 0; i < 4; ++i) CopyButtons[static_cast<std::size_t>(i)]->setText(OptionText(892 + i));

    rdgJezyk->setTitle(OptionText(741));
    // Passes the choice held by the dialog, not the stored setting, so the rebuilt group can start
    // from it.
    rdgJezyk->Rebuild(ChosenLanguage);
    gbxPrzyZamknieciu->setTitle(OptionText(781));
    chbAutozapisPreferencji->setText(OptionText(782));
    chbZapamietujPolozenieOkna->setText(OptionText(783));
    chbPytajCzyZapisac->setText(OptionText(784));
    gbxNazwaPliku->setTitle(OptionText(786));
    lblDomyslneRozszerzenieNazwy->setText(OptionText(787));
    gbxPrefUstawienia->setTitle(OptionText(807));
    chbWszystkieSlowniki->setText(OptionText(809));
    chbSprawdzajKierunekTekstu->setText(OptionText(854));
    chbZapisujPlikiTymczasowe->setText(OptionText(824));
    chbSprawdzajAktualizacje->setText(OptionText(981));
    lblDni->setText(OptionText(982));
    gbxAutozapis->setTitle(OptionText(856));
    chbAutozapis->setText(OptionText(857));
    lblMinut->setText(OptionText(858));
    chbAutozapisTylkoWynik->setText(OptionText(859));

    gbxHotKey->ApplyTexts();
    lblPrzyNacisnieciu->setText(OptionText(915));
    rdbHotKeySlownik->setText(OptionText(916));
    rdbHotKeyTlumacz->setText(OptionText(917));
    chbHotKeyTlumaczUsun->setText(OptionText(918));
    chbHotKeyTlumaczOdRazu->setText(OptionText(919));

    btnZatwierdz->setText(OptionTextPlain(24));
    btnAnuluj->setText(OptionTextPlain(23));
    // Run again because the sample fonts are based on the interface font, which may have just
    // changed.
    ShowMarkFonts();
    loading_ = wasLoading;
}

// Draws the samples from MarkFonts, the dialog's working copies, so a new look is visible before
// it is stored.
void TfrmOpcjeTrans::ShowMarkFonts() {
    for (std::size_t i = 0; i < MarkLabels.size(); ++i) {
        // Starts from the interface font and asks CopyFontProps for the style alone. The colour is
        // applied separately through the palette, since a QFont carries none.
        QFont font = InterfaceWidgetFont();
        CopyFontProps(font, MarkFonts[i], Settings().JezykInterfejsu, FontPropStyle);
        MarkLabels[i]->setFont(font);
        QPalette palette = MarkLabels[i]->palette();
        palette.setColor(QPalette::WindowText, QColorOf(MarkFonts[i].Colour));
        MarkLabels[i]->setPalette(palette);
    }
}

// Tags outside 1 to 3 are ignored, which protects the array access below. The choice is made on a
// copy and goes back to MarkFonts only when confirmed; the settings change later, in
// StoreToSettings.
void TfrmOpcjeTrans::MarkButtonClicked(int tag) {
    if (tag < 1 || tag > 3) return;
    TSettingsFont font = MarkFonts[static_cast<std::size_t>(tag - 1)];
    // ChooseMarking, when set, takes the place of the built-in dialog. It gets the same font to
    // edit and returns the same kind of answer.
    const bool chosen = ChooseMarking ? ChooseMarking(font) : AskMarkingLook(this, font);
    if (!chosen) return;
    MarkFonts[static_cast<std::size_t>(tag - 1)] = font;
    ShowMarkFonts();
}

// Rebuilds the list from the stored profiles in their order, so that a row number is also a
// profile index. StoreToSettings and the profile buttons depend on that.
void TfrmOpcjeTrans::FillProfileList() {
    const int row = lsbRodzajTekstu->currentRow();
    lsbRodzajTekstu->clear();
    const TLanguageId lang = Settings().JezykInterfejsu;
    for (const TProfilTekstu& profile : Settings().Profiles().Profiles()) {
        // Passing the list as parent both adds the item and gives the list its ownership. The
        // names are kept as single-byte text and are converted by the interface language.
        auto* item = new QListWidgetItem(QString::fromStdU16String(AnsiToWideLang(profile.Name, lang)), lsbRodzajTekstu);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(profile.Selected ? Qt::Checked : Qt::Unchecked);
    }
    // Keeps the row where possible. If row 5 of six profiles is deleted, five remain, 5 < 5 fails
    // and nothing is selected.
    lsbRodzajTekstu->setCurrentRow(row < lsbRodzajTekstu->count() ? row : -1);
    // Called directly because setCurrentRow sends no signal when the row stays the same, for
    // example -1 after clear(), and the buttons must still be updated.
    ProfileSelectionChanged();
}

void TfrmOpcjeTrans::ProfileSelectionChanged() {
    // Only the user's own profiles can be changed or removed.
    const int row = lsbRodzajTekstu->currentRow();
    // The predefined profiles come first in the list. With ten of them, row 9 is still predefined
    // and row 10 is the first of the user's own; -1, no selection, disables both buttons.
    const bool own = row >= 0 && row >= AppConst().PredefinedProfileCount && row < lsbRodzajTekstu->count();
    btnProfilModyfikuj->setEnabled(own);
    btnProfilUsun->setEnabled(own);
}

// Locks the profile list while the automatic choice is in force. The message appears only when the
// user ticks the box; loading passes false and so changes the list without a question on the
// screen.
void TfrmOpcjeTrans::AutoProfileClicked(bool byUser) {
    const bool automatic = chbRodzajTekstuAuto->isChecked() && chbRodzajTekstuAuto->isEnabled();
    lsbRodzajTekstu->setEnabled(!automatic);
    if (byUser && !loading_ && chbRodzajTekstuAuto->isChecked())
        frmPytanie().Ask(this, OptionText(AutoProfileText), TfrmPytanie::KindMessage);
}

void TfrmOpcjeTrans::ShowHotKey() {
    gbxHotKey->ShowStoredHotKey();
}

// Fills the controls from the settings and thereby drops unsaved changes in them. The mode buttons
// must already exist, and loading_ stays set until the end.
void TfrmOpcjeTrans::LoadFromSettings() {
    TTransUstawienia& s = Settings();
    loading_ = true;
    ForEachFrame(*this, [](auto* frame) { frame->LoadFromSettings(); });

    // The working mode's own item, wherever the offered modes put it.
    for (QRadioButton* button : ModeButtons) button->setChecked(button->property("mode").toInt() == s.TrybPracy);
    (s.SzybkieTlumaczenie ? rdbTlumaczenieSzybkie : rdbTlumaczenieDokladne)->setChecked(true);
    chbUzywajAutokorekty->setChecked(s.UzywajAutokorekty);
    // Needed besides the toggled signal, which does not come when the radio button already had the
    // right state.
    chbUzywajAutokorekty->setEnabled(rdbTlumaczenieDokladne->isChecked());
    chbRodzajTekstuAuto->setChecked(s.RodzajTekstuAuto);
    AutoProfileClicked(false);

    chbAutoTlumacz->setChecked(s.TlumaczPoImporcie);
    chbDrugieZnaczenie->setChecked(s.DrugieZnaczenie);
    chbTlumaczWielkimi->setChecked(s.TlumaczWielkimi);
    chbTlumaczZWielkiej->setChecked(s.TlumaczZWielkiej);
    chbKursorWDolnym->setChecked(s.KursorWDolnym);
    chbZachowujPrzeklad->setChecked(s.ZachowujPrzeklad);
    MarkBoxes[0]->setChecked(s.ZaznaczNieznane);
    MarkBoxes[1]->setChecked(s.ZaznaczNieprzetlumaczone);
    MarkBoxes[2]->setChecked(s.ZaznaczWieloznaczne);
    // Copies the three fonts into the dialog, so that changes made with the mark buttons can still
    // be cancelled.
    const auto marks = MarkSettings();
    for (std::size_t i = 0; i < marks.size(); ++i) MarkFonts[i] = marks[i]->Get();
    ShowMarkFonts();
    const int copy = s.KopiujTekstZrodlowy;
    for (int i = 0; i < 4; ++i) {
        QRadioButton* button = CopyButtons[static_cast<std::size_t>(i)];
        // An exclusive radio button that is ticked cannot be unticked by itself, so exclusivity is
        // lifted for the moment. With copy = 2, button 2 ends ticked and the other three unticked;
        // with a value outside 0 to 3, none is ticked.
        button->setAutoExclusive(false);
        button->setChecked(i == copy);
        button->setAutoExclusive(true);
    }

    ChosenLanguage = s.JezykInterfejsu;
    rdgJezyk->Select(ChosenLanguage);
    chbAutozapisPreferencji->setChecked(s.AutozapisPreferencji);
    chbZapamietujPolozenieOkna->setChecked(s.ZapamietujPolozenieOkna);
    chbPytajCzyZapisac->setChecked(s.PytajCzyZapisac);
    edtDomyslneRozszerzenieNazwy->setText(QString::fromStdU16String(AnsiToWideLang(s.DomyslneRozszerzenie, s.JezykInterfejsu)));
    chbWszystkieSlowniki->setChecked(s.TransWszystkieSlowniki);
    chbSprawdzajKierunekTekstu->setChecked(s.SprawdzajKierunekTekstu);
    chbZapisujPlikiTymczasowe->setChecked(s.ZapisujPlikiTymczasowe);
    LoadUpdateCheck(chbSprawdzajAktualizacje, edtSprawdzajAktualizacje);
    chbAutozapis->setChecked(s.Autozapis);
    edtAutozapis->setValue(s.AutozapisTimeMin);
    chbAutozapisTylkoWynik->setChecked(s.AutozapisTylkoTlum);

    rdbHotKeySlownik->setChecked(s.HotKeySlownik);
    rdbHotKeyTlumacz->setChecked(!s.HotKeySlownik);
    chbHotKeyTlumaczUsun->setChecked(s.HotKeyTlumaczWyczysc);
    chbHotKeyTlumaczOdRazu->setChecked(s.HotKeyTlumaczOdRazu);
    // Refills the list with the stored ticks, so ticks left from a cancelled session vanish.
    FillProfileList();
    gbxHotKey->LoadFromSettings();
    loading_ = false;
}

// Writes the controls back, the frames' own pages first. It reads the controls as they are, so
// LoadFromSettings must have run before, which showEvent sees to.
void TfrmOpcjeTrans::StoreToSettings() {
    TTransUstawienia& s = Settings();
    loading_ = true;
    ForEachFrame(*this, [](auto* frame) { frame->StoreToSettings(); });

    // Goes through SetTranslationMode instead of assigning the field. If no button is ticked, the
    // stored mode stays.
    for (QRadioButton* button : ModeButtons)
        if (button->isChecked()) s.SetTranslationMode(button->property("mode").toInt());
    s.SzybkieTlumaczenie = rdbTlumaczenieSzybkie->isChecked();
    s.UzywajAutokorekty = chbUzywajAutokorekty->isChecked();
    // Works on a copy of the list and hands it back whole through Assign. Rows are matched to
    // profiles by position, and the loop stops at the shorter of the two, so neither is read past
    // its end.
    std::vector<TProfilTekstu> profiles = s.Profiles().Profiles();
    for (int i = 0; i < lsbRodzajTekstu->count() && i < static_cast<int>(profiles.size()); ++i)
        profiles[static_cast<std::size_t>(i)].Selected = lsbRodzajTekstu->item(i)->checkState() == Qt::Checked;
    s.Profiles().Assign(std::move(profiles));
    s.RodzajTekstuAuto = chbRodzajTekstuAuto->isChecked();

    s.TlumaczPoImporcie = chbAutoTlumacz->isChecked();
    s.DrugieZnaczenie = chbDrugieZnaczenie->isChecked();
    s.TlumaczWielkimi = chbTlumaczWielkimi->isChecked();
    s.TlumaczZWielkiej = chbTlumaczZWielkiej->isChecked();
    s.KursorWDolnym = chbKursorWDolnym->isChecked();
    s.ZachowujPrzeklad = chbZachowujPrzeklad->isChecked();
    s.ZaznaczNieznane = MarkBoxes[0]->isChecked();
    s.ZaznaczNieprzetlumaczone = MarkBoxes[1]->isChecked();
    s.ZaznaczWieloznaczne = MarkBoxes[2]->isChecked();
    const auto marks = MarkSettings();
    for (std::size_t i = 0; i < marks.size(); ++i) marks[i]->Set(MarkFonts[i]);
    // When none of the four is ticked, as after loading a value out of range, the stored value is
    // kept.
    for (int i = 0; i < 4; ++i)
        if (CopyButtons[static_cast<std::size_t>(i)]->isChecked()) s.KopiujTekstZrodlowy = i;

    s.AutozapisPreferencji = chbAutozapisPreferencji->isChecked();
    s.ZapamietujPolozenieOkna = chbZapamietujPolozenieOkna->isChecked();
    s.PytajCzyZapisac = chbPytajCzyZapisac->isChecked();
    s.DomyslneRozszerzenie = WideToAnsiLang(edtDomyslneRozszerzenieNazwy->text().toStdU16String(), LangEnglish);
    s.TransWszystkieSlowniki = chbWszystkieSlowniki->isChecked();
    s.SprawdzajKierunekTekstu = chbSprawdzajKierunekTekstu->isChecked();
    s.ZapisujPlikiTymczasowe = chbZapisujPlikiTymczasowe->isChecked();
    StoreUpdateCheck(chbSprawdzajAktualizacje, edtSprawdzajAktualizacje);
    // The interval is passed on before the switch, so SetAutosave is called with the new minutes
    // already in place.
    s.SetAutosaveMinutes(edtAutozapis->value());
    s.SetAutosave(chbAutozapis->isChecked());
    s.AutozapisTylkoTlum = chbAutozapisTylkoWynik->isChecked();

    gbxHotKey->StoreToSettings();
    s.HotKeySlownik = rdbHotKeySlownik->isChecked();
    s.HotKeyTlumacz = rdbHotKeyTlumacz->isChecked();
    s.HotKeyTlumaczWyczysc = chbHotKeyTlumaczUsun->isChecked();
    s.HotKeyTlumaczOdRazu = chbHotKeyTlumaczOdRazu->isChecked();

    // The interface language is not written to the settings here. The pick stays in
    // ChosenLanguage, where the code that opened the dialog can read it.
    ChosenLanguage = rdgJezyk->Chosen(ChosenLanguage);
    loading_ = false;
}

// Spontaneous show events come from the window system, for example when a minimized window is
// restored. Loading then would throw away what the user has changed, so only a show made by the
// program loads the settings.
void TfrmOpcjeTrans::showEvent(QShowEvent* event) {
    if (!event->spontaneous()) LoadFromSettings();
    QDialog::showEvent(event);
    // Arranged after the values are loaded and the base class has handled the event, so that the
    // frames are laid out with their current content.
    fraKlawiatura->ArrangeControls();
    fraGadanie->ArrangeControls();
    fraGramatykaPl->ArrangeControls();
    fraGramatykaEs->ArrangeControls();
}
