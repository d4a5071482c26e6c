#include "world/map/map_layer.h"

#include <algorithm>

namespace quillon {

void MapLayer::Clear() {
  markers_.clear();
  piles_.clear();
  pileSlot_.clear();
  pileX_.clear();
  pileY_.clear();
  ++revision_;
}

void MapLayer::Add(const MapMarker& marker) {
  auto pile = piles_.begin() + static_cast<ptrdiff_t>(PileAt(marker.mID, marker.pID));
  if (pile == piles_.end()) {
    pile = piles_.insert(pile, {marker.position, {}});
    pileSlot_.push_back(SlotKey(marker.mID, marker.pID));
    pileX_.push_back(marker.position.x);
    pileY_.push_back(marker.position.y);
  }
  pile->markers.push_back(markers_.size());
  markers_.push_back(marker);
  ++revision_;
}

void MapLayer::CleanData(int id, int mID, int pID) {
  const auto pile = piles_.begin() + static_cast<ptrdiff_t>(PileAt(mID, pID));
  if (pile == piles_.end()) return;
  const auto entry = std::ranges::find_if(pile->markers, [&](size_t index) { return markers_[index].id == id; });
  if (entry == pile->markers.end()) return;
  markers_[*entry].taken = true;
  markers_[*entry].shown = false;
  pile->markers.erase(entry);
  if (pile->markers.empty()) {
    const auto at = pile - piles_.begin();
    pileSlot_.erase(pileSlot_.begin() + at);
    pileX_.erase(pileX_.begin() + at);
    pileY_.erase(pileY_.begin() + at);
    piles_.erase(pile);
  }
  ++revision_;
}

const MapMarker* MapLayer::At(int mID, int pID) const {
  const size_t pile = PileAt(mID, pID);
  return pile == piles_.size() ? nullptr : &markers_[piles_[pile].markers.front()];
}

size_t MapLayer::PileAt(int mID, int pID) const {
  return static_cast<size_t>(std::ranges::find(pileSlot_, SlotKey(mID, pID)) - pileSlot_.begin());
}

}  // namespace quillon
