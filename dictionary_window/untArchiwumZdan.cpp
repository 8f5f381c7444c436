/*
 * Lets the user browse, search and edit a language pair's archive of sentences and their
 * translations, one page at a time. SetPair binds the window to the pair's sub set; UpdateCounts
 * then reads the size of its sentence view, FillPage writes the visible rows, and SelectSentence
 * lists the translations of the chosen one. UpdateCounts has to run before FillPage, which relies
 * on total_ and rows_. The view's ResultMode switches the same path between the whole archive and
 * the hits of a search. Outside that mode the page follows changes through SentencesChanged; in
 * it, the commands repeat the search with RefreshHits.
 */
#include "dictionary_window/untArchiwumZdan.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/untArchiwumZdanDodaj.h"
#include "dictionary_window/untOpcjeWspolne.h"
#include "dictionary_window/untPagedList.h"
#include "dictionary_window/untSUWspolne.h"
#include "dictionary_window/untUserDataLists.h"
#include "foundation/untCodePages.h"
#include "settings/qt/untDialogOwner.h"
#include "settings/qt/untKeyTyping.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untSettingsLists.h"
#include "settings/untTransUstawienia.h"

TfrmArchiwumZdan::TfrmArchiwumZdan(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmArchiwumZdan"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    QHBoxLayout* top = DirectionRow(this, lblDirection, cmbDirection);

    pnlSzukaj = new QWidget(this);
    lblSzukaj = new QLabel(pnlSzukaj);
    edtSzukaj = new QLineEdit(pnlSzukaj);
    lblSzukaj->setBuddy(edtSzukaj);
    chbCaleSlowa = new QCheckBox(pnlSzukaj);
    chbMatchCase = new QCheckBox(pnlSzukaj);
    btnSzukaj = PlainButton(pnlSzukaj);
    btnPokazWszystkie = PlainButton(pnlSzukaj);
    auto* search = new QGridLayout(pnlSzukaj);
    search->setContentsMargins(0, 0, 0, 0);
    search->addWidget(lblSzukaj, 0, 0);
    search->addWidget(edtSzukaj, 0, 1, 1, 4);
    search->addWidget(chbCaleSlowa, 1, 1);
    search->addWidget(chbMatchCase, 1, 2);
    search->addWidget(btnSzukaj, 1, 3);
    search->addWidget(btnPokazWszystkie, 1, 4);
    search->setColumnStretch(2, 1);

    lblZdania = new QLabel(this);
    pnlZdania = new TPagedList(this);
    lsbZdania = pnlZdania->List;
    scbZdania = pnlZdania->ScrollBar;
    lsbZdania->setFrameShape(QFrame::StyledPanel);
    lblZdania->setBuddy(lsbZdania);
    // The list holds only the rows of the visible page, so its own key handling could not go past
    // them; eventFilter hands its keys to the panel first.
    lsbZdania->installEventFilter(this);
    btnDodaj = PlainButton(this);
    btnUsun = PlainButton(this);
    QHBoxLayout* sentenceButtons = ButtonRow({btnDodaj, btnUsun});

    lblTlum = new QLabel(this);
    lsbTlum = new QListWidget(this);
    lblTlum->setBuddy(lsbTlum);
    lsbTlum->setFixedHeight(90);
    btnDodajTlum = PlainButton(this);
    btnUsunTlum = PlainButton(this);
    btnEdytujTlum = PlainButton(this);
    QHBoxLayout* translationButtons = ButtonRow({btnDodajTlum, btnEdytujTlum, btnUsunTlum});

    chbUzywajArchiwum = new QCheckBox(this);
    chbTlumaczenieDoArchiwum = new QCheckBox(this);
    lblProcent = new QLabel(this);
    updProcent = new QSpinBox(this);
    updProcent->setRange(50, 100);
    updProcent->setSingleStep(10);
    updProcent->setFixedWidth(64);
    // Only the arrows change the level, so it stays on a step of 10.
    edtProcent = updProcent->findChild<QLineEdit*>();
    if (edtProcent) edtProcent->setReadOnly(true);
    lblProcent2 = new QLabel(QStringLiteral("%"), this);
    auto* level = new QHBoxLayout;
    level->addWidget(lblProcent);
    level->addWidget(updProcent);
    level->addWidget(lblProcent2);
    level->addStretch(1);

    stbZdania = new QStatusBar(this);
    stbZdania->setSizeGripEnabled(false);
    btnZamknij = PlainButton(this);
    QHBoxLayout* bottom = ButtonRow({}, {btnZamknij});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(pnlSzukaj);
    layout->addWidget(lblZdania);
    layout->addWidget(pnlZdania, 1);
    layout->addLayout(sentenceButtons);
    layout->addWidget(lblTlum);
    layout->addWidget(lsbTlum);
    layout->addLayout(translationButtons);
    layout->addWidget(chbUzywajArchiwum);
    layout->addWidget(chbTlumaczenieDoArchiwum);
    layout->addLayout(level);
    layout->addLayout(bottom);
    layout->addWidget(stbZdania);

    // The activated signal comes only from a choice by the user, so filling the box from code does
    // not set the pair again. SetPair returns early when TakeDirection refuses the direction;
    // FillPage here takes the list back to the top in that case too.
    connect(cmbDirection, qOverload<int>(&QComboBox::activated), this, [this](int index) {
        if (const TTranslationPairItem* item = Settings().Pairs().GetItem(index)) {
            SetPair(item->Pair);
            FillPage(0, -1);
        }
    });
    connect(edtSzukaj, &QLineEdit::textChanged, this, [this] { UpdateButtons(); });
    // Enter bypasses the button, so it has to respect the button's state: blank text starts no
    // search.
    connect(edtSzukaj, &QLineEdit::returnPressed, this, [this] {
        if (btnSzukaj->isEnabled()) SearchClicked();
    });
    connect(btnSzukaj, &QPushButton::clicked, this, [this] { SearchClicked(); });
    connect(btnPokazWszystkie, &QPushButton::clicked, this, [this] { ShowAllClicked(); });
    pnlZdania->OnScrolled = [this](int position) { FillPage(position, -1); };
    pnlZdania->OnResized = [this] { ListResized(); };
    // Clicking the row that is already current does not change the current row, so the click needs
    // a handler of its own to show the translations again.
    connect(lsbZdania, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { SelectSentence(lsbZdania->row(item)); });
    // Keys the page does not handle (typing a letter) still show the row's
    // translations.
    connect(lsbZdania, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row >= 0) SelectSentence(row);
    });
    connect(lsbTlum, &QListWidget::itemClicked, this, [this] { UpdateButtons(); });
    connect(lsbTlum, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    connect(btnDodaj, &QPushButton::clicked, this, [this] { AddClicked(); });
    connect(btnUsun, &QPushButton::clicked, this, [this] { DeleteSentenceClicked(); });
    connect(btnDodajTlum, &QPushButton::clicked, this, [this] { AddTranslationClicked(); });
    connect(btnUsunTlum, &QPushButton::clicked, this, [this] { DeleteTranslationClicked(); });
    connect(btnEdytujTlum, &QPushButton::clicked, this, [this] { EditTranslationClicked(); });
    // The check boxes report through clicked, which setChecked does not raise, so ShowForPair can
    // load them without writing to the settings. The spin box below has only valueChanged, and
    // ShowForPair has to block its signals instead.
    connect(chbUzywajArchiwum, &QCheckBox::clicked, this, [](bool on) { Settings().UzywajArchiwum = on; });
    connect(chbTlumaczenieDoArchiwum, &QCheckBox::clicked, this,
            [](bool on) { Settings().TlumaczenieDoArchiwum = on; });
    connect(updProcent, qOverload<int>(&QSpinBox::valueChanged), this,
            [](int value) { Settings().ArchiwumProcent = value; });
    connect(btnZamknij, &QPushButton::clicked, this, &QWidget::hide);
    SetCancelButton(*btnZamknij);

    ApplyTexts();
    UpdateButtons();
    if (TranslatorMode()) AddWindowHandlers(this, [this] { ApplySettings(); }, [this] { ApplyTexts(); });
}

