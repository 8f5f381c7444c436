// A Polish text (UTF-8) translated into Spanish through the plain worker
// and the Polish-source analysis on the translation fixture set.
#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "analysis/tests/PlFixture.h"
#include "engine/untTransThreadText.h"
#include "foundation/untCodePages.h"
#include "foundation/untQXRConsts.h"

namespace pl_test {

inline std::string Translate(const std::string& utf8) {
    EnsurePolishSetUp();
    TTransThreadText worker;
    worker.SetDirection(LanguagesToDirection(LangPolish, LangSpanish));
    worker.InputWideText = Utf8ToUtf16(utf8);
    worker.InputText = WideToAnsiLang(worker.InputWideText, LangPolish);
    worker.Start();
    worker.WaitFor([] { std::this_thread::sleep_for(std::chrono::microseconds(100)); });
    EXPECT_EQ(worker.ErrorCode(), 0) << utf8;
    return Utf16ToUtf8(worker.OutputWideText);
}

} // namespace pl_test
