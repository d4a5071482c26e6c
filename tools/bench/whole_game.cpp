// The game as a whole, with a world of 1,000 beings: its launch, and the memory that it holds over an hour's play.
#include <malloc.h>

#include <fstream>

#include "drawn_game.h"
#include "engine/core/json.h"
#include "engine/platform/memory.h"
#include "world/time/time_manage.h"

namespace quillon {
namespace {

constexpr int kLiving = 1'000;
constexpr double kMegabyte = 1 << 20;

// From no window to the third frame of the main scene.
void Launch(benchmark::State& state) {
  while (state.KeepRunning()) {
    std::optional<DrawnGame> game;
    Milliseconds taken = TimeOf([&] { game.emplace(state); });
    game->draws = false;
    game->StartLate(kLiving);
    game->Quit();
    game->draws = true;
    taken += TimeOf([&] { game->Launch(); });
    state.SetIterationTime(std::chrono::duration<double>(taken).count());
  }
}

double MegabytesOf(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stod(line.substr(field.size())) * 1024 / kMegabyte;
  }
  return 0;
}

// Each minute the player opens every list of the view and then changes the view. One frame a year is drawn.
void PlayMinutes(DrawnGame& game, int minutes) {
  for (; minutes > 0; --minutes) {
    for (const std::string_view button : {"btn_npc", "btn_equip", "btn_cave", "btn_race", "btn_tc", "btn_road"}) {
      if (!game.IsShown(button)) continue;
      game.Tap(button);
      game.Step(1);
      game.Tap("Panels/Btn_Close");
      game.Step(1);
    }
    game.Tap("Btn_sj");
    for (int second = 0; second < 54; ++second) {
      game.Step(1);
      World().newborns.clear();
    }
  }
}

void Hour(benchmark::State& state) {
  // What earlier benchmarks have left behind is no part of it.
  KeepFreedMemory();  // as the game does
  malloc_trim(0);
  std::ofstream("/proc/self/clear_refs") << "5";

  DrawnGame game(state);
  game.StartLate(kLiving);
  const auto note = [&](std::string_view when) {
    const struct mallinfo2 heap = mallinfo2();
    state.counters[fmt::format("heap_{}_MB", when)] = static_cast<double>(heap.uordblks + heap.hblkhd) / kMegabyte;
    state.counters[fmt::format("resident_{}_MB", when)] = MegabytesOf("VmRSS:");
    state.counters[fmt::format("save_{}_MB", when)] = static_cast<double>(WriteJson(World().Pack()).size()) / kMegabyte;
  };
  while (state.KeepRunning()) {
    PlayMinutes(game, 10);
    note("10min");
    PlayMinutes(game, 60);
    note("70min");
  }
  state.counters["peak_MB"] = MegabytesOf("VmHWM:");
  state.counters["year"] = World().nTime;
}

BENCHMARK(Launch)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(Hour)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quillon
