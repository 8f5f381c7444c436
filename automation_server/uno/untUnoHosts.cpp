#include "automation_server/uno/untUnoHosts.h"

#include "automation_server/uno/untUnoCallLimit.h"
#include "automation_server/uno/untUnoConnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QThread>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <map>
#include <thread>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/bridge/XBridgeFactory2.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/drawing/XDrawPage.hpp>
#include <com/sun/star/drawing/XDrawPages.hpp>
#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>
#include <com/sun/star/drawing/XDrawView.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSheetCellRange.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XParagraphCursor.hpp>
#include <com/sun/star/text/XSentenceCursor.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextRangeCompare.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include <mutex>
#include <optional>
#include <stdexcept>
#include <vector>

#include "automation_server/untTranslatorThreadWord.h"

namespace css = com::sun::star;
using css::uno::Reference;
using rtl::OString;
using rtl::OUString;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

// Runs an office call within the time limit; its failure becomes
// std::runtime_error.
template <typename F> auto Office(F call) -> decltype(call()) {
    return OfficeCall(std::move(call));
}

// --- Writer ---

Reference<css::text::XTextRange> RangeOf(const Reference<css::text::XTextCursor>& cursor) {
    return Reference<css::text::XTextRange>(cursor.get());
}

// The locale of a Windows language identifier.
css::lang::Locale LocaleOf(int lcid) {
    switch (lcid) {
    case 1045: return {OUString("pl"), OUString("PL"), OUString()};
    case 2057: return {OUString("en"), OUString("GB"), OUString()};
    case 1036: return {OUString("fr"), OUString("FR"), OUString()};
    case 1031: return {OUString("de"), OUString("DE"), OUString()};
    case 1040: return {OUString("it"), OUString("IT"), OUString()};
    case 1034: return {OUString("es"), OUString("ES"), OUString()};
    case 1049: return {OUString("ru"), OUString("RU"), OUString()};
    default: return {};
    }
}

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\u00A0';
}

// A sentence of the document: the text it stands in (the body or a table
// cell) and a cursor over it.
struct TWriterSentence {
    Reference<css::text::XText> Text;
    Reference<css::text::XTextCursor> Cursor;
};

// A sentence as its portions show it: the text read (the text portions',
// the objects left out, a blank doubled by an object's leaving once) and
// the objects that stand in it.
struct TSentencePieces {
    std::u16string Text;
    std::vector<TInlineObject> Objects;
    std::vector<Reference<css::text::XTextRange>> ObjectRanges;
    // False when it holds something that a new text would lose (a tracked
    // change, ruby, a field that holds text of its own ...).
    bool Keepable = true;
};

// Portions that stand in the text as one place each and stay where they
// are when the text around them is replaced. Marks (bookmarks, reference
// and index marks, the end of a comment's range) hold no character of
// their own: the office deletes one that a replaced stretch begins or ends
// at, so a sentence that holds one is left as it is.
bool IsKeptObject(const OUString& type) {
    for (const char* kind : {"Frame", "Footnote", "TextField", "Annotation", "LineBreak"})
        if (type.equalsAscii(kind)) return true;
    return false;
}

