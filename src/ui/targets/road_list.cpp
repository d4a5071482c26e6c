// The target form's list of roads to research.
#include "foundation/toolkit/node_tools.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/targets/npc_list_panel.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {

// Refills the content node with one row for each road, in list order. Choosing a row locks the
// road in by its id, runs the callback if one was given, refreshes the view and closes the panel.
void NpcListPanel::Init_Road(const std::vector<const C_Road_item*>& roadList, const Callback& back) {
  Node& content = Enter(uiType::其他, "大道", C_Enume::GetTSTips(C_Enume::promptKind::大道)).Child("Viewport/Content");
  SetActive(node(), "FindPanel", false);
  tipT->node().SetActive(false);
  HidContent(content);
  const int64_t rate = World().AddLockExp();
  for (int index = 0; const C_Road_item* road : roadList) {
    const Node& row = GameScript::GetParentItem(content, index++);
    SetSprite(row, "icon", ImageManager::GetRoad(road->id));
    SetText(row, "nameT", road->name);
    SetText(row, "descT", road->desc);
    // Rounds the years up: a total of 100 at a rate of 30 shows (100 + 29) / 30 = 4. A rate of
    // zero or less shows 0, which avoids dividing by it.
    SetText(row, "attT", fmt::format("预计{}年", rate > 0 ? (road->total_anal + rate - 1) / rate : 0));
    BindButton(row, "Btn", [this, id = road->id, back] {
      World().SetLockingRoad(id);
      if (back) back();
      View().UpdateDown();
      Close();
    });
  }
}

}  // namespace quillon
