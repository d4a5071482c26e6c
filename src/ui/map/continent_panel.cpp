#include "ui/map/continent_panel.h"

#include "engine/scene/tween.h"
#include "ui/kit/advert.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/kit/progress.h"
#include "ui/map/map_space.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

constexpr float kMistLiftSeconds = 2.5f;

}  // namespace

void Map_UI_ID::InitUI(const Continent& continent) {
  mapID = continent.id;
  node().SetName(fmt::format("C{}", mapID));
  node().position = OnSea({continent.centre, 0});
  node().SetSize(continent.size * Geography::Shipped().unit);
  SetSprite(node(), "Land", ImageManager::GetSprite(fmt::format("map/continent_{}", mapID)));
  SetText(node(), "Name/Text", Tables().landItem[mapID].name);
  BindButton(node(), "UnlockPanel/Btn_AD", [] {
    WatchAdvert(stat_event::kContinent, [] {
      if (!World().land.landAD) World().map.SpeedUpDevelopment();
    });
  });
}

void Map_UI_ID::OnActivate() {
  Refresh();
  SetActive(node(), "Mist", !open_);
}

void Map_UI_ID::OnFrame(float) {
  if (open_ || revision_ == World().map.ContinentsRevision()) return;
  Refresh();
  if (!open_) return;
  Node& mist = node().Child("Mist");
  TweenFade(mist, 0, kMistLiftSeconds).OnComplete([&mist] { mist.SetActive(false); });
}

void Map_UI_ID::Refresh() {
  const D_Main& world = World();
  revision_ = world.map.ContinentsRevision();
  open_ = world.IsMapUnlock(mapID);
  const bool developing = !open_ && world.land.landP > 0 && world.land.landID == mapID;
  SetActive(node(), "Btn_Unlock", !open_ && !developing);
  SetActive(node(), "UnlockPanel", developing);
  if (developing) ShowDevelopment();
}

void Map_UI_ID::ShowDevelopment() const {
  const D_Main& world = World();
  const Node& panel = node().Child("UnlockPanel");
  SetText(panel, "Text", fmt::format("剩余 {}年", world.map.DevelopmentYearsLeft()));
  SetActive(panel, "Btn_AD", !world.land.landAD);
  const int64_t total = Tables().landItem[mapID].total_open;
  ShowProgress(panel, "Progress", total - world.land.landP, total);
}

}  // namespace quillon