// Null until SetPair has taken a first direction, so callers check it. The view belongs to the sub
// set, not to the window.
TTransSlownikZdan* TfrmArchiwumZdan::View() const { return subSet_ ? &subSet_->SentenceView : nullptr; }

bool TfrmArchiwumZdan::ShowingHits() const { return subSet_ && subSet_->SentenceView.ResultMode; }

int TfrmArchiwumZdan::Position() const { return pnlZdania->Position(); }

// ---------------------------------------------------------------- settings

void TfrmArchiwumZdan::ApplySettings() {
    lblProcent->setVisible(true);
    updProcent->setVisible(true);
    lblProcent2->setVisible(true);
    updProcent->setEnabled(true);
    FillPairBox(cmbDirection, direction_);
    HookEditKeys(edtSzukaj, TEditKeyKind::Plain);
}

void TfrmArchiwumZdan::ApplyTexts() {
    // The font comes first because the window's width is worked out at the end from the captions
    // drawn in it.
    setFont(InterfaceWidgetFont());
    setWindowTitle(OptionText(1961));
    lblDirection->setText(OptionText(165));
    lblSzukaj->setText(OptionText(1975));
    chbCaleSlowa->setText(OptionText(1765));
    chbMatchCase->setText(OptionText(1764));
    btnSzukaj->setText(OptionText(612));
    btnPokazWszystkie->setText(OptionText(1969));
    lblZdania->setText(OptionText(1962));
    btnDodaj->setText(OptionText(26));
    btnUsun->setText(OptionText(27));
    lblTlum->setText(OptionText(1963));
    btnDodajTlum->setText(OptionText(1972));
    btnUsunTlum->setText(OptionText(1973));
    btnEdytujTlum->setText(OptionText(1974));
    chbUzywajArchiwum->setText(OptionText(1964));
    chbTlumaczenieDoArchiwum->setText(OptionText(1965));
    lblProcent->setText(OptionText(1976));
    btnZamknij->setText(OptionText(25));
    RenamePairBox(cmbDirection, direction_);
    if (subSet_ && !ShowingHits()) UpdateCounts();    // Of fixed size, yet as wide as the captions of the language need.
    // The new captions' widths reach the nested layouts only when each is
    // laid out again.
    layout()->invalidate();
    for (QWidget* panel : findChildren<QWidget*>())
        if (panel->layout()) panel->layout()->activate();
    layout()->activate();
    // The captions can only widen the window: a layout needing 610 pixels gives 610 by 600, one
    // needing 500 stays at 560 by 600. The zero height leaves 600 as it is.
    setFixedSize(QSize(560, 600).expandedTo(QSize(layout()->totalSizeHint().width(), 0)));
}

