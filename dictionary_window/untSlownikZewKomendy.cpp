// The commands of the dictionary window: the action list, the menus and the
// tool bar, which of them each role and source language offers, their texts,
// and the handlers of printing, copying, fonts, display options, the input
// text format and the encyclopedia.
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QPrintDialog>
#include <QPageSetupDialog>
#include <QComboBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QTimer>

#include "dictionaries/untSlownikiTypy.h"
#include "dictionaries/untSlownikiWyswietlane.h"
#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/untInfo.h"
#include "dictionary_window/untNotatki.h"
#include "dictionary_window/untOdmieniacz.h"
#include "dictionary_window/untOpcjeSlZew.h"
#include "dictionary_window/untSU.h"
#include "dictionary_window/untSlownikZew.h"
#include "foundation/qt/untDesktop.h"
#include "foundation/qt/untHelp.h"
#include "foundation/untCodePages.h"
#include "foundation/untInternalForm.h"
#include "foundation/untLanguages.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untSystemInfo.h"
#include "foundation/untWideText.h"
#include "settings/qt/untDialogOwner.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransDataModule.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untSettingsLists.h"
#include "settings/untTextOutput.h"
#include "settings/untTransUstawienia.h"

namespace {

enum class TOffered { Always, MainRole, SecondaryRole, Conditional };

struct TCommandRow {
    const char* Name;
    int Text; // interface text of the caption; 0 none
    const char* Shortcut;
    TOffered Offered;
    bool Checkable;
    int Tag;
};

constexpr TCommandRow CommandRows[] = {
    {"actSzukaj", 1461, "F5", TOffered::MainRole, false, 0},
    {"actDodajSlowo", 1462, "F10", TOffered::Always, false, 0},
    {"actDodajNotatke", 1463, "F7", TOffered::MainRole, false, 0},
    {"actNotatki", 1464, "F8", TOffered::MainRole, false, 0},
    {"actDrukuj", 1465, "Ctrl+P", TOffered::MainRole, false, 0},
    {"actUstawieniaDrukarki", 1494, "", TOffered::MainRole, false, 0},
    {"actKoniec", 1466, "Alt+F4", TOffered::MainRole, false, 0},
    {"actZamknijWew", 25, "Esc", TOffered::SecondaryRole, false, 0},
    {"actKopiujHaslo", 1471, "Ctrl+H", TOffered::MainRole, false, 0},
    {"actEditCopy", 1472, "Ctrl+C", TOffered::Always, false, 0},
    {"actEditCopy2", 1472, "Ctrl+Ins", TOffered::Always, false, 0},
    {"actSzybkieSzukanie", 1491, "", TOffered::Always, true, 0},
    {"actZawszeNaWierzchu", 1492, "", TOffered::MainRole, true, 0},
    {"actKonfiguracja", 1493, "F2", TOffered::MainRole, false, 0},
    {"actLitery", 1495, "", TOffered::Always, false, 0},
    {"actCzcionkaInterfejsu", 1497, "", TOffered::MainRole, false, 0},
    {"actCzcionkaSlownika", 625, "", TOffered::Always, false, 0},
    {"actCzcionkaListySlow", 1500, "", TOffered::Always, false, 0},
    {"actPokazListeHasel", 1498, "", TOffered::Always, true, 0},
    {"actWyswietlajNajblizszeHaslo", 1499, "", TOffered::Always, true, 0},
    {"actWyswietlajZwroty", 635, "", TOffered::Always, true, 0},
    {"actPokazujBiezaceSlowo", 634, "", TOffered::SecondaryRole, true, 0},
    {"actHistoriaBack", 632, "Alt+Left", TOffered::Always, false, 0},
    {"actHistoriaNext", 633, "Alt+Right", TOffered::Always, false, 0},
    {"actZmienKierunekSlZew", 0, "", TOffered::Always, false, 0},
    {"actWymowaFonetyczna", 627, "", TOffered::Conditional, true, 0},
    {"actWymowaNaturalna", 628, "", TOffered::Conditional, true, 1},
    {"actWymowaBrak", 629, "", TOffered::Conditional, true, 2},
    {"actWymowaOpis", 630, "", TOffered::Conditional, false, 0},
    {"actWyswietlajPodHaslemWymowa", 642, "", TOffered::Conditional, true, 0},
    {"actWyswietlajPodHaslemTranskrypcja", 643, "", TOffered::Conditional, true, 1},
    {"actWyswietlajPodHaslemTransliteracja", 644, "", TOffered::Conditional, true, 2},
    {"actWyswietlajPodHaslemBrak", 645, "", TOffered::Conditional, true, 3},
    {"actWyswietlajSlownikNazwisk", 647, "", TOffered::Conditional, true, 0},
    {"actWyswietlajSlownikUzytkownika", 648, "", TOffered::Conditional, true, 0},
    {"actGadaj", 637, "F6", TOffered::Conditional, false, 0},
    {"actGadajSlowo", 636, "", TOffered::Conditional, true, 0},
    {"actFormatTekstuOryginalny", 475, "", TOffered::Conditional, true, 0},
    {"actFormatTekstuTranskrypcja", 476, "", TOffered::Conditional, true, 1},
    {"actFormatTekstuTransliteracja1", 477, "", TOffered::Conditional, true, 2},
    {"actFormatTekstuTransliteracja2", 478, "", TOffered::Conditional, true, 3},
    {"actFormatTekstuTransliteracja3", 479, "", TOffered::Conditional, true, 4},
    {"actFormatTekstuPisanieZeSluchu", 480, "", TOffered::Conditional, true, 5},
    {"actFormatTekstuPisanieZeSluchu2", 481, "", TOffered::Conditional, true, 6},
    {"actFormatTekstuTalvik", 0, "", TOffered::Conditional, true, 7},
    {"actPomocSpis", 501, "", TOffered::MainRole, false, 0},
    {"actPomocOdmieniacz", 529, "", TOffered::Conditional, false, 0},
    {"actSprawdzAktualizacje", 506, "", TOffered::Conditional, false, 0},
    {"actOSlowniku", 504, "", TOffered::MainRole, false, 0},
};

constexpr const char* FormatActions[] = {
    "actFormatTekstuOryginalny",     "actFormatTekstuTranskrypcja",    "actFormatTekstuTransliteracja1",
    "actFormatTekstuTransliteracja2", "actFormatTekstuTransliteracja3", "actFormatTekstuPisanieZeSluchu",
    "actFormatTekstuPisanieZeSluchu2", "actFormatTekstuTalvik",
};

constexpr const char* PronunciationActions[] = {"actWymowaFonetyczna", "actWymowaNaturalna", "actWymowaBrak"};
constexpr const char* UnderEntryActions[] = {"actWyswietlajPodHaslemWymowa", "actWyswietlajPodHaslemTranskrypcja",
                                             "actWyswietlajPodHaslemTransliteracja", "actWyswietlajPodHaslemBrak"};

// Product features of the product constants.
constexpr int FeatureCopyEntry = 0;
constexpr int FeatureSpeech = 2;
constexpr int FeatureInflectionWindow = 3;
// Feature of a product language.
constexpr int LangFeaturePronunciation = 1;

// Help contexts of the two roles.
constexpr int HelpContextMain = 2000;
constexpr int HelpContextSecondary = 1070;

QString Hint(const QString& caption) { return QString(caption).remove(QLatin1Char('&')); }

void Offer(QAction* action, bool on) {
    if (!action) return;
    action->setVisible(on);
    action->setEnabled(on);
}

// The font dialog "with effects" adds the colour choice to style and size.
bool AskFont(QWidget* over, TSettingsFont& font, TLanguageId lang, bool effects) {
    return dmTrans().ChooseFont(over, font, lang, effects);
}

} // namespace

