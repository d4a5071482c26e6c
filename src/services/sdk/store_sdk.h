// What the game asks of a store SDK and its real-name and play-time check. The desktop lets every player in.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/replaceable.h"

namespace quillon {

class StoreSdk : public Replaceable<StoreSdk> {
 public:
  enum class Region { China, Overseas };

  struct Setup {
    std::string clientId;
    std::string clientToken;
    std::string serverUrl;
    Region region = Region::China;
  };

  struct CheckSetup {
    std::string gameId;
    bool usesStoreLogin = false;
    bool showsSwitchAccount = false;
  };

  // The answers that the game acts on.
  static constexpr int kMayEnter = 500;
  static constexpr int kSwitchAccount = 1001;
  static constexpr int kCheckAbandoned = 9002;

  using Answer = std::function<void(int code, std::string_view message)>;

  static StoreSdk& Default();

  virtual void Init(const Setup& setup) = 0;
  virtual void InitCheck(const CheckSetup& setup, Answer answer) = 0;
  virtual void StartCheck(std::string_view userCode) = 0;
  virtual void EnterGame() = 0;
  virtual void Exit() = 0;
};

}  // namespace quillon
