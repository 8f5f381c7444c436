/*
 * Drives the dictionary window: a headword list, a search box, a letter bar, a history and the
 * view of one entry. SetPair picks the sub-set, whose merged list Displayed supplies one page at a
 * time through FillList; PageIds then tells which entry stands behind a row. A chosen row reaches
 * ShowEntry through ListClicked, typed text through SearchTextChanged and Lookup, and timers hold
 * back quick repeats. The code changes the controls as the user does, so Busy mutes the search
 * box's signal and fillingList_ the list's. After the merged list changes, its size is read again
 * before a page is filled.
 */
#include "dictionary_window/untSlownikZew.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QScreen>
#include <QTextCursor>
#include <QToolTip>
#include <QScrollBar>
#include <QSplitter>
#include <QTextDocument>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "dictionaries/untSlownikiWyswietlane.h"
#include "dictionaries/untTransSlownikSlowo.h"
#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/untNotatki.h"
#include "dictionary_window/untPagedList.h"
#include "dictionary_window/untSU.h"
#include "dictionary_window/untSlownikListaHasel.h"
#include "dictionary_window/untSzukaj.h"
#include "dictionary_window/untTrayIcon.h"
#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untCodePages.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untTransTeksty.h"
#include "lookup/untDictionaryLookup.h"
#include "settings/qt/untKeyTyping.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/untSettingsLists.h"
#include "settings/untTextOutput.h"
#include "settings/untTransUstawienia.h"