QAction* TfrmSlownikZew::Action(const char* name) const {
    const auto found = Actions.find(QString::fromLatin1(name));
    return found == Actions.end() ? nullptr : found->second;
}

void TfrmSlownikZew::BuildCommands() {
    for (const TCommandRow& row : CommandRows) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(row.Name));
        action->setProperty("textNumber", row.Text);
        action->setProperty("Tag", row.Tag);
        action->setCheckable(row.Checkable);
        if (row.Shortcut[0] != '\0') action->setShortcut(QKeySequence(QString::fromLatin1(row.Shortcut)));
        Actions[QString::fromLatin1(row.Name)] = action;
        addAction(action);
    }
    // The main window closes through its exit command; Esc closes only the
    // secondary window.
    if (mainRole_) Action("actZamknijWew")->setShortcut(QKeySequence());
    // The Russian test format keeps its designed caption.
    Action("actFormatTekstuTalvik")->setText(QStringLiteral("Talvik (testowe)"));
    const QList<QIcon>& icons = dmTrans().imlIkony;
    const auto icon = [&](const char* name, int index) {
        if (index < icons.size()) Action(name)->setIcon(icons[index]);
    };
    icon("actSzukaj", IkonaSzukaj);
    icon("actDodajSlowo", IkonaSlownik);
    icon("actDrukuj", IkonaDrukuj);
    icon("actPomocSpis", IkonaPomoc);
    icon("actEditCopy", IkonaKopiuj);

    const auto on = [this](const char* name, auto handler) {
        connect(Action(name), &QAction::triggered, this, handler);
    };
    on("actSzukaj", [this] { actSzukajExecute(); });
    on("actDodajSlowo", [this] { frmSU().ShowForPair(Direction); });
    on("actDodajNotatke", [this] { actDodajNotatkeExecute(); });
    on("actNotatki", [this] { frmNotatki().ShowForPair(Direction); });
    on("actDrukuj", [this] { actDrukujExecute(); });
    on("actUstawieniaDrukarki", [this] { actUstawieniaDrukarkiExecute(); });
    on("actKoniec", [this] { actKoniecExecute(); });
    on("actZamknijWew", [this] { close(); });
    on("actKopiujHaslo", [this] { actKopiujHasloExecute(); });
    on("actEditCopy", [this] { actEditCopyExecute(); });
    on("actEditCopy2", [this] { actEditCopyExecute(); });
    on("actSzybkieSzukanie", [this] {
        TTransUstawienia& s = Settings();
        s.SzybkieSzukanie = !s.SzybkieSzukanie;
        QuickSearch = s.SzybkieSzukanie;
        Action("actSzybkieSzukanie")->setChecked(s.SzybkieSzukanie);
        btnSzukajZew->setEnabled(!s.SzybkieSzukanie);
    });
    on("actZawszeNaWierzchu", [this] { actZawszeNaWierzchuExecute(); });
    on("actKonfiguracja", [this] { actKonfiguracjaExecute(); });
    on("actLitery", [] { Settings().SetLetterBarVisible(!Settings().PasekLitery); });
    on("actCzcionkaInterfejsu", [this] { ChooseInterfaceFont(); });
    on("actCzcionkaSlownika", [this] { ChooseDictionaryFont(); });
    on("actCzcionkaListySlow", [this] { ChooseListFont(); });
    on("actPokazListeHasel", [this] {
        TTransUstawienia& s = Settings();
        s.SlListaSlowVisible = !s.SlListaSlowVisible;
        pnlListaSlow->setVisible(s.SlListaSlowVisible);
        Action("actPokazListeHasel")->setChecked(s.SlListaSlowVisible);
    });
    on("actWyswietlajNajblizszeHaslo", [this] {
        TTransUstawienia& s = Settings();
        s.SlWyswietlajNajblizszeSlowo = !s.SlWyswietlajNajblizszeSlowo;
        Action("actWyswietlajNajblizszeHaslo")->setChecked(s.SlWyswietlajNajblizszeSlowo);
    });
    on("actWyswietlajZwroty", [this] {
        TTransUstawienia& s = Settings();
        s.WyswietlajZwroty = !s.WyswietlajZwroty;
        Action("actWyswietlajZwroty")->setChecked(s.WyswietlajZwroty);
    });
    on("actPokazujBiezaceSlowo", [this] {
        TTransUstawienia& s = Settings();
        s.PokazujBiezaceSlowoWSlowniku = !s.PokazujBiezaceSlowoWSlowniku;
        Action("actPokazujBiezaceSlowo")->setChecked(s.PokazujBiezaceSlowoWSlowniku);
    });
    on("actHistoriaBack", [this] { HistoryBack(); });
    on("actHistoriaNext", [this] { HistoryNext(); });
    on("actZmienKierunekSlZew", [this] {
        if (Direction != 0) SetPair(ReverseDirection(Direction));
    });
    for (const char* name : PronunciationActions)
        on(name, [this, name] {
            Settings().WyswietlajWymowe = static_cast<std::uint8_t>(Action(name)->property("Tag").toInt());
            for (const char* other : PronunciationActions)
                Action(other)->setChecked(other == name);
            Redisplay();
        });
    // The American-pronunciation note shares the handler: its Tag is 0.
    on("actWymowaOpis", [this] { Action("actWymowaFonetyczna")->trigger(); });
    for (const char* name : UnderEntryActions)
        on(name, [this, name] {
            Settings().RusWyswietlajPodHaslem = static_cast<std::uint8_t>(Action(name)->property("Tag").toInt());
            for (const char* other : UnderEntryActions)
                Action(other)->setChecked(other == name);
            Redisplay();
        });
    const auto viewToggle = [this, &on](const char* name, TDictionaryType type) {
        on(name, [this, name, type] {
            if (!SubSet) return;
            const bool visible = Action(name)->isChecked();
            SubSet->Displayed.SetTypeVisible(type, visible);
            // The names that the main dictionary holds show with the names
            // dictionary only.
            if (type == DictNames) {
                if (visible)
                    SubSet->MainView.HiddenAttributes.Remove(2);
                else
                    SubSet->MainView.HiddenAttributes.Add(2);
            }
            ShowSearchResults(false);
            ResetList();
            FillList(0);
        });
    };
    viewToggle("actWyswietlajSlownikNazwisk", DictNames);
    viewToggle("actWyswietlajSlownikUzytkownika", DictUser);
    for (int tag = 0; tag < static_cast<int>(std::size(FormatActions)); ++tag)
        on(FormatActions[tag], [this, tag] { SetInputFormat(tag); });
    on("actPomocSpis", [] {
        OpenHelp(QString::fromStdString(Settings().MainHelpFile), 0, false, Settings().JezykInterfejsu);
    });
    on("actPomocOdmieniacz", [this] { frmOdmieniacz().ShowForLanguage(Direction); });
    on("actSprawdzAktualizacje", [] { Settings().RunUpdater(true); });
    // The about box is shared by every window and outlives this one.
    on("actOSlowniku", [this] { ExecOver(frmInfo(), this); });
}

