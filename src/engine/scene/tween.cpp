/*
 * Moves values of nodes over time. Start queues a tween, and the stage calls Advance once a frame,
 * which passes eased progress to its function and removes it at the end. A cleared node handle is
 * the one sign that a tween is over, whether it ended, was killed or lost its node.
 */
#include "engine/scene/tween.h"

#include <cmath>
#include <numbers>

#include "engine/core/log.h"
#include "engine/scene/stage.h"

namespace quillon {
namespace {

template <class T>
Tween& TweenValue(Node& node, T& value, T target, float seconds) {
  // The start value is copied now, not at the first step. The reference points into the node, and
  // Advance calls this only while the node lives. The last step assigns the target itself, free of
  // rounding.
  return Stage::Current().tweens.Start(node, seconds, [&value, from = value, target](Node&, float progress) {
    value = progress == 1 ? target : glm::mix(from, target, progress);
  });
}

}  // namespace

float Eased(Ease ease, float progress) {
  constexpr float kOvershoot = 1.70158f;
  const float rest = 1 - progress;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return progress * progress;
    case Ease::OutQuad: return 1 - rest * rest;
    case Ease::InOutSine: return (1 - std::cos(std::numbers::pi_v<float> * progress)) / 2;
    // Starts at 0, passes the goal and comes back: at half time it gives about 1.088.
    case Ease::OutBack: return 1 + rest * rest * (kOvershoot - (kOvershoot + 1) * rest);
    // Hardly moves until late: about 0.001 at half time and 0.35 at nine tenths.
    case Ease::InLate: return std::pow(progress, 10.f);
  }
  return progress;
}

Tween& Tweens::Start(Node& node, float seconds, std::function<void(Node&, float)> apply) {
  Tween& tween = running_.emplace_back();
  tween.node_ = &node;
  tween.duration_ = seconds;
  tween.apply_ = std::move(apply);
  return tween;
}

void Tweens::Kill(std::string_view tag) {
  for (Tween& tween : running_) {
    // Only clears the handle, as a tween's own callback may call this while Advance stands on the
    // entry. A killed tween does not run its completion.
    if (tween.tag_ == tag) tween.node_ = nullptr;
  }
}

void Tweens::Kill(const Node& node) {
  for (Tween& tween : running_) {
    if (tween.node_.Get() == &node) tween.node_ = nullptr;
  }
}

void Tweens::Advance(float seconds) {
  constexpr float kRounding = 1e-4f;
  // A tween that a completion starts waits for the next frame.
  auto tween = running_.begin();
  for (size_t left = running_.size(); left > 0; --left, ++tween) {
    Node* node = tween->node_.Get();
    if (!node) continue;
    tween->elapsed_ += seconds;
    // The margin lets frame times that add up to the duration end it despite rounding. A duration
    // of 0 ends at the first step, so the division below is not reached.
    const bool ends = tween->elapsed_ >= tween->duration_ - kRounding;
    // Cleared before the callbacks, so a tween that throws in its last step is still removed.
    if (ends) tween->node_ = nullptr;
    Guard([&] {
      // The last step passes exactly 1 and skips the easing, so each curve ends on its goal.
      tween->apply_(*node, ends ? 1 : Eased(tween->ease_, tween->elapsed_ / tween->duration_));
      if (ends && tween->onComplete_) tween->onComplete_();
    });
  }
  running_.remove_if([](const Tween& each) { return !each.node_; });
}

Tween& TweenMove(Node& node, Vec3 position, float seconds) {
  return TweenValue(node, node.position, position, seconds);
}

Tween& TweenScale(Node& node, Vec3 scale, float seconds) { return TweenValue(node, node.scale, scale, seconds); }

Tween& TweenFade(Node& node, float opacity, float seconds) { return TweenValue(node, node.tint.a, opacity, seconds); }

Tween& TweenJump(Node& node, Vec3 position, float height, int jumps, float seconds) {
  const auto apply = [=, from = node.position](Node& jumper, float progress) {
    const float arc = glm::fract(progress * static_cast<float>(jumps));
    // The parabola is 0 at both ends of a jump and `height` in its middle: with 2 jumps and height
    // 80, progress 0.25 gives arc 0.5 and an offset of 80.
    jumper.position = glm::mix(from, position, progress) - Vec3(0, 4 * height * arc * (1 - arc), 0);
  };
  // Even progress gives each jump the same time.
  return Stage::Current().tweens.Start(node, seconds, apply).Easing(Ease::Linear);
}

void KillTweens(std::string_view tag) { Stage::Current().tweens.Kill(tag); }

void KillTweens(const Node& node) { Stage::Current().tweens.Kill(node); }

}  // namespace quillon
