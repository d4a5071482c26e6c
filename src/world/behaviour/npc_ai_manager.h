// Gives every living being its yearly turn. It keeps no icons: the map view reads positions from the records.
#pragma once

namespace quillon {

class D_Npc;
class NPC_AI;

class NPC_AI_Manager {
 public:
  // Runs in every yearly step, and once more when play starts.
  static void UpdateNPCType();
  static void InitNpc() { UpdateNPCType(); }

  // The behaviour of an NpcStep, or null for a step that has none.
  static const NPC_AI* GetAlienAI(int step);
  // Binds the behaviour of the being's present step.
  static void Update_Item_AI(D_Npc& npc);
  // The nearest continent index that exists.
  static int GetMapPoint(int n);
};

}  // namespace quillon
