/*
 * Opens the panels of holdings and peoples, all through one helper that fixes the order of click,
 * set-up and showing.
 */
#include "app/main_screen/main_panel.h"
#include "powers/holdings/food_panel.h"
#include "powers/holdings/holdings_panel.h"
#include "powers/holdings/peoples_panel.h"
#include "ui/kit/sound_control.h"

namespace quillon {
namespace {

// The trailing arguments go on to InitUI: Btn_SpotPanel leads to InitUI(true), Btn_FoodPanel to
// InitUI().
void OpenList(auto& panel, auto... arguments) {
  PlayClick();
  panel.InitUI(arguments...);
  panel.Show();
}

}  // namespace

void MainPanel::Btn_SpotPanel() { OpenList(*spotPanel, true); }
void MainPanel::Btn_SecretPanel() { OpenList(*secretPanel, true); }
void MainPanel::Btn_FoodPanel() { OpenList(*foodPanel); }
void MainPanel::Btn_RacePanel() { OpenList(*racePanel); }
void MainPanel::Btn_ForcePanel() { OpenList(*forcePanel); }

}  // namespace quillon
