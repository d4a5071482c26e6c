// The server information: flags, versions, addresses and contact lines. The loader fills it from the built-in
// resource "info.txt" and then from the game's server, whose document overrides only what it holds.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/platform/device.h"
#include "engine/scene/behaviour.h"

namespace quillon::inline ServerSDK {

// One recommended game.
class RecomData {
 public:
  // Nothing when a required key is missing or a number is malformed.
  static std::optional<RecomData> Parse(const JsonObject* object);

  int ID() const { return _id; }
  const std::string& Name() const { return _name; }
  const std::string& Icon() const { return _icon; }
  const std::string& Desc1() const { return _desc1; }
  const std::string& Desc2() const { return _desc2; }
  const std::string& Url() const { return _url; }
  int Wij() const { return _wij; }

 private:
  int _id = 0;
  std::string _name;
  std::string _icon;  // an image's address
  std::string _desc1;
  std::string _desc2;
  std::string _url;  // where to download it
  int _wij = 0;      // weight: the heaviest is listed first
};

// What the server information asks of its panels, which stand on a higher floor.
class ServerPanels {
 public:
  virtual ~ServerPanels() = default;
  virtual void ShowGameList() = 0;
  virtual void ShowVersion() = 0;
  virtual void ShowForceUpd() = 0;
};

class CallServer {
 public:
  static CallServer& Instance();

  // `end` is called once, however the download goes.
  void AsyncLoad(Behaviour& host, std::string url, int channel, std::function<void()> end);
  // Reads the channel's entry over the present values. What was read before a failure stays.
  bool ParseData(std::string_view text);

  bool CanPay() const { return _pay_flag > 0; }
  bool CanAds() const { return _ads_flag > 0; }
  bool CanShr() const { return _shr_flag != 0; }
  bool CanRcm() const { return !_rcm_list.empty(); }
  bool CanUpd() const { return !_upd_url.empty(); }
  bool CanFrm() const { return !_frm_url.empty(); }
  bool CanSave() const { return !_save_url.empty(); }
  bool CanRank() const { return !_rank_url.empty(); }
  bool NeedUpd() const { return CanUpd() && IsNewer(_ver_max); }
  bool ForceUpd() const { return CanUpd() && IsNewer(_ver_min); }

  const std::string& VerNew() const { return _ver_max; }
  const std::string& VerNow() const { return _ver_now; }
  const std::string& UpdUrl() const { return _upd_url; }
  const std::string& FrmUrl() const { return _frm_url; }
  const std::string& SaveUrl() const { return _save_url; }
  const std::string& RankUrl() const { return _rank_url; }
  const std::string& QqGroup() const { return _qq_group; }
  const std::string& WxPublic() const { return _wx_public; }
  const std::string& DyNumber() const { return _dy_number; }
  const std::vector<RecomData>& RcmList() const { return _rcm_list; }

  // Finds the panels' root in the scene, or builds it from the scene file of that name.
  void InitUI();
  void ShowGameList() const { Show(&ServerPanels::ShowGameList); }
  void ShowVersion() const { Show(&ServerPanels::ShowVersion); }
  void ShowForceUpd() const { Show(&ServerPanels::ShowForceUpd); }

  int _chnl_id = 0;                     // the channel whose entry is read
  int _pay_flag = 0;                    // payments are on
  int _ads_flag = 0;                    // adverts are on
  int _shr_flag = 0;                    // sharing is on
  std::string _ver_min = AppVersion();  // the oldest version still served
  std::string _ver_max = AppVersion();  // the newest version
  std::string _ver_now = AppVersion();
  std::string _upd_url;    // the update's page
  std::string _frm_url;    // the forum
  std::string _save_url;   // the leaderboard upload
  std::string _rank_url;   // the leaderboard read
  std::string _qq_group;   // the players' chat group
  std::string _wx_public;  // the public account
  std::string _dy_number;  // a further contact, which no screen shows
  std::vector<RecomData> _rcm_list;

 private:
  static constexpr std::string_view _root_name = "ServerPanel";

  void ReadEntry(const JsonObject& entry);
  bool IsNewer(std::string_view version) const;
  void Show(void (ServerPanels::*show)()) const;

  Handle<Node> _root_obj;
  std::function<void()> _end_call;
};

}  // namespace quillon::inline ServerSDK
