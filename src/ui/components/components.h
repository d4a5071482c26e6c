// Makes the small scene components known to scene files.
#pragma once

namespace quillon {

class Registry;

void RegisterComponents(Registry& registry);

}  // namespace quillon
