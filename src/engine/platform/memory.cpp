#include "engine/platform/memory.h"

#if __has_include(<malloc.h>)
#include <malloc.h>
#endif

namespace quillon {

void KeepFreedMemory() {
#if defined(M_MMAP_THRESHOLD) && defined(M_TRIM_THRESHOLD)
  constexpr int kLargestReusedBlock = 32 << 20;  // the most that the allocator accepts
  constexpr int kMostKeptFree = 256 << 20;
  mallopt(M_MMAP_THRESHOLD, kLargestReusedBlock);
  mallopt(M_TRIM_THRESHOLD, kMostKeptFree);
#endif
}

}  // namespace quillon
