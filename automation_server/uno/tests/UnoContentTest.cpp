// What documents hold besides their text, through a translation in a
// headless office of the tests' own: documents made here, saved in the
// format under test and opened from it (as a client's document is),
// translated in place with the Spanish analysis on the dictionaries of
// tests/data/automation, saved and read back.
#include <gtest/gtest.h>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/beans/XPropertySetInfo.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/drawing/XDrawPage.hpp>
#include <com/sun/star/drawing/XDrawPageSupplier.hpp>
#include <com/sun/star/drawing/XDrawPages.hpp>
#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/TextContentAnchorType.hpp>
#include <com/sun/star/text/XDocumentIndex.hpp>
#include <com/sun/star/text/XDocumentIndexesSupplier.hpp>
#include <com/sun/star/text/XEndnotesSupplier.hpp>
#include <com/sun/star/text/XFootnotesSupplier.hpp>
#include <com/sun/star/text/XParagraphCursor.hpp>
#include <com/sun/star/text/XReferenceMarksSupplier.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextFrame.hpp>
#include <com/sun/star/text/XTextFramesSupplier.hpp>
#include <com/sun/star/text/XTextGraphicObjectsSupplier.hpp>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QUrl>

#include <csignal>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "automation_server/tests/AutomationFixture.h"
#include "automation_server/uno/tests/OfficeInstance.h"
#include "automation_server/untTalvikCommControl.h"
#include "settings/qt/untPytanie.h"

using namespace uno_test;
using automation_test::DirEsPl;

namespace {

// Asks the object inside the Any for the interface T. UNO_QUERY_THROW raises an exception when the
// Any is empty or the object lacks the interface, so chained calls such as As<X>(a)->f() stop the
// test there instead of going through an empty reference.
template <typename T> Reference<T> As(const css::uno::Any& any) {
    return Reference<T>(any, UNO_QUERY_THROW);
}
// The same query for an object already held by another interface. T is named by the caller and U
// deduced, so As<T>(x) picks this overload for a Reference and the one above for an Any.
template <typename T, typename U> Reference<T> As(const Reference<U>& object) {
    return Reference<T>(object, UNO_QUERY_THROW);
}
// Reads a property by name through XPropertySet. A name the object does not have raises an
// exception, so a property that is not common to the objects at hand has to be asked for with
// hasPropertyByName first, as the shape loop below does.
css::uno::Any Get(const css::uno::Reference<css::uno::XInterface>& object, const char* name) {
    return As<css::beans::XPropertySet>(object)->getPropertyValue(OUString::createFromAscii(name));
}
// The counterpart of Get. The value must already be wrapped in an Any of the type the property
// takes: a float for CharWeight, a sal_Int16 for NumberingLevel.
void Set(const css::uno::Reference<css::uno::XInterface>& object, const char* name,
         const css::uno::Any& value) {
    As<css::beans::XPropertySet>(object)->setPropertyValue(OUString::createFromAscii(name), value);
}
// Unpacks an Any, falling back to a default value: >>= leaves the target alone when the type does
// not fit or the Any is void. A missing text thus reads as "", a missing flag as false and a
// missing object as an empty reference, with no error raised.
template <typename T> T Value(const css::uno::Any& any) {
    T value{};
    any >>= value;
    return value;
}

// The portions of a paragraph as "Text:El perro|Bookmark|Footnote|Text:.":
// each text portion with its text, a mark with its name.
std::u16string Portions(const Reference<css::text::XTextRange>& paragraph) {
    std::u16string shown;
    // A paragraph is handed round as an XTextRange, but the same object also enumerates its
    // portions, hence the query for another interface.
    const Reference<css::container::XEnumeration> portions =
        As<css::container::XEnumerationAccess>(paragraph)->createEnumeration();
    while (portions->hasMoreElements()) {
        const css::uno::Any portion = portions->nextElement();
        const OUString type = Value<OUString>(Get(As<css::uno::XInterface>(portion), "TextPortionType"));
        // Soft page breaks come from the layout and not from the content, so they would make the
        // expected strings depend on fonts and page size.
        if (type == "SoftPageBreak") continue;
        // The separator goes in front of every portion but the first one shown. It comes after the
        // skip above, so a soft page break leaves no empty place between two bars.
        if (!shown.empty()) shown += u"|";
        shown += FromOu(type);
        // Neighbouring words with different formatting are separate text portions and show up as
        // "Text:Duży|Text: |Text:kot"; words formatted alike share one, as in "Text:Duży pies".
        if (type == "Text") shown += u":" + FromOu(As<css::text::XTextRange>(portion)->getString());
    }
    return shown;
}

// The paragraphs of a text (tables and indexes passed by).
std::vector<Reference<css::text::XTextRange>> ParagraphsOf(const Reference<css::text::XText>& text) {
    std::vector<Reference<css::text::XTextRange>> found;
    const Reference<css::container::XEnumeration> all =
        As<css::container::XEnumerationAccess>(text)->createEnumeration();
    while (all->hasMoreElements()) {
        // A plain UNO_QUERY gives an empty reference instead of throwing, so an element without
        // XServiceInfo is passed by like one that is no paragraph.
        const Reference<css::lang::XServiceInfo> element(all->nextElement(), css::uno::UNO_QUERY);
        if (element.is() && element->supportsService(OUString("com.sun.star.text.Paragraph")))
            found.emplace_back(element, UNO_QUERY_THROW);
    }
    return found;
}

// The text portion whose text is the word, in the paragraph.
Reference<css::beans::XPropertySet> PortionOf(const Reference<css::text::XTextRange>& paragraph,
                                              std::u16string_view word) {
    // Compares whole portions, so a word is found only where its formatting or a mark sets it
    // apart from its neighbours: "kot" is found in "Text: |Text:kot" but not in "Text:Duży kot".
    // The first match wins.
    const Reference<css::container::XEnumeration> portions =
        As<css::container::XEnumerationAccess>(paragraph)->createEnumeration();
    while (portions->hasMoreElements()) {
        const Reference<css::text::XTextRange> portion(portions->nextElement(), UNO_QUERY_THROW);
        if (FromOu(portion->getString()) == word)
            return Reference<css::beans::XPropertySet>(portion, UNO_QUERY_THROW);
    }
    // An empty reference means that no portion matched; callers check is() before they read
    // properties from it.
    return nullptr;
}

// Builds the index anew, as the user's Update command does (the office
// marks the update call as old, but it is the one its index offers).
void UpdateIndex(const Reference<css::text::XDocumentIndex>& index) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    // Replaces the entries with new ones made from the headings as they stand now, so whatever the
    // index text held before the call is gone afterwards.
    index->update();
#pragma GCC diagnostic pop
}

