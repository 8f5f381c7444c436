/*
 * Runs an inflection request: stores the word and code, empties the form cells, lets the derived
 * module's generator fill them and, for a report, writes them out as a listing and as coded lines.
 * The cells lie in one flat vector reached through a map from slot to position; Initialise makes
 * both once, so it must run before the first request. Reports read their switches and targets from
 * the owner, which may be null. Requests reuse the same members, so a reference got from Form
 * shows the new content after the next request.
 */
#include "morphology/untOdmiana.h"

#include <algorithm>
#include <atomic>
#include <cstdio>

#include "dictionaries/untGenXNazwy.h"
#include "dictionaries/untSlowniki.h"
#include "foundation/untLanguages.h"
#include "foundation/untLiteral.h"
#include "foundation/untRuTranslit.h"
#include "foundation/untUtils.h"

namespace {

// Atomic because modules are made and destroyed on several threads.
std::atomic<int> liveModules{0};
// Getters return references, so the answer for a missing cell or name needs an object that
// outlives the call.
const std::string emptyText;

bool IsCodeMarker(char c) {
    return c == '%' || c == '<' || c == '>';
}

} // namespace

// ---------------------------------------------------------------------------
// TBaseOdmiana

TBaseOdmiana::TBaseOdmiana(TLanguageId language) : Language(language) {}

TBaseOdmiana::~TBaseOdmiana() {
    SyncRecords.clear();
}

void TBaseOdmiana::AddSyncRecord(const TSlotSet& slots, std::uint8_t code, std::uint8_t extra) {
    SyncRecords.push_back({slots, code, extra});
}

// ---------------------------------------------------------------------------
// TBaseModulOdmiany: cells

TBaseModulOdmiany::TBaseModulOdmiany(TBaseOdmiana* owner, TWordClassId partOfSpeech, std::uint8_t subKind)
    : Owner(owner), Language(owner ? owner->Language : LangPolish), PartOfSpeech(partOfSpeech),
      SubKind(subKind) {
    // Without an owner the language falls back to Polish, and the reporting code tests Owner
    // before using it.
    ++liveModules;
}

TBaseModulOdmiany::~TBaseModulOdmiany() {
    --liveModules;
}

int TBaseModulOdmiany::LiveCount() {
    return liveModules.load();
}

// This cannot be done in the constructor, where the virtual InitSlots and BuildSyncretism of the
// derived class are not yet reachable. Later calls do nothing, so the cell layout stays as first
// made.
void TBaseModulOdmiany::Initialise() {
    if (Initialised) return;
    Initialised = true;
    // Has to come first: the slot list and variant range it sets decide how many cells are made.
    InitSlots();
    // Cells only for what the module lists: most modules use a few dozen of
    // the 99 slots and one variant, and every thread has its own modules.
    SlotCount = std::clamp(SlotCount, 0, OdmSlotCount);
    // A slot listed twice keeps its first position; 0 stays the mark of a slot without cells.
    CellPosition.fill(0);
    for (int p = 1; p <= SlotCount; ++p)
        if (SlotOrder[p] >= 1 && SlotOrder[p] <= OdmSlotCount && CellPosition[SlotOrder[p]] == 0)
            CellPosition[SlotOrder[p]] = static_cast<std::uint8_t>(p);
    CellFirstVariant = std::clamp(FirstVariant, 0, OdmVariantCount - 1);
    // A range 0..2 gives 3 variants; a last variant below the first is raised to it, so there is
    // at least one.
    CellVariants = std::clamp(LastVariant, CellFirstVariant, OdmVariantCount - 1) - CellFirstVariant + 1;
    const std::size_t cells = static_cast<std::size_t>(SlotCount) * CellVariants * OdmSpellingCount;
    Forms.assign(cells, std::string());
    Weights.assign(cells, OdmDefaultWeight);
    BuildSyncretism();
}

// Position 3, variant 1 of a range starting at 0 with two variants, spelling 2: ((3 - 1) * 2 + 1)
// * 4 + 1 = 21. The variant range is the one stored by Initialise, so changing FirstVariant or
// LastVariant later does not move or add cells.
int TBaseModulOdmiany::CellIndex(int slot, int variant, int spelling) const {
    if (slot < 1 || slot > OdmSlotCount || spelling < 1 || spelling > OdmSpellingCount) return -1;
    const int position = CellPosition[slot];
    const int v = variant - CellFirstVariant;
    if (position == 0 || v < 0 || v >= CellVariants) return -1;
    return ((position - 1) * CellVariants + v) * OdmSpellingCount + (spelling - 1);
}

