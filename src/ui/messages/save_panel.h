// Saves the world step by step while it shows the saving mark, and tells the player when that fails. The mark stays up
// for at least a second, so that a quick save is seen.
#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "world/save/data_manager.h"

namespace quillon {

class SavePanel : public Behaviour {
 public:
  static inline Handle<SavePanel> nInstace;
  static constexpr float kMarkSeconds = 1;

  // `onEnd` is told how the save ended.
  void Save(std::function<void(SaveOutcome)> onEnd = {});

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
