#pragma once
// The word-processor worker: translates the sentences of a document, or of
// its selection, in place. Each sentence's trailing control characters
// (paragraph marks, cell ends, manual breaks) stay outside the text that is
// replaced; when a translation merges or splits sentences, the count is
// taken again so that the loop goes on with the sentence after the new text.

#include <memory>
#include <string>
#include <vector>

#include "automation_server/untHostObjects.h"
#include "automation_server/untTranslatorThreadLines.h"
#include "foundation/untLangTypes.h"

// The translation cut into the texts around the objects, one more than
// there are objects: each object follows the translation of the source
// word it followed (one before the first word stays in front, one after
// the last word at the end), the start of a mark that spans text stands in
// front of the word it stood in front of, a mark around words stays around
// their translations; the objects keep their order and the blanks they had
// around them.
// starts, when given, receives where in the translation each text begins
// (a blank the cut added in front counts as the translation's character
// after it).
std::vector<std::u16string> SplitAtInlineObjects(const std::u16string& translation, int sourceLength,
                                                 const std::vector<TWordPlace>& words,
                                                 const std::vector<TInlineObject>& objects,
                                                 std::vector<int>* starts = nullptr);

// Whether SplitAtInlineObjects can put every object beside its word: the
// translation may have turned words round so that two objects would have
// to trade places, which the objects of a document cannot.
bool InlineObjectsKeepTheirWords(const std::u16string& translation, int sourceLength,
                                 const std::vector<TWordPlace>& words,
                                 const std::vector<TInlineObject>& objects);

// Whether the translation put a source word behind one that came after it.
bool WordsMoved(const std::vector<TWordPlace>& words);

// A stretch of the translation from TargetStart to the next stretch's
// start, formatted as the character SourceOffset of the text read (0-based).
struct TCarriedFormat {
    int TargetStart = 0;
    int SourceOffset = 0;
    bool operator==(const TCarriedFormat&) const = default;
};

// The formatting of the translation by the words it came from: each word
// takes the formatting at the start of the source word it became, the
// blanks in front of it those of the character before that word, and what
// follows the last word that of the character after it; a word of no source
// word (one the translation added) keeps the formatting before it. The
// stretches start at 0, in order, never two in a row with the same source
// offset.
std::vector<TCarriedFormat> CarryFormatting(const std::u16string& translation,
                                            const std::vector<TWordPlace>& words);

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
    // Notes where the word came from.
    void WordTranslated() override;
    // A sentence whose objects would have to trade places to stay beside
    // their moved words is translated again in the source order.
    bool TranslationFits() override;

  private:
    void RecountSentences();
    // The selection range or the document.
    IWordSentences& Sentences();

    std::shared_ptr<IWordDocument> document_;
    std::shared_ptr<IWordRange> selectionRange_;
    std::shared_ptr<IWordRange> currentSentence_;
    // The words of the sentence being translated.
    std::vector<TWordPlace> words_;
    // The objects inside the sentence being translated.
    std::vector<TInlineObject> objects_;
};