namespace {

// Must cover the longest row of LettersOf, the Polish one with 30 letters. Buttons beyond a
// language's letters are hidden by FillLetterBar.
constexpr int LetterButtonCount = 32;
constexpr int TypingDelayMs = 300;
constexpr int ListDelayMs = 400;

// The letters of the letter bar by source language, in bar order.
QString LettersOf(TLanguageId lang) {
    if (lang == LangPolish) return QStringLiteral("ABCĆDEFGHIJKLŁMNOÓPRSŚTUVWYZŹŻ");
    if (lang == LangHungarian) return QStringLiteral("ABCDEFGHIJKLMNOÖPQRSTUÜVWXYZ");
    return QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

// The letter images: rows 0 to 31, A to Ż in Polish order, serve every
// language but Russian; a row's image is its row number.
struct TLetterImage {
    const char16_t* Letter;
};
// The order is part of the data: Ć in row 3 stands for image 3 and Ż in the last row for image 31.
// A row put in between would shift the image of the letters after it.
constexpr TLetterImage LetterImages[] = {
    {u"A"}, {u"B"}, {u"C"}, {u"Ć"}, {u"D"}, {u"E"}, {u"F"}, {u"G"}, {u"H"}, {u"I"}, {u"J"},
    {u"K"}, {u"L"}, {u"Ł"}, {u"M"}, {u"N"}, {u"O"}, {u"Ó"}, {u"P"}, {u"Q"}, {u"R"}, {u"S"},
    {u"Ś"}, {u"T"}, {u"U"}, {u"V"}, {u"W"}, {u"X"}, {u"Y"}, {u"Z"}, {u"Ź"}, {u"Ż"},
};

TLanguageId UiLang() { return Settings().JezykInterfejsu; }

QString UiQ(int number) { return QString::fromStdU16String(UiTextW(UiLang(), number, false)); }

// A history entry: "[" + direction code + "] " + word; the word from the
// eighth character.
constexpr int HistoryWordStart = 7;

// The word of a history entry, one byte a character.
std::string HistoryWord(const QString& item) {
    // AddToHistory and ApplySettings turn each byte of a word into the character of the same
    // number, and Latin-1 turns it back, so the word keeps its code-page bytes. An entry shorter
    // than the prefix gives an empty word.
    const QByteArray bytes = item.mid(HistoryWordStart).toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace

TfrmSlownikZew::TfrmSlownikZew(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmSlownikZew"));
    mainRole_ = AppMode() == AppModeExtDict;
    setMinimumSize(200, 250);
    if (!mainRole_) setWindowFlag(Qt::WindowStaysOnTopHint, true);
    BuildCommands();
    BuildMenus();

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(2);

    // Direction choice, history and the command buttons.
    auto* bar = new QHBoxLayout();
    cmbLanguagePair = new QComboBox(central);
    btnSlownikAng = new QToolButton(central);
    btnSlownikPol = new QToolButton(central);
    for (QToolButton* flag : {btnSlownikAng, btnSlownikPol}) {
        flag->setCheckable(true);
        flag->setAutoExclusive(true);
        connect(flag, &QToolButton::clicked, this, [this, flag] { FlagButtonClicked(flag); });
    }
    btnHistoriaBackZew = new QToolButton(central);
    btnHistoriaNextZew = new QToolButton(central);
    btnHistoriaBackZew->setArrowType(Qt::LeftArrow);
    btnHistoriaNextZew->setArrowType(Qt::RightArrow);
    pmnHistoriaBack = new QMenu(btnHistoriaBackZew);
    pmnHistoriaNext = new QMenu(btnHistoriaNextZew);
    btnHistoriaBackZew->setMenu(pmnHistoriaBack);
    btnHistoriaNextZew->setMenu(pmnHistoriaNext);
    for (QToolButton* button : {btnHistoriaBackZew, btnHistoriaNextZew})
        button->setPopupMode(QToolButton::MenuButtonPopup);
    connect(btnHistoriaBackZew, &QToolButton::clicked, this, [this] { HistoryBack(); });
    connect(btnHistoriaNextZew, &QToolButton::clicked, this, [this] { HistoryNext(); });
    connect(pmnHistoriaBack, &QMenu::aboutToShow, this, [this] { BuildHistoryMenus(); });
    connect(pmnHistoriaNext, &QMenu::aboutToShow, this, [this] { BuildHistoryMenus(); });
    // The activated signal comes from a choice by the user, not from setCurrentIndex, so filling
    // the box in ApplySettings does not switch the pair. The index works for Pairs() because the
    // box is filled in that same order.
    connect(cmbLanguagePair, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (const TTranslationPairItem* item = Settings().Pairs().GetItem(index)) SetPair(item->Pair);
    });
    bar->addWidget(cmbLanguagePair);
    bar->addWidget(btnSlownikAng);
    bar->addWidget(btnSlownikPol);
    bar->addSpacing(8);
    bar->addWidget(btnHistoriaBackZew);
    bar->addWidget(btnHistoriaNextZew);
    tbrMainZew = new QToolBar(central);
    tbrMainZew->setObjectName(QStringLiteral("tbrMainZew"));
    tbrMainZew->setIconSize(QSize(16, 16));
    BuildToolbar(tbrMainZew);
    bar->addWidget(tbrMainZew);
    bar->addStretch(1);
    layout->addLayout(bar);

    // Search box.
    auto* search = new QHBoxLayout();
    edtSzukajZew = new QLineEdit(central);
    btnSzukajZew = new QToolButton(central);
    btnSzukajZew->setAutoRaise(true);
    btnSzukajZew->setText(QStringLiteral("→"));
    btnPokazWszystkie = new QToolButton(central);
    btnPokazWszystkie->setAutoRaise(true);
    btnPokazWszystkie->hide();
    btnPokazWszystkie->setEnabled(false);
    search->addWidget(edtSzukajZew, 1);
    search->addWidget(btnSzukajZew);
    search->addWidget(btnPokazWszystkie);
    layout->addLayout(search);
    connect(edtSzukajZew, &QLineEdit::textChanged, this, [this] { SearchTextChanged(); });
    connect(btnSzukajZew, &QToolButton::clicked, this, [this] { SearchButtonClicked(); });
    connect(btnPokazWszystkie, &QToolButton::clicked, this, [this] { ShowSearchResults(false); });
    edtSzukajZew->installEventFilter(this);

    // Letter bar: narrow buttons that share the width, so that all letters
    // of a language show at the window's usual width.
    tbrLitery = new QWidget(central);
    auto* letters = new QHBoxLayout(tbrLitery);
    letters->setContentsMargins(0, 0, 0, 0);
    letters->setSpacing(0);
    for (int i = 0; i < LetterButtonCount; ++i) {
        auto* button = new QToolButton(tbrLitery);
        button->setAutoRaise(true);
        button->setMinimumWidth(12);
        button->setMaximumWidth(24);
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        // Tags count from 1, as LetterClicked expects; button 0 of the vector has tag 1.
        button->setProperty("Tag", i + 1);
        connect(button, &QToolButton::clicked, this, [this, i] { LetterClicked(i + 1); });
        letters->addWidget(button);
        LetterButtons.push_back(button);
    }
    letters->addStretch(1);
    tbrLitery->hide();
    layout->addWidget(tbrLitery);

    // List with its own scroll bar, and the entry view.
    splSlownik = new QSplitter(Qt::Horizontal, central);
    pages_ = new TPagedList(splSlownik);
    pnlListaSlow = pages_;
    pnlListaSlow->setMinimumWidth(50);
    lsbSlownik = pages_->List;
    scbSlownik = pages_->ScrollBar;
    lsbSlownik->installEventFilter(this);
    lsbSlownik->viewport()->installEventFilter(this);
    pages_->OnScrolled = [this](int position) { FillList(position); };
    pages_->OnResized = [this] { ListResized(); };
    // Rows also change when the code fills the list or sets a row. fillingList_ marks those
    // changes, so that they do not start the display of an entry.
    connect(lsbSlownik, &QListWidget::currentRowChanged, this, [this] {
        if (!fillingList_) ListClicked();
    });
    redSlownik = new QTextEdit(splSlownik);
    redSlownik->setReadOnly(true);
    redSlownik->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Without tracking, Qt sends move events only while a mouse button is held, and
    // TrackWordAtPoint could not follow the bare pointer.
    redSlownik->viewport()->setMouseTracking(true);
    redSlownik->viewport()->installEventFilter(this);
    connect(redSlownik, &QTextEdit::selectionChanged, this, [this] { CollapseEntrySelection(); });
    redSlownikUkryty = new QTextDocument(this);
    redPrint = new QTextEdit(this);
    redPrint->setObjectName(QStringLiteral("redPrint"));
    redPrint->hide();
    splSlownik->addWidget(pnlListaSlow);
    splSlownik->addWidget(redSlownik);
    splSlownik->setStretchFactor(1, 1);
    splSlownik->setSizes({180, 400});
    layout->addWidget(splSlownik, 1);
    setCentralWidget(central);

    EditTimer = new QTimer(this);
    EditTimer->setSingleShot(true);
    EditTimer->setInterval(TypingDelayMs);
    connect(EditTimer, &QTimer::timeout, this, [this] { TypingDelayEnded(); });
    ListTimer = new QTimer(this);
    ListTimer->setSingleShot(true);
    ListTimer->setInterval(ListDelayMs);
    connect(ListTimer, &QTimer::timeout, this, [this] { ListDelayEnded(); });

    EnableHistoryButtons(false, false);

    // Initial bounds from the screen; stored bounds replace them on load.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // The fractions depend on the role and on a screen narrower than 800. On a 1920 by 1080
        // screen the main role gets the corner 384, 216 and the size 1152 by 648; the other role
        // gets 480, 270 and 960 by 540.
        const QRect area = screen->geometry();
        const bool small = area.width() < 800;
        const double at = mainRole_ ? (small ? 0.1 : 0.2) : (small ? 0.2 : 0.25);
        const double size = mainRole_ ? (small ? 0.8 : 0.6) : (small ? 0.6 : 0.5);
        setGeometry(static_cast<int>(std::lround(at * area.width())), static_cast<int>(std::lround(at * area.height())),
                    static_cast<int>(std::lround(size * area.width())),
                    static_cast<int>(std::lround(size * area.height())));
    }
    PageRows = FittingRows();
    scbSlownik->setPageStep(std::max(1, PageRows));
    // The notes window shows its headwords here.
    if (mainRole_) frmNotatki().DictionaryWindow = this;

    // The settings outlive a window; a handler of a window that is gone
    // does nothing.
    QPointer<TfrmSlownikZew> self(this);
    Settings().AddAfterLoadHandler([self] {
        if (self) self->ApplySettings();
    });
    Settings().AddBeforeSaveHandler([self] {
        if (self) self->StoreWindowState();
    });
    Settings().AddLanguageHandler([self] {
        if (self) self->ApplyTexts();
    });
    Settings().AddBeforeUserDictHandler([self] {
        if (self) self->UserDictionarySwitching();
    });
    Settings().AddAfterUserDictHandler([self] {
        if (self) self->UserDictionarySwitched();
    });
    // This slot and the two below are assigned, not added to, so the window built last takes them
    // over from an earlier one.
    Settings().OnLetterBarChanged = [self](TTransUstawienia&) {
        if (self) self->LetterBarChanged();
    };
    Settings().OnStayOnTopChanged = [self](TTransUstawienia&) {
        if (self) self->StayOnTopChanged();
    };
    Settings().OnDictionariesReloaded = [self](TTransUstawienia&) {
        if (self) self->DictionariesReloaded();
    };
    ApplyCommandStates();
    ApplyTexts();

    // The main window can go to the notification area; a hidden start puts
    // it there at once, or, where the desktop has no notification area,
    // starts it minimised so that it can still be reached.
    if (mainRole_) {
        PrepareTrayIcon();
        if (Settings().HiddenStart) {
            if (tray_->Available())
                HideToTray();
            else
                QTimer::singleShot(0, this, [this] {
                    // The check runs once the event loop does. A window that has been shown in the
                    // meantime is left as it is.
                    if (!isVisible()) showMinimized();
                });
        }
    }
    BuildDictionaryTestMenu(*this);
}

TfrmSlownikZew::~TfrmSlownikZew() = default;

// ---------------------------------------------------------------- settings

void TfrmSlownikZew::ApplySettings() {
    TTransUstawienia& s = Settings();
    if (s.SlLeft > 0) setGeometry(s.SlLeft, s.SlTop, s.SlWidth, s.SlHeight);
    // A stored list width is used when it reaches the minimum and still leaves room for the entry
    // view; otherwise the splitter keeps its sizes.
    if (s.SlListaSlowWidth >= MinListWidth && s.SlListaSlowWidth < width())
        splSlownik->setSizes({s.SlListaSlowWidth, width() - s.SlListaSlowWidth});
    HookEditKeys(edtSzukajZew, TEditKeyKind::Search);
    tbrLitery->setVisible(s.PasekLitery);
    QuickSearch = s.SzybkieSzukanie;
    btnSzukajZew->setEnabled(!s.SzybkieSzukanie);

    cmbLanguagePair->clear();
    const TTranslationPairs& pairs = s.Pairs();
    for (int i = 0; i < pairs.Count(); ++i) {
        const TTranslationPairItem& item = *pairs.GetItem(i);
        cmbLanguagePair->addItem(QString::fromStdU16String(PairCaption(item.Pair)));
    }
    cmbLanguagePair->setCurrentIndex(pairs.IndexOfPair(s.DictionaryPair));
    // With exactly two pairs the two flag buttons take the place of the box. For another number of
    // pairs the box is shown and the buttons are hidden and disabled.
    const bool box = pairs.Count() != 2;
    cmbLanguagePair->setVisible(box);
    cmbLanguagePair->setEnabled(box);
    btnSlownikAng->setVisible(!box);
    btnSlownikPol->setVisible(!box);
    btnSlownikAng->setEnabled(!box);
    btnSlownikPol->setEnabled(!box);
    btnSlownikAng->setText(QString::fromStdString(AppLanguage1() == LangSpanish ? "ES" : "PL"));
    btnSlownikPol->setText(QString::fromStdString(AppLanguage2() == LangSpanish ? "ES" : "PL"));

    History.clear();
    // History lines are 8-bit text; each byte is kept as one character.
    for (const std::string& line : s.SearchHistory)
        History << QString::fromLatin1(line.data(), static_cast<qsizetype>(line.size()));
    pnlListaSlow->setVisible(s.SlListaSlowVisible);
    ApplyCommandStates();
    BuildHistoryMenus();
    ResetHistoryPosition();
    ResetList();
}

void TfrmSlownikZew::StoreWindowState() {
    TTransUstawienia& s = Settings();
    // A minimised or maximised window does not have the bounds the user gave it, so the stored
    // ones are kept.
    if (s.ZapamietujPolozenieOkna && !isMinimized() && !isMaximized()) {
        // The bounds are given back through setGeometry, which places the
        // client area: the frame's position would move the window by its
        // frame at every start.
        const QRect bounds = geometry();
        s.SlLeft = bounds.x();
        s.SlTop = bounds.y();
        s.SlWidth = bounds.width();
        s.SlHeight = bounds.height();
        // Before the first show the layout has not given the list its real width, and storing it
        // would overwrite the user's.
        if (shown_) s.SlListaSlowWidth = pnlListaSlow->width();
    }
    s.SearchHistory.clear();
    for (const QString& line : History) {
        const QByteArray bytes = line.toLatin1();
        s.SearchHistory.emplace_back(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    }
}

void TfrmSlownikZew::UserDictionarySwitching() { ShowSearchResults(false); }

void TfrmSlownikZew::UserDictionarySwitched() {
    // ResetList sets CurrentRow back to 0, so Redisplay shows the first row of the refilled list
    // and not the entry seen before the switch. The search box keeps its text.
    ResetList();
    FillList(0);
    Redisplay();
}

void TfrmSlownikZew::DictionariesReloaded() {
    ShowSearchResults(false);
    ListResized();
    RefreshUserDictionaryWindows();
}

void TfrmSlownikZew::LetterBarChanged() {
    tbrLitery->setVisible(Settings().PasekLitery);
    UpdateLettersCaption();
}

// ---------------------------------------------------------------- direction

void TfrmSlownikZew::SetPair(TDirectionId direction) {
    // Switches the window to another direction: the traces of the old pair are cleared first, then
    // the sets are loaded and the controls and the list are set up for the new one. The same
    // direction, or 0, changes nothing.
    if (direction == Direction || direction == 0) return;
    // ListResized does nothing while this is set, so a resize in the middle of the switch cannot
    // fill the list from a half-changed state.
    Switching = true;
    // Result mode belongs to a sub-set, so it is ended while SubSet still points to the old one.
    ShowSearchResults(false);
    // The timers stop before the box is cleared, because SearchTextChanged restarts a running
    // timer even while Busy is set. A late timeout would act on the new pair.
    EditTimer->stop();
    ListTimer->stop();
    {
        const bool busy = std::exchange(Busy, true);
        edtSzukajZew->clear();
        Busy = busy;
    }
    fillingList_ = true;
    lsbSlownik->clear();
    fillingList_ = false;
    redSlownik->clear();
    HiddenRanges.clear();

    Direction = direction;
    Settings().SetDictionaryPair(direction);
    SourceLanguage = DirectionSource(direction);
    TargetLanguage = DirectionTarget(direction);
    Settings().LoadDictionarySet(SourceLanguage, TargetLanguage, false, false);
    SubSet = &DictionarySets().SubSetOfPair(SourceLanguage, TargetLanguage, mainRole_ ? 2 : 3);

    UpdateCaption();
    ApplyPairControls();
    ResetList();
    BuildEncyclopediaMenus();
    scbSlownik->setValue(0);
    // A scroll bar that already stands at 0 signals no change, so the page is filled here
    // directly.
    FillList(0);
    SetRowQuietly(-1);
    Switching = false;
}

void TfrmSlownikZew::ApplyPairControls() {
    TTransUstawienia& s = Settings();
    ApplyFontToEdit(edtSzukajZew, s.CzcionkaInterfejsu.Get(), SourceLanguage, FontPropName | FontPropSize);
    QFont listFont = lsbSlownik->font();
    CopyFontProps(listFont, s.CzcionkaListySlow.Get(), SourceLanguage, FontPropName | FontPropSize);
    lsbSlownik->setFont(listFont);
    ApplyFontToRichEdit(redSlownik, s.CzcionkaSlownika.Get(), TargetLanguage, FontPropName | FontPropSize);
    SetEditTag(edtSzukajZew, TTransUstawienia::KeyboardLanguage(SourceLanguage));
    // setChecked does not send the clicked signal, so marking the flag of the current source
    // language cannot call FlagButtonClicked and switch the pair again.
    btnSlownikAng->setChecked(SourceLanguage == AppLanguage1());
    btnSlownikPol->setChecked(SourceLanguage == AppLanguage2());
    FillLetterBar();
    ApplyCommandStates();
}

void TfrmSlownikZew::FlagButtonClicked(QToolButton* button) {
    button->setChecked(true);
    // The buttons exclude each other, so the state of one tells which is chosen. A click on the
    // flag of the current source leaves both sides equal and nothing happens; the other flag swaps
    // source and target.
    if (btnSlownikAng->isChecked() != (SourceLanguage == AppLanguage1()))
        SetPair(LanguagesToDirection(TargetLanguage, SourceLanguage));
}

// ---------------------------------------------------------------- letter bar

void TfrmSlownikZew::FillLetterBar() {
    const QString letters = LettersOf(SourceLanguage).toUpper();
    for (int i = 0; i < LetterButtonCount; ++i) {
        QToolButton* button = LetterButtons[static_cast<std::size_t>(i)];
        // Polish has 30 letters, so the last two of the 32 buttons are hidden; Hungarian with 28
        // hides four. A hidden button also loses its text and image, so nothing of the former
        // language stays.
        if (i < letters.size()) {
            const QString letter = letters.mid(i, 1);
            button->setText(letter);
            button->setProperty("ImageIndex", LetterImageIndex(letter));
            button->show();
        } else {
            button->setText(QString());
            button->setProperty("ImageIndex", -1);
            button->hide();
        }
    }
}

int TfrmSlownikZew::LetterImageIndex(const QString& letter) const {
    if (SourceLanguage > 15 || SourceLanguage == LangRussian) return -1;
    // The row found is the image number: Ć gives 3. A letter that has no row, such as the
    // Hungarian Ö, gives -1.
    for (int row = 0; row < static_cast<int>(std::size(LetterImages)); ++row)
        if (letter == QString::fromUtf16(LetterImages[row].Letter)) return row;
    return -1;
}

void TfrmSlownikZew::LetterClicked(int tag) {
    if (!SubSet) return;
    ShowSearchResults(false);
    // A tag outside the bar, or a button without a letter, counts as "A".
    QString letter = tag >= 1 && tag <= LetterButtonCount
                         ? LetterButtons[static_cast<std::size_t>(tag - 1)]->text().trimmed()
                         : QString();
    if (letter.isEmpty()) letter = QStringLiteral("A");
    const std::string word = WideToAnsiLang(letter.toStdU16String(), SourceLanguage);
    const int mainPosition = SubSet->MainView.IndexOfWord(word);
    const int merged = SubSet->Displayed.MergedPositionOf(mainPosition, true);
    // Near the end of the list the bar cannot go as far as the word, and the row makes up the
    // rest: for merged position 995 and a maximum of 980 the bar stands at 980 and row 15 is
    // selected.
    scbSlownik->setValue(std::min(merged, scbSlownik->maximum()));
    SetRowQuietly(std::min(merged - scbSlownik->value(), lsbSlownik->count() - 1));
    // Makes ListClicked show the entry at once, as for a mouse press, without the delay.
    clicked_ = true;
    ListClicked();
}

// ---------------------------------------------------------------- list

int TfrmSlownikZew::RowHeight() const { return pages_->RowHeight(); }

int TfrmSlownikZew::FittingRows() const { return pages_->FittingRows(); }

// Reads the size of the merged list again and sets the bar's range; the rows themselves come from
// FillList. Without a sub-set, as before the first SetPair, the size is 0.
void TfrmSlownikZew::ResetList() {
    TopPosition = 0;
    CurrentHeadword.clear();
    CurrentRow = 0;
    TotalCount = SubSet ? SubSet->Displayed.TotalCount() : 0;
    PageRows = FittingRows();
    pages_->SetRange(TotalCount, PageRows);
}

std::string TfrmSlownikZew::HomonymShown(const std::string& headword) {
    // A numbered homonym key ("a1" beside "a") is shown as the word it is a
    // homonym of; digits that belong to a headword ("MP3", no "MP") stay.
    std::size_t end = headword.size();
    // The first character is not stripped. "1984" shrinks to "1", which is no letter, and is
    // therefore returned whole; "a1" shrinks to "a" and is shown so if the main view has "a".
    while (end > 1 && headword[end - 1] >= '0' && headword[end - 1] <= '9')
        --end;
    if (end == headword.size() ||
        !IsLangLetter(static_cast<unsigned char>(headword[end - 1]), SourceLanguage))
        return headword;
    const std::string bare = headword.substr(0, end);
    int index = 0;
    return SubSet && SubSet->MainView.FindWord(bare, index) ? bare : headword;
}

// Puts one page of the merged list into the list widget, beginning at the given merged position.
// Row i then belongs to PageIds[i] and PageHeadwords[i], and ShowEntry relies on that match, so
// the rows and the two vectors are replaced together.
void TfrmSlownikZew::FillList(int position) {
    if (!SubSet) return;
    TopPosition = position;
    PageIds.clear();
    PageHeadwords.clear();
    SubSet->Displayed.FillPage(position, PageRows, PageIds, PageHeadwords);
    const int height = RowHeight();
    const QString userMark = QStringLiteral("  [%1]").arg(UiQ(1432));
    const QString noteMark = QStringLiteral("  [%1]").arg(UiQ(1434));
    // NoteOf below is asked for the headword alone, so the notes window must already be on this
    // window's direction.
    if (mainRole_) frmNotatki().SetPair(Direction);
    fillingList_ = true;
    lsbSlownik->setUpdatesEnabled(false);
    lsbSlownik->clear();
    for (std::size_t i = 0; i < PageHeadwords.size(); ++i) {
        const std::string& headword = PageHeadwords[i];
        std::string shown = HomonymShown(headword);
        // The opening mark is added for display; PageHeadwords keeps the headword as stored.
        if (SourceLanguage == LangSpanish && !headword.empty() && (headword.back() == '!' || headword.back() == '?'))
            shown = AddSpanishOpeningMark(headword, std::string_view(&headword.back(), 1), SourceLanguage);
        QString row = QString::fromStdU16String(InternalToWide(shown, SourceLanguage));
        const std::string& id = i < PageIds.size() ? PageIds[i] : std::string();
        // An id has the form view=entry, and atoi stops at the equals sign, so "1=250" gives view
        // 1.
        const int view = std::atoi(id.c_str());
        if (TTransSlownikGlowny* v = SubSet->Displayed.Get(view); v && v->DictType == DictUser) row += userMark;
        if (mainRole_ && !frmNotatki().NoteOf(headword).empty()) row += noteMark;
        auto* item = new QListWidgetItem(row, lsbSlownik);
        item->setSizeHint(QSize(0, height));
    }
    lsbSlownik->setUpdatesEnabled(true);
    fillingList_ = false;
}

// Selects a row without showing its entry. The flag ends as false and does not return to its
// former value, so this must not be called in the middle of a filling that still needs it.
void TfrmSlownikZew::SetRowQuietly(int row) {
    fillingList_ = true;
    lsbSlownik->setCurrentRow(row);
    fillingList_ = false;
}

void TfrmSlownikZew::SetSearchTextQuietly(const std::string& word) {
    // Busy keeps the new text from starting a look-up, and its former value comes back, so the
    // call may be nested. A running EditTimer is still restarted by the change, which is why
    // ShowWord and GoToHistory stop it first.
    const bool busy = std::exchange(Busy, true);
    edtSzukajZew->setText(QString::fromStdU16String(InternalToWide(word, SourceLanguage)));
    Busy = busy;
}

// Scrolls so that a merged position is on the page, fills the page if the top has moved, and
// selects the row. Position 42 with the bar able to reach it becomes row 0; past the bar's maximum
// the row is the distance from the top. A negative position does nothing.
void TfrmSlownikZew::SelectPosition(int position) {
    if (position < 0) return;
    scbSlownik->setValue(std::min(position, scbSlownik->maximum()));
    if (scbSlownik->value() != TopPosition) FillList(scbSlownik->value());
    SetRowQuietly(position - scbSlownik->value());
}

void TfrmSlownikZew::ListResized() {
    if (!isVisible() || Switching) return;
    // Row and top are read before the list is filled again, because their sum is the merged
    // position to keep: row 5 under top 100 is position 105, wherever it lands on a page of the
    // new size.
    const int row = lsbSlownik->currentRow();
    const int top = TopPosition;
    TotalCount = SubSet ? SubSet->Displayed.TotalCount() : 0;
    PageRows = FittingRows();
    if (PageRows <= 0) return;
    pages_->SetRange(TotalCount, PageRows);
    FillList(scbSlownik->value());
    if (row >= 0) SetRowQuietly(pages_->ScrollToShow(row + top, PageRows));
}

bool TfrmSlownikZew::ListKey(int key, bool ctrl) {
    int row = -1;
    // False means the key is not a paging key, and the caller lets it go on. A key that is handled
    // but selects no row leaves row at -1.
    if (!pages_->PageKey(key, ctrl, PageRows, row)) return false;
    if (row >= 0) {
        SetRowQuietly(row);
        ListClicked();
    }
    return true;
}

// Decides when the selected row is shown. A mouse press or a letter button shows it at once; other
// row changes wait for ListTimer, so that running through the list with the arrow keys renders the
// row where it stops and not those on the way.
void TfrmSlownikZew::ListClicked() {
    if (lsbSlownik->currentRow() < 0) {
        clicked_ = false;
        return;
    }
    if (clicked_) {
        // A mouse press or a letter shows the row at once.
        ListTimer->stop();
        if (!Busy) ShowEntry(lsbSlownik->currentRow(), true, true);
        clicked_ = false;
        return;
    }
    // A further change during the wait begins the 400 ms anew.
    if (ListTimer->isActive()) {
        ListTimer->start();
        return;
    }
    if (Busy) return;
    // A look-up of typed text that is still waiting would replace the row just chosen.
    EditTimer->stop();
    ListTimer->start();
}

void TfrmSlownikZew::ListDelayEnded() {
    if (!Busy) ShowEntry(lsbSlownik->currentRow(), true, true);
    clicked_ = false;
}

// ---------------------------------------------------------------- entry

void TfrmSlownikZew::ShowEntry(int row, bool clear, bool searchText) {
    // Set before the search box is written below, since that change would otherwise start a
    // look-up of the word being shown.
    Busy = true;
    ++ShowEntryCount;
    redSlownik->setUpdatesEnabled(false);
    if (clear) {
        CurrentHeadword.clear();
        redSlownik->clear();
        // The desktop's colours, with the background the user chose; the
        // default white background stands for the desktop's own.
        QPalette palette = QApplication::palette(redSlownik);
        if (Settings().KolorTlo != ColourWhite) palette.setColor(QPalette::Base, QColorOf(Settings().KolorTlo));
        redSlownik->setPalette(palette);
    }
    ClearOutput(redSlownik, &HiddenRanges);
    WrittenParts.clear();
    try {
        // A row outside the page, such as -1 for no selection, is no error: the view stays empty.
        if (row >= 0 && row < static_cast<int>(PageIds.size()) && SubSet) {
            const std::string& id = PageIds[static_cast<std::size_t>(row)];
            const std::size_t equals = id.find('=');
            // Both numbers must be there: "2=17" is entry 17 of view 2, while "=17" and "2=" are
            // refused. Text that is no number makes stoi throw, which ends in the same handler.
            if (equals == std::string::npos || equals == 0 || equals + 1 >= id.size())
                throw std::runtime_error("row identity");
            const int viewIndex = std::stoi(id.substr(0, equals));
            const int entryIndex = std::stoi(id.substr(equals + 1));
            TTransSlownikGlowny* view = SubSet->Displayed.Get(viewIndex);
            if (!view || entryIndex < 0 || entryIndex >= view->Count()) throw std::runtime_error("row identity");
            TTransSlownikSlowo& entry = view->EntryAt(entryIndex);
            entry.MergeVerbSubRecords(view->LineGrammar());
            CurrentHeadword = entry.Headword;
            CurrentRow = row;
            if (searchText)
                edtSzukajZew->setText(QString::fromStdU16String(InternalToWide(entry.Headword, SourceLanguage)));
            AddToHistory(entry.Headword);
            RenderEntry(entry, view->DictType, "", 0, "", Settings().WyswietlajZwroty, false);
        }
    } catch (const std::exception&) {
        // The entry may have been written in part, so the text and HiddenRanges are dropped
        // together before the error text goes in.
        redSlownik->clear();
        HiddenRanges.clear();
        redSlownik->setPlainText(QStringLiteral("Błąd !"));
    }
    redSlownik->moveCursor(QTextCursor::Start);
    redSlownik->setUpdatesEnabled(true);
    Busy = false;
}

void TfrmSlownikZew::Redisplay() { ShowEntry(CurrentRow, true, false); }

// Shows what the dictionaries hold for a word: an exact hit is selected and rendered, its forms
// are added after it, and failing these the list moves to the nearest headword. The result tells
// whether something was found. An empty word empties the view and returns false.
bool TfrmSlownikZew::Lookup(const std::string& word, bool nearest) {
    ++LookupCount;
    ClearOutput(redSlownik, &HiddenRanges);
    WrittenParts.clear();
    if (!SubSet || word.empty()) return false;
    TSlownikiWyswietlane& displayed = SubSet->Displayed;
    TDictionaryLookup lookup(*SubSet, SourceLanguage, TargetLanguage, Settings().FindOptionSettings());
    const TLookupResult found = lookup.Lookup(word);
    if (found.HitView >= 0) {
        SelectPosition(displayed.MergedPositionOfEntry(found.HitView, found.HitEntry));
        // The search text is not rewritten here, so the user can go on typing. ShowEntry clears
        // the view, and so it must come before ListForms adds to it.
        ShowEntry(lsbSlownik->currentRow(), true, false);
    }
    if (found.Forms) {
        if (!found.FormsFoundBefore) CurrentHeadword = word;
        ListForms(found.References, found.FormOptions, found.FormWord, found.FormsFoundBefore, true, false);
    }
    if (found.Nearest) {
        // The first row at the nearest headword's place, before the other
        // dictionaries' entries that sort there.
        const int merged = displayed.MergedPositionOf(found.NearestMainPosition, true);
        scbSlownik->setValue(std::clamp(merged, 0, scbSlownik->maximum()));
        // Without this flag the list scrolls to the place, but no row is selected and no entry is
        // shown.
        if (nearest) {
            SetRowQuietly(std::clamp(merged - scbSlownik->value(), 0, std::max(0, lsbSlownik->count() - 1)));
            ShowEntry(lsbSlownik->currentRow(), true, false);
        }
    }
    redSlownik->moveCursor(QTextCursor::Start);
    return found.Found();
}

void TfrmSlownikZew::HintText(const std::string& word, TLanguageId source, TLanguageId target, int mode,
                              std::string& text) {
    text = HintTextOfPair(word, source, target, mode);
}

void TfrmSlownikZew::ShowWord(const std::string& word, TDirectionId direction) {
    // SetPair returns early when the direction is already the current one and then leaves the
    // timer running, so the timer is also stopped here.
    SetPair(direction);
    // Looked up at once, also when the box holds the word already; without
    // quick search the nearest headword is not shown.
    EditTimer->stop();
    SetSearchTextQuietly(word);
    Lookup(word, QuickSearch && Settings().SlWyswietlajNajblizszeSlowo);
}

void TfrmSlownikZew::SearchFor(const std::string& word) {
    ShowSearchResults(false);
    // With quick search on, this change of text starts the look-up by itself through
    // SearchTextChanged; without it the look-up is asked for in the next line.
    edtSzukajZew->setText(QString::fromStdU16String(InternalToWide(word, SourceLanguage)));
    if (!Settings().SzybkieSzukanie) SearchButtonClicked();
}

void TfrmSlownikZew::SearchForW(const std::u16string& word) { SearchFor(WideToAnsiLang(word, SourceLanguage)); }

bool TfrmSlownikZew::ShowExactHeadword(const std::string& word) {
    if (!SubSet) return false;
    int index = -1;
    // The main view alone is searched. On a miss the list and the entry view stay as they were,
    // which the headword-list tool relies on.
    if (!SubSet->MainView.FindWord(word, index)) return false;
    const int main = SubSet->Displayed.IndexOfType(DictMain);
    SelectPosition(SubSet->Displayed.MergedPositionOfEntry(main, index));
    ShowEntry(lsbSlownik->currentRow(), true, true);
    return true;
}

void TfrmSlownikZew::ShowSearchResults(bool on) {
    // Does nothing when the mode is already the wanted one, so callers may ask for false before
    // other work without checking. A real change alters the length of the merged list, hence the
    // reset and the refill.
    if (!SubSet || SubSet->Displayed.AnyInResultMode() == on) return;
    btnPokazWszystkie->setVisible(on);
    btnPokazWszystkie->setEnabled(on);
    SubSet->Displayed.SetResultMode(on);
    ResetList();
    FillList(TopPosition);
    if (on) {
        SetRowQuietly(0);
        ListClicked();
    }
}

void TfrmSlownikZew::RunSearch(const QString& pattern, bool matchCase, bool wholeWord, QWidget* asker) {
    SetSearchTextQuietly({});
    ClearOutput(redSlownik, &HiddenRanges);
    // An earlier result is dismissed before the new search, and the events handled next let the
    // emptied window repaint before the long work begins.
    ShowSearchResults(false);
    QApplication::processEvents();
    if (pattern.isEmpty() || !SubSet) return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int hits = SubSet->Displayed.SearchAll(pattern.toStdU16String(), wholeWord, matchCase);
    QApplication::restoreOverrideCursor();

    QString message;
    if (hits == 0) {
        message = UiQ(124);
    } else {
        // The hits beyond the limit are cut off the main view first and then
        // the others, so that exactly the limit is listed even when the main
        // view alone holds too few.
        const bool cut = hits > MaxSearchHits;
        if (cut) SubSet->Displayed.LimitResults(MaxSearchHits);
        ShowSearchResults(true);
        // Both numbers of the cut message are the limit.
        message = UiQ(cut ? 123 : 122)
                      .replace(QStringLiteral("%d"), QString::number(std::min(hits, MaxSearchHits)));
    }
    frmPytanie().Ask(asker ? asker : this, message, TfrmPytanie::KindMessage);
}

// The handler is set at each opening, so the search goes to the window that opened the dialog
// last.
void TfrmSlownikZew::actSzukajExecute() {
    // The dialog outlives any one window.
    // The search dialog stays on top: the message of its hits shows over it.
    frmSzukaj().SearchHandler = [self = QPointer<TfrmSlownikZew>(this)](TfrmSzukaj* dialog, const QString& pattern,
                                                                         bool matchCase, bool wholeWord) {
        if (self) self->RunSearch(pattern, matchCase, wholeWord, dialog);
    };
    frmSzukaj().ShowForPair(Direction);
}

// ---------------------------------------------------------------- search box

std::string TfrmSlownikZew::SearchText() const {
    return WideToAnsiLang(edtSzukajZew->text().toStdU16String(), SourceLanguage);
}

void TfrmSlownikZew::SearchTextChanged() {
    btnSzukajZew->setEnabled(!Settings().SzybkieSzukanie && !edtSzukajZew->text().isEmpty());
    // Each key begins the wait of 300 ms anew: keys at 0, 200 and 400 ms lead to one look-up at
    // 700 ms. The test stands before the one for Busy, so a running wait is prolonged in that
    // state too.
    if (EditTimer->isActive()) {
        EditTimer->start();
        return;
    }
    if (Busy) return;
    if (TypingDelay) {
        EditTimer->start();
        return;
    }
    SearchBoxLookup();
}

void TfrmSlownikZew::TypingDelayEnded() { SearchBoxLookup(); }

void TfrmSlownikZew::SearchBoxLookup() {
    // QuickSearch is checked when the wait is over, not when it begins. The search button has its
    // own path and works with quick search off.
    if (Busy || edtSzukajZew->text().isEmpty() || !QuickSearch) return;
    Lookup(SearchText(), Settings().SlWyswietlajNajblizszeSlowo);
}

void TfrmSlownikZew::SearchButtonClicked() {
    if (edtSzukajZew->text().isEmpty() || Busy) return;
    Lookup(SearchText(), Settings().SlWyswietlajNajblizszeSlowo);
}

// ---------------------------------------------------------------- history

void TfrmSlownikZew::AddToHistory(const std::string& word) {
    // GoToHistory sets this flag, so entries shown while moving through the history do not change
    // it.
    if (HistoryBusy) return;
    // A new word after going back cuts off what lay ahead: with five entries and position 2,
    // entries 3 and 4 are removed before the word is added.
    if (HistoryIndex >= 0)
        while (History.size() > HistoryIndex + 1) History.removeLast();
    // Both parts are filled in by one arg call, so a word that contains "%1" is not expanded
    // again. The prefix must keep its length, since HistoryWord cuts it off by position.
    const QString item = QStringLiteral("[%1] %2")
                             .arg(QString::fromStdString(DirectionCode(Direction)),
                                  QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size())));
    // A word already listed for the same direction moves to the end and is not kept twice.
    History.removeAll(item);
    // The oldest entries leave at the front once the limit is passed; with a limit of 0 or less
    // the history stays empty.
    History << item;
    while (History.size() > std::max(0, static_cast<int>(Settings().SlHistoriaMax))) History.removeFirst();
    ResetHistoryPosition();
}

