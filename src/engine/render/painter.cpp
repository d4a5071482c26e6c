#include "engine/render/painter.h"

#include <GLES3/gl3.h>

#include <bit>

#include "engine/core/arithmetic.h"
#include "engine/render/batch.h"
#include "engine/render/mesh_painter.h"
#include "engine/render/sprite.h"
#include "engine/render/text_layout.h"
#include "engine/render/texture.h"
#include "engine/scene/stage.h"
#include "engine/widgets/image.h"

namespace quillon {
namespace {

// In pixels. Anything larger is magnified.
constexpr float kLargestGlyph = 400;
// Letters and digits stand so close that their places must be finer than a pixel; ideographs gain more from the grid.
constexpr char32_t kFirstIdeographic = 0x2E80;

// After so many frames drawn whole, the canvas is let go and frames go straight to the screen.
constexpr int kWholeFramesBeforeDirect = 30;

// How often the scene is searched for pictures that are not on show yet.
constexpr uint64_t kFramesBetweenLooks = 15;

Vec2 ScaleOf(const Affine& transform) { return {glm::length(transform.linear[0]), glm::length(transform.linear[1])}; }

// With the scale, from the sprite's pixels to the screen's, at which each is drawn as its node now stands.
void CollectSprites(const Node& node, const Affine& toCanvas, std::vector<std::pair<const Sprite*, float>>& sprites) {
  const Affine own = toCanvas * node.ToParent();
  const auto* image = node.TryGet<Image>();
  const Sprite* sprite = image ? image->GetSprite() : nullptr;
  // A backdrop that covers the canvas is magnified, and would have no use for a halved copy.
  if (sprite && image->mode != Image::Mode::Cover) {
    const Vec2 fit = node.Size() / sprite->size;
    float stretch = 1;
    if (!sprite->IsSliced() && image->mode == Image::Mode::Stretch) stretch = std::max(fit.x, fit.y);
    if (image->mode == Image::Mode::Contain) stretch = std::min(fit.x, fit.y);
    const Vec2 scale = ScaleOf(own);
    // A node that has no size yet is taken at the sprite's.
    sprites.emplace_back(sprite, (stretch > 0 ? stretch : 1) * std::max(scale.x, scale.y));
  }
  for (int index = 0; index < node.ChildCount(); ++index) CollectSprites(node.ChildAt(index), own, sprites);
}

// Neither scaled nor turned, though perhaps mirrored.
bool IsAtRest(const Affine& transform) {
  const glm::mat2& linear = transform.linear;
  return std::abs(linear[0].x) == 1 && linear[1].y == 1 && linear[0].y == 0 && linear[1].x == 0;
}

// Halves go up on both sides of zero, so that a shape keeps its size wherever it stands.
Vec2 Nearest(Vec2 point) { return {std::floor(point.x + 0.5f), std::floor(point.y + 0.5f)}; }

uint16_t Steps(float pixels) { return Saturate<uint16_t>(std::round(pixels * Atlas::GlyphKey::kStepsPerPixel)); }

}  // namespace

// A framebuffer of the screen's size, with depth, as the window's has.
struct Painter::Canvas {
  explicit Canvas(glm::ivec2 size) : size(size) {
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &colour);
    glGenRenderbuffers(1, &depth);
    GLint bound = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    glBindRenderbuffer(GL_RENDERBUFFER, colour);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT16, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, bound);
  }
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;
  ~Canvas() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &colour);
    glDeleteRenderbuffers(1, &depth);
  }

  // Copies the whole of it to `target`, and leaves that bound.
  void Show(GLint target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target);
  }

  glm::ivec2 size;
  GLuint framebuffer = 0;
  GLuint colour = 0;
  GLuint depth = 0;
  bool complete = false;
};

Painter::Painter()
    : atlas_(std::make_unique<Atlas>()), batch_(std::make_unique<Batch>()), meshes_(std::make_unique<MeshPainter>()) {}

Painter::~Painter() = default;

