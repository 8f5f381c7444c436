/*
 * Edits the unit conversions stored for each translation pair. Choosing a direction refills the
 * conversion list, and choosing a source unit refills the target units with the others of its
 * group. Adding and removing copy the pair's items, change the copy, hand it back with SetItems
 * and then rebuild the list from the settings, so the window shows what is stored. Rows tie the
 * window to the data: a unit row indexes SourceCodes or TargetCodes, and a conversion row indexes
 * the pair's items.
 */
#include "translator_window/untKonwersjaLista.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include "dictionary_window/untOpcjeWspolne.h"
#include "foundation/untTransTeksty.h"
#include "foundation/untUnits.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTextOutput.h"
#include "settings/untTransUstawienia.h"
#include "settings/untUnitConversions.h"

namespace {

QString UnitName(int code) {
    return QString::fromStdU16String(UnitNameText(Settings().JezykInterfejsu, static_cast<TUnitCode>(code), false));
}

} // namespace

TfrmKonwersjaLista::TfrmKonwersjaLista(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmKonwersjaLista"));
    setModal(true);
    auto* layout = new QGridLayout(this);
    lblKierunek = new QLabel(this);
    cmbKierunek = new QComboBox(this);
    lblLista = new QLabel(this);
    lsbLista = new QListWidget(this);
    btnUsun = new QPushButton(this);
    lblJednostkiZ = new QLabel(this);
    cmbJednostkiZ = new QComboBox(this);
    lblJednostkiNa = new QLabel(this);
    cmbJednostkiNa = new QComboBox(this);
    btnDodaj = new QPushButton(this);
    btnZamknij = new QPushButton(this);
    lblKierunek->setBuddy(cmbKierunek);
    lblLista->setBuddy(lsbLista);
    lblJednostkiZ->setBuddy(cmbJednostkiZ);
    lblJednostkiNa->setBuddy(cmbJednostkiNa);
    layout->addWidget(lblKierunek, 0, 0);
    layout->addWidget(cmbKierunek, 0, 1, 1, 3);
    layout->addWidget(lblLista, 1, 0, 1, 4);
    layout->addWidget(lsbLista, 2, 0, 1, 3);
    layout->addWidget(btnUsun, 2, 3, Qt::AlignTop);
    layout->addWidget(lblJednostkiZ, 3, 0);
    layout->addWidget(cmbJednostkiZ, 3, 1);
    layout->addWidget(lblJednostkiNa, 4, 0);
    layout->addWidget(cmbJednostkiNa, 4, 1);
    layout->addWidget(btnDodaj, 3, 3);
    layout->addWidget(btnZamknij, 5, 3);
    layout->setColumnStretch(1, 1);
    resize(460, 380);

    // The activated signal comes from a user's choice and not from setCurrentIndex or clear, so
    // the refills do not set each other off; code that fills one box must call the dependent
    // fillings itself.
    connect(cmbKierunek, qOverload<int>(&QComboBox::activated), this, [this] { FillConversionList(); });
    connect(cmbJednostkiZ, qOverload<int>(&QComboBox::activated), this, [this] { FillTargetUnits(); });
    connect(lsbLista, &QListWidget::itemSelectionChanged, this,
            [this] { btnUsun->setEnabled(lsbLista->currentRow() >= 0); });
    connect(btnDodaj, &QPushButton::clicked, this, [this] { AddClicked(); });
    connect(btnUsun, &QPushButton::clicked, this, [this] { RemoveClicked(); });
    // Changes are stored as they are made, so closing has nothing left to save and there is no
    // cancel.
    connect(btnZamknij, &QPushButton::clicked, this, &QDialog::accept);

    // The handler stays with the settings and may outlive the dialog; the QPointer is null by then
    // and the call does nothing.
    QPointer<TfrmKonwersjaLista> self(this);
    Settings().AddLanguageHandler([self] {
        if (self) self->ApplyTexts();
    });
    ApplyTexts();
}

// Sets font and captions only. The unit names take the interface language when the lists are
// filled.
void TfrmKonwersjaLista::ApplyTexts() {
    setFont(InterfaceWidgetFont());
    setWindowTitle(OptionText(1101));
    lblKierunek->setText(OptionText(1102));
    lblLista->setText(OptionText(1103));
    lblJednostkiZ->setText(OptionText(1104));
    lblJednostkiNa->setText(OptionText(1105));
    btnUsun->setText(OptionText(27));
    btnDodaj->setText(OptionText(26));
    btnZamknij->setText(OptionText(25));
}

// The order matters: FillConversionList reads the direction selected by FillDirections, and
// FillTargetUnits reads the unit and the codes set by FillSourceUnits.
void TfrmKonwersjaLista::ShowConversions() {
    FillDirections();
    FillConversionList();
    FillSourceUnits();
    FillTargetUnits();
    exec();
}

