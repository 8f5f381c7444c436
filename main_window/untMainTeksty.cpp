// The interface texts of the translator window: every caption and hint in
// the interface language, the toggling captions by the present state, and
// the lists that depend on the language (pairs, interface languages,
// working modes). Re-labelling never rebuilds a list, so no check mark or
// selection changes.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>

#include "foundation/qt/untHelp.h"
#include "foundation/untCodePages.h"
#include "foundation/untLanguages.h"
#include "foundation/untWideText.h"
#include "main_window/untMain.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untSettingsLists.h"
#include "settings/untTextOutput.h"
#include "settings/untTransUstawienia.h"
#include "translator_window/untTranslationWindow.h"

namespace {

// The help context of the window.
constexpr int HelpContextMain = 1000;

// Which text of a control a row sets. A hint is the tooltip; a caption is an action's text, a
// menu's title or a widget's window title, chosen by SetText.
enum class TProp { Caption, Hint };

// One text of the table. Control must match, letter for letter, the name of an action or menu of
// the window or the object name of a child; a row that finds no object sets nothing, and one row
// can label several objects.
struct TTextRow {
    const char* Control;
    TProp Property;
    int Text;
};

// In the order they are set.
constexpr TTextRow TextRows[] = {
    {"mniPlik", TProp::Caption, 251},
    {"actNowy", TProp::Caption, 252},
    {"actOtworz", TProp::Caption, 253},
    {"actZapisz", TProp::Caption, 254},
    {"actZapiszJako", TProp::Caption, 255},
    {"actImport", TProp::Caption, 256},
    {"actEksport", TProp::Caption, 257},
    {"actDrukuj", TProp::Caption, 258},
    {"actUstawieniaDrukarki", TProp::Caption, 259},
    {"mniPlikZakoncz", TProp::Caption, 260},
    {"actDolaczPlik", TProp::Caption, 261},
    {"actWyslijTlumaczenie", TProp::Caption, 262},
    {"actOtworzTlumaczenie", TProp::Caption, 263},
    {"actWorkplaceOpen", TProp::Caption, 264},
    {"actWorkplaceSave", TProp::Caption, 265},
    {"actZamknijZakladke", TProp::Caption, 267},
    {"actZamknijWszystkieZakladki", TProp::Caption, 269},
    {"actTlumaczPlikHTML", TProp::Caption, 268},
    {"mniEdycja", TProp::Caption, 301},
    {"actCofnij", TProp::Caption, 302},
    {"actWytnij", TProp::Caption, 303},
    {"actKopiuj", TProp::Caption, 304},
    {"actKopiuj2", TProp::Caption, 304},
    {"actWklej", TProp::Caption, 305},
    {"actWyczysc", TProp::Caption, 306},
    {"actZaznaczWszystko", TProp::Caption, 307},
    {"actSzukaj", TProp::Caption, 308},
    {"actZamien", TProp::Caption, 309},
    {"mniEdycjaUsunPrzeklad", TProp::Caption, 310},
    {"actZaznaczZdanie", TProp::Caption, 311},
    {"actRozszerzZaznaczenie", TProp::Caption, 312},
    {"mniZmienWielkosc", TProp::Caption, 313},
    {"actZmienWielkoscDuze", TProp::Caption, 314},
    {"actZmienWielkoscMale", TProp::Caption, 315},
    {"actZmienWielkoscZdanie", TProp::Caption, 316},
    {"actZmienWielkoscKapitalizuj", TProp::Caption, 317},
    {"actZmienWielkoscZamien", TProp::Caption, 318},
    {"actZmienWielkoscAuto", TProp::Caption, 319},
    {"mniFormat", TProp::Caption, 351},
    {"actCzcionka", TProp::Caption, 352},
    {"mniFormatOdrebne", TProp::Caption, 355},
    {"mniFormatUstawieniaStand", TProp::Caption, 356},
    {"actCzcionkaEdycji", TProp::Caption, 357},
    {"mniNarzedzia", TProp::Caption, 401},
    {"actTlumacz", TProp::Caption, 402},
    {"actTlumaczOdKursora", TProp::Caption, 403},
    {"actTlumaczDoKursora", TProp::Caption, 404},
    {"actTlumaczZaznaczenie", TProp::Caption, 405},
    {"actTlumaczPoZdaniu", TProp::Caption, 406},
    {"actTlumaczPoAkapicie", TProp::Caption, 445},
    {"mniNarzedziaSprawdzPisownie", TProp::Caption, 409},
    {"actWordEksport", TProp::Caption, 412},
    {"mniNarzedziaUsunZnaki", TProp::Caption, 413},
    {"actSledzZdania", TProp::Caption, 414},
    {"actZdania", TProp::Caption, 415},
    {"actPonowniePrzetlumacz", TProp::Caption, 416},
    {"actDodajZdanieDoArchiwum", TProp::Caption, 432},
    {"mniAutokorektaWOknie", TProp::Caption, 417},
    {"mniNarzedziaSlownikWOknie", TProp::Caption, 418},
    {"mniNarzedziaSlownikWOknieBrak", TProp::Caption, 419},
    {"mniNarzedziaSlownikWOknieZLewej", TProp::Caption, 420},
    {"mniNarzedziaSlownikWOknieZPrawej", TProp::Caption, 421},
    {"actSledzSlowa", TProp::Caption, 422},
    {"actTlumaczBiezaceZdanie", TProp::Caption, 423},
    {"mniTlumaczSchowek", TProp::Caption, 424},
    {"mniTlumaczSchowekDolacz", TProp::Caption, 425},
    {"mniTlumaczSchowekNowy", TProp::Caption, 426},
    {"actPisowniaOpcje", TProp::Caption, 427},
    {"actNarzedziaPodpowiedziWDymkach", TProp::Caption, 808},
    {"mniSlowniki", TProp::Caption, 431},
    {"actSlownik", TProp::Caption, 407},
    {"actDodaj", TProp::Caption, 408},
    {"actSlownikiUzytkownika", TProp::Caption, 428},
    {"actArchiwumZdan", TProp::Caption, 429},
    {"actArchiwumZdanDodaj", TProp::Caption, 430},
    {"actSlowaNietlumaczone", TProp::Caption, 441},
    {"actSlownikiArchiwizacjaZapis", TProp::Caption, 442},
    {"actSlownikiArchiwizacjaOdczyt", TProp::Caption, 443},
    {"mniOpcje", TProp::Caption, 451},
    {"mniOpcjeTrybPracy", TProp::Caption, 452},
    {"mniOpcjeTekst", TProp::Caption, 453},
    {"mniOpcjeInne", TProp::Caption, 454},
    {"mniOpcjePreferencje", TProp::Caption, 455},
    {"mniOpcjeKlawiatura", TProp::Caption, 456},
    {"mniOpcjeHotKey", TProp::Caption, 468},
    {"mniOpcjeZapiszPref", TProp::Caption, 458},
    {"actCzcionkaInterfejsu", TProp::Caption, 465},
    {"mniKierunekTlumaczenia", TProp::Caption, 471},
    {"mniJezykInterfejsu", TProp::Caption, 470},
    {"actKonwersjaPodczasTlumaczenia", TProp::Caption, 482},
    {"mniPomoc", TProp::Caption, 501},
    {"actPomoc", TProp::Caption, 502},
    {"mniPomocInformacje", TProp::Caption, 504},
    {"mniKonwerterJedn", TProp::Caption, 505},
    {"actSprawdzAktualizacje", TProp::Caption, 506},
    {"mniPomocOdmieniacz", TProp::Caption, 529},
    {"pmiWiki", TProp::Caption, 640},
    {"btnTrybPracy", TProp::Hint, 164},
    {"btnOpcje", TProp::Hint, 167},
    {"cmbLanguagePair", TProp::Hint, 471},
    {"cmbCzcionka", TProp::Hint, 202},
    {"cmbCzcionkaRozmiar", TProp::Hint, 203},
    {"btnFormatBold", TProp::Hint, 204},
    {"btnFormatItalic", TProp::Hint, 205},
    {"btnFormatUnderline", TProp::Hint, 206},
    {"btnFormatParLeft", TProp::Hint, 207},
    {"btnFormatParCenter", TProp::Hint, 208},
    {"btnFormatParRight", TProp::Hint, 209},
    {"btnFormatBullets", TProp::Hint, 210},
    {"btnFormatDecIndent", TProp::Hint, 211},
    {"btnFormatIncIndent", TProp::Hint, 212},
    {"pmiTlumaczZawsze", TProp::Caption, 581},
    {"pmiTlumaczProfil", TProp::Caption, 582},
    {"pmiZmien", TProp::Caption, 583},
};

// The actions whose hint is their caption without its accelerator marks.
constexpr const char* CaptionHints[] = {
    "actNowy", "actOtworz", "actZapisz", "actImport", "actEksport", "actDrukuj", "actUstawieniaDrukarki",
    "actDolaczPlik", "actWyslijTlumaczenie", "actOtworzTlumaczenie", "actWorkplaceOpen", "actWorkplaceSave",
    "actZamknijZakladke", "actZamknijWszystkieZakladki", "actTlumaczPlikHTML", "actCofnij", "actWytnij", "actKopiuj",
    "actKopiuj2", "actWklej", "actSzukaj", "actZamien", "actZaznaczZdanie", "actRozszerzZaznaczenie", "actTlumacz",
    "actWordEksport", "actPonowniePrzetlumacz", "actDodajZdanieDoArchiwum", "actTlumaczBiezaceZdanie",
    "actPisowniaOpcje", "actNarzedziaPodpowiedziWDymkach", "actSlownik", "actDodaj", "actSlownikiUzytkownika",
    "actArchiwumZdan", "actArchiwumZdanDodaj", "actSlowaNietlumaczone", "actSlownikiArchiwizacjaZapis",
    "actSlownikiArchiwizacjaOdczyt", "actCzcionkaInterfejsu", "actKonwersjaPodczasTlumaczenia", "actPomoc",
};

// Takes out every ampersand, since a tooltip would show the mark that a menu turns into an
// underlined letter: "&Save" becomes "Save". It works on a copy, so the caller's caption keeps its
// mark.
QString WithoutAccelerators(const QString& caption) { return QString(caption).remove(QLatin1Char('&')); }

// Finds the control's kind at run time and sets the matching text. The order of the casts matters:
// a QMenu is also a QWidget, so it has to be tried first, or its caption would go to the window
// title instead of the menu title. An object of another kind, or a null pointer, fails the three
// casts and is left alone.
void SetText(QObject* control, TProp property, const QString& text) {
    if (auto* action = qobject_cast<QAction*>(control)) {
        if (property == TProp::Caption)
            action->setText(text);
        else
            action->setToolTip(text);
    } else if (auto* menu = qobject_cast<QMenu*>(control)) {
        if (property == TProp::Caption)
            menu->setTitle(text);
        else
            menu->setToolTip(text);
    } else if (auto* widget = qobject_cast<QWidget*>(control)) {
        if (property == TProp::Caption)
            widget->setWindowTitle(text);
        else
            widget->setToolTip(text);
    }
}

} // namespace

