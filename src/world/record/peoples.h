// What beings belong to: the race that bore them and the force that they founded or joined.
#pragma once

#include <string>

#include "world/record/world_record.h"

namespace quillon {

class D_Npc;

class D_Race : public WorldRecord {
 public:
  // Copies a designed race (an id below 100) from its row, or draws an evolved one.
  void InitData(int newID, bool isNotAD);
  // Bears at most one being. With zdClose the form that shows it confirms itself.
  void SetExp(int amount, bool zdClose);
  // The experience at which the next being comes.
  int NextExp() const;

  int id = 0;
  int raceChar = 0;  // its trait, and the bonus that the trait raises
  std::string name;
  int char_level = 0;  // level of the trait
  int grow_speed = 0;  // experience a year
  int dev_point = 0;   // experience from one development
  int std_point = 0;   // base of the thresholds at which it bears
  int xh = 0;          // 灵魂 that one development costs
  int time = 0;        // year of creation
  int exp = 0;
  int npcCount = 0;  // beings borne so far

 private:
  void Keys(Archive& archive) override;
};

class D_Force : public WorldRecord {
 public:
  void SetNPC(const D_Npc& npc);
  void SetLevel(int newLevel) { level = newLevel; }

  int id = 0;
  int time = 0;  // year of founding
  std::string name;
  int nID = 0;    // the founder
  int level = 0;  // a forceRoom row

 private:
  void Keys(Archive& archive) override;
};

}  // namespace quillon
