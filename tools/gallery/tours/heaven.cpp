/*
 * Covers the roads, grants, rebirth, rules and calamity panels, mostly from a late world. Within a
 * tour, the world is changed first and the panel's button tapped again, which lets one tour show
 * both a full and an empty or unaffordable state.
 */
#include "driver/late_world.h"
#include "gallery/gallery.h"
#include "powers/heaven/rebirth_panels.h"

namespace quillon {
namespace {

using Resource = C_Enume::prop_item;
using Prop = C_Enume::figure_prop;

void StartLate(Visit& game) {
  game.Start([](D_Main& world) { FillLateWorld(world, 200); });
  game.HideToasts();
}

const Tour roads("roads", [](Visit& game) {
  game.Start();
  game.Tap("btn_road");
  game.Shoot("new");
  game.Tap("RoadPanel/addBtn");
  game.Shoot("choice");
  game.Tap("NpcListPanel/item[0]/Btn");
  game.Tap("RoadPanel/Btn_Close");
  World().LockingRoad = {2, 3, 4, 5, 6, 7};
  // Two fifths of the total: 1000 would give 400. Multiplying first matters, since 2 / 5 alone is
  // 0 in integer arithmetic.
  World().lockExp = Tables().roadItem[World().LockID].total_anal * 2 / 5;
  game.Tap("btn_road");
  game.Shoot("research");
});

const Tour grants("grants", [](Visit& game) {
  StartLate(game);
  D_Npc& first = World().npcList.Nth(0);
  first.death = 0;
  first.name = "太上无极玄元道君";
  first.Level = C_Enume::figure_level::圣人;
  first.InitProp(Prop::根骨, 1000);
  first.InitProp(Prop::悟性, 20);
  game.Tap("btn_tc");
  game.Shoot("full");
  game.Stock(Resource::本源, 0);
  game.Tap("RewardPanel/Toggle");
  game.Tap("RewardPanel/item[0]/Btn1");
  game.Shoot("short", 0.8f);
  game.Tap("RewardPanel/Btn_Close");
  for (D_Npc& npc : World().npcList) npc.death = 1;
  game.Tap("btn_tc");
  game.Shoot("empty", 3);
});

const Tour rebirth("rebirth", [](Visit& game) {
  StartLate(game);
  game.ChangeView();
  game.Tap("Btn_lh");
  game.Shoot("full");
  // The reference is taken while LHPanel is open and used after it closes, so the details panel
  // has to outlive that closing.
  auto& details = game.At("LHPanel").Get<ReincarnationPanel>("#ReincarnationPanel");
  game.Tap("LHPanel/Btn_Close");
  details.InitUI();
  details.Show();
  game.Shoot("details");
  game.Tap("ReincarnationPanel/Btn_Close");
  // The opposite of the grants tour: there everyone dies to empty the list of the living, here
  // everyone is revived to empty the list of the dead.
  for (D_Npc& npc : World().npcList) npc.death = 0;
  game.Tap("Btn_lh");
  game.Shoot("empty");
});

const Tour rules("rules", [](Visit& game) {
  StartLate(game);
  game.ChangeView();
  game.Tap("btn_rule");
  game.Tap("RulePanel/item[1]/Option[2]");
  game.Shoot("chosen", 2);
});

const Tour calamity("calamity", [](Visit& game) {
  StartLate(game);
  World().robTime = 0;
  game.Stock(Resource::劫力, 0);
  game.Tap("btn_tj");
  game.Shoot("short");
  // The stock is 0 for the refusal above and full here, so this second press can start the storm.
  game.Stock(Resource::劫力, D_Main::kMaxStock);
  game.Tap("RobPanel/Btn");
  game.Shoot("storm", 2.2f);
  game.Tap("RobPanel/Btn_Close");
  game.RunYears(30);
  game.Tap("btn_tj");
  game.Shoot("running", 3);
});

}  // namespace
}  // namespace quillon
