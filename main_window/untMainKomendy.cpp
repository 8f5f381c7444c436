// The commands of the translator window: the menus and the context and tab
// menus, the shortcuts, and the handlers of every command that is not a
// translation run or a language tool of the dictionaries menu (those are in
// untMainTlumacz.cpp and untMainSlowniki.cpp).
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

#include <type_traits>

#include "dictionary_window/untInfo.h"
#include "dictionary_window/untOdmieniacz.h"
#include "dictionary_window/untSlownikZew.h"
#include "foundation/qt/untControlText.h"
#include "foundation/qt/untDesktop.h"
#include "foundation/qt/untHelp.h"
#include "foundation/untQXRConsts.h"
#include "main_window/untMain.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransDataModule.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untSettingsLists.h"
#include "settings/untTextOutput.h"
#include "settings/untTransUstawienia.h"
#include "translator_window/untDictionaryPane.h"
#include "translator_window/untKonwJedn.h"
#include "translator_window/untKonwersjaLista.h"
#include "translator_window/untOpcjeTrans.h"
#include "translator_window/untPisowniaOpcje.h"
#include "translator_window/untTranslationWindow.h"

namespace {

// Product features of the product constants.
constexpr int FeatureInflectionWindow = 3;
// Both feature numbers go to HasProductFeature in BuildCommands, where they decide whether the
// inflection and unit conversion items are visible. The handlers are connected either way.
constexpr int FeatureUnitConversion = 4;

// The commands that are menu items of their own (their captions come from
// ApplyInterfaceTexts).
constexpr const char* ItemNames[] = {
    "actWklej2", "mniEdycjaUsunPrzeklad", "mniPlikZakoncz", "mniNarzedziaSlownikWOknieBrak",
    "mniNarzedziaSlownikWOknieZLewej", "mniNarzedziaSlownikWOknieZPrawej", "mniAutokorektaWOknie",
    "mniNarzedziaImportuj", "mniOpcjeTrybPracy", "mniOpcjeTekst", "mniOpcjeInne", "mniOpcjePreferencje",
    "mniOpcjeKlawiatura", "mniOpcjeGramatykaPl", "mniOpcjeGramatykaEn", "mniOpcjeGramatykaDe", "mniOpcjeGramatykaFr",
    "mniOpcjeGramatykaIt", "mniOpcjeGramatykaEs", "mniOpcjeGramatykaRu", "mniOpcjeHotKey", "mniOpcjePaskiStanu",
    "mniOpcjePasekNarz", "mniOpcjePasekStanuProgramu", "mniOpcjeZapiszPref", "mniFormatPasek", "mniFormatOdrebne",
    "mniFormatUstawieniaStand", "mniPomocOdmieniacz", "mniKonwerterJedn", "mniPomocInformacje",
};

// One key binding. Name has to be the object name of an action that exists by the time
// BuildCommands runs, and Keys is text that QKeySequence can parse.
struct TShortcutRow {
    const char* Name;
    const char* Keys;
};
// Ctrl+F6 stands in six rows. Qt treats a key shared by several live actions as ambiguous and
// triggers none of them, so it works only while just one of those grammar items is visible and
// enabled. Hidden actions do not compete for the key.
constexpr TShortcutRow ShortcutRows[] = {
    {"actNowy", "Ctrl+N"},
    {"actOtworz", "Ctrl+O"},
    {"actZapisz", "Ctrl+S"},
    {"actZamknijZakladke", "Ctrl+W"},
    {"actDrukuj", "Ctrl+P"},
    {"mniPlikZakoncz", "Alt+F4"},
    {"actCofnij", "Ctrl+Z"},
    {"actWytnij", "Ctrl+X"},
    {"actKopiuj", "Ctrl+C"},
    {"actKopiuj2", "Ctrl+Ins"},
    {"actWklej", "Ctrl+V"},
    {"actWklej2", "Shift+Ins"},
    {"actZaznaczWszystko", "Ctrl+A"},
    {"actZmienWielkoscAuto", "Shift+F3"},
    {"actSzukaj", "Ctrl+F"},
    {"actZamien", "Ctrl+H"},
    {"mniNarzedziaSprawdzPisownie", "F7"},
    {"actSlownik", "F11"},
    {"mniOpcjeTrybPracy", "Ctrl+F1"},
    {"mniOpcjeTekst", "Ctrl+F2"},
    {"mniOpcjeInne", "Ctrl+F3"},
    {"mniOpcjePreferencje", "Ctrl+F4"},
    {"mniOpcjeKlawiatura", "Ctrl+F5"},
    {"mniOpcjeGramatykaPl", "Ctrl+F7"},
    {"mniOpcjeGramatykaEn", "Ctrl+F6"},
    {"mniOpcjeGramatykaDe", "Ctrl+F6"},
    {"mniOpcjeGramatykaFr", "Ctrl+F6"},
    {"mniOpcjeGramatykaIt", "Ctrl+F6"},
    {"mniOpcjeGramatykaEs", "Ctrl+F6"},
    {"mniOpcjeGramatykaRu", "Ctrl+F6"},
    {"mniOpcjeHotKey", "Ctrl+F8"},
    {"actCzcionka", "Ctrl+D"},
};

// The option items and the page of the options dialog each opens.
struct TOptionsRow {
    const char* Name;
    // Has to be above zero: ShowOptions takes zero as a request to open the dialog without
    // choosing a page.
    int Page;
};
constexpr TOptionsRow OptionsRows[] = {
    {"mniOpcjeTrybPracy", 1},
    {"mniOpcjeTekst", TfrmOpcjeTrans::PageRodzajTekstu},
    {"mniOpcjeInne", TfrmOpcjeTrans::PageTlumaczenie},
    {"mniOpcjePreferencje", TfrmOpcjeTrans::PagePreferencje},
    {"mniOpcjeKlawiatura", TfrmOpcjeTrans::PageKlawiatura},
    {"mniOpcjeGramatykaPl", TfrmOpcjeTrans::PageGramatykaPL},
    {"mniOpcjeGramatykaEn", TfrmOpcjeTrans::PageGramatykaAng},
    {"mniOpcjeGramatykaDe", TfrmOpcjeTrans::PageGramatykaDeu},
    {"mniOpcjeGramatykaFr", TfrmOpcjeTrans::PageGramatykaFr},
    {"mniOpcjeGramatykaIt", TfrmOpcjeTrans::PageGramatykaIt},
    {"mniOpcjeGramatykaEs", TfrmOpcjeTrans::PageGramatykaEs},
    {"mniOpcjeGramatykaRu", TfrmOpcjeTrans::PageGramatykaRu},
    {"mniOpcjeHotKey", TfrmOpcjeTrans::PageHotKey},
};

// The grammar items and their language.
struct TGrammarRow {
    const char* Name;
    // Serves both as the bit number in the EnabledLanguages mask and as the argument of
    // LanguageNameW for the caption.
    TLanguageId Language;
};
constexpr TGrammarRow GrammarRows[] = {
    {"mniOpcjeGramatykaPl", LangPolish},  {"mniOpcjeGramatykaEn", LangEnglish}, {"mniOpcjeGramatykaDe", LangGerman},
    {"mniOpcjeGramatykaFr", LangFrench},  {"mniOpcjeGramatykaIt", LangItalian}, {"mniOpcjeGramatykaEs", LangSpanish},
    {"mniOpcjeGramatykaRu", LangRussian},
};

// The menus and what they hold, in order: "-" a separator, "@name" a
// submenu (its items in a row of its own), "#help" where the help files go.
struct TMenuRow {
    const char* Name;
    // Every plain name must already be an action when BuildMenus walks the rows, and every "@name"
    // must be a menu that Menu() can find. The pointers refer to string literals, so nothing here
    // is owned.
    std::vector<const char*> Items;
};

// The table is built on the first call and lives until the program ends, so BuildMenus can walk it
// twice through the reference. "#help" has to appear in one row, because helpFilesEnd_ is set
// there and used without a null check. The two rows with an empty list still matter: they create
// menus that the options row places with "@".
const std::vector<TMenuRow>& MenuRows() {
    static const std::vector<TMenuRow> rows{
        {"mniPlik",
         {"actNowy", "actOtworz", "actDolaczPlik", "actOtworzTlumaczenie", "actZapisz", "actZapiszJako", "-",
          "actImport", "actEksport", "-", "actWorkplaceOpen", "actWorkplaceSave", "-", "actZamknijZakladke",
          "actZamknijWszystkieZakladki", "-", "actTlumaczPlikHTML", "-", "actDrukuj", "actUstawieniaDrukarki",
          "actWyslijTlumaczenie", "-"}},
        {"mniEdycja",
         {"actCofnij", "-", "actWytnij", "actKopiuj", "actWklej", "actWyczysc", "-", "actZaznaczWszystko",
          "actZaznaczZdanie", "actRozszerzZaznaczenie", "-", "actSzukaj", "actZamien", "-", "@mniZmienWielkosc", "-",
          "mniEdycjaUsunPrzeklad"}},
        {"mniZmienWielkosc",
         {"actZmienWielkoscDuze", "actZmienWielkoscMale", "actZmienWielkoscZdanie", "actZmienWielkoscKapitalizuj",
          "actZmienWielkoscZamien", "-", "actZmienWielkoscAuto"}},
        {"mniFormat",
         {"actCzcionka", "-", "mniFormatPasek", "mniFormatOdrebne", "mniFormatUstawieniaStand", "-",
          "actCzcionkaEdycji"}},
        {"mniNarzedzia",
         {"actTlumacz", "actTlumaczOdKursora", "actTlumaczDoKursora", "actTlumaczBiezaceZdanie",
          "actTlumaczZaznaczenie", "actTlumaczPoAkapicie", "actTlumaczPoZdaniu", "actPonowniePrzetlumacz",
          "actDodajZdanieDoArchiwum", "-", "@mniNarzedziaSlownikWOknie", "mniAutokorektaWOknie", "actSledzZdania",
          "actSledzSlowa", "actZdania", "actNarzedziaPodpowiedziWDymkach", "-", "mniNarzedziaSprawdzPisownie",
          "actPisowniaOpcje", "-", "mniNarzedziaImportuj", "actWordEksport"}},
        {"mniNarzedziaSlownikWOknie",
         {"mniNarzedziaSlownikWOknieBrak", "mniNarzedziaSlownikWOknieZLewej", "mniNarzedziaSlownikWOknieZPrawej"}},
        {"mniSlowniki",
         {"actSlownik", "actDodaj", "actSlownikiUzytkownika", "-", "actArchiwumZdan", "actArchiwumZdanDodaj",
          "actSlowaNietlumaczone", "-", "actSlownikiArchiwizacjaZapis", "actSlownikiArchiwizacjaOdczyt"}},
        {"mniOpcje",
         {"mniOpcjeTrybPracy", "mniOpcjeTekst", "mniOpcjeInne", "mniOpcjePreferencje", "mniOpcjeKlawiatura",
          "mniOpcjeGramatykaPl", "mniOpcjeGramatykaEn", "mniOpcjeGramatykaDe", "mniOpcjeGramatykaFr",
          "mniOpcjeGramatykaIt", "mniOpcjeGramatykaEs", "mniOpcjeGramatykaRu", "mniOpcjeHotKey", "-",
          "actKonwersjaPodczasTlumaczenia", "-", "actCzcionkaInterfejsu", "@mniJezykInterfejsu",
          "@mniKierunekTlumaczenia", "-", "actWidok", "mniOpcjePaskiStanu", "mniOpcjePasekNarz",
          "mniOpcjePasekStanuProgramu", "-", "mniOpcjeZapiszPref"}},
        {"mniJezykInterfejsu", {}},
        {"mniKierunekTlumaczenia", {}},
        {"mniPomoc",
         {"actPomoc", "#help", "mniPomocOdmieniacz", "mniKonwerterJedn", "-", "actSprawdzAktualizacje", "-",
          "mniPomocInformacje"}},
    };
    return rows;
}

// The context menu of the panes ("@" the frame's submenus).
constexpr const char* ContextMenuItems[] = {
    "@pmiZmien", "actPonowniePrzetlumacz", "actDodajZdanieDoArchiwum", "-", "actTlumacz",
    "actTlumaczBiezaceZdanie", "actTlumaczZaznaczenie", "-", "actSlownik", "actCzcionka", "-", "actWytnij",
    "actKopiuj", "actWklej", "actCofnij", "-", "actZaznaczZdanie", "actRozszerzZaznaczenie", "-", "actSzukaj",
    "actZamien", "-", "actWordEksport", "@pmiWiki", "-", "actPomoc",
};

// Only the exact text "-" counts. The second character is read only after the first matched, so an
// empty string is not read past its end.
bool IsSeparator(const char* item) { return item[0] == '-' && item[1] == '\0'; }

// The edit operations of the focused control: rich edits, plain-text
// edits and one-line edits.
template <typename TCall>
bool OnFocusedEdit(TCall call) {
    // The focus widget is null when no widget of the program has the focus. Each qobject_cast then
    // gives null too, and the function falls through to false without calling anything.
    QWidget* focused = QApplication::focusWidget();
    // The call is compiled for all three edit classes, so a generic lambda passed in may use only
    // members they share, or must branch with if constexpr as the clear command does.
    if (auto* rich = qobject_cast<QTextEdit*>(focused)) {
        call(*rich);
        return true;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focused)) {
        call(*plain);
        return true;
    }
    if (auto* line = qobject_cast<QLineEdit*>(focused)) {
        call(*line);
        return true;
    }
    return false;
}

