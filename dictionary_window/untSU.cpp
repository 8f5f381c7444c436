/*
 * Edits the user's dictionary for one translation direction, either entry by entry or through a
 * quick-add memo on a second panel. SetPair picks the direction and its data; WyswietlSlowa then
 * fills the headwords and WyswietlZnaczenia the meanings of the current one. List rows double as
 * indexes: a headword's row is its entry number, and MeaningRows and ProfileTexts run parallel to
 * the meaning rows, so they must be rebuilt together. Commands change the dictionary first and
 * then bring the lists into line, allowing for a refresh that the change itself may already have
 * caused. Settings handlers restore, save and translate the window.
 */
#include "dictionary_window/untSU.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "dictionaries/untGenXNazwy.h"
#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/untOpcjeWspolne.h"
#include "dictionary_window/untSUDodaj.h"
#include "dictionary_window/untSUEksport.h"
#include "dictionary_window/untSUWspolne.h"
#include "dictionary_window/untUserDataLists.h"
#include "foundation/qt/untHelp.h"
#include "foundation/untCodePages.h"
#include "foundation/untTransTeksty.h"
#include "settings/qt/untDialogOwner.h"
#include "settings/qt/untKeyTyping.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untQXRInputBox.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untProfileTekstu.h"
#include "settings/untSettingsLists.h"
#include "settings/untTextOutput.h"
#include "settings/untTransUstawienia.h"

namespace {

// Every window made, for the refresh after a change made elsewhere.
std::vector<QPointer<TfrmSU>>& Windows() {
    // A window that has been destroyed leaves a null pointer here instead of a dangling one.
    static std::vector<QPointer<TfrmSU>> windows;
    return windows;
}

} // namespace

