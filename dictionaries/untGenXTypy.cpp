/*
 * Keeps, for six gender slots, the set of grammatical cases still possible in each, and turns
 * category names, derivation flags, roles and attributes into numbers or short display labels. A
 * selector or a gender set first becomes a bit mask of slots, and the case methods then loop over
 * that mask. The intersecting and uniting methods change the slots and return the merged cases of
 * those they touched, so an empty result means that no case is left there. The functions after the
 * class methods are independent of it and of each other.
 */
#include "dictionaries/untGenXTypy.h"

#include "foundation/untLiteral.h"
#include "foundation/untNumbers.h"
#include "foundation/untUtils.h"

namespace {

// Slots addressed by a selector, as a bit mask of slots 0..5.
unsigned SelectorSlots(std::uint8_t selector) {
    if (selector <= 4) return 1u << selector;
    if (selector == CasusSlots0To4) return 0x1Fu;
    if (selector == CasusAllSlots) return 0x3Fu;
    // Selector 5 and every value not matched above fall into slot 5, so the mask is never zero and
    // an unknown selector still reads or writes a slot.
    return 1u << 5;
}

unsigned GenderSetSlots(const TGenderSet& genders) {
    unsigned slots = 0;
    for (unsigned i = 0; i < 6; ++i)
        if (genders.Has(static_cast<unsigned char>(i))) slots |= 1u << i;
    // The group markers are added to the single genders, so the widest member wins. Other members
    // above 5 are ignored, and an empty set gives mask 0, with which the callers change nothing.
    if (genders.Has(CasusAllSlots)) slots |= 0x3Fu;
    if (genders.Has(CasusSlots0To4)) slots |= 0x1Fu;
    return slots;
}

std::string Merge(std::string_view into, std::string_view letters) { return MergeChars(into, letters, true); }

}  // namespace

void TRodzajCasus::Clear() {
    for (auto& s : Slots) s.clear();
}

std::string TRodzajCasus::GetCases(std::uint8_t selector) const {
    const unsigned slots = SelectorSlots(selector);
    std::string result;
    for (int i = 0; i < 6; ++i)
        if (slots & (1u << i)) result = Merge(result, Slots[i]);
    return result;
}

// Replaces the old cases instead of adding to them; UnionSlot is the method that adds.
void TRodzajCasus::SetCases(std::uint8_t selector, std::string_view letters) {
    const unsigned slots = SelectorSlots(selector);
    for (int i = 0; i < 6; ++i)
        if (slots & (1u << i)) Slots[i] = std::string(letters);
}

void TRodzajCasus::SetCasesForGenders(const TGenderSet& genders, std::string_view letters) {
    const unsigned slots = GenderSetSlots(genders);
    for (int i = 0; i < 6; ++i)
        if (slots & (1u << i)) Slots[i] = std::string(letters);
}

// Compares slot by slot, so a case survives only where both sides allow it for the same gender.
// With "14" and "2" here against "4" and "14" there, the slots become "4" and empty, and "4" is
// returned.
std::string TRodzajCasus::IntersectWith(const TRodzajCasus& other) {
    std::string result;
    for (int i = 0; i < 6; ++i) {
        Slots[i] = CommonChars(Slots[i], other.Slots[i]);
        result = Merge(result, Slots[i]);
    }
    return result;
}

// Slots outside the selector keep their cases and are left out of the result, so an empty return
// says nothing about them.
std::string TRodzajCasus::IntersectSlot(std::uint8_t selector, std::string_view letters) {
    const unsigned slots = SelectorSlots(selector);
    std::string result;
    for (int i = 0; i < 6; ++i)
        if (slots & (1u << i)) {
            Slots[i] = CommonChars(Slots[i], letters);
            result = Merge(result, Slots[i]);
        }
    return result;
}

std::string TRodzajCasus::UnionWith(const TRodzajCasus& other) {
    std::string result;
    for (int i = 0; i < 6; ++i) {
        Slots[i] = Merge(Slots[i], other.Slots[i]);
        result = Merge(result, Slots[i]);
    }
    return result;
}

std::string TRodzajCasus::UnionSlot(std::uint8_t selector, std::string_view letters) {
    const unsigned slots = SelectorSlots(selector);
    std::string result;
    for (int i = 0; i < 6; ++i)
        if (slots & (1u << i)) {
            Slots[i] = Merge(Slots[i], letters);
            result = Merge(result, Slots[i]);
        }
    return result;
}

