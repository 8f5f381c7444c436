#pragma once
// The dictionary sets are process-wide: a test that opens one or changes its
// user dictionaries runs its body in a process of its own, so it finds the
// sets as a new program does however the test program is started (ctest
// gives each test its own process; a plain run of the whole program does not).

#include <gtest/gtest.h>

#include <cstdlib>

#define RUN_IN_FRESH_PROCESS(body)                                                                           \
    do {                                                                                                     \
        GTEST_FLAG_SET(death_test_style, "threadsafe");                                                      \
        EXPECT_EXIT(                                                                                         \
            {                                                                                                \
                body;                                                                                        \
                std::exit(::testing::Test::HasFailure() ? 1 : 0);                                            \
            },                                                                                               \
            ::testing::ExitedWithCode(0), "");                                                               \
    } while (0)
