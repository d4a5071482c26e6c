#include "ui/components/model_click.h"

#include "engine/scene/fields.h"
#include "ui/kit/map_taps.h"
#include "ui/messages/tips_control.h"
#include "world/record/d_main.h"

namespace quillon {

void ModelClick::Describe(Fields& fields) { fields.Binding("onOpen", onOpen); }

void ModelClick::OnClick(const PointerEvent& event) { isShow |= event.button == PointerButton::Left && isClick_Map(); }

// A frame later, for the same tap may have opened a panel.
void ModelClick::OnFrame(float /*seconds*/) {
  if (!std::exchange(isShow, false) || !isClick_Map()) return;
  constexpr int kRoad = C_Enume::road_item::时间之道;
  if (!World().HasRoad(kRoad)) return Toast("请先开启:" + C_Enume::RoadName(kRoad));
  onOpen();
}

}  // namespace quillon
