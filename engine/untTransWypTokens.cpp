// Token analysis of a word: quotes and trailing dots moved out of the word,
// numbers, addresses and Roman numerals with a fixed translation, the
// dictionary look-up, and words joined by hyphens, slashes and apostrophes
// split into several words.
//
// A word that gets a new text is analysed again, and the parts split off a
// word are appended to the list as words of their own, each analysed in
// turn. Both run as loops here rather than as calls within calls: a word's
// own re-analysis restarts the loop of its analysis, and the words split off
// are queued and appended, depth first, by the outermost analysis running on
// the thread. The result is what analysing each new text and each new word
// at once would give, but a token of a million hyphens or dots costs no
// stack.
#include <algorithm>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dictionaries/untGenXFunkcje.h"
#include "engine/untTransWypSplit.h"
#include "engine/untTransWypTypy.h"
#include "foundation/untCodePages.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"

namespace {

constexpr unsigned char LowDoubleQuote = 132;
constexpr unsigned char Ellipsis = 133;
constexpr unsigned char LeftDoubleQuote = 147;
constexpr unsigned char RightDoubleQuote = 148;

// A run of dots longer than this at the end of a word goes to the text after
// it in one step: no dictionary word ends in so many.
constexpr size_t DotRunKept = 16;

bool IsQuoteChar(unsigned char c) {
    return c == '"' || c == LowDoubleQuote || c == Ellipsis || c == LeftDoubleQuote || c == RightDoubleQuote;
}

bool IsNumberChar(unsigned char c) {
    return c == '$' || c == '%' || c == ',' || c == '-' || c == '.' || c == '/' || IsDigitChar(c) || c == ':' ||
           c == 128 || c == 163 || c == 167 || c == SoftHyphen;
}

// A piece of work left for the outermost analysis: a word to append, or the
// features of a split word to set once all its parts are in the list.
struct TJob {
    enum class TKind { Append, MarkParts, MarkSlashParts };
    explicit TJob(TKind kind) : Kind(kind) {}
    TKind Kind;
    TCustomWypSlowa* Words = nullptr;
    TCustomWypSlowo* Word = nullptr; // the first part, for the marks
    std::string Token;
    std::string Before;
    std::string After;
    std::u16string Wide;
    bool SentenceStart = false;
    int Start = 0;
    int End = 0;
};

// The analysis of one word: a requested new text restarts it; the actions
// that follow a new text's analysis run afterwards, the latest first.
struct TWordFrame {
    TCustomWypSlowo* Word = nullptr;
    std::optional<std::string> Restart;
    std::vector<std::function<void()>> After;
    std::vector<TJob> Produced;
};

struct TAnalysisContext {
    std::deque<TJob> Jobs;
    TWordFrame* Frame = nullptr;
    int Parts = 0;
};

thread_local TAnalysisContext* context = nullptr;

// The word's index in its list, looked for from the end: the words under
// analysis are the last ones of a growing list.
int IndexNearEnd(TCustomWypSlowa& words, const TCustomWypSlowo& w) {
    for (int i = words.WordCount() - 1; i >= 0; --i)
        if (&words.GetWord(i) == &w) return i;
    return -1;
}

TPrzedPo& SurroundOf(TCustomWypSlowo& w) {
    thread_local TPrzedPo scratch;
    const int i = w.Words ? IndexNearEnd(*w.Words, w) : -1;
    if (i < 0) {
        scratch = TPrzedPo();
        return scratch;
    }
    return w.Words->GetPrzedPo(i);
}

void MarkParts(TJob& job, bool firstAndLast) {
    TCustomWypSlowa& words = *job.Words;
    const int from = IndexNearEnd(words, *job.Word);
    if (from < 0) return;
    const int last = words.WordCount() - 1;
    for (int i = from; i <= last; ++i) {
        TCustomWypSlowo& w = words.GetWord(i);
        if (firstAndLast) {
            w.ClearFeature(145);
            w.ClearFeature(146);
        }
        w.SetFeature(144);
    }
    if (firstAndLast) {
        words.GetWord(from).SetFeature(145);
        words.GetWord(last).SetFeature(146);
    }
}

void RunJob(TJob& job) {
    switch (job.Kind) {
    case TJob::TKind::Append:
        job.Words->AddWord(job.Token, job.Before, job.After, job.Wide,
                           job.SentenceStart ? TSentenceStart::Yes : TSentenceStart::No, job.Start, job.End,
                           TFeatureSet());
        break;
    case TJob::TKind::MarkParts: MarkParts(job, true); break;
    case TJob::TKind::MarkSlashParts: MarkParts(job, false); break;
    }
}

// Cuts the word's text (and its Unicode text, while the two go in step) to
// the bytes [from, from + count).
void CutText(TCustomWypSlowo& w, size_t from, size_t count) {
    const bool inStep = w.WideText.size() == w.Text.size();
    w.Text = w.Text.substr(std::min(from, w.Text.size()), count);
    if (inStep) w.WideText = w.WideText.substr(std::min(from, w.WideText.size()), count);
}

std::u16string WidePart(const TCustomWypSlowo& w, size_t from, size_t count) {
    if (w.WideText.size() == w.Text.size()) return w.WideText.substr(std::min(from, w.WideText.size()), count);
    return AnsiToWideLang(std::string_view(w.Text).substr(std::min(from, w.Text.size()), count), w.SourceLang);
}

// The frame of the word's running analysis, or nullptr.
TWordFrame* FrameOf(const TCustomWypSlowo& w) {
    return context && context->Frame && context->Frame->Word == &w ? context->Frame : nullptr;
}

// Gives the word a new text to analyse, as SetText does: nothing happens for
// an empty text or the text it has.
void Reanalyse(TCustomWypSlowo& w, std::string_view text) {
    if (TWordFrame* frame = FrameOf(w)) {
        frame->Restart = std::string(text);
        return;
    }
    w.SetText(text);
}

// An action that follows the analysis of the word's new text.
void Then(TCustomWypSlowo& w, std::function<void()> action) {
    if (TWordFrame* frame = FrameOf(w)) {
        frame->After.push_back(std::move(action));
        return;
    }
    action();
}

void Produce(TCustomWypSlowo& w, TJob job) {
    if (TWordFrame* frame = FrameOf(w)) {
        frame->Produced.push_back(std::move(job));
        return;
    }
    RunJob(job);
}

TJob AppendJob(TCustomWypSlowo& w, std::string token, std::string before, std::string after, std::u16string wide,
               bool sentenceStart, int start, int end) {
    TJob job(TJob::TKind::Append);
    job.Words = w.Words;
    job.Token = std::move(token);
    job.Before = std::move(before);
    job.After = std::move(after);
    job.Wide = std::move(wide);
    job.SentenceStart = sentenceStart;
    job.Start = start;
    job.End = end;
    return job;
}

// Runs step on the word inside a frame of its own, then the analysis of
// every new text it asks for, then the actions that follow them; the
// outermost frame of the thread then appends the queued words.
void RunFramed(TCustomWypSlowo& w, const std::function<void(TCustomWypSlowo&)>& step,
               const std::function<void(TCustomWypSlowo&)>& analyse) {
    TAnalysisContext local;
    const bool root = context == nullptr;
    if (root) context = &local;
    TWordFrame frame;
    frame.Word = &w;
    TWordFrame* outerFrame = context->Frame;
    context->Frame = &frame;
    struct TRestore {
        TWordFrame* Outer;
        bool Root;
        ~TRestore() {
            if (Root)
                context = nullptr;
            else
                context->Frame = Outer;
        }
    } restore{outerFrame, root};

    step(w);
    while (frame.Restart) {
        std::string next = std::move(*frame.Restart);
        frame.Restart.reset();
        if (next.empty() || next == w.Text) break;
        w.Text.clear();
        for (char c : next)
            if (static_cast<unsigned char>(c) != SoftHyphen) w.Text += c;
        w.Readings.Clear();
        w.ClearFeature(82);
        w.ClearFeature(84);
        w.ReadingSelected = 0;
        analyse(w);
    }
    while (!frame.After.empty()) {
        std::function<void()> action = std::move(frame.After.back());
        frame.After.pop_back();
        action();
    }
    if (w.Lemma.empty()) w.Lemma = w.Text;
    context->Frame = outerFrame;
    context->Jobs.insert(context->Jobs.begin(), std::make_move_iterator(frame.Produced.begin()),
                         std::make_move_iterator(frame.Produced.end()));
    if (!root) return;
    while (!context->Jobs.empty()) {
        TJob job = std::move(context->Jobs.front());
        context->Jobs.pop_front();
        RunJob(job);
    }
}

bool EndsWithAny(std::string_view text, std::initializer_list<std::string_view> endings, std::string_view& found) {
    for (std::string_view e : endings)
        if (text.size() > e.size() && text.ends_with(e)) {
            found = e;
            return true;
        }
    return false;
}

std::string DropTrailingHyphens(std::string_view s) {
    while (!s.empty() && IsHyphenChar(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return std::string(s);
}

// How many of the leading copies of c to drop at once: one, or all but the
// last DotRunKept of a long run.
size_t LeadingRunToDrop(std::string_view text, char c) {
    size_t run = 0;
    while (run < text.size() && text[run] == c) ++run;
    return run > DotRunKept ? run - DotRunKept : 1;
}

// Every word split off a token costs a copy of the rest of the token, so a
// token splits into at most this many words; the rest stays one unknown word.
constexpr int MaxSplitParts = 64;
bool MaySplitAgain() {
    if (context == nullptr) return true;
    return ++context->Parts <= MaxSplitParts;
}

bool LookUpShort(TCustomWypSlowo& w) { return w.Text.size() <= LongestHeadword && w.LookUpWord(); }

int DefaultCode(TWordClassId pos, TLanguageId lang) { return DefaultGrammarNumber(pos, lang, false); }

// One pass of the analysis over the word's text as it stands.
void AnalyseStep(TCustomWypSlowo& w) {
    TPrzedPo& around = SurroundOf(w);
    w.MoveQuotesOut();
    const std::string token = w.Text;
    if (w.AnalyseNumber() || w.AnalyseUrl()) return;
    if (LookUpShort(w)) {
        if (w.Text.ends_with('\'') && SurroundOf(w).After.empty()) SurroundOf(w).After = " ";
        return;
    }
    if (w.AnalyseRoman(true)) return;
    if (w.Text != "." && w.Text != ".." && w.Text.ends_with('.')) {
        size_t run = 0;
        while (run < w.Text.size() && w.Text[w.Text.size() - 1 - run] == '.') ++run;
        const size_t drop = run > DotRunKept ? run - DotRunKept : 1;
        around.After.append(drop, '.');
        w.EndPos -= static_cast<int>(drop);
        Reanalyse(w, std::string_view(w.Text).substr(0, w.Text.size() - drop));
        return;
    }
    if (w.Text != "-" && w.Text.find('-') != std::string::npos) {
        w.AnalyseHyphenated();
        return;
    }
    if (w.Text != "/" && w.Text.find('/') != std::string::npos) {
        w.AnalyseSlash();
        return;
    }
    const size_t apostrophe = token.find('\'');
    if (apostrophe == std::string::npos) {
        w.SetUnknown(token);
        return;
    }
    TCustomWypSlowo* word = &w;
    if (apostrophe == 0) {
        const size_t n = LeadingRunToDrop(token, '\'');
        w.StartPos += static_cast<int>(n);
        Then(w, [word, n] { SurroundOf(*word).Before.append(n, '\''); });
        Reanalyse(w, std::string_view(token).substr(n));
    } else if (apostrophe + 1 == token.size()) {
        --w.EndPos;
        const std::string bare = token.substr(0, token.size() - 1);
        w.Text = bare;
        if (LookUpShort(w)) {
            SurroundOf(w).After.insert(0, 1, '\'');
            return;
        }
        w.Text = token;
        Then(w, [word] { SurroundOf(*word).After.insert(0, 1, '\''); });
        Reanalyse(w, bare);
    } else if (!MaySplitAgain()) {
        w.SetUnknown(token);
    } else {
        // "l'homme": the elided word keeps its apostrophe, the rest is a word of its own.
        const std::string taken = std::move(around.After);
        around.After.clear();
        const int oldStart = w.StartPos;
        const int oldEnd = w.EndPos;
        const size_t p = apostrophe + 1;
        w.EndPos = w.StartPos + static_cast<int>(p);
        TJob rest = AppendJob(w, token.substr(p), " ", taken, WidePart(w, p, std::string::npos), w.SentenceStart != 0,
                              oldStart + static_cast<int>(p), oldEnd);
        Then(w, [word, rest]() mutable { Produce(*word, std::move(rest)); });
        Reanalyse(w, std::string_view(token).substr(0, p));
    }
}

void AnalyseLoop(TCustomWypSlowo& w) { AnalyseStep(w); }

} // namespace

void TCustomWypSlowo::AnalyseWord() { RunFramed(*this, AnalyseLoop, AnalyseLoop); }

void TCustomWypSlowo::MoveQuotesOut() {
    TPrzedPo& around = SurroundOf(*this);
    size_t lead = 0;
    while (lead < Text.size() && IsQuoteChar(static_cast<unsigned char>(Text[lead]))) ++lead;
    if (lead > 0) {
        around.Before += Text.substr(0, lead);
        CutText(*this, lead, std::string::npos);
        StartPos += static_cast<int>(lead);
    }
    size_t trail = 0;
    while (trail < Text.size() && IsQuoteChar(static_cast<unsigned char>(Text[Text.size() - 1 - trail]))) ++trail;
    if (trail > 0) {
        around.After.insert(0, Text.substr(Text.size() - trail));
        CutText(*this, 0, Text.size() - trail);
        EndPos -= static_cast<int>(trail);
    }
}

bool TCustomWypSlowo::AnalyseNumber() {
    const std::string_view t = Text;
    if (t.empty()) return false;
    const unsigned char c0 = static_cast<unsigned char>(t[0]);
    const bool second = t.size() > 1 && IsDigitChar(static_cast<unsigned char>(t[1]));
    if (!(IsDigitChar(c0) || ((c0 == '$' || c0 == 128 || c0 == 163 || c0 == 167) && second))) return false;

    const int numeral = DefaultCode(PosNumeral, SourceLang);
    const int noun = DefaultCode(PosNoun, SourceLang);
    std::string_view ending;
    bool number = false;
    const auto allDigits = [](std::string_view s) {
        return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return IsDigitChar(static_cast<unsigned char>(c)); });
    };
    const auto tens = [](std::string_view s) { return IsWordInList(s, "<10><20><30><40><50><60><70><80><90>", TCase::Exact, false); };