// ---------------------------------------------------------------- direction

void TfrmArchiwumZdan::ShowForPair(TDirectionId direction) {
    SetPair(direction);
    chbUzywajArchiwum->setChecked(Settings().UzywajArchiwum);
    chbTlumaczenieDoArchiwum->setChecked(Settings().TlumaczenieDoArchiwum);
    {
        // Without the blocker valueChanged would write the shown value back to the settings. The
        // spin box clamps to its range, so a stored 40 is shown as 50 while the setting remains 40
        // until the user changes the level.
        const QSignalBlocker quiet(updProcent);
        updProcent->setValue(Settings().ArchiwumProcent);
    }
    // SetPair does this only when it takes a new direction; showing the same pair again must also
    // begin with the whole archive.
    if (TTransSlownikZdan* view = View()) view->SetResultMode(false);
    ShowOver(*this);
    // FillPage does nothing while the window is hidden, so the call within SetPair may have left
    // the rows unwritten. The count and the page are therefore done again after ShowOver.
    UpdateCounts();
    FillPage(0, -1);
}

void TfrmArchiwumZdan::SetPair(TDirectionId direction) {
    if (!TakeDirection(direction, direction_, source_, target_)) return;
    // direction_, source_ and target_ are already the new ones here, but subSet_ still points to
    // the old pair, so this ends the hits in the view being left. It has to stay before the
    // assignment of subSet_.
    if (TTransSlownikZdan* view = View()) view->SetResultMode(false);
    SetEditTag(edtSzukaj, TTransUstawienia::KeyboardLanguage(source_));
    subSet_ = &TakeUserDataPair(*cmbDirection, direction,
                                {{edtSzukaj, source_}, {lsbZdania, source_}, {lsbTlum, target_}}, true);
    // Every view of the pair's archive reports here (a translation run
    // stores through its own); a pair the window has left is not heard.
    QPointer<TfrmArchiwumZdan> self(this);
    DictionarySets().SetOfPair(source_, target_).OnSentencesChanged = [self, direction](TTransSlownikZdan&,
                                                                                       int kind, int index) {
        // The handler stays in the set when the window moves to another pair or is destroyed. The
        // QPointer turns null in the second case; the direction, captured by value, tells the
        // first.
        if (self && self->Direction() == direction) self->SentencesChanged(kind, index);
    };
    UpdateCounts();
    FillPage(0, -1);
}

// ---------------------------------------------------------------- page

void TfrmArchiwumZdan::Status(const QString& text) { stbZdania->showMessage(text); }

