#include "engine/untTransThreadHTML.h"

#include <algorithm>

#include "foundation/untHTMLProcess.h"
#include "foundation/untLists.h"
#include "foundation/untQXRConsts.h"
#include "foundation/untUtils.h"

namespace {

using TMode = THtmlScanState::TMode;

bool IsBlank(char16_t c) {
    return c == u' ' || c == u'\t' || c == u'\f' || c == u'\v';
}

char16_t AsciiLower(char16_t c) {
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}

// Whether text at pos starts with the lower-case ASCII word, letter case ignored.
bool StartsWithNoCase(std::u16string_view text, std::size_t pos, std::u16string_view word) {
    if (text.size() - std::min(pos, text.size()) < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (AsciiLower(text[pos + i]) != word[i]) return false;
    return true;
}

bool IsNameChar(char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-' ||
           c == u'_' || c == u':' || c == u'.';
}

// Whether the tag name at pos is exactly the word (a whole name, letter case
// ignored: "scripts" is no "script").
bool NameIs(std::u16string_view line, std::size_t pos, std::u16string_view word) {
    return StartsWithNoCase(line, pos, word) &&
           (pos + word.size() == line.size() || !IsNameChar(line[pos + word.size()]));
}

// The end of a closing tag "</name" blanks ">" found from pos on: the
// position after its ">", or npos.
std::size_t FindClosingTag(std::u16string_view line, std::size_t pos, std::u16string_view name) {
    while ((pos = line.find(u"</", pos)) != std::u16string_view::npos) {
        std::size_t p = pos + 2;
        if (NameIs(line, p, name)) {
            p += name.size();
            while (p < line.size() && IsBlank(line[p]))
                ++p;
            if (p < line.size() && line[p] == u'>') return p + 1;
        }
        pos += 2;
    }
    return std::u16string_view::npos;
}

bool IsBlankText(std::u16string_view text) {
    return std::all_of(text.begin(), text.end(), [](char16_t c) { return c <= u' ' || c == u'\u00A0'; });
}

// The marker's fixed beginning with this product's number; what follows it
// changes with every start of the program.
std::u16string MarkerStart() {
    const std::string start = "<!-- translated: [" + std::to_string(AppProductNumber()) + ":";
    return std::u16string(start.begin(), start.end());
}

// The blank-separated words of a text.
std::vector<std::string> BlankWords(const std::string& text) {
    std::vector<std::string> words;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const std::size_t end = std::min(text.find(' ', pos), text.size());
        if (end > pos) words.push_back(text.substr(pos, end - pos));
        pos = end + 1;
    }
    return words;
}

// The translation escaped for HTML. A line break in it (from a reference
// such as "&#10;") is written as a reference again: as a "<br>" it would add
// markup the document never had.
std::u16string EscapeTranslation(std::u16string_view text) {
    std::u16string result;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t brk = text.find_first_of(u"\r\n", pos);
        result += HtmlEscape(text.substr(pos, brk == std::u16string_view::npos ? text.npos : brk - pos));
        if (brk == std::u16string_view::npos) return result;
        result += text[brk] == u'\r' ? u"&#13;" : u"&#10;";
        pos = brk + 1;
    }
}

} // namespace

