// A window, its child "Viewport", on something larger, "Viewport/Content". It follows a drag, glides on after it,
// springs back from beyond its ends and answers the wheel. A child "Thumb", where there is one, shows the position;
// "Viewport/FadeTop" and "Viewport/FadeBottom" show where more lies beyond that edge.
#pragma once

#include "engine/core/event.h"
#include "engine/scene/node.h"

namespace quillon {

class ScrollView : public Behaviour {
 public:
  Node& Viewport() const { return node().Child("Viewport"); }
  Node& Content() const { return node().Child("Viewport/Content"); }

  // The point of the content that lies in the viewport's top-left corner.
  Vec2 Offset() const { return offset_; }
  Vec2 MaxOffset() const;
  // These stop any glide and stay within the content.
  void ScrollTo(Vec2 offset);
  void ScrollToTop() { ScrollTo({offset_.x, 0}); }
  void ScrollToBottom() { ScrollTo({offset_.x, MaxOffset().y}); }
  // Scrolls no further than it takes to show `descendant`.
  void Reveal(const Node& descendant);

  void Describe(Fields& fields) override;
  bool TakesDrags() const override { return enabled; }
  void OnPointerDown(const PointerEvent&) override { velocity_ = {0, 0}; }
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }
  void OnWheel(const PointerEvent& event) override;

  Event<> onScroll;
  bool enabled = true;

 protected:
  void OnActivate() override;
  void OnFrame(float seconds) override;

 private:
  void Place(Vec2 offset);
  void Glide(float seconds);
  void PlaceThumb() const;
  void ShowFade(std::string_view name, float beyond) const;
  Vec2 Within(Vec2 offset) const { return glm::clamp(offset, Vec2(0), MaxOffset()); }
  Vec2 Axes() const { return {horizontal_, vertical_}; }

  bool horizontal_ = false;
  bool vertical_ = true;
  bool elastic_ = true;
  bool rewinds_ = false;  // starts at the top each time it is shown
  bool dragging_ = false;
  Vec2 offset_{0};
  Vec2 lastFrameOffset_{0};
  Vec2 velocity_{0};
};

}  // namespace quillon
