#pragma once
// A list that holds only one page of a long list, with its own vertical
// scroll bar over the whole list: the owner fills the rows of the page that
// starts at the scroll bar's position (0-based index of the first row shown)
// and selects rows; the list moves the page for the page and cursor keys,
// the wheel and a change of its height. Window thread only.

#include <QWidget>

#include <functional>

class QListWidget;
class QScrollBar;

class TPagedList : public QWidget {
    Q_OBJECT

  public:
    explicit TPagedList(QWidget* parent = nullptr);

    int RowHeight() const;
    // The rows that fit into the list's height.
    int FittingRows() const;
    int Position() const;
    // The page step and the maximum max(0, total - rows); no page is filled.
    void SetRange(int total, int rows);
    // Moves the page; OnScrolled runs when the position changed.
    void MoveTo(int position);
    // The same without OnScrolled.
    void MoveQuietly(int position);
    // The page and cursor keys on a page of `rows` rows (Ctrl with Home and
    // End): the page moves as the key asks and row is the row to select
    // then, -1 when the key changes nothing. False for any other key.
    bool PageKey(int key, bool ctrl, int rows, int& row);
    // Scrolls the least so that the index (0-based over the whole list) is
    // on the page of `rows` rows: to it when it lies before the page, so
    // that it is the last row when it lies after it. The row it is on.
    int ScrollToShow(int index, int rows);

    QListWidget* List = nullptr;
    QScrollBar* ScrollBar = nullptr;
    // A change of the position by the scroll bar, the wheel, MoveTo or a
    // page key: the owner fills the page from the new position.
    std::function<void(int position)> OnScrolled;
    // The list's height changed (called once the events of the change ran).
    std::function<void()> OnResized;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool guard_ = false;
};
