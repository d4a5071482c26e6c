// Shows the nodes beneath it as things in space (see scene/space.h), inside its own node's rectangle. It looks along -z
// without perspective: the origin is the rectangle's centre, and one unit of space is one unit of the node.
// While it holds a collider it takes the taps on its rectangle, and hands each to the node that the pointer is on.
#pragma once

#include <optional>

#include "engine/render/draw_list.h"
#include "engine/widgets/collider.h"

namespace quillon {

class Camera : public Space {
 public:
  // The last one created with main="true", or nothing.
  static Camera* Main() { return main_.Get(); }

  // Between the canvas and the plane z = 0.
  Vec3 CanvasToWorld(Vec2 point) const;
  // From (0, 0) at the top left of the rectangle to (1, 1).
  Vec2 WorldToViewport(Vec3 point) const;

  Ray RayThrough(Vec2 canvasPoint) const;
  std::optional<RaycastHit> Raycast(const Ray& ray) const;
  // Those that are shown.
  std::vector<Collider*> Colliders() const;

  // In the order in which they are drawn.
  std::vector<MeshDraw> Draws(Color tint = {}) const;

  void Describe(Fields& fields) override;
  void Draw(Painter& painter, const Placement& placement) override;
  bool TakesTaps() const override { return !Colliders().empty(); }
  void OnPointerDown(const PointerEvent& event) override { Forward(&Behaviour::OnPointerDown, event); }
  void OnPointerUp(const PointerEvent& event) override { Forward(&Behaviour::OnPointerUp, event); }
  void OnClick(const PointerEvent& event) override { Forward(&Behaviour::OnClick, event); }

  Handle<Node> eye;  // when set, the view is centred on this node

 protected:
  void OnCreate() override;

 private:
  Rect View() const;
  Rect ReachOf(const MeshDraw& draw, const Mat4& matrix) const;
  void Forward(void (Behaviour::*callback)(const PointerEvent&), const PointerEvent& event) const;

  static inline Handle<Camera> main_;
  bool isMain_ = false;
};

}  // namespace quillon
