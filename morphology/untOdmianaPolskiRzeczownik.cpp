/*
 * Declines a Polish noun into numbered slots: 1 to 7 singular cases, 8 to 14 plural cases, the
 * rest an archaic plural genitive and derived words. A generation run first splits off any
 * surrounding words, rewrites the code into a noun class, and lets one declension routine fill the
 * cells. Derived words follow, then the slot sets, and last the agreeing adjectives and second
 * noun are joined onto the filled cells. The single-form queries at the end run that whole process
 * and then read cells, so the module's fields hold the state of the latest word.
 */
#include "morphology/untOdmianaPolskiRzeczownik.h"

#include <cctype>

#include "dictionaries/untGenXNazwy.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "morphology/untOdmianaPolskiRzeczownikTables.h"

namespace {

constexpr int SlotOwy = 15;
constexpr int SlotZdrob = 16;
constexpr int SlotFemin = 17;
constexpr int SlotPgenArch = 18;
constexpr int SlotSki = 19;
constexpr int SlotAnin = 20;
// Slot 18 stands directly after the plural cases, ahead of the derived words, in the same sequence
// that InitSlots registers.
constexpr int SlotOrder[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 18, 15, 19, 20, 16, 17};

// Case and number of a slot; the derived words count as nominative singular.
void SlotCaseNumber(int slot, int& caseNo, int& number) {
    // Slot 9, for example, gives (9 - 1) % 7 + 1 = 2 and (9 - 1) / 7 + 1 = 2, the plural genitive.
    if (slot >= 1 && slot <= 14) {
        caseNo = (slot - 1) % 7 + 1;
        number = (slot - 1) / 7 + 1;
    } else {
        caseNo = 1;
        number = 1;
    }
}

// Slots named by the characters of a case pattern: "1".."7" the singular
// cases, "A".."G" the plural ones; any other character is ignored.
TSlotSet ParseSyncretismPattern(std::string_view pattern) {
    TSlotSet set;
    for (char c : pattern) {
        // Digits map straight to slots 1 to 7, and 'A' to 'G' land on 8 to 14, so "4A" yields
        // slots 4 and 8.
        if (c >= '1' && c <= '7') set.Add(static_cast<unsigned char>(c - '0'));
        else if (c >= 'A' && c <= 'G') set.Add(static_cast<unsigned char>(c - 'A' + 8));
    }
    return set;
}

bool IsEmptySet(const TSlotSet& s) {
    return (s.Bits[0] | s.Bits[1] | s.Bits[2] | s.Bits[3]) == 0;
}

// Adjective slot names an agreeing adjective takes, by noun class, for the
// singular and the plural cases 1..7 (the plural vocative is the nominative).
struct TAgreementRow {
    const char* Singular[7];
    const char* Plural[7];
};
constexpr TAgreementRow PersonalPlural = {{"mnom", "mgen", "mdat", "mzacc", "mins", "mloc", "mvoc"},
                                          {"pznom", "pzgen", "pzdat", "pzacc", "pzins", "pzloc", "pznom"}};
// Indexed by noun class 0 to 6. Rows 1 and 2 differ just in the singular accusative, mnzacc
// against mzacc. The last two rows repeat plural names under Singular, so a plural-only noun gets
// a plural adjective whichever half its slot lies in.
constexpr TAgreementRow AgreementRows[7] = {
    PersonalPlural,
    {{"mnom", "mgen", "mdat", "mnzacc", "mins", "mloc", "mvoc"},
     {"pnznom", "pnzgen", "pnzdat", "pnzacc", "pnzins", "pnzloc", "pnznom"}},
    {{"mnom", "mgen", "mdat", "mzacc", "mins", "mloc", "mvoc"},
     {"pnznom", "pnzgen", "pnzdat", "pnzacc", "pnzins", "pnzloc", "pnznom"}},
    {{"fnom", "fgen", "fdat", "facc", "fins", "floc", "fvoc"},
     {"pnznom", "pnzgen", "pnzdat", "pnzacc", "pnzins", "pnzloc", "pnznom"}},
    {{"nnom", "ngen", "ndat", "nacc", "nins", "nloc", "nvoc"},
     {"pnznom", "pnzgen", "pnzdat", "pnzacc", "pnzins", "pnzloc", "pnznom"}},
    {{"pnznom", "pnzgen", "pnzdat", "pnzacc", "pnzins", "pnzloc", "pnznom"},
     {"pnznom", "pnzgen", "pnzdat", "pnzacc", "pnzins", "pnzloc", "pnznom"}},
    {{"pznom", "pzgen", "pzdat", "pzacc", "pzins", "pzloc", "pznom"},
     {"pznom", "pzgen", "pzdat", "pzacc", "pzins", "pzloc", "pznom"}},
};

// The agreeing form of an adjective: its first spelling in the named slot,
// or the adjective as written when its module gives no such form.
std::string AgreeingForm(const TBaseModulOdmiany& adjective, const std::string& written, const char* slotName) {
    // Positions run from 1 and are not slot numbers, so the name is looked up by position and
    // SlotAt then gives the slot to read. The search ends at the first matching name, even if its
    // form is empty.
    for (int p = 1; p <= adjective.SlotCount; ++p)
        if (adjective.SlotNameAt(p) == slotName) {
            const std::string& form = adjective.Form(adjective.SlotAt(p), 0, 1);
            return form.empty() ? written : form;
        }
    return written;
}

} // namespace

