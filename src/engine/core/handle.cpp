/*
 * Turns the use of an empty handle into a failure that names its pointer type.
 */
#include "engine/core/handle.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace quillon {

void FailOnEmptyHandle(const std::type_info& pointerType) {
  Fail("A {} is used that was never set or no longer exists", TypeName(pointerType));
}

}  // namespace quillon
