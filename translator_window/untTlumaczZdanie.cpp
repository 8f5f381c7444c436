/*
 * Offers complete translations of the run's current utterance as lines of a list and hands the
 * chosen row back as the variant number. OfferVariants attaches the run, fills the list and shows
 * the window; moving through the list copies the line into the box below, where a long one can be
 * read whole. Choose and the end button detach the run and hide the window. The state they share
 * is run_: while it is null, nothing can be chosen. Rows must stay in the order in which the
 * variants were rendered.
 */
#include "translator_window/untTlumaczZdanie.h"

#include <QEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolTip>

#include "dictionary_window/untSUWspolne.h"
#include "foundation/qt/untUtilsEdytor.h"
#include "settings/qt/untTextOutputQt.h"
#include "settings/qt/untTransUstawieniaQt.h"
#include "settings/untTransUstawienia.h"
#include "translator_window/untTranslatorThread.h"

TfrmTlumaczZdanie::TfrmTlumaczZdanie(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmTlumaczZdanie"));
    resize(520, 300);
    setMinimumSize(300, 200);
    lsbZdania = new QListWidget(this);
    lsbZdania->setObjectName(QStringLiteral("lsbZdania"));
    lsbZdania->setMouseTracking(true);
    // Two filters are needed: tooltip events arrive at the viewport, key presses at the list
    // itself.
    lsbZdania->viewport()->installEventFilter(this);
    lsbZdania->installEventFilter(this);
    memZdanie = new QPlainTextEdit(this);
    memZdanie->setObjectName(QStringLiteral("memZdanie"));
    memZdanie->setReadOnly(true);
    btnWybierz = new QPushButton(this);
    btnWybierz->setObjectName(QStringLiteral("btnWybierz"));
    btnWybierz->setEnabled(false);
    btnKoniec = PlainButton(this);
    btnKoniec->setObjectName(QStringLiteral("btnKoniec"));
    // The row is -1 when the list has no current line, which empties the box. Without a run the
    // lines can still be read, but the button stays disabled.
    connect(lsbZdania, &QListWidget::currentRowChanged, this, [this](int row) {
        btnWybierz->setEnabled(row >= 0 && run_);
        memZdanie->setPlainText(row >= 0 ? lsbZdania->item(row)->text() : QString());
    });
    connect(lsbZdania, &QListWidget::itemDoubleClicked, this, [this] { Choose(); });
    connect(btnWybierz, &QPushButton::clicked, this, [this] { Choose(); });
    // Also works with no run attached; it then just hides the window.
    connect(btnKoniec, &QPushButton::clicked, this, [this] {
        if (run_) run_->Dismiss();
        run_ = nullptr;
        hide();
    });
    ApplyTexts();
    AddWindowHandlers(this, [] {}, [this] { ApplyTexts(); });
}

// The list takes the height left over by the 60-pixel box and the buttons. At a height of 300 the
// list runs from y 8 to 191, the box from 199 to 259 and the buttons from 267 to 292.
void TfrmTlumaczZdanie::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int w = width();
    const int h = height();
    const int memo = 60;
    lsbZdania->setGeometry(8, 8, w - 16, h - memo - 57);
    memZdanie->setGeometry(8, h - memo - 41, w - 16, memo);
    btnWybierz->setGeometry(w - 216, h - 33, 100, 25);
    btnKoniec->setGeometry(w - 108, h - 33, 100, 25);
}

void TfrmTlumaczZdanie::SetDirection(TDirectionId direction) {
    if (direction == Direction) return;
    Direction = direction;
    DirectionLanguages(direction, SourceLanguage, TargetLanguage);
    ApplyFonts();
}

void TfrmTlumaczZdanie::ApplyFonts() {
    // Starts from the list's present font, so properties other than name, size and charset carry
    // over; the box gets the same font.
    QFont font = lsbZdania->font();
    CopyFontProps(font, Settings().CzcionkaInterfejsu.Get(), TargetLanguage,
                  FontPropName | FontPropSize | FontPropCharset);
    lsbZdania->setFont(font);
    memZdanie->setFont(font);
}