void TBaseModulOdmiany::SetForm(int slot, int variant, int spelling, std::string_view text) {
    const int i = CellIndex(slot, variant, spelling);
    if (i >= 0) Forms[i].assign(text);
}

const std::string& TBaseModulOdmiany::Form(int slot, int variant, int spelling) const {
    const int i = CellIndex(slot, variant, spelling);
    return i >= 0 ? Forms[i] : emptyText;
}

// Weight 0 is the answer for a cell that does not exist; a cleared cell has the weight given to
// ClearForms.
int TBaseModulOdmiany::FormWeight(int slot, int variant, int spelling) const {
    const int i = CellIndex(slot, variant, spelling);
    return i >= 0 ? Weights[i] : 0;
}

void TBaseModulOdmiany::SetFormWeight(int slot, int variant, int spelling, int weight) {
    const int i = CellIndex(slot, variant, spelling);
    if (i >= 0) Weights[i] = weight;
}

int TBaseModulOdmiany::SlotAt(int position) const {
    return position >= 1 && position <= SlotCount ? SlotOrder[position] : 0;
}

// Positions count from 1 in SlotOrder but names from 0 in SlotNames, hence the - 1 here and in the
// loops below.
const std::string& TBaseModulOdmiany::SlotNameAt(int position) const {
    return position >= 1 && position <= SlotCount ? SlotNames[position - 1] : emptyText;
}

const std::string& TBaseModulOdmiany::SlotName(int slot) const {
    for (int p = 1; p <= SlotCount; ++p)
        if (SlotOrder[p] == slot) return SlotNames[p - 1];
    return emptyText;
}

// PresentSlots of variant 0 doubles as the record of slots already taken, so it is emptied first.
// Slots 5, 7, 5 give positions 1 and 2; the second 5 is dropped together with its name.
void TBaseModulOdmiany::SetSlots(std::initializer_list<std::pair<int, const char*>> slots) {
    SlotCount = 0;
    PresentSlots[0] = {};
    for (const auto& [slot, name] : slots) {
        if (slot < 1 || slot > OdmSlotCount || PresentSlots[0].Has(static_cast<unsigned char>(slot))) continue;
        ++SlotCount;
        SlotOrder[SlotCount] = slot;
        SlotNames[SlotCount - 1] = name ? name : "";
        PresentSlots[0].Add(static_cast<unsigned char>(slot));
    }
    // An InitSlots that wants more variants must set the range after calling SetSlots, which
    // overwrites it here.
    FirstVariant = LastVariant = 0;
    ListVariantsApart = 1;
}

// Only the current range FirstVariant..LastVariant is emptied. PresentSlots and RequiredSlots are
// not touched, so a generator that changes them per request has to set them afresh each time.
void TBaseModulOdmiany::ClearForms(int weight, std::string_view outerPrefix, std::string_view outerSuffix) {
    for (int p = 1; p <= SlotCount; ++p)
        for (int v = FirstVariant; v <= LastVariant; ++v)
            for (int s = 1; s <= OdmSpellingCount; ++s) {
                const int i = CellIndex(SlotOrder[p], v, s);
                if (i < 0) continue;
                Forms[i].clear();
                Weights[i] = weight;
            }
    // The bounds test is needed because the range fields are plain public integers while
    // RecheckSlots has eight entries.
    for (int v = FirstVariant; v <= LastVariant; ++v)
        if (v >= 0 && v < OdmVariantCount) RecheckSlots[v] = {};
    AdjectiveBefore.clear();
    AdjectiveAfter.clear();
    SecondWord.clear();
    SecondCode.clear();
    FixedPrefix.clear();
    FixedSuffix.clear();
    OuterPrefix.assign(outerPrefix);
    OuterSuffix.assign(outerSuffix);
}

void TBaseModulOdmiany::SetFormWeights(int weight) {
    for (int p = 1; p <= SlotCount; ++p)
        for (int v = FirstVariant; v <= LastVariant; ++v)
            for (int s = 1; s <= OdmSpellingCount; ++s) SetFormWeight(SlotOrder[p], v, s, weight);
}

