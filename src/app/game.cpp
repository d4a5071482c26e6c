/*
 * Sets up one whole run in the constructor, in an order that matters: settings first, then a
 * server if none is named, then the behaviours, and only after them the services and the first
 * scene. StartServices builds its canvas from markup that names SdkControl, so it follows the
 * filling of the registry.
 */
#include "app/game.h"

#include "app/main_screen/main_panel.h"
#include "app/settings.h"
#include "app/start/game_control.h"
#include "app/start/init_game.h"
#include "app/start/load_control.h"
#include "engine/platform/files.h"
#include "engine/platform/memory.h"
#include "foundation/behaviours.h"
#include "powers/behaviours.h"
#include "powers/services/agrt_panel.h"
#include "server/game_server.h"
#include "services/channel/sdk_control.h"
#include "services/effects/effects.h"
#include "services/services.h"
#include "ui/behaviours.h"
#include "world/behaviours.h"
#include "world/save/data_manager.h"

namespace quillon {
namespace {

// These belong to the run and to no scene: reloading a world neither counts a start nor sets an SDK up again.
void StartServices(Stage& stage) {
  Node& canvas = stage.InstantiateText(R"(<SdkControl name="Canvas_UI" fill="0"/>)", stage.Root());
  stage.KeepAcrossScenes(canvas);
  // The callback is static and outlives a scene, so its parent is the canvas that is kept across
  // scenes.
  AgrtControl::showPanel = [parent = Handle<Node>(&canvas)](const AgrtControl::Question& question) -> Node& {
    return AgrtPanel::Ask(*parent, question);
  };
}

}  // namespace

Game::Game(const Settings& settings) {
  KeepFreedMemory();
  ApplySettings(settings);
  DataManager::RemoveLeftovers();
  if (settings.server.empty()) {
    server_ = std::make_unique<GameServer>(GameServer::Options{.database = DataFolder() / "server.db"});
    // The URL goes into the current settings, not into the caller's const argument.
    Settings::Current().server = server_->Url();
  }
  Registry& registry = stage_.registry;
  RegisterFoundationBehaviours(registry);
  RegisterServiceBehaviours(registry);
  RegisterEffects(registry);
  RegisterWorldBehaviours(registry);
  RegisterUiBehaviours(registry);
  RegisterPowerBehaviours(registry);
  registry.Add<LoadControl, GameControl, MainPanel, UpPanel>();
  registry.Add<StartControl, ChiefControl, Init_Game, ReatartScen>();
  StartServices(stage_);
  stage_.LoadScene(0);
}

// The body runs before the members are destroyed, so stage and server still exist while the save
// ends.
Game::~Game() { DataManager::Instance().FinishSave(); }

}  // namespace quillon