TOdmianaPolskiRzeczownik::TOdmianaPolskiRzeczownik(TBaseOdmiana* owner, std::uint8_t subKind,
                                                   bool withSecondNoun)
    : TBaseModulOdmiany(owner, PosNoun, subKind) {
    BeforeAdjective = CreateModule<TOdmianaPolskiPrzymiotnik>(owner, 0);
    BeforeAdjective->Nested = 1;
    AfterAdjective = CreateModule<TOdmianaPolskiPrzymiotnik>(owner, 0);
    AfterAdjective->Nested = 1;
    // The inner noun is built with false here, which ends the recursion; without that each noun
    // would create another. Its own SecondNoun therefore stays null, and AssembleParts has to test
    // for that.
    if (withSecondNoun) {
        SecondNoun = CreateModule<TOdmianaPolskiRzeczownik>(owner, 0, false);
        SecondNoun->Nested = 1;
    }
}

TOdmianaPolskiRzeczownik::~TOdmianaPolskiRzeczownik() = default;

void TOdmianaPolskiRzeczownik::InitSlots() {
    SetSlots({{1, "nom"},      {2, "gen"},   {3, "dat"},   {4, "acc"},   {5, "ins"},   {6, "loc"},  {7, "voc"},
              {8, "pnom"},     {9, "pgen"},  {10, "pdat"}, {11, "pacc"}, {12, "pins"}, {13, "ploc"}, {14, "pvoc"},
              {18, "pgen-arch"}, {15, "owy"}, {19, "ski"},  {20, "anin"}, {16, "zdrob"}, {17, "femin"}});
    GroupStartSlots = {};
    GroupStartSlots.Add(8).Add(15);
    DerivedSlots = {};
    for (int slot : {SlotOwy, SlotSki, SlotAnin, SlotZdrob, SlotFemin}) DerivedSlots.Add(slot);
}

void TOdmianaPolskiRzeczownik::BuildSyncretism() {
    DefaultSyncCode = 183;
    DefaultSyncExtra = 0;
    SyncTable.clear();
    auto add = [this](const TSlotSet& set, std::uint8_t code, std::uint8_t extra) {
        // An empty pattern adds no entry, and once the table holds OdmSyncMax entries further ones
        // are dropped silently, so the order of the calls below decides which survive.
        if (IsEmptySet(set) || SyncTable.size() >= OdmSyncMax) return;
        TSyncEntry entry;
        entry.Slots[0] = set;
        for (auto& c : entry.Codes) c = {code, extra};
        SyncTable.push_back(entry);
    };
    // Numbers 181 to 250 go into the first half of the code pair and still fit in a byte; the 91
    // to 99 series below goes into the second half with 0 as the first.
    for (int n = 181; n <= 250; ++n)
        add(ParseSyncretismPattern(PlInflectionPatternText(static_cast<std::uint8_t>(n), -1)),
            static_cast<std::uint8_t>(n), 0);
    // Added by hand because a pattern string can name just slots 1 to 14.
    add(TSlotSet{SlotPgenArch}, 241, 0);
    for (int n = 91; n <= 99; ++n)
        add(ParseSyncretismPattern(PlInflectionPatternText(static_cast<std::uint8_t>(n), -1)), 0,
            static_cast<std::uint8_t>(n));
    SyncCount = static_cast<int>(SyncTable.size());
}

// ---------------------------------------------------------------------------
// Rule helpers

