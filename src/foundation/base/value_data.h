// Values that tell their listeners when they change, and numbers that also stay within bounds.
// The namespaces are inline, so quillon::IntData and Tessel::Base::IntData are one class.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/core/arithmetic.h"
#include "engine/core/event.h"

namespace quillon::inline Tessel::inline Base {

// Takes the old value and the new.
template <class T>
using ChangeEvent = Event<T, T>;
template <class T>
using DataChangeEvent = ChangeEvent<T>;

template <class T>
class ValueData {
 public:
  explicit ValueData(T value) : value_(std::move(value)) {}
  virtual ~ValueData() = default;

  // Also removes the listeners.
  void Reset(T value) {
    OnValueChange.Clear();
    SetValue(std::move(value));
  }

  virtual T Value() const { return value_; }
  // Tells nobody.
  virtual void SetValue(T value) { value_ = std::move(value); }
  virtual void Update(T value) {
    if (value != value_) Store(std::move(value));
  }

  ChangeEvent<T> OnValueChange;

 protected:
  virtual void Store(T value) {
    const T old = std::exchange(value_, std::move(value));
    OnValueChange(old, value_);
  }

 private:
  T value_;
};

// The first value, and one given to SetValue, may lie outside the bounds.
template <class T>
class BoundedData : public ValueData<T> {
 public:
  BoundedData(T value, T min, T max) : ValueData<T>(value), min_(min), max_(max) {}

  T Min() const { return min_; }
  T Max() const { return max_; }

  // Whether the change would stay within the bounds.
  bool Check(T change) const { return change == 0 || (Sum(change) >= min_ && Sum(change) <= max_); }
  void Change(T change) {
    if (change != 0) this->Store(Clamped(Sum(change)));
  }
  void Update(T value) override {
    if (value != this->Value()) this->Store(Clamped(value));
  }

 private:
  using Wide = std::conditional_t<std::integral<T>, __int128_t, T>;

  Wide Sum(T change) const { return static_cast<Wide>(this->Value()) + change; }
  T Clamped(Wide value) const { return static_cast<T>(std::max<Wide>(min_, std::min<Wide>(value, max_))); }

  T min_;
  T max_;
};

using IntData = BoundedData<int>;
using LongData = BoundedData<int64_t>;

// Also tells when its whole part changes.
class FloatData : public BoundedData<float> {
 public:
  using BoundedData::BoundedData;

  int Intv() const { return ToInt(Value()); }

  ChangeEvent<int> OnIntvChange;

 protected:
  void Store(float value) override {
    const int old = Intv();
    BoundedData::Store(value);
    if (Intv() != old) OnIntvChange(old, Intv());
  }
};

}  // namespace quillon::inline Tessel::inline Base
