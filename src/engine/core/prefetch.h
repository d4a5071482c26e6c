// Asking the memory ahead for what a walk will soon read, where the walk is too irregular for the machine to guess.
#pragma once

#include <cstdint>

namespace quillon {

// Every cache line of [begin, end). A function that does nothing but ask the memory has no effect that the compiler
// can see, so a call to one is dropped as dead: this one, and every function that only passes on to it, must be
// inlined where the asking is meant.
[[gnu::always_inline]] inline void PrefetchLines(const void* begin, const void* end) {
  constexpr uintptr_t kLine = 64;
  const uintptr_t last = reinterpret_cast<uintptr_t>(end);
  for (uintptr_t line = reinterpret_cast<uintptr_t>(begin) & ~(kLine - 1); line < last; line += kLine) {
    __builtin_prefetch(reinterpret_cast<const void*>(line));
  }
}

}  // namespace quillon