bool TOdmianaPolskiRzeczownik::LemmaIn(const std::string& list, bool ignoreCase) const {
    return IsWordInList(Lemma, list, ignoreCase ? TCase::Ignore : TCase::Exact, false);
}

bool TOdmianaPolskiRzeczownik::ApplyPairs(std::string_view word, const std::string& list, int slot, int spelling) {
    std::string out;
    // Without a matching ending the slot is left untouched and false is returned, so a caller can
    // try another rule.
    if (!ReplaceEndingFromList(word, list, out, TCase::Ignore)) return false;
    Put(slot, out, spelling);
    return true;
}

bool TOdmianaPolskiRzeczownik::ApplyTable(const std::string& table, int slot, int spelling) {
    std::string value;
    if (!ListValueOfKey(Lemma, table, value)) return false;
    Put(slot, value, spelling);
    return true;
}

// ---------------------------------------------------------------------------
// The driver

void TOdmianaPolskiRzeczownik::NormaliseCode() {
    while (!Code.empty() && Code.back() >= 'a' && Code.back() <= 'z') Code.pop_back();
    // A code made up solely of lower-case letters ends up empty here; NounClass then stays -1.
    if (Code.empty()) return;
    switch (Code[0]) {
    case '4':
        // A zero anywhere selects class 6 and all zeros are dropped: "405" becomes "65", whose
        // remainder "5" then picks the adjectival plural. Without a zero, "45" becomes "55".
        if (Code.find('0') != std::string::npos) {
            Code[0] = '6';
            std::string kept;
            for (char c : Code)
                if (c != '0') kept += c;
            Code = kept;
        } else {
            Code[0] = '5';
        }
        break;
    case '3':
        // "32" becomes "47" and "33" becomes "48"; the final 7 or 8 is later read as StemMarker.
        // Other second digits stay, so "300" becomes "400", one of the indeclinable codes.
        Code[0] = '4';
        if (Code.size() > 1 && Code[1] == '2') Code[1] = '7';
        else if (Code.size() > 1 && Code[1] == '3') Code[1] = '8';
        break;
    // The rewriting must run once per code: a second pass would turn this 3 into a 4.
    case '2': Code[0] = '3'; break;
    case '1':
        // "10" collapses to the single digit "2", while "11" keeps class 1.
        if (Code.size() > 1 && Code[1] == '0') Code.replace(0, 2, "2");
        break;
    default: break;
    }
}

void TOdmianaPolskiRzeczownik::FillIndeclinable() {
    // Relies on PresentSlots having been opened beforehand; with an empty set nothing would be
    // written.
    for (int slot = 1; slot <= 14; ++slot)
        if (PresentSlots[0].Has(static_cast<unsigned char>(slot))) Put(slot, Lemma);
}

