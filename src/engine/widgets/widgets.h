// Makes the engine's own behaviours known to scene files.
#pragma once

namespace quillon {

class Registry;

void RegisterWidgets(Registry& registry);

}  // namespace quillon
