/*
 * Opens the panels of favours and projects, setting each one up with InitUI before Show makes it
 * visible. Btn_DestinyPanel calls InitUI alone, and Btn_FatePanel is the one that also calls
 * PlayClick.
 */
#include "app/main_screen/main_panel.h"
#include "powers/favours/destiny_panel.h"
#include "powers/favours/slot_panels.h"
#include "powers/projects/gestate_panel.h"
#include "powers/projects/tianyan_panel.h"
#include "ui/kit/sound_control.h"

namespace quillon {

void MainPanel::Btn_DestinyPanel() { destinyPanel->InitUI(); }

void MainPanel::Btn_EyePanel() {
  eyePanel->InitUI();
  eyePanel->Show();
}

void MainPanel::Btn_FatePanel() {
  PlayClick();
  fatePanel->InitUI();
  fatePanel->Show();
}

void MainPanel::Btn_TianyanPanel() {
  tianyanPanel->InitUI();
  tianyanPanel->Show();
}

void MainPanel::Btn_GastatePanel() {
  gastatePanel->InitUI();
  gastatePanel->Show();
}

}  // namespace quillon
