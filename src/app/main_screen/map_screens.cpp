/*
 * Passes the world's requests for a map animation and for creating a race straight on to their
 * screens.
 */
#include "app/main_screen/main_panel.h"
#include "powers/creation/creat_npc_panel.h"
#include "ui/map/map_animal_manager.h"

namespace quillon {

void MainPanel::ShowAnima(int mapAnimal, Vec3 position) { MapAnimalManager::nInstace->ShowAnima(mapAnimal, position); }

void MainPanel::Race_Creat() { creatNpcPanel->Race_Creat(); }

}  // namespace quillon
