// The HTML and XML worker: translates the text between the tags of a
// document and passes the markup through exactly as it was. Tags (quoted
// attribute values read whole, also over several lines), comments and the
// contents of SCRIPT and STYLE elements are never translated. Character
// references of a text piece are decoded before it is translated and the
// translation is escaped again. The worker can read the document's declared
// charset, rewrite it for the output and mark its result with the product's
// "Translated" comment, which also stops a second translation.
//
// A document in an encoding other than the Windows code page of its
// language travels as Unicode with each of its bytes widened by the mapping
// of the language (the source language on the way in, the target language
// for the translated pieces on the way out).
//
// Use: as every plain worker (untTranslatorThreadCommon.h); set
// InputDocument and the options before Start, read OutputDocument after.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/untTranslatorThreadCommon.h"
#include "foundation/untCodePages.h"

// A list that the per-word hook fills. A sorted list takes each new text at
// its place (after the equal ones, by UTF-16 code units); another appends.
struct THtmlWordList {
    bool Sorted = false;
    std::vector<std::u16string> Items;
    // The index at which the text went in.
    int Add(std::u16string text);
    // At 0..Count; another index appends.
    void Insert(int index, std::u16string text);
    int Count() const { return static_cast<int>(Items.size()); }
};

class TTransThreadHTML : public TCustomTransThreadPlain {
  public:
    TTransThreadHTML();
    ~TTransThreadHTML() override;

    std::u16string InputDocument;
    // The translated document; empty when the run failed.
    std::u16string OutputDocument;
    // Filled by the per-word hook when ContextWords is set; not owned. For
    // each word of a translation: the word, its neighbours ("left,right"),
    // the source word and the whole translation, at the place ContextWords
    // gives the word.
    THtmlWordList* ContextWords = nullptr;
    THtmlWordList* Contexts = nullptr;
    THtmlWordList* SourceWords = nullptr;
    THtmlWordList* Translations = nullptr;
    std::uint8_t DocumentKind = 0; // DocKindHtml or DocKindXml
    // Read the declared charset and decode the text pieces from it.
    bool DetectCharset = false;
    // Encode the translated pieces into OutputCharset and make a charset
    // declaration name it (unless CharsetFromDocument).
    bool ConvertOutput = false;
    TEncodingId OutputCharset = EncodingWindows;
    // OutputCharset := the declared charset.
    bool CharsetFromDocument = false;
    // Leave a document with the product's marker as it is, and mark a
    // complete translation.
    bool AddMarker = false;

    // The product's "Translated" marker of any start of the program, letter
    // case ignored, occurs in the document.
    static bool HasTranslatedMarker(std::u16string_view document);

  protected:
    void DoTranslate() override;
    void WordTranslated() override;
    void OutputTaken() override;

  private:
    struct TScan;
    // One line through the scanner; false when a stop request cut it short.
    bool TranslateLine(std::u16string_view line, TScan& scan, std::u16string& out);
    // Appends the translation of a text piece to out, escaped for the page,
    // an utterance at a time.
    void TranslatePiece(std::u16string_view piece, std::u16string& out);
    // The translation escaped and in the output's charset.
    std::u16string PageText(std::u16string_view translation) const;
    void AppendMarkup(std::u16string_view markup, bool inTag, std::u16string& out);

    TEncodingId documentCharset_ = EncodingWindows;
    // Where the piece being translated writes its utterances.
    std::u16string* pieceOut_ = nullptr;
};
