#include "world/map/map_layer.h"

#include <algorithm>

namespace quillon {
namespace {

auto FindPile(auto& piles, int mID, int pID) {
  return std::ranges::find_if(piles, [=](const auto& pile) { return pile.mID == mID && pile.pID == pID; });
}

}  // namespace

void MapLayer::Clear() {
  markers_.clear();
  piles_.clear();
  pileX_.clear();
  pileY_.clear();
  ++revision_;
}

void MapLayer::Add(const MapMarker& marker) {
  auto pile = FindPile(piles_, marker.mID, marker.pID);
  if (pile == piles_.end()) {
    pile = piles_.insert(pile, {marker.mID, marker.pID, marker.position, {}});
    pileX_.push_back(marker.position.x);
    pileY_.push_back(marker.position.y);
  }
  pile->markers.push_back(markers_.size());
  markers_.push_back(marker);
  ++revision_;
}

void MapLayer::CleanData(int id, int mID, int pID) {
  const auto pile = FindPile(piles_, mID, pID);
  if (pile == piles_.end()) return;
  const auto entry = std::ranges::find_if(pile->markers, [&](size_t index) { return markers_[index].id == id; });
  if (entry == pile->markers.end()) return;
  markers_[*entry].taken = true;
  markers_[*entry].shown = false;
  pile->markers.erase(entry);
  if (pile->markers.empty()) {
    const auto at = pile - piles_.begin();
    pileX_.erase(pileX_.begin() + at);
    pileY_.erase(pileY_.begin() + at);
    piles_.erase(pile);
  }
  ++revision_;
}

const MapMarker* MapLayer::At(int mID, int pID) const {
  const auto pile = FindPile(piles_, mID, pID);
  return pile == piles_.end() ? nullptr : &markers_[pile->markers.front()];
}

}  // namespace quillon
