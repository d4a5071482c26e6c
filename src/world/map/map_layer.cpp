#include "world/map/map_layer.h"

#include <algorithm>

namespace quillon {

void MapLayer::Clear() {
  markers_.clear();
  ++revision_;
}

void MapLayer::Add(const MapMarker& marker) {
  markers_.push_back(marker);
  ++revision_;
}

void MapLayer::CleanData(int id, int mID, int pID) {
  const auto marker = std::ranges::find_if(markers_, [&](const MapMarker& lying) {
    return !lying.taken && lying.id == id && lying.mID == mID && lying.pID == pID;
  });
  if (marker == markers_.end()) return;
  marker->taken = true;
  marker->shown = false;
  ++revision_;
}

const MapMarker* MapLayer::At(int mID, int pID) const {
  const auto marker = std::ranges::find_if(
      markers_, [&](const MapMarker& lying) { return !lying.taken && lying.mID == mID && lying.pID == pID; });
  return marker == markers_.end() ? nullptr : &*marker;
}

}  // namespace quillon
