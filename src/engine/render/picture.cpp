/*
 * Turns encoded images into tightly packed four-channel pixels and back, by way of SDL surfaces.
 * Decoding runs through AsRgba, which settles the pixel format, and FromDecoded, which copies the
 * rows; encoding runs through Encode, which gathers the library's writes in a string. Two things
 * outlive a call: the sprites kept by name, where Picture::Load looks when a sprite has no file,
 * and the function that CaptureScreen calls.
 */
#include "engine/render/picture.h"

#include <SDL_image.h>

#include <cstring>
#include <map>

#include "engine/core/arithmetic.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/surface.h"

namespace quillon {
namespace {

constexpr size_t kAlpha = 3;
constexpr uint8_t kFull = 255;

std::function<Picture()> screenSource;

struct KeptSprite {
  Sprite sprite;
  Picture picture;
};
// A map does not move its entries when others are added, so the references that KeepAsSprite
// returns stay valid.
std::map<std::string, KeptSprite> keptSprites;

// Takes over `decoded`, which is null when the decoder failed. RGBA32 stands for the byte order in
// memory, red first, whatever the machine's endianness.
Surface AsRgba(SDL_Surface* decoded, std::string_view what) {
  if (!decoded) Fail("cannot decode {}: {}", what, IMG_GetError());
  Surface owned = Own(decoded);
  if (owned->format->format == SDL_PIXELFORMAT_RGBA32) return owned;
  return Own(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0));
}

Picture FromDecoded(SDL_Surface* decoded, std::string_view what) {
  const Surface rgba = AsRgba(decoded, what);
  Picture picture(rgba->w, rgba->h);
  const size_t row = static_cast<size_t>(rgba->w) * Picture::kChannels;
  for (int y = 0; y < rgba->h; ++y) {
    // Row by row, because a surface may pad its rows: the pitch can exceed the width * 4 bytes
    // that a row takes in a Picture.
    std::memcpy(picture.Bytes().data() + y * row, static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, row);
  }
  return picture;
}

std::string Encode(const Picture& picture, uint32_t format, const std::function<int(SDL_Surface*, SDL_RWops*)>& save) {
  const Surface converted = Own(SDL_ConvertSurfaceFormat(ViewOf(picture).get(), format, 0));
  std::string bytes;
  SDL_RWops sink{};
  // SDL takes a plain function pointer, which cannot capture, so the string travels in the
  // stream's own data field.
  sink.hidden.unknown.data1 = &bytes;
  sink.write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
    return count;
  };
  sink.seek = [](SDL_RWops*, Sint64, int) { return Sint64{-1}; };
  if (save(converted.get(), &sink) != 0) Fail("cannot encode a picture: {}", IMG_GetError());
  return bytes;
}

}  // namespace

// The bytes are counted from the clamped sizes, which relies on the members being declared in this
// order. 2 by 3 gives 24 zero bytes.
Picture::Picture(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      bytes_(static_cast<size_t>(width_) * height_ * kChannels) {}

Picture Picture::Load(const Sprite& sprite) {
  if (sprite.file.empty()) return keptSprites.at(sprite.name).picture;
  return FromDecoded(IMG_Load(sprite.file.c_str()), sprite.name);
}

Surface DecodeRgba(const Sprite& sprite) { return AsRgba(IMG_Load(sprite.file.c_str()), sprite.name); }

const Sprite& KeepAsSprite(const std::string& name, Picture picture) {
  Sprite sprite{.name = name, .size = Vec2(picture.Width(), picture.Height())};
  return keptSprites.try_emplace(name, KeptSprite{std::move(sprite), std::move(picture)}).first->second.sprite;
}

Picture Picture::Decode(std::string_view bytes) {
  return FromDecoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), Count(bytes)), 1), "a picture");
}

std::optional<size_t> Picture::OffsetOf(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
  // In a picture 10 wide, pixel (3, 2) starts at (2 * 10 + 3) * 4 = 92.
  return (static_cast<size_t>(y) * width_ + x) * kChannels;
}

Color Picture::PixelAt(int x, int y) const {
  const auto at = OffsetOf(x, y);
  if (!at) return {0, 0, 0, 0};
  const auto channel = [&](size_t index) { return static_cast<float>(bytes_[*at + index]) / kFull; };
  return {channel(0), channel(1), channel(2), channel(kAlpha)};
}

void Picture::SetPixel(int x, int y, Color color) {
  auto at = OffsetOf(x, y);
  if (!at) return;
  for (const float channel : {color.r, color.g, color.b, color.a}) {
    // Rounding, unlike truncation, brings a value from PixelAt back to the byte it came from. 0.5
    // gives 127.5 and is stored as 128.
    bytes_[(*at)++] = Saturate<uint8_t>(std::round(channel * kFull));
  }
}

bool Picture::IsOpaque() const {
  for (size_t i = kAlpha; i < bytes_.size(); i += kChannels) {
    if (bytes_[i] != kFull) return false;
  }
  return true;
}

Picture Picture::RgbCopy() const {
  Picture copy = *this;
  for (size_t i = kAlpha; i < bytes_.size(); i += kChannels) copy.bytes_[i] = kFull;
  return copy;
}

std::string Picture::EncodePng() const {
  // The 0 tells the library not to close the sink, which lives on Encode's stack and has no close
  // function.
  return Encode(*this, IsOpaque() ? SDL_PIXELFORMAT_RGB24 : SDL_PIXELFORMAT_RGBA32,
                [](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); });
}

std::string Picture::EncodeJpeg(int quality) const {
  return Encode(*this, SDL_PIXELFORMAT_RGB24,
                [quality](SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, quality); });
}

std::optional<Picture> CaptureScreen() {
  if (!screenSource) return std::nullopt;
  return screenSource();
}

void SetScreenSource(std::function<Picture()> source) { screenSource = std::move(source); }

}  // namespace quillon
