// The HTML and XML worker: translates the text between the tags of a
// document line by line and passes everything else through as it stands:
// tags with their attributes (quoted values whole, also over several lines),
// the contents of SCRIPT and STYLE elements, comments and CDATA sections.
// Character references are decoded before a piece is translated and the
// translation is escaped again. It can read the declared charset, rewrite the
// declaration for another output charset and append the product's
// "Translated" marker, which also keeps a marked document from being
// translated a second time.
//
// Use as every plain worker: SetDirection, InputDocument and the options,
// Start, WaitFor, read OutputDocument and ErrorCode. A stop ends the run
// after the current line; the rest of the document is passed unchanged and
// no marker is appended. On an error OutputDocument stays empty.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/untTranslatorThreadCommon.h"
#include "foundation/untCodePages.h"

class TSortedStringList;

// One piece of a document: text between tags, or markup (a tag, a comment,
// the contents of a script or style, a line break). Text pieces never hold a
// line break.
struct THtmlPiece {
    bool Text = false;
    std::u16string_view Span;
};

// Where the scan of a document stands between two lines.
struct THtmlScanState {
    enum class TMode : std::uint8_t { Text, Tag, Comment, CData, Script, Style };
    TMode Mode = TMode::Text;
    // Inside a tag: the quotation mark of the open attribute value (0 none),
    // whether the last non-blank character was "=", and what the tag opens.
    char16_t Quote = 0;
    bool AfterEquals = false;
    TMode Opens = TMode::Text;
    // The last character of the tag before ">" (to see "/>").
    char16_t Last = 0;
};

// Cuts one line (without its break) into pieces, carrying the state over to
// the next line. The pieces point into line.
void ScanHtmlLine(std::u16string_view line, THtmlScanState& state, std::vector<THtmlPiece>& pieces);

// Whether the text holds the marker of this product from any start of the
// program: its fixed beginning with the product number, letter case ignored.
bool HasTranslatedMarker(std::u16string_view document);

class TTransThreadHTML : public TCustomTransThreadPlain {
  public:
    TTransThreadHTML() = default;
    ~TTransThreadHTML() override;

    std::u16string InputDocument;
    std::u16string OutputDocument;
    // Filled by the per-word hook when ContextWords is assigned (all four
    // must be then): each output word goes into ContextWords at its sorted
    // place, and the other three get its context ("left,right"), the source
    // word and the word's whole output at the same index. Not owned.
    TSortedStringList* ContextWords = nullptr;
    std::vector<std::string>* Contexts = nullptr;
    std::vector<std::string>* SourceWords = nullptr;
    std::vector<std::string>* Translations = nullptr;
    // DocKindHtml or DocKindXml: where the charset declaration is.
    std::uint8_t DocumentKind = 0;
    // Read the declared charset and convert the text pieces from it.
    bool DetectCharset = false;
    // Convert the translated pieces to OutputCharset and rewrite the
    // declaration to name it.
    bool ConvertOutput = false;
    TEncodingId OutputCharset = 0;
    // OutputCharset := the declared charset (with DetectCharset); the
    // declaration then stays as it is.
    bool CharsetFromDocument = false;
    // Leave a marked document alone and mark a complete translation.
    bool AddMarker = false;

  protected:
    void BeforeStart() override {}
    void AfterEngineCreated() override {}
    void BeforeTranslate() override {}
    void DoTranslate() override;
    void AfterTranslate() override {}
    void BeforeEngineFree() override {}
    void AfterFinish() override {}
    void OnError() override {}
    void WordTranslated() override;

  private:
    std::u16string TranslatePiece(std::u16string_view piece, TEncodingId documentCharset);
    std::u16string PassMarkup(std::u16string_view markup);
};
