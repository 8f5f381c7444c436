/*
 * Traces a Polish diminutive to its base noun by trial: it guesses spellings of the base and lets
 * the forms index and the main dictionary decide. DiminutiveLookup cuts the case ending, rebuilds
 * a stem closing in "k" and picks a rule by how that stem ends; the rules hand their candidates to
 * ListFormsCandidate. The first candidate confirmed ends the search, because the forms view's
 * reference list is both working area and result, and one more try would overwrite it.
 */
#include "lookup/untDiminutives.h"

#include <array>

#include "dictionaries/untGenXFunkcje.h"
#include "dictionaries/untGenXTypy.h"
#include "dictionaries/untSlowniki.h"
#include "dictionaries/untTransSlownikGlowny.h"
#include "dictionaries/untTransSlownikOdwolan.h"
#include "foundation/untLiteral.h"
#include "foundation/untWordLists.h"
#include "morphology/untPolishWordTables.h"

// Set A confirms a bare stem as a feminine or neuter noun; B a masculine bare stem, a feminine in
// -a, a neuter in -o and the bases of the irregular table; C masculine stems with a, u, ia or iu
// added.
const TCharSet DiminutiveCodesA{183, 191, 195, 196, 203, 204, 207, 208, 227, 228, 237, 238, 241, 242, 243, 244};
const TCharSet DiminutiveCodesB = TCharSet{91}.AddRange(181, 185).AddRange(187, 196);
const TCharSet DiminutiveCodesC = TCharSet{92, 197, 198, 199, 201, 202, 203, 204, 206, 207, 208, 209, 211, 213, 214,
                                           239, 250}
                                      .AddRange(182, 185);

namespace {

// A code of the ending row that a gender has none of.
constexpr std::uint8_t FallbackCode = 183;

TGenderMask Masculine() { return GenderBit(0) | GenderBit(1) | GenderBit(2); }

// The tables in Polish 8-bit text, made once.
struct TPolishTables {
    // Rows run parallel to the source tables: the row number found in Endings later selects the
    // Codes of DiminutiveEndings, and Diminutives[i] belongs to Bases[i].
    std::array<std::string, std::size(DiminutiveEndings)> Endings;
    std::array<std::string, std::size(IrregularDiminutives)> Diminutives;
    std::array<std::string, std::size(IrregularDiminutives)> Bases;
    std::string Lists[6];
};

enum TListName {
    ListIkStem1, // stem endings that the diminutive changed
    ListIkStem2,
    ListYkStem,
    ListEkStem1,
    ListEkStem2,
    ListEkStem3,
};

const TPolishTables& Tables() {
    static const TPolishTables tables = [] {
        TPolishTables t;
        for (std::size_t i = 0; i < std::size(DiminutiveEndings); ++i)
            t.Endings[i] = Lit(DiminutiveEndings[i].Ending, LangPolish);
        for (std::size_t i = 0; i < std::size(IrregularDiminutives); ++i) {
            t.Diminutives[i] = Lit(IrregularDiminutives[i].Diminutive, LangPolish);
            t.Bases[i] = Lit(IrregularDiminutives[i].Base, LangPolish);
        }
        // The order is that of TListName. Each pair is a changed ending and the one it came from:
        // "sz=ch" turns "musz" into "much". A longer ending stands before a shorter one that it
        // contains, as "śc" before "c".
        const char* lists[] = {"śc=st,c=t,źdz=zd,dz=d,l=ł", "śc=śt,źdz=źd", "rz=r,cz=c", "tew=tw,cz=k,ż=g,sz=ch",
                               "cz=c,ż=h", "ecz="};
        for (std::size_t i = 0; i < std::size(lists); ++i) t.Lists[i] = Lit(lists[i], LangPolish);
        return t;
    }();
    return tables;
}

bool Ends(std::string_view word, std::string_view ending) { return EndsWithText(word, ending, TCase::Exact); }

std::string WithoutEnding(std::string_view word, std::size_t length) {
    return std::string(word.substr(0, word.size() - std::min(length, word.size())));
}

} // namespace

TDiminutiveRules::TDiminutiveRules(TTransSlownikOdwolan& forms, TTransSlownikGlowny& main,
                                   const TFindOptionSettings& settings, TLanguageId sourceLang)
    : forms_(forms), main_(main), settings_(settings), sourceLang_(sourceLang) {}

