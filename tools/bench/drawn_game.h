// The real game in an offscreen window of 540x960, drawn after every frame that passes, as in play: a frame that would
// show what the last one showed is not drawn again.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

#include "driver/session.h"
#include "engine/platform/window.h"

namespace quillon {

using Milliseconds = std::chrono::duration<double, std::milli>;

Milliseconds TimeOf(const std::function<void()>& work);

class DrawnGame : private Window, public Session {
 public:
  // An error that the game logs fails the benchmark.
  explicit DrawnGame(benchmark::State& state);
  ~DrawnGame() override;

  // Launches into a late world that has nothing left to announce.
  void StartLate(int living, const std::function<void(D_Main&)>& prepare = {});
  // Two seconds at the pace of play, as pass before a player's first tap.
  void LookAround() { Play(2); }
  // That much time at the pace of play: each frame waits for its turn, as the window's do.
  void Play(float seconds);

  void Step(float seconds) override;

  // Plays `frames` of play, and gives the counters: the share of frames drawn, the cores that the whole process and
  // the drawing alone kept busy for each second of play, and what the last frame drawn cost the renderer.
  void Measure(benchmark::State& state);

  // Sets this to zero to measure from now on.
  Milliseconds longestFrame{0};
  bool draws = true;

 private:
  Milliseconds drawingCpu_{0};
};

}  // namespace quillon
