#include "world/behaviour/known_powers.h"

#include <cmath>

#include "world/record/d_main.h"

namespace quillon {

KnownPowers::KnownPowers()
    : firstID_(World().npcList.empty() ? 0 : World().npcList.Nth(0).id), powers_(World().npcList.size(), kAbsent) {
  current_ = this;
  for (const auto& [id, npc] : World().npcList.Entries()) {
    if (float* place = PlaceOf(id)) *place = kUnknown;
  }
}

bool KnownPowers::Exists(int npcID) {
  const float* place = PlaceOf(npcID);
  // An id that had no being when the turn began may have one now.
  return (place && !std::isnan(*place)) || World().npcList.contains(npcID);
}

KnownPowers::~KnownPowers() { current_ = nullptr; }

float KnownPowers::Weigh(int npcID) {
  const auto power = static_cast<float>(World().npcList.at(npcID).GetAtt());
  if (float* place = PlaceOf(npcID)) *place = power;
  return power;
}

}  // namespace quillon
