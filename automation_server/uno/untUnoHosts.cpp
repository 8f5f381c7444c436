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

#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/beans/XMultiPropertyStates.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/beans/XPropertySetInfo.hpp>
#include <com/sun/star/beans/XPropertyState.hpp>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/bridge/XBridgeFactory2.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/drawing/XDrawPage.hpp>
#include <com/sun/star/drawing/XDrawPageSupplier.hpp>
#include <com/sun/star/drawing/XDrawPages.hpp>
#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>
#include <com/sun/star/drawing/XDrawView.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangesQuery.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSheetCellRange.hpp>
#include <com/sun/star/sheet/XSheetCellRanges.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/style/XStyle.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XEndnotesSupplier.hpp>
#include <com/sun/star/text/XFootnotesSupplier.hpp>
#include <com/sun/star/text/XParagraphCursor.hpp>
#include <com/sun/star/text/XSentenceCursor.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextField.hpp>
#include <com/sun/star/text/XTextFrame.hpp>
#include <com/sun/star/text/XTextFramesSupplier.hpp>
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

// The character properties a word of a translation takes from the source
// word it came from: its formatting and its link.
const css::uno::Sequence<OUString>& CarriedProperties() {
    static const css::uno::Sequence<OUString> names = [] {
        const char* const list[] = {"CharStyleName",
                                    "CharFontName",
                                    "CharFontStyleName",
                                    "CharFontFamily",
                                    "CharFontCharSet",
                                    "CharFontPitch",
                                    "CharHeight",
                                    "CharWeight",
                                    "CharPosture",
                                    "CharFontNameAsian",
                                    "CharHeightAsian",
                                    "CharWeightAsian",
                                    "CharPostureAsian",
                                    "CharFontNameComplex",
                                    "CharHeightComplex",
                                    "CharWeightComplex",
                                    "CharPostureComplex",
                                    "CharUnderline",
                                    "CharUnderlineColor",
                                    "CharUnderlineHasColor",
                                    "CharOverline",
                                    "CharStrikeout",
                                    "CharColor",
                                    "CharBackColor",
                                    "CharBackTransparent",
                                    "CharHighlight",
                                    "CharEscapement",
                                    "CharEscapementHeight",
                                    "CharCaseMap",
                                    "CharContoured",
                                    "CharShadowed",
                                    "CharRelief",
                                    "CharHidden",
                                    "CharKerning",
                                    "CharWordMode",
                                    "HyperLinkURL",
                                    "HyperLinkTarget",
                                    "HyperLinkName",
                                    "UnvisitedCharStyleName",
                                    "VisitedCharStyleName"};
        css::uno::Sequence<OUString> all(static_cast<sal_Int32>(std::size(list)));
        for (std::size_t i = 0; i < std::size(list); ++i)
            all.getArray()[i] = OUString::createFromAscii(list[i]);
        return all;
    }();
    return names;
}

// The formatting of a text portion: the carried properties set on it
// directly with their values, and the others, which come from its styles.
struct TRunFormat {
    css::uno::Sequence<OUString> Direct;
    css::uno::Sequence<css::uno::Any> Values;
    css::uno::Sequence<OUString> Others;
    bool operator==(const TRunFormat& other) const {
        return Direct == other.Direct && Values == other.Values;
    }
};

TRunFormat FormatOf(const Reference<css::beans::XPropertySet>& portion) {
    TRunFormat format;
    const css::uno::Sequence<OUString>& names = CarriedProperties();
    const css::uno::Sequence<css::beans::PropertyState> states =
        Reference<css::beans::XPropertyState>(portion, UNO_QUERY_THROW)->getPropertyStates(names);
    std::vector<OUString> direct;
    std::vector<OUString> others;
    for (sal_Int32 i = 0; i < names.getLength(); ++i)
        (states[i] == css::beans::PropertyState_DIRECT_VALUE ? direct : others).push_back(names[i]);
    format.Direct = css::uno::Sequence<OUString>(direct.data(), static_cast<sal_Int32>(direct.size()));
    format.Others = css::uno::Sequence<OUString>(others.data(), static_cast<sal_Int32>(others.size()));
    if (!direct.empty())
        format.Values = Reference<css::beans::XMultiPropertySet>(portion, UNO_QUERY_THROW)
                            ->getPropertyValues(format.Direct);
    return format;
}

