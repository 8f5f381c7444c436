// The word list of an utterance and its groups.
#include "dictionaries/untZestawSlownikow.h"
#include "engine/untTransWypTypy.h"
#include <algorithm>
#include <cctype>
#include <functional>

#include "foundation/untCodePages.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untWordLists.h"

namespace {

// Text written with decomposed accents (a letter and a combining acute,
// tilde, diaeresis, ogonek or dot) as the composed letters of Spanish and
// Polish.
std::u16string ComposeCombiningAccents(std::u16string_view text) {
    static constexpr struct {
        char16_t Base, Mark, Composed;
    } letters[] = {
        {u'a', 0x301, u'á'}, {u'e', 0x301, u'é'}, {u'i', 0x301, u'í'}, {u'o', 0x301, u'ó'}, {u'u', 0x301, u'ú'},
        {u'A', 0x301, u'Á'}, {u'E', 0x301, u'É'}, {u'I', 0x301, u'Í'}, {u'O', 0x301, u'Ó'}, {u'U', 0x301, u'Ú'},
        {u'n', 0x301, u'ń'}, {u's', 0x301, u'ś'}, {u'c', 0x301, u'ć'}, {u'z', 0x301, u'ź'}, {u'N', 0x301, u'Ń'},
        {u'S', 0x301, u'Ś'}, {u'C', 0x301, u'Ć'}, {u'Z', 0x301, u'Ź'}, {u'n', 0x303, u'ñ'}, {u'N', 0x303, u'Ñ'},
        {u'u', 0x308, u'ü'}, {u'U', 0x308, u'Ü'}, {u'a', 0x328, u'ą'}, {u'e', 0x328, u'ę'}, {u'A', 0x328, u'Ą'},
        {u'E', 0x328, u'Ę'}, {u'z', 0x307, u'ż'}, {u'Z', 0x307, u'Ż'},
    };
    std::u16string out;
    for (char16_t c : text) {
        bool composed = false;
        if (!out.empty())
            for (const auto& l : letters)
                if (l.Base == out.back() && l.Mark == c) {
                    out.back() = l.Composed;
                    composed = true;
                    break;
                }
        if (!composed) out += c;
    }
    return out;
}

// Whether the 8-bit text of the language holds every character as itself.
bool HoldsAll(std::u16string_view text, TLanguageId lang) {
    for (char16_t c : text)
        if (c >= 0x80 && (IsUnmappableWideChar(c, lang) || LangCharToWide(WideCharToLangByte(c, lang), lang) != c))
            return false;
    return true;
}


// Keys joined by "+" into a combination ("Ctrl+O", "Alt+Mayús+F4") are
// written as the keyboard names them: a letter there is no word ("O" is no
// "lub", "I" no "y").
bool IsModifierKey(std::string_view text, TLanguageId lang) {
    static const std::string es = Lit("<ctrl><control><alt><altgr><mayús><mayúsculas><shift><super><fn><cmd><meta><win>",
                                      LangSpanish);
    static const std::string pl = Lit("<ctrl><control><alt><altgr><shift><super><fn><cmd><meta><win>", LangPolish);
    return IsWordInList(text, lang == LangSpanish ? es : pl, TCase::Ignore, false);
}

// A modifier, a single letter or digit, or a function key ("F1" to "F24").
bool IsKeyName(std::string_view text, TLanguageId lang) {
    if (text.size() == 1) return IsLangLetterOrDigit(static_cast<std::uint8_t>(text[0]), lang);
    if ((text[0] == 'F' || text[0] == 'f') && text.size() <= 3 && IsDigitChar(static_cast<std::uint8_t>(text[1])) &&
        (text.size() == 2 || IsDigitChar(static_cast<std::uint8_t>(text[2]))))
        return true;
    return IsModifierKey(text, lang);
}

// The separator between two keys of a combination: a "+", blanks around it
// allowed.
bool JoinsKeys(std::string_view between) {
    while (!between.empty() && between.front() == ' ') between.remove_prefix(1);
    while (!between.empty() && between.back() == ' ') between.remove_suffix(1);
    return between == "+";
}

// The target's own name of a modifier key where it differs from the
// source's; empty where the key keeps its name.
std::string KeyNameInTarget(std::string_view text, TLanguageId source, TLanguageId target) {
    if (source == LangSpanish && target == LangPolish &&
        IsWordInList(text, Lit("<mayús><mayúsculas>", LangSpanish), TCase::Ignore, false))
        return "Shift";
    if (source == LangPolish && target == LangSpanish && IsWordInList(text, "<shift>", TCase::Ignore, false))
        return Lit("Mayús", LangSpanish);
    return {};
}

} // namespace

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
    // The default word is made only when it is asked for.
    if (!defaultGroup_) defaultGroup_ = CreateGroup();
    return *defaultGroup_;
}

