#include "engine/untTransThreadHTML.h"

#include <algorithm>

#include "foundation/untHTMLProcess.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untUtils.h"

namespace {

bool IsWindowsCharset(TEncodingId id) {
    return id == EncodingWindows || id == EncodingWindows1250 || id == EncodingWindows1252;
}

char16_t AsciiLower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; }

// Blanks only, the no-break space among them.
bool IsBlankPiece(std::u16string_view piece) {
    return std::all_of(piece.begin(), piece.end(), [](char16_t c) { return c <= u' ' || c == u'\u00A0'; });
}

bool IsNameChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
           c == u'_' || c == u':' || c == u'.';
}

// text from at starts with lowerText, ASCII letter case ignored.
bool StartsWithNoCase(std::u16string_view text, std::size_t at, std::u16string_view lowerText) {
    if (at > text.size() || text.size() - at < lowerText.size()) return false;
    for (std::size_t k = 0; k < lowerText.size(); ++k)
        if (AsciiLower(text[at + k]) != lowerText[k]) return false;
    return true;
}

// The name of the tag whose "<" stands at lt (blanks after it skipped), in
// lower case.
std::u16string TagNameAt(std::u16string_view line, std::size_t lt) {
    std::size_t k = lt + 1;
    while (k < line.size() && (line[k] == u' ' || line[k] == u'\t')) ++k;
    std::u16string name;
    while (k < line.size() && IsNameChar(line[k])) name += AsciiLower(line[k++]);
    return name;
}

// The "<" of the closing tag of a SCRIPT or STYLE element ("</script",
// then no other name character), from from on; npos when the line has none.
std::size_t FindClosingTag(std::u16string_view line, std::size_t from, std::u16string_view lowerName) {
    for (std::size_t at = line.find(u"</", from); at != std::u16string_view::npos; at = line.find(u"</", at + 1)) {
        const std::size_t after = at + 2 + lowerName.size();
        if (StartsWithNoCase(line, at + 2, lowerName) && (after >= line.size() || !IsNameChar(line[after])))
            return at;
    }
    return std::u16string_view::npos;
}

// The translation escaped for the page. A line break stays a character
// reference: written as "<br>" it would add a tag the page never had.
std::u16string EscapeText(std::u16string_view text) {
    std::u16string escaped;
    std::size_t from = 0;
    for (std::size_t k = 0; k <= text.size(); ++k) {
        if (k < text.size() && text[k] != u'\r' && text[k] != u'\n') continue;
        escaped += HtmlEscape(text.substr(from, k - from));
        if (k < text.size()) escaped += text[k] == u'\r' ? u"&#13;" : u"&#10;";
        from = k + 1;
    }
    return escaped;
}

} // namespace

// ---------------------------------------------------------------------------

int THtmlWordList::Add(std::u16string text) {
    auto at = Items.end();
    if (Sorted) at = std::upper_bound(Items.begin(), Items.end(), text);
    const int index = static_cast<int>(at - Items.begin());
    Items.insert(at, std::move(text));
    return index;
}

void THtmlWordList::Insert(int index, std::u16string text) {
    if (index < 0 || index > Count()) index = Count();
    Items.insert(Items.begin() + index, std::move(text));
}

// ---------------------------------------------------------------------------

// The scanner's state, carried from line to line.
struct TTransThreadHTML::TScan {
    enum class TMode { Text, Tag, Comment, RawText };
    TMode Mode = TMode::Text;
    // In a tag: the quote of the attribute value being read (0 none) and the
    // last character that was not a blank.
    char16_t Quote = 0;
    char16_t LastNonBlank = 0;
    // In a comment or a CDATA section: what ends it ("-->", "]]>").
    std::u16string_view CommentEnd;
    // The tag being read opens a SCRIPT or STYLE element ("script", "style").
    std::u16string OpensRawText;
    // In the contents of that element: its name.
    std::u16string RawText;
};

TTransThreadHTML::TTransThreadHTML() = default;

TTransThreadHTML::~TTransThreadHTML() { Stop(); }

