/*
 * Runs the yearly turn and maps each step to its behaviour. Within a turn the being's own yearly
 * changes come first, then the behaviour bound to it, and last the binding for whatever step that
 * left, so a step chosen this year is acted on in the next.
 */
#include "world/behaviour/npc_ai_manager.h"

#include <algorithm>

#include "engine/core/arithmetic.h"
#include "foundation/toolkit/game_tool.h"
#include "world/behaviour/npc_ai.h"
#include "world/record/d_main.h"
#include "world/units.h"

namespace quillon {
namespace {

using C_Enume::NpcStep;

// One constant object per behaviour type, alive until the program ends, so beings can point at it
// without owning it.
template <class Behaviour>
const Behaviour kShared{};

}  // namespace

void NPC_AI_Manager::UpdateNPCType() {
  D_Main& world = World();
  const auto& luck = Tables().figureLucky;
  const int favoured = luck[C_Enume::Figure_lucky::幸运之子].chance;
  const int ordinary = luck[C_Enume::Figure_lucky::普通].chance;

  // The beings that the table has now, in its order: one born during the turn waits for the next year.
  for (size_t position = 0, count = world.npcList.size(); position < count; ++position) {
    D_Npc& npc = world.npcList.Nth(position);
    if (!npc.IsAlive()) continue;
    npc.SetExp();
    if (!npc.IsAlive()) continue;  // of old age
    // A chance of 50 passes for draws 0 to 49, or 0.5%.
    if (npc.aiData.step == NpcStep::游历 &&
        GameTool::Random(0, kPerTenThousand) < (world.IsFate(npc.id) ? favoured : ordinary)) {
      npc.SetEvent();
    }
    npc.SetGW(0);
    npc.SetCharacter();
    // Null before the first binding and for a step without a behaviour; the being is still bound
    // below.
    if (npc.ai) npc.ai->UpdateData(npc);
    Update_Item_AI(npc);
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

// With 5 continents, 7 becomes 4 and -1 becomes 0.
int NPC_AI_Manager::GetMapPoint(int n) { return std::clamp(n, 0, Count(Geography::Shipped().continents) - 1); }

}  // namespace quillon
