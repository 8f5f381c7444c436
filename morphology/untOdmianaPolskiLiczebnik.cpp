/*
 * Builds the paradigm of a Polish numeral and picks single forms from it. GenerateParadigm looks
 * at the word before the lemma to tell compound ordinals, compound cardinals and fractions from
 * plain numerals, then lets one of the Decline methods fill the cells and joins the other word of
 * a phrase to them. Ordinals are declined by the two adjective modules, and the tens word of a
 * cardinal by a second module of this same class. NumeralForm generates first and then reads the
 * flags and gender members that the generation left behind, so these describe the latest numeral
 * alone.
 */
#include "morphology/untOdmianaPolskiLiczebnik.h"

#include "foundation/untLiteral.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"

namespace {

// Two kinds of text are kept here: "<a><b>" lists answer whether a word is a member, while "a=b"
// lists replace an ending. In the second kind the first match wins, so a longer or irregular
// ending has to stand before a shorter one that would match too.
struct TNumeralRules {
    static std::string P(std::string_view utf8) { return Lit(utf8, LangPolish); }

    std::string Tens = P("<dwudziesty><trzydziesty><czterdziesty><pięćdziesiąty><sześćdziesiąty><siedemdziesiąty>"
                         "<osiemdziesiąty><dziewięćdziesiąty>");
    std::string UnitOrdinals =
        P("<pierwszy><drugi><trzeci><czwarty><piąty><szósty><siódmy><ósmy><dziewiąty>");
    std::string FeminineOrdinals = P(
        "<pierwsza><druga><trzecia><czwarta><piąta><szósta><siódma><ósma><dziewiąta><dziesiąta><jedenasta>"
        "<dwunasta><trzynasta><czternasta><piętnasta><szesnasta><siedemnasta><osiemnasta><dziewiętnasta>"
        "<dwudziesta><trzydziesta><czterdziesta><pięćdziesiąta><sześćdziesiąta><siedemdziesiąta>"
        "<osiemdziesiąta><dziewięćdziesiąta><setna><tysięczna><milionowa><miliardowa>");
    std::string TensCardinals = P("<dwadzieścia><trzydzieści><czterdzieści><pięćdziesiąt><sześćdziesiąt>"
                                  "<siedemdziesiąt><osiemdziesiąt><dziewięćdziesiąt>");
    std::string Units = P("<jeden><dwa><trzy><cztery><pięć><sześć><siedem><osiem><dziewięć>");
    std::string Numerators = P("<dwie><trzy><cztery><pięć><sześć><siedem><osiem><dziewięć><dziesięć>");
    // Both the forms in -e and those in -ch are listed, because the numerator decides which one a
    // fraction shows: "dwie trzecie" but "pięć ósmych".
    std::string PluralOrdinals = P(
        "<drugie><drugich><trzecie><trzecich><czwarte><czwartych><piąte><piątych><szóste><szóstych><siódme>"
        "<siódmych><ósme><ósmych><dziewiąte><dziewiątych><dziesiąte><dziesiątych><jedenaste><dwunaste>"
        "<trzynaste><czternaste><piętnaste><szesnaste><siedemnaste><osiemnaste><dziewiętnaste><dwudzieste>"
        "<trzydzieste><czterdzieste><pięćdziesiąte><sześćdziesiąte><siedemdziesiąte><osiemdziesiąte>"
        "<dziewięćdziesiąte><setne><tysięczne><milionowe><miliardowe><jedenastych><dwunastych><trzynastych>"
        "<czternastych><piętnastych><szesnastych><siedemnastych><osiemnastych><dziewiętnastych><dwudziestych>"
        "<trzydziestych><czterdziestych><pięćdziesiątych><sześćdziesiątych><siedemdziesiątych>"
        "<osiemdziesiątych><dziewięćdziesiątych><setnych><tysięcznych><milionowych><miliardowych>");
    std::string DwaGroup = P("<dwa><oba><dwaj><obaj><dwie><obie><obydwaj><obydwa><obydwie>");
    std::string Dwoch = P("dwóch");
    std::string Dwom = P("dwóm");
    // Order matters here: "dwanaście" has to meet its own pair before "naście=nastu", which would
    // turn it into "dwanastu" instead of "dwunastu". The one-letter endings at the end catch the
    // rest, such as "pięć" to "pięciu" and "wiele" to "wielu".
    std::string Oblique = P(
        "kilkaset=kilkuset,kilkanaście=kilkunastu,kilkadziesiąt=kilkudziesięciu,parę=paru,siedem=siedmiu,"
        "osiem=ośmiu,dwanaście=dwunastu,naście=nastu,dwadzieścia=dwudziestu,dzieści=dziestu,"
        "dziesiąt=dziesięciu,sto=stu,dwieście=dwustu,sta=stu,ćset=ciuset,demset=dmiuset,siemset=śmiuset,"
        "e=u,a=u,ć=ciu");
    // "jeden" belongs here for the sake of compounds: in "dwadzieścia jeden" the tens word alone
    // changes, giving "dwudziestu jeden" in the genitive.
    std::string Invariable = P("<półtora><półtorej><jeden><dość><dosyć>");
    std::string WithZ = P("<tyleż><tyluż>");
    std::string Z = P("ż");
    std::string Feminine = P("<dwie><obie><obydwie>");
    std::string Personal = P("<dwaj><trzej><czterej><obaj><obydwaj>");
    std::string Rare = P(
        "<dwaj><trzej><czterej><obaj><obydwaj><trzystu><ilu><kilku><kilkoma><kilkudziesięcioma><niewielu>"
        "<obu><ośmiu><paru><wielu><półczwartej><półdziesiątej><półdziewiątej><półosmej><półpiętej>"
        "<półsiódmej><półszóstej><półtrzeciej>");
    std::string CompoundStems = P("jeden=jedno,dwa=dwu,trzy=trzy,cztery=cztero,sto=stu,tysiąc=tysiąc");
    // Leads the plural ordinal of a fraction back to the masculine singular that the adjective
    // module declines: "trzecie" to "trzeci", "ósmych" to "ósmy". "ie" stands before "e", or
    // "trzecie" would become "trzeciy".
    std::string OrdinalMasculine = P("ie=i,e=y,ich=i,ych=y");
    std::string NominativeNumerators = P("<dwie><trzy><cztery>");
};

const TNumeralRules& Rules() {
    static const TNumeralRules rules;
    return rules;
}

bool InList(std::string_view word, std::string_view list) {
    return IsWordInList(word, list, TCase::Exact, false);
}

} // namespace