bool TTransThreadHTML::HasTranslatedMarker(std::u16string_view document) {
    // The marker of any start: its beginning up to the product number.
    const std::string prefix = "<!-- translated: [" + std::to_string(AppProductNumber()) + ":";
    const std::u16string lower(prefix.begin(), prefix.end());
    for (std::size_t at = document.find(u'<'); at != std::u16string_view::npos; at = document.find(u'<', at + 1))
        if (StartsWithNoCase(document, at, lower)) return true;
    return false;
}

void TTransThreadHTML::DoTranslate() {
    OutputDocument.clear();
    const std::u16string_view document = InputDocument;
    if (AddMarker && HasTranslatedMarker(document)) {
        OutputDocument = InputDocument;
        return;
    }

    // Lines with the break that ends each (CR LF, LF or CR; none after the last).
    struct TLine {
        std::size_t Start, Length, Break;
    };
    std::vector<TLine> lines;
    for (std::size_t start = 0, k = 0;; ++k) {
        if (k == document.size()) {
            // A break at the end closes the last line; it opens no new one.
            if (start < k || lines.empty()) lines.push_back({start, k - start, 0});
            break;
        }
        if (document[k] != u'\r' && document[k] != u'\n') continue;
        const std::size_t breakLength = document[k] == u'\r' && k + 1 < document.size() && document[k + 1] == u'\n' ? 2 : 1;
        lines.push_back({start, k - start, breakLength});
        k += breakLength - 1;
        start = k + 1;
    }

    if (DetectCharset) {
        documentCharset_ = DocCharsetId(DocumentKind, WideToAnsiLang(document, SourceLang));
        if (CharsetFromDocument) OutputCharset = documentCharset_;
    }
    Progress = {0, static_cast<int>(lines.size()), 0};
    RunHook([this] { FireStart(); });

    std::u16string out;
    out.reserve(document.size() + document.size() / 4);
    TScan scan;
    bool complete = true;
    std::size_t next = 0;
    while (next < lines.size()) {
        const TLine& line = lines[next++];
        complete = TranslateLine(document.substr(line.Start, line.Length), scan, out);
        out += document.substr(line.Start + line.Length, line.Break);
        Progress.Position = static_cast<int>(next);
        RunHook([this] { FireProgress(); });
        if (!complete || Terminated()) break;
    }
    // A stopped run leaves the lines after it as they were.
    if (next < lines.size()) {
        out += document.substr(lines[next].Start);
        complete = false;
    }
    // Only a whole translation is marked: a marked document is never
    // translated again.
    if (AddMarker && complete && ErrorCode() == 0) {
        const std::string& marker = AppFunctions().TranslatedMarker();
        out += std::u16string(marker.begin(), marker.end());
    }
    OutputDocument = std::move(out);
    Progress.Position = Progress.Max;
    RunHook([this] { FireProgress(); });
}

