// Taking things: choosing a blessed land or treasure, walking up to a target, and fighting its holder.
#include <algorithm>
#include <bit>
#include <cmath>
#include <optional>
#include <span>

#include "engine/core/arithmetic.h"
#include "engine/core/markup.h"
#include "foundation/toolkit/game_tool.h"
#include "world/behaviour/hunt_index.h"
#include "world/behaviour/known_powers.h"
#include "world/behaviour/npc_ai.h"
#include "world/fight/game_fun.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

using C_Enume::CourseType;
using C_Enume::NpcStep;
using C_Enume::objType;

// What a hunt marks among the lands, a bit for each, in the order of the table. A crowded world hunts dozens of times a
// year, over thousands of lands, so every hunt of the thread reuses the same lists, which only ever grow.
struct Marks {
  static constexpr size_t kWordBits = 64;

  std::vector<uint64_t> words;
  std::vector<uint32_t> unweighed;  // the lands whose holders' powers are not yet known

  // Cleared for this many lands.
  static Marks& Reused(size_t lands) {
    thread_local Marks marks;
    marks.words.assign((lands + kWordBits - 1) / kWordBits, 0);
    marks.unweighed.clear();
    return marks;
  }

  // The position of the marked land that comes `place` marked lands after the first.
  size_t Nth(size_t place) const {
    for (size_t word = 0;; ++word) {
      uint64_t bits = words.at(word);
      const auto marked = static_cast<size_t>(std::popcount(bits));
      if (place >= marked) {
        place -= marked;
        continue;
      }
      for (; place > 0; --place) bits &= bits - 1;
      return word * kWordBits + static_cast<size_t>(std::countr_zero(bits));
    }
  }
};

// A hunter's view of the world: what suits it and whom it dares to rob.
class Hunter {
 public:
  Hunter(const D_Npc& npc, float daring) : npc_(npc), daredPower_(daring * static_cast<float>(npc.GetAtt())) {}

  const D_Cave* ChooseCave() const {
    const RecordTable<D_Cave>& lands = World().dCave;
    const D_Cave* own = lands.Find(npc_.caveID);
    const HuntIndex::Mask suits(npc_.elem);
    // Outside a turn no index is kept, so the lands are packed for this hunt alone.
    std::optional<HuntIndex::Lands> unpacked;
    const HuntIndex::Lands* packed = HuntIndex::Of(lands);
    if (!packed) {
      packed = &unpacked.emplace();
      unpacked->Follow(lands);
    }
    // Only the lands of the elements that suit are looked at, and those that it dares to rob are marked where they
    // stand in the table. The memory is asked for every holder whose power is not yet known, and only then is each of
    // those weighed.
    const std::span<const HuntIndex::Land> all = packed->All();
    Marks& marks = Marks::Reused(all.size());
    // In locals, which the compiler need not read again after every store to the marks.
    uint64_t* const words = marks.words.data();
    size_t marked = 0;
    const auto mark = [&](uint32_t position, bool dared) {
      words[position / Marks::kWordBits] |= uint64_t{dared} << position % Marks::kWordBits;
      marked += static_cast<size_t>(dared);
    };
    const KnownPowers::Glance known = KnownPowers::Now();
    const int self = npc_.id;
    const int ownLevel = own ? own->level : 0;
    const float dared = daredPower_;
    const auto look = [&](uint32_t position) {
      const HuntIndex::Land& land = all[position];
      if (!((land.level > ownLevel) & land.held & (land.holder != self))) return;
      const float power = known.Of(land.holder);
      if (std::isnan(power)) return marks.unweighed.push_back(position);
      mark(position, power < dared);
    };
    for (uint64_t bits = suits.Bits(); bits != 0; bits &= bits - 1) {
      for (const uint32_t position : packed->OfBit(static_cast<unsigned>(std::countr_zero(bits)))) look(position);
    }
    if (!suits.Whole()) {
      for (const uint32_t position : packed->Beyond()) {
        if (suits.Suits(all[position].elem)) look(position);
      }
    }
    for (const uint32_t position : marks.unweighed) KnownPowers::Ask(all[position].holder);
    for (const uint32_t position : marks.unweighed) mark(position, KnownPowers::Of(all[position].holder) < dared);
    const std::optional<int64_t> chosen = GameTool::RandomPlace(static_cast<int64_t>(marked));
    return chosen ? &lands.Nth(marks.Nth(static_cast<size_t>(*chosen))) : nullptr;
  }

  // Only a treasure that someone has held is known, and one that now lies about is preferred.
  const D_Goods* ChooseGoods() const {
    const D_Main& world = World();
    const std::vector<const D_Goods*> known = Known(world.goods);
    const D_Goods* unheld = Choose(known, [&](const D_Goods& goods) {
      return goods.npcID <= 0 && world.map.Get_Npc_Posint(goods.mID, goods.pID);
    });
    if (unheld) return unheld;
    return Choose(known, [&](const D_Goods& goods) {
      return goods.level > 0 && KnownPowers::Exists(goods.npcID) && Dares(goods.npcID);
    });
  }

