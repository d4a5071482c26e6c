// A behaviour gives a node its life: a widget, a screen, a service. Subclasses override the callbacks they need and
// say in Describe what a scene file may set on them.
#pragma once

#include <functional>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/core/handle.h"
#include "engine/scene/routine.h"

namespace quillon {

class Fields;
class Node;
class Painter;

enum class PointerButton { Left, Right, Middle };

struct PointerEvent {
  Vec2 position{0};  // on the canvas
  Vec2 delta{0};     // since the last event; for a wheel, its notches
  PointerButton button = PointerButton::Left;
};

// Where a node stands when it is drawn.
struct Placement {
  Affine transform;  // from the node's own space, whose origin is its top-left corner, to the canvas
  Vec2 size{0};
  Color tint;  // the product of its own and its ancestors'
  Rect clip;   // on the canvas
};

class Behaviour : public Object {
 public:
  using RoutineId = int;

  Node& node() const { return *node_; }

  // Runs the first step at once. Routines and timed calls go on while the node is hidden, and end with the behaviour.
  RoutineId StartRoutine(Routine routine);
  RoutineId CallAfter(float seconds, std::function<void()> callback);
  void StopRoutine(RoutineId id);

  // Names the values, references, events and actions that a scene file may use.
  virtual void Describe(Fields&) {}

  // What a node that fits its content asks of its behaviours.
  virtual std::optional<float> PreferredWidth() const { return std::nullopt; }
  virtual std::optional<float> PreferredHeight(float /*width*/) const { return std::nullopt; }

  // Draw comes before the node's children.
  virtual void Draw(Painter&, const Placement&) {}

  // A press goes to the topmost node that takes taps, takes drags or blocks. A drag or a wheel then climbs to the
  // nearest node that takes drags, and a press that has become a drag is never a click.
  virtual bool TakesTaps() const { return false; }
  virtual bool TakesDrags() const { return false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnWheel(const PointerEvent&) {}

 protected:
  // Once, when the node first becomes active; its values and references are set by then.
  virtual void OnCreate() {}
  // Each time the node becomes active or inactive, by itself or through an ancestor.
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  // Once, before the first OnFrame, after everything that became active with it has been created.
  virtual void OnStart() {}
  // While the node is active. Do not call these two from an override: reaching them unsubscribes the behaviour.
  virtual void OnFrame(float /*seconds*/) { hasFrame_ = false; }
  virtual void OnFixedStep(float /*seconds*/) { hasFixedStep_ = false; }
  // Once, for a behaviour that was created, while its node is still whole.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class Stage;

  Node* node_ = nullptr;
  bool created_ = false;
  bool activated_ = false;
  bool started_ = false;
  bool hasFrame_ = true;
  bool hasFixedStep_ = true;
};

}  // namespace quillon
