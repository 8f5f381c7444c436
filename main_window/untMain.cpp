/*
 * Runs the translator's main window: it builds the actions, bars and timers, keeps one translation
 * frame per tab and passes commands to the current one. Tabs mirrors the order of the tab widget,
 * and SelectActiveTab turns the current sheet into CurrentFrame, which the commands work on.
 * Settings() is shared state that calls back into the window when an option changes. Closing runs
 * through CloseQuery, CloseAllTabs and CloseTab, which can keep tabs as temporary files listed in
 * the registry. The next start reads that list, and file holds stop several running copies from
 * restoring the same tab.
 */
#include "main_window/untMain.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextList>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "foundation/qt/untControlText.h"
#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untFormatTypes.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untSystemInfo.h"
#include "foundation/untTransTeksty.h"
#include "main_window/untMainTesty.h"
#include "platform/core/FileIO.h"
#include "platform/core/RegistryStore.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTransDataModule.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untSettingsLists.h"
#include "settings/untTextOutput.h"
#include "settings/untTransUstawienia.h"
#include "settings/untUnitConversions.h"
#include "translator_window/untPaneBackup.h"
#include "translator_window/untPisowniaOpcje.h"
#include "translator_window/untTranslationWindow.h"
#include "translator_window/untTranslatorThread.h"

namespace {

// The question after a start that found the backups of tabs a copy of the
// program left when it was killed or crashed (%d: how many tabs).
constexpr int LeftBackupsText = 2289;

// A static inside a function is made on first use, so the order in which static objects start does
// not matter. An empty function means that the real screen is asked.
std::function<QSize()>& ScreenSizeSource() {
    static std::function<QSize()> source;
    return source;
}

// The constructor and ApplySettings both measure the screen through here, so a source that is set
// governs the default place and the cascade alike. Without a screen the size is taken as 1024 by
// 768.
QSize ScreenSize() {
    if (ScreenSizeSource()) return ScreenSizeSource()();
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(1024, 768);
}

// Rounds as the window sizes are rounded everywhere: halves to even.
int RoundEven(double value) {
    // nearbyint follows the current rounding mode, which is to nearest, halves to even, unless
    // changed: 76.5 gives 76 and 77.5 gives 78.
    return static_cast<int>(std::nearbyint(value));
}

// The actions of the window (their captions come from ApplyInterfaceTexts).
constexpr const char* ActionNames[] = {
    "actNowy", "actOtworz", "actZapisz", "actZapiszJako", "actImport", "actEksport", "actDrukuj",
    "actUstawieniaDrukarki", "actDolaczPlik", "actWyslijTlumaczenie", "actOtworzTlumaczenie", "actWorkplaceOpen",
    "actWorkplaceSave", "actZamknijZakladke", "actTlumaczPlikHTML", "actZamknijWszystkieZakladki", "actCofnij",
    "actWytnij", "actKopiuj", "actKopiuj2", "actWklej", "actWyczysc", "actZaznaczWszystko", "actSzukaj", "actZamien",
    "actZaznaczZdanie", "actRozszerzZaznaczenie", "actZmienWielkoscDuze", "actZmienWielkoscMale",
    "actZmienWielkoscZdanie", "actZmienWielkoscKapitalizuj", "actZmienWielkoscZamien", "actZmienWielkoscAuto",
    "actCzcionka", "actCzcionkaEdycji", "actTlumacz", "actTlumaczOdKursora", "actTlumaczDoKursora",
    "actTlumaczZaznaczenie", "actTlumaczPoZdaniu", "actTlumaczPoAkapicie", "actWordEksport", "actSledzZdania",
    "actZdania", "actPonowniePrzetlumacz", "actDodajZdanieDoArchiwum", "actSledzSlowa", "actTlumaczBiezaceZdanie",
    "mniNarzedziaSprawdzPisownie", "actPisowniaOpcje", "actNarzedziaPodpowiedziWDymkach", "actSlownik", "actDodaj",
    "actSlownikiUzytkownika", "actArchiwumZdan", "actArchiwumZdanDodaj", "actSlowaNietlumaczone",
    "actSlownikiArchiwizacjaZapis", "actSlownikiArchiwizacjaOdczyt", "actCzcionkaInterfejsu",
    "actKonwersjaPodczasTlumaczenia", "actPomoc", "actSprawdzAktualizacje", "actWidok",
};

// The main toolbar: action names, "-" a separator.
constexpr const char* MainToolbarItems[] = {
    "actNowy", "actOtworz",  "actZapisz", "actDrukuj", "-",         "actWytnij", "actKopiuj", "actWklej",
    "actCofnij", "-",        "actSzukaj", "actZamien", "-",         "*Eksportuj", "-",        "*TrybPracy",
    "-",         "actSlownik", "actDodaj", "-",        "*Opcje",  "-",       "actPomoc",
};

// The panel that draws the progress of a run.
class TProgressPanel : public QWidget {
  public:
    TProgressPanel(TfrmMain& owner, QWidget* parent) : QWidget(parent), owner_(owner) { setMinimumWidth(50); }

  protected:
    // Reads the progress from the window at each paint, so the setters just change their numbers
    // and call update().
    void paintEvent(QPaintEvent*) override {
        if (width() <= 0) return;
        QPainter painter(this);
        const QRect r = rect();
        // QRect::right() is the last column inside, so one is added to pass an edge that lies
        // outside. In a panel 100 wide at half progress the result is 50, and the bar fills
        // columns 1 to 48, leaving a free margin.
        const int right = owner_.ProgressFillRight(r.left(), r.right() + 1);
        const QColor highlight = palette().color(QPalette::Highlight);
        const QRect filled(QPoint(r.left() + 1, r.top() + 1), QPoint(right - 2, r.bottom() - 1));
        // At the start of the range the right end lies left of the left one, the width is negative
        // and nothing is painted.
        if (filled.width() > 0) painter.fillRect(filled, highlight);
    }

  private:
    TfrmMain& owner_;
};

const std::vector<int> FontSizes{8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// The font families of the screen by their names alone: the font system
// tags a family that several foundries make with the foundry ("C059
// [UKWN]"), a name no document and no user knows it by.
QStringList ScreenFontFamilies() {
    QStringList names;
    for (QString family : QFontDatabase::families()) {
        if (family.endsWith(QLatin1Char(']'))) {
            const qsizetype tag = family.lastIndexOf(QStringLiteral(" ["));
            // A name that consists of the tag alone keeps it, since cutting there would leave an
            // empty entry.
            if (tag > 0) family.truncate(tag);
        }
        names.append(family);
    }
    // With the tags gone, the same family from two foundries has become two equal names, so
    // duplicates can be dropped only after the loop.
    names.removeDuplicates();
    names.sort(Qt::CaseInsensitive);
    return names;
}

} // namespace

// ---- registry and free functions

void TTransWindows::Move(int from, int to) {
    if (from == to || from < 0 || to < 0 || from >= Count() || to >= Count()) return;
    // The entry is copied before the erase destroys it. The target index counts in the list after
    // the removal: moving 0 to 2 in A, B, C gives B, C, A, with the moved entry at index 2.
    const TTransWindow item = items_[static_cast<std::size_t>(from)];
    items_.erase(items_.begin() + from);
    items_.insert(items_.begin() + to, item);
}

void TTransWindows::Delete(int index) {
    // An index outside the list is ignored, including the -1 a tab widget reports when it has no
    // current tab.
    if (index >= 0 && index < Count()) items_.erase(items_.begin() + index);
}

// Gives -1 when no entry has the sheet. SelectActiveTab depends on this when the last tab has gone
// and the current widget is null.
int TTransWindows::IndexOfSheet(const QWidget* sheet) const {
    for (int i = 0; i < Count(); ++i)
        if (items_[static_cast<std::size_t>(i)].TabSheet == sheet) return i;
    return -1;
}

// The width alone chooses the case. A screen of 1920 by 1080 gives a window of 1536 by 864 at 192,
// 108, with a tenth free on each side. Under 800 the margins are halved: 640 by 480 gives 576 by
// 432 at 32, 24.
TWindowBounds DefaultWindowBounds(int screenWidth, int screenHeight) {
    TWindowBounds b;
    if (screenWidth >= 800) {
        b.Left = RoundEven(screenWidth * 0.1);
        b.Top = RoundEven(screenHeight * 0.1);
        b.Width = RoundEven(screenWidth * 0.8);
        b.Height = RoundEven(screenHeight * 0.8);
    } else {
        b.Left = RoundEven(screenWidth * 0.1) / 2;
        b.Top = RoundEven(screenHeight * 0.1) / 2;
        b.Width = RoundEven(screenWidth * 0.9);
        b.Height = RoundEven(screenHeight * 0.9);
    }
    return b;
}

// While no maker is set this function object is empty, and AddTab then builds a plain
// TfraTranslationWindow. A maker has to be set before the tab it should serve is added.
static TTabFrameMaker& TabFrameMaker() {
    static TTabFrameMaker maker;
    return maker;
}

void SetTabFrameMaker(TTabFrameMaker maker) { TabFrameMaker() = std::move(maker); }

void SetScreenSizeSource(std::function<QSize()> source) {
    ScreenSizeSource() = std::move(source);
}

// Minutes and seconds, each padded to two digits. Minutes are not carried into hours: 75 seconds
// give "01:15", 3725 give "62:05" and 6000 give "100:00".
QString RunTimeText(std::int64_t seconds) {
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// ---- creation

TfrmMain::TfrmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Translator"));
    InCommand = true;
    // The actions come first because the later builders look them up by name, and Action() gives
    // null for a name that has not been registered. BuildToolbars also makes the font box that is
    // filled further down.
    BuildActions();
    BuildMenus();
    BuildToolbars();
    BuildCommands();
    BuildRunCommands();
    BuildDictionaryToolCommands();
    BuildDesktopIntegration();
    BuildMainTestMenu(*this);
    pgcTrans = new QTabWidget(this);
    pgcTrans->setObjectName(QStringLiteral("pgcTrans"));
    pgcTrans->setDocumentMode(true);
    // Mouse presses on the tab bar pass through eventFilter first, which can hold back a change of
    // tab.
    pgcTrans->tabBar()->installEventFilter(this);
    pgcTrans->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    setCentralWidget(pgcTrans);
    // This serves a tab chosen by the user. Code that adds or removes tabs blocks the signal and
    // calls SelectActiveTab itself, once Tabs agrees with the widget again.
    connect(pgcTrans, &QTabWidget::currentChanged, this, [this] { SelectActiveTab(); });
    connect(pgcTrans->tabBar(), &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pmnPage->popup(pgcTrans->tabBar()->mapToGlobal(at)); });
    BuildStatusBar();

