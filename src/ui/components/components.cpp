#include "ui/components/components.h"

#include "engine/scene/registry.h"
#include "ui/components/hyper_link.h"

namespace quillon {

void RegisterComponents(Registry& registry) { registry.Add<HyperLink>(); }

}  // namespace quillon
