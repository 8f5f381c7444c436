#pragma once
// The engine alone in the benchmarks: a plain worker that translates its
// pieces one after the other and writes nothing anywhere.

#include <cstddef>
#include <string>
#include <vector>

#include "engine/untTranslatorThreadCommon.h"
#include "foundation/untCodePages.h"

// A plain worker that translates its pieces one after the other.
class TPiecesWorker : public TCustomTransThreadPlain {
  public:
    ~TPiecesWorker() override { Stop(); }
    std::vector<std::u16string> Pieces;
    std::size_t Chars = 0;
    // With KeepOutputs, the translation of each piece in turn.
    bool KeepOutputs = false;
    std::vector<std::u16string> Outputs;

  protected:
    void DoTranslate() override {
        for (const std::u16string& piece : Pieces) {
            InputWideText = piece;
            InputText = WideToAnsiLang(piece, SourceLang);
            TranslateText();
            Chars += OutputWideText.size();
            if (KeepOutputs) Outputs.push_back(OutputWideText);
        }
    }
};
