#include "driver/late_world.h"
#include "gallery/gallery.h"
#include "ui/map/map_animal_manager.h"
#include "ui/map/map_canvas.h"
#include "world/being/draws.h"

namespace quillon {
namespace {

const Continent& Land(int id) { return Geography::Shipped().continents[id]; }

void TapAnyInReach(Visit& game, std::string_view path) {
  for (Node* item : game.FindAll(path)) {
    if (game.CanTap(item->Child("Btn"))) return game.Tap(item->Child("Btn"));
  }
  Fail("No \"{}\" is in reach", path);
}

// A few of everything on the first continent.
void Settle(D_Main& world) {
  world.guide = 4;
  for (int slot = 0; slot < 3; ++slot) {
    D_Npc npc = DrawCreatedBeing();
    npc.aiData.SetPosition(Land(0).waypoints[1 + 2 * slot]);
    world.loock[slot] = world.AddNpc(std::move(npc)).id;
  }
  for (int i = 0; i < 2; ++i) {
    D_Cave cave;
    RandomProp(false, C_Enume::caveKind::先天福地, cave);
    world.AddCave(cave);
    D_Goods goods;
    RandomProp(false, C_Enume::equipKind::先天法宝, goods);
    world.AddGoods(goods);
  }
  D_Food food;
  food.InitData(world.Get_c_id(C_Enume::id_Count::食物) + C_Enume::creatID);
  world.AddMapFood(world.Add_Evolv_Food(food));
  world.Set_Map_HM();
}

const Tour young("map", [](Visit& game) {
  game.Start(Settle);
  game.ChangeView();
  game.Shoot("young", 4);
  TapAnyInReach(game, "npcPanel/item");
  game.Shoot("being-card");
  game.Tap("LockNpcPanel/Btn_Close");
  TapAnyInReach(game, "tf_UI/goods/item");
  game.Shoot("treasure-card");
  game.Tap("LockNpcPanel/Btn_Close");
  game.WaitUntil([&] { return !game.IsShown("MapEffects/Fight"); });
  MapAnimalManager::nInstace->ShowAnima(C_Enume::MapAnimal::打架, Land(0).slots[21]);
  MapAnimalManager::nInstace->ShowAnima(C_Enume::MapAnimal::天罚, Land(0).slots[3]);
  game.Shoot("effects", 0.6f);
  MapCanvas::nInstace->LookAt(Land(1).centre);
  game.Shoot("undeveloped");
  game.Tap("C1/Btn_Unlock");
  game.RunYears(40);
  game.Shoot("developing");
  MapCanvas::nInstace->LookAt({0, 0});
  game.Shoot("horizon");
  game.Tap("Btn_sj");
  game.Shoot("leaving", 0.85f);
});

const Tour late("map-late", [](Visit& game) {
  game.Start([](D_Main& world) {
    FillLateWorld(world, 300);
    for (int i = 0; i < 60; ++i) {
      D_Goods goods;
      RandomProp(false, C_Enume::equipKind::先天法宝, goods);
      goods.mID = 0;
      world.AddGoods(goods);
    }
  });
  game.ChangeView();
  game.Shoot("crowded", 4);
  MapCanvas::nInstace->LookAt(Geography::Shipped().size);
  game.Shoot("far-corner");
});

}  // namespace
}  // namespace quillon
