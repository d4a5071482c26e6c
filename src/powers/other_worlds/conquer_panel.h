// The next world to conquer in the current galaxy. Once all have fallen, the world moves on to the next galaxy.
#pragma once

#include "ui/kit/form_control.h"

namespace quillon {

struct C_galaxy_world;

class ConquerPanel : public FormControl {
 public:
  void InitUI();
  // The next world to conquer, or null.
  static const C_galaxy_world* GetID();

 private:
  void ShowTarget(const C_galaxy_world& target);
  void ShowFinished();
  void ShowGalaxy(int conquered, int total);
  void Fight(const C_galaxy_world& target);
};

}  // namespace quillon