// ---------------------------------------------------------------------------
// TBaseModulOdmiany: a request

bool TBaseModulOdmiany::Generate(std::string_view word, std::string_view code, std::string_view messageWord,
                                 std::string_view outerPrefix, std::string_view outerSuffix) {
    // Word, SplitWord and Lemma all start as the full word, so a generator that skips
    // SplitMultiword still finds a usable Lemma. GivenWord and GivenCode keep the request as it
    // came, since splitting shortens Word and Code.
    Word.assign(word);
    MessageWord.assign(messageWord);
    Code.assign(code);
    GivenCode.assign(code);
    CodeMarkers.clear();
    SplitWord.assign(word);
    Lemma.assign(word);
    GivenWord.assign(word);
    ClearForms(OdmDefaultWeight, outerPrefix, outerSuffix);
    // Tested after the clearing, so an empty word leaves empty cells and not the forms of the
    // previous request.
    if (Word.empty()) return false;
    return GenerateParadigm();
}

// A word with a space but an empty code falls to the hyphen branch, where the code has no hyphen
// either, and stays whole.
void TBaseModulOdmiany::SplitMultiword() {
    const std::size_t p = Word.find(' ');
    if (p != std::string::npos && !Code.empty()) {
        switch (Code[0]) {
        case '%':
            // Only the first word inflects.
            FixedSuffix = Word.substr(p);
            // For "A B C" the word is "A" and FixedSuffix " B C"; the space stays with the suffix
            // because ApplyAffixes adds none.
            Word.resize(p);
            break;
        case '>': {
            // "A B C" gives the word "A", AdjectiveAfter "B" and FixedSuffix " C". The adjective
            // carries no space, so whoever joins it to the form must add one.
            AdjectiveAfter = Word.substr(p + 1);
            Word.resize(p);
            const std::size_t q = AdjectiveAfter.find(' ');
            if (q != std::string::npos) {
                FixedSuffix = AdjectiveAfter.substr(q);
                AdjectiveAfter.resize(q);
            }
            break;
        }
        case '<': {
            const std::size_t q = Word.find(' ', p + 1);
            // The three-part split needs exactly two spaces: "A B C" with "<>" gives "A" before,
            // "B" as the word and "C" after. With one space, or three and more, the code is
            // handled as a plain "<".
            const bool twoSpaces = q != std::string::npos && Word.find(' ', q + 1) == std::string::npos;
            if (Code.size() > 1 && Code[1] == '>' && twoSpaces) {
                AdjectiveBefore = Word.substr(0, p);
                AdjectiveAfter = Word.substr(q + 1);
                // Word is replaced last, since both adjectives are cut from it.
                Word = Word.substr(p + 1, q - p - 1);
                break;
            }
            // "A B C" gives AdjectiveBefore "A", the word "B" and FixedSuffix " C".
            AdjectiveBefore = Word.substr(0, p);
            Word.erase(0, p + 1);
            const std::size_t r = Word.find(' ');
            if (r != std::string::npos) {
                FixedSuffix = Word.substr(r);
                Word.resize(r);
            }
            break;
        }
        default: {
            // Only the last word inflects.
            const std::size_t r = Word.rfind(' ');
            // r + 1 keeps the space in the prefix: "A B C" gives "A B " and the word "C".
            FixedPrefix = Word.substr(0, r + 1);
            Word.erase(0, r + 1);
            break;
        }
        }
    } else {
        const std::size_t wh = Word.find('-');
        const std::size_t ch = Code.find('-');
        // Both must have a hyphen, and each is cut at its first: "X-Y" with "1-2" leaves "X" and
        // "1", with "Y" and "2" as the second pair. A hyphen in the word alone leaves it whole.
        if (wh != std::string::npos && ch != std::string::npos) {
            SecondWord = Word.substr(wh + 1);
            SecondCode = Code.substr(ch + 1);
            Word.resize(wh);
            Code.resize(ch);
        }
    }
    // The markers leave Code only now because the split above reads them from it: "<>12" becomes
    // the markers "<>" and the code "12".
    std::size_t n = 0;
    while (n < Code.size() && IsCodeMarker(Code[n])) ++n;
    CodeMarkers.append(Code, 0, n);
    Code.erase(0, n);
    SplitWord = Word;
    Lemma = StripTrailingDigits(Word);
}

