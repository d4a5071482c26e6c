#include "ui/kit/bars.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"

namespace quillon {
namespace {

// A fade takes this long from one end to the other.
constexpr float kFadeSeconds = 0.2f;
// A sliding name closes most of the way to its place in this time.
constexpr float kGlideSeconds = 0.05f;
// The places that a sliding name tries lie this far apart, in its parent's units.
constexpr float kSlideStep = 16;
// What a text's ink may pass its box by, so that a name that merely touches the window's edge stands.
constexpr float kTolerance = 2;

std::vector<Handle<Bar>>& Bars() {
  static std::vector<Handle<Bar>> bars;
  return bars;
}

bool IsDrawn(const Node& node) {
  if (const auto* text = node.TryGet<Text>()) return !text->GetText().empty();
  return node.TryGet<Image>() || node.TryGet<Button>();
}

void Cover(const Node& node, std::vector<Rect>& areas) {
  if (!node.IsActive() || node.tint.a <= 0) return;
  if (IsDrawn(node)) areas.push_back(node.CanvasBounds());
  // A button's rectangle holds what it shows.
  if (node.TryGet<Button>()) return;
  for (const Node* child : node.Children()) Cover(*child, areas);
}

// What stands on a view keeps this far from a bar, so that it never seems to touch one.
constexpr float kGap = 10;

bool Overlap(const Rect& a, const Rect& b) { return a.Grown(kGap).Overlaps(b); }

// How a node's space is scaled on the canvas, or in the space of another node.
float Scaling(const glm::mat2& linear) { return std::sqrt(std::abs(glm::determinant(linear))); }

struct Contents {
  Rect extent;
  float smallestFont = 0;  // 0 without a text
};

// The pictures and texts of `node` on show, in the space of the node from which the walk began, which its own fade
// does not make smaller; and the size of its smallest text there, faded or not.
void Survey(const Node& node, const Affine& toOwner, bool counted, Contents& measured) {
  if (!node.IsActive()) return;
  if (counted && IsDrawn(node)) {
    const Rect bounds = toOwner.Bounds({{0, 0}, node.Size()});
    measured.extent = measured.extent.Empty() ? bounds : measured.extent.Union(bounds);
  }
  if (const auto* text = node.TryGet<Text>(); text && !text->GetText().empty()) {
    const float size = text->Style().size * Scaling(toOwner.linear);
    if (measured.smallestFont == 0 || size < measured.smallestFont) measured.smallestFont = size;
  }
  for (const Node* child : node.Children()) {
    Survey(*child, toOwner * child->ToParent(), counted && child->tint.a > 0, measured);
  }
}

Contents Survey(const Node& node) {
  Contents measured;
  Survey(node, {}, true, measured);
  return measured;
}

// What the bars cover is gathered once a frame, and again when a bar comes or goes.
struct Gathered {
  const Stage* stage = nullptr;
  double time = -1;
  unsigned changes = 0;
  std::vector<Rect> areas;
};

Gathered& Cache() {
  static Gathered cache;
  return cache;
}

unsigned& Changes() {
  static unsigned changes = 0;
  return changes;
}

}  // namespace

const std::vector<Rect>& Bar::Areas() {
  Gathered& cache = Cache();
  const Stage& stage = Stage::Current();
  if (cache.stage == &stage && cache.time == stage.Time() && cache.changes == Changes()) return cache.areas;
  cache = {.stage = &stage, .time = stage.Time(), .changes = Changes()};
  std::vector<Rect>& areas = cache.areas;
  std::erase_if(Bars(), [](const Handle<Bar>& bar) { return !bar; });
  for (const Handle<Bar>& bar : Bars()) {
    if (bar->node().IsShown() && bar->node().IsWithin(stage.Root())) Cover(bar->node(), areas);
  }
  return areas;
}

std::vector<Rect> Bar::AreasOf(const Node& bar) {
  std::vector<Rect> areas;
  if (bar.IsShown()) Cover(bar, areas);
  return areas;
}

bool Bar::IsWithinBar(const Node& node) {
  for (const Node* each = &node; each; each = each->Parent()) {
    if (each->TryGet<Bar>()) return true;
  }
  return false;
}

void Bar::OnCreate() {
  Bars().emplace_back(this);
  ++Changes();
}

void Bar::OnActivate() { ++Changes(); }

void Bar::OnDeactivate() { ++Changes(); }

void Bar::OnDestroy() {
  std::erase_if(Bars(), [this](const Handle<Bar>& bar) { return !bar || bar.Get() == this; });
  ++Changes();
}

Rect ClearOfBars::Extent(const Node& node) {
  const Rect extent = Survey(node).extent;
  return extent.Empty() ? extent : node.ToCanvas().Bounds(extent);
}

const ClearOfBars::Measurement& ClearOfBars::Measured() const {
  if (measure_.epoch != Node::LayoutEpoch()) {
    const auto [extent, smallestFont] = Survey(node());
    measure_ = {.epoch = Node::LayoutEpoch(), .extent = extent, .smallestFont = smallestFont};
  }
  return measure_;
}

Rect ClearOfBars::CanvasExtent() const {
  const Rect& extent = Measured().extent;
  return extent.Empty() ? extent : node().ToCanvas().Bounds(extent);
}

bool ClearOfBars::HasSmallText() const {
  const float font = Measured().smallestFont;
  return font > 0 && font * Scaling(node().ToCanvas().linear) < kSmallestFont - 0.5f;
}

bool ClearOfBars::IsClear(const std::vector<Rect>& bars) const { return !HasSmallText() && IsOpen(OwnExtent(), bars); }

Rect ClearOfBars::OwnExtent() const {
  Rect extent = CanvasExtent();
  if (!with || !with->IsShown()) return extent;
  const auto* partner = with->TryGet<ClearOfBars>();
  const Rect other = partner ? partner->CanvasExtent() : Extent(*with);
  if (other.Empty()) return extent;
  return extent.Empty() ? other : extent.Union(other);
}

bool ClearOfBars::IsOpen(const Rect& extent, const std::vector<Rect>& bars) {
  if (extent.Empty()) return true;
  const Rect window{{0, 0}, Stage::Current().CanvasSize()};
  const Rect inner{extent.min + kTolerance, extent.max - kTolerance};
  if (inner.Intersection(window) != inner) return false;
  return std::ranges::none_of(bars, [&](const Rect& bar) { return Overlap(extent, bar); });
}

void ClearOfBars::Describe(Fields& fields) {
  fields.Value("slide", slide);
  fields.Reference("with", with);
}

void ClearOfBars::OnCreate() { rest_ = node().position; }

void ClearOfBars::OnActivate() {
  if (Slides()) {
    offset_ = Place().value_or(offset_);
    node().position.y = rest_.y + offset_;
  }
  opacity_ = !givingWay_ && IsClear(Bar::Areas()) ? 1.f : 0.f;
  node().tint.a = opacity_;
}

void ClearOfBars::OnFrame(float seconds) {
  const std::optional<float> place = Place();
  if (place && Slides()) {
    offset_ += (*place - offset_) * std::min(1.f, seconds / kGlideSeconds);
    node().position.y = rest_.y + offset_;
  }
  const float wanted = place && !givingWay_ && !HasSmallText() ? 1.f : 0.f;
  const float step = seconds / kFadeSeconds;
  opacity_ = wanted > opacity_ ? std::min(wanted, opacity_ + step) : std::max(wanted, opacity_ - step);
  node().tint.a = opacity_;
}

std::optional<float> ClearOfBars::Place() const {
  const std::vector<Rect>& bars = Bar::Areas();
  const Rect extent = OwnExtent();
  if (!Slides()) return IsOpen(extent, bars) ? std::optional(0.f) : std::nullopt;
  // Sliding up or down does not bring back what the window's side cuts.
  const float width = Stage::Current().CanvasSize().x;
  if (extent.min.x + kTolerance < 0 || extent.max.x - kTolerance > width) return std::nullopt;
  // It may slide so far as its ground reaches, and takes the place nearest to where it rests.
  const float units = node().Parent()->ToCanvas().linear[1][1];
  const Rect ground = node().Parent()->CanvasBounds();
  const int steps = static_cast<int>(std::max(-slide.x, slide.y) / kSlideStep);
  for (int step = 0; step <= steps; ++step) {
    for (const float offset : {step * kSlideStep, -step * kSlideStep}) {
      if (offset < slide.x || offset > slide.y || (step == 0 && offset < 0)) continue;
      const Vec2 shift{0, (offset - offset_) * units};
      const Rect moved = extent.Moved(shift);
      if (offset != 0 && (moved.min.y < ground.min.y || moved.max.y > ground.max.y)) continue;
      if (IsOpen(moved, bars)) return offset;
    }
  }
  return std::nullopt;
}

}  // namespace quillon
