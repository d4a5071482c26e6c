/*
 * Connects the main screen to world creation, offline gains, mail, settings, adverts and the cloud
 * screen.
 */
#include "app/main_screen/main_panel.h"
#include "app/start/init_game.h"
#include "powers/bonuses/ad_tips_panel.h"
#include "powers/bonuses/offline_panel.h"
#include "powers/services/cloud_panel.h"
#include "powers/settings/setting_panel.h"
#include "powers/ticker/mail_panel.h"
#include "ui/kit/sound_control.h"
#include "world/record/d_main.h"

namespace quillon {

void MainPanel::Init_CreatWord() { initGame->InitCreat(); }

void MainPanel::ShowOffline() {
  D_Main& world = World();
  // The hours are optional: with no value the panel stays closed, and otherwise it gets the master
  // level along with them.
  if (const auto hours = world.TakeOfflineHours()) offlinePanel->InitUI(world.Get_Master_Level(), *hours);
}

void MainPanel::Init_Btn_Mail() { mailPanel->GetItem(); }

void MainPanel::Btn_SettingPanel() {
  settingPanel->Show();
  PlayClick();
}

void MainPanel::Btn_ShowAD() {
  // The button is hidden only when adTips runs this callback, so merely opening the panel leaves
  // it in place; ShowAdBtn brings it back.
  adTips->InitUI([this] {
    World().Set_AD_Time(true);
    adBtn->SetActive(false);
  });
}

void MainPanel::OnErrorUpload() { cloudPanel->InitUI(); }

}  // namespace quillon
