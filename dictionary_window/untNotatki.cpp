/*
 * Lets the user read and edit the notes attached to the headwords of one direction. SetPair loads
 * the dictionaries and takes a sub-set; before that View returns null, and lookups and edits do
 * nothing. List rows mirror the view's entries by index: a row change fills the memo through
 * RowClicked and ShowNote, and an edit of the memo goes back through NoteEdited, which also saves.
 * While updating_ is set, the signals of the list and the memo are ignored, so code that changes
 * the list calls RowClicked itself.
 */
#include "dictionary_window/untNotatki.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTextCursor>
#include <QVBoxLayout>

#include <utility>

#include "dictionaries/untZestawSlownikow.h"
#include "dictionary_window/untOpcjeWspolne.h"
#include "dictionary_window/untSUWspolne.h"
#include "dictionary_window/untSlownikZew.h"
#include "dictionary_window/untUserDataLists.h"
#include "foundation/qt/untHelp.h"
#include "foundation/untCodePages.h"
#include "settings/qt/untDialogOwner.h"
#include "settings/qt/untKeyTyping.h"
#include "settings/qt/untPytanie.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTransUstawienia.h"

namespace {

// The notes window works on the sub-set of the dictionary window in its main
// role, so a note written in one is seen by the other at once.
constexpr int NotesClientKey = ClientKeyMainWindow;

// Note texts are kept in the one-byte form that the dictionary window shows
// in the interface language. Polish stands for any language without the
// Russian look-alike rule, which would turn Latin letters of a note into
// Cyrillic ones.
std::string NoteBytes(const QString& text) { return WideToAnsiLang(text.toStdU16String(), LangPolish); }

QString NoteText(std::string_view bytes) {
    return QString::fromStdU16String(AnsiToWideLang(bytes, Settings().JezykInterfejsu));
}

} // namespace

TfrmNotatki::TfrmNotatki(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("frmNotatki"));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    Splitter1 = new QSplitter(Qt::Horizontal, this);
    lsbNotatki = new QListWidget(Splitter1);
    memNotatki = new QPlainTextEdit(Splitter1);
    memNotatki->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Splitter1->addWidget(lsbNotatki);
    Splitter1->addWidget(memNotatki);
    Splitter1->setStretchFactor(1, 1);
    Splitter1->setSizes({160, 320});
    btnDoHasla = new QPushButton(this);
    btnUsun = new QPushButton(this);
    btnUsunWszystkie = new QPushButton(this);
    btnZamknij = new QPushButton(this);
    for (QPushButton* button : {btnDoHasla, btnUsun, btnUsunWszystkie, btnZamknij}) button->setAutoDefault(false);
    QHBoxLayout* buttons = ButtonRow({btnDoHasla, btnUsun, btnUsunWszystkie}, {btnZamknij});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Splitter1, 1);
    layout->addLayout(buttons);
    setFixedSize(520, 340);

    // The flag is tested here and not in RowClicked, because methods that hold it set still call
    // RowClicked directly to refresh the memo and the buttons.
    connect(lsbNotatki, &QListWidget::currentRowChanged, this, [this] {
        if (!updating_) RowClicked();
    });
    connect(memNotatki, &QPlainTextEdit::textChanged, this, [this] { NoteEdited(); });
    connect(btnDoHasla, &QPushButton::clicked, this, [this] { GoToHeadwordClicked(); });
    connect(btnUsun, &QPushButton::clicked, this, [this] { DeleteClicked(); });
    connect(btnUsunWszystkie, &QPushButton::clicked, this, [this] { DeleteAllClicked(); });
    connect(btnZamknij, &QPushButton::clicked, this, &QWidget::hide);
    SetCancelButton(*btnZamknij);

    ApplyTexts();
    // The list is still empty, so this disables the memo and the three note buttons; the close
    // button stays usable.
    RowClicked();
    if (AppMode() == AppModeExtDict) AddWindowHandlers(this, [this] { ApplySettings(); }, [this] { ApplyTexts(); });
}

TTransSlownikNotatek* TfrmNotatki::View() const { return subSet_ ? &subSet_->NotesView : nullptr; }