TSentencePieces ReadPieces(const Reference<css::text::XTextCursor>& sentence) {
    TSentencePieces pieces;
    // The object just passed, while no text has come after it.
    int lastObject = -1;
    const Reference<css::container::XEnumeration> paragraphs =
        Reference<css::container::XEnumerationAccess>(sentence, UNO_QUERY_THROW)->createEnumeration();
    while (paragraphs->hasMoreElements()) {
        const Reference<css::container::XEnumerationAccess> paragraph(paragraphs->nextElement(), UNO_QUERY);
        if (!paragraph.is()) {
            pieces.Keepable = false;
            continue;
        }
        const Reference<css::container::XEnumeration> portions = paragraph->createEnumeration();
        while (portions->hasMoreElements()) {
            const css::uno::Any element = portions->nextElement();
            const Reference<css::beans::XPropertySet> properties(element, UNO_QUERY_THROW);
            OUString type;
            properties->getPropertyValue(OUString("TextPortionType")) >>= type;
            if (type == "Text") {
                std::u16string text = FromOu(Reference<css::text::XTextRange>(element, UNO_QUERY_THROW)->getString());
                if (text.empty()) continue;
                if (lastObject >= 0) {
                    TInlineObject& object = pieces.Objects[static_cast<std::size_t>(lastObject)];
                    object.SpaceAfter = IsBlank(text.front());
                    // The blank on the object's either side is read once.
                    if (object.SpaceAfter && (pieces.Text.empty() || IsBlank(pieces.Text.back()))) {
                        std::size_t blanks = 0;
                        while (blanks < text.size() && IsBlank(text[blanks]))
                            ++blanks;
                        text.erase(0, blanks);
                    }
                    lastObject = -1;
                }
                pieces.Text += text;
            } else if (type == "SoftPageBreak") {
                // No character of the text.
            } else if (IsKeptObject(type)) {
                TInlineObject object;
                object.Offset = static_cast<int>(pieces.Text.size());
                object.SpaceBefore = lastObject < 0 && !pieces.Text.empty() && IsBlank(pieces.Text.back());
                pieces.Objects.push_back(object);
                pieces.ObjectRanges.emplace_back(element, UNO_QUERY_THROW);
                lastObject = static_cast<int>(pieces.Objects.size()) - 1;
            } else {
                pieces.Keepable = false;
            }
        }
    }
    return pieces;
}

class TWriterDocument;

// A range of a text as a cursor, which follows edits of the text: a
// sentence, or the selection. Its End counts from its own start.
class TWriterRange : public IWordRange {
  public:
    TWriterRange(std::shared_ptr<TWriterDocument> doc, Reference<css::text::XText> text,
                 Reference<css::text::XTextCursor> cursor)
        : doc_(std::move(doc)), text_(std::move(text)), cursor_(std::move(cursor)) {}
    int SentencesCount() override;
    std::shared_ptr<IWordRange> SentencesItem(int index) override;
    // The text read: the objects inside the sentence left out; nothing for
    // a sentence that cannot be written without losing something.
    std::u16string FormattedText() override {
        return Office([&] {
            pieces_ = ReadPieces(cursor_);
            read_ = true;
            return pieces_.Keepable ? pieces_.Text : std::u16string();
        });
    }
    void SetFormattedText(const std::u16string& text) override { SetTranslatedText(text, {}); }
    void SetTranslatedText(const std::u16string& text, const std::vector<TWordPlace>& words) override;
    int End() override {
        return Office([&] { return static_cast<int>(cursor_->getString().getLength()); });
    }
    void SetEnd(int end) override;
    void SetLanguageID(int lcid) override {
        // Given to the new text as it is written.
        lcid_ = lcid;
    }

  private:
    const std::vector<TWriterSentence>& Touched();

    std::shared_ptr<TWriterDocument> doc_;
    Reference<css::text::XText> text_;
    Reference<css::text::XTextCursor> cursor_;
    TSentencePieces pieces_;
    bool read_ = false;
    int lcid_ = 0;
    // As a selection: the sentences it touches, found once.
    std::optional<std::vector<TWriterSentence>> touched_;
};

class TWriterDocument : public IWordDocument, public std::enable_shared_from_this<TWriterDocument> {
  public:
    TWriterDocument(Reference<css::frame::XModel> model, Reference<css::text::XText> text)
        : model_(std::move(model)), text_(std::move(text)) {}

    // The sentences are those of the document when they are first asked
    // for: a sentence whose translation makes two stays one item.
    int SentencesCount() override {
        return Office([&] { return static_cast<int>(All().size()); });
    }
    std::shared_ptr<IWordRange> SentencesItem(int index) override {
        return Office([&] { return Item(All(), index); });
    }
    std::shared_ptr<IWordRange> ActiveWindowSelectionRange() override {
        return Office([&]() -> std::shared_ptr<IWordRange> {
            Reference<css::view::XSelectionSupplier> view(model_->getCurrentController(), UNO_QUERY_THROW);
            Reference<css::container::XIndexAccess> ranges(view->getSelection(), UNO_QUERY);
            if (!ranges.is() || ranges->getCount() < 1) throw std::runtime_error("LibreOffice: no text is selected");
            Reference<css::text::XTextRange> range(ranges->getByIndex(0), UNO_QUERY_THROW);
            const Reference<css::text::XText> text = range->getText();
            return std::make_shared<TWriterRange>(shared_from_this(), text, text->createTextCursorByRange(range));
        });
    }
    // The view follows the document by itself.
    void ApplicationScreenRefresh() override {}
    std::shared_ptr<void> HoldOpen() override { return HoldUnoDocument(model_); }

