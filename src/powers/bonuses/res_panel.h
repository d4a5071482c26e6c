// A timed pick-up: a resource that turns up on the map, or jumps across the universe view, and can be caught for a
// while. Its timer runs only while its view is shown.
#pragma once

#include "engine/scene/node.h"

namespace quillon {

struct C_asset_item;

class ResPanel : public Behaviour {
 public:
  enum class scenType { 世界 = 1, 宇宙 = 2 };

  void Star_Res();
  void Show_Btn();
  void Hid_Btn();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { Star_Res(); }
  void OnFrame(float seconds) override;

 private:
  void JumpAcross(Node& button);
  void Collect(const C_asset_item& item);

  Handle<Node> nBtn;  // its child "Btn" is what the player taps
  scenType sType = scenType::世界;
  bool isShow = false;
  float cold_time = 0;  // seconds between two pick-ups
  float keep_time = 0;  // seconds that one stays
  float nTime = 0;      // seconds since it was last shown or hidden
};

}  // namespace quillon
