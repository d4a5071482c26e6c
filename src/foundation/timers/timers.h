// Two behaviours that a scene may place: a countdown in whole seconds,
// and a node that hides itself some time after each showing.
#pragma once

#include <functional>

#include "engine/scene/behaviour.h"

namespace quillon {

class DownTimer : public Behaviour {
 public:
  // Calls `update` at once and after each second but the last, which calls `finish`.
  // False, and nothing happens, while a countdown runs or when `total` is not positive.
  bool StartTimer(int total, std::function<void()> update, std::function<void()> finish);
  // Without calling `finish`.
  void StopTimer() { countdown_ = {}; }
  // -1 while idle.
  int RestTime() const { return countdown_.total - countdown_.elapsed; }

 private:
  struct Countdown {
    int number = 0;  // 0 while idle; a routine that finds another number than its own has been stopped
    int total = -1;
    int elapsed = 0;
  };

  Routine Run(int number, std::function<void()> update, std::function<void()> finish);

  Countdown countdown_;
  int lastNumber_ = 0;
};

class ObjectTimer : public Behaviour {
 public:
  void Describe(Fields& fields) override;

  float ShowTime = 2;  // seconds

 private:
  void OnFrame(float seconds) override;

  float _now_time = 0;
};

}  // namespace quillon
