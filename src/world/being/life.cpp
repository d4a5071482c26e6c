// The course of a life: experience and breakthroughs, insight and skills, old age, death and rebirth.
#include <algorithm>

#include "engine/core/arithmetic.h"
#include "foundation/toolkit/game_tool.h"
#include "world/record/d_main.h"
#include "world/units.h"

namespace quillon {
namespace {

using C_Enume::CourseType;
using C_Enume::figure_prop;

constexpr int kNoAgeLimit = -1;
// The world's rule that says what every new level grants.
constexpr int kLevelRewardRule = 111;

// An amount of 40 at 50 percent gives 60.
float Raised(auto amount, auto percent) {
  return (1 + static_cast<float>(percent) / kPercent) * static_cast<float>(amount);
}

// Experience and insight grow alike, each from its own talent and bonus, and karma hinders both.
int YearlyGain(const D_Npc& npc, int talent, int bonus) {
  constexpr int kIdleTalent = 200;  // at which a being without karma gains nothing
  constexpr int kPointsPerGain = 10;
  // The 64-bit talent keeps the doubling from overflowing. A talent of 300 with karma 100 gives
  // (200 - 100) / 10 = 10, and a bonus of 50 percent makes it 15. A talent of 150 without karma
  // gives -10, but neither SetExp nor SetGW lets a negative gain take anything away.
  const int64_t base =
      (2 * (int64_t{npc.GetProp(talent)} - kIdleTalent) - npc.GetProp(figure_prop::业力)) / kPointsPerGain;
  return ToInt(Raised(base, npc.Get_Prop_Add(bonus)));
}

}  // namespace

const C_Figure_level& D_Npc::LevelRow() const { return Tables().figureLevel[Level]; }

int D_Npc::GetExp() const { return YearlyGain(*this, figure_prop::根骨, figure_prop::修炼加成); }

void D_Npc::SetExp(int v) { exp = std::max(0, Add(exp, std::max(0, v))); }

void D_Npc::SetExp() {
  const C_Figure_level& level = LevelRow();
  // An overshoot is cut back a year later. With 90 of 100 and a gain of 20 the being has 110, may
  // try to break through at once, and returns to 100 next year if it is still at this level.
  if (exp < level.exp) {
    SetExp(GetExp());
  } else {
    exp = level.exp;
  }
  if (level.exp > 0 && exp >= level.exp && level.up_auto != 0) R_Break(level);
  // Judged after the breakthrough, so the age limit of a level just reached already applies this
  // year.
  if (OldDie()) {
    SetDeath();
    AddMail(CourseType::老死, name);
  }
}

bool D_Npc::R_Break(const C_Figure_level& L) {
  // A rate of 250 passes rolls from 0 to 249, and a rate of 0 or less passes none.
  if (GameTool::Random(0, kPerMille) >= UpRateLevel(L.up_calc)) {
    SetExp(Negate(L.failExp));
    return false;
  }
  if (L.up_next <= 0) return false;
  SetLevel(L.up_next, C_Enume::peakType::无);
  return true;
}

int D_Npc::UpRateLevel(int up_calc) const {
  // The two bonuses multiply: a talent of 300 against an up_calc of 100 leaves 200, an own bonus
  // of 50 percent makes it 300, and a world bonus of 50 percent makes it 450 per mille.
  const float own = Raised(int64_t{GetProp(figure_prop::根骨)} - up_calc, Get_Prop_Add(figure_prop::突破加成));
  return ToInt(Raised(own, World().Npc_Up_bonus(Level, figure_prop::突破加成)));
}

void D_Npc::SetLevel(int level, int pType) {
  const ConfTables& conf = Tables();
  std::string title = conf.figureLevel[level].name;
  Level = level;
  exp = 0;
  if (pType != C_Enume::peakType::无) {
    holyKind = pType;
    title += "(" + C_Enume::PeakName(pType) + ")";
  }
  AddMail(CourseType::境界突破, std::move(title));
  SetRule(conf.ruleOpt[kLevelRewardRule][World().GetRule(kLevelRewardRule)].result);
  World().Jud_Y_Prop2_Prop3();
}

int D_Npc::GetAge() const { return Subtract(death == 1 ? dTime : World().nTime, cTime); }

int D_Npc::Get_age_limit() const {
  const int limit = LevelRow().age_limit;
  // The mark is passed on unscaled, since a bonus of 100 percent would turn -1 into -2.
  return limit == kNoAgeLimit ? kNoAgeLimit : ToInt(Raised(limit, Get_Prop_Add(figure_prop::寿命加成)));
}

bool D_Npc::OldDie() const {
  const int limit = Get_age_limit();
  return limit != kNoAgeLimit && GetAge() > limit;
}

void D_Npc::SetDeath() {
  D_Main& world = World();
  death = 1;
  dTime = world.nTime;
  world.Jud_Y_Prop2_Prop3();
  // The list is emptied before Set_Goods_hs is called, so the loop walks a separate list that the
  // call cannot change.
  for (const int held : std::exchange(goods, {})) world.Set_Goods_hs(held);
  if (std::exchange(caveID, 0) > 0) world.map.Set_UpCave();
  world.UpdateNpc(*this);
  world.updateAtt = true;
}

void D_Npc::SetLive(bool randomChar) {
  death = 0;
  skills.clear();
  mail.clear();
  isGW = 1;
  InitProp(figure_prop::战力加成, 0);
  if (randomChar) {
    const C_figure_char* character = GameTool::Random(Tables().figureChar, &C_figure_char::weight_ads);
    if (character) InitProp(figure_prop::特性, character->id);
  }
  gw = 0;
  // The new level is read from the row of the level held at death, so Level must not be reset
  // before this.
  Level = LevelRow().reborn_level;
  exp = 0;
}

int D_Npc::GetGW() const { return YearlyGain(*this, figure_prop::悟性, figure_prop::感悟加成); }

void D_Npc::SetGW(int v) {
  if (isGW == 0) {
    if (!skills.empty()) return;
    isGW = 1;
  }
  // The call that picks a skill adds no insight, not even a given `v`.
  if (skill_id == 0) return SetSkill_id();
  if (v <= 0) v = GetGW();
  if (v < 0) return;

  const ConfTables& conf = Tables();
  const C_Skill_item& skill = conf.skillItem[skill_id];
  gw = Add(gw, v);
  if (gw < conf.skillLevel[skill.level].expect) return;
  skills.push_back(skill.id);
  World().Add_Porg(C_Enume::progType::功法加成, skill.id);
  AddMail(CourseType::领悟神通, skill.name);
  // Any surplus is dropped: 90 plus 30 against an expected 100 teaches the skill, and the next one
  // starts from 0.
  gw = 0;
  skill_id = 0;
}

void D_Npc::SetSkill_id() {
  const ConfTables& conf = Tables();
  const int grasp = GetProp(figure_prop::悟性);
  const C_Skill_item* next = GameTool::Random(conf.skillItem, [&](const C_Skill_item& skill) {
    const bool candidate = skill.grasp_lmt <= grasp && C_Enume::IsProp(elem, skill.elem) &&
                           std::ranges::find(skills, skill.id) == skills.end();
    // A weight of 0 is meant to keep the skill out of the draw. If no skill qualifies, the being
    // stops studying.
    return candidate ? conf.skillLevel[skill.level].weight : 0;
  });
  if (next) {
    skill_id = next->id;
  } else {
    isGW = 0;
  }
}

}  // namespace quillon