    std::shared_ptr<IWordRange> Item(const std::vector<TWriterSentence>& sentences, int index) {
        if (index < 1 || index > static_cast<int>(sentences.size()))
            throw std::out_of_range("LibreOffice: no such sentence");
        const TWriterSentence& sentence = sentences[static_cast<std::size_t>(index - 1)];
        return std::make_shared<TWriterRange>(shared_from_this(), sentence.Text, sentence.Cursor);
    }

    // Every sentence of the body text, table cells included (each cell's
    // text where its table stands, the cells row by row), walked once.
    const std::vector<TWriterSentence>& All() {
        if (!walked_) {
            all_.clear();
            WalkText(text_);
            walked_ = true;
        }
        return all_;
    }

    // The sentences the range touches: a sentence of its text that has a
    // character in it (the one around it when it is a mere cursor), and
    // what stands between the first and the last of them (a table's cells).
    std::vector<TWriterSentence> Touching(const Reference<css::text::XText>& text,
                                          const Reference<css::text::XTextCursor>& range) {
        const std::vector<TWriterSentence>& all = All();
        const Reference<css::text::XTextRangeCompare> compare(text, UNO_QUERY_THROW);
        const Reference<css::text::XTextRange> from = range->getStart();
        const Reference<css::text::XTextRange> to = range->getEnd();
        const bool point = range->isCollapsed();
        int first = -1;
        int last = -1;
        for (std::size_t i = 0; i < all.size(); ++i) {
            if (all[i].Text != text) continue;
            const Reference<css::text::XTextRange> sentence = RangeOf(all[i].Cursor);
            // 1: the sentence starts before the range's end.
            const int startsBefore = compare->compareRegionStarts(sentence, to);
            if (startsBefore < 0) break;
            // 1: the range's start lies before the sentence's end.
            const int endsAfter = compare->compareRegionEnds(from, sentence);
            const bool touches = point ? startsBefore >= 0 && endsAfter >= 0 : startsBefore > 0 && endsAfter > 0;
            if (!touches) continue;
            if (first < 0) first = static_cast<int>(i);
            last = static_cast<int>(i);
        }
        if (first < 0) return {};
        return std::vector<TWriterSentence>(all.begin() + first, all.begin() + last + 1);
    }

  private:
    void WalkText(const Reference<css::text::XText>& text) {
        const Reference<css::text::XTextRangeCompare> compare(text, UNO_QUERY_THROW);
        const Reference<css::container::XEnumeration> elements =
            Reference<css::container::XEnumerationAccess>(text, UNO_QUERY_THROW)->createEnumeration();
        while (elements->hasMoreElements()) {
            const css::uno::Any element = elements->nextElement();
            const Reference<css::text::XTextTable> table(element, UNO_QUERY);
            if (table.is()) {
                const css::uno::Sequence<OUString> names = table->getCellNames();
                for (const OUString& name : names) {
                    const Reference<css::text::XText> cell(table->getCellByName(name), UNO_QUERY);
                    if (cell.is()) WalkText(cell);
                }
                continue;
            }
            const Reference<css::text::XTextRange> paragraph(element, UNO_QUERY);
            if (paragraph.is()) WalkParagraph(text, compare, paragraph);
        }
    }

    void WalkParagraph(const Reference<css::text::XText>& text,
                       const Reference<css::text::XTextRangeCompare>& compare,
                       const Reference<css::text::XTextRange>& paragraph) {
        const Reference<css::text::XTextCursor> walker = text->createTextCursorByRange(paragraph->getStart());
        const Reference<css::text::XSentenceCursor> step(walker, UNO_QUERY_THROW);
        const Reference<css::text::XParagraphCursor> place(walker, UNO_QUERY_THROW);
        const Reference<css::text::XTextRange> end = paragraph->getEnd();
        while (!place->isEndOfParagraph()) {
            const Reference<css::text::XTextCursor> sentence = text->createTextCursorByRange(walker->getStart());
            Reference<css::text::XSentenceCursor>(sentence, UNO_QUERY_THROW)->gotoEndOfSentence(true);
            // An empty paragraph or the blanks at a paragraph's end hold
            // nothing to translate.
            if (!sentence->isCollapsed()) all_.push_back({text, sentence});
            const Reference<css::text::XTextRange> before = walker->getStart();
            if (!step->gotoNextSentence(false)) break;
            // A cursor that does not move on would walk for ever; one that
            // has left the paragraph is done with it.
            if (compare->compareRegionStarts(before, RangeOf(walker)) <= 0) break;
            if (compare->compareRegionStarts(RangeOf(walker), end) <= 0) break;
        }
    }

