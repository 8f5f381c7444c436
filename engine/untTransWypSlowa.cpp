// The word list of an utterance and its groups.
#include "dictionaries/untZestawSlownikow.h"
#include "engine/untTransWypTypy.h"
#include "foundation/untLanguages.h"

// ---------------------------------------------------------------------------
// Groups

TCustomWypGrupa::TCustomWypGrupa(TCustomWypSlowa& words) : Words(words) {}

bool TCustomWypGrupa::IsPrepositional() const { return Type == 4 || Type == 5 || Type == 10 || Type == 54; }

bool TCustomWypGrupa::IsSubjectLike() const { return Type == 6 || Type == 7 || Type == 9; }

int TCustomWypGrupa::IndexInList() const { return Words.IndexOfGroup(this); }

bool TCustomWypGrupa::IsDefault() const { return IndexInList() < 0; }

void TCustomWypGrupa::SetFirst(int i) {
    if (i < 0) return;
    for (int k = First; k >= 0 && k <= Last; ++k)
        if (k < i && Words.IsWordIndex(k) && &Words.GetWord(k).GetGroup() == this) Words.ReturnToDefaultGroup(k);
    for (int k = i; k <= Last; ++k)
        if (Words.IsWordIndex(k)) Words.GetWord(k).SetGroup(*this);
    First = i;
}

void TCustomWypGrupa::SetLast(int i) {
    if (i < 0) return;
    for (int k = First < 0 ? 0 : First; k <= Last; ++k)
        if (k > i && Words.IsWordIndex(k) && &Words.GetWord(k).GetGroup() == this) Words.ReturnToDefaultGroup(k);
    for (int k = First < 0 ? i + 1 : First; k <= i; ++k)
        if (Words.IsWordIndex(k)) Words.GetWord(k).SetGroup(*this);
    Last = i;
}

void TCustomWypGrupa::SetType(int t) {
    TCustomWypGrupa* group = this;
    // Each step goes to a group that starts after the one before, so the
    // chain ends.
    for (int guard = 0; group != nullptr && guard <= Words.WordCount(); ++guard) {
        group->Type = static_cast<std::uint8_t>(t);
        if (group->OnTypeChange) group->OnTypeChange(*group);
        if (!group->HasFeature(16)) break;
        TCustomWypGrupa* next = nullptr;
        for (int k = group->Last + 1; k < Words.WordCount(); ++k) {
            TCustomWypGrupa& g = Words.GetWord(k).GetGroup();
            if (&g != group && !g.IsDefault() && g.HasFeature(17)) {
                next = &g;
                break;
            }
        }
        group = next;
    }
}

// ---------------------------------------------------------------------------
// Word list

TCustomWypSlowa::TCustomWypSlowa(TCustomWypowiedzenie& utterance)
    : Utterance(utterance),
      Dictionaries(utterance.Dictionaries),
      SourceLang(utterance.SourceLang),
      TargetLang(utterance.TargetLang),
      defaultPrzedPo_(std::make_unique<TPrzedPo>()) {}

TCustomWypSlowa::~TCustomWypSlowa() {
    Clear();
    defaultWord_.reset();
    defaultGroup_.reset();
}

void TCustomWypSlowa::EnsureDefaults() {
    if (!defaultGroup_) defaultGroup_ = CreateGroup();
    if (!defaultWord_) {
        defaultWord_ = CreateWord();
        defaultWord_->SetGroup(*defaultGroup_);
    }
}

TCustomWypSlowo& TCustomWypSlowa::DefaultWord() {
    EnsureDefaults();
    return *defaultWord_;
}

TCustomWypGrupa& TCustomWypSlowa::DefaultGroup() {
    EnsureDefaults();
    return *defaultGroup_;
}

void TCustomWypSlowa::Clear() {
    words_.clear();
    przedPo_.clear();
    groups_.clear();
    currentPrzedPo_ = nullptr;
    LeadingText.clear();
    TrailingText.clear();
    Variants.Clear();
}

TCustomWypSlowo& TCustomWypSlowa::GetWord(int i) {
    if (!IsWordIndex(i)) return DefaultWord();
    return *words_[static_cast<size_t>(i)];
}

void TCustomWypSlowa::SetWord(int i, std::unique_ptr<TCustomWypSlowo> word) {
    if (!IsWordIndex(i) || !word) return;
    word->Words = this;
    words_[static_cast<size_t>(i)] = std::move(word);
}

TCustomWypGrupa& TCustomWypSlowa::GetGroup(int i) {
    if (i < 0 || i >= GroupCount()) return DefaultGroup();
    return *groups_[static_cast<size_t>(i)];
}

