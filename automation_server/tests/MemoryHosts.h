/*
 * Keeps host state in plain public fields: a test fills them, lets the code under test work
 * through the host interfaces, and then reads the fields back. Item positions are 1-based as seen
 * through the interfaces and are turned into 0-based vector offsets inside. Failures are staged
 * with flags and hooks that throw or run test code in the middle of a call. Classes that hand out
 * pointers to themselves use shared_from_this, so their objects have to be created with
 * std::make_shared. Control events reach the subscribers through Click and Choose, which play the
 * user.
 */
#pragma once
// In-memory host documents for the tests of the workers and the service: a
// word-processor document, a spreadsheet, a presentation and a mail item
// over the host interfaces, and a provider that hands them out by name
// ("memory:<name>").
//
// The document splits its text into sentences as a word processor does: a
// sentence runs to its closing ".", "!" or "?" with the blanks after it, or
// to a paragraph mark ("\r"), which belongs to the sentence it ends. Ranges
// handed out follow later edits of the text.

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "automation_server/untHostObjects.h"
#include "automation_server/untTranslatorThreadWord.h"

namespace automation_test {

// --- Word processor ---

class TMemoryWordDocument : public IWordDocument, public std::enable_shared_from_this<TMemoryWordDocument> {
  public:
    // A document that is not owned by a shared_ptr makes SentencesItem and
    // ActiveWindowSelectionRange throw std::bad_weak_ptr, since the ranges share ownership of it.
    explicit TMemoryWordDocument(std::u16string text) : Text(std::move(text)) {}

    // Offsets of ranges, spans and the selection count the UTF-16 units of this string, object
    // marks included.
    std::u16string Text;
    // An object inside the text (a picture, a note mark): no character of
    // the text read.
    static constexpr char16_t ObjectMark = u'\uFFFC';
    // The selection (0-based, end after its last character).
    int SelectionStart = 0;
    int SelectionEnd = 0;
    // Every language set on a range, in order.
    std::vector<int> LanguageIds;
    int ScreenRefreshes = 0;
    // The words of every translation written, in order.
    std::vector<std::vector<TWordPlace>> WordsWritten;
    // Runs when a sentence is asked for (its index), before it is handed out.
    std::function<void(int)> OnSentence;

    // Half-open: End is the offset just after the last character, trailing blanks and paragraph
    // mark included.
    struct TSpan {
        int Start;
        int End;
    };

    // The sentences that start in [from, to).
    std::vector<TSpan> SentenceSpans(int from, int to) const {
        // Splits the whole text on each call and filters by start afterwards, so a sentence that
        // begins before from is left out and one that begins before to is given whole. "El perro.
        // El gato." gives {0, 10} and {10, 18}; with from = 3 only the second remains.
        std::vector<TSpan> spans;
        const int n = static_cast<int>(Text.size());
        int start = 0;
        while (start < n) {
            int i = start;
            while (i < n && Text[i] != u'\r' && !IsEnd(Text[i]))
                ++i;
            if (i < n && IsEnd(Text[i])) {
                // A run of closing marks, such as "?!" or "...", ends one sentence, not several.
                while (i < n && IsEnd(Text[i]))
                    ++i;
                while (i < n && Text[i] == u' ')
                    ++i;
                // Takes the mark along, so "El perro.\rEl gato." gives {0, 10} and {10, 18}
                // instead of an extra sentence made of the mark alone.
                if (i < n && Text[i] == u'\r') ++i;
            } else if (i < n) {
                ++i; // the paragraph mark
            }
            if (start >= from && start < to) spans.push_back({start, i});
            // Each branch has moved i beyond start, or to the end of a text that is not used up,
            // so the loop comes to an end.
            start = i;
        }
        return spans;
    }

