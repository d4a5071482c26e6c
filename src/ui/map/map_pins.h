// Shows the four layers of things that lie on the map. A slot has one pin however much lies there, so pins never bury
// each other: the pin counts its pile, and each tap turns the next thing up. Hidden things get no node at all.
#pragma once

#include <map>

#include "engine/scene/node.h"

namespace quillon {

class MapPins : public Behaviour {
 protected:
  void OnActivate() override { Rebuild(); }
  void OnFrame(float seconds) override;

 private:
  using Place = std::pair<int, int>;  // continent and slot

  static unsigned Revision();
  void Rebuild();

  unsigned revision_ = 0;
  std::map<Place, size_t> turns_;  // how often each pile was tapped
};

}  // namespace quillon