TfrmSU::TfrmSU(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("frmSU"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setMinimumSize(MinimumWidth, MinimumHeight);

    // The row also creates the label and the box, which come back through the reference
    // parameters; it joins the window's layout further down.
    QHBoxLayout* top = DirectionRow(this, lblDirection, cmbDirection);

    // The standard panel: headwords left, meanings right, buttons below.
    pnlStandard = new QWidget(this);
    splSlownik = new QSplitter(Qt::Horizontal, pnlStandard);
    lsbSlownik = new QListWidget(splSlownik);
    auto* right = new QWidget(splSlownik);
    lsvZnaczenia = new QTreeWidget(right);
    lsvZnaczenia->setColumnCount(2);
    lsvZnaczenia->setRootIsDecorated(false);
    lsvZnaczenia->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsvZnaczenia->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsvZnaczenia->header()->resizeSection(0, 120);
    lsvZnaczenia->header()->resizeSection(1, 260);
    lblTlumaczWProfilach = new QLabel(right);
    memProfile = new QPlainTextEdit(right);
    memProfile->setReadOnly(true);
    memProfile->setFixedHeight(48);
    btnDodajZnaczenie = PlainButton(right);
    btnUsunZnaczenie = PlainButton(right);
    btnEdytujZnaczenie = PlainButton(right);
    QHBoxLayout* meaningButtons = ButtonRow({btnDodajZnaczenie, btnEdytujZnaczenie, btnUsunZnaczenie});
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    rightLayout->addWidget(lsvZnaczenia, 1);
    rightLayout->addLayout(meaningButtons);
    rightLayout->addWidget(lblTlumaczWProfilach);
    rightLayout->addWidget(memProfile);
    splSlownik->addWidget(lsbSlownik);
    splSlownik->addWidget(right);
    // Only the right side has a stretch factor, so extra width goes to the meanings and the
    // headword list keeps its size.
    splSlownik->setStretchFactor(1, 1);
    splSlownik->setSizes({200, 460});
    btnDodaj = PlainButton(pnlStandard);
    btnUsun = PlainButton(pnlStandard);
    btnZmien = PlainButton(pnlStandard);
    btnEksport = PlainButton(pnlStandard);
    btnImport = PlainButton(pnlStandard);
    btnDodawanieSzybkie = PlainButton(pnlStandard);
    btnZamknij = PlainButton(pnlStandard);
    auto* standardButtons = new QHBoxLayout;
    for (QPushButton* button : {btnDodaj, btnZmien, btnUsun}) standardButtons->addWidget(button);
    standardButtons->addSpacing(12);
    for (QPushButton* button : {btnEksport, btnImport, btnDodawanieSzybkie}) standardButtons->addWidget(button);
    standardButtons->addStretch(1);
    standardButtons->addWidget(btnZamknij);
    auto* standard = new QVBoxLayout(pnlStandard);
    standard->setContentsMargins(0, 0, 0, 0);
    standard->addWidget(splSlownik, 1);
    standard->addLayout(standardButtons);

    // The quick-add panel.
    pnlSzybkie = new QWidget(this);
    lblSzybkoTekst = new QLabel(pnlSzybkie);
    lblSzybkoTekst->setWordWrap(true);
    lblSzybkoTekst->setTextFormat(Qt::PlainText);
    memDodajSzybko = new QPlainTextEdit(pnlSzybkie);
    memDodajSzybko->setFont(QFont(QStringLiteral("Arial")));
    lblSzybkoCzesciMowy = new QLabel(pnlSzybkie);
    lblSzybkoCzesciMowy->setWordWrap(true);
    // Rich text, unlike the label above, because ApplyTexts hands it a text converted by
    // MnemonicRichText.
    lblSzybkoCzesciMowy->setTextFormat(Qt::RichText);
    // The memo takes the height the two texts leave.
    for (QLabel* label : {lblSzybkoTekst, lblSzybkoCzesciMowy})
        label->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    btnDodajSzybko = PlainButton(pnlSzybkie);
    btnDodawanieStandardowe = PlainButton(pnlSzybkie);
    btnZamknijSzybko = PlainButton(pnlSzybkie);
    QHBoxLayout* quickButtons = ButtonRow({btnDodajSzybko, btnDodawanieStandardowe}, {btnZamknijSzybko});
    auto* quick = new QVBoxLayout(pnlSzybkie);
    quick->setContentsMargins(0, 0, 0, 0);
    quick->addWidget(lblSzybkoTekst);
    quick->addWidget(memDodajSzybko, 1);
    quick->addWidget(lblSzybkoCzesciMowy);
    quick->addLayout(quickButtons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pnlStandard, 1);
    layout->addWidget(pnlSzybkie, 1);
    // Both panels share the same place in the layout, so one of them has to be hidden from the
    // start.
    ShowQuickAdd(false);
    resize(MinimumWidth + 40, 420);

    // activated comes only from a choice by the user, so filling or renaming the box in code does
    // not switch the direction. The item's index is taken as the index into the settings' pairs.
    connect(cmbDirection, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (const TTranslationPairItem* item = Settings().Pairs().GetItem(index)) SetPair(item->Pair);
    });
    // currentRowChanged covers the keyboard and clicks on other rows; itemClicked adds a click on
    // the row that is already current, which would otherwise refresh nothing.
    connect(lsbSlownik, &QListWidget::itemClicked, this, [this] { WyswietlZnaczenia(); });
    connect(lsbSlownik, &QListWidget::currentRowChanged, this, [this] { WyswietlZnaczenia(); });
    connect(lsvZnaczenia, &QTreeWidget::itemSelectionChanged, this, [this] { MeaningClicked(); });
    connect(btnDodaj, &QPushButton::clicked, this, [this] { AddEntryClicked(); });
    connect(btnUsun, &QPushButton::clicked, this, [this] { DeleteEntryClicked(); });
    connect(btnZmien, &QPushButton::clicked, this, [this] { RenameEntryClicked(); });
    connect(btnDodajZnaczenie, &QPushButton::clicked, this, [this] { AddMeaningClicked(); });
    connect(btnEdytujZnaczenie, &QPushButton::clicked, this, [this] { EditMeaningClicked(); });
    connect(btnUsunZnaczenie, &QPushButton::clicked, this, [this] { DeleteMeaningClicked(); });
    connect(btnEksport, &QPushButton::clicked, this, [this] {
        // UserView is null until a direction has been set, and the button then does nothing.
        if (TTransSlownikGlowny* view = UserView()) frmSUEksportImport().ShowExport(*view);
    });
    connect(btnImport, &QPushButton::clicked, this, [this] {
        if (TTransSlownikGlowny* view = UserView()) frmSUEksportImport().ShowImport(*view);
    });
    connect(btnDodawanieSzybkie, &QPushButton::clicked, this, [this] { ShowQuickAdd(true); });
    connect(btnDodawanieStandardowe, &QPushButton::clicked, this, [this] { ShowQuickAdd(false); });
    connect(btnDodajSzybko, &QPushButton::clicked, this, [this] { QuickAddClicked(); });
    connect(memDodajSzybko, &QPlainTextEdit::textChanged, this,
            [this] { btnDodajSzybko->setEnabled(!memDodajSzybko->toPlainText().isEmpty()); });
    // Closing only hides the window, so its direction, selection and memo text are still there at
    // the next showing.
    connect(btnZamknij, &QPushButton::clicked, this, &QWidget::hide);
    connect(btnZamknijSzybko, &QPushButton::clicked, this, &QWidget::hide);
    SetCancelButton(*btnZamknij);
    SetCancelButton(*btnZamknijSzybko);

    // The memo is empty, but textChanged has not fired yet, so the starting state is set by hand.
    btnDodajSzybko->setEnabled(false);
    // Without a direction this finds no entry and disables the buttons that need a headword or a
    // meaning.
    WyswietlZnaczenia();
    ApplyTexts();
    Windows().emplace_back(this);
    // The destructor does not take the handlers back from the settings. Each one therefore holds a
    // QPointer, which is null once the window is gone, and then does nothing.
    QPointer<TfrmSU> self(this);
    Settings().AddAfterLoadHandler([self] {
        if (self) self->ApplySettings();
    });
    Settings().AddBeforeSaveHandler([self] {
        if (self) self->StoreWindowState();
    });
    Settings().AddLanguageHandler([self] {
        if (self) self->ApplyTexts();
    });
    Settings().AddAfterUserDictHandler([self] {
        if (self) self->UserDictionarySwitched();
    });
}

