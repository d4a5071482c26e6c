/*
 * Reuses or clones the child nodes of a list, and measures nodes that may have no size of their
 * own.
 */
#include "foundation/toolkit/node_tools.h"

namespace quillon {
namespace {

Node& Activated(Node& node) {
  node.SetActive(true);
  return node;
}

Node& Copy(const Node& pattern, Node& parent) {
  Node& copy = pattern.Clone(parent);
  copy.scale = Vec3(1);
  copy.position = Vec3(0);
  return copy;
}

float ExtentOf(const Node& node, int axis) {
  const float extent = node.Size()[axis];
  if (extent > 0 || !node.Parent()) return extent;
  // A node without a size counts as filling its parent: 300 less margins of 20 gives 280. The
  // parent may in turn ask its own.
  return ExtentOf(*node.Parent(), axis) - node.GetBox().margin.Total()[axis];
}

}  // namespace

Node& GameScript::GetParentItem(Node& parent, int index) {
  // Past the last child, the first one serves as the pattern, so `parent` needs at least one
  // child.
  return index < parent.ChildCount() ? Activated(parent.ChildAt(index)) : GetParentItem2(parent, parent.ChildAt(0));
}

Node& GameScript::GetParentItem1(Node& parent) {
  int index = 0;
  while (index < parent.ChildCount() && parent.ChildAt(index).IsActive()) ++index;
  return GetParentItem(parent, index);
}

Node& GameScript::GetParentItem2(Node& parent, const Node& pattern) {
  Node& item = Copy(pattern, parent);
  item.rotation = Vec3(0);
  return Activated(item);
}

// Unlike GetParentItem2, this does not reset the copy's rotation.
Node& GameScript::CreateParentItem(Node& parent, int index) { return Activated(Copy(parent.ChildAt(index), parent)); }

float GameTool::GetXsize(const Node& node) { return ExtentOf(node, 0); }

float GameTool::GetYsize(const Node& node) { return ExtentOf(node, 1); }

}  // namespace quillon
