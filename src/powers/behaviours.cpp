#include "powers/behaviours.h"

#include "engine/scene/registry.h"
#include "powers/heaven/road_panel.h"
#include "powers/holdings/prop_panel.h"

namespace quillon {

void RegisterPowerBehaviours([[maybe_unused]] Registry& registry) {
  // Creation

  // Holdings and peoples
  registry.Add<PropPanel>();

  // Favours and projects

  // Heaven's powers
  registry.Add<RoadPanel>();

  // Other worlds

  // Settings and services
}

}  // namespace quillon
