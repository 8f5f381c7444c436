#include "DictoolAnalyses.h"

#include "analysis/untTranslatorEs.h"
#include "analysis/untTranslatorPl.h"

// The source analyses that are built register here; a source language
// without one cannot be translated.
void RegisterSourceAnalyses() {
    RegisterSpanishAnalysis();
    RegisterPolishAnalysis();
}
