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

  void Write(glm::ivec2 corner, const Texels& texels);
  // Beyond its edge a texture holds its last pixel, unless it is told to repeat.
  void SetRepeats(bool repeats);
  void Bind(int unit = 0) const;

  glm::ivec2 Size() const { return size_; }
  unsigned Id() const { return id_; }

 private:
  glm::ivec2 size_;
  unsigned id_ = 0;
};

}  // namespace quillon
