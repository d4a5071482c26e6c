// The one door to the SDKs. It creates the handlers that the channel's configuration names and forwards each call
// to the handler of that kind, doing nothing where there is none.
#pragma once

#include "services/channel/handlers.h"

namespace quillon {

// The statistics events of the advertised bonuses.
namespace stat_event {
inline constexpr std::string_view kOfferAccepted = "1001";
inline constexpr std::string_view kOfferDeclined = "1002";
inline constexpr std::string_view kCaveReroll = "1002";
inline constexpr std::string_view kGoodsReroll = "1003";
inline constexpr std::string_view kBeingReroll = "1004";
inline constexpr std::string_view kExplore = "1005";
inline constexpr std::string_view kEncounter = "1006";
inline constexpr std::string_view kGestate = "1007";
inline constexpr std::string_view kContinent = "1008";
inline constexpr std::string_view kProduction = "1009";
inline constexpr std::string_view kPace = "1010";
inline constexpr std::string_view kEvolution = "1011";
inline constexpr std::string_view kEvolutionReroll = "1012";
}  // namespace stat_event

class ChnlControl : public Behaviour {
 public:
  // The dispatcher of the scene or, while there is none, one without handlers.
  static ChnlControl& Instance();

  void Init(const JsonObject& channel);

  void CallFcm() const;
  void CallCmnt() const;
  void CallLogin() const;

  bool CanInsert() const;
  bool CanReward() const;
  bool ShowInsert(AdCallback call) const;
  bool ShowReward(AdCallback call) const;

  void AppendStat(std::string_view key) const;
  void AppendStat(std::string_view key, int value) const;
  void AppendStat(std::string_view key, std::string_view value) const;
  void OpenPanel(std::string_view name) const;
  void ClosePanel(std::string_view name) const;

  Handle<FcmHandler> fcm_handler;
  Handle<CmntHandler> cmnt_handler;
  Handle<LoginHandler> login_handler;
  Handle<AdsHandler> ads_handler;
  Handle<StatHandler> stat_handler;

 protected:
  void OnCreate() override;
};

}  // namespace quillon
