#include <algorithm>
#include <cctype>

#include "engine/scene/walk.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"
#include "gallery/gallery.h"
#include "powers/bonuses/res_panel.h"
#include "ui/kit/bars.h"
#include "ui/kit/form_control.h"
#include "ui/map/being_icons.h"
#include "ui/map/map_items.h"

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
  if (placement.tint.a <= 0) return {};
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

// A sheet is what a PopIn makes appear over a backdrop of its own.
bool IsSheet(const Node& node) { return node.TryGet<PopIn>() && node.Find("Backdrop"); }

bool Drawn(const Walk::Visit& visit) {
  return visit.placement.tint.a > 0 && !visit.placement.clip.Empty() &&
         (visit.node->TryGet<Image>() || visit.node->TryGet<Text>());
}

// A sheet as wide as a sheet beneath it hides that one whole, and the screen behind them is dimmed once.
void LowerSheetsShowing(const std::vector<Walk::Visit>& visits, std::vector<std::string>& faults) {
  std::vector<const Node*> sheets;
  for (const auto& visit : visits) {
    if (IsSheet(*visit.node)) sheets.push_back(visit.node);
  }
  for (size_t upper = 1; upper < sheets.size(); ++upper) {
    const Node& over = *sheets[upper];
    const Rect cover = over.CanvasBounds();
    for (size_t lower = 0; lower < upper; ++lower) {
      const Node& beneath = *sheets[lower];
      if (over.Width() < beneath.Width() - kTolerance) continue;
      int backdrops = 0;
      const Node* showing = nullptr;
      for (const auto& visit : visits) {
        const Node& node = *visit.node;
        if (!Drawn(visit)) continue;
        if (&node == over.Find("Backdrop") || &node == beneath.Find("Backdrop")) {
          ++backdrops;
        } else if (node.IsWithin(beneath) && !node.IsWithin(over) && !showing &&
                   !Encloses(cover, node.CanvasBounds())) {
          showing = &node;
        }
      }
      if (showing) faults.push_back(fmt::format("{}: shows beneath {}", showing->Path(), over.Path()));
      if (backdrops > 1)
        faults.push_back(fmt::format("{}: dims the screen again over {}", over.Path(), beneath.Path()));
    }
  }
}

// What a player reads or taps on the map, and the texts of every screen.
bool IsReadOrTapped(const Node& node) {
  if (const auto* text = node.TryGet<Text>(); text && !text->ShownText().empty()) return true;
  return node.TryGet<MapItem>() || node.TryGet<Item_AI>() || node.TryGet<Button>();
}

// A text or a pin that a bar drawn later covers in part. A bar's own texts lie above its ground.
void FindUnderBars(const std::vector<Walk::Visit>& visits, std::vector<std::string>& faults) {
  std::vector<std::pair<size_t, std::vector<Rect>>> bars;
  for (size_t index = 0; index < visits.size(); ++index) {
    const Node& node = *visits[index].node;
    if (node.TryGet<Bar>() && !(node.Parent() && Bar::IsWithinBar(*node.Parent()))) {
      std::vector<Rect> areas = Bar::AreasOf(node);
      if (!areas.empty()) bars.emplace_back(index, std::move(areas));
    }
  }
  for (size_t index = 0; index < visits.size(); ++index) {
    const auto& [node, placement, layer] = visits[index];
    if (placement.tint.a <= 0 || Bar::IsWithinBar(*node)) continue;
    const bool pin = node->TryGet<MapItem>() || node->TryGet<Item_AI>();
    const auto* text = node->TryGet<Text>();
    if (!pin && !(text && !text->ShownText().empty())) continue;
    const Rect bounds = pin ? ClearOfBars::Extent(*node) : placement.transform.Bounds({{0, 0}, placement.size});
    const Rect seen = bounds.Intersection(placement.clip);
    if (seen.Empty()) continue;
    for (const auto& [barIndex, areas] : bars) {
      if (barIndex <= index || visits[barIndex].layer != layer) continue;
      const auto covers = [&](const Rect& area) {
        return !Rect{seen.min + kTolerance, seen.max - kTolerance}.Intersection(area).Empty();
      };
      if (std::ranges::none_of(areas, covers)) continue;
      faults.push_back(fmt::format("{}: {} under {}", node->Path(),
                                   text ? "\"" + text->ShownText() + "\" lies" : "the pin lies",
                                   visits[barIndex].node->Name()));
      break;
    }
  }
}

