#include "ui/map/being_icons.h"

#include <algorithm>

#include "engine/core/arithmetic.h"
#include "engine/core/markup.h"
#include "engine/scene/fields.h"
#include "foundation/toolkit/node_tools.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/map/lock_npc_panel.h"
#include "ui/map/map_space.h"
#include "world/record/d_main.h"
#include "world/time/time_manage.h"

namespace quillon {

void Item_AI::Describe(Fields& fields) {
  fields.Reference("lockNpcPanel", lockNpcPanel);
  fields.Action("OpenCard", [this] { lockNpcPanel->ShowLockNpc(World().npcList[npcID]); });
}

void Item_AI::InitData(const D_Npc& npc, Vec3 place) {
  npcID = npc.id;
  node().position = goal_ = place;
  SetSprite(node(), "icon", ImageManager::GetFigure(npc));
  SetText(node(), "Btn/nameT", Plain(npc.name));
  ShowLife(npc.IsAlive());
}

void Item_AI::Follow(const D_Npc& npc, Vec3 place, float seconds) {
  if (alive_ != npc.IsAlive()) ShowLife(npc.IsAlive());
  Vec3& position = node().position;
  const float way = glm::distance(position, place);
  if (std::exchange(goal_, place) != place) speed_ = way / std::max(TimeManage::nInstace->updateTime, seconds);
  const float stride = speed_ * seconds;
  position = stride < way ? glm::mix(position, place, stride / way) : place;
}

void Item_AI::ShowLife(bool alive) {
  alive_ = alive;
  SetActive(node(), "Veil", !alive);
}

void BeingIcons::Describe(Fields& fields) { fields.Value("spacing", spacing_); }

void BeingIcons::Update(float seconds, bool afresh) {
  const D_Main& world = World();
  taken_.clear();
  for (const auto& [slot, npcID] : world.loock) {
    const D_Npc* npc = world.npcList.Find(npcID);
    if (!npc) continue;
    auto& icon = GameScript::GetParentItem(node(), Count(taken_)).Get<Item_AI>();
    taken_.push_back(FreePlace(OnSea(npc->aiData.Position())));
    if (afresh || icon.npcID != npcID) icon.InitData(*npc, taken_.back());
    icon.Follow(*npc, taken_.back(), seconds);
  }
  for (int spare = Count(taken_); spare < node().ChildCount(); ++spare) {
    node().ChildAt(spare).Get<Item_AI>().npcID = 0;
    node().ChildAt(spare).SetActive(false);
  }
}

// Tries the place itself, then ever further to its right and left.
Vec3 BeingIcons::FreePlace(Vec3 wanted) const {
  constexpr float kStepsPerSpacing = 4;
  Vec3 place = wanted;
  const auto crowds = [&](const Vec3& other) { return Distance(place, other) < spacing_; };
  for (int attempt = 1; std::ranges::any_of(taken_, crowds); ++attempt) {
    const int steps = attempt % 2 ? (attempt + 1) / 2 : -attempt / 2;
    place.x = wanted.x + static_cast<float>(steps) * spacing_ / kStepsPerSpacing;
    if (place.x == wanted.x) break;  // so far off the map that a step no longer tells
  }
  return place;
}

}  // namespace quillon
