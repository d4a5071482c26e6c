// The behaviours of beings, one class for each step. They hold no state, so all beings share one object a step.
// A behaviour changes the being's aiData; the manager then binds the behaviour of the new step.
#pragma once

#include "world/being/d_npc.h"

namespace quillon {

class NPC_AI {
 public:
  virtual ~NPC_AI() = default;

  // One year of the behaviour.
  virtual void UpdateData(D_Npc& /*npc*/) const {}

  // The point `speed` away from `m` in the direction of `t`.
  static Vec3 GetDicV(const Vec3& t, const Vec3& m, float speed);

  // The searches of a traveller. Each returns whether it sent the being to something within its reach.
  static bool FindHM(D_Npc& npc);
  static bool FindGoods(D_Npc& npc);
  static bool FindCave(D_Npc& npc);
  static bool FindFood(D_Npc& npc);

 protected:
  // Returns true when the being stands at `goal`, and otherwise takes it a year's walk nearer.
  static bool Approach(D_Npc& npc, const Vec3& goal);
};

class Npc_Waiting final : public NPC_AI {};

// ---- travel.cpp

// Chooses the next behaviour.
class Npc_idle final : public NPC_AI {
 public:
  void UpdateData(D_Npc& npc) const override;
};

// Travels from waypoint to waypoint, searching on the way.
class Npc_swim final : public NPC_AI {
 public:
  void UpdateData(D_Npc& npc) const override;
  // Sets out for a new waypoint.
  static void GetNpcRandom(D_Npc& npc);
  // Cuts a journey and its stay down to the longest that could have been drawn by `year`.
  static void LimitJourney(D_AI& state, int year);
};

// Sits out what is left of its last stay.
class Npc_refine final : public NPC_AI {
 public:
  void UpdateData(D_Npc& npc) const override;
};

// ---- hunting.cpp

// Chooses a blessed land or treasure to take, anywhere in the world.
class Npc_hunting final : public NPC_AI {
 public:
  void UpdateData(D_Npc& npc) const override;
};

// Walks to its target and takes it, by force if it has a holder.
class Npc_Move final : public NPC_AI {
 public:
  void UpdateData(D_Npc& npc) const override;

 private:
  // Each returns whether the pursuit is over.
  static bool PursueGoods(D_Npc& npc);
  static bool PursueCave(D_Npc& npc);
  static bool PursueHM(D_Npc& npc);
  static bool PursueFood(D_Npc& npc);
};

// ---- deeds.cpp

// A behaviour that is done, or given up, within one year.
class Deed : public NPC_AI {
 public:
  void UpdateData(D_Npc& npc) const final;

 private:
  virtual void Attempt(D_Npc& npc) const = 0;
};

// Tries for sainthood.
class Npc_C_Road final : public Deed {
 public:
  // `kind` is a peakType, and `chance` the per mille that the road then multiplies.
  static void SetHoly(D_Npc& npc, int kind, int chance);

 private:
  void Attempt(D_Npc& npc) const override;
};

// Teaches a lesser being.
class Npc_C_Npc final : public Deed {
  void Attempt(D_Npc& npc) const override;
};

// Founds a force.
class Npc_C_Force final : public Deed {
  void Attempt(D_Npc& npc) const override;
};

// Joins a force.
class Npc_Add_Force final : public Deed {
  void Attempt(D_Npc& npc) const override;
};

// Builds a blessed land.
class Npc_C_Cave final : public Deed {
  void Attempt(D_Npc& npc) const override;
};

// Forges a treasure.
class Npc_C_Goods final : public Deed {
  void Attempt(D_Npc& npc) const override;
};

}  // namespace quillon
