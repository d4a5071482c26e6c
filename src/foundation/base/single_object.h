// The base of a service that has one instance, made when it is first asked for.
// It is used on the main thread only.
#pragma once

namespace quillon {

template <class T>
class SingleObject {
 public:
  SingleObject(const SingleObject&) = delete;
  SingleObject& operator=(const SingleObject&) = delete;

  static T& Instance() {
    static T _instance;
    return _instance;
  }

 protected:
  SingleObject() = default;
  ~SingleObject() = default;
};

}  // namespace quillon
