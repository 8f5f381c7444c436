/*
 * Converts a typed number between two units of one group and shows the result as the user types. A
 * change of number, unit or decimals leads to Calculate; a change of group first refills both unit
 * lists through FillUnitLists. UnitCodes links the two lists to the conversion: the row selected
 * in either list is an index into it, so lists and codes must be refilled together. Calculate does
 * nothing but clear the result while the window is hidden, and showEvent makes up for that.
 */
#include "translator_window/untKonwJedn.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QVBoxLayout>

#include <charconv>
#include <cmath>

#include "dictionary_window/untOpcjeWspolne.h"
#include "foundation/untTransTeksty.h"
#include "foundation/untUnits.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTransUstawienia.h"

namespace {

constexpr int GroupCount = 5;
constexpr int SignificantDigits = 9;

// The number of a text with "," or "." as its decimal point; false for
// anything else.
bool ReadNumber(QString text, double& value) {
    // Both separators become a point, so "1,5" reads as 1.5, while "1,000.5" becomes "1.000.5" and
    // is refused at its second point.
    text = text.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    // A character outside Latin-1 may come out as a question mark, which the test below refuses.
    const QByteArray bytes = text.toLatin1();
    const char* end = bytes.constData() + bytes.size();
    if (bytes.isEmpty() || bytes.contains('?')) return false;
    // from_chars ignores the locale and stops at the first character that does not fit, so stop
    // must equal end for the whole text to count. It also accepts "inf" and "nan", which isfinite
    // then refuses.
    const auto [stop, error] = std::from_chars(bytes.constData(), end, value);
    return error == std::errc() && stop == end && std::isfinite(value);
}

} // namespace

TfrmKonwJedn::TfrmKonwJedn(QWidget* parent) : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmKonwJedn"));
    auto* layout = new QGridLayout(this);
    rgJedn = new QGroupBox(this);
    auto* groups = new QVBoxLayout(rgJedn);
    for (int i = 0; i < GroupCount; ++i) {
        auto* button = new QRadioButton(rgJedn);
        groups->addWidget(button);
        GroupButtons.push_back(button);
        // Checking a button from code does not emit clicked, so SetGroup has to call GroupClicked
        // itself.
        connect(button, &QRadioButton::clicked, this, [this] { GroupClicked(); });
    }
    // Radio buttons of one parent exclude each other, so from here on one is checked and Group
    // finds it.
    GroupButtons[0]->setChecked(true);
    edtLiczba = new QLineEdit(QStringLiteral("1"), this);
    cmbJednostki1 = new QComboBox(this);
    Label1 = new QLabel(QStringLiteral("="), this);
    QFont big = Label1->font();
    big.setPixelSize(27);
    Label1->setFont(big);
    edtWynik = new QLineEdit(this);
    edtWynik->setReadOnly(true);
    // The Tab key passes over the result, but a click still focuses it so that its text can be
    // selected and copied.
    edtWynik->setFocusPolicy(Qt::ClickFocus);
    cmbJednostki2 = new QComboBox(this);
    lblCyfry = new QLabel(this);
    edtCyfry = new QSpinBox(this);
    edtCyfry->setRange(0, 9);
    edtCyfry->setValue(2);
    btnZamknij = new QPushButton(this);
    auto* digits = new QHBoxLayout();
    digits->addWidget(lblCyfry);
    digits->addWidget(edtCyfry);
    digits->addStretch(1);
    layout->addWidget(rgJedn, 0, 0, 4, 1);
    layout->addWidget(edtLiczba, 0, 1);
    layout->addWidget(cmbJednostki1, 0, 2);
    layout->addWidget(Label1, 1, 1, 1, 2, Qt::AlignCenter);
    layout->addWidget(edtWynik, 2, 1);
    layout->addWidget(cmbJednostki2, 2, 2);
    layout->addLayout(digits, 3, 1, 1, 2);
    layout->addWidget(btnZamknij, 4, 2);
    layout->setColumnStretch(1, 1);
    layout->setColumnStretch(2, 1);
    resize(382, 189);

    connect(edtLiczba, &QLineEdit::textChanged, this, [this] { Calculate(); });
    connect(cmbJednostki1, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { Calculate(); });
    connect(cmbJednostki2, qOverload<int>(&QComboBox::currentIndexChanged), this, [this] { Calculate(); });
    connect(edtCyfry, qOverload<int>(&QSpinBox::valueChanged), this, [this] { Calculate(); });
    connect(btnZamknij, &QPushButton::clicked, this, &QWidget::close);

    // The settings keep the handler, which may outlive this window; the QPointer turns null when
    // the window is destroyed and the call is then skipped.
    QPointer<TfrmKonwJedn> self(this);
    Settings().AddLanguageHandler([self] {
        if (self) self->ApplyInterfaceTexts();
    });
    ApplyInterfaceTexts();
}

