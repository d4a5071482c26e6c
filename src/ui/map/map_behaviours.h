// Makes the behaviours of the world view known to scene files.
#pragma once

namespace quillon {

class Registry;

void RegisterMap(Registry& registry);

}  // namespace quillon