void TfrmSlownikZew::BuildMenus() {
    QMenuBar* bar = menuBar();
    const auto menu = [bar](const char* name, int text) {
        QMenu* m = bar->addMenu(QString());
        m->setObjectName(QString::fromLatin1(name));
        m->setProperty("textNumber", text);
        return m;
    };
    const auto submenu = [this](QMenu* parent, const char* name, const char* actionName, int text) {
        QMenu* m = parent->addMenu(QString());
        m->setObjectName(QString::fromLatin1(name));
        QAction* item = m->menuAction();
        item->setObjectName(QString::fromLatin1(actionName));
        item->setProperty("textNumber", text);
        Actions[QString::fromLatin1(actionName)] = item;
        return m;
    };
    const auto add = [this](QMenu* m, std::initializer_list<const char*> names) {
        for (const char* name : names) {
            if (QLatin1String(name) == QLatin1String("-"))
                m->addSeparator();
            else
                m->addAction(Action(name));
        }
    };

    mniHaslo = menu("mniHaslo", 1421);
    add(mniHaslo, {"actSzukaj", "actDodajSlowo", "actGadaj", "-", "actDodajNotatke", "actNotatki", "-"});
    mniWyswietlajSlowniki = submenu(mniHaslo, "mniWyswietlajSlowniki", "actWyswietlajSlowniki", 646);
    add(mniWyswietlajSlowniki, {"actWyswietlajSlownikNazwisk", "actWyswietlajSlownikUzytkownika"});
    mniWyswietlajPodHaslem = submenu(mniHaslo, "mniWyswietlajPodHaslem", "actWyswietlajPodHaslem", 641);
    add(mniWyswietlajPodHaslem, {"actWyswietlajPodHaslemWymowa", "actWyswietlajPodHaslemTranskrypcja",
                                 "actWyswietlajPodHaslemTransliteracja", "actWyswietlajPodHaslemBrak"});
    mniWymowa = submenu(mniHaslo, "mniWymowa", "actWymowaWyswietlaj", 623);
    add(mniWymowa, {"actWymowaFonetyczna", "actWymowaNaturalna", "actWymowaBrak", "-", "actWymowaOpis"});
    add(mniHaslo, {"actWyswietlajZwroty", "actGadajSlowo", "-"});
    mniWikipedia = mniHaslo->addMenu(QString());
    mniWikipedia->setObjectName(QStringLiteral("mniWikipedia"));
    mniWikipedia->menuAction()->setProperty("textNumber", 640);
    add(mniHaslo, {"-", "actPokazujBiezaceSlowo", "actDrukuj", "actUstawieniaDrukarki", "-", "actKoniec",
                   "actZamknijWew"});

    // Copying the entry is not offered by this menu.
    mniEdycja = menu("mniEdycja", 301);
    add(mniEdycja, {"actKopiujHaslo", "actEditCopy"});
    for (QAction* item : mniEdycja->actions()) item->setVisible(false);
    mniEdycja->menuAction()->setVisible(false);
    mniEdycja->menuAction()->setEnabled(false);

    mniHistoria = menu("mniHistoria", 631);
    add(mniHistoria, {"actHistoriaBack", "actHistoriaNext", "-"});
    historyEnd_ = mniHistoria->addSeparator();
    QAction* clear = mniHistoria->addAction(QString());
    clear->setObjectName(QStringLiteral("mniHistoriaWyczysc"));
    connect(clear, &QAction::triggered, this, [this] { ClearHistory(); });
    connect(mniHistoria, &QMenu::aboutToShow, this, [this] { BuildHistoryMenus(); });

    mniOpcje = menu("mniOpcje", 451);
    // The pair items are put before this separator.
    mniOpcje->addSeparator();
    add(mniOpcje, {"actZawszeNaWierzchu", "actSzybkieSzukanie", "actWyswietlajNajblizszeHaslo",
                   "actPokazListeHasel", "actLitery", "-", "actKonfiguracja"});
    mniJezykInterfejsu = mniOpcje->addMenu(QString());
    mniJezykInterfejsu->setObjectName(QStringLiteral("mniJezykInterfejsu"));
    mniJezykInterfejsu->menuAction()->setProperty("textNumber", 470);
    // The pair and language items are made anew at every change; their
    // groups stay.
    pairGroup_ = new QActionGroup(mniOpcje);
    languageGroup_ = new QActionGroup(mniJezykInterfejsu);
    add(mniOpcje, {"-", "actCzcionkaInterfejsu", "actCzcionkaSlownika", "actCzcionkaListySlow", "-"});
    mniFormatTekstu = mniOpcje->addMenu(QString());
    mniFormatTekstu->setObjectName(QStringLiteral("mniFormatTekstu"));
    mniFormatTekstu->menuAction()->setProperty("textNumber", 474);
    for (const char* name : FormatActions) mniFormatTekstu->addAction(Action(name));

    mniPomoc = menu("mniPomoc", 1425);
    add(mniPomoc, {"actPomocSpis", "actPomocOdmieniacz", "-", "actSprawdzAktualizacje", "-", "actOSlowniku"});
    helpFilesEnd_ = mniPomoc->addSeparator();

    pmnFormatTekstu = new QMenu(this);
    for (const char* name : FormatActions) pmnFormatTekstu->addAction(Action(name));
    pmnWiki = new QMenu(this);

    pmnTray = new QMenu(this);
    pmiTrayOtworz = pmnTray->addAction(QString());
    pmiTrayOtworz->setObjectName(QStringLiteral("pmiTrayOtworz"));
    QFont bold = pmiTrayOtworz->font();
    bold.setBold(true);
    pmiTrayOtworz->setFont(bold);
    pmnTray->setDefaultAction(pmiTrayOtworz);
    pmiTrayZamknij = pmnTray->addAction(QString());
    pmiTrayZamknij->setObjectName(QStringLiteral("pmiTrayZamknij"));
    connect(pmiTrayOtworz, &QAction::triggered, this, [this] { pmiTrayOtworzClick(); });
    connect(pmiTrayZamknij, &QAction::triggered, this, [this] { actKoniecExecute(); });
}