// Takes the size of the archive or of the hits, whichever the view is showing, and measures how
// many rows fit. The status line is left alone for hits, since SearchClicked and RefreshHits write
// their own text there.
void TfrmArchiwumZdan::UpdateCounts() {
    const TTransSlownikZdan* view = View();
    total_ = view ? view->Count() : 0;
    rows_ = pnlZdania->FittingRows();
    pnlZdania->SetRange(total_, rows_);
    if (!ShowingHits()) Status(OptionText(1991).replace(QStringLiteral("%d"), QString::number(total_)));
}

// Writes the page that starts at the given sentence and selects a row of it; -1 selects none and
// -2 the last. Rows are counted within the page, not within the archive.
void TfrmArchiwumZdan::FillPage(int first, int row) {
    if (!isVisible()) return;
    TTransSlownikZdan* view = View();
    pnlZdania->MoveQuietly(first);
    const int position = pnlZdania->Position();
    // The last page may be short: with 25 sentences, 10 rows and position 20, min(25, 30) - 20
    // gives 5 rows. A position beyond the end gives a negative number, which max turns into 0.
    FillListRows(
        *lsbZdania, position, view ? std::max(std::min(total_, position + rows_) - position, 0) : 0,
        [view](int i) {
            return QString::fromStdU16String(LangTextToWide(view->SentenceAt(i).PlainText(), view->Lang1));
        },
        pnlZdania->RowHeight());
    {
        // The view may have made the first row current on its own.
        const QSignalBlocker quiet(lsbZdania);
        lsbZdania->setCurrentRow(-1);
    }
    lsbTlum->clear();
    SelectSentence(row);
    // SelectSentence returns before its own update of the buttons when no row is chosen, so they
    // are brought up to date here as well.
    UpdateButtons();
}

void TfrmArchiwumZdan::SelectSentence(int row, int translation) {
    const int rows = lsbZdania->count();
    // -2 and rows beyond the end both mean the last row: on a page of 7 rows, -2 and 9 become 6.
    // On an empty page the result is -1, and the method leaves everything as it was, as it does
    // for a plain -1.
    if (row == -2 || row >= rows) row = rows - 1;
    if (row < 0) return;
    {
        // The handler of currentRowChanged calls this method, so without the blocker the
        // translations would be filled twice.
        const QSignalBlocker quiet(lsbZdania);
        lsbZdania->setCurrentRow(row);
    }
    lsbTlum->clear();
    if (TTransSlownikZdan* view = View()) {
        // The page's first row is the sentence at Position, so row 3 at position 20 is sentence 23
        // of the view.
        const TTransSlownikZdanZdanie& sentence = view->SentenceAt(pnlZdania->Position() + row);
        const QSignalBlocker quiet(lsbTlum);
        for (int i = 0; i < sentence.Translations.Count(); ++i)
            lsbTlum->addItem(
                QString::fromStdU16String(LangTextToWide(sentence.Translations.Get(i)->PlainText(), view->Lang2)));
    }
    SelectTranslation(translation);
    UpdateButtons();
}

// Takes -2 and rows beyond the end as SelectSentence does, but -1 still goes on to update the
// buttons, with no translation chosen.
void TfrmArchiwumZdan::SelectTranslation(int row) {
    const int rows = lsbTlum->count();
    if (row == -2 || row >= rows) row = rows - 1;
    if (row >= 0) {
        const QSignalBlocker quiet(lsbTlum);
        lsbTlum->setCurrentRow(row);
    }
    UpdateButtons();
}

// Derives the buttons' states from the search text, the mode and the two current rows, so it has
// to run after each change of these. A translation counts as chosen only while a sentence is.
void TfrmArchiwumZdan::UpdateButtons() {
    btnSzukaj->setEnabled(!edtSzukaj->text().trimmed().isEmpty());
    btnPokazWszystkie->setEnabled(ShowingHits());
    const bool sentence = lsbZdania->currentRow() >= 0 && lsbZdania->currentItem() != nullptr;
    btnUsun->setEnabled(sentence);
    btnDodajTlum->setEnabled(sentence);
    const bool translation = sentence && lsbTlum->currentRow() >= 0 && lsbTlum->currentItem() != nullptr;
    btnUsunTlum->setEnabled(translation);
    btnEdytujTlum->setEnabled(translation);
}

