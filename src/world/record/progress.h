// What the player has under way or has earned: master progress, production bonuses and the timed projects.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/record/world_record.h"

namespace quillon {

// The master progress of one type.
class D_Prog : public WorldRecord {
 public:
  // Credits the id, which most types do only once. Returns whether it did.
  bool AddExp(int id);

  int type = 0;
  int exp = 0;
  std::vector<int> activation;  // the ids credited so far

 private:
  void Keys(Archive& archive) override;
};

// An advertised production bonus.
class D_AD : public WorldRecord {
 public:
  int p = 0;  // the resource
  int c = 0;  // an adVertItem row
  int t = 0;  // its last year
  int b = 0;  // the multiplier

 private:
  void Keys(Archive& archive) override;
};

// The evolution of a race or spirit food.
class D_Evolv : public WorldRecord {
 public:
  int kind = 0;    // an evolvKind row, 0 for none
  int ad = 0;      // 1 once sped up
  int exp = 0;     // points still to work off
  int charID = 0;  // only carried from save to save

 private:
  void Keys(Archive& archive) override;
};

// The development of a continent.
class D_Land : public WorldRecord {
 public:
  int landID = 0;
  int landP = 0;   // points left; none is under way at 0 or less
  int landAD = 0;  // 1 once sped up

 private:
  void Keys(Archive& archive) override;
};

// The last destiny contest.
class D_TM : public WorldRecord {
 public:
  int k = 0;      // a weirdKind row, 0 for none
  int t = 0;      // the year in which its cool-down ends
  int winID = 0;  // a being, race or force by `k`; 0 is nobody

 private:
  void Keys(Archive& archive) override;
};

// The exploration and what it has found.
class D_TX : public WorldRecord {
 public:
  void SetYear();
  void CleanData(int cooldown);
  void SetData(int kind, std::string name, int64_t power, IntMap reward);
  void SetAD(int divisor);

  int t = 0;        // years of cool-down left
  std::string n;    // name of the find
  int k = 0;        // a seekKind row, 0 for none
  int64_t att = 0;  // power of the find
  int ad = 0;       // 1 once sped up
  IntMap jl;        // the reward, by resource

 private:
  void Keys(Archive& archive) override;
};

}  // namespace quillon
