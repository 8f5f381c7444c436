#pragma once
// The documents of other programs as the workers of Vertlink see them: one
// small interface per host object, holding exactly the members the workers
// call, and the host references by which a client names its document.
//
// A host object is reached through THostRef; whether it "answers to" an
// interface is a dynamic_cast, as a client asks an object for an interface.
// Every member may throw: a failing call into the host program. Positions
// and indexes are those of the host's object model: collections count from
// 1, a spreadsheet cell is (row, column) from (1, 1), and a word-processor
// range ends at End, counted in characters with End after its last
// character (from the document's start, or from the range's own: the
// workers only ever move an End by a number of characters).
//
// Host objects are touched only on the window thread; a worker reaches them
// through its synchronised calls.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class THostObject {
  public:
    virtual ~THostObject() = default;
    // Keeps the document open while a job works on it: its program refuses
    // to close it until the returned hold goes. nullptr: nothing to hold
    // (the program cannot be asked). May throw, as any host call.
    virtual std::shared_ptr<void> HoldOpen() { return nullptr; }
};
using THostRef = std::shared_ptr<THostObject>;

// --- Word processor ---

class IWordRange;

// A word of a translation and where it came from: the characters
// [SourceStart, SourceEnd) of the text read became the word that ends at
// TargetEnd in the translation (0-based; an end is after the last
// character).
struct TWordPlace {
    int SourceStart = 0;
    int SourceEnd = 0;
    int TargetEnd = 0;
};

// An object that stands inside a sentence without being part of its text
// (a picture, a note mark, a field, a mark): the characters of the text read
// that stand before it, and whether blanks stand right before and after it.
// The start of a mark that spans text leads the words after it, and its end
// follows the words before it: Partner is the source offset of the other
// end (-1 for an object of one place).
struct TInlineObject {
    int Offset = 0;
    bool SpaceBefore = false;
    bool SpaceAfter = false;
    bool Leads = false;
    int Partner = -1;
};

// An object with a collection of sentences: a document or a range.
class IWordSentences : public virtual THostObject {
  public:
    virtual int SentencesCount() = 0;
    // 1..SentencesCount.
    virtual std::shared_ptr<IWordRange> SentencesItem(int index) = 0;
};

class IWordRange : public IWordSentences {
  public:
    // FormattedText.Text: the text of the range, paragraph marks included.
    virtual std::u16string FormattedText() = 0;
    // Replaces the text of the range; the range then spans the new text.
    virtual void SetFormattedText(const std::u16string& text) = 0;
    // Replaces the text with its translation, told where each word of it
    // came from, so that a host that holds objects inside the text
    // (pictures, note marks, fields, bookmarks) can keep each after the
    // word it followed, and give each word the formatting and link of the
    // source word it came from. A plain replacement unless the host does
    // more.
    virtual void SetTranslatedText(const std::u16string& text, const std::vector<TWordPlace>& words) {
        (void)words;
        SetFormattedText(text);
    }
    // The objects that stand inside the text FormattedText read last, in
    // their order; none unless the host holds such objects.
    virtual std::vector<TInlineObject> InlineObjects() { return {}; }
    virtual int End() = 0;
    virtual void SetEnd(int end) = 0;
    // The language of the range's text (a Windows language identifier).
    virtual void SetLanguageID(int lcid) = 0;
};

// _Document.
class IWordDocument : public IWordSentences {
  public:
    // ActiveWindow.Selection.Range.
    virtual std::shared_ptr<IWordRange> ActiveWindowSelectionRange() = 0;
    // Application.ScreenRefresh.
    virtual void ApplicationScreenRefresh() = 0;
};

// --- Spreadsheet ---

// What a cell holds, as its default value shows it; a formula cell shows
// the kind of its result.
enum class TCellKind { Empty, Number, Text, Boolean, Error };

struct TCellValue {
    TCellKind Kind = TCellKind::Empty;
    // The value converted to text.
    std::u16string Text;
};