// Whether a paste could change the focused control.
bool FocusedEditTakesPaste() {
    // Tests the same three classes as OnFocusedEdit but looks at the read-only flag, so that
    // actWklej2Execute can stop before it changes the clipboard for a paste that would do nothing.
    QWidget* focused = QApplication::focusWidget();
    if (auto* rich = qobject_cast<QTextEdit*>(focused)) return !rich->isReadOnly();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focused)) return !plain->isReadOnly();
    if (auto* line = qobject_cast<QLineEdit*>(focused)) return !line->isReadOnly();
    return false;
}

// A window the program made once at start; made here, over the window,
// when the program did not (a window on its own).
template <typename TWindow>
TWindow& ProgramWindow(QWidget* owner) {
    // There is one such pointer for each window class. QPointer turns null when the window is
    // destroyed, so the next call makes a new one instead of returning a dangling reference.
    static QPointer<TWindow> made;
    // Hidden windows are in this list as well. A window made elsewhere wins over the one made
    // here: if this function made one first and the program adds its own later, later calls return
    // the program's.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* found = qobject_cast<TWindow*>(window); found && found != made) return *found;
    if (!made) made = new TWindow(owner);
    return *made;
}

// Starts from the defaults of TSettingsFont and overwrites what the format can tell, so size and
// colour keep their default when the format does not state them.
TSettingsFont SettingsFontOf(const QTextCharFormat& format) {
    TSettingsFont font;
    const QFont qfont = format.font();
    font.Name = qfont.family().toStdString();
    // Qt returns -1 as the point size of a font that was sized in pixels. A font set to 16 pixels
    // therefore leaves font.Size at its default rather than storing -1.
    font.Size = qfont.pointSize() > 0 ? qfont.pointSize() : font.Size;
    font.Style = static_cast<std::uint8_t>((qfont.bold() ? FontStyleBold : 0) | (qfont.italic() ? FontStyleItalic : 0) |
                                           (qfont.underline() ? FontStyleUnderline : 0) |
                                           (qfont.strikeOut() ? FontStyleStrikeOut : 0));
    // A format without a foreground brush would still report black as its colour. The property is
    // tested first so that only a colour really set is taken over.
    if (format.hasProperty(QTextFormat::ForegroundBrush)) font.Colour = ColourOf(format.foreground().color());
    return font;
}

} // namespace

