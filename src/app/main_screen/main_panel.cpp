/*
 * Ties the main screen to its scene, its world record and the save. Describe links names in the
 * scene to handles and button actions, OnCreate makes this panel the world's view and listens for
 * the window closing, and InitUI starts play by taking the world record and filling the screen.
 * From then on frames and time events are passed to the record through dMain, which is null before
 * InitUI. Saves by button and by closing the window share the one Btn_Save that takes a callback.
 */
#include "app/main_screen/main_panel.h"

#include "app/start/init_game.h"
#include "engine/platform/device.h"
#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "foundation/game_config.h"
#include "foundation/storage/secret_tool.h"
#include "powers/bonuses/ad_tips_panel.h"
#include "powers/bonuses/offline_panel.h"
#include "powers/creation/creat_npc_panel.h"
#include "powers/favours/destiny_panel.h"
#include "powers/favours/slot_panels.h"
#include "powers/heaven/rebirth_panels.h"
#include "powers/heaven/reward_panel.h"
#include "powers/heaven/road_panel.h"
#include "powers/heaven/rob_panel.h"
#include "powers/heaven/rule_panel.h"
#include "powers/holdings/food_panel.h"
#include "powers/holdings/holdings_panel.h"
#include "powers/holdings/peoples_panel.h"
#include "powers/holdings/prop_panel.h"
#include "powers/other_worlds/conquer_panel.h"
#include "powers/other_worlds/explore_panel.h"
#include "powers/other_worlds/galaxy_panel.h"
#include "powers/other_worlds/ph_panel.h"
#include "powers/projects/gestate_panel.h"
#include "powers/projects/tianyan_panel.h"
#include "powers/services/cloud_panel.h"
#include "powers/settings/setting_panel.h"
#include "powers/ticker/mail_panel.h"
#include "services/network/call_server.h"
#include "services/network/network_tool.h"
#include "ui/animation/animal_text.h"
#include "ui/beings/npc_panel.h"
#include "ui/kit/children.h"
#include "ui/messages/save_panel.h"
#include "ui/messages/tips_panel.h"
#include "ui/targets/npc_list_panel.h"
#include "world/record/d_main.h"
#include "world/save/data_manager.h"
#include "world/time/time_manage.h"

