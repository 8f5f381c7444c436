// The text splitter: a piece of text into utterances and their words, with
// the punctuation, blanks and brackets kept in the texts around the words,
// bracketed parts as sub-utterances of the word before them, and archived
// sentences taken whole.
//
// Everything that scans ahead (the next letter, the closing bracket, the end
// of a character reference) goes through a cache that only moves forward, so
// a piece of text costs time in proportion to its length however its
// punctuation is arranged.
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "dictionaries/untTransSlownikZdan.h"
#include "dictionaries/untZestawSlownikow.h"
#include "engine/untTransWypSplit.h"
#include "engine/untTransWypTypy.h"
#include "foundation/untCodePages.h"
#include "foundation/untLanguages.h"
#include "foundation/untNumbers.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untUtils.h"
#include "settings/untFindOptions.h"
#include "settings/untTransUstawienia.h"

namespace {

constexpr unsigned char LowDoubleQuote = 132;
constexpr unsigned char Ellipsis = 133;
constexpr unsigned char LeftDoubleQuote = 147;
constexpr unsigned char RightDoubleQuote = 148;
constexpr unsigned char Bullet = 149;
constexpr unsigned char EmDash = 151;

// Bracketed parts nest into sub-utterances only this deep; deeper brackets
// stay punctuation, as unmatched ones do, so that text from outside cannot
// exhaust the stack.
constexpr int MaxBracketDepth = 16;
thread_local int splitDepth = 0;

TCharSet CharsOf(std::string_view chars, std::initializer_list<int> bytes = {}) {
    TCharSet set;
    for (char c : chars) set.Add(static_cast<unsigned char>(c));
    for (int b : bytes) set.Add(b);
    return set;
}

const TCharSet& StopSet() {
    static const TCharSet set =
        CharsOf("\n\r!\"$%',-.0123456789:;?@", {128, 132, 133, 147, 148, 149, 151, 163, 167, 173});
    return set;
}
const TCharSet& EndSet() {
    static const TCharSet set = CharsOf("\n\r!.:;?", {133, 149, 151});
    return set;
}
const TCharSet& NextSentenceSet() {
    static const TCharSet set = CharsOf("\n\r!-.:?", {133, 149, 151});
    return set;
}
const TCharSet& TokenSet() {
    static const TCharSet set = CharsOf("\"$%&',-./0123456789:@_", {128, 132, 133, 147, 148, 163, 167, 173});
    return set;
}
const TCharSet& TrailingSet() {
    static const TCharSet set = CharsOf(" !,-.:;?", {133, 149, 151, 173});
    return set;
}

bool InSet(const TCharSet& set, unsigned char c) { return set.Has(c); }

char PartnerOf(unsigned char c) {
    switch (c) {
    case '(': return ')';
    case '<': return '>';
    case '[': return ']';
    case '{': return '}';
    default: return 0;
    }
}

bool IsQuoteForToken(unsigned char c) {
    return c == '"' || c == '\'' || c == LowDoubleQuote || c == LeftDoubleQuote || c == RightDoubleQuote;
}

// The first position at or after `from` whose byte passes a test,
// remembered so that asking again from a later position costs nothing until
// the answer is passed.
class TForwardScan {
  public:
    TForwardScan(std::string_view text, std::function<bool(unsigned char)> test)
        : text_(text), test_(std::move(test)) {}
    // npos when there is none.
    size_t From(size_t from) {
        if (!valid_ || from < asked_ || (found_ != std::string_view::npos && from > found_)) {
            found_ = std::string_view::npos;
            for (size_t i = from; i < text_.size(); ++i)
                if (test_(static_cast<unsigned char>(text_[i]))) {
                    found_ = i;
                    break;
                }
            valid_ = true;
        }
        asked_ = from;
        return found_;
    }
    // The text lost its first `dropped` bytes: positions count from the
    // new start (nothing is asked before it any more).
    void Rebase(std::string_view text, size_t dropped) {
        text_ = text;
        if (!valid_ || asked_ < dropped || (found_ != std::string_view::npos && found_ < dropped)) {
            valid_ = false;
            asked_ = 0;
            found_ = std::string_view::npos;
            return;
        }
        asked_ -= dropped;
        if (found_ != std::string_view::npos) found_ -= dropped;
    }

  private:
    std::string_view text_;
    std::function<bool(unsigned char)> test_;
    bool valid_ = false;
    size_t asked_ = 0;
    size_t found_ = std::string_view::npos;
};

class TSplitDepthGuard {
  public:
    TSplitDepthGuard() { ++splitDepth; }
    ~TSplitDepthGuard() { --splitDepth; }
    TSplitDepthGuard(const TSplitDepthGuard&) = delete;
    TSplitDepthGuard& operator=(const TSplitDepthGuard&) = delete;
};

// The 8-bit text of the language cannot hold the character: it has no byte
// at all, or only the byte of another code page (Cyrillic in Spanish text,
// "ñ" in Polish text), which would read back as another letter.
bool CannotHold(char16_t c, TLanguageId lang) {
    if (c < 0x80) return false;
    if (IsUnmappableWideChar(c, lang)) return true;
    return LangCharToWide(WideCharToLangByte(c, lang), lang) != c;
}

// The language's byte for a no-break space, or a blank where it has none.
char NoBreakSpaceByte(TLanguageId lang) {
    const std::uint8_t noBreak = WideCharToLangByte(u'\u00A0', lang);
    return LangCharToWide(noBreak, lang) == u'\u00A0' ? static_cast<char>(noBreak) : ' ';
}

std::string ReduceDoubleBlanks(std::string_view s, TLanguageId lang) {
    const char noBreak = NoBreakSpaceByte(lang);
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        if (c == noBreak) c = ' ';
        if (!(c == ' ' && !out.empty() && out.back() == ' ')) out += c;
    }
    return out;
}

} // namespace

