// A player without sense: it taps, drags, types and waits at random, through the real hit-testing, and after each
// action looks for what must never happen. It favours what it has tapped least, and so finds its way into every screen.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "driver/session.h"
#include "engine/core/chance.h"

namespace quillon {

class Monkey {
 public:
  explicit Monkey(uint64_t seed) : chance_(seed) {}

  // Each throws at the first fault. The session must have been launched.
  void Play(Session& session, int taps);
  // Leaves whatever is open, until the clock runs and the main screen takes taps.
  void GoHome(Session& session);

  // Adds a line to the last actions.
  void Note(std::string action);
  std::string LastActions() const;
  int Taps() const { return taps_; }
  // Every panel and sheet of the scenes by its path, with the number of actions after which it was on show.
  const std::map<std::string, int>& Screens() const { return screens_; }

  // Called after each action, to throw for a fault that only the caller can see.
  std::function<void()> alsoCheck;
  // For a world that was in debt when it was loaded.
  bool allowsDebts = false;

 private:
  using TapCounts = std::map<std::string, int>;

  void Act();
  void TapSomething(TapCounts& counts, bool seeksExit);
  void TapHastily();
  void Click(Vec2 point, PointerButton button = PointerButton::Left);
  void Hold();
  void Drag();
  void TurnWheel();
  void Type();
  void Pass(int frames, float seconds);
  void Relaunch();
  void Look();
  void ListScreens(const Node& node);

  std::optional<Vec2> Aim(TapCounts& counts, bool seeksExit);
  Vec2 PointIn(const Rect& area);
  Vec2 Anywhere();
  bool OneIn(int cases) { return chance_.Range(0, cases) == 0; }

  Chance chance_;
  Session* session_ = nullptr;
  int taps_ = 0;
  TapCounts tapCounts_;
  std::map<std::string, int> screens_;
  Handle<Behaviour> listedScene_;
  std::deque<std::string> lastActions_;
};

}  // namespace quillon
