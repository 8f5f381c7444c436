#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "lookup/tests/LookupFixture.h"
#include "lookup/untPisowniaFunkcje.h"
#include "lookup/untPisowniaFunkcjeTables.h"
#include "settings/untFindOptions.h"

namespace {

std::string Pl(const char* utf8) { return Lit(utf8, LangPolish); }
std::string Es(const char* utf8) { return Lit(utf8, LangSpanish); }

// ---- The rounds of the known-word test

struct TStripCase {
    TLanguageId Lang;
    std::string Word;
    std::vector<std::string> Known; // what the look-up finds
    bool Expected;
    std::vector<std::string> Tried; // every word looked up, in order
};

TEST(KnownWordTest, StripsCliticsArticlesAndPunctuationRoundByRound) {
    const std::vector<TStripCase> cases{
        {LangEnglish, "isn't", {"is"}, true, {"isn't", "is"}},
        {LangEnglish, "isn't", {"isn't"}, true, {"isn't"}},
        {LangEnglish, "cat's", {}, false, {"cat's", "cat"}},
        {LangFrench, "l'homme", {"homme"}, true, {"l'homme", "homme"}},
        {LangFrench, "jusqu'ici", {"ici"}, true, {"jusqu'ici", "ici"}},
        {LangItalian, "dell'anno", {"anno"}, true, {"dell'anno", "anno"}},
        // Spanish drops the opening mark first, the closing one a round later.
        {LangSpanish, Es("¿qué?"), {Es("qué")}, true, {Es("¿qué?"), Es("qué?"), Es("qué")}},
        {LangSpanish, Es("¡hola"), {}, false, {Es("¡hola"), Es("hola")}},
        // The byte of "¿" is "ż" in Polish text: a Polish word keeps it.
        {LangPolish, Pl("żaba"), {}, false, {Pl("żaba")}},
        {LangPolish, "\"kot\"", {"kot"}, true, {"\"kot\"", "kot\"", "kot"}},
        {LangPolish, "-kot", {}, false, {"-kot", "kot"}},
        {LangPolish, "kot)", {"kot"}, true, {"kot)", "kot"}},
        // Punctuation alone strips down to nothing and counts as known.
        {LangPolish, "...", {}, true, {"...", "..", "."}},
        {LangPolish, "kot", {}, false, {"kot"}},
        // No English clitic for another language.
        {LangPolish, "isn't", {}, false, {"isn't"}},
    };
    for (const TStripCase& c : cases) {
        std::vector<std::string> tried;
        const bool known = IsKnownWordBy(c.Word, c.Lang, [&](std::string_view w) {
            tried.emplace_back(w);
            return std::find(c.Known.begin(), c.Known.end(), w) != c.Known.end();
        });
        EXPECT_EQ(known, c.Expected) << c.Word;
        EXPECT_EQ(tried, c.Tried) << c.Word;
    }
}

// ---- Candidates

std::vector<std::string> Each(const std::string& letters, const std::function<std::string(char)>& make,
                              char except = 0) {
    std::vector<std::string> r;
    for (char c : letters)
        if (c != except) r.push_back(make(c));
    return r;
}

void Append(std::vector<std::string>& to, const std::vector<std::string>& items) {
    to.insert(to.end(), items.begin(), items.end());
}

TEST(SpellingCandidatesTest, SpanishShortWordInOrderWithChangesInsideRunsDropped) {
    // Spanish has no cluster list, so a change that makes or touches a run
    // of two vowels or two consonants is dropped.
    const std::string vowels = Es("aeiouyáéíóúü");            // in byte order
    const std::string consonants = Es("bcdfghjklmnpqrstvwxzñ"); // in byte order
    std::vector<std::string> expected{"ol", "so"};              // "sl" is a run
    // No transposition: "osl" and "slo" both make "sl".
    Append(expected, Each(vowels, [](char v) { return std::string(1, v) + "sol"; }));
    Append(expected, Each(vowels, [](char v) { return "sol" + std::string(1, v); }));
    Append(expected, Each(consonants, [](char c) { return std::string(1, c) + "ol"; }, 's'));
    Append(expected, Each(vowels, [](char v) { return "s" + std::string(1, v) + "l"; }, 'o'));
    Append(expected, Each(consonants, [](char c) { return "so" + std::string(1, c); }, 'l'));
    std::vector<std::string> list{"left over"};
    SpellingCandidates("sol", LangSpanish, list);
    EXPECT_EQ(list, expected);

    // "io" is a run: only changes that keep clear of it stay.
    expected = {"ro", "ri", "iro"};
    Append(expected, Each(vowels, [](char v) { return std::string(1, v) + "rio"; }));
    Append(expected, Each(consonants, [](char c) { return "ri" + std::string(1, c) + "o"; })); // splits the run
    Append(expected, Each(consonants, [](char c) { return "ri" + std::string(1, c); }));
    SpellingCandidates("rio", LangSpanish, list);
    EXPECT_EQ(list, expected);

    SpellingCandidates("a", LangSpanish, list);
    EXPECT_TRUE(list.empty());
    SpellingCandidates("", LangPolish, list);
    EXPECT_TRUE(list.empty());
}

TEST(SpellingCandidatesTest, CapitalisedPolishWordTakesCapitalsOnlyAtItsStart) {
    const std::string word = Pl("Ala");
    std::vector<std::string> list;
    SpellingCandidates(word, LangPolish, list);
    std::string inserted; // the letters put before the word
    std::string second;   // the letters put after its first letter
    for (const std::string& c : list) {
        if (c.size() != word.size() + 1) continue;
        if (c.substr(1) == word) inserted += c[0];
        if (c[0] == 'A' && c.substr(2) == "la" && c[1] != 'A') second += c[1];
    }
    for (char c : inserted) EXPECT_TRUE(IsLangUpper(static_cast<std::uint8_t>(c), LangPolish)) << inserted;
    for (char c : second) EXPECT_FALSE(IsLangUpper(static_cast<std::uint8_t>(c), LangPolish)) << second;
    EXPECT_FALSE(second.empty());
    EXPECT_NE(inserted.find('K'), std::string::npos) << inserted;
    EXPECT_NE(inserted.find(Pl("Ż")), std::string::npos) << inserted;

    // An all upper-case word takes capitals everywhere.
    SpellingCandidates("KOT", LangPolish, list);
    for (const std::string& c : list) EXPECT_EQ(PlUpperCase(c), c);
    EXPECT_TRUE(std::find(list.begin(), list.end(), "KOTY") != list.end());
}

TEST(SpellingCandidatesTest, PolishClustersAtTheStartInsideAndAtTheEnd) {
    struct TCase {
        const char* Word;
        int Position;
        bool Allowed;
    };
    const TCase cases[] = {
        {"przód", 1, true},  // "prz" begins words
        {"przód", 4, true},  // a single vowel between runs
        {"jeść", 3, true},   // "ść" ends words
        {"śćeg", 1, false},  // ... but never begins one
        {"wzór", 1, true},   // "wz" begins words
        {"awza", 2, true},   // ... and stands inside them
        {"kawz", 3, false},  // ... but never ends one
        {"kaqxa", 3, false}, // "qx" nowhere
        {"Przód", 1, true},  // compared in lower case
        {"bxqa", 4, false},  // a change at the start of its run: the run before it counts
        {"axqb", 1, false},  // a change at the end of its run: the run after it counts
        {"kot", 2, true},    // single letters
        {"ko-t", 3, true},   // a sign is a run of its own
        {"kot", 4, true},    // past the end (a deletion of the last letter) ...
        {"kawz", 5, false},  // ... checks the run that now ends the word
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ClusterAllowed(Pl(c.Word), c.Position, LangPolish), c.Allowed) << c.Word << " at " << c.Position;

    const TClusterRun run = ClusterBounds(Pl("przód"), 2, LangPolish);
    EXPECT_EQ(run.From, 1);
    EXPECT_EQ(run.To, 4);
    EXPECT_EQ(ClusterBounds("ko-t", 3, LangPolish).Length(), 1);
}

TEST(SpellingCandidatesTest, PolishListsHoldLowerCaseRunsOfOneClassAndTheKnownFirstEntries) {
    const struct {
        TClusterPlace Place;
        std::vector<const char*> First;
    } lists[] = {
        {TClusterPlace::Anywhere, {"ie", "ia", "io", "prz", "ch", "cz", "st", "śc"}},
        {TClusterPlace::Start, {"prz", "pr", "sp", "st", "tr", "sk", "sz", "kr"}},
        {TClusterPlace::End, {"ie", "ch", "ia", "iu", "sz", "ią", "ię", "ść"}},
    };
    for (const auto& list : lists) {
        EXPECT_GT(ClusterCount(LangPolish, list.Place), 400);
        for (const char* cluster : list.First) EXPECT_TRUE(IsClusterListed(Pl(cluster), LangPolish, list.Place)) << cluster;
        EXPECT_EQ(ClusterCount(LangSpanish, list.Place), 0);
        EXPECT_EQ(ClusterCount(LangGerman, list.Place), 0);
    }
    // The generator's letter classes are the language table's: every entry
    // is one run of two or more vowels or consonants, in lower case, and the
    // edge lists are parts of the list of clusters found anywhere.
    for (std::string_view utf8 : {PolishClustersAnywhere, PolishClustersStart, PolishClustersEnd}) {
        const std::string text = Lit(utf8, LangPolish);
        std::size_t entries = 0;
        for (std::size_t i = 0; (i = text.find('<', i)) != std::string::npos; ++entries) {
            const std::size_t end = text.find('>', i);
            ASSERT_NE(end, std::string::npos);
            const std::string cluster = text.substr(i + 1, end - i - 1);
            EXPECT_GE(cluster.size(), 2u);
            EXPECT_EQ(ClusterBounds(cluster, 1, LangPolish).Length(), static_cast<int>(cluster.size())) << cluster;
            EXPECT_EQ(PlLowerCase(cluster), cluster);
            EXPECT_TRUE(IsClusterListed(cluster, LangPolish, TClusterPlace::Anywhere)) << cluster;
            i = end + 1;
        }
        EXPECT_GT(entries, 400u);
    }
    std::printf("Polish clusters: %d anywhere, %d at the start, %d at the end\n",
                ClusterCount(LangPolish, TClusterPlace::Anywhere), ClusterCount(LangPolish, TClusterPlace::Start),
                ClusterCount(LangPolish, TClusterPlace::End));
}

// ---- The dictionaries

class SpellingLookupTest : public LookupTest {};

TEST_F(SpellingLookupTest, KnownInTheUserMainOrFormsDictionaryWithTheLettersCaseRelaxed) {
    TPodZestawSlownikow& subSet = Open(LangPolish, LangSpanish);
    const TFindOptionSettings settings;
    const auto knows = [&](const std::string& word, bool sentenceStart) {
        return DictionariesKnow(subSet, LangPolish, settings, word, sentenceStart);
    };
    EXPECT_TRUE(knows(Pl("czytać"), false)); // main
    EXPECT_TRUE(knows("koty", false));       // forms
    EXPECT_TRUE(knows("stary dom", false));  // user
    EXPECT_TRUE(knows("Kota", true));
    EXPECT_TRUE(knows("DOM", false));
    EXPECT_TRUE(knows("WARSZAWA", false));
    EXPECT_FALSE(knows("kto", false));

    TProposalSources sources;
    EXPECT_EQ(ProposalFor(subSet, LangPolish, settings, "kot", false, sources), "kot");
    EXPECT_EQ(ProposalFor(subSet, LangPolish, settings, "WARSZAWA", false, sources), "Warszawa");
    sources.Main = false;
    EXPECT_EQ(ProposalFor(subSet, LangPolish, settings, "kot", false, sources), "");
    EXPECT_EQ(ProposalFor(subSet, LangPolish, settings, "kota", false, sources), "kota");
    sources.Forms = false;
    EXPECT_EQ(ProposalFor(subSet, LangPolish, settings, "kota", false, sources), "");
    EXPECT_EQ(ProposalFor(subSet, LangPolish, settings, "stary dom", false, sources), "stary dom");
}

TEST_F(SpellingLookupTest, FirstProposalForAOneLetterTypoIsTheWord) {
    TPodZestawSlownikow& subSet = Open(LangPolish, LangSpanish);
    const TFindOptionSettings settings;
    const struct {
        const char* Typo;
        const char* Word;
    } cases[] = {{"kto", "kot"}, {"kott", "kot"}, {"kit", "kot"}, {"dim", "dom"}, {"rękka", "ręka"}, {"Dmo", "dom"}};
    for (const auto& c : cases) {
        std::vector<std::string> candidates;
        SpellingCandidates(Pl(c.Typo), LangPolish, candidates);
        std::string first;
        for (const std::string& candidate : candidates) {
            first = ProposalFor(subSet, LangPolish, settings, candidate, false, TProposalSources());
            if (!first.empty()) break;
        }
        EXPECT_EQ(first, Pl(c.Word)) << c.Typo;
    }
}

} // namespace