// The last column repeats the nominative, as there is no vocative slot. The feminine row has slots
// of its own in the nominative, accusative and instrumental and shares the other cases with the
// non-personal rows.
const int NumeralTable[5][7] = {
    {NumNomMos, NumGenMos, NumDatMos, NumAccMos, NumInsMos, NumLocMos, NumNomMos},
    {NumNomNmos, NumGenNmos, NumDatNmos, NumAccNmos, NumInsNmos, NumLocNmos, NumNomNmos},
    {NumNomNmos, NumGenNmos, NumDatNmos, NumAccNmos, NumInsNmos, NumLocNmos, NumNomNmos},
    {NumNomFem, NumGenNmos, NumDatNmos, NumAccFem, NumInsFem, NumLocNmos, NumNomFem},
    {NumNomNmos, NumGenNmos, NumDatNmos, NumAccNmos, NumInsNmos, NumLocNmos, NumNomNmos},
};

TOdmianaPolskiLiczebnik::TOdmianaPolskiLiczebnik(TBaseOdmiana* owner) : TBaseModulOdmiany(owner, PosNumeral, 0) {
    FirstAdjective = CreateModule<TOdmianaPolskiPrzymiotnik>(owner, 0);
    SecondAdjective = CreateModule<TOdmianaPolskiPrzymiotnik>(owner, 0);
}

TOdmianaPolskiLiczebnik::~TOdmianaPolskiLiczebnik() = default;

void TOdmianaPolskiLiczebnik::InitSlots() {
    // The numbers repeat the values of TNumeralSlot, so a slot added or moved in one place has to
    // follow in the other.
    SetSlots({{1, "nommos"},
              {2, "nomfem"},
              {3, "nomnmos"},
              {4, "genmos"},
              {5, "gennmos"},
              {6, "datmos"},
              {7, "datnmos"},
              {8, "accmos"},
              {9, "accfem"},
              {10, "accnmos"},
              {11, "insmos"},
              {12, "insfem"},
              {13, "insnmos"},
              {14, "locmos"},
              {15, "locnmos"}});
    GroupStartSlots.Add(1);
}

void TOdmianaPolskiLiczebnik::BuildSyncretism() {
    DefaultSyncCode = 165;
}

// The joined forms of a compound ordinal lie in FirstAdjective and not in the cells of this
// module, so export and listing have to be started there. Without an ErrorTarget the error lines
// go into a local vector that is dropped on return.
bool TOdmianaPolskiLiczebnik::AfterParadigm() {
    if (IsCompoundOrdinal && Owner) {
        if (Owner->ExportOn && Owner->ExportTarget) {
            std::vector<std::string> discarded;
            FirstAdjective->ExportFormLines(*Owner->ExportTarget,
                                            Owner->ErrorTarget ? *Owner->ErrorTarget : discarded);
        }
        if (Owner->ListingOn && Owner->ListingTarget) FirstAdjective->ListParadigm(*Owner->ListingTarget);
    }
    return true;
}

