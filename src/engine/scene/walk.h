// The shown nodes in the order in which they are drawn, each with its place on the canvas.
// Drawing reads the list forwards and hit-testing backwards, so the two always agree.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace quillon {

class Walk {
 public:
  struct Visit {
    Node* node = nullptr;
    Placement placement;
    int layer = 0;
  };

  static std::vector<Visit> InDrawingOrder(Node& root);

 private:
  static void Collect(Node& node, const Visit& parent, bool veiled, const Rect& canvas, std::vector<Visit>& visits);
};

}  // namespace quillon