TfrmSU::~TfrmSU() {
    // The pointers to this window are cleared only later, by the base class destructors, so the
    // entry is found by comparing addresses. Entries that are null already go along with it.
    std::erase_if(Windows(), [this](const QPointer<TfrmSU>& w) { return w.isNull() || w.data() == this; });
}

// The view belongs to the sub set that subSet_ points to; callers must not keep it beyond a change
// of direction.
TTransSlownikGlowny* TfrmSU::UserView() const { return subSet_ ? &subSet_->UserView : nullptr; }

// isVisibleTo asks about the panel's own state within the window, so the answer holds even while
// the window itself is hidden.
bool TfrmSU::QuickAddShown() const { return pnlSzybkie->isVisibleTo(this); }

// ---------------------------------------------------------------- settings

void TfrmSU::ApplySettings() {
    TTransUstawienia& s = Settings();
    // A left edge of 0 or less counts as nothing stored and leaves the present geometry.
    if (s.SULeft > 0) setGeometry(s.SULeft, s.SUTop, s.SUWidth, s.SUHeight);
    // This has to follow setGeometry, since width() must be the restored one: a window 700 wide
    // with a stored list width of 220 is split into 220 and 480. A width below the minimum or not
    // less than the window is ignored.
    if (s.SUListaSlowWidth >= MinListWidth && s.SUListaSlowWidth < width())
        splSlownik->setSizes({s.SUListaSlowWidth, width() - s.SUListaSlowWidth});
    HookEditKeys(memDodajSzybko, TEditKeyKind::Plain);
    FillPairBox(cmbDirection, direction_);
}

void TfrmSU::StoreWindowState() {
    TTransUstawienia& s = Settings();
    // A minimized or maximized window does not have its normal size, so the values stored earlier
    // are kept.
    if (!s.ZapamietujPolozenieOkna || isMinimized() || isMaximized()) return;
    s.SULeft = x();
    s.SUTop = y();
    s.SUWidth = width();
    s.SUHeight = height();
    // Before the first showing the splitter has not been laid out, and the list's width would
    // overwrite the stored one with a meaningless number.
    if (shown_) s.SUListaSlowWidth = lsbSlownik->width();
}

void TfrmSU::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    shown_ = true;
}

