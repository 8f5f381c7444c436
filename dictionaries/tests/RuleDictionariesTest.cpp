// Word categories and collocations: the parse of a collocation line, the
// load-time rewrites and the look-ups.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "dictionaries/untSlownikHasla.h"
#include "dictionaries/untTransSlownikKategorii.h"
#include "dictionaries/untTransSlownikKolokacji.h"
#include "foundation/untQXRConsts.h"

namespace {

// Pairs a local dictionary file with a view bound to it, so that a test can hand in plain lines
// and read them back decoded. File is declared before View, so it is built first and destroyed
// last, and the address given to Bind stays valid for the view's whole life. The arguments after
// the lines go to the view's constructor.
template <class TView> struct TBound {
    TSlownikHaslaLocal File;
    TView View;
    template <class... Args>
    TBound(TDictionaryType type, const std::vector<std::string>& lines, Args... args) : View(args...) {
        File.SetIdentity(AppProductNumber(), type, LangEnglish, LangPolish);
        // Set before the first EncodeLine, so that the lines are written and read back under one
        // setting; tests that bind a second view to File copy this value to it.
        View.Coded = AppConst().ScrambledDictionaries;
        View.Bind(&File);
        for (const std::string& line : lines)
            File.Add(View.EncodeLine(line));
    }
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (int i = 0; i < File.Count(); ++i)
            lines.push_back(View.DecodeLine(File.RawLine(i)));
        return lines;
    }
};

using TCategories = TBound<TTransSlownikKategorii>;
using TCollocations = TBound<TTransSlownikKolokacji>;

TEST(Categories, ReferencesAreExpandedOncePerLoad) {
    TCategories c(DictCategories,
                  {"abc$=x,abc$,y", "name$=a,other$", "other$=b,c", "plain$=p", "wrong$=z,gone$"},
                  LangEnglish);
    // A name in a list is replaced by that category's members, so "name$=a,other$" becomes
    // "a,b,c". The self-reference in "abc$=x,abc$,y" is replaced only once by "x,abc$,y", which
    // gives "x,x,abc$,y,y" and keeps the expansion from running forever. A name with no line of
    // its own, such as gone$, stays as it is.
    c.View.ExpandReferences();
    EXPECT_EQ(c.Lines(), (std::vector<std::string>{"abc$=x,x,abc$,y,y", "name$=a,b,c", "other$=b,c",
                                                   "plain$=p", "wrong$=z,gone$"}));
    EXPECT_EQ(c.View.MembersOf("name$"), "a,b,c");
    // An unknown category gives an empty list, not an error.
    EXPECT_EQ(c.View.MembersOf("none$"), "");
    EXPECT_TRUE(c.View.IsMember("b", "name$"));
    EXPECT_FALSE(c.View.IsMember("", "name$"));

    // A second view of the same file does not rewrite it again.
    TTransSlownikKategorii other(LangEnglish);
    other.Coded = c.View.Coded;
    other.Bind(&c.File);
    c.File.PutLine(2, c.View.EncodeLine("other$=changed"));
    // The members were copied into the text of name$ by the first expansion, so the edit of other$
    // just made does not reach it.
    other.ExpandReferences();
    EXPECT_EQ(c.View.MembersOf("name$"), "a,b,c");
    // A new load does.
    c.File.Clear();
    c.File.Add(c.View.EncodeLine("name$=other$"));
    c.File.Add(c.View.EncodeLine("other$=d"));
    other.ExpandReferences();
    // Clear began a new load, so the expansion asked for through one view ran again, and the
    // result shows through the other, since both read the same file.
    EXPECT_EQ(c.View.MembersOf("name$"), "d");
}

TEST(Categories, MembershipFollowsTheLines) {
    // The list holds an empty item and a member with a blank. The word has to equal a whole
    // member: "b" does not match "b c", "a," does not match across the separator, and the empty
    // word is no member even though an empty item stands between the two commas.
    TCategories c(DictCategories, {"name$=a,,b c,d", "other$=x"}, LangEnglish);
    struct Case {
        const char *Word, *Name;
        bool Member;
    } cases[] = {{"a", "name$", true},  {"b c", "name$", true}, {"b", "name$", false}, {"", "name$", false},
                 {"d", "name$", true},  {"x", "name$", false},  {"x", "other$", true}, {"a", "none$", false},
                 {"a,", "name$", false}};
    for (int round = 0; round < 2; ++round) // the second reads the kept sets
        for (const Case& k : cases)
            EXPECT_EQ(c.View.IsMember(k.Word, k.Name), k.Member) << k.Word << " in " << k.Name;

    // An edit of a line, an added category and a new load are seen at once.
    c.File.PutLine(0, c.View.EncodeLine("name$=x,y"));
    EXPECT_FALSE(c.View.IsMember("a", "name$"));
    EXPECT_TRUE(c.View.IsMember("y", "name$"));
    // The insertion moves name$ and other$ down by one line, so anything remembered by line number
    // would now point at the wrong category.
    c.File.Insert(0, c.View.EncodeLine("first$=f"));
    EXPECT_TRUE(c.View.IsMember("f", "first$"));
    c.File.Clear();
    c.File.Add(c.View.EncodeLine("name$=z"));
    EXPECT_FALSE(c.View.IsMember("x", "name$"));
    EXPECT_TRUE(c.View.IsMember("z", "name$"));
}

