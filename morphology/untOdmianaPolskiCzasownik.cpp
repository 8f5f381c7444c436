/*
 * Drives the verb's paradigm from outside: it names the slots, lists the declension of the nominal
 * forms and picks single forms out of the generated cells. VerbForm wraps FormOf, which settles
 * voice, gender class and person first, then calls Generate, and reads slots only after that. Each
 * Generate call overwrites the same cells, Lemma and flags, so a text needed from one verb has to
 * be copied out before another verb is conjugated. Participles and the verbal noun are read as
 * base forms here and handed to the nested adjective and noun modules for case, number and gender.
 */
#include "morphology/untOdmianaPolskiCzasownik.h"

#include <array>

#include "foundation/untLiteral.h"
#include "foundation/untWordLists.h"
#include "morphology/untOdmianaPolskiRzeczownikTables.h"

TOdmianaPolskiCzasownik::TOdmianaPolskiCzasownik(TBaseOdmiana* owner) : TBaseModulOdmiany(owner, PosVerb, 0) {
    ActiveParticiple = CreateModule<TOdmianaPolskiPrzymiotnik>(owner, 3);
    ActiveParticiple->Nested = 1;
    PassiveParticiple = CreateModule<TOdmianaPolskiPrzymiotnik>(owner, 4);
    PassiveParticiple->Nested = 1;
    VerbalNoun = CreateModule<TOdmianaPolskiRzeczownik>(owner, 1, true);
    VerbalNoun->Nested = 1;
}

TOdmianaPolskiCzasownik::~TOdmianaPolskiCzasownik() = default;

void TOdmianaPolskiCzasownik::InitSlots() {
    SetSlots({{VbInf, "inf"},         {VbP1, "p1"},       {VbP1f, "p1f"},     {VbP2, "p2"},       {VbP2f, "p2f"},
              {VbP3, "p3"},           {VbP3f, "p3f"},     {VbP3n, "p3n"},     {VbP4, "p4"},       {VbP4f, "p4f"},
              {VbP5, "p5"},           {VbP5f, "p5f"},     {VbP6, "p6"},       {VbP6f, "p6f"},     {VbI1m, "i1m"},
              {VbI1f, "i1f"},         {VbI2m, "i2m"},     {VbI2f, "i2f"},     {VbI3m, "i3m"},     {VbI3f, "i3f"},
              {VbI3n, "i3n"},         {VbI4m, "i4m"},     {VbI4f, "i4f"},     {VbI5m, "i5m"},     {VbI5f, "i5f"},
              {VbI6m, "i6m"},         {VbI6f, "i6f"},     {VbPt1m, "pt1m"},   {VbPt1f, "pt1f"},   {VbPt2m, "pt2m"},
              {VbPt2f, "pt2f"},       {VbPt3m, "pt3m"},   {VbPt3f, "pt3f"},   {VbPt3n, "pt3n"},   {VbPt4m, "pt4m"},
              {VbPt4f, "pt4f"},       {VbPt5m, "pt5m"},   {VbPt5f, "pt5f"},   {VbPt6m, "pt6m"},   {VbPt6f, "pt6f"},
              {VbF1, "f1"},           {VbF1m, "f1m"},     {VbF1f, "f1f"},     {VbF2, "f2"},       {VbF2m, "f2m"},
              {VbF2f, "f2f"},         {VbF3, "f3"},       {VbF3m, "f3m"},     {VbF3f, "f3f"},     {VbF3n, "f3n"},
              {VbF4, "f4"},           {VbF4m, "f4m"},     {VbF4f, "f4f"},     {VbF5, "f5"},       {VbF5m, "f5m"},
              {VbF5f, "f5f"},         {VbF6, "f6"},       {VbF6m, "f6m"},     {VbF6f, "f6f"},     {VbIv1, "iv1"},
              {VbIv2, "iv2"},         {VbIv3, "iv3"},     {VbIv4, "iv4"},     {VbIv5, "iv5"},     {VbIv6, "iv6"},
              {VbCn1m, "cn1m"},       {VbCn1f, "cn1f"},   {VbCn2m, "cn2m"},   {VbCn2f, "cn2f"},   {VbCn3m, "cn3m"},
              {VbCn3f, "cn3f"},       {VbCn3n, "cn3n"},   {VbCn4m, "cn4m"},   {VbCn4f, "cn4f"},   {VbCn5m, "cn5m"},
              {VbCn5f, "cn5f"},       {VbCn6m, "cn6m"},   {VbCn6f, "cn6f"},   {VbPpd, "ppd"},     {VbPpds, "ppds"},
              {VbPpa, "ppa"},         {VbPp, "pp"},       {VbRzeczodsl, "rzeczodsl"},             {VbNoto, "noto"},
              {VbAlny, "alny"}});
    for (int s : {VbP1, VbI1m, VbPt1m, VbF1, VbIv1, VbCn1m, VbPpd}) GroupStartSlots.Add(static_cast<unsigned char>(s));
    DerivedSlots = TSlotSet{static_cast<unsigned char>(VbAlny)};
}