    if (SourceLang == LangFrench && t.size() > 1 &&
        (IsWordInList(t, Lit("<1er><1ère>", LangFrench), TCase::Exact, false) ||
         EndsWithAny(t, {Lit("ème", LangFrench), "e"}, ending))) {
        if (t == "1er" || t == Lit("1ère", LangFrench)) {
            FixedText = "1.";
            number = true;
        } else if (allDigits(t.substr(0, t.size() - ending.size()))) {
            FixedText = std::string(t.substr(0, t.size() - ending.size())) + ".";
            number = true;
        }
        if (number) {
            SetPosCode(41);
            SetFeature(23);
        }
    } else if (SourceLang == LangEnglish && t.size() > 2 && EndsWithAny(t, {"st", "nd", "rd", "th"}, ending) &&
               allDigits(t.substr(0, t.size() - 2))) {
        FixedText = std::string(t.substr(0, t.size() - 2)) + ".";
        SetPosCode(numeral);
        SetFeature(23);
        number = true;
    } else if (SourceLang == LangGerman &&
               EndsWithAny(t, {"fachen", "facher", "faches", "fachem", "fache", "fach", "maligen", "maliger",
                               "maliges", "maligem", "malige", "mal"},
                           ending) &&
               IsNumberText(t.substr(0, t.size() - ending.size()), false)) {
        const std::string n = DropTrailingHyphens(t.substr(0, t.size() - ending.size()));
        if (TargetLang == LangPolish)
            FixedText = ending.starts_with("fach")    ? n + "-krotny *5"
                        : ending.starts_with("malig") ? n + "-razowy *5"
                                                      : n + "-razy";
        else if (TargetLang == LangEnglish)
            FixedText = n + " times";
        int code = 50;
        if (ending == "mal") code = 250;
        else if (ending.ends_with("en")) code = 52;
        else if (ending.ends_with("er")) code = 53;
        else if (ending.ends_with("es")) code = 54;
        else if (ending.ends_with("em")) code = 55;
        else if (ending.ends_with("e")) code = 51;
        SetPosCode(code);
        number = true;
    } else if (SourceLang == LangGerman && EndsWithAny(t, {"ten", "ter", "tes", "tem", "te"}, ending) &&
               tens(DropTrailingHyphens(t.substr(0, t.size() - ending.size())))) {
        const std::string n = DropTrailingHyphens(t.substr(0, t.size() - ending.size()));
        if (TargetLang == LangPolish)
            FixedText = n + "-ty *5";
        else if (TargetLang == LangEnglish)
            FixedText = n + "th";
        SetPosCode(ending == "te" ? 51 : ending == "ten" ? 52 : ending == "ter" ? 53 : ending == "tes" ? 54 : 55);
        number = true;
    } else if (SourceLang == LangGerman && EndsWithAny(t, {"-er-", "er-", "-er", "er"}, ending) &&
               t.size() >= ending.size() + 2 && tens(t.substr(t.size() - ending.size() - 2, 2))) {
        const std::string n = DropTrailingHyphens(t.substr(0, t.size() - ending.size()));
        FixedText = TargetLang == LangPolish ? n + "-te *548" : TargetLang == LangEnglish ? n + "s" : n;
        SetPosCode(90);
        number = true;
    } else if (EndsWithAny(t, {"km", "kg", "m", "g"}, ending) &&
               IsNumberText(t.substr(0, t.size() - ending.size()), false)) {
        SetPosCode(numeral);
        SetFeature(28);
        FixedText = Text;
        number = true;
    } else if (std::all_of(t.begin(), t.end(), [](char c) { return IsNumberChar(static_cast<unsigned char>(c)); })) {
        FixedText = Text;
        number = true;
        if (IsYearText(t, 1800, 2050)) {
            SetPosCode(noun);
            for (int f : {30, 34, 122}) SetFeature(f);
        } else if (IsMoneyText(t)) {
            SetPosCode(noun);
            for (int f : {22, 27, 122}) SetFeature(f);
        } else if (IsDateText(t)) {
            SetPosCode(noun);
            for (int f : {30, 122}) SetFeature(f);
        } else if (IsTimeText(t)) {
            SetPosCode(noun);
            for (int f : {31, 122}) SetFeature(f);
        } else if (t.find('-') != std::string_view::npos || t.find(static_cast<char>(SoftHyphen)) != std::string_view::npos) {
            SetPosCode(noun);
            if (t.ends_with('-')) SetFeature(26);
        } else {
            SetPosCode(numeral);
            if (t.ends_with('.')) {
                SetFeature(23);
                SetFeature(24);
            } else if (t.ends_with('%')) {
                SetFeature(29);
            }
        }
    }
    if (!number) return false;
    SetFeature(22);
    SetNumberValue(TextToNumber(Text, SourceLang));
    if (Text.ends_with('.')) {
        SetFeature(23);
        SetFeature(24);
    } else if (allDigits(Text)) {
        SetFeature(25);
    }
    FixedDone = 1;
    return true;
}