// Labels the window from the current settings and can run again after a change of language. The
// table comes first, then what is derived from its result, then the lists, and the tabs' frames
// near the end. btnTlumacz, the list menus and cmbLanguagePair must exist by then, as they are
// used without a check.
void TfrmMain::ApplyInterfaceTexts() {
    TTransUstawienia& s = Settings();
    setProperty(HelpContextProperty, HelpContextMain);
    setFont(InterfaceWidgetFont());
    UpdateTitleText();
    UpdateCaption();

    // The controls of the table: the window's actions and menus, and what
    // else carries the name (toolbar controls, the frames' menu items).
    for (const TTextRow& row : TextRows) {
        const QString name = QString::fromLatin1(row.Control);
        const QString text = UiTextQ(row.Text);
        // Gathers the objects the name leads to, each once. An action registered with the window
        // may also be its child, so the searches below skip what is already in the list.
        QList<QObject*> controls;
        if (QAction* action = Action(row.Control)) controls << action;
        if (QMenu* menu = Menu(row.Control)) controls << menu;
        // These two are added directly, ahead of the child searches, so they get their text even
        // when a search by name does not reach them. The comparison is of characters, not of
        // pointers.
        if (row.Control == QLatin1String("pmiZmien")) controls << pmiZmien;
        if (row.Control == QLatin1String("pmiWiki")) controls << pmiWiki;
        // findChildren goes through the whole tree below the window, so items of the same name in
        // several frames all get their text from one row.
        for (QAction* action : findChildren<QAction*>(name))
            if (!controls.contains(action)) controls << action;
        for (QWidget* widget : findChildren<QWidget*>(name))
            if (!controls.contains(widget)) controls << widget;
        for (QObject* control : controls) SetText(control, row.Property, text);
    }

    // Has to follow the table loop, because it reads the captions just set there; run earlier, it
    // would put the previous language's captions into the hints. Names without an action are
    // skipped.
    for (const char* name : CaptionHints)
        if (QAction* action = Action(name)) action->setToolTip(WithoutAccelerators(action->text()));
    // Copied after the loop above, which gave actTlumacz its hint. SetBusy puts another hint on
    // the button when a run starts.
    btnTlumacz->setToolTip(Action("actTlumacz")->toolTip());

    UpdateGrammarCaptions();

    UpdateToggleCaptions();
    BuildHelpFileItems();

    // The pairs, in the order of the settings' pair list.
    const std::vector<TTranslationPairItem>& pairs = s.Pairs().Items();
    const QList<QAction*> directions = mniKierunekTlumaczenia->actions();
    // Menu items and pairs are matched by position alone, so the menu must have been filled in the
    // order of this list. The double bound stops at the shorter one: with 6 items and 4 pairs,
    // items 4 and 5 keep their text and check mark.
    for (int i = 0; i < directions.size() && i < static_cast<int>(pairs.size()); ++i) {
        const TDirectionId pair = pairs[static_cast<std::size_t>(i)].Pair;
        directions[i]->setText(QString::fromStdU16String(PairCaption(pair)));
        // setChecked can emit toggled but not triggered, so marking the present pair does not run
        // a handler that waits for a click.
        directions[i]->setChecked(pair == s.TranslatorPair);
    }
    const QList<QAction*> languages = mniJezykInterfejsu->actions();
    const std::vector<TJezykItem>& offered = s.UILanguages().Items();
    for (int i = 0; i < languages.size() && i < static_cast<int>(offered.size()); ++i) {
        const TLanguageId language = offered[static_cast<std::size_t>(i)].Language;
        languages[i]->setText(QString::fromStdU16String(NativeLanguageCaption(language)));
        languages[i]->setChecked(language == s.JezykInterfejsu);
    }
    // Unlike the menus, the box is relabelled only when its count equals the number of pairs. With
    // any difference neither its texts nor its selection is touched, since a position could then
    // mean another pair.
    if (cmbLanguagePair->count() == static_cast<int>(pairs.size())) {
        // A new index would emit currentIndexChanged, as if the user had chosen a pair; the
        // blocker holds that back until the end of this block.
        const QSignalBlocker block(cmbLanguagePair);
        for (int i = 0; i < cmbLanguagePair->count(); ++i)
            cmbLanguagePair->setItemText(i, QString::fromStdU16String(PairCaption(pairs[static_cast<std::size_t>(i)].Pair)));
        cmbLanguagePair->setCurrentIndex(s.Pairs().IndexOfPair(s.TranslatorPair));
    }
    const std::vector<TTrybRecord>& modes = s.TranslationModes();
    const QList<QAction*> modeItems = pmnTrybPracy->actions();
    for (int i = 0; i < modeItems.size() && i < static_cast<int>(modes.size()); ++i) {
        const TTrybRecord& mode = modes[static_cast<std::size_t>(i)];
        modeItems[i]->setText(QString::fromStdU16String(mode.NameW));
        // The tag holds the position in the mode list, not the mode's Id, while the check mark
        // below goes by the Id. If the order of the modes changes, this loop has to run again
        // before a tag is used.
        modeItems[i]->setProperty("Tag", i);
        modeItems[i]->setChecked(mode.Id == s.TrybPracy);
    }

    // The frames label their own controls after the window's table has been through its children,
    // so where both set the same text the frame's stays.
    for (int i = 0; i < Tabs.Count(); ++i) Tabs.Items(i).Frame->ApplyInterfaceTexts();
    UpdateViewChecks();
    SetBusyImages();
}

