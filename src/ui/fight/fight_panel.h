// The fight screen: both sides' powers over the fight scene, and the choice to fight or flee. It has no other way out,
// and the clock stands from its opening until the result is known.
#pragma once

#include "ui/fight/fight_control.h"
#include "ui/kit/form_control.h"

namespace quillon {

class AnimalItem;

class FightPanel : public FormControl {
 public:
  using OverBack = FightControl::OverBack;

  void InitUI(const std::optional<std::string>& drName, int64_t enemyAtt, bool showFlee, FightControl::FightType nType,
              OverBack back);
  void ShowXQ_Panel() { xqPanel->SetActive(true); }

  void Describe(Fields& fields) override;

 private:
  void Win();
  void Lose();
  void Flee();
  void Report(int result);

  Handle<Node> selfPanel;
  Handle<Node> otherPanel;
  Handle<Node> xqPanel;        // what shows once the opponent has arrived
  Handle<Node> btn_yes;        // fight
  Handle<Node> btn_close;      // flee
  Handle<Node> tipsT;          // why there is no fleeing
  Handle<AnimalItem> nAnimal;  // the clash, which plays while this panel is hidden
  OverBack dicBack;
};

}  // namespace quillon
