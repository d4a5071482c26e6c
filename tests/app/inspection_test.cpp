/*
 * Spoils sheets on the live stage and checks the messages that InspectScreen() returns. Each test
 * first asserts that the list is empty, so whatever it matches afterwards comes from the change
 * the test itself made. The sheets are either markup instantiated under the stage root or the
 * game's own panels opened by taps. ElementsAre fixes both the number and the order of the
 * messages, so one extra finding fails a test as surely as a lost one.
 */
#include "engine/scene/stage.h"
#include "gallery/gallery.h"
#include "support/game_test.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"
#include "ui/messages/fun_tips_panel.h"

namespace quillon {
namespace {

using Inspection = GameTest;

// Each child of the sheet is sound now and is given one fault below. Cover has the place and size
// of Btn and blocks taps, but does no harm while it is inactive.
TEST_F(Inspection, NamesEachFaultOfASheetThatWasSound) {
  Start();
  const Node& sheet = Stage::Current().InstantiateText(R"(
    <Image name="Sheet" sprite="ui/panel" anchor="center" size="800" layer="60000">
      <Image name="Picture" sprite="rs/1" at="40 40"/>
      <Text name="Name" text="青禾" at="40 240"/>
      <Text name="Boxed" text="青禾" at="40 320" size="200 50"/>
      <Text name="Loose" text="青禾" at="500 400"/>
      <Button name="Btn" at="40 500" size="200"/>
      <Node name="Cover" at="40 500" size="200" blocks="true" active="false"/>
    </Image>)",
                                                       Stage::Current().Root());
  ASSERT_THAT(InspectScreen(), IsEmpty());

  SetSprite(sheet, "Picture", ImageManager::GetSprite("rs/none"));
  // U+10FFFD is a private-use code point, which stands for no character that a font would be
  // expected to draw.
  SetText(sheet, "Name", "青\U0010FFFD");
  SetText(sheet, "Boxed", "一个名字长得写不下的世界");
  // Loose has no size in the markup, unlike Boxed with its 200 by 50, and is still held to a box.
  SetText(sheet, "Loose", "一个名字长得写不下的世界");
  SetActive(sheet, "Cover", true);
  // The messages come in the order of the children in the markup.
  EXPECT_THAT(InspectScreen(),
              ElementsAre(HasSubstr("Picture: its sprite is missing"), HasSubstr("Name: the font lacks"),
                          HasSubstr("Boxed: \"一个名字长得写不下的世界\" leaves its box"),
                          HasSubstr("Loose: \"一个名字长得写不下的世界\" leaves its box"),
                          testing::ContainsRegex("Btn: a tap on it reaches .*Cover")));
}

// Nine bare digits pass and ten do not: 999999999 is accepted, 1000000000 is reported. The eleven
// digits of 92233720368亿 pass too, because the figure is shortened with a unit.
TEST_F(Inspection, SeesANumberOfMoreThanNineDigits) {
  Start();
  const Node& sheet = Stage::Current().InstantiateText(R"(
    <Image name="Sheet" sprite="ui/panel" anchor="center" size="800" layer="60000" layout="column">
      <Text name="Stock" text="灵元:999999999"/>
      <Text name="Power" text="攻击力:92233720368亿"/>
    </Image>)",
                                                       Stage::Current().Root());
  ASSERT_THAT(InspectScreen(), IsEmpty());
  SetText(sheet, "Power", "攻击力:9223372036854775807");
  SetText(sheet, "Stock", "灵元:1000000000 本源:5");
  // Stock comes first although Power was changed first, so the order follows the sheet and not the
  // edits.
  EXPECT_THAT(InspectScreen(), ElementsAre(HasSubstr("Stock: \"灵元:1000000000 本源:5\" has a number"),
                                           HasSubstr("Power: \"攻击力:9223372036854775807\" has a number")));
}

