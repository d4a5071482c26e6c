/*
 * Turns records into pins on the map and opens their cards. MapPins calls Show with the marker
 * that lies on top, and Show has the subclass's Fill set the picture and store the card's texts. A
 * tap leads to OpenCard, which fills again and hands the stored texts to the panel. The subclasses
 * differ in where Fill finds its data and in the texts it makes of them.
 */
#include "ui/map/map_items.h"

#include <algorithm>

#include "engine/core/markup.h"
#include "engine/scene/fields.h"
#include "engine/widgets/image.h"
#include "foundation/toolkit/number_text.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/kit/labels.h"
#include "ui/map/lock_npc_panel.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

constexpr int kLargestCount = 99;

}  // namespace

void MapItem::Describe(Fields& fields) {
  fields.Reference("lockNpcPanel", lockNpcPanel);
  fields.Action("OpenCard", [this] { OpenCard(); });
}

void MapItem::Show(const MapMarker& marker, Vec3 at, int pile) {
  node().position = at;
  // A pin that was hidden is filled even for the same id, since its record may have changed in the
  // meantime.
  if (std::exchange(id, marker.id) != marker.id || !node().IsActive()) Fill(id);
  if (std::exchange(pile_, pile) != pile) {
    SetActive(node(), "Count", pile > 1);
    // A pile of 150 reads 99, and a single thing shows no count.
    SetText(node(), "Count/Text", std::to_string(std::min(pile, kLargestCount)));
  }
  node().SetActive(true);
}

void MapItem::CleanData() { node().SetActive(false); }

Rect MapItem::Footprint(bool asCounted) const {
  const Affine toParent = node().ToParent();
  Rect room = toParent.Bounds({{0, 0}, node().Size()});
  for (const std::string_view part : {"Picture", "Count"}) {
    const Node& child = node().Child(part);
    // A child's box is carried into this node's space and from there into the parent's. With
    // asCounted even hidden parts are included, so MapPins can reserve the same room whether or
    // not a count is showing.
    if (child.IsActive() || asCounted) room = room.Union((toParent * child.ToParent()).Bounds({{0, 0}, child.Size()}));
  }
  return room;
}

void MapItem::ShowTappable(bool tappable) const { SetActive(node(), "Btn", tappable); }

void MapItem::SetCard(std::string name, std::string body, std::string level) {
  name_ = std::move(name);
  body_ = std::move(body);
  level_ = std::move(level);
}

void MapItem::OpenCard() {
  // An upgrade changes the record and leaves the layer as it is.
  Fill(id);
  lockNpcPanel->ShowLock(Plain(name_), body_, level_, node().Get<Image>("Picture").GetSprite());
  // Calls a copy, because the callback from MapPins rebuilds the pins and may give this very item
  // a new onOpened while the old one is still running.
  if (const auto opened = onOpened) opened();
}

void Map_Goods_Item::Fill(int recordID) { InitUI_Goods(World().goods[recordID]); }

void Map_Goods_Item::InitUI_Goods(const D_Goods& goods) {
  SetSprite(node(), "Picture", ImageManager::GetGoods(goods));
  SetCard(goods.name, "战力:" + GameScript::Value_Int_AddUnit(goods.att), Tables().equipLevel[goods.level].name);
}

void FD_Item::Fill(int recordID) { InitUI_Cave(World().dCave[recordID]); }

void FD_Item::InitUI_Cave(const D_Cave& cave) {
  SetSprite(node(), "Picture", ImageManager::GetCave(cave));
  SetCard(cave.name, fmt::format("{}:{}%", Tables().caveChar[cave.charID].name, cave.value),
          Tables().caveLevel[cave.level].name);
}

void Map_Food_Item::Fill(int recordID) {
  const std::vector<D_Food>& lying = World().mapFood;
  // Food lies in a plain list and is searched for by id; if it is gone, the picture and texts stay
  // as they were.
  if (const auto food = std::ranges::find(lying, recordID, &D_Food::id); food != lying.end()) InitUI_Food(*food);
}

void Map_Food_Item::InitUI_Food(const D_Food& food) {
  SetSprite(node(), "Picture", ImageManager::GetFood(food.tp));
  SetCard(food.name, EffectLabel(food), "灵宝");
}

// The empty level makes the panel hide that label. The picture is left as the scene has it.
void Map_HM_Item::InitUI_HM() { SetCard("鸿蒙紫气", "辅助生灵功德成圣", ""); }

}  // namespace quillon
