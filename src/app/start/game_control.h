// Starts the main scene: it loads the saved world, or has a new one made and named.
// It stands first in the scene, so the world is there before anything else is created.
#pragma once

#include "ui/kit/form_control.h"
#include "world/save/data_manager.h"

namespace quillon {

class StartControl : public ViewControl {};
class ChiefControl : public ViewControl {};

class GameControl : public Behaviour {
 public:
  static inline Handle<GameControl> Instance;

  // Goes on to play when a world was loaded, and to the opening when there was none.
  void ChangeView(const ViewControl* view = nullptr);
  void StarGame();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override;
  void OnStart() override { ChangeView(); }

 private:
  void LoadOrMakeWorld();

  Handle<StartControl> startControl_;
  Handle<ChiefControl> chiefControl_;
  LoadResult load_;
};

// Wherever it is placed, it ends the loader and starts the game again from the loading scene.
class ReatartScen : public Behaviour {
 protected:
  void OnCreate() override;
  void OnFrame(float seconds) override;
};

}  // namespace quillon
