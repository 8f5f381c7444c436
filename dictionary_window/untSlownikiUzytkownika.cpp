/*
 * Manages the user dictionaries of one translation direction: adding, opening, editing, removing
 * and choosing the current one. direction_ decides everything: List looks up the dictionaries of
 * that direction afresh for each action, and the rows of the tree mirror their indexes. SetPair
 * changes the direction, loads its dictionaries and fills the tree. Each successful change ends in
 * FillList, which rebuilds the rows and then lets UpdateButtons enable what the selected row
 * allows. Changes go straight to the list or the settings, so closing the dialog has nothing left
 * to confirm.
 */
#include "dictionary_window/untSlownikiUzytkownika.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "dictionaries/untSlownikiUzytkownika.h"
#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/untOpcjeWspolne.h"
#include "dictionary_window/untSUWspolne.h"
#include "dictionary_window/untSlownikiUzytkownikaDodaj.h"
#include "foundation/untCodePages.h"
#include "foundation/untTransTeksty.h"
#include "settings/qt/untDialogOwner.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untSettingsLists.h"
#include "settings/untTextOutput.h"
#include "settings/untTransUstawienia.h"

namespace {

// Shares of the list's width that the four columns take.
constexpr double ColumnShares[4] = {0.35, 0.40, 0.15, 0.10};

} // namespace

TfrmSlownikiUzytkownika::TfrmSlownikiUzytkownika(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmSlownikiUzytkownika"));
    setModal(true);
    lblDirection = new QLabel(this);
    cmbDirection = new QComboBox(this);
    cmbDirection->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    lsvSlowniki = new QTreeWidget(this);
    lsvSlowniki->setColumnCount(4);
    lsvSlowniki->setRootIsDecorated(false);
    lsvSlowniki->setSelectionBehavior(QAbstractItemView::SelectRows);
    lsvSlowniki->setSelectionMode(QAbstractItemView::SingleSelection);
    lsvSlowniki->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lsvSlowniki->header()->setStretchLastSection(false);
    // The list's own width decides: at the first showing the layout sizes
    // the list after the window, so the window's resize comes too early.
    lsvSlowniki->viewport()->installEventFilter(this);
    btnDodaj = new QPushButton(this);
    btnOtworz = new QPushButton(this);
    btnEdytuj = new QPushButton(this);
    btnUsun = new QPushButton(this);
    btnUstawBiezacy = new QPushButton(this);
    btnZamknij = new QPushButton(this);
    // With auto default off on every button, Enter in the list or the combo box does not press one
    // by accident.
    for (QPushButton* button : {btnDodaj, btnOtworz, btnEdytuj, btnUsun, btnUstawBiezacy, btnZamknij})
        button->setAutoDefault(false);
    // One edit dialog serves all three modes; EditDictionary fills or clears its fields before
    // each showing.
    frmDodaj = new TfrmSlownikiUzytkownikaDodaj(this);

    auto* top = new QHBoxLayout;
    top->addWidget(lblDirection);
    top->addSpacing(8);
    top->addWidget(cmbDirection);
    top->addStretch(1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {btnDodaj, btnOtworz, btnEdytuj, btnUsun, btnUstawBiezacy}) buttons->addWidget(button);
    buttons->addStretch(1);
    buttons->addWidget(btnZamknij);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(lsvSlowniki, 1);
    layout->addLayout(buttons);
    resize(640, 300);

    // activated comes only from the user's choice, not from setCurrentIndex, so SetPair does not
    // call itself through the box. The box index is taken as the position in Pairs(); an index
    // without an item is ignored.
    connect(cmbDirection, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (const TTranslationPairItem* item = Settings().Pairs().GetItem(index)) SetPair(item->Pair);
    });
    connect(lsvSlowniki, &QTreeWidget::itemSelectionChanged, this, [this] { UpdateButtons(); });
    connect(btnDodaj, &QPushButton::clicked, this, [this] { EditDictionary(TfrmSlownikiUzytkownikaDodaj::ModeNew); });
    connect(btnOtworz, &QPushButton::clicked, this,
            [this] { EditDictionary(TfrmSlownikiUzytkownikaDodaj::ModeOpen); });
    connect(btnEdytuj, &QPushButton::clicked, this,
            [this] { EditDictionary(TfrmSlownikiUzytkownikaDodaj::ModeEdit); });
    connect(btnUsun, &QPushButton::clicked, this, [this] { RemoveClicked(); });
    connect(btnUstawBiezacy, &QPushButton::clicked, this, [this] { SetCurrentClicked(); });
    connect(btnZamknij, &QPushButton::clicked, this, &QDialog::accept);

    ApplySettings();
    ApplyTexts();
    UpdateButtons();
    // The settings keep both handlers, with no removal here. The QPointer makes them do nothing
    // once the dialog is destroyed.
    QPointer<TfrmSlownikiUzytkownika> self(this);
    Settings().AddAfterLoadHandler([self] {
        if (self) self->ApplySettings();
    });
    Settings().AddLanguageHandler([self] {
        if (self) self->ApplyTexts();
    });
}

