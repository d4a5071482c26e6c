/*
 * Runs the map as a player sees it and checks continents, pins, icons of watched beings, names and
 * banners by their place, opacity and answer to taps. A test usually prepares a fresh world,
 * enters the map once the opening banner has gone, then changes the world or moves the view. Such
 * changes reach the screen on later frames, so a step or wait stands between most changes and
 * their checks.
 */
#include <set>

#include "services/sdk_doubles.h"
#include "support/game_test.h"
#include "ui/kit/bars.h"
#include "ui/map/map_canvas.h"
#include "ui/map/map_space.h"
#include "world/being/draws.h"
#include "world/time/time_manage.h"
#include "world/world_view.h"

namespace quillon {
namespace {

using C_Enume::equipKind;

class Map : public GameTest {
 protected:
  // The prepare function changes the world before the game starts on it. The wait matters because
  // an open banner keeps taps from the map and pushes continent names aside.
  void EnterWorld(const std::function<void(D_Main&)>& prepare = {}) {
    Start(prepare);
    ChangeView();
    WaitUntil([] { return !IsShown("FunTipsPanel/Banner"); });
  }

  static const Continent& Land(int id) { return Geography::Shipped().continents[id]; }

  // RandomProp runs before the name and slot are set, so nothing it fills in can replace them. The
  // rest is left to it, and tests read those values from the returned thing.
  static D_Goods& Drop(int kind, int slot, std::string name) {
    D_Goods goods;
    RandomProp(false, kind, goods);
    goods.name = std::move(name);
    goods.pID = slot;
    world().map.Set_UpGoods();
    return world().AddGoods(goods);
  }

