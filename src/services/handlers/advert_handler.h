// The advertising handler. It keeps one full-screen and one rewarded advert loaded, shows them on request, and
// reports each showing once. Its entry holds "key" (by default the setting) and the code ids "insert" and "reward".
#pragma once

#include "services/channel/handlers.h"
#include "services/host/host_app.h"
#include "services/sdk/advert_sdk.h"

namespace quillon {

class CsjUnAdsHandler : public AdsHandler {
 public:
  enum class LoadState { Absent = -1, Loading, Ready };

  void Init(const JsonObject& args) override;
  bool CanInsert() override { return IsReady(AdvertKind::FullScreen); }
  bool CanReward() override { return IsReady(AdvertKind::Rewarded); }
  bool ShowInsert(AdCallback call) override { return Show(AdvertKind::FullScreen, std::move(call)); }
  bool ShowReward(AdCallback call) override { return Show(AdvertKind::Rewarded, std::move(call)); }

  // The video options of the host's advert manager. Both throw while there is none.
  std::any GetTTVideoOption(bool first, bool second) const;
  std::any GetRewardTTVideoOption() const;

  HostApp* ad_mgr = nullptr;  // no host offers one so far
  LoadState insert_load = LoadState::Absent;
  LoadState reward_load = LoadState::Absent;

 protected:
  virtual void DoCallback(AdvertCode code);
  virtual void InitSDK();

 private:
  using Hearer = void (CsjUnAdsHandler::*)(AdvertKind, const AdvertNotice&);

  LoadState& StateOf(AdvertKind kind) { return kind == AdvertKind::Rewarded ? reward_load : insert_load; }
  // Starts a load when there is no advert and none on its way.
  bool IsReady(AdvertKind kind);
  bool Show(AdvertKind kind, AdCallback call);
  void Load(AdvertKind kind);
  std::any AskManager(std::string_view method, std::initializer_list<std::any> arguments) const;
  AdvertSdk::Listener Listen(AdvertKind kind, std::string_view role, Hearer hearer);
  void OnLoadNotice(AdvertKind kind, const AdvertNotice& notice);
  void OnPlayNotice(AdvertKind kind, const AdvertNotice& notice);
  void EndShowing(AdvertKind kind, AdvertCode code);
};

}  // namespace quillon
