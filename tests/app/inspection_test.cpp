#include "engine/scene/stage.h"
#include "gallery/gallery.h"
#include "support/game_test.h"
#include "ui/kit/children.h"
#include "ui/kit/image_manager.h"

namespace quillon {
namespace {

using Inspection = GameTest;

TEST_F(Inspection, NamesEachFaultOfASheetThatWasSound) {
  Start();
  const Node& sheet = Stage::Current().InstantiateText(R"(
    <Image name="Sheet" sprite="ui/panel" anchor="center" size="800" layer="60000">
      <Image name="Picture" sprite="rs/1" at="40 40"/>
      <Text name="Name" text="青禾" at="40 240"/>
      <Text name="Boxed" text="青禾" at="40 320" size="200 50"/>
      <Text name="Loose" text="青禾" at="600 400"/>
      <Button name="Btn" at="40 500" size="200"/>
      <Node name="Cover" at="40 500" size="200" blocks="true" active="false"/>
    </Image>)",
                                                       Stage::Current().Root());
  ASSERT_THAT(InspectScreen(), IsEmpty());

  SetSprite(sheet, "Picture", ImageManager::GetSprite("rs/none"));
  SetText(sheet, "Name", "青\U0010FFFD");
  SetText(sheet, "Boxed", "一个名字长得写不下的世界");
  SetText(sheet, "Loose", "一个名字长得写不下的世界");
  SetActive(sheet, "Cover", true);
  EXPECT_THAT(InspectScreen(),
              ElementsAre(HasSubstr("Picture: its sprite is missing"), HasSubstr("Name: the font lacks"),
                          HasSubstr("Boxed: \"一个名字长得写不下的世界\" leaves its box"),
                          HasSubstr("Loose: \"一个名字长得写不下的世界\" leaves its box"),
                          testing::ContainsRegex("Btn: a tap on it reaches .*Cover")));
}

}  // namespace
}  // namespace quillon
