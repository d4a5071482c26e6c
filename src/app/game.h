// One run of the game, from its loading scene on, with or without a window: the stage, and the server that answers
// it when the settings name none.
#pragma once

#include <memory>

#include "engine/scene/stage.h"
#include "foundation/settings.h"

namespace quillon {

class GameServer;

class Game {
 public:
  explicit Game(const Settings& settings);
  // Finishes a save under way, but starts none.
  ~Game();

  Stage& stage() { return stage_; }

 private:
  std::unique_ptr<GameServer> server_;
  Stage stage_{{"load", "main"}};
};

}  // namespace quillon