// Looks in the map filled by BuildMenus first and falls back to the child objects of the window.
// The result is null when neither knows the name, and the callers in BuildMenus do not test for
// that.
QMenu* TfrmMain::Menu(const char* name) const {
    const auto found = Menus.find(QString::fromLatin1(name));
    if (found != Menus.end()) return found->second;
    // Submenus that other parts of the window make (the clipboard's).
    return findChild<QMenu*>(QLatin1String(name));
}

// Must run once, after the other actions of the window are in Actions, since the rows refer to
// them by name, and before BuildCommands, which looks up the items made here to give them
// shortcuts and handlers.
void TfrmMain::BuildMenus() {
    for (const char* name : ItemNames) {
        auto* item = new QAction(this);
        item->setObjectName(QString::fromLatin1(name));
        // The object name is also the map key, so a name in ItemNames that another action already
        // uses would replace that action in the lookup.
        Actions[item->objectName()] = item;
    }
    mniOpcjePasekNarz = Action("mniOpcjePasekNarz");
    mniFormatPasek = Action("mniFormatPasek");
    // The menus of the menu bar and their submenus, made first so that a
    // row can place a submenu made by a later row.
    for (const TMenuRow& row : MenuRows()) {
        // The window is the parent because QMenu::addMenu and QMenuBar::addMenu do not take
        // ownership of a menu passed to them.
        auto* menu = new QMenu(this);
        menu->setObjectName(QString::fromLatin1(row.Name));
        Menus[menu->objectName()] = menu;
    }
    for (const TMenuRow& row : MenuRows()) {
        QMenu* menu = Menu(row.Name);
        // The first character picks the kind of entry, and "item + 1" skips it:
        // "@mniZmienWielkosc" looks up the menu "mniZmienWielkosc". A plain name is an action, and
        // the same action object may be placed in several menus.
        for (const char* item : row.Items) {
            if (IsSeparator(item))
                menu->addSeparator();
            else if (item[0] == '@')
                menu->addMenu(Menu(item + 1));
            else if (item[0] == '#')
                helpFilesEnd_ = menu->addSeparator();
            else
                menu->addAction(Action(item));
        }
    }
    // Seven of the eleven rows go on the menu bar. The other four are submenus and are reached
    // only through the "@" entries of their parent rows.
    for (const char* name : {"mniPlik", "mniEdycja", "mniFormat", "mniNarzedzia", "mniSlowniki", "mniOpcje", "mniPomoc"})
        menuBar()->addMenu(Menu(name));
    mniPlik = Menu("mniPlik");
    mniKierunekTlumaczenia = Menu("mniKierunekTlumaczenia");
    mniJezykInterfejsu = Menu("mniJezykInterfejsu");
    // The help files come after the first item; the mark is not shown.
    helpFilesEnd_->setVisible(false);

    // The recent files at the end of the file menu, then the exit.
    for (std::size_t i = 0; i < mniPlikN.size(); ++i) {
        // The slots are made once, empty and hidden, as many as mniPlikN holds. The object names
        // count from one, so slot 0 is "mniPlik1".
        QAction* item = mniPlik->addAction(QString());
        item->setObjectName(QStringLiteral("mniPlik%1").arg(i + 1));
        item->setVisible(false);
        connect(item, &QAction::triggered, this, [this, i] {
            // The path is looked up by position when the item is chosen, not when the menu is
            // built, so the slot follows later changes of the list. With three recent files, slot
            // index 3 or higher does nothing.
            if (!CurrentFrame || Busy || i >= Settings().RecentFiles.size()) return;
            InCommand = true;
            // The path is converted into a string of its own before the call, so the argument
            // stays valid even if opening the file reorders RecentFiles.
            CurrentFrame->OpenFileNamed(QString::fromStdString(Settings().RecentFiles[i]));
            InCommand = false;
        });
        mniPlikN[i] = item;
    }
    // The mniPlik row ends with a separator too, so the recent files stand between two. While all
    // slots are hidden the two meet, and QMenu by default shows such neighbours as one.
    mniPlik->addSeparator();
    mniPlik->addAction(Action("mniPlikZakoncz"));

    pmnTrybPracy = new QMenu(this);
    pmnTrybPracy->setObjectName(QStringLiteral("pmnTrybPracy"));
    pmnMain = new QMenu(this);
    pmnMain->setObjectName(QStringLiteral("pmnMain"));
    for (const char* name : ContextMenuItems) {
        if (IsSeparator(name)) {
            pmnMain->addSeparator();
        } else if (name[0] == '@') {
            // Unlike in MenuRows, "@" here creates a new, empty submenu. The action that opens it
            // is kept in pmiZmien or pmiWiki; any name other than "pmiZmien" lands in pmiWiki, so
            // a third submenu would need a member and a branch of its own.
            auto* submenu = new QMenu(pmnMain);
            submenu->setObjectName(QLatin1String(name + 1));
            QAction* item = pmnMain->addMenu(submenu);
            item->setObjectName(QLatin1String(name + 1));
            (QLatin1String(name + 1) == QLatin1String("pmiZmien") ? pmiZmien : pmiWiki) = item;
        } else {
            pmnMain->addAction(Action(name));
        }
    }
    // The frame's changes show only when it has put some in.
    connect(pmnMain, &QMenu::aboutToShow, this,
            [this] { pmiZmien->setVisible(pmiZmien->menu() && !pmiZmien->menu()->isEmpty()); });
    // The tab menu shares the action objects of the main menus, so their captions, enabled state
    // and handlers apply here without further code.
    pmnPage = new QMenu(this);
    pmnPage->setObjectName(QStringLiteral("pmnPage"));
    pmnPage->addAction(Action("actNowy"));
    pmnPage->addAction(Action("actZamknijZakladke"));
}