    // A live stretch [Start, End_) of the document. It keeps the document alive, while the
    // document holds it weakly. FormattedText has to run before InlineObjects or
    // SetTranslatedText, because it records where the objects stand.
    class TRange : public IWordRange {
      public:
        TRange(std::shared_ptr<TMemoryWordDocument> doc, int start, int end)
            : doc_(std::move(doc)), Start(start), End_(end) {}
        // Counted afresh from the current text, so the number can change after an edit.
        int SentencesCount() override { return static_cast<int>(doc_->SentenceSpans(Start, End_).size()); }
        std::shared_ptr<IWordRange> SentencesItem(int index) override {
            // The index counts within this range. A sentence that starts inside the range but runs
            // past End_ is handed out whole.
            return doc_->Item(doc_->SentenceSpans(Start, End_), index);
        }
        // The text without its objects (ObjectMark), which stand in it
        // as a word processor's pictures and notes do.
        std::u16string FormattedText() override {
            const std::u16string all = doc_->Text.substr(Start, End_ - Start);
            std::u16string read;
            // Drops the objects of an earlier read, so reading twice does not double them.
            objects_.clear();
            for (std::size_t i = 0; i < all.size(); ++i) {
                if (all[i] != ObjectMark) {
                    read += all[i];
                    continue;
                }
                // The offset counts the text without marks. "El ", a mark and " gato" read as "El
                // gato" with the object at 3 and a blank on both sides. The blank before is looked
                // up in the text read so far, the blank after in the raw text, so the first of two
                // adjacent marks reports none after it.
                objects_.push_back({static_cast<int>(read.size()), !read.empty() && read.back() == u' ',
                                    i + 1 < all.size() && all[i + 1] == u' '});
            }
            // Measured without the marks, on the same scale as the object offsets that are passed
            // to SplitAtInlineObjects with it.
            readLength_ = static_cast<int>(read.size());
            return read;
        }
        std::vector<TInlineObject> InlineObjects() override { return objects_; }
        // Overwrites the whole stretch, marks included; putting marks back is left to
        // SetTranslatedText.
        void SetFormattedText(const std::u16string& text) override { doc_->Replace(*this, text); }
        void SetTranslatedText(const std::u16string& text, const std::vector<TWordPlace>& words) override {
            // Recorded before the branch, so translations with and without objects both show up in
            // WordsWritten.
            doc_->WordsWritten.push_back(words);
            if (objects_.empty()) {
                doc_->Replace(*this, text);
                return;
            }
            const std::vector<std::u16string> pieces =
                SplitAtInlineObjects(text, readLength_, words, objects_);
            std::u16string written;
            // A mark goes before each piece but the first, so three pieces are joined by two
            // marks.
            for (std::size_t i = 0; i < pieces.size(); ++i)
                written += (i > 0 ? std::u16string(1, ObjectMark) : std::u16string()) + pieces[i];
            doc_->Replace(*this, written);
        }
        int End() override { return End_; }
        // Keeps the end between Start and the end of the text: an end before Start gives an empty
        // range, not a reversed one.
        void SetEnd(int end) override { End_ = std::clamp(end, Start, static_cast<int>(doc_->Text.size())); }
        void SetLanguageID(int lcid) override { doc_->LanguageIds.push_back(lcid); }

        // Public because Replace, in the enclosing class, moves Start and End_ of the other
        // ranges, and an enclosing class has no access to private members of a nested one.
        std::shared_ptr<TMemoryWordDocument> doc_;
        int Start;
        int End_;

      private:
        // Filled by the last FormattedText call; empty before it, which makes SetTranslatedText
        // write the text in one piece.
        std::vector<TInlineObject> objects_;
        int readLength_ = 0;
    };

    int SentencesCount() override {
        return static_cast<int>(SentenceSpans(0, static_cast<int>(Text.size())).size());
    }
    std::shared_ptr<IWordRange> SentencesItem(int index) override {
        return Item(SentenceSpans(0, static_cast<int>(Text.size())), index);
    }
    std::shared_ptr<IWordRange> ActiveWindowSelectionRange() override {
        // Each call makes a new range from the current selection fields. Later edits move that
        // range through the tracking list.
        return Track(std::make_shared<TRange>(shared_from_this(), SelectionStart, SelectionEnd));
    }
    void ApplicationScreenRefresh() override { ++ScreenRefreshes; }

  private:
    static bool IsEnd(char16_t c) { return c == u'.' || c == u'!' || c == u'?'; }

