// The worlds that players submit with their saves, one for each player: ranked by level, and drawn as opponents.
// Each operation takes a signed request and gives the reply's body. A player's key never leaves the server.
#pragma once

#include "server/database.h"
#include "server/request.h"

namespace quillon {

class Leaderboard {
 public:
  explicit Leaderboard(Database& database) : database_(database) {}

  std::string Submit(const ServerRequest& request);
  // The hundred most powerful worlds of a level.
  std::string Ranks(const ServerRequest& request);
  // Another player's world whose power lies between the two that are asked for, if there is one.
  std::string Opponent(const ServerRequest& request);

 private:
  Database& database_;
};

}  // namespace quillon