// Returns what IntersectWith would return but leaves both objects unchanged, so agreement can be
// tested before anything is narrowed.
std::string TRodzajCasus::CommonCasesWith(const TRodzajCasus& other) const {
    std::string result;
    for (int i = 0; i < 6; ++i) result = Merge(result, CommonChars(Slots[i], other.Slots[i]));
    return result;
}

std::string TRodzajCasus::CommonCasesOfSlot(std::uint8_t selector, std::string_view letters) const {
    return CommonChars(GetCases(selector), letters);
}

// Stops at the first selected slot that keeps a case; selected slots before it are left empty and
// those after it are not narrowed. With "2", "14" and "34" in slots 0 to 2, all selected, and
// letters "4", the slots end as empty, "4" and "34".
bool TRodzajCasus::NarrowForGenders(const TGenderSet& genders, std::string_view letters) {
    const unsigned slots = GenderSetSlots(genders);
    for (int i = 0; i < 6; ++i)
        if (slots & (1u << i)) {
            Slots[i] = CommonChars(Slots[i], letters);
            if (!Slots[i].empty()) return true;
        }
    return false;
}

// Looks at the slots 0 to 4 only: a case present in slot 5 alone gives -1 here and an empty set in
// SlotsWithCases.
int TRodzajCasus::FirstSlotWithCase(std::string_view letters) const {
    for (int i = 0; i < 5; ++i)
        if (HasCommonChars(Slots[i], letters)) return i;
    return -1;
}

TGenderSet TRodzajCasus::SlotsWithCases(std::string_view letters) const {
    TGenderSet set;
    for (int i = 0; i < 5; ++i)
        if (HasCommonChars(Slots[i], letters)) set.Add(static_cast<unsigned char>(i));
    return set;
}

// The set is cleared first, so an unknown category leaves it empty and no attributes of an earlier
// call remain.
void NameCategoryAttributes(std::string_view category, TAttributeSet& attributes) {
    attributes.Clear();
    static const TCharSet brackets{'(', ')', '<', '>', '[', ']', '{', '}'};
    const std::string word = TrimChars(category, brackets);
    struct TCategory {
        std::string Word;
        int Attributes[3];  // 0 ends the list (attribute 0 is never set here)
    };
    // Rows match the whole word, so "imię" does not catch "imię i nazwisko" and the row order is
    // free. Shorter attribute lists are filled up with 0, which the lambda below skips.
    static const TCategory table[] = {
        {Lit("imię kobiety", LangPolish), {155, 166, 168}},
        {Lit("imię żeńskie", LangPolish), {155, 166, 168}},
        {Lit("imię mężczyzny", LangPolish), {155, 166, 167}},
        {Lit("imię męskie", LangPolish), {155, 166, 167}},
        {Lit("imię", LangPolish), {155, 166}},
        {"nazwisko", {155, 169}},
        {Lit("imię i nazwisko", LangPolish), {155, 169, 171}},
        {"otczestwo", {155, 170}},
        {"osoba", {155}},
        {"miasto", {172, 175}},
        {"nazwa miasta", {172, 175}},
        {"departament", {172, 175}},
        {"nazwa geograficzna", {174, 175}},
        {"nazwa miejsca", {174, 175}},
        {Lit("nazwa własna", LangPolish), {175}},
        {"nw", {175}},
        {"LOWPRIOR", {3}},
        {"NOPRIOR", {4}},
        {"cenzus", {2, 155, 169}},
        {"adjposs", {223}},
        {"adjmiasto", {223, 224}},
        {"adjdenom", {223, 225}},
        {"adverbium", {226}},
    };
    auto set = [&attributes](const int (&numbers)[3]) {
        for (int n : numbers)
            if (n != 0) attributes.Add(n);
    };
    static const std::string town = Lit("miejscowość", LangPolish);
    static const std::string townMarked = "%" + town;
    // This category is matched by its beginning, with or without "%", so text may follow the word.
    // It has to be tested apart from the table, which needs equality.
    if (word.starts_with(town) || word.starts_with(townMarked)) {
        set({172, 173, 175});
        return;
    }
    for (const auto& row : table)
        if (word == row.Word) {
            set(row.Attributes);
            return;
        }
}

