#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "analysis/polish/tests/PlFixture.h"
#include "analysis/polish/untFeaturesPl.h"
#include "analysis/polish/untMultiWordStartsPl.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untTransSlownikOdwolan.h"
#include "dictionaries/untZestawSlownikow.h"
#include "foundation/untLanguages.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"

using namespace pl_test;

namespace {

// Headwords the fixture lacks, added to the main view while a test runs
// (as the dictionary window adds them) and deleted again after.
class TAddedEntries {
  public:
    TAddedEntries(TTransSlownikGlowny& view, const std::vector<std::string>& headwords) : view_(view) {
        for (const std::string& h : headwords) {
            view.AddEntry(Pl(h), "x", PosVerb, TCharSet(), true, true, "", false, "", "");
            added_.push_back(Pl(h));
        }
    }
    ~TAddedEntries() {
        for (const std::string& h : added_) {
            int index = -1;
            if (view_.FindWord(h, index)) view_.DeleteEntry(index);
        }
    }
    TAddedEntries(const TAddedEntries&) = delete;
    TAddedEntries& operator=(const TAddedEntries&) = delete;

  private:
    TTransSlownikGlowny& view_;
    std::vector<std::string> added_;
};

TPodZestawSlownikow& PolishViews() {
    EnsurePolishSetUp();
    return DictionarySets().SetOfPair(LangPolish, LangSpanish).SubSet(TWypowiedzenia::ClientKey);
}

// Whether a look-up of the key in the view, with the options given, finds
// it or stops at an entry that begins with it (what the joins go on from).
bool LookUpGoesOn(TTransSlownik& view, const std::string& key, bool sentenceStart, bool lowerFirst,
                  bool ignoreCase, std::uint16_t relaxations) {
    TZnajdzOpcje o;
    InitFindOptions(key, sentenceStart, lowerFirst, ignoreCase, relaxations, false, false, o);
    int position = -1;
    const bool hit = view.FindOrNearest(o, position);
    return hit || position >= 0;
}

} // namespace

// The set never turns a key away that a look-up with any relaxation would
// go on from: every headword of the main and the forms view, written in
// other capitals, without accents, with a hyphen, soft hyphen or quote and
// cut at every byte, and keys that begin nothing.
TEST(PolishMultiWordStarts, NeverTurnsAwayAKeyTheLookUpGoesOn) {
    TPodZestawSlownikow& d = PolishViews();
    const TAddedEntries added(d.MainView, {"biało-czerwony sztandar", "żółta kartka", "rock'n'roll band", "Łódź Fabryczna"});
    int turnedAway = 0;
    for (TTransSlownik* view : {static_cast<TTransSlownik*>(&d.MainView), static_cast<TTransSlownik*>(&d.FormsView)}) {
        std::vector<std::string> keys = {Pl("czytać książkę"), Pl("dom duży"), Pl("Zielona Góra"), Pl("brac udzial"),
                                         Pl("BRAĆ UDZIAŁ"), Pl("brać-udział"), Pl("brać\xC2\xAD udział"),
                                         Pl("biało czerwony"), Pl("żółta-kartka"), Pl("rock’n’roll band"),
                                         Pl("ŁÓDŹ FABRYCZNA"), Pl("lodz fabryczna"), Pl("„brać” udział")};
        for (int i = 0; i < view->Count(); ++i) {
            const std::string h = view->EntryKey(i);
            for (const std::string& v : {h, PlUpperCase(h), PlLowerCase(h), CapitaliseWord(h, true),
                                         FoldDiacritics(h, LangPolish, false, true, false), ReplaceAllText(h, " ", "-")})
                for (size_t n = 1; n <= v.size(); ++n) keys.push_back(v.substr(0, n));
        }
        for (const std::string& key : keys) {
            TTransSlownik::TReadGuard guard(*view);
            if (MayBeginMultiWordHeadword(*view, key)) continue;
            ++turnedAway;
            for (int flags = 0; flags < 16; ++flags)
                EXPECT_FALSE(LookUpGoesOn(*view, key, flags & 1, flags & 2, flags & 4, (flags & 8) ? 0x000F : 0))
                    << key << " flags " << flags;
        }
    }
    EXPECT_GT(turnedAway, 50);
    // The keys that begin no multi-word headword are turned away; the
    // Polish letters are letters of their own, a hyphen is no blank.
    TTransSlownik::TReadGuard guard(d.MainView);
    for (const char* key : {"czytać książkę", "dom duży", "dom-duży", "Dom, duży", "Zielona Góra", "brac u", "zolta kartka",
                            "BRAĆ-UDZIAŁ", "brać s", "brać  u"})
        EXPECT_FALSE(MayBeginMultiWordHeadword(d.MainView, Pl(key))) << key;
    for (const char* key : {"brać udział", "BRAĆ UDZIAŁ", "Brać u", "żółta kartka", "Biały d", "biało-c", "„Łódź” f"})
        EXPECT_TRUE(MayBeginMultiWordHeadword(d.MainView, Pl(key))) << key;
}

