#include "engine/widgets/camera.h"

#include <algorithm>

#include "engine/render/mesh_painter.h"
#include "engine/render/painter.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"

namespace quillon {
namespace {

// Rays start this far before the plane z = 0, nearer than anything that a scene places.
constexpr float kRayStart = 10'000;

// Calls `visit` with each active T beneath `parent`, and the tint that has gathered on the way to it.
template <class T>
void VisitBeneath(const Node& parent, Color tint, const auto& visit) {
  for (const Node* child : parent.Children()) {
    if (!child->IsActive()) continue;
    for (const auto& behaviour : child->Behaviours()) {
      if (auto* found = dynamic_cast<T*>(behaviour.get())) visit(*found, tint * child->tint);
    }
    VisitBeneath<T>(*child, tint * child->tint, visit);
  }
}

}  // namespace

Rect Camera::View() const {
  const Vec2 centre = eye ? Vec2(WorldPosition(*eye)) : Vec2(0);
  return {centre - node().Size() / 2.f, centre + node().Size() / 2.f};
}

Vec3 Camera::CanvasToWorld(Vec2 point) const {
  const Vec2 local = node().ToCanvas().Inverse()(point);
  const Rect view = View();
  return {view.min.x + local.x, view.max.y - local.y, 0};
}

Vec2 Camera::WorldToViewport(Vec3 point) const {
  const Rect view = View();
  return Vec2(point.x - view.min.x, view.max.y - point.y) / view.Size();
}

Ray Camera::RayThrough(Vec2 canvasPoint) const {
  return {.origin = CanvasToWorld(canvasPoint) + Vec3(0, 0, kRayStart), .direction = {0, 0, -1}};
}

std::optional<RaycastHit> Camera::Raycast(const Ray& ray) const {
  std::optional<RaycastHit> nearest;
  for (Collider* collider : Colliders()) {
    const auto distance = collider->DistanceAlong(ray);
    if (!distance || (nearest && nearest->distance <= *distance)) continue;
    nearest = {collider, ray.origin + ray.direction * *distance, *distance};
  }
  return nearest;
}

std::vector<Collider*> Camera::Colliders() const {
  std::vector<Collider*> colliders;
  VisitBeneath<Collider>(node(), {}, [&](Collider& collider, Color) { colliders.push_back(&collider); });
  return colliders;
}

std::vector<MeshDraw> Camera::Draws(Color tint) const {
  DrawList list;
  VisitBeneath<Drawable>(node(), tint, [&](const Drawable& drawable, Color own) {
    list.tint = own;
    if (own.a > 0) drawable.AddDraws(list);
  });
  std::ranges::stable_sort(list.draws, {}, &MeshDraw::nearness);
  return std::move(list.draws);
}

void Camera::Describe(Fields& fields) {
  fields.Reference("eye", eye);
  fields.Value("main", isMain_);
}

void Camera::Draw(Painter& painter, const Placement& placement) {
  painter.DrawRaw(placement,
                  [&](Vec2) { painter.Meshes().Paint(Draws(placement.tint), View(), Stage::Current().Time()); });
}

void Camera::OnCreate() {
  if (isMain_) main_ = this;
}

void Camera::Forward(void (Behaviour::*callback)(const PointerEvent&), const PointerEvent& event) const {
  const auto hit = Raycast(RayThrough(event.position));
  if (!hit) return;
  for (const auto& behaviour : hit->collider->node().Behaviours()) Guard([&] { (*behaviour.*callback)(event); });
}

}  // namespace quillon
