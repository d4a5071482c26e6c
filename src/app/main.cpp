/*
 * Reads the settings, which may end the program at once with an exit code, then runs window and
 * game inside Guard, whose result picks the exit code.
 */
#include <cstdlib>

#include "app/game.h"
#include "app/settings.h"
#include "engine/platform/window.h"

int main(int argc, char** argv) {
  using namespace quillon;
  Settings settings;
  if (const auto exitCode = ReadSettings(argc, argv, settings)) return *exitCode;
  const bool ended = Guard([&] {
    Window window({.title = "Quillon", .size = {settings.windowWidth, settings.windowHeight}});
    Game game(settings);
    window.Run(game.stage());
  });
  return ended ? EXIT_SUCCESS : EXIT_FAILURE;
}
