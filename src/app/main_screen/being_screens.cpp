/*
 * Opens the screens about beings: Btn_NpcPanel sets up and shows its own panel, while the other
 * handlers each call a different entry point of the shared npcListPanel.
 */
#include "app/main_screen/main_panel.h"
#include "ui/beings/npc_panel.h"
#include "ui/kit/sound_control.h"
#include "ui/targets/npc_list_panel.h"

namespace quillon {

void MainPanel::Btn_NpcPanel() {
  PlayClick();
  npcPanel->InitUI(true);
  npcPanel->Show();
}

void MainPanel::Btn_Tenchu() { npcListPanel->InitUI_Tenchu(); }

void MainPanel::Btn_Punish() { npcListPanel->InitUI_Punish(); }

void MainPanel::Btn_ReincarnationPanel() { npcListPanel->InitReincarnation_lh(); }

}  // namespace quillon
