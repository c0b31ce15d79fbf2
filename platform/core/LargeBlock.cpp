#include "platform/core/LargeBlock.h"

#include <cstdint>
#include <sys/mman.h>

namespace
{
// A huge page on x86-64 and most other systems; smaller blocks gain nothing.
constexpr uintptr_t kHugePageBytes = 2 * 1024 * 1024;
constexpr uintptr_t kPageBytes = 4096;
} // namespace

void AdviseLargeBlock(void* block, size_t bytes)
{
    if (bytes < kHugePageBytes)
        return;
    const auto start = reinterpret_cast<uintptr_t>(block);
    const uintptr_t first = (start + kPageBytes - 1) & ~(kPageBytes - 1);
    const uintptr_t end = (start + bytes) & ~(kPageBytes - 1);
    ::madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
}
