// How plain lists reuse their rows: a container's first child is the template, and a screen asks for item 0, 1, 2…
// Every item is returned active. Items past the last one asked for stay as they were.
#pragma once

#include "engine/scene/node.h"

namespace quillon {

namespace GameScript {

// The child at `index`, or a new last child when there is none.
Node& GetParentItem(Node& parent, int index);
// The first inactive child, or a new one.
Node& GetParentItem1(Node& parent);
// A new child, copied from `pattern` or from the child at `index`.
Node& GetParentItem2(Node& parent, const Node& pattern);
Node& CreateParentItem(Node& parent, int index);

}  // namespace GameScript

namespace GameTool {

// A node's own extent or, where it has none, its parent's less its margins.
float GetXsize(const Node& node);
float GetYsize(const Node& node);

}  // namespace GameTool
}  // namespace quillon
