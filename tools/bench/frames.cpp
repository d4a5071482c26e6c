// What a frame costs on the real screens of a world of 1,000 beings: the game's step and the last pixel drawn.
// `Opening/` opens each screen ten times, each in a game of its own, and gives the longest frame while it opens
// for the first time, when its pictures and glyphs are made: the median and the worst of the ten.
#include <algorithm>
#include <functional>

#include "drawn_game.h"
#include "ui/animation/animal_panel.h"
#include "world/world_view.h"

namespace quillon {
namespace {

constexpr int kLiving = 1'000;
constexpr int kMeasuredFrames = 90;
constexpr int kOpenings = 10;
constexpr float kOpeningSeconds = 0.3f;
constexpr float kZoomSeconds = 2.1f;  // from the universe to the map

enum class Seen { Universe, World };

// `buttons` are tapped in turn, and then `effect`, if any, is played. What opens last is the screen.
struct Screen {
  Seen seen = Seen::Universe;
  std::vector<std::string_view> buttons;
  int effect = 0;
  bool newcomer = false;  // a new world at its first tutorial, rather than a late one
};

// Starts a game, looks around and opens the screen, at the pace of play. Returns the longest frame from the tap that
// opens it until it has stood for a moment; for the universe, which shows from the start, of that moment alone.
Milliseconds Open(DrawnGame& game, const Screen& screen) {
  if (screen.newcomer) {
    game.Start([](D_Main& fresh) { fresh.guide = 0; });
  } else {
    game.StartLate(kLiving);
  }
  game.LookAround();
  std::vector<std::function<void()>> taps;
  if (screen.seen == Seen::World) {
    taps.emplace_back([&] {
      game.Tap("TopPanel/Btn_sj");
      game.Play(kZoomSeconds);
    });
  }
  for (const std::string_view button : screen.buttons) taps.emplace_back([&game, button] { game.Tap(button); });
  if (screen.effect != 0) taps.emplace_back([&] { View().Play_Animal(screen.effect); });
  for (const auto& tap : taps) {
    game.longestFrame = {};
    tap();
    game.Play(kOpeningSeconds);
  }
  if (taps.empty()) game.longestFrame = {}, game.Play(kOpeningSeconds);
  return std::exchange(game.longestFrame, {});
}

void Frame(benchmark::State& state, const Screen& screen) {
  DrawnGame game(state);
  state.counters["first_ms"] = Open(game, screen).count();
  game.Measure(state);
  state.counters["longest_ms"] = game.longestFrame.count();
}

// Each iteration is one opening, in a new window with a new game; its time is the longest frame.
void Opening(benchmark::State& state, const Screen& screen) {
  std::vector<double> longest;
  for (auto _ : state) {
    DrawnGame game(state);
    const Milliseconds frame = Open(game, screen);
    state.SetIterationTime(std::chrono::duration<double>(frame).count());
    longest.push_back(frame.count());
  }
  std::ranges::sort(longest);
  if (longest.empty()) return;
  state.counters["median_ms"] = (longest[(longest.size() - 1) / 2] + longest[longest.size() / 2]) / 2;
  state.counters["worst_ms"] = longest.back();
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

void Openings(benchmark::internal::Benchmark* openings) {
  openings->Iterations(kOpenings)->UseManualTime()->Unit(benchmark::kMillisecond);
}

const std::vector<std::pair<std::string, Screen>>& Screens() {
  static const std::vector<std::pair<std::string, Screen>> screens{
      {"universe", {}},
      {"first_tutorial", {.newcomer = true}},
      {"world", {Seen::World}},
      {"punishment", {.effect = AnimalPanel::天罚}},
      {"sainthood", {.effect = AnimalPanel::成圣}},
      {"dialog", {.buttons = {"Btn_att"}}},
      {"roads", {.buttons = {"btn_road"}}},
      {"grants", {.buttons = {"btn_tc"}}},
      {"grants_being", {.buttons = {"btn_tc", "RewardPanel/item[0]/icon"}}},
      {"beings", {Seen::World, {"btn_npc"}}},
      {"beings_being", {Seen::World, {"btn_npc", "NPCPanel/itemPanel[0]/Btn"}}},
      {"treasures", {Seen::World, {"btn_equip"}}},
  };
  return screens;
}

[[maybe_unused]] const bool registered = [] {
  for (const auto& [name, screen] : Screens()) {
    benchmark::RegisterBenchmark(("Frame/" + name).c_str(), Frame, screen)->Apply(Framewise);
    if (name == "world") {
      benchmark::RegisterBenchmark("Frame/zoom", Zoom)
          ->Iterations(60)
          ->MeasureProcessCPUTime()
          ->Unit(benchmark::kMillisecond);
    }
  }
  for (const auto& [name, screen] : Screens()) {
    benchmark::RegisterBenchmark(("Opening/" + name).c_str(), Opening, screen)->Apply(Openings);
  }
  return true;
}();

}  // namespace
}  // namespace quillon
