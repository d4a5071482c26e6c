// How the player leans on the world: the fate and watch slots, the rules, and the envy that a grant stirs.
#include <algorithm>

#include "engine/core/arithmetic.h"
#include "foundation/toolkit/game_tool.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

// The rule on breaking through from a level has the level's number plus this.
constexpr int kBreakthroughRules = 100;
// The kind of the characters that have a view on grants to others.
constexpr int kReactsToGrants = 2;

auto SlotOf(const IntMap& slots, int npcID) {
  return std::find_if(slots.begin(), slots.end(), [=](const auto& slot) { return slot.second == npcID; });
}

}  // namespace

int D_Main::IsFate(int npcID) const { return SlotOf(fate, npcID) != fate.end(); }

void D_Main::SetLoock(int slot, int npcID) {
  loock[slot] = npcID;
  View().InitShow();
}

bool D_Main::IsLoock(int npcID) const { return SlotOf(loock, npcID) != loock.end(); }

void D_Main::SetCanceLoock(int npcID) {
  if (const auto slot = SlotOf(loock, npcID); slot != std::as_const(loock).end()) loock.erase(slot->first);
}

int D_Main::GetRule(int id) const {
  const auto chosen = rule.find(id);
  return chosen != rule.end() ? chosen->second : Tables().ruleItem.at(id).default_opt;
}

float D_Main::Npc_Up_bonus(int level, int prop) const {
  const int id = Add(level, kBreakthroughRules);
  const auto* options = Tables().ruleOpt.Find(id);
  return options ? static_cast<float>(options->at(GetRule(id)).effect.Get(prop)) : 0;
}

void D_Main::Random_Respect(int npcID, int amount) {
  // One amount is shared: a being with less to lose lowers it for all who come after.
  const auto resent = [&](D_Npc& npc) {
    amount = std::min(amount, npc.GetProp(C_Enume::figure_prop::敬畏));
    if (amount <= 0) return;
    npc.SetProp(C_Enume::figure_prop::敬畏, -amount);
    AddMail(C_Enume::CourseType::赐予敬畏, npc, std::to_string(amount));
  };

  std::vector<D_Npc*> envious;
  for (D_Npc& npc : npcList) {
    if (npc.death || npc.id == npcID) continue;
    const C_figure_char& character = npc.Get_C_Char(false);
    const bool reacts = character.kind == kReactsToGrants;
    if (reacts && character.id == C_Enume::figure_char::讲究公平) {
      resent(npc);
    } else if (!reacts || character.id != C_Enume::figure_char::接受现实) {
      envious.push_back(&npc);
    }
  }
  if (!envious.empty()) resent(*envious[GameTool::Random(0, Count(envious))]);
}

}  // namespace quillon