void TCustomWypSlowa::RestoreDefaults() {
    TCustomWypGrupa& g = DefaultGroup();
    if (!freshGroup_) freshGroup_ = CreateGroup();
    const TCustomWypGrupa* fresh = freshGroup_.get();
    g.GroupFeatures = fresh->GroupFeatures;
    g.PersonNumber = fresh->PersonNumber;
    g.PersonCodes = fresh->PersonCodes;
    g.TargetPersonNumber = fresh->TargetPersonNumber;
    g.ExtraValue = fresh->ExtraValue;
    g.VerbForm = fresh->VerbForm;
    g.TargetVerbForm = fresh->TargetVerbForm;
    g.Number = fresh->Number;
    g.TargetNumber = fresh->TargetNumber;
    g.ArticleNumber = fresh->ArticleNumber;
    g.Gender = fresh->Gender;
    g.TargetGender = fresh->TargetGender;
    g.SecondTargetGender = fresh->SecondTargetGender;
    g.ArticleGender = fresh->ArticleGender;
    g.Cases = fresh->Cases;
    g.TargetCases = fresh->TargetCases;
    g.CaseLetter = fresh->CaseLetter;
    g.Case = fresh->Case;
    g.TargetCase = fresh->TargetCase;
    g.SecondCodes = fresh->SecondCodes;
    g.SecondValue = fresh->SecondValue;
    g.Negation = fresh->Negation;
    g.Definiteness = fresh->Definiteness;
    g.DeclensionKind = fresh->DeclensionKind;
    g.GenderCase = fresh->GenderCase;
    g.BeforeTexts = fresh->BeforeTexts;
    g.AfterTexts = fresh->AfterTexts;
    g.First = fresh->First;
    g.Last = fresh->Last;
    g.Kind = fresh->Kind;
    g.Type = fresh->Type;
    g.Subtype = fresh->Subtype;
    // A fresh default word is made when it is next asked for: every
    // finished utterance of a long text would otherwise keep one.
    defaultWord_.reset();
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

TCustomWypSlowo& TCustomWypSlowa::WordOrDefault(int i) {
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
    if (group->First < 0) {
        group->First = old->First;
        group->Last = old->Last;
    }
    for (auto& w : words_)
        if (&w->GetGroup() == old) w->SetGroup(*group);
    groups_[static_cast<size_t>(i)] = std::move(group);
}

// Each word and group remembers its index; a remembered index that no
// longer points back at it renumbers the whole list once, so the rule steps
// that ask for indexes at every step of their walks pay for a change of the
// list once, not at every question.
int TCustomWypSlowa::IndexOfWord(const TCustomWypSlowo* word) const {
    if (word == nullptr || word == defaultWord_.get()) return -1;
    const int cached = word->listIndex_;
    if (cached >= 0 && cached < WordCount() && words_[static_cast<size_t>(cached)].get() == word) return cached;
    int found = -1;
    for (size_t i = 0; i < words_.size(); ++i) {
        words_[i]->listIndex_ = static_cast<int>(i);
        if (words_[i].get() == word) found = static_cast<int>(i);
    }
    return found;
}

int TCustomWypSlowa::IndexOfGroup(const TCustomWypGrupa* group) const {
    if (group == nullptr || group == defaultGroup_.get()) return -1;
    const int cached = group->listIndex_;
    if (cached >= 0 && cached < GroupCount() && groups_[static_cast<size_t>(cached)].get() == group) return cached;
    int found = -1;
    for (size_t i = 0; i < groups_.size(); ++i) {
        groups_[i]->listIndex_ = static_cast<int>(i);
        if (groups_[i].get() == group) found = static_cast<int>(i);
    }
    return found;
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
    // The list is in the order of the groups' first words; a group made
    // after all the others (as the passes make them, left to right) is
    // appended without a walk through the list.
    size_t at = groups_.size();
    if (!groups_.empty() && groups_.back()->First >= i) {
        at = 0;
        while (at < groups_.size() && groups_[at]->First < i) ++at;
    }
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
    const bool clauseStart = words_.empty();
    words_.push_back(std::move(word));
    przedPo_.push_back(std::move(przedPo));
    // The analysis of the word's text may make it unknown, which clears its
    // features; the first word stays the start of its clause.
    struct TKeepClauseStart {
        TCustomWypSlowo& Word;
        bool On;
        ~TKeepClauseStart() {
            if (On) Word.SetFeature(49);
        }
    } keepClauseStart{w, clauseStart};

    auto keepUntranslated = [&w](std::string_view text) {
        w.Text = text;
        w.SetFeature(82);
        w.SetFeature(83);
        w.SetFeature(84);
    };
    if (features.Has(217)) {
        // A word kept whole only for its decomposed accents reads as the
        // composed letters when the 8-bit text holds them.
        const std::u16string composed = ComposeCombiningAccents(wideText);
        if (composed.size() < wideText.size() && HoldsAll(composed, SourceLang)) {
            w.ClearFeature(217);
            w.WideText = composed;
            w.SetText(WideToAnsiLang(composed, SourceLang));
            return;
        }
        keepUntranslated(token);
        return;
    }
    if (Dictionaries && Dictionaries->NoTranslateView.IsNotTranslated(token, false)) {
        keepUntranslated(token);
        return;
    }
    if (words_.size() > 1 && JoinsKeys(przedPo_.back()->Before) && przedPo_[przedPo_.size() - 2]->After.empty()) {
        TCustomWypSlowo& previous = *words_[words_.size() - 2];
        // The full stop of the sentence may come with the last key ("Ctrl+I.").
        std::string_view key = token;
        if (key.size() > 1 && key.back() == '.') key.remove_suffix(1);
        // A key already kept ("Ctrl+Alt+T": "Alt") leads on to the next.
        const bool combination =
            !previous.Text.empty() && IsKeyName(key, SourceLang) && IsKeyName(previous.Text, SourceLang) &&
            (IsModifierKey(key, SourceLang) || IsModifierKey(previous.Text, SourceLang) || previous.HasFeature(82));
        if (combination) {
            const auto keep = [&](TCustomWypSlowo& key, std::string_view text) {
                const std::string named = KeyNameInTarget(text, SourceLang, TargetLang);
                key.Readings.Clear();
                key.Text = named.empty() ? std::string(text) : named;
                if (!named.empty()) key.WideText = AnsiToWideLang(named, TargetLang);
                key.SetFeature(82);
                key.SetFeature(83);
                key.SetFeature(84);
            };
            // The look-up may have lowered the key's letters ("Alt": alt); a
            // key kept already keeps its text.
            const std::string written = WideToAnsiLang(previous.WideText, SourceLang);
            keep(previous, PlLowerCase(written) == PlLowerCase(previous.Text) ? written : previous.Text);
            keep(w, key);
            if (key.size() < token.size()) {
                przedPo_.back()->After.insert(0, ".");
                --w.EndPos;
            }
            return;
        }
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
    // The bracketed text after the word stays in the text: the word before
    // takes it over (a joined word the text after the words it absorbed),
    // else the word after, in front of its own.
    if (word->HasSubUtterances()) {
        if (i > 0) {
            words_[static_cast<size_t>(i - 1)]->TakeSubUtterances(*word);
        } else if (i + 1 < WordCount()) {
            TCustomWypSlowo& next = *words_[static_cast<size_t>(i + 1)];
            std::vector<std::unique_ptr<TCustomWypowiedzenie>> own;
            if (next.SubUtterances)
                while (next.SubUtterances->Count() > 0) own.push_back(next.SubUtterances->Release(0));
            next.TakeSubUtterances(*word);
            for (auto& u : own) next.EnsureSubUtterances().Adopt(std::move(u));
        }
    }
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

namespace {
bool IsOpeningQuote(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b == '"' || b == 132 || b == 147;
}
bool IsClosingQuote(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b == '"' || b == 148;
}
bool EndsWithOpeningQuote(const std::string& s) { return !s.empty() && IsOpeningQuote(s.back()); }
bool StartsWithClosingQuote(const std::string& s) { return !s.empty() && IsClosingQuote(s.front()); }
bool HasBlank(const std::string& s) { return s.find(' ') != std::string::npos; }
// A quote put into the text before a word goes after its leading blanks, one
// put into the text after a word before its trailing blanks.
void PutBeforeWord(std::string& before, char q) {
    const size_t at = before.find_first_not_of(' ');
    before.insert(at == std::string::npos ? before.size() : at, 1, q);
}
void PutAfterWord(std::string& after, char q) {
    const size_t last = after.find_last_not_of(' ');
    after.insert(last == std::string::npos ? 0 : last + 1, 1, q);
}
bool BeginsOrEndsWithBlank(const std::string& s) { return !s.empty() && (s.front() == ' ' || s.back() == ' '); }
} // namespace

void TCustomWypSlowa::MoveWord(int from, int to) {
    if (!IsWordIndex(from) || to < 0 || to > WordCount() || to == from || to == from + 1) return;
    TCustomWypGrupa& group = words_[static_cast<size_t>(from)]->GetGroup();
    if (!group.IsDefault() && group.First == from && group.Last == from) {
        MoveGroup(from, to);
        return;
    }
    MoveBlock(from, from, to, false);
}

void TCustomWypSlowa::MoveGroup(int i, int to) {
    if (!IsWordIndex(i) || to < 0 || to > WordCount()) return;
    TCustomWypGrupa& group = words_[static_cast<size_t>(i)]->GetGroup();
    if (group.IsDefault()) return;
    const int first = group.First;
    const int last = group.Last;
    if (to >= first && to <= last + 1) return;
    // A group the block lands inside is cut before the block.
    for (auto& g : groups_)
        if (g.get() != &group && g->First < to && to <= g->Last) g->SetLast(to - 1);
    MoveBlock(first, last, to, true);
}

void TCustomWypSlowa::KeepQuotesInPlace(int first, int last, bool forward) {
    TPrzedPo& head = *przedPo_[static_cast<size_t>(first)];
    TPrzedPo& tail = *przedPo_[static_cast<size_t>(last)];
    if (forward && EndsWithOpeningQuote(head.Before) && !StartsWithClosingQuote(head.After) &&
        !StartsWithClosingQuote(tail.After)) {
        // The quote opens the text that stays behind: it goes with the word
        // that now begins that text.
        const char q = head.Before.back();
        head.Before.pop_back();
        if (last + 1 < WordCount())
            PutBeforeWord(przedPo_[static_cast<size_t>(last + 1)]->Before, q);
        else if (first > 0)
            PutAfterWord(przedPo_[static_cast<size_t>(first - 1)]->After, q);
        else
            head.Before += q;
    } else if (!forward && StartsWithClosingQuote(tail.After) && !EndsWithOpeningQuote(head.Before) &&
               !EndsWithOpeningQuote(tail.Before)) {
        const char q = tail.After.front();
        tail.After.erase(0, 1);
        if (first > 0)
            PutAfterWord(przedPo_[static_cast<size_t>(first - 1)]->After, q);
        else if (last + 1 < WordCount())
            PutBeforeWord(przedPo_[static_cast<size_t>(last + 1)]->Before, q);
        else
            tail.After.insert(0, 1, q);
    }
}

void TCustomWypSlowa::EnsureBlankBetween(int i, bool inAfterText) {
    if (i < 0 || i + 1 >= WordCount()) return;
    TPrzedPo& left = *przedPo_[static_cast<size_t>(i)];
    TPrzedPo& right = *przedPo_[static_cast<size_t>(i + 1)];
    if (HasBlank(left.After) || HasBlank(right.Before)) return;
    if (inAfterText)
        left.After += ' ';
    else
        right.Before.insert(0, 1, ' ');
}

void TCustomWypSlowa::MoveBlock(int first, int last, int to, bool wholeGroup) {
    const int count = WordCount();
    const int length = last - first + 1;
    const bool forward = to > last;
    auto word = [this](int k) -> TCustomWypSlowo& { return *words_[static_cast<size_t>(k)]; };

    // The clause start stays with the position.
    if (forward && word(first).HasFeature(49)) {
        word(first).ClearFeature(49);
        word(last + 1).SetFeature(49);
    } else if (!forward && word(to).HasFeature(49)) {
        word(to).ClearFeature(49);
        word(first).SetFeature(49);
    }
    if (length < count) KeepQuotesInPlace(first, last, forward);
    // The texts at the edges of the utterance (the final punctuation above
    // all) stay there, whatever word comes to stand at the edge.
    std::string edgeBefore = std::move(przedPo_.front()->Before);
    przedPo_.front()->Before.clear();
    std::string edgeAfter = std::move(przedPo_.back()->After);
    przedPo_.back()->After.clear();
    TCustomWypSlowo* oldFirst = words_.front().get();
    const std::uint8_t sentenceStart = oldFirst->SentenceStart;
    if (!wholeGroup) ReturnToDefaultGroup(first);

    std::vector<std::unique_ptr<TCustomWypSlowo>> movedWords;
    std::vector<std::unique_ptr<TPrzedPo>> movedTexts;
    for (int k = first; k <= last; ++k) {
        movedWords.push_back(std::move(words_[static_cast<size_t>(k)]));
        movedTexts.push_back(std::move(przedPo_[static_cast<size_t>(k)]));
    }
    words_.erase(words_.begin() + first, words_.begin() + last + 1);
    przedPo_.erase(przedPo_.begin() + first, przedPo_.begin() + last + 1);
    const int newFirst = forward ? to - length : to;
    for (int k = 0; k < length; ++k) {
        words_.insert(words_.begin() + newFirst + k, std::move(movedWords[static_cast<size_t>(k)]));
        przedPo_.insert(przedPo_.begin() + newFirst + k, std::move(movedTexts[static_cast<size_t>(k)]));
    }
    const int newLast = newFirst + length - 1;

    std::string& firstBefore = przedPo_.front()->Before;
    firstBefore.erase(0, firstBefore.find_first_not_of(' ') == std::string::npos ? firstBefore.size()
                                                                                   : firstBefore.find_first_not_of(' '));
    firstBefore.insert(0, edgeBefore);
    std::string& lastAfter = przedPo_.back()->After;
    while (!lastAfter.empty() && lastAfter.back() == ' ') lastAfter.pop_back();
    lastAfter += edgeAfter;
    if (words_.front().get() != oldFirst) {
        words_.front()->SentenceStart = sentenceStart;
        oldFirst->SentenceStart = 0;
    }
    // Words never run together: a blank on each side of the new place and
    // between the words that met at the old one.
    EnsureBlankBetween(newFirst - 1, false);
    EnsureBlankBetween(newLast, true);
    EnsureBlankBetween(forward ? first - 1 : first + length - 1, true);

    if (!wholeGroup && newFirst > 0 && newLast + 1 < count) {
        TCustomWypGrupa& left = word(newFirst - 1).GetGroup();
        if (!left.IsDefault() && &left == &word(newLast + 1).GetGroup()) word(newFirst).SetGroup(left);
    }
    RecomputeGroupSpans();
}

void TCustomWypSlowa::RecomputeGroupSpans() {
    for (auto& g : groups_) {
        g->First = -1;
        g->Last = -1;
    }
    for (int k = 0; k < WordCount(); ++k) {
        TCustomWypGrupa& g = words_[static_cast<size_t>(k)]->GetGroup();
        if (g.IsDefault()) continue;
        if (g.First < 0) g.First = k;
        g.Last = k;
    }
    std::stable_sort(groups_.begin(), groups_.end(),
                     [](const std::unique_ptr<TCustomWypGrupa>& a, const std::unique_ptr<TCustomWypGrupa>& b) {
                         return a->First < b->First;
                     });
}

bool TCustomWypSlowa::ProducesOutput(int i) { return IsWordIndex(i) && words_[static_cast<size_t>(i)]->OutputOn != 0; }

void TCustomWypSlowa::AttachCommaToPrevious(int i) {
    if (!IsWordIndex(i)) return;
    std::string& B = przedPo_[static_cast<size_t>(i)]->Before;
    if (!B.empty() && B.back() == ' ') {
        B.pop_back();
        return;
    }
    if (!B.empty() || i == 0) return;
    std::string& prevA = przedPo_[static_cast<size_t>(i - 1)]->After;
    if (!prevA.empty() && prevA.back() == ' ') prevA.pop_back();
}

void TCustomWypSlowa::TidyBlanks() {
    // The texts in the order they are written out, as one text.
    std::vector<std::string*> pieces;
    pieces.push_back(&LeadingText);
    for (int i = 0; i < WordCount(); ++i) {
        TCustomWypSlowo& w = *words_[static_cast<size_t>(i)];
        TPrzedPo& around = *przedPo_[static_cast<size_t>(i)];
        for (std::string* piece : {&around.Before, &w.BeforeText, &w.BeforeText2, &w.OutputText, &w.AfterText2,
                                   &w.AfterText, &around.After})
            pieces.push_back(piece);
        // Bracketed text after a word is written between it and the next
        // word: the blanks on either side of it are not one run.
        if (w.HasSubUtterances()) pieces.push_back(nullptr);
    }
    pieces.push_back(&TrailingText);
    // The 8-bit text of a token outside the code page ("??") stands for
    // characters written from its Unicode text: it is never punctuation.
    // The texts between words as the source wrote them: a run of blanks
    // inside one of them (aligned columns) is kept.
    std::vector<const std::string*> written{&LeadingText, &TrailingText};
    for (int i = 0; i < WordCount(); ++i) {
        written.push_back(&przedPo_[static_cast<size_t>(i)]->Before);
        written.push_back(&przedPo_[static_cast<size_t>(i)]->After);
    }
    std::vector<const std::string*> opaque;
    for (int i = 0; i < WordCount(); ++i)
        if (words_[static_cast<size_t>(i)]->HasFeature(217)) opaque.push_back(&words_[static_cast<size_t>(i)]->OutputText);
    // Looked up once for every piece: sorted, so a long utterance costs its
    // length and not its square.
    const auto byAddress = std::less<const std::string*>();
    std::sort(written.begin(), written.end(), byAddress);
    std::sort(opaque.begin(), opaque.end(), byAddress);
    std::string all;
    std::vector<size_t> ends;
    std::vector<bool> word;
    std::vector<int> pieceOf;
    std::vector<bool> writtenPiece;
    for (const std::string* piece : pieces) {
        if (piece) {
            all += *piece;
            const bool stands = std::binary_search(opaque.begin(), opaque.end(), piece, byAddress);
            word.resize(all.size(), stands);
        }
        pieceOf.resize(all.size(), static_cast<int>(ends.size()));
        writtenPiece.push_back(piece && std::binary_search(written.begin(), written.end(), piece, byAddress));
        ends.push_back(all.size());
    }
    std::vector<bool> keep(all.size(), true);
    // The bracketed parts stand between characters: a run never spans one.
    std::vector<bool> cutBefore(all.size() + 1, false);
    for (size_t k = 0; k < pieces.size(); ++k)
        if (pieces[k] == nullptr) cutBefore[ends[k]] = true;
    const std::string_view closing = ".,;:!?)]}";
    size_t i = 0;
    while (i < all.size()) {
        if (all[i] != ' ') {
            ++i;
            continue;
        }
        size_t end = i + 1;
        while (end < all.size() && all[end] == ' ' && !cutBefore[end]) ++end;
        const bool atStart = i == 0;
        const bool atEnd = end == all.size() || cutBefore[end] || cutBefore[i];
        const bool writtenRun = end - i > 1 && pieceOf[i] == pieceOf[end - 1] &&
                                writtenPiece[static_cast<size_t>(pieceOf[i])];
        if (!atStart && !atEnd && !writtenRun) {
            // A sign that begins a token (".iso", "?123") is no closing mark:
            // the blank before it stays.
            const auto letterOrDigit = [&](size_t k) {
                const unsigned char c = static_cast<unsigned char>(all[k]);
                return k < all.size() && (std::isalnum(c) || c >= 0x80);
            };
            const bool beforeMark = !word[end] && closing.find(all[end]) != std::string_view::npos &&
                                    !(all[end] != ',' && all[end] != ';' && end + 1 < all.size() && letterOrDigit(end + 1));
            for (size_t k = beforeMark ? i : i + 1; k < end; ++k) keep[k] = false;
        }
        i = end;
    }
    size_t from = 0;
    for (size_t k = 0; k < pieces.size(); ++k) {
        if (pieces[k] != nullptr) {
            std::string text;
            for (size_t c = from; c < ends[k]; ++c)
                if (keep[c]) text += all[c];
            if (text.size() != pieces[k]->size()) *pieces[k] = std::move(text);
        }
        from = ends[k];
    }
}

void TCustomWypSlowa::FixSpacing() {
    const int count = WordCount();
    TPrzedPo none;
    for (int i = 0; i < count; ++i) {
        TCustomWypSlowo& w = *words_[static_cast<size_t>(i)];
        std::string& B = przedPo_[static_cast<size_t>(i)]->Before;
        std::string& A = przedPo_[static_cast<size_t>(i)]->After;
        // Texts outside the list are scratch: what is written there is lost.
        none = TPrzedPo();
        std::string& prevA = i > 0 ? przedPo_[static_cast<size_t>(i - 1)]->After : none.After;
        std::string& nextB = i + 1 < count ? przedPo_[static_cast<size_t>(i + 1)]->Before : none.Before;
        const std::string& G = w.BeforeText;
        const bool isComma = w.Text == ",";
        const bool isJoiner = isComma || w.Text == "-" || w.Text == "..";
        if (!G.empty() && G.front() == ',') {
            AttachCommaToPrevious(i);
        } else if (ProducesOutput(i) || isJoiner) {
            if (!(isComma && !ProducesOutput(i))) {
                if (SourceLang == LangPolish && i > 0 && ProducesOutput(i - 1) && ProducesOutput(i) && !isJoiner) {
                    const std::string& prev = words_[static_cast<size_t>(i - 1)]->Text;
                    if (prev != "-" && prev != ".." && prevA.empty() && B.empty()) prevA = " ";
                }
            } else if (prevA.empty() && B.empty() && A.empty() && nextB.empty()) {
                A = " ";
            }
        } else {
            const std::string L = prevA + B;
            const std::string R = A + nextB;
            const std::string_view nextText =
                i + 1 < count ? std::string_view(words_[static_cast<size_t>(i + 1)]->Text) : std::string_view();
            if (G.empty() && !B.empty() && B.back() == ' ' && BeginsOrEndsWithBlank(R)) {
                B.pop_back();
            } else if (G.empty() && B.empty() && !prevA.empty() && prevA.back() == ' ' && BeginsOrEndsWithBlank(R)) {
                prevA.pop_back();
            } else if (const std::string_view marks = ".,;:!?";
                       G.empty() && !L.empty() && L.back() == ' ' &&
                       (R.empty() ? i + 1 == count || (nextText.size() == 1 && marks.find(nextText[0]) != marks.npos)
                                  : marks.find(R.front()) != marks.npos)) {
                // A silent word before a closing mark or at the end: what
                // follows comes right after the word before it ("No teme.").
                if (!B.empty())
                    B.pop_back();
                else
                    prevA.pop_back();
            } else if ((ProducesOutput(i + 1) || (!G.empty() && G.back() == ' ')) &&
                       (i == 0 || BeginsOrEndsWithBlank(L))) {
                if (!A.empty() && A.front() == ' ')
                    A.erase(0, 1);
                else if (A.empty() && !nextB.empty() && nextB.back() == ' ')
                    nextB.erase(0, 1);
            }
        }
    }
    // Silent words that open the utterance leave no blank before the first
    // word written, however many of them stand there.
    int first = 0;
    while (first < count && !ProducesOutput(first)) ++first;
    if (first == 0 || first == count) return;
    const auto dropBlanks = [](std::string& text) { std::erase(text, ' '); };
    for (int i = 0; i < first; ++i) {
        dropBlanks(przedPo_[static_cast<size_t>(i)]->Before);
        dropBlanks(przedPo_[static_cast<size_t>(i)]->After);
    }
    std::string& firstBefore = przedPo_[static_cast<size_t>(first)]->Before;
    const size_t text = firstBefore.find_first_not_of(' ');
    firstBefore.erase(0, text == std::string::npos ? firstBefore.size() : text);
}

// ---------------------------------------------------------------------------
// Whole-sentence variants

namespace {
constexpr std::int64_t CountCap = 2147483647;

// The word lists of a word's bracketed sub-utterances.
std::vector<TCustomWypSlowa*> SubLists(TCustomWypSlowo& w) {
    std::vector<TCustomWypSlowa*> lists;
    if (!w.SubUtterances) return lists;
    for (int k = 0; k < w.SubUtterances->Count(); ++k)
        if (TCustomWypowiedzenie* u = w.SubUtterances->Get(k)) lists.push_back(&u->WordList());
    return lists;
}
} // namespace

std::int64_t TCustomWypSlowa::CountVariants() {
    VariantIndex = 0;
    std::int64_t count = 1;
    bool overflow = false;
    auto multiply = [&](std::int64_t factor) {
        if (overflow) return;
        std::int64_t product;
        if (__builtin_mul_overflow(count, factor, &product))
            overflow = true;
        else
            count = product;
    };
    for (auto& w : words_) {
        if (w->Candidates.Count() > 0) multiply(w->Candidates.Count());
        for (TCustomWypSlowa* sub : SubLists(*w)) multiply(sub->CountVariants());
    }
    if (overflow) count = CountCap;

    // The stored variants: an odometer whose fastest digits are word 0's
    // sub-utterances, then word 0's candidate, then word 1's sub-utterances
    // and so on; each digit runs over what its word or list has.
    Variants.Clear();
    Variants.WordCount = WordCount();
    struct TDigit {
        int* Value;
        int Limit;
    };
    std::vector<TDigit> digits;
    for (auto& w : words_) {
        for (TCustomWypSlowa* sub : SubLists(*w)) {
            sub->VariantIndex = 0;
            digits.push_back({&sub->VariantIndex, sub->Variants.Count()});
        }
        w->VariantCounter = 0;
        digits.push_back({&w->VariantCounter, w->Candidates.Count()});
    }
    while (Variants.Count() < MaxVariants) {
        StoreVariant();
        size_t d = 0;
        while (d < digits.size() && *digits[d].Value + 1 >= digits[d].Limit) ++d;
        if (d == digits.size()) break;
        for (size_t k = 0; k < d; ++k) *digits[k].Value = 0;
        ++*digits[d].Value;
    }
    return count;
}

void TCustomWypSlowa::StoreVariant() {
    TZdanie& variant = *Variants.Get(Variants.Add());
    for (int i = 0; i < WordCount(); ++i) {
        TCustomWypSlowo& w = *words_[static_cast<size_t>(i)];
        TZdanieSlowo& item = *variant.Get(i);
        item.CandidateIndex = w.VariantCounter;
        const std::vector<TCustomWypSlowa*> subs = SubLists(w);
        item.SetSubCount(static_cast<int>(subs.size()));
        for (size_t j = 0; j < subs.size(); ++j) item.SetSub(static_cast<int>(j), subs[j]->VariantIndex);
    }
}

std::string TCustomWypSlowa::RenderVariant(int n) {
    if (n < 0 || n >= Variants.Count()) return {};
    TZdanie& variant = *Variants.Get(n);
    std::string text = LeadingText;
    for (int i = 0; i < WordCount(); ++i) {
        if (i >= variant.Count()) break;
        TCustomWypSlowo& w = *words_[static_cast<size_t>(i)];
        const TZdanieSlowo& item = *variant.Get(i);
        text += w.CandidateFullText(item.CandidateIndex);
        const std::vector<TCustomWypSlowa*> subs = SubLists(w);
        for (size_t j = 0; j < subs.size(); ++j) text += subs[j]->RenderVariant(item.GetSub(static_cast<int>(j)));
    }
    return text + TrailingText;
}

void TCustomWypSlowa::ApplyVariant(int n) {
    if (n < 0 || n >= Variants.Count()) return;
    TZdanie& variant = *Variants.Get(n);
    for (int i = 0; i < WordCount(); ++i) {
        if (i >= variant.Count()) break;
        TCustomWypSlowo& w = *words_[static_cast<size_t>(i)];
        const TZdanieSlowo& item = *variant.Get(i);
        w.ChooseTranslation(item.CandidateIndex);
        const std::vector<TCustomWypSlowa*> subs = SubLists(w);
        for (size_t j = 0; j < subs.size(); ++j) subs[j]->ApplyVariant(item.GetSub(static_cast<int>(j)));
    }
}