std::string NoBreakSpacesAsBlanks(std::string_view text, TLanguageId lang) {
    std::string out(text);
    const char noBreak = NoBreakSpaceByte(lang);
    if (noBreak != ' ') std::replace(out.begin(), out.end(), noBreak, ' ');
    return out;
}

// ---------------------------------------------------------------------------

int TWypowiedzenia::MatchArchivePrefix(std::string_view text, std::string& translation) {
    translation.clear();
    TTransSlownikZdan& view = Dictionaries->SentenceView;
    if (view.Count() == 0) return 0;
    const TLanguageId lang = SourceLang;
    size_t i = 0;
    const size_t n = text.size();
    while (i < n) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ' ' || c == '"' || c == '\'' || c == LowDoubleQuote || c == LeftDoubleQuote || PartnerOf(c))
            ++i;
        else
            break;
    }
    int best = 0;
    int position = -1;
    bool first = true;
    while (i < n) {
        while (i < n && text[i] == ' ') ++i;
        if (i >= n) break;
        if (IsLangLetterOrDigit(static_cast<unsigned char>(text[i]), lang)) {
            while (i < n && IsLangLetterOrDigit(static_cast<unsigned char>(text[i]), lang)) ++i;
        } else {
            ++i;
        }
        TZnajdzOpcje options;
        InitFindOptions(text.substr(0, i), false, false, false, 0, false, false, options);
        const bool hit = first ? view.FindOrNearest(options, position) : view.FindPrefixFrom(options, position);
        first = false;
        if (hit && position >= 0) {
            best = static_cast<int>(i);
            const TTransSlownikZdanZdanie& sentence = view.SentenceAt(position);
            const TTransSlownikZdanTlumaczenie* t = sentence.Translations.Get(0);
            translation = t ? t->PlainText() : std::string();
        }
        if (position < 0 || (!hit && !HeadwordBeginsWith(view, position, text.substr(0, i)))) break;
    }
    return best;
}

bool TWypowiedzenia::IsKnownAbbreviation(std::string_view token, TSentenceStart sentenceStart) {
    if (token.empty() || token.size() > LongestHeadword) return false;
    const TFindOptionSettings settings = Settings().FindOptionSettings();
    const bool start = sentenceStart == TSentenceStart::Yes;
    for (TTransSlownik* view : {static_cast<TTransSlownik*>(&Dictionaries->UserView),
                                static_cast<TTransSlownik*>(&Dictionaries->NamesView),
                                static_cast<TTransSlownik*>(&Dictionaries->MainView)}) {
        if (view->Count() == 0) continue;
        TZnajdzOpcje options;
        FindOptionsFromSettings(settings, SourceLang, token, start, options);
        if (view->Find(options)) return true;
    }
    if (Dictionaries->FormsView.Count() == 0) return false;
    TZnajdzOpcje options;
    FindOptionsFromSettings(settings, SourceLang, token, start, options);
    return Dictionaries->FormsView.FindForms(options);
}

// ---------------------------------------------------------------------------

// One splitting of a text: the text with its apostrophes unified, the
// state kept from one utterance to the next and the forward scans. The text
// is copied only when its apostrophes or its Unicode form must be made
// anew; else it is read where the caller keeps it. A paragraph handed over
// (TSplitText) is the splitter's own: its apostrophes are unified in place,
// its Unicode characters are made from its bytes but where it lists them,
// and the text of finished utterances is let go as the splitting moves on.
class TTextSplitter {
  public:
    TTextSplitter(TWypowiedzenia& text, std::string_view source, std::u16string_view wide, TSentenceStart start,
                  int offset, const std::string& beginMarker, const std::string& endMarker, bool bilingual)
        : owner_(text),
          lang_(text.SourceLang),
          ownedText_(NeedsPreparing(source) ? Prepared(source) : std::string()),
          ownedWide_(wide.size() == source.size() ? std::u16string() : AnsiToWideLang(source, text.SourceLang)),
          text_(NeedsPreparing(source) ? std::string_view(ownedText_) : source),
          wide_(wide.size() == source.size() ? wide : std::u16string_view(ownedWide_)),
          offset_(offset),
          beginMarker_(beginMarker),
          endMarker_(endMarker),
          bilingual_(bilingual),
          nextStartsSentence_(start == TSentenceStart::Yes) {}
    TTextSplitter(TWypowiedzenia& text, TSplitText source, TSentenceStart start, int offset,
                  const std::string& beginMarker, const std::string& endMarker, bool bilingual)
        : owner_(text),
          lang_(text.SourceLang),
          ownedText_(std::move(source.Text)),
          ownedWide_(std::move(source.WideText)),
          text_(ownedText_),
          wide_(ownedWide_),
          sparseWide_(wide_.size() != text_.size()),
          exceptions_(std::move(source.Wide)),
          owned_(true),
          offset_(offset),
          beginMarker_(beginMarker),
          endMarker_(endMarker),
          bilingual_(bilingual),
          nextStartsSentence_(start == TSentenceStart::Yes) {
        if (NeedsPreparing(text_)) PrepareOwned();
    }