    std::shared_ptr<IWordRange> Item(const std::vector<TSpan>& spans, int index) {
        // The index is checked before the hook runs, so OnSentence sees valid indexes only. If the
        // hook throws, no range has been created or tracked yet.
        if (index < 1 || index > static_cast<int>(spans.size())) throw std::out_of_range("no such sentence");
        if (OnSentence) OnSentence(index);
        // The span was worked out before the hook ran, so it describes the text as it was at that
        // moment.
        const TSpan span = spans[static_cast<std::size_t>(index - 1)];
        return Track(std::make_shared<TRange>(shared_from_this(), span.Start, span.End));
    }

    std::shared_ptr<IWordRange> Track(std::shared_ptr<TRange> range) {
        // Held weakly, so a range that was let go is not kept alive; Replace skips its expired
        // entry.
        ranges_.push_back(range);
        return range;
    }

    // Replaces the range's text; every other live range (the selection)
    // moves with the text after it.
    void Replace(TRange& range, const std::u16string& text) {
        // Both ends are copied first, because the offsets of the other ranges are judged against
        // the old borders. Replacing "El perro." at [0, 9) by "Pies." gives a delta of -4, and a
        // range at [10, 18) becomes [6, 14).
        const int a = range.Start;
        const int b = range.End_;
        Text.replace(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a), text);
        const int delta = static_cast<int>(text.size()) - (b - a);
        const auto move = [&](int p) {
            // An end inside the replaced stretch is cut back to the end of the new text if it lies
            // beyond it: in the same example 7 becomes 5.
            return p >= b ? p + delta : std::min(p, a + static_cast<int>(text.size()));
        };
        for (const auto& weak : ranges_)
            if (const auto other = weak.lock(); other && other.get() != &range) {
                // A start inside the replaced stretch falls back to its beginning, and one before
                // it stays. A range around the edit thus keeps its start and only its end moves.
                other->Start = other->Start >= b ? other->Start + delta : std::min(other->Start, a);
                other->End_ = move(other->End_);
            }
        if (SelectionEnd >= b) SelectionEnd += delta;
        // The edited range was left out of the loop; it now covers exactly the new text.
        range.End_ = a + static_cast<int>(text.size());
    }

    std::vector<std::weak_ptr<TRange>> ranges_;
};

// --- Spreadsheet ---

struct TMemoryCell {
    TCellValue Value;
    bool Formula = false;
};

// A window onto the worksheet's cells, counted from its own top left corner: with top 3 and left
// 2, cell (1, 1) is (3, 2) of the sheet. It holds references to the sheet's map and visit list, so
// the sheet has to outlive it.
class TMemoryRange : public IExcelRange {
  public:
    TMemoryRange(std::map<std::pair<int, int>, TMemoryCell>& cells, int top, int left, int rows, int columns,
                 std::vector<std::pair<int, int>>& visited)
        : cells_(cells), top_(top), left_(left), rows_(rows), columns_(columns), visited_(visited) {}
    int RowsCount() override { return rows_; }
    int ColumnsCount() override { return columns_; }
    TCellValue CellValue(int row, int column) override {
        // Noted in worksheet coordinates and before the bounds check, so a read outside the range
        // is listed too before it throws. Asking for a formula or writing a text leaves no entry.
        visited_.emplace_back(top_ + row - 1, left_ + column - 1);
        return Cell(row, column).Value;
    }
    bool CellHasFormula(int row, int column) override { return Cell(row, column).Formula; }
    void SetCellText(int row, int column, const std::u16string& text) override {
        // Replaces the cell as a whole, so a number or a formula becomes plain text.
        Cell(row, column) = TMemoryCell{{TCellKind::Text, text}, false};
    }

  private:
    TMemoryCell& Cell(int row, int column) {
        if (row < 1 || row > rows_ || column < 1 || column > columns_)
            throw std::out_of_range("no such cell");
        // operator[] adds a default cell where none was set, so a blank position can be read and
        // written like any other.
        return cells_[{top_ + row - 1, left_ + column - 1}];
    }
    std::map<std::pair<int, int>, TMemoryCell>& cells_;
    int top_, left_, rows_, columns_;
    std::vector<std::pair<int, int>>& visited_;
};