// Needs the actions and menus of BuildMenus and the window's buttons, combo box and bars. It must
// run only once, because a second run would connect each handler again and every command would act
// twice. The small helpers below decide under which conditions a command reaches the current
// frame; handlers connected with plain "on" do their own checks.
void TfrmMain::BuildCommands() {
    for (const TShortcutRow& row : ShortcutRows)
        Action(row.Name)->setShortcut(QKeySequence(QString::fromLatin1(row.Keys)));
    // The menus of a hidden menu bar still take their shortcuts.
    for (const auto& [name, action] : Actions) addAction(action);

    // The handler takes no argument, so Qt drops the checked flag of the signal. Passing the
    // window as context ends the connection when the window is destroyed.
    const auto on = [this](const char* name, auto handler) {
        connect(Action(name), &QAction::triggered, this, handler);
    };
    // A command of the frame; those marked in command keep the clipboard
    // import away while their dialogs are open. The document commands of
    // the frame wait for the end of a run: they would change a pane under it.
    // The frame takes the command only when the guard lets it.
    const auto onFrameWhen = [this](const char* name, auto guard, bool inCommand, auto call) {
        // Guard and call are captured by value because the connection outlives this function.
        // Frame and guard are tested at the moment of the command, so the tab current at that time
        // is the one that acts.
        connect(Action(name), &QAction::triggered, this, [this, guard, inCommand, call] {
            if (!CurrentFrame || !guard()) return;
            // Restores the earlier value on every way out. A command started inside another one
            // therefore leaves InCommand true for the outer one, and a command not marked in
            // command leaves the flag as it found it instead of clearing it.
            const QScopedValueRollback<bool> command(InCommand);
            if (inCommand) InCommand = true;
            call(*CurrentFrame);
        });
    };
    const auto onFrame = [onFrameWhen](const char* name, bool inCommand, auto call) {
        onFrameWhen(name, [] { return true; }, inCommand, call);
    };
    // Refuses during a run in any tab, not just in the tab being translated, and always marks the
    // command as in command.
    const auto onIdleFrame = [this, onFrameWhen](const char* name, auto call) {
        onFrameWhen(name, [this] { return !Busy; }, true, call);
    };

    const QList<QIcon>& icons = dmTrans().imlIkony;
    // The icon list can be shorter than expected; the action then simply keeps no icon instead of
    // reading past the end.
    if (IkonaZapisz < icons.size()) Action("actWordEksport")->setIcon(icons[IkonaZapisz]);

    // ---- file
    on("actNowy", [this] {
        if (Busy) return;
        const QScopedValueRollback<bool> command(InCommand, true);
        AddTab();
    });
    onIdleFrame("actOtworz", [](TfraTranslationWindow& f) { f.OpenFile(); });
    // Left enabled during a run: they act, on another tab than the run's
    // (the run writes into that tab's panes, which it holds read-only).
    const auto onFrameBesideRun = [this, onFrameWhen](const char* name, auto call) {
        // With a run going in tab A, the command is refused while A is current and accepted while
        // B is. When nothing runs, the first half of the test is false and every tab accepts it.
        onFrameWhen(name, [this] { return !(Busy && CurrentFrame == RunFrame); }, true, call);
    };
    onFrameBesideRun("actOtworzTlumaczenie", [](TfraTranslationWindow& f) { f.OpenTranslationFile(); });
    onIdleFrame("actDolaczPlik", [](TfraTranslationWindow& f) { f.AppendFile(); });
    onIdleFrame("actZapisz", [](TfraTranslationWindow& f) { f.Save(); });
    onIdleFrame("actZapiszJako", [](TfraTranslationWindow& f) { f.SaveAs(); });
    on("actZamknijZakladke", [this] { CloseTabCommand(); });
    on("actZamknijWszystkieZakladki", [this] { actZamknijWszystkieZakladkiExecute(); });
    onFrameBesideRun("actWorkplaceOpen", [this](TfraTranslationWindow& f) {
        f.OpenWorkspace();
        SelectActiveTab();
    });
    // Saving only reads the tab: during a run it keeps what is translated so far.
    onFrame("actWorkplaceSave", true, [](TfraTranslationWindow& f) { f.SaveWorkspace(); });
    onIdleFrame("actImport", [](TfraTranslationWindow& f) { f.ImportFile(); });
    onIdleFrame("actEksport", [](TfraTranslationWindow& f) { f.ExportFile(); });
    on("actWyslijTlumaczenie", [this] {
        if (!CurrentFrame) return;
        if (!SendMailText(EditTextW(CurrentFrame->redBottom)))
            frmPytanie().Ask(this, UiTextQ(135), TfrmPytanie::KindMessage);
    });
    onIdleFrame("actDrukuj", [this](TfraTranslationWindow& f) {
        TdmTrans& dm = dmTrans();
        // Without an installed printer there is nothing for the print dialog to offer, so a
        // message is shown and the dialog is not opened. Printing starts only if the dialog is
        // confirmed.
        if (!dm.PrintersInstalled()) {
            frmPytanie().Ask(this, UiTextQ(106), TfrmPytanie::KindMessage);
            return;
        }
        if (dm.AskPrint(this)) f.PrintActivePane(dm.Printer());
    });
    on("actUstawieniaDrukarki", [this] {
        // Connected with plain "on", so it works without a tab and during a run, and has to set
        // InCommand itself for as long as the dialog is open.
        const QScopedValueRollback<bool> command(InCommand, true);
        TdmTrans& dm = dmTrans();
        if (!dm.PrintersInstalled())
            frmPytanie().Ask(this, UiTextQ(106), TfrmPytanie::KindMessage);
        else
            dm.AskPrinterSetup(this);
    });
    // Goes through the window's close event, so leaving by the menu passes the same checks as the
    // close button and can be refused there.
    on("mniPlikZakoncz", [this] { close(); });

    // ---- edit
    on("actCofnij", [] { OnFocusedEdit([](auto& edit) { edit.undo(); }); });
    on("actWytnij", [] { OnFocusedEdit([](auto& edit) { edit.cut(); }); });
    on("actKopiuj", [this] { actKopiujExecute(); });
    on("actKopiuj2", [this] { actKopiujExecute(); });
    on("actWklej", [this] { actWklej2Execute(); });
    on("actWklej2", [this] { actWklej2Execute(); });
    on("actWyczysc", [] {
        OnFocusedEdit([](auto& edit) {
            // QLineEdit has no text cursor and the two text edits have no del(), so the branch has
            // to be chosen at compile time; an ordinary if would not compile. Neither branch
            // touches the clipboard.
            if constexpr (std::is_same_v<std::decay_t<decltype(edit)>, QLineEdit>)
                edit.del();
            else
                edit.textCursor().removeSelectedText();
        });
    });
    on("actZaznaczWszystko", [] { OnFocusedEdit([](auto& edit) { edit.selectAll(); }); });
    struct TCaseRow {
        const char* Name;
        int Style;
    };
    // The numbers are what ChangeCase expects, not menu positions: in menu order they run 0, 2, 1,
    // 3, 5. The style is copied into the handler because the rows are temporaries that are gone
    // after the loop.
    for (const TCaseRow& row : {TCaseRow{"actZmienWielkoscDuze", 0}, TCaseRow{"actZmienWielkoscMale", 2},
                                TCaseRow{"actZmienWielkoscZdanie", 1}, TCaseRow{"actZmienWielkoscKapitalizuj", 3},
                                TCaseRow{"actZmienWielkoscZamien", 5}})
        onFrame(row.Name, false, [style = row.Style](TfraTranslationWindow& f) { f.ChangeCase(style, false); });
    onFrame("actZmienWielkoscAuto", false, [](TfraTranslationWindow& f) { f.ChangeCase(0, true); });
    onFrame("actZaznaczZdanie", false, [](TfraTranslationWindow& f) { f.SelectSentence(); });
    onFrame("actRozszerzZaznaczenie", false, [](TfraTranslationWindow& f) { f.ExtendSelection(); });
    onFrame("actSzukaj", false, [](TfraTranslationWindow& f) { f.ShowFindDialog(); });
    onFrame("actZamien", false, [](TfraTranslationWindow& f) { f.ShowReplaceDialog(); });
    onIdleFrame("mniEdycjaUsunPrzeklad", [](TfraTranslationWindow& f) { f.ClearTranslation(); });

    // ---- tools
    auto* sidePane = new QActionGroup(this);
    int position = 0;
    for (const char* name :
         {"mniNarzedziaSlownikWOknieBrak", "mniNarzedziaSlownikWOknieZLewej", "mniNarzedziaSlownikWOknieZPrawej"}) {
        QAction* item = Action(name);
        item->setCheckable(true);
        sidePane->addAction(item);
        // The position is captured by value as the loop counts: 0 for Brak, 1 for ZLewej, 2 for
        // ZPrawej. It goes straight to SetDictionaryPane, so reordering the names above would
        // change what each item does.
        on(name, [this, position] {
            if (!CurrentFrame) return;
            CurrentFrame->SetDictionaryPane(position);
            StoreTabDefaults();
            UpdateViewChecks();
        });
        ++position;
    }
    Action("mniAutokorektaWOknie")->setCheckable(true);
    onFrame("mniAutokorektaWOknie", false, [this](TfraTranslationWindow& f) {
        // The new state comes from the frame's own flag, not from the check mark, which Qt has
        // already flipped when the handler runs. The marks are then refreshed from the window's
        // state.
        f.SetWindowCorrection(!f.WindowCorrection);
        UpdateViewChecks();
    });
    onFrame("actSledzZdania", false, [this](TfraTranslationWindow& f) {
        f.SetFollowSentences(!f.SledzZdania);
        StoreTabDefaults();
        UpdateViewChecks();
    });
    onFrame("actSledzSlowa", false, [this](TfraTranslationWindow& f) {
        f.SetFollowWords(!f.SledzSlowa);
        StoreTabDefaults();
        UpdateViewChecks();
    });
    onFrame("actZdania", false, [this](TfraTranslationWindow& f) {
        // During a run the view stays as it is, but the checks are refreshed all the same, because
        // a checkable action changes its own mark before its handler is called.
        if (!f.Running) f.SetSentenceView(!f.SentenceView);
        UpdateViewChecks();
    });
    on("actNarzedziaPodpowiedziWDymkach", [this] {
        Settings().OdmianaWHincie = !Settings().OdmianaWHincie;
        Action("actNarzedziaPodpowiedziWDymkach")->setChecked(Settings().OdmianaWHincie);
    });
    onIdleFrame("mniNarzedziaSprawdzPisownie", [](TfraTranslationWindow& f) {
        // The sentence view is left before the check starts, so CheckSpelling works on the
        // ordinary view.
        f.SetSentenceView(false);
        f.CheckSpelling();
    });
    on("actPisowniaOpcje", [] { frmPisowniaOpcje().exec(); });

    // ---- dictionaries
    on("actSlownik", [this] { ShowDictionaryWindow(); });
    onFrame("actDodajZdanieDoArchiwum", false, [](TfraTranslationWindow& f) { f.AddSelectionToArchive(); });

    // ---- options
    for (const TOptionsRow& row : OptionsRows) on(row.Name, [this, page = row.Page] { ShowOptions(page); });
    const std::uint16_t languages = EnabledLanguages();
    // Each language is one bit of the mask. With the mask 1010 in binary, language number 3 gives
    // 1 and is shown, while number 2 gives 10, whose lowest bit is 0, and is hidden. This also
    // settles which items can answer Ctrl+F6.
    for (const TGrammarRow& row : GrammarRows) Action(row.Name)->setVisible((languages >> row.Language) & 1u);
    btnOpcje->setToolTip(UiTextQ(167));
    connect(btnOpcje, &QToolButton::clicked, this, [this] { ShowOptions(0); });
    on("actKonwersjaPodczasTlumaczenia", [this] { ProgramWindow<TfrmKonwersjaLista>(this).ShowConversions(); });
    on("actCzcionkaInterfejsu", [this] {
        // The dialog edits a copy, so cancelling leaves the stored font untouched. ApplyUILanguage
        // comes after Set so that it finds the new font.
        TSettingsFont font = Settings().CzcionkaInterfejsu.Get();
        if (!dmTrans().ChooseFont(this, font, Settings().JezykInterfejsu, false)) return;
        Settings().CzcionkaInterfejsu.Set(font);
        Settings().ApplyUILanguage();
    });
    // Qt emits activated only for a choice made by the user, so filling the box or selecting an
    // entry from code does not move the focus into the pane.
    connect(cmbLanguagePair, &QComboBox::activated, this, [this] {
        if (CurrentFrame) CurrentFrame->FocusPane(0);
    });
    on("actWidok", [this] {
        if (!CurrentFrame) return;
        CurrentFrame->SetHorizontalView(!CurrentFrame->WidokPoziomy);
        StoreTabDefaults();
        UpdateViewChecks();
    });
    on("mniOpcjePaskiStanu", [this] {
        Settings().PaskiStanu = !Settings().PaskiStanu;
        UpdateToggleCaptions();
        // The setting is shared by all tabs, so every frame has to take it over at once, not just
        // the current one.
        for (int i = 0; i < Tabs.Count(); ++i) Tabs.Items(i).Frame->ApplyOptions();
    });
    on("mniOpcjePasekNarz", [] { Settings().SetToolbarVisible(!Settings().PasekNarzedziowy); });
    on("mniOpcjePasekStanuProgramu", [this] {
        Settings().PasekStanuProgramu = !Settings().PasekStanuProgramu;
        stbMain->setVisible(Settings().PasekStanuProgramu);
        UpdateToggleCaptions();
    });
    on("mniOpcjeZapiszPref", [this] {
        // The window state is put into the settings first; written in the other order, the saved
        // values would lack the current state.
        StoreWindowState();
        Settings().WriteTranslatorValues();
    });
    // In this mode only the arrow opens the menu. A click on the rest of the button emits clicked
    // and switches the mode directly through btnTrybPracyClick.
    btnTrybPracy->setPopupMode(QToolButton::MenuButtonPopup);
    connect(btnTrybPracy, &QToolButton::clicked, this, [this] { btnTrybPracyClick(); });

    // ---- format
    onIdleFrame("actCzcionka", [this](TfraTranslationWindow& f) {
        const QTextCharFormat current = f.GetEditFont();
        TSettingsFont font = SettingsFontOf(current);
        if (!dmTrans().ChooseFont(this, font, f.ActiveLanguage, true)) return;
        // Starts empty and receives just name, size, style and colour, so no other property of the
        // current format is carried into SetEditFont.
        QTextCharFormat chosen;
        CopyFontToAttributes(chosen, font, f.ActiveLanguage, FontPropName | FontPropSize | FontPropStyle | FontPropColour);
        f.SetEditFont(chosen);
    });
    on("mniFormatPasek", [this] {
        Settings().PasekFormatowania = !Settings().PasekFormatowania;
        tbrFormat->setVisible(Settings().PasekFormatowania);
        UpdateToggleCaptions();
        UpdateBarEdges();
    });
    Action("mniFormatOdrebne")->setCheckable(true);
    on("mniFormatOdrebne", [this] {
        // The setting is the source of truth: it is toggled first and the check mark then set from
        // it, so the two cannot drift apart.
        Settings().OdrebnyFormat = !Settings().OdrebnyFormat;
        Action("mniFormatOdrebne")->setChecked(Settings().OdrebnyFormat);
    });
    onFrame("mniFormatUstawieniaStand", false, [](TfraTranslationWindow& f) { f.ApplyStandardFormat(); });
    on("actCzcionkaEdycji", [this] {
        TSettingsFont font = Settings().CzcionkaEdycji.Get();
        if (dmTrans().ChooseFont(this, font, Settings().JezykInterfejsu, false)) Settings().CzcionkaEdycji.Set(font);
    });

    // ---- help
    on("actPomoc", [] {
        OpenHelp(QString::fromStdString(Settings().MainHelpFile), 0, true, Settings().JezykInterfejsu);
    });
    Action("mniPomocOdmieniacz")->setVisible(HasProductFeature(FeatureInflectionWindow));
    on("mniPomocOdmieniacz", [this] {
        if (CurrentFrame) frmOdmieniacz().ShowForLanguage(CurrentFrame->Direction);
    });
    Action("mniKonwerterJedn")->setVisible(HasProductFeature(FeatureUnitConversion));
    on("mniKonwerterJedn", [this] { ProgramWindow<TfrmKonwJedn>(this).show(); });
    on("actSprawdzAktualizacje", [] { Settings().RunUpdater(true); });
    on("mniPomocInformacje", [this] {
        const QScopedValueRollback<bool> command(InCommand, true);
        frmInfo().exec();
    });
}