void TCustomWypSlowa::SetGroup(int i, std::unique_ptr<TCustomWypGrupa> group) {
    if (i < 0 || i >= GroupCount() || !group) return;
    TCustomWypGrupa* old = groups_[static_cast<size_t>(i)].get();
    for (auto& w : words_)
        if (&w->GetGroup() == old) w->SetGroup(*group);
    groups_[static_cast<size_t>(i)] = std::move(group);
}

int TCustomWypSlowa::IndexOfWord(const TCustomWypSlowo* word) const {
    for (size_t i = 0; i < words_.size(); ++i)
        if (words_[i].get() == word) return static_cast<int>(i);
    return -1;
}

int TCustomWypSlowa::IndexOfGroup(const TCustomWypGrupa* group) const {
    for (size_t i = 0; i < groups_.size(); ++i)
        if (groups_[i].get() == group) return static_cast<int>(i);
    return -1;
}

TPrzedPo& TCustomWypSlowa::GetPrzedPo(int i) {
    if (!IsWordIndex(i)) {
        // Whatever a caller wrote into the default is dropped.
        *defaultPrzedPo_ = TPrzedPo();
        return *defaultPrzedPo_;
    }
    currentPrzedPo_ = przedPo_[static_cast<size_t>(i)].get();
    return *currentPrzedPo_;
}

void TCustomWypSlowa::ReturnToDefaultGroup(int i) {
    if (IsWordIndex(i)) words_[static_cast<size_t>(i)]->SetGroup(DefaultGroup());
}

int TCustomWypSlowa::AddGroup(int i, int kind) {
    if (!IsWordIndex(i)) return -1;
    std::unique_ptr<TCustomWypGrupa> group = CreateGroup();
    TCustomWypGrupa* g = group.get();
    g->Kind = static_cast<std::uint8_t>(kind);
    g->First = i;
    g->Last = i;
    g->OnTypeChange = [this](TCustomWypGrupa& changed) {
        if (OnGroupChange) OnGroupChange(*this, changed.IndexInList(), changed.First);
    };
    size_t at = 0;
    while (at < groups_.size() && groups_[at]->First < i) ++at;
    groups_.insert(groups_.begin() + static_cast<std::ptrdiff_t>(at), std::move(group));
    words_[static_cast<size_t>(i)]->SetGroup(*g);
    return static_cast<int>(at);
}

void TCustomWypSlowa::AddWord(std::string_view token, std::string_view before, std::string_view after,
                              std::u16string_view wideText, TSentenceStart sentenceStart, int startOffset,
                              int endOffset, const TFeatureSet& features) {
    if (token.empty()) return;
    if (!features.Has(217)) {
        bool wordLike = false;
        for (unsigned char c : token)
            if (IsLetterDigitOrJoiner(c, SourceLang)) {
                wordLike = true;
                break;
            }
        if (!wordLike) {
            // Punctuation only: it stays in the text between the words.
            std::string& target = words_.empty() ? LeadingText : przedPo_.back()->After;
            target.append(before);
            target.append(token);
            target.append(after);
            return;
        }
    }
    std::unique_ptr<TCustomWypSlowo> word = CreateWord();
    TCustomWypSlowo& w = *word;
    auto przedPo = std::make_unique<TPrzedPo>();
    przedPo->Before = before;
    przedPo->After = after;
    w.OnChosen = OnChosen;
    w.Words = this;
    w.SentenceStart = sentenceStart == TSentenceStart::Yes ? 1 : 0;
    w.StartPos = startOffset;
    w.EndPos = endOffset;
    w.SetGroup(DefaultGroup());
    w.AddFeatures(features);
    if (words_.empty()) {
        w.SetFeature(49);
        LeadingText += przedPo->Before;
        przedPo->Before.clear();
    }
    w.WideText = wideText;
    words_.push_back(std::move(word));
    przedPo_.push_back(std::move(przedPo));

    auto keepUntranslated = [&w](std::string_view text) {
        w.Text = text;
        w.SetFeature(82);
        w.SetFeature(83);
        w.SetFeature(84);
    };
    if (features.Has(217)) {
        keepUntranslated(token);
        return;
    }
    if (Dictionaries && Dictionaries->NoTranslateView.IsNotTranslated(token, false)) {
        keepUntranslated(token);
        return;
    }
    w.SetText(token);
    if (w.Lemma != w.Text && Dictionaries && Dictionaries->NoTranslateView.IsNotTranslated(w.Lemma, true)) {
        w.SetFeature(82);
        w.SetFeature(83);
        w.SetFeature(84);
        w.Readings.Clear();
    }
}

