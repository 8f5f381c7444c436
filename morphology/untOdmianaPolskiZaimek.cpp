#include "morphology/untOdmianaPolskiZaimek.h"

#include <array>
#include <vector>

#include "foundation/untLiteral.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"

namespace {

struct TPronounRow {
    std::array<std::string, 6> Cases; // nominative .. locative; empty: no form
};

struct TExtraForm {
    std::string Lemma;
    int Slot;
    int Spelling;
    std::string Text;
};

// The table and rule texts in the 8-bit Polish form, made once.
struct TPronounRules {
    static std::string P(std::string_view utf8) { return Lit(utf8, LangPolish); }

    std::vector<TPronounRow> Rows;
    std::vector<TExtraForm> Extra;
    std::string Plural = P("<my><wy><oni><one><tamci><ci><ich><im><wszyscy>");
    std::string KeepParticle = P("<któż><cóż>");
    std::string Particles = P("ś,ż,że,kolwiek");
    std::string ParticleOff = P("ś=,że=,ż=,śkolwiek=,kolwiek=");
    std::string SKolwiek = P("śkolwiek");
    std::string Ze = P("że");
    std::string Z = P("ż");
    std::string Reflexive = P("<się><siebie>");
    std::string Rare = P(
        "<kogo><kogokolwiek><komu><którego><nam><nami><nas><nich><niczego><nimi><sobą><sobie><ten><ta><to>"
        "<toż><tamci><temu><tym><was><wam><jedno>");
    TCharSet Vowels;

    TPronounRules() {
        const char* rows[][6] = {
            {"kto", "kogo", "komu", "kogo", "kim", "kim"},
            {"nikt", "nikogo", "nikomu", "nikogo", "nikim", "nikim"},
            {"co", "czego", "czemu", "co", "czym", "czym"},
            {"nic", "niczego", "niczemu", "nic", "niczym", "niczym"},
            {"któż", "kogóż", "komuż", "kogóż", "kimże", "kimże"},
            {"cóż", "czegóż", "czemuż", "cóż", "czymże", "czymże"},
            {"to", "tego", "temu", "to", "tym", "tym"},
            {"wszystko", "wszystkiego", "wszystkiemu", "wszystko", "wszystkim", "wszystkim"},
            {"ja", "mnie", "mi", "mnie", "mną", "mnie"},
            {"ty", "ciebie", "tobie", "ciebie", "tobą", "tobie"},
            {"my", "nas", "nam", "nas", "nami", "nas"},
            {"wy", "was", "wam", "was", "wami", "was"},
            {"się", "siebie", "sobie", "się", "sobą", "sobie"},
            {"siebie", "siebie", "sobie", "siebie", "sobą", "sobie"},
            {"on", "go", "mu", "go", "nim", "nim"},
            {"ona", "jej", "jej", "ją", "nią", "niej"},
            {"ono", "go", "mu", "je", "nim", "nim"},
            {"oni", "ich", "im", "ich", "nimi", "nich"},
            {"one", "ich", "im", "je", "nimi", "nich"},
            {"ci", "tych", "tym", "tych", "tymi", "tych"},
            {"tamci", "tamtych", "tamtym", "tamtych", "tamtymi", "tamtych"},
            {"ich", "ich", "", "ich", "", ""},
            {"im", "", "im", "", "", ""},
            {"je", "", "", "je", "", ""},
            {"wszyscy", "wszystkich", "wszystkim", "wszystkich", "wszystkimi", "wszystkich"},
        };
        for (const auto& row : rows) {
            TPronounRow r;
            for (int i = 0; i < 6; ++i) r.Cases[i] = P(row[i]);
            Rows.push_back(std::move(r));
        }
        const struct {
            const char* Lemma;
            int Slot, Spelling;
            const char* Text;
        } extra[] = {
            {"ja", PronDat, 2, "mnie"},    {"ja", PronDatP, 1, "mnie"},   {"ja", PronAcc, 2, "mię"},
            {"ty", PronDat, 2, "ci"},      {"ty", PronAcc, 2, "cię"},     {"się", PronAccP, 1, "siebie"},
            {"on", PronGen, 2, "jego"},    {"on", PronDat, 2, "jemu"},    {"on", PronAcc, 2, "jego"},
            {"on", PronGenP, 1, "niego"},  {"on", PronAccP, 1, "niego"},  {"on", PronDatP, 1, "niemu"},
            {"ona", PronGenP, 1, "niej"},  {"ona", PronAccP, 1, "nią"},   {"ona", PronDatP, 1, "niej"},
            {"ono", PronGen, 2, "jego"},   {"ono", PronDat, 2, "jemu"},   {"ono", PronGenP, 1, "niego"},
            {"ono", PronAccP, 1, "nie"},   {"ono", PronDatP, 1, "niemu"}, {"oni", PronPGenP, 1, "nich"},
            {"oni", PronPAccP, 1, "nich"}, {"oni", PronPDatP, 1, "nim"},  {"one", PronPGenP, 1, "nich"},
            {"one", PronPAccP, 1, "nie"},  {"one", PronPDatP, 1, "nim"},  {"cóż", PronGen, 2, "czegoż"},
            {"siebie", PronDat, 2, "se"},  {"siebie", PronLoc, 2, "se"},
        };
        for (const auto& e : extra) Extra.push_back({P(e.Lemma), e.Slot, e.Spelling, P(e.Text)});
        for (char c : P("aeiouyąęóAEIOUYĄĘÓ")) Vowels.Add(static_cast<unsigned char>(c));
    }
};

const TPronounRules& Rules() {
    static const TPronounRules rules;
    return rules;
}

} // namespace

