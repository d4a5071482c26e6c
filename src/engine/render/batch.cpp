#include "engine/render/batch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

#include "engine/core/arithmetic.h"

namespace quillon {
namespace {

// From this many pixels on, sparing a software renderer the blending or the filtering is worth a call of its own.
constexpr float kLargeQuad = 128 * 128;
// Of the opaque quads, only so many of the largest are looked at to hide what lies beneath them.
constexpr size_t kMostCovers = 8;
// Each quad is two triangles: a, b, c and a, c, d.
constexpr int kQuadVertices = 6;

bool Within(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

float AreaOf(const Rect& rect) { return rect.Empty() ? 0 : rect.Size().x * rect.Size().y; }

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
      // The opaque middle of a sliced picture hides what lies beneath it as a wholly opaque picture does.
      const Rect read{glm::min(source.min, source.max), glm::max(source.min, source.max)};
      const bool opaque = region.opaque || (!region.solid.Empty() && Within(read, region.solid));
      state.blends = !opaque || color.a < 1 || blend != Blend::Normal;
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

void Batch::AddRaw(const Rect& shown, std::function<void()> draw) {
  if (shown.Empty()) return;
  runs_.push_back({.first = Count(vertices_), .raw = Count(raws_)});
  raws_.push_back({shown, std::move(draw)});
}

// Looks from the top down, so that a quad is left out when one drawn after it hides it wholly. Only upright quads
// that are opaque and not blended hide anything (Add finds those), and only the largest of them are looked at.
void Batch::DropHidden() {
  const auto boundsOf = [this](int first) {
    Rect bounds{{vertices_[first].x, vertices_[first].y}, {vertices_[first].x, vertices_[first].y}};
    for (const int corner : {1, 2, 5}) {
      const Vec2 point(vertices_[first + corner].x, vertices_[first + corner].y);
      bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
  };
  std::vector<Rect> covers;
  const auto hidden = [&covers](const Rect& bounds) {
    return std::ranges::any_of(covers, [&](const Rect& cover) { return Within(bounds, cover); });
  };
  const auto cover = [&covers](Rect bounds) {
    // The slices of a sliced picture lie edge to edge, and hide together what none hides alone.
    for (auto joined = covers.begin(); joined != covers.end();) {
      const Rect& other = *joined;
      const bool besides = other.min.y == bounds.min.y && other.max.y == bounds.max.y &&
                           (other.max.x == bounds.min.x || other.min.x == bounds.max.x);
      const bool above = other.min.x == bounds.min.x && other.max.x == bounds.max.x &&
                         (other.max.y == bounds.min.y || other.min.y == bounds.max.y);
      if (!besides && !above) {
        ++joined;
        continue;
      }
      bounds = {glm::min(bounds.min, other.min), glm::max(bounds.max, other.max)};
      covers.erase(joined);
      joined = covers.begin();
    }
    if (covers.size() < kMostCovers) return covers.push_back(bounds);
    auto smallest = std::ranges::min_element(covers, {}, AreaOf);
    if (AreaOf(*smallest) < AreaOf(bounds)) *smallest = bounds;
  };
  std::vector<bool> kept(vertices_.size() / kQuadVertices + raws_.size(), true);
  const int firstRaw = Count(vertices_) / kQuadVertices;
  hidden_ = 0;
  for (auto run = runs_.rbegin(); run != runs_.rend(); ++run) {
    if (run->raw >= 0) {
      if (hidden(raws_[run->raw].shown)) kept[firstRaw + run->raw] = false, ++hidden_;
      raws_[run->raw].coveredBy = covers;
      continue;
    }
    const bool covers = !run->state.blends && !run->state.scissor;
    for (int first = run->first + run->count - kQuadVertices; first >= run->first; first -= kQuadVertices) {
      const Rect bounds = boundsOf(first);
      if (hidden(bounds)) {
        kept[first / kQuadVertices] = false, ++hidden_;
      } else if (covers) {
        cover(bounds);
      }
    }
  }
  if (hidden_ == 0) return;

  std::vector<Vertex> vertices;
  std::vector<Run> runs;
  vertices.reserve(vertices_.size());
  for (const Run& run : runs_) {
    if (run.raw >= 0) {
      if (kept[firstRaw + run.raw]) runs.push_back({.first = Count(vertices), .raw = run.raw});
      continue;
    }
    const int start = Count(vertices);
    for (int first = run.first; first < run.first + run.count; first += kQuadVertices) {
      if (kept[first / kQuadVertices])
        vertices.insert(vertices.end(), &vertices_[first], &vertices_[first] + kQuadVertices);
    }
    const int count = Count(vertices) - start;
    if (count == 0) continue;
    if (!runs.empty() && runs.back().raw < 0 && runs.back().state == run.state) {
      runs.back().count += count;
    } else {
      runs.push_back({run.state, start, count});
    }
  }
  vertices_ = std::move(vertices);
  runs_ = std::move(runs);
}

bool Batch::Settle() {
  DropHidden();
  const bool same = std::ranges::none_of(runs_, [](const Run& run) { return run.raw >= 0; }) && runs_ == lastRuns_ &&
                    vertices_.size() == lastVertices_.size() &&
                    (vertices_.empty() ||
                     std::memcmp(vertices_.data(), lastVertices_.data(), vertices_.size() * sizeof(Vertex)) == 0);
  return !same;
}

void Batch::Flush(Vec2 screen) {
  drawn_ = {.hidden = hidden_};
  const auto prepare = [&] {
    glViewport(0, 0, ToInt(screen.x), ToInt(screen.y));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader_.Use();
    shader_.Set("screen", screen);
    glBindVertexArray(vertexArray_);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  };
  if (!vertices_.empty()) {
    prepare();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
  }
  for (const Run& run : runs_) {
    ++drawn_.draws;
    if (run.raw >= 0) {
      // A raw draw finds GL as it would after a whole flush.
      glDisable(GL_SCISSOR_TEST);
      glBindVertexArray(0);
      glBindSampler(0, 0);
      drawing_ = &raws_[run.raw];
      raws_[run.raw].draw();
      drawing_ = nullptr;
      drawn_.pixels += AreaOf(raws_[run.raw].shown);
      drawn_.blendedPixels += AreaOf(raws_[run.raw].shown);
      prepare();
      continue;
    }
    run.state.texture->Bind();
    glBindSampler(0, run.state.filters ? 0 : unfiltered_);
    (run.state.blends ? glEnable : glDisable)(GL_BLEND);
    (run.state.scissor ? glEnable : glDisable)(GL_SCISSOR_TEST);
    if (const auto& cut = run.state.scissor) {
      glScissor(ToInt(cut->min.x), ToInt(screen.y - cut->max.y), ToInt(cut->Size().x), ToInt(cut->Size().y));
    }
    glDrawArrays(GL_TRIANGLES, run.first, run.count);
    for (int first = run.first; first < run.first + run.count; first += kQuadVertices) {
      const Vertex& a = vertices_[first];
      const Vertex& b = vertices_[first + 1];
      const Vertex& d = vertices_[first + 5];
      const float area = std::abs((b.x - a.x) * (d.y - a.y) - (b.y - a.y) * (d.x - a.x));
      drawn_.pixels += area;
      if (run.state.blends) drawn_.blendedPixels += area;
    }
    drawn_.quads += run.count / kQuadVertices;
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glBindSampler(0, 0);
  std::swap(vertices_, lastVertices_);
  std::swap(runs_, lastRuns_);
  Discard();
}

bool Batch::Hides(const Rect& pixels) const {
  return drawing_ && std::ranges::any_of(drawing_->coveredBy, [&](const Rect& cover) { return Within(pixels, cover); });
}

void Batch::Discard() {
  vertices_.clear();
  runs_.clear();
  raws_.clear();
}

}  // namespace quillon
