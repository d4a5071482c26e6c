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
  struct Entry {
    int level;
    int race;
    int force;
  };

  static bool IsPupil(const Entry& pupil, const Entry& teacher, int circle);

  static inline const Roster* current_ = nullptr;

  const Roster* previous_;
  std::vector<Entry> entries_;
};

}  // namespace quillon
