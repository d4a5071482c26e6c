/*
 * Computes prices from a being's attributes, level row and combat power, and carries out the acts
 * on the being and the world. The price functions change nothing, while Punish, Smite and Grant
 * alter records at once. Grant does not ask WouldTake itself, so that check is left to the caller.
 */
#include "world/being/verdicts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/arithmetic.h"
#include "world/record/d_main.h"

namespace quillon::Verdicts {
namespace {

using C_Enume::figure_prop;
using C_Enume::Func_Item;
using C_Enume::prop_item;

enum Argument : size_t { kPriceFactor, kReverence };

int ArgumentOf(Func_Item power, Argument argument) { return Tables().funcItem[power].args.at(argument); }

}  // namespace

Cost RebirthPrice(const D_Npc& npc, bool randomChar) {
  // With reborn_calc 3, 根骨 40 and 悟性 60 the price is 300, or 600 with a random character.
  const int talent = Add(npc.GetProp(figure_prop::根骨), npc.GetProp(figure_prop::悟性));
  return Cost(prop_item::本源, Multiply(npc.LevelRow().reborn_calc, talent)).Times(randomChar ? 2 : 1);
}

Cost PunishmentPrice(const D_Npc& npc) {
  return {prop_item::劫力, Multiply(npc.GetProp(figure_prop::业力), ArgumentOf(Func_Item::天罚, kPriceFactor))};
}

Cost SmitingPrice(const D_Npc& npc) {
  const int root = ToInt(std::sqrt(static_cast<float>(npc.GetAtt())));
  return {prop_item::劫力, Multiply(root, ArgumentOf(Func_Item::天诛, kPriceFactor))};
}

void Punish(D_Npc& npc, int karma) {
  // SetProp would scale the change by karma_eff, or drop it without causality, so the reduced
  // value is stored directly and stops at 0.
  npc.InitProp(figure_prop::业力, std::max(Subtract(npc.GetProp(figure_prop::业力), karma), 0));
}

void Smite(D_Npc& npc) {
  npc.SetProp(figure_prop::敬畏, ArgumentOf(Func_Item::天诛, kReverence));
  npc.SetDeath();
  npc.AddMail(C_Enume::CourseType::被天珠杀, npc.name);
}

bool WouldTake(const D_Npc& npc, const D_Goods& treasure) {
  if (npc.isAddGoods()) return true;
  const D_Goods* lowest = npc.GetMinGoods();
  return lowest && lowest->level < treasure.level;
}

bool WouldTake(const D_Npc& npc, const D_Cave& land) {
  // A being without land has no usable caveID, so that test must come before the lookup.
  return npc.caveID < 1 || World().dCave[npc.caveID].level < land.level;
}

void Grant(D_Npc& npc, D_Goods& treasure) {
  D_Main& world = World();
  treasure.cyID = npc.id;
  treasure.SetDirector(npc);
  world.Random_Respect(npc.id, Tables().equipLevel[treasure.level].red_vener);
  world.UpdateGoods(treasure);
  world.map.InitGoods_UI();
}

void Grant(D_Npc& npc, const D_Cave& land) {
  D_Main& world = World();
  world.Set_Cave_Director(npc, land);
  world.Random_Respect(npc.id, Tables().caveLevel[land.level].red_vener);
  world.UpdateCave(land);
  world.map.InitCave_UI();
}

}  // namespace quillon::Verdicts
