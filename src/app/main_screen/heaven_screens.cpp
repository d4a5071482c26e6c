#include "app/main_screen/main_panel.h"
#include "powers/heaven/road_panel.h"
#include "ui/kit/sound_control.h"

namespace quillon {

void MainPanel::Btn_RoadPanel() {
  PlayClick();
  roadPanel->InitUI();
  roadPanel->Show();
}

}  // namespace quillon
