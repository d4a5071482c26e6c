// Enlarges some nodes on a screen that is taller than the one they were laid out for, so that they still cover it.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace quillon {

class UIScaling : public Behaviour {
 public:
  void Describe(Fields& fields) override;

  std::vector<Handle<Node>> tfms;  // the nodes to enlarge
  float gdHeight = 0;              // a height that does not stretch, such as the bars'

 protected:
  void OnCreate() override;
};

}  // namespace quillon