void TOdmianaPolskiCzasownik::BuildSyncretism() {
    // The table of which slots share a form is not known for the verb: every
    // form is exported with the default code byte.
    DefaultSyncCode = 1;
    AddOwnerSyncRecord(TSlotSet{static_cast<unsigned char>(VbI2m), static_cast<unsigned char>(VbCn1m)}, 'M', 1);
    AddOwnerSyncRecord(TSlotSet{static_cast<unsigned char>(VbI5f), static_cast<unsigned char>(VbIv5)}, 'N', 1);
}

// Runs only for an owner that is listing into a target; otherwise it does nothing and still
// reports success. A nested form that fails to decline is skipped without changing the result
// either.
bool TOdmianaPolskiCzasownik::AfterParadigm() {
    if (!Owner || !Owner->ListingOn || !Owner->ListingTarget) return true;
    // The participles and the verbal noun are listed with their declension.
    const struct {
        int Slot;
        TBaseModulOdmiany* Module;
        const char* Code;
    } nested[] = {{VbPpa, ActiveParticiple.get(), "588"},
                  {VbPp, PassiveParticiple.get(), "588"},
                  {VbRzeczodsl, VerbalNoun.get(), "3"}};
    for (const auto& n : nested) {
        // SubParadigmSlots[0] is set during conjugation to the nominal slots the verb has. A
        // perfective verb lacks VbPpa there, so its active participle is not listed even though
        // the cell may hold text.
        if (!SubParadigmSlots[0].Has(static_cast<unsigned char>(n.Slot))) continue;
        // Every spelling gets a declension of its own: "otworzyć" lists both "otworzony" and
        // "otwarty".
        for (int s = 1; s <= OdmSpellingCount; ++s) {
            const std::string form = Form(n.Slot, 0, s);
            if (form.empty()) continue;
            if (n.Module->Generate(form, CodeMarkers + n.Code, form, {}, {}))
                n.Module->ListParadigm(*Owner->ListingTarget);
        }
    }
    return true;
}

bool TOdmianaPolskiCzasownik::VerbForm(std::string_view lemma, std::string_view code, const TPolishForm& form,
                                       bool nounForm, std::string& result) {
    // An empty form means failure. The lemma is then put into result, so a caller that ignores the
    // return value still has a word to print; the compound passives below rely on this and never
    // end in a blank.
    result = FormOf(lemma, code, form, nounForm);
    if (!result.empty()) return true;
    result.assign(lemma);
    return false;
}

