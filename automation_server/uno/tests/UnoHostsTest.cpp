// The LibreOffice host adapters in a headless office of the tests' own:
// documents made here, translated in place through the control object with
// the Spanish analysis on the dictionaries of tests/data/automation, saved,
// and read back.
#include <gtest/gtest.h>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/drawing/XDrawPage.hpp>
#include <com/sun/star/drawing/XDrawPages.hpp>
#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>
#include <com/sun/star/drawing/XDrawView.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XParagraphCursor.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

#include <QElapsedTimer>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <tuple>
#include <vector>

#include "automation_server/tests/AutomationFixture.h"
#include "automation_server/uno/tests/OfficeInstance.h"
#include "automation_server/untTalvikCommControl.h"
#include "automation_server/untTalvikCommQorv.h"
#include "automation_server/untTranslatorThreadWord.h"
#include "settings/qt/untPytanie.h"

using namespace uno_test;
using automation_test::DirEsPl;

namespace {

// The query throws when the model is not a text document, so the callers get a usable text or a
// failed test.
Reference<css::text::XText> BodyText(const Reference<css::frame::XModel>& model) {
    return Reference<css::text::XTextDocument>(model, UNO_QUERY_THROW)->getText();
}

// The paragraphs of a text with the locale of each ("" when it is mixed).
std::vector<std::pair<std::u16string, std::u16string>> Paragraphs(const Reference<css::text::XText>& text) {
    std::vector<std::pair<std::u16string, std::u16string>> found;
    Reference<css::text::XTextCursor> cursor = text->createTextCursor();
    // The cursor and the paragraph below are one object seen through two interfaces: a move
    // through paragraph changes what cursor->getString() and its properties cover.
    cursor->gotoStart(false);
    Reference<css::text::XParagraphCursor> paragraph(cursor, UNO_QUERY_THROW);
    do {
        // The cursor stands collapsed at a paragraph's start here, so expanding to the end selects
        // that paragraph without its break. The loop tests at its foot, so an empty text still
        // gives one entry.
        paragraph->gotoEndOfParagraph(true);
        css::lang::Locale locale;
        std::u16string name;
        // Over a range of more than one locale the property comes back void; the extraction then
        // fails and the name stays empty.
        if (Reference<css::beans::XPropertySet>(cursor, UNO_QUERY_THROW)->getPropertyValue(OUString("CharLocale")) >>= locale)
            name = FromOu(locale.Language) + u"-" + FromOu(locale.Country);
        found.emplace_back(FromOu(cursor->getString()), name);
    } while (paragraph->gotoNextParagraph(false));
    return found;
}

// The kinds of the portions of a paragraph, with the text of each text
// portion: "Text:El perro|Footnote|Text:.".
std::u16string Portions(const Reference<css::text::XTextRange>& paragraph) {
    std::u16string shown;
    const Reference<css::container::XEnumeration> portions =
        Reference<css::container::XEnumerationAccess>(paragraph, UNO_QUERY_THROW)->createEnumeration();
    // The portions come in reading order, so a test can check what stands right before and right
    // after an object by looking for a piece of the joined string.
    while (portions->hasMoreElements()) {
        const css::uno::Any portion = portions->nextElement();
        OUString type;
        Reference<css::beans::XPropertySet>(portion, UNO_QUERY_THROW)->getPropertyValue(OUString("TextPortionType")) >>= type;
        // Soft page breaks come from the layout, not from the content; left in, they would split
        // the expected strings wherever a page happened to end.
        if (type == "SoftPageBreak") continue;
        if (!shown.empty()) shown += u"|";
        shown += FromOu(type);
        if (type == "Text") shown += u":" + FromOu(Reference<css::text::XTextRange>(portion, UNO_QUERY_THROW)->getString());
    }
    return shown;
}

// The paragraphs and tables of a text, in order.
std::vector<css::uno::Any> Elements(const Reference<css::text::XText>& text) {
    // The enumeration is of the top level alone: a table comes as one element, and its cells have
    // to be reached through the table itself.
    std::vector<css::uno::Any> elements;
    const Reference<css::container::XEnumeration> all =
        Reference<css::container::XEnumerationAccess>(text, UNO_QUERY_THROW)->createEnumeration();
    while (all->hasMoreElements())
        elements.push_back(all->nextElement());
    return elements;
}

// The order of calls matters: Make notes the URL, SaveAs gives the document that URL, and only
// then can Translate find the document, since it resolves it among the office's documents by URL.
// All the helpers work on the last URL made, so a test handles one document at a time.
class LibreOfficeHosts : public TOfficeSuite {
  protected:
    // A new document of the factory saved as the file (its URL is the
    // document's from now on).
    Reference<css::frame::XModel> Make(const char* factory, const QString& file) {
        Reference<css::frame::XModel> model = office_->Open(factory);
        // The URL is only noted here. The model stays untitled until SaveAs stores it, so a
        // Translate between the two would find no document.
        urls_.push_back(office_->Url(file));
        return model;
    }
    // The filter has to suit the factory the document came from: writer8, calc8 and impress8 go
    // with swriter, scalc and simpress.
    void SaveAs(const Reference<css::frame::XModel>& model, const char* filter) {
        TOffice::SaveAs(model, urls_.back(), filter);
    }
    // The job through the control object, as a client's Translate.
    void Translate(std::uint8_t host, bool selection = false) {
        const THostRef document = ResolveHostReference(office_->HostReference(urls_.back()));
        // A fatal assertion in a helper leaves the helper, not the test: the test's body goes on,
        // and its checks of the text then fail as well.
        ASSERT_NE(document, nullptr);
        control_.Translate(host, document, true, DirEsPl, selection);
        // The job is expected to be over when the call returns, so the tests read the document
        // right after it without waiting.
        EXPECT_FALSE(control_.Busy());
    }
    // What comes back is a new model read from the file. References taken from the old one, such
    // as its text, sheet or pages, end with its closing and have to be fetched again.
    Reference<css::frame::XModel> SaveCloseAndReopen(const Reference<css::frame::XModel>& model) {
        TOffice::Save(model);
        TOffice::Close(model);
        return office_->Open(urls_.back());
    }

