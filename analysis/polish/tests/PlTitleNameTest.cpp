// A title joins the first name after it: the name's features come from its
// entry's category ("imię męskie").
#include "analysis/polish/tests/PlStepRun.h"

using namespace pl_test;

TEST(PolishTitleName, TitleJoinsAKnownFirstName) {
    TPlRun r;
    r.Through({"pan", "Adam"}, "ResolvePrepositionalGroups");
    ASSERT_TRUE(r.W(1).HasFeature(167));
    EXPECT_EQ(r.G(0).First, 0);
    EXPECT_EQ(r.G(0).Last, 1);
    EXPECT_EQ(&r.G(0), &r.G(1));
}
