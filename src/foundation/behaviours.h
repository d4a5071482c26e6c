// Lets scene files name this floor's behaviours.
#pragma once

namespace quillon {

class Registry;

void RegisterFoundationBehaviours(Registry& registry);

}  // namespace quillon
