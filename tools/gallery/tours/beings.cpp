/*
 * Four tours of the lists and sheets that show beings, each registered by being constructed as a
 * static. Two share the world that StartLate prepares, one plays a new world as it comes, and one
 * marks its beings dead halfway. They tap their way into some screens and open others directly
 * through the form's methods. A step that a player could not do throws and breaks off the tour, so
 * the order of taps matters: a panel is closed before what it covers is tapped.
 */
#include <string>
#include <utility>

#include "driver/late_world.h"
#include "gallery/gallery.h"
#include "ui/beings/npc_xq_panel.h"
#include "ui/targets/npc_list_panel.h"

namespace quillon {
namespace {

using C_Enume::figure_prop;

// The longest name and the largest numbers that the lists must hold.
void MakeExtreme(D_Main& world, D_Npc& npc) {
  // The lines already written name the being as they did when they were written: the new name goes into them too.
  const std::string former = std::exchange(npc.name, "太上无极混元道君");
  // Only the second entry of a line is compared, and shorter lines are passed over; a line about
  // another being keeps its name.
  const auto rename = [&](auto& lines) {
    for (D_Mail& line : lines) {
      if (line.data.size() > 1 && line.data[1] == former) line.data[1] = npc.name;
    }
  };
  rename(npc.mail);
  rename(world.mail);
  npc.Level = C_Enume::figure_level::准圣;
  npc.elem = Tables().elemItem.Keys().back();
  for (const int prop : {figure_prop::悟性, figure_prop::敬畏, figure_prop::业力}) npc.InitProp(prop, 1000);
  npc.InitProp(figure_prop::功德, 999'999);
  npc.InitProp(figure_prop::战力加成, 99'999);
  for (const D_Food& food : world.food) npc.AddFood(food.id);
  world.goods.Nth(0).SetDirector(npc);
  world.goods.Nth(1).SetDirector(npc);
  world.SetLoock(1, npc.id);
  world.SetFate(1, npc.id);
}

void StartLate(Visit& game) {
  // The filling comes first: MakeExtreme takes the second being of the list and the first two
  // treasures, which have to exist by then.
  game.Start([](D_Main& world) {
    FillLateWorld(world, 60);
    MakeExtreme(world, *NpcListPanel::Get_Npcs().at(1));
    // The remainder spreads the values from 0 to 6 over the beings: id 9 gives 2, id 14 gives 0.
    for (D_Npc& npc : world.npcList) npc.SetRule({{figure_prop::业力, npc.id % 7}});
    world.food.Nth(0).num = 12;
  });
  // Only after the start, because At finds shown nodes alone and throws when the toast control is
  // not there yet.
  game.HideToasts();
}

// Expects the list to be open already, and leaves it closed so that the next one can be opened.
void ShootList(Visit& game, std::string_view state) {
  game.Shoot(state);
  game.Tap("NpcListPanel/Btn_Close");
}

const Tour beings("beings", [](Visit& game) {
  StartLate(game);
  game.ChangeView();
  game.Tap("btn_npc");
  game.Shoot("list");
  game.Tap("NPCPanel/Btn_ck");
  game.Shoot("levels");
  game.Tap("ck_Panel/Btn_Close");
  game.Tap("NPCPanel/BtnNPC");
  game.Shoot("search");
  game.Tap("FindNPCPanel/Dropdown");
  game.Shoot("search-characters");
  game.Tap("Dropdown/item[1]");
  game.Tap("FindNPCPanel/Btn_Close");

  game.Tap("NPCPanel/itemPanel:太上/Btn");
  for (const std::string tab : {"lc", "fb", "st", "lw", "sx"}) {
    // The sheet opens on "lc", so that tab is shot without a tap.
    if (tab != "lc") game.Tap("NPC_XQ_Panel/Btn_" + tab);
    game.Shoot("detail-" + tab);
  }
  game.Tap("NPC_XQ_Panel/Btn_Close");
  // The row may lie below the visible part. If the list ends without it, the tap that follows
  // throws.
  game.ScrollUntil("NPCPanel/Scroll", "itemPanel:殁");
  game.Tap("itemPanel:殁/Btn");
  game.Tap("NPC_XQ_Panel/Btn_fb");
  game.Shoot("detail-dead");
  game.Tap("NPC_XQ_Panel/Btn_Close");
  game.Shoot("list-dead");

  // With every being's land taken away, the last one is sure to have none, and its sheet is opened
  // without looking for its row.
  for (D_Npc* npc : NpcListPanel::Get_Npcs()) npc->caveID = 0;
  game.At("NPCPanel").Get<NPC_XQ_Panel>("#NPC_XQ_Panel").ShowXPPanel(*NpcListPanel::Get_Npcs().back());
  game.Shoot("detail-landless");
  game.Tap("NPC_XQ_Panel/cyBtn");
  game.Shoot("lands");
  game.Tap("SetCaveListPanel/item[0]/Btn");
  game.Shoot("detail-landed");
});

const Tour targets("targets", [](Visit& game) {
  StartLate(game);
  game.Tap("btn_tf");
  // Taken once, while the list is shown: the same form is filled again for every list below, and
  // closing it does not end the reference.
  auto& form = game.At("NpcListPanel").Get<NpcListPanel>();
  ShootList(game, "punish");
  game.Tap("btn_tz");
  ShootList(game, "smite");
  game.ChangeView();
  game.Tap("Btn_lh");
  game.Tap("LHPanel/Btn_Reroll");
  game.Tap("NpcListPanel/item[1]/Toggle");
  ShootList(game, "rebirth");

  D_Main& world = game.world();
  // From here the lists are opened without the screens that lead to them. No row is chosen, so the
  // empty arguments suffice.
  form.Init_HM({});
  ShootList(game, "qi");
  form.InitFood(world.food.Nth(0), {});
  ShootList(game, "food");
  form.Init_CY_Equip(world.goods.Nth(2), {});
  ShootList(game, "treasure");
  form.Init_CY_Caves(world.dCave.Nth(2), {});
  ShootList(game, "land");
  std::vector<const C_Road_item*> roads;
  for (const C_Road_item& road : Tables().roadItem) roads.push_back(&road);
  form.Init_Road(roads, {});
  ShootList(game, "roads");
});

const Tour nobody("nobody", [](Visit& game) {
  game.Start();
  game.ChangeView();
  game.Tap("btn_npc");
  game.Shoot("list");
  // No list has been opened yet, so At could not find this form; it is reached through the panel
  // that holds it, before that panel is closed.
  auto& form = game.At("NPCPanel").Get<NpcListPanel>("#NpcListPanel");
  game.Tap("NPCPanel/Btn_Close");
  form.InitReincarnation_lh();
  ShootList(game, "rebirth");
  form.InitUI_Punish();
  ShootList(game, "punish");
  form.InitUI_Tenchu();
  ShootList(game, "smite");
  form.Init_HM({});
  ShootList(game, "qi");
});

// The lists as the first hour shows them, and then with nobody left to receive anything.
const Tour few("few", [](Visit& game) {
  game.Start([](D_Main& world) {
    FillLateWorld(world, 2);
    for (D_Npc& npc : world.npcList) npc.InitProp(figure_prop::业力, 3);
    world.funTip = Tables().funcItem.Keys();
  });
  game.HideToasts();
  game.Tap("btn_tf");
  auto& form = game.At("NpcListPanel").Get<NpcListPanel>();
  ShootList(game, "punish");
  game.ChangeView();
  game.Tap("btn_npc");
  game.Shoot("list");
  game.Tap("NPCPanel/Btn_Close");

  D_Main& world = game.world();
  // Changed in the running world and not saved, so it lasts only for the rest of this tour.
  for (D_Npc& npc : world.npcList) npc.death = 1;
  // This and the two records below belong to no world. They live until the tour ends, longer than
  // the lists that show them.
  D_Food food;
  food.name = "太初混元无极玄黄";
  food.charID = Tables().foodChar.Keys().front();
  form.InitFood(food, {});
  ShootList(game, "nobody-for-food");
  D_Goods treasure;
  form.Init_CY_Equip(treasure, {});
  ShootList(game, "nobody-for-treasure");
  D_Cave land;
  form.Init_CY_Caves(land, {});
  ShootList(game, "nobody-for-land");
});

}  // namespace
}  // namespace quillon