int TfrmSlownikiUzytkownika::Execute(TDirectionId direction) {
    SetPair(direction);
    return ExecOver(*this);
}

void TfrmSlownikiUzytkownika::ApplySettings() { FillPairBox(cmbDirection, direction_); }

void TfrmSlownikiUzytkownika::ApplyTexts() {
    setFont(InterfaceWidgetFont());
    setWindowTitle(OptionText(2011));
    lblDirection->setText(OptionText(165));
    lsvSlowniki->setHeaderLabels({OptionText(2012), OptionText(2013), OptionText(2014), OptionText(2015)});
    lsvSlowniki->headerItem()->setTextAlignment(2, Qt::AlignCenter);
    lsvSlowniki->headerItem()->setTextAlignment(3, Qt::AlignCenter);
    // The header hints change with the font and the language, so the widths are worked out again
    // after the new labels are set.
    ResizeColumns();
    btnDodaj->setText(OptionText(2016));
    btnOtworz->setText(OptionText(2017));
    btnEdytuj->setText(OptionText(2018));
    btnUsun->setText(OptionText(2019));
    btnUstawBiezacy->setText(OptionText(2020));
    btnZamknij->setText(OptionText(25));
    RenamePairBox(cmbDirection, direction_);
}

// Direction 0 and the direction already shown change nothing: the list is neither loaded nor
// filled again, and the selection stays. Otherwise direction_ must be set first, because List and
// FillList read it, and the dictionaries must be loaded before the rows are made.
void TfrmSlownikiUzytkownika::SetPair(TDirectionId direction) {
    if (direction == direction_ || direction == 0) return;
    direction_ = direction;
    {
        const QSignalBlocker quiet(cmbDirection);
        cmbDirection->setCurrentIndex(Settings().Pairs().IndexOfPair(direction));
    }
    Settings().LoadPairDictionaries(direction, false, false);
    FillList(0);
}

// Null as long as no direction is chosen, so callers must test it. The list belongs to the
// dictionary set, not to the dialog.
TSlownikiUzytkownika* TfrmSlownikiUzytkownika::List() const {
    return direction_ == 0 ? nullptr : &DictionarySets().SetOfDirection(direction_).UserDictionaries;
}

// The row is also the index in List(); -1 means that nothing is selected.
int TfrmSlownikiUzytkownika::SelectedRow() const {
    const QList<QTreeWidgetItem*> selected = lsvSlowniki->selectedItems();
    return selected.size() == 1 ? lsvSlowniki->indexOfTopLevelItem(selected.constFirst()) : -1;
}

