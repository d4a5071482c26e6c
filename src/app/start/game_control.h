// Starts the main scene: it loads the saved world, or has a new one made and named.
#pragma once

#include "engine/scene/node.h"

namespace quillon {

class GameControl : public Behaviour {
 public:
  static inline Handle<GameControl> Instance;

  void ChangeView();
  void StarGame();

 protected:
  void OnCreate() override;
  void OnStart() override { ChangeView(); }
};

}  // namespace quillon
