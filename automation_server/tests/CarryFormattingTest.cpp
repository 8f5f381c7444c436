// Which source character's formatting each stretch of a translation takes.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "automation_server/untTranslatorThreadWord.h"

// Shown as gtest shows a failing comparison.
static std::ostream& operator<<(std::ostream& out, const TCarriedFormat& run) {
    return out << "{" << run.TargetStart << " <- " << run.SourceOffset << "}";
}

namespace {

TEST(CarryFormatting, EachWordTakesItsSourceWordsFormatting) {
    struct TCase {
        const char* Name;
        std::u16string Translation;
        std::vector<TWordPlace> Words;
        std::vector<TCarriedFormat> Runs;
    };
    const std::vector<TCase> cases{
        {"nothing known of the words", u"Pies.", {}, {{0, 0}}},
        // "El gato grande." (El gives nothing): the blank before "duży" is
        // the blank before "grande", the full stop the one after it.
        {"blanks and the end as in the source",
         u"Kot duży.",
         {{0, 2, 0}, {3, 7, 3}, {8, 14, 8}},
         {{0, 3}, {3, 7}, {4, 8}, {8, 14}}},
        // "perro grande" as "duży pies": the order of the translation.
        {"words in another order", u"duży pies", {{6, 12, 4}, {0, 5, 9}}, {{0, 6}, {5, 0}}},
        // "perro grande." as "duży pies.": the full stop is still what
        // followed the source's last word, wherever that word now stands.
        {"the end after words in another order",
         u"Duży pies.",
         {{9, 15, 4}, {3, 8, 9}},
         {{0, 9}, {4, 2}, {5, 3}, {9, 15}}},
        // A word the translation added keeps the formatting before it.
        {"an added word", u"Pies i kot", {{0, 5, 4}, {5, 5, 6}, {6, 10, 10}}, {{0, 0}, {6, 5}, {7, 6}}},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(CarryFormatting(c.Translation, c.Words), c.Runs) << c.Name;
}

} // namespace
