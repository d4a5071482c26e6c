/*
 * Two queues of pointers share out the objects held in events_: Alloc takes a free one or makes
 * one, Append sets it waiting, and Remove hands it back through Deloc. A deque that grows only at
 * its end never moves its elements, so those pointers stay valid.
 */
#include "foundation/base/event_queue.h"

#include "engine/core/arithmetic.h"
#include "engine/core/log.h"

namespace quillon {

void EventData::Init(JsonTable table) {
  DataTool::Parse(table, "name", name);
  if (const JsonObject* saved = DataTool::FindObject(table, "args")) args = *saved;
}

JsonObject EventData::Pack() const { return {{"name", name}, {"args", args}}; }

int EventMgr::Count() const { return ToInt(use_queue.size()); }

EventData& EventMgr::First() const {
  if (use_queue.empty()) Fail("The event queue is empty");
  return *use_queue.front();
}

EventData& EventMgr::Alloc() {
  if (free_queue.empty()) return events_.emplace_back();
  EventData& data = *free_queue.front();
  free_queue.pop_front();
  return data;
}

void EventMgr::Deloc(EventData& data) {
  // Reset clears the arguments but not the name, which can still be read from the event that
  // Remove returns.
  data.Reset();
  free_queue.push_back(&data);
}

EventData* EventMgr::Remove() {
  if (use_queue.empty()) return nullptr;
  EventData* data = use_queue.front();
  use_queue.pop_front();
  Deloc(*data);
  return data;
}

void EventMgr::Init(JsonTable table) {
  while (!use_queue.empty()) Remove();
  const JsonArray* saved = DataTool::FindArray(table, "uses");
  if (!saved) return;
  for (const JsonValue& element : *saved) {
    EventData& data = Alloc();
    // An element that is no object gives null here, and still takes its place in the queue.
    data.Init(element.if_object());
    Append(data);
  }
}

JsonObject EventMgr::Pack() const {
  JsonArray uses;
  for (const EventData* data : use_queue) uses.emplace_back(data->Pack());
  JsonObject table;
  table["uses"] = std::move(uses);
  return table;
}

}  // namespace quillon
