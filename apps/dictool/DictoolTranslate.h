// Translating through the engine as a translation run does, for dictool
// translate and for measuring what the translation road finds.
#pragma once

#include <string>
#include <string_view>

#include "foundation/untLangTypes.h"

// Registers the source analyses and opens the pair's dictionaries from the
// folder (the program's own folders when empty) as a translation run opens
// them; false, with the reason, when there is no analysis of the source
// language or no main dictionary of the pair.
bool OpenPairForTranslation(TLanguageId source, TLanguageId target, const std::string& folder, std::string& why);

// One UTF-8 text through a fresh worker into UTF-8; with dump, the analysis
// after it. False when the worker failed (its error code in why).
bool TranslateUtf8(TLanguageId source, TLanguageId target, std::string_view utf8, std::string& result,
                   std::string* dump, std::string& why);