// The names of the bookmarks in a paragraph.
std::vector<std::u16string> MarkNames(const Reference<css::text::XTextRange>& paragraph) {
    // A bookmark that spans text has a portion at its start and one at its end, so its name is
    // listed twice for "Bookmark|Text:Pies|Bookmark". The caller looks for a matching name, which
    // the repeat does not disturb.
    std::vector<std::u16string> names;
    const Reference<css::container::XEnumeration> portions =
        As<css::container::XEnumerationAccess>(paragraph)->createEnumeration();
    while (portions->hasMoreElements()) {
        const Reference<css::uno::XInterface> portion(portions->nextElement(), UNO_QUERY_THROW);
        if (Value<OUString>(Get(portion, "TextPortionType")) != "Bookmark") continue;
        // The portion is not the bookmark itself but carries it in its Bookmark property; the name
        // is read from that object.
        const Reference<css::container::XNamed> mark(Get(portion, "Bookmark"), css::uno::UNO_QUERY);
        if (mark.is()) names.push_back(FromOu(mark->getName()));
    }
    return names;
}

// Turns UTF-16 into UTF-8, so that failure messages show Polish letters readably instead of as
// code units.
std::string Show(const std::u16string& text) {
    return QString::fromStdU16String(text).toStdString();
}

// Carries a document through the round trip the tests share: SaveAndReopen first, which sets url_,
// then Translate, which finds the open document by that URL, then StoreAndReopen, which reads the
// result back from the same file. The office belongs to the suite, while the control and the URL
// are new for each test, as gtest makes a fixture object per test.
class OfficeContent : public TOfficeSuite {
  protected:
    // A new text content of the kind ("com.sun.star.text.Bookmark") made by
    // the document, to be inserted into it.
    static Reference<css::text::XTextContent> MakeContent(const Reference<css::frame::XModel>& model,
                                                          const char* kind) {
        // The document model is itself the factory of its contents. What it returns is not yet
        // part of the text: a name or an anchor type can be set first, and insertTextContent then
        // puts it in place.
        const Reference<css::lang::XMultiServiceFactory> factory(model, UNO_QUERY_THROW);
        return Reference<css::text::XTextContent>(factory->createInstance(OUString::createFromAscii(kind)),
                                                  UNO_QUERY_THROW);
    }
    // The document saved as the file with the filter, closed and opened
    // from the file: what a client hands over.
    Reference<css::frame::XModel> SaveAndReopen(const Reference<css::frame::XModel>& model,
                                                const QString& file, const char* filter) {
        // Kept for Translate and StoreAndReopen, which take no URL of their own and work on the
        // document saved last.
        url_ = office_->Url(file);
        TOffice::SaveAs(model, url_, filter);
        // Closed before the file is opened, so that the returned model is built from what the
        // filter wrote and not from what was in memory. The model passed in is dead after this;
        // callers assign the result over it.
        TOffice::Close(model);
        return office_->Open(url_);
    }
    // Needs an earlier SaveAndReopen: store() writes back to the place and in the format the
    // document was loaded from, which is url_. Reading the file again shows whether the
    // translation survives the format, not just whether the open model looks right.
    Reference<css::frame::XModel> StoreAndReopen(const Reference<css::frame::XModel>& model) {
        TOffice::Save(model);
        TOffice::Close(model);
        return office_->Open(url_);
    }
    // Goes the way of a client's document: the reference "uno:<pipe>:<url>" is resolved by the
    // provider that the suite registered. The document must therefore still be open under url_.
    // The function returns void because the ASSERT macros need that.
    void Translate(std::uint8_t host) {
        const THostRef document = ResolveHostReference(office_->HostReference(url_));
        ASSERT_NE(document, nullptr);
        control_.Translate(host, document, true, DirEsPl, false);
        // The callers store the document straight after this, so the translation has to be
        // complete when the call returns.
        EXPECT_FALSE(control_.Busy());
    }

    TTalvikCommControl control_;
    std::string url_;
};

// A small picture file for the documents.
std::string PictureUrl() {
    // The path is worked out once per process, and the process number in it keeps test programs
    // that run side by side from sharing a file.
    static const QString file =
        QDir::temp().filePath(QStringLiteral("vertanix-content-test-%1.png").arg(::getpid()));
    // Both formats ask for the picture; the second finds the file that the first one made.
    if (!QFile::exists(file)) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::red);
        image.save(file);
    }
    return QUrl::fromLocalFile(file).toString().toStdString();
}

// A text document with a table of contents over two headings, a picture
// anchored at a character, a footnote and an endnote, a bold word, a link,
// marks that span a word and one that stands between two, a header and a
// frame: saved in the format, opened from it, translated, saved and read
// back.
class WriterContent : public OfficeContent, public ::testing::WithParamInterface<const char*> {};

