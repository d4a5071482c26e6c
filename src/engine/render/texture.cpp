#include "engine/render/texture.h"

#include <GLES3/gl3.h>
// It builds on the header above.
#include <GLES2/gl2ext.h>
#include <SDL.h>

#include <algorithm>

#include "engine/render/picture.h"
#include "engine/render/surface.h"

namespace quillon {
namespace {

constexpr int kTexelBytes = sizeof(uint32_t);

Texels Blank(glm::ivec2 size) { return {size, std::vector<uint32_t>(static_cast<size_t>(size.x) * size.y)}; }

Surface ViewOf(const Texels& texels) {
  return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(texels.values.data()), texels.size.x,
                                                texels.size.y, 8 * kTexelBytes, texels.size.x * kTexelBytes,
                                                SDL_PIXELFORMAT_ARGB8888));
}

GLenum UploadFormat() {
  static const GLenum format = SDL_GL_ExtensionSupported("GL_EXT_texture_format_BGRA8888") ? GL_BGRA_EXT : GL_RGBA;
  return format;
}

}  // namespace

Texels Texels::From(const Picture& picture) {
  Texels texels = Blank({picture.Width(), picture.Height()});
  const int pitch = picture.Width() * kTexelBytes;
  // SDL premultiplies without caring which colour is which, as long as alpha comes last in memory.
  std::vector<uint32_t> premultiplied(texels.values.size());
  SDL_PremultiplyAlpha(picture.Width(), picture.Height(), SDL_PIXELFORMAT_ARGB8888, picture.Bytes().data(), pitch,
                       SDL_PIXELFORMAT_ARGB8888, premultiplied.data(), pitch);
  SDL_ConvertPixels(picture.Width(), picture.Height(), SDL_PIXELFORMAT_RGBA32, premultiplied.data(), pitch,
                    SDL_PIXELFORMAT_ARGB8888, texels.values.data(), pitch);
  return texels;
}

Texels Texels::Halved() const {
  Texels half = Blank((size + 1) / 2);
  SDL_SoftStretchLinear(ViewOf(*this).get(), nullptr, ViewOf(half).get(), nullptr);
  return half;
}

bool Texels::IsOpaque() const {
  return std::ranges::all_of(values, [](uint32_t texel) { return texel >= 0xFF000000; });
}

Texture::Texture(glm::ivec2 size) : size_(size) {
  glGenTextures(1, &id_);
  Bind();
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(UploadFormat()), size.x, size.y, 0, UploadFormat(),
               GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  SetRepeats(false);
}

Texture::~Texture() { glDeleteTextures(1, &id_); }

void Texture::Write(glm::ivec2 corner, const Texels& texels) {
  std::vector<uint32_t> reordered;
  if (UploadFormat() == GL_RGBA) {
    reordered.resize(texels.values.size());
    const int pitch = texels.size.x * kTexelBytes;
    SDL_ConvertPixels(texels.size.x, texels.size.y, SDL_PIXELFORMAT_ARGB8888, texels.values.data(), pitch,
                      SDL_PIXELFORMAT_RGBA32, reordered.data(), pitch);
  }
  Bind();
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, texels.size.x, texels.size.y, UploadFormat(), GL_UNSIGNED_BYTE,
                  (reordered.empty() ? texels.values : reordered).data());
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
