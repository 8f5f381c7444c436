// The dictionary window's look-up road over the look-up fixtures
// (tests/data/lookup) with the forms dictionaries loaded: forms listings
// and diminutives in the secondary window, nothing of them in the main
// role, the nearest headword, hints; and the frequency-analysis window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "dictionaries/untSlownikiWyswietlane.h"
#include "dictionary_window/tests/WindowTestTools.h"
#include "dictionary_window/untFrekwencja.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untSystemInfo.h"
#include "foundation/untTransTeksty.h"

namespace {

class LookupWindowTest : public DictionaryWindowTest {
  protected:
    // The look-up fixtures with their user dictionaries, every file loaded
    // (the translator mode), for both directions.
    void SetUp() override {
        SetUpSettings();
        const std::string data = VERTANIX_BUILD_DIR "/lookup-dictionaries/";
        for (const char* user : {"esppol2.su", "polesp2.su"})
            std::filesystem::copy_file(data + user, dir_ / "user" / user,
                                       std::filesystem::copy_options::overwrite_existing);
        OpenSets(data, true);
    }
    // The sets live as long as the process: the window tests that follow
    // in it find the sets of their own fixtures again.
    void TearDown() override {
        OpenSets(VERTANIX_BUILD_DIR "/dictwindow-dictionaries/", false);
        DictionaryWindowTest::TearDown();
    }

