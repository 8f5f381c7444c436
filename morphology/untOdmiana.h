// The inflection-module framework: the language object that owns inflection
// modules (TBaseOdmiana) and the module base (TBaseModulOdmiany) with its
// table of form cells.
//
// A module takes one dictionary lemma with its grammar code, generates the
// lemma's whole paradigm into its cells, and its callers read the one cell
// they need. A cell is addressed by
//   slot      1..99  one grammatical form; what each slot means is the
//                    module's own vocabulary (its slot names)
//   variant   0..7   an alternative paradigm (every Polish module uses 0)
//   spelling  1..4   alternative spellings of one form, 1 preferred
// An empty cell is a form that does not exist or was not generated. Only the
// slots a module lists (InitSlots) in its variant range have cells, held in
// the module and reused by every request; reading any other cell gives an
// empty text and writing it does nothing.
//
// Writing a module (see also untOdmianaPolski.h):
//   - derive from TBaseModulOdmiany and pass the owner, part of speech and
//     sub-kind to its constructor; create modules only with CreateModule,
//     which runs InitSlots and BuildSyncretism once the object is complete;
//   - InitSlots registers the slots with SetSlots (slot number and name in
//     listing order) and may mark GroupStartSlots;
//   - GenerateParadigm starts with SplitMultiword (unless a multiword entry
//     is one form), fills cells with SetForm from Lemma / Code, narrows
//     PresentSlots, and ends with ApplyAffixes unless it assembles
//     AdjectiveBefore / AdjectiveAfter / SecondWord itself;
//   - a single-form operation calls Generate and reads one cell with Form;
//   - lemmas of one or two letters are real ("z", "w", "a"): read letters
//     counted from a word's end only through the guarded helpers
//     (IsCharFromEndInSet, EndsWithText, RightChars, DropLastChars), which
//     answer "no match" outside the word, never by indexing.
//
// A module has no lock: every request rewrites its whole state, so one module
// must never serve two threads at once (the Polish object is per thread).
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionaries/untGenXTypy.h"
#include "foundation/untLangTypes.h"

constexpr int OdmSlotCount = 99;     // slots 1..99
constexpr int OdmVariantCount = 8;   // variants 0..7
constexpr int OdmSpellingCount = 4;  // spellings 1..4
constexpr int OdmDefaultWeight = 50; // weight of every cell after a clear

// A set of slot numbers: bit n stands for slot n.
using TSlotSet = TCharSet;

// The form cells of the listed slots, slot-major (in listing order), then
// variant, then spelling.
using TOdmianaArray = std::vector<std::string>;
// Slot names by position in a module's slot-order list (position 1 at index 0).
using TNazwyFormArray = std::array<std::string, OdmSlotCount>;

struct TSynkretyzmPo {
    TSlotSet Slots;
    std::uint8_t Code = 0;
    std::uint8_t Extra = 0;
};
using TSynkretyzmPoArray = std::vector<TSynkretyzmPo>;

// The grammatical categories of one Polish single-form request, as the
// callers of the Polish form generation pass them (see untFormyPolskie.h for
// the values and their normalisation).
struct TPolishForm {
    int Case = 1;      // 1..7 nominative .. vocative
    int Number = 1;    // 1 singular, 2 plural
    int Gender = 1;    // 0 m. personal, 1 m. inanimate, 2 m. animate, 3 f., 4 n.
    int VerbGender = 1; // gender of the verb's own forms
    int Number2 = 1;
    int TenseMood = 0;
    int Person = 3;    // 1..6, 9 third singular neuter, 10 polite plural
    int Degree = 0;    // 0 positive, 1 comparative, 2 superlative
    int Voice = 0;     // < 1 active, 4 "zostawać", other > 0 "być" + participle
    bool AfterPreposition = false;
    bool AsAdverb = false;
    bool NormalisePronoun = false;
    bool CompoundForm = false;
};

class TBaseModulOdmiany;

// The language object: owns the modules of one language and collects the
// settings and targets of the two reporting paths (the paradigm listing and
// the export of form lines), which write into lists of lines.
class TBaseOdmiana {
  public:
    explicit TBaseOdmiana(TLanguageId language);
    virtual ~TBaseOdmiana();
    TBaseOdmiana(const TBaseOdmiana&) = delete;
    TBaseOdmiana& operator=(const TBaseOdmiana&) = delete;