    // Splits the next utterance; nullptr when the text is used up, the
    // source language has no utterance class, or the worker was asked to stop.
    TCustomWypowiedzenie* Next();
    // Text other than blanks lies past the utterances made so far.
    bool TextAhead() const {
        for (size_t k = static_cast<size_t>(nextStart_); k < text_.size(); ++k)
            if (static_cast<unsigned char>(text_[k]) > ' ') return true;
        return false;
    }
    // The utterance class made no utterance.
    bool Failed() const { return failed_; }

  private:
    static bool IsPreparedAway(char c) {
        const unsigned char b = static_cast<unsigned char>(c);
        return b == 145 || b == 146 || b == '`';
    }
    static bool NeedsPreparing(std::string_view source) {
        return std::any_of(source.begin(), source.end(), IsPreparedAway);
    }
    static std::string Prepared(std::string_view source) {
        std::string s(source);
        for (char& c : s) {
            const unsigned char b = static_cast<unsigned char>(c);
            if (b == 145 || b == 146 || b == '`') c = '\'';
        }
        return s;
    }
    // The apostrophes of an owned text unified in place; the characters
    // they stood for join the listed ones.
    void PrepareOwned() {
        std::vector<TSplitText::TChar> prepared;
        for (size_t i = 0; i < ownedText_.size(); ++i) {
            if (!IsPreparedAway(ownedText_[i])) continue;
            prepared.push_back({static_cast<std::uint32_t>(i),
                                LangCharToWide(static_cast<std::uint8_t>(ownedText_[i]), lang_)});
            ownedText_[i] = '\'';
        }
        std::vector<TSplitText::TChar> merged;
        merged.reserve(exceptions_.size() + prepared.size());
        // A listed character stays as listed.
        std::merge(exceptions_.begin(), exceptions_.end(), prepared.begin(), prepared.end(), std::back_inserter(merged),
                   [](const TSplitText::TChar& a, const TSplitText::TChar& b) { return a.Position < b.Position; });
        merged.erase(std::unique(merged.begin(), merged.end(),
                                 [](const TSplitText::TChar& a, const TSplitText::TChar& b) {
                                     return a.Position == b.Position;
                                 }),
                     merged.end());
        exceptions_ = std::move(merged);
        text_ = ownedText_;
    }
    // The Unicode character at position i of text_.
    char16_t WideAt(size_t i) const {
        if (!sparseWide_) return wide_[i];
        const auto at = std::lower_bound(exceptions_.begin(), exceptions_.end(), i,
                                         [](const TSplitText::TChar& c, size_t p) { return c.Position < p; });
        if (at != exceptions_.end() && at->Position == i) return at->Char;
        return LangCharToWide(static_cast<std::uint8_t>(text_[i]), lang_);
    }
    // An owned text lets go of what the finished utterances read, once
    // that is half of it: each byte is moved a few times at most.
    void DropFinished();

    // 1-based access to the current utterance's text E; 0 outside it.
    unsigned char At(int p) const {
        return p >= 1 && p <= len_ ? static_cast<unsigned char>(text_[static_cast<size_t>(base_ + p - 1)]) : 0;
    }
    bool HasAt(int p, std::string_view s) const {
        if (p < 1 || p - 1 + static_cast<int>(s.size()) > len_) return false;
        return std::string_view(text_).substr(static_cast<size_t>(base_ + p - 1), s.size()) == s;
    }
    std::string_view Slice(int from, int count) const {
        if (from < 1 || count <= 0 || from > len_) return {};
        count = std::min(count, len_ - from + 1);
        return std::string_view(text_).substr(static_cast<size_t>(base_ + from - 1), static_cast<size_t>(count));
    }
    std::u16string WideSlice(int from, int count) const {
        if (from < 1 || count <= 0 || from > len_) return {};
        count = std::min(count, len_ - from + 1);
        const size_t at = static_cast<size_t>(base_ + from - 1);
        if (!sparseWide_) return std::u16string(wide_.substr(at, static_cast<size_t>(count)));
        std::u16string slice(static_cast<size_t>(count), u'\0');
        for (size_t i = 0; i < slice.size(); ++i) slice[i] = WideAt(at + i);
        return slice;
    }
    bool Unmappable(int p) const {
        return p >= 1 && p <= len_ && CannotHold(WideAt(static_cast<size_t>(base_ + p - 1)), lang_);
    }
    bool IsLetter(unsigned char c) const { return c != 0 && IsLangLetter(c, lang_); }
    // The end of the run of letters and characters the 8-bit form cannot
    // hold that starts at p, when the run has such a character; else p.
    int ForeignWordEnd(int p) const {
        int end = p;
        bool foreign = false;
        for (; end <= len_; ++end) {
            if (Unmappable(end)) foreign = true;
            else if (!IsLetter(At(end))) break;
        }
        return foreign ? end : p;
    }
    // The first letter after position p of E (0 when none).
    unsigned char NextLetterAfter(int p) {
        const size_t at = letters_.From(static_cast<size_t>(base_ + std::max(p, 0)));
        if (at == std::string_view::npos || static_cast<int>(at) >= base_ + len_) return 0;
        return static_cast<unsigned char>(text_[at]);
    }
    static bool IsUpperLetter(unsigned char c) { return c != 0 && PlUpperChar(c) == c; }
    // 1-based position in E of the first partner bracket after p; 0 none.
    int PartnerAfter(char partner, int p) {
        const int k = partner == ')' ? 0 : partner == '>' ? 1 : partner == ']' ? 2 : 3;
        const size_t at = closers_[static_cast<size_t>(k)].From(static_cast<size_t>(base_ + p));
        if (at == std::string_view::npos || static_cast<int>(at) >= base_ + len_) return 0;
        return static_cast<int>(at) - base_ + 1;
    }