    tmrTlumaczenie = new QTimer(this);
    // UpdateRunTimes counts each tick as one second, so this interval and its arithmetic belong
    // together. SetPaused starts and stops the timer.
    tmrTlumaczenie->setInterval(1000);
    connect(tmrTlumaczenie, &QTimer::timeout, this, [this] { UpdateRunTimes(); });
    tmrAutozapis = new QTimer(this);
    // One minute is just the starting value. AutosaveOptionsChanged sets the chosen interval and
    // decides whether the timer runs at all.
    tmrAutozapis->setInterval(60000);
    connect(tmrAutozapis, &QTimer::timeout, this, [this] { AutosaveTick(); });

    // Fonts for the format toolbar.
    cmbCzcionka->addItems(ScreenFontFamilies());

    // The single events of the settings object, in every mode.
    QPointer<TfrmMain> self(this);
    // The handlers stay in the settings object and may be called after this window is destroyed.
    // They therefore capture the QPointer, which turns null by itself, and not a plain this, which
    // would dangle.
    TTransUstawienia& s = Settings();
    s.OnTranslationModeChanged = [self](TTransUstawienia&) {
        if (self) self->TranslationModeChanged();
    };
    s.OnToolbarChanged = [self](TTransUstawienia&) {
        if (self) self->ToolbarVisibilityChanged();
    };
    s.OnRecentFilesChanged = [self](TTransUstawienia&) {
        if (self) self->UpdateRecentFilesMenu();
    };
    s.OnAutosaveChanged = [self](TTransUstawienia&) {
        if (self) self->AutosaveOptionsChanged();
    };
    // The hidden translator window of the dictionary mode takes no part in
    // loading, saving or the interface language.
    if (AppMode() != AppModeExtDict) {
        s.AddAfterLoadHandler([self] {
            if (self) self->ApplySettings();
        });
        s.AddBeforeSaveHandler([self] {
            if (self) self->StoreWindowState();
        });
        s.AddLanguageHandler([self] {
            if (self) self->ApplyInterfaceTexts();
        });
    }

    const QSize screen = ScreenSize();
    const TWindowBounds bounds = DefaultWindowBounds(screen.width(), screen.height());
    // The default place stands until ApplySettings finds a stored one, that is, a Left above zero.
    move(bounds.Left, bounds.Top);
    resize(bounds.Width, bounds.Height);

    ProgressMin = 0;
    ProgressMax = 100;
    // The position starts at the top of its range, so ProgressFillRight returns the full width
    // until a run sets a lower value.
    ProgressPosition = 100;

    // One radio item per working mode the settings allow.
    auto* modes = new QActionGroup(this);
    // Two numbers identify a mode here: its position in the list, which the click handler gets,
    // and its id, which is kept as the item's data and compared in TranslationModeChanged. They
    // need not be equal. The lambda copies the position, as the counter moves on.
    int position = 0;
    for (const TTrybRecord& mode : s.TranslationModes()) {
        QAction* item = pmnTrybPracy->addAction(QString::fromStdU16String(mode.NameW));
        item->setCheckable(true);
        item->setData(static_cast<int>(mode.Id));
        modes->addAction(item);
        connect(item, &QAction::triggered, this, [this, position] { pmiTrybPracyClick(position); });
        ++position;
    }

    InCommand = false;
    // The sample is wider than the usual "00:00", so the labels keep their width as the digits
    // change and have room for runs of more than 99 minutes.
    const int timeWidth = stbMain->fontMetrics().horizontalAdvance(QStringLiteral("0000:000"));
    stbElapsed->setMinimumWidth(timeWidth);
    stbRemaining->setMinimumWidth(timeWidth);
    setAcceptDrops(true);
    UpdateTitleText();
    UpdateCaption();
}

TfrmMain::~TfrmMain() {
    // The frames go with their sheets; the registry only points at them.
    CurrentFrame = nullptr;
}

// Gives null for an unknown name. The callers here use the result without a test, so a name has to
// be registered in Actions before it is used, and a misspelt one crashes.
QAction* TfrmMain::Action(const char* name) const {
    const auto found = Actions.find(QString::fromLatin1(name));
    return found == Actions.end() ? nullptr : found->second;
}

void TfrmMain::BuildActions() {
    for (const char* name : ActionNames) {
        auto* action = new QAction(this);
        action->setObjectName(QString::fromLatin1(name));
        Actions[QString::fromLatin1(name)] = action;
    }
    // setChecked has no effect on an action that is not checkable, so without this
    // UpdateViewChecks and ApplySettings could not show their states.
    for (const char* name : {"actSledzZdania", "actSledzSlowa", "actZdania", "actNarzedziaPodpowiedziWDymkach",
                             "actKonwersjaPodczasTlumaczenia"})
        Action(name)->setCheckable(true);
    const QList<QIcon>& icons = dmTrans().imlIkony;
    const auto icon = [&](const char* name, int index) {
        // An image list shorter than expected leaves the action without an icon instead of reading
        // past its end.
        if (index < icons.size()) Action(name)->setIcon(icons[index]);
    };
    icon("actNowy", IkonaNowy);
    icon("actOtworz", IkonaOtworz);
    icon("actZapisz", IkonaZapisz);
    icon("actDrukuj", IkonaDrukuj);
    icon("actWytnij", IkonaWytnij);
    icon("actKopiuj", IkonaKopiuj);
    icon("actWklej", IkonaWklej);
    icon("actCofnij", IkonaCofnij);
    icon("actSzukaj", IkonaSzukaj);
    icon("actZamien", IkonaSzukaj);
    icon("actEksport", IkonaZapisz);
    icon("actTlumacz", IkonaTlumacz);
    icon("actSlownik", IkonaSlownik);
    icon("actDodaj", IkonaSlownik);
    icon("actPomoc", IkonaPomoc);
}

