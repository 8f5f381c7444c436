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

namespace automation_test {

// --- Word processor ---

class TMemoryWordDocument : public IWordDocument, public std::enable_shared_from_this<TMemoryWordDocument> {
  public:
    explicit TMemoryWordDocument(std::u16string text) : Text(std::move(text)) {}

    std::u16string Text;
    // The selection (0-based, end after its last character).
    int SelectionStart = 0;
    int SelectionEnd = 0;
    // Every language set on a range, in order.
    std::vector<int> LanguageIds;
    int ScreenRefreshes = 0;
    // Runs when a sentence is asked for (its index), before it is handed out.
    std::function<void(int)> OnSentence;

    struct TSpan {
        int Start;
        int End;
    };

    // The sentences that start in [from, to).
    std::vector<TSpan> SentenceSpans(int from, int to) const {
        std::vector<TSpan> spans;
        const int n = static_cast<int>(Text.size());
        int start = 0;
        while (start < n) {
            int i = start;
            while (i < n && Text[i] != u'\r' && !IsEnd(Text[i]))
                ++i;
            if (i < n && IsEnd(Text[i])) {
                while (i < n && IsEnd(Text[i]))
                    ++i;
                while (i < n && Text[i] == u' ')
                    ++i;
                if (i < n && Text[i] == u'\r') ++i;
            } else if (i < n) {
                ++i; // the paragraph mark
            }
            if (start >= from && start < to) spans.push_back({start, i});
            start = i;
        }
        return spans;
    }

    class TRange : public IWordRange {
      public:
        TRange(std::shared_ptr<TMemoryWordDocument> doc, int start, int end)
            : doc_(std::move(doc)), Start(start), End_(end) {}
        int SentencesCount() override { return static_cast<int>(doc_->SentenceSpans(Start, End_).size()); }
        std::shared_ptr<IWordRange> SentencesItem(int index) override {
            return doc_->Item(doc_->SentenceSpans(Start, End_), index);
        }
        std::u16string FormattedText() override { return doc_->Text.substr(Start, End_ - Start); }
        void SetFormattedText(const std::u16string& text) override { doc_->Replace(*this, text); }
        int End() override { return End_; }
        void SetEnd(int end) override { End_ = std::clamp(end, Start, static_cast<int>(doc_->Text.size())); }
        void SetLanguageID(int lcid) override { doc_->LanguageIds.push_back(lcid); }

        std::shared_ptr<TMemoryWordDocument> doc_;
        int Start;
        int End_;
    };

    int SentencesCount() override {
        return static_cast<int>(SentenceSpans(0, static_cast<int>(Text.size())).size());
    }
    std::shared_ptr<IWordRange> SentencesItem(int index) override {
        return Item(SentenceSpans(0, static_cast<int>(Text.size())), index);
    }
    std::shared_ptr<IWordRange> ActiveWindowSelectionRange() override {
        return Track(std::make_shared<TRange>(shared_from_this(), SelectionStart, SelectionEnd));
    }
    void ApplicationScreenRefresh() override { ++ScreenRefreshes; }

  private:
    static bool IsEnd(char16_t c) { return c == u'.' || c == u'!' || c == u'?'; }

    std::shared_ptr<IWordRange> Item(const std::vector<TSpan>& spans, int index) {
        if (index < 1 || index > static_cast<int>(spans.size())) throw std::out_of_range("no such sentence");
        if (OnSentence) OnSentence(index);
        const TSpan span = spans[static_cast<std::size_t>(index - 1)];
        return Track(std::make_shared<TRange>(shared_from_this(), span.Start, span.End));
    }

    std::shared_ptr<IWordRange> Track(std::shared_ptr<TRange> range) {
        ranges_.push_back(range);
        return range;
    }

