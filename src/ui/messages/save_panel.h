// Saves the world step by step while it shows the saving mark, and tells the player when that fails. The mark stays up
// for at least a second, so that a quick save is seen.
#pragma once

#include "engine/scene/node.h"

namespace quillon {

class SavePanel : public Behaviour {
 public:
  static inline Handle<SavePanel> nInstace;
  static constexpr float kMarkSeconds = 1;

  void Save();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { nInstace = this; }

 private:
  void HideMarkWhenDone();

  Handle<Node> animal;  // the saving mark
  RoutineId markTimer = 0;
  bool markHeld = false;  // the mark has not yet been up for kMarkSeconds
};

}  // namespace quillon
