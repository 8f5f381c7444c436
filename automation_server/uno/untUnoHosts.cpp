#include "automation_server/uno/untUnoHosts.h"

#include "automation_server/uno/untUnoConnection.h"

#include <csignal>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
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
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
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
#include <com/sun/star/view/XSelectionSupplier.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>

#include <mutex>
#include <stdexcept>
#include <vector>

namespace css = com::sun::star;
using css::uno::Reference;
using rtl::OString;
using rtl::OUString;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace {

// Runs an office call; its failure becomes std::runtime_error.
template <typename F> auto Office(F call) -> decltype(call()) {
    try {
        return call();
    } catch (const css::uno::Exception& e) {
        const OString message = rtl::OUStringToOString(e.Message, RTL_TEXTENCODING_UTF8);
        throw std::runtime_error("LibreOffice: " + std::string(message.getStr(), static_cast<std::size_t>(message.getLength())));
    }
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

class TWriterDocument;

// A range of the body text as a cursor, which follows edits of the text.
class TWriterRange : public IWordRange {
  public:
    TWriterRange(std::shared_ptr<TWriterDocument> doc, Reference<css::text::XTextCursor> cursor)
        : doc_(std::move(doc)), cursor_(std::move(cursor)) {}
    int SentencesCount() override;
    std::shared_ptr<IWordRange> SentencesItem(int index) override;
    std::u16string FormattedText() override {
        return Office([&] { return FromOu(cursor_->getString()); });
    }
    void SetFormattedText(const std::u16string& text) override;
    int End() override;
    void SetEnd(int end) override;
    void SetLanguageID(int lcid) override {
        Office([&] {
            lcid_ = lcid;
            Reference<css::beans::XPropertySet>(cursor_, UNO_QUERY_THROW)
                ->setPropertyValue(OUString("CharLocale"), css::uno::Any(LocaleOf(lcid)));
        });
    }

    const Reference<css::text::XTextCursor>& Cursor() const { return cursor_; }

  private:
    std::shared_ptr<TWriterDocument> doc_;
    Reference<css::text::XTextCursor> cursor_;
    int lcid_ = 0;
};

class TWriterDocument : public IWordDocument, public std::enable_shared_from_this<TWriterDocument> {
  public:
    TWriterDocument(Reference<css::frame::XModel> model, Reference<css::text::XText> text)
        : model_(std::move(model)), text_(std::move(text)), compare_(text_, UNO_QUERY_THROW) {}

    int SentencesCount() override {
        return Office([&] { return static_cast<int>(Sentences(nullptr).size()); });
    }
    std::shared_ptr<IWordRange> SentencesItem(int index) override { return Item(nullptr, index); }
    std::shared_ptr<IWordRange> ActiveWindowSelectionRange() override {
        return Office([&]() -> std::shared_ptr<IWordRange> {
            Reference<css::view::XSelectionSupplier> view(model_->getCurrentController(), UNO_QUERY_THROW);
            Reference<css::container::XIndexAccess> ranges(view->getSelection(), UNO_QUERY_THROW);
            if (ranges->getCount() < 1) throw std::runtime_error("LibreOffice: no text is selected");
            Reference<css::text::XTextRange> range(ranges->getByIndex(0), UNO_QUERY_THROW);
            return std::make_shared<TWriterRange>(shared_from_this(), text_->createTextCursorByRange(range));
        });
    }
    // The view follows the document by itself.
    void ApplicationScreenRefresh() override {}

    // The sentences of the body text, each from its start to its end; with
    // within, those that start inside it.
    std::vector<Reference<css::text::XTextCursor>> Sentences(const TWriterRange* within) {
        std::vector<Reference<css::text::XTextCursor>> found;
        Reference<css::text::XTextCursor> walker = text_->createTextCursor();
        walker->gotoStart(false);
        Reference<css::text::XSentenceCursor> step(walker, UNO_QUERY_THROW);
        Reference<css::text::XTextRange> from, to;
        if (within) {
            from = within->Cursor()->getStart();
            to = within->Cursor()->getEnd();
        }
        Reference<css::text::XParagraphCursor> paragraph(walker, UNO_QUERY_THROW);
        for (;;) {
            if (!paragraph->isEndOfParagraph()) {
                Reference<css::text::XTextCursor> sentence = text_->createTextCursorByRange(walker->getStart());
                Reference<css::text::XSentenceCursor>(sentence, UNO_QUERY_THROW)->gotoEndOfSentence(true);
                // An empty paragraph or the blanks at a paragraph's end hold
                // nothing to translate.
                const bool inside = !sentence->isCollapsed() &&
                                    (!within || (compare_->compareRegionStarts(from, RangeOf(sentence)) >= 0 &&
                                                 compare_->compareRegionStarts(RangeOf(sentence), to) > 0));
                if (inside) found.push_back(sentence);
                const Reference<css::text::XTextRange> before = walker->getStart();
                // A cursor that does not move on would walk for ever.
                if (step->gotoNextSentence(false) && compare_->compareRegionStarts(before, RangeOf(walker)) > 0)
                    continue;
            }
            // The rest of the paragraph holds no sentence.
            if (!paragraph->gotoNextParagraph(false)) break;
        }
        return found;
    }

    std::shared_ptr<IWordRange> Item(const TWriterRange* within, int index) {
        return Office([&]() -> std::shared_ptr<IWordRange> {
            const auto sentences = Sentences(within);
            if (index < 1 || index > static_cast<int>(sentences.size()))
                throw std::out_of_range("LibreOffice: no such sentence");
            return std::make_shared<TWriterRange>(shared_from_this(), sentences[static_cast<std::size_t>(index - 1)]);
        });
    }

    // The characters from the start of the text to the position.
    int Offset(const Reference<css::text::XTextRange>& position) {
        Reference<css::text::XTextCursor> c = text_->createTextCursor();
        c->gotoStart(false);
        c->gotoRange(position, true);
        return c->getString().getLength();
    }

  private:
    Reference<css::frame::XModel> model_;
    Reference<css::text::XText> text_;
    Reference<css::text::XTextRangeCompare> compare_;
};

int TWriterRange::SentencesCount() {
    return Office([&] { return static_cast<int>(doc_->Sentences(this).size()); });
}

std::shared_ptr<IWordRange> TWriterRange::SentencesItem(int index) {
    return doc_->Item(this, index);
}

int TWriterRange::End() {
    return Office([&] { return doc_->Offset(cursor_->getEnd()); });
}

void TWriterRange::SetEnd(int end) {
    Office([&] {
        const int move = end - doc_->Offset(cursor_->getEnd());
        // A cursor anchored at the start whose other end moves.
        Reference<css::text::XTextCursor> c = cursor_->getText()->createTextCursorByRange(cursor_->getStart());
        c->gotoRange(cursor_->getEnd(), true);
        if (move < 0)
            c->goLeft(static_cast<sal_Int16>(-move), true);
        else if (move > 0)
            c->goRight(static_cast<sal_Int16>(move), true);
        cursor_ = c;
    });
}

void TWriterRange::SetFormattedText(const std::u16string& text) {
    Office([&] {
        // The cursor then spans the new text, which takes the range's
        // language: inserted text would take its neighbour's.
        cursor_->setString(ToOu(text));
        if (lcid_)
            Reference<css::beans::XPropertySet>(cursor_, UNO_QUERY_THROW)
                ->setPropertyValue(OUString("CharLocale"), css::uno::Any(LocaleOf(lcid_)));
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

class TCalcSheet : public IExcelWorksheet {
  public:
    explicit TCalcSheet(Reference<css::sheet::XSpreadsheet> sheet) : sheet_(std::move(sheet)) {}
    std::shared_ptr<IExcelRange> UsedRange() override {
        return Office([&] {
            Reference<css::sheet::XSheetCellCursor> cursor = sheet_->createCursor();
            Reference<css::sheet::XUsedAreaCursor> used(cursor, UNO_QUERY_THROW);
            used->gotoStartOfUsedArea(false);
            used->gotoEndOfUsedArea(true);
            return std::make_shared<TCalcRange>(Reference<css::table::XCellRange>(cursor, UNO_QUERY_THROW));
        });
    }

  private:
    Reference<css::sheet::XSpreadsheet> sheet_;
};

class TCalcApplication : public IExcelApplication {
  public:
    explicit TCalcApplication(Reference<css::frame::XModel> model) : model_(std::move(model)) {}
    std::shared_ptr<IExcelRange> ActiveWindowRangeSelection() override {
        return Office([&] {
            Reference<css::view::XSelectionSupplier> view(model_->getCurrentController(), UNO_QUERY_THROW);
            Reference<css::table::XCellRange> range(view->getSelection(), UNO_QUERY);
            if (!range.is()) throw std::runtime_error("LibreOffice: the selection is no range of cells");
            return std::make_shared<TCalcRange>(range);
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
    // The office bridge writes to its pipe with a plain send(): a message still
    // queued when the office has closed the connection raised SIGPIPE and ended
    // the whole process. Ignored, the write fails and the bridge disposes the
    // connection, which callers already see as an error.
    static const bool pipeSignalIgnored = [] {
        std::signal(SIGPIPE, SIG_IGN);
        return true;
    }();
    (void)pipeSignalIgnored;
    const Reference<css::bridge::XUnoUrlResolver> resolver = css::bridge::UnoUrlResolver::create(LocalContext());
    const OUString connection = OUString("uno:pipe,name=") +
                                OUString(pipe.data(), static_cast<sal_Int32>(pipe.size()), RTL_TEXTENCODING_ASCII_US) +
                                OUString(";urp;StarOffice.ComponentContext");
    return Reference<css::uno::XComponentContext>(resolver->resolve(connection), UNO_QUERY_THROW);
}

THostRef TUnoHostProvider::Resolve(std::string_view name) {
    const std::size_t colon = name.find(':');
    if (colon == std::string_view::npos) return nullptr;
    const std::string_view pipe = name.substr(0, colon);
    const std::string_view url = name.substr(colon + 1);
    if (!IsUnoPipeName(pipe) || url.empty()) return nullptr;
    try {
        const Reference<css::frame::XDesktop2> desktop = css::frame::Desktop::create(ConnectUno(pipe));
        const OUString wanted = rtl::OStringToOUString(std::string(url).c_str(), RTL_TEXTENCODING_UTF8);
        const Reference<css::container::XEnumeration> components = desktop->getComponents()->createEnumeration();
        while (components->hasMoreElements()) {
            const Reference<css::frame::XModel> model(components->nextElement(), UNO_QUERY);
            if (model.is() && model->getURL() == wanted) return Adapter(model);
        }
    } catch (const css::uno::Exception&) {
        // No office on the pipe, or it went: the reference names nothing.
    }
    return nullptr;
}
