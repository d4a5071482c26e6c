// Makes this floor's behaviours known to scene files.
#pragma once

namespace quillon {

class Registry;

void RegisterPowerBehaviours(Registry& registry);

}  // namespace quillon
