/*
 * Shows and edits the words of a translation direction that are to stay untranslated, each with a
 * flag for ignoring case and one for covering inflected forms. SetPair takes the sub-set of the
 * direction, and the other methods reach its word list through View(), which is null until then. A
 * list row is the index of a word in that view, so each change is saved and the list refilled
 * before a row is used again. The text of the edit governs the add button, the current row the
 * remove button.
 */
#include "dictionary_window/untSlowaNietlumaczone.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/untOpcjeWspolne.h"
#include "dictionary_window/untSUWspolne.h"
#include "dictionary_window/untUserDataLists.h"
#include "foundation/untCodePages.h"
#include "settings/qt/untDialogOwner.h"
#include "settings/qt/untKeyTyping.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untSettingsLists.h"
#include "settings/untTransUstawienia.h"

namespace {

// Blanks and control characters do not make a word.
QString TrimmedWord(const QString& text) {
    // Only the ends are trimmed: a tab, "New York" and a blank give "New York" with its inner
    // blank kept. For text of blanks alone the first loop runs to the end, the second stops at
    // once, and the result is empty.
    qsizetype begin = 0, end = text.size();
    while (begin < end && (text[begin].isSpace() || text[begin].unicode() < 32)) ++begin;
    while (end > begin && (text[end - 1].isSpace() || text[end - 1].unicode() < 32)) --end;
    return text.mid(begin, end - begin);
}

} // namespace

TfrmSlowaNietlumaczone::TfrmSlowaNietlumaczone(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmSlowaNietlumaczone"));
    QHBoxLayout* top = DirectionRow(this, lblDirection, cmbDirection);
    edtSlowo = new QLineEdit(this);
    btnDodaj = new QPushButton(this);
    btnDodaj->setDefault(true);
    chbIngorujWielkosc = new QCheckBox(this);
    chbUwzgledniajFormy = new QCheckBox(this);
    lsbNieTlum = new QListWidget(this);
    btnUsun = new QPushButton(this);
    btnZamknij = new QPushButton(this);
    for (QPushButton* button : {btnUsun, btnZamknij}) button->setAutoDefault(false);

    auto* word = new QHBoxLayout;
    word->addWidget(edtSlowo, 1);
    word->addWidget(btnDodaj);
    auto* flags = new QHBoxLayout;
    flags->addWidget(chbIngorujWielkosc);
    flags->addWidget(chbUwzgledniajFormy);
    flags->addStretch(1);
    QHBoxLayout* buttons = ButtonRow({btnUsun}, {btnZamknij});
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(word);
    layout->addLayout(flags);
    layout->addWidget(lsbNieTlum, 1);
    layout->addLayout(buttons);

    // The activated signal comes only from a choice by the user, so selecting a row from code does
    // not lead back into SetPair.
    connect(cmbDirection, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (const TTranslationPairItem* item = Settings().Pairs().GetItem(index)) SetPair(item->Pair);
    });
    connect(edtSlowo, &QLineEdit::textChanged, this, [this] { WordChanged(); });
    // This window is not a QDialog, where the default button would take Enter, so Enter in the
    // edit is wired by hand. It also arrives with nothing typed, hence the test of the button.
    connect(edtSlowo, &QLineEdit::returnPressed, this, [this] {
        if (btnDodaj->isEnabled()) AddClicked();
    });
    connect(btnDodaj, &QPushButton::clicked, this, [this] { AddClicked(); });
    connect(lsbNieTlum, &QListWidget::currentRowChanged, this, [this] { UpdateRemoveButton(); });
    connect(btnUsun, &QPushButton::clicked, this, [this] { RemoveClicked(); });
    // Hides the window and does not destroy it, because frmSlowaNietlumaczone() hands out the same
    // instance again.
    connect(btnZamknij, &QPushButton::clicked, this, &QWidget::hide);
    SetCancelButton(*btnZamknij);

    ApplyTexts();
    WordChanged();
    UpdateRemoveButton();
    if (TranslatorMode()) AddWindowHandlers(this, [this] { ApplySettings(); }, [this] { ApplyTexts(); });
}

TTransSlownikNieTlum* TfrmSlowaNietlumaczone::View() const { return subSet_ ? &subSet_->NoTranslateView : nullptr; }

void TfrmSlowaNietlumaczone::ApplySettings() {
    FillPairBox(cmbDirection, direction_);
    HookEditKeys(edtSlowo, TEditKeyKind::Plain);
}

void TfrmSlowaNietlumaczone::ApplyTexts() {
    setFont(InterfaceWidgetFont());
    setWindowTitle(OptionText(2051));
    lblDirection->setText(OptionText(165));
    btnDodaj->setText(OptionText(26));
    chbIngorujWielkosc->setText(OptionText(2052));
    chbUwzgledniajFormy->setText(OptionText(690));
    btnUsun->setText(OptionText(27));
    btnZamknij->setText(OptionText(25));
    RenamePairBox(cmbDirection, direction_);
    // The rows carry flag captions in the interface language, so they have to be written again
    // along with the other texts.
    if (direction_ != 0) FillList();    // Of fixed size, yet as wide as the captions of the language need.
    // The new captions' widths reach the nested layouts only when each is
    // laid out again.
    layout()->invalidate();
    for (QWidget* panel : findChildren<QWidget*>())
        if (panel->layout()) panel->layout()->activate();
    layout()->activate();
    // The width is at least 420 and grows with the captions, while the height stays 380: a hint of
    // 500 gives 500 by 380, a hint of 300 gives 420 by 380.
    setFixedSize(QSize(420, 380).expandedTo(QSize(layout()->totalSizeHint().width(), 0)));
}

