// The behaviours of this floor that a scene file, or a channel's configuration, may name.
#pragma once

namespace quillon {

class Registry;

void RegisterServiceBehaviours(Registry& registry);

}  // namespace quillon
