/*
 * Shows the map young, crowded and arranged for display. The young world is settled by hand with a
 * few beings, caves, treasures and foods, while the other two start from a late world and move
 * things onto the first continent. Beings, treasures and effects are placed through the waypoints
 * and slots of the shipped geography, so a change there moves what the shots show.
 */
#include <array>

#include "driver/late_world.h"
#include "gallery/gallery.h"
#include "ui/map/map_animal_manager.h"
#include "ui/map/map_canvas.h"
#include "world/being/draws.h"
#include "world/time/time_manage.h"

namespace quillon {
namespace {

const Continent& Land(int id) { return Geography::Shipped().continents[id]; }

// Tries the matches in order and taps the first whose button can be tapped now, since an item on
// the map may lie out of reach. If none qualifies, the tour fails instead of shooting the wrong
// state.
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
    // Slots 0, 1 and 2 give waypoints 1, 3 and 5, which keeps the three beings apart.
    npc.aiData.SetPosition(Land(0).waypoints[1 + 2 * slot]);
    // The id comes from the being AddNpc returns, as npc itself has been moved from by then.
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
  // Lets any fight already on the map finish, so the one staged next is the one in the picture.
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

// The pictures of the README: a flourishing world, held still so that no toast crosses it.
const Tour showcase("showcase", [](Visit& game) {
  game.Start([](D_Main& world) {
    FillLateWorld(world, 60);
    world.name = "澄岚界";
    world.addProg.Nth(0).exp += std::prev(Tables().masterGrade.end())->dw_prog;
    for (int slot = 0; slot < 3; ++slot) {
      D_Npc& npc = world.npcList.Nth(slot + 1);
      npc.aiData.SetPosition(Land(0).waypoints[std::array{1, 3, 5}[slot]]);
      world.SetLoock(slot, npc.id);
    }
    // Places a thing on the continent with id 0 at a given slot. It must be given the object held
    // by the world, which is why it is applied to what AddGoods and AddCave return.
    const auto lay = [](auto& thing, int slot) {
      thing.mID = 0;
      thing.pID = slot;
    };
    D_Goods goods;
    RandomProp(false, C_Enume::equipKind::先天法宝, goods);
    lay(world.AddGoods(goods), 20);
    D_Cave cave;
    RandomProp(false, C_Enume::caveKind::先天福地, cave);
    lay(world.AddCave(cave), 22);
    lay(world.mapFood.front(), 13);
    lay(world.mapHM.front(), 11);

    using C_Enume::CourseType;
    // Old news is dropped first, leaving three items in order of time: with nTime at 500 they are
    // dated 498, 499 and 500.
    world.mail.clear();
    world.mail.emplace_back(CourseType::境界突破, world.npcList.Nth(1).name, world.nTime - 2,
                            world.npcList.Nth(1).LevelRow().name);
    world.mail.emplace_back(CourseType::发现福地, world.npcList.Nth(2).name, world.nTime - 1, cave.name);
    world.mail.emplace_back(CourseType::创建势力, world.npcList.Nth(3).name, world.nTime, "栖云宗");
  });
  TimeManage::nInstace->suspend = true;
  game.Shoot("universe", 2.6f);
  game.ChangeView();
  game.Shoot("world", 1.5f);
  game.Tap("btn_npc");
  game.Tap("NPCPanel/itemPanel[0]/Btn");
  game.Shoot("being");
});

const Tour late("map-late", [](Visit& game) {
  game.Start([](D_Main& world) {
    FillLateWorld(world, 300);
    for (int i = 0; i < 30; ++i) {
      D_Goods goods;
      RandomProp(false, C_Enume::equipKind::先天法宝, goods);
      goods.mID = 0;
      world.AddGoods(goods);
      // Caves are added when i is 0, 3, 6 and so on up to 27, which makes 10 caves beside 30
      // treasures, all on the first continent.
      if (i % 3 != 0) continue;
      D_Cave cave;
      RandomProp(false, C_Enume::caveKind::先天福地, cave);
      cave.mID = 0;
      world.AddCave(cave);
    }
    for (D_Food& food : world.mapFood) food.mID = 0;
  });
  game.ChangeView();
  game.Shoot("crowded", 4);
  for (const Continent& continent : Geography::Shipped().continents) {
    MapCanvas::nInstace->LookAt(continent.centre);
    game.Shoot(fmt::format("continent-{}", continent.id));
  }
  // Read as a position, the size is the corner opposite the origin.
  MapCanvas::nInstace->LookAt(Geography::Shipped().size);
  game.Shoot("far-corner");
});

}  // namespace
}  // namespace quillon