// Serves three groups with one set of endings on the stems "dw", "ob" and "obydw": "obydwa" gives
// "obydwaj", "obydwie", "obydwu" and "obydwoma". The dw group also has forms of its own, such as
// "dwóch" and "dwóm", beside "dwu".
void TOdmianaPolskiLiczebnik::DeclineDwa() {
    const TNumeralRules& r = Rules();
    // The stem that the forms of the group share.
    std::string base = "dw";
    // The longer beginning is tested first, since "obydwa" starts with "ob" as well and would lose
    // its "ydw".
    if (StartsWithText(Lemma, "obydw", TCase::Exact))
        base = "obydw";
    else if (StartsWithText(Lemma, "ob", TCase::Exact))
        base = "ob";
    const bool dwa = base == "dw";
    // Spellings are numbered from 1 in the order given. The first one matters most, because
    // NumeralForm reads no other.
    auto set = [&](std::initializer_list<int> slots, std::initializer_list<std::string> spellings) {
        for (int slot : slots) {
            int sp = 1;
            for (const std::string& s : spellings) SetForm(slot, 0, sp++, s);
        }
    };
    set({NumNomMos}, {dwa && IsCompoundCardinal ? r.Dwoch : base + "aj"});
    set({NumNomFem, NumAccFem}, {base + "ie"});
    set({NumNomNmos, NumAccNmos}, {base + "a"});
    const std::string u = dwa ? "dwu" : base + "u";
    if (dwa) {
        set({NumGenMos, NumGenNmos, NumAccMos, NumLocMos, NumLocNmos}, {r.Dwoch, u});
        set({NumDatMos, NumDatNmos}, {r.Dwom, u, "dwom"});
    } else {
        set({NumGenMos, NumGenNmos, NumAccMos, NumLocMos, NumLocNmos, NumDatMos, NumDatNmos}, {u});
    }
    const std::string oma = (dwa ? "dwo" : base + "o") + std::string("ma");
    set({NumInsMos, NumInsNmos}, {oma, u});
    set({NumInsFem}, {oma, base + "iema"});
}

// Takes whatever is not "trzy" or "trzej" for the cztery group, so the caller must let in just
// these four words. The stem ends in "e" for the oblique cases ("trzech", "trzem", "trzema"), and
// the nominative swaps that "e" for "y".
void TOdmianaPolskiLiczebnik::DeclineTrzy() {
    const std::string stem = Lemma == "trzy" || Lemma == "trzej" ? "trze" : "cztere";
    const std::string nominative = DropLastChars(stem, 1) + "y";
    const bool personal = Lemma == "trzej" || Lemma == "czterej";
    // Within a compound the personal nominative is "trzech", as in "dwudziestu trzech", while
    // alone it is "trzej".
    SetForm(NumNomMos, 0, 1, stem + (IsCompoundCardinal ? "ch" : "j"));
    for (int slot : {NumNomFem, NumNomNmos, NumAccFem, NumAccNmos}) {
        SetForm(slot, 0, 1, nominative);
        // With a personal lemma such as "trzej" the non-personal forms stay in the paradigm, but
        // at a weight of 20.
        if (personal) SetFormWeight(slot, 0, 1, 20);
    }
    for (int slot : {NumGenMos, NumGenNmos, NumAccMos, NumLocMos, NumLocNmos}) SetForm(slot, 0, 1, stem + "ch");
    for (int slot : {NumDatMos, NumDatNmos}) SetForm(slot, 0, 1, stem + "m");
    for (int slot : {NumInsMos, NumInsFem, NumInsNmos}) SetForm(slot, 0, 1, stem + "ma");
}

