// The level, race and force of every being, packed side by side so that a teacher finds its pupils without visiting
// the records. During a yearly turn only the being whose turn it is changes any of the three, so one roster serves.
#pragma once

#include <cstddef>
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
  bool HasPupil(const D_Npc& teacher, int circle) const;
  // Draws uniformly; there must be one.
  D_Npc& DrawPupil(const D_Npc& teacher, int circle) const;

 private:
  static constexpr size_t kBlock = 128;  // beings that are counted in one go

  // Among the positions from `first`, at most `count` of them.
  int CountPupils(const D_Npc& teacher, int circle, size_t first, size_t count) const;

  static inline const Roster* current_ = nullptr;

  const Roster* previous_;
  std::vector<int> levels_;
  std::vector<int> races_;
  std::vector<int> forces_;
};

}  // namespace quillon