void TfrmSlownikZew::EnableHistoryButtons(bool back, bool next) {
    btnHistoriaBackZew->setEnabled(back);
    btnHistoriaNextZew->setEnabled(next);
    if (QAction* action = Action("actHistoriaBack")) action->setEnabled(back);
    if (QAction* action = Action("actHistoriaNext")) action->setEnabled(next);
}

void TfrmSlownikZew::ResetHistoryPosition() {
    HistoryIndex = static_cast<int>(History.size()) - 1;
    // The last entry is the current one, so going back takes at least two, and there is nothing
    // ahead.
    EnableHistoryButtons(History.size() >= 2, false);
}

void TfrmSlownikZew::GoToHistory(int index) {
    HistoryBusy = true;
    // An index outside the history is ignored here, so HistoryBack and HistoryNext pass the
    // neighbouring index without testing it.
    if (index >= 0 && index < History.size()) {
        HistoryIndex = index;
        // Quick search is off during the move, so no look-up from the search box can come between.
        // The former value returns after the direct Lookup.
        const bool quick = std::exchange(QuickSearch, false);
        const QString& item = History[index];
        const TDirectionId direction = DirectionOfCode(item.mid(1, 4).toStdString());
        // The pair changes for a known code whose bit is set in EnabledDirections; direction 3,
        // for example, is tested with the value 8. Otherwise the word is looked up in the current
        // direction.
        if (direction != 0 && (AppConst().EnabledDirections & (1u << direction)) != 0 && direction != Direction)
            SetPair(direction);
        EditTimer->stop();
        SetSearchTextQuietly(HistoryWord(item));
        Lookup(SearchText(), false);
        QuickSearch = quick;
        EnableHistoryButtons(HistoryIndex > 0, HistoryIndex < History.size() - 1);
    }
    HistoryBusy = false;
}

