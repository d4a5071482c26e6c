// The root of a save: the calendar, the event queue, the slot and the world.
// The records within that world do without it: they reach the world in play, or the one loading, through World().
#pragma once

#include <memory>

#include "foundation/base/game_data.h"

namespace quillon {

class D_Main;

class ChiefData : public BaseData {
 public:
  ChiefData();
  ~ChiefData() override;

  // `args` must hold the slot under "index".
  void Create(const JsonObject& args);

  int Index() const { return index; }
  void SetIndex(int slot) { index = slot; }

  int index = 0;
  const std::unique_ptr<D_Main> dMain;  // never null

 private:
  void Keys(Archive& archive) override;
};

}  // namespace quillon