    // One control per test, used by Translate and, in the test of paths, by the client's object
    // too.
    TTalvikCommControl control_;
    // The last entry is the current document's; a test may replace it before SaveAs to use another
    // spelling.
    std::vector<std::string> urls_;
};

} // namespace

// Translates a whole document of two paragraphs and reads the result from the saved file, so text
// and language are checked after a round trip.
TEST_F(LibreOfficeHosts, TextDocumentSentenceBySentence) {
    Reference<css::frame::XModel> model = Make("private:factory/swriter", QStringLiteral("three.odt"));
    // The second sentence translates into two.
    BodyText(model)->setString(ToOu(u"Hola, amigo. El perro etcétera. El gato.\rLa casa."));
    // The carriage return in the string set above makes a paragraph break in Writer, which is why
    // two paragraphs are expected below.
    SaveAs(model, "writer8");
    Translate(HostWordProcessor);
    model = SaveCloseAndReopen(model);
    using TParagraphs = std::vector<std::pair<std::u16string, std::u16string>>;
    // "El perro etcétera." becomes "Pies i tak dalej. Koniec.", so one source sentence may grow
    // into two and the next must still land after both. The first paragraph's locale is empty
    // because its blanks keep the old language among Polish sentences; the second is a single
    // sentence without such blanks, hence pl-PL throughout.
    EXPECT_EQ(Paragraphs(BodyText(model)),
              (TParagraphs{{u"Cześć, przyjaciel. Pies i tak dalej. Koniec. Kot.", u""}, {u"Dom.", u"pl-PL"}}));
    // The blanks between the sentences keep their language; every sentence
    // has the target's.
    Reference<css::text::XTextCursor> sentence = BodyText(model)->createTextCursor();
    sentence->gotoStart(false);
    // "Cześć, przyjaciel." is 18 characters: 5 and a comma, a blank, 10 and a full stop. One more
    // would take in the blank with its other language and make the locale mixed.
    sentence->goRight(18, true);
    css::lang::Locale locale;
    // Were the range mixed, the extraction would fail and leave the language empty, so the check
    // below also shows that the whole sentence has one locale.
    Reference<css::beans::XPropertySet>(sentence, UNO_QUERY_THROW)->getPropertyValue(OUString("CharLocale")) >>= locale;
    EXPECT_EQ(FromOu(locale.Language), u"pl");
    TOffice::Close(model);
}