    Reference<css::frame::XModel> model_;
    Reference<css::text::XText> text_;
    std::vector<TWriterSentence> all_;
    bool walked_ = false;
};

const std::vector<TWriterSentence>& TWriterRange::Touched() {
    if (!touched_) touched_ = doc_->Touching(text_, cursor_);
    return *touched_;
}

int TWriterRange::SentencesCount() {
    return Office([&] { return static_cast<int>(Touched().size()); });
}

std::shared_ptr<IWordRange> TWriterRange::SentencesItem(int index) {
    return Office([&] { return doc_->Item(Touched(), index); });
}

void TWriterRange::SetEnd(int end) {
    Office([&] {
        const int move = end - static_cast<int>(cursor_->getString().getLength());
        // A cursor anchored at the start whose other end moves.
        Reference<css::text::XTextCursor> c = text_->createTextCursorByRange(cursor_->getStart());
        c->gotoRange(cursor_->getEnd(), true);
        if (move < 0)
            c->goLeft(static_cast<sal_Int16>(-move), true);
        else if (move > 0)
            c->goRight(static_cast<sal_Int16>(move), true);
        cursor_ = c;
        read_ = false;
    });
}

void TWriterRange::SetTranslatedText(const std::u16string& text, const std::vector<TWordPlace>& words) {
    Office([&] {
        if (!read_) {
            pieces_ = ReadPieces(cursor_);
            read_ = true;
        }
        // What cannot be written around stays as it is, and a sentence is
        // never left without its text.
        if (!pieces_.Keepable || (text.empty() && !pieces_.Text.empty())) return;
        const std::vector<std::u16string> texts =
            SplitAtInlineObjects(text, static_cast<int>(pieces_.Text.size()), words, pieces_.Objects);
        const std::size_t last = pieces_.Objects.size();
        // Only the text between the objects is replaced, the last stretch
        // first: a write never moves the places in front of it.
        for (std::size_t k = last + 1; k-- > 0;) {
            const Reference<css::text::XTextRange> from =
                k == 0 ? cursor_->getStart() : pieces_.ObjectRanges[k - 1]->getEnd();
            const Reference<css::text::XTextRange> to = k == last ? cursor_->getEnd() : pieces_.ObjectRanges[k]->getStart();
            const Reference<css::text::XTextCursor> stretch = text_->createTextCursorByRange(from);
            stretch->gotoRange(to, true);
            // The cursor then spans the new text, which takes the sentence's
            // language: inserted text would take its neighbour's.
            stretch->setString(ToOu(texts[k]));
            if (lcid_)
                Reference<css::beans::XPropertySet>(stretch, UNO_QUERY_THROW)
                    ->setPropertyValue(OUString("CharLocale"), css::uno::Any(LocaleOf(lcid_)));
        }
        read_ = false;
    });
}

// --- Calc ---

class TCalcRange : public IExcelRange {
  public:
    explicit TCalcRange(Reference<css::table::XCellRange> range) : range_(std::move(range)) {
        const auto address = Reference<css::sheet::XCellRangeAddressable>(range_, UNO_QUERY_THROW)->getRangeAddress();
        rows_ = address.EndRow - address.StartRow + 1;
        columns_ = address.EndColumn - address.StartColumn + 1;
    }
    // A range without cells.
    TCalcRange() = default;
    int RowsCount() override { return rows_; }
    int ColumnsCount() override { return columns_; }
    TCellValue CellValue(int row, int column) override {
        return Office([&] {
            const Reference<css::table::XCell> cell = Cell(row, column);
            TCellValue value;
            switch (cell->getType()) {
            case css::table::CellContentType_EMPTY:
                return value;
            case css::table::CellContentType_VALUE:
                value.Kind = TCellKind::Number;
                break;
            case css::table::CellContentType_TEXT:
                value.Kind = TCellKind::Text;
                break;
            default: {
                sal_Int32 result = 0;
                Reference<css::beans::XPropertySet>(cell, UNO_QUERY_THROW)
                        ->getPropertyValue(OUString("FormulaResultType2")) >>= result;
                value.Kind = result == css::sheet::FormulaResult::STRING  ? TCellKind::Text
                             : result == css::sheet::FormulaResult::ERROR ? TCellKind::Error
                                                                          : TCellKind::Number;
                break;
            }
            }
            value.Text = FromOu(Reference<css::text::XText>(cell, UNO_QUERY_THROW)->getString());
            return value;
        });
    }
    bool CellHasFormula(int row, int column) override {
        return Office([&] { return Cell(row, column)->getType() == css::table::CellContentType_FORMULA; });
    }
    void SetCellText(int row, int column, const std::u16string& text) override {
        Office([&] { Reference<css::text::XText>(Cell(row, column), UNO_QUERY_THROW)->setString(ToOu(text)); });
    }

