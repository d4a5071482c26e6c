/*
 * Remembers the power of beings while one KnownPowers object is current, so that it need not be
 * worked out again. Construction marks the places of existing beings as unknown and leaves the
 * others absent; Weigh then fills a place. Around a change to a being, an Own snapshot is taken
 * first and settled afterwards, which forgets the power if something it compares has changed.
 */
#include "world/behaviour/known_powers.h"

#include <algorithm>

#include "engine/core/prefetch.h"
#include "world/record/d_main.h"

namespace quillon {

KnownPowers::KnownPowers()
    : firstID_(World().npcList.empty() ? 0 : World().npcList.Nth(0).id),
      powers_(World().npcList.size(), kAbsent),
      shares_(powers_.size(), kUnknown) {
  current_ = this;
  for (const auto& [id, npc] : World().npcList.Entries()) {
    if (int64_t* place = PlaceOf(id)) *place = kUnknown;
  }
}

bool KnownPowers::Exists(int npcID) {
  const int64_t* place = PlaceOf(npcID);
  // An id that had no being when the turn began may have one now.
  return (place && *place != kAbsent) || World().npcList.contains(npcID);
}

void KnownPowers::Ask(int npcID) {
  // Its power reads no further than its treasures.
  if (const D_Npc* npc = World().npcList.Find(npcID)) PrefetchLines(npc, &npc->goods + 1);
}

KnownPowers::~KnownPowers() { current_ = nullptr; }

std::optional<KnownPowers::Own> KnownPowers::Own::IfKnown(const D_Npc& npc) {
  if (!Known(npc.id)) return std::nullopt;
  return Own(npc);
}

KnownPowers::Own::Own(const D_Npc& npc)
    : level_(npc.Level),
      force_(npc.force),
      race_(npc.race),
      caveID_(npc.caveID),
      holyKind_(npc.holyKind),
      bonus_(npc.GetProp(C_Enume::figure_prop::战力加成)),
      foodBonus_(npc.foodAdd.Get(C_Enume::figure_prop::战力加成)),
      kept_(npc.goods.size() <= kTreasures),
      skillCount_(static_cast<uint32_t>(npc.skills.size())) {
  // With more treasures than the snapshot can hold no comparison is possible, so Settle will
  // forget the power in any case.
  if (!kept_) return;
  treasureCount_ = static_cast<uint8_t>(npc.goods.size());
  std::ranges::copy(npc.goods, goods_.begin());
}

void KnownPowers::Own::Settle(const D_Npc& npc) const {
  if (!kept_ || !npc.IsAlive() || Own(npc) != *this) Forget(npc.id);
}

int64_t KnownPowers::Weigh(int npcID) { return Weigh(World().npcList.at(npcID)); }

int64_t KnownPowers::Weigh(const D_Npc& npc) {
  const int64_t power = npc.GetAtt();
  // A power at or below kAbsent is returned but not stored, since it could be mistaken for a
  // marker.
  if (int64_t* place = PlaceOf(npc.id); place && power > kAbsent) *place = power;
  return power;
}

}  // namespace quillon