// Two ways of translating part of a text: a selection through the control object, then a run of
// the worker itself that is ended from its own progress event.
TEST_F(LibreOfficeHosts, SelectedSentencesOnlyAndAStopKeepsWhatWasWritten) {
    Reference<css::frame::XModel> model = Make("private:factory/swriter", QStringLiteral("selection.odt"));
    const Reference<css::text::XText> text = BodyText(model);
    text->setString(ToOu(u"El perro. El gato. La casa. El perro."));
    SaveAs(model, "writer8");
    Reference<css::text::XTextCursor> selected = text->createTextCursor();
    selected->gotoStart(false);
    // "El perro." and its blank take 10 characters, so the selection starts at "El gato.". The
    // next 18 are "El gato. La casa. ", ending right before the last sentence without touching a
    // character of it; that sentence must stay Spanish.
    selected->goRight(10, false);
    selected->goRight(18, true);
    Reference<css::view::XSelectionSupplier>(model->getCurrentController(), UNO_QUERY_THROW)
        ->select(css::uno::Any(selected));
    Translate(HostWordProcessor, true);
    EXPECT_EQ(FromOu(text->getString()), u"El perro. Kot. Dom. El perro.");

    // A stop after the second sentence: the two written stay.
    text->setString(ToOu(u"El perro. El gato. La casa. El perro."));
    // The worker is run directly here, not through the control object, because the test needs its
    // progress event to stop it at a known sentence.
    TTransThreadWord worker;
    worker.HostObject = ResolveHostReference(office_->HostReference(urls_.back()));
    // Terminate is called from inside the job, at position 2. The result expected below shows that
    // the second sentence is already written by then and that the third is not begun.
    worker.OnProgress = [&](TCustomTransThread2&, const TTransProgress& p) {
        if (p.Position == 2) worker.Terminate();
    };
    automation_test::RunToEnd(worker);
    EXPECT_EQ(FromOu(text->getString()), u"Pies. Kot. La casa. El perro.");
    TOffice::Close(model);
}

// A cell with typed text is translated; numbers and formulas stay as they are, even a formula
// whose result is a word the dictionaries know.
TEST_F(LibreOfficeHosts, SpreadsheetTextCellsOnly) {
    Reference<css::frame::XModel> model = Make("private:factory/scalc", QStringLiteral("cells.ods"));
    const Reference<css::sheet::XSpreadsheet> sheet(
        Reference<css::container::XIndexAccess>(Reference<css::sheet::XSpreadsheetDocument>(model, UNO_QUERY_THROW)->getSheets(),
                                                UNO_QUERY_THROW)
            ->getByIndex(0),
        UNO_QUERY_THROW);
    // Column first, then row, both from zero: cell(2, 1) is C2.
    const auto cell = [&](int column, int row) { return sheet->getCellByPosition(column, row); };
    // Setting the string through the text interface makes a text cell, whereas setValue and
    // setFormula below make the two kinds that must be left alone.
    const auto set = [&](int column, int row, std::u16string_view value) {
        Reference<css::text::XText>(cell(column, row), UNO_QUERY_THROW)->setString(ToOu(value));
    };
    set(0, 0, u"perro");
    cell(1, 0)->setValue(12);
    set(2, 0, u"gato");
    // This shows "casa", the same word as the text in C2, which becomes "dom". A host that went by
    // the shown text would overwrite the formula with the translation.
    cell(0, 1)->setFormula(OUString("=LOWER(\"CASA\")"));
    cell(1, 1)->setFormula(OUString("=B1*2"));
    set(2, 1, u"casa");
    SaveAs(model, "calc8");
    Translate(HostSpreadsheet);
    model = SaveCloseAndReopen(model);
    // The sheet taken before belonged to the closed document, so it is fetched anew from the
    // reopened one.
    const Reference<css::sheet::XSpreadsheet> reopened(
        Reference<css::container::XIndexAccess>(Reference<css::sheet::XSpreadsheetDocument>(model, UNO_QUERY_THROW)->getSheets(),
                                                UNO_QUERY_THROW)
            ->getByIndex(0),
        UNO_QUERY_THROW);
    // Gives the text as displayed; for the formula cells the checks ask for getFormula instead,
    // since a result would not tell whether the formula survived.
    const auto shown = [&](int column, int row) {
        return FromOu(Reference<css::text::XText>(reopened->getCellByPosition(column, row), UNO_QUERY_THROW)->getString());
    };
    EXPECT_EQ(shown(0, 0), u"pies");
    EXPECT_EQ(reopened->getCellByPosition(1, 0)->getValue(), 12);
    EXPECT_EQ(shown(2, 0), u"kot");
    EXPECT_EQ(FromOu(reopened->getCellByPosition(0, 1)->getFormula()), u"=LOWER(\"CASA\")");
    EXPECT_EQ(FromOu(reopened->getCellByPosition(1, 1)->getFormula()), u"=B1*2");
    EXPECT_EQ(shown(2, 1), u"dom");

    // The selection only: A2:C2 holds one text cell.
    Reference<css::text::XText>(reopened->getCellByPosition(0, 0), UNO_QUERY_THROW)->setString(OUString("perro"));
    Reference<css::text::XText>(reopened->getCellByPosition(2, 1), UNO_QUERY_THROW)->setString(OUString("gato"));
    // A2 and B2 are formulas and C2 is the text just set, so one cell is left to translate. A1
    // holds "perro" outside the range and shows that the selection is respected.
    Reference<css::view::XSelectionSupplier>(model->getCurrentController(), UNO_QUERY_THROW)
        ->select(css::uno::Any(reopened->getCellRangeByName(OUString("A2:C2"))));
    Translate(HostSpreadsheet, true);
    EXPECT_EQ(shown(0, 0), u"perro");
    EXPECT_EQ(shown(2, 1), u"kot");
    TOffice::Close(model);
}

