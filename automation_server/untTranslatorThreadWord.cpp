#include "automation_server/untTranslatorThreadWord.h"

#include "foundation/untCodePages.h"

int LanguageToLcid(TLanguageId language) {
    switch (language & 0x7F) {
    case LangPolish:
        return 1045;
    case LangEnglish:
        return 2057;
    case LangFrench:
        return 1036;
    case LangGerman:
        return 1031;
    case LangItalian:
        return 1040;
    case LangSpanish:
        return 1034;
    case LangRussian:
        return 1049;
    default:
        return 0;
    }
}

TTransThreadWord::TTransThreadWord() = default;

TTransThreadWord::~TTransThreadWord() {
    Stop();
}

IWordSentences& TTransThreadWord::Sentences() {
    if (selectionRange_) return *selectionRange_;
    return *document_;
}

void TTransThreadWord::InitLines() {
    ZeroBased = 0;
    LineCount = 0;
    document_ = std::dynamic_pointer_cast<IWordDocument>(HostObject);
    if (!document_) {
        SetErrorCode(ErrorWrongObject);
        return;
    }
    try {
        if (Selection) selectionRange_ = document_->ActiveWindowSelectionRange();
        LineCount = Sentences().SentencesCount();
    } catch (...) {
        SetErrorCode(ErrorHostFailed);
        LineCount = 0;
    }
}

void TTransThreadWord::ReadLine() {
    currentSentence_ = Sentences().SentencesItem(LineIndex);
    // Trailing control characters are cut off the range one at a time; the
    // text must get shorter every time, or a host that ignores the new end
    // would keep the loop going.
    std::u16string text = currentSentence_->FormattedText();
    for (;;) {
        InputWideText = text;
        SetInputFromWide();
        if (InputText.empty() || static_cast<unsigned char>(InputText.back()) > 31) break;
        currentSentence_->SetEnd(currentSentence_->End() - 1);
        std::u16string shorter = currentSentence_->FormattedText();
        if (shorter.size() >= text.size()) break;
        text = std::move(shorter);
    }
}

void TTransThreadWord::WriteLine() {
    currentSentence_->SetLanguageID(LanguageToLcid(TargetLang));
    currentSentence_->SetFormattedText(OutputWideText);
    document_->ApplicationScreenRefresh();
    RecountSentences();
}

void TTransThreadWord::RecountSentences() {
    try {
        const int count = Sentences().SentencesCount();
        const int change = count - LineCount;
        LineIndex += change;
        LineCount += change;
    } catch (...) {
        LineCount = 0;
    }
}
