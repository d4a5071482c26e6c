#include "engine/render/batch.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <deque>
#include <limits>
#include <span>
#include <unordered_map>

#include "engine/core/arithmetic.h"
#include "engine/render/texture.h"

namespace quillon {
namespace {

// From this many pixels on, sparing a software renderer the blending or the filtering is worth a call of its own.
constexpr float kLargeQuad = 128 * 128;
// Of the quads' opaque parts, only so many of the largest are looked at to hide what lies beneath them.
constexpr size_t kMostCovers = 8;
// From this many pixels on, an upright quad is looked at for what it hides of what lies beneath it. It is no more
// than kLargeQuad, which is looked at within.
constexpr float kLeastHiding = 64 * 64;
static_assert(kLeastHiding <= kLargeQuad);
// Each quad is two triangles: a, b, c and a, c, d.
constexpr int kQuadVertices = 6;
// The ground is made of quads that cover together at least this share of the screen, counting each layer, and that
// have stayed for at most so many frames.
constexpr float kLeastGroundShare = 0.5f;
constexpr size_t kMostSteadyFrames = 64;
// What a frame changed is joined down to so many rectangles, each drawn on its own; a frame whose rectangles cover more
// of the screen than the share below is drawn whole.
constexpr size_t kMostDamaged = 8;
constexpr float kMostDamagedShare = 0.8f;
// More rectangles than the first are joined by the part of the screen in which they lie before those that others hold
// are left out, and more than the second after that, before they are joined one by one.
constexpr size_t kMostLookedAtOneByOne = 512;
constexpr size_t kMostJoinedOneByOne = 128;
constexpr int kGrid = 8;
// What shows of a part of a raw draw beside the opaque quads is kept in at most so many pieces.
constexpr size_t kMostPieces = 16;
// Quads of a run that a part of the screen does not reach are drawn all the same where they lie between others that it
// reaches, up to so many in a row, as one draw costs more.
constexpr int kLongestGap = 8;
// A lid is kept beneath at most so many of a frame's last quads, and reaches so many pixels beyond where the two frames
// that wished for it changed, for what moves there to stay within it.
constexpr int kMostLidQuads = 64;
constexpr float kLidMargin = 16;

// The whole pixels of an upright quad from `first` to `last`, which shows `source`, that read within `solid`.
Rect SolidPixels(Vec2 first, Vec2 last, const Rect& source, const Rect& solid) {
  if (solid.Empty()) return {};
  Rect pixels;
  for (const int axis : {0, 1}) {
    const float from = source.min[axis];
    const float to = source.max[axis];
    const auto place = [&](float texel) {
      return first[axis] + (texel - from) / (to - from) * (last[axis] - first[axis]);
    };
    const float one = place(solid.min[axis]);
    const float other = place(solid.max[axis]);
    pixels.min[axis] = std::ceil(std::min(one, other));
    pixels.max[axis] = std::floor(std::max(one, other));
  }
  return pixels.Empty() ? Rect{} : pixels;
}

// Leaves out each rectangle that another holds: it would be joined to that one at no cost, and stays within whatever
// that one becomes.
void DropHeld(std::vector<Rect>& rects) {
  std::vector<Rect> free;
  for (size_t a = 0; a < rects.size(); ++a) {
    const auto holds = [&](size_t b) {
      return b != a && rects[b].Contains(rects[a]) && (rects[b] != rects[a] || b < a);
    };
    bool held = false;
    for (size_t b = 0; b < rects.size() && !held; ++b) held = holds(b);
    if (!held) free.push_back(rects[a]);
  }
  rects = std::move(free);
}

// Joins each rectangle with those whose centres lie in the same part of the screen.
void JoinByPlace(std::vector<Rect>& rects, Vec2 screen) {
  std::array<std::optional<Rect>, kGrid * kGrid> cells;
  for (const Rect& rect : rects) {
    const glm::ivec2 cell = glm::clamp(glm::ivec2(rect.Centre() / screen * float(kGrid)), 0, kGrid - 1);
    auto& gathered = cells[cell.y * kGrid + cell.x];
    gathered = gathered ? gathered->Union(rect) : rect;
  }
  rects.clear();
  for (const auto& cell : cells) {
    if (cell) rects.push_back(*cell);
  }
}

// Joins the two rectangles whose union holds the least beyond what they hold apart, again and again, until no more
// than `most` are left and no two hold together no more than apart. Each keeps the one that it costs the least to join,
// so that a join looks again only at the rectangles that it touched.
void JoinCheapest(std::vector<Rect>& rects, size_t most) {
  const size_t count = rects.size();
  const auto cost = [&rects](size_t a, size_t b) {
    return rects[a].Union(rects[b]).Area() - rects[a].Area() - rects[b].Area();
  };
  std::vector<bool> joined(count, false);
  std::vector<size_t> partner(count, 0);
  std::vector<float> least(count, 0);
  const auto look = [&](size_t a) {
    least[a] = std::numeric_limits<float>::max();
    for (size_t b = 0; b < count; ++b) {
      if (b == a || joined[b]) continue;
      if (const float price = cost(a, b); price < least[a]) least[a] = price, partner[a] = b;
    }
  };
  for (size_t a = 0; a < count; ++a) look(a);
  for (size_t left = count; left > 1; --left) {
    size_t a = count;
    for (size_t each = 0; each < count; ++each) {
      if (!joined[each] && (a == count || least[each] < least[a])) a = each;
    }
    if (left <= most && least[a] > 0) break;
    const size_t b = partner[a];
    rects[a] = rects[a].Union(rects[b]);
    joined[b] = true;
    for (size_t other = 0; other < count; ++other) {
      if (joined[other]) continue;
      if (other == a || partner[other] == a || partner[other] == b) {
        look(other);
      } else if (const float price = cost(other, a); price < least[other]) {
        least[other] = price, partner[other] = a;
      }
    }
  }
  size_t kept = 0;
  for (size_t each = 0; each < count; ++each) {
    if (!joined[each]) rects[kept++] = rects[each];
  }
  rects.resize(kept);
}

// Adds the parts of `rect` that `cut` leaves, none to four.
void Subtract(const Rect& rect, const Rect& cut, std::vector<Rect>& pieces) {
  const Rect overlap = rect.Intersection(cut);
  if (overlap.Empty()) return pieces.push_back(rect);
  if (rect.min.y < overlap.min.y) pieces.push_back({rect.min, {rect.max.x, overlap.min.y}});
  if (overlap.max.y < rect.max.y) pieces.push_back({{rect.min.x, overlap.max.y}, rect.max});
  if (rect.min.x < overlap.min.x) pieces.push_back({{rect.min.x, overlap.min.y}, {overlap.min.x, overlap.max.y}});
  if (overlap.max.x < rect.max.x) pieces.push_back({{overlap.max.x, overlap.min.y}, {rect.max.x, overlap.max.y}});
}

// What of `rect` none of `covers` covers, in at most kMostPieces pieces, or else the whole of it.
std::vector<Rect> Uncovered(const Rect& rect, std::span<const Rect> covers) {
  std::vector<Rect> pieces{rect};
  for (const Rect& over : covers) {
    std::vector<Rect> left;
    for (const Rect& piece : pieces) Subtract(piece, over, left);
    pieces = std::move(left);
  }
  if (pieces.size() > kMostPieces) pieces = {rect};
  return pieces;
}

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

// A texture to draw into.
struct Batch::Canvas {
  explicit Canvas(glm::ivec2 size) : texture(size) {
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas() { glDeleteFramebuffers(1, &framebuffer); }

  Texture texture;
  GLuint framebuffer = 0;
  bool complete = false;
  // Whose rows it runs, as a window's framebuffer from the top or from the foot as one of our own does, and the count
  // of textures let go when it was drawn: one let go since may have been followed by another at the same place.
  bool rowsFromTop = false;
  uint64_t texturesLetGo = 0;
};

struct Batch::Ground {
  explicit Ground(glm::ivec2 size) : canvas(size) {}

