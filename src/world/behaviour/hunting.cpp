// Taking things: choosing a blessed land or treasure, walking up to a target, and fighting its holder.
#include <algorithm>

#include "engine/core/arithmetic.h"
#include "engine/core/markup.h"
#include "foundation/toolkit/game_tool.h"
#include "world/behaviour/npc_ai.h"
#include "world/fight/game_fun.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

using C_Enume::CourseType;
using C_Enume::NpcStep;
using C_Enume::objType;

// A hunter's view of the world: what suits it and whom it dares to rob.
class Hunter {
 public:
  // Keeps references to the being and to its row in the element table, so it must not outlive
  // either. With a daring of 1.5 and a power of 200, holders whose power is below 300 are dared.
  Hunter(const D_Npc& npc, float daring)
      : npc_(npc),
        elements_(Tables().elemItem[npc.elem].elem_able),
        daredPower_(daring * static_cast<float>(npc.GetAtt())) {}

  const D_Cave* ChooseCave() const {
    // A being without a land counts as having level 0. A candidate must be of a strictly higher
    // level than its own land and have a holder whom it dares to rob; an unheld land is not chosen
    // here.
    const D_Cave* own = World().dCave.Find(npc_.caveID);
    const int ownLevel = own ? own->level : 0;
    return Choose(World().dCave, [&](const D_Cave& cave) {
      if (cave.level <= ownLevel || !Suits(cave.elem)) return false;
      const D_Npc* holder = D_Main::GetCave_Npc(cave);
      return holder && Dares(*holder);
    });
  }

  // Only a treasure that someone has held is known, and one that now lies about is preferred.
  const D_Goods* ChooseGoods() const {
    const D_Main& world = World();
    const D_Goods* unheld = Choose(world.goods, [&](const D_Goods& goods) {
      // The last condition asks the map about the treasure's slot, so an unheld treasure for which
      // it finds nothing is passed over.
      return goods.npcID <= 0 && goods.zt >= kOnceHeld && Suits(goods.elem) &&
             world.map.Get_Npc_Posint(goods.mID, goods.pID);
    });
    if (unheld) return unheld;
    // Reached only when nothing suitable lies about. The holder must be found among the beings and
    // be weak enough to dare.
    return Choose(world.goods, [&](const D_Goods& goods) {
      if (!Suits(goods.elem) || goods.zt < kOnceHeld || goods.level <= 0) return false;
      const D_Npc* holder = world.npcList.Find(goods.npcID);
      return holder && Dares(*holder);
    });
  }

 private:
  template <class Thing>
  static const Thing* Choose(const RecordTable<Thing>& things, auto wanted) {
    // Collects every match before drawing one at random, so the place in the table gives no
    // preference. Without a match the result is null.
    std::vector<const Thing*> candidates;
    candidates.reserve(things.size());
    for (const Thing& thing : things) {
      if (wanted(thing)) candidates.push_back(&thing);
    }
    const auto* chosen = GameTool::RandomOne(candidates);
    return chosen ? *chosen : nullptr;
  }

  bool Suits(int elem) const { return elem == C_Enume::kNoElement || std::ranges::count(elements_, elem) > 0; }
  bool Dares(const D_Npc& holder) const {
    // The being itself is ruled out, so it does not set out to rob what it already holds. The
    // comparison is strict: a holder exactly at the limit is not dared.
    return holder.id != npc_.id && static_cast<float>(holder.GetAtt()) < daredPower_;
  }

  const D_Npc& npc_;
  const std::vector<int>& elements_;
  float daredPower_;
};

void Slay(D_Npc& victim, const D_Npc& killer) {
  victim.SetDeath();
  victim.AddMail(CourseType::被生灵杀, killer.name);
}

// Returns whether the robber won. Either side may die of it.
bool Rob(D_Npc& robber, D_Npc& holder, CourseType line, const std::string& prize, int karma) {
  GameFun::DethType death{};
  ++World().fights;
  // The fight yields two results: the return value says who won, and death says who dies of it, if
  // anyone. They are handled separately, so a victory need not kill the holder.
  const bool won = GameFun::AttWin(robber.GetAtt(), holder.GetAtt(), death);
  if (won) {
    robber.SetProp(C_Enume::figure_prop::业力, karma);
    World().AddMail(line, robber, holder.name, {prize});
  }
  if (death == GameFun::DethType::对方死) Slay(holder, robber);
  if (death == GameFun::DethType::自己死) Slay(robber, holder);
  return won;
}

}  // namespace

void Npc_hunting::UpdateData(D_Npc& npc) const {
  const std::vector<float>& args = Tables().figureMind[NpcStep::抢夺].deed_args;
  const Hunter hunter(npc, args.at(1));
  // A being without a land looks for one without rolling. One that has a land does so on rolls
  // below the first argument: at 30, a roll of 29 looks for a land and a roll of 30 goes straight
  // to treasures.
  const bool wantsCave = npc.caveID == 0 || GameTool::Random(0, 100) < ToInt(args.at(0));
  // When no land is wanted or none fits, the search falls through to treasures, and when that
  // fails too the being becomes idle.
  if (const D_Cave* cave = wantsCave ? hunter.ChooseCave() : nullptr) return npc.SetFindCave(*cave);
  if (const D_Goods* goods = hunter.ChooseGoods()) return npc.SetFindGoods(*goods);
  npc.aiData.step = NpcStep::空闲;
}

