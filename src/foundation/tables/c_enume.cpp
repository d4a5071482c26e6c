/*
 * Turns the integers kept in tables and saves into the names that the player reads, and answers
 * two questions from the tables of ConfManager: which tip to show, and which elements suit each
 * other.
 */
#include "foundation/tables/c_enume.h"

#include <algorithm>

#include "engine/core/arithmetic.h"
#include "engine/core/chance.h"
#include "foundation/tables/conf_manager.h"

// Spelling the text from the enumerator keeps the two from drifting apart.
#define NAMED(member) \
  case member: return #member

namespace quillon::C_Enume {

std::string ResourceName(int id) {
  using namespace prop_item_members;
  // The enumeration has int as its fixed underlying type, so casting any number is well defined.
  // One without a case leaves the switch and comes back as digits: 3 gives 灵元, 11 gives "11".
  switch (static_cast<prop_item>(id)) {
    NAMED(本源);
    NAMED(劫力);
    NAMED(灵元);
    NAMED(灵魂);
    NAMED(混沌);
    NAMED(天道经验);
    NAMED(世界精髓);
    NAMED(天道品级);
    NAMED(世界等级);
    NAMED(世界战力);
  }
  return std::to_string(id);
}

std::string AttributeName(int id) {
  using namespace figure_prop_members;
  // The values have gaps: 12 gives 特性, 13 gives "13", and 101 gives 寿命加成.
  switch (static_cast<figure_prop>(id)) {
    NAMED(寿命);
    NAMED(境界);
    NAMED(修为);
    NAMED(感悟);
    NAMED(根骨);
    NAMED(悟性);
    NAMED(气运);
    NAMED(业力);
    NAMED(功德);
    NAMED(敬畏);
    NAMED(战力);
    NAMED(特性);
    NAMED(寿命加成);
    NAMED(突破加成);
    NAMED(修炼加成);
    NAMED(感悟加成);
    NAMED(战力加成);
    NAMED(抢夺概率);
  }
  return std::to_string(id);
}

std::string RoadName(int id) {
  using namespace road_item_members;
  switch (static_cast<road_item>(id)) {
    NAMED(生命之道);
    NAMED(修炼之道);
    NAMED(造化之道);
    NAMED(造物之道);
    NAMED(风水之道);
    NAMED(炼器之道);
    NAMED(气运之道);
    NAMED(因果之道);
    NAMED(轮回之道);
    NAMED(规则之道);
    NAMED(教化之道);
    NAMED(王霸之道);
    NAMED(时间之道);
    NAMED(空间之道);
  }
  return std::to_string(id);
}

std::string PeakName(int kind) {
  using namespace peakType_members;
  switch (static_cast<peakType>(kind)) {
    NAMED(无);
    NAMED(功德证道);
    NAMED(三尸证道);
    NAMED(以力证道);
  }
  return std::to_string(kind);
}

std::string GetTSTips(int kind) {
  const std::vector<std::string>& texts = ConfManager::Instance().promptItem[kind];
  // Drawing from DecorChance means that showing a tip does not shift later draws of the rules.
  return texts.at(DecorChance().Range(0, Count(texts)));
}

bool IsProp(int element, int other) {
  if (other == kNoElement) return true;
  // The lookup runs one way, from the being's element to the list of those that suit it, so
  // swapping the arguments can change the answer.
  const std::vector<int>& suited = ConfManager::Instance().elemItem[element].elem_able;
  return std::ranges::find(suited, other) != suited.end();
}

}  // namespace quillon::C_Enume
