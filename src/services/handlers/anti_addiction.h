// The real-name and play-time check for minors, through the store SDK or the game-box SDK. An entry's "key" is the
// game's id there, and by default the setting. An answer that bars the player quits at once, without saving.
#pragma once

#include "services/channel/handlers.h"
#include "services/sdk/game_box_sdk.h"

namespace quillon {

class TapFcmHandler : public FcmHandler {
 public:
  void Init(const JsonObject& args) override;
  void Call() override;

 protected:
  void OnDestroy() override;
};

class HykbFcmHandler : public FcmHandler {
 public:
  void Init(const JsonObject& args) override;
  void Call() override;

 private:
  std::string game_id;
};

// The game-box check for a scene that has no dispatcher.
class HYKB_SDK : public Behaviour {
 public:
  static void DoLogin();
  // For an SDK that reports on its own set-up: logs the player in when that has succeeded.
  static GameBoxSdk::Listener SetupListener();

 protected:
  void OnStart() override;
};

}  // namespace quillon
