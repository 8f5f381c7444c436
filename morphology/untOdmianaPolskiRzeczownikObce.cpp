// Nouns that bypass the class declensions: compounds whose two parts both
// decline (Wielkanoc, Wielkiejnocy), taken whole from a table; foreign names
// with apostrophe endings; surnames in -enko and -uszko.
#include <vector>

#include "foundation/untLanguages.h"
#include "foundation/untUtils.h"
#include "foundation/untWordLists.h"
#include "morphology/untOdmianaPolskiRzeczownik.h"
#include "morphology/untOdmianaPolskiRzeczownikTables.h"

namespace {

// Slots 1..14 as "form" or "form|alternative"; an entry without plural forms
// is singular only.
struct TCompound {
    // The index is the slot number less one. A shorter initialiser leaves the remaining pointers
    // null, and that is how an entry without plural forms is recognised.
    const char* Forms[14];
};
constexpr TCompound Compounds[] = {
    {{"Wielkanoc", "Wielkiejnocy|Wielkanocy", "Wielkiejnocy|Wielkanocy", "Wielkanoc", "Wielkąnocą|Wielkanocą",
      "Wielkiejnocy|Wielkanocy", "Wielkanocy"}},
    {{"rzeczpospolita", "rzeczypospolitej|rzeczpospolitej", "rzeczypospolitej|rzeczpospolitej", "rzeczpospolitą",
      "rzecząpospolitą|rzeczpospolitą", "rzeczypospolitej|rzeczpospolitej", "rzeczypospolita",
      "rzeczypospolite|rzeczpospolite", "rzeczypospolitych|rzeczpospolitych", "rzeczompospolitym|rzeczpospolitym",
      "rzeczypospolite|rzeczpospolite", "rzeczamipospolitymi|rzeczpospolitymi",
      "rzeczachpospolitych|rzeczpospolitych", "rzeczypospolite|rzeczpospolite"}},
    {{"Białystok", "Białegostoku", "Białemustokowi", "Białystok", "Białymstokiem", "Białymstoku", "Białystoku"}},
    {{"Krasnystaw", "Krasnegostawu", "Krasnemustawowi", "Krasnystaw", "Krasnymstawem", "Krasnymstawie",
      "Krasnystawie"}},
    {{"Alzacja-Lotaryngia", "Alzacji-Lotaryngii", "Alzacji-Lotaryngii", "Alzację-Lotaryngię", "Alzacją-Lotaryngią",
      "Alzacji-Lotaryngii", "Alzacjo-Lotaryngio"}},
    {{"Badenia-Wirtembergia", "Badenii-Wirtembergii", "Badenii-Wirtembergii", "Badenię-Wirtembergię",
      "Badenią-Wirtembergią", "Badenii-Wirtembergii", "Badenio-Wirtembergio"}},
    {{"Gwinea-Bissau", "Gwinei-Bissau", "Gwinei-Bissau", "Gwineę-Bissau", "Gwineą-Bissau", "Gwinei-Bissau",
      "Gwineo-Bissau"}},
    {{"Saksonia-Anhalt", "Saksonii-Anhalt", "Saksonii-Anhalt", "Saksonię-Anhalt", "Saksonią-Anhalt", "Saksonii-Anhalt",
      "Saksonia-Anhalt"}},
};

// Changing one byte is enough because the text is already in the 8-bit form, where a Polish letter
// takes one byte. An empty string comes back unchanged.
std::string Capitalised(std::string s) {
    if (!s.empty()) s[0] = static_cast<char>(PlUpperChar(static_cast<std::uint8_t>(s[0])));
    return s;
}

// The entry of a lemma, and whether the lemma is the capitalised form of a
// lower-case entry (Rzeczpospolita).
const TCompound* FindCompound(const std::string& lemma, bool& capitalise) {
    // Asked on every noun request: the entries' first forms are converted once.
    static const std::vector<std::string> firsts = [] {
        std::vector<std::string> v;
        for (const TCompound& c : Compounds) v.push_back(Lit(c.Forms[0], LangPolish));
        return v;
    }();
    // The converted lemmas stand in table order, so one index serves both lists.
    for (std::size_t i = 0; i < firsts.size(); ++i) {
        const TCompound& c = Compounds[i];
        const std::string& first = firsts[i];
        // Reset for each entry, since a lower-case entry tried earlier may have left it true.
        // Białystok is compared after rzeczpospolita and must not inherit its flag.
        capitalise = false;
        if (lemma == first) return &c;
        // Only entries that begin with a plain a to z are also tried capitalised: rzeczpospolita
        // begins with r, so Rzeczpospolita finds it too.
        capitalise = first[0] >= 'a' && first[0] <= 'z';
        if (capitalise && lemma == Capitalised(first)) return &c;
    }
    // After a miss the flag carries no meaning, so callers have to test the pointer first.
    return nullptr;
}

} // namespace

