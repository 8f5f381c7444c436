// The collocation matcher's slots of the utterance. Until the matcher is
// built no record applies.
#include "engine/untTransWypTypy.h"

bool TCustomWypowiedzenie::CollocationConditionsHold(int, const TKolokacja&) { return false; }

int TCustomWypowiedzenie::CollocationContextKind(int, int, const TKolokacja&) { return 255; }

bool TCustomWypowiedzenie::ContextConditionHolds(int, int, int, std::string_view) { return false; }

bool TCustomWypowiedzenie::ApplyCollocation(int, const TKolokacja&, int) { return false; }

bool TCustomWypowiedzenie::MatchPatternElement(int, std::string_view) { return false; }

void TCustomWypowiedzenie::ContextRange(int, int, int& from, int& to) {
    from = -1;
    to = -1;
}