  // Takes one tap on the pin, and a pin for several things moves on with each tap, so a second
  // call reads the next thing.
  std::vector<std::string> CardOf(std::string_view item) {
    Tap(std::string(item) + "/Btn");
    std::vector<std::string> card = Texts("LockNpcPanel");
    Tap("LockNpcPanel/Btn_Close");
    return card;
  }
};

TEST_F(Map, OneContinentAtATimeIsDraggedToDevelopedSpedUpAndOpened) {
  EnterWorld([](D_Main& fresh) { fresh.guide = 4; });
  EXPECT_LT(glm::distance(At("C0").CanvasBounds().Centre(), Vec2(540, 960)), 1);
  EXPECT_FALSE(IsShown("C0/Mist"));
  EXPECT_TRUE(IsShown("guideAnimal"));
  ASSERT_FALSE(CanTap(At("C1/Btn_Unlock")));
  Drag({1000, 1300}, {200, 1300});
  Wait(3);
  ASSERT_TRUE(CanTap(At("C1/Btn_Unlock")));

  // Before the tap, the plaque tells what the development would take at this grade and pace.
  const int years =
      (Tables().landItem[1].total_open + world().MasterGrade().land_open - 1) / world().MasterGrade().land_open;
  // The years above are rounded up: a total of 1001 at 100 a year would take 11. At normal speed
  // 60 years pass in a minute, so 61 years read as 2 minutes; at 加速 it is 120 a minute and the
  // same 61 read as 1.
  world().SetSpeed(C_Enume::SpeedType::正常);
  Wait(0.1f);
  EXPECT_EQ(TextOf("C1/Estimate"), fmt::format("需{}年 · 约{}分钟", years, (years + 59) / 60));
  world().SetSpeed(C_Enume::SpeedType::加速);
  Wait(0.1f);
  EXPECT_EQ(TextOf("C1/Estimate"), fmt::format("需{}年 · 约{}分钟", years, (years + 119) / 120));
  EXPECT_THAT(TextOf("C7/Estimate"), testing::EndsWith("小时"));

  // Drains earlier toasts, so the list below holds just the answers to these two taps: the first
  // starts a development, the second is refused while that one runs.
  Toasts();
  Tap("C1/Btn_Unlock");
  Tap("C2/Btn_Unlock");
  EXPECT_THAT(Toasts(), ElementsAre("大陆开发中！", "等待其他大陆开发完成"));
  EXPECT_EQ(world().guide, 5);
  EXPECT_FALSE(IsShown("guideAnimal"));
  EXPECT_FALSE(IsShown("C1/Estimate"));

  const int rate = world().MasterGrade().land_open;
  // One year takes off rate and leaves 99 * rate + 1, which rounds up to 100 years. Starting from
  // exactly 100 * rate, the text would read 99.
  world().land.landP = 100 * rate + 1;
  RunYears(1);
  EXPECT_EQ(TextOf("C1/UnlockPanel/Text"), "剩余 100年");
  SdkDoubles sdks;
  Tap("C1/UnlockPanel/Btn_AD");
  EXPECT_THAT(sdks.Take(), ElementsAre("event 1008"));
  // Going from 99 * rate + 1 to below 90 * rate means that more than nine years were saved.
  EXPECT_LT(world().land.landP, 90 * rate);
  EXPECT_FALSE(IsShown("C1/UnlockPanel/Btn_AD"));

  RunYears(100);
  Wait(3);
  EXPECT_THAT(Texts("C1"), ElementsAre(Tables().landItem[1].name));
  EXPECT_FALSE(IsShown("C1/Mist"));
  EXPECT_THAT(world().map.unlocList(), ElementsAre(0, 1));
}

TEST_F(Map, APileHasOnePinThatTurnsUpEachThingAndHiddenThingsHaveNone) {
  EnterWorld();
  // These 50 things are spread over the same 24 slots, slot 5 included, and must add neither a pin
  // nor to the count.
  for (int i = 0; i < 50; ++i) Drop(equipKind::后天法宝, i % 24, "凡铁");
  const D_Goods& first = Drop(equipKind::先天法宝, 5, "<b>剑");
  D_Goods& second = Drop(equipKind::先天法宝, 5, "鼎");
  Wait(0.1f);
  ASSERT_EQ(FindAll("tf_UI/goods/item").size(), 1);
  EXPECT_EQ(TextOf("tf_UI/goods/item/Count"), "2");
  EXPECT_THAT(CardOf("tf_UI/goods/item"),
              ElementsAre(Tables().equipLevel[first.level].name, fmt::format("战力:{}", first.att), "<b>剑"));
  EXPECT_THAT(CardOf("tf_UI/goods/item"), Contains("鼎"));

  // With the first thing out of the layer one is left, so the count disappears and the pin opens
  // the second.
  world().map.datas_Goods.CleanData(first.id, first.mID, first.pID);
  Step(kFrame);
  EXPECT_FALSE(IsShown("tf_UI/goods/item/Count"));
  EXPECT_THAT(CardOf("tf_UI/goods/item"), Contains(second.name));
}

// How much of a node shows, after the fades of its own and of its ancestors.
float Opacity(const Node& node) {
  float opacity = 1;
  // Fades multiply down the tree: a node at 1 under a parent at 0 is invisible, which its own tint
  // alone would not tell.
  for (const Node* each = &node; each; each = each->Parent()) opacity *= each->tint.a;
  return opacity;
}

// How many things a pin stands for.
int CountOf(const Node& pin) {
  const Node& count = pin.Child("Count");
  return count.IsShown() ? std::stoi(Player::Texts(count).front()) : 1;
}

TEST_F(Map, PinsThatWouldTouchShareOneThatCountsThemAndTurnsUpEachInTurn) {
  std::multiset<std::string> lying;
  EnterWorld([&lying](D_Main& fresh) {
    fresh.guide = 4;
    for (int slot = 0; slot < 24; ++slot) {
      D_Goods goods;
      RandomProp(false, equipKind::先天法宝, goods);
      goods.name = fmt::format("宝{}", slot);
      goods.mID = 0;
      goods.pID = slot;
      lying.insert(fresh.AddGoods(goods).name);
    }
  });
  Wait(1);
  const std::vector<Node*> pins = FindAll("tf_UI/goods/item");
  // There must be more than one pin but fewer than 24, or the test would show no sharing or have
  // no pairs to compare.
  ASSERT_GT(pins.size(), 1);
  ASSERT_LT(pins.size(), lying.size());
  for (size_t pin = 0; pin < pins.size(); ++pin) {
    for (size_t other = pin + 1; other < pins.size(); ++other) {
      EXPECT_TRUE(ClearOfBars::Extent(*pins[pin]).Intersection(ClearOfBars::Extent(*pins[other])).Empty())
          << pin << " and " << other;
    }
  }

  std::multiset<std::string> found;
  for (Node* pin : pins) {
    // A pin that counts 3 is tapped three times, and each tap must turn up another thing. Since
    // found is a multiset, a thing shown twice or left out makes it differ from lying.
    for (int turn = CountOf(*pin); turn > 0; --turn) {
      Tap(pin->Child("Btn"));
      for (const std::string& text : Texts("LockNpcPanel")) {
        if (lying.contains(text)) found.insert(text);
      }
      Tap("LockNpcPanel/Btn_Close");
    }
  }
  EXPECT_EQ(found, lying);
}

bool Overlap(const Node& a, const Node& b) {
  return !ClearOfBars::Extent(a).Intersection(ClearOfBars::Extent(b)).Empty();
}

TEST_F(Map, AWatchedBeingStandsBesideAPinOrWhereThereIsNoRoomThePinGivesWayAndTakesNoTaps) {
  EnterWorld([](D_Main& fresh) { fresh.guide = 4; });
  Drop(equipKind::先天法宝, 5, "剑");
  D_Npc& npc = world().AddNpc(DrawCreatedBeing());
  // Slot 5 is also where the sword lies, so without a shift the icon and the pin would cover each
  // other.
  npc.aiData.SetPosition(Land(0).slots[5]);
  world().SetLoock(0, npc.id);
  Wait(1);
  const Node& icon = At("npcPanel/item");
  Node& pin = At("tf_UI/goods/item");
  EXPECT_FALSE(Overlap(icon, pin));
  EXPECT_EQ(Opacity(pin), 1);
  EXPECT_TRUE(CanTap(pin.Child("Btn")));
  EXPECT_TRUE(CanTap(icon.Child("Btn")));

  // Where pins stand all round, the being stands on its own place, and the pins beneath its icon fade.
  for (int slot = 0; slot < 24; ++slot) Drop(equipKind::先天法宝, slot, fmt::format("宝{}", slot));
  Wait(1);
  int faded = 0;
  for (Node* each : FindAll("tf_UI/goods/item")) {
    if (!Overlap(icon, *each)) continue;
    ++faded;
    EXPECT_EQ(Opacity(*each), 0);
    EXPECT_FALSE(CanTap(each->Child("Btn")));
    TapAt(each->Child("Btn").CanvasBounds().Centre());
    EXPECT_THAT(Texts("LockNpcPanel"), Contains(npc.name));
    Tap("LockNpcPanel/Btn_Close");
  }
  // Guards the loop above: with no pin beneath the icon, its checks would never have run.
  EXPECT_GT(faded, 0);

  world().SetCanceLoock(npc.id);
  Wait(1);
  EXPECT_TRUE(std::ranges::all_of(FindAll("tf_UI/goods/item"), [](const Node* each) { return Opacity(*each) == 1; }));
  EXPECT_TRUE(CanTap(FindAll("tf_UI/goods/item").front()->Child("Btn")));
}

TEST_F(Map, WhatHappensOutOfSightIsOnTheMapButDoesNotPlayLater) {
  // EnterWorld does not fit here, because the marker and the fight must come before the map is in
  // view.
  Start();
  world().Set_Map_HM();
  Wait(0.1f);
  EXPECT_THAT(world().map.datas_HM.Markers(), Not(IsEmpty()));
  View().ShowAnima(C_Enume::MapAnimal::打架, Land(0).slots[0]);
  ChangeView();
  EXPECT_THAT(CardOf("tf_UI/hms/item"), ElementsAre("辅助生灵功德成圣", "鸿蒙紫气"));
  // The marker is part of the world and waits for the map to open; the fight is a passing effect
  // and is dropped when out of sight.
  EXPECT_FALSE(IsShown("MapEffects/Fight"));

  View().ShowAnima(C_Enume::MapAnimal::打架, Land(0).slots[1]);
  View().ShowAnima(C_Enume::MapAnimal::打架, Land(0).slots[2]);
  EXPECT_EQ(At("MapEffects/Fight").position, OnSea(Land(0).slots[1]));
  WaitUntil([] { return !IsShown("MapEffects/Fight"); }, 6);
}

TEST_F(Map, OnlyWatchedBeingsHaveIconsWhichGlideAndOpenTheirCard) {
  EnterWorld();
  world().AddNpc(DrawCreatedBeing());
  D_Npc& watched = world().AddNpc(DrawCreatedBeing());
  watched.SetDeath();
  watched.aiData.SetPosition(Land(0).slots[5]);
  world().SetLoock(0, watched.id);
  Step(kFrame);
  ASSERT_THAT(Texts("npcPanel"), ElementsAre(watched.name));
  EXPECT_THAT(CardOf("npcPanel/item"), ElementsAre(watched.LevelRow().name, "已死亡，等待轮回!", watched.name));

  View().ShowTips("天道有感");
  Tap("npcPanel/item/Btn");
  EXPECT_FALSE(IsShown("LockNpcPanel"));

  const Vec3 from = OnSea(Land(0).slots[5]);
  const Vec3 to = OnSea(Land(0).slots[7]);
  watched.aiData.SetPosition(Land(0).slots[7]);
  // The glide lasts one updateTime: after half of it the icon is near the midpoint, and after the
  // full year exactly on its target.
  Step(TimeManage::nInstace->updateTime / 2);
  EXPECT_LT(Distance(At("npcPanel/item").position, (from + to) / 2.f), 1);
  RunYears(1);
  EXPECT_EQ(At("npcPanel/item").position, to);

  world().SetCanceLoock(watched.id);
  Step(kFrame);
  EXPECT_THAT(Texts("npcPanel"), IsEmpty());
}

TEST_F(Map, NamesPinsAndPlaquesFadeWhereABarOrTheWindowsEdgeWouldCutThem) {
  EnterWorld([](D_Main& fresh) {
    fresh.guide = 4;
    for (int slot = 0; slot < 24; ++slot) {
      D_Goods goods;
      RandomProp(false, equipKind::先天法宝, goods);
      goods.mID = 0;
      goods.pID = slot;
      fresh.AddGoods(goods);
    }
  });
  Wait(1);
  const auto pins = FindAll("tf_UI/goods/item");
  ASSERT_FALSE(pins.empty());
  EXPECT_TRUE(std::ranges::all_of(pins, [](const Node* pin) { return Opacity(*pin) == 1; }));
  EXPECT_EQ(Opacity(At("C0/Name")), 1);

  // The first continent's top lies under the top bar and its shore beyond the window's left edge.
  MapCanvas::nInstace->LookAt(Land(0).centre + Land(0).size * Vec2(0.45f, 0.4f));
  Wait(1);
  const Rect topBar = At("TopPanel").CanvasBounds();
  int under = 0;
  for (const Node* pin : FindAll("tf_UI/goods/item")) {
    const Rect bounds = pin->CanvasBounds();
    // Skips pins clear of both the bar and the left edge. The view was moved right and down, so
    // the top and left are where pins get cut.
    if (bounds.min.y >= topBar.max.y && bounds.min.x >= 0) continue;
    ++under;
    EXPECT_EQ(Opacity(*pin), 0) << pin->Path();
  }
  EXPECT_GT(under, 0);

  MapCanvas::nInstace->LookAt(Land(0).centre);
  Wait(1);
  EXPECT_EQ(Opacity(At("C0/Name")), 1);
  EXPECT_TRUE(std::ranges::all_of(FindAll("tf_UI/goods/item"), [](const Node* pin) { return Opacity(*pin) == 1; }));
}

TEST_F(Map, ADevelopmentsButtonAndThePlaqueOfItsLengthComeAndGoTogether) {
  EnterWorld([](D_Main& fresh) { fresh.guide = 4; });
  const Node& button = At("C1/Btn_Unlock");
  const Node& estimate = At("C1/Estimate");
  // The plaque, above the button, reaches under the row of ranks while the button stands clear of it.
  const float rowFoot = At("Btn_level").CanvasBounds().max.y;
  MapCanvas::nInstace->LookAt(Land(1).centre);
  Wait(0.1f);
  // How far the map must rise for the button's top to stop 20 below the row. With the button at
  // 900 and the row's foot at 400, lift is 480 and the button ends at 420. Dividing by unit turns
  // this canvas distance into a map distance.
  const float lift = button.CanvasBounds().min.y - (rowFoot + 20);
  MapCanvas::nInstace->LookAt(Land(1).centre + Vec2(0, lift / Geography::Shipped().unit));
  Wait(1);
  ASSERT_LT(estimate.CanvasBounds().min.y, rowFoot);
  ASSERT_GT(button.CanvasBounds().min.y, rowFoot);
  // The button is clear of the row and could show on its own; it fades because its plaque is cut.
  EXPECT_EQ(Opacity(button), 0);
  EXPECT_EQ(Opacity(estimate), 0);

  MapCanvas::nInstace->LookAt(Land(1).centre);
  Wait(1);
  EXPECT_EQ(Opacity(button), 1);
  EXPECT_EQ(Opacity(estimate), 1);
}

TEST_F(Map, AContinentsNameSlidesDownItsShoreOutOfTheBarsWay) {
  EnterWorld([](D_Main& fresh) { fresh.guide = 4; });
  const Node& name = At("C5/Name");
  const float resting = name.position.y;
  MapCanvas::nInstace->LookAt(Geography::Shipped().size);
  Wait(1);
  EXPECT_EQ(Opacity(name), 1);
  EXPECT_GT(name.position.y, resting);
  const Rect bounds = ClearOfBars::Extent(name);
  for (const Rect& bar : Bar::Areas()) EXPECT_TRUE(bounds.Intersection(bar).Empty());
  // An intersection equal to the name's own bounds means that the name lies wholly within the
  // continent's area: it may slide, but not leave.
  EXPECT_TRUE(At("C5").CanvasBounds().Intersection(bounds) == bounds);

  MapCanvas::nInstace->LookAt(Land(5).centre);
  Wait(1);
  EXPECT_NEAR(name.position.y, resting, 0.5f);
}

TEST_F(Map, AContinentsNameKeepsOutFromUnderTheBannerOfAGreatEventWhileItShows) {
  EnterWorld([](D_Main& fresh) { fresh.guide = 4; });
  const Node& name = At("C0/Name");
  const float resting = name.position.y;
  View().ShowTips("天道有感");
  Wait(0.5f);
  const Rect banner = At("FunTipsPanel/Banner").CanvasBounds();
  // The view is moved so that the name would stand in the middle of the banner.
  const Rect bounds = ClearOfBars::Extent(name);
  const Vec2 way = Vec2(banner.Centre().x, banner.min.y) - Vec2(bounds.Centre().x, bounds.min.y);
  // The view moves opposite to the way the name should go, hence the minus. With the banner's top
  // at 300 and the name's at 700, way.y is -400, and looking 400 further down lifts the name to
  // the banner.
  MapCanvas::nInstace->LookAt(Land(0).centre - way / Geography::Shipped().unit);
  Wait(0.5f);
  // With the banner already gone the name would have no reason to move, and the checks below would
  // mean nothing.
  ASSERT_TRUE(IsShown("FunTipsPanel/Banner"));
  EXPECT_GT(name.position.y, resting);
  EXPECT_EQ(Opacity(name), 1);
  EXPECT_TRUE(ClearOfBars::Extent(name).Intersection(banner).Empty());

  WaitUntil([] { return !IsShown("FunTipsPanel/Banner"); });
  Wait(0.5f);
  EXPECT_NEAR(name.position.y, resting, 0.5f);
}

TEST_F(Map, NamesTooSmallToReadFadeAsTheViewZoomsOutAndBackAsItArrives) {
  EnterWorld([](D_Main& fresh) { fresh.guide = 4; });
  EXPECT_EQ(Opacity(At("C0/Name")), 1);
  Tap("Btn_sj");
  Wait(0.9f);
  EXPECT_LT(At("myWord").scale.x, 32.f / 42);
  EXPECT_EQ(Opacity(At("C0/Name")), 0);
  // The map must be left completely before the next press, so that the second half tests an
  // arrival and not a zoom turned back midway.
  WaitUntil([] { return !Find("C0/Name"); });
  Tap("Btn_sj");
  Wait(1.2f);
  EXPECT_LT(At("myWord").scale.x, 32.f / 42);
  EXPECT_EQ(Opacity(At("C0/Name")), 0);
  Wait(1.5f);
  EXPECT_EQ(Opacity(At("C0/Name")), 1);
}

}  // namespace
}  // namespace quillon