bool TCustomWypSlowa::InsertWord(int i, std::string_view text, bool joinPrevious, bool joinNext) {
    if (i < 0 || i > WordCount()) return false;
    std::unique_ptr<TCustomWypSlowo> word = CreateWord();
    TCustomWypSlowo& w = *word;
    w.OnChosen = OnChosen;
    w.Words = this;
    w.SetGroup(DefaultGroup());
    auto przedPo = std::make_unique<TPrzedPo>();
    if (i == 0) {
        if (!words_.empty()) {
            w.SentenceStart = words_.front()->SentenceStart;
            words_.front()->SentenceStart = 0;
        }
        przedPo->After = " ";
    } else if (!przedPo_[static_cast<size_t>(i - 1)]->After.empty() &&
               przedPo_[static_cast<size_t>(i - 1)]->After.back() == ' ') {
        przedPo->After = " ";
    } else {
        przedPo->Before = " ";
    }
    words_.insert(words_.begin() + i, std::move(word));
    przedPo_.insert(przedPo_.begin() + i, std::move(przedPo));

    bool joined = false;
    for (auto& g : groups_) {
        if (g->First >= i) {
            if (g->First == i && joinNext && !joined) {
                ++g->Last;
                w.SetGroup(*g);
                joined = true;
                continue;
            }
            ++g->First;
            ++g->Last;
        } else if (g->Last >= i) {
            ++g->Last; // the word lands inside the group
            w.SetGroup(*g);
            joined = true;
        }
    }
    if (joinPrevious && !joined)
        for (auto& g : groups_)
            if (g->Last == i - 1 && i > 0) {
                g->Last = i;
                w.SetGroup(*g);
                break;
            }
    w.SetText(text);
    return true;
}

bool TCustomWypSlowa::DeleteGroup(int g) {
    if (g < 0 || g >= GroupCount()) return false;
    TCustomWypGrupa* group = groups_[static_cast<size_t>(g)].get();
    for (auto& w : words_)
        if (&w->GetGroup() == group) {
            w->SetGroup(DefaultGroup());
            w->ClearFeature(183);
            w->ClearFeature(184);
        }
    groups_.erase(groups_.begin() + g);
    return true;
}

bool TCustomWypSlowa::DeleteWord(int i) {
    if (!IsWordIndex(i)) return false;
    TCustomWypSlowo* word = words_[static_cast<size_t>(i)].get();
    TCustomWypGrupa& own = word->GetGroup();
    if (!own.IsDefault() && own.First == i && own.Last == i) DeleteGroup(own.IndexInList());
    for (auto& g : groups_) {
        if (g->First > i) {
            --g->First;
            --g->Last;
        } else if (g->Last >= i) {
            --g->Last;
        }
    }
    TPrzedPo& pp = *przedPo_[static_cast<size_t>(i)];
    std::string before = pp.Before;
    std::string after = pp.After;
    const bool beforeBlank = !before.empty() && before.back() == ' ';
    if (!beforeBlank && !after.empty() && after.front() == ' ') after.erase(0, 1);
    if (beforeBlank) before.pop_back();
    const std::string rest = before + after;
    if (i + 1 < WordCount()) {
        przedPo_[static_cast<size_t>(i + 1)]->Before.insert(0, rest);
        words_[static_cast<size_t>(i + 1)]->SentenceStart = word->SentenceStart;
    } else if (i > 0) {
        przedPo_[static_cast<size_t>(i - 1)]->After += rest;
    } else {
        LeadingText += rest;
    }
    if (currentPrzedPo_ == &pp) currentPrzedPo_ = nullptr;
    words_.erase(words_.begin() + i);
    przedPo_.erase(przedPo_.begin() + i);
    return true;
}

void TCustomWypSlowa::MoveSentenceCapital() {
    if (words_.empty() || !words_.front()->SentenceStart) return;
    for (auto& w : words_)
        if (w->OutputOn || !w->BeforeText.empty()) {
            w->SentenceStart = 1;
            return;
        }
}

void TCustomWypSlowa::MoveWord(int from, int to) {
    (void)from;
    (void)to;
}

void TCustomWypSlowa::MoveGroup(int i, int to) {
    (void)i;
    (void)to;
}

void TCustomWypSlowa::FixSpacing() {}

std::int64_t TCustomWypSlowa::CountVariants() { return 0; }

std::string TCustomWypSlowa::RenderVariant(int n) {
    (void)n;
    return {};
}

void TCustomWypSlowa::ApplyVariant(int n) { (void)n; }
