#include "engine/render/atlas.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/parallel.h"
#include "engine/render/font.h"
#include "engine/render/sprite.h"

namespace quillon {
namespace {

constexpr int kPageSize = 2048;
constexpr size_t kMostPages = 4;
constexpr int kLargestPacked = 320;
constexpr int kShelfStep = 8;
constexpr uint64_t kIdleFrames = 3600;
constexpr int kMostHalvings = 5;
// Linear filtering shrinks cleanly to about half; beyond that it skips pixels, and a halved copy takes over.
constexpr float kHalveBelow = 0.53f;
// Fewer new glyphs than this are rasterised faster on one thread than the others take to start.
constexpr size_t kFewestShared = 16;
constexpr size_t kMostThreads = 8;
// Roughly what one thread takes to make a glyph, an outlined one, and a pixel of a sprite's file, in microseconds.
constexpr double kGlyphMicros = 30;
constexpr double kOutlinedGlyphMicros = 100;
constexpr double kPixelMicros = 0.025;
// More than this, and a frame that may be held is drawn once what it lacks has been made on other threads.
constexpr double kMostMicrosAtOnce = 6000;
// At 30 frames a second, what is made aside has a tenth of a second before the frame waits for it.
constexpr int kMostHeldFrames = 3;

int HalvingsFor(float scale) {
  int halvings = 0;
  for (; scale < kHalveBelow && halvings < kMostHalvings; scale *= 2) ++halvings;
  return halvings;
}

// Filtering reads one texel beyond the edge, and must find there what a texture of its own would give.
Texels WithRim(const Texels& inner) {
  Texels outer{.size = inner.size + 2};
  outer.values.reserve(static_cast<size_t>(outer.size.x) * outer.size.y);
  for (int y = -1; y <= inner.size.y; ++y) {
    const uint32_t* row = &inner.values[static_cast<size_t>(std::clamp(y, 0, inner.size.y - 1)) * inner.size.x];
    outer.values.push_back(row[0]);
    outer.values.insert(outer.values.end(), row, row + inner.size.x);
    outer.values.push_back(row[inner.size.x - 1]);
  }
  return outer;
}

// White ink in a clear margin of one pixel.
Texels Inked(const GlyphBitmap& bitmap) {
  // Thin strokes that straddle two pixels would look paler than they are.
  static const auto ink = [] {
    constexpr float kGamma = 0.8f;
    std::array<uint32_t, 256> table{};
    for (size_t i = 0; i < table.size(); ++i) {
      table[i] = 0x01010101U * static_cast<uint32_t>(std::lround(255 * std::pow(static_cast<float>(i) / 255, kGamma)));
    }
    return table;
  }();
  Texels texels{.size = bitmap.size + 2};
  const size_t pitch = texels.size.x;
  texels.values.resize(pitch * texels.size.y);
  const uint8_t* coverage = bitmap.coverage.data();
  for (int y = 1; y <= bitmap.size.y; ++y) {
    uint32_t* row = &texels.values[y * pitch];
    for (int x = 1; x <= bitmap.size.x; ++x) row[x] = ink[*coverage++];
  }
  return texels;
}

GlyphBitmap Rasterise(const Font& font, Atlas::GlyphKey key) {
  const auto pixels = [](uint64_t steps) { return static_cast<float>(steps) / Atlas::GlyphKey::kStepsPerPixel; };
  return font.Rasterise(key.code, pixels(key.size), pixels(key.outline), pixels(key.shift));
}

// The glyph's shape, and the texels that it is packed as. Any thread may make it, with faces of its own.
Atlas::InkedGlyph Ink(const Font& font, Atlas::GlyphKey key) {
  GlyphBitmap bitmap = Rasterise(font, key);
  Texels texels = Inked(bitmap);
  return {std::move(bitmap), std::move(texels)};
}

}  // namespace

void Atlas::BeginFrame() {
  ++frame_;
  const bool crowded = pages_.size() > kMostPages;
  std::erase_if(sprites_, [&](const auto& entry) {
    return entry.second.own ? frame_ - entry.second.lastFrame > kIdleFrames : crowded;
  });
  if (crowded) {
    pages_.clear();
    glyphs_.clear();
    white_ = {};
  }
  // A new page can take longer to make than a frame has to spare, so the next one is made ahead, before a frame has
  // drawn anything: the second as soon as there is a first, which is while the game starts, and each later one once
  // the last is nearly full.
  const bool nearlyFull = !shelves_.empty() && shelves_.back().next.y + shelves_.back().height > kPageSize * 3 / 4;
  if (spare_.empty() && (pages_.size() == 1 || nearlyFull)) spare_.emplace_back(glm::ivec2(kPageSize));
}

void Atlas::Expect(std::span<const std::pair<const Sprite*, float>> sprites) {
  std::vector<SpriteStock::Wanted> wanted;
  wanted.reserve(sprites.size());
  // What the atlas holds already is not decoded again, and leaves the stock's room to the rest.
  for (const auto& [sprite, scale] : sprites) {
    const int halvings = HalvingsFor(scale);
    if (!Holds(*sprite, halvings)) wanted.emplace_back(sprite, halvings);
  }
  stock_.Order(wanted);
}

void Atlas::Want(const Sprite& sprite, float scale) {
  const int halvings = HalvingsFor(scale);
  if (!Holds(sprite, halvings)) wanted_.emplace_back(&sprite, halvings);
}

bool Atlas::Holds(const Sprite& sprite, int halvings) const {
  const auto made = sprites_.find({&sprite, halvings});
  return made != sprites_.end() && made->second.region.texture;
}

void Atlas::Want(GlyphKey key) {
  if (!glyphs_.contains(std::bit_cast<uint64_t>(key))) wantedGlyphs_.push_back(key);
}

bool Atlas::Settle(bool mayHold) {
  const bool holds = mayHold && heldFrames_ < kMostHeldFrames;
  if (aside_.valid()) {
    if (holds && aside_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return Hold();
    Receive(aside_.get());
  }
  SiftWantedGlyphs();
  if (holds) {
    std::vector<SpriteStock::Wanted> lacking = stock_.Lacking(wanted_);
    double micros = 0;
    for (const GlyphKey key : wantedGlyphs_) micros += key.outline > 0 ? kOutlinedGlyphMicros : kGlyphMicros;
    for (const auto& [sprite, halvings] : lacking) micros += sprite->size.x * sprite->size.y * kPixelMicros;
    if (micros > kMostMicrosAtOnce) {
      MakeAside(std::move(lacking));
      return Hold();
    }
  }
  heldFrames_ = 0;
  RasteriseWanted();
  stock_.Prepare(wanted_);
  wanted_.clear();
  return true;
}

bool Atlas::Hold() {
  ++heldFrames_;
  wantedGlyphs_.clear();
  wanted_.clear();
  return false;
}

void Atlas::MakeAside(std::vector<SpriteStock::Wanted> sprites) {
  Aside work{.glyphs = std::exchange(wantedGlyphs_, {}), .sprites = std::move(sprites)};
  work.inked.resize(work.glyphs.size());
  work.pixels.resize(work.sprites.size());
  const size_t count = work.glyphs.size() + work.sprites.size();
  const size_t threads = ThreadsFor(count, kMostThreads);
  // Each thread has faces of its own, which are made here, on the thread that draws.
  std::array<std::vector<const Font*>, 2> faces;
  for (const bool bold : {false, true}) {
    for (const auto& face : Font::Copies(bold, threads)) faces.at(bold ? 1 : 0).push_back(face.get());
  }
  aside_ = std::async(std::launch::async, [work = std::move(work), faces = std::move(faces), count, threads]() mutable {
    // The sprites, the largest first, and then the glyphs.
    ShareOut(count, threads, [&](size_t index, size_t thread) {
      if (index < work.sprites.size()) {
        work.pixels[index] = SpriteStock::DecodeAside(work.sprites[index]);
        return;
      }
      index -= work.sprites.size();
      const GlyphKey key = work.glyphs[index];
      work.inked[index] = Ink(*faces.at(key.bold)[thread], key);
    });
    return std::move(work);
  });
}

void Atlas::Receive(Aside made) {
  stock_.Keep(made.sprites, made.pixels);
  for (size_t index = 0; index < made.glyphs.size(); ++index) {
    glyphs_[std::bit_cast<uint64_t>(made.glyphs[index])] = Pack(made.inked[index]);
  }
}

const Region& Atlas::SpriteAt(const Sprite& sprite, float scale) {
  const int halvings = HalvingsFor(scale);
  SpriteEntry& entry = sprites_[{&sprite, halvings}];
  entry.lastFrame = frame_;
  if (entry.region.texture) return entry.region;
  // A large picture that the atlas holds at another size is drawn from that copy until this one has been decoded on
  // another thread, so that the frame which first shows it larger does not wait for it.
  if (SpriteEntry* standIn = StandIn(sprite, halvings); standIn && stock_.OnItsWay(sprite, halvings)) {
    standIn->lastFrame = frame_;
    return standIn->region;
  }

  // A damaged file is reported once, and then drawn as nothing.
  SpriteStock::Pixels pixels;
  Guard([&] { pixels = stock_.Take(sprite, halvings); });
  const Texels& texels = pixels.texels;
  if (std::max(texels.size.x, texels.size.y) <= kLargestPacked) {
    entry.region = Pack(texels);
  } else {
    entry.own = std::make_unique<Texture>(texels);
    entry.region = {entry.own.get(), {{0, 0}, {1, 1}}};
  }
  entry.region.opaque = pixels.opaque;
  const Rect& whole = entry.region.coordinates;
  const Vec2 size(texels.size);
  if (!pixels.solid.Empty()) {
    entry.region.solid = {whole.min + whole.Size() * pixels.solid.min / size,
                          whole.min + whole.Size() * pixels.solid.max / size};
  }
  return entry.region;
}

Atlas::SpriteEntry* Atlas::StandIn(const Sprite& sprite, int halvings) {
  SpriteEntry* nearest = nullptr;
  int distance = 0;
  for (auto made = sprites_.lower_bound({&sprite, std::numeric_limits<int>::min()});
       made != sprites_.end() && made->first.first == &sprite; ++made) {
    const int apart = std::abs(made->first.second - halvings);
    if (!made->second.region.texture || apart == 0 || (nearest && apart >= distance)) continue;
    nearest = &made->second;
    distance = apart;
  }
  return nearest;
}

const Atlas::Glyph& Atlas::GlyphFor(GlyphKey key) {
  Glyph& glyph = glyphs_[std::bit_cast<uint64_t>(key)];
  if (glyph.region.texture) return glyph;
  glyph = Pack(Ink(Font::Get(key.bold), key));
  return glyph;
}

void Atlas::SiftWantedGlyphs() {
  const auto bits = [](GlyphKey key) { return std::bit_cast<uint64_t>(key); };
  std::sort(wantedGlyphs_.begin(), wantedGlyphs_.end(), [&](GlyphKey a, GlyphKey b) { return bits(a) < bits(b); });
  wantedGlyphs_.erase(std::unique(wantedGlyphs_.begin(), wantedGlyphs_.end(),
                                  [&](GlyphKey a, GlyphKey b) { return bits(a) == bits(b); }),
                      wantedGlyphs_.end());
  // Those that an earlier frame wanted, and that were made aside since.
  std::erase_if(wantedGlyphs_, [&](GlyphKey key) { return glyphs_.contains(bits(key)); });
}

void Atlas::RasteriseWanted() {
  const auto bits = [](GlyphKey key) { return std::bit_cast<uint64_t>(key); };
  if (wantedGlyphs_.size() >= kFewestShared) {
    const size_t threads = ThreadsFor(wantedGlyphs_.size(), kMostThreads);
    // Each thread has faces of its own.
    const std::array faces{Font::Copies(false, threads), Font::Copies(true, threads)};
    std::vector<InkedGlyph> made(wantedGlyphs_.size());
    ShareOut(made.size(), threads, [&](size_t index, size_t thread) {
      const GlyphKey key = wantedGlyphs_[index];
      made[index] = Ink(*faces.at(key.bold)[thread], key);
    });
    for (size_t index = 0; index < made.size(); ++index) glyphs_[bits(wantedGlyphs_[index])] = Pack(made[index]);
  }
  wantedGlyphs_.clear();
}

const Region& Atlas::White() {
  if (!white_.texture) {
    white_ = Pack({{1, 1}, {0xFFFFFFFF}});
    white_.opaque = true;
    white_.solid = white_.coordinates;
  }
  return white_;
}

Atlas::Glyph Atlas::Pack(const InkedGlyph& inked) {
  const GlyphBitmap& bitmap = inked.bitmap;
  return {Pack(inked.texels), {bitmap.offset - 1, bitmap.offset + bitmap.size + 1}};
}

Region Atlas::Pack(const Texels& texels) {
  const Texels rimmed = WithRim(texels);
  const glm::ivec2 corner = Reserve(rimmed.size);
  pages_.back().Write(corner, rimmed);
  const Vec2 page(kPageSize);
  return {&pages_.back(), {Vec2(corner + 1) / page, Vec2(corner + 1 + texels.size) / page}};
}

glm::ivec2 Atlas::Reserve(glm::ivec2 size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  auto shelf = std::ranges::find_if(
      shelves_, [&](const Shelf& open) { return open.height == height && open.next.x + size.x <= kPageSize; });
  if (pages_.empty() || shelf == shelves_.end()) {
    int top = shelves_.empty() ? 0 : shelves_.back().next.y + shelves_.back().height;
    if (pages_.empty() || top + height > kPageSize) {
      if (spare_.empty()) spare_.emplace_back(glm::ivec2(kPageSize));
      pages_.splice(pages_.end(), spare_);
      shelves_.clear();
      top = 0;
    }
    shelf = shelves_.insert(shelves_.end(), {{0, top}, height});
  }
  const glm::ivec2 corner = shelf->next;
  shelf->next.x += size.x;
  return corner;
}

}  // namespace quillon
