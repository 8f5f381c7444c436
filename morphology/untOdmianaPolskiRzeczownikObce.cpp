// Compounds whose two parts both decline (Wielkanoc, Wielkiejnocy), taken
// whole from a table.
#include <vector>

#include "foundation/untLanguages.h"
#include "morphology/untOdmianaPolskiRzeczownik.h"
#include "morphology/untOdmianaPolskiRzeczownikTables.h"

namespace {

// Slots 1..14 as "form" or "form|alternative"; an entry without plural forms
// is singular only.
struct TCompound {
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
    for (std::size_t i = 0; i < firsts.size(); ++i) {
        const TCompound& c = Compounds[i];
        const std::string& first = firsts[i];
        capitalise = false;
        if (lemma == first) return &c;
        capitalise = first[0] >= 'a' && first[0] <= 'z';
        if (capitalise && lemma == Capitalised(first)) return &c;
    }
    return nullptr;
}

} // namespace

bool TOdmianaPolskiRzeczownik::IsIrregularCompound() const {
    bool capitalise = false;
    return FindCompound(Lemma, capitalise) != nullptr;
}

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
            alternative = text.substr(bar + 1);
            text.resize(bar);
        }
        Put(slot, capitalise ? Capitalised(text) : text);
        if (!alternative.empty()) Put(slot, capitalise ? Capitalised(alternative) : alternative, 2);
    }
    if (!c->Forms[7]) ModuleFlags[0] = 1;
}