bool TCustomWypSlowo::AnalyseUrl() {
    const std::string_view t = Text;
    bool address = false;
    if (t.size() > 1) {
        const std::string_view rest = t.substr(1);
        address = rest.find('@') != std::string_view::npos && rest.find('.') != std::string_view::npos;
    }
    if (!address) {
        const std::string lower = PlLowerCase(t);
        for (std::string_view mark :
             {"http:", "https:", "ftp:", "mailto:", "www.", ".com", ".htm", ".exe", ".zip", ".pas", ".pdf", ".rar"})
            if (lower.find(mark) != std::string::npos) {
                address = true;
                break;
            }
    }
    if (!address) return false;
    SetFeature(83);
    SentenceStart = 0;
    if (SourceLang == LangPolish)
        SetPosCode(182);
    else if (SourceLang == LangFrench || SourceLang == LangGerman)
        SetPosCode(12);
    else
        SetPosCode(DefaultCode(PosNoun, SourceLang));
    return true;
}

bool TCustomWypSlowo::AnalyseRoman(bool strict) {
    std::string t = Text;
    const bool french = SourceLang == LangFrench;
    if (french) {
        const std::string eme = Lit("ème", LangFrench);
        if (t == "Ier")
            t = "I";
        else if (strict && t.size() > 3 && PlLowerCase(t).ends_with(eme))
            t.resize(t.size() - eme.size());
        else if (t.size() > 1 && t.ends_with('e'))
            t.pop_back();
    }
    if (t.empty()) return false;
    if (SourceLang == LangEnglish && t == "DID") return false;
    const bool shape = t == "X" || (french && t == "I") || IsAllUpper(t) || (!strict && PlLowerCase(t) == t);
    if (!shape) return false;
    const std::string lower = PlLowerCase(t);
    if (lower.find_first_not_of("cdilmvx") != std::string::npos) return false;
    SetFeature(22);
    SetFeature(23);
    SetPosCode(french ? 61 : DefaultCode(PosNumeral, SourceLang));
    FixedText = t;
    FixedDone = 1;
    return true;
}

