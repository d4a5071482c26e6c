/*
 * Builds showing, hiding and pulsing out of scale and move tweens whose completions deactivate the
 * node, run a callback or start the next tween. GrowIn and ShrinkOut carry the common steps, and
 * the other helpers add easing or tags by which a running tween can be stopped.
 */
#include "ui/animation/panel_tweens.h"

namespace quillon {

// A tween ends with its node, so a completion may hold the node by reference.

Tween& GrowIn(Node& node, Vec3 from, Vec3 to, float seconds) {
  // Set before the node is activated, so that it does not appear at its old size.
  node.scale = from;
  node.SetActive(true);
  return TweenScale(node, to, seconds);
}

Tween& ShrinkOut(Node& node, Vec3 to, float seconds, std::function<void()> done) {
  return TweenScale(node, to, seconds).OnComplete([&node, done = std::move(done)] {
    // The node is hidden before `done` runs, so `done` may show it again.
    node.SetActive(false);
    if (done) done();
  });
}

void FloatAway(Node& node, float height, float seconds, const std::string& tag) {
  KillTweens(tag);
  const Vec3 lifted{node.position.x, -height, node.position.z};
  TweenMove(node, lifted, seconds).Tag(tag).OnComplete([&node] { node.SetActive(false); });
}

void Anima::ShowAnimalScale(Node& node, std::function<void()> callback) {
  TweenScale(node, Vec3(1.5f), 0.8f).OnComplete([&node, callback = std::move(callback)] {
    if (callback) callback();
    node.scale = Vec3(1);
  });
}

void AnimateTool::ScaleShow(Node& node, float seconds, float scale) {
  GrowIn(node, {scale, scale, 1}, Vec3(1), seconds).Easing(Ease::Linear);
}

void AnimateTool::ScaleHide(Node& node, float seconds, float scale) {
  node.scale = Vec3(1);
  ShrinkOut(node, Vec3(scale), seconds).Easing(Ease::Linear);
}

void AnimateTool::StartFlicker(Node& node, float seconds, float scale) {
  KillTweens(node.Name());
  // Both halves carry the same tag, so StopFlicker ends the pulse in either. With 0.5 s and a
  // scale of 1.2 the node goes from 1 to 1.2 and back within a second, then starts over.
  TweenScale(node, {scale, scale, 1}, seconds).Tag(node.Name()).OnComplete([=, &node] {
    TweenScale(node, Vec3(1), seconds).Tag(node.Name()).OnComplete([=, &node] { StartFlicker(node, seconds, scale); });
  });
}

void AnimateTool::StopFlicker(Node& node) {
  KillTweens(node.Name());
  // The pulse may have been stopped at any size.
  node.scale = Vec3(1);
}

}  // namespace quillon