// A thing on the map that a player reads or taps: a pin, a being's icon, or a continent's name or plaque. A pick-up
// comes for a moment over whatever lies there.
bool StandsOnTheMap(const Node& node) {
  return node.TryGet<ClearOfBars>() && !(node.Parent() && node.Parent()->TryGet<ResPanel>());
}

// Pins, their counts and what stands on the map never cover one another, and a tap on a pin reaches it.
void FindCrowdedPins(const std::vector<Walk::Visit>& visits, std::vector<std::string>& faults) {
  std::vector<std::pair<const Node*, Rect>> standing;
  for (const auto& [node, placement, layer] : visits) {
    if (placement.tint.a <= 0 || !StandsOnTheMap(*node)) continue;
    // A pin's glow is no part of it.
    const auto* pin = node->TryGet<MapItem>();
    const Rect drawn = pin ? node->Parent()->ToCanvas().Bounds(pin->Footprint(false)) : ClearOfBars::Extent(*node);
    const Rect extent = drawn.Intersection(placement.clip);
    if (!extent.Empty()) standing.emplace_back(node, extent);
  }
  for (size_t pin = 0; pin < standing.size(); ++pin) {
    const auto& [node, extent] = standing[pin];
    if (!node->TryGet<MapItem>()) continue;
    for (size_t other = 0; other < standing.size(); ++other) {
      const auto& [otherNode, otherExtent] = standing[other];
      if (other == pin || (other < pin && otherNode->TryGet<MapItem>())) continue;
      if (!extent.Grown(-kTolerance).Overlaps(otherExtent)) continue;
      faults.push_back(fmt::format("{}: the pin overlaps {}", node->Path(), otherNode->Path()));
    }
    // What another screen lays over the map takes its taps.
    const Node& button = node->Child("Btn");
    const Node* hit = Stage::Current().input.HitTest(button.CanvasBounds().Centre());
    if (button.IsShown() && hit != &button && !(hit && ScreenOf(hit) != ScreenOf(node))) {
      faults.push_back(fmt::format("{}: a tap on the pin reaches {}", node->Path(), hit ? hit->Path() : "nothing"));
    }
  }
}

// A run of more than nine digits that no 万 or 亿 follows.
bool HasLongNumber(std::string_view shown) {
  constexpr int kMostDigits = 9;
  int run = 0;
  for (size_t at = 0; at <= shown.size(); ++at) {
    if (at < shown.size() && std::isdigit(static_cast<unsigned char>(shown[at]))) {
      ++run;
      continue;
    }
    if (run > kMostDigits && !shown.substr(at).starts_with("万") && !shown.substr(at).starts_with("亿")) return true;
    run = 0;
  }
  return false;
}

// Numbers are written with 万 and 亿. The bottom bar writes the stocks whole, and so does the sheet of a stock, which
// agrees with it: a stock can have ten digits.
void LongNumbers(const std::vector<Walk::Visit>& visits, std::vector<std::string>& faults) {
  std::vector<const Node*> whole;
  for (const char* writer : {"#DownPanel", "#PropPanel"}) {
    if (const Node* node = Stage::Current().Root().Find(writer)) whole.push_back(node);
  }
  for (const auto& visit : visits) {
    const auto* text = visit.node->TryGet<Text>();
    if (!text || visit.placement.tint.a <= 0) continue;
    if (std::ranges::any_of(whole, [&](const Node* writer) { return visit.node->IsWithin(*writer); })) continue;
    if (HasLongNumber(text->ShownText())) {
      faults.push_back(
          fmt::format("{}: \"{}\" has a number of more than nine digits", visit.node->Path(), text->ShownText()));
    }
  }
}

