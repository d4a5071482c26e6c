// The destiny contest: a knock-out among beings, races or forces, whose winner holds the world's destiny.
// Nothing is stored before its last round, so a contest may be dropped at any point.
#pragma once

#include <string>
#include <vector>

#include "world/fight/game_fun.h"

namespace quillon {

class D_Main;

class DestinyContest {
 public:
  struct Entrant {
    int id = 0;
    int64_t power = 0;
  };
  struct Bout {
    Entrant first;
    Entrant second;  // nobody for a bye
    bool firstWins = true;

    bool IsBye() const { return second.id == 0; }
  };

  // How many living beings, races or forces the world holds, by weirdKind.
  static int Contenders(const D_Main& world, int kind);
  // Empty for one that is gone or dead.
  static std::string NameOf(const D_Main& world, int kind, int id);

  // The `count_max` + 1 strongest beings, or as many of the weakest races or forces.
  static GameFun::Powers npcList(D_Main& world, int count_max);
  static GameFun::Powers raceList(D_Main& world, int count_max);
  static GameFun::Powers forceList(D_Main& world, int count_max);

  DestinyContest(D_Main& world, const C_weird_kind& option);

  // Pairs those who are left by lot and lets them fight. The last round makes its winner the holder.
  std::vector<Bout> PlayRound();
  bool IsOver() const { return entrants_.size() <= 1; }

  int kind;
  int lNumber = 0;  // rounds played
  int winID = 0;    // stays 0 without a final

 private:
  D_Main& world_;
  GameFun::Powers entrants_;
};

}  // namespace quillon
