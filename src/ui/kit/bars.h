// The bars of the main screen lie over both views, and what the views show keeps out from under them: a name, a pin or
// a plaque that a bar or the window's edge would cut fades away instead, and so does one that the zoom has made too
// small to read.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/node.h"

namespace quillon {

// Marks a node as a bar. What it covers is the rectangle of each button, picture and text in it that is on show.
class Bar : public Behaviour {
 public:
  // What every bar on show covers, on the canvas, and what one covers.
  static const std::vector<Rect>& Areas();
  static std::vector<Rect> AreasOf(const Node& bar);
  // Whether `node` lies within a bar.
  static bool IsWithinBar(const Node& node);

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnDestroy() override;
};

// On a node that stands on a view: fades it out while it is not clear. With a `slide`, it first moves up or down, as
// far as its parent reaches, to the nearest place that is clear. A node that it goes `with` counts as part of it, so
// that a plaque and its button come and go together. It also fades while it gives way to something that matters more
// and stands over it.
class ClearOfBars : public Behaviour {
 public:
  // The node and its children on show: the bounds of its pictures and texts, on the canvas.
  static Rect Extent(const Node& node);
  // What Extent gives for its node, measured again only after something in the scene changed its layout.
  Rect CanvasExtent() const;
  void GiveWay(bool giving) { givingWay_ = giving; }
  // How much of it shows: 0 once it has faded out.
  float Opacity() const { return opacity_; }

  void Describe(Fields& fields) override;

  static constexpr float kSmallestFont = 32;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnFrame(float seconds) override;

 private:
  // Its pictures and texts, in the node's own space, which moving, scrolling and zooming leave as they are.
  struct Measurement {
    uint64_t epoch = 0;
    Rect extent;
    float smallestFont = 0;  // the smallest text, 0 with none
  };

  static bool IsOpen(const Rect& extent, const std::vector<Rect>& bars);
  bool Slides() const { return slide.x != 0 || slide.y != 0; }
  const Measurement& Measured() const;
  bool HasSmallText() const;
  // Nothing of it lies under a bar or beyond the window, and no text of it is drawn below the smallest size.
  bool IsClear(const std::vector<Rect>& bars) const;
  // The offset from where it rests at which it is clear, if any.
  std::optional<float> Place() const;

  Rect OwnExtent() const;

  Vec2 slide{0};  // how far it may move up and down: the least offset and the most, in its parent's units
  Handle<Node> with;
  Vec3 rest_{0};
  float offset_ = 0;
  float opacity_ = 1;
  bool givingWay_ = false;
  mutable Measurement measure_;
};

}  // namespace quillon