    void SplitUtterance();
    void Punctuation();
    void ReadToken();
    void Finish();

    TWypowiedzenia& owner_;
    const TLanguageId lang_;
    std::string ownedText_;
    std::u16string ownedWide_;
    std::string_view text_;
    std::u16string_view wide_;
    // The Unicode text is text_'s bytes but for the listed characters.
    const bool sparseWide_ = false;
    std::vector<TSplitText::TChar> exceptions_;
    // The text is the splitter's own (and may lose its finished part).
    const bool owned_ = false;
    // The offset of text_'s first byte.
    int offset_;
    const std::string beginMarker_;
    const std::string endMarker_;
    const bool bilingual_;
    bool stopped_ = false;
    bool failed_ = false;
    bool useArchive_ = Settings().UzywajArchiwum.Get();
    bool markers_ =
        EngineDiagnostics() && CurrentTranslationMode() == 14 && !beginMarker_.empty() && !endMarker_.empty();

    // Kept across utterances.
    int nextStart_ = 0; // 0-based in text_
    bool nextStartsSentence_;
    bool quotePending_ = false;
    bool dashPending_ = false;
    char awaited_ = 0;
    int utterances_ = 0;

    // The current utterance.
    TCustomWypowiedzenie* u_ = nullptr;
    TCustomWypSlowa* words_ = nullptr;
    int base_ = 0; // E begins at text_[base_]
    int len_ = 0;  // length of E
    int f_ = 1;
    bool done_ = false;
    bool curStartsSentence_ = false;
    bool leaveForToken_ = false;
    std::string pending_;

    // The scans read text_, declared above, whichever constructor set it.
    TForwardScan letters_{text_, [lang = lang_](unsigned char c) { return IsLangLetter(c, lang); }};
    TForwardScan blankOrSemicolon_{text_, [](unsigned char c) { return c == ' ' || c == ';'; }};
    std::array<TForwardScan, 4> closers_{TForwardScan(text_, [](unsigned char c) { return c == ')'; }),
                                         TForwardScan(text_, [](unsigned char c) { return c == '>'; }),
                                         TForwardScan(text_, [](unsigned char c) { return c == ']'; }),
                                         TForwardScan(text_, [](unsigned char c) { return c == '}'; })};
};

TCustomWypowiedzenie* TTextSplitter::Next() {
    if (stopped_ || nextStart_ >= static_cast<int>(text_.size())) return nullptr;
    const TSplitDepthGuard depth;
    // Nothing reads the text before the utterance that begins here.
    constexpr int Small = 16 * 1024;
    if (owned_ && nextStart_ >= Small && static_cast<size_t>(nextStart_) >= text_.size() / 2) DropFinished();
    owner_.AddUtterance();
    u_ = owner_.Current();
    if (u_ == nullptr) {
        stopped_ = failed_ = true;
        return nullptr;
    }
    words_ = &u_->WordList();
    SplitUtterance();
    ++utterances_;
    if (owner_.IsTerminated()) stopped_ = true;
    return u_;
}

void TTextSplitter::DropFinished() {
    const auto dropped = static_cast<size_t>(nextStart_);
    // A new string of the rest's size: erasing would keep the whole capacity.
    ownedText_ = std::string(std::string_view(ownedText_).substr(dropped));
    text_ = ownedText_;
    if (!sparseWide_) {
        ownedWide_ = std::u16string(std::u16string_view(ownedWide_).substr(dropped));
        wide_ = ownedWide_;
    }
    const auto kept = std::lower_bound(exceptions_.begin(), exceptions_.end(), dropped,
                                       [](const TSplitText::TChar& c, size_t p) { return c.Position < p; });
    std::vector<TSplitText::TChar> rest(kept, exceptions_.end());
    for (TSplitText::TChar& c : rest) c.Position -= static_cast<std::uint32_t>(dropped);
    exceptions_ = std::move(rest);
    offset_ += nextStart_;
    nextStart_ = 0;
    letters_.Rebase(text_, dropped);
    blankOrSemicolon_.Rebase(text_, dropped);
    for (TForwardScan& scan : closers_) scan.Rebase(text_, dropped);
}

