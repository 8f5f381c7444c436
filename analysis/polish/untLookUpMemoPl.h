// What the dictionary probes of a Polish-source word's look-up answered,
// kept by each worker. Prose repeats its forms, and the forms of one word
// lead to the same headwords, so the same probes come again and again:
// the search of a form in the index of inflected forms and of a form or
// headword in the user, second main, main and names views. A probe's answer
// (found or not, the options it wrote, the references of the forms index)
// holds while the sub-set, none of the five files and none of the views'
// reading settings changed. The entries are read and copied as before: only
// the searches are skipped. Each thread keeps its own, up to a bound;
// nothing is shared.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "dictionaries/untTransSlownikOdwolan.h"
#include "dictionaries/untTransSlowniki.h"

class TPodZestawSlownikow;
class TTransSlownik;

// What a search of the forms index that found the form left: the options
// whole (the affix-rule fields too) and the references.
struct TFormsFoundPl {
    TZnajdzOpcje Options;
    std::vector<TOdwolanie> References;
};

// A search's answer, small, as a worker keeps thousands: a view's search
// that finds writes the headword, the rest, the index and the two letter
// case fields of the options and nothing else.
struct TProbeAnswerPl {
    bool Found = false;
    std::string Word;
    std::string Rest;
    std::int32_t Index = 0;
    bool LowerFirst = false;
    bool IgnoreCase = false;
    std::unique_ptr<const TFormsFoundPl> Forms;

    void TakeFrom(const TZnajdzOpcje& o) {
        Word = o.Word;
        Rest = o.Rest;
        Index = o.Index;
        LowerFirst = o.LowerFirst;
        IgnoreCase = o.IgnoreCase;
    }
    void PutInto(TZnajdzOpcje& o) const {
        o.Word = Word;
        o.Rest = Rest;
        o.Index = Index;
        o.LowerFirst = LowerFirst;
        o.IgnoreCase = IgnoreCase;
    }
};

struct TLookUpMemoCounts {
    std::uint64_t Hits = 0;
    std::uint64_t Misses = 0;
};

class TLookUpMemoPl {
  public:
    // This thread's memo for the sub-set, emptied first when the sub-set, a
    // file or a view's reading settings changed since its last use; nullptr
    // when the thread does without it or a view shows a result list.
    static TLookUpMemoPl* For(const TPodZestawSlownikow& d);
    // Off: this thread's look-ups all take the full path.
    static void Use(bool on);
    // The probes of this thread answered from a memo and worked out in full.
    static TLookUpMemoCounts& Counts();

    // The key of a probe of the view with the options (and a flag of the
    // caller's); false when the probe cannot be kept: the options carry
    // affix-rule fields, or the view's file changed since the memo was
    // stamped (the caller holds the view's read guard, so the answer it
    // works out belongs to the file as it is now, not as stamped).
    bool KeyOf(const TTransSlownik& view, const TZnajdzOpcje& options, bool flag, std::string& key) const;
    const TProbeAnswerPl* Find(const std::string& key);
    void Keep(std::string key, TProbeAnswerPl answer);

  private:
    // What an answer depends on besides its key: the sub-set, each file's
    // change stamp and each view's reading settings.
    // The user, second main, main and names views, then the forms view.
    static constexpr std::size_t ViewCount = 5;
    struct TState {
        const TPodZestawSlownikow* Set = nullptr;
        std::array<const TTransSlownik*, ViewCount> Views{};
        std::array<std::uint64_t, ViewCount> Stamps{};
        std::array<TAttributeSet, ViewCount - 1> Hidden{};
        std::array<bool, ViewCount - 1> Phrases{};
        bool operator==(const TState&) const = default;
    };
    static bool StateOf(const TPodZestawSlownikow& d, TState& state);

    TState state_;
    std::unordered_map<std::string, TProbeAnswerPl> answers_;
};
