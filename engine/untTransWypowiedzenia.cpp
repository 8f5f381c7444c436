// The text object, its registry of utterance classes and the memory of
// recent subjects.
#include <algorithm>
#include <iterator>
#include <map>
#include <mutex>

#include "dictionaries/untZestawSlownikow.h"
#include "engine/untTransWypTypy.h"
#include "engine/untTranslatorThreadCommon.h"
#include "platform/core/BaseThread.h"

namespace {
std::mutex registryLock;
std::map<TLanguageId, TUtteranceFactory>& Registry() {
    static std::map<TLanguageId, TUtteranceFactory> registry;
    return registry;
}

TUtteranceFactory FactoryOf(TLanguageId source) {
    std::lock_guard<std::mutex> guard(registryLock);
    auto it = Registry().find(source);
    return it == Registry().end() ? TUtteranceFactory() : it->second;
}
} // namespace

namespace {
// A set of the process opened for translation gets its source language ready
// at once (the sets of tests and tools made apart are left alone).
void PrepareOpenedSet(TZestawSlownikow& set, bool full) {
    if (full && &DictionarySets().SetOfPair(set.Lang1, set.Lang2) == &set) PrepareTranslation(set.Lang1, set.Lang2);
}
} // namespace

void RegisterUtteranceClass(TLanguageId source, TUtteranceFactory factory) {
    SetDictionarySetOpenedHook(&PrepareOpenedSet);
    std::lock_guard<std::mutex> guard(registryLock);
    if (factory)
        Registry()[source] = std::move(factory);
    else
        Registry().erase(source);
}

bool HasUtteranceClass(TLanguageId source) { return static_cast<bool>(FactoryOf(source)); }

// ---------------------------------------------------------------------------

void TPodmiotyZdan::Add(int gender, int number, std::uint8_t flag) {
    while (Count() >= MaxSubjects) {
        if (current_ == items_.front().get()) current_ = nullptr;
        items_.erase(items_.begin());
    }
    auto item = std::make_unique<TPodmiotZdania>();
    item->Gender = gender;
    item->Number = number;
    item->Flag = flag;
    items_.push_back(std::move(item));
    current_ = items_.back().get();
}

TPodmiotZdania* TPodmiotyZdan::Get(int i) {
    if (i >= 0 && i < Count()) current_ = items_[static_cast<size_t>(i)].get();
    return current_;
}

// ---------------------------------------------------------------------------

TWypowiedzenia::TWypowiedzenia(const TBaseThread* owner, TLanguageId source, TLanguageId target)
    : SourceLang(source),
      TargetLang(target),
      Dictionaries(&DictionarySets().SetOfPair(source, target).TranslationSubSet()),
      Owner(owner),
      subSetLock_(Dictionaries->TranslationLock, std::adopt_lock) {
    // The translation reads entries without their phrase lists.
    Dictionaries->MainView.WithPhrases = false;
    Dictionaries->NamesView.WithPhrases = false;
}

TWypowiedzenia::~TWypowiedzenia() { Clear(); }

int TWypowiedzenia::AddUtterance() {
    TUtteranceFactory factory = FactoryOf(SourceLang);
    if (!factory) {
        current_ = nullptr;
        return Count() - 1;
    }
    std::unique_ptr<TCustomWypowiedzenie> u = factory(*this);
    if (!u) {
        current_ = nullptr;
        return Count() - 1;
    }
    current_ = u.get();
    items_.push_back(std::move(u));
    currentIndex_ = items_.size() - 1;
    return Count() - 1;
}

TCustomWypowiedzenie* TWypowiedzenia::Get(int i) {
    if (i < 0 || i >= Count()) return nullptr;
    current_ = items_[static_cast<size_t>(i)].get();
    currentIndex_ = static_cast<size_t>(i);
    return current_;
}

bool TWypowiedzenia::Delete(int i) {
    if (i < 0 || i >= Count()) return false;
    if (current_ == items_[static_cast<size_t>(i)].get()) current_ = nullptr;
    // Out of the list first: the utterance's destructor may look at the list.
    std::unique_ptr<TCustomWypowiedzenie> gone = std::move(items_[static_cast<size_t>(i)]);
    items_.erase(items_.begin() + i);
    gone.reset();
    return true;
}

void TWypowiedzenia::Clear() {
    // The splitting reads its text where the caller keeps it.
    splitting_.reset();
    // Out of the list first, then freed in text order: deleting utterance 0
    // one at a time would move the rest of the list each time.
    current_ = nullptr;
    std::vector<std::unique_ptr<TCustomWypowiedzenie>> gone = std::move(items_);
    items_.clear();
    for (auto& u : gone) u.reset();
}

void TWypowiedzenia::FreeUtterancesBefore(const TCustomWypowiedzenie* u) {
    const auto at = std::find_if(items_.begin(), items_.end(), [u](const auto& item) { return item.get() == u; });
    if (at == items_.end() || at == items_.begin()) return;
    const size_t gone = static_cast<size_t>(at - items_.begin());
    for (auto it = items_.begin(); it != at; ++it)
        if (it->get() == current_) current_ = nullptr;
    // Out of the list first, as Delete does: a destructor may look at it.
    std::vector<std::unique_ptr<TCustomWypowiedzenie>> freed(std::make_move_iterator(items_.begin()),
                                                            std::make_move_iterator(at));
    items_.erase(items_.begin(), at);
    // PreviousOf checks the index before it trusts it.
    currentIndex_ = currentIndex_ >= gone ? currentIndex_ - gone : 0;
    freed.clear();
}

bool TWypowiedzenia::IsTerminated() const { return Owner != nullptr && Owner->Terminated(); }

TCustomWypowiedzenie* TWypowiedzenia::PreviousOf(const TCustomWypowiedzenie* u) const {
    // The utterance asked about is nearly always the current one: its index
    // is known, so a run over many utterances asks no search of each.
    if (u != nullptr && u == current_ && currentIndex_ < items_.size() && items_[currentIndex_].get() == u)
        return currentIndex_ > 0 ? items_[currentIndex_ - 1].get() : nullptr;
    for (size_t i = 1; i < items_.size(); ++i)
        if (items_[i].get() == u) return items_[i - 1].get();
    return nullptr;
}

void TWypowiedzenia::Adopt(std::unique_ptr<TCustomWypowiedzenie> u) {
    if (!u) return;
    u->Owner = this;
    items_.push_back(std::move(u));
}

std::unique_ptr<TCustomWypowiedzenie> TWypowiedzenia::Release(int i) {
    if (i < 0 || i >= Count()) return nullptr;
    if (current_ == items_[static_cast<size_t>(i)].get()) current_ = nullptr;
    std::unique_ptr<TCustomWypowiedzenie> u = std::move(items_[static_cast<size_t>(i)]);
    items_.erase(items_.begin() + i);
    return u;
}