void ScanHtmlLine(std::u16string_view line, THtmlScanState& state, std::vector<THtmlPiece>& pieces) {
    std::size_t pos = 0;
    auto emit = [&](bool text, std::size_t end) {
        if (end > pos) pieces.push_back({text, line.substr(pos, end - pos)});
        pos = end;
    };
    constexpr auto npos = std::u16string_view::npos;
    while (pos < line.size()) {
        switch (state.Mode) {
        case TMode::Text: {
            const std::size_t lt = line.find(u'<', pos);
            emit(true, lt == npos ? line.size() : lt);
            if (lt == npos) break;
            std::size_t p = lt + 1;
            while (p < line.size() && IsBlank(line[p]))
                ++p;
            if (StartsWithNoCase(line, p, u"!--")) {
                emit(false, p + 3);
                state.Mode = TMode::Comment;
            } else if (StartsWithNoCase(line, p, u"![cdata[")) {
                emit(false, p + 8);
                state.Mode = TMode::CData;
            } else {
                state.Mode = TMode::Tag;
                state.Opens = NameIs(line, p, u"script")  ? TMode::Script
                              : NameIs(line, p, u"style") ? TMode::Style
                                                          : TMode::Text;
                state.Quote = 0;
                state.AfterEquals = false;
                state.Last = 0;
            }
            break;
        }
        case TMode::Tag: {
            std::size_t p = pos;
            bool closed = false;
            for (; p < line.size(); ++p) {
                const char16_t c = line[p];
                if (state.Quote != 0) {
                    // A quoted value passes whole, whatever it holds.
                    const std::size_t q = line.find(state.Quote, p);
                    if (q == npos) {
                        p = line.size();
                        break;
                    }
                    p = q;
                    state.Last = state.Quote;
                    state.Quote = 0;
                } else if ((c == u'"' || c == u'\'') && state.AfterEquals) {
                    state.Quote = c;
                    state.AfterEquals = false;
                } else if (c == u'>') {
                    closed = true;
                    ++p;
                    break;
                } else if (!IsBlank(c)) {
                    state.AfterEquals = c == u'=';
                    state.Last = c;
                }
            }
            emit(false, p);
            if (closed)
                // A self-closed <script/> has no contents to skip.
                state.Mode = state.Last == u'/' ? TMode::Text : state.Opens;
            break;
        }
        case TMode::Comment:
        case TMode::CData: {
            const std::u16string_view end = state.Mode == TMode::Comment ? u"-->" : u"]]>";
            const std::size_t e = line.find(end, pos);
            emit(false, e == npos ? line.size() : e + end.size());
            if (e != npos) state.Mode = TMode::Text;
            break;
        }
        case TMode::Script:
        case TMode::Style: {
            const std::size_t e =
                FindClosingTag(line, pos, state.Mode == TMode::Script ? u"script" : u"style");
            emit(false, e == npos ? line.size() : e);
            if (e != npos) state.Mode = TMode::Text;
            break;
        }
        }
    }
}

bool HasTranslatedMarker(std::u16string_view document) {
    const std::u16string start = MarkerStart();
    const auto found = std::search(document.begin(), document.end(), start.begin(), start.end(),
                                   [](char16_t a, char16_t b) { return AsciiLower(a) == b; });
    return found != document.end();
}

// ---------------------------------------------------------------------------

TTransThreadHTML::~TTransThreadHTML() {
    Stop();
}

void TTransThreadHTML::DoTranslate() {
    OutputDocument.clear();
    if (AddMarker && HasTranslatedMarker(InputDocument)) {
        OutputDocument = InputDocument;
        return;
    }
    const std::u16string_view doc = InputDocument;

    // Lines, each with the break that ends it in the document (CR LF, LF or
    // CR), so that joining them gives back the document's own breaks.
    struct TLine {
        std::size_t Start, Length, Break;
    };
    std::vector<TLine> lines;
    for (std::size_t pos = 0; pos < doc.size() || lines.empty();) {
        const std::size_t end = std::min(doc.find_first_of(u"\r\n", pos), doc.size());
        std::size_t brk = 0;
        if (end < doc.size())
            brk = doc[end] == u'\r' && end + 1 < doc.size() && doc[end + 1] == u'\n' ? 2 : 1;
        lines.push_back({pos, end - pos, brk});
        pos = end + brk;
        if (brk == 0) break;
    }

    TEncodingId documentCharset = EncodingWindows;
    if (DetectCharset) {
        documentCharset = DocCharsetId(DocumentKind, WideToAnsiLang(doc, SourceLang));
        if (CharsetFromDocument) OutputCharset = documentCharset;
    }

    Progress = {0, static_cast<int>(lines.size()), 0};
    RunHook([this] { FireStart(); });

    std::u16string out;
    out.reserve(doc.size() + doc.size() / 4);
    THtmlScanState state;
    std::vector<THtmlPiece> pieces;
    std::size_t done = 0; // the document up to here is in out
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TLine& line = lines[i];
        pieces.clear();
        ScanHtmlLine(doc.substr(line.Start, line.Length), state, pieces);
        for (const THtmlPiece& piece : pieces) {
            if (Terminated()) break;
            if (!piece.Text)
                out += PassMarkup(piece.Span);
            else if (IsBlankText(piece.Span))
                out += piece.Span;
            else
                out += TranslatePiece(piece.Span, documentCharset);
            done = static_cast<std::size_t>(piece.Span.data() + piece.Span.size() - doc.data());
        }
        // The rest of a stopped line, and the line's break.
        const std::size_t lineEnd = line.Start + line.Length + line.Break;
        out += doc.substr(done, lineEnd - done);
        done = lineEnd;
        Progress.Position = static_cast<int>(i) + 1;
        RunHook([this] { FireProgress(); });
        if (Terminated()) break;
    }
    const bool complete = !Terminated() && ErrorCode() == ErrorNone;
    out += doc.substr(done);
    // Only a complete translation is marked: a marked document is never
    // translated again, so a partial one would keep its untranslated rest.
    if (AddMarker && complete) {
        const std::string& marker = AppFunctions().TranslatedMarker();
        out.append(marker.begin(), marker.end());
    }
    OutputDocument = std::move(out);
    Progress.Position = Progress.Max;
    RunHook([this] { FireProgress(); });
}

