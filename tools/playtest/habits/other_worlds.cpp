// Other worlds are fought whenever the fight is sure to be won.
#include "world/fight/other_worlds.h"

#include "playtest/habits/habits.h"
#include "playtest/habits/judgement.h"
#include "playtest/sensible_player.h"

namespace quillon {
namespace {

// Expects a press that leads to FightPanel just before it. Both waits are needed, as the panel and
// then the result have to appear before they can be answered.
void Fight(SensiblePlayer& player) {
  player.Await("FightPanel/btn_yes");
  player.Press("FightPanel/btn_yes");
  player.Await("OnePanel");
  player.AnswerPopups();
}

}  // namespace

void Conquer(SensiblePlayer& player) {
  const C_galaxy_world* next = NextConquest();
  // Equal power is enough here, whereas Explore turns back at a tie: 100 against 100 conquers but
  // does not explore.
  if (!next || World().GetAtt() < next->power) return;
  player.Visit("Btn_zf", "ConquerPanel", [&] {
    player.Press("ConquerPanel/Btn");
    Fight(player);
  });
}

void Explore(SensiblePlayer& player) {
  if (!World().HasRoad(C_Enume::road_item::空间之道) || World().tx.t > 0) return;
  player.Visit("btn_ts", "ExplorePanel", [&] {
    player.Await("ExplorePanel/bodyPanel");
    // An exploration that would not be won is given up through its own button and not counted.
    if (World().GetAtt() <= World().tx.att) return player.Press("ExplorePanel/fqBtn");
    player.Press("ExplorePanel/Btn");
    Fight(player);
    player.journal.CountUse("exploration won");
  });
}

}  // namespace quillon
