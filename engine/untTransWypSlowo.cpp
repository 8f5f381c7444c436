// A word of an utterance: codes, features, derivations, texts and the
// making of an unknown word.
#include <cmath>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untTransSlowniki.h"
#include "engine/untTransWypTypy.h"
#include "foundation/untLanguages.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "morphology/untOdmianaZnaczen.h"

// Keeps the parts of one word in step as it is recoded, derived, given a new text or looked up.
// SetText drops the readings and analyses the word anew, while ApplySearchOptions writes the text
// found through a rule directly and adapts the readings already there. SetPosCode turns a grammar
// code into a word class from the features and the text, so both must be in place before it runs.
// SetUnknown takes the word back to a nearly bare state and relies on SetPosCode for a substitute
// class.
TCustomWypSlowo::TCustomWypSlowo(TCustomWypSlowa& words)
    : Words(&words),
      SourceLang(words.SourceLang),
      TargetLang(words.TargetLang),
      Dictionaries(words.Dictionaries),
      OutputLang(words.TargetLang),
      Readings(words.SourceLang, words.TargetLang) {}

TCustomWypSlowo::~TCustomWypSlowo() {
    // Sub-utterances go before nested words, and both while the other members of the word still
    // exist.
    SubUtterances.reset();
    NestedWords.reset();
}

int TCustomWypSlowo::IndexInList() const { return Words ? Words->IndexOfWord(this) : -1; }

TCustomWypGrupa& TCustomWypSlowo::GetGroup() {
    // A word without a group of its own shares the default group of its list, so Words must not be
    // null here.
    if (group_ == nullptr) return Words->DefaultGroup();
    return *group_;
}

// Only the address is kept: the group must outlive its use by the word.
void TCustomWypSlowo::SetGroup(TCustomWypGrupa& group) { group_ = &group; }

TWypowiedzenia& TCustomWypSlowo::EnsureSubUtterances() {
    if (!SubUtterances) {
        TWypowiedzenia* text = Words->Utterance.Owner;
        // The new text gets the owner of the text this word stands in, not that text itself, or
        // null when the utterance has no owner.
        SubUtterances = std::make_unique<TWypowiedzenia>(text ? text->Owner : nullptr, SourceLang, TargetLang);
    }
    return *SubUtterances;
}

void TCustomWypSlowo::TakeSubUtterances(TCustomWypSlowo& other) {
    // Without the test for the same word, the loop below would release and adopt the same items
    // for ever.
    if (&other == this || !other.SubUtterances || other.SubUtterances->Count() == 0) return;
    TWypowiedzenia& mine = EnsureSubUtterances();
    while (other.SubUtterances->Count() > 0) mine.Adopt(other.SubUtterances->Release(0));
}

// EnsureSubUtterances can leave an empty container behind, so its existence alone does not count.
bool TCustomWypSlowo::HasSubUtterances() const { return SubUtterances && SubUtterances->Count() > 0; }

// ---------------------------------------------------------------------------
// Codes and classes

void TCustomWypSlowo::SetPosCode(int code) {
    Unknown = 0;
    PosCode = code;
    if (code > 0) {
        // Features 62 and 63 outrank the number. Code 300 gives a pronoun with feature 62 and a
        // noun with neither, as only codes up to 255 fit the byte that is converted.
        if (HasFeature(62))
            WordClass = PosPronoun;
        else if (HasFeature(63))
            WordClass = PosDeterminer;
        else
            WordClass = code <= 255 ? GrammarNumberToPos(static_cast<std::uint8_t>(code), SourceLang) : PosNoun;
    } else if (code == 0) {
        OutputOn = 0;
    } else if (code == -1 && !Text.empty() && IsLangLetterOrDigit(static_cast<std::uint8_t>(Text[0]), SourceLang)) {
        // A word no dictionary knows is taken for a noun.
        PosCode = DefaultGrammarNumber(PosNoun, SourceLang, false);
        WordClass = PosNoun;
        Unknown = 1;
    }
}

void TCustomWypSlowo::SetPosCodeAndSelect(int code, bool select) {
    SetPosCode(code);
    // The set holds byte codes, so other codes set the class but leave the selected reading alone.
    if (!select || code < 0 || code > 255) return;
    TCodeSet one;
    one.Add(static_cast<unsigned char>(code));
    SelectReadingByPosSet(one, true);
}

std::uint32_t TCustomWypSlowo::ClassMaskWithDerivations() const {
    return ClassMaskFromDerivations(Derivations, WordClass);
}

