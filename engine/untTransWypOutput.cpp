// The output of a word: its generated form with the texts its group, its
// affixes and its article put around it, in the word's letter case; outside
// the interactive modes an ambiguous word shows its alternatives in braces.
#include <string>
#include <vector>

#include "dictionaries/untGenXJezyki.h"
#include "engine/untTransWypTypy.h"
#include "foundation/untLanguages.h"
#include "foundation/untNumbers.h"

namespace {

bool BeginsWithLowerLetter(std::string_view s) {
    if (s.empty()) return false;
    const auto c = static_cast<std::uint8_t>(s[0]);
    return !IsUpperChar(c) && IsLowerChar(c);
}

// Polish letters that a target's alphabet lacks: a Polish word left
// untranslated that still holds one of them is written as Polish text.
bool HasLetterForeignTo(std::string_view text, TLanguageId target) {
    static const std::string englishGerman = "\x8C\x8F\x9C\x9F\xA3\xA5\xAF\xB3\xB9\xBF\xC6\xCA\xD1\xE6\xEA\xF1";
    static const std::string french = "\x8F\x9F\xA3\xA5\xAF\xB3\xB9\xBF\xC6\xE6";
    static const std::string spanish = "\x8C\x8F\x9C\x9F\xA3\xA5\xAF\xB3\xB9\xC6\xCA\xE6\xEA";
    const std::string* letters = nullptr;
    switch (target) {
    case LangEnglish:
    case LangGerman: letters = &englishGerman; break;
    case LangFrench: letters = &french; break;
    case LangSpanish: letters = &spanish; break;
    default: return false;
    }
    return text.find_first_of(*letters) != std::string_view::npos;
}

} // namespace

std::string TCustomWypSlowo::CandidateOutput(int i) {
    std::string result;
    std::string article;
    const int index = IndexInList();
    std::string before, after;
    Words->GroupBeforeAfterTexts(index, before, after);
    if (OutputOn) {
        GroupBefore = before;
        GroupAfter = after;
    } else {
        // A word without output still passes its group's texts on.
        if (BeforeText.empty() && !before.empty()) BeforeText = before + ' ';
        if (AfterText.empty() && !after.empty()) AfterText = ' ' + after;
        if (Text == "-" && HasFeature(144) && !HasFeature(134)) return " ";
        return result;
    }

    if (Candidates.Count() == 0) {
        result = Words->GenerateForm(index, 0, -1);
    } else if (InModeSet(InteractiveModes, CurrentTranslationMode())) {
        result = Words->GenerateForm(index, i, -1);
        if (i >= 0 && i < Candidates.Count()) article = Candidates.Get(i).Parts[0];
    } else {
        // Every candidate's form once, in order; the first is the output,
        // the others follow in braces.
        std::vector<std::string> forms;
        for (int k = 0; k < Candidates.Count(); ++k) {
            std::string form = Words->GenerateForm(index, k, -1);
            // A reading that only repeats the last word of one already
            // written ("por correo {correo}") offers the reader nothing.
            bool known = false;
            for (const std::string& f : forms)
                known = known || f == form ||
                        (f.size() > form.size() && f.compare(f.size() - form.size(), form.size(), form) == 0 &&
                         f[f.size() - form.size() - 1] == ' ');
            if (!known) forms.push_back(std::move(form));
        }
        result = forms[0];
        for (std::size_t k = 1; k < forms.size(); ++k) result += (k == 1 ? " {" : ", ") + forms[k];
        if (forms.size() > 1) result += '}';
        article = ChosenParts[0];
    }
    if (!article.empty()) {
        article = ArticleBeforeWord(article, result.substr(0, result.find(' ')), TargetLang);
        if (article.back() != '\'') article += ' ';
    }

    if (!Prefix.empty()) {
        if (Prefix.back() != ' ' && Prefix.back() != '-') Prefix += ' ';
        result = Prefix + result;
    }
    if (!Suffix.empty()) {
        if (Suffix.front() != ' ' && Suffix.front() != '-') Suffix = ' ' + Suffix;
        result += Suffix;
    }
    result = article + result;
    if (!LeadText.empty()) result = LeadText + ' ' + result;
    if (!GroupBefore.empty()) result = GroupBefore + ' ' + result;
    if (!GroupAfter.empty()) result += ' ' + GroupAfter;

    if (AllUpper) {
        result = ApplyCaseStyle(result, CaseStyleUpper, false);
    } else if ((SentenceStart || EachWordCapital) && BeginsWithLowerLetter(result)) {
        result = ApplyCaseStyle(result, CaseStyleOf(SentenceStart && BeforeText.empty(), false, EachWordCapital),
                                false);
    }
    if (RefWord >= 0) result += " (" + Words->GetWord(RefWord).ChosenOutput() + ')';
    return result;
}

std::string TCustomWypSlowo::CandidateGloss(int i) const {
    return i >= 0 && i < Candidates.Count() ? Candidates.Get(i).Gloss : std::string();
}

int TCustomWypSlowo::CaseKind() const { return CaseStyleOf(SentenceStart || CapitalInitial, AllUpper, EachWordCapital); }

void TCustomWypSlowo::CacheOutput() {
    OutputText = ChosenOutput();
    if (SourceLang == LangPolish && HasLetterForeignTo(OutputText, TargetLang)) OutputLang = SourceLang;
}

std::string TCustomWypSlowo::FullText() const {
    // The cached output: what the target rules wrote is what is written out.
    const int index = IndexInList();
    const TPrzedPo& around = Words->GetPrzedPo(index);
    return around.Before + BeforeText + BeforeText2 + OutputText + AfterText2 + AfterText + around.After;
}

std::string TCustomWypSlowo::CandidateFullText(int i) {
    const std::string output = CandidateOutput(i);
    const TPrzedPo& around = Words->GetPrzedPo(IndexInList());
    return around.Before + BeforeText + BeforeText2 + output + AfterText2 + AfterText + around.After;
}
