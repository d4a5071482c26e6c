/*
 * Sets up the root of a save, either empty for a new slot or from an archive. Both ways begin with
 * Reset, so nothing of an earlier game remains.
 */
#include "world/save/chief_data.h"

#include "foundation/codec/archive.h"
#include "world/record/d_main.h"

namespace quillon {

ChiefData::ChiefData() : dMain(std::make_unique<D_Main>(*this)) {}

ChiefData::~ChiefData() = default;

void ChiefData::Create(const JsonObject& args) {
  const JsonValue* node = args.if_contains("index");
  const std::optional<int> slot = node ? DataTool::FromNode<int>(*node) : std::nullopt;
  // Checked before Reset, so that a call without a slot leaves the root as it was.
  if (!slot) Fail("A new save needs its slot under \"index\"");
  Reset();
  index = *slot;
  time_mgr.Init(0);
  event_mgr.Init();
}

void ChiefData::Keys(Archive& archive) {
  if (archive.IsReading()) Reset();
  // The date passes through a local because the calendar takes it only through Init, which runs
  // before the events and the world are read.
  int date = time_mgr.CurrentDate();
  archive("time", date);
  if (archive.IsReading()) time_mgr.Init(date);
  archive("event", event_mgr);
  archive.Keep("index", index);
  archive("main", *dMain);
}

}  // namespace quillon
