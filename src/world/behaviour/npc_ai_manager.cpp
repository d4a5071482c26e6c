#include "world/behaviour/npc_ai_manager.h"

#include <algorithm>

#include "engine/core/arithmetic.h"
#include "foundation/toolkit/game_tool.h"
#include "world/behaviour/hunt_index.h"
#include "world/behaviour/known_powers.h"
#include "world/behaviour/npc_ai.h"
#include "world/behaviour/roster.h"
#include "world/record/d_main.h"
#include "world/units.h"

namespace quillon {
namespace {

using C_Enume::NpcStep;

template <class Behaviour>
const Behaviour kShared{};

// A crowded world's beings do not fit the nearer caches, and a turn reads much of a being's record, so the part that
// it reads is asked for so many beings ahead: time enough for it to arrive.
constexpr size_t kRecordsAhead = 4;

}  // namespace

void NPC_AI_Manager::UpdateNPCType() {
  D_Main& world = World();
  const auto& luck = Tables().figureLucky;
  const int favoured = luck[C_Enume::Figure_lucky::幸运之子].chance;
  const int ordinary = luck[C_Enume::Figure_lucky::普通].chance;
  const auto meetsEvent = [&](const D_Npc& npc) {
    const int roll = GameTool::Random(0, kPerTenThousand);
    // Hardly a roll is low enough for it to matter who is favoured.
    return roll < std::max(favoured, ordinary) && roll < (world.IsFate(npc.id) ? favoured : ordinary);
  };

  Roster roster;
  std::optional<KnownPowers> powers;
  if (!KnownPowers::Active()) powers.emplace();
  const HuntIndex hunts;
  for (size_t position = 0, count = world.npcList.size(); position < count; ++position) {
    world.npcList.Prefetch(position + kRecordsAhead);
    D_Npc& npc = world.npcList.Nth(position);
    if (!npc.IsAlive()) {
      KnownPowers::NoteShare(npc.id, 0);
      continue;
    }
    // No one weighs the being during its own step, so its power is settled once the step is over.
    const std::optional<KnownPowers::Own> own = KnownPowers::Own::IfKnown(npc);
    npc.SetExp();
    roster.Update(position, npc);
    if (!npc.IsAlive()) {
      KnownPowers::Forget(npc.id);
      continue;
    }
    if (npc.aiData.step == NpcStep::游历 && meetsEvent(npc)) npc.SetEvent();
    npc.SetGW(0);
    npc.SetCharacter();
    if (npc.ai) npc.ai->UpdateData(npc);
    Update_Item_AI(npc);
    roster.Update(position, npc);
    if (own) own->Settle(npc);
    // The world's figure will add up every share at the end of the step; this one is cheapest to weigh now, while
    // the record is at hand.
    if (world.updateAtt) KnownPowers::NoteShare(npc.id, npc.IsAlive() ? D_Main::PowerShare(npc) : 0);
  }
}

const NPC_AI* NPC_AI_Manager::GetAlienAI(int step) {
  switch (step) {
    case NpcStep::空闲: return &kShared<Npc_idle>;
    case NpcStep::游历: return &kShared<Npc_swim>;
    case NpcStep::抢夺: return &kShared<Npc_hunting>;
    case NpcStep::证道: return &kShared<Npc_C_Road>;
    case NpcStep::指点生灵: return &kShared<Npc_C_Npc>;
    case NpcStep::创建势力: return &kShared<Npc_C_Force>;
    case NpcStep::加入势力: return &kShared<Npc_Add_Force>;
    case NpcStep::修建福地: return &kShared<Npc_C_Cave>;
    case NpcStep::制造法宝: return &kShared<Npc_C_Goods>;
    case NpcStep::修炼: return &kShared<Npc_refine>;
    case NpcStep::前往宝物地点: return &kShared<Npc_Move>;
    default: return nullptr;
  }
}

void NPC_AI_Manager::Update_Item_AI(D_Npc& npc) { npc.ai = GetAlienAI(npc.aiData.step); }

int NPC_AI_Manager::GetMapPoint(int n) { return std::clamp(n, 0, Count(Geography::Shipped().continents) - 1); }

}  // namespace quillon
