// Evolution: the choice between a new race and a new spirit food, the years that it takes, and the naming of the
// result. The drawn record exists only here until its name is confirmed.
#pragma once

#include "ui/kit/form_control.h"
#include "world/record/peoples.h"
#include "world/record/things.h"

namespace quillon {

class TianyanPanel : public FormControl {
 public:
  void InitUI();
  void Show_LQ_Panel(bool isNotAD);
  void CloseXQPanel() { lqPanel->SetActive(false); }
  void Describe(Fields& fields) override;

 private:
  void ShowKinds();
  void SpeedUp();
  void DrawRace(bool isNotAD);
  void DrawFood();
  void Redraw();
  void Confirm();

  Handle<Node> nContent;  // the kinds
  Handle<Node> lqPanel;   // the naming
  D_Race race_;
  D_Food food_;
  std::string suggestion_;
};

}  // namespace quillon