// Text shapes are translated across slides, while a picture and an empty slide between them must
// neither stop the job nor shift the results.
TEST_F(LibreOfficeHosts, PresentationTextFramesOnly) {
    Reference<css::frame::XModel> model = Make("private:factory/simpress", QStringLiteral("slides.odp"));
    const Reference<css::drawing::XDrawPages> pages =
        Reference<css::drawing::XDrawPagesSupplier>(model, UNO_QUERY_THROW)->getDrawPages();
    const Reference<css::lang::XMultiServiceFactory> factory(model, UNO_QUERY_THROW);
    // The page is looked up on each call, so the index counts the slides as they stand at that
    // moment, including those inserted further down.
    const auto page = [&](int index) { return Reference<css::drawing::XDrawPage>(pages->getByIndex(index), UNO_QUERY_THROW); };
    const auto add = [&](int index, const char* kind, const char* text) {
        Reference<css::drawing::XShape> shape(factory->createInstance(OUString::createFromAscii(kind)), UNO_QUERY_THROW);
        // The shape joins the page before its text is set: a drawing shape takes text once it
        // belongs to a page.
        page(index)->add(shape);
        if (text) Reference<css::text::XText>(shape, UNO_QUERY_THROW)->setString(OUString::createFromAscii(text));
        return shape;
    };
    // The placeholders of the first slide's layout go; then: a text and a
    // picture, an empty slide, a text.
    while (page(0)->getCount() > 0)
        page(0)->remove(Reference<css::drawing::XShape>(page(0)->getByIndex(0), UNO_QUERY_THROW));
    add(0, "com.sun.star.drawing.TextShape", "El perro.");
    add(0, "com.sun.star.drawing.GraphicObjectShape", nullptr);
    // The new slide goes in after the one of the given index: inserting at 0 makes slide 1, and
    // inserting at 1 makes slide 2. The first slide keeps index 0 and the empty one lies in the
    // middle.
    pages->insertNewByIndex(0);
    pages->insertNewByIndex(1);
    add(2, "com.sun.star.drawing.TextShape", "El gato.");
    SaveAs(model, "impress8");
    Translate(HostPresentation);
    model = SaveCloseAndReopen(model);
    const Reference<css::drawing::XDrawPages> reopened =
        Reference<css::drawing::XDrawPagesSupplier>(model, UNO_QUERY_THROW)->getDrawPages();
    // Shapes are numbered in the order they were added: on the first slide 0 is the text and 1 the
    // picture. The picture offers a text interface as well, which reads empty.
    const auto shape = [&](int index, int k) {
        return Reference<css::text::XText>(
            Reference<css::drawing::XDrawPage>(reopened->getByIndex(index), UNO_QUERY_THROW)->getByIndex(k), UNO_QUERY_THROW);
    };
    // Fatal, because the calls below ask for slide 2 and would throw if it were not there.
    ASSERT_EQ(reopened->getCount(), 3);
    EXPECT_EQ(FromOu(shape(0, 0)->getString()), u"Pies.");
    EXPECT_EQ(FromOu(shape(0, 1)->getString()), u"");
    EXPECT_EQ(FromOu(shape(2, 0)->getString()), u"Kot.");

    // The selection: the slide the view shows.
    shape(0, 0)->setString(OUString("El perro."));
    shape(2, 0)->setString(OUString("La casa."));
    // Nothing is selected on the slide: showing it is enough to make it the selection. Both text
    // slides were set back to Spanish, so the first one staying so proves the limit.
    Reference<css::drawing::XDrawView>(model->getCurrentController(), UNO_QUERY_THROW)
        ->setCurrentPage(Reference<css::drawing::XDrawPage>(reopened->getByIndex(2), UNO_QUERY_THROW));
    Translate(HostPresentation, true);
    EXPECT_EQ(FromOu(shape(0, 0)->getString()), u"El perro.");
    EXPECT_EQ(FromOu(shape(2, 0)->getString()), u"Dom.");
    TOffice::Close(model);
}