    // Lists (and exports) the whole paradigm of an entry through the module
    // of its code; false when the module did not understand the code.
    virtual bool InflectEntry(std::string_view word, std::string_view code, std::string_view messageWord,
                              std::uint8_t option) = 0;
    void AddSyncRecord(const TSlotSet& slots, std::uint8_t code, std::uint8_t extra);

    TLanguageId Language;
    // Options of the reporting paths. Generators read the two slot options
    // only to fill RequiredSlots and RecheckSlots, so no form depends on them.
    std::uint8_t ListingOn = 1;
    std::uint8_t ExportOn = 1;
    std::uint8_t ExactSyncOnly = 1;
    std::uint8_t RequiredSlotsOption = 1;
    std::uint8_t RecheckSlotsOption = 0;
    std::uint8_t CompoundVerbSlotsOption = 0; // 0: the verb drops compound past and some imperatives from RequiredSlots
    std::uint8_t FoldStressOption = 1;       // Russian stress marks folded before forms are compared
    TSynkretyzmPoArray SyncRecords;
    std::vector<std::string>* ListingTarget = nullptr;
    std::uint8_t RichListing = 0;
    std::vector<std::string>* ExportTarget = nullptr;
    std::vector<std::string>* ErrorTarget = nullptr;
};

// One entry of a module's syncretism table: per variant the set of slots
// that share one form, and per sub-kind the code byte and extra byte of the
// dictionary of inflected forms.
struct TSyncEntry {
    std::array<TSlotSet, OdmVariantCount> Slots;
    std::array<std::array<std::uint8_t, 2>, 9> Codes{};
};
constexpr int OdmSyncMax = 400;

class TBaseModulOdmiany {
  public:
    TBaseModulOdmiany(TBaseOdmiana* owner, TWordClassId partOfSpeech, std::uint8_t subKind);
    virtual ~TBaseModulOdmiany();
    TBaseModulOdmiany(const TBaseModulOdmiany&) = delete;
    TBaseModulOdmiany& operator=(const TBaseModulOdmiany&) = delete;

    // Modules alive in the process (all threads); lets tests see that a
    // language object frees every module it made, once.
    static int LiveCount();

    // Stores the request, clears the cells and runs the generator; false for
    // an empty word (nothing generated) or when the generator did not
    // understand the code. The whole paradigm is generated on every call.
    bool Generate(std::string_view word, std::string_view code, std::string_view messageWord,
                  std::string_view outerPrefix, std::string_view outerSuffix);
    // Empties the cells of the listed slots in the variant range, sets their
    // weights, empties RecheckSlots of those variants and the six split texts,
    // and stores the two outer texts.
    void ClearForms(int weight, std::string_view outerPrefix, std::string_view outerSuffix);
    void SetFormWeights(int weight);
    void SetForm(int slot, int variant, int spelling, std::string_view text);
    const std::string& Form(int slot, int variant, int spelling) const;
    int FormWeight(int slot, int variant, int spelling) const;
    void SetFormWeight(int slot, int variant, int spelling, int weight);

    // Splits a multiword Word by the first character of Code into the word
    // that inflects and the texts around it, or a hyphenated word and code
    // into their two parts; then moves the leading "%", "<", ">" of Code to
    // CodeMarkers. Ends by setting SplitWord to the word that inflects and
    // Lemma to it without its homonym digits.
    void SplitMultiword();
    // Any of the texts that go around a form (the hyphen parts do not count).
    bool HasAffixes() const;
    // Every non-empty cell of variant 0 of the listed slots becomes
    // OuterPrefix + FixedPrefix + cell + FixedSuffix + OuterSuffix.
    void ApplyAffixes();