// Covers hidden languages as well. Both parts are filled in by a single arg call, so a percent
// sign with a digit inside the first text is not mistaken for the second placeholder. With the
// texts "X" and "Y" the caption is "X (Y)".
void TfrmMain::UpdateGrammarCaptions() {
    const QString grammar = UiTextQ(457);
    for (const TGrammarRow& row : GrammarRows)
        Action(row.Name)->setText(
            QStringLiteral("%1 (%2)").arg(grammar, QString::fromStdU16String(LanguageNameW(row.Language))));
}

void TfrmMain::BuildHelpFileItems() {
    // Deleting an action also removes it from its menu. The list is cleared right after, so no
    // dangling pointers remain while the new items are made.
    for (QAction* item : helpFileItems_) delete item;
    helpFileItems_.clear();
    // Needs BuildMenus to have run: the hidden separator it made marks the place of the help
    // files.
    helpFileItems_ = InsertHelpFileItems(Menu("mniPomoc"), helpFilesEnd_);
}

// The defaults are stored while the tab still exists. The result of CloseTab is not needed: after
// a refusal the tab is still there and is selected again, and after the last tab was closed a new
// one is added, so the window does not stay without a tab.
void TfrmMain::CloseTabCommand() {
    StoreTabDefaults();
    CloseTab(false, false);
    if (Tabs.Count() == 0) AddTab();
    SelectActiveTab();
}