void TfrmSlownikZew::HistoryBack() {
    if (!HistoryBusy) GoToHistory(HistoryIndex - 1);
}

void TfrmSlownikZew::HistoryNext() {
    if (!HistoryBusy) GoToHistory(HistoryIndex + 1);
}

void TfrmSlownikZew::ClearHistory() {
    History.clear();
    HistoryIndex = -1;
    BuildHistoryMenus();
    ResetHistoryPosition();
}

void TfrmSlownikZew::BuildHistoryMenus() {
    pmnHistoriaBack->clear();
    pmnHistoriaNext->clear();
    // These actions sit in mniHistoria among others, so they are kept in a list and deleted one by
    // one; the two popup menus are simply emptied.
    for (QAction* item : historyItems_) delete item;
    historyItems_.clear();
    for (int i = 0; i < History.size(); ++i) {
        const QString& item = History[i];
        const TDirectionId direction = DirectionOfCode(item.mid(1, 4).toStdString());
        // The word's bytes are read with the source language of the entry's own direction, which
        // need not be the current one.
        const QString caption =
            item.left(HistoryWordStart) +
            QString::fromStdU16String(InternalToWide(HistoryWord(item), DirectionSource(direction)));
        if (mniHistoria && historyEnd_) {
            auto* entry = new QAction(caption, mniHistoria);
            entry->setProperty("Tag", i);
            entry->setCheckable(true);
            entry->setChecked(i == HistoryIndex);
            mniHistoria->insertAction(historyEnd_, entry);
            connect(entry, &QAction::triggered, this, [this, i] { GoToHistory(i); });
            historyItems_ << entry;
        }
        // Older entries go to the back menu and newer ones to the next menu. At position 2 of
        // five, entries 0 and 1 go back, 3 and 4 forward, and entry 2 is in neither.
        QMenu* menu = i < HistoryIndex ? pmnHistoriaBack : i > HistoryIndex ? pmnHistoriaNext : nullptr;
        if (!menu) continue;
        QAction* action = menu->addAction(caption);
        connect(action, &QAction::triggered, this, [this, i] { GoToHistory(i); });
    }
}