bool TTransThreadHTML::TranslateLine(std::u16string_view line, TScan& scan, std::u16string& out) {
    using TMode = TScan::TMode;
    const std::size_t n = line.size();
    std::size_t pos = 0;
    while (pos < n) {
        switch (scan.Mode) {
        case TMode::Text: {
            const std::size_t lt = line.find(u'<', pos);
            const std::size_t end = lt == std::u16string_view::npos ? n : lt;
            const std::u16string_view piece = line.substr(pos, end - pos);
            if (IsBlankPiece(piece)) {
                out += piece;
            } else {
                const std::size_t before = out.size();
                TranslatePiece(piece, out);
                // A stop inside the piece leaves it as it was, with the rest.
                if (Terminated()) {
                    out.resize(before);
                    out += line.substr(pos);
                    return false;
                }
            }
            pos = end;
            if (pos == n) break;
            // A CDATA section passes whole like a comment: a ">" inside it
            // ends nothing.
            const std::u16string_view opener = StartsWithNoCase(line, pos, u"<!--")        ? u"<!--"
                                               : StartsWithNoCase(line, pos, u"<![cdata[") ? u"<![cdata["
                                                                                         : u"";
            if (!opener.empty()) {
                out += line.substr(pos, opener.size());
                pos += opener.size();
                scan.CommentEnd = opener.size() == 4 ? u"-->" : u"]]>";
                scan.Mode = TMode::Comment;
            } else {
                const std::u16string name = TagNameAt(line, pos);
                scan.OpensRawText = name == u"script" || name == u"style" ? name : std::u16string();
                scan.Mode = TMode::Tag;
                scan.Quote = 0;
                scan.LastNonBlank = 0;
            }
            break;
        }
        case TMode::Tag: {
            // Up to the ">" that ends the tag; a ">" inside a quoted value
            // does not, and the tag may go on over further lines.
            std::size_t k = pos;
            for (; k < n; ++k) {
                const char16_t c = line[k];
                if (scan.Quote != 0) {
                    if (c == scan.Quote) scan.Quote = 0;
                    continue;
                }
                if (c == u'>') break;
                if ((c == u'"' || c == u'\'') && scan.LastNonBlank == u'=') scan.Quote = c;
                if (c > u' ') scan.LastNonBlank = c;
            }
            const bool closed = k < n;
            const std::size_t end = closed ? k + 1 : n;
            AppendMarkup(line.substr(pos, end - pos), true, out);
            pos = end;
            if (closed) {
                // "<script .../>" has no contents.
                if (scan.LastNonBlank == u'/') scan.OpensRawText.clear();
                scan.RawText = std::move(scan.OpensRawText);
                scan.OpensRawText.clear();
                scan.Mode = scan.RawText.empty() ? TMode::Text : TMode::RawText;
            }
            break;
        }
        case TMode::Comment: {
            const std::size_t close = line.find(scan.CommentEnd, pos);
            const std::size_t end = close == std::u16string_view::npos ? n : close + scan.CommentEnd.size();
            out += line.substr(pos, end - pos);
            pos = end;
            if (close != std::u16string_view::npos) scan.Mode = TMode::Text;
            break;
        }
        case TMode::RawText: {
            // The contents of SCRIPT and STYLE up to their closing tag.
            const std::size_t close = FindClosingTag(line, pos, scan.RawText);
            const std::size_t end = close == std::u16string_view::npos ? n : close;
            out += line.substr(pos, end - pos);
            pos = end;
            if (close != std::u16string_view::npos) {
                scan.RawText.clear();
                scan.Mode = TMode::Tag;
                scan.Quote = 0;
                scan.LastNonBlank = 0;
            }
            break;
        }
        }
        if (Terminated()) {
            out += line.substr(pos);
            return false;
        }
    }
    return true;
}

void TTransThreadHTML::TranslatePiece(std::u16string_view piece, std::u16string& out) {
    const bool decode = piece.find(u'&') != std::u16string_view::npos;
    const bool convert = DetectCharset && !IsWindowsCharset(documentCharset_);
    // A piece without references in the Windows code page is read where the
    // document holds it; else its text is made anew.
    std::u16string text;
    if (decode || convert) {
        text = decode ? DecodeHtmlEntities(piece) : std::u16string(piece);
        // A piece of references to blanks ("&nbsp;") is layout: kept as written.
        if (IsBlankPiece(text)) {
            out += piece;
            return;
        }
        if (convert) {
            const std::string bytes =
                ConvertEncoding(WideToAnsiLang(text, SourceLang), documentCharset_, EncodingWindows, SourceLang);
            text = AnsiToWideLang(bytes, SourceLang);
        }
    }
    const std::u16string_view wide = decode || convert ? std::u16string_view(text) : piece;
    InputText = WideToAnsiLang(wide, SourceLang);
    // The translation goes into the page an utterance at a time.
    pieceOut_ = &out;
    OutputByUtterance = true;
    try {
        TranslateText(wide);
    } catch (...) {
        pieceOut_ = nullptr;
        OutputByUtterance = false;
        throw;
    }
    pieceOut_ = nullptr;
    OutputByUtterance = false;
    // A long piece's texts are let go at once, not kept until the next one.
    std::string().swap(InputText);
    std::string().swap(OutputText);
    std::u16string().swap(OutputWideText);
}