void TfrmMain::actZamknijWszystkieZakladkiExecute() {
    // From the first tab on, so that a cancelled question leaves that tab
    // and the ones after it.
    if (Tabs.Count() > 0) {
        // Keeps the index change from reaching handlers of the tab control; SelectActiveTab below
        // does the switch explicitly, and once.
        const QSignalBlocker block(pgcTrans);
        pgcTrans->setCurrentIndex(0);
    }
    SelectActiveTab();
    // Ends only because CloseTab either removes a tab or returns -1. A result that did neither
    // would make this loop endless.
    while (Tabs.Count() > 0) {
        StoreTabDefaults();
        const int result = CloseTab(false, false);
        if (Tabs.Count() > 0) SelectActiveTab();
        // A cancel stops here, after the remaining tab has been selected. With three tabs and a
        // cancel at the second, the first is gone, two remain and no new tab is added. Only when
        // all were closed does the code reach AddTab.
        if (result == -1) return;
    }
    AddTab();
}

void TfrmMain::actKopiujExecute() {
    QWidget* focused = QApplication::focusWidget();
    // The dictionary pane copies in its own way, so it is recognised before the general case. Its
    // viewport is tested too, since the focus can be on that inner widget, which is none of the
    // classes OnFocusedEdit knows.
    if (CurrentFrame && focused &&
        (focused == CurrentFrame->redTransSlownik || focused == CurrentFrame->redTransSlownik->viewport())) {
        CurrentFrame->CopyDictionaryPaneSelection();
        return;
    }
    OnFocusedEdit([](auto& edit) { edit.copy(); });
}

