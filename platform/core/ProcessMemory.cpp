#include "platform/core/ProcessMemory.h"

#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void ReturnLargeBlocksToSystem() {
#if defined(__GLIBC__)
    // Setting the bound also stops the allocator from moving it.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
#endif
}

long long HeapBytesInUse() {
#if defined(__GLIBC__)
    const struct mallinfo2 info = mallinfo2();
    return static_cast<long long>(info.uordblks + info.hblkhd);
#else
    return 0;
#endif
}
