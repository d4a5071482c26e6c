#include "engine/render/batch.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/core/arithmetic.h"

namespace quillon {
namespace {

// From this many pixels on, sparing a software renderer the blending or the filtering is worth a call of its own.
constexpr float kLargeQuad = 128 * 128;

// Filtering changes nothing along an axis where texels fall on pixels one to one, or where there is only one.
bool NeedsFilter(Vec2 texels, Vec2 pixels, Vec2 corner) {
  constexpr float kTolerance = 0.01f;
  const auto needs = [&](int axis) {
    const bool oneToOne =
        std::abs(texels[axis] - pixels[axis]) < kTolerance && corner[axis] == std::floor(corner[axis]);
    return !oneToOne && texels[axis] > 1 + kTolerance;
  };
  return needs(0) || needs(1);
}

// With premultiplied colours, adding light is blending something that hides nothing.
uint32_t Premultiplied(Color color, Blend blend) {
  const auto byte = [](float value) { return uint32_t{Saturate<uint8_t>(value * 255 + 0.5f)}; };
  const float alpha = std::min(color.a, 1.f);
  return byte(color.r * alpha) | byte(color.g * alpha) << 8 | byte(color.b * alpha) << 16 |
         byte(blend == Blend::Add ? 0 : alpha) << 24;
}

}  // namespace

Batch::Batch() {
  glGenSamplers(1, &unfiltered_);
  glSamplerParameteri(unfiltered_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(unfiltered_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glSamplerParameteri(unfiltered_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(unfiltered_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &buffer_);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  const auto describe = [](GLuint index, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
  };
  describe(0, 2, GL_FLOAT, offsetof(Vertex, x));
  describe(1, 2, GL_FLOAT, offsetof(Vertex, u));
  describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

Batch::~Batch() {
  glDeleteSamplers(1, &unfiltered_);
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vertexArray_);
}

void Batch::Add(const Affine& toPixels, const Rect& area, const Region& region, Color color, Blend blend,
                const Rect& clip) {
  if (color.a <= 0) return;
  State state{.texture = region.texture};
  Rect source = region.coordinates;
  Vec2 first = toPixels(area.min);
  Vec2 last = toPixels(area.max);
  Vec2 across;  // the corner beside the first
  Vec2 down;    // and the one below it
  if (toPixels.linear[0].y == 0 && toPixels.linear[1].x == 0) {
    // An upright quad is cut here, so that clipping does not end the run.
    const Vec2 span = last - first;
    const Vec2 cutFirst = glm::clamp(first, clip.min, clip.max);
    const Vec2 cutLast = glm::clamp(last, clip.min, clip.max);
    const float covered = std::abs((cutLast.x - cutFirst.x) * (cutLast.y - cutFirst.y));
    if (!(covered > 0)) return;
    if (cutFirst != first || cutLast != last) {
      const Vec2 perPixel = source.Size() / span;
      source = {source.min + (cutFirst - first) * perPixel, source.min + (cutLast - first) * perPixel};
    }
    first = cutFirst;
    last = cutLast;
    across = {last.x, first.y};
    down = {first.x, last.y};
    if (covered >= kLargeQuad) {
      state.blends = !region.opaque || color.a < 1 || blend != Blend::Normal;
      state.filters = NeedsFilter(region.coordinates.Size() * Vec2(region.texture->Size()), glm::abs(span), first);
    }
  } else {
    const Rect bounds = toPixels.Bounds(area);
    const Rect shown = bounds.Intersection(clip);
    if (shown.Empty()) return;
    if (shown != bounds) state.scissor = clip;
    across = toPixels({area.max.x, area.min.y});
    down = toPixels({area.min.x, area.max.y});
  }

  if (runs_.empty() || runs_.back().state != state) runs_.push_back({state, Count(vertices_)});
  const uint32_t packed = Premultiplied(color, blend);
  const Vertex a{first.x, first.y, source.min.x, source.min.y, packed};
  const Vertex b{across.x, across.y, source.max.x, source.min.y, packed};
  const Vertex c{last.x, last.y, source.max.x, source.max.y, packed};
  const Vertex d{down.x, down.y, source.min.x, source.max.y, packed};
  const auto triangles = {a, b, c, a, c, d};
  vertices_.insert(vertices_.end(), triangles);
  runs_.back().count += Count(triangles);
}

void Batch::Flush(Vec2 screen) {
  if (runs_.empty()) return;
  glViewport(0, 0, ToInt(screen.x), ToInt(screen.y));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  shader_.Use();
  shader_.Set("screen", screen);
  glBindVertexArray(vertexArray_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
               GL_STREAM_DRAW);
  for (const Run& run : runs_) {
    run.state.texture->Bind();
    glBindSampler(0, run.state.filters ? 0 : unfiltered_);
    (run.state.blends ? glEnable : glDisable)(GL_BLEND);
    (run.state.scissor ? glEnable : glDisable)(GL_SCISSOR_TEST);
    if (const auto& cut = run.state.scissor) {
      glScissor(ToInt(cut->min.x), ToInt(screen.y - cut->max.y), ToInt(cut->Size().x), ToInt(cut->Size().y));
    }
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glBindSampler(0, 0);
  vertices_.clear();
  runs_.clear();
}

}  // namespace quillon
