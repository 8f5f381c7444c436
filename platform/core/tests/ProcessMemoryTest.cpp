// The process gives its large blocks back to the system when they are freed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/core/ProcessMemory.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

// Keeps the compiler from leaving out an allocation it could see through.
void* volatile sink = nullptr;

} // namespace

// Once a block of 8 MiB has been freed, a block of one MiB still comes from
// the system, not from the heap whose space would stay with the process.
TEST(ProcessMemoryTest, ALargeBlockFreedLeavesLaterLargeBlocksOutOfTheHeap) {
#if defined(__GLIBC__)
    ReturnLargeBlocksToSystem();
    constexpr std::size_t Large = std::size_t{8} << 20;
    constexpr std::size_t Medium = std::size_t{1} << 20;
    sink = std::malloc(Large);
    ASSERT_NE(sink, nullptr);
    std::memset(sink, 1, Large);
    std::free(sink);
    const std::size_t mapped = mallinfo2().hblkhd;
    sink = std::malloc(Medium);
    ASSERT_NE(sink, nullptr);
    const std::size_t grown = mallinfo2().hblkhd - mapped;
    std::free(sink);
    EXPECT_GE(grown, Medium);
#else
    GTEST_SKIP() << "only the GNU allocator is set up";
#endif
}