  private:
    Reference<css::table::XCell> Cell(int row, int column) {
        if (row < 1 || row > rows_ || column < 1 || column > columns_)
            throw std::out_of_range("LibreOffice: no such cell");
        return range_->getCellByPosition(column - 1, row - 1);
    }

    Reference<css::table::XCellRange> range_;
    int rows_ = 0;
    int columns_ = 0;
};

// The used area of a sheet, as a cursor over it.
Reference<css::sheet::XSheetCellCursor> UsedAreaCursor(const Reference<css::sheet::XSpreadsheet>& sheet) {
    Reference<css::sheet::XSheetCellCursor> cursor = sheet->createCursor();
    Reference<css::sheet::XUsedAreaCursor> used(cursor, UNO_QUERY_THROW);
    used->gotoStartOfUsedArea(false);
    used->gotoEndOfUsedArea(true);
    return cursor;
}

css::table::CellRangeAddress UsedArea(const Reference<css::sheet::XSpreadsheet>& sheet) {
    return Reference<css::sheet::XCellRangeAddressable>(UsedAreaCursor(sheet), UNO_QUERY_THROW)->getRangeAddress();
}

class TCalcSheet : public IExcelWorksheet {
  public:
    explicit TCalcSheet(Reference<css::sheet::XSpreadsheet> sheet) : sheet_(std::move(sheet)) {}
    std::shared_ptr<IExcelRange> UsedRange() override {
        return Office([&] {
            return std::make_shared<TCalcRange>(Reference<css::table::XCellRange>(UsedAreaCursor(sheet_), UNO_QUERY_THROW));
        });
    }

  private:
    Reference<css::sheet::XSpreadsheet> sheet_;
};

class TCalcApplication : public IExcelApplication {
  public:
    explicit TCalcApplication(Reference<css::frame::XModel> model) : model_(std::move(model)) {}
    std::shared_ptr<void> HoldOpen() override { return HoldUnoDocument(model_); }
    // The selected cells that lie in the sheet's used area: a whole column
    // or row reaches to the sheet's last cell, a million cells away.
    std::shared_ptr<IExcelRange> ActiveWindowRangeSelection() override {
        return Office([&]() -> std::shared_ptr<IExcelRange> {
            Reference<css::view::XSelectionSupplier> view(model_->getCurrentController(), UNO_QUERY_THROW);
            Reference<css::table::XCellRange> range(view->getSelection(), UNO_QUERY);
            if (!range.is()) throw std::runtime_error("LibreOffice: the selection is no range of cells");
            const auto selected = Reference<css::sheet::XCellRangeAddressable>(range, UNO_QUERY_THROW)->getRangeAddress();
            const Reference<css::sheet::XSpreadsheet> sheet =
                Reference<css::sheet::XSheetCellRange>(range, UNO_QUERY_THROW)->getSpreadsheet();
            const auto used = UsedArea(sheet);
            const sal_Int32 top = std::max(selected.StartRow, used.StartRow);
            const sal_Int32 bottom = std::min(selected.EndRow, used.EndRow);
            const sal_Int32 left = std::max(selected.StartColumn, used.StartColumn);
            const sal_Int32 right = std::min(selected.EndColumn, used.EndColumn);
            if (top > bottom || left > right) return std::make_shared<TCalcRange>();
            return std::make_shared<TCalcRange>(sheet->getCellRangeByPosition(left, top, right, bottom));
        });
    }
    THostRef ActiveWorkbookActiveSheet() override {
        return Office([&] {
            Reference<css::sheet::XSpreadsheetView> view(model_->getCurrentController(), UNO_QUERY_THROW);
            return std::make_shared<TCalcSheet>(view->getActiveSheet());
        });
    }

