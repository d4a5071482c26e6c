/*
 * Drives a text field through taps, keys, typed text and input-method compositions, then checks
 * its text, caret and events. The fixture records the three callbacks in one list, so their order
 * is tested too, and taps the field first to focus it. At font size 40 a Chinese character is 40
 * wide, so five fill the field.
 */
#include "engine/widgets/input_field.h"

#include <gmock/gmock.h>

#include "engine/scene/stage.h"

namespace quillon {
namespace {

using testing::ElementsAre;

class InputFieldTest : public testing::Test {
 protected:
  InputFieldTest() {
    field.onChange.Add([this](const std::string& text) { events.push_back("change " + text); });
    field.onEndEdit.Add([this](const std::string& text) { events.push_back("end " + text); });
    field.onSubmit.Add([this](const std::string& text) { events.push_back("submit " + text); });
    Tap({10, 50});
  }

  void Tap(Vec2 position) {
    stage.input.PointerDown(position);
    stage.input.PointerUp(position);
  }

  Stage stage;
  InputField& field = stage
                          .InstantiateText(R"(<InputField name="field" size="200 100" limit="8">
                                                <Text name="Text" fill="0" font="40"/>
                                                <Text name="Placeholder" fill="0" text="名字"/>
                                              </InputField>)",
                                           stage.Root())
                          .Get<InputField>();
  std::vector<std::string> events;
};

TEST_F(InputFieldTest, EditsByCharacterAtTheCaret) {
  field.OnKey(Key::Backspace);
  field.OnText("天地玄");
  // 45 is nearest to the boundary at 40, so the caret lands after the first character. Delete then
  // takes the one after the inserted emoji, and Backspace the emoji itself.
  Tap({45, 50});
  field.OnText("😀");
  field.OnKey(Key::Delete);
  field.OnKey(Key::Backspace);
  field.OnKey(Key::SelectAll);
  field.OnText("黄");
  field.OnKey(Key::Enter);
  EXPECT_THAT(events, ElementsAre("change 天地玄", "change 天😀地玄", "change 天😀玄", "change 天玄", "change 黄",
                                  "end 黄", "submit 黄"));
  EXPECT_FALSE(field.IsFocused());
}

TEST_F(InputFieldTest, ShowsACompositionWithoutTakingIt) {
  field.OnComposition("zhang");
  // Enter during a composition belongs to the input method, so it neither submits nor ends the
  // edit.
  field.OnKey(Key::Enter);
  EXPECT_EQ(field.label->ShownText(), "zhang");
  EXPECT_FALSE(field.placeholder->node().IsActive());
  field.OnText("张");
  field.OnComposition("san");
  // A tap outside ends the edit and drops the unfinished "san"; only Enter submits.
  Tap({900, 900});
  EXPECT_EQ(field.label->ShownText(), "张");
  EXPECT_THAT(events, ElementsAre("change 张", "end 张"));
}

TEST_F(InputFieldTest, KeepsOnlyWhatItMayHold) {
  // The line break, tab and direction override are dropped, and the limit of 8 counts the three
  // characters of "<b>", which leaves room for five more.
  field.OnText("<b>\n天\t\u202E地玄黄宇宙洪荒");
  field.OnText("日");
  EXPECT_EQ(field.GetText(), "<b>天地玄黄宇");
  EXPECT_EQ(field.label->ShownText(), field.GetText());

  field.digits = true;
  field.SetText("-1a２.3");
  EXPECT_EQ(field.GetText(), "123");
  field.SetText("");
  EXPECT_TRUE(field.placeholder->node().IsActive());
  // Only the first OnText counts: text refused for lack of room and SetText raise no event.
  EXPECT_EQ(events.size(), 1);
}

TEST_F(InputFieldTest, ScrollsToKeepTheCaretInView) {
  field.OnText("天地玄黄宇宙洪荒");
  EXPECT_FLOAT_EQ(field.CaretBounds().max.x, 200);
  // Eight characters are 320 wide, so the view is scrolled by 120. The tap falls at 275 in the
  // text, nearest to the boundary at 280, and Backspace removes the seventh character.
  Tap({155, 50});
  field.OnKey(Key::Backspace);
  EXPECT_EQ(field.GetText(), "天地玄黄宇宙荒");
  field.OnKey(Key::Home);
  EXPECT_FLOAT_EQ(field.CaretBounds().min.x, 0);
}

}  // namespace
}  // namespace quillon
