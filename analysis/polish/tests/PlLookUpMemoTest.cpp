#include <string>
#include <thread>
#include <vector>

#include "analysis/polish/tests/PlFixture.h"
#include "analysis/polish/untLookUpMemoPl.h"
#include "dictionaries/untZestawSlownikow.h"

using namespace pl_test;

namespace {

// Forms of every kind the look-up meets: a name and case forms of names,
// capitals inside and at the start of a sentence, forms of the forms index,
// participles, a hyphenated form, a lower-case name that is also a word, an
// unknown word and repeats.
const std::vector<const char*> Tokens = {
    "Jan",   "czyta",   "książkę", "w",      "Krakowie", "Czyta",    "CZYTA",          "czytałem", "nie",
    "ma",    "czasu",   "z",       "Warszawy", "do",     "Krakowa",  "biało-czerwony", "widzi",    "się",
    "domu",  "qwx",     "czyta",   "Jan",    "w",        "Krakowie", "książkę",        "dobry",    "szybko"};

// Everything the look-up leaves on the words: texts, letter case, features
// and each reading with its entry.
std::string Described(TPlText& t) {
    std::string s;
    for (int i = 0; i < t.Words().WordCount(); ++i) {
        TWypSlowoPl& w = t.W(i);
        s += w.Text + "/" + w.WrittenText + "/" + std::to_string(w.CapitalInitial) +
             std::to_string(w.EachWordCapital) + std::to_string(w.AllUpper) + " " + std::to_string(w.WordClass) +
             " " + std::to_string(w.Derivations) + " " + w.FormPrefix + "|" + w.FormSuffix + "\n";
        for (int f = 0; f < 256; ++f)
            if (w.HasFeature(f)) s += std::to_string(f) + ",";
        s += "\n";
        for (int r = 0; r < w.Readings.Count(); ++r) {
            const TZnaczenie& z = w.Readings.Get(r);
            s += "  " + z.Lemma + " " + std::to_string(z.DictionaryType) + " " + std::to_string(z.EntryIndex) + " " +
                 std::to_string(z.Priority) + " " + std::to_string(z.PosCode) + " " +
                 std::to_string(z.Paradigm) + " " + std::to_string(z.WordClass) + " " + std::to_string(z.Gender) +
                 " " + z.Entry.Headword + "=" + z.Entry.SubRecords.ToText() + "\n";
        }
    }
    return s;
}

std::string LookedUp(const std::vector<const char*>& tokens) {
    TPlText t;
    for (const char* token : tokens) t.Add({token});
    return Described(t);
}

// The full look-up, every search done again.
std::string FullLookUp(const std::vector<const char*>& tokens) {
    TLookUpMemoPl::Use(false);
    std::string described = LookedUp(tokens);
    TLookUpMemoPl::Use(true);
    return described;
}

} // namespace

TEST(PolishLookUpMemo, AnswersAsTheFullLookUpAndAgainFromTheMemo) {
    const std::string full = FullLookUp(Tokens);
    ASSERT_NE(full.find(Pl("czytać")), std::string::npos);
    ASSERT_NE(full.find(Pl("Kraków")), std::string::npos);
    EXPECT_EQ(LookedUp(Tokens), full);
    // The same text again: every search is answered by the memo.
    const TLookUpMemoCounts before = TLookUpMemoPl::Counts();
    EXPECT_EQ(LookedUp(Tokens), full);
    EXPECT_GT(TLookUpMemoPl::Counts().Hits, before.Hits);
    EXPECT_EQ(TLookUpMemoPl::Counts().Misses, before.Misses);
}

TEST(PolishLookUpMemo, AUserDictionaryEditIsSeenAtTheNextWord) {
    TPlText t;
    TTransSlownikGlowny& user = t.Text.Dictionaries->UserView;
    const auto add = [&user](const char* headword) {
        return user.AddEntry(headword, "xuq", PosNoun, TCharSet(), false, true, "", false, "", "") >= 0;
    };
    const auto remove = [&user](const char* headword) { return user.DeleteEntry(user.IndexOfWord(headword)); };
    // A user dictionary with another word: its misses are kept too.
    ASSERT_TRUE(add("qwy"));
    const std::vector<const char*> tokens = {"qwx", "czyta", "qwx"};
    const std::string unknown = LookedUp(tokens);
    EXPECT_EQ(LookedUp(tokens), unknown);
    // Between two words of one text, as an edit in the dictionary window
    // lands between two sentences.
    t.Add({"qwx"});
    EXPECT_EQ(t.W(0).Readings.Count(), 0);
    ASSERT_TRUE(add("qwx"));
    t.Add({"qwx"});
    ASSERT_GT(t.W(1).Readings.Count(), 0);
    EXPECT_TRUE(t.W(1).Readings.Get(0).IsFromUserDictionary());
    const std::string added = LookedUp(tokens);
    EXPECT_EQ(FullLookUp(tokens), added);
    EXPECT_NE(added, unknown);
    ASSERT_TRUE(remove("qwx"));
    EXPECT_EQ(LookedUp(tokens), unknown);
    ASSERT_TRUE(remove("qwy"));
}

// Each worker keeps its own memo: workers looking up at once answer as the
// full look-up does.
TEST(PolishLookUpMemo, TwoWorkersAtOnce) {
    const std::string full = FullLookUp(Tokens);
    std::string answers[2][3];
    std::thread workers[2];
    for (int k = 0; k < 2; ++k)
        workers[k] = std::thread([&answers, k] {
            for (std::string& answer : answers[k]) answer = LookedUp(Tokens);
        });
    for (std::thread& worker : workers) worker.join();
    for (const auto& worker : answers)
        for (const std::string& answer : worker) EXPECT_EQ(answer, full);
}