  private:
    Reference<css::frame::XModel> model_;
};

// --- Impress ---

class TImpressShape : public IPptShape {
  public:
    explicit TImpressShape(Reference<css::drawing::XShape> shape) : shape_(std::move(shape)) {}
    bool HasTextFrame() override {
        return Office([&] {
            if (!Text().is()) return false;
            // Pictures and embedded objects take text too, but hold no frame of it.
            Reference<css::lang::XServiceInfo> info(shape_, UNO_QUERY);
            if (!info.is()) return true;
            for (const char* kind : {"com.sun.star.drawing.GraphicObjectShape", "com.sun.star.presentation.GraphicObjectShape",
                                     "com.sun.star.drawing.OLE2Shape", "com.sun.star.drawing.MediaShape",
                                     "com.sun.star.drawing.PluginShape", "com.sun.star.drawing.AppletShape"})
                if (info->supportsService(OUString::createFromAscii(kind))) return false;
            return true;
        });
    }
    bool TextFrameHasText() override {
        return Office([&] { return Text().is() && !Text()->getString().isEmpty(); });
    }
    std::u16string TextRangeText() override {
        return Office([&] { return FromOu(Reference<css::text::XText>(shape_, UNO_QUERY_THROW)->getString()); });
    }
    void SetTextRangeText(const std::u16string& text) override {
        Office([&] { Reference<css::text::XText>(shape_, UNO_QUERY_THROW)->setString(ToOu(text)); });
    }

  private:
    Reference<css::text::XText> Text() { return Reference<css::text::XText>(shape_, UNO_QUERY); }
    Reference<css::drawing::XShape> shape_;
};

class TImpressSlide : public IPptSlide {
  public:
    explicit TImpressSlide(Reference<css::drawing::XDrawPage> page) : page_(std::move(page)) {}
    int ShapesCount() override { return Office([&] { return static_cast<int>(page_->getCount()); }); }
    std::shared_ptr<IPptShape> ShapesItem(int index) override {
        return Office([&] {
            if (index < 1 || index > page_->getCount()) throw std::out_of_range("LibreOffice: no such shape");
            return std::make_shared<TImpressShape>(
                Reference<css::drawing::XShape>(page_->getByIndex(index - 1), UNO_QUERY_THROW));
        });
    }

  private:
    Reference<css::drawing::XDrawPage> page_;
};

class TImpressSlides : public IPptSlides {
  public:
    explicit TImpressSlides(std::vector<Reference<css::drawing::XDrawPage>> pages) : pages_(std::move(pages)) {}
    int Count() override { return static_cast<int>(pages_.size()); }
    std::shared_ptr<IPptSlide> Item(int index) override {
        if (index < 1 || index > Count()) throw std::out_of_range("LibreOffice: no such slide");
        return std::make_shared<TImpressSlide>(pages_[static_cast<std::size_t>(index - 1)]);
    }

  private:
    std::vector<Reference<css::drawing::XDrawPage>> pages_;
};

class TImpressApplication : public IPptApplication {
  public:
    explicit TImpressApplication(Reference<css::frame::XModel> model) : model_(std::move(model)) {}
    std::shared_ptr<void> HoldOpen() override { return HoldUnoDocument(model_); }
    std::shared_ptr<IPptSlides> ActiveWindowSelectionSlideRange() override {
        return Office([&] {
            Reference<css::drawing::XDrawView> view(model_->getCurrentController(), UNO_QUERY_THROW);
            return std::make_shared<TImpressSlides>(std::vector<Reference<css::drawing::XDrawPage>>{view->getCurrentPage()});
        });
    }
    std::shared_ptr<IPptSlides> ActivePresentationSlides() override {
        return Office([&] {
            Reference<css::drawing::XDrawPages> pages =
                Reference<css::drawing::XDrawPagesSupplier>(model_, UNO_QUERY_THROW)->getDrawPages();
            std::vector<Reference<css::drawing::XDrawPage>> all;
            for (sal_Int32 i = 0; i < pages->getCount(); ++i)
                all.emplace_back(pages->getByIndex(i), UNO_QUERY_THROW);
            return std::make_shared<TImpressSlides>(std::move(all));
        });
    }

