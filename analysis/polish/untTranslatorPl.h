// The Polish-source analysis as the programs see it: one call at start-up
// makes the engine create Polish and Russian utterances of the Polish-source
// class.
#pragma once

// Registers the Polish-source utterance class with the engine's factory for
// Polish and Russian source text. Calling it again changes nothing.
void RegisterPolishAnalysis();
