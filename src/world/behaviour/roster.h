// The level, race and force of every being, packed side by side so that a teacher finds its pupils without visiting
// the records, and in a crowded world counted by level within each race, force and both, so that it knows how many
// pupils there are without looking at any. During a yearly turn only the being whose turn it is changes any of the
// three, so one roster serves, and it is made only when the first teacher of the turn asks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace quillon {

class D_Npc;

class Roster {
 public:
  // Lists the beings of the world in play, the dead included.
  Roster();
  Roster(const Roster&) = delete;
  Roster& operator=(const Roster&) = delete;
  ~Roster();

  // The newest roster that exists, or null.
  static const Roster* Current() { return current_; }

  void Update(size_t position, const D_Npc& npc);

  // Pupils are the beings of a lower level within `circle`, a cductType, in the order of the world's table.
  int Pupils(const D_Npc& teacher, int circle) const;
  bool HasPupil(const D_Npc& teacher, int circle) const;
  // Draws uniformly; there must be one.
  D_Npc& DrawPupil(const D_Npc& teacher, int circle) const;

 private:
  static constexpr size_t kBlock = 128;  // beings that are counted in one go
  // A small world teaches once a year or less, and a walk is cheaper than making the counts; a crowded one teaches
  // dozens of times, so after a few walks the counts are made and kept.
  static constexpr int kWalksBeforeCounting = 16;

  // The beings of a group at each level.
  using LevelCounts = std::vector<int>;

  // Fills the lists on first use.
  void List() const;
  // Among the positions from `first`, at most `count` of them.
  int CountPupils(const D_Npc& teacher, int circle, size_t first, size_t count) const;
  // Whether the counts are there, or are worth making now.
  bool Counted() const;
  // Adds `change` to the counts of the groups of the being at `position`.
  void Tally(size_t position, int change) const;
  static void Tally(LevelCounts& counts, int level, int change);
  static int Below(const LevelCounts& counts, int level);
  template <class Key>
  static int Below(const std::unordered_map<Key, LevelCounts>& groups, Key key, int level);
  static int64_t BothKey(int race, int force) { return (int64_t{race} << 32) | static_cast<uint32_t>(force); }

  static inline const Roster* current_ = nullptr;

  const Roster* previous_;
  size_t size_;  // the beings that the world had when the turn began
  mutable bool listed_ = false;
  mutable std::vector<int> levels_;
  mutable std::vector<int> races_;
  mutable std::vector<int> forces_;
  mutable int walks_ = 0;
  mutable bool counted_ = false;
  mutable LevelCounts all_;
  mutable std::unordered_map<int, LevelCounts> byRace_;
  mutable std::unordered_map<int, LevelCounts> byForce_;
  mutable std::unordered_map<int64_t, LevelCounts> byBoth_;
};

}  // namespace quillon
