#include "app/start/game_control.h"

#include "app/main_screen/main_panel.h"
#include "world/record/d_main.h"
#include "world/save/data_manager.h"

namespace quillon {

void GameControl::OnCreate() { Instance = this; }

void GameControl::ChangeView() {
  DataManager& data = DataManager::Instance();
  if (data.LoadFile(0)) {
    LogInfo("有存档");
    return StarGame();
  }
  LogInfo("没有存档");
  data.RestarData();
  data.World().InitData();
  StarGame();
}

void GameControl::StarGame() { MainPanel::nInstace->InitUI(); }

}  // namespace quillon