bool TOdmianaPolskiRzeczownik::IsIrregularCompound() const {
    bool capitalise = false;
    return FindCompound(Lemma, capitalise) != nullptr;
}

// Writes the forms straight from the table, the text before the bar as the first spelling and the
// text after it as the second. For Rzeczpospolita, slot 2 receives Rzeczypospolitej and then
// Rzeczpospolitej, both capitalised here because the entry is in lower case. A lemma outside the
// table changes nothing.
void TOdmianaPolskiRzeczownik::DeclineIrregularCompound() {
    bool capitalise = false;
    const TCompound* c = FindCompound(Lemma, capitalise);
    if (!c) return;
    for (int slot = 1; slot <= 14; ++slot) {
        if (!c->Forms[slot - 1]) continue;
        std::string text = Lit(c->Forms[slot - 1], LangPolish);
        const std::size_t bar = text.find('|');
        std::string alternative;
        if (bar != std::string::npos) {
            // Taken before the resize, which cuts the bar and everything behind it off the text.
            alternative = text.substr(bar + 1);
            text.resize(bar);
        }
        Put(slot, capitalise ? Capitalised(text) : text);
        if (!alternative.empty()) Put(slot, capitalise ? Capitalised(alternative) : alternative, 2);
    }
    // Forms[7] is slot 8, the nominative plural. Entries have either seven forms or fourteen, so
    // this one pointer tells whether there is a plural.
    if (!c->Forms[7]) ModuleFlags[0] = 1;
}

// ---------------------------------------------------------------------------
// Foreign names with apostrophe endings (Harry, Harry'ego; Mike, Mike'a) and
// surnames in -enko / -uszko.

namespace {
enum : int { NOM = 1, GEN, DAT, ACC, INS, LOC, VOC };

// The letter before the last one, 0 for a word of fewer than two letters.
unsigned char SecondToLast(const std::string& w) {
    return w.size() < 2 ? 0 : static_cast<unsigned char>(w[w.size() - 2]);
}
} // namespace

