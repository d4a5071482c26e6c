#include "engine/widgets/camera.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <unordered_map>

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

// The box that holds every vertex of the mesh, and how far the farthest lies from the box's centre. A mesh keeps its
// address and its shape for the run.
struct Extent {
  Vec3 low{0};
  Vec3 high{0};
  float radius = 0;
};

const Extent& ExtentOf(const Mesh& mesh) {
  static std::unordered_map<const Mesh*, Extent> known;
  const auto [extent, added] = known.try_emplace(&mesh);
  if (added && !mesh.vertices.empty()) {
    Extent& found = extent->second;
    found.low = found.high = mesh.vertices.front().position;
    for (const Mesh::Vertex& vertex : mesh.vertices) {
      found.low = glm::min(found.low, vertex.position);
      found.high = glm::max(found.high, vertex.position);
    }
    const Vec3 centre = (found.low + found.high) / 2.f;
    for (const Mesh::Vertex& vertex : mesh.vertices) {
      found.radius = std::max(found.radius, glm::length(vertex.position - centre));
    }
  }
  return extent->second;
}

// The scale of a matrix that only turns and scales alike along every axis, or none.
std::optional<float> EvenScaleOf(const glm::mat3& linear) {
  constexpr float kTolerance = 1e-4f;
  const float scale = glm::length(linear[0]);
  const auto near = [&](float value, float target) { return std::abs(value - target) <= kTolerance * scale * scale; };
  if (!near(glm::dot(linear[1], linear[1]), scale * scale) || !near(glm::dot(linear[2], linear[2]), scale * scale) ||
      !near(glm::dot(linear[0], linear[1]), 0) || !near(glm::dot(linear[0], linear[2]), 0) ||
      !near(glm::dot(linear[1], linear[2]), 0)) {
    return std::nullopt;
  }
  return scale * (1 + kTolerance);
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

// In the node's space, what an instance of the draw may cover. Every mesh is placed without perspective, so none
// reaches beyond the corners of its box, as its matrix places them, nor, where the matrix turns it and scales it
// alike along every axis, beyond its farthest vertex from the box's centre, as a turning globe's box would.
Rect Camera::ReachOf(const MeshDraw& draw, const Mat4& matrix) const {
  const auto& [low, high, radius] = ExtentOf(*draw.mesh);
  const glm::mat3 linear(matrix);
  const Vec3 centre = linear * ((low + high) / 2.f);
  Vec3 half = glm::abs(linear[0]) * (high.x - low.x) / 2.f + glm::abs(linear[1]) * (high.y - low.y) / 2.f +
              glm::abs(linear[2]) * (high.z - low.z) / 2.f;
  if (const auto scale = EvenScaleOf(linear)) half = glm::min(half, Vec3(radius * *scale));
  const Vec2 middle = Vec2(matrix[3]) + Vec2(centre);
  const Rect view = View();
  const Vec2 size = node().Size();
  const auto local = [&](Vec2 point) { return Vec2(point.x - view.min.x, view.max.y - point.y) / view.Size() * size; };
  const Vec2 corner = local(middle - Vec2(half));
  const Vec2 opposite = local(middle + Vec2(half));
  return {glm::min(corner, opposite), glm::max(corner, opposite)};
}

void Camera::Draw(Painter& painter, const Placement& placement) {
  std::vector<MeshDraw> draws = Draws(placement.tint);
  std::vector<Rect> parts;
  for (const MeshDraw& draw : draws) {
    for (const Mat4& matrix : draw.instances) parts.push_back(ReachOf(draw, matrix));
  }
  if (parts.empty()) return;
  // The meshes move with slow motion, and what a sheet hides wholly is left out: only what shows beside it is drawn,
  // and in each part of the screen that is drawn, only what reaches it.
  const double time = Stage::Current().SlowMotionTime();
  const std::vector<uint64_t> keys = painter.Meshes().KeysOf(draws, View(), time);
  painter.DrawRaw(
      placement, parts,
      [this, &painter, placement, time, draws = std::move(draws)](Vec2) {
        // Called once for each part of the screen that is drawn, so each call sifts a copy of its own.
        std::vector<MeshDraw> shown = draws;
        for (MeshDraw& draw : shown) {
          std::erase_if(draw.instances,
                        [&](const Mat4& matrix) { return painter.Hides(placement, ReachOf(draw, matrix)); });
        }
        std::erase_if(shown, [](const MeshDraw& draw) { return draw.instances.empty(); });
        painter.Meshes().Paint(shown, View(), time);
      },
      keys);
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
