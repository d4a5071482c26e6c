/*
 * Decides fights between two powers. JudWin turns the powers into a ratio, GetFight finds its row,
 * and each AttWin draws against the chance in JudWin's copy of that row. The chance belongs to the
 * stronger side, while AttWin reports the outcome from the view of the first party.
 */
#include "world/fight/game_fun.h"

#include <algorithm>

#include "engine/core/arithmetic.h"
#include "foundation/toolkit/game_tool.h"
#include "world/record/d_main.h"
#include "world/units.h"

namespace quillon {
namespace {

// Position among the args of the karma function.
constexpr size_t kKillFactor = 1;

bool StrongerWins(const C_World_fight& odds) { return GameTool::Random(0, kPerMille) <= odds.win_chance; }

}  // namespace

const C_World_fight& GetFight(float ratio) {
  const std::vector<C_World_fight>& rows = Tables().worldFight;
  if (rows.empty()) Fail("The table world_fight has no rows");
  for (const C_World_fight& row : rows) {
    if (static_cast<float>(row.dw_ratio) <= ratio && ratio <= static_cast<float>(row.up_ratio)) return row;
  }
  // A ratio in no row falls to the last row when it is at or above that row's end, otherwise to
  // the first, so the rows have to be in ascending order.
  return ratio >= static_cast<float>(rows.back().up_ratio) ? rows.back() : rows.front();
}

namespace GameFun {

C_World_fight JudWin(int64_t myAtt, int64_t otherAtt) {
  const auto [smaller, larger] = std::minmax(myAtt, otherAtt);
  const bool powerless = myAtt == 0 || otherAtt == 0;
  // A power of 0 could end up as the divisor, so ratio 1 is looked up instead. Powers 300 and 200
  // give 1.5 * kPerMille in either order.
  C_World_fight odds = GetFight(powerless ? 1 : static_cast<float>(larger) / static_cast<float>(smaller) * kPerMille);
  if (myAtt > otherAtt) odds.win_chance = kPerMille;
  return odds;
}

bool AttWin(int64_t myAtt, int64_t otherAtt) { return StrongerWins(JudWin(myAtt, otherAtt)) == (myAtt > otherAtt); }

bool AttWin(int64_t myAtt, int64_t otherAtt, DethType& nType) {
  nType = DethType::都没死;
  const bool stronger = myAtt > otherAtt;
  const C_World_fight odds = JudWin(myAtt, otherAtt);
  // An upset ends here, so a weaker winner kills nobody.
  if (!StrongerWins(odds)) return !stronger;

  int killChance = odds.kill_chance;
  if (World().isCausality()) {
    killChance = Multiply(killChance, Tables().funcItem[C_Enume::Func_Item::业力系统].args.at(kKillFactor));
  }
  if (GameTool::Random(0, kPerTenThousand) < killChance) nType = stronger ? DethType::对方死 : DethType::自己死;
  return stronger;
}

Powers sortDictByValue(Powers powers) {
  std::ranges::stable_sort(powers, {}, &Powers::value_type::second);
  return powers;
}

}  // namespace GameFun
}  // namespace quillon
