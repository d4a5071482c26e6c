/*
 * Checks small interface parts one at a time, mostly by building them from markup on a layer above
 * the running game and then tapping, dragging or calling them. Results are read from callbacks,
 * toasts, node positions or a fake HTTP service.
 */
#include "engine/platform/window.h"
#include "engine/scene/stage.h"
#include "engine/widgets/image.h"
#include "support/fake_http.h"
#include "support/game_test.h"
#include "ui/animation/animal_panel.h"
#include "ui/components/capture_tool.h"
#include "ui/components/drag_and_drop.h"
#include "ui/components/hyper_link.h"
#include "ui/debug/debug_control.h"
#include "world/world_view.h"

namespace quillon {
namespace {

class Components : public GameTest {
 protected:
  Components() { Start(); }

  // Above the whole game.
  static Node& Make(std::string_view nodes) {
    // The layer and blocks="true" keep taps from reaching the game beneath. The first child is
    // returned, so further nodes in the markup are reached from it as siblings.
    const auto xml = fmt::format(R"(<Node name="made" fill="0" layer="99999" blocks="true">{}</Node>)", nodes);
    return Stage::Current().InstantiateText(xml, Stage::Current().Root()).ChildAt(0);
  }
};

TEST_F(Components, TheClockNeedsTheRoadOfTimeAndAQuietScreen) {
  // The spot is tapped by position, so whatever lies on top gets the tap: first the banner, later
  // the clock itself.
  const Vec2 clockFace = At("Clock/Model").CanvasBounds().Centre();
  View().ShowTips("大事");
  TapAt(clockFace);
  EXPECT_THAT(Toasts(), IsEmpty());
  Wait(4);
  // A full-screen effect lets the tap through.
  View().Play_Animal(AnimalPanel::成圣);
  TapAt(clockFace);
  EXPECT_THAT(Toasts(), ElementsAre("请先开启:时间之道"));
}

TEST_F(Components, ALinkAnswersOnEachOfItsLinesAndNowhereElse) {
  auto& text = Make(R"(<HyperLink name="t" at="100 500" width="200" font="50" lineHeight="1"
      text="甲&lt;a href=x>乙丙&lt;/a>丁戊己庚&lt;a href=y>&lt;color=red>辛壬&lt;/color>&lt;/a>癸"/>)")
                   .Get<HyperLink>();
  std::string fired;
  text.OnLinkClick.Add([&](const std::string& name) { fired.back() = name[0]; });
  // At font 50 a width of 200 holds four characters, so the lines are 甲乙丙丁, 戊己庚辛 and 壬癸, and each
  // tap hits the middle of one. The second link breaks between 辛 and 壬, characters 7 and 8. The
  // dash must be added before the tap, because the handler overwrites the last character.
  for (int character = 0; character < 10; ++character) {
    fired += '-';
    TapAt(Vec2(125, 525) + 50.f * Vec2(character % 4, character / 4));
  }
  EXPECT_EQ(fired, "-xx----yy-");
}

TEST_F(Components, TheEyeRefusesAStepPastItsLimit) {
  const Node& eye = Make(R"(<PaddleControl name="eye" dicCamera="." at="68 0"/>)");
  Input& input = Stage::Current().input;
  input.PointerDown({500, 500});
  // Moving right asks for a step beyond 68, which is refused whole; moving left then takes a step
  // of 10, to 58.
  for (const auto& [pointer, expected] : {std::pair{501.f, 68.f}, {499.f, 58.f}}) {
    input.PointerMove({pointer, 500});
    Step(Stage::kFixedStep);
    EXPECT_EQ(eye.position.x, expected);
  }
}

TEST_F(Components, APictureIsDraggedAndDropped) {
  Node& item = Make(R"(<Image name="item" sprite="hm" at="100 100"><MouseDragControl/></Image>
                       <Node name="slot" at="600 900" size="200"/>
                       <SuspensionPanel name="top" dragImg="ghost"><Image name="ghost" active="false"/></SuspensionPanel>)");
  std::vector<bool> drops;
  const auto dropped = [&](auto&) { drops.push_back(SuspensionPanel::nInstace->IsSet(item.Child("../slot"))); };
  item.Get<MouseDragControl>().InitData(&item.Get<Image>(), dropped, {}, {});
  // The slot spans 900 to 1100 with its centre at 1000. A drop 90 below the centre is still inside
  // that square but does not count, while one 50 below does.
  Drag({150, 150}, {700, 1090});
  Drag({150, 150}, {700, 1050});
  EXPECT_THAT(drops, ElementsAre(false, true));
  EXPECT_FALSE(IsShown("ghost"));
}

TEST_F(Components, TheDebugSenderIsSilentUntilOpenedAndEscapesItsText) {
  auto& debug = Make(R"(<DebugControl name="debug" DebugUrl="http://127.0.0.1/log" PrintPanel="t" PrintText="t">
                          <Text name="t"/>
                        </DebugControl>)")
                    .Get<DebugControl>();
  const FakeHttp http;
  debug.Send("unheard");
  debug.Change();
  // Unescaped, the & and = would turn part of the message into a user_key parameter of its own.
  debug.Send("a&user_key=b c");
  ASSERT_EQ(http.Count(), 1);
  EXPECT_THAT(http.Last().request.url, HasSubstr("?plat_id=1&game_id=10007&debug_msg=a%26user_key%3Db%20c&user_key="));
}

TEST_F(Components, AScreenshotNeedsAWindow) {
  EXPECT_EQ(CaptureTool::FullScreen(), "");
  const Window window({.offscreen = true});
  EXPECT_TRUE(std::filesystem::exists(CaptureTool::FullScreen()));
}

TEST_F(Components, RemovingAForceKeepsTheOthers) {
  for (const int id : {1, 2, 100}) world().force.Put(id, {});
  Make(R"(<Test name="cheats"><Button name="remove" size="200" onClick="RemoveForce"/></Test>)");
  Tap("cheats/remove");
  EXPECT_FALSE(world().force.contains(1));
  EXPECT_TRUE(world().force.contains(2) && world().force.contains(100));
}

}  // namespace
}  // namespace quillon
