// Shows the frame rate, by real time, in a label of its own above everything else.
#pragma once

#include <chrono>

#include "engine/scene/behaviour.h"

namespace quillon {

class Text;

class ShowFPS : public Behaviour {
 public:
  void Describe(Fields& fields) override;

  float f_UpdateInterval = 0.5f;  // seconds between measures

 protected:
  void OnCreate() override;
  void OnFrame(float seconds) override;

 private:
  std::chrono::nanoseconds f_LastInterval{0};  // when the last measure was taken
  int i_Frames = 0;                            // since then
  float f_Fps = 0;
  Handle<Text> label_;
};

}  // namespace quillon
