/*
 * Turns drags, wheel notches and calls into one offset, and moves the content by its negative.
 * Changes of offset go through Place, which raises onScroll only when the offset differs. During a
 * drag OnFrame measures the velocity; otherwise Glide spends it and pulls the content back from
 * beyond its ends. The thumb and fades are set anew in each frame that takes time, so they also
 * follow a change in the content's size.
 */
#include "engine/widgets/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"

namespace quillon {
namespace {

constexpr float kFriction = 3;        // per second
constexpr float kSpring = 14;         // per second
constexpr float kDragSmoothing = 20;  // per second
constexpr float kSlowestGlide = 12;   // units per second
constexpr float kOverdragShare = 0.35f;
constexpr float kWheelNotch = 130;
constexpr float kShortestThumb = 80;
constexpr float kFadeInWay = 32;

}  // namespace

void ScrollView::Describe(Fields& fields) {
  fields.Value("horizontal", horizontal_);
  fields.Value("vertical", vertical_);
  fields.Value("elastic", elastic_);
  fields.Value("rewinds", rewinds_);
}

Vec2 ScrollView::MaxOffset() const { return glm::max(Content().Size() - Viewport().Size(), 0.f) * Axes(); }

void ScrollView::ScrollTo(Vec2 offset) {
  velocity_ = {0, 0};
  Place(Within(offset));
}

void ScrollView::Reveal(const Node& descendant) {
  // In a window of 400, a descendant from 500 to 600 moves offset 0 to 200 and offset 700 to 500.
  // One larger than the window shows its start, because the outer min wins.
  const Rect bounds = (Content().ToCanvas().Inverse() * descendant.ToCanvas()).Bounds({{0, 0}, descendant.Size()});
  ScrollTo(glm::min(glm::max(offset_, bounds.max - Viewport().Size()), bounds.min));
}

void ScrollView::Place(Vec2 offset) {
  if (offset == offset_) return;
  offset_ = offset;
  Content().position = Vec3(-offset, 0);
  onScroll();
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  velocity_ = {0, 0};
  lastFrameOffset_ = offset_;
}

void ScrollView::OnDrag(const PointerEvent& event) {
  const Vec2 wanted = offset_ - node().ToCanvas().Inverse().linear * event.delta * Axes();
  const Vec2 inside = Within(wanted);
  // From offset 0, a pull of 100 past the start gives -35 and a second one -70. The sign factor is
  // 0 on an axis where the wanted offset is inside, so no overdrag is left there.
  const Vec2 overdrag = offset_ - Within(offset_);
  // Beyond an end only a share of the finger's way is followed.
  const Vec2 beyond = glm::mix(overdrag, wanted - inside, kOverdragShare) * glm::abs(glm::sign(wanted - inside));
  Place(elastic_ ? inside + beyond : inside);
}

void ScrollView::OnWheel(const PointerEvent& event) {
  const Vec2 notches = vertical_ ? Vec2(-event.delta.x, event.delta.y) : Vec2(event.delta.y - event.delta.x, 0);
  ScrollTo(offset_ - notches * kWheelNotch);
}

void ScrollView::OnActivate() {
  dragging_ = false;
  velocity_ = {0, 0};
  if (rewinds_) ScrollTo({0, 0});
}

void ScrollView::OnFrame(float seconds) {
  if (seconds <= 0) return;
  if (dragging_) {
    const Vec2 velocity = (offset_ - std::exchange(lastFrameOffset_, offset_)) / seconds;
    // Blending over frames lets a finger that rests before it lifts lose its speed. The cap keeps
    // a long frame from overshooting the measured velocity.
    velocity_ = glm::mix(velocity_, velocity, std::min(1.f, kDragSmoothing * seconds));
  } else {
    Glide(seconds);
  }
  PlaceThumb();
  ShowFade("FadeTop", offset_.y);
  ShowFade("FadeBottom", MaxOffset().y - offset_.y);
}

void ScrollView::Glide(float seconds) {
  velocity_ *= std::exp(-kFriction * seconds);
  if (glm::length(velocity_) < kSlowestGlide) velocity_ = {0, 0};
  Vec2 offset = offset_ + velocity_ * seconds;
  const Vec2 inside = Within(offset);
  for (int axis = 0; axis < 2; ++axis) {
    if (offset[axis] == inside[axis]) continue;
    // At 60 frames per second pull is about 0.79, so 100 units beyond an end become 79. Without
    // elasticity it is 0, which lands on the end at once.
    const float pull = elastic_ ? std::exp(-kSpring * seconds) : 0;
    const float beyond = (offset[axis] - inside[axis]) * pull;
    velocity_[axis] *= pull * pull;
    // Content that shrank far under the view is not worth a long way back.
    const bool snaps = std::abs(beyond) < 0.5f || std::abs(beyond) > Viewport().Size()[axis];
    offset[axis] = inside[axis] + (snaps ? 0 : beyond);
  }
  Place(offset);
}

void ScrollView::PlaceThumb() const {
  Node* thumb = node().Find("Thumb");
  if (!thumb) return;
  const float range = MaxOffset().y;
  thumb->SetActive(range >= 1);
  if (!thumb->IsActive()) return;
  const float track = node().Height();
  // A track of 400 with a range of 1200 gives a thumb of 400 * 400 / 1600 = 100.
  const float length = std::max(kShortestThumb, track * track / (track + range));
  thumb->SetHeight(length);
  thumb->position.y = (track - length) * std::clamp(offset_.y / range, 0.f, 1.f);
}

void ScrollView::ShowFade(std::string_view name, float beyond) const {
  Node* fade = Viewport().Find(name);
  if (!fade) return;
  fade->SetActive(beyond >= 1);
  fade->tint.a = std::clamp(beyond / kFadeInWay, 0.f, 1.f);
}

}  // namespace quillon
