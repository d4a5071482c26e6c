// What a being is doing and where it stands: the saved state of the behaviour machine.
#pragma once

#include "engine/core/geometry.h"
#include "world/record/world_record.h"

namespace quillon {

class D_AI : public WorldRecord {
 public:
  // In map units; Geography::ToCanvas gives pixels.
  Vec3 Position() const { return {x, y, z}; }
  void SetPosition(const Vec3& position) {
    x = position.x;
    y = position.y;
    z = position.z;
  }

  int step = 0;        // an NpcStep
  int sTime = 0;       // the year in which this leg of the journey began
  int eTime = 0;       // the last year of the stay at a waypoint
  int dfNumber = 0;    // waypoints left on the journey
  int target = 0;      // the treasure or blessed land pursued
  int targetType = 0;  // an objType
  int mapID = 0;       // the continent of the waypoint
  int gzID = 0;        // its index there
  int over = 0;        // 1 once the waypoint or target is reached
  float x = 0;
  float y = 0;
  float z = 0;

 private:
  void Keys(Archive& archive) override;
};

}  // namespace quillon