class TMemoryWorksheet : public IExcelWorksheet {
  public:
    // Cells by (row, column) from (1, 1); the used range is 1..Rows × 1..Columns.
    std::map<std::pair<int, int>, TMemoryCell> Cells;
    // Grown by Set alone. Cells that appear through reads, writes or At do not widen the used
    // range.
    int Rows = 0;
    int Columns = 0;
    // Every cell read, in order.
    std::vector<std::pair<int, int>> Visited;

    void Set(int row, int column, TCellKind kind, std::u16string text, bool formula = false) {
        Cells[{row, column}] = TMemoryCell{{kind, std::move(text)}, formula};
        Rows = std::max(Rows, row);
        Columns = std::max(Columns, column);
    }
    // Adds a default cell when the position is blank. The reference stays valid when further cells
    // are added, as std::map does not move its elements.
    const TCellValue& At(int row, int column) { return Cells[{row, column}].Value; }
    std::shared_ptr<IExcelRange> UsedRange() override {
        // The size is fixed when the range is made, while the cells are shared: later changes of a
        // cell show through it, later growth does not.
        return std::make_shared<TMemoryRange>(Cells, 1, 1, Rows, Columns, Visited);
    }
};

// A chart sheet: no cells.
class TMemoryChart : public THostObject {};

class TMemorySpreadsheet : public IExcelApplication {
  public:
    // Held as a general host object so that a test can put a chart here in place of a worksheet.
    THostRef ActiveSheet = std::make_shared<TMemoryWorksheet>();
    // The selection on the active worksheet: top, left, rows, columns.
    int SelTop = 1, SelLeft = 1, SelRows = 0, SelColumns = 0;

    // The cast is to a reference, so it throws std::bad_cast when the active sheet is a chart;
    // asking for the selected cells then fails the same way.
    TMemoryWorksheet& Sheet() { return dynamic_cast<TMemoryWorksheet&>(*ActiveSheet); }
    std::shared_ptr<IExcelRange> ActiveWindowRangeSelection() override {
        TMemoryWorksheet& sheet = Sheet();
        return std::make_shared<TMemoryRange>(sheet.Cells, SelTop, SelLeft, SelRows, SelColumns,
                                              sheet.Visited);
    }
    THostRef ActiveWorkbookActiveSheet() override { return ActiveSheet; }
};

// --- Presentation ---

class TMemoryShape : public IPptShape {
  public:
    TMemoryShape(bool frame, std::u16string text) : Frame(frame), Text(std::move(text)) {}
    bool Frame;
    std::u16string Text;
    bool HasTextFrame() override { return Frame; }
    // A text given to a shape without a frame does not count as text.
    bool TextFrameHasText() override { return Frame && !Text.empty(); }
    std::u16string TextRangeText() override { return Text; }
    void SetTextRangeText(const std::u16string& text) override { Text = text; }
};

class TMemorySlide : public IPptSlide {
  public:
    std::vector<std::shared_ptr<TMemoryShape>> Shapes;
    int ShapesCount() override { return static_cast<int>(Shapes.size()); }
    std::shared_ptr<IPptShape> ShapesItem(int index) override {
        if (index < 1 || index > ShapesCount()) throw std::out_of_range("no such shape");
        return Shapes[static_cast<std::size_t>(index - 1)];
    }
};

class TMemorySlides : public IPptSlides {
  public:
    std::vector<std::shared_ptr<TMemorySlide>> Slides;
    int Count() override { return static_cast<int>(Slides.size()); }
    std::shared_ptr<IPptSlide> Item(int index) override {
        if (index < 1 || index > Count()) throw std::out_of_range("no such slide");
        return Slides[static_cast<std::size_t>(index - 1)];
    }
};

class TMemoryPresentation : public IPptApplication {
  public:
    // All and Selected are separate lists. AddSlide fills only All, so a test that needs a
    // selection puts the slide into Selected itself; both then share the same slide object.
    std::shared_ptr<TMemorySlides> All = std::make_shared<TMemorySlides>();
    std::shared_ptr<TMemorySlides> Selected = std::make_shared<TMemorySlides>();