namespace quillon {

// The names are the link to the scene's markup, so renaming one here means renaming it there too.
// A new panel or button needs its handle or method in the header and an entry here.
void MainPanel::Describe(Fields& fields) {
  // These handles share the type Handle<Node>, so one loop can register them through pointers. The
  // typed handles further down each need a call of their own.
  for (const auto& [name, handle] : std::initializer_list<std::pair<std::string_view, Handle<Node>*>>{
           {"topPanel", &topPanel}, {"downPanel", &downPanel}, {"btnsPanel", &btnsPanel}, {"timeT", &timeT},
           {"galaxy", &galaxy},     {"map0", &map0},           {"map1", &map1},           {"earth", &earth},
           {"myWord", &myWord},     {"adBtn", &adBtn},         {"btn_force", &btn_force}, {"btn_fate", &btn_fate},
           {"btn_race", &btn_race}, {"btn_lw", &btn_lw},       {"btn_cave", &btn_cave},   {"btn_equip", &btn_equip},
           {"btn_rule", &btn_rule}, {"Btn_lh", &Btn_lh},       {"btn_ts", &btn_ts},       {"btn_ty1", &btn_ty1},
           {"btn_gz", &btn_gz},     {"btn_tc", &btn_tc},       {"btn_tf", &btn_tf},       {"btn_tz", &btn_tz},
           {"btn_tj", &btn_tj},     {"btn_tm", &btn_tm},       {"btn_ty", &btn_ty}}) {
    fields.Reference(name, *handle);
  }
  fields.Reference("animal_T", animal_T);
  fields.Reference("upPanel", upPanel);
  fields.Action("Btn_Save", [this] { Btn_Save(); });

  // Beings
  fields.Reference("npcPanel", npcPanel);
  fields.Reference("npcListPanel", npcListPanel);
  fields.Action("Btn_NpcPanel", [this] { Btn_NpcPanel(); });
  fields.Action("Btn_Tenchu", [this] { Btn_Tenchu(); });
  fields.Action("Btn_Punish", [this] { Btn_Punish(); });
  fields.Action("Btn_ReincarnationPanel", [this] { Btn_ReincarnationPanel(); });

  // The map and creation
  fields.Reference("creatNpcPanel", creatNpcPanel);

  // Holdings and peoples
  fields.Reference("propPanel", propPanel);
  fields.Reference("spotPanel", spotPanel);
  fields.Reference("secretPanel", secretPanel);
  fields.Reference("foodPanel", foodPanel);
  fields.Reference("racePanel", racePanel);
  fields.Reference("forcePanel", forcePanel);
  fields.Action("Btn_SpotPanel", [this] { Btn_SpotPanel(); });
  fields.Action("Btn_SecretPanel", [this] { Btn_SecretPanel(); });
  fields.Action("Btn_FoodPanel", [this] { Btn_FoodPanel(); });
  fields.Action("Btn_RacePanel", [this] { Btn_RacePanel(); });
  fields.Action("Btn_ForcePanel", [this] { Btn_ForcePanel(); });

  // Favours and projects
  fields.Reference("destinyPanel", destinyPanel);
  fields.Reference("eyePanel", eyePanel);
  fields.Reference("fatePanel", fatePanel);
  fields.Reference("tianyanPanel", tianyanPanel);
  fields.Reference("gastatePanel", gastatePanel);
  fields.Action("Btn_DestinyPanel", [this] { Btn_DestinyPanel(); });
  fields.Action("Btn_EyePanel", [this] { Btn_EyePanel(); });
  fields.Action("Btn_FatePanel", [this] { Btn_FatePanel(); });
  fields.Action("Btn_TianyanPanel", [this] { Btn_TianyanPanel(); });
  fields.Action("Btn_GastatePanel", [this] { Btn_GastatePanel(); });

  // Heaven's powers
  fields.Reference("roadPanel", roadPanel);
  fields.Reference("rewardPanel", rewardPanel);
  fields.Reference("lhPanel", lhPanel);
  fields.Reference("rulePanel", rulePanel);
  fields.Reference("robPanel", robPanel);
  fields.Action("Btn_RoadPanel", [this] { Btn_RoadPanel(); });
  fields.Action("Btn_Reward", [this] { Btn_Reward(); });
  fields.Action("Btn_LHPanel", [this] { Btn_LHPanel(); });
  fields.Action("Btn_Rule", [this] { Btn_Rule(); });
  fields.Action("Btn_RobPanel", [this] { Btn_RobPanel(); });

  // Other worlds
  fields.Reference("galaxyPanel", galaxyPanel);
  fields.Reference("conquerPanel", conquerPanel);
  fields.Reference("explorePanel", explorePanel);
  fields.Reference("phPanel", phPanel);
  fields.Action("Btn_Galaxy", [this] { Btn_Galaxy(); });
  fields.Action("Btn_Conquer", [this] { Btn_Conquer(); });
  fields.Action("Btn_Explore", [this] { Btn_Explore(); });
  fields.Action("Btn_PH", [this] { Btn_PH(); });

  // Settings and services
  fields.Reference("initGame", initGame);
  fields.Reference("offlinePanel", offlinePanel);
  fields.Reference("mailPanel", mailPanel);
  fields.Reference("settingPanel", settingPanel);
  fields.Action("Btn_SettingPanel", [this] { Btn_SettingPanel(); });
  fields.Reference("adTips", adTips);
  fields.Reference("cloudPanel", cloudPanel);
  fields.Action("Btn_ShowAD", [this] { Btn_ShowAD(); });
  fields.Action("OnErrorUpload", [this] { OnErrorUpload(); });
}

void MainPanel::OnCreate() {
  // Other code reaches the main screen through this handle, and the world reports to it through
  // SetView, so both are set before play starts.
  nInstace = this;
  SetView(this);
  Stage& stage = Stage::Current();
  stage.runsInBackground = true;
  stage.targetFrameRate = 30;
  stage.verticalSyncCount = 2;
  // The listener captures this, so its number is kept for OnDestroy to remove it; otherwise a
  // close after a scene change would call a panel that is gone.
  closeListener_ = stage.onClose.Add([this] { OnWindowClosed(); });
}

void MainPanel::OnDestroy() { Stage::Current().onClose.Remove(closeListener_); }

// Closing the window saves as the autosave does, and the game ends once the file is written. A world that is not
// played, because it is new and unnamed or of another version, is not saved.
void MainPanel::OnWindowClosed() {
  // The null test comes first because the window can be closed before InitUI has run. Returning
  // here leaves the close to go ahead, which is also how a second close gets through after a
  // failed save.
  if (!dMain || !dMain->amSave || dMain->upVersion < C_Enume::version || closeSaveFailed_) return;
  // The save reports its end through a callback, so the quit is held before the save starts and
  // released by Quit inside it.
  Stage::Current().HoldQuit();
  Btn_Save([this](SaveOutcome outcome) {
    // Any outcome but Failed ends the game.
    if (outcome != SaveOutcome::Failed) return Stage::Current().Quit();
    // The notice of the failure stays up until the player closes again.
    closeSaveFailed_ = true;
    // Withdraws this close, so the game goes on; closeSaveFailed_ then makes the next one skip the
    // save.
    Stage::Current().CancelClose();
  });
}

void MainPanel::InitUI() {
  // Set before everything else here, since the steps below read it and a non-null dMain also lets
  // OnFrame and the save on closing do their work.
  dMain = &World();
  // A world of an earlier version brings up a notice whose answer puts save 0 aside and loads the
  // first scene again. There is no return, so the set-up below runs for such a world too.
  if (dMain->upVersion < C_Enume::version) {
    ShowNotice("版本提示", "由于版本改动较大，之前的存档将不支持使用\n\n游戏将删除存档后重新开始", [] {
      DataManager::Instance().KeepAside(0);
      Stage::Current().LoadScene(0);
    });
  }
  BindBars();
  ShowYear(dMain->nTime);
  Init_Show_Btn();
  UpdateGalaxy();
  UpdateDown();
  InitDownPanel_HD();
  // Go_Map may start a tutorial, which looks for its target among the buttons, so it comes after
  // their gates have been set.
  Go_Map();
  BindButton(*topPanel, "Btn_sj", [this] { ToggleView(); });
  TimeManage::AddTimeEvent([this] { TimeUpdate(); });
}

// Needs no null test as a time event, because InitUI sets dMain before it registers this.
void MainPanel::TimeUpdate() { dMain->TimeUpdate(); }

void MainPanel::OnFrame(float seconds) {
  // Frames also arrive before play starts, while there is no record to advance.
  if (dMain) dMain->UpdateSeconds(seconds);
}

// An empty callback means that the caller does not wait for the outcome.
void MainPanel::Btn_Save() { Btn_Save({}); }

// Needs dMain, so it may be called only once InitUI has run. The callback is moved on to
// SavePanel, which reports the outcome.
void MainPanel::Btn_Save(std::function<void(SaveOutcome)> onEnd) {
  // Comes before Save, so that what it changes in the record is in place when the save begins.
  dMain->SetOffline();
  SavePanel::nInstace->Save(std::move(onEnd));
  // Sent without waiting for the file, so the report goes out whatever the outcome of the save.
  SaveUrl();
}

void MainPanel::SaveUrl() {
  const int level = dMain->Get_Word_Level();
  const std::string query =
      fmt::format("plat_id={}&user_key={}&name={}&time={}&level={}&power={}&figure={}&force={}&race={}",
                  GameConfig::PlatID, NetworkTool::UrlEncode(DeviceIdentifier()), NetworkTool::UrlEncode(dMain->name),
                  dMain->nTime, level, dMain->GetAtt(), dMain->npcList.size(), dMain->force.size(), dMain->race.size());
  // The query is complete before it is signed; a field added afterwards would not be covered.
  NetworkTool::AsyncGet(*this, SignedUrl(CallServer::Instance().SaveUrl(), query));
}

}  // namespace quillon
