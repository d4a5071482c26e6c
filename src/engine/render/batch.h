// Gathers textured quads and draws them in order, with one call for each run that shares a texture and a state.
// Positions are in pixels from the top-left corner.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/blend.h"
#include "engine/render/shader.h"

namespace quillon {

class Batch {
 public:
  Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
  ~Batch();

  // Draws `region` over the image of `area`, cut to `clip`, which lies on whole pixels.
  void Add(const Affine& toPixels, const Rect& area, const Region& region, Color color, Blend blend, const Rect& clip);
  // Sets all the state that it needs, so anything may have drawn before it.
  void Flush(Vec2 screen);

 private:
  struct Vertex {
    float x, y, u, v;
    uint32_t color;
  };

  struct State {
    const Texture* texture = nullptr;
    bool blends = true;
    bool filters = true;
    std::optional<Rect> scissor;

    bool operator==(const State&) const = default;
  };

  struct Run {
    State state;
    int first = 0;
    int count = 0;
  };

  Shader shader_{"quad"};
  unsigned vertexArray_ = 0;
  unsigned buffer_ = 0;
  unsigned unfiltered_ = 0;  // a sampler
  std::vector<Vertex> vertices_;
  std::vector<Run> runs_;
};

}  // namespace quillon