void TTransThreadHTML::OutputTaken() {
    if (pieceOut_ != nullptr) *pieceOut_ += PageText(OutputWideText);
}

std::u16string TTransThreadHTML::PageText(std::u16string_view translation) const {
    std::u16string result = EscapeText(translation);
    if (ConvertOutput && !IsWindowsCharset(OutputCharset)) {
        const std::string bytes = ConvertEncoding(WideToAnsiLang(result, TargetLang), EncodingWindows, OutputCharset, TargetLang);
        result = AnsiToWideLang(bytes, TargetLang);
    }
    return result;
}

void TTransThreadHTML::AppendMarkup(std::u16string_view markup, bool inTag, std::u16string& out) {
    if (inTag && ConvertOutput && !CharsetFromDocument) {
        const std::string narrow = WideToAnsiLang(markup, TargetLang);
        if (HasDocCharset(DocumentKind, narrow)) {
            std::string rewritten = narrow;
            SetDocCharset(DocumentKind, rewritten, OutputCharset);
            // Only the declaration changes; every other character of the
            // markup stays as it was, also one the 8-bit form cannot hold.
            const auto [prefix, suffix] = UnchangedEnds(narrow, rewritten);
            out += markup.substr(0, prefix);
            out += AnsiToWideLang(std::string_view(rewritten).substr(prefix, rewritten.size() - prefix - suffix), TargetLang);
            out += markup.substr(markup.size() - suffix);
            return;
        }
    }
    out += markup;
}

// ---------------------------------------------------------------------------
// The per-word hook

namespace {

std::vector<std::string> BlankSeparated(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t blank = std::min(text.find(' ', from), text.size());
        if (blank > from) parts.push_back(text.substr(from, blank - from));
        from = blank + 1;
    }
    return parts;
}

} // namespace

void TTransThreadHTML::WordTranslated() {
    if (ContextWords == nullptr || CurrentWord == nullptr || AppendedUtterance == nullptr) return;
    TCustomWypSlowo& word = *CurrentWord;
    // What the page shows: the cached output, as the target rules left it
    // (a contraction or a changed preposition), not the chosen candidate
    // generated anew.
    const std::string translation = TrimBlanks(word.OutputText);
    if (!word.FixedDone || translation.empty()) return;
    TCustomWypSlowa& words = AppendedUtterance->WordList();
    // The nearest output of another word on each side that is neither empty nor ",".
    const auto neighbour = [&words](int from, int step, bool last) {
        for (int k = from; words.IsWordIndex(k); k += step) {
            const std::vector<std::string> parts = BlankSeparated(TrimBlanks(words.GetWord(k).OutputText));
            if (parts.empty() || (parts.size() == 1 && parts[0] == ",")) continue;
            return AnsiToWideLang(last ? parts.back() : parts.front(), words.GetWord(k).OutputLang);
        }
        return std::u16string();
    };
    const std::u16string left = neighbour(CurrentWordIndex - 1, -1, true);
    const std::u16string right = neighbour(CurrentWordIndex + 1, 1, false);
    std::vector<std::u16string> parts;
    for (const std::string& part : BlankSeparated(translation)) parts.push_back(AnsiToWideLang(part, word.OutputLang));
    const std::u16string wideTranslation = AnsiToWideLang(translation, word.OutputLang);
    const std::u16string source = AnsiToWideLang(word.Text, SourceLang);
    for (std::size_t j = 0; j < parts.size(); ++j) {
        const std::u16string context =
            (j > 0 ? parts[j - 1] : left) + u"," + (j + 1 < parts.size() ? parts[j + 1] : right);
        const int k = ContextWords->Add(parts[j]);
        if (Contexts) Contexts->Insert(k, context);
        if (SourceWords) SourceWords->Insert(k, source);
        if (Translations) Translations->Insert(k, wideTranslation);
    }
}