TEST(Categories, MembershipAskedByThreadsWhileTheFileChanges) {
    TCategories c(DictCategories, {"name$=a,b,c", "other$=x"}, LangEnglish);
    std::vector<std::thread> readers;
    // Each reader counts in its own element, so the increments need no lock; the vector is read
    // only after the joins.
    std::vector<int> wrong(3, 0);
    for (int t = 0; t < 3; ++t)
        readers.emplace_back([&, t] {
            for (int i = 0; i < 500; ++i) {
                if (!c.View.IsMember("a", "name$")) ++wrong[t];
                if (c.View.IsMember("q", "name$")) ++wrong[t];
            }
        });
    for (int i = 0; i < 200; ++i)
        c.File.PutLine(1, c.View.EncodeLine(i % 2 ? "other$=x" : "other$=y"));
    for (std::thread& t : readers)
        t.join();
    EXPECT_EQ(wrong, std::vector<int>(3, 0));
    // The loop ended with i = 199, which is odd and wrote "other$=x". This edit therefore changes
    // the line, and a set kept from before it would answer false below.
    c.File.PutLine(1, c.View.EncodeLine("other$=y"));
    EXPECT_TRUE(c.View.IsMember("y", "other$"));
}

TEST(Collocations, ParseOfALine) {
    // No file is bound: Parse is given the line itself and uses the view only as its context.
    TTransSlownikKolokacji view(DictCollocations1, LangEnglish, LangPolish);
    struct Case {
        const char* Line;
        const char* Key;
        const char* WordClass;
        std::vector<std::string> Elements;
        const char* Conditions;
        const char* Translation;
        const char* Note;
    };
    // In the first line $2 takes the next word into its element, "v." becomes the word class, the
    // trailing {neg} a condition and {pot.} the note. DD yields the two elements DC and D. W
    // claims one word and WW two, so "out of" is split after W but stays one element in the fourth
    // line, as does "as if". A bar turns into a comma, blanks around separators go, and only the
    // first "=" ends the pattern. A key may lack its underscore.
    const Case cases[] = {
        {"take_ take $2 word off v. {neg} = zdjac {pot.}",
         "take",
         "v.",
         {"take", "$2 word", "off"},
         "<{neg}>",
         "zdjac",
         "{pot.}"},
        {"do_ DD do vt S = robic cos", "do", "", {"DC", "D", "do"}, "<vt><S>", "robic cos", ""},
        {"out_ W out of it {gen} = x", "out", "", {"W:out", "of", "it", "{gen}"}, "", "x", ""},
        {"look_ look WW a b as if out of = y", "look", "", {"look", "W:a b", "as if", "out of"}, "", "y", ""},
        {"key_ a| b , c = t = u", "key", "", {"a,b,c"}, "", "t = u", ""},
        {"nokey alone = z", "nokey", "", {"alone"}, "", "z", ""},
        {"slot_ $1 = v", "slot", "", {"$1"}, "", "v", ""},
        {"  ", "", "", {}, "", "", ""},
    };
    for (const Case& c : cases) {
        TKolokacja k;
        k.Parse(c.Line, view);
        EXPECT_EQ(k.Key, c.Key) << c.Line;
        EXPECT_EQ(k.WordClass, c.WordClass) << c.Line;
        EXPECT_EQ(k.Elements, c.Elements) << c.Line;
        EXPECT_EQ(k.Conditions, c.Conditions) << c.Line;
        EXPECT_EQ(k.Translation, c.Translation) << c.Line;
        EXPECT_EQ(k.Note, c.Note) << c.Line;
    }
}

