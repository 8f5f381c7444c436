// Utterances of the role and verb-phrase tests: the words of the fixture
// with their groups built as the analysis builds them, and the steps before
// the roles run; the steps in between (clause starts, group cases) are left
// out, so one utterance is one clause with its cases as looked up.
#pragma once

#include <vector>

#include "analysis/tests/PlFixture.h"

namespace pl_test {

inline void BuildGroups(TPlText& t, const std::vector<const char*>& tokens) {
    for (const char* token : tokens) t.Add({token});
    TWypowiedzeniePl& u = t.U();
    u.InitCodeSets();
    u.ChooseReadings();
    u.SetPronounCodesAndNumbers();
    u.BuildNominalGroups();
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