    // A slide of shapes: text for a text frame, nullptr for a picture.
    std::shared_ptr<TMemorySlide> AddSlide(std::vector<const char16_t*> shapes) {
        // An empty string and nullptr differ: u"" makes a shape with a frame but no text, nullptr
        // one without a frame.
        auto slide = std::make_shared<TMemorySlide>();
        for (const char16_t* s : shapes)
            slide->Shapes.push_back(std::make_shared<TMemoryShape>(s != nullptr, s ? s : u""));
        All->Slides.push_back(slide);
        return slide;
    }
    std::shared_ptr<IPptSlides> ActiveWindowSelectionSlideRange() override { return Selected; }
    std::shared_ptr<IPptSlides> ActivePresentationSlides() override { return All; }
};

// --- Mail ---

class TMemoryMailItem : public IMailItem {
  public:
    std::u16string SubjectText;
    std::u16string BodyText;
    // Reading the subject fails, as a host call that fails.
    bool FailSubject = false;
    // Every Display, with its modal flag.
    std::vector<bool> Displayed;
    std::u16string Subject() override {
        // Only reading fails; the subject can still be written.
        if (FailSubject) throw std::runtime_error("The mail item is gone");
        return SubjectText;
    }
    void SetSubject(const std::u16string& text) override { SubjectText = text; }
    std::u16string Body() override { return BodyText; }
    void SetBody(const std::u16string& text) override { BodyText = text; }
    void Display(bool modal) override { Displayed.push_back(modal); }
};

// An item of another kind: an appointment, a meeting request, a contact.
class TMemoryOtherItem : public THostObject {};

class TMemorySelection : public IMailSelection {
  public:
    // General host objects, so a selection can mix mail items with other kinds and the reader has
    // to check what it gets.
    std::vector<THostRef> Items;
    int Count() override { return static_cast<int>(Items.size()); }
    THostRef Item(int index) override {
        if (index < 1 || index > Count()) throw std::out_of_range("no such item");
        return Items[static_cast<std::size_t>(index - 1)];
    }
};

class TMemoryFolder : public IMailFolder {
  public:
    std::vector<std::shared_ptr<TMemoryMailItem>> Added;
    bool FailAdd = false;
    THostRef ItemsAdd(int type) override {
        // Type 0 is the single type accepted. The throw comes before anything is added, so Added
        // stays as it was.
        if (FailAdd || type != 0) throw std::runtime_error("The folder takes no new items");
        // The list keeps the same object that the caller receives, so a test can look at the copy
        // after it was filled in.
        Added.push_back(std::make_shared<TMemoryMailItem>());
        return Added.back();
    }
};

// Controls point back to their bar and the bar holds the controls, so the bodies that need the
// complete bar stand after its class.
class TMemoryBar;

// A button or a drop-down list; the members of the other kind are there
// but unused, so one class serves both.
template <typename TInterface, typename TSink> class TMemoryControl : public TInterface,
                                                                      public std::enable_shared_from_this<TMemoryControl<TInterface, TSink>> {
  public:
    // Weak, because the bar already owns its controls through its list; owning pointers both ways
    // would keep both alive for good.
    std::weak_ptr<TMemoryBar> Bar;
    bool BeginGroup = false;
    bool Visible = false;
    std::u16string Caption, Action, Tag;
    std::map<int, TSink> Sinks;
    // Counts up and does not go back after Unadvise, so an old cookie does not remove a sink that
    // was added later.
    int nextCookie = 1;

    std::shared_ptr<ICommandBar> Parent() override;
    void SetBeginGroup(bool begin) override { BeginGroup = begin; }
    void SetCaption(const std::u16string& caption) override { Caption = caption; }
    void SetVisible(bool visible) override { Visible = visible; }
    void SetOnAction(const std::u16string& action) override { Action = action; }
    void SetTag(const std::u16string& tag) override { Tag = tag; }
    int Advise(TSink sink) {
        Sinks[nextCookie] = std::move(sink);
        return nextCookie++;
    }
    // An unknown or already removed cookie has no effect.
    void Unadvise(int cookie) override { Sinks.erase(cookie); }
};

