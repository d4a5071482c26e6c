/*
 * Reads the screen into an optional picture, then writes that picture to one fixed path. Both
 * forms of FullScreen use the same two helpers. A failed read is an empty optional, which Save
 * turns into false, so one check covers both failures.
 */
#include "ui/components/capture_tool.h"

#include "engine/core/log.h"
#include "engine/render/picture.h"
#include "foundation/storage/game_files.h"
#include "foundation/storage/picture_files.h"

namespace quillon::CaptureTool {
namespace {

std::string FilePath() { return StorageTool::DefaultPath() + "screenshot.png"; }

std::optional<Picture> ReadScreen() {
  std::optional<Picture> screen;
  // `screen` stays empty when the capture does not get as far as assigning it.
  Guard([&] { screen = CaptureScreen(); });
  return screen;
}

bool Save(const std::optional<Picture>& screen) { return screen && StorageTool::SavePngDirt(FilePath(), &*screen); }

Routine CaptureInSteps(ToolEvent<std::string> handler) {
  co_await NextFrame();
  const std::optional<Picture> screen = ReadScreen();
  co_await NextFrame();
  const bool saved = Save(screen);
  if (handler) handler(saved, FilePath());
}

}  // namespace

std::string FullScreen() { return Save(ReadScreen()) ? FilePath() : ""; }

void FullScreen(Behaviour& host, ToolEvent<std::string> handler) {
  host.StartRoutine(CaptureInSteps(std::move(handler)));
}

}  // namespace quillon::CaptureTool