// Builds the document in one block, sends it through save, translation and save, then checks the
// reopened file part by part. It runs once per format, and the few places where the formats differ
// depend on the flag "word".
TEST_P(WriterContent, EverythingStaysAndEveryTextIsTranslated) {
    const std::string filter = GetParam();
    // True for the .docx run. It picks the file name and turns off the check of the reference
    // mark, which is made for .odt alone.
    const bool word = filter != "writer8";
    Reference<css::frame::XModel> model = office_->Open("private:factory/swriter");
    // Holds the model by reference, so it makes contents for whichever document the variable names
    // at the time of the call. It is used while that is still the new document.
    const auto make = [&](const char* kind) { return MakeContent(model, kind); };
    {
        const Reference<css::text::XText> text = As<css::text::XTextDocument>(model)->getText();
        const Reference<css::text::XTextCursor> cursor = text->createTextCursor();
        // This is the cursor itself seen through another interface, not a fixed position. It moves
        // with every cursor call and covers the selection when there is one, so it stands at the
        // end of the text only after a gotoEnd.
        const Reference<css::text::XTextRange> end(cursor, UNO_QUERY_THROW);
        const auto paragraph = [&](const char* style, const char* words) {
            cursor->gotoEnd(false);
            // Control character 0 is the paragraph break. It comes before the style is set, so
            // that the style falls on the new paragraph and not on the one before it. The first
            // paragraph of the document stays without words of its own.
            text->insertControlCharacter(end, 0, false);
            Set(cursor, "ParaStyleName", css::uno::Any(OUString::createFromAscii(style)));
            text->insertString(end, OUString::fromUtf8(words), false);
        };
        const auto insert = [&](const Reference<css::text::XTextContent>& content) {
            // Collapses any selection left by the formatting steps below, so that the content is
            // added at the end and does not land at a selected word.
            cursor->gotoEnd(false);
            text->insertTextContent(end, content, false);
        };
        const Reference<css::text::XDocumentIndex> contents(make("com.sun.star.text.ContentIndex"),
                                                            UNO_QUERY_THROW);
        // Makes the index gather its entries from the outline, which is where the two "Heading 1"
        // paragraphs below come in. They do not exist yet, so the index has to be updated once
        // they do.
        Set(contents, "CreateFromOutline", css::uno::Any(true));
        insert(As<css::text::XTextContent>(contents));
        paragraph("Heading 1", "El perro");
        paragraph("Heading 1", "La casa");
        // The picture as a floating picture of a word processor is, once opened.
        paragraph("Standard", "El perro come ");
        const Reference<css::text::XTextContent> picture = make("com.sun.star.text.TextGraphicObject");
        // Set before the insert, so the picture is tied to the character position at the cursor,
        // between "come " and "carne". The check further down looks for it there as the portion
        // "Frame".
        Set(picture, "AnchorType", css::uno::Any(css::text::TextContentAnchorType_AT_CHARACTER));
        Set(picture, "GraphicURL", css::uno::Any(OUString::fromUtf8(PictureUrl().c_str())));
        insert(picture);
        text->insertString(end, OUString("carne"), false);
        const Reference<css::text::XText> footnote(make("com.sun.star.text.Footnote"), UNO_QUERY_THROW);
        // The note goes into the document before it gets its text, since its text body exists only
        // from then on. The endnote and the frame below follow the same order.
        insert(As<css::text::XTextContent>(footnote));
        footnote->setString(OUString("El gato."));
        text->insertString(end, OUString("."), false);
        // A bold word that a reference mark spans and a link in one
        // sentence, an endnote at its end.
        paragraph("Standard", "El gato grande.");
        // Selects by counting from the end of "El gato grande.": one step left passes the full
        // stop, then six steps with the selection extended cover "grande". A change of the
        // sentence means new counts here and below.
        cursor->gotoEnd(false);
        cursor->goLeft(1, false);
        cursor->goLeft(6, true);
        Set(cursor, "HyperLinkURL", css::uno::Any(OUString("http://example.org/")));
        cursor->gotoEnd(false);
        // Eight steps pass " grande." and the next four select "gato", so the bold falls on the
        // noun alone.
        cursor->goLeft(8, false);
        cursor->goLeft(4, true);
        Set(cursor, "CharWeight", css::uno::Any(150.0f));
        const Reference<css::text::XTextContent> reference = make("com.sun.star.text.ReferenceMark");
        As<css::container::XNamed>(reference)->setName(OUString("gato"));
        // The last argument, true, makes the mark take in the selection, which is still "gato"
        // from the bold step. With false, as in insert(), it would not span the word.
        text->insertTextContent(end, reference, true);
        const Reference<css::text::XText> endnote(make("com.sun.star.text.Endnote"), UNO_QUERY_THROW);
        // insert() goes to the end first, which drops the selection of "gato" and puts the endnote
        // after the full stop.
        insert(As<css::text::XTextContent>(endnote));
        endnote->setString(OUString("El perro."));
        // A mark that stands between two words.
        paragraph("Standard", "El perro");
        const Reference<css::text::XTextContent> point = make("com.sun.star.text.Bookmark");
        As<css::container::XNamed>(point)->setName(OUString("punto"));
        // Inserted with nothing selected, so the bookmark is a point between "El perro" and "
        // grande.", with no text inside it.
        insert(point);
        text->insertString(end, OUString(" grande."), false);
        // A frame of its own text, in a paragraph of its own.
        paragraph("Standard", "La casa.");
        const Reference<css::text::XTextFrame> frame(make("com.sun.star.text.TextFrame"), UNO_QUERY_THROW);
        Set(frame, "AnchorType", css::uno::Any(css::text::TextContentAnchorType_AT_PARAGRAPH));
        insert(As<css::text::XTextContent>(frame));
        frame->getText()->setString(OUString("Hola, amigo."));
        // Run after the headings are in, so that the saved file holds real entries. The code here
        // puts no marks around the headings, yet the checks expect them: the links of the index
        // need something to point to.
        UpdateIndex(contents);
        // The header of the page style.
        const Reference<css::container::XNameAccess> pages(
            As<css::style::XStyleFamiliesSupplier>(model)->getStyleFamilies()->getByName(
                OUString("PageStyles")),
            UNO_QUERY_THROW);
        const Reference<css::uno::XInterface> page(pages->getByName(OUString("Standard")), UNO_QUERY_THROW);
        // The header must be switched on first; until then the page style has no HeaderText to
        // write into.
        Set(page, "HeaderIsOn", css::uno::Any(true));
        Value<Reference<css::text::XText>>(Get(page, "HeaderText"))->setString(OUString("La casa."));
    }
    // The block above has ended, so its references to the old document's objects are released
    // before that document is closed.
    model = SaveAndReopen(model, QString::fromLatin1(word ? "content.docx" : "content.odt"), filter.c_str());
    Translate(HostWordProcessor);
    model = StoreAndReopen(model);

    // From here on everything is read from the file stored after the translation, so the objects
    // made above are no longer of use.
    const Reference<css::text::XText> text = As<css::text::XTextDocument>(model)->getText();
    const std::vector<Reference<css::text::XTextRange>> paragraphs = ParagraphsOf(text);
    std::vector<std::u16string> shown;
    for (const auto& paragraph : paragraphs)
        shown.push_back(Portions(paragraph));
    // Gives the index of the first paragraph whose portions contain the part, or -1. As shown and
    // paragraphs run in parallel, the result also serves as an index into paragraphs.
    const auto find = [&](std::u16string_view part) {
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i].find(part) != std::u16string::npos) return static_cast<int>(i);
        return -1;
    };
    std::string all;
    for (const auto& line : shown)
        all += Show(line) + "\n";
    // Adds the portions of the whole document to the message of any check that fails below, since
    // a bare -1 from find says little.
    SCOPED_TRACE(all);
    // The headings translated, each still inside its mark.
    const int first = find(u"Bookmark|Text:Pies|Bookmark");
    EXPECT_GE(first, 0);
    EXPECT_GE(find(u"Bookmark|Text:Dom|Bookmark"), 0);
    // The picture at its anchor, the words around it translated.
    EXPECT_GE(find(u"Text:Pies come |Frame|Text:carne|Footnote|Text:."), 0);
    // The count is checked besides the position, so a picture that was doubled on the way would be
    // noticed.
    EXPECT_EQ(
        As<css::text::XTextGraphicObjectsSupplier>(model)->getGraphicObjects()->getElementNames().getLength(),
        1);
    // The bold word and the link on the words they became, the adjective
    // before its noun.
    const int formatted = find(u"Text:Duży|Text: |");
    // "El gato grande." becomes "Duży kot.": the article goes and the adjective moves forward. The
    // space is a portion of its own because neither the link nor the bold covers it. That also
    // tells this paragraph from "Duży pies", which is one portion. ASSERT is used because the
    // result is an index next.
    ASSERT_GE(formatted, 0);
    const Reference<css::beans::XPropertySet> cat =
        PortionOf(paragraphs[static_cast<std::size_t>(formatted)], u"kot");
    ASSERT_TRUE(cat.is());
    EXPECT_EQ(Value<float>(cat->getPropertyValue(OUString("CharWeight"))), 150.0f);
    // The noun must be bold and without a link, the adjective the reverse. Checking both
    // properties on both words shows formatting that stuck to a position in the sentence instead
    // of moving with its word.
    EXPECT_EQ(FromOu(Value<OUString>(cat->getPropertyValue(OUString("HyperLinkURL")))), u"");
    const Reference<css::beans::XPropertySet> big =
        PortionOf(paragraphs[static_cast<std::size_t>(formatted)], u"Duży");
    ASSERT_TRUE(big.is());
    EXPECT_EQ(FromOu(Value<OUString>(big->getPropertyValue(OUString("HyperLinkURL")))),
              u"http://example.org/");
    // 100 is the normal weight, against the 150 set on the noun.
    EXPECT_EQ(Value<float>(big->getPropertyValue(OUString("CharWeight"))), 100.0f);
    if (!word) {
        // The reference mark spans the word its word became.
        const Reference<css::container::XIndexAccess> marks(
            As<css::text::XReferenceMarksSupplier>(model)->getReferenceMarks(), UNO_QUERY_THROW);
        ASSERT_EQ(marks->getCount(), 1);
        // The anchor of a mark is the range it covers, so its text shows exactly which word the
        // mark spans now.
        EXPECT_EQ(FromOu(As<css::text::XTextContent>(marks->getByIndex(0))->getAnchor()->getString()),
                  u"kot");
    }
    // The point mark after the word it followed.
    EXPECT_GE(find(u"Text:Duży pies|Bookmark|Text:."), 0);
    // The notes, the frame and the header, each in its place.
    const Reference<css::container::XIndexAccess> footnotes =
        As<css::text::XFootnotesSupplier>(model)->getFootnotes();
    ASSERT_EQ(footnotes->getCount(), 1);
    EXPECT_EQ(FromOu(As<css::text::XText>(footnotes->getByIndex(0))->getString()), u"Kot.");
    const Reference<css::container::XIndexAccess> endnotes =
        As<css::text::XEndnotesSupplier>(model)->getEndnotes();
    ASSERT_EQ(endnotes->getCount(), 1);
    EXPECT_EQ(FromOu(As<css::text::XText>(endnotes->getByIndex(0))->getString()), u"Pies.");
    // A frame comes back from a .docx as a text box: a shape with a frame.
    std::vector<std::u16string> frameTexts;
    const Reference<css::container::XNameAccess> frames =
        As<css::text::XTextFramesSupplier>(model)->getTextFrames();
    // Frame texts are gathered from two places, first the text frames and then the shapes, because
    // the formats give the frame back in different forms.
    for (const OUString& name : frames->getElementNames())
        frameTexts.push_back(
            FromOu(As<css::text::XTextFrame>(frames->getByName(name))->getText()->getString()));
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    const Reference<css::drawing::XDrawPage> shapes =
        As<css::drawing::XDrawPageSupplier>(model)->getDrawPage();
