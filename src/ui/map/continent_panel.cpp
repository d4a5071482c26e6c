/*
 * Keeps one continent's panel in step with the world. InitUI has to set mapID before the node is
 * activated, because Refresh looks the continent up by it. Refresh chooses between three states:
 * open, under development, or waiting with a button and an estimate. While the continent is
 * closed, OnFrame renews the estimate and calls Refresh whenever ContinentsRevision has changed.
 */
#include "ui/map/continent_panel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/arithmetic.h"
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

// Real time, roughly, in the largest unit that keeps it above one.
std::string RoughDuration(double seconds) {
  constexpr double kMinute = 60, kHour = 60 * kMinute, kDay = 24 * kHour;
  // Minutes are rounded up and are at least 1, so 0 seconds still read as one minute. Hours and
  // days go to the nearest: 5400 seconds read as 2 hours, and 47 hours are still given in hours.
  if (seconds < kHour) return fmt::format("约{}分钟", std::max(1, ToInt(std::ceil(seconds / kMinute))));
  if (seconds < 2 * kDay) return fmt::format("约{}小时", ToInt(std::round(seconds / kHour)));
  return fmt::format("约{}天", ToInt(std::round(seconds / kDay)));
}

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
      // Checked when the callback runs and not at the tap, as landAD may have changed in between.
      if (!World().land.landAD) World().map.SpeedUpDevelopment();
    });
  });
}

void Map_UI_ID::OnActivate() {
  Refresh();
  // A continent that is already open appears without mist; the slow fade in OnFrame is for one
  // that opens while the panel is active.
  SetActive(node(), "Mist", !open_);
}

void Map_UI_ID::OnFrame(float) {
  if (!open_) ShowEstimate();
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
  // A development elsewhere does not count, so this panel then keeps its button and estimate.
  const bool developing = !open_ && world.land.landP > 0 && world.land.landID == mapID;
  SetActive(node(), "Btn_Unlock", !open_ && !developing);
  SetActive(node(), "Estimate", !open_ && !developing);
  SetActive(node(), "UnlockPanel", developing);
  if (developing) ShowDevelopment();
}

// The grade and the pace may change at any time, and the player should know before the tap that begins it.
void Map_UI_ID::ShowEstimate() {
  const D_Main& world = World();
  const int years = world.map.DevelopmentYears(mapID);
  std::string estimate = fmt::format("需{}年 · {}", years, RoughDuration(years * double{world.SecondsPerYear()}));
  // The text is built anew each frame while the continent is closed, but the label is touched only
  // when the wording differs.
  if (estimate == estimate_) return;
  estimate_ = std::move(estimate);
  SetText(node(), "Estimate", estimate_);
}

void Map_UI_ID::ShowDevelopment() const {
  const D_Main& world = World();
  const Node& panel = node().Child("UnlockPanel");
  SetText(panel, "Text", fmt::format("剩余 {}年", world.map.DevelopmentYearsLeft()));
  SetActive(panel, "Btn_AD", !world.land.landAD);
  const int64_t total = Tables().landItem[mapID].total_open;
  // landP is what is still left, so a total of 100 with 30 left puts the bar at 70.
  ShowProgress(panel, "Progress", total - world.land.landP, total);
}

}  // namespace quillon
