// What behaviours draw with. Every rectangle is in the node's own space, and the placement brings its transform,
// tint and clip. Whatever is neither scaled nor turned lands on whole pixels, and so stays sharp.
#pragma once

#include <functional>
#include <memory>
#include <span>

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

  // What frames have cost since the painter was made.
  struct Tally {
    uint64_t frames = 0;  // that were painted
    uint64_t drawn = 0;   // of those, the ones that drew, where the others found nothing changed
    int draws = 0;        // these six are of the last frame drawn
    int quads = 0;
    double pixels = 0;  // covered by quads and raw draws, counting every layer
    double blendedPixels = 0;
    int hidden = 0;    // quads and raw draws left out under an opaque quad
    int grounded = 0;  // the first quads, copied from what was drawn of them before rather than drawn again
    uint64_t texelsWritten = 0;
    uint64_t drawnWhole = 0;   // of the frames drawn, those drawn whole, where the others drew only what changed
    double damagedPixels = 0;  // summed over the frames drawn in part
    uint64_t lidded = 0;       // parts of those frames drawn over a copy of what lies beneath their last quads
  };

  // Draws one whole frame, of the stage's screen size, into the bound framebuffer. Unless `always`, a frame that would
  // show exactly what the last frame drawn showed is not drawn, and returns false: the framebuffer, or the screen,
  // holds it already. Raw draws are always drawn, unless hidden beneath an opaque quad. Nor, unless `always`, is a
  // frame drawn while the glyphs and pictures that it lacks are made on other threads, for a few frames at most. A
  // frame drawn `always` is drawn from nothing, as the first is.
  bool Paint(const Stage& stage, bool always = true);
  const Tally& Counted() const { return tally_; }
  // Whether the bound framebuffer keeps what was drawn into it from one frame to the next, as a window's back buffer
  // does when it is shown without being swapped. Then a frame that changed in a few places is drawn straight into it.
  void SetFramebufferKeeps(bool keeps);
  // Where the last frame drawn changed, in pixels from the top-left corner, or the whole screen.
  std::vector<Rect> LastDrawn() const;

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

  // Lets `draw` call GL itself, in its place among the rest. The viewport is the node's rectangle, whose size in pixels
  // it is told, and the scissor is the clip, or less. It must leave the framebuffer bound as it found it. It is called
  // once the whole frame has been gathered, so it must hold copies of what lives only while the stage is drawn, and it
  // may be called more than once in a frame, for parts of the screen.
  void DrawRaw(const Placement& placement, std::function<void(Vec2 pixels)> draw);
  // As above, for a draw that touches only `parts` of the node, in its space, which are drawn again each frame unless
  // something opaque hides them, or unless the part has a key other than 0 in `keys` (one for each part) that tells
  // all that the draw draws there, and the last frame's raw draw in the same place had a part of the same key there.
  void DrawRaw(const Placement& placement, std::span<const Rect> parts, std::function<void(Vec2 pixels)> draw,
               std::span<const uint64_t> keys = {});
  // For use within DrawRaw.
  MeshPainter& Meshes() const { return *meshes_; }
  // Within DrawRaw: whether what would be drawn over `area`, in the node's space, cannot show: it is hidden beneath an
  // opaque quad, or lies outside the part of the screen that is being drawn.
  bool Hides(const Placement& placement, const Rect& area) const;

 private:
  Rect ToPixels(const Rect& onCanvas) const;
  Affine ToPixels(const Placement& placement) const;
  bool IsVisible(const Placement& placement, const Rect& area) const;
  void Add(const Placement& placement, const Rect& area, const Region& region, Color color, Blend blend,
           float thinnest);

  std::unique_ptr<Atlas> atlas_;
  std::unique_ptr<Batch> batch_;
  std::unique_ptr<MeshPainter> meshes_;
  // Holds the last frame drawn, so that a frame that changed in a few places is drawn only there, and then shown.
  struct Canvas;
  std::unique_ptr<Canvas> canvas_;
  bool canvasHolds_ = false;  // the last frame drawn
  bool framebufferKeeps_ = false;
  bool framebufferHolds_ = false;  // the last frame drawn, where it keeps it
  bool drewWhole_ = true;
  int wholeInARow_ = 0;
  Vec2 screen_{1};
  float pixelsPerUnit_ = 1;
  uint64_t frames_ = 0;
  Tally tally_;
  Vec2 lastScreen_{0};
  uint64_t lastTexturesLetGo_ = 0;
  bool surveying_ = false;  // only noting the sprites that the frame will draw
};

}  // namespace quillon
