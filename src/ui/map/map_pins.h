// Shows the four layers of things that lie on the map. Pins never bury each other: things whose pins would touch share
// one, which counts them, and each tap on it turns the next thing up. A pin gives way to a watched being's icon and to
// a continent's name or plaque where one stands over it. Hidden things get no node at all.
#pragma once

#include <map>

#include "engine/scene/node.h"

namespace quillon {

class MapPins : public Behaviour {
 public:
  void Describe(Fields& fields) override;

 protected:
  void OnActivate() override { Rebuild(); }
  void OnFrame(float seconds) override;

 private:
  using Place = std::pair<int, int>;  // continent and slot

  static unsigned Revision();
  void Rebuild();
  void GiveWay() const;

  Handle<Node> beings;      // the icons of the watched beings
  Handle<Node> continents;  // whose names and plaques stand on the sea
  float gap = 0;            // between two pins
  unsigned revision_ = 0;
  std::map<Place, size_t> turns_;  // how often the pin that stands on each place was tapped
};

}  // namespace quillon
