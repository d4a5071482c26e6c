#include "world/behaviour/known_powers.h"

#include "world/record/d_main.h"

namespace quillon {

KnownPowers::KnownPowers()
    : firstID_(World().npcList.empty() ? 0 : World().npcList.Nth(0).id), powers_(World().npcList.size(), kUnknown) {
  current_ = this;
}

KnownPowers::~KnownPowers() { current_ = nullptr; }

float KnownPowers::Weigh(int npcID) {
  const auto power = static_cast<float>(World().npcList.at(npcID).GetAtt());
  if (float* place = PlaceOf(npcID)) *place = power;
  return power;
}

}  // namespace quillon