// Runs once from the constructor and again after each language change, so it must hold only what
// can be repeated at any time.
void TfrmSU::ApplyTexts() {
    setProperty(HelpContextProperty, AppMode() == AppModeExtDict ? 2060 : 1080);
    setFont(InterfaceWidgetFont());
    setWindowTitle(OptionText(661));
    lblDirection->setText(OptionText(165));
    lsvZnaczenia->setHeaderLabels({OptionText(679), OptionText(678)});
    lblTlumaczWProfilach->setText(OptionText(680));
    btnDodaj->setText(OptionText(26));
    btnUsun->setText(OptionText(27));
    btnZmien->setText(OptionText(33));
    btnEksport->setText(OptionText(693));
    btnImport->setText(OptionText(692));
    btnDodawanieSzybkie->setText(OptionText(674));
    btnZamknij->setText(OptionText(25));
    btnDodajZnaczenie->setText(OptionText(681));
    btnUsunZnaczenie->setText(OptionText(682));
    btnEdytujZnaczenie->setText(OptionText(684));
    lblSzybkoTekst->setText(OptionText(676));
    lblSzybkoCzesciMowy->setText(MnemonicRichText(OptionText(677)));
    btnDodajSzybko->setText(OptionText(26));
    btnDodawanieStandardowe->setText(OptionText(675));
    btnZamknijSzybko->setText(OptionText(25));
    RenamePairBox(cmbDirection, direction_);
}

void TfrmSU::UserDictionarySwitched() {
    if (direction_ != 0) RefreshLists();
}

// ---------------------------------------------------------------- direction

void TfrmSU::ShowForPair(TDirectionId direction) {
    ShowQuickAdd(false);
    SetPair(direction);
    // SetPair returns before its own refresh when TakeDirection gives false. Refreshing here makes
    // sure that the lists are current at each showing.
    RefreshLists();
    ShowOver(*this);
}

void TfrmSU::SetPair(TDirectionId direction) {
    // The languages are set together with the direction and must be in place before the next
    // statement, which passes them on for the controls.
    if (!TakeDirection(direction, direction_, source_, target_)) return;
    // Headwords and the quick-add memo use the source language, meanings the target language. Only
    // the address is kept, so the sub set has to outlive its use here.
    subSet_ = &TakeUserDataPair(
        *cmbDirection, direction, {{lsbSlownik, source_}, {memDodajSzybko, source_}, {lsvZnaczenia, target_}}, false);
    RefreshLists();
}

// ---------------------------------------------------------------- lists

void TfrmSU::RefreshLists() {
    // Direction 0 means that none has been chosen yet, so there is nothing to list.
    if (direction_ == 0) return;
    // The row number is remembered, not the word. If row 4 was current and only four rows are
    // left, the selection falls back to row 0.
    const int remembered = lsbSlownik->currentRow();
    WyswietlSlowa();
    if (remembered >= 0 && remembered < lsbSlownik->count())
        SelectRow(remembered);
    else if (lsbSlownik->count() > 0)
        SelectRow(0);
    // SelectRow is silent, so the meanings have to be filled explicitly.
    WyswietlZnaczenia();
}

void TfrmSU::SelectRow(int row) {
    // Without the blocker each programmatic selection would fill the meanings at once, possibly
    // while list and dictionary still differ. Callers follow up with WyswietlZnaczenia when both
    // agree.
    const QSignalBlocker quiet(lsbSlownik);
    lsbSlownik->setCurrentRow(row);
}

void TfrmSU::WyswietlSlowa() {
    TTransSlownikGlowny* view = UserView();
    // Without a view the count is 0, so there is no row for which the lambda would use the null
    // pointer.
    FillListRows(*lsbSlownik, 0, view ? view->Count() : 0, [view](int i) {
        return QString::fromStdU16String(LangTextToWide(view->EntryKey(i), view->Lang1));
    });
}

