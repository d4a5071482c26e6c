// Tweens carry a value of a node to a target over time. They go on while the node is hidden, and end with it.
//
//   TweenScale(node, Vec3(1), 0.5f).Tag("popup").OnComplete([this] { Close(); });
#pragma once

#include <functional>
#include <list>
#include <string>

#include "engine/scene/node.h"

namespace quillon {

// InLate hardly moves until the last fifth of its time.
enum class Ease { Linear, InQuad, OutQuad, InOutSine, OutBack, InLate };

float Eased(Ease ease, float progress);

class Tween {
 public:
  Tween& Easing(Ease ease) { return ease_ = ease, *this; }
  Tween& Tag(std::string tag) { return tag_ = std::move(tag), *this; }
  Tween& OnComplete(std::function<void()> callback) { return onComplete_ = std::move(callback), *this; }

 private:
  friend class Tweens;

  Handle<Node> node_;  // empty once the tween has ended
  std::function<void(Node&, float)> apply_;
  std::function<void()> onComplete_;
  std::string tag_;
  Ease ease_ = Ease::OutQuad;
  float duration_ = 0;
  float elapsed_ = 0;
};

class Tweens {
 public:
  // `apply` gets the eased progress each frame, and exactly 1 at the end. The reference is good until the next frame.
  Tween& Start(Node& node, float seconds, std::function<void(Node&, float)> apply);

  // A killed tween stops where it is and does not complete.
  void Kill(std::string_view tag);
  void Kill(const Node& node);

  void Advance(float seconds);

 private:
  std::list<Tween> running_;
};

Tween& TweenMove(Node& node, Vec3 position, float seconds);
Tween& TweenScale(Node& node, Vec3 scale, float seconds);
Tween& TweenFade(Node& node, float opacity, float seconds);
// Moves to `position` in `jumps` arcs of `height` each.
Tween& TweenJump(Node& node, Vec3 position, float height, int jumps, float seconds);
void KillTweens(std::string_view tag);
void KillTweens(const Node& node);

}  // namespace quillon
