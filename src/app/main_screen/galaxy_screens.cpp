/*
 * Opens the panels about other worlds. The galaxy and conquer panels are set up before they are
 * shown, the explore and PH panels after.
 */
#include "app/main_screen/main_panel.h"
#include "powers/other_worlds/conquer_panel.h"
#include "powers/other_worlds/explore_panel.h"
#include "powers/other_worlds/galaxy_panel.h"
#include "powers/other_worlds/ph_panel.h"
#include "world/record/d_main.h"

namespace quillon {

void MainPanel::Btn_Galaxy() {
  // Without the road the player gets a toast and the panel is not touched.
  if (!World().HasRoad(C_Enume::road_item::空间之道)) return Toast("未解锁： 空间之道");
  galaxyPanel->InitUI();
  galaxyPanel->Show();
}

void MainPanel::Btn_Conquer() {
  conquerPanel->InitUI();
  conquerPanel->Show();
}

void MainPanel::Btn_Explore() {
  explorePanel->Show();
  explorePanel->InitUI();
}

void MainPanel::Btn_PH() {
  phPanel->Show();
  phPanel->InitUI();
}

}  // namespace quillon