void TfrmNotatki::ApplySettings() {
    HookEditKeys(memNotatki, TEditKeyKind::Plain);
    ApplyFonts();
}

void TfrmNotatki::ApplyTexts() {
    setProperty(HelpContextProperty, 2040);
    setFont(InterfaceWidgetFont());
    setWindowTitle(OptionText(1511));
    btnDoHasla->setText(OptionText(1512));
    btnUsun->setText(OptionText(27));
    btnUsunWszystkie->setText(OptionText(1513));
    btnZamknij->setText(OptionText(25));
    // Notes are written in the interface language.
    SetEditTag(memNotatki, TTransUstawienia::KeyboardLanguage(Settings().JezykInterfejsu));
    ApplyFonts();
}

void TfrmNotatki::ApplyFonts() {
    // The fonts are chosen by language, so there is nothing to apply until SetPair has a
    // direction.
    if (direction_ == 0) return;
    const TSettingsFont font = Settings().CzcionkaInterfejsu.Get();
    const int mask = FontPropName | FontPropSize | FontPropCharset;
    ApplyFontToEdit(lsbNotatki, font, source_, mask);
    ApplyFontToEdit(memNotatki, font, target_, mask);
}

void TfrmNotatki::ShowForPair(TDirectionId direction) {
    SetPair(direction);
    ShowOver(*this);
}

void TfrmNotatki::SetPair(TDirectionId direction) {
    // The order matters: the languages must be stored before the fonts and the set are asked for,
    // the set loaded before its sub-set is taken, and subSet_ assigned before FillList reads it
    // through View.
    if (!TakeDirection(direction, direction_, source_, target_)) return;
    ApplyFonts();
    Settings().LoadDictionarySet(source_, target_, true, false);
    subSet_ = &DictionarySets().SubSetOfPair(source_, target_, NotesClientKey);
    FillList();
}

std::string TfrmNotatki::NoteOf(std::string_view headword) {
    TTransSlownikNotatek* view = View();
    if (!view || headword.empty()) return {};
    return view->NoteOf(headword);
}

QString TfrmNotatki::NoteOfW(const QString& headword) {
    return NoteText(NoteOf(WideToAnsiLang(headword.toStdU16String(), source_)));
}

void TfrmNotatki::FillList() {
    // The old value is put back at the end, not false: AddNoteFor calls this with the flag already
    // set and still relies on it afterwards.
    const bool updating = std::exchange(updating_, true);
    TTransSlownikNotatek* view = View();
    FillListRows(*lsbNotatki, 0, view ? view->Count() : 0, [this, view](int i) {
        return QString::fromStdU16String(LangTextToWide(view->HeadwordAt(i), source_));
    });
    if (lsbNotatki->count() > 0) lsbNotatki->setCurrentRow(0);
    // Selecting the row above raised no refresh, as the flag is set. The direct call also disables
    // the controls when the list is empty.
    RowClicked();
    updating_ = updating;
}

void TfrmNotatki::SelectRowQuietly(int row) {
    const bool updating = std::exchange(updating_, true);
    lsbNotatki->setCurrentRow(row);
    updating_ = updating;
}

// Converts the row's text back to 8-bit form in the same language FillList used to show it. The
// two conversions must stay a pair, or the view would not find the headword to edit or delete.
std::string TfrmNotatki::SelectedHeadword() const {
    const QListWidgetItem* item = lsbNotatki->currentItem();
    if (!item) return {};
    return WideToLangText(item->text().toStdU16String(), source_);
}

void TfrmNotatki::RowClicked() {
    // Without a selection the memo is disabled but keeps its text, so the delete methods clear it
    // themselves.
    const bool selected = lsbNotatki->count() > 0 && lsbNotatki->currentRow() >= 0;
    for (QWidget* control : {static_cast<QWidget*>(memNotatki), static_cast<QWidget*>(btnDoHasla),
                             static_cast<QWidget*>(btnUsun), static_cast<QWidget*>(btnUsunWszystkie)})
        control->setEnabled(selected);
    if (selected) ShowNote(lsbNotatki->currentItem()->text());
}

