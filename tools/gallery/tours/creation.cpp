/*
 * Walks through the making of land, a being and a treasure, first with too little stock and then
 * with plenty, and ends on a race newly added to the world. Each step builds on the world the
 * earlier ones left, so the order of stocks, taps and shots matters.
 */
#include "gallery/gallery.h"
#include "world/being/draws.h"

namespace quillon {
namespace {

using C_Enume::prop_item;

const Tour creation("creation", [](Visit& game) {
  game.Start([](D_Main& world) { world.LockingRoad = {C_Enume::road_item::风水之道, C_Enume::road_item::炼器之道}; });
  game.ChangeView();
  game.Stock(prop_item::灵元, 12);
  game.Stock(prop_item::本源, 1'000'000);
  game.Tap("Btn_FD");
  game.Shoot("price-short");
  game.Tap("Word_XQ/Btn_Close");
  for (const int resource : {prop_item::本源, prop_item::劫力, prop_item::灵元, prop_item::灵魂, prop_item::混沌}) {
    game.Stock(resource, 1'000'000);
  }

  game.Tap("Btn_FD");
  game.Tap("Word_XQ/Btn");
  game.Shoot("land");
  game.Tap("CreatCavePanel/Btn_cy");
  game.Shoot("nobody-to-grant");
  game.Tap("CreatPanel/Btn_Close");
  game.Tap("CreatCavePanel/Btn");

  game.Tap("Btn_NPC");
  game.Tap("Word_XQ/Btn");
  game.Shoot("being");
  game.Type("CreatNpcPanel/InputField", "一二三四五六七八");
  game.Tap("CreatNpcPanel/Btn");
  // These beings go straight into the world, bypassing the panel, so the grant list opened below
  // has candidates, unlike the one shot as nobody-to-grant.
  for (int i = 0; i < 80; ++i) game.world().AddNpc(DrawCreatedBeing());

  game.Tap("Btn_lb");
  game.Tap("Word_XQ/Btn");
  game.Tap("CreatGoodsPanel/Btn_AD");
  game.Shoot("treasure");
  game.Tap("CreatGoodsPanel/Btn_cy");
  game.Shoot("grant");
  game.Tap("CreatPanel/item/Btn");

  D_Race race;
  race.InitData(game.world().Get_c_id(C_Enume::id_Count::种族) + C_Enume::creatID, true);
  race.name = "青萝族";
  D_Race& growing = game.world().Add_Evolv_Race(race);
  game.Wait(4);
  // Gives just the amount NextExp reports, through the reference the world returned.
  growing.SetExp(growing.NextExp(), true);
  game.Shoot("newborn");
});

}  // namespace
}  // namespace quillon
