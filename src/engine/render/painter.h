// What behaviours draw with. Every rectangle is in the node's own space, and the placement brings its transform,
// tint and clip. Whatever is neither scaled nor turned lands on whole pixels, and so stays sharp.
#pragma once

#include <functional>
#include <memory>

#include "engine/render/blend.h"
#include "engine/scene/behaviour.h"

namespace quillon {

class Atlas;
class Batch;
class MeshPainter;
class Stage;
struct PlacedCharacter;
struct Region;
struct Sprite;

class Painter {
 public:
  // Needs a current GL context for as long as it lives.
  Painter();
  ~Painter();

  // Draws one whole frame, of the stage's screen size, into the bound framebuffer.
  void Paint(const Stage& stage);

  // However thin the area, it covers at least a pixel.
  void Fill(const Placement& placement, const Rect& area, Color color, Blend blend = Blend::Normal);
  void DrawSprite(const Placement& placement, const Sprite& sprite, const Rect& area, Color color = {},
                  Blend blend = Blend::Normal);
  // Stretches the piece `source`, in the sprite's pixels, over `area`.
  void DrawPiece(const Placement& placement, const Sprite& sprite, const Rect& source, const Rect& area, Color color,
                 Blend blend);
  // Draws the character's shape, widened by `outline` and moved by `offset`.
  void DrawGlyph(const Placement& placement, const PlacedCharacter& character, Color color, float outline = 0,
                 Vec2 offset = {0, 0});

  // Draws what is batched, then lets `draw` call GL itself. The viewport is the node's rectangle, whose size in pixels
  // it is told, and the scissor is the clip. It must leave the framebuffer bound as it found it.
  void DrawRaw(const Placement& placement, const std::function<void(Vec2 pixels)>& draw);
  // For use within DrawRaw.
  MeshPainter& Meshes() const { return *meshes_; }

 private:
  Rect ToPixels(const Rect& onCanvas) const;
  Affine ToPixels(const Placement& placement) const;
  bool IsVisible(const Placement& placement, const Rect& area) const;
  void Add(const Placement& placement, const Rect& area, const Region& region, Color color, Blend blend,
           float thinnest);

  std::unique_ptr<Atlas> atlas_;
  std::unique_ptr<Batch> batch_;
  std::unique_ptr<MeshPainter> meshes_;
  Vec2 screen_{1};
  float pixelsPerUnit_ = 1;
  uint64_t frames_ = 0;
  bool surveying_ = false;  // only noting the sprites that the frame will draw
};

}  // namespace quillon
