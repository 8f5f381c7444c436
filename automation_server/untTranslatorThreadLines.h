#pragma once
// The line workers of Vertlink: a worker that translates a host's text piece
// by piece (a sentence, a cell, a shape's text, a line), reading each piece
// from the host and writing its translation back in place.
//
// The line loop runs on the worker; InitLines, ReadLine, WriteLine and the
// progress events run on the window thread (synchronised calls), because the
// host's objects live there. A stop request is looked at after reading,
// translating and writing each line; a line whose translation was cut short
// is not written back. A descendant's WriteLine may change LineCount and
// LineIndex (the loop reads them afresh before every line); the progress
// maximum stays the count InitLines gave.
//
// Error codes beyond the base's: 3 a host call failed while the lines were
// counted, 4 the handed object is not the document or application expected.
// Nothing reads them but the tests.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/untTranslatorThreadCommon.h"

class TCustomTransThreadLines : public TCustomTransThreadPlain {
  public:
    static constexpr int ErrorHostFailed = 3;
    static constexpr int ErrorWrongObject = 4;

    ~TCustomTransThreadLines() override;

    int LineCount = 0;
    // The line being translated: from 1 for a host collection, from 0 for a
    // string list (ZeroBased 1).
    int LineIndex = 0;
    std::uint8_t ZeroBased = 0;

  protected:
    void DoTranslate() override;

    // Sets ZeroBased and LineCount, and ErrorCode on failure; Progress is
    // then set to 0..LineCount.
    virtual void InitLines() = 0;
    // Reads line LineIndex into InputWideText and its 8-bit copy InputText.
    virtual void ReadLine() = 0;
    // Writes OutputWideText back in place of line LineIndex.
    virtual void WriteLine() = 0;

    // Whether the host can take the translation just made as it stands;
    // false has the line translated again with the words in the source
    // order. Runs on the worker.
    virtual bool TranslationFits() { return true; }

    // InputText := the 8-bit copy of InputWideText in the source language.
    void SetInputFromWide();

  private:
    // Runs call on the window thread; false when the owner cancelled the
    // worker's calls.
    bool HostCall(const std::function<void()>& call);
};

// Translates the lines of a Unicode string list in place.
class TTransThreadStringList : public TCustomTransThreadLines {
  public:
    TTransThreadStringList();
    ~TTransThreadStringList() override;

    // Not owned; nullptr gives no lines.
    std::vector<std::u16string>* Lines = nullptr;

  protected:
    void InitLines() override;
    void ReadLine() override;
    void WriteLine() override;
};

// A text as a string list's lines: broken at CR LF, CR or LF; a break at the
// very end adds no empty line, and "" has no lines.
std::vector<std::u16string> TextToLines(const std::u16string& text);
// The lines each followed by CR LF, the last one too.
std::u16string LinesToText(const std::vector<std::u16string>& lines);
