/*
 * Lays a run's current utterance out as a grid of words and candidates and turns clicks, typed
 * text and column drags into calls on the run. The grid is never the master copy: a handler
 * changes the run's data, then calls RefreshTable so that the columns are written again. The
 * column number is the key both sides share, counted by FillWords in depth-first order of the
 * words. FillTable attaches the run and enables the controls; going on, ending or Forget disables
 * them, and the handlers that change words check Waiting first.
 */
#include "translator_window/untTlumaczTabela.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>

#include "dictionary_window/untSUDodaj.h"
#include "dictionary_window/untSUWspolne.h"
#include "engine/untTransWypTypy.h"
#include "foundation/qt/untUtilsEdytor.h"
#include "foundation/untCodePages.h"
#include "foundation/untUtils.h"
#include "morphology/untOdmianaZnaczen.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTransUstawienia.h"
#include "translator_window/untTranslatorThread.h"

namespace {

// Rows below this number are read-only: the source word and the chosen translation.
constexpr int FixedRows = 2;
// One row more than the fixed ones, so a word with no or one candidate still has row 2 blank to
// type a translation into.
constexpr int MinRows = 3;

// A cell that never got an item reads as empty, so callers need no null check.
QString CellText(const QTableWidget* grid, int row, int column) {
    const QTableWidgetItem* item = grid->item(row, column);
    return item ? item->text() : QString();
}

} // namespace

// Tells the table when its editor takes a cell's text, and when the editor
// has closed after setting it.
class TTableEditDelegate : public QStyledItemDelegate {
  public:
    explicit TTableEditDelegate(TfrmTlumaczTabela& table) : QStyledItemDelegate(&table), table_(table) {
        // The signal also comes when an edit is cancelled; CommitEdit then finds the old text
        // unchanged and does nothing. The table is the timer's context object, so a pending call
        // is dropped if the table is destroyed first.
        connect(this, &QAbstractItemDelegate::closeEditor, this, [this] {
            // After the editor's own work is done: the commit refills the grid.
            QTimer::singleShot(0, &table_, [this] { table_.CommitEdit(); });
        });
    }
    // Qt may call this again while the editor is open, when the cell's data changes. StartEdit
    // ignores such repeats, so the text noted for comparison stays the one from before the edit.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        QStyledItemDelegate::setEditorData(editor, index);
        table_.StartEdit(index.row(), index.column());
    }

  private:
    TfrmTlumaczTabela& table_;
};

// The window flags ask for no close button, and the empty reject() keeps Escape from closing the
// dialog while the run waits for an answer.
TfrmTlumaczTabela::TfrmTlumaczTabela(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint |
                          Qt::CustomizeWindowHint) {
    setObjectName(QStringLiteral("frmTlumaczTabela"));
    resize(560, 260);
    setMinimumSize(320, 160);
    sgrZnaczenia = new QTableWidget(MinRows, 0, this);
    sgrZnaczenia->setObjectName(QStringLiteral("sgrZnaczenia"));
    sgrZnaczenia->verticalHeader()->hide();
    sgrZnaczenia->verticalHeader()->setDefaultSectionSize(20);
    sgrZnaczenia->horizontalHeader()->setDefaultSectionSize(80);
    // The column headers are the handles by which words are dragged.
    sgrZnaczenia->horizontalHeader()->setSectionsMovable(true);
    sgrZnaczenia->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    sgrZnaczenia->setShowGrid(true);
    // Double click is left out of the edit triggers because it chooses a candidate instead.
    sgrZnaczenia->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    sgrZnaczenia->setSelectionMode(QAbstractItemView::SingleSelection);
    // A view does not own its delegate; the delegate is freed as a child of this dialog.
    sgrZnaczenia->setItemDelegate(new TTableEditDelegate(*this));
    btnZnaczeniaDodaj = PlainButton(this);
    btnZnaczeniaDodaj->setObjectName(QStringLiteral("btnZnaczeniaDodaj"));
    btnZnaczeniaKontynuuj = new QPushButton(this);
    btnZnaczeniaKontynuuj->setObjectName(QStringLiteral("btnZnaczeniaKontynuuj"));
    btnZnaczeniaKoniec = PlainButton(this);
    btnZnaczeniaKoniec->setObjectName(QStringLiteral("btnZnaczeniaKoniec"));
    connect(sgrZnaczenia, &QTableWidget::cellDoubleClicked, this,
            [this](int row, int column) { CellDoubleClicked(row, column); });
    connect(sgrZnaczenia->horizontalHeader(), &QHeaderView::sectionMoved, this,
            [this](int, int from, int to) { ColumnMoved(from, to); });
    connect(btnZnaczeniaDodaj, &QPushButton::clicked, this, [this] { AddEntry(); });
    connect(btnZnaczeniaKontynuuj, &QPushButton::clicked, this, [this] {
        if (!Waiting()) return;
        // Disabled before the run is told to go on, so that a second click or a late edit finds
        // Waiting false.
        EnableChoice(false);
        run_->RequestContinue();
    });
    connect(btnZnaczeniaKoniec, &QPushButton::clicked, this, [this] {
        if (!run_) return;
        EnableChoice(false);
        run_->Dismiss();
    });
    // Nothing can be chosen until FillTable attaches a run.
    EnableChoice(false);
    ApplyTexts();
    AddWindowHandlers(this, [this] { AfterLoad(); }, [this] { ApplyTexts(); });
    // The settings keep this handler and may outlive the dialog, so it holds a guarded pointer
    // that turns null when the dialog is destroyed.
    QPointer<TfrmTlumaczTabela> self(this);
    Settings().AddBeforeSaveHandler([self] {
        if (self) self->BeforeSave();
    });
}

