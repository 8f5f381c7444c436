/*
 * Shows a window of rows onto a longer list and turns keys, wheel and scroll bar into moves of
 * that window. The scroll bar's value is the single record of the position: each move goes through
 * it, and its valueChanged signal calls OnScrolled, in which the owner refills the rows. The owner
 * calls SetRange first, since the maximum is 0 until then and MoveTo clamps to it. guard_ mutes
 * the signal during quiet changes and while OnScrolled itself runs.
 */
#include "dictionary_window/untPagedList.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QListWidget>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

#include <algorithm>

namespace {
constexpr int MinimumRowHeight = 14;
}

TPagedList::TPagedList(QWidget* parent) : QWidget(parent) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    List = new QListWidget(this);
    List->setFrameShape(QFrame::NoFrame);
    List->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    List->setUniformItemSizes(true);
    // Resize and wheel events of an item view arrive at its viewport, so the filter sits there and
    // not on the list.
    List->viewport()->installEventFilter(this);
    ScrollBar = new QScrollBar(Qt::Vertical, this);
    ScrollBar->setFocusPolicy(Qt::NoFocus);
    ScrollBar->setMaximum(0);
    layout->addWidget(List, 1);
    layout->addWidget(ScrollBar);
    connect(ScrollBar, &QScrollBar::valueChanged, this, [this](int value) {
        // A position change made inside OnScrolled, for example by SetRange, does not call the
        // handler again.
        if (guard_) return;
        guard_ = true;
        if (OnScrolled) OnScrolled(value);
        guard_ = false;
    });
}

// A font 16 pixels high gives rows of 18; a tiny one gets the minimum, which also keeps the
// divisor in FittingRows above zero.
int TPagedList::RowHeight() const { return std::max(MinimumRowHeight, List->fontMetrics().height() + 2); }

// A row cut off at the bottom does not count: 200 pixels at 18 a row make 11.
int TPagedList::FittingRows() const { return List->viewport()->height() / RowHeight(); }

int TPagedList::Position() const { return ScrollBar->value(); }

void TPagedList::SetRange(int total, int rows) {
    // The previous guard is put back rather than cleared, so a call from within OnScrolled leaves
    // it set.
    const bool guard = std::exchange(guard_, true);
    ScrollBar->setPageStep(std::max(1, rows));
    // With 100 entries and 12 rows the last page starts at 88. If the position lies beyond a new
    // maximum, the scroll bar pulls it back without OnScrolled.
    ScrollBar->setMaximum(std::max(0, total - rows));
    guard_ = guard;
}

void TPagedList::MoveTo(int position) { ScrollBar->setValue(std::clamp(position, 0, ScrollBar->maximum())); }

void TPagedList::MoveQuietly(int position) {
    const bool guard = std::exchange(guard_, true);
    MoveTo(position);
    guard_ = guard;
}

bool TPagedList::PageKey(int key, bool ctrl, int rows, int& row) {
    row = -1;
    int r = List->currentRow();
    const int lastRow = std::min(rows, List->count()) - 1;
    const int position = ScrollBar->value();
    const int maximum = ScrollBar->maximum();
    switch (key) {
    case Qt::Key_PageUp:
        if (r == 0 && position == 0) return true;
        // MoveTo clamps, so from position 5 with 10 rows this lands on 0 with the selected row
        // kept; the next press selects row 0, and one more changes nothing.
        if (position > 0)
            MoveTo(position - rows);
        else
            r = 0;
        break;
    case Qt::Key_PageDown:
        if (r == rows - 1 && position == maximum) return true;
        if (position == maximum)
            r = lastRow;
        else
            MoveTo(position + rows);
        break;
    case Qt::Key_End:
        if (ctrl) {
            if (position == maximum && r == rows - 1) return true;
            MoveTo(maximum);
            r = std::min(rows, List->count()) - 1;
        } else if (r < rows - 1) {
            r = lastRow;
        }
        break;
    case Qt::Key_Home:
        if (ctrl) {
            if (r == 0 && position == 0) return true;
            MoveTo(0);
            r = 0;
        } else if (r > 0) {
            r = 0;
        }
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        // On the last row the page shifts by one and the row number stays, which selects the next
        // entry. Up mirrors this on row 0.
        if (r == rows - 1 && position < maximum)
            MoveTo(position + 1);
        else if (r < lastRow)
            ++r;
        else
            return true;
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        if (r == 0 && position > 0)
            MoveTo(position - 1);
        else if (r > 0)
            --r;
        else
            return true;
        break;
    default: return false;
    }
    // The page moved may hold fewer rows.
    row = std::min(r, List->count() - 1);
    return true;
}

// With 10 rows at position 20, index 35 moves the page to 26 and gives row 9; index 5 moves it to
// 5 and gives row 0; index 24 moves nothing and gives row 4.
int TPagedList::ScrollToShow(int index, int rows) {
    const int position = ScrollBar->value();
    if (index < position)
        MoveTo(index);
    else if (index >= position + rows)
        MoveTo(index - rows + 1);
    return std::min(index - ScrollBar->value(), List->count() - 1);
}

bool TPagedList::eventFilter(QObject* watched, QEvent* event) {
    if (List && watched == List->viewport()) {
        if (event->type() == QEvent::Resize) {
            QTimer::singleShot(0, this, [this] {
                if (OnResized) OnResized();
            });
        } else if (event->type() == QEvent::Wheel) {
            const int delta = static_cast<QWheelEvent*>(event)->angleDelta().y();
            const int rows = std::max(1, FittingRows());
            // A wheel step moves by a whole page, and the event ends here so that the inner list
            // does not scroll its own rows as well.
            MoveTo(ScrollBar->value() + (delta < 0 ? rows : -rows));
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