bool Painter::Paint(const Stage& stage, bool always) {
  screen_ = stage.ScreenSize();
  pixelsPerUnit_ = screen_.x / stage.CanvasSize().x;
  atlas_->BeginFrame();
  // A first pass draws nothing, but finds the sprites and glyphs that the frame lacks, to be made together.
  surveying_ = true;
  stage.Draw(*this);
  surveying_ = false;
  // What the frame lacks may take longer to make than a frame can spare, as when a screen opens. Unless the frame
  // must be drawn, it is then made on other threads, and the screen keeps the last frame until it is ready.
  if (!atlas_->Settle(!always)) {
    ++tally_.frames;
    return false;
  }
  stage.Draw(*this);
  batch_->Settle(screen_);
  // A texture let go since the last frame drawn may have been followed by one of another picture that the old quads
  // still point to. Texels written since are new ones, which only new quads draw from.
  const bool renewed = screen_ != lastScreen_ || Texture::TexturesLetGo() != lastTexturesLetGo_;
  ++tally_.frames;
  if (!always && !renewed && !batch_->Changed()) {
    batch_->Discard();
  } else {
    const bool whole = always || renewed || batch_->ChangedWhole();
    if (framebufferKeeps_) {
      // The framebuffer holds the last frame, so a frame that changed in a few places is drawn there straight.
      drewWhole_ = whole || !framebufferHolds_;
      batch_->Flush(screen_, drewWhole_, always);
      framebufferHolds_ = true;
      tally_.drawnWhole += drewWhole_;
    } else {
      // A frame that changed in a few places is drawn there in the canvas, which holds the last frame, and the canvas
      // is then shown whole: a window's buffers may hold older frames than that. A frame drawn whole goes there too
      // while frames are being drawn in part, and else straight to the screen.
      drewWhole_ = true;
      wholeInARow_ = whole ? wholeInARow_ + 1 : 0;
      if (wholeInARow_ > kWholeFramesBeforeDirect) canvas_.reset();
      GLint target = 0;
      glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
      const glm::ivec2 pixels(screen_);
      if ((!whole || canvas_) && (!canvas_ || canvas_->size != pixels)) {
        canvas_ = std::make_unique<Canvas>(pixels);
        canvasHolds_ = false;
      }
      if (!canvas_ || !canvas_->complete) {
        batch_->Flush(screen_, true, always);
        canvasHolds_ = false;
        ++tally_.drawnWhole;
      } else {
        glBindFramebuffer(GL_FRAMEBUFFER, canvas_->framebuffer);
        if (whole || !canvasHolds_) ++tally_.drawnWhole;
        batch_->Flush(screen_, whole || !canvasHolds_, always);
        canvas_->Show(target);
        canvasHolds_ = true;
      }
    }
    lastScreen_ = screen_;
    lastTexturesLetGo_ = Texture::TexturesLetGo();
    const Batch::Counts& counts = batch_->Drawn();
    ++tally_.drawn;
    tally_.draws = counts.draws;
    tally_.quads = counts.quads;
    tally_.pixels = counts.pixels;
    tally_.blendedPixels = counts.blendedPixels;
    tally_.hidden = counts.hidden;
    tally_.grounded = counts.grounded;
    tally_.damagedPixels += counts.damagedPixels;
    tally_.lidded += static_cast<uint64_t>(counts.lidded);
  }
  tally_.texelsWritten = Texture::TexelsWritten();
  if (++frames_ % kFramesBetweenLooks == 0) {
    std::vector<std::pair<const Sprite*, float>> sprites;
    CollectSprites(stage.Root(), {glm::mat2(pixelsPerUnit_), Vec2(0)}, sprites);
    atlas_->Expect(sprites);
  }
  return always || renewed || batch_->Changed();
}

void Painter::SetFramebufferKeeps(bool keeps) {
  framebufferKeeps_ = keeps;
  framebufferHolds_ = false;
  canvas_.reset();
}

std::vector<Rect> Painter::LastDrawn() const {
  if (drewWhole_) return {Rect{{0, 0}, screen_}};
  return batch_->Damage();
}

Rect Painter::ToPixels(const Rect& onCanvas) const {
  return {Nearest(onCanvas.min * pixelsPerUnit_), Nearest(onCanvas.max * pixelsPerUnit_)};
}

Affine Painter::ToPixels(const Placement& placement) const {
  return {placement.transform.linear * pixelsPerUnit_, placement.transform.offset * pixelsPerUnit_};
}

bool Painter::IsVisible(const Placement& placement, const Rect& area) const {
  return !area.Empty() && !placement.transform.Bounds(area).Intersection(placement.clip).Empty();
}

void Painter::Add(const Placement& placement, const Rect& area, const Region& region, Color color, Blend blend,
                  float thinnest) {
  Affine toPixels = ToPixels(placement);
  Rect quad = area;
  if (IsAtRest(placement.transform)) {
    toPixels = {placement.transform.linear, Nearest(toPixels.offset)};
    quad = ToPixels(area);
    quad.max = glm::max(quad.max, quad.min + thinnest);
  }
  batch_->Add(toPixels, quad, region, color * placement.tint, blend, ToPixels(placement.clip));
}

void Painter::Fill(const Placement& placement, const Rect& area, Color color, Blend blend) {
  if (!surveying_ && !area.Empty()) Add(placement, area, atlas_->White(), color, blend, 1);
}

void Painter::DrawSprite(const Placement& placement, const Sprite& sprite, const Rect& area, Color color, Blend blend) {
  DrawPiece(placement, sprite, {{0, 0}, sprite.size}, area, color, blend);
}