 private:
  // The known treasures of a suitable element, in the order of the table.
  std::vector<const D_Goods*> Known(const RecordTable<D_Goods>& treasures) const {
    const HuntIndex::Mask suits(npc_.elem);
    std::vector<const D_Goods*> known;
    const auto take = [&](const D_Goods& goods) {
      if (goods.zt >= kOnceHeld) known.push_back(&goods);
    };
    if (const std::vector<HuntIndex::Treasure>* packed = HuntIndex::Of(treasures)) {
      const std::span<const HuntIndex::Treasure> all(*packed);
      known.reserve(all.size());
      for (size_t position = 0; position < all.size(); ++position) {
        if (suits.Suits(all[position].elem)) take(treasures.Nth(position));
      }
    } else {
      for (const D_Goods& goods : treasures) {
        if (suits.Suits(goods.elem)) take(goods);
      }
    }
    return known;
  }

  template <class Thing>
  static const Thing* Choose(const std::vector<const Thing*>& things, auto wanted) {
    std::vector<const Thing*> candidates;
    candidates.reserve(things.size());
    for (const Thing* thing : things) {
      if (wanted(*thing)) candidates.push_back(thing);
    }
    const auto* chosen = GameTool::RandomOne(candidates);
    return chosen ? *chosen : nullptr;
  }

  bool Dares(int holderID) const { return holderID != npc_.id && KnownPowers::Of(holderID) < daredPower_; }

  const D_Npc& npc_;
  float daredPower_;
};

void Slay(D_Npc& victim, const D_Npc& killer) {
  victim.SetDeath();
  victim.AddMail(CourseType::被生灵杀, killer.name);
}

// Returns whether the robber won. Either side may die of it.
bool Rob(D_Npc& robber, D_Npc& holder, CourseType line, const std::string& prize, int karma) {
  // The holder's power is as the year last weighed it, but the fight changes what it stands on.
  const int64_t defence = KnownPowers::Exact(holder);
  KnownPowers::Forget(holder.id);
  GameFun::DethType death{};
  const bool won = GameFun::AttWin(robber.GetAtt(), defence, death);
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
  const bool wantsCave = npc.caveID == 0 || GameTool::Random(0, 100) < ToInt(args.at(0));
  if (const D_Cave* cave = wantsCave ? hunter.ChooseCave() : nullptr) return npc.SetFindCave(*cave);
  if (const D_Goods* goods = hunter.ChooseGoods()) return npc.SetFindGoods(*goods);
  npc.aiData.step = NpcStep::空闲;
}

void Npc_Move::UpdateData(D_Npc& npc) const {
  const int type = npc.aiData.targetType;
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
  D_Npc* holder = goods->npcID > 0 ? world.npcList.Find(goods->npcID) : nullptr;
  const MapMarker* marker = holder ? nullptr : world.map.GetMap_Goods(goods->mID, goods->pID);
  if (!holder && !marker) return true;
  if (!Approach(npc, holder ? holder->aiData.Position() : marker->position)) return false;

  npc.aiData.over = 1;
  if (holder == &npc) return true;
  if (holder) {
    const int karma = Tables().equipLevel[goods->level].add_karma;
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
  const MapMarker* marker = world.map.datas_HM.Nearest(npc.aiData.Position(), npc.Reach(), [&](const MapMarker& at) {
    return std::ranges::any_of(world.mapHM, [&](const D_HM& qi) { return qi.mID == at.mID && qi.pID == at.pID; });
  });
  if (!marker) return true;
  if (!Approach(npc, marker->position)) return false;

  world.Set_Map_HM_2(marker->mID, marker->pID);
  world.map.datas_HM.CleanData(marker->id, marker->mID, marker->pID);
  npc.hm = 1;
  View().Toast(Plain(npc.name) + " 获得了鸿蒙紫气!");
  return true;
}

bool Npc_Move::PursueFood(D_Npc& npc) {
  D_Main& world = World();
  MapLayer& layer = world.map.datas_food;
  const MapMarker* marker =
      layer.Nearest(npc.aiData.Position(), npc.Reach(), [&](const MapMarker& food) { return !npc.HasEaten(food.id); });
  if (layer.Markers().size() != world.mapFood.size()) world.map.Set_UpFood();
  if (!marker) return true;
  if (!Approach(npc, marker->position)) return false;

  const auto food = std::ranges::find_if(world.mapFood, [&](const D_Food& lying) {
    return lying.id == marker->id && lying.mID == marker->mID && lying.pID == marker->pID;
  });
  layer.CleanData(marker->id, marker->mID, marker->pID);
  if (food == world.mapFood.end()) return true;
  const std::string news = Plain(npc.name + " 获得了 " + food->name);
  world.Set_Npc_Food(*food, npc);
  View().Toast(news);
  return true;
}

}  // namespace quillon
