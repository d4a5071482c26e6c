// Projects cost nothing but time, so none is left idle.
#include "playtest/habits/habits.h"
#include "playtest/habits/judgement.h"
#include "playtest/sensible_player.h"

namespace quillon {
namespace {

using C_Enume::breedKind;
using C_Enume::evolvKind;
using C_Enume::Func_Item;

// Takes the price as a pointer to a member, so one search serves both roads and continents. The
// result points into the given rows, or is null when all are done; on equal prices the earlier row
// wins.
const auto* Cheapest(const auto& rows, auto price, auto isDone) {
  decltype(&*rows.begin()) cheapest = nullptr;
  for (const auto& row : rows) {
    if (!isDone(row.id) && (!cheapest || row.*price < cheapest->*price)) cheapest = &row;
  }
  return cheapest;
}

// Races and foods in turn, as far as their roads are open; 0 for neither.
int NextEvolution() {
  const D_Main& world = World();
  // isFunc answers with an empty value when nothing stands in the way.
  const auto isOpen = [&](int kind) { return world.isFunc(Tables().evolvKind[kind].func_lmt).empty(); };
  // Foods are made only while there are fewer of them than races: 3 races and 2 foods call for a
  // food, 3 and 3 for a race.
  if (isOpen(evolvKind::灵物) && world.food.size() < world.race.size()) return evolvKind::灵物;
  return isOpen(evolvKind::种族) ? evolvKind::种族 : 0;
}

void Harvest(SensiblePlayer& player) {
  // Read before any press, because it is tested again after the harvest button.
  const int kind = World().bKind;
  if (kind == breedKind::鸿蒙紫气) {
    // The gift goes to a being that has not had one and is still below 圣人. When there is none, the
    // other button is pressed and no recipient is chosen.
    const bool wanted =
        MostPromising([](const D_Npc& npc) { return !npc.hm && npc.Level < C_Enume::figure_level::圣人; });
    player.Press(wanted ? "hmPanel/Btn_cy" : "hmPanel/Btn_tf");
    if (wanted) player.Press(player.BestRow("hmzqScroll")->Child("Btn"));
    return;
  }
  player.Press("GestatePanel/Btn_sg");
  // These two kinds open a creation form, which has to be finished before the visit can go on.
  if (kind == breedKind::混沌福地) GiveAway(player, "CreatCavePanel");
  if (kind == breedKind::混沌法宝) GiveAway(player, "CreatGoodsPanel");
}

}  // namespace

void ResearchRoads(SensiblePlayer& player) {
  // A road is already being researched; only one runs at a time.
  if (World().LockID > 0) return;
  const auto* road = Cheapest(Tables().roadItem, &C_Road_item::total_anal, [](int id) { return World().HasRoad(id); });
  if (!road) return;
  player.Visit("btn_road", "RoadPanel", [&] {
    player.Press("RoadPanel/addBtn");
    player.Press(player.Row("qtScroll", {road->name}).Child("Btn"));
  });
}

void DevelopContinents(SensiblePlayer& player) {
  if (World().land.landP > 0) return;
  const auto* land =
      Cheapest(Tables().landItem, &C_Land_item::total_open, [](int id) { return World().IsMapUnlock(id); });
  if (!land) return;
  player.Press(fmt::format("panelUI/C{}/Btn_Unlock", land->id));
  player.AnswerPopups();
}

void Evolve(SensiblePlayer& player) {
  if (!HasPower(Func_Item::天演) || !World().isEvolv() || NextEvolution() == 0) return;
  player.Visit("Arc/btn_ty1", "TianyanPanel", [&] {
    // An earlier result is collected and named before the next evolution starts. The name is
    // filled in only when the field shows none.
    if (World().evolv.kind > 0) {
      player.Press("TianyanPanel/Btn_lq");
      if (!Player::IsShown("lqPanel/InputField/Text")) player.Fill("lqPanel/InputField", "无名");
      player.Press("lqPanel/Btn");
    }
    // Asked again after the collecting, since a new food or race can change whose turn it is: with
    // 3 races, a third food hands the turn to races.
    player.Press(fmt::format("TianyanPanel/item:{}/Btn", Tables().evolvKind[NextEvolution()].name));
    player.journal.CountUse(Func_Item::天演);
  });
}

void Gestate(SensiblePlayer& player) {
  constexpr int kInTurn[] = {breedKind::混沌法宝, breedKind::鸿蒙紫气, breedKind::混沌福地, breedKind::混沌元气};
  if (!HasPower(Func_Item::天育) || World().bP > 0) return;
  // Worked out before the harvest, from the kind now in the world. The last kind gives 4 and a
  // kind outside the list gives 5; both lie past the end and start again at 0.
  const size_t next = std::ranges::find(kInTurn, World().bKind) - kInTurn + 1;
  player.Visit("Arc/btn_ty", "GestatePanel", [&] {
    if (World().bKind > 0) Harvest(player);
    const int kind = kInTurn[next < std::size(kInTurn) ? next : 0];
    player.Press(fmt::format("GestatePanel/item:{}/Btn", Tables().breedKind[kind].name));
    player.journal.CountUse(Func_Item::天育);
  });
}

}  // namespace quillon
