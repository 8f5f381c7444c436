// A whole translation through a fresh plain worker, for tests that check
// what a user gets for a sentence.
#pragma once

#include <chrono>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "engine/untTransThreadText.h"
#include "foundation/untCodePages.h"
#include "foundation/untLiteral.h"
#include "foundation/untQXRConsts.h"

namespace engine_test {

// The UTF-8 translation of a UTF-8 text by a fresh plain worker of the pair.
inline std::string TranslatePlain(TLanguageId source, TLanguageId target, const std::string& utf8) {
    TTransThreadText worker;
    worker.SetDirection(LanguagesToDirection(source, target));
    worker.InputWideText = Utf8ToUtf16(utf8);
    worker.InputText = WideToAnsiLang(worker.InputWideText, source);
    worker.Start();
    worker.WaitFor([] { std::this_thread::sleep_for(std::chrono::microseconds(100)); });
    EXPECT_EQ(worker.ErrorCode(), 0) << utf8;
    return Utf16ToUtf8(worker.OutputWideText);
}

} // namespace engine_test
