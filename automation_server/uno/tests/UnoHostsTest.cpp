// The LibreOffice host adapters in a headless office of the tests' own:
// documents made here, translated in place through the control object with
// the Spanish analysis on the dictionaries of tests/data/automation, saved,
// and read back.
#include <gtest/gtest.h>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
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
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

#include <memory>
#include <string>
#include <vector>

#include "automation_server/tests/AutomationFixture.h"
#include "automation_server/uno/tests/OfficeInstance.h"
#include "automation_server/untTalvikCommControl.h"
#include "automation_server/untTranslatorThreadWord.h"
#include "settings/qt/untPytanie.h"

using namespace uno_test;
using automation_test::DirEsPl;

namespace {

Reference<css::text::XText> BodyText(const Reference<css::frame::XModel>& model) {
    return Reference<css::text::XTextDocument>(model, UNO_QUERY_THROW)->getText();
}

// The paragraphs of a text with the locale of each ("" when it is mixed).
std::vector<std::pair<std::u16string, std::u16string>> Paragraphs(const Reference<css::text::XText>& text) {
    std::vector<std::pair<std::u16string, std::u16string>> found;
    Reference<css::text::XTextCursor> cursor = text->createTextCursor();
    cursor->gotoStart(false);
    Reference<css::text::XParagraphCursor> paragraph(cursor, UNO_QUERY_THROW);
    do {
        paragraph->gotoEndOfParagraph(true);
        css::lang::Locale locale;
        std::u16string name;
        if (Reference<css::beans::XPropertySet>(cursor, UNO_QUERY_THROW)->getPropertyValue(OUString("CharLocale")) >>= locale)
            name = FromOu(locale.Language) + u"-" + FromOu(locale.Country);
        found.emplace_back(FromOu(cursor->getString()), name);
    } while (paragraph->gotoNextParagraph(false));
    return found;
}

class LibreOfficeHosts : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        office_ = new TOffice;
        RegisterHostProvider(UnoHostProviderName, std::make_shared<TUnoHostProvider>());
    }
    static void TearDownTestSuite() {
        RegisterHostProvider(UnoHostProviderName, nullptr);
        delete office_;
        office_ = nullptr;
    }
    void SetUp() override {
        if (!office_->Ok()) GTEST_SKIP() << office_->Why;
    }
    void TearDown() override { frmPytanie().hide(); }

    // A new document of the factory saved as the file (its URL is the
    // document's from now on).
    Reference<css::frame::XModel> Make(const char* factory, const QString& file) {
        Reference<css::frame::XModel> model = office_->Open(factory);
        urls_.push_back(office_->Url(file));
        return model;
    }
    void SaveAs(const Reference<css::frame::XModel>& model, const char* filter) {
        TOffice::SaveAs(model, urls_.back(), filter);
    }
    // The job through the control object, as a client's Translate.
    void Translate(std::uint8_t host, bool selection = false) {
        const THostRef document = ResolveHostReference(office_->HostReference(urls_.back()));
        ASSERT_NE(document, nullptr);
        control_.Translate(host, document, true, DirEsPl, selection);
        EXPECT_FALSE(control_.Busy());
    }
    Reference<css::frame::XModel> SaveCloseAndReopen(const Reference<css::frame::XModel>& model) {
        TOffice::Save(model);
        TOffice::Close(model);
        return office_->Open(urls_.back());
    }

    static TOffice* office_;
    TTalvikCommControl control_;
    std::vector<std::string> urls_;
};

TOffice* LibreOfficeHosts::office_ = nullptr;

} // namespace

