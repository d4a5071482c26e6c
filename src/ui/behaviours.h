// Makes this floor's behaviours known to scene files.
#pragma once

namespace quillon {

class Registry;

void RegisterUiBehaviours(Registry& registry);

}  // namespace quillon
