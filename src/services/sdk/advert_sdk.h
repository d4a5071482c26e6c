// What the game asks of an advertising SDK. On the desktop no advert ever loads.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/platform/replaceable.h"

namespace quillon {

enum class AdvertKind { FullScreen, Rewarded };

struct AdvertSetup {
  std::string appId;
  std::string appName;
  bool logs = false;
};

struct AdvertSlot {
  AdvertKind kind = AdvertKind::FullScreen;
  std::string codeId;
  std::string scenarioId;
  // For a rewarded advert only.
  std::string rewardName;
  int rewardAmount = 0;
  std::string userId;
  std::map<std::string, std::string> customData;
};

struct AdvertNotice {
  enum class Kind {
    // Of a load.
    LoadError,
    Loaded,
    Cached,  // ready to show
    // Of a showing.
    Shown,
    BarClicked,
    VideoComplete,
    VideoError,
    Skipped,
    Closed,
    ShowFailed,    // with a code and a message
    ShowDeclined,  // a failure with only a truth value
    RenderFailed,
    FillFailed,
    RewardVerified,
  };

  Kind kind = Kind::Loaded;
  int code = 0;
  std::string message;
  bool verified = false;
  // Of an advert that was shown: its price, its slot and the network that served it.
  std::string ecpm;
  std::string ritId;
  std::string adnName;
};

class AdvertSdk : public Replaceable<AdvertSdk> {
 public:
  using Listener = std::function<void(const AdvertNotice&)>;

  static AdvertSdk& Default();

  virtual void Init(const AdvertSetup& setup) = 0;
  virtual void Load(const AdvertSlot& slot, Listener listener) = 0;
  virtual void Show(AdvertKind kind, Listener listener) = 0;
};

}  // namespace quillon