TEST_F(LibreOfficeHosts, TextDocumentSentenceBySentence) {
    Reference<css::frame::XModel> model = Make("private:factory/swriter", QStringLiteral("three.odt"));
    // The second sentence translates into two.
    BodyText(model)->setString(ToOu(u"Hola, amigo. El perro etcétera. El gato.\rLa casa."));
    SaveAs(model, "writer8");
    Translate(HostWordProcessor);
    model = SaveCloseAndReopen(model);
    using TParagraphs = std::vector<std::pair<std::u16string, std::u16string>>;
    EXPECT_EQ(Paragraphs(BodyText(model)),
              (TParagraphs{{u"Cześć, przyjaciel. Pies i tak dalej. Koniec. Kot.", u""}, {u"Dom.", u"pl-PL"}}));
    // The blanks between the sentences keep their language; every sentence
    // has the target's.
    Reference<css::text::XTextCursor> sentence = BodyText(model)->createTextCursor();
    sentence->gotoStart(false);
    sentence->goRight(18, true);
    css::lang::Locale locale;
    Reference<css::beans::XPropertySet>(sentence, UNO_QUERY_THROW)->getPropertyValue(OUString("CharLocale")) >>= locale;
    EXPECT_EQ(FromOu(locale.Language), u"pl");
    TOffice::Close(model);
}

TEST_F(LibreOfficeHosts, SelectedSentencesOnlyAndAStopKeepsWhatWasWritten) {
    Reference<css::frame::XModel> model = Make("private:factory/swriter", QStringLiteral("selection.odt"));
    const Reference<css::text::XText> text = BodyText(model);
    text->setString(ToOu(u"El perro. El gato. La casa. El perro."));
    SaveAs(model, "writer8");
    Reference<css::text::XTextCursor> selected = text->createTextCursor();
    selected->gotoStart(false);
    selected->goRight(10, false);
    selected->goRight(18, true);
    Reference<css::view::XSelectionSupplier>(model->getCurrentController(), UNO_QUERY_THROW)
        ->select(css::uno::Any(selected));
    Translate(HostWordProcessor, true);
    EXPECT_EQ(FromOu(text->getString()), u"El perro. Kot. Dom. El perro.");

    // A stop after the second sentence: the two written stay.
    text->setString(ToOu(u"El perro. El gato. La casa. El perro."));
    TTransThreadWord worker;
    worker.HostObject = ResolveHostReference(office_->HostReference(urls_.back()));
    worker.OnProgress = [&](TCustomTransThread2&, const TTransProgress& p) {
        if (p.Position == 2) worker.Terminate();
    };
    automation_test::RunToEnd(worker);
    EXPECT_EQ(FromOu(text->getString()), u"Pies. Kot. La casa. El perro.");
    TOffice::Close(model);
}

TEST_F(LibreOfficeHosts, SpreadsheetTextCellsOnly) {
    Reference<css::frame::XModel> model = Make("private:factory/scalc", QStringLiteral("cells.ods"));
    const Reference<css::sheet::XSpreadsheet> sheet(
        Reference<css::container::XIndexAccess>(Reference<css::sheet::XSpreadsheetDocument>(model, UNO_QUERY_THROW)->getSheets(),
                                                UNO_QUERY_THROW)
            ->getByIndex(0),
        UNO_QUERY_THROW);
    const auto cell = [&](int column, int row) { return sheet->getCellByPosition(column, row); };
    const auto set = [&](int column, int row, std::u16string_view value) {
        Reference<css::text::XText>(cell(column, row), UNO_QUERY_THROW)->setString(ToOu(value));
    };
    set(0, 0, u"perro");
    cell(1, 0)->setValue(12);
    set(2, 0, u"gato");
    cell(0, 1)->setFormula(OUString("=LOWER(\"CASA\")"));
    cell(1, 1)->setFormula(OUString("=B1*2"));
    set(2, 1, u"casa");
    SaveAs(model, "calc8");
    Translate(HostSpreadsheet);
    model = SaveCloseAndReopen(model);
    const Reference<css::sheet::XSpreadsheet> reopened(
        Reference<css::container::XIndexAccess>(Reference<css::sheet::XSpreadsheetDocument>(model, UNO_QUERY_THROW)->getSheets(),
                                                UNO_QUERY_THROW)
            ->getByIndex(0),
        UNO_QUERY_THROW);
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
    Reference<css::view::XSelectionSupplier>(model->getCurrentController(), UNO_QUERY_THROW)
        ->select(css::uno::Any(reopened->getCellRangeByName(OUString("A2:C2"))));
    Translate(HostSpreadsheet, true);
    EXPECT_EQ(shown(0, 0), u"perro");
    EXPECT_EQ(shown(2, 1), u"kot");
    TOffice::Close(model);
}

