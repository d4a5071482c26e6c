/*
 * Checks how a text widget breaks lines, reads markup, sizes its node, shrinks, and reports links
 * and missing glyphs. Each test builds widgets through Make on the fixture's own stage and
 * compares the layout, often as a string from Lines. The expected numbers rest on one measure: at
 * font 40 a box 160 wide holds four ideographs.
 */
#include "engine/widgets/text.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/markup.h"
#include "engine/core/utf8.h"
#include "engine/scene/stage.h"

namespace quillon {
namespace {

using testing::ElementsAre;

class TextTest : public testing::Test {
 protected:
  // At font 40 an ideograph is 40 wide and a line 50 high.
  Text& Make(std::string_view attributes, std::string text) {
    const std::string xml = fmt::format(R"(<Text name="text" font="40" {}/>)", attributes);
    // The text is set afterwards and not put into the XML, so that the tags in it reach the widget
    // and not the XML parser.
    Text& made = stage.InstantiateText(xml, stage.Root()).Get<Text>();
    made.SetText(std::move(text));
    return made;
  }

  // What is laid out, with a bar wherever a new line starts.
  static std::string Lines(const Text& text) {
    std::u32string lines;
    const auto& characters = text.Layout().characters;
    for (size_t i = 0; i < characters.size(); ++i) {
      // Line feeds stay among the characters with boxes of their own, so an empty line shows as
      // well: two line feeds between 天 and 地 give 天||地.
      if (i > 0 && characters[i].box.min.y != characters[i - 1].box.min.y) lines += U'|';
      if (!characters[i].IsBlank()) lines += characters[i].code;
    }
    return EncodeUtf8(lines);
  }

  Stage stage;
};

TEST_F(TextTest, BreaksLinesAsChineseIsSet) {
  const std::pair<const char*, const char*> cases[] = {
      {"天地玄黄宇宙", "天地玄黄|宇宙"}, {"天地玄黄，宇宙", "天地玄|黄，宇宙"}, {"天地玄《宇宙》", "天地玄|《宇宙》"},
      {"天地玄12345", "天地玄|12345"},   {"天地玄黄 宇宙", "天地玄黄|宇宙"},    {"天\n\n地", "天||地"},
      {"1234567890", "123456|7890"}};
  for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(Make(R"(size="160 400")", text)), lines);
  EXPECT_EQ(Lines(Make(R"(size="10 400")", "天地")), "天|地");
  // Twelve ideographs would fit, which would leave only 辰。 for the next line; ten are expected, so
  // that the paragraph ends in a line of four characters.
  EXPECT_EQ(Lines(Make(R"(size="480 400")", "天地玄黄宇宙洪荒日月盈昃辰。\n寒")), "天地玄黄宇宙洪荒日月|盈昃辰。|寒");
}

TEST_F(TextTest, ReadsOnlyItsOwnTagsAsMarkup) {
  const std::pair<std::string, std::string> cases[] = {
      {"<color=red>天<b>地</b></color><size=20>人", "天地人"},
      {"<i>1<2</i> <color=nonsense><size=99999>", "<i>1<2</i> <color=nonsense><size=99999>"},
      {"<<b>天<", "<天<"},
      {"<space=20>天<space=20>地<space=0><space=x>", "天地<space=0><space=x>"},
      {Plain("<b>天</b>"), "<b>天</b>"},
      {"天\xFF地", "天\uFFFD地"}};
  for (const auto& [text, shown] : cases) EXPECT_EQ(Make("", text).ShownText(), shown);
  EXPECT_EQ(Make(R"(rich="false")", "<b>天").ShownText(), "<b>天");

  const auto& nested = Make("", "<color=red>天<color=#00F>地</color>玄</color>黄").Layout().characters;
  EXPECT_EQ(nested[1].color, Color::Parse("#00F"));
  EXPECT_EQ(nested[2].color, Color::Parse("red"));
  EXPECT_EQ(nested[3].color, std::nullopt);
}

TEST_F(TextTest, ItsNodeFollowsItsContent) {
  Text& text = Make(R"(padding="5")", "天地");
  // Two ideographs take 80 by 50, plus 5 of padding on each side. Once SetWidth fixes 90, only the
  // height follows: 80 inside holds two per line, so five need three lines, 150 + 10.
  EXPECT_EQ(text.node().Size(), Vec2(90, 60));
  text.SetText("天地玄黄宇");
  EXPECT_EQ(text.node().Size(), Vec2(210, 60));
  EXPECT_FALSE(text.Overflows());
  text.node().SetWidth(90);
  EXPECT_EQ(text.node().Size(), Vec2(90, 160));
  EXPECT_EQ(Lines(text), "天地|玄黄|宇");
}

TEST_F(TextTest, ShrinksToFitAndThenEndsInAnEllipsis) {
  Text& text = Make(R"(size="160 50" shrink="32")", "天地玄黄宇");
  // Five characters need 200 at font 40, but exactly 160 at 32. Six would need 192 even at that
  // floor, so only then is the text cut.
  EXPECT_EQ(text.Layout().characters[0].size, 32);
  EXPECT_FALSE(text.Overflows());
  text.SetText("天地玄黄宇宙");
  EXPECT_EQ(Lines(text), "天地玄黄…");
  EXPECT_TRUE(text.Overflows());
  text.SetText("天地");
  EXPECT_EQ(text.Layout().characters[0].size, 40);

  EXPECT_EQ(Lines(Make(R"(size="120 100" wrap="false" shrink="40")", "天地玄黄\n宇宙")), "天地…|宇宙");
  EXPECT_TRUE(Make(R"(size="120 50")", "天地玄黄").Overflows());
}

// The room is in the text's own units, whatever the size of the character before it, and takes its share of a line.
TEST_F(TextTest, ARoomLeavesBlankAfterTheCharacterBeforeIt) {
  const auto& characters =
      Make(R"(size="200 100")", "天<space=30>地<size=20>玄<space=10></size>黄").Layout().characters;
  ASSERT_EQ(characters.size(), 4);
  // 40 + 30 gives 70. Then 地 ends at 110, 玄 at size 20 ends at 130, and the room of 10 leads to
  // 140.
  EXPECT_EQ(characters[1].box.min.x, 70);
  EXPECT_EQ(characters[3].box.min.x, 140);
  EXPECT_EQ(Lines(Make(R"(size="100 100")", "天<space=30>地")), "天|地");
}

TEST_F(TextTest, ALinkHasARectangleOnEachOfItsLines) {
  const Text& text = Make(R"(size="160 100" align="right")", "天地玄<a href=terms><color=red>黄宇宙</color></a>洪");
  const auto links = text.Links();
  ASSERT_EQ(links.size(), 1);
  EXPECT_EQ(std::tie(links[0].name, links[0].start, links[0].end), std::tuple("terms", 3, 6));
  // The second line is 120 wide and starts at 40 because it is aligned right; the link covers its
  // first two characters but not 洪.
  EXPECT_THAT(links[0].rects, ElementsAre(Rect{{120, 0}, {160, 50}}, Rect{{40, 50}, {120, 100}}));
}

TEST_F(TextTest, NamesTheCharactersThatTheFontLacks) { EXPECT_EQ(Make("", "天😀\n😀 A").MissingGlyphs(), "😀"); }

}  // namespace
}  // namespace quillon
