#include "world/behaviour/roster.h"

#include <algorithm>
#include <utility>

#include "foundation/toolkit/game_tool.h"
#include "world/record/d_main.h"

namespace quillon {

Roster::Roster() : previous_(current_), size_(World().npcList.size()) { current_ = this; }

Roster::~Roster() { current_ = previous_; }

void Roster::List() const {
  if (std::exchange(listed_, true)) return;
  levels_.resize(size_);
  races_.resize(size_);
  forces_.resize(size_);
  const auto& beings = World().npcList;
  for (size_t position = 0; position < size_; ++position) {
    const D_Npc& npc = beings.Nth(position);
    levels_[position] = npc.Level;
    races_[position] = npc.race;
    forces_[position] = npc.force;
  }
}

void Roster::Update(size_t position, const D_Npc& npc) {
  // Until a teacher asks, the records themselves are the roster.
  if (!listed_ || position >= size_) return;
  if (levels_[position] == npc.Level && races_[position] == npc.race && forces_[position] == npc.force) return;
  if (counted_) Tally(position, -1);
  levels_[position] = npc.Level;
  races_[position] = npc.race;
  forces_[position] = npc.force;
  if (counted_) Tally(position, 1);
}

void Roster::Tally(size_t position, int change) const {
  const int level = levels_[position];
  const int race = races_[position];
  const int force = forces_[position];
  Tally(all_, level, change);
  Tally(byRace_[race], level, change);
  Tally(byForce_[force], level, change);
  Tally(byBoth_[BothKey(race, force)], level, change);
}

void Roster::Tally(LevelCounts& counts, int level, int change) {
  // Levels are rows of the table, so they are few and not negative.
  const auto index = static_cast<size_t>(std::max(level, 0));
  if (index >= counts.size()) counts.resize(index + 1);
  counts[index] += change;
}

int Roster::Below(const LevelCounts& counts, int level) {
  const auto end = std::min(static_cast<size_t>(std::max(level, 0)), counts.size());
  int below = 0;
  for (size_t at = 0; at < end; ++at) below += counts[at];
  return below;
}

template <class Key>
int Roster::Below(const std::unordered_map<Key, LevelCounts>& groups, Key key, int level) {
  const auto group = groups.find(key);
  return group == groups.end() ? 0 : Below(group->second, level);
}

bool Roster::Counted() const {
  if (counted_ || ++walks_ <= kWalksBeforeCounting) return counted_;
  counted_ = true;
  for (size_t position = 0; position < size_; ++position) Tally(position, 1);
  return true;
}

int Roster::Pupils(const D_Npc& teacher, int circle) const {
  List();
  if (!Counted()) return CountPupils(teacher, circle, 0, size_);
  const int level = teacher.Level;
  const int sameRace = Below(byRace_, teacher.race, level);
  const int sameForce = Below(byForce_, teacher.force, level);
  switch (circle) {
    case C_Enume::cductType::同族: return sameRace;
    case C_Enume::cductType::同势: return sameForce;
    case C_Enume::cductType::他人:
      return Below(all_, level) - sameRace - sameForce + Below(byBoth_, BothKey(teacher.race, teacher.force), level);
    default: return 0;
  }
}

bool Roster::HasPupil(const D_Npc& teacher, int circle) const {
  List();
  if (Counted()) return Pupils(teacher, circle) > 0;
  for (size_t first = 0; first < size_; first += kBlock) {
    if (CountPupils(teacher, circle, first, kBlock) > 0) return true;
  }
  return false;
}

// Free of branches, so that the compiler compares several beings at once.
int Roster::CountPupils(const D_Npc& teacher, int circle, size_t first, size_t count) const {
  const size_t end = std::min(first + count, size_);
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

D_Npc& Roster::DrawPupil(const D_Npc& teacher, int circle) const {
  int toPass = GameTool::Random(0, Pupils(teacher, circle));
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
