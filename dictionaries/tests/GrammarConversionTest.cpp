/*
 * Checks the tables that carry grammatical values from one language to another: tenses, forms,
 * genders and categories, along with the printed names of tenses. ConvertTenseCode picks its table
 * by the pair of languages and reads its remaining arguments differently for an English source,
 * which has a test of its own. Values without a counterpart come back as 0 for tenses and some
 * forms, as -1 for some genders, or unchanged, depending on the table. The conversions are
 * directional, so a value sent to another language and back need not return to where it began.
 */
#include <gtest/gtest.h>

#include "dictionaries/untGenXKonwersje.h"
#include "foundation/untLiteral.h"

namespace {

TEST(ConvertTenseCode, TablesOfThePairs) {
    // Result 0 means that nothing matched, either because the pair has no table, as with Spanish
    // to English, or because its table lacks the tense. Tables may also have a fallback: tense 0
    // from Polish gives 30 for Spanish but 0 for Russian. The row with LangSpanish | 0x80 shows
    // that the high bit of a language is ignored.
    struct {
        TLanguageId Source, Target;
        int Tense, Second;
        bool Perfective;
        int Result;
    } cases[] = {
        // Polish to Spanish: the perfective past is the simple perfect.
        {LangPolish, LangSpanish, 2, 2, false, 2},
        {LangPolish, LangSpanish, 2, 2, true, 3},
        {LangPolish, LangSpanish, 4, 4, false, 5},
        {LangPolish, LangSpanish, 5, 5, false, 10},
        {LangPolish, LangSpanish, 52, 52, false, 10},
        {LangPolish, LangSpanish, 54, 54, false, 10},
        {LangPolish, LangSpanish, 55, 55, false, 10},
        {LangPolish, LangSpanish, 27, 27, false, 30},
        {LangPolish, LangSpanish, 0, 0, false, 30},
        {LangPolish, LangSpanish, 0, 3, false, 4},  // the second tense stands in for a missing first
        {LangPolish, LangRussian, 0, 0, false, 0},
        {LangPolish, LangRussian, 8, 8, true, 8},
        // The impersonal and the personal past differ under the perfective flag.
        {LangPolish, LangItalian, 22, 22, true, 3},
        {LangPolish, LangItalian, 2, 2, true, 11},
        {LangPolish, LangGerman, 10, 10, true, 6},
        // Spanish to Polish
        {LangSpanish, LangPolish, 3, 3, false, 2},
        {LangSpanish, LangPolish, 11, 11, false, 2},
        {LangSpanish, LangPolish, 21, 21, false, 3},
        {LangSpanish, LangPolish, 22, 22, false, 3},
        {LangSpanish, LangPolish, 27, 27, false, 7},
        {LangSpanish, LangPolish, 29, 29, false, 7},
        {LangSpanish, LangPolish, 30, 30, false, 27},
        {LangSpanish, LangPolish, 3, 3, true, 2},  // the flag is read for a Polish source only
        {LangSpanish | 0x80, LangPolish, 32, 32, false, 61},
        {LangRussian, LangPolish, 79, 79, false, 7},
        {LangRussian, LangPolish, 0, 0, false, 0},
        {LangFrench, LangGerman, 24, 24, false, 71},
        {LangHungarian, LangEnglish, 33, 33, false, 99},
        {LangSpanish, LangEnglish, 1, 1, false, 0},  // no table
    };
    // The two zeros are the variant and the form flags, which the English test below exercises.
    for (const auto& c : cases)
        EXPECT_EQ(ConvertTenseCode(c.Source, c.Target, c.Tense, c.Second, 0, 0, c.Perfective), c.Result)
            << int(c.Source) << ">" << int(c.Target) << " " << c.Tense;
}

TEST(ConvertTenseCode, EnglishSourceReadsVariantAndFormFlags) {
    // Only the second tense is read.
    EXPECT_EQ(ConvertTenseCode(LangEnglish, LangGerman, 7, 1, 0, 0, false), 1);
    // The variant shifts the result: tense 1 becomes 6 with variant 3, and variant 5 has no
    // counterpart, so the result is 0 although the tense itself is known.
    EXPECT_EQ(ConvertTenseCode(LangEnglish, LangGerman, 0, 1, 3, 0, false), 6);
    EXPECT_EQ(ConvertTenseCode(LangEnglish, LangGerman, 0, 1, 5, 0, false), 0);
    EXPECT_EQ(ConvertTenseCode(LangEnglish, LangPolish, 0, 4, 4, 0, false), 4);
    EXPECT_EQ(ConvertTenseCode(LangEnglish, LangPolish, 0, 32, 7, 0, false), 9);  // no variants beyond 1-4
    EXPECT_EQ(ConvertTenseCode(LangEnglish, LangPolish, 0, 5, 0, 0, false), 0);
    // A flag counts when it stands alone: 2, 4 and 8 turn the result 1 into 2, 18 and 19. The
    // combination 6, which is 2 and 4 together, leaves it at 1.
    struct {
        int Flags, Result;
    } hu[] = {{0, 1}, {2, 2}, {4, 18}, {8, 19}, {6, 1}};
    for (const auto& c : hu) EXPECT_EQ(ConvertTenseCode(LangEnglish, LangHungarian, 0, 1, 0, c.Flags, false), c.Result);
    EXPECT_EQ(ConvertTenseCode(LangEnglish, LangHungarian, 0, 21, 0, 8, false), 13);  // 13 is not adjusted
    EXPECT_EQ(ConvertTenseCode(LangEnglish, LangFrench, 0, 1, 0, 0, false), 0);
}

TEST(TenseNames, NamesAndGenitives) {
    EXPECT_EQ(TenseName(LangPolish, 54), Lit("tryb rozkazujący", LangPolish));
    EXPECT_EQ(TenseName(LangRussian, 79), Lit("imiesłów bierny czasu przeszłego", LangPolish));
    // The trailing space belongs to the stored name and is returned with it.
    EXPECT_EQ(TenseName(LangSpanish, 19), "futuro perf. de subjuntivo ");
    EXPECT_EQ(TenseName(LangFrench, 8), Lit("impératif", LangFrench));
    // The genitive puts "czasu" before the Spanish and German names, while the Polish names have
    // inflected texts of their own. The impersonal form of tense 21 does not begin with "czasu".
    EXPECT_EQ(TenseNameGenitive(LangSpanish, 1), "czasu presente de indicativo");
    EXPECT_EQ(TenseNameGenitive(LangPolish, 21), Lit("forma bezosobowa czasu teraźniejszego", LangPolish));
    EXPECT_EQ(TenseNameGenitive(LangPolish, 2), Lit("czasu przeszłego", LangPolish));
    EXPECT_EQ(TenseNameGenitive(LangGerman, 30), "czasu Partizip I");
    EXPECT_EQ(TenseName(LangEnglish, 1), "");
    // Without a name the genitive is empty too, so no lone "czasu" is printed.
    EXPECT_EQ(TenseNameGenitive(LangEnglish, 1), "");
    EXPECT_EQ(TenseName(LangItalian, 12), "");
    EXPECT_EQ(TenseName(LangSwedish, 1), "");
}

TEST(ConvertValues, FormGenderAndCategory) {
    // The mapping does not reverse: Polish 3 becomes Spanish 2, yet Spanish 2 gives 0 on the way
    // back to Polish. Italian 2 does return to 3.
    EXPECT_EQ(MapFormValue(LangPolish, LangSpanish, 3), 2);
    EXPECT_EQ(MapFormValue(LangPolish, LangGerman, 3), 3);
    EXPECT_EQ(MapFormValue(LangPolish, LangGerman, 4), 2);
    EXPECT_EQ(MapFormValue(LangPolish, LangRussian, 2), 0);
    EXPECT_EQ(MapFormValue(LangItalian, LangPolish, 2), 3);
    EXPECT_EQ(MapFormValue(LangFrench, LangItalian, 2), 0);
    EXPECT_EQ(MapFormValue(LangGerman, LangItalian, 3), 2);
    EXPECT_EQ(MapFormValue(LangSpanish, LangPolish, 2), 0);
    // A value the table does not treat is passed through unchanged.
    EXPECT_EQ(MapFormValue(LangSpanish, LangPolish, 5), 5);

    // The result -1 says that the target has no matching gender, as for Polish 7 into Spanish.
    // Other odd values fall back to 1, such as 9 from German to Polish, and the pair English to
    // Spanish returns its input untouched. The high bit of the source language is ignored here as
    // well.
    struct {
        TLanguageId Source, Target;
        int Gender, Result;
    } genders[] = {
        {LangPolish, LangSpanish, 4, 1},  {LangPolish, LangSpanish, 3, 2},   {LangPolish, LangSpanish, 7, -1},
        {LangSpanish, LangPolish, 2, 3},  {LangSpanish, LangPolish, 3, -1},  {LangSpanish, LangPolish, 0, 1},
        {LangPolish, LangRussian, 5, 1},  {LangRussian, LangPolish, 2, 3},   {LangGerman, LangPolish, 9, 1},
        {LangGerman, LangEnglish, 3, 4},  {LangEnglish, LangSpanish, 9, 9},  {LangPolish | 0x80, LangItalian, 3, 2},
    };
    for (const auto& g : genders)
        EXPECT_EQ(ConvertGenderCode(g.Source, g.Target, g.Gender), g.Result)
            << int(g.Source) << ">" << int(g.Target) << " " << g.Gender;

    EXPECT_EQ(ConvertCategoryEnHu(LangEnglish, LangHungarian, 3), 3);
    EXPECT_EQ(ConvertCategoryEnHu(LangEnglish, LangHungarian, 4), 2);
    EXPECT_EQ(ConvertCategoryEnHu(LangEnglish, LangHungarian, 7), 1);
    // The conversion applies to the English-Hungarian pair; with a German target 7 stays 7 instead
    // of becoming 1.
    EXPECT_EQ(ConvertCategoryEnHu(LangEnglish, LangGerman, 7), 7);
}

}  // namespace

namespace {

TEST(TenseNames, EveryNameHasItsBytes) {
    // Walks through 900 pairs of language and tense, including those without a name, because a
    // missing entry must give a result and not an exception. A name added later with a character
    // that cannot be converted is caught here if the conversion throws.
    for (int lang = 0; lang <= 8; ++lang)
        for (int tense = 0; tense < 100; ++tense) {
            EXPECT_NO_THROW(TenseName(lang, tense));
            EXPECT_NO_THROW(TenseNameGenitive(lang, tense));
        }
}

}  // namespace
