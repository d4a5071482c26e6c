/*
 * Shoots the production panels and the lists of caves, treasures, food, races and forces. The list
 * tours run the same walk over a world with every road but no added holdings and over a late one
 * with extreme values, so the two sets of shots can be compared. The full tour then goes on to
 * unheld caves and missing resources.
 */
#include "driver/late_world.h"
#include "gallery/gallery.h"

namespace quillon {
namespace {

using Resource = C_Enume::prop_item;

const Tour production("production", [](Visit& game) {
  game.Start(
      [](D_Main& world) { world.Set_Prop_Level(Resource::灵魂, Tables().propOptm1[Resource::灵魂].Keys().back()); });
  game.Stock(Resource::劫力, D_Main::kMaxStock);
  for (const std::string stock : {"ly", "lh", "by", "jl"}) {
    game.Tap("DownPanel/" + stock);
    game.Shoot(stock);
    game.Tap("PropPanel/Btn_Close");
  }
  game.Tap("DownPanel/hd");
  game.Shoot("ready");
  game.Tap("PropPanel/Btn");
  game.Shoot("waiting", 3);
});

// Ends in the view it switched to, with the last panel closed; the full tour relies on this when
// it taps btn_cave afterwards.
void ShootLists(Visit& game) {
  game.HideToasts();
  game.Wait(10);
  game.ChangeView();
  const std::pair<std::string, std::string> lists[] = {{"btn_cave", "SecretPanel"},
                                                       {"btn_equip", "SpotPanel"},
                                                       {"btn_lw", "FoodPanel"},
                                                       {"btn_race", "RacePanel"},
                                                       {"btn_force", "ForcePanel"}};
  for (const auto& [button, panel] : lists) {
    game.Tap(button);
    game.Shoot(panel);
    for (const char* members : {"/slBtn", "/Btn_sl"}) {
      // The members button goes by either of two names depending on the panel. If neither is
      // shown, the panel gets its own shot and no members shot.
      if (!Visit::IsShown(panel + members)) continue;
      game.Tap(panel + members);
      game.Shoot(panel + "-members");
    }
    game.Tap(panel + "/Btn_Close");
  }
}

const Tour empty("holdings-empty", [](Visit& game) {
  game.Start([](D_Main& world) { world.LockingRoad = Tables().roadItem.Keys(); });
  ShootLists(game);
});

const Tour full("holdings-full", [](Visit& game) {
  game.Start([](D_Main& world) {
    FillLateWorld(world, 120);
    world.attribute[Resource::灵元] = 20'000;
    world.dCave.Nth(0).name = world.goods.Nth(0).name = "太初混元无极玄黄";
    world.food.Nth(0).name = world.race.Nth(0).name = world.force.Nth(0).name = "太初混元无极玄黄";
    // Sets both ends of the stock range side by side: none for the first and third foods, the
    // maximum for the second.
    world.food.Nth(0).num = world.food.Nth(2).num = 0;
    world.food.Nth(1).num = D_Main::kMaxStock;
    D_Race& race = world.race.Nth(1);
    // The level table is chosen by the race's own raceChar, so the last key is the top level for
    // that character.
    race.char_level = Tables().raceCharl[race.raceChar].Keys().back();
    world.force.Nth(1).level = Tables().forceRoom.Keys().back();
  });
  ShootLists(game);
  for (const int index : {0, 4}) {
    // A cave may have no holder, hence the null check; a caveID of 0 releases the being from it.
    if (D_Npc* holder = D_Main::GetCave_Npc(game.world().dCave.Nth(index))) holder->caveID = 0;
  }
  game.Tap("btn_cave");
  game.Shoot("unheld");
  game.Tap("SecretPanel/Btn");
  game.Shoot("grant");
  game.Tap("NpcListPanel/Btn_Close");
  game.Tap("SecretPanel/Btn_Close");
  for (const int resource : {Resource::灵元, Resource::灵魂, Resource::混沌}) game.Stock(resource, 0);
  game.Tap("btn_race");
  game.Shoot("short");
});

}  // namespace
}  // namespace quillon