void TfrmMain::actWklej2Execute() {
    // Comes before the checks, so that they judge the focus and the clipboard as this call leaves
    // them.
    if (CurrentFrame) CurrentFrame->PrepareClipboardPaste();
    if (!FocusedEditTakesPaste() || !ClipboardHasData()) return;
    TfrmSlownikZew* dictionary = FramesDictionaryWindow();
    if (dictionary && QApplication::focusWidget() == dictionary->edtSzukajZew) {
        QClipboard* clipboard = QApplication::clipboard();
        const QString text = clipboard->text();
        // Only for the dictionary's search field: " dom " becomes "dom". The clipboard itself is
        // rewritten because the edit's paste reads from there, and only when something was
        // trimmed, since setText replaces all other formats on it.
        const QString trimmed = text.trimmed();
        if (trimmed != text) clipboard->setText(trimmed);
    }
    OnFocusedEdit([](auto& edit) { edit.paste(); });
}

// Switches within pairs: 0 goes to 3 and 3 back to 0, 5 goes to 6 and 6 back to 5. Mode 7 joins
// the second pair at 5, and every mode not named here, 3 included, ends at 0.
void TfrmMain::btnTrybPracyClick() {
    const int mode = Settings().TrybPracy;
    int next = 0;
    if (mode == 0) next = 3;
    else if (mode == 5) next = 6;
    else if (mode == 6 || mode == 7) next = 5;
    Settings().SetTranslationMode(next);
}

