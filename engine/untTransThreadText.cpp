/*
 * Runs one text through the plain worker's TranslateText with the word hook and the hook
 * synchronization switched off, and, when WithDump is set, gathers the utterances' analysis dumps
 * into DumpText before the engine is freed.
 */
#include "engine/untTransThreadText.h"

TTransThreadText::TTransThreadText() {
    // Nothing to show: no window thread is asked for anything.
    CallWordHook = false;
    SynchronizeHooks = false;
}

TTransThreadText::~TTransThreadText() { Stop(); }

void TTransThreadText::DoTranslate() { TranslateText(); }

void TTransThreadText::BeforeEngineFree() {
    if (WithDump) CollectDump();
}

void TTransThreadText::CollectDump() {
    if (!Engine) return;
    for (int i = 0; i < Engine->Count(); ++i)
        if (TCustomWypowiedzenie* u = Engine->Get(i)) {
            if (u->DumpText.empty()) u->AnalysisDump();
            DumpText += u->DumpText;
        }
}
