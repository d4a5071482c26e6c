/*
 * Drives a whole stage from XML text: Load builds nodes under the root, Step advances time by one
 * frame, and pointer calls play the finger. Behaviours, routines and tweens append to one shared
 * list of calls, so tests can compare what ran and in which order. The Scene fixture registers
 * Probe before anything is loaded and empties that list; the List fixture adds a long scrolling
 * list on top.
 */
#include <gmock/gmock.h>

#include "engine/scene/fields.h"
#include "engine/scene/stage.h"
#include "engine/widgets/button.h"
#include "engine/widgets/list_view.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "support/logged_errors.h"

namespace quillon {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

std::vector<std::string> calls;

class Probe : public Behaviour {
 public:
  // Ties attribute names in the XML to members. The action is what a Button's onClick="Ping" looks
  // up by name.
  void Describe(Fields& fields) override {
    fields.Value("throws", throws);
    fields.Reference("other", other);
    fields.Action("Ping", [this] { Note("ping"); });
  }

  bool throws = false;
  Handle<Node> other;

 protected:
  void OnCreate() override { Note("create"); }
  void OnStart() override { Note("start"); }
  void OnDestroy() override { Note("destroy"); }
  void OnFrame(float) override {
    // Child throws for a name it cannot find, so a throwing probe never gets to note its frame.
    if (throws) node().Child("nothing");
    Note("frame");
  }

 private:
  void Note(std::string_view what) { calls.push_back(fmt::format("{} {}", node().Name(), what)); }
};

class Scene : public testing::Test {
 protected:
  Scene() {
    stage.registry.Add<Probe>();
    calls.clear();
  }

  Node& Load(std::string_view xml) { return stage.InstantiateText(xml, stage.Root()); }
  Node& At(std::string_view path) { return stage.Root().Child(path); }
  // Hands over the calls so far and leaves the list empty, so the next check sees only newer ones.
  static std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }

  void Run(float seconds) {
    // Rounds instead of truncating, so a float slightly below a whole number loses no frame: 0.3 s
    // gives 3 frames of 0.1 s.
    for (int frames = static_cast<int>(std::lround(seconds * 10)); frames > 0; --frames) stage.Step(0.1f);
  }
  void Drag(Vec2 from, Vec2 to) {
    stage.input.PointerDown(from);
    stage.input.PointerMove(to);
    // Time passes between the move and the release, so each drag or tap also runs one frame of
    // 0.05 s.
    stage.Step(0.05f);
    stage.input.PointerUp(to);
  }
  void Tap(Vec2 point) { Drag(point, point); }

  Stage stage;
};

TEST_F(Scene, ABehaviourIsCreatedWhenFirstShownAndDestroyedAtTheFramesEnd) {
  Load(R"(<Probe name="a"><Probe name="b" active="false" other=".."/></Probe>)");
  stage.Step(0.1f);
  EXPECT_THAT(TakeCalls(), ElementsAre("a create", "a start", "a frame"));

  const Handle<Node> b = &At("a/b");
  b->SetActive(true);
  EXPECT_EQ(b->Get<Probe>().other.Get(), &At("a"));
  // Destroy only marks the node. The handle stays valid and both probes still get their frame in
  // the next step, after which the parent is destroyed before its child.
  At("a").Destroy();
  EXPECT_TRUE(b);
  stage.Step(0.1f);
  EXPECT_THAT(TakeCalls(), ElementsAre("b create", "b start", "a frame", "b frame", "a destroy", "b destroy"));
  EXPECT_THROW(b->Name(), Error);
}

TEST_F(Scene, AnErrorEndsOneCallbackOnly) {
  ExpectError(R"("a" has no child "nothing")");
  Load(R"(<Probe name="a" throws="true"/><Probe name="b"/>)");
  stage.Step(0.1f);
  // The probe "b" comes after the one that throws, so its frame shows that the step carried on.
  EXPECT_THAT(calls, testing::Contains("b frame"));
}

