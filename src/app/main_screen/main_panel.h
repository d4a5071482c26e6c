// The main screen: the two bars, the buttons of the player's powers and the two views. It is where the world's
// reports arrive, and it knows every other screen. Each section below names the source that holds it.
#pragma once

#include "ui/kit/form_control.h"
#include "world/save/data_manager.h"
#include "world/world_view.h"

namespace quillon {

class AnimalText;
class CreatNpcPanel;
class D_Main;
class DestinyPanel;
class EyePanel;
class FatePanel;
class TianyanPanel;
class GestatePanel;
class RoadPanel;
class RewardPanel;
class LHPanel;
class RulePanel;
class RobPanel;
class NpcListPanel;
class NPCPanel;
class Init_Game;
class AD_TipsPanel;
class CloudPanel;
class GalaxyPanel;
class ConquerPanel;
class ExplorePanel;
class PHPanel;
class MailPanel;
class OfflinePanel;
class SettingPanel;
class FoodPanel;
class ForcePanel;
class PropPanel;
class RacePanel;
class SecretPanel;
class SpotPanel;

// The table of the master grades or of the world levels.
class UpPanel : public FormControl {};

class MainPanel : public Behaviour, public WorldView {
 public:
  enum class WordType { 宇宙, 世界 };

  static inline Handle<MainPanel> nInstace;

  // ---- Set-up, time and saving: main_panel.cpp
  void InitUI();
  void TimeUpdate();
  void Btn_Save() override;
  void Btn_Save(std::function<void(SaveOutcome)> onEnd);
  void SaveUrl();
  void Describe(Fields& fields) override;

  // ---- What the world tells the player: notices.cpp
  void Toast(const std::string& text) override;
  void ShowTips(const std::string& text) override;
  void ShowOnePanel(const std::string& title, const std::string& body, const std::function<void()>& answered) override;
  void ShowMasterExp(int exp) override;
  void Play_Animal(int type) override;

  // ---- The bars: bars.cpp
  void ShowYear(int year) override;
  void UpdateDown() override;
  void InitDownPanel_HD() override;
  void Update_zl() override;
  void ShowZL(int64_t zl) override;
  void Update_MasterLevel() override;
  void Update_WorldLevel() override;
  void UpdateGalaxy() override;

  // ---- The buttons that roads and grades open, and their marks: gates.cpp
  void Init_Show_Btn();
  void Init_Btn_Force() override;
  void Init_Btn_Fate() override;
  void Init_Btn_Race() override;
  void Init_Btn_LW() override;
  void Init_Btn_Cave() override;
  void Init_Btn_Equip() override;
  void Init_Btn_Rule() override;
  void Show_Btn_LH() override;
  void Init_Btn_TX() override;
  void Init_Btn_MasterLevel() override;
  void Show_TJ_Animal() override;
  void Show_TY_Animal() override;
  void Show_TY1_Animal() override;
  void Show_TM_Animal() {}  // the destiny button has no mark
  void ShowBtnZF() override;
  void ShowAdBtn() override;

  // ---- The two views: views.cpp
  void Go_Map();
  void InitGuide();

  // ---- Beings: being_screens.cpp
  void Btn_NpcPanel();
  void Btn_Tenchu();
  void Btn_Punish();
  void Btn_ReincarnationPanel();
  Handle<NPCPanel> npcPanel;
  Handle<NpcListPanel> npcListPanel;

  // ---- The map and creation: map_screens.cpp
  void ShowAnima(int mapAnimal, Vec3 position) override;
  void Race_Creat() override;
  Handle<CreatNpcPanel> creatNpcPanel;

  // ---- Holdings and peoples: holding_screens.cpp
  void Btn_SpotPanel();
  void Btn_SecretPanel();
  void Btn_FoodPanel();
  void Btn_RacePanel();
  void Btn_ForcePanel();
  Handle<SpotPanel> spotPanel;
  Handle<SecretPanel> secretPanel;
  Handle<FoodPanel> foodPanel;
  Handle<RacePanel> racePanel;
  Handle<ForcePanel> forcePanel;
  Handle<PropPanel> propPanel;