// Fixed margins of 8 pixels. At 560 by 260 the grid is 544 by 211 and ends at y 219, the buttons
// run from y 227 to 252, and the two right-hand ones start at x 344 and 452.
void TfrmTlumaczTabela::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = width();
    const int h = height();
    sgrZnaczenia->setGeometry(8, 8, w - 16, h - 49);
    btnZnaczeniaDodaj->setGeometry(8, h - 33, 100, 25);
    btnZnaczeniaKontynuuj->setGeometry(w - 216, h - 33, 100, 25);
    btnZnaczeniaKoniec->setGeometry(w - 108, h - 33, 100, 25);
}

// The grid font depends on the target language, so it is chosen again after the languages change.
void TfrmTlumaczTabela::SetDirection(TDirectionId direction) {
    if (direction == Direction) return;
    Direction = direction;
    DirectionLanguages(direction, SourceLanguage, TargetLanguage);
    ApplyFonts();
}

// The enabled state of the continue button serves as the waiting flag. EnableChoice switches the
// grid and the three buttons together, so a control enabled on its own elsewhere would break this
// test.
bool TfrmTlumaczTabela::Waiting() const { return run_ && btnZnaczeniaKontynuuj->isEnabled(); }

void TfrmTlumaczTabela::EnableChoice(bool on) {
    btnZnaczeniaDodaj->setEnabled(on);
    btnZnaczeniaKontynuuj->setEnabled(on);
    btnZnaczeniaKoniec->setEnabled(on);
    sgrZnaczenia->setEnabled(on);
}

// Compares addresses, so the end of an older run does not detach a newer one. run_ is a plain
// pointer and must be cleared here before the run is destroyed.
void TfrmTlumaczTabela::Forget(const TTranslatorThread& run) {
    if (run_ != &run) return;
    run_ = nullptr;
    EnableChoice(false);
}

void TfrmTlumaczTabela::FillTable(TTranslatorThread& run) {
    run_ = &run;
    // Drops an edit begun on the previous utterance, so that its delayed CommitEdit cannot touch
    // the new one.
    EditPending = 0;
    if (run.SourceEdit) {
        QTextCursor caret(run.SourceEdit->document());
        // The character count includes the final paragraph mark, so the last valid caret position
        // is one less: "abc" counts 4 and allows 0 to 3, an empty document just 0.
        caret.setPosition(std::clamp(run.Position, 0, run.SourceEdit->document()->characterCount() - 1));
        run.SourceEdit->setTextCursor(caret);
        run.SourceEdit->setFocus();
    }
    {
        const QSignalBlocker quiet(sgrZnaczenia);
        sgrZnaczenia->clearContents();
        // FillWords can add rows but does not remove them, so the rows left by a word with many
        // candidates go here.
        sgrZnaczenia->setRowCount(MinRows);
    }
    run.TableAutoWidth = true;
    FillTableColumns(run);
    // Enabled after the fill, so Waiting becomes true when the columns already match the new
    // utterance.
    EnableChoice(true);
    if (!isVisible()) show();
    raise();
    activateWindow();
}

