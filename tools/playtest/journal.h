// What a playtest has seen: when each milestone was reached, what happened for the first time, what the player used,
// and how the world grew. It only reads the world.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/json.h"

namespace quillon {

class Journal {
 public:
  // The years in which something new is due every few minutes.
  static constexpr int kFirstHours = 7'200;
  // Ten minutes at a year a second: what the world has shown by itself is counted in spans of this length.
  static constexpr int kSpanYears = 600;
  // The year by which the world should have shown its life: births, deaths and a fight in the news.
  static constexpr int kFirstLifeYear = 1'000;

  // What the world did by itself in a span of years.
  struct Life {
    int births = 0;  // into races, without the player
    int deathsOfAge = 0;
    int deathsInFights = 0;
    int fights = 0;
    int robberies = 0;                // fights won, as the ticker tells them
    std::map<std::string, int> told;  // the ticker's lines, by kind
  };

  struct Dated {
    std::string what;
    int year = 0;
  };

  // Dates whatever is new in the world with the present year.
  void Observe();
  // Once a frame: the lines that the ticker has begun to show since the last frame.
  void WatchTheTicker();
  // The player has done this once more. A power goes by its name in the tables.
  void CountUse(const std::string& deed) { ++uses[deed]; }
  void CountUse(int power);

  // -1 until it is reached.
  int YearOf(std::string_view milestone) const;
  bool IsWon() const { return YearOf("last_galaxy") >= 0; }
  // The most years of the first hours in which nothing happened for the first time.
  int LongestLull() const;
  JsonObject Report() const;

  int year = 0;
  std::vector<Dated> milestones;
  std::vector<Dated> firsts;
  std::map<std::string, int> uses;
  std::map<int, int> saints;  // by peakType, the living and the dead
  // By resource, and only up to the last galaxy.
  std::map<int, int> peakStocks;
  std::map<int, int64_t> spent;
  std::vector<Life> spans;  // from the year 0, kSpanYears each
  Life firstLife;           // up to kFirstLifeYear

 private:
  void NoteMilestones();
  void NoteFirsts();
  void NoteStocks();
  void TakeCensus();
  void NoteLife();
  // The span of the present year, and the first life while it lasts.
  void Count(const std::function<void(Life&)>& add);

  std::map<int, int> deaths_;  // the year of each being's death that is counted, by id
  int births_ = 0;
  int fights_ = 0;
  std::vector<std::string> tickerLines_;  // shown by each slot at the last frame

  std::map<int, int> lastStocks_;
  int nextCensus_ = 0;
  JsonArray censuses_;
};

}  // namespace quillon