void TfrmSU::WyswietlZnaczenia() {
    {
        // Clearing must not reach MeaningClicked, which would read ProfileTexts while it still
        // describes the old rows.
        const QSignalBlocker quiet(lsvZnaczenia);
        lsvZnaczenia->clear();
    }
    memProfile->clear();
    ProfileTexts.clear();
    MeaningRows.clear();
    TTransSlownikGlowny* view = UserView();
    const int k = lsbSlownik->currentRow();
    // The row is checked against the dictionary too, because during a deletion the list can be one
    // row longer than the entries.
    const bool selected = view && k >= 0 && k < view->Count();
    if (selected) {
        const TLanguageId ui = Settings().JezykInterfejsu;
        const std::vector<TProfilTekstu> profiles = Settings().Profiles().Profiles();
        const TTransSlownikSlowo& entry = view->EntryAt(k);
        const QSignalBlocker quiet(lsvZnaczenia);
        for (int i = 0; i < entry.SubRecords.Count(); ++i) {
            const TTransSlownikPodrekord& sub = *entry.SubRecords.Get(i);
            // Worked out once for each subrecord and repeated on the row of each of its meanings.
            const QString abbreviation = QString::fromStdU16String(GrammarCodeAbbreviationW(sub.Code, view->Lang1, ui));
            for (int j = 0; j < sub.Meanings.Count(); ++j) {
                const TTransSlownikZnaczenie& meaning = *sub.Meanings.Get(j);
                new QTreeWidgetItem(lsvZnaczenia, {abbreviation, QString::fromStdU16String(
                                                                     LangTextToWide(meaning.Text(), view->Lang2))});
                // Records which subrecord and meaning a row stands for. Two subrecords with two
                // meanings and one meaning give (0,0), (0,1), (1,0), so row 2 leads to the first
                // meaning of the second subrecord.
                MeaningRows.emplace_back(i, j);
                QStringList names;
                // The code is checked against 0 to 255 before the cast to a byte; otherwise 256
                // would wrap round to 0 and match a different profile.
                for (const TProfilTekstu& profile : profiles)
                    if (profile.Code >= 0 && profile.Code <= 255 &&
                        meaning.Qualifiers.Has(static_cast<unsigned char>(profile.Code)))
                        names << QString::fromStdU16String(AnsiToWideLang(profile.Name, ui));
                // A meaning without profiles adds an empty string, which keeps the index equal to
                // the row.
                ProfileTexts << names.join(QStringLiteral(", "));
            }
        }
    }
    btnUsun->setEnabled(selected);
    btnZmien->setEnabled(selected);
    btnDodajZnaczenie->setEnabled(selected);
    // The new rows start unselected and the signals were blocked, so this call brings the profile
    // box and the two meaning buttons up to date.
    MeaningClicked();
}

void TfrmSU::MeaningClicked() {
    memProfile->clear();
    QTreeWidgetItem* item = lsvZnaczenia->currentItem();
    // A tree can have a current item that is not selected; that does not count as a choice here.
    const bool selected = item != nullptr && item->isSelected();
    btnUsunZnaczenie->setEnabled(selected);
    btnEdytujZnaczenie->setEnabled(selected);
    const int row = selected ? lsvZnaczenia->indexOfTopLevelItem(item) : -1;
    if (row >= 0 && row < ProfileTexts.size()) memProfile->setPlainText(ProfileTexts[row]);
}

// ---------------------------------------------------------------- commands

void TfrmSU::AddEntryClicked() {
    TTransSlownikGlowny* view = UserView();
    if (!view) return;
    const int index = frmSUDodaj().AddEntry(direction_, QString());
    // A negative index means that nothing was added, and the lists stay as they are.
    if (index < 0) return;
    // A row is inserted only while the list is shorter than the dictionary, say 5 rows against 6
    // entries. If a refresh has already added the row, or the word existed before, the counts
    // agree and a second row would be a duplicate.
    if (lsbSlownik->count() < view->Count() && index <= lsbSlownik->count()) {
        // Inserting a row above the current one moves the current row, which would otherwise
        // trigger a fill of the meanings.
        const QSignalBlocker quiet(lsbSlownik);
        lsbSlownik->insertItem(index, QString::fromStdU16String(LangTextToWide(view->EntryKey(index), view->Lang1)));
    }
    SelectRow(index);
    WyswietlZnaczenia();
}

void TfrmSU::DeleteEntryClicked() {
    TTransSlownikGlowny* view = UserView();
    const int k = lsbSlownik->currentRow();
    if (!view || k < 0 || k >= view->Count()) return;
    view->DeleteEntry(k);
    // The change's own refresh may have rebuilt the list already.
    if (view->Count() < lsbSlownik->count() && k < lsbSlownik->count()) {
        const QSignalBlocker quiet(lsbSlownik);
        // takeItem hands the item over to the caller, so it has to be deleted here.
        delete lsbSlownik->takeItem(k);
    }
    // The row before the deleted one is selected: after row 3 that is row 2, after row 0 the new
    // row 0.
    if (lsbSlownik->count() > 0) SelectRow(std::max(k - 1, 0));
    WyswietlZnaczenia();
}

void TfrmSU::RenameEntryClicked() {
    TTransSlownikGlowny* view = UserView();
    const int k = lsbSlownik->currentRow();
    if (!view || k < 0 || k >= view->Count()) return;
    const QString old = lsbSlownik->item(k)->text();
    QString text = old;
    if (!frmQXRInputBox().Execute(direction_, text)) return;
    text = text.trimmed();
    // An empty or unchanged word leaves the entry alone. The comparison comes after trimming, so
    // added spaces alone do not count as a change.
    if (text.isEmpty() || text == old) return;
    // The entry can have a new index after renaming, so the headwords are refilled and the
    // returned index is selected instead of k.
    const int index = view->RenameEntryW(k, text.toStdU16String());
    WyswietlSlowa();
    SelectRow(index);
    WyswietlZnaczenia();
}