// ---------------------------------------------------------------- click-through

void TfrmSlownikZew::TrackWordAtPoint(const QPoint& point) {
    // Works in the main role when click-through is switched on. A repeated event at the same point
    // is ignored, which spares the search for the word and keeps the tooltip.
    if (!mainRole_ || !Settings().SlownikPrzechodzenie || point == HoverPoint) return;
    QToolTip::hideText();
    HoverPoint = point;
    HoverWord.clear();
    TWordAtPoint word;
    if (EditWordAtPoint(redSlownik, point, TargetLanguage, word) && !word.Word.empty()) {
        // Positions of the control's text are 1-based; the cursor after the
        // word's first character carries that character's format.
        QTextCursor at(redSlownik->document());
        at.setPosition(std::clamp(word.Start, 0, redSlownik->document()->characterCount() - 1));
        const QTextCharFormat format = at.charFormat();
        const QFont base = redSlownik->document()->defaultFont();
        const qreal size = format.hasProperty(QTextFormat::FontPointSize) ? format.fontPointSize() : base.pointSizeF();
        // A word can be clicked when it has the colour of meanings, is no larger than the base
        // font, and is either bold or without italics, underline and strike-out.
        const bool meaningColour = ColourOf(format.foreground().color()) == Settings().KolorOdpowiednik;
        const bool bold = format.fontWeight() >= QFont::Bold;
        const bool plain = !bold && !format.fontItalic() && !format.fontUnderline() && !format.fontStrikeOut();
        if (meaningColour && size <= base.pointSizeF() && (bold || plain)) {
            HoverWord = word.Word;
            // A bold word is looked up in the current direction, a plain one in the reverse
            // direction.
            HoverDirection = bold ? Direction : LanguagesToDirection(TargetLanguage, SourceLanguage);
        }
    }
    if (!HoverWord.empty()) {
        redSlownik->viewport()->setCursor(Qt::PointingHandCursor);
        QToolTip::showText(redSlownik->viewport()->mapToGlobal(point),
                           QString::fromStdU16String(InternalToWide(HoverWord, TargetLanguage)), redSlownik);
    } else {
        redSlownik->viewport()->unsetCursor();
    }
}

