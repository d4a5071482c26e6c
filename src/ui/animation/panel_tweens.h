// Ready-made tweens that show, hide and pulse a node.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/tween.h"

namespace quillon {

// Sets the scale, activates the node and tweens the scale.
Tween& GrowIn(Node& node, Vec3 from, Vec3 to, float seconds);
// Tweens the scale, deactivates the node and then runs `done`.
Tween& ShrinkOut(Node& node, Vec3 to, float seconds, std::function<void()> done = nullptr);
// Ends the tweens of `tag`, lifts the node to `height` above its place and deactivates it.
void FloatAway(Node& node, float height, float seconds, const std::string& tag);

// Each `Owner` has values and a remembered callback of its own.
template <class Owner>
class PanelAnima {
 public:
  // `callback` runs when a panel has next been hidden.
  static void ShowPanelAnima(Node& panel, std::function<void()> callback) {
    onHidden_ = std::move(callback);
    GrowIn(panel, minVextor, maxVextor, AnimaTime);
  }
  static void HidPanelAnima(Node& panel) {
    ShrinkOut(panel, minVextor, AnimaTime, [] {
      if (const auto callback = onHidden_) callback();
    });
  }

  static inline Vec3 minVextor{0.3f};
  static inline Vec3 maxVextor{1};
  static inline float AnimaTime = 0.5f;

 private:
  static inline std::function<void()> onHidden_;
};

class UIAnima : public PanelAnima<UIAnima> {};

class Anima : public PanelAnima<Anima> {
 public:
  static void ShowAnima1(Node& node, const std::string& tag) { FloatAway(node, 200, 2, tag); }
  // Swells the node, runs `callback` and snaps back.
  static void ShowAnimalScale(Node& node, std::function<void()> callback);
};

class AnimateTool {
 public:
  static void ScaleShow(Node& node, float seconds, float scale);
  static void ScaleHide(Node& node, float seconds, float scale);
  // An endless pulse, tagged with the node's name.
  static void StartFlicker(Node& node, float seconds, float scale);
  static void StopFlicker(Node& node);
};

}  // namespace quillon
