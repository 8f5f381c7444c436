#include "translator_window/untFormatTekstu.h"

#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

bool SameRunAttributes(const QTextCharFormat& a, const QTextCharFormat& b) {
    return a.fontFamilies() == b.fontFamilies() && a.fontPointSize() == b.fontPointSize() &&
           a.fontWeight() == b.fontWeight() && a.fontItalic() == b.fontItalic() &&
           a.fontUnderline() == b.fontUnderline() && a.fontStrikeOut() == b.fontStrikeOut() &&
           a.foreground() == b.foreground() && a.verticalAlignment() == b.verticalAlignment();
}

void TFormatTekstu::Clear() {
    Fonts.clear();
    Starts.clear();
}

int TFormatTekstu::AddRun(int start, const QTextCharFormat& attributes) {
    Fonts.push_back(attributes);
    Starts.push_back(start);
    return static_cast<int>(Fonts.size()) - 1;
}

int TFormatTekstu::RunIndexAt(int position) const {
    if (Starts.empty()) return -1;
    // The first start after the position; the run before it holds the position.
    const auto after = std::upper_bound(Starts.begin() + 1, Starts.end(), position);
    return static_cast<int>(after - Starts.begin()) - 1;
}

const QTextCharFormat* TFormatTekstu::RunFont(int index) const {
    return index >= 0 && index < RunCount() ? &Fonts[static_cast<std::size_t>(index)] : nullptr;
}

void TFormatTekstu::Capture(const QWidget* richEdit, int start, int length) {
    Clear();
    const auto* edit = qobject_cast<const QTextEdit*>(richEdit);
    if (!edit || length <= 0) return;
    // The fragments of the document are its runs of one format already; a
    // run goes on over fragments, and paragraph breaks, of the same
    // attributes. A break takes the format of the text before it.
    const int end = start + length;
    const QTextDocument* doc = edit->document();
    for (QTextBlock block = doc->findBlock(start); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const int from = std::max(fragment.position(), start);
            if (fragment.position() + fragment.length() <= from || from >= end) continue;
            const QTextCharFormat format = fragment.charFormat();
            if (Fonts.empty() || !SameRunAttributes(Fonts.back(), format)) AddRun(from, format);
        }
        // An empty paragraph: its break, when in the range, takes its
        // block's format unless a run is open.
        const int breakAt = block.position() + block.length() - 1;
        if (Fonts.empty() && breakAt >= start && breakAt < end) AddRun(breakAt, block.charFormat());
    }
}
