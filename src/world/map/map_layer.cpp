/*
 * Keeps markers in the order they were added, and groups those at the same position into places. A
 * place holds indexes into markers_, and placeOf_ maps a position to an index into places_, so a
 * taken marker is only flagged: erasing it would shift the indexes behind it. Each change raises
 * revision_, by which a reader can tell that the layer has changed.
 */
#include "world/map/map_layer.h"

#include <algorithm>
#include <bit>
#include <functional>

#include "engine/core/log.h"

namespace quillon {

void MapLayer::Clear() {
  markers_.clear();
  places_.clear();
  placeOf_.clear();
  ++revision_;
}

void MapLayer::Add(const MapMarker& marker) {
  // A known position keeps its entry; for a new one, places_.size() is the index that the
  // push_back below gives it. Two markers at one position yield one place with markers 0 and 1.
  const auto [place, isNew] = placeOf_.try_emplace(KeyOf(marker.position), places_.size());
  if (isNew) places_.push_back({.position = marker.position, .markers = {}});
  places_[place->second].markers.push_back(static_cast<std::uint32_t>(markers_.size()));
  markers_.push_back(marker);
  ++revision_;
}

MapLayer::PositionKey MapLayer::KeyOf(const Vec3& position) {
  // Exact bits are compared, so positions that differ by rounding are separate places, and so are
  // 0.0 and -0.0.
  return {std::bit_cast<std::uint32_t>(position.x), std::bit_cast<std::uint32_t>(position.y),
          std::bit_cast<std::uint32_t>(position.z)};
}

size_t MapLayer::HashPosition::operator()(const PositionKey& key) const {
  size_t hash = 0;
  for (const std::uint32_t part : key) hash = hash * 1'000'003 ^ std::hash<std::uint32_t>{}(part);
  return hash;
}

void MapLayer::Recount(std::string_view name) const {
  MapLayer counted;
  // Replaying the markers through Add must give the same places in the same order; taken markers
  // count too.
  for (const MapMarker& marker : markers_) counted.Add(marker);
  if (counted.places_.size() != places_.size()) {
    Fail("The places of the layer of {} are {}, but its markers lie at {}", name, places_.size(),
         counted.places_.size());
  }
  for (size_t place = 0; place < places_.size(); ++place) {
    if (KeyOf(places_[place].position) == KeyOf(counted.places_[place].position) &&
        places_[place].markers == counted.places_[place].markers) {
      continue;
    }
    const std::vector<std::uint32_t>& held = places_[place].markers;
    Fail("The layer of {} keeps place {} with {} markers (the first of thing {}), where its markers give {}", name,
         place, held.size(), held.empty() ? 0 : markers_[held.front()].id, counted.places_[place].markers.size());
  }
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
  // The pointer leads into markers_, so a later Add or Clear may leave it dangling.
  return marker == markers_.end() ? nullptr : &*marker;
}

}  // namespace quillon