void TfrmArchiwumZdan::ListResized() {
    if (!isVisible() || !subSet_) return;
    const int row = lsbZdania->currentRow();
    // The row number loses its meaning once the number of rows changes, so the selection is kept
    // as an index in the view: row 3 at position 20 is remembered as 23, and ScrollToShow turns it
    // back into a row.
    const int index = row >= 0 ? Position() + row : -1;
    UpdateCounts();
    FillPage(Position(), -1);
    if (index >= 0) {
        SelectSentence(pnlZdania->ScrollToShow(index, rows_));
    } else {
        SelectSentence(0);
    }
}

void TfrmArchiwumZdan::SentencesChanged(int kind, int index) {
    // Hits are refreshed by the commands through RefreshHits, and a hidden window is filled again
    // by ShowForPair, so neither needs the report.
    if (!isVisible() || ShowingHits()) return;
    const int row = lsbZdania->currentRow();
    UpdateCounts();
    const int position = Position();
    if (kind == TTransSlownikZdan::ChangeAdded) {
        // An addition after the page changes only the count: at position 20 with 10 rows, index 29
        // redraws the page and 30 does not.
        if (index < position + rows_) FillPage(position, row);
    } else if (index <= position + rows_) {
        // A change of another kind draws the page one sentence further up, from 20 to 19, or again
        // from 0 when it is already at the top. The same row number is selected afterwards.
        FillPage(position == 0 ? 0 : position - 1, row);
    }
}

// ---------------------------------------------------------------- search

void TfrmArchiwumZdan::LeaveHits() {
    // Does nothing when no hits are shown, so a search can call it without asking for the mode
    // first.
    TTransSlownikZdan* view = View();
    if (!view || !view->ResultMode) return;
    view->SetResultMode(false);
    UpdateCounts();
    FillPage(0, -1);
}

void TfrmArchiwumZdan::SearchClicked() {
    TTransSlownikZdan* view = View();
    if (!view || edtSzukaj->text().trimmed().isEmpty()) return;
    // The search starts from the whole archive, not from earlier hits. It also means that a search
    // without a result leaves the full list on the page.
    LeaveHits();
    // Lets the full list be painted before SearchW holds up the event loop.
    QApplication::processEvents();
    Status(OptionText(1992));
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The text and options are kept for RefreshHits, which has to repeat this search even if the
    // user has since typed something else in the field.
    searchText_ = edtSzukaj->text();
    searchWhole_ = chbCaleSlowa->isChecked();
    searchCase_ = chbMatchCase->isChecked();
    const int hits = view->SearchW(searchText_.toStdU16String(), searchWhole_, searchCase_);
    QApplication::restoreOverrideCursor();
    if (hits == 0) {
        Status(OptionText(1994));
        return;
    }
    view->SetResultMode(true);
    UpdateCounts();
    FillPage(0, -1);
    Status(OptionText(1993).replace(QStringLiteral("%d"), QString::number(hits)));
}

void TfrmArchiwumZdan::ShowAllClicked() { LeaveHits(); }

// Repeats the last search after an edit, which may have changed what matches, and keeps the page's
// place as far as the new hits allow. If nothing matches any more, the window returns to the whole
// archive.
void TfrmArchiwumZdan::RefreshHits(int sentenceRow) {
    TTransSlownikZdan* view = View();
    if (!view) return;
    const int position = Position();
    view->SetResultMode(false);
    const int hits = view->SearchW(searchText_.toStdU16String(), searchWhole_, searchCase_);
    if (hits == 0) {
        UpdateCounts();
        FillPage(0, -1);
        // Written after UpdateCounts, which outside the hits has just put the archive's count in
        // the status line.
        Status(OptionText(1994));
        return;
    }
    view->SetResultMode(true);
    UpdateCounts();
    // Fewer hits can mean a shorter scroll range: position 11 with a new maximum of 10 becomes 10.
    FillPage(std::min(position, scbZdania->maximum()), sentenceRow);
    Status(OptionText(1993).replace(QStringLiteral("%d"), QString::number(hits)));
}

// ---------------------------------------------------------------- commands

QString TfrmArchiwumZdan::SentenceText() const {
    const QListWidgetItem* item = lsbZdania->currentItem();
    return item ? item->text() : QString();
}

QString TfrmArchiwumZdan::TranslationText() const {
    const QListWidgetItem* item = lsbTlum->currentItem();
    return item ? item->text() : QString();
}