// A sentence with a footnote, picture, field or bookmark inside is translated around the object,
// which must keep its place beside the right word. The document is built piece by piece at its
// end, then compared as a string of portions.
TEST_F(LibreOfficeHosts, ObjectsInsideSentencesStayAndTablesAreTranslated) {
    Reference<css::frame::XModel> model = Make("private:factory/swriter", QStringLiteral("objects.odt"));
    const Reference<css::text::XText> text = BodyText(model);
    const Reference<css::lang::XMultiServiceFactory> factory(model, UNO_QUERY_THROW);
    const Reference<css::text::XTextCursor> cursor = text->createTextCursor();
    // The same object as the cursor, seen as a range. Text and objects are inserted at it without
    // replacing anything, and it moves on behind them, so the order of the calls below is the
    // order in the document.
    const Reference<css::text::XTextRange> end(cursor, UNO_QUERY_THROW);
    const auto add = [&](const char* words) { text->insertString(end, OUString::fromUtf8(words), false); };
    // Creates the object from the document's own factory but does not place it; insertTextContent
    // does that. In between, the picture gets its anchor, the bookmark its name and the table its
    // size.
    const auto insert = [&](const char* kind) {
        Reference<css::text::XTextContent> content(factory->createInstance(OUString::createFromAscii(kind)), UNO_QUERY_THROW);
        return content;
    };
    cursor->gotoEnd(false);
    // A footnote after a word, a picture between two words, a field
    // between two words and before the full stop.
    add("Hola, amigo");
    text->insertTextContent(end, insert("com.sun.star.text.Footnote"), false);
    add(". El perro ");
    const Reference<css::text::XTextContent> picture = insert("com.sun.star.text.TextGraphicObject");
    // The anchor is set before the picture goes in, so that it stands in the line between the two
    // words and Portions shows it there as a Frame.
    Reference<css::beans::XPropertySet>(picture, UNO_QUERY_THROW)
        ->setPropertyValue(OUString("AnchorType"), css::uno::Any(sal_Int32(1)));
    text->insertTextContent(end, picture, false);
    add(" grande. La casa ");
    text->insertTextContent(end, insert("com.sun.star.text.TextField.PageNumber"), false);
    add(". El gato ");
    // A bookmark between two words.
    const Reference<css::text::XTextContent> bookmark = insert("com.sun.star.text.Bookmark");
    // The bookmark is inserted at a collapsed cursor, so it marks a point, not a range, and shows
    // up as a single portion between the words.
    Reference<css::container::XNamed>(bookmark, UNO_QUERY_THROW)->setName(OUString("marca"));
    text->insertTextContent(end, bookmark, false);
    add("come carne.");
    // A table of one row after the paragraph.
    const Reference<css::text::XTextTable> table(insert("com.sun.star.text.TextTable"), UNO_QUERY_THROW);
    // The size has to be set before the table is inserted. One row of two columns gives the cells
    // A1 and B1 used below.
    table->initialize(1, 2);
    text->insertTextContent(end, Reference<css::text::XTextContent>(table, UNO_QUERY_THROW), false);
    Reference<css::text::XText>(table->getCellByName(OUString("A1")), UNO_QUERY_THROW)->setString(OUString("El gato."));
    Reference<css::text::XText>(table->getCellByName(OUString("B1")), UNO_QUERY_THROW)->setString(OUString("La casa."));
    SaveAs(model, "writer8");
    Translate(HostWordProcessor);

    // (An empty picture is not saved: the document is looked at open.)
    const std::vector<css::uno::Any> elements = Elements(text);
    // The paragraph with the objects is element 0 and the table element 1; without both the
    // lookups below would go past the end.
    ASSERT_GE(elements.size(), 2u);
    const std::u16string first = Portions(Reference<css::text::XTextRange>(elements[0], UNO_QUERY_THROW));
    // Each object right after the translation of the word it followed.
    EXPECT_NE(first.find(u"przyjaciel|Footnote|Text:."), std::u16string::npos)
        << QString::fromStdU16String(first).toStdString();
    // The adjective before its noun; the picture still follows the noun.
    EXPECT_NE(first.find(u"Duży pies |Frame|Text:."), std::u16string::npos)
        << QString::fromStdU16String(first).toStdString();
    // The field stood between "casa" and the full stop, so it must come between "Dom " and the
    // full stop.
    EXPECT_NE(first.find(u"Dom |TextField|Text:."), std::u16string::npos);
    // The words behind the bookmark are expected back unchanged, so this checks that the object
    // parts the translated word from them at the right place.
    EXPECT_NE(first.find(u"Kot |Bookmark|Text:come carne."), std::u16string::npos)
        << QString::fromStdU16String(first).toStdString();
    EXPECT_EQ(first.find(u"perro"), std::u16string::npos);
    // The table of the document that is still open, in spite of the variable's name: nothing was
    // closed since the translation.
    const Reference<css::text::XTextTable> reopened(elements[1], UNO_QUERY_THROW);
    const auto cell = [&](const char* name) {
        return FromOu(Reference<css::text::XText>(reopened->getCellByName(OUString::createFromAscii(name)), UNO_QUERY_THROW)
                          ->getString());
    };
    EXPECT_EQ(cell("A1"), u"Kot.");
    EXPECT_EQ(cell("B1"), u"Dom.");
    TOffice::Close(model);
}

