#include "ui/map/map_pins.h"

#include <algorithm>
#include <array>

#include "engine/core/arithmetic.h"
#include "engine/scene/fields.h"
#include "ui/kit/bars.h"
#include "ui/map/map_items.h"
#include "ui/map/map_space.h"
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

// What shares one pin: the things of a slot, and of the slots whose pins would touch it.
struct Group {
  std::pair<int, int> place;  // where the pin stands: the slot of the thing first put in it
  Vec2 tip{0};
  std::vector<Thing> things;
  Rect room;  // what its pin may cover, whichever of its things is on top
};

MapItem& ItemAt(Node& parent, int index) {
  return (index < parent.ChildCount() ? parent.ChildAt(index) : parent.ChildAt(0).Clone(parent)).Get<MapItem>();
}

Rect Union(const Rect& a, const Rect& b) { return a.Empty() ? b : a.Union(b); }

bool Touch(const Rect& a, const Rect& b, float gap) { return a.Grown(gap).Overlaps(b); }

using Piles = std::map<std::pair<int, int>, std::vector<Thing>>;

// The piles with the rarest things, and then the largest, keep their own slot; a pile whose pin would touch one already
// standing joins it, and two pins that have grown into each other become one. `shapes` are the room that a pin of
// each layer takes around its tip.
std::vector<Group> Share(const Piles& piles, const std::array<Rect, kLayers.size()>& shapes, float gap) {
  std::vector<const Piles::value_type*> order;
  for (const auto& pile : piles) order.push_back(&pile);
  std::ranges::stable_sort(order, [](const auto* a, const auto* b) {
    const auto rank = [](const auto* pile) { return std::pair(pile->second.front().layer, -Count(pile->second)); };
    return rank(a) < rank(b);
  });
  std::vector<Group> groups;
  for (const auto* pile : order) {
    const auto& [place, things] = *pile;
    const Vec2 tip(OnSea(things.front().marker->position));
    Rect room;
    for (const Thing& thing : things) room = Union(room, shapes[thing.layer].Moved(tip));
    const auto joined = std::ranges::find_if(groups, [&](const Group& group) { return Touch(group.room, room, gap); });
    if (joined == groups.end()) {
      groups.push_back({place, tip, things, room});
      continue;
    }
    auto into = static_cast<size_t>(joined - groups.begin());
    groups[into].things.insert(groups[into].things.end(), things.begin(), things.end());
    for (bool grew = true; grew;) {
      grew = false;
      Group& group = groups[into];
      for (const Thing& thing : group.things) group.room = Union(group.room, shapes[thing.layer].Moved(group.tip));
      for (size_t other = 0; other < groups.size(); ++other) {
        if (other == into || !Touch(group.room, groups[other].room, gap)) continue;
        group.things.insert(group.things.end(), groups[other].things.begin(), groups[other].things.end());
        groups.erase(groups.begin() + static_cast<ptrdiff_t>(other));
        if (other < into) --into;
        grew = true;
        break;
      }
    }
  }
  return groups;
}

}  // namespace

void MapPins::Describe(Fields& fields) {
  fields.Reference("beings", beings);
  fields.Reference("continents", continents);
  fields.Value("gap", gap);
}

unsigned MapPins::Revision() {
  unsigned sum = 0;
  for (const Layer& layer : kLayers) sum += (World().map.*layer.markers).Revision();
  return sum;
}

void MapPins::OnFrame(float) {
  if (revision_ != Revision()) Rebuild();
  GiveWay();
}

void MapPins::Rebuild() {
  revision_ = Revision();
  Piles piles;
  for (size_t layer = 0; layer < kLayers.size(); ++layer) {
    for (const MapMarker& marker : (World().map.*kLayers[layer].markers).Markers()) {
      if (marker.shown) piles[{marker.mID, marker.pID}].push_back({layer, &marker});
    }
  }

  // The room that a pin of each layer takes around the tip that stands on its slot.
  std::array<Rect, kLayers.size()> shapes;
  for (size_t layer = 0; layer < kLayers.size(); ++layer) {
    const MapItem& pin = node().Child(kLayers[layer].parent).ChildAt(0).Get<MapItem>();
    shapes[layer] = pin.Footprint(true).Moved(-Vec2(pin.node().position));
  }

  std::array<int, kLayers.size()> used{};
  for (const Group& group : Share(piles, shapes, gap)) {
    const Thing& top = group.things[turns_[group.place] % group.things.size()];
    MapItem& item = ItemAt(node().Child(kLayers[top.layer].parent), used[top.layer]++);
    item.Show(*top.marker, Vec3(group.tip, 0), Count(group.things));
    item.onOpened = [this, tapped = group.place] {
      ++turns_[tapped];
      Rebuild();
    };
  }
  for (size_t layer = 0; layer < kLayers.size(); ++layer) {
    Node& parent = node().Child(kLayers[layer].parent);
    for (int spare = used[layer]; spare < parent.ChildCount(); ++spare) ItemAt(parent, spare).CleanData();
  }
}

void MapPins::GiveWay() const {
  std::vector<Rect> standing;
  const auto gather = [&standing](const Node& node) {
    const auto* clear = node.TryGet<ClearOfBars>();
    if (node.IsShown() && clear && clear->Opacity() > 0) standing.push_back(clear->CanvasExtent());
  };
  for (const Node* icon : beings->Children()) gather(*icon);
  for (const Node* continent : continents->Children()) {
    if (!continent->IsShown()) continue;
    for (const Node* part : continent->Children()) gather(*part);
  }
  for (const Layer& layer : kLayers) {
    for (const Node* pin : node().Child(layer.parent).Children()) {
      if (!pin->IsShown()) continue;
      auto& clear = pin->Get<ClearOfBars>();
      const Rect extent = pin->Parent()->ToCanvas().Bounds(pin->Get<MapItem>().Footprint(false));
      clear.GiveWay(std::ranges::any_of(standing, [&](const Rect& above) { return Touch(above, extent, 0); }));
      pin->Get<MapItem>().ShowTappable(clear.Opacity() > 0);
    }
  }
}

}  // namespace quillon
