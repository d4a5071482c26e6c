// A game with every power open and nobody in it, for tests that place exactly the beings and things they need.
#pragma once

#include "app/main_screen/main_panel.h"
#include "driver/late_world.h"
#include "support/game_test.h"
#include "ui/targets/npc_list_panel.h"
#include "world/time/time_manage.h"

namespace quillon {

class BeingScreens : public GameTest {
 protected:
  using Prop = C_Enume::figure_prop;
  using Resource = C_Enume::prop_item;

  BeingScreens() {
    Start([this](D_Main& world) {
      FillLateWorld(world, 1);
      world.addProg.Nth(0).exp += std::prev(Tables().masterGrade.end())->dw_prog;
      model_ = world.npcList.Nth(0);
      world.funTip = Tables().funcItem.Keys();
    });
    D_Main& late = world();
    late.npcList.Nth(0).SetDeath();
    late.npcList.Nth(0).name = "故人";
    late.loock.clear();
    late.fate.clear();
    Toasts();
  }

  // Stops the clock, so that what a test has arranged stays as it is.
  static void HoldClock() { TimeManage::nInstace->SetSuspend(true, MainPanel::nInstace->node()); }

  D_Npc& AddBeing(std::string name, int level, std::initializer_list<std::pair<int, int>> props = {}) {
    D_Npc npc = model_;
    npc.name = std::move(name);
    npc.Level = level;
    npc.cTime = world().nTime;
    npc.caveID = npc.force = npc.race = npc.exp = npc.hm = npc.holyKind = 0;
    npc.goods.clear();
    npc.foods.clear();
    npc.foodAdd = {};
    npc.mail.clear();
    npc.InitProp(Prop::业力, 0);
    D_Npc& added = world().AddNpc(std::move(npc));
    for (const auto& [prop, value] : props) added.InitProp(prop, value);
    return added;
  }

 private:
  D_Npc model_;
};

}  // namespace quillon
