/*
 * Works out which line breaks of a text join into running lines and records each as a small
 * replacement. FindLineBreakChanges scans a private copy, judges each break by up to ten
 * characters on either side and edits the copy as it goes, so later positions already count the
 * earlier changes. ApplyLineBreakChanges and MoveByLineBreakChanges therefore need the list in its
 * recorded order. Execute runs the scan on the worker and hands progress and the end to the window
 * thread.
 */
#include "translator_window/untUsunZnakiThread.h"

#include "foundation/untCodePages.h"
#include "foundation/untLanguages.h"
#include "foundation/untNumbers.h"

namespace {

constexpr int Around = 10;

std::u16string TrimmedRight(std::u16string s) {
    while (!s.empty() && s.back() == u' ') s.pop_back();
    return s;
}

std::u16string TrimmedLeft(const std::u16string& s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == u' ') ++i;
    return s.substr(i);
}

bool StartsLetterDigitOrHyphen(const std::u16string& s, TLanguageId lang) {
    if (s.empty()) return false;
    return IsLetterDigitOrHyphenAt(WideToAnsiLang(s.substr(0, 1), lang), 1, lang);
}

bool StartsListItem(const std::u16string& s) { return !s.empty() && (s[0] == u'-' || (s[0] >= u'0' && s[0] <= u'9')); }

} // namespace

std::vector<TLineBreakChange> FindLineBreakChanges(const std::u16string& source, TLanguageId lang,
                                                   const std::function<bool()>& stop,
                                                   const std::function<void(int)>& progress) {
    std::vector<TLineBreakChange> changes;
    std::u16string text = source;
    std::size_t a = 0;
    // Both describe the line that ends at the break being looked at, judged by what followed the
    // previous one; the first line counts as neither.
    bool capital = false;
    bool listItem = false;
    while (!(stop && stop())) {
        const std::size_t b = text.find(u'\r', a);
        if (b == std::u16string::npos) break;
        const std::size_t length = b + 1 < text.size() && text[b + 1] == u'\n' ? 2 : 1;
        const std::size_t from = b >= Around ? b - Around : 0;
        const std::u16string before = text.substr(from, b - from);
        const std::u16string after = text.substr(b + length, Around);
        if (progress) progress(static_cast<int>(b));

        const std::u16string beforeTrimmed = TrimmedRight(before);
        const std::u16string afterTrimmed = TrimmedLeft(after);
        const bool sentenceEnd = !beforeTrimmed.empty() && std::u16string_view(u"!.:?").find(beforeTrimmed.back()) !=
                                                               std::u16string_view::npos;
        const bool keep = ((capital || sentenceEnd) && StartsLetterDigitOrHyphen(afterTrimmed, lang)) ||
                          (listItem && StartsListItem(afterTrimmed)) ||
                          (b + length < text.size() && text[b + length] == u'\r');
        if (keep) {
            // One character more than the break passes the second break of an empty line too: with
            // breaks at 2 and 3 the search goes on at 4.
            a = b + length + 1;
        } else {
            const bool blankBeside = (!before.empty() && before.back() == u' ') || (!after.empty() && after[0] == u' ');
            TLineBreakChange change;
            // In ab CR LF cd CR LF ef the first change is at 2 and shortens the text by one, so
            // the second is recorded at 5, not 6.
            change.Position = static_cast<int>(b);
            change.Removed = static_cast<int>(length);
            if (!blankBeside) change.Blank = u" ";
            text.replace(b, length, change.Blank);
            a = b + change.Blank.size() + 1;
            changes.push_back(std::move(change));
        }
        listItem = StartsListItem(afterTrimmed);
        capital = !afterTrimmed.empty() && IsFirstLangUpper(WideToAnsiLang(afterTrimmed.substr(0, 1), lang), lang);
    }
    return changes;
}

std::u16string ApplyLineBreakChanges(std::u16string text, const std::vector<TLineBreakChange>& changes) {
    for (const TLineBreakChange& c : changes)
        text.replace(static_cast<std::size_t>(c.Position), static_cast<std::size_t>(c.Removed), c.Blank);
    return text;
}

// With two characters at 2 replaced by one blank, position 4 moves to 3, position 3 lies inside
// the break and goes behind the blank, also 3, and position 2 stays.
int MoveByLineBreakChanges(int position, const std::vector<TLineBreakChange>& changes) {
    if (position < 0) return position;
    for (const TLineBreakChange& c : changes) {
        const int inserted = static_cast<int>(c.Blank.size());
        if (position >= c.Position + c.Removed)
            position += inserted - c.Removed;
        else if (position > c.Position)
            position = c.Position + inserted;
    }
    return position;
}

void TUsunZnakiThread::Execute() {
    Language = DirectionSource(Direction);
    const int max = static_cast<int>(Text.size());
    int shown = -1;
    const auto report = [&](int position) {
        // A step of the bar per hundredth is enough; a call per break would
        // cost a round trip to the window thread each.
        const int step = max > 0 ? static_cast<int>(static_cast<long long>(position) * 100 / max) : 100;
        if (step == shown || !OnProgress) return;
        shown = step;
        Synchronize([&] { OnProgress(position, max); });
    };
    report(0);
    Changes = FindLineBreakChanges(Text, Language, [this] { return Terminated(); }, report);
    // The last break can lie well before the end of the text, so the bar is filled here, after a
    // stop as well.
    if (OnProgress) Synchronize([&] { OnProgress(max, max); });
    if (OnDone) Synchronize(OnDone);
}
