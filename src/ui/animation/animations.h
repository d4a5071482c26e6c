// Makes the animation behaviours known to scene files.
#pragma once

namespace quillon {

class Registry;

void RegisterAnimations(Registry& registry);

}  // namespace quillon
