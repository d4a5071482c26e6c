/*
 * Compares the journal with a table of windows, one per milestone, and with the longest stretch
 * without news, and collects a line for each miss. Demands on the whole game are added once the
 * last galaxy has been reached.
 */
#include "playtest/pace.h"

#include "playtest/journal.h"
#include "world/record/d_main.h"

namespace quillon {
namespace {

struct Window {
  std::string_view milestone;
  int earliest;
  int latest;
};

constexpr Window kWindows[] = {
    {"first_being", 0, 10},           {"first_road", 0, 120},        {"first_race", 0, 2'000},
    {"second_continent", 0, 2'500},   {"first_conquest", 0, 3'000},  {"first_force", 0, 8'000},
    {"all_powers", 8'000, 25'000},    {"all_roads", 10'000, 30'000}, {"first_saint", 20'000, 60'000},
    {"last_galaxy", 60'000, 150'000},
};
constexpr int kLongestLull = 600;

void JudgeTheWholeGame(const Journal& journal, std::vector<std::string>& misses) {
  for (const int power : kPowers) {
    const std::string& name = Tables().funcItem[power].name;
    if (!journal.uses.contains(name)) misses.push_back(name + " was never worth using");
  }
  for (const C_peak_kind& way : Tables().peakKind) {
    if (!journal.saints.contains(way.kind)) misses.push_back("Nobody became a saint by " + way.name);
  }
  for (const auto& [resource, peak] : journal.peakStocks) {
    const std::string name = C_Enume::ResourceName(resource);
    if (peak >= D_Main::kMaxStock) misses.push_back(name + " reached its cap");
    // There must be an entry in spent for each resource that has a peak, or the lookup throws.
    // Both tests run, so one resource can give two lines.
    if (peak > journal.spent.at(resource)) misses.push_back("More " + name + " piled up than was ever spent");
  }
}

}  // namespace

std::vector<std::string> MissesOfThePace(const Journal& journal) {
  std::vector<std::string> misses;
  for (const auto& [milestone, earliest, latest] : kWindows) {
    const int year = journal.YearOf(milestone);
    // Judged by how far the journal has come: second_continent still lacking in 2,400 is no miss,
    // in 2,500 it is.
    if (year < 0 && journal.year >= latest) misses.push_back(fmt::format("{} did not come by {}", milestone, latest));
    // Too early is a miss as well: all_powers in 5,000 fails just as in 26,000, while both bounds
    // themselves pass.
    if (year >= 0 && (year < earliest || year > latest)) {
      misses.push_back(fmt::format("{} came in {}, not between {} and {}", milestone, year, earliest, latest));
    }
  }
  if (const int lull = journal.LongestLull(); lull > kLongestLull) {
    misses.push_back(fmt::format("Nothing new happened for {} years of the first hours", lull));
  }
  if (journal.IsWon()) JudgeTheWholeGame(journal, misses);
  return misses;
}

}  // namespace quillon
