#pragma once
// The word-processor worker: translates the sentences of a document, or of
// its selection, in place. Each sentence's trailing control characters
// (paragraph marks, cell ends, manual breaks) stay outside the text that is
// replaced; when a translation merges or splits sentences, the count is
// taken again so that the loop goes on with the sentence after the new text.

#include <memory>

#include "automation_server/untHostObjects.h"
#include "automation_server/untTranslatorThreadLines.h"
#include "foundation/untLangTypes.h"

// The Windows language identifier of a language (the high bit of the id is
// ignored); 0 for a language without one.
int LanguageToLcid(TLanguageId language);

class TTransThreadWord : public TCustomTransThreadLines {
  public:
    TTransThreadWord();
    ~TTransThreadWord() override;

    // The handed object: a document is expected.
    THostRef HostObject;
    bool Selection = false;

  protected:
    void InitLines() override;
    void ReadLine() override;
    void WriteLine() override;

  private:
    void RecountSentences();
    // The selection range or the document.
    IWordSentences& Sentences();

    std::shared_ptr<IWordDocument> document_;
    std::shared_ptr<IWordRange> selectionRange_;
    std::shared_ptr<IWordRange> currentSentence_;
};
