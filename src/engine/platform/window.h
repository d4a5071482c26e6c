// The window, with its GL context and painter, and the loop that plays a stage in it.
// An offscreen window needs no display: tools and tests draw into it and read the pixels back.
#pragma once

#include <memory>
#include <string>

#include "engine/render/painter.h"
#include "engine/render/picture.h"

namespace quillon {

class Stage;

// One at a time. While it lives it serves CaptureScreen and, unless it is offscreen, the desktop and the sound.
class Window {
 public:
  struct Options {
    std::string title;
    glm::ivec2 size{540, 960};  // a dense screen gives more pixels than this; a small one, a smaller window
    bool offscreen = false;
    // Draws a frame that changed in a few places only there, straight into the window's framebuffer, which an
    // offscreen window never swaps, as a window on a software renderer is drawn and shown.
    bool drawsInPlace = false;
  };

  // Throws, saying what to install, when there is no display, GL context or font.
  explicit Window(const Options& options);
  ~Window();

  // Returns once the stage quits or the window is closed. A scene that fails to load throws out of it.
  void Run(Stage& stage);

  // Gives the stage this window's size.
  void Fit(Stage& stage) const;
  // Fits the stage and draws it, and returns when the last pixel is done. Unless `always`, a frame that would show
  // what the last one drawn showed is not drawn again, and gives false.
  bool Draw(Stage& stage, bool always = true);
  // The stage drawn whole, as it stands.
  Picture Capture(Stage& stage);
  // What the framebuffer holds, as the last frame drawn left it, in the stage's size.
  static Picture Shown(const Stage& stage);
  const Painter::Tally& Counted() const;

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

}  // namespace quillon
