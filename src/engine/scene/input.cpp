/*
 * Turns pointer positions into behaviour callbacks, with HitTest choosing the node. PointerDown
 * remembers the pressed node, PointerMove may pass the press on to a node that takes drags, and
 * PointerUp ends both and decides whether it was a click. Between these calls the nodes are kept
 * in handles, since they may be destroyed meanwhile. EndFrame has to run after each frame to clear
 * what was gathered in it.
 */
#include "engine/scene/input.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/stage.h"
#include "engine/scene/walk.h"

namespace quillon {
namespace {

constexpr float kDragThreshold = 20;
// Something this large both ways is a backdrop, and yields to a small target that a finger just missed.
constexpr float kBackdropSize = 3 * Input::kSmallestTarget;

bool Any(const Node& node, bool (Behaviour::*takes)() const) {
  return std::ranges::any_of(node.Behaviours(), [takes](const auto& behaviour) { return (*behaviour.*takes)(); });
}

void Send(Node* node, void (Behaviour::*callback)(const PointerEvent&), const PointerEvent& event) {
  // By index: a callback may attach a behaviour.
  for (size_t i = 0; node && i < node->Behaviours().size(); ++i) {
    Guard([&] { (*node->Behaviours()[i].*callback)(event); });
  }
}

Node* DragTarget(Node* node) {
  // A node in a layer of its own has left its ancestors behind.
  while (node && !Any(*node, &Behaviour::TakesDrags)) node = node->layer ? nullptr : node->Parent();
  return node;
}

}  // namespace

Node* Input::HitTest(Vec2 position) const {
  const auto visits = Walk::InDrawingOrder(Stage::Current().Root());
  Node* nearMiss = nullptr;
  for (auto visit = visits.rbegin(); visit != visits.rend(); ++visit) {
    Node& node = *visit->node;
    const Placement& placement = visit->placement;
    const bool takesTaps = Any(node, &Behaviour::TakesTaps);
    if (!takesTaps && !node.blocks && !Any(node, &Behaviour::TakesDrags)) continue;
    const Rect bounds = placement.transform.Bounds({{0, 0}, placement.size});
    if (!placement.clip.Contains(position) || bounds.Empty()) continue;
    if (bounds.Contains(position)) {
      // A 400 by 100 button is no backdrop, as its shorter side is within 330. A near miss in
      // front wins over a backdrop and over its own ancestor; against another small target, the
      // direct hit wins.
      const bool backdrop = !takesTaps || std::min(bounds.Size().x, bounds.Size().y) > kBackdropSize;
      return nearMiss && (backdrop || nearMiss->IsWithin(node)) ? nearMiss : &node;
    }
    // A 40 by 200 target is reached over 110 by 200 around its centre.
    const Vec2 reach = glm::max(bounds.Size(), kSmallestTarget) / 2.f;
    if (takesTaps && !nearMiss && Rect{bounds.Centre() - reach, bounds.Centre() + reach}.Contains(position)) {
      nearMiss = &node;
    }
  }
  return nearMiss;
}

void Input::PointerDown(Vec2 position, PointerButton button) {
  if (held_) return;
  held_ = button;
  pressedThisFrame_ |= button == PointerButton::Left;
  position_ = pressPosition_ = position;
  pressed_ = HitTest(position);
  // Comes before the callback, so that a focus which OnPointerDown sets is not taken away again.
  if (focused_ && pressed_.Get() != &focused_->node()) Focus(nullptr);
  Send(pressed_.Get(), &Behaviour::OnPointerDown, {.position = position, .button = button});
}

void Input::PointerMove(Vec2 position) {
  PointerEvent event{.position = position, .delta = position - position_};
  motion_ += event.delta;
  position_ = position;
  if (!IsPointerHeld()) return;
  if (!dragged_ && glm::distance(position, pressPosition_) > kDragThreshold) {
    dragged_ = DragTarget(pressed_.Get());
    if (!dragged_) return;
    // The press moves to the node that drags: the one pressed first gets its OnPointerUp here, and
    // no click follows.
    if (pressed_ != dragged_) Send(std::exchange(pressed_, dragged_).Get(), &Behaviour::OnPointerUp, event);
    Send(dragged_.Get(), &Behaviour::OnBeginDrag, event);
  }
  Send(dragged_.Get(), &Behaviour::OnDrag, event);
}

void Input::PointerUp(Vec2 position, PointerButton button) {
  if (held_ != button) return;
  // A release away from the last known position can still start a drag, which needs the button
  // held.
  if (position != position_) PointerMove(position);
  held_.reset();
  const PointerEvent event{.position = position, .button = button};
  Node* pressed = std::exchange(pressed_, nullptr).Get();
  Node* dragged = std::exchange(dragged_, nullptr).Get();
  Send(pressed, &Behaviour::OnPointerUp, event);
  Send(dragged, &Behaviour::OnEndDrag, event);
  // Tested after the callbacks above, which may have changed the tree; a release over another node
  // is no click.
  if (pressed && !dragged && HitTest(position) == pressed) Send(pressed, &Behaviour::OnClick, event);
}

void Input::Wheel(Vec2 position, Vec2 notches) {
  Send(DragTarget(HitTest(position)), &Behaviour::OnWheel, {.position = position, .delta = notches});
}

void Input::Focus(TextTarget* target) {
  // Swapped first, so OnFocusLost already sees the new focus.
  TextTarget* last = std::exchange(focused_, target).Get();
  if (last && last != target) Guard([last] { last->OnFocusLost(); });
}

void Input::EndFrame() {
  pressedThisFrame_ = false;
  motion_ = {0, 0};
  if (focused_ && !focused_->node().IsShown()) Focus(nullptr);
}

}  // namespace quillon
