// A service of the platform that a test, or a port, may replace. The service names its usual form in Default().
#pragma once

#include <utility>

namespace quillon {

template <class Service>
class Replaceable {
 public:
  virtual ~Replaceable() = default;

  static Service& Current() { return substitute_ ? *substitute_ : Service::Default(); }

  // While one of these lives, Current() is the given service.
  class Substitute {
   public:
    explicit Substitute(Service& service) : previous_(std::exchange(substitute_, &service)) {}
    Substitute(const Substitute&) = delete;
    Substitute& operator=(const Substitute&) = delete;
    ~Substitute() { substitute_ = previous_; }

   private:
    Service* previous_;
  };

 private:
  static inline Service* substitute_ = nullptr;
};

}  // namespace quillon