// A selection that covers part of a sentence, or just a cursor standing in it, takes the whole
// sentence; untouched neighbours stay Spanish.
TEST_F(LibreOfficeHosts, ASelectionTakesEverySentenceItTouches) {
    Reference<css::frame::XModel> model = Make("private:factory/swriter", QStringLiteral("touched.odt"));
    const Reference<css::text::XText> text = BodyText(model);
    // Saved once, still empty, to give the document its URL. The cases below change the open text,
    // and that is what gets translated, so no further saving is needed.
    SaveAs(model, "writer8");
    const auto select = [&](int from, int length) {
        Reference<css::text::XTextCursor> selected = text->createTextCursor();
        selected->gotoStart(false);
        // goRight takes a 16-bit count, hence the casts; the offsets here are far below that
        // limit.
        selected->goRight(static_cast<sal_Int16>(from), false);
        selected->goRight(static_cast<sal_Int16>(length), true);
        Reference<css::view::XSelectionSupplier>(model->getCurrentController(), UNO_QUERY_THROW)
            ->select(css::uno::Any(selected));
    };
    // Offset and length count characters of "El perro. El gato. La casa.", where the sentences
    // start at 0, 10 and 19. From 13, two characters are "ga"; from 5, seven are "rro. El", which
    // touches the first two sentences; 20 with length 0 is a cursor within "La".
    const std::vector<std::tuple<int, int, std::u16string>> cases{
        // Inside "gato"; from inside "perro" into "gato"; the cursor alone.
        {13, 2, u"El perro. Kot. La casa."},
        {5, 7, u"Pies. Kot. La casa."},
        {20, 0, u"El perro. El gato. Dom."},
    };
    // Each case starts from the Spanish text again, since the last one left translations in it.
    // The selection is made after the text is set, because setting it replaces the content the old
    // selection stood in.
    for (const auto& [from, length, expected] : cases) {
        text->setString(ToOu(u"El perro. El gato. La casa."));
        select(from, length);
        Translate(HostWordProcessor, true);
        EXPECT_EQ(FromOu(text->getString()), expected) << from;
    }
    TOffice::Close(model);
}

// A loose upper limit on the time of a longer job: 50 paragraphs of 4 sentences. The measured time
// is printed too, so a slowdown can be seen before it reaches the limit.
TEST_F(LibreOfficeHosts, TwoHundredSentencesWithinAMinute) {
    Reference<css::frame::XModel> model = Make("private:factory/swriter", QStringLiteral("long.odt"));
    std::u16string source;
    for (int i = 0; i < 50; ++i)
        source += u"El perro. El gato. La casa. Hola, amigo.\r";
    BodyText(model)->setString(ToOu(source));
    SaveAs(model, "writer8");
    QElapsedTimer timer;
    timer.start();
    // The call returns when the job is done, so the time covers finding the document as well as
    // every sentence.
    Translate(HostWordProcessor);
    const qint64 elapsed = timer.elapsed();
    std::cout << "[ TIMING ] 200 sentences in Writer: " << elapsed << " ms\n";
    EXPECT_LT(elapsed, 60000);
    const std::u16string translated = FromOu(BodyText(model)->getString());
    // The first paragraph is exactly 34 characters: 6 for "Pies. ", 5 each for "Kot. " and "Dom.
    // ", and 18 for the greeting. The search below covers the remaining paragraphs.
    EXPECT_EQ(translated.substr(0, 34), u"Pies. Kot. Dom. Cześć, przyjaciel.");
    EXPECT_EQ(translated.find(u"perro"), std::u16string::npos);
    TOffice::Close(model);
}