const int PronounTable[2][7] = {
    {PronNom, PronGen, PronDat, PronAcc, PronIns, PronLoc, PronVoc},
    {PronPNom, PronPGen, PronPDat, PronPAcc, PronPIns, PronPLoc, PronPNom},
};
const int PronounAfterPrepositionTable[2][7] = {
    {PronNom, PronGenP, PronDatP, PronAccP, PronInsP, PronLocP, PronVoc},
    {PronPNom, PronPGenP, PronPDatP, PronPAccP, PronPInsP, PronPLocP, PronPNom},
};

TOdmianaPolskiZaimek::TOdmianaPolskiZaimek(TBaseOdmiana* owner) : TBaseModulOdmiany(owner, PosPronoun, 0) {}

void TOdmianaPolskiZaimek::InitSlots() {
    SetSlots({{1, "nom"},        {2, "gen"},       {3, "gen_zprz"},   {4, "dat"},        {5, "dat_zprz"},
              {6, "acc"},        {7, "acc_zprz"},  {8, "ins"},        {9, "ins_zprz"},   {10, "loc"},
              {11, "loc_zprz"},  {12, "voc"},      {13, "pnom"},      {14, "pgen"},      {15, "pgen_zprz"},
              {16, "pdat"},      {17, "pdat_zprz"}, {18, "pacc"},     {19, "pacc_zprz"}, {20, "pins"},
              {21, "pins_zprz"}, {22, "ploc"},     {23, "ploc_zprz"}, {24, "zaimek"}});
    GroupStartSlots.Add(1);
}

void TOdmianaPolskiZaimek::BuildSyncretism() {
    DefaultSyncCode = 160;
}

bool TOdmianaPolskiZaimek::AfterParadigm() {
    return true;
}

bool TOdmianaPolskiZaimek::GenerateParadigm() {
    const TPronounRules& r = Rules();
    SplitMultiword();
    std::string particle;
    if (!IsWordInList(Lemma, r.KeepParticle, TCase::Exact, false) &&
        EndsWithAnyOf(Lemma, r.Particles, TCase::Ignore)) {
        if (EndsWithText(Lemma, r.SKolwiek, TCase::Ignore))
            particle = RightChars(Lemma, static_cast<int>(r.SKolwiek.size()));
        else if (EndsWithText(Lemma, "kolwiek", TCase::Ignore))
            particle = RightChars(Lemma, 7);
        else if (EndsWithText(Lemma, r.Ze, TCase::Ignore))
            particle = r.Z;
        else
            particle = RightChars(Lemma, 1);
        ReplaceEndingFromList(Lemma, r.ParticleOff, Lemma, TCase::Ignore);
    }

    const TPronounRow* row = nullptr;
    for (const TPronounRow& candidate : r.Rows)
        if (candidate.Cases[0] == Lemma) row = &candidate;
    if (row) {
        const bool plural = IsWordInList(Lemma, r.Plural, TCase::Exact, false);
        const int* slots = plural ? PronounTable[1] : PronounTable[0];
        for (int c = 0; c < 6; ++c)
            if (!row->Cases[c].empty()) SetForm(slots[c], 0, 1, row->Cases[c]);
        for (const TExtraForm& e : r.Extra)
            if (e.Lemma == Lemma) SetForm(e.Slot, 0, e.Spelling, e.Text);
    } else {
        SetForm(PronUnknown, 0, 1, Lemma + particle);
    }

    if (!particle.empty())
        for (int slot = PronNom; slot <= PronPLocP; ++slot)
            for (int sp = 1; sp <= OdmSpellingCount; ++sp) {
                const std::string& cell = Form(slot, 0, sp);
                if (cell.empty()) continue;
                std::string suffix = particle;
                if (particle == r.Z && !IsCharFromEndInSet(r.Vowels, cell, 0)) suffix = r.Ze;
                SetForm(slot, 0, sp, cell + suffix);
            }

    PronounNumber = Form(PronPNom, 0, 1).empty() ? 1 : 2;

    TSlotSet& present = PresentSlots[0];
    present = TSlotSet{};
    if (!row) {
        present.Add(PronUnknown);
    } else if (Lemma == "ich") {
        present.Add(PronPGen).Add(PronPAcc);
    } else if (Lemma == "im") {
        present.Add(PronPDat);
    } else if (Lemma == "je") {
        present.Add(PronAcc);
    } else {
        if (PronounNumber == 2)
            present.AddRange(PronPNom, PronPLocP);
        else
            present.AddRange(PronNom, PronVoc);
        if (IsWordInList(Lemma, r.Reflexive, TCase::Exact, false)) present.Remove(PronNom);
    }
    for (int slot : {PronGenP, PronDatP, PronAccP, PronInsP, PronLocP, PronPGenP, PronPDatP, PronPAccP, PronPInsP,
                     PronPLocP, PronVoc})
        if (Form(slot, 0, 1).empty()) present.Remove(static_cast<unsigned char>(slot));
    RequiredSlots[0] = present;

    if (IsWordInList(Lemma, r.Rare, TCase::Exact, false)) SetFormWeights(20);
    ApplyAffixes();
    return true;
}

bool TOdmianaPolskiZaimek::PronounForm(std::string_view lemma, std::string_view code, const TPolishForm& form,
                                       std::string& result) {
    result.clear();
    const int caseNo = form.Case >= 1 && form.Case <= 7 ? form.Case : 1;
    if (Generate(lemma, code, lemma, {}, {})) {
        const int number = PronounNumber == 2 ? 1 : 0;
        if (form.AfterPreposition) result = Form(PronounAfterPrepositionTable[number][caseNo - 1], 0, 1);
        if (result.empty()) result = Form(PronounTable[number][caseNo - 1], 0, 1);
    }
    if (!result.empty()) return true;
    result.assign(lemma);
    return false;
}