// What is read or tapped and reaches past the window's edge, where nothing cuts it but the window.
void FindBeyondTheWindow(const std::vector<Walk::Visit>& visits, std::vector<std::string>& faults) {
  const Rect window{{0, 0}, Stage::Current().CanvasSize()};
  for (const auto& [node, placement, layer] : visits) {
    if (placement.tint.a <= 0 || !IsReadOrTapped(*node)) continue;
    const Rect bounds = node->TryGet<MapItem>() || node->TryGet<Item_AI>()
                            ? ClearOfBars::Extent(*node)
                            : placement.transform.Bounds({{0, 0}, placement.size});
    // A backdrop covers the window; a scrolling text fades where it is cut.
    if (bounds.Intersection(placement.clip).Empty() || Encloses(window, bounds) || Encloses(bounds, window)) continue;
    if (const auto* text = node->TryGet<Text>(); text && text->scroll) continue;
    const Rect& clip = placement.clip;
    const bool cutByWindowOnly =
        (bounds.min.x < window.min.x - kTolerance && clip.min.x <= window.min.x + kTolerance) ||
        (bounds.min.y < window.min.y - kTolerance && clip.min.y <= window.min.y + kTolerance) ||
        (bounds.max.x > window.max.x + kTolerance && clip.max.x >= window.max.x - kTolerance) ||
        (bounds.max.y > window.max.y + kTolerance && clip.max.y >= window.max.y - kTolerance);
    if (cutByWindowOnly) faults.push_back(node->Path() + ": it runs out of the window");
  }
}

// The name of an open sheet, on the plaque at its head, is not hidden by what another screen draws over it: a banner,
// a toast or a card. What comes after a cover of the whole window, as a dialog's backdrop or a storm's dark, lies
// over a screen that it has dimmed.
void SheetNamesCovered(const std::vector<Walk::Visit>& visits, std::vector<std::string>& faults) {
  const Rect window{{0, 0}, Stage::Current().CanvasSize()};
  for (size_t index = 0; index < visits.size(); ++index) {
    const Node& title = *visits[index].node;
    const auto* text = title.TryGet<Text>();
    if (!text || text->ShownText().empty() || title.Name() != "Title" || !Drawn(visits[index])) continue;
    const Node* sheet = title.Parent();
    if (!sheet || !IsSheet(*sheet)) continue;
    const Rect name = visits[index].placement.transform.Bounds({{0, 0}, visits[index].placement.size});
    for (size_t later = index + 1; later < visits.size(); ++later) {
      const auto& visit = visits[later];
      const Node& node = *visit.node;
      if (!Drawn(visit) || node.IsWithin(*sheet) || ScreenOf(&node) == ScreenOf(sheet)) continue;
      const Rect bounds = visit.placement.transform.Bounds({{0, 0}, visit.placement.size});
      if (Encloses(bounds, window)) break;
      const Rect seen = bounds.Intersection(visit.placement.clip).Intersection(name);
      if (Rect{seen.min + kTolerance, seen.max - kTolerance}.Empty()) continue;
      faults.push_back(fmt::format("{}: covers the name of {}", node.Path(), sheet->Path()));
      break;
    }
  }
}

}  // namespace

std::vector<std::string> InspectScreen() {
  std::vector<std::string> faults;
  const auto visits = Walk::InDrawingOrder(Stage::Current().Root());
  for (const auto& visit : visits) {
    const std::string fault = FaultOf(*visit.node, visit.placement);
    if (!fault.empty()) faults.push_back(visit.node->Path() + ": " + fault);
  }
  LowerSheetsShowing(visits, faults);
  LongNumbers(visits, faults);
  FindUnderBars(visits, faults);
  FindBeyondTheWindow(visits, faults);
  SheetNamesCovered(visits, faults);
  FindCrowdedPins(visits, faults);
  return faults;
}

}  // namespace quillon