// Derives one oblique form and spreads it over the paradigm, then overwrites the cells that
// differ.
void TOdmianaPolskiLiczebnik::DeclineOther() {
    const TNumeralRules& r = Rules();
    if (InList(Lemma, r.WithZ)) {
        // The final "ż" moves from the lemma to the suffix, so that the endings apply to "tyle"
        // and give "tylu"; left in place it would keep the ending list from matching.
        Lemma = DropLastChars(Lemma, static_cast<int>(r.Z.size()));
        FixedSuffix = r.Z + FixedSuffix;
    }
    if (InList(Lemma, r.Invariable)) {
        for (int slot = NumNomMos; slot <= NumLocNmos; ++slot) SetForm(slot, 0, 1, Lemma);
        return;
    }
    std::string o;
    if (!ReplaceEndingFromList(Lemma, r.Oblique, o, TCase::Ignore)) {
        // No pair fits a word that is oblique already, such as "kilku", so it serves as its own
        // oblique form and the weights drop to 0.
        o = Lemma;
        SetFormWeights(0);
    }
    // The oblique form goes everywhere first, which is what the personal nominative and accusative
    // need ("pięciu"). The loop after it puts the nominative back into the feminine and
    // non-personal cells ("pięć").
    for (int slot = NumNomMos; slot <= NumLocNmos; ++slot) SetForm(slot, 0, 1, o);
    const std::string nominative = Lemma == "kilku" ? std::string("kilka") : Lemma;
    for (int slot : {NumNomFem, NumNomNmos, NumAccFem, NumAccNmos}) SetForm(slot, 0, 1, nominative);
    std::string oma;
    // The instrumental has two spellings: "pięciu" gives "pięcioma" as the first and stays as the
    // second.
    if (ReplaceEndingFromList(o, "u=oma", oma, TCase::Ignore))
        for (int slot : {NumInsMos, NumInsFem, NumInsNmos}) {
            SetForm(slot, 0, 1, oma);
            SetForm(slot, 0, 2, o);
        }
}

// The kind of phrase must be known before declining starts, because DeclineDwa and DeclineTrzy
// read IsCompoundCardinal and a fraction swaps the lemma. The members are reset first, as the
// module is used for one numeral after another.
bool TOdmianaPolskiLiczebnik::GenerateParadigm() {
    const TNumeralRules& r = Rules();
    NumeralGender = -1;
    SplitMultiword();
    IsCompoundOrdinal = IsCompoundCardinal = IsFraction = 0;
    OrdinalGender = -1;
    const std::string prefix = TrimBlanks(FixedPrefix);

    // Both words have to fit: "dwudziesty" with "pierwszy", or "jedna" with a feminine ordinal.
    // "jedna trzecia" also fixes the gender at 3, whatever a caller asks for later.
    if ((InList(prefix, r.Tens) && InList(Lemma, r.UnitOrdinals)) ||
        (prefix == "jedna" && InList(Lemma, r.FeminineOrdinals))) {
        IsCompoundOrdinal = 1;
        if (prefix == "jedna") OrdinalGender = 3;
        FirstAdjective->Generate(prefix, "5", prefix, {}, {});
        SecondAdjective->Generate(Lemma, "5", Lemma, {}, {});
        // Each cell of the first adjective is replaced by the pair, so the genitive becomes
        // "dwudziestego pierwszego". The range stops before the adverb and the abstract noun,
        // which a compound ordinal does not use.
        for (int slot = AdjMNom; slot <= AdjPNZVoc; ++slot) {
            const std::string& first = FirstAdjective->Form(slot, 0, 1);
            const std::string& second = SecondAdjective->Form(slot, 0, 1);
            if (first.empty() || second.empty()) continue;
            FirstAdjective->SetForm(slot, 0, 1, first + " " + second);
            // Clears the second spelling, which would otherwise remain as a first word without its
            // partner.
            FirstAdjective->SetForm(slot, 0, 2, "");
        }
        return true;
    }

    PresentSlots[0] = TSlotSet{};
    PresentSlots[0].AddRange(NumNomMos, NumLocNmos);
    std::string ordinal;
    if (InList(prefix, r.TensCardinals) && InList(Lemma, r.Units)) {
        IsCompoundCardinal = 1;
    } else if (InList(prefix, r.Numerators) && InList(Lemma, r.PluralOrdinals)) {
        // The numerator becomes the word to decline and the ordinal is set aside: "pięć ósmych"
        // leaves Lemma "pięć" and ordinal "ósmy". Clearing FixedPrefix keeps the numerator from
        // standing there a second time.
        IsFraction = 1;
        ReplaceEndingFromList(Lemma, r.OrdinalMasculine, ordinal, TCase::Exact);
        Lemma = prefix;
        FixedPrefix.clear();
    }

    if (InList(Lemma, r.DwaGroup))
        DeclineDwa();
    else if (InList(Lemma, "<trzy><cztery><trzej><czterej>"))
        DeclineTrzy();
    else if (EndsWithAnyOf(Lemma, "ro,je", TCase::Ignore)) {
        std::string stem;
        // Collectives take a stem in "g" outside the nominative and accusative: "dwoje" gives
        // "dwojg", hence "dwojga", "dwojgu" and "dwojgiem".
        ReplaceEndingFromList(Lemma, "ro=rg,je=jg", stem, TCase::Ignore);
        for (int slot : {NumNomMos, NumNomFem, NumNomNmos, NumAccMos, NumAccFem, NumAccNmos})
            SetForm(slot, 0, 1, Lemma);
        for (int slot : {NumGenMos, NumGenNmos}) SetForm(slot, 0, 1, stem + "a");
        for (int slot : {NumDatMos, NumDatNmos, NumLocMos, NumLocNmos}) SetForm(slot, 0, 1, stem + "u");
        for (int slot : {NumInsMos, NumInsFem, NumInsNmos}) SetForm(slot, 0, 1, stem + "iem");
    } else {
        DeclineOther();
    }

    if (InList(Lemma, r.Feminine))
        NumeralGender = 3;
    else if (InList(Lemma, r.Personal))
        NumeralGender = 0;
    // Comes after the Decline methods, which may have set weights of their own.
    if (InList(Lemma, r.Rare)) SetFormWeights(20);

    if (IsCompoundCardinal) {
        // Made here and not in the constructor, where each module would create another one without
        // end. The tens word is generated without a prefix, so the nested module takes the plain
        // path.
        if (!Tens) Tens = CreateModule<TOdmianaPolskiLiczebnik>(Owner);
        Tens->Generate(prefix, Code, prefix, {}, {});
        for (int slot = NumNomMos; slot <= NumLocNmos; ++slot)
            for (int sp = 1; sp <= 2; ++sp) {
                const std::string& cell = Form(slot, 0, sp);
                // Both spellings of the unit take the first spelling of the tens: "dwadzieścia
                // dwa" has "dwudziestu dwóch" and "dwudziestu dwu" in the genitive.
                if (!cell.empty()) SetForm(slot, 0, sp, Tens->Form(slot, 0, 1) + " " + cell);
            }
    } else if (IsFraction) {
        SecondAdjective->Generate(ordinal, "5", ordinal, {}, {});
        // After "dwie", "trzy" and "cztery" the ordinal agrees in case ("dwie trzecie"). Higher
        // numerators govern the genitive plural in the nominative and accusative ("pięć ósmych").
        const bool nominative = InList(Lemma, r.NominativeNumerators);
        // These six slots are the ones that the feminine row of NumeralTable names, since the
        // unspoken noun of a fraction is feminine.
        const struct {
            int Slot, AdjectiveSlot;
        } joins[] = {{NumNomFem, nominative ? AdjPNZNom : AdjPNZGen},
                     {NumAccFem, nominative ? AdjPNZAcc : AdjPNZGen},
                     {NumGenNmos, AdjPNZGen},
                     {NumDatNmos, AdjPNZDat},
                     {NumInsFem, AdjPNZIns},
                     {NumLocNmos, AdjPNZLoc}};
        for (const auto& j : joins) {
            const std::string& word = SecondAdjective->Form(j.AdjectiveSlot, 0, 1);
            for (int sp = 1; sp <= OdmSpellingCount; ++sp) {
                const std::string& cell = Form(j.Slot, 0, sp);
                if (!cell.empty()) SetForm(j.Slot, 0, sp, cell + " " + word);
            }
        }
    } else {
        ApplyAffixes();
    }
    return true;
}

