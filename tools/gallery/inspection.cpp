#include "engine/scene/walk.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "gallery/gallery.h"
#include "ui/kit/form_control.h"

namespace quillon {
namespace {

constexpr float kTolerance = 1;

// What belongs together on the screen: a sheet, a layer of its own, one of the scene's top nodes, or the map,
// which slides beneath the buttons that lie over it.
const Node* ScreenOf(const Node* node) {
  const auto isScreen = [](const Node& each) {
    if (const auto* view = each.TryGet<ScrollView>(); view && !view->Viewport().clips) return true;
    return each.layer || each.TryGet<FormControl>() || each.TryGet<PopIn>() || !each.Parent()->Parent();
  };
  while (!isScreen(*node)) node = node->Parent();
  return node;
}

bool Encloses(const Rect& outer, const Rect& inner) {
  return glm::all(glm::lessThanEqual(outer.min - kTolerance, inner.min)) &&
         glm::all(glm::lessThanEqual(inner.max, outer.max + kTolerance));
}

// A text that is as large as its content has no box of its own to leave, so its card's or sheet's counts.
bool LeavesItsGround(const Node& text) {
  for (const Node* ground = text.Parent(); ground->Parent(); ground = ground->Parent()) {
    if (ground->clips) return false;
    const auto* image = ground->TryGet<Image>();
    if (!(image && image->GetSprite() && image->GetSprite()->IsSliced()) && !ground->TryGet<PopIn>()) continue;
    const Rect bounds = text.CanvasBounds();
    const Rect box = ground->CanvasBounds();
    return !Encloses({{box.min.x, bounds.min.y}, {box.max.x, bounds.max.y}}, bounds);
  }
  return false;
}

std::string FaultOf(const Node& node, const Placement& placement) {
  if (const auto* image = node.TryGet<Image>(); image && image->IsSpriteMissing()) return "its sprite is missing";
  if (const auto* text = node.TryGet<Text>(); text && !text->GetText().empty()) {
    if (!text->MissingGlyphs().empty()) return "the font lacks " + text->MissingGlyphs();
    if (text->Overflows() || LeavesItsGround(node)) return fmt::format("\"{}\" leaves its box", text->ShownText());
  }
  const Rect bounds = node.CanvasBounds();
  const auto* button = node.TryGet<Button>();
  if (!button || !button->sinks || !placement.clip.Contains(bounds.Centre())) return {};
  const Node* hit = Stage::Current().input.HitTest(bounds.Centre());
  if (hit == &node || (hit && ScreenOf(hit) != ScreenOf(&node))) return {};
  return "a tap on it reaches " + (hit ? hit->Path() : "nothing");
}

}  // namespace

std::vector<std::string> InspectScreen() {
  std::vector<std::string> faults;
  for (const auto& visit : Walk::InDrawingOrder(Stage::Current().Root())) {
    const std::string fault = FaultOf(*visit.node, visit.placement);
    if (!fault.empty()) faults.push_back(visit.node->Path() + ": " + fault);
  }
  return faults;
}

}  // namespace quillon
