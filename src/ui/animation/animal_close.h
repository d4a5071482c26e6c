// Hides its node once that has been shown for a while: a popup that closes by itself.
#pragma once

#include "engine/scene/behaviour.h"

namespace quillon {

class AnimalClose : public Behaviour {
 public:
  // Starts the count again.
  void InitTime() { jsTime = 0; }

  void Describe(Fields& fields) override;

  float closeTime = 3.8f;  // seconds
  float jsTime = 0;        // the time counted

 protected:
  void OnFrame(float seconds) override;
};

}  // namespace quillon
