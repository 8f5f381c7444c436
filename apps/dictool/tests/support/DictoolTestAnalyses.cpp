// The dictool that the tests of dictool translate run: the engine tests'
// analysis stands in for the source analyses.
#include "apps/dictool/DictoolAnalyses.h"
#include "engine/tests/TestAnalysis.h"

void RegisterSourceAnalyses() { engine_test::RegisterTestAnalysis(); }
