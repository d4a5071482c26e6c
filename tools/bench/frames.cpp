// What a frame costs on the real screens of a world of 1,000 beings: the game's step and the last pixel drawn.
// "first_ms" is the longest frame while the screen opens for the first time, when its pictures and glyphs are made.
#include "drawn_game.h"
#include "ui/animation/animal_panel.h"
#include "world/world_view.h"

namespace quillon {
namespace {

constexpr int kLiving = 1'000;
constexpr int kMeasuredFrames = 90;
constexpr float kOpeningSeconds = 0.3f;

enum class Seen { Universe, World };

// `button`s are tapped in turn, and then `effect`, if any, is played.
void Frame(benchmark::State& state, Seen seen, const std::vector<std::string_view>& buttons, int effect = 0) {
  DrawnGame game(state);
  game.StartLate(kLiving);
  game.LookAround();
  game.longestFrame = {};
  if (seen == Seen::World) game.ChangeView();
  if (!buttons.empty() || effect != 0) game.longestFrame = {};
  for (const std::string_view button : buttons) {
    game.Wait(kOpeningSeconds);
    game.Tap(button);
  }
  if (effect != 0) View().Play_Animal(effect);
  game.Wait(kOpeningSeconds);
  state.counters["first_ms"] = std::exchange(game.longestFrame, {}).count();
  game.Measure(state);
  state.counters["longest_ms"] = game.longestFrame.count();
}

void Zoom(benchmark::State& state) {
  DrawnGame game(state);
  game.StartLate(kLiving);
  game.ChangeView();
  game.Tap("Btn_sj");
  game.longestFrame = {};
  game.Measure(state);
  state.counters["longest_ms"] = game.longestFrame.count();
}

void Framewise(benchmark::internal::Benchmark* frames) {
  frames->Iterations(kMeasuredFrames)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(Frame, universe, Seen::Universe, {})->Apply(Framewise);
BENCHMARK_CAPTURE(Frame, world, Seen::World, {})->Apply(Framewise);
BENCHMARK(Zoom)->Name("Frame/zoom")->Iterations(60)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, punishment, Seen::Universe, {}, AnimalPanel::天罚)->Apply(Framewise);
BENCHMARK_CAPTURE(Frame, sainthood, Seen::Universe, {}, AnimalPanel::成圣)->Apply(Framewise);
BENCHMARK_CAPTURE(Frame, dialog, Seen::Universe, {"Btn_att"})->Apply(Framewise);
BENCHMARK_CAPTURE(Frame, roads, Seen::Universe, {"btn_road"})->Apply(Framewise);
BENCHMARK_CAPTURE(Frame, grants, Seen::Universe, {"btn_tc"})->Apply(Framewise);
BENCHMARK_CAPTURE(Frame, grants_being, Seen::Universe, {"btn_tc", "RewardPanel/item[0]/icon"})->Apply(Framewise);
BENCHMARK_CAPTURE(Frame, beings, Seen::World, {"btn_npc"})->Apply(Framewise);
BENCHMARK_CAPTURE(Frame, beings_being, Seen::World, {"btn_npc", "NPCPanel/itemPanel[0]/Btn"})->Apply(Framewise);
BENCHMARK_CAPTURE(Frame, treasures, Seen::World, {"btn_equip"})->Apply(Framewise);

}  // namespace
}  // namespace quillon
