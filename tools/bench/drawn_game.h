// The real game in an offscreen window of 540x960, drawn after every frame that passes, as in play.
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
  void LookAround();

  void Step(float seconds) override;

  // Sets this to zero to measure from now on.
  Milliseconds longestFrame{0};
  bool draws = true;
};

}  // namespace quillon
