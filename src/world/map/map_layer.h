// One layer of things lying on the map: treasures, blessed lands, spirit foods or violet qi.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <unordered_map>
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
    const MapMarker* first = nullptr;
    for (const Place& place : places_) {
      if (!(Distance(from, place.position) < reach)) continue;
      const MapMarker* earliest = EarliestAt(place, wanted);
      if (earliest && (!first || earliest < first)) first = earliest;
    }
    return first;
  }

  // The nearest wanted marker closer than `reach`, the earliest among equals, or null.
  template <class Wanted>
  const MapMarker* Nearest(const Vec3& from, float reach, Wanted wanted) const {
    const MapMarker* nearest = nullptr;
    for (const Place& place : places_) {
      const float distance = Distance(from, place.position);
      const bool nearer = distance < reach;
      const bool asNear = nearest != nullptr && distance == reach;
      if (!nearer && !asNear) continue;
      const MapMarker* earliest = EarliestAt(place, wanted);
      if (!earliest || (!nearer && earliest > nearest)) continue;
      nearest = earliest;
      reach = distance;
    }
    return nearest;
  }

  // Rebuilds the places from the markers and fails, naming the layer and the thing, where they differ.
  void Recount(std::string_view name) const;

 private:
  // The markers that lie at one position, in the order of the layer. Travellers measure the distance to a place once,
  // however much is piled there: a crowded world forges far more treasures than it has slots.
  struct Place {
    Vec3 position;
    std::vector<std::uint32_t> markers;
  };
  using PositionKey = std::array<std::uint32_t, 3>;
  struct HashPosition {
    size_t operator()(const PositionKey& key) const;
  };
  static PositionKey KeyOf(const Vec3& position);

  template <class Wanted>
  const MapMarker* EarliestAt(const Place& place, Wanted& wanted) const {
    for (const std::uint32_t index : place.markers) {
      const MapMarker& marker = markers_[index];
      if (!marker.taken && wanted(marker)) return &marker;
    }
    return nullptr;
  }

 private:
  std::vector<MapMarker> markers_;
  // The index of places: written only by Add and Clear, checked by Recount.
  std::vector<Place> places_;
  std::unordered_map<PositionKey, size_t, HashPosition> placeOf_;
  unsigned revision_ = 0;
};

}  // namespace quillon
