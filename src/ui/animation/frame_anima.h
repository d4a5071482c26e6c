// Shows a row of sprites one after another: once, for ever, or in bursts at random times.
#pragma once

#include <vector>

#include "engine/scene/behaviour.h"

namespace quillon {

class Image;
struct Sprite;

class FrameAnima : public Behaviour {
 public:
  void Show();
  void Hide();

  void Describe(Fields& fields) override;

  bool LoopFlag = false;
  float FrameTime = 0.1f;
  Handle<Image> ShowImage;
  std::vector<const Sprite*> ShowSprites;
  std::vector<int> randomTime;  // the range of the pause between bursts, in seconds
  std::vector<int> randomShow;  // the range of `showNumber`; empty for no bursts
  int show_index = 0;
  float now_time = 0;
  int dicShowNumber = 0;  // loops played, over all bursts
  int showNumber = 0;     // a burst ends once more loops than this have been played

 protected:
  void OnCreate() override;
  void OnFrame(float seconds) override;

 private:
  void Advance();
  void ShowCurrent();
};

}  // namespace quillon
