// One continent on the sea: its painting and name, the mist that lies on it until it is developed, and the button,
// with what the development would take at the current pace, and the countdown of that development.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace quillon {

struct Continent;

class Map_UI_ID : public Behaviour {
 public:
  void InitUI(const Continent& continent);

  int mapID = 0;  // its row in the land table

 protected:
  void OnActivate() override;
  void OnFrame(float seconds) override;

 private:
  void Refresh();
  void ShowDevelopment() const;
  void ShowEstimate();

  unsigned revision_ = 0;
  bool open_ = false;
  std::string estimate_;  // as shown under the button
};

}  // namespace quillon
