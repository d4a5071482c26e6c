/*
 * Passes the behaviour classes of this floor to the registry in a few grouped calls. The classes
 * are template arguments, so a new one needs its header included above as well as a place in one
 * of the lists. The grouping is for the reader, since the calls all fill the same registry.
 */
#include "powers/behaviours.h"

#include "engine/scene/registry.h"
#include "powers/bonuses/ad_tips_panel.h"
#include "powers/bonuses/offline_panel.h"
#include "powers/bonuses/res_panel.h"
#include "powers/creation/creat_npc_panel.h"
#include "powers/creation/creat_panel.h"
#include "powers/creation/thing_forms.h"
#include "powers/creation/word_panel.h"
#include "powers/creation/word_xq.h"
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
#include "powers/opening/creat_name_panel.h"
#include "powers/other_worlds/conquer_panel.h"
#include "powers/other_worlds/explore_panel.h"
#include "powers/other_worlds/galaxy_panel.h"
#include "powers/other_worlds/ph_panel.h"
#include "powers/projects/gestate_panel.h"
#include "powers/projects/tianyan_panel.h"
#include "powers/services/agrt_panel.h"
#include "powers/services/cloud_panel.h"
#include "powers/services/server_panels.h"
#include "powers/settings/setting_panel.h"
#include "powers/settings/speed_settings_panel.h"
#include "powers/ticker/mail_panel.h"

namespace quillon {

// Call this before loading a scene that names one of these classes. The compiler does not compare
// the lists with the scenes, so a class left out still builds. CreationForm is absent because it
// is a shared base; CreatNpcPanel, which derives from it, is listed.
void RegisterPowerBehaviours(Registry& registry) {
  // Creation
  registry.Add<WordPanel, Word_XQ, CreatNpcPanel, CreatCavePanel, CreatGoodsPanel, CreatPanel>();

  // Holdings and peoples
  registry.Add<PropPanel, SecretPanel, SpotPanel, FoodPanel, RacePanel, ForcePanel>();

  // Favours and projects
  registry.Add<DestinyPanel, EyePanel, FatePanel, TianyanPanel, GestatePanel>();

  // Heaven's powers
  registry.Add<RoadPanel, RewardPanel, LHPanel, ReincarnationPanel, RulePanel, RobPanel>();

  // Other worlds
  registry.Add<GalaxyPanel, ConquerPanel, ExplorePanel, PHPanel>();

  // Settings and services
  registry.Add<SettingPanel, SpeedSettingsPanel, OfflinePanel, ResPanel, MailPanel, MailItem, CreatNamePanel>();
  registry.Add<AgrtPanel, AD_TipsPanel, CloudPanel, CloudManager>();
  // There are more classes in these lists than headers above, so do not expect a header named
  // after each class.
  registry.Add<GameServerPanel, GameListControy, ItemBtnControy, VersionControy>();
}

}  // namespace quillon
