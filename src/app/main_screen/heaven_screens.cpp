/*
 * Opens the panels of heaven's powers, each set up with InitUI before it is shown. The road and LH
 * handlers call PlayClick first, and the rule panel starts on the kind 生灵突破.
 */
#include "app/main_screen/main_panel.h"
#include "foundation/tables/c_enume.h"
#include "powers/heaven/rebirth_panels.h"
#include "powers/heaven/reward_panel.h"
#include "powers/heaven/road_panel.h"
#include "powers/heaven/rob_panel.h"
#include "powers/heaven/rule_panel.h"
#include "ui/kit/sound_control.h"

namespace quillon {

void MainPanel::Btn_RoadPanel() {
  PlayClick();
  roadPanel->InitUI();
  roadPanel->Show();
}

void MainPanel::Btn_Reward() {
  rewardPanel->InitUI();
  rewardPanel->Show();
}

void MainPanel::Btn_LHPanel() {
  PlayClick();
  lhPanel->InitUI();
  lhPanel->Show();
}

void MainPanel::Btn_Rule() {
  rulePanel->InitUI(C_Enume::Rule_Kind::生灵突破);
  rulePanel->Show();
}

void MainPanel::Btn_RobPanel() {
  robPanel->InitUI();
  robPanel->Show();
}

}  // namespace quillon
