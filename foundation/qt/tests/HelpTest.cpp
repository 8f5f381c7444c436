/*
 * Checks how a help page is found and opened for a help file name and a context number. The
 * fixture keeps pages in a temporary folder, collects the messages the help code would show and
 * catches the file addresses it opens, so each test reads the outcome from the result value,
 * messages_ and catcher_.urls. Tests that need a page make it with MakeFile before they ask for
 * it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include "UrlCatcher.h"
#include "foundation/qt/untHelp.h"

namespace {

class HelpTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        SetHelpMessageHandler([this](const QString& message) { messages_.append(message); });
    }
    // The handler holds a pointer to this fixture, so it has to be taken out before the fixture is
    // destroyed.
    void TearDown() override { SetHelpMessageHandler({}); }
    QString MakeFile(const QString& name) {
        QFile file(dir_.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("<html></html>");
        return file.fileName();
    }

    QTemporaryDir dir_;
    QStringList messages_;
    TUrlCatcher catcher_{{QStringLiteral("file")}};
};

TEST_F(HelpTest, PagesAreFoundBesideTheGivenName) {
    const QString html = MakeFile(QStringLiteral("trans_pl.html"));
    const QString htm = MakeFile(QStringLiteral("slzew_es.htm"));
    // The extension of the given name does not decide: .chm, .html or none at all lead to the
    // .html or .htm page of the same base name, and an empty string comes back if there is
    // neither.
    EXPECT_EQ(FindHelpPage(dir_.filePath(QStringLiteral("trans_pl.chm"))), html);
    EXPECT_EQ(FindHelpPage(dir_.filePath(QStringLiteral("trans_pl.html"))), html);
    EXPECT_EQ(FindHelpPage(dir_.filePath(QStringLiteral("trans_pl"))), html);
    EXPECT_EQ(FindHelpPage(dir_.filePath(QStringLiteral("slzew_es.chm"))), htm);
    EXPECT_EQ(FindHelpPage(dir_.filePath(QStringLiteral("slzew_pl.chm"))), QString());
    EXPECT_EQ(FindHelpPage(QString()), QString());
    // A folder of the page's name is no page.
    QDir(dir_.path()).mkdir(QStringLiteral("folder.html"));
    EXPECT_EQ(FindHelpPage(dir_.filePath(QStringLiteral("folder.chm"))), QString());
}

TEST_F(HelpTest, TopicsFromContextThousandUp) {
    const QString page = MakeFile(QStringLiteral("trans_pl.html"));
    // A context from 1000 up becomes the fragment of the address, so 1500 opens the page at #1500;
    // 500 opens the same page without a fragment.
    EXPECT_EQ(OpenHelp(dir_.filePath(QStringLiteral("trans_pl.chm")), 1500, false), THelpResult::Opened);
    EXPECT_EQ(OpenHelp(dir_.filePath(QStringLiteral("trans_pl.chm")), 500, false), THelpResult::Opened);
    ASSERT_EQ(catcher_.urls.size(), 2);
    EXPECT_EQ(catcher_.urls[0].toLocalFile(), page);
    EXPECT_EQ(catcher_.urls[0].fragment(), QStringLiteral("1500"));
    EXPECT_EQ(catcher_.urls[1].toLocalFile(), page);
    EXPECT_FALSE(catcher_.urls[1].hasFragment());
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(HelpTest, AMissingFileIsReported) {
    const QString missing = dir_.filePath(QStringLiteral("slzew_pl.chm"));
    EXPECT_EQ(OpenHelp(missing, 1500, false), THelpResult::FileMissing);
    EXPECT_EQ(OpenHelp(missing, 0, false, LangSpanish), THelpResult::FileMissing);
    EXPECT_TRUE(catcher_.urls.isEmpty());
    ASSERT_EQ(messages_.size(), 2);
    EXPECT_TRUE(messages_[0].startsWith(QString::fromUtf8("Nie znaleziono pliku pomocy"))) << messages_[0].toStdString();
    EXPECT_TRUE(messages_[0].contains(missing));
    EXPECT_TRUE(messages_[1].startsWith(QString::fromUtf8("No se ha encontrado el archivo de ayuda")));
}

TEST_F(HelpTest, TheFocusedControlGivesTheContextOfItsNearestOwner) {
    QWidget form;
    form.setProperty(HelpContextProperty, 2000);
    auto* panel = new QWidget(&form);
    auto* layout = new QVBoxLayout(panel);
    auto* plain = new QLineEdit(panel);
    auto* own = new QLineEdit(panel);
    layout->addWidget(plain);
    layout->addWidget(own);
    own->setProperty(HelpContextProperty, 1700);
    form.show();
    QApplication::setActiveWindow(&form);

    plain->setFocus();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), plain);
    // Neither the field nor its panel carries a context, so the search goes up to the form and
    // finds 2000.
    EXPECT_EQ(ActiveHelpContext(), 2000);
    own->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(ActiveHelpContext(), 1700);

    const QString page = MakeFile(QStringLiteral("trans_pl.html"));
    // With true as the last argument the context 0 given here gives way to that of the focused
    // field, 1700.
    EXPECT_EQ(OpenHelp(page, 0, true), THelpResult::Opened);
    ASSERT_EQ(catcher_.urls.size(), 1);
    EXPECT_EQ(catcher_.urls[0].fragment(), QStringLiteral("1700"));

    // Setting an invalid QVariant removes the property from the form. The field's -3 is not
    // accepted as a context, so nothing usable is left on the way up and the answer is 1.
    form.setProperty(HelpContextProperty, QVariant());
    own->setProperty(HelpContextProperty, -3);
    EXPECT_EQ(ActiveHelpContext(), 1);
}

} // namespace