#pragma GCC diagnostic pop
    for (sal_Int32 i = 0; i < shapes->getCount(); ++i) {
        const Reference<css::beans::XPropertySet> shape(shapes->getByIndex(i), UNO_QUERY_THROW);
        // Not every shape has this property, and reading an unknown one throws.
        if (!shape->getPropertySetInfo()->hasPropertyByName(OUString("TextBoxContent"))) continue;
        const Reference<css::text::XTextFrame> box(shape->getPropertyValue(OUString("TextBoxContent")),
                                                   css::uno::UNO_QUERY);
        // A text box is counted only when the document lists no text frames, so that a frame
        // reachable both ways is not entered twice.
        if (box.is() && frames->getElementNames().getLength() == 0)
            frameTexts.push_back(FromOu(box->getText()->getString()));
    }
    // Comparing the whole list checks the count along with the text: one frame, translated.
    EXPECT_EQ(frameTexts, std::vector<std::u16string>{u"Cześć, przyjaciel."});
    const Reference<css::container::XNameAccess> pages(
        As<css::style::XStyleFamiliesSupplier>(model)->getStyleFamilies()->getByName(OUString("PageStyles")),
        UNO_QUERY_THROW);
    // The header is looked for in all page styles, because the name of the style that carries it
    // after a round trip is not taken for granted.
    bool header = false;
    for (const OUString& name : pages->getElementNames()) {
        const Reference<css::uno::XInterface> page(pages->getByName(name), UNO_QUERY_THROW);
        // With the header off there is no header text to read.
        if (!Value<bool>(Get(page, "HeaderIsOn"))) continue;
        const Reference<css::text::XText> headerText =
            Value<Reference<css::text::XText>>(Get(page, "HeaderText"));
        if (headerText.is() && FromOu(headerText->getString()) == u"Dom.") header = true;
    }
    EXPECT_TRUE(header);
    EXPECT_EQ(std::u16string(FromOu(text->getString())).find(u"perro"), std::u16string::npos);

    // The table of contents, updated, lists the translated headings with
    // links to their marks.
    const Reference<css::container::XIndexAccess> indexes =
        As<css::text::XDocumentIndexesSupplier>(model)->getDocumentIndexes();
    ASSERT_EQ(indexes->getCount(), 1);
    const Reference<css::text::XDocumentIndex> contents(indexes->getByIndex(0), UNO_QUERY_THROW);
    // Built anew from the translated headings. The entries checked next are therefore those a user
    // would get from an update, and they come out right only if the headings and their outline
    // survived.
    UpdateIndex(contents);
    const std::u16string listed = FromOu(contents->getAnchor()->getString());
    // A tab follows the heading's text within an entry, so "Pies" together with the tab matches a
    // complete entry and not some longer heading.
    EXPECT_NE(listed.find(u"Pies\t"), std::u16string::npos) << Show(listed);
    EXPECT_NE(listed.find(u"Dom\t"), std::u16string::npos) << Show(listed);
    EXPECT_EQ(listed.find(u"perro"), std::u16string::npos) << Show(listed);
    const Reference<css::text::XTextCursor> entry =
        text->createTextCursorByRange(contents->getAnchor()->getStart());
    // Another view of the same cursor: moving "lines" also moves "entry", which is how the loop
    // reads the text of the current line.
    const Reference<css::text::XParagraphCursor> lines(entry, UNO_QUERY_THROW);
    bool linked = false;
    do {
        // Extends the selection from the start of the paragraph to its end, so that
        // entry->getString() returns the whole line.
        lines->gotoEndOfParagraph(true);
        // rfind with position 0 tests whether the line begins with the text; it does not search
        // any further.
        if (FromOu(entry->getString()).rfind(u"Pies\t", 0) == 0) {
            // A separate cursor, so that "entry" and "lines" stay where they are. Two letters, the
            // "Pi" of "Pies", lie inside the link and are enough to read its address.
            const Reference<css::text::XTextCursor> word = text->createTextCursorByRange(entry->getStart());
            word->goRight(2, true);
            // A link inside the document is written as "#" and the name of its target. It has to
            // equal the name of a bookmark read from the heading's own paragraph, so a link to a
            // mark that was lost or renamed fails here.
            const std::u16string target = FromOu(Value<OUString>(Get(word, "HyperLinkURL")));
            // The link names the heading's mark.
            for (const std::u16string& name : MarkNames(paragraphs[static_cast<std::size_t>(first)]))
                if (target == u"#" + name) linked = true;
            EXPECT_TRUE(linked) << Show(target);
        }
    } while (lines->gotoNextParagraph(false) && !linked);
    // Also fails when no line began with the translated heading and the check inside the loop was
    // therefore not reached.
    EXPECT_TRUE(linked);
    // The office goes on to serve the other tests of the suite, so the document is closed here.
    TOffice::Close(model);
}