// Gives the range the formatting: what the run had set directly, and the
// rest as its styles have it (the new text would otherwise keep what the
// character it was inserted beside had).
void ApplyFormat(const Reference<css::text::XTextCursor>& range, const TRunFormat& format) {
    if (format.Others.hasElements())
        Reference<css::beans::XMultiPropertyStates>(range, UNO_QUERY_THROW)
            ->setPropertiesToDefault(format.Others);
    if (format.Direct.hasElements())
        Reference<css::beans::XMultiPropertySet>(range, UNO_QUERY_THROW)
            ->setPropertyValues(format.Direct, format.Values);
}

// Moves a cursor by any number of characters (the office takes at most
// 32767 a call).
void GoRight(const Reference<css::text::XTextCursor>& cursor, int count, bool expand) {
    while (count > 0) {
        const int step = std::min(count, 32767);
        cursor->goRight(static_cast<sal_Int16>(step), expand);
        count -= step;
    }
}

// A sentence as its portions show it: the text read (the text portions',
// the objects left out, a blank doubled by an object's leaving once), the
// objects that stand in it, and the stretches of text between them.
struct TSentencePieces {
    std::u16string Text;
    std::vector<TInlineObject> Objects;
    // A text portion: where its characters begin in Text, and the portion.
    struct TRun {
        int Offset = 0;
        Reference<css::beans::XPropertySet> Portion;
    };
    std::vector<TRun> Runs;
    // The text before the first object, between two, after the last: a
    // cursor where it begins, the characters it holds in the document, and
    // whether it begins where a mark that spans text begins (new text put
    // there would go in front of the mark).
    struct TStretch {
        Reference<css::text::XTextCursor> From;
        int Length = 0;
        bool AtMarkStart = false;
    };
    std::vector<TStretch> Stretches;
    // False when it holds something that a new text would lose (a tracked
    // change, ruby, a field that holds text of its own ...).
    bool Keepable = true;
};

// Portions that stand in the text as one place each and stay where they
// are when the text around them is replaced: objects with a character of
// their own, pictures and frames anchored at a character, and marks
// (bookmarks, reference and index marks, the end of a comment's range),
// which hold no character.
bool IsKeptObject(const OUString& type) {
    for (const char* kind : {"Frame", "Footnote", "TextField", "Annotation", "AnnotationEnd", "LineBreak",
                             "Bookmark", "ReferenceMark", "DocumentIndexMark"})
        if (type.equalsAscii(kind)) return true;
    return false;
}

bool IsMark(const OUString& type) {
    return type == "Bookmark" || type == "ReferenceMark" || type == "DocumentIndexMark";
}

TSentencePieces ReadPieces(const Reference<css::text::XTextCursor>& sentence) {
    TSentencePieces pieces;
    const Reference<css::text::XText> text = sentence->getText();
    pieces.Stretches.push_back({text->createTextCursorByRange(sentence->getStart()), 0, false});
    // The object just passed, while no text has come after it.
    int lastObject = -1;
    // The marks whose start has been passed and whose end has not: the
    // mark and its start's object.
    std::vector<std::pair<Reference<css::uno::XInterface>, std::size_t>> open;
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
                pieces.Stretches.back().Length += static_cast<int>(text.size());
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
                pieces.Runs.push_back({static_cast<int>(pieces.Text.size()), properties});
                pieces.Text += text;
            } else if (type == "SoftPageBreak") {
                // No character of the text.
            } else if (IsKeptObject(type)) {
                TInlineObject object;
                object.Offset = static_cast<int>(pieces.Text.size());
                object.SpaceBefore = lastObject < 0 && !pieces.Text.empty() && IsBlank(pieces.Text.back());
                pieces.Objects.push_back(object);
                lastObject = static_cast<int>(pieces.Objects.size()) - 1;
                bool markStart = false;
                if (IsMark(type)) {
                    bool start = false;
                    bool collapsed = true;
                    properties->getPropertyValue(OUString("IsStart")) >>= start;
                    properties->getPropertyValue(OUString("IsCollapsed")) >>= collapsed;
                    markStart = start && !collapsed;
                    pieces.Objects.back().Leads = markStart;
                    // The two ends of a mark around text know each other, so
                    // that the mark stays around the words it held.
                    Reference<css::uno::XInterface> mark;
                    if (!collapsed) properties->getPropertyValue(type) >>= mark;
                    if (mark.is() && markStart) {
                        open.emplace_back(mark, pieces.Objects.size() - 1);
                    } else if (mark.is()) {
                        const auto begun = std::find_if(open.begin(), open.end(),
                                                        [&](const auto& m) { return m.first == mark; });
                        if (begun != open.end()) {
                            TInlineObject& first = pieces.Objects[begun->second];
                            first.Partner = object.Offset;
                            pieces.Objects.back().Partner = first.Offset;
                            open.erase(begun);
                        }
                    }
                }
                // A cursor of its own: the portion's range does not
                // survive the edits of the text after it.
                pieces.Stretches.push_back(
                    {text->createTextCursorByRange(
                         Reference<css::text::XTextRange>(element, UNO_QUERY_THROW)->getEnd()),
                     0, markStart});
            } else {
                pieces.Keepable = false;
            }
        }
    }
    return pieces;
}