// One document may be named by its encoded URL, its readable URL or its plain path. The name has a
// blank and a non-ASCII letter so that these spellings really differ.
TEST_F(LibreOfficeHosts, DocumentsByTheirPathAndOfTheRightKindOnly) {
    Reference<css::frame::XModel> model = Make("private:factory/swriter", QStringLiteral("mi carta ż.odt"));
    BodyText(model)->setString(OUString("El perro."));
    // The URL as the office holds it: percent-encoded.
    const std::string held = QUrl(QString::fromStdString(urls_.back())).toString(QUrl::FullyEncoded).toStdString();
    // Replaced before SaveAs, so the document is stored under the encoded form and the helpers use
    // it from here on.
    urls_.back() = held;
    SaveAs(model, "writer8");
    // The encoded URL is plain ASCII, so widening it character by character gives the same text in
    // UTF-16.
    ASSERT_EQ(FromOu(model->getURL()), std::u16string(held.begin(), held.end()));
    const QString path = QUrl(QString::fromStdString(held)).toLocalFile();
    ASSERT_TRUE(path.endsWith(QStringLiteral("/mi carta ż.odt"))) << path.toStdString();
    // The path begins with a slash, so this gives three slashes, with the blank and the letter
    // left unencoded.
    const std::string natural = "file://" + path.toStdString();
    for (const std::string& url : {held, natural, path.toStdString()})
        EXPECT_NE(ResolveHostReference(office_->HostReference(url)), nullptr) << url;
    // A document that is not open resolves to null here; the client's object below turns the same
    // case into an error.
    EXPECT_EQ(ResolveHostReference(office_->HostReference(held + "x")), nullptr);

    // A client that names the document with the wrong host number, or one
    // that is not open, is told so.
    TTalvikCommQorv object(control_, 1);
    object.SetDirection(DirEsPl);
    // The first two pairs name the open text document under other host numbers; the third names a
    // document that is not open. All must end in the same error.
    for (const auto& [url, appId] : std::vector<std::pair<std::string, int>>{{natural, 3}, {natural, 4}, {held + "x", 2}}) {
        try {
            object.Translate(office_->HostReference(url), appId, 0);
            // Reached only if Translate returned without throwing, which the test counts as a
            // failure.
            ADD_FAILURE() << url << " " << appId;
        } catch (const std::runtime_error& e) {
            // Searching backwards from position 0 can match only at the very start, so this tests
            // the prefix and leaves the rest of the message free.
            EXPECT_EQ(std::string(e.what()).rfind("error 4: ", 0), 0u) << e.what();
        }
    }
    // A refused call must leave the control free, or the good call below could not run on the same
    // object.
    EXPECT_FALSE(control_.Busy());
    object.Translate(office_->HostReference(path.toStdString()), HostWordProcessor, 0);
    EXPECT_EQ(FromOu(BodyText(model)->getString()), u"Pies.");
    TOffice::Close(model);
}

// Selecting a full column must not mean going through a million cells: the range the host hands
// out is cut to the sheet's used area.
TEST_F(LibreOfficeHosts, AWholeColumnIsTheUsedPartOfIt) {
    Reference<css::frame::XModel> model = Make("private:factory/scalc", QStringLiteral("column.ods"));
    const Reference<css::sheet::XSpreadsheet> sheet(
        Reference<css::container::XIndexAccess>(Reference<css::sheet::XSpreadsheetDocument>(model, UNO_QUERY_THROW)->getSheets(),
                                                UNO_QUERY_THROW)
            ->getByIndex(0),
        UNO_QUERY_THROW);
    Reference<css::text::XText>(sheet->getCellByPosition(0, 1), UNO_QUERY_THROW)->setString(OUString("perro"));
    Reference<css::text::XText>(sheet->getCellByPosition(1, 2), UNO_QUERY_THROW)->setString(OUString("gato"));
    SaveAs(model, "calc8");
    Reference<css::view::XSelectionSupplier>(model->getCurrentController(), UNO_QUERY_THROW)
        ->select(css::uno::Any(sheet->getCellRangeByName(OUString("A1:A1048576"))));
    // The cast gives null if the reference resolved to another kind of host, which the assertion
    // below reports before the pointer is used.
    const auto application =
        std::dynamic_pointer_cast<IExcelApplication>(ResolveHostReference(office_->HostReference(urls_.back())));
    ASSERT_NE(application, nullptr);
    const auto selected = application->ActiveWindowRangeSelection();
    // The used area is A2:B3: of column A, rows 2 and 3.
    ASSERT_EQ(selected->RowsCount(), 2);
    // The column A1:A1048576 and the used area A2:B3 have A2:A3 in common: two rows, one column.
    EXPECT_EQ(selected->ColumnsCount(), 1);
    Translate(HostSpreadsheet, true);
    EXPECT_EQ(FromOu(Reference<css::text::XText>(sheet->getCellByPosition(0, 1), UNO_QUERY_THROW)->getString()), u"pies");
    // B3 lies in the used area but outside the selected column, so it must keep its Spanish word.
    EXPECT_EQ(FromOu(Reference<css::text::XText>(sheet->getCellByPosition(1, 2), UNO_QUERY_THROW)->getString()), u"gato");
    TOffice::Close(model);
}