void TfrmTlumaczTabela::FillTableColumns(TTranslatorThread& run) {
    if (!run.CurrentUtterance) return;
    // Makes StartEdit ignore editor activity caused by the fill itself.
    filling_ = true;
    const QSignalBlocker quiet(sgrZnaczenia);
    // Must count the same words that FillWords visits, nested ones included, or the columns would
    // not match the words.
    const int columns = TTranslatorThread::TotalWordCount(*run.CurrentUtterance);
    sgrZnaczenia->setColumnCount(columns);
    QStringList numbers;
    for (int c = 1; c <= columns; ++c) numbers << QString::number(c);
    sgrZnaczenia->setHorizontalHeaderLabels(numbers);
    FillWords(run, *run.CurrentUtterance, 0);
    filling_ = false;
}

// Writes the words from the given column on and returns the next free column. With words A and B,
// where A has a part holding x and y, the columns are A 0, x 1, y 2, B 3, and the result is 4. The
// run is given these same numbers, so the order of the walk must not change.
int TfrmTlumaczTabela::FillWords(TTranslatorThread& run, TCustomWypowiedzenie& u, int column) {
    TCustomWypSlowa& words = u.WordList();
    for (int i = 0; i < words.WordCount(); ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        const int count = w.CandidateCount();
        // Row 0 holds the source word, so 5 candidates need 6 rows.
        if (count >= sgrZnaczenia->rowCount()) sgrZnaczenia->setRowCount(count + 1);
        // A column always shows exactly its word.
        for (int row = 0; row < sgrZnaczenia->rowCount(); ++row) {
            // Columns are reused by a refill; without this, a word with fewer candidates would
            // keep the tail of the previous word's list.
            QTableWidgetItem* item = sgrZnaczenia->item(row, column);
            if (item) item->setText(QString());
        }
        SetGridCell(CleanOutputWord(w.Text, SourceLanguage), sgrZnaczenia, column, 0, SourceLanguage, 0, 0);
        for (int j = 0; j < count; ++j) {
            std::string text = w.CandidateFullText(j);
            // The utterance's outer text is shown on its first and last word; a single word gets
            // both. A bracketed part uses its own list's texts, since the recursion passes its own
            // utterance.
            if (i == 0) text = words.LeadingText + text;
            if (i == words.WordCount() - 1) text += words.TrailingText;
            SetGridCell(TrimBlanks(text), sgrZnaczenia, column, j + 1, TargetLanguage, 0, 0);
        }
        // Row 0 and row 1 show; they are not edited.
        for (int row = 0; row < sgrZnaczenia->rowCount(); ++row) {
            QTableWidgetItem* item = sgrZnaczenia->item(row, column);
            // Blank cells need an item too, as the flags and the background are stored in it.
            if (!item) {
                item = new QTableWidgetItem;
                sgrZnaczenia->setItem(row, column, item);
            }
            if (row < FixedRows) {
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                item->setBackground(palette().color(QPalette::Button));
            } else {
                item->setFlags(item->flags() | Qt::ItemIsEditable);
            }
        }
        // The widest text with the room its cell draws around it (the
        // style's text margins and the grid line), and a few pixels more:
        // the texts alone leave the longer ones cut short with "...".
        if (run.TableAutoWidth) {
            // When the flag is off, widths the user has dragged survive the refill.
            sgrZnaczenia->resizeColumnToContents(column);
            sgrZnaczenia->setColumnWidth(column, sgrZnaczenia->columnWidth(column) + 5);
        }
        ++column;
        if (!w.SubUtterances) continue;
        for (int k = 0; k < w.SubUtterances->Count(); ++k)
            if (TCustomWypowiedzenie* sub = w.SubUtterances->Get(k)) column = FillWords(run, *sub, column);
    }
    return column;
}

// Notes the cell and its text once per edit; CommitEdit needs the old text to tell a real change
// from a cancelled one.
void TfrmTlumaczTabela::StartEdit(int row, int column) {
    if (EditPending || filling_) return;
    EditPending = 1;
    EditRow = row;
    EditCol = column;
    EditOldText = CellText(sgrZnaczenia, row, column);
}

