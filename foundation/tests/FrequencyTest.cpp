/*
 * Checks counting of words in a sorted list, text reports over a collection of such lists, and the
 * binary file the collection is saved to and loaded from. Tests feed words through Count and
 * compare a list flattened by Dump, so one string shows order and counts together. Tests that
 * touch the disk work in a TempFolder of their own and set file contents against literals such as
 * ExampleFile. Several tests reuse one object from step to step, so a later expectation depends on
 * the sorting, deleting or resizing done before it.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "foundation/untCollation.h"
#include "foundation/untFrequency.h"

namespace fs = std::filesystem;

namespace {

// The process id keeps test programs running side by side apart, and the serial keeps folders
// apart within one process. The folder lives as long as the object, so paths from File are useful
// only while it is in scope.
class TempFolder {
  public:
    TempFolder() {
        static int serial = 0;
        path_ = fs::temp_directory_path() /
                ("vertanix-freq-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        fs::create_directories(path_);
    }
    ~TempFolder() {
        // The error code overload keeps a failed removal from throwing out of the destructor,
        // which would end the test program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string File(const char* name) const { return (path_ / name).string(); }
    int EntryCount() const {
        return static_cast<int>(std::distance(fs::directory_iterator(path_), fs::directory_iterator()));
    }

  private:
    fs::path path_;
};

// Binary mode keeps CR LF pairs as they are; a file that cannot be opened reads as an empty
// string.
std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    // The unnamed stream closes at the end of the statement, so the bytes are in the file before
    // the caller loads it.
    std::ofstream(path, std::ios::binary) << bytes;
}

// The list as "word=count" items, to compare whole lists at once.
std::string Dump(const TFrekwencjaListaNowa& list) {
    std::string s;
    for (int i = 0; i < list.Count(); ++i)
        s += list.Words(i) + "=" + std::to_string(list.Counts(i)) + " ";
    return s;
}

void Count(TFrekwencjaListaNowa& list, std::initializer_list<const char*> words) {
    for (const char* w : words)
        list.AddWord(w);
}

// One list: a 1, b 2.
const std::string ExampleFile("\x01\0\0\0\x06\0\0\0a\r\nb\r\n\x01\0\0\0\x02\0\0\0", 22);

} // namespace

TEST(Frequency, CountsInCollationOrder) {
    TFrekwencjaListaNowa list;
    Count(list, {"b", "a", "b"});
    EXPECT_EQ(Dump(list), "a=1 b=2 ");
    // Alphabet 0 compares bytes: letter case makes two words, capitals first.
    Count(list, {"ala", "Ala", "ala"});
    EXPECT_EQ(Dump(list), "Ala=1 a=1 ala=2 b=2 ");
    // A soft hyphen is ignored by the collation: counted under the first spelling.
    list.AddWord("a\xAD"
                 "la");
    EXPECT_EQ(list.Counts(2), 3);

    // Four words use indexes 0 to 3, so 4 is the first one past the end. Such reads give an empty
    // word or a zero count, and Delete answers false.
    EXPECT_EQ(list.Words(4), "");
    EXPECT_EQ(list.Words(-1), "");
    EXPECT_EQ(list.Counts(4), 0);
    EXPECT_FALSE(list.Delete(4));
    EXPECT_TRUE(list.Delete(0));
    EXPECT_EQ(Dump(list), "a=1 ala=3 b=2 ");
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST(Frequency, SortAndReport) {
    TFrekwencja freq;
    Count(*freq.Add(), {"x", "y", "y", "z", "z", "z"});
    // A list without words still gets its heading and closing bar in the report.
    freq.Add();
    std::vector<std::string> lines;
    freq.Report(lines, true);
    const std::string bar(37, '=');
    EXPECT_EQ(lines, (std::vector<std::string>{"Frekwencja: 1", "", "z - 3", "y - 2", "x - 1", "", bar,
                                               "Frekwencja: 2", "", "", bar}));
    // The list stays sorted by count.
    EXPECT_EQ(Dump(*freq.Lists(0)), "z=3 y=2 x=1 ");

    TFrekwencjaListaNowa list;
    Count(list, {"b", "a", "b"});
    lines.clear();
    list.ToStrings(lines, false);
    EXPECT_EQ(lines, (std::vector<std::string>{"a - 1", "b - 2"}));

    TempFolder folder;
    const std::string file = folder.File("report.txt");
    // Passing false asks for no sorting, yet z comes first because the earlier Report left the
    // list ordered by count. In the file CR LF follows the last line too.
    ASSERT_TRUE(freq.SaveReportToFile(file, false));
    EXPECT_EQ(ReadBytes(file), "Frekwencja: 1\r\n\r\nz - 3\r\ny - 2\r\nx - 1\r\n\r\n" + bar +
                                   "\r\nFrekwencja: 2\r\n\r\n\r\n" + bar + "\r\n");
}

TEST(Frequency, FileBytes) {
    // The bytes hold a four-byte list count, low byte first, then per list a four-byte text
    // length, the words with CR LF, and a four-byte count per word. ExampleFile is 4 + 4 + 6 + 8 =
    // 22 bytes; two empty lists take 4 + 4 + 4 = 12.
    struct Case {
        const char* name;
        int lists;
        bool withWords;
        std::string bytes;
    } cases[] = {
        {"example", 1, true, ExampleFile},
        {"empty collection", 0, false, std::string(4, '\0')},
        {"two empty lists", 2, false, std::string("\x02", 1) + std::string(11, '\0')},
    };
    TempFolder folder;
    for (const Case& c : cases) {
        TFrekwencja freq;
        freq.SetCount(c.lists);
        if (c.withWords) Count(*freq.Lists(0), {"b", "b", "a"});
        const std::string file = folder.File("freq.bin");
        ASSERT_TRUE(freq.SaveToFile(file)) << c.name;
        EXPECT_EQ(ReadBytes(file), c.bytes) << c.name;

        TFrekwencja loaded;
        // Loading must replace this list, not append to it: for the empty collection the count has
        // to drop from 1 to 0.
        Count(*loaded.Add(), {"old"});
        ASSERT_TRUE(loaded.LoadFromFile(file)) << c.name;
        ASSERT_EQ(loaded.Count(), c.lists) << c.name;
        for (int i = 0; i < c.lists; ++i)
            EXPECT_EQ(Dump(*loaded.Lists(i)), Dump(*freq.Lists(i))) << c.name;
    }
    // Saving over the old file leaves nothing else behind.
    EXPECT_EQ(folder.EntryCount(), 1);
}

TEST(Frequency, LoadKeepsFileOrderAndSplitsAtAnyLineBreak) {
    // The text is 8 bytes long: c, CR, b, LF, a, CR LF and z, which counts as a word without a
    // break after it. The words are out of alphabetical order, so sorting during the load would
    // show.
    std::string bytes("\x01\0\0\0\x08\0\0\0c\rb\na\r\nz", 16);
    for (int count : {5, 6, 7, 8})
        bytes += std::string(1, static_cast<char>(count)) + std::string(3, '\0');
    std::istringstream in(bytes);
    TFrekwencja freq;
    ASSERT_TRUE(freq.LoadFromStream(in));
    EXPECT_EQ(Dump(*freq.Lists(0)), "c=5 b=6 a=7 z=8 ");
}

TEST(Frequency, MissingAndDamagedFiles) {
    TempFolder folder;
    TFrekwencja freq;
    Count(*freq.Add(), {"kept"});
    EXPECT_TRUE(freq.LoadFromFile(folder.File("missing.bin")));
    EXPECT_EQ(Dump(*freq.Lists(0)), "kept=1 ");

    // Every cut of a good file fails without leaving a word without its count.
    const std::string file = folder.File("cut.bin");
    // Length 0 is part of the loop: an empty file fails, while the missing file above loads with
    // success and changes nothing.
    for (std::size_t len = 0; len < ExampleFile.size(); ++len) {
        WriteBytes(file, ExampleFile.substr(0, len));
        TFrekwencja cut;
        EXPECT_FALSE(cut.LoadFromFile(file)) << len;
        for (int i = 0; i < cut.Count(); ++i)
            for (int w = 0; w < cut.Lists(i)->Count(); ++w)
                EXPECT_GT(cut.Lists(i)->Counts(w), 0) << len;
    }
    // The lists read before the cut stay.
    WriteBytes(file, ExampleFile.substr(0, 18));
    // 18 bytes are 4 + 4 + 6 + 4, which ends after the count of a. The text of b was read but its
    // count was not, so b is left out.
    TFrekwencja part;
    EXPECT_FALSE(part.LoadFromFile(file));
    ASSERT_EQ(part.Count(), 1);
    EXPECT_EQ(Dump(*part.Lists(0)), "a=1 ");

    // Counts that no data backs.
    const std::string bad[] = {
        std::string("\xFF\xFF\xFF\x7F", 4), // 2147483647 lists
        std::string("\xFF\xFF\xFF\xFF", 4), // -1 lists
        std::string("\x01\0\0\0\xFF\xFF\xFF\x7F"
                    "ab",
                    10), // text longer than the file
    };
    for (const std::string& bytes : bad) {
        WriteBytes(file, bytes);
        TFrekwencja damaged;
        EXPECT_FALSE(damaged.LoadFromFile(file));
        // The third input announces one list before its text runs out, so a single list may
        // remain.
        EXPECT_LE(damaged.Count(), 1);
    }

    // A file that cannot be written is reported and leaves no file.
    EXPECT_FALSE(freq.SaveToFile(folder.File("no-such-folder/freq.bin")));
    EXPECT_FALSE(freq.SaveReportToFile(folder.File("no-such-folder/report.txt"), false));
}

TEST(Frequency, FilesThatAreNotRegularFilesFailWithoutHanging) {
    TempFolder folder;
    const std::string fifo = folder.File("freq.fifo");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // -1 means the load is still running, 0 that it failed and 1 that it succeeded.
    std::atomic<int> result{-1};
    // Opening a pipe for reading normally waits for a writer. A thread of its own lets the test
    // notice that wait instead of hanging with it.
    std::thread loader([&] {
        TFrekwencja freq;
        result = freq.LoadFromFile(fifo) ? 1 : 0;
    });
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (result < 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Taken before the writer below is opened, since that can let a waiting load finish and hide
    // the delay.
    const bool finished = result >= 0;
    // A writer that leaves at once lets a blocked open go on.
    if (!finished) ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));
    // Destroying a thread that was not joined ends the program, so this comes before the
    // expectations and the end of the test.
    loader.join();
    EXPECT_TRUE(finished) << "the load waited for a writer of the pipe";
    EXPECT_EQ(result, 0) << "a pipe is no frequency file";

    TFrekwencja freq;
    EXPECT_FALSE(freq.LoadFromFile(folder.File(".")));
}

TEST(Frequency, SetCountAndDelete) {
    TFrekwencja freq;
    for (const char* w : {"a", "b", "c", "d", "e"})
        freq.Add()->AddWord(w);
    // Shrinking drops lists from the end, so a, b and c stay and index 3 has no list.
    freq.SetCount(3);
    ASSERT_EQ(freq.Count(), 3);
    EXPECT_EQ(freq.Lists(2)->Words(0), "c");
    EXPECT_EQ(freq.Lists(3), nullptr);
    // Growing again adds an empty list; the dropped "d" does not come back.
    freq.SetCount(4);
    EXPECT_EQ(freq.Lists(3)->Count(), 0);
    freq.Delete(0);
    // An index past the end is ignored: four lists less the one deleted at 0 leave three.
    freq.Delete(7);
    EXPECT_EQ(freq.Lists(0)->Words(0), "b");
    EXPECT_EQ(freq.Count(), 3);
    freq.SetCount(-1);
    EXPECT_EQ(freq.Count(), 0);
}

TEST(Frequency, CountsManyDistinctWordsQuickly) {
    // Each new word used to be inserted into the sorted list at once, moving
    // half the list every time: most of a minute for 200,000 words.
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    TFrekwencjaListaNowa list;
    // A fixed seed gives the same words on each run. Unsigned arithmetic wraps at 2^32, which the
    // generator relies on.
    std::uint32_t seed = 7;
    const auto word = [](std::uint32_t n) { return "w" + std::to_string(n % 1000003); };
    for (int i = 0; i < 200000; ++i) {
        seed = seed * 1103515245u + 12345u;
        // The low bits of such a generator repeat after short cycles, so they are shifted out
        // before the number becomes a word.
        list.AddWord(word(seed >> 4));
        if (i == 100000) list.AddWord(list.Words(0)); // words already joined and new ones after
        if (i % 4096 == 0) {
            ASSERT_TRUE(Clock::now() < deadline) << "still counting at " << i;
        }
    }
    std::int64_t total = 0;
    for (int i = 0; i < list.Count(); ++i) {
        total += list.Counts(i);
        // Strictly less proves two things at once: the list is sorted, and no two neighbours are
        // the same word to the collation.
        if (i > 0) {
            ASSERT_LT(CompareLangWords(list.Words(i - 1), list.Words(i), 0, StandardCompareFlags), 0) << i;
        }
    }
    // 200000 words from the loop plus the one added again at step 100000.
    EXPECT_EQ(total, 200001);
    EXPECT_GT(list.Count(), 150000);
    EXPECT_TRUE(Clock::now() < deadline);
}