bool TOdmianaPolskiLiczebnik::NumeralForm(std::string_view lemma, std::string_view code, const TPolishForm& form,
                                          std::string& result) {
    result.clear();
    const int gender = form.Gender >= 0 && form.Gender <= 4 ? form.Gender : 1;
    // The first part of a compound word is built on the genitive, whatever case was asked for.
    const int caseNo = form.CompoundForm ? 2 : form.Case >= 1 && form.Case <= 6 ? form.Case : 1;
    const int number = form.Number == 2 ? 2 : 1;
    if (Generate(lemma, code, lemma, {}, {})) {
        int h = NumeralGender >= 0 && NumeralGender <= 4 ? NumeralGender : gender;
        if (IsCompoundOrdinal) {
            if (OrdinalGender >= 0) h = OrdinalGender;
            result = FirstAdjective->Form(AdjectiveTable[h][number - 1][caseNo - 1], 0, 1);
        } else {
            result = Form(NumeralTable[h][caseNo - 1], 0, 1);
        }
        // The stem list is an ending list: "obydwa" takes "dwu" like "dwa".
        if (form.CompoundForm && !ReplaceEndingFromList(lemma, Rules().CompoundStems, result, TCase::Ignore))
            ReplaceEndingFromList(result, "u=o", result, TCase::Ignore);
    }
    if (!result.empty()) return true;
    result.assign(lemma);
    return false;
}
