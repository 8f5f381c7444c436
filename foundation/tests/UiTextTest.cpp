/*
 * Tests the table of interface texts, addressed by number and language, and its conversions.
 * UiText returns a cell as single-byte text and UiTextW as UTF-16, so many checks ask whether
 * letters survive the step between the two. Lit turns the UTF-8 literals of the tests into the
 * bytes of a language before they are compared with UiText. The last tests walk the source table
 * itself, UiTextSourceCells, to check its order, its readability and, through ShapeOf, that
 * Spanish texts keep the structure of the Polish ones.
 */
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"
#include "foundation/untTransTeksty.h"

namespace {

// Expected Polish text in the byte form UiText returns; a raw UTF-8 literal would differ at every
// accented letter.
std::string Pl(std::string_view utf8) {
    return Lit(utf8, LangPolish);
}

TEST(UiText, NumbersOutOfRangeAndUnusedAreEmptyInEveryLanguage) {
    // Runs through all values of a byte, so languages without a column and values with the top bit
    // set are covered too.
    for (int lang = 0; lang < 256; ++lang) {
        for (int number : {-1, 0, 1, 10, 2292, 100000}) {
            SCOPED_TRACE(testing::Message() << "lang " << lang << " number " << number);
            EXPECT_EQ(UiText(static_cast<TLanguageId>(lang), number), "");
            EXPECT_EQ(UiTextW(static_cast<TLanguageId>(lang), number, true), u"");
        }
    }
}

// A language without a column of its own reads the Polish one, and 127 shows that this holds for a
// number that names no language here. The top bit is ignored: 0x80 | LangEnglish picks the same
// column as LangEnglish.
TEST(UiText, LanguageChoosesTheColumn) {
    struct Case {
        TLanguageId Lang;
        int Number;
        std::string Expected;
    };
    const std::vector<Case> cases = {
        {LangPolish, 101, "Uwaga"},
        {LangSpanish, 101, Lit("Atención", LangSpanish)},
        {LangPolish, 134, Pl("Proszę czekać...")},
        {LangHungarian, 101, "Uwaga"}, // no column of its own: Polish
        {LangTurkish, 101, "Uwaga"},
        {127, 101, "Uwaga"},
        {LangEnglish, 743, "&English"},
        {0x80 | LangEnglish, 743, "&English"}, // only the low seven bits count
        {0x80 | LangSpanish, 747, Lit("Español", LangSpanish)},
        {LangPolish, 2291, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "lang " << int(c.Lang) << " number " << c.Number);
        EXPECT_EQ(UiText(c.Lang, c.Number), c.Expected);
    }
}

// The text comes from the Polish column, so its bytes have to be decoded as Polish too. Decoding
// them by the requested language, Turkish for example, would turn letters such as ę and ą into
// others.
TEST(UiText, LanguageWithoutColumnReadsPolishInThePolishCodePage) {
    for (TLanguageId lang : {LangHungarian, LangSwedish, LangTurkish, TLanguageId{100}}) {
        SCOPED_TRACE(int(lang));
        EXPECT_EQ(UiTextW(lang, 134, true), u"Proszę czekać...");
        EXPECT_EQ(UiTextW(lang, 2199, false), u"mila lądowa");
    }
}

// The Polish fallback is for languages without a column. A language that has a column but no text
// in this row gives an empty result, so German 101 is empty while Hungarian 101 is "Uwaga".
TEST(UiText, AbsentCellIsEmptyEvenWhenPolishHasText) {
    EXPECT_EQ(UiText(LangPolish, 2192), "metr");
    EXPECT_EQ(UiText(LangFrench, 2192), "");
    EXPECT_EQ(UiTextW(LangGerman, 101, true), u"");
    EXPECT_EQ(UiText(LangPolish, 743), ""); // the English self-name lives in its own column only
}

// Unit codes run from 1 to 29; 0, 30 and 255 lie outside and give an empty name. A language whose
// column has no unit names, such as French, gives an empty name as well, not the Polish one.
TEST(UiText, UnitNames) {
    EXPECT_EQ(UnitNameText(LangPolish, 1, true), u"metr");
    EXPECT_EQ(UnitNameText(LangEnglish, 2, true), u"millimeter");
    EXPECT_EQ(UnitNameText(LangPolish, 9, true), u"mila lądowa");
    EXPECT_EQ(UnitNameText(LangPolish, 25, false), u"uncja trojańska (jubilerska)");
    EXPECT_EQ(UnitNameText(LangSpanish, 29, true), u"grado Kelvin");
    EXPECT_EQ(UnitNameText(LangFrench, 1, true), u"");
    EXPECT_EQ(UnitNameText(LangRussian, 20, true), u"");
    EXPECT_EQ(UnitNameText(LangPolish, 0, true), u"");
    EXPECT_EQ(UnitNameText(LangPolish, 30, true), u"");
    EXPECT_EQ(UnitNameText(LangPolish, 255, true), u"");
}

TEST(UiText, PolishWordsKeepTheirLettersInEveryColumn) {
    for (TLanguageId lang :
         {LangPolish, LangEnglish, LangFrench, LangGerman, LangItalian, LangSpanish, LangRussian}) {
        SCOPED_TRACE(int(lang));
        EXPECT_EQ(UiTextW(lang, 819, true), u"Państwo");
        EXPECT_EQ(UiTextW(lang, 866, false), u"Państwo");
    }
    // Index 2 is the letter ń. The next check shows that the English cell holds Polish bytes, so
    // UiTextW has to decode this cell as Polish although the column is English.
    EXPECT_EQ(UiTextW(LangEnglish, 819, true)[2], u'\u0144');
    EXPECT_EQ(UiText(LangEnglish, 819), Pl("Państwo"));
    EXPECT_EQ(UiTextW(LangFrench, 908, true), u"państwo");
    EXPECT_EQ(UiTextW(LangSpanish, 817, true), u"Panowie");
}

// The cell ends in byte 0xE0, which windows-1250 reads as ŕ; the wide text must show à instead, in
// the Polish column as in the Spanish one. Equal sizes show that each byte became one UTF-16 unit
// and nothing was dropped at the end.
TEST(UiText, OptionEndingInAGraveKeepsItsLastLetter) {
    ASSERT_TRUE(IsNtFamilySystem()); // the test environment runs in a Unicode locale
    for (TLanguageId lang : {LangPolish, LangSpanish}) {
        SCOPED_TRACE(int(lang));
        std::string cell = UiText(lang, 789);
        ASSERT_FALSE(cell.empty());
        EXPECT_EQ(static_cast<unsigned char>(cell.back()), 0xE0);
        std::u16string shown = UiTextW(lang, 789, true);
        EXPECT_EQ(shown.back(), u'\u00E0');
        EXPECT_EQ(shown.size(), cell.size());
    }
    EXPECT_EQ(UiTextW(LangPolish, 789, true), u"Włącz automatyczne rozróżnianie a i à");
}

// Cyrillic letters are converted one byte for one byte, while the Latin letter of a placeholder
// must come out as it went in, or formatting would no longer find %s or %d. The samples also put %
// at the very end, alone, and doubled before an s.
TEST(UiText, RussianPlaceholdersSurviveTheInternalForm) {
    for (const char* text : {"Найдено %s слов", "%d из %s", "Готово: 100%", "%", "%x и %%s"}) {
        SCOPED_TRACE(text);
        std::string internal = Lit(text, LangRussian);
        std::string cp1251 = UiTextRuFromInternal(internal);
        EXPECT_EQ(cp1251.size(), internal.size());
        EXPECT_EQ(AnsiToWideLang(cp1251, LangRussian), Utf8ToUtf16(text));
    }
    EXPECT_EQ(UiTextRuFromInternal(""), "");
}

// Every cell of the data file reads back through UiTextW as written: a letter
// that its column cannot hold would show as another letter or as "?".
TEST(UiText, EveryCellReadsBackAsWritten) {
    // Guards against an empty or truncated table, over which the loop below would pass without
    // checking anything.
    ASSERT_GT(UiTextSourceCellCount, 700u);
    for (std::size_t i = 0; i < UiTextSourceCellCount; ++i) {
        const TUiTextSourceCell& c = UiTextSourceCells[i];
        SCOPED_TRACE(testing::Message() << "text " << c.Number << " column " << int(c.Column));
        EXPECT_EQ(UiTextW(c.Column, c.Number, true), Utf8ToUtf16(c.Utf8));
        if (i > 0) {
            const TUiTextSourceCell& p = UiTextSourceCells[i - 1];
            // Cells must rise strictly by number and then by column. Strictness also rules out
            // duplicates: two cells for text 101 in the same column would fail here.
            EXPECT_TRUE(p.Number < c.Number || (p.Number == c.Number && p.Column < c.Column));
        }
    }
}

// What a translation must keep from the Polish text it translates.
struct TTextShape {
    // Kept in order of appearance, so a translation that swaps %s and %d is a mismatch even though
    // the counts agree.
    std::vector<std::string> Placeholders;
    int Accelerators = 0;
    int LineBreaks = 0;
    std::vector<std::string> Masks; // every second field of a file-dialog filter
    std::string Lead, Trail;        // blanks around the text (group-box captions)
};

// Reduces a text to the parts a translation must not change, so two texts can be compared field by
// field without looking at their words.
TTextShape ShapeOf(const std::string& text) {
    TTextShape shape;
    // Static, so the pattern is compiled once and not for each text of the table.
    static const std::regex placeholder("%[ds]");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator();
         ++it)
        shape.Placeholders.push_back(it->str());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&')
                ++i; // "&&" is a plain ampersand
            else
                ++shape.Accelerators;
        }
        if (text[i] == '\n') ++shape.LineBreaks;
    }
    // A text without a bar is no filter and leaves Masks empty. Otherwise fields alternate between
    // a description, which is translated, and a mask, which is not.
    if (text.find('|') != std::string::npos) {
        std::vector<std::string> fields;
        std::size_t start = 0;
        for (std::size_t bar; (bar = text.find('|', start)) != std::string::npos; start = bar + 1)
            fields.push_back(text.substr(start, bar - start));
        // The loop stops when no bar is left, so the field after the last bar has to be added
        // separately.
        fields.push_back(text.substr(start));
        // Starts at 1 and steps by 2: for "A|*.a|B|*.b" it takes "*.a" and "*.b".
        for (std::size_t f = 1; f < fields.size(); f += 2)
            shape.Masks.push_back(fields[f]);
    }
    std::size_t first = text.find_first_not_of(' ');
    std::size_t last = text.find_last_not_of(' ');
    // A text of blanks alone has no first letter; it counts wholly as Lead and leaves Trail empty,
    // so the blanks are not counted twice.
    shape.Lead = first == std::string::npos ? text : text.substr(0, first);
    shape.Trail = last == std::string::npos ? "" : text.substr(last + 1);
    return shape;
}

