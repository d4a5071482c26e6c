/*
 * Starts the map when play begins and passes the player's choice of a continent on to the world.
 * InitUI brings up the world's map first, then the panels, the guide and the view. playing_ keeps
 * the panels from being cloned twice and holds OnFixedStep back until the map exists. A tap on a
 * panel's button runs BeginDevelopment, which also works out the guide anew.
 */
#include "ui/map/map_canvas.h"

#include "engine/scene/fields.h"
#include "engine/widgets/scroll_view.h"
#include "ui/kit/children.h"
#include "ui/map/continent_panel.h"
#include "ui/map/map_space.h"
#include "world/behaviour/npc_ai_manager.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

// The tutorial step that follows the four of the main screen.
constexpr int kDevelopmentTaught = 5;

}  // namespace

void MapCanvas::Describe(Fields& fields) {
  fields.Reference("mapUI", mapUI);
  fields.Reference("panelUI", panelUI);
  fields.Reference("guideAnimal", guideAnimal);
}

void MapCanvas::InitUI() {
  World().map.InitUI();
  if (!std::exchange(playing_, true)) LayOutContinents();
  ShowGuide();
  LookAt(Geography::Shipped().continents.front().centre);
  NPC_AI_Manager::UpdateNPCType();
}

void MapCanvas::LookAt(Vec2 point) const {
  // Half the view, less the margin in front of the viewport. A view 1000 wide with a leading
  // margin of 100 gives 400, so a point at 1500 is scrolled to 1100.
  const Vec2 middle = mapUI->node().Size() / 2.f - mapUI->Viewport().GetBox().margin.Leading();
  mapUI->ScrollTo(point * Geography::Shipped().unit - middle);
}

void MapCanvas::OnFixedStep(float) {
  if (playing_) World().map.FlushLayers();
}

void MapCanvas::LayOutContinents() {
  const Geography& geography = Geography::Shipped();
  mapUI->Content().SetSize(geography.size * geography.unit);
  for (const Continent& continent : geography.continents) {
    if (!Tables().landItem.contains(continent.id)) continue;
    Node& panel = panelUI->ChildAt(0).Clone(*panelUI);
    panel.Get<Map_UI_ID>().InitUI(continent);
    BindButton(panel, "Btn_Unlock", [this, landID = continent.id] { BeginDevelopment(landID); });
    panel.SetActive(true);
  }
}

// Points at the first land in table order that is still locked and has a place on the map. During
// a development the guide stays hidden.
void MapCanvas::ShowGuide() {
  isGuide = World().guide < kDevelopmentTaught;
  guideAnimal->SetActive(false);
  if (!isGuide || World().land.landP > 0) return;
  for (const C_Land_item& land : Tables().landItem) {
    const Continent* continent = Geography::Shipped().Find(land.id);
    if (!continent || World().IsMapUnlock(land.id)) continue;
    guideAnimal->position = OnSea({continent->centre, 0});
    return guideAnimal->SetActive(true);
  }
}

void MapCanvas::BeginDevelopment(int landID) {
  // Comes before ShowGuide, which reads the step again. The condition keeps a player who is
  // further on from being set back to this step.
  if (isGuide) World().SetGuide(kDevelopmentTaught);
  World().map.BeginDevelopment(landID);
  ShowGuide();
}

}  // namespace quillon