void TfrmSlownikZew::BuildToolbar(QToolBar* bar) {
    const auto separator = [this, bar](bool mainOnly) {
        QAction* s = bar->addSeparator();
        if (mainOnly) mainSeparators_ << s;
        return s;
    };
    separator(false);
    bar->addAction(Action("actDodajSlowo"));
    bar->addAction(Action("actGadaj"));
    separator(true);
    bar->addAction(Action("actSzukaj"));
    separator(true);
    bar->addAction(Action("actDrukuj"));
    separator(true);
    bar->addAction(Action("actKonfiguracja"));
    separator(true);
    bar->addAction(Action("actZawszeNaWierzchu"));
    btnFormatTekstu = new QToolButton(bar);
    btnFormatTekstu->setObjectName(QStringLiteral("btnFormatTekstu"));
    btnFormatTekstu->setText(QStringLiteral("Aa"));
    btnFormatTekstu->setMenu(pmnFormatTekstu);
    btnFormatTekstu->setPopupMode(QToolButton::InstantPopup);
    QAction* formatSeparator = bar->addSeparator();
    formatSeparator->setObjectName(QStringLiteral("sepFormatTekstu"));
    QAction* format = bar->addWidget(btnFormatTekstu);
    format->setObjectName(QStringLiteral("btnFormatTekstuItem"));
    btnWiki = new QToolButton(bar);
    btnWiki->setObjectName(QStringLiteral("btnWiki"));
    btnWiki->setText(QStringLiteral("W"));
    btnWiki->setMenu(pmnWiki);
    btnWiki->setPopupMode(QToolButton::MenuButtonPopup);
    connect(btnWiki, &QToolButton::clicked, this,
            [this] { OpenEncyclopediaArticleIn(static_cast<TLanguageId>(btnWiki->property("Tag").toInt())); });
    bar->addWidget(btnWiki);
    separator(true);
    bar->addAction(Action("actPomocSpis"));
}

