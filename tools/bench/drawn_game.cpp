#include "drawn_game.h"

#include <thread>

#include "driver/late_world.h"
#include "engine/scene/stage.h"

namespace quillon {

Milliseconds TimeOf(const std::function<void()>& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::steady_clock::now() - start;
}

DrawnGame::DrawnGame(benchmark::State& state) : Window({.offscreen = true}) {
  SetErrorObserver([&state](std::string_view message) { state.SkipWithError(std::string(message).c_str()); });
}

DrawnGame::~DrawnGame() { SetErrorObserver({}); }

void DrawnGame::StartLate(int living, const std::function<void(D_Main&)>& prepare) {
  Start([&](D_Main& fresh) {
    FillLateWorld(fresh, living);
    fresh.funTip = Tables().funcItem.Keys();
    if (prepare) prepare(fresh);
  });
}

void DrawnGame::LookAround() {
  for (float seconds = 0; seconds < 2; seconds += kFrame) {
    const auto due = std::chrono::steady_clock::now() + std::chrono::duration<float>(kFrame);
    Step(kFrame);
    std::this_thread::sleep_until(due);
  }
}

void DrawnGame::Step(float seconds) {
  longestFrame = std::max(longestFrame, TimeOf([&] {
                            Session::Step(seconds);
                            if (draws) Draw(Stage::Current());
                          }));
}

}  // namespace quillon