  Canvas canvas;
  // What it holds: the first quads of a frame, and the runs that draw them, the last cut short where they end.
  std::vector<Vertex> vertices;
  std::vector<Run> runs;
};

struct Batch::Lid {
  explicit Lid(glm::ivec2 size) : canvas(size) {}

  Canvas canvas;
  // What it holds: within `area`, all but the last `top` quads of a frame, which `beneath` tells.
  Rect area;
  int top = 0;
  uint64_t beneath = 0;
  bool valid = false;
};

Batch::Batch() {
  glGenSamplers(1, &unfiltered_);
  glSamplerParameteri(unfiltered_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  glSamplerParameteri(unfiltered_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  glSamplerParameteri(unfiltered_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(unfiltered_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  const auto describe = [](GLuint index, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
  };
  glGenVertexArrays(1, &vertexArray_);
  glGenBuffers(1, &buffer_);
  glGenVertexArrays(1, &groundArray_);
  glGenBuffers(1, &groundBuffer_);
  glGenVertexArrays(1, &lidArray_);
  glGenBuffers(1, &lidBuffer_);
  for (const auto& [array, buffer] :
       {std::pair{vertexArray_, buffer_}, std::pair{groundArray_, groundBuffer_}, std::pair{lidArray_, lidBuffer_}}) {
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    describe(0, 2, GL_FLOAT, offsetof(Vertex, x));
    describe(1, 2, GL_FLOAT, offsetof(Vertex, u));
    describe(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
  }
  glBindVertexArray(0);
}

Batch::~Batch() {
  glDeleteSamplers(1, &unfiltered_);
  glDeleteBuffers(1, &buffer_);
  glDeleteVertexArrays(1, &vertexArray_);
  glDeleteBuffers(1, &groundBuffer_);
  glDeleteVertexArrays(1, &groundArray_);
  glDeleteBuffers(1, &lidBuffer_);
  glDeleteVertexArrays(1, &lidArray_);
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
  Rect hides;   // where it alone sets the pixels, or none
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
    if (covered >= kLeastHiding) {
      const Rect read{glm::min(source.min, source.max), glm::max(source.min, source.max)};
      const bool opaque = region.opaque || (!region.solid.Empty() && region.solid.Contains(read));
      if (covered >= kLargeQuad) {
        // The opaque middle of a sliced picture hides what lies beneath it as a wholly opaque picture does.
        state.blends = !opaque || color.a < 1 || blend != Blend::Normal;
        state.filters = NeedsFilter(region.coordinates.Size() * Vec2(region.texture->Size()), glm::abs(span), first);
      }
      // Where it reads only opaque texels, a quad drawn as it stands sets its pixels whatever lies beneath, blended or
      // not: so does the opaque inner part of a sliced picture's edge.
      if (color.a >= 1 && blend == Blend::Normal) {
        hides = opaque ? Rect{glm::min(first, last), glm::max(first, last)}
                       : SolidPixels(first, last, source, region.solid.Intersection(read));
      }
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
  hiding_.push_back(hides);
}

void Batch::AddRaw(const Rect& shown, std::vector<Rect> parts, std::function<void(const Rect&)> draw,
                   std::vector<uint64_t> keys) {
  if (shown.Empty()) return;
  runs_.push_back({.first = Count(vertices_), .raw = Count(raws_)});
  Raw& raw = raws_.emplace_back(Raw{.shown = shown, .draw = std::move(draw)});
  for (size_t part = 0; part < parts.size(); ++part) {
    raw.parts.push_back({parts[part], part < keys.size() ? keys[part] : 0});
  }
}

Rect Batch::BoundsOf(const std::vector<Vertex>& vertices, int first) const {
  Rect bounds{{vertices[first].x, vertices[first].y}, {vertices[first].x, vertices[first].y}};
  for (const int corner : {1, 2, 5}) {
    const Vec2 point(vertices[first + corner].x, vertices[first + corner].y);
    bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
  }
  return bounds;
}

// Looks from the top down, so that a quad is left out when one drawn after it hides it wholly. Only upright quads
// that are opaque and not blended hide anything (Add finds those), and only the largest of them are looked at.
void Batch::DropHidden() {
  std::vector<Rect> covers;
  const auto hidden = [&covers](const Rect& bounds) {
    return std::ranges::any_of(covers, [&](const Rect& cover) { return cover.Contains(bounds); });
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
      bounds = bounds.Union(other);
      covers.erase(joined);
      joined = covers.begin();
    }
    if (covers.size() < kMostCovers) {
      covers.push_back(bounds);
    } else if (auto smallest = std::ranges::min_element(covers, {}, &Rect::Area); smallest->Area() < bounds.Area()) {
      *smallest = bounds;
    }
  };
  above_ = {};
  std::vector<int> above(vertices_.size() / kQuadVertices, 0);
  std::vector<bool> kept(vertices_.size() / kQuadVertices + raws_.size(), true);
  const int firstRaw = Count(vertices_) / kQuadVertices;
  hidden_ = 0;
  for (auto run = runs_.rbegin(); run != runs_.rend(); ++run) {
    if (run->raw >= 0) {
      // What shows of a raw draw is what of its parts no opaque quad after it covers.
      Raw& raw = raws_[run->raw];
      std::vector<RawPart> shows;
      for (const RawPart& part : raw.parts) {
        for (const Rect& piece : Uncovered(part.rect, covers)) shows.push_back({piece, part.key});
      }
      raw.parts = std::move(shows);
      if (raw.parts.empty()) kept[firstRaw + run->raw] = false, ++hidden_;
      raw.coveredBy = covers;
      continue;
    }
    for (int first = run->first + run->count - kQuadVertices; first >= run->first; first -= kQuadVertices) {
      const Rect bounds = BoundsOf(vertices_, first);
      if (hidden(bounds)) {
        kept[first / kQuadVertices] = false, ++hidden_;
        continue;
      }
      if (!covers.empty()) {
        if (above_.covers.back() != covers) above_.covers.push_back(covers);
        above[first / kQuadVertices] = Count(above_.covers) - 1;
      }
      if (const Rect& hides = hiding_[first / kQuadVertices]; !hides.Empty()) cover(hides);
    }
  }
  if (hidden_ == 0) {
    above_.ofQuad = std::move(above);
    return;
  }

  std::vector<Vertex> vertices;
  std::vector<Rect> hiding;
  std::vector<Run> runs;
  vertices.reserve(vertices_.size());
  for (const Run& run : runs_) {
    if (run.raw >= 0) {
      if (kept[firstRaw + run.raw]) runs.push_back({.first = Count(vertices), .raw = run.raw});
      continue;
    }
    const int start = Count(vertices);
    for (int first = run.first; first < run.first + run.count; first += kQuadVertices) {
      if (kept[first / kQuadVertices]) {
        vertices.insert(vertices.end(), &vertices_[first], &vertices_[first] + kQuadVertices);
        hiding.push_back(hiding_[first / kQuadVertices]);
        above_.ofQuad.push_back(above[first / kQuadVertices]);
      }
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
  hiding_ = std::move(hiding);
  runs_ = std::move(runs);
}

void Batch::Settle(Vec2 screen) {
  DropHidden();
  FindDamage(screen);
}

// A quad that is in one frame and not in the other is damage where it lies, and so is what raw draws touch. Where no
// quad has changed, a pixel shows what it showed, as long as the quads that are in both frames come in the same order.
void Batch::FindDamage(Vec2 screen) {
  damage_.clear();
  changes_.clear();
  lidWish_.reset();
  whole_ = false;
  // The quads of each frame as numbers, which tell the same quad drawn in the same way by the same number.
  const auto keysOf = [](const std::vector<Vertex>& vertices, const std::vector<Run>& runs) {
    std::vector<uint64_t> keys(vertices.size() / kQuadVertices);
    for (const Run& run : runs) {
      if (run.raw >= 0) continue;
      uint64_t state = std::hash<const void*>{}(run.state.texture) * 4 + run.state.blends * 2 + run.state.filters;
      if (const auto& cut = run.state.scissor) {
        for (const float edge : {cut->min.x, cut->min.y, cut->max.x, cut->max.y}) {
          state = state * 1'000'003 + std::bit_cast<uint32_t>(edge);
        }
      }
      for (int first = run.first; first < run.first + run.count; first += kQuadVertices) {
        uint64_t key = state;
        for (int corner = first; corner < first + kQuadVertices; ++corner) {
          const Vertex& vertex = vertices[corner];
          for (const uint32_t word :
               {std::bit_cast<uint32_t>(vertex.x), std::bit_cast<uint32_t>(vertex.y), std::bit_cast<uint32_t>(vertex.u),
                std::bit_cast<uint32_t>(vertex.v), vertex.color}) {
            key = Folded(key, word);
          }
        }
        keys[first / kQuadVertices] = key;
      }
    }
    return keys;
  };
  keys_ = keysOf(vertices_, runs_);
  const std::vector<uint64_t>& keys = keys_;
  const std::vector<uint64_t> lastKeys = keysOf(lastVertices_, lastRuns_);
  const auto quadsOf = [](const std::vector<Run>& runs, const auto& visit) {
    for (const Run& run : runs) {
      for (int first = run.first; run.raw < 0 && first < run.first + run.count; first += kQuadVertices) visit(first);
    }
  };
  // Marks the quads of one frame that the other has too, and notes the rest as damage.
  // What changed beneath an opaque quad that lies above it in its own frame shows that quad in both, or else that quad
  // changed too and is damage itself.
  const auto changed = [this](const Rect& bounds, const Above& above, int quad, int quads) {
    const std::vector<Rect> pieces = Uncovered(bounds, above.covers[above.ofQuad[quad]]);
    damage_.insert(damage_.end(), pieces.begin(), pieces.end());
    changes_.push_back({bounds, quads - quad});
  };
  const auto compare = [&](const std::vector<Vertex>& vertices, const std::vector<Run>& runs, const Above& above,
                           const std::vector<uint64_t>& own, const std::vector<uint64_t>& other) {
    std::unordered_map<uint64_t, int> left;
    for (const uint64_t key : other) ++left[key];
    std::vector<uint64_t> shared;
    quadsOf(runs, [&](int first) {
      const uint64_t key = own[first / kQuadVertices];
      if (auto found = left.find(key); found != left.end() && found->second > 0) {
        --found->second;
        shared.push_back(key);
      } else {
        changed(BoundsOf(vertices, first), above, first / kQuadVertices, Count(vertices) / kQuadVertices);
      }
    });
    return shared;
  };
  if (compare(vertices_, runs_, above_, keys, lastKeys) !=
      compare(lastVertices_, lastRuns_, lastAbove_, lastKeys, keys)) {
    whole_ = true;
    return;
  }
  // A part of a raw draw is damage where it was and where it is, unless the draw of the last frame in its place had a
  // part in the same place that tells that it drew the same there.
  const auto unmatched = [this](const std::vector<RawPart>& parts, const std::vector<RawPart>* others) {
    std::vector<bool> matched(others ? others->size() : 0, false);
    for (const RawPart& part : parts) {
      bool same = false;
      for (size_t other = 0; part.key != 0 && !same && other < matched.size(); ++other) {
        same = !matched[other] && (*others)[other] == part;
        if (same) matched[other] = true;
      }
      if (!same) {
        damage_.push_back(part.rect);
        changes_.push_back({part.rect, std::numeric_limits<int>::max()});
      }
    }
  };
  size_t index = 0;
  for (const Run& run : runs_) {
    if (run.raw < 0) continue;
    const Raw& raw = raws_[run.raw];
    const std::vector<RawPart>* last = index < lastRaws_.size() ? &lastRaws_[index] : nullptr;
    ++index;
    unmatched(raw.parts, last);
    if (last) unmatched(*last, &raw.parts);
  }
  for (; index < lastRaws_.size(); ++index) unmatched(lastRaws_[index], nullptr);

  // On whole pixels, with one more on every side for what rounding and filtering may reach.
  const Rect screenRect{{0, 0}, screen};
  for (Rect& rect : damage_)
    rect = Rect{glm::floor(rect.min) - 1.f, glm::ceil(rect.max) + 1.f}.Intersection(screenRect);
  std::erase_if(damage_, [](const Rect& rect) { return rect.Empty(); });
  // Few rectangles, each drawn with the whole frame cut to it: those that cost the least area to join are joined.
  // Very many are first joined by where they lie, and then those that others hold are left out.
  if (damage_.size() > kMostLookedAtOneByOne) JoinByPlace(damage_, screen);
  DropHeld(damage_);
  if (damage_.size() > kMostJoinedOneByOne) JoinByPlace(damage_, screen);
  JoinCheapest(damage_, kMostDamaged);
  // Where two overlap, what they share would be drawn twice: each keeps only what those before it leave.
  std::vector<Rect> apart;
  for (const Rect& rect : damage_) {
    const std::vector<Rect> pieces = Uncovered(rect, apart);
    apart.insert(apart.end(), pieces.begin(), pieces.end());
  }
  damage_ = std::move(apart);
  float area = 0;
  for (const Rect& rect : damage_) area += rect.Area();
  whole_ = area > kMostDamagedShare * screenRect.Area();
  if (!whole_) lidWish_ = FindLidWish();
}

int Batch::SameFirstQuads(const std::vector<Vertex>& vertices, const std::vector<Run>& runs,
                          const std::vector<Vertex>& others, const std::vector<Run>& otherRuns) {
  // Runs end where the state changes, so that while the quads are the same, so are the runs but for the last.
  int same = 0;
  for (size_t index = 0; index < runs.size() && index < otherRuns.size(); ++index) {
    const Run& run = runs[index];
    const Run& other = otherRuns[index];
    if (run.raw >= 0 || other.raw >= 0 || run.state != other.state) break;
    const int count = std::min(run.count, other.count);
    int shared = 0;
    while (shared < count && std::memcmp(&vertices[run.first + shared], &others[other.first + shared],
                                         kQuadVertices * sizeof(Vertex)) == 0) {
      shared += kQuadVertices;
    }
    same += shared / kQuadVertices;
    if (shared < run.count || shared < other.count) break;
  }
  return same;
}

int Batch::PrepareGround(Vec2 screen, bool whole) {
  // Making the ground costs about what drawing the whole screen does, and it saves a part of that wherever a frame
  // draws: it is made of the quads that have stayed while at least a screen's worth was drawn, which they are likely
  // to stay for as long again. It is not made in a frame drawn whole, which would gain nothing from it, and which is
  // one of a flight or of a sheet that opens more often than not: their first quads change from frame to frame, and
  // the frame would wait for the ground to be drawn before it could draw from it.
  float drawn = 1;
  if (!whole) {
    drawn = 0;
    for (const Rect& within : damage_) drawn += within.Area() / (screen.x * screen.y);
  }
  steady_.push_front({SameFirstQuads(vertices_, runs_, lastVertices_, lastRuns_), drawn});
  if (steady_.size() > kMostSteadyFrames) steady_.pop_back();
  int steady = std::numeric_limits<int>::max();
  float drawnSince = 0;
  for (const Steady& frame : steady_) {
    steady = std::min(steady, frame.quads);
    if ((drawnSince += frame.drawn) >= 1) break;
  }
  if (drawnSince < 1) steady = 0;
  const glm::ivec2 pixels(screen);
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  // A window's framebuffer runs its rows from the top, where one of our own runs them from the foot, and a quad's
  // pixels come out of the renderer's rounding a little otherwise when they run the other way. The ground is drawn as
  // the frame's framebuffer is, to the last level.
  const bool rowsFromTop = target == 0;
  // What the ground holds is of use while it is of this screen and of a framebuffer whose rows run as its own do, its
  // textures hold what they held, and the frame begins with all of its quads.
  const auto holds = [&] {
    return ground_ && ground_->canvas.texture.Size() == pixels && ground_->canvas.rowsFromTop == rowsFromTop &&
           ground_->canvas.texturesLetGo == Texture::TexturesLetGo() && !ground_->vertices.empty() &&
           SameFirstQuads(vertices_, runs_, ground_->vertices, ground_->runs) * kQuadVertices ==
               Count(ground_->vertices);
  };
  const int held = holds() ? Count(ground_->vertices) / kQuadVertices : 0;
  if (steady <= held || whole) return held;
  // Made again only when it would hold more, and enough to be worth a copy at every part drawn.
  const int until = steady * kQuadVertices;
  double area = 0;
  for (int first = 0; first < until; first += kQuadVertices) area += BoundsOf(vertices_, first).Area();
  if (area < kLeastGroundShare * screen.x * screen.y) return held;
  if (!ground_ || ground_->canvas.texture.Size() != pixels) ground_ = std::make_unique<Ground>(pixels);
  ground_->vertices.clear();
  ground_->runs.clear();
  if (!ground_->canvas.complete) return 0;
  WriteScreen(groundBuffer_, screen, rowsFromTop);
  ground_->canvas.rowsFromTop = rowsFromTop;
  glBindFramebuffer(GL_FRAMEBUFFER, ground_->canvas.framebuffer);
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  Draw(screen, std::nullopt, 0, until, rowsFromTop);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  ground_->vertices.assign(vertices_.begin(), vertices_.begin() + until);
  for (const Run& run : runs_) {
    if (run.first >= until) break;
    ground_->runs.push_back(run);
    ground_->runs.back().count = std::min(run.count, until - run.first);
  }
  ground_->canvas.texturesLetGo = Texture::TexturesLetGo();
  return steady;
}

void Batch::WriteScreen(unsigned buffer, Vec2 screen, bool rowsFromTop) {
  // The whole screen, each pixel on its texel.
  const float top = rowsFromTop ? 0 : 1;
  const Vertex a{0, 0, 0, top, ~0u};
  const Vertex b{screen.x, 0, 1, top, ~0u};
  const Vertex c{screen.x, screen.y, 1, 1 - top, ~0u};
  const Vertex d{0, screen.y, 0, 1 - top, ~0u};
  const std::array corners{a, b, c, a, c, d};
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners.data(), GL_STATIC_DRAW);
}

std::optional<Batch::LidWish> Batch::FindLidWish() const {
  std::optional<LidWish> wish;
  for (const Rect& rect : damage_) {
    int top = 0;
    for (const Change& change : changes_) {
      if (change.bounds.Grown(1).Overlaps(rect)) top = std::max(top, change.depth);
    }
    if (top == 0 || top > kMostLidQuads) continue;
    if (!wish || top < wish->top) {
      wish = LidWish{top, rect};
    } else if (top == wish->top) {
      wish->area = wish->area.Union(rect);
    }
  }
  return wish;
}

int Batch::LastQuadsFrom(int top) const { return Count(vertices_) - top * kQuadVertices; }

uint64_t Batch::Beneath(const Rect& area, int top, int from) const {
  const int until = LastQuadsFrom(top);
  if (until < from) return 0;
  for (const Run& run : runs_) {
    if (run.raw < 0) continue;
    for (const RawPart& part : raws_[run.raw].parts) {
      if (part.rect.Overlaps(area)) return 0;
    }
  }
  uint64_t key = kKeyStart;
  for (int first = 0; first < until; first += kQuadVertices) {
    if (BoundsOf(vertices_, first).Grown(1).Overlaps(area)) key = Folded(key, keys_[first / kQuadVertices]);
  }
  return key == 0 ? 1 : key;
}

bool Batch::PrepareLid(Vec2 screen, bool fromGround, int from) {
  const glm::ivec2 pixels(screen);
  GLint target = 0;
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
  // Its rows run as the frame's framebuffer runs them, as the ground's do.
  const bool rowsFromTop = target == 0;
  // A lid reaches a little beyond where it was wished for.
  const auto reach = [&](const Rect& area) { return area.Grown(kLidMargin).Intersection({{0, 0}, screen}); };
  if (lidWish_) lidWish_->beneath = Beneath(reach(lidWish_->area), lidWish_->top, from);
  const std::optional<LidWish> last = std::exchange(lastLidWish_, lidWish_);
  // It holds while it is of this screen and of a framebuffer whose rows run as its own do, its textures hold what they
  // held, and what lies beneath its last quads within it is what it was drawn of.
  if (lid_ && lid_->valid) {
    lid_->valid = lid_->canvas.texture.Size() == pixels && lid_->canvas.rowsFromTop == rowsFromTop &&
                  lid_->canvas.texturesLetGo == Texture::TexturesLetGo() &&
                  Beneath(lid_->area, lid_->top, from) == lid_->beneath;
    if (lid_->valid) return true;
  }
  // Drawn anew where two frames in a row wished for a lid beneath as many last quads, in about the same place, over
  // what stayed as it was from the one to the other.
  if (!lidWish_ || !last || lidWish_->top != last->top || !lidWish_->area.Overlaps(last->area) || last->beneath == 0 ||
      Beneath(reach(last->area), last->top, from) != last->beneath) {
    return false;
  }
  const int top = lidWish_->top;
  const Rect area = reach(lidWish_->area.Union(last->area));
  const uint64_t beneath = Beneath(area, top, from);
  if (beneath == 0) return false;
  if (!lid_ || lid_->canvas.texture.Size() != pixels) lid_ = std::make_unique<Lid>(pixels);
  if (!lid_->canvas.complete) return false;
  WriteScreen(lidBuffer_, screen, rowsFromTop);
  glBindFramebuffer(GL_FRAMEBUFFER, lid_->canvas.framebuffer);
  glEnable(GL_SCISSOR_TEST);
  glScissor(ToInt(area.min.x), ToInt(rowsFromTop ? area.min.y : screen.y - area.max.y), ToInt(area.Size().x),
            ToInt(area.Size().y));
  if (fromGround) {
    ShowCanvas(screen, groundArray_, ground_->canvas, rowsFromTop);
  } else {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  Draw(screen, area, from, LastQuadsFrom(top), rowsFromTop);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  lid_->canvas.rowsFromTop = rowsFromTop;
  lid_->canvas.texturesLetGo = Texture::TexturesLetGo();
  lid_->area = area;
  lid_->top = top;
  lid_->beneath = beneath;
  lid_->valid = true;
  return true;
}

void Batch::UseQuads(Vec2 screen, unsigned vertexArray, bool rowsFromTop) const {
  glViewport(0, 0, ToInt(screen.x), ToInt(screen.y));
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  shader_.Use();
  shader_.Set("screen", screen);
  shader_.Set("rowsFromTop", rowsFromTop ? 1 : 0);
  glBindVertexArray(vertexArray);
}

// Drawn as a quad among the rest, since a copy from one framebuffer to another would have the renderer finish what
// it was given first.
void Batch::ShowCanvas(Vec2 screen, unsigned vertexArray, const Canvas& canvas, bool rowsFromTop) const {
  UseQuads(screen, vertexArray, rowsFromTop);
  glDisable(GL_BLEND);
  canvas.texture.Bind();
  glBindSampler(0, unfiltered_);
  glDrawArrays(GL_TRIANGLES, 0, kQuadVertices);
}

void Batch::Flush(Vec2 screen, bool whole, bool anew) {
  drawn_ = {.hidden = hidden_};
  const int grounded = PrepareGround(screen, whole || whole_);
  const bool fromGround = grounded > 0 && !anew;
  if (fromGround) drawn_.grounded = grounded;
  // Each part starts from the ground, or from black. A raw draw of one part may have changed the colour that the next
  // is cleared with.
  const auto start = [&] {
    if (fromGround) return ShowCanvas(screen, groundArray_, ground_->canvas);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
  };
  const int from = fromGround ? grounded * kQuadVertices : 0;
  if (whole || whole_) {
    glDisable(GL_SCISSOR_TEST);
    start();
    Draw(screen, std::nullopt, from);
  } else {
    const bool lidded = !anew && PrepareLid(screen, fromGround, from);
    for (const Rect& within : damage_) {
      drawn_.damagedPixels += within.Area();
      glEnable(GL_SCISSOR_TEST);
      glScissor(ToInt(within.min.x), ToInt(screen.y - within.max.y), ToInt(within.Size().x), ToInt(within.Size().y));
      if (lidded && lid_->area.Contains(within)) {
        ++drawn_.lidded;
        ShowCanvas(screen, lidArray_, lid_->canvas);
        Draw(screen, within, LastQuadsFrom(lid_->top));
        continue;
      }
      start();
      Draw(screen, within, from);
    }
  }
  for (const Run& run : runs_) {
    if (run.raw >= 0) {
      drawn_.pixels += raws_[run.raw].shown.Area();
      drawn_.blendedPixels += raws_[run.raw].shown.Area();
      continue;
    }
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
  lastRaws_.clear();
  for (const Run& run : runs_) {
    if (run.raw >= 0) lastRaws_.push_back(raws_[run.raw].parts);
  }
  std::swap(vertices_, lastVertices_);
  std::swap(runs_, lastRuns_);
  std::swap(above_, lastAbove_);
  Discard();
}

void Batch::Draw(Vec2 screen, const std::optional<Rect>& within, int from, int until, bool rowsFromTop) {
  const auto prepare = [&] {
    UseQuads(screen, vertexArray_, rowsFromTop);
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  };
  if (!vertices_.empty()) {
    prepare();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(),
                 GL_STREAM_DRAW);
  }
  const Rect everywhere = within.value_or(Rect{{0, 0}, screen});
  for (Run run : runs_) {
    // The ground holds the first quads, and no raw draw.
    if (run.first >= until) break;
    if (run.raw >= 0) {
      const Raw& raw = raws_[run.raw];
      // What it draws lies within its parts, and they within what it shows.
      const auto reached = [&](const RawPart& part) { return !part.rect.Intersection(everywhere).Empty(); };
      if (!std::ranges::any_of(raw.parts, reached)) continue;
      ++drawn_.draws;
      // A raw draw finds GL as it would after a whole flush.
      glDisable(GL_SCISSOR_TEST);
      glBindVertexArray(0);
      glBindSampler(0, 0);
      drawing_ = &raw;
      drawingWithin_ = everywhere;
      raw.draw(everywhere);
      drawing_ = nullptr;
      prepare();
      continue;
    }
    // Of the quads, only those from `from` until `until`.
    const int end = std::min(run.first + run.count, until);
    run.first = std::max(run.first, from);
    run.count = end - run.first;
    if (run.count <= 0) continue;
    std::optional<Rect> cut = run.state.scissor;
    if (within) cut = cut ? cut->Intersection(*within) : *within;
    if (cut && cut->Empty()) continue;
    // In a part of the screen, only the quads of a run that reach the part are drawn, in spans with short gaps: those
    // beyond leave no pixel in it, but would cost a software renderer their vertices and triangles all the same.
    const auto reaches = [&](int quad) {
      const Rect bounds = BoundsOf(vertices_, quad);
      return !within || bounds.Grown(1).Overlaps(*cut);
    };
    int first = run.first;
    while (first < end && !reaches(first)) first += kQuadVertices;
    if (first == end) continue;
    ++drawn_.draws;
    run.state.texture->Bind();
    glBindSampler(0, run.state.filters ? 0 : unfiltered_);
    (run.state.blends ? glEnable : glDisable)(GL_BLEND);
    (cut ? glEnable : glDisable)(GL_SCISSOR_TEST);
    if (cut) {
      glScissor(ToInt(cut->min.x), ToInt(rowsFromTop ? cut->min.y : screen.y - cut->max.y), ToInt(cut->Size().x),
                ToInt(cut->Size().y));
    }
    if (!within) {
      glDrawArrays(GL_TRIANGLES, run.first, run.count);
      continue;
    }
    while (first < end) {
      int last = first + kQuadVertices;  // past the last quad of the span that reaches the part
      for (int next = last; next < end && next - last < kLongestGap * kQuadVertices; next += kQuadVertices) {
        if (reaches(next)) last = next + kQuadVertices;
      }
      glDrawArrays(GL_TRIANGLES, first, last - first);
      for (first = last; first < end && !reaches(first);) first += kQuadVertices;
    }
  }
  glDisable(GL_SCISSOR_TEST);
  glBindVertexArray(0);
  glBindSampler(0, 0);
}

bool Batch::Hides(const Rect& pixels) const {
  return drawing_ &&
         (pixels.Intersection(drawingWithin_).Empty() ||
          std::ranges::any_of(drawing_->coveredBy, [&](const Rect& cover) { return cover.Contains(pixels); }));
}

void Batch::Discard() {
  vertices_.clear();
  hiding_.clear();
  runs_.clear();
  raws_.clear();
}

}  // namespace quillon