class IExcelRange : public virtual THostObject {
  public:
    virtual int RowsCount() = 0;
    virtual int ColumnsCount() = 0;
    // Cells.Item(row, column), its default value.
    virtual TCellValue CellValue(int row, int column) = 0;
    virtual bool CellHasFormula(int row, int column) = 0;
    // Cells.Item(row, column) := text, as a text value.
    virtual void SetCellText(int row, int column, const std::u16string& text) = 0;
    // The cells that may hold text to translate, (row, column) row by row
    // and left to right: every cell of the range unless the host can ask
    // its sheet for the text cells, so a sparse sheet of many rows is not
    // walked cell by cell.
    virtual std::vector<std::pair<int, int>> CandidateCells() {
        std::vector<std::pair<int, int>> cells;
        for (int row = 1; row <= RowsCount(); ++row)
            for (int column = 1; column <= ColumnsCount(); ++column)
                cells.emplace_back(row, column);
        return cells;
    }
    // Writes the translation of the cell's text, told where each word of it
    // came from, so that a host can keep what the cell holds besides its
    // characters (a link). A plain SetCellText unless the host does more.
    virtual void SetCellTranslation(int row, int column, const std::u16string& text,
                                    const std::vector<TWordPlace>& words) {
        (void)words;
        SetCellText(row, column, text);
    }
};

// _Worksheet.
class IExcelWorksheet : public virtual THostObject {
  public:
    virtual std::shared_ptr<IExcelRange> UsedRange() = 0;
};

// The spreadsheet's _Application.
class IExcelApplication : public virtual THostObject {
  public:
    // ActiveWindow.RangeSelection.
    virtual std::shared_ptr<IExcelRange> ActiveWindowRangeSelection() = 0;
    // ActiveWorkbook.ActiveSheet: a worksheet, or another kind of sheet
    // (a chart) that answers to no worksheet interface.
    virtual THostRef ActiveWorkbookActiveSheet() = 0;
};

// --- Presentation program ---

class IPptShape : public virtual THostObject {
  public:
    virtual bool HasTextFrame() = 0;
    // TextFrame.HasText.
    virtual bool TextFrameHasText() = 0;
    // TextFrame.TextRange.Text.
    virtual std::u16string TextRangeText() = 0;
    virtual void SetTextRangeText(const std::u16string& text) = 0;
};

class IPptSlide : public virtual THostObject {
  public:
    virtual int ShapesCount() = 0;
    // 1..ShapesCount.
    virtual std::shared_ptr<IPptShape> ShapesItem(int index) = 0;
};

// A slide range or the presentation's slides.
class IPptSlides : public virtual THostObject {
  public:
    virtual int Count() = 0;
    // 1..Count.
    virtual std::shared_ptr<IPptSlide> Item(int index) = 0;
};

// The presentation program's _Application.
class IPptApplication : public virtual THostObject {
  public:
    // ActiveWindow.Selection.SlideRange.
    virtual std::shared_ptr<IPptSlides> ActiveWindowSelectionSlideRange() = 0;
    // ActivePresentation.Slides.
    virtual std::shared_ptr<IPptSlides> ActivePresentationSlides() = 0;
};

// --- Mail client ---

// _MailItem.
class IMailItem : public virtual THostObject {
  public:
    virtual std::u16string Subject() = 0;
    virtual void SetSubject(const std::u16string& text) = 0;
    // The plain-text body.
    virtual std::u16string Body() = 0;
    virtual void SetBody(const std::u16string& text) = 0;
    // Shows the item in a window of its own; modal waits until it closes.
    virtual void Display(bool modal) = 0;
};

// Selection: the items selected in an explorer window.
class IMailSelection : public virtual THostObject {
  public:
    virtual int Count() = 0;
    // 1..Count: a mail item, an appointment, a contact ...
    virtual THostRef Item(int index) = 0;
};

// A folder of the mail client.
class IMailFolder : public virtual THostObject {
  public:
    // Items.Add(type): a new item of the type (0 a mail item) in the folder.
    virtual THostRef ItemsAdd(int type) = 0;
};

// --- Command bars of the office suite (the mail client's explorer windows) ---

class ICommandBar;

// What every command-bar control has.
class ICommandBarControl : public virtual THostObject {
  public:
    // The bar that holds the control.
    virtual std::shared_ptr<ICommandBar> Parent() = 0;
    virtual void SetBeginGroup(bool begin) = 0;
    virtual void SetCaption(const std::u16string& caption) = 0;
    virtual void SetVisible(bool visible) = 0;
    // The add-in that handles the control, by its ProgID: "!<ProgID>".
    virtual void SetOnAction(const std::u16string& action) = 0;
    virtual void SetTag(const std::u16string& tag) = 0;
};

// An event of a control as a client connects to it: Advise hands over a
// sink and answers its cookie, Unadvise(cookie) takes it back.
using TControlClick = std::function<void(const THostRef& control, bool& cancelDefault)>;
using TControlChange = std::function<void(const THostRef& control)>;

