// One layer of things lying on the map: treasures, blessed lands, spirit foods or violet qi.
#pragma once

#include <vector>

#include "world/map/geography.h"

namespace quillon {

struct MapMarker {
  int id = 0;   // of the treasure, blessed land or spirit food; 0 for violet qi
  int mID = 0;  // continent
  int pID = 0;  // slot
  Vec3 position{0};
  bool shown = true;   // travellers also find what the player is not shown
  bool taken = false;  // it keeps its entry, but counts for nothing, until the layer is rebuilt
};

class MapLayer {
 public:
  const std::vector<MapMarker>& Markers() const { return markers_; }
  // Changes whenever the markers do, so a view need only compare it with the value it last drew.
  unsigned Revision() const { return revision_; }

  void Clear();
  void Add(const MapMarker& marker);
  // Takes the marker of this very thing off its slot, and leaves whatever else lies there.
  void CleanData(int id, int mID, int pID);

  // The first marker on a slot, or null.
  const MapMarker* At(int mID, int pID) const;

  // The earliest wanted marker closer than `reach`, or null.
  template <class Wanted>
  const MapMarker* First(const Vec3& from, float reach, Wanted wanted) const {
    for (const MapMarker& marker : markers_) {
      if (!marker.taken && Distance(from, marker.position) < reach && wanted(marker)) return &marker;
    }
    return nullptr;
  }

  // The nearest wanted marker closer than `reach`, the earliest among equals, or null.
  template <class Wanted>
  const MapMarker* Nearest(const Vec3& from, float reach, Wanted wanted) const {
    const MapMarker* nearest = nullptr;
    for (const MapMarker& marker : markers_) {
      if (marker.taken) continue;
      const float distance = Distance(from, marker.position);
      if (distance < reach && wanted(marker)) {
        nearest = &marker;
        reach = distance;
      }
    }
    return nearest;
  }

 private:
  std::vector<MapMarker> markers_;
  unsigned revision_ = 0;
};

}  // namespace quillon
