// Work shared out over a few threads for the length of one call.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <thread>
#include <vector>

namespace quillon {

// How many threads, the caller's included, help with `count` items: as many as there are cores, and no more than
// `most` or than there are items, but at least one.
inline size_t ThreadsFor(size_t count, size_t most) {
  return std::max<size_t>(std::min<size_t>({count, std::thread::hardware_concurrency(), most}), 1);
}

// Calls `work(index, thread)` once for each index below `count`, on `threads` threads, and returns when all calls
// have. `thread` tells the threads apart, from 0 for the caller's own.
template <class Work>
void ShareOut(size_t count, size_t threads, const Work& work) {
  std::atomic<size_t> next = 0;
  const auto takeTurns = [&](size_t thread) {
    for (size_t index = next++; index < count; index = next++) work(index, thread);
  };
  std::vector<std::jthread> helpers;
  for (size_t thread = 1; thread < threads; ++thread) helpers.emplace_back(takeTurns, thread);
  takeTurns(0);
}

}  // namespace quillon