void TfrmSlowaNietlumaczone::ShowForPair(TDirectionId direction) {
    SetPair(direction);
    // SetPair returns early when TakeDirection reports nothing to do, so the list is filled here
    // as well to show the present words.
    FillList();
    ShowOver(*this);
    edtSlowo->clear();
    edtSlowo->setFocus();
}

void TfrmSlowaNietlumaczone::SetPair(TDirectionId direction) {
    // Has to come first: the steps below use source_ and target_, which are handed to this call to
    // be set for the new direction.
    if (!TakeDirection(direction, direction_, source_, target_)) return;
    SetEditTag(edtSlowo, TTransUstawienia::KeyboardLanguage(source_));
    subSet_ = &TakeUserDataPair(*cmbDirection, direction, {{edtSlowo, source_}, {lsbNieTlum, target_}}, true);
    FillList();
}

QString TfrmSlowaNietlumaczone::RowText(int index) const {
    const TTransSlownikNieTlum* view = View();
    if (!view) return QString();
    QString text = QString::fromStdU16String(LangTextToWide(view->WordAt(index), source_));
    const std::uint16_t flags = view->FlagsAt(index);
    if (flags & NoTranslateIgnoreCase) text += QStringLiteral(" [%1]").arg(OptionText(2053));
    if (flags & NoTranslateWithForms) text += QStringLiteral(" [%1]").arg(OptionText(2054));
    return text;
}

void TfrmSlowaNietlumaczone::FillList() {
    // Read before the refill, which may lose the current row. It is restored by number and not by
    // word, so after a change to the list it can stand on another word.
    const int row = lsbNieTlum->currentRow();
    const TTransSlownikNieTlum* view = View();
    FillListRows(*lsbNieTlum, 0, view ? view->Count() : 0, [this](int i) { return RowText(i); });
    // A refill for the interface language keeps the row.
    if (row >= 0 && row < lsbNieTlum->count()) {
        const QSignalBlocker quiet(lsbNieTlum);
        lsbNieTlum->setCurrentRow(row);
    }
    UpdateRemoveButton();
}

void TfrmSlowaNietlumaczone::AddClicked() {
    TTransSlownikNieTlum* view = View();
    QString word = TrimmedWord(edtSlowo->text());
    if (!view || word.isEmpty()) return;
    // A word that ignores case is stored in lower case, "Berlin" as "berlin", and the same form is
    // used to find its row again below.
    if (chbIngorujWielkosc->isChecked()) word = word.toLower();
    std::uint16_t flags = 0;
    if (chbIngorujWielkosc->isChecked()) flags |= NoTranslateIgnoreCase;
    if (chbUwzgledniajFormy->isChecked()) flags |= NoTranslateWithForms;
    int index = -1;
    const TNoTranslateAdd result = view->AddWordW(word.toStdU16String(), flags, index);
    // A word the list cannot hold stays in the edit for the user to change.
    if (result == TNoTranslateAdd::Refused) return;
    // Only a word that was really added is saved. Saving can move the rows, so its index is looked
    // up anew; for a word not added, the index set by AddWordW is used as it is.
    if (result == TNoTranslateAdd::Added) {
        SaveAndFill();
        view->FindWord(WideToLangText(word.toStdU16String(), source_), index);
    }
    {
        // With signals blocked, the row change does not reach UpdateRemoveButton, which is
        // therefore called at the end.
        const QSignalBlocker quiet(lsbNieTlum);
        lsbNieTlum->setCurrentRow(index);
    }
    edtSlowo->clear();
    UpdateRemoveButton();
}

void TfrmSlowaNietlumaczone::RemoveClicked() {
    TTransSlownikNieTlum* view = View();
    const int row = lsbNieTlum->currentRow();
    // The deletion stands last in the condition, so it runs only for an existing row, and a failed
    // one ends here without a save.
    if (!view || row < 0 || row >= lsbNieTlum->count() || !view->DeleteWord(row)) return;
    SaveAndFill();
    {
        // FillList has just restored the old row number, which now belongs to the next word: after
        // B is removed from A, B, C, row 1 is C. Clearing the selection keeps a second click from
        // removing that word too.
        const QSignalBlocker quiet(lsbNieTlum);
        lsbNieTlum->setCurrentRow(-1);
    }
    UpdateRemoveButton();
}

void TfrmSlowaNietlumaczone::SaveAndFill() {
    // Needs a sub-set; both callers have checked View() before they get here.
    SaveChangedUserData(subSet_->Owner);
    // The save took in what other running copies wrote meanwhile, so the
    // rows are read again: a row removes the word of its index.
    FillList();
}

// Uses the same trimming as AddClicked, so an enabled button means there is a word to add.
void TfrmSlowaNietlumaczone::WordChanged() { btnDodaj->setEnabled(!TrimmedWord(edtSlowo->text()).isEmpty()); }

void TfrmSlowaNietlumaczone::UpdateRemoveButton() {
    // The current row is -1 when none is selected, which disables the button.
    const int row = lsbNieTlum->currentRow();
    btnUsun->setEnabled(row >= 0 && row < lsbNieTlum->count());
}

TfrmSlowaNietlumaczone& frmSlowaNietlumaczone() { return SharedWindow<TfrmSlowaNietlumaczone>(); }
