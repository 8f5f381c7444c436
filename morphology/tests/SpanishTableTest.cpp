/*
 * Checks the conjugation table prepared for display and the decoder for one-byte form codes.
 * SpanishVerbTable fills a list of rows with a label, a singular and a plural: first the column
 * headings, then for each section a title row followed by its forms. The helpers turn these rows
 * into UTF-8 lines or pick out the titles, so the tests can compare contents, order and sections
 * left out.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "foundation/untCodePages.h"
#include "morphology/untHiszpTabela.h"

namespace {

std::string Utf8(std::string_view s) { return AnsiToUtf8Text(s, LangSpanish); }

// The rows as "label|singular|plural" in UTF-8.
std::vector<std::string> Lines(const TOdmianaTabArray& rows) {
    std::vector<std::string> lines;
    for (const TOdmianaTab& row : rows) lines.push_back(Utf8(row.Label) + "|" + Utf8(row.Singular) + "|" + Utf8(row.Plural));
    return lines;
}

// A title is a row with both columns empty. The infinitive has no label and no plural, but its
// singular is filled, so it does not count as one.
std::vector<std::string> Titles(const TOdmianaTabArray& rows) {
    std::vector<std::string> titles;
    for (std::size_t i = 1; i < rows.size(); ++i)
        if (rows[i].Singular.empty() && rows[i].Plural.empty()) titles.push_back(Utf8(rows[i].Label));
    return titles;
}

TEST(SpanishTable, WholeConjugationOfHablar) {
    TOdmianaTabArray rows;
    ASSERT_TRUE(SpanishVerbTable("hablar", "61", rows));
    const std::vector<std::string> lines = Lines(rows);
    const std::vector<std::string> expected = {
        "|singular|plural",
        "infinitivo||",
        "|hablar|",
        "presente de indicativo||",
        "1|hablo|hablamos",
        "2|hablas|habláis",
        "3|habla|hablan",
        "pretérito imperfecto||",
        "1|hablaba|hablábamos",
    };
    // Only the start of the table is compared line by line. The size must be asserted first, or
    // the loop could index past the end of a short table.
    ASSERT_GE(lines.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(lines[i], expected[i]) << i;
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("2|habla|hablad"));
    EXPECT_TRUE(has("masculino|hablado|hablados"));
    EXPECT_TRUE(has("femenino|hablada|habladas"));
    EXPECT_TRUE(has("1|he hablado|hemos hablado"));
    EXPECT_TRUE(has("|hablando|"));
    EXPECT_TRUE(has("|habiendo hablado|"));
    EXPECT_EQ(Titles(rows).size(), 16u);
    // The sum is 56: the heading, 16 titles, eleven tenses with three rows each, and 6 rows in the
    // remaining sections. One more tense of three rows would add 4, its title included.
    EXPECT_EQ(lines.size(), 1 + 16 + 11 * 3 + 1 + 3 + 2u);
}

TEST(SpanishTable, ReflexiveVerbsShowTheirPronouns) {
    TOdmianaTabArray rows;
    ASSERT_TRUE(SpanishVerbTable("levantarse", "61", rows));
    const std::vector<std::string> lines = Lines(rows);
    const auto has = [&](const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    EXPECT_TRUE(has("|levantarse|"));
    EXPECT_TRUE(has("|levantándose|"));
    EXPECT_TRUE(has("|habiéndose levantado|"));
    EXPECT_TRUE(has("1|me levanto|nos levantamos"));
    EXPECT_TRUE(has("2|levántate|levantaos"));
}

TEST(SpanishTable, SectionsLeftOut) {
    TOdmianaTabArray rows;
    ASSERT_TRUE(SpanishVerbTable("soler", "61", rows));
    EXPECT_EQ(Titles(rows), (std::vector<std::string>{"presente de indicativo", "pretérito imperfecto"}));
    // The heading plus two sections of a title and three person rows, 9 in all.
    EXPECT_EQ(rows.size(), 1 + 2 * 4u);

    // The 12 titles are the 16 of "hablar" less the four named below, and a leading "%" makes no
    // difference.
    for (const char* code : {"71", "%71"}) {
        ASSERT_TRUE(SpanishVerbTable("llover", code, rows));
        const std::vector<std::string> titles = Titles(rows);
        EXPECT_EQ(titles.size(), 12u) << code;
        for (const char* gone : {"imperativo", "gerundio", "gerundio compuesto", "participio passivo"})
            EXPECT_EQ(std::find(titles.begin(), titles.end(), gone), titles.end()) << gone;
    }
}

TEST(SpanishTable, NoTableForOtherWords) {
    // Starts with a row in it, to show that a refusal also clears what the caller passed in.
    TOdmianaTabArray rows = {{"x", "y", "z"}};
    EXPECT_FALSE(SpanishVerbTable("bueno", "4", rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(SpanishVerbTable("hablar", "", rows));
    // True with no rows: the code names a verb, but the word cannot be conjugated. A caller has to
    // look at the rows as well as the result.
    EXPECT_TRUE(SpanishVerbTable("casa", "61", rows));
    EXPECT_TRUE(rows.empty());
}

TEST(SpanishTable, FormCodes) {
    // A gender or number of -1 means that the code gives none, which differs from 0, a value that
    // valid codes such as 62 do return. Rejected codes leave person and tense at 0.
    struct TCase {
        int Code;
        bool Valid;
        int Person;
        int Tense;
        int Gender;
        int Number;
        bool Shared13;
    } cases[] = {
        {101, true, 3, 6, -1, -1, true},  {102, true, 2, 6, -1, -1, false}, {103, true, 0, 0, -1, -1, false},
        {4, true, 0, 0, -1, -1, false},   {25, false, 0, 0, -1, -1, false}, {199, false, 0, 0, -1, -1, false},
        {0, false, 0, 0, -1, -1, false},  {255, false, 0, 0, -1, -1, false},
        {1, true, 0, 0, 1, 1, false},     {8, true, 0, 0, 2, 2, false},     {62, true, 0, 0, 0, 0, false},
        {84, true, 3, 1, -1, -1, false},  {87, true, 4, 1, -1, -1, false},  {89, true, 6, 1, -1, -1, false},
        {95, true, 5, 10, -1, -1, false}, {111, true, 3, 2, -1, -1, true},  {126, true, 6, 3, -1, -1, false},
        {156, true, 6, 4, -1, -1, false}, {171, true, 3, 9, -1, -1, true},  {180, true, 0, 25, -1, -1, false},
        {182, true, 0, 32, 0, 2, false},  {193, true, 0, 28, 1, 2, false},  {196, true, 0, 29, 2, 1, false},
    };
    for (const TCase& c : cases) {
        TSpanishFormCode v;
        EXPECT_EQ(DecodeSpanishFormCode(static_cast<std::uint8_t>(c.Code), v), c.Valid) << c.Code;
        EXPECT_EQ(v.Person, c.Person) << c.Code;
        EXPECT_EQ(v.Tense, c.Tense) << c.Code;
        EXPECT_EQ(v.Gender, c.Gender) << c.Code;
        EXPECT_EQ(v.Number, c.Number) << c.Code;
        // Where the first and third person share a form, as in code 101, Person holds 3 and
        // PersonSet holds both. For other codes the set is empty, even when Person is given.
        EXPECT_EQ(v.PersonSet.count(), c.Shared13 ? 2u : 0u) << c.Code;
        EXPECT_EQ(v.PersonSet.test(1) && v.PersonSet.test(3), c.Shared13) << c.Code;
    }
}

}  // namespace
