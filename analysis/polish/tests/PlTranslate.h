// A Polish text (UTF-8) translated into Spanish through the plain worker
// and the Polish-source analysis on the translation fixture set.
#pragma once

#include <string>

#include "analysis/polish/tests/PlFixture.h"
#include "engine/tests/TranslatePlain.h"

namespace pl_test {

inline std::string Translate(const std::string& utf8) {
    EnsurePolishSetUp();
    return engine_test::TranslatePlain(LangPolish, LangSpanish, utf8);
}

} // namespace pl_test