    // Replaces the range's text; every other live range (the selection)
    // moves with the text after it.
    void Replace(TRange& range, const std::u16string& text) {
        const int a = range.Start;
        const int b = range.End_;
        Text.replace(static_cast<std::size_t>(a), static_cast<std::size_t>(b - a), text);
        const int delta = static_cast<int>(text.size()) - (b - a);
        const auto move = [&](int p) {
            return p >= b ? p + delta : std::min(p, a + static_cast<int>(text.size()));
        };
        for (const auto& weak : ranges_)
            if (const auto other = weak.lock(); other && other.get() != &range) {
                other->Start = other->Start >= b ? other->Start + delta : std::min(other->Start, a);
                other->End_ = move(other->End_);
            }
        if (SelectionEnd >= b) SelectionEnd += delta;
        range.End_ = a + static_cast<int>(text.size());
    }

    std::vector<std::weak_ptr<TRange>> ranges_;
};

// --- Spreadsheet ---

struct TMemoryCell {
    TCellValue Value;
    bool Formula = false;
};

class TMemoryRange : public IExcelRange {
  public:
    TMemoryRange(std::map<std::pair<int, int>, TMemoryCell>& cells, int top, int left, int rows, int columns,
                 std::vector<std::pair<int, int>>& visited)
        : cells_(cells), top_(top), left_(left), rows_(rows), columns_(columns), visited_(visited) {}
    int RowsCount() override { return rows_; }
    int ColumnsCount() override { return columns_; }
    TCellValue CellValue(int row, int column) override {
        visited_.emplace_back(top_ + row - 1, left_ + column - 1);
        return Cell(row, column).Value;
    }
    bool CellHasFormula(int row, int column) override { return Cell(row, column).Formula; }
    void SetCellText(int row, int column, const std::u16string& text) override {
        Cell(row, column) = TMemoryCell{{TCellKind::Text, text}, false};
    }

  private:
    TMemoryCell& Cell(int row, int column) {
        if (row < 1 || row > rows_ || column < 1 || column > columns_)
            throw std::out_of_range("no such cell");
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
    int Rows = 0;
    int Columns = 0;
    // Every cell read, in order.
    std::vector<std::pair<int, int>> Visited;

    void Set(int row, int column, TCellKind kind, std::u16string text, bool formula = false) {
        Cells[{row, column}] = TMemoryCell{{kind, std::move(text)}, formula};
        Rows = std::max(Rows, row);
        Columns = std::max(Columns, column);
    }
    const TCellValue& At(int row, int column) { return Cells[{row, column}].Value; }
    std::shared_ptr<IExcelRange> UsedRange() override {
        return std::make_shared<TMemoryRange>(Cells, 1, 1, Rows, Columns, Visited);
    }
};

// A chart sheet: no cells.
class TMemoryChart : public THostObject {};

class TMemorySpreadsheet : public IExcelApplication {
  public:
    THostRef ActiveSheet = std::make_shared<TMemoryWorksheet>();
    // The selection on the active worksheet: top, left, rows, columns.
    int SelTop = 1, SelLeft = 1, SelRows = 0, SelColumns = 0;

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
    std::shared_ptr<TMemorySlides> All = std::make_shared<TMemorySlides>();
    std::shared_ptr<TMemorySlides> Selected = std::make_shared<TMemorySlides>();

    // A slide of shapes: text for a text frame, nullptr for a picture.
    std::shared_ptr<TMemorySlide> AddSlide(std::vector<const char16_t*> shapes) {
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
    std::u16string Subject() override {
        if (FailSubject) throw std::runtime_error("The mail item is gone");
        return SubjectText;
    }
    void SetSubject(const std::u16string& text) override { SubjectText = text; }
    std::u16string Body() override { return BodyText; }
    void SetBody(const std::u16string& text) override { BodyText = text; }
};

// --- Provider ---

class TMemoryHostProvider : public THostProvider {
  public:
    std::map<std::string, THostRef, std::less<>> Objects;
    THostRef Resolve(std::string_view name) override {
        const auto it = Objects.find(name);
        return it == Objects.end() ? nullptr : it->second;
    }
};

} // namespace automation_test
