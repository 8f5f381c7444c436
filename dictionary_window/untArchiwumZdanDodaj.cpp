/*
 * Collects a sentence and its translation in two edits and passes them to the sentence view of one
 * direction's sub-set. A run starts in Execute, which picks the pair, records the mode and fills
 * the edits before the modal loop; the add button then calls Store, whose result becomes the
 * dialog's result. The languages and the sub-set chosen by SetPair stay in the object between
 * runs, because one shared instance serves the callers of frmArchiwumZdanDodaj.
 */
#include "dictionary_window/untArchiwumZdanDodaj.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>

#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/untOpcjeWspolne.h"
#include "dictionary_window/untSUWspolne.h"
#include "dictionary_window/untUserDataLists.h"
#include "foundation/untCodePages.h"
#include "settings/qt/untDialogOwner.h"
#include "settings/qt/untKeyTyping.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTransUstawienia.h"

TfrmArchiwumZdanDodaj::TfrmArchiwumZdanDodaj(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmArchiwumZdanDodaj"));
    setModal(true);
    lblZdanie = new QLabel(this);
    edtZdanie = new QLineEdit(this);
    lblZdanie->setBuddy(edtZdanie);
    lblTlumaczenie = new QLabel(this);
    edtTlumaczenie = new QLineEdit(this);
    lblTlumaczenie->setBuddy(edtTlumaczenie);
    chbDodajDoOdwrotnego = new QCheckBox(this);
    btnDodaj = new QPushButton(this);
    btnDodaj->setDefault(true);
    btnAnuluj = new QPushButton(this);
    btnAnuluj->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnDodaj);
    buttons->addWidget(btnAnuluj);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblZdanie);
    layout->addWidget(edtZdanie);
    layout->addWidget(lblTlumaczenie);
    layout->addWidget(edtTlumaczenie);
    layout->addWidget(chbDodajDoOdwrotnego);
    layout->addLayout(buttons);
    setMinimumWidth(MinimumWidth);
    resize(480, sizeHint().height());
    // The height is fixed after the layout is filled, so the user can only change the width.
    setFixedHeight(sizeHint().height());

    connect(edtZdanie, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    connect(edtTlumaczenie, &QLineEdit::textChanged, this, [this] { EditChanged(); });
    connect(btnDodaj, &QPushButton::clicked, this, [this] {
        // A refusal by the archive also closes the dialog, but with Rejected, so the caller can
        // tell that nothing was stored.
        if (btnDodaj->isEnabled()) done(Store() ? QDialog::Accepted : QDialog::Rejected);
    });
    connect(btnAnuluj, &QPushButton::clicked, this, &QDialog::reject);

    ApplyTexts();
    EditChanged();
    if (TranslatorMode()) AddWindowHandlers(this, [this] { ApplySettings(); }, [this] { ApplyTexts(); });
}

void TfrmArchiwumZdanDodaj::ApplySettings() {
    HookEditKeys(edtZdanie, TEditKeyKind::Plain);
    HookEditKeys(edtTlumaczenie, TEditKeyKind::Plain);
}

// The title and the button caption depend on mode_, so Execute sets the mode first and then calls
// this again.
void TfrmArchiwumZdanDodaj::ApplyTexts() {
    setFont(InterfaceWidgetFont());
    setWindowTitle(OptionText(mode_ == ModeChange ? 1983 : mode_ == ModeAddTranslation ? 1982 : 1981));
    lblZdanie->setText(OptionText(1984));
    lblTlumaczenie->setText(OptionText(1985));
    chbDodajDoOdwrotnego->setText(OptionText(1986));
    btnDodaj->setText(mode_ == ModeChange ? QStringLiteral("OK") : OptionText(26));
    btnAnuluj->setText(OptionText(23));
}