TEST(Collocations, AlternativesSplitIntoLinesOfOneKey) {
    TCollocations c(DictCollocations1,
                    {"after_ look after sb,look after sth = X", "get_ get up = wstac;get off = wysiasc",
                     "go_ go home|house = do domu", "go_ go sth,away,sb = y", "nounder alone = z"},
                    DictCollocations1, LangEnglish, LangPolish);
    // Rewrites the five lines into eight (2 + 2 + 1 + 2 + 1), so the lines are read only
    // afterwards. Whole phrases parted by a comma share the translation, those parted by a
    // semicolon bring their own, "home|house" stays one element, and sb gets a line apart from
    // "sth,away".
    c.View.BuildIndex();
    const std::vector<std::string> lines = c.Lines();
    ASSERT_EQ(lines.size(), 8u);
    // One record serves all the calls, so Parse has to replace what the previous line left in it;
    // the lambda returns a copy.
    TKolokacja k;
    const auto parsed = [&](std::size_t i) {
        k.Parse(lines[i], c.View);
        return k;
    };
    EXPECT_EQ(parsed(0).Elements, (std::vector<std::string>{"look", "after", "sb"}));
    EXPECT_EQ(parsed(0).Translation, "X");
    EXPECT_EQ(parsed(1).Elements, (std::vector<std::string>{"look", "after", "sth"}));
    EXPECT_EQ(parsed(1).Translation, "X");
    EXPECT_EQ(parsed(2).Elements, (std::vector<std::string>{"get", "up"}));
    EXPECT_EQ(parsed(2).Translation, "wstac");
    EXPECT_EQ(parsed(3).Elements, (std::vector<std::string>{"get", "off"}));
    // The text after the semicolon has no key of its own and takes over that of its line.
    EXPECT_EQ(parsed(3).Key, "get");
    EXPECT_EQ(parsed(4).Elements, (std::vector<std::string>{"go", "home,house"}));
    EXPECT_EQ(parsed(5).Elements, (std::vector<std::string>{"go", "sb"}));
    EXPECT_EQ(parsed(6).Elements, (std::vector<std::string>{"go", "sth,away"}));

    // The shared words of alternatives move out of them, at the front or the back.
    EXPECT_EQ(KolokacjaFactorAlternatives("k_ a x,b x = t"), "k_  a,b  x = t");
    std::string line = "k_ a sth,time$ = t";
    std::string second;
    EXPECT_TRUE(KolokacjaSplitPlaceholder(line, second));
    EXPECT_EQ(line, "k_ a sth = t");
    EXPECT_EQ(second, "k_ a time$ = t");
    // Only the pattern is split; placeholders after the "=" belong to the translation.
    line = "k_ a = sb,sth";
    EXPECT_FALSE(KolokacjaSplitPlaceholder(line, second));
}

TEST(Collocations, CategoriesAreSpelledOutAndLookedUpByKey) {
    TCategories cats(DictCategories, {"country$=Spain,the Netherlands,land$", "land$=Poland {x}"},
                     LangEnglish);
    TCollocations c(DictCollocations1,
                    {"go_ go to country$ = jechac do", "go_ go to $1 sb$ unknown$ = isc",
                     "live_ live in country$ = mieszkac", "live_ live well = zyc dobrze"},
                    DictCollocations1, LangEnglish, LangPolish);
    // The order matters: land$ has to be resolved inside country$ first, because the collocations
    // then take over the finished member lists.
    cats.View.ExpandReferences();
    c.View.BuildIndex();
    c.View.ExpandCategories(cats.View);
    // Inside a member the blank becomes \x89, so that "the Netherlands" remains one element when
    // the line is split at blanks, and {x} becomes <<x>>.
    EXPECT_EQ(c.Lines()[0], "go_ go to Spain,the\x89Netherlands,Poland\x89<<x>> = jechac do");
    // The placeholder sb$ is kept, while a category that is not in the file is replaced by xxxx.
    EXPECT_EQ(c.Lines()[1], "go_ go to $1 sb$ xxxx = isc");

    int index = -1;
    ASSERT_TRUE(c.View.FindWord("live", index));
    EXPECT_EQ(index, 2);
    ASSERT_EQ(c.View.Found.Count(), 2);
    EXPECT_EQ(c.View.Found.Get(1)->Translation, "zyc dobrze");
    EXPECT_EQ(c.View.Found.Get(2), nullptr);
    ASSERT_TRUE(c.View.FindWord("go", index));
    EXPECT_EQ(index, 0);
    EXPECT_EQ(c.View.Found.Count(), 2);
    EXPECT_FALSE(c.View.FindWord("run", index));
    // A failed look-up also empties Found, so no records of the previous key remain.
    EXPECT_EQ(c.View.Found.Count(), 0);
    EXPECT_EQ(c.View.RecordAt(3).Key, "live");
    EXPECT_EQ(c.View.RecordAt(9).Key, "live"); // out of range: unchanged
}

// Another client's view reading while the rewrites run sees the lines
// before or after them, never half.
TEST(Collocations, RewritesWhileAnotherViewReads) {
    std::vector<std::string> lines;
    // The keys run from k1000 to k1199, all of one width, so their order as text is also their
    // numeric order. The semicolon in each line makes 400 lines out of 200.
    for (int i = 0; i < 200; ++i)
        lines.push_back("k" + std::to_string(1000 + i) + "_ a b;c d = t");
    TCollocations c(DictCollocations1, lines, DictCollocations1, LangEnglish, LangPolish);
    TTransSlownikKolokacji reader(DictCollocations1, LangEnglish, LangPolish);
    reader.Coded = c.View.Coded;
    reader.Bind(&c.File);
    std::thread t([&] {
        for (int round = 0; round < 200; ++round) {
            const int count = c.File.Count();
            // Any other count would mean that the reader had met a rewrite halfway.
            EXPECT_TRUE(count == 200 || count == 400) << count;
            int index = 0;
            reader.FindWord("k1100", index);
        }
    });
    c.View.BuildIndex();
    t.join();
    EXPECT_EQ(c.File.Count(), 400);
    int index = 0;
    // After the join the reader's own view must find both halves of the line, "a b" and "c d",
    // though the index was built through the other view.
    ASSERT_TRUE(reader.FindWord("k1100", index));
    EXPECT_EQ(reader.Found.Count(), 2);
}

} // namespace
