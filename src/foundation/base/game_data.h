// The tree of saved records. A main record is the root of a save and owns its calendar and event queue; every other
// record knows the main record that it belongs to. The world's records derive from UnitData<ChiefData>.
#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <memory>

#include "engine/core/log.h"
#include "foundation/base/calendars.h"
#include "foundation/base/event_queue.h"
#include "foundation/codec/save_data.h"

namespace quillon {

template <class... Values>
using GameNotifyEvent = std::function<void(Values...)>;

class GameData : public SaveData {
 public:
  virtual void Reset() {}

  template <class... Values>
  static void DoNotifyEvent(const GameNotifyEvent<Values...>& notify, std::type_identity_t<Values>... values) {
    if (notify) notify(values...);
  }
};

template <std::derived_from<ITimeMgr> T1, std::derived_from<IEventMgr> T2>
class MainData : public GameData {
 public:
  T1& TimeMgr() { return time_mgr; }
  T2& EventMgr() { return event_mgr; }

 protected:
  T1 time_mgr;
  T2 event_mgr;
};

// T0 is the main record's class, and may be incomplete.
template <class T0, class T1, class T2>
class ViceData : public GameData {
 public:
  explicit ViceData(T0& main) : main_(&main) {}
  // A record that never asks for its main record may do without one.
  explicit ViceData(T0* main = nullptr) : main_(main) {}

  T0& Main() const {
    if (!main_) Fail("The record belongs to no world");
    return *main_;
  }

 private:
  T0* main_;
};

template <class T0, class T1, class T2, class T3>
class ViceMgr : public ViceData<T0, T1, T2> {
 public:
  using ViceData<T0, T1, T2>::ViceData;

  auto& Datas() { return datas; }

  virtual T3* GetData(int id) {
    const auto found = datas.find(id);
    return found == datas.end() ? nullptr : found->second.get();
  }
  virtual void Remove(int id) { datas.erase(id); }

 protected:
  tsl::ordered_map<int, std::shared_ptr<T3>> datas;
};

}  // namespace quillon

namespace quillon::inline Tessel::inline Base {

class BaseData : public MainData<DateMgr, quillon::EventMgr> {
 public:
  BaseData() {
    time_mgr.OnDayChange.Add([this] { NextDay(); });
    time_mgr.OnMonthChange.Add([this] { NextMonth(); });
    time_mgr.OnYearChange.Add([this] { NextYear(); });
  }

  virtual void NextDay() {}
  virtual void NextMonth() {}
  virtual void NextYear() {}
};

template <class T>
class UnitData : public ViceData<T, DateMgr, EventMgr> {
 public:
  using ViceData<T, DateMgr, EventMgr>::ViceData;

  virtual void NextDay() {}
  virtual void NextMonth() {}
  virtual void NextYear() {}
};

template <class T0, class T1>
class UnitMgr : public ViceMgr<T0, DateMgr, EventMgr, T1> {
 public:
  using ViceMgr<T0, DateMgr, EventMgr, T1>::ViceMgr;

  virtual void NextDay() { Tell(&T1::NextDay); }
  virtual void NextMonth() { Tell(&T1::NextMonth); }
  virtual void NextYear() { Tell(&T1::NextYear); }

 private:
  void Tell(void (T1::*hook)()) {
    for (const auto& entry : this->datas) std::invoke(hook, *entry.second);
  }
};

}  // namespace quillon::inline Tessel::inline Base