void TfrmTlumaczZdanie::AddVariant(std::string_view text, TLanguageId language) {
    AddListItem(lsbZdania, text, language, 0, 0, QString());
}

// Replaces the previous offer completely. An utterance without variants leaves an empty list and a
// disabled button.
void TfrmTlumaczZdanie::OfferVariants(TTranslatorThread& run) {
    run_ = &run;
    lsbZdania->setUpdatesEnabled(false);
    {
        // Clearing would report row changes for lines that are going away; the box and the button
        // are reset explicitly below instead.
        const QSignalBlocker quiet(lsbZdania);
        lsbZdania->clear();
    }
    if (run.CurrentUtterance) {
        TCustomWypSlowa& words = run.CurrentUtterance->WordList();
        // The run's count can be larger than the number of variants offered, so it is capped. The
        // comparison is done in 64 bits to keep a large count from being cut short first.
        const std::int64_t stored = std::min<std::int64_t>(run.VariantCount, TCustomWypSlowa::MaxVariants);
        // Variant n becomes row n, which Choose relies on.
        for (int n = 0; n < stored; ++n) AddVariant(words.RenderVariant(n), TargetLanguage);
    }
    lsbZdania->setUpdatesEnabled(true);
    memZdanie->clear();
    btnWybierz->setEnabled(false);
    show();
    raise();
    activateWindow();
    lsbZdania->setFocus();
    // Comes after the box and the button are reset: selecting the row triggers the handler that
    // fills the box and enables the button.
    if (lsbZdania->count() > 0) lsbZdania->setCurrentRow(0);
}

// Another run's end leaves the present offer alone. Afterwards Choose finds no run and returns.
void TfrmTlumaczZdanie::Forget(const TTranslatorThread& run) {
    if (run_ == &run) run_ = nullptr;
}

// Reached from the button, a double click and the Enter keys, so it checks for a row and a run
// itself instead of relying on the button's state.
void TfrmTlumaczZdanie::Choose() {
    const int row = lsbZdania->currentRow();
    if (row < 0 || !run_) return;
    // Kept in a local because run_ is cleared before the call.
    TTranslatorThread* run = run_;
    // The run goes on with the utterance: nothing here may change it now.
    run_ = nullptr;
    btnWybierz->setEnabled(false);
    run->ChooseVariant(row);
    hide();
}

bool TfrmTlumaczZdanie::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lsbZdania && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return is the main key and Enter the one on the keypad. The event is consumed even when
        // nothing could be chosen, so the dialog's own Enter handling does not see it.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            Choose();
            return true;
        }
    }
    if (watched == lsbZdania->viewport() && event->type() == QEvent::ToolTip) {
        // Only a line cut off by the list's edge gets its text as the hint.
        auto* help = static_cast<QHelpEvent*>(event);
        // The event was sent to the viewport, so its position is already in the coordinates itemAt
        // expects.
        QListWidgetItem* item = lsbZdania->itemAt(help->pos());
        const QRect rect = item ? lsbZdania->visualItemRect(item) : QRect();
        // The 8 pixels allow for space around the text. A 300-pixel text starting at 0 counts as
        // 308: it gets a hint in a viewport 300 wide, but none in one 320 wide.
        const int textWidth = item ? lsbZdania->fontMetrics().horizontalAdvance(item->text()) + 8 : 0;
        if (item && rect.left() + textWidth >= lsbZdania->viewport()->width())
            QToolTip::showText(help->globalPos(), item->text(), lsbZdania);
        else
            QToolTip::hideText();
        // Consumed in both cases, so the list's default tooltip handling cannot follow.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmTlumaczZdanie::ApplyTexts() {
    // The dialog's font is set first, since the list and the box inherit from it what ApplyFonts
    // does not replace.
    setFont(InterfaceWidgetFont());
    setWindowTitle(UiTextQ(1131));
    btnWybierz->setText(UiTextQ(31));
    btnKoniec->setText(UiTextQ(30));
    ApplyFonts();
}
