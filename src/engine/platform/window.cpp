#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "engine/core/arithmetic.h"
#include "engine/core/log.h"
#include "engine/platform/audio.h"
#include "engine/platform/desktop.h"
#include "engine/platform/window_input.h"
#include "engine/render/font.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/render/surface.h"
#include "engine/scene/stage.h"

namespace quillon {
namespace {

using Clock = std::chrono::steady_clock;

// After a stall or a suspend the game goes on from where it was, and does not leap.
constexpr float kLongestFrame = 1 / 3.f;
constexpr int kFallbackFrameRate = 60;
constexpr glm::ivec2 kSmallestWindow{180, 320};
// Mesa's software renderer draws with a thread for each core. Past ten, the frames of this game, most of which change
// a part of the screen, spend more of a core waking those threads and waiting on them than they gain, and ten draw a
// whole new screen nearly as fast.
constexpr unsigned kMostRendererThreads = 10;

[[noreturn]] void FailOnGraphics() {
  Fail("no OpenGL ES 3 context ({}): install the packages libgles2, libegl1 and libgl1-mesa-dri", SDL_GetError());
}

class Video {
 public:
  explicit Video(bool offscreen) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // An interrupt becomes a request to close, which only a window with a loop would answer.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Left to itself SDL falls back on a driver that shows nothing, and the game would run unseen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,wayland", SDL_HINT_DEFAULT);
    // Read when the renderer starts, which may be as soon as the video opens; a number set by the player stands.
    if (std::thread::hardware_concurrency() > kMostRendererThreads) {
      setenv("LP_NUM_THREADS", std::to_string(kMostRendererThreads).c_str(), 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      Fail("cannot open a window ({}): start the game from a desktop session", SDL_GetError());
    }
  }
  Video(const Video&) = delete;
  Video& operator=(const Video&) = delete;
  ~Video() { SDL_Quit(); }
};

// SDL_OpenURL also runs xdg-open here, but says that it worked whatever became of it; run directly, it tells.
class SystemDesktop : public OpenerDesktop {
 public:
  SystemDesktop() : OpenerDesktop("xdg-open") {}
  std::string Clipboard() const override {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
  }
  void SetClipboard(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

glm::ivec2 WithinDisplay(glm::ivec2 size) {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return size;
  const Vec2 room = Vec2(usable.w, usable.h) / Vec2(size);
  return Vec2(size) * std::min({room.x, room.y, 1.f});
}

SDL_Window* OpenWindow(const Window::Options& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  // Flat screens need it too: without one, Mesa 22's software renderer takes a shortcut that garbles tinted quads.
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 16);
  const glm::ivec2 size = options.offscreen ? options.size : WithinDisplay(options.size);
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                        size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) FailOnGraphics();
  return window;
}

// A GL driver keeps memory in its globals for good. Unloaded with the window, it would leave that behind as leaks.
void KeepLibrariesLoaded() {
  std::vector<std::string> files;
  const auto note = [](dl_phdr_info* library, size_t, void* list) {
    static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(note, &files);
  for (const std::string& file : files) dlopen(file.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

SDL_GLContext OpenContext(SDL_Window* window) {
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) FailOnGraphics();
  KeepLibrariesLoaded();
  return context;
}

// Passes on those of the stage's wishes that have changed.
class Wishes {
 public:
  void Follow(const Stage& stage) {
    // The loop's sleep sets the rate. Waiting for several refreshes as well would tie it to the monitor's.
    const bool synced = stage.verticalSyncCount > 0;
    if (std::exchange(synced_, synced) != synced) SDL_GL_SetSwapInterval(synced ? 1 : 0);
    if (std::exchange(awake_, stage.keepsScreenAwake) != stage.keepsScreenAwake) {
      stage.keepsScreenAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
  }

 private:
  std::optional<bool> synced_;
  std::optional<bool> awake_;
};

// With a software renderer, showing a frame by swapping copies the whole window, which costs about as much as drawing
// most of it again. GLX can copy a part of the back buffer to the window instead; the back buffer, never swapped, then
// keeps the last frame, and a frame that changed in a few places is drawn and shown only there. A GPU swaps in no
// time, and in step with the screen, so it goes on swapping.
class PartShower {
 public:
  static std::optional<PartShower> ForCurrentContext() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const std::string_view name = renderer ? renderer : "";
    const bool software = name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
    // Only a GLX context that SDL made has its library loaded already.
    void* library = software ? dlopen("libGL.so.1", RTLD_LAZY | RTLD_NOLOAD) : nullptr;
    if (!library) return std::nullopt;
    const auto find = [library](const char* function) { return dlsym(library, function); };
    const auto currentDisplay = reinterpret_cast<void* (*)()>(find("glXGetCurrentDisplay"));
    const auto currentDrawable = reinterpret_cast<unsigned long (*)()>(find("glXGetCurrentDrawable"));
    const auto currentContext = reinterpret_cast<void* (*)()>(find("glXGetCurrentContext"));
    const auto queryContext = reinterpret_cast<int (*)(void*, void*, int, int*)>(find("glXQueryContext"));
    const auto extensions = reinterpret_cast<const char* (*)(void*, int)>(find("glXQueryExtensionsString"));
    const auto address = reinterpret_cast<void* (*)(const unsigned char*)>(find("glXGetProcAddressARB"));
    if (!currentDisplay || !currentDrawable || !currentContext || !queryContext || !extensions || !address) {
      return std::nullopt;
    }
    void* display = currentDisplay();
    void* context = currentContext();
    const unsigned long drawable = currentDrawable();
    constexpr int kScreen = 0x800C;  // GLX_SCREEN
    int screen = 0;
    if (!display || !context || !drawable || queryContext(display, context, kScreen, &screen) != 0) return std::nullopt;
    const char* offered = extensions(display, screen);
    if (!offered || std::string_view(offered).find("GLX_MESA_copy_sub_buffer") == std::string_view::npos) {
      return std::nullopt;
    }
    const auto copy =
        reinterpret_cast<CopySubBuffer>(address(reinterpret_cast<const unsigned char*>("glXCopySubBufferMESA")));
    if (!copy) return std::nullopt;
    return PartShower(display, drawable, copy);
  }

  // The rectangles are in pixels from the top-left corner of a screen `height` pixels tall.
  void Show(const std::vector<Rect>& parts, float height) const {
    for (const Rect& part : parts) {
      copy_(display_, drawable_, ToInt(part.min.x), ToInt(height - part.max.y), ToInt(part.Size().x),
            ToInt(part.Size().y));
    }
  }

 private:
  using CopySubBuffer = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

  PartShower(void* display, unsigned long drawable, CopySubBuffer copy)
      : display_(display), drawable_(drawable), copy_(copy) {}

  void* display_;
  unsigned long drawable_;
  CopySubBuffer copy_;
};

}  // namespace

struct Window::Parts {
  explicit Parts(const Options& options)
      : video(options.offscreen),
        window(OpenWindow(options), SDL_DestroyWindow),
        context(OpenContext(window.get()), SDL_GL_DeleteContext) {}

  Video video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
  std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context;
  Painter painter;
  std::optional<PartShower> shower;
  std::optional<SystemDesktop> desktop;
  std::optional<AudioDevice> audio;
};

Window::Window(const Options& options) {
  // Better one line now than an error from every text.
  Font::Get();
  parts_ = std::make_unique<Parts>(options);
  if (!options.offscreen) {
    SDL_Window* window = parts_->window.get();
    SDL_SetWindowMinimumSize(window, kSmallestWindow.x, kSmallestWindow.y);
    if (const Sprite* icon = FindSprite("app")) SDL_SetWindowIcon(window, ViewOf(Picture::Load(*icon)).get());
    parts_->desktop.emplace();
    parts_->audio.emplace();
    parts_->shower = PartShower::ForCurrentContext();
  }
  parts_->painter.SetFramebufferKeeps(parts_->shower.has_value() || (options.offscreen && options.drawsInPlace));
  SetScreenSource([this] { return Capture(Stage::Current()); });
}

Window::~Window() { SetScreenSource({}); }

void Window::Run(Stage& stage) {
  SDL_Window* window = parts_->window.get();
  WindowInput input(window, stage);
  Wishes wishes;
  Clock::time_point last = Clock::now();
  Clock::time_point due = last;
  stage.stepsSlowMotion = true;
  Fit(stage);
  while (!stage.IsQuitting()) {
    input.Poll();
    if (parts_->desktop) parts_->desktop->Poll();
    Fit(stage);
    const Clock::time_point now = Clock::now();
    stage.Step(std::min(std::chrono::duration<float>(now - std::exchange(last, now)).count(), kLongestFrame));
    wishes.Follow(stage);
    // A frame that shows nothing new is neither drawn nor swapped, and the screen keeps the last. What a window
    // showed may be lost when it is uncovered, restored or resized, so that frame is drawn whatever it shows.
    if (!(SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN))) {
      if (parts_->painter.Paint(stage, input.TakeExposed())) {
        if (parts_->shower) {
          parts_->shower->Show(parts_->painter.LastDrawn(), stage.ScreenSize().y);
        } else {
          SDL_GL_SwapWindow(window);
        }
      }
    }
    const int rate = stage.targetFrameRate > 0 ? stage.targetFrameRate : kFallbackFrameRate;
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(due);
  }
}

void Window::Fit(Stage& stage) const {
  glm::ivec2 pixels(0);
  SDL_GL_GetDrawableSize(parts_->window.get(), &pixels.x, &pixels.y);
  if (Vec2(pixels) != stage.ScreenSize()) stage.Resize(pixels);
}

bool Window::Draw(Stage& stage, bool always) {
  Fit(stage);
  if (!parts_->painter.Paint(stage, always)) return false;
  glFinish();
  return true;
}

const Painter::Tally& Window::Counted() const { return parts_->painter.Counted(); }

Picture Window::Capture(Stage& stage) {
  Draw(stage);
  return Shown(stage);
}

Picture Window::Shown(const Stage& stage) {
  const glm::ivec2 size(stage.ScreenSize());
  Picture picture(size.x, size.y);
  // GL counts rows from the bottom.
  const size_t pitch = static_cast<size_t>(size.x) * Picture::kChannels;
  std::vector<uint8_t> upsideDown(picture.Bytes().size());
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
  for (int y = 0; y < size.y; ++y) {
    std::copy_n(&upsideDown[(size.y - 1 - y) * pitch], pitch, &picture.Bytes()[y * pitch]);
  }
  return picture.RgbCopy();
}

}  // namespace quillon
