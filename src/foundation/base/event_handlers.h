// Working off the event queue: a dispatcher hands the first event to the handler of its name, and the event stays
// first until that handler finishes.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "foundation/base/game_data.h"

namespace quillon {

template <class T>
class EventHdlr {
 public:
  explicit EventHdlr(T& main) : main(main) {}
  virtual ~EventHdlr() = default;

  // Whether the handler has taken the event in hand.
  bool Handle(EventData* event) {
    if (!event) return false;
    data = event;
    if (OnHandle()) return true;
    data = nullptr;
    return false;
  }

  virtual void Finish() {
    if (!data) return;
    OnFinish();
    data = nullptr;
  }

 protected:
  virtual bool OnHandle() = 0;
  virtual void OnFinish() = 0;

  T& main;
  EventData* data = nullptr;  // the event in hand
};

template <class T>
class IEventDspr {
 public:
  virtual ~IEventDspr() = default;

  virtual std::shared_ptr<EventHdlr<T>> GetHandler(const std::string& name) const = 0;
  virtual void RegHandler(const std::string& name, std::shared_ptr<EventHdlr<T>> handler) = 0;
  virtual void URegHandler(const std::string& name) = 0;
};

}  // namespace quillon

namespace quillon::inline Tessel::inline Base {

class BaseHdlr : public EventHdlr<BaseData> {
 public:
  using EventHdlr::EventHdlr;

 protected:
  bool OnHandle() override { return true; }
  void OnFinish() override { main.EventMgr().Remove(); }
};

class BaseDspr : public IEventDspr<BaseData> {
 public:
  using Handler = std::shared_ptr<EventHdlr<BaseData>>;

  explicit BaseDspr(BaseData& main) : main(main) {}

  bool Enable() const { return main.EventMgr().Count() > 0; }

  // Only while Enable. An event that no handler takes is dropped.
  bool Dispatch() {
    EventData& event = main.EventMgr().First();
    if (const Handler handler = GetHandler(event.name); handler && handler->Handle(&event)) return true;
    main.EventMgr().Remove();
    return false;
  }

  Handler GetHandler(const std::string& name) const override {
    const auto found = handlers.find(name);
    return found == handlers.end() ? nullptr : found->second;
  }
  void RegHandler(const std::string& name, Handler handler) override { handlers[name] = std::move(handler); }
  void URegHandler(const std::string& name) override { handlers.erase(name); }

 private:
  BaseData& main;
  std::map<std::string, Handler> handlers;
};

}  // namespace quillon::inline Tessel::inline Base
