#include "engine/render/sprite_stock.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/parallel.h"
#include "engine/render/picture.h"
#include "engine/render/sprite.h"

namespace quillon {
namespace {

constexpr float kFewestPixels = 400 * 400;   // anything smaller decodes in about a millisecond
constexpr double kMostBytes = 32 << 20;      // for large sprites
constexpr double kMostSmallBytes = 8 << 20;  // and for small ones, of which the sheets of the game take 5 MB
constexpr size_t kMostThreads = 8;

bool IsLarge(const Sprite& sprite) { return sprite.size.x * sprite.size.y >= kFewestPixels; }

// The room that an ordered copy takes.
double Bytes(const Sprite& sprite, int halvings) {
  return std::ldexp(static_cast<double>(sprite.size.x) * sprite.size.y * Picture::kChannels, -2 * halvings);
}

// A picture one pixel across stays as it is.
Texels HalvedOnce(const Texels& texels) {
  return std::min(texels.size.x, texels.size.y) > 1 ? texels.Halved() : texels;
}

// Halved until it has been halved `halvings` times.
void Shrink(SpriteStock::Pixels& pixels, int halvings) {
  for (; pixels.halvings < halvings; ++pixels.halvings) pixels.texels = HalvedOnce(pixels.texels);
  pixels.solid = pixels.texels.SolidPart();
}

// A smaller copy of a stocked picture, halved from where it lies rather than from a copy of it.
SpriteStock::Pixels Shrunk(const SpriteStock::Pixels& larger, int halvings) {
  SpriteStock::Pixels pixels{
      .texels = HalvedOnce(larger.texels), .opaque = larger.opaque, .halvings = larger.halvings + 1};
  Shrink(pixels, halvings);
  return pixels;
}

SpriteStock::Pixels Decode(const Sprite& sprite, int halvings) {
  SpriteStock::Pixels pixels{Texels::Load(sprite)};
  pixels.opaque = pixels.texels.IsOpaque();
  Shrink(pixels, halvings);
  return pixels;
}

// None if the file is damaged: Take meets the error again, on the thread that can report it. On a helper thread, the
// library's storage for that thread is freed, since it frees it only for threads of its own; never on the thread that
// draws, where that storage holds the current window.
std::optional<SpriteStock::Pixels> TryDecode(const Sprite& sprite, int halvings, bool onHelper) {
  std::optional<SpriteStock::Pixels> pixels;
  try {
    pixels = Decode(sprite, halvings);
  } catch (const std::exception&) {
  }
  if (onHelper) SDL_TLSCleanup();
  return pixels;
}

// The least halved size of each sprite serves all its sizes.
std::map<const Sprite*, int> Largest(std::span<const SpriteStock::Wanted> wanted) {
  std::map<const Sprite*, int> largest;
  for (const auto& [sprite, halvings] : wanted) {
    const auto [entry, isNew] = largest.try_emplace(sprite, halvings);
    if (!isNew) entry->second = std::min(entry->second, halvings);
  }
  return largest;
}

}  // namespace

double& SpriteStock::Used(const Sprite& sprite) { return bytes_.at(IsLarge(sprite) ? 1 : 0); }

bool SpriteStock::Receive() {
  if (delivery_.valid() && delivery_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
    Shelf delivered = delivery_.get();
    // What could not be decoded gives back its room at once.
    for (const auto& [sprite, halvings] : std::exchange(underWay_, {})) {
      if (!delivered.contains(sprite)) Used(*sprite) -= Bytes(*sprite, halvings);
    }
    for (auto& [sprite, pixels] : delivered) {
      // A larger copy replaces a smaller one, and the smaller one's room is given back.
      const auto [stocked, isNew] = shelf_.try_emplace(sprite, std::move(pixels));
      if (isNew) continue;
      if (pixels.halvings < stocked->second.halvings) std::swap(stocked->second, pixels);
      Used(*sprite) -= Bytes(*sprite, pixels.halvings);
    }
  }
  return !delivery_.valid();
}

void SpriteStock::Await() {
  if (delivery_.valid()) delivery_.wait();
  Receive();
}

bool SpriteStock::OnItsWay(const Sprite& sprite, int halvings) {
  const bool idle = Receive();
  if (sprite.file.empty() || !IsLarge(sprite)) return false;
  const auto stocked = shelf_.find(&sprite);
  if (stocked != shelf_.end() && stocked->second.halvings <= halvings) return false;
  // While another order is under way, this one waits for the next frame.
  if (!idle) return true;
  const Wanted one{&sprite, halvings};
  Order({&one, 1}, std::numeric_limits<double>::infinity());
  return delivery_.valid();
}

void SpriteStock::Order(std::span<const Wanted> sprites) { Order(sprites, kMostBytes); }

void SpriteStock::Order(std::span<const Wanted> sprites, double room) {
  if (!Receive()) return;
  std::vector<Wanted> wanted;
  for (const auto& [sprite, halvings] : Largest(sprites)) {
    const double bytes = Bytes(*sprite, halvings);
    if (sprite->file.empty() || Used(*sprite) + bytes > (IsLarge(*sprite) ? room : kMostSmallBytes)) continue;
    const auto [ordered, isNew] = ordered_.try_emplace(sprite, halvings);
    if (!isNew && ordered->second <= halvings) continue;
    ordered->second = halvings;
    Used(*sprite) += bytes;
    wanted.emplace_back(sprite, halvings);
  }
  // The small ones first: they are many, quickly decoded, and what a sheet is made of.
  std::stable_partition(wanted.begin(), wanted.end(), [](const Wanted& item) { return !IsLarge(*item.first); });
  if (wanted.empty()) return;
  underWay_ = wanted;
  delivery_ = std::async(std::launch::async, [this, wanted = std::move(wanted)] {
    Shelf decoded;
    for (const auto& [sprite, halvings] : wanted) {
      if (stopping_) break;
      if (auto pixels = TryDecode(*sprite, halvings, true)) decoded.emplace(sprite, std::move(*pixels));
    }
    return decoded;
  });
}

void SpriteStock::Prepare(std::span<const Wanted> wanted) {
  halved_.clear();
  const std::vector<Wanted> lacking = Lacking(wanted);
  std::vector<Wanted> smaller;
  for (const Wanted& item : std::set<Wanted>(wanted.begin(), wanted.end())) {
    const auto stocked = shelf_.find(item.first);
    if (stocked != shelf_.end() && stocked->second.halvings < item.second) smaller.push_back(item);
  }
  const size_t count = lacking.size() + smaller.size();
  if (count < 2) return;
  std::vector<std::optional<Pixels>> decoded(lacking.size());
  std::vector<Pixels> halved(smaller.size());
  ShareOut(count, ThreadsFor(count, kMostThreads), [&](size_t index, size_t thread) {
    if (index < lacking.size()) {
      decoded[index] = TryDecode(*lacking[index].first, lacking[index].second, thread != 0);
      return;
    }
    index -= lacking.size();
    halved[index] = Shrunk(shelf_.at(smaller[index].first), smaller[index].second);
    if (thread != 0) SDL_TLSCleanup();
  });
  Keep(lacking, decoded);
  for (size_t index = 0; index < smaller.size(); ++index) halved_.emplace(smaller[index], std::move(halved[index]));
}

std::vector<SpriteStock::Wanted> SpriteStock::Lacking(std::span<const Wanted> wanted) {
  Receive();
  std::vector<Wanted> work;
  for (const auto& [sprite, halvings] : Largest(wanted)) {
    const auto stocked = shelf_.find(sprite);
    const bool held = stocked != shelf_.end() && stocked->second.halvings <= halvings;
    if (!sprite->file.empty() && !IsLarge(*sprite) && !held) work.emplace_back(sprite, halvings);
  }
  // The largest go first, so that no thread is left with a long one at the end.
  std::ranges::sort(work, std::greater{}, [](const Wanted& item) { return item.first->size.x * item.first->size.y; });
  return work;
}

std::optional<SpriteStock::Pixels> SpriteStock::DecodeAside(const Wanted& sprite) {
  return TryDecode(*sprite.first, sprite.second, true);
}

void SpriteStock::Keep(std::span<const Wanted> sprites, std::span<std::optional<Pixels>> pixels) {
  for (size_t index = 0; index < sprites.size() && index < pixels.size(); ++index) {
    if (!pixels[index]) continue;
    const Sprite& sprite = *sprites[index].first;
    const auto [stocked, isNew] = shelf_.try_emplace(&sprite, std::move(*pixels[index]));
    if (isNew) continue;
    // An ordered copy that this replaces gives back its room, and the sprite may be ordered again.
    if (ordered_.erase(&sprite) > 0) Used(sprite) -= Bytes(sprite, stocked->second.halvings);
    stocked->second = std::move(*pixels[index]);
  }
}

SpriteStock::Pixels SpriteStock::Take(const Sprite& sprite, int halvings) {
  Receive();
  if (const auto halved = halved_.find({&sprite, halvings}); halved != halved_.end()) {
    return std::move(halved_.extract(halved).mapped());
  }
  const auto stocked = shelf_.find(&sprite);
  if (stocked == shelf_.end() || stocked->second.halvings > halvings) return Decode(sprite, halvings);
  if (stocked->second.halvings < halvings) return Shrunk(stocked->second, halvings);
  if (const auto ordered = ordered_.find(&sprite); ordered != ordered_.end()) {
    Used(sprite) -= Bytes(sprite, stocked->second.halvings);
    ordered_.erase(ordered);
  }
  return std::move(shelf_.extract(stocked).mapped());
}

}  // namespace quillon