TEST_F(LibreOfficeHosts, PresentationTextFramesOnly) {
    Reference<css::frame::XModel> model = Make("private:factory/simpress", QStringLiteral("slides.odp"));
    const Reference<css::drawing::XDrawPages> pages =
        Reference<css::drawing::XDrawPagesSupplier>(model, UNO_QUERY_THROW)->getDrawPages();
    const Reference<css::lang::XMultiServiceFactory> factory(model, UNO_QUERY_THROW);
    const auto page = [&](int index) { return Reference<css::drawing::XDrawPage>(pages->getByIndex(index), UNO_QUERY_THROW); };
    const auto add = [&](int index, const char* kind, const char* text) {
        Reference<css::drawing::XShape> shape(factory->createInstance(OUString::createFromAscii(kind)), UNO_QUERY_THROW);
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
    pages->insertNewByIndex(0);
    pages->insertNewByIndex(1);
    add(2, "com.sun.star.drawing.TextShape", "El gato.");
    SaveAs(model, "impress8");
    Translate(HostPresentation);
    model = SaveCloseAndReopen(model);
    const Reference<css::drawing::XDrawPages> reopened =
        Reference<css::drawing::XDrawPagesSupplier>(model, UNO_QUERY_THROW)->getDrawPages();
    const auto shape = [&](int index, int k) {
        return Reference<css::text::XText>(
            Reference<css::drawing::XDrawPage>(reopened->getByIndex(index), UNO_QUERY_THROW)->getByIndex(k), UNO_QUERY_THROW);
    };
    ASSERT_EQ(reopened->getCount(), 3);
    EXPECT_EQ(FromOu(shape(0, 0)->getString()), u"Pies.");
    EXPECT_EQ(FromOu(shape(0, 1)->getString()), u"");
    EXPECT_EQ(FromOu(shape(2, 0)->getString()), u"Kot.");

    // The selection: the slide the view shows.
    shape(0, 0)->setString(OUString("El perro."));
    shape(2, 0)->setString(OUString("La casa."));
    Reference<css::drawing::XDrawView>(model->getCurrentController(), UNO_QUERY_THROW)
        ->setCurrentPage(Reference<css::drawing::XDrawPage>(reopened->getByIndex(2), UNO_QUERY_THROW));
    Translate(HostPresentation, true);
    EXPECT_EQ(FromOu(shape(0, 0)->getString()), u"El perro.");
    EXPECT_EQ(FromOu(shape(2, 0)->getString()), u"Dom.");
    TOffice::Close(model);
}

TEST(UnoReferences, PipeNamesAndDocumentsThatAreNotThere) {
    for (const char* bad : {"", "a b", "a;urp", "a,host=x", "../x", "x:y"})
        EXPECT_FALSE(IsUnoPipeName(bad)) << bad;
    for (const char* good : {"vertana", "Vertana-2.test_x"})
        EXPECT_TRUE(IsUnoPipeName(good)) << good;
    TUnoHostProvider provider;
    // No office answers on the pipe; a reference without a URL.
    EXPECT_EQ(provider.Resolve("vertanix-nobody-listens:file:///tmp/none.odt"), nullptr);
    EXPECT_EQ(provider.Resolve("vertana:"), nullptr);
    EXPECT_EQ(provider.Resolve("host,port=2002:file:///tmp/none.odt"), nullptr);
}
