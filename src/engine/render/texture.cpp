/*
 * Premultiplies decoded pictures into Texels in plain memory, and copies those into GL textures.
 * From and Load both end in Premultiplied, and Halved and SolidPart work on texels without GL.
 * Texture needs a current GL context from its constructor to its destructor. The constructor,
 * Write and SetRepeats go through Bind, so they leave this texture bound on unit 0 and that unit
 * active.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>

#include "engine/render/picture.h"
#include "engine/render/sprite.h"
#include "engine/render/surface.h"

namespace quillon {
namespace {

constexpr int kTexelBytes = sizeof(uint32_t);
// The one format that SDL premultiplies. It has red and blue the other way round, which makes no difference to that.
constexpr uint32_t kAlphaOnTop = SDL_PIXELFORMAT_ARGB8888;

Texels Blank(glm::ivec2 size) { return {size, std::vector<uint32_t>(static_cast<size_t>(size.x) * size.y)}; }

Surface ViewOf(const Texels& texels) {
  // The cast lets Halved write through a view as well as read; the view owns no pixels, so the
  // texels must outlive it.
  return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(texels.values.data()), texels.size.x,
                                                texels.size.y, 8 * kTexelBytes, texels.size.x * kTexelBytes,
                                                kAlphaOnTop));
}

// From RGBA rows `pitch` bytes apart.
Texels Premultiplied(glm::ivec2 size, const void* pixels, int pitch) {
  Texels texels = Blank(size);
  SDL_PremultiplyAlpha(size.x, size.y, kAlphaOnTop, pixels, pitch, kAlphaOnTop, texels.values.data(),
                       size.x * kTexelBytes);
  return texels;
}

}  // namespace

Texels Texels::From(const Picture& picture) {
  return Premultiplied({picture.Width(), picture.Height()}, picture.Bytes().data(), picture.Width() * kTexelBytes);
}

Texels Texels::Load(const Sprite& sprite) {
  if (sprite.file.empty()) return From(Picture::Load(sprite));
  const Surface rgba = DecodeRgba(sprite);
  return Premultiplied({rgba->w, rgba->h}, rgba->pixels, rgba->pitch);
}

Texels Texels::Halved() const {
  // Rounds up, so 5 by 3 becomes 3 by 2 and a side of 1 stays 1.
  Texels half = Blank((size + 1) / 2);
  SDL_SoftStretchLinear(ViewOf(*this).get(), nullptr, ViewOf(half).get(), nullptr);
  return half;
}

bool Texels::IsOpaque() const {
  // Alpha is the top byte, so the comparison holds for alpha 255 whatever the colours below it. No
  // texels at all count as opaque.
  return std::ranges::all_of(values, [](uint32_t texel) { return texel >= 0xFF000000; });
}

Rect Texels::SolidPart() const {
  const auto opaque = [this](int x, int y) { return values[static_cast<size_t>(y) * size.x + x] >= 0xFF000000; };
  const glm::ivec2 middle = size / 2;
  if (values.size() != static_cast<size_t>(size.x) * size.y || size.x < 1 || size.y < 1 ||
      !opaque(middle.x, middle.y)) {
    return {};
  }
  // Widens along the middle row first, then adds rows that are opaque over that whole width. Right
  // and bottom are one past the last texel.
  int left = middle.x;
  int right = middle.x + 1;
  while (left > 0 && opaque(left - 1, middle.y)) --left;
  while (right < size.x && opaque(right, middle.y)) ++right;
  const auto rowIsOpaque = [&](int y) {
    for (int x = left; x < right; ++x) {
      if (!opaque(x, y)) return false;
    }
    return true;
  };
  int top = middle.y;
  int bottom = middle.y + 1;
  while (top > 0 && rowIsOpaque(top - 1)) --top;
  while (bottom < size.y && rowIsOpaque(bottom)) ++bottom;
  // Beyond the picture's own edge, filtering finds its last texel again; within it, the one beside.
  const Rect solid{{left + (left > 0 ? 1 : 0), top + (top > 0 ? 1 : 0)},
                   {right - (right < size.x ? 1 : 0), bottom - (bottom < size.y ? 1 : 0)}};
  // Opaque columns 3 to 7 of 10 give left 3 and right 8, trimmed to 4 and 7.
  return solid.Empty() ? Rect{} : solid;
}

Texture::Texture(glm::ivec2 size) : size_(size) {
  glGenTextures(1, &id_);
  Bind();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // Only level 0 exists, and GL's default minifying filter wants mipmaps: without this the texture
  // would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  SetRepeats(false);
}

Texture::~Texture() {
  // A texture made later may take this one's place in memory, and hold other pixels.
  ++texturesLetGo_;
  glDeleteTextures(1, &id_);
}

void Texture::Write(glm::ivec2 corner, const Texels& texels) {
  texelsWritten_ += texels.values.size();
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, texels.size.x, texels.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  texels.values.data());
}

void Texture::SetRepeats(bool repeats) {
  Bind();
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

void Texture::Bind(int unit) const {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, id_);
}

}  // namespace quillon
