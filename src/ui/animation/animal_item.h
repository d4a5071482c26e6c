// An effect that plays once: when its time is up it runs a callback and hides its node.
// The caller starts it with InitGame and activates the node itself.
#pragma once

#include <functional>

#include "engine/scene/behaviour.h"

namespace quillon {

class AnimalItem : public Behaviour {
 public:
  // Also rewinds the Keyframes beneath, for an effect that is still playing.
  void InitGame(std::function<void()> callback = nullptr);

  void Describe(Fields& fields) override;

  float closeTime = 5;            // seconds
  float nTime = 0;                // the time left
  std::function<void()> dicBack;  // runs when the time is up

 protected:
  void OnFrame(float seconds) override;
};

}  // namespace quillon