bool TBaseModulOdmiany::HasAffixes() const {
    return !AdjectiveBefore.empty() || !AdjectiveAfter.empty() || !FixedPrefix.empty() || !FixedSuffix.empty() ||
           !OuterPrefix.empty() || !OuterSuffix.empty();
}

void TBaseModulOdmiany::ApplyAffixes() {
    if (!HasAffixes()) return;
    for (int p = 1; p <= SlotCount; ++p)
        for (int s = 1; s <= OdmSpellingCount; ++s) {
            const int i = CellIndex(SlotOrder[p], 0, s);
            // An empty cell means no form; wrapping it would turn the bare affixes into one.
            if (i < 0 || Forms[i].empty()) continue;
            std::string& cell = Forms[i];
            // The adjective texts are not added here; a module that has them joins them itself. A
            // second call in one request would put the affixes on twice.
            cell = OuterPrefix + FixedPrefix + cell + FixedSuffix + OuterSuffix;
        }
}

// ---------------------------------------------------------------------------
// TBaseModulOdmiany: the reporting paths

void TBaseModulOdmiany::AddOwnerSyncRecord(const TSlotSet& slots, std::uint8_t code, std::uint8_t extra) {
    if (Owner) Owner->AddSyncRecord(slots, code, extra);
}

bool TBaseModulOdmiany::InflectAndReport(std::string_view word, std::string_view code,
                                         std::string_view messageWord, std::string_view outerPrefix,
                                         std::string_view outerSuffix, std::uint8_t option) {
    // Set before Generate, which does not reset it, so the generator can already read this
    // request's options.
    ModuleOptions = option;
    if (!Generate(word, code, messageWord, outerPrefix, outerSuffix)) {
        // The message takes GivenCode because SplitMultiword may have shortened Code. It goes to
        // both targets even when listing and export are switched off.
        const std::string line = Lit("Błąd: ", LangPolish) + MessageWord + " *" + GivenCode;
        if (Owner && Owner->ListingTarget) Owner->ListingTarget->push_back(line);
        if (Owner && Owner->ErrorTarget) Owner->ErrorTarget->push_back(line);
        return false;
    }
    if (Owner && Owner->ExportOn && Owner->ExportTarget) {
        // The export always needs a list for its errors; without an error target they go here and
        // are dropped.
        std::vector<std::string> discarded;
        ExportFormLines(*Owner->ExportTarget, Owner->ErrorTarget ? *Owner->ErrorTarget : discarded);
    }
    if (Owner && Owner->ListingOn && Owner->ListingTarget) ListParadigm(*Owner->ListingTarget);
    return AfterParadigm();
}

void TBaseModulOdmiany::ListParadigm(std::vector<std::string>& lines) const {
    lines.push_back(PosName(PartOfSpeech, LangPolish) + " " + LanguageNamePl(Language, 0));
    const bool manyVariants = LastVariant > FirstVariant;
    for (int p = 1; p <= SlotCount; ++p) {
        const int slot = SlotOrder[p];
        // Added before the variant loop, so a group gets one blank line however many variants its
        // first slot has.
        if (GroupStartSlots.Has(static_cast<unsigned char>(slot))) lines.emplace_back();
        for (int v = FirstVariant; v <= LastVariant; ++v) {
            std::string line = SlotNames[p - 1];
            if (manyVariants) line += " (" + std::to_string(v) + ")";
            line += '\t';
            // Empty spellings are skipped without leaving a column. A slot with no form at all
            // still gets its line, with the name and a tab.
            bool first = true;
            for (int s = 1; s <= OdmSpellingCount; ++s) {
                const std::string& form = Form(slot, v, s);
                if (form.empty()) continue;
                if (!first) line += '\t';
                line += form;
                first = false;
            }
            lines.push_back(std::move(line));
        }
    }
}