    static bool Wrote(const TfrmSlownikZew& window, int kind, const std::string& text) {
        for (const TEntryPart& part : window.WrittenParts)
            if (part.Kind == kind && part.Text == text) return true;
        return false;
    }
    static std::string Pl(const char* utf8) { return Lit(utf8, LangPolish); }
};

TEST_F(LookupWindowTest, TheSecondaryWindowListsAFormWithItsTranslationAndDescription) {
    auto window = MakeWindow(AppModeTrans, EsPl());
    window->ClearHistory();
    EXPECT_TRUE(window->Lookup("hablamos", true));
    EXPECT_EQ(window->CurrentHeadword, "hablamos");
    EXPECT_TRUE(Wrote(*window, 0, "hablamos"));
    EXPECT_TRUE(Wrote(*window, 5, Pl("mówimy")));
    EXPECT_TRUE(Wrote(*window, 10, "forma 1 osoby l.mn. czasu presente de indicativo"));
    // Without a diminutive or affix mark the base entry is not rendered.
    EXPECT_FALSE(Wrote(*window, 5, Pl("rozmawiać")));
    // The list goes to the base; the history gets the typed form.
    EXPECT_EQ(window->PageHeadwords[static_cast<std::size_t>(window->lsbSlownik->currentRow())], "hablar");
    EXPECT_EQ(window->History.back(), QStringLiteral("[espl] hablamos"));
    WritePicture(*window, QStringLiteral("dictionary-window-forms"));
}

// Noun forms have no tense and Polish case forms no derivation marks: their
// form line still gives the base's translation in the form's number and
// says which case and number the typed form is.
TEST_F(LookupWindowTest, NounAndCaseFormsShowTheFormLineOfTheirBase) {
    struct TCase {
        bool SpanishSource;
        const char* Typed;
        const char* Translation;
        const char* Description;
    };
    const TCase cases[] = {
        {true, "gatos", "koty", "forma plur"},
        {true, "perros", "psy", "forma plur"},
        {false, "domu", "casa", "forma dopełniacz sing"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        auto made = MakeWindow(AppModeTrans, c.SpanishSource ? EsPl() : PlEs());
        TfrmSlownikZew& window = *made;
        const TLanguageId target = c.SpanishSource ? LangPolish : LangSpanish;
        const std::string typed = Lit(c.Typed, c.SpanishSource ? LangSpanish : LangPolish);
        EXPECT_TRUE(window.Lookup(typed, true));
        EXPECT_TRUE(Wrote(window, 0, typed));
        std::string parts;
        for (const TEntryPart& part : window.WrittenParts) parts += std::to_string(part.Kind) + ":" + part.Text + " | ";
        EXPECT_TRUE(Wrote(window, 5, Lit(c.Translation, target))) << parts;
        EXPECT_TRUE(Wrote(window, 10, Pl(c.Description)));
        WritePicture(window, QStringLiteral("dictionary-window-form-") + QString::fromUtf8(c.Typed));
    }
}

// Polish verb and adjective forms are known by the slot their code names:
// they show the translation in that form where the generator can, their
// dictionary form and the description, not the typed word alone.
TEST_F(LookupWindowTest, PolishVerbAndAdjectiveFormsShowTheirBaseAndFormLine) {
    struct TCase {
        const char* Typed;
        const char* Base;
        const char* Translation;
        const char* Description;
    };
    const TCase cases[] = {
        {"czytam", "czytać", "leo", "forma 1 osoby l.p. czasu teraźniejszego"},
        {"czytał", "czytać", "leía", "forma 3 osoby l.p. czasu przeszłego"},
        {"dobrego", "dobry", "bueno", "forma dopełniacz sing"},
        {"dobrą", "dobry", "buena", "forma biernik sing"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        auto made = MakeWindow(AppModeTrans, PlEs());
        TfrmSlownikZew& window = *made;
        const std::string typed = Pl(c.Typed);
        EXPECT_TRUE(window.Lookup(typed, true));
        std::string parts;
        for (const TEntryPart& part : window.WrittenParts)
            parts += std::to_string(part.Kind) + ":" + part.Text + " | ";
        EXPECT_TRUE(Wrote(window, 0, typed)) << parts;
        EXPECT_TRUE(Wrote(window, 5, Lit(c.Translation, LangSpanish))) << parts;
        EXPECT_TRUE(Wrote(window, 1, Pl(c.Base) + ")")) << parts;
        EXPECT_TRUE(Wrote(window, 10, Pl(c.Description))) << parts;
        WritePicture(window, QStringLiteral("dictionary-window-form-") + QString::fromUtf8(c.Typed));
    }
}

// A numbered homonym key of the dictionary shows in the headword list as the
// word it is a homonym of.
TEST_F(LookupWindowTest, HomonymKeysShowWithoutTheirNumberInTheList) {
    auto window = MakeWindow(AppModeTrans, PlEs());
    EXPECT_TRUE(window->Lookup("kot", false));
    QStringList rows;
    for (int i = 0; i < window->lsbSlownik->count(); ++i)
        rows << window->lsbSlownik->item(i)->text();
    EXPECT_FALSE(rows.contains(QStringLiteral("kot1"))) << rows.join(u',').toStdString();
    EXPECT_EQ(rows.count(QStringLiteral("kot")), 2) << rows.join(u',').toStdString();
    WritePicture(*window, QStringLiteral("dictionary-window-homonyms"));
}

// A form that the index lists under codes the form fills alike shows its
// line once.
TEST_F(LookupWindowTest, AFormLineIsWrittenOnce) {
    auto window = MakeWindow(AppModeTrans, EsPl());
    EXPECT_TRUE(window->Lookup("bailamos", true));
    std::vector<std::string> lines;
    std::string line;
    for (const TEntryPart& part : window->WrittenParts) {
        if (part.Kind == 5) line = part.Text;
        if (part.Kind == 10) lines.push_back(line + " / " + part.Text);
    }
    std::vector<std::string> once = lines;
    std::sort(once.begin(), once.end());
    once.erase(std::unique(once.begin(), once.end()), once.end());
    EXPECT_EQ(once.size(), lines.size());
    EXPECT_FALSE(lines.empty());
}

TEST_F(LookupWindowTest, ADiminutiveShowsItsBaseEntryUnderTheLabel) {
    auto window = MakeWindow(AppModeTrans, PlEs());
    EXPECT_TRUE(window->Lookup("domku", true));
    EXPECT_EQ(window->CurrentHeadword, "domku");
    EXPECT_TRUE(Wrote(*window, 0, "domku"));
    EXPECT_TRUE(Wrote(*window, 0, UiText(LangPolish, 2062) + ": "));
    EXPECT_TRUE(Wrote(*window, 0, "dom"));
    EXPECT_TRUE(Wrote(*window, 5, "casa"));
    EXPECT_TRUE(window->redSlownik->toPlainText().startsWith(QStringLiteral("domku")));
    WritePicture(*window, QStringLiteral("dictionary-window-diminutive"));
}

TEST_F(LookupWindowTest, TheMainRoleListsNoFormsButCountsThemFound) {
    auto window = MakeWindow(AppModeExtDict, EsPl());
    const int top = window->scbSlownik->value();
    EXPECT_TRUE(window->Lookup("hablamos", true));
    EXPECT_TRUE(window->WrittenParts.empty());
    EXPECT_TRUE(window->redSlownik->toPlainText().isEmpty());
    // Found, so no jump to a nearest headword.
    EXPECT_EQ(window->scbSlownik->value(), top);

    // The user entry comes before the main one.
    EXPECT_TRUE(window->Lookup("casa", false));
    EXPECT_TRUE(Wrote(*window, 5, "chata"));
    EXPECT_FALSE(Wrote(*window, 5, "dom"));
    EXPECT_TRUE(window->Lookup("Gato", false));
    EXPECT_EQ(window->CurrentHeadword, "gato");
}

TEST_F(LookupWindowTest, AWordFoundNowhereShowsTheNearestHeadword) {
    auto window = MakeWindow(AppModeExtDict, EsPl());
    EXPECT_FALSE(window->Lookup(Lit("cancíones", LangSpanish), true));
    EXPECT_EQ(window->CurrentHeadword, Lit("canción", LangSpanish));
    // Without the flag nothing is shown; with it, the headword of the
    // longest prefix of two letters at least.
    EXPECT_FALSE(window->Lookup("hzz", false));
    EXPECT_TRUE(window->CurrentHeadword.empty());
    EXPECT_TRUE(window->redSlownik->toPlainText().isEmpty());
    EXPECT_FALSE(window->Lookup("hzz", true));
    EXPECT_EQ(window->CurrentHeadword, "hablar");
    // The exact jump takes headwords only.
    EXPECT_FALSE(window->ShowExactHeadword("hablamos"));
    EXPECT_TRUE(window->ShowExactHeadword("perro"));
    // Put into the search box, as a paste puts it.
    Settings().SlWyswietlajNajblizszeSlowo = true;
    window->edtSzukajZew->clear();
    const int before = window->LookupCount;
    window->edtSzukajZew->setText(QStringLiteral("cancíones"));
    ASSERT_TRUE(WaitUntil([&] { return window->LookupCount > before; }, 2000));
    EXPECT_EQ(window->CurrentHeadword, Lit("canción", LangSpanish));
    EXPECT_EQ(window->PageHeadwords[static_cast<std::size_t>(window->lsbSlownik->currentRow())],
              Lit("canción", LangSpanish));
    WritePicture(*window, QStringLiteral("dictionary-window-nearest"));
}

TEST_F(LookupWindowTest, HintsComeFromTheSubSetOfThePair) {
    auto window = MakeWindow(AppModeTrans, PlEs());
    std::string text;
    window->HintText("Perro", LangSpanish, LangPolish, 1, text);
    EXPECT_EQ(text, "(od: perro) pies");
    // The window itself is not moved.
    EXPECT_EQ(window->Direction, PlEs());
}

TEST_F(LookupWindowTest, TheFrequencyWindowAnalysesStopsAndSavesItsPages) {
    EXPECT_EQ(TfrmFrekwencja::Offered(), DeveloperBuild());
    QTextEdit editor;
    editor.setPlainText(QStringLiteral("Kota i koty widział Kennedy.\nDobry wieczór, Warszawa.\nKot śpi.\nPies śpi."));
    TfrmFrekwencja window;
    window.Prepare(PlEs(), &editor);
    QString message;
    window.ShowMessage = [&](const QString& text) { message = text; };
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.lblCzasElapsed->text(), QStringLiteral("Czas działania: 00:00"));
    EXPECT_FALSE(window.chbLacz->isEnabled());

    window.btnAnalizujClick();
    EXPECT_EQ(message, QStringLiteral("Analiza zakończona"));
    EXPECT_FALSE(window.Running);
    EXPECT_EQ(window.btnAnalizuj->text(), QStringLiteral("&Analizuj"));
    EXPECT_TRUE(window.redZnal->toPlainText().startsWith(QStringLiteral("kot - 3")));
    EXPECT_EQ(window.redZwroty->toPlainText(), QStringLiteral("dobry wieczór - 1"));
    EXPECT_TRUE(window.redNieZnal->toPlainText().contains(QStringLiteral("śpi - 2")));
    WritePicture(window, QStringLiteral("frequency-window"));

    // Saved as UTF-16LE with a byte-order mark.
    const std::filesystem::path file = dir_ / "found.txt";
    ASSERT_TRUE(window.SavePage(1, file.string()));
    std::ifstream in(file, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::u16string text = u"dobry wieczór - 1\r\n";
    ASSERT_EQ(bytes.size(), 2 + 2 * text.size());
    EXPECT_EQ(bytes.substr(0, 3), std::string("\xFF\xFE" "d", 3));
    EXPECT_EQ(static_cast<unsigned char>(bytes[2 + 2 * 11]), 0xF3); // ó
    EXPECT_EQ(bytes[3 + 2 * 11], 0);

    // The names kind; a stop request after the first line ends the scan.
    window.rgpAnaliza->button(4)->click();
    window.OnLine = [&](int line) {
        if (line == 0) window.btnAnalizujClick();
    };
    window.btnAnalizujClick();
    EXPECT_EQ(window.redZnal->toPlainText(), QStringLiteral("Kennedy - 1"));
    EXPECT_TRUE(window.redNieZnal->toPlainText().isEmpty());
}

} // namespace
