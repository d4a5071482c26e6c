/*
 * Gives watched beings an icon each and moves it towards their place frame by frame. Update first
 * collects what the pins cover, then takes the beings in turn: FreePlace picks a spot and Follow
 * glides the icon there. The children are a pool, in which the nth being found uses the nth icon.
 * Since taken_ fills up along the way, a being earlier in the loop chooses first and later ones
 * stand aside for it.
 */
#include "ui/map/being_icons.h"

#include <algorithm>

#include "engine/core/arithmetic.h"
#include "engine/core/markup.h"
#include "engine/scene/fields.h"
#include "foundation/toolkit/node_tools.h"
#include "ui/kit/bars.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/map/lock_npc_panel.h"
#include "ui/map/map_items.h"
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
  // The speed is worked out only when the goal changes, so that the whole way takes one
  // updateTime: 30 units in 10 seconds make 3 a second. An updateTime shorter than the frame
  // counts as one frame.
  if (std::exchange(goal_, place) != place) speed_ = way / std::max(TimeManage::nInstace->updateTime, seconds);
  const float stride = speed_ * seconds;
  // The last stride lands exactly on the place. A way of 0 takes that branch too, so it never
  // becomes a divisor.
  position = stride < way ? glm::mix(position, place, stride / way) : place;
}

void Item_AI::ShowLife(bool alive) {
  alive_ = alive;
  SetActive(node(), "Veil", !alive);
}

void BeingIcons::Describe(Fields& fields) {
  fields.Reference("pins", pins);
  fields.Value("spacing", spacing_);
}

void BeingIcons::Update(float seconds, bool afresh) {
  const D_Main& world = World();
  const Affine toIcons = node().ToCanvas().Inverse();
  pinned_.clear();
  for (const Node* layer : pins->Children()) {
    const Affine toLayer = toIcons * layer->ToCanvas();
    for (const Node* pin : layer->Children()) {
      if (pin->IsShown()) pinned_.push_back(toLayer.Bounds(pin->Get<MapItem>().Footprint(false)));
    }
  }
  taken_.clear();
  for (const auto& [slot, npcID] : world.loock) {
    const D_Npc* npc = world.npcList.Find(npcID);
    if (!npc) continue;
    auto& icon = GameScript::GetParentItem(node(), Count(taken_)).Get<Item_AI>();
    const Node& drawn = icon.node();
    // The extent includes where the icon stands now; taking that position off leaves a shape
    // around zero, which FreePlace can move to each place it tries.
    const Rect shape = toIcons.Bounds(drawn.Get<ClearOfBars>().CanvasExtent());
    taken_.push_back(FreePlace(OnSea(npc->aiData.Position()), shape.Moved(-Vec2(drawn.position))));
    // An icon that passes to another being is put in place at once, or it would glide over from
    // where the former one stood.
    if (afresh || icon.npcID != npcID) icon.InitData(*npc, taken_.back());
    icon.Follow(*npc, taken_.back(), seconds);
  }
  for (int spare = Count(taken_); spare < node().ChildCount(); ++spare) {
    // Clearing the id makes a being that comes back to this icon be set up anew instead of gliding
    // from its old place.
    node().ChildAt(spare).Get<Item_AI>().npcID = 0;
    node().ChildAt(spare).SetActive(false);
  }
}

// Tries the place itself, then ever further to its right and left: not far for one clear of the pins as well as of
// the other beings, and then as far as it takes for one clear of the other beings.
Vec3 BeingIcons::FreePlace(Vec3 wanted, const Rect& shape) const {
  constexpr float kStepsPerSpacing = 4;
  constexpr int kTriesBesidePins = 13;  // up to one spacing and a half to either side
  const auto beside = [&](int attempt) {
    // Attempts 0, 1, 2, 3 and 4 give steps 0, 1, -1, 2 and -2, so nearer places come first, and
    // right before left.
    const int steps = attempt % 2 ? (attempt + 1) / 2 : -attempt / 2;
    return Vec3(wanted.x + static_cast<float>(steps) * spacing_ / kStepsPerSpacing, wanted.y, wanted.z);
  };
  const auto crowded = [&](const Vec3& place) {
    return std::ranges::any_of(taken_, [&](const Vec3& other) { return Distance(place, other) < spacing_; });
  };
  const auto onAPin = [&](const Vec3& place) {
    const Rect room = shape.Moved(Vec2(place));
    return std::ranges::any_of(pinned_, [&](const Rect& pin) { return pin.Overlaps(room); });
  };
  for (int attempt = 0; attempt < kTriesBesidePins; ++attempt) {
    if (!crowded(beside(attempt)) && !onAPin(beside(attempt))) return beside(attempt);
  }
  // Begins again at the wanted place, now without regard to pins: an icon would rather cover a pin
  // than crowd another being.
  for (int attempt = 0;; ++attempt) {
    const Vec3 place = beside(attempt);
    if (!crowded(place) || (attempt > 0 && place.x == wanted.x))
      return place;  // the latter so far off the map that a step no longer tells
  }
}

}  // namespace quillon