// ---------------------------------------------------------------- states

void TfrmSlownikZew::ApplyCommandStates() {
    TTransUstawienia& s = Settings();
    const TLanguageId source = Direction != 0 ? SourceLanguage : DirectionSource(s.DictionaryPair);
    for (const TCommandRow& row : CommandRows) {
        QAction* action = Action(row.Name);
        const QString name = QString::fromLatin1(row.Name);
        // The history commands are enabled by the history itself.
        if (name == QLatin1String("actHistoriaBack") || name == QLatin1String("actHistoriaNext")) continue;
        switch (row.Offered) {
        case TOffered::Always: Offer(action, true); break;
        case TOffered::MainRole: Offer(action, mainRole_); break;
        case TOffered::SecondaryRole: Offer(action, !mainRole_); break;
        case TOffered::Conditional: break;
        }
    }
    for (QAction* separator : mainSeparators_) separator->setVisible(mainRole_);
    // Every help item is the main role's: the secondary window would show
    // an empty menu.
    mniPomoc->menuAction()->setVisible(mainRole_);

    const bool pronunciation = HasLangFeature(source, LangFeaturePronunciation);
    Offer(Action("actWymowaWyswietlaj"), pronunciation);
    for (const char* name : PronunciationActions) Offer(Action(name), pronunciation);
    Offer(Action("actWymowaOpis"), pronunciation && source == LangEnglish);
    const bool russian = source == LangRussian;
    Offer(Action("actWyswietlajPodHaslem"), russian);
    for (const char* name : UnderEntryActions) Offer(Action(name), russian);
    Offer(mniFormatTekstu->menuAction(), russian);
    for (int tag = 0; tag < static_cast<int>(std::size(FormatActions)); ++tag) {
        const bool offered = russian && (tag < 2 || tag > 4) && (tag != 7 || DeveloperBuild());
        Offer(Action(FormatActions[tag]), offered);
    }
    if (QAction* format = tbrMainZew->findChild<QAction*>(QStringLiteral("btnFormatTekstuItem")))
        format->setVisible(russian && mainRole_);
    if (QAction* separator = tbrMainZew->findChild<QAction*>(QStringLiteral("sepFormatTekstu")))
        separator->setVisible(russian && mainRole_);
    const bool speech = HasProductFeature(FeatureSpeech) && source == LangEnglish;
    Offer(Action("actGadaj"), speech);
    Offer(Action("actGadajSlowo"), speech);
    Offer(Action("actPomocOdmieniacz"), mainRole_ && HasProductFeature(FeatureInflectionWindow));
    Offer(Action("actSprawdzAktualizacje"), mainRole_ && s.UpdaterPresent());

    const bool names = SubSet && SubSet->Displayed.IndexOfType(DictNames) >= 0;
    const bool user = SubSet && SubSet->Displayed.IndexOfType(DictUser) >= 0;
    Offer(Action("actWyswietlajSlownikNazwisk"), names);
    Offer(Action("actWyswietlajSlownikUzytkownika"), user);
    Offer(Action("actWyswietlajSlowniki"), names || user);
    if (names) Action("actWyswietlajSlownikNazwisk")->setChecked(SubSet->Displayed.IsTypeVisible(DictNames));
    if (user) Action("actWyswietlajSlownikUzytkownika")->setChecked(SubSet->Displayed.IsTypeVisible(DictUser));

    mniJezykInterfejsu->menuAction()->setVisible(mainRole_ && s.UILanguages().Count() > 1);

    Action("actWyswietlajNajblizszeHaslo")->setChecked(s.SlWyswietlajNajblizszeSlowo);
    Action("actWyswietlajZwroty")->setChecked(s.WyswietlajZwroty);
    Action("actSzybkieSzukanie")->setChecked(s.SzybkieSzukanie);
    Action("actZawszeNaWierzchu")->setChecked(!mainRole_ || s.NaWierzchu);
    Action("actPokazujBiezaceSlowo")->setChecked(s.PokazujBiezaceSlowoWSlowniku);
    Action("actPokazListeHasel")->setChecked(s.SlListaSlowVisible);
    const int pronunciationTag = s.WyswietlajWymowe <= 1 ? int{s.WyswietlajWymowe} : 2;
    for (const char* name : PronunciationActions)
        Action(name)->setChecked(Action(name)->property("Tag").toInt() == pronunciationTag);
    for (const char* name : UnderEntryActions)
        Action(name)->setChecked(Action(name)->property("Tag").toInt() == s.RusWyswietlajPodHaslem);
    for (const char* name : FormatActions)
        Action(name)->setChecked(Action(name)->property("Tag").toInt() == s.FormatTekstuIn);
    btnFormatTekstu->setProperty("ImageIndex", s.FormatTekstuIn != 0 ? 19 : 18);
    BuildPairAndLanguageMenus();
}