// Each value is the name of a filter of the office and arrives in the test as GetParam(). A
// further format would also need a file name and a look at the places that ask for "word".
INSTANTIATE_TEST_SUITE_P(Formats, WriterContent, ::testing::Values("writer8", "MS Word 2007 XML"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             // gtest allows letters, digits and underscores in these names, so "MS
                             // Word 2007 XML" with its spaces cannot be used as it is.
                             return std::string(info.param) == "writer8" ? std::string("Odt")
                                                                         : std::string("Docx");
                         });

// A describing adjective comes before its noun; a bookmark, a footnote or a
// field that followed the noun still follows the noun, one that followed
// the adjective still follows the adjective, a mark around the noun stays
// around it and formatting stays on its words. A sentence whose objects
// would have to trade places keeps the order it had.
TEST_F(OfficeContent, WordsInPolishOrderKeepTheirObjects) {
    // Five paragraphs hold the same words, "El botón rojo.", and differ in what stands between or
    // around them. The expected strings therefore show the effect of the objects alone.
    Reference<css::frame::XModel> model = office_->Open("private:factory/swriter");
    const auto make = [&](const char* kind) { return MakeContent(model, kind); };
    {
        const Reference<css::text::XText> text = As<css::text::XTextDocument>(model)->getText();
        const Reference<css::text::XTextCursor> cursor = text->createTextCursor();
        const Reference<css::text::XTextRange> end(cursor, UNO_QUERY_THROW);
        // A new document already has one empty paragraph. The first text goes into it without a
        // break, so the five sentences are exactly the paragraphs 0 to 4 that the checks count on.
        bool first = true;
        const auto add = [&](const char* words) {
            cursor->gotoEnd(false);
            text->insertString(end, OUString::fromUtf8(words), false);
        };
        const auto paragraph = [&](const char* words) {
            cursor->gotoEnd(false);
            if (!first) text->insertControlCharacter(end, 0, false);
            first = false;
            add(words);
        };
        const auto insert = [&](const Reference<css::text::XTextContent>& content) {
            cursor->gotoEnd(false);
            text->insertTextContent(end, content, false);
        };
        // Returns the mark without inserting it, while footnote() below inserts its note itself,
        // as the note needs its place before it can take text.
        const auto bookmark = [&](const char* name) {
            const Reference<css::text::XTextContent> mark = make("com.sun.star.text.Bookmark");
            As<css::container::XNamed>(mark)->setName(OUString::createFromAscii(name));
            return mark;
        };
        const auto footnote = [&](const char* words) {
            const Reference<css::text::XText> note(make("com.sun.star.text.Footnote"), UNO_QUERY_THROW);
            insert(As<css::text::XTextContent>(note));
            note->setString(OUString::fromUtf8(words));
        };
        paragraph("El botón");
        insert(bookmark("noun"));
        add(" rojo.");
        paragraph("El botón rojo");
        footnote("El perro.");
        add(".");
        paragraph("El botón");
        insert(make("com.sun.star.text.TextField.PageNumber"));
        add(" rojo.");
        // A reference mark around the bold noun, a link on the adjective.
        paragraph("El botón rojo.");
        cursor->gotoEnd(false);
        // In "El botón rojo." one step left passes the full stop and four more select "rojo" for
        // the link. Further down, six steps pass " rojo." and five select "botón" for the bold and
        // the mark.
        cursor->goLeft(1, false);
        cursor->goLeft(4, true);
        Set(cursor, "HyperLinkURL", css::uno::Any(OUString("http://example.org/")));
        cursor->gotoEnd(false);
        cursor->goLeft(6, false);
        cursor->goLeft(5, true);
        Set(cursor, "CharWeight", css::uno::Any(150.0f));
        const Reference<css::text::XTextContent> reference = make("com.sun.star.text.ReferenceMark");
        As<css::container::XNamed>(reference)->setName(OUString("noun"));
        // "end" still covers the selected "botón", and true makes the reference mark span it.
        text->insertTextContent(end, reference, true);
        // A bookmark after the noun and a footnote after the adjective.
        paragraph("El botón");
        // The bookmark belongs to the noun and the footnote to the adjective. Swapping the words
        // would swap the two objects as well, so this is the sentence expected to keep its Spanish
        // order.
        insert(bookmark("both"));
        add(" rojo");
        footnote("El gato.");
        add(".");
    }
    model = SaveAndReopen(model, QStringLiteral("order.odt"), "writer8");
    Translate(HostWordProcessor);
    model = StoreAndReopen(model);

    const std::vector<Reference<css::text::XTextRange>> paragraphs =
        ParagraphsOf(As<css::text::XTextDocument>(model)->getText());
    std::vector<std::string> shown;
    for (const auto& paragraph : paragraphs)
        shown.push_back(Show(Portions(paragraph)));
    // In the first and third lines the object stays behind the noun, which now ends the sentence;
    // in the second the footnote moves forward with "Czerwony". In the fourth the link and the
    // mark cut the words into portions. The last stays "Przycisk czerwony", so that the bookmark
    // still comes before the footnote.
    EXPECT_EQ(shown, (std::vector<std::string>{
                         "Text:Czerwony przycisk|Bookmark|Text:.",
                         "Text:Czerwony|Footnote|Text: przycisk.",
                         "Text:Czerwony przycisk|TextField|Text:.",
                         "Text:Czerwony|Text: |ReferenceMark|Text:przycisk|ReferenceMark|Text:.",
                         "Text:Przycisk|Bookmark|Text: czerwony|Footnote|Text:.",
                     }));
    // Guards the index 3 used below.
    ASSERT_EQ(paragraphs.size(), 5u);
    // The bold was set on "botón" and the link on "rojo"; each must be on the translation of its
    // own word and absent from the other, although the two have changed places.
    const Reference<css::beans::XPropertySet> noun = PortionOf(paragraphs[3], u"przycisk");
    ASSERT_TRUE(noun.is());
    EXPECT_EQ(Value<float>(noun->getPropertyValue(OUString("CharWeight"))), 150.0f);
    EXPECT_EQ(FromOu(Value<OUString>(noun->getPropertyValue(OUString("HyperLinkURL")))), u"");
    const Reference<css::beans::XPropertySet> adjective = PortionOf(paragraphs[3], u"Czerwony");
    ASSERT_TRUE(adjective.is());
    EXPECT_EQ(Value<float>(adjective->getPropertyValue(OUString("CharWeight"))), 100.0f);
    EXPECT_EQ(FromOu(Value<OUString>(adjective->getPropertyValue(OUString("HyperLinkURL")))),
              u"http://example.org/");
    // The notes keep their text, translated.
    const Reference<css::container::XIndexAccess> footnotes =
        As<css::text::XFootnotesSupplier>(model)->getFootnotes();
    // The notes are counted in the order of the text: the first belongs to the second paragraph,
    // the other to the fifth.
    ASSERT_EQ(footnotes->getCount(), 2);
    EXPECT_EQ(FromOu(As<css::text::XText>(footnotes->getByIndex(0))->getString()), u"Pies.");
    EXPECT_EQ(FromOu(As<css::text::XText>(footnotes->getByIndex(1))->getString()), u"Kot.");
    TOffice::Close(model);
}

