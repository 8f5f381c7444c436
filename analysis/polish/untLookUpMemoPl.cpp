/*
 * Remembers the answers of dictionary searches per thread, so that a repeated search costs one
 * hash look-up. For compares a fresh snapshot of the views with the one the answers were made
 * under, and empties the memo when they differ. A key from KeyOf then serves both Find and, after
 * a miss, Keep.
 */
#include "analysis/polish/untLookUpMemoPl.h"

#include <utility>

#include "dictionaries/untZestawSlownikow.h"

namespace {

thread_local bool memoOff = false;

std::uint64_t StampOf(const TTransSlownik& view) { return view.File ? view.File->ChangeStamp() : 0; }

// The affix-rule fields are the search's output: a search given some is not
// one the key tells apart.
bool WithoutRuleFields(const TZnajdzOpcje& o) {
    return o.RuleKinds == 0 && o.SearchedWord.empty() && o.RuleInputWord.empty() && o.RuleBaseWord.empty() &&
           o.RuleReadingValue == -1 && o.RuleWordValue == 0 && o.RuleAttributes.Empty() && o.RuleFlags == 0 &&
           o.RuleWordText1.empty() && o.RuleWordText2.empty() && o.RuleMeaningText1.empty() &&
           o.RuleMeaningText2.empty();
}

} // namespace

void TLookUpMemoPl::Use(bool on) { memoOff = !on; }

TLookUpMemoCounts& TLookUpMemoPl::Counts() {
    thread_local TLookUpMemoCounts counts;
    return counts;
}

// On false the state is left half filled; For drops it, so the memo and its older snapshot stay as
// they were.
bool TLookUpMemoPl::StateOf(const TPodZestawSlownikow& d, TState& state) {
    state.Set = &d;
    // The order here fixes the slot number that KeyOf writes into a key: 0 to 3 for these, 4 for
    // the forms view.
    const TTransSlownikGlowny* views[] = {&d.UserView, &d.SecondMainView, &d.MainView, &d.NamesView};
    for (std::size_t i = 0; i < ViewCount - 1; ++i) {
        if (views[i]->ResultMode) return false;
        state.Views[i] = views[i];
        state.Stamps[i] = StampOf(*views[i]);
        state.Hidden[i] = views[i]->HiddenAttributes;
        state.Phrases[i] = views[i]->WithPhrases;
    }
    if (d.FormsView.ResultMode) return false;
    state.Views[ViewCount - 1] = &d.FormsView;
    state.Stamps[ViewCount - 1] = StampOf(d.FormsView);
    return true;
}

TLookUpMemoPl* TLookUpMemoPl::For(const TPodZestawSlownikow& d) {
    // Turning the memo off keeps its answers; once on again, they still have to pass the state
    // comparison below.
    if (memoOff) return nullptr;
    thread_local TLookUpMemoPl memo;
    TState now;
    if (!StateOf(d, now)) return nullptr;
    if (!(now == memo.state_)) {
        memo.answers_.clear();
        memo.state_ = now;
    }
    return &memo;
}

bool TLookUpMemoPl::KeyOf(const TTransSlownik& view, const TZnajdzOpcje& options, bool flag,
                          std::string& key) const {
    std::size_t slot = 0;
    while (slot < ViewCount && state_.Views[slot] != &view)
        ++slot;
    if (slot == ViewCount || StampOf(view) != state_.Stamps[slot]) return false;
    if (!WithoutRuleFields(options)) return false;
    // The tail has a fixed length, so different words cannot give equal keys. With flag and
    // IgnoreCase alone set, its third byte is 1 | 8 = 9.
    const char tail[] = {'\0',
                         static_cast<char>(slot),
                         static_cast<char>(flag | options.SentenceStart << 1 | options.LowerFirst << 2 |
                                           options.IgnoreCase << 3 | options.TrySuffixRules << 4 |
                                           options.TryPrefixRules << 5),
                         static_cast<char>(options.LangOptions & 0xFF),
                         static_cast<char>(options.LangOptions >> 8)};
    key.reserve(options.Word.size() + sizeof tail);
    key.assign(options.Word);
    key.append(tail, sizeof tail);
    return true;
}

const TProbeAnswerPl* TLookUpMemoPl::Find(const std::string& key) {
    const auto found = answers_.find(key);
    if (found == answers_.end()) {
        ++Counts().Misses;
        return nullptr;
    }
    ++Counts().Hits;
    return &found->second;
}

void TLookUpMemoPl::Keep(std::string key, TProbeAnswerPl answer) {
    constexpr std::size_t MostKept = 16384;
    // Reaching the bound drops everything at once, which also ends the life of pointers that Find
    // returned; a mere rehash would leave them valid.
    if (answers_.size() >= MostKept) answers_.clear();
    answers_.insert_or_assign(std::move(key), std::move(answer));
}