void TTextSplitter::SplitUtterance() {
    TCustomWypowiedzenie& u = *u_;
    u.AfterCommaQuote = quotePending_ ? 1 : 0;
    u.DashUtterance = dashPending_ ? 1 : 0;
    quotePending_ = dashPending_ = false;
    curStartsSentence_ = nextStartsSentence_;
    base_ = nextStart_;
    len_ = static_cast<int>(text_.size()) - base_;
    u.StartOffset = nextStart_ + offset_;
    f_ = 1;
    done_ = false;

    if (markers_) {
        const std::string_view e = Slice(1, len_);
        const size_t bFound = e.find(beginMarker_);
        const size_t eFound = e.find(endMarker_);
        const int b = bFound == std::string_view::npos ? 0 : static_cast<int>(bFound) + 1;
        const int en = eFound == std::string_view::npos ? 0 : static_cast<int>(eFound) + 1;
        if (en < 1 || (b > 0 && en >= b)) {
            if (b >= 1) {
                const int past = b + static_cast<int>(beginMarker_.size());
                words_->LeadingText += Slice(1, past - 1);
                f_ = past;
                if (b < en) len_ = en - 1;
            }
        } else if (en == 1) {
            if (b > 1) len_ = b - 1;
            words_->LeadingText += Slice(1, len_);
            f_ = len_ + 1;
        } else {
            len_ = en - 1;
            f_ = 1;
        }
        done_ = f_ > len_;
    }

    while (!done_) {
        // Blanks, and a dialogue dash that opens the utterance, before the next word.
        pending_.clear();
        while (At(f_) == ' ') pending_ += static_cast<char>(At(f_++));
        if (words_->WordCount() == 0 && At(f_ + 1) == ' ' &&
            (At(f_) == '-' || At(f_) == EmDash || At(f_) == SoftHyphen)) {
            pending_ += static_cast<char>(At(f_));
            pending_ += ' ';
            f_ += 2;
        }

        if (useArchive_ && words_->WordCount() == 0 && f_ <= len_) {
            std::string translation;
            const int n = owner_.MatchArchivePrefix(Slice(f_, len_ - f_ + 1), translation);
            if (n > 0) {
                u.Archived = 1;
                u.ArchivedSource = Slice(f_, n);
                u.ArchivedTranslation = translation;
                done_ = true;
                nextStartsSentence_ = true;
                f_ += n - 1;
            }
        }

        if (!done_) Punctuation();

        if (done_) {
            if (!pending_.empty()) {
                if (words_->WordCount() > 0)
                    words_->TrailingText.insert(0, pending_);
                else
                    words_->LeadingText += pending_;
            }
            break;
        }
        ReadToken();
    }
    Finish();
}

void TTextSplitter::Punctuation() {
    for (;;) {
        if (Unmappable(f_)) return;
        leaveForToken_ = false;
        while (!done_ && f_ <= len_) {
            const unsigned char c = At(f_);
            const bool letter = IsLetter(c) && !(lang_ == LangSpanish && (c == 161 || c == 191));
            if (letter) break;
            const bool dashes = HasAt(f_, "--");
            if (InSet(StopSet(), c) && !dashes) break;
            if (awaited_ != 0 && c == static_cast<unsigned char>(awaited_)) {
                words_->TrailingText += static_cast<char>(c);
                done_ = true;
                break;
            }
            if (const char partner = PartnerOf(c)) {
                awaited_ = partner;
                const int close = PartnerAfter(partner, f_);
                if (close > 0 && words_->WordCount() > 0 && splitDepth <= MaxBracketDepth) {
                    TCustomWypSlowo& last = words_->GetWord(words_->WordCount() - 1);
                    TWypowiedzenia& subs = last.EnsureSubUtterances();
                    const int earlier = subs.Count();
                    const int count = close - f_ + 1;
                    subs.Split(Slice(f_, count), WideSlice(f_, count), TSentenceStart::No, offset_ + base_ + f_ - 1,
                               beginMarker_, endMarker_, TBilingual::No);
                    f_ = close + 1;
                    awaited_ = 0;
                    if (!pending_.empty()) {
                        // What stood before this bracketed part is written
                        // before it: after the word, or after the bracketed
                        // part before it ("(1) (2)").
                        TCustomWypowiedzenie* previous = earlier > 0 ? subs.Get(earlier - 1) : nullptr;
                        if (previous != nullptr)
                            previous->WordList().TrailingText += pending_;
                        else
                            words_->GetPrzedPo(words_->WordCount() - 1).After += pending_;
                        pending_.clear();
                    }
                    continue;
                }
                if (f_ == 1)
                    words_->LeadingText += static_cast<char>(c);
                else
                    pending_ += static_cast<char>(c);
                ++f_;
                continue;
            }
            if (dashes) {
                if (words_->WordCount() > 0) {
                    done_ = true;
                    --f_;
                    nextStartsSentence_ = false;
                    dashPending_ = true;
                    break;
                }
                u_->DashUtterance = 1;
                curStartsSentence_ = false;
                pending_ += '-';
                ++f_;
                continue;
            }
            if (c == '&') {
                if (AppMode() != AppModeTrInt) break;
                const size_t at = blankOrSemicolon_.From(static_cast<size_t>(base_ + f_));
                if (at == std::string_view::npos || static_cast<int>(at) >= base_ + len_ || text_[at] != ';') break;
                const int semicolon = static_cast<int>(at) - base_ + 1;
                pending_ += Slice(f_, semicolon - f_ + 1);
                f_ = semicolon + 1;
                continue;
            }
            pending_ += static_cast<char>(c);
            ++f_;
        }
        if (done_) return;

        // A comma before a closing quote ends the utterance after the quote.
        if (f_ < len_ && At(f_) == ',') {
            const auto quote = [](unsigned char q) { return q == '"' || q == '\'' || q == RightDoubleQuote; };
            if (quote(At(f_ + 1)) || (At(f_ + 1) == ' ' && quote(At(f_ + 2)))) {
                quotePending_ = true;
                nextStartsSentence_ = IsUpperLetter(NextLetterAfter(f_ + 1));
                pending_ += static_cast<char>(At(f_));
                pending_ += static_cast<char>(At(f_ + 1));
                ++f_;
                done_ = true;
                return;
            }
        }
        if (f_ > len_ || Unmappable(f_)) {
            done_ = true;
            return;
        }
        const unsigned char c = At(f_);
        const bool spacedDash = HasAt(f_ - 1, " - ") || (At(f_ - 1) == ' ' && At(f_ + 1) == ' ' &&
                                                          (At(f_) == EmDash || At(f_) == SoftHyphen));
        if (!InSet(EndSet(), c) && !spacedDash) return; // a token starts here
        // A sign that opens a word after a blank ("el botón ?123") ends no
        // sentence: it is written with the word.
        if ((c == '?' || c == '!') && At(f_ - 1) == ' ' && (IsLetter(At(f_ + 1)) || IsDigitChar(At(f_ + 1)))) return;
        pending_ += static_cast<char>(c);
        if (c == '.' || c == Ellipsis) {
            const unsigned char next = NextLetterAfter(f_);
            if (next == 0 || IsUpperLetter(next)) {
                done_ = true;
            } else {
                ++f_;
                continue;
            }
        } else if (InSet(EndSet(), c)) {
            done_ = true;
        } else {
            // A dash between blanks is punctuation between two words.
            ++f_;
            continue;
        }
        nextStartsSentence_ = InSet(NextSentenceSet(), c);
        return;
    }
}

