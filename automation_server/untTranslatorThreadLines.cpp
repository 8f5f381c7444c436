/*
 * Runs the translation loop on the worker and hands each touch of the host's text, and each event,
 * to HostCall. LineIndex and LineCount are the state the loop shares with the overrides, which
 * fetch and store the line it points at. A refused call or a stop request ends the loop early. The
 * string list worker applies this to a vector, and two functions turn text into lines and back.
 */
#include "automation_server/untTranslatorThreadLines.h"

#include "foundation/untCodePages.h"

TCustomTransThreadLines::~TCustomTransThreadLines() {
    Stop();
}

bool TCustomTransThreadLines::HostCall(const std::function<void()>& call) {
    if (!SynchronizeHooks) {
        call();
        return true;
    }
    return Synchronize(call);
}

void TCustomTransThreadLines::SetInputFromWide() {
    InputText = WideToAnsiLang(InputWideText, SourceLang);
}

void TCustomTransThreadLines::DoTranslate() {
    if (!HostCall([this] {
            InitLines();
            Progress = TTransProgress{0, LineCount, 0};
            FireStart();
        }))
        return;
    // With ZeroBased 1 and three lines the index runs 0 to 2, with ZeroBased 0 it runs 1 to 3; a
    // count of 0 skips the loop either way.
    LineIndex = 1 - ZeroBased;
    while (LineCount - ZeroBased >= LineIndex) {
        if (!HostCall([this] { ReadLine(); }) || Terminated()) return;
        TranslateText();
        if (Terminated()) return;
        if (!TranslationFits()) {
            KeepWordOrder = true;
            TranslateText();
            // Reset before the stop check, so the source order holds for this one retry only.
            KeepWordOrder = false;
            if (Terminated()) return;
        }
        if (!HostCall([this] { WriteLine(); }) || Terminated()) return;
        Progress.Position = LineIndex + ZeroBased;
        if (!HostCall([this] { FireProgress(); })) return;
        ++LineIndex;
    }
}

// ---------------------------------------------------------------------------

TTransThreadStringList::TTransThreadStringList() = default;

TTransThreadStringList::~TTransThreadStringList() {
    Stop();
}

void TTransThreadStringList::InitLines() {
    ZeroBased = 1;
    LineCount = Lines ? static_cast<int>(Lines->size()) : 0;
}

void TTransThreadStringList::ReadLine() {
    InputWideText = (*Lines)[static_cast<std::size_t>(LineIndex)];
    SetInputFromWide();
}

void TTransThreadStringList::WriteLine() {
    (*Lines)[static_cast<std::size_t>(LineIndex)] = OutputWideText;
}

// ---------------------------------------------------------------------------

std::vector<std::u16string> TextToLines(const std::u16string& text) {
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    const std::size_t n = text.size();
    while (start < n) {
        std::size_t end = start;
        while (end < n && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        lines.emplace_back(text, start, end - start);
        // CR LF counts as one break: "a\r\n\r\nb" gives "a", "" and "b".
        if (end < n && text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n') ++end;
        start = end + 1;
    }
    return lines;
}

std::u16string LinesToText(const std::vector<std::u16string>& lines) {
    std::u16string text;
    for (const std::u16string& line : lines) {
        text += line;
        text += u"\r\n";
    }
    return text;
}
