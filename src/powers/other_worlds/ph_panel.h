// The leaderboard of the player's world level, as the server ranks the worlds that players submit with their saves.
#pragma once

#include <cstdint>
#include <string>

#include "ui/kit/form_control.h"

namespace quillon {

class PHPanel : public FormControl {
 public:
  void InitUI();
  // The address that asks for the ranks.
  static std::string GetRank();

  void Describe(Fields& fields) override;

 private:
  void ShowRanks(const JsonArray& ranks);
  // The note stands in place of the rows while there are none.
  void ShowNote(std::string text);

  Handle<Node> nContent;
  uint64_t request_ = 0;  // only the latest is answered
};

}  // namespace quillon
