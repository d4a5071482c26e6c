/*
 * Plays the game in an offscreen window and measures what its frames cost. StartLate fills a late
 * world, Play runs it at the pace of real time, and Measure runs frames without pause and turns
 * times and the painter's tallies into benchmark counters. Both go through Step, which keeps the
 * longest frame and adds up the processor time spent on drawing.
 */
#include "drawn_game.h"

#include <array>
#include <ctime>
#include <thread>

#include "driver/late_world.h"
#include "engine/platform/memory.h"
#include "engine/scene/stage.h"

namespace quillon {

Milliseconds TimeOf(const std::function<void()>& work) {
  // Wall time, waiting included, whereas ProcessCpu counts only work done.
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

DrawnGame::DrawnGame(benchmark::State& state) : Window({.offscreen = true, .drawsInPlace = true}) {
  KeepFreedMemory();  // as the game does
  // Any error that the game logs ends the benchmark as failed. The observer refers to the caller's
  // state, so the destructor removes it.
  SetErrorObserver([&state](std::string_view message) { state.SkipWithError(std::string(message).c_str()); });
}

DrawnGame::~DrawnGame() { SetErrorObserver({}); }

void DrawnGame::StartLate(int living, const std::function<void(D_Main&)>& prepare) {
  Start([&](D_Main& fresh) {
    FillLateWorld(fresh, living);
    fresh.funTip = Tables().funcItem.Keys();
    // Runs last, so it can change anything set up above; it may be empty.
    if (prepare) prepare(fresh);
  });
}

void DrawnGame::Play(float seconds) {
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
    // Taken before the step, so the frame's own work counts towards its time. A frame that runs
    // over is not made up for, as the next one is timed afresh.
    const auto due = std::chrono::steady_clock::now() + std::chrono::duration<float>(kFrame);
    Step(kFrame);
    std::this_thread::sleep_until(due);
  }
}

namespace {

// Of every thread of the process, the renderer's among them.
Milliseconds ProcessCpu() {
  // Can exceed wall time: two threads busy for 10 ms add 20 ms.
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

void DrawnGame::Step(float seconds) {
  longestFrame = std::max(longestFrame, TimeOf([&] {
                            // As a window's loop plays it.
                            Stage::Current().stepsSlowMotion = true;
                            Session::Step(seconds);
                            if (!draws) return;
                            // Work that other threads do during the draw is counted too.
                            const Milliseconds before = ProcessCpu();
                            Draw(Stage::Current(), false);
                            drawingCpu_ += ProcessCpu() - before;
                          }));
}

void DrawnGame::Measure(benchmark::State& state) {
  constexpr double kScreen = 540 * 960;
  // A copy, because the tally goes on growing; the differences below need the values from before
  // the loop.
  const Painter::Tally before = Counted();
  const Milliseconds cpu = ProcessCpu();
  // Drops what frames before the measurement have added.
  drawingCpu_ = {};
  // The frames at a step of slow motion, when the globe and what drifts with it move, and those between.
  struct Kind {
    Milliseconds cpu{0};
    int frames = 0;
  };
  std::array<Kind, 2> kinds;  // between, at a step
  for (auto _ : state) {
    const Milliseconds start = ProcessCpu();
    Step(kFrame);
    // The comparison serves as the index: 0 for a frame between steps, 1 for one at a step. It is
    // read after the frame has been played.
    Kind& kind = kinds[Stage::Current().SlowMotionSeconds() > 0];
    kind.cpu += ProcessCpu() - start;
    ++kind.frames;
  }
  const int frames = kinds[0].frames + kinds[1].frames;
  const auto perFrame = [](const Kind& kind) { return kind.frames > 0 ? kind.cpu.count() / kind.frames : 0; };
  state.counters["between_ms"] = perFrame(kinds[0]);
  state.counters["step_ms"] = perFrame(kinds[1]);
  const Painter::Tally& after = Counted();
  // Milliseconds of game time, not of the loop, which does not wait. So 500 ms of processor time
  // over 1000 ms played give 0.5 cores, the load at the game's normal pace.
  const double played = frames * kFrame * 1000;
  const auto drawn = static_cast<double>(after.drawn - before.drawn);
  state.counters["drawn_pct"] = 100. * drawn / frames;
  // Of the frames drawn, those drawn whole, and how much of the screen each of the others drew.
  state.counters["whole_pct"] =
      drawn > 0 ? 100. * static_cast<double>(after.drawnWhole - before.drawnWhole) / drawn : 0;
  const double inPart = drawn - static_cast<double>(after.drawnWhole - before.drawnWhole);
  // Ten partly drawn frames that damage 518400 pixels together, one full screen of 540 by 960,
  // give 10 percent.
  state.counters["part_pct"] = inPart > 0 ? 100. * (after.damagedPixels - before.damagedPixels) / inPart / kScreen : 0;
  state.counters["cores"] = (ProcessCpu() - cpu).count() / played;
  state.counters["draw_cores"] = drawingCpu_.count() / played;
  // Read as the tally stands at the end, not as a difference over the run; the same goes for the
  // pixel counts, where 2 layers mean two screens' worth of pixels.
  state.counters["draws"] = after.draws;
  state.counters["quads"] = after.quads;
  state.counters["layers"] = after.pixels / kScreen;
  state.counters["blended"] = after.blendedPixels / kScreen;
  state.counters["hidden"] = after.hidden;
  state.counters["grounded"] = after.grounded;
  state.counters["lidded"] = inPart > 0 ? static_cast<double>(after.lidded - before.lidded) / inPart : 0;
  state.counters["texels_per_frame"] = static_cast<double>(after.texelsWritten - before.texelsWritten) / frames;
}

}  // namespace quillon