void TfrmNotatki::ShowNote(const QString& headword) {
    // Without the flag, clear() would reach NoteEdited as a user's edit and store an empty text
    // over the real note.
    const bool updating = std::exchange(updating_, true);
    memNotatki->clear();
    memNotatki->setPlainText(NoteOfW(headword));
    updating_ = updating;
}

void TfrmNotatki::NoteEdited() {
    if (updating_) return;
    TTransSlownikNotatek* view = View();
    const std::string headword = SelectedHeadword();
    if (!view || headword.empty()) return;
    // This runs at every change of the text, so each keystroke can lead to a save; none follows
    // when ReplaceNote returns false.
    if (view->ReplaceNote(headword, NoteBytes(memNotatki->toPlainText()))) SaveChangedUserData(subSet_->Owner);
}

void TfrmNotatki::AddNoteFor(std::string_view headword) {
    TTransSlownikNotatek* view = View();
    if (!view || headword.empty()) return;
    const bool updating = std::exchange(updating_, true);
    int index = -1;
    // SetNote is reached only for a headword that is not found, so an existing note is never
    // replaced by the empty one. The rows are then rebuilt, since a new entry can shift the
    // indexes of others.
    if (!view->FindWord(headword, index) && view->SetNote(headword, "")) {
        SaveChangedUserData(subSet_->Owner);
        FillList();
    }
    // Searched again because index is not valid after an insertion. It serves directly as the row
    // number, and the bound check covers a list with fewer rows than the view has entries.
    if (view->FindWord(headword, index) && index < lsbNotatki->count()) {
        lsbNotatki->setCurrentRow(index);
        RowClicked();
        memNotatki->moveCursor(QTextCursor::End);
        memNotatki->setFocus();
    }
    updating_ = updating;
}

void TfrmNotatki::GoToHeadwordClicked() {
    const QListWidgetItem* item = lsbNotatki->currentItem();
    // DictionaryWindow is a QPointer, so it turns null by itself when that window is destroyed.
    if (!item || !DictionaryWindow) return;
    DictionaryWindow->SearchForW(item->text().toStdU16String());
}

void TfrmNotatki::DeleteClicked() {
    TTransSlownikNotatek* view = View();
    const int row = lsbNotatki->currentRow();
    // Read before anything is removed, because the selection moves once the row is gone.
    const std::string headword = SelectedHeadword();
    if (!view || row < 0 || headword.empty()) return;
    const bool updating = std::exchange(updating_, true);
    if (view->DeleteNote(headword)) SaveChangedUserData(subSet_->Owner);
    memNotatki->clear();
    // takeItem passes ownership of the item to the caller, hence the delete.
    delete lsbNotatki->takeItem(row);
    // The row that moves up into the gap is selected, or the new last one. With three rows,
    // deleting row 1 selects row 1 of the two left; deleting row 2 selects min(2, 1) = 1.
    if (lsbNotatki->count() > 0)
        lsbNotatki->setCurrentRow(std::min(row, lsbNotatki->count() - 1));
    else
        lsbNotatki->setCurrentRow(-1);
    RowClicked();
    updating_ = updating;
}

void TfrmNotatki::DeleteAllClicked() {
    TTransSlownikNotatek* view = View();
    if (!view) return;
    if (frmPytanie().Ask(this, OptionText(121), TfrmPytanie::KindYesNo, TfrmPytanie::AlignCentre) !=
        TfrmPytanie::ResultYes)
        return;
    const bool updating = std::exchange(updating_, true);
    // Entry 0 is taken each time, as a removal renumbers the rest. A failed deletion must end the
    // loop, since the count would then never reach zero.
    while (view->Count() > 0)
        if (!view->DeleteNote(view->HeadwordAt(0))) break;
    // One save after the loop covers all the deletions.
    SaveChangedUserData(subSet_->Owner);
    lsbNotatki->clear();
    memNotatki->clear();
    RowClicked();
    updating_ = updating;
}

TfrmNotatki& frmNotatki() { return SharedWindow<TfrmNotatki>(); }
