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
  explicit ValueData(T value) : _value(std::move(value)) {}
  virtual ~ValueData() = default;

  // Also removes the listeners.
  void Reset(T value) {
    OnValueChange.Clear();
    SetValue(std::move(value));
  }

  virtual T Value() const { return _value; }
  // Tells nobody.
  virtual void SetValue(T value) { _value = std::move(value); }
  virtual void Update(T value) {
    if (value != _value) Store(std::move(value));
  }

  ChangeEvent<T> OnValueChange;

 protected:
  virtual void Store(T value) {
    const T old = std::exchange(_value, std::move(value));
    OnValueChange(old, _value);
  }

 private:
  T _value;
};

// The first value, and one given to SetValue, may lie outside the bounds.
template <class T>
class BoundedData : public ValueData<T> {
 public:
  BoundedData(T value, T min, T max) : ValueData<T>(value), _min(min), _max(max) {}

  T Min() const { return _min; }
  T Max() const { return _max; }

  // Whether the change would stay within the bounds.
  bool Check(T change) const { return change == 0 || (Sum(change) >= _min && Sum(change) <= _max); }
  void Change(T change) {
    if (change != 0) this->Store(Clamped(Sum(change)));
  }
  void Update(T value) override {
    if (value != this->Value()) this->Store(Clamped(value));
  }

 private:
  using Wide = std::conditional_t<std::integral<T>, __int128_t, T>;

  Wide Sum(T change) const { return static_cast<Wide>(this->Value()) + change; }
  T Clamped(Wide value) const { return static_cast<T>(std::max<Wide>(_min, std::min<Wide>(value, _max))); }

  T _min;
  T _max;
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