  private:
    Reference<css::frame::XModel> model_;
};

// --- The connection ---

// The process's own component context, made once from the office's
// bootstrap files.
Reference<css::uno::XComponentContext> LocalContext() {
    static std::mutex mutex;
    static Reference<css::uno::XComponentContext> context;
    std::lock_guard<std::mutex> guard(mutex);
    if (!context.is()) {
        rtl::Bootstrap::set(OUString("URE_BOOTSTRAP"),
                            OUString("vnd.sun.star.pathname:") + OUString::createFromAscii(VERTANIX_UNO_PROGRAM_DIR) +
                                OUString("/fundamentalrc"));
        context = cppu::defaultBootstrap_InitialComponentContext();
    }
    return context;
}

// One connection per pipe for the life of the process: a connection made
// and dropped for every job left the office's last words to a closed
// socket. Never freed: released at the end of the process, the office's
// objects would go after the UNO runtime.
std::mutex gConnectionsMutex;
std::map<std::string, Reference<css::uno::XComponentContext>>& Connections() {
    static auto* connections = new std::map<std::string, Reference<css::uno::XComponentContext>>;
    return *connections;
}

void ForgetConnection(const std::string& pipe, const Reference<css::uno::XComponentContext>& dead) {
    std::lock_guard<std::mutex> guard(gConnectionsMutex);
    const auto it = Connections().find(pipe);
    if (it != Connections().end() && it->second == dead) Connections().erase(it);
}

// A document's URL as the office holds it, a plain path or the URL spelt
// without its percent escapes: whether they name the same file.
bool SameDocument(const OUString& held, const std::string& wanted) {
    const QString heldText = QString::fromStdU16String(FromOu(held));
    const QString wantedText = QString::fromUtf8(wanted.data(), static_cast<qsizetype>(wanted.size()));
    if (heldText == wantedText) return true;
    const QUrl heldUrl(heldText, QUrl::StrictMode);
    const QUrl wantedUrl = wantedText.startsWith(QLatin1Char('/')) ? QUrl::fromLocalFile(wantedText)
                                                                    : QUrl(wantedText, QUrl::TolerantMode);
    if (!heldUrl.isValid() || !wantedUrl.isValid()) return false;
    if (!heldUrl.isLocalFile() || !wantedUrl.isLocalFile()) return heldUrl == wantedUrl;
    const QString heldPath = QDir::cleanPath(heldUrl.toLocalFile());
    const QString wantedPath = QDir::cleanPath(wantedUrl.toLocalFile());
    if (heldPath == wantedPath) return true;
    const QString canonical = QFileInfo(heldPath).canonicalFilePath();
    return !canonical.isEmpty() && canonical == QFileInfo(wantedPath).canonicalFilePath();
}

// The open component of the office on the pipe with the document; nullptr
// when it has none.
Reference<css::frame::XModel> FindDocument(const Reference<css::uno::XComponentContext>& office,
                                           const std::string& url) {
    const Reference<css::frame::XDesktop2> desktop = css::frame::Desktop::create(office);
    const Reference<css::container::XEnumeration> components = desktop->getComponents()->createEnumeration();
    while (components->hasMoreElements()) {
        const Reference<css::frame::XModel> model(components->nextElement(), UNO_QUERY);
        if (model.is() && SameDocument(model->getURL(), url)) return model;
    }
    return nullptr;
}

// What a look-up on a thread of its own leaves for the thread that waits.
struct TLookUp {
    std::mutex Mutex;
    std::condition_variable Done;
    bool Finished = false;
    THostRef Document;
};

THostRef Adapter(const Reference<css::frame::XModel>& model) {
    Reference<css::lang::XServiceInfo> info(model, UNO_QUERY);
    if (!info.is()) return nullptr;
    if (info->supportsService(OUString("com.sun.star.text.TextDocument"))) {
        Reference<css::text::XTextDocument> text(model, UNO_QUERY_THROW);
        return std::make_shared<TWriterDocument>(model, text->getText());
    }
    if (info->supportsService(OUString("com.sun.star.sheet.SpreadsheetDocument")))
        return std::make_shared<TCalcApplication>(model);
    if (info->supportsService(OUString("com.sun.star.presentation.PresentationDocument")))
        return std::make_shared<TImpressApplication>(model);
    return nullptr;
}

} // namespace

