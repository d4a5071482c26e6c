#include "app/game.h"

#include "app/main_screen/main_panel.h"
#include "app/settings.h"
#include "app/start/game_control.h"
#include "app/start/init_game.h"
#include "app/start/load_control.h"
#include "engine/platform/files.h"
#include "foundation/behaviours.h"
#include "powers/behaviours.h"
#include "server/game_server.h"
#include "services/effects/effects.h"
#include "ui/behaviours.h"
#include "world/behaviours.h"
#include "world/save/data_manager.h"

namespace quillon {

Game::Game(const Settings& settings) {
  ApplySettings(settings);
  if (settings.server.empty()) {
    server_ = std::make_unique<GameServer>(GameServer::Options{.database = DataFolder() / "server.db"});
    Settings::Current().server = server_->Url();
  }
  Registry& registry = stage_.registry;
  RegisterFoundationBehaviours(registry);
  RegisterEffects(registry);
  RegisterWorldBehaviours(registry);
  RegisterUiBehaviours(registry);
  RegisterPowerBehaviours(registry);
  registry.Add<LoadControl, GameControl, MainPanel, UpPanel>();
  registry.Add<StartControl, ChiefControl, Init_Game, ReatartScen>();
  stage_.LoadScene(0);
}

Game::~Game() { DataManager::Instance().FinishSave(); }

}  // namespace quillon