void TfrmSlownikZew::BuildPairAndLanguageMenus() {
    TTransUstawienia& s = Settings();
    for (QAction* item : pairItems_) delete item;
    pairItems_.clear();
    QAction* before = mniOpcje->actions().value(0);
    int number = 0;
    for (const TTranslationPairItem& item : s.Pairs().Items()) {
        auto* action = new QAction(QString::fromStdU16String(PairCaption(item.Pair)), mniOpcje);
        action->setObjectName(QStringLiteral("mniSlownik%1").arg(++number));
        action->setCheckable(true);
        action->setChecked(item.Pair == (Direction != 0 ? Direction : TDirectionId{s.DictionaryPair}));
        pairGroup_->addAction(action);
        mniOpcje->insertAction(before, action);
        connect(action, &QAction::triggered, this, [this, pair = item.Pair] { SetPair(pair); });
        pairItems_ << action;
    }

    mniJezykInterfejsu->clear();
    int index = 0;
    for (const TJezykItem& language : s.UILanguages().Items()) {
        QAction* action =
            mniJezykInterfejsu->addAction(QString::fromStdU16String(NativeLanguageCaption(language.Language)));
        action->setProperty("Tag", index++);
        action->setCheckable(true);
        action->setChecked(language.Language == s.JezykInterfejsu);
        languageGroup_->addAction(action);
        connect(action, &QAction::triggered, this, [id = language.Language] { Settings().SetUILanguage(id); });
    }
}

void TfrmSlownikZew::BuildHelpFileItems() {
    for (QAction* item : helpFileItems_) delete item;
    helpFileItems_.clear();
    if (!mainRole_) return;
    helpFileItems_ = InsertHelpFileItems(mniPomoc, helpFilesEnd_);
}

// ---------------------------------------------------------------- texts

