#include "powers/behaviours.h"

#include "engine/scene/registry.h"

namespace quillon {

void RegisterPowerBehaviours([[maybe_unused]] Registry& registry) {
  // Creation

  // Holdings and peoples

  // Favours and projects

  // Heaven's powers

  // Other worlds

  // Settings and services
}

}  // namespace quillon