void TfrmArchiwumZdan::DeleteSentenceClicked() {
    TTransSlownikZdan* view = View();
    const int row = lsbZdania->currentRow();
    if (!view || row < 0) return;
    const bool hits = ShowingHits();
    // The archive is addressed by the sentence's text, not by its index, so the Unicode text of
    // the row is converted back to the source language's encoding, the reverse of what FillPage
    // did. The data is saved only if something was deleted.
    if (view->DeleteSentence(WideToLangText(SentenceText().toStdU16String(), source_)))
        SaveChangedUserData(subSet_->Owner);
    // SentencesChanged ignores reports while hits are shown, so the page has to be renewed here in
    // that mode.
    if (hits) RefreshHits(row);
}

void TfrmArchiwumZdan::DeleteTranslationClicked() {
    TTransSlownikZdan* view = View();
    const int row = lsbZdania->currentRow();
    const int translation = lsbTlum->currentRow();
    if (!view || row < 0 || translation < 0) return;
    // Removing the only translation would leave a sentence without any, so the user is asked and a
    // yes deletes the whole sentence instead.
    if (lsbTlum->count() < 2) {
        if (frmPytanie().Ask(this, OptionText(1996), TfrmPytanie::KindYesNo, TfrmPytanie::AlignCentre) ==
            TfrmPytanie::ResultYes)
            DeleteSentenceClicked();
        return;
    }
    const bool hits = ShowingHits();
    if (!view->DeleteTranslation(WideToLangText(SentenceText().toStdU16String(), source_),
                                 WideToLangText(TranslationText().toStdU16String(), target_)))
        return;
    SaveChangedUserData(subSet_->Owner);
    if (hits) RefreshHits(row);
    // Reads the translations again and selects the same place. After the last of three is deleted,
    // index 2 is beyond the end and becomes 1.
    SelectSentence(row, translation);
}

void TfrmArchiwumZdan::AddClicked() {
    const bool hits = ShowingHits();
    const int row = lsbZdania->currentRow();
    // The row may be -1 here, as adding needs no selected sentence; RefreshHits then leaves none
    // selected.
    if (frmArchiwumZdanDodaj().Execute(direction_, QString(), TfrmArchiwumZdanDodaj::ModeAdd, QString()) ==
            QDialog::Accepted &&
        hits)
        RefreshHits(row);
}

void TfrmArchiwumZdan::AddTranslationClicked() {
    const int row = lsbZdania->currentRow();
    if (row < 0) return;
    const bool hits = ShowingHits();
    if (frmArchiwumZdanDodaj().Execute(direction_, SentenceText(), TfrmArchiwumZdanDodaj::ModeAddTranslation,
                                       QString()) != QDialog::Accepted)
        return;
    if (hits) RefreshHits(row);
    // The list is read again and -2 selects its last translation.
    SelectSentence(row, -2);
}

void TfrmArchiwumZdan::EditTranslationClicked() {
    const int row = lsbZdania->currentRow();
    const int translation = lsbTlum->currentRow();
    if (row < 0 || translation < 0) return;
    const bool hits = ShowingHits();
    if (frmArchiwumZdanDodaj().Execute(direction_, SentenceText(), TfrmArchiwumZdanDodaj::ModeChange,
                                       TranslationText()) != QDialog::Accepted)
        return;
    if (hits) RefreshHits(row);
    SelectSentence(row, translation);
}

// ---------------------------------------------------------------- events

bool TfrmArchiwumZdan::eventFilter(QObject* watched, QEvent* event) {
    // PageKey returns true for a key it has dealt with, and the list must not see that key as
    // well. A row still at -1 afterwards means there is nothing to select.
    if (lsbZdania && watched == lsbZdania && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        int row = -1;
        if (pnlZdania->PageKey(key->key(), key->modifiers() & Qt::ControlModifier, rows_, row)) {
            if (row >= 0) SelectSentence(row);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TfrmArchiwumZdan::closeEvent(QCloseEvent* event) {
    // The window is shared and shown again later, so closing only hides it; ignoring the event
    // stops Qt from carrying the close further.
    hide();
    event->ignore();
}

void TfrmArchiwumZdan::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // The mode is kept in the view and would outlast the window's being hidden, so it is ended
    // here for every way of hiding. Only the counts follow, since FillPage would do nothing now.
    if (TTransSlownikZdan* view = View(); view && view->ResultMode) {
        view->SetResultMode(false);
        UpdateCounts();
    }
}

// ---------------------------------------------------------------- instances

TfrmArchiwumZdan& frmArchiwumZdan() { return SharedWindow<TfrmArchiwumZdan>(); }