void TfrmSU::AddMeaningClicked() {
    const int k = lsbSlownik->currentRow();
    if (!UserView() || k < 0) return;
    // Passing the headword makes this an addition to the current entry, so only the meanings are
    // filled again.
    if (frmSUDodaj().AddEntry(direction_, lsbSlownik->item(k)->text()) >= 0) WyswietlZnaczenia();
}

void TfrmSU::EditMeaningClicked() {
    const int k = lsbSlownik->currentRow();
    // Without a current item this gives -1, which the check below turns away.
    const int row = lsvZnaczenia->indexOfTopLevelItem(lsvZnaczenia->currentItem());
    if (!UserView() || k < 0 || row < 0 || row >= static_cast<int>(MeaningRows.size())) return;
    // The tree row is translated into the subrecord and meaning numbers that the dictionary works
    // with.
    const auto [sub, meaning] = MeaningRows[static_cast<std::size_t>(row)];
    if (frmSUDodaj().EditMeaning(direction_, k, sub, meaning)) WyswietlZnaczenia();
}

void TfrmSU::DeleteMeaningClicked() {
    TTransSlownikGlowny* view = UserView();
    const int k = lsbSlownik->currentRow();
    const int row = lsvZnaczenia->indexOfTopLevelItem(lsvZnaczenia->currentItem());
    if (!view || k < 0 || k >= view->Count() || row < 0 || row >= static_cast<int>(MeaningRows.size())) return;
    const auto [sub, meaning] = MeaningRows[static_cast<std::size_t>(row)];
    if (view->DeleteMeaning(k, sub, meaning)) WyswietlZnaczenia();
    // The last meaning gone: the headword goes with it.
    if (k < view->Count() && view->EntryAt(k).SubRecords.Count() == 0) {
        // DeleteEntryClicked acts on the current row, so the emptied entry has to be selected
        // first. The check before it looks at the dictionary, not at the tree, which may already
        // be empty.
        SelectRow(k);
        DeleteEntryClicked();
    }
}

void TfrmSU::QuickAddClicked() {
    TTransSlownikGlowny* view = UserView();
    if (!view) return;
    std::string text = WideToAnsiLang(memDodajSzybko->toPlainText().toStdU16String(), source_);
    int count = 0;
    // Both text and count are changed by the call: count is the number reported to the user, and
    // what remains in text goes back into the memo.
    view->QuickAdd(text, count, Settings().JezykInterfejsu);
    // Setting the memo fires textChanged, so the add button turns itself off when nothing is left.
    memDodajSzybko->setPlainText(QString::fromStdU16String(LangTextToWide(text, source_)));
    QString message = OptionText(115);
    if (!text.empty()) message += OptionText(116);
    // The number is put in after the texts are joined, so a %d in the second one is replaced too.
    message.replace(QStringLiteral("%d"), QString::number(count));
    frmPytanie().Ask(this, message, TfrmPytanie::KindMessage, TfrmPytanie::AlignCentre);
    // Only the headwords are refilled, and only when something was added.
    if (count > 0) WyswietlSlowa();
}

void TfrmSU::ShowQuickAdd(bool quick) {
    // Exactly one panel is visible and enabled after each call; QuickAddShown reads the state from
    // this visibility.
    pnlSzybkie->setVisible(quick);
    pnlSzybkie->setEnabled(quick);
    pnlStandard->setVisible(!quick);
    pnlStandard->setEnabled(!quick);
    if (quick) memDodajSzybko->setFocus();
}

// ---------------------------------------------------------------- instances

TfrmSU& frmSU() { return SharedWindow<TfrmSU>(); }

// Brings each living window into line with the dictionary after a change; one without a direction
// returns from RefreshLists at once.
void RefreshUserDictionaryWindows() {
    // A copy: a refresh may run a look-up that makes or frees nothing, but
    // the list must not change under the loop either way.
    const std::vector<QPointer<TfrmSU>> windows = Windows();
    for (const QPointer<TfrmSU>& window : windows)
        if (window) window->RefreshLists();
}
