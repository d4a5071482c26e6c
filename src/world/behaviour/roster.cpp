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
  // A new force, say, has no counts yet: they are made again when next asked for.
  if (counted_ && !Tally(position, 1)) counted_ = false;
}

bool Roster::Counted() const {
  if (!counted_ && ++walks_ > kWalksBeforeCounting) Count();
  return counted_;
}

void Roster::Count() const {
  raceSlots_.clear();
  forceSlots_.clear();
  // Each being's slots are found once, before the tables that they index can be sized.
  std::vector<uint32_t> raceSlot(size_);
  std::vector<uint32_t> forceSlot(size_);
  raceSlots_.Number(races_, raceSlot.data());
  forceSlots_.Number(forces_, forceSlot.data());
  levelCount_ = levels_.empty() ? 1 : static_cast<size_t>(std::max(std::ranges::max(levels_), 0)) + 1;
  all_.assign(levelCount_, 0);
  byRace_.assign(raceSlots_.size() * levelCount_, 0);
  byForce_.assign(forceSlots_.size() * levelCount_, 0);
  byBoth_.assign(raceSlots_.size() * forceSlots_.size() * levelCount_, 0);
  // Each being is counted once, by race and force together; the other counts are the sums of those.
  const Rows rows = CountRows();
  const int* levels = levels_.data();
  for (size_t position = 0; position < size_; ++position) {
    const size_t level = static_cast<size_t>(std::max(levels[position], 0));
    ++rows.byBoth[(raceSlot[position] * rows.forces + forceSlot[position]) * rows.levels + level];
  }
  for (size_t race = 0; race < raceSlots_.size(); ++race) {
    for (size_t force = 0; force < rows.forces; ++force) {
      const int* both = rows.byBoth + (race * rows.forces + force) * rows.levels;
      for (size_t level = 0; level < rows.levels; ++level) {
        rows.all[level] += both[level];
        rows.byRace[race * rows.levels + level] += both[level];
        rows.byForce[force * rows.levels + level] += both[level];
      }
    }
  }
  counted_ = true;
}

bool Roster::Tally(size_t position, int change) const {
  // Levels are rows of the table, so they are few and not negative.
  const auto level = static_cast<size_t>(std::max(levels_[position], 0));
  const std::optional<size_t> race = raceSlots_.Find(races_[position]);
  const std::optional<size_t> force = forceSlots_.Find(forces_[position]);
  if (!race || !force || level >= levelCount_) return false;
  CountRows().Tally(level, *race, *force, change);
  return true;
}

Roster::Rows Roster::CountRows() const {
  return {all_.data(), byRace_.data(), byForce_.data(), byBoth_.data(), levelCount_, forceSlots_.size()};
}

void Roster::Slots::clear() {
  ids_.clear();
  direct_.clear();
}

size_t Roster::Slots::Add(int id) {
  ids_.push_back(id);
  if (id >= 0 && id < kDirectIDs) {
    if (static_cast<size_t>(id) >= direct_.size()) direct_.resize(static_cast<size_t>(id) + 1);
    direct_[static_cast<size_t>(id)] = static_cast<int>(ids_.size());
  }
  return ids_.size() - 1;
}

void Roster::Slots::Number(std::span<const int> ids, uint32_t* slots) {
  // Most ids are found in the array, in a loop that calls nothing, so that what it reads stays in registers; it leaves
  // the loop only to number an id that is new or far.
  for (size_t at = 0; at < ids.size();) {
    const int* direct = direct_.data();
    const size_t reach = direct_.size();
    for (; at < ids.size(); ++at) {
      const auto id = static_cast<size_t>(static_cast<unsigned>(ids[at]));
      if (id >= reach || direct[id] == 0) break;
      slots[at] = static_cast<uint32_t>(direct[id] - 1);
    }
    if (at < ids.size()) {
      slots[at] = static_cast<uint32_t>(Of(ids[at]));
      ++at;
    }
  }
}

std::optional<size_t> Roster::Slots::FindFar(int id) const {
  const auto found = std::ranges::find(ids_, id);
  return found == ids_.end() ? std::nullopt : std::optional(static_cast<size_t>(found - ids_.begin()));
}

