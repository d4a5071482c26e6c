/*
 * Adds TimeManage to the registry that the caller passes in.
 */
#include "world/behaviours.h"

#include "engine/scene/registry.h"
#include "world/time/time_manage.h"

namespace quillon {

void RegisterWorldBehaviours(Registry& registry) { registry.Add<TimeManage>(); }

}  // namespace quillon
