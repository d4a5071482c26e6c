// Races: how one is drawn, how it grows and when it bears a being.
#include "engine/core/arithmetic.h"
#include "engine/core/markup.h"
#include "foundation/toolkit/game_tool.h"
#include "world/being/draws.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

// The table gives points and costs in these units.
constexpr int kPointUnit = 100;
constexpr int kCostUnit = 1000;

// The total experience at which the next being comes: std_point times 1, 3, 6, 10 and so on. With
// std_point 500 the first three come at 500, 1500 and 3000.
int64_t Threshold(const D_Race& race) {
  const int64_t borne = race.npcCount;
  return Multiply(race.std_point, (borne + 1) * (borne + 2) / 2);
}

}  // namespace

void D_Race::InitData(int newID, bool isNotAD) {
  const ConfTables& conf = Tables();
  id = newID;
  time = World().nTime;
  if (id < C_Enume::creatID) {
    // A designed race takes just these fields from its row, so xh keeps the value it had.
    const C_Race_item& row = conf.raceItem.at(id);
    raceChar = row.char_ident;
    char_level = row.char_level;
    grow_speed = row.grow_speed;
    std_point = row.std_point;
    dev_point = row.dev_point;
    return;
  }

  const auto draw = [&](const std::string& key) {
    const C_race_rand& row = conf.raceRand.at(key);
    return GameTool::RandomIn(isNotAD ? row.value_ord : row.value_ads);
  };
  grow_speed = draw("grow_speed");
  // A drawn 5 is stored as 500 points; the cost below is scaled by 1000 instead.
  std_point = Multiply(draw("std_point"), kPointUnit);
  dev_point = Multiply(draw("dev_point"), kPointUnit);
  xh = Multiply(draw("dev_cost"), kCostUnit);
  const auto weight = isNotAD ? &C_race_char::weight_ord : &C_race_char::weight_ads;
  const C_race_char& trait = Drawn(GameTool::Random(conf.raceChar, weight), "race_char");
  raceChar = trait.id;
  char_level = trait.init_level;
}

void D_Race::SetExp(int amount, bool zdClose) {
  exp = Add(exp, amount);
  // Experience is never spent: the threshold moves up instead. With std_point 500 and nothing
  // borne, a jump to 1600 bears one being, and the second, due at 1500, waits for the next call.
  if (exp < Threshold(*this)) return;
  World().newborns.push_back({Race_Creat(id), zdClose});
  npcCount = Add(npcCount, 1);
  View().Race_Creat();
}

int D_Race::NextExp() const { return ToInt(Threshold(*this)); }

void D_Main::SetRaceExp(int raceID, int amount, bool zdClose) { race.at(raceID).SetExp(amount, zdClose); }

void D_Main::Y_Race_Exp() {
  for (D_Race& growing : race) growing.SetExp(growing.grow_speed, true);
}

D_Race& D_Main::Add_Evolv_Race(D_Race r) {
  // The argument is moved from here, so the lines below must read the stored record.
  D_Race& added = race.Put(std::move(r));
  Add_c_id(C_Enume::id_Count::种族);
  View().ShowTips("种族:" + Plain(added.name) + " 演化完成！");
  Add_Porg(C_Enume::progType::种族加成, 0);
  InitEvolv();
  return added;
}

void D_Main::SetCharLevel(int raceID) {
  int& level = race.at(raceID).char_level;
  level = Add(level, 1);
}

}  // namespace quillon