class TMemoryButton : public TMemoryControl<ICommandBarButton, TControlClick> {
  public:
    int Style = 0;
    int Face = 0;
    void SetStyle(int style) override { Style = style; }
    void SetFaceId(int face) override { Face = face; }
    int AdviseClick(TControlClick sink) override { return Advise(std::move(sink)); }
    // The user clicks the button.
    void Click() {
        bool cancel = false;
        // A copy, because a sink may subscribe or unsubscribe while it runs, which would upset a
        // loop over the map itself. A sink removed during the click by an earlier one is still
        // called this time.
        const auto sinks = Sinks;
        for (const auto& [cookie, sink] : sinks)
            sink(shared_from_this(), cancel);
    }
};

class TMemoryComboBox : public TMemoryControl<ICommandBarComboBox, TControlChange> {
  public:
    int Width = 0;
    int Index = 0;
    std::vector<std::u16string> Items;
    void SetWidth(int width) override { Width = width; }
    void AddItem(const std::u16string& text, int index) override {
        // Index 1 puts the text first. Values out of range are pulled in: with two items, 0 goes
        // to the front and 9 to the end.
        Items.insert(Items.begin() + std::clamp(index - 1, 0, static_cast<int>(Items.size())), text);
    }
    int ListIndex() override { return Index; }
    // Sets the entry without calling the sinks; a change by the user is played by Choose.
    void SetListIndex(int index) override { Index = index; }
    int AdviseChange(TControlChange sink) override { return Advise(std::move(sink)); }
    // The user picks item index.
    void Choose(int index) {
        // Set before the sinks run, so a handler that asks for ListIndex sees the new choice. The
        // value is not checked, which lets a test pick 0 for no entry.
        Index = index;
        const auto sinks = Sinks;
        for (const auto& [cookie, sink] : sinks)
            sink(shared_from_this());
    }
};

class TMemoryControls : public ICommandBarControls {
  public:
    std::weak_ptr<TMemoryBar> Bar;
    std::vector<THostRef> Items;
    THostRef Add(int type, int, int, int before, bool) override;
};

class TMemoryBar : public ICommandBar, public std::enable_shared_from_this<TMemoryBar> {
  public:
    std::u16string BarName;
    bool Visible = false;
    // Deleting only sets this mark. The list drops the bar at its next look, and a test that still
    // holds the bar can check the mark.
    bool Deleted = false;
    THostRef Window;
    std::shared_ptr<TMemoryControls> Items = std::make_shared<TMemoryControls>();
    std::u16string Name() override { return BarName; }
    void Delete() override { Deleted = true; }
    void SetVisible(bool visible) override { Visible = visible; }
    std::shared_ptr<ICommandBarControls> Controls() override {
        // Set here and not at construction, because shared_from_this does not work until a
        // shared_ptr owns the bar. Controls added through this call can therefore find their
        // parent.
        Items->Bar = shared_from_this();
        return Items;
    }
    THostRef Parent() override { return Window; }
    template <typename T> std::shared_ptr<T> Control(int index) {
        // A position that does not exist throws std::out_of_range, while a control of another type
        // gives null.
        return std::dynamic_pointer_cast<T>(Items->Items.at(static_cast<std::size_t>(index - 1)));
    }
};

template <typename TInterface, typename TSink>
std::shared_ptr<ICommandBar> TMemoryControl<TInterface, TSink>::Parent() {
    // Null once the bar is gone.
    return Bar.lock();
}

inline THostRef TMemoryControls::Add(int type, int, int, int before, bool) {
    THostRef control;
    // Type 1 makes a button and type 3 a drop-down list; any other number throws before the list
    // is touched.
    if (type == 1) {
        auto button = std::make_shared<TMemoryButton>();
        button->Bar = Bar;
        control = button;
    } else if (type == 3) {
        auto list = std::make_shared<TMemoryComboBox>();
        list->Bar = Bar;
        control = list;
    } else {
        throw std::invalid_argument("no such control type");
    }
    // Before is a 1-based position limited to the ends: with two controls, 1 puts the new one
    // first and 3 puts it last.
    Items.insert(Items.begin() + std::clamp(before - 1, 0, static_cast<int>(Items.size())), control);
    return control;
}