bool TOdmianaPolskiRzeczownik::GenerateParadigm() {
    if (StartsWithText(Word, "nie ", TCase::Exact)) {
        Word.erase(0, 4);
        FixedPrefix = "nie ";
    }
    const std::string notPrefix = FixedPrefix;
    SplitMultiword();
    // The "nie " taken off above is put back just when the split leaves FixedPrefix empty; a
    // prefix found by the split takes precedence.
    if (FixedPrefix.empty()) FixedPrefix = notPrefix;
    SplitWord = Word;
    Lemma = StripTrailingDigits(Word);
    // The same module object serves one word after another, so what the previous word left in
    // these fields must be cleared before the code is read.
    ModuleFlags[0] = ModuleFlags[1] = 0;
    NounClass = -1;
    StemMarker = 0;
    NounSubtype = 0;
    CodeDigits.fill(false);
    PluralPattern.clear();
    ObliqueStem = Lemma;

    NormaliseCode();
    if (!Code.empty() && std::isdigit(static_cast<unsigned char>(Code[0]))) NounClass = Code[0] - '0';
    if (Code.size() > 1) {
        // For classes 5 and 6 the rest of the code is a plural pattern. For the others the second
        // digit is a subtype, except 7 and 8, which are left for StemMarker: "47" gives class 4,
        // subtype 0, marker 7.
        if (NounClass == 5 || NounClass == 6) PluralPattern = Code.substr(1);
        else if ((Code[1] >= '0' && Code[1] <= '6') || Code[1] == '9') NounSubtype = Code[1] - '0';
        if (Code.back() == '7' || Code.back() == '8') StemMarker = Code.back() - '0';
        for (std::size_t i = 1; i < Code.size(); ++i)
            if (std::isdigit(static_cast<unsigned char>(Code[i]))) CodeDigits[Code[i] - '0'] = true;
    }

    // Every slot may be written; the sets are narrowed below.
    PresentSlots[0] = {};
    for (int slot : SlotOrder) PresentSlots[0].Add(static_cast<unsigned char>(slot));

    const bool indeclinableCode = Code == "400" || Code == "401" || Code == "402";
    bool result = true;
    // The order of the tests matters. "400" also has class 4 and would be declined as a neuter if
    // the indeclinable test came later, and a pattern of "5" must be caught before the general
    // plural-only branch.
    if (IsIrregularCompound()) {
        DeclineIrregularCompound();
    } else if (PluralPattern == "5") {
        DeclineAdjectivalPlural();
    } else if (indeclinableCode) {
        FillIndeclinable();
    } else if ((ModuleOptions & 1) || IsEnkoSurname()) {
        // This flag marks the word as singular only, which later removes the plural slots.
        ModuleFlags[0] = 1;
        if (ModuleOptions & 1) DeclineForeignName();
        else DeclineEnkoSurname();
    } else if (NounClass >= 0 && NounClass <= 2) {
        DeclineMasculine();
    } else if (NounClass == 3) {
        DeclineFeminine();
    } else if (NounClass == 4) {
        DeclineNeuter();
    } else if (NounClass == 5 || NounClass == 6) {
        DeclinePluralOnly();
    } else {
        // Reached for class -1 or a leading digit above 6. The steps below still run, but the
        // caller learns that no declension applied.
        result = false;
    }
    // Must precede the slot sets, since a derived slot counts as present only if its cell has been
    // filled.
    if (WithDerivedWords) DeriveWords();

    // Slot sets.
    PresentSlots[0] = {};
    for (int slot = 1; slot <= 14; ++slot) PresentSlots[0].Add(static_cast<unsigned char>(slot));
    for (int slot : {SlotOwy, SlotSki, SlotAnin, SlotZdrob, SlotFemin, SlotPgenArch})
        if (!Cell(slot).empty()) PresentSlots[0].Add(static_cast<unsigned char>(slot));
    // If both flags are set, the singular-only one wins and slots 1 to 7 stay.
    if (ModuleFlags[0]) {
        for (int slot = 8; slot <= 14; ++slot) PresentSlots[0].Remove(static_cast<unsigned char>(slot));
        PresentSlots[0].Remove(SlotPgenArch);
    } else if (ModuleFlags[1]) {
        for (int slot = 1; slot <= 7; ++slot) PresentSlots[0].Remove(static_cast<unsigned char>(slot));
    }
    // Compared with the code after rewriting, so a leading 3 here was a 2 in the code as passed
    // in.
    if (indeclinableCode || IsWordInList(Code, "<3941><3942><3943><3944><3945><3946><3949>", TCase::Exact, false)) {
        RequiredSlots[0] = {};
    } else {
        // Case slots are required, and so is the archaic plural genitive when it has a form;
        // derived words stay optional.
        RequiredSlots[0] = PresentSlots[0];
        for (int slot : {SlotOwy, SlotZdrob, SlotFemin, SlotSki, SlotAnin})
            RequiredSlots[0].Remove(static_cast<unsigned char>(slot));
    }
    RecheckSlots[0] = {};

    AssembleParts();
    return result;
}

