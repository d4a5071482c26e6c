// A queue of named events that is saved with the world. Event objects are recycled: one is either waiting, free,
// or in a caller's hand, and the queue owns it throughout.
#pragma once

#include <deque>
#include <string>

#include "foundation/codec/data_tool.h"

namespace quillon {

struct EventData {
  void Reset() { args.clear(); }
  void Init(JsonTable table);
  JsonObject Pack() const;

  std::string name;  // the key of its handler
  JsonObject args;
};

class IEventMgr {
 public:
  virtual ~IEventMgr() = default;

  virtual int Count() const = 0;
  // Throws when the queue is empty.
  virtual EventData& First() const = 0;
  virtual EventData& Alloc() = 0;
  virtual void Deloc(EventData& data) = 0;
  // Takes an event that Alloc gave.
  virtual void Append(EventData& info) = 0;
  // Frees the first event and returns it, good until the next Alloc; null when the queue is empty.
  virtual EventData* Remove() = 0;
};

class EventMgr : public IEventMgr {
 public:
  EventMgr() = default;
  EventMgr(const EventMgr&) = delete;
  EventMgr& operator=(const EventMgr&) = delete;

  int Count() const override;
  EventData& First() const override;
  EventData& Alloc() override;
  void Deloc(EventData& data) override;
  void Append(EventData& info) override { use_queue.push_back(&info); }
  EventData* Remove() override;

  // Empties the queue, then reads the saved events.
  void Init(JsonTable table = nullptr);
  JsonObject Pack() const;

 private:
  std::deque<EventData> events_;
  std::deque<EventData*> use_queue;
  std::deque<EventData*> free_queue;
};

}  // namespace quillon
