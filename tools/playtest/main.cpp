/*
 * Parses the command line, then either lets the monkey tap at random or has the sensible player
 * play one world and print its journal as JSON. On the second path, errors that reach the observer
 * and misses of the pace run through one counter, and the exit code is a failure as soon as that
 * counter is above zero.
 */
#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "playtest/monkey/rampage.h"
#include "playtest/pace.h"
#include "playtest/sensible_player.h"

int main(int argc, char** argv) {
  using namespace quillon;
  CLI::App app("Plays Quillon with no window, as a sensible player who takes no advert bonus, and reports its pace.");
  uint64_t seed = 1;
  int years = 100'000;
  std::filesystem::path dataDir;
  bool checksPace = false;
  int monkeyTaps = 0;
  app.add_option("--seed", seed, "The seed of chance")->capture_default_str();
  app.add_option("--years", years, "How long to play")->check(CLI::NonNegativeNumber)->capture_default_str();
  app.add_option("--data-dir", dataDir, "Plays on from what this folder holds, and saves there");
  app.add_flag("--check-pace", checksPace,
               "Stops once the last galaxy is conquered, and fails on any miss of the pace");
  app.add_option("--monkey", monkeyTaps, "Makes this many taps at random instead, and fails on any fault")
      ->check(CLI::PositiveNumber)
      ->excludes("--years", "--data-dir", "--check-pace");
  CLI11_PARSE(app, argc, argv);
  // Without the option the count stays 0, and the check admits positive numbers alone, so a zero
  // here means that no monkey was asked for.
  if (monkeyTaps > 0) return LetTheMonkeyLoose(monkeyTaps, seed) ? EXIT_SUCCESS : EXIT_FAILURE;

  int faults = 0;
  const auto tell = [&faults](std::string_view fault) {
    fmt::print(stderr, "{}\n", fault);
    ++faults;
  };
  SetErrorObserver(tell);
  Guard([&] {
    SensiblePlayer player;
    player.settings.seed = seed;
    if (!dataDir.empty()) player.settings.dataDir = dataDir;
    player.Arrive();
    // What was played up to a fault is still reported.
    Guard([&] { player.Play(years, [&] { return faults > 0 || (checksPace && player.journal.IsWon()); }); });
    // Misses of the pace are counted further down, so they do not hold back this press, while a
    // fault during play does.
    if (!dataDir.empty() && faults == 0) player.Press("btn_save");
    fmt::print("{}\n", WriteJson(player.journal.Report()));
    if (checksPace) std::ranges::for_each(MissesOfThePace(player.journal), tell);
  });
  return faults == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