void Painter::DrawPiece(const Placement& placement, const Sprite& sprite, const Rect& source, const Rect& area,
                        Color color, Blend blend) {
  if (color.a <= 0 || !IsVisible(placement, area)) return;
  // The slices of one sprite share one copy, however far each is stretched.
  const Vec2 stretch = sprite.IsSliced() ? Vec2(1) : area.Size() / source.Size();
  const Vec2 scale = stretch * ScaleOf(placement.transform) * pixelsPerUnit_;
  if (surveying_) return atlas_->Want(sprite, std::max(scale.x, scale.y));
  Region piece = atlas_->SpriteAt(sprite, std::max(scale.x, scale.y));
  const Rect whole = piece.coordinates;
  piece.coordinates = {whole.min + whole.Size() * source.min / sprite.size,
                       whole.min + whole.Size() * source.max / sprite.size};
  Add(placement, area, piece, color, blend, 0);
}

void Painter::DrawGlyph(const Placement& placement, const PlacedCharacter& character, Color color, float outline,
                        Vec2 offset) {
  Vec2 pen = Vec2(character.box.min.x, character.baseline) + offset;
  Affine toPixels = ToPixels(placement);
  float density = pixelsPerUnit_;  // pixels of the glyph to a unit of the node
  float shift = 0;
  if (IsAtRest(placement.transform) && character.size * density <= kLargestGlyph) {
    const Vec2 exact = pen * density;
    pen = Nearest(exact);
    if (character.code < kFirstIdeographic) shift = exact.x - (pen.x = std::floor(exact.x));
    toPixels = {placement.transform.linear, Nearest(toPixels.offset)};
  } else {
    // A text that grows or shrinks passes through few sizes, half an octave apart, and not a new one each frame.
    const Vec2 scale = ScaleOf(placement.transform);
    const float octaves = std::ceil(2 * std::log2(std::max({scale.x, scale.y, 0.5f})) - 0.25f) / 2;
    density = std::min(density * std::exp2(octaves), kLargestGlyph / character.size);
    pen *= density;
    toPixels.linear /= density;
  }
  const Atlas::GlyphKey key{.code = character.code,
                            .size = Steps(character.size * density),
                            .outline = Steps(std::min(outline * density, kLargestGlyph / 4)),
                            .shift = Steps(shift),
                            .bold = character.bold};
  if (surveying_) return atlas_->Want(key);
  const Atlas::Glyph& glyph = atlas_->GlyphFor(key);
  batch_->Add(toPixels, {pen + glyph.pixels.min, pen + glyph.pixels.max}, glyph.region, color * placement.tint,
              Blend::Normal, ToPixels(placement.clip));
}

bool Painter::Hides(const Placement& placement, const Rect& area) const {
  const Rect reached = ToPixels(placement.transform.Bounds(area));
  return batch_->Hides(reached.Grown(1));
}

void Painter::DrawRaw(const Placement& placement, std::function<void(Vec2)> draw) {
  const Rect whole{{0, 0}, placement.size};
  DrawRaw(placement, {&whole, 1}, std::move(draw));
}

void Painter::DrawRaw(const Placement& placement, std::span<const Rect> parts, std::function<void(Vec2)> draw,
                      std::span<const uint64_t> keys) {
  const Rect view = ToPixels(placement.transform.Bounds({{0, 0}, placement.size}));
  const Rect shown = view.Intersection(ToPixels(placement.clip));
  if (surveying_ || shown.Empty()) return;
  std::vector<Rect> touched;
  std::vector<uint64_t> touchedKeys;
  for (size_t part = 0; part < parts.size(); ++part) {
    // A pixel more on every side, for what rounding may add.
    const Rect reached = ToPixels(placement.transform.Bounds(parts[part]));
    const Rect inside = reached.Grown(1).Intersection(shown);
    if (inside.Empty()) continue;
    touched.push_back(inside);
    // Where the viewport lies is part of what a raw draw draws.
    uint64_t key = part < keys.size() ? keys[part] : 0;
    if (key != 0) {
      for (const float edge : {view.min.x, view.min.y, view.max.x, view.max.y}) {
        key = Folded(key, std::bit_cast<uint32_t>(edge));
      }
      key += key == 0;
    }
    touchedKeys.push_back(key);
  }
  if (touched.empty()) return;
  batch_->AddRaw(
      shown, std::move(touched),
      [height = screen_.y, view, shown, draw = std::move(draw)](const Rect& within) {
        const Rect cut = shown.Intersection(within);
        if (cut.Empty()) return;
        const auto set = [height](auto function, const Rect& rect) {
          function(ToInt(rect.min.x), ToInt(height - rect.max.y), ToInt(rect.Size().x), ToInt(rect.Size().y));
        };
        set(glViewport, view);
        set(glScissor, cut);
        glEnable(GL_SCISSOR_TEST);
        draw(view.Size());
      },
      std::move(touchedKeys));
}

}  // namespace quillon
