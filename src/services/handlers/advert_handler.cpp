/*
 * Runs each of the two advert kinds through a cycle of absent, loading and ready. Init starts the
 * first loads, notices from the SDK move the states on, and the end of a showing starts the next
 * load. Both kinds share the single callback slot ad_call, which is emptied by the first outcome
 * reported; later outcomes of the same showing then go nowhere.
 */
#include "services/handlers/advert_handler.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "foundation/codec/data_tool.h"
#include "foundation/settings.h"

namespace quillon {
namespace {

using Notice = AdvertNotice::Kind;

constexpr int kRewardAmount = 3;

// Serves the debug log only. ShowFailed and ShowDeclined share a name there, and only the former
// carries a code and a message.
std::string Tell(const AdvertNotice& notice) {
  const auto withReason = [&notice](std::string_view name) {
    return fmt::format("{} code : {} -- message : {}", name, notice.code, notice.message);
  };
  switch (notice.kind) {
    case Notice::LoadError: return withReason("OnError");
    case Notice::Loaded: return "OnAdLoad";
    case Notice::Cached: return "OnAdCached";
    case Notice::Shown:
      return fmt::format("OnAdShow ecpm : {} -- ritid : {} -- adnName : {}", notice.ecpm, notice.ritId, notice.adnName);
    case Notice::BarClicked: return "OnAdBarClick";
    case Notice::VideoComplete: return "OnVideoComplete";
    case Notice::VideoError: return "OnVideoError";
    case Notice::Skipped: return "OnVideoSkipped";
    case Notice::Closed: return "OnAdClose";
    case Notice::ShowFailed: return withReason("OnShowFailed");
    case Notice::ShowDeclined: return "OnShowFailed";
    case Notice::RenderFailed: return withReason("OnRenderFailed");
    case Notice::FillFailed: return withReason("OnFillFailed");
    case Notice::RewardVerified: return fmt::format("OnRewardVerify {} code : {}", notice.verified, notice.code);
  }
  return {};
}

}  // namespace

void CsjUnAdsHandler::Init(const JsonObject& args) {
  insert_load = reward_load = LoadState::Absent;
  app_key = DataTool::Get(args, "key", Settings::Current().advertKey);
  DataTool::Parse(args, "insert", insert_id);
  DataTool::Parse(args, "reward", reward_id);
  // Must come before the loads below, and after app_key is set, which it passes on.
  InitSDK();
  // A kind without a code id is not loaded at start-up.
  if (!insert_id.empty()) Load(AdvertKind::FullScreen);
  if (!reward_id.empty()) Load(AdvertKind::Rewarded);
}

std::any CsjUnAdsHandler::GetTTVideoOption(bool first, bool second) const {
  return AskManager("getTTVideoOption", {first, second});
}

std::any CsjUnAdsHandler::GetRewardTTVideoOption() const { return AskManager("getRewardTTVideoOption", {true}); }

std::any CsjUnAdsHandler::AskManager(std::string_view method, std::initializer_list<std::any> arguments) const {
  if (!ad_mgr) Fail("There is no advert manager to ask for \"{}\"", method);
  return ad_mgr->Call(method, arguments);
}

void CsjUnAdsHandler::DoCallback(AdvertCode code) {
  // Cleared first, so that a callback which shows the next advert keeps that one's callback.
  if (const AdCallback call = std::exchange(ad_call, nullptr)) call(code);
}

void CsjUnAdsHandler::InitSDK() {
  AdvertSdk::Current().Init({.appId = app_key, .appName = CompanyName(), .logs = true});
}

bool CsjUnAdsHandler::IsReady(AdvertKind kind) {
  const LoadState state = StateOf(kind);
  // Asking is what restarts a failed load. The state was read beforehand, so this call still
  // answers false, and a later one may find the advert ready.
  if (state == LoadState::Absent) Load(kind);
  return state == LoadState::Ready;
}

bool CsjUnAdsHandler::Show(AdvertKind kind, AdCallback call) {
  // Stored before the check, so that an advert that is not ready is reported through the same
  // path, as None.
  ad_call = std::move(call);
  if (!IsReady(kind)) {
    DoCallback(AdvertCode::None);
    return false;
  }
  AdvertSdk::Current().Show(kind, Listen(kind, "Play", &CsjUnAdsHandler::OnPlayNotice));
  return true;
}

void CsjUnAdsHandler::Load(AdvertKind kind) {
  // Set before the SDK is asked, so that a notice arriving during that call is not overwritten.
  StateOf(kind) = LoadState::Loading;
  AdvertSlot slot{.kind = kind, .codeId = insert_id, .scenarioId = "1"};
  if (kind == AdvertKind::Rewarded) {
    slot.codeId = reward_id;
    slot.rewardName = "金币";
    slot.rewardAmount = kRewardAmount;
    slot.userId = DeviceIdentifier();
    slot.customData = {{"pangle", "{}"}, {"ks", "{}"}};
  }
  AdvertSdk::Current().Load(slot, Listen(kind, "Load", &CsjUnAdsHandler::OnLoadNotice));
}

AdvertSdk::Listener CsjUnAdsHandler::Listen(AdvertKind kind, std::string_view role, Hearer hearer) {
  // The SDK may hold the listener longer than the handler lives. A notice that comes too late is
  // still logged, but reaches no method.
  return [self = Handle<CsjUnAdsHandler>(this), kind, role, hearer](const AdvertNotice& notice) {
    LogDebug("{}Ad{}Listener {}", kind == AdvertKind::Rewarded ? "Reward" : "Insert", role, Tell(notice));
    if (self) (*self.*hearer)(kind, notice);
  };
}

// Loaded changes nothing here; the advert counts as ready only once it is cached.
void CsjUnAdsHandler::OnLoadNotice(AdvertKind kind, const AdvertNotice& notice) {
  if (notice.kind == Notice::LoadError) StateOf(kind) = LoadState::Absent;
  if (notice.kind == Notice::Cached) StateOf(kind) = LoadState::Ready;
}

void CsjUnAdsHandler::OnPlayNotice(AdvertKind kind, const AdvertNotice& notice) {
  const bool isRewarded = kind == AdvertKind::Rewarded;
  // A rewarded advert that closes reports None, which is heard only if nothing was reported
  // before. After RewardVerified the callback has already run with Reward and is gone, so closing
  // merely starts the next load.
  if (notice.kind == Notice::Closed) return EndShowing(kind, isRewarded ? AdvertCode::None : AdvertCode::Insert);
  if (notice.kind == Notice::ShowFailed) return EndShowing(kind, AdvertCode::Error);
  if (!isRewarded) return;
  if (notice.kind == Notice::Skipped || notice.kind == Notice::ShowDeclined) DoCallback(AdvertCode::Close);
  if (notice.kind == Notice::RewardVerified && notice.verified) DoCallback(AdvertCode::Reward);
}

void CsjUnAdsHandler::EndShowing(AdvertKind kind, AdvertCode code) {
  // Marked absent before the callback runs, so a callback that asks for an advert starts a load
  // instead of finding the spent one ready. The state is then Loading, and the check below does
  // not load twice.
  StateOf(kind) = LoadState::Absent;
  DoCallback(code);
  // The callback may have asked for the next advert already.
  if (StateOf(kind) == LoadState::Absent) Load(kind);
}

}  // namespace quillon
