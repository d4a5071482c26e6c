/*
 * Shows the roads already mastered, and either the research under way or the button that starts
 * one. The world's LockID decides between the two: above 0 it names the road being researched.
 * Choosing a road and starting the speed-up both lead back to InitUI, which redraws the panel from
 * the world.
 */
#include "powers/heaven/road_panel.h"

#include "engine/scene/fields.h"
#include "foundation/toolkit/game_script.h"
#include "foundation/toolkit/node_tools.h"
#include "powers/projects/project_card.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/messages/tips_panel.h"
#include "ui/targets/npc_list_panel.h"
#include "world/record/d_main.h"

namespace quillon {

void RoadPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("nContent", nContent);
  fields.Reference("lockPanel", lockPanel);
  fields.Reference("npcListPanel", npcListPanel);
  fields.Action("ShowAD", [this] { ShowAD(); });
}

void RoadPanel::InitUI() {
  const D_Main& world = World();
  const auto& roads = Tables().roadItem;
  SetText(node(), "tsT", C_Enume::GetTSTips(C_Enume::promptKind::大道));
  TransformEx::HideChilds(*nContent);
  int index = 0;
  for (const int id : world.LockingRoad) ShowItem(GameScript::GetParentItem(*nContent, index++), roads[id]);
  // After the loop index equals the number of mastered roads, so three of twelve read 3/12 and 0
  // brings up the tip.
  SetText(node(), "countT", fmt::format("已悟透 {}/{}", index, roads.size()));
  SetActive(node(), "tipT", index == 0);

  const bool researching = world.LockID > 0;
  lockPanel->SetActive(researching);
  SetActive(node(), "Idle", !researching);
  SetActive(node(), "addBtn", !researching);
  BindButton(node(), "addBtn", [this] { ChooseRoad(); });
  if (researching) ShowResearch();
}

void RoadPanel::ShowItem(const Node& row, const C_Road_item& road) {
  SetSprite(row, "icon", ImageManager::GetRoad(road.id));
  SetText(row, "nameT", road.name);
  SetText(row, "descT", road.desc);
}

void RoadPanel::ShowResearch() const {
  D_Main& world = World();
  const C_Road_item& road = Tables().roadItem[world.LockID];
  const int rate = world.AddLockExp();
  // The remainder is cut to whole years: with 100 needed, 35 done and a rate of 10, 65 / 10 gives
  // 6. A rate of 0 shows 0 years instead of dividing by zero.
  const int64_t years = rate == 0 ? 0 : (int64_t{road.total_anal} - world.lockExp) / rate;
  // The speed-up is offered until lockAD is 1, when its label becomes empty.
  ShowProject(*lockPanel, {.picture = ImageManager::GetRoad(road.id),
                           .name = road.name,
                           .done = world.lockExp,
                           .total = road.total_anal,
                           .timeLeft = fmt::format("预计剩余:{}年", years),
                           .speedUp = world.lockAD == 1 ? "" : "加速"});
}

void RoadPanel::ChooseRoad() {
  std::vector<const C_Road_item*> remaining;
  for (const C_Road_item& road : Tables().roadItem) {
    // The picker receives pointers into Tables(), so the rows must stay in place while it is in
    // use.
    if (!World().HasRoad(road.id)) remaining.push_back(&road);
  }
  npcListPanel->Init_Road(remaining, [this] { InitUI(); });
}

void RoadPanel::ShowAD() {
  GameScript::ShowAD([this] {
    // The speed-up is set in the callback and not by the press itself; InitUI follows it so that
    // the card shows the new state.
    World().SetLoackAD();
    InitUI();
    ShowNotice("广告", "加速已启动!");
  });
}

}  // namespace quillon
