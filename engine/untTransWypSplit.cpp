// The text splitter and the token analysis of a word.
//
// Until the splitter is built, a piece of text becomes one utterance of
// blank-separated tokens, and a word's analysis is its look-up.
#include "engine/untTransWypTypy.h"
#include "foundation/untCodePages.h"

bool TWypowiedzenia::Split(std::string_view text, std::u16string_view wideText, TSentenceStart sentenceStart,
                           int offset, const std::string& beginMarker, const std::string& endMarker,
                           TBilingual bilingual) {
    (void)beginMarker;
    (void)endMarker;
    (void)bilingual;
    if (!HasUtteranceClass(SourceLang)) return false;
    if (text.empty()) return true;
    if (AddUtterance() < 0 || current_ == nullptr) return false;
    TCustomWypowiedzenie& u = *current_;
    u.StartOffset = offset;
    u.EndOffset = offset + static_cast<int>(text.size());
    u.SourceText = text;
    std::u16string wide = wideText.size() == text.size() ? std::u16string(wideText) : AnsiToWideLang(text, SourceLang);
    TCustomWypSlowa& words = u.WordList();
    size_t pos = 0;
    bool first = true;
    while (pos < text.size()) {
        const size_t start = text.find_first_not_of(' ', pos);
        if (start == std::string_view::npos) {
            words.TrailingText += text.substr(pos);
            break;
        }
        size_t stop = text.find(' ', start);
        if (stop == std::string_view::npos) stop = text.size();
        size_t next = text.find_first_not_of(' ', stop);
        if (next == std::string_view::npos) next = text.size();
        const std::string_view before = first ? text.substr(pos, start - pos) : std::string_view();
        words.AddWord(text.substr(start, stop - start), before, text.substr(stop, next - stop),
                      std::u16string_view(wide).substr(start, stop - start),
                      first ? sentenceStart : TSentenceStart::No, offset + static_cast<int>(start),
                      offset + static_cast<int>(stop), TFeatureSet());
        first = false;
        pos = next;
    }
    return true;
}

void TCustomWypSlowo::AnalyseWord() {
    if (!LookUpWord()) SetUnknown(Text);
}