// The joins of a text come out the same whether the words that begin no
// multi-word headword are looked up or skipped, also after an entry was
// added while the set is in use.
TEST(PolishMultiWordStarts, JoinsAsWhenEveryWordIsLookedUp) {
    const std::vector<std::vector<const char*>> texts = {
        {"Jan", "bierze", "udział"},
        {"Bierze", "udział", "Jan"},
        {"JAN", "BIERZE", "UDZIAŁ"},
        {"Jan", "daje", "mu", "spokój"},
        {"w", "Stanach", "Zjednoczonych"},
        {"Jan", "bierze", "górę"},
        {"Jan", "ma", "za", "nic"},
        {"biały", "dom", "duży"},
        {"Biały", "Dom"},
        {"czerwona", "kartka"},
        {"Morze", "Czerwone"},
        {"Jan", "czyta", "książkę"},
        {"ping-pong", "dom"},
    };
    const auto joins = [&](bool useStarts) {
        UseMultiWordStarts(useStarts);
        std::vector<std::string> out;
        for (const auto& tokens : texts) {
            TPlText t;
            for (const char* token : tokens) t.Add({token});
            t.U().InitCodeSets();
            t.U().JoinMultiWordEntries();
            std::string joined = t.Texts() + " /";
            for (int i = 0; i < t.Words().WordCount(); ++i)
                joined += " " + t.W(i).Lemma + (t.W(i).HasFeature(pl::FJoinedEntry) ? "+" : "");
            out.push_back(joined);
        }
        UseMultiWordStarts(true);
        return out;
    };
    const std::vector<std::string> before = joins(true);
    EXPECT_EQ(before, joins(false));
    EXPECT_NE(before[0].find(Pl("brać udział+")), std::string::npos) << before[0];
    EXPECT_EQ(before[11].find('+'), std::string::npos) << before[11];
    {
        const TAddedEntries added(PolishViews().MainView, {"czytać książkę"});
        const std::vector<std::string> after = joins(true);
        EXPECT_EQ(after, joins(false));
        EXPECT_NE(after[11].find(Pl("czytać książkę+")), std::string::npos) << after[11];
    }
    EXPECT_EQ(joins(true), before);
}

// Workers ask through views of their own while the dictionary window adds
// and deletes entries of the same file.
TEST(PolishMultiWordStarts, WorkersAskWhileEntriesChange) {
    TZestawSlownikow& set = DictionarySets().SetOfPair(LangPolish, LangSpanish);
    PolishViews();
    TTransSlownikGlowny& editor = set.SubSet(ClientKeyMainWindow).MainView;
    std::atomic<bool> done{false};
    std::thread editing([&] {
        for (int i = 0; !done; ++i) {
            const TAddedEntries added(editor, {"zzslowo" + std::to_string(i % 7) + " drugie"});
        }
    });
    std::vector<std::thread> workers;
    std::atomic<int> wrong{0};
    for (int w = 0; w < 3; ++w)
        workers.emplace_back([&, w] {
            TTransSlownikGlowny& view = set.SubSet(FirstFreeClientKey + w).MainView;
            for (int i = 0; i < 300; ++i) {
                TTransSlownik::TReadGuard guard(view);
                if (!MayBeginMultiWordHeadword(view, Pl("brać udział")) ||
                    MayBeginMultiWordHeadword(view, Pl("czytać książkę")))
                    ++wrong;
                MayBeginMultiWordHeadword(view, "zzslowo" + std::to_string(i % 7) + " d");
            }
        });
    for (std::thread& t : workers) t.join();
    done = true;
    editing.join();
    for (int w = 0; w < 3; ++w) set.FreeSubSet(FirstFreeClientKey + w);
    EXPECT_EQ(wrong, 0);
}
