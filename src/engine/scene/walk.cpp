/*
 * Flattens the node tree into a list sorted by layer. Collect goes down parent first, and each
 * child builds its transform, tint, clip and layer on its parent's visit.
 */
#include "engine/scene/walk.h"

#include <algorithm>

namespace quillon {

std::vector<Walk::Visit> Walk::InDrawingOrder(Node& root) {
  const Rect canvas{{0, 0}, root.Size()};
  std::vector<Visit> visits;
  Collect(root, {.placement = {.clip = canvas}}, false, canvas, visits);
  // A stable sort keeps tree order within a layer, so a child stays above its parent.
  std::ranges::stable_sort(visits, {}, &Visit::layer);
  return visits;
}

void Walk::Collect(Node& node, const Visit& parent, bool veiled, const Rect& canvas, std::vector<Visit>& visits) {
  Visit visit{.node = &node,
              .placement = {.transform = parent.placement.transform * node.ToParent(),
                            .size = node.Size(),
                            .tint = parent.placement.tint * node.tint,
                            .clip = node.layer ? canvas : parent.placement.clip},
              .layer = node.layer.value_or(parent.layer)};
  // A child with a layer of its own escapes its parent's veil.
  veiled = node.veiled || (veiled && !node.layer);
  if (node.blocks || !node.behaviours_.empty()) {
    visits.push_back(visit);
    if (veiled) visits.back().placement.tint.a = 0;
  }
  Placement& placement = visit.placement;
  // Narrowed after the push, so the node's clip binds its children and not itself.
  if (node.clips) placement.clip = placement.clip.Intersection(placement.transform.Bounds({{0, 0}, placement.size}));
  for (const auto& child : node.children_) {
    if (child->active_) Collect(*child, visit, veiled, canvas, visits);
  }
}

}  // namespace quillon
