// Test support of the HTML worker: a run of the worker on the calling
// thread's terms (no window thread: hooks run on the worker), and the markup
// of a document read independently of the worker, so that a test can check
// that a translation changed nothing but the text between the tags. The
// HTML fuzzer uses it too.
#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <thread>

#include "engine/untTransThreadHTML.h"

namespace engine_test {

// Runs the worker to its end; hooks and progress run on the worker thread.
inline void RunHtmlWorker(TTransThreadHTML& worker, TDirectionId direction, std::u16string_view document) {
    worker.SetDirection(direction);
    worker.InputDocument = document;
    worker.SynchronizeHooks = false;
    worker.Start();
    worker.WaitFor([] { std::this_thread::sleep_for(std::chrono::microseconds(50)); });
}

// The document without its text pieces: tags (a value in quotes after "="
// read whole), comments, the contents of SCRIPT and STYLE and every line
// break, in order. Text is what stands outside them; a "<" always opens a
// tag, "<!--" a comment, "<![CDATA[" a section to "]]>"; a SCRIPT or STYLE
// tag closed by "/>" has no contents.
inline std::u16string MarkupOf(std::u16string_view doc) {
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
    const auto isName = [](char16_t c) {
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
               c == u'_' || c == u':' || c == u'.';
    };
    const auto at = [&](std::size_t i, std::u16string_view lowerText) {
        if (i + lowerText.size() > doc.size()) return false;
        for (std::size_t k = 0; k < lowerText.size(); ++k)
            if (lower(doc[i + k]) != lowerText[k]) return false;
        return true;
    };
    std::u16string markup;
    std::size_t i = 0;
    const std::size_t n = doc.size();
    while (i < n) {
        const char16_t c = doc[i];
        if (c == u'\r' || c == u'\n') {
            markup += c;
            ++i;
        } else if (c != u'<') {
            ++i; // text
        } else if (at(i, u"<!--") || at(i, u"<![cdata[")) {
            const bool comment = at(i, u"<!--");
            const std::u16string_view closer = comment ? u"-->" : u"]]>";
            const std::size_t close = doc.find(closer, i + (comment ? 4 : 9));
            const std::size_t end = close == std::u16string_view::npos ? n : close + 3;
            markup += doc.substr(i, end - i);
            i = end;
        } else {
            std::size_t k = i + 1;
            while (k < n && (doc[k] == u' ' || doc[k] == u'\t')) ++k;
            std::u16string name;
            while (k < n && isName(doc[k])) name += lower(doc[k++]);
            bool raw = name == u"script" || name == u"style";
            // The tag to its ">".
            char16_t quote = 0, last = 0;
            std::size_t j = i + 1;
            for (; j < n; ++j) {
                if (quote) {
                    if (doc[j] == quote) quote = 0;
                } else if (doc[j] == u'>') {
                    break;
                } else {
                    if ((doc[j] == u'"' || doc[j] == u'\'') && last == u'=') quote = doc[j];
                    if (doc[j] > u' ') last = doc[j];
                }
            }
            if (last == u'/') raw = false;
            std::size_t end = j < n ? j + 1 : n;
            // The contents of SCRIPT and STYLE to their closing tag.
            if (raw && end < n) {
                std::size_t close = end;
                for (; close < n; ++close)
                    if (doc[close] == u'<' && close + 1 < n && doc[close + 1] == u'/') {
                        std::size_t e = close + 2;
                        bool same = true;
                        for (char16_t nc : name) same = same && e < n && lower(doc[e++]) == nc;
                        if (same && (e >= n || !isName(doc[e]))) break;
                    }
                end = close;
            }
            markup += doc.substr(i, end - i);
            i = end;
        }
    }
    return markup;
}

} // namespace engine_test