void TOdmianaPolskiRzeczownik::AssembleParts() {
    const std::string before = AdjectiveBefore;
    const std::string after = AdjectiveAfter;
    const std::string second = SecondWord;
    // The adjectives agree with the noun's class.
    BeforeAdjective->DefaultGender = NounClass;
    AfterAdjective->DefaultGender = NounClass;
    if (!before.empty()) BeforeAdjective->Generate(before, "5", before, {}, {});
    if (!after.empty()) AfterAdjective->Generate(after, "5", after, {}, {});
    if (!second.empty() && SecondNoun) SecondNoun->Generate(second, SecondCode, second, {}, {});
    // A plain noun keeps its cells as declined; everything below just wraps existing forms.
    if (!HasAffixes() && second.empty()) return;
    // As part of a larger phrase, this noun makes none of its slots required.
    if (Nested) RequiredSlots[0] = {};
    // A class outside 0 to 6 agrees like class 1.
    const TAgreementRow* row = NounClass >= 0 && NounClass <= 6 ? &AgreementRows[NounClass] : &AgreementRows[1];
    for (int slot : SlotOrder)
        for (int s = 1; s <= OdmSpellingCount; ++s) {
            std::string cell = Cell(slot, s);
            // An empty spelling is skipped, so a missing form does not turn into a bare adjective
            // or a lone "-second".
            if (cell.empty()) continue;
            if (!before.empty() || !after.empty()) {
                int caseNo = 1;
                int number = 1;
                SlotCaseNumber(slot, caseNo, number);
                // For class 3, slot 2 gives case 2, number 1 and so "fgen"; slot 11 gives case 4,
                // number 2 and so "pnzacc".
                const char* name = number == 1 ? row->Singular[caseNo - 1] : row->Plural[caseNo - 1];
                if (!before.empty()) cell = AgreeingForm(*BeforeAdjective, before, name) + " " + cell;
                if (!after.empty()) cell += " " + AgreeingForm(*AfterAdjective, after, name);
            }
            if (!second.empty()) {
                // The second noun is read at the same slot, so both halves share case and number.
                // Its first spelling is used for each spelling of the main noun.
                const std::string secondForm = SecondNoun ? SecondNoun->Form(slot, 0, 1) : std::string();
                cell += "-" + (secondForm.empty() ? second : secondForm);
            }
            Put(slot, OuterPrefix + FixedPrefix + cell + FixedSuffix + OuterSuffix, s);
        }
}

bool TOdmianaPolskiRzeczownik::AfterParadigm() {
    return true;
}

bool TOdmianaPolskiRzeczownik::SingularCases(std::string_view lemma, std::string_view code,
                                             std::array<std::string, 8>& cells) {
    for (std::string& cell : cells) cell.clear();
    ModuleOptions = 0;
    // The case forms need no derived words; the flag comes back even when
    // the generation throws, so later whole paradigms keep theirs.
    struct TRestore {
        bool& Derived;
        bool& Plural;
        // Both flags end up true, whatever they held before the call.
        ~TRestore() { Derived = Plural = true; }
    } restore{WithDerivedWords, WithPlural};
    WithDerivedWords = false;
    WithPlural = false;
    if (!Generate(lemma, code, lemma, {}, {})) return false;
    // A plural-only noun has no singular slots, so its plural forms are delivered in the cells
    // instead.
    const int number = ModuleFlags[1] && !ModuleFlags[0] ? 2 : 1;
    // Index equals case number, so cells[0] stays empty; after a failed generation all eight are
    // empty.
    for (int caseNo = 1; caseNo <= 7; ++caseNo) cells[static_cast<std::size_t>(caseNo)] = Cell(CaseSlot(caseNo, number));
    return true;
}

bool TOdmianaPolskiRzeczownik::NounForm(std::string_view lemma, std::string_view code, const TPolishForm& form,
                                        std::string& result) {
    // The lemma must not view into result, because result is cleared before the lemma is read.
    result.clear();
    // A listing asked for a foreign name may have left its option behind;
    // a single form is always declined by the rules.
    ModuleOptions = 0;
    const bool generated = Generate(lemma, code, lemma, {}, {});
    if (generated) {
        // The word's own restriction overrides the requested number, and a compound form starts
        // from the genitive whatever case was asked for.
        int number = ModuleFlags[0] ? 1 : ModuleFlags[1] ? 2 : form.Number;
        int caseNo = form.CompoundForm ? 2 : form.Case;
        if (number < 1 || number > 2) number = 1;
        if (caseNo < 1 || caseNo > 7) caseNo = 1;
        result = Cell(CaseSlot(caseNo, number));
        // The -owy adjective replaces the genitive only where the two cases differ, so an
        // indeclinable noun keeps its form in a compound.
        if (form.CompoundForm && result != Cell(CaseSlot(1, number)) && !Cell(SlotOwy).empty()) {
            TPolishForm adjectiveForm = form;
            adjectiveForm.CompoundForm = false;
            // The -owy adjective takes the caller's gender, not the noun's class.
            BeforeAdjective->DefaultGender = -1;
            std::string adjective;
            // This reuses the module that AssembleParts works with. The noun's text is already
            // copied into result, and the next generation sets the gender again.
            if (BeforeAdjective->AdjectiveForm(Cell(SlotOwy), "5", adjectiveForm, false, adjective) &&
                !adjective.empty())
                result = adjective;
        }
    }
    // The lemma also stands in for an empty cell after a successful run, so a true return does not
    // prove that a form was found.
    if (result.empty()) result.assign(lemma);
    return generated;
}
