#include "analysis/polish/untLookUpMemoPl.h"

#include <utility>

#include "dictionaries/untZestawSlownikow.h"

namespace {

thread_local bool memoOff = false;

std::uint64_t StampOf(const TTransSlownik& view) { return view.File ? view.File->ChangeStamp() : 0; }

} // namespace

void TLookUpMemoPl::Use(bool on) { memoOff = !on; }

TLookUpMemoCounts& TLookUpMemoPl::Counts() {
    thread_local TLookUpMemoCounts counts;
    return counts;
}

bool TLookUpMemoPl::StateOf(const TPodZestawSlownikow& d, TState& state) {
    state.Set = &d;
    state.Views.clear();
    state.Stamps.clear();
    state.Hidden.clear();
    state.Phrases.clear();
    for (const TTransSlownikGlowny* view : {&d.UserView, &d.SecondMainView, &d.MainView, &d.NamesView}) {
        if (view->ResultMode) return false;
        state.Views.push_back(view);
        state.Stamps.push_back(StampOf(*view));
        state.Hidden.push_back(view->HiddenAttributes);
        state.Phrases.push_back(view->WithPhrases);
    }
    if (d.FormsView.ResultMode) return false;
    state.Views.push_back(&d.FormsView);
    state.Stamps.push_back(StampOf(d.FormsView));
    return true;
}

TLookUpMemoPl* TLookUpMemoPl::For(const TPodZestawSlownikow& d) {
    if (memoOff) return nullptr;
    thread_local TLookUpMemoPl memo;
    thread_local TState now;
    if (!StateOf(d, now)) return nullptr;
    if (!(now == memo.state_)) {
        memo.answers_.clear();
        std::swap(memo.state_, now);
    }
    return &memo;
}

bool TLookUpMemoPl::KeyOf(const TTransSlownik& view, const TZnajdzOpcje& options, bool flag,
                          std::string& key) const {
    std::size_t slot = 0;
    while (slot < state_.Views.size() && state_.Views[slot] != &view)
        ++slot;
    if (slot == state_.Views.size() || StampOf(view) != state_.Stamps[slot]) return false;
    if (options.RuleKinds != 0 || options.RuleFlags != 0 || !options.RuleAttributes.Empty()) return false;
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
    if (answers_.size() >= MostKept) answers_.clear();
    answers_.insert_or_assign(std::move(key), std::move(answer));
}
