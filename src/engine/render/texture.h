// A picture in the renderer's memory, premultiplied and filtered linearly. Lives no longer than the window.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/geometry.h"

namespace quillon {

class Picture;
struct Sprite;

// Premultiplied pixels as 0xAABBGGRR, row by row from the top.
struct Texels {
  static Texels From(const Picture& picture);
  // Straight from the sprite's file, with no copy between. Throws for a damaged one.
  static Texels Load(const Sprite& sprite);

  Texels Halved() const;
  bool IsOpaque() const;
  // An upright rectangle of texels round the middle that are all opaque, and whose neighbours are too, so that
  // filtering mixes in nothing clear: the part that hides what lies beneath. Empty where the middle is not opaque.
  Rect SolidPart() const;

  glm::ivec2 size{0};
  std::vector<uint32_t> values;
};

class Texture {
 public:
  // Its pixels are unset.
  explicit Texture(glm::ivec2 size);
  explicit Texture(const Texels& texels) : Texture(texels.size) { Write({0, 0}, texels); }
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  // Into texels that no frame has drawn from since the texture was made: a frame drawn in part leaves the rest of the
  // screen as the last one drew it, from the texels that it drew from then.
  void Write(glm::ivec2 corner, const Texels& texels);
  // Beyond its edge a texture holds its last pixel, unless it is told to repeat.
  void SetRepeats(bool repeats);
  void Bind(int unit = 0) const;

  glm::ivec2 Size() const { return size_; }
  unsigned Id() const { return id_; }

  // How many texels have been written into textures so far, by any of them.
  static uint64_t TexelsWritten() { return texelsWritten_; }
  // How many textures have been let go so far. One made later may take the place of one let go and be told by the same
  // name, so while this stands still, every texture that a frame drew from holds what it held then.
  static uint64_t TexturesLetGo() { return texturesLetGo_; }

 private:
  glm::ivec2 size_;
  unsigned id_ = 0;
  static inline uint64_t texelsWritten_ = 0;
  static inline uint64_t texturesLetGo_ = 0;
};

}  // namespace quillon
