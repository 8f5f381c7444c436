// The source analyses dictool translate works with. They register their
// utterance classes in the engine's factory; a source language without one
// cannot be translated.
#pragma once

void RegisterSourceAnalyses();
