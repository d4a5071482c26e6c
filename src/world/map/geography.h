// The shape of the world: where each continent lies, its slots for things and its waypoints for travellers.
// Positions are in map units, the space in which beings walk; `unit` turns them into canvas pixels.
#pragma once

#include <cmath>
#include <vector>

#include "engine/core/geometry.h"

namespace quillon {

struct Continent {
  int id = 0;  // its index, and the id of its row in the land table
  Vec2 centre{0};
  Vec2 size{0};
  std::vector<Vec3> slots;
  std::vector<Vec3> waypoints;
};

struct Geography {
  // Read from the resources on first use.
  static const Geography& Shipped();

  // Null when there is no such continent, slot or waypoint.
  const Continent* Find(int continent) const;
  const Vec3* Slot(int continent, int slot) const;
  const Vec3* Waypoint(int continent, int waypoint) const;

  Vec2 ToCanvas(Vec3 position) const { return Vec2(position.x, position.y) * unit; }

  float unit = 1;  // canvas pixels to a map unit
  Vec2 size{0};
  std::vector<Continent> continents;
};

// Spelt out in scalars: this is the innermost step of every journey and search.
inline float Distance(const Vec3& a, const Vec3& b) {
  const float x = a.x - b.x;
  const float y = a.y - b.y;
  const float z = a.z - b.z;
  return std::sqrt(x * x + y * y + z * z);
}

}  // namespace quillon