void Npc_Move::UpdateData(D_Npc& npc) const {
  const int type = npc.aiData.targetType;
  // Each pursuit returns false only while the being is still on its way, which keeps the step so
  // that the next update walks on. True ends it, whether the target was taken, lost or gone. A
  // type that no branch handles ends at once.
  bool over = true;
  if (type == objType::装备) over = PursueGoods(npc);
  if (type == objType::福地洞天) over = PursueCave(npc);
  if (type == objType::鸿蒙紫气) over = PursueHM(npc);
  if (type == objType::灵物) over = PursueFood(npc);
  if (over) npc.aiData.step = NpcStep::空闲;
}

bool Npc_Move::PursueGoods(D_Npc& npc) {
  D_Main& world = World();
  D_Goods* goods = world.goods.Find(npc.aiData.target);
  if (!goods) return true;
  // The holder is looked up anew on every update, because the treasure may have changed hands
  // since it was chosen. The being heads for the present holder, or for the marker when there is
  // none.
  D_Npc* holder = goods->npcID > 0 ? world.npcList.Find(goods->npcID) : nullptr;
  const MapMarker* marker = holder ? nullptr : world.map.GetMap_Goods(goods->mID, goods->pID);
  if (!holder && !marker) return true;
  if (!Approach(npc, holder ? holder->aiData.Position() : marker->position)) return false;

  npc.aiData.over = 1;
  // The treasure came into the being's own hands in the meantime, so there is nobody to fight and
  // nothing to take.
  if (holder == &npc) return true;
  if (holder) {
    const int karma = Tables().equipLevel[goods->level].add_karma;
    // A lost fight ends the pursuit and leaves the treasure with its holder.
    if (!Rob(npc, *holder, CourseType::抢夺灵宝, goods->name, karma)) return true;
  } else {
    npc.AddMail(CourseType::发现法宝, goods->name);
  }
  goods->SetDirector(npc);
  world.map.datas_Goods.CleanData(goods->id, goods->mID, goods->pID);
  return true;
}

bool Npc_Move::PursueCave(D_Npc& npc) {
  D_Main& world = World();
  D_Cave* cave = world.dCave.Find(npc.aiData.target);
  // A held land has no marker of its own, so it can be robbed only while another marks its slot.
  const MapMarker* marker = cave ? world.map.GetMap_Cave(cave->mID, cave->pID) : nullptr;
  if (!marker) return true;
  // Copied out of the marker, so that the animation after the fight does not depend on the marker
  // still being there.
  const Vec3 position = marker->position;
  if (!Approach(npc, position)) return false;

  npc.aiData.over = 1;
  bool won = true;
  if (D_Npc* holder = D_Main::GetCave_Npc(*cave); holder && holder != &npc) {
    won = Rob(npc, *holder, CourseType::抢夺福地, cave->name, Tables().caveLevel[cave->level].add_karma);
  } else {
    npc.AddMail(CourseType::发现福地, cave->name);
  }
  View().ShowAnima(C_Enume::MapAnimal::打架, position);
  if (won) {
    if (npc.caveID > 0) world.map.Set_UpCave();
    world.Set_Cave_Director(npc, *cave);
    world.map.datas_cave.CleanData(cave->id, cave->mID, cave->pID);
  }
  return true;
}

bool Npc_Move::PursueHM(D_Npc& npc) {
  D_Main& world = World();
  // Of the violet qi lying about, the one whose marker is nearest in reach; a later one wins only when strictly nearer.
  const MapMarker* marker = nullptr;
  // Starting from the reach makes it an exclusive limit: with a reach of 50 and markers at 60, 30
  // and 30, the first marker at 30 is taken. The choice is made afresh on each update and does not
  // use aiData.target.
  float nearest = npc.Reach();
  for (const D_HM& qi : world.mapHM) {
    const MapMarker* at = world.map.GetMap_HM(qi.mID, qi.pID);
    if (!at) continue;
    const float distance = Distance(npc.aiData.Position(), at->position);
    if (distance < nearest) {
      marker = at;
      nearest = distance;
    }
  }
  if (!marker) return true;
  if (!Approach(npc, marker->position)) return false;

  world.Set_Map_HM_2(marker->mID, marker->pID);
  world.map.datas_HM.CleanData(marker->id, marker->mID, marker->pID);
  // The way to sainthood by violet qi tests for exactly this value.
  npc.hm = 1;
  View().Toast(Plain(npc.name) + " 获得了鸿蒙紫气!");
  return true;
}

bool Npc_Move::PursueFood(D_Npc& npc) {
  D_Main& world = World();
  MapLayer& layer = world.map.datas_food;
  // Food that this being has already eaten is passed over, so a marker further off may be chosen.
  const MapMarker* marker =
      layer.Nearest(npc.aiData.Position(), npc.Reach(), [&](const MapMarker& food) { return !npc.HasEaten(food.id); });
  if (layer.Markers().size() != world.mapFood.size()) world.map.Set_UpFood();
  if (!marker) return true;
  if (!Approach(npc, marker->position)) return false;

  // Looked up before the marker is cleaned, because the match reads the marker's id and slot. All
  // three values must agree, so the same food lying in another slot is not taken by mistake.
  const auto food = std::ranges::find_if(world.mapFood, [&](const D_Food& lying) {
    return lying.id == marker->id && lying.mID == marker->mID && lying.pID == marker->pID;
  });
  layer.CleanData(marker->id, marker->mID, marker->pID);
  // The marker had no food record behind it: it has been cleaned, and the being gets nothing.
  if (food == world.mapFood.end()) return true;
  // The text is built first, so that it does not depend on the record once Set_Npc_Food has dealt
  // with it.
  const std::string news = Plain(npc.name + " 获得了 " + food->name);
  world.Set_Npc_Food(*food, npc);
  View().Toast(news);
  return true;
}

}  // namespace quillon
