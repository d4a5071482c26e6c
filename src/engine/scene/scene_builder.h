// Makes nodes and behaviours from blueprints. Values are set first, then references and bindings once the whole tree
// stands, and only then does anything become active. Whatever a behaviour does not describe fails the build.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/scene/blueprint.h"
#include "engine/scene/node.h"

namespace quillon {

class SceneBuilder {
 public:
  // Returns the first node made. On an error `parent` is left as it was.
  static Node& Build(std::span<const std::shared_ptr<const Blueprint>> blueprints, Node& parent);

 private:
  Node& MakeNode(const std::shared_ptr<const Blueprint>& blueprint, Node& parent);
  void Configure(const Blueprint& blueprint, Node& node);

  std::vector<std::function<void()>> links_;
};

}  // namespace quillon
