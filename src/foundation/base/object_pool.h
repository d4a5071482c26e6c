// A stock of objects for reuse, one for each type. The last one given back is the first handed out,
// in the state in which it was left.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "foundation/base/single_object.h"

namespace quillon {

template <class T>
class ObjectPool : public SingleObject<ObjectPool<T>> {
 public:
  std::unique_ptr<T> Alloc() {
    return Alloc([] { return std::make_unique<T>(); });
  }
  // Null when the pool is empty and there is no factory.
  std::unique_ptr<T> Alloc(const std::function<std::unique_ptr<T>()>& factory) {
    if (_object_stack.empty()) return factory ? factory() : nullptr;
    std::unique_ptr<T> object = std::move(_object_stack.back());
    _object_stack.pop_back();
    return object;
  }

  void Deloc(std::unique_ptr<T> object) {
    if (object) _object_stack.push_back(std::move(object));
  }
  void Deloc(std::vector<std::unique_ptr<T>> objects) {
    for (std::unique_ptr<T>& object : objects) Deloc(std::move(object));
  }

 private:
  std::vector<std::unique_ptr<T>> _object_stack;
};

}  // namespace quillon