// Resolving the same office repeatedly must reuse one connection. Both references are held to the
// end, so two separate connections would still be open when they are counted.
TEST_F(LibreOfficeHosts, OneConnectionPerPipe) {
    Reference<css::frame::XModel> model = Make("private:factory/swriter", QStringLiteral("one.odt"));
    SaveAs(model, "writer8");
    const THostRef first = ResolveHostReference(office_->HostReference(urls_.back()));
    const THostRef second = ResolveHostReference(office_->HostReference(urls_.back()));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // The office's ends of the connections: the tests' own and the
    // provider's documents share one.
    const Reference<css::uno::XComponentContext> office = ConnectUno(office_->Pipe);
    // The bridge factory is created in the office's context, so it counts the bridges at the
    // office's side, whoever opened them.
    EXPECT_EQ(css::bridge::BridgeFactory::create(office)->getExistingBridges().getLength(), 1);
    TOffice::Close(model);
}

// A listener that accepts nothing stands in for a hung office: the caller must get an error within
// the time limit, and its Qt events must go on being served meanwhile.
TEST(UnoReferences, AnOfficeThatNeverAnswersHoldsTheCallerOnlyItsTimeLimit) {
    // Something listens on the pipe and never says a word.
    const std::string pipe = "vertanix-silent-" + std::to_string(::getpid());
    // On Unix an office pipe is a socket file of this form in /tmp, so a plain socket bound here
    // is what the provider reaches by the pipe's name. The process id keeps parallel runs apart.
    const std::string path = "/tmp/OSL_PIPE_" + std::to_string(::getuid()) + "_" + pipe;
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The socket path field is short, and snprintf cuts a longer path instead of writing past it.
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path.c_str());
    ::unlink(path.c_str());
    // bind fails on a file that already exists, which is why a leftover from an earlier process of
    // the same id is removed first.
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    // Connections are queued by the system and never accepted here: connecting succeeds, but no
    // answer comes, and that is the wait being tested.
    ASSERT_EQ(::listen(listener, 4), 0);
    TUnoHostProvider provider;
    provider.TimeLimit = 1500;
    int ticks = 0;
    QTimer timer;
    // The timer fires only when events are processed on this thread. Resolve blocks the test's own
    // code, so ticks can grow only if it serves events while waiting.
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(50);
    QElapsedTimer elapsed;
    elapsed.start();
    // Silence is an error, unlike a pipe nobody listens on, which gives null in the next test. The
    // limit of 5000 ms leaves room above the 1500 set.
    EXPECT_THROW(provider.Resolve(pipe + ":file:///tmp/none.odt"), std::runtime_error);
    EXPECT_LT(elapsed.elapsed(), 5000);
    // The window thread's events were served while it waited.
    EXPECT_GT(ticks, 5);
    ::close(listener);
    ::unlink(path.c_str());
}

// Names that cannot be a pipe's are refused, and references that lead to no document give null
// instead of an exception.
TEST(UnoReferences, PipeNamesAndDocumentsThatAreNotThere) {
    // The comma and semicolon separate the parts of a UNO connection string, and the colon
    // separates pipe and URL in a reference, so a name holding one could be read as something
    // else.
    for (const char* bad : {"", "a b", "a;urp", "a,host=x", "../x", "x:y"})
        EXPECT_FALSE(IsUnoPipeName(bad)) << bad;
    for (const char* good : {"vertana", "Vertana-2.test_x"})
        EXPECT_TRUE(IsUnoPipeName(good)) << good;
    TUnoHostProvider provider;
    // No office answers on the pipe; a reference without a URL.
    EXPECT_EQ(provider.Resolve("vertanix-nobody-listens:file:///tmp/none.odt"), nullptr);
    // The pipe name is a good one, but nothing follows the colon, so there is no document to look
    // for.
    EXPECT_EQ(provider.Resolve("vertana:"), nullptr);
    // The part before the first colon holds a comma and an equals sign, like the refused
    // "a,host=x" above; the result is null.
    EXPECT_EQ(provider.Resolve("host,port=2002:file:///tmp/none.odt"), nullptr);
}
