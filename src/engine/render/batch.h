// Gathers textured quads and draws them in order, with one call for each run that shares a texture and a state.
// Positions are in pixels from the top-left corner.
//
// A frame is gathered whole before anything is drawn. What the opaque part of a later quad hides wholly is then left
// out, and what is left is compared with the last frame drawn: where the two are the same, nothing needs drawing
// again.
//
// The first quads of a frame, while they stay as they are, are drawn once into a framebuffer of their own, the ground,
// and each part of the screen that is drawn starts from a copy of it: on a software renderer, a large picture beneath
// everything then costs a texel for each pixel, not its filtering and blending again at every frame.
//
// Where a frame changes only in its last quads, as a pointer that moves over a still screen, what lies beneath them
// there is drawn once into a framebuffer of its own too, the lid, and those quads alone are drawn over a copy of it.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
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

  // What the last frame drew.
  struct Counts {
    int draws = 0;  // calls that draw
    int quads = 0;
    double pixels = 0;         // covered, counting each layer
    double blendedPixels = 0;  // of those, the ones blended with what lay beneath
    int hidden = 0;            // quads and raw draws left out under an opaque quad
    double damagedPixels = 0;  // drawn again, where the frame was not drawn whole
    int grounded = 0;          // quads copied from the ground rather than drawn
    int lidded = 0;            // parts drawn over the lid, with only the last quads of the frame
  };

  // Draws `region` over the image of `area`, cut to `clip`, which lies on whole pixels.
  void Add(const Affine& toPixels, const Rect& area, const Region& region, Color color, Blend blend, const Rect& clip);
  // `draw` calls GL itself, in its place among the quads, within `shown`, and touches only `parts` of it. Since what
  // it shows is not known here, the parts that are not hidden are drawn again every frame. It is told the rectangle
  // that it must not draw beyond, which it may be called for more than once a frame.
  // A key other than 0 in `keys`, one for each part, tells all that it draws there: where the last frame's raw draw in
  // the same place among the raw draws had a part of the same key over the same rectangle, that part has not changed.
  void AddRaw(const Rect& shown, std::vector<Rect> parts, std::function<void(const Rect& within)> draw,
              std::vector<uint64_t> keys = {});
  // Leaves out what is hidden, and finds where what is left differs from what was drawn last: nowhere, in a few
  // rectangles, or in so much of the screen that the whole is better drawn again.
  void Settle(Vec2 screen);
  bool Changed() const { return whole_ || !damage_.empty(); }
  bool ChangedWhole() const { return whole_; }
  // Where it changed, on whole pixels, unless it changed whole.
  const std::vector<Rect>& Damage() const { return damage_; }
  // Clears and draws what is gathered, and keeps it to compare the next frame with. Sets all the state that it needs.
  // Unless `whole`, only where the frame changed: the framebuffer must hold the last frame drawn. Unless `anew`, the
  // first quads may come from the ground.
  void Flush(Vec2 screen, bool whole, bool anew = false);
  // Forgets what is gathered, which the screen shows already.
  void Discard();
  const Counts& Drawn() const { return drawn_; }
  // For a raw draw while it draws: whether what it would draw in `pixels` cannot show, being hidden beneath an opaque
  // quad after it or outside the part of the screen that is being drawn.
  bool Hides(const Rect& pixels) const;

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
    int raw = -1;  // or an index of raws_, for a run of no vertices

    bool operator==(const Run&) const = default;
  };

  // A part of a raw draw, with a key other than 0 that tells all that the draw draws there, or 0.
  struct RawPart {
    Rect rect;
    uint64_t key = 0;

    bool operator==(const RawPart&) const = default;
  };
  struct Raw {
    Rect shown;
    std::vector<RawPart> parts;
    std::function<void(const Rect&)> draw;
    std::vector<Rect> coveredBy;  // the opaque quads drawn after it that Settle looked at
  };

  // The opaque quads that lie above each quad of a frame, as an index of `covers`.
  struct Above {
    std::vector<std::vector<Rect>> covers = std::vector<std::vector<Rect>>(1);  // the first is none
    std::vector<int> ofQuad;
  };

  struct Canvas;
  struct Ground;
  struct Lid;
  // Where a frame changed only in its last `top` quads, and what lay beneath them about there.
  struct LidWish {
    int top = 0;
    Rect area;
    uint64_t beneath = 0;
  };

  Rect BoundsOf(const std::vector<Vertex>& vertices, int first) const;
  // How many quads the two frames share from the first on, drawn in the same way, before either draws raw.
  static int SameFirstQuads(const std::vector<Vertex>& vertices, const std::vector<Run>& runs,
                            const std::vector<Vertex>& others, const std::vector<Run>& otherRuns);
  void DropHidden();
  void FindDamage(Vec2 screen);
  // Makes the ground again where its quads have changed and others have stayed for a while, unless the frame is drawn
  // `whole`. Returns how many of the frame's first quads it holds.
  int PrepareGround(Vec2 screen, bool whole);
  // Sets the state that quads are drawn in, from `vertexArray`, but for blending and the scissor; with the rows from
  // the top, as a window's framebuffer runs them, or else from the foot, as one of ours does.
  void UseQuads(Vec2 screen, unsigned vertexArray, bool rowsFromTop = false) const;
  // Draws a canvas of the screen's size, the ground or the lid, from `vertexArray`, each pixel from its texel, within
  // the scissor where that is on, into a framebuffer whose rows run so.
  void ShowCanvas(Vec2 screen, unsigned vertexArray, const Canvas& canvas, bool rowsFromTop = false) const;
  // Where the frame changed only in its last quads, nearest the top: the number of those quads and where.
  std::optional<LidWish> FindLidWish() const;
  // Keeps the lid for this frame, drawing it anew where the last two frames wished for the same one. Returns whether
  // the parts of the screen within it may be drawn over it. The frame's first quads until `from` are on the ground
  // where `fromGround`.
  bool PrepareLid(Vec2 screen, bool fromGround, int from);
  // What lies beneath the last `top` quads within `area`, as one number, or 0 where a raw draw reaches there, which
  // tells too little of what it draws.
  uint64_t Beneath(const Rect& area, int top, int from) const;
  // Writes into `buffer` a quad of the whole screen, each pixel on its texel of a canvas whose rows run so.
  static void WriteScreen(unsigned buffer, Vec2 screen, bool rowsFromTop);
  // The first vertex of the frame's last `top` quads.
  int LastQuadsFrom(int top) const;
  // Every run in order, or those of its vertices from `from` until `until`, cut to `within` where that is given; with
  // the rows as UseQuads runs them.
  void Draw(Vec2 screen, const std::optional<Rect>& within, int from = 0, int until = std::numeric_limits<int>::max(),
            bool rowsFromTop = false);

  Shader shader_{"quad"};
  unsigned vertexArray_ = 0;
  unsigned buffer_ = 0;
  unsigned groundArray_ = 0;  // and its buffer, that draw the ground
  unsigned groundBuffer_ = 0;
  unsigned lidArray_ = 0;  // and its buffer, that draw the lid
  unsigned lidBuffer_ = 0;
  unsigned unfiltered_ = 0;  // a sampler
  std::vector<Vertex> vertices_;
  std::vector<Rect> hiding_;  // for each quad, where it alone sets the pixels, or none
  std::vector<Run> runs_;
  std::vector<Raw> raws_;
  std::vector<Vertex> lastVertices_;
  std::vector<Run> lastRuns_;
  std::vector<std::vector<RawPart>> lastRaws_;  // the parts of each raw draw of the last frame
  Above above_;
  Above lastAbove_;
  std::unique_ptr<Ground> ground_;
  std::unique_ptr<Lid> lid_;
  std::vector<uint64_t> keys_;  // of each quad of the frame, as FindDamage tells them apart
  // What changed, where, and how many quads from the last of its frame, counting itself; a raw draw, the most.
  struct Change {
    Rect bounds;
    int depth = 0;
  };
  std::vector<Change> changes_;
  std::optional<LidWish> lidWish_;
  std::optional<LidWish> lastLidWish_;
  // Of the last frames drawn, the newest first: how many first quads each shared with the frame before it, and the
  // share of the screen that it drew.
  struct Steady {
    int quads = 0;
    float drawn = 0;
  };
  std::deque<Steady> steady_;
  std::vector<Rect> damage_;
  bool whole_ = true;
  Counts drawn_;
  int hidden_ = 0;
  const Raw* drawing_ = nullptr;
  Rect drawingWithin_;  // the part of the screen that the raw draw is drawn in
};

}  // namespace quillon
