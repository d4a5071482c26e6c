/*
 * Fills the settings screen from three sources: the contacts that CallServer holds, the track from
 * SoundControl, and the auto-save flag of the world record. The buttons change the source first
 * and then redraw from it, so the screen keeps no state of its own to fall out of step. Reloading
 * and restarting both end in LoadScene(0) once the player confirms.
 */
#include "powers/settings/setting_panel.h"

#include "engine/core/arithmetic.h"
#include "engine/core/markup.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "foundation/settings.h"
#include "services/host/host_bridges.h"
#include "services/network/call_server.h"
#include "ui/kit/children.h"
#include "ui/kit/sound_control.h"
#include "ui/messages/tips_control.h"
#include "ui/messages/tips_panel.h"
#include "world/record/d_main.h"
#include "world/save/data_manager.h"

namespace quillon {

void SettingPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("qqT", qqT);
  fields.Reference("wxT", wxT);
  fields.Reference("btn_Save", btn_Save);
  fields.Reference("bg_sound_t", bg_sound_t);
  fields.Action("Btn_Save", [this] { Btn_Save(); });
  fields.Action("BG_Sound", [this] { BG_Sound(); });
  fields.Action("RLoadGame", RLoadGame);
  fields.Action("ReleasGame", ReleasGame);
}

void SettingPanel::OnInit() {
  Init_LX_panel();
  UpdateBG_Sound();
  // Passing false draws the switch without a toast, as nothing has been changed yet.
  Update_Save(false);
  SetText(node(), "timeTips", fmt::format("({}年自动保存一次)", C_Enume::saveTime));
  SetActive(node(), "Btn_BGSound", true);
}

void SettingPanel::Init_LX_panel() {
  const CallServer& server = CallServer::Instance();
  // The server information says so of a contact that does not exist yet; there is nothing to join or copy then.
  const auto isOpen = [](const std::string& contact) { return !contact.empty() && contact != "暂未开通"; };
  // Only the button depends on the contact being open; the text line is filled in either way.
  SetActive(*qqT, "Btn", isOpen(server.QqGroup()));
  SetActive(*wxT, "Btn", isOpen(server.WxPublic()));
  SetText(*qqT, ".", "QQ群:" + Plain(server.QqGroup()));
  BindButton(*qqT, "Btn", [] {
    if (!CallContact::JoinQQGroup(Settings::Current().groupKey)) Toast("请安装QQ！");
  });
  SetText(*wxT, ".", "微信公众号:" + Plain(server.WxPublic()));
  BindButton(*wxT, "Btn", [] {
    // The name is read again at the tap and copied as received, whereas the label shows it passed
    // through Plain.
    CopyControy::OnClickCopyText(CallServer::Instance().WxPublic());
    Toast("复制成功！");
  });
}

void SettingPanel::UpdateBG_Sound() {
  // The index counts from 0 and the display from 1, so index 0 of 5 tracks reads "1/5".
  SetText(*bg_sound_t, ".",
          fmt::format("{}/{}", Add(SoundControl::GetBG_Index(), 1), SoundControl::nInstace->bg_cound));
}

void SettingPanel::BG_Sound() {
  SoundControl::nInstace->SetSound();
  UpdateBG_Sound();
}

void SettingPanel::Update_Save(bool showTs) {
  const bool on = World().amSave;
  SetActive(*btn_Save, "On", !on);
  SetActive(*btn_Save, "Off", on);
  if (showTs) Toast(on ? "自动保存 已开启" : "自动保存 已关闭");
}

void SettingPanel::Btn_Save() {
  World().Set_AM_Save();
  // Reads the flag back after the change, so the button and the toast tell the state now in force.
  Update_Save(true);
}

void SettingPanel::RLoadGame() {
  AskToConfirm("重载", "重载后将读取上次保存数据\n当前没有保存的数据将丢失！", [] { Stage::Current().LoadScene(0); });
}

void SettingPanel::ReleasGame() {
  AskToConfirm("重玩", "是否 删除当前存档，重新开始？\n(删除后将无法恢复)", [] {
    // The deletion must succeed before the scene is loaded again; otherwise the old save would
    // still be there to load. On failure the current game stays as it is.
    if (!DataManager::Instance().DelFile(0)) return Toast("存档删除失败");
    Stage::Current().LoadScene(0);
  });
}

}  // namespace quillon