  // ---- Favours and projects: favour_screens.cpp
  void Btn_DestinyPanel();
  void Btn_EyePanel();
  void Btn_FatePanel();
  void Btn_TianyanPanel();
  void Btn_GastatePanel();
  Handle<DestinyPanel> destinyPanel;
  Handle<EyePanel> eyePanel;
  Handle<FatePanel> fatePanel;
  Handle<TianyanPanel> tianyanPanel;
  Handle<GestatePanel> gastatePanel;

  // ---- Heaven's powers: heaven_screens.cpp
  void Btn_RoadPanel();
  void Btn_Reward();
  void Btn_LHPanel();
  void Btn_Rule();
  void Btn_RobPanel();
  Handle<RoadPanel> roadPanel;
  Handle<RewardPanel> rewardPanel;
  Handle<LHPanel> lhPanel;
  Handle<RulePanel> rulePanel;
  Handle<RobPanel> robPanel;

  // ---- Other worlds: galaxy_screens.cpp
  void Btn_Galaxy();
  void Btn_Conquer();
  void Btn_Explore();
  void Btn_PH();
  Handle<GalaxyPanel> galaxyPanel;
  Handle<ConquerPanel> conquerPanel;
  Handle<ExplorePanel> explorePanel;
  Handle<PHPanel> phPanel;

  // ---- Settings and services: service_screens.cpp
  void Init_CreatWord();
  void ShowOffline() override;
  void Init_Btn_Mail() override;
  void GetMailItem() override { Init_Btn_Mail(); }
  void Btn_MailPanel() {}
  void Btn_SettingPanel();
  void Btn_ShowAD();
  void OnErrorUpload();  // opens the cloud screen

  Handle<Init_Game> initGame;
  Handle<OfflinePanel> offlinePanel;
  Handle<MailPanel> mailPanel;
  Handle<SettingPanel> settingPanel;
  Handle<AD_TipsPanel> adTips;
  Handle<CloudPanel> cloudPanel;

  WordType showWord = WordType::宇宙;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnFrame(float seconds) override;

 private:
  void OnWindowClosed();
  void BindBars();
  void ShowGradeTable();
  void ShowLevelTable();
  void ToggleView();

  D_Main* dMain = nullptr;  // null until play starts
  int closeListener_ = 0;
  bool closeSaveFailed_ = false;  // the next close quits without a save

  Handle<Node> topPanel;
  Handle<Node> downPanel;
  Handle<Node> btnsPanel;
  Handle<Node> timeT;   // the year
  Handle<Node> galaxy;  // its children are the skies
  Handle<Node> map0;    // the universe view
  Handle<Node> map1;    // the world view
  Handle<Node> earth;   // what swells as the universe view is left
  Handle<Node> myWord;  // what shrinks as the world view is left
  Handle<Node> adBtn;
  Handle<AnimalText> animal_T;  // the experience just gained
  Handle<UpPanel> upPanel;
  bool changingView_ = false;

  Handle<Node> btn_force, btn_fate, btn_race, btn_cave, btn_equip, btn_rule;
  Handle<Node> btn_lw;   // 灵物
  Handle<Node> Btn_lh;   // 轮回
  Handle<Node> btn_ts;   // 探索
  Handle<Node> btn_ty1;  // 天演
  Handle<Node> btn_gz;   // 天眼
  Handle<Node> btn_tc;   // 天赐
  Handle<Node> btn_tf;   // 天罚
  Handle<Node> btn_tz;   // 天诛
  Handle<Node> btn_tj;   // 天劫
  Handle<Node> btn_tm;   // 天命
  Handle<Node> btn_ty;   // 天育
};

}  // namespace quillon