bool TfrmSlownikZew::ClickHoverWord() {
    if (HoverWord.empty() || redSlownik->viewport()->cursor().shape() != Qt::PointingHandCursor) return false;
    redSlownik->viewport()->unsetCursor();
    // The word is taken out before ShowWord replaces the entry, so a second press at the same
    // place does not look it up again.
    const std::string word = std::exchange(HoverWord, std::string());
    ShowWord(word, HoverDirection);
    return true;
}

// ---------------------------------------------------------------- events

bool TfrmSlownikZew::eventFilter(QObject* watched, QEvent* event) {
    // Controls send events while the window is still being built.
    if (!lsbSlownik || !redSlownik || !scbSlownik) return QMainWindow::eventFilter(watched, event);
    if (watched == lsbSlownik && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (ListKey(key->key(), key->modifiers() & Qt::ControlModifier)) return true;
    } else if (watched == lsbSlownik->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            // Set before the list handles the press: the row change that follows then finds the
            // flag and shows the entry at once.
            clicked_ = true;
            // A press on the row already selected changes nothing, so it
            // is shown from here.
            auto* mouse = static_cast<QMouseEvent*>(event);
            QListWidgetItem* item = lsbSlownik->itemAt(mouse->position().toPoint());
            if (item && lsbSlownik->row(item) == lsbSlownik->currentRow()) {
                ListClicked();
                return false;
            }
        }
    } else if (watched == redSlownik->viewport()) {
        if (event->type() == QEvent::MouseMove) {
            TrackWordAtPoint(static_cast<QMouseEvent*>(event)->position().toPoint());
        } else if (event->type() == QEvent::MouseButtonPress &&
                   static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            if (ClickHoverWord()) return true;
        }
    } else if (watched == edtSzukajZew && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) {
            // Up and Down in the search box move the focus to a visible list and act there. If
            // still no row is selected, as after a change of pair, the first one is taken.
            if (pnlListaSlow->isVisible()) lsbSlownik->setFocus();
            ListKey(key->key(), false);
            if (lsbSlownik->currentRow() < 0 && lsbSlownik->count() > 0) {
                SetRowQuietly(0);
                ListClicked();
            }
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmSlownikZew::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    shown_ = true;
    // The first show chooses the stored pair. The page is fitted only after that, since
    // ListResized does nothing while the window is hidden.
    if (Direction == 0) SetPair(Settings().DictionaryPair);
    ListResized();
    FillList(TopPosition);
    ClearOutput(redSlownik, &HiddenRanges);
    {
        const bool busy = std::exchange(Busy, true);
        edtSzukajZew->clear();
        Busy = busy;
    }
    edtSzukajZew->setFocus();
}
