/*
 * Adds the map's behaviour types to the registry as template arguments; the list is kept by hand,
 * so a new behaviour that scene files use must be entered here too.
 */
#include "ui/map/map_behaviours.h"

#include "engine/scene/registry.h"
#include "ui/map/being_icons.h"
#include "ui/map/continent_panel.h"
#include "ui/map/lock_npc_panel.h"
#include "ui/map/map_animal_manager.h"
#include "ui/map/map_canvas.h"
#include "ui/map/map_items.h"
#include "ui/map/map_pins.h"

namespace quillon {

void RegisterMap(Registry& registry) {
  registry.Add<MapCanvas, Map_UI_ID, MapAnimalManager, LockNpcPanel, BeingIcons, Item_AI>();
  registry.Add<MapPins, Map_Goods_Item, FD_Item, Map_Food_Item, Map_HM_Item>();
}

}  // namespace quillon
