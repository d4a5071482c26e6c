/*
 * Lets a list lay itself out for two frames, fixes its rows where they then stand, and from then
 * on switches the registered ones on and off by their height on the canvas. InitData starts a new
 * round, and AddObj registers the rows for it. When AddObj meets a known parent it puts back the
 * box that Freeze changed, so the flow can work again until the next freeze.
 */
#include "ui/lists/show_item.h"

#include <algorithm>

#include "engine/scene/fields.h"

namespace quillon {

void ShowItemManager::Describe(Fields& fields) {
  fields.Value("minY", minY);
  fields.Value("maxY", maxY);
}

void ShowItemManager::InitData() {
  z = 0;
  initData = false;
  objs.clear();
}

void ShowItemManager::AddObj(Node& obj) {
  objs.emplace_back(&obj);
  Node& parent = *obj.Parent();
  const auto known = std::ranges::find(containers_, Handle(&parent), &Container::node);
  if (known == containers_.end()) return containers_.push_back({&parent, parent.GetBox()});
  parent.EditBox() = known->box;
  if (known->box.flow == Flow::None) return;
  for (Node* row : parent.Children()) row->position = Vec3(0);
}

// Notes the places of all children before it edits the parent's box. Each row then gets its noted
// size and is shifted by as much as its corner is off.
void ShowItemManager::Freeze() const {
  for (const Container& container : containers_) {
    if (!container.node) continue;
    Node& parent = *container.node;
    std::vector<std::pair<Node*, Rect>> places;
    for (Node* row : parent.Children()) places.emplace_back(row, row->ToParent().Bounds({{0, 0}, row->Size()}));
    parent.SetSize(parent.Size());
    parent.EditBox().flow = Flow::None;
    for (const auto& [row, place] : places) {
      row->SetSize(place.max - place.min);
      row->position += Vec3(place.min - row->ToParent().Bounds({{0, 0}, row->Size()}).min, 0);
    }
  }
}

void ShowItemManager::OnFrame(float /*seconds*/) {
  constexpr int kSettlingFrames = 2;
  // Two frames pass while z goes from 0 to 2; the third one freezes.
  if (z < kSettlingFrames) return void(++z);
  if (!std::exchange(initData, true)) Freeze();
  if (!isJud) return;
  for (const auto& obj : objs) {
    if (!obj) continue;
    const float y = obj->CanvasBounds().Centre().y;
    Show(*obj, minY < y && y < maxY);
  }
}

void ShowItem::Describe(Fields& fields) {
  fields.Reference("nManager", nManager);
  fields.Action("InitManager", [this] { InitManager(); });
}

}  // namespace quillon