// Fills the forms view with readings of the candidate, then strikes out those whose base fails the
// test; what remains is the answer, and after a failed look-up the list is empty. An empty allowed
// set returns before the index is asked and leaves found and the list as they were.
bool TDiminutiveRules::ListFormsCandidate(std::string_view candidate, const TCharSet& codes, TGenderMask allowed,
                                          TGenderMask& found) {
    if (allowed == 0) return false;
    if (Trace) Trace->push_back({std::string(candidate), codes, allowed});
    found = 0;
    TZnajdzOpcje options;
    FindOptionsFromSettings(settings_, LangPolish, candidate, false, options);
    forms_.FindFormsFiltered(options, codes, false, 0, 0, "", 0, 0, TCharSet());
    TOdwolania& references = forms_.References;
    // Delete moves the later references down, so the index advances only past one that is kept.
    for (int i = 0; i < references.Count();) {
        bool keep = false;
        int index = -1;
        if (main_.FindWord(CutAtGroupMark(references.Get(i)->BaseForm), index)) {
            const TTransSlownikSlowo& entry = main_.EntryAt(index);
            for (int s = 0; s < entry.SubRecords.Count() && !keep; ++s) {
                const std::string& code = entry.SubRecords.Get(s)->Code;
                if (GrammarCodeToPos(code, LangPolish, true, "", false) != PosNoun) continue;
                const std::uint8_t gender = GrammarCodeGender(code, LangPolish);
                // The first sub-record that fits settles the reference, so one reference adds one
                // gender at most, while several can join theirs in found.
                if (gender > 4 || (allowed & GenderBit(gender)) == 0) continue;
                found |= GenderBit(gender);
                keep = true;
            }
        }
        if (keep)
            ++i;
        else
            references.Delete(i);
    }
    return references.Count() > 0;
}

// The stem has lost its case ending and the k, so the usual closings are put back for the
// comparison: "dom" would meet a row for "domek". The first matching row decides; if its base is
// not confirmed, later rows are not tried.
bool TDiminutiveRules::IrregularDiminutive(std::string_view stem, TGenderMask& found) {
    const TPolishTables& t = Tables();
    const std::string s(stem);
    for (std::size_t i = 0; i < t.Diminutives.size(); ++i) {
        const std::string& d = t.Diminutives[i];
        if (d == s || d == s + "k" || d == s + "ek" || d == s + "ka" || d == s + "ko")
            return ListFormsCandidate(t.Bases[i], DiminutiveCodesB, AllGenders, found);
    }
    return false;
}

// Builds oblique forms of a masculine base: "konik" gives "kona", "konu", "konia" and "koniu". The
// short form stops after the first two.
bool TDiminutiveRules::DiminutiveIk(std::string_view word, TGenderMask& found, bool shortForm) {
    const std::string stem = WithoutEnding(word, 2);
    for (const char* ending : {"a", "u", "ia", "iu"}) {
        if (shortForm && ending[1] != '\0') break;
        if (ListFormsCandidate(stem + ending, DiminutiveCodesC, Masculine(), found)) return true;
    }
    return false;
}

bool TDiminutiveRules::DiminutiveYk(std::string_view word, TGenderMask& found) {
    const std::string stem = WithoutEnding(word, 2);
    for (const char* ending : {"a", "u"})
        if (ListFormsCandidate(stem + ending, DiminutiveCodesC, Masculine(), found)) return true;
    return false;
}

// Tries the base bare, then with a, u and o: "domk" gives "dom", "doma", "domu" and "domo". Each
// shape has its own codes and genders; where allowed leaves none of these genders,
// ListFormsCandidate refuses without a look-up.
bool TDiminutiveRules::DiminutiveEk(std::string_view word, TGenderMask& found, TGenderMask allowed) {
    std::string candidate;
    const auto tryWith = [&](const TCharSet& codes, TGenderMask genders) {
        return ListFormsCandidate(candidate, codes, genders & allowed, found);
    };
    if (ReplaceEndingFromList(word, "ek=,k=", candidate, TCase::Exact) &&
        (tryWith(DiminutiveCodesA, GenderBit(3) | GenderBit(4)) || tryWith(DiminutiveCodesB, Masculine())))
        return true;
    if (ReplaceEndingFromList(word, "ek=a,k=a", candidate, TCase::Exact) &&
        (tryWith(DiminutiveCodesC, Masculine()) || tryWith(DiminutiveCodesB, GenderBit(3))))
        return true;
    if (ReplaceEndingFromList(word, "ek=u,k=u", candidate, TCase::Exact) && tryWith(DiminutiveCodesC, Masculine()))
        return true;
    return ReplaceEndingFromList(word, "ek=o,k=o", candidate, TCase::Exact) &&
           tryWith(DiminutiveCodesB, GenderBit(4));
}

