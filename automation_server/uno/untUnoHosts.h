#pragma once
// Documents of a running LibreOffice, reached through its object model
// (UNO) over a local pipe. A client names one by the host reference
// "uno:<pipe name>:<document URL>", e.g. "uno:vertana:file:///tmp/a.odt";
// the pipe name is letters, digits, "_", "-" and "." only, and the
// connection is always a pipe of this machine, never a host and port. The
// document is the open component of the instance whose URL is the one
// given, also when it is written without its percent escapes
// ("file:///tmp/my letter.odt") or as a plain path ("/tmp/my letter.odt").
// The process keeps one connection per pipe for its life (a new one when
// the office was restarted); the look-up runs on a thread of its own and
// waits at most TimeLimit, serving the window thread's events meanwhile.
//
// What the reference gives, by the kind of document:
// - a text document (Writer): the word-processor document; its sentences
//   are Writer's own (the sentence cursor) in every paragraph of the body,
//   table cells included, then of the frames and text boxes, the footnotes,
//   the endnotes and the headers and footers of the page styles in use,
//   walked once when they are first counted, without the paragraph end, so
//   a paragraph mark is never part of what is replaced; a selection has
//   every sentence it touches. The text read of a sentence leaves out what
//   stands in it as an object (a picture or frame, also one anchored at a
//   character, a footnote mark, a field, a comment, a bookmark, a reference
//   or index mark); only the text between the objects is replaced, each
//   object keeps its place after the translation of the word it followed,
//   a mark that spans text spans the new text and a point mark stays where
//   it stood. Each word of the new text takes the character formatting and
//   the link of the source word it came from. A sentence with something a
//   new text would lose (a tracked change, ruby, a field holding text of its
//   own) is left as it is. A sentence's language is its character locale,
//   given to its new text;
// - a spreadsheet (Calc): the spreadsheet's application; the active sheet
//   is the view's, its used range Calc's used area, the selection the
//   selected cells within the used area, the cells visited those the sheet
//   names as holding text, a cell's kind its content type (of a formula,
//   the type of its result); the links of a cell are written back around
//   the words their text became, and a cell with another kind of field
//   stays as it is;
// - a presentation (Impress): the presentation program's application;
//   the slides are the draw pages, the selected slide range the page the
//   view shows, a shape has a text frame when it holds text and is no
//   picture, media or embedded object; a frame's new text keeps the outline
//   level of each paragraph.
// Failures of the office become std::runtime_error with its message.

#include <memory>
#include <string>
#include <string_view>

#include "automation_server/untHostObjects.h"

constexpr const char* UnoHostProviderName = "uno";

class TUnoHostProvider : public THostProvider {
  public:
    // name: "<pipe name>:<document URL>"; nullptr when the name is not
    // well formed, no office listens on the pipe or it has no such
    // document. Throws std::runtime_error when the office has not answered
    // within TimeLimit.
    THostRef Resolve(std::string_view name) override;

    // Milliseconds.
    int TimeLimit = 30000;
};

bool IsUnoPipeName(std::string_view pipe);
// The folder of LibreOffice's programs ("" when the build found none).
std::string UnoProgramFolder();
