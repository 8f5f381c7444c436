#include <gtest/gtest.h>

#include "dictionaries/untZestawSlownikow.h"
#include "engine/tests/EngineFixture.h"

using namespace engine_test;

TEST(TextObject, FactoryCreatesTheRegisteredClass) {
    TTestText t;
    EXPECT_EQ(t.Text.Count(), 1);
    EXPECT_NE(dynamic_cast<TFakeWypowiedzenie*>(t.Text.Get(0)), nullptr);
}
