#include "foundation/qt/RtfReader.h"

#include <QColor>
#include <QHash>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QVariant>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "foundation/untCodePages.h"

namespace {

constexpr int MaxFonts = 4096;
constexpr int MaxColours = 4096;
constexpr int MaxWordLength = 32;
constexpr int MaxUnicodeSkip = 16;

constexpr int MaxFontNameLength = 256;
constexpr int MaxListTextLength = 64;
// Indents and spacing beyond 22 inches are taken as 22 inches.
constexpr int MaxTwips = 31680;
// A twip is 1/1440 inch; a document's unit is a pixel at 96 per inch.
constexpr double TwipsPerPixel = 15.0;
// "\plain" sets the size RTF takes when none is given: 12 points.
constexpr int RtfDefaultHalfPoints = 24;
// A page of at most 22 inches a side.
constexpr int MaxPageTwips = 31680;

enum class TDest : std::uint8_t { Text, Skip, FontTable, ColourTable, ListText };
enum class TVAlign : std::uint8_t { Normal, Super, Sub };

// The character format a run of text is written with.
struct TRunFormat {
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    TVAlign VAlign = TVAlign::Normal;
    int HalfPoints = 0; // 0: not given
    int Colour = 0;     // index into the colour table; 0: automatic
    int Font = -1;      // index into the font table; -1: the document's default font
    bool operator==(const TRunFormat&) const = default;
};

// The format of a paragraph, in twips; it holds at the paragraph's end.
struct TParaFormat {
    Qt::Alignment Align = Qt::AlignLeft;
    int Left = 0, Right = 0, First = 0, Before = 0, After = 0;
    int Line = 0; // \sl: 0 single; with LineMultiple 240 a line, else points in twips (negative: exactly)
    bool LineMultiple = false;
    int List = 0; // \ls: 0 none
    int ListLevel = 0;
};

// A paragraph that has ended, with what its list text told.
struct TEndedPara {
    TParaFormat Para;
    bool HasListText = false;
    QString ListText;
};

struct TState {
    TDest Dest = TDest::Text;
    TRunFormat Format;
    TParaFormat Para;
    int UnicodeSkip = 1;
};

// The list style a paragraph's list text (its bullet or number) shows.
QTextListFormat::Style ListStyleOf(const QString& listText) {
    for (QChar c : listText) {
        if (c.isSpace()) continue;
        if (c.isDigit()) return QTextListFormat::ListDecimal;
        if (c.isLower()) return QTextListFormat::ListLowerAlpha;
        if (c.isUpper()) return QTextListFormat::ListUpperAlpha;
        if (c == QChar(0x25E6) || c == u'o') return QTextListFormat::ListCircle;
        if (c == QChar(0x25AA) || c == QChar(0x25A0) || c == QChar(0xA7)) return QTextListFormat::ListSquare;
        return QTextListFormat::ListDisc;
    }
    return QTextListFormat::ListDisc;
}

// The language whose code page reads bytes of a Windows code page.
TLanguageId LanguageOfCodePage(int cp) {
    switch (cp) {
    case 1250:
        return LangPolish;
    case 1251:
        return LangRussian;
    case 1254:
        return LangTurkish;
    default:
        return LangEnglish;
    }
}

int CodePageOfCharset(int charset) {
    switch (charset) {
    case 238:
        return 1250;
    case 204:
        return 1251;
    case 162:
        return 1254;
    case 0:
        return 1252;
    default:
        return 0; // no single-byte page of ours: the document's page
    }
}

bool IsSkippedDestination(const QByteArray& w) {
    static const char* const names[] = {
        "stylesheet", "info", "pict", "header", "headerl", "headerr", "headerf", "footer",
        "footerl", "footerr", "footerf", "footnote", "annotation", "object", "objdata",
        "fldinst", "filetbl", "revtbl", "listtable", "listoverridetable", "rsidtbl",
        "generator", "xmlnstbl", "themedata", "colorschememapping", "latentstyles",
        "datastore", "pgdsctbl", "private", "nonshppict", "shp", "shpinst", "atnid",
        "atnauthor", "bkmkstart", "bkmkend", "template", "userprops", "xe", "tc", "txe"};
    for (const char* n : names)
        if (w == n) return true;
    return false;
}

class TRtfParser {
public:
    TRtfParser(QByteArrayView in, QTextDocument& doc, const TRtfReadLimits& limits)
        : In_(in), Cursor_(&doc), Limits_(limits) {}

