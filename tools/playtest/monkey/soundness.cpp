/*
 * Compares what the world's records, its save and the texts on show say about one another, and
 * throws through Fail at the first contradiction.
 */
#include "playtest/monkey/soundness.h"

#include <algorithm>
#include <unordered_set>

#include "engine/scene/node.h"
#include "engine/widgets/text.h"
#include "world/record/d_main.h"

namespace quillon {

void CheckStocks(const D_Main& world) {
  for (const auto& stock : world.attribute) {
    if (stock.second < 0) Fail("The stock of resource {} is {}", stock.first, stock.second);
  }
  for (const D_Food& food : world.food) {
    if (food.num < 0) Fail("The stock of food {} is {}", food.id, food.num);
  }
}

void CheckHoldings(const D_Main& world) {
  std::unordered_set<int> held;
  for (const D_Npc& npc : world.npcList) {
    if (!npc.IsAlive() && (npc.caveID != 0 || !npc.goods.empty())) Fail("The dead being {} holds things", npc.id);
    if (npc.caveID != 0 && world.GetCave_Npc(npc.caveID) != &npc) {
      Fail("Being {} claims land {}, which is not its own", npc.id, npc.caveID);
    }
    for (const int id : npc.goods) {
      if (!held.insert(id).second) Fail("Treasure {} is listed twice", id);
      if (world.goods.at(id).npcID != npc.id) Fail("Being {} lists treasure {}, which is not its own", npc.id, id);
    }
  }
  // The other direction: the loop above proved that whoever lists a treasure is its holder, so
  // here it is enough that somebody lists it.
  for (const D_Goods& treasure : world.goods) {
    if (treasure.npcID > 0 && !held.contains(treasure.id)) Fail("The holder of treasure {} lacks it", treasure.id);
  }
}

void CheckReloadsWhole(const D_Main& world) {
  constexpr size_t kContext = 120;
  const std::string saved = WriteJson(world.Pack());
  D_Main loaded;
  loaded.Init(ParseJson(saved).value().as_object());
  // Two saves are compared, not two worlds, so whatever Pack leaves out goes unnoticed.
  const std::string again = WriteJson(loaded.Pack());
  if (again == saved) return;
  const size_t alike = std::ranges::mismatch(saved, again).in1 - saved.begin();
  // Starts up to 120 characters before the first difference: at 300 it shows from 180, at 50 from
  // 0, without wrapping below zero.
  const size_t from = alike - std::min(alike, kContext);
  Fail("A reload changes the save\n  from {}\n  to   {}", saved.substr(from, 2 * kContext),
       again.substr(from, 2 * kContext));
}

void CheckNameIsPlain(const Node& shown) {
  constexpr std::string_view kBareName = kNameWithMarkup.substr(kNameWithMarkup.find('>') + 1);
  const auto* text = shown.TryGet<Text>();
  // The name without its tag finds the text, and the full name must then be in what is drawn. If
  // only the bare part is there, the tag was taken as markup.
  if (!text || text->GetText().find(kBareName) == std::string::npos) return;
  if (text->ShownText().find(kNameWithMarkup) == std::string::npos) Fail("{} reads a name as markup", shown.Path());
}

}  // namespace quillon
