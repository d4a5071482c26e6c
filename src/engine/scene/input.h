// Turns what the pointer and the keyboard do into callbacks on behaviours. The window feeds it, and so do tests.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace quillon {

enum class Key { Backspace, Delete, Left, Right, Home, End, Enter, Escape, SelectAll };

// What has the keyboard: an input field.
class TextTarget : public Behaviour {
 public:
  // Typed, committed by the input method, or pasted.
  virtual void OnText(std::string_view text) = 0;
  // What the input method is composing; empty when that ends.
  virtual void OnComposition(std::string_view text) = 0;
  virtual void OnKey(Key key) = 0;
  virtual void OnFocusLost() = 0;
  // On the canvas; the input method's candidates appear beside it.
  virtual Rect CaretBounds() const = 0;
};

class Input {
 public:
  // Whatever takes taps takes them over at least this much of the canvas, however small it is drawn.
  static constexpr float kSmallestTarget = 110;

  // Positions are on the canvas.
  void PointerDown(Vec2 position, PointerButton button = PointerButton::Left);
  void PointerMove(Vec2 position);
  void PointerUp(Vec2 position, PointerButton button = PointerButton::Left);
  // Positive y is towards the top of a list.
  void Wheel(Vec2 position, Vec2 notches);

  // The node that a press there would reach.
  Node* HitTest(Vec2 position) const;

  Vec2 PointerPosition() const { return position_; }
  bool IsPointerHeld() const { return held_ == PointerButton::Left; }
  // Since the end of the last frame.
  bool WasPointerPressed() const { return pressedThisFrame_; }
  Vec2 PointerMotion() const { return motion_; }

  // A press elsewhere, or hiding the target, takes the focus away.
  void Focus(TextTarget* target);
  TextTarget* Focused() const { return focused_.Get(); }

 private:
  friend class Stage;

  void EndFrame();

  Vec2 position_{0};
  Vec2 pressPosition_{0};
  Vec2 motion_{0};
  std::optional<PointerButton> held_;
  bool pressedThisFrame_ = false;
  Handle<Node> pressed_;
  Handle<Node> dragged_;
  Handle<TextTarget> focused_;
};

}  // namespace quillon