// Takes a position in the list of modes, not a mode number; the Id stored at that position is what
// gets set. A negative position or one past the end is ignored.
void TfrmMain::pmiTrybPracyClick(int position) {
    const std::vector<TTrybRecord>& modes = Settings().TranslationModes();
    if (position < 0 || position >= static_cast<int>(modes.size())) return;
    Settings().SetTranslationMode(modes[static_cast<std::size_t>(position)].Id);
    TfrmOpcjeTrans& options = ProgramWindow<TfrmOpcjeTrans>(this);
    // The buttons of the options window are taken to be in the same order as the modes. The size
    // is tested separately because that window may have fewer buttons than there are modes.
    if (position < static_cast<int>(options.ModeButtons.size()))
        options.ModeButtons[static_cast<std::size_t>(position)]->setChecked(true);
}

// Zero or less opens the dialog as it stands, anything above goes to that page.
void TfrmMain::ShowOptions(int page) {
    if (CurrentFrame) CurrentFrame->ClearHints();
    TfrmOpcjeTrans& dialog = ProgramWindow<TfrmOpcjeTrans>(this);
    if (page > 0)
        dialog.ShowOnPage(page);
    else
        dialog.exec();
    // Runs however the dialog ended, as no result is looked at. ChosenLanguage therefore has to
    // hold the right language after a cancel as well.
    Settings().SetUILanguage(dialog.ChosenLanguage);
}

void TfrmMain::ShowDictionaryWindow() {
    TfrmSlownikZew* dictionary = FramesDictionaryWindow();
    if (!dictionary) return;
    // A plain show() does not bring a minimised window back, so it is restored first, and raise()
    // then puts it above the others.
    if (dictionary->isMinimized()) dictionary->showNormal();
    dictionary->show();
    dictionary->raise();
    // The window is already open at this point, so a missing tab, editor or selection still leaves
    // the user with the dictionary; only the lookup is skipped.
    if (!CurrentFrame || !CurrentFrame->ActiveEditor) return;
    const QString word = CurrentFrame->ActiveEditor->textCursor().selectedText().trimmed();
    if (!word.isEmpty()) ShowWordInDictionary(word, CurrentFrame->ActiveLanguage, Settings().GetInputFormat());
}
