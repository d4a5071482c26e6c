/*
 * Prices and carries out grants of talent and calamities, with terms read from the tables and
 * payment taken from the world's resources.
 */
#include "world/project/interventions.h"

#include <algorithm>

#include "engine/core/arithmetic.h"
#include "foundation/toolkit/game_tool.h"
#include "world/economy/cost.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

using Resource = C_Enume::prop_item;
using Prop = C_Enume::figure_prop;

constexpr int kTalentPerRow = 50;

// A world's rules or a save can put a talent beyond either end of its table.
const auto& RowFor(int talent, const auto& table) {
  // A talent of 120 falls in row 2, and one past the last row uses the last. The keys must have no
  // gaps.
  return table[std::clamp(talent / kTalentPerRow, table.Keys().front(), table.Keys().back())];
}

const C_Figure_grasp& GetGrasp(const D_Npc& npc) { return RowFor(npc.GetProp(Prop::悟性), Tables().figureGrasp); }
const C_Figure_rbone& GetRbone(const D_Npc& npc) { return RowFor(npc.GetProp(Prop::根骨), Tables().figureRbone); }

struct GrantStep {
  int price;
  // Refers to the table's own row, so nothing is copied or owned.
  const std::vector<int>& gain;
  int envy;
};

GrantStep NextStep(const D_Npc& npc, int talent) {
  const auto read = [](const auto& row) { return GrantStep{row.grant_cost, row.grant_gain, row.vener}; };
  // Any talent other than 悟性 is read as 根骨.
  return talent == Prop::悟性 ? read(GetGrasp(npc)) : read(GetRbone(npc));
}

}  // namespace

int GrantPrice(const D_Npc& npc, int talent) { return NextStep(npc, talent).price; }

GrantOutcome GrantTalent(D_Npc& npc, int talent, int djNumber) {
  GrantOutcome outcome;
  for (; outcome.clickNumber < djNumber; ++outcome.clickNumber) {
    // Read anew for each step, as a gain can move the being to another row: 95 plus 10 goes from
    // row 1 to row 2.
    const GrantStep step = NextStep(npc, talent);
    if (step.price <= 0) break;
    if (!Cost(Resource::本源, step.price).Pay()) {
      // Steps already made stay paid and counted.
      outcome.unpaid = step.price;
      break;
    }
    const int gain = GameTool::Random(step.gain.at(0), step.gain.at(1));
    npc.SetProp(talent, gain);
    outcome.allValue = Add(outcome.allValue, gain);
    World().Random_Respect(npc.id, step.envy);
  }
  World().UpdateNpc(npc);
  return outcome;
}

Calamity Calamity::Next() {
  // With a base of 100 and two calamities so far, the next costs 300. The product is taken in 64
  // bits so that it cannot overflow an int.
  const auto& args = Tables().funcItem[C_Enume::Func_Item::天劫].args;
  return {.price = args.at(0) * (int64_t{World().robNumber} + 1), .years = args.at(1), .reverence = args.at(2)};
}

bool Calamity::IsAffordable() const { return price < World().GetAttribute(Resource::劫力); }

bool Calamity::Start() const {
  if (!IsAffordable()) return false;
  // Raises robNumber, and with it the price that Next gives, but this object keeps the price it
  // was made with.
  World().SetRobTime();
  World().SetAttribute(Resource::劫力, ToInt(-price));
  return true;
}

}  // namespace quillon
