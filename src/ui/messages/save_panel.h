// Saves the world step by step while it shows the saving mark, and tells the player when that fails.
#pragma once

#include "engine/scene/node.h"

namespace quillon {

class SavePanel : public Behaviour {
 public:
  static inline Handle<SavePanel> nInstace;

  void Save();

  void Describe(Fields& fields) override;

 protected:
  void OnCreate() override { nInstace = this; }

 private:
  Handle<Node> animal;  // the saving mark
};

}  // namespace quillon
