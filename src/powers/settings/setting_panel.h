// The settings: auto-save, the background track, going back to the last save or to a new world, and where to find
// the other players. Its music and effect switches belong to SoundControl.
#pragma once

#include "ui/kit/form_control.h"

namespace quillon {

class SettingPanel : public FormControl {
 public:
  void Init_LX_panel();
  void UpdateBG_Sound();
  void Update_Save(bool showTs);

  void Btn_Save();
  void BG_Sound();
  // Each asks first: the one reloads the last save, the other deletes it.
  static void RLoadGame();
  static void ReleasGame();

  void Describe(Fields& fields) override;

 protected:
  void OnInit() override;

 private:
  Handle<Node> qqT;         // the chat group's line
  Handle<Node> wxT;         // the public account's line
  Handle<Node> btn_Save;    // its child "On" offers to turn auto-save on, and "Off" to turn it off
  Handle<Node> bg_sound_t;  // the track's number
};

}  // namespace quillon