namespace {

// Once the word's new text is analysed: the part split off it is appended,
// then every word from this one to the last is marked as a part.
void AppendPartAfterwards(TCustomWypSlowo& w, TJob part, TJob::TKind marking) {
    TCustomWypSlowo* word = &w;
    TJob marks(marking);
    marks.Words = w.Words;
    marks.Word = word;
    Then(w, [word, part, marks]() mutable {
        Produce(*word, std::move(part));
        Produce(*word, std::move(marks));
    });
}

void HyphenStep(TCustomWypSlowo& w) {
    const size_t at = w.Text.find_first_of(std::string_view("-\xAD", 2));
    if (at == std::string::npos) return;
    TPrzedPo& around = SurroundOf(w);
    std::string taken = std::move(around.After);
    around.After.clear();
    const std::string text = w.Text;
    const size_t i = at + 1; // 1-based position of the hyphen
    TCustomWypSlowo* word = &w;

    if (w.SourceLang == LangGerman && i == text.size() && text.size() > 3 && text.ends_with("s-")) {
        w.Text = text.substr(0, text.size() - 2);
        const bool found = LookUpShort(w);
        w.Text = text;
        if (found) w.SetFeature(141);
        SurroundOf(w).After = taken; // the text after the word stays with it
        return;
    }
    if (!MaySplitAgain()) {
        w.SetUnknown(text);
        SurroundOf(w).After = taken;
        return;
    }
    if (i != 1 && i != text.size()) {
        // Kept whole when the dictionaries know it joined or as two words.
        w.Text = text.substr(0, at) + text.substr(i);
        if (LookUpShort(w)) {
            SurroundOf(w).After = taken;
            return;
        }
        w.Text = text.substr(0, at) + " " + text.substr(i);
        if (LookUpShort(w)) {
            SurroundOf(w).After = taken;
            return;
        }
        w.Text = text;
        const int oldEnd = w.EndPos;
        const int start = w.StartPos;
        w.EndPos = start + static_cast<int>(i);
        AppendPartAfterwards(w, AppendJob(w, text.substr(i), "", taken, WidePart(w, i, std::string::npos), false,
                                          start + static_cast<int>(i), oldEnd),
                             TJob::TKind::MarkParts);
        Reanalyse(w, std::string_view(text).substr(0, i));
        return;
    }
    // A hyphen first or last: the hyphen and the rest become two words.
    const size_t split = i == 1 ? 1 : at; // 0-based
    const int oldEnd = w.EndPos;
    const int start = w.StartPos;
    w.EndPos = start + static_cast<int>(split);
    TJob rest = AppendJob(w, text.substr(split), "", taken, WidePart(w, split, std::string::npos), false,
                          start + static_cast<int>(split), oldEnd);
    Then(w, [word, rest]() mutable { Produce(*word, std::move(rest)); });
    Reanalyse(w, std::string_view(text).substr(0, split));
}

bool SlashStep(TCustomWypSlowo& w) {
    const size_t at = w.Text.find('/');
    if (at == std::string::npos) return false;
    const std::string text = w.Text;
    if (at == 0) {
        const size_t n = LeadingRunToDrop(text, '/');
        SurroundOf(w).Before.append(n, '/');
        w.StartPos += static_cast<int>(n);
        Reanalyse(w, std::string_view(text).substr(n));
        return true;
    }
    if (!MaySplitAgain()) {
        w.SetUnknown(text);
        return true;
    }
    TPrzedPo& around = SurroundOf(w);
    std::string taken = std::move(around.After);
    around.After = "/";
    const int oldEnd = w.EndPos;
    const int start = w.StartPos;
    w.EndPos = start + static_cast<int>(at);
    const std::string rest = text.substr(at + 1);
    if (!rest.empty()) {
        AppendPartAfterwards(w, AppendJob(w, rest, "", taken, WidePart(w, at + 1, std::string::npos), false,
                                          start + static_cast<int>(at) + 1, oldEnd),
                             TJob::TKind::MarkSlashParts);
    } else {
        around.After += taken;
    }
    Reanalyse(w, std::string_view(text).substr(0, at));
    return true;
}

} // namespace

bool TCustomWypSlowo::AnalyseHyphenated() {
    if (FrameOf(*this))
        HyphenStep(*this);
    else
        RunFramed(*this, HyphenStep, AnalyseLoop);
    return false;
}

bool TCustomWypSlowo::AnalyseSlash() {
    if (Text.find('/') == std::string::npos) return false;
    if (FrameOf(*this))
        SlashStep(*this);
    else
        RunFramed(*this, [](TCustomWypSlowo& w) { SlashStep(w); }, AnalyseLoop);
    return true;
}
