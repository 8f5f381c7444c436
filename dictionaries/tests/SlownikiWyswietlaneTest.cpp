// The merged display of a main and a user dictionary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainViews.h"
#include "dictionaries/untSlownikiWyswietlane.h"

namespace {

using Lines = std::vector<std::string>;

struct TMerged {
    TMainDictionary Main;
    TMainDictionary User;
    TSlownikiWyswietlane List;

    TMerged(const Lines& main, const Lines& user) : Main(SpanishPolishView(), main), User(UserView(), user) {
        User.View->LinkedMain = Main.View.get();
        User.View->RebuildMainPositions();
        List.Add(Main.View.get());
        List.Add(User.View.get());
    }
    // "headword id" per line of the page.
    Lines Page(int start, int count) {
        Lines ids;
        Lines headwords;
        List.FillPage(start, count, ids, headwords);
        EXPECT_EQ(ids.size(), headwords.size());
        Lines page;
        for (std::size_t i = 0; i < ids.size(); ++i)
            page.push_back(headwords[i] + " " + ids[i]);
        return page;
    }
};

Lines Entries(const std::vector<std::string>& headwords) {
    Lines lines;
    for (const std::string& h : headwords)
        lines.push_back(h + " _##1 x");
    return lines;
}

} // namespace

TEST(MergedDisplay, UserEntriesStandBeforeTheirMainPosition) {
    // Main 4 is "aj", main 5 "al": "ak" and the user's own "al" come before main 5.
    TMerged m(Entries({"ab", "ad", "af", "ah", "aj", "al", "an", "ap", "ar", "at"}),
              Entries({"ak", "al", "zz"}));
    EXPECT_EQ(m.List.TotalCount(), 13);
    EXPECT_EQ(m.Page(3, 5), (Lines{"ah 0=3", "aj 0=4", "ak 1=0", "al 1=1", "al 0=5"}));
    EXPECT_EQ(m.Page(5, 3), (Lines{"ak 1=0", "al 1=1", "al 0=5"}));
    // After the last main entry.
    EXPECT_EQ(m.Page(11, 5), (Lines{"at 0=9", "zz 1=2"}));
    EXPECT_EQ(m.Page(13, 5), Lines{});
    EXPECT_EQ(m.Page(0, 100).size(), 13u);
    EXPECT_EQ(m.List.MergedPositionOf(5, true), 5);
    EXPECT_EQ(m.List.MergedPositionOf(5, false), 5 + 2);
    // A main entry stands after the user entries that belong before it.
    EXPECT_EQ(m.List.MergedPositionOfEntry(0, 5), 7);
    EXPECT_EQ(m.List.MergedPositionOfEntry(1, 1), 6);
    EXPECT_EQ(m.List.MergedPositionOfEntry(1, 2), 12);

    // The user view hidden: main entries only.
    m.List.SetTypeVisible(DictUser, false);
    EXPECT_FALSE(m.List.IsTypeVisible(DictUser));
    EXPECT_EQ(m.List.TotalCount(), 10);
    EXPECT_EQ(m.Page(4, 3), (Lines{"aj 0=4", "al 0=5", "an 0=6"}));
    EXPECT_EQ(m.Page(8, 5), (Lines{"ar 0=8", "at 0=9"}));
    EXPECT_EQ(m.List.MergedPositionOf(5, false), 5);
}

TEST(MergedDisplay, HiddenMainEntriesShortenTheLastPageAndItEnds) {
    TMerged m({"ab _##1 x", "ad _{nazwisko} ##1 x", "af _##1 x", "ah _{nazwisko} ##1 x", "aj _{nazwisko} ##1 x"},
              Entries({"ac"}));
    m.Main.View->HiddenAttributes.Add(155);
    EXPECT_EQ(m.List.TotalCount(), 6);
    EXPECT_EQ(m.Page(0, 10), (Lines{"ab 0=0", "ac 1=0", "af 0=2"}));
    EXPECT_EQ(m.Page(3, 10), (Lines{"af 0=2"}));
    EXPECT_EQ(m.Page(4, 10), Lines{});
    m.List.SetTypeVisible(DictUser, false);
    EXPECT_EQ(m.Page(1, 10), (Lines{"af 0=2"}));
}

TEST(MergedDisplay, PositionsBeyondTheMainViewStillEndThePage) {
    TMerged m(Entries({"ab", "ad"}), Entries({"ac", "zz"}));
    m.User.View->MainPositions = {1, 9}; // stale
    EXPECT_EQ(m.Page(0, 10), (Lines{"ab 0=0", "ac 1=0", "ad 0=1", "zz 1=1"}));
}

TEST(MergedDisplay, ResultModeSearchAndTypes) {
    TMerged m(Entries({"casa", "perro"}), Entries({"casita"}));
    EXPECT_EQ(m.List.IndexOfType(DictUser), 1);
    EXPECT_EQ(m.List.IndexOfType(DictNames), -1);
    EXPECT_EQ(m.List.Get(1), m.User.View.get());
    EXPECT_EQ(m.List.LastGot, m.User.View.get());
    EXPECT_EQ(m.List.Get(2), nullptr);
    EXPECT_EQ(m.List.LastGot, nullptr);

    EXPECT_EQ(m.List.SearchAll(u"cas", false, false), 2);
    m.List.SetResultMode(true);
    EXPECT_TRUE(m.List.AnyInResultMode());
    EXPECT_EQ(m.List.TotalCount(), 2);
    m.List.SetResultMode(true); // a second switch changes nothing
    EXPECT_TRUE(m.Main.View->ResultMode);
    EXPECT_EQ(m.Page(0, 10), (Lines{"casa 0=0", "casita 1=0"}));
    m.List.SetResultMode(false);
    EXPECT_FALSE(m.List.AnyInResultMode());
    EXPECT_EQ(m.List.TotalCount(), 3);
}

TEST(MergedDisplay, LimitResultsCutsTheMainViewFirstThenTheOthers) {
    struct Case {
        int mainHits, userHits, limit;
        bool userVisible;
        int mainLeft, userLeft;
    };
    const Case cases[] = {
        {3, 2, 4, true, 2, 2},   // the main view alone gives up enough
        {1, 5, 3, true, 0, 3},   // never more than the main view holds; the user view gives the rest
        {0, 5, 3, true, 0, 3},   // hits of the user view alone
        {2, 2, 10, true, 2, 2},  // under the limit nothing is cut
        {4, 5, 3, false, 3, 0},  // a hidden view is not searched and does not count
    };
    for (const Case& c : cases) {
        std::vector<std::string> main, user;
        for (int i = 0; i < c.mainHits; ++i) main.push_back(std::string("k") + static_cast<char>('a' + i));
        for (int i = 0; i < c.userHits; ++i) user.push_back(std::string("k") + static_cast<char>('a' + i) + "z");
        main.push_back("zz");
        TMerged m(Entries(main), Entries(user));
        m.List.SetTypeVisible(DictUser, c.userVisible);
        m.List.SearchAll(u"k", false, false);
        const int left = m.List.LimitResults(c.limit);
        EXPECT_EQ(m.Main.View->ResultList->Count(), c.mainLeft) << c.mainHits << "/" << c.userHits;
        EXPECT_EQ(m.User.View->ResultList->Count(), c.userLeft) << c.mainHits << "/" << c.userHits;
        EXPECT_EQ(left, c.mainLeft + (c.userVisible ? c.userLeft : 0));
    }
}