// The form, or empty when the module has none.
std::string TOdmianaPolskiCzasownik::FormOf(std::string_view lemma, std::string_view code, const TPolishForm& form,
                                            bool nounForm) {
    if (form.Voice > 0) {
        // The inner requests are active: passing the voice on would make
        // "zostawać" ask for itself without end.
        TPolishForm active = form;
        active.Voice = 0;
        std::string result;
        if (form.Voice == 4) {
            active.CompoundForm = false;
            VerbForm(PL_TEXT("zostawać"), "8", active, false, result);
            return result;
        }
        std::string participle;
        // The auxiliary's text must be in result before the participle is asked for, because the
        // second VerbForm call conjugates another verb into the same cells. Mood 7 is the passive
        // participle, and Case 1 with the subject's number and gender replaces whatever case the
        // caller sent. An unset Number2 or a negative VerbGender leaves the caller's Number or
        // Gender in force.
        if (form.Voice == 5) {
            // "zostać" and the participle agreeing with the subject:
            // "plik zostanie zapisany", "zmiany zostały zapisane".
            VerbForm(PL_TEXT("zostać"), "9", active, false, result);
            active.TenseMood = 7;
            active.Case = 1;
            if (form.Number2 > 0) active.Number = form.Number2;
            if (form.VerbGender >= 0) active.Gender = form.VerbGender;
            VerbForm(lemma, code, active, false, participle);
            return result + " " + participle;
        }
        VerbForm(PL_TEXT("być"), "8", active, false, result);
        // The participle agrees with the subject as it does after "zostać":
        // "zmiany są zapisywane".
        active.TenseMood = 7;
        active.Case = 1;
        if (form.Number2 > 0) active.Number = form.Number2;
        if (form.VerbGender >= 0) active.Gender = form.VerbGender;
        // The participle is taken from the verb conjugated under code "8", not under the caller's
        // code as after "zostać", and nounForm is passed on only here.
        VerbForm(lemma, "8", active, nounForm, participle);
        return result + " " + participle;
    }

    // Out-of-range input is folded, not rejected: a Number other than 2 counts as singular, and a
    // Gender outside 0..4 as 1.
    const int n = form.Number == 2 ? 2 : 1;
    const int g = form.Gender >= 0 && form.Gender <= 4 ? form.Gender : 1;
    const int mood = form.TenseMood;
    // The unsigned cast sends a negative VerbGender past every test, so -1 lands in class 3. In
    // range, 0 to 2 give class 1, 3 gives 2, and 4 gives 3.
    const unsigned verbGender = static_cast<unsigned>(form.VerbGender);
    const int byGender = verbGender < 3 ? 1 : verbGender == 3 ? 2 : 3;
    // These moods decline or describe a noun, so Number2 rather than Person decides whether the
    // plural split applies. For the other moods persons 4 to 6 are plural, and only VerbGender 0
    // selects the masculine personal class.
    if (mood == 7 || mood == 9 || mood == 61 || mood == 69) {
        GenderClass = form.Number2 == 2 ? (form.VerbGender == 0 ? 1 : 2) : byGender;
    } else {
        switch (form.Person) {
        case 4:
        case 5:
        case 6: GenderClass = form.VerbGender == 0 ? 1 : 2; break;
        case 9: GenderClass = 3; break;
        case 10: GenderClass = 1; break;
        default: GenderClass = byGender; break;
        }
    }
    // Persons outside 1..6 read the third person. Person 9 thus reads the neuter singular, while
    // 10 is sent to the third plural with class 1.
    int p = 3;
    if (form.Person >= 1 && form.Person <= 6) p = form.Person;
    else if (form.Person == 10) p = 6;

    // Passing a copy keeps the argument unchanged whatever Generate does to the member itself.
    const std::string messageWord = MessageWord;
    if (!Generate(lemma, code, messageWord, {}, {})) return {};
    // Reads GenderClass at the moment of the call, so a branch may change it first, as mood 69
    // does. The mood must be 1..11 and the person 1..6, since the indexes are not checked.
    auto row = [&](int tenseMood, int person) -> const std::string& {
        return Cell(TenseTable[tenseMood - 1][GenderClass - 1][person - 1]);
    };
    const bool modal = IsWordInList(Lemma, PL_TEXT("<móc><musieć><chcieć>"), TCase::Exact, false);

    if (mood == 27) return std::string(lemma);
    if (mood == 72 && lemma == PL_TEXT("być")) return "to";
    // "móc" under code "89" is answered before every nominal and finite branch, so moods without
    // an entry here, such as 9, also give "wolno".
    if (lemma == PL_TEXT("móc") && code == "89") {
        switch (mood) {
        case 2: return PL_TEXT("wolno było");
        case 3: return PL_TEXT("wolno będzie");
        case 4: return PL_TEXT("wolno byłoby");
        default: return "wolno";
        }
    }
    if (mood == 9) {
        TPolishForm f;
        f.Case = form.Case;
        f.Number = form.Number;
        f.Gender = -1;
        std::string result;
        const std::string noun = Cell(VbRzeczodsl);
        if (!noun.empty()) VerbalNoun->NounForm(noun, "3", f, result);
        return result;
    }
    if (mood == 61 || mood == 7) {
        TPolishForm f;
        f.Case = form.Case;
        f.Number = form.Number;
        f.Gender = form.Gender;
        f.CompoundForm = form.CompoundForm;
        std::string result;
        std::string participle = Cell(mood == 61 ? VbPpa : VbPp);
        // The table lists the older spelling of otworzyć's participle first
        // ("otworzony", "otwarty"); running text writes "otwarty".
        if (mood == 7 && Lemma == PL_TEXT("otworzyć") && !Form(VbPp, 0, 2).empty()) participle = Form(VbPp, 0, 2);
        if (!participle.empty())
            (mood == 61 ? ActiveParticiple : PassiveParticiple)->AdjectiveForm(participle, "588", f, nounForm, result);
        return result;
    }
    // "czytając" becomes "czytająco".
    if (mood == 73) {
        std::string adverb = Cell(VbPpd);
        ReplaceEndingFromList(adverb, PL_TEXT("ąc=ąco"), adverb, TCase::Ignore);
        return adverb;
    }
    if (mood == 69) {
        // The verb agrees with the noun the clause describes. In the plural
        // only masculine personal nouns take the masculine past form
        // ("którzy czytali", "które czytały").
        p = n == 2 ? 6 : 3;
        if (n == 2)
            GenderClass = g == 0 ? 1 : 2;
        else
            GenderClass = g == 3 ? 2 : g == 4 ? 3 : 1;
        const std::string& verb = row(2, p);
        return verb.empty() ? std::string() : RelativePronoun(n, g) + " " + verb;
    }
    if (mood == 1 && IsWordInList(Lemma, PL_TEXT("<powinien><winien>"), TCase::Exact, false))
        return Cell(PowinienTable[GenderClass - 1][p - 1]);
    // A perfective verb has its future in the present cells: "przeczytać" gives "przeczyta". This
    // has to come before the modal and mood 70 tests, which would build a future with "będzie".
    if ((mood == 3 || mood == 70) && Perfective()) return row(1, p);
    if (mood == 3 && modal) return Cell(ModalFutureTable[GenderClass - 1][p - 1]);
    if (mood == 70) return Lemma == PL_TEXT("być") ? row(3, p) : Cell(ModalFutureTable[GenderClass - 1][p - 1]);
    if (mood >= 1 && mood <= 11) return row(mood, p);
    // Moods 52, 54 and 55 carry the person in the last digit: 54 - 50 = 4 reads the first person
    // plural of the imperative.
    if (mood == 52 || mood == 54 || mood == 55) return row(5, mood - 50);
    // The address goes in at index 5, directly after "niech", and brings its own leading space:
    // "niech czyta" becomes "niech Pan czyta", and the negated "niech nie czyta" becomes "niech
    // Pan nie czyta". Forms without "niech" pass unchanged.
    if (mood == 71) {
        std::string imperative = row(5, p);
        if (StartsWithText(imperative, "niech ", TCase::Exact)) {
            std::string address;
            if (p == 3) address = GenderClass == 2 ? " Pani" : " Pan";
            else if (p == 6) address = form.Person == 10 ? PL_TEXT(" Państwo") : GenderClass == 2 ? " Panie" : " Panowie";
            imperative.insert(5, address);
        }
        return imperative;
    }
    if (mood >= 21 && mood <= 24) {
        // Impersonal forms: the modal verbs and verbs of perception have
        // words of their own.
        static const auto impersonal = [] {
            const char* const rows[8][5] = {
                {"powinien", "powinno się", "powinno było się", "powinno się", "powinno byłoby się"},
                {"winien", "winno się", "winno było się", "winno się", "winno byłoby się"},
                {"móc", "można", "można było", "można będzie", "można byłoby"},
                {"musieć", "trzeba", "trzeba było", "trzeba będzie", "trzeba byłoby"},
                {"potrzebować", "potrzeba", "potrzeba było", "potrzeba będzie", "potrzeba byłoby"},
                {"widzieć", "widać", "widać było", "widać będzie", "widać byłoby"},
                {"słyszeć", "słychać", "słychać było", "słychać będzie", "słychać byłoby"},
                {"czuć", "czuć", "czuć było", "czuć będzie", "czuć byłoby"},
            };
            std::array<std::array<std::string, 5>, 8> t;
            for (int r = 0; r < 8; ++r)
                for (int c = 0; c < 5; ++c) t[r][c] = Lit(rows[r][c], LangPolish);
            return t;
        }();
        // Column 0 is the lemma, so moods 21 to 24 map to columns 1 to 4: "móc" in mood 23 gives
        // "można będzie".
        for (const auto& forms : impersonal)
            if (Lemma == forms[0]) return forms[mood - 20];
        const std::string sie = PL_TEXT(" się");
        // An empty cell has to give an empty string, or VerbForm would take a lone " się" for a
        // real form.
        auto with = [&](int slot, std::string_view before, std::string_view after) {
            const std::string& cell = Cell(slot);
            return cell.empty() ? std::string() : std::string(before) + cell + std::string(after);
        };
        // For "czytać" the four moods give "czyta się", "czytano", "będzie się czytać" and
        // "czytałoby się". A perfective verb uses its simple form in mood 23: "przeczyta się".
        switch (mood) {
        case 21: return with(VbP3, "", sie);
        case 22: return Cell(VbNoto);
        case 23: return Perfective() ? with(VbP3, "", sie) : with(VbInf, PL_TEXT("będzie się "), "");
        default: return with(VbCn3n, "", sie);
        }
    }
    return {};
}
