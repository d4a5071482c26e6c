#include "engine/platform/memory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace quillon {

void KeepFreedMemory() {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD) && defined(M_ARENA_MAX)
  constexpr int kLargestReusedBlock = 32 << 20;  // the most that the allocator accepts
  constexpr int kMostKeptFree = 256 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargestReusedBlock);
  mallopt(M_TRIM_THRESHOLD, kMostKeptFree);
  // Or each thread would keep freed memory of its own.
  mallopt(M_ARENA_MAX, 1);
#endif
}

}  // namespace quillon
