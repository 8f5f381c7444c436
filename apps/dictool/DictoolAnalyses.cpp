#include "DictoolAnalyses.h"

// The analyses of Spanish and Polish source text register here when they are
// built; until then dictool translate reports that none is there.
void RegisterSourceAnalyses() {}
