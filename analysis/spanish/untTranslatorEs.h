// The Spanish source analysis as the programs see it: one call at start-up
// makes the engine create Spanish utterances of the Spanish class.
#pragma once

// Registers the Spanish utterance class with the engine's factory for
// Spanish source text. Calling it again changes nothing.
void RegisterSpanishAnalysis();