void TTextSplitter::ReadToken() {
    TCustomWypowiedzenie& u = *u_;
    const int first = f_;
    const int start = offset_ + base_ + first - 1;
    const unsigned char c0 = At(first);
    if (c0 == '&' || c0 == ',') {
        words_->AddWord(Slice(first, 1), pending_, "", WideSlice(first, 1), TSentenceStart::No, start, start + 1,
                        TFeatureSet());
        pending_.clear();
        ++f_;
    } else {
        const TSentenceStart cur = curStartsSentence_ ? TSentenceStart::Yes : TSentenceStart::No;
        std::string archived;
        bool archiveHit = false;
        int n = 0;
        if (useArchive_ && words_->WordCount() == 0) {
            n = owner_.MatchArchivePrefix(Slice(first, len_ - first + 1), archived);
            archiveHit = n > 0;
        }
        // Without an archived sentence the first word may still begin a
        // dictionary phrase, as any later word may.
        if (!archiveHit) n = owner_.MatchLongestPhrase(Slice(first, len_ - first + 1), cur);
        std::string token;
        std::u16string wide;
        TFeatureSet features;
        int tokenStart = first;
        if (n > 0) {
            token = ReduceDoubleBlanks(Slice(first, n), lang_);
            f_ = first + n;
        } else if (const int foreignEnd = ForeignWordEnd(first); foreignEnd > first) {
            // A word with letters the 8-bit form cannot hold ("Łódź" in
            // Spanish text, "Muñoz" in Polish text) stays whole and keeps
            // its Unicode text; a run of other such characters likewise.
            f_ = foreignEnd;
            token = Slice(first, f_ - first);
            wide = WideSlice(first, f_ - first);
            features.Add(217);
        } else {
            while (f_ <= len_) {
                const unsigned char c = At(f_);
                // A sign that opens a word after a blank ("el botón ?123")
                // is written with it.
                if (f_ == first && (c == '?' || c == '!') && At(f_ - 1) == ' ' &&
                    (IsLetter(At(f_ + 1)) || IsDigitChar(At(f_ + 1)))) {
                    token += static_cast<char>(c);
                    ++f_;
                    continue;
                }
                if (!(IsLetter(c) || InSet(TokenSet(), c)) || HasAt(f_, "--")) break;
                if (lang_ == LangRussian && (c == '$' || c == '\'')) {
                    token += static_cast<char>(c);
                    ++f_;
                    continue;
                }
                if (c == ':') {
                    if (HasAt(f_ + 1, "//")) {
                        token += "://";
                        f_ += 3;
                        continue;
                    }
                    const std::string lower = PlLowerCase(std::string_view(token).substr(token.size() - std::min<size_t>(token.size(), 4)));
                    const bool scheme = (lower.ends_with("ftp") || lower.ends_with("http")) && f_ < len_ &&
                                        At(f_ + 1) != ' ';
                    const bool time = !token.empty() && IsDigitChar(static_cast<unsigned char>(token.back())) &&
                                      IsDigitChar(At(f_ + 1));
                    if (!scheme && !time) break;
                } else if (c == ',') {
                    if (token.empty() || !IsDigitChar(static_cast<unsigned char>(token.back())) ||
                        !IsDigitChar(At(f_ + 1)))
                        break;
                } else if (c == '&') {
                    break;
                } else if (IsQuoteForToken(c) && !token.empty() &&
                           (token.back() == '.' || static_cast<unsigned char>(token.back()) == Ellipsis)) {
                    break;
                }
                token += static_cast<char>(c);
                ++f_;
                // A quote or slash before a dictionary phrase stays outside it.
                if (token.size() == 1 && (c == '"' || c == '\'' || c == '/') && IsLetter(At(f_))) {
                    const int m = owner_.MatchLongestPhrase(Slice(f_, len_ - f_ + 1), cur);
                    if (m > 0) {
                        pending_ += token;
                        tokenStart = f_;
                        token = ReduceDoubleBlanks(Slice(f_, m), lang_);
                        f_ += m;
                        break;
                    }
                }
                // French and Italian elision before a phrase: "l'" is a word of its own.
                if ((lang_ == LangFrench || lang_ == LangItalian) && c == '\'' && token.size() > 1 &&
                    IsLetter(At(f_)) && owner_.MatchLongestPhrase(Slice(f_, len_ - f_ + 1), cur) > 0)
                    break;
            }
            if (token.empty()) {
                // Nothing can be read here: keep the character as punctuation
                // so that the split always moves on.
                pending_ += static_cast<char>(At(f_));
                ++f_;
                return;
            }
        }
        if (archiveHit) {
            u.Archived = 1;
            u.ArchivedSource = token;
            u.ArchivedTranslation = archived;
            done_ = true;
            nextStartsSentence_ = true;
            --f_;
            return;
        }
        if (utterances_ == 0 && words_->WordCount() == 0 && IsListMarker(token)) {
            words_->LeadingText += pending_;
            words_->LeadingText += token;
            pending_.clear();
            return;
        }
        // A word glued to the next sentence by its full stop ("palabra.Casa").
        if (n <= 0 && features.Empty()) {
            const size_t dot = token.find_first_of(std::string_view(".\x85"));
            if (dot != std::string::npos && dot >= 1 && dot + 1 < token.size() &&
                IsLangUpper(static_cast<unsigned char>(token[dot + 1]), lang_) &&
                !owner_.IsKnownAbbreviation(token, cur) &&
                owner_.IsKnownAbbreviation(std::string_view(token).substr(dot + 1), TSentenceStart::Yes)) {
                token.resize(dot + 1);
                f_ = tokenStart + static_cast<int>(dot) + 1;
            }
        }
        if (wide.empty() && n <= 0) wide = WideSlice(tokenStart, f_ - tokenStart);
        const int wordStart = offset_ + base_ + tokenStart - 1;
        const int wordEnd = offset_ + base_ + f_ - 1;
        for (char ch : token) {
            const unsigned char b = static_cast<unsigned char>(ch);
            if (IsLetter(b)) {
                if (!IsUpperLetter(b)) curStartsSentence_ = false;
                break;
            }
        }
        const int before = words_->WordCount();
        words_->AddWord(token, pending_, "", wide, curStartsSentence_ ? TSentenceStart::Yes : TSentenceStart::No,
                        wordStart, wordEnd, features);
        pending_.clear();

        // A full stop at the end of the token ends the sentence, unless the
        // word keeps it as its own (an abbreviation, an ordinal number).
        const std::string_view t = token;
        if (t.ends_with('.') || t.ends_with(".'") || t.ends_with(".\"") ||
            static_cast<unsigned char>(t.back()) == Ellipsis) {
            bool keeps = false;
            if (words_->WordCount() > before) {
                TCustomWypSlowo& w = words_->GetWord(before);
                keeps = w.Text.ends_with('.') && (lang_ == LangGerman || !w.HasFeature(24));
            }
            if (!keeps) {
                const unsigned char next = NextLetterAfter(f_ - 1);
                if (next == 0 || IsUpperLetter(next)) {
                    done_ = true;
                    --f_;
                    nextStartsSentence_ = true;
                    return;
                }
            }
        }
    }
    const int count = words_->WordCount();
    if (count > 0) {
        const auto mark = [](const std::string& s) { return s == "-" || s == "," || s == ".."; };
        if (!(mark(words_->GetWord(0).Text) && mark(words_->GetWord(count - 1).Text))) curStartsSentence_ = false;
    }
}

