/*
 * Drains SDL's event queue into the stage's input, scaling positions from window points to canvas
 * units. Pointer, wheel, close and window events are handled first; the rest goes to the text
 * target that has the focus, and is dropped when there is none. The focus is followed before the
 * first event and after each one, so the input method is switched before the next event is read.
 */
#include "engine/platform/window_input.h"

#include <SDL.h>

#include "engine/core/log.h"
#include "engine/platform/desktop.h"
#include "engine/scene/stage.h"

namespace quillon {
namespace {

std::optional<PointerButton> ButtonOf(const SDL_MouseButtonEvent& event) {
  if (event.button == SDL_BUTTON_LEFT) return PointerButton::Left;
  if (event.button == SDL_BUTTON_RIGHT) return PointerButton::Right;
  if (event.button == SDL_BUTTON_MIDDLE) return PointerButton::Middle;
  return std::nullopt;
}

std::optional<Key> KeyOf(const SDL_Keysym& pressed) {
  constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
      {SDLK_BACKSPACE, Key::Backspace}, {SDLK_DELETE, Key::Delete},  {SDLK_LEFT, Key::Left},
      {SDLK_RIGHT, Key::Right},         {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
      {SDLK_RETURN, Key::Enter},        {SDLK_KP_ENTER, Key::Enter}, {SDLK_ESCAPE, Key::Escape}};
  // Tested apart from the table, which ignores modifiers. A plain A gives no key here, as its
  // letter arrives as text.
  if (pressed.sym == SDLK_a && (pressed.mod & KMOD_CTRL)) return Key::SelectAll;
  for (const auto& [code, key] : kKeys) {
    if (pressed.sym == code) return key;
  }
  return std::nullopt;
}

bool IsPaste(const SDL_Keysym& pressed) {
  return (pressed.sym == SDLK_v && (pressed.mod & KMOD_CTRL)) ||
         (pressed.sym == SDLK_INSERT && (pressed.mod & KMOD_SHIFT));
}

}  // namespace

// FollowFocus acts only on a change, and begins from no target, so text input must begin switched
// off to match.
WindowInput::WindowInput(SDL_Window* window, Stage& stage) : window_(window), stage_(stage) { SDL_StopTextInput(); }

void WindowInput::Poll() {
  Guard([this] { FollowFocus(); });
  for (SDL_Event event; SDL_PollEvent(&event);) {
    Guard([&] {
      Dispatch(event);
      FollowFocus();
    });
    // SDL leaves this text to whoever takes the event. It is freed here, after dispatch, so that
    // it goes even when no field was there to read it.
    if (event.type == SDL_TEXTEDITING_EXT) SDL_free(event.editExt.text);
  }
}

// Events count in points, of which a dense screen has fewer than pixels.
float WindowInput::UnitsPerPoint() const {
  int width = 0;
  SDL_GetWindowSize(window_, &width, nullptr);
  // A canvas 1080 units wide in a window of 540 points gives 2, so a click at 100 lands at 200.
  // Height uses the same factor, and a width of zero counts as one.
  return stage_.CanvasSize().x / static_cast<float>(std::max(width, 1));
}

// The first finger on a touch screen arrives as the left button.
void WindowInput::Dispatch(const SDL_Event& event) {
  Input& input = stage_.input;
  const auto onCanvas = [this](const auto& at) { return Vec2(at.x, at.y) * UnitsPerPoint(); };
  switch (event.type) {
    case SDL_QUIT: return stage_.Close();
    case SDL_MOUSEMOTION: return input.PointerMove(onCanvas(event.motion));
    case SDL_MOUSEBUTTONDOWN:
      if (const auto button = ButtonOf(event.button)) input.PointerDown(onCanvas(event.button), *button);
      return;
    case SDL_MOUSEBUTTONUP:
      if (const auto button = ButtonOf(event.button)) input.PointerUp(onCanvas(event.button), *button);
      return;
    case SDL_MOUSEWHEEL: return input.Wheel(input.PointerPosition(), {event.wheel.preciseX, event.wheel.preciseY});
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        // Stays set until TakeExposed, so several of these between two frames cost one full
        // redraw.
        case SDL_WINDOWEVENT_SIZE_CHANGED: exposed_ = true; break;
        default: break;
      }
      return;
    default:
      if (TextTarget* target = input.Focused()) DispatchText(event, *target);
  }
}

void WindowInput::DispatchText(const SDL_Event& event, TextTarget& target) {
  switch (event.type) {
    case SDL_TEXTINPUT: return target.OnText(event.text.text);
    case SDL_TEXTEDITING: return target.OnComposition(event.edit.text);
    case SDL_TEXTEDITING_EXT: return target.OnComposition(event.editExt.text ? event.editExt.text : "");
    case SDL_KEYDOWN:
      if (IsPaste(event.key.keysym)) return target.OnText(Desktop::Current().Clipboard());
      if (const auto key = KeyOf(event.key.keysym)) target.OnKey(*key);
      return;
    default: return;
  }
}

void WindowInput::FollowFocus() {
  const TextTarget* target = stage_.input.Focused();
  // A move straight from one field to another also counts as a change, and both stops and restarts
  // text input.
  if (std::exchange(typingInto_, target) != target) {
    // Stopping also drops what was being composed for the last field.
    SDL_StopTextInput();
    if (target) SDL_StartTextInput();
    // Forgets the last field's caret, so that the new field's is sent to SDL even from the same
    // place.
    caret_ = {};
  }
  if (!target) return;
  const Rect bounds = target->CaretBounds();
  // Back from canvas units to the points that SDL counts in, the reverse of what Dispatch does.
  const Rect caret{bounds.min / UnitsPerPoint(), bounds.max / UnitsPerPoint()};
  // This runs after every event, but SDL hears only of a caret that moved or changed size.
  if (std::exchange(caret_, caret) == caret) return;
  const glm::ivec2 corner(caret.min);
  const glm::ivec2 size(caret.Size());
  const SDL_Rect beside{corner.x, corner.y, size.x, size.y};
  SDL_SetTextInputRect(&beside);
}

}  // namespace quillon
