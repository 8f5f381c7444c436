// The markup of a whole document as the HTML worker's scan sees it: every
// piece but the text pieces, line breaks included. A translation must leave
// it exactly as it was; the tests and the fuzzer compare it.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/untTransThreadHTML.h"

namespace engine_test {

inline std::u16string HtmlMarkup(std::u16string_view doc) {
    std::u16string result;
    THtmlScanState state;
    std::vector<THtmlPiece> pieces;
    std::size_t pos = 0;
    while (pos <= doc.size()) {
        const std::size_t end = std::min(doc.find_first_of(u"\r\n", pos), doc.size());
        pieces.clear();
        ScanHtmlLine(doc.substr(pos, end - pos), state, pieces);
        for (const THtmlPiece& p : pieces)
            if (!p.Text) result += p.Span;
        if (end == doc.size()) break;
        const std::size_t brk = doc[end] == u'\r' && end + 1 < doc.size() && doc[end + 1] == u'\n' ? 2 : 1;
        result += doc.substr(end, brk);
        pos = end + brk;
    }
    return result;
}

} // namespace engine_test
