// The card of a being or a thing that the player has tapped on the map.
#pragma once

#include <string>

#include "ui/kit/form_control.h"

namespace quillon {

class D_Cave;
class D_Npc;
class Text;
struct Sprite;

class LockNpcPanel : public FormControl {
 public:
  // Does nothing while the map takes no taps.
  void ShowLockNpc(const D_Npc& npc);
  // The texts are read as markup.
  void ShowLock(std::string name, std::string body, std::string level, const Sprite* picture);

  void Init_npc_UI(const D_Npc& npc);
  void Init_UI(std::string name, std::string body, std::string level);
  void Init_Cave_UI(const D_Cave& cave);
  // What a being at that NpcStep has to say, if anything.
  static std::string ShowStep(int step);

  void Describe(Fields& fields) override;

 private:
  void ShowPicture(const Sprite* picture, bool isPortrait) const;

  Handle<Text> nameT;
  Handle<Text> bodyT;
  Handle<Text> levelT;
};

}  // namespace quillon