void TfrmKonwJedn::ApplyInterfaceTexts() {
    setFont(InterfaceWidgetFont());
    setWindowTitle(OptionText(1091));
    rgJedn->setTitle(OptionText(1092));
    for (int i = 0; i < GroupCount; ++i) GroupButtons[static_cast<std::size_t>(i)]->setText(OptionText(1093 + i));
    lblCyfry->setText(QStringLiteral("Cyfry po przecinku:"));
    btnZamknij->setText(OptionText(25));
    // The unit names follow the interface language as well, so the lists are rebuilt and both
    // return to their first unit.
    FillUnitLists();
}

int TfrmKonwJedn::Group() const {
    for (int i = 0; i < GroupCount; ++i)
        if (GroupButtons[static_cast<std::size_t>(i)]->isChecked()) return i;
    return 0;
}

void TfrmKonwJedn::SetGroup(int group) {
    if (group < 0 || group >= GroupCount) return;
    GroupButtons[static_cast<std::size_t>(group)]->setChecked(true);
    GroupClicked();
}

void TfrmKonwJedn::FillUnitLists() {
    // Filling a box changes its current index, which would run Calculate on half-filled lists.
    const QSignalBlocker block1(cmbJednostki1);
    const QSignalBlocker block2(cmbJednostki2);
    UnitCodes.clear();
    cmbJednostki1->clear();
    cmbJednostki2->clear();
    // The first unit of each group; the group runs to the next one's.
    static constexpr int GroupStarts[GroupCount + 1] = {1, 10, 14, 20, 27, UnitCount + 1};
    // Group 1 covers the codes from 10 up to but not including 14, so its row 2 is code 12. The
    // last entry, UnitCount + 1, closes the last group in the same way.
    const int group = Group();
    for (int code = GroupStarts[group]; code < GroupStarts[group + 1]; ++code) {
        UnitCodes.push_back(code);
        const QString name =
            QString::fromStdU16String(UnitNameText(Settings().JezykInterfejsu, static_cast<TUnitCode>(code), false));
        cmbJednostki1->addItem(name);
        cmbJednostki2->addItem(name);
    }
    cmbJednostki1->setCurrentIndex(0);
    cmbJednostki2->setCurrentIndex(0);
}

void TfrmKonwJedn::GroupClicked() {
    FillUnitLists();
    // The old result belongs to units no longer listed. The refill sent no signals, so the new
    // calculation is started here; for a hidden window it waits for showEvent.
    edtWynik->clear();
    if (isVisible()) Calculate();
}

void TfrmKonwJedn::Calculate() {
    // Cleared first, so that the early return below leaves no result of an earlier input.
    edtWynik->clear();
    const int from = cmbJednostki1->currentIndex();
    const int to = cmbJednostki2->currentIndex();
    if (!isVisible() || from < 0 || to < 0 || edtLiczba->text().isEmpty()) return;
    double value = 0;
    if (!ReadNumber(edtLiczba->text(), value)) {
        // Text that is not a number puts a message in the result box in place of a value.
        edtWynik->setText(OptionText(2061));
        return;
    }
    const double result = ConvertUnit(static_cast<TUnitCode>(UnitCodes[static_cast<std::size_t>(from)]),
                                      static_cast<TUnitCode>(UnitCodes[static_cast<std::size_t>(to)]), value);
    // At most 9 significant digits, then the decimals asked for.
    const double rounded = QString::number(result, 'g', SignificantDigits).toDouble();
    QLocale locale;
    // Group separators are switched on even where the default locale omits them.
    locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
    // Rounding to significant digits came first: 1234567.891234 is by now 1234567.89, and asking
    // for nine decimals adds zeros, not further digits of the result.
    edtWynik->setText(locale.toString(rounded, 'f', edtCyfry->value()));
}

void TfrmKonwJedn::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    edtLiczba->setFocus();
    // The window already counts as visible during its show event, so Calculate passes its
    // visibility test here.
    Calculate();
}