// Fills all fourteen slots with the bare word and then overwrites those that have an ending, so
// each early return leaves a usable, undeclined result. Rules 3 is for names in -a, 0 for
// masculine names, and another value keeps the bare word everywhere. The plural slots are not
// touched again.
void TOdmianaPolskiRzeczownik::DeclineWithApostrophe(const std::string& w, int rules, bool pointIsVowel) {
    const TCase ic = TCase::Ignore;
    for (int slot = 1; slot <= 14; ++slot)
        Put(slot, w);
    const unsigned char p = SecondToLast(w);
    const auto pIs = [p](const char* letters) {
        return p != 0 && std::string_view(letters).find(char(p)) != std::string_view::npos;
    };
    if (rules == 3) {
        if (!EndsWithText(w, "a", ic)) return;
        // After c, k, l, g, y or i the ending is -i, otherwise -y: Olga gives Olgi, Amanda gives
        // Amandy.
        ApplyPairs(w, pIs("cklgyi") ? "a=i" : "a=y", GEN);
        ApplyPairs(w, PL_TEXT("a=ę"), ACC);
        ApplyPairs(w, PL_TEXT("a=ą"), INS);
        // The bare a=ie has to stay last, as it fits every name in -a. Olga gives Oldze and Amanda
        // Amandzie, while Maria, with i before the a, gives Marii. The locative is copied from
        // this slot.
        ApplyPairs(w, pIs("yi") ? "a=i" : "ka=ce,ga=dze,ca=ce,ra=rze,da=dzie,ta=cie,a=ie", DAT);
        Put(LOC, Cell(DAT));
        return;
    }
    if (rules != 0) return;
    const bool pVowel = p != 0 && NounVowels().Has(p);
    if (EndsWithText(w, "y", ic)) {
        if (pVowel) {
            // A y after a vowel is treated like a consonant, so the endings join without an
            // apostrophe: Murray, Murraya, Murrayem, Murrayu.
            Put(GEN, w + "a");
            Put(DAT, w + "owi");
            Put(INS, w + "em");
            Put(LOC, w + "u");
        } else {
            Put(GEN, w + "'ego");
            Put(DAT, w + "'emu");
            Put(INS, w + "m");
            Put(LOC, w + "m");
        }
        // The accusative repeats the genitive, so it can be set only after either branch has
        // written that slot.
        Put(ACC, Cell(GEN));
        return;
    }
    if (EndsWithText(w, "e", ic) && !pVowel) {
        // No locative is written here, so Mike keeps the bare form in that slot and in the
        // vocative. An e after a vowel does not come here and ends undeclined at the vowel test
        // below.
        Put(GEN, w + "'a");
        Put(DAT, w + "'owi");
        Put(ACC, w + "'a");
        Put(INS, w + "'em");
        return;
    }
    const unsigned char last = w.empty() ? 0 : static_cast<unsigned char>(w.back());
    // A name in a vowel stays bare. With pointIsVowel an abbreviation such as Jr. stays bare as
    // well.
    if (last == 0 || NounVowels().Has(last) || (pointIsVowel && last == '.')) return;
    Put(GEN, w + "a");
    Put(DAT, w + "owi");
    Put(ACC, w + "a");
    // The pair with an empty left side fits any ending and so stands last: Mark gives Markiem,
    // John gives Johnem.
    ApplyPairs(w, "k=kiem,g=giem,=em", INS);
    const auto lastIs = [last](const char* letters) {
        return std::string_view(letters).find(char(last)) != std::string_view::npos;
    };
    // The last letter chooses the locative: Mark, Marku; John, Johnie; Robert, Robercie. A letter
    // in none of the three groups, such as w, leaves the bare name.
    if (lastIs("kgchjl"))
        Put(LOC, w + "u");
    else if (lastIs("bfmnpsvxz"))
        Put(LOC, w + "ie");
    else
        ApplyPairs(w, "r=rze,d=dzie,t=cie", LOC);
}

// Declines the word into this object's own slots, overwriting what they held, and then reads one
// singular form back. A case number outside 1 to 7 gives the nominative, and the result is true
// for any input.
bool TOdmianaPolskiRzeczownik::ApostropheForm(std::string_view word, int kind, int caseNo,
                                              std::string& result) {
    DeclineWithApostrophe(std::string(word), kind == 3 ? 3 : 0, true);
    if (caseNo < 1 || caseNo > 7) caseNo = NOM;
    result = Cell(caseNo);
    return true;
}

// Classes other than 0 and 3 are passed as -1, which leaves the lemma unchanged in every slot.
void TOdmianaPolskiRzeczownik::DeclineForeignName() {
    DeclineWithApostrophe(Lemma, NounClass == 3 || NounClass == 0 ? NounClass : -1, false);
}

bool TOdmianaPolskiRzeczownik::IsEnkoSurname() const {
    return NounClass == 0 && IsLangUpperAt(Lemma, 1, LangPolish) &&
           EndsWithAnyOf(Lemma, "enko,uszko", TCase::Ignore);
}

// Relies on IsEnkoSurname having accepted the lemma, since a word not in -enko is taken to end in
// -uszko. Only the singular is written, and the vocative keeps the lemma. An ending -enko becomes
// -enki, -ence, -enkę, -enką and again -ence.
void TOdmianaPolskiRzeczownik::DeclineEnkoSurname() {
    for (int slot = NOM; slot <= VOC; ++slot)
        Put(slot, Lemma);
    const bool enko = EndsWithText(Lemma, "enko", TCase::Ignore);
    ApplyPairs(Lemma, enko ? "enko=enki" : "uszko=uszki", GEN);
    ApplyPairs(Lemma, enko ? "enko=ence" : "uszko=uszce", DAT);
    ApplyPairs(Lemma, enko ? PL_TEXT("enko=enkę") : PL_TEXT("uszko=uszkę"), ACC);
    ApplyPairs(Lemma, enko ? PL_TEXT("enko=enką") : PL_TEXT("uszko=uszką"), INS);
    ApplyPairs(Lemma, enko ? "enko=ence" : "uszko=uszce", LOC);
}
