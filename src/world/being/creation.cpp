/*
 * Prices the player's creations, brings finished records into the world and finds who may receive
 * them. Each BringIntoWorld overload moves its record into D_Main and from then on works with the
 * stored one. A counted entry raises the number from which CreationCost works out the next price
 * of that kind. A receiver is bound to a land or treasure only once that is stored, and the
 * resentment of another being comes last.
 */
#include "world/being/creation.h"

#include "world/behaviour/npc_ai_manager.h"
#include "world/being/verdicts.h"
#include "world/record/d_main.h"

namespace quillon {

using C_Enume::buildKind;
using C_Enume::figureKind;

Cost CreationCost(int kind) {
  const C_Build_kind& row = Tables().build[kind];
  return Cost(row.cost_base).Grown(Cost(row.cost_grow), World().Get_CreatNumber(kind));
}

void BringIntoWorld(D_Npc npc, bool counted) {
  D_Main& world = World();
  // Age is counted from cTime, so a newcomer starts at 0.
  npc.cTime = world.nTime;
  npc.ai = NPC_AI_Manager::GetAlienAI(C_Enume::NpcStep::空闲);
  const D_Npc& added = world.AddNpc(std::move(npc));
  if (counted) world.Set_CreatNumber(buildKind::生灵);
  world.Add_Porg(C_Enume::progType::人物加层, added.race > 0 ? figureKind::后天生灵 : figureKind::先天生灵);
}

void BringIntoWorld(D_Cave cave, bool counted, D_Npc* receiver) {
  D_Main& world = World();
  const D_Cave& added = world.AddCave(std::move(cave));
  if (counted) world.Set_CreatNumber(buildKind::福地);
  if (receiver) world.Set_Cave_Director(*receiver, added);
  world.map.InitCave_UI();
  if (receiver) world.Random_Respect(receiver->id, Tables().caveLevel[added.level].red_vener);
}

void BringIntoWorld(D_Goods goods, bool counted, D_Npc* receiver) {
  D_Main& world = World();
  D_Goods& added = world.AddGoods(std::move(goods));
  if (counted) world.Set_CreatNumber(buildKind::法宝);
  world.map.Set_UpGoods();
  if (!receiver) return;
  added.cyID = receiver->id;
  added.SetDirector(*receiver);
  world.Random_Respect(receiver->id, Tables().equipLevel[added.level].red_vener);
}

std::vector<D_Npc*> SuitedBeings(int elem) {
  std::vector<D_Npc*> suited = World().GetProp_NPC(elem);
  // Dead beings stay in the world's records, so they have to be dropped here.
  std::erase_if(suited, [](const D_Npc* npc) { return !npc->IsAlive(); });
  return suited;
}

// Unlike a treasure, a land is not exchanged: one already held rules the being out.
bool CanReceive(const D_Npc& npc, const D_Cave&) { return npc.caveID <= 0; }

bool CanReceive(const D_Npc& npc, const D_Goods& goods) { return Verdicts::WouldTake(npc, goods); }

}  // namespace quillon
