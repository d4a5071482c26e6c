// Sizes and places are pure functions of the tree, remembered until anything that they depend on changes.
#include <algorithm>

#include "engine/scene/node.h"

namespace quillon {
namespace {

// A grid fills its columns across and flows downwards. Flow::None also gives 1, so callers rule it
// out first.
int MainAxis(Flow flow) { return flow == Flow::Row ? 0 : 1; }

}  // namespace

Box& Node::EditBox() {
  // Counts up before the caller writes, so finish writing before asking for a size: one measured
  // in between would stay remembered until the next change.
  InvalidateLayout();
  return box_;
}

void Node::SetSize(Vec2 size) {
  SetExtent(0, size.x);
  SetExtent(1, size.y);
}

void Node::SetExtent(int axis, float extent) {
  if (box_.size[axis] == extent && !box_.fills[axis] && !box_.fits[axis]) return;
  Box& box = EditBox();
  box.size[axis] = extent;
  box.fills[axis] = box.fits[axis] = false;
}

bool Node::InFlow() const { return parent_ && parent_->box_.flow != Flow::None && !box_.floating; }

bool Node::Grows(int axis) const {
  return box_.grow > 0 && InFlow() && parent_->box_.flow != Flow::Grid && MainAxis(parent_->box_.flow) == axis;
}

// Such a node has no say in the size of a parent that fits its content.
bool Node::FollowsParent(int axis) const {
  return parent_ && (box_.fills[axis] || Grows(axis) || (axis == 0 && InFlow() && parent_->box_.flow == Flow::Grid));
}

float Node::Extent(int axis) const {
  Cached& cached = extents_[axis];
  if (cached.epoch != layoutEpoch_) {
    // Stamped before measuring: a measurement that comes back to this extent gets the last value,
    // 0 at first, instead of recursing without end.
    cached.epoch = layoutEpoch_;
    // minSize wins where the two conflict.
    cached.value = std::max(box_.minSize[axis], std::min(MeasureExtent(axis), box_.maxSize[axis]));
  }
  return cached.value;
}

float Node::MeasureExtent(int axis) const {
  if (!FollowsParent(axis)) return box_.fits[axis] ? ContentExtent(axis) : box_.size[axis];
  if (Grows(axis)) return GrownExtent(axis);
  if (axis == 0 && InFlow() && parent_->box_.flow == Flow::Grid) return parent_->CellWidth();
  // Padding counts for children in the flow alone. In a parent of 400 with padding 40 and margin
  // 10 in total, a filling child gets 350 in the flow and 390 outside it.
  const float padding = InFlow() ? parent_->box_.padding.Total()[axis] : 0;
  return parent_->Extent(axis) - padding - box_.margin.Total()[axis];
}

float Node::CellWidth() const {
  // With a width of 340, padding of 20 in total, gaps of 10 and 3 columns, a cell gets (340 - 20 -
  // 20) / 3 = 100.
  const auto columns = static_cast<float>(box_.columns);
  return (Extent(0) - box_.padding.Total().x - box_.gap.x * (columns - 1)) / columns;
}

float Node::GrownExtent(int axis) const {
  // The loop misses a node that is switched off, so it counts itself here, which keeps `shares`
  // above zero.
  float shares = active_ ? 0 : box_.grow;
  for (const auto& sibling : parent_->children_) {
    if (sibling->active_ && sibling->Grows(axis)) shares += sibling->box_.grow;
  }
  const float left = parent_->Extent(axis) - parent_->box_.padding.Total()[axis] - parent_->FlowLength(axis);
  return left * box_.grow / shares;
}

// What the children and their gaps take along the flow, leaving out the children that stretch.
float Node::FlowLength(int axis) const {
  const int perLine = box_.flow == Flow::Grid ? box_.columns : 1;
  float length = 0;
  float line = 0;
  int count = 0;
  for (const auto& child : children_) {
    if (!child->active_ || !child->InFlow()) continue;
    if (count > 0 && count % perLine == 0) length += std::exchange(line, 0) + box_.gap[axis];
    // A stretching child adds its gap but no length: heights of 30, stretching and 50 with gaps of
    // 10 come to 30 + 10 + 0 + 10 + 50 = 100.
    if (!child->FollowsParent(axis)) line = std::max(line, child->Extent(axis));
    ++count;
  }
  return length + line;
}

float Node::ContentExtent(int axis) const {
  const Vec2 padding = box_.padding.Total();
  float extent = 0;
  for (const auto& behaviour : behaviours_) {
    // The height is measured for the width, so the width has to be settled without it.
    const auto preferred = axis == 0 ? behaviour->PreferredWidth() : behaviour->PreferredHeight(Extent(0) - padding.x);
    extent = std::max(extent, preferred.value_or(0));
  }
  if (box_.flow != Flow::None && MainAxis(box_.flow) == axis) return std::max(extent, FlowLength(axis)) + padding[axis];
  // Across the flow the largest child counts. Without a flow no child is InFlow, so the behaviours
  // and the padding decide.
  for (const auto& child : children_) {
    if (child->active_ && child->InFlow() && !child->FollowsParent(axis))
      extent = std::max(extent, child->Extent(axis));
  }
  return extent + padding[axis];
}

void Node::ArrangeFlow() const {
  if (std::exchange(flowEpoch_, layoutEpoch_) == layoutEpoch_) return;
  const int axis = MainAxis(box_.flow);
  const int perLine = box_.flow == Flow::Grid ? box_.columns : 1;
  const bool stretched = std::ranges::any_of(children_, [axis](const auto& c) { return c->active_ && c->Grows(axis); });
  // A growing child takes up the rest, so nothing is left for `justify`. Otherwise 60 to spare
  // with `justify` at 0.5 starts the children 30 further along.
  const float spare = stretched ? 0 : Extent(axis) - box_.padding.Total()[axis] - FlowLength(axis);
  float along = box_.padding.Leading()[axis] + spare * box_.justify;
  float line = 0;
  int count = 0;
  for (const auto& child : children_) {
    if (!child->active_ || !child->InFlow()) continue;
    const int column = count % perLine;
    if (count++ > 0 && column == 0) along += std::exchange(line, 0) + box_.gap[axis];
    line = std::max(line, child->Extent(axis));
    child->flowCorner_[axis] = along;
    if (box_.flow == Flow::Grid) {
      child->flowCorner_.x = box_.padding.left + static_cast<float>(column) * (CellWidth() + box_.gap.x);
    }
  }
}

Vec2 Node::Corner() const {
  if (!parent_) return {0, 0};
  const Edges padding = InFlow() ? parent_->box_.padding : Edges{};
  const Vec2 room = parent_->Size() - padding.Total() - box_.margin.Total();
  // With anchor 1 and no pivot or edges, a child 100 wide in 400 stands at 400 - 100 = 300, flush
  // with the far edge.
  Vec2 corner =
      padding.Leading() + box_.margin.Leading() + room * box_.anchor - Size() * box_.pivot.value_or(box_.anchor);
  if (InFlow()) {
    parent_->ArrangeFlow();
    const Flow flow = parent_->box_.flow;
    // A row sets x and leaves y to the anchor, a column the reverse, and a grid sets both.
    if (flow != Flow::Column) corner.x = flowCorner_.x;
    if (flow != Flow::Row) corner.y = flowCorner_.y;
  }
  return corner;
}

Affine Node::ToParent() const {
  glm::mat2 linear(scale.x, 0, 0, scale.y);
  if (rotation.z != 0) {
    const float sine = std::sin(glm::radians(rotation.z));
    const float cosine = std::cos(glm::radians(rotation.z));
    linear = glm::mat2(cosine, sine, -sine, cosine) * linear;
  }
  // The point at `origin` must not move: a node 100 wide, scaled by 2 about its middle, shifts by
  // 50 - 100 = -50.
  const Vec2 still = Size() * origin;
  return {linear, Corner() + Vec2(position) + still - linear * still};
}

Affine Node::ToCanvas() const { return parent_ ? parent_->ToCanvas() * ToParent() : ToParent(); }

}  // namespace quillon
