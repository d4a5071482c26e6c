/*
 * Shows the gestation under way, or the kinds to choose from when there is none, and hands out
 * what has ripened. The state lives in the world's record: `bKind` is the kind and `bP` the points
 * still to go. Each action changes that record and then calls InitUI, which draws the panel anew
 * from it.
 */
#include "powers/projects/gestate_panel.h"

#include "engine/scene/fields.h"
#include "foundation/toolkit/node_tools.h"
#include "powers/creation/thing_forms.h"
#include "powers/projects/project_card.h"
#include "ui/kit/advert.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/messages/tips_control.h"
#include "ui/targets/npc_list_panel.h"
#include "world/project/growth.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

using Kind = C_Enume::breedKind;

const Sprite* Picture(int kind) {
  switch (kind) {
    case Kind::混沌福地: return ImageManager::GetSprite("cave/4");
    case Kind::混沌法宝: return ImageManager::GetSprite("goods/2");
    case Kind::鸿蒙紫气: return ImageManager::GetSprite("hm");
    case Kind::混沌元气: return ImageManager::GetResource(C_Enume::prop_item::混沌);
    default: return ImageManager::GetSprite("emblem/gestate");
  }
}

ProjectState Progress(D_Main& world) {
  ProjectState state;
  state.picture = Picture(world.bKind);
  state.idle = world.bKind <= 0;
  if (state.idle) {
    state.name = "空闲中...";
    return state;
  }
  const C_breed_kind& kind = Tables().breedKind[world.bKind];
  state.name = kind.name;
  if (world.bP <= 0) {
    state.timeLeft = "孕育完成...";
    // Leaves `total` at 0, which the card shows as 100%.
    return state;
  }
  state.total = kind.per_point;
  // `bP` counts down: with 100 points needed and 30 to go, 70 are done.
  state.done = state.total - world.bP;
  state.timeLeft = fmt::format("孕育剩余:{}年", YearsToGo(world.bP, world.MasterGrade().breed_spd));
  if (!world.bAD) state.speedUp = fmt::format("加速*{}", kind.ads_times);
  return state;
}

}  // namespace

void GestatePanel::Describe(Fields& fields) {
  FormControl::Describe(fields);
  fields.Reference("btnPanel", btnPanel);
  fields.Reference("nContent", nContent);
  fields.Reference("npcListPanel", npcListPanel);
  fields.Reference("cavePanel", cavePanel_);
  fields.Reference("goodsPanel", goodsPanel_);
  fields.Action("SpeedUp", [this] { SpeedUp(); });
  fields.Action("Harvest", [this] { Harvest(); });
  fields.Action("PlaceVioletQi", [this] { PlaceVioletQi(); });
  // The gestation is ended in the callback, not when the list opens, so the violet qi stays
  // available until the list reports back.
  fields.Action("GrantVioletQi", [this] { npcListPanel->Init_HM([this] { Finish(); }); });
}

void GestatePanel::InitUI() {
  D_Main& world = World();
  const ProjectState state = Progress(world);
  const bool ripe = !state.idle && world.bP <= 0;
  ShowProject(node().Child("Project"), state);
  // Ripe violet qi gets a panel of its own, since it can be placed or granted; the other kinds
  // share one harvest button.
  SetActive(node(), "hmPanel", ripe && world.bKind == Kind::鸿蒙紫气);
  SetActive(node(), "Btn_sg", ripe && world.bKind != Kind::鸿蒙紫气);
  btnPanel->SetActive(state.idle);
  if (state.idle) ShowKinds();
}

void GestatePanel::ShowKinds() {
  const int speed = World().MasterGrade().breed_spd;
  TransformEx::HideChilds(*nContent);
  for (int index = 0; const C_breed_kind& kind : Tables().breedKind) {
    const Node& tile = GameScript::GetParentItem(*nContent, index++);
    ShowProjectChoice(tile, Picture(kind.kind), kind.name, YearsToGo(kind.per_point, speed));
    // `kind` refers to the entry in the table and not to a local copy, so it still holds when the
    // tile is tapped after the loop.
    BindButton(tile, "Btn", [this, &kind] {
      World().SetBreed(kind.kind);
      InitUI();
    });
  }
}

void GestatePanel::SpeedUp() {
  WatchAdvert(stat_event::kGestate, [this] {
    World().SetBreedAD();
    InitUI();
    Toast("启动加速");
  });
}

void GestatePanel::Harvest() {
  switch (World().bKind) {
    case Kind::混沌福地: cavePanel_->Gestate_Creat(); break;
    case Kind::混沌法宝: goodsPanel_->Gestate_Creat(); break;
    case Kind::混沌元气: Toast(fmt::format("混沌元气 +{}", HarvestChaos(World()))); break;
    // Nothing is collected for violet qi or an idle record, so this returns before Finish and
    // leaves the gestation as it is.
    default: return InitUI();
  }
  Finish();
}

void GestatePanel::PlaceVioletQi() {
  World().Set_Map_HM();
  Finish();
  Toast("鸿蒙紫气投放成功");
}

void GestatePanel::Finish() {
  World().InitBreed();
  InitUI();
}

}  // namespace quillon
