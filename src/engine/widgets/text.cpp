/*
 * Derives everything shown from the text and its style, in stages that are kept in derived_.
 * Derive reads the markup, UnwrappedSize and PreferredHeight measure the result for the node
 * layout, and Layout places the characters in the padded area. Each stage runs when first asked
 * for, and Invalidate drops them together. Draw paints the placed characters in passes and works
 * out scrolling, fades and colours afresh, so changing those needs no invalidation.
 */
#include "engine/widgets/text.h"

#include <algorithm>
#include <span>

#include "engine/core/arithmetic.h"
#include "engine/core/utf8.h"
#include "engine/render/font.h"
#include "engine/render/painter.h"
#include "engine/scene/fields.h"

namespace quillon {
namespace {

constexpr Color kDefaultShadow{0, 0, 0, 0.55f};
// In font sizes.
constexpr float kUnderlineDrop = 0.17f;
constexpr float kUnderlineWeight = 0.055f;

// How strongly a scrolling text fades at its window's left and right sides: in full once the text reaches a
// character's width beyond that side, so that it starts to fade as it starts to move.
std::pair<float, float> EdgeFades(const Placement& placement, std::span<const PlacedCharacter> characters) {
  if (characters.empty()) return {0, 0};
  const float first = placement.transform(characters.front().box.min).x;
  const float last = placement.transform(characters.back().box.max).x;
  const float width = characters.front().size * std::abs(placement.transform.linear[0][0]);
  if (width <= 0) return {0, 0};
  // With characters 30 wide, a text that starts 15 left of the window has a left fade of 0.5.
  return {std::clamp((placement.clip.min.x - first) / width, 0.f, 1.f),
          std::clamp((last - placement.clip.max.x) / width, 0.f, 1.f)};
}

}  // namespace

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate();
}

TextStyle& Text::EditStyle() {
  // This runs before the caller writes to the style. A reference kept until after the next
  // measurement or layout would change the style without dropping what was derived from it.
  Invalidate();
  return style_;
}

void Text::SetRich(bool rich) {
  rich_ = rich;
  Invalidate();
}

void Text::Invalidate() {
  if (!derived_) return;
  // The node layout can have used this text's size only if unwrapped is filled, since both
  // preferred sizes go through UnwrappedSize. The test must come before the reset, which discards
  // that trace.
  if (derived_->unwrapped) Node::InvalidateLayout();
  derived_.reset();
}

Text::Derived& Text::Derive() const {
  if (!derived_) derived_ = Derived{.styled = StyledText::Read(text_, rich_)};
  return *derived_;
}

std::string Text::ShownText() const {
  std::u32string shown;
  for (const StyledCharacter& character : Derive().styled.characters) shown += character.code;
  return EncodeUtf8(shown);
}

std::string Text::MissingGlyphs() const {
  std::u32string missing;
  for (const StyledCharacter& character : Derive().styled.characters) {
    const bool known = character.code == U'\n' || Font::Get(character.bold || style_.bold).HasGlyph(character.code);
    if (!known && missing.find(character.code) == missing.npos) missing += character.code;
  }
  return EncodeUtf8(missing);
}

Vec2 Text::UnwrappedSize() const {
  Derived& derived = Derive();
  if (!derived.unwrapped) derived.unwrapped = MeasureText(derived.styled, style_);
  return *derived.unwrapped;
}

std::optional<float> Text::PreferredWidth() const { return std::ceil(UnwrappedSize().x); }

std::optional<float> Text::PreferredHeight(float width) const {
  // A width that holds the widest line needs no wrapping, so the unwrapped height serves. Narrower
  // widths are measured, and the last one is remembered.
  if (width >= UnwrappedSize().x || !style_.wrap) return std::ceil(UnwrappedSize().y);
  Derived& derived = Derive();
  if (std::exchange(derived.wrapWidth, width) != width) {
    derived.wrappedHeight = MeasureText(derived.styled, style_, width).y;
  }
  return std::ceil(derived.wrappedHeight);
}

const TextLayout& Text::Layout() const {
  const Edges& padding = node().GetBox().padding;
  const Rect area{padding.Leading(), padding.Leading() + node().Size() - padding.Total()};
  Derived& derived = Derive();
  // The area is empty after an invalidation, so the first call lays the text out; later calls do
  // so only when the node's size or padding has changed the area. The returned reference holds the
  // new layout from then on.
  if (derived.area != area) {
    derived.layout = LayOutText(derived.styled, style_, area);
    derived.area = area;
  }
  return derived.layout;
}

std::vector<Text::Link> Text::Links() const {
  const auto& characters = Layout().characters;
  std::vector<Link> links;
  for (const std::string& name : Derive().styled.links) links.push_back({name});
  for (int i = 0; i < Count(characters); ++i) {
    if (!characters[i].link) continue;
    Link& link = links[*characters[i].link];
    const Rect& box = characters[i].box;
    // The end is one past the last character, so a link over characters 4 to 9 has start 4 and end
    // 10. A box with a different top opens a new rect, and the others stretch the last rect to the
    // right. A link with no character in the layout keeps no rects.
    if (link.rects.empty()) link.start = i;
    link.end = i + 1;
    if (link.rects.empty() || link.rects.back().min.y != box.min.y) link.rects.push_back(box);
    link.rects.back().max.x = box.max.x;
  }
  return links;
}

