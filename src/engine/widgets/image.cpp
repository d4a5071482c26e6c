/*
 * Draws a sprite, or a flat colour, into its node's rectangle. Draw settles the flip, the shown
 * share and the clip first, then hands over to the sliced, the tiled or the single-piece way of
 * drawing. These work in the node's own space, so they need not know about flipping.
 */
#include "engine/widgets/image.h"

#include <array>

#include "engine/render/painter.h"
#include "engine/scene/fields.h"

namespace quillon {

void Image::SetSprite(const Sprite* sprite) {
  // Setting null draws nothing, whereas an image that was never given a sprite fills its rectangle
  // with colour.
  spriteMissing_ = !sprite;
  if (std::exchange(sprite_, sprite) != sprite) Node::InvalidateLayout();
}

void Image::Describe(Fields& fields) {
  fields.Custom("sprite", [this](std::string_view name) {
    sprite_ = FindSprite(name);
    if (!sprite_ && !name.empty()) Fail("there is no sprite \"{}\"", name);
  });
  fields.Value("color", color);
  fields.Value("amount", amount);
  fields.Choice("mode", mode,
                {{"stretch", Mode::Stretch}, {"contain", Mode::Contain}, {"cover", Mode::Cover}, {"tile", Mode::Tile}});
  fields.Choice("blend", blend, {{"normal", Blend::Normal}, {"add", Blend::Add}});
  fields.Choice("flip", flip,
                {{"false", {false, false}},
                 {"true", {true, false}},
                 {"x", {true, false}},
                 {"y", {false, true}},
                 {"both", {true, true}}});
}

// The padding is for the node's children; the sprite lies under it too.
Vec2 Image::Preferred() const {
  if (!sprite_) return Vec2(0);
  const Box& box = node().GetBox();
  // A sliced sprite around laid-out children asks for no more than its borders, and so can shrink
  // to fit them.
  const bool wrapsChildren = sprite_->IsSliced() && box.flow != Flow::None;
  return (wrapsChildren ? sprite_->borders.Total() : sprite_->size) - box.padding.Total();
}

void Image::Draw(Painter& painter, const Placement& placement) {
  const Vec2 size = placement.size;
  // Written as a negation, the test also stops an amount that is not a number.
  if (spriteMissing_ || !(amount > 0) || size.x <= 0 || size.y <= 0) return;
  Placement own = placement;
  for (const int axis : {0, 1}) {
    if (!flip[axis]) continue;
    // Moves the origin to the far edge and turns the axis round, so the same rectangle is covered.
    // A bar flipped along x therefore fills from the right.
    own.transform.offset += own.transform.linear[axis] * size[axis];
    own.transform.linear[axis] *= -1;
  }
  const Rect shown{{0, 0}, {size.x * std::min(amount, 1.f), size.y}};
  if (!sprite_) return painter.Fill(own, shown, color, blend);

  // A sliced bar keeps its rounded end, until it is too short to hold both ends.
  const bool sliced = mode == Mode::Stretch && sprite_->IsSliced();
  // The sprite is laid out at full size and cut: at amount 0.25, a stretched image 200 wide
  // without borders shows its first 50. Cover needs the cut for what spills over.
  if (amount < 1 || mode == Mode::Cover) own.clip = own.clip.Intersection(own.transform.Bounds(shown));
  if (sliced)
    return DrawSliced(painter, own, {std::min(std::max(shown.max.x, sprite_->borders.Total().x), size.x), size.y});
  if (mode == Mode::Tile) return DrawTiled(painter, own);

  Vec2 drawn = size;
  // For a 100 by 50 sprite in a 200 by 200 node, fit is 2 and 4: Contain draws 200 by 100, Cover
  // 400 by 200, both centred.
  const Vec2 fit = size / sprite_->size;
  if (mode == Mode::Contain) drawn = sprite_->size * std::min(fit.x, fit.y);
  if (mode == Mode::Cover) drawn = sprite_->size * std::max(fit.x, fit.y);
  painter.DrawSprite(own, *sprite_, {(size - drawn) / 2.f, (size + drawn) / 2.f}, color, blend);
}

void Image::DrawSliced(Painter& painter, const Placement& placement, Vec2 size) const {
  const Vec2 leading = sprite_->borders.Leading();
  const Vec2 trailing = sprite_->borders.Total() - leading;
  // Both axes give way together, so that a round corner stays round.
  const Vec2 room = size / glm::max(sprite_->borders.Total(), 1.f);
  // Borders of 40 by 40 in a space 100 by 20 give 2.5 and 0.5, so corners are halved. The cap of 1
  // keeps them from growing.
  const float shrink = std::min({room.x, room.y, 1.f});
  const std::array from{Vec2(0), leading, sprite_->size - trailing, sprite_->size};
  const std::array to{Vec2(0), leading * shrink, size - trailing * shrink, size};
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      const auto cell = [&](const auto& cuts) {
        return Rect{{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
      };
      painter.DrawPiece(placement, *sprite_, cell(from), cell(to), color, blend);
    }
  }
}

void Image::DrawTiled(Painter& painter, const Placement& placement) const {
  const Vec2 tile = sprite_->size;
  // The clip is brought back into the node's space, so that tiles out of sight are not drawn.
  const Rect shown = placement.transform.Inverse().Bounds(placement.clip).Intersection({{0, 0}, placement.size});
  // Starts on a whole tile, so the pattern stays put as the clip moves: with tiles of 32 and a
  // clip from 70, the first is at 64.
  const Vec2 first = glm::floor(shown.min / tile) * tile;
  for (Vec2 corner = first; corner.y < shown.max.y; corner.y += tile.y) {
    for (corner.x = first.x; corner.x < shown.max.x; corner.x += tile.x) {
      // The last tile is cut, not squeezed: at 96 in a width of 100, 4 remain.
      const Vec2 piece = glm::min(tile, placement.size - corner);
      painter.DrawPiece(placement, *sprite_, {{0, 0}, piece}, {corner, corner + piece}, color, blend);
    }
  }
}

}  // namespace quillon