class TMemoryExplorer;

class TMemoryBars : public ICommandBars {
  public:
    // Weak, because the explorer owns this list.
    std::weak_ptr<TMemoryExplorer> Window;
    // Deleted bars leave the list.
    std::vector<std::shared_ptr<TMemoryBar>> Bars;
    int Count() override {
        // Dropping the deleted bars first closes the gaps: when the first of three bars is
        // deleted, Item(1) gives the former second one. A caller that deletes while counting
        // upwards would step over a bar.
        Purge();
        return static_cast<int>(Bars.size());
    }
    std::shared_ptr<ICommandBar> Item(int index) override {
        Purge();
        return Bars.at(static_cast<std::size_t>(index - 1));
    }
    std::shared_ptr<ICommandBar> Add(const std::u16string& name, int, bool, bool) override;
    // The bars of the name.
    std::vector<std::shared_ptr<TMemoryBar>> Named(const std::u16string& name) {
        Purge();
        std::vector<std::shared_ptr<TMemoryBar>> found;
        for (const auto& bar : Bars)
            if (bar->BarName == name) found.push_back(bar);
        return found;
    }

  private:
    void Purge() {
        // Keeps the order of the remaining bars.
        Bars.erase(std::remove_if(Bars.begin(), Bars.end(), [](const auto& b) { return b->Deleted; }), Bars.end());
    }
};

class TMemoryExplorer : public IMailExplorer, public std::enable_shared_from_this<TMemoryExplorer> {
  public:
    std::shared_ptr<TMemoryBars> Bars = std::make_shared<TMemoryBars>();
    // Weak, because the client owns its explorers.
    std::weak_ptr<THostObject> Application;
    // A general reference, so a test can set it to null or to another kind of object.
    THostRef SelectionObject = std::make_shared<TMemorySelection>();
    std::shared_ptr<TMemoryFolder> Folder = std::make_shared<TMemoryFolder>();

    // For tests that know a TMemorySelection is in place: another kind throws std::bad_cast, and
    // null must not be dereferenced.
    TMemorySelection& Selected() { return dynamic_cast<TMemorySelection&>(*SelectionObject); }
    std::shared_ptr<ICommandBars> CommandBars() override {
        // Tells the list its window on each request, so the first call of CommandBars has to come
        // before bars are added, or they would have no parent window.
        Bars->Window = shared_from_this();
        return Bars;
    }
    THostRef Parent() override { return Application.lock(); }
    THostRef Selection() override { return SelectionObject; }
    std::shared_ptr<IMailFolder> CurrentFolder() override { return Folder; }
};

inline std::shared_ptr<ICommandBar> TMemoryBars::Add(const std::u16string& name, int, bool, bool) {
    // The bar starts hidden, and the name is not checked, so two bars can share one; Named then
    // returns both.
    auto bar = std::make_shared<TMemoryBar>();
    bar->BarName = name;
    bar->Window = Window.lock();
    Bars.push_back(bar);
    return bar;
}

// A window of the mail client that shows one item.
class TMemoryItemWindow : public THostObject {};

class TMemoryMailClient : public IMailApplication, public std::enable_shared_from_this<TMemoryMailClient> {
  public:
    std::vector<std::shared_ptr<TMemoryExplorer>> Explorers;
    // The 1-based position of the active window in Explorers.
    int Active = 1;
    // Overrides the active window (a window that shows a single item).
    THostRef ActiveWindowObject;

