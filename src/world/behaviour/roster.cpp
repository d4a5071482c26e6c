#include "world/behaviour/roster.h"

#include <algorithm>

#include "foundation/toolkit/game_tool.h"
#include "world/record/d_main.h"

namespace quillon {

Roster::Roster()
    : previous_(current_), levels_(World().npcList.size()), races_(levels_.size()), forces_(levels_.size()) {
  size_t position = 0;
  for (const D_Npc& npc : World().npcList) Update(position++, npc);
  current_ = this;
}

Roster::~Roster() { current_ = previous_; }

void Roster::Update(size_t position, const D_Npc& npc) {
  levels_[position] = npc.Level;
  races_[position] = npc.race;
  forces_[position] = npc.force;
}

// Free of branches, so that the compiler compares several beings at once.
int Roster::CountPupils(const D_Npc& teacher, int circle, size_t first, size_t count) const {
  const size_t end = std::min(first + count, levels_.size());
  const auto countLower = [&](auto inCircle) {
    int pupils = 0;
    for (size_t at = first; at < end; ++at) pupils += static_cast<int>(levels_[at] < teacher.Level) & inCircle(at);
    return pupils;
  };
  const auto sameRace = [&](size_t at) { return static_cast<int>(races_[at] == teacher.race); };
  const auto sameForce = [&](size_t at) { return static_cast<int>(forces_[at] == teacher.force); };
  switch (circle) {
    case C_Enume::cductType::同族: return countLower(sameRace);
    case C_Enume::cductType::同势: return countLower(sameForce);
    case C_Enume::cductType::他人: return countLower([&](size_t at) { return 1 ^ (sameRace(at) | sameForce(at)); });
    default: return 0;
  }
}

bool Roster::HasPupil(const D_Npc& teacher, int circle) const {
  for (size_t first = 0; first < levels_.size(); first += kBlock) {
    if (CountPupils(teacher, circle, first, kBlock) > 0) return true;
  }
  return false;
}

D_Npc& Roster::DrawPupil(const D_Npc& teacher, int circle) const {
  int toPass = GameTool::Random(0, CountPupils(teacher, circle, 0, levels_.size()));
  size_t position = 0;
  for (const size_t stride : {kBlock, size_t{1}}) {
    for (; position < levels_.size(); position += stride) {
      const int pupils = CountPupils(teacher, circle, position, stride);
      if (pupils > toPass) break;
      toPass -= pupils;
    }
  }
  return World().npcList.Nth(position);
}

}  // namespace quillon
