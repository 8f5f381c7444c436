// Failures inside a job: a host call that fails, the engine running out of
// memory, an HTML run that fails. What was written stays, the rest is left
// as it was, and nothing is lost on the way back to the client.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/spanish/untTranslatorEs.h"
#include "automation_server/tests/AutomationFixture.h"
#include "automation_server/tests/MemoryHosts.h"
#include "automation_server/untTalvikCommControl.h"
#include "automation_server/untTranslatorThreadLines.h"
#include "automation_server/untTranslatorThreadWord.h"
#include "settings/qt/untPytanie.h"
#include "tests/fake_engine/FakeEngine.h"

using namespace automation_test;

namespace {

// The fake engine while it lives; the Spanish analysis again after it.
class TFakeEngineScope {
  public:
    ~TFakeEngineScope() {
        fake_.reset();
        RegisterSpanishAnalysis();
    }
    std::unique_ptr<fake_engine::TFakeEngine> fake_ = std::make_unique<fake_engine::TFakeEngine>();
};

} // namespace

TEST(LineWorkerFailures, WhatWasWrittenStays) {
    // A host call that fails while the second sentence is read.
    auto doc = std::make_shared<TMemoryWordDocument>(u"El perro. El gato. La casa.");
    doc->OnSentence = [](int index) {
        if (index == 2) throw std::runtime_error("the document was closed");
    };
    TTransThreadWord word;
    word.HostObject = doc;
    RunToEnd(word);
    EXPECT_EQ(word.ErrorCode(), TBaseThread::ErrorOther);
    EXPECT_EQ(doc->Text, u"Pies. El gato. La casa.");

    // The engine runs out of memory in the second line.
    TFakeEngineScope fake;
    int utterances = 0;
    fake_engine::FakeEngineHooks().OnAnalyse = [&](TCustomWypowiedzenie&) {
        if (++utterances == 2) throw std::bad_alloc();
    };
    std::vector<std::u16string> lines{u"El perro come.", u"El gato come.", u"casa"};
    TTransThreadStringList list;
    list.Lines = &lines;
    RunToEnd(list);
    EXPECT_EQ(list.ErrorCode(), TBaseThread::ErrorOutOfMemory);
    EXPECT_EQ(lines, (std::vector<std::u16string>{u"Ten pies je.", u"El gato come.", u"casa"}));
}

TEST(ControlFailures, AFailedHtmlRunGivesTheTextBack) {
    TTalvikCommControl control;
    control.Initialize();
    ASSERT_TRUE(control.Initialised());
    EXPECT_FALSE(frmPytanie().isVisible());
    TFakeEngineScope fake;
    const std::u16string page = u"<p>El perro come.</p>";
    std::u16string text = page;
    fake_engine::FakeEngineHooks().OnAnalyse = [](TCustomWypowiedzenie&) {
        throw std::runtime_error("engine");
    };
    control.TranslateHtml(text, 0, false, false);
    EXPECT_EQ(text, page);
    fake_engine::FakeEngineHooks().OnAnalyse = nullptr;
    control.TranslateHtml(text, 0, false, false);
    EXPECT_EQ(text.rfind(u"<p>Ten pies je.</p>", 0), 0u);
    EXPECT_FALSE(control.Busy());
}
