/*
 * Connects two SDKs' player checks to the game and quits it when a check bars the player. The two
 * handlers prepare in Init and start their check in Call, whereas HYKB_SDK checks as soon as it
 * starts. Outcomes arrive later through callbacks, which end the game or write to the log.
 */
#include "services/handlers/anti_addiction.h"

#include "engine/core/log.h"
#include "foundation/codec/data_tool.h"
#include "foundation/settings.h"
#include "foundation/toolkit/install_codes.h"
#include "services/host/host_bridges.h"
#include "services/sdk/store_sdk.h"

namespace quillon {
namespace {

// The game box's failures that end the game: all of this range for the handler, two of them for the component.
constexpr int kFirstBarringCode = 2001;
constexpr int kMiddleBarringCode = 2003;
constexpr int kLastBarringCode = 2005;

// Switching accounts starts the check again under a new user code and skips the log; the other
// answers are logged after they have been acted on.
void OnStoreAnswer(int code, std::string_view message) {
  if (code == StoreSdk::kSwitchAccount) return StoreSdk::Current().StartCheck(GameTool::NewUser());
  if (code == StoreSdk::kCheckAbandoned) SystemTool::ExitApp();
  if (code == StoreSdk::kMayEnter) StoreSdk::Current().EnterGame();
  LogDebug("code: {} error Message: {}", code, message);
}

}  // namespace

void TapFcmHandler::Init(const JsonObject& args) {
  const Settings& settings = Settings::Current();
  // One key serves as both the store's client id and the check's game id; the setting stands in
  // when the entry has none.
  const std::string key = DataTool::Get(args, "key", settings.storeClientId);
  StoreSdk::Current().Init({key, settings.storeClientToken, settings.storeServerUrl, StoreSdk::Region::China});
  StoreSdk::Current().InitCheck({.gameId = key, .usesStoreLogin = false, .showsSwitchAccount = false}, OnStoreAnswer);
}

// Nothing is returned here: the outcome reaches OnStoreAnswer, which Init registered, so Init has
// to come first.
void TapFcmHandler::Call() { StoreSdk::Current().StartCheck(GameTool::UserCode()); }

void TapFcmHandler::OnDestroy() { StoreSdk::Current().Exit(); }

void HykbFcmHandler::Init(const JsonObject& args) {
  game_id = DataTool::Get(args, "key", Settings::Current().gameBoxId);
}

void HykbFcmHandler::Call() {
  const auto failed = [](int code, std::string_view /*message*/) {
    // Both ends count, so 2001 to 2005 all quit. A code outside that range is ignored without a
    // log line.
    if (code >= kFirstBarringCode && code <= kLastBarringCode) SystemTool::ExitApp();
  };
  GameBoxSdk::Current().InitCheck(game_id, GameBoxSdk::Orientation::Portrait, {[](const auto& /*user*/) {}, failed});
}

void HYKB_SDK::DoLogin() {
  // An existing login is kept.
  if (!GameBoxSdk::Current().IsLoggedIn()) GameBoxSdk::Current().Login();
}

// Only builds the listener; whoever passes it to the SDK gets a login after a successful
// initialisation.
GameBoxSdk::Listener HYKB_SDK::SetupListener() {
  const auto succeeded = [](const auto& /*user*/) {
    LogDebug("快爆 初始化成功");
    DoLogin();
  };
  return {succeeded, [](int /*code*/, std::string_view message) { LogDebug("快爆 初始化失败:{}", message); }};
}

void HYKB_SDK::OnStart() {
  const auto succeeded = [](const std::optional<std::string>& user) {
    // Success may come without a user, and then there is nothing to log.
    if (user) LogDebug(" 快爆用户信息:{}", *user);
  };
  const auto failed = [](int code, std::string_view message) {
    // Narrower than the handler's test: 2004 quits there, but is only logged here.
    if (code == kMiddleBarringCode || code == kLastBarringCode) return SystemTool::ExitApp();
    LogDebug(" 快爆:{}", message);
  };
  GameBoxSdk::Current().InitCheck(Settings::Current().gameBoxId, GameBoxSdk::Orientation::Portrait,
                                  {succeeded, failed});
}

}  // namespace quillon