TEST_F(Scene, ABrokenFileNamesItsLineAndBuildsNothing) {
  const std::pair<std::string, std::string> cases[] = {
      {R"(<Prob name="b"/>)", "no element <Prob>"},
      {R"(<Probe name="b" thows="true"/>)", "no attribute \"thows\""},
      {R"(<Node name="b" size="wide"/>)", "no number"},
      {R"(<Probe name="b" other="c"/>)", "no child \"c\""},
      {R"(<Button name="b" onClick="Pong"/>)", "no action \"Pong\""},
      {R"(<Node name="b" style="bold"/>)", "no style"},
      {R"(<Node name="b" at="$x 0"/>)", "no parameter or constant"},
      {R"(<Template name="t" use="t"/><Node name="b" use="t"/>)", "without end"},
      {R"(<Node name=b/>)", "attribute"},
  };
  for (const auto& entry : cases) {
    EXPECT_THAT([&] { Load("<Probe name=\"a\">\n" + entry.first + "\n</Probe>"); },
                testing::ThrowsMessage<Error>(testing::AllOf(HasSubstr("text:2: "), HasSubstr(entry.second))));
  }
  EXPECT_EQ(stage.Root().ChildCount(), 0);
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Scene, TemplatesTakeParametersAndChildrenAndAnElementOverrulesItsStyle) {
  Node& card = Load(R"(
    <Constants wide="300"/>
    <Style name="big" size="$wide 200"/>
    <Template name="frame" params="side=10" style="big"><Node name="under" size="$side"/><Slot/><Node name="over"/></Template>
    <Node name="card" use="frame" side="40" height="50"><Node name="own"/></Node>)");
  // The style gives 300 by 200 and the element's own height of 50 wins over it. For the first
  // child, side="40" replaces the default 10, and a single number sets both width and height. The
  // card's own child takes the place of the Slot, between "under" and "over".
  EXPECT_EQ(card.Size(), Vec2(300, 50));
  EXPECT_EQ(card.ChildAt(0).Size(), Vec2(40, 40));
  EXPECT_EQ(card.ChildAt(1).Name(), "own");
  EXPECT_EQ(card.Clone(stage.Root()).ChildAt(2).Name(), "over");
}

TEST_F(Scene, LayoutFollowsTheActiveChildrenAndTheWindow) {
  Load(R"(
    <Node name="column" anchor="bottom-right" size="400 fit" layout="column" padding="10" gap="5">
      <Node name="row" size="fill 30" layout="row" gap="20">
        <Node name="fixed" size="60 10" anchor="left"/><Node name="rest" grow="1" height="fill"/>
      </Node>
      <Node name="grid" size="fill fit" layout="grid" columns="2" gap="20">
        <Node name="a" height="10"/><Node name="b" height="15"/><Node name="c" height="10"/>
      </Node>
    </Node>)");
  // The canvas is 1080 by 1920. The grid's rows are as high as their tallest cells, so it needs 15
  // + 20 + 10 = 45, and the column needs 10 + 30 + 5 + 45 + 10 = 100, measured up from the bottom
  // edge.
  EXPECT_EQ(At("column").CanvasBounds(), (Rect{{680, 1820}, {1080, 1920}}));
  EXPECT_EQ(At("#fixed").CanvasBounds(), (Rect{{690, 1840}, {750, 1850}}));
  EXPECT_EQ(At("#rest").CanvasBounds(), (Rect{{770, 1830}, {1070, 1860}}));
  // Each grid cell is (380 - 20) / 2 = 180 wide. The grid starts at 1865, so its second row starts
  // at 1865 + 15 + 20 = 1900.
  EXPECT_EQ(At("#c").CanvasBounds(), (Rect{{690, 1900}, {870, 1910}}));

  At("#a").SetActive(false);
  stage.Resize({540, 1200});
  // Without "a", "c" moves up to the second cell of the only row, at 690 + 180 + 20 = 890. The
  // canvas keeps its width of 1080 and becomes 2400 high, and the column shrinks to 70, which puts
  // the grid at 2375.
  EXPECT_EQ(At("#c").CanvasBounds(), (Rect{{890, 2375}, {1070, 2385}}));
}

Routine Steps() {
  calls.emplace_back("first");
  co_await Seconds{0.3f};
  calls.emplace_back("second");
  co_await Seconds{1};
  calls.emplace_back("third");
}

TEST_F(Scene, RoutinesAndTweensEndWithTheirOwner) {
  Node& node = Load(R"(<Button name="a"/>)");
  node.Get<Button>().StartRoutine(Steps());
  TweenMove(node, {10, 0, 0}, 0.3f).OnComplete([] { calls.emplace_back("moved"); });
  TweenScale(node, Vec3(2), 0.2f).Tag("grow").OnComplete([] { calls.emplace_back("grown"); });
  TweenFade(node, 0, 1).OnComplete([] { calls.emplace_back("faded"); });
  // A killed tween does not complete, so "grown" must never show up although its 0.2 s pass.
  KillTweens("grow");
  Run(0.2f);
  EXPECT_THAT(TakeCalls(), ElementsAre("first"));
  Run(0.1f);
  EXPECT_THAT(TakeCalls(), ElementsAre("second", "moved"));
  EXPECT_EQ(node.position.x, 10);
  node.Destroy();
  // Runs well past the 1.3 s at which "third" was due and the end of the fade; neither may happen
  // once the node is gone.
  Run(2);
  EXPECT_THAT(calls, IsEmpty());
}

