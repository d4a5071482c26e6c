/*
 * Turns a channel's configuration into handlers on this node and passes the game's calls on to
 * them. Init looks up one entry per kind and fills the matching slot; each later call tests its
 * slot first, so a kind that was not configured costs the caller no check. Adverts differ in that
 * their callback is answered even without a handler.
 */
#include "services/channel/chnl_control.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/scene/stage.h"
#include "foundation/codec/data_tool.h"
#include "services/host/host_bridges.h"

namespace quillon {
namespace {

// Set by OnCreate; while it is empty, Instance falls back on an object whose slots are never
// filled here.
Handle<ChnlControl> inScene;

// A handler that fails leaves the other kinds to go on.
template <class Kind>
void CreateHandler(Node& node, const JsonObject* entry, Handle<Kind>& slot, LogLevel failureLevel) {
  // Without an entry the slot stays as it is, which is how a channel goes without that kind.
  if (!entry) return;
  try {
    const std::string name = DataTool::Get<std::string>(*entry, "handler");
    auto behaviour = Stage::Current().registry.Make(name);
    if (!behaviour) Fail("There is no handler \"{}\"", name);
    // The cast gives null for a handler of another kind; the slot is then empty and Init is not
    // run.
    slot = dynamic_cast<Kind*>(&node.Attach(std::move(behaviour)));
    if (slot) slot->Init(*entry);
  } catch (const std::exception& error) {
    WriteLog(failureLevel, error.what());
  }
}

// Answers for an advert that no handler shows, so that a waiting caller still hears how it ended.
// The result is true only for a reward.
bool Report(const AdCallback& call, AdvertCode code) {
  if (call) call(code);
  return code == AdvertCode::Reward;
}

}  // namespace

ChnlControl& ChnlControl::Instance() {
  static ChnlControl idle;
  return inScene ? *inScene : idle;
}

void ChnlControl::OnCreate() { inScene = this; }

void ChnlControl::Init(const JsonObject& channel) {
  // In region "CN" the entries read are "fcm_cn", "login_cn", "ads_cn" and "stat_cn"; any other
  // region takes the "_os" ones. "cmnt" has no regional variants.
  const std::string suffix = DeviceRegion() == "CN" ? "_cn" : "_os";
  CreateHandler(node(), DataTool::FindObject(channel, "cmnt"), cmnt_handler, LogLevel::Error);
  CreateHandler(node(), DataTool::FindObject(channel, "fcm" + suffix), fcm_handler, LogLevel::Error);
  CreateHandler(node(), DataTool::FindObject(channel, "login" + suffix), login_handler, LogLevel::Error);
  CreateHandler(node(), DataTool::FindObject(channel, "ads" + suffix), ads_handler, LogLevel::Info);
  if (const JsonObject* statistics = DataTool::FindObject(channel, "stat" + suffix)) {
    // The configuration is const, so the channel's name is added to a copy, where the statistics
    // handler finds it as "chnl".
    JsonObject entry = *statistics;
    entry["chnl"] = DataTool::Get<std::string>(channel, "name");
    CreateHandler(node(), &entry, stat_handler, LogLevel::Info);
  }
}

void ChnlControl::CallFcm() const {
  if (fcm_handler) fcm_handler->Call();
}

void ChnlControl::CallCmnt() const {
  if (cmnt_handler) cmnt_handler->Call();
}

void ChnlControl::CallLogin() const {
  if (login_handler) login_handler->Call();
}

bool ChnlControl::CanInsert() const { return ads_handler && ads_handler->CanInsert(); }

// In the editor a reward is on offer even without a handler, to match ShowReward, which grants it
// there at once without an advert.
bool ChnlControl::CanReward() const { return PlatformTool::IsEditor() || (ads_handler && ads_handler->CanReward()); }

bool ChnlControl::ShowInsert(AdCallback call) const {
  return ads_handler ? ads_handler->ShowInsert(std::move(call)) : Report(call, AdvertCode::None);
}

bool ChnlControl::ShowReward(AdCallback call) const {
  if (PlatformTool::IsEditor()) return Report(call, AdvertCode::Reward);
  return ads_handler ? ads_handler->ShowReward(std::move(call)) : Report(call, AdvertCode::None);
}

void ChnlControl::AppendStat(std::string_view key) const {
  if (stat_handler) stat_handler->AppendStat(key);
}

void ChnlControl::AppendStat(std::string_view key, int value) const {
  if (stat_handler) stat_handler->AppendStat(key, value);
}

void ChnlControl::AppendStat(std::string_view key, std::string_view value) const {
  if (stat_handler) stat_handler->AppendStat(key, value);
}

void ChnlControl::OpenPanel(std::string_view name) const {
  if (stat_handler) stat_handler->OpenPanel(name);
}

void ChnlControl::ClosePanel(std::string_view name) const {
  if (stat_handler) stat_handler->ClosePanel(name);
}

}  // namespace quillon