// Writes a stretch's new text in place of its old characters and answers a
// cursor over the new text (nullptr when there is none). Nothing that
// stands at either end of the stretch may go with the old text: the office
// deletes a point mark where a deleted range begins, a mark whose whole
// text is deleted, and a picture anchored at either end of a deleted range
// of more than one character. So the new text goes in first, beside the
// thing before the stretch (after its first old character where that
// thing is the start of a mark, which would not take in text put at its
// very start), and the old characters go after, the last one by itself.
Reference<css::text::XTextCursor> WriteStretch(const Reference<css::text::XText>& text,
                                               const TSentencePieces::TStretch& stretch, bool first,
                                               const std::u16string& newText) {
    const auto at = [&](const Reference<css::text::XTextRange>& place) {
        return text->createTextCursorByRange(place);
    };
    // Deletes the count characters after the range.
    const auto deleteAfter = [&](const Reference<css::text::XTextCursor>& range, int count) {
        if (count >= 2) {
            const Reference<css::text::XTextCursor> old = at(range->getEnd());
            GoRight(old, count - 1, true);
            old->setString(OUString());
        }
        if (count >= 1) {
            const Reference<css::text::XTextCursor> old = at(range->getEnd());
            old->goRight(1, true);
            old->setString(OUString());
        }
    };
    const int length = stretch.Length;
    if (length == 0 && newText.empty()) return nullptr;
    Reference<css::text::XTextCursor> written;
    if (length > 0 && (first || stretch.AtMarkStart)) {
        if (length == 1) {
            // A mark around the one character keeps around what replaces it.
            written = at(stretch.From->getStart());
            written->goRight(1, true);
            written->setString(ToOu(newText));
        } else {
            const Reference<css::text::XTextCursor> second = at(stretch.From->getStart());
            second->goRight(1, false);
            written = at(second->getStart());
            written->setString(ToOu(newText));
            deleteAfter(written, length - 1);
            const Reference<css::text::XTextCursor> old = at(stretch.From->getStart());
            old->goRight(1, true);
            old->setString(OUString());
        }
    } else {
        written = at(stretch.From->getStart());
        written->setString(ToOu(newText));
        deleteAfter(written, length);
    }
    return newText.empty() ? nullptr : written;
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
    std::vector<TInlineObject> InlineObjects() override {
        return read_ && pieces_.Keepable ? pieces_.Objects : std::vector<TInlineObject>();
    }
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

    // Every sentence of the document, walked once: the body text, table
    // cells included (each cell's text where its table stands, the cells
    // row by row), then the texts outside the body.
    const std::vector<TWriterSentence>& All() {
        if (!walked_) {
            all_.clear();
            WalkText(text_);
            for (const Reference<css::text::XText>& text : OtherTexts())
                WalkText(text);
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
    // The texts a reader sees outside the body, each once: of the frames
    // and text boxes, the footnotes, the endnotes, and the headers and footers (first,
    // left and right pages) of the page styles in use.
    std::vector<Reference<css::text::XText>> OtherTexts() {
        std::vector<Reference<css::text::XText>> texts;
        const auto add = [&](const Reference<css::text::XText>& text) {
            if (text.is() && text != text_ && std::find(texts.begin(), texts.end(), text) == texts.end())
                texts.push_back(text);
        };
        const Reference<css::text::XTextFramesSupplier> frames(model_, UNO_QUERY);
        if (frames.is()) {
            const Reference<css::container::XNameAccess> all = frames->getTextFrames();
            for (const OUString& name : all->getElementNames()) {
                const Reference<css::text::XTextFrame> frame(all->getByName(name), UNO_QUERY);
                if (frame.is()) add(frame->getText());
            }
        }
        // A word processor's text boxes come as shapes, each with a frame
        // that holds its text.
        if (const Reference<css::drawing::XDrawPageSupplier> drawing(model_, UNO_QUERY); drawing.is()) {
            // The office marks the call as old, but a text document has no other.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
            const Reference<css::drawing::XDrawPage> shapes = drawing->getDrawPage();
#pragma GCC diagnostic pop
            for (sal_Int32 i = 0; shapes.is() && i < shapes->getCount(); ++i) {
                const Reference<css::beans::XPropertySet> shape(shapes->getByIndex(i), UNO_QUERY);
                if (!shape.is()) continue;
                const Reference<css::beans::XPropertySetInfo> info = shape->getPropertySetInfo();
                if (!info.is() || !info->hasPropertyByName(OUString("TextBoxContent"))) continue;
                bool textBox = false;
                shape->getPropertyValue(OUString("TextBox")) >>= textBox;
                Reference<css::text::XTextFrame> frame;
                if (textBox) shape->getPropertyValue(OUString("TextBoxContent")) >>= frame;
                if (frame.is()) add(frame->getText());
            }
        }
        const auto notes = [&](const Reference<css::container::XIndexAccess>& all) {
            if (!all.is()) return;
            for (sal_Int32 i = 0; i < all->getCount(); ++i)
                add(Reference<css::text::XText>(all->getByIndex(i), UNO_QUERY));
        };
        if (const Reference<css::text::XFootnotesSupplier> footnotes(model_, UNO_QUERY); footnotes.is())
            notes(footnotes->getFootnotes());
        if (const Reference<css::text::XEndnotesSupplier> endnotes(model_, UNO_QUERY); endnotes.is())
            notes(endnotes->getEndnotes());
        const Reference<css::style::XStyleFamiliesSupplier> styles(model_, UNO_QUERY);
        if (!styles.is()) return texts;
        const Reference<css::container::XNameAccess> pages(
            styles->getStyleFamilies()->getByName(OUString("PageStyles")), UNO_QUERY);
        if (!pages.is()) return texts;
        for (const OUString& name : pages->getElementNames()) {
            const Reference<css::style::XStyle> style(pages->getByName(name), UNO_QUERY);
            if (!style.is() || !style->isInUse()) continue;
            const Reference<css::beans::XPropertySet> page(style, UNO_QUERY_THROW);
            for (const char* kind : {"Header", "Footer"}) {
                const OUString prefix = OUString::createFromAscii(kind);
                bool on = false;
                page->getPropertyValue(prefix + "IsOn") >>= on;
                if (!on) continue;
                for (const char* which : {"Text", "TextLeft", "TextFirst"}) {
                    Reference<css::text::XText> text;
                    try {
                        page->getPropertyValue(prefix + OUString::createFromAscii(which)) >>= text;
                    } catch (const css::uno::Exception&) {
                        // An office without separate first pages.
                    }
                    add(text);
                }
            }
        }
        return texts;
    }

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
        std::vector<int> starts;
        const std::vector<std::u16string> texts = SplitAtInlineObjects(
            text, static_cast<int>(pieces_.Text.size()), words, pieces_.Objects, &starts);
        // The formatting of each run, read before anything changes. New
        // text takes the formatting beside it; that is right only when the
        // sentence is one run with nothing standing in it.
        std::vector<TRunFormat> formats;
        for (const TSentencePieces::TRun& run : pieces_.Runs)
            formats.push_back(FormatOf(run.Portion));
        const bool uniform =
            pieces_.Objects.empty() && std::all_of(formats.begin(), formats.end(),
                                                   [&](const TRunFormat& f) { return f == formats.front(); });
        const std::vector<TCarriedFormat> carried = CarryFormatting(text, words);
        // The format run of a character of the translation.
        const auto runAt = [&](int target) {
            std::size_t c = 0;
            while (c + 1 < carried.size() && carried[c + 1].TargetStart <= target)
                ++c;
            const int source = carried[c].SourceOffset;
            std::size_t r = 0;
            while (r + 1 < pieces_.Runs.size() && pieces_.Runs[r + 1].Offset <= source)
                ++r;
            return r;
        };
        // The last stretch first: a write never moves the places in front
        // of it.
        for (std::size_t k = texts.size(); k-- > 0;) {
            const Reference<css::text::XTextCursor> written =
                WriteStretch(text_, pieces_.Stretches[k], k == 0, texts[k]);
            if (!written.is()) continue;
            if (!uniform && !formats.empty()) {
                const int length = static_cast<int>(texts[k].size());
                int from = 0;
                while (from < length) {
                    const std::size_t run = runAt(starts[k] + from);
                    int to = from + 1;
                    while (to < length && runAt(starts[k] + to) == run)
                        ++to;
                    const Reference<css::text::XTextCursor> part =
                        text_->createTextCursorByRange(written->getStart());
                    GoRight(part, from, false);
                    GoRight(part, to - from, true);
                    ApplyFormat(part, formats[run]);
                    from = to;
                }
            }
            // The new text takes the sentence's language: inserted text
            // would take its neighbour's.
            if (lcid_)
                Reference<css::beans::XPropertySet>(written, UNO_QUERY_THROW)
                    ->setPropertyValue(OUString("CharLocale"), css::uno::Any(LocaleOf(lcid_)));
        }
        read_ = false;
    });
}