// ---------------------------------------------------------------------------
// Features and derivations

void TCustomWypSlowo::ClearFeature(int bit) { Features.Remove(bit); }
void TCustomWypSlowo::AddFeatures(const TFeatureSet& set) { Features.AddAll(set); }
void TCustomWypSlowo::RemoveFeatures(const TFeatureSet& set) { Features.RemoveAll(set); }
bool TCustomWypSlowo::HasAllFeatures(const TFeatureSet& set) const { return Features.HasAll(set); }
bool TCustomWypSlowo::HasAnyFeature(const TFeatureSet& set) const { return Features.HasAny(set); }

namespace {
// The lowest DerivationCount bits; a count of 3 would give binary 111.
constexpr TDerivationSet DerivationMask = (TDerivationSet{1} << DerivationCount) - 1;
}

void TCustomWypSlowo::AddDerivation(int bit) {
    if (bit >= 0 && bit < DerivationCount) Derivations |= TDerivationSet{1} << bit;
}

void TCustomWypSlowo::RemoveDerivation(int bit) {
    if (bit >= 0 && bit < DerivationCount) Derivations &= ~(TDerivationSet{1} << bit);
}

bool TCustomWypSlowo::HasDerivation(int bit) const {
    return bit >= 0 && bit < DerivationCount && ((Derivations >> bit) & 1u);
}

void TCustomWypSlowo::ApplyDerivations(TDerivationSet set) {
    set &= DerivationMask;
    if (set == 0) return;
    Derivations |= set;
    TZnajdzOpcje options;
    InitFindOptionsAt(Text, SentenceStart != 0, options);
    // Only the bits of this call are handed on, not those gathered in Derivations, so earlier
    // derivations are not passed to the meanings again.
    options.RuleFlags = set;
    for (int i = 0; i < Readings.Count(); ++i)
        AdaptMeaningsToForm(SourceLang, TargetLang, Readings.Get(i).Entry, options);
}

void TCustomWypSlowo::ApplySearchOptions(const TZnajdzOpcje& options) {
    if (options.RuleKinds == 0) return;
    DerivedKind = options.RuleKinds;
    // Assigned directly because SetText would clear the readings that are adapted below.
    Text = options.SearchedWord;
    DerivedText1 = options.RuleInputWord;
    DerivedText2 = options.RuleBaseWord;
    // Here 0 is a real value and only a negative one means none, whereas the degree below needs a
    // value above 0.
    if (options.RuleReadingValue >= 0)
        for (int i = 0; i < Readings.Count(); ++i) Readings.Get(i).Gender = options.RuleReadingValue;
    if (options.RuleWordValue > 0) Degree = options.RuleWordValue;
    Features.AddAll(options.RuleAttributes);
    Derivations |= options.RuleFlags & DerivationMask;
    if (!options.RuleMeaningText1.empty() || !options.RuleMeaningText2.empty() ||
        (options.RuleFlags & DerivationMask) != 0)
        for (int i = 0; i < Readings.Count(); ++i)
            AdaptMeaningsToForm(SourceLang, TargetLang, Readings.Get(i).Entry, options);
    FormPrefix = options.RuleWordText1;
    FormSuffix = options.RuleWordText2;
}

// ---------------------------------------------------------------------------
// Texts

void TCustomWypSlowo::SetText(std::string_view newText) {
    // The comparison comes before soft hyphens are dropped, so the same word with a soft hyphen
    // added is still analysed again.
    if (newText.empty() || newText == Text) return;
    // The new text may be a view of Text itself: build it apart first.
    std::string text;
    text.reserve(newText.size());
    for (char c : newText)
        if (static_cast<unsigned char>(c) != 173) text += c; // soft hyphen
    Text = std::move(text);
    Readings.Clear();
    ClearFeature(82);
    ClearFeature(84);
    ReadingSelected = 0;
    AnalyseWord();
    // A lemma already present at this point stays, even if it differs from the new text.
    if (Lemma.empty()) Lemma = Text;
}

bool TCustomWypSlowo::TextInList(std::string_view list, bool ignoreCase, bool stripDigits) const {
    const TCase textCase = ignoreCase ? TCase::Ignore : TCase::Exact;
    // Text and list are folded with the same settings, so that they stay comparable.
    if (SourceLang == LangRussian)
        return IsWordInList(FoldDiacritics(Text, LangRussian, false, false, false),
                            FoldDiacritics(list, LangRussian, false, false, false), textCase, stripDigits);
    return IsWordInList(Text, list, textCase, stripDigits);
}