// Writes one line per distinct form, not per cell: it collects the slots that share a form, looks
// that set up in SyncTable for the code bytes, and marks the cells as done so that they are not
// written again.
void TBaseModulOdmiany::ExportFormLines(std::vector<std::string>& lines, std::vector<std::string>& errors) const {
    const bool fold = Owner && Owner->FoldStressOption;
    // Without an owner only exact matches of the slot set count.
    const bool exactOnly = !Owner || Owner->ExactSyncOnly;
    // Codes has nine columns; a sub-kind beyond them uses column 0.
    const int kind = SubKind < 9 ? SubKind : 0;
    const int syncCount = std::min<int>(SyncCount, static_cast<int>(SyncTable.size()));
    // Cells already written as part of an earlier form's line.
    std::vector<bool> done(Forms.size(), false);
    for (int p = 1; p <= SlotCount; ++p) {
        const int slot = SlotOrder[p];
        for (int v = FirstVariant; v <= LastVariant; ++v) {
            if (v < 0 || v >= OdmVariantCount) continue;
            // Only the preferred spelling counts: a required slot filled just in spelling 2 is
            // still reported, and its form is exported all the same.
            if (Form(slot, v, 1).empty() && RequiredSlots[v].Has(static_cast<unsigned char>(slot))) {
                char buf[32];
                std::snprintf(buf, sizeof buf, " (%d)", v);
                errors.push_back("Brak formy " + SlotNames[p - 1] + buf + " dla: " + MessageWord + " *" + GivenCode);
            }
            for (int s = 1; s <= OdmSpellingCount; ++s) {
                const int cell = CellIndex(slot, v, s);
                if (cell < 0) continue;
                const std::string& form = Forms[cell];
                if (form.empty()) continue;
                // A slot in RecheckSlots gets its own line even when its form already went out
                // with an earlier slot.
                if (done[cell] && !RecheckSlots[v].Has(static_cast<unsigned char>(slot))) continue;
                // Every cell that holds the same form: the syncretism of the form.
                std::array<TSlotSet, OdmVariantCount> same{};
                std::string names;
                // The scan covers all listed cells, not just the later ones, so a rechecked slot
                // also gets the complete set. Two spellings of one slot add that slot once.
                for (int p2 = 1; p2 <= SlotCount; ++p2)
                    for (int v2 = FirstVariant; v2 <= LastVariant; ++v2)
                        for (int s2 = 1; s2 <= OdmSpellingCount; ++s2) {
                            const int c2 = CellIndex(SlotOrder[p2], v2, s2);
                            if (c2 < 0 || Forms[c2].empty() ||
                                !SameWordText(form, Forms[c2], Language, fold, 0))
                                continue;
                            done[c2] = true;
                            if (!same[v2].Has(static_cast<unsigned char>(SlotOrder[p2]))) {
                                same[v2].Add(static_cast<unsigned char>(SlotOrder[p2]));
                                names += SlotNames[p2 - 1] + "(" + std::to_string(v2) + ") ";
                            }
                        }
                // First an entry with exactly the same slots in every variant: slots 1 and 4 of
                // variant 0 match {1, 4} but not {1, 4, 5}.
                const TSyncEntry* found = nullptr;
                for (int e = 0; e < syncCount && !found; ++e)
                    if (SyncTable[e].Slots == same) found = &SyncTable[e];
                // Only when inexact matches are allowed: the first entry sharing at least one slot
                // in the same variant wins, so {1, 4} would accept {4, 7}, and table order decides
                // between candidates.
                for (int e = 0; e < syncCount && !found && !exactOnly; ++e)
                    for (int v2 = 0; v2 < OdmVariantCount && !found; ++v2)
                        for (int w = 0; w < 4; ++w)
                            if (SyncTable[e].Slots[v2].Bits[w] & same[v2].Bits[w]) {
                                found = &SyncTable[e];
                                break;
                            }
                // A default code of 0 means there is none: the form is reported and gets no line.
                // Its cells are already marked as done, so equal forms do not repeat the message
                // unless their slot is rechecked.
                if (!found && DefaultSyncCode == 0) {
                    errors.push_back("Nieznany synkretyzm: " + form + " - " + names + "(" + MessageWord + " *" +
                                     GivenCode + ")");
                    continue;
                }
                const std::uint8_t code = found ? found->Codes[kind][0] : DefaultSyncCode;
                const std::uint8_t extra = found ? found->Codes[kind][1] : DefaultSyncExtra;
                // The weight is that of the cell being visited; the weights of the other cells
                // merged into this line are not used.
                AddRecordLine(lines, form, code, extra, "\\", Weights[cell], UsesTwoCodeBytes(Language), Lemma);
            }
        }
    }
}
