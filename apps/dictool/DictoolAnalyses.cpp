#include "DictoolAnalyses.h"

#include "analysis/spanish/untTranslatorEs.h"
#include "analysis/polish/untTranslatorPl.h"

// The source analyses that are built register here; a source language
// without one cannot be translated.
void RegisterSourceAnalyses() {
    RegisterSpanishAnalysis();
    RegisterPolishAnalysis();
}
