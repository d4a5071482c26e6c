// The behaviours of this floor that a scene file may name.
#pragma once

namespace quillon {

class Registry;

void RegisterWorldBehaviours(Registry& registry);

}  // namespace quillon
