// A being's attributes, the bonuses that add to them and the combat power that follows.
#include <algorithm>

#include "engine/core/arithmetic.h"
#include "engine/core/markup.h"
#include "foundation/toolkit/game_tool.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

using C_Enume::figure_prop;

constexpr int kAttributeLimit = 1000;
// A character of this kind changes an attribute every so many years: its args are period, attribute and amount.
constexpr int kPeriodicCharacter = 1;

bool WonContest(const D_TM& contest, const D_Npc& npc) {
  // An undecided contest has winID 0, and a being without a race or force may hold 0 there too, so
  // the two must not be compared.
  if (contest.winID == 0) return false;
  switch (contest.k) {
    case C_Enume::weirdKind::生灵争霸: return contest.winID == npc.id;
    case C_Enume::weirdKind::种族争霸: return contest.winID == npc.race;
    case C_Enume::weirdKind::势力争霸: return contest.winID == npc.force;
    default: return false;
  }
}

}  // namespace

// Despite its name, v is a change to add to the stored value: at 990, a change of 20 leaves 根骨 at
// the limit of 1000.
void D_Npc::SetProp(int p, int v) {
  D_Main& world = World();
  if (p == figure_prop::感悟) v = std::max(v, 0);
  if (p == figure_prop::业力) {
    // Karma moves only while causality is on, scaled by karma_eff of the row that IsFate selects;
    // otherwise the change becomes 0.
    v = world.isCausality() ? Multiply(v, Tables().figureLucky[world.IsFate(id)].karma_eff) : 0;
  }
  // D_Main::GetAtt weighs each living being by its 敬畏, so the world's power depends on this value.
  if (p == figure_prop::敬畏) world.updateAtt = true;
  // 特性 is an id, the key by which Get_C_Char finds its row, so a new one replaces the old instead
  // of being summed.
  if (p == figure_prop::特性 || !prop.contains(p)) return InitProp(p, v);

  int& value = prop[p];
  value = Add(value, v);
  if (p == figure_prop::根骨 || p == figure_prop::悟性 || p == figure_prop::业力 || p == figure_prop::敬畏) {
    value = std::clamp(value, 0, kAttributeLimit);
  }
  if (p == figure_prop::功德) value = std::max(value, 0);
}

// Adds each amount through InitProp, so SetProp's karma scaling, floors and limits are not applied
// to these changes.
void D_Npc::SetRule(const Amounts& table) {
  for (const auto& [p, amount] : table) InitProp(p, Add(GetProp(p), amount));
}

int D_Npc::Get_Prop_Add(int p) const {
  const D_Main& world = World();
  const ConfTables& conf = Tables();
  int64_t sum = int64_t{GetProp(p)} + foodAdd.Get(p);
  if (const D_Force* own = force > 0 ? world.force.Find(force) : nullptr) {
    const C_force_room& room = conf.forceRoom[own->level];
    if (room.effect_prop == p) sum += room.effect_value;
  }
  if (const D_Race* own = race > 0 ? world.race.Find(race) : nullptr; own && own->raceChar == p) {
    sum += conf.raceCharl[p][own->char_level].effect_value;
  }
  if (const D_Cave* own = caveID > 0 ? world.dCave.Find(caveID) : nullptr) {
    if (conf.caveChar[own->charID].effect_prop == p) sum += own->value;
  }
  if (holyKind > 0) sum += conf.peakKind[holyKind].effect.Get(p);
  if (p == figure_prop::战力加成 && WonContest(world.tm, *this)) sum += conf.weirdKind[world.tm.k].power_add;
  return ToInt(sum);
}

// The percentage raises only the power of the level row; treasures are added afterwards, unscaled.
// With a row power of 200, bonuses of 50 percent and treasures worth 30, the result is 1.5 * 200 +
// 30 = 330.
int64_t D_Npc::GetAtt() const {
  const ConfTables& conf = Tables();
  int64_t percent = Get_Prop_Add(figure_prop::战力加成);
  for (const int skill : skills) percent += conf.skillItem[skill].power_add;
  int64_t treasures = 0;
  for (const int held : goods) treasures += World().goods.at(held).att;
  return ToInt64((static_cast<float>(percent) / 100 + 1) * static_cast<float>(LevelRow().power) +
                 static_cast<float>(treasures));
}

const C_figure_char& D_Npc::Get_C_Char(bool /*reload*/) const {
  return Tables().figureChar[GetProp(figure_prop::特性)];
}

void D_Npc::SetCharacter() {
  const C_figure_char& character = Get_C_Char();
  if (character.kind != kPeriodicCharacter) return;
  const int period = character.args.at(0);
  // A period of 0 must be excluded before the modulo. With a period of 10 the change comes at
  // nTime 30 but not at 35.
  if (period > 0 && World().nTime % period == 0) SetProp(character.args.at(1), character.args.at(2));
}

void D_Npc::SetEvent() {
  const C_Event_item* event = GameTool::Random(Tables().eventItem, &C_Event_item::weight);
  if (!event) return;
  for (const auto& [p, amount] : event->effect) SetProp(p, amount);
  if (event->Mail > 0) {
    World().AddMail(C_Enume::CourseType::NPC事件, *this, std::to_string(event->id));
  } else {
    AddMail(C_Enume::CourseType::NPC事件, std::to_string(event->id));
  }
}

void D_Npc::Set_vary_elem() {
  const auto& elements = Tables().elemItem;
  const C_Elem_item& varied = elements[elements[elem].vary_elem];
  elem = varied.id;
  View().Toast(Plain(name) + "异化为：" + varied.name);
}

}  // namespace quillon
