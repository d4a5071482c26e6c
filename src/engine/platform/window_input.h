// Carries a window's mouse, touch, wheel, key and input-method events to the stage's input,
// and keeps the input method switched on, and beside the caret, while a field has the keyboard.
#pragma once

#include <utility>

#include "engine/scene/input.h"

union SDL_Event;
struct SDL_Window;

namespace quillon {

class Stage;

class WindowInput {
 public:
  WindowInput(SDL_Window* window, Stage& stage);

  // Hands over everything that has happened since the last call.
  void Poll();
  // Whether the window has been shown, uncovered, restored or resized since the last call, so that what it showed
  // may be lost and must be drawn again.
  bool TakeExposed() { return std::exchange(exposed_, false); }

 private:
  void Dispatch(const SDL_Event& event);
  void DispatchText(const SDL_Event& event, TextTarget& target);
  void FollowFocus();
  float UnitsPerPoint() const;

  SDL_Window* window_;
  Stage& stage_;
  const TextTarget* typingInto_ = nullptr;  // only compared
  Rect caret_;
  bool exposed_ = true;
};

}  // namespace quillon