// Does nothing for direction 0 or the direction already set, so an earlier pair and its sub-set
// stay in force. For a new direction each edit gets the font and keyboard language of its own
// side.
void TfrmArchiwumZdanDodaj::SetPair(TDirectionId direction) {
    if (direction == direction_ || direction == 0) return;
    direction_ = direction;
    source_ = DirectionSource(direction);
    target_ = DirectionTarget(direction);
    const TSettingsFont font = Settings().CzcionkaInterfejsu.Get();
    const int mask = FontPropName | FontPropSize | FontPropCharset;
    ApplyFontToEdit(edtZdanie, font, source_, mask);
    ApplyFontToEdit(edtTlumaczenie, font, target_, mask);
    SetEditTag(edtZdanie, TTransUstawienia::KeyboardLanguage(source_));
    SetEditTag(edtTlumaczenie, TTransUstawienia::KeyboardLanguage(target_));
    // The set is loaded before its sub-set is taken, since Store writes through this pointer.
    Settings().LoadDictionarySet(source_, target_, true, false);
    subSet_ = &DictionarySets().SubSetOfPair(source_, target_, ClientKeyOtherWindows);
}

int TfrmArchiwumZdanDodaj::Execute(TDirectionId direction, const QString& sentence, int mode,
                                   const QString& translation) {
    SetPair(direction);
    mode_ = mode;
    ApplyTexts();
    edtZdanie->setText(sentence);
    edtTlumaczenie->setText(translation);
    // The edit's text will be changed by the user, so the original is kept apart:
    // ChangeTranslation needs it to name the translation being replaced.
    oldTranslation_ = translation;
    // In modes 1 and 2 the sentence identifies an existing entry, so only its translation may be
    // edited.
    edtZdanie->setReadOnly(mode != ModeAdd);
    chbDodajDoOdwrotnego->setEnabled(mode != ModeChange);
    EditChanged();
    (mode == ModeAdd ? edtZdanie : edtTlumaczenie)->setFocus();
    return ExecOver(*this);
}

void TfrmArchiwumZdanDodaj::EditChanged() {
    btnDodaj->setEnabled(!edtZdanie->text().isEmpty() && !edtTlumaczenie->text().isEmpty());
}

bool TfrmArchiwumZdanDodaj::Store() {
    if (!subSet_) return false;
    TTransSlownikZdan& view = subSet_->SentenceView;
    // Each text is converted with the language of its own side; swapping source_ and target_ here
    // would encode the letters for the wrong language.
    const std::string sentence = WideToLangText(edtZdanie->text().toStdU16String(), source_);
    const std::string translation = WideToLangText(edtTlumaczenie->text().toStdU16String(), target_);
    const bool stored =
        mode_ == ModeChange
            ? view.ChangeTranslation(sentence, WideToLangText(oldTranslation_.toStdU16String(), target_), translation)
            : view.AddTranslation(sentence, translation);
    if (!stored) return false;
    SaveChangedUserData(subSet_->Owner);
    // The mode is tested as well as the box, because a disabled box keeps the check mark it had in
    // an earlier run.
    if (mode_ != ModeChange && chbDodajDoOdwrotnego->isChecked()) {
        // A set that was never loaded would take the pair but never write
        // it: its archive file is read (quietly) first, so the save finds it.
        Settings().LoadDictionarySet(target_, source_, true, false);
        TPodZestawSlownikow& reverse =
            DictionarySets().SubSetOfDirection(LanguagesToDirection(target_, source_), ClientKeyOtherWindows);
        // The roles are swapped: the translation becomes the sentence. A refusal here only skips
        // the second save; the result stays true because the main direction is already stored.
        if (reverse.SentenceView.AddTranslation(translation, sentence)) SaveChangedUserData(reverse.Owner);
    }
    return true;
}

namespace {
TfrmArchiwumZdanDodaj* sharedDialog = nullptr;
}

TfrmArchiwumZdanDodaj& frmArchiwumZdanDodaj() {
    if (!sharedDialog) {
        sharedDialog = new TfrmArchiwumZdanDodaj();
        // The dialog has no parent to delete it, and a widget must not outlive the application
        // object, so it is deleted while that object is being destroyed. Clearing the pointer
        // keeps it from dangling.
        qAddPostRoutine([] {
            delete sharedDialog;
            sharedDialog = nullptr;
        });
    }
    return *sharedDialog;
}
