// An event with any number of listeners, called in the order in which they were added.
#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace quillon {

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns the key under which the listener can be removed.
  int Add(Listener listener) {
    listeners_.emplace_back(++lastKey_, std::move(listener));
    return lastKey_;
  }
  void Remove(int key) {
    std::erase_if(listeners_, [key](const auto& entry) { return entry.first == key; });
  }
  void Clear() { listeners_.clear(); }
  bool Empty() const { return listeners_.empty(); }

  // Calls a copy of the list, since a listener may add or remove listeners, itself included.
  void operator()(Args... args) const {
    for (const auto& entry : std::vector(listeners_)) entry.second(args...);
  }

 private:
  std::vector<std::pair<int, Listener>> listeners_;
  int lastKey_ = 0;
};

}  // namespace quillon