bool TDiminutiveRules::DiminutiveLookup(TZnajdzOpcje& options) {
    if (sourceLang_ != LangPolish) return false;
    const TPolishTables& t = Tables();
    const std::string typed = options.Word;
    std::size_t row = t.Endings.size();
    // The first row that fits wins, so the order of the table decides between endings that both
    // fit.
    for (std::size_t i = 0; i < t.Endings.size() && row == t.Endings.size(); ++i)
        if (Ends(typed, t.Endings[i])) row = i;
    if (row == t.Endings.size()) return false;

    std::string s = WithoutEnding(typed, t.Endings[row].size());
    const std::string w = s + "k";
    // Only s loses the e. If "domek" was cut by an ending "k", w is still "domek" and takes the ek
    // branch, while the irregular table is asked with "dom".
    if (Ends(s, "e")) s.pop_back();

    TGenderMask found = 0;
    std::string replaced;
    const auto replace = [&](const std::string& stem, int list) {
        return ReplaceEndingFromList(stem, t.Lists[list], replaced, TCase::Exact);
    };
    bool ok = IrregularDiminutive(s, found);
    if (ok) {
    } else if (Ends(w, "ik")) {
        s = WithoutEnding(w, 2);
        ok = DiminutiveIk(w, found, false);
        // The lists work on stems and the rules on words, so ik is put back: "bucik" gives "buc",
        // then "but" and "butik", from which come "buta" and "butu".
        if (!ok && replace(s, ListIkStem1)) ok = DiminutiveIk(replaced + "ik", found, true);
        if (!ok && replace(s, ListIkStem2)) ok = DiminutiveIk(replaced + "ik", found, true);
    } else if (Ends(w, "yk")) {
        s = WithoutEnding(w, 2);
        ok = DiminutiveYk(w, found);
        if (!ok && replace(s, ListYkStem)) ok = DiminutiveYk(replaced + "yk", found);
    } else if (Ends(w, "ek")) {
        s = WithoutEnding(w, 2);
        ok = DiminutiveEk(w, found, AllGenders);
        // The third list undoes a double diminutive: "domeczek" gives "domecz", then "dom" and
        // "domek", and so the candidate "dom".
        for (int list : {ListEkStem1, ListEkStem2, ListEkStem3})
            if (!ok && replace(s, list)) ok = DiminutiveEk(replaced + "ek", found, AllGenders);
    } else {
        // Here the case ending itself narrows the gender: "domku", cut to "domk", can be masculine
        // or neuter, so a feminine base in -a is not looked up. An ending not named below leaves
        // all genders open.
        TGenderMask allowed = AllGenders;
        const auto endsIn = [&](const char* ending) { return Ends(typed, Lit(ending, LangPolish)); };
        if (endsIn("kowi"))
            allowed = Masculine();
        else if (endsIn("ki"))
            allowed = Masculine() | GenderBit(3);
        else if (endsIn("ku") || endsIn("kiem"))
            allowed = Masculine() | GenderBit(4);
        else if (endsIn("kę") || endsIn("ką") || endsIn("ce"))
            allowed = GenderBit(3);
        else if (endsIn("ko"))
            allowed = GenderBit(3) | GenderBit(4);
        s = WithoutEnding(w, 1);
        ok = DiminutiveEk(w, found, allowed);
        if (!ok && replace(s, ListEkStem1)) ok = DiminutiveEk(replaced + "k", found, allowed);
        if (!ok && replace(s, ListEkStem2)) ok = DiminutiveEk(replaced + "k", found, allowed);
        if (!ok && replace(s, ListEkStem3)) ok = DiminutiveEk(replaced + "ek", found, AllGenders);
    }
    if (!ok) return false;

    // With feminine and neuter both found (0x18) this stops at 3, and Codes[3] is taken.
    int lowest = 0;
    while (lowest < 4 && (found & GenderBit(lowest)) == 0) ++lowest;
    std::uint8_t code = DiminutiveEndings[row].Codes[lowest];
    if (code == 0) code = FallbackCode;
    // The index confirmed some form of the base noun, whose code says nothing about the case of
    // the typed diminutive; the code of the typed ending replaces it.
    for (int i = 0; i < forms_.References.Count(); ++i) forms_.References.Get(i)->Code = code;
    options.RuleFlags |= TRuleFlags{1} << DiminutiveMark;
    return true;
}
