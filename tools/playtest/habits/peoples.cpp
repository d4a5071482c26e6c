// More beings, and better races and forces for them.
#include "playtest/habits/habits.h"
#include "playtest/habits/judgement.h"
#include "playtest/sensible_player.h"
#include "world/being/creation.h"
#include "world/economy/improvements.h"

namespace quillon {

void CreateBeings(SensiblePlayer& player) {
  // Beings are made as soon as the stock covers the price once.
  if (!CanSpare(CreationCost(C_Enume::buildKind::生灵), Priority::Urgent)) return;
  player.Visit("WordPanel/Btn_NPC", "Word_XQ", [&] {
    player.Press("Word_XQ/Btn");
    player.Press("CreatNpcPanel/Btn");
  });
  player.journal.CountUse("being created");
}

void TendRaces(SensiblePlayer& player) {
  // The smallest race is found in the same pass that buys traits; on equal numbers the earlier one
  // stays. It is used only after the loop, when all races have been compared.
  const D_Race* smallest = nullptr;
  for (const D_Race& race : World().race) {
    if (!smallest || race.npcCount < smallest->npcCount) smallest = &race;
    // Looks up the price by the race's trait and that trait's level, and asks for twice as much in
    // stock.
    if (!CanSpare(Cost(Tables().raceCharl[race.raceChar][race.char_level].up_cost), Priority::Useful)) continue;
    player.PressInRow("btn_race", "RacePanel", {race.name}, "levelBtn");
    player.journal.CountUse("race trait");
  }
  // Development waits for twenty times its price, so nearly every other wish is met before it.
  if (!smallest || !CanSpare(DevelopmentPrice(*smallest), Priority::Trickle)) return;
  player.PressInRow("btn_race", "RacePanel", {smallest->name}, "Btn");
  player.journal.CountUse("race development");
}

void TendForces(SensiblePlayer& player) {
  for (const D_Force& force : World().force) {
    // Tested anew for each force, so a hall bought for one can leave too little for the next.
    if (!CanSpare(Cost(Tables().forceRoom[force.level].up_cost), Priority::Minor)) continue;
    player.PressInRow("btn_force", "ForcePanel", {force.name}, "Btn_fz");
    player.journal.CountUse("force hall");
  }
}

}  // namespace quillon
