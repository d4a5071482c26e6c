// One layer of things lying on the map: treasures, blessed lands, spirit foods or violet qi.
// Markers are filed by slot, so a search measures its distance to each slot once, however much lies there.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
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
  bool Empty() const { return piles_.empty(); }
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
    ForEachNear(from, reach, [&](const Pile& pile) {
      if (!(Distance(from, pile.position) < reach)) return;
      const MapMarker* marker = FirstOf(pile, wanted);
      if (marker && (!first || marker < first)) first = marker;
    });
    return first;
  }

  // The nearest wanted marker closer than `reach`, the earliest among equals, or null.
  template <class Wanted>
  const MapMarker* Nearest(const Vec3& from, float reach, Wanted wanted) const {
    const MapMarker* nearest = nullptr;
    // What lies nearer than the nearest so far is also within the first reach.
    ForEachNear(from, reach, [&](const Pile& pile) {
      const float distance = Distance(from, pile.position);
      const MapMarker* marker = distance <= reach ? FirstOf(pile, wanted) : nullptr;
      if (!marker || !(distance < reach || (nearest && marker < nearest))) return;
      nearest = marker;
      reach = distance;
    });
    return nearest;
  }

 private:
  // Visits, in their order, the slots that do not lie out of reach by one coordinate alone, which costs less than a
  // distance. The margin is far wider than the rounding of the distance, so that no slot in reach is passed over.
  // Most slots of a layer lie far off, so they are sifted in runs, with no branch that the slots decide.
  template <class Visit>
  void ForEachNear(const Vec3& from, float reach, Visit visit) const {
    const float bound = reach * 1.001f + 1;
    constexpr size_t kRun = 128;
    std::array<uint32_t, kRun> near;
    for (size_t first = 0; first < piles_.size(); first += kRun) {
      const size_t end = std::min(first + kRun, piles_.size());
      size_t count = 0;
      for (size_t at = first; at < end; ++at) {
        near[count] = static_cast<uint32_t>(at);
        count += static_cast<size_t>(static_cast<int>(std::abs(from.x - pileX_[at]) < bound) &
                                     static_cast<int>(std::abs(from.y - pileY_[at]) < bound));
      }
      for (size_t index = 0; index < count; ++index) visit(piles_[near[index]]);
    }
  }

  // What still lies on one slot; `pileSlot_` says which.
  struct Pile {
    Vec3 position;
    std::vector<size_t> markers;  // ascending, never empty
  };

  static uint64_t SlotKey(int mID, int pID) {
    return uint64_t{static_cast<uint32_t>(mID)} << 32 | static_cast<uint32_t>(pID);
  }
  // The position of the slot's pile, or the number of piles.
  size_t PileAt(int mID, int pID) const;

  template <class Wanted>
  const MapMarker* FirstOf(const Pile& pile, Wanted& wanted) const {
    for (const size_t index : pile.markers) {
      if (wanted(markers_[index])) return &markers_[index];
    }
    return nullptr;
  }

  std::vector<MapMarker> markers_;
  std::vector<Pile> piles_;
  std::vector<uint64_t> pileSlot_;  // each pile's continent and slot in one number, for finding a slot's pile
  std::vector<float> pileX_;        // the coordinates of each pile's slot, side by side for the sifting
  std::vector<float> pileY_;
  unsigned revision_ = 0;
};

}  // namespace quillon
