/*
 * Asks for the begin and end marks of a stretch to translate and keeps OK disabled until they can
 * be used. Every change of a mark or of the ENTER box leads to edtZnakOdChange, which tests the
 * same trimmed marks that BeginMark and EndMark give the caller. The check is repeated on each
 * show, after the dialog has been centred over its parent.
 */
#include "dictionary_window/untTester.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dictionary_window/untSUWspolne.h"

TfrmTester::TfrmTester(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmTester"));
    setWindowTitle(QStringLiteral("Tester 2 - tłumacz od znaku do znaku"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout();
    edtZnakOd = new QLineEdit(this);
    edtZnakDo = new QLineEdit(this);
    edtZnakNieprzetlumaczone = new QLineEdit(this);
    form->addRow(QStringLiteral("Tłumacz od znaku:"), edtZnakOd);
    form->addRow(QStringLiteral("Tłumacz do znaku:"), edtZnakDo);
    chbEnterZnakDo = new QCheckBox(QStringLiteral("ENTER = do znaku"), this);
    chbEnterZnakDo->setChecked(true);
    form->addRow(QString(), chbEnterZnakDo);
    chbInicjalizuj = new QCheckBox(QStringLiteral("Inicjalizuj"), this);
    chbInicjalizuj->setChecked(true);
    form->addRow(QString(), chbInicjalizuj);
    form->addRow(QStringLiteral("Zaznacz nieprzetłumaczone znakiem: "), edtZnakNieprzetlumaczone);
    layout->addLayout(form);
    auto* buttons = new QHBoxLayout();
    btnOK = new QPushButton(QStringLiteral("OK"), this);
    btnOK->setDefault(true);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(edtZnakOd, &QLineEdit::textChanged, this, [this] { edtZnakOdChange(); });
    connect(edtZnakDo, &QLineEdit::textChanged, this, [this] { edtZnakOdChange(); });
    connect(chbEnterZnakDo, &QCheckBox::toggled, this, [this] { edtZnakOdChange(); });
    // Both marks start empty and no signal has come yet, so this call is what disables OK at
    // first.
    edtZnakOdChange();
}

QString TfrmTester::BeginMark() const { return edtZnakOd->text().trimmed(); }

QString TfrmTester::EndMark() const { return edtZnakDo->text().trimmed(); }

void TfrmTester::edtZnakOdChange() {
    const QString begin = BeginMark();
    const QString end = EndMark();
    // Begin "#" with an empty end passes while the ENTER box is checked. Begin "*" with end " * "
    // fails in either case, because the trimmed marks are equal.
    btnOK->setEnabled(!begin.isEmpty() && (!end.isEmpty() || chbEnterZnakDo->isChecked()) && begin != end);
}

void TfrmTester::FormShow() { edtZnakOdChange(); }

void TfrmTester::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // rect().center() is half the dialog's size: for a parent centred at (500, 400) and a 300 by
    // 200 dialog it is (149, 99), so the corner goes to (351, 301). Without a parent the position
    // is left alone.
    if (parentWidget()) move(parentWidget()->geometry().center() - rect().center());
    FormShow();
}

TfrmTester& frmTester() { return SharedWindow<TfrmTester>(); }