// Words four items by the present value of their settings, so it has to be called after one of
// them changes, or the caption goes on showing the earlier state. The four actions must exist, as
// they are used without a check.
void TfrmMain::UpdateToggleCaptions() {
    TTransUstawienia& s = Settings();
    const TTekstyW& texts = s.TekstyW();
    const auto caption = [&texts](TTwoStateCaption which, bool on) {
        return QString::fromStdU16String(texts.TwoState(which, on));
    };
    Action("mniFormatPasek")->setText(caption(TTwoStateCaption::FormattingBar, s.PasekFormatowania));
    Action("mniOpcjePaskiStanu")->setText(caption(TTwoStateCaption::PaneStatusBars, s.PaskiStanu));
    Action("mniOpcjePasekStanuProgramu")->setText(caption(TTwoStateCaption::ProgramStatusBar, s.PasekStanuProgramu));
    Action("mniOpcjePasekNarz")->setText(caption(TTwoStateCaption::Toolbar, s.PasekNarzedziowy));
    UpdateImportCaption();
}

// Sets the one caption that depends on ClipboardImport and can be called alone after that setting
// changes. If the item is missing, nothing happens.
void TfrmMain::UpdateImportCaption() {
    if (QAction* item = Action("mniNarzedziaImportuj"))
        item->setText(QString::fromStdU16String(
            Settings().TekstyW().TwoState(TTwoStateCaption::ClipboardImport, Settings().ClipboardImport)));
}
