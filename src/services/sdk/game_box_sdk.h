// What the game asks of a game-box SDK, which checks minors in single-player games. The desktop lets every player in.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/replaceable.h"

namespace quillon {

class GameBoxSdk : public Replaceable<GameBoxSdk> {
 public:
  enum class Orientation { Portrait, Landscape };

  struct Listener {
    std::function<void(const std::optional<std::string>& user)> succeeded;
    std::function<void(int code, std::string_view message)> failed;
  };

  static GameBoxSdk& Default();

  virtual void InitCheck(std::string_view gameId, Orientation orientation, Listener listener) = 0;
  virtual bool IsLoggedIn() = 0;
  virtual void Login() = 0;
};

}  // namespace quillon
