#include "world/behaviour/roster.h"

#include <algorithm>
#include <utility>

#include "foundation/toolkit/game_tool.h"
#include "world/record/d_main.h"

namespace quillon {

Roster::Roster() : previous_(current_) {
  entries_.reserve(World().npcList.size());
  for (const D_Npc& npc : World().npcList) entries_.push_back({npc.Level, npc.race, npc.force});
  current_ = this;
}

Roster::~Roster() { current_ = previous_; }

void Roster::Update(size_t position, const D_Npc& npc) { entries_[position] = {npc.Level, npc.race, npc.force}; }

// Free of branches, since no processor can guess who is whose pupil.
inline bool Roster::IsPupil(const Entry& pupil, const Entry& teacher, int circle) {
  using C_Enume::cductType;
  const int sameRace = pupil.race == teacher.race;
  const int sameForce = pupil.force == teacher.force;
  const int circles =
      sameRace << cductType::同族 | sameForce << cductType::同势 | (1 ^ (sameRace | sameForce)) << cductType::他人;
  return (circles >> circle & static_cast<int>(pupil.level < teacher.level)) != 0;
}

bool Roster::HasPupil(const D_Npc& teacher, int circle) const {
  if (circle < C_Enume::cductType::同族 || circle > C_Enume::cductType::他人) return false;
  const Entry own{teacher.Level, teacher.race, teacher.force};
  return std::ranges::any_of(entries_, [&](const Entry& entry) { return IsPupil(entry, own, circle); });
}

D_Npc& Roster::DrawPupil(const D_Npc& teacher, int circle) const {
  const Entry own{teacher.Level, teacher.race, teacher.force};
  std::vector<unsigned> pupils(entries_.size());
  int count = 0;
  for (unsigned position = 0; position < entries_.size(); ++position) {
    pupils[count] = position;
    count += static_cast<int>(IsPupil(entries_[position], own, circle));
  }
  return World().npcList.Nth(pupils[GameTool::Random(0, count)]);
}

}  // namespace quillon
