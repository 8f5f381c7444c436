// The plain text worker: translates one text (InputText with its Unicode
// form InputWideText) into OutputWideText and OutputText through the plain
// worker's TranslateText, and nothing else: no hooks, no progress. The
// command-line tool and the tests drive the engine through it.
#pragma once

#include "engine/untTranslatorThreadCommon.h"

class TTransThreadText : public TCustomTransThreadPlain {
  public:
    TTransThreadText();
    ~TTransThreadText() override;

    // After the translation: the analysis dumps of the utterances, when
    // WithDump was set before Start.
    bool WithDump = false;
    std::string DumpText;

  protected:
    void DoTranslate() override;
    void BeforeEngineFree() override;
    // The dump reads every utterance after the translation.
    bool KeepsFinishedUtterances() const override { return WithDump; }
    // Appends the analysis dumps of the text object's utterances to DumpText.
    void CollectDump();
};