void TfrmMain::BuildToolbars() {
    tbrMain = addToolBar(QStringLiteral("tbrMain"));
    tbrMain->setObjectName(QStringLiteral("tbrMain"));
    tbrMain->setMovable(false);
    tbrMain->setIconSize(QSize(16, 16));
    // Three kinds of entry: "-" is a separator, a name with "*" is a button made right here, and
    // the rest are looked up among the actions. A new "*" name needs its own branch, or it ends in
    // the last one, where Action() finds nothing.
    for (const char* item : MainToolbarItems) {
        if (QLatin1String(item) == QLatin1String("-")) {
            tbrMain->addSeparator();
        } else if (QLatin1String(item) == QLatin1String("*TrybPracy")) {
            btnTrybPracy = new QToolButton(tbrMain);
            btnTrybPracy->setObjectName(QStringLiteral("btnTrybPracy"));
            btnTrybPracy->setPopupMode(QToolButton::InstantPopup);
            btnTrybPracy->setText(QStringLiteral("≡"));
            tbrMain->addWidget(btnTrybPracy);
        } else if (QLatin1String(item) == QLatin1String("*Opcje")) {
            btnOpcje = new QToolButton(tbrMain);
            btnOpcje->setObjectName(QStringLiteral("btnOpcje"));
            btnOpcje->setText(QStringLiteral("⚙"));
            tbrMain->addWidget(btnOpcje);
        } else if (QLatin1String(item) == QLatin1String("*Eksportuj")) {
            auto* btnEksportuj = new QToolButton(tbrMain);
            btnEksportuj->setObjectName(QStringLiteral("btnEksportuj"));
            btnEksportuj->setDefaultAction(Action("actWordEksport"));
            tbrMain->addWidget(btnEksportuj);
        } else {
            tbrMain->addAction(Action(item));
        }
    }
    // Starts a new row, so the language pair and format toolbars stand below the main one.
    addToolBarBreak();

    tbrLanguagePair = addToolBar(QStringLiteral("tbrLanguagePair"));
    tbrLanguagePair->setObjectName(QStringLiteral("tbrLanguagePair"));
    tbrLanguagePair->setMovable(false);
    btnTlumacz = new QToolButton(tbrLanguagePair);
    btnTlumacz->setObjectName(QStringLiteral("btnTlumacz"));
    btnTlumacz->setDefaultAction(Action("actTlumacz"));
    btnTlumacz->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    tbrLanguagePair->addWidget(btnTlumacz);
    tbrLanguagePair->addSeparator();
    cmbLanguagePair = new QComboBox(tbrLanguagePair);
    cmbLanguagePair->setObjectName(QStringLiteral("cmbLanguagePair"));
    cmbLanguagePair->setMinimumWidth(169);
    tbrLanguagePair->addWidget(cmbLanguagePair);
    // activated comes from the user's choice, not from setCurrentIndex. UpdatePairControls can
    // therefore set the box without setting off another change of direction.
    connect(cmbLanguagePair, &QComboBox::activated, this, [this](int index) {
        // The box index works as an index into Pairs() because BuildPairMenus fills the box in
        // that order. Sorting the box alone would pick wrong pairs.
        const TTranslationPairItem* item = Settings().Pairs().GetItem(index);
        if (item) SetDirection(item->Pair);
    });

    tbrFormat = addToolBar(QStringLiteral("tbrFormat"));
    tbrFormat->setObjectName(QStringLiteral("tbrFormat"));
    tbrFormat->setFloatable(true);
    cmbCzcionka = new QComboBox(tbrFormat);
    cmbCzcionka->setObjectName(QStringLiteral("cmbCzcionka"));
    cmbCzcionka->setFixedWidth(145);
    FormatActions[0] = tbrFormat->addWidget(cmbCzcionka);
    cmbCzcionkaRozmiar = new QComboBox(tbrFormat);
    cmbCzcionkaRozmiar->setObjectName(QStringLiteral("cmbCzcionkaRozmiar"));
    cmbCzcionkaRozmiar->setEditable(true);
    cmbCzcionkaRozmiar->setFixedWidth(48);
    for (int size : FontSizes) cmbCzcionkaRozmiar->addItem(QString::number(size));
    FormatActions[1] = tbrFormat->addWidget(cmbCzcionkaRozmiar);
    connect(cmbCzcionka, &QComboBox::activated, this, [this] { FormatChange(0); });
    connect(cmbCzcionkaRozmiar, &QComboBox::textActivated, this, [this] { FormatChange(1); });
    struct TButton {
        const char* Name;
        const char* Text;
        bool Checkable;
    };
    // The order of the rows is fixed by the tags FormatChange switches on. Tags 0 and 1 are the
    // two boxes, so row 0, bold, becomes tag 2 and row 8, the larger indent, becomes tag 10.
    const TButton buttons[] = {
        {"btnFormatBold", "B", true},       {"btnFormatItalic", "I", true},      {"btnFormatUnderline", "U", true},
        {"btnFormatParLeft", "«", true},     {"btnFormatParCenter", "≡", true},   {"btnFormatParRight", "»", true},
        {"btnFormatBullets", "•", true},     {"btnFormatDecIndent", "←", false}, {"btnFormatIncIndent", "→", false},
    };
    auto* alignment = new QActionGroup(this);
    for (int i = 0; i < 9; ++i) {
        const int tag = i + 2;
        QAction* action = tbrFormat->addAction(QString::fromUtf8(buttons[i].Text));
        action->setObjectName(QString::fromLatin1(buttons[i].Name));
        action->setCheckable(buttons[i].Checkable);
        // The three alignment buttons exclude each other: checking one clears the other two.
        if (tag >= 5 && tag <= 7) alignment->addAction(action);
        // triggered is sent for a user's click but not for setChecked, so ShowPaneFormat can show
        // the format at the caret without applying it to the text again.
        connect(action, &QAction::triggered, this, [this, tag] { FormatChange(tag); });
        FormatActions[static_cast<std::size_t>(tag)] = action;
    }
    FormatActions[5]->setChecked(true);
    QFont bold = tbrFormat->font();
    bold.setBold(true);
    if (QWidget* b = tbrFormat->widgetForAction(FormatActions[2])) b->setFont(bold);
    // A floating format toolbar that the user closes switches the option off.
    connect(tbrFormat, &QToolBar::visibilityChanged, this, [this](bool) {
        // Until the first idle pass the toolbar is shown and hidden by the start itself, which
        // must not be stored as the user's wish.
        if (!IdleDone) return;
        // The comparison waits until the current event is over. Code that changes the option and
        // the toolbar together has then finished both, and AppEventsIdle sees no difference.
        QTimer::singleShot(0, this, [this] { AppEventsIdle(); });
    });
    btnTrybPracy->setMenu(nullptr);
}

void TfrmMain::BuildStatusBar() {
    stbMain = statusBar();
    stbMain->setObjectName(QStringLiteral("stbMain"));
    stbMain->setSizeGripEnabled(false);
    stbProgress = new TProgressPanel(*this, stbMain);
    stbProgress->setObjectName(QStringLiteral("stbProgress"));
    stbElapsed = new QLabel(stbMain);
    stbElapsed->setAlignment(Qt::AlignCenter);
    stbRemaining = new QLabel(stbMain);
    stbRemaining->setAlignment(Qt::AlignCenter);
    auto* last = new QLabel(stbMain);
    last->setFixedWidth(20);
    // The stretch factor gives the progress panel the width that the other fields leave free.
    stbMain->addWidget(stbProgress, 1);
    stbMain->addPermanentWidget(stbElapsed);
    stbMain->addPermanentWidget(stbRemaining);
    stbMain->addPermanentWidget(last);
}

// ---- life cycle

void TfrmMain::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Qt shows a window again after it was minimised: the tabs are set up
    // on the first show only.
    if (shownOnce_) return;
    shownOnce_ = true;
    CloseAllTabs(false, false);
    RestoreTempWorkspaces();
    // No tab has come back when the option is off or no listed file could be used. One is added
    // then, since commands without a CurrentFrame do nothing.
    if (Tabs.Count() == 0) AddTab();
    // Asked once the window is on the screen, so the user sees what the
    // question is about.
    QTimer::singleShot(0, this, [this] { OfferLeftBackups(); });
    // The zero timer runs the pass after the events now waiting. That pass sets IdleDone, from
    // which point changes of the toolbar's visibility are heeded.
    if (!idleQueued_) {
        idleQueued_ = true;
        QTimer::singleShot(0, this, [this] { AppEventsIdle(); });
    }
}

void TfrmMain::AppEventsIdle() {
    if (!IdleDone) {
        // Set before the update check, so a second call that arrives while the check runs does not
        // start another one.
        IdleDone = true;
        ++UpdateChecks;
        Settings().AutoUpdateCheck(true);
    }
    // The window is on its way out, and the toolbar's state no longer says anything about the
    // option.
    if (closing_) return;
    // The window's own visibility is tested too, because hiding it makes the toolbar invisible as
    // well, and that would switch the option off without the user having asked for it.
    if (tbrFormat->isVisible() != static_cast<bool>(Settings().PasekFormatowania) && isVisible()) {
        Settings().PasekFormatowania = tbrFormat->isVisible();
        if (mniFormatPasek)
            mniFormatPasek->setText(QString::fromStdU16String(
                Settings().TekstyW().TwoState(TTwoStateCaption::FormattingBar, Settings().PasekFormatowania)));
        UpdateBarEdges();
    }
}

