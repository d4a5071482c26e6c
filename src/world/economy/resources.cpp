// The stocks of resources, their yearly income with its bonuses, and the pick-up timers.
#include <algorithm>

#include "engine/core/arithmetic.h"
#include "foundation/toolkit/game_tool.h"
#include "world/record/d_main.h"
#include "world/units.h"
#include "world/world_view.h"

namespace quillon {

using Resource = C_Enume::prop_item;

int D_Main::GetAttribute(int id) const { return id == Resource::世界战力 ? 0 : attribute.Get(id); }

void D_Main::SetAttribute(int id, int amount) {
  int& stock = attribute[id];
  // Only the upper end is limited here, so a negative amount must be checked against the stock
  // beforehand, as Cost::Pay does.
  stock = std::min(Add(stock, amount), kMaxStock);
}

void D_Main::CorrectionAttribute(int id) { attribute[id] = kMaxStock; }

int D_Main::Get_Prop_Level(int id) const { return pLevel.Get(id); }

void D_Main::Set_Prop_Level(int id, int level) { pLevel[id] = level; }

int D_Main::GetProductionBonus(int id) const {
  const auto* levels = Tables().propOptm1.Find(id);
  const C_prop_optm* row = levels ? levels->Find(Get_Prop_Level(id)) : nullptr;
  return row ? row->prop_eff : 0;
}

void D_Main::Next_Y_Prop() {
  for (const int p : {Resource::灵元, Resource::灵魂, Resource::本源, Resource::劫力}) {
    const int64_t income = int64_t{Get_AddLayer(p)} * Get_Add_Number_Prop(p, false);
    // Multiplied before dividing, so that integer division does not lose the bonus: a roll of 40
    // with layer 2 and a bonus of a quarter of kPercent gives 80 * 1.25 = 100.
    SetAttribute(p, ToInt(Multiply(income, Add(kPercent, GetProductionBonus(p))) / kPercent));
  }
  View().UpdateDown();
  AD_Btn_Time();
}

int D_Main::Get_Add_Number_Prop(int p, bool isZero) {
  int roll = 0;
  if (p == Resource::本源) {
    roll = GameTool::RandomIn(Tables().wordLevel.at(Get_Word_Level()).energy_eff);
  } else if (p == Resource::劫力) {
    const IncomeRange range = GetY_Prop3();
    roll = GameTool::Random(range.min, range.max);
  } else if (p == Resource::灵元) {
    roll = GameTool::RandomIn(Tables().galaxyItem.at(galaxy).prop3);
  } else if (p == Resource::灵魂) {
    roll = GameTool::RandomIn(Tables().galaxyItem.at(galaxy).prop4);
  }
  return isZero && roll == 0 ? 1 : roll;
}

IncomeRange D_Main::GetY_Prop3() {
  // The sum is kept until prop2Stale_ is set, so code that changes who is alive or at which Level
  // must set it. Living beings with ranges 1 to 3 and 2 to 5 give 3 to 8.
  if (add_y_prop2 && !prop2Stale_) return *add_y_prop2;
  const auto& levels = Tables().figureLevel;
  IncomeRange sum;
  for (const D_Npc& npc : npcList) {
    if (npc.death) continue;
    const std::vector<int>& range = levels.at(npc.Level).prop2;
    sum = {Add(sum.min, range.at(0)), Add(sum.max, range.at(1))};
  }
  prop2Stale_ = false;
  return add_y_prop2.emplace(sum);
}

void D_Main::Set_AddLayer(const C_Advert_item& c) {
  D_AD bonus;
  bonus.p = c.prop;
  bonus.c = c.id;
  // The last nTime at which the bonus counts: a length of 5 taken at nTime 10 gives 15, and
  // Jud_P_AddLayer drops it from 16 on.
  bonus.t = Add(nTime, c.value.at(1));
  bonus.b = c.value.at(0);
  ad_AddLayer.push_back(bonus);
}

int D_Main::Get_AddLayer(int p) {
  // The totals are rebuilt when nTime has moved. Bonuses of 2 and 3 give 5, and a resource without
  // a bonus gives 1, which leaves its income as it is.
  if (jd_p_Time != nTime) Jud_P_AddLayer();
  return p_addLayer.Get(p, 1);
}

void D_Main::Jud_P_AddLayer() {
  jd_p_Time = nTime;
  p_addLayer.clear();
  std::erase_if(ad_AddLayer, [this](const D_AD& bonus) { return bonus.t < nTime; });
  for (const D_AD& bonus : ad_AddLayer) {
    int& sum = p_addLayer[bonus.p];
    sum = Add(sum, bonus.b);
  }
}

const FloatMap& D_Main::GetRecv() {
  if (recv.empty()) {
    for (const C_prop_recv& row : Tables().propRecv) recv[row.prop] = 0;
  }
  return recv;
}

void D_Main::SetRecv(int prop) {
  // Until GetRecv has filled the map no timer starts; a lone entry here would make recv non-empty
  // and keep GetRecv from adding the others.
  if (recv.empty()) return;
  const auto minutes = static_cast<float>(Tables().propRecv.at(prop).time);
  recv[prop] = minutes * kSecondsPerMinute;
}

void D_Main::UpdateRecv(float seconds) {
  for (auto& [prop, left] : recv) {
    // These timers have run out already, so the panel is refreshed only in the step in which one
    // expires.
    if (left <= 0) continue;
    left -= seconds;
    if (left <= 0) View().InitDownPanel_HD();
  }
}

}  // namespace quillon