    TRtfReadResult Run();

private:
    QByteArrayView In_;
    qsizetype Pos_ = 0;
    QTextCursor Cursor_;
    TRtfReadLimits Limits_;
    int Paragraphs_ = 1;
    int Runs_ = 0;
    bool Full_ = false; // a limit was reached: nothing more goes in
    std::vector<TState> Stack_;
    TState S_;
    int AnsiCodePage_ = 1252;
    int DefaultFont_ = -1;
    QHash<int, int> FontCodePage_;
    QHash<int, QString> FontName_;
    int DefiningFont_ = -1;
    QString DefiningName_;
    void EndFontEntry();
    // The bullet or number of the paragraph being read, and whether it had one.
    QString ListText_;
    bool HasListText_ = false;
    // The list the last paragraph went into, for the next item of the same list.
    QTextList* List_ = nullptr;
    int ListKey_ = -1;
    int ListBlock_ = -1;
    // Formats of paragraphs ended but not in the document yet (empty ones).
    std::vector<TEndedPara> PendingFormats_;
    bool BlockFormatted_ = false;
    // The paragraph format as the document's group ended.
    TParaFormat EndPara_;
    bool EndParaSet_ = false;
    // The page: "\paperw", "\paperh" and the margins, in twips.
    TRtfPage Page_;
    void EndParagraph();
    TEndedPara Ended(const TParaFormat& para) const { return {para, HasListText_, ListText_}; }
    void ApplyParagraph(const TEndedPara& ended);
    std::vector<QColor> Colours_{QColor()}; // entry 0 is automatic
    int Red_ = 0, Green_ = 0, Blue_ = 0;
    bool ColourGiven_ = false;
    bool FirstColourEntry_ = true;
    void EndColourEntry();
    int SkipChars_ = 0; // fall-back characters of a \uN still to skip

    QString Run_;
    TRunFormat RunFormat_;
    int PendingPars_ = 0;
    bool PendingCell_ = false;

