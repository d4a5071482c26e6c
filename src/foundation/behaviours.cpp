/*
 * Adds the two timers and the task service to the scene registry in one call.
 */
#include "foundation/behaviours.h"

#include "engine/scene/registry.h"
#include "foundation/timers/task_service.h"
#include "foundation/timers/timers.h"

namespace quillon {

void RegisterFoundationBehaviours(Registry& registry) { registry.Add<DownTimer, ObjectTimer, TaskService>(); }

}  // namespace quillon
