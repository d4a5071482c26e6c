/*
 * Takes the panels for contests, watch and fate slots, evolution and gestation from their empty
 * state to a running or finished one. The tours share one late start whose contests, slots and
 * projects have been reset, so each first shot shows nothing under way. Later states are reached
 * partly by taps and partly by writing to the world between closing a panel and opening it again.
 */
#include "driver/late_world.h"
#include "gallery/gallery.h"

namespace quillon {
namespace {

void StartLate(Visit& game) {
  game.Start([](D_Main& world) {
    FillLateWorld(world, 300);
    world.tm = {};
    world.loock = world.fate = {};
    world.InitEvolv();
    world.InitBreed();
  });
  game.HideToasts();
  game.Wait(5);
}

const Tour destiny("destiny", [](Visit& game) {
  StartLate(game);
  game.Tap("btn_tm");
  game.Shoot("empty");
  game.Tap("DestinyPanel/BtnPanel/item[2]/Btn");
  game.Shoot("forces");
  game.Tap("DestinyPanel/Btn_Leave");
  ConfManager::Instance().weirdKind.Edit(C_Enume::weirdKind::生灵争霸).count_max = 14;
  game.Tap("DestinyPanel/BtnPanel/item[0]/Btn");
  game.Shoot("beings");
  while (!Visit::IsShown("DestinyPanel/Btn_close")) game.Tap("DestinyPanel/xqPanel/Btn");
  game.Shoot("final", 0.5f);
  game.Tap("DestinyPanel/Btn_close");
  game.Shoot("cooling");
});

const Tour slots("slots", [](Visit& game) {
  StartLate(game);
  game.Tap("btn_gz");
  game.Shoot("empty");
  game.Tap("EyePanel/addImg");
  game.Shoot("picker");
  game.Tap("EyePanel/Btn");
  game.Tap("EyePanel/Btn_Close");
  game.ChangeView();
  D_Main& world = World();
  // The first two living beings take fate slots 0 and 1 along with a long name. The rest are
  // marked dead, so the picker opened afterwards has nobody left to offer.
  for (int slot = 0; D_Npc & npc : world.npcList) {
    if (npc.IsAlive() && slot < 2) {
      npc.name = "一二三四五六七八";
      world.SetFate(slot++, npc.id);
    } else {
      npc.death = 1;
    }
  }
  game.Tap("btn_fate");
  game.Shoot("fate");
  game.Tap("FatePanel/xzBtn");
  game.Shoot("nobody");
});

const Tour evolution("evolution", [](Visit& game) {
  StartLate(game);
  for (const std::string kind : {"0", "1"}) {
    // Removed on both passes, because the push_back below would otherwise leave a second entry the
    // next time round.
    std::erase(World().LockingRoad, C_Enume::road_item::造物之道);
    game.Tap("btn_ty1");
    if (kind == "0") game.Shoot("idle");
    World().LockingRoad.push_back(C_Enume::road_item::造物之道);
    game.Tap("TianyanPanel/item[" + kind + "]/Btn");
    World().evolv.exp /= 2;
    if (kind == "1") {
      game.Tap("TianyanPanel/Btn_AD");
      game.Tap("OnePanel/CloseBtn");
    }
    game.Shoot("running" + kind);
    game.Tap("TianyanPanel/Btn_Close");
    // The value counts down: half is left for the running shot, none for the done shot.
    World().evolv.exp = 0;
    game.Tap("btn_ty1");
    if (kind == "0") game.Shoot("done");
    game.Tap("Btn_lq");
    game.Shoot("naming" + kind);
    game.Tap("lqPanel/Btn");
    game.Wait(6);
    game.Tap("TianyanPanel/Btn_Close");
  }
});

const Tour gestation("gestation", [](Visit& game) {
  StartLate(game);
  game.Tap("btn_ty");
  game.Shoot("idle");
  game.Tap("GestatePanel/item[2]/Btn");
  game.Shoot("running");
  World().bP = 1;
  game.Tap("GestatePanel/Btn_AD");
  game.Shoot("ripe", 3);
});

}  // namespace
}  // namespace quillon