    void Flush();
    void FlushBreaks();
    void AddChar(char16_t c);
    void AddByte(std::uint8_t b);
    void ControlWord(const QByteArray& word, bool hasParam, int param);
    void ControlSymbol(char c);
    bool ReadHexByte(std::uint8_t& out);
    int CodePage() const;
    // Whether characters go somewhere: the text, a font's name, a list text.
    bool TakesText() const {
        return S_.Dest == TDest::Text || S_.Dest == TDest::FontTable || S_.Dest == TDest::ListText;
    }
};

// Entry 0 is the colour of "\cf0", automatic when the entry is empty.
void TRtfParser::EndColourEntry() {
    QColor c = ColourGiven_ ? QColor(Red_, Green_, Blue_) : QColor();
    if (FirstColourEntry_) Colours_[0] = c;
    else if (static_cast<int>(Colours_.size()) < MaxColours) Colours_.push_back(c);
    FirstColourEntry_ = false;
    ColourGiven_ = false;
    Red_ = Green_ = Blue_ = 0;
}

void TRtfParser::EndFontEntry() {
    if (DefiningFont_ >= 0 && (FontName_.size() < MaxFonts || FontName_.contains(DefiningFont_))) {
        const QString name = DefiningName_.trimmed();
        if (!name.isEmpty()) FontName_.insert(DefiningFont_, name);
    }
    DefiningFont_ = -1;
    DefiningName_.clear();
}

// A paragraph ends: the current block takes its format now; an empty one
// takes it when the text after it puts it in.
void TRtfParser::EndParagraph() {
    Flush();
    // The list text belongs to the paragraph it stands in: an empty
    // paragraph that ends before the next item's list text is no item.
    if (PendingPars_ == 0)
        ApplyParagraph(Ended(S_.Para));
    else if (!Full_ && static_cast<int>(PendingFormats_.size()) < Limits_.Paragraphs)
        PendingFormats_.push_back(Ended(S_.Para)); // never more than the paragraphs the document may get
    HasListText_ = false;
    ++PendingPars_;
}

void TRtfParser::ApplyParagraph(const TEndedPara& ended) {
    const TParaFormat& para = ended.Para;
    BlockFormatted_ = true;
    QTextBlock block = Cursor_.block();
    const bool listItem = para.List > 0 || ended.HasListText;
    QTextBlockFormat format;
    format.setAlignment(para.Align);
    const int level = std::clamp(para.ListLevel, 0, 8);
    // A list item's text starts where the list's indent puts it; its first
    // line's indent is where the bullet stands.
    const double indent = listItem ? (level + 1) * Cursor_.document()->indentWidth() : 0;
    format.setLeftMargin(std::max(0.0, para.Left / TwipsPerPixel - indent));
    format.setRightMargin(std::max(0.0, para.Right / TwipsPerPixel));
    if (!listItem && para.First != 0) format.setTextIndent(para.First / TwipsPerPixel);
    if (para.Before > 0) format.setTopMargin(para.Before / TwipsPerPixel);
    if (para.After > 0) format.setBottomMargin(para.After / TwipsPerPixel);
    if (para.Line != 0) {
        if (para.LineMultiple && para.Line > 0)
            format.setLineHeight(para.Line * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
        else if (!para.LineMultiple)
            format.setLineHeight(std::abs(para.Line) / TwipsPerPixel,
                                 para.Line < 0 ? QTextBlockFormat::FixedHeight : QTextBlockFormat::MinimumHeight);
    }
    Cursor_.setBlockFormat(format);
    if (!listItem) return;
    const QTextListFormat::Style style = ListStyleOf(ended.ListText);
    // One list a run of items of one list, level and style.
    const int key = (para.List * 16 + level) * 16 - static_cast<int>(style);
    if (List_ && key == ListKey_ && ListBlock_ == block.blockNumber() - 1) {
        List_->add(block);
    } else {
        QTextListFormat list;
        list.setStyle(style);
        list.setIndent(level + 1);
        List_ = Cursor_.createList(list);
        ListKey_ = key;
    }
    ListBlock_ = block.blockNumber();
}

int TRtfParser::CodePage() const {
    int f = S_.Dest == TDest::FontTable ? DefiningFont_ : S_.Format.Font >= 0 ? S_.Format.Font : DefaultFont_;
    auto it = FontCodePage_.constFind(f);
    if (it != FontCodePage_.constEnd() && it.value() != 0) return it.value();
    return AnsiCodePage_;
}

void TRtfParser::Flush() {
    if (Run_.isEmpty()) return;
    // Half of a surrogate pair (a "\uN" whose partner is missing) is no
    // character; kept, it would be written back as half a pair.
    for (qsizetype i = 0; i < Run_.size(); ++i) {
        if (Run_.at(i).isHighSurrogate() && i + 1 < Run_.size() && Run_.at(i + 1).isLowSurrogate())
            ++i;
        else if (Run_.at(i).isSurrogate())
            Run_[i] = QChar::ReplacementCharacter;
    }
    if (Full_ || ++Runs_ > Limits_.Runs) {
        Full_ = true;
        Run_.clear();
        return;
    }
    QTextCharFormat f;
    const TRunFormat& r = RunFormat_;
    if (r.Bold) f.setFontWeight(QFont::Bold);
    if (r.Italic) f.setFontItalic(true);
    if (r.Underline) f.setFontUnderline(true);
    if (r.VAlign == TVAlign::Super) f.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    if (r.VAlign == TVAlign::Sub) f.setVerticalAlignment(QTextCharFormat::AlignSubScript);
    if (r.HalfPoints > 0) f.setFontPointSize(r.HalfPoints / 2.0);
    if (r.Colour < static_cast<int>(Colours_.size()) && Colours_[r.Colour].isValid())
        f.setForeground(Colours_[r.Colour]);
    const auto font = FontName_.constFind(r.Font >= 0 ? r.Font : DefaultFont_);
    if (font != FontName_.constEnd()) f.setFontFamilies(QStringList{font.value()});
    Cursor_.insertText(Run_, f);
    Run_.clear();
}

// Paragraph and cell breaks are put in only when text follows them, so that
// the "\par" that ends the last paragraph and the "\cell" before "\row" give
// no empty paragraph or cell.
void TRtfParser::FlushBreaks() {
    if (PendingPars_ == 0 && !PendingCell_) return;
    Flush();
    for (std::size_t n = 0; PendingPars_ > 0 && !Full_; --PendingPars_, ++n) {
        if (++Paragraphs_ > Limits_.Paragraphs) {
            Full_ = true;
            break;
        }
        // A new block starts with no format: it takes its own at its end.
        Cursor_.insertBlock(QTextBlockFormat(), QTextCharFormat());
        BlockFormatted_ = false;
        if (n < PendingFormats_.size()) ApplyParagraph(PendingFormats_[n]);
    }
    PendingFormats_.clear();
    if (PendingCell_ && !Full_) {
        if (++Runs_ > Limits_.Runs) Full_ = true;
        else Cursor_.insertText(QStringLiteral("\t"));
    }
    PendingPars_ = 0;
    PendingCell_ = false;
}

void TRtfParser::AddChar(char16_t c) {
    if (S_.Dest == TDest::FontTable) {
        if (DefiningFont_ >= 0 && DefiningName_.size() < MaxFontNameLength && c >= 0x20)
            DefiningName_.append(QChar(c));
        return;
    }
    if (S_.Dest == TDest::ListText) {
        if (ListText_.size() < MaxListTextLength) ListText_.append(QChar(c));
        return;
    }
    if (S_.Dest != TDest::Text) return;
    // Control characters and the document's own structure marks never come
    // in as text: they would split blocks or frames behind the reader's back.
    if ((c < 0x20 && c != u'\t') || c == 0xFDD0 || c == 0xFDD1) return;
    if (c == u'\u2029') {
        Flush();
        ++PendingPars_;
        return;
    }
    FlushBreaks();
    if (!(S_.Format == RunFormat_)) {
        Flush();
        RunFormat_ = S_.Format;
    }
    Run_.append(QChar(c));
}

void TRtfParser::AddByte(std::uint8_t b) {
    if (SkipChars_ > 0) {
        --SkipChars_;
        return;
    }
    if (TakesText())
        AddChar(b < 0x80 ? char16_t(b) : LangCharToWide(b, LanguageOfCodePage(CodePage())));
}

bool TRtfParser::ReadHexByte(std::uint8_t& out) {
    int v = 0;
    for (int k = 0; k < 2; ++k) {
        if (Pos_ >= In_.size()) return false;
        char c = In_[Pos_];
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return false;
        ++Pos_;
        v = v * 16 + d;
    }
    out = static_cast<std::uint8_t>(v);
    return true;
}

void TRtfParser::ControlSymbol(char c) {
    switch (c) {
    case '\\':
    case '{':
    case '}':
        AddByte(static_cast<std::uint8_t>(c));
        break;
    case '~':
        if (SkipChars_ > 0) --SkipChars_;
        else AddChar(u'\u00A0');
        break;
    case '-':
        if (SkipChars_ > 0) --SkipChars_;
        else AddChar(u'\u00AD');
        break;
    case '_':
        if (SkipChars_ > 0) --SkipChars_;
        else AddChar(u'\u2011');
        break;
    case '*':
        S_.Dest = TDest::Skip;
        break;
    case '\n':
    case '\r':
        if (SkipChars_ > 0) --SkipChars_;
        else if (S_.Dest == TDest::Text) {
            EndParagraph();
        }
        break;
    default:
        if (SkipChars_ > 0) --SkipChars_;
        break;
    }
}

void TRtfParser::ControlWord(const QByteArray& w, bool hasParam, int param) {
    // A control word counts as one fall-back character of a \uN.
    if (SkipChars_ > 0 && w != "bin") {
        --SkipChars_;
        return;
    }
    TRunFormat& f = S_.Format;
    TParaFormat& para = S_.Para;
    const bool on = !hasParam || param != 0;
    const int twips = qBound(-MaxTwips, param, MaxTwips);
    if (S_.Dest == TDest::FontTable) {
        if (w == "f") {
            EndFontEntry();
            DefiningFont_ = param;
        } else if (w == "u") {
            AddChar(static_cast<char16_t>(static_cast<std::uint16_t>(param)));
            SkipChars_ = S_.UnicodeSkip;
        } else if (w == "fcharset" && DefiningFont_ >= 0 &&
                 (FontCodePage_.size() < MaxFonts || FontCodePage_.contains(DefiningFont_)))
            FontCodePage_.insert(DefiningFont_, CodePageOfCharset(param));
        else if (w == "cpg" && DefiningFont_ >= 0 &&
                 (FontCodePage_.size() < MaxFonts || FontCodePage_.contains(DefiningFont_)))
            FontCodePage_.insert(DefiningFont_, param);
        return;
    }
    if (S_.Dest == TDest::ColourTable) {
        int v = qBound(0, param, 255);
        if (w == "red") Red_ = v, ColourGiven_ = true;
        else if (w == "green") Green_ = v, ColourGiven_ = true;
        else if (w == "blue") Blue_ = v, ColourGiven_ = true;
        return;
    }
    if (w == "fonttbl") S_.Dest = TDest::FontTable;
    else if (w == "colortbl") {
        S_.Dest = TDest::ColourTable;
        Colours_.assign(1, QColor());
        FirstColourEntry_ = true;
        ColourGiven_ = false;
        Red_ = Green_ = Blue_ = 0;
    } else if (S_.Dest == TDest::Skip) return;
    else if (IsSkippedDestination(w)) S_.Dest = TDest::Skip;
    else if (w == "listtext" || w == "pntext") {
        // The bullet or number a reader without lists shows: it tells the
        // list's style, and is no text of the paragraph.
        S_.Dest = TDest::ListText;
        ListText_.clear();
        HasListText_ = true;
    } else if (w == "uc") S_.UnicodeSkip = qBound(0, param, MaxUnicodeSkip);
    else if (w == "u") {
        AddChar(static_cast<char16_t>(static_cast<std::uint16_t>(param)));
        SkipChars_ = S_.UnicodeSkip;
    } else if (w == "tab") AddChar(u'\t');
    else if (w == "bullet") AddChar(u'\u2022');
    else if (S_.Dest == TDest::ListText) return; // its own formats are the list's
    else if (w == "ansicpg") AnsiCodePage_ = param;
    else if (w == "deff") DefaultFont_ = param;
    else if (w == "f") f.Font = param;
    else if (w == "par" || w == "sect" || w == "page") {
        if (S_.Dest == TDest::Text) EndParagraph();
    } else if (w == "row" || w == "nestrow") {
        PendingCell_ = false;
        EndParagraph();
    } else if (w == "pard") {
        para = TParaFormat();
        ListText_.clear();
        HasListText_ = false;
    } else if (w == "ql") para.Align = Qt::AlignLeft;
    else if (w == "qc") para.Align = Qt::AlignHCenter;
    else if (w == "qr") para.Align = Qt::AlignRight;
    else if (w == "qj") para.Align = Qt::AlignJustify;
    else if (w == "li" || w == "lin") para.Left = twips;
    else if (w == "ri" || w == "rin") para.Right = twips;
    else if (w == "fi") para.First = twips;
    else if (w == "sb") para.Before = twips;
    else if (w == "sa") para.After = twips;
    else if (w == "sl") para.Line = twips;
    else if (w == "slmult") para.LineMultiple = on;
    else if (w == "ls") para.List = qBound(0, param, 32767);
    else if (w == "ilvl") para.ListLevel = qBound(0, param, 8);
    else if (w == "cell" || w == "nestcell") {
        FlushBreaks();
        Flush();
        PendingCell_ = true;
    } else if (w == "line") AddChar(u'\u2028');
    else if (w == "emdash") AddChar(u'\u2014');
    else if (w == "endash") AddChar(u'\u2013');
    else if (w == "lquote") AddChar(u'\u2018');
    else if (w == "rquote") AddChar(u'\u2019');
    else if (w == "ldblquote") AddChar(u'\u201C');
    else if (w == "rdblquote") AddChar(u'\u201D');
    else if (w == "plain") {
        // RTF's own default size, not the editor's.
        f = TRunFormat();
        f.HalfPoints = RtfDefaultHalfPoints;
    } else if (w == "paperw") Page_.Width = qBound(0, param, MaxPageTwips);
    else if (w == "paperh") Page_.Height = qBound(0, param, MaxPageTwips);
    else if (w == "margl") Page_.Left = qBound(0, param, MaxPageTwips);
    else if (w == "margr") Page_.Right = qBound(0, param, MaxPageTwips);
    else if (w == "margt") Page_.Top = qBound(0, param, MaxPageTwips);
    else if (w == "margb") Page_.Bottom = qBound(0, param, MaxPageTwips);
    else if (w == "b") f.Bold = on;
    else if (w == "i") f.Italic = on;
    else if (w == "ul" || w == "uld" || w == "uldb" || w == "uldash" || w == "ulw" || w == "ulth" ||
             w == "ulwave" || w == "uldashd" || w == "uldashdd")
        f.Underline = on;
    else if (w == "ulnone") f.Underline = false;
    else if (w == "super") f.VAlign = TVAlign::Super;
    else if (w == "sub") f.VAlign = TVAlign::Sub;
    else if (w == "nosupersub") f.VAlign = TVAlign::Normal;
    // Raised and lowered text (written for super- and subscript converted
    // from other formats); "\up0" and "\dn0" end it.
    else if (w == "up") f.VAlign = on ? TVAlign::Super : TVAlign::Normal;
    else if (w == "dn") f.VAlign = on ? TVAlign::Sub : TVAlign::Normal;
    else if (w == "fs") f.HalfPoints = qBound(0, param, 3276);
    else if (w == "cf") f.Colour = qBound(0, param, MaxColours);
}

TRtfReadResult TRtfParser::Run() {
    if (In_.size() > MaxRtfInputSize)
        return {TRtfReadStatus::TooLarge, QStringLiteral("The RTF file is too large to read.")};
    if (!In_.startsWith(QByteArrayView("{\\rtf")))
        return {TRtfReadStatus::NotRtf, QStringLiteral("The file is not an RTF document.")};

    QTextDocument* doc = Cursor_.document();
    const bool undo = doc->isUndoRedoEnabled();
    doc->setUndoRedoEnabled(false);
    doc->clear();
    SetRtfPage(*doc, TRtfPage());
    Cursor_ = QTextCursor(doc);
    Cursor_.beginEditBlock();

    TRtfReadResult result;
    auto damaged = [&](const char* why) {
        result = {TRtfReadStatus::Damaged, QString::fromLatin1(why)};
    };
    bool ended = false;
    QByteArray word;
    while (Pos_ < In_.size() && !ended && !Full_) {
        const char c = In_[Pos_++];
        switch (c) {
        case '{':
            if (static_cast<int>(Stack_.size()) >= MaxRtfGroupDepth) {
                damaged("The RTF document is nested too deeply; the text before that point was read.");
                ended = true;
                break;
            }
            Stack_.push_back(S_);
            break;
        case '}':
            if (S_.Dest == TDest::ColourTable && ColourGiven_) EndColourEntry(); // a last entry without its ';'
            if (S_.Dest == TDest::FontTable) EndFontEntry(); // an entry without its ';'
            SkipChars_ = 0; // the fall-back of a \uN never reaches past its group
            if (Stack_.empty()) {
                ended = true; // the end of the document's group
                break;
            }
            if (Stack_.size() == 1) {
                EndPara_ = S_.Para;
                EndParaSet_ = true;
            }
            S_ = Stack_.back();
            Stack_.pop_back();
            if (Stack_.empty()) ended = true;
            break;
        case '\\': {
            if (Pos_ >= In_.size()) break;
            const char d = In_[Pos_];
            if (!((d >= 'a' && d <= 'z') || (d >= 'A' && d <= 'Z'))) {
                ++Pos_;
                if (d == '\'') {
                    std::uint8_t b;
                    if (ReadHexByte(b)) {
                        if (TakesText()) AddByte(b);
                        else if (SkipChars_ > 0) --SkipChars_;
                    }
                } else {
                    ControlSymbol(d);
                }
                break;
            }
            word.clear();
            while (Pos_ < In_.size()) {
                const char e = In_[Pos_];
                if (!((e >= 'a' && e <= 'z') || (e >= 'A' && e <= 'Z'))) break;
                if (word.size() < MaxWordLength) word.append(e);
                ++Pos_;
            }
            bool hasParam = false;
            bool negative = false;
            std::int64_t value = 0;
            if (Pos_ < In_.size() && In_[Pos_] == '-') {
                negative = true;
                ++Pos_;
            }
            int digits = 0;
            while (Pos_ < In_.size() && In_[Pos_] >= '0' && In_[Pos_] <= '9') {
                if (digits < 10) value = value * 10 + (In_[Pos_] - '0');
                ++digits;
                ++Pos_;
            }
            hasParam = digits > 0;
            if (value > INT32_MAX) value = INT32_MAX;
            int param = static_cast<int>(negative ? -value : value);
            if (Pos_ < In_.size() && In_[Pos_] == ' ') ++Pos_; // the delimiting space
            if (word == "bin") {
                // binary data: skipped as it stands, one fall-back character of a \uN
                if (SkipChars_ > 0) --SkipChars_;
                qsizetype n = hasParam && param > 0 ? param : 0;
                Pos_ += qMin(n, In_.size() - Pos_);
                break;
            }
            ControlWord(word, hasParam, param);
            break;
        }
        case '\r':
        case '\n':
            break;
        case ';':
            if (S_.Dest == TDest::ColourTable) {
                EndColourEntry();
                break;
            }
            if (S_.Dest == TDest::FontTable) {
                EndFontEntry();
                break;
            }
            AddByte(static_cast<std::uint8_t>(c));
            break;
        default:
            AddByte(static_cast<std::uint8_t>(c));
            break;
        }
    }
    if (result.Ok() && !ended && !Full_)
        damaged("The RTF document is cut short; the text before that point was read.");
    // The break that ends the last paragraph gives no empty paragraph.
    if (PendingPars_ > 0) --PendingPars_;
    PendingCell_ = false;
    FlushBreaks();
    Flush();
    // A last paragraph without its break.
    if (!BlockFormatted_ && !Full_) ApplyParagraph(Ended(EndParaSet_ ? EndPara_ : S_.Para));
    SetRtfPage(*doc, Page_);
    if (Full_)
        damaged("The RTF document holds more paragraphs or runs of text than can be read; the text "
                "before that point was read.");
    Cursor_.endEditBlock();
    doc->setUndoRedoEnabled(undo);
    return result;
}

} // namespace

TRtfReadResult ReadRtf(QByteArrayView rtf, QTextDocument& doc, const TRtfReadLimits& limits) {
    TRtfParser parser(rtf, doc, limits);
    return parser.Run();
}

namespace {

constexpr char RtfPageProperty[] = "vertanixRtfPage";

} // namespace

TRtfPage RtfPageOf(const QTextDocument& doc) {
    const QVariantList v = doc.property(RtfPageProperty).toList();
    if (v.size() != 6) return {};
    return {v[0].toInt(), v[1].toInt(), v[2].toInt(), v[3].toInt(), v[4].toInt(), v[5].toInt()};
}

void SetRtfPage(QTextDocument& doc, const TRtfPage& page) {
    if (page == TRtfPage()) {
        doc.setProperty(RtfPageProperty, QVariant());
        return;
    }
    doc.setProperty(RtfPageProperty,
                    QVariantList{page.Width, page.Height, page.Left, page.Right, page.Top, page.Bottom});
}
