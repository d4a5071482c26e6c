// The fight scene: the player's world under a stormy sky, and an opponent that draws near. Conquest and exploration
// start a fight with ShowMeet; FightPanel then takes the player's choice and settles it.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/scene/node.h"

namespace quillon {

class FightPanel;

class FightControl : public Behaviour {
 public:
  enum class FightType { 征服 = 1, 探索 = 2 };
  // Hears a C_Enume::AttResult, once.
  using OverBack = std::function<void(int result)>;

  static inline Handle<FightControl> nInstace;

  // An opponent with no name is given one.
  void ShowMeet(const std::optional<std::string>& name, int64_t att, FightType nType, OverBack back, bool showFlee);
  void ShowAtt();
  // Puts back what the fight hid.
  void over();
  void flee();
  void SetWarning(bool shown) { warning->SetActive(shown); }
  void UpdateData() {}

  void Describe(Fields& fields) override;

  FightType attType = FightType::征服;

 protected:
  void OnCreate() override { nInstace = this; }

 private:
  Handle<FightPanel> fightPanel;
  Handle<Node> sj;  // the world view
  Handle<Node> dq;  // the planet of the universe view
  bool sj_show = false;
  bool dq_show = false;
  Handle<Node> attMap;  // the backdrop, with all that stands on it
  Handle<Node> enemy;   // its children are the opponents' pictures
  Handle<Node> starP, endP;
  Handle<Node> self;
  Handle<Node> starP_self, endP_self;
  Handle<Node> warning;
};

}  // namespace quillon