// Returns whether the window may close. On false the window stays and has at least one tab where
// AddTab could make one, even if some tabs were closed before the user cancelled.
bool TfrmMain::CloseQuery() {
    if (!ConfirmStopRun()) return false;
    InCommand = true;
    TTransUstawienia& s = Settings();
    // The second argument is turned round: the option says to ask, the parameter says not to. A
    // result of -1 means that one tab stayed open, while those before it are closed already.
    const int result = CloseAllTabs(s.ZapisujPlikiTymczasowe, !s.PytajCzyZapisac);
    bool canClose = result != -1;
    // The tabs kept before a cancelled close are listed as well: they are
    // closed, and their files are all that is left of them.
    if (s.ZapisujPlikiTymczasowe && !StoreKeptList(canClose)) {
        // The list could not be written, so a new start would not find the kept files. Their tabs
        // are opened again in this window, and the close is given up.
        ReopenKeptTabs();
        frmPytanie().Ask(this, UiTextQ(131), TfrmPytanie::KindMessage, TfrmPytanie::AlignCentre);
        canClose = false;
    }
    if (canClose) {
        // Written only once the close is certain, after the last step that can still refuse it.
        s.SaveTranslatorModes();
        s.ClipboardImport = false;
    } else if (Tabs.Count() == 0) {
        AddTab();
    }
    InCommand = false;
    return canClose;
}

void TfrmMain::closeEvent(QCloseEvent* event) {
    if (!CloseQuery()) {
        event->ignore();
        return;
    }
    // Zero timers queued earlier can still fire after this. OfferLeftBackups and AppEventsIdle
    // test the flag, so no question appears over a window that is closing.
    closing_ = true;
    setAcceptDrops(false);
    event->accept();
    // The program ends with its main window, whatever tool windows are open:
    // the dictionary window only hides when it is closed, so the program
    // would run on without a window.
    if (AppMode() != AppModeExtDict) QCoreApplication::exit(0);
}

void TfrmMain::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // A docked toolbar gets its size from the layout, so the minimum of 470 is applied to a
    // floating one alone.
    if (tbrFormat && tbrFormat->isVisible() && tbrFormat->isFloating() && tbrFormat->width() < 470)
        tbrFormat->resize(470, tbrFormat->height());
}