void TfrmTlumaczTabela::CommitEdit() {
    if (!EditPending) return;
    // Cleared before the checks, so that an early return does not block the next edit from being
    // noted.
    EditPending = 0;
    if (!Waiting()) return;
    const QString text = CellText(sgrZnaczenia, EditRow, EditCol);
    // Clearing a cell does not delete its candidate.
    if (text.isEmpty() || text == EditOldText) return;
    // Starts below the source word and skips the edited cell, which already holds the typed text.
    // Row r is candidate r - 1, so text equal to row 3 chooses candidate 2; with equal rows the
    // topmost wins.
    for (int row = 1; row < sgrZnaczenia->rowCount(); ++row) {
        if (row == EditRow || CellText(sgrZnaczenia, row, EditCol) != text) continue;
        run_->ChooseWordCandidate(EditCol, row - 1);
        run_->RefreshTable(false);
        return;
    }
    // No candidate has this text, so it goes to the run in the target language's 8-bit form.
    run_->SetTypedTranslation(EditCol, WideToAnsiLang(text.toStdU16String(), TargetLanguage));
    run_->RefreshTable(true);
}

// Row 0 is the source word and cannot be chosen; row 1 maps to candidate 0. Blank cells under a
// shorter list are ignored.
void TfrmTlumaczTabela::CellDoubleClicked(int row, int column) {
    if (!Waiting() || row < 1 || column < 0 || column >= sgrZnaczenia->columnCount()) return;
    if (CellText(sgrZnaczenia, row, column).isEmpty()) return;
    if (QWidget* editor = sgrZnaczenia->indexWidget(sgrZnaczenia->currentIndex())) editor->close();
    run_->ChooseWordCandidate(column, row - 1);
    run_->RefreshTable(false);
}

void TfrmTlumaczTabela::ColumnMoved(int from, int to) {
    // The grid keeps its columns in their places: the refill shows the new
    // order of the words.
    {
        // Moving the section back would emit sectionMoved and enter this method again. A drag from
        // 3 to 1 is undone with moveSection(1, 3), while the run is told MoveColumn(3, 1).
        const QSignalBlocker quiet(sgrZnaczenia->horizontalHeader());
        sgrZnaczenia->horizontalHeader()->moveSection(to, from);
    }
    if (!Waiting() || from == to) return;
    run_->MoveColumn(from, to);
    run_->RefreshTable(true);
}

// Offers the source word of the current column to the dictionary editor. A negative result leaves
// the utterance as it is; otherwise the translation left in the editor's field becomes the word's
// typed translation.
void TfrmTlumaczTabela::AddEntry() {
    if (!Waiting()) return;
    const int column = sgrZnaczenia->currentColumn();
    if (column < 0) return;
    TfrmSUDodaj& editor = frmSUDodaj();
    if (editor.AddEntry(Direction, CellText(sgrZnaczenia, 0, column)) < 0) return;
    run_->SetTypedTranslation(column, WideToLangText(editor.edtTlumaczenie->text().toStdU16String(), TargetLanguage));
    run_->RefreshTable(true);
}

void TfrmTlumaczTabela::ApplyTexts() {
    setFont(InterfaceWidgetFont());
    setWindowTitle(UiTextQ(1131));
    btnZnaczeniaDodaj->setText(UiTextQ(26));
    btnZnaczeniaKontynuuj->setText(UiTextQ(29));
    btnZnaczeniaKoniec->setText(UiTextQ(30));
    ApplyFonts();
}

void TfrmTlumaczTabela::ApplyFonts() {
    QFont font(QStringLiteral("Arial"));
    CopyFontProps(font, Settings().CzcionkaInterfejsu.Get(), TargetLanguage, FontPropName | FontPropSize | FontPropCharset);
    sgrZnaczenia->setFont(font);
}

void TfrmTlumaczTabela::AfterLoad() {
    const TTransUstawienia& s = Settings();
    // A stored left edge of 0 or less leaves the geometry as it is.
    if (s.TabelaOknoLeft > 0) setGeometry(s.TabelaOknoLeft, s.TabelaOknoTop, s.TabelaOknoWidth, s.TabelaOknoHeight);
}

void TfrmTlumaczTabela::BeforeSave() {
    TTransUstawienia& s = Settings();
    // A minimized or maximized window leaves the stored values alone, so the last normal geometry
    // is kept.
    if (!s.ZapamietujPolozenieOkna || (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized))) return;
    const QRect r = geometry();
    s.TabelaOknoLeft = r.left();
    s.TabelaOknoTop = r.top();
    s.TabelaOknoWidth = r.width();
    s.TabelaOknoHeight = r.height();
}