bool TCustomWypSlowo::TextIs(std::string_view word, bool ignoreCase, bool stripDigits) const {
    // Without brackets in word the one-item list holds the text only as the
    // whole item: the text, digits stripped, is the word.
    if (SourceLang != LangRussian && !HasAngleBracket(word)) {
        std::string_view text = Text;
        // At least one character is left: "dom12" becomes "dom", but "12" becomes "1". Digits in
        // word itself are not touched.
        if (stripDigits)
            while (text.size() > 1 && text.back() >= '0' && text.back() <= '9')
                text.remove_suffix(1);
        // A matching ending of equal length is equality without regard to case.
        return ignoreCase ? EndsWithText(text, word, TCase::Ignore) && text.size() == word.size() : text == word;
    }
    std::string list = "<";
    list += word;
    list += '>';
    return TextInList(list, ignoreCase, stripDigits);
}

bool TCustomWypSlowo::StartsWithLetter() const {
    return !Text.empty() && IsLangLetter(static_cast<std::uint8_t>(Text[0]), SourceLang);
}

bool TCustomWypSlowo::IsCapitalised() const {
    return StartsWithLetter() && (CapitalInitial || IsUpperChar(static_cast<std::uint8_t>(Text[0])));
}

void TCustomWypSlowo::AddBeforeText(std::string_view t) {
    if (t.empty()) return;
    // Each piece ends in one blank, so "a" and then "b" give "a b "; AddAfterText puts the blank
    // in front instead.
    BeforeText += TrimBlanks(t);
    BeforeText += ' ';
}

void TCustomWypSlowo::AddAfterText(std::string_view t) {
    if (t.empty()) return;
    AfterText += ' ';
    AfterText += TrimBlanks(t);
}

void TCustomWypSlowo::AddDebugTag(std::string_view tag) {
    if (!EngineDiagnostics() || tag.empty()) return;
    // This finds parts of tags too: "ab" is not added once "abc" is there.
    if (DebugText.find(tag) != std::string::npos) return;
    const std::string filter = EngineDebugTagFilter();
    if (!filter.empty() && filter.find(tag) == std::string::npos) return;
    if (DebugText.empty()) DebugText = " ";
    DebugText += TrimBlanks(tag);
    DebugText += ' ';
}

void TCustomWypSlowo::SetNumberValue(double x) {
    // The raw value is kept even when it is infinite or NaN; only the rounded one falls back to 0.
    // Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3.
    NumberValue = x;
    // Values beyond the 64-bit range (and NaN) are not whole numbers a rule
    // could use; they count as 0.
    if (std::isfinite(x) && std::fabs(x) < 9.2e18)
        NumberRounded = std::llround(x);
    else
        NumberRounded = 0;
}

bool TCustomWypSlowo::HasAlternatives() const { return Translatable && Candidates.Count() > 1; }

// ---------------------------------------------------------------------------
// Unknown words and look-up

void TCustomWypSlowo::SetUnknown(std::string_view text) {
    Readings.Clear();
    Text = text;
    WrittenText = text;
    Lemma = text;
    // Must follow the assignment of Text, whose first character decides between the noun code and
    // a plain -1.
    SetPosCode(-1);
    SelectionClass = PosUnknown;
    ReadingSelected = 0;
    TFeatureSet kept;
    // Of the old features only these survive. The splitter passes 217 for a word its 8-bit text
    // cannot hold, so that mark is not lost.
    for (int f : {82, 83, 84, 216, 217})
        if (Features.Has(f)) kept.Add(f);
    kept.Add(82);
    Features = kept;
    Derivations = 0;
    CapitalInitial = 0;
    EachWordCapital = 0;
    AllUpper = 0;
    SourceGender = -1;
    TargetGender = -1;
    CodeSet = TCodeSet();
    Cases.clear();
    SourceNumber = -1;
    TargetNumber = -1;
    TargetTense = -1;
    OuterPrefix.clear();
    OuterSuffix.clear();
    FormPrefix.clear();
    FormSuffix.clear();
    RoleA = 0;
    RoleB = 0;
}

bool TCustomWypSlowo::LookUpWord() {
    if (Text.empty()) return false;
    // The match is exact in case: "der" is refused, while "Der" goes on to the look-up.
    if (SourceLang == LangGerman && TextInList("<der><die><das><dem><den><ein><einer>", false, false)) return false;
    const bool found = LookUp(Text, false, false) || LookUp(Text, true, false);
    if (found) UseFirstReading(true);
    return found;
}
