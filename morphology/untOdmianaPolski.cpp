/*
 * Routes a Polish word to the module for its part of speech and handles the words that do not
 * inflect. A request enters at InflectEntry, which lets ModuleForCode choose one of six owned
 * modules from the grammar code and runs that module. The module for uninflected words looks the
 * code up in a fixed table and stores the lemma as the single form of one slot. Modules keep their
 * working state between calls, so each thread works on its own object.
 */
#include "morphology/untOdmianaPolski.h"

#include "dictionaries/untGenXFunkcje.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"

// ---------------------------------------------------------------------------
// TOdmianaPolskiInne

namespace {

struct TOtherSlot {
    const char* Code;
    int Slot;
    TWordClassId Pos;
};

// Code (compared as a whole), its slot and the part of speech it gives.
constexpr TOtherSlot OtherSlots[] = {
    {"6", 9, PosAdverb},        {"75", 1, PosPostposition}, {"76", 2, PosConjunction}, {"78", 3, PosParticle},
    {"77", 4, PosInterjection}, {"53", 5, PosNumeral},      {"52", 6, PosDeterminer},  {"79", 10, PosPhrase},
    {"795", 11, 27},            {"796", 12, 25},
};
// These two slots have no row in the table; GenerateParadigm falls back on them when no code
// matches. Their numbers must stay clear of the Slot column.
constexpr int OtherNoGenerateSlot = 18;
constexpr int OtherNoneSlot = 19;

} // namespace

TOdmianaPolskiInne::TOdmianaPolskiInne(TBaseOdmiana* owner) : TBaseModulOdmiany(owner, PosUnknown, 0) {}

void TOdmianaPolskiInne::InitSlots() {
    SetSlots({{1, "przyimek"},
              {2, "spojnik"},
              {3, "partykula"},
              {4, "wykrzyknik"},
              {5, "liczebnik ndm"},
              {6, "okreslnik ndm"},
              {9, "przyslowek"},
              {10, "zwrot"},
              {11, "gnp"},
              {12, "zdanie"},
              {OtherNoGenerateSlot, "ffp_niegeneruj"},
              {OtherNoneSlot, "brak"}});
}

// Only the export reads these: one entry per slot of an inflecting class,
// coded with the class's own numeric code.
void TOdmianaPolskiInne::BuildSyncretism() {
    DefaultSyncCode = 255;
    DefaultSyncExtra = 255;
    SyncTable.clear();
    for (const TOtherSlot& s : OtherSlots) {
        // Stops after eight entries, so the rows for "795" and "796" stay out and the order of
        // OtherSlots decides what is exported.
        if (SyncTable.size() == 8) break;
        TSyncEntry entry;
        entry.Slots[0].Add(static_cast<unsigned char>(s.Slot));
        const int number = GrammarCodeToNumber(s.Code, LangPolish, true);
        // A code without a number (a negative answer) is stored as 0, since the field is an
        // unsigned byte.
        for (auto& c : entry.Codes) c = {static_cast<std::uint8_t>(number < 0 ? 0 : number), 0};
        SyncTable.push_back(entry);
    }
    SyncCount = static_cast<int>(SyncTable.size());
}

bool TOdmianaPolskiInne::GenerateParadigm() {
    // A multiword entry is one form: no splitting.
    SplitWord = Word;
    // Only the lemma loses its trailing digits: "na2" gives "na", while SplitWord keeps the word
    // as it came.
    Lemma = StripTrailingDigits(Word);
    int slot = OtherNoneSlot;
    for (const TOtherSlot& s : OtherSlots)
        if (Code == s.Code) {
            slot = s.Slot;
            PartOfSpeech = s.Pos;
            break;
        }
    // Tried only when no row matched; PartOfSpeech is not changed on this path.
    if (slot == OtherNoneSlot && IsWordInList(Code, "<7>", TCase::Exact, false)) slot = OtherNoGenerateSlot;
    SetForm(slot, 0, 1, Lemma);
    PresentSlots[0] = {};
    PresentSlots[0].Add(static_cast<unsigned char>(slot));
    for (auto& required : RequiredSlots) required = PresentSlots[0];
    RecheckSlots[0] = {};
    // For these slots the form is stored and marked present, but the first required set is
    // emptied. Slot 19 also gets its form before the false answer.
    if (slot == 12 || slot == OtherNoGenerateSlot || slot == OtherNoneSlot) RequiredSlots[0] = {};
    return slot != OtherNoneSlot;
}

bool TOdmianaPolskiInne::AfterParadigm() {
    return true;
}

// ---------------------------------------------------------------------------
// TOdmianaPolski

TOdmianaPolski::TOdmianaPolski() : TBaseOdmiana(LangPolish) {
    Noun = CreateModule<TOdmianaPolskiRzeczownik>(this, 0, true);
    Verb = CreateModule<TOdmianaPolskiCzasownik>(this);
    Adjective = CreateModule<TOdmianaPolskiPrzymiotnik>(this, 0);
    Numeral = CreateModule<TOdmianaPolskiLiczebnik>(this);
    Pronoun = CreateModule<TOdmianaPolskiZaimek>(this);
    Other = CreateModule<TOdmianaPolskiInne>(this);
}

TOdmianaPolski::~TOdmianaPolski() {
    // Frees the modules in the order they were made; left to the members themselves, destruction
    // would run in reverse.
    Noun.reset();
    Verb.reset();
    Adjective.reset();
    Numeral.reset();
    Pronoun.reset();
    Other.reset();
}

TBaseModulOdmiany& TOdmianaPolski::ModuleForCode(std::string_view code) {
    // The mask drops bit 7, so a class of 0x81 picks the same module as 1.
    switch (GrammarCodeToPos(code, Language, true) & 0x7F) {
    case PosNoun: return *Noun;
    case PosVerb: return *Verb;
    case PosAdjective:
    case PosDeterminer: return *Adjective;
    case PosPronoun: return *Pronoun;
    case PosNumeral: return *Numeral;
    default: return *Other;
    }
}

bool TOdmianaPolski::InflectEntry(std::string_view word, std::string_view code, std::string_view messageWord,
                                  std::uint8_t option) {
    TBaseModulOdmiany& module = ModuleForCode(code);
    // The chosen module is recognised by its address; any module but Noun gets option 0.
    return module.InflectAndReport(word, code, messageWord, {}, {}, &module == Noun.get() ? option : 0);
}

TOdmianaPolski& PolishInflection() {
    // The reference must not outlive the calling thread or be handed to another one.
    thread_local TOdmianaPolski instance;
    return instance;
}
