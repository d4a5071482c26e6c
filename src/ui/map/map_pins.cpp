#include "ui/map/map_pins.h"

#include <array>

#include "engine/core/arithmetic.h"
#include "ui/map/map_items.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

struct Layer {
  std::string_view parent;
  MapLayer WorldMap::*markers;
};

// The rarest kind lies on top of a pile.
constexpr std::array<Layer, 4> kLayers{{{"hms", &WorldMap::datas_HM},
                                        {"foods", &WorldMap::datas_food},
                                        {"fd", &WorldMap::datas_cave},
                                        {"goods", &WorldMap::datas_Goods}}};

struct Thing {
  size_t layer;
  const MapMarker* marker;
};

MapItem& ItemAt(Node& parent, int index) {
  return (index < parent.ChildCount() ? parent.ChildAt(index) : parent.ChildAt(0).Clone(parent)).Get<MapItem>();
}

}  // namespace

unsigned MapPins::Revision() {
  unsigned sum = 0;
  for (const Layer& layer : kLayers) sum += (World().map.*layer.markers).Revision();
  return sum;
}

void MapPins::OnFrame(float) {
  if (revision_ != Revision()) Rebuild();
}

void MapPins::Rebuild() {
  revision_ = Revision();
  std::map<Place, std::vector<Thing>> piles;
  for (size_t layer = 0; layer < kLayers.size(); ++layer) {
    for (const MapMarker& marker : (World().map.*kLayers[layer].markers).Markers()) {
      if (marker.shown) piles[{marker.mID, marker.pID}].push_back({layer, &marker});
    }
  }

  std::array<int, kLayers.size()> used{};
  for (const auto& [place, pile] : piles) {
    const Thing& top = pile[turns_[place] % pile.size()];
    MapItem& item = ItemAt(node().Child(kLayers[top.layer].parent), used[top.layer]++);
    item.Show(*top.marker, Count(pile));
    item.onOpened = [this, tapped = place] {
      ++turns_[tapped];
      Rebuild();
    };
  }
  for (size_t layer = 0; layer < kLayers.size(); ++layer) {
    Node& parent = node().Child(kLayers[layer].parent);
    for (int spare = used[layer]; spare < parent.ChildCount(); ++spare) ItemAt(parent, spare).CleanData();
  }
}

}  // namespace quillon
