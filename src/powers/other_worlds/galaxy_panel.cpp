/*
 * Lists the galaxies and carries the player to the one chosen. ShowItem draws a row from the table
 * and the world's record, and its button leads to Travel, which checks the gate, takes the price
 * and then plays the journey. The world changes galaxy only when the departure animation ends.
 */
#include "powers/other_worlds/galaxy_panel.h"

#include "engine/scene/fields.h"
#include "engine/scene/tween.h"
#include "engine/widgets/button.h"
#include "foundation/toolkit/node_tools.h"
#include "foundation/toolkit/number_text.h"
#include "ui/animation/animal_item.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/kit/price.h"
#include "ui/kit/progress.h"
#include "ui/messages/tips_control.h"
#include "world/fight/other_worlds.h"
#include "world/record/d_main.h"
#include "world/world_view.h"

namespace quillon {
namespace {

constexpr int kSpirals = 10;
constexpr float kDepartureSeconds = 1;
constexpr float kArrivalSeconds = 0.5f;
constexpr float kRestingScale = 0.05f;

}  // namespace

void ShowSpiral(const Node& parent, std::string_view path, int galaxyID) {
  // The pictures repeat after ten: galaxies 3 and 13 both show galaxy_3.
  SetSprite(parent, path, ImageManager::GetSprite(fmt::format("sky/galaxy_{}", galaxyID % kSpirals)));
}

void GalaxyPanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("nContent", nContent);
  fields.Reference("earth", earth);
  fields.Reference("journey", journey);
}

void GalaxyPanel::InitUI() {
  int index = 0;
  for (const C_Galaxy_item& galaxy : Tables().galaxyItem) {
    ShowItem(GameScript::GetParentItem(*nContent, index++), galaxy);
  }
}

void GalaxyPanel::ShowItem(const Node& row, const C_Galaxy_item& galaxy) {
  ShowSpiral(row, "Window/Spiral", galaxy.id);
  SetText(row, "nameT", galaxy.name);
  SetText(row, "descT", galaxy.desc);
  SetText(row, "xhT", "消耗:" + Cost(galaxy.enter_cost).Text());

  // A share from 0 to 1, so 0.25 reads as 25%. A negative one means that there is no progress to
  // show, and hides both text and bar.
  const float conquered = World().GetZF_JD(galaxy.id);
  SetText(row, "jdT", conquered < 0 ? "" : "征服进度:" + FloatText(conquered * 100) + "%");
  SetActive(row, "Progress", conquered >= 0);
  ShowProgress(row, "Progress", conquered);

  const bool here = galaxy.id == World().galaxy;
  SetActive(row, "Here", here);
  const bool locked = !here && !IsGateOpen(galaxy);
  SetActive(row, "Window/Locked", locked);
  SetText(row, "Btn/Text", here ? "所在" : locked ? "未开启" : "前往");
  // A locked row can still be tapped, so that Travel can name the galaxy to conquer first.
  SetInteractable(row, "Btn", !here);
  row.Get<Button>("Btn").SetLocked(locked);
  BindButton(row, "Btn", [this, id = galaxy.id] { Travel(Tables().galaxyItem[id]); });
}

void GalaxyPanel::Travel(const C_Galaxy_item& galaxy) {
  if (!IsGateOpen(galaxy)) return Toast("请先征服:" + Tables().galaxyItem[galaxy.unlock_cond].name);
  if (!PayOrRefuse(Cost(galaxy.enter_cost))) return;
  Close();
  journey->node().SetActive(true);
  journey->InitGame();
  // The galaxy changes while the earth is scaled to nothing, and the record changes before the
  // view is updated from it. This runs after Close, so the panel object must outlive the tween.
  TweenScale(*earth, Vec3(0), kDepartureSeconds).Easing(Ease::InQuad).OnComplete([this, id = galaxy.id] {
    World().Setgalaxy(id);
    View().UpdateGalaxy();
    TweenScale(*earth, Vec3(kRestingScale), kArrivalSeconds);
  });
}

}  // namespace quillon