TEST_F(OfficeContent, PresentationOutlineLevelsStay) {
    Reference<css::frame::XModel> model = office_->Open("private:factory/simpress");
    // A new presentation comes with one slide, and its placeholders can be reached as shapes by
    // their index.
    const Reference<css::drawing::XDrawPage> page(
        As<css::drawing::XDrawPagesSupplier>(model)->getDrawPages()->getByIndex(0), UNO_QUERY_THROW);
    // The second placeholder of the first slide's layout takes levels.
    const Reference<css::text::XText> outline(page->getByIndex(1), UNO_QUERY_THROW);
    // Each "\n" starts a new paragraph in the placeholder, which gives the three items whose
    // levels are compared.
    outline->setString(OUString("El perro.\nEl gato.\nLa casa."));
    // Pairs each paragraph's text with its level, so a level that slipped to a neighbouring
    // paragraph is seen even if the set of levels stayed the same.
    const auto levels = [](const Reference<css::text::XText>& text) {
        std::vector<std::pair<std::u16string, int>> found;
        const Reference<css::container::XEnumeration> all =
            As<css::container::XEnumerationAccess>(text)->createEnumeration();
        while (all->hasMoreElements()) {
            const Reference<css::text::XTextRange> paragraph(all->nextElement(), UNO_QUERY_THROW);
            found.emplace_back(FromOu(paragraph->getString()),
                               Value<sal_Int16>(Get(As<css::uno::XInterface>(paragraph), "NumberingLevel")));
        }
        return found;
    };
    {
        const Reference<css::container::XEnumeration> all =
            As<css::container::XEnumerationAccess>(outline)->createEnumeration();
        // Passes the first paragraph; the next call then returns "El gato.", the one that is moved
        // to level 1. The others keep level 0.
        all->nextElement();
        Set(Reference<css::uno::XInterface>(all->nextElement(), UNO_QUERY_THROW), "NumberingLevel",
            css::uno::Any(sal_Int16(1)));
    }
    model = SaveAndReopen(model, QStringLiteral("levels.odp"), "impress8");
    Translate(HostPresentation);
    model = StoreAndReopen(model);
    const Reference<css::drawing::XDrawPage> reopened(
        As<css::drawing::XDrawPagesSupplier>(model)->getDrawPages()->getByIndex(0), UNO_QUERY_THROW);
    using TLevels = std::vector<std::pair<std::u16string, int>>;
    // Expects the single 1 still in the middle, on "Kot.". Levels flattened to 0, or one taken
    // from the paragraph before, would show here.
    EXPECT_EQ(levels(Reference<css::text::XText>(reopened->getByIndex(1), UNO_QUERY_THROW)),
              (TLevels{{u"Pies.", 0}, {u"Kot.", 1}, {u"Dom.", 0}}));
    TOffice::Close(model);
}

