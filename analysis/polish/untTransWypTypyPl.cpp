// The Polish-source word list and its groups.
#include "analysis/polish/untTransWypTypyPl.h"

#include "dictionaries/untGenXTypy.h"

// ---------------------------------------------------------------------------
// Groups

bool TWypGrupaPl::IsPrepositional() const {
    // For a group at word 0 the index is -1, which GetWord answers with the default word, so no
    // range test is needed.
    const TCustomWypSlowo& before = Words.GetWord(First - 1);
    return before.WordClass == PosPreposition;
}

bool TWypGrupaPl::IsSubjectLike() const {
    // These are the types IsRoleGroupWord accepts with all its flags on; keep the two in step.
    switch (Type) {
    case 6:  // S
    case 9:  // SC
    case 10: // SP
    case 15: // SD
    case 31: // SU
    case 32: // SVB
    case 34: // SDU
    case 35: // SH
    case 36: // SG
        return true;
    default:
        return false;
    }
}

// ---------------------------------------------------------------------------
// The word list

TWypSlowaPl::TWypSlowaPl(TWypowiedzeniePl& utterance) : TCustomWypSlowa(utterance) {}

// The word passed in is destroyed on return and the list keeps its own.
void TWypSlowaPl::SetWord(int, std::unique_ptr<TCustomWypSlowo>) {}

void TWypSlowaPl::SetGroup(int, std::unique_ptr<TCustomWypGrupa>) {}

std::unique_ptr<TCustomWypSlowo> TWypSlowaPl::CreateWord() { return std::make_unique<TWypSlowoPl>(*this); }

std::unique_ptr<TCustomWypGrupa> TWypSlowaPl::CreateGroup() { return std::make_unique<TWypGrupaPl>(*this); }

// The unchecked cast relies on CreateGroup making every group a TWypGrupaPl.
TWypGrupaPl& TWypSlowaPl::GroupPl(int i) { return static_cast<TWypGrupaPl&>(GetGroup(i)); }