TEST_F(Scene, ATapReachesTheTopmostTargetEvenIfItIsDrawnSmall) {
  Load(R"(
    <Button name="raised" at="500 0" size="200" layer="1" onClick="Ping"><Probe/></Button>
    <Button name="covered" size="200" onClick="Ping"><Probe/></Button>
    <Node name="sheet" fill="0" blocks="true">
      <Button name="small" at="290 290" size="20" onClick="Ping"><Probe/></Button>
      <Button name="off" at="0 600" size="200" interactable="false" onClick="Ping"><Probe/></Button>
    </Node>)");
  // In order: the sheet blocks "covered"; "raised" lies above the sheet thanks to its layer;
  // "small" is hit 50 from its centre at 300, though it is drawn only 10 to each side, but not at
  // 60; "off" does not react.
  for (const Vec2 point : {Vec2(100, 100), {600, 100}, {350, 300}, {360, 300}, {100, 700}}) Tap(point);
  // The probes also note their creation, start and frames, which do not matter here.
  std::erase_if(calls, [](const std::string& call) { return !call.ends_with("ping"); });
  EXPECT_THAT(calls, ElementsAre("raised ping", "small ping"));
}

TEST_F(Scene, ASliderFollowsTheFingerWithinItsRange) {
  auto& slider = Load(R"(<Slider name="s" size="200 60" min="1" max="5" wholeNumbers="true"/>)").Get<Slider>();
  Tap({105, 30});
  // 105 of 200 is just past the middle of the range 1 to 5 and rounds to 3. The drag below ends
  // far outside the slider and must stop at 5.
  EXPECT_EQ(slider.Value(), 3);
  Drag({105, 30}, {900, 30});
  EXPECT_EQ(slider.Value(), 5);
}

class List : public Scene {
 protected:
  List() {
    list.Init(100'000, [this](int index, Node& row) {
      row.SetName(std::to_string(index));
      // A row may be filled again for another index. Without the clearing, one tap would report
      // the earlier indices as well.
      row.Get<Button>().onClick.Clear();
      row.Get<Button>().onClick.Add([this, index] { tapped.push_back(index); });
    });
  }

  // Rows are 180 high with a gap of 20, so row i starts at 200 * i in a view 500 high. This member
  // must stay above scroll, which is initialised from it.
  ListView& list = Load(R"(
    <ScrollView name="list" size="500"><ListView/>
      <Node name="Viewport" fill="0" clips="true"><Node name="Content" width="fill" gap="20">
        <Button name="item" size="fill 180" active="false"/>
      </Node></Node>
    </ScrollView>)")
                       .Get<ListView>();
  ScrollView& scroll = list.node().Get<ScrollView>();
  std::vector<int> tapped;
};

TEST_F(List, HoldsOnlyTheRowsInViewAndClipsTheirTaps) {
  list.MoveTo(50'000);
  Tap({250, 300});
  // Row 50002 spans 400 to 580, so this tap would hit it if the viewport did not clip at 500.
  Tap({250, 550});
  list.MoveTo(99'999);
  // The list cannot scroll past its end, so the last row sits at the bottom, from 320 to 500,
  // rather than at the top.
  Tap({250, 490});
  EXPECT_THAT(tapped, ElementsAre(50'001, 99'999));
  EXPECT_LE(scroll.Content().ChildCount(), 5);

  list.SetCount(2, false);
  Tap({250, 10});
  EXPECT_EQ(tapped.back(), 0);
}

TEST_F(List, ADragIsNeverATapGlidesOnAndSpringsBack) {
  // The row moves along with the finger, so the release is still over the row that was pressed.
  // Even so, it must not count as a tap.
  Drag({250, 170}, {250, 20});
  EXPECT_EQ(scroll.Offset().y, 150);
  Run(3);
  EXPECT_GT(scroll.Offset().y, 300);

  scroll.ScrollToTop();
  // Pulling down at the top moves the offset below 0, and it has to return to exactly 0.
  Drag({250, 20}, {250, 170});
  EXPECT_LT(scroll.Offset().y, 0);
  Run(2);
  EXPECT_EQ(scroll.Offset().y, 0);
  EXPECT_THAT(tapped, IsEmpty());
}

TEST(Tree, CountsHeadersAndTheRowsOfExpandedGroups) {
  TreeCounter tree;
  tree.AddGroup(2, true);
  tree.AddGroup(3, true);
  EXPECT_EQ(tree.ItemCount(), 7);
  // Group 0 takes indices 0 to 2, its header and two rows, so index 3 is the header of group 1.
  EXPECT_EQ(tree.Locate(3)->child, TreeCounter::kHeader);
  tree.ToggleExpanded(0);
  // With group 0 collapsed to its header, group 1 has its header at 1 and its rows at 2 to 4.
  // Index 4 is thus its child 2, counted from 0, and 5 is past the end.
  EXPECT_EQ(tree.Locate(4)->group, 1);
  EXPECT_EQ(tree.Locate(4)->child, 2);
  EXPECT_FALSE(tree.Locate(5));
  EXPECT_FALSE(tree.Locate(-1));
}

}  // namespace
}  // namespace quillon
