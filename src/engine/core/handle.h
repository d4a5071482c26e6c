// Weak references to scene objects. Parents own their children; everything else holds a Handle, which turns empty
// when its object ends and throws, instead of dangling, when it is used after that.
#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>

namespace quillon {

[[noreturn]] void FailOnEmptyHandle(const std::type_info& pointerType);

class Object {
 public:
  Object() = default;
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { Expire(); }

 protected:
  void Expire() { *alive_ = false; }

 private:
  template <class T>
  friend class Handle;

  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// T may be incomplete wherever the handle is only held, tested or read.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* object) : object_(object), alive_(object ? static_cast<const Object*>(object)->alive_ : nullptr) {}

  T* Get() const { return alive_ && *alive_ ? object_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!Get()) FailOnEmptyHandle(typeid(T*));
    return *object_;
  }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }

 private:
  T* object_ = nullptr;
  std::shared_ptr<const bool> alive_;
};

}  // namespace quillon
