// Makes the clouds and the planet's lighting known to scene files.
#pragma once

namespace quillon {

class Registry;

void RegisterEffects(Registry& registry);

}  // namespace quillon
