// The tables through which a single-form request finds its cell of the verb
// paradigm.
#include <array>

#include "foundation/untLiteral.h"
#include "morphology/untOdmianaPolskiCzasownik.h"

// Pastes the prefix Vb onto six slot suffixes, one per person from first singular to third plural:
// VB_ROW(P1, P2, ...) starts as {VbP1, VbP2, ...}.
#define VB_ROW(a, b, c, d, e, f) {Vb##a, Vb##b, Vb##c, Vb##d, Vb##e, Vb##f}
// For forms that vary neither by person nor by gender: the one slot fills all 18 cells, so a
// lookup needs no special case for them.
#define VB_SAME(s) {VB_ROW(s, s, s, s, s, s), VB_ROW(s, s, s, s, s, s), VB_ROW(s, s, s, s, s, s)}

// The first subscript is one less than the number beside the row, then come gender row and person,
// each from 0: TenseTable[1][1][2] is VbI3f, the third person singular feminine of the past.
const int TenseTable[11][3][6] = {
    // 1 present
    {VB_ROW(P1, P2, P3, P4, P5, P6), VB_ROW(P1, P2, P3, P4, P5, P6), VB_ROW(P1, P2, P3, P4, P5, P6)},
    // 2 past
    {VB_ROW(I1m, I2m, I3m, I4m, I5m, I6m), VB_ROW(I1f, I2f, I3f, I4f, I5f, I6f),
     VB_ROW(I1m, I2m, I3n, I4m, I5m, I6m)},
    // 3 future with the infinitive
    {VB_ROW(F1, F2, F3, F4, F5, F6), VB_ROW(F1, F2, F3, F4, F5, F6), VB_ROW(F1, F2, F3, F4, F5, F6)},
    // 4 conditional
    {VB_ROW(Cn1m, Cn2m, Cn3m, Cn4m, Cn5m, Cn6m), VB_ROW(Cn1f, Cn2f, Cn3f, Cn4f, Cn5f, Cn6f),
     VB_ROW(Cn1m, Cn2m, Cn3n, Cn4m, Cn5m, Cn6m)},
    // 5 imperative
    {VB_ROW(Iv1, Iv2, Iv3, Iv4, Iv5, Iv6), VB_ROW(Iv1, Iv2, Iv3, Iv4, Iv5, Iv6),
     VB_ROW(Iv1, Iv2, Iv3, Iv4, Iv5, Iv6)},
    VB_SAME(Ppd),       // 6
    VB_SAME(Pp),        // 7
    VB_SAME(Ppds),      // 8
    VB_SAME(Rzeczodsl), // 9
    // 10 the mood with "aby"
    {VB_ROW(Pt1m, Pt2m, Pt3m, Pt4m, Pt5m, Pt6m), VB_ROW(Pt1f, Pt2f, Pt3f, Pt4f, Pt5f, Pt6f),
     VB_ROW(Pt1m, Pt2m, Pt3n, Pt4m, Pt5m, Pt6m)},
    // 11 the bare past form of the third person
    {VB_ROW(I3m, I3m, I3m, I6m, I6m, I6m), VB_ROW(I3f, I3f, I3f, I6f, I6f, I6f),
     VB_ROW(I3m, I3m, I3n, I6m, I6m, I6f)},
};

// The last row mixes its sources: first and second person singular come from the first row, the
// plural from the second.
const int PowinienTable[3][6] = {
    VB_ROW(P1, P2, P3, P4, P5, P6),
    VB_ROW(P1f, P2f, P3f, P4f, P5f, P6f),
    VB_ROW(P1, P2, P3n, P4f, P5f, P6f),
};

const int ModalFutureTable[3][6] = {
    VB_ROW(F1m, F2m, F3m, F4m, F5m, F6m),
    VB_ROW(F1f, F2f, F3f, F4f, F5f, F6f),
    VB_ROW(F1m, F2m, F3n, F4m, F5m, F6m),
};

#undef VB_ROW
#undef VB_SAME

// The reference points into a table that lives until the program ends, so a caller may keep it.
const std::string& RelativePronoun(int number, int gender) {
    static const auto table = [] {
        const char* const words[2][5] = {{"który", "który", "który", "która", "które"},
                                         {"którzy", "które", "które", "które", "które"}};
        std::array<std::array<std::string, 5>, 2> t;
        for (int n = 0; n < 2; ++n)
            for (int g = 0; g < 5; ++g) t[n][g] = Lit(words[n][g], LangPolish);
        return t;
    }();
    // Any number but 2 counts as singular and a gender outside 0..4 as 1, so the subscripts stay
    // in range: number 2 with gender 7 gives "które".
    const int n = number == 2 ? 1 : 0;
    const int g = gender >= 0 && gender <= 4 ? gender : 1;
    return table[n][g];
}
