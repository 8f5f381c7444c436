// How long a typed word that matches nothing takes against one that is a
// headword, on a Polish dictionary of 300,000 headwords with a forms index
// of as many forms: the miss goes the whole road (user dictionary, the
// relaxed main look-up, the forms index, the affix rules, the diminutive
// rules and the nearest headword). Run by hand:
//   lookup_tests --gtest_also_run_disabled_tests --gtest_filter='*Speed*'
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <iostream>
#include <vector>

#include "lookup/tests/LookupFixture.h"
#include "lookup/untDictionaryLookup.h"

namespace {

// Words of five letters in alphabetical order of their letters.
std::string WordOf(int n) {
    static const char letters[] = "abcdefghijlmnoprstuwz";
    std::string word;
    for (int i = 0; i < 5; ++i) {
        word.insert(word.begin(), letters[n % 21]);
        n /= 21;
    }
    return word;
}

double MedianMicroseconds(const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < 41; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

class LookupSpeed : public LookupTest {};

TEST_F(LookupSpeed, DISABLED_AMissAlongTheWholeRoadAgainstAnExactHit) {
    const std::filesystem::path folder = dir_ / "big";
    std::filesystem::create_directories(folder);
    constexpr int Headwords = 300000;
    {
        std::ofstream main(folder / "polesp2.sg.txt");
        std::ofstream forms(folder / "pol2.so.txt");
        for (int i = 0; i < Headwords; ++i) {
            main << WordOf(i) << " _##11 casa *2, hogar *1\n";
            forms << WordOf(i) << "a\\{{#182}}" << WordOf(i) << "\n";
        }
    }
    for (const char* name : {"polesp2.sg", "pol2.so"}) {
        const std::string command = std::string("'") + VERTANIX_DICTOOL + "' build '" +
                                    (folder / (std::string(name) + ".txt")).string() + "' '" +
                                    (folder / name).string() + "' >/dev/null";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }
    set_ = std::make_unique<TZestawSlownikow>(LangPolish, LangSpanish);
    TPodZestawSlownikow& views = set_->SubSet(3);
    SetDictionaryDataFolder(folder.string() + "/");
    set_->Open(true, false, std::string(), folder.string() + "/", false);
    SetDictionaryDataFolder("");
    ASSERT_EQ(views.MainView.Count(), Headwords);
    TDictionaryLookup lookup(views, LangPolish, LangSpanish, TFindOptionSettings());

    // A headword, and a diminutive "-cika" whose candidates hold letters
    // (y, k) that no headword has, so none is confirmed.
    const std::string hit = WordOf(Headwords / 2);
    const std::string miss = WordOf(Headwords / 3).substr(0, 3) + "ykcika";
    ASSERT_EQ(lookup.Lookup(hit).HitEntry, Headwords / 2);
    const TLookupResult missed = lookup.Lookup(miss);
    ASSERT_TRUE(missed.Nearest);
    ASSERT_FALSE(missed.Found());
    const double hitTime = MedianMicroseconds([&] { lookup.Lookup(hit); });
    const double missTime = MedianMicroseconds([&] { lookup.Lookup(miss); });
    std::cout << "exact hit " << hitTime << " us, miss along the whole road " << missTime << " us, ratio "
              << missTime / hitTime << "\n";
    EXPECT_LE(missTime / hitTime, 50.0);
}

} // namespace