void TfrmKonwersjaLista::FillDirections() {
    cmbKierunek->clear();
    const TLangugagePairUnitConversionCollection& pairs = Settings().UnitConversions();
    for (int i = 0; i < pairs.Count(); ++i)
        if (const auto item = pairs.GetItem(i)) cmbKierunek->addItem(QString::fromStdU16String(PairCaption(item->Pair)));
    cmbKierunek->setCurrentIndex(cmbKierunek->count() > 0 ? 0 : -1);
}

// The result can be null, so the callers test it before use. The shared pointer keeps the item
// alive while it is being read or changed.
std::shared_ptr<TLangugagePairUnitConversionItem> TfrmKonwersjaLista::SelectedPair() const {
    return Settings().UnitConversions().GetItem(cmbKierunek->currentIndex());
}

void TfrmKonwersjaLista::FillConversionList() {
    lsbLista->clear();
    // Rows are added in the order of the stored items and must stay unsorted, because
    // RemoveClicked uses the row as the item's index.
    if (const auto pair = SelectedPair())
        for (const TUnitConversionItem& item : pair->Conversions.Items())
            lsbLista->addItem(UnitName(item.FromUnit) + QStringLiteral(" -> ") + UnitName(item.ToUnit));
    // Each refill selects the first row, also after adding or removing; an empty list gets -1,
    // which switches the remove button off.
    lsbLista->setCurrentRow(lsbLista->count() > 0 ? 0 : -1);
    btnUsun->setEnabled(lsbLista->currentRow() >= 0);
}

void TfrmKonwersjaLista::FillSourceUnits() {
    cmbJednostkiZ->clear();
    SourceCodes.clear();
    // Unit codes start at 1, so row 0 is code 1 and row i is code i + 1.
    for (int code = 1; code <= UnitCount; ++code) {
        cmbJednostkiZ->addItem(UnitName(code));
        SourceCodes.push_back(code);
    }
    cmbJednostkiZ->setCurrentIndex(0);
}

void TfrmKonwersjaLista::FillTargetUnits() {
    cmbJednostkiNa->clear();
    TargetCodes.clear();
    const int index = cmbJednostkiZ->currentIndex();
    if (index >= 0 && index < static_cast<int>(SourceCodes.size())) {
        const int source = SourceCodes[static_cast<std::size_t>(index)];
        // Bit n of the mask stands for unit code n. With bits 10 to 13 set and source 10, the
        // targets are 11, 12 and 13; the source itself is left out, as converting a unit to itself
        // is pointless. The mask has 32 bits, so codes must not pass 31: a shift by 32 or more is
        // undefined.
        const std::uint32_t group = UnitGroupMask(static_cast<TUnitCode>(source));
        for (int code = 1; code <= UnitCount; ++code)
            if (code != source && ((group >> code) & 1u)) {
                cmbJednostkiNa->addItem(UnitName(code));
                TargetCodes.push_back(code);
            }
    }
    cmbJednostkiNa->setCurrentIndex(cmbJednostkiNa->count() > 0 ? 0 : -1);
    // A unit that is alone in its group has no target, so there is nothing to add.
    btnDodaj->setEnabled(cmbJednostkiNa->count() > 0);
}

void TfrmKonwersjaLista::AddClicked() {
    const int from = cmbJednostkiZ->currentIndex();
    const int to = cmbJednostkiNa->currentIndex();
    const auto pair = SelectedPair();
    // Needs a pair and a selection in both unit boxes; the size tests keep the rows inside the
    // code lists.
    if (from < 0 || to < 0 || !pair || from >= static_cast<int>(SourceCodes.size()) ||
        to >= static_cast<int>(TargetCodes.size()))
        return;
    // Items are changed in a copy and stored as a whole through SetItems; the new conversion goes
    // to the end.
    std::vector<TUnitConversionItem> items = pair->Conversions.Items();
    items.push_back({static_cast<TUnitCode>(SourceCodes[static_cast<std::size_t>(from)]),
                     static_cast<TUnitCode>(TargetCodes[static_cast<std::size_t>(to)]), 2});
    pair->Conversions.SetItems(std::move(items));
    FillConversionList();
}

void TfrmKonwersjaLista::RemoveClicked() {
    const int row = lsbLista->currentRow();
    const auto pair = SelectedPair();
    if (row < 0 || !pair) return;
    std::vector<TUnitConversionItem> items = pair->Conversions.Items();
    // Guards the erase in case the stored items have become fewer since the list was filled.
    if (row >= static_cast<int>(items.size())) return;
    items.erase(items.begin() + row);
    pair->Conversions.SetItems(std::move(items));
    FillConversionList();
}