    // The reporting paths: Generate, then the export and the listing into the
    // owner's targets when they are on, then AfterParadigm. A failure writes
    // "Błąd: WORD *CODE" to the listing and error targets.
    bool InflectAndReport(std::string_view word, std::string_view code, std::string_view messageWord,
                          std::string_view outerPrefix, std::string_view outerSuffix, std::uint8_t option);
    void ListParadigm(std::vector<std::string>& lines) const;
    void ExportFormLines(std::vector<std::string>& lines, std::vector<std::string>& errors) const;
    void AddOwnerSyncRecord(const TSlotSet& slots, std::uint8_t code, std::uint8_t extra);

    // Slot number at a 1-based position of the slot-order list, 0 outside
    // 1..SlotCount; the name of that slot, empty outside.
    int SlotAt(int position) const;
    const std::string& SlotNameAt(int position) const;
    // The name of a slot number, empty for a slot the module does not list.
    const std::string& SlotName(int slot) const;

    TBaseOdmiana* Owner;
    std::uint8_t Nested = 0;
    TLanguageId Language;
    TWordClassId PartOfSpeech;
    std::uint8_t SubKind;
    std::string Word;
    std::string MessageWord;
    std::string Code;
    std::string GivenCode;
    std::string CodeMarkers;
    std::string SplitWord;
    std::string Lemma;
    std::string GivenWord;
    std::string AdjectiveBefore;
    std::string AdjectiveAfter;
    std::string SecondWord;
    std::string SecondCode;
    std::string FixedPrefix;
    std::string FixedSuffix;
    std::string OuterPrefix;
    std::string OuterSuffix;
    std::array<std::uint8_t, 4> ModuleFlags{};
    std::array<int, OdmSlotCount + 1> SlotOrder{}; // positions 1..SlotCount
    int SlotCount = 0;
    int FirstVariant = 0;
    int LastVariant = 0;
    std::uint8_t ListVariantsApart = 1;
    TNazwyFormArray SlotNames;
    std::array<TSlotSet, OdmVariantCount> PresentSlots;
    std::array<TSlotSet, OdmVariantCount> RequiredSlots;
    std::array<TSlotSet, OdmVariantCount> RecheckSlots;
    std::array<TSlotSet, OdmVariantCount> SubParadigmSlots;
    // Slots that hold other words made from the lemma (a diminutive, an
    // adverb, an adjective in -alny), not forms of it; a listing says so.
    TSlotSet DerivedSlots;
    TSlotSet GroupStartSlots;
    std::vector<TSyncEntry> SyncTable; // at most OdmSyncMax entries
    int SyncCount = 0;
    std::uint8_t DefaultSyncCode = 0;
    std::uint8_t DefaultSyncExtra = 0;
    std::uint8_t ModuleOptions = 0; // bit n: option n of the listing request
    std::uint8_t ModuleOptions2 = 0;

    // Runs InitSlots, makes the cells of the listed slots and runs
    // BuildSyncretism, once; CreateModule calls it.
    void Initialise();

  protected:
    // Sets SlotCount, the slot-order list, the slot names, the variant range
    // 0..0, ListVariantsApart = 1 and PresentSlots of variant 0 = every slot
    // given. Slot numbers outside 1..99 and repeats are left out.
    void SetSlots(std::initializer_list<std::pair<int, const char*>> slots);

    virtual void InitSlots() = 0;
    virtual void BuildSyncretism() = 0;
    // Generates the paradigm of Word / Code; true when the code was understood.
    virtual bool GenerateParadigm() = 0;
    // Runs after a listing request; true.
    virtual bool AfterParadigm() = 0;

    // Index of a cell in Forms, -1 for a cell the module does not have.
    int CellIndex(int slot, int variant, int spelling) const;

  private:
    TOdmianaArray Forms;
    std::vector<std::int32_t> Weights;
    // Position of each slot in the slot-order list (0: not listed) and the
    // variant range, as the cells were made.
    std::array<std::uint8_t, OdmSlotCount + 1> CellPosition{};
    int CellFirstVariant = 0;
    int CellVariants = 0;
    bool Initialised = false;
};

// Makes a module and runs its InitSlots and BuildSyncretism.
template <class T, class... Args>
std::unique_ptr<T> CreateModule(Args&&... args) {
    auto module = std::make_unique<T>(std::forward<Args>(args)...);
    module->Initialise();
    return module;
}