// Rebuilds all rows and selects the given one. An index outside the rows leaves nothing selected:
// with two rows left, select = 2 selects none and the buttons that need a row go grey.
void TfrmSlownikiUzytkownika::FillList(int select) {
    const TSlownikiUzytkownika* list = List();
    {
        // Without the blocker, clearing and selecting would call UpdateButtons while the rows do
        // not yet match the list. That is why it is called once by hand at the end.
        const QSignalBlocker quiet(lsvSlowniki);
        lsvSlowniki->setUpdatesEnabled(false);
        lsvSlowniki->clear();
        const TLanguageId ui = Settings().JezykInterfejsu;
        for (int i = 0; list && i < list->Count(); ++i) {
            const TSlownikUzytkownika& d = *list->Get(i);
            const QFileInfo file(QString::fromUtf8(d.Path.data(), static_cast<qsizetype>(d.Path.size())));
            QString folder = file.path();
            // A root folder already ends in a slash, others get one: "/home/a/u.txt" is shown as
            // "u.txt (/home/a/)".
            if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
            // Both parts go into one arg call, so a "%2" inside a file name is not taken for a
            // placeholder. The star in the last column marks the current dictionary.
            auto* row = new QTreeWidgetItem(
                lsvSlowniki, {QStringLiteral("%1 (%2)").arg(file.fileName(), folder),
                              QString::fromStdU16String(AnsiToWideLang(d.Description, ui)),
                              QString::number(d.EntryCount()), i == list->Current ? QStringLiteral("*") : QString()});
            row->setTextAlignment(2, Qt::AlignCenter);
            row->setTextAlignment(3, Qt::AlignCenter);
        }
        if (select >= 0 && select < lsvSlowniki->topLevelItemCount()) {
            lsvSlowniki->setCurrentItem(lsvSlowniki->topLevelItem(select));
            lsvSlowniki->topLevelItem(select)->setSelected(true);
        }
        lsvSlowniki->setUpdatesEnabled(true);
    }
    UpdateButtons();
}

// With no selection the row is -1, and Get is relied on to return null for it. The default
// dictionary can be made current but neither edited nor removed.
void TfrmSlownikiUzytkownika::UpdateButtons() {
    const TSlownikiUzytkownika* list = List();
    const int row = SelectedRow();
    const TSlownikUzytkownika* d = list ? list->Get(row) : nullptr;
    btnEdytuj->setEnabled(d && !d->IsDefault);
    btnUsun->setEnabled(d && !d->IsDefault);
    btnUstawBiezacy->setEnabled(d && row != list->Current);
}

// Only watches the resize; the event still goes on to the list.
bool TfrmSlownikiUzytkownika::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lsvSlowniki->viewport() && event->type() == QEvent::Resize) ResizeColumns();
    return QDialog::eventFilter(watched, event);
}

// Splits the viewport width by ColumnShares, then widens the last two columns to their headers at
// the cost of the first two. At width 600 the shares give 210, 240, 90 and 60. If the last two
// headers need 100 and 90, 40 pixels are missing: the first column gives 19 (40 * 210 / 450,
// rounded), the second 21, and the result is 191, 219, 100 and 90, again 600.
void TfrmSlownikiUzytkownika::ResizeColumns() {
    const int width = lsvSlowniki->viewport()->width();
    QHeaderView* header = lsvSlowniki->header();
    int sizes[4];
    for (int i = 0; i < 4; ++i) sizes[i] = static_cast<int>(std::lround(ColumnShares[i] * width));
    // The centred count and current columns show their headers whole (in
    // every interface language); the location and description columns
    // give up what they need, in their shares' proportion.
    int needed = 0;
    for (int i = 2; i < 4; ++i) {
        const int hint = header->sectionSizeHint(i);
        if (sizes[i] < hint) {
            needed += hint - sizes[i];
            sizes[i] = hint;
        }
    }
    const int first = sizes[0] + sizes[1];
    // The test of first avoids a division by zero in a list without width. The min and max below
    // keep both columns from going negative when the headers need more than these two have.
    if (needed > 0 && first > 0) {
        const int fromFirst = std::min(sizes[0], static_cast<int>(std::lround(needed * sizes[0] / double(first))));
        sizes[0] -= fromFirst;
        sizes[1] = std::max(0, sizes[1] - (needed - fromFirst));
    }
    for (int i = 0; i < 4; ++i) header->resizeSection(i, sizes[i]);
}

