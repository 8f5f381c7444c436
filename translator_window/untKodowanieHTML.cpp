/*
 * Offers encodings in a drop-down list and turns the selected row back into an encoding id. Both
 * directions use the one table OfferedEncodings, so rows and ids stay in step: row 0 means no
 * conversion and row i is table entry i - 1. The dialog places the same list in a fixed layout and
 * refills it whenever its texts are applied.
 */
#include "translator_window/untKodowanieHTML.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

#include <array>

#include "dictionary_window/untSUWspolne.h"
#include "settings/qt/untTransUstawieniaQt.h"

namespace {

// The encodings of the items after the first, in their order.
constexpr std::array<TEncodingId, 4> OfferedEncodings{EncodingWindows1250, EncodingWindows1252, EncodingIso88592,
                                                      EncodingUtf8};

} // namespace

void FillEncodingCombo(QComboBox* box) {
    // Clearing and adding change the current index; blocked signals keep listeners from taking the
    // refill for a choice.
    const QSignalBlocker quiet(box);
    box->clear();
    box->addItem(UiTextQ(2245));
    for (TEncodingId id : OfferedEncodings) box->addItem(QString::fromStdString(EncodingName(id)));
    box->setCurrentIndex(0);
}

bool EncodingChosen(const QComboBox* box) { return box->currentIndex() > 0; }

TEncodingId ChosenEncoding(const QComboBox* box) {
    const int index = box->currentIndex();
    // An empty box has index -1 and counts as no conversion, like row 0. Row 4 gives entry 3,
    // UTF-8.
    if (index < 1 || index > static_cast<int>(OfferedEncodings.size())) return 0;
    return OfferedEncodings[static_cast<std::size_t>(index - 1)];
}

TfrmKodowanie::TfrmKodowanie(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmKodowanie"));
    setFixedSize(258, 136);
    gbxKodowanie = new QGroupBox(this);
    gbxKodowanie->setGeometry(8, 4, 242, 90);
    cmbKodowanie = new QComboBox(gbxKodowanie);
    cmbKodowanie->setGeometry(12, 24, 218, 23);
    chbZastosujDoWszystkich = new QCheckBox(gbxKodowanie);
    chbZastosujDoWszystkich->setGeometry(12, 58, 218, 19);
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setGeometry(48, 103, 97, 25);
    btnOK->setDefault(true);
    btnAnuluj = PlainButton(this);
    btnAnuluj->setGeometry(153, 103, 97, 25);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);
    ApplyTexts();
    AddWindowHandlers(this, [] {}, [this] { ApplyTexts(); });
}

void TfrmKodowanie::ApplyTexts() {
    setFont(InterfaceWidgetFont());
    setWindowTitle(UiTextQ(2242));
    gbxKodowanie->setTitle(UiTextQ(2243));
    chbZastosujDoWszystkich->setText(UiTextQ(2244));
    btnAnuluj->setText(UiTextQ(23));
    // The first item's text depends on the language, so the list is rebuilt, which also puts the
    // selection back on the first item.
    FillEncodingCombo(cmbKodowanie);
}

TfrmKodowanie& frmKodowanie() {
    // Made at the first call and never deleted, so the reference stays valid; the QApplication
    // must exist by then.
    static auto* dialog = new TfrmKodowanie;
    return *dialog;
}
