/*
 * Runs the monkey through world after world until the taps are used up or a fault is counted. Each
 * turn takes the next scenario, has Begin set up its world, then alternates an outing of random
 * taps with the way home and a check that the save reloads unchanged. The tap counts of the one
 * monkey carry over, so later worlds draw it to what it has tried least, and the screens are
 * summed up at the end.
 */
#include "playtest/monkey/rampage.h"

#include <algorithm>
#include <array>

#include "driver/late_world.h"
#include "playtest/monkey/monkey.h"
#include "playtest/monkey/soundness.h"

namespace quillon {
namespace {

constexpr int kTapsAWorld = 800;
constexpr int kTapsAnOuting = 100;
constexpr int kTapsToSeeAll = 10'000;
constexpr int kMostMissedPercent = 10;

enum class Age { FirstVisit, Early, Late };
enum class Means { Poor, Modest, Rich, AtTheCap };

struct Scenario {
  const char* name;
  Age age;
  Means means;
};

constexpr Scenario kScenarios[] = {{"a rich late world", Age::Late, Means::Rich},
                                   {"a first visit", Age::FirstVisit, Means::Poor},
                                   {"a late world of modest means", Age::Late, Means::Modest},
                                   {"a rich early world", Age::Early, Means::Rich},
                                   {"a late world with full stocks", Age::Late, Means::AtTheCap},
                                   {"a poor late world", Age::Late, Means::Poor}};

const auto& AnyRow(const auto& table, Chance& chance) {
  return *std::next(table.begin(), chance.Below(std::ssize(table)));
}

void Endow(D_Main& world, Means means, Chance& chance) {
  using Resource = C_Enume::prop_item;
  for (const int resource : {Resource::本源, Resource::劫力, Resource::灵元, Resource::灵魂, Resource::混沌}) {
    // The order must follow Means, whose value is the index. Modest shifts by 8 to 21, from 256 to
    // 2,097,152, so that small and large stocks are equally likely.
    const std::array amounts{chance.Range(0, 50), 1 << chance.Range(8, 22), 200'000'000, D_Main::kMaxStock};
    world.attribute[resource] = amounts.at(static_cast<size_t>(means));
  }
}

void Begin(Session& session, const Scenario& scenario, Chance& chance) {
  constexpr Vec2 kWindows[] = {{540, 960}, {540, 1200}, {1280, 720}};
  session.windowSize = kWindows[chance.Below(std::ssize(kWindows))];
  session.settings.seed = chance.Below(1'000'000);
  session.agreed = scenario.age != Age::FirstVisit;
  if (scenario.age == Age::FirstVisit) return session.Launch();
  session.Start([&](D_Main& world) {
    if (scenario.age == Age::Late) {
      FillLateWorld(world, chance.Range(1, 50));
      world.SetWordExp(AnyRow(Tables().wordLevel, chance).dw_esse);
      world.addProg.begin()->exp += AnyRow(Tables().masterGrade, chance).dw_prog;
    } else {
      world.guide = chance.Range(1, world.guide + 1);
    }
    world.adTime = 0;
    Endow(world, scenario.means, chance);
  });
}

}  // namespace

bool LetTheMonkeyLoose(int taps, uint64_t seed) {
  Chance chance(seed);
  Monkey monkey(seed);
  int faults = 0;
  SetErrorObserver([&](std::string_view fault) {
    if (faults++ == 0)
      fmt::print(stderr, "After {} taps, the last actions:\n{}\n", monkey.Taps(), monkey.LastActions());
    fmt::print(stderr, "{}\n", fault);
  });
  monkey.alsoCheck = [&] {
    // Logged errors are counted without being thrown, so this turns the first one into an
    // exception right after the action that caused it.
    if (faults > 0) Fail("The monkey stops at the first error");
  };

  for (size_t turn = 0; faults == 0 && monkey.Taps() < taps; ++turn) {
    Guard([&] {
      const Scenario& scenario = kScenarios[turn % std::size(kScenarios)];
      monkey.Note(fmt::format("enters {}", scenario.name));
      Session session;
      Begin(session, scenario, chance);
      // With 2,000 taps asked for, the third world ends at about 2,000 and not at 2,400, since the
      // total caps the turn.
      const int end = std::min(taps, monkey.Taps() + kTapsAWorld);
      // The monkey may delete a late world, and the rest of its turn would go to one more new one.
      do {
        monkey.Play(session, std::min(kTapsAnOuting, end - monkey.Taps()));
        monkey.GoHome(session);
        CheckReloadsWhole(World());
      } while (monkey.Taps() < end && (scenario.age != Age::Late || !World().race.empty()));
    });
  }

  JsonObject reached;
  JsonArray missed;
  for (const auto& [screen, visits] : monkey.Screens()) {
    if (visits > 0) reached[screen] = visits;
    if (visits == 0) missed.emplace_back(screen);
  }
  fmt::print("{}\n", WriteJson(JsonObject{{"taps", monkey.Taps()}, {"reached", reached}, {"missed", missed}}));
  // Of 50 screens 5 may be missed, as 500 is not above 500, while 6 fail the run. The error has to
  // be logged while the observer is still set, since the result rests on its count.
  if (monkey.Taps() >= kTapsToSeeAll && 100 * missed.size() > kMostMissedPercent * monkey.Screens().size()) {
    LogError("The monkey missed {} of {} screens", missed.size(), monkey.Screens().size());
  }
  // The observer refers to locals of this function, so it must be gone before they are.
  SetErrorObserver({});
  return faults == 0;
}

}  // namespace quillon
