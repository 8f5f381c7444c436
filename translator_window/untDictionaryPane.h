#pragma once
// What the dictionary services of a translation tab share beyond one frame:
// the dictionary window through which every frame looks words up and
// renders entries, the opener of encyclopedia articles, and the record of a
// number with a measure unit offered for conversion. The services
// themselves are members of TfraTranslationWindow (untDictionaryPane.cpp).
// Window thread only.

#include <QString>

#include <functional>
#include <string>

#include "foundation/untLangTypes.h"
#include "translator_window/untSledzenie.h"

class TfrmSlownikZew;

// The number and unit under the pointer in the translation pane. Both
// words' positions are relative to Segment's Start.
struct TDaneKonwersji {
    bool Offered = false;
    TSledzZdanie Segment;
    TSledzSlowo NumberWord;
    TSledzSlowo UnitWord;
};

// The dictionary window of the program (made once at start, hidden in the
// translator modes). Without one the frames look nothing up.
void SetFramesDictionaryWindow(TfrmSlownikZew* window);
TfrmSlownikZew* FramesDictionaryWindow();

// How an article address is opened: the desktop's browser unless a test
// puts in an opener that records the address.
using TArticleOpener = std::function<bool(const QString& address)>;
void SetArticleOpener(TArticleOpener opener);
// Opens the encyclopedia article on an 8-bit word of wordLang in the
// encyclopedia of articleLang.
bool OpenArticle(const std::string& word, TLanguageId wordLang, TLanguageId articleLang);

// The hint text of a source word through the dictionary window; a word
// that has none and ends in a full stop is tried once more without it
// (the stop of a sentence end or of an abbreviation).
std::string SourceWordHint(TfrmSlownikZew& window, const std::string& word, TLanguageId source,
                           TLanguageId target);
