#include "engine/render/sprite_stock.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/picture.h"
#include "engine/render/sprite.h"

namespace quillon {
namespace {

constexpr float kFewestPixels = 400 * 400;  // anything smaller decodes in about a millisecond
constexpr float kMostBytes = 32 << 20;

SpriteStock::Pixels Shrunk(SpriteStock::Pixels pixels, int halvings) {
  for (; pixels.halvings < halvings; ++pixels.halvings) {
    if (std::min(pixels.texels.size.x, pixels.texels.size.y) > 1) pixels.texels = pixels.texels.Halved();
  }
  return pixels;
}

SpriteStock::Pixels Decode(const Sprite& sprite, int halvings) {
  SpriteStock::Pixels pixels{Texels::From(Picture::Load(sprite))};
  pixels.opaque = pixels.texels.IsOpaque();
  return Shrunk(std::move(pixels), halvings);
}

}  // namespace

bool SpriteStock::Receive() {
  if (delivery_.valid() && delivery_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    shelf_.merge(delivery_.get());
  }
  return !delivery_.valid();
}

void SpriteStock::Order(std::span<const Sprite* const> sprites, int halvings) {
  if (!Receive()) return;
  std::vector<const Sprite*> wanted;
  for (const Sprite* sprite : sprites) {
    const float pixels = sprite->size.x * sprite->size.y;
    const float bytes = std::ldexp(pixels * Picture::kChannels, -2 * halvings);
    if (sprite->file.empty() || pixels < kFewestPixels || bytes_ + bytes > kMostBytes) continue;
    if (!ordered_.insert(sprite).second) continue;
    bytes_ += bytes;
    wanted.push_back(sprite);
  }
  if (wanted.empty()) return;
  delivery_ = std::async(std::launch::async, [this, halvings, wanted = std::move(wanted)] {
    Shelf decoded;
    for (const Sprite* sprite : wanted) {
      if (stopping_) break;
      try {
        decoded.emplace(sprite, Decode(*sprite, halvings));
      } catch (const std::exception&) {
        // Take meets the same error, on the thread that can report it.
      }
    }
    return decoded;
  });
}

SpriteStock::Pixels SpriteStock::Take(const Sprite& sprite, int halvings) {
  Receive();
  const auto stocked = shelf_.find(&sprite);
  if (stocked == shelf_.end() || stocked->second.halvings > halvings) return Decode(sprite, halvings);
  if (stocked->second.halvings < halvings) return Shrunk(stocked->second, halvings);
  return std::move(shelf_.extract(stocked).mapped());
}

}  // namespace quillon
