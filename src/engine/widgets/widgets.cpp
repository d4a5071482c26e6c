#include "engine/widgets/widgets.h"

#include "engine/scene/registry.h"

namespace quillon {

void RegisterWidgets(Registry& registry) { registry.Add<>(); }

}  // namespace quillon