int Roster::Below(const std::vector<int>& counts, size_t first, int level) const {
  const size_t end = std::min(static_cast<size_t>(std::max(level, 0)), levelCount_);
  int below = 0;
  for (size_t at = 0; at < end; ++at) below += counts[first + at];
  return below;
}

int Roster::Pupils(const D_Npc& teacher, int circle) const {
  List();
  if (!Counted()) return CountPupils(teacher, circle, 0, size_);
  const int level = teacher.Level;
  const std::optional<size_t> race = raceSlots_.Find(teacher.race);
  const std::optional<size_t> force = forceSlots_.Find(teacher.force);
  const int sameRace = race ? Below(byRace_, *race * levelCount_, level) : 0;
  const int sameForce = force ? Below(byForce_, *force * levelCount_, level) : 0;
  switch (circle) {
    case C_Enume::cductType::同族: return sameRace;
    case C_Enume::cductType::同势: return sameForce;
    case C_Enume::cductType::他人: {
      const int both = race && force ? Below(byBoth_, (*race * forceSlots_.size() + *force) * levelCount_, level) : 0;
      return Below(all_, 0, level) - sameRace - sameForce + both;
    }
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

// Free of branches and of loads through members, so that the compiler compares several beings at once.
int Roster::CountPupils(const D_Npc& teacher, int circle, size_t first, size_t count) const {
  const size_t end = std::min(first + count, size_);
  const int* levels = levels_.data();
  const int* races = races_.data();
  const int* forces = forces_.data();
  const int level = teacher.Level;
  const int race = teacher.race;
  const int force = teacher.force;
  const auto countLower = [&](auto inCircle) {
    const auto pupil = [&](size_t at) { return static_cast<int>(levels[at] < level) & inCircle(at); };
    // In runs of a fixed length, which the compiler turns into a few wide comparisons.
    constexpr size_t kRun = 8;
    int pupils = 0;
    size_t at = first;
    for (; at + kRun <= end; at += kRun) {
      int run = 0;
      for (size_t next = 0; next < kRun; ++next) run += pupil(at + next);
      pupils += run;
    }
    for (; at < end; ++at) pupils += pupil(at);
    return pupils;
  };
  const auto sameRace = [&](size_t at) { return static_cast<int>(races[at] == race); };
  const auto sameForce = [&](size_t at) { return static_cast<int>(forces[at] == force); };
  switch (circle) {
    case C_Enume::cductType::同族: return countLower(sameRace);
    case C_Enume::cductType::同势: return countLower(sameForce);
    case C_Enume::cductType::他人: return countLower([&](size_t at) { return 1 ^ (sameRace(at) | sameForce(at)); });
    default: return 0;
  }
}

D_Npc& Roster::DrawPupil(const D_Npc& teacher, int circle) const {
  const int pupils = Pupils(teacher, circle);
  const int drawn = GameTool::Random(0, pupils);
  // Skips whole runs while they hold fewer pupils than are still to be passed, then looks within the run that holds
  // the drawn one, in shorter and shorter runs; from whichever end of the roster is nearer.
  constexpr size_t kStrides[] = {kBlock * 8, kBlock, kBlock / 8, 1};
  if (drawn < pupils / 2) {
    int toPass = drawn;
    size_t first = 0;
    for (const size_t stride : kStrides) {
      for (; first < size_; first += stride) {
        const int found = CountPupils(teacher, circle, first, stride);
        if (found > toPass) break;
        toPass -= found;
      }
    }
    return World().npcList.Nth(first);
  }
  int toPass = pupils - 1 - drawn;
  size_t end = size_;
  for (const size_t stride : kStrides) {
    for (; end > 0; end -= std::min(stride, end)) {
      const size_t first = end - std::min(stride, end);
      const int found = CountPupils(teacher, circle, first, end - first);
      if (found > toPass) break;
      toPass -= found;
    }
  }
  return World().npcList.Nth(end - 1);
}

}  // namespace quillon