// _CommandBarButton with its Click event.
class ICommandBarButton : public ICommandBarControl {
  public:
    virtual void SetStyle(int style) = 0;
    virtual void SetFaceId(int face) = 0;
    virtual int AdviseClick(TControlClick sink) = 0;
    virtual void Unadvise(int cookie) = 0;
};

// _CommandBarComboBox with its Change event.
class ICommandBarComboBox : public ICommandBarControl {
  public:
    virtual void SetWidth(int width) = 0;
    // index: the place of the new item, 1-based.
    virtual void AddItem(const std::u16string& text, int index) = 0;
    // 1-based; 0 when nothing is chosen.
    virtual int ListIndex() = 0;
    virtual void SetListIndex(int index) = 0;
    virtual int AdviseChange(TControlChange sink) = 0;
    virtual void Unadvise(int cookie) = 0;
};

// CommandBarControls of a bar.
class ICommandBarControls : public virtual THostObject {
  public:
    // Type 1 button, 3 drop-down list; before: the 1-based place.
    virtual THostRef Add(int type, int id, int parameter, int before, bool temporary) = 0;
};

class ICommandBar : public virtual THostObject {
  public:
    virtual std::u16string Name() = 0;
    virtual void Delete() = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual std::shared_ptr<ICommandBarControls> Controls() = 0;
    // The window that shows the bar (an explorer window of the mail client).
    virtual THostRef Parent() = 0;
};

class ICommandBars : public virtual THostObject {
  public:
    virtual int Count() = 0;
    // 1..Count.
    virtual std::shared_ptr<ICommandBar> Item(int index) = 0;
    // position 1: at the top.
    virtual std::shared_ptr<ICommandBar> Add(const std::u16string& name, int position, bool menuBar,
                                             bool temporary) = 0;
};

// _Explorer: a window of the mail client that shows a folder.
class IMailExplorer : public virtual THostObject {
  public:
    virtual std::shared_ptr<ICommandBars> CommandBars() = 0;
    // The mail client's application object.
    virtual THostRef Parent() = 0;
    // A Selection, or nullptr.
    virtual THostRef Selection() = 0;
    virtual std::shared_ptr<IMailFolder> CurrentFolder() = 0;
};

// The mail client's _Application.
class IMailApplication : public virtual THostObject {
  public:
    virtual int ExplorersCount() = 0;
    // 1..ExplorersCount.
    virtual std::shared_ptr<IMailExplorer> ExplorersItem(int index) = 0;
    virtual std::shared_ptr<IMailExplorer> ActiveExplorer() = 0;
    // An explorer window, or a window that shows a single item.
    virtual THostRef ActiveWindow() = 0;
};

// --- Web browser ---

// IHTMLElement.
class IHtmlElement : public virtual THostObject {
  public:
    virtual std::u16string OuterHtml() = 0;
    virtual std::u16string InnerHtml() = 0;
    virtual void SetInnerHtml(const std::u16string& html) = 0;
};

// IHTMLDocument2.
class IHtmlDocument : public virtual THostObject {
  public:
    virtual std::u16string Title() = 0;
    virtual void SetTitle(const std::u16string& title) = 0;
    // The body element (a frameset in a frameset document), or nullptr.
    virtual THostRef Body() = 0;
    // frames.length.
    virtual int FramesLength() = 0;
};

// IOleContainer of a document: its embedded objects (frames' browsers,
// plug-ins ...) in the order the enumerator yields them.
class IEmbeddingContainer : public virtual THostObject {
  public:
    virtual std::vector<THostRef> EnumObjects() = 0;
};

// IWebBrowser2 of a frame or an embedded browser.
class IWebBrowser : public virtual THostObject {
  public:
    // Its document, or nullptr.
    virtual THostRef Document() = 0;
};

// --- Host references ---

// A client names its document by a host reference "<provider>:<name>"; the
// provider registered under that name finds the object. The reference is
// only ever looked up: never a path, a command or an address.
class THostProvider {
  public:
    virtual ~THostProvider() = default;
    // The object of the name, or nullptr when there is none.
    virtual THostRef Resolve(std::string_view name) = 0;
};

// Providers are registered for the life of the process or of a test; a
// second registration under a name replaces the first, nullptr removes it.
void RegisterHostProvider(const std::string& provider, std::shared_ptr<THostProvider> host);
// The object of a reference; nullptr for a reference without a registered
// provider or without a ":".
THostRef ResolveHostReference(std::string_view reference);
