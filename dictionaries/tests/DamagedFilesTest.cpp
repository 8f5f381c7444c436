// Dictionary files that were cut, overwritten with other bytes or grown out
// of shape: a load must finish, tell what it could not read, and leave a
// file that every view operation can walk without a crash or a hang.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "MainViews.h"

namespace fs = std::filesystem;

namespace {

class DamagedDictionaryFile : public ::testing::Test {
  protected:
    void SetUp() override {
        static int counter = 0;
        folder_ = fs::temp_directory_path() /
                  ("damaged_dict_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    std::string Write(const std::string& bytes) {
        const std::string name = (folder_ / "damaged.sg").string();
        std::ofstream(name, std::ios::binary) << bytes;
        return name;
    }

    fs::path folder_;
};

// Reads every entry the way the windows and the translation do, and looks
// up a few words; what matters is that it ends.
void WalkEveryEntry(TMainDictionary& d) {
    TTransSlownikGlowny& v = *d.View;
    v.RebuildMainPositions();
    for (int i = 0; i < v.Count(); ++i) {
        v.EntryAt(i);
        v.EntryTextAt(i);
        v.MainPositionAt(i);
    }
    for (const char* word : {"a", "casa", "", "\xFF", "_"})
        d.IndexOf(word);
}

std::string Repeat(const std::string& s, int n) {
    std::string out;
    out.reserve(s.size() * static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

} // namespace

TEST_F(DamagedDictionaryFile, LoadsWhatItCanAndEveryEntryReads) {
    TMainDictionary probe(SpanishPolishView());
    const auto enc = [&](const std::string& line) { return probe.View->EncodeLine(line); };
    std::string allBytes;
    for (int c = 0; c < 256; ++c)
        allBytes += static_cast<char>(c);

    struct TCase {
        const char* what;
        std::string bytes;
        bool loads;
        int minLines; // lines at least that must come through
    };
    const TCase cases[] = {
        {"empty file", "", true, 0},
        {"only line ends", "\n\r\n\n\r\n", true, 0},
        {"lone carriage returns", "\r\r\r", false, 0},
        {"every byte value", Repeat(allBytes, 64), false, 0},
        {"good lines around binary ones",
         enc("alto _##4 wysoki") + "\n" + allBytes + "\n" + enc("casa _##1 dom") + "\n", true, 2},
        {"NUL bytes inside a line", enc("casa _##1 dom") + std::string(3, '\0') + "\n" + enc("dos _##1 dwa"),
         true, 1},
        {"cut in the middle of a line", enc("alto _##4 wysoki") + "\n" + enc("casa _##1 dom").substr(0, 5),
         true, 1},
        {"a line of four megabytes", enc("casa _##1 " + std::string(4 << 20, 'x')) + "\n", true, 1},
        {"four megabytes without a line end", std::string(4 << 20, '\x01'), false, 0},
        {"only separators", enc(Repeat("_##,;", 20000)) + "\n", true, 1},
        {"only code markers", enc("a _" + Repeat("##", 50000)) + "\n", true, 1},
        {"unclosed brackets", enc("a _##1 (((({{{{[[[[<<<<" + Repeat("(", 10000)) + "\n", true, 1},
        {"a reference without a word", enc("a _##1 ==") + "\n" + enc("b _ == == ==") + "\n", true, 2},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.what);
        TMainDictionary d(SpanishPolishView());
        EXPECT_EQ(d.File.LoadFromFile(Write(c.bytes), false), c.loads);
        EXPECT_GE(d.File.Count(), c.minLines);
        if (!c.loads) {
            EXPECT_FALSE(d.File.BadLines().empty());
        }
        for (const TBadLine& bad : d.File.BadLines()) {
            EXPECT_GE(bad.LineNumber, 1);
            EXPECT_FALSE(bad.Reason.empty());
        }
        WalkEveryEntry(d);
    }
}

TEST_F(DamagedDictionaryFile, LinesFullOfReferencesReadInTime) {
    // Every entry refers to the next one twice and to words that are missing
    // many times over; each headword is spliced in once, and the reading of
    // a long line of references stays about linear.
    std::vector<std::string> lines;
    const int chain = 40;
    for (int i = 0; i < chain; ++i) {
        const std::string next = "w" + std::to_string(100 + i + 1);
        lines.push_back("w" + std::to_string(100 + i) + " _##1 x, ==" + next + ", ==" + next);
    }
    lines.push_back("zy _##1 " + Repeat("y, ==nada, ", 20000) + "y");
    // 3.5 MB: each splice used to move all that followed it.
    const int huge = 320000;
    lines.push_back("zz _##1 " + Repeat("y, ==nada, ", huge) + "y");
    TMainDictionary d(SpanishPolishView(), lines);
    const auto start = std::chrono::steady_clock::now();
    const std::string first = d.View->EntryTextAt(0);
    EXPECT_LT(first.size(), 4000u) << "every headword once";
    const std::string many = d.View->EntryTextAt(d.View->Count() - 2);
    EXPECT_EQ(many.find("=="), std::string::npos);
    EXPECT_NE(many.find("nada"), std::string::npos);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));

    const auto hugeStart = std::chrono::steady_clock::now();
    const std::string all = d.View->EntryTextAt(d.View->Count() - 1);
    // Well under a second in a plain build; the rest is room for sanitizers.
    EXPECT_LT(std::chrono::steady_clock::now() - hugeStart, std::chrono::seconds(4));
    EXPECT_EQ(all.find("=="), std::string::npos);
    int missing = 0;
    for (std::size_t at = all.find(" nada "); at != std::string::npos; at = all.find(" nada ", at + 1))
        ++missing;
    EXPECT_EQ(missing, huge) << "every missing word kept where it stood";

    // Polish lines move what follows a reference behind the first
    // sub-record of the spliced entry: here all the rest of the line.
    TMainDictionary pl(PolishSpanishView(), {"a _##1 " + Repeat("x, ==b, ", huge) + "y", "b _##1 dom"});
    const auto polishStart = std::chrono::steady_clock::now();
    const std::string polish = pl.View->EntryTextAt(0);
    EXPECT_LT(std::chrono::steady_clock::now() - polishStart, std::chrono::seconds(4));
    EXPECT_EQ(polish.find("=="), std::string::npos);
    EXPECT_NE(polish.find("dom"), std::string::npos);
}