std::uint32_t ClassMaskFromDerivations(TRuleFlags flags, TWordClassId wordClass) {
    // The affix rules mark the class of the base a word was derived from.
    static const struct {
        int Flag;
        int Bit;
    } map[] = {{1, 1}, {2, 2}, {3, 0}, {4, 9}, {5, 14}};
    std::uint32_t mask = 0;
    for (const auto& m : map)
        if ((flags >> m.Flag) & 1u) mask |= std::uint32_t{1} << m.Bit;
    // Shifting a 32-bit value by 32 or more is undefined, so larger classes add no bit. Flags with
    // bits 1 and 3 set and class 2 give bits 1, 0 and 2, that is mask 7.
    if (wordClass < 32) mask |= std::uint32_t{1} << wordClass;
    return mask;
}

std::string SyntacticRoleLabel(int role, int subtype) {
    static const char* const labels[] = {
        "-",    "PR",    "ZL",     "X",   "P",   "PD",  "S",    "SDz", "SE",  "SC",  "SP",  "D",   "DD",
        "DE",   "CD",    "SD",     "C",   "A",   "AD",  "APoz", "G",   "GD",  "M",   "GC",  "W",   "WC",
        "WD",   "E",     "Y",      "O",   "OD",  "SU",  "SVB",  "DVB", "SDU", "SH",  "SG",  "VB",  "DU",
        "DN",   "I",     "GI",     "AI",  "AGI", "ID ", nullptr, "V",  "D2",  "D3",  "D5",  "DCZAS",
        "DMIARA", "CCD", "CDD",
    };
    constexpr int labelCount = sizeof(labels) / sizeof(labels[0]);
    role %= 128;
    // The remainder of a negative number is negative in C++, so -1 becomes 127 here and ends as
    // "GN?" instead of indexing before the table.
    if (role < 0) role += 128;
    std::string label;
    // The special cases come before the table because roles 11 and 20 have ordinary labels there
    // too. Role 58 lies beyond the table's end and needs its own branch.
    if (role == 11 && subtype == 2) label = Lit("Dący", LangPolish);
    else if (role == 11 && subtype == 3) label = Lit("Dąc", LangPolish);
    else if (role == 11 && subtype == 4) label = "Dinf";
    else if (role == 20 && subtype == 1) label = "GR";
    else if (role == 58) label = "WD2";
    else if (role < labelCount && labels[role]) label = labels[role];
    else label = "GN?";
    if (subtype == 5) label += "dz";
    return "(" + label + ") ";
}

std::string WordAttributesText(const TAttributeSet& attributes, int firstMarker, int secondMarker) {
    std::string text;
    if (firstMarker >= 1 && firstMarker <= 3) text += firstMarker == 1 ? "@A " : firstMarker == 2 ? "@S " : "@D ";
    if (secondMarker == 1) text += "#A ";
    else if (secondMarker == 2) text += "#V ";
    static const struct {
        const char* Label;
        int Attribute;
    } first[] = {{"ZW ", 48}, {"PERF ", 36}, {"CONT ", 37}, {"HAV ", 35}, {"DOK ", 20},
                 {"SUBJ ", 64}, {"T", 52},    {"I", 53},     {"N", 54},    {"R", 55}};
    static const struct {
        const char* Label;
        int Attribute;
    } rest[] = {
        {"Sa ", 56},      {"SaP ", 60},      {"P ", 58},        {"PRZECZ ", 70},    {"PP ", 61},
        {"Z ", 62},       {"O ", 63},        {"LICZ ", 22},     {"DATA ", 30},      {"HAB ", 102},
        {"WER ", 104},    {"SEI ", 103},     {"BZU ", 105},     {"NS2 ", 109},      {"NS1 ", 108},
        {"ORZ ", 75},     {"PRZYSL ", 117},  {"115 ", 119},     {"PERFOPER ", 112}, {"PERFCZAS ", 113},
        {"PERFMODAL ", 114}, {"SUB ", 120},  {"SUB2 ", 121},    {"NIE ", 72},       {"IMIE ", 166},
        {"NAZW ", 169},   {"TYT ", 165},
    };
    for (const auto& l : first)
        if (attributes.Has(l.Attribute)) text += l.Label;
    // The letters T, I, N and R have no blank of their own so that they join into one group.
    // Trimming and adding one blank closes the group: attributes 48, 52, 53 and 56 give "ZW TI
    // Sa", not "ZW TISa".
    if (!text.empty()) text = TrimBlanks(text) + " ";
    for (const auto& l : rest)
        if (attributes.Has(l.Attribute)) text += l.Label;
    return TrimBlanks(text);
}