void TTextSplitter::Finish() {
    TCustomWypowiedzenie& u = *u_;
    f_ = std::clamp(f_, 1, std::max(len_, 1));
    u.EndOffset = u.StartOffset + f_;
    u.EndsAtCommaQuote = quotePending_ ? 1 : 0;
    u.SourceText = Slice(1, f_);
    nextStart_ += std::min(f_, std::max(len_, 1));

    TCustomWypSlowa& words = *words_;
    const int count = words.WordCount();
    if (count > 0 && !words.GetWord(count - 1).HasSubUtterances()) {
        TCustomWypSlowo& last = words.GetWord(count - 1);
        std::string& after = words.GetPrzedPo(count - 1).After;
        size_t keep = after.size();
        while (keep > 0 && InSet(TrailingSet(), static_cast<unsigned char>(after[keep - 1]))) --keep;
        words.TrailingText.insert(0, after.substr(keep));
        after.resize(keep);
        // An ordinal that ends the sentence gives its dot back to the sentence.
        if (last.HasFeature(24) && last.Text.ends_with('.') && after.empty() && words.TrailingText.empty()) {
            const int end = last.EndPos;
            last.SetText(std::string_view(last.Text).substr(0, last.Text.size() - 1));
            last.EndPos = end - 1;
            words.TrailingText = ".";
        }
    }
    if (bilingual_ && EngineDiagnostics()) {
        std::string source = u.SourceText;
        if (!beginMarker_.empty()) {
            const size_t b = source.find(beginMarker_);
            if (b != std::string::npos) source.erase(0, b + beginMarker_.size());
        }
        for (const std::string* marker : {&beginMarker_, &endMarker_})
            if (!marker->empty())
                for (size_t at = source.find(*marker); at != std::string::npos; at = source.find(*marker, at))
                    source.erase(at, marker->size());
        source = TrimBlanks(source);
        if (!source.empty()) words.TrailingText += " {{" + source + "}} ";
    }
    u.DetectTitle();
    u.LookUpSentenceArchive();
}