// Goes from Polish to Spanish: a number that exists in Spanish alone is not looked at.
TEST(UiText, EveryPolishTextHasASpanishTextOfTheSameShape) {
    std::map<int, std::string> polish, spanish;
    for (std::size_t i = 0; i < UiTextSourceCellCount; ++i) {
        const TUiTextSourceCell& c = UiTextSourceCells[i];
        if (c.Column == LangPolish) polish[c.Number] = c.Utf8;
        if (c.Column == LangSpanish) spanish[c.Number] = c.Utf8;
    }
    ASSERT_GT(polish.size(), 700u);
    for (const auto& [number, pl] : polish) {
        SCOPED_TRACE(testing::Message() << "text " << number << ": " << pl);
        auto es = spanish.find(number);
        // Has to be an ASSERT, because the iterator is dereferenced right below.
        ASSERT_NE(es, spanish.end()) << "no Spanish text";
        TTextShape a = ShapeOf(pl), b = ShapeOf(es->second);
        EXPECT_EQ(a.Placeholders, b.Placeholders);
        EXPECT_EQ(a.Accelerators, b.Accelerators);
        EXPECT_EQ(a.LineBreaks, b.LineBreaks);
        EXPECT_EQ(a.Masks, b.Masks);
        EXPECT_EQ(a.Lead, b.Lead);
        EXPECT_EQ(a.Trail, b.Trail);
    }
}

// The bars split the sample into four fields, and fields 1 and 3 are the masks; the last one
// therefore includes the line break, the x and the closing blank. Of the three ampersands one
// marks an accelerator and the other two form a pair.
TEST(UiText, ShapeOfFindsWhatATranslationMustKeep) {
    TTextShape s = ShapeOf("  Plik (*.txt)|*.TXT|Wszystkie &pliki && %s (%d)|*.*\r\nx ");
    EXPECT_EQ(s.Placeholders, (std::vector<std::string>{"%s", "%d"}));
    EXPECT_EQ(s.Accelerators, 1);
    EXPECT_EQ(s.LineBreaks, 1);
    EXPECT_EQ(s.Masks, (std::vector<std::string>{"*.TXT", "*.*\r\nx "}));
    EXPECT_EQ(s.Lead, "  ");
    EXPECT_EQ(s.Trail, " ");
}

} // namespace