bool TfrmMain::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pgcTrans->tabBar()) {
        // Returning true swallows the press, so the bar never switches tabs with it and
        // CurrentFrame does not change under the run. Other events on the bar go on as usual.
        if (event->type() == QEvent::MouseButtonPress) {
            // While a run goes on (and waits for nothing) the tab stays.
            if (Busy && !Paused) return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

// ---- temporary workspaces

void TfrmMain::RestoreTempWorkspaces() {
    TTransUstawienia& s = Settings();
    if (!s.ZapisujPlikiTymczasowe) return;
    CloseAllTabs(false, false);
    TPlikiTymczasowe& list = s.TempFiles();
    list.LoadFromRegistry(AppFunctions().ModeRegKey(AppMode()));
    // The files stay where they are: until this copy's exit lists newer
    // ones, they are what a kill or a crash would leave to the next start.
    restoredKept_.clear();
    // Restored tabs bring their own directions. The pair from the settings is remembered so that
    // it gets a tab of its own at the end if none of them uses it.
    const TDirectionId current = s.TranslatorPair;
    bool currentUsed = false;
    for (const TPlikTymczasowyItem& item : list.Items()) {
        // An entry whose file another copy has replaced meanwhile gives no
        // tab, and goes from the list at this copy's exit.
        if (item.FileName.empty() || !QFileInfo(QFile::decodeName(item.FileName.c_str())).isFile()) {
            restoredKept_.push_back(item);
            continue;
        }
        // A tab another running copy has restored stays with that copy.
        TFileHold hold;
        // Skipped before it enters restoredKept_. StoreKeptList therefore leaves this entry in the
        // list and its file on the disk for the copy that holds it.
        if (hold.Take(item.FileName) == TFileHoldResult::HeldElsewhere) continue;
        restoredKept_.push_back(item);
        // The hold has to outlive the loop, or another copy could take the file while this tab is
        // open. ListKeptTab drops it when a newer file replaces this one, and the final
        // StoreKeptList drops those that remain.
        keptHolds_[item.FileName] = std::move(hold);
        AddTab();
        if (!CurrentFrame) continue;
        // Remembers which file the frame came from, so CloseTab can have the old entry replaced
        // instead of listing the tab twice.
        keptFrom_[CurrentFrame] = item.FileName;
        CurrentFrame->RestoreTempWorkspace(item);
        s.LoadPairDictionaries(CurrentFrame->Direction, true, false);
        if (CurrentFrame->Direction == current) currentUsed = true;
    }
    // From here on the list collects the tabs this copy keeps when it closes them. What was read
    // stays known through restoredKept_.
    list.Clear();
    // Example: the kept tabs are Spanish to Polish and the settings say German to Polish. A third,
    // empty tab is then added for German to Polish, and being the last one added it is the current
    // tab.
    if (Tabs.Count() > 0 && !currentUsed) {
        AddTab();
        if (CurrentFrame) CurrentFrame->SetDirection(current);
        s.LoadPairDictionaries(current, true, false);
    }
    SelectActiveTab();
}

void TfrmMain::OfferLeftBackups() {
    if (closing_) return;
    TTransUstawienia& s = Settings();
    TLeftBackups left;
    left.Find(s.DataFolder);
    if (left.Items().empty()) return;
    QString question = UiTextQ(LeftBackupsText);
    question.replace(QLatin1String("%d"), QString::number(left.Items().size()));
    if (frmPytanie().Ask(this, question, TfrmPytanie::KindYesNo, TfrmPytanie::AlignCentre) == TfrmPytanie::ResultYes) {
        for (const TLeftBackup& backup : left.Items()) {
            // The empty tab of a start without kept tabs takes the first.
            const bool emptyTab = Tabs.Count() == 1 && CurrentFrame && EditTextLength(CurrentFrame->redTop) == 0 &&
                                  EditTextLength(CurrentFrame->redBottom) == 0;
            // The test is made anew for each backup. The first one fills the empty tab, so for the
            // second the text length is above zero and a new tab is made.
            if (!emptyTab) AddTab();
            TfraTranslationWindow* frame = CurrentFrame;
            if (!frame) break;
            frame->SetDirection(LanguagesToDirection(backup.Source, backup.Target));
            const auto restore = [&](int pane, const std::string& file, TLanguageId language) {
                QTextEdit* editor = frame->Panes[static_cast<std::size_t>(pane)].Editor;
                // An empty name means there is nothing to restore for this pane. After a failed
                // load the pane is not marked as modified and is not backed up.
                if (file.empty() || !LoadEditFile(editor, QFile::decodeName(file.c_str()), FormatRtf, language, false, ""))
                    return;
                // Unsaved work it is, and backed up again at once as this
                // copy's, so another kill does not lose it.
                frame->Panes[static_cast<std::size_t>(pane)].Modified = true;
                BackUpPane(editor, s.DataFolder, backup.Source, backup.Target, pane == 0);
            };
            restore(0, backup.Top, backup.Source);
            restore(1, backup.Bottom, backup.Target);
            frame->UpdateCaptions();
            s.LoadPairDictionaries(frame->Direction, true, false);
        }
        SelectActiveTab();
    }
    // Reached after a yes and a no alike. It has to follow the loop, which reads the old files and
    // has BackUpPane write the restored texts again first.
    left.Remove();
}

// With the option off there is nothing to store, and that counts as success. Passing true makes it
// a final store, which deletes the files this copy restored and lets its holds go, so the call
// belongs at the end.
bool TfrmMain::SaveTempWorkspaceList() {
    return !Settings().ZapisujPlikiTymczasowe || StoreKeptList(true);
}

// Merges this copy's kept tabs with the stored list. Say the registry lists A, B and C, this copy
// restored A and B, and it has kept A2 and B2. A final store writes A2, B2, C and deletes the
// files A and B; one that is not final writes A2, B2, A, B, C and deletes nothing. False means
// that the list was not stored, and no file has been deleted.
bool TfrmMain::StoreKeptList(bool final) {
    const std::string key = AppFunctions().ModeRegKey(AppMode());
    const std::vector<TPlikTymczasowyItem>& mine = Settings().TempFiles().Items();
    const auto named = [](const std::vector<TPlikTymczasowyItem>& items, const std::string& file) {
        return std::any_of(items.begin(), items.end(),
                           [&file](const TPlikTymczasowyItem& item) { return item.FileName == file; });
    };
    std::vector<TPlikTymczasowyItem> merged = mine;
    {
        // Read, merge and write with no other copy writing in between.
        const TRegistryStore store = TRegistryStore::FromEnvironment();
        // Opened before the read and kept until the commit. If another copy wrote between the two,
        // its new entry would be lost when this list overwrites it.
        TRegistryBatch batch(store, TRegBatchMode::Exclusive);
        TPlikiTymczasowe stored;
        stored.LoadFromRegistry(key);
        // What other copies kept stays listed; what this copy restored is
        // in its newly kept files at its last exit, and goes then.
        for (const TPlikTymczasowyItem& item : stored.Items())
            if (!named(merged, item.FileName) && !(final && named(restoredKept_, item.FileName)))
                merged.push_back(item);
        TPlikiTymczasowe list;
        for (const TPlikTymczasowyItem& item : merged)
            list.Add(item);
        // Returning here comes before any deletion, so a list that could not be replaced still
        // names files that exist.
        if (!list.SaveToRegistry(key) || batch.Commit() != TRegStatus::Ok) return false;
    }
    if (final) {
        // A restored file whose name is in the new list as well is spared, since the next start
        // will look for it.
        for (const TPlikTymczasowyItem& item : restoredKept_)
            if (!named(merged, item.FileName)) DeleteRegularFile(item.FileName);
        restoredKept_.clear();
        // The holds go after the deletion. Let go earlier, another copy could restore a file just
        // before it disappears.
        keptHolds_.clear();
    }
    return true;
}

// Lists one tab as soon as it is closed, so a crash later in the exit does not lose it. The new
// entry takes the place of the one the tab came from: with A, B, C stored and the tab restored
// from B, the list becomes A, B2, C.
void TfrmMain::ListKeptTab(const TPlikTymczasowyItem& item, const std::string& from) {
    const std::string key = AppFunctions().ModeRegKey(AppMode());
    {
        const TRegistryStore store = TRegistryStore::FromEnvironment();
        TRegistryBatch batch(store, TRegBatchMode::Exclusive);
        TPlikiTymczasowe stored;
        stored.LoadFromRegistry(key);
        TPlikiTymczasowe list;
        bool placed = false;
        for (const TPlikTymczasowyItem& old : stored.Items()) {
            // An older entry for the same file is dropped, so that the file is not listed twice.
            if (old.FileName == item.FileName) continue;
            const bool replaced = !from.empty() && old.FileName == from;
            list.Add(replaced ? item : old);
            placed = placed || replaced;
        }
        // A tab that was not restored has no origin, and the origin of another may have left the
        // list meanwhile. Both are added at the end.
        if (!placed) list.Add(item);
        // Not listed now, the tab is listed with the others at the end of
        // the exit, or comes back in its window when that fails as well.
        if (!list.SaveToRegistry(key) || batch.Commit() != TRegStatus::Ok) return;
    }
    if (from.empty()) return;
    // The old file goes only after the commit. A crash before this point leaves a list whose entry
    // for this tab, old or new, still has its file.
    DeleteRegularFile(from);
    keptHolds_.erase(from);
    restoredKept_.erase(std::remove_if(restoredKept_.begin(), restoredKept_.end(),
                                       [&from](const TPlikTymczasowyItem& old) { return old.FileName == from; }),
                        restoredKept_.end());
}

void TfrmMain::ReopenKeptTabs() {
    TTransUstawienia& s = Settings();
    // Copied, because the next line empties the list that the loop would otherwise walk through.
    const std::vector<TPlikTymczasowyItem> kept = s.TempFiles().Items();
    s.TempFiles().Clear();
    for (const TPlikTymczasowyItem& item : kept) {
        AddTab();
        // The file is deleted only when its content is back in a tab. After a failed restore it is
        // the sole remaining copy and stays.
        if (CurrentFrame && CurrentFrame->RestoreTempWorkspace(item)) DeleteRegularFile(item.FileName);
    }
    SelectActiveTab();
}

// ---- tabs

void TfrmMain::AddTab() {
    // Stored while the previous tab is still current, so ApplyViewDefaults below gives the new tab
    // the view the user has been working with.
    StoreTabDefaults();
    // Read before SelectActiveTab, which through UpdatePairControls sets CurrentPair to the
    // direction of the new frame. Read later, the pair of the previous tab would be lost.
    const TDirectionId pair = CurrentPair;
    auto* sheet = new QWidget;
    auto* layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* frame = TabFrameMaker() ? TabFrameMaker()(sheet) : new TfraTranslationWindow(sheet);
    layout->addWidget(frame);
    frame->SetContextMenu(pmnMain);
    frame->OwnerChangeItem = pmiZmien;
    frame->OwnerEncyclopediaItem = pmiWiki;
    frame->OnActivePaneChanged = nullptr;
    frame->OnStateChanged = [this](TfraTranslationWindow* f) { FrameSelectionChanged(f); };
    int index = 0;
    {
        // The signal would call SelectActiveTab while Tabs does not know the sheet yet, and
        // CurrentFrame would end up null.
        const QSignalBlocker block(pgcTrans);
        index = pgcTrans->addTab(sheet, QString());
        pgcTrans->setCurrentIndex(index);
    }
    Tabs.Add({frame, sheet});
    // Add puts the entry at the end and Move brings it to the index the widget chose. CloseTab
    // uses one index for both, so the two orders must stay the same.
    Tabs.Move(Tabs.Count() - 1, index);
    SelectActiveTab();
    // Zero means that no pair has been chosen yet, as for the first tab. The frame then keeps the
    // direction it was made with.
    if (pair != 0) frame->SetDirection(pair);
    frame->NewDocument();
    // Called again because SelectActiveTab showed the direction from before SetDirection.
    UpdatePairControls();
    frame->ApplyViewDefaults();
    UpdateViewChecks();
    ShowPaneFormat(frame);
}

// Returns -1 when the tab stays open and a value of 0 or more when it is closed, also 0 when there
// is no current tab. With keepTemporary the tab is first saved to a temporary file, and that file
// is withdrawn if the close is then cancelled.
int TfrmMain::CloseTab(bool keepTemporary, bool noQuestion) {
    InCommand = true;
    const auto done = [this](int result) {
        InCommand = false;
        return result;
    };
    if (!CurrentFrame) return done(0);
    if (!ConfirmStopRun()) return done(-1);
    TTransUstawienia& s = Settings();
    int kept = -1;
    if (keepTemporary) {
        TPlikTymczasowyItem item;
        // Saved before CloseAll, while the panes still hold their text. An empty tab that gives no
        // file passes the branch below and is closed without an entry.
        if (CurrentFrame->SaveTempWorkspace(item)) {
            kept = s.TempFiles().Add(item);
        } else if (EditTextLength(CurrentFrame->redTop) > 0 || EditTextLength(CurrentFrame->redBottom) > 0) {
            // Closed now, its text would be gone: the tab stays open.
            frmPytanie().Ask(this, UiTextQ(131), TfrmPytanie::KindMessage, TfrmPytanie::AlignCentre);
            return done(-1);
        }
    }
    const int result = CurrentFrame->CloseAll(noQuestion);
    if (result >= 0) {
        // The map is keyed by the frame's address, so its entry is removed before the frame is
        // deleted. A later frame could get the same address and would inherit a wrong origin.
        const auto origin = keptFrom_.find(CurrentFrame);
        const std::string from = origin == keptFrom_.end() ? std::string() : origin->second;
        if (origin != keptFrom_.end()) keptFrom_.erase(origin);
        if (kept >= 0) ListKeptTab(s.TempFiles().Items()[static_cast<std::size_t>(kept)], from);
        const int index = pgcTrans->currentIndex();
        QWidget* sheet = pgcTrans->widget(index);
        Tabs.Delete(index);
        // Cleared before the sheet is deleted, as the frame is a child of the sheet and the
        // pointer would dangle.
        CurrentFrame = nullptr;
        {
            const QSignalBlocker block(pgcTrans);
            pgcTrans->removeTab(index);
        }
        // removeTab takes the page out of the widget but does not delete it, so the sheet and the
        // frame on it are freed here.
        delete sheet;
    } else if (kept >= 0) {
        // The tab stays open: its temporary workspace is not kept.
        std::vector<TPlikTymczasowyItem> items = s.TempFiles().Items();
        // The file goes together with its list entry. Left alone, it would be a file that no list
        // names.
        QFile::remove(QFile::decodeName(items[static_cast<std::size_t>(kept)].FileName.c_str()));
        items.erase(items.begin() + kept);
        s.TempFiles().Clear();
        // The list is filled again without the cancelled entry: with A, B, C and kept at 1, A and
        // C remain.
        for (TPlikTymczasowyItem& item : items) s.TempFiles().Add(std::move(item));
    }
    SelectActiveTab();
    return done(result);
}

// Closes tabs from the first on and stops at the first one that stays open. Tabs closed by then
// are not reopened here, and their entries remain in TempFiles for the caller to store or reopen.
int TfrmMain::CloseAllTabs(bool keepTemporary, bool noQuestion) {
    // Emptied even when there are no tabs, so that afterwards the list holds just what this pass
    // has kept.
    Settings().TempFiles().Clear();
    if (Tabs.Count() > 0) {
        if (!ConfirmStopRun()) return -1;
        // The view is taken from the tab the user sees, before the code moves to the first one.
        StoreTabDefaults();
        {
            const QSignalBlocker block(pgcTrans);
            // The widget selects the tab to the right of a removed one, so starting at 0 closes
            // the tabs, and lists the kept ones, from left to right.
            pgcTrans->setCurrentIndex(0);
        }
        SelectActiveTab();
    }
    int result = 0;
    while (result != -1 && Tabs.Count() > 0) {
        const int closed = CloseTab(keepTemporary, noQuestion);
        // Keeps the last result other than zero: 0, 1, 0 gives 1. A -1 ends the loop, so it is not
        // overwritten.
        if (closed != 0) result = closed;
    }
    return result;
}

void TfrmMain::SelectActiveTab() {
    // Cleared first, so a current sheet that Tabs does not know, or no sheet at all, leaves null
    // and not the previous frame.
    CurrentFrame = nullptr;
    const int index = Tabs.IndexOfSheet(pgcTrans->currentWidget());
    if (index < 0) return;
    CurrentFrame = Tabs.Items(index).Frame;
    CurrentFrame->BindSharedDialogs();
    UpdateViewChecks();
    UpdatePairControls();
    // The format boxes show the tab's pane from the start, not the first
    // items of their lists until the caret first moves.
    ShowPaneFormat(CurrentFrame);
}

void TfrmMain::StoreTabDefaults() {
    if (CurrentFrame) CurrentFrame->StoreViewDefaults();
}

void TfrmMain::UpdateViewChecks() {
    if (!CurrentFrame) return;
    Action("actSledzZdania")->setChecked(CurrentFrame->SledzZdania);
    Action("actSledzSlowa")->setChecked(CurrentFrame->SledzSlowa);
    Action("actZdania")->setChecked(CurrentFrame->SentenceView);
    Action("actWidok")->setText(UiTextQ(CurrentFrame->WidokPoziomy ? 466 : 467));
    // The index of each name is the value of SlownikWOknie it stands for, so the order matters.
    // One item of the three is checked for a value from 0 to 2, and none for another value.
    const char* sidePane[] = {"mniNarzedziaSlownikWOknieBrak", "mniNarzedziaSlownikWOknieZLewej",
                              "mniNarzedziaSlownikWOknieZPrawej"};
    for (int i = 0; i < 3; ++i) Action(sidePane[i])->setChecked(CurrentFrame->SlownikWOknie == i);
    Action("mniAutokorektaWOknie")->setChecked(CurrentFrame->WindowCorrection);
}

void TfrmMain::UpdatePairControls() {
    // During a run CurrentPair, the box and the title keep showing the pair the run began with.
    if (!CurrentFrame || Busy) return;
    CurrentPair = CurrentFrame->Direction;
    UpdateTitleText();
    UpdateCaption();
    const int position = Settings().Pairs().IndexOfPair(CurrentPair);
    // A pair that is not in the settings' list gives -1, and the box keeps its entry. The second
    // test covers a box that has not been filled yet.
    if (position >= 0 && position < cmbLanguagePair->count()) cmbLanguagePair->setCurrentIndex(position);
    for (QAction* item : mniKierunekTlumaczenia->actions())
        item->setChecked(item->data().toInt() == static_cast<int>(CurrentPair));
    SetBusyImages();
}

void TfrmMain::SetBusyImages() {
    if (!CurrentFrame) return;
    const int image = PairImageIndex(CurrentFrame->SourceLanguage, CurrentFrame->TargetLanguage, Busy);
    for (const char* name : {"actTlumacz", "actTlumaczOdKursora", "actTlumaczDoKursora", "actTlumaczZaznaczenie",
                             "actTlumaczPoZdaniu", "actTlumaczPoAkapicie", "actPonowniePrzetlumacz",
                             "actTlumaczBiezaceZdanie"})
        Action(name)->setProperty("imageIndex", image);
    // While a run goes on the button is the stop button, and says so.
    btnTlumacz->setToolTip(Busy ? UiTextQ(111) : Action("actTlumacz")->toolTip());
}

// ---- pair

int TfrmMain::PairImageIndex(TLanguageId source, TLanguageId target, bool busy) {
    // The image for a running translation does not depend on the pair, so the table is not
    // searched.
    if (busy) return 23;
    struct TRow {
        TLanguageId Source, Target;
        int Image;
    };
    static constexpr TRow rows[] = {
        {LangSpanish, LangPolish, 43}, {LangPolish, LangSpanish, 44}, {LangPolish, LangEnglish, 31},
        {LangPolish, LangFrench, 22},  {LangPolish, LangGerman, 35},  {LangPolish, LangItalian, 38},
        {LangPolish, LangRussian, 46}, {LangEnglish, LangPolish, 30}, {LangEnglish, LangGerman, 61},
        {LangEnglish, LangHungarian, 57}, {LangFrench, LangPolish, 21}, {LangFrench, LangGerman, 62},
        {LangGerman, LangPolish, 34},  {LangGerman, LangEnglish, 60}, {LangGerman, LangFrench, 63},
        {LangGerman, LangItalian, 65}, {LangItalian, LangPolish, 37}, {LangItalian, LangGerman, 64},
        {LangRussian, LangPolish, 45}, {LangHungarian, LangEnglish, 58},
    };
    // Source and target are compared in order, so Spanish to Polish gives 43 and Polish to Spanish
    // 44. A pair without a row, such as French to Spanish, gives 0.
    for (const TRow& row : rows)
        if (row.Source == source && row.Target == target) return row.Image;
    return 0;
}

// Returns true only when the direction has really changed. Choosing the current pair again ends at
// once, with no question about a run and no loading of dictionaries.
bool TfrmMain::SetDirection(TDirectionId pair) {
    if (!CurrentFrame || pair == CurrentFrame->Direction) return false;
    // Asked before anything is changed, so a refusal leaves the frame, the dictionaries and the
    // title as they were.
    if (!ConfirmStopForPairChange()) return false;
    CurrentFrame->SetDirection(pair);
    const int position = Settings().Pairs().IndexOfPair(pair);
    if (position >= 0 && position < cmbLanguagePair->count()) cmbLanguagePair->setCurrentIndex(position);
    Settings().LoadDictionarySet(DirectionSource(pair), DirectionTarget(pair), false, false);
    UpdateTitleText();
    UpdatePairControls();
    return true;
}

// ---- title and progress

void TfrmMain::UpdateTitleText() {
    TitleText = QString::fromStdU16String(Settings().WindowTitle(AppMode(), InterfaceLanguage(), CurrentPair, true));
}

void TfrmMain::UpdateCaption() {
    QString caption = TitleText;
    if (Busy) {
        // Position 50 in a range of 0 to 200 gives 25, so the title is led by "[25%]". An empty
        // range gives 0 and avoids the division.
        const std::int64_t range = static_cast<std::int64_t>(ProgressMax) - ProgressMin;
        const int percent =
            range > 0 ? RoundEven(static_cast<double>(ProgressPosition - ProgressMin) * 100.0 / range) : 0;
        caption = QStringLiteral("[%1%] %2").arg(percent).arg(TitleText);
    }
    setWindowTitle(caption);
}

void TfrmMain::SetProgressMin(std::int32_t value) {
    // The lower end stops at the upper one and does not push it. To go from 0..100 to 200..300,
    // set the maximum first; otherwise the minimum is held at 100.
    ProgressMin = std::min(value, ProgressMax);
    if (ProgressPosition < ProgressMin) ProgressPosition = ProgressMin;
    stbProgress->update();
}

void TfrmMain::SetProgressMax(std::int32_t value) {
    // The mirror rule of SetProgressMin: the upper end cannot go below the lower one, so a range
    // that moves down needs its minimum set first.
    ProgressMax = std::max(value, ProgressMin);
    if (ProgressMax < ProgressPosition) ProgressPosition = ProgressMax;
    stbProgress->update();
}

void TfrmMain::SetProgressPosition(std::int32_t value) {
    PreviousPosition = ProgressPosition;
    // std::clamp needs its lower bound not to exceed the upper one, which the two setters above
    // guarantee. A value out of range is brought to the nearer end.
    ProgressPosition = std::clamp(value, ProgressMin, ProgressMax);
    stbProgress->update();
}

// Maps the position onto the pixels from left to right: 25 in a range of 0 to 100 over 0 to 200
// gives 50. An empty range counts as full, which also avoids dividing by zero.
int TfrmMain::ProgressFillRight(int left, int right) const {
    if (ProgressMax <= ProgressMin) return right;
    return left + RoundEven(static_cast<double>(right - left) * (ProgressPosition - ProgressMin) /
                            (static_cast<double>(ProgressMax) - ProgressMin));
}

void TfrmMain::SetPaused(bool value) {
    Paused = value;
    // The clock runs only for a run that is going on, so Busy has to be set before this is called
    // at the start of a run.
    if (Busy && !Paused)
        tmrTlumaczenie->start();
    else
        tmrTlumaczenie->stop();
}

// Called once a second. When the progress has moved, the remaining time is estimated from the
// speed so far: 25 of 100 after 30 seconds means 120 in all and 90 left, shown as "01:30". Between
// two moves the last estimate counts down to zero.
void TfrmMain::UpdateRunTimes() {
    ++ElapsedSeconds;
    if (ProgressChanged) {
        const std::int64_t done = static_cast<std::int64_t>(ProgressPosition) - ProgressMin;
        const std::int64_t total = static_cast<std::int64_t>(ProgressMax) - ProgressMin;
        if (done > 0)
            RemainingSeconds = std::llround(static_cast<double>(ElapsedSeconds) * total / done) - ElapsedSeconds;
        else
            RemainingSeconds = ElapsedSeconds * total - ElapsedSeconds;
        // A range of zero length makes the second formula negative, and a negative time could not
        // be shown sensibly.
        if (RemainingSeconds < 0) RemainingSeconds = 0;
        ProgressChanged = false;
    } else if (RemainingSeconds > 0) {
        --RemainingSeconds;
    }
    stbElapsed->setText(RunTimeText(ElapsedSeconds));
    stbRemaining->setText(RunTimeText(RemainingSeconds));
    UpdateCaption();
}

// ---- settings handlers

void TfrmMain::TakeWindowPlace() {
    // A negative place means none has been chosen. The settings may be applied again later, and
    // the window must not take a second place then.
    if (place_ >= 0) return;
    // Place 0 means no shift. It stays when there is no data folder, when the mark cannot be
    // created, or when all 64 places are held.
    place_ = 0;
    const std::string folder = Settings().DataFolder;
    if (folder.empty()) return;
    // The first place no running copy holds; a killed copy's place is free.
    for (int n = 0; n < 64; ++n) {
        const std::string path = folder + "window-" + std::to_string(n) + ".hold";
        if (!QFileInfo::exists(QFile::decodeName(path.c_str()))) {
            // Take is called on a file that exists, so a missing mark is created empty first. The
            // QFile closes at the end of this block, before the hold is tried.
            QFile mark(QFile::decodeName(path.c_str()));
            if (!mark.open(QIODevice::WriteOnly)) return;
        }
        // The hold is a member, so the place stays taken after this method returns and other
        // running copies move on to the next number.
        if (placeHold_.Take(path) == TFileHoldResult::Taken) {
            place_ = n;
            return;
        }
    }
}

void TfrmMain::ApplySettings() {
    TTransUstawienia& s = Settings();
    // Zero or less is taken as no stored place, and the window keeps the bounds the constructor
    // gave it.
    if (s.Left > 0) {
        move(s.Left, s.Top);
        resize(s.Width, s.Height);
    }
    TakeWindowPlace();
    // Remembered before the shift, because StoreWindowState saves this place when the user has not
    // moved the window.
    basePos_ = pos();
    if (place_ > 0) {
        // Down and to the right, starting again from the top left when the
        // window would leave the screen.
        const QSize screen = ScreenSize();
        // How many steps fit beside and below the window. If the step were 30, a window of 1536 by
        // 864 on 1920 by 1080 would have room for 12 and 7, so 7 counts. Place 3 is then shifted
        // by 90, and place 8 starts again at 0. The minimum of 1 still gives a window as large as
        // the screen two places.
        const int steps = std::max(1, std::min((screen.width() - width()) / WindowCascadeStep,
                                               (screen.height() - height()) / WindowCascadeStep));
        const int shift = WindowCascadeStep * (place_ % (steps + 1));
        const QPoint at = pos() + QPoint(shift, shift);
        move(at.x() + width() > screen.width() || at.y() + height() > screen.height() ? QPoint(shift, shift) : at);
    }
    // Read back from the window and not taken from the calculation, as StoreWindowState compares
    // it with pos() to see whether the window was moved.
    placedAt_ = pos();
    Action("actKonwersjaPodczasTlumaczenia")->setVisible(HasProductFeature(4));
    Action("actSprawdzAktualizacje")->setVisible(s.UpdaterPresent());
    tbrFormat->setVisible(s.PasekFormatowania);
    stbMain->setVisible(s.PasekStanuProgramu);
    QAction* hints = Action("actNarzedziaPodpowiedziWDymkach");
    hints->setChecked(s.OdmianaWHincie);
    BuildPairMenus();
    BuildHelpFileItems();
    Action("mniFormatOdrebne")->setChecked(s.OdrebnyFormat);
    const bool workspaces = AppProductNumber() > 14;
    for (const char* name : {"actWorkplaceOpen", "actWorkplaceSave"}) {
        Action(name)->setVisible(workspaces);
        Action(name)->setEnabled(workspaces);
    }
    UpdateBarEdges();
    // Loading sets many options at once, so the methods that otherwise answer single changes are
    // run here one after another.
    ToolbarVisibilityChanged();
    UpdateRecentFilesMenu();
    AutosaveOptionsChanged();
    TranslationModeChanged();
}

void TfrmMain::BuildPairMenus() {
    TTransUstawienia& s = Settings();
    {
        // Clearing and filling the box changes its current index several times, and nobody should
        // hear of these passing states.
        const QSignalBlocker block(cmbLanguagePair);
        cmbLanguagePair->clear();
        for (const TTranslationPairItem& item : s.Pairs().Items())
            cmbLanguagePair->addItem(QString::fromStdU16String(PairCaption(item.Pair)));
        // A pair that is not in the list gives -1, which leaves the box without a selection.
        cmbLanguagePair->setCurrentIndex(s.Pairs().IndexOfPair(s.TranslatorPair));
    }
    mniKierunekTlumaczenia->clear();
    auto* pairs = new QActionGroup(mniKierunekTlumaczenia);
    for (const TTranslationPairItem& item : s.Pairs().Items()) {
        QAction* action = mniKierunekTlumaczenia->addAction(QString::fromStdU16String(PairCaption(item.Pair)));
        action->setCheckable(true);
        action->setData(static_cast<int>(item.Pair));
        action->setChecked(item.Pair == s.TranslatorPair);
        pairs->addAction(action);
        // The pair is copied into the lambda, because the list the loop refers to may change
        // before the user clicks.
        connect(action, &QAction::triggered, this, [this, pair = item.Pair] { SetDirection(pair); });
    }
    mniJezykInterfejsu->clear();
    // A choice with a single language is no choice, so the whole submenu is hidden then.
    mniJezykInterfejsu->menuAction()->setVisible(s.UILanguages().Count() > 1);
    for (const TJezykItem& language : s.UILanguages().Items()) {
        QAction* action =
            mniJezykInterfejsu->addAction(QString::fromStdU16String(NativeLanguageCaption(language.Language)));
        action->setCheckable(true);
        action->setChecked(language.Language == s.JezykInterfejsu);
        connect(action, &QAction::triggered, this, [id = language.Language] { Settings().SetUILanguage(id); });
    }
}

void TfrmMain::StoreWindowState() {
    TTransUstawienia& s = Settings();
    // A minimised, maximised or full-screen window does not have the size the user gave it, so the
    // values stored before are kept.
    if (!s.ZapamietujPolozenieOkna || isMinimized() || isMaximized() || isFullScreen()) return;
    // A window left where the cascade put it keeps the place it came from,
    // so the next copy alone does not start shifted.
    const QPoint at = place_ > 0 && pos() == placedAt_ ? basePos_ : pos();
    s.Left = at.x();
    s.Top = at.y();
    s.Width = width();
    s.Height = height();
}

void TfrmMain::TranslationModeChanged() {
    const int mode = Settings().TrybPracy;
    // Modes 0, 5 and 13 to 16 share one image: mode 14 gives 29, while mode 7 gives 28.
    const bool plain = mode == 0 || mode == 5 || (mode >= 13 && mode <= 16);
    btnTrybPracy->setProperty("imageIndex", plain ? 29 : 28);
    for (QAction* item : pmnTrybPracy->actions()) item->setChecked(item->data().toInt() == mode);
    // BuildToolbars leaves the button without a menu, and it gets one here, when the mode is first
    // applied.
    btnTrybPracy->setMenu(pmnTrybPracy);
}

void TfrmMain::ToolbarVisibilityChanged() {
    tbrMain->setVisible(Settings().PasekNarzedziowy);
    if (mniOpcjePasekNarz)
        mniOpcjePasekNarz->setText(QString::fromStdU16String(
            Settings().TekstyW().TwoState(TTwoStateCaption::Toolbar, Settings().PasekNarzedziowy)));
    UpdateBarEdges();
}

void TfrmMain::UpdateRecentFilesMenu() {
    const std::vector<std::string>& files = Settings().RecentFiles;
    QString current = QDir::currentPath();
    // The slash keeps the match to whole folder names. With "/home/ana/" the file
    // "/home/ana/a.txt" is shown as "a.txt", while "/home/anabel/b.txt" keeps its full path.
    if (!current.endsWith(QLatin1Char('/'))) current += QLatin1Char('/');
    for (std::size_t i = 0; i < mniPlikN.size(); ++i) {
        QAction* item = mniPlikN[i];
        if (i < files.size()) {
            QString name = QString::fromStdString(files[i]);
            if (name.startsWith(current)) name = name.mid(current.size());
            // The ampersand makes the number the item's access key, so the first file can be
            // chosen with 1.
            item->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(name));
            item->setVisible(true);
            item->setEnabled(true);
        } else {
            // The menu has a fixed set of items. Those beyond the end of the list are hidden, and
            // an older name in them is not seen.
            item->setVisible(false);
            item->setEnabled(false);
        }
    }
}

void TfrmMain::AutosaveOptionsChanged() {
    // The option counts minutes and the timer milliseconds: 5 gives 300000. Zero or a negative
    // number is raised to one minute, since an interval of zero would fire without a pause.
    tmrAutozapis->setInterval(std::max<std::int32_t>(1, Settings().AutozapisTimeMin) * 60000);
    if (AppMode() == AppModeTrans && Settings().Autozapis)
        tmrAutozapis->start();
    else
        tmrAutozapis->stop();
}

void TfrmMain::AutosaveTick() {
    for (int i = 0; i < Tabs.Count(); ++i) Tabs.Items(i).Frame->AutoSave();
}

void TfrmMain::UpdateBarEdges() {
    // The pair toolbar sits on its own line; nothing more to draw here.
}

void TfrmMain::FrameSelectionChanged(TfraTranslationWindow* frame) {
    // Frames of other tabs report here as well. Their state must not change the actions, which
    // belong to the current tab.
    if (frame != CurrentFrame || !frame) return;
    ShowPaneFormat(frame);
    Action("actTlumaczZaznaczenie")->setEnabled(frame->CanTranslateSelection);
    Action("actTlumaczBiezaceZdanie")->setEnabled(frame->CanTranslateCurrentSentence);
    for (const char* name : {"actPonowniePrzetlumacz", "actDodajZdanieDoArchiwum"}) {
        Action(name)->setVisible(frame->CanRetranslate);
        Action(name)->setEnabled(frame->CanRetranslate);
    }
}

void TfrmMain::ShowPaneFormat(TfraTranslationWindow* frame) {
    QTextEdit* editor = frame ? frame->ActiveEditor : nullptr;
    if (editor) {
        const QTextCharFormat format = editor->currentCharFormat();
        // What the format leaves open the pane's own font gives.
        const QFont font = format.font().resolve(editor->document()->defaultFont());
        const QSignalBlocker fonts(cmbCzcionka), sizes(cmbCzcionkaRozmiar);
        // MatchFixedString ignores case, so a document that writes the family in other letters
        // still finds its entry.
        int family = cmbCzcionka->findText(font.family(), Qt::MatchFixedString);
        // A family the screen lacks shows as the one drawn in its place.
        if (family < 0) family = cmbCzcionka->findText(QFontInfo(font).family(), Qt::MatchFixedString);
        // When neither name is in the box, -1 clears the selection, and no wrong family is shown.
        cmbCzcionka->setCurrentIndex(family);
        // A font sized in pixels reports a point size of -1. QFontInfo then gives the size of the
        // font really drawn.
        const double size = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
        // The box holds whole numbers, so 10.5 is shown as 11. Showing it changes nothing in the
        // text.
        if (size > 0) cmbCzcionkaRozmiar->setEditText(QString::number(static_cast<int>(std::lround(size))));
        FormatActions[2]->setChecked(format.font().bold());
        FormatActions[3]->setChecked(format.font().italic());
        FormatActions[4]->setChecked(format.font().underline());
        const Qt::Alignment align = editor->alignment();
        FormatActions[5]->setChecked(align & Qt::AlignLeft);
        FormatActions[6]->setChecked(align & Qt::AlignHCenter);
        FormatActions[7]->setChecked(align & Qt::AlignRight);
        FormatActions[8]->setChecked(editor->textCursor().currentList() != nullptr);
    }
}

// The tag is the index in FormatActions. A change is ignored while the frame runs. In the sentence
// view it goes to the left sentence editor, otherwise to the active pane.
void TfrmMain::FormatChange(int tag) {
    if (!CurrentFrame || CurrentFrame->Running) return;
    QTextEdit* editor = CurrentFrame->SentenceView ? CurrentFrame->redZdaniaLeft : CurrentFrame->ActiveEditor;
    if (!editor) return;
    // The format starts without properties and gets a single one below. Merging it changes that
    // property alone, so making mixed text bold keeps its fonts and sizes.
    QTextCharFormat format;
    QTextCursor cursor = editor->textCursor();
    QTextBlockFormat block = cursor.blockFormat();
    switch (tag) {
    case 0:
        format.setFontFamilies({cmbCzcionka->currentText()});
        editor->mergeCurrentCharFormat(format);
        break;
    case 1: {
        bool ok = false;
        const int size = cmbCzcionkaRozmiar->currentText().toInt(&ok);
        // The size box can be edited, so its text may be empty, a word or zero. Such input leaves
        // the text unchanged.
        if (!ok || size <= 0) return;
        format.setFontPointSize(size);
        editor->mergeCurrentCharFormat(format);
        break;
    }
    case 2:
        // A checkable action has already switched when triggered arrives, so isChecked() gives the
        // state the user wants, not the one before the click.
        format.setFontWeight(FormatActions[2]->isChecked() ? QFont::Bold : QFont::Normal);
        editor->mergeCurrentCharFormat(format);
        break;
    case 3:
        format.setFontItalic(FormatActions[3]->isChecked());
        editor->mergeCurrentCharFormat(format);
        break;
    case 4:
        format.setFontUnderline(FormatActions[4]->isChecked());
        editor->mergeCurrentCharFormat(format);
        break;
    case 5:
        editor->setAlignment(Qt::AlignLeft);
        break;
    case 6:
        editor->setAlignment(Qt::AlignHCenter);
        break;
    case 7:
        editor->setAlignment(Qt::AlignRight);
        break;
    case 8:
        // The button's new state decides: checked puts the paragraphs into a bulleted list,
        // unchecked takes the paragraph out of its list if it has one.
        if (FormatActions[8]->isChecked()) {
            cursor.createList(QTextListFormat::ListDisc);
        } else if (QTextList* list = cursor.currentList()) {
            list->remove(cursor.block());
            block.setIndent(0);
            cursor.setBlockFormat(block);
        }
        break;
    case 9:
        // The text indent moves the first line of a paragraph, here by 20 a click. It has no lower
        // limit: from 0 it goes to -20, and the first line starts left of the others.
        block.setTextIndent(block.textIndent() - 20);
        cursor.setBlockFormat(block);
        break;
    case 10:
        block.setTextIndent(block.textIndent() + 20);
        cursor.setBlockFormat(block);
        break;
    default:
        return;
    }
}