void TfrmSlownikZew::ApplyTexts() {
    setProperty(HelpContextProperty, mainRole_ ? HelpContextMain : HelpContextSecondary);
    setFont(InterfaceWidgetFont());
    for (const auto& [name, action] : Actions) {
        const int number = action->property("textNumber").toInt();
        if (number <= 0) continue;
        const QString caption = UiTextQ(number);
        action->setText(caption);
        action->setToolTip(Hint(caption));
    }
    UpdateLettersCaption();
    for (QMenu* m : {mniHaslo, mniEdycja, mniHistoria, mniOpcje, mniPomoc})
        m->setTitle(UiTextQ(m->property("textNumber").toInt()));
    for (QMenu* m : {mniWikipedia, mniJezykInterfejsu, mniFormatTekstu})
        m->setTitle(UiTextQ(m->menuAction()->property("textNumber").toInt()));
    btnSlownikAng->setToolTip(QString::fromStdU16String(LanguageNameW(AppLanguage1())));
    btnSlownikPol->setToolTip(QString::fromStdU16String(LanguageNameW(AppLanguage2())));
    const TTranslationPairs& pairs = Settings().Pairs();
    for (int i = 0; i < pairs.Count() && i < cmbLanguagePair->count(); ++i)
        cmbLanguagePair->setItemText(i, QString::fromStdU16String(PairCaption(pairs.GetItem(i)->Pair)));
    // The leave-the-results button and the history's clear item, as the
    // sentence archive and the translator window name them.
    btnPokazWszystkie->setText(UiTextQ(1969));
    mniHistoria->findChild<QAction*>(QStringLiteral("mniHistoriaWyczysc"))->setText(UiTextQ(306));
    pmiTrayOtworz->setText(UiTextQ(153));
    pmiTrayZamknij->setText(UiTextQ(260));
    BuildPairAndLanguageMenus();
    BuildHelpFileItems();
    if (Direction != 0) BuildEncyclopediaMenus();
    UpdateCaption();
}

void TfrmSlownikZew::UpdateLettersCaption() {
    const QString caption = UiTextQ(Settings().PasekLitery ? 1496 : 1495);
    Action("actLitery")->setText(caption);
    Action("actLitery")->setToolTip(Hint(caption));
}

void TfrmSlownikZew::UpdateCaption() {
    if (!mainRole_) {
        setWindowTitle(UiTextQ(611));
        return;
    }
    TTransUstawienia& s = Settings();
    const TDirectionId direction = Direction != 0 ? Direction : AppConst().DefaultDirection;
    const std::u16string title = s.WindowTitle(AppModeExtDict, s.JezykInterfejsu, direction, false);
    setWindowTitle(QString::fromStdU16String(title));
    SettingsPlatform().SetApplicationTitle(title);
}

// ---------------------------------------------------------------- encyclopedia

void TfrmSlownikZew::BuildEncyclopediaMenus() {
    mniWikipedia->clear();
    pmnWiki->clear();
    mniWikipedia->menuAction()->setProperty("Tag", static_cast<int>(SourceLanguage));
    btnWiki->setProperty("Tag", static_cast<int>(SourceLanguage));
    const QString format = UiTextQ(638);
    const auto add = [this](const QString& caption, TLanguageId lang) {
        for (QMenu* m : {mniWikipedia, pmnWiki}) {
            QAction* item = m->addAction(caption);
            item->setProperty("Tag", static_cast<int>(lang));
            connect(item, &QAction::triggered, this, [this, lang] { OpenEncyclopediaArticleIn(lang); });
        }
    };
    const QString first = QString(format).replace(QStringLiteral("%s"), UiTextQ(639));
    add(first, SourceLanguage);
    btnWiki->setToolTip(first);
    const std::uint16_t enabled = EnabledLanguages();
    for (int lang = 0; lang <= 12; ++lang) {
        if ((enabled & (1u << lang)) == 0) continue;
        const QString name = QString::fromStdU16String(LanguageNameW(static_cast<TLanguageId>(lang)));
        add(QString(format).replace(QStringLiteral("%s"), name), static_cast<TLanguageId>(lang));
    }
}

void TfrmSlownikZew::OpenEncyclopediaArticleIn(TLanguageId articleLanguage) {
    const std::string word = WideToAnsiLang(edtSzukajZew->text().toStdU16String(), SourceLanguage);
    OpenEncyclopediaArticle(word, SourceLanguage, articleLanguage);
}

// ---------------------------------------------------------------- input format

void TfrmSlownikZew::SetInputFormat(int tag) {
    for (const char* name : FormatActions) Action(name)->setChecked(false);
    Settings().SetInputFormat(static_cast<std::uint8_t>(tag));
    if (tag >= 0 && tag < static_cast<int>(std::size(FormatActions))) Action(FormatActions[tag])->setChecked(true);
    btnFormatTekstu->setProperty("ImageIndex", tag != 0 ? 19 : 18);
}

// ---------------------------------------------------------------- options and fonts

