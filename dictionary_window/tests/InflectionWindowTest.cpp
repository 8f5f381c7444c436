// The inflection window over a small Spanish-Polish main dictionary of its
// own (tests/data/inflection): which words get a table, with which code, and
// typing into the word edit.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "dictionary_window/tests/WindowTestTools.h"
#include "dictionary_window/untOdmieniacz.h"
#include "foundation/untLiteral.h"

namespace {

class InflectionWindowTest : public DictionaryWindowTest {
  protected:
    void SetUp() override {
        SetUpSettings();
        OpenSets(VERTANIX_BUILD_DIR "/inflection-dictionaries/", false);
    }
    void TearDown() override {
        frmOdmieniacz().hide();
        frmOdmieniacz().edtSlowo->clear();
        OpenSets(VERTANIX_BUILD_DIR "/dictwindow-dictionaries/", false);
        DictionaryWindowTest::TearDown();
    }
    static QString Cell(int row, int column) {
        const QTableWidgetItem* item = frmOdmieniacz().sgrOdmiana->item(row, column);
        return item ? item->text() : QString();
    }
    // The grid's texts, row by row.
    static QStringList Rows() {
        QStringList rows;
        for (int r = 0; r < frmOdmieniacz().sgrOdmiana->rowCount(); ++r)
            rows << Cell(r, 0) + QLatin1Char('|') + Cell(r, 1) + QLatin1Char('|') + Cell(r, 2);
        return rows;
    }
};

TEST_F(InflectionWindowTest, ConjugatesSpanishVerbsWhicheverWayThePairRuns) {
    TfrmOdmieniacz& window = frmOdmieniacz();
    window.ShowForLanguage(PlEs());
    EXPECT_EQ(window.Language(), LangSpanish);
    EXPECT_EQ(window.Direction(), EsPl());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Czasowniki hiszpańskie"));

    // Every key updates the table: "habla" is no verb of the dictionary, so
    // the table appears only with the last letter.
    window.edtSlowo->setFocus();
    QTest::keyClicks(window.edtSlowo, QStringLiteral("habla"));
    EXPECT_EQ(window.sgrOdmiana->rowCount(), 20);
    EXPECT_TRUE(Rows().join(QString()).remove(QLatin1Char('|')).isEmpty());
    QTest::keyClick(window.edtSlowo, 'r');
    const QStringList hablar = Rows();
    EXPECT_GT(hablar.size(), 20);
    EXPECT_TRUE(hablar.contains(QStringLiteral("1|hablo|hablamos"))) << hablar.join(QLatin1Char('\n')).toStdString();
    window.resize(520, 600);
    WritePicture(window, QStringLiteral("inflection-window-hablar"));

    // The same table from the other direction.
    window.ShowForLanguage(EsPl());
    window.edtSlowo->clear();
    window.edtSlowo->setText(QStringLiteral("hablar"));
    EXPECT_EQ(Rows(), hablar);
}

TEST_F(InflectionWindowTest, OnlyVerbsOfTheMainDictionaryOffTheStopListGetATable) {
    TfrmOdmieniacz& window = frmOdmieniacz();
    window.ShowForLanguage(EsPl());
    const struct {
        const char* word;
        const char* code;
    } cases[] = {
        {"hablar", "6"},
        {"correr", "7"},  // its second sub-record has code 7
        {"mesa", "2"},    // a noun: no verb code, so no table below
        {"abolir", ""},   // in the dictionary, but stop-listed
        {"asir", ""},    {"atañer", ""}, {"balbucir", ""}, {"concernir", ""}, {"placer", ""}, {"reponer", ""},
        {"cantar", ""},   // not in the dictionary
    };
    for (const auto& c : cases)
        EXPECT_EQ(window.VerbCode(Lit(c.word, LangSpanish)), c.code) << c.word;

    window.edtSlowo->setText(QStringLiteral("correr"));
    const QStringList correr = Rows();
    EXPECT_TRUE(correr.contains(QStringLiteral("1|corro|corremos")));
    // Words without a table leave the last table in place.
    for (const char* word : {"mesa", "abolir", "cantar"}) {
        window.edtSlowo->setText(QString::fromUtf8(word));
        EXPECT_EQ(Rows(), correr) << word;
    }
}

} // namespace