// --- Calc ---

class TCalcRange : public IExcelRange {
  public:
    // factory: the document's, which makes the fields a cell holds.
    TCalcRange(Reference<css::table::XCellRange> range, Reference<css::lang::XMultiServiceFactory> factory)
        : range_(std::move(range)), factory_(std::move(factory)) {
        const auto address = Reference<css::sheet::XCellRangeAddressable>(range_, UNO_QUERY_THROW)->getRangeAddress();
        rows_ = address.EndRow - address.StartRow + 1;
        columns_ = address.EndColumn - address.StartColumn + 1;
        top_ = address.StartRow;
        left_ = address.StartColumn;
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
    // The cells that hold text constants, as the sheet names them.
    std::vector<std::pair<int, int>> CandidateCells() override {
        return Office([&] {
            std::vector<std::pair<int, int>> cells;
            if (!range_.is()) return cells;
            const Reference<css::sheet::XSheetCellRanges> found =
                Reference<css::sheet::XCellRangesQuery>(range_, UNO_QUERY_THROW)
                    ->queryContentCells(css::sheet::CellFlags::STRING);
            if (!found.is()) return cells;
            for (const css::table::CellRangeAddress& a : found->getRangeAddresses())
                for (sal_Int32 row = a.StartRow; row <= a.EndRow; ++row)
                    for (sal_Int32 column = a.StartColumn; column <= a.EndColumn; ++column)
                        cells.emplace_back(row - top_ + 1, column - left_ + 1);
            std::sort(cells.begin(), cells.end());
            cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
            return cells;
        });
    }
    // A cell whose text holds links gets them back around the words their
    // text became; a cell with another kind of field (whose text the
    // office makes) stays as it is.
    void SetCellTranslation(int row, int column, const std::u16string& text,
                            const std::vector<TWordPlace>& words) override {
        Office([&] {
            const Reference<css::text::XText> cell(Cell(row, column), UNO_QUERY_THROW);
            struct TLink {
                int From = 0;
                int To = 0;
                Reference<css::beans::XPropertySet> Field;
            };
            std::vector<TLink> links;
            int offset = 0;
            bool firstParagraph = true;
            const Reference<css::container::XEnumeration> paragraphs =
                Reference<css::container::XEnumerationAccess>(cell, UNO_QUERY_THROW)->createEnumeration();
            while (paragraphs->hasMoreElements()) {
                const Reference<css::container::XEnumerationAccess> paragraph(paragraphs->nextElement(),
                                                                              UNO_QUERY_THROW);
                if (!firstParagraph) ++offset;
                firstParagraph = false;
                const Reference<css::container::XEnumeration> portions = paragraph->createEnumeration();
                while (portions->hasMoreElements()) {
                    const css::uno::Any element = portions->nextElement();
                    const Reference<css::beans::XPropertySet> portion(element, UNO_QUERY_THROW);
                    const int length = static_cast<int>(
                        Reference<css::text::XTextRange>(element, UNO_QUERY_THROW)->getString().getLength());
                    OUString type;
                    portion->getPropertyValue(OUString("TextPortionType")) >>= type;
                    if (type == "TextField") {
                        Reference<css::beans::XPropertySet> field;
                        portion->getPropertyValue(OUString("TextField")) >>= field;
                        const Reference<css::lang::XServiceInfo> info(field, UNO_QUERY);
                        if (!info.is() || !info->supportsService(OUString("com.sun.star.text.TextField.URL")))
                            return;
                        links.push_back({offset, offset + length, field});
                    }
                    offset += length;
                }
            }
            if (links.empty()) {
                cell->setString(ToOu(text));
                return;
            }
            if (!factory_.is()) return;
            // Each link's new text: the words that came from its text.
            const std::vector<TCarriedFormat> carried = CarryFormatting(text, words);
            const int length = static_cast<int>(text.size());
            struct TSpan {
                int From = 0;
                int To = 0;
                std::size_t Link = 0;
            };
            std::vector<TSpan> spans;
            int after = 0;
            for (std::size_t i = 0; i < links.size(); ++i) {
                const TLink& link = links[i];
                int from = -1;
                int to = -1;
                for (std::size_t c = 0; c < carried.size(); ++c) {
                    const int end = c + 1 < carried.size() ? carried[c + 1].TargetStart : length;
                    if (carried[c].SourceOffset < link.From || carried[c].SourceOffset >= link.To) continue;
                    if (from < 0) from = carried[c].TargetStart;
                    to = end;
                }
                // A link whose words are gone follows the one before it.
                if (from < 0)
                    from = to = after;
                else
                    after = to;
                spans.push_back({from, to, i});
            }
            // The links in the order their words now stand (a translation
            // may turn words round), none overlapping the one before it.
            std::stable_sort(spans.begin(), spans.end(),
                             [](const TSpan& a, const TSpan& b) { return a.From < b.From; });
            int done = 0;
            for (TSpan& span : spans) {
                int from = std::max(span.From, done);
                int to = std::max(span.To, from);
                // Blanks around the words stay outside the link.
                while (from < to && IsBlank(text[static_cast<std::size_t>(from)]))
                    ++from;
                while (to > from && IsBlank(text[static_cast<std::size_t>(to - 1)]))
                    --to;
                // A link with no words left keeps its own text.
                span.From = from;
                span.To = to;
                done = to;
            }
            cell->setString(OUString());
            const Reference<css::text::XTextCursor> end = cell->createTextCursor();
            end->gotoEnd(false);
            int written = 0;
            for (const TSpan& span : spans) {
                const int from = span.From;
                const int to = span.To;
                const TLink& link = links[span.Link];
                cell->insertString(RangeOf(end),
                                   ToOu(text.substr(static_cast<std::size_t>(written),
                                                    static_cast<std::size_t>(from - written))),
                                   false);
                end->gotoEnd(false);
                const Reference<css::beans::XPropertySet> field(
                    factory_->createInstance(OUString("com.sun.star.text.TextField.URL")), UNO_QUERY_THROW);
                for (const char* name : {"URL", "TargetFrame"})
                    field->setPropertyValue(
                        OUString::createFromAscii(name),
                        link.Field->getPropertyValue(OUString::createFromAscii(name)));
                field->setPropertyValue(
                    OUString("Representation"),
                    from < to ? css::uno::Any(ToOu(text.substr(static_cast<std::size_t>(from),
                                                               static_cast<std::size_t>(to - from))))
                              : link.Field->getPropertyValue(OUString("Representation")));
                cell->insertTextContent(RangeOf(end),
                                        Reference<css::text::XTextContent>(field, UNO_QUERY_THROW), false);
                end->gotoEnd(false);
                written = to;
            }
            cell->insertString(RangeOf(end), ToOu(text.substr(static_cast<std::size_t>(written))), false);
        });
    }

  private:
    Reference<css::table::XCell> Cell(int row, int column) {
        if (row < 1 || row > rows_ || column < 1 || column > columns_)
            throw std::out_of_range("LibreOffice: no such cell");
        return range_->getCellByPosition(column - 1, row - 1);
    }

    Reference<css::table::XCellRange> range_;
    Reference<css::lang::XMultiServiceFactory> factory_;
    int rows_ = 0;
    int columns_ = 0;
    int top_ = 0;
    int left_ = 0;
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
    TCalcSheet(Reference<css::sheet::XSpreadsheet> sheet, Reference<css::lang::XMultiServiceFactory> factory)
        : sheet_(std::move(sheet)), factory_(std::move(factory)) {}
    std::shared_ptr<IExcelRange> UsedRange() override {
        return Office([&] {
            return std::make_shared<TCalcRange>(
                Reference<css::table::XCellRange>(UsedAreaCursor(sheet_), UNO_QUERY_THROW), factory_);
        });
    }

  private:
    Reference<css::sheet::XSpreadsheet> sheet_;
    Reference<css::lang::XMultiServiceFactory> factory_;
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
            return std::make_shared<TCalcRange>(
                sheet->getCellRangeByPosition(left, top, right, bottom),
                Reference<css::lang::XMultiServiceFactory>(model_, UNO_QUERY));
        });
    }
    THostRef ActiveWorkbookActiveSheet() override {
        return Office([&] {
            Reference<css::sheet::XSpreadsheetView> view(model_->getCurrentController(), UNO_QUERY_THROW);
            return std::make_shared<TCalcSheet>(
                view->getActiveSheet(), Reference<css::lang::XMultiServiceFactory>(model_, UNO_QUERY));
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
    // The text is written whole; each paragraph then gets back the outline
    // level its paragraph had (a new text starts every paragraph at the
    // first level).
    void SetTextRangeText(const std::u16string& text) override {
        Office([&] {
            const Reference<css::text::XText> frame(shape_, UNO_QUERY_THROW);
            std::vector<css::uno::Any> levels;
            ForEachParagraph(frame, [&](const Reference<css::beans::XPropertySet>& paragraph) {
                levels.push_back(Level(paragraph));
            });
            frame->setString(ToOu(text));
            std::size_t i = 0;
            ForEachParagraph(frame, [&](const Reference<css::beans::XPropertySet>& paragraph) {
                if (i < levels.size() && levels[i].hasValue() && Level(paragraph) != levels[i])
                    paragraph->setPropertyValue(OUString("NumberingLevel"), levels[i]);
                ++i;
            });
        });
    }

  private:
    template <typename F> static void ForEachParagraph(const Reference<css::text::XText>& text, F call) {
        const Reference<css::container::XEnumeration> paragraphs =
            Reference<css::container::XEnumerationAccess>(text, UNO_QUERY_THROW)->createEnumeration();
        while (paragraphs->hasMoreElements()) {
            const Reference<css::beans::XPropertySet> paragraph(paragraphs->nextElement(), UNO_QUERY);
            if (paragraph.is()) call(paragraph);
        }
    }
    // A paragraph's outline level; nothing for a text without levels.
    static css::uno::Any Level(const Reference<css::beans::XPropertySet>& paragraph) {
        const Reference<css::beans::XPropertySetInfo> info = paragraph->getPropertySetInfo();
        if (info.is() && !info->hasPropertyByName(OUString("NumberingLevel"))) return {};
        return paragraph->getPropertyValue(OUString("NumberingLevel"));
    }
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