void Text::Describe(Fields& fields) {
  fields.Value("text", text_);
  fields.Value("font", style_.size);
  fields.Value("color", color);
  fields.Custom("align", [this](std::string_view text) { style_.align = ParseAnchor(text); });
  fields.Value("wrap", style_.wrap);
  fields.Value("shrink", style_.smallestSize);
  fields.Value("bold", style_.bold);
  fields.Value("spacing", style_.spacing);
  fields.Value("lineHeight", style_.lineHeight);
  fields.Custom("outline", [this](std::string_view text) { ReadOutline(text); });
  fields.Custom("shadow", [this](std::string_view text) { ReadShadow(text); });
  fields.Value("rich", rich_);
  // The fields reach text_, rich_ and style_ directly, past the setters that would drop the
  // derived data.
  Invalidate();
}

void Text::ReadOutline(std::string_view text) {
  const auto words = SplitWords(text);
  if (words.size() != 2) Fail("an outline is a colour and a width");
  ParseValue(words[0], outlineColor);
  ParseValue(words[1], outlineWidth);
}

void Text::ReadShadow(std::string_view text) {
  if (text == "true" || text == "false") {
    shadowColor = text == "true" ? std::optional(kDefaultShadow) : std::nullopt;
    return;
  }
  // Only the first blank splits the text, so the offset may contain blanks itself. Without an
  // offset, shadowOffset keeps its value.
  const size_t blank = text.find(' ');
  ParseValue(text.substr(0, blank), shadowColor);
  if (blank != text.npos) ParseValue(text.substr(blank + 1), shadowOffset);
}

void Text::Draw(Painter& painter, const Placement& placement) {
  if (text_.empty()) return;
  Placement own = placement;
  if (scroll) {
    const Edges& padding = node().GetBox().padding;
    // The window reaches one node height above and below the node, so that it cuts only the sides:
    // a node 50 high gets -50 to 100. The clip is taken before the transform is shifted, because
    // the window stays put while the text moves.
    const Rect window{{padding.left, -own.size.y}, {own.size.x - padding.right, 2 * own.size.y}};
    own.clip = own.clip.Intersection(own.transform.Bounds(window));
    own.transform.offset = own.transform({-*scroll, 0});
  }
  // Ink may pass a character's box a little.
  Rect seen = own.transform.Inverse().Bounds(own.clip);
  seen = {seen.min - style_.size, seen.max + style_.size};
  std::span<const PlacedCharacter> characters = Layout().characters;
  // The cut falls on the finished layout of the whole text, and the count may exceed its length.
  if (drawnCharacters) characters = characters.first(std::min(*drawnCharacters, characters.size()));
  const auto drawAll = [&](const auto& colorOf, float outline, Vec2 offset) {
    for (const PlacedCharacter& character : characters) {
      const Rect& box = character.box;
      // Stopping here relies on the characters coming in order from top to bottom.
      if (box.min.y > seen.max.y) break;
      if (box.max.y < seen.min.y || box.max.x < seen.min.x || box.min.x > seen.max.x || character.IsBlank()) continue;
      painter.DrawGlyph(own, character, colorOf(character), outline, offset);
    }
  };
  const Color fade{1, 1, 1, color.a};
  // A text that scrolls fades where its window cuts it, rather than being cut through a character.
  const auto edgeOf = [&, edges = scroll ? EdgeFades(own, Layout().characters)
                                         : std::pair{0.f, 0.f}](const PlacedCharacter& character) {
    // This also keeps a transform with no horizontal scale away from the division by width, since
    // EdgeFades gives 0 for both sides then.
    if (edges.first <= 0 && edges.second <= 0) return 1.f;
    const Rect box = own.transform.Bounds(character.box);
    const float width = style_.size * std::abs(own.transform.linear[0][0]);
    const auto share = [width](float room) { return std::clamp(room / width, 0.f, 1.f); };
    // A share is 0 at the window's side and 1 a character's width inside it. With a left fade of
    // 0.5, a character a quarter of the way in gets 1 - 0.5 * 0.75 = 0.625; the stronger fade of
    // the two sides counts.
    return std::min(1 - edges.first * (1 - share(box.min.x - own.clip.min.x)),
                    1 - edges.second * (1 - share(own.clip.max.x - box.max.x)));
  };
  const auto faded = [&](Color ink, const PlacedCharacter& character) {
    ink.a *= edgeOf(character);
    return ink;
  };
  const auto inkOf = [&](const PlacedCharacter& character) {
    // A colour from the markup keeps its own hue but still takes on the text's alpha, so that the
    // whole text fades together.
    return faded(character.color ? *character.color * fade : color, character);
  };
  // Each pass covers the whole text before the next begins, so no shadow or outline lies over a
  // neighbour's face. The shadow takes the outline's width to match the outlined shape.
  if (shadowColor)
    drawAll([&](const auto& each) { return faded(*shadowColor * fade, each); }, outlineWidth, shadowOffset);
  if (outlineWidth > 0)
    drawAll([&](const auto& each) { return faded(outlineColor * fade, each); }, outlineWidth, {0, 0});
  drawAll(inkOf, 0, {0, 0});

  if (Derive().styled.links.empty()) return;
  for (const PlacedCharacter& character : characters) {
    if (!character.link) continue;
    // At size 40 the line starts 6.8 below the baseline and is 2.2 thick. Adding the spacing to
    // its end joins it to the next character's line.
    const Vec2 start{character.box.min.x, character.baseline + character.size * kUnderlineDrop};
    const Vec2 end{character.box.max.x + style_.spacing, start.y + character.size * kUnderlineWeight};
    painter.Fill(own, {start, end}, inkOf(character));
  }
}

}  // namespace quillon
