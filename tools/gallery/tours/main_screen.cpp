/*
 * Photographs the main screen at three stages: a new world with its dialogs, toasts and zoom, a
 * middling one, and a late one with every button and the largest values. The late tour changes the
 * world behind the screen's back, so it asks the panel to rebuild its buttons before shooting.
 */
#include "app/main_screen/main_panel.h"
#include "driver/late_world.h"
#include "gallery/gallery.h"
#include "ui/messages/fun_tips_panel.h"
#include "ui/messages/tips_control.h"
#include "ui/messages/tips_panel.h"
#include "world/world_view.h"

namespace quillon {
namespace {

const Tour newWorld("main", [](Visit& game) {
  game.Start();
  game.Shoot("new-universe");
  game.Tap("Btn_level");
  game.Shoot("grades");
  game.Tap("UpPanel/Btn_Close");
  game.Tap("Btn_level1");
  game.Shoot("levels");
  game.Tap("UpPanel/Btn_Close");
  game.Tap("Btn_att");
  game.Shoot("notice");
  game.Tap("OnePanel/CloseBtn");
  // The confirm action is empty and the tour answers no, so the question is shown without any save
  // being deleted.
  AskToConfirm("重玩", "是否 删除当前存档，重新开始？\n(删除后将无法恢复)", {});
  game.Shoot("question");
  game.Tap("TwoPanel/NoBtn");
  Toast("名字不能为 空");
  FunTipsPanel::nInstace->ShowTips(Tables().funcItem[C_Enume::Func_Item::天演].tips);
  game.Tap("btn_save");
  game.Shoot("messages", 0.15f);
  Toast("本源不足");
  game.Shoot("messages-risen", 1.4f);
  game.Tap("btn_road");
  game.Shoot("banner-over-a-sheet", 1.6f);
  game.Tap("RoadPanel/Btn_Close");
  game.Wait(4);
  game.Tap("Btn_sj");
  // Nothing is tapped between these three shots, so their delays add up: 0.8 and then 0.4 puts the
  // second about 1.2 seconds into the zoom.
  game.Shoot("zoom-in", 0.8f);
  game.Shoot("zoom-arriving", 0.4f);
  game.Shoot("new-world", 1.5f);
  game.Tap("Btn_sj");
  game.Shoot("zoom-returning", 1.2f);
});

const Tour middling("main-middling", [](Visit& game) {
  game.Start([](D_Main& world) {
    FillLateWorld(world, 12);
    using Road = C_Enume::road_item;
    world.LockingRoad = {Road::生命之道, Road::造化之道, Road::风水之道};
  });
  game.Shoot("universe", 3);
  game.ChangeView();
  game.Shoot("world", 2);
});

// Every button and mark at once, with the longest name and the largest stocks.
const Tour late("main-late", [](Visit& game) {
  game.Start([](D_Main& world) {
    FillLateWorld(world, 60);
    world.name = "澄岚界";
    // Adds the last grade's dw_prog to whatever is already there, which brings the world to at
    // least that threshold for the highest-grade shot.
    world.addProg.Nth(0).exp += std::prev(Tables().masterGrade.end())->dw_prog;
    // Fills slots 1 to 3 with the beings at the same positions, leaving slot 0 as the late world
    // set it.
    for (int slot = 1; slot < 4; ++slot) world.SetLoock(slot, world.npcList.Nth(slot).id);
  });
  game.Shoot("universe", 3);
  game.Tap("btn_tj");
  game.Tap("RobPanel/Btn");
  game.Wait(5);
  game.Tap("RobPanel/Btn_Close");
  game.ChangeView();
  game.Shoot("world", 4);

  World().name = "太虚无极混元仙界";
  MainPanel::nInstace->Init_Show_Btn();
  MainPanel::nInstace->ShowAdBtn();
  using Resource = C_Enume::prop_item;
  for (const int resource : {Resource::本源, Resource::劫力, Resource::灵元, Resource::灵魂, Resource::混沌}) {
    game.Stock(resource, D_Main::kMaxStock);
  }
  View().ShowMasterExp(12'000);
  game.Shoot("fullest-world", 1);
  game.ChangeView();
  // Asked for again because the first call was made in the other view.
  View().ShowMasterExp(12'000);
  game.Shoot("fullest-universe", 1);
  game.Tap("Btn_level");
  game.Shoot("highest-grade", 6);
});

}  // namespace
}  // namespace quillon
