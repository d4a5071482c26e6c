// The level, race and force of every being, packed side by side so that a teacher finds its pupils without visiting
// the records, and in a crowded world counted by level within each race, force and both, so that it knows how many
// pupils there are without looking at any. During a yearly turn only the being whose turn it is changes any of the
// three, so one roster serves, and it is made only when the first teacher of the turn asks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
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

  // Fills the lists on first use.
  void List() const;
  // Among the positions from `first`, at most `count` of them.
  int CountPupils(const D_Npc& teacher, int circle, size_t first, size_t count) const;
  // Whether the counts are there, or are worth making now.
  bool Counted() const;
  void Count() const;
  // Adds `change` to the counts of the being at `position`; false when it falls outside them.
  bool Tally(size_t position, int change) const;
  // The counts through plain pointers and sizes, which the compiler need not read again after every count.
  struct Rows {
    int* all;
    int* byRace;
    int* byForce;
    int* byBoth;
    size_t levels;
    size_t forces;

    void Tally(size_t level, size_t raceSlot, size_t forceSlot, int change) const {
      all[level] += change;
      byRace[raceSlot * levels + level] += change;
      byForce[forceSlot * levels + level] += change;
      byBoth[(raceSlot * forces + forceSlot) * levels + level] += change;
    }
  };
  Rows CountRows() const;
  // The beings below `level` among the `levelCount_` counts that begin at `first`.
  int Below(const std::vector<int>& counts, size_t first, int level) const;

  // Numbers the races or forces met, in the order met. Their ids are small, so most are found in one array access.
  class Slots {
   public:
    void clear();
    size_t size() const { return ids_.size(); }
    // Numbers the id when it is new.
    size_t Of(int id) {
      if (static_cast<unsigned>(id) < direct_.size()) {
        if (const int slot = direct_[static_cast<size_t>(id)]) return static_cast<size_t>(slot - 1);
      }
      const std::optional<size_t> slot = Find(id);
      return slot ? *slot : Add(id);
    }
    // The slot of each id, numbering those that are new.
    void Number(std::span<const int> ids, uint32_t* slots);
    std::optional<size_t> Find(int id) const {
      if (id < 0 || id >= kDirectIDs) return FindFar(id);
      const auto at = static_cast<size_t>(id);
      if (at >= direct_.size() || direct_[at] == 0) return std::nullopt;
      return static_cast<size_t>(direct_[at] - 1);
    }

   private:
    static constexpr int kDirectIDs = 1 << 12;

    size_t Add(int id);
    std::optional<size_t> FindFar(int id) const;

    std::vector<int> ids_;
    std::vector<int> direct_;  // by id, its slot plus 1, or 0
  };

  static inline const Roster* current_ = nullptr;

  const Roster* previous_;
  size_t size_;  // the beings that the world had when the turn began
  mutable bool listed_ = false;
  mutable std::vector<int> levels_;
  mutable std::vector<int> races_;
  mutable std::vector<int> forces_;
  mutable int walks_ = 0;
  mutable bool counted_ = false;
  // The counts, each a run of `levelCount_` beings by level: of all, of each race, of each force, and of each race
  // and force together, by race slot and then force slot.
  mutable Slots raceSlots_;
  mutable Slots forceSlots_;
  mutable size_t levelCount_ = 0;
  mutable std::vector<int> all_;
  mutable std::vector<int> byRace_;
  mutable std::vector<int> byForce_;
  mutable std::vector<int> byBoth_;
};

}  // namespace quillon
