// Counts the game's starts and the seconds played over all of them, in the preferences.
#pragma once

#include "engine/scene/behaviour.h"

namespace quillon {

class StatControl : public Behaviour {
 public:
  static inline Handle<StatControl> Instance;

  // This start's number, from 1.
  int StartCnt() const { return start_cnt; }
  float PlayTime() const { return static_cast<float>(play_time); }

 protected:
  void OnCreate() override;
  void OnFrame(float seconds) override { play_time += seconds; }
  void OnDestroy() override;

 private:
  int start_cnt = 0;
  double play_time = 0;  // after six days of play a float would no longer notice a frame
};

}  // namespace quillon