std::u16string TTransThreadHTML::TranslatePiece(std::u16string_view piece, TEncodingId documentCharset) {
    std::u16string text(piece);
    // The piece is first brought into the language's Windows code page and
    // only then are references decoded: a decoded reference is already the
    // character it names and must not be converted as if it were a byte of
    // the page's charset.
    if (DetectCharset && documentCharset > EncodingWindows1252)
        text = AnsiToWideLang(
            ConvertEncoding(WideToAnsiLang(text, SourceLang), documentCharset, EncodingWindows, SourceLang),
            SourceLang);
    text = DecodeHtmlEntities(text);
    // Only references to blanks ("&nbsp;"): nothing to translate, and the
    // references stay as the page wrote them.
    if (IsBlankText(text)) return std::u16string(piece);
    InputWideText = text;
    InputText = WideToAnsiLang(text, SourceLang);
    TranslateText();
    // A piece cut short by a stop, or one the engine could not translate,
    // stays as it was rather than losing its text.
    if (Terminated() || ErrorCode() != ErrorNone) return std::u16string(piece);
    std::u16string result = EscapeTranslation(OutputWideText);
    if (ConvertOutput && OutputCharset > EncodingWindows1252)
        result = AnsiToWideLang(
            ConvertEncoding(WideToAnsiLang(result, TargetLang), EncodingWindows, OutputCharset, TargetLang),
            TargetLang);
    return result;
}

std::u16string TTransThreadHTML::PassMarkup(std::u16string_view markup) {
    if (!ConvertOutput || CharsetFromDocument || markup.size() < 8 || markup.front() != u'<')
        return std::u16string(markup);
    std::string narrow = WideToAnsiLang(markup, TargetLang);
    if (!HasDocCharset(DocumentKind, narrow)) return std::u16string(markup);
    // A tag with a character its 8-bit form cannot hold is left as it is
    // rather than damaged.
    if (AnsiToWideLang(narrow, TargetLang) != markup) return std::u16string(markup);
    SetDocCharset(DocumentKind, narrow, OutputCharset);
    return AnsiToWideLang(narrow, TargetLang);
}

void TTransThreadHTML::WordTranslated() {
    if (ContextWords == nullptr || Contexts == nullptr || SourceWords == nullptr || Translations == nullptr ||
        CurrentWord == nullptr || AppendedUtterance == nullptr)
        return;
    TCustomWypSlowo& word = *CurrentWord;
    if (!word.FixedDone) return;
    const std::string output = TrimBlanks(word.ChosenOutput());
    if (output.empty()) return;
    std::vector<std::string> parts = BlankWords(output);
    if (parts.empty()) parts.push_back(output);

    // The nearest neighbour on either side whose output is a word.
    TCustomWypSlowa& words = AppendedUtterance->WordList();
    auto neighbour = [&](int step) -> std::string {
        for (int i = CurrentWordIndex + step; i >= 0 && i < words.WordCount(); i += step) {
            const std::string text = TrimBlanks(words.GetWord(i).ChosenOutput());
            if (text.empty() || text == ",") continue;
            const std::vector<std::string> split = BlankWords(text);
            if (split.empty()) return text;
            return step < 0 ? split.back() : split.front();
        }
        return std::string();
    };
    const std::string left = neighbour(-1);
    const std::string right = neighbour(1);

    for (std::size_t j = 0; j < parts.size(); ++j) {
        const std::string context =
            (j == 0 ? left : parts[j - 1]) + "," + (j + 1 == parts.size() ? right : parts[j + 1]);
        int k = 0;
        ContextWords->Find(parts[j], k);
        ContextWords->Insert(k, parts[j]);
        // The three lists follow the first; one shorter than it (filled by
        // someone else) gets the entry at its end.
        auto insertAt = [k](std::vector<std::string>& list, std::string value) {
            const auto at = std::min(static_cast<std::size_t>(k), list.size());
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(value));
        };
        insertAt(*Contexts, context);
        insertAt(*SourceWords, word.Text);
        insertAt(*Translations, output);
    }
}
