/*
 * Plays the main screen by taps and years, and compares what it shows with the world's state, the
 * tables and the places of its nodes on the canvas. The game opens in the universe view, and
 * ChangeView() moves to the other one, so the tests that need the world view call it first. The
 * geometry tests set windowSize while no game is running, then start one and measure it.
 * EmptySky() and MainButtons() read the current stage each time, so their results hold only for
 * that moment.
 */
#include "app/main_screen/main_panel.h"
#include "driver/late_world.h"
#include "engine/platform/preferences.h"
#include "engine/scene/stage.h"
#include "engine/scene/walk.h"
#include "engine/widgets/button.h"
#include "support/fake_http.h"
#include "support/game_test.h"
#include "world/save/data_manager.h"
#include "world/world_view.h"

namespace quillon {
namespace {

using Road = C_Enume::road_item;
using Resource = C_Enume::prop_item;

class MainScreen : public GameTest {};

// The roads are opened one after another in the same world, so a button that is still hidden at
// its turn also proves that no earlier road has opened it.
TEST_F(MainScreen, EachRoadOpensItsOwnButton) {
  const std::pair<int, std::string_view> gates[] = {{Road::王霸之道, "btn_force"}, {Road::气运之道, "btn_fate"},
                                                    {Road::造化之道, "btn_race"},  {Road::造物之道, "btn_lw"},
                                                    {Road::风水之道, "btn_cave"},  {Road::炼器之道, "btn_equip"},
                                                    {Road::规则之道, "btn_rule"},  {Road::轮回之道, "Btn_lh"}};
  Start();
  ChangeView();
  EXPECT_EQ(TextOf("Btn_sj"), "进入宇宙");
  for (const auto& [road, button] : gates) {
    EXPECT_FALSE(IsShown(button)) << button;
    world().SetLockingRoad(road);
    // The road's whole cost is put in at once, which lets a single year complete it.
    world().lockExp = Tables().roadItem.at(road).total_anal;
    RunYears(1);
    EXPECT_TRUE(IsShown(button)) << button;
  }
}

TEST_F(MainScreen, AFunctionIsAnnouncedOnceAWorld) {
  Start();
  EXPECT_FALSE(IsShown("btn_gz"));
  for (const C_Road_item& road : Tables().roadItem) {
    // Roads are added only until the button appears, so the notice checked next belongs to the
    // road that opened it.
    if (!IsShown("btn_gz")) world().Add_Porg(C_Enume::progType::大道加成, road.id);
  }
  EXPECT_EQ(TextOf("FunTipsPanel"), Tables().funcItem.at(C_Enume::Func_Item::天眼).tips);
  // The world is saved and loaded again: the button must stay, but the notice must not come a
  // second time.
  Tap("btn_save");
  Launch();
  EXPECT_TRUE(IsShown("btn_gz"));
  EXPECT_FALSE(IsShown("FunTipsPanel/Banner"));
}

TEST_F(MainScreen, AWrappedStockIsShownOnceAndRepaired) {
  Start();
  // A debt of 10,000 is a legal stock and is kept as it is. One less, written straight into the
  // attribute, counts as a number that has wrapped: the first update still shows -10001, and the
  // second shows the repaired 2,000,000,000.
  Stock(Resource::劫力, -10'000);
  EXPECT_EQ(world().GetAttribute(Resource::劫力), -10'000);
  world().attribute[Resource::劫力] = -10'001;
  View().UpdateDown();
  EXPECT_EQ(TextOf("jl/valueT"), "-10001");
  View().UpdateDown();
  EXPECT_EQ(TextOf("jl/valueT"), "2000000000");
}

TEST_F(MainScreen, ASecondTapDuringTheZoomChangesTheViewOnce) {
  Start();
  Tap("Btn_sj");
  ChangeView();
  EXPECT_TRUE(IsShown("LeftPanel"));
  EXPECT_FALSE(IsShown("map0"));
  // A scale of exactly 1 shows that the zoom has run to its end and was not left halfway by the
  // second tap.
  EXPECT_EQ(At("myWord").scale.x, 1);
}

// The sky of the universe view that neither the globe nor the arc of the powers fills: above the globe, below the
// buttons of its corner, and between the globe and the tips of the arc.
float EmptySky() {
  // The globe's width in its own units: 580 across at a scale of 0.05 makes 11,600. Half of that
  // times the current scale gives the radius on the canvas, so 0.05 gives 290.
  constexpr float kGlobeAcrossAtRest = 580 / 0.05f;
  const Affine planet = Player::At("earth").ToCanvas();
  const float radius = kGlobeAcrossAtRest / 2 * std::abs(planet.linear[0][0]);
  // The canvas has y growing downwards, so the highest socket is the one with the smallest y.
  float arcTop = std::numeric_limits<float>::max();
  for (const Node* socket : Player::FindAll("Arc/Socket")) arcTop = std::min(arcTop, socket->CanvasBounds().min.y);
  const float cornerFoot = Player::At("yzPanel/Corner").CanvasBounds().max.y;
  // The gap above the globe plus the gap below it. The globe's centre cancels out: with a corner
  // foot at 200, a radius of 290 and an arc top at 1000 the sum is 220 wherever the globe stands.
  // Only its size, the arc and the corner change the result.
  return (planet.offset.y - radius - cornerFoot) + (arcTop - (planet.offset.y + radius));
}

TEST_F(MainScreen, ATallWindowsGlobeGrowsIntoTheSkyThatItAdds) {
  Start();
  const float reference = EmptySky();
  const float canvasHeight = Stage::Current().CanvasSize().y;
  Quit();
  windowSize = {600, 1300};
  Start();
  const float spare = Stage::Current().CanvasSize().y - canvasHeight;
  // Without a good deal of added height the comparison below would prove little.
  ASSERT_GT(spare, 400);
  // At most 60 percent of the added height may stay empty: 500 more units of canvas allow 300 more
  // of sky.
  EXPECT_LT(EmptySky(), reference + spare * 0.6f);
}

// What a tap on the main screen can reach in the current view: its buttons, and the clock of the universe view.
std::vector<const Node*> MainButtons() {
  std::vector<const Node*> buttons;
  const Node& screen = MainPanel::nInstace->node();
  for (const Walk::Visit& visit : Walk::InDrawingOrder(Stage::Current().Root())) {
    // The alpha is that of the placement found by the walk, so faded buttons are left out.
    if (visit.node->TryGet<Button>() && visit.node->IsWithin(screen) && visit.placement.tint.a > 0) {
      buttons.push_back(visit.node);
    }
  }
  if (const Node* clock = Player::Find("Clock")) buttons.push_back(clock);
  return buttons;
}

// The badge moves, so it is measured four times, 0.4 seconds apart, and the buttons are gathered
// anew each time. The names of the views serve only the failure message; the ChangeView() at the
// end of the loop is what switches them.
TEST_F(MainScreen, TheGainOfExperienceCrossesNoButtonInEitherViewOrWindowShape) {
  for (const Vec2 shape : {Vec2{540, 960}, Vec2{720, 1280}, Vec2{600, 1300}}) {
    windowSize = shape;
    Start([](D_Main& world) { FillLateWorld(world, 60); });
    MainPanel::nInstace->Init_Show_Btn();
    MainPanel::nInstace->ShowAdBtn();
    for (const char* view : {"universe", "world"}) {
      View().ShowMasterExp(12'000'000);
      for (int moment = 0; moment < 4; ++moment) {
        const Rect badge = At("Gain/Text").CanvasBounds();
        for (const Node* button : MainButtons()) {
          EXPECT_TRUE(badge.Intersection(button->CanvasBounds()).Empty())
              << button->Path() << " in the " << view << " view of " << shape.x << "x" << shape.y;
        }
        Wait(0.4f);
      }
      ChangeView();
    }
    Quit();
  }
}

// The expected figures are read from the tables, so a change of balance does not break the test,
// while a lost unit does.
TEST_F(MainScreen, TheGradeAndLevelTablesGiveTheUnitsOfTheirFigures) {
  Start();
  const C_Master_grade& grade = world().MasterGrade();
  Tap("Btn_level");
  EXPECT_THAT(Texts("UpPanel"), Contains(HasSubstr(fmt::format("最大离线时间:{}小时", grade.max_off))));
  Tap("UpPanel/Btn_Close");
  const C_World_level& level = Tables().wordLevel[world().Get_Word_Level()];
  Tap("Btn_level1");
  EXPECT_THAT(Texts("UpPanel"),
              Contains(HasSubstr(fmt::format("本源影响:{}-{}/年", level.energy_eff.at(0), level.energy_eff.at(1)))));
}

TEST_F(MainScreen, TheSavingMarkStaysUpForASecond) {
  Start();
  Tap("btn_save");
  Wait(0.5f);
  // The save itself is over by now; only the mark remains, and it is gone at 1.1 seconds.
  EXPECT_FALSE(DataManager::Instance().IsSaving());
  EXPECT_TRUE(IsShown("Saving"));
  Wait(0.6f);
  EXPECT_FALSE(IsShown("Saving"));
}

TEST_F(MainScreen, SavingUploadsTheRankWithItsNameAndDeviceEscaped) {
  Start([](D_Main& fresh) { fresh.name = "a&b=界"; });
  Preferences::SetString("Device.Identifier", "x&y");
  FakeHttp http;
  // The test never gives the fake a reply, so nothing may wait for one.
  awaitsReplies = false;
  Tap("btn_save");
  ASSERT_EQ(http.Count(), 1);
  // A bare & or = in the name or the device would begin a new parameter. Both must arrive as
  // percent codes, with either case of hex digit accepted, and the token of 32 digits must end the
  // address.
  EXPECT_THAT(http.Last().request.url,
              testing::ContainsRegex("\\?plat_id=1&user_key=x%26y&name=a%26b%3[dD]%[^&]+&time=1&level=1&power=[0-9]+"
                                     "&figure=0&force=0&race=0&token=[0-9a-fA-F]{32}$"));
}

}  // namespace
}  // namespace quillon
