// From the map units in which the world measures to the position of a node that stands on the sea.
#pragma once

#include "world/map/geography.h"

namespace quillon {

inline Vec3 OnSea(Vec3 mapPosition) { return {Geography::Shipped().ToCanvas(mapPosition), 0}; }

}  // namespace quillon
