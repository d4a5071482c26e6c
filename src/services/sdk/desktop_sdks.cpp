// The SDKs as the desktop has them. Each answers at once, and nothing leaves the machine.
#include "engine/core/log.h"
#include "services/sdk/advert_sdk.h"
#include "services/sdk/game_box_sdk.h"
#include "services/sdk/statistics_sdk.h"
#include "services/sdk/store_sdk.h"

namespace quillon {
namespace {

// Loads and showings fail through the listener before the call returns, so a caller must have its
// own state in order beforehand.
class NoAdverts final : public AdvertSdk {
 public:
  void Init(const AdvertSetup&) override {}
  void Load(const AdvertSlot&, Listener listener) override {
    listener({.kind = AdvertNotice::Kind::LoadError, .message = kReason});
  }
  void Show(AdvertKind, Listener listener) override {
    listener({.kind = AdvertNotice::Kind::ShowFailed, .message = kReason});
  }

 private:
  static constexpr const char* kReason = "the desktop has no adverts";
};

// Lets the player in at every check. InitCheck has to come first, because it stores the answer
// that StartCheck calls; without one, StartCheck does nothing.
class OpenStore final : public StoreSdk {
 public:
  void Init(const Setup&) override {}
  void InitCheck(const CheckSetup&, Answer answer) override { answer_ = std::move(answer); }
  void StartCheck(std::string_view) override {
    // Called through a copy, since the answer may itself call InitCheck and replace the stored
    // function while it runs.
    if (const Answer answer = answer_) answer(kMayEnter, "");
  }
  void EnterGame() override {}
  void Exit() override {}

 private:
  Answer answer_;
};

class OpenGameBox final : public GameBoxSdk {
 public:
  void InitCheck(std::string_view, Orientation, Listener listener) override { listener.succeeded(std::nullopt); }
  // Stays false even after Login, which does nothing here.
  bool IsLoggedIn() override { return false; }
  void Login() override {}
};

class LoggedStatistics final : public StatisticsSdk {
 public:
  void Start(std::string_view, std::string_view channel) override { LogDebug("Statistics: channel {}", channel); }
  void Record(std::string_view event, std::optional<std::string_view> value) override {
    // An event without a value prints its name alone; "level" with the value "7" prints "level =
    // 7".
    LogInfo("Statistics: event {}{}{}", event, value ? " = " : "", value.value_or(""));
  }
  void BeginPage(std::string_view page) override { LogInfo("Statistics: page {} begins", page); }
  void EndPage(std::string_view page) override { LogInfo("Statistics: page {} ends", page); }
};

template <class Sdk>
Sdk& Only() {
  // One instance for each SDK type, built at its first use, so Default also works while other
  // statics are being set up.
  static Sdk sdk;
  return sdk;
}

}  // namespace

AdvertSdk& AdvertSdk::Default() { return Only<NoAdverts>(); }
StoreSdk& StoreSdk::Default() { return Only<OpenStore>(); }
GameBoxSdk& GameBoxSdk::Default() { return Only<OpenGameBox>(); }
StatisticsSdk& StatisticsSdk::Default() { return Only<LoggedStatistics>(); }

}  // namespace quillon