// Clears the veiled flag on a node and on everything below it, which brings back the sheets hidden
// beneath another one.
void Unveil(Node& node) {
  node.veiled = false;
  for (Node* child : node.Children()) Unveil(*child);
}

// The cloud sheet, opened from the settings, is as wide as they are; the question of a new world is narrower.
TEST_F(Inspection, SeesASheetThatShowsBeneathTheOneOpenedFromIt) {
  Start();
  Tap("btn_setting");
  Tap("Btn_Cloud");
  Wait(0.5f);
  ASSERT_THAT(InspectScreen(), IsEmpty());
  EXPECT_TRUE(At("SettingPanel/Paper").veiled);

  // With the veils gone, two sheets show at once, and that gives two findings: a button of the
  // lower sheet is visible, and the screen is dimmed twice.
  Unveil(Stage::Current().Root());
  EXPECT_THAT(InspectScreen(), ElementsAre(HasSubstr("SettingPanel/Btn_Close: shows beneath Panels/CloudPanel"),
                                           HasSubstr("CloudPanel: dims the screen again over Panels/SettingPanel")));

  Tap("CloudPanel/Btn_Close");
  EXPECT_FALSE(At("SettingPanel/Paper").veiled);
  Tap("SettingPanel/Btn_Restart");
  Wait(0.5f);
  // The narrower question veils nothing: the settings stay visible around it and its own backdrop
  // does the dimming.
  EXPECT_FALSE(At("SettingPanel/Paper").veiled);
  EXPECT_FALSE(At("TwoPanel/Backdrop").veiled);
  EXPECT_THAT(InspectScreen(), IsEmpty());
}

// A notice of two lines over a sheet, at the window's foot, and then where it would cover the sheet's name.
TEST_F(Inspection, SeesWhatCoversTheNameOfASheet) {
  Start();
  Tap("btn_road");
  FunTipsPanel::nInstace->ShowTips(Tables().funcItem[C_Enume::Func_Item::天演].tips);
  Wait(0.5f);
  ASSERT_THAT(InspectScreen(), IsEmpty());

  Node& banner = At("FunTipsPanel/Banner");
  // An anchor of y 0 is the top edge of the window, so the banner now hangs 60 units below it.
  banner.EditBox().anchor = {0.5f, 0};
  banner.position = {0, 60, 0};
  EXPECT_THAT(InspectScreen(), ElementsAre(HasSubstr("FunTipsPanel/Banner: covers the name of Panels/RoadPanel")));
}

// Drawing order decides what lies under the bar. Beneath is declared before Bar and Above after
// it, so Above may stand at y 60, within the bar's height of 160, without a message.
TEST_F(Inspection, NamesATextUnderABarAndWhatRunsOutOfTheWindow) {
  Start();
  Node& view = Stage::Current().InstantiateText(R"(
    <Node name="View" fill="0" layer="60000">
      <Text name="Beneath" text="青禾" at="100 400"/>
      <Button name="Edge" at="800 600" size="200"/>
      <Image name="Bar" sprite="ui/panel" size="fill 160"><Bar/></Image>
      <Text name="Above" text="青禾" at="100 60"/>
    </Node>)",
                                                Stage::Current().Root());
  ASSERT_THAT(InspectScreen(), IsEmpty());

  view.Child("Beneath").position.y = 100;
  view.Child("Edge").position.x = 1000;
  EXPECT_THAT(InspectScreen(), ElementsAre(HasSubstr("View/Beneath: \"青禾\" lies under Bar"),
                                           HasSubstr("View/Edge: it runs out of the window")));

  // A text with no alpha cannot be seen, so it is no longer reported although it still lies under
  // the bar. Edge now leaves by the left side instead of the right.
  view.Child("Beneath").tint.a = 0;
  view.Child("Edge").position.x = -100;
  EXPECT_THAT(InspectScreen(), ElementsAre(HasSubstr("View/Edge: it runs out of the window")));
}

}  // namespace
}  // namespace quillon