bool IsUnoPipeName(std::string_view pipe) {
    if (pipe.empty() || pipe.size() > 100) return false;
    for (const char c : pipe)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
              c == '.'))
            return false;
    return true;
}

std::string UnoProgramFolder() {
    return VERTANIX_UNO_PROGRAM_DIR;
}

Reference<css::uno::XComponentContext> ConnectUno(std::string_view pipe) {
    const std::string name(pipe);
    {
        std::lock_guard<std::mutex> guard(gConnectionsMutex);
        const auto it = Connections().find(name);
        if (it != Connections().end()) return it->second;
    }
    const Reference<css::bridge::XUnoUrlResolver> resolver = css::bridge::UnoUrlResolver::create(LocalContext());
    const OUString connection = OUString("uno:pipe,name=") +
                                OUString(pipe.data(), static_cast<sal_Int32>(pipe.size()), RTL_TEXTENCODING_ASCII_US) +
                                OUString(";urp;StarOffice.ComponentContext");
    const Reference<css::uno::XComponentContext> office(resolver->resolve(connection), UNO_QUERY_THROW);
    std::lock_guard<std::mutex> guard(gConnectionsMutex);
    // Another thread may have connected meanwhile: its connection stays.
    return Connections().emplace(name, office).first->second;
}

void DropUnoConnections() {
    std::vector<Reference<css::uno::XComponentContext>> dropped;
    {
        std::lock_guard<std::mutex> guard(gConnectionsMutex);
        for (auto& [pipe, office] : Connections())
            dropped.push_back(office);
        Connections().clear();
    }
    // Disposing a bridge closes its connection and waits for its reader.
    std::thread([dropped] {
        try {
            const Reference<css::bridge::XBridgeFactory2> factory = css::bridge::BridgeFactory::create(LocalContext());
            for (const Reference<css::bridge::XBridge>& bridge : factory->getExistingBridges())
                if (const Reference<css::lang::XComponent> component(bridge, UNO_QUERY); component.is())
                    component->dispose();
        } catch (const css::uno::Exception&) {
            // Nothing left to drop.
        }
    }).detach();
}

THostRef TUnoHostProvider::Resolve(std::string_view name) {
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos) return nullptr;
    const std::string pipe(name.substr(0, colon));
    const std::string url(name.substr(colon + 1));
    if (!IsUnoPipeName(pipe) || url.empty()) return nullptr;
    // An office that does not answer must not hold the caller: the look-up
    // runs on a thread of its own, and this thread serves its events while
    // it waits, at most TimeLimit.
    const auto lookUp = std::make_shared<TLookUp>();
    std::thread([lookUp, pipe, url] {
        THostRef document;
        for (int attempt = 0; attempt < 2; ++attempt) {
            Reference<css::uno::XComponentContext> office;
            try {
                office = ConnectUno(pipe);
                const Reference<css::frame::XModel> model = FindDocument(office, url);
                if (model.is()) document = Adapter(model);
                break;
            } catch (const css::lang::DisposedException&) {
                // The office went or was restarted: one new connection.
                ForgetConnection(pipe, office);
            } catch (const css::uno::Exception&) {
                // No office on the pipe: the reference names nothing.
                break;
            }
        }
        std::lock_guard<std::mutex> guard(lookUp->Mutex);
        lookUp->Document = document;
        lookUp->Finished = true;
        lookUp->Done.notify_all();
    }).detach();
    const bool serveEvents = QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(TimeLimit);
    std::unique_lock<std::mutex> lock(lookUp->Mutex);
    while (!lookUp->Finished && std::chrono::steady_clock::now() < deadline) {
        if (!serveEvents) {
            lookUp->Done.wait_until(lock, deadline);
            continue;
        }
        lock.unlock();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        lock.lock();
        lookUp->Done.wait_for(lock, std::chrono::milliseconds(20));
    }
    if (!lookUp->Finished)
        throw std::runtime_error("LibreOffice did not answer on the pipe \"" + pipe + "\" within " +
                                 std::to_string(TimeLimit / 1000) + " s");
    return lookUp->Document;
}