    std::shared_ptr<TMemoryExplorer> AddExplorer() {
        auto explorer = std::make_shared<TMemoryExplorer>();
        // Needs a client that a shared_ptr already owns, otherwise shared_from_this throws.
        explorer->Application = shared_from_this();
        Explorers.push_back(explorer);
        return explorer;
    }
    int ExplorersCount() override { return static_cast<int>(Explorers.size()); }
    std::shared_ptr<IMailExplorer> ExplorersItem(int index) override {
        // Throws std::out_of_range for an index outside the list, so ActiveExplorer fails too
        // while the client has no window.
        return Explorers.at(static_cast<std::size_t>(index - 1));
    }
    std::shared_ptr<IMailExplorer> ActiveExplorer() override { return ExplorersItem(Active); }
    // The override changes this answer only; ActiveExplorer goes on giving the explorer behind an
    // item window.
    THostRef ActiveWindow() override { return ActiveWindowObject ? ActiveWindowObject : ActiveExplorer(); }
};

// --- Web browser ---

class TMemoryHtmlElement : public IHtmlElement {
  public:
    // The element's own tag, e.g. "<body>" or "<FRAMESET rows=\"*,*\">".
    std::u16string Tag = u"<body>";
    std::u16string Inner;
    // Points to the log of the document that owns the element; while it is null, reads and writes
    // go unrecorded.
    std::vector<std::string>* Log = nullptr;
    std::u16string OuterHtml() override { return Tag + Inner + u"</body>"; }
    std::u16string InnerHtml() override {
        if (Log) Log->push_back("read body");
        return Inner;
    }
    void SetInnerHtml(const std::u16string& html) override {
        if (Log) Log->push_back("write body");
        Inner = html;
    }
};

class TMemoryBrowser : public IWebBrowser {
  public:
    THostRef Page;
    THostRef Document() override { return Page; }
};

class TMemoryHtmlDocument : public IHtmlDocument, public IEmbeddingContainer {
  public:
    std::u16string TitleText;
    std::shared_ptr<TMemoryHtmlElement> BodyElement = std::make_shared<TMemoryHtmlElement>();
    // The embedded objects: frames' browsers and others.
    std::vector<THostRef> Embedded;
    // frames.length; -1: the number of browsers among the embedded objects.
    int Frames = -1;
    // Reads and writes of the title and the body, in order.
    std::vector<std::string> Log;
    std::function<void()> OnTitle;

    // The element keeps a plain pointer into this document, so it must not be read or written
    // after the document is gone. An element put in its place logs nothing until its own Log is
    // set.
    TMemoryHtmlDocument() { BodyElement->Log = &Log; }
    // A frame (its browser) holding a new document with a body.
    std::shared_ptr<TMemoryHtmlDocument> AddFrame(std::u16string inner) {
        // The frame's document has a log of its own, so its reads and writes do not mix with those
        // of the outer page. It is returned so that a test can fill it or add frames inside it.
        auto page = std::make_shared<TMemoryHtmlDocument>();
        page->BodyElement->Inner = std::move(inner);
        auto browser = std::make_shared<TMemoryBrowser>();
        browser->Page = page;
        Embedded.push_back(browser);
        return page;
    }
    std::u16string Title() override {
        Log.push_back("read title");
        // Runs after the entry is logged and before the title is returned, so the hook can still
        // change the title, and if it throws the attempt stays on record.
        if (OnTitle) OnTitle();
        return TitleText;
    }
    void SetTitle(const std::u16string& title) override {
        Log.push_back("write title");
        TitleText = title;
    }
    THostRef Body() override { return BodyElement; }
    int FramesLength() override {
        // A fixed number lets the reported length differ from the browsers that are really
        // embedded.
        if (Frames >= 0) return Frames;
        // Two browsers and one other object give 2.
        return static_cast<int>(std::count_if(Embedded.begin(), Embedded.end(), [](const THostRef& o) {
            return std::dynamic_pointer_cast<IWebBrowser>(o) != nullptr;
        }));
    }
    std::vector<THostRef> EnumObjects() override { return Embedded; }
};

// --- Provider ---

class TMemoryHostProvider : public THostProvider {
  public:
    // The transparent comparison lets find take the string_view directly, without building a
    // std::string for the lookup.
    std::map<std::string, THostRef, std::less<>> Objects;
    THostRef Resolve(std::string_view name) override {
        const auto it = Objects.find(name);
        // An unknown name gives null and does not throw.
        return it == Objects.end() ? nullptr : it->second;
    }
};

} // namespace automation_test