void TTextSplitterDeleter::operator()(TTextSplitter* splitter) const { delete splitter; }

bool TWypowiedzenia::Split(std::string_view text, std::u16string_view wideText, TSentenceStart sentenceStart,
                           int offset, const std::string& beginMarker, const std::string& endMarker,
                           TBilingual bilingual) {
    if (!HasUtteranceClass(SourceLang)) return false;
    if (text.empty()) return true;
    TTextSplitter splitter(*this, text, wideText, sentenceStart, offset, beginMarker, endMarker,
                           bilingual == TBilingual::Yes);
    while (splitter.Next() != nullptr) {
    }
    return !splitter.Failed();
}

bool TWypowiedzenia::StartSplit(std::string_view text, std::u16string_view wideText, TSentenceStart sentenceStart,
                                int offset, const std::string& beginMarker, const std::string& endMarker,
                                TBilingual bilingual) {
    splitting_.reset();
    if (!HasUtteranceClass(SourceLang)) return false;
    if (text.empty()) return true;
    splitting_.reset(new TTextSplitter(*this, text, wideText, sentenceStart, offset, beginMarker, endMarker,
                                       bilingual == TBilingual::Yes));
    return true;
}

bool TWypowiedzenia::StartSplit(TSplitText text, TSentenceStart sentenceStart, int offset,
                                const std::string& beginMarker, const std::string& endMarker, TBilingual bilingual) {
    splitting_.reset();
    if (!HasUtteranceClass(SourceLang)) return false;
    if (text.Text.empty()) return true;
    splitting_.reset(new TTextSplitter(*this, std::move(text), sentenceStart, offset, beginMarker, endMarker,
                                       bilingual == TBilingual::Yes));
    return true;
}

TSplitText TSplitText::FromWide(std::u16string_view wide, TLanguageId textLang, TLanguageId sourceLang) {
    TSplitText split;
    split.Append(wide, textLang, sourceLang);
    return split;
}

void TSplitText::Append(std::u16string_view wide, TLanguageId textLang, TLanguageId sourceLang) {
    const std::size_t at = Text.size();
    Text += WideToAnsiLang(wide, textLang);
    if (at > 0 && !WideText.empty()) {
        WideText += wide;
        return;
    }
    const std::size_t total = at + wide.size();
    for (size_t i = 0; i < wide.size(); ++i) {
        if (wide[i] == LangCharToWide(static_cast<std::uint8_t>(Text[at + i]), sourceLang)) continue;
        // A text mostly of other characters is kept whole: a listed one
        // costs four times as much.
        if (Wide.size() >= total / 4) {
            std::u16string whole;
            whole.reserve(total);
            auto listed = Wide.begin();
            for (std::size_t k = 0; k < at; ++k) {
                if (listed != Wide.end() && listed->Position == k) {
                    whole += listed->Char;
                    ++listed;
                } else {
                    whole += LangCharToWide(static_cast<std::uint8_t>(Text[k]), sourceLang);
                }
            }
            whole += wide;
            std::vector<TChar>().swap(Wide);
            WideText = std::move(whole);
            return;
        }
        Wide.push_back({static_cast<std::uint32_t>(at + i), wide[i]});
    }
}

bool TWypowiedzenia::TextFollows(const TCustomWypowiedzenie* u) const {
    if (u == nullptr) return false;
    size_t i = 0;
    while (i < items_.size() && items_[i].get() != u) ++i;
    if (i == items_.size()) return false;
    // Blanks after the last sentence make an utterance without words.
    for (size_t k = i + 1; k < items_.size(); ++k)
        if (items_[k]->WordList().WordCount() > 0) return true;
    return splitting_ && splitting_->TextAhead();
}

TCustomWypowiedzenie* TWypowiedzenia::SplitNext() {
    if (!splitting_) return nullptr;
    TCustomWypowiedzenie* u = splitting_->Next();
    if (u == nullptr) splitting_.reset();
    return u;
}
