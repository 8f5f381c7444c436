// Utterances of the group, special-word, role and verb-phrase tests: the
// words of the fixture with their groups built as the analysis builds them,
// and the steps before the roles run; the steps in between (clause starts,
// group cases) are left out, so one utterance is one clause with its cases
// as looked up.
#pragma once

#include <vector>

#include "analysis/polish/tests/PlFixture.h"

namespace pl_test {

// The words already added, as the analysis has them when it builds groups:
// readings chosen, agreement taken, groups built.
inline void BuildGroups(TPlText& t) {
    TWypowiedzeniePl& u = t.U();
    u.InitCodeSets();
    u.ChooseReadings();
    u.SetPronounCodesAndNumbers();
    u.BuildNominalGroups();
}

inline void BuildGroups(TPlText& t, const std::vector<const char*>& tokens) {
    for (const char* token : tokens) t.Add({token});
    BuildGroups(t);
}

// The pronoun, coordination and reflexive steps and the values of the
// verbal groups, as the driver runs them before the roles.
inline void RunToRoles(TPlText& t) {
    TWypowiedzeniePl& u = t.U();
    u.MarkPronounRoles();
    u.JoinCoordinatedGroups();
    u.ResolveReflexiveSie();
    u.FillVerbalGroupValues();
}

} // namespace pl_test