TEST_F(OfficeContent, SparseSheetAndLinksInCells) {
    Reference<css::frame::XModel> model = office_->Open("private:factory/scalc");
    const Reference<css::lang::XMultiServiceFactory> factory(model, UNO_QUERY_THROW);
    // Takes the document as an argument because it is used twice, for the new document and for the
    // one read back after the translation.
    const auto sheetOf = [](const Reference<css::frame::XModel>& document) {
        return Reference<css::sheet::XSpreadsheet>(
            As<css::container::XIndexAccess>(As<css::sheet::XSpreadsheetDocument>(document)->getSheets())
                ->getByIndex(0),
            UNO_QUERY_THROW);
    };
    {
        const Reference<css::sheet::XSpreadsheet> sheet = sheetOf(model);
        // Gives a cell as a text. Positions are column first, then row, both counted from 0, so
        // text(3, 1) is the cell D2.
        const auto text = [&](int column, int row) {
            return Reference<css::text::XText>(sheet->getCellByPosition(column, row), UNO_QUERY_THROW);
        };
        // Eleven text cells over 50,000 rows.
        for (int i = 0; i < 10; ++i)
            text(i % 3, i * 5000)->setString(OUString("perro"));
        // The loop above fills the rows 0, 5000 and so on up to 45000 across three columns; its
        // last cell, with i = 9, is column 0, row 45000. This one is in the last of the 50,000
        // rows.
        text(2, 49999)->setString(OUString("gato"));
        // A number among the texts, there to show that the translation leaves it as it is.
        sheet->getCellByPosition(1, 49999)->setValue(7);
        // A link that is all the cell, and one after a word.
        const auto link = [&](const Reference<css::text::XText>& cell, const char* words,
                              const char* url = "http://example.org/") {
            const Reference<css::text::XTextContent> field(
                factory->createInstance(OUString("com.sun.star.text.TextField.URL")), UNO_QUERY_THROW);
            Set(field, "URL", css::uno::Any(OUString::createFromAscii(url)));
            // The text a reader sees in the cell, as opposed to the address in URL. This is the
            // part expected to be translated.
            Set(field, "Representation", css::uno::Any(OUString::fromUtf8(words)));
            // Works from the end of the cell's present text, so a link can be added after words or
            // after another link.
            const Reference<css::text::XTextCursor> end = cell->createTextCursor();
            end->gotoEnd(false);
            cell->insertTextContent(Reference<css::text::XTextRange>(end, UNO_QUERY_THROW), field, false);
        };
        link(text(3, 1), "casa");
        // setString replaces the whole content of a cell, so it has to come before the link and
        // not after it.
        text(3, 2)->setString(OUString("Hola, "));
        link(text(3, 2), "amigo");
        // A link on a noun and one on its adjective, which Polish puts first.
        link(text(3, 3), "botón", "http://example.org/noun");
        const Reference<css::text::XTextCursor> after = text(3, 3)->createTextCursor();
        after->gotoEnd(false);
        // Plain text between the two links. The cell then reads "botón rojo", with each word in a
        // field of its own.
        text(3, 3)->insertString(Reference<css::text::XTextRange>(after, UNO_QUERY_THROW), OUString(" "), false);
        link(text(3, 3), "rojo", "http://example.org/adjective");
    }
    model = SaveAndReopen(model, QStringLiteral("sparse.ods"), "calc8");
    // Times the translation alone; saving and opening the file are left out.
    QElapsedTimer timer;
    timer.start();
    Translate(HostSpreadsheet);
    const qint64 elapsed = timer.elapsed();
    std::cout << "[ TIMING ] 14 text cells over 50,000 rows in Calc: " << elapsed << " ms\n";
    // The limit is 15 seconds for 14 cells with text, the eleven above and three with links. It
    // can hold only while the empty cells between them cost little.
    EXPECT_LT(elapsed, 15000);
    model = StoreAndReopen(model);
    const Reference<css::sheet::XSpreadsheet> sheet = sheetOf(model);
    const auto shown = [&](int column, int row) {
        return FromOu(
            Reference<css::text::XText>(sheet->getCellByPosition(column, row), UNO_QUERY_THROW)->getString());
    };
    // Three samples: the first cell, the last one of the loop and the one in the last row. A
    // translation that stopped part of the way down would miss the later two.
    EXPECT_EQ(shown(0, 0), u"pies");
    EXPECT_EQ(shown(0, 45000), u"pies");
    EXPECT_EQ(shown(2, 49999), u"kot");
    // Read as a value and not as text, which shows that the cell is still a number.
    EXPECT_EQ(sheet->getCellByPosition(1, 49999)->getValue(), 7);
    // The links keep their address around the words their text became.
    const auto fields = [&](int column, int row) {
        // Walks the paragraphs of a cell and their portions, keeping the portions that are fields,
        // and returns text and address in reading order. Plain text is passed by, so "Hola, " does
        // not appear in the result.
        std::vector<std::pair<std::u16string, std::u16string>> found;
        const Reference<css::container::XEnumeration> paragraphs =
            As<css::container::XEnumerationAccess>(sheet->getCellByPosition(column, row))
                ->createEnumeration();
        while (paragraphs->hasMoreElements()) {
            const Reference<css::container::XEnumeration> portions =
                As<css::container::XEnumerationAccess>(paragraphs->nextElement())->createEnumeration();
            while (portions->hasMoreElements()) {
                const Reference<css::uno::XInterface> portion(portions->nextElement(), UNO_QUERY_THROW);
                if (Value<OUString>(Get(portion, "TextPortionType")) != "TextField") continue;
                // The portion only points to the field; the text and the address are properties of
                // the field object behind it.
                const Reference<css::uno::XInterface> field =
                    Value<Reference<css::uno::XInterface>>(Get(portion, "TextField"));
                found.emplace_back(FromOu(Value<OUString>(Get(field, "Representation"))),
                                   FromOu(Value<OUString>(Get(field, "URL"))));
            }
        }
        return found;
    };
    using TFields = std::vector<std::pair<std::u16string, std::u16string>>;
    EXPECT_EQ(shown(3, 1), u"dom");
    EXPECT_EQ(fields(3, 1), (TFields{{u"dom", u"http://example.org/"}}));
    // The cell's string includes the text of its fields, so it shows the full greeting, while
    // fields() shows that the link covers "przyjaciel" alone.
    EXPECT_EQ(shown(3, 2), u"Cześć, przyjaciel");
    EXPECT_EQ(fields(3, 2), (TFields{{u"przyjaciel", u"http://example.org/"}}));
    EXPECT_EQ(shown(3, 3), u"czerwony przycisk");
    // The adjective has moved to the front and brought its own address along. Had only the texts
    // been exchanged between the two fields, "czerwony" would carry the address of the noun.
    EXPECT_EQ(fields(3, 3),
              (TFields{{u"czerwony", u"http://example.org/adjective"}, {u"przycisk", u"http://example.org/noun"}}));
    TOffice::Close(model);
}

} // namespace
