/*
 * Runs the non-modal search dialog, which passes a pattern and two options to SearchHandler and
 * does no searching itself. ShowForPair prepares the pattern edit for the direction, copies the
 * two options from the settings and shows the dialog; a click on either box writes both back. Each
 * change of the pattern decides which controls are enabled. The search button does not end the
 * dialog, so the same pattern can be searched again, and closing only hides the one shared
 * instance.
 */
#include "dictionary_window/untSzukaj.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "dictionary_window/untOpcjeWspolne.h"
#include "dictionary_window/untSUWspolne.h"
#include "settings/qt/untDialogOwner.h"
#include "settings/qt/untKeyTyping.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untSettingsFont.h"
#include "settings/untTransUstawienia.h"

TfrmSzukaj::TfrmSzukaj(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint) {
    setObjectName(QStringLiteral("frmSzukaj"));
    setModal(false);
    lblSzukaj = new QLabel(this);
    edtSzukaj = new QLineEdit(this);
    lblSzukaj->setBuddy(edtSzukaj);
    lblInfo = new QLabel(this);
    chbMatchCase = new QCheckBox(this);
    chbWholeWord = new QCheckBox(this);
    btnSzukaj = new QPushButton(this);
    btnSzukaj->setDefault(true);
    btnZamknij = new QPushButton(this);
    btnZamknij->setAutoDefault(false);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblSzukaj);
    layout->addWidget(edtSzukaj);
    layout->addWidget(lblInfo);
    layout->addWidget(chbMatchCase);
    layout->addWidget(chbWholeWord);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnSzukaj);
    buttons->addWidget(btnZamknij);
    layout->addLayout(buttons);
    setFixedSize(360, 200);

    connect(edtSzukaj, &QLineEdit::textChanged, this, [this] { PatternChanged(); });
    // Connected to clicked, not toggled, because setChecked in ShowForPair must not store
    // anything. With toggled, both settings true and both boxes clear, checking the first box
    // would store WholeWord as false before ShowForPair reads it.
    connect(chbMatchCase, &QCheckBox::clicked, this, [this] { CheckBoxClicked(); });
    connect(chbWholeWord, &QCheckBox::clicked, this, [this] { CheckBoxClicked(); });
    connect(btnSzukaj, &QPushButton::clicked, this, [this] { SearchClicked(); });
    connect(btnZamknij, &QPushButton::clicked, this, &QDialog::reject);

    ApplyTexts();
    PatternChanged();
    // Only in this application mode does the dialog register for changes of settings and language;
    // otherwise its texts stay as the constructor set them unless ApplyTexts is called from
    // outside.
    if (AppMode() == AppModeExtDict)
        AddWindowHandlers(this, [this] { ApplySettings(); }, [this] { ApplyTexts(); });
}

void TfrmSzukaj::ApplySettings() { HookEditKeys(edtSzukaj, TEditKeyKind::Plain); }

void TfrmSzukaj::ApplyTexts() {
    setFont(InterfaceWidgetFont());
    setWindowTitle(OptionText(1761));
    lblSzukaj->setText(OptionText(1762));
    lblInfo->setText(OptionText(1763));
    chbMatchCase->setText(OptionText(1764));
    chbWholeWord->setText(OptionText(1765));
    btnSzukaj->setText(OptionText(612));
    btnZamknij->setText(OptionText(25));
}

void TfrmSzukaj::ShowForPair(TDirectionId direction) {
    SetPair(direction);
    chbMatchCase->setChecked(Settings().MatchCase);
    chbWholeWord->setChecked(Settings().WholeWord);
    ShowOver(*this);
}

void TfrmSzukaj::SetPair(TDirectionId direction) {
    // direction_ starts at 0, so a first call with direction 0 also returns here and leaves font
    // and tag untouched.
    if (direction == direction_) return;
    direction_ = direction;
    const TLanguageId source = DirectionSource(direction);
    ApplyFontToEdit(edtSzukaj, Settings().CzcionkaInterfejsu.Get(), source,
                    FontPropName | FontPropSize | FontPropCharset);
    SetEditTag(edtSzukaj, TTransUstawienia::KeyboardLanguage(source));
}

void TfrmSzukaj::PatternChanged() {
    const QString pattern = edtSzukaj->text();
    btnSzukaj->setEnabled(!pattern.isEmpty());
    // A pattern with "*" matches whole headwords, so whole words do not apply.
    chbWholeWord->setEnabled(!pattern.contains(QLatin1Char('*')));
}

void TfrmSzukaj::CheckBoxClicked() {
    Settings().MatchCase = chbMatchCase->isChecked();
    Settings().WholeWord = chbWholeWord->isChecked();
}

void TfrmSzukaj::SearchClicked() {
    // With no handler set the press does nothing; calling an empty std::function would throw.
    if (SearchHandler) SearchHandler(this, edtSzukaj->text(), chbMatchCase->isChecked(), chbWholeWord->isChecked());
}

namespace {
TfrmSzukaj* sharedDialog = nullptr;
}

TfrmSzukaj& frmSzukaj() {
    if (!sharedDialog) {
        sharedDialog = new TfrmSzukaj();
        // The dialog has no parent to delete it, and a widget must not outlive the application
        // object. The routine runs while that object is being destroyed, and the pointer is
        // cleared so that it never refers to the deleted dialog.
        qAddPostRoutine([] {
            delete sharedDialog;
            sharedDialog = nullptr;
        });
    }
    return *sharedDialog;
}
