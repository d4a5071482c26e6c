/*
 * Answers questions about other worlds from the design tables and the state of the current world,
 * and draws what an exploration finds. Rewards, stakes and conquests are only returned; applying
 * them is left to the caller. The world's level and power set the scale of an opponent, and the
 * odds come from GameFun::JudWin.
 */
#include "world/fight/other_worlds.h"

#include "engine/core/arithmetic.h"
#include "foundation/toolkit/game_tool.h"
#include "world/fight/game_fun.h"
#include "world/record/d_main.h"

namespace quillon {

const C_galaxy_world* NextConquest() {
  const auto* worlds = Tables().galaxyWorld1.Find(World().galaxy);
  if (!worlds) return nullptr;
  for (const C_galaxy_world& target : *worlds) {
    if (!World().conquer.contains(target.id)) return &target;
  }
  return nullptr;
}

bool IsGateOpen(const C_Galaxy_item& galaxy) {
  if (galaxy.unlock_cond <= 0) return true;
  const float conquered = World().GetZF_JD(galaxy.unlock_cond);
  return conquered < 0 || conquered >= 1;
}

const C_seek_kind& DrawSeekKind(bool isAD, bool rWorld) {
  const C_seek_kind* kind = GameTool::Random(Tables().seekKind, [=](const C_seek_kind& row) {
    if (row.kind == C_Enume::seekType::世界 && !rWorld) return 0;
    return isAD ? row.weight_ads : row.weight_ord;
  });
  if (!kind) Fail("No row of the table seekKind has a weight");
  return *kind;
}

IntMap DrawSeekReward(const C_seek_kind& kind) {
  IntMap reward;
  for (const int resource : kind.award_prop) {
    // The award is multiplied by the bonus layer and then by a fresh roll, as in 10 * 2 * 3 = 60;
    // a roll of 0 gives 0.
    const int boosted = Multiply(kind.award_value, World().Get_AddLayer(resource));
    reward[resource] = Multiply(boosted, World().Get_Add_Number_Prop(resource, false));
  }
  return reward;
}

std::string DrawWorldName() {
  const C_world_name* row = GameTool::RandomOne(Tables().worldName);
  if (!row) Fail("The table worldName is empty");
  return row->name;
}

Opponent DrawOpponent(bool isAD) {
  const C_seek_power& row = Tables().seekPower[World().Get_Word_Level()];
  const std::vector<float>& factors = isAD ? row.power_ads : row.power_ord;
  std::string name = DrawWorldName();
  const float factor = RulesChance().Range(factors.at(0), factors.at(1));
  // With a world power of 5000, factors from 0.8 to 1.2 give an opponent between 4000 and 6000.
  return {std::move(name), ToInt64(factor * static_cast<float>(World().GetAtt()))};
}

double ChanceToWin(int64_t myAtt, int64_t otherAtt) {
  const double ofTheStronger = GameFun::JudWin(myAtt, otherAtt).win_chance / 10.0;
  // On equal powers the other side counts as the stronger, as in AttWin. With a win_chance of 700,
  // a weaker first party has 100 - 70 = 30 percent.
  return otherAtt < myAtt ? ofTheStronger : 100 - ofTheStronger;
}

int FightStake() { return Tables().wordLevel[World().Get_Word_Level()].fight_loss; }

}  // namespace quillon