// Serves the new, open and edit buttons. Returns false without a direction, for an edit with no
// row or the default dictionary, when the edit dialog is cancelled, and when the list refuses the
// change, which is the one case with a message.
bool TfrmSlownikiUzytkownika::EditDictionary(int mode) {
    TSlownikiUzytkownika* list = List();
    if (!list) return false;
    const int row = SelectedRow();
    const TLanguageId ui = Settings().JezykInterfejsu;
    if (mode == TfrmSlownikiUzytkownikaDodaj::ModeEdit) {
        const TSlownikUzytkownika* d = list->Get(row);
        if (!d || d->IsDefault) return false;
        frmDodaj->edtPlik->setText(QString::fromUtf8(d->Path.data(), static_cast<qsizetype>(d->Path.size())));
        frmDodaj->edtOpis->setText(QString::fromStdU16String(AnsiToWideLang(d->Description, ui)));
    } else {
        frmDodaj->edtPlik->clear();
        frmDodaj->edtOpis->clear();
    }
    if (frmDodaj->Execute(mode) != QDialog::Accepted) return false;
    // The edit dialog is only hidden after its Execute, so its fields still hold what the user
    // entered.
    const std::u16string path = frmDodaj->edtPlik->text().toStdU16String();
    const std::u16string description = frmDodaj->edtOpis->text().toStdU16String();
    // A new dictionary is tested by creating its file, an existing file is
    // taken as it is; neither test ever empties a file that is there.
    const bool ok = mode == TfrmSlownikiUzytkownikaDodaj::ModeEdit
                        ? list->ModifyW(row, path, description)
                        : list->AddW(path, description, mode == TfrmSlownikiUzytkownikaDodaj::ModeOpen);
    if (!ok) {
        frmPytanie().Ask(this, QString::fromStdU16String(list->LastErrorText(ui)), TfrmPytanie::KindMessage,
                         TfrmPytanie::AlignCentre);
        return false;
    }
    // An edited dictionary keeps its row. A new one is expected at the end of the list, so with
    // three dictionaries after adding, row 2 is selected.
    FillList(mode == TfrmSlownikiUzytkownikaDodaj::ModeEdit ? row : list->Count() - 1);
    return true;
}

// Checks the default dictionary again, although UpdateButtons already greys the button for it.
void TfrmSlownikiUzytkownika::RemoveClicked() {
    TSlownikiUzytkownika* list = List();
    const int row = SelectedRow();
    const TSlownikUzytkownika* d = list ? list->Get(row) : nullptr;
    if (!d || d->IsDefault) return;
    if (frmPytanie().Ask(this, OptionText(2021), TfrmPytanie::KindYesNo, TfrmPytanie::AlignCentre) != TfrmPytanie::ResultYes)
        return;
    // The dictionary at index 0 becomes current before the delete, so that the current index never
    // refers to the one being removed.
    if (row == list->Current) Settings().SetCurrentUserDictionary(direction_, 0, true, true);
    // The list keeps the current index on the same dictionary when an
    // earlier one goes.
    list->Delete(row, false);
    // The same row now holds the next dictionary: after removing row 1 of four, the former row 2
    // is selected. After removing the last row nothing is selected.
    FillList(row);
}

void TfrmSlownikiUzytkownika::SetCurrentClicked() {
    const int row = SelectedRow();
    if (!List() || row < 0) return;
    Settings().SetCurrentUserDictionary(direction_, row, false, true);
    // Filling again moves the star to the new row and greys the button, as the selected dictionary
    // is now the current one.
    FillList(row);
}

namespace {
TfrmSlownikiUzytkownika* sharedList = nullptr;
}

TfrmSlownikiUzytkownika& frmSlownikiUzytkownika() {
    if (!sharedList) {
        sharedList = new TfrmSlownikiUzytkownika();
        // The dialog has no parent, so this routine deletes it while the application object is
        // being destroyed. Its settings handlers then find their QPointer null.
        qAddPostRoutine([] {
            delete sharedList;
            sharedList = nullptr;
        });
    }
    return *sharedList;
}