void TfrmSlownikZew::actKonfiguracjaExecute() {
    TfrmOpcjeSlZew& dialog = frmOpcjeSlZew();
    dialog.DictionaryWindow = this;
    dialog.pgcOpcje->setCurrentIndex(0);
    ExecOver(dialog, this);
    QApplication::processEvents();
    Settings().SetUILanguage(dialog.ChosenLanguage);
}

void TfrmSlownikZew::ChooseInterfaceFont() {
    TSettingsFont font = Settings().CzcionkaInterfejsu.Get();
    if (!AskFont(this, font, Settings().JezykInterfejsu, false)) return;
    Settings().CzcionkaInterfejsu.Set(font);
    Settings().ApplyUILanguage();
}

void TfrmSlownikZew::ChooseDictionaryFont() {
    TSettingsFont font = Settings().CzcionkaSlownika.Get();
    if (!AskFont(this, font, SourceLanguage, true)) return;
    Settings().CzcionkaSlownika.Set(font);
    ApplyFontToRichEdit(redSlownik, font, SourceLanguage, FontPropAll);
    Redisplay();
}

void TfrmSlownikZew::ChooseListFont() {
    TSettingsFont font = Settings().CzcionkaListySlow.Get();
    if (!AskFont(this, font, SourceLanguage, false)) return;
    Settings().CzcionkaListySlow.Set(font);
    QFont listFont = lsbSlownik->font();
    CopyFontProps(listFont, font, SourceLanguage, FontPropName | FontPropSize);
    lsbSlownik->setFont(listFont);
    ListResized();
}

// ---------------------------------------------------------------- notes

void TfrmSlownikZew::actDodajNotatkeExecute() {
    if (CurrentHeadword.empty()) return;
    TfrmNotatki& notes = frmNotatki();
    notes.ShowForPair(Direction);
    notes.AddNoteFor(SourceLanguage == LangRussian ? FromInternalForm(CurrentHeadword, SourceLanguage)
                                                   : CurrentHeadword);
}

// ---------------------------------------------------------------- printing

void TfrmSlownikZew::actDrukujExecute() {
    TdmTrans& dm = dmTrans();
    if (!dm.PrintersInstalled()) {
        frmPytanie().Ask(this, UiTextQ(106), TfrmPytanie::KindMessage);
        return;
    }
    TTransUstawienia& s = Settings();
    QString note;
    if (s.DrukujNotatki) {
        frmNotatki().SetPair(Direction);
        note = frmNotatki().NoteOfW(QString::fromStdU16String(InternalToWide(CurrentHeadword, SourceLanguage)));
    }
    if (!s.DrukujHaslo && note.isEmpty()) return;
    if (!dm.AskPrint(this)) return;
    redPrint->clear();
    if (s.DrukujHaslo) CopyVisibleText(redSlownik, HiddenRanges, 0, 0, redPrint);
    if (!note.isEmpty()) {
        QTextCursor end(redPrint->document());
        end.movePosition(QTextCursor::End);
        if (s.DrukujHaslo) end.insertText(QStringLiteral("\n\n"));
        end.insertText(note);
    }
    QPrinter& printer = dm.Printer();
    printer.setDocName(QString());
    redPrint->document()->print(&printer);
}

void TfrmSlownikZew::actUstawieniaDrukarkiExecute() {
    TdmTrans& dm = dmTrans();
    if (!dm.PrintersInstalled()) {
        frmPytanie().Ask(this, UiTextQ(106), TfrmPytanie::KindMessage);
        return;
    }
    dm.AskPrinterSetup(this);
}

// ---------------------------------------------------------------- copying

void TfrmSlownikZew::actEditCopyExecute() {
    QWidget* active = QApplication::focusWidget();
    if (active == redSlownik || active == redSlownik->viewport()) {
        if (!HasProductFeature(FeatureCopyEntry)) return;
        const QTextCursor cursor = redSlownik->textCursor();
        CopyVisibleText(redSlownik, HiddenRanges, cursor.selectionStart(),
                        cursor.selectionEnd() - cursor.selectionStart(), nullptr);
    } else if (auto* edit = qobject_cast<QLineEdit*>(active)) {
        edit->copy();
    } else if (auto* rich = qobject_cast<QTextEdit*>(active)) {
        rich->copy();
    }
}

void TfrmSlownikZew::actKopiujHasloExecute() {
    if (!HasProductFeature(FeatureCopyEntry)) return;
    CopyVisibleText(redSlownik, HiddenRanges, 0, redSlownik->document()->characterCount(), nullptr);
}

void TfrmSlownikZew::CollapseEntrySelection() {
    // Without the copy feature entry text can be neither selected nor
    // copied; printing copies the document, not the selection.
    if (HasProductFeature(FeatureCopyEntry)) return;
    QTextCursor cursor = redSlownik->textCursor();
    if (!cursor.hasSelection()) return;
    cursor.setPosition(cursor.selectionStart());
    const QSignalBlocker block(redSlownik);
    redSlownik->setTextCursor(cursor);
}
